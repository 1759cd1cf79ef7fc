// Load transfer onto the mesh: the plate solver takes only actions at mesh nodes and point
// actions inside elements, so every spread load is turned into those before the exchange file is
// written.
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_ZatUtils.h"
#include "DS_Zatizeni.h"
#include "NRPoly.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <vector>

namespace velt::plate {
namespace {

// Counts the processed loads and reports every tenth.
class TLoadCounter {
 public:
  // Progress may be null, and then nothing is reported. Total has to match the number of Step
  // calls to come, so both transfers count their loads first, under the same conditions as they
  // later handle them.
  TLoadCounter(platesolver::IVavovVypProgress* Progress, std::int32_t Total) : FProgress(Progress) {
    if (FProgress) FProgress->ClearProgress(static_cast<double>(Total));
  }
  void Step() {
    // Only multiples of ten are reported: 25 loads give 10 and 20, and the last five pass without
    // a report.
    ++FDone;
    if (FProgress && FDone % 10 == 0) FProgress->ProgressTo(static_cast<double>(FDone));
  }

 private:
  platesolver::IVavovVypProgress* FProgress;
  std::int32_t FDone = 0;
};

// A list that was never created counts as empty, just as ForEach treats it.
std::int32_t CountOf(const std::unique_ptr<TWRCollection>& List) { return List ? List->GetCount() : 0; }

// The cast to T is unchecked, so the caller must name the class that the list really holds. Items
// are visited in list order.
template <class T, class F>
void ForEach(const std::unique_ptr<TWRCollection>& List, F&& Do) {
  if (!List) return;
  for (std::int32_t i = List->GetBaseIndex(); i <= List->GetLastIndex(); ++i) Do(*static_cast<T*>(List->GetItem(i)));
}

// Makes one point action of each resultant. Only Values[0] is filled; the other values stay as a
// new record has them. Element comes from the caller, which computed the resultants on that
// element's polygon or a piece of it, so the point is not looked up again.
void AddPointActions(TWRCollection& PointList, const TWRCollection& Resultants, std::int32_t Element,
                     std::int32_t LoadCase) {
  for (std::int32_t k = Resultants.GetBaseIndex(); k <= Resultants.GetLastIndex(); ++k) {
    const auto& r = *static_cast<const TVysledniceBod*>(Resultants.GetItem(k));
    auto record = std::make_unique<TTmpZatBodu>();
    record->X = r.X;
    record->Y = r.Y;
    record->Element = Element;
    record->LoadCase = LoadCase;
    record->Values[0] = r.Value;
    PointList.Add(std::move(record));
  }
}

// Kind 0 uses Values[0] alone, kind 1 the values at all three Points. These stay the points of the
// whole load even when Piece is a small part of it, so neighbouring pieces follow one common
// distribution. KindError tells which caller met an unknown kind: 65 for free area loads, 57 for
// MacroLoads.
std::unique_ptr<TWRCollection> AreaResultants(const THXPolygon& Piece, std::int32_t Kind, const TXYPt (&Points)[3],
                                              const double (&Values)[3], std::int32_t KindError) {
  switch (Kind) {
    case 0: return UniformAreaResultants(Piece, Values[0]);
    case 1: return LinearAreaResultants(Piece, Points[0], Values[0], Points[1], Values[1], Points[2], Values[2]);
    default: RaiseInternalError(kDataUnit, KindError);
  }
}

}  // namespace

THXPolygon TDSData::ElementPolygon(std::int32_t Element) const {
  const std::vector<TXYPt> corners = ElementCorners(Element);
  return THXPolygon(std::span<const TXYPt>(corners));
}

// Handles load cases with Code 1 and puts all its output into PointList. Counting and handling are
// two passes with the same filter, so a change to one must be made in the other. A point load has
// to lie in an element, while line and area loads are shared out among the elements found along or
// inside them.
void TDSData::TransferFreeLoads(TWRCollection* /*NodeList*/, TWRCollection& PointList,
                                platesolver::IVavovVypProgress* Progress) {
  std::int32_t total = 0;
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i) {
    const auto* zs = dynamic_cast<const TDSZatStav*>(LoadCases->GetZatStav(i));
    if (zs && zs->Code == 1)
      total += CountOf(zs->FreePointLoads) + CountOf(zs->FreeLineLoads) + CountOf(zs->FreeAreaLoads);
  }
  TLoadCounter counter(Progress, total);
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i) {
    const auto* zs = dynamic_cast<const TDSZatStav*>(LoadCases->GetZatStav(i));
    if (!zs || zs->Code != 1) continue;
    // The position in the whole list, from 0: a skipped load case still takes up its number. With
    // a base index of 1 the third case gets 2.
    const std::int32_t loadCase = i - LoadCases->GetBaseIndex();
    ForEach<const TDSZatVolneBodove>(zs->FreePointLoads, [&](const TDSZatVolneBodove& load) {
      // Without a point tree the answer is -1 as well, so that case ends in the same error as a
      // point that no element holds.
      const std::int32_t element = PointTree ? PointTree->FindElementAt(load.Position) : -1;
      if (element < 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Chybné zatížení v zatěžovacím stavu %d!", zs->Number);
        RaiseInternalError(kDataUnit, 62, text);
      }
      auto record = std::make_unique<TTmpZatBodu>();
      record->X = load.Position.X;
      record->Y = load.Position.Y;
      record->Element = element;
      record->LoadCase = loadCase;
      for (int k = 0; k < 3; ++k) record->Values[k] = load.Values[k];
      PointList.Add(std::move(record));
      counter.Step();
    });
    ForEach<const TDSZatVolneLiniove>(zs->FreeLineLoads, [&](const TDSZatVolneLiniove& load) {
      const std::unique_ptr<TLongintList> candidates =
          PointTree ? fem::ItemsAlongSegment(*PointTree, load.Start, load.End, true) : nullptr;
      for (std::int32_t k = candidates ? candidates->GetBaseIndex() : 0; candidates && k <= candidates->GetLastIndex();
           ++k) {
        const std::int32_t element = candidates->GetValue(k);
        const THXPolygon polygon = ElementPolygon(element);
        std::unique_ptr<TWRCollection> resultants;
        // The segment is passed uncut, together with the element's polygon. For kind 1 the two
        // values therefore belong to Start and End of the load, not to the ends of the stretch
        // inside this element.
        switch (load.Kind) {
          case 0: resultants = UniformLineLoadResultants(polygon, load.Start, load.End, load.Values[0]); break;
          case 1:
            resultants = LinearLineLoadResultants(polygon, load.Start, load.End, load.Values[0], load.Values[1]);
            break;
          default: RaiseInternalError(kDataUnit, 63);
        }
        AddPointActions(PointList, *resultants, element, loadCase);
      }
      counter.Step();
    });
    ForEach<const TDSZatVolnePlosne>(zs->FreeAreaLoads, [&](const TDSZatVolnePlosne& load) {
      const std::unique_ptr<TLongintList> candidates =
          PointTree ? fem::ItemsInPolygon(*PointTree, *load.Outline, true) : nullptr;
      for (std::int32_t k = candidates ? candidates->GetBaseIndex() : 0; candidates && k <= candidates->GetLastIndex();
           ++k) {
        const std::int32_t element = candidates->GetValue(k);
        // A notched outline can leave several pieces of one element, and each gets its own
        // resultants. No common area gives null instead of an empty collection, hence the tests in
        // the loop below.
        const std::unique_ptr<TWRCollection> pieces = IntersectPolygonLists(ElementPolygon(element), *load.Outline);
        for (std::int32_t n = pieces ? pieces->GetBaseIndex() : 0; pieces && n <= pieces->GetLastIndex(); ++n) {
          const auto& list = *static_cast<const TXYPtList*>(pieces->GetItem(n));
          const THXPolygon piece(std::span<const TXYPt>(list.GetPoints(), static_cast<std::size_t>(list.GetCount())));
          TXYPt centre;
          // Called for its return code alone; centre is not used afterwards. A piece without a
          // centroid stops the transfer before resultants are computed from it.
          if (piece.Centroid(centre) != 0) RaiseInternalError(kDataUnit, 64);
          AddPointActions(PointList, *AreaResultants(piece, load.Kind, load.Points, load.Values, 65), element, loadCase);
        }
      }
      counter.Step();
    });
  }
}

// Loads tied to nodes and lines become node actions, MacroLoads become point actions. Code 2 holds
// prescribed deformations: their values are set at the mesh nodes instead of being shared out as
// forces, and MacroLoads are left out of both the count and the handling.
void TDSData::TransferElementLoads(TWRCollection& NodeList, TWRCollection& PointList,
                                   platesolver::IVavovVypProgress* Progress) {
  std::int32_t total = 0;
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i) {
    const auto* zs = dynamic_cast<const TDSZatStav*>(LoadCases->GetZatStav(i));
    if (!zs || zs->Code < 1 || zs->Code > 3) continue;
    total += CountOf(zs->NodeLoads) + CountOf(zs->LineLoads);
    if (zs->Code != 2) total += CountOf(zs->MacroLoads);
  }
  TLoadCounter counter(Progress, total);
  // The record is added first and filled by the caller afterwards; NodeList owns it and the
  // returned pointer is only borrowed. Nothing is merged, so a mesh node can have several records
  // in one load case, for instance where two loaded lines meet.
  auto nodeAction = [&](std::int32_t MeshNode, std::int32_t LoadCase) {
    auto record = std::make_unique<TTmpZatUzluSite>();
    record->MeshNode = MeshNode;
    record->LoadCase = LoadCase;
    TTmpZatUzluSite* raw = record.get();
    NodeList.Add(std::move(record));
    return raw;
  };
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i) {
    const auto* zs = dynamic_cast<const TDSZatStav*>(LoadCases->GetZatStav(i));
    if (!zs || zs->Code < 1 || zs->Code > 3) continue;
    const std::int32_t loadCase = i - LoadCases->GetBaseIndex();
    // A prescribed deformation given to a node holds there over the one of a line through it: the
    // user named that point and its value, and the line's value is meant for the line as a whole
    // (the solver keeps the last value given to a direction, and the lines' records come last).
    // It holds in the directions that the node's own supports hold, the only ones it can give.
    std::map<std::int32_t, const TDSZatStycniku*> nodeOwn;
    // Has to run before the line loads, which look up nodeOwn. If two deformation loads name the
    // same mesh node, the later one stays in the map.
    ForEach<const TDSZatStycniku>(zs->NodeLoads, [&](const TDSZatStycniku& load) {
      TTmpZatUzluSite* record = nodeAction(load.Node->MeshPoint, loadCase);
      for (int k = 0; k < 3; ++k) record->Values[k] = load.Values[k];
      if (zs->Code == 2) nodeOwn[load.Node->MeshPoint] = &load;
      counter.Step();
    });
    ForEach<const TDSZatLinie>(zs->LineLoads, [&](const TDSZatLinie& load) {
      TDSLinie& line = *load.Line;
      const TXYPtList& chain = line.GetPolyline();
      const TLongintList& meshPoints = *line.MeshPointIndices;
      // The chain's points and the line's mesh points run in parallel: offset 0 is the first of
      // both, whatever the base index. The index list must therefore be at least as long as the
      // chain.
      auto meshPointAt = [&](std::int32_t Offset) { return meshPoints.GetValue(meshPoints.GetBaseIndex() + Offset); };
      if (zs->Code == 2) {
        const double wz = load.Values[0], fit = load.Values[1];
        for (std::int32_t g = 0; g < chain.GetCount(); ++g) {
          TXYPt rotation{0, 0};
          // A rotation that counts as zero in its unit leaves both components at 0, and the line
          // kind is then not looked at.
          if (!IsZeroIn(RotationUnit(), fit)) {
            TXYPt v;
            switch (line.LineKind) {
              case kLineStraight:
                // The chord turned a quarter clockwise (y up), so it points to the right of the
                // way from start to end. From (0,0) to (4,0) it is (0,-4), which the division by
                // length makes (0,-1).
                v = {line.EndNode->Point.Y - line.StartNode->Point.Y, line.StartNode->Point.X - line.EndNode->Point.X};
                break;
              case kLineArc:
              case kLineCircle: {
                const TXYPt p = chain.GetPoint(chain.GetBaseIndex() + g);
                // Keeps to the right of travel as for a straight line: outward when
                // counter-clockwise, inward otherwise. With the centre at (0,0) and p at (2,0)
                // that is (2,0) or (-2,0).
                v = line.CounterClockwise ? TXYPt{p.X - line.Centre.X, p.Y - line.Centre.Y}
                                          : TXYPt{line.Centre.X - p.X, line.Centre.Y - p.Y};
                break;
              }
              default: RaiseInternalError(kDataUnit, 61);
            }
            const double length = std::hypot(v.X, v.Y);
            // Coinciding ends or a point on the centre give no direction; the rotation then stays
            // 0 and nothing is divided by zero.
            if (length > 0) rotation = NormalVector({v.X / length, v.Y / length}, fit);
          }
          TTmpZatUzluSite* record = nodeAction(meshPointAt(g), loadCase);
          record->Values[0] = wz;
          record->Values[1] = rotation.X;
          record->Values[2] = rotation.Y;
          // Replaces direction by direction: if only Supports[0] has kind 1, Values[0] comes from
          // the node's load and both rotations stay those of the line.
          if (const auto own = nodeOwn.find(record->MeshNode); own != nodeOwn.end())
            for (int k = 0; k < 3; ++k)
              if (own->second->Node->Supports[k].SupportKind == 1) record->Values[k] = own->second->Values[k];
        }
      } else {
        // Positions along the line are measured on its chord chain.
        const double ratio = line.PolylineLength() / line.Length();
        // Only the positions are scaled, not the load values. A half circle of radius 1 in four
        // equal chords measures 3.0615 instead of 3.1416, so ratio is 0.9745 and position 1.5708
        // becomes 1.5307, the middle of the chain.
        const double p1 = load.Values[0], p2 = load.Values[1], a = ratio * load.Values[2], d = ratio * load.Values[3];
        std::unique_ptr<TWRCollection> shares;
        switch (load.Kind) {
          case 0: shares = LineForceToNodes(chain, p1, a); break;
          case 1: shares = LineUniformToNodes(chain, p1); break;
          case 2: shares = LinePartialUniformToNodes(chain, p1, d, a); break;
          case 3: shares = LineTrapezoidToNodes(chain, p1, p2); break;
          case 4: shares = LinePartialTrapezoidToNodes(chain, p1, p2, d, a); break;
          default: RaiseInternalError(kDataUnit, 59);
        }
        // Direction is used as an index into the record's Values below, so it is checked before
        // the first write.
        if (load.Direction < 0 || load.Direction > 2) RaiseInternalError(kDataUnit, 60);
        for (std::int32_t k = shares->GetBaseIndex(); k <= shares->GetLastIndex(); ++k) {
          const auto& share = *static_cast<const TVysledniceUzel*>(shares->GetItem(k));
          // share.Index counts chain points from 0. Each share gets its own record with one
          // direction set, so it cannot overwrite what another load gave the same node.
          nodeAction(meshPointAt(share.Index), loadCase)->Values[load.Direction] = share.Value;
        }
      }
      counter.Step();
    });
    if (zs->Code == 2) continue;
    ForEach<const TDSZatMakroprvku>(zs->MacroLoads, [&](const TDSZatMakroprvku& load) {
      // The elements come from the macro's own list, so nothing is cut here and each element is
      // loaded over its whole polygon.
      const TLongintList& elements = *load.Macro->MeshElementIndices;
      for (std::int32_t k = elements.GetBaseIndex(); k <= elements.GetLastIndex(); ++k) {
        const std::int32_t element = elements.GetValue(k);
        const THXPolygon polygon = ElementPolygon(element);
        TXYPt centre;
        if (polygon.Centroid(centre) != 0) RaiseInternalError(kDataUnit, 21);
        AddPointActions(PointList, *AreaResultants(polygon, load.Kind, load.Points, load.Values, 57), element, loadCase);
      }
      counter.Step();
    });
  }
}

}  // namespace velt::plate
