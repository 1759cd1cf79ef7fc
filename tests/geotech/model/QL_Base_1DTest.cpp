/*
 * Checks the one-dimensional soil profile shared by the stages of a document: cutting it into
 * layers, editing it, moving the terrain, and streaming. Two small subclasses make the bases
 * usable; Document builds a cleared document with three soils, SetProfile fills stage 1 and copies
 * it on, and Depths and SoilNames turn a stage back into plain vectors for comparison. Stages,
 * soils and layers are counted from 1, interfaces from 0 with the terrain first. Interfaces point
 * to soils owned by the document, so a stage read from a stream needs SetBase and then Loaded
 * before its soils can be compared.
 */
#include "QL_Base_1D.h"

#include "ByteFixture.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

namespace {

// The fixed x-range and the flat terrain at 0 keep the geometry trivial, so only the interface
// depths decide the results.
class TTestFaze1D : public TQLFaze1D {
  VELT_CLASS(TTestFaze1D)
  TTestFaze1D() = default;
  explicit TTestFaze1D(TQLBase* base) : TQLFaze1D(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
};
VELT_DEFINE_CLASS(TTestFaze1D, TQLFaze1D)

class TTestBase1D : public TQLBase1D {
  VELT_CLASS(TTestBase1D)
  TTestBase1D() : TQLBase1D(std::make_unique<TQLFaze1DList>()) {}
  std::int32_t GetProgramKind() const override { return 1; }
  // Keeps every reported stage number in order, so a test can check both where a change began and
  // how many times it was reported.
  void FazeChanged(std::int32_t Index) override { changed_from.push_back(Index); }
  std::vector<std::int32_t> changed_from;
};
VELT_DEFINE_CLASS(TTestBase1D, TQLBase1D)

const bool registered = [] {
  // Stream data names an object's class by its string, as StageBytes shows. Registration runs once
  // during static initialisation, ahead of the test bodies that read such data.
  RegisterPersistentClasses({TTestFaze1D::StaticClass(), TTestBase1D::StaticClass()});
  return true;
}();

// A document of the given number of stages, cleared (one soil-less terrain interface each), with
// three soils: "A" (1), "B" (2), "C" (3).
std::unique_ptr<TTestBase1D> Document(int stages) {
  (void)registered;
  auto doc = std::make_unique<TTestBase1D>();
  for (int i = 0; i < stages; ++i) doc->GetFazeList().Add(new TTestFaze1D(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  for (const char* name : {"A", "B", "C"}) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    // A fresh -1 for each soil makes SetZemina append it, which gives the soils the numbers 1, 2,
    // 3 in the order of their names.
    std::int32_t index = -1;
    doc->SetZemina(index, z);
  }
  // Drops whatever the set-up reported, so that a test sees only the changes it makes itself.
  doc->changed_from.clear();
  return doc;
}

// The stage number starts at 1 and must exist, because the result is dereferenced unchecked.
TQLFaze1D& Stage(TQLBase1D& doc, int i) { return *doc.GetFazeList().GetFaze(i); }
TQLZemina* Soil(TQLBase1D& doc, int i) { return doc.GetZeminy().GetZemina(i); }

// Sets the first stage's profile to the given depths with soils (0 none) and copies it on.
void SetProfile(TQLBase1D& doc, const std::vector<std::pair<double, int>>& rows) {
  // Fills the list directly instead of through AddRozhrani, so changed_from stays empty and later
  // checks of it count only the edit under test. Rows must come in order of depth, starting with
  // the terrain at 0.
  TQLRozhrani1DList& list = Stage(doc, 1).GetRozhrani();
  list.Clear();
  for (const auto& [depth, soil] : rows) {
    auto* r = new TQLRozhrani1D;
    r->Hloubka = depth;
    r->Zemina = soil ? Soil(doc, soil) : nullptr;
    list.Add(r);
  }
  doc.CopyProfilToFazes();
}

std::vector<double> Depths(const TQLFaze1D& stage) {
  std::vector<double> d;
  const TQLRozhrani1DList& l = stage.GetRozhrani();
  // GetLastIndex is itself a valid index, hence the inclusive bound.
  for (std::int32_t i = l.GetBaseIndex(); i <= l.GetLastIndex(); ++i) d.push_back(l.GetRozhrani(i)->Hloubka);
  return d;
}

std::vector<std::string> SoilNames(const TQLFaze1D& stage) {
  std::vector<std::string> n;
  const TQLRozhrani1DList& l = stage.GetRozhrani();
  for (std::int32_t i = l.GetBaseIndex(); i <= l.GetLastIndex(); ++i) {
    const TQLZemina* z = l.GetRozhrani(i)->Zemina;
    n.push_back(z ? z->Nazev : "-");
  }
  return n;
}

TEST(QLBase1D, NewDocumentAndClearedStage) {
  auto doc = Document(1);
  EXPECT_DOUBLE_EQ(doc->KotaTerenu, 100.0);
  EXPECT_EQ(doc->GetMaterial().GetOwner(), doc.get());
  TTestFaze1D plain;
  EXPECT_FALSE(plain.ProfilFlag);
  EXPECT_EQ(plain.GetRozhrani().GetCount(), 0);
  // A stage without interfaces answers with an empty layer list, not with null.
  EXPECT_EQ(plain.CreateVrstvy(5)->GetCount(), 0);
  TQLFaze1D& stage = Stage(*doc, 1);
  EXPECT_TRUE(stage.ProfilFlag);
  EXPECT_EQ(Depths(stage), (std::vector<double>{0.0}));
  EXPECT_EQ(SoilNames(stage), (std::vector<std::string>{"-"}));
}

// Each interface's soil reaches down to the next interface, and the last layer is cut at the asked
// depth. For 7 m the interfaces 0, 2, 5 give 0-2 of A, 2-5 of B and 5-7 of C, the last with middle
// 6 and thickness 2.
TEST(QLBase1D, LayersReachTheAskedDepth) {
  auto doc = Document(1);
  SetProfile(*doc, {{0, 1}, {2, 2}, {5, 3}});
  struct Case {
    double depth;
    std::vector<std::vector<double>> layers;  // top, bottom, middle, thickness
    std::vector<std::string> soils;
  };
  // An interface at the asked depth, or 5e-6 below it, starts no layer of its own. In the latter
  // case the last layer still ends at the asked depth, 4.999995, and is not stretched to the
  // interface at 5.
  const std::vector<Case> cases = {
      {4.0, {{0, 2, 1, 2}, {2, 4, 3, 2}}, {"A", "B"}},
      {5.0, {{0, 2, 1, 2}, {2, 5, 3.5, 3}}, {"A", "B"}},           // the interface at 5 m lies at the depth
      {5.0 - 5e-6, {{0, 2, 1, 2}, {2, 5 - 5e-6, 3.5 - 2.5e-6, 3 - 5e-6}}, {"A", "B"}},
      {7.0, {{0, 2, 1, 2}, {2, 5, 3.5, 3}, {5, 7, 6, 2}}, {"A", "B", "C"}},
      {1.0, {{0, 1, 0.5, 1}}, {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    auto layers = Stage(*doc, 1).CreateVrstvy(c.depth);
    // Stops the test on a wrong count, since the loop below indexes the expected rows by layer
    // number.
    ASSERT_EQ(layers->GetCount(), static_cast<std::int32_t>(c.layers.size()));
    for (std::int32_t i = 1; i <= layers->GetCount(); ++i) {
      const TQLVrstva1D* l = layers->GetVrstva(i);
      const std::vector<double>& e = c.layers[static_cast<std::size_t>(i - 1)];
      EXPECT_NEAR(l->Horni, e[0], 1e-12);
      EXPECT_NEAR(l->Dolni, e[1], 1e-12);
      EXPECT_NEAR(l->Stred, e[2], 1e-12);
      EXPECT_NEAR(l->Mocnost, e[3], 1e-12);
      ASSERT_NE(l->Zemina, nullptr);
      EXPECT_EQ(l->Zemina->Nazev, c.soils[static_cast<std::size_t>(i - 1)]);
    }
  }
}

TEST(QLBase1D, FillVrstvaCopiesStrengthAndSubmergedWeight) {
  auto doc = Document(1);
  TQLZemina* soil = Soil(*doc, 1);
  soil->fi = 30;
  soil->c = 5;
  soil->gama = 20;
  soil->gama_sat = 18;
  soil->Porovitost = 0.4;
  soil->gama_sk = 26.5;
  // With this switch off, the submerged weight comes from the porosity and gama_sk, so the entered
  // gama_sat of 18 plays no part in it.
  soil->SetVztlak10(false);
  SetProfile(*doc, {{0, 1}});

  // Without uplift of 10 kN/m3: (1 - n)(gs - 10) = 0.6 * 16.5 = 9.9.
  auto layers = Stage(*doc, 1).CreateVrstvy(3);
  const TQLVrstva1D* l = layers->GetVrstva(1);
  EXPECT_DOUBLE_EQ(l->Fi, 30);
  EXPECT_DOUBLE_EQ(l->C, 5);
  EXPECT_DOUBLE_EQ(l->Gama, 20);
  EXPECT_NEAR(l->GamaSu, 9.9, 1e-12);
  EXPECT_DOUBLE_EQ(soil->gama_sat, 18);  // the soil stays as entered

  // With uplift: the saturated weight (taken as 20) less the water, 10; never below 0.001.
  soil->SetVztlak10(true);
  // The entered gama_sat of 18 is below gama, so 20 is used in its place: 20 - 10 = 10, where 18
  // would give 8.
  EXPECT_DOUBLE_EQ(Stage(*doc, 1).CreateVrstvy(3)->GetVrstva(1)->GamaSu, 10);
  // Both weights have to drop, because the larger gama would otherwise stand in for gama_sat
  // again. Then 9.5 - 10 = -0.5, which the lower limit turns into 0.001.
  soil->gama = 9.5;
  soil->gama_sat = 9.5;
  EXPECT_DOUBLE_EQ(Stage(*doc, 1).CreateVrstvy(3)->GetVrstva(1)->GamaSu, 0.001);

  // A layer without soil keeps its zero values.
  SetProfile(*doc, {{0, 0}});
  auto bare_layers = Stage(*doc, 1).CreateVrstvy(3);
  const TQLVrstva1D* bare = bare_layers->GetVrstva(1);
  EXPECT_EQ(bare->Zemina, nullptr);
  EXPECT_EQ(bare->Gama, 0);
  EXPECT_EQ(bare->GamaSu, 0);
}

TEST(QLBase1D, CheckDataNamesTheLastInterfaceWithoutSoil) {
  auto doc = Document(1);
  SetProfile(*doc, {{0, 1}, {1, 0}, {2, 2}, {3, 0}});
  std::string text;
  doc->CheckData(text);
  // Interfaces 1 and 3 both lack a soil; the message names the deeper one, by its index counted
  // from 0.
  EXPECT_EQ(text, "Do rozhraní 3 není přiřazena žádná zemina");
  SetProfile(*doc, {{0, 0}, {2, 2}});
  doc->CheckData(text);
  EXPECT_EQ(text, "Do rozhraní 0 není přiřazena žádná zemina");
  SetProfile(*doc, {{0, 1}, {2, 2}});
  doc->CheckData(text);
  // The string still holds the previous message here, so this also shows that CheckData empties it
  // when every interface has a soil.
  EXPECT_EQ(text, "");
}

TEST(QLBase1D, ProfileEditsReachTheLaterStages) {
  auto doc = Document(3);
  SetProfile(*doc, {{0, 1}, {3, 2}});
  TQLFaze1D& first = Stage(*doc, 1);

  // The result is the index of the new interface, which takes the soil of the layer it splits: 1.5
  // m lies within A, between 0 and 3.
  EXPECT_EQ(first.AddRozhrani(1.5), 1);
  EXPECT_EQ(SoilNames(first), (std::vector<std::string>{"A", "A", "B"}));
  for (int s : {2, 3}) {
    EXPECT_EQ(Depths(Stage(*doc, s)), (std::vector<double>{0, 1.5, 3}));
    EXPECT_EQ(SoilNames(Stage(*doc, s)), (std::vector<std::string>{"A", "A", "B"}));
    // Later stages hold their own interface objects, so equal depths must not come from a shared
    // pointer.
    EXPECT_NE(Stage(*doc, s).GetRozhrani().GetRozhrani(1), first.GetRozhrani().GetRozhrani(1));
  }
  // One edit is reported once, with the stage it began in, although it changed three stages.
  EXPECT_EQ(doc->changed_from, (std::vector<std::int32_t>{1}));
  // Below the last interface the new one goes to the end and continues that interface's soil, B.
  EXPECT_EQ(first.AddRozhrani(10), 3);
  EXPECT_EQ(SoilNames(Stage(*doc, 3)), (std::vector<std::string>{"A", "A", "B", "B"}));

  // Nothing above the terrain: the index error, and the profile stays as it was.
  EXPECT_THROW(first.AddRozhrani(-1), std::exception);
  // The terrain's own depth is refused too; a new interface must lie strictly below 0.
  EXPECT_THROW(first.AddRozhrani(0), std::exception);
  EXPECT_EQ(Depths(first), (std::vector<double>{0, 1.5, 3, 10}));

  first.DeleteRozhrani(1);
  EXPECT_EQ(Depths(Stage(*doc, 2)), (std::vector<double>{0, 3, 10}));
  EXPECT_TRUE(doc->GetModified());

  // Deleting a soil leaves its interfaces without soil in every stage.
  doc->DeleteZemina(2);
  EXPECT_EQ(doc->GetZeminy().GetCount(), 2);
  for (int s : {1, 2, 3}) EXPECT_EQ(SoilNames(Stage(*doc, s)), (std::vector<std::string>{"A", "-", "-"}));
}

TEST(QLBase1D, CopyWithOneStageChangesNothing) {
  auto doc = Document(1);
  SetProfile(*doc, {{0, 1}, {2, 2}});
  const TQLRozhrani1D* before = Stage(*doc, 1).GetRozhrani().GetRozhrani(1);
  doc->CopyProfilToFazes();
  // Comparing pointers shows that the interfaces were left in place, not replaced by equal copies.
  EXPECT_EQ(Stage(*doc, 1).GetRozhrani().GetRozhrani(1), before);
  EXPECT_EQ(Depths(Stage(*doc, 1)), (std::vector<double>{0, 2}));
}

TEST(QLBase1D, ZeminaAtDepthCopiesTheSoilReachingTheDepth) {
  auto doc = Document(1);
  SetProfile(*doc, {{0, 1}, {2, 2}, {5, 3}});
  // A depth exactly on an interface belongs to the layer above it: at 2 m the answer is A, not B.
  for (const auto& [depth, name] : std::vector<std::pair<double, std::string>>{{1, "A"}, {2, "A"}, {4, "B"}, {9, "C"}}) {
    std::unique_ptr<TQLZemina> soil = doc->ZeminaAtDepth(depth);
    ASSERT_TRUE(soil);
    EXPECT_EQ(soil->Nazev, name);
    EXPECT_NE(soil.get(), Soil(*doc, 1));
  }
  SetProfile(*doc, {{0, 0}});
  // When the layer reaching the depth has no soil the result is null, so a caller has to test it
  // before use.
  EXPECT_FALSE(doc->ZeminaAtDepth(1));
}

TEST(QLBase1D, RaisingTheTerrainAddsASoillessTopLayer) {
  auto doc = Document(2);
  SetProfile(*doc, {{0, 1}, {3, 2}});
  // Raising by 1.5 m pushes the old interfaces down by that much, 0 to 1.5 and 3 to 4.5, and puts
  // a new terrain interface without soil at 0. The elevation goes from 100 to 101.5.
  doc->ChangeTerrainElevation(true, 1.5);
  EXPECT_EQ(Depths(Stage(*doc, 1)), (std::vector<double>{0, 1.5, 4.5}));
  EXPECT_EQ(SoilNames(Stage(*doc, 1)), (std::vector<std::string>{"-", "A", "B"}));
  EXPECT_EQ(Depths(Stage(*doc, 2)), (std::vector<double>{0, 1.5, 4.5}));
  EXPECT_DOUBLE_EQ(doc->KotaTerenu, 101.5);
  EXPECT_TRUE(doc->GetModified());
  EXPECT_EQ(doc->changed_from, (std::vector<std::int32_t>{1}));

  // A profile of the terrain interface alone gets the new interface under the top layer.
  auto single = Document(1);
  SetProfile(*single, {{0, 3}});
  single->ChangeTerrainElevation(true, 2);
  EXPECT_EQ(Depths(Stage(*single, 1)), (std::vector<double>{0, 2}));
  EXPECT_EQ(SoilNames(Stage(*single, 1)), (std::vector<std::string>{"-", "C"}));
}

TEST(QLBase1D, LoweringTheTerrainCutsTheTopOff) {
  auto doc = Document(2);
  SetProfile(*doc, {{0, 1}, {1, 2}, {3, 3}});
  // The interface at 1 m falls within the 2 m removed, so its soil B becomes the terrain's; the
  // one at 3 m moves up to 1. The elevation goes from 100 to 98.
  doc->ChangeTerrainElevation(false, 2);
  EXPECT_EQ(Depths(Stage(*doc, 1)), (std::vector<double>{0, 1}));
  EXPECT_EQ(SoilNames(Stage(*doc, 1)), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(SoilNames(Stage(*doc, 2)), (std::vector<std::string>{"B", "C"}));
  EXPECT_DOUBLE_EQ(doc->KotaTerenu, 98.0);

  // The deepest of several removed interfaces gives its soil; nothing removed keeps the terrain's.
  SetProfile(*doc, {{0, 1}, {0.5, 2}, {1, 3}, {4, 2}});
  doc->ChangeTerrainElevation(false, 1);  // the interface at 1 m lies within the tolerance
  EXPECT_EQ(Depths(Stage(*doc, 1)), (std::vector<double>{0, 3}));
  // Both 0.5 m and 1 m are removed and the deeper one, C, gives the new terrain its soil; 4 m
  // becomes 3.
  EXPECT_EQ(SoilNames(Stage(*doc, 1)), (std::vector<std::string>{"C", "B"}));
  doc->ChangeTerrainElevation(false, 0.5);
  EXPECT_EQ(Depths(Stage(*doc, 1)), (std::vector<double>{0, 2.5}));
  EXPECT_EQ(SoilNames(Stage(*doc, 1)), (std::vector<std::string>{"C", "B"}));
}

// The stage's own level written from the layout, after the base stage's level.
Bytes StageBytes(std::int32_t version, bool flag) {
  Bytes b;
  b.str("TTestFaze1D").i32(0).i32(0).u8(0);
  b.str("TQLPritizeniList").i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).i32(2).u8(0).u8(0).u8(1);
  b.str("TQLKotvaList").i32(0).i32(0).i32(0).i32(0).i32(1).i32(1).i32(0).u8(1).i32(2).u8(0).u8(0);
  b.i32(version);
  b.str("TQLRozhrani1DList").i32(0).i32(0).i32(2).i32(2);
  b.str("TQLRozhrani1D").i32(0).i32(0).i32(1).u8(0).f64(0.0);
  b.str("TQLRozhrani1D").i32(0).i32(0).i32(1).u8(1).f64(2.5);
  b.i32(0).i32(0).i32(0).u8(1);
  // Soils are stored as numbers after the interface list, one for each interface in order, with -1
  // for none.
  b.i32(2).i32(-1);  // soils: "B", none
  // Level 0 ends with the soil numbers; the flag byte exists from level 1 on.
  if (version >= 1) b.u8(flag ? 1 : 0);
  return b;
}

TEST(QLBase1D, StageStreamIsByteExact) {
  auto doc = Document(1);
  // Each row holds the stored level, the stored flag and the flag expected after reading. Level 0
  // has no flag and reads as true.
  for (const auto& [version, flag, expected] :
       std::vector<std::tuple<std::int32_t, bool, bool>>{{0, false, true}, {1, false, false}, {1, true, true}}) {
    SCOPED_TRACE(version);
    TMemoryStream s;
    Fill(s, StageBytes(version, flag));
    auto stage = velt::ReadObjectAs<TTestFaze1D>(s, 0);
    ASSERT_TRUE(stage);
    // The reader must consume exactly what was stored; leftover bytes would shift whatever follows
    // the stage in a larger stream.
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    EXPECT_EQ(stage->ProfilFlag, expected);
    // The base has to be set before Loaded, which turns the stored soil numbers into pointers to
    // that document's soils.
    stage->SetBase(doc.get());
    stage->Loaded();
    EXPECT_EQ(SoilNames(*stage), (std::vector<std::string>{"B", "-"}));
    EXPECT_EQ(stage->GetRozhrani().GetRozhrani(1)->Flags, 1);
    TMemoryStream out;
    WriteObject(out, stage.get(), 0);
    // Writing uses level 1 whatever level was read, so a level 0 stage gains its flag byte here.
    EXPECT_EQ(Contents(out), StageBytes(1, expected).data);
  }

  // A newer stage level than this reader knows is refused.
  TMemoryStream s;
  Fill(s, StageBytes(2, true));
  EXPECT_THROW(velt::ReadObjectAs<TTestFaze1D>(s, 0), std::exception);
  // A stream that ends inside the soil references is refused.
  Bytes cut = StageBytes(1, true);
  // The tail is two 4-byte soil numbers and the flag byte, 9 bytes in all. Cutting 6 leaves 3, so
  // the data runs out inside the first number.
  cut.data.resize(cut.data.size() - 6);
  Fill(s, cut);
  EXPECT_THROW(velt::ReadObjectAs<TTestFaze1D>(s, 0), std::exception);
}

TEST(QLBase1D, DocumentRoundTripKeepsProfilesSoilsAndMaterial) {
  auto doc = Document(2);
  SetProfile(*doc, {{0, 3}, {1.25, 0}, {4, 1}});
  doc->KotaTerenu = 312.5;
  doc->GetMaterial().Gama = 24.5;
  // Different flags in the two stages show that each stage stores its own.
  Stage(*doc, 2).ProfilFlag = false;
  TMemoryStream s;
  WriteObject(s, doc.get(), 0);
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TTestBase1D>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  read->Loaded();
  EXPECT_DOUBLE_EQ(read->KotaTerenu, 312.5);
  EXPECT_DOUBLE_EQ(read->GetMaterial().Gama, 24.5);
  EXPECT_EQ(read->GetMaterial().GetOwner(), read.get());
  ASSERT_EQ(read->GetFazeList().GetCount(), 2);
  for (int s2 : {1, 2}) {
    EXPECT_EQ(Depths(Stage(*read, s2)), (std::vector<double>{0, 1.25, 4}));
    EXPECT_EQ(SoilNames(Stage(*read, s2)), (std::vector<std::string>{"C", "-", "A"}));
    // The pointer must be the read document's own third soil, not one of the source document's and
    // not a separate copy with the same name.
    EXPECT_EQ(Stage(*read, s2).GetRozhrani().GetRozhrani(0)->Zemina, Soil(*read, 3));
  }
  EXPECT_TRUE(Stage(*read, 1).ProfilFlag);
  EXPECT_FALSE(Stage(*read, 2).ProfilFlag);
  EXPECT_EQ(read->GetAktFaze(), &Stage(*read, 1));
  // Reading and resolving the references must not count as an edit.
  EXPECT_FALSE(read->GetModified());
}

}  // namespace
