// Linked into every program, so that a sanitized build behaves the same however it is started.

#if defined(__has_feature)

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

#if __has_feature(address_sanitizer)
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
