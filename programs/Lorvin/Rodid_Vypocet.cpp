/*
 * Computes the settlement trough above one or two circular openings and keeps the analyses that
 * hold its settings and results. AnalyseTrough works on plain numbers in three steps: stress at
 * the axis, displacements and settlement at the top of the lowest layer, then the surface trough,
 * superposed for two openings. TroughShape supplies each ordinate and ValueAt reads between them.
 * The analysis classes below only store, load and copy settings and results; they do not call the
 * computation themselves. Load and Store must treat the fields in the same order.
 */
#include "Rodid_Vypocet.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Runs during static initialisation, so the text unit and both classes are registered before a
// document is read. The constructor of TRodidVypocet names this constant, which ties the
// registration to the class.
const bool registered = [] {
  velt::RegisterOutTextUnit(kRodidVypocetTextUnit, &RodidVypocetTextBase);
  RegisterPersistentClasses({TRodidVypocet::StaticClass(), TRodidVypocetList::StaticClass()});
  return true;
}();

// The computation's internal errors belong to the document's unit.
constexpr char kBaseUnit[] = "Rodid_Base";

// Linear interpolation in a trough sorted by x; outside its points the trough counts 0.
double ValueAt(const std::vector<velt::TXYPt>& Row, double X) {
  // Tolerance on x in metres, so that a point computed as B plus a rounding error still counts as
  // inside.
  constexpr double eps = 1e-6;
  if (Row.empty() || X < Row.front().X - eps || X > Row.back().X + eps) return 0.0;
  for (std::size_t n = 0; n + 1 < Row.size(); ++n) {
    const velt::TXYPt& a = Row[n];
    const velt::TXYPt& b = Row[n + 1];
    if (a.X - eps < X && X < b.X + eps) {
      // Two points at the same x, such as the doubled one above the axis, would divide by zero;
      // the deeper settlement is taken instead.
      if (std::fabs(b.X - a.X) < eps) return std::max(a.Y, b.Y);
      return a.Y + (X - a.X) / (b.X - a.X) * (b.Y - a.Y);
    }
  }
  return Row.size() == 1 ? Row.front().Y : 0.0;
}

// Stable, so points with equal x keep the order in which they were added.
void SortByX(std::vector<velt::TXYPt>& Row) {
  std::stable_sort(Row.begin(), Row.end(), [](const velt::TXYPt& a, const velt::TXYPt& b) { return a.X < b.X; });
}

}  // namespace

// A constant initialiser, in place before the registration above runs, so it cannot wipe a base
// written through the pointer.
std::int32_t RodidVypocetTextBase = 0;

// ---- Computation -------------------------------------------------------------------------------

namespace velt::rodid {

// Both shapes give Smax at x = 0. Aversin falls to 0 at x = B and has 0.462 Smax at B / 2; Gauss
// has 0.607 Smax at x = i and does not reach 0. Aversin is not symmetric in x, so callers pass x
// >= 0 and mirror the point.
double TroughShape(std::int32_t Shape, double Smax, double B, double i, double x) {
  switch (Shape) {
    case kAversin: return Smax * std::pow(1 - x / B, 4) * std::exp(4 * x / B);
    case kGauss: return Smax * std::exp(-x * x / (2 * i * i));
    default: ::RaiseInternalError(kBaseUnit, 3);
  }
}

// The shape is checked before the input, so a wrong one raises even without layers. Valid is set
// only at the very end; each earlier return leaves it false.
TTroughResult AnalyseTrough(const TTroughInput& In) {
  TTroughResult R;
  if (In.Shape != kAversin && In.Shape != kGauss) ::RaiseInternalError(kBaseUnit, 3);
  const double r = In.r, nu = In.Ny, E = In.E;
  // Written as !(r > 0) so that a NaN is refused as well.
  if (In.Layers.empty() || !(r > 0) || !(E > 0)) return R;

  // Step 1: the stress at the axis and the friction angle of the overburden.
  const std::size_t n = In.Layers.size();
  R.Layered = n > 1;
  if (!R.Layered) {
    const TTroughLayer& l = In.Layers.front();
    R.g0 = 0;
    R.Phi = l.Phi;
    R.Sigma = l.Gamma * l.Thickness + In.q + l.Gamma * r;
  } else {
    // The opening lies in the last layer, whose unit weight also covers the stretch r from crown
    // to axis. Phi averages the layers above it by thickness: 1 m at 20 degrees and 2 m at 26
    // degrees over g0 = 3 give 24.
    R.g0 = In.Layers.back().Top;
    double weighted = 0, sigma = In.q + In.Layers.back().Gamma * r;
    for (std::size_t k = 0; k < n; ++k) {
      if (k + 1 < n) weighted += In.Layers[k].Phi * In.Layers[k].Thickness;
      sigma += In.Layers[k].Gamma * In.Layers[k].Thickness;
    }
    R.Phi = R.g0 > 0 ? weighted / R.g0 : 0.0;
    R.Sigma = sigma;
  }
  const double H = In.h + r;
  const double z = H - R.g0;
  R.z = z;
  // No overburden in the lowest layer above the crown: the formulas below have no value.
  if (!(z > r + 1e-9)) return TTroughResult{};

  // Step 2: the displacements and the settlement at the top of the lowest layer.
  if (In.GivenDisplacement) {
    R.uc = In.u0;
    // The elastic formulas of the other branch with p / E eliminated through uc, so an entered
    // displacement equal to a computed uc yields the same V. K0, SigmaX, p and uf stay 0 here.
    R.V = 4 * In.u0 * r * z * (1 - nu) / ((z + r) * (z + r - 2 * nu * r));
  } else {
    R.K0 = nu / (1 - nu);
    R.SigmaX = R.Sigma * R.K0;
    R.p = R.Sigma * (1 + R.K0) / 2;
    // kPa over MPa is a thousandth, so multiplying by metres gives millimetres without a factor.
    // With r 1.5, z 3.5, nu 0.3, E 25 and Sigma 70, p is 50, pe 2, uc 7.995 mm, uf -2.262 mm and V
    // 5.733 mm.
    const double pe = R.p / E;
    R.uc = (1 + nu) * pe * r * (z + (1 - 2 * nu) * r) / (z - r);
    R.uf = -(1 + nu) * pe * r * (z - (1 - 2 * nu) * r) / (z + r);
    R.V = (1 - nu * nu) * pe * 4 * r * r * z / (z * z - r * r);
  }
  R.L = 2 * std::sqrt(z * z - r * r);
  constexpr double deg = std::numbers::pi / 180;
  // Layers above the lowest widen the trough at 45 - Phi / 2 from the vertical: g0 = 3 m and Phi =
  // 30 degrees add 1.73 m.
  R.B = R.Layered ? R.L + R.g0 * std::tan((45 - R.Phi / 2) * deg) : R.L;
  R.i = R.B / In.k;
  // With one layer the top of the lowest layer is the terrain, so V is already the maximum and
  // Method is not looked at.
  if (!R.Layered) {
    R.Smax = R.V;
  } else {
    // The methods differ by a factor on V * L / B: pi / 2 for Limanov, 1 for Fazekas, k * pi / 5
    // for Peck, which is 1.885 at k = 3.
    switch (In.Method) {
      case kLimanov: {
        const double area = std::numbers::pi * R.V * (R.L / 2) / 1000;  // m2
        R.Smax = area / R.B * 1000;
        break;
      }
      case kFazekas: R.Smax = R.V * R.L / R.B; break;
      case kPeck: R.Smax = R.V * R.L * std::numbers::pi / 5 / R.i; break;
      default: ::RaiseInternalError(kBaseUnit, 2);
    }
  }
  std::vector<velt::TXYPt>& trough = R.Trough;
  // Steps of B / 20 from 0 to B, each mirrored, which makes 42 points with x = 0 twice.
  for (int m = 1; m <= 21; ++m) {
    const double x = R.B / 20 * (m - 1);
    const double s = TroughShape(In.Shape, R.Smax, R.B, R.i, x);
    trough.push_back({x, s});
    trough.push_back({-x, s});
  }
  SortByX(trough);
  R.Si = TroughShape(In.Shape, R.Smax, R.B, R.i, R.i);

  // Step 3: two openings superpose two troughs whose axes lie s from the middle.
  if (!In.OneOpening) {
    // Half the axis spacing: d = 3 and r = 1.5 put each axis 3 m from the middle.
    const double s = In.d / 2 + r;
    std::vector<velt::TXYPt> sum;
    auto add = [&](double x) {
      const double s1 = ValueAt(trough, x - s);
      // The farther trough counts 0 from its end point on, where Gauss would still give about 1 %
      // of Smax at k = 3.
      const double s2 = x + s + 1e-6 > trough.back().X ? 0.0 : ValueAt(trough, x + s);
      sum.push_back({x, s1 + s2});
      sum.push_back({-x, s1 + s2});
    };
    for (int m = 1; m <= 21; ++m) add((R.B + s) / 20 * (m - 1));
    // The even steps may miss the point right above an axis, so it is added by itself.
    add(s);
    SortByX(sum);
    trough = std::move(sum);
    for (const velt::TXYPt& p : trough) R.Smax = std::max(R.Smax, p.Y);
    R.B += s;
  }
  // Extreme input may overflow: such a trough is no result either.
  bool finite = std::isfinite(R.Smax) && std::isfinite(R.B) && std::isfinite(R.i) && std::isfinite(R.Si) &&
                std::isfinite(R.uc) && std::isfinite(R.uf);
  for (const velt::TXYPt& p : trough) finite = finite && std::isfinite(p.X) && std::isfinite(p.Y);
  // A fresh result, so that no partly computed field gets out.
  if (!finite) return TTroughResult{};
  R.Valid = true;
  return R;
}

}  // namespace velt::rodid

// ---- Analysis ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TRodidVypocet, TTLDimenzace)

TRodidVypocet::TRodidVypocet(TRodidVypocetList* AOwner)
    : Owner(AOwner), Kotlina(TQLRadaBodu::CreateEmpty()), KotlinaPolovina(TQLRadaBodu::CreateEmpty()) {
  (void)registered;
  // Reset clears both point rows through their pointers, so they have to be created in the
  // initialiser list first.
  Reset();
}

TRodidVypocet::~TRodidVypocet() = default;

void TRodidVypocet::Reset() {
  Rezerva = 0;
  MetodaVypoctu = velt::rodid::kLimanov;
  TypKotliny = velt::rodid::kGauss;
  ZadatPosunVyrubu = false;
  PritizeniPovrchu = 0;
  KoefVypoctuInflBodu = 3.0;
  PosunVyrubu = 0;
  Kotlina->Clear();
  KotlinaPolovina->Clear();
  SirkaKotliny = 0;
  InflexniBod = {0, 0};
  Kresba = kHodnoty | kProfil | kKotyGeometrie | kKotyKotlina;
  VelikostPopisu = 4;
  NasobekZkresleni = 1000.0;
  Vysledky.clear();
}

// Reads in exactly the order Store writes. A value outside its range stops the reading with the
// earlier fields already replaced.
void TRodidVypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  std::uint8_t set[1] = {0};
  ReadSet(Stream, set, 1);
  Kresba = set[0];
  VelikostPopisu = ReadInteger(Stream);
  // The labels come in the three sizes the frame offers.
  velt::RequireInRange({{static_cast<double>(VelikostPopisu), velt::kLabelSizeRange, "velikost popisu", 0}});
  NasobekZkresleni = ReadReal(Stream);
  MetodaVypoctu = ReadInteger(Stream);
  TypKotliny = ReadInteger(Stream);
  // The analysis knows three methods and two trough shapes.
  velt::RequireInRange({{static_cast<double>(MetodaVypoctu), kMetodaRange, "Metoda výpočtu", 0},
                        {static_cast<double>(TypKotliny), kTypKotlinyRange, "Typ kotliny", 0}});
  PritizeniPovrchu = ReadReal(Stream);
  std::unique_ptr<TQLRadaBodu> whole = ReadRadaBodu(Stream);
  std::unique_ptr<TQLRadaBodu> half = ReadRadaBodu(Stream);
  // An absent row becomes an empty one, because Reset dereferences both pointers without a test.
  Kotlina = whole ? std::move(whole) : TQLRadaBodu::CreateEmpty();
  KotlinaPolovina = half ? std::move(half) : TQLRadaBodu::CreateEmpty();
  SirkaKotliny = ReadReal(Stream);
  KoefVypoctuInflBodu = ReadReal(Stream);
  PosunVyrubu = ReadReal(Stream);
  velt::RequireInRange({{NasobekZkresleni, kNasobekRange, "Nás. zkreslení", 0},
                        {PritizeniPovrchu, kPritizeniRange, "Přitížení povrchu"},
                        {KoefVypoctuInflBodu, kKoefInflBoduRange, "Koef. výpočtu inflexního bodu"},
                        {PosunVyrubu, kPosunRange, "Posun líce výrubu u stropu"}});
  double point[2];
  Stream.ReadBuffer(point, sizeof point);
  InflexniBod = {point[0], point[1]};
  ZadatPosunVyrubu = ReadBoolean(Stream);
  Vysledky = ReadStringList(Stream).value_or(std::vector<std::string>{});
}

void TRodidVypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteSet(Stream, &Kresba, 1);
  WriteInteger(Stream, VelikostPopisu);
  WriteReal(Stream, NasobekZkresleni);
  WriteInteger(Stream, MetodaVypoctu);
  WriteInteger(Stream, TypKotliny);
  WriteReal(Stream, PritizeniPovrchu);
  WriteRadaBodu(Stream, Kotlina.get());
  WriteRadaBodu(Stream, KotlinaPolovina.get());
  WriteReal(Stream, SirkaKotliny);
  WriteReal(Stream, KoefVypoctuInflBodu);
  WriteReal(Stream, PosunVyrubu);
  const double point[2] = {InflexniBod.X, InflexniBod.Y};
  Stream.WriteBuffer(point, sizeof point);
  WriteBoolean(Stream, ZadatPosunVyrubu);
  WriteStringList(Stream, Vysledky);
}

std::unique_ptr<TVeltObject> TRodidVypocet::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TTLDimenzace::Clone(Context);
  // The owner is not in the stream, so the copy gets its source's list here; it is not inserted
  // into that list.
  if (auto* analysis = dynamic_cast<TRodidVypocet*>(copy.get())) analysis->Owner = Owner;
  return copy;
}

// ---- Analysis list -----------------------------------------------------------------------------

VELT_DEFINE_CLASS(TRodidVypocetList, TTLDimenzaceList)

void TRodidVypocetList::ResolveOwners() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetVypocet(i)->Owner = this;
}

velt::com::HRESULT TRodidVypocetList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(RodidVypocetTextBase + 1); });
}

// A missing object is an error rather than an empty slot. The owner is set before release hands
// the raw pointer, and with it the ownership, to the caller.
TVeltObject* TRodidVypocetList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TRodidVypocet> analysis = velt::ReadObjectAs<TRodidVypocet>(Stream, Context);
  if (!analysis) throw EReadError("Chyba čtení: seznam výpočtů neobsahuje žádný výpočet");
  analysis->Owner = this;
  return analysis.release();
}
