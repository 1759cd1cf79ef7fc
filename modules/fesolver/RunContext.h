#pragma once
// The state of one solver run: where its diagnostics go and how a run-ending error leaves the
// analysis. A run lives from the entry into SolverMain to its return on every path; an error
// that ends the run raises RunStop, which SolverMain catches, so a stop never ends the host
// process.

#include <cstdio>
#include <string>

namespace velt::fesolver {

// Raised by Stop(); carries the run's result code (1 for every error of the reporting rules).
struct RunStop {
  int code = 1;
};

// Diagnostics of the current run: every line goes to the process's standard error or standard
// output stream and is kept, so that a caller (or a test) can read what one run reported.
class RunLog {
 public:
  void Error(const std::string& text);
  void Output(const std::string& text);
  const std::string& Errors() const { return errors_; }
  const std::string& Outputs() const { return outputs_; }
  void Clear();
  // Whether lines also go to the process's streams (they always are kept).
  bool Echo() const { return echo_; }
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  std::string errors_, outputs_;
  bool echo_ = true;
};

RunLog& Log();

// printf-style formatting into a string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The location line that follows every run-ending message and every warning.
std::string LocationLine(const char* file, int line);

// Writes the message and the location line to the error stream and ends the run (result 1).
[[noreturn]] void StopRun(const std::string& message, const char* file, int line);
// Writes "Warning : ", the message and the location line; the run goes on.
void Warn(const std::string& message, const char* file, int line);

// "Cannot %s file %s in file %s line %d\n" and the end of the run.
[[noreturn]] void FileFailure(const char* verb, const std::string& name, const char* file, int line);

// The base name of a source path, as the location lines print it.
const char* SourceName(const char* path);

#define FE_STOP(message) ::velt::fesolver::StopRun((message), ::velt::fesolver::SourceName(__FILE__), __LINE__)
#define FE_WARN(message) ::velt::fesolver::Warn((message), ::velt::fesolver::SourceName(__FILE__), __LINE__)

}  // namespace velt::fesolver
