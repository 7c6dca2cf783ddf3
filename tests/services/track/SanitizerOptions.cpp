// The Java host tests embed the Java virtual machine, which takes SIGSEGV for itself and whose
// threads the leak checker's scan at exit faults on: the sanitizer reads these defaults before main.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"; }
