// Linked into every program, so that a sanitized build behaves the same however it is started.

#if defined(__has_feature)

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

#if __has_feature(address_sanitizer)
// The runtime misjudges the size of the graphics driver's thread-local storage, and the leak check then crashes in it.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The desktop's message bus, which a window opens, keeps its tables until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The graphics driver must stay mapped until the leak check, or its own tables look like leaks.
int dlclose(void*) {
    return 0;
}
#endif

#if __has_feature(thread_sanitizer)
const char* __tsan_default_options() {
    return "halt_on_error=1:ignore_noninstrumented_modules=1";
}
#endif
}
// NOLINTEND(bugprone-reserved-identifier)

#endif
