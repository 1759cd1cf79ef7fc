#pragma once
// The plate model: the document of the plate program. It owns the item lists (nodes, lines,
// macro-elements, openings, each sorted by number) and the combined region list (all
// macro-elements, then all openings), the analysis state and the mesh points.
//
// Used on the main thread only. Like every model object its reference counting never frees it.

#include "DS_Items.h"
#include "DS_Mesh.h"
#include "FClasses.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velt::plate {

class TDSData : public TVeltObject {
  VELT_CLASS(TDSData)
  TDSData();
  ~TDSData() override;

  // 0 not sorted, 1 sorted, 2 meshed, 3 computed.
  std::int32_t State = 0;
  bool SmoothMesh = true;
  // 0 triangles, 1 quadrilaterals, 2 mixed.
  std::int32_t MeshType = 1;
  std::vector<TXYPt> MeshPoints;
  std::vector<TPrvekSite> MeshElements;

  std::unique_ptr<TWRCollection> Nodes;          // owning, sorted by number
  std::unique_ptr<TWRCollection> Lines;          // owning, sorted by number
  std::unique_ptr<TWRCollection> MacroElements;  // owning, sorted by number
  std::unique_ptr<TWRCollection> Openings;       // owning, sorted by number
  std::unique_ptr<TWRCollection> Regions;        // not owning

  // Sets WorkIndex of every item to its position in its list (for regions, in Regions).
  void RenumberItems();
};

}  // namespace velt::plate
