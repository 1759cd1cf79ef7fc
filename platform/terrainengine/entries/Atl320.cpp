// The engine's model library: models opened by their control files, heights at a point and along
// a line.
#include "TerrainEngine.h"
#include "TerrainEngineApi.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

using velt::terrain::TOpenModel;

// Guards gModels and gNext. The exported functions hold it for as long as they use a model, so a
// close on another thread cannot free the model in the middle of a query.
std::mutex gLock;
std::map<std::int32_t, std::unique_ptr<TOpenModel>> gModels;
std::int32_t gNext = 1;

// Call with gLock held. The pointer stays valid only until the lock is released, and is null for
// an unknown or closed handle.
TOpenModel* Model(std::int32_t Handle) {
  const auto it = gModels.find(Handle);
  return it == gModels.end() ? nullptr : it->second.get();
}

}  // namespace

extern "C" {

std::int32_t VeltEngineOpenModel(const char* ControlFile, const char* ErrorFile) {
  if (!ControlFile) return kEngineBadArgument;
  try {
    auto model = std::make_unique<TOpenModel>();
    // Loading runs before the lock is taken, so a slow open does not hold up queries on other
    // models.
    const std::int32_t status = velt::terrain::OpenModel(ControlFile, ErrorFile ? ErrorFile : "", *model);
    if (status != kEngineOk) return status;
    const std::lock_guard<std::mutex> lock(gLock);
    const std::int32_t handle = gNext++;
    if (gNext <= 0) gNext = 1;
    gModels[handle] = std::move(model);
    return handle;
  } catch (...) {
    return kEngineInternalError;
  }
}

std::int32_t VeltEngineHeightAt(std::int32_t Handle, double Y, double X, std::int32_t, double* Z) {
  // Takes no lock here: the called function locks gLock, and a std::mutex must not be locked twice
  // by one thread.
  return VeltEngineSurfaceHeightAt(Handle, 1, Y, X, Z);
}

void VeltEngineCloseModel(std::int32_t Handle) {
  const std::lock_guard<std::mutex> lock(gLock);
  gModels.erase(Handle);
}

std::int32_t VeltEngineSurfaceCount(std::int32_t Handle, std::int32_t* Surfaces, std::int32_t* WaterTables) {
  const std::lock_guard<std::mutex> lock(gLock);
  const TOpenModel* m = Model(Handle);
  if (!m) return kEngineBadHandle;
  if (Surfaces) *Surfaces = m->Model.Surfaces;
  if (WaterTables) *WaterTables = m->Model.WaterTables;
  return m->Model.Values();
}

std::int32_t VeltEngineSurfaceHeightAt(std::int32_t Handle, std::int32_t Surface, double Y, double X, double* Z) {
  const std::lock_guard<std::mutex> lock(gLock);
  const TOpenModel* m = Model(Handle);
  if (!m) return kEngineBadHandle;
  if (!Z || Surface < 1 || Surface > m->Model.Values()) return kEngineBadArgument;
  // Surface counts from 1 for callers and from 0 in the index; the plan coordinates also change
  // order, from Y, X to X, Y.
  return m->Index->HeightAt(Surface - 1, X, Y, *Z) ? kEngineOk : kEngineNoHeight;
}

std::int32_t VeltEngineHeightsAlongLine(std::int32_t Handle, std::int32_t Surface, double Y1, double X1, double Y2,
                                        double X2, std::int32_t Capacity, double* Points, std::int32_t* Count) {
  if (Count) *Count = 0;
  try {
    const std::lock_guard<std::mutex> lock(gLock);
    const TOpenModel* m = Model(Handle);
    if (!m) return kEngineBadHandle;
    if (!Count || Surface < 1 || Surface > m->Model.Values()) return kEngineBadArgument;
    std::vector<std::vector<velt::terrain::TModelIndex::TSectionPoint>> pieces;
    const bool complete = m->Index->Section(Surface - 1, X1, Y1, X2, Y2, pieces);
    std::int32_t n = 0;
    for (const auto& piece : pieces) n += static_cast<std::int32_t>(piece.size());
    *Count = n;
    // Count is already set, so a caller can pass Capacity 0, read the number of points and call
    // again with room for four doubles each.
    if (n > Capacity || (n > 0 && !Points)) return kEngineBadArgument;
    std::int32_t k = 0;
    for (const auto& piece : pieces)
      for (const auto& p : piece) {
        // Pieces follow each other without a separator: with pieces of 3 and 2 points, Count is 5
        // and the second piece starts at Points[12].
        Points[4 * k] = p.Y;
        Points[4 * k + 1] = p.X;
        Points[4 * k + 2] = p.Z;
        Points[4 * k + 3] = p.Distance;
        ++k;
      }
    // An incomplete section still delivers the points it found, together with kEngineNoHeight.
    return complete ? kEngineOk : kEngineNoHeight;
  } catch (...) {
    return kEngineInternalError;
  }
}

}  // extern "C"
