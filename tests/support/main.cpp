#include <gtest/gtest.h>

#include <csignal>
#include <thread>

// The GL driver keeps what it allocates when it starts until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// Following the driver's thread-local storage now and then crashes the leak checker of g++ 12.
extern "C" const char* __asan_default_options() { return "handle_abort=1:intercept_tls_get_addr=0"; }
#ifdef __SANITIZE_THREAD__
// The system libraries' own races are listed, each by its library, beside this file.
extern "C" const char* __tsan_default_options() { return "suppressions=" QUORVEL_THREAD_SUPPRESSIONS; }
#endif

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
#ifdef __SANITIZE_THREAD__
  // ThreadSanitizer starts a thread of its own beside the first that the program makes, and keeps it. Made now, it is
  // there before any test counts the threads.
  std::thread([] {}).join();
#endif
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
