// The mesh-level data a construction stage hands to the writer of the solver input: loads from
// surcharges, anchors and water, generated supports, the node status, the pieces of
// geo-reinforcements, the reaction records of line supports and the constraint node lists.

#include "Brenzo_Base.h"
#include "Brenzo_StageLoads.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_Supp2.h"

#include "FConst.h"
#include "HXOPoly.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <limits>
#include <numbers>
#include <set>

// Turns a stage's surcharges, anchors and water pressure into point loads on mesh elements, and
// fills its supports, node status, reinforcement pieces, reaction records and constraint node
// lists. Distributed surcharges are cut along the mesh edges and each piece goes to the element
// under its midpoint, which FindLoadElement picks. Where it finds none, the load is reported and,
// unless it belongs to a removed surcharge, kept in a second array. The water load walks the
// terrain nodes, which are chosen through StatusUzlu, so that status is rebuilt when its size does
// not match the mesh. VytvorStatusUzlu reads both support lists, so these must be filled before it
// runs. Indices count from zero here, while the element and node numbers written for loads and
// constraints count from one.
void AppendZatizeni(TBrenzoZatizeniArray& Array, std::int32_t Element, std::int32_t Source, double X, double Y,
                    double Fx, double Fy) {
  TBrenzoZatizeni z;
  z.Fx = Fx;
  z.Fy = Fy;
  // Element 41 is stored as 42. Unplaced loads pass -1 and so carry 0, which no real element can
  // have.
  z.Prvek = Element + 1;
  z.Zdroj = Source;
  z.X = X;
  z.Y = Y;
  Array.push_back(z);
}

void AppendPruzina(TBrenzoTypyPruzinArray& Array, const TXYPt& Point, std::int32_t Index, std::int32_t LineIndex,
                   bool Line, double TuhostX, double TuhostZ, double TuhostOy, bool PruzinaX, bool PruzinaZ,
                   bool PruzinaOy, bool Active) {
  TBrenzoPruzina p;
  p.Bod = Point;
  // The name takes the same one-based number as Cislo: Index 4 gives "Pruzina5", or
  // "PruzinaLinie5" for a spring on a line.
  p.Nazev = (Line ? "PruzinaLinie" : "Pruzina") + std::to_string(static_cast<std::int64_t>(Index) + 1);
  p.Cislo = Index + 1;
  p.Aktivni = Active ? 1 : 0;
  p.PruzinaX = PruzinaX ? 1 : 0;
  p.PruzinaZ = PruzinaZ ? 1 : 0;
  p.PruzinaOy = PruzinaOy ? 1 : 0;
  p.TuhostX = TuhostX;
  p.TuhostZ = TuhostZ;
  p.TuhostOy = TuhostOy;
  p.Linie = Line ? 1 : 0;
  // Stored as passed, without the shift by one that Cislo gets.
  p.IndexLinie = LineIndex;
  Array.push_back(p);
}

// The result -1 covers two different cases: nothing is restrained, or the rotation is restrained
// together with exactly one displacement. AddSupportNode tells them apart by Oy, so a new
// combination handled here changes what may reach its last part.
std::int32_t SupportConstraintType(bool Sx, bool Sz, bool Oy) {
  if (Sx && Sz && !Oy) return kVazbaKloub;
  if (Sx && !Sz && !Oy) return kVazbaPosunX;
  if (!Sx && Sz && !Oy) return kVazbaPosunY;
  if (!Sx && !Sz && Oy) return kVazbaPootoceni;
  if (Sx && Sz && Oy) return kVazbaVetknuti;
  return -1;
}

namespace {

using velt::fem::TQMKData;

constexpr double kPointTolerance = 1e-6;

// Divided by the length of one vector, this gives the distance of the other's tip from the line
// along the first. The callers divide that way so that they can compare with a tolerance in length
// units.
double Cross(const TXYPt& A, const TXYPt& B) { return A.X * B.Y - A.Y * B.X; }
double Distance(const TXYPt& A, const TXYPt& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }
bool Near(const TXYPt& A, const TXYPt& B) { return Distance(A, B) <= kPointTolerance; }

// Whether P lies on the segment A-B within the point tolerance.
bool OnSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
  const TXYPt d{B.X - A.X, B.Y - A.Y};
  const double len = std::hypot(d.X, d.Y);
  // A segment this short has no usable direction, and the divisions by len below would blow up, so
  // it is treated as the point A.
  if (len <= kPointTolerance) return Near(A, P);
  const TXYPt ap{P.X - A.X, P.Y - A.Y};
  // With d = (10, 0) and ap = (3, 0.5) the product is 5, and 5 / 10 = 0.5 is the distance of P
  // from the line.
  if (std::fabs(Cross(d, ap)) / len > kPointTolerance) return false;
  const double along = (ap.X * d.X + ap.Y * d.Y) / len;
  return along >= -kPointTolerance && along <= len + kPointTolerance;
}

// The segment S-E with every crossing of a mesh edge, repeated points removed, sorted by x (by y
// when the segment is vertical). A collinear overlap adds the ends of each one lying on the other.
std::vector<TXYPt> SplitAlongMesh(const TQMKData* Mesh, const TXYPt& S, const TXYPt& E) {
  // The ends are put in first, so without a mesh or a crossing the result is just S and E. A
  // segment no longer than the tolerance shrinks to one point, and a caller that walks pairs of
  // points then does nothing.
  std::vector<TXYPt> points{S, E};
  const TXYPt d{E.X - S.X, E.Y - S.Y};
  const double len = std::hypot(d.X, d.Y);
  if (Mesh && len > kPointTolerance) {
    for (const velt::fem::TEdge& edge : Mesh->Edges) {
      if (edge.NodeA < 0 || edge.NodeB < 0 || static_cast<std::size_t>(edge.NodeA) >= Mesh->MeshNodes.size() ||
          static_cast<std::size_t>(edge.NodeB) >= Mesh->MeshNodes.size())
        continue;
      const TXYPt a = Mesh->MeshNodes[static_cast<std::size_t>(edge.NodeA)];
      const TXYPt b = Mesh->MeshNodes[static_cast<std::size_t>(edge.NodeB)];
      const TXYPt f{b.X - a.X, b.Y - a.Y};
      const double flen = std::hypot(f.X, f.Y);
      if (flen <= kPointTolerance) continue;
      const double denom = Cross(d, f);
      // The product equals len * flen times the sine of the angle between the two, so scaling the
      // limit by both lengths makes it a test of the angle alone, whatever the size of the mesh.
      if (std::fabs(denom) <= 1e-12 * len * flen) {
        // Parallel: only a collinear overlap adds points.
        if (!OnSegment(S, E, a) && !OnSegment(S, E, b) && !OnSegment(a, b, S) && !OnSegment(a, b, E)) continue;
        const TXYPt sa{a.X - S.X, a.Y - S.Y};
        if (std::fabs(Cross(d, sa)) / len > kPointTolerance) continue;
        for (const TXYPt& p : {a, b})
          if (OnSegment(S, E, p)) points.push_back(p);
        for (const TXYPt& p : {S, E})
          if (OnSegment(a, b, p)) points.push_back(p);
        continue;
      }
      const TXYPt sa{a.X - S.X, a.Y - S.Y};
      // Solves S + t*d = a + u*f. For S (0, 0), E (10, 0) and an edge from (4, -1) to (4, 1),
      // denom is 20, t = 8 / 20 = 0.4 and u = 10 / 20 = 0.5, so the crossing is (4, 0).
      const double t = Cross(sa, f) / denom;  // along S-E
      const double u = Cross(sa, d) / denom;  // along a-b
      // The parameters are multiplied by the lengths so that the tolerance means the same distance
      // on a short edge as on a long one. Crossings just past an end are let through and merged
      // with that end below.
      if (t * len < -kPointTolerance || t * len > len + kPointTolerance) continue;
      if (u * flen < -kPointTolerance || u * flen > flen + kPointTolerance) continue;
      points.push_back({S.X + t * d.X, S.Y + t * d.Y});
    }
  }
  std::vector<TXYPt> distinct;
  // The first of several close points is kept. As S and E lead the list, their exact coordinates
  // win over a crossing computed within the tolerance of them.
  for (const TXYPt& p : points)
    if (std::none_of(distinct.begin(), distinct.end(), [&](const TXYPt& q) { return Near(p, q); }))
      distinct.push_back(p);
  // The order follows the coordinates and not the direction from S to E: with E to the left of S
  // the list begins at E. Whoever needs a value along the segment has to measure it from S, as
  // Distributed does.
  const bool vertical = std::all_of(distinct.begin(), distinct.end(),
                                    [&](const TXYPt& p) { return std::fabs(p.X - distinct.front().X) <= 1e-10; });
  std::stable_sort(distinct.begin(), distinct.end(),
                   [&](const TXYPt& A, const TXYPt& B) { return vertical ? A.Y < B.Y : A.X < B.X; });
  return distinct;
}

// A pair of magnitudes adding up to nothing has no point of action: it carries no force.
bool CarriesNothing(double Qa, double Qb) { return std::fabs(Qa + Qb) < 1e-12; }

// Index counts from zero whatever base the list uses. A null result is a normal outcome: the
// surcharge then falls back to its own coordinates.
const TQLRozhrani2D* StageInterface(const TQLRozhrani2DList& List, std::int32_t Index) {
  const std::int32_t i = List.GetBaseIndex() + Index;
  if (Index < 0 || i > List.GetLastIndex()) return nullptr;
  return List.GetItem(i);
}

}  // namespace

// ---- Element look-up ----------------------------------------------------------------------------

std::int32_t TBrenzoFaze::FindLoadElement(const TXYPt& P) const {
  // A beam at the point takes precedence over the plane elements. Among those, the lowest index
  // wins, so a point on an edge shared by two active elements goes to one of them only and its
  // load is not doubled.
  if (const std::int32_t beam = BeamElementAt(P); beam >= 0) return beam;
  const TQMKData* mesh = GetSitData();
  if (!mesh || mesh->PlaneCount <= 0) return -1;
  for (std::int32_t e = mesh->PlaneFirst; e < mesh->PlaneFirst + mesh->PlaneCount; ++e) {
    if (e < 0 || static_cast<std::size_t>(e) >= mesh->Elements.size()) break;
    const velt::fem::TPrvek& element = mesh->Elements[static_cast<std::size_t>(e)];
    // The bounding box rejects most elements cheaply before the outline test. It is widened by the
    // tolerance so that a point on the border is not lost to rounding.
    const TXYRect& box = element.Extent;
    if (P.X < box.X1 - kPointTolerance || P.X > box.X2 + kPointTolerance || P.Y < box.Y1 - kPointTolerance ||
        P.Y > box.Y2 + kPointTolerance)
      continue;
    if (mesh->ElementOutline(e)->ContainsPoint(P) > 1) continue;
    // An element of an inactive region does not end the search. A point on the border between an
    // inactive and an active region can therefore still land on the active side.
    if (ElementInActiveRegion(e)) return e;
  }
  return -1;
}

// ---- Surcharges -----------------------------------------------------------------------------------

namespace {

// A load varying linearly from qa at A to qb at B (per unit length) as two point loads at the
// Gauss points of A-B, each carrying half the length times the magnitude there. The solver spreads
// a point load on an element over its nodes by the element's shape functions, so these two give
// each node of the edge its consistent share: 1/2, 1/2 of a uniform load on a three-node edge,
// 1/6, 2/3, 1/6 on a six-node one, and the consistent integrals of a linear load (exact, the
// integrands being at most cubic). One resultant at the centroid would put the whole of a uniform
// load on the mid-side node of a six-node edge.
struct TEdgePointLoad {
  TXYPt At;
  double Magnitude;  // resultant share, in the load's direction
};
std::array<TEdgePointLoad, 2> EdgePointLoads(const TXYPt& A, const TXYPt& B, double Qa, double Qb) {
  const double half = Distance(A, B) / 2;
  // Puts the two points at t = 0.2113 and t = 0.7887. For a length of 2 with magnitudes 0 and 6,
  // the loads are 1.268 and 4.732, which add up to the full resultant of 6.
  const double g = 0.5 / std::sqrt(3.0);
  std::array<TEdgePointLoad, 2> out{};
  for (int k = 0; k < 2; ++k) {
    const double t = 0.5 + (k == 0 ? -g : g);
    out[static_cast<std::size_t>(k)] = {{A.X + t * (B.X - A.X), A.Y + t * (B.Y - A.Y)}, half * (Qa + t * (Qb - Qa))};
  }
  return out;
}

// What one surcharge hands to the load arrays.
struct TLoadSink {
  TBrenzoFaze* Stage;
  TBrenzoZatizeniArray& Prvky;
  TBrenzoZatizeniArray& Neumistene;
  bool Odtezene;        // a surcharge removed in this stage: unplaced loads are only reported
  std::int32_t Zdroj;   // the surcharge's index in its list
  std::int32_t Cislo;   // its number in the list, for the messages
  double Sklon;         // degrees

  // A point surcharge: one load R at At.
  void Put(const TXYPt& At, double R) {
    const std::int32_t element = Stage->FindLoadElement(At);
    if (element >= 0) {
      AppendZatizeni(Prvky, element, Zdroj, At.X, At.Y, Fx(R), Fy(R));
      return;
    }
    Unplaced(At, R);
  }

  // A piece a-b of a distributed surcharge on the element under its midpoint, as its edge point
  // loads; a piece off the mesh is reported and kept as its resultant at its centroid.
  void PutPiece(const TXYPt& A, const TXYPt& B, double Qa, double Qb) {
    // Both edge loads go to the element found at the midpoint, with no look-up of their own. This
    // keeps the two shares together and relies on the piece having been split along the mesh, so
    // that it does not run over several elements.
    const std::int32_t element = Stage->FindLoadElement({(A.X + B.X) / 2, (A.Y + B.Y) / 2});
    if (element >= 0) {
      for (const TEdgePointLoad& p : EdgePointLoads(A, B, Qa, Qb))
        AppendZatizeni(Prvky, element, Zdroj, p.At.X, p.At.Y, Fx(p.Magnitude), Fy(p.Magnitude));
      return;
    }
    // The centroid of a trapezoid as a fraction of A-B: equal magnitudes give 1/2, and 0 rising to
    // Qb gives 2/3. The divisor is not zero because Distributed drops pairs that add up to nothing
    // before they get here.
    const double t = (Qa + 2 * Qb) / (3 * (Qa + Qb));
    Unplaced({A.X + t * (B.X - A.X), A.Y + t * (B.Y - A.Y)}, (Qa + Qb) * Distance(A, B) / 2);
  }

  // A zero slope gives a load straight down, and R = 10 at 30 degrees gives Fx = -5 and Fy =
  // -8.66. A negative R turns both components round, which is how a removed surcharge is taken
  // off.
  double Fx(double R) const { return -R * std::sin(Sklon * std::numbers::pi / 180); }
  double Fy(double R) const { return -R * std::cos(Sklon * std::numbers::pi / 180); }

  void Unplaced(const TXYPt& At, double R) {
    ReportUnplacedLoad(Stage->ChybyVstupu.Get(), Odtezene ? 1 : 3, Cislo, Odtezene ? 1 : 2, At.X, At.Y, Fx(R), Fy(R));
    if (!Odtezene) AppendZatizeni(Neumistene, -1, Zdroj, At.X, At.Y, Fx(R), Fy(R));
  }

  // A distributed piece from S (magnitude Qs) to E (Qe), split along the mesh.
  void Distributed(const TXYPt& S, const TXYPt& E, double Qs, double Qe) {
    const std::vector<TXYPt> points = SplitAlongMesh(Stage->GetSitData(), S, E);
    const double length = Distance(S, E);
    // The magnitude is read from the distance to S because the points may come back in the
    // opposite order. With S at x = 10 (0) and E at x = 0 (50), the first point is x = 0 and still
    // gets 50.
    const auto magnitude = [&](const TXYPt& P) {
      return length <= kPointTolerance ? Qs : Qs + (Qe - Qs) * Distance(S, P) / length;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const TXYPt a = points[i], b = points[i + 1];
      const double qa = magnitude(a), qb = magnitude(b);
      if (CarriesNothing(qa, qb)) continue;
      PutPiece(a, b, qa, qb);
    }
  }

  // A piece whose magnitudes change sign is cut where the load passes through zero.
  void Trapezoid(const TXYPt& S, const TXYPt& E, double Qs, double Qe) {
    if ((Qs > 0 && Qe < 0) || (Qs < 0 && Qe > 0)) {
      // For -10 and 30 the zero lies at t = 10 / 40 = 0.25. After the cut each part has a single
      // sign, so its magnitudes cannot cancel and its centroid stays within the part.
      const double t = std::fabs(Qs) / (std::fabs(Qs) + std::fabs(Qe));
      const TXYPt cut{S.X + t * (E.X - S.X), S.Y + t * (E.Y - S.Y)};
      Distributed(S, cut, Qs, 0);
      Distributed(cut, E, 0, Qe);
      return;
    }
    Distributed(S, E, Qs, Qe);
  }
};

}  // namespace

// Kind 1 applies the stage's surcharges in full. Kind 0 applies in full those without a
// predecessor, and for a changed one just the difference of its magnitudes. Surcharges that ended
// with the previous stage are added in reverse for Kind 0 alone, and only when Odtezene is set and
// this is not the first stage.
void TBrenzoFaze::PritizeniNaZatizeni(std::int32_t Kind, TBrenzoZatizeniArray& Prvky, bool Odtezene,
                                      TBrenzoZatizeniArray& Neumistene) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 24);
  // Owner supplies the interface that the surcharge refers to, which for a removed one is the
  // previous stage's. The mesh, the element search and the messages still belong to this stage.
  const auto apply = [&](TBrenzoFaze& Owner, const TBrenzoPritizeni& S, std::int32_t Index, double Q1, double Q2,
                         bool Removed) {
    TLoadSink sink{this, Prvky, Neumistene, Removed, Index, Index + 1, S.Sklon};
    const TQLRozhrani2D* row = S.ChytatNaRozhrani ? StageInterface(Owner.GetRozhrani(), S.Rozhrani) : nullptr;
    if (!row) {
      switch (S.Typ) {
        case TBrenzoPritizeni::kPasove: sink.Trapezoid({S.X1, S.Z1}, {S.X2, S.Z2}, Q1, Q1); return;
        case TBrenzoPritizeni::kLichobeznikove: sink.Trapezoid({S.X1, S.Z1}, {S.X2, S.Z2}, Q1, Q2); return;
        case TBrenzoPritizeni::kPrimkove: sink.Put({S.X1, S.Z1}, Q1); return;
        default: RaiseInternalError(kBrenzoBaseUnit, 13);
      }
    }
    // On an interface: one piece per interface segment under the load.
    const std::int32_t first = row->GetBaseIndex();
    // The type is checked before the loop because the loop handles whatever is not a kPrimkove
    // load as a distributed one.
    if (S.Typ != TBrenzoPritizeni::kPasove && S.Typ != TBrenzoPritizeni::kLichobeznikove &&
        S.Typ != TBrenzoPritizeni::kPrimkove)
      RaiseInternalError(kBrenzoBaseUnit, 13);
    const auto height = [&](double X) {
      double y = 0;
      return row->TryYAt(X, y) ? y : 0.0;
    };
    // Interpolates over x and not along the slope. With X1 = 2, X2 = 6, Q1 = 10 and Q2 = 30, the
    // value at x = 3 is 15. Equal X1 and X2 would divide by zero, so they take Q1.
    const auto applied = [&](double X) {
      if (S.Typ == TBrenzoPritizeni::kPasove || std::fabs(S.X2 - S.X1) <= 1e-12) return Q1;
      return Q1 + (Q2 - Q1) * (X - S.X1) / (S.X2 - S.X1);
    };
    for (std::int32_t k = first; k < row->GetLastIndex(); ++k) {
      const TBodRady pa = row->GetPoint(k), pb = row->GetPoint(k + 1);
      const TXYPt a{pa.X, pa.Y}, b{pb.X, pb.Y};
      if (S.Typ == TBrenzoPritizeni::kPrimkove) {
        // A segment owns its right end but not its left one, so a load exactly above a shared
        // interface point is placed once. The first segment also takes its left end, which no
        // other segment would claim.
        if ((a.X < S.X1 && S.X1 <= b.X) || (k == first && S.X1 == a.X)) {
          sink.Put({S.X1, S.Z1}, Q1);
          return;
        }
        continue;
      }
      if (!(S.X1 < b.X && S.X2 > a.X)) continue;
      const double length = Distance(a, b);
      if (length <= kPointTolerance) continue;
      // The magnitude is given per horizontal length, while the piece is loaded along its slope.
      // For a segment 3 wide and 4 high the cosine is 0.6, so 10 becomes 6 over a length of 5, and
      // the total of 30 equals 10 * 3. A vertical segment gets nothing.
      const double cosine = std::fabs(b.X - a.X) / length;
      // A load end within 1e-6 of an interface point snaps to that point, which avoids sliver
      // pieces beside it.
      const TXYPt start = S.X1 < a.X + 1e-6 ? a : TXYPt{S.X1, height(S.X1)};
      const TXYPt end = S.X2 <= b.X - 1e-6 ? TXYPt{S.X2, height(S.X2)} : b;
      sink.Trapezoid(start, end, applied(start.X) * cosine, applied(end.X) * cosine);
    }
  };

  for (std::int32_t i = Pritizeni->GetBaseIndex(); i <= Pritizeni->GetLastIndex(); ++i) {
    const TBrenzoPritizeni& s = *Pritizeni->GetItem(i);
    const std::int32_t index = i - Pritizeni->GetBaseIndex();
    if (Kind == 1 || !s.Predchozi) {
      apply(*this, s, index, s.Vel1, s.Vel2, false);
    } else if (!SurchargesEqual(&s, s.Predchozi) && s.ZmenaPritizeni) {
      apply(*this, s, index, s.Vel1 - s.Predchozi->Vel1, s.Vel2 - s.Predchozi->Vel2, false);
    }
  }

  TBrenzoBase* base = GetBrenzoBase();
  if (!Odtezene || !base || GetIndex() <= base->GetStages().GetBaseIndex()) return;
  if (Kind == 1) return;
  if (Kind != 0) RaiseInternalError(kBrenzoBaseUnit, 35);
  TBrenzoFaze& previous = *base->GetFaze(GetIndex() - 1);
  for (std::int32_t i = previous.Pritizeni->GetBaseIndex(); i <= previous.Pritizeni->GetLastIndex(); ++i) {
    const TBrenzoPritizeni& s = *previous.Pritizeni->GetItem(i);
    // A surcharge that goes on in this stage was already dealt with in the loop above, as a change
    // or as none. Reversing it here as well would count it twice.
    if (s.Dalsi) continue;
    apply(previous, s, i - previous.Pritizeni->GetBaseIndex(), -s.Vel1, -s.Vel2, true);
  }
}

// ---- Anchors and water -------------------------------------------------------------------------------

void TBrenzoFaze::KotvyNaZatizeni(TBrenzoZatizeniArray& Prvky, TBrenzoZatizeniArray& Neumistene) {
  for (std::int32_t i = Kotvy->GetBaseIndex(); i <= Kotvy->GetLastIndex(); ++i) {
    const TBrenzoKotva& k = *Kotvy->GetItem(i);
    // Items of the other kind carry no prestress load; KotvyNaVolnePrvky turns the
    // geo-reinforcements into pieces instead.
    if (k.Druh != TBrenzoKotva::kKotva) continue;
    // The force is spread over the spacing to give a value per unit of width. Predpeti 300 with
    // Rozestup 2 gives 150, and at 30 degrees fx = 129.9 and fy = -75.
    const double h = k.Predpeti / k.Rozestup;
    const double alpha = k.Sklon * std::numbers::pi / 180;
    const double fx = h * std::cos(alpha), fy = -h * std::sin(alpha);
    const std::int32_t element = FindLoadElement(k.Hlava);
    if (element >= 0) {
      // The source is -1 because the load comes from no row of the surcharge list. The water loads
      // are marked the same way.
      AppendZatizeni(Prvky, element, -1, k.Hlava.X, k.Hlava.Y, fx, fy);
      continue;
    }
    ReportUnplacedLoad(ChybyVstupu.Get(), 3, i - Kotvy->GetBaseIndex() + 1, 3, k.Hlava.X, k.Hlava.Y, fx, fy);
    AppendZatizeni(Neumistene, -1, -1, k.Hlava.X, k.Hlava.Y, fx, fy);
  }
}

void TBrenzoFaze::VodaNaZatizeni(std::int32_t Kind, TBrenzoZatizeniArray& Prvky, TBrenzoZatizeniArray& Neumistene) {
  TBrenzoBase* base = GetBrenzoBase();
  const TQMKData* mesh = GetSitData();
  if (!base || !mesh) return;
  TLongintList nodes;
  NajdiUzlyTerenu(nodes);
  const std::int32_t count = nodes.GetCount();
  if (count < 2) return;
  const auto point = [&](std::int32_t I) {
    return mesh->MeshNodes.at(static_cast<std::size_t>(nodes.GetValue(nodes.GetBaseIndex() + I)));
  };
  // A stress analysis goes on from the previous stage: it takes the change of the pressure. The
  // safety factor is computed from the start with the stage's whole loads.
  const TBrenzoFaze* previous =
      Kind != 1 && GetIndex() > base->GetStages().GetBaseIndex() ? base->GetFaze(GetIndex() - 1) : nullptr;
  const auto pressure = [&](const TXYPt& P) {
    return base->PorePressureAt(P, *this) - (previous ? base->PorePressureAt(P, *previous) : 0.0);
  };
  // Steps over nodes that share a position, so that a piece has a length and a direction. The next
  // piece starts where this one ended, which leaves no gap in the loaded line.
  for (std::int32_t i = 0; i + 1 < count;) {
    std::int32_t j = i + 1;
    while (j < count && SameXYPoint(point(j), point(i))) ++j;
    if (j >= count) break;
    const TXYPt a = point(i), b = point(j);
    i = j;
    TXYPt pa = a, pb = b;
    // On a vertical face the pressure is read 0.1 to the side, to the right when the line goes
    // down and to the left when it goes up. With the ground below a line running left to right,
    // that is the open side. Only the probe points move; the load stays on the face itself.
    if (std::fabs(a.X - b.X) <= 1e-6) {
      const double shift = a.Y > b.Y ? 0.1 : -0.1;
      pa.X += shift;
      pb.X += shift;
    }
    const double qa = pressure(pa), qb = pressure(pb);
    if (std::fabs(qa) <= 1e-5 && std::fabs(qb) <= 1e-5) continue;
    if (CarriesNothing(qa, qb)) continue;
    // The load acts at right angles to the piece, to the right of its direction. A level piece
    // running in +x has phi = 0 and is pressed straight down, so reversing the node order would
    // reverse the load.
    const double phi = std::atan2(b.Y - a.Y, b.X - a.X);
    const std::int32_t element = FindLoadElement({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    if (element >= 0) {
      for (const TEdgePointLoad& p : EdgePointLoads(a, b, qa, qb))
        AppendZatizeni(Prvky, element, -1, p.At.X, p.At.Y, p.Magnitude * std::sin(phi), -p.Magnitude * std::cos(phi));
      continue;
    }
    const double r = Distance(a, b) * (qa + qb) / 2;
    const double fx = r * std::sin(phi), fy = -r * std::cos(phi);
    const double t = (qa + 2 * qb) / (3 * (qa + qb));
    const TXYPt at{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    ReportUnplacedLoad(ChybyVstupu.Get(), 3, 0, 4, at.X, at.Y, fx, fy);
    AppendZatizeni(Neumistene, -1, -1, at.X, at.Y, fx, fy);
  }
}

// ---- Terrain nodes, generated supports and node status ----------------------------------------------

void TBrenzoFaze::NajdiUzlyTerenu(TLongintList& List) {
  List.Clear();
  const TQMKData* mesh = GetSitData();
  if (!mesh || mesh->MeshNodes.empty()) return;
  // The status says which nodes stand in active regions; one left from another mesh would pick
  // wrong nodes or none.
  if (StatusUzlu.size() != mesh->MeshNodes.size()) VytvorStatusUzlu(nullptr);
  const std::unique_ptr<TXYPtList> terrain = GetTerrainLine(true);
  for (std::int32_t i = terrain->GetBaseIndex(); i <= terrain->GetLastIndex(); ++i) {
    const std::unique_ptr<TLongintList> at = mesh->MeshNodesAt(terrain->GetPoint(i));
    // Several mesh nodes can share one position. Only the first one with an active region is
    // taken, so a terrain point adds at most one node. Beam nodes never qualify, as
    // VytvorStatusUzlu leaves their region flag unset.
    for (std::int32_t k = at->GetBaseIndex(); k <= at->GetLastIndex(); ++k) {
      const std::int32_t node = at->GetValue(k);
      if (node >= 0 && static_cast<std::size_t>(node) < StatusUzlu.size() && StatusUzlu[node].AktivniOblast) {
        List.Add(node);
        break;
      }
    }
  }
}

void TBrenzoFaze::GenerujPodepreni(TBrenzoPodepreniList& List) {
  List.Clear();
  TBrenzoBase* base = GetBrenzoBase();
  const TQMKData* mesh = GetSitData();
  if (!base || !mesh) return;
  // The layer under the last interface reaches down to the world bottom.
  double bottom = base->YMin;
  const TQLRozhrani2DList& interfaces = GetRozhrani();
  if (interfaces.GetCount() > 0) {
    const TQLRozhrani2D& last = *interfaces.GetItem(interfaces.GetLastIndex());
    for (std::int32_t k = last.GetBaseIndex(); k <= last.GetLastIndex(); ++k) bottom = std::min(bottom, last.GetPoint(k).Y);
  }
  for (std::size_t n = 0; n < mesh->MeshNodes.size(); ++n) {
    const TXYPt p = mesh->MeshNodes[n];
    // Bottom nodes are held in both directions and side nodes in x only, so they can still settle.
    // A corner node matches both tests and is treated as a bottom node, which gives it one support
    // and not two.
    const bool atBottom = velt::fem::SameLength(p.Y, bottom);
    if (!atBottom && !velt::fem::SameLength(p.X, base->XMin) && !velt::fem::SameLength(p.X, base->XMax)) continue;
    auto* support = new TBrenzoPodepreni(base);
    support->Typ = TBrenzoPodepreni::kPevne;
    support->Sx = true;
    support->Sz = atBottom;
    support->Oy = false;
    support->Aktivni = true;
    support->Bod = p;
    // The zero-based node index, which VytvorStatusUzlu uses directly to mark the node as
    // supported.
    support->Uzel = static_cast<std::int32_t>(n);
    List.Add(support);
  }
}

void TBrenzoFaze::VytvorStatusUzlu(velt::fem::TBrenzoProgress* Progress) {
  const TQMKData* mesh = GetSitData();
  // Cleared before the mesh is checked, so a stage without a mesh ends with an empty status and
  // not with an outdated one.
  StatusUzlu.clear();
  if (!mesh) return;
  const auto count = static_cast<std::int32_t>(mesh->MeshNodes.size());
  StatusUzlu.assign(static_cast<std::size_t>(count), TStatusUzlu{});
  // One pass over the elements instead of a search per node.
  std::vector<std::int32_t> position(static_cast<std::size_t>(count), -1), region(static_cast<std::size_t>(count), -1);
  std::vector<bool> free(static_cast<std::size_t>(count), false), supported(static_cast<std::size_t>(count), false);
  const auto inRange = [&](std::int32_t N) { return N >= 0 && N < count; };
  for (std::size_t e = 0; e < mesh->Elements.size(); ++e) {
    const velt::fem::TPrvek& element = mesh->Elements[e];
    if (element.Kind != 0 && element.Kind != 1) continue;
    for (std::size_t k = 0; k < element.Nodes.size(); ++k)
      if (inRange(element.Nodes[k]) && position[element.Nodes[k]] < 0)
        position[element.Nodes[k]] = static_cast<std::int32_t>(k);
  }
  for (std::int32_t r = 0; r < mesh->Regions->GetCount(); ++r)
    for (std::int32_t e : mesh->Region(r)->Elements) {
      if (e < 0 || static_cast<std::size_t>(e) >= mesh->Elements.size()) continue;
      for (std::int32_t n : mesh->Elements[static_cast<std::size_t>(e)].Nodes)
        if (inRange(n) && region[n] < 0) region[n] = r;
    }
  for (std::int32_t e = mesh->BeamFirst; mesh->BeamCount > 0 && e < mesh->BeamFirst + mesh->BeamCount; ++e) {
    if (e < 0 || static_cast<std::size_t>(e) >= mesh->Elements.size()) break;
    for (std::int32_t n : mesh->Elements[static_cast<std::size_t>(e)].Nodes)
      if (inRange(n)) free[n] = true;
  }
  for (const TBrenzoPodepreniList* list : {Podepreni.get(), PodepreniGener.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
      if (inRange(list->GetItem(i)->Uzel)) supported[list->GetItem(i)->Uzel] = true;

  for (std::int32_t n = 0; n < count; ++n) {
    if (Progress && n % 500 == 0)
      Progress->SetText(velt::fem::FillText("Status bodů... (%s z %s)", {std::to_string(n), std::to_string(count - 1)}));
    TStatusUzlu& status = StatusUzlu[n];
    status.Podepreny = supported[n] ? 1 : 0;
    status.Volny = free[n] ? 1 : 0;
    // Beam nodes need not belong to a region, so they leave here with only the support and beam
    // flags set. For the remaining nodes a missing element or region is an internal error.
    if (status.Volny) continue;
    if (position[n] < 0) RaiseInternalError(kBrenzoBaseUnit, 84);
    if (region[n] < 0) RaiseInternalError(kBrenzoBaseUnit, 85);
    status.PoziceVPrvku = position[n];
    status.Oblast = region[n];
    // Mesh regions and the stage's regions are matched by position alone. A mesh region beyond the
    // end of Oblasti counts as inactive.
    const std::int32_t item = Oblasti->GetBaseIndex() + region[n];
    status.AktivniOblast =
        item <= Oblasti->GetLastIndex() && Oblasti->GetItem(item)->Aktivni == TBrenzo_Oblast::kAktivni ? 1 : 0;
  }
}

// ---- Geo-reinforcement pieces and line-support reactions ----------------------------------------------

void TBrenzoFaze::KotvyNaVolnePrvky() {
  TBrenzoBase* base = GetBrenzoBase();
  for (std::int32_t i = Kotvy->GetBaseIndex(); i <= Kotvy->GetLastIndex(); ++i) {
    TBrenzoKotva& k = *Kotvy->GetItem(i);
    if (k.Druh != TBrenzoKotva::kGeovyztuha) continue;
    // A reinforcement carried over from the previous stage keeps the same pieces and numbers. The
    // earlier stage must therefore have been processed first.
    if (k.Predchozi) {
      k.Prvky = k.Predchozi->Prvky;
      continue;
    }
    // Pieces that already exist are kept, so a repeated call neither renumbers them nor uses up
    // the document's counter.
    if (!k.Prvky.empty()) continue;
    const std::vector<TXYPt> points = SplitAlongMesh(GetSitData(), k.Hlava, k.Konec);
    const std::int32_t index = i - Kotvy->GetBaseIndex();
    // No mesh edge cuts the reinforcement between its ends, so it stays one piece under its own
    // number. CisloReseni 5 gives the nodes 9 and 10.
    if (points.size() <= 2) {
      TInfoFreeElemChild child;
      child.Cislo = k.CisloReseni;
      child.UzelZac = 2 * k.CisloReseni - 1;
      child.UzelKon = 2 * k.CisloReseni;
      child.IndexPolozky = index;
      child.Zacatek = k.Hlava;
      child.Konec = k.Konec;
      k.Prvky.push_back(child);
      continue;
    }
    if (!base) RaiseInternalError(kBrenzoBaseUnit, 66, "fáze bez svého dokumentu");
    for (std::size_t p = 0; p + 1 < points.size(); ++p) {
      // Stops while twice the counter still fits in 32 bits, since the node numbers below are
      // derived from that product.
      if (base->PocitadloKotev >= std::numeric_limits<std::int32_t>::max() / 2) throw EIntOverflow();
      const std::int32_t counter = ++base->PocitadloKotev;
      TInfoFreeElemChild child;
      child.Cislo = counter;
      child.UzelZac = p == 0 ? k.UzelHlavy : k.Prvky.back().UzelKon;
      child.UzelKon = p + 2 == points.size() ? k.UzelKonce : p == 0 ? 2 * counter : child.UzelZac + 1;
      child.IndexPolozky = index;
      child.Zacatek = points[p];
      child.Konec = points[p + 1];
      k.Prvky.push_back(child);
    }
  }
}

void TBrenzoFaze::PodepreniLinieNaReakce() {
  // Done before the early return, so that records of an earlier mesh do not survive when there is
  // none now.
  PodepreniLinieSit->ClearReactions();
  const TBrenzoBase* base = GetBrenzoBase();
  const TQMKData* mesh = GetSitData();
  if (!base || !mesh) return;
  for (std::int32_t i = PodepreniLinieSit->GetBaseIndex(); i <= PodepreniLinieSit->GetLastIndex(); ++i) {
    TBrenzoPodepreniLinie& support = *PodepreniLinieSit->GetItem(i);
    support.Reakce.clear();
    // A support whose line is not in the mesh is left with an empty list of records.
    if (support.IndLinie < 0 || support.IndLinie >= mesh->Lines->GetCount()) continue;
    for (std::int32_t node : MeshLineNodeNumbers(*mesh->Line(support.IndLinie), *base, false, false)) {
      TInfoReakceLinie record;
      record.Uzel = node;
      support.Reakce.push_back(record);
    }
  }
}

// ---- Constraint node lists -------------------------------------------------------------------------------

void TBrenzoFaze::AddListNode(TBrenzoVazbyUzlu& Lists, std::int32_t List, std::int32_t Node) {
  if (List < 0 || List >= kVazbaPocet) RaiseInternalError(kBrenzoBaseUnit, 12);
  // Each number is followed by a comma, the last one too: nodes 4 and 9 give "5,10,". Repeated
  // nodes are not filtered out.
  Lists.Uzly[List] += std::to_string(static_cast<std::int64_t>(Node) + 1) + ",";
  Lists.Pouzito[List] = true;
}

void TBrenzoFaze::AddListNodesAt(TBrenzoVazbyUzlu& Lists, std::int32_t List, const TXYPt& P) {
  const TQMKData* mesh = GetSitData();
  if (!mesh) return;
  const std::unique_ptr<TLongintList> nodes = mesh->MeshNodesAt(P);
  for (std::int32_t k = nodes->GetBaseIndex(); k <= nodes->GetLastIndex(); ++k) AddListNode(Lists, List, nodes->GetValue(k));
}

void TBrenzoFaze::AddSupportNode(TBrenzoVazbyUzlu& Lists, const TBrenzoPodepreni& Support, std::int32_t Node) {
  // These supports impose no constraint and leave the lists untouched. The test has to come before
  // the type check below, which accepts kPevne only.
  if (Support.Typ == TBrenzoPodepreni::kPruzne) return;
  if (Support.Typ != TBrenzoPodepreni::kPevne) RaiseInternalError(kBrenzoBaseUnit, 12);
  const std::int32_t type = SupportConstraintType(Support.Sx, Support.Sz, Support.Oy);
  if (type >= 0) {
    AddListNode(Lists, type, Node);
    return;
  }
  // Past this line Oy is set together with exactly one of Sx and Sz, since the other combinations
  // have a type of their own. That is why looking at Sx alone is enough to choose the
  // displacement.
  if (!Support.Oy) return;  // restrains nothing
  // No single type restrains a displacement with the rotation: the node takes the two types
  // that together restrain exactly that, and the user is told once per node.
  AddListNode(Lists, Support.Sx ? kVazbaPosunX : kVazbaPosunY, Node);
  AddListNode(Lists, kVazbaPootoceni, Node);
  const std::string text = velt::fem::FillText(
      "Podpora v uzlu č. %s omezuje posun %s a pootočení: do výpočtu zadána jako dvě podpory (posun %s, pootočení).",
      {std::to_string(static_cast<std::int64_t>(Node) + 1), Support.Sx ? "x" : "z", Support.Sx ? "x" : "z"});
  // The constraints are already in the lists at this point, so a stage without a message collector
  // loses only the notice.
  if (!ChybyVstupu) return;
  const std::u16string wide = BrenzoUtf16(text);
  std::int32_t count = 0;
  velt::com::OleCheck(ChybyVstupu->get_Count(&count));
  // The text contains the node number and the direction, so an equal text means the same notice
  // for the same node. An entry whose text cannot be read is passed over.
  for (std::int32_t i = 0; i < count; ++i) {
    std::u16string existing;
    if (ChybyVstupu->get_Text(i, &existing) == velt::com::S_OK && existing == wide) return;
  }
  velt::com::OleCheck(ChybyVstupu->Add(2, wide, nullptr));
}

void TBrenzoFaze::AddSupportNodesAt(TBrenzoVazbyUzlu& Lists, const TBrenzoPodepreni& Support, const TXYPt& P) {
  const TQMKData* mesh = GetSitData();
  if (!mesh) return;
  const std::unique_ptr<TLongintList> nodes = mesh->MeshNodesAt(P);
  for (std::int32_t k = nodes->GetBaseIndex(); k <= nodes->GetLastIndex(); ++k)
    AddSupportNode(Lists, Support, nodes->GetValue(k));
}

// ---- Unloading of an excavated region -----------------------------------------------------------------

bool TBrenzoFaze::IsTotalStressUnloading(std::int32_t Region) const {
  const TQMKData* mesh = GetSitData();
  // A region that cannot be looked up gives the same answer as one enclosed entirely by active
  // beams.
  if (!mesh || Region < 0 || Region >= mesh->Regions->GetCount()) return true;
  const velt::fem::TQMKOblast& region = *mesh->Region(Region);
  for (std::int32_t i = 0; i < region.Lines->GetCount(); ++i) {
    const velt::fem::TQMKLinie* line = region.Line(i);
    if (!line->IsBeam) return false;
    const std::int32_t index = mesh->Lines->IndexOf(line);
    // One inactive beam on a border line is enough to give false. A beam line with no entry in
    // DediraySit does not change the result.
    for (std::int32_t b = DediraySit->GetBaseIndex(); b <= DediraySit->GetLastIndex(); ++b) {
      const TBrenzo_DediraPrvek& beam = *DediraySit->GetItem(b);
      if (!beam.Aktivni && beam.IndLinie == index) return false;
    }
  }
  return true;
}
