// The engine's model readers: the point, edge and triangle records of a model's files.
#include "TerrainEngineApi.h"
#include "TerrainFiles.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

// What the readers keep of an opened model.
struct TOpened : velt::terrain::TModelRecords {
  std::int32_t Surfaces = 1, WaterTables = 0;
  // One flat array, point after point, with Surfaces + WaterTables values for each point in the
  // record order of Points.
  std::vector<double> Heights;
  std::vector<velt::terrain::TModelLine> Lines;
};

// Guards both gModels and gNext. Opened and Records take no lock themselves, so their callers must
// already hold it.
std::mutex gLock;
std::map<std::int32_t, std::unique_ptr<TOpened>> gModels;

// The pointer is good only while gLock is held, because a close on another thread destroys the
// model it points to.
TOpened* Opened(std::int32_t Handle) {
  const auto it = gModels.find(Handle);
  return it == gModels.end() ? nullptr : it->second.get();
}
std::int32_t gNext = 1;

// Answers nullptr both for an unknown handle and for an unknown kind; the callers look the handle
// up again to tell the two apart.
const std::vector<std::uint8_t>* Records(std::int32_t Handle, std::int32_t Kind) {
  const auto it = gModels.find(Handle);
  if (it == gModels.end()) return nullptr;
  // A kind's value is also the byte size of its record, which is why the readers below divide and
  // multiply by Kind. A new kind has to keep to that.
  switch (Kind) {
    case kModelPoints: return &it->second->Points;
    case kModelEdges: return &it->second->Edges;
    case kModelTriangles: return &it->second->Triangles;
    default: return nullptr;
  }
}

}  // namespace

extern "C" {

std::int32_t VeltModelOpen(const char* Name, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t* Handle) {
  if (!Handle) return kEngineBadArgument;
  *Handle = 0;
  if (!Name) return kEngineBadArgument;
  try {
    auto records = std::make_unique<TOpened>();
    std::int32_t status = velt::terrain::ReadModelRecords(Name, *records);
    if (status != kEngineOk) return status;
    std::vector<double> terrain(records->Points.size() / kModelPoints);
    // The double at byte 18 of a point record need not be aligned, so it is copied out bytewise
    // rather than read through a cast pointer. ReadHeights takes these values as its terrain
    // input.
    for (std::size_t i = 0; i < terrain.size(); ++i) std::memcpy(&terrain[i], records->Points.data() + i * kModelPoints + 18, 8);
    if ((status = velt::terrain::ReadHeights(Name, terrain, records->Surfaces, records->WaterTables, records->Heights)) !=
            kEngineOk ||
        (status = velt::terrain::ReadLines(Name, records->Lines)) != kEngineOk)
      return status;
    // The lock is taken only once the files are read, so a slow open does not hold up readers of
    // other models, and a model that fails to load never enters the map.
    const std::lock_guard<std::mutex> lock(gLock);
    *Handle = gNext++;
    if (gNext <= 0) gNext = 1;
    gModels[*Handle] = std::move(records);
    return kEngineOk;
  } catch (...) {
    return kEngineInternalError;
  }
}

std::int32_t VeltModelCount(std::int32_t Handle, std::int32_t Kind) {
  const std::lock_guard<std::mutex> lock(gLock);
  const auto* r = Records(Handle, Kind);
  if (!r) return gModels.count(Handle) ? kEngineBadArgument : kEngineBadHandle;
  return static_cast<std::int32_t>(r->size() / static_cast<std::size_t>(Kind));
}

std::int32_t VeltModelItem(std::int32_t Handle, std::int32_t Kind, std::int32_t Index, void* Record) {
  const std::lock_guard<std::mutex> lock(gLock);
  const auto* r = Records(Handle, Kind);
  if (!r) return gModels.count(Handle) ? kEngineBadArgument : kEngineBadHandle;
  const std::size_t count = r->size() / static_cast<std::size_t>(Kind);
  // Indexes count from 1: with 5 records 1 to 5 are accepted, and index 1 copies from byte 0. The
  // cast to unsigned comes after the test for values below 1, so a negative index cannot turn into
  // a large one.
  if (!Record || Index < 1 || static_cast<std::size_t>(Index) > count) return kEngineBadArgument;
  std::memcpy(Record, r->data() + static_cast<std::size_t>(Index - 1) * static_cast<std::size_t>(Kind),
              static_cast<std::size_t>(Kind));
  return kEngineOk;
}

std::int32_t VeltModelSurfaceCount(std::int32_t Handle, std::int32_t* Surfaces, std::int32_t* WaterTables) {
  const std::lock_guard<std::mutex> lock(gLock);
  const TOpened* m = Opened(Handle);
  if (!m) return kEngineBadHandle;
  // Either output may be null; the sum returned is the number of values VeltModelPointHeights
  // writes for a point.
  if (Surfaces) *Surfaces = m->Surfaces;
  if (WaterTables) *WaterTables = m->WaterTables;
  return m->Surfaces + m->WaterTables;
}

std::int32_t VeltModelPointHeights(std::int32_t Handle, std::int32_t Index, std::int32_t Capacity, double* Heights) {
  const std::lock_guard<std::mutex> lock(gLock);
  const TOpened* m = Opened(Handle);
  if (!m) return kEngineBadHandle;
  const std::int32_t values = m->Surfaces + m->WaterTables;
  const std::size_t points = m->Points.size() / kModelPoints;
  if (!Heights || Index < 1 || static_cast<std::size_t>(Index) > points || Capacity < values) return kEngineBadArgument;
  // With 2 surfaces and 1 water table, point 4 starts at (4 - 1) * 3 = 9 and fills Heights[0] to
  // Heights[2] from elements 9 to 11.
  for (std::int32_t k = 0; k < values; ++k)
    Heights[k] = m->Heights[static_cast<std::size_t>(Index - 1) * static_cast<std::size_t>(values) + static_cast<std::size_t>(k)];
  return values;
}

std::int32_t VeltModelLineCount(std::int32_t Handle) {
  const std::lock_guard<std::mutex> lock(gLock);
  const TOpened* m = Opened(Handle);
  return m ? static_cast<std::int32_t>(m->Lines.size()) : kEngineBadHandle;
}

std::int32_t VeltModelLine(std::int32_t Handle, std::int32_t Index, std::uint8_t* Kind, std::uint8_t* Flags,
                           std::int32_t* Surface, std::int32_t Capacity, double* Points, std::int32_t* Count) {
  if (Count) *Count = 0;
  const std::lock_guard<std::mutex> lock(gLock);
  const TOpened* m = Opened(Handle);
  if (!m) return kEngineBadHandle;
  if (!Count || Index < 1 || static_cast<std::size_t>(Index) > m->Lines.size()) return kEngineBadArgument;
  const velt::terrain::TModelLine& l = m->Lines[static_cast<std::size_t>(Index - 1)];
  if (Kind) *Kind = l.Kind;
  if (Flags) *Flags = l.Flags;
  if (Surface) *Surface = l.Surface;
  *Count = static_cast<std::int32_t>(l.Points.size());
  // Capacity counts points, not doubles, so Points needs room for 3 * Capacity values. When it is
  // too small, Count already holds the number needed and the caller can ask again with a larger
  // buffer. A line without points succeeds even with a null Points.
  if (*Count > Capacity || (*Count > 0 && !Points)) return kEngineBadArgument;
  for (std::size_t i = 0; i < l.Points.size(); ++i) {
    // Each point goes out as Y, X, Z, with Y first.
    Points[3 * i] = l.Points[i].Y;
    Points[3 * i + 1] = l.Points[i].X;
    Points[3 * i + 2] = l.Points[i].Z;
  }
  return kEngineOk;
}

std::int32_t VeltModelClose(std::int32_t Handle, std::int32_t) {
  const std::lock_guard<std::mutex> lock(gLock);
  // erase answers how many entries it removed, so closing the same handle twice gives
  // kEngineBadHandle the second time.
  return gModels.erase(Handle) ? kEngineOk : kEngineBadHandle;
}

void VeltModelRelease(std::int32_t Handle) {
  const std::lock_guard<std::mutex> lock(gLock);
  gModels.erase(Handle);
}

}  // extern "C"
