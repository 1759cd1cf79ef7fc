// Replays the plate results fuzzer's seeds under the ordinary build, every prefix included.
#include "PlateResultsFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(PlateResultsFuzzCorpus, EverySeedReadsOrRefusesWithoutHarm) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz-results";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The bound is inclusive, so n = 0 passes an empty input and n = bytes.size() the whole seed;
    // a seed of 3 bytes gives four calls.
    for (std::size_t n = 0; n <= bytes.size(); ++n) velt::fuzz::OnePlateResultsInput(bytes.data(), n);
    ++files;
  }
  // Without this count an empty folder would pass, as the loop above would never run.
  EXPECT_GE(files, 4);
}

// The whole seed is a result part that the model takes.
TEST(PlateResultsFuzzCorpus, TheResultSeedIsAccepted) {
  std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz-results" / "results.bin", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  velt::plate::TDSData model;
  auto* macro = new velt::plate::TDSMakroprvek(&model);
  model.MacroElements->Add(macro);
  model.MeshPoints = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  auto* line = new velt::plate::TDSLinie(&model);
  // The beam runs through mesh points 0 and 1 of the four above, from (0, 0) to (1, 0).
  line->IsBeam = true;
  line->MeshPointIndices->Add(0);
  line->MeshPointIndices->Add(1);
  model.Lines->Add(line);
  model.LoadCases->AddZatStav(new velt::plate::TDSZatStav(&model));
  // Set by hand, as no mesh is generated here; starting from 2, the 3 expected below can come only
  // from the reading.
  model.State = 2;
  velt::plate::ReadExchangeResults(model, bytes);
  EXPECT_EQ(model.State, 3);
}

}  // namespace
