/*
 * Copies the caller's raw tables into checked working values, runs the computation stages on them
 * and writes the results back. ReadArguments does all the checking, so the stages can rely on
 * finite numbers, ordered abscissas and loads of positive width. The boundaries come first because
 * surcharges, columns and anchorage are all taken at the abscissas in list.A, and the iteration in
 * JANBU comes last because it consumes everything before it. Apart from the early answer for a
 * short slip surface, nothing of the caller's is written until the arguments have been accepted.
 */
#include "Stabvyzsvahu.h"

#include "Boundaries.h"
#include "Janbu.h"
#include "Reinforcement.h"
#include "Slices.h"
#include "SlopeModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace velt::slopesolver {

namespace {

// A table of the caller's, stored column after column; rows and columns counted from 0.
struct Table {
  // May be null when rows is 0, as long as no cell is read.
  const double* data;
  std::size_t rows;
  // With 3 rows, row 1 of column 2 lies at 1 + 2 * 3 = 7.
  double operator()(std::size_t row, std::size_t column) const { return data[row + column * rows]; }
};

// The slope as read from the arguments.
struct SlopeCall {
  std::vector<std::vector<Point>> interfaces;
  std::vector<SoilRow> soilRows;
  std::vector<ConcentratedLoad> conc;
  std::vector<DistributedLoad> dist;
  std::vector<Point> water;
  std::vector<Point> slip;
  std::vector<Layer> layers;
  double FSINIT = 0.0;
};

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Equal neighbours pass, so vertical steps are allowed: 0, 2, 2, 5 is accepted and 0, 3, 2 is not.
// The values must be known to be finite first, since a NaN has no place in this ordering.
bool NotDecreasing(const std::vector<Point>& line) {
  return std::is_sorted(line.begin(), line.end(), [](Point a, Point b) { return a.x < b.x; });
}

// A polyline of `count` vertices from a two-column table, or nothing when a value is not finite.
std::optional<std::vector<Point>> ReadLine(const double* data, std::int32_t count) {
  // A negative count would turn into a huge size here, so callers must have checked its lower
  // limit.
  const Table t{data, static_cast<std::size_t>(count)};
  std::vector<Point> line(count);
  for (std::size_t i = 0; i < line.size(); ++i) {
    line[i] = {t(i, 0), t(i, 1)};
    if (!Finite({line[i].x, line[i].y})) return std::nullopt;
  }
  if (!NotDecreasing(line)) return std::nullopt;
  return line;
}

// Reads every argument the computation uses and checks it against the contract.
std::optional<SlopeCall> ReadArguments(const SolverArguments& a) {
  const std::int32_t n = *a.NIF, p = *a.NIFPT, nConc = *a.NCONC, nDist = *a.NDIST, nWat = *a.NWAT,
                     nSlip = *a.NSLIP, nReinf = *a.NREINF;
  // NSLIP is not tested here because Stabvyzsvahu has already answered fewer than two slip
  // vertices.
  if (n < 1 || p < 2 || nConc < 0 || nDist < 0 || nWat < 1 || nReinf < 0) return std::nullopt;
  // The load and reinforcement tables may be null only while their counts are 0.
  if (!a.IFACE || !a.SOIL || !a.WATER || !a.SLIP || (nConc > 0 && !a.CONC) || (nDist > 0 && !a.DIST) ||
      (nReinf > 0 && (!a.REINF || !a.REINFOUT))) {
    return std::nullopt;
  }
  SlopeCall call;
  call.FSINIT = *a.FSINIT;
  if (!Finite({call.FSINIT})) return std::nullopt;

  // Interface i, vertex j, plane m at i + j n + m n (p + 1).
  const std::size_t rows = static_cast<std::size_t>(n), plane = rows * (static_cast<std::size_t>(p) + 1);
  call.interfaces.resize(n);
  for (std::size_t i = 0; i < rows; ++i) {
    // The vertex count sits behind the p vertex places of plane 0. With n = 2 and p = 4, interface
    // 1 has it at 1 + 4 * 2 = 9, and plane 1 starts at 10.
    const double countCell = a.IFACE[i + static_cast<std::size_t>(p) * rows];
    // The range is tested on the double, because converting a value that does not fit the integer
    // type is undefined. A fraction is cut off afterwards: with p = 4, 4.7 passes and counts as 4.
    if (!std::isfinite(countCell) || countCell < 1.0 || countCell >= static_cast<double>(p) + 1.0) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(countCell);
    auto& line = call.interfaces[i];
    line.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
      line[j] = {a.IFACE[i + j * rows], a.IFACE[i + j * rows + plane]};
      if (!Finite({line[j].x, line[j].y})) return std::nullopt;
    }
    if (!NotDecreasing(line)) return std::nullopt;
  }

  const Table soil{a.SOIL, rows};
  for (std::size_t i = 0; i < rows; ++i) {
    SoilRow row{soil(i, 0), soil(i, 1), soil(i, 2), soil(i, 3)};
    if (!Finite({row.phiDeg, row.c, row.gammaDry, row.gammaSat})) return std::nullopt;
    call.soilRows.push_back(row);
  }

  const Table conc{a.CONC, static_cast<std::size_t>(nConc)};
  for (std::size_t i = 0; i < conc.rows; ++i) {
    call.conc.push_back({conc(i, 0), conc(i, 1)});
    if (!Finite({call.conc.back().x, call.conc.back().force})) return std::nullopt;
  }
  const Table dist{a.DIST, static_cast<std::size_t>(nDist)};
  for (std::size_t i = 0; i < dist.rows; ++i) {
    const DistributedLoad d{dist(i, 0), dist(i, 1), dist(i, 2), dist(i, 3)};
    // Equal ends are refused too, as SURCHARGES divides by x2 - x1 when it interpolates the
    // intensity.
    if (!Finite({d.x1, d.q1, d.x2, d.q2}) || !(d.x1 < d.x2)) return std::nullopt;
    call.dist.push_back(d);
  }

  auto water = ReadLine(a.WATER, nWat);
  auto slip = ReadLine(a.SLIP, nSlip);
  // With the order already checked, this leaves out a slip line whose vertices all share one
  // abscissa.
  if (!water || !slip || !(slip->back().x > slip->front().x)) return std::nullopt;
  call.water = std::move(*water);
  call.slip = std::move(*slip);

  // Column 7 is carried and never read.
  const Table reinf{a.REINF, static_cast<std::size_t>(nReinf)};
  for (std::size_t j = 0; j < reinf.rows; ++j) {
    Layer layer;
    layer.R = reinf(j, 0);
    layer.x1 = reinf(j, 1);
    layer.x2 = reinf(j, 2);
    layer.y = reinf(j, 3);
    layer.k5 = reinf(j, 4);
    layer.k6 = reinf(j, 5);
    if (!Finite({layer.R, layer.x1, layer.x2, layer.y, layer.k5, layer.k6}) || !(layer.x1 < layer.x2)) {
      return std::nullopt;
    }
    call.layers.push_back(layer);
  }
  return call;
}

}  // namespace

std::int32_t Stabvyzsvahu(const SolverArguments& a) {
  // These pointers are read before any count is known; the table pointers are checked in
  // ReadArguments, where the counts tell which are needed.
  if (!a.NIF || !a.NIFPT || !a.NCONC || !a.NDIST || !a.NWAT || !a.NSLIP || !a.NREINF || !a.FSINIT || !a.FS) {
    return kContractBroken;
  }
  // Tested ahead of ReadArguments, so a short slip surface gets its own code whatever the other
  // tables hold.
  if (*a.NSLIP < 2) {
    *a.FS = *a.FSINIT;
    return kTooFewSlipVertices;
  }
  std::optional<SlopeCall> call = ReadArguments(a);
  if (!call) return kContractBroken;
  *a.FS = call->FSINIT;

  const std::vector<Point> slip = boundaries::WorkingSlipSurface(call->slip);
  const boundaries::BoundaryList list = boundaries::BOUNDARIES(call->interfaces, call->water, slip, call->layers);

  // Plane 3 of IFACE: per interface its first NIFPT crossing abscissas with the slip surface and
  // their number.
  const std::size_t n = static_cast<std::size_t>(*a.NIF), p = static_cast<std::size_t>(*a.NIFPT);
  // With n = 2 and p = 4 this plane starts at 2 * 2 * 5 = 20. The interfaces were copied before,
  // so writing here does not touch what the stages read.
  double* plane3 = a.IFACE + 2 * n * (p + 1);
  for (std::size_t i = 0; i < n; ++i) {
    // Limited to p because cell p of the row holds the number itself. Places beyond the count keep
    // what the caller had in them.
    const std::size_t count = std::min(list.slipCrossings[i].size(), p);
    for (std::size_t j = 0; j < count; ++j) plane3[i + j * n] = list.slipCrossings[i][j];
    plane3[i + p * n] = static_cast<double>(count);
  }

  const std::vector<Surcharge> surcharges = slices::SURCHARGES(call->conc, call->dist, list.A);
  const Columns columns = slices::COLUMNS(call->interfaces, call->water, slip, list.A);
  const std::vector<SoilVariant> soils = SoilVariants(call->soilRows);
  // Writes the ratios into call->layers, so it has to run before JANBU and before REINFOUT is
  // filled from the same layers.
  const reinforcement::Anchorage anchorage = reinforcement::ANCHORAGE(call->layers, list.A, columns, soils);
  const janbu::JanbuResult result =
      janbu::JANBU({list.A, columns, soils, surcharges, call->layers, anchorage.f, anchorage.G}, call->FSINIT);

  const std::size_t layers = call->layers.size();
  // Column by column again: with 3 layers, layer 1 has its crossing at 1 and its ratio at 4.
  // Without layers REINFOUT may be null and is not touched.
  for (std::size_t j = 0; j < layers; ++j) {
    a.REINFOUT[j] = call->layers[j].xc;
    a.REINFOUT[j + layers] = call->layers[j].ratio;
  }
  // A factor below 0.1, or none that is a number, is answered by its sentinel.
  *a.FS = std::isfinite(result.F) && result.F >= 0.1 ? result.F : kFactorTooLow;
  // Passed on unchanged even where the factor gave way to the sentinel.
  return result.code;
}

}  // namespace velt::slopesolver
