// Small questions about the finished mesh: which node, element, edge or line lies at a point,
// which region or element holds a node, the outline of one element. The model attaches its
// supports, loads and anchors with them, the results reader finds the nodes at a point, the
// input user interface picks with them.

#include "Brenzo_Sit.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "MeshCheck.h"

#include <algorithm>

namespace velt::fem {

namespace {

// A point within the point tolerance of Centre (on the tolerance circle included).
bool LiesAt(const TXYPt& Centre, const TXYPt& P) { return PtInNeighbourhood(Centre, 2, P, CompareTolerance) >= 0; }

// A point on the segment from A to B within the point tolerance.
bool LiesOnSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
  // Result codes 0 to 2 count as on the segment; a negative code or one above 2 is a miss. The arc
  // and circle tests in LineOfBeamElement accept the same range.
  const int Code = PtNearSegment(A, B, P, CompareTolerance);
  return Code >= 0 && Code <= 2;
}

bool HasNode(const TPrvek& E, std::int32_t Node) {
  return std::find(E.Nodes.begin(), E.Nodes.end(), Node) != E.Nodes.end();
}

// Kind 0 has three nodes. AddMidsideNodes turns it into kind 1 by appending three midside nodes,
// so the corners stay at positions 0 to 2 in both.
bool IsTriangle(const TPrvek& E) { return E.Kind == 0 || E.Kind == 1; }
// Kind 4 has two nodes and kind 5 adds a midside node as the third, so positions 0 and 1 are the
// beam's ends in either case.
bool IsBeamKind(const TPrvek& E) { return E.Kind == 4 || E.Kind == 5; }

}  // namespace

void TQMKData::ClearData() {
  // Once the tree is gone, FindElementAt answers -1 instead of searching.
  QuadTree.reset();
  // Regions refer to lines and lines to nodes: they go in that order.
  Regions->Clear();
  Lines->Clear();
  Nodes->Clear();
  MeshNodes.clear();
  Edges.clear();
  Elements.clear();
  NodePairs.clear();
  MeshValid = false;
  Sorted = false;
  if (SortErrors) SortErrors->Clear();
  if (MeshErrors) MeshErrors->Clear();
  // The look-ups walk from First to First + Count, so a zero count keeps the -1 from ever being
  // used as an index.
  PlaneFirst = BeamFirst = TransitionFirst = -1;
  PlaneCount = BeamCount = TransitionCount = 0;
}

// Builds a new polygon, owned by the caller, from the leading nodes of the element. Midside nodes
// are left out, so a quadratic element gets the straight outline of its corners.
std::unique_ptr<THXPolygon> TQMKData::ElementOutline(std::int32_t Element) const {
  VELT_MESH_ASSERT(Element >= 0 && static_cast<std::size_t>(Element) < Elements.size());
  const TPrvek& E = Elements[static_cast<std::size_t>(Element)];
  std::size_t N = 0;
  switch (E.Kind) {
    case 0: case 1: N = 3; break;
    case 2: case 3: N = 4; break;
    // Two nodes are enough for transition elements too: nodes 0 and 1 are the ends of the first
    // face, and the second face was built on the same points.
    case 4: case 5: case 6: case 7: N = 2; break;
    default: VELT_MESH_ASSERT(false);
  }
  VELT_MESH_ASSERT(E.Nodes.size() >= N);
  auto Outline = std::make_unique<THXPolygon>();
  for (std::size_t I = 0; I < N; ++I) Outline->Add(MeshNodes.at(static_cast<std::size_t>(E.Nodes[I])));
  return Outline;
}

// Nodes are doubled along region borders and inner lines, so several can lie at P. This returns
// the one with the lowest index; MeshNodesAt returns them all.
std::int32_t TQMKData::FindMeshNode(const TXYPt& P) const {
  for (std::size_t I = 0; I < MeshNodes.size(); ++I)
    if (LiesAt(P, MeshNodes[I])) return static_cast<std::int32_t>(I);
  return -1;
}

// The list is in ascending node order and is empty, not null, when nothing lies at P.
std::unique_ptr<TLongintList> TQMKData::MeshNodesAt(const TXYPt& P) const {
  auto List = std::make_unique<TLongintList>();
  for (std::size_t I = 0; I < MeshNodes.size(); ++I)
    if (LiesAt(P, MeshNodes[I])) List->Add(static_cast<std::int32_t>(I));
  return List;
}

std::int32_t TQMKData::FindElementAt(const TXYPt& P) const { return QuadTree ? QuadTree->FindElementAt(P) : -1; }

std::int32_t TQMKData::FindBeamElementAt(const TXYPt& P) const {
  if (BeamCount <= 0) return -1;
  // Where two beam elements meet at P, the lower index wins.
  for (std::int32_t I = BeamFirst; I < BeamFirst + BeamCount; ++I) {
    const TPrvek& E = Elements.at(static_cast<std::size_t>(I));
    if (IsBeamKind(E) &&
        LiesOnSegment(MeshNodes.at(static_cast<std::size_t>(E.Nodes.at(0))),
                      MeshNodes.at(static_cast<std::size_t>(E.Nodes.at(1))), P))
      return I;
  }
  return -1;
}

// CreateEdges gives each region and beam its own edges, so a point on a shared border can yield
// several coincident ones.
std::unique_ptr<TLongintList> TQMKData::EdgesThrough(const TXYPt& P) const {
  auto List = std::make_unique<TLongintList>();
  for (std::size_t I = 0; I < Edges.size(); ++I)
    if (LiesOnSegment(MeshNodes.at(static_cast<std::size_t>(Edges[I].NodeA)),
                      MeshNodes.at(static_cast<std::size_t>(Edges[I].NodeB)), P))
      List->Add(static_cast<std::int32_t>(I));
  return List;
}

std::unique_ptr<TLongintList> TQMKData::TrianglesAt(const TXYPt& P) const {
  auto List = std::make_unique<TLongintList>();
  for (std::int32_t I = PlaneFirst; PlaneCount > 0 && I < PlaneFirst + PlaneCount; ++I) {
    // Quadrilaterals in the plane range are skipped, so a point covered only by them gives an
    // empty list.
    if (!IsTriangle(Elements.at(static_cast<std::size_t>(I)))) continue;
    if (ElementOutline(I)->ContainsPoint(P) <= 1) List->Add(I);
  }
  return List;
}

// Returns the position within the first triangle that has the node, not the triangle's index. In a
// kind 1 triangle position 4 is the midside node between corners 1 and 2.
std::int32_t TQMKData::TriangleCornerOfNode(std::int32_t Node) const {
  for (std::int32_t I = PlaneFirst; PlaneCount > 0 && I < PlaneFirst + PlaneCount; ++I) {
    const TPrvek& E = Elements.at(static_cast<std::size_t>(I));
    if (!IsTriangle(E)) continue;
    const auto It = std::find(E.Nodes.begin(), E.Nodes.end(), Node);
    if (It != E.Nodes.end()) return static_cast<std::int32_t>(It - E.Nodes.begin());
  }
  return -1;
}

std::int32_t TQMKData::RegionOfNode(std::int32_t Node) const {
  for (std::int32_t R = 0; R < Regions->GetCount(); ++R)
    for (std::int32_t E : Region(R)->Elements)
      if (HasNode(Elements.at(static_cast<std::size_t>(E)), Node)) return R;
  return -1;
}

// Gives RegionOfNode's answer for all nodes in one pass over the elements, instead of one search
// per node. Nodes in no region's elements, such as a beam's own, keep -1.
std::vector<std::int32_t> TQMKData::NodeRegions() const {
  std::vector<std::int32_t> regions(MeshNodes.size(), -1);
  // From the last region to the first: the first region that has a node writes it last.
  for (std::int32_t R = Regions->GetCount() - 1; R >= 0; --R)
    for (std::int32_t E : Region(R)->Elements)
      for (std::int32_t N : Elements.at(static_cast<std::size_t>(E)).Nodes)
        if (N >= 0 && static_cast<std::size_t>(N) < regions.size()) regions[static_cast<std::size_t>(N)] = R;
  return regions;
}

// Compares node indices, not positions: a region node that merely coincides with a beam node gives
// false.
bool TQMKData::IsBeamNode(std::int32_t Node) const {
  for (std::int32_t I = BeamFirst; BeamCount > 0 && I < BeamFirst + BeamCount; ++I)
    if (HasNode(Elements.at(static_cast<std::size_t>(I)), Node)) return true;
  return false;
}

// Finds the line by geometry, not through the lines' BeamElements lists: both end nodes must lie
// on it within the tolerance. Lines without a beam are tested too, and the first match wins.
std::int32_t TQMKData::LineOfBeamElement(std::int32_t Element) const {
  VELT_MESH_ASSERT(Element >= 0 && static_cast<std::size_t>(Element) < Elements.size());
  const TPrvek& E = Elements[static_cast<std::size_t>(Element)];
  VELT_MESH_ASSERT(IsBeamKind(E) && E.Nodes.size() >= 2);
  const TXYPt P0 = MeshNodes.at(static_cast<std::size_t>(E.Nodes[0]));
  const TXYPt P1 = MeshNodes.at(static_cast<std::size_t>(E.Nodes[1]));
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) {
    const TQMKLinie& L = *Line(I);
    bool Holds = false;
    switch (L.LineKind) {
      case 0:
        Holds = LiesOnSegment(L.StartPoint(), L.EndPoint(), P0) && LiesOnSegment(L.StartPoint(), L.EndPoint(), P1);
        break;
      case 1: {
        TOblouk Arc;
        MakeArc(L.StartPoint(), L.EndPoint(), L.Centre, L.Radius, L.PositiveSense ? 1 : 0, Arc);
        // Only the ends are tested, because the straight element between them leaves the curve.
        const int C0 = PtNearArc(Arc, P0, CompareTolerance), C1 = PtNearArc(Arc, P1, CompareTolerance);
        Holds = C0 >= 0 && C0 <= 2 && C1 >= 0 && C1 <= 2;
        break;
      }
      case 2: {
        const int C0 = PtNearCircle(L.Centre, P0, CompareTolerance, L.Radius);
        const int C1 = PtNearCircle(L.Centre, P1, CompareTolerance, L.Radius);
        Holds = C0 >= 0 && C0 <= 2 && C1 >= 0 && C1 <= 2;
        break;
      }
      default:
        // An unknown line kind raises only when the search reaches it; a match on an earlier line
        // returns first.
        VELT_MESH_ASSERT(false);
    }
    if (Holds) return I;
  }
  return -1;
}

}  // namespace velt::fem
