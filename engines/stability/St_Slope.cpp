/*
 * Turns a stage and a task into plain arrays, then answers the questions a slice asks about a
 * point or a column. The constructor reads the model objects once, row by row, and keeps parallel
 * vectors whose indices must stay in step: Rozhrani with Soil, Iso with IsoValue. A weight look-up
 * runs from InterfacesAt, which fills one height per interface, through RegionAt or SoilRegionAt,
 * which picks the interface index, to GamaAt, which reads that region's soil. The look-ups are
 * const but still write the lines' hints and the two scratch buffers.
 */
#include "St_Slope.h"

#include "QL_Base_2D.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Zeminy.h"
#include "Stab_DataVypocet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velt::stab {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Finish comes last because it derives the segment slopes from the points; At reads those slopes.
TLine LineOf(const TQLRadaBodu& Row) {
  TLine line;
  line.X.reserve(Row.GetCount());
  line.Y.reserve(Row.GetCount());
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    line.X.push_back(p.X);
    line.Y.push_back(p.Y);
  }
  line.Finish();
  return line;
}

// A missing soil gives a record of zeros, without strength or weight. The friction angles are
// converted to radians, while FolFrom and FolTo stay in degrees.
TSoil SoilOf(const TQLZemina* Z) {
  TSoil s;
  if (!Z) return s;
  if (Z->GetTuheTeleso()) {
    // A rigid body does not shear: the analysis gives it a strength no surface can mobilise.
    s.Rigid = true;
    s.Fi = 89.0 * kDeg;
    s.C = 10000.0;
    s.Gama = Z->gama;
    s.GamaSat = Z->gama;
    return s;
  }
  s.Fi = Z->fi * kDeg;
  s.C = Z->c;
  s.Gama = Z->gama;
  s.GamaSat = Z->GetGamaSat();
  s.Foliace = Z->GetFoliace();
  s.FolFrom = Z->PocatSklonProFoliaci;
  s.FolTo = Z->KoncSklonProFoliaci;
  s.FolC = Z->SoudrznostProFoliaci;
  s.FolFi = Z->UhelVnitrTreniProFoliaci * kDeg;
  return s;
}

}  // namespace

// ---- Polyline ----------------------------------------------------------------------------------

std::size_t TLine::Find(double x) const {
  // The first segment whose right end is not left of x.
  const auto it = std::lower_bound(X.begin(), X.end(), x);
  // Kept to a segment of the line whatever x is: an x that is not a number finds no place.
  const std::size_t at = static_cast<std::size_t>(it - X.begin());
  // The segment starts one point before the first X not left of x: with X = 0, 5, 10 and x = 7 the
  // search stops at index 2 and the segment is 1. The line needs at least two points, since
  // X.size() - 2 is unsigned and would wrap; At returns early for shorter lines.
  Hint = std::min(at == 0 ? 0 : at - 1, X.size() - 2);
  return Hint;
}

// Slope gets as many entries as there are points; the last one stays 0, as no segment starts
// there.
void TLine::Finish() {
  Slope.assign(X.size(), 0.0);
  for (std::size_t i = 0; i + 1 < X.size(); ++i) {
    const double dx = X[i + 1] - X[i];
    // Points no more than 1e-12 apart in x count as a step. The NaN is the mark At tests for, and
    // it avoids a division by almost zero.
    Slope[i] = dx <= 1e-12 ? std::numeric_limits<double>::quiet_NaN() : (Y[i + 1] - Y[i]) / dx;
  }
}

// Leaves y untouched when x is outside. Within the 1e-9 tolerance beyond an end, At answers the
// end height.
bool TLine::TryAt(double x, double& y) const {
  if (!Covers(x)) return false;
  y = At(x);
  return true;
}

// Solves A + t·r = point i + u·s by cross products. For A (0,0), B (4,4) and the segment
// (0,2)-(4,2), den is -16 and t = u = 0.5, so P is (2,2). The order is that of the line's points,
// not the distance from A. P is unchanged when nothing crosses.
bool TLine::FirstCrossing(const TXYPt& A, const TXYPt& B, TXYPt& P) const {
  const double rx = B.X - A.X, ry = B.Y - A.Y;
  for (std::size_t i = 0; i + 1 < X.size(); ++i) {
    const double sx = X[i + 1] - X[i], sy = Y[i + 1] - Y[i];
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-14) continue;
    const double qx = X[i] - A.X, qy = Y[i] - A.Y;
    const double t = (qx * sy - qy * sx) / den;
    const double u = (qx * ry - qy * rx) / den;
    // The tolerance keeps a crossing exactly at a vertex from being lost to rounding between two
    // neighbouring segments.
    if (t < -1e-10 || t > 1 + 1e-10 || u < -1e-10 || u > 1 + 1e-10) continue;
    P = TXYPt{A.X + t * rx, A.Y + t * ry};
    return true;
  }
  return false;
}

double TLine::MinY() const { return Y.empty() ? 0.0 : *std::min_element(Y.begin(), Y.end()); }
double TLine::MaxY() const { return Y.empty() ? 0.0 : *std::max_element(Y.begin(), Y.end()); }

// ---- Slope -------------------------------------------------------------------------------------

TStabSlope::TStabSlope(const TQLFaze2D& Stage, const TStabDataVypocet& Task, double AXMin, double AXMax)
    : XMin(AXMin), XMax(AXMax) {
  Kh = Task.Nastaveni.kh;
  Kv = Task.Nastaveni.kv;
  AnchorLengths = Task.Nastaveni.DopocitatKotvy;

  const TQLRozhrani2DList& list = Stage.GetRozhrani();
  // Points into the stage, so the stage must outlive this object wherever TerrainRow is used. It
  // stays null without interfaces, which EvaluateCircle tests for.
  if (list.GetCount() > 0) TerrainRow = list.GetItem(0);
  std::vector<const TQLZemina*> seen;
  double lowest = std::numeric_limits<double>::max();
  for (std::int32_t i = 0; i <= list.GetLastIndex(); ++i) {
    const TQLRozhrani2D* row = list.GetItem(i);
    Rozhrani.push_back(LineOf(*row));
    if (!Rozhrani.back().Y.empty()) lowest = std::min(lowest, Rozhrani.back().MinY());
    // A soil's place in seen is also its index in Soils: interfaces with soils A, B, A give Soil =
    // 0, 1, 0 and two soil records.
    const auto found = std::find(seen.begin(), seen.end(), row->Zemina);
    if (found == seen.end()) {
      seen.push_back(row->Zemina);
      Soils.push_back(SoilOf(row->Zemina));
      Soil.push_back(static_cast<std::int32_t>(Soils.size() - 1));
    } else {
      Soil.push_back(static_cast<std::int32_t>(found - seen.begin()));
    }
  }
  // One empty line and one zero soil stand in for a stage without interfaces, because TerrainAt
  // reads Rozhrani[0] unconditionally.
  if (Rozhrani.empty()) Rozhrani.emplace_back();
  if (Soil.empty()) {
    Soils.emplace_back();
    Soil.push_back(0);
  }
  const TQLBase2D* base = Stage.GetBase();
  YBottom = (lowest == std::numeric_limits<double>::max() ? 0.0 : lowest) - (base ? base->HloubkaPod : 10.0);

  const TQLVoda2D& voda = Stage.GetVoda();
  WaterKind = voda.TypVody;
  if (WaterKind == 1) {
    Hpv = LineOf(*voda.HPV);
    HpvMinY = Hpv.MinY();
  } else if (WaterKind == 2 || WaterKind == 3) {
    const TQLRozhraniRuNapetiList& iso = WaterKind == 2 ? *voda.RuIzolinie : *voda.PorovaIzolinie;
    for (std::int32_t i = 0; i <= iso.GetLastIndex(); ++i) {
      Iso.push_back(LineOf(*iso.GetItem(i)));
      IsoValue.push_back(iso.GetItem(i)->Hodnota);
    }
  }

  const TQLPritizeniList& loads = Stage.GetPritizeni();
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
    const TQLPritizeni* p = loads.GetPritizeni(i);
    Loads.push_back(TSurcharge{p->Typ, p->Velikost, p->VelikostVpravo, p->PoradniceX, p->Delka, p->Sirka, p->Sklon});
  }
  const TQLKotvaList& anchors = Stage.GetKotvy();
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
    const TQLKotva* k = anchors.GetKotva(i);
    TAnchor a;
    a.Head = k->Pocatek;
    a.End = k->Konec2;
    a.Angle = k->Sklon;
    // A spacing that was never entered counts as one anchor per metre.
    a.Force = k->Sila / (k->VzdalMeziKotvami > 0 ? k->VzdalMeziKotvami : 1.0);
    Anchors.push_back(a);
  }
  // InterfacesAt writes one height per interface, so the buffers are sized only after the lines
  // are in.
  scratch_.assign(Rozhrani.size() + Iso.size() + 8, 0.0);
  scratch2_.assign(Rozhrani.size() + Iso.size() + 8, 0.0);
}

void TStabSlope::InterfacesAt(double x, double* Ys) const {
  // Coverage is tested first because At would continue the line horizontally beyond its ends.
  for (std::size_t k = 0; k < Rozhrani.size(); ++k) Ys[k] = Rozhrani[k].Covers(x) ? Rozhrani[k].At(x) : kNaN;
}

std::int32_t TStabSlope::RegionAt(double y, const double* Ys) const {
  return y < YBottom ? -1 : SoilRegionAt(y, Ys);
}

// Walks downwards and stops at the first interface under y, so the order from top to bottom
// matters. With heights 10, 6, 2 and y = 5 the answer is 1; with y = 11 it is -1. A point lying on
// an interface belongs to the region below it.
std::int32_t TStabSlope::SoilRegionAt(double y, const double* Ys) const {
  std::int32_t region = -1;
  for (std::size_t k = 0; k < Rozhrani.size(); ++k) {
    if (std::isnan(Ys[k])) continue;
    if (Ys[k] + 1e-6 > y)
      region = static_cast<std::int32_t>(k);
    else
      break;
  }
  return region;
}

// Overwrites Scratch2, so heights kept there by a caller are lost.
std::int32_t TStabSlope::RegionAt(double x, double y) const {
  double* ys = Scratch2();
  InterfacesAt(x, ys);
  return RegionAt(y, ys);
}

// Climbs from the lowest line and interpolates between the two lines around the point: 0.1 at
// height 4 and 0.4 at height 10 give 0.25 at y = 7. Under the lowest line that line's value holds,
// above the topmost it is 0, and a single line's value holds everywhere. Lines not reaching x are
// skipped.
double TStabSlope::IsoValueAt(double x, double y) const {
  if (Iso.empty()) return 0.0;
  if (Iso.size() < 2) return IsoValue[0];
  std::int32_t below = -1;  // the last line visited, lying under the point
  double b = 0.0;
  for (std::int32_t c = static_cast<std::int32_t>(Iso.size()) - 1; c >= 0; --c) {
    double yc = 0.0;
    if (!Iso[c].TryAt(x, yc)) continue;
    if (yc >= y) {
      if (below < 0) return IsoValue[c];
      const double vc = IsoValue[c], vb = IsoValue[below];
      return yc - b != 0 ? vb + (vc - vb) / (yc - b) * (y - b) : vc;
    }
    below = c;
    b = yc;
  }
  return 0.0;
}

double TStabSlope::GamaAt(std::int32_t Region, double y, double Wt) const {
  if (Region < 0) return 0.0;
  const TSoil& s = SoilOfRegion(Region);
  switch (WaterKind) {
    // Below the water table the weight is the buoyant one: a saturated weight of 20 counts as 10.
    // A point exactly at the table's height still takes the unit weight.
    case 1: return Wt > y ? s.GamaSat - kGamaW : s.Gama;
    case 2:
    case 3: return (s.Gama + s.GamaSat) / 2;
    default: return s.Gama;
  }
}

}  // namespace velt::stab
