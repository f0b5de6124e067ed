// Under ThreadSanitizer: the suppressions of tsan.supp for the races inside the
// uninstrumented Qt Network, GLib and Chromium (Qt WebEngine) libraries. Options given in
// TSAN_OPTIONS still apply on top.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options() {
    return "suppressions=" LORVANE_TSAN_SUPPRESSIONS;
}
#endif
