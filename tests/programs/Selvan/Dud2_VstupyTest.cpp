// The stage inputs and the analysis record: defaults, stored forms against hand-built bytes,
// reading older and damaged forms, and the report sections.
#include "SelvanTestSupport.h"
#include "../../support/DamagedField.h"

#include <cmath>

namespace {

using selvantest::ReadBack;
using selvantest::Written;

TEST(Dud2Vstupy, SupportWrittenInTheLandedLayoutReadsUnderTheNewNames) {
  const TDud2_Podpora fresh;
  EXPECT_EQ(fresh.Hloubka, 0.0);
  EXPECT_EQ(fresh.Vzdalenost, 1.0);
  EXPECT_EQ(fresh.Deformace, 0.0);
  EXPECT_EQ(fresh.Sila, 0.0);
  EXPECT_FALSE(fresh.VynucenaDeformace);
  Bytes b;
  b.str("TDud2_Podpora").i32(0).i32(0).i32(1).u8(1).f64(2.5).f64(1.5).f64(-12).f64(340).u8(1);
  auto read = ReadBack(b.data);
  auto* s = dynamic_cast<TDud2_Podpora*>(read.get());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Flags, TDud2_Podpora::c_Dud2PodporaFocus);
  EXPECT_EQ(s->Hloubka, 2.5);
  EXPECT_EQ(s->Vzdalenost, 1.5);
  EXPECT_EQ(s->Deformace, -12);
  EXPECT_EQ(s->Sila, 340);
  EXPECT_TRUE(s->VynucenaDeformace);
  EXPECT_FALSE(s->Predchozi || s->Dalsi);
  // The focus mark it was saved with is the frame's, while the user looked: not stored again.
  Bytes stored;
  stored.str("TDud2_Podpora").i32(0).i32(0).i32(1).u8(0).f64(2.5).f64(1.5).f64(-12).f64(340).u8(1);
  EXPECT_EQ(Written(*s), stored.data);
}

TEST(Dud2Vstupy, ExcavationStreamAndReport) {
  selvantest::CzechTexts texts;
  TDud2_Hloubeni pit;
  EXPECT_EQ(pit.HloubkaJamy, 1.0);
  EXPECT_EQ(pit.MocnostVrstvy, 0.9);
  EXPECT_FALSE(pit.Navazka);
  pit.Rezerva = 9;
  pit.HloubkaJamy = 4;
  pit.MocnostVrstvy = 1.5;
  pit.Navazka = true;
  Bytes b;
  b.str("TDud2_Hloubeni").i32(0).i32(0).i32(9).u8(1).f64(4).f64(1.5).u8(1);
  EXPECT_EQ(Written(pit), b.data);
  EXPECT_EQ(Written(*ReadBack(b.data)), b.data);
  EXPECT_DOUBLE_EQ(pit.EffectiveDepth(), 2.5);
  pit.MocnostVrstvy = 5;
  EXPECT_EQ(pit.EffectiveDepth(), 0.0);
  pit.MocnostVrstvy = 1.5;
  // A fill without its soil: the warning line, then the thickness.
  EXPECT_EQ(selvantest::ReportLines([&](auto* out) { pit.WriteVypis(out, 0); }),
            (std::vector<std::string>{"Hloubka výkopu h = 4.00 m", "V navážce není přiřazena žádná zemina!",
                                      "Mocnost navážky = 1.50 m", ""}));
}

TEST(Dud2Vstupy, SubgradeModulusAndInternalStabilityRecords) {
  selvantest::CzechTexts texts;
  TDud2_ModulKh kh;
  EXPECT_TRUE(kh.Zadat);
  const TBodRady p = MakeBodRady(true, 0, 5);
  kh.KhZa->Add(&p);
  kh.Zadat = false;
  EXPECT_EQ(selvantest::ReportLines([&](auto* out) { kh.WriteVypis(out, 0); }),
            (std::vector<std::string>{"Modul reakce podloží se počítá z deformačních modulů zemin.", ""}));
  auto read = ReadBack(Written(kh));
  auto* k = dynamic_cast<TDud2_ModulKh*>(read.get());
  ASSERT_TRUE(k);
  EXPECT_FALSE(k->Zadat);
  EXPECT_EQ(k->KhZa->GetCount(), 1);
  EXPECT_EQ(k->KhPred->GetCount(), 0);

  TDud2_VnitrStab record;
  EXPECT_EQ(record.KotvaMin, 0);
  EXPECT_TRUE(record.Vyhovuje);
  EXPECT_EQ(record.StupenMin, 0.0);
  record.Rezerva = 3;
  record.KotvaMin = 2;
  record.Vyhovuje = false;
  record.StupenMin = 1.25;
  record.Rezerva2 = 8;
  const std::vector<std::uint8_t> bytes = Written(record);
  Bytes head;
  head.str("TDud2_VnitrStab").i32(0).i32(0).i32(3).u8(1).i32(2).u8(0).f64(1.25).f64(8);
  ASSERT_GT(bytes.size(), head.data.size() + 16);
  EXPECT_TRUE(std::equal(head.data.begin(), head.data.end(), bytes.begin()));
  EXPECT_EQ(Written(*ReadBack(bytes)), bytes);
}

TEST(Dud2Vypocet, DefaultsStreamAndOlderVersions) {
  TDud2_Vypocet v;
  EXPECT_EQ(v.Stav, 3);
  EXPECT_EQ(v.Kresba, 12);
  EXPECT_TRUE(v.GetKresba(TDud2_Vypocet::kKreslitVyznamne) && v.GetKresba(TDud2_Vypocet::kSrafovat));
  EXPECT_EQ(v.VelikostPopisu, 4);
  for (double d : {0.0, 2.0, 4.0}) {
    const TBodRady a = MakeBodRady(true, d, d * d);
    v.AktivniPred->Add(&a);
    v.ModulZaStary->Add(&a);
  }
  v.Stav = 0;
  v.PocetIteraci = 7;
  const TBodRady r = MakeBodRady(true, 1.0, -2.0);
  v.PosunZa->Add(&r);
  const std::vector<std::uint8_t> bytes = Written(v);
  auto read = ReadBack(bytes);
  auto* w = dynamic_cast<TDud2_Vypocet*>(read.get());
  ASSERT_TRUE(w);
  EXPECT_EQ(Written(*w), bytes);  // although the first row stands twice in the stream
  EXPECT_EQ(w->PocetIteraci, 7);
  EXPECT_EQ(w->AktivniPred->GetCount(), 3);

  // The level's head: version 2, reserved, state, page, drawing bits, label size, print flag.
  Bytes head;
  head.str("TDud2_Vypocet").i32(0).i32(2).i32(0).i32(0).i32(0).u8(12).i32(4).u8(1);
  EXPECT_TRUE(std::equal(head.data.begin(), head.data.end(), bytes.begin()));

  // Version 1 has no offsets row: it reads as (0, 0), (10, 0). The row is the last thing written.
  TDud2_Vypocet empty;
  std::vector<std::uint8_t> older = Written(empty);
  const std::vector<std::uint8_t> row = [&] {
    TMemoryStream s;
    WriteRadaBodu(s, empty.PosunZa.get());
    return Contents(s);
  }();
  older.resize(older.size() - row.size());
  Bytes version;
  version.str("TDud2_Vypocet").i32(0);
  older[version.data.size()] = 1;
  auto one = ReadBack(older);
  auto* o = dynamic_cast<TDud2_Vypocet*>(one.get());
  ASSERT_TRUE(o);
  ASSERT_EQ(o->PosunZa->GetCount(), 2);
  EXPECT_EQ(o->PosunZa->GetPoint(1).X, 0.0);
  EXPECT_EQ(o->PosunZa->GetPoint(2).X, 10.0);
  EXPECT_EQ(o->PosunZa->GetPoint(2).Y, 0.0);

  // A state outside 0, 1 and 3 reads as not computed.
  std::vector<std::uint8_t> odd = bytes;
  odd[version.data.size() + 8] = 2;
  auto two = ReadBack(odd);
  EXPECT_EQ(dynamic_cast<TDud2_Vypocet*>(two.get())->Stav, 3);
}

// Each extreme of a stage's results as a value of any quantity, as the analysis leaves it; one that
// is no number (or beyond any quantity) is refused where the stage is read, instead of a "nan" in
// the text output.
TEST(Dud2Vypocet, AResultExtremeThatIsNoNumberIsAReadError) {
  double TVystupy_MKP::*const extremes[] = {&TVystupy_MKP::ExtDeformace, &TVystupy_MKP::ExtPootoceni,
                                            &TVystupy_MKP::ExtPosouvajici, &TVystupy_MKP::ExtNapeti,
                                            &TVystupy_MKP::MaxMoment, &TVystupy_MKP::MinMoment,
                                            &TVystupy_MKP::MaxAbsMoment};
  for (double TVystupy_MKP::*field : extremes) {
    const auto reads = [&](double V) {
      TDud2_Vypocet v;
      (*v.VysledkyMKP).*field = V;
      return velt::test::ReadsBack(velt::test::ObjectBytes(v));
    };
    for (double v : {0.0, -73.3, 1e15}) EXPECT_TRUE(reads(v)) << v;
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) EXPECT_FALSE(reads(v)) << v;
  }
}

// The pit's depth above 0 (shown with two decimals) and the fill's thickness from 0, both within
// the length bound of 10^5 m, are read as their entries take them before a wall narrows them.
TEST(Dud2Vstupy, APitValueItsEntryWouldRefuseIsAReadError) {
  velt::test::ExpectOnlyTakenValuesRead<TDud2_Hloubeni>(
      {{"hloubka", &TDud2_Hloubeni::HloubkaJamy, {0.01, 4.9, 1e5}, {std::nan(""), HUGE_VAL, 0.0, 0.004, -1.0, 1.01e5}},
       {"mocnost", &TDud2_Hloubeni::MocnostVrstvy, {0.0, 0.9}, {std::nan(""), -HUGE_VAL, -0.01, 1.01e5}}});
}

}  // namespace

namespace {

// A support's spacing from 0.1 m to 1000 m and a forced displacement within a metre either way, as
// the support dialog takes them; a displacement carried over from an analysis and the force are
// any number. The depth is checked against the wall with the document.
TEST(Dud2Vstupy, ASupportValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan("");
  velt::test::ExpectOnlyTakenValuesRead<TDud2_Podpora>(
      {{"vzdálenost", &TDud2_Podpora::Vzdalenost, {0.1, 2.5, 1000}, {nan, HUGE_VAL, 0.0, 0.09, -1.0, 1000.01}},
       {"síla", &TDud2_Podpora::Sila, {0.0, -1e300, 1e300}, {nan, HUGE_VAL}}});
  const auto forced = [](TDud2_Podpora& P) { P.VynucenaDeformace = true; };
  velt::test::ExpectOnlyTakenValuesRead<TDud2_Podpora>(
      {{"vynucená deformace", &TDud2_Podpora::Deformace, {-1000, 0.0, 12.5, 1000}, {nan, -HUGE_VAL, -1000.5, 1000.5}}},
      forced);
  velt::test::ExpectOnlyTakenValuesRead<TDud2_Podpora>(
      {{"přenesená deformace", &TDud2_Podpora::Deformace, {-1e6, 1e300}, {nan, HUGE_VAL}}});
}

}  // namespace
