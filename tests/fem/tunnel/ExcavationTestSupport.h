#pragma once
// An excavation of model regions with its outline and boundary edges, as the excavation dialog
// makes it from the document's mesh.

#include "Brenzo_Base.h"
#include "Brenzo_Sit.h"
#include "HXOPoly.h"
#include "Vozev_Excavation.h"

#include <memory>
#include <string>
#include <vector>

namespace tunneltest {

inline TVozev_Excavation* ExcavationOfRegions(TBrenzoBase& Doc, double Fraction, const std::vector<std::int32_t>& Regions,
                                              const std::string& Name = {}) {
  auto* e = new TVozev_Excavation();
  e->Name = Name;
  e->Fraction = Fraction;
  for (std::int32_t r : Regions) e->Regions->Add(r);
  std::unique_ptr<velt::THXPolygon> outline;
  std::unique_ptr<TLongintList> edges;
  bool closed = false;
  std::int32_t node = -1, count = 0;
  Doc.SitData->RegionsOutline(Regions, outline, edges, closed, node, count);
  if (outline) e->Outline = std::move(outline);
  if (edges) e->BoundaryEdges = std::move(edges);
  return e;
}

}  // namespace tunneltest
