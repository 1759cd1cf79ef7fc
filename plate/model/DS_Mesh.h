#pragma once
// The finite-element mesh of the plate model as two arrays, the mesh points and the mesh elements,
// and their form inside the model stream. The two legacy element classes exist only so that model
// streams of the oldest versions can still be read (and their elements discarded).

#include "FClasses.h"
#include "RtlStreams.h"
#include "XYPoints.h"

#include <cstdint>
#include <vector>

namespace velt::plate {

class TDSData;
class TDSMakroprvek;

// One mesh element: its mesh point indices (while the generator fills the mesh four, -1 fourth for
// a triangle; afterwards three or four), the macro-element it belongs to (the model's, none when
// unknown) and the bounds of its points (smallest X, smallest Y, largest X, largest Y).
struct TPrvekSite {
  std::vector<std::int32_t> Points;
  TDSMakroprvek* Region = nullptr;
  TXYRect Bounds{0, 0, 0, 0};
};

// The mesh in the model stream: the points, then (from model stream version 3 on) the elements
// with the position of their macro-element in the model's list (-1 none) and their bounds. Streams
// of versions up to 2 hold a list of legacy element objects instead, which is read and dropped.
// Counts that the stream cannot hold raise EReadError before anything is allocated.
void WriteMesh(TStream& Stream, const TDSData& Model);
void ReadMesh(TStream& Stream, TDSData& Model, std::int32_t ModelVersion);

namespace legacy {

class TCustomPlanarElement : public TVeltObject {
  VELT_CLASS(TCustomPlanarElement)
  TCustomPlanarElement() = default;

  std::vector<std::int32_t> Entries;
  TXYRect Bounds{0, 0, 0, 0};

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

class TPrvekSite : public TCustomPlanarElement {
  VELT_CLASS(TPrvekSite)
  TPrvekSite() = default;

  std::int32_t RegionIndex = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

}  // namespace legacy

}  // namespace velt::plate
