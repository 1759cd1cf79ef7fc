// The soil-nailing entries of converted older data, read from hand-built converted files: the
// face, the nail rows, an internal-stability and a facing-design record, the soils' wall friction
// cleared, and entries whose counts promise more than they hold.
#include "Vovi_Import.h"

#include "QL_Import_Supp.h"
#include "UlvekTestSupport.h"
#include "VoviConvertedFile.h"
#include "WDataFil.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using convtest::ConvertedFile;

std::vector<std::pair<double, double>> Face(const TVoviBase& Doc) {
  std::vector<std::pair<double, double>> out;
  const TQLRadaBodu& face = Doc.GetGeometrie().GetBody();
  for (std::int32_t i = face.GetBaseIndex(); i <= face.GetLastIndex(); ++i)
    out.emplace_back(face.GetPoint(i).X, face.GetPoint(i).Y);
  return out;
}

// Reads File's entries with Read into a new document over one soil.
template <class TRead>
void ReadInto(ulvektest::Document& D, const ConvertedFile& File, TRead Read) {
  convtest::TempDir dir("voviimport");
  std::int16_t version = 0;
  auto reader = TReaderDataFile::Open(File.write(dir / "conv.dat"), version, kConvertedFileId);
  ASSERT_TRUE(reader);
  Read(*reader, D.doc);
}

TEST(VoviImport, FaceCases) {
  struct Case {
    const char* name;
    Bytes entry;
    std::vector<std::pair<double, double>> face;  // (Z, X) afterwards
  };
  const std::vector<Case> cases{
      // The new document's face is 3.2 m high and vertical.
      {"one point joins the default two", ulvektest::FaceEntry({{0.1, -1.5}}), {{0, 0}, {1.5, 0.1}, {3.2, 0}}},
      {"two points replace the face, depths made positive", ulvektest::FaceEntry({{0, 0}, {0.4, -6.0}}),
       {{0, 0}, {6.0, 0.4}}},
      {"no point keeps the face", ulvektest::FaceEntry({}), {{0, 0}, {3.2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ulvektest::Document d;
    ConvertedFile file;
    file.count = 42;
    file.entry(36, c.entry);
    ReadInto(d, file, ReadVoviFace);
    EXPECT_EQ(Face(d.doc), c.face);
  }
}

TEST(VoviImport, NailRowsInternalStabilityAndFacing) {
  ulvektest::Document d;
  d.soil->delta = 20;
  d.soil->delta_a = 15;
  ConvertedFile file;
  file.count = 42;
  file.entry(36, ulvektest::FaceEntry({{0, 0}, {0, -6.0}}))
      .entry(38, ulvektest::NailsEntry({{-1.5, 4.0, -2.5, 1.2, 30.0, 5.0, 28.0}, {3.5, 4.5, 4.5, 1.3, 35.0, 6.0, 32.0}},
                                       12.5))
      .entry(39, ulvektest::InternalEntry(2, 55.0, 1.3, 1.6, 1, true))
      .entry(41, ulvektest::FacingEntry(false, 2, 0.15));
  ReadInto(d, file, ReadVoviBlocks);
  const TVoviList& rows = d.doc.GetHrebiky();
  ASSERT_EQ(rows.GetCount(), 2);
  const TVovi& first = *rows.GetVovi(1);
  EXPECT_EQ(first.Hloubka, 1.5);
  EXPECT_EQ(first.Etaz, 2.5);
  EXPECT_EQ(first.Delka, 4.0);
  EXPECT_EQ(first.Vzdalenost, 1.2);
  EXPECT_EQ(first.Unosnost, 30.0);
  EXPECT_EQ(first.Prumer, 28.0);
  EXPECT_EQ(rows.GetVovi(2)->Hloubka, 3.5);
  EXPECT_EQ(rows.Sklon, 12.5);
  // The nail geometry follows the face: the heads on the vertical face.
  EXPECT_EQ(first.Hlava.X, 0.0);
  EXPECT_EQ(first.Hlava.Y, 1.5);

  EXPECT_EQ(d.soil->delta, 0.0);
  EXPECT_EQ(d.soil->delta_a, 0.0);

  const TVoviVnitrStabList& internal = d.stage().GetVnitrStab();
  ASSERT_EQ(internal.GetCount(), 1);
  const TVoviVnitrStab& r = *internal.GetVnitrStab(internal.GetBaseIndex());
  EXPECT_EQ(r.TypVypoctu, TVoviVnitrStab::kRovinna);
  EXPECT_EQ(r.HrebikCislo, 2);
  EXPECT_EQ(r.Uhel, 55.0);
  EXPECT_EQ(r.GamaC1, 1.3);
  EXPECT_EQ(r.GamaC2, 1.6);
  EXPECT_TRUE(r.Optimalizace);
  EXPECT_FALSE(r.Optimalizovano);

  const TVoviDimenzaceList& facing = d.stage().GetDimenzace();
  ASSERT_EQ(facing.GetCount(), 1);
  EXPECT_FALSE(facing.GetDimenzace(facing.GetBaseIndex())->SvislaVyztuz);
  EXPECT_EQ(facing.GetDimenzace(facing.GetBaseIndex())->HrebikCislo, 2);
  EXPECT_EQ(d.doc.GetGeometrie().TloustkaKrytu, 0.15);
  EXPECT_TRUE(d.doc.GetModified());
}

TEST(VoviImport, AnyKindButOneIsABrokenSurface) {
  for (std::int32_t kind : {0, 2, 7}) {
    ulvektest::Document d;
    ConvertedFile file;
    file.count = 42;
    file.entry(39, ulvektest::InternalEntry(1, 45.0, 1.2, 1.5, kind, false));
    ReadInto(d, file, ReadVoviInternalStability);
    ASSERT_EQ(d.stage().GetVnitrStab().GetCount(), 1);
    EXPECT_EQ(d.stage().GetVnitrStab().GetVnitrStab(1)->TypVypoctu, TVoviVnitrStab::kLomena) << kind;
  }
}

// A count that promises more records than the entry holds is a read error, not a long loop, and
// the open entry is closed again.
TEST(VoviImport, ACountBeyondTheEntrysBytesIsRefused) {
  const std::vector<std::pair<std::int32_t, Bytes>> entries{
      {36, ulvektest::FaceEntry({{0, 1.0}}, 100000)},
      {38, [] {
         Bytes b;
         b.i32(50000);
         convtest::ext(b, 1.0);
         return b;
       }()},
  };
  for (const auto& [number, bytes] : entries) {
    SCOPED_TRACE(number);
    ulvektest::Document d;
    const auto before = Face(d.doc);
    ConvertedFile file;
    file.count = 42;
    file.entry(number, bytes);
    EXPECT_THROW(ReadInto(d, file, ReadVoviBlocks), Exception);
    EXPECT_EQ(Face(d.doc), before);
    EXPECT_EQ(d.nails().GetCount(), 3);
  }
}

// A nail row holding a value its dialog refuses is refused as the job's reader refuses it: the
// imported job would save to a file that does not open.
TEST(VoviImport, ANailRowItsDialogRefusesIsRefused) {
  const ulvektest::OldNail good{-1.5, 4.0, -2.5, 1.2, 30.0, 5.0, 28.0};
  const struct {
    const char* Field;
    double ulvektest::OldNail::*Value;
    double Refused;
  } cases[] = {
      {"depth", &ulvektest::OldNail::Hloubka, -0.01}, {"length", &ulvektest::OldNail::Delka, 100.5},
      {"lift", &ulvektest::OldNail::Etaz, -1000.5},    {"spacing", &ulvektest::OldNail::Vzdalenost, 0.01},
      {"resistance", &ulvektest::OldNail::Unosnost, -1}, {"diameter", &ulvektest::OldNail::Prumer, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    ulvektest::OldNail bad = good;
    bad.*c.Value = c.Refused;
    ulvektest::Document d;
    ConvertedFile file;
    file.count = 42;
    file.entry(36, ulvektest::FaceEntry({{0, 0}, {0, -6.0}})).entry(38, ulvektest::NailsEntry({good, bad}, 12.5));
    EXPECT_THROW(ReadInto(d, file, ReadVoviBlocks), EReadError);
  }
}

// A face point that is not a number is refused as the job's reader refuses it: the imported job
// would save to a file that does not open.
TEST(VoviImport, AFacePointThatIsNotANumberIsRefused) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& point : {std::pair{0.4, inf}, std::pair{nan, -6.0}}) {
    SCOPED_TRACE(std::to_string(point.first) + " " + std::to_string(point.second));
    ulvektest::Document d;
    ConvertedFile file;
    file.count = 42;
    file.entry(36, ulvektest::FaceEntry({{0, 0}, point}));
    EXPECT_THROW(ReadInto(d, file, ReadVoviFace), EReadError);
  }
}

}  // namespace
