// Replays the seed corpora of the converted-file and packed-folder fuzzers (and any finding added
// to them) under the ordinary build, so that every input that once mattered keeps being handled
// without a crash.
#include "../../../tools/fuzz/DataFileFuzz.h"
#include "../../../tools/fuzz/PackDirFuzz.h"
#include "../../../tools/fuzz/ProfilConnectFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

int Replay(const std::string& corpus, const std::function<void(const std::uint8_t*, std::size_t)>& input) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELT_TEST_DATA_DIR) / corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    input(bytes.data(), bytes.size());
    // Every prefix too: a file cut anywhere is a read error, never a crash.
    for (std::size_t n = 0; n < bytes.size(); ++n) input(bytes.data(), n);
    ++files;
  }
  return files;
}

TEST(ModelFuzzCorpus, ConvertedFileSeedsReadWithoutCrashing) {
  EXPECT_GE(Replay("fuzz-datafile", velt::fuzz::DataFileInput), 8);
  std::filesystem::remove(velt::fuzz::DataFileFuzzPath());
}

TEST(ModelFuzzCorpus, PackedFolderSeedsUnpackWithoutCrashing) {
  EXPECT_GE(Replay("fuzz-packdir", velt::fuzz::PackDirInput), 7);
}

TEST(ModelFuzzCorpus, ProfileTransferSeedsReadAndRoundTrip) {
  EXPECT_GE(Replay("fuzz-profilconnect", velt::fuzz::ProfilConnectInput), 2);
  // The seeds are whole transfers of both document kinds.
  for (const char* name : {"cross-section", "vertical"}) {
    std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz-profilconnect" / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::unique_ptr<TQLProfilConnect> connect = ReadProfilConnect(bytes.data(), bytes.size());
    ASSERT_TRUE(connect) << name;
    EXPECT_TRUE(connect->Rozhrani1D || connect->Rozhrani2D) << name;
    // Any other class under the transfer's format is no transfer.
    std::string other = bytes;
    other[4] = 'X';
    EXPECT_FALSE(ReadProfilConnect(other.data(), other.size())) << name;
  }
}

}  // namespace
