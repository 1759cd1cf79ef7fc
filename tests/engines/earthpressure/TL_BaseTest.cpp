#include "TL_Base.h"

#include "ByteFixture.h"
#include "QL_Norma.h"
#include "QL_Zeminy.h"
#include "TL_Vrstva.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class TTestWallFaze : public TTLFaze {
  VELT_CLASS(TTestWallFaze)
  TTestWallFaze() = default;
  explicit TTestWallFaze(TQLBase* base) : TTLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
};
VELT_DEFINE_CLASS(TTestWallFaze, TTLFaze)

class TTestWallBase : public TTLBase {
  VELT_CLASS(TTestWallBase)
  TTestWallBase() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 3; }
  void FazeChanged(std::int32_t Index) override { changed_from.push_back(Index); }
  std::vector<std::int32_t> changed_from;
};
VELT_DEFINE_CLASS(TTestWallBase, TTLBase)

// A task that claims a newer version than this reader knows whenever it is written.
class TTestNewerTask : public TVeltObject {
  VELT_CLASS(TTestNewerTask)
  TTestNewerTask() = default;
  void Load(TStream& Stream, std::int32_t Context) override {
    TVeltObject::Load(Stream, Context);
    ReadVersion(Stream, 0);
    ReadDouble(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TVeltObject::Store(Stream, Context);
    WriteVersion(Stream, 7);
    WriteDouble(Stream, 1.5);
  }
};
VELT_DEFINE_CLASS(TTestNewerTask, TVeltObject)

class TTestTask : public TVeltObject {
  VELT_CLASS(TTestTask)
  TTestTask() = default;
};
VELT_DEFINE_CLASS(TTestTask, TVeltObject)

const bool registered = [] {
  RegisterPersistentClasses({TTestWallFaze::StaticClass(), TTestWallBase::StaticClass(),
                             TTestNewerTask::StaticClass(), TTestTask::StaticClass()});
  return true;
}();

std::unique_ptr<TTestWallBase> Document(int stages) {
  (void)registered;
  auto doc = std::make_unique<TTestWallBase>();
  for (int i = 0; i < stages; ++i) doc->GetFazeList().Add(new TTestWallFaze(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  for (const char* name : {"Hlína", "Písek"}) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    std::int32_t index = -1;
    doc->SetZemina(index, z);
  }
  doc->Loaded();
  doc->changed_from.clear();
  return doc;
}

TTLFaze& Stage(TTLBase& doc, int i) { return *doc.GetFazeList().GetFaze(i); }

TXYPtList Points(const std::vector<TXYPt>& p) { return TXYPtList(p); }

TEST(TLBase, InputCheckOfTheFrontResistance) {
  auto doc = Document(1);
  TTLFaze& stage = Stage(*doc, 1);
  stage.GetRozhrani().GetRozhrani(0)->Zemina = doc->GetZeminy().GetZemina(1);
  TTLOdporNaLici& odpor = stage.GetOdporNaLici();
  std::string text;
  struct Case {
    std::int32_t typ;
    bool soil;
    double height;
    std::string text;
  };
  const std::vector<Case> cases = {
      {TTLOdporNaLici::kNeuvazovan, false, 0.0, ""},
      {TTLOdporNaLici::kPasivni, false, 1.0, "Pro výpočet odporu na líci konstrukce nebyla zadána žádná zemina"},
      {TTLOdporNaLici::kVKlidu, true, 0.0, "Výška zeminy pro výpočet odporu na líci konstrukce byla zadána nula."},
      {TTLOdporNaLici::kPasivni, true, 0.5, ""},
  };
  for (const Case& c : cases) {
    odpor.Typ = c.typ;
    odpor.Zemina = c.soil ? doc->GetZeminy().GetZemina(2) : nullptr;
    odpor.Vyska = c.height;
    doc->CheckData(text);
    EXPECT_EQ(text, c.text);
  }
  // The profile's own check comes first.
  stage.GetRozhrani().GetRozhrani(0)->Zemina = nullptr;
  odpor.Zemina = nullptr;
  doc->CheckData(text);
  EXPECT_EQ(text, "Do rozhrani 0 není přiřazena žádná zemina");
}

TEST(TLBase, LayersCarryTheStructureFrictionAngles) {
  auto doc = Document(1);
  TQLZemina* soil = doc->GetZeminy().GetZemina(1);
  soil->delta_a = 17;
  soil->delta_p = -5;
  Stage(*doc, 1).GetRozhrani().GetRozhrani(0)->Zemina = soil;
  auto layers = Stage(*doc, 1).CreateVrstvy(3);
  EXPECT_EQ(velt::tl::Delta(*layers->GetVrstva(1)), 17);
  EXPECT_EQ(velt::tl::DeltaP(*layers->GetVrstva(1)), -5);
}

TEST(TLBase, ChangesDiscardStabilityTasksAndReDeriveStages) {
  auto doc = Document(3);
  TTLFaze& second = Stage(*doc, 2);
  second.SetStabTask(0, std::make_unique<TTestTask>());
  second.SetStabTask(1, std::make_unique<TTestTask>());
  auto* force = new TTLZadanaSila;
  force->Nazev = "F";
  second.SetZadanaSila(-1, force);
  EXPECT_EQ(doc->changed_from, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(doc->GetModified());
  EXPECT_EQ(second.GetStabTask(0), nullptr);
  EXPECT_EQ(second.GetStabTask(1), nullptr);

  auto* first = new TTLZadanaSila;
  first->Nazev = "E";
  second.SetZadanaSila(1, first);
  ASSERT_EQ(second.GetZadaneSily().GetCount(), 2);
  EXPECT_EQ(second.GetZadaneSily().GetSila(1)->Nazev, "E");
  EXPECT_THROW(second.SetZadanaSila(5, new TTLZadanaSila), std::exception);  // freed, not leaked
  second.DeleteZadanaSila(1);
  EXPECT_EQ(second.GetZadaneSily().GetSila(1)->Nazev, "F");

  // Deleting the resistance soil clears the reference.
  second.GetOdporNaLici().Zemina = doc->GetZeminy().GetZemina(2);
  doc->DeleteZemina(2);
  EXPECT_EQ(second.GetOdporNaLici().Zemina, nullptr);
}

TEST(TLBase, StructureChangeFitsThePorePressureRows) {
  auto doc = Document(1);
  TTLFaze& stage = Stage(*doc, 1);
  stage.GetKonstrukce().SetObrys(Points({{0, 0}, {0, 4}, {-1, 4}, {-1, 0}}));
  TQLRadaBodu& za = *stage.GetVoda().PorTlakZa;
  za.AssignXYPtList(Points({{-1, 0}, {2, 30}, {6, 70}}));
  stage.StructureChanged();
  ASSERT_GE(za.GetCount(), 2);
  EXPECT_NEAR(za.GetPoint(za.GetBaseIndex()).X, 0, 1e-9);
  EXPECT_NEAR(za.GetPoint(za.GetBaseIndex()).Y, 10, 1e-9);  // interpolated at depth 0
  EXPECT_NEAR(za.GetPoint(za.GetLastIndex()).X, 4, 1e-9);
  EXPECT_NEAR(za.GetPoint(za.GetLastIndex()).Y, 50, 1e-9);
  EXPECT_EQ(stage.GetVoda().PorTlakPred->GetCount(), 0);
}

TEST(TLBase, DrawingGeometryOfTheStructure) {
  auto doc = Document(1);
  TTLKonstrukce& k = Stage(*doc, 1).GetKonstrukce();
  k.SetKind(2);
  k.SetRub(Points({{0, 0}, {0, 10}}));
  k.H = 10;
  EXPECT_DOUBLE_EQ(doc->DrawingSize(), 7.0);
  EXPECT_DOUBLE_EQ(doc->GetLabelPoint().X, -0.8 * 7);
  velt::tl::KonstantaRoztazeni = 20;
  EXPECT_DOUBLE_EQ(doc->DrawingSize(), 14.0);
  velt::tl::KonstantaRoztazeni = 10;

  // A gravity wall 2 m wide, 3 m high: size = max(2, 2.1) = 2.1.
  k.SetKind(0);
  k.SetObrys(Points({{0, 0}, {0, 3}, {-2, 3}, {-2, 0}}));
  EXPECT_NEAR(doc->DrawingSize(), 2.1, 1e-12);
  const TXYRect box = doc->GetLabelBox();
  EXPECT_NEAR(box.X1, 2.1, 1e-12);
  EXPECT_NEAR(box.X2, 3.15, 1e-12);
  EXPECT_NEAR(box.Y2, 4, 1e-12);
  double start = 1, extent = 0;
  Stage(*doc, 1).GetTerrainExtent(start, extent);
  EXPECT_EQ(start, 0);
  EXPECT_NEAR(extent, 2.1 * 2.1, 1e-12);

  // Soil in front, h = 1, sloped 45°: a = -0.84 - 2, b = -1.89 - 2, foot at depth 3.
  TTLOdporNaLici& odpor = Stage(*doc, 1).GetOdporNaLici();
  odpor.Vyska = 1;
  odpor.Sklon = 45;
  auto soil = doc->GetFrontSoilPolygon();
  ASSERT_EQ(soil->GetCount(), 4);
  EXPECT_NEAR(soil->GetPoint(0).X, -2.84, 1e-12);
  EXPECT_NEAR(soil->GetPoint(0).Y, 2, 1e-12);
  EXPECT_NEAR(soil->GetPoint(2).X, -3.89, 1e-12);
  EXPECT_NEAR(soil->GetPoint(3).Y, 3 - 1 - 1.05, 1e-9);

  k.SetKind(7);
  EXPECT_THROW(doc->DrawingSize(), std::exception);
}

// The position just before the stage's own level: the int32 before the given-force list's class
// name.
std::size_t StageLevelAt(const std::vector<std::uint8_t>& bytes) {
  const std::string name = "TTLZadanaSilaList";
  for (std::size_t i = 4; i + name.size() <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, name.data(), name.size()) == 0) return i - 8;
  return 0;
}

TEST(TLBase, StageStreamWithStabilityBlocks) {
  auto doc = Document(2);
  TTLFaze& stage = Stage(*doc, 1);
  stage.GetOdporNaLici().Zemina = doc->GetZeminy().GetZemina(2);
  stage.GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
  stage.GetKonstrukce().SetObrys(Points({{0, 0}, {0, 3}, {-2, 3}, {-2, 0}}));
  stage.GetRiruz().Typ = TTLRiruz::kSklon;
  stage.GetVoda().Typ = TTLVoda::kZaKonstrukci;
  stage.GetVoda().HladinaZa = 1.25;
  doc->SetModified(false);

  // Without tasks the stage ends in two blocks, each the position after it and "NIL".
  TMemoryStream s;
  WriteObject(s, &stage, 0);
  std::vector<std::uint8_t> bytes = Contents(s);
  const std::size_t size = bytes.size();
  Bytes tail;
  tail.i32(static_cast<std::int32_t>(size - 11)).str("NIL").i32(static_cast<std::int32_t>(size)).str("NIL");
  ASSERT_GE(size, tail.data.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 22, bytes.end()), tail.data);

  // Read back: the resistance soil by its index, and -1 as none.
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TTestWallFaze>(s, 0);
  ASSERT_TRUE(read);
  read->SetBase(doc.get());
  read->Loaded();
  EXPECT_EQ(read->GetOdporNaLici().Zemina, doc->GetZeminy().GetZemina(2));
  EXPECT_EQ(read->GetOdporNaLici().Typ, TTLOdporNaLici::kPasivni);
  EXPECT_EQ(read->GetRiruz().Typ, TTLRiruz::kSklon);
  EXPECT_EQ(read->GetVoda().HladinaZa, 1.25);
  EXPECT_EQ(read->GetKonstrukce().GetObrys().GetCount(), 4);
  EXPECT_EQ(read->GetStabTask(0), nullptr);

  // A version 0 stage: no blocks, both tasks nil.
  const std::size_t at = StageLevelAt(bytes);
  ASSERT_GT(at, 0u);
  std::int32_t version = 0;
  std::memcpy(&version, bytes.data() + at, 4);
  ASSERT_EQ(version, 1);
  std::vector<std::uint8_t> v0(bytes.begin(), bytes.end() - 22);
  std::memset(v0.data() + at, 0, 4);
  Bytes old;
  old.raw(v0.data(), v0.size());
  Fill(s, old);
  auto older = velt::ReadObjectAs<TTestWallFaze>(s, 0);
  ASSERT_TRUE(older);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(older->GetStabTask(0), nullptr);
  EXPECT_EQ(older->GetStabTask(1), nullptr);
}

TEST(TLBase, NewerStabilityTaskIsDroppedAndTheDocumentStillLoads) {
  auto doc = Document(2);
  Stage(*doc, 1).GetOdporNaLici().Zemina = nullptr;
  doc->GetNastaveni().Metoda = TTLNastaveni::kMetodaCSN;
  doc->KotaTerenu = 245.5;
  TMemoryStream s;
  WriteObject(s, doc.get(), 0);  // writing clears the modified flags first
  Stage(*doc, 1).SetStabTask(0, std::make_unique<TTestNewerTask>());
  Stage(*doc, 2).SetStabTask(1, std::make_unique<TTestTask>());
  s.Clear();
  WriteObject(s, doc.get(), 0);
  s.SetPosition(0);
  const std::int32_t country = velt::GetAppCountry();
  velt::SetAppCountry(49);
  auto read = velt::ReadObjectAs<TTestWallBase>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  read->Loaded();
  EXPECT_EQ(Stage(*read, 1).GetStabTask(0), nullptr);
  ASSERT_NE(Stage(*read, 2).GetStabTask(1), nullptr);
  EXPECT_EQ(Stage(*read, 2).GetStabTask(1)->ClassType(), TTestTask::StaticClass());
  EXPECT_EQ(Stage(*read, 1).GetOdporNaLici().Zemina, nullptr);
  EXPECT_DOUBLE_EQ(read->KotaTerenu, 245.5);
  EXPECT_EQ(read->GetNastaveni().Metoda, TTLNastaveni::kMetodaUzivatel);  // mode 0 only at home

  velt::SetAppCountry(TTLNastaveni::kCeskaZeme);
  s.SetPosition(0);
  auto home = velt::ReadObjectAs<TTestWallBase>(s, 0);
  home->Loaded();
  EXPECT_EQ(home->GetNastaveni().Metoda, TTLNastaveni::kMetodaCSN);
  velt::SetAppCountry(country);
}

}  // namespace
