// The wall's sections: their values per metre against hand-worked figures, the drawing
// rectangles, the stored form against hand-built bytes and the report.
#include "SelvanTestSupport.h"
#include "../../support/DamagedField.h"

#include "ComUtils.h"
#include "MaterialCatalogue.h"
#include "ComCreate.h"
#include "SteelSections.h"

#include <cmath>

namespace {

using selvantest::Written;

// Each section is measured per metre run of wall, so a single pile, beam or own section is divided
// by its spacing or width. For the pile the area is π/4 · 1² / 1.0 = 0.7854 and the inertia π/64 /
// 1.0 = 0.04909. Dividing by the entered 0.8 would give 0.9817 instead.
TEST(Dud2Geometrie, SectionValuesPerMetreOfWall) {
  struct Case {
    const char* Name;
    std::int32_t Kind;
    double A, I;
  };
  TDud2_GeometrieUsek pile, wall, own, steel, sheet;
  pile.TypSteny = 0;
  pile.ProfilZivira = 1.0;
  pile.OsovaVzdal = 0.8;  // closer than the diameter: the diameter counts
  wall.TypSteny = 1;
  wall.TloustkaSteny = 0.5;
  own.TypSteny = 4;
  own.Jiny_A = 0.02;
  own.Jiny_I = 0.0004;
  own.Jiny_b1 = 0.5;
  steel.TypSteny = 3;
  steel.OsovaVzdalProfilu = 2.0;  // the default IPE 200: 28.5 cm², 1943 cm⁴
  sheet.TypSteny = 2;
  sheet.TypStetovnice = 1;
  // Worked by hand: wall 0.5³ / 12 = 0.0104167; own section 0.02 / 0.5 = 0.04 and 0.0004 / 0.5 =
  // 0.0008; steel beam 28.5 cm² / 2 m = 14.25e-4 m² and 1943 cm⁴ / 2 m = 971.5e-8 m⁴.
  const std::pair<const TDud2_GeometrieUsek*, std::array<double, 2>> cases[] = {
      {&pile, {0.7854, 0.04909}},   {&wall, {0.5, 0.0104167}},      {&own, {0.04, 0.0008}},
      {&steel, {14.25e-4, 971.5e-8}}, {&sheet, {0.015525, 0.0001485}},
  };
  for (const auto& [section, expected] : cases) {
    double A = 0, I = 0, E = 0, G = 0;
    section->CalcAIEG(A, I, E, G);
    // The tolerance is relative because the inertias go down to about 1e-5, where a fixed 1e-4
    // would accept even zero.
    EXPECT_NEAR(A, expected[0], 1e-4 * expected[0]) << section->TypSteny;
    EXPECT_NEAR(I, expected[1], 1e-4 * expected[1]) << section->TypSteny;
  }
  double A = 0, I = 0, E = 0, G = 0;
  // The own section was never given moduli, so these are the values a new section starts with, in
  // MPa.
  own.CalcAIEG(A, I, E, G);
  EXPECT_EQ(E, 27000.0);
  EXPECT_EQ(G, 11300.0);
  // Other kinds take E and G from their material.
  velt::com::ComPtr<velt::materials::IMaterialBase> material;
  // A new section already carries a material. Without one there would be nothing to query on the
  // next line, hence the fatal check.
  ASSERT_TRUE(wall.Material);
  wall.Material->QueryInterface(velt::materials::IMaterialBase::iid(), material.PutVoid());
  double e = 0, g = 0;
  material->GetModulus(&e);
  material->GetShearModulus(&g);
  wall.CalcAIEG(A, I, E, G);
  EXPECT_EQ(E, e);
  EXPECT_EQ(G, g);
}

TEST(Dud2Geometrie, KindNamesAndTheirInternalError) {
  EXPECT_EQ(GetSectionKindName(0), "Pilotová stěna");
  EXPECT_EQ(GetSectionKindName(3), "Ocelový I-průřez ");
  EXPECT_EQ(GetSectionKindName(4), "Vlastní zadání A,I,E,G ");
  try {
    // Kinds run from 0 to 4, so 5 is the first number without a name. FAIL is reached only if
    // nothing was thrown.
    GetSectionKindName(5);
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("Dud2_Geometrie (1)"), std::string::npos);
  }
}

TEST(Dud2Geometrie, LengthAndRectanglesOfThreeSections) {
  TDud2_Geometrie wall;
  for (double l : {2.0, 3.0, 5.0}) {
    auto* s = new TDud2_GeometrieUsek;
    s->DelkaUseku = l;
    wall.Add(s);
  }
  wall.CalcRohy();
  EXPECT_DOUBLE_EQ(wall.DelkaSteny, 10.0);
  const double tops[] = {0, 2, 5}, bottoms[] = {2, 5, 10};
  // GetItem counts from 1 while the expected arrays count from 0.
  for (int i = 0; i < 3; ++i) {
    const auto& r = wall.GetItem(i + 1)->Rohy;
    // Every rectangle is as wide as a thirtieth of the whole wall's length, not of its own
    // section: 10 / 30 = 0.3333, drawn to the left of X = 0. Corners 0 and 2 lie at the section's
    // bottom and 1 and 3 at its top, with Y growing downwards.
    EXPECT_NEAR(r[0].X, -10.0 / 30, 1e-12);
    EXPECT_NEAR(-r[0].X, 0.3333, 1e-4);
    EXPECT_EQ(r[0].Y, bottoms[i]);
    EXPECT_EQ(r[1].Y, tops[i]);
    EXPECT_EQ(r[2].X, 0.0);
    EXPECT_EQ(r[2].Y, bottoms[i]);
    EXPECT_EQ(r[3].Y, tops[i]);
  }
  // A wall without sections must get through the same calculation and end with length zero.
  TDud2_Geometrie empty;
  empty.CalcRohy();
  EXPECT_EQ(empty.DelkaSteny, 0.0);
}

TEST(Dud2Geometrie, SectionStreamMatchesHandBuiltBytes) {
  TDud2_GeometrieUsek s;
  s.TypSteny = 4;
  s.TypStetovnice = 3;
  s.Flags = TDud2_GeometrieUsek::c_GeometrieUsekSelect;
  s.DelkaUseku = 6.5;
  s.Jiny_A = 0.02;
  s.Rezerva = 7.0;
  s.Jiny_I = 0.0004;
  // Without a material the stream holds just an empty class id in its place, which keeps the
  // expected bytes short enough to build by hand.
  s.Material.Reset();
  s.Rohy[2] = TXYPt{1.5, 2.5};
  Bytes expected;
  // The selection mark is the frame's, while the user looks: not stored.
  expected.str("TDud2_GeometrieUsek").i32(0).i32(0).i32(1).u8(0).i32(4).i32(3);
  // The order is the stored layout, not a free choice: the reserved value sits between the own
  // width and the own moduli, and leaving it out would move everything after it by eight bytes.
  for (double v : {s.DelkaUseku, s.KoefRedukce, s.Jiny_A, s.Jiny_I, s.Jiny_b1, s.Rezerva, s.Jiny_E, s.Jiny_G,
                   s.ProfilZivira, s.OsovaVzdal, s.TloustkaSteny, s.OsovaVzdalProfilu})
    expected.f64(v);
  for (const TXYPt& p : s.Rohy) expected.f64(p.X).f64(p.Y);
  expected.raw(&velt::com::GUID_NULL, 16);  // no material
  const velt::com::CLSID section = velt::editors::SteelSectionClassId();
  expected.raw(&section, 16).i32(100).i32(7);  // IPE 200
  EXPECT_EQ(Written(s), expected.data);

  // Read back: every value, the reserved one too, and both components.
  TDud2_GeometrieUsek t;
  t.TypSteny = 2;
  t.OsovaVzdalProfilu = 3;
  // The second argument is the row in the series, counted from 1, so row 1 is IPE 80. A row other
  // than the default 7 proves that the component's data is read, not merely created anew.
  t.Prurez = velt::editors::CreateSteelSection(100, 1);
  t.Rezerva = -4;
  auto read = selvantest::ReadBack(Written(t));
  auto* u = dynamic_cast<TDud2_GeometrieUsek*>(read.get());
  ASSERT_TRUE(u);
  EXPECT_EQ(u->TypSteny, 2);
  EXPECT_EQ(u->Rezerva, -4);
  EXPECT_EQ(u->OsovaVzdalProfilu, 3);
  ASSERT_TRUE(u->Prurez && u->Material);
  std::string name;
  u->Prurez->GetName(&name);
  EXPECT_EQ(name, "IPE 80");
  // Writing the copy again also covers the fields that have no check of their own above.
  EXPECT_EQ(Written(*u), Written(t));

  // A set wider than one byte is the stream's read error.
  std::vector<std::uint8_t> wide = Written(t);
  // The set's width follows the name's length (4 bytes), the name (19) and two integers (8), so
  // its low byte is at offset 31. Changing it from 1 to 2 claims a two-byte set.
  const std::size_t at = 4 + std::string("TDud2_GeometrieUsek").size() + 8;
  wide[at] = 2;
  EXPECT_THROW(selvantest::ReadBack(wide), EReadError);
}

TEST(Dud2Geometrie, WallStreamAndReport) {
  selvantest::CzechTexts texts;
  TDud2_Geometrie wall;
  EXPECT_EQ(selvantest::ReportLines([&](auto* out) { wall.WriteVypis(out, 0); }),
            (std::vector<std::string>{"Geometrie konstrukce"}));
  auto* s = new TDud2_GeometrieUsek;
  s->Material.Reset();
  wall.Add(s);
  // The wall length is stored as last calculated, so this must come before writing; the single
  // section's default length gives the 5.0 expected below.
  wall.CalcRohy();
  wall.Tisknout = false;
  Bytes tail;
  tail.i32(0).u8(0).f64(5.0);  // the list's level: version, print flag, wall length
  const std::vector<std::uint8_t> bytes = Written(wall);
  EXPECT_TRUE(std::equal(tail.data.begin(), tail.data.end(), bytes.end() - static_cast<long>(tail.data.size())));
  auto read = selvantest::ReadBack(bytes);
  EXPECT_EQ(Written(*read), bytes);
  // The print flag is off here, yet WriteVypis still writes the full report when called directly.
  const std::vector<std::string> lines = selvantest::ReportLines([&](auto* out) { wall.WriteVypis(out, 0); });
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Délka stěny l =  5.00 m");
  EXPECT_EQ(lines[3], "Typ průřezu : Železobetonová obdélníková stěna");
}

TEST(SteelSections, TheTableServesTheBeamsAndTheSectionComponent) {
  const auto& ipe = velt::editors::RolledISections(velt::editors::kIpeSeries);
  ASSERT_EQ(ipe.size(), 11u);
  EXPECT_STREQ(ipe[6].Name, "IPE 200");
  EXPECT_TRUE(velt::editors::RolledISections(101).empty());
  // The series has 11 rows, so row 12 gives a null section rather than an exception. Row 7 below
  // is the table's element 6, IPE 200.
  EXPECT_FALSE(velt::editors::CreateSteelSection(100, 12));
  auto section = velt::editors::CreateSteelSection(100, 7);
  double a = 0, i = 0;
  section->GetArea(&a);
  section->GetInertia(&i);
  // The component answers in m² and m⁴, although the table's figures are usually quoted in cm² and
  // cm⁴.
  EXPECT_DOUBLE_EQ(a, 28.5e-4);
  EXPECT_DOUBLE_EQ(i, 1943e-8);
  EXPECT_TRUE(velt::com::IsStoredClass(velt::editors::IVeltSteelSection::iid(), velt::editors::SteelSectionClassId()));
}

}  // namespace

namespace {

// Each field of a section as the section dialog takes it, for the kind that shows it; a field of
// another kind keeps what it holds. The length and the reduction hold for every kind.
TEST(Dud2Geometrie, ASectionValueItsDialogWouldRefuseIsAReadError) {
  using U = TDud2_GeometrieUsek;
  const double nan = std::nan("");
  const auto kind = [](std::int32_t Kind) { return [Kind](U& S) { S.TypSteny = Kind; }; };
  const auto reads = velt::test::TReadsBackObject{};
  // Each row gives a field, values that must read back and values that must be refused. The limits
  // themselves are taken: a length of 0.1 or 1000 reads, 0.09 or 1000.5 does not. An empty last
  // list means that nothing is refused for this kind.
  velt::test::ExpectOnlyTakenValuesRead<U>(
      {{"délka úseku", &U::DelkaUseku, {0.1, 6, 1000}, {nan, HUGE_VAL, 0.0, 0.09, -5.0, 1000.5}},
       {"koef. redukce", &U::KoefRedukce, {0.2, 1}, {nan, 0.0, 0.19, 1.01, -1.0}},
       {"tloušťka stěny", &U::TloustkaSteny, {0.01, 10}, {nan, 0.0, 10.5, -0.5}},
       {"plocha jiného druhu", &U::Jiny_A, {0.0, -1.0}, {}}},
      kind(U::kZelezobetonova), reads);
  velt::test::ExpectOnlyTakenValuesRead<U>(
      {{"profil zivira", &U::ProfilZivira, {0.1, 10}, {nan, 0.05, 10.5}},
       {"osová vzdálenost pilot", &U::OsovaVzdal, {0.1, 10}, {nan, 0.0, 11.0}}},
      kind(U::kPilotova), reads);
  velt::test::ExpectOnlyTakenValuesRead<U>(
      {{"osová vzdálenost profilů", &U::OsovaVzdalProfilu, {0.1, 100}, {nan, 0.0, 100.5}}}, kind(U::kIProfil), reads);
  // Area and inertia are set within their ranges first, so that a refusal can come only from the
  // field being varied.
  const auto own = [](U& S) {
    S.TypSteny = U::kVlastni;
    S.Jiny_A = 0.5;
    S.Jiny_I = 0.0104;
  };
  velt::test::ExpectOnlyTakenValuesRead<U>(
      {{"plocha", &U::Jiny_A, {1e-4, 100}, {nan, 0.0, -0.5, 100.5}},
       {"moment setrvačnosti", &U::Jiny_I, {1e-6, 1e5}, {nan, 0.0, -1.0, 1.5e5}},
       {"šířka", &U::Jiny_b1, {0.01, 1000}, {nan, 0.0, 1000.5}},
       {"modul pružnosti", &U::Jiny_E, {1000, 210000, 1e6}, {nan, 999.0, 1.5e6, -27000.0}},
       {"modul ve smyku", &U::Jiny_G, {1000, 1e6}, {nan, 0.0, 2e6}},
       {"tloušťka jiného druhu", &U::TloustkaSteny, {0.0, 1e300}, {}}},
      own, reads);
  // A kind off the list, or a sheet pile off its table, is refused as well.
  for (std::int32_t k : {-1, 5}) {
    U s;
    s.TypSteny = k;
    EXPECT_FALSE(reads(s)) << k;
  }
  U sheet;
  sheet.TypSteny = U::kStetovnice;
  // 15 is the last sheet pile the reader takes and 16 the first it refuses.
  sheet.TypStetovnice = 15;
  EXPECT_TRUE(reads(sheet));
  sheet.TypStetovnice = 16;
  EXPECT_FALSE(reads(sheet));
}

}  // namespace
