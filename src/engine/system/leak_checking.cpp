// The graphics driver keeps a few blocks for the life of the process. Once it is unloaded, the leak checker cannot
// tell them from leaks of ours, so a sanitized build unloads nothing.
#ifdef __has_feature
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
#endif
