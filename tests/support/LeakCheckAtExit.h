#pragma once
// The leak check of a test program that renders through OpenGL, run when the program exits but
// before the loader's finalizers. Clang's sanitizer runtime, linked into the program, checks only
// after them, and by then the GL dispatch library has unloaded the driver it loaded at the first
// context: the records the driver's own libraries still held (those of the display) are then
// referenced from unmapped memory only, and reported as leaks of a module no longer known. Run
// here the check is the same whole check, with the driver in place; the runtime's own check at
// the end is then skipped.

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define VELT_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELT_TEST_LEAK_CHECK 1
#endif
#endif
#ifdef VELT_TEST_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace velt::test {

// Called once the application object exists (it stays to the end of the process).
inline void CheckLeaksAtExit() {
#ifdef VELT_TEST_LEAK_CHECK
  static const bool Registered = std::atexit([] { __lsan_do_leak_check(); }) == 0;
  (void)Registered;
#endif
}

}  // namespace velt::test
