# Runs one fuzz target as a test: cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DRUNS=...
# -DMAX_SECONDS=... -P RunFuzzer.cmake. The seed corpus is copied to WORK first so that
# the inputs the fuzzer adds stay out of the source tree.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -max_total_time=${MAX_SECONDS} -seed=1 -timeout=20
          -print_final_stats=1 -artifact_prefix=${WORK}- ${WORK}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the input that failed is ${WORK}-crash-* (or -leak-, -timeout-)")
endif()
