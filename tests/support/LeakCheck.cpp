// Linked into every program of a sanitized build, so that the leak checker reports our leaks and no others.

/// Libraries stay loaded. The GL driver keeps tables for good, and they would look lost once it was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL loses a few bytes each time its video subsystem is started again.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
