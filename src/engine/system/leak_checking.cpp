// The graphics driver keeps a few blocks for the life of the process. Once it is unloaded, the leak checker cannot
// tell them from leaks of ours, so a sanitized build unloads nothing.
#ifdef __has_feature
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL connects to the desktop's message bus for every real window, and that library never frees one of its buffers.
extern "C" const char*
__lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): the checker's name for it
    return "leak:libdbus-1.so\n";
}

#endif
#endif
