// Edits of the shared geometry of the finite-element document: free points and lines,
// densification, the base interfaces, with the deletions and renumberings they cause in the
// document and in every stage, the position checks and the recomputation of free arcs.

#include "Brenzo_Base.h"
#include "Brenzo_StringCommon.h"
#include "ModelTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Four horizontal interfaces at z = 0, -4, -8 and -12 over x 0..20, each with points at x = 0, 5,
// 10, 15, 20 (point indexes 1 to 5); free points 0..6 inside the top layer.
void GiveLayers(TBrenzoBase& Doc, std::int32_t Count = 4) {
  Doc.XMin = Doc.GetRozhrani()->XMin = 0;
  Doc.XMax = Doc.GetRozhrani()->XMax = 20;
  for (std::int32_t f = 0; f < Count; ++f) {
    auto* row = new TQLRozhrani2D();
    for (double x : {0.0, 5.0, 10.0, 15.0, 20.0}) {
      const TBodRady p = MakeBodRady(true, x, -4.0 * f);
      row->Add(&p);
    }
    Doc.GetRozhrani()->Add(row);
  }
  Doc.ProfilChanged();
}

const TXYPt kFree[] = {{2, -2}, {6, -2}, {10, -2}, {14, -2}, {18, -2}, {4, -3}, {8, -3}};

void GiveFreePoints(TBrenzoBase& Doc) {
  std::int32_t index = -1;
  for (const TXYPt& p : kFree) Doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(p), false);
}

TBrenzo_VolnaLinie* FreeLine(TBrenzoBase& Doc, std::int32_t From, std::int32_t To) {
  auto* line = new TBrenzo_VolnaLinie(&Doc);
  line->Bod1Volny = line->Bod2Volny = true;
  line->Index1 = From;
  line->Index2 = To;
  std::int32_t index = -1;
  Doc.AddVolnaLinie(index, line, true);
  return line;
}

// A line item placed on an interface segment.
template <class T>
T* OnInterface(TBrenzoBase& Doc, std::int32_t F1, std::int32_t P1, std::int32_t F2, std::int32_t P2) {
  auto* item = new T(&Doc);
  item->IndexRozhr1 = F1;
  item->Index1 = P1;
  item->IndexRozhr2 = F2;
  item->Index2 = P2;
  return item;
}

// A line item lying on free line K: it repeats the free line's references.
template <class T>
T* OnFreeLine(TBrenzoBase& Doc, std::int32_t K) {
  auto* item = new T(&Doc);
  const TBrenzo_VolnaLinie& line = *Doc.VolneLinie->GetItem(K);
  item->Volna = true;
  item->IndexLinie = K;
  item->Bod1Volny = line.Bod1Volny;
  item->Bod2Volny = line.Bod2Volny;
  item->Index1 = line.Index1;
  item->Index2 = line.Index2;
  item->IndexRozhr1 = line.IndexRozhr1;
  item->IndexRozhr2 = line.IndexRozhr2;
  return item;
}

TBrenzoPodepreni* PointSupport(TBrenzoBase& Doc, bool Free, std::int32_t Interface, std::int32_t Point) {
  auto* s = new TBrenzoPodepreni(&Doc);
  s->NaVolnemBode = Free;
  s->IndexRozhrani = Interface;
  s->IndexBodu = Point;
  return s;
}

TBrenzo_ZahusUzlu* DensePoint(TBrenzoBase& Doc, bool Free, std::int32_t Interface, std::int32_t Point) {
  auto* z = new TBrenzo_ZahusUzlu(&Doc);
  z->NaVolnemBode = Free;
  z->IndexRozhrani = Interface;
  z->IndexBodu = Point;
  return z;
}

// Results of both kinds in every stage and a saved document, to see what an edit drops.
void ComputedAndSaved(TBrenzoBase& Doc) {
  for (std::int32_t s = 1; s <= Doc.GetStages().GetLastIndex(); ++s)
    for (TQMKVysledky* r : {Doc.GetFaze(s)->Vysledky.get(), Doc.GetFaze(s)->VysledkyStab.get()})
      r->Stav = TQMKVysledky::kComputed;
  Doc.SetModified(false);
}

bool AnyResults(const TBrenzoBase& Doc) {
  for (std::int32_t s = 1; s <= Doc.GetStages().GetLastIndex(); ++s)
    if (Doc.GetFaze(s)->Vysledky->IsComputed() || Doc.GetFaze(s)->VysledkyStab->IsComputed()) return true;
  return false;
}

struct Ends {
  bool Free1;
  std::int32_t F1, P1;
  bool Free2;
  std::int32_t F2, P2;
};

void ExpectEnds(const TBrenzo_LinieBase& L, const Ends& E) {
  EXPECT_EQ(L.Bod1Volny, E.Free1);
  EXPECT_EQ(L.Index1, E.P1);
  if (!E.Free1) {
    EXPECT_EQ(L.IndexRozhr1, E.F1);
  }
  EXPECT_EQ(L.Bod2Volny, E.Free2);
  EXPECT_EQ(L.Index2, E.P2);
  if (!E.Free2) {
    EXPECT_EQ(L.IndexRozhr2, E.F2);
  }
}

class DocEdits : public ::testing::Test {
 protected:
  void SetUp() override { ProgramVariant = 1; }
};

// Free point 2 carries free lines 0 and 3; a densification point stands on free point 5 and free
// line 2 ends on free point 4. The lines go with the first stage's items on them and their copies;
// every reference behind point 2 moves down by one, in the document and in both stages.
TEST_F(DocEdits, DeletingAFreePointDeletesItsLinesAndRenumbersTheRest) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  FreeLine(doc, 1, 2);  // 0: on point 2
  FreeLine(doc, 0, 5);  // 1
  FreeLine(doc, 3, 4);  // 2
  FreeLine(doc, 2, 6);  // 3: on point 2
  std::int32_t index = -1;
  doc.AddZahusUzel(index, DensePoint(doc, true, -1, 5));
  doc.AddZahusLinie(index, OnFreeLine<TBrenzo_ZahusLinie>(doc, 3));
  doc.AddZahusLinie(index, OnFreeLine<TBrenzo_ZahusLinie>(doc, 1));
  doc.AddFaze();
  TBrenzoFaze& first = *doc.GetFaze(1);
  TBrenzoFaze& second = *doc.GetFaze(2);
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0));
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 2));
  first.AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 3));
  first.AddPodepreniLinie(OnFreeLine<TBrenzoPodepreniLinie>(doc, 0));
  first.AddPodepreni(PointSupport(doc, true, -1, 6));
  second.AddPodepreni(PointSupport(doc, true, -1, 2));
  // Entered in the second stage on a line that goes: it must not be left on whichever line takes
  // that line's index.
  second.AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 3));
  ComputedAndSaved(doc);

  // An index that names no free point is refused before anything changes.
  EXPECT_ANY_THROW(doc.DeleteVolnyUzel(7, true));
  EXPECT_EQ(doc.VolneLinie->GetCount(), 4);
  EXPECT_FALSE(doc.GetModified());
  EXPECT_TRUE(AnyResults(doc));

  doc.DeleteVolnyUzel(2, true);

  EXPECT_EQ(doc.VolneUzly->GetCount(), 6);
  ASSERT_EQ(doc.VolneLinie->GetCount(), 2);
  ExpectEnds(*doc.VolneLinie->GetItem(0), {true, -1, 0, true, -1, 4});
  ExpectEnds(*doc.VolneLinie->GetItem(1), {true, -1, 2, true, -1, 3});
  EXPECT_EQ(doc.VolneLinie->GetItem(1)->IndexLinie, 1);
  ASSERT_EQ(doc.ZahusUzly->GetCount(), 1);
  EXPECT_EQ(doc.ZahusUzly->GetItem(0)->IndexBodu, 4);
  ASSERT_EQ(doc.ZahusLinie->GetCount(), 1);
  EXPECT_EQ(doc.ZahusLinie->GetItem(0)->IndexLinie, 0);
  ExpectEnds(*doc.ZahusLinie->GetItem(0), {true, -1, 0, true, -1, 4});
  for (TBrenzoFaze* stage : {&first, &second}) {
    SCOPED_TRACE(stage->GetIndex());
    // The beam on line 0, the contact on line 3 and the line support on line 0 are gone.
    ASSERT_EQ(stage->Dediray->GetCount(), 1);
    EXPECT_EQ(stage->Kontakty->GetCount(), 0);
    EXPECT_EQ(stage->PodepreniLinie->GetCount(), 0);
    const TBrenzo_DediraPrvek& beam = *stage->Dediray->GetItem(0);
    EXPECT_EQ(beam.IndexLinie, 1);
    ExpectEnds(beam, {true, -1, 2, true, -1, 3});
    // The side contacts repeat the beam's references.
    ExpectEnds(*beam.ParametryVlevo, {true, -1, 2, true, -1, 3});
    EXPECT_EQ(beam.ParametryVpravo->IndexLinie, 1);
    // The support on free point 2, entered in the second stage, is gone; the one on 6 is on 5.
    ASSERT_EQ(stage->Podepreni->GetCount(), 1);
    EXPECT_EQ(stage->Podepreni->GetItem(0)->IndexBodu, 5);
  }
  EXPECT_EQ(second.Dediray->GetItem(0)->Predchozi, first.Dediray->GetItem(0));
  EXPECT_EQ(doc.VsechnyBody->GetCount(), 4 * 5 + 6);
  EXPECT_EQ(doc.VsechnyLinie->GetCount(), 4 * 4 + 2);
  EXPECT_TRUE(doc.GetModified());
  EXPECT_FALSE(AnyResults(doc));
}

// Deleting the free point with the highest index changes no reference.
TEST_F(DocEdits, DeletingTheLastFreePointKeepsEveryReference) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  FreeLine(doc, 4, 5);
  std::int32_t index = -1;
  doc.AddZahusUzel(index, DensePoint(doc, true, -1, 5));
  doc.DeleteVolnyUzel(6, false);
  ExpectEnds(*doc.VolneLinie->GetItem(0), {true, -1, 4, true, -1, 5});
  EXPECT_EQ(doc.ZahusUzly->GetItem(0)->IndexBodu, 5);
}

// Inserting point 3 into interface 2 moves the ends at or after it, except for a line that ends
// exactly where the new point goes between two points of that interface.
TEST_F(DocEdits, InsertingAnInterfacePointMovesTheReferencesBehindIt) {
  TBrenzoBase doc;
  GiveLayers(doc);
  doc.AddFaze();
  std::int32_t index = -1;
  doc.AddVolnaLinie(index, OnInterface<TBrenzo_VolnaLinie>(doc, 2, 1, 2, 4), false);
  doc.AddVolnaLinie(index, OnInterface<TBrenzo_VolnaLinie>(doc, 2, 2, 2, 3), false);
  doc.AddZahusUzel(index, DensePoint(doc, false, 2, 3));
  doc.GetFaze(1)->AddPodepreni(PointSupport(doc, false, 1, 3));
  doc.GetFaze(2)->AddKontakt(OnInterface<TBrenzo_Kontakt>(doc, 2, 4, 2, 5));

  doc.RozhraniPointInserted(2, 3, MakeBodRady(true, 7.5, -8));

  ExpectEnds(*doc.VolneLinie->GetItem(0), {false, 2, 1, false, 2, 5});
  ExpectEnds(*doc.VolneLinie->GetItem(1), {false, 2, 2, false, 2, 3});
  EXPECT_EQ(doc.ZahusUzly->GetItem(0)->IndexBodu, 4);
  for (std::int32_t s : {1, 2}) EXPECT_EQ(doc.GetFaze(s)->Podepreni->GetItem(0)->IndexBodu, 3);
  ExpectEnds(*doc.GetFaze(2)->Kontakty->GetItem(0), {false, 2, 5, false, 2, 6});
}

// A new interface 2 among three: what referred to interface 2 or below moves down by one.
TEST_F(DocEdits, InsertingAnInterfaceMovesTheReferencesBelowIt) {
  TBrenzoBase doc;
  GiveLayers(doc, 3);
  doc.AddFaze();
  TBrenzoFaze& second = *doc.GetFaze(2);
  std::int32_t index = -1;
  doc.AddZahusUzel(index, DensePoint(doc, false, 1, 2));
  doc.GetFaze(1)->AddPodepreni(PointSupport(doc, true, -1, 2));
  second.AddPodepreni(PointSupport(doc, false, 2, 3));
  doc.GetFaze(1)->AddPodepreniLinie(OnInterface<TBrenzoPodepreniLinie>(doc, 2, 1, 2, 2));

  doc.RozhraniAdded(2);

  EXPECT_EQ(doc.ZahusUzly->GetItem(0)->IndexRozhrani, 1);
  EXPECT_EQ(second.Podepreni->GetItem(1)->IndexRozhrani, 3);
  for (std::int32_t s : {1, 2}) {
    ExpectEnds(*doc.GetFaze(s)->PodepreniLinie->GetItem(0), {false, 3, 1, false, 3, 2});
    // A support on a free point has no interface to move.
    EXPECT_EQ(doc.GetFaze(s)->Podepreni->GetItem(0)->IndexRozhrani, -1);
  }
}

// Deleting interface 2: the free line ending on it goes with the beam on it; in every stage the
// items with an end on it and the supports on it go; what lay on interface 3 lies on 2.
TEST_F(DocEdits, DeletingAnInterfaceDeletesWhatStandsOnItAndMovesWhatIsBelow) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  doc.AddFaze();
  TBrenzoFaze& first = *doc.GetFaze(1);
  TBrenzoFaze& second = *doc.GetFaze(2);
  std::int32_t index = -1;
  auto* down = OnInterface<TBrenzo_VolnaLinie>(doc, 0, 2, 2, 2);  // (5, 0) to (5, -8)
  doc.AddVolnaLinie(index, down, false);
  doc.AddVolnaLinie(index, OnInterface<TBrenzo_VolnaLinie>(doc, 0, 4, 3, 4), false);  // crosses 1 and 2
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0));
  first.AddKontakt(OnInterface<TBrenzo_Kontakt>(doc, 3, 1, 3, 2));
  second.AddKontakt(OnInterface<TBrenzo_Kontakt>(doc, 2, 1, 2, 2));
  first.AddPodepreniLinie(OnInterface<TBrenzoPodepreniLinie>(doc, 2, 3, 2, 4));
  first.AddPodepreni(PointSupport(doc, false, 2, 5));
  first.AddPodepreni(PointSupport(doc, true, -1, 2));
  second.AddPodepreni(PointSupport(doc, false, 3, 1));
  doc.AddZahusUzel(index, DensePoint(doc, false, 2, 1));
  doc.AddZahusUzel(index, DensePoint(doc, false, 3, 1));
  ComputedAndSaved(doc);

  doc.RozhraniDeleting(2);

  ASSERT_EQ(doc.VolneLinie->GetCount(), 1);
  ExpectEnds(*doc.VolneLinie->GetItem(0), {false, 0, 4, false, 2, 4});
  EXPECT_EQ(doc.VolneLinie->GetItem(0)->IndexLinie, 0);
  ASSERT_EQ(doc.ZahusUzly->GetCount(), 1);
  EXPECT_EQ(doc.ZahusUzly->GetItem(0)->IndexRozhrani, 2);
  for (TBrenzoFaze* stage : {&first, &second}) {
    SCOPED_TRACE(stage->GetIndex());
    EXPECT_EQ(stage->Dediray->GetCount(), 0);
    EXPECT_EQ(stage->PodepreniLinie->GetCount(), 0);
    ASSERT_EQ(stage->Kontakty->GetCount(), 1);
    ExpectEnds(*stage->Kontakty->GetItem(0), {false, 2, 1, false, 2, 2});
  }
  ASSERT_EQ(first.Podepreni->GetCount(), 1);
  EXPECT_TRUE(first.Podepreni->GetItem(0)->NaVolnemBode);
  ASSERT_EQ(second.Podepreni->GetCount(), 2);
  EXPECT_EQ(second.Podepreni->GetItem(1)->IndexRozhrani, 2);
  EXPECT_TRUE(doc.GetModified());
  EXPECT_FALSE(AnyResults(doc));
}

// Deleting interface point (1, 3): the free line ending there goes; the references behind the
// point on that interface move down, other interfaces keep theirs.
TEST_F(DocEdits, DeletingAnInterfacePointDeletesWhatStandsOnIt) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  std::int32_t index = -1;
  doc.AddVolnaLinie(index, OnInterface<TBrenzo_VolnaLinie>(doc, 1, 3, 2, 3), false);
  auto* kept = OnInterface<TBrenzo_VolnaLinie>(doc, 1, 4, 2, 4);
  doc.AddVolnaLinie(index, kept, false);
  doc.AddZahusUzel(index, DensePoint(doc, false, 1, 3));
  doc.AddZahusUzel(index, DensePoint(doc, false, 1, 5));
  doc.GetFaze(1)->AddPodepreni(PointSupport(doc, false, 1, 3));

  // The frame removes the point first, then tells the document.
  std::int32_t err = 0;
  std::string msg;
  doc.GetRozhrani()->GetItem(1)->DeletePointUnchecked(3, err, msg);
  doc.RozhraniPointDeleted(1, 3, MakeBodRady(true, 10, -4));

  ASSERT_EQ(doc.VolneLinie->GetCount(), 1);
  ExpectEnds(*doc.VolneLinie->GetItem(0), {false, 1, 3, false, 2, 4});
  EXPECT_EQ(doc.VolneLinie->GetItem(0)->IndexLinie, 0);
  ASSERT_EQ(doc.ZahusUzly->GetCount(), 1);
  EXPECT_EQ(doc.ZahusUzly->GetItem(0)->IndexBodu, 4);
  EXPECT_EQ(doc.GetFaze(1)->Podepreni->GetCount(), 0);
  // The topology was made from the renumbered references: the line (15, -4)-(15, -8) is in it.
  bool found = false;
  for (std::int32_t i = 0; i < doc.SitData->Lines->GetCount(); ++i) {
    const auto* l = doc.SitData->Line(i);
    found = found || (SameXYPoint(l->StartPoint(), {15, -4}) && SameXYPoint(l->EndPoint(), {15, -8}));
  }
  EXPECT_TRUE(found);
}

// A straight free line made an arc: everything lying on it takes its kind and arc values.
TEST_F(DocEdits, FreeLineTurnedIntoAnArcPassesItsShapeToEveryItemOnIt) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  FreeLine(doc, 0, 1);
  FreeLine(doc, 2, 3);
  doc.AddFaze();
  std::int32_t index = -1;
  doc.AddZahusLinie(index, OnFreeLine<TBrenzo_ZahusLinie>(doc, 0));
  TBrenzoFaze& first = *doc.GetFaze(1);
  first.AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 0));
  first.AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 0));
  first.AddPodepreniLinie(OnFreeLine<TBrenzoPodepreniLinie>(doc, 0));
  doc.GetFaze(2)->AddKontakt(OnFreeLine<TBrenzo_Kontakt>(doc, 1));
  ComputedAndSaved(doc);
  const double denseRadius = doc.ZahusLinie->GetItem(0)->Polomer;

  TBrenzo_VolnaLinie& line = *doc.VolneLinie->GetItem(0);
  line.GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  line.Stred = {4, -3.5};
  line.Polomer = 2.5;
  line.KladnySmysl = false;
  line.ZpusobOblouku = 2;
  line.TretiBod = {4, -1};
  line.VyskaOblouku = 1;
  line.SevrenyUhel = 106.26;
  line.StranaOblouku = 1;
  doc.VolnaLinieChanged(0);

  std::vector<const TBrenzo_LinieBase*> on = {doc.ZahusLinie->GetItem(0)};
  for (std::int32_t s : {1, 2}) {
    const TBrenzoFaze& stage = *doc.GetFaze(s);
    on.push_back(stage.Dediray->GetItem(0));
    on.push_back(stage.Dediray->GetItem(0)->ParametryVlevo.get());
    on.push_back(stage.Dediray->GetItem(0)->ParametryVpravo.get());
    on.push_back(stage.Kontakty->GetItem(0));
    on.push_back(stage.PodepreniLinie->GetItem(0));
  }
  for (const TBrenzo_LinieBase* item : on) {
    EXPECT_EQ(item->GeometrickyTyp, TBrenzo_LinieBase::kOblouk);
    EXPECT_EQ(item->Stred.X, 4);
    EXPECT_EQ(item->Stred.Y, -3.5);
    EXPECT_EQ(item->TBrenzo_LinieBase::Polomer, 2.5);
    EXPECT_FALSE(item->KladnySmysl);
    EXPECT_EQ(item->ZpusobOblouku, 2);
    EXPECT_EQ(item->SevrenyUhel, 106.26);
    EXPECT_EQ(item->StranaOblouku, 1);
    EXPECT_EQ(item->IndexLinie, 0);
  }
  // The contact on the other free line is not on this one.
  EXPECT_EQ(doc.GetFaze(2)->Kontakty->GetItem(1)->GeometrickyTyp, TBrenzo_LinieBase::kUsecka);
  // The densification line keeps its own radius beside the line's.
  EXPECT_EQ(doc.ZahusLinie->GetItem(0)->Polomer, denseRadius);
  EXPECT_TRUE(doc.GetModified());
  EXPECT_FALSE(AnyResults(doc));
}

// Every edit drops the results and marks the document modified; an index that names nothing is
// refused and changes neither.
TEST_F(DocEdits, EditsDropTheResultsAndRefusedEditsChangeNothing) {
  struct Case {
    const char* Name;
    std::function<void(TBrenzoBase&)> Edit;
    std::function<void(TBrenzoBase&)> Refused;
  };
  const std::vector<Case> cases = {
      {"free point changed", [](TBrenzoBase& D) { D.VolnyUzelChanged(0); }, [](TBrenzoBase& D) { D.VolnyUzelChanged(7); }},
      {"free line deleted", [](TBrenzoBase& D) { D.DeleteVolnaLinie(0, false); },
       [](TBrenzoBase& D) { D.DeleteVolnaLinie(1, true); }},
      {"free line changed", [](TBrenzoBase& D) { D.VolnaLinieChanged(0); }, [](TBrenzoBase& D) { D.VolnaLinieChanged(-1); }},
      {"densification point changed", [](TBrenzoBase& D) { D.ZahusUzelChanged(0); },
       [](TBrenzoBase& D) { D.ZahusUzelChanged(1); }},
      {"densification point deleted", [](TBrenzoBase& D) { D.DeleteZahusUzel(0); },
       [](TBrenzoBase& D) { D.DeleteZahusUzel(1); }},
      {"densification line changed", [](TBrenzoBase& D) { D.ZahusLinieChanged(0); },
       [](TBrenzoBase& D) { D.ZahusLinieChanged(1); }},
      {"densification line deleted", [](TBrenzoBase& D) { D.DeleteZahusLinie(0); },
       [](TBrenzoBase& D) { D.DeleteZahusLinie(1); }},
      {"free point added",
       [](TBrenzoBase& D) {
         std::int32_t i = -1;
         D.AddVolnyUzel(i, new TBrenzo_VolnyUzel(TXYPt{12, -6}), false);
         EXPECT_EQ(i, 7);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBrenzoBase doc;
    GiveLayers(doc);
    GiveFreePoints(doc);
    FreeLine(doc, 0, 1);
    std::int32_t index = -1;
    doc.AddZahusUzel(index, DensePoint(doc, true, -1, 3));
    doc.AddZahusLinie(index, OnFreeLine<TBrenzo_ZahusLinie>(doc, 0));
    doc.AddFaze();
    ComputedAndSaved(doc);
    if (c.Refused) {
      EXPECT_ANY_THROW(c.Refused(doc));
      EXPECT_FALSE(doc.GetModified());
      EXPECT_TRUE(AnyResults(doc));
      EXPECT_EQ(doc.VolneLinie->GetCount(), 1);
      EXPECT_EQ(doc.ZahusUzly->GetCount() + doc.ZahusLinie->GetCount(), 2);
    }
    c.Edit(doc);
    EXPECT_TRUE(doc.GetModified());
    EXPECT_FALSE(AnyResults(doc));
  }
}

// The position checks answer the first occupied place; an empty text accepts.
TEST_F(DocEdits, PositionChecks) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  FreeLine(doc, 0, 1);
  std::int32_t index = -1;
  doc.AddZahusUzel(index, DensePoint(doc, true, -1, 3));
  doc.AddZahusUzel(index, DensePoint(doc, false, 1, 2));
  doc.AddZahusLinie(index, OnFreeLine<TBrenzo_ZahusLinie>(doc, 0));
  std::string text;

  doc.CheckVolnyUzel({10, -4}, text);
  EXPECT_EQ(text, "Na zadaných souřadnicích již leží bod rozhraní!\rOpravte zadání!");
  doc.CheckVolnyUzel({14 + 1e-7, -2}, text);
  EXPECT_EQ(text, "Na zadaných souřadnicích již leží volný uzel č. 4 !\rOpravte zadání!");
  doc.CheckVolnyUzel({14 + 1e-5, -2}, text);
  EXPECT_EQ(text, "");

  TBrenzo_VolnaLinie same(&doc);
  same.Bod1Volny = same.Bod2Volny = true;
  same.Index1 = 1;  // the other way round
  same.Index2 = 0;
  doc.CheckVolnaLinie(same, -1, text);
  EXPECT_EQ(text, "Volná linie ve stejné poloze je již zadána!\rOpravte zadání!");
  doc.CheckVolnaLinie(same, 0, text);  // the line itself
  EXPECT_EQ(text, "");

  TBrenzo_ZahusUzlu dense(&doc);
  dense.NaVolnemBode = false;
  dense.IndexRozhrani = 1;
  dense.IndexBodu = 2;
  doc.CheckZahusUzel(dense, -1, text);
  EXPECT_EQ(text, "Na zadaných souřadnicích již leží zahuštění č. 2 !\rOpravte zadání!");
  doc.CheckZahusUzel(dense, 1, text);
  EXPECT_EQ(text, "");

  TBrenzo_ZahusLinie denseLine(&doc);
  denseLine.Bod1Volny = denseLine.Bod2Volny = true;
  denseLine.Volna = true;
  denseLine.IndexLinie = 0;
  denseLine.TopologickyTyp = 1;
  denseLine.Index1 = 0;
  denseLine.Index2 = 1;
  doc.CheckZahusLinie(denseLine, -1, text);
  EXPECT_EQ(text, "Zahuštění linie ve stejné poloze je již zadáno!\rOpravte zadání!");
  doc.CheckZahusLinie(denseLine, 0, text);
  EXPECT_EQ(text, "");
}

// A straight line over a segment that several interfaces share is reported with the last of them.
TEST_F(DocEdits, FreeLineOnSharedInterfaceSegmentNamesTheLastInterface) {
  TBrenzoBase doc;
  doc.XMin = doc.GetRozhrani()->XMin = 0;
  doc.XMax = doc.GetRozhrani()->XMax = 20;
  // Interfaces 1, 2 and 3 meet between x = 15 and x = 20 (their points 4 and 5).
  const std::vector<std::vector<TXYPt>> rows = {{{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}},
                                                {{0, -2}, {5, -2}, {10, -2}, {15, -6}, {20, -6}},
                                                {{0, -4}, {5, -4}, {10, -4}, {15, -6}, {20, -6}},
                                                {{0, -8}, {5, -8}, {10, -8}, {15, -6}, {20, -6}}};
  for (const auto& points : rows) {
    auto* row = new TQLRozhrani2D();
    for (const TXYPt& p : points) {
      const TBodRady b = MakeBodRady(true, p.X, p.Y);
      row->Add(&b);
    }
    doc.GetRozhrani()->Add(row);
  }
  ASSERT_EQ(doc.GetRozhrani()->GetCount(), 4);
  ASSERT_EQ(doc.GetRozhrani()->GetItem(3)->GetPoint(1).Y, -8);
  std::unique_ptr<TBrenzo_VolnaLinie> line(OnInterface<TBrenzo_VolnaLinie>(doc, 1, 4, 1, 5));
  std::string text;
  doc.CheckVolnaLinie(*line, -1, text);
  EXPECT_EQ(text, "Volná linie leží na rozhraní číslo 3 !\rOpravte zadání!");
  line->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;  // only straight lines are checked against them
  line->Stred = {17.5, -5};
  line->Polomer = std::hypot(2.5, 1.0);
  doc.CheckVolnaLinie(*line, -1, text);
  EXPECT_EQ(text, "");
}

TEST_F(DocEdits, PointsResolveToFreePointsBeforeInterfacePoints) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  TBrenzoBase::TPointRef a, b;
  EXPECT_TRUE(doc.ResolvePoint({6, -2}, a));
  EXPECT_TRUE(a.Volny);
  EXPECT_EQ(a.Index, 1);
  EXPECT_EQ(a.Rozhrani, -1);

  EXPECT_TRUE(doc.ResolveLineEnds(TBrenzo_LinieBase::kUsecka, {15, -4}, {2, -2}, a, b));
  EXPECT_FALSE(a.Volny);
  EXPECT_EQ(a.Rozhrani, 1);
  EXPECT_EQ(a.Index, 4);
  EXPECT_TRUE(b.Volny);
  EXPECT_EQ(b.Index, 0);
  EXPECT_FALSE(doc.ResolveLineEnds(TBrenzo_LinieBase::kOblouk, {15, -4}, {3, -3}, a, b));
  // A circle needs no point under its centre.
  EXPECT_TRUE(doc.ResolveLineEnds(TBrenzo_LinieBase::kKruznice, {3, -3}, {0, 0}, a, b));
  EXPECT_EQ(a.Index, -1);
  EXPECT_EQ(a.Rozhrani, -1);
  EXPECT_EQ(b.Index, -1);
  EXPECT_THROW(doc.ResolveLineEnds(3, {0, 0}, {5, 0}, a, b), Exception);

  std::int32_t f = -1, p = -1;
  EXPECT_TRUE(doc.FindCommonInterface({5, -8}, {10, -8}, f, p));
  EXPECT_EQ(f, 2);
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(doc.FindCommonInterface({5, -8}, {10, -4}, f, p));
  EXPECT_TRUE(doc.IsInterfacePoint({20, -12}, 3));
  EXPECT_FALSE(doc.IsInterfacePoint({20, -12}, 4));
}

// An arc by its radius over the chord (0,0)-(4,0) with radius 2.5 keeps its radius when its end
// moves to (4.8, 0): half chord 2.4, centre 0.7 off the chord on the side it was. A chord longer
// than the diameter falls back to the arc's central angle (106.26°: radius 3 / sin 53.13° = 3.75
// over the chord of 6). With no angle either, the arc keeps its values and the user is told.
TEST_F(DocEdits, MovedPointsRecomputeTheArcsOnThem) {
  TBrenzoBase doc;
  std::int32_t index = -1;
  doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{0, 0}), false);
  doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{4, 0}), false);
  auto* arc = new TBrenzo_VolnaLinie(&doc);
  arc->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  arc->Bod1Volny = arc->Bod2Volny = true;
  arc->Index1 = 0;
  arc->Index2 = 1;
  arc->ZpusobOblouku = 2;
  arc->Polomer = 2.5;
  arc->Stred = {2, 1.5};
  arc->KladnySmysl = true;
  doc.AddVolnaLinie(index, arc, false);

  doc.VolneUzly->GetItem(1)->Bod = {4.8, 0};
  doc.VolnyUzelChanged(1);
  EXPECT_NEAR(arc->Stred.X, 2.4, 1e-9);
  EXPECT_NEAR(arc->Stred.Y, 0.7, 1e-9);
  EXPECT_NEAR(arc->Polomer, 2.5, 1e-9);

  doc.VolneUzly->GetItem(1)->Bod = {6, 0};
  arc->Stred = {2, 1.5};
  arc->SevrenyUhel = 106.26;
  doc.RecomputeArcs(1, 1, -1);
  EXPECT_NEAR(arc->Polomer, 3.0 / std::sin(106.26 / 2 * M_PI / 180), 1e-9);
  EXPECT_NEAR(arc->Polomer, 3.75, 1e-3);
  EXPECT_TRUE(doc.TakeNotices().empty());

  doc.VolneUzly->GetItem(1)->Bod = {9, 0};
  arc->ZpusobOblouku = 2;
  arc->Polomer = 2.5;
  arc->SevrenyUhel = 0;
  arc->Stred = {2, 1.5};
  doc.RecomputeArcs(1, 1, -1);
  EXPECT_EQ(arc->Polomer, 2.5);
  EXPECT_EQ(arc->Stred.Y, 1.5);
  EXPECT_EQ(doc.TakeNotices(),
            std::vector<std::string>{"Nepodařil se dopočet obloukové linie číslo 1\rOpravte zadání manuálně!"});
  // An arc on other points, or ends of the other kind, is not touched.
  doc.RecomputeArcs(0, 1, 0);
  EXPECT_TRUE(doc.TakeNotices().empty());
}

// A four-stage document edited through the document's operations keeps its links and references
// when it is saved and opened again.
TEST_F(DocEdits, EditedFourStageDocumentReopensWithItsLinksAndReferences) {
  TBrenzoBase doc;
  GiveLayers(doc);
  GiveFreePoints(doc);
  FreeLine(doc, 1, 2);
  FreeLine(doc, 3, 4);
  for (std::int32_t s = 2; s <= 4; ++s) doc.AddFaze();
  doc.GetFaze(1)->AddDedira(OnFreeLine<TBrenzo_DediraPrvek>(doc, 1));
  doc.GetFaze(2)->AddKontakt(OnInterface<TBrenzo_Kontakt>(doc, 2, 1, 2, 2));
  doc.GetFaze(3)->AddPodepreni(PointSupport(doc, true, -1, 6));
  doc.DeleteVolnyUzel(2, true);
  doc.RozhraniAdded(2);  // the references as if an interface had come in above the third

  TMemoryStream stream;
  WriteObject(stream, &doc, 0);
  stream.SetPosition(0);
  std::unique_ptr<TBrenzoBase> read = velt::ReadObjectAs<TBrenzoBase>(stream, 0);
  ASSERT_TRUE(read);
  read->Loaded();

  ASSERT_EQ(read->VolneLinie->GetCount(), 1);
  ExpectEnds(*read->VolneLinie->GetItem(0), {true, -1, 2, true, -1, 3});
  EXPECT_EQ(read->VolneLinie->GetItem(0)->IndexLinie, 0);
  for (std::int32_t s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    const TBrenzoFaze& stage = *read->GetFaze(s);
    ASSERT_EQ(stage.Dediray->GetCount(), 1);
    EXPECT_EQ(stage.Dediray->GetItem(0)->IndexLinie, 0);
    ExpectEnds(*stage.Dediray->GetItem(0)->ParametryVlevo, {true, -1, 2, true, -1, 3});
    if (s > 1) {
      EXPECT_EQ(stage.Dediray->GetItem(0)->Predchozi, read->GetFaze(s - 1)->Dediray->GetItem(0));
      ASSERT_EQ(stage.Kontakty->GetCount(), 1);
      ExpectEnds(*stage.Kontakty->GetItem(0), {false, 3, 1, false, 3, 2});
    }
    if (s > 2) {
      ASSERT_EQ(stage.Podepreni->GetCount(), 1);
      EXPECT_EQ(stage.Podepreni->GetItem(0)->IndexBodu, 5);
    }
  }
  EXPECT_EQ(read->GetFaze(3)->Kontakty->GetItem(0)->Predchozi, read->GetFaze(2)->Kontakty->GetItem(0));
  EXPECT_EQ(read->GetFaze(4)->Podepreni->GetItem(0)->Predchozi, read->GetFaze(3)->Podepreni->GetItem(0));
  EXPECT_EQ(read->GetFaze(2)->Kontakty->GetItem(0)->Predchozi, nullptr);
}

TEST(BrenzoStringCommon, ElementTypesAndArcMessages) {
  EXPECT_EQ(ElementTypeName(0), "3-uzlový trojúhelník");
  EXPECT_EQ(ElementTypeName(1), "6-uzlový trojúhelník");
  EXPECT_THROW(ElementTypeName(2), Exception);
  EXPECT_EQ(ArcConstructionMessage(4), "Zadaný poloměr oblouku je menší než půlka vzdálenosti Zač,Kon.");
  EXPECT_EQ(ArcConstructionMessage(8), "Spojnice Zač a Kon svislá, nelze střed kružnice určit jeho Y-ovou souřadnicí.");
  EXPECT_EQ(ArcConstructionMessage(0), "");
  EXPECT_EQ(ArcConstructionMessage(9), "");
}

}  // namespace
