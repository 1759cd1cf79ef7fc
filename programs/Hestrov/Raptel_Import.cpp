/*
 * Binds the external reinforced-slope solver at run time and searches for the slip surface with
 * the lowest factor. A run flattens the working stage and working case into plain arrays, calls
 * the bound function and turns its code into the case's state, factor and per-layer results. The
 * circle and polygon searches both go through that one run; they move the working surface, keep
 * the best one found and solve it once more at the end. The analysis may be mirrored, so the
 * working surface is turned back to the user's orientation when it is copied to the analysed case.
 * The loaded library is shared by the whole process and has to be bound before a run can give a
 * factor.
 */
#include "Raptel_Import.h"

#include "ComUtils.h"
#include "HXGeom2D.h"
#include "KVEntryRange.h"
#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Stab_DataVypocet.h"
#include "Veriza_Base.h"
#include "YMGeom.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace velt::veriza {

namespace {

constexpr char kUnit[] = "Veriza_Base";
constexpr double kDeg = std::numbers::pi / 180.0;
// The factor a search starts from when its first evaluation hands nothing back.
constexpr double kNoStartFactor = 1000.0;

// The process-wide state of the library. Handle and Function are set together after a complete
// load and cleared together, so a non-null Function means that the library is loaded.
struct TBinding {
  void* Handle = nullptr;
  StabvyzsvahuFunction Function = nullptr;
  std::string LoadError;
  std::int32_t Starts = 0;
  std::int64_t Calls = 0;
};

// Outlives the C++ statics: the unit's shutdown runs at the process's end after they are gone.
TBinding& Binding() { return velt::ModuleStatic<TBinding>(); }

// Starts counts nested startups: the first one loads the library. A failure raises nothing here;
// its text stays in LoadError.
void UnitStartup() {
  if (Binding().Starts++ == 0) LoadSolverLibrary(Binding().LoadError);
}

// The library is released by the shutdown that matches the first startup; the test for a positive
// count keeps an extra shutdown from driving it below zero.
void UnitShutdown() {
  if (Binding().Starts > 0 && --Binding().Starts == 0) FreeSolverLibrary();
}

// The initialiser runs for its side effect, handing the two procedures to the unit registry when
// the module's statics are constructed.
const bool registered = [] {
  velt::RegisterUnitProcs(UnitStartup, UnitShutdown, "Raptel_Import");
  return true;
}();

// Text must contain "%s": without it find gives npos and replace throws std::out_of_range.
std::string Format(const char* Text, const std::string& Path) {
  std::string s = Text;
  s.replace(s.find("%s"), 2, Path);
  return s;
}

// The first interface of a stage is its terrain. The returned reference points into the stage's
// list and is valid only as long as that list keeps the row.
const TQLRadaBodu& TerrainOf(const TVerizaFaze& Stage) {
  const TQLRozhrani2DList& list = Stage.GetRozhrani();
  if (list.GetCount() == 0) RaiseInternalError(kUnit, 13);
  return *list.GetItem(list.GetBaseIndex());
}

void FireProgress(const TAnalysis& A) {
  if (A.Base && A.Base->OnProgress) A.Base->OnProgress();
}

// ---- Arguments ------------------------------------------------------------------------------------

// Friction angle, cohesion, unit weight and saturated unit weight of a soil or rigid body for the
// solver, with the strength reduced for the limit-state method.
std::array<double, 4> SoilRow(const TQLZemina* Soil, const TVerizaNastaveni* Settings) {
  // An interface without a soil gives a row of zeros, so the solver's array still has one row for
  // each interface.
  if (!Soil) return {0, 0, 0, 0};
  std::array<double, 4> row{Soil->fi, Soil->c, Soil->gama, Soil->GetGamaSat()};
  // A rigid body gets a fixed, very high strength, and its plain unit weight also stands in the
  // saturated column. The reduction below applies to these values too.
  if (Soil->GetTuheTeleso()) row = {89.0, 10000.0, Soil->gama, Soil->gama};
  if (Settings && Settings->Metoda == TVerizaNastaveni::kLimitStates) {
    // The method's own values, whatever the values in force a look or an older program left.
    double gamaFi = 1, gamaC = 1;
    bool tangent = false;
    Settings->DeriveInForce(Settings->Metoda, gamaFi, tangent, gamaC);
    row[1] = row[1] / gamaC;
    // The angle is reduced either through its tangent or directly. With 30 degrees and a factor of
    // 1.25 the first gives atan(0.5774 / 1.25) = 24.8 degrees, the second 24.0.
    row[0] = tangent ? std::atan(std::tan(row[0] * kDeg) / gamaFi) / kDeg : row[0] / gamaFi;
  }
  return row;
}

// The arc of the working case's circle below the terrain, 21 points; all zero when the circle
// does not cut the terrain in two points below its centre.
void CircleSlipPoints(const TVerizaDataVypocet& Case, const TQLRadaBodu& Terrain, std::vector<velt::TXYPt>& Points) {
  // The zeros are set first, so each early return below leaves 21 zero points. The count is fixed
  // because the arc is asked for in 20 segments.
  Points.assign(21, velt::TXYPt{0, 0});
  const std::unique_ptr<velt::TXYPtList> line = Terrain.ToXYPtList();
  std::unique_ptr<velt::TXYPtList> arc;
  if (!line || Case.Kruh.R <= 0) return;
  if (!velt::fem::EllipseBelowPolyline(Case.Kruh.Stred, *line, arc, 1, Case.Kruh.R, Case.Kruh.R, 20) || !arc ||
      arc->GetCount() != 21)
    return;
  for (std::int32_t i = 0; i < 21; ++i) Points[static_cast<std::size_t>(i)] = arc->GetPoint(arc->GetBaseIndex() + i);
}

}  // namespace

// ---- Binding --------------------------------------------------------------------------------------

std::string SolverFolder() {
  // The statics path has priority; the folder of the running module is the fallback. An empty
  // result means that neither is known, and the load then reports the library as not found.
  std::string folder = velt::GetStaticsPath();
  if (!folder.empty()) return folder;
  const std::string self = velt::GetModuleFileNameLong();
  if (self.empty()) return {};
  return std::filesystem::path(self).parent_path().string() + "/";
}

void LoadSolverLibrary(std::string& Error, const std::string& Folder) {
  (void)registered;
  // The old library goes first, so a load that fails at any later step leaves nothing bound rather
  // than the previous solver.
  FreeSolverLibrary();
  Error.clear();
  std::string folder = Folder.empty() ? SolverFolder() : Folder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // Only an absolute path: a bare name would let the loader's search path choose the library.
  std::string path = folder + kSolverLibrary;
  if (folder.empty() || !std::filesystem::path(path).is_absolute()) {
    Error = Format("Nenalezena knihovna %s!", path);
    Binding().LoadError = Error;
    return;
  }
  // RTLD_NOW resolves the library's undefined functions here, so a missing dependency fails the
  // load and not a later solver call. RTLD_LOCAL keeps its symbols from resolving those of
  // libraries loaded afterwards.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    Error = Format("Nenalezena knihovna %s!", path);
    Binding().LoadError = Error;
    return;
  }
  // The export is looked up before the binding is touched: a library without it is closed again
  // and Handle and Function stay null.
  auto function = reinterpret_cast<StabvyzsvahuFunction>(dlsym(handle, kSolverExport));
  if (!function) {
    dlclose(handle);
    Error = Format("Knihovna %s není korektní!", path);
    Binding().LoadError = Error;
    return;
  }
  Binding().Handle = handle;
  Binding().Function = function;
  Binding().LoadError.clear();
}

void FreeSolverLibrary() {
  TBinding& b = Binding();
  if (!b.Handle) return;
  // Function is cleared before the library is unmapped, because its address is invalid from then
  // on. LoadError is left as it is.
  b.Function = nullptr;
  dlclose(b.Handle);
  b.Handle = nullptr;
}

bool SolverBound() { return Binding().Function != nullptr; }

const std::string& SolverLoadError() { return Binding().LoadError; }

std::int64_t SolverCalls() { return Binding().Calls; }

// ---- One solver run -------------------------------------------------------------------------------

std::int32_t StateOfResult(std::int32_t Code, double F, bool& Accepted) {
  // Codes 0, 5 and 6 carry a factor, accepted up to 7999. With code 0, 8000 and 9000 are markers
  // and not factors: 8000 gives kRejectedSurface, while the same 8000 with code 5 gives
  // kNotComputed. The other codes never accept a factor, whatever F holds.
  Accepted = false;
  switch (Code) {
    case 0:
    case 5:
    case 6:
      // A factor that is no number (or none a quantity takes) is no usable result.
      if (F <= 7999.0 && velt::kAnyQuantityRange.Holds(F)) {
        Accepted = true;
        return Code == 0 ? veriza_state::kComputed : (Code == 5 ? veriza_state::kIrregular1 : veriza_state::kIrregular2);
      }
      if (Code == 0 && std::fabs(F - 8000.0) < 0.000001) return veriza_state::kRejectedSurface;
      if (Code == 0 && std::fabs(F - 9000.0) < 0.000001) return veriza_state::kFactorTooLow;
      return veriza_state::kNotComputed;
    case 1: return veriza_state::kBaseTooSteep;
    case 2: return veriza_state::kWeightlessSlice;
    case 3: return veriza_state::kTooFewPoints;
    case 4: return veriza_state::kConvexKink;
    default: return veriza_state::kNotComputed;
  }
}

TSolverArguments BuildSolverArguments(const TAnalysis& A) {
  TSolverArguments s;
  const TVerizaFaze& stage = A.Working;
  const TQLRozhrani2DList& interfaces = stage.GetRozhrani();
  // Without a document there are no settings, and the soils then go to the solver with unreduced
  // strength.
  const TVerizaNastaveni* settings = A.Base ? &A.Base->GetNastaveni() : nullptr;
  s.n = interfaces.GetCount();
  s.m = stage.MaxInterfacePoints();
  const std::size_t n = static_cast<std::size_t>(s.n), m = static_cast<std::size_t>(s.m);
  // Three blocks of n rows and m + 1 columns, stored by columns: X, Y and a block left zero. The
  // last column of the X block holds the interface's point count. With n = 2 and m = 3 a block has
  // 8 values; point 1 of interface 0 has X at 2 and Y at 10, and its count is at 6.
  s.Interfaces.assign(3 * (m + 1) * n, 0.0);
  // One row per interface, stored by columns, so the four values of one soil lie n places apart.
  s.Soils.assign(4 * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const TQLRozhrani2D& row = *interfaces.GetItem(interfaces.GetBaseIndex() + static_cast<std::int32_t>(i));
    const std::size_t count = static_cast<std::size_t>(row.GetCount());
    for (std::size_t j = 0; j < count; ++j) {
      const TBodRady p = row.GetPoint(row.GetBaseIndex() + static_cast<std::int32_t>(j));
      s.Interfaces[j * n + i] = p.X;
      s.Interfaces[(m + 1) * n + j * n + i] = p.Y;
    }
    s.Interfaces[m * n + i] = static_cast<double>(count);
    const std::array<double, 4> soil = SoilRow(row.Zemina, settings);
    for (std::size_t c = 0; c < 4; ++c) s.Soils[i + c * n] = soil[c];
  }

  const TQLPritizeniList& loads = stage.GetPritizeni();
  // Point surcharges and all the others go to separate arrays sized from these two counts. The
  // loop below must sort by the same type test, or it would write past one of them.
  s.nF = stage.SurchargeCount(TQLPritizeni::kBodove);
  s.nQ = loads.GetCount() - s.nF;
  s.Point.assign(2 * static_cast<std::size_t>(s.nF), 0.0);
  s.Distributed.assign(4 * static_cast<std::size_t>(s.nQ), 0.0);
  std::size_t f = 0, q = 0;
  const std::size_t nF = static_cast<std::size_t>(s.nF), nQ = static_cast<std::size_t>(s.nQ);
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
    const TQLPritizeni& load = *loads.GetPritizeni(i);
    if (load.Typ == TQLPritizeni::kBodove) {
      s.Point[f] = load.PoradniceX;
      s.Point[f + nF] = load.Velikost;
      ++f;
      continue;
    }
    // Each distributed surcharge is brought to one form: start, value at the start, end, value at
    // the end. The default is a constant value over Delka; a full-surface one runs to XMax, and a
    // trapezoidal one takes its own value at the right.
    double x2 = load.PoradniceX + load.Delka, q2 = load.Velikost;
    if (load.Typ == TQLPritizeni::kCeloplosne) x2 = A.XMax;
    if (load.Typ == TQLPritizeni::kLichobeznikove) q2 = load.VelikostVpravo;
    s.Distributed[q] = load.PoradniceX;
    s.Distributed[q + nQ] = load.Velikost;
    s.Distributed[q + 2 * nQ] = x2;
    s.Distributed[q + 3 * nQ] = q2;
    ++q;
  }

  std::vector<velt::TXYPt> slip;
  switch (A.Case.TypSmPlochy) {
    case 0: CircleSlipPoints(A.WorkCase, TerrainOf(stage), slip); break;
    case 1: {
      const TQLRadaBodu& polygon = A.WorkCase.GetPolygon();
      for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i)
        slip.push_back(GetRadaXYPt(polygon, i));
      break;
    }
    default: RaiseInternalError(kUnit, 12);
  }
  // Both ends are lifted slightly from where they meet the terrain. The circle gives 21 points,
  // but a polygon may be empty, and front and back need at least one point.
  if (!slip.empty()) {
    slip.front().Y += 0.00001;
    slip.back().Y += 0.00001;
  }
  s.nS = static_cast<std::int32_t>(slip.size());
  s.Slip.assign(2 * slip.size(), 0.0);
  for (std::size_t i = 0; i < slip.size(); ++i) {
    s.Slip[i] = slip[i].X;
    s.Slip[i + slip.size()] = slip[i].Y;
  }

  const TQLVoda2D& water = stage.GetVoda();
  std::vector<velt::TXYPt> table;
  switch (water.TypVody) {
    // Without ground water the solver still gets a water table, laid 10 below each slip point so
    // that it stays under the surface: a slip point at Y = 3 gives -7. It follows the lifted ends,
    // so the slip surface must be built first.
    case 0:
      for (const velt::TXYPt& p : slip) table.push_back({p.X, p.Y - 10.0});
      break;
    case 1:
      for (std::int32_t i = water.HPV->GetBaseIndex(); i <= water.HPV->GetLastIndex(); ++i)
        table.push_back(GetRadaXYPt(*water.HPV, i));
      break;
    default: RaiseInternalError(kUnit, 8);
  }
  s.nW = static_cast<std::int32_t>(table.size());
  s.Water.assign(2 * table.size(), 0.0);
  for (std::size_t i = 0; i < table.size(); ++i) {
    s.Water[i] = table[i].X;
    s.Water[i + table.size()] = table[i].Y;
  }

  const TQLVerizayList& layers = stage.GetVerizay();
  s.nR = layers.GetCount();
  const std::size_t nR = static_cast<std::size_t>(s.nR);
  // Seven input columns and two result columns, with one row per reinforcement layer. The solver
  // writes into Results, and RunSolver reads both columns back.
  s.Reinforcements.assign(7 * nR, 0.0);
  s.Results.assign(2 * nR, 0.0);
  for (std::size_t r = 0; r < nR; ++r) {
    const TQLVerizaa& v = *layers.GetVerizaa(layers.GetBaseIndex() + static_cast<std::int32_t>(r));
    const double row[7] = {DesignStrength(v, stage.SoilAt(v.End)), v.Start.X - 0.00001, v.End.X, v.Start.Y,
                           v.EffectiveWidth, v.PullOut, v.DirectShear};
    for (std::size_t c = 0; c < 7; ++c) s.Reinforcements[r + c * nR] = row[c];
  }
  return s;
}

void RunSolver(const TAnalysis& A, double& Factor, bool& Done) {
  // Done tells the caller whether Factor was written. After a refused result Factor keeps the
  // value it came with, so a caller has to pass in something meaningful or test Done.
  Done = false;
  A.Case.Stav = veriza_state::kNotComputed;
  try {
    TSolverArguments s = BuildSolverArguments(A);
    StabvyzsvahuFunction function = Binding().Function;
    // Thrown inside the try block, so an unbound solver ends like any other failed call: state
    // kCallFailed and factor 6000.
    if (!function) throw EVeltException("řešič vyztužených svahů není k dispozici");
    ++Binding().Calls;
    // The solver takes its arguments by address. An array with no elements goes as a null pointer,
    // with its count passed as 0.
    auto data = [](std::vector<double>& v) { return v.empty() ? nullptr : v.data(); };
    const std::int32_t code =
        function(&s.n, &s.m, &s.nF, &s.nQ, &s.nW, &s.nS, &s.nR, data(s.Interfaces), data(s.Soils), data(s.Point),
                 data(s.Distributed), data(s.Water), data(s.Slip), data(s.Reinforcements), &s.Required, &s.Factor,
                 data(s.Results));
    bool accepted = false;
    // The state is written even when the factor is refused, so the case shows why. The result
    // lists are replaced only after acceptance; until then they hold those of an earlier run.
    A.Case.Stav = StateOfResult(code, s.Factor, accepted);
    if (!accepted) return;
    Factor = s.Factor;
    Done = true;
    TDoubleList& lengths = A.Case.GetVysledky1();
    TDoubleList& ratios = A.Case.GetVysledky2();
    lengths.Clear();
    ratios.Clear();
    const std::size_t nR = static_cast<std::size_t>(s.nR);
    // A value the solver gives that is no number is stored as not given ("-------" in the print),
    // so that the case saves to a job that opens again.
    const auto stored = [](double V) { return velt::kAnyQuantityRange.Holds(V) ? V : UnsetDouble(); };
    for (std::size_t r = 0; r < nR; ++r) {
      lengths.Add(stored(s.Results[r]));
      ratios.Add(stored(s.Results[r + nR]));
    }
  } catch (...) {
    // No exception leaves this function. A failed call counts as done with the factor 6000, and
    // only the state kCallFailed tells it from a computed factor.
    Factor = 6000.0;
    Done = true;
    A.Case.Stav = veriza_state::kCallFailed;
  }
}

// ---- Circle ---------------------------------------------------------------------------------------

namespace {

// The analysed case gets the working circle in the user's orientation and its factor.
void CopyBackCircle(const TAnalysis& A) {
  // Mirroring changes the sign of X and swaps the two ends of the arc, so the angles are negated
  // and exchanged: 40 and -20 become 20 and -40. Height and radius stay the same.
  const SmPlochaKruh& w = A.WorkCase.Kruh;
  SmPlochaKruh& c = A.Case.Kruh;
  c.Stred.Y = w.Stred.Y;
  c.R = w.R;
  if (A.Mirror) {
    c.Stred.X = -w.Stred.X;
    c.Alfa1 = -w.Alfa2;
    c.Alfa2 = -w.Alfa1;
  } else {
    c.Stred.X = w.Stred.X;
    c.Alfa1 = w.Alfa1;
    c.Alfa2 = w.Alfa2;
  }
  A.Case.StupenKruh = A.WorkCase.StupenKruh;
}

// Each row moves the circle's three defining points by multiples of the current step. Row 0 moves
// nothing and solves the best circle itself at the start of a pass.
constexpr std::array<std::array<int, 4>, 22> kDirections{{
    // a (A.x), b (B.x), d (B.z), c (C.x)
    {0, 0, 0, 0},   {1, -1, 0, 1},   {-1, 0, 1, 1},  {1, 1, 1, 1},    {-1, -1, 0, 1}, {1, 0, -1, 1},
    {-1, 1, 0, 1},  {1, 1, 0, 1},    {-1, 0, -1, 1}, {1, -1, 0, -1},  {-1, 0, 1, -1}, {1, 0, 1, -1},
    {-1, -1, 0, -1}, {0, 0, -1, -1}, {1, 0, -1, -1}, {-1, 1, 0, -1},  {1, 1, 0, -1},  {-1, 0, -1, -1},
    {-1, 0, 0, -1}, {1, 0, 0, -1},   {-1, 0, 0, 1},  {1, 0, 0, 1},
}};

}  // namespace

void SearchCircle(const TAnalysis& A) {
  SmPlochaKruh& circle = A.WorkCase.Kruh;
  const TQLRadaBodu& terrain = TerrainOf(A.Working);
  // The centre is mirrored, and the angles are computed anew from the working terrain instead of
  // being swapped.
  if (A.Mirror) {
    circle.Stred.X = -circle.Stred.X;
    std::string ignored;
    velt::stab::SlipCircleTerrainAngles(circle.Stred, terrain, circle.R, circle.Alfa1, circle.Alfa2, ignored);
  }
  SmPlochaKruh best = circle;
  bool done = false;
  if (!A.Case.Optimalizovat) {
    RunSolver(A, A.WorkCase.StupenKruh, done);
  } else {
    const double span = A.XMax - A.XMin;
    // The step starts at a tenth of the span and is halved after each pass until it falls below a
    // five-hundredth. For a span of 50 it runs 5, 2.5, 1.25, 0.625, 0.3125 and 0.15625, six
    // passes. The limit of ten passes ends the loop when the span is zero and the step test
    // cannot.
    double step = span / 10.0;
    double bestFactor = kNoStartFactor;
    RunSolver(A, bestFactor, done);
    if (!done) bestFactor = kNoStartFactor;
    double factor = bestFactor;
    for (std::int32_t pass = 1;; ++pass) {
      circle = best;
      for (std::size_t j = 0; j < kDirections.size();) {
        velt::TXYPt a{0, 0}, b{0, 0}, c{0, 0};
        // The three points are taken from the best circle for each direction, so the moves do not
        // add up from one candidate to the next.
        velt::stab::SlipCircleEndPoints(best, a, b, c);
        const auto& d = kDirections[j];
        a.X = std::min(std::max(a.X + d[0] * step, A.XMin + 0.001), A.XMax + 0.001);
        b.X = std::min(std::max(b.X + d[1] * step, A.XMin + 0.001), A.XMax + 0.001);
        c.X = std::max(std::min(c.X + d[3] * step, A.XMax - 0.001), A.XMin + 0.001);
        b.Y += d[2] * step;
        // A point where the terrain has no height gives no circle.
        if (!terrain.TryYAt(a.X, a.Y) || !terrain.TryYAt(c.X, c.Y) ||
            !velt::stab::CircleThrough3Points(a, b, c, circle)) {
          // Refused candidates get marker values of 1000 and more. This one equals kNoStartFactor,
          // so under the strict comparison below it does not replace a start that gave no result.
          factor = 1000.0;
        } else {
          std::string error;
          velt::stab::SlipCircleTerrainAngles(circle.Stred, terrain, circle.R, circle.Alfa1, circle.Alfa2, error);
          if (!error.empty()) {
            factor = 7000.0;
          } else if (std::fabs(circle.Alfa1) < std::fabs(circle.Alfa2)) {
            factor = 3000.0;
          } else {
            RunSolver(A, factor, done);
            // A factor close to zero would win any search for the lowest, so it is turned into a
            // high value that loses.
            if (factor < 0.0001) factor = 2500.0;
          }
        }
        // Each candidate is copied to the analysed case before the progress call, so that the
        // handler finds the circle just tried. Until the final copy the case may therefore hold a
        // circle that is not the best.
        A.WorkCase.StupenKruh = factor;
        CopyBackCircle(A);
        if (factor < 999.0) FireProgress(A);
        // The comparison has to be strict. When the solver gives no result, factor still holds the
        // previous candidate's value, which is never below bestFactor at this point, so the stale
        // value cannot win.
        if (factor < bestFactor) {
          bestFactor = factor;
          best = circle;
          // After an improvement the directions start again around the new circle, from row 1,
          // since row 0 would only solve that circle again.
          j = 1;
        } else {
          ++j;
        }
      }
      step /= 2.0;
      if (span / 500.0 > step || pass >= 10) break;
    }
    FireProgress(A);
    circle = best;
    A.WorkCase.StupenKruh = bestFactor;
    // The best circle once more, so that the case's state and results are its own.
    double last = bestFactor;
    RunSolver(A, last, done);
    // If the closing run gives no factor, the one found by the search stays.
    if (done) A.WorkCase.StupenKruh = last;
  }
  CopyBackCircle(A);
  FireProgress(A);
}

// ---- Polygon --------------------------------------------------------------------------------------

namespace {

void CopyBackPolygon(const TAnalysis& A) {
  // Both branches give the case a row of its own, so the search can go on changing the working
  // polygon.
  if (A.Mirror) {
    auto row = std::make_unique<TQLRadaBodu>();
    row->SetBaseIndex(1);
    velt::MirrorRow(A.WorkCase.GetPolygon(), *row);
    A.Case.SetPolygon(std::move(row));
  } else {
    A.Case.SetPolygon(A.WorkCase.GetPolygon().CloneRow());
  }
  A.Case.StupenPolygon = A.WorkCase.StupenPolygon;
}

// P and Polygon hold the same vertices: the geometry tests read P, while the solver reads the
// working case's row. A vertex must be moved through Put, or the two would differ. Factor refers
// to the working case's own field, so an accepted move shows there at once.
struct TPolygonSearch {
  const TAnalysis& A;
  const TQLRadaBodu& Terrain;
  TQLRadaBodu& Polygon;             // the working case's polygon
  std::vector<velt::TXYPt> P;       // its vertices, P[0] .. P[n-1]
  double& Factor;                   // the working polygonal factor

  std::int32_t Count() const { return static_cast<std::int32_t>(P.size()); }

  void Put(std::int32_t k, const velt::TXYPt& Q) {
    P[static_cast<std::size_t>(k)] = Q;
    // The point is read, changed and written back, so that nothing but its X and Y is altered.
    TBodRady b = Polygon.GetPoint(Polygon.GetBaseIndex() + k);
    b.X = Q.X;
    b.Y = Q.Y;
    Polygon.PutPoint(Polygon.GetBaseIndex() + k, b);
  }

  static double Direction(const velt::TXYPt& From, const velt::TXYPt& To) {
    // The angle is measured from the upward Y axis towards positive X and brought into the range
    // above -270 up to 90. A level segment to the right gives 90, one rising at 45 degrees gives
    // 45, and one falling at 45 degrees gives 135 - 360 = -225.
    double angle = std::atan2(To.X - From.X, To.Y - From.Y) / kDeg;
    if (angle < 0) angle += 360.0;
    if (angle > 90.0) angle -= 360.0;
    return angle;
  }
  // The change of direction at vertex v (from 0) with the vertex list V.
  static double Turn(const std::vector<velt::TXYPt>& V, std::int32_t v) {
    // Reads both neighbours, so v must be an inner vertex; Admissible skips the ends before it
    // calls this.
    const auto i = static_cast<std::size_t>(v);
    return Direction(V[i], V[i + 1]) - Direction(V[i - 1], V[i]);
  }
  // Whether moving vertex k to Q keeps the tested vertices as convex as the move finds them.
  bool Admissible(std::int32_t k, const velt::TXYPt& Q) const {
    const std::int32_t n = Count();
    std::vector<std::int32_t> tested;
    if (k == 0) {
      tested = {1};
    } else if (k == n - 1) {
      tested = {n - 2};
    } else {
      // In the numbering from 1: vertex i - 1 when i > 2, i itself, i + 1 when i < n - 2.
      const std::int32_t i = k + 1;
      // The move changes the two segments at k and with them the turns at k and its neighbours.
      // With n = 6 and k = 2, i is 3 and the vertices 1, 2 and 3 are tested.
      if (i > 2) tested.push_back(k - 1);
      tested.push_back(k);
      if (i < n - 2) tested.push_back(k + 1);
    }
    std::vector<velt::TXYPt> moved = P;
    moved[static_cast<std::size_t>(k)] = Q;
    for (std::int32_t v : tested) {
      if (v <= 0 || v >= n - 1) continue;
      const double before = Turn(P, v), after = Turn(moved, v);
      // A turn that was not negative may change freely; a negative one must not become more
      // negative. From -10 a move to -8 passes and one to -12 is refused.
      if (!(before >= 0 || after >= before)) return false;
    }
    return true;
  }
  // Whether vertex k at Q lies above the terrain or a terrain point lies below one of its two
  // segments.
  bool CrossesTerrain(std::int32_t k, const velt::TXYPt& Q) const {
    if (Terrain.PointSide(Q) == 1) return true;
    const std::int32_t n = Count();
    // The segments before and after k; an end vertex has only one of them.
    for (std::int32_t s : {k - 1, k}) {
      if (s < 0 || s + 1 >= n) continue;
      const velt::TXYPt left = s == k ? Q : P[static_cast<std::size_t>(s)];
      const velt::TXYPt right = s + 1 == k ? Q : P[static_cast<std::size_t>(s + 1)];
      for (std::int32_t t = Terrain.GetBaseIndex(); t <= Terrain.GetLastIndex(); ++t) {
        const velt::TXYPt p = GetRadaXYPt(Terrain, t);
        // Only terrain points strictly between the segment's ends in X count, so one directly
        // above or below a vertex is not tested here.
        if (p.X > left.X && p.X < right.X && PtSideOfLine(left, right, p) == -1) return true;
      }
    }
    return false;
  }
  // The factor of vertex k at Q, or F0 + 1 when the candidate is refused.
  double Evaluate(std::int32_t k, const velt::TXYPt& Q, double F0, bool& Rejected) {
    Rejected = true;
    // The geometry is tested first, which spares a solver call. F0 + 1 is always worse than the
    // working factor, so a refused candidate cannot be chosen.
    if (CrossesTerrain(k, Q) || !Admissible(k, Q)) return F0 + 1.0;
    const velt::TXYPt kept = P[static_cast<std::size_t>(k)];
    Put(k, Q);
    double f = F0;
    bool done = false;
    RunSolver(A, f, done);
    // The vertex goes back whatever the result, so trying a candidate leaves the polygon
    // unchanged. The case's state and result lists do keep the values of this trial.
    Put(k, kept);
    if (!done || f < 0.000001) return F0 + 1.0;
    Rejected = false;
    return f;
  }

  // The best of the candidates at one and two steps and at the parabola's vertex; Step2 is the
  // two-step position.
  void TryCandidates(std::int32_t k, const velt::TXYPt& One, const velt::TXYPt& Two, bool EndVertex, double& Best,
                     velt::TXYPt& BestAt) {
    const double F0 = Factor;
    const velt::TXYPt x0 = P[static_cast<std::size_t>(k)];
    // An end vertex stays on the terrain; where the terrain has no height the candidate is refused.
    bool placed = true;
    // place sets the flag that evaluate reads, so each evaluate has to follow the place of its own
    // point directly.
    auto place = [&](velt::TXYPt Q) {
      if (EndVertex) placed = Terrain.TryYAt(Q.X, Q.Y);
      return Q;
    };
    auto evaluate = [&](const velt::TXYPt& Q, bool& Rejected) {
      if (placed) return Evaluate(k, Q, F0, Rejected);
      Rejected = true;
      return F0 + 1.0;
    };
    bool rejected2 = false, rejected1 = false;
    const velt::TXYPt q2 = place(Two);
    const double f2 = evaluate(q2, rejected2);
    const velt::TXYPt q1 = place(One);
    const double f1 = evaluate(q1, rejected1);
    double fp = F0;
    velt::TXYPt qp = x0;
    const double denominator = F0 - 2.0 * f1 + f2;
    if (denominator != 0 && !rejected1 && !rejected2) {
      // The parabola through the three factors, as a fraction t of one step along the move.
      const double t = 0.5 + (F0 - f1) / denominator;
      // With F0 = 1.50, f1 = 1.40 and f2 = 1.44 the denominator is 0.14 and t = 0.5 + 0.10 / 0.14
      // = 1.21 steps. Only a vertex inside the two steps is tried. A negative denominator gives a
      // maximum, which does no harm because the point is taken only if its solved factor is lower.
      if (t > 0.0 && t < 2.0) {
        bool rejected = false;
        qp = place({x0.X + t * (One.X - x0.X), x0.Y + t * (One.Y - x0.Y)});
        fp = evaluate(qp, rejected);
      }
    }
    Best = F0;
    BestAt = x0;
    for (const auto& [f, q] : {std::pair{f1, q1}, std::pair{f2, q2}, std::pair{fp, qp}}) {
      if (f < Best) {
        Best = f;
        BestAt = q;
      }
    }
  }

  void TryEndVertex(std::int32_t k, double Delta, double& F, velt::TXYPt& At) {
    const velt::TXYPt x0 = P[static_cast<std::size_t>(k)];
    // The answer is preset to "no move", so a return before any trial reports the working factor
    // at the old place.
    F = Factor;
    At = x0;
    // The first vertex may slide between XMin and its neighbour, the last between its neighbour
    // and XMax. Testing the two-step position is enough, as the single step lies between it and
    // the start. The height passed on is replaced by the terrain's.
    const double lo = k == 0 ? A.XMin : P[static_cast<std::size_t>(k - 1)].X;
    const double hi = k == 0 ? P[1].X : A.XMax;
    const double x2 = x0.X + 2 * Delta;
    if (x2 < lo || x2 > hi) return;
    TryCandidates(k, {x0.X + Delta, x0.Y}, {x2, x0.Y}, true, F, At);
  }

  void TryInnerVertex(std::int32_t k, double Dx, double Dz, double& F, velt::TXYPt& At) {
    const velt::TXYPt x0 = P[static_cast<std::size_t>(k)];
    F = Factor;
    At = x0;
    const velt::TXYPt two{x0.X + 2 * Dx, x0.Y + 2 * Dz};
    // The farther position must stay strictly between both neighbours in X, which keeps the
    // vertices in order, and must lie below the terrain.
    if (!(two.X > P[static_cast<std::size_t>(k - 1)].X && two.X < P[static_cast<std::size_t>(k + 1)].X) ||
        Terrain.PointSide(two) != -1)
      return;
    TryCandidates(k, {x0.X + Dx, x0.Y + Dz}, two, false, F, At);
  }

  // The moves of one vertex; the lowest factor below the working one is taken.
  void Choose(std::int32_t k, const std::vector<std::pair<double, velt::TXYPt>>& Moves, bool& Improved) {
    double best = Factor;
    const velt::TXYPt* at = nullptr;
    for (const auto& [f, q] : Moves)
      if (f < best) {
        best = f;
        at = &q;
      }
    // No move is lower than the working factor: polygon, factor and Improved stay as they are.
    if (!at) return;
    Put(k, *at);
    Factor = best;
    Improved = true;
  }

  void Run() {
    bool done = false;
    RunSolver(A, Factor, done);
    if (!done) Factor = kNoStartFactor;
    const std::int32_t n = Count();
    // Each move needs a neighbouring vertex, so a polygon with fewer than two vertices gets the
    // first run only.
    if (n < 2) return;
    for (;;) {
      const std::vector<velt::TXYPt> start = P;
      const double startFactor = Factor;
      bool improved = false;
      for (std::int32_t k = 0; k < n; ++k) {
        std::vector<std::pair<double, velt::TXYPt>> moves;
        double f = 0;
        velt::TXYPt at{0, 0};
        if (k == 0 || k == n - 1) {
          const velt::TXYPt& other = P[static_cast<std::size_t>(k == 0 ? 1 : n - 2)];
          // A step is a tenth of the adjoining segment: with the neighbour 5 away, d is 0.5 and
          // each direction tries 0.5 and 1.0. The length is measured anew in each sweep, so the
          // steps follow the polygon's shape.
          const double d = 0.1 * std::hypot(other.X - P[static_cast<std::size_t>(k)].X, other.Y - P[static_cast<std::size_t>(k)].Y);
          for (double delta : {-d, d}) {
            TryEndVertex(k, delta, f, at);
            moves.emplace_back(f, at);
          }
        } else {
          const velt::TXYPt& p = P[static_cast<std::size_t>(k)];
          const velt::TXYPt& before = P[static_cast<std::size_t>(k - 1)];
          const velt::TXYPt& after = P[static_cast<std::size_t>(k + 1)];
          // The shorter of the two adjoining segments sets the step, so that even two steps stay
          // well short of the nearer neighbour.
          const double d = 0.1 * std::min(std::hypot(p.X - before.X, p.Y - before.Y), std::hypot(after.X - p.X, after.Y - p.Y));
          for (const auto& [dx, dz] : {std::pair{-d, 0.0}, std::pair{d, 0.0}, std::pair{0.0, -d}, std::pair{0.0, d}}) {
            TryInnerVertex(k, dx, dz, f, at);
            moves.emplace_back(f, at);
          }
        }
        bool moved = false;
        Choose(k, moves, moved);
        if (moved) {
          improved = true;
          CopyBackPolygon(A);
          FireProgress(A);
        }
      }
      // A sweep that gains less than 0.001 ends the search and is undone, both vertices and
      // factor: going from 1.2504 to 1.2499 puts 1.2504 and its polygon back. The analysed case
      // still holds the discarded polygon then, until SearchPolygon copies the working one back.
      if (startFactor - Factor < 0.001) {
        for (std::int32_t k = 0; k < n; ++k) Put(k, start[static_cast<std::size_t>(k)]);
        Factor = startFactor;
        break;
      }
      if (!improved) break;
    }
  }
};

}  // namespace

void SearchPolygon(const TAnalysis& A) {
  if (A.Mirror) velt::MirrorRow(A.Case.GetPolygon(), A.WorkCase.GetPolygon());
  bool done = false;
  if (!A.Case.Optimalizovat) {
    // Without optimisation the given polygon is solved once, and a refused result leaves the
    // working factor as it was.
    RunSolver(A, A.WorkCase.StupenPolygon, done);
  } else {
    // The vertex list starts empty and must be filled from the working polygon before Run, after
    // any mirroring, so that it matches the row the solver reads.
    TPolygonSearch search{A, TerrainOf(A.Working), A.WorkCase.GetPolygon(), {}, A.WorkCase.StupenPolygon};
    const TQLRadaBodu& polygon = A.WorkCase.GetPolygon();
    for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i)
      search.P.push_back(GetRadaXYPt(polygon, i));
    search.Run();
    // The best polygon once more, so that the case's state and results are its own.
    double last = A.WorkCase.StupenPolygon;
    RunSolver(A, last, done);
    if (done) A.WorkCase.StupenPolygon = last;
  }
  // Needed after both branches: it replaces whatever the progress steps left in the case with the
  // final polygon and factor.
  CopyBackPolygon(A);
  FireProgress(A);
}

}  // namespace velt::veriza
