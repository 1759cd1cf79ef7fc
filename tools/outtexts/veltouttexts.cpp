// veltouttexts builds a program module's report-text companions from its list of report-text
// units (one unit name a line, in registration order):
//
//   veltouttexts units <list> <out.cpp>
//     the source linked into the module that makes it register the listed units;
//   veltouttexts companions <list> <module.so> <index.cpp> <texts.cpp>
//     loads the built module, takes its version and the units it registered, and writes the
//     sources of the index library (<module>Out.so) and of the Czech report-text library
//     (<module>Out.CS). A unit the module registers but the list lacks stops the build.
//
// Exit code 0 on success, 1 with a message on standard error otherwise.

#include "KVModuleInfo.h"
#include "OutTextLayout.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velt::outtexts;

void WriteFile(const std::string& name, const std::string& text) {
  // Unchanged sources keep their time, so that nothing is rebuilt for nothing.
  {
    std::ifstream old(name, std::ios::binary);
    const std::string was((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (old && was == text) return;
  }
  std::filesystem::create_directories(std::filesystem::path(name).parent_path());
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file.flush()) throw std::runtime_error("cannot write " + name);
}

struct LoadedModule {
  TCompanionVersion Version;
  std::vector<std::string> Registered;
};

LoadedModule LoadModule(const std::string& file_name) {
  const std::string path = std::filesystem::absolute(file_name).string();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
  using VersionProc = const velt::TModuleVersionInfo* (*)();
  using IndexProc = void (*)(const char16_t*);
  auto version = reinterpret_cast<VersionProc>(dlsym(handle, "VeltGetVersionInfo"));
  auto index = reinterpret_cast<IndexProc>(dlsym(handle, "WriteModIndexTable"));
  if (!version || !index)
    throw std::runtime_error(path + " is not a program module (VeltGetVersionInfo, WriteModIndexTable)");
  LoadedModule module;
  if (const velt::TModuleVersionInfo* info = version()) {
    module.Version = {info->CompanyName ? info->CompanyName : "",
                      info->InternalName ? info->InternalName : "",
                      info->ProductName ? info->ProductName : "",
                      info->FileVersion ? info->FileVersion : ""};
  }
  // The module writes the names it registered, one a line; the path is plain ASCII here.
  const std::string list = (std::filesystem::temp_directory_path() /
                            ("veltouttexts-" + std::to_string(getpid()) + ".txt"))
                               .string();
  const std::u16string wide(list.begin(), list.end());
  index(wide.c_str());
  module.Registered = ReadUnitList(list);
  std::filesystem::remove(list);
  // The module stays loaded until the tool ends: its libraries keep caches let go at exit.
  return module;
}

int Run(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "units" && argc == 4) {
    WriteFile(argv[3], UnitLinkSource(LayOut(ReadUnitList(argv[2]))));
    return 0;
  }
  if (command == "companions" && argc == 6) {
    const auto layout = LayOut(ReadUnitList(argv[2]));
    const LoadedModule module = LoadModule(argv[3]);
    if (module.Version.FileVersion.empty())
      throw std::runtime_error(std::string(argv[3]) + " declares no file version");
    WriteFile(argv[4], IndexLibrarySource(IndexOf(layout, module.Registered), module.Version));
    WriteFile(argv[5], TextLibrarySource(CzechTexts(layout), module.Version));
    return 0;
  }
  std::fprintf(stderr,
               "usage: veltouttexts units <list> <out.cpp>\n"
               "       veltouttexts companions <list> <module.so> <index.cpp> <texts.cpp>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veltouttexts: %s%s%s\n", argc > 2 ? argv[2] : "", argc > 2 ? ": " : "",
                 e.what());
    return 1;
  }
}
