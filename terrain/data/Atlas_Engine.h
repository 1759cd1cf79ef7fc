#pragma once
// The calls of the terrain engine, reached through the entries of its loaded libraries: opening
// a model by its control file, heights, closing; the model readers; the generation and the
// volume run. A status the engine reports as a failure of the call raises EAtlasEngineError (its
// EAtlasDataError when the data make no surface); an entry that no loaded library offers raises it
// too. Tests put calls of their own in place.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velt::riruz {

class EAtlasEngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A run the engine refuses for the data it was given rather than for a fault of its own: too few
// points for a surface (fewer than three in distinct places, or all on one line). The caller tells
// the user what the data lack; it is no internal error.
class EAtlasDataError : public EAtlasEngineError {
 public:
  using EAtlasEngineError::EAtlasEngineError;
};

// The engine's statuses the callers tell apart.
inline constexpr std::int32_t kAtlasOk = 0;
inline constexpr std::int32_t kAtlasNoHeight = -6;

// The record kinds of the model readers (their sizes).
inline constexpr std::int32_t kModelKindPoints = 30;
inline constexpr std::int32_t kModelKindEdges = 18;
inline constexpr std::int32_t kModelKindTriangles = 14;

// One layer's volumes of a run: excavated (negative) and filled, m3.
struct TAtlasVolume {
  std::int32_t Layer = 0;
  double Cut = 0;
  double Fill = 0;
};

struct TAtlasEngineCalls {
  // True when the engine's model library is loaded.
  std::function<bool()> LibraryLoaded;
  // A handle, negative when the model could not be opened.
  std::function<std::int32_t(const std::string& ControlFile, const std::string& ErrorFile)> OpenModel;
  // 0 with Z, or -6 when the model has no height there.
  std::function<std::int32_t(std::int32_t Handle, double Y, double X, std::int32_t Reserved, double& Z)> HeightAt;
  std::function<void(std::int32_t Handle)> CloseModel;
  // The model readers: open (the name, 255, 31, zeros; Handle 0 on failure), the item count of a
  // kind, item Index (from 1) copied packed into Record, close, release.
  std::function<void(const std::string& Name, std::int32_t& Handle)> ModelOpen;
  std::function<std::int32_t(std::int32_t Handle, std::int32_t Kind)> ModelCount;
  std::function<void(std::int32_t Handle, std::int32_t Kind, std::int32_t Index, void* Record)> ModelItem;
  // The surfaces and water tables of an open model; the heights of every surface, then of the
  // water tables, at point Index (from 1); the grid and contour lines (kind 1 grid, 2 contour;
  // flags 1 a main contour; surface from 1, the water tables after the surfaces; points Y, X, Z).
  std::function<void(std::int32_t Handle, std::int32_t& Surfaces, std::int32_t& WaterTables)> ModelSurfaceCount;
  std::function<std::vector<double>(std::int32_t Handle, std::int32_t Index, std::int32_t Values)> ModelPointHeights;
  std::function<std::int32_t(std::int32_t Handle)> ModelLineCount;
  std::function<void(std::int32_t Handle, std::int32_t Index, std::uint8_t& Kind, std::uint8_t& Flags,
                     std::int32_t& Surface, std::vector<double>& Points)>
      ModelLine;
  std::function<void(std::int32_t Handle)> ModelClose;
  std::function<void(std::int32_t Handle)> ModelRelease;
  // The runs over a control file in the working folder.
  std::function<void(const std::string& ControlFile, const std::string& ErrorFile)> Generate;
  std::function<std::vector<TAtlasVolume>(const std::string& ControlFile, const std::string& ErrorFile)> Volumes;
  // The surfaces (the terrain first) and water tables of a model opened by its control file; the
  // height of one of them (from 1, the water tables after the surfaces) at a position, 0 or -6;
  // its heights along the segment from (Y1, X1) to (Y2, X2), four values per point (Y, X, Z and
  // the distance from the start), 0 or -6 when a part of the segment lies outside the model.
  std::function<void(std::int32_t Handle, std::int32_t& Surfaces, std::int32_t& WaterTables)> SurfaceCount;
  std::function<std::int32_t(std::int32_t Handle, std::int32_t Surface, double Y, double X, double& Z)> SurfaceHeightAt;
  std::function<std::int32_t(std::int32_t Handle, std::int32_t Surface, double Y1, double X1, double Y2, double X2,
                             std::vector<double>& Points)>
      HeightsAlongLine;
};

// The calls in use: those of the loaded libraries unless a test set its own.
const TAtlasEngineCalls& AtlasEngine();
// Replaces the calls (an empty member keeps the library's call); {} restores the libraries'.
void SetAtlasEngine(TAtlasEngineCalls Calls);
// The calls bound to the loaded libraries.
TAtlasEngineCalls LibraryEngineCalls();

// The engine's short text of a status.
std::string AtlasStatusText(std::int32_t Status);

}  // namespace velt::riruz
