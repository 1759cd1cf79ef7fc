// veltregsvr [/u] <module.so>...: loads each module and calls its DllRegisterServer (or, with
// /u, DllUnregisterServer), so that its classes can be created by class id. Exit code 0 when
// every module succeeded, 1 otherwise. Registering also names the terrain engine's folder
// installed beside the tool (terrainengine/) as "AtlasPath", where the terrain program finds it.

#include "ComCreate.h"
#include "Registry.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  bool unregister = false;
  std::vector<std::string> modules;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "/u") == 0 || std::strcmp(argv[i], "-u") == 0)
      unregister = true;
    else
      modules.emplace_back(argv[i]);
  }
  if (modules.empty()) {
    std::fprintf(stderr, "usage: veltregsvr [/u] <module.so>...\n");
    return 2;
  }
  int status = 0;
  if (!unregister) {
    std::error_code ec;
    const auto engine = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "terrainengine";
    if (!ec && std::filesystem::is_directory(engine, ec)) {
      velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
      if (!reg.OpenKey("\\SOFTWARE\\Velt", true) || !reg.WriteString("AtlasPath", engine.string() + "/")) {
        std::fprintf(stderr, "veltregsvr: cannot write AtlasPath\n");
        status = 1;
      }
    }
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  for (const auto& module : modules) {
    std::error_code ec;
    std::string path = std::filesystem::absolute(module, ec).string();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "veltregsvr: cannot load %s: %s\n", path.c_str(), dlerror());
      status = 1;
      continue;
    }
    auto proc = reinterpret_cast<velt::com::DllRegisterServerProc>(dlsym(handle, entry));
    if (!proc) {
      std::fprintf(stderr, "veltregsvr: %s has no %s\n", path.c_str(), entry);
      status = 1;
    } else if (velt::com::HRESULT hr = proc(); velt::com::FAILED(hr)) {
      std::fprintf(stderr, "veltregsvr: %s of %s failed (0x%08X)\n", entry, path.c_str(),
                   static_cast<unsigned>(hr));
      status = 1;
    }
    // The module stays loaded until the tool ends: the libraries it brought in (the forms
    // library among them) keep caches that are only let go at process exit.
  }
  return status;
}
