/*
 * Gives each test a new temporary folder and points the registry store to it through an
 * environment variable before the application information is made. The end of the test drops that
 * information and deletes the folder with everything stored in it. Derived fixtures extend both
 * steps and have to call them.
 */
#pragma once
// A private registry store and settings folder for each test, and application information for the
// finite-element program at version 4.0.

#include "KVModuleInfo.h"
#include "RCAppInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/velt-settings-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", dir_.c_str(), 1);
    velt::TModuleVersionInfo info;
    // Registry paths use the first two numbers only, here 4.0.
    info.FileVersion = "4.0.2.7";
    velt::SetModuleVersionInfo(info);
    app_ = std::make_unique<TAppInfo>();
    app_->AppName = "QEL_Brenzo";
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::remove_all(dir_);
  }
  std::string Ini() const { return (dir_ / "test.ini").string(); }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(name, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
  std::unique_ptr<TAppInfo> app_;
};
