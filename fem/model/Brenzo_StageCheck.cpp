// The input check of a finite-element stage and the geometry it needs: anchor heads moved onto
// the excavation face, the terrain line of the active model and where a point lies in the mesh.

#include "Brenzo_Base.h"

#include "FConst.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "QL_Zeminy.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

using velt::fem::TQMKData;
using velt::fem::TQMKLinie;
using velt::fem::TQMKOblast;
using velt::fem::TQMKUzel;

// The stage's activity of mesh region R: 1 active, 0 inactive or no such region.
std::int32_t RegionActivity(const TBrenzo_OblastiList& Regions, std::int32_t R) {
  if (R < 0 || R >= Regions.GetCount()) return 0;
  return Regions.GetItem(Regions.GetBaseIndex() + R)->Aktivni == TBrenzo_Oblast::kAktivni ? 1 : 0;
}

// The boundary polygon of mesh region R when it has one (a region whose lines do not close has
// no usable outline and meets nothing).
const velt::THXPolygon* RegionPolygon(const TQMKData& Mesh, std::int32_t R) {
  if (R < 0 || R >= Mesh.Regions->GetCount()) return nullptr;
  const velt::THXPolygon* polygon = Mesh.Region(R)->Polygon.get();
  return polygon && polygon->GetCount() >= 3 ? polygon : nullptr;
}

std::string Numbered(const std::string& Fmt, std::int32_t N) {
  const std::string::size_type at = Fmt.find("%d");
  return Fmt.substr(0, at) + std::to_string(N) + Fmt.substr(at + 2);
}

bool HasValue(const TLongintList& List, std::int32_t Value) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (List.GetValue(i) == Value) return true;
  return false;
}

// Below this ratio of an element's height (twice its area, or its Jacobian, over its longest side
// squared) to its longest side the element is taken as flat: its shape is lost in rounding.
constexpr double kFlatElement = 1e-9;

// The smallest determinant of the map from the reference element, at the points where the solver
// takes it (and at the corners of a quadrilateral), relative to the longest corner side squared;
// 0 or less for an element turned inside out.
double RelativeJacobian(const TQMKData& Mesh, const velt::fem::TPrvek& E) {
  const std::size_t corners = E.Kind == 2 || E.Kind == 3 ? 4 : 3;
  const std::size_t nodes = E.Kind == 1 ? 6 : corners;
  if (E.Nodes.size() < nodes) return 0;
  std::vector<TXYPt> p;
  for (std::size_t k = 0; k < nodes; ++k) {
    const std::int32_t n = E.Nodes[k];
    if (n < 0 || static_cast<std::size_t>(n) >= Mesh.MeshNodes.size()) return 0;
    p.push_back(Mesh.MeshNodes[static_cast<std::size_t>(n)]);
  }
  double longest = 0;
  for (std::size_t k = 0; k < corners; ++k) {
    const TXYPt& a = p[k];
    const TXYPt& b = p[(k + 1) % corners];
    longest = std::max(longest, (b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
  }
  if (!(longest > 0)) return 0;
  double least = HUGE_VAL;
  if (E.Kind == 1) {
    // The six-node triangle at its seven integration points, as the solver evaluates it.
    static constexpr double xi[] = {0.1012865073235, 0.7974269853531, 0.1012865073235, 0.4701420641051,
                                    0.4701420641051, 0.0597158717898, 0.3333333333333};
    static constexpr double eta[] = {0.1012865073235, 0.1012865073235, 0.7974269853531, 0.0597158717898,
                                     0.4701420641051, 0.4701420641051, 0.3333333333333};
    for (std::size_t g = 0; g < std::size(xi); ++g) {
      const double x = xi[g], y = eta[g];
      const double dxi[] = {4 * (x + y) - 3, 4 * x - 1, 0, 4 - 4 * (2 * x + y), 4 * y, -4 * y};
      const double deta[] = {4 * (x + y) - 3, 0, 4 * y - 1, -4 * x, 4 * x, 4 - 4 * (x + 2 * y)};
      double xx = 0, xy = 0, yx = 0, yy = 0;
      for (std::size_t k = 0; k < 6; ++k) {
        xx += dxi[k] * p[k].X, xy += deta[k] * p[k].X;
        yx += dxi[k] * p[k].Y, yy += deta[k] * p[k].Y;
      }
      least = std::min(least, xx * yy - xy * yx);
    }
  } else {
    // Each corner's turn; for a triangle all three are twice its area.
    for (std::size_t k = 0; k < corners; ++k) {
      const TXYPt& o = p[k];
      const TXYPt& a = p[(k + 1) % corners];
      const TXYPt& b = p[(k + corners - 1) % corners];
      least = std::min(least, (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X));
    }
  }
  return least / longest;
}

// The position code of the polygon's point test that counts as outside.
constexpr std::uint8_t kOutside = 2;
constexpr std::uint8_t kInside = 0;

}  // namespace

void TBrenzoFaze::CheckData(std::string& Text) {
  Text.clear();
  PlaceAnchorHeads();
  Text = GetVoda().CheckData();
  if (!Text.empty()) return;

  if (Oblasti->CountActive() == 0) {
    Text = "Žádná oblast není aktivní pro výpočet!";
    return;
  }
  for (std::int32_t r = Oblasti->GetBaseIndex(); r <= Oblasti->GetLastIndex(); ++r)
    if (!Oblasti->GetItem(r)->Zemina) {
      Text = Numbered("V oblasti č. %d není přiřazena zemina!", r - Oblasti->GetBaseIndex() + 1);
      return;
    }
  // A soil without stiffness leaves the stiffness matrix singular, which the solver reports without
  // saying where: the soil is named here, with the modulus its material model takes.
  for (std::int32_t r = Oblasti->GetBaseIndex(); r <= Oblasti->GetLastIndex(); ++r) {
    const TBrenzo_Oblast& region = *Oblasti->GetItem(r);
    if (region.Aktivni != TBrenzo_Oblast::kAktivni) continue;
    const TQLZemina& soil = *region.Zemina;
    const char* modulus = nullptr;
    if (soil.MaterModel == 3) {
      if (!(soil.ObjemovyModulK > 0)) modulus = "objemový modul K";
    } else if (!(soil.E_Pruznosti > 0)) {
      modulus = "modul pružnosti E";
    } else if (soil.MaterModel == 4 && !(soil.Edef > 0)) {
      modulus = "modul přetvárnosti Edef";
    }
    if (modulus) {
      Text = "Zemina \"" + soil.Nazev + "\" v oblasti č. " + std::to_string(r - Oblasti->GetBaseIndex() + 1) +
             " nemá kladný " + modulus + ".";
      return;
    }
  }
  if (Podepreni->CountActive() == 0 && PodepreniLinieSit->CountActive() == 0 && !Podepreni->AutomatickeOkraje) {
    Text = "Není zadána žádná okrajová podmínka!";
    return;
  }

  TBrenzoBase* base = GetBrenzoBase();
  TQMKData* mesh = GetSitData();
  if (!base || !mesh) RaiseInternalError(kBrenzoBaseUnit, 66, "fáze kontrolována bez svého dokumentu");
  // The solver stops on an element turned inside out without saying where it is; the mesh is
  // refused here, naming the element as the solver numbers it and the region that holds it.
  for (std::int32_t r = 0; r < mesh->Regions->GetCount(); ++r)
    for (const std::int32_t e : mesh->Region(r)->Elements) {
      if (e < 0 || static_cast<std::size_t>(e) >= mesh->Elements.size()) continue;
      const velt::fem::TPrvek& element = mesh->Elements[static_cast<std::size_t>(e)];
      if (element.Kind < 0 || element.Kind > 3 || RelativeJacobian(*mesh, element) > kFlatElement) continue;
      Text = "Prvek sítě č. " + std::to_string(e + 1) + " v oblasti č. " + std::to_string(r + 1) +
             " je převrácený nebo degenerovaný!\rVygenerujte síť znovu (s jiným zahuštěním).";
      return;
    }
  velt::fem::TArrOfBoolean regionActive;
  velt::fem::TQMKAktivitaLinieArr lineActive;
  base->BuildActivity(GetIndex(), regionActive, lineActive);
  if (!mesh->StageIsConnected(regionActive, lineActive)) {
    Text = "Konstrukce není spojitá!";
    return;
  }

  // The body of the model: under the terrain line, down to the world bottom.
  const double left = base->XMin, right = base->XMax, bottom = base->YMin;
  velt::THXPolygon body;
  {
    const std::unique_ptr<TXYPtList> terrain = GetTerrainLine(false);
    for (std::int32_t i = terrain->GetBaseIndex(); i <= terrain->GetLastIndex(); ++i) body.Add(terrain->GetPoint(i));
    body.Add(TXYPt{right, bottom});
    body.Add(TXYPt{left, bottom});
  }
  const auto outsideX = [&](double X) { return X < left || X > right; };
  const auto inBody = [&](const TXYPt& P) { return body.ContainsPoint(P) != kOutside; };

  for (std::int32_t i = Kotvy->GetBaseIndex(); i <= Kotvy->GetLastIndex(); ++i) {
    const TBrenzoKotva& k = *Kotvy->GetItem(i);
    const std::string name = TBrenzoKotva::KindName(k.Druh, false) + " č. " +
                             std::to_string(Kotvy->NumberOfKindUpTo(k.Druh, i));
    if (outsideX(k.Hlava.X) || outsideX(k.Konec.X) || k.Konec.Y < bottom) {
      Text = name + " je zadána mimo rozsahy profilu!";
      return;
    }
    if (!inBody(k.Hlava) || !inBody(k.Konec)) {
      Text = name + " je zadána nad terénem!";
      return;
    }
  }

  // A surcharge caught on an interface sits at that interface's height; one whose interface is
  // missing or does not reach the x keeps its own height.
  const TQLRozhrani2DList& interfaces = GetRozhrani();
  const auto heightAt = [&](const TBrenzoPritizeni& S, double X, double Z) {
    if (!S.ChytatNaRozhrani) return Z;
    const std::int32_t index = interfaces.GetBaseIndex() + S.Rozhrani;
    double y = Z;
    if (index >= interfaces.GetBaseIndex() && index <= interfaces.GetLastIndex() && interfaces.GetItem(index)->TryYAt(X, y))
      return y;
    return Z;
  };
  for (std::int32_t i = Pritizeni->GetBaseIndex(); i <= Pritizeni->GetLastIndex(); ++i) {
    const TBrenzoPritizeni& s = *Pritizeni->GetItem(i);
    const std::string name = "Přitížení č. " + std::to_string(i - Pritizeni->GetBaseIndex() + 1);
    const std::string outside = name + " je zadáno mimo rozsahy profilu!";
    const std::string above = name + " je zadáno nad terénem!";
    switch (s.Typ) {
      case TBrenzoPritizeni::kPasove:
      case TBrenzoPritizeni::kLichobeznikove: {
        if (outsideX(s.X1) || outsideX(s.X2) || s.Z1 < bottom || s.Z2 < bottom) {
          Text = outside;
          return;
        }
        if (!inBody({s.X1, heightAt(s, s.X1, s.Z1)}) || !inBody({s.X2, heightAt(s, s.X2, s.Z2)})) {
          Text = above;
          return;
        }
        break;
      }
      case TBrenzoPritizeni::kPrimkove: {
        if (outsideX(s.X1) || s.Z1 < bottom) {
          Text = outside;
          return;
        }
        const TXYPt p{s.X1, heightAt(s, s.X1, s.Z1)};
        std::string where;
        if (!inBody(p) && ClassifyPoint(p, where) != 0) {
          Text = above;
          return;
        }
        break;
      }
      default: RaiseInternalError(kBrenzoBaseUnit, 16);
    }
  }

  // Anchors installed in this stage must not start or end in a region that is not there.
  const std::int32_t regionCount = std::min(Oblasti->GetCount(), mesh->Regions->GetCount());
  for (std::int32_t i = Kotvy->GetBaseIndex(); i <= Kotvy->GetLastIndex(); ++i) {
    const TBrenzoKotva& k = *Kotvy->GetItem(i);
    if (k.Predchozi && k.Predchozi->Stav0 != 2) continue;
    const std::int32_t number = Kotvy->NumberOfKindUpTo(k.Druh, i);
    for (std::int32_t r = 0; r < regionCount; ++r) {
      const velt::THXPolygon* polygon = RegionPolygon(*mesh, r);
      if (!polygon || RegionActivity(*Oblasti, r) == 1) continue;
      std::string end;
      if (polygon->ContainsPoint(k.Hlava) == kInside)
        end = TBrenzoKotva::StartName(k.Druh, false);
      else if (polygon->ContainsPoint(k.Konec) == kInside)
        end = TBrenzoKotva::EndName(k.Druh, false);
      if (end.empty()) continue;
      Text = end + " č. " + std::to_string(number) + " leží v neaktivní oblasti č. " + std::to_string(r + 1) + "!";
      return;
    }
  }
}

void TBrenzoFaze::PlaceAnchorHeads() {
  const TQMKData* mesh = GetSitData();
  if (!mesh) return;
  for (std::int32_t i = Kotvy->GetBaseIndex(); i <= Kotvy->GetLastIndex(); ++i) {
    TBrenzoKotva& k = *Kotvy->GetItem(i);
    if (k.Druh != TBrenzoKotva::kKotva || k.Predchozi) continue;
    const double a = k.Sklon * std::numbers::pi / 180;
    const TXYPt head = k.Hlava;
    const TXYPt end{head.X + k.Delka * std::cos(a), head.Y - k.Delka * std::sin(a)};
    double nearest = 1e38;
    TXYPt found = head;
    for (std::int32_t r = 0; r < mesh->Regions->GetCount(); ++r) {
      const velt::THXPolygon* polygon = RegionPolygon(*mesh, r);
      if (!polygon || RegionActivity(*Oblasti, r) == 1) continue;
      const auto v = velt::Pts(*polygon);
      for (std::size_t e = 0; e < v.size(); ++e) {
        TXYPt p{};
        if (velt::SegmentsIntersection(head, end, v[e], v[(e + 1) % v.size()], p, 0) != 0) continue;
        const double d = std::hypot(p.X - head.X, p.Y - head.Y);
        if (d < nearest) {
          nearest = d;
          found = p;
        }
      }
    }
    if (nearest == 1e38) continue;
    k.Hlava = found;
    k.CalcKonec();
    // The copies in later stages are the same anchor: they move with it.
    k.PropagateGeometry();
  }
}

std::unique_ptr<TXYPtList> TBrenzoFaze::GetTerrainLine(bool Detail) {
  auto result = std::make_unique<TXYPtList>();
  TBrenzoBase* base = GetBrenzoBase();
  TQMKData* mesh = GetSitData();
  if (!base || !mesh || mesh->Nodes->GetCount() == 0) return result;
  base->SortTopology(nullptr);
  const std::int32_t nodeCount = mesh->Nodes->GetCount();
  if (nodeCount == 0) return result;
  double xmin = mesh->Node(0)->X, xmax = xmin;
  for (std::int32_t n = 1; n < nodeCount; ++n) {
    xmin = std::min(xmin, mesh->Node(n)->X);
    xmax = std::max(xmax, mesh->Node(n)->X);
  }
  std::vector<const TQMKUzel*> candidates;
  for (std::int32_t n = 0; n < nodeCount; ++n)
    if (std::fabs(mesh->Node(n)->X - xmin) < 1e-5) candidates.push_back(mesh->Node(n));
  std::stable_sort(candidates.begin(), candidates.end(), [](const TQMKUzel* A, const TQMKUzel* B) { return A->Y > B->Y; });

  // A line continues the terrain from node N when, walking along it away from N, the region on
  // the left is absent or inactive and the one on the right active.
  std::vector<TQMKLinie*> taken;
  const auto step = [&](const TQMKUzel* N) -> TQMKLinie* {
    for (std::int32_t l = 0; l < mesh->Lines->GetCount(); ++l) {
      TQMKLinie* line = mesh->Line(l);
      if (!line->StartNode || !line->EndNode) continue;
      if (line->StartNode != N && line->EndNode != N) continue;
      // A line already walked would lead round in a circle.
      if (std::find(taken.begin(), taken.end(), line) != taken.end()) continue;
      const bool forward = line->StartNode == N;
      const std::int32_t leftRegion = forward ? line->Region1 : line->Region2;
      const std::int32_t rightRegion = forward ? line->Region2 : line->Region1;
      if (RegionActivity(*Oblasti, leftRegion) == 0 && RegionActivity(*Oblasti, rightRegion) == 1) return line;
    }
    return nullptr;
  };
  const auto otherNode = [](const TQMKLinie* L, const TQMKUzel* N) { return L->StartNode == N ? L->EndNode : L->StartNode; };
  const auto addDistinct = [&](const TXYPt& P) {
    if (result->GetCount() == 0 || !SameXYPoint(result->GetPoint(result->GetLastIndex()), P)) result->Add(P);
  };

  std::vector<const TQMKUzel*> walkedFrom;
  for (const TQMKUzel* candidate : candidates) {
    TQMKLinie* first = step(candidate);
    if (!first) continue;
    result->Add(candidate->Point());
    const TQMKUzel* at = candidate;
    for (TQMKLinie* line = first; line;) {
      taken.push_back(line);
      walkedFrom.push_back(at);
      at = otherNode(line, at);
      addDistinct(at->Point());
      line = at->X < xmax - 1e-5 ? step(at) : nullptr;
    }
    break;
  }
  if (!Detail || taken.empty()) return result;

  result = std::make_unique<TXYPtList>();
  for (std::size_t i = 0; i < taken.size(); ++i) {
    TQMKLinie* line = taken[i];
    if (line->Polyline->GetCount() == 0) line->BuildPolyline();
    const auto points = velt::Pts(*line->Polyline);
    if (line->StartNode == walkedFrom[i])
      for (const TXYPt& p : points) addDistinct(p);
    else
      for (auto p = points.rbegin(); p != points.rend(); ++p) addDistinct(*p);
  }
  return result;
}

std::int32_t TBrenzoFaze::BeamElementAt(const TXYPt& P) const {
  const TQMKData* mesh = GetSitData();
  if (!mesh || mesh->BeamCount <= 0) return -1;
  for (std::int32_t e = mesh->BeamFirst; e < mesh->BeamFirst + mesh->BeamCount; ++e) {
    const velt::fem::TPrvek& element = mesh->Elements.at(static_cast<std::size_t>(e));
    if ((element.Kind != 4 && element.Kind != 5) || element.Nodes.size() < 2) continue;
    const TXYPt a = mesh->MeshNodes.at(static_cast<std::size_t>(element.Nodes[0]));
    const TXYPt b = mesh->MeshNodes.at(static_cast<std::size_t>(element.Nodes[1]));
    const int near = velt::PtNearSegment(a, b, P, 1e-6);
    if (near < 0 || near > 2) continue;
    const std::int32_t line = mesh->LineOfBeamElement(e);
    bool underInactiveBeam = false;
    for (std::int32_t b = DediraySit->GetBaseIndex(); line >= 0 && b <= DediraySit->GetLastIndex(); ++b) {
      const TBrenzo_DediraPrvek* beam = DediraySit->GetItem(b);
      if (!beam->Aktivni && beam->IndLinie == line) underInactiveBeam = true;
    }
    if (!underInactiveBeam) return e;
  }
  return -1;
}

bool TBrenzoFaze::ElementInActiveRegion(std::int32_t Element) const {
  const TQMKData* mesh = GetSitData();
  if (!mesh) return false;
  for (std::int32_t r = 0; r < mesh->Regions->GetCount(); ++r) {
    const velt::fem::TIntArray& elements = mesh->Region(r)->Elements;
    if (elements.empty() || elements.front() > Element || elements.back() < Element) continue;
    return RegionActivity(*Oblasti, r) == 1;
  }
  return false;
}

std::int32_t TBrenzoFaze::FaceAt(const TXYPt& P) const {
  const TQMKData* mesh = GetSitData();
  if (!mesh || mesh->PlaneCount <= 0) return -1;
  const std::unique_ptr<TLongintList> edges = mesh->EdgesThrough(P);
  if (edges->GetCount() == 0) return -1;
  for (std::int32_t e = mesh->PlaneFirst; e < mesh->PlaneFirst + mesh->PlaneCount; ++e) {
    for (std::int32_t edge : mesh->Elements.at(static_cast<std::size_t>(e)).Edges) {
      if (!HasValue(*edges, edge)) continue;
      if (ElementInActiveRegion(e)) return edge;
    }
  }
  return -1;
}

std::int32_t TBrenzoFaze::ClassifyPoint(const TXYPt& P, std::string& Text) const {
  Text.clear();
  const TQMKData* mesh = GetSitData();
  if (!mesh) return -1;
  const auto answer = [&](std::int32_t Code, const char* Label, std::int32_t Index) {
    Text = std::string(" ") + Label + "=[" + std::to_string(Index + 1) + "]";
    return Code;
  };
  if (const std::int32_t e = BeamElementAt(P); e >= 0) return answer(0, "element", e);
  if (const std::int32_t n = mesh->FindMeshNode(P); n >= 0) return answer(1, "node", n);
  if (const std::int32_t f = FaceAt(P); f >= 0) return answer(2, "face", f);
  if (const std::int32_t e = mesh->FindElementAt(P); e >= 0) return answer(3, "element", e);
  return -1;
}
