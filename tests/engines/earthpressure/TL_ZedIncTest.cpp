// The wall verification of a stage's computed forces: a rectangular gravity wall worked by hand
// in both verification modes, the singular and special cases, and the check report.
#include "TLTestSupport.h"

#include "ComUtils.h"
#include "QL_Zeminy.h"
#include "VerdictReadBack.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

namespace {

using Strings = std::vector<std::string>;
using TTL = TTLPosouzeni;

constexpr double kPi = std::numbers::pi;
double Rad(double deg) { return deg * kPi / 180.0; }

void ExpectRel(double actual, double expected, const char* what) {
  const double scale = std::max(1.0, std::fabs(expected));
  EXPECT_NEAR(actual, expected, 1e-6 * scale) << what;
}

// A computed force as the stage computation leaves it: the point relative to the toe of the
// footing base, and N, Q, M about the centre of a base of width b.
TTLSpoctenaSila* Force(const std::string& name, double fx, double fz, double x, double z, double b) {
  auto* s = new TTLSpoctenaSila;
  s->Nazev = name;
  s->Fx = fx;
  s->Fz = fz;
  s->Bod = TXYPt{x, z};
  s->N = fz;
  s->Q = -fx;
  s->M = (b / 2 - x) * fz - z * s->Q;
  return s;
}

// A rectangular concrete wall, b = 2 m wide and H = 4 m high (24 kN/m3), on a level footing
// base; behind its smooth vertical back a cohesionless backfill (phi = 30 deg, 18 kN/m3) with
// level ground; under the base a soil with phi = 30 deg and c = 5 kPa.
struct GravityWall {
  double b = 2.0, H = 4.0, gamma_c = 24.0, gamma = 18.0, phi = 30.0;
  // By hand, from first principles:
  double W = gamma_c * b * H;                                         // weight: 192 kN/m
  double Ka = std::pow(std::tan(Rad(45.0 - phi / 2.0)), 2);           // Rankine: 1/3
  double Ea = 0.5 * gamma * H * H * Ka;                               // active force: 48 kN/m at H/3
  double Mo = Ea * H / 3.0;                                           // overturning about the toe: 64
  double Mr = W * b / 2.0;                                            // resisting about the toe: 192
  double e = b / 2.0 - (Mr - Mo) / W;                                 // resultant from the centre: 1/3
  double b_eff = b - 2.0 * e;                                         // effective width: 4/3
  double sigma = W / b_eff;                                           // 144 kPa

  TQLZemina base_soil;
  TTLSpoctenaSilaList forces;
  TXYPtList outline;

  GravityWall() {
    base_soil.fi = 30.0;
    base_soil.c = 5.0;
    forces.Zemina = &base_soil;
    forces.SirkaZakladu = b;
    forces.Add(Force("Tíh.- zeď", 0.0, W, b / 2.0, -H / 2.0, b));
    // The active pressure pushes the wall towards its front face (negative x).
    forces.Add(Force("Aktivní tlak", -Ea, 0.0, b, -H / 3.0, b));
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{b, 0}, TXYPt{b, H}, TXYPt{0, H}}) outline.Add(p);
  }
};

class TLZedInc : public ::testing::Test {
 protected:
  tltest::CzechReportTexts texts;
};

}  // namespace

TEST_F(TLZedInc, RectangularGravityWallByLimitStates) {
  GravityWall wall;
  TTLPosouzeni record;
  record.Rd = 200.0;
  velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);

  // The inputs come from the base soil.
  EXPECT_EQ(record.Zemina, &wall.base_soil);
  EXPECT_EQ(record.Psi, 30.0);
  EXPECT_EQ(record.A, 5.0);
  ASSERT_EQ(record.Koeficienty->GetCount(), 2);

  const auto& v = record.Vysledky;
  ExpectRel(wall.W, 192.0, "weight");
  ExpectRel(wall.Ea, 48.0, "active force");
  ExpectRel(v[TTL::vSumaV], wall.W, "sum V");
  ExpectRel(v[TTL::vSumaH], wall.Ea, "sum H");
  ExpectRel(v[TTL::vMkl], wall.Mo, "overturning moment");
  ExpectRel(v[TTL::vMvzd], wall.Mr, "resisting moment");
  ExpectRel(v[TTL::vN], wall.W, "N");
  ExpectRel(v[TTL::vQ], wall.Ea, "Q");
  ExpectRel(v[TTL::vM], wall.W * wall.e, "M about the base centre");
  ExpectRel(v[TTL::vAlfa], 0.0, "alpha");
  ExpectRel(v[TTL::vNb], wall.W, "Nb");
  ExpectRel(v[TTL::vHpos], wall.Ea, "Hpos");
  ExpectRel(v[TTL::vE], wall.e, "eccentricity");
  ExpectRel(v[TTL::vEdov], 0.33 * wall.b, "allowed eccentricity");
  ExpectRel(v[TTL::vDelka], wall.b_eff, "effective width");
  ExpectRel(v[TTL::vSigma], wall.sigma, "bearing stress");
  // Limit states: friction angle and adhesion reduced by their factors.
  const double friction = wall.W * std::tan(Rad(30.0 / 1.1));
  const double adhesion = 5.0 / 1.4 * wall.b_eff;
  ExpectRel(v[TTL::vTreni], friction, "friction");
  ExpectRel(v[TTL::vAdheze], adhesion, "adhesion");
  ExpectRel(v[TTL::vHvzd], friction + adhesion, "resisting force");

  ExpectRel(record.Vyuziti[TTL::cPreklopeni], wall.Mo / (0.9 * wall.Mr) * 100.0, "overturning %");
  ExpectRel(record.Vyuziti[TTL::cPosunuti], wall.Ea / (0.9 * (friction + adhesion)) * 100.0, "sliding %");
  ExpectRel(record.Vyuziti[TTL::cExcentricita], wall.e / (0.33 * wall.b) * 100.0, "eccentricity %");
  ExpectRel(record.Vyuziti[TTL::cUnosnost], wall.sigma / 200.0 * 100.0, "bearing %");
  for (bool ok : record.Vyhovuje) EXPECT_TRUE(ok);
}

TEST_F(TLZedInc, RectangularGravityWallBySafetyFactors) {
  GravityWall wall;
  TTLPosouzeni record;
  record.Rd = 120.0;  // below the 144 kPa under the effective width
  velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 2.5}, nullptr, record, nullptr, nullptr);

  const auto& v = record.Vysledky;
  const double friction = wall.W * std::tan(Rad(30.0));
  const double adhesion = 5.0 * wall.b_eff;
  ExpectRel(v[TTL::vTreni], friction, "friction");
  ExpectRel(v[TTL::vAdheze], adhesion, "adhesion");
  ExpectRel(v[TTL::vMkl], wall.Mo, "overturning moment");
  ExpectRel(v[TTL::vMvzd], wall.Mr, "resisting moment");
  ExpectRel(v[TTL::vE], wall.e, "eccentricity");
  ExpectRel(v[TTL::vSigma], wall.sigma, "bearing stress");
  const double fs_overturning = wall.Mr / wall.Mo;                  // 3
  const double fs_sliding = (friction + adhesion) / wall.Ea;        // 2.448
  ExpectRel(record.Vyuziti[TTL::cPreklopeni], 1.5 / fs_overturning * 100.0, "overturning %");
  ExpectRel(record.Vyuziti[TTL::cPosunuti], 2.5 / fs_sliding * 100.0, "sliding %");
  ExpectRel(record.Vyuziti[TTL::cUnosnost], wall.sigma / 120.0 * 100.0, "bearing %");
  EXPECT_TRUE(record.Vyhovuje[TTL::cPreklopeni]);
  EXPECT_FALSE(record.Vyhovuje[TTL::cPosunuti]);
  EXPECT_TRUE(record.Vyhovuje[TTL::cExcentricita]);
  EXPECT_FALSE(record.Vyhovuje[TTL::cUnosnost]);
}

TEST_F(TLZedInc, UserValuesCoefficientsAndForceFactor) {
  GravityWall wall;
  TTLPosouzeni record;
  record.UzivHodnoty = true;
  record.Psi = 20.0;
  record.A = 0.0;
  record.Rd = 300.0;
  const double extra = 0.5;
  record.Koeficienty->Add(&extra);  // the weight halved; the active force gets 1.0 appended
  record.Koeficienty->Add(&extra);
  record.Koeficienty->Add(&extra);  // a surplus coefficient stays
  record.Koeficienty->SetValue(2, 1.0);
  velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 1.5},
                       [](velt::tl::VerificationOptions& o, double&) { o.ForceFactor = 2.0; }, record, nullptr, nullptr);
  EXPECT_EQ(record.Psi, 20.0);
  EXPECT_EQ(record.Koeficienty->GetCount(), 3);
  // V = 2 (0.5 W), H = 2 Ea.
  ExpectRel(record.Vysledky[TTL::vSumaV], 2.0 * 0.5 * wall.W, "sum V");
  ExpectRel(record.Vysledky[TTL::vSumaH], 2.0 * wall.Ea, "sum H");
  ExpectRel(record.Vysledky[TTL::vTreni], wall.W * std::tan(Rad(20.0)), "friction with the user's angle");
}

// The record keeps the footing soil's angle and adhesion as its own and its reader takes them as
// the soil list does: within the soil dialog's ranges, the angle also 0 (an undrained clay). A soil
// value outside them (a damaged soil) stops the verification with the soil's parameter named, and
// the record keeps what it held, so the job saved after it still opens. The bounds themselves are
// taken.
TEST_F(TLZedInc, AFootingSoilValueTheRecordCouldNotBeReadWithIsNeverTaken) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double Fi, C;
    const char* Named;  // "" when taken
  } cases[] = {
      {nan, 5, "úhel vnitřního tření"}, {80.01, 5, "úhel vnitřního tření"}, {0.005, 5, "úhel vnitřního tření"},
      {-0.01, 5, "úhel vnitřního tření"}, {30, nan, "soudržnost"},        {30, -0.01, "soudržnost"},
      {30, 10000.01, "soudržnost"},      {0.01, 0, ""},                    {80, 10000, ""},
      {0, 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Fi << " " << c.C);
    GravityWall wall;
    wall.base_soil.fi = c.Fi;
    wall.base_soil.c = c.C;
    TTLPosouzeni record;
    record.Psi = 25;
    record.A = 3;
    record.Rd = 300.0;
    const auto verify = [&] { velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 1.5}, {}, record, nullptr, nullptr); };
    if (*c.Named) {
      try {
        verify();
        ADD_FAILURE() << "taken";
      } catch (const EVeltException& e) {
        EXPECT_NE(std::string(e.what()).find(c.Named), std::string::npos) << e.what();
      }
      EXPECT_EQ(record.Psi, 25);
      EXPECT_EQ(record.A, 3);
    } else {
      verify();
      EXPECT_EQ(record.Psi, c.Fi);
      EXPECT_EQ(record.A, c.C);
    }
  }
}

// An undrained clay under the base (phi 0, c 20 kPa): by safety factors the base resists sliding
// by its adhesion over the effective width alone, Hvzd = 20 * 4/3 = 26.67 kN/m against the 48 kN/m
// of the active pressure.
TEST_F(TLZedInc, AnUndrainedClayResistsSlidingByItsAdhesionAlone) {
  GravityWall wall;
  wall.base_soil.fi = 0;
  wall.base_soil.c = 20;
  TTLPosouzeni record;
  record.Rd = 200.0;
  velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
  const auto& v = record.Vysledky;
  EXPECT_EQ(record.Psi, 0);
  EXPECT_EQ(v[TTL::vTreni], 0);
  ExpectRel(v[TTL::vAdheze], 20 * wall.b_eff, "adhesion");
  ExpectRel(v[TTL::vHvzd], 20 * wall.b_eff, "resisting force");
  ExpectRel(record.Vyuziti[TTL::cPosunuti], 1.5 / (20 * wall.b_eff / wall.Ea) * 100.0, "sliding %");
  EXPECT_FALSE(record.Vyhovuje[TTL::cPosunuti]);
  // The record, the clay's angle kept, is read back.
  EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(record)));
}

TEST_F(TLZedInc, MissingCoefficientsAreAppended) {
  GravityWall wall;
  TTLPosouzeni record;
  velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
  ASSERT_EQ(record.Koeficienty->GetCount(), 2);
  EXPECT_EQ(record.Koeficient(1), 1.0);
  EXPECT_EQ(record.Koeficient(2), 1.0);
  // Rd = 0 by default: no bearing capacity was entered, and the bearing check is not made.
  EXPECT_EQ(record.Vyuziti[TTL::cUnosnost], -1.0);
}

TEST_F(TLZedInc, ABearingCapacityNeverEnteredIsACheckNotMade) {
  // The hand-worked wall passes overturning, sliding and eccentricity by limit states; its base
  // pressure is 192 / (4/3) = 144 kPa, and no Rd was entered.
  GravityWall wall;
  TTLPosouzeni record;
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
  EXPECT_LT(record.Vyuziti[TTL::cUnosnost], -0.01);  // what the frames show as "NEPOSOUZENO"
  const Strings lines = tltest::Lines(checks.Get());
  const Strings tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail, (Strings{"Napětí v základové spáře         Sigma = 144.00 kPa",
                           "Únosnost základové půdy NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána", "",
                           "Celkové posouzení - ZEĎ NEPOSOUZENO - chybí posouzení únosnosti základové půdy (Rd nebyla zadána)",
                           ""}));
  for (const std::string& line : lines) EXPECT_EQ(line.find("NEVYHOVUJE"), std::string::npos) << line;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Únosnost základové půdy          Rd    =   0.00 kPa"), 0);
  // The report's inputs say it was not entered instead of printing a capacity of 0.
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, nullptr, report.Get());
  const Strings inputs = tltest::Lines(report.Get());
  EXPECT_NE(std::find(inputs.begin(), inputs.end(), "Výpočtová únosnost základové půdy  Rd       = nezadána"),
            inputs.end());
  for (const std::string& line : inputs) EXPECT_EQ(line.find("Rd       =   0.00"), std::string::npos) << line;
  EXPECT_EQ(tltest::StyleOf(checks.Get(), tail[1])->colour, 0xFF0000u);
  EXPECT_EQ(tltest::StyleOf(checks.Get(), tail[3])->colour, 0xFF0000u);

  // A check that fails fails the wall, whether the bearing was checked or not: by safety factors
  // sliding gives (192 tan 30 + 5 · 4/3) / 48 = 2.448 against the required 2.5.
  TTLPosouzeni sliding;
  auto sliding_checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 2.5}, nullptr, sliding, sliding_checks.Get(), nullptr);
  const Strings s = tltest::Lines(sliding_checks.Get());
  EXPECT_EQ(s.end()[-4], "Únosnost základové půdy NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána");
  EXPECT_EQ(s.end()[-2], "Celkové posouzení - ZEĎ NEVYHOVUJE");

  // Entered, Rd is checked against the 144 kPa: just above passes, just below fails.
  for (const auto& [rd, ok, verdict] : {std::tuple{144.5, true, "Celkové posouzení - ZEĎ VYHOVUJE"},
                                        std::tuple{143.5, false, "Celkové posouzení - ZEĎ NEVYHOVUJE"}}) {
    SCOPED_TRACE(rd);
    TTLPosouzeni entered;
    entered.Rd = rd;
    auto entered_checks = velt::report::CoVeltMemVystupChecks::Create();
    velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, entered, entered_checks.Get(), nullptr);
    EXPECT_EQ(entered.Vyhovuje[TTL::cUnosnost], ok);
    ExpectRel(entered.Vyuziti[TTL::cUnosnost], 144.0 / rd * 100.0, "bearing %");
    const Strings e = tltest::Lines(entered_checks.Get());
    EXPECT_EQ(e.end()[-4], std::string("Únosnost základové půdy") + (ok ? " VYHOVUJE" : " NEVYHOVUJE"));
    EXPECT_EQ(e.end()[-2], verdict);
  }
}

TEST_F(TLZedInc, ASafetyFactorIsComparedAsPrinted) {
  // 100 kN/m pushing 1 m above the base of a 2 m block whose weight W acts at its middle:
  // FS = W · 1 / (100 · 1) = W / 100 against the required 1.5.
  struct Case {
    double weight;
    const char* line;
    bool ok;
  };
  for (const Case& c : {Case{150.4, "Stupeň bezpečnosti = 1.504 > 1.500", true},
                        Case{149.6, "Stupeň bezpečnosti = 1.496 < 1.500", false},
                        Case{150.0, "Stupeň bezpečnosti = 1.50 = 1.50", true},
                        Case{152.0, "Stupeň bezpečnosti = 1.52 > 1.50", true},
                        Case{150.00004, "Stupeň bezpečnosti = 1.50 = 1.50", true}}) {
    SCOPED_TRACE(c.line);
    TTLSpoctenaSilaList forces;
    forces.Add(Force("W", 0.0, c.weight, 1.0, -1.0, 2.0));
    forces.Add(Force("E", -100.0, 0.0, 2.0, -1.0, 2.0));
    TXYPtList outline;
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
    TTLPosouzeni record;
    record.Rd = 1000;
    auto checks = velt::report::CoVeltMemVystupChecks::Create();
    velt::tl::VerifyWall(forces, outline, {1, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
    EXPECT_EQ(record.Vyhovuje[TTL::cPreklopeni], c.ok);
    const Strings lines = tltest::Lines(checks.Get());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
  }
}

namespace {

// A check report read back as printed: every sign true of the numbers beside it, and every
// verdict true of the action and the capacity printed above it (the last lines before the verdict
// that start with their captions), or of the safety factor printed above it.
void ExpectChecksTrueAsPrinted(const Strings& Lines) {
  struct Check {
    const char *verdict, *action, *capacity;
  };
  const Check checks[] = {
      {"Zeď na překlopení", "Moment klopící    Mkl                =", "Moment vzdorující Mvzd = 0.9*"},
      {"Zeď na posunutí", "Vodor. síla posunující Hpos", "Vodor. síla vzdorující Hvzd  = 0.9*"},
      {"Excentricita normálové síly", "Excentricita normálové síly      e     =", "Maximální dovolená excentricita"},
      {"Únosnost základové půdy", "Napětí v základové spáře         Sigma =", "Únosnost základové půdy          Rd    ="},
  };
  auto starts = [](const std::string& Line, const char* Caption) { return Line.rfind(Caption, 0) == 0; };
  int verdicts = 0;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    velt::test::ExpectSignsTrue(Lines[i]);
    for (const Check& c : checks) {
      const bool pass = Lines[i] == std::string(c.verdict) + " VYHOVUJE";
      if (!pass && Lines[i] != std::string(c.verdict) + " NEVYHOVUJE") continue;
      ++verdicts;
      std::optional<double> action, capacity, factor, required;
      for (std::size_t j = i; j-- > 0 && !(action && capacity) && !factor;) {
        if (!action && starts(Lines[j], c.action)) action = velt::test::LastNumberOf(Lines[j]);
        if (!capacity && starts(Lines[j], c.capacity)) capacity = velt::test::LastNumberOf(Lines[j]);
        if (starts(Lines[j], "Stupeň bezpečnosti = ")) {
          const std::vector<double> n = velt::test::NumbersOf(Lines[j]);
          ASSERT_EQ(n.size(), 2u) << Lines[j];
          factor = n[0], required = n[1];
        }
      }
      if (factor) {
        // A factor passes when it reaches the required one.
        if (pass)
          EXPECT_GE(*factor, *required) << Lines[i];
        else
          EXPECT_LE(*factor, *required) << Lines[i];
      } else {
        ASSERT_TRUE(action && capacity) << "no values above " << Lines[i];
        velt::test::ExpectVerdictTrue(std::max(0.0, *action), *capacity, pass, Lines[i]);
      }
    }
  }
  EXPECT_GE(verdicts, 3);
}

}  // namespace

TEST_F(TLZedInc, EveryVerdictIsTrueOfTheValuesPrintedBesideIt) {
  // A block 2 m wide whose weight W stands at X from its toe, pushed by H 1 m above its base, on
  // a base with psi = 0 and the adhesion a (user values): by hand Mkl = H, Mvzd = W X,
  // e = |W (1 - X) + H| / W (about the base centre), b' = 2 - 2 e,
  // Sigma = W / b', Hvzd = a b' (/ 1.4 by limit states), e,dov = 0.33 · 2 = 0.66 m.
  struct Case {
    const char* what;
    std::int32_t mode;
    double w, x, h, a, rd;
  };
  const double sigma = 39.113;  // the bearing tie: W = 2 Sigma centred, against Rd = 39.11
  for (const Case& c : {
           Case{"bearing tie", 2, 2 * sigma, 1.0, 0.0, 10.0, 39.11},
           Case{"bearing tie by safety factors", 1, 2 * sigma, 1.0, 0.0, 10.0, 39.11},
           Case{"bearing met exactly", 2, 2 * sigma, 1.0, 0.0, 10.0, sigma},
           Case{"bearing just met", 2, 2 * sigma, 1.0, 0.0, 10.0, 39.114},
           // e = 1 - X = 0.66004 m against 0.66 m
           Case{"eccentricity tie", 2, 100.0, 1.0 - 0.66004, 0.0, 10.0, 1000.0},
           // Mkl = 90.004 against 0.9 · 100 · 1 = 90
           Case{"overturning tie", 2, 100.0, 1.0, 90.004, 1000.0, 1000.0},
           // Hpos = 10.0004 against 0.9 · (a / 1.4) · b' with a chosen for 10: a = 10 · 1.4 / 0.9 / b'
           Case{"sliding tie", 2, 100.0, 1.0, 10.0004, 0.0, 1000.0},
       }) {
    SCOPED_TRACE(c.what);
    TTLSpoctenaSilaList forces;
    forces.Add(Force("W", 0.0, c.w, c.x, -1.0, 2.0));
    forces.Add(Force("H", -c.h, 0.0, 2.0, -1.0, 2.0));
    TXYPtList outline;
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
    TTLPosouzeni record;
    record.UzivHodnoty = true;
    record.Psi = 0;
    const double e = std::fabs(c.w * (1 - c.x) + c.h) / c.w, b_eff = 2 - 2 * e;
    record.A = std::string(c.what) == "sliding tie" ? 10.0 * 1.4 / 0.9 / b_eff : c.a;
    record.Rd = c.rd;
    auto checks = velt::report::CoVeltMemVystupChecks::Create();
    velt::tl::VerifyWall(forces, outline, {c.mode, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
    ExpectRel(record.Vysledky[TTL::vE], e, "e");
    ExpectRel(record.Vysledky[TTL::vSigma], c.w / b_eff, "Sigma");
    ExpectChecksTrueAsPrinted(tltest::Lines(checks.Get()));
  }
  // The tie of the bearing as the report prints it: 39.113 kPa against 39.110 kPa, failing.
  TTLSpoctenaSilaList forces;
  forces.Add(Force("W", 0.0, 2 * sigma, 1.0, -1.0, 2.0));
  TXYPtList outline;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
  TTLPosouzeni record;
  record.Rd = 39.11;
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(forces, outline, {2, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
  EXPECT_FALSE(record.Vyhovuje[TTL::cUnosnost]);
  const Strings lines = tltest::Lines(checks.Get());
  EXPECT_EQ(Strings(lines.end() - 6, lines.end() - 3),
            (Strings{"Napětí v základové spáře         Sigma = 39.113 kPa",
                     "Únosnost základové půdy          Rd    = 39.110 kPa", "Únosnost základové půdy NEVYHOVUJE"}));
}

TEST_F(TLZedInc, SingularBasesGiveDefinedResults) {
  // No normal force, and one pulling the wall up from its base: e = 0 and defined numbers, but no
  // verdict: none of the four checks is made, and the report says why, its overall line too.
  for (double fz : {0.0, -10.0}) {
    SCOPED_TRACE(fz);
    TTLSpoctenaSilaList forces;
    forces.Add(Force("H", -10.0, fz, 1.0, -1.0, 2.0));
    TXYPtList outline;
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
    TTLPosouzeni record;
    record.Rd = 100;
    auto checks = velt::report::CoVeltMemVystupChecks::Create();
    velt::tl::VerifyWall(forces, outline, {1, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
    if (fz == 0) EXPECT_EQ(record.Vysledky[TTL::vE], 0.0);
    EXPECT_TRUE(std::isfinite(record.Vysledky[TTL::vSigma]));
    for (int i = 0; i < 4; ++i) {
      EXPECT_FALSE(record.Vyhovuje[i]) << i;
      EXPECT_EQ(record.Vyuziti[i], velt::kUtilisationNotChecked) << i;
    }
    const Strings lines = tltest::Lines(checks.Get());
    const auto has = [&](const std::string& Text) { return std::find(lines.begin(), lines.end(), Text) != lines.end(); };
    EXPECT_TRUE(has("Na základovou spáru nepůsobí tlaková normálová síla: posouzení zdi nelze provést."));
    EXPECT_TRUE(has("Celkové posouzení - ZEĎ NEPOSOUZENO"));
    for (const std::string& line : lines) EXPECT_EQ(line.find("VYHOVUJE"), std::string::npos) << line;
  }
  // The resultant outside the base: b' < 0, the pressure 10000.
  {
    TTLSpoctenaSilaList forces;
    forces.Add(Force("W", 0.0, 10.0, -3.0, -1.0, 2.0));
    TXYPtList outline;
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
    TTLPosouzeni record;
    record.Rd = 100;
    velt::tl::VerifyWall(forces, outline, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
    ExpectRel(record.Vysledky[TTL::vE], 4.0, "e = (0 - (-30) + 10 · 1) / 10");
    EXPECT_LT(record.Vysledky[TTL::vDelka], 0.0);
    EXPECT_EQ(record.Vysledky[TTL::vSigma], 10000.0);
    EXPECT_FALSE(record.Vyhovuje[TTL::cUnosnost]);
  }
  // The resultant exactly at the edge: b' = 0, the pressure 10000; no outline at all: b = 0.
  {
    TTLSpoctenaSilaList forces;
    forces.Add(Force("W", 0.0, 10.0, 0.0, -1.0, 2.0));
    TXYPtList outline;
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
    TTLPosouzeni record;
    velt::tl::VerifyWall(forces, outline, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
    EXPECT_EQ(record.Vysledky[TTL::vDelka], 0.0);
    EXPECT_EQ(record.Vysledky[TTL::vSigma], 10000.0);

    TXYPtList none;
    velt::tl::VerifyWall(forces, none, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
    EXPECT_EQ(record.Vysledky[TTL::vSigma], 10000.0);
    for (double u : record.Vyuziti) EXPECT_FALSE(std::isnan(u));
  }
  // A force without a point adds its components but no moment.
  {
    GravityWall wall;
    auto* loose = new TTLSpoctenaSila;
    loose->Fz = 10.0;
    loose->N = 10.0;
    loose->M = UnsetDouble();
    wall.forces.Add(loose);
    TTLPosouzeni record;
    velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
    ExpectRel(record.Vysledky[TTL::vSumaV], wall.W + 10.0, "sum V");
    ExpectRel(record.Vysledky[TTL::vMvzd], wall.Mr, "resisting moment");
    ExpectRel(record.Vysledky[TTL::vM], wall.W * wall.e, "M");
  }
  // Reduction factors of zero leave their resistance out instead of dividing by zero.
  {
    GravityWall wall;
    TTLPosouzeni record;
    record.GamaMa = 0.0;
    record.GamaMpsi = 0.0;
    velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
    EXPECT_EQ(record.Vysledky[TTL::vHvzd], 0.0);
    EXPECT_FALSE(record.Vyhovuje[TTL::cPosunuti]);
  }
}

TEST_F(TLZedInc, SafetyFactorWithoutOverturningIs1000) {
  TTLSpoctenaSilaList forces;
  forces.Add(Force("W", 0.0, 100.0, 1.0, -1.0, 2.0));
  TXYPtList outline;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
  TTLPosouzeni record;
  record.Rd = 100;
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(forces, outline, {1, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
  ExpectRel(record.Vyuziti[TTL::cPreklopeni], 1.5 / 1000.0 * 100.0, "FS 1000");
  ExpectRel(record.Vyuziti[TTL::cPosunuti], 1.5 / 1000.0 * 100.0, "FS 1000");
  const Strings lines = tltest::Lines(checks.Get());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Stupeň bezpečnosti = 1000.00 > 1.50"), lines.end());
}

TEST_F(TLZedInc, ResultantBehindTheCentreIsAsEccentricAsOneInFront) {
  // 100 kN/m at 0.5 m from the centre of a 2 m base, once towards the heel and once towards the
  // toe: e = |M| / N = 0.5 m either way, b' = 1 m, sigma = 100 kPa.
  for (double x : {1.5, 0.5}) {
    SCOPED_TRACE(x);
    TTLSpoctenaSilaList forces;
    forces.Add(Force("W", 0.0, 100.0, x, -1.0, 2.0));
    TXYPtList outline;
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) outline.Add(p);
    TTLPosouzeni record;
    record.Rd = 150;
    auto checks = velt::report::CoVeltMemVystupChecks::Create();
    velt::tl::VerifyWall(forces, outline, {1, 1.5, 1.5}, nullptr, record, checks.Get(), nullptr);
    ExpectRel(record.Vysledky[TTL::vM], (1.0 - x) * 100.0, "M");
    ExpectRel(record.Vysledky[TTL::vE], 0.5, "e");
    ExpectRel(record.Vysledky[TTL::vDelka], 1.0, "b'");
    ExpectRel(record.Vysledky[TTL::vSigma], 100.0, "sigma");
    ExpectRel(record.Vyuziti[TTL::cExcentricita], 0.5 / 0.66 * 100.0, "e against 0.33 b");
    const Strings lines = tltest::Lines(checks.Get());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Excentricita normálové síly      e     =  50.00 cm  "), lines.end());
  }
}

TEST_F(TLZedInc, InclinedBaseUsesItsLength) {
  // The base falls 1 m over 2 m from the toe (0, 3) to the heel (2, 4): alpha = atan(1/2).
  TTLSpoctenaSilaList forces;
  forces.Add(Force("W", 0.0, 100.0, 1.0, -2.0, 2.0));
  forces.Add(Force("E", -20.0, 0.0, 2.0, -1.0, 2.0));
  TXYPtList outline;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 4}, TXYPt{0, 3}}) outline.Add(p);
  TTLPosouzeni record;
  record.A = 0;
  record.Psi = 30;
  velt::tl::VerifyWall(forces, outline, {1, 1.5, 1.5}, nullptr, record, nullptr, nullptr);
  const double alpha = std::atan(0.5);
  const double length = 2.0 / std::cos(alpha);  // sqrt(5)
  const double nb = std::cos(alpha) * 100.0 + std::sin(alpha) * 20.0;
  const double hpos = -std::sin(alpha) * 100.0 + std::cos(alpha) * 20.0;
  ExpectRel(record.Vysledky[TTL::vAlfa], alpha, "alpha");
  ExpectRel(record.Vysledky[TTL::vNb], nb, "Nb");
  ExpectRel(record.Vysledky[TTL::vHpos], hpos, "Hpos");
  ExpectRel(record.Vysledky[TTL::vEdov], 0.33 * length, "allowed eccentricity on the base length");
  const double mc = 20.0 * 1.0 - 100.0 * 1.0 + nb * length / 2.0;
  ExpectRel(record.Vysledky[TTL::vE], mc / nb, "e");
  ExpectRel(record.Vysledky[TTL::vDelka], length - 2.0 * mc / nb, "b'");
  // A sliding force pointing up the inclined base does not push: FS 1000.
  EXPECT_LT(hpos, 0.0);
  ExpectRel(record.Vyuziti[TTL::cPosunuti], 0.15, "FS 1000");
}

TEST_F(TLZedInc, CheckReportByLimitStates) {
  GravityWall wall;
  TTLPosouzeni record;
  record.Rd = 200.0;
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::tl::VerifyWall(wall.forces, wall.outline, {2, 1.5, 1.5}, nullptr, record, checks.Get(), report.Get());
  const Strings expected{
      "Posouzení celé zdi:", "",
      "Posouzení na překlopení:",
      "Moment vzdorující Mvzd = 0.9* 192.00 =  172.80 kNm/m",
      "Moment klopící    Mkl                =   64.00 kNm/m",
      "Zeď na překlopení VYHOVUJE", "",
      "Posouzení na posunutí:",
      "Vodor. síla vzdorující Hvzd  = 0.9* 103.74 =   93.37 kN/m",
      "Vodor. síla posunující Hpos                =   48.00 kN/m",
      "Zeď na posunutí VYHOVUJE", "",
      "Síly působící ve středu základové spáry:",
      "Celkový moment   M =   64.00 kNm/m",
      "Normálová síla   N =  192.00 kN/m",
      "Smyková síla     Q =   48.00 kN/m", "",
      "Posouzení únosnosti základové půdy:",
      "Excentricita normálové síly      e     =  33.33 cm  ",
      "Maximální dovolená excentricita  e,dov =  66.00 cm ",
      "Excentricita normálové síly VYHOVUJE", "",
      "Napětí v základové spáře         Sigma = 144.00 kPa",
      "Únosnost základové půdy          Rd    = 200.00 kPa",
      "Únosnost základové půdy VYHOVUJE", "",
      "Celkové posouzení - ZEĎ VYHOVUJE", ""};
  EXPECT_EQ(tltest::Lines(checks.Get()), expected);
  const auto* verdict = tltest::StyleOf(checks.Get(), "Celkové posouzení - ZEĎ VYHOVUJE");
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->colour, 0x008000u);
  EXPECT_EQ(tltest::StyleOf(checks.Get(), "Posouzení celé zdi:")->colour, 0xFF0000u);

  Strings section{"## Výsledné posouzení", "Vstupní údaje pro posouzení:",
                  "Úhel tření konstrukce-zemina       psi      =  30.00 stup.",
                  "Soudržnost konstrukce-zemina       a        =   5.00 kPa",
                  "Součinitel redukce úhlu tření      gama,mpsi=   1.10",
                  "Součinitel redukce soudržnosti     gama,ma  =   1.40",
                  "Výpočtová únosnost základové půdy  Rd       = 200.00 kPa", ""};
  section.insert(section.end(), expected.begin(), expected.end());
  EXPECT_EQ(tltest::Lines(report.Get()), section);
  const velt::report::Body* body = velt::report::BodyOf(report.Get());
  EXPECT_EQ(std::get<velt::report::Section>(body->blocks[0]).kind, 6);
}

TEST_F(TLZedInc, CheckReportBySafetyFactorsAndOfAnAbutment) {
  GravityWall wall;
  TTLPosouzeni record;
  record.Rd = 120.0;
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 2.5}, nullptr, record, checks.Get(), nullptr);
  const Strings lines = tltest::Lines(checks.Get());
  const Strings head(lines.begin(), lines.begin() + 14);
  EXPECT_EQ(head, (Strings{"Posouzení celé zdi:", "", "Posouzení na překlopení:",
                           "Moment vzdorující Mvzd =  192.00 kNm/m", "Moment klopící    Mkl  =   64.00 kNm/m", "",
                           "Stupeň bezpečnosti = 3.00 > 1.50", "Zeď na překlopení VYHOVUJE", "",
                           "Posouzení na posunutí:", "Vodorovná síla vzdorující Hvzd  =  117.52 kN/m",
                           "Vodorovná síla posunující Hpos  =   48.00 kN/m", "", "Stupeň bezpečnosti = 2.45 < 2.50"}));
  EXPECT_EQ(lines[14], "Zeď na posunutí NEVYHOVUJE");
  EXPECT_EQ(tltest::StyleOf(checks.Get(), "Zeď na posunutí NEVYHOVUJE")->colour, 0x0000FFu);
  EXPECT_EQ(lines.end()[-2], "Celkové posouzení - ZEĎ NEVYHOVUJE");

  // An abutment without the sliding check, with its fictitious footing width.
  TTLPosouzeni abutment;
  abutment.Rd = 500.0;
  auto abutment_checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(wall.forces, wall.outline, {1, 1.5, 2.5},
                       [](velt::tl::VerificationOptions& o, double&) {
                         o.Abutment = true;
                         o.PrintFictitiousWidth = true;
                         o.SlidingCheck = false;
                       },
                       abutment, abutment_checks.Get(), nullptr);
  EXPECT_TRUE(abutment.Vyhovuje[TTL::cPosunuti]);
  EXPECT_EQ(abutment.Vyuziti[TTL::cPosunuti], 0.0);
  const Strings a = tltest::Lines(abutment_checks.Get());
  EXPECT_EQ(Strings(a.begin(), a.begin() + 4), (Strings{"Posouzení mostní opěry:", "Šířka fiktivního základu opěry = 2.00 m",
                                                         "Posouzení na posunutí nebylo provedeno.", ""}));
  EXPECT_EQ(std::count(a.begin(), a.end(), "Posouzení na posunutí:"), 0);
  EXPECT_NE(std::find(a.begin(), a.end(), "Pozn.: Reakce mostu uvažovány jako normové (bez výpočtových součinitelů)."), a.end());
  EXPECT_EQ(a.end()[-2], "Celkové posouzení - OPĚRA VYHOVUJE");
}

namespace {

// An abutment stage: a fictitious footing width of 3 m and no sliding check.
class TTestAbutmentFaze : public TTLFaze {
  VELT_CLASS(TTestAbutmentFaze)
  explicit TTestAbutmentFaze(TQLBase* base = nullptr) : TTLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
  void GetVerificationOptions(velt::tl::VerificationOptions& Options, double& BaseWidth) const override {
    Options.Abutment = true;
    Options.PrintFictitiousWidth = true;
    Options.SlidingCheck = false;
    BaseWidth = 3.0;
  }
};
VELT_DEFINE_CLASS(TTestAbutmentFaze, TTLFaze)

class TTestWallDocument : public TTLBase {
  VELT_CLASS(TTestWallDocument)
  TTestWallDocument() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 3; }
};
VELT_DEFINE_CLASS(TTestWallDocument, TTLBase)

}  // namespace

TEST_F(TLZedInc, StageVerifiesWithItsDocumentsSettingsAndItsHook) {
  TTestWallDocument doc;
  auto* stage = new TTestAbutmentFaze(&doc);
  doc.GetFazeList().Add(stage);
  doc.AktFaze = stage;
  doc.GetNastaveni().Metoda = TTLNastaveni::kMetodaKlasicka;
  doc.GetNastaveni().FSPreklopeni = 2.0;

  GravityWall wall;
  for (std::int32_t i = 1; i <= wall.forces.GetCount(); ++i) stage->GetSpocteneSily().Add(wall.forces.GetSila(i)->CloneSila().release());
  stage->GetSpocteneSily().Zemina = &wall.base_soil;
  stage->GetKonstrukce().SetObrys(wall.outline);

  TTLPosouzeni record;
  record.Rd = 500.0;
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::tl::VerifyWall(*stage, record, checks.Get(), nullptr);

  // Safety factors from the document, against its required 2.0: 2 / (192 / 64) = 66.7 %.
  ExpectRel(record.Vyuziti[TTL::cPreklopeni], 2.0 / (wall.Mr / wall.Mo) * 100.0, "overturning %");
  // The hook's base width: B = 3, e = M / V about the centre of that base.
  const double e = (wall.Mo - wall.Mr + wall.W * 1.5) / wall.W;
  ExpectRel(record.Vysledky[TTL::vE], e, "eccentricity on the fictitious width");
  ExpectRel(record.Vysledky[TTL::vEdov], 0.33 * 3.0, "allowed eccentricity");
  EXPECT_TRUE(record.Vyhovuje[TTL::cPosunuti]);
  EXPECT_EQ(record.Vyuziti[TTL::cPosunuti], 0.0);
  const Strings lines = tltest::Lines(checks.Get());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Posouzení mostní opěry:");
  EXPECT_EQ(lines[1], "Šířka fiktivního základu opěry = 3.00 m");
  EXPECT_EQ(lines[2], "Posouzení na posunutí nebylo provedeno.");
}
