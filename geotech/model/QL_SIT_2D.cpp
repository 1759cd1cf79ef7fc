/*
 * Computes stresses and settlement on a grid of vertical columns under a 2D terrain, stage by
 * stage. The document holds the grid's origin, steps and bottom; each stage builds its own columns
 * from them, with points running from the bottom up to the terrain. On these columns geostatic
 * stress is written first, surcharge stresses are added to it, and the settlement then compares
 * the total with the same points of the previous stage. A stage therefore needs the earlier stage
 * already built and computed on the same grid. The remaining code stores and loads this data and
 * prints the grid's parameters in the report.
 */
#include "QL_SIT_2D.h"

#include "KVMessage.h"
#include "OutputStyles.h"
#include "QL_Napeti.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Runs during start-up, before a stream is read, so that the text unit and the five classes are
// known by then. The stage constructor mentions the constant just to mark it as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kSit2DTextUnit, &Sit2DTextBase);
  RegisterPersistentClasses({TQLFazeSit2D::StaticClass(), TQLFazeSit2DList::StaticClass(),
                             TQLBaseSit2D::StaticClass(), TSloupecSite::StaticClass(),
                             TQLBaseSit2DVystup::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(Sit2DTextBase + N); }

// One tolerance for elevations, lengths, stresses and weights alike; changing it moves all these
// comparisons together.
constexpr double kEps = 1e-6;
constexpr double kWaterWeight = 10.0;
// The level below every water table: no water.
constexpr double kNoWater = -1000.0;
// Sub-strips over which a distributed surcharge is integrated.
constexpr int kStrips = 10;

// A row's y at X, or Fallback where the row does not reach X.
double RowYAt(const TQLRadaBodu& Row, double X, double Fallback) {
  // The fallback is returned explicitly when the lookup fails, so the result does not depend on
  // what TryYAt leaves in y.
  double y = Fallback;
  return Row.TryYAt(X, y) ? y : Fallback;
}

// The terrain's y at X; beyond its ends the terrain continues level (a surcharge may reach past
// the world's edges).
double TerrainYAt(const TQLRadaBodu& Row, double X) {
  if (Row.GetCount() == 0) return 0.0;
  const double first = Row.GetPoint(Row.GetBaseIndex()).X;
  const double last = Row.GetPoint(Row.GetLastIndex()).X;
  // The max keeps the bounds of clamp in order, because clamp is undefined when the lower bound
  // exceeds the upper one. For a row from 0 to 20, X = 25 gives the height at 20.
  return Row.YAt(std::clamp(X, first, std::max(first, last)));
}

// The sorted elevations from the top down with their slice thicknesses (the first is 0).
void Slices(std::vector<double>& Elevations, std::vector<double>& Thickness) {
  std::sort(Elevations.begin(), Elevations.end(), std::greater<double>());
  Thickness.assign(Elevations.size(), 0.0);
  for (std::size_t i = 1; i < Elevations.size(); ++i) Thickness[i] = Elevations[i - 1] - Elevations[i];
}

}  // namespace

// The constant initial value is in place before the registration above runs, although it is
// defined after it, so this 0 can't overwrite a base id set through the pointer.
std::int32_t Sit2DTextBase = 0;

VELT_DEFINE_CLASS(TSloupecSite, TVeltObject)
VELT_DEFINE_ABSTRACT_CLASS(TQLFazeSit2D, TQLFaze2D)
VELT_DEFINE_CLASS(TQLFazeSit2DList, TQLFaze2DList)
VELT_DEFINE_CLASS(TQLBaseSit2DVystup, TVeltObject)
VELT_DEFINE_ABSTRACT_CLASS(TQLBaseSit2D, TQLBase2D)

// ---- Column --------------------------------------------------------------------------------------

void TSloupecSite::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Stream.ReadBuffer(&ExtraFlag, 1);
  X = ReadDouble(Stream);
  ZoneDepth = ReadDouble(Stream);
  for (double& v : ExtraValues) v = ReadDouble(Stream);
  Settlement = ReadDouble(Stream);
  const std::int32_t count = ReadInteger(Stream);
  // The count is checked against the bytes left before memory is allocated for it, and multiplied
  // in 64 bits so that a huge count from a damaged file can't overflow and pass.
  if (count < 0 || static_cast<std::int64_t>(count) * kPointBytes > Stream.GetSize() - Stream.GetPosition())
    throw EReadError("Chyba čtení: sloupec sítě má více bodů, než obsahují jeho data");
  Points.assign(static_cast<std::size_t>(count), TGridPoint{});
  for (TGridPoint& p : Points) {
    // Fourteen doubles and one flag byte per point. The list must match the one in Store item by
    // item; a field added to one alone would shift everything read after it.
    for (double* f : {&p.Z, &p.SigmaOr, &p.SigmaStr, &p.SigmaQ, &p.Sigma, &p.M, &p.Eoed, &p.Nu, &p.Edef, &p.DS,
                      &p.DSigma, &p.PrevSigma, &p.PrevSigmaStr, &p.ExtraValue})
      *f = ReadDouble(Stream);
    Stream.ReadBuffer(&p.ExtraFlag, 1);
  }
}

void TSloupecSite::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  Stream.WriteBuffer(&ExtraFlag, 1);
  WriteDouble(Stream, X);
  WriteDouble(Stream, ZoneDepth);
  for (double v : ExtraValues) WriteDouble(Stream, v);
  WriteDouble(Stream, Settlement);
  WriteInteger(Stream, static_cast<std::int32_t>(Points.size()));
  for (const TGridPoint& p : Points) {
    for (double f : {p.Z, p.SigmaOr, p.SigmaStr, p.SigmaQ, p.Sigma, p.M, p.Eoed, p.Nu, p.Edef, p.DS, p.DSigma,
                     p.PrevSigma, p.PrevSigmaStr, p.ExtraValue})
      WriteDouble(Stream, f);
    Stream.WriteBuffer(&p.ExtraFlag, 1);
  }
}

// ---- Stage ---------------------------------------------------------------------------------------

TQLFazeSit2D::TQLFazeSit2D(TQLBase2D* ABase)
    : TQLFaze2D(ABase), Terrain(std::make_unique<TQLRadaBodu>()), Columns(std::make_unique<TWRCollection>()) {
  (void)registered;
  // Columns are numbered from 1, like the points that Point(i) returns, where 1 is the lowest
  // point and PointCount() the one on the terrain.
  Columns->SetBaseIndex(1);
}

TQLFazeSit2D::~TQLFazeSit2D() {
  Columns.reset();
  Terrain.reset();
}

// The cast is unchecked: a stage of this class must belong to a TQLBaseSit2D. A stage without a
// document gives null, which BuildGrid tests for.
TQLBaseSit2D* TQLFazeSit2D::GetBase() const { return static_cast<TQLBaseSit2D*>(TQLFaze::GetBase()); }

void TQLFazeSit2D::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Stream.ReadBuffer(&ExtraFlag, 1);
  // Terrain and columns are read into locals and moved into the stage after every check has
  // passed, so a refused stream leaves the stage's previous terrain and columns in place.
  auto terrain = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
  auto columns = velt::ReadObjectAs<TWRCollection>(Stream, Context);
  if (!terrain || !columns) throw EReadError("Chyba čtení: fázi sítě chybí terén nebo sloupce");
  // The column list is a plain collection in the file: anything but columns in it is refused.
  for (std::int32_t i = columns->GetBaseIndex(); i <= columns->GetLastIndex(); ++i)
    if (!dynamic_cast<TSloupecSite*>(columns->ItemOrNil(i)))
      throw EReadError("Chyba čtení: fáze sítě obsahuje něco jiného než sloupec");
  DeepZone = ReadInteger(Stream);
  Terrain = std::move(terrain);
  Columns = std::move(columns);
}

void TQLFazeSit2D::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  Stream.WriteBuffer(&ExtraFlag, 1);
  WriteObject(Stream, Terrain.get(), Context);
  WriteObject(Stream, Columns.get(), Context);
  WriteInteger(Stream, DeepZone);
}

void TQLFazeSit2D::Clear() {
  TQLFaze2D::Clear();
  Extra = 0;
  ExtraFlag = 1;
  Columns->Clear();
  Terrain->Clear();
}

// Builds the stage's terrain and then fills the columns, answering false with no columns when the
// grid can't be made. It reads the previous stage's terrain, so stages have to be built in
// ascending order. The new points carry just their elevation; the stresses come from
// ComputeGeostatic.
bool TQLFazeSit2D::BuildGrid(bool FromInterfaces) {
  Columns->Clear();
  TQLBaseSit2D* base = GetBase();
  if (!base || GetRozhrani().GetCount() == 0) return false;
  const std::int32_t k = GetFazeIndex();
  const auto* prev = static_cast<const TQLFazeSit2D*>(GetPrevFaze());
  std::unique_ptr<TQLRadaBodu> terrain;
  // Three sources of the terrain: the first stage copies the document's interface 0; later ones
  // copy their own interface 0 when asked to, or else take the previous stage's terrain and clip
  // it to this stage's Zarez row. Each is a clone, so changing it leaves its source as it was.
  if (k < 2 || !prev) {
    if (base->GetRozhrani().GetCount() == 0) return false;
    terrain = base->GetRozhrani().GetItem(0)->CloneRow();
  } else if (FromInterfaces) {
    terrain = GetRozhrani().GetItem(0)->CloneRow();
  } else {
    terrain = prev->GetTerrain().CloneRow();
    if (GetZarez().GetCount() > 0) terrain->ClipToRow(GetZarez(), true);
  }
  Terrain = std::move(terrain);

  const double xmin = base->XMin, xmax = base->XMax;
  const double x0 = base->GridOrigin.X, z0 = base->GridOrigin.Y;
  const double dx = base->GridStep.X, dz = base->GridStep.Y;
  // Written as a negated comparison so that a step which is not a number is refused too; a step of
  // 0 would divide by zero below and never advance the loops.
  if (!(dx > 0) || !(dz > 0)) return false;
  // The first column stands on the first grid line through the origin at or right of XMin.
  const double first = x0 + dx * std::ceil((xmin - x0) / dx - 1e-9);
  // The start level is the grid line reached by truncating from the origin towards the bottom.
  // With z0 = 0, dz = 1 and GridBottom = -10.7, nz is 10 and zs is -10, so the lowest point may
  // lie up to one step above GridBottom.
  const double nz = std::fabs(std::trunc((base->GridBottom - z0) / dz));
  const double zs = base->GridBottom > z0 ? z0 + dz * nz : z0 - dz * nz;

  for (std::int32_t n = 0;; ++n) {
    // Multiplying instead of adding dx repeatedly keeps rounding errors from building up across a
    // wide grid, and the tolerance below still admits a column standing on XMax.
    const double x = first + dx * n;
    if (x > xmax + 1e-9) break;
    auto column = std::make_unique<TSloupecSite>(x);
    const double ztop = Terrain->YAt(x);
    for (std::int32_t m = 0;; ++m) {
      const double z = zs + dz * m;
      // Grid points stop below the terrain by at least the tolerance, and the terrain point is
      // added separately afterwards. With zs = -10, dz = 1 and a terrain at 0.3 the column gets
      // -10 to 0 and then 0.3, 12 points; with a terrain at 0 the point at 0 is not doubled.
      if (!(z < ztop - kEps)) break;
      if (column->PointCount() >= kMaxPoints) {
        velt::AppMessageDlg("Maximální dovolený počet bodů ve sloupci je " + std::to_string(kMaxPoints) + "\r" +
                                "Zvětšete krok sítě ve směru Z !",
                            velt::mkError, velt::mbOK, 0, -1);
        Columns->Clear();
        return false;
      }
      TGridPoint p;
      p.Z = z;
      column->Points.push_back(p);
    }
    TGridPoint top;
    top.Z = ztop;
    column->Points.push_back(top);
    if (Columns->GetCount() >= kMaxColumns) {
      velt::AppMessageDlg("Maximální dovolený počet sloupců sítě je " + std::to_string(kMaxColumns) + "\r" +
                              "Zvětšete krok sítě ve směru X !",
                          velt::mkError, velt::mbOK, 0, -1);
      Columns->Clear();
      return false;
    }
    Columns->Add(column.release());
  }
  SetModified(true);
  return true;
}

// Having no water is expressed as a very low level, so callers can compare elevations with the
// result and need no separate flag. It also applies where the water line does not reach X.
double TQLFazeSit2D::WaterLevelAt(double X) const {
  const TQLVoda2D& water = GetVoda();
  if (water.TypVody != 1 || !water.HPV) return kNoWater;
  return RowYAt(*water.HPV, X, kNoWater);
}

// Weight of a slice with its bottom at E, for water at W. The callers make the water level a slice
// boundary, so a bottom at or above W means a wholly dry slice. With W = -2 the slice from 0 to -2
// uses gama, while the one from -2 to -5 is submerged; with GetVztlak10 and a saturated weight of
// 20 it weighs 10. The lower limit of 0.001 keeps that weight positive.
double TQLFazeSit2D::UnitWeight(const TQLZemina* Soil, double E, double W) const {
  if (!Soil) return 0.0;
  if (E + kEps >= W) return Soil->gama;
  if (Soil->GetVztlak10()) return std::max(0.001, Soil->GetGamaSat() - kWaterWeight);
  return SubmergedUnitWeight(Soil->gama_sk, Soil->Porovitost);
}

// Walks each column from the terrain down through slices bounded by interfaces, the water level
// and the grid points, summing thickness times unit weight. With the terrain at 0, water at -2, 18
// above it and 10 below it, sigma is 36 at -2 and 66 at -5. Needs the columns of BuildGrid and has
// to run before surcharges are added, as it overwrites Sigma and SigmaQ.
void TQLFazeSit2D::ComputeGeostatic() {
  const TQLRozhrani2DList& interfaces = GetRozhrani();
  std::vector<double> elevations, thickness;
  for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
    TSloupecSite& column = *GetColumn(c);
    const double x = column.X;
    const double terrain = Terrain->YAt(x);
    column.TerrainElevation = terrain;
    const double w = WaterLevelAt(x);
    elevations.clear();
    for (std::int32_t i = 0; i <= interfaces.GetLastIndex(); ++i) {
      double y = 0;
      // Interfaces above the stage's terrain bound no soil here and are left out. The list must
      // begin at the terrain, because the elevations below are recomputed as terrain minus depth;
      // the column's top point provides that entry.
      if (interfaces.GetItem(i)->TryYAt(x, y) && y < terrain + kEps) elevations.push_back(y);
    }
    if (w < terrain && w > kNoWater) elevations.push_back(w);
    elevations.push_back(kNoWater);
    for (const TGridPoint& p : column.Points) elevations.push_back(p.Z);
    Slices(elevations, thickness);

    double sigma = kWaterWeight * std::max(w - terrain, 0.0);
    double depth = 0.0;
    std::int32_t next = column.PointCount();  // points are matched from the top down
    for (std::size_t s = 0; s < elevations.size() && next >= 1; ++s) {
      depth += thickness[s];
      const double e = terrain - depth;
      if (thickness[s] > 0) {
        // The slice's soil is the one at its middle: at its bottom it may already be the soil
        // below an interface.
        const TQLZemina* slice_soil = interfaces.SoilAt({x, e + thickness[s] / 2});
        sigma += thickness[s] * UnitWeight(slice_soil, e, w);
      }
      // Points are taken in descending order as their elevation is reached, which relies on their
      // being stored from the bottom up. The loop also serves points that share one elevation.
      while (next >= 1 && std::fabs(e - column.Point(next).Z) < kEps) {
        TGridPoint& p = column.Point(next);
        const TQLZemina* soil = interfaces.SoilAt({x, e});
        if (soil) {
          // The soil is given by one of the two moduli and the other is derived through ny, so
          // each point with soil ends up with both. Without a soil the point keeps the values it
          // had.
          if (soil->GetZadavatEoed()) {
            p.Eoed = soil->Eoed;
            p.Edef = EdefFromEoed(soil->Eoed, soil->ny);
          } else {
            p.Edef = soil->Edef;
            p.Eoed = EdefToEoed(soil->Edef, soil->ny);
          }
          p.M = soil->m;
          p.Nu = soil->ny;
        }
        p.SigmaOr = sigma;
        // The structural strength is the share M of the geostatic stress: M = 0.2 at a sigma of 50
        // gives 10. ComputeSettlement of the next stage subtracts it as stress the soil bears
        // without settling.
        p.SigmaStr = p.M * sigma;
        p.Sigma = sigma;
        p.SigmaQ = 0;
        --next;
      }
    }
  }
}

// Adds the stress of every surcharge to SigmaQ and to the total Sigma. SigmaQ restarts at 0 for
// each non-empty list but Sigma does not, so a repeated call adds the load again unless
// ComputeGeostatic runs in between.
void TQLFazeSit2D::AddSurchargeStresses(const TQLPritizeniList* List) {
  if (!List || List->GetCount() == 0) return;
  for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
    TSloupecSite& column = *GetColumn(c);
    for (TGridPoint& p : column.Points) p.SigmaQ = 0;
  }
  for (std::int32_t s = List->GetBaseIndex(); s <= List->GetLastIndex(); ++s) {
    const TQLPritizeni& item = *List->GetPritizeni(s);
    // Local values: the user's surcharges stay as entered.
    double x = item.PoradniceX, length = item.Delka;
    const double q1 = item.Velikost;
    double q2 = item.VelikostVpravo;
    if (item.Typ == TQLPritizeni::kCeloplosne) {
      // Over the whole terrain, as it is drawn (a terrain has no wall at x = 0 to start from): a
      // load without edges adds its whole intensity at every depth of every column.
      for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
        TSloupecSite& column = *GetColumn(c);
        const double top = TerrainYAt(*Terrain, column.X);
        for (TGridPoint& p : column.Points) {
          if (p.Z > top + kEps) continue;
          p.SigmaQ += q1;
          p.Sigma += q1;
        }
      }
      continue;
    }
    if (item.Typ == TQLPritizeni::kPasove) {
      // A strip load is handled as a trapezoid with equal ends and shares the integration below.
      q2 = q1;
    }
    if (item.Typ == TQLPritizeni::kBodove) {
      const double xc = x + length / 2;
      const double yc = TerrainYAt(*Terrain, xc);
      const double area = length * item.Sirka;
      // The load's magnitude is a total force spread over length times Sirka, so a surcharge
      // without an area is skipped before the division.
      if (!(area > 0)) continue;
      for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
        TSloupecSite& column = *GetColumn(c);
        for (TGridPoint& p : column.Points) {
          if (p.Z > yc) continue;
          const double stress =
              q1 / area * RectangleStressFactor(0, item.Sirka / 2, length / 2, yc - p.Z, 0, column.X - xc);
          p.SigmaQ += stress;
          p.Sigma += stress;
        }
      }
      continue;
    }
    if (item.Typ < TQLPritizeni::kCeloplosne || item.Typ > TQLPritizeni::kLichobeznikove) continue;
    // Replaces the load by ten narrow uniform strips, each acting from the terrain under its own
    // centre. For x = 2, length 5, q1 = 10 and q2 = 20 the first strip has its centre at 2.25,
    // intensity 10.5 and half-width 0.25. The length test avoids dividing by zero.
    for (int i = 1; i <= kStrips; ++i) {
      const double xi = x + length / kStrips * (i - 0.5);
      const double qi = length < kEps ? q1 : q1 + (q2 - q1) * (xi - x) / length;
      const double yi = TerrainYAt(*Terrain, xi);
      for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
        TSloupecSite& column = *GetColumn(c);
        for (TGridPoint& p : column.Points) {
          // Points above the strip's level get nothing from it; on sloping ground this is decided
          // anew for each strip.
          if (p.Z > yi) continue;
          const double stress = qi * StripStressFactor(yi - p.Z, column.X - xi, length / (2 * kStrips));
          p.SigmaQ += stress;
          p.Sigma += stress;
        }
      }
    }
  }
}

// Weighs the soil between the stage's interface 0 and the lower, excavated terrain, per column,
// with the same slicing as ComputeGeostatic. Where both surfaces coincide the slices have no
// thickness and the weight is 0.
void TQLFazeSit2D::ComputeRemovedWeight() {
  const TQLRozhrani2DList& interfaces = GetRozhrani();
  std::vector<double> elevations, thickness;
  for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
    TSloupecSite& column = *GetColumn(c);
    const double x = column.X;
    column.RemovedWeight = 0.0;
    if (interfaces.GetCount() == 0) continue;
    const double t = RowYAt(*interfaces.GetItem(0), x, 0.0);
    const double g = Terrain->YAt(x);
    const double w = WaterLevelAt(x);
    elevations.clear();
    elevations.push_back(t);
    for (std::int32_t i = 0; i <= interfaces.GetLastIndex(); ++i) {
      double y = 0;
      if (interfaces.GetItem(i)->TryYAt(x, y) && y < t + kEps && y > g + kEps) elevations.push_back(y);
    }
    elevations.push_back(g);
    if (GetVoda().TypVody == 1 && g < w && w < t) elevations.push_back(w);
    Slices(elevations, thickness);
    double depth = 0.0, weight = 0.0;
    for (std::size_t s = 0; s < elevations.size(); ++s) {
      depth += thickness[s];
      if (!(thickness[s] > 0)) continue;
      const double e = t - depth;
      // The soil is sampled 0.01 above the slice's bottom, since the bottom itself can lie on an
      // interface and belong to the layer below.
      weight += thickness[s] * UnitWeight(interfaces.SoilAt({x, e + 0.01}), e, w);
    }
    column.RemovedWeight = weight;
  }
}

// Turns the removed weights into trapezoidal surcharges, one between each pair of neighbouring
// columns, with the columns' weights as end intensities. Pairs without removed soil give none. The
// weights are recomputed here, so the caller needs just a built grid; the returned list belongs to
// the caller.
std::unique_ptr<TQLPritizeniList> TQLFazeSit2D::CreateExcavationSurcharges() {
  auto list = std::make_unique<TQLPritizeniList>();
  ComputeRemovedWeight();
  const TQLRozhrani2DList& interfaces = GetRozhrani();
  const auto differs = [&](double X) {
    if (interfaces.GetCount() == 0) return false;
    return std::fabs(RowYAt(*interfaces.GetItem(0), X, 0.0) - RowYAt(*Terrain, X, 0.0)) > kEps;
  };
  for (std::int32_t c = Columns->GetBaseIndex(); c < Columns->GetLastIndex(); ++c) {
    const TSloupecSite& left = *GetColumn(c);
    const TSloupecSite& right = *GetColumn(c + 1);
    if (left.RemovedWeight < kEps && right.RemovedWeight < kEps) continue;
    auto item = std::make_unique<TQLPritizeni>();
    item->Typ = TQLPritizeni::kLichobeznikove;
    item->Velikost = left.RemovedWeight;
    item->VelikostVpravo = right.RemovedWeight;
    item->PoradniceX = left.X + 0.001;
    item->Delka = right.X - left.X;
    item->SetNaPovrchu(true);
    // The excavation starts somewhere between the columns, so its edge is sought in tenths of the
    // spacing. With columns at 4 and 5 and an edge at 4.37, the first tenth where the surfaces
    // differ is 4.4, and the surcharge runs from there over 0.6.
    if (left.RemovedWeight < kEps) {
      const double step = item->Delka / 10;
      double xi = left.X;
      for (int i = 0; i <= 9; ++i) {
        xi = left.X + i * step;
        if (differs(xi)) break;
      }
      item->PoradniceX = xi;
      item->Delka = right.X - xi;
    }
    // The mirrored case searches from the right column back. As pairs with two zero weights were
    // skipped, at most one of the two searches runs and Delka still holds the full spacing here.
    if (right.RemovedWeight < kEps) {
      const double step = item->Delka / 10;
      double xj = left.X + step;
      for (int j = 10; j >= 1; --j) {
        xj = left.X + j * step;
        if (differs(xj)) break;
      }
      item->Delka = xj - item->PoradniceX;
    }
    list->Add(item.release());
  }
  return list;
}

// Settlement of this stage against the previous one, which must already hold its final Sigma.
// Answers true without computing when there is no previous stage, and false with a message in Text
// when the grids don't match; both checks finish before a column is changed.
bool TQLFazeSit2D::ComputeSettlement(std::string& Text) {
  Text.clear();
  DeepZone = 0;
  const auto* prev = dynamic_cast<const TQLFazeSit2D*>(GetPrevFaze());
  if (!prev) return true;
  if (prev->Columns->GetCount() != Columns->GetCount()) {
    Text = "Síť předchozí fáze má " + std::to_string(prev->Columns->GetCount()) + " sloupců, síť této fáze " +
           std::to_string(Columns->GetCount()) + ".\rSítě všech fází musí mít stejné parametry - spusťte výpočet znovu.";
    return false;
  }
  for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
    // The previous column may have more points, as before an excavation, but not fewer: points are
    // paired by index from the bottom, and each one here needs a partner.
    if (prev->GetColumn(c)->PointCount() < GetColumn(c)->PointCount()) {
      Text = "Sloupec sítě č. " + std::to_string(c) +
             " předchozí fáze má méně bodů než v této fázi.\rSítě všech fází musí mít stejné parametry - spusťte výpočet znovu.";
      return false;
    }
  }
  for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
    TSloupecSite& column = *GetColumn(c);
    TSloupecSite& previous = *prev->GetColumn(c);
    const std::int32_t n = column.PointCount();
    for (std::int32_t i = 1; i <= n; ++i) {
      TGridPoint& p = column.Point(i);
      p.PrevSigma = previous.Point(i).Sigma;
      p.PrevSigmaStr = previous.Point(i).SigmaStr;
      // Just the increase beyond the previous stress and the structural strength causes
      // settlement. A Sigma of 80 over a previous 50 with strength 10 leaves 20; a negative value
      // marks a point outside the deformation zone.
      p.DSigma = p.Sigma - p.PrevSigma - p.PrevSigmaStr;
      p.DS = 0;
    }
    column.ZoneDepth = 0;
    double total = 0;
    for (std::int32_t j = 1; j < n; ++j) {
      TGridPoint& a = column.Point(j);
      const TGridPoint& b = column.Point(j + 1);
      // The zone's lower edge lies where DSigma changes from negative at a to non-negative at b,
      // found by linear interpolation. With -4 at Z = -6 and 12 at -5, t is 0.25 and z is -5.75,
      // 5.75 deep under a terrain at 0. If there are several such changes the deepest counts.
      if (b.DSigma > -kEps && a.DSigma < 0) {
        const double t = a.DSigma / (a.DSigma - b.DSigma);  // 0 at a, 1 at b
        const double z = a.Z + t * (b.Z - a.Z);
        column.ZoneDepth = std::max(column.ZoneDepth, column.TerrainElevation - z);
      }
      const double eoed = (a.Eoed + b.Eoed) / 2;
      // A point without soil has no modulus: it takes no part in the settlement.
      a.DS = eoed > 0 ? std::max(std::fabs(b.Z - a.Z) * (a.DSigma + b.DSigma) / 2 / eoed, 0.0) : 0.0;
      total += a.DS;
      // An increase still left at the lowest point means that the zone reaches below the grid; the
      // stage is flagged and the depth is given as that of the grid's bottom.
      if (j == 1 && a.DSigma > kEps) {
        DeepZone = 1;
        column.ZoneDepth = column.TerrainElevation - a.Z;
      }
    }
    column.Settlement = total;
  }
  return true;
}

void TQLFazeSit2D::GetGridExtent(TXYRect& Rect) const {
  Rect = {0, 0, 0, 0};
  if (Columns->GetCount() == 0) return;
  double bottom = 1e99, top = -1e99;
  for (std::int32_t c = Columns->GetBaseIndex(); c <= Columns->GetLastIndex(); ++c) {
    const TSloupecSite& column = *GetColumn(c);
    if (column.Points.empty()) continue;
    // The first and last points suffice for the vertical extent, because a column is ordered from
    // the bottom up.
    bottom = std::min(bottom, column.Points.front().Z);
    top = std::max(top, column.Points.back().Z);
  }
  Rect.X1 = GetColumn(Columns->GetBaseIndex())->X;
  Rect.X2 = GetColumn(Columns->GetLastIndex())->X;
  Rect.Y1 = bottom;
  Rect.Y2 = top;
}

// ---- Stage list ------------------------------------------------------------------------------------

void TQLFazeSit2DList::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2DList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TQLFazeSit2DList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Report block ------------------------------------------------------------------------------------

void TQLBaseSit2DVystup::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
}

void TQLBaseSit2DVystup::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TQLBaseSit2DVystup::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TQLBaseSit2DVystup::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TQLBaseSit2DVystup::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Without a document attached the block writes nothing; Document is a plain pointer back to
    // the owner, which sets it.
    if (!Doc || !Document) return;
    const TQLBaseSit2D& d = *Document;
    WriteOutputHeading(Doc, OutText(2));
    Doc->WriteLine((OutText(3) + velt::FloatToFixedStr(3, 2, d.GridOrigin.X) + OutText(4) +
                    velt::FloatToFixedStr(3, 2, d.GridOrigin.Y) + OutText(5))
                       .c_str());
    Doc->WriteLine((OutText(6) + velt::FloatToFixedStr(5, 2, d.GridStep.X) + OutText(5)).c_str());
    Doc->WriteLine((OutText(7) + velt::FloatToFixedStr(5, 2, d.GridStep.Y) + OutText(5)).c_str());
    Doc->WriteLine((OutText(8) + velt::FloatToFixedStr(5, 2, d.GridDepth) + OutText(5)).c_str());
    Doc->WriteLine("");
  });
}

// ---- Document ----------------------------------------------------------------------------------------

TQLBaseSit2D::TQLBaseSit2D(std::unique_ptr<TQLFazeSit2DList> FazeList)
    : TQLBase2D(FazeList ? std::move(FazeList) : std::make_unique<TQLFazeSit2DList>()),
      Vystup(std::make_unique<TQLBaseSit2DVystup>()) {
  Vystup->Document = this;
}

TQLBaseSit2D::~TQLBaseSit2D() { Vystup.reset(); }

void TQLBaseSit2D::Load(TStream& Stream, std::int32_t Context) {
  TQLBase2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Stream.ReadBuffer(&ExtraFlag, 1);
  GridOrigin.X = ReadReal(Stream);
  GridOrigin.Y = ReadReal(Stream);
  GridStep.X = ReadReal(Stream);
  GridStep.Y = ReadReal(Stream);
  GridBottom = ReadDouble(Stream);
  GridDepth = ReadDouble(Stream);
  RequireGridInRange();
  auto vystup = velt::ReadObjectAs<TQLBaseSit2DVystup>(Stream, Context);
  if (!vystup) throw EReadError("Chyba čtení: dokument sítě bez bloku výstupu");
  Vystup = std::move(vystup);
  // The block read from the stream replaces the one made in the constructor and doesn't know its
  // document yet, so the link has to be set again.
  Vystup->Document = this;
}

// Load calls this right after the last grid field, before the grid can be used. BuildGrid divides
// by the steps, which is why 0 is outside their range.
void TQLBaseSit2D::RequireGridInRange() const {
  // The grid's place and steps are the user's or derived from the structure (a step widened with
  // the world, a beam's length split): numbers, the steps and the depth above 0.
  velt::RequireInRange({{GridOrigin.X, velt::kAnyQuantityRange, "referenční bod sítě X"},
                        {GridOrigin.Y, velt::kAnyQuantityRange, "referenční bod sítě Z"},
                        {GridStep.X, velt::Above(0), "krok sítě X"},
                        {GridStep.Y, velt::Above(0), "krok sítě Z"},
                        {GridBottom, velt::kAnyQuantityRange, "dno sítě"},
                        {GridDepth, velt::Above(0), "hloubka sítě pod terénem"}});
}

void TQLBaseSit2D::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  Stream.WriteBuffer(&ExtraFlag, 1);
  // Origin and steps use the Real format, bottom and depth the Double format; Load must read each
  // with the matching call.
  WriteReal(Stream, GridOrigin.X);
  WriteReal(Stream, GridOrigin.Y);
  WriteReal(Stream, GridStep.X);
  WriteReal(Stream, GridStep.Y);
  WriteDouble(Stream, GridBottom);
  WriteDouble(Stream, GridDepth);
  WriteObject(Stream, Vystup.get(), Context);
}

void TQLBaseSit2D::Clear() {
  TQLBase2D::Clear();
  Extra = 0;
  ExtraFlag = 1;
  GridOrigin = {0, 0};
  GridStep = {1.0, 1.0};
  // A placeholder until UpdateGridBottom derives the level from the terrain and GridDepth.
  GridBottom = 0.0;
  GridDepth = 10.0;
}

// Sets the bottom GridDepth below the terrain's lowest point: a lowest point of 2.5 and a depth of
// 10 give -7.5. BuildGrid reads GridBottom alone, so a changed terrain or depth has no effect on
// the grid until this has run. Without interfaces the old level stays.
void TQLBaseSit2D::UpdateGridBottom() {
  const TQLRozhrani2DList& interfaces = GetRozhrani();
  if (interfaces.GetCount() == 0) return;
  const TQLRadaBodu& first = *interfaces.GetItem(0);
  double lowest = 1e39;
  for (std::int32_t i = first.GetBaseIndex(); i <= first.GetLastIndex(); ++i) lowest = std::min(lowest, first.GetPoint(i).Y);
  GridBottom = lowest - GridDepth;
}
