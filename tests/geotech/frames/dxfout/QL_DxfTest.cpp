#include "QL_Dxf.h"

#include "ComCreate.h"
#include "DXFWriter.h"
#include "DxfReadBack.h"
#include "KVMessage.h"
#include "QL_Base_2D.h"
#include "QL_Kotvy.h"
#include "QL_Voda_2D.h"
#include "RCHooks.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace velt::dxf;
using velt::TXYPt;
using velt::com::ComPtr;
using velt::com::HRESULT;
using velt::test::DxfReadBack;
using velt::test::Numbers;
using velt::test::ReadDxfBack;

// A slope program's stage: its slip surface is whatever the test puts in.
class TDxfFaze : public TQLFaze2D {
  VELT_CLASS(TDxfFaze)
  TDxfFaze() = default;
  explicit TDxfFaze(TQLBase2D* base) : TQLFaze2D(base) {}
  void UpdateVoda() override {}
  // Hands out the raw pointers as they were set. They are untyped: the tests pass five doubles for
  // kind 1 and point rows for kind 2, and must keep them alive until WriteDxf returns.
  std::int32_t GetSlipSurface(const void*& First, const void*& Second) const override {
    First = SlipFirst;
    Second = SlipSecond;
    return SlipKind;
  }
  std::int32_t SlipKind = 0;
  const void* SlipFirst = nullptr;
  const void* SlipSecond = nullptr;
};
VELT_DEFINE_CLASS(TDxfFaze, TQLFaze2D)

class TDxfBase : public TQLBase2D {
  VELT_CLASS(TDxfBase)
  TDxfBase() : TQLBase2D(std::make_unique<TQLFaze2DList>()) {}
  std::int32_t GetProgramKind() const override { return 7; }
};
VELT_DEFINE_CLASS(TDxfBase, TQLBase2D)

template <class TRow>
std::unique_ptr<TRow> Row(const std::vector<TXYPt>& points) {
  auto row = std::make_unique<TRow>();
  bool first = true;
  for (const TXYPt& p : points) {
    // Only the first point of a row is made with the flag set. The record lives for one pass of
    // the loop, so its address is good only during the call to Add.
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

// The list takes pointers to the base class, so the row is released and wrapped again at once;
// from here on the list owns it.
void Add(TQLRadaBoduList& list, std::unique_ptr<TQLRadaBodu> row) { list.Add(std::unique_ptr<TVeltObject>(row.release())); }

// Reads in binary so that the bytes compare unchanged. A file that cannot be opened gives an empty
// string.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The points of a polyline item (layer dropped: closed flag, then x y z ...) as (x, y) pairs,
// sorted, for outlines whose first point and direction are the model's own business.
std::vector<std::pair<double, double>> SortedXY(const std::vector<std::string>& item) {
  // Starts at index 1 to skip the closed flag, then takes triples and drops each z: 1, 0, 3, 0,
  // 10, 3, 0 gives (0, 3) and (10, 3).
  const std::vector<double> v = Numbers(item, 1);
  std::vector<std::pair<double, double>> points;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) points.emplace_back(v[i], v[i + 1]);
  std::sort(points.begin(), points.end());
  return points;
}

struct Message {
  std::string text;
  int kind;
  std::uint16_t buttons;
  int help_context;
};

// A document over x 0..20 whose bottom level is -5, with one stage of two interfaces: the
// terrain (0, 3)–(10, 3)–(20, 1) and an interface at y -1.
class DxfExport : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X letters, so it needs a string it may change. A
    // fresh folder for each test lets Names() show exactly what that test left behind.
    std::string pattern = (fs::temp_directory_path() / "qldxf-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    file = folder / "stage.dxf";
    // Both hooks are global and capture this fixture, so TearDown has to clear them before the
    // fixture goes away.
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      messages.push_back({r.text, r.kind, r.buttons, r.help_context});
      return velt::mrOk;
    });
    // An empty answer stands for a cancelled dialog; asked tells whether the export got as far as
    // asking.
    velt::SetDxfFileAsker([this] {
      ++asked;
      return answer;
    });
    answer = file.string();

    doc = std::make_unique<TDxfBase>();
    doc->XMin = 0;
    doc->XMax = 20;
    doc->YMin = -5;
    // The stage is built on the document and then put in its list; the fixture keeps a plain
    // pointer for the tests and never deletes it.
    stage = new TDxfFaze(doc.get());
    doc->GetFazeList().Add(stage);
    TQLRozhrani2DList& rozhrani = stage->GetRozhrani();
    rozhrani.XMin = 0;
    rozhrani.XMax = 20;
    Add(rozhrani, Row<TQLRozhrani2D>({{0, 3}, {10, 3}, {20, 1}}));
    Add(rozhrani, Row<TQLRozhrani2D>({{0, -1}, {20, -1}}));
  }
  void TearDown() override {
    velt::SetDxfFileAsker(nullptr);
    velt::SetMessageBoxAnswerer(nullptr);
    // With an error code remove_all reports trouble there instead of throwing, so a failed
    // clean-up does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // For runs that must succeed. The text of messages[0] is evaluated only when the check fails,
  // that is when there is a message. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  DxfReadBack Export() {
    WriteDxf(stage);
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    EXPECT_EQ(BusyCursorDepth(), 0);
    return ReadDxfBack(file.string());
  }
  // The directory order is unspecified and the names are not sorted, so compare the result only
  // where at most one file is expected.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }
  // Every layer of ours the file has, in the order of the table.
  static std::vector<std::string> OurLayers(const DxfReadBack& read) {
    std::vector<std::string> names;
    // Keeps layers whose name begins with QL_, so that layers the DXF format or the writer adds do
    // not disturb the comparison.
    for (const auto& layer : read.Of("LAYER"))
      if (layer[0].rfind("QL_", 0) == 0) names.push_back(layer[0]);
    return names;
  }

  fs::path folder, file;
  std::vector<Message> messages;
  int asked = 0;
  std::string answer;
  std::unique_ptr<TDxfBase> doc;
  TDxfFaze* stage = nullptr;
};

TEST_F(DxfExport, WritesEveryPartOfTheStageOnItsLayer) {
  TQLVoda2D& voda = stage->GetVoda();
  // With kind 1 the water comes from HPV and goes to the layer QL_VODA_HPV.
  voda.TypVody = 1;
  voda.HPV = Row<TQLRadaBodu>({{0, 0}, {20, -0.5}});
  auto* kotva = new TQLKotva;
  kotva->Pocatek = {5, 3};
  kotva->Konec1 = {99, 99};  // the end of the one-dimensional programs: not drawn
  kotva->Konec2 = {12, -2};
  stage->GetKotvy().Add(kotva);
  // Centre x and y, radius, first angle and second angle in degrees, as the check of the ARC below
  // reads them.
  const double circle[5] = {10, 8, 9, 100, 390};
  stage->SlipKind = 1;
  stage->SlipFirst = circle;

  const DxfReadBack read = Export();
  ASSERT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(read.Of("AUDIT"), (std::vector<std::vector<std::string>>{{"0"}})) << read.output;
  // Header variables are looked up by position, so a variable written before these two would shift
  // the indexes.
  EXPECT_EQ(read.Of("HEADER")[1], (std::vector<std::string>{"$PDMODE", "3"}));
  EXPECT_EQ(read.Of("HEADER")[2], (std::vector<std::string>{"$PDSIZE", "0.1"}));

  const std::vector<std::pair<std::string, std::string>> layers = {
      {"QL_VODA_HPV", "4"}, {"QL_POLYGONY", "5"}, {"QL_ROZHRANI", "7"}, {"QL_KOTVY", "3"}, {"QL_SMYKOVAPLOCHA", "1"}};
  std::vector<std::string> names;
  for (const auto& [name, colour] : layers) {
    names.push_back(name);
    EXPECT_EQ(read.Layer(name), (std::vector<std::string>{colour, "CONTINUOUS", "1"})) << name;
  }
  // The names gathered in the loop are also the expected order of the layer table, so reordering
  // the list above changes what is tested.
  EXPECT_EQ(OurLayers(read), names);

  // Regions from x 0 to 20 and y -5 to 3, widened by 0.1: centre (10, -1), height 8 + 0.2.
  ASSERT_EQ(read.Of("VPORT").size(), 1u);
  const std::vector<double> vport = Numbers(read.Of("VPORT")[0]);
  EXPECT_DOUBLE_EQ(vport[0], 10);
  EXPECT_DOUBLE_EQ(vport[1], -1);
  EXPECT_DOUBLE_EQ(vport[2], 8.2);

  // A leading 0 marks an open polyline; water and interfaces are open, while the regions below are
  // closed and start with 1.
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QL_VODA_HPV").at(0)), (std::vector<double>{0, 0, 0, 0, 20, -0.5, 0}));

  const auto regions = read.On("POLYLINE", "QL_POLYGONY");
  ASSERT_EQ(regions.size(), 2u);
  using XY = std::vector<std::pair<double, double>>;
  EXPECT_EQ(regions[0][0], "1");
  // The upper region has the three terrain points on top and the ends of the interface at y -1
  // below, five corners in all.
  EXPECT_EQ(SortedXY(regions[0]), (XY{{0, -1}, {0, 3}, {10, 3}, {20, -1}, {20, 1}}));
  EXPECT_EQ(regions[1][0], "1");
  // The lower region is closed by the document's bottom level, YMin = -5.
  EXPECT_EQ(SortedXY(regions[1]), (XY{{0, -5}, {0, -1}, {20, -5}, {20, -1}}));

  const auto rows = read.On("POLYLINE", "QL_ROZHRANI");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Numbers(rows[0]), (std::vector<double>{0, 0, 3, 0, 10, 3, 0, 20, 1, 0}));
  EXPECT_EQ(Numbers(rows[1]), (std::vector<double>{0, 0, -1, 0, 20, -1, 0}));

  // A LINE has no closed flag: three coordinates of the start, then three of the end. The end is
  // Konec2.
  EXPECT_EQ(Numbers(read.On("LINE", "QL_KOTVY").at(0)), (std::vector<double>{5, 3, 0, 12, -2, 0}));
  // Second angle 390 - 90 = 300 to first angle 100 - 90 = 10, raised by a turn to 370.
  EXPECT_EQ(Numbers(read.On("ARC", "QL_SMYKOVAPLOCHA").at(0)), (std::vector<double>{10, 8, 0, 9, 300, 370}));
}

// The arc runs from (second angle - 90) to the first (first angle - 90 + k 360) not below it.
TEST_F(DxfExport, SlipArcEndsAtTheFirstTurnNotBelowItsStart) {
  struct Case {
    double alfa1, alfa2, start, end;
  };
  // For -700 the first angle is -790; three turns give 290, still below the start at 300, so a
  // fourth makes it 650. For 30 the start is -60 and 10 already lies above it, so no turn is
  // added. Equal angles stay equal, 30 to 30, and get no full turn.
  for (const Case& c : {Case{100, 390, 300, 370}, Case{100, 30, -60, 10}, Case{-700, 390, 300, 650},
                        Case{120, 120, 30, 30}}) {
    const double circle[5] = {1, 2, 3, c.alfa1, c.alfa2};
    stage->SlipKind = 1;
    stage->SlipFirst = circle;
    const DxfReadBack read = Export();
    ASSERT_EQ(read.exit_code, 0) << read.output;
    EXPECT_EQ(Numbers(read.On("ARC", "QL_SMYKOVAPLOCHA").at(0)), (std::vector<double>{1, 2, 0, 3, c.start, c.end}))
        << c.alfa1 << " " << c.alfa2;
  }
}

TEST_F(DxfExport, PolygonalSlipSurfaceHasDividingPlanesOnlyWithAnEqualSecondRow) {
  auto surface = Row<TQLRadaBodu>({{2, 3}, {8, -2}, {16, 1}});
  auto planes = Row<TQLRadaBodu>({{2, 5}, {8, 4}, {16, 3}});
  // Two points against the three of the surface, so the rows cannot be paired.
  auto shorter = Row<TQLRadaBodu>({{2, 5}, {16, 3}});
  stage->SlipKind = 2;
  stage->SlipFirst = surface.get();

  struct Case {
    const TQLRadaBodu* second;
    bool planes;
  };
  for (const Case& c : {Case{planes.get(), true}, Case{shorter.get(), false}, Case{nullptr, false}}) {
    stage->SlipSecond = c.second;
    const DxfReadBack read = Export();
    ASSERT_EQ(read.exit_code, 0) << read.output;
    const auto slip = read.On("POLYLINE", "QL_SMYKOVAPLOCHA");
    ASSERT_EQ(slip.size(), 1u);
    EXPECT_EQ(Numbers(slip[0]), (std::vector<double>{0, 2, 3, 0, 8, -2, 0, 16, 1, 0}));
    // An empty result means the layer is not in the table at all, so without usable planes not
    // even an empty layer may appear.
    EXPECT_EQ(read.Layer("QL_DELICIROVINY").empty(), !c.planes);
    if (!c.planes) continue;
    EXPECT_EQ(read.Layer("QL_DELICIROVINY"), (std::vector<std::string>{"6", "CONTINUOUS", "1"}));
    const auto lines = read.On("LINE", "QL_DELICIROVINY");
    ASSERT_EQ(lines.size(), 3u);
    // Each plane joins the surface point to the point of the same index in the second row, here
    // (2, 3) to (2, 5).
    EXPECT_EQ(Numbers(lines[0]), (std::vector<double>{2, 3, 0, 2, 5, 0}));
    EXPECT_EQ(Numbers(lines[1]), (std::vector<double>{8, -2, 0, 8, 4, 0}));
    EXPECT_EQ(Numbers(lines[2]), (std::vector<double>{16, 1, 0, 16, 3, 0}));
  }
}

// Only the water of the stage's kind; no anchors, no slip surface: no layers of theirs.
TEST_F(DxfExport, OnlyTheWaterLayerOfTheWaterKind) {
  TQLVoda2D& voda = stage->GetVoda();
  voda.RuIzolinie = std::make_unique<TQLRozhraniRuNapetiList>(0, 20);
  voda.PorovaIzolinie = std::make_unique<TQLRozhraniRuNapetiList>(0, 20);
  // Both lists stay filled in every case below, with different counts, so only TypVody can decide
  // which one is drawn.
  for (double y : {2.0, 0.0, -2.0}) Add(*voda.RuIzolinie, Row<TQLRozhraniRuNapeti>({{0, y}, {20, y}}));
  for (double y : {1.0, -3.0}) Add(*voda.PorovaIzolinie, Row<TQLRozhraniRuNapeti>({{0, y}, {20, y}}));

  struct Case {
    std::int32_t kind;
    const char* layer;
    std::size_t polylines;
  };
  for (const Case& c : {Case{0, nullptr, 0}, Case{2, "QL_VODA_RU", 3}, Case{3, "QL_VODA_POROVYTLAK", 2}}) {
    voda.TypVody = c.kind;
    const DxfReadBack read = Export();
    ASSERT_EQ(read.exit_code, 0) << read.output;
    std::vector<std::string> expected;
    if (c.layer) expected.push_back(c.layer);
    // The water layer, when there is one, comes before the regions and the interfaces.
    expected.insert(expected.end(), {"QL_POLYGONY", "QL_ROZHRANI"});
    EXPECT_EQ(OurLayers(read), expected) << c.kind;
    if (!c.layer) continue;
    EXPECT_EQ(read.Layer(c.layer), (std::vector<std::string>{"4", "CONTINUOUS", "1"}));
    const auto lines = read.On("POLYLINE", c.layer);
    ASSERT_EQ(lines.size(), c.polylines);
    EXPECT_EQ(Numbers(lines.back()), (std::vector<double>{0, 0, c.kind == 2 ? -2.0 : -3.0, 0, 20,
                                                          c.kind == 2 ? -2.0 : -3.0, 0}));
  }
}

TEST_F(DxfExport, WithoutInterfacesOnlyTheMessage) {
  stage->GetRozhrani().Clear();
  WriteDxf(stage);
  // The interfaces are checked before the file dialog, so the user is not asked for a name in
  // vain.
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Nejsou zadána žádná rozhraní!");
  EXPECT_EQ(messages[0].kind, velt::mkError);
  EXPECT_EQ(messages[0].buttons, velt::mbOK);
  EXPECT_EQ(messages[0].help_context, -1);
  EXPECT_TRUE(Names().empty());
}

TEST_F(DxfExport, CancelledDialogWritesNothing) {
  answer.clear();
  WriteDxf(stage);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(BusyCursorDepth(), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A writer that stands in for ours through the class table: it passes every call on to a real
// document, but its entities section fails the add numbered FailAt (from 1), and it notes
// whether the busy cursor was on while it worked.
struct FailingWriter {
  // Adds is raised before it is compared, so it is at least 1 there and a FailAt of 0 lets every
  // add through.
  int FailAt = 0;
  bool FailCreate = false;
  int Adds = 0;
  // Stays -1 until the first add, which tells a cursor that was off from a writer that was never
  // reached.
  int BusyWhileWriting = -1;
  ComPtr<IDXFDocument> Real;
};

class FailingEntities final : public velt::com::ComObject<FailingEntities, IDXFSectionEntities> {
 public:
  FailingEntities(FailingWriter& W, ComPtr<IDXFSectionEntities> R) : w(W), real(std::move(R)) {}
  HRESULT AddEntity(std::int32_t Kind, IDXFEntity** Entity, std::int32_t* Index) override {
    w.BusyWhileWriting = BusyCursorDepth();
    // The failing add does not reach the real section and leaves Entity and Index untouched.
    if (++w.Adds == w.FailAt) return velt::com::E_FAIL;
    return real->AddEntity(Kind, Entity, Index);
  }

 private:
  FailingWriter& w;
  ComPtr<IDXFSectionEntities> real;
};

class FailingDocument final : public velt::com::ComObject<FailingDocument, IDXFDocument> {
 public:
  explicit FailingDocument(FailingWriter& W) : w(W) {}
  HRESULT Header(IDXFSectionHeader** S) override { return w.Real->Header(S); }
  HRESULT Tables(IDXFSectionTables** S) override { return w.Real->Tables(S); }
  // Each call wraps the real section anew, but the count is kept in the shared FailingWriter, so
  // it runs on across wrappers. The AddRef gives the caller its own reference.
  HRESULT Entities(IDXFSectionEntities** S) override {
    ComPtr<IDXFSectionEntities> real;
    if (HRESULT hr = w.Real->Entities(real.Put()); hr != 0) return hr;
    *S = new FailingEntities(w, real);
    (*S)->AddRef();
    return 0;
  }
  HRESULT SaveToFile(const std::string& FileName, std::int32_t Format) override {
    return w.Real->SaveToFile(FileName, Format);
  }

 private:
  FailingWriter& w;
};

class FailingFactory final : public velt::com::ComObject<FailingFactory, velt::com::IClassFactory> {
 public:
  explicit FailingFactory(FailingWriter& W) : w(W) {}
  HRESULT CreateInstance(velt::com::IUnknown*, const velt::com::IID& iid, void** object) override {
    *object = nullptr;
    if (w.FailCreate) return velt::com::E_OUTOFMEMORY;
    ComPtr<IDXFDocument> doc(new FailingDocument(w));
    // QueryInterface gives the caller a reference of its own, so the document outlives the local
    // pointer.
    return doc->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return 0; }

 private:
  FailingWriter& w;
};

// A failing writer, a document that cannot be made and a save into a missing folder: each ends
// in the message, leaves the older file as it was and no other, and restores the cursor.
TEST_F(DxfExport, FailureShowsTheMessageLeavesNoFileAndRestoresTheCursor) {
  struct Case {
    const char* name;
    int fail_at;
    bool fail_create;
    bool missing_folder;
  };
  // The stage gives at least four entities, two regions and two interfaces, so a third add is sure
  // to come.
  for (const Case& c : {Case{"third add fails", 3, false, false}, Case{"no document", 0, true, false},
                        Case{"save fails", 0, false, true}}) {
    SCOPED_TRACE(c.name);
    messages.clear();
    // The temporary stream closes at the end of this statement, so the old contents are on disk
    // before the export starts.
    std::ofstream(file) << "older drawing";
    FailingWriter writer;
    writer.FailAt = c.fail_at;
    writer.FailCreate = c.fail_create;
    ASSERT_EQ(CoDXFDocument::Create(&writer.Real), 0);  // ours, before the stand-in is registered
    const auto cookie = velt::com::CoRegisterClassObject(
        CoDXFDocument::clsid(), ComPtr<velt::com::IClassFactory>(new FailingFactory(writer)).Get());
    answer = c.missing_folder ? (folder / "missing" / "stage.dxf").string() : file.string();

    WriteDxf(stage);
    // Revoked before the first check that can leave the test, since the registered factory refers
    // to the local writer.
    velt::com::CoRevokeClassObject(cookie);

    ASSERT_EQ(messages.size(), 1u);
    const std::string prefix = "Interní chyba při exportu DXF ";
    EXPECT_EQ(messages[0].text.substr(0, prefix.size()), prefix) << messages[0].text;
    // More than the prefix and the closing mark, so the message has to name some cause.
    EXPECT_GT(messages[0].text.size(), prefix.size() + 1);
    EXPECT_EQ(messages[0].text.back(), '!');
    EXPECT_EQ(messages[0].kind, velt::mkError);
    EXPECT_EQ(Contents(file), "older drawing");
    EXPECT_EQ(Names(), std::vector<std::string>{"stage.dxf"});
    EXPECT_EQ(BusyCursorDepth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Only this case is sure to reach an add; without a document the value would still be -1.
    if (c.fail_at) {
      EXPECT_EQ(writer.BusyWhileWriting, 1);
    }
  }
}

TEST_F(DxfExport, UnknownWaterKindOrSlipResultIsAnInternalError) {
  for (auto breakIt : std::vector<std::function<void()>>{[&] { stage->GetVoda().TypVody = 7; },
                                                          [&] { stage->SlipKind = 5; }}) {
    // Both fields are reset first, so the second pass fails on the slip kind and not on the water
    // kind left from the first.
    stage->GetVoda().TypVody = 0;
    stage->SlipKind = 0;
    messages.clear();
    breakIt();
    WriteDxf(stage);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("Interní chyba při exportu DXF Interní chyba: QL_Dxf (", 0), 0u)
        << messages[0].text;
    EXPECT_TRUE(Names().empty());
  }
}

}  // namespace
