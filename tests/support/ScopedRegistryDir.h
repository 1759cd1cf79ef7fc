#pragma once
// Points this process's registry at a folder of the test's own while the guard lives, and back
// afterwards. Test programs run side by side and share the build's registry: a test that writes a
// setting another test also writes (the converter folder, say) would otherwise read the other's.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace velt::test {

class TScopedRegistryDir {
 public:
  explicit TScopedRegistryDir(const std::filesystem::path& Dir) {
    if (const char* was = std::getenv("VELT_REGISTRY_DIR")) previous_ = was;
    std::filesystem::create_directories(Dir);
    setenv("VELT_REGISTRY_DIR", Dir.c_str(), 1);
  }
  ~TScopedRegistryDir() {
    if (previous_)
      setenv("VELT_REGISTRY_DIR", previous_->c_str(), 1);
    else
      unsetenv("VELT_REGISTRY_DIR");
  }
  TScopedRegistryDir(const TScopedRegistryDir&) = delete;
  TScopedRegistryDir& operator=(const TScopedRegistryDir&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace velt::test
