// The engine's model readers: the point, edge and triangle records of a model's files.
#include "TerrainEngineApi.h"
#include "TerrainFiles.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

using velt::terrain::TModelRecords;

std::mutex gLock;
std::map<std::int32_t, std::unique_ptr<TModelRecords>> gModels;
std::int32_t gNext = 1;

const std::vector<std::uint8_t>* Records(std::int32_t Handle, std::int32_t Kind) {
  const auto it = gModels.find(Handle);
  if (it == gModels.end()) return nullptr;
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
    auto records = std::make_unique<TModelRecords>();
    const std::int32_t status = velt::terrain::ReadModelRecords(Name, *records);
    if (status != kEngineOk) return status;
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
  if (!Record || Index < 1 || static_cast<std::size_t>(Index) > count) return kEngineBadArgument;
  std::memcpy(Record, r->data() + static_cast<std::size_t>(Index - 1) * static_cast<std::size_t>(Kind),
              static_cast<std::size_t>(Kind));
  return kEngineOk;
}

std::int32_t VeltModelClose(std::int32_t Handle, std::int32_t) {
  const std::lock_guard<std::mutex> lock(gLock);
  return gModels.erase(Handle) ? kEngineOk : kEngineBadHandle;
}

void VeltModelRelease(std::int32_t Handle) {
  const std::lock_guard<std::mutex> lock(gLock);
  gModels.erase(Handle);
}

}  // extern "C"
