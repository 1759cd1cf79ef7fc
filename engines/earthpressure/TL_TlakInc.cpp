/*
 * Computes the earth pressure at the top or bottom of one soil layer and sums finished diagrams
 * into a resultant. SetLayer loads the soil values; LayerPressure then picks the active, passive
 * or at-rest routine from Kind. These routines divide the soil values by the method factors, pass
 * the angles through ClampAngles and return the stress with its coefficient. They share the
 * object's fields: clamping can rewrite Alfa and clear InRange, and LayerPressure uses both
 * afterwards. SetLayer does not fill Kind, TerrainType, Beta, Gd, Gama1 or DeltaT, so they must be
 * set before LayerPressure runs.
 */
#include "TL_TlakInc.h"

#include "KVMessage.h"
#include "PassiveCoefficientTable.h"
#include "QL_RadaBodu.h"
#include "TL_Nastaveni.h"
#include "TL_Vrstva.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::int32_t TlakIncTextBase = 0;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

const char kSlopeMessage[] =
    "Sklon svahu za konstrukcí (beta) je větší\rnež úhel vnitřního tření zeminy (fi)\r\r"
    "Pokračuji ve výpočtu s dosazením beta = fi.";
const char kRangeMessage[] =
    "V zadání došlo k překročení povolených hodnot dat.\rVýpočet bude dále pokračovat tak, že se \r"
    "za nevyhovující hodnotu dosadí nejbližší přípustná\rhodnota a výpočet proběhne s touto hodnotou.\r"
    "Ve výstupním protokolu se pak objeví u oddílu\rmezivýsledky-zirer u změněné vrstvy poznámka "
    "\"UPRAVENO\".\r\r"
    "Dovolená rozmezí vstupních parametrů [stup.] :\rtyp výpočtu       alfa           fi          beta    \r"
    "aktivní tlak   <-80,80>    <0,60>   <-fi,fi>  \rpasivní tlak   <-20,30>    <0,45>   <  0,fi>  \r"
    "                   <-fi,fi>                       \rtlak v klidu   <  0,80>    <0,60>   <  0,fi>  ";

double Lerp(double X0, double X1, double X, double Y0, double Y1) {
  // A zero-length interval yields Y0 instead of a division by zero. X is not limited to the
  // interval, so a value outside it extrapolates.
  if (std::fabs(X1 - X0) < 1e-12) return Y0;
  return Y0 + (X - X0) / (X1 - X0) * (Y1 - Y0);
}

// The bracket [Index, Index + 1] of a 5-degree step table for a value from 0 to 45.
int Bracket5(double Value) {
  for (int k = 0; k < 8; ++k)
    if (Value < 5.0 * (k + 1)) return k;
  // Values from 40 up, 45 included, stay in the last bracket, so Index + 1 never passes 9, the
  // last row of a ten-row block.
  return 8;
}

void DefaultWarning(const std::string& Text) { velt::AppMessageDlg(Text, 0, 4, 0, 0); }

// The row's value at a depth (x of the row); at a vertical step the value below it (Below) or
// above it; the end values beyond the row.
double RowValueAt(const TQLRadaBodu& Row, double Depth, bool Below) {
  const std::int32_t first = Row.GetBaseIndex(), last = Row.GetLastIndex();
  if (Row.GetCount() == 0) return 0.0;
  if (Depth <= Row.GetPoint(first).X) return Row.GetPoint(first).Y;
  if (Depth >= Row.GetPoint(last).X) return Row.GetPoint(last).Y;
  // Searching from the deep end meets the segment under a step first. With points (0,0), (2,10),
  // (2,30), (4,50), depth 2 gives 30 here and 10 in the upward search.
  if (Below) {
    for (std::int32_t i = last; i > first; --i) {
      const auto a = Row.GetPoint(i - 1), b = Row.GetPoint(i);
      if (a.X <= Depth + 1e-9 && Depth <= b.X) return std::fabs(b.X - a.X) < 1e-9 ? b.Y : Lerp(a.X, b.X, Depth, a.Y, b.Y);
    }
  } else {
    for (std::int32_t i = first; i < last; ++i) {
      const auto a = Row.GetPoint(i), b = Row.GetPoint(i + 1);
      if (a.X <= Depth && Depth <= b.X + 1e-9) return std::fabs(b.X - a.X) < 1e-9 ? a.Y : Lerp(a.X, b.X, Depth, a.Y, b.Y);
    }
  }
  return Row.GetPoint(last).Y;
}

}  // namespace

TTLPressureWork::TTLPressureWork(const TTLNastaveni& S) : ShowWarning(DefaultWarning), Settings(S) {}

// Returns the number to divide the friction angle by, so callers can apply it to the wall friction
// too and keep the ratio of the two. With tangent reduction, 30 degrees and a factor of 1.25 give
// atan(0.577 / 1.25) = 24.8 degrees, hence a divisor of 1.21.
double TTLPressureWork::DesignFrictionDivisor(const TTLNastaveni& S, double PhiDeg) {
  const TTLNastaveni::TFactors f = S.MethodFactors();
  const double g = Factor(f.Fi);
  if (!f.RedukovatTanFi) return g;
  const double phi = PhiDeg * kRad;
  const double reduced = std::atan(std::tan(phi) / g);
  // phi / atan(tan phi / g) tends to g as phi goes to 0.
  if (std::fabs(reduced) < 1e-9) return g;
  return phi / reduced;
}

void TTLPressureWork::SetLayer(const TQLVrstva1D& Layer) {
  auto& v = const_cast<TQLVrstva1D&>(Layer);
  Phi = Layer.Fi;
  C = Layer.C;
  Delta = velt::tl::Delta(v);
  DeltaP = velt::tl::DeltaP(v);
  // The layer stores its inclination in radians; the fields here are in degrees.
  Alfa = velt::tl::Alfa(v) / kRad;
  Ny = velt::tl::Ny(v);
  H = Layer.Mocnost;
  Klidovy = velt::tl::GetKlidovy(Layer);
}

// An overshoot of up to 1e-6 is left as it is and does not count as out of range. InRange is only
// ever cleared here, so one violation survives later clamps until LayerPressure resets it.
void TTLPressureWork::ClampRange(double& Value, double Lower, double Upper) {
  if (Value < Lower - 1e-6) {
    Value = Lower;
    InRange = false;
  } else if (Value > Upper + 1e-6) {
    Value = Upper;
    InRange = false;
  }
}

// Scales the slope's tangent by Gama1 / Gd: 10 degrees with a ratio of 2 becomes atan(0.353) =
// 19.4 degrees. A Gd of zero or less leaves the slope unchanged.
double TTLPressureWork::EquivalentSlope(double BetaDeg) const {
  if (Gd <= 0) return BetaDeg;
  return std::atan(std::tan(BetaDeg * kRad) * Gama1 / Gd) / kRad;
}

// The order matters: the slope is first limited by the unreduced friction angle, then the design
// angle is raised to at least the slope, and only then do the ranges of the pressure kind apply.
// The arguments are changed in place, so a caller passing the field Alfa has it limited as well.
void TTLPressureWork::ClampAngles(double& PhiD, double& BetaE, double& AlfaDeg, double PhiUnreduced) {
  if (std::fabs(BetaE) > PhiUnreduced) {
    if (!SlopeWarned) {
      // The mark is set even when OutputBusy suppresses the message; later steep slopes are still
      // limited, without another message.
      SlopeWarned = true;
      SlopeLimited = true;
      if (!OutputBusy && ShowWarning) ShowWarning(kSlopeMessage);
    }
    BetaE = BetaE > 0 ? PhiUnreduced - 1e-5 : -PhiUnreduced + 1e-5;
  }
  // Keeps sin(phi - beta) from going negative. With friction 30 reduced to 25 and a slope of 28,
  // the slope stays and the design angle becomes 28.00001.
  if (PhiD - 1e-5 < std::fabs(BetaE)) PhiD = std::fabs(BetaE) + 1e-5;
  switch (Kind) {
    case TTLNastaveni::kAktivni:
      ClampRange(AlfaDeg, -80, 80);
      ClampRange(BetaE, -PhiD, PhiD);
      break;
    case TTLNastaveni::kPasivni:
      ClampRange(AlfaDeg, -20, 30);
      // The friction angle must be limited before the next two lines, which use it as their bound:
      // friction 50 and slope 47 both end at 45, the end of the coefficient table.
      ClampRange(PhiD, 0, 45);
      ClampRange(AlfaDeg, -PhiD, PhiD);
      ClampRange(BetaE, -PhiD, PhiD);
      break;
    case TTLNastaveni::kKlidovy:
      ClampRange(AlfaDeg, 0, 80);
      ClampRange(BetaE, 0, PhiD);
      break;
    default:
      break;
  }
  if (Warn && !InRange && !RangeWarned) {
    if (!OutputBusy && ShowWarning) ShowWarning(kRangeMessage);
    RangeWarned = true;
  }
}

double TTLPressureWork::ActivePressure(double SigmaZ, double BetaDeg, double& Ka) {
  const double d = DesignFrictionDivisor(Phi);
  double phid = Phi / d, deltad = Delta / d;
  const double cd = C / Factor(Settings.MethodFactors().C);
  double betae = EquivalentSlope(BetaDeg);
  ClampAngles(phid, betae, Alfa, Phi);
  const double p = phid * kRad, a = Alfa * kRad, b = betae * kRad;
  double dl = deltad * kRad;
  // Wall friction is kept just inside plus or minus phi, so that sin(p + dl) below stays positive.
  dl = std::min(dl, p - 1e-4);
  dl = std::max(dl, 1e-4 - p);
  if (a + dl > kPi / 2 - 1e-4) dl = a - kPi / 2 - 1e-4;

  // Coulomb's coefficient for an inclined face, wall friction and sloping ground.
  const double ca = std::cos(a), cad = std::cos(a + dl), cab = std::cos(a - b);
  double root = 0;
  const double den = cad * cab;
  if (den > 1e-12) root = std::sqrt(std::max(0.0, std::sin(p + dl) * std::sin(p - b) / den));
  const double c2 = std::cos(p - a);
  Ka = c2 * c2 / (ca * ca * cad * (1 + root) * (1 + root));

  // The closed formula serves faces inclined by less than 45 degrees; steeper inclinations take
  // the square root of Ka.
  double kc;
  if (std::fabs(a) < kPi / 4)
    kc = (1 - std::tan(a) * std::tan(b)) * std::cos(p) * std::cos(b) * std::cos(dl - a) /
         ((1 + std::sin(p + dl - a - b)) * cad);
  else
    kc = std::sqrt(Ka);
  // The pressure never exceeds the vertical stress, though Ka is returned uncapped. Cohesion may
  // make the result negative, and that sign is kept.
  return std::min(SigmaZ, Ka * SigmaZ - 2 * cd * kc);
}

// Returns the angle in radians, from unfactored soil values. It clamps local copies, so the field
// Alfa stays as it was. Friction 30 without cohesion or wall friction on a vertical face under
// level ground gives atan(0.433 / 0.75) + 30 = 60 degrees.
double TTLPressureWork::ActiveWedgeAngle(double Hl, double SigmaZ) {
  double phi = Phi, beta = Beta, alfa = Alfa;
  ClampAngles(phi, beta, alfa, Phi);
  const double p = phi * kRad, a = alfa * kRad, b = beta * kRad;
  double dl = Delta * kRad;
  dl = std::min(dl, p - 1e-4);
  dl = std::max(dl, 1e-4 - p);
  if (a + dl > kPi / 2 - 1e-4) dl = a - kPi / 2 - 1e-4;

  double eta = 0;
  // The cohesion term divides by Gd * Hl; for a vanishing product it is left at zero and the wedge
  // is treated as cohesionless.
  if (Hl > 1e-6 && Gd > 0.02) {
    const double den = std::cos(b - a) + 2 * SigmaZ * std::cos(a) * std::cos(b) / (Gd * Hl);
    if (std::fabs(den) > 1e-12) eta = (2 * C / (Gd * Hl)) * std::cos(a) * std::cos(b - a) * std::cos(p) / den;
  }
  const double pp = (std::sin(p - b) * std::cos(b - a) + eta) * (std::sin(p + dl) * std::cos(a + dl) + eta);
  if (pp <= 0) return kPi / 4;
  const double n = std::cos(p - a) * std::sin(p - b) * std::cos(a + dl) + std::cos(p - b - a - dl) * eta;
  const double dn =
      std::sin(p - a) * std::sin(p - b) * std::cos(a + dl) + std::sin(p - b - a - dl) * eta + std::sqrt(pp);
  if (std::fabs(dn) < 1e-12) return kPi / 4;
  const double theta = std::atan(n / dn) + p;
  return theta < 0.001 ? kPi / 4 : theta;
}

// Interpolates the table over slope, friction and face inclination, then multiplies by a reduction
// for wall friction. Rows 0 to 69 are seven inclination groups of ten friction rows, rows 70 to 79
// the reductions. The table's inclination has the opposite sign to AlfaDeg, and a falling slope is
// read as level.
double TTLPressureWork::PassiveCoefficient(double DeltaDeg, double BetaE, double PhiD, double AlfaDeg) {
  const auto& t = velt::PassiveCoefficientTable;
  const double beta = std::max(0.0, BetaE);
  const double g = -AlfaDeg;
  int group;
  if (g < -20) group = 0;
  else if (g < -10) group = 1;
  else if (g < 0) group = 2;
  else if (g < 10) group = 3;
  else if (g < 20) group = 4;
  else group = 5;
  const int j = Bracket5(PhiD), k = Bracket5(beta);

  auto row = [&](int Group, int Friction) {
    const double* r = t[10 * Group + Friction];
    return Lerp(5.0 * k, 5.0 * (k + 1), beta, r[k], r[k + 1]);
  };
  auto overPhi = [&](int Group) { return Lerp(5.0 * j, 5.0 * (j + 1), PhiD, row(Group, j), row(Group, j + 1)); };
  // Group a stands for g = -30 + 10 a.
  const double upper = overPhi(group), lower = overPhi(group + 1);
  const double kFull = Lerp(-30.0 + 10 * group, -30.0 + 10 * (group + 1), g, upper, lower);

  // Reduction for the actual wall friction; columns hold |delta| / phi = 1.0, 0.8, .., 0.0.
  const double r = PhiD > 1e-9 ? std::fabs(DeltaDeg) / PhiD : 1.0;
  int col;
  if (r > 0.8) col = 0;
  else if (r > 0.6) col = 1;
  else if (r > 0.4) col = 2;
  else if (r > 0.2) col = 3;
  else col = 4;
  auto rho = [&](int Friction) {
    const double* rr = t[70 + Friction];
    return Lerp(1.0 - 0.2 * col, 1.0 - 0.2 * (col + 1), r, rr[col], rr[col + 1]);
  };
  const double reduction = Lerp(5.0 * j, 5.0 * (j + 1), PhiD, rho(j), rho(j + 1));
  return kFull * reduction;
}

double TTLPressureWork::PassivePressure(double SigmaZ, double BetaDeg, double& Kp) {
  const double d = DesignFrictionDivisor(Phi);
  double phid = Phi / d, delta = DeltaP / d;
  const double cd = C / Factor(Settings.MethodFactors().C);
  double betae = EquivalentSlope(BetaDeg);
  ClampAngles(phid, betae, Alfa, Phi);
  // These limits are in degrees and keep the ratio read by PassiveCoefficient below 1.
  delta = std::min(delta, phid - 1e-4);
  delta = std::max(delta, 1e-4 - phid);
  // The table gives the pressure per length along the face; the diagrams are per depth, which a
  // face inclined at alpha meets 1 / cos alpha times longer, with a component 1 / cos alpha larger.
  const double ca = std::cos(Alfa * kRad);
  Kp = PassiveCoefficient(delta, betae, phid, Alfa) / (ca * ca);
  // Cohesion adds to the pressure here: Kp = 3, a vertical stress of 50 and cohesion 10 give 150 +
  // 34.6 = 184.6.
  return Kp * SigmaZ + 2 * cd * std::sqrt(Kp);
}

// The coefficient for level ground is 1 - sin(phi) or nu / (1 - nu), so nu = 0.3 gives 0.43. It is
// then raised for sloping ground: 0.5 at friction 30 becomes 0.61 under a slope of 20 degrees.
double TTLPressureWork::AtRestPressure(double SigmaZ, double BetaDeg, double& K0, double& Theta0) {
  const double d = DesignFrictionDivisor(Phi);
  double phid = Phi / d;
  double betae = EquivalentSlope(BetaDeg);
  ClampAngles(phid, betae, Alfa, Phi);
  const double p = phid * kRad, b = betae * kRad, a = Alfa * kRad;
  const double nyd = Ny / Factor(Settings.MethodFactors().Ny);
  double k;
  if (Klidovy)
    k = 1 - std::sin(p);
  else
    k = 1 - nyd > 1e-6 ? nyd / (1 - nyd) : 1.0;  // no value at nu,d = 1: the incompressible limit

  const double den = std::sin(p) - std::sin(b) * std::sin(b);
  K0 = den > 1e-12 ? std::sin(p) * k * std::cos(b) / den : k;  // level ground on phi = 0: K itself
  if (std::fabs(a) <= 1e-4) {
    Theta0 = 0;
    return K0 * SigmaZ;
  }
  const double ta = std::tan(a);
  // Theta0 is in radians and already includes the face inclination. With K0 = 1 it reduces to the
  // inclination itself and the stress to SigmaZ.
  Theta0 = std::atan(ta * (1 - K0) / (ta * ta + K0)) + a;
  const double sa = std::sin(a), ca = std::cos(a);
  return SigmaZ * std::sqrt(sa * sa + K0 * K0 * ca * ca);
}

// Evaluates both views of the ramp and keeps the smaller pressure for a rising slope, the larger
// otherwise; near ties go to the uniform load. On a rising slope, 40 against 35 returns 35 with
// Difference = 5.
double TTLPressureWork::RampPressure(std::int32_t PressureKind, double SigmaZ, double BetaDeg, double& K,
                                     double& Theta0, double& Difference) {
  auto evaluate = [&](double Sz, double B, double& Kx, double& Tx) {
    Tx = 0;
    switch (PressureKind) {
      case TTLNastaveni::kAktivni:
        return ActivePressure(Sz, B, Kx);
      case TTLNastaveni::kPasivni:
        return PassivePressure(Sz, B, Kx);
      default:
        return AtRestPressure(Sz, B, Kx, Tx);
    }
  };
  // The ramp taken as a uniform load on level ground, and the infinite slope.
  const double alfa = Alfa;
  double kr = 0, tr = 0, ks = 0, ts = 0;
  const double r = evaluate(SigmaZ + DeltaT, 0.0, kr, tr);
  const double alfaR = Alfa;
  // The first evaluation may have clamped Alfa, so the second must start from the original value.
  Alfa = alfa;
  const double s = evaluate(SigmaZ, BetaDeg, ks, ts);
  Difference = r - s;
  const bool takeR = BetaDeg > 0 ? r < s + 1e-4 : r > s - 1e-4;
  // LayerPressure derives the force direction from Alfa, which therefore has to match the chosen
  // evaluation.
  if (takeR) Alfa = alfaR;
  K = takeR ? kr : ks;
  Theta0 = takeR ? tr : ts;
  return takeR ? r : s;
}

// Needs SetLayer for the same layer and its vertical stresses already filled in. Writes the stress
// at the chosen edge and returns it; Ch and Cv are its horizontal and vertical direction cosines.
// K and the range mark are overwritten by every call.
double TTLPressureWork::LayerPressure(TQLVrstva1D& Layer, bool Top, double& Ch, double& Cv, double& Difference) {
  InRange = true;
  Difference = 1.0;
  double k = 0, theta0 = 0;
  // Reloaded on each call because the previous one may have left a clamped value.
  Alfa = velt::tl::Alfa(Layer) / kRad;
  const int sigmaAt = Top ? velt::tl::kSigmaTop : velt::tl::kSigmaBottom;
  // With a negligible Gd nothing is computed: the stress already stored at this edge is returned
  // unchanged.
  if (Gd < 0.001) {
    Ch = Cv = 0;
    velt::tl::K(Layer) = 0;
    velt::tl::SetVRozsahu(Layer, InRange);
    return Layer.Value(sigmaAt);
  }
  const double sigmaZ = Layer.Value(Top ? velt::tl::kSigmaZTop : velt::tl::kSigmaZBottom);
  double sigma;
  if (TerrainType == 2 || TerrainType == 3) {
    sigma = RampPressure(Kind, sigmaZ, Beta, k, theta0, Difference);
  } else if (Kind == TTLNastaveni::kAktivni) {
    sigma = ActivePressure(sigmaZ, Beta, k);
  } else if (Kind == TTLNastaveni::kPasivni) {
    sigma = PassivePressure(sigmaZ, Beta, k);
  } else {
    sigma = AtRestPressure(sigmaZ, Beta, k, theta0);
  }
  Layer.Value(sigmaAt) = sigma;
  const double d = DesignFrictionDivisor(Phi);
  // Active with inclination 10, wall friction 20 and no reduction gives 30 degrees, so Ch = 0.87
  // and Cv = 0.5.
  double angle;
  if (Kind == TTLNastaveni::kAktivni)
    angle = (Alfa + Delta / d) * kRad;
  else if (Kind == TTLNastaveni::kPasivni)
    angle = (Alfa + DeltaP / d) * kRad;
  else
    angle = theta0;
  Ch = std::cos(angle);
  Cv = std::sin(angle);
  velt::tl::K(Layer) = k;
  velt::tl::SetVRozsahu(Layer, InRange);
  return sigma;
}

// Places the zero crossing by linear interpolation over H, so the layer must be the one last
// loaded. From depth 2 with H = 3, values -10 at the top and 20 at the bottom split at 2 + 3 * 10
// / 30 = 3. Values within 0.001 of zero cause no split.
void TTLPressureWork::AddSignChange(double TopDepth, double BottomValue, double TopValue) {
  if (std::fabs(BottomValue) < 0.001 || std::fabs(TopValue) < 0.001) return;
  if ((BottomValue > 0) == (TopValue > 0)) return;
  SplitDepths.push_back(TopDepth + H * std::fabs(TopValue) / (std::fabs(BottomValue) + std::fabs(TopValue)));
}

// A null row counts as no water. A layer's top reads the value below a step and its bottom the
// value above, so each edge stays within its own layer. The result is negative where the front
// pressure is higher.
double TTLPressureWork::NetPorePressure(const TQLRadaBodu* Behind, const TQLRadaBodu* InFront, bool Top,
                                        double Depth) {
  const double behind = Behind ? RowValueAt(*Behind, Depth, Top) : 0.0;
  const double front = InFront ? RowValueAt(*InFront, Depth, Top) : 0.0;
  return behind - front;
}

// Takes the first segment ending deeper than Depth, so points must run downwards; at a vertex the
// next segment counts. Past the last point Alfa keeps the caller's value.
void TTLPressureWork::BackFaceInclination(const TXYPtList& Polyline, double Depth, double& Alfa) {
  const std::int32_t first = Polyline.GetBaseIndex();
  for (std::int32_t i = first; i + 1 < first + Polyline.GetCount(); ++i) {
    const TXYPt a = Polyline.GetPoint(i), b = Polyline.GetPoint(i + 1);
    if (b.Y > Depth) {
      const double dz = std::fabs(b.Y - a.Y);
      Alfa = dz <= 1e-6 ? 0.0 : std::atan((b.X - a.X) / dz);
      return;
    }
  }
}

// Integrates both diagrams segment by segment, pairing their points by index, with depth as X and
// pressure as Y. Moments are taken about the level of depth zero and the face's starting point,
// then divided by the forces to give Z and X.
TTLPressureWork::Resultant TTLPressureWork::ForceFromDiagrams(const TQLVrstva1DList& Layers,
                                                               const TXYPtList& Horizontal,
                                                               const TXYPtList& Vertical) {
  Resultant r;
  const std::int32_t n = std::min(Horizontal.GetCount(), Vertical.GetCount());
  const std::int32_t hb = Horizontal.GetBaseIndex(), vb = Vertical.GetBaseIndex();
  double depth = Layers.GetCount() > 0 ? Layers.GetVrstva(Layers.GetBaseIndex())->Horni : 0.0;
  double offset = 0, mz = 0, mx = 0;
  TQLVrstva1DCursor layer(Layers);
  // Neighbouring points mostly lie in one layer: its inclination's tangent is reused.
  double lastAlfa = 0, tanAlfa = std::tan(0.0);
  for (std::int32_t i = 1; i < n; ++i) {
    const TXYPt h0 = Horizontal.GetPoint(hb + i - 1), h1 = Horizontal.GetPoint(hb + i);
    const double v0 = Vertical.GetPoint(vb + i - 1).Y, v1 = Vertical.GetPoint(vb + i).Y;
    const double dz = h1.X - h0.X;
    double alfa = 0;
    if (Layers.GetCount() > 0) {
      // The midpoint of the segment selects the layer, avoiding ambiguity at the boundaries.
      std::int32_t at = layer.IndexAtDepth((h0.X + h1.X) / 2 - 2e-6);
      at = std::clamp(at, Layers.GetBaseIndex(), Layers.GetLastIndex());
      alfa = velt::tl::Alfa(*Layers.GetVrstva(at));
    }
    if (!(alfa == lastAlfa)) {
      lastAlfa = alfa;
      tanAlfa = std::tan(alfa);
    }
    const double dx = tanAlfa * dz;

    // Negative horizontal pressure is dropped at the end points, so a segment must not cross zero:
    // -10 to 20 over 3 m would count as 30 instead of 20.
    const double p0 = std::max(0.0, h0.Y), p1 = std::max(0.0, h1.Y);
    const double a = (p0 + p1) * dz / 2;
    // Distance of the trapezoid's centroid from its upper edge: pressures 10 and 20 over 3 m give
    // 1.67 m.
    const double e = (std::fabs(dz) < 1e-6 || p0 + p1 == 0) ? 0.0 : dz * (p0 + 2 * p1) / (3 * (p0 + p1));
    r.H += a;
    mz += a * (depth + e);

    const double av = (v0 + v1) * dz / 2;
    const double ev = (std::fabs(dx) < 1e-6 || std::fabs(v0 + v1) < 1e-12) ? 0.0 : dx * (v0 + 2 * v1) / (3 * (v0 + v1));
    r.V += av;
    mx += av * (offset + ev);

    depth += dz;
    offset += dx;
  }
  r.Z = std::fabs(r.H) <= 0.001 ? 0.0 : mz / r.H;
  // When the vertical force nearly cancels but a moment remains, X becomes a fixed 100 with the
  // moment's sign instead of a quotient by almost zero.
  if (std::fabs(r.V) <= 0.001)
    r.X = mx > 0.01 ? 100.0 : (mx < -0.01 ? -100.0 : 0.0);
  else
    r.X = mx / r.V;
  return r;
}
