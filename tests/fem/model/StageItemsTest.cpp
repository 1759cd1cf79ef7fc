// Items across stages: an item added in a stage has linked copies in the later stages, edits go
// down the copies that were not changed in their own stage, deletions cut the chain, activity and
// region values are handed on as the user chooses, and deleting geometry deletes what stands on it.

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_StageItems.h"
#include "BrenzoTestDocument.h"
#include "ModelTestSupport.h"
#include "QL_Zeminy.h"
#include "RtlMathErrors.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using velt::fem::TTransferChoice;

// Drives a multi-stage finite element document through its stage methods and compares what the
// stages hold afterwards. The fixture resets shared global state around a case, and its helpers
// grow the document, mark its stages as computed and turn the surviving results into a string. A
// typical case creates the stages first, adds items through one of them, calls Computed, makes one
// edit and then reads copies, links, results and the modified flag. Computed has to follow the
// preparation, because adding an item itself drops results and sets the flag. FreePoints,
// OnFreeLine and SupportOnFreePoint supply geometry and items for the deletion and position cases,
// and MeshItemChecks extends the fixture with mesh items whose neighbouring regions a case sets by
// hand.
class StageItems : public ::testing::Test {
 protected:
  // ProgramVariant lives outside the fixture, so it is set anew here and no case depends on what
  // an earlier one left in it.
  void SetUp() override { ProgramVariant = 1; }
  // The handlers installed by the cases are lambdas that capture locals by reference. Left in
  // place, such a handler would outlive those locals and a later question would read dead
  // variables.
  void TearDown() override { velt::fem::SetTransferQuestionHandler(nullptr); }

  // A document of Count stages.
  static void Stages(TBrenzoBase& Doc, std::int32_t Count) {
    while (Doc.GetStages().GetCount() < Count) Doc.AddFaze();
  }
  // Every stage holds computed results and the document is saved.
  static void Computed(TBrenzoBase& Doc) {
    // Stages are numbered from 1, so the loop runs up to and including the last index.
    for (std::int32_t s = 1; s <= Doc.GetStages().GetLastIndex(); ++s) {
      Doc.GetFaze(s)->Vysledky->Stav = TQMKVysledky::kComputed;
      Doc.GetFaze(s)->VysledkyStab->Stav = TQMKVysledky::kComputed;
    }
    // Cleared last, so that a set flag found later comes from the edit under test and not from the
    // preparation.
    Doc.SetModified(false);
  }
  // Which stages still hold results of either kind, as "1100" for four stages.
  static std::string WithResults(const TBrenzoBase& Doc) {
    // Position s - 1 of the string belongs to stage s: "1000" means that stage 1 alone still has
    // results.
    std::string r;
    for (std::int32_t s = 1; s <= Doc.GetStages().GetLastIndex(); ++s) {
      const TBrenzoFaze& f = *Doc.GetFaze(s);
      // The conditional binds more weakly than ||, so a stage gives '1' as soon as one of the two
      // result kinds is left; '0' needs both to be gone.
      r += f.Vysledky->IsComputed() || f.VysledkyStab->IsComputed() ? '1' : '0';
    }
    return r;
  }
};

std::vector<std::uint8_t> Saved(const TVeltObject& Doc) {
  TMemoryStream s;
  WriteObject(s, &Doc, 0);
  return modeltest::StreamBytes(s);
}

// Reverses Saved: the bytes go into a fresh stream and a document is read from them. The result is
// null when no document of this type comes out, so callers must test it; Loaded runs only on a
// document that was really read.
std::unique_ptr<TBrenzoBase> Opened(const std::vector<std::uint8_t>& Data) {
  TMemoryStream s;
  s.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  // Writing leaves the position behind the last byte; without the rewind the read would start at
  // the end of the data.
  s.SetPosition(0);
  std::unique_ptr<TBrenzoBase> doc = velt::ReadObjectAs<TBrenzoBase>(s, 0);
  if (doc) doc->Loaded();
  return doc;
}

TEST_F(StageItems, SurchargeAddedInStageTwoLivesOnAndDeletingItInStageThreeCutsTheChain) {
  TBrenzoBase doc;
  Stages(doc, 4);
  Computed(doc);
  auto* q = new TBrenzoPritizeni();
  q->X1 = 2.5;
  // Surcharge lists count from 1, as anchor lists do, so the first item gets index 1; contacts,
  // beams, supports and regions count from 0.
  EXPECT_EQ(doc.GetFaze(2)->AddPritizeni(q), 1);
  // The add in stage 2 drops the results of stages 2 to 4; stage 1 lies before it and keeps its
  // own.
  EXPECT_EQ(WithResults(doc), "1000");
  EXPECT_TRUE(doc.GetModified());

  EXPECT_EQ(doc.GetFaze(1)->Pritizeni->GetCount(), 0);
  // Indexed by stage number, so c[2] to c[4] are filled and the first two slots stay null.
  TBrenzoPritizeni* c[5] = {};
  for (std::int32_t s = 2; s <= 4; ++s) {
    ASSERT_EQ(doc.GetFaze(s)->Pritizeni->GetCount(), 1);
    c[s] = doc.GetFaze(s)->Pritizeni->GetItem(1);
    EXPECT_DOUBLE_EQ(c[s]->X1, 2.5);
  }
  // The stage keeps the very object passed in; the copies are made for the later stages. That is
  // why the other cases may go on editing through the pointer they added.
  EXPECT_EQ(c[2], q);
  EXPECT_EQ(c[2]->Predchozi, nullptr);
  EXPECT_EQ(c[2]->Dalsi, c[3]);
  EXPECT_EQ(c[3]->Predchozi, c[2]);
  EXPECT_EQ(c[3]->Dalsi, c[4]);
  EXPECT_EQ(c[4]->Predchozi, c[3]);
  EXPECT_EQ(c[4]->Dalsi, nullptr);

  // The add above dropped results, so they are restored before the deletion is measured.
  Computed(doc);
  doc.SetCurrentStage(doc.GetFaze(3));
  doc.GetFaze(3)->DeletePritizeni(1);
  EXPECT_EQ(doc.GetFaze(2)->Pritizeni->GetCount(), 1);
  EXPECT_EQ(doc.GetFaze(3)->Pritizeni->GetCount(), 0);
  EXPECT_EQ(doc.GetFaze(4)->Pritizeni->GetCount(), 0);
  // c[3] and c[4] have left their lists by now, so c[2] is the one pointer still fit to be read.
  // Its forward link must be null, or it would lead to a removed copy.
  EXPECT_EQ(c[2]->Dalsi, nullptr);
  // The deletion counts from stage 3 on: stages 1 and 2 keep their results although stage 2 holds
  // the head of the cut chain.
  EXPECT_EQ(WithResults(doc), "1100");
  EXPECT_TRUE(doc.GetModified());
}

// The flag shields just the magnitude of the copy that carries it and does not end the walk. Stage
// 3 keeps 15, stage 4 behind it still takes 20, and the position goes from 1 to 3 in both.
TEST_F(StageItems, ChangedMagnitudeSparesACopyChangedInItsOwnStageButItsPositionFollows) {
  TBrenzoBase doc;
  Stages(doc, 4);
  auto* q = new TBrenzoPritizeni();
  q->Vel1 = 10;
  q->X1 = 1;
  doc.GetFaze(2)->AddPritizeni(q);
  TBrenzoPritizeni& third = *doc.GetFaze(3)->Pritizeni->GetItem(1);
  // Written straight into the copy without reporting a change, so stage 4 does not take over the
  // 15 from here.
  third.ZmenaPritizeni = true;
  third.Vel1 = 15;
  q->Vel1 = 20;
  q->X1 = 3;
  // Until this call the new values stand in stage 2's item alone; the call is what carries them
  // down the chain.
  doc.GetFaze(2)->PritizeniChanged(1);
  EXPECT_DOUBLE_EQ(third.Vel1, 15);
  EXPECT_DOUBLE_EQ(third.X1, 3);
  EXPECT_DOUBLE_EQ(doc.GetFaze(4)->Pritizeni->GetItem(1)->Vel1, 20);
  EXPECT_DOUBLE_EQ(doc.GetFaze(4)->Pritizeni->GetItem(1)->X1, 3);
}

TEST_F(StageItems, SwitchingAContactOffStopsAtTheFirstCopyAlreadyOffAndForceSetsAll) {
  TBrenzoBase doc;
  Stages(doc, 5);
  auto* k = new TBrenzo_Kontakt(&doc);
  k->Aktivni = true;
  doc.GetFaze(1)->AddKontakt(k);
  // Looks the copy up afresh by stage; contact lists count from 0.
  auto copy = [&](std::int32_t s) { return doc.GetFaze(s)->Kontakty->GetItem(0); };
  for (std::int32_t s = 1; s <= 5; ++s) EXPECT_EQ(copy(s)->TopologickyTyp, 3);
  // A direct write, so nothing is handed on and the starting pattern is 11101, with stage 5 still
  // on behind the gap.
  copy(4)->Aktivni = false;
  Computed(doc);

  // From 11101 the walk switches off stages 2 and 3, meets stage 4 already off and stops there,
  // which leaves stage 5 on: 10001. Stage 1 lies before the start and is not touched.
  doc.GetFaze(2)->SetKontaktActive(copy(2), false, false);
  std::string on;
  for (std::int32_t s = 1; s <= 5; ++s) on += copy(s)->Aktivni ? '1' : '0';
  EXPECT_EQ(on, "10001");
  EXPECT_EQ(WithResults(doc), "11111");  // activity alone keeps the results

  // The stage 2 copy is already off, yet with the last argument true the walk does not stop at
  // equal values. It passes stages 2 to 4 and reaches stage 5, giving 10000.
  doc.GetFaze(2)->SetKontaktActive(copy(2), false, true);
  // The loop below appends, so the earlier pattern must be emptied first.
  on.clear();
  for (std::int32_t s = 1; s <= 5; ++s) on += copy(s)->Aktivni ? '1' : '0';
  EXPECT_EQ(on, "10000");
}

TEST_F(StageItems, ContactAndBeamDropOnlyTheirOwnMeshItems) {
  TBrenzoBase doc;
  Stages(doc, 2);
  // The mesh items are put directly into the lists of both stages and carry no links, so what
  // disappears later is dropped stage by stage and not through a chain.
  for (std::int32_t s = 1; s <= 2; ++s) {
    TBrenzoFaze& f = *doc.GetFaze(s);
    f.Oblasti->Add(new TBrenzo_Oblast());
    f.DediraySit->Add(new TBrenzo_DediraPrvek(&doc));
    f.KontaktySit->Add(new TBrenzo_Kontakt(&doc));
  }
  Computed(doc);
  // A contact added in stage 1 empties the contact mesh lists of both stages, while mesh beams and
  // regions stay.
  doc.GetFaze(1)->AddKontakt(new TBrenzo_Kontakt(&doc));
  EXPECT_EQ(WithResults(doc), "00");
  for (std::int32_t s = 1; s <= 2; ++s) {
    EXPECT_EQ(doc.GetFaze(s)->KontaktySit->GetCount(), 0);
    EXPECT_EQ(doc.GetFaze(s)->DediraySit->GetCount(), 1);
    EXPECT_EQ(doc.GetFaze(s)->Oblasti->GetCount(), 1);
  }
  // The beam empties the beam mesh lists that the contact had spared; the regions survive this as
  // well.
  doc.GetFaze(1)->AddDedira(new TBrenzo_DediraPrvek(&doc));
  for (std::int32_t s = 1; s <= 2; ++s) {
    EXPECT_EQ(doc.GetFaze(s)->DediraySit->GetCount(), 0);
    EXPECT_EQ(doc.GetFaze(s)->Oblasti->GetCount(), 1);
    EXPECT_EQ(doc.GetFaze(s)->Dediray->GetItem(0)->TopologickyTyp, 2);
  }
}

TEST_F(StageItems, BeamsAndLineSupportsOutsideTheFirstStageAreRefusedAndChangeNothing) {
  TBrenzoBase doc;
  Stages(doc, 3);
  Computed(doc);
  TBrenzoFaze& second = *doc.GetFaze(2);
  struct Case {
    const char* Number;
    std::function<void()> Add;
  };
  // Two adds and two change reports, each with its own message number, so that one refusal cannot
  // pass for another.
  const Case cases[] = {
      {"(72)", [&] { second.AddDedira(new TBrenzo_DediraPrvek(&doc)); }},
      {"(93)", [&] { second.AddPodepreniLinie(new TBrenzoPodepreniLinie(&doc)); }},
      {"(62)", [&] { second.DediraChanged(0); }},
      {"(94)", [&] { second.PodepreniLinieChanged(0); }},
  };
  for (const Case& c : cases) {
    try {
      c.Add();
      // Reached only when the call returned normally. Without this line a call that raises nothing
      // would pass unnoticed.
      ADD_FAILURE() << c.Number << " not raised";
    } catch (const EVeltException& e) {
      // Searches for the number as a part of the message, so the rest of the wording may change
      // without breaking the case.
      EXPECT_NE(std::string(e.what()).find(std::string("Brenzo_Base ") + c.Number), std::string::npos) << e.what();
    }
  }
  for (std::int32_t s = 1; s <= 3; ++s) {
    EXPECT_EQ(doc.GetFaze(s)->Dediray->GetCount(), 0);
    EXPECT_EQ(doc.GetFaze(s)->PodepreniLinie->GetCount(), 0);
  }
  // All four refused calls ran on this one document, so intact results and a clear flag show that
  // none of them left a side effect behind.
  EXPECT_EQ(WithResults(doc), "111");
  EXPECT_FALSE(doc.GetModified());
}

TEST_F(StageItems, NewAnchorIsNumberedFromTheCounter) {
  TBrenzoBase doc;
  Stages(doc, 3);
  doc.PocitadloKotev = 5;
  // The counter goes from 5 to 6 and the anchor takes that number n = 6. Its head node is 2n - 1 =
  // 11 and its end node 2n = 12.
  EXPECT_EQ(doc.GetFaze(2)->AddKotva(modeltest::NewAnchor()), 1);
  EXPECT_EQ(doc.PocitadloKotev, 6);
  // The copy in stage 3 carries the same three numbers: the counter moves once per added anchor
  // and not once per stage.
  for (std::int32_t s = 2; s <= 3; ++s) {
    const TBrenzoKotva& k = *doc.GetFaze(s)->Kotvy->GetItem(1);
    EXPECT_EQ(k.CisloReseni, 6);
    EXPECT_EQ(k.UzelHlavy, 11);
    EXPECT_EQ(k.UzelKonce, 12);
  }
  EXPECT_EQ(doc.GetFaze(2)->Kotvy->GetItem(1)->Dalsi, doc.GetFaze(3)->Kotvy->GetItem(1));

  // A counter whose next node numbers leave the integer range refuses the anchor.
  doc.PocitadloKotev = std::numeric_limits<std::int32_t>::max();
  // The failed add must leave no trace: the counter keeps its value and neither stage gains an
  // anchor, so the document stays usable after the exception.
  EXPECT_THROW(doc.GetFaze(2)->AddKotva(modeltest::NewAnchor()), EIntOverflow);
  EXPECT_EQ(doc.PocitadloKotev, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(doc.GetFaze(2)->Kotvy->GetCount(), 1);
  EXPECT_EQ(doc.GetFaze(3)->Kotvy->GetCount(), 1);
}

TEST_F(StageItems, AnchorOnTheTerrainMovesItsHeadThereAndHandsItOn) {
  TBrenzoBase doc;
  brenzotest::GiveTerrain(doc);  // level terrain y = 0 over 0..20 m
  Stages(doc, 2);
  auto* k = modeltest::NewAnchor();
  // The head is entered 2 m above the terrain on purpose of the check: a head already at y = 0
  // would not show any move.
  k->Hlava = {5, 2};
  k->Delka = 10;
  k->Sklon = 45;
  // This switch ties the head to an interface. The next anchor case turns it off and therefore
  // works in a document without terrain.
  k->NaRozhrani = true;
  // The first interface in the list, here the terrain, whatever index the list starts from.
  k->IndexRozhrani = doc.GetFaze(1)->GetRozhrani().GetBaseIndex();
  doc.GetFaze(1)->AddKotva(k);
  // Down at 45° from (5, 2) the axis meets y = 0 after 2 m across: (7, 0); the end lies 10 m on.
  const double d = 10 / std::sqrt(2.0);
  // With d = 10 / sqrt(2), about 7.071, the end is expected near (14.071, -7.071). The length is
  // measured from the moved head and not from the entered one.
  for (std::int32_t s = 1; s <= 2; ++s) {
    const TBrenzoKotva& c = *doc.GetFaze(s)->Kotvy->GetItem(1);
    EXPECT_NEAR(c.Hlava.X, 7, 1e-9);
    EXPECT_NEAR(c.Hlava.Y, 0, 1e-9);
    EXPECT_NEAR(c.Konec.X, 7 + d, 1e-9);
    EXPECT_NEAR(c.Konec.Y, -d, 1e-9);
  }
}

TEST_F(StageItems, AnchorChangeKeepsTheForceOfARetensionedCopy) {
  TBrenzoBase doc;
  Stages(doc, 3);
  auto* k = modeltest::NewAnchor();
  k->NaRozhrani = false;
  doc.GetFaze(1)->AddKotva(k);
  TBrenzoKotva& second = *doc.GetFaze(2)->Kotvy->GetItem(1);
  TBrenzoKotva& third = *doc.GetFaze(3)->Kotvy->GetItem(1);
  // The mark protects the force of this copy alone: stage 2 keeps 300, while stage 3 behind it
  // takes the new 150. The length of 12 reaches both.
  second.Dopnuti = true;
  second.Predpeti = 300;
  // The name is not handed on with the change, so a copy named in its own stage remains K2 after
  // the first stage's item becomes K1.
  second.Nazev = "K2";
  k->Predpeti = 150;
  k->Delka = 12;
  k->Nazev = "K1";
  doc.GetFaze(1)->KotvaChanged(1);
  EXPECT_DOUBLE_EQ(second.Predpeti, 300);
  EXPECT_DOUBLE_EQ(third.Predpeti, 150);
  EXPECT_DOUBLE_EQ(second.Delka, 12);
  EXPECT_DOUBLE_EQ(third.Delka, 12);
  EXPECT_EQ(second.Nazev, "K2");
}

TEST_F(StageItems, PointSupportValuesStopAtAChangedCopyWhileItsPlacementGoesEverywhere) {
  // Each round needs a fresh document, since the first call already spreads the new values.
  for (const bool all : {false, true}) {
    TBrenzoBase doc;
    Stages(doc, 4);
    auto* p = new TBrenzoPodepreni(&doc);
    doc.GetFaze(1)->AddPodepreni(p);
    // Unlike the mark on a surcharge, this one ends the walk for the support values: stage 4
    // behind the marked copy is not reached either.
    doc.GetFaze(3)->Podepreni->GetItem(0)->Zmena = true;
    p->IndexBodu = 4;
    // A new support starts with Sx set, so a '1' in the string below means that the old value was
    // kept.
    p->Sx = false;
    doc.GetFaze(1)->PodepreniChanged(0, all);
    std::string fixed;
    for (std::int32_t s = 1; s <= 4; ++s) {
      EXPECT_EQ(doc.GetFaze(s)->Podepreni->GetItem(0)->IndexBodu, 4);
      fixed += doc.GetFaze(s)->Podepreni->GetItem(0)->Sx ? '1' : '0';
    }
    // Without the last argument the change covers stages 1 and 2 and halts at the marked stage 3,
    // giving 0011. With it the mark is ignored and all four follow, giving 0000.
    EXPECT_EQ(fixed, all ? "0000" : "0011");
  }
}

TEST_F(StageItems, MeshLineSupportLosesItsReactionsWhereTheWalkStops) {
  TBrenzoBase doc;
  Stages(doc, 3);
  auto* l = new TBrenzoPodepreniLinie(&doc);
  doc.GetFaze(1)->AddPodepreniLinieSit(l);
  for (std::int32_t s = 1; s <= 3; ++s) {
    TBrenzoPodepreniLinie& c = *doc.GetFaze(s)->PodepreniLinieSit->GetItem(0);
    EXPECT_EQ(c.TopologickyTyp, 7);
    // One entry for every copy, so that an emptied list can be told from one that was never
    // filled.
    c.Reakce.resize(1);
  }
  TBrenzoPodepreniLinie& second = *doc.GetFaze(2)->PodepreniLinieSit->GetItem(0);
  // Both parameter objects are dereferenced next; the assertion ends the case before a null one
  // could be used.
  ASSERT_TRUE(second.Parametry && l->Parametry);
  second.Parametry->Zmena = true;
  l->Parametry->Sz = false;
  // The walk halts at the marked stage 2: that copy loses its reactions but keeps Sz, and stage 3
  // is not reached, so its single reaction survives.
  doc.GetFaze(1)->PodepreniLinieSitChanged(0, false);
  EXPECT_TRUE(second.Reakce.empty());
  EXPECT_TRUE(second.Parametry->Sz);
  EXPECT_EQ(doc.GetFaze(3)->PodepreniLinieSit->GetItem(0)->Reakce.size(), 1u);
}

TEST_F(StageItems, RegionSoilIsHandedOnAsTheUserChooses) {
  // Regions merely point to their soils, and the letters below come from comparing addresses. The
  // soils are declared outside the loop so that they outlive the documents built in it.
  TQLZemina a, b, c;
  struct Case {
    TTransferChoice Choice;
    const char* Soils;  // stages 1..4 afterwards
  };
  for (const Case& t : {Case{TTransferChoice::Cancel, "aaab"}, Case{TTransferChoice::Unchanged, "accb"},
                        Case{TTransferChoice::All, "accc"}}) {
    TBrenzoBase doc;
    Stages(doc, 4);
    for (std::int32_t s = 1; s <= 4; ++s) {
      auto* r = new TBrenzo_Oblast();
      // Stages 1 to 3 start with a and stage 4 with b, so the start is "aaab". The differing stage
      // 4 is what makes the question necessary.
      r->Zemina = s == 4 ? &b : &a;
      doc.GetFaze(s)->Oblasti->Add(r);
    }
    std::int32_t asked = 0;
    velt::fem::SetTransferQuestionHandler([&] {
      ++asked;
      return t.Choice;
    });
    Computed(doc);
    // Cancel returns false and changes nothing, not even stage 2 itself. Unchanged carries c to
    // stage 3, which still had the old soil a; All carries it over b as well.
    EXPECT_EQ(doc.GetFaze(2)->SetOblastZemina(0, &c), t.Choice != TTransferChoice::Cancel);
    // One question covers all the later stages; it is not repeated for each of them.
    EXPECT_EQ(asked, 1);
    std::string soils;
    for (std::int32_t s = 1; s <= 4; ++s) {
      const TQLZemina* z = doc.GetFaze(s)->Oblasti->GetItem(0)->Zemina;
      soils += z == &a ? 'a' : z == &b ? 'b' : 'c';
    }
    // The choice of unchanged stages stops at stage 4, which held its own soil.
    EXPECT_EQ(soils, t.Soils);
    EXPECT_EQ(WithResults(doc), t.Choice == TTransferChoice::Cancel ? "1111" : "1000");
    EXPECT_EQ(doc.GetModified(), t.Choice != TTransferChoice::Cancel);
  }
}

TEST_F(StageItems, RegionValueEqualInLaterStagesGoesEverywhereWithoutAsking) {
  TBrenzoBase doc;
  Stages(doc, 3);
  for (std::int32_t s = 1; s <= 3; ++s) doc.GetFaze(s)->Oblasti->Add(new TBrenzo_Oblast());
  bool asked = false;
  velt::fem::SetTransferQuestionHandler([&] {
    asked = true;
    // Cancel is the answer that would block the edit, so a question asked by mistake would show in
    // the region values too and not only in the flag.
    return TTransferChoice::Cancel;
  });
  doc.SetCurrentStage(doc.GetFaze(2));
  Computed(doc);
  // Stage 3 has the same activity as stage 2 before the edit, so there is nothing to choose and
  // the value goes straight on. Stage 1 lies before the edit and stays active.
  EXPECT_TRUE(doc.GetFaze(2)->SetOblastAktivita(0, TBrenzo_Oblast::kNeaktivni));
  EXPECT_FALSE(asked);
  EXPECT_EQ(doc.GetFaze(1)->Oblasti->GetItem(0)->Aktivni, TBrenzo_Oblast::kAktivni);
  EXPECT_EQ(doc.GetFaze(2)->Oblasti->GetItem(0)->Aktivni, TBrenzo_Oblast::kNeaktivni);
  EXPECT_EQ(doc.GetFaze(3)->Oblasti->GetItem(0)->Aktivni, TBrenzo_Oblast::kNeaktivni);
  EXPECT_EQ(WithResults(doc), "100");
}

// The geometry the cascades and position checks refer to: free points 0..3 on a line at z = -1
// and free line k from point k to point k + 1.
void FreePoints(TBrenzoBase& Doc) {
  brenzotest::GiveTerrain(Doc);
  for (double x : {2.0, 4.0, 6.0, 8.0}) Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{x, -1}));
  for (std::int32_t k = 0; k < 3; ++k) {
    auto* line = new TBrenzo_VolnaLinie(&Doc);
    // Says that both end indices count free points and not points of an interface.
    line->Bod1Volny = line->Bod2Volny = true;
    line->Index1 = k;
    line->Index2 = k + 1;
    line->Volna = true;
    // A free line refers to itself here; items built by OnFreeLine store the same index to say
    // which line they lie on.
    line->IndexLinie = k;
    Doc.VolneLinie->Add(line);
  }
  Doc.TopologyChanged(TBrenzoBase::kMeshItemsAll, true);  // the topology knows the new geometry
}

// Builds an item along a free line whose ends are two free points. From and To may be swapped to
// describe the same place in reverse. The result belongs to no one yet, so the caller must hand it
// to a stage or wrap it in a smart pointer.
template <class Line>
Line* OnFreeLine(TBrenzoBase& Doc, std::int32_t FreeLine, std::int32_t From, std::int32_t To) {
  auto* l = new Line(&Doc);
  l->Volna = true;
  l->IndexLinie = FreeLine;
  l->Bod1Volny = l->Bod2Volny = true;
  l->Index1 = From;
  l->Index2 = To;
  return l;
}

// NaVolnemBode makes IndexBodu count free points; without it the index is read together with
// IndexRozhrani as a point of an interface. The caller takes over the new object.
TBrenzoPodepreni* SupportOnFreePoint(TBrenzoBase& Doc, std::int32_t Point) {
  auto* p = new TBrenzoPodepreni(&Doc);
  p->NaVolnemBode = true;
  p->IndexBodu = Point;
  return p;
}

TEST_F(StageItems, DeletingAFreeLineOrPointDeletesWhatStandsOnItInEveryStage) {
  TBrenzoBase doc;
  FreePoints(doc);
  Stages(doc, 2);
  TBrenzoFaze& first = *doc.GetFaze(1);
  TBrenzoFaze& second = *doc.GetFaze(2);
  // Two doomed beams in a row: the scan must look at the index again after a deletion.
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 1, 1, 2));
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 1, 1, 2));
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0, 0, 1));
  first.AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 1, 1, 2));
  first.AddPodepreniLinie(OnFreeLine<TBrenzoPodepreniLinie>(doc, 1, 1, 2));
  first.AddPodepreni(SupportOnFreePoint(doc, 2));
  // Stage 2 now has three supports: the copy from stage 1 and its own one, both on point 2, and
  // after the next line one on point 3.
  second.AddPodepreni(SupportOnFreePoint(doc, 2));
  second.AddPodepreni(SupportOnFreePoint(doc, 3));
  Computed(doc);

  doc.DeleteStageItemsOnFreeLine(1);
  for (TBrenzoFaze* f : {&first, &second}) {
    ASSERT_EQ(f->Dediray->GetCount(), 1);
    EXPECT_EQ(f->Dediray->GetItem(0)->IndexLinie, 0);
    EXPECT_EQ(f->Kontakty->GetCount(), 0);
    EXPECT_EQ(f->PodepreniLinie->GetCount(), 0);
  }
  // The survivor moved to index 0 as the others went, and its link must still lead to its own copy
  // in stage 2.
  EXPECT_EQ(first.Dediray->GetItem(0)->Dalsi, second.Dediray->GetItem(0));
  EXPECT_EQ(WithResults(doc), "00");

  // Removes two separate chains: the one that began in stage 1, with its copy, and the one that
  // began in stage 2. Just the support on point 3 is left.
  doc.DeleteSupportsOnFreePoint(2);
  EXPECT_EQ(first.Podepreni->GetCount(), 0);
  ASSERT_EQ(second.Podepreni->GetCount(), 1);
  EXPECT_EQ(second.Podepreni->GetItem(0)->IndexBodu, 3);
}

TEST_F(StageItems, DeletingAnInterfacePointDeletesTheSupportsAndLinesOnIt) {
  TBrenzoBase doc;
  FreePoints(doc);
  Stages(doc, 2);
  TBrenzoFaze& first = *doc.GetFaze(1);
  // NaVolnemBode is left alone here, so the two indices name point 1 of interface 0.
  auto* onPoint = new TBrenzoPodepreni(&doc);
  onPoint->IndexRozhrani = 0;
  onPoint->IndexBodu = 1;
  first.AddPodepreni(onPoint);
  auto* elsewhere = new TBrenzoPodepreni(&doc);
  elsewhere->IndexRozhrani = 0;
  elsewhere->IndexBodu = 0;
  first.AddPodepreni(elsewhere);
  auto* beam = new TBrenzo_DediraPrvek(&doc);  // from interface point (0, 0) to (0, 1)
  beam->IndexRozhr1 = beam->IndexRozhr2 = 0;
  beam->Index1 = 0;
  beam->Index2 = 1;
  first.AddDedira(beam);

  // The arguments are interface and point. The beam has just one end on point 1, and that is
  // enough to remove it; the support on point 0 stays.
  doc.DeleteStageItemsOnInterfacePoint(0, 1);
  for (std::int32_t s = 1; s <= 2; ++s) {
    ASSERT_EQ(doc.GetFaze(s)->Podepreni->GetCount(), 1);
    EXPECT_EQ(doc.GetFaze(s)->Podepreni->GetItem(0)->IndexBodu, 0);
    EXPECT_EQ(doc.GetFaze(s)->Dediray->GetCount(), 0);
  }
  // Without a point the whole interface counts, so the support spared above goes too, in both
  // stages.
  doc.DeleteStageItemsOnInterface(0);
  EXPECT_EQ(doc.GetFaze(1)->Podepreni->GetCount(), 0);
  EXPECT_EQ(doc.GetFaze(2)->Podepreni->GetCount(), 0);
}

TEST_F(StageItems, PositionChecksRefuseAnItemWhereAnotherStands) {
  TBrenzoBase doc;
  FreePoints(doc);
  Stages(doc, 2);
  TBrenzoFaze& first = *doc.GetFaze(1);
  TBrenzoFaze& second = *doc.GetFaze(2);
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0, 0, 1));
  first.AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 1, 1, 2));
  first.AddPodepreniLinie(OnFreeLine<TBrenzoPodepreniLinie>(doc, 2, 2, 3));
  first.AddPodepreni(SupportOnFreePoint(doc, 0));
  first.AddPodepreni(SupportOnFreePoint(doc, 3));

  std::string text;
  // The refusals below share this second line, which follows a carriage return.
  const std::string fix = "\rOpravte zadání!";
  // The same line reversed is the same position.
  std::unique_ptr<TBrenzo_Kontakt> contact(OnFreeLine<TBrenzo_Kontakt>(doc, 1, 2, 1));
  // An index of -1 means the contact is not in the list yet, so it is compared with all that are.
  // An index from 0 up leaves that entry out, as the next check shows.
  second.CheckKontakt(*contact, -1, text);
  EXPECT_EQ(text, "Kontakt ve stejné poloze je již zadán!" + fix);
  second.CheckKontakt(*second.Kontakty->GetItem(0), 0, text);  // the edited contact itself
  // The text held a refusal before this check, so an empty one proves that a passing check clears
  // it.
  EXPECT_EQ(text, "");
  std::unique_ptr<TBrenzo_Kontakt> onBeam(OnFreeLine<TBrenzo_Kontakt>(doc, 0, 0, 1));
  second.CheckKontakt(*onBeam, -1, text);
  EXPECT_EQ(text, "Ve stejné poloze je již zadán nosník!" + fix);

  // A contact along free line 2 where the mesh edge has a region on one side only.
  std::unique_ptr<TBrenzo_Kontakt> edgeOfModel(OnFreeLine<TBrenzo_Kontakt>(doc, 2, 2, 3));
  second.CheckKontakt(*edgeOfModel, -1, text);
  EXPECT_EQ(text, "");  // an unsorted topology knows no regions yet
  // The collection leads to the topology's own segments and not to copies, so writing a region
  // through edge changes what the next check sees.
  std::unique_ptr<TWRCollection> edges = FindMeshSegments(*edgeOfModel, doc);
  ASSERT_TRUE(edges && edges->GetCount() > 0);
  auto& edge = *static_cast<velt::fem::TQMKLinie*>(edges->GetItem(0));
  // The line now has region 0 on one side and none on the other, and a contact needs both. With
  // both unset the check cannot judge and lets the contact pass.
  edge.Region1 = 0;
  second.CheckKontakt(*edgeOfModel, -1, text);
  EXPECT_EQ(text, "V této poloze kontakt nemůže být zadán!" + fix);
  // Both sides now name region 0. Lying inside a single region is accepted; a region on each side
  // is what matters, not two different ones.
  edge.Region2 = 0;
  second.CheckKontakt(*edgeOfModel, -1, text);
  EXPECT_EQ(text, "");

  std::unique_ptr<TBrenzo_DediraPrvek> beam(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0, 0, 1));
  first.CheckDedira(*beam, -1, text);
  EXPECT_EQ(text, "Nosníkový prvek ve stejné poloze je již zadán!" + fix);
  std::unique_ptr<TBrenzo_DediraPrvek> onContact(OnFreeLine<TBrenzo_DediraPrvek>(doc, 1, 1, 2));
  first.CheckDedira(*onContact, -1, text);
  EXPECT_EQ(text, "Ve stejné poloze je již zadán kontakt!" + fix);

  // Entered from point 3 to point 2, against the run of the support already there, and still the
  // same place.
  std::unique_ptr<TBrenzoPodepreniLinie> line(OnFreeLine<TBrenzoPodepreniLinie>(doc, 2, 3, 2));
  first.CheckPodepreniLinie(*line, -1, text);
  EXPECT_EQ(text, "Podepření linie ve stejné poloze je již zadáno!" + fix);

  std::unique_ptr<TBrenzoPodepreni> support(SupportOnFreePoint(doc, 3));
  first.CheckPodepreni(*support, -1, text);
  // The message counts from 1: the support found has list index 1 and is shown as number 2.
  EXPECT_EQ(text, "Na zadaných souřadnicích již leží podepření č. 2 !" + fix);
  // Index 1 names the very support that stands there, so it is not held against itself.
  first.CheckPodepreni(*support, 1, text);
  EXPECT_EQ(text, "");
}

TEST_F(StageItems, FourStageDocumentEditedThroughTheStagesSavesAndReopensLinked) {
  TBrenzoBase doc;
  FreePoints(doc);
  Stages(doc, 4);
  doc.PocitadloKotev = 2;
  doc.GetFaze(1)->AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0, 0, 1));
  doc.GetFaze(1)->AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 1, 1, 2));
  doc.GetFaze(1)->AddKotva(modeltest::NewAnchor());
  doc.GetFaze(2)->AddKotva(modeltest::NewAnchor());
  doc.GetFaze(2)->AddPritizeni(new TBrenzoPritizeni());
  doc.GetFaze(3)->AddPritizeni(new TBrenzoPritizeni());
  doc.GetFaze(3)->AddPodepreni(SupportOnFreePoint(doc, 3));
  doc.SetCurrentStage(doc.GetFaze(3));
  // Index 1 in stage 3 is the copy from stage 2, as copies stand before the stage's own item. What
  // remains in stages 3 and 4 is the surcharge added in stage 3.
  doc.GetFaze(3)->DeletePritizeni(1);  // stage 2's surcharge from stage 3 on

  // Saves while links of several kinds exist and one chain is already cut, so that both states
  // have to survive the trip through the stream.
  std::unique_ptr<TBrenzoBase> read = Opened(Saved(doc));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->GetStages().GetCount(), 4);
  // Every link names the same neighbour as before, by index in the neighbour's list.
  auto check = [&](auto Member) {
    for (std::int32_t s = 1; s <= 4; ++s) {
      const auto& before = *(doc.GetFaze(s)->*Member);
      const auto& after = *(read->GetFaze(s)->*Member);
      // A failed assertion leaves this lambda and not the whole case, so the other lists are still
      // compared. It also guards the item access below.
      ASSERT_EQ(after.GetCount(), before.GetCount()) << "stage " << s;
      // Runs from the list's own base index, because surcharges and anchors start at 1 and the
      // other lists at 0.
      for (std::int32_t i = before.GetBaseIndex(); i <= before.GetLastIndex(); ++i) {
        const auto* b = before.GetItem(i);
        const auto* a = after.GetItem(i);
        // Pointers differ between the two documents, so links are compared as positions; -100
        // stands for no link. The neighbouring stage is asked for only when a link exists, which
        // keeps stage 5 out of reach at the end of a chain.
        const std::int32_t bn = b->Dalsi ? (doc.GetFaze(s + 1)->*Member)->IndexOf(b->Dalsi) : -100;
        const std::int32_t an = a->Dalsi ? (read->GetFaze(s + 1)->*Member)->IndexOf(a->Dalsi) : -100;
        // The same guard in the other direction: in stage 1 no item has a predecessor, so stage 0
        // is not asked for.
        const std::int32_t bp = b->Predchozi ? (doc.GetFaze(s - 1)->*Member)->IndexOf(b->Predchozi) : -100;
        const std::int32_t ap = a->Predchozi ? (read->GetFaze(s - 1)->*Member)->IndexOf(a->Predchozi) : -100;
        EXPECT_EQ(an, bn) << "stage " << s << " item " << i;
        EXPECT_EQ(ap, bp) << "stage " << s << " item " << i;
      }
    }
  };
  check(&TBrenzoFaze::Pritizeni);
  check(&TBrenzoFaze::Kotvy);
  check(&TBrenzoFaze::Dediray);
  check(&TBrenzoFaze::Kontakty);
  check(&TBrenzoFaze::Podepreni);
  EXPECT_EQ(read->GetFaze(2)->Pritizeni->GetCount(), 1);
  EXPECT_EQ(read->GetFaze(2)->Pritizeni->GetItem(1)->Dalsi, nullptr);
  EXPECT_EQ(read->GetFaze(4)->Pritizeni->GetCount(), 1);
  // The counter began at 2 and two anchors were added; their copies in later stages do not count.
  EXPECT_EQ(read->PocitadloKotev, 4);
  // The anchor added in stage 2 is the second one in stage 4 and has number 4, so its end node is
  // 2 * 4 = 8.
  EXPECT_EQ(read->GetFaze(4)->Kotvy->GetItem(2)->UzelKonce, 8);
  EXPECT_EQ(read->GetFaze(4)->Podepreni->GetItem(0)->IndexBodu, 3);
  EXPECT_EQ(read->GetFaze(4)->Dediray->GetItem(0)->IndexLinie, 0);
}

}  // namespace

namespace {

TEST_F(StageItems, NewBeamKeepsASideContactOnlyWhereARegionLies) {
  TBrenzoBase doc;
  FreePoints(doc);
  auto newBeam = [&] {
    auto* beam = OnFreeLine<TBrenzo_DediraPrvek>(doc, 0, 0, 1);
    beam->KontaktVlevo = beam->KontaktVpravo = true;
    // The mesh segments must be known before the add, which reads the regions beside the beam from
    // them.
    beam->KorigUseky = FindMeshSegments(*beam, doc);
    return beam;
  };
  // A new document already has stage 1, so no stage needs to be added here.
  TBrenzoFaze& first = *doc.GetFaze(1);
  // Unsorted, the mesh line knows no regions: the switches stay as entered.
  TBrenzo_DediraPrvek* unknown = first.Dediray->GetItem(first.AddDedira(newBeam()));
  EXPECT_TRUE(unknown->KontaktVlevo);
  EXPECT_TRUE(unknown->KontaktVpravo);
  // Clears the place for the second beam; the pointer to the first one must not be used after
  // this.
  first.DeleteDedira(0);

  TBrenzo_DediraPrvek* beam = newBeam();
  ASSERT_TRUE(beam->KorigUseky && beam->KorigUseky->GetCount() == 1);
  auto& edge = *static_cast<velt::fem::TQMKLinie*>(beam->KorigUseky->GetItem(0));
  edge.Region1 = 0;  // a region on the left of the beam's run only
  // The regions have to be set before this call, because the add itself corrects the switches.
  // Region2 is still unset, so the right one is turned off.
  first.AddDedira(beam);
  EXPECT_TRUE(beam->KontaktVlevo);
  EXPECT_FALSE(beam->KontaktVpravo);
}

}  // namespace

namespace {

// A stage with two regions and mesh items over the mesh line under free line 0, whose regions
// each case sets.
class MeshItemChecks : public StageItems {
 protected:
  void SetUp() override {
    StageItems::SetUp();
    // The texts are installed for the whole program and not for this fixture, so TearDown takes
    // them out again.
    modeltest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
    FreePoints(doc);
    for (std::int32_t r = 0; r < 2; ++r) stage.Oblasti->Add(new TBrenzo_Oblast());
    // Contact and beam lie over the same free line, so one mesh segment decides the outcome for
    // both.
    contact = Generated(OnFreeLine<TBrenzo_Kontakt>(doc, 0, 0, 1));
    beam = Generated(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0, 0, 1));
    // A failed assertion here makes the framework skip the case itself, so no case runs with a
    // null edge.
    ASSERT_TRUE(contact->KorigUseky && contact->KorigUseky->GetCount() == 1);
    edge = static_cast<velt::fem::TQMKLinie*>(contact->KorigUseky->GetItem(0));
    contact->Aktivni = beam->Aktivni = true;
    // From here on the stage's lists hold both items; the two fixture members just point to them.
    stage.KontaktySit->Add(contact);
    stage.DediraySit->Add(beam);
  }
  void TearDown() override {
    modeltest::RemoveCzechTexts();
    StageItems::TearDown();
  }
  // Marks an item as made from the entered topology and gives it its mesh segments. The mesh
  // checks depend on both: CheckKontaktSit throws when the mark is absent.
  template <class T>
  T* Generated(T* Item) {
    Item->KorigTopo = true;
    Item->KorigUseky = FindMeshSegments(*Item, doc);
    return Item;
  }
  // Arguments are indices into the stage's regions, with -1 for none. A line inside one region has
  // that region as Own; a line between two has -1 there.
  void Regions(std::int32_t Left, std::int32_t Right, std::int32_t Own) {
    edge->Region1 = Left;
    edge->Region2 = Right;
    edge->ParentRegion = Own;
  }
  void Active(bool First, bool Second) {
    stage.Oblasti->GetItem(0)->Aktivni = First ? TBrenzo_Oblast::kAktivni : TBrenzo_Oblast::kNeaktivni;
    stage.Oblasti->GetItem(1)->Aktivni = Second ? TBrenzo_Oblast::kAktivni : TBrenzo_Oblast::kNeaktivni;
  }

  TBrenzoBase doc;
  // Must stay behind doc: members are initialised in the order of declaration, and this reference
  // needs a constructed document.
  TBrenzoFaze& stage = *doc.GetFaze(1);
  TBrenzo_Kontakt* contact = nullptr;
  TBrenzo_DediraPrvek* beam = nullptr;
  velt::fem::TQMKLinie* edge = nullptr;
};

TEST_F(MeshItemChecks, ContactOutsideActiveRegionsIsLeftOut) {
  struct Case {
    std::int32_t Left, Right, Own;
    bool First, Second;
    const char* Text;
  };
  // With a region of its own, the line needs that region active. With -1 there, both neighbours
  // must exist and be active: {0, 1, -1} fails once region 1 is off, and {0, -1, -1} fails
  // although both regions are on.
  const Case cases[] = {
      {0, 0, 0, true, true, ""},
      {0, 0, 0, false, true, "Aktivní kontakt č. 1 leží v neaktivní oblasti! Ve výpočtu neuvažován."},
      {0, 1, -1, true, true, ""},
      {0, 1, -1, true, false, "Aktivní kontakt č. 1 neleží mezi aktivními oblastmi! Ve výpočtu neuvažován."},
      {0, -1, -1, true, true, "Aktivní kontakt č. 1 neleží mezi aktivními oblastmi! Ve výpočtu neuvažován."},
  };
  std::string text;
  for (const Case& c : cases) {
    Regions(c.Left, c.Right, c.Own);
    Active(c.First, c.Second);
    stage.CheckKontaktSit(*contact, text);
    EXPECT_EQ(text, c.Text) << c.Left << c.Right << c.Own << c.First << c.Second;
  }
  contact->Aktivni = false;  // an inactive contact is not reported here
  // The last table row left a message in text, so the empty result also shows that the check
  // clears it.
  stage.CheckKontaktSit(*contact, text);
  EXPECT_EQ(text, "");
  contact->KorigTopo = false;
  EXPECT_THROW(stage.CheckKontaktSit(*contact, text), EVeltException);
}

TEST_F(MeshItemChecks, BeamSidesAreCheckedAgainstTheRegionsBesideThem) {
  struct Case {
    // Region indices of the mesh line, in the argument order of Regions.
    std::int32_t Left, Right, Own;
    bool First, Second;
    // Side 1 is the left of the beam and 0 the right. Code 0 means no objection, 1 an absent
    // region, or later an inactive beam, and 2 an inactive region.
    std::int32_t Side;
    std::int32_t Code;
    const char* Text;
  };
  // Free line 0 runs like the beam: side 1 of the beam is the mesh line's left region.
  const Case cases[] = {
      {-1, -1, -1, true, true, 1, 1, "Aktivní dedira č. 1 leží mimo oblasti (nemá kontakty)!"},
      {0, 0, 0, false, true, 1, 2, "Aktivní dedira č. 1 leží v neaktivní oblasti! Ve výpočtu neuvažován."},
      {0, 0, 0, true, true, 0, 0, ""},
      {-1, 1, -1, true, true, 1, 1, "Dedira č. 1 nemá vlevo oblast! Kontakt neuvažován."},
      {0, -1, -1, true, true, 0, 1, "Dedira č. 1 nemá vpravo oblast! Kontakt neuvažován."},
      {0, 1, -1, false, true, 1, 2, "Kontakt vlevo na nosníku zadán u neaktivní oblasti! Ve výpočtu neuvažován."},
      {0, 1, -1, true, false, 0, 2, "Kontakt vpravo na nosníku zadán u neaktivní oblasti! Ve výpočtu neuvažován."},
      {0, 1, -1, true, false, 1, 0, ""},
  };
  // Both switches are on, since a side whose contact is off is not reported and the rows about one
  // side would prove nothing.
  beam->KontaktVlevo = beam->KontaktVpravo = true;
  std::string text;
  std::int32_t code = -1;
  for (const Case& c : cases) {
    Regions(c.Left, c.Right, c.Own);
    Active(c.First, c.Second);
    // Just the requested side is judged: with region 1 off, side 0 gives code 2 while side 1 of
    // the same line gives 0.
    stage.CheckDediraSit(*beam, c.Side, text, code);
    EXPECT_EQ(text, c.Text) << c.Left << c.Right << c.Own << " side " << c.Side;
    EXPECT_EQ(code, c.Code) << c.Left << c.Right << c.Own << " side " << c.Side;
  }
  // A switched-off side contact beside an inactive region is no fault.
  beam->KontaktVlevo = false;
  Regions(0, 1, -1);
  Active(false, true);
  stage.CheckDediraSit(*beam, 1, text, code);
  EXPECT_EQ(text, "");
  // Unlike an inactive contact, an inactive beam is reported, here with code 1, although the left
  // side has an inactive region as well.
  beam->Aktivni = false;
  stage.CheckDediraSit(*beam, 1, text, code);
  EXPECT_EQ(text, "Dedira č. 1 není aktivní! Ve výpočtu neuvažován.");
  EXPECT_EQ(code, 1);

  // Neither a region index nor the -1 for none, so the value 1 below must have been written by the
  // call.
  std::int32_t region = -2;
  Active(true, true);
  TQLZemina soil;
  stage.Oblasti->GetItem(1)->Zemina = &soil;
  // The line still has region 0 on the left and 1 on the right. Side 0 is the right, so region 1
  // and its soil come back, although the beam is inactive.
  EXPECT_EQ(stage.GetSideRegion(*beam, 0, region), &soil);
  EXPECT_EQ(region, 1);
}

TEST_F(MeshItemChecks, PlasticityAndTheItemsOfSolverElements) {
  TQLZemina elastic, plastic;
  elastic.MaterModel = 4;
  plastic.MaterModel = 1;
  stage.Oblasti->GetItem(0)->Zemina = &elastic;
  stage.Oblasti->GetItem(1)->Zemina = &plastic;
  // Contact and beam lie wholly in region 0, so switching region 1 changes nothing but whether its
  // soil takes part.
  Regions(0, 0, 0);
  contact->Model = TBrenzo_Kontakt::kElasticky;
  // With elastic contact models everywhere and the side contacts off, the soils alone decide the
  // first two answers.
  beam->KontaktVlevo = beam->KontaktVpravo = false;
  beam->ParametryVlevo->Model = beam->ParametryVpravo->Model = TBrenzo_Kontakt::kElasticky;
  // The plastic soil sits in region 1, which is off here and does not count; the next step turns
  // it on and the answer changes.
  Active(true, false);
  EXPECT_FALSE(stage.IsPlasticAnalysis());
  Active(true, true);
  EXPECT_TRUE(stage.IsPlasticAnalysis());
  Active(true, false);
  // Region 1 is off again, so this time the contact's own model alone makes the analysis plastic.
  contact->Model = TBrenzo_Kontakt::kMohrCoulomb;
  EXPECT_TRUE(stage.IsPlasticAnalysis());

  edge->BeamElements = {7};
  edge->TransitionElements1 = {9};
  // The beam search returns a list index, with -1 for nothing found; the contact search below
  // returns a pointer, with null for nothing found.
  EXPECT_EQ(stage.FindDediraSitOfElement(7), 0);
  EXPECT_EQ(stage.FindDediraSitOfElement(8), -1);
  EXPECT_EQ(stage.FindKontaktOfElement(9), contact);
  // Takes the contact out of the list without freeing it, which is why the case has to delete it
  // further down.
  stage.KontaktySit->AtDelete(0);  // the beam's side contacts are looked at after the contacts
  // The element is listed among the first transition elements, and these lead to the parameters of
  // the beam's left side.
  EXPECT_EQ(stage.FindKontaktOfElement(9), beam->ParametryVlevo.get());
  delete contact;
  EXPECT_EQ(stage.FindKontaktOfElement(10), nullptr);
}

}  // namespace

namespace {

TEST_F(StageItems, EditedWaterIsHandedOnAsTheUserChooses) {
  struct Case {
    TTransferChoice Choice;
    const char* Kinds;  // water kinds of stages 1..4 afterwards
  };
  for (const Case& t : {Case{TTransferChoice::Cancel, "0102"}, Case{TTransferChoice::Unchanged, "0112"},
                        Case{TTransferChoice::All, "0111"}}) {
    TBrenzoBase doc;
    Stages(doc, 4);
    doc.GetFaze(4)->GetVoda().TypVody = 2;  // stage 4 has water of its own
    TBrenzoFaze& second = *doc.GetFaze(2);
    // Equals the water stage 2 had before the edit. VodaEdited needs this old value to tell which
    // later stages still follow it.
    const TQLVoda2D old = TQLVoda2D();
    // The edit is made first and reported afterwards, so Cancel stops the handing on and leaves
    // the new kind in stage 2: 0102.
    second.GetVoda().TypVody = 1;
    velt::fem::SetTransferQuestionHandler([&] { return t.Choice; });
    doc.SetCurrentStage(&second);
    Computed(doc);
    // Stage 3 still has the old kind 0 and follows under Unchanged, giving 0112, while stage 4
    // with its own 2 stays. All overwrites that too, giving 0111.
    second.VodaEdited(old);
    std::string kinds;
    // Adding the kind to '0' gives one character per stage, which holds for kinds from 0 to 9.
    for (std::int32_t s = 1; s <= 4; ++s) kinds += static_cast<char>('0' + doc.GetFaze(s)->GetVoda().TypVody);
    EXPECT_EQ(kinds, t.Kinds);
    EXPECT_EQ(WithResults(doc), t.Choice == TTransferChoice::Cancel ? "1111" : "1000");
  }
}

}  // namespace

namespace {

// Every edit of what the results rest on drops them from the stage edited on, the stages before
// keeping theirs: a soil's or a rigid body's parameters (every stage), a beam's in the first
// stage, and a surcharge's, an anchor's, a contact's or a point support's in the second.
TEST_F(StageItems, AnEditOfWhatTheResultsRestOnDropsThemFromItsStageOn) {
  TBrenzoBase doc;
  brenzotest::GiveTerrain(doc);
  Stages(doc, 3);
  std::int32_t soil = -1, body = -1;
  doc.SetZemina(soil, new TQLZemina());
  auto* rigid = new TQLZemina();
  rigid->SetTuheTeleso(true);
  doc.SetTuheTeleso(body, rigid);
  TBrenzoFaze& first = *doc.GetFaze(1);
  TBrenzoFaze& second = *doc.GetFaze(2);
  // The returned indices are kept for the edits below, because the lists do not all start from the
  // same base.
  const std::int32_t beam = first.AddDedira(new TBrenzo_DediraPrvek(&doc));
  const std::int32_t surcharge = second.AddPritizeni(new TBrenzoPritizeni());
  const std::int32_t anchor = second.AddKotva(new TBrenzoKotva());
  const std::int32_t contact = second.AddKontakt(new TBrenzo_Kontakt(&doc));
  const std::int32_t support = second.AddPodepreni(new TBrenzoPodepreni());
  const struct {
    const char* Name;
    std::function<void()> Edit;
    // The expected WithResults string after the edit.
    const char* Left;
  } cases[] = {
      {"soil", [&] { doc.ZeminaChanged(soil); }, "000"},
      {"rigid body", [&] { doc.TuheTelesoChanged(body); }, "000"},
      {"beam", [&] { first.DediraChanged(beam); }, "000"},
      {"surcharge", [&] { second.PritizeniChanged(surcharge); }, "100"},
      {"anchor", [&] { second.KotvaChanged(anchor); }, "100"},
      {"contact", [&] { second.KontaktChanged(contact); }, "100"},
      {"point support", [&] { second.PodepreniChanged(support, true); }, "100"},
  };
  for (const auto& c : cases) {
    // The edit of the round before dropped results and set the flag, so both are put back for
    // every row.
    Computed(doc);
    c.Edit();
    EXPECT_EQ(WithResults(doc), c.Left) << c.Name;
    EXPECT_TRUE(doc.GetModified()) << c.Name;
  }
}

TEST_F(StageItems, LayerSoilOfTheFirstStageGoesToTheDocumentAndDropsTheResults) {
  TBrenzoBase doc;
  brenzotest::GiveTerrain(doc);
  Stages(doc, 2);
  TQLZemina soil;
  TBrenzoFaze& first = *doc.GetFaze(1);
  ASSERT_GT(first.GetRozhrani().GetCount(), 0);
  // Written straight into the interface of the stage; the document's own interfaces learn of it
  // through PrirazeniChanged.
  first.GetRozhrani().GetItem(0)->Zemina = &soil;
  Computed(doc);
  first.PrirazeniChanged();
  EXPECT_EQ(doc.GetRozhrani()->GetItem(0)->Zemina, &soil);
  EXPECT_EQ(WithResults(doc), "00");
  EXPECT_TRUE(doc.GetModified());
}

}  // namespace

namespace {

// A deletion in a stage other than the current one (as the geometry cascades do) cuts the chain
// at the deleted item's own predecessor.
TEST_F(StageItems, DeletingOutsideTheCurrentStageCutsTheRightChain) {
  TBrenzoBase doc;
  Stages(doc, 4);
  doc.GetFaze(1)->AddPodepreni(new TBrenzoPodepreni(&doc));
  // A second chain that begins in stage 3. Stages 3 and 4 now have two supports, the copy of the
  // first chain at index 0 and this one at index 1.
  doc.GetFaze(3)->AddPodepreni(new TBrenzoPodepreni(&doc));
  doc.SetCurrentStage(doc.GetFaze(4));
  // The deletion takes the first chain out of stages 2 to 4 and ends it in stage 1, although stage
  // 4 is the current one. A cut made relative to the current stage would hit the wrong link.
  doc.GetFaze(2)->DeletePodepreni(0);
  EXPECT_EQ(doc.GetFaze(1)->Podepreni->GetItem(0)->Dalsi, nullptr);
  EXPECT_EQ(doc.GetFaze(2)->Podepreni->GetCount(), 0);
  ASSERT_EQ(doc.GetFaze(3)->Podepreni->GetCount(), 1);
  // The second chain has moved up to index 0 in both stages and must still be linked.
  EXPECT_EQ(doc.GetFaze(3)->Podepreni->GetItem(0)->Dalsi, doc.GetFaze(4)->Podepreni->GetItem(0));
  EXPECT_EQ(doc.GetFaze(4)->Podepreni->GetCount(), 1);
}

}  // namespace
