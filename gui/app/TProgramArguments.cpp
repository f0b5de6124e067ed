#include "app/TProgramArguments.h"

TProgramArguments::TProgramArguments(int argc, const char* const* argv)
    : FList(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0)) {}
