// The settlement document base: its surcharges in plan, foundation loads, water, the stage's
// operations on them, the layers cut for a settlement analysis and the profile transfer.

#include "sed_base.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "QL_Napeti.h"
#include "QL_ProfilConnect.h"
#include "QL_Zeminy.h"
#include "RtlStreams.h"
#include "String_Common.h"
#include "WRStream.h"
#include "../../programs/ReaderRoundTrip.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// A stage must be concrete to be tested, so this one gives a fixed extent of 0 to 10 in x and flat
// terrain at 0. The base defaults to null, so a stage can also be made without a document.
class TTestSedFaze : public TSedFaze {
  VELT_CLASS(TTestSedFaze)
  explicit TTestSedFaze(TQLBase* base = nullptr) : TSedFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
};
VELT_DEFINE_CLASS(TTestSedFaze, TSedFaze)

class TTestSedBase : public TSedBase {
  VELT_CLASS(TTestSedBase)
  TTestSedBase() : TSedBase(std::make_unique<TSedFazeList>()) {
    // Each stage gets this document as its base, which is how a change made on a stage reaches
    // FazeChanged below. Two stages are the least that can show that one stage's items stay out of
    // the other.
    for (int i = 0; i < 2; ++i) GetFazeList().Add(new TTestSedFaze(this));
    // Stage numbers are 1-based, so the current stage is the first of the two.
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 12; }
  // Records the stage number of each notification instead of acting on it, so a test can check
  // both how many changes were reported and from which stage.
  void FazeChanged(std::int32_t Index) override { changed_from.push_back(Index); }
  std::vector<std::int32_t> changed_from;
};
VELT_DEFINE_CLASS(TTestSedBase, TSedBase)

const bool registered = [] {
  // Runs as the initialiser of a namespace-scope constant, so the two test classes are registered
  // before a test body calls Read, which has nothing but the bytes to tell it which class to
  // build.
  RegisterPersistentClasses({TTestSedFaze::StaticClass(), TTestSedBase::StaticClass()});
  return true;
}();

std::string Bytes(const TVeltObject& object) {
  TMemoryStream stream;
  WriteObject(stream, &object, 0);
  // The length is passed explicitly because the stream holds zero bytes; building the string from
  // the pointer alone would stop at the first of them.
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

std::unique_ptr<TVeltObject> Read(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  // Writing leaves the position at the end of the stream, so without this rewind ReadObject would
  // start where no data is left.
  stream.Seek(0, soBeginning);
  return ReadObject(stream, 0);
}

// Every line and cell text of a report, in order.
std::vector<std::string> ReportTexts(velt::report::IProvideVypis& item) {
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(item.Write(doc.Get()), velt::com::S_OK);
  std::vector<std::string> out;
  // A line's text may be split over several runs, so they are joined before comparing; a change of
  // formatting inside a line then does not alter the expected text.
  const auto line_text = [](const velt::report::Line& line) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    return text;
  };
  // Flattens the report into one list: a plain line gives one entry and a table gives one entry
  // per cell, row by row. An empty cell still adds an empty string, so the position of a cell can
  // be computed from row and column. Of a cell with several lines the first is taken, and other
  // kinds of block are skipped.
  for (const auto& block : velt::report::BodyOf(doc.Get())->blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) out.push_back(line_text(*line));
    if (const auto* table = std::get_if<velt::report::Table>(&block))
      for (const auto& row : table->rows)
        for (const auto& cell : row.cells) out.push_back(cell.lines.empty() ? "" : line_text(cell.lines[0]));
  }
  return out;
}

template <class T>
velt::report::IProvideVypis& Provider(T& object) {
  void* p = nullptr;
  EXPECT_EQ(static_cast<TVeltObject&>(object).QueryInterface(velt::report::IProvideVypis::iid(), &p), velt::com::S_OK);
  // The interface came back through a void pointer, so it must be cast to exactly the type whose
  // iid was asked for; a cast to another base would give a wrong address.
  return *static_cast<velt::report::IProvideVypis*>(p);
}

// Report texts are looked up by number, so the fixture gives each of the three text groups its own
// thousand and installs a lookup that turns a number back into a group and a position. With the
// bases set here, 2001 is the first water text and 3002 the second load text.
class SedReport : public testing::Test {
 protected:
  void SetUp() override {
    SedPritizeniTextBase = 1000;
    SedVodaTextBase = 2000;
    SedZatizeniTextBase = 3000;
    velt::SetReportTextLookup([](std::int32_t id) {
      const std::vector<std::string>* texts = id > 3000   ? &SedZatizeniCzechTexts()
                                              : id > 2000 ? &SedVodaCzechTexts()
                                                          : &SedPritizeniCzechTexts();
      const std::int32_t k = id % 1000;
      // Positions are 1-based, hence k - 1. A base number itself (k = 0) or one past the end of
      // its group gives "?", which shows up as a mismatch in the compared texts instead of an
      // out-of-range access.
      return k >= 1 && k <= static_cast<std::int32_t>(texts->size()) ? (*texts)[k - 1] : std::string("?");
    });
  }
  // The lookup is global, so it is removed again to keep later tests from depending on this
  // fixture.
  void TearDown() override { velt::SetReportTextLookup(nullptr); }
};

TEST(SedPritizeni, CornersOfTheRectangleRotatedAboutItsCentre) {
  struct Case {
    double angle;
    std::array<velt::TXYPt, 4> corners;
  };
  // The corners are not listed around the outline: the order is (-x, +y), (-x, -y), (+x, +y), (+x,
  // -y), and it turns with the rectangle. A positive angle is anticlockwise, taking (x, y) to (-y,
  // x): at 90 degrees the first corner (-1, 0.5) becomes (-0.5, -1).
  const Case cases[] = {
      {0, {{{-1, 0.5}, {-1, -0.5}, {1, 0.5}, {1, -0.5}}}},
      {90, {{{-0.5, -1}, {0.5, -1}, {-0.5, 1}, {0.5, 1}}}},
  };
  for (const Case& c : cases) {
    TSedPritizeni p;
    p.RozmerX = 2;
    p.RozmerY = 1;
    p.Natoceni = c.angle;
    ComputeCorners(p);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(p.Rohy[i].X, c.corners[i].X, 1e-12) << c.angle << " corner " << i;
      EXPECT_NEAR(p.Rohy[i].Y, c.corners[i].Y, 1e-12) << c.angle << " corner " << i;
    }
  }
  // Random rectangles against a rotation by a complex unit number.
  std::mt19937 random(17);
  std::uniform_real_distribution<double> any(-50, 50);
  for (int n = 0; n < 100; ++n) {
    TSedPritizeni p;
    p.Stred = {any(random), any(random)};
    p.RozmerX = std::abs(any(random));
    p.RozmerY = std::abs(any(random));
    // Reaches about 350 degrees either way, far past the right angle the dialog takes, so the
    // formula is also checked for negative and obtuse rotations.
    p.Natoceni = any(random) * 7;
    ComputeCorners(p);
    const std::complex<double> centre(p.Stred.X, p.Stred.Y);
    const std::complex<double> turn = std::polar(1.0, p.Natoceni * std::numbers::pi / 180);
    const double a = p.RozmerX / 2, b = p.RozmerY / 2;
    const std::complex<double> offsets[4] = {{-a, b}, {-a, -b}, {a, b}, {a, -b}};
    for (int i = 0; i < 4; ++i) {
      // Multiplying by a unit complex number rotates the offset about the origin, and adding the
      // centre afterwards moves it into place. Adding the centre first would rotate the rectangle
      // about the origin of the plan.
      const std::complex<double> expected = centre + turn * offsets[i];
      EXPECT_NEAR(p.Rohy[i].X, expected.real(), 1e-9);
      EXPECT_NEAR(p.Rohy[i].Y, expected.imag(), 1e-9);
    }
  }
}

TEST(SedItems, EveryClassRoundTripsByteForByte) {
  auto surcharge = std::make_unique<TSedPritizeni>();
  surcharge->Nazev = "Sklad";
  surcharge->Flags = TSedPritizeni::c_SedPritizeniSelect;
  surcharge->Stred = {1.5, -2};
  surcharge->RozmerX = 3;
  surcharge->RozmerY = 4;
  surcharge->Natoceni = 30;
  surcharge->Velikost = 25;
  surcharge->Hloubka = 0.5;
  // The corners are stored with the surcharge, so they are computed before writing to give the
  // round trip real values in those fields too.
  ComputeCorners(*surcharge);
  TSedPritizeniList surcharges;
  surcharges.Tisknout = false;
  surcharges.Add(surcharge.release());

  auto load = std::make_unique<TSedZatizeni>();
  load->Nazev = "ZS1";
  load->N = 1200;
  load->Mx = load->MxOld = 40;
  load->My = 15;
  // The older convention has the opposite sign for My and the same sign for Mx, so the pair is set
  // to 15 and -15 while Mx and MxOld are both 40.
  load->MyOld = -15;
  load->Hx = 3;
  load->Hy = -4;
  load->Vypoctove = false;
  load->ExtraValues[4] = 2.5;
  load->ExtraInts[0] = 7;
  TSedZatizeniList loads;
  loads.Add(load.release());

  TSedVoda water;
  water.JeHPV = water.JeNP = true;
  water.HloubkaHPV = 1.25;
  water.HloubkaNP = 8;
  water.Extra = 3;

  TTestSedBase doc;
  // An index of -1 asks for a new item at the end. The call writes the item's position back, so
  // the variable has to be reset before the next append.
  std::int32_t index = -1;
  // The stage takes over the pointer it is given, so it gets a clone and the list keeps its own
  // item for the separate round trip below.
  doc.GetAktFaze()->SetZatizeni(index, static_cast<TSedZatizeni*>(loads.GetItem(1)->Clone(0).release()));
  index = -1;
  doc.GetAktFaze()->SetSedPritizeni(index, static_cast<TSedPritizeni*>(surcharges.GetItem(1)->Clone(0).release()));
  doc.GetAktFaze()->GetVoda().JeHPV = true;

  // The element type is spelled out because the four addresses have different types, from which a
  // plain braced list could not deduce a common one.
  for (const TVeltObject* object : std::initializer_list<const TVeltObject*>{&surcharges, &loads, &water, &doc}) {
    const std::string bytes = Bytes(*object);
    std::unique_ptr<TVeltObject> read = Read(bytes);
    ASSERT_TRUE(read) << object->ClassName();
    EXPECT_EQ(read->ClassName(), object->ClassName());
    // Writing the read object again and comparing the bytes covers the stored fields, the nested
    // lists and the stages without naming them one by one.
    EXPECT_EQ(Bytes(*read), bytes) << object->ClassName();
  }
}

TEST(SedItems, VersionZeroLoadTakesTheMomentsFromTheOlderConventionAndFlagSetsAreChecked) {
  TSedZatizeni load;
  // The old and new moments are deliberately different, so the result shows which pair was used:
  // 99 would mean the newer fields, 10 and 5 the older ones.
  load.MxOld = 10;
  load.MyOld = 5;
  load.Mx = 99;
  load.My = 99;
  load.N = 123;
  std::string bytes = Bytes(load);
  // Version 1 then the one-byte flag set (count 1, the byte); version 0 ends after Vypoctove,
  // before Mx, My, five values and five integers.
  const std::string marker("\x01\x00\x00\x00\x01\x00\x00\x00\x00", 9);
  const std::size_t at = bytes.find(marker);
  ASSERT_NE(at, std::string::npos);
  std::string old = bytes;
  // The version is a little-endian 32-bit integer, so clearing its lowest byte turns 1 into 0.
  old[at] = 0;
  // Cuts off what version 0 does not have: seven doubles (Mx, My and the five values) and five
  // 32-bit integers, 56 + 20 = 76 bytes. This works because a lone load ends with these fields.
  old.resize(old.size() - (7 * 8 + 5 * 4));
  auto read = Read(old);
  auto* v0 = dynamic_cast<TSedZatizeni*>(read.get());
  ASSERT_TRUE(v0);
  EXPECT_DOUBLE_EQ(v0->N, 123);
  EXPECT_DOUBLE_EQ(v0->Mx, 10);
  // MyOld is 5, and the change of convention reverses its sign.
  EXPECT_DOUBLE_EQ(v0->My, -5);

  // A flag set of two bytes is refused.
  std::string wide = bytes;
  // Skips the four version bytes and replaces the count and its single flag byte with a count of 2
  // and two flag bytes. The stream grows by one byte and stays consistent in itself, so the
  // refusal comes from the size of the set.
  wide.replace(at + 4, 5, std::string("\x02\x00\x00\x00\x00\x00", 6));
  EXPECT_THROW(Read(wide), Exception);
}

TEST_F(SedReport, WaterReportsTheTableAndTheSubsoilEachOnItsOwn) {
  TSedVoda water;
  EXPECT_EQ(ReportTexts(Provider(water)), (std::vector<std::string>{"Podzemní voda není přítomna.", ""}));
  water.JeHPV = true;
  water.HloubkaHPV = 12.345;
  EXPECT_EQ(ReportTexts(Provider(water)),
            (std::vector<std::string>{"Hladina podzemní vody je v hloubce 12.35 m od původního terénu.", ""}));
  // The depth stays at 12.345, yet the text goes back to "not present": the flag decides, not the
  // stored depth.
  water.JeHPV = false;
  water.JeNP = true;
  water.HloubkaNP = 3;
  EXPECT_EQ(ReportTexts(Provider(water)),
            (std::vector<std::string>{"Podzemní voda není přítomna.",
                                      "Nestlačitelné podloží je v hloubce 3.00 m od původního terénu.", ""}));
  std::string title;
  EXPECT_EQ(water.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "HPV a nestlač. podl.");
}

TEST_F(SedReport, LoadAndSurchargeTables) {
  TSedZatizeniList loads;
  // An empty list writes nothing at all, not even its heading.
  EXPECT_TRUE(ReportTexts(Provider(loads)).empty());
  auto design = std::make_unique<TSedZatizeni>();
  // 27 characters long, to show that the table cuts a name to 20. The cut counts characters, not
  // bytes, as the accented letters before it take two bytes each in UTF-8.
  design->Nazev = "Velmi dlouhý název zatížení";
  design->N = 100;
  design->My = 3;
  design->MyOld = -3;
  auto service = std::make_unique<TSedZatizeni>();
  service->Nazev = "P";
  service->Vypoctove = false;
  loads.Add(design.release());
  loads.Add(service.release());
  const std::vector<std::string> texts = ReportTexts(Provider(loads));
  // One heading, four rows of seven cells (two header rows and one for each load) and one closing
  // line make 30 entries.
  ASSERT_EQ(texts.size(), 1u + 4 * 7 + 1);
  EXPECT_EQ(texts[0], "Zatížení");
  // The first load starts after the heading and 2 * 7 header cells, at entry 15. Its fifth cell is
  // 3.00, so the report prints My and not MyOld.
  const std::vector<std::string> first(texts.begin() + 15, texts.begin() + 22);
  EXPECT_EQ(first, (std::vector<std::string>{"Velmi dlouhý název z", "Výpočtové", "100.00", " 0.00", " 3.00", " 0.00",
                                             " 0.00"}));
  // The second load starts at 22, so this is its second cell, the kind of load, here the one with
  // Vypoctove off.
  EXPECT_EQ(texts[23], "Provozní");

  TSedPritizeniList surcharges;
  EXPECT_TRUE(ReportTexts(Provider(surcharges)).empty());
  auto p = std::make_unique<TSedPritizeni>();
  p->Nazev = "Sklad";
  p->RozmerX = 2;
  p->Natoceni = 45;
  surcharges.Add(p.release());
  const std::vector<std::string> rows = ReportTexts(Provider(surcharges));
  // The same layout with eight columns: the heading, two header rows and one surcharge row, so the
  // surcharge starts at entry 1 + 2 * 8 = 17, its x side is at 20 and its rotation at 22.
  ASSERT_EQ(rows.size(), 1u + 3 * 8 + 1);
  EXPECT_EQ(rows[0], "Plošná přitížení v okolí základu");
  EXPECT_EQ(rows[17], "Sklad");
  EXPECT_EQ(rows[20], " 2.00");
  EXPECT_EQ(rows[22], "45.00 ");
}

// A profile of one soil from 1 m to 3 m under a soil-less top layer.
std::unique_ptr<TTestSedBase> Document(double ny, bool eoed) {
  auto doc = std::make_unique<TTestSedBase>();
  auto* soil = new TQLZemina;
  soil->gama = 19;
  soil->gama_sat = 21;
  soil->SetVztlak10(true);
  soil->ny = ny;
  soil->Edef = 12;
  soil->Eoed = 20;
  // Both moduli are filled in, with different values, and this switch says which of them was
  // entered; the other is derived from it through ny.
  soil->SetZadavatEoed(eoed);
  std::int32_t index = -1;
  doc->SetZemina(index, soil);
  TQLRozhrani1DList& list = doc->GetAktFaze()->GetRozhrani();
  list.Clear();
  // An interface gives the top of the layer beneath it, so depth 0 starts the layer without soil
  // and depth 1 the soil. The cast gives both pairs the same type, which the braced list needs.
  for (auto [depth, s] : {std::pair{0.0, (TQLZemina*)nullptr}, std::pair{1.0, soil}}) {
    auto* r = new TQLRozhrani1D;
    r->Hloubka = depth;
    r->Zemina = s;
    list.Add(r);
  }
  return doc;
}

TEST(SedFaze, LayersAreCutAtTheWaterTableAndOnlyThoseBelowItAreSubmerged) {
  auto doc = Document(0.3, false);
  TSedFaze& stage = *doc->GetAktFaze();
  stage.GetVoda().JeHPV = true;
  stage.GetVoda().HloubkaHPV = 2.0;
  // The cuts come from four sources: the split depth 0.5, the interface at 1, the water table at 2
  // and the end at 3. Starting from the surface this makes four layers.
  auto layers = stage.CreateVrstvyToDepth(0.5, 3.0);
  ASSERT_EQ(layers->GetCount(), 4);
  const double bounds[4][2] = {{0, 0.5}, {0.5, 1}, {1, 2}, {2, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(layers->GetVrstva(i + 1)->Horni, bounds[i][0], 1e-12);
    EXPECT_NEAR(layers->GetVrstva(i + 1)->Dolni, bounds[i][1], 1e-12);
  }
  EXPECT_DOUBLE_EQ(layers->GetVrstva(3)->Gama, 19);
  EXPECT_DOUBLE_EQ(layers->GetVrstva(4)->Gama, 11);  // 21 - 10
  // Edef 12 with nu 0.3: Eoed = 12 / (1 - 2 * 0.09 / 0.7) = 16.1538...
  EXPECT_NEAR(layers->GetVrstva(4)->Value(11), 12 / (1 - 0.18 / 0.7), 1e-9);
  EXPECT_DOUBLE_EQ(layers->GetVrstva(4)->Value(12), 12);
  EXPECT_DOUBLE_EQ(layers->GetVrstva(4)->Value(9), 0.3);

  // Without a water table: split at SplitDepth only, every layer keeps its weight.
  stage.GetVoda().JeHPV = false;
  // The split depth equals the water depth left in the stage, so the cut at 2 remains while the
  // weight below it must go back from 11 to 19.
  auto dry = stage.CreateVrstvyToDepth(2.0, 3.0);
  ASSERT_EQ(dry->GetCount(), 3);
  // Starts at the second layer because the first, from 0 to 1 m, has no soil to take a weight
  // from.
  for (std::int32_t i = 2; i <= 3; ++i) EXPECT_DOUBLE_EQ(dry->GetVrstva(i)->Gama, 19);

  // nu = 0: both moduli equal, whichever was entered.
  for (bool eoed : {false, true}) {
    auto zero = Document(0.0, eoed);
    auto l = zero->GetAktFaze()->CreateVrstvyToDepth(2, 3);
    EXPECT_DOUBLE_EQ(l->GetVrstva(2)->Value(11), l->GetVrstva(2)->Value(12));
    // With ny = 0 the factor 1 - 2 * ny^2 / (1 - ny) is 1, so both moduli equal the entered one:
    // 20 when Eoed was entered, 12 when Edef was.
    EXPECT_DOUBLE_EQ(l->GetVrstva(2)->Value(11), eoed ? 20 : 12);
  }
}

TEST(SedFaze, ItemsAreAddedInsertedAndEveryChangeReDerivesFromTheStage) {
  TTestSedBase doc;
  // The second stage is used although the first is the current one, so a notification carrying the
  // current stage's number by mistake would be noticed.
  TSedFaze& stage = *doc.GetFazeList().GetFaze(2);
  std::int32_t index = -1;
  stage.SetZatizeni(index, new TSedZatizeni);
  EXPECT_EQ(index, 1);
  for (int i = 0; i < 2; ++i) {
    index = -1;
    stage.SetZatizeni(index, new TSedZatizeni);
  }
  auto* first = new TSedZatizeni;
  first->Nazev = "nový";
  // A valid index inserts before that position and does not replace: the count goes from 3 to 4
  // and the new load becomes item 1.
  index = 1;
  stage.SetZatizeni(index, first);
  EXPECT_EQ(stage.GetZatizeni().GetCount(), 4);
  EXPECT_EQ(stage.GetZatizeni().GetItem(1), first);
  stage.DeleteZatizeni(1);
  EXPECT_EQ(stage.GetZatizeni().GetCount(), 3);

  auto* p = new TSedPritizeni;
  p->RozmerX = 2;
  p->RozmerY = 1;
  index = -1;
  stage.SetSedPritizeni(index, p);
  // Setting the surcharge computes its corners; nothing in the test has done so. Half of the side
  // of 2 m gives -1.
  EXPECT_DOUBLE_EQ(p->Rohy[0].X, -1);
  p->Natoceni = 90;
  // Writing Natoceni directly leaves the corners as they were, so whoever edits an item in place
  // has to report it before the corners are used.
  stage.SedPritizeniChanged(index);
  EXPECT_NEAR(p->Rohy[0].Y, -1, 1e-12);
  stage.VodaChanged();
  // Eight notifications, each from stage 2: four loads set, one deleted, one surcharge set, one
  // surcharge changed and one water change. The parentheses matter, since braces would make a list
  // of the two numbers 8 and 2.
  EXPECT_EQ(doc.changed_from, (std::vector<std::int32_t>(8, 2)));
  EXPECT_TRUE(doc.GetModified());
  // Items stay with their stage.
  EXPECT_EQ(doc.GetFazeList().GetFaze(1)->GetZatizeni().GetCount(), 0);

  stage.Clear();
  EXPECT_EQ(stage.GetZatizeni().GetCount(), 0);
  EXPECT_EQ(stage.GetSedPritizeni().GetCount(), 0);
}

TEST(SedBase, TransferSetsTheFirstStagesWaterTableOnlyWithGeometry) {
  TQLProfilConnect connect(3);
  connect.Rozhrani1D = std::make_unique<TQLRozhrani1DList>();
  connect.Rozhrani1D->Add(new TQLRozhrani1D);
  connect.Hodnoty[2] = 4.5;
  auto doc = Document(0.3, false);
  // The reference is kept across the transfers below, so they have to update the stage's water in
  // place and not replace the stage.
  TSedVoda& water = doc->GetFazeList().GetFaze(1)->GetVoda();
  water.JeHPV = true;
  water.HloubkaHPV = 2;
  water.HloubkaNP = 6;
  // The first switch is the one for geometry. With it off the water table stays as it was,
  // although the connection carries a depth.
  doc->ApplyProfilConnect(connect, false, false, false);
  EXPECT_TRUE(water.JeHPV);
  doc->ApplyProfilConnect(connect, true, false, false);
  // Priznak1 has not been set yet, so a transfer with geometry turns the water table off. The
  // depth of 2 and the subsoil depth are kept.
  EXPECT_FALSE(water.JeHPV);
  EXPECT_DOUBLE_EQ(water.HloubkaHPV, 2);
  EXPECT_DOUBLE_EQ(water.HloubkaNP, 6);
  connect.Priznak1 = true;
  doc->ApplyProfilConnect(connect, true, false, false);
  EXPECT_TRUE(water.JeHPV);
  EXPECT_DOUBLE_EQ(water.HloubkaHPV, 4.5);
  // A flagged water table without a depth is no water table.
  connect.Hodnoty[2] = UnsetDouble();
  doc->ApplyProfilConnect(connect, true, false, false);
  EXPECT_FALSE(water.JeHPV);
  // The unset depth is not copied either: the last real one, 4.5, stays behind the cleared flag.
  EXPECT_DOUBLE_EQ(water.HloubkaHPV, 4.5);
}

// The water table's and the incompressible subsoil's depths as their entries take them, whether
// the stage uses them or not: the table from the surface, the subsoil from 0.01 m (its entry
// refuses the surface itself and shows two decimals), both within 1000 m.
TEST(SedVodaReader, RefusesADepthItsEntryWouldRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<velt::test::TFieldValues<TSedVoda>> rows = {
      {"HPV", &TSedVoda::HloubkaHPV, {0, 1000}, {nan, inf, -inf, -0.01, 1000.5, 2000}},
      {"NP", &TSedVoda::HloubkaNP, {0.01, 1000}, {nan, inf, 0, 0.004, -1, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
}

// A surcharge as its dialog takes it (sides above 0 up to 1000 m, q a pressure from 0, a rotation
// up to a right angle, a depth within 1000 m either way) and its corners as numbers.
TEST(SedPritizeniReader, RefusesAValueItsDialogWouldRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  using P = TSedPritizeni;
  // The closing function gives the surcharge sides of 1 m, so that a refusal can be put down to
  // the value on trial and not to a side that is itself out of range.
  velt::test::ExpectOnlyTakenValuesRead<P>(
      {{"x", &P::RozmerX, {0.01, 2, 1000}, {nan, inf, 0, -1, 1000.01}},
       {"y", &P::RozmerY, {0.5, 1000}, {nan, 0, -0.5}},
       {"q", &P::Velikost, {0, 25, 1e6}, {nan, -1, 1.1e6}},
       {"alfa", &P::Natoceni, {0, 30, 90}, {nan, -0.01, 90.01}},
       {"hloubka", &P::Hloubka, {-1000, 0, 1000}, {nan, -inf, 1000.01}}},
      [](P& S) { S.RozmerX = S.RozmerY = 1; });
  // 1e300 is an ordinary finite number, so a check for NaN and infinity alone would let it
  // through.
  for (double v : {nan, inf, 1e300}) {
    // Two separate surcharges, each with one bad coordinate; in a single one the refusal of the
    // centre would hide a corner that is not checked.
    P centre, corner;
    centre.RozmerX = centre.RozmerY = corner.RozmerX = corner.RozmerY = 1;
    centre.Stred.Y = v;
    corner.Rohy[2].X = v;
    EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(centre))) << v;
    EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(corner))) << v;
  }
}

// Every number a surcharge stores, at its bounds: each taken there and refused a step past it,
// naming the field as the surcharge's dialog captions it (the corners, which no entry shows, by
// what they are).
TEST(SedPritizeniReader, EveryStoredNumberIsHeldToItsBoundsByName) {
  using P = TSedPritizeni;
  const auto field = [](const char* Caption, const velt::TEntryRange& Range, double Step, double& (*At)(P&)) {
    // At is captured by value because the setter is kept in the returned field and called after
    // this helper has returned.
    return velt::test::StoredField<P>(Caption, Range, Step, [At](P& s, double v) {
      // A surcharge right in every other value: a square metre.
      s.RozmerX = s.RozmerY = 1;
      // Must come after the sides are set to 1; the other way round, a trial value for either side
      // would be overwritten.
      At(s) = v;
    });
  };
  std::vector<velt::test::TReaderField> fields = {
      field("Střed xs", P::kStredRange, 0.01, [](P& s) -> double& { return s.Stred.X; }),
      field("Střed ys", P::kStredRange, 0.01, [](P& s) -> double& { return s.Stred.Y; }),
      field("Rozměr x", P::kRozmerRange, 0.01, [](P& s) -> double& { return s.RozmerX; }),
      field("Rozměr y", P::kRozmerRange, 0.01, [](P& s) -> double& { return s.RozmerY; }),
      field("Natočení α", P::kNatoceniRange, 0.01, [](P& s) -> double& { return s.Natoceni; }),
      field("Vel. přitížení q", P::kVelikostRange, 0.01, [](P& s) -> double& { return s.Velikost; }),
      field("Hloubka h", P::kHloubkaRange, 0.01, [](P& s) -> double& { return s.Hloubka; }),
  };
  // The corners any number; a whole step past the bound, the least a number of that size can tell.
  for (int i = 0; i < 4; ++i) {
    // i is copied into the setter, which runs after the loop has ended, so a reference to it would
    // dangle.
    fields.push_back(velt::test::StoredField<P>("souřadnice x rohu přitížení", velt::kAnyQuantityRange, 1,
                                                [i](P& s, double v) { s.RozmerX = s.RozmerY = 1, s.Rohy[i].X = v; }));
    fields.push_back(velt::test::StoredField<P>("souřadnice y rohu přitížení", velt::kAnyQuantityRange, 1,
                                                [i](P& s, double v) { s.RozmerX = s.RozmerY = 1, s.Rohy[i].Y = v; }));
  }
  velt::test::ExpectReaderBounds(fields);
}

}  // namespace

namespace {

// A foundation load's forces and moments as its entries take them, within 10^6 kN and kNm either
// way: a load holding another is refused where it is read. A pile's stage takes no tension.
TEST(SedZatizeniReader, RefusesAForceOrMomentItsEntryWouldRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // The bounds themselves are taken, and 1000000.01 is the first step of two decimals past them.
  const std::vector<double> taken = {-1e6, -250.5, 0, 1e6}, refused = {nan, inf, -inf, 1000000.01, -1e300, 1e300};
  using Z = TSedZatizeni;
  const std::vector<velt::test::TFieldValues<Z>> rows = {
      {"N", &Z::N, taken, refused},         {"Mx", &Z::Mx, taken, refused},       {"My", &Z::My, taken, refused},
      {"Hx", &Z::Hx, taken, refused},       {"Hy", &Z::Hy, taken, refused},       {"MxOld", &Z::MxOld, taken, refused},
      {"MyOld", &Z::MyOld, taken, refused},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  TSedZatizeni load;
  // The ordinary reading above takes -250.5 for N, so it is the argument true that rules out
  // negative forces here.
  load.N = -0.01;
  EXPECT_THROW(load.RequireEntryRanges(true), EReadError);
  // Zero is still accepted, so the bound for this case includes it, and the upper bound stays at
  // 10^6.
  for (double n : {0.0, 1e6}) {
    load.N = n;
    EXPECT_NO_THROW(load.RequireEntryRanges(true)) << n;
  }
}

}  // namespace
