#pragma once
// What the replay tests of a document fuzzer's seed corpus share: every file of the corpus (and a
// copy cut in half) goes through the fuzzer's input, and the seeds a test builds are the files
// stored, each one object of the document's class up to its end. Set VELT_WRITE_FUZZ_SEEDS to
// write the seeds again after the layout changed.

#include "FClasses.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fuzzcorpus {

// Feeds every file of Dir to OneInput(data, size), whole and cut in half; answers how many.
template <class OneInput>
int Replay(const std::filesystem::path& Dir, OneInput&& One) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    One(bytes.data(), bytes.size());
    One(bytes.data(), bytes.size() / 2);
    ++files;
  }
  return files;
}

// What each seed (name, bytes) is as stored in Dir, in the seeds' order (written there first when
// VELT_WRITE_FUZZ_SEEDS is set); a missing seed fails the test and comes as empty.
inline std::vector<std::string> StoredSeeds(const std::filesystem::path& Dir,
                                            const std::vector<std::pair<std::string, std::string>>& Seeds) {
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    std::filesystem::create_directories(Dir);
    for (const auto& [name, data] : Seeds) std::ofstream(Dir / name, std::ios::binary) << data;
  }
  std::vector<std::string> stored;
  for (const auto& [name, data] : Seeds) {
    std::ifstream in(Dir / name, std::ios::binary);
    EXPECT_TRUE(in) << "missing seed " << name;
    stored.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return stored;
}

// Each seed (name, bytes) is stored in Dir and reads as one object of Class; a name ending in
// DataFileSuffix is a data file of FileKind whose header is checked first.
inline void CheckSeeds(const std::filesystem::path& Dir, const std::vector<std::pair<std::string, std::string>>& Seeds,
                       TVeltClass Class, std::int32_t FileKind, const std::string& DataFileSuffix) {
  const std::vector<std::string> files = StoredSeeds(Dir, Seeds);
  for (std::size_t i = 0; i < Seeds.size(); ++i) {
    const std::string& name = Seeds[i].first;
    const std::string& stored = files[i];
    SCOPED_TRACE(name);
    ASSERT_FALSE(stored.empty()) << "missing seed";
    TMemoryStream s;
    s.WriteBuffer(stored.data(), static_cast<std::int64_t>(stored.size()));
    s.SetPosition(0);
    if (name.ends_with(DataFileSuffix)) {
      std::int32_t version = 0;
      ASSERT_EQ(CheckDataFileHeader(s, FileKind, version), 0);
    }
    auto read = velt::ReadObjectExpecting(s, Class, 0);
    ASSERT_TRUE(read && read->ClassType()->InheritsFrom(Class));
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace fuzzcorpus
