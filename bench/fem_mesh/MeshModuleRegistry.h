#pragma once
// The mesh generator module registered in a registry of the benchmark's own, as an installation
// has it: every finite-element mesh creates its generator and optimizer by class id. Include it
// from a benchmark whose CMake target defines VELT_BIN_DIR and depends on Meshvo.

#include "ComCreate.h"
#include "Meshvo.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velt::bench {

struct MeshModuleRegistry {
  MeshModuleRegistry() {
    char Pattern[] = "/tmp/velt-meshbench-XXXXXX";
    Dir = mkdtemp(Pattern);
    setenv("VELT_REGISTRY_DIR", (Dir / "registry").c_str(), 1);
    com::CoInitialize();
    const std::string Module = std::string(VELT_BIN_DIR) + "/libMeshvo.so";
    com::RegisterInprocServer(meshgen::CLSID_Velt2DGenerator(), Module, "generator", "Meshvo.Velt2DGenerator.1",
                              "Apartment");
    com::RegisterInprocServer(meshgen::CLSID_VeltOptimizer(), Module, "optimizer", "Meshvo.VeltOptimizer.1",
                              "Apartment");
  }
  ~MeshModuleRegistry() { std::filesystem::remove_all(Dir); }
  std::filesystem::path Dir;
};

}  // namespace velt::bench
