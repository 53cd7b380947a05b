#include <gtest/gtest.h>

#include <csignal>

// The GL driver keeps what it allocates when it starts until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// Following the driver's thread-local storage now and then crashes the leak checker of g++ 12.
extern "C" const char* __asan_default_options() { return "handle_abort=1:intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
