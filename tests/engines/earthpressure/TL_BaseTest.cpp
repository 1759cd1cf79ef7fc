#include "TL_Base.h"

#include "ByteFixture.h"
#include "ComUtils.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Norma.h"
#include "QL_ProfilConnect.h"
#include "QL_Zeminy.h"
#include "TL_Vrstva.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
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
class TTestNewerTask : public TStabTaskPlaceholder {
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
VELT_DEFINE_CLASS(TTestNewerTask, TStabTaskPlaceholder)

class TTestTask : public TStabTaskPlaceholder {
  VELT_CLASS(TTestTask)
  TTestTask() = default;
};
VELT_DEFINE_CLASS(TTestTask, TStabTaskPlaceholder)

// A task that carries a whole stage inside its block, so that stages and blocks can nest.
class TTestNestingTask : public TStabTaskPlaceholder {
  VELT_CLASS(TTestNestingTask)
  TTestNestingTask() = default;
  void Load(TStream& Stream, std::int32_t Context) override {
    TVeltObject::Load(Stream, Context);
    Inner = ReadObject(Stream, Context);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TVeltObject::Store(Stream, Context);
    WriteObject(Stream, Inner.get(), Context);
  }
  std::unique_ptr<TVeltObject> Inner;
};
VELT_DEFINE_CLASS(TTestNestingTask, TStabTaskPlaceholder)

// A registered persistent class that is no stability task; it counts how often it is built.
class TSpyObject : public TVeltObject {
  VELT_CLASS(TSpyObject)
  TSpyObject() { ++built; }
  static inline int built = 0;
};
VELT_DEFINE_CLASS(TSpyObject, TVeltObject)

const bool registered = [] {
  RegisterPersistentClasses({TTestWallFaze::StaticClass(), TTestWallBase::StaticClass(),
                             TTestNewerTask::StaticClass(), TTestTask::StaticClass(), TTestNestingTask::StaticClass(),
                             TSpyObject::StaticClass()});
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
  EXPECT_EQ(text, "Do rozhraní 0 není přiřazena žádná zemina");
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
  KonstantaRoztazeni = 20;
  EXPECT_DOUBLE_EQ(doc->DrawingSize(), 14.0);
  KonstantaRoztazeni = 10;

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

// A stage with a gravity wall saves, reopens and saves to the same bytes, the structure's kind,
// leading value and report flag included.
TEST(TLBase, StageWithItsStructureSavesToTheSameBytes) {
  auto doc = Document(1);
  TTLKonstrukce& k = Stage(*doc, 1).GetKonstrukce();
  k.SetObrys(Points({{0, 0}, {0, 3}, {-2, 3}, {-1, 0}}));
  k.SetKind(3);
  k.IntValue = 5;
  k.Tisknout = false;
  Stage(*doc, 1).GetOdporNaLici().Zemina = nullptr;
  TMemoryStream s;
  WriteObject(s, &Stage(*doc, 1), 0);
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TTestWallFaze>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  const TTLKonstrukce& r = read->GetKonstrukce();
  EXPECT_EQ(r.GetKind(), 3);
  EXPECT_EQ(r.IntValue, 5);
  EXPECT_FALSE(r.Tisknout);
  EXPECT_EQ(r.H, 3.0);
  EXPECT_EQ(r.GetRub().GetCount(), 2);
  TMemoryStream again;
  WriteObject(again, read.get(), 0);
  EXPECT_EQ(Contents(again), Contents(s));
}

// A structure whose outline, back or height holds a value that is no number is refused on reading:
// the water and pressure computations would take it after the job opened.
TEST(TLBase, AStructurePointThatIsNoNumberIsAReadError) {
  TTLKonstrukce k;
  k.SetObrys(Points({{0, 0}, {0, 3}, {-2, 3}, {-1, 0}}));
  TMemoryStream plain;
  WriteObject(plain, &k, 0);
  const std::vector<std::uint8_t> bytes = Contents(plain);
  // Each stored 3.0 (the outline's, the back's and the height) in turn.
  const double three = 3.0;
  int found = 0;
  for (std::size_t at = 0; at + 8 <= bytes.size(); ++at) {
    if (std::memcmp(bytes.data() + at, &three, 8) != 0) continue;
    ++found;
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
      std::vector<std::uint8_t> damaged = bytes;
      std::memcpy(damaged.data() + at, &bad, 8);
      TMemoryStream s;
      s.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
      s.SetPosition(0);
      EXPECT_THROW(ReadObject(s, 0), EReadError) << "at " << at << ": " << bad;
    }
  }
  EXPECT_GE(found, 3);  // in the outline, the back and the height
  plain.SetPosition(0);
  EXPECT_NE(ReadObject(plain, 0), nullptr);
}

// A stability-task slot that names a registered class of another kind is a read error, and
// the class is never built.
TEST(TLBase, TaskOfAnotherClassIsAReadErrorAndBuildsNothing) {
  auto doc = Document(1);
  Stage(*doc, 1).GetOdporNaLici().Zemina = nullptr;
  TMemoryStream s;
  WriteObject(s, &Stage(*doc, 1), 0);
  Stage(*doc, 1).SetStabTask(1, std::make_unique<TSpyObject>());
  s.Clear();
  WriteObject(s, &Stage(*doc, 1), 0);
  s.SetPosition(0);
  TSpyObject::built = 0;
  EXPECT_THROW(velt::ReadObjectAs<TTestWallFaze>(s, 0), EReadError);
  EXPECT_EQ(TSpyObject::built, 0);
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

// A stage whose first stability task is a stage holding the next one, Levels deep, as written;
// Blocks gets the position of each nested block's end (outermost first).
std::vector<std::uint8_t> NestedStages(int Levels, std::vector<std::size_t>& Blocks) {
  (void)registered;
  std::unique_ptr<TVeltObject> inner = std::make_unique<TTestWallFaze>();
  for (int level = 1; level <= Levels; ++level) {
    auto task = std::make_unique<TTestNestingTask>();
    task->Inner = std::move(inner);
    auto stage = std::make_unique<TTestWallFaze>();
    stage->SetStabTask(0, std::move(task));
    inner = std::move(stage);
  }
  TMemoryStream s;
  WriteObject(s, inner.get(), 0);
  std::vector<std::uint8_t> bytes = Contents(s);
  // Each nested task follows its block's end directly: its class name, after the int32 length.
  const std::string name = "TTestNestingTask";
  Blocks.clear();
  for (std::size_t i = 8; i + name.size() <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, name.data(), name.size()) == 0) Blocks.push_back(i - 8);
  return bytes;
}

std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}
void PutInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::int64_t v) {
  const auto i = static_cast<std::int32_t>(v);
  std::memcpy(bytes.data() + at, &i, 4);
}

std::unique_ptr<TVeltObject> ReadBytes(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  return ReadObject(s, 0);
}

TEST(TLBase, NestedStabilityBlocksReadOnceAndEndWithinTheirBlock) {
  std::vector<std::size_t> blocks;
  const std::vector<std::uint8_t> sound = NestedStages(3, blocks);
  ASSERT_EQ(blocks.size(), 3u);
  // The written blocks nest: each ends before the one around it.
  EXPECT_LT(IntAt(sound, blocks[2]), IntAt(sound, blocks[1]));
  EXPECT_LT(IntAt(sound, blocks[1]), IntAt(sound, blocks[0]));
  auto read = ReadBytes(sound);
  ASSERT_TRUE(read);
  const TVeltObject* task = static_cast<TTLFaze&>(*read).GetStabTask(0);
  for (int level = 1; level <= 3; ++level) {
    ASSERT_NE(task, nullptr) << level;
    const TVeltObject* stage = static_cast<const TTestNestingTask*>(task)->Inner.get();
    ASSERT_NE(stage, nullptr) << level;
    task = static_cast<const TTLFaze*>(stage)->GetStabTask(0);
  }
  EXPECT_EQ(task, nullptr);

  // An end back inside the block (at the nested block: the next task would read it again), and
  // an end beyond the enclosing block (within the stream) are read errors.
  std::vector<std::uint8_t> back = sound;
  PutInt(back, blocks[0], blocks[1]);
  EXPECT_THROW(ReadBytes(back), EReadError);
  std::vector<std::uint8_t> beyond = sound;
  PutInt(beyond, blocks[2], IntAt(sound, blocks[0]));
  EXPECT_THROW(ReadBytes(beyond), EReadError);
}

TEST(TLBase, KindsTheComputationDoesNotKnowAreRefusedWhenOpening) {
  // Each of these once opened and failed only when the stage was computed.
  struct Case {
    const char* what;
    void (*damage)(TTestWallBase&);
    bool opens;
  };
  const Case cases[] = {
      {"structure kind 7", [](TTestWallBase& d) { Stage(d, 1).GetKonstrukce().SetKind(7); }, false},
      {"structure kind -1", [](TTestWallBase& d) { Stage(d, 2).GetKonstrukce().SetKind(-1); }, false},
      {"pressure kind 3", [](TTestWallBase& d) { d.GetNastaveni().DruhTlaku = 3; }, false},
      {"method 3", [](TTestWallBase& d) { d.GetNastaveni().Metoda = 3; }, false},
      {"structure kind 4", [](TTestWallBase& d) { Stage(d, 1).GetKonstrukce().SetKind(4); }, false},
      {"passive pressure, classical method",
       [](TTestWallBase& d) {
         d.GetNastaveni().DruhTlaku = TTLNastaveni::kPasivni;
         d.GetNastaveni().Metoda = TTLNastaveni::kMetodaKlasicka;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = Document(2);
    c.damage(*doc);
    TMemoryStream s;
    WriteObject(s, doc.get(), 0);
    s.SetPosition(0);
    if (c.opens)
      EXPECT_TRUE(velt::ReadObjectAs<TTestWallBase>(s, 0));
    else
      EXPECT_THROW(velt::ReadObjectAs<TTestWallBase>(s, 0), EReadError);
  }
}

TEST(TLBase, BlocksPointingBackIntoThemselvesAreRefusedWithoutRereading) {
  // Every block ends at the block nested in it: each level would read everything below it
  // twice, 2^18 times the innermost stage.
  std::vector<std::size_t> blocks;
  std::vector<std::uint8_t> bytes = NestedStages(18, blocks);
  ASSERT_EQ(blocks.size(), 18u);
  for (std::size_t k = 0; k + 1 < blocks.size(); ++k) PutInt(bytes, blocks[k], blocks[k + 1]);
  EXPECT_THROW(ReadBytes(bytes), EReadError);
}

}  // namespace

namespace {

TQLVrstva1D* NewLayer(double top, double bottom, double gamma = 18) {
  auto* v = new TQLVrstva1D;
  v->Horni = top;
  v->Dolni = bottom;
  v->Stred = (top + bottom) / 2;
  v->Mocnost = bottom - top;
  v->Gama = gamma;
  v->GamaSu = gamma - 10;
  return v;
}

TEST(TLPressureSteps, OverburdenWithAndWithoutWater) {
  auto doc = Document(1);
  TQLZemina* upper = doc->GetZeminy().GetZemina(1);
  TQLZemina* lower = doc->GetZeminy().GetZemina(2);
  upper->gama = 18;
  upper->SetVztlak10(true);
  upper->gama_sat = 18;
  lower->gama = 20;
  lower->SetVztlak10(true);
  lower->gama_sat = 20;
  TTLFaze& stage = Stage(*doc, 1);
  stage.GetRozhrani().GetRozhrani(0)->Zemina = upper;
  stage.AddRozhrani(3);
  stage.GetRozhrani().GetRozhrani(1)->Zemina = lower;
  EXPECT_EQ(stage.OverburdenAt(0), 0.0);
  EXPECT_NEAR(stage.OverburdenAt(5), 3 * 18 + 2 * 20, 1e-9);
  stage.GetVoda().Typ = TTLVoda::kZaKonstrukci;
  stage.GetVoda().HladinaZa = 2;
  EXPECT_NEAR(stage.OverburdenAt(5), 2 * 18 + 1 * 8 + 2 * 10, 1e-9);
  stage.GetVoda().Typ = TTLVoda::kPorovyTlak;  // pore pressures: the full weight throughout
  EXPECT_NEAR(stage.OverburdenAt(5), 94, 1e-9);
}

TEST(TLPressureSteps, FaceInclinationsAndThinStepLayers) {
  const TXYPtList face = Points({{0, 0}, {0, 2}, {1, 2}, {1, 4}});
  TQLVrstva1DList layers;
  layers.Add(NewLayer(0, 4));
  velt::tl::SetFaceInclinations(layers, face, false);
  // 0..2, the thin step layer under 2, the rest down to 4.
  ASSERT_EQ(layers.GetCount(), 3);
  EXPECT_NEAR(layers.GetVrstva(2)->Mocnost, 0.000123, 1e-12);
  EXPECT_NEAR(velt::tl::Alfa(*layers.GetVrstva(2)), std::atan(1 / 0.000123), 1e-12);
  EXPECT_GT(velt::tl::Alfa(*layers.GetVrstva(2)) * 180 / M_PI, 89.99);
  EXPECT_EQ(velt::tl::Alfa(*layers.GetVrstva(1)), 0);
  EXPECT_EQ(velt::tl::Alfa(*layers.GetVrstva(3)), 0);

  // Earth wedges take an outward step: no thin layer.
  TQLVrstva1DList wedged;
  wedged.Add(NewLayer(0, 4));
  velt::tl::SetFaceInclinations(wedged, face, true);
  EXPECT_EQ(wedged.GetCount(), 2);

  // A leaning face: atan(dx / dh) on the layers along it.
  TQLVrstva1DList leaning;
  leaning.Add(NewLayer(0, 4));
  velt::tl::SetFaceInclinations(leaning, Points({{0, 0}, {1, 4}}), false);
  EXPECT_NEAR(velt::tl::Alfa(*leaning.GetVrstva(1)), std::atan(0.25), 1e-12);
}

TEST(TLPressureSteps, DepthOffsetAndWeightlessSoil) {
  TQLVrstva1DList layers;
  layers.Add(NewLayer(0, 2));
  layers.Add(NewLayer(2, 5));
  velt::tl::ApplyDepthOffset(layers, -1.2);
  EXPECT_NEAR(layers.GetVrstva(1)->Dolni, 3.2, 1e-12);
  EXPECT_NEAR(layers.GetVrstva(1)->Mocnost, 3.2, 1e-12);
  EXPECT_NEAR(layers.GetVrstva(2)->Horni, 3.2, 1e-12);
  EXPECT_NEAR(layers.GetVrstva(2)->Stred, 4.7, 1e-12);

  TQLVrstva1DList below;
  below.Add(NewLayer(0, 5));
  velt::tl::ApplyDepthOffset(below, 1.5);
  ASSERT_EQ(below.GetCount(), 2);
  EXPECT_EQ(below.GetVrstva(1)->Gama, 0);
  EXPECT_EQ(below.GetVrstva(1)->GamaSu, 0);
  EXPECT_EQ(below.GetVrstva(2)->Gama, 18);

  TQLVrstva1DList weightless;
  weightless.Add(NewLayer(0, 5));
  velt::tl::MakeWeightless(weightless, 2);
  EXPECT_EQ(weightless.GetVrstva(1)->Gama, 0);
  EXPECT_EQ(weightless.GetVrstva(1)->GamaSu, 8);  // the submerged weight stays
  EXPECT_EQ(weightless.GetVrstva(2)->Gama, 18);

  TXYPtList face = Points({{0, 0}, {0, 3}, {1, 2.5}, {1, 4}});
  velt::tl::MakeDepthsNonDecreasing(face);
  EXPECT_EQ(face.GetPoint(2).Y, 3);
}

TEST(TLPressureSteps, ForcesReferredToTheFootingBase) {
  // A block 2 m wide, 3 m high: foot (-2, 3), base width 2.
  TTLKonstrukce block;
  block.SetObrys(Points({{0, 0}, {0, 3}, {-2, 3}, {-2, 0}}));
  TQLVrstva1DList layers;
  layers.Add(NewLayer(0, 5));
  TTLSpoctenaSilaList forces;
  auto* weight = new TTLSpoctenaSila;
  weight->Typ = TTLSpoctenaSila::kTiha;
  weight->Fz = 138;
  weight->Bod = TXYPt{-1, 1.5};
  forces.Add(weight);
  auto* pressure = new TTLSpoctenaSila;
  pressure->Typ = TTLSpoctenaSila::kTlak;
  pressure->Fx = 40;
  pressure->Fz = 10;
  pressure->Bod = TXYPt{0, 2};
  forces.Add(pressure);
  velt::tl::ReferToFootingBase(forces, layers, block, block.GetRub());
  EXPECT_EQ(forces.SirkaZakladu, 2);
  EXPECT_EQ(forces.RefBod.X, -2);
  EXPECT_EQ(forces.RefBod.Y, 3);
  // Weight at the base centre: no moment.
  EXPECT_EQ(weight->Bod.X, 1);
  EXPECT_EQ(weight->Bod.Y, -1.5);
  EXPECT_NEAR(weight->M, 0, 1e-12);
  // Pressure at (2, -1) relative: M = (1 - 2) 10 - (-1)(-40) = -50.
  EXPECT_EQ(pressure->Q, -40);
  EXPECT_EQ(pressure->N, 10);
  EXPECT_NEAR(pressure->M, -50, 1e-12);
}

TEST(TLPressureSteps, DesignCoefficientsFollowTheForces) {
  TFloatList c;
  for (double v : {1.0, 1.5, 1.0}) c.Add(&v);
  EXPECT_TRUE(velt::tl::FitCoefficients(c, 4));
  ASSERT_EQ(c.GetCount(), 4);
  double last = 0;
  c.GetItemTo(c.GetLastIndex(), &last);
  EXPECT_EQ(last, 1.0);
  EXPECT_FALSE(velt::tl::FitCoefficients(c, 4));
  TFloatList ones;
  for (double v : {1.0, 1.0, 1.0}) ones.Add(&v);
  EXPECT_FALSE(velt::tl::FitCoefficients(ones, 2));
  EXPECT_EQ(ones.GetCount(), 2);
}

// A borehole transfer: terrain 250 with interfaces at 0 (loam), 1 (sand) and 4 (loam), the
// reference elevation and the water-table depth as given.
std::unique_ptr<TQLProfilConnect> Borehole(double reference, bool water) {
  auto connect = std::make_unique<TQLProfilConnect>(11);
  connect->Zeminy = std::make_unique<TQLZeminaList>();
  for (const char* name : {"Hlína", "Písek"}) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    connect->Zeminy->Add(z);
  }
  connect->Rozhrani1D = std::make_unique<TQLRozhrani1DList>();
  for (auto [depth, soil] : {std::pair{0.0, 1}, std::pair{1.0, 2}, std::pair{4.0, 1}}) {
    auto* r = new TQLRozhrani1D;
    r->Hloubka = depth;
    r->Zemina = connect->Zeminy->GetZemina(soil);
    connect->Rozhrani1D->Add(r);
  }
  connect->KotaTerenu = 250.0;
  connect->Hodnoty[0] = reference;
  connect->Hodnoty[2] = 3.0;
  connect->Priznak1 = water;
  return connect;
}

TEST(TLBase, TransferredBoreholeIsFittedToTheReferenceElevationWithItsWaterBehindTheStructure) {
  struct Case {
    double reference;
    bool water;
    double terrain;          // the document's elevation afterwards
    std::vector<double> depths;  // the first stage's interfaces afterwards
    std::int32_t typ;
    double behind;
  };
  // Cut 2 m off: the interface at 1 goes, 4 becomes 2, the water 3 - 2. Raise by 1.5: a soil-less
  // top layer, the water 3 + 1.5. Within 0.011 nothing moves, the water keeps 3 - d.
  const Case cases[] = {
      {248.0, true, 248.0, {0.0, 2.0}, TTLVoda::kZaKonstrukci, 1.0},
      {251.5, true, 251.5, {0.0, 1.5, 2.5, 5.5}, TTLVoda::kZaKonstrukci, 4.5},
      {249.995, true, 250.0, {0.0, 1.0, 4.0}, TTLVoda::kZaKonstrukci, 2.995},
      {248.0, false, 248.0, {0.0, 2.0}, TTLVoda::kBezVody, 1.0},
  };
  for (const Case& c : cases) {
    auto doc = Document(2);
    doc->ApplyProfilConnect(*Borehole(c.reference, c.water), true, true, true);
    EXPECT_NEAR(doc->KotaTerenu, c.terrain, 1e-9) << c.reference;
    const TQLRozhrani1DList& list = Stage(*doc, 1).GetRozhrani();
    std::vector<double> depths;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) depths.push_back(list.GetRozhrani(i)->Hloubka);
    ASSERT_EQ(depths.size(), c.depths.size()) << c.reference;
    for (std::size_t i = 0; i < depths.size(); ++i) EXPECT_NEAR(depths[i], c.depths[i], 1e-9) << c.reference;
    const TTLVoda& water = Stage(*doc, 1).GetVoda();
    EXPECT_EQ(water.Typ, c.typ) << c.reference;
    if (c.typ == TTLVoda::kZaKonstrukci) {
      EXPECT_NEAR(water.HladinaZa, c.behind, 1e-9) << c.reference;
    }
  }
  // The terrain is cut to the soil of the deepest interface removed.
  auto doc = Document(1);
  doc->ApplyProfilConnect(*Borehole(248.0, true), true, true, true);
  EXPECT_EQ(Stage(*doc, 1).GetRozhrani().GetRozhrani(0)->Zemina->Nazev, "Písek");

  // Without geometry neither the elevation nor the water changes.
  auto kept = Document(1);
  kept->KotaTerenu = 100.0;
  Stage(*kept, 1).GetVoda().Typ = TTLVoda::kProudeni;
  kept->ApplyProfilConnect(*Borehole(248.0, false), false, false, true);
  EXPECT_DOUBLE_EQ(kept->KotaTerenu, 100.0);
  EXPECT_EQ(Stage(*kept, 1).GetVoda().Typ, TTLVoda::kProudeni);

  // An elevation not given leaves the profile where it stands.
  auto unset = Document(1);
  unset->ApplyProfilConnect(*Borehole(UnsetDouble(), true), true, false, false);
  EXPECT_NEAR(unset->KotaTerenu, 250.0, 1e-9);
  EXPECT_NEAR(Stage(*unset, 1).GetVoda().HladinaZa, 3.0, 1e-9);
}

}  // namespace

// A face 10 m high without width: size 7, the shortened line ends at d = 2.1 size = 14.7 and a
// climb of more than H / 2 = 5 there (or a ramp longer than d) leaves out 0.7 size .. 0.72 size.
TEST(TLBase, SlopeLabelOfTheShortenedTerrain) {
  auto doc = Document(1);
  TTLKonstrukce& k = Stage(*doc, 1).GetKonstrukce();
  k.SetKind(2);
  k.SetRub(Points({{0, 0}, {0, 10}}));
  k.H = 10;
  ASSERT_DOUBLE_EQ(doc->DrawingSize(), 7.0);
  const double deg = 180 / std::numbers::pi;
  struct Case {
    std::int32_t typ;
    double d, h, tan_beta;
    bool visible;
    TXYPt p1, p2;
  };
  const Case cases[] = {
      {TTLRiruz::kRovny, 5, 1, 0, false, {14.7, 0}, {14.7, 0}},
      {TTLRiruz::kSklon, 5, 1, 1, true, {9.1, -9.1}, {9.1, -9.1}},            // 14.7 m up at d
      {TTLRiruz::kSklon, 5, 1, 0.1, false, {14.7, -1.47}, {14.7, -1.47}},     // 1.47 m only
      {TTLRiruz::kNasep, 4, 2, 0.5, false, {4, -2}, {14.7, -2}},              // short, low ramp
      {TTLRiruz::kNasep, 20, 2, 0.1, true, {5.74, -0.574}, {14.7, -0.574}},   // longer than d
      {TTLRiruz::kNasep, 8, 8, 1, true, {5.74, -5.74}, {14.7, -5.74}},        // 8 m > 5 m
      {TTLRiruz::kVykop, 4, 2, 0.5, false, {4, 2}, {14.7, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.typ << " d " << c.d << " v " << c.h);
    TTLRiruz& t = Stage(*doc, 1).GetRiruz();
    t.Typ = c.typ, t.D = c.d, t.H = c.h, t.Beta = std::atan(c.tan_beta) * deg;
    const TTLBase::TSlopeLabel l = doc->GetSlopeLabel();
    EXPECT_EQ(l.Visible, c.visible);
    EXPECT_EQ(l.P0.X, 0);
    EXPECT_EQ(l.P0.Y, 0);
    EXPECT_NEAR(l.P1.X, c.p1.X, 1e-9);
    EXPECT_NEAR(l.P1.Y, c.p1.Y, 1e-9);
    EXPECT_NEAR(l.P2.X, c.p2.X, 1e-9);
    EXPECT_NEAR(l.P2.Y, c.p2.Y, 1e-9);
    if (c.visible) {  // base line on the terrain at 4.9 and 5.04
      EXPECT_NEAR(l.Q1.X, 4.9, 1e-9);
      EXPECT_NEAR(l.Q1.Y, -t.HeightAt(4.9), 1e-9);
      EXPECT_NEAR(l.Q2.X, 5.04, 1e-9);
      EXPECT_NEAR(l.Q2.Y, -std::min(5.04 * c.tan_beta, c.typ == TTLRiruz::kSklon ? 1e9 : c.h), 1e-9);
    }
  }
}
