/*
 * Prepares the real engine for tests that need it and takes it down again afterwards. SetUp points
 * the registry and configuration at the test's folder, names a linked copy of the engine there and
 * only then starts it, as the start reads those settings. Boxes and halt requests are collected in
 * members, and tests work in folder_.
 */
#pragma once
// A test fixture with the built terrain engine loaded as the program loads it (its folder named
// in the registry of the test's own folder), the message boxes kept, and a working folder.

#include "Atlas_Support.h"
#include "EngineFolder.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "Registry.h"
#include "TerrainTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class EngineLoaded : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainClasses();
    if (const char* v = std::getenv("VELT_REGISTRY_DIR")) old_registry_ = v;
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) old_config_ = v;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    ASSERT_TRUE(reg.WriteString("AtlasPath", EngineFolderCopy(dir_ / "engine")));
    velt::ModuleApplication().language = "cs";
    velt::SetMessagePresenter([this](const velt::TMessageRequest& r) {
      boxes_.push_back(r.text);
      return velt::mrOk;
    });
    velt::riruz::SetAtlasHaltHandler([this] { ++halts_; });
    velt::riruz::AtlasSupportStart();
    // The halt handler only counts, so a failed start must be caught here, with its first box as
    // the reason.
    ASSERT_EQ(halts_, 0) << (boxes_.empty() ? "" : boxes_.front());
    // The final slash lets a test append a file name directly.
    folder_ = dir_.string() + "/work/";
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The engine is let go first, while its folder and the handlers are still in place.
    velt::riruz::AtlasSupportEnd();
    velt::riruz::SetAtlasHaltHandler({});
    velt::SetMessagePresenter({});
    velt::ModuleApplication().language.clear();
    if (old_registry_.empty()) unsetenv("VELT_REGISTRY_DIR");
    else setenv("VELT_REGISTRY_DIR", old_registry_.c_str(), 1);
    if (old_config_.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", old_config_.c_str(), 1);
    TerrainTempDir::TearDown();
  }
  // 40 points of the plane on a grid 8 x 5 from (-7, -4) to (7, 4), step 2.
  template <class F>
  static void PlanePoints(TTRData& D, F Plane) {
    // Numbers run along y first: point 5 is (-7, 4) and point 6 is (-5, -4).
    std::int32_t n = 0;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 5; ++j) {
        auto* b = new TTRBodTerenu(&D);
        b->Cislo = ++n;
        const double x = -7 + 2 * i, y = -4 + 2 * j;
        b->Bod = {x, y, Plane(x, y)};
        D.Body->Add(b);
      }
  }
  std::string folder_;
  std::vector<std::string> boxes_;
  int halts_ = 0;
  std::string old_registry_, old_config_;
};
