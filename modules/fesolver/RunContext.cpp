/*
 * Gathers a run's messages in one shared log, where they pile up until Clear. StopRun and
 * FileFailure write before they throw, so the reason is already logged when RunStop is caught.
 */
#include "RunContext.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace velt::fesolver {

void RunLog::Error(const std::string& text) {
  errors_ += text;
  if (echo_) std::fputs(text.c_str(), stderr);
}

void RunLog::Output(const std::string& text) {
  outputs_ += text;
  if (!echo_) return;
  std::fputs(text.c_str(), stdout);
  // Standard output may be buffered; flushing shows each text at once.
  std::fflush(stdout);
}

void RunLog::Clear() {
  errors_.clear();
  outputs_.clear();
}

RunLog& Log() {
  static RunLog log;
  return log;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up a va_list, so it takes a copy and args stays whole for the second pass. "%d"
  // with 120 measures 3 and needs 4 bytes with the final null.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    out.assign(buffer.data(), static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

// The result points into path and lives only as long.
const char* SourceName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

std::string LocationLine(const char* file, int line) { return Format("in file %s line %d.\n", file, line); }

void StopRun(const std::string& message, const char* file, int line) {
  Log().Error(message + LocationLine(file, line));
  throw RunStop{1};
}

void Warn(const std::string& message, const char* file, int line) {
  Log().Error("Warning : " + message + LocationLine(file, line));
}

void FileFailure(const char* verb, const std::string& name, const char* file, int line) {
  Log().Error(Format("Cannot %s file %s in file %s line %d\n", verb, name.c_str(), file, line));
  throw RunStop{1};
}

}  // namespace velt::fesolver
