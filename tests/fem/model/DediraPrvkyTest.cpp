#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Support.h"
#include "ModelTestSupport.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using modeltest::Bytes;
using modeltest::TestDocument;

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectRel(double Actual, double Expected) {
  EXPECT_NEAR(Actual, Expected, 1e-12 * std::fabs(Expected)) << Actual << " vs " << Expected;
}

Bytes EmptyPoints() { return Bytes().Object("TXYPtList").I32(0).I32(0).I32(0).I32(16).I32(0).I32(0); }

// The beam level of the given version up to the section object, a sheet pile of type 3 (the kind
// as that version numbers it), no material and no section.
Bytes BeamHead(std::int32_t Version, std::int32_t Kind) {
  Bytes b;
  b.DefaultLine("TBrenzo_DediraPrvek").I32(Version).Set1(0x00).I32(Kind).I32(3);
  b.F64(0.2).F64(1).F64(0.004).F64(2).F64(3).F64(0.8).F64(0.6).F64(30000).F64(12000);
  b.Append(EmptyPoints()).Append(EmptyPoints()).Append(EmptyPoints());
  for (int k = 0; k < 16; ++k) b.U8(0);  // no material: the null class id
  return b;
}

Bytes ContactV3(std::int32_t Model) {
  Bytes b;
  b.DefaultLine("TBrenzo_Kontakt").I32(3).Set1(0).F64(0).F64(0.5).F64(0).F64(10000).F64(10000).U8(0);
  return b.I32(Model).U8(1).F64(0).F64(1).F64(1).F64(0);
}

Bytes BeamV10() {
  Bytes b = BeamHead(10, 2);
  b.Str("NIL").U8(1).F64(22).Append(EmptyPoints()).Append(EmptyPoints()).Append(EmptyPoints());
  b.U8(1).U8(0).Append(ContactV3(0)).Append(ContactV3(2)).U8(0);
  b.F64(0.9).F64(1.2).F64(1.5).I32(3).U8(1).F64(10).F64(20).F64(-5).F64(-15).F64(30).F64(1.2e-5);
  return b;
}

// A beam along the first interface, from point 1 at (0, 0) to point 2 at (10, 0).
std::unique_ptr<TBrenzo_DediraPrvek> Beam(TestDocument& Doc) {
  auto b = std::make_unique<TBrenzo_DediraPrvek>(&Doc);
  b->TopologickyTyp = 2;
  return b;
}

velt::com::ComPtr<velt::com::IUnknown> Catalogue(std::int32_t Kind, std::int32_t Number) {
  velt::com::ComPtr<velt::com::IUnknown> m;
  velt::materials::GetMaterialEditor()->CreateMaterial(Kind, Number, m.Put());
  return m;
}

}  // namespace

TEST(DediraPrvekSections, AreasAndMomentsAgainstClosedForms) {
  TestDocument doc;
  auto b = Beam(doc);
  // The default reinforced-concrete rectangle b 1.0, h 0.3: A = b h, I = b h³ / 12.
  TBrenzoTuhost t = b->GetStiffness();
  ExpectRel(t.A, 0.3);
  ExpectRel(t.I, 0.00225);
  EXPECT_EQ(b->E, 27000.0);
  EXPECT_EQ(b->G, 11300.0);

  // A pile wall whose spacing is below the diameter is taken per diameter (s = D = 0.6).
  b->TypPrurezu = TBrenzo_DediraPrvek::kPilotovaStena;
  b->ProfilZivira = 0.6;
  b->OsovaVzdalPilot = 0.5;
  t = b->GetStiffness();
  ExpectRel(t.A, 0.15 * kPi);       // π 0.36 / 4 / 0.6
  ExpectRel(t.I, 0.003375 * kPi);   // π 0.1296 / 64 / 0.6
  b->OsovaVzdalPilot = 1.2;
  ExpectRel(b->GetArea(), 0.075 * kPi);
  b->ProfilZivira = b->OsovaVzdalPilot = 0;  // no pile at all: no section, not NaN
  EXPECT_EQ(b->GetStiffness().A, 0);
  EXPECT_EQ(b->GetStiffness().I, 0);

  // Values given directly.
  b->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
  b->A = 0.25;
  b->I = 0.002;
  b->ObjemovaTiha = 24;
  t = b->GetStiffness();
  EXPECT_EQ(t.A, 0.25);
  EXPECT_EQ(t.I, 0.002);
  EXPECT_EQ(t.E, 27000.0);
  EXPECT_EQ(t.G, 11300.0);
  EXPECT_EQ(t.ObjemovaTiha, 24.0);

  // IPE 300 (A 53.8 cm², Iy 8356 cm⁴, Iz 604 cm⁴) every 2 m, turned by 0°, 90° and 45°.
  b->TypPrurezu = TBrenzo_DediraPrvek::kOcelovyI;
  b->Prurez = SteelSection(100, 11);
  ASSERT_TRUE(b->Prurez);
  EXPECT_EQ(b->Prurez->Nazev, "IPE 300");
  const double iy = 8356e-8, iz = 604e-8;
  ExpectRel(b->GetArea(), 53.8e-4 / 2);
  const struct { double Angle, I; } turns[] = {{0, iy / 2}, {90, iz / 2}, {45, (iy + iz) / 4}};
  for (const auto& c : turns) {
    b->Natoceni = c.Angle;
    EXPECT_NEAR(b->GetStiffness().I, c.I, 1e-12 * c.I) << c.Angle;
  }
  EXPECT_FALSE(SteelSection(100, 12));
  EXPECT_FALSE(SteelSection(101, 1));
}

TEST(DediraPrvekSections, RotationOfSecondMoments) {
  const double iy = 5e-4, iz = 2e-4;
  double i1 = 0, i2 = 0, i12 = 0;
  RotateSecondMoments(i1, i2, i12, 90, 0, iz, iy);
  ExpectRel(i1, iz);
  ExpectRel(i2, iy);
  EXPECT_NEAR(i12, 0, 1e-18);
  RotateSecondMoments(i1, i2, i12, 45, 0, iz, iy);
  ExpectRel(i1, (iy + iz) / 2);
  ExpectRel(i2, (iy + iz) / 2);
  ExpectRel(i12, (iz - iy) / 2);
  // A product moment alone turned by 45°: I1 = Iyz, I2 = −Iyz.
  RotateSecondMoments(i1, i2, i12, 45, 1e-4, 0, 0);
  ExpectRel(i1, 1e-4);
  ExpectRel(i2, -1e-4);

  const auto rect = RectangleSection(0.4, 0.6);
  ExpectRel(rect->A, 0.24);
  ExpectRel(rect->Iy, 0.4 * 0.216 / 12);
  ExpectRel(rect->Iz, 0.6 * 0.064 / 12);
}

TEST(DediraPrvek, MaterialValuesAndSelfWeight) {
  TestDocument doc;
  auto b = Beam(doc);
  // Without a material the catalogue kinds have no stiffness and no weight.
  TBrenzoTuhost t = b->GetStiffness();
  EXPECT_EQ(t.E, 0);
  EXPECT_EQ(t.ObjemovaTiha, 0);
  b->Material = Catalogue(velt::materials::kKindConcrete, 303);  // B 20
  ASSERT_TRUE(b->Material);
  t = b->GetStiffness();
  EXPECT_EQ(t.E, 27000.0);
  EXPECT_EQ(t.G, 11250.0);  // 27000 / (2 (1 + 0.2))
  EXPECT_EQ(t.ObjemovaTiha, 25.0);
  EXPECT_EQ(b->GetThermalExpansion(), 1e-5);
  b->VlastniTiha = false;
  EXPECT_EQ(b->GetUnitWeight(), 0);
  b->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
  EXPECT_EQ(b->GetUnitWeight(), 0);
  EXPECT_EQ(b->GetThermalExpansion(), 0.00001);
  b->TypPrurezu = 5;
  EXPECT_ANY_THROW(b->GetThermalExpansion());
}

TEST(DediraPrvek, EffectiveWeightOverStages) {
  TestDocument doc;
  const auto given = [&](double A, double Gamma) {
    auto b = Beam(doc);
    b->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
    b->A = A;
    b->ObjemovaTiha = Gamma;
    return b;
  };
  auto first = given(0.3, 25);
  auto same = given(0.3, 25);
  same->Predchozi = first.get();
  EXPECT_DOUBLE_EQ(same->GetEffectiveWeight(), 25);
  // A thicker section in the next stage: (25·0.3 + 0.2·20) / 0.5 = 23.
  auto thicker = given(0.5, 20);
  thicker->Predchozi = first.get();
  EXPECT_DOUBLE_EQ(thicker->GetEffectiveWeight(), 23);
  // The same section once more keeps the 23 over three stages.
  auto third = given(0.5, 18);
  third->Predchozi = thicker.get();
  EXPECT_DOUBLE_EQ(third->GetEffectiveWeight(), 23);
  EXPECT_DOUBLE_EQ(first->GetEffectiveWeight(), 25);
  // A beam of no area answers its own unit weight instead of dividing by zero.
  auto empty = given(0, 20);
  empty->Predchozi = first.get();
  EXPECT_EQ(empty->GetEffectiveWeight(), 20);
}

TEST(DediraPrvek, TemperatureAlongTheBeam) {
  TestDocument doc;
  doc.AddInterface({{0, 0}, {10, 0}});
  auto b = Beam(doc);
  b->Teplota = true;
  b->T1Zac = 10;
  b->T1Kon = 20;
  b->T2Zac = 0;
  b->T2Kon = -10;
  double T = 0, gt = 0;
  // A quarter along: t1 12.5, t2 −2.5, so T 5 and gt 15 / d.
  b->TypPrurezu = TBrenzo_DediraPrvek::kPilotovaStena;
  b->ProfilZivira = 0.5;
  ASSERT_TRUE(b->GetTemperature({2.5, 0}, T, gt));
  EXPECT_DOUBLE_EQ(T, 5);
  EXPECT_DOUBLE_EQ(gt, 30);
  b->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;  // taken over 0.3
  ASSERT_TRUE(b->GetTemperature({10, 0}, T, gt));
  EXPECT_DOUBLE_EQ(T, 5);
  EXPECT_DOUBLE_EQ(gt, 100);
  // The axial force of a fully restrained beam heated by T: N = E α T A = 27000e3·1e-5·5·0.3.
  b->A = 0.3;
  EXPECT_NEAR(b->GetStiffness().E * 1000 * b->GetThermalExpansion() * T * b->GetArea(), 405.0, 1e-9);

  // A rectangle takes the depth of its section object; without one it carries no temperature load.
  b->TypPrurezu = TBrenzo_DediraPrvek::kObdelnik;
  EXPECT_FALSE(b->GetTemperature({5, 0}, T, gt));
  EXPECT_EQ(T, 0);
  EXPECT_EQ(gt, 0);
  b->Prurez = RectangleSection(1.0, 0.4);
  ASSERT_TRUE(b->GetTemperature({5, 0}, T, gt));
  EXPECT_DOUBLE_EQ(T, 5);
  EXPECT_DOUBLE_EQ(gt, 50);  // t1 15, t2 −5 at the middle
}

TEST(DediraPrvek, HingesAndNames) {
  TestDocument doc;
  auto b = Beam(doc);
  const struct { bool Start, End; std::int32_t Ulozeni; const char* Symbol; } cases[] = {
      {false, false, 0, "I---I"}, {true, false, 1, "o---I"}, {false, true, 2, "I---o"}, {true, true, 3, "o---o"}};
  for (const auto& c : cases) {
    b->SetUlozeni(c.Start, c.End);
    EXPECT_EQ(b->Ulozeni, c.Ulozeni);
    EXPECT_EQ(b->HingeAtStart(), c.Start);
    EXPECT_EQ(b->HingeAtEnd(), c.End);
    EXPECT_EQ(TBrenzo_DediraPrvek::UlozeniSymbol(c.Ulozeni), c.Symbol);
  }
  b->Ulozeni = 4;
  EXPECT_ANY_THROW(b->HingeAtStart());
  EXPECT_ANY_THROW(b->HingeAtEnd());
  EXPECT_ANY_THROW(TBrenzo_DediraPrvek::UlozeniSymbol(-1));
  EXPECT_EQ(TBrenzo_DediraPrvek::SectionKindName(1), "Pilotová stěna");
  EXPECT_ANY_THROW(TBrenzo_DediraPrvek::SectionKindName(5));
}

TEST(DediraPrvek, ResultCompletionAveragesNAndQAtTheJoints) {
  TestDocument doc;
  auto b = Beam(doc);
  TBrenzoVysledekPrvku r[3] = {};
  for (int i = 0; i < 3; ++i) {
    r[i].Zacatek[0] = 100 + i;  // M
    r[i].Konec[0] = 200 + i;
    r[i].Zacatek[1] = 10.0 * i;  // N
    r[i].Konec[1] = 10.0 * i + 4;
    r[i].Zacatek[2] = -1.0 * i;  // Q
    r[i].Konec[2] = -1.0 * i - 2;
    b->Vysledky[0]->Add(&r[i]);
  }
  b->CompleteResults(0);
  const auto rec = [&](int i) { return *static_cast<TBrenzoVysledekPrvku*>(b->Vysledky[0]->GetItem(i)); };
  EXPECT_EQ(rec(0).Zacatek[1], 0);     // the first start and the last end stay
  EXPECT_EQ(rec(0).Konec[1], 7);       // (4 + 10) / 2
  EXPECT_EQ(rec(1).Zacatek[1], 7);
  EXPECT_EQ(rec(1).Konec[1], 17);      // (14 + 20) / 2
  EXPECT_EQ(rec(2).Zacatek[1], 17);
  EXPECT_EQ(rec(2).Konec[1], 24);
  EXPECT_EQ(rec(0).Konec[2], -1.5);    // (−2 + −1) / 2
  EXPECT_EQ(rec(1).Zacatek[2], -1.5);
  EXPECT_EQ(rec(0).Konec[0], 200);     // M is not averaged
  EXPECT_EQ(rec(1).Zacatek[0], 101);
  EXPECT_EQ(rec(1).Konec[6], 0);       // the other kind's slots stay 0

  // A ring's elements (nodes 1-2, 2-3, 3-1): where the last ends the first starts, a joint too.
  auto ring = Beam(doc);
  for (int i = 0; i < 3; ++i) {
    r[i].UzelZac = i;
    r[i].UzelKon = (i + 1) % 3;
    ring->Vysledky[0]->Add(&r[i]);
  }
  ring->CompleteResults(0);
  const auto of = [&](int i) { return *static_cast<TBrenzoVysledekPrvku*>(ring->Vysledky[0]->GetItem(i)); };
  EXPECT_EQ(of(0).Zacatek[1], 12);     // (0 + 24) / 2
  EXPECT_EQ(of(2).Konec[1], 12);
  EXPECT_EQ(of(0).Zacatek[2], -2);     // (0 + −4) / 2
  EXPECT_EQ(of(2).Konec[2], -2);
  EXPECT_EQ(of(0).Konec[1], 7);
  EXPECT_EQ(of(0).Zacatek[0], 100);

  TBrenzo_DediraPrvekList list;
  EXPECT_ANY_THROW(list.CompleteResults(b.get(), 2));
  EXPECT_ANY_THROW(b->CompleteResults(-1));
  b->Body0[1]->Add(TXYPt{1, 2});
  b->ParametryVlevo->Vysledky[0]->Add(&r[0]);
  auto* owned = b.release();
  list.Add(owned);
  list.ClearResults(0);
  EXPECT_EQ(owned->Vysledky[0]->GetCount(), 0);
  EXPECT_EQ(owned->Body0[1]->GetCount(), 0);
  EXPECT_EQ(owned->ParametryVlevo->Vysledky[0]->GetCount(), 0);
  EXPECT_ANY_THROW(list.ClearResults(2));
}

TEST(DediraPrvekStream, Version10RoundTripsByteForByte) {
  std::vector<std::uint8_t> written;
  auto b = modeltest::ReadBack<TBrenzo_DediraPrvek>(BeamV10(), &written);
  ASSERT_TRUE(b);
  EXPECT_EQ(written, BeamV10().Data());
  EXPECT_EQ(b->PriznakyNosniku, 0);
  EXPECT_EQ(b->TypPrurezu, TBrenzo_DediraPrvek::kStetovnice);
  EXPECT_EQ(b->I, 0.004);
  EXPECT_EQ(b->G, 12000);
  EXPECT_FALSE(b->Material);
  EXPECT_FALSE(b->Prurez);
  EXPECT_EQ(b->ObjemovaTiha, 22);
  EXPECT_TRUE(b->KontaktVlevo);
  EXPECT_EQ(b->ParametryVpravo->Model, TBrenzo_Kontakt::kSawTooth);
  EXPECT_FALSE(b->VlastniTiha);
  EXPECT_EQ(b->OsovaVzdalProfilu, 1.5);
  EXPECT_EQ(b->Ulozeni, 3);
  EXPECT_EQ(b->T2Kon, -15);
  EXPECT_EQ(b->Natoceni, 30);
  EXPECT_EQ(b->SoucRoztaznosti, 1.2e-5);
}

// Each number of a beam as the beam dialog's field takes it (by hand from the dialog: b and h
// above 0 up to 1000 m, the pile's diameter and spacing 0.1 to 10 m, the sections' spacing 0.1 to
// 100 m, the rotation within ±360°, the moduli above 0 up to 10^6 MPa, the unit weight 0 to 100,
// the thermal expansion above 0 up to 10^-3, the warmings within ±1000): a beam holding another is
// refused on reading, whatever its section. The own area (above 0.01 up to 100) and second moment
// (above 0 up to 10^5) hold for a section given by them; a beam of another section may keep a new
// beam's 0 there.
TEST(DediraPrvekStream, AValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  using B = TBrenzo_DediraPrvek;
  const std::vector<velt::test::TFieldValues<B>> rows = {
      {"b", &B::Sirka, {0.01, 1, 1000}, {nan, inf, 0, -1, 1000.01}},
      {"h", &B::Vyska, {0.01, 0.3, 1000}, {nan, inf, 0, -0.3, 1000.01}},
      {"D", &B::ProfilZivira, {0.1, 1, 10}, {nan, inf, 0, 0.09, 10.01}},
      {"pile spacing", &B::OsovaVzdalPilot, {0.1, 3, 10}, {nan, inf, 0, -3, 10.01}},
      {"section spacing", &B::OsovaVzdalProfilu, {0.1, 2, 100}, {nan, inf, 0.09, -2, 100.01}},
      {"rotation", &B::Natoceni, {-360, 0, 360}, {nan, -inf, -360.01, 360.01}},
      {"E", &B::E, {0.1, 27000, 1e6}, {nan, inf, 0, -27000, 1.0001e6}},
      {"G", &B::G, {0.1, 11300, 1e6}, {nan, inf, 0, -11300, 1.0001e6}},
      {"gama", &B::ObjemovaTiha, {0, 25, 100}, {nan, inf, -0.01, 100.01}},
      {"alfa", &B::SoucRoztaznosti, {1e-8, 1e-5, 1e-3}, {nan, inf, 0, -1e-5, 1.01e-3}},
      {"T1 start", &B::T1Zac, {-1000, 0, 1000}, {nan, inf, -1000.01, 1000.01}},
      {"T1 end", &B::T1Kon, {-1000, 20, 1000}, {nan, -inf, 1000.01}},
      {"T2 start", &B::T2Zac, {-1000, -5, 1000}, {nan, inf, -1000.01}},
      {"T2 end", &B::T2Kon, {-1000, 1000}, {nan, -inf, 1000.01}},
      {"A of a rectangle", &B::A, {0, 0.0101, 100}, {nan, inf, -1, 0.005, 100.01}},
      {"I of a rectangle", &B::I, {0, 1e-8, 1e5}, {nan, inf, -1e-3, 1.0001e5}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  velt::test::ExpectOnlyTakenValuesRead<B>(
      {{"own A", &B::A, {0.0101, 0.3, 100}, {nan, inf, 0, 0.01, -0.3, 100.01}},
       {"own I", &B::I, {1e-8, 0.00225, 1e5}, {nan, inf, 0, -0.00225, 1.0001e5}}},
      [](B& Beam) {
        Beam.TypPrurezu = B::kVlastni;
        Beam.A = 0.3;
        Beam.I = 0.00225;
      });
}

TEST(DediraPrvekStream, MaterialSectionAndCopyKeepTheirValues) {
  TestDocument doc;
  auto b = Beam(doc);
  b->TypPrurezu = TBrenzo_DediraPrvek::kOcelovyI;
  b->Material = Catalogue(velt::materials::kKindSteel, 101);
  b->Prurez = SteelSection(100, 7);
  b->KontaktVpravo = true;
  b->ParametryVpravo->Soudrznost = 3;
  TMemoryStream s;
  WriteObject(s, b.get(), 0);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TBrenzo_DediraPrvek>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetStiffness().E, 210000.0);
  ASSERT_TRUE(back->Prurez);
  EXPECT_EQ(back->Prurez->Nazev, "IPE 200");
  EXPECT_EQ(back->GetArea(), b->GetArea());
  TMemoryStream again;
  WriteObject(again, back.get(), 0);
  EXPECT_EQ(modeltest::StreamBytes(again), modeltest::StreamBytes(s));

  auto copy = b->Clone(0);
  auto* c = static_cast<TBrenzo_DediraPrvek*>(copy.get());
  EXPECT_EQ(c->Owner, &doc);
  EXPECT_EQ(c->ParametryVlevo->Owner, &doc);
  EXPECT_EQ(c->ParametryVpravo->Owner, &doc);
  EXPECT_EQ(c->ParametryVpravo->Soudrznost, 3);
  EXPECT_EQ(c->Predchozi, nullptr);
}

TEST(DediraPrvekStream, OlderVersionsTakeTheirDefaults) {
  // Version 5: a sheet pile had kind 1 before the pile wall came in; no pile or I-section
  // spacings, end conditions, temperatures, rotation nor expansion yet.
  Bytes v5 = BeamHead(5, 1);
  v5.Str("NIL").U8(1).F64(22).Append(EmptyPoints()).Append(EmptyPoints()).Append(EmptyPoints());
  v5.U8(1).U8(1).Append(ContactV3(0)).Append(ContactV3(1)).U8(0);
  auto b5 = modeltest::ReadBack<TBrenzo_DediraPrvek>(v5);
  ASSERT_TRUE(b5);
  EXPECT_EQ(b5->TypPrurezu, TBrenzo_DediraPrvek::kStetovnice);
  EXPECT_FALSE(b5->VlastniTiha);
  EXPECT_EQ(b5->ProfilZivira, 1.0);
  EXPECT_EQ(b5->OsovaVzdalPilot, 3.0);
  EXPECT_EQ(b5->OsovaVzdalProfilu, 2.0);
  EXPECT_EQ(b5->Ulozeni, 0);
  EXPECT_FALSE(b5->Teplota);
  EXPECT_EQ(b5->Natoceni, 0);
  EXPECT_EQ(b5->SoucRoztaznosti, 0.00001);

  // Version 0 of a rectangle whose section object is a 0.5 × 0.7 rectangle: width and height
  // come from the section; no contacts, with two contacts of new defaults.
  Bytes v0 = BeamHead(0, 0);
  v0.Object("TBrenzoPrurez").I32(0).Str("Obdélník").I32(2000).F64(0.35).F64(0.01429).F64(0.0073).F64(0);
  v0.F64(0.7).F64(0.5);
  auto b0 = modeltest::ReadBack<TBrenzo_DediraPrvek>(v0);
  ASSERT_TRUE(b0);
  EXPECT_EQ(b0->TypPrurezu, TBrenzo_DediraPrvek::kObdelnik);
  EXPECT_EQ(b0->Sirka, 0.5);
  EXPECT_EQ(b0->Vyska, 0.7);
  EXPECT_FALSE(b0->Zmena);
  EXPECT_EQ(b0->ObjemovaTiha, 25.0);
  EXPECT_FALSE(b0->KontaktVlevo);
  EXPECT_EQ(b0->ParametryVlevo->Model, TBrenzo_Kontakt::kMohrCoulomb);
  EXPECT_TRUE(b0->ParametryVpravo->Redukce);
  EXPECT_TRUE(b0->VlastniTiha);
  EXPECT_EQ(b0->Body1[2]->GetCount(), 0);

  // A newer version, a cut-off file and a contact slot holding something else are refused.
  for (const Bytes& bad : {BeamHead(11, 0), BeamHead(10, 0)}) {
    TMemoryStream in;
    modeltest::Fill(in, bad);
    EXPECT_ANY_THROW(ReadObject(in, 0));
  }
  Bytes wrong = BeamHead(10, 2);
  wrong.Str("NIL").U8(1).F64(22).Append(EmptyPoints()).Append(EmptyPoints()).Append(EmptyPoints());
  wrong.U8(1).U8(0).Append(EmptyPoints());
  TMemoryStream in;
  modeltest::Fill(in, wrong);
  EXPECT_ANY_THROW(ReadObject(in, 0));
}

TEST(DediraPrvekList, TemperatureArrowsAndCopy) {
  TestDocument doc, other;
  TBrenzo_DediraPrvekList list;
  auto* hot = new TBrenzo_DediraPrvek(&doc);
  hot->Teplota = true;
  hot->T1Zac = 20;
  hot->T1Kon = -10;
  hot->T2Zac = 5;
  hot->T2Kon = 0;
  auto* unloaded = new TBrenzo_DediraPrvek(&other);
  unloaded->T1Zac = 100;  // no temperature load: not counted
  list.Add(hot);
  list.Add(unloaded);
  double l[4];
  list.TemperatureArrows(0, l);
  EXPECT_DOUBLE_EQ(l[0], 10);
  EXPECT_DOUBLE_EQ(l[1], -5);
  EXPECT_DOUBLE_EQ(l[2], 2.5);
  EXPECT_EQ(l[3], 0);
  hot->T1Zac = hot->T1Kon = hot->T2Zac = 7;
  hot->T2Kon = -7;
  list.TemperatureArrows(0, l);
  EXPECT_EQ(l[0], 10);
  EXPECT_EQ(l[3], -10);  // of one size: full length, a cold face still pointing its own way

  TBrenzo_DediraPrvekList target;
  target.Add(new TBrenzo_DediraPrvek(&other));
  list.CopyTo(target, &doc);
  ASSERT_EQ(target.GetCount(), 1);
  EXPECT_EQ(target.GetItem(0)->T1Zac, 7);
  EXPECT_EQ(target.GetItem(0)->Owner, &doc);
}

TEST(DediraPrvekList, OwnLevelRoundTripsByteForByte) {
  TestDocument doc;
  TBrenzo_DediraPrvekList list;
  list.Add(new TBrenzo_DediraPrvek(&doc));
  list.Rezerva = 6;
  list.Tisk = false;
  TMemoryStream s;
  WriteObject(s, &list, 0);
  const std::vector<std::uint8_t> bytes = modeltest::StreamBytes(s);
  // The list's own level closes the stream: version 0, the kept int32, the print flag.
  ASSERT_GE(bytes.size(), 9u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 9, bytes.end()),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 6, 0, 0, 0, 0}));
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TBrenzo_DediraPrvekList>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetCount(), 1);
  EXPECT_EQ(back->Rezerva, 6);
  EXPECT_FALSE(back->Tisk);
  TMemoryStream again;
  WriteObject(again, back.get(), 0);
  EXPECT_EQ(modeltest::StreamBytes(again), bytes);
}

class DediraPrvekReports : public ::testing::Test {
 protected:
  void SetUp() override {
    modeltest::InstallCzechTexts({{&DediraPrvkyTextBase, &DediraPrvkyCzechTexts()},
                                  {&KontaktyTextBase, &KontaktyCzechTexts()},
                                  {&LinieBaseTextBase, &LinieBaseCzechTexts()}});
    doc.AddInterface({{0, 0}, {10, 0}});
  }
  void TearDown() override { modeltest::RemoveCzechTexts(); }
  TestDocument doc;
};

TEST_F(DediraPrvekReports, ParametersAndList) {
  TBrenzo_DediraPrvekList list;
  auto* rc = new TBrenzo_DediraPrvek(&doc);
  rc->TopologickyTyp = 2;
  rc->Material = Catalogue(velt::materials::kKindConcrete, 303);
  rc->Aktivni = true;
  rc->KontaktVlevo = true;
  rc->ParametryVlevo->Model = TBrenzo_Kontakt::kElasticky;
  auto* given = new TBrenzo_DediraPrvek(&doc);
  given->TopologickyTyp = 2;
  given->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
  given->A = 0.25;
  given->I = 0.002;
  given->VlastniTiha = false;
  given->Ulozeni = 2;
  given->Zmena = true;
  list.Add(rc);
  list.Add(given);

  modeltest::TextReport params;
  rc->WriteParameters(&params);
  EXPECT_EQ(params.Text,
            "Typ nosníku: Železobetonový obdélník\n"
            "Výška průřezu = 0.30 m\n"
            "Šířka průřezu = 1.00 m\n"
            "Materiál: B 20\n"
            "\n"
            "Uložení nosníku: vetknutí - vetknutí\n"
            "Vlastní tíha nosníku je uvažována do výpočtu.\n"
            "Plocha průřezu            A =  0.3000 m2\n"
            "Moment setrvačnosti       I =  2.2500E-03 m4\n"
            "Modul pružnosti           E = 27000.00 MPa\n"
            "Modul pružnosti ve smyku  G = 11250.00 MPa\n"
            "Objemová tíha               =  25.00 kN/m3\n"
            "\n"
            "Kontakt vlevo\n"
            "Typ kontaktu: Elastický\n"
            "Smyková tuhost     ks =  10000.00 kN/m3\n"
            "Normálová tuhost   kn =  10000.00 kN/m3\n");

  // Without a region on its left the beam's left contact block is left out.
  doc.RegionOnSide[1] = false;
  modeltest::TextReport noRegion;
  rc->WriteParameters(&noRegion);
  EXPECT_TRUE(noRegion.Text.ends_with("Objemová tíha               =  25.00 kN/m3\n\n")) << noRegion.Text;
  doc.RegionOnSide[1] = true;

  modeltest::TextReport plain;
  EXPECT_EQ(list.WriteVypis(&plain, 0), velt::com::S_OK);
  EXPECT_TRUE(plain.Text.starts_with("Geometrie nosníků\ncolumns: 12345>")) << plain.Text;
  EXPECT_NE(plain.Text.find("blue: nosn.|linie |"), std::string::npos);
  const std::size_t at = plain.Text.find("Parametry nosníků\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(plain.Text.substr(at),
            "Parametry nosníků\n"
            "columns: 12345>|12345678<|1234567<|123456789012345678901<|123456789012>|123456789012>\n"
            "blue: Číslo|Aktivní|Změna|Typ nosníku|      Průř. param.|\n"
            "blue: nosn.||param.||A [m2]|Iy [m4]\n"
            "---\n"
            "black: 1|  ANO| NE|ŽB obd.(1.00x0.30m)|0.3000|2.2500E-03\n"
            "black: 2|  NE| ANO|Vlast.zadání A,I,E,G|0.2500|2.0000E-03\n"
            "[end of table]\n"
            "Umístění kontaktů na nosnících\n"
            "columns: 12345>|1234567<|1234567890<|1234567<|1234567890<\n"
            "blue: Číslo|Kontakt|   Model|Kontakt|   Model\n"
            "blue: nosn.| vlevo| kontaktu|vpravo|  kontaktu\n"
            "---\n"
            "black: 1|  ANO|Elastický|  NE|\n"
            "black: 2|  NE||  NE|\n"
            "[end of table]\n");

  list.ZobrazitTopologii = true;
  modeltest::TextReport topo;
  EXPECT_EQ(list.WriteVypis(&topo, 0), velt::com::S_OK);
  EXPECT_TRUE(topo.Text.starts_with("Topologie nosníků\n"));
  EXPECT_NE(topo.Text.find("Parametry nosníků\nNosník číslo: 1\nTyp nosníku: Železobetonový obdélník\n"),
            std::string::npos);
  EXPECT_NE(topo.Text.find("Nosník číslo: 2\nTyp nosníku: Vlastní zadání A,I,E,G\n\n"
                           "Uložení nosníku: vetknutí - kloub\n"
                           "Vlastní tíha nosníku není uvažována do výpočtu.\n"),
            std::string::npos) << topo.Text;

  given->TypPrurezu = 7;
  modeltest::TextReport failed;
  EXPECT_NE(list.WriteVypis(&failed, 0), velt::com::S_OK);
}

TEST(DediraPrvekList, RenumberingRefreshesTheSideContacts) {
  TestDocument doc;
  TBrenzo_DediraPrvekList list;
  auto* b = new TBrenzo_DediraPrvek(&doc);
  b->TopologickyTyp = 2;
  b->Volna = true;  // on a free line that carries its free point's reference
  b->Bod1Volny = true;
  b->Index1 = 4;
  b->IndexRozhr2 = 2;
  b->Index2 = 6;
  list.Add(b);
  RenumberAfterFreePointDelete(list, 1);
  EXPECT_EQ(b->Index1, 3);
  for (const TBrenzo_Kontakt* side : {b->ParametryVlevo.get(), b->ParametryVpravo.get()}) {
    EXPECT_TRUE(side->Volna);
    EXPECT_TRUE(side->Bod1Volny);
    EXPECT_EQ(side->Index1, 3);
    EXPECT_EQ(side->IndexRozhr2, 2);
    EXPECT_EQ(side->Index2, 6);
  }
  RenumberAfterInterfacePointDelete(list, 2, 0);
  EXPECT_EQ(b->ParametryVpravo->Index2, 5);
  RenumberAfterInterfaceDelete(list, 0);
  EXPECT_EQ(b->ParametryVlevo->IndexRozhr2, 1);
}
