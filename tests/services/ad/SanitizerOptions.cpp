// This program embeds the Java virtual machine, which takes SIGSEGV for itself (implicit null checks)
// and whose threads the leak checker's scan at exit faults on or hangs in. The sanitizer reads these
// defaults at start-up, before main, whether ctest or a person starts the program.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"; }
