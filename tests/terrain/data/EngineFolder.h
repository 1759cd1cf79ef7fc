#pragma once
// The built terrain engine's folder as a folder of the test's own (links to its libraries in a
// language subfolder), so that what the engine's preparation writes beside them stays there.

#include <filesystem>
#include <string>

inline std::string EngineFolderCopy(const std::filesystem::path& Into) {
  const std::filesystem::path from = std::filesystem::path(VELT_BIN_DIR) / "terrainengine" / "CS";
  const std::filesystem::path to = Into / "CS";
  std::filesystem::create_directories(to);
  for (const auto& e : std::filesystem::directory_iterator(from))
    if (e.path().extension() == ".so") std::filesystem::create_symlink(e.path(), to / e.path().filename());
  return Into.string();
}
