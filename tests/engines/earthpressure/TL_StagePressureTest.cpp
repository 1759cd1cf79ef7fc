// The stage pressure computation checked against closed forms: Rankine's active and passive
// pressure on a smooth vertical face in dry cohesionless soil, the weight of a rectangular body,
// and the offsets and copies the computation promises.
#include "TL_Base.h"

#include "../../support/CzechReportTexts.h"
#include "QL_Pritizeni.h"
#include "QL_Zeminy.h"
#include "TL_PritizeniInc.h"
#include "TL_Vrstva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class TPressureFaze : public TTLFaze {
  VELT_CLASS(TPressureFaze)
  TPressureFaze() = default;
  explicit TPressureFaze(TQLBase* base) : TTLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
};
VELT_DEFINE_CLASS(TPressureFaze, TTLFaze)

class TPressureBase : public TTLBase {
  VELT_CLASS(TPressureBase)
  TPressureBase() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 1; }
};
VELT_DEFINE_CLASS(TPressureBase, TTLBase)

const bool registered = [] {
  RegisterPersistentClasses({TPressureFaze::StaticClass(), TPressureBase::StaticClass()});
  return true;
}();

// One stage over one dry sand (phi 30, gamma 18, no wall friction), classical theory without
// reductions and without the optional rules, a smooth vertical face 4 m high.
struct Fixture {
  Fixture() {
    (void)registered;
    reporttest::InstallCzechTexts({{&TlakIncTextBase, &TlakIncCzechTexts()},
                               {&PritizeniIncTextBase, &PritizeniIncCzechTexts()}});
    doc.GetFazeList().Add(new TPressureFaze(&doc));
    doc.AktFaze = doc.GetFazeList().GetFaze(1);
    doc.Clear();
    auto* sand = new TQLZemina;
    sand->Nazev = "Písek";
    sand->fi = 30;
    sand->c = 0;
    sand->gama = 18;
    sand->gama_sat = 20;
    sand->SetVztlak10(true);
    sand->delta_a = 0;
    sand->delta_p = 0;
    std::int32_t index = -1;
    doc.SetZemina(index, sand);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = sand;
    TTLNastaveni& s = doc.GetNastaveni();
    s.SetMethod(TTLNastaveni::kMetodaKlasicka);
    s.Volby = 0;
    s.DruhTlaku = TTLNastaveni::kAktivni;
    TTLKonstrukce& k = stage().GetKonstrukce();
    k.SetKind(2);
    k.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 4}}));
    k.H = 4;
    stage().OnWarning = [this](const std::string& text) { warnings.push_back(text); };
  }
  ~Fixture() { reporttest::RemoveCzechTexts(); }
  TTLFaze& stage() { return *doc.GetFazeList().GetFaze(1); }
  const TTLSpoctenaSila* Named(const std::string& name) {
    TTLSpoctenaSilaList& f = stage().GetSpocteneSily();
    for (std::int32_t i = f.GetBaseIndex(); i <= f.GetLastIndex(); ++i)
      if (f.GetSila(i)->Nazev == name) return f.GetSila(i);
    return nullptr;
  }
  void Compute(TXYPt offset = TXYPt{0, 0}, double depth = 4) {
    stage().ComputePressures(stage().GetSpocteneSily(), 0, nullptr, nullptr, offset, 0, depth);
  }
  TPressureBase doc;
  std::vector<std::string> warnings;
};

TEST(StagePressure, RankineActivePressureOnASmoothWall) {
  Fixture f;
  f.Compute();
  const TTLSpoctenaSila* active = f.Named("Aktivní tlak");
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Typ, TTLSpoctenaSila::kTlak);
  // Ka = tan^2(45 - 15) = 1/3; Ea = gamma H^2 Ka / 2 = 48 kN/m at 2/3 H.
  EXPECT_NEAR(std::fabs(active->Fx), 48.0, 1e-6);
  EXPECT_NEAR(active->Fz, 0.0, 1e-9);
  EXPECT_NEAR(active->Bod.Y, 8.0 / 3.0, 1e-6);
  EXPECT_EQ(f.stage().GetSpocteneSily().GetCount(), 1);
  EXPECT_EQ(f.stage().GetSpocteneSily().SirkaZakladu, 0);
  EXPECT_TRUE(f.warnings.empty());
}

TEST(StagePressure, OffsetMovesThePressureAndLeavesTheInputAlone) {
  Fixture f;
  f.stage().GetVoda().Typ = TTLVoda::kZaKonstrukci;
  f.stage().GetVoda().HladinaZa = 10;  // below everything: no effect on the pressure
  f.Compute(TXYPt{0.05, -1.2});
  const TTLSpoctenaSila* active = f.Named("Aktivní tlak");
  ASSERT_NE(active, nullptr);
  // The profile grows by 1.2 m above the face's top: H = 5.2.
  EXPECT_NEAR(std::fabs(active->Fx), 0.5 * 18 * 5.2 * 5.2 / 3, 1e-6);
  EXPECT_NEAR(active->Bod.X, 0.05, 1e-9);
  EXPECT_NEAR(active->Bod.Y, 2.0 / 3.0 * 5.2 - 1.2, 1e-6);
  EXPECT_EQ(f.stage().GetVoda().HladinaZa, 10);
  EXPECT_EQ(f.stage().GetKonstrukce().GetRub().GetCount(), 2);
  EXPECT_EQ(f.stage().GetKonstrukce().GetRub().GetPoint(1).Y, 4);
}

// The caller's terrain and surcharges stand in for the stage's own, which stay untouched: a
// surcharge of 10 kPa over the whole terrain adds Ka q H = 13.33 kN/m; the stage's own list
// (none) is not consulted and not changed.
TEST(StagePressure, GivenTerrainAndSurchargesInPlaceOfTheStages) {
  Fixture f;
  TQLPritizeniList surcharges;
  auto* area = new TQLPritizeni;
  area->Typ = TQLPritizeni::kCeloplosne;
  area->Velikost = 10;
  surcharges.Add(area);
  TTLRiruz terrain;
  f.stage().ComputePressures(f.stage().GetSpocteneSily(), 0, nullptr, nullptr, TXYPt{0, 0}, 0.0, 4.0, terrain,
                             surcharges);
  EXPECT_NEAR(f.stage().GetSpocteneSily().CelkovaSilaX, 48.0 + 10.0 * 4 / 3, 1e-6);
  EXPECT_EQ(f.stage().GetPritizeni().GetCount(), 0);
  f.Compute();
  EXPECT_NEAR(f.stage().GetSpocteneSily().CelkovaSilaX, 48.0, 1e-6);
}

TEST(StagePressure, WallWeightAndPassiveFrontResistance) {
  Fixture f;
  TTLKonstrukce& k = f.stage().GetKonstrukce();
  k.SetKind(0);
  k.SetObrys(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 3}, {-2, 3}, {-2, 0}}));
  k.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 3}}));
  TTLOdporNaLici& odpor = f.stage().GetOdporNaLici();
  odpor.Typ = TTLOdporNaLici::kPasivni;
  odpor.Zemina = f.doc.GetZeminy().GetZemina(1);
  odpor.Vyska = 1;
  f.doc.GetMaterial().Gama = 23;
  f.Compute(TXYPt{0, 0}, 3);
  TTLSpoctenaSilaList& forces = f.stage().GetSpocteneSily();
  ASSERT_GE(forces.GetCount(), 3);
  // Order: the weight, the resistance, the earth pressure.
  const TTLSpoctenaSila& weight = *forces.GetSila(1);
  EXPECT_EQ(weight.Nazev, "Tíh.- zeď");
  EXPECT_NEAR(weight.Fz, 2 * 3 * 23, 1e-9);
  // Relative to the foot (-2, 3), the base 2 m wide: the weight acts at the base centre.
  EXPECT_EQ(forces.SirkaZakladu, 2);
  EXPECT_NEAR(weight.Bod.X, 1, 1e-9);
  EXPECT_NEAR(weight.Bod.Y, -1.5, 1e-9);
  EXPECT_NEAR(weight.M, 0, 1e-9);
  const TTLSpoctenaSila& resistance = *forces.GetSila(2);
  EXPECT_EQ(resistance.Nazev, "Odpor na líci");
  EXPECT_EQ(resistance.Typ, TTLSpoctenaSila::kOdporNaLici);
  // Kp = tan^2(45 + 15) = 3 over the 1 m in front: Ep = 18 * 1 * 3 / 2 = 27, against the active push.
  const TTLSpoctenaSila& active = *forces.GetSila(3);
  EXPECT_EQ(active.Nazev, "Aktivní tlak");
  EXPECT_NEAR(std::fabs(resistance.Fx), 27.0, 27.0 * 0.02);
  EXPECT_LT(resistance.Fx * active.Fx, 0);
  EXPECT_NEAR(std::fabs(active.Fx), 0.5 * 18 * 9 / 3, 1e-6);
  // Its point: on the front face (x 0 from the foot), 1/3 m above the foot.
  EXPECT_NEAR(resistance.Bod.X, 0, 1e-6);
  EXPECT_NEAR(resistance.Bod.Y, -1.0 / 3.0, 1e-3);

  // Resistance switched off: no force of that kind.
  odpor.Typ = TTLOdporNaLici::kNeuvazovan;
  f.Compute(TXYPt{0, 0}, 3);
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    EXPECT_NE(forces.GetSila(i)->Typ, TTLSpoctenaSila::kOdporNaLici);
  // A soil height equal to the embedment below the front surface... here: none above the toe.
  odpor.Typ = TTLOdporNaLici::kPasivni;
  odpor.Vyska = 0;
  f.Compute(TXYPt{0, 0}, 3);
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    EXPECT_NE(forces.GetSila(i)->Typ, TTLSpoctenaSila::kOdporNaLici);
}

// The soil in front of a 3 m block, 2 m high (gamma 18, c 0, delta,p 0), resists at rest with
// Jaky's K0 = 1 - sin(phi) and passively with the tabulated Kp; either way the force is
// gamma h^2 K / 2 = 36 K, a third of the height above the foot, against the push behind.
TEST(StagePressure, FrontResistanceAtRestAndPassive) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    std::int32_t type;
    double phi;
    double k;  // 0: no force of the resistance kind
  };
  const Case cases[] = {
      {TTLOdporNaLici::kVKlidu, 20, 1 - std::sin(20 * kPi / 180)},
      {TTLOdporNaLici::kVKlidu, 25, 1 - std::sin(25 * kPi / 180)},
      {TTLOdporNaLici::kVKlidu, 30, 0.5},
      {TTLOdporNaLici::kVKlidu, 35, 1 - std::sin(35 * kPi / 180)},
      {TTLOdporNaLici::kVKlidu, 40, 1 - std::sin(40 * kPi / 180)},
      // Caquot-Kerisel for a vertical face and flat ground at phi 30: 6.42 for delta = -phi,
      // reduced by 0.467 for delta 0.
      {TTLOdporNaLici::kPasivni, 30, 6.42 * 0.467},
      {TTLOdporNaLici::kNeuvazovan, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", phi " + std::to_string(c.phi));
    Fixture f;
    TTLKonstrukce& k = f.stage().GetKonstrukce();
    k.SetKind(0);
    k.SetObrys(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 3}, {-2, 3}, {-2, 0}}));
    k.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 3}}));
    auto* front = new TQLZemina;
    front->Nazev = "Štěrk";
    front->fi = c.phi;
    front->c = 0;
    front->gama = 18;
    front->gama_sat = 20;
    front->delta_p = 0;
    std::int32_t index = -1;
    f.doc.SetZemina(index, front);
    TTLOdporNaLici& odpor = f.stage().GetOdporNaLici();
    odpor.Typ = c.type;
    odpor.Zemina = front;
    odpor.Vyska = 2;
    odpor.DeltaP = 0;
    f.Compute(TXYPt{0, 0}, 3);
    const TTLSpoctenaSila* resistance = f.Named("Odpor na líci");
    if (c.k == 0) {
      EXPECT_EQ(resistance, nullptr);
      continue;
    }
    ASSERT_NE(resistance, nullptr);
    EXPECT_EQ(resistance->Typ, TTLSpoctenaSila::kOdporNaLici);
    const double expected = 0.5 * 18 * 2 * 2 * c.k;
    EXPECT_NEAR(std::fabs(resistance->Fx), expected, 1e-9 * expected);
    EXPECT_NEAR(resistance->Bod.Y, -2.0 / 3.0, 1e-6);
    const TTLSpoctenaSila* active = f.Named("Aktivní tlak");
    ASSERT_NE(active, nullptr);
    EXPECT_LT(resistance->Fx * active->Fx, 0);
  }
}

// The pressure at rest behind a smooth face takes the soil's Poisson's ratio, K0 = nu / (1 - nu),
// or 0.3 for every soil with option bit 0, or the soil's own K0 where one is given:
// E0 = gamma H^2 K0 / 2 = 144 K0 for the 4 m face.
TEST(StagePressure, PressureAtRestFromTheSoilsPoissonRatio) {
  struct Case {
    const char* name;
    bool option0;
    bool ko_given;
    double k0;
  };
  const Case cases[] = {
      {"soil nu 0.25", false, false, 0.25 / 0.75},
      {"option bit 0: nu 0.3", true, false, 0.3 / 0.7},
      {"soil with K0 0.6", false, true, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TQLZemina& sand = *f.doc.GetZeminy().GetZemina(1);
    sand.ny = 0.25;
    sand.KoProVypocetGeostatNapjatosti = c.ko_given;
    sand.SoucBocnihoTlakuKo = 0.6;
    f.doc.GetNastaveni().DruhTlaku = TTLNastaveni::kKlidovy;
    f.doc.GetNastaveni().SetOption0(c.option0);
    f.Compute();
    const TTLSpoctenaSila* at_rest = f.Named("Tlak v klidu");
    ASSERT_NE(at_rest, nullptr);
    EXPECT_NEAR(std::fabs(at_rest->Fx), 144 * c.k0, 1e-9 * 144 * c.k0);
    EXPECT_NEAR(at_rest->Bod.Y, 8.0 / 3.0, 1e-6);
  }
}

TEST(StagePressure, GivenForcesAboveTheDepthAndTheCoefficientMessage) {
  Fixture f;
  for (double z : {1.0, 5.0}) {
    auto* g = new TTLZadanaSila;
    g->Fx = 10;
    g->Bod = TXYPt{0, z};
    f.stage().GetZadaneSily().Add(g);
  }
  TFloatList coefficients;
  for (double v : {1.0, 1.5, 1.0}) coefficients.Add(&v);
  f.stage().ComputePressures(f.stage().GetSpocteneSily(), 0, &coefficients, nullptr, TXYPt{0, 0}, 0, 4);
  // The earth pressure and the given force at 1 m; the one at 5 m lies below the computed depth.
  ASSERT_EQ(f.stage().GetSpocteneSily().GetCount(), 2);
  EXPECT_EQ(f.stage().GetSpocteneSily().GetSila(2)->Typ, TTLSpoctenaSila::kZadana);
  EXPECT_EQ(coefficients.GetCount(), 2);
  ASSERT_EQ(f.warnings.size(), 1u);
  EXPECT_EQ(f.warnings[0].rfind("Počet spočtených sil se oproti", 0), 0u);
}

TEST(StagePressure, SingularInputsGiveDefinedResults) {
  Fixture f;
  // Without friction (phi 0, clay with cohesion) and with the tangent option.
  TQLZemina& soil = *f.doc.GetZeminy().GetZemina(1);
  soil.fi = 0;
  soil.c = 20;
  f.doc.GetNastaveni().SetOption5(true);
  f.doc.GetNastaveni().SetOption1(true);
  f.Compute();
  for (std::int32_t i = f.stage().GetSpocteneSily().GetBaseIndex(); i <= f.stage().GetSpocteneSily().GetLastIndex(); ++i) {
    const TTLSpoctenaSila& s = *f.stage().GetSpocteneSily().GetSila(i);
    EXPECT_TRUE(std::isfinite(s.Fx) && std::isfinite(s.Fz) && std::isfinite(s.M)) << s.Nazev;
  }
  // A profile with no soil at all and a zero depth.
  f.stage().GetRozhrani().GetRozhrani(0)->Zemina = nullptr;
  f.Compute(TXYPt{0, 0}, 0);
  EXPECT_TRUE(std::isfinite(f.stage().GetSpocteneSily().CelkovaSilaX));

  // Errors of the computation's own checks.
  TTLSpoctenaSilaList forces;
  EXPECT_THROW(f.stage().ComputePressures(forces, 1, nullptr, nullptr, TXYPt{0, 0}, 0, 4), std::exception);
  f.doc.GetNastaveni().DruhTlaku = 3;
  EXPECT_THROW(f.stage().ComputePressures(forces, 0, nullptr, nullptr, TXYPt{0, 0}, 0, 4), std::exception);
}

TEST(InternalSections, QueriesLeaveTheStageAsItWas) {
  Fixture f;
  auto* strip = new TQLPritizeni;
  strip->Typ = TQLPritizeni::kPasove;
  strip->Velikost = 10;
  strip->PoradniceX = 1;
  strip->Delka = 2;
  std::int32_t index = 0;
  f.stage().AddPritizeni(index, strip);
  f.stage().GetVoda().Typ = TTLVoda::kZaKonstrukci;
  f.stage().GetVoda().HladinaZa = 3;
  f.Compute();
  const std::int32_t forces_before = f.stage().GetSpocteneSily().GetCount();
  const std::uint8_t options = f.doc.GetNastaveni().Volby;

  TQLRadaBodu row;
  f.stage().PrepareInternalStability(TTLNastaveni::kAktivni, 0, true, row, 0, 2);
  ASSERT_GT(row.GetCount(), 0);
  double vertical = 0, horizontal = 0;
  f.stage().PressureOnVerticalSection(TTLNastaveni::kAktivni, vertical, true, horizontal, 2, 4);
  EXPECT_TRUE(std::isfinite(horizontal) && std::isfinite(vertical));
  EXPECT_GT(std::fabs(horizontal), 0);

  EXPECT_EQ(f.doc.GetNastaveni().Volby, options);
  EXPECT_EQ(f.doc.GetNastaveni().DruhTlaku, TTLNastaveni::kAktivni);
  EXPECT_EQ(f.stage().GetKonstrukce().GetKind(), 2);
  EXPECT_EQ(f.stage().GetKonstrukce().GetRub().GetPoint(1).Y, 4);
  EXPECT_EQ(f.stage().GetVoda().Typ, TTLVoda::kZaKonstrukci);
  EXPECT_EQ(f.stage().GetPritizeni().GetCount(), 1);
  EXPECT_EQ(f.stage().GetPritizeni().GetPritizeni(1)->PoradniceX, 1);
  EXPECT_EQ(f.stage().GetSpocteneSily().GetCount(), forces_before);
}

TEST(InternalSections, ResultingPressureAtTheFaceFoot) {
  Fixture f;
  TQLRadaBodu row;
  f.stage().PrepareInternalStability(TTLNastaveni::kAktivni, 0, true, row, 0, 4);
  ASSERT_GT(row.GetCount(), 0);
  // Rankine at 4 m: Ka gamma H = 24 kPa.
  const auto last = row.GetPoint(row.GetLastIndex());
  EXPECT_NEAR(last.X, 4, 1e-9);
  EXPECT_NEAR(last.Y, 24, 1e-6);
}

}  // namespace
