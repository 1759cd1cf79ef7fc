#include "KVDosExec.h"

#include "RtlConvert.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velt {

namespace {

// Blanks and control characters off both ends, as the class library trims.
std::string TrimText(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

class FileActions {
 public:
  FileActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
  ~FileActions() {
    if (ok_) posix_spawn_file_actions_destroy(&actions_);
  }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  bool Open(int fd, const std::string& path, int flags) {
    return ok_ && posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0666) == 0;
  }
  bool ChangeFolder(const std::string& path) {
    return ok_ && posix_spawn_file_actions_addchdir_np(&actions_, path.c_str()) == 0;
  }
  bool ok() const { return ok_; }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

}  // namespace

bool ExecDosProgram(const std::string& program, const std::string& input_file,
                    const std::string& output_file, bool /*close_when_done*/,
                    std::uint16_t /*show_state*/, const std::string& /*console_title*/,
                    const std::vector<std::string>& arguments,
                    const std::string& working_folder) {
  const std::string path = TrimText(program);
  if (path.empty()) return false;
  std::vector<std::string> args{path};
  for (const auto& a : arguments) {
    const std::string arg = TrimText(a);
    if (arg.empty()) continue;
    std::string existing;
    args.push_back(GetShortPathIfExists(arg, existing) ? existing : arg);
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  FileActions actions;
  if (!actions.ok()) return false;
  const std::string in = TrimText(input_file);
  const std::string out = TrimText(output_file);
  if (!in.empty() && !actions.Open(0, in, O_RDONLY)) return false;
  if (!out.empty() && !actions.Open(1, out, O_WRONLY | O_CREAT | O_TRUNC)) return false;
  // Last, so that the redirected files are opened where the caller named them.
  if (!working_folder.empty() && !actions.ChangeFolder(working_folder)) return false;

  pid_t pid = 0;
  if (posix_spawnp(&pid, path.c_str(), actions.get(), nullptr, argv.data(), environ) != 0)
    return false;
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  return waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::int32_t ReadDosExitCode(const std::string& file_name) {
  static const std::string kMarker = "DOSEXITCODE:";
  // The output is read as it comes, never whole: a converter may write gigabytes, and a line
  // without the marker keeps only the marker's length of its tail.
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw EFOpenError("Nelze otevřít soubor \"" + file_name + "\".");
  // After the marker the code's text, its leading blanks dropped; a code is a few characters, so
  // a longer text (blanks after it aside) is kept only as far as it shows that it is no code.
  constexpr std::size_t kLongest = 64;
  std::string window, rest;
  bool found = false, separator = false, overlong = false;
  const auto result = [&] {
    if (overlong) throw EConvertError("'" + rest + "...' není platné celé číslo");
    return StrToInt(TrimText(rest));
  };
  char buffer[65536];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    const std::streamsize n = file.gcount();
    for (std::streamsize i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (c == '\n') {
        if (found) return result();
        window.clear();
        continue;
      }
      if (!found) {
        window.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        if (window.size() > kMarker.size()) window.erase(0, 1);
        found = window == kMarker;
        separator = found;
      } else if (separator) {
        // The marker is written with one separator after the colon, which goes with it.
        separator = false;
      } else if (rest.empty() && static_cast<unsigned char>(c) <= ' ') {
      } else if (rest.size() < kLongest) {
        rest.push_back(c);
      } else if (static_cast<unsigned char>(c) > ' ') {
        overlong = true;
      }
    }
  }
  return found ? result() : -1;
}

bool GetShortPathIfExists(const std::string& path, std::string& short_path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return false;
  short_path = path;
  return true;
}

std::string QuoteIfBlank(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

}  // namespace velt
