#include "TL_ZedInc.h"

#include "OutputStyles.h"
#include "QL_NumSupp.h"
#include "QL_Vystup_Supp.h"
#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Report texts: see ZedIncCzechTexts (k from 1).
std::string OutText(std::int32_t N) { return velt::ReportText(TLBaseTextBase + velt::tl::kZedIncTexts + N); }

// The factor of limit-state verification on the resisting side.
constexpr double kResistanceFactor = 0.9;
// The allowed eccentricity as a part of the base length (0.33, not one third).
constexpr double kAllowedEccentricity = 0.33;
// The base pressure that stands for a resultant outside the base.
constexpr double kNoBearing = 10000.0;
// A safety factor where nothing acts.
constexpr double kNoAction = 1000.0;

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180.0; }

std::string Str(double X, int Width, int Decimals) { return velt::FloatToFixedStr(Width, Decimals, X); }

// Everything the check report shows.
struct CheckReport {
  bool limit_states;
  velt::tl::VerificationOptions options;
  double width;
  double mkl, mvzd, hpos, hvzd, fs_kl, fs_pos, fs_kl_req, fs_pos_req;
  double m_c, n_c, q_c, e, e_dov, sigma, rd;
  // Without a design bearing capacity the bearing check is not made.
  bool bearing_checked;
  // Without a normal force pressing on the base no check is made.
  bool pressed;
  std::array<bool, 4> ok;
};

// A normal force on the base below this [kN/m] is none.
constexpr double kNoNormalForce = 1e-6;

// Why no check is made of a wall that does not press on its base.
constexpr char kNotPressed[] =
    "Na základovou spáru nepůsobí tlaková normálová síla: posouzení zdi nelze provést.";

// The decimals an action and its capacity are printed with next to a verdict: two, or as many
// as it takes for a failure to print above its capacity (a pass may print equal to it), so that
// the verdict is true of the printed values.
std::int32_t Decimals(double Action, double Capacity, bool Satisfied) {
  return Satisfied ? 2 : velt::ComparisonDecimals(Action, Capacity, true);
}

void WriteVerdict(velt::report::IVeltVystup* Doc, const std::string& Text, bool Satisfied) {
  velt::SetVerdictText(Doc, Text, Satisfied);
}

void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

void WriteChecks(velt::report::IVeltVystup* Doc, const CheckReport& R) {
  using TTL = TTLPosouzeni;
  if (R.options.Abutment) {
    WriteOutputHeading(Doc, OutText(10));
    if (R.options.PrintFictitiousWidth) Line(Doc, OutText(11) + Str(R.width, 3, 2) + OutText(12));
    if (!R.options.SlidingCheck) Line(Doc, OutText(13));
  } else {
    WriteOutputHeading(Doc, OutText(14));
  }
  // The forces of the table are per metre of one length, the checks per metre of the footing's.
  if (R.options.ForceLength > 0 && R.options.FootingLength > 0)
    Line(Doc, OutText(48) + Str(R.options.ForceLength, 3, 2) + OutText(49) + Str(R.options.FootingLength, 3, 2) +
                  OutText(50) + Str(R.options.ForceFactor, 5, 3));
  Line(Doc, "");

  const std::string overall = OutText(R.options.Abutment ? 44 : 45);
  if (!R.pressed) {
    // Eccentricity, effective width and the resistances all divide by a normal force there is not.
    Line(Doc, kNotPressed);
    Line(Doc, "");
    WriteOutputSubheading(Doc, OutText(29));
    Line(Doc, OutText(30) + Str(R.m_c, 7, 2) + OutText(17));
    Line(Doc, OutText(31) + Str(R.n_c, 7, 2) + OutText(24));
    Line(Doc, OutText(32) + Str(R.q_c, 7, 2) + OutText(24));
    Line(Doc, "");
    velt::SetNotCheckedText(Doc, overall + " NEPOSOUZENO");
    Line(Doc, "");
    return;
  }

  const std::string factor = Str(kResistanceFactor, 1, 1) + "*";
  WriteOutputSubheading(Doc, OutText(15));
  if (!R.limit_states) {
    Line(Doc, OutText(16) + Str(R.mvzd, 7, 2) + OutText(17));
    Line(Doc, OutText(18) + Str(R.mkl, 7, 2) + OutText(17));
    Line(Doc, "");
    Line(Doc, OutText(19) + velt::FactorComparison(R.fs_kl, R.fs_kl_req, R.ok[TTL::cPreklopeni]));
  } else {
    const std::int32_t d = Decimals(std::max(0.0, R.mkl), kResistanceFactor * R.mvzd, R.ok[TTL::cPreklopeni]);
    Line(Doc, OutText(16) + factor + Str(R.mvzd, 7, d) + " = " + Str(kResistanceFactor * R.mvzd, 7, d) + OutText(17));
    Line(Doc, OutText(20) + Str(R.mkl, 7, d) + OutText(17));
  }
  WriteVerdict(Doc, OutText(21), R.ok[TTL::cPreklopeni]);
  Line(Doc, "");

  if (R.options.SlidingCheck) {
    WriteOutputSubheading(Doc, OutText(22));
    if (!R.limit_states) {
      Line(Doc, OutText(23) + Str(R.hvzd, 7, 2) + OutText(24));
      Line(Doc, OutText(25) + Str(R.hpos, 7, 2) + OutText(24));
      Line(Doc, "");
      Line(Doc, OutText(19) + velt::FactorComparison(R.fs_pos, R.fs_pos_req, R.ok[TTL::cPosunuti]));
    } else {
      const std::int32_t d = Decimals(std::max(0.0, R.hpos), kResistanceFactor * R.hvzd, R.ok[TTL::cPosunuti]);
      Line(Doc, OutText(26) + factor + Str(R.hvzd, 7, d) + " = " + Str(kResistanceFactor * R.hvzd, 7, d) + OutText(24));
      Line(Doc, OutText(27) + Str(R.hpos, 7, d) + OutText(24));
    }
    WriteVerdict(Doc, OutText(28), R.ok[TTL::cPosunuti]);
    Line(Doc, "");
  }

  WriteOutputSubheading(Doc, OutText(29));
  Line(Doc, OutText(30) + Str(R.m_c, 7, 2) + OutText(17));
  Line(Doc, OutText(31) + Str(R.n_c, 7, 2) + OutText(24));
  Line(Doc, OutText(32) + Str(R.q_c, 7, 2) + OutText(24));
  if (R.options.Abutment) Line(Doc, OutText(R.limit_states ? 34 : 33));
  Line(Doc, "");

  WriteOutputSubheading(Doc, OutText(35));
  const std::int32_t de = Decimals(100.0 * R.e, 100.0 * R.e_dov, R.ok[TTL::cExcentricita]);
  Line(Doc, OutText(36) + Str(100.0 * R.e, 6, de) + OutText(37));
  Line(Doc, OutText(38) + Str(100.0 * R.e_dov, 6, de) + OutText(39));
  WriteVerdict(Doc, OutText(40), R.ok[TTL::cExcentricita]);
  Line(Doc, "");
  const std::int32_t ds = R.bearing_checked ? Decimals(R.sigma, R.rd, R.ok[TTL::cUnosnost]) : 2;
  Line(Doc, OutText(41) + Str(R.sigma, 6, ds) + OutText(6));
  if (R.bearing_checked) {
    Line(Doc, OutText(42) + Str(R.rd, 6, ds) + OutText(6));
    WriteVerdict(Doc, OutText(43), R.ok[TTL::cUnosnost]);
  } else {
    velt::SetNotCheckedText(Doc, OutText(43) + OutText(46));
  }
  Line(Doc, "");

  // A check that fails fails the wall whatever the others say; a check not made leaves a wall
  // that passes the others neither passed nor failed.
  bool failed = false;
  for (int i = 0; i < 4; ++i)
    if (!R.ok[i] && (i != TTL::cUnosnost || R.bearing_checked)) failed = true;
  if (!failed && !R.bearing_checked)
    velt::SetNotCheckedText(Doc, overall + OutText(47));
  else
    WriteVerdict(Doc, overall, !failed);
  Line(Doc, "");
}

void WriteInputs(velt::report::IVeltVystup* Doc, const TTLPosouzeni& Record, bool LimitStates) {
  WriteOutputHeading(Doc, OutText(2));
  Line(Doc, OutText(3) + Str(Record.Psi, 7, 2) + OutText(4));
  Line(Doc, OutText(5) + Str(Record.A, 7, 2) + OutText(6));
  if (LimitStates) {
    Line(Doc, OutText(7) + Str(Record.GamaMpsi, 7, 2));
    Line(Doc, OutText(8) + Str(Record.GamaMa, 7, 2));
  }
  // A capacity of zero is one never entered, and the bearing check is not made against it.
  Line(Doc, OutText(9) + (Record.Rd > 0 ? Str(Record.Rd, 7, 2) + OutText(6) : OutText(51)));
  Line(Doc, "");
}

}  // namespace

namespace velt::tl {

const std::vector<std::string>& ZedIncCzechTexts() {
  static const std::vector<std::string> texts{
      "Výsledné posouzení",
      "Vstupní údaje pro posouzení:",
      "Úhel tření konstrukce-zemina       psi      =",
      " stup.",
      "Soudržnost konstrukce-zemina       a        =",
      " kPa",
      "Součinitel redukce úhlu tření      gama,mpsi=",
      "Součinitel redukce soudržnosti     gama,ma  =",
      "Výpočtová únosnost základové půdy  Rd       =",
      "Posouzení mostní opěry:",
      "Šířka fiktivního základu opěry = ",
      " m",
      "Posouzení na posunutí nebylo provedeno.",
      "Posouzení celé zdi:",
      "Posouzení na překlopení:",
      "Moment vzdorující Mvzd = ",
      " kNm/m",
      "Moment klopící    Mkl  = ",
      "Stupeň bezpečnosti = ",
      "Moment klopící    Mkl                = ",
      "Zeď na překlopení",
      "Posouzení na posunutí:",
      "Vodorovná síla vzdorující Hvzd  = ",
      " kN/m",
      "Vodorovná síla posunující Hpos  = ",
      "Vodor. síla vzdorující Hvzd  = ",
      "Vodor. síla posunující Hpos                = ",
      "Zeď na posunutí",
      "Síly působící ve středu základové spáry:",
      "Celkový moment   M = ",
      "Normálová síla   N = ",
      "Smyková síla     Q = ",
      "Pozn.: Reakce mostu uvažovány jako normové (bez výpočtových součinitelů).",
      "Pozn.: Reakce mostu uvažovány jako extrémní (s výpočtovými součinitely).",
      "Posouzení únosnosti základové půdy:",
      "Excentricita normálové síly      e     = ",
      " cm  ",
      "Maximální dovolená excentricita  e,dov = ",
      " cm ",
      "Excentricita normálové síly",
      "Napětí v základové spáře         Sigma = ",
      "Únosnost základové půdy          Rd    = ",
      "Únosnost základové půdy",
      "Celkové posouzení - OPĚRA",
      "Celkové posouzení - ZEĎ",
      " NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána",
      " NEPOSOUZENO - chybí posouzení únosnosti základové půdy (Rd nebyla zadána)",
      "Síly na 1 m délky opěry L = ",
      " m přepočteny na 1 m délky základu Lf = ",
      " m: součinitel L / Lf = ",
      " nezadána",
  };
  return texts;
}

void VerifyWall(const TTLSpoctenaSilaList& Forces, const TXYPtList& Outline, const TWallVerificationSettings& Settings,
                const TVerificationOptionsHook& GetVerificationOptions, TTLPosouzeni& Record,
                velt::report::IVeltMemVystupChecks* Checks, velt::report::IVeltVystup* Report) {
  using TTL = TTLPosouzeni;
  auto& v = Record.Vysledky;

  // 1. Inputs from the soil of the footing base, unless they are the user's; without a soil the
  // record keeps the values it holds.
  Record.Zemina = Forces.Zemina;
  if (!Record.UzivHodnoty && Record.Zemina) {
    // The record keeps them as its own, so a value its reader would refuse is never taken: the
    // verification stops and names the soil's parameter instead of saving a job that cannot be
    // opened again. The angle is taken as the soil list takes it: an undrained clay without
    // friction resists sliding by its adhesion alone.
    const TQLZemina& soil = *Record.Zemina;
    const velt::ZeminaParamRange& friction = velt::ZeminaEntryRange(velt::kZeminaFrictionKind);
    const velt::ZeminaParamRange& cohesion = velt::ZeminaEntryRange(velt::kZeminaCohesionKind);
    if (!velt::ZeminaFrictionTaken(soil.fi))
      throw EVeltException(velt::ZeminaRangeMessage(soil, Record.ZeminaIndex, friction));
    if (!cohesion.Holds(soil.c)) throw EVeltException(velt::ZeminaRangeMessage(soil, Record.ZeminaIndex, cohesion));
    Record.Psi = soil.fi;
    Record.A = soil.c;
  }
  for (int r : {TTL::vN, TTL::vQ, TTL::vM, TTL::vSumaV, TTL::vSumaH, TTL::vMkl, TTL::vMvzd}) v[r] = 0.0;

  // 3. The footing base runs from the left-most to the deepest point of the outline.
  VerificationOptions options;
  double alpha = 0.0, width = 0.0;
  if (Outline.GetCount() >= 2) {
    TXYPt a, b;
    double step = 0;
    std::int32_t ia = 0, ib = 0;
    PolylineSlopeInfo(Outline, a, b, width, alpha, step, ia, ib);
  }
  if (GetVerificationOptions) GetVerificationOptions(options, width);
  const double c = options.ForceFactor;

  // 5. The sums, each force with its design coefficient.
  const std::int32_t count = Forces.GetCount();
  Record.FillKoeficienty(count);
  double sum_v = 0, sum_h = 0, mkl = 0, mvzd = 0, n_c = 0, q_c = 0, m_c = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    const TTLSpoctenaSila& s = *Forces.GetSila(Forces.GetBaseIndex() + i - 1);
    const double k = Record.Koeficient(i) * c;
    sum_v += k * s.Fz;
    sum_h -= k * s.Fx;
    mkl += k * s.Fx * Coordinate(s.Bod.Y);
    mvzd += k * s.Fz * Coordinate(s.Bod.X);
    n_c += k * s.N;
    q_c += k * s.Q;
    m_c += k * Coordinate(s.M);
  }

  // 6. The centre values turned into the direction of the base.
  const double cs = std::cos(alpha), sn = std::sin(alpha);
  v[TTL::vAlfa] = alpha;
  v[TTL::vN] = cs * n_c + sn * q_c;
  v[TTL::vQ] = -sn * n_c + cs * q_c;
  v[TTL::vM] = m_c;
  v[TTL::vSumaV] = sum_v;
  v[TTL::vSumaH] = sum_h;
  v[TTL::vMkl] = mkl;
  v[TTL::vMvzd] = mvzd;

  // 7.-11. Base length, forces on the base, eccentricity, effective width, resistance, pressure.
  const bool limit_states = Settings.Mode != 1;
  const double length = width / cs;
  const double nb = cs * sum_v + sn * sum_h;
  const double hpos = -sn * sum_v + cs * sum_h;
  // A reduction factor of zero or less would make the resistance infinite: that part is left out.
  const double psi = limit_states ? (Record.GamaMpsi > 0 ? Record.Psi / Record.GamaMpsi : 0.0) : Record.Psi;
  const double adhesion_strength = limit_states ? (Record.GamaMa > 0 ? Record.A / Record.GamaMa : 0.0) : Record.A;
  const double friction = nb * std::tan(Radians(psi));
  const double mc_base = mkl - mvzd + nb * length / 2.0;
  // The resultant is as far off centre towards the heel as towards the toe.
  const double e = std::fabs(nb) < kNoNormalForce ? 0.0 : std::fabs(mc_base / nb);
  const double e_dov = kAllowedEccentricity * length;
  const double b_eff = length - 2.0 * e;
  const double adhesion = adhesion_strength * b_eff;
  const double hvzd = friction + adhesion;
  // No effective width is left when the resultant lies outside the base, on either side.
  double sigma = b_eff <= 0.0 ? kNoBearing : nb / b_eff;
  if (std::isnan(sigma) || sigma < 0) sigma = kNoBearing;

  v[TTL::vDelka] = b_eff;
  v[TTL::vNb] = nb;
  v[TTL::vHpos] = hpos;
  v[TTL::vMc] = mc_base;
  v[TTL::vE] = e;
  v[TTL::vEdov] = e_dov;
  v[TTL::vHvzd] = hvzd;
  v[TTL::vTreni] = friction;
  v[TTL::vAdheze] = adhesion;
  v[TTL::vSigma] = sigma;

  // 12. The four checks.
  CheckReport report{};
  report.limit_states = limit_states;
  report.options = options;
  report.width = width;
  auto check = [&](int which, double demand, double capacity) {
    velt::UtilisationPercent(Record.Vyuziti[which], Record.Vyhovuje[which], demand, capacity);
  };
  if (limit_states) {
    check(TTL::cPreklopeni, std::max(0.0, mkl), kResistanceFactor * mvzd);
    if (options.SlidingCheck) check(TTL::cPosunuti, std::max(0.0, hpos), kResistanceFactor * hvzd);
  } else {
    report.fs_kl = mkl <= 0.001 ? kNoAction : std::max(0.0, mvzd / mkl);
    report.fs_pos = hpos <= 0.001 ? kNoAction : std::max(0.0, hvzd / hpos);
    check(TTL::cPreklopeni, Settings.FSPreklopeni, report.fs_kl);
    if (options.SlidingCheck) check(TTL::cPosunuti, Settings.FSPosunuti, report.fs_pos);
  }
  if (!options.SlidingCheck) {
    Record.Vyuziti[TTL::cPosunuti] = 0.0;
    Record.Vyhovuje[TTL::cPosunuti] = true;
  }
  check(TTL::cExcentricita, e, e_dov);
  // A bearing capacity of zero is one that was never entered (the edit's default): a pressure
  // checked against it would fail every wall, so the check is not made and reads "NEPOSOUZENO".
  const bool bearing_checked = Record.Rd > 0;
  if (bearing_checked) {
    check(TTL::cUnosnost, sigma, Record.Rd);
  } else {
    Record.Vyuziti[TTL::cUnosnost] = velt::kUtilisationNotChecked;
    Record.Vyhovuje[TTL::cUnosnost] = false;
  }
  // A wall that does not press on its base (its weight lifted by water or by forces pulling it
  // up) gives no verdict: none of the four checks is made.
  const bool pressed = nb > kNoNormalForce;
  if (!pressed)
    for (int which : {TTL::cPreklopeni, TTL::cPosunuti, TTL::cExcentricita, TTL::cUnosnost}) {
      Record.Vyuziti[which] = velt::kUtilisationNotChecked;
      Record.Vyhovuje[which] = false;
    }

  // 14. The check report.
  report.mkl = mkl;
  report.mvzd = mvzd;
  report.hpos = hpos;
  report.hvzd = hvzd;
  report.fs_kl_req = Settings.FSPreklopeni;
  report.fs_pos_req = Settings.FSPosunuti;
  report.m_c = m_c;
  report.n_c = v[TTL::vN];
  report.q_c = v[TTL::vQ];
  report.e = e;
  report.e_dov = e_dov;
  report.sigma = sigma;
  report.rd = Record.Rd;
  report.bearing_checked = bearing_checked;
  report.pressed = pressed;
  report.ok = Record.Vyhovuje;
  if (Checks) {
    // The record keeps the report of its latest verification only: each verification replaces it.
    Checks->ClearReport();
    com::ComPtr<report::IVeltVystup> doc;
    Checks->QueryInterface(report::IVeltVystup::iid(), doc.PutVoid());
    if (doc) WriteChecks(doc.Get(), report);
  }
  if (Report) {
    com::ComPtr<report::IVeltVystup> section;
    com::OleCheck(Report->AddSection(OutText(1).c_str(), 6, section.Put()));
    if (section) {
      WriteInputs(section.Get(), Record, limit_states);
      WriteChecks(section.Get(), report);
    }
  }
}

void VerifyWall(const TTLFaze& Stage, TTLPosouzeni& Record, velt::report::IVeltMemVystupChecks* Checks,
                velt::report::IVeltVystup* Report) {
  const TTLNastaveni defaults;
  const TTLBase* base = Stage.GetBase();
  const TTLNastaveni& settings = base ? base->GetNastaveni() : defaults;
  VerifyWall(Stage.GetSpocteneSily(), Stage.GetKonstrukce().GetObrys(),
             {settings.Metoda, settings.FSPreklopeni, settings.FSPosunuti},
             [&Stage](VerificationOptions& Options, double& BaseWidth) { Stage.GetVerificationOptions(Options, BaseWidth); },
             Record, Checks, Report);
}

}  // namespace velt::tl
