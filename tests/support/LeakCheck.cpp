// Linked into every program of a sanitized build, so that the leak checker reports our leaks and no others.

/// Libraries stay loaded. The GL driver keeps tables for good, and they would look lost once it was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// These lose a few bytes of their own on starting or stopping. None of them calls back into our code.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\nleak:libdbus-1.so\nleak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
