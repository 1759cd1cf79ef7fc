#pragma once
// A watchdog for a test whose fault would be a hang of the main thread, which then cannot fail its
// own test: a thread of the watchdog's own ends the test program, naming what hung, when the
// watchdog is not destroyed within a time far beyond what the case needs on a loaded machine.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace velt::test {

class HangWatchdog {
 public:
  explicit HangWatchdog(std::string What, std::chrono::seconds Limit = std::chrono::seconds(60))
      : what_(std::move(What)), limit_(Limit), thread_([this] { Watch(); }) {}
  ~HangWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  HangWatchdog(const HangWatchdog&) = delete;
  HangWatchdog& operator=(const HangWatchdog&) = delete;

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!wake_.wait_for(lock, limit_, [this] { return done_; })) {
      std::fprintf(stderr, "%s: hung\n", what_.c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

  std::string what_;
  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace velt::test
