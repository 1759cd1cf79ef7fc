#pragma once
// Programs of bin/ run as child processes by the launcher and program tests: started with an
// environment of the test's own, waited for, and their line files read back.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velt::test {

inline std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Starts Path with Args and the variables of Env added to the environment; answers its id. The
// child runs BeforeExec, when given, in its own process just before it becomes the program.
inline pid_t StartChild(const std::string& Path, std::vector<std::string> Args,
                        const std::map<std::string, std::string>& Env,
                        const std::function<void()>& BeforeExec = nullptr) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (auto& [k, v] : Env) setenv(k.c_str(), v.c_str(), 1);
    if (BeforeExec) BeforeExec();
    std::vector<char*> argv{const_cast<char*>(Path.c_str())};
    for (auto& a : Args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(Path.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// The child's exit code, or 1000 + the signal that ended it.
inline int WaitChild(pid_t Pid) {
  int status = 0;
  waitpid(Pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

}  // namespace velt::test
