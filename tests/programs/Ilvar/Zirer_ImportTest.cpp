// Entry 17 of converted older data: the structure shape, from hand-built converted files.
#include "Zirer_Import.h"

#include "IlvarTestSupport.h"
#include "QL_Import_Supp.h"
#include "WDataFil.h"
#include "ZirerConvertedFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using convtest::ConvertedFile;
using ilvartest::ShapeEntry;

struct Row {
  double z, x;
  std::uint8_t first;
  bool operator==(const Row&) const = default;
};

std::vector<Row> Shape(const TZirerBase& doc) {
  std::vector<Row> rows;
  const TQLRadaBodu& shape = doc.GetTvarKce();
  for (std::int32_t i = shape.GetBaseIndex(); i <= shape.GetLastIndex(); ++i)
    rows.push_back({shape.GetPoint(i).X, shape.GetPoint(i).Y, shape.GetPoint(i).First});
  return rows;
}

TEST(ZirerImport, ShapeBlockCases) {
  struct Case {
    const char* name;
    Bytes entry;
    std::vector<Row> shape;  // (z, X, first flag) afterwards
  };
  const std::vector<Case> cases{
      {"n = 0 leaves the shape", ShapeEntry({}), {{0, 0, 1}, {5, 0, 1}}},
      {"n = 1 adds to the shape", ShapeEntry({{0.5, 2.5}}), {{0, 0, 1}, {2.5, 0.5, 1}, {5, 0, 1}}},
      {"n >= 2 replaces the shape", ShapeEntry({{0, 0}, {0.3, 6.0}}), {{0, 0, 1}, {6.0, 0.3, 1}}},
      // A second record at the depth of the first is placed before it, without a question.
      {"equal depth", ShapeEntry({{0, 0}, {0.2, 3.0}, {0.6, 3.0}, {0.4, 7.0}}),
       {{0, 0, 1}, {3.0, 0.6, 1}, {3.0, 0.2, 0}, {7.0, 0.4, 1}}},
      {"identical record dropped", ShapeEntry({{0, 0}, {0.2, 3.0}, {0.2, 3.0}, {0.4, 7.0}}),
       {{0, 0, 1}, {3.0, 0.2, 1}, {7.0, 0.4, 1}}},
  };
  for (const Case& c : cases) {
    ilvartest::Document d;
    d.doc.GetFazeList().Add(new TZirerFaze(&d.doc));
    ConvertedFile file;
    file.count = 20;
    file.entry(17, c.entry);
    convtest::TempDir dir("zirerimport");
    std::int16_t version = 0;
    auto reader = TReaderDataFile::Open(file.write(dir / "conv.dat"), version, kConvertedFileId);
    ASSERT_TRUE(reader);
    ReadTvarKceBlock(*reader, d.doc);
    EXPECT_FALSE(reader->EntryOpen());
    reader->Close();
    EXPECT_EQ(Shape(d.doc), c.shape) << c.name;
    // The stages follow the shape: (x, depth) = (X, z), the length the last depth.
    TTLFazeList& stages = d.doc.GetFazeList();
    for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
      const TTLKonstrukce& k = stages.GetFaze(s)->GetKonstrukce();
      ASSERT_EQ(k.GetRub().GetCount(), static_cast<std::int32_t>(c.shape.size())) << c.name;
      for (std::size_t i = 0; i < c.shape.size(); ++i) {
        const TXYPt p = k.GetRub().GetPoint(k.GetRub().GetBaseIndex() + static_cast<std::int32_t>(i));
        EXPECT_EQ(p.X, c.shape[i].x) << c.name;
        EXPECT_EQ(p.Y, c.shape[i].z) << c.name;
      }
      EXPECT_EQ(k.H, c.shape.back().z) << c.name;
    }
  }
}

TEST(ZirerImport, MissingBlockOrDamagedCountChangesNothing) {
  ilvartest::Document d;
  convtest::TempDir dir("zirerimport");
  std::int16_t version = 0;
  ConvertedFile file;
  file.count = 20;
  file.entry(5, ShapeEntry({}));
  auto reader = TReaderDataFile::Open(file.write(dir / "absent.dat"), version, kConvertedFileId);
  ASSERT_TRUE(reader);
  ReadTvarKceBlock(*reader, d.doc);
  EXPECT_EQ(Shape(d.doc), (std::vector<Row>{{0, 0, 1}, {5, 0, 1}}));
  EXPECT_FALSE(d.doc.GetModified());
  reader->Close();

  // A count the entry cannot hold is a read error, not a long loop over garbage.
  ConvertedFile damaged;
  damaged.count = 20;
  damaged.entry(17, ShapeEntry({{0.1, 1.0}}, 1000000));
  auto bad = TReaderDataFile::Open(damaged.write(dir / "damaged.dat"), version, kConvertedFileId);
  ASSERT_TRUE(bad);
  EXPECT_THROW(ReadTvarKceBlock(*bad, d.doc), EReadError);
  EXPECT_EQ(Shape(d.doc), (std::vector<Row>{{0, 0, 1}, {5, 0, 1}}));
}

// A shape point that is not a number, or one the point dialog would refuse (a depth above the top,
// a depth or an abscissa beyond 10^5 m), and a shape of one depth only (the panel's "Nelze zadat
// vodorovnou konstrukci."), is refused as the job's reader refuses it: the imported job would save
// to a file that does not open. Records are (X, z).
TEST(ZirerImport, AShapeTheReaderWouldRefuseIsRefused) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<double, double>> refused[] = {
      {{0, 0}, {0.3, inf}}, {{0, 0}, {nan, 6.0}},     {{0, 0}, {0.3, -1.0}},
      {{0, 0}, {0.3, 1e300}}, {{0, 0}, {-1.1e5, 6.0}}, {{0, 0}, {3.0, 0}}};
  for (const auto& records : refused) {
    SCOPED_TRACE(std::to_string(records[1].first) + " " + std::to_string(records[1].second));
    ilvartest::Document d;
    convtest::TempDir dir("zirerimport");
    std::int16_t version = 0;
    ConvertedFile file;
    file.count = 20;
    file.entry(17, ShapeEntry(records));
    auto reader = TReaderDataFile::Open(file.write(dir / "conv.dat"), version, kConvertedFileId);
    ASSERT_TRUE(reader);
    EXPECT_THROW(ReadTvarKceBlock(*reader, d.doc), EReadError);
    EXPECT_FALSE(reader->EntryOpen());
  }
}

}  // namespace
