// The sheeting-check document: a new document, stages and their linked supports, the stored form
// with its link table, older and damaged forms, invalidation and the report tree.
#include "SelvanTestSupport.h"

#include "../../support/DamagedField.h"
#include "Dud2_Vypocet.h"
#include "KVSysUtils.h"

#include <limits>

namespace {

using selvantest::Document;
using selvantest::ReadBack;
using selvantest::Written;

std::vector<std::uint8_t> Saved(const TDud2Base& Doc) { return Written(Doc); }

std::unique_ptr<TDud2Base> Opened(const std::vector<std::uint8_t>& Data) {
  auto read = ReadBack(Data);
  auto* doc = dynamic_cast<TDud2Base*>(read.get());
  if (!doc) return nullptr;
  read.release();
  std::unique_ptr<TDud2Base> out(doc);
  out->Loaded();
  return out;
}

// A soil the soil dialog takes (Poisson's ratio within 0.05..0.49), for documents that are saved
// and read back.
void EnterableSoil(Document& D) { D.soil->ny = 0.3; }

// A document of three stages; the first stage's two supports reach the last stage, the second
// stage adds one.
struct ThreeStages : Document {
  ThreeStages() {
    EnterableSoil(*this);
    auto* a = new TDud2_Podpora;
    a->Hloubka = 1;
    auto* b = new TDud2_Podpora;
    b->Hloubka = 3;
    stage().AddPodpora(a);
    stage().AddPodpora(b);
    doc.AddFaze();
    TDud2Faze* second = doc.GetDud2Faze(2);
    auto* c = new TDud2_Podpora;
    c->Hloubka = 5;
    second->AddPodpora(c);
    doc.AddFaze();
  }
};

TEST(Dud2Base, NewDocument) {
  Document d;
  TDud2Base fresh;
  EXPECT_FALSE(fresh.GetModified());
  EXPECT_EQ(fresh.GetProgramKind(), 8);
  EXPECT_EQ(fresh.GetFazeList().GetCount(), 1);
  EXPECT_EQ(fresh.GetGeometrie().GetCount(), 1);
  EXPECT_EQ(fresh.GetGeometrie().DelkaSteny, 5.0);
  TDud2Faze& s = *fresh.GetAktDud2Faze();
  EXPECT_EQ(s.GetPodpory().GetCount(), 0);
  EXPECT_EQ(s.GetVypocet().Stav, 3);
  ASSERT_EQ(s.GetModulKh().KhZa->GetCount(), 2);
  EXPECT_EQ(s.GetModulKh().KhZa->GetPoint(2).X, 5.0);
  EXPECT_EQ(s.GetModulKh().KhZa->GetPoint(2).Y, 10.0);
  EXPECT_EQ(s.GetKonstrukce().GetKind(), 2);
}

TEST(Dud2Base, StagesCarryLinkedSupports) {
  ThreeStages d;
  TDud2Faze *s1 = d.doc.GetDud2Faze(1), *s2 = d.doc.GetDud2Faze(2), *s3 = d.doc.GetDud2Faze(3);
  ASSERT_EQ(s3->GetPodpory().GetCount(), 3);
  EXPECT_EQ(s1->GetPodpory().GetItem(1)->Dalsi, s2->GetPodpory().GetItem(1));
  EXPECT_EQ(s3->GetPodpory().GetItem(3)->Predchozi, s2->GetPodpory().GetItem(3));
  EXPECT_EQ(s2->GetPodpory().GetItem(3)->Predchozi, nullptr);
  // An edit carries forward; the force stays.
  s1->GetPodpory().GetItem(2)->Hloubka = 4;
  s3->GetPodpory().GetItem(2)->Sila = 77;
  s1->PodporaChanged(2);
  EXPECT_EQ(s3->GetPodpory().GetItem(2)->Hloubka, 4);
  EXPECT_EQ(s3->GetPodpory().GetItem(2)->Sila, 77);
  // Deleting the last stage and editing the new last one changes only that one.
  d.doc.DeleteLastFaze();
  EXPECT_EQ(d.doc.GetFazeList().GetCount(), 2);
  EXPECT_EQ(s2->GetPodpory().GetItem(1)->Dalsi, nullptr);
  s2->GetPodpory().GetItem(1)->Hloubka = 0.5;
  s2->PodporaChanged(1);
  EXPECT_EQ(s1->GetPodpory().GetItem(1)->Hloubka, 1);
  // A deleted support goes from its stage and the later ones.
  s1->DeletePodpora(1);
  EXPECT_EQ(s1->GetPodpory().GetCount(), 1);
  EXPECT_EQ(s2->GetPodpory().GetCount(), 2);
}

TEST(Dud2Base, SavesReopensAndSavesTheSameBytes) {
  ThreeStages d;
  d.stage().GetHloubeni().Navazka = true;
  d.stage().GetHloubeni().Zemina = d.soil;
  const std::vector<std::uint8_t> bytes = Saved(d.doc);
  std::unique_ptr<TDud2Base> again = Opened(bytes);
  ASSERT_TRUE(again);
  EXPECT_EQ(Saved(*again), bytes);
  TDud2Faze *s1 = again->GetDud2Faze(1), *s2 = again->GetDud2Faze(2), *s3 = again->GetDud2Faze(3);
  EXPECT_EQ(s1->GetPodpory().GetItem(2)->Dalsi, s2->GetPodpory().GetItem(2));
  EXPECT_EQ(s3->GetPodpory().GetItem(3)->Predchozi, s2->GetPodpory().GetItem(3));
  EXPECT_EQ(s1->GetHloubeni().Zemina, again->GetZeminy().GetItem(again->GetZeminy().GetBaseIndex()));

  // The link table closes the stream: two int32 per support, stage by stage.
  Bytes links;
  for (auto [p, n] : std::initializer_list<std::pair<int, int>>{{-1, 1}, {-1, 2}, {1, 1}, {2, 2}, {-1, 3}, {1, -1}, {2, -1}, {3, -1}})
    links.i32(p).i32(n);
  ASSERT_GT(bytes.size(), links.data.size());
  EXPECT_TRUE(std::equal(links.data.begin(), links.data.end(), bytes.end() - static_cast<long>(links.data.size())));

  // A damaged link index is a read error.
  std::vector<std::uint8_t> damaged = bytes;
  damaged[damaged.size() - 8] = 9;
  EXPECT_THROW(Opened(damaged), EReadError);

  // Version 0 has no link table: its supports open unlinked.
  const std::size_t wall = Written(d.doc.GetGeometrie()).size();
  std::vector<std::uint8_t> older(bytes.begin(), bytes.end() - static_cast<long>(links.data.size()));
  const std::size_t version = older.size() - wall - 1 - 4;
  ASSERT_EQ(older[version], 1);
  older[version] = 0;
  std::unique_ptr<TDud2Base> old = Opened(older);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->GetDud2Faze(3)->GetPodpory().GetCount(), 3);
  EXPECT_EQ(old->GetDud2Faze(1)->GetPodpory().GetItem(1)->Dalsi, nullptr);
  EXPECT_EQ(old->GetDud2Faze(2)->GetPodpory().GetItem(1)->Predchozi, nullptr);
}

TEST(Dud2Base, InvalidationAndInputCheck) {
  ThreeStages d;
  for (std::int32_t s = 1; s <= 3; ++s) d.doc.GetDud2Faze(s)->GetVypocet().Stav = 0;
  int calls = 0;
  d.doc.OnStagesInvalidated = [&] { ++calls; };
  d.doc.GetDud2Faze(2)->ActivateAndInvalidate();
  EXPECT_EQ(d.doc.GetDud2Faze(1)->GetVypocet().Stav, 0);
  EXPECT_EQ(d.doc.GetDud2Faze(2)->GetVypocet().Stav, 3);
  EXPECT_EQ(d.doc.GetDud2Faze(3)->GetVypocet().Stav, 3);
  EXPECT_EQ(calls, 1);
  // The excavation is cut to 0.1 m above the foot of the 5 m wall, the fill to 0.1 m above the
  // pit's bottom, as their entries take them.
  TDud2Faze& s = *d.doc.GetDud2Faze(2);
  s.GetHloubeni().HloubkaJamy = 8;
  s.GetHloubeni().MocnostVrstvy = 9;
  d.doc.InvalidateResults();
  EXPECT_DOUBLE_EQ(s.GetHloubeni().HloubkaJamy, 4.9);
  EXPECT_DOUBLE_EQ(s.GetHloubeni().MocnostVrstvy, 4.8);
  // A shallower pit takes its fill with it.
  s.GetHloubeni().HloubkaJamy = 2;
  d.doc.InvalidateResults();
  EXPECT_DOUBLE_EQ(s.GetHloubeni().MocnostVrstvy, 1.9);
  s.GetHloubeni().Navazka = true;
  std::string text;
  s.CheckData(text);
  EXPECT_EQ(text, "V navážce není přiřazena žádná zemina!");
}

// The pit's depth is bounded by the wall (to 0.1 m above its 5 m foot) and the fill's thickness by
// the pit (to 0.1 m above its bottom): a job beyond either is refused as the entries refuse it.
TEST(Dud2Base, APitOrFillBeyondWhatTheWallLeavesIsAReadError) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    double Depth, Thickness;
    bool Opens;
  } cases[] = {{4.9, 0.5, true}, {4.91, 0.5, false}, {9.8, 0.5, false}, {inf, 0.5, false}, {nan, 0.5, false},
               {2, 1.9, true},   {2, 0, true},      {2, 1.91, false},  {2, inf, false},   {2, nan, false},
               {0.05, 0, true},  {0.05, 0.01, false}};
  for (const Case& c : cases) {
    Document d;
    EnterableSoil(d);
    d.doc.InvalidateResults();
    ASSERT_DOUBLE_EQ(d.doc.GetGeometrie().DelkaSteny, 5.0);
    d.stage().GetHloubeni().HloubkaJamy = c.Depth;
    d.stage().GetHloubeni().MocnostVrstvy = c.Thickness;
    const std::vector<std::uint8_t> bytes = Saved(d.doc);
    if (c.Opens) {
      std::unique_ptr<TDud2Base> again;
      EXPECT_NO_THROW(again = Opened(bytes)) << c.Depth << " " << c.Thickness;
      if (again) EXPECT_EQ(again->GetAktDud2Faze()->GetHloubeni().HloubkaJamy, c.Depth);
    } else {
      EXPECT_THROW(Opened(bytes), EReadError) << c.Depth << " " << c.Thickness;
    }
  }
}

TEST(Dud2Base, ReportTreeListsComputedStagesAndTheActiveOne) {
  selvantest::CzechTexts texts;
  ThreeStages d;
  d.doc.AktFaze = d.doc.GetDud2Faze(2);
  d.doc.GetDud2Faze(1)->GetVypocet().Stav = 0;
  std::int32_t count = 0;
  d.doc.GetCount(&count);
  EXPECT_EQ(count, 8);
  auto item = [&](std::int32_t i) {
    velt::com::IUnknown* p = nullptr;
    d.doc.GetItem(i, &p);
    return p;
  };
  EXPECT_TRUE(item(3));
  EXPECT_TRUE(item(5));
  EXPECT_TRUE(item(6));
  EXPECT_FALSE(item(7));
  EXPECT_FALSE(item(2));
  velt::com::IUnknown* p = nullptr;
  EXPECT_NE(d.stage().GetItem(10, &p), velt::com::S_OK);
  std::string title;
  d.doc.GetDud2Faze(2)->GetTitle(&title);
  EXPECT_EQ(title, "Fáze 2");
}

TEST(Dud2Base, LoadedOutsideTheHomeCountryGivesKhAndWpOne) {
  Document d;
  EnterableSoil(d);
  d.doc.GetNastaveni().Wp = 0.5;
  d.stage().GetModulKh().Zadat = false;
  auto again = Opened(Saved(d.doc));
  ASSERT_TRUE(again);
  const std::int32_t country = velt::GetAppCountry();
  if ((country & 0xFFFF) != 2852) {
    EXPECT_EQ(again->GetNastaveni().Wp, 1.0);
    EXPECT_TRUE(again->GetAktDud2Faze()->GetModulKh().Zadat);
    EXPECT_TRUE(again->GetModified());
  }
}

TEST(Dud2Base, DrawingRectanglesFollowTheDrawingUnit) {
  Document d;
  const double w = d.doc.DrawingSize(), L = d.doc.GetGeometrie().DelkaSteny;
  const TXYRect left = d.stage().LeftDiagramRect(), right = d.stage().RightDiagramRect();
  EXPECT_DOUBLE_EQ(left.X1, -3.3 * w);
  EXPECT_DOUBLE_EQ(left.X2, -2.5 * w);
  EXPECT_DOUBLE_EQ(left.Y2, L);
  EXPECT_DOUBLE_EQ(right.X1, 2.6 * w);
  EXPECT_DOUBLE_EQ(right.X2, 3.4 * w);
  const TXYRect pit = d.stage().HloubeniRect();
  EXPECT_DOUBLE_EQ(pit.Y1, d.stage().GetHloubeni().HloubkaJamy);
  EXPECT_DOUBLE_EQ(pit.Y2, d.stage().GetKonstrukce().H + 1);
}

// A point of the analysis output's pressure diagrams that is not a number is refused where the row
// is read: drawing the diagram's pattern over it did not end.
TEST(Dud2Base, APressurePointThatIsNotANumberIsAReadError) {
  using namespace velt::test;
  TDud2_Vypocet v;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{1.4375, 3.0625}, std::pair{4.0, 12.5}}) {
    const TBodRady p = MakeBodRady(false, x, y);
    v.TlakPred->Add(&p);
  }
  const std::string bytes = ObjectBytes(v);
  ASSERT_TRUE(ReadsBack(bytes));
  const std::size_t x = OffsetOfDouble(bytes, 1.4375), y = OffsetOfDouble(bytes, 3.0625);
  ASSERT_NE(x, std::string::npos);
  ASSERT_NE(y, std::string::npos);
  // The high words of a double set to -1 and to 2^31 - 1: both are not numbers.
  for (std::size_t at : {x + 4, y + 4})
    for (std::int32_t high : {-1, 0x7FFFFFFF}) EXPECT_FALSE(ReadsBack(WithInt32At(bytes, at, high))) << at << " " << high;
  // 0x7FF00000 in the high word is an infinity.
  EXPECT_FALSE(ReadsBack(WithInt32At(WithInt32At(bytes, y, 0), y + 4, 0x7FF00000)));
}

// The analysis frame shows one of three label sizes and one of three ways of drawing the values: a
// file with another size, or with none of the three ways, is refused where it is read, and so is
// the job that holds it, instead of opening and failing in the frame.
TEST(Dud2Base, ALabelSizeOrADrawingChoiceTheFrameCannotShowIsAReadError) {
  using namespace velt::test;
  TDud2_Vypocet v;
  const std::size_t at = FieldOffset(v, v.VelikostPopisu, 5);
  const std::string bytes = ObjectBytes(v);
  for (std::int32_t size : {3, 4, 5}) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, size))) << size;
  for (std::int32_t size : {2, 6, 0, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)})
    EXPECT_FALSE(ReadsBack(WithInt32At(bytes, at, size))) << size;
  for (std::uint8_t kresba : {TDud2_Vypocet::kKreslitVse, TDud2_Vypocet::kNekreslitHodnoty, TDud2_Vypocet::kKreslitVyznamne}) {
    v.Kresba = kresba;
    EXPECT_TRUE(ReadsBack(ObjectBytes(v))) << int(kresba);
  }
  for (std::uint8_t kresba : {0, TDud2_Vypocet::kSrafovat | TDud2_Vypocet::kPrubehySilne}) {
    v.Kresba = kresba;
    EXPECT_FALSE(ReadsBack(ObjectBytes(v))) << int(kresba);
  }
  Document d;
  d.stage().GetVypocet().VelikostPopisu = 7;
  EXPECT_THROW(Opened(Saved(d.doc)), EReadError);
}

}  // namespace

namespace {

// A Kh course as the point dialog takes it: depths on the 5 m wall, moduli from 0 to 10^5 MN/m3.
// A course of a shorter wall opens carried down to this wall's toe, as the wall's edits leave it;
// one point off the wall, a modulus outside its range, or no point at all is refused.
TEST(Dud2Base, AKhCourseOffTheWallOrOutsideItsRangeIsAReadError) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* Name;
    std::vector<std::pair<double, double>> Points;
    bool Opens;
  } cases[] = {
      {"as edited", {{0, 0}, {2.5, 8}, {5, 10}}, true},
      {"the greatest modulus", {{0, 1e5}, {5, 0}}, true},
      {"short of the toe", {{0, 0}, {4, 8}}, true},
      {"one point", {{0, 6}}, true},
      {"no point", {}, false},
      {"a depth above the top", {{-0.5, 0}, {5, 10}}, false},
      {"a depth below the toe", {{0, 0}, {5.5, 10}}, false},
      {"a negative modulus", {{0, 0}, {2.5, -1}, {5, 10}}, false},
      {"a modulus beyond its range", {{0, 0}, {5, 1.01e5}}, false},
      {"a modulus that is no number", {{0, 0}, {5, nan}}, false},
      {"an infinite depth", {{0, 0}, {inf, 10}}, false},
  };
  for (const auto& c : cases) {
    for (int row = 0; row < 4; ++row) {
      SCOPED_TRACE(std::string(c.Name) + ", row " + std::to_string(row));
      Document d;
      EnterableSoil(d);
      d.doc.InvalidateResults();
      ASSERT_DOUBLE_EQ(d.doc.GetGeometrie().DelkaSteny, 5.0);
      TQLRadaBodu& kh = *d.stage().GetModulKh().Rows()[static_cast<std::size_t>(row)];
      kh.Clear();
      for (const auto& [x, y] : c.Points) {
        const TBodRady p = MakeBodRady(false, x, y);
        kh.Add(&p);
      }
      const std::vector<std::uint8_t> bytes = Saved(d.doc);
      if (!c.Opens) {
        EXPECT_THROW(Opened(bytes), EReadError);
        continue;
      }
      std::unique_ptr<TDud2Base> again;
      ASSERT_NO_THROW(again = Opened(bytes));
      const TQLRadaBodu& read = *again->GetAktDud2Faze()->GetModulKh().Rows()[static_cast<std::size_t>(row)];
      EXPECT_EQ(read.FirstX(), 0);
      EXPECT_EQ(read.LastX(), 5);
      EXPECT_EQ(read.YAt(0), c.Points.front().second);
      EXPECT_EQ(Saved(*Opened(Saved(*again))), Saved(*again));
    }
  }
}

}  // namespace

namespace {

// An analysed stage's deflection and the offsets it carries over run along the wall's nodes from
// its top to its toe, where the next stage's analysis takes them: an analysed stage whose row stops
// short of either end is refused on opening, one not analysed keeps what it holds.
TEST(Dud2Base, AnAnalysedStagesCarriedRowShortOfTheWallIsAReadError) {
  const auto opens = [](bool Computed, bool Deflection, std::vector<std::pair<double, double>> Points) {
    Document d;
    EnterableSoil(d);
    d.doc.InvalidateResults();
    TDud2_Vypocet& v = d.stage().GetVypocet();
    for (TQLRadaBodu* row : {v.VysledkyMKP->Deformace.get(), v.PosunZa.get()}) {
      row->Clear();
      for (double x : {0.0, 2.5, 5.0}) {
        const TBodRady p = MakeBodRady(false, x, -1);
        row->Add(&p);
      }
    }
    TQLRadaBodu& row = Deflection ? *v.VysledkyMKP->Deformace : *v.PosunZa;
    row.Clear();
    for (const auto& [x, y] : Points) {
      const TBodRady p = MakeBodRady(false, x, y);
      row.Add(&p);
    }
    v.Stav = Computed ? TDud2_Vypocet::kSpocteno : TDud2_Vypocet::kNespocteno;
    try {
      return Opened(Saved(d.doc)) != nullptr;
    } catch (const EReadError&) {
      return false;
    }
  };
  for (bool deflection : {true, false}) {
    SCOPED_TRACE(deflection ? "deflection" : "offsets");
    EXPECT_TRUE(opens(true, deflection, {{0, 0}, {2.5, -3}, {5, -1}}));
    EXPECT_FALSE(opens(true, deflection, {{0, 0}, {2.5, -3}, {4, -1}}));
    EXPECT_FALSE(opens(true, deflection, {{0.5, 0}, {5, -1}}));
    EXPECT_FALSE(opens(true, deflection, {{0, 0}, {5.5, -1}}));
    EXPECT_FALSE(opens(true, deflection, {}));
    EXPECT_TRUE(opens(false, deflection, {{0, 0}, {4, -1}}));
  }
}

}  // namespace

namespace {

// The marks the frames and their layers set while the user looks, the focus, the selection and the
// deletion mark of a wall section, a support and an anchor, are no part of the job: a job holding
// them saves the bytes of the job without them. The anchor's analysis bit (the slopes' result) is
// the job's and stays.
TEST(Dud2Base, TheMarksOfALookAreNotStored) {
  Document d;
  EnterableSoil(d);
  auto* support = new TDud2_Podpora;
  support->Hloubka = 1;
  d.stage().AddPodpora(support);
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1};
  anchor->Delka = 5;
  anchor->CalcKonec();
  std::int32_t at = -1;
  d.stage().AddKotva(at, anchor);
  anchor->SetFlag(true);
  TDud2_GeometrieUsek& section = *d.doc.GetGeometrie().GetItem(d.doc.GetGeometrie().GetBaseIndex());
  const std::vector<std::uint8_t> plain = Written(d.doc);
  for (const std::uint8_t marks : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{4}, std::uint8_t{7}}) {
    SCOPED_TRACE(static_cast<int>(marks));
    section.Flags = marks;
    support->Flags = marks;
    anchor->Flags = static_cast<std::uint8_t>(TQLKotva::kFlagVysledek | marks);
    EXPECT_EQ(Written(d.doc), plain);
  }
  const std::unique_ptr<TVeltObject> object = ReadBack(Written(d.doc));
  auto* read = dynamic_cast<TDud2Base*>(object.get());
  ASSERT_NE(read, nullptr);
  const TQLKotvaList& anchors = read->GetAktDud2Faze()->GetKotvy();
  EXPECT_EQ(anchors.GetKotva(anchors.GetBaseIndex())->Flags, TQLKotva::kFlagVysledek);
}

}  // namespace
