/*
 * Checks the document base with the smallest stage and document classes it allows: edits that run
 * forward through the stages, soils, the modified flag, streaming and the report's project block.
 * A surcharge or anchor entered in one stage has a copy in each later stage, and Prev and Next
 * join the copies into a chain that edits and deletions follow towards the last stage. The stream
 * tests build the stored bytes by hand, so the reader is held to the layout and not merely to its
 * own writer. Stages and their items are counted from 1.
 */
#include "QL_Base.h"
#include "../../programs/ReaderRoundTrip.h"

#include "MemVystup.h"
#include "String_Common.h"

#include "QL_Norma.h"
#include "WRStream.h"

#include "../../framework/ByteFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// A program's stage and document as small as the base allows.
class TTestFaze : public TQLFaze {
  VELT_CLASS(TTestFaze)
  TTestFaze() = default;
  explicit TTestFaze(TQLBase* base) : TQLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
  // Only notes the call, which lets a test tell the stage where an anchor was entered from those
  // that received copies.
  void UpdateKotva(std::int32_t Index) override { updated.push_back(Index); }
  void Loaded() override { ++loaded; }
  std::vector<std::int32_t> updated;
  int loaded = 0;
};
VELT_DEFINE_CLASS(TTestFaze, TQLFaze)

class TTestBase : public TQLBase {
  VELT_CLASS(TTestBase)
  TTestBase() : TQLBase(std::make_unique<TQLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 3; }
  // Collects the stage number that each change reports, so tests can check both where a change
  // starts and that it is reported once.
  void FazeChanged(std::int32_t Index) override { changed_from.push_back(Index); }
  std::vector<std::int32_t> changed_from;
};
VELT_DEFINE_CLASS(TTestBase, TQLBase)

const bool registered = [] {
  // Runs during static initialisation, before the first test. Objects are stored under their class
  // names, and reading "TTestBase" or "TTestFaze" back needs the class to be registered by then.
  RegisterPersistentClasses({TTestFaze::StaticClass(), TTestBase::StaticClass()});
  return true;
}();

std::unique_ptr<TTestBase> Document(int stages) {
  auto doc = std::make_unique<TTestBase>();
  for (int i = 0; i < stages; ++i) doc->GetFazeList().Add(new TTestFaze(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  return doc;
}

TQLFaze& Stage(TQLBase& doc, int i) { return *doc.GetFazeList().GetFaze(i); }
TQLPritizeniList& Surcharges(TQLBase& doc, int i) { return Stage(doc, i).GetPritizeni(); }
TQLKotvaList& Anchors(TQLBase& doc, int i) { return Stage(doc, i).GetKotvy(); }

TQLPritizeni* Strip(double x0, double l, double q) {
  auto* p = new TQLPritizeni;
  p->Typ = 1;
  p->PoradniceX = x0;
  p->Delka = l;
  p->Velikost = q;
  return p;
}

// Four stages with a strip surcharge entered in stage 2: copies in 3 and 4, linked 2→3→4.
class FourStages : public testing::Test {
 protected:
  void SetUp() override {
    doc = Document(4);
    // Loaded is called before the handler is set, so senders holds only what the surcharge below
    // causes.
    doc->Loaded();
    doc->OnChange = [this](TVeltObject* sender) { senders.push_back(sender); };
    // The index is both input and result: 0 asks for an append, and the call returns the position
    // given, here 1.
    std::int32_t index = 0;
    Stage(*doc, 2).AddPritizeni(index, Strip(2, 3, 10));
    EXPECT_EQ(index, 1);
  }
  TQLPritizeni* At(int stage) { return Surcharges(*doc, stage).GetPritizeni(1); }

  std::unique_ptr<TTestBase> doc;
  std::vector<TVeltObject*> senders;
};

TEST_F(FourStages, SurchargeAddedInStage2IsLinkedIntoTheLaterStages) {
  EXPECT_EQ(Surcharges(*doc, 1).GetCount(), 0);
  // An assertion rather than an expectation, because At() below reads item 1 of each of these
  // lists.
  for (int s = 2; s <= 4; ++s) ASSERT_EQ(Surcharges(*doc, s).GetCount(), 1) << s;
  EXPECT_EQ(At(2)->Prev, nullptr);
  EXPECT_EQ(At(2)->Next, At(3));
  EXPECT_EQ(At(3)->Prev, At(2));
  EXPECT_EQ(At(3)->Next, At(4));
  EXPECT_EQ(At(4)->Prev, At(3));
  EXPECT_EQ(At(4)->Next, nullptr);
  EXPECT_EQ(At(4)->PoradniceX, 2);
  EXPECT_EQ(At(4)->Velikost, 10);
  // One report with the stage of entry stands for the later stages as well; stages 3 and 4 do not
  // report separately.
  EXPECT_EQ(doc->changed_from, std::vector<std::int32_t>{2});
  EXPECT_TRUE(doc->GetModified());
  // The document and each stage report their own change of the flag once.
  ASSERT_EQ(senders.size(), 5u);
  // Five senders are the document and its four stages, the document first.
  EXPECT_EQ(senders[0], doc.get());

  // In the last stage nothing is copied.
  std::int32_t index = 0;
  Stage(*doc, 4).AddPritizeni(index, Strip(0, 1, 1));
  // Stage 4 already holds the copy made by SetUp, so its own surcharge comes second.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(Surcharges(*doc, 4).GetPritizeni(2)->Next, nullptr);
  EXPECT_EQ(Surcharges(*doc, 3).GetCount(), 1);
}

// Inserting keeps one order in every stage: the new surcharge and its copies stand before the
// surcharge (and its copies) that was at the position; stage 4's own surcharge stays last there.
TEST_F(FourStages, InsertedSurchargeStandsAtItsPositionInEveryLaterStage) {
  // With -1 the surcharge is appended after the copy, so stage 4 holds magnitudes 10, 1 while
  // stages 2 and 3 hold only 10.
  std::int32_t own = -1;
  Stage(*doc, 4).AddPritizeni(own, Strip(9, 1, 1));
  std::int32_t index = 1;
  Stage(*doc, 2).InsertPritizeni(index, Strip(5, 1, 7));
  EXPECT_EQ(index, 1);
  for (int s = 2; s <= 4; ++s) {
    EXPECT_EQ(Surcharges(*doc, s).GetPritizeni(1)->Velikost, 7) << s;
    EXPECT_EQ(Surcharges(*doc, s).GetPritizeni(2)->Velikost, 10) << s;
  }
  // Stage 4 now reads 7, 10, 1: the copy was placed before the copy of its neighbour and not
  // simply added at the end.
  EXPECT_EQ(Surcharges(*doc, 4).GetPritizeni(3)->Velikost, 1);
  EXPECT_EQ(Surcharges(*doc, 2).GetPritizeni(1)->Next, Surcharges(*doc, 3).GetPritizeni(1));
  EXPECT_EQ(Surcharges(*doc, 4).GetPritizeni(1)->Prev, Surcharges(*doc, 3).GetPritizeni(1));
  // A position past the list appends.
  index = 5;
  Stage(*doc, 2).InsertPritizeni(index, Strip(0, 1, 3));
  // Stage 2 had two surcharges, so position 5 is brought back to 3. In stage 4 the copy lands
  // fourth, after that stage's own: 7, 10, 1, 3.
  EXPECT_EQ(index, 3);
  EXPECT_EQ(Surcharges(*doc, 4).GetPritizeni(4)->Velikost, 3);
  // Deleting the inserted one removes exactly its chain.
  Stage(*doc, 2).DeletePritizeni(1);
  // Of 7, 10, 1, 3 only the 7 is gone. The chain is followed by its links, so a stage's own
  // surcharge is not mistaken for a copy.
  EXPECT_EQ(Surcharges(*doc, 4).GetCount(), 3);
  EXPECT_EQ(Surcharges(*doc, 4).GetPritizeni(1)->Velikost, 10);
}

TEST_F(FourStages, EditsRunForwardAndKeepLaterMagnitudes) {
  At(4)->Velikost = 25;  // stage 4 changed its magnitude beforehand
  At(4)->ZmenaPritizeni = true;
  // Writing to the fields changes this one copy only; the later stages follow when
  // PritizeniChanged is called below.
  TQLPritizeni* edited = At(3);
  edited->PoradniceX = 4;
  edited->Delka = 1;
  edited->Hloubka = 2;
  edited->Nazev = "posunuté";
  edited->SetNaPovrchu(true);
  edited->Velikost = 99;
  edited->Sirka = 7;
  doc->changed_from.clear();
  Stage(*doc, 3).PritizeniChanged(1);

  EXPECT_EQ(At(4)->PoradniceX, 4);
  EXPECT_EQ(At(4)->Delka, 1);
  EXPECT_EQ(At(4)->Hloubka, 2);
  EXPECT_EQ(At(4)->Nazev, "posunuté");
  EXPECT_TRUE(At(4)->GetNaPovrchu());
  // Stage 4 has its own magnitude and the flag that says so, so the 99 entered in stage 3 does not
  // replace its 25.
  EXPECT_EQ(At(4)->Velikost, 25);
  // The width of 7 is not among the values carried forward for this surcharge.
  EXPECT_EQ(At(4)->Sirka, 0);
  EXPECT_TRUE(At(4)->ZmenaPritizeni);
  EXPECT_EQ(At(2)->PoradniceX, 2);  // never backwards
  EXPECT_EQ(At(2)->Nazev, "");
  EXPECT_EQ(doc->changed_from, std::vector<std::int32_t>{3});
}

TEST_F(FourStages, DeletingACopyRemovesTheTailOnly) {
  doc->changed_from.clear();
  Stage(*doc, 3).DeletePritizeni(1);
  EXPECT_EQ(Surcharges(*doc, 3).GetCount(), 0);
  EXPECT_EQ(Surcharges(*doc, 4).GetCount(), 0);
  ASSERT_EQ(Surcharges(*doc, 2).GetCount(), 1);
  // The remaining part of the chain must end cleanly: a Next still pointing at the deleted copy
  // would be followed by the next edit or deletion in stage 2.
  EXPECT_EQ(At(2)->Next, nullptr);
  EXPECT_EQ(doc->changed_from, std::vector<std::int32_t>{3});

  Stage(*doc, 2).DeletePritizeni(1);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Surcharges(*doc, s).GetCount(), 0);
}

TEST_F(FourStages, AnchorsPropagateForceExceptWhereReTensioned) {
  auto* k = new TQLKotva;
  k->Pocatek = {1, 2};
  k->Delka = 8;
  k->Sila = 100;
  std::int32_t index = 0;
  Stage(*doc, 2).AddKotva(index, k);
  EXPECT_EQ(index, 1);
  auto& stage2 = static_cast<TTestFaze&>(Stage(*doc, 2));
  EXPECT_EQ(stage2.updated, std::vector<std::int32_t>{1});
  EXPECT_TRUE(static_cast<TTestFaze&>(Stage(*doc, 3)).updated.empty());  // copies are not fitted

  TQLKotva* k3 = Anchors(*doc, 3).GetKotva(1);
  TQLKotva* k4 = Anchors(*doc, 4).GetKotva(1);
  EXPECT_EQ(k->Next, k3);
  EXPECT_EQ(k4->Prev, k3);
  // Stage 3 sits in the middle of the chain, so the test shows whether a re-tensioned anchor stops
  // the force or is merely passed over.
  k3->Dopnuti = true;
  k3->Sila = 150;
  k4->Nazev = "vlastní";

  k->Sila = 120;
  k->Sklon = 20;
  k->Nazev = "nový";
  Stage(*doc, 2).KotvaChanged(1);
  EXPECT_EQ(k3->Sila, 150);  // re-tensioned: keeps its force
  // The force comes from the edited anchor and not from the neighbour: stage 4 gets 120 although
  // stage 3 between them keeps 150.
  EXPECT_EQ(k4->Sila, 120);
  EXPECT_EQ(k3->Sklon, 20);
  EXPECT_EQ(k4->Sklon, 20);
  // The new name does not overwrite one that a later stage has given its own copy.
  EXPECT_EQ(k4->Nazev, "vlastní");
  EXPECT_TRUE(k3->Dopnuti);

  Stage(*doc, 4).DeleteKotva(1);
  // Deleting the last copy has to clear the link of the one before it, while that one stays in its
  // stage.
  EXPECT_EQ(k3->Next, nullptr);
  EXPECT_EQ(Anchors(*doc, 3).GetCount(), 1);
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const velt::TDataFileKind kKind{0x10000042, 1, "Test"};

TEST_F(FourStages, WholeDocumentSavesAndReopensByteIdentically) {
  auto* k = new TQLKotva;
  k->Delka = 6;
  k->Sila = 80;
  std::int32_t index = 0;
  // Entered in stage 1, so the saved document has an anchor chain through all four stages beside
  // the surcharge chain that starts in stage 2.
  Stage(*doc, 1).AddKotva(index, k);
  Anchors(*doc, 3).GetKotva(1)->Dopnuti = true;
  std::int32_t soil = -1;
  doc->SetZemina(soil, new TQLZemina);
  doc->GetZeminy().GetZemina(1)->Nazev = "Písek";
  doc->JobName = "Úloha";
  doc->ProjectText = "Projekt";
  doc->Notes = {"první", "druhá"};
  doc->Norma = 4;
  doc->AktFaze = &Stage(*doc, 3);

  // The process number keeps test processes that run at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("ql_base_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path first = dir / "prvni.dat", second = dir / "druhy.dat";
  velt::SaveDataFile(first.string(), kKind, [&](TStream& s) { WriteObject(s, doc.get(), 0); });
  // Saving lowers the modified flag that the edits above had raised.
  EXPECT_FALSE(doc->GetModified());

  std::unique_ptr<TTestBase> reopened;
  velt::OpenDataFile(first.string(), kKind, [&](TStream& s, std::int32_t) {
    reopened = velt::ReadObjectAs<TTestBase>(s, 0);
  });
  ASSERT_TRUE(reopened);
  // Loaded is a separate step after reading, and the document passes it on to its stages; the
  // count below shows that stage 4 was told once.
  reopened->Loaded();
  EXPECT_EQ(static_cast<TTestFaze&>(Stage(*reopened, 4)).loaded, 1);
  // The active stage must be an object of the reopened document, found again from its stored
  // position, here 3.
  EXPECT_EQ(reopened->AktFaze, &Stage(*reopened, 3));
  EXPECT_EQ(Stage(*reopened, 2).GetBase(), reopened.get());
  EXPECT_EQ(reopened->JobName, "Úloha");
  EXPECT_EQ(reopened->Notes, (std::vector<std::string>{"první", "druhá"}));
  EXPECT_EQ(reopened->Norma, 4);
  EXPECT_EQ(reopened->GetZeminy().GetZemina(1)->Nazev, "Písek");
  TQLPritizeni* p2 = Surcharges(*reopened, 2).GetPritizeni(1);
  EXPECT_EQ(p2->Next, Surcharges(*reopened, 3).GetPritizeni(1));
  EXPECT_EQ(p2->Next->Next, Surcharges(*reopened, 4).GetPritizeni(1));
  EXPECT_EQ(p2->Next->Next->Prev, p2->Next);
  // Three steps from stage 1 to stage 4 prove that every link of the anchor chain was restored.
  EXPECT_EQ(Anchors(*reopened, 1).GetKotva(1)->Next->Next->Next, Anchors(*reopened, 4).GetKotva(1));

  velt::SaveDataFile(second.string(), kKind, [&](TStream& s) { WriteObject(s, reopened.get(), 0); });
  // The second file is written from the reopened document, so a stored value that was lost or
  // altered in reading shows up here even if no check above names it.
  EXPECT_EQ(FileBytes(first), FileBytes(second));
  fs::remove_all(dir);
}

// The document's own level written from the layout: two stages, one surcharge entered in stage 1
// and linked into stage 2, the active stage 2.
Bytes EmptyZeminaList() {
  Bytes b;
  b.str("TQLZeminaList").i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0);
  for (double v : {50.0, 30.0, 20.0, 55.0, 20.0, 23.0, 6.0, 4.0}) b.f64(v);
  b.i32(0).i32(1).i32(1).i32(1).i32(6).hex({0, 0, 0, 0, 0, 0}).u8(1);
  return b;
}

Bytes SurchargeList(int count) {
  Bytes b;
  // The number of items is written twice, and the items follow.
  b.str("TQLPritizeniList").i32(0).i32(0).i32(count).i32(count);
  for (int i = 0; i < count; ++i) {
    b.str("TQLPritizeni").i32(0).i32(1).str("").i32(1).u8(0x30).i32(1);
    for (double v : {10.0, 0.0, 2.0, 3.0, 0.0, 0.0, 0.0}) b.f64(v);
    b.u8(0);
  }
  // The list's own settings come after its items, so a wrong item length would shift everything
  // from here on.
  b.i32(1).i32(0).i32(0).i32(2).u8(0).u8(0).u8(1);
  return b;
}

Bytes EmptyAnchorList() {
  Bytes b;
  b.str("TQLKotvaList").i32(0).i32(0).i32(0).i32(0).i32(1).i32(1).i32(0).u8(1).i32(2).u8(0).u8(0);
  return b;
}

Bytes StageBytes(int surcharges) {
  Bytes b;
  // Surcharges come before anchors. The stage holds no links between copies; the document stores
  // them after all stages and soils, when both ends can be found.
  b.str("TTestFaze").i32(0).i32(0).u8(0).append(SurchargeList(surcharges)).append(EmptyAnchorList());
  return b;
}

// Links holds four numbers: previous and next for the surcharge of stage 1, then the same for
// stage 2. Each is a position in the neighbouring stage's list, counted from 1, or -1 for none.
// Thus {-1, 1, 1, -1} joins item 1 of stage 1 with item 1 of stage 2 in both directions.
Bytes DocumentBytes(std::int32_t version, std::vector<std::int32_t> links, std::int32_t akt = 2) {
  Bytes b;
  b.str("TTestBase").i32(0).i32(version).str("Job");
  b.str("TQLFazeList").i32(0).i32(0).i32(2).i32(2).append(StageBytes(1)).append(StageBytes(1)).i32(1).i32(0);
  b.i32(akt);
  b.append(EmptyZeminaList()).append(EmptyZeminaList());
  for (std::int32_t l : links) b.i32(l);
  // Each version adds its fields at the end and keeps the earlier ones: 1 the description and
  // notes, 2 two numbers, 3 the standard. The note is stored with one byte per character, and its
  // E1 is read back as "á".
  if (version >= 1) b.str("Popis").i32(1).str("Pozn\xE1mka");
  if (version >= 2) b.i32(0).i32(0);
  if (version >= 3) b.i32(5);
  return b;
}

TEST(QLBase, DocumentStreamIsByteExact) {
  const Bytes stored = DocumentBytes(3, {-1, 1, 1, -1});
  TMemoryStream s;
  Fill(s, stored);
  auto doc = velt::ReadObjectAs<TTestBase>(s, 0);
  ASSERT_TRUE(doc);
  // The reader must stop exactly at the end; bytes left over would mean that it missed a field.
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(doc->JobName, "Job");
  EXPECT_EQ(doc->AktFaze, &Stage(*doc, 2));
  EXPECT_EQ(Surcharges(*doc, 1).GetPritizeni(1)->Next, Surcharges(*doc, 2).GetPritizeni(1));
  EXPECT_EQ(Surcharges(*doc, 2).GetPritizeni(1)->Prev, Surcharges(*doc, 1).GetPritizeni(1));
  EXPECT_EQ(doc->ProjectText, "Popis");
  EXPECT_EQ(doc->Notes, std::vector<std::string>{"Poznámka"});
  EXPECT_EQ(doc->Norma, 5);

  TMemoryStream out;
  WriteObject(out, doc.get(), 0);
  // Version 3 is the one that is written, so only a stream of that version can come back byte for
  // byte.
  EXPECT_EQ(Contents(out), stored.data);
}

TEST(QLBase, Version0ReadsWithTheCountrysStandard) {
  // A version 0 stream stores no standard, so the reader takes it from the application's country,
  // which has to be set before the read.
  velt::SetAppCountry(15819);
  TMemoryStream s;
  Fill(s, DocumentBytes(0, {-1, 1, 1, -1}));
  auto doc = velt::ReadObjectAs<TTestBase>(s, 0);
  // The country is shared by the whole process. It is put back before the first assertion, so that
  // a failure here does not change the tests that follow.
  velt::SetAppCountry(0);
  ASSERT_TRUE(doc);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(doc->ProjectText, "");
  EXPECT_TRUE(doc->Notes.empty());
  EXPECT_EQ(doc->Norma, 4);
}

TEST(QLBase, LinksThatTheFileDoesNotBackAreDropped) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> links;
    bool forward, backward;
  };
  // A link survives only when both ends name each other. With {-1, 1, -1, -1} stage 1 points
  // forward but stage 2 does not point back, so both sides end up empty.
  const Case cases[] = {
      {"both ends agree", {-1, 1, 1, -1}, true, true},
      {"missing neighbour item", {-1, -1, -1, -1}, false, false},
      {"only forward stored", {-1, 1, -1, -1}, false, false},
      {"only backward stored", {-1, -1, 1, -1}, false, false},
      {"a link past the last stage", {-1, 1, 1, 1}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream s;
    Fill(s, DocumentBytes(3, c.links));
    auto doc = velt::ReadObjectAs<TTestBase>(s, 0);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Surcharges(*doc, 1).GetPritizeni(1)->Next != nullptr, c.forward);
    EXPECT_EQ(Surcharges(*doc, 2).GetPritizeni(1)->Prev != nullptr, c.backward);
    // True for every row: even where the last number is 1 there is no third stage to link to, and
    // the number is ignored without an error.
    EXPECT_EQ(Surcharges(*doc, 2).GetPritizeni(1)->Next, nullptr);
  }
}

TEST(QLBase, DamagedDocumentsAreRefused) {
  TMemoryStream s;
  // Unlike a link that is merely not returned, a position that the next stage's list does not have
  // makes the whole document unreadable.
  Fill(s, DocumentBytes(3, {-1, 2, 1, -1}));  // no second surcharge in stage 2
  EXPECT_THROW(ReadObject(s, 0), EVeltException);
  Fill(s, DocumentBytes(3, {-1, 1, 1, -1}, 3));  // no third stage
  EXPECT_THROW(ReadObject(s, 0), EVeltException);
  // One version above the newest known has its own exception, so a newer file can be told from a
  // damaged one.
  Fill(s, DocumentBytes(4, {-1, 1, 1, -1}));
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);
  Bytes cut = DocumentBytes(3, {-1, 1, 1, -1});
  // Six bytes take away the four of the standard and the last two of the number before it, so the
  // stream ends inside a field.
  cut.data.erase(cut.data.end() - 6, cut.data.end());
  Fill(s, cut);
  EXPECT_THROW(ReadObject(s, 0), EReadError);
}

TEST(QLBase, SoilsAndTheModifiedFlag) {
  auto doc = Document(2);
  int fired = 0;
  doc->Loaded();
  doc->OnChange = [&](TVeltObject* sender) {
    // The stages send the event too; only the document's own is counted.
    if (sender == doc.get()) ++fired;
  };
  for (const char* name : {"A", "B", "C"}) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    std::int32_t index = -1;
    doc->SetZemina(index, z);
  }
  EXPECT_EQ(fired, 1);  // set twice more while already modified: no further event
  auto* inserted = new TQLZemina;
  inserted->Nazev = "X";
  // Inserts before the soil now at position 2, turning A, B, C into A, X, B, C.
  std::int32_t index = 2;
  doc->SetZemina(index, inserted);
  EXPECT_EQ(doc->GetZeminy().GetZemina(2)->Nazev, "X");
  EXPECT_EQ(doc->GetZeminy().GetZemina(3)->Nazev, "B");
  // Soils are stricter than surcharges: a position past the end is refused, not turned into an
  // append.
  std::int32_t beyond = 9;
  EXPECT_THROW(doc->SetZemina(beyond, new TQLZemina), EVeltException);  // and nothing leaks
  EXPECT_EQ(doc->GetZeminy().GetCount(), 4);

  doc->changed_from.clear();
  doc->DeleteZemina(1);
  // Soils belong to the document and not to a stage, so a change to them is reported from stage 1.
  EXPECT_EQ(doc->changed_from, std::vector<std::int32_t>{1});
  EXPECT_EQ(doc->GetZeminy().GetCount(), 3);
  doc->ZeminaChanged(1);
  EXPECT_EQ(doc->changed_from, (std::vector<std::int32_t>{1, 1}));

  doc->Clear();
  EXPECT_EQ(doc->GetZeminy().GetCount(), 0);
  // Clear empties the document's data but keeps its stages.
  EXPECT_EQ(doc->GetFazeList().GetCount(), 2);
  // Starts with some text, so that the empty result must come from CheckData itself.
  std::string text = "x";
  doc->CheckData(text);
  EXPECT_EQ(text, "");
}

}  // namespace

namespace {

// Looks at the busy flag from inside the hook, the only moment at which it should be up, and then
// fails to test the way out.
class TThrowingFaze : public TTestFaze {
 public:
  explicit TThrowingFaze(TQLBase* base) : TTestFaze(base) {}
  void PrepareOutput() override {
    busy_seen = GetBase()->GetOutputBusy();
    throw EVeltException("hook failed");
  }
  bool busy_seen = false;
};

TEST(QLBase, OutputBusyOnlyWhileTheHooksRun) {
  auto doc = Document(1);
  auto* stage = new TThrowingFaze(doc.get());
  doc->GetFazeList().Add(stage);
  EXPECT_FALSE(doc->GetOutputBusy());
  EXPECT_THROW(doc->PrepareOutput(), EVeltException);
  EXPECT_TRUE(stage->busy_seen);
  // The flag must fall although the hook threw; otherwise one failed output would leave the
  // document busy.
  EXPECT_FALSE(doc->GetOutputBusy());
}

}  // namespace

namespace {

TEST(QLBase, EveryTruncationIsARefusalNotACrash) {
  const Bytes whole = DocumentBytes(3, {-1, 1, 1, -1});
  // Starts with an empty stream and stops one byte short of the whole, since the complete document
  // is valid and would not throw.
  for (std::size_t n = 0; n < whole.data.size(); ++n) {
    Bytes cut;
    cut.raw(whole.data.data(), n);
    TMemoryStream s;
    Fill(s, cut);
    EXPECT_THROW(ReadObject(s, 0), Exception) << n;
  }
}

}  // namespace

// ---- Project block of the report ----------------------------------------------------------------

namespace {
// Puts the number of the requested text into the output, so the checks below show which text was
// used for which part.
std::string ProjectReportText(std::int32_t Id) { return "T" + std::to_string(Id) + ": "; }
}  // namespace

TEST(QLBase, ProjectBlockWritesTheDescriptionAndNotes) {
  velt::SetReportTextLookup(ProjectReportText);
  // The block's texts are counted from this base: with 600 the description is introduced by text
  // 601 and the notes by 602.
  QLBaseTextBase = 600;
  TTestBase doc;
  auto out = velt::report::CoVeltMemVystup::Create();
  doc.WriteProjectInfo(out.Get());
  bool empty = false;
  out->IsEmpty(&empty);
  EXPECT_TRUE(empty);  // no description: nothing

  doc.ProjectText = "Opěrná zeď";
  doc.WriteProjectInfo(out.Get());
  std::string text;
  out->GetText(&text);
  EXPECT_EQ(text, "T601: Opěrná zeď\n\n");

  doc.Notes = {"první", "druhá"};
  // A second output is used because the first already holds the block without notes.
  auto out2 = velt::report::CoVeltMemVystup::Create();
  doc.WriteProjectInfo(out2.Get());
  out2->GetText(&text);
  // Only the first note gets the label; the others follow on their own lines, and an empty line
  // closes the block.
  EXPECT_EQ(text, "T601: Opěrná zeď\nT602: první\ndruhá\n\n");
  const velt::report::Body& body = *velt::report::BodyOf(out2.Get());
  EXPECT_EQ(std::get<velt::report::Line>(body.blocks.at(0)).runs.at(0).style.colour, 0u);

  doc.WriteProjectInfo(nullptr);  // no document: nothing, no failure
  // The lookup is shared by the process and has to be taken back for the tests that follow.
  velt::SetReportTextLookup(nullptr);
}

// Every check of a structure is made under one of the known standards.
TEST(QLBase, TheStandardIsOneOfTheKnown) {
  // The standard is an index, so the last accepted value is one below the count, and 0 is the
  // first.
  velt::test::TReaderField standard = velt::test::StoredField<TTestBase>(
      "norma", {0, kNormaCount - 1.0}, 1, [](TTestBase& b, double v) { b.Norma = velt::test::StoredWhole(v); },
      [] { return Document(1); });
  // The field is stored as a whole number, so its bounds have to be tried with integers in the
  // stream.
  standard.Store = velt::test::TFieldStore::Integer;
  velt::test::ExpectReaderBounds({standard});
}
