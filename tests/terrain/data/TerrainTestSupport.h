#pragma once
// A temporary folder of the test's own (TMPDIR points into it, so temporary files made by the
// code under test land there too) and stream helpers.

#include "ByteFixture.h"
#include "FClasses.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class TerrainTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("TMPDIR")) old_tmp_ = old;
    dir_ = std::filesystem::temp_directory_path() /
           ("velt_terrain_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (old_tmp_.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", old_tmp_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  std::size_t FilesInDir() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }
  std::filesystem::path dir_;
  std::string old_tmp_;
};

inline std::vector<std::uint8_t> StreamBytes(TMemoryStream& s) {
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

inline std::vector<std::uint8_t> StoredBytes(const TVeltObject& o) {
  TMemoryStream s;
  WriteObject(s, &o, 0);
  return StreamBytes(s);
}

inline std::unique_ptr<TVeltObject> ReadBytes(const std::vector<std::uint8_t>& b) {
  TMemoryStream s;
  if (!b.empty()) s.WriteBuffer(b.data(), static_cast<std::int64_t>(b.size()));
  s.SetPosition(0);
  auto o = ReadObject(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize()) << "the object left bytes unread";
  return o;
}
