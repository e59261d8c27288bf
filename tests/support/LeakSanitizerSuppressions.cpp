// What LeakSanitizer leaves unreported in the test programs: leaks of the C library, not ours.
// glibc 2.36's newlocale drops the search path it builds from LOCPATH, which the tests of number
// texts set to load their comma-decimal locale. LeakSanitizer asks for this by name.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
