#include "HXOPoly.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "HXGeom2D.h"
#include "HXMath.h"
#include "WRStream.h"

namespace velt {

namespace {

constexpr double Fixed = 1e-10;

// Two segments whose boxes lie apart by more than any tolerance of the segment test cannot meet;
// skipping them leaves every answer as it was and keeps long outlines fast.
bool BoxesApart(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D) {
  const double M = 2.0 * std::max(std::fabs(CompareTolerance), Fixed);
  return std::max(A.X, B.X) + M < std::min(C.X, D.X) || std::max(C.X, D.X) + M < std::min(A.X, B.X) ||
         std::max(A.Y, B.Y) + M < std::min(C.Y, D.Y) || std::max(C.Y, D.Y) + M < std::min(A.Y, B.Y);
}

int SegmentsMeet(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P) {
  if (BoxesApart(A, B, C, D)) return 1;
  return SegmentsIntersection(A, B, C, D, P, 0);
}

// A point strictly between the ends of an edge in both coordinates, or equal to an end.
bool WithinEdge(const TXYPt& X, const TXYPt& Pi, const TXYPt& Pn) {
  if (SameXYPoint(X, Pi) || SameXYPoint(X, Pn)) return true;
  return (X.X - Pi.X) * (X.X - Pn.X) < -Fixed && (X.Y - Pi.Y) * (X.Y - Pn.Y) < -Fixed;
}

struct Flags {
  bool In = false, On = false, Out = false;
  void Mark(uint8_t Position) {
    if (Position == 0) In = true;
    else if (Position == 1) On = true;
    else Out = true;
  }
};

// A result list as the routines receive it: created with the polygon's base index when the
// variable is empty, cleared otherwise; Drop frees it again only when it was created here.
struct ResultList {
  std::unique_ptr<TXYPtList>& Var;
  bool Created;
  ResultList(std::unique_ptr<TXYPtList>& V, int32_t BaseIndex) : Var(V), Created(!V) {
    if (Created) {
      Var = std::make_unique<TXYPtList>();
      Var->SetBaseIndex(BaseIndex);
    } else {
      Var->Clear();
    }
  }
  void Drop() {
    if (Created) Var.reset();
  }
};

// The points on segment A-B where a polygon vertex lies inside it (not at its ends).
bool VertexInsideSegment(const TXYPt& A, const TXYPt& B, const TXYPt& V) {
  double D = 0.0;
  if (!PtLineDistance(A, B, V, D) || D >= Fixed) return false;
  TXYPt X{};
  return SegmentsIntersection(A, B, V, V, X, 0) == 0 && !SameXYPoint(X, A) && !SameXYPoint(X, B);
}

// Restores a polygon's own orientation when a routine reversed it for the call.
struct ReverseBack {
  THXPolygon& Polygon;
  bool Reversed = false;
  ~ReverseBack() {
    if (Reversed) Polygon.Reverse();
  }
};

// A point farther than twice the tolerance outside an edge's box is not on the edge; the cheap
// test spares the exact one on all the edges far away.
double NearMargin() { return 4.0 * std::max(std::fabs(CompareTolerance), Fixed); }

bool OutsideNearBox(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Near) {
  return P.X < std::min(A.X, B.X) - Near || P.X > std::max(A.X, B.X) + Near || P.Y < std::min(A.Y, B.Y) - Near ||
         P.Y > std::max(A.Y, B.Y) + Near;
}

// Whether the edge from A to B crosses the ray from P towards +x, counted half-open in y so that
// a vertex on the ray's level counts once.
bool CrossesRay(const TXYPt& P, const TXYPt& A, const TXYPt& B) {
  return (A.Y > P.Y) != (B.Y > P.Y) && P.X < A.X + (P.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y);
}

// The position of P against the closed ring V in one pass over its edges: on the boundary (1)
// when the point lies on an edge within the tolerance, with Edge the first such edge (a vertex
// thus reports the edge that ends there, vertex 0 the first edge); otherwise inside (0) or
// outside (2) by the parity of the edges crossing a ray from it.
uint8_t RingPosition(std::span<const TXYPt> V, const TXYPt& P, size_t& Edge) {
  const size_t N = V.size();
  const double Near = NearMargin();
  bool Inside = false;
  const double Above = P.Y + Near, Below = P.Y - Near;
  for (size_t I = 0; I < N; ++I) {
    const TXYPt& A = V[I];
    const TXYPt& B = V[I + 1 == N ? 0 : I + 1];
    // An edge wholly above or below the point's level, beyond the margin, neither holds the
    // point nor crosses its ray: most edges leave here.
    if ((A.Y > Above && B.Y > Above) || (A.Y < Below && B.Y < Below)) continue;
    if (!OutsideNearBox(P, A, B, Near) && PtOnSegment(A, B, P, 1)) {
      Edge = I;
      return 1;
    }
    if (CrossesRay(P, A, B)) Inside = !Inside;
  }
  return Inside ? 0 : 2;
}

uint8_t RingPosition(std::span<const TXYPt> V, const TXYPt& P) {
  size_t Edge = 0;
  return RingPosition(V, P, Edge);
}

// A convex ring answered in logarithmic time: its edges form a rising and a falling chain in y,
// so the edges near a point's level, the only ones that can hold it or cross its ray, are found
// by halving. The answers are RingPosition's. Valid() is false for a ring that is not two such
// chains (a ring winding more than once); RingPosition then serves.
class TConvexRing {
 public:
  explicit TConvexRing(std::span<const TXYPt> V) : V_(V) {
    const size_t N = V.size();
    if (N < 3) return;
    size_t Low = 0, High = 0;
    for (size_t I = 0; I < N; ++I) {
      if (!std::isfinite(V[I].X) || !std::isfinite(V[I].Y)) return;
      if (V[I].Y < V[Low].Y) Low = I;
      if (V[I].Y > V[High].Y) High = I;
    }
    if (Low == High) return;  // a flat ring has no chains
    // Each chain read in ring order: vertex K of the rising chain is ring vertex Low + K, of the
    // falling one High + K (round the ring); edge K runs from chain vertex K to K + 1.
    Rise_ = {Low, (High + N - Low) % N + 1};
    Fall_ = {High, (Low + N - High) % N + 1};
    for (size_t K = 1; K < Rise_.Count; ++K)
      if (Y(Rise_, K) < Y(Rise_, K - 1)) return;
    for (size_t K = 1; K < Fall_.Count; ++K)
      if (Y(Fall_, K) > Y(Fall_, K - 1)) return;
    Valid_ = true;
  }

  bool Valid() const { return Valid_; }

  // Only whether the point is inside, on the boundary or outside: which edge holds a point on
  // the boundary is not looked for.
  uint8_t Position(const TXYPt& P) const {
    if (!Valid_) return RingPosition(V_, P);
    const double Near = NearMargin();
    // Every edge whose box widened by Near can hold the point lies within twice that of its
    // level (the extra margin covers the rounding of the bounds); each chain has one run of them,
    // and the edge that spans the level half-open, the only one that can cross the ray, is in it.
    const double Lo = P.Y - 2 * Near, Hi = P.Y + 2 * Near;
    bool Inside = false;
    {
      // Rising: edge K spans [Y(K), Y(K + 1)]; the run starts at the first top not below Lo.
      const size_t K0 = FirstIndex(Rise_, RiseHint_, [Lo](double Y) { return Y < Lo; }) - 1;
      bool Crossed = false;
      for (size_t K = K0; K + 1 < Rise_.Count && Y(Rise_, K) <= Hi; ++K) {
        const TXYPt &A = At(Rise_, K), &B = At(Rise_, K + 1);
        if (!OutsideNearBox(P, A, B, Near) && PtOnSegment(A, B, P, 1)) return 1;
        if (!Crossed && B.Y > P.Y) {
          Crossed = true;
          if (CrossesRay(P, A, B)) Inside = !Inside;
        }
      }
    }
    {
      // Falling: edge K spans [Y(K + 1), Y(K)]; the run starts at the first bottom not above Hi.
      const size_t K0 = FirstIndex(Fall_, FallHint_, [Hi](double Y) { return Y > Hi; }) - 1;
      bool Crossed = false;
      for (size_t K = K0; K + 1 < Fall_.Count && Y(Fall_, K) >= Lo; ++K) {
        const TXYPt &A = At(Fall_, K), &B = At(Fall_, K + 1);
        if (!OutsideNearBox(P, A, B, Near) && PtOnSegment(A, B, P, 1)) return 1;
        if (!Crossed && !(B.Y > P.Y)) {
          Crossed = true;
          if (CrossesRay(P, A, B)) Inside = !Inside;
        }
      }
    }
    return Inside ? 0 : 2;
  }

 private:
  struct Chain {
    size_t Start = 0, Count = 0;  // first ring vertex, number of vertices
  };

  const TXYPt& At(const Chain& C, size_t K) const {
    const size_t I = C.Start + K;
    return V_[I < V_.size() ? I : I - V_.size()];
  }
  double Y(const Chain& C, size_t K) const { return At(C, K).Y; }

  // The first chain vertex from 1 at which Before (true for a prefix of the levels from vertex 1
  // on) turns false, or the vertex count. Points asked one after another round an outline lie
  // close together, so the search starts where the last one ended and widens its steps from
  // there.
  template <class Pred>
  size_t FirstIndex(const Chain& C, size_t& Hint, Pred Before) const {
    const size_t End = C.Count;
    size_t Lo = 1, Hi = End;  // the answer lies in [Lo, Hi]
    size_t H = std::clamp<size_t>(Hint, 1, End);
    if (H < End && Before(Y(C, H))) {
      for (size_t Step = 1;; Step *= 2) {
        Lo = H + 1;
        if (Step >= End - H || !Before(Y(C, H + Step))) {
          Hi = std::min(H + Step, End);
          break;
        }
        H += Step;
      }
    } else {
      Hi = H;
      for (size_t Step = 1;; Step *= 2) {
        if (Step > H - 1 || Before(Y(C, H - Step))) {
          Lo = Step > H - 1 ? 1 : H - Step + 1;
          break;
        }
        Hi = H - Step;
      }
    }
    while (Lo < Hi) {
      const size_t M = Lo + (Hi - Lo) / 2;
      if (Before(Y(C, M)))
        Lo = M + 1;
      else
        Hi = M;
    }
    return Hint = Lo;
  }

  std::span<const TXYPt> V_;
  Chain Rise_, Fall_;
  mutable size_t RiseHint_ = 1, FallHint_ = 1;
  bool Valid_ = false;
};

// The box of each edge of a ring, sorted by its left end, for finding the pairs of edges that can
// meet without testing every pair.
struct EdgeBox {
  double MinX, MaxX, MinY, MaxY;
  size_t Index;
};

// Sorts edge boxes by their left ends; the order of equal ends is of no concern to the
// sweep. The left ends of a convex ring's edges, read round the ring, rise and fall in a few
// runs, which are merged in linear time; any other ring is sorted.
void SortByLeftEnd(std::vector<EdgeBox>& Keys) {
  auto Less = [](const EdgeBox& L, const EdgeBox& R) { return L.MinX < R.MinX; };
  std::vector<size_t> Starts;
  for (size_t I = 0; I < Keys.size();) {
    if (Starts.size() == 8) {
      std::sort(Keys.begin(), Keys.end(), Less);
      return;
    }
    Starts.push_back(I);
    size_t J = I + 1;
    if (J < Keys.size() && Keys[J].MinX < Keys[I].MinX) {
      while (J < Keys.size() && !(Keys[J - 1].MinX < Keys[J].MinX)) ++J;
      std::reverse(Keys.begin() + static_cast<std::ptrdiff_t>(I), Keys.begin() + static_cast<std::ptrdiff_t>(J));
    } else {
      while (J < Keys.size() && !(Keys[J].MinX < Keys[J - 1].MinX)) ++J;
    }
    I = J;
  }
  const auto At = [&](size_t K) { return Keys.begin() + static_cast<std::ptrdiff_t>(K); };
  for (size_t R = 1; R < Starts.size(); ++R)
    std::inplace_merge(Keys.begin(), At(Starts[R]), R + 1 < Starts.size() ? At(Starts[R + 1]) : Keys.end(), Less);
}

// The edge boxes of a ring sorted by their left ends; Valid is false when a coordinate is not
// finite, and such outlines are compared pair by pair.
struct SortedEdges {
  std::vector<EdgeBox> Boxes;
  bool Valid = true;
  explicit SortedEdges(std::span<const TXYPt> V) {
    const size_t N = V.size();
    Boxes.reserve(N);
    for (size_t I = 0; I < N && Valid; ++I) {
      const TXYPt &A = V[I], &B = V[I + 1 == N ? 0 : I + 1];
      Valid = std::isfinite(A.X) && std::isfinite(A.Y);
      Boxes.push_back({std::min(A.X, B.X), std::max(A.X, B.X), std::min(A.Y, B.Y), std::max(A.Y, B.Y), I});
    }
    if (Valid) SortByLeftEnd(Boxes);
  }
};

// The margin within which BoxesApart still lets two edges be tested.
double PairMargin() { return 2.0 * std::max(std::fabs(CompareTolerance), Fixed); }

bool BoxesNear(const EdgeBox& L, const EdgeBox& R, double M) {
  return !(L.MaxX + M < R.MinX || R.MaxX + M < L.MinX || L.MaxY + M < R.MinY || R.MaxY + M < L.MinY);
}

// Calls Visit(I, J) for every edge I of ring A and edge J of ring B whose boxes are not apart by
// more than the pair margin (every pair BoxesApart lets through), in no particular order, until
// Visit answers true; answers whether it did. A sweep in x keeps only the edges that still reach
// the sweep line, so convex and most other outlines cost about n log n.
template <class F>
bool ForEdgePairs(const SortedEdges& SA, const SortedEdges& SB, size_t NA, size_t NB, F&& Visit) {
  if (!SA.Valid || !SB.Valid) {
    for (size_t I = 0; I < NA; ++I)
      for (size_t J = 0; J < NB; ++J)
        if (Visit(I, J)) return true;
    return false;
  }
  const std::vector<EdgeBox>&BA = SA.Boxes, &BB = SB.Boxes;
  const double M = PairMargin();
  std::vector<const EdgeBox*> ActiveA, ActiveB;
  size_t IA = 0, IB = 0;
  while (IA < BA.size() || IB < BB.size()) {
    const bool FromA = IB == BB.size() || (IA < BA.size() && BA[IA].MinX <= BB[IB].MinX);
    const EdgeBox& E = FromA ? BA[IA++] : BB[IB++];
    std::vector<const EdgeBox*>& Others = FromA ? ActiveB : ActiveA;
    // An edge that ends left of this one's start by more than the margin meets none from here on.
    for (size_t K = 0; K < Others.size();) {
      const EdgeBox* O = Others[K];
      if (O->MaxX + M < E.MinX) {
        Others[K] = Others.back();
        Others.pop_back();
        continue;
      }
      if (BoxesNear(E, *O, M) && (FromA ? Visit(E.Index, O->Index) : Visit(O->Index, E.Index))) return true;
      ++K;
    }
    (FromA ? ActiveA : ActiveB).push_back(&E);
  }
  return false;
}

template <class F>
bool ForEdgePairs(std::span<const TXYPt> A, std::span<const TXYPt> B, F&& Visit) {
  return ForEdgePairs(SortedEdges(A), SortedEdges(B), A.size(), B.size(), std::forward<F>(Visit));
}

// As ForEdgePairs for the pairs of two different edges of one ring, each pair once with the
// lower index first.
template <class F>
bool ForEdgePairsWithin(std::span<const TXYPt> V, F&& Visit) {
  const SortedEdges Sorted(V);
  const std::vector<EdgeBox>& Boxes = Sorted.Boxes;
  if (!Sorted.Valid) {
    for (size_t I = 0; I < V.size(); ++I)
      for (size_t J = I + 1; J < V.size(); ++J)
        if (Visit(I, J)) return true;
    return false;
  }
  const double M = PairMargin();
  std::vector<const EdgeBox*> Active;
  for (const EdgeBox& E : Boxes) {
    for (size_t K = 0; K < Active.size();) {
      const EdgeBox* O = Active[K];
      if (O->MaxX + M < E.MinX) {
        Active[K] = Active.back();
        Active.pop_back();
        continue;
      }
      if (BoxesNear(E, *O, M) && Visit(std::min(E.Index, O->Index), std::max(E.Index, O->Index))) return true;
      ++K;
    }
    Active.push_back(&E);
  }
  return false;
}

}  // namespace

VELT_DEFINE_CLASS(THXPolygon, TXYPtList)

namespace {
// The unit makes its polygons readable from streams when it is loaded.
const bool PolygonRegistered = (RegisterPersistentClass(THXPolygon::StaticClass()), true);
}  // namespace

THXPolygon::THXPolygon(std::span<const TXYPt> Points, int32_t BaseIndex) : TXYPtList(Points) {
  SetBaseIndex(BaseIndex);
}

void THXPolygon::Load(TStream& Stream, std::int32_t Context) {
  TXYPtList::Load(Stream, Context);
  ReadVersion(Stream, 0);
}

void THXPolygon::Store(TStream& Stream, std::int32_t Context) const {
  TXYPtList::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void WritePolygonPoints(TStream& Stream, const TXYPtList* Points) { WriteObject(Stream, Points, 0); }

std::unique_ptr<TVeltObject> ReadPolygonPoints(TStream& Stream) {
  std::unique_ptr<TVeltObject> Read = velt::ReadObjectExpecting(Stream, TCustomDataVector::StaticClass(), 0);
  if (RealsAreDoubles || !Read) return Read;
  // Older data: records of two 10-byte extended values, x then y.
  const auto* Old = dynamic_cast<const TCustomDataVector*>(Read.get());
  if (!Old || Old->GetSizeItem() != 20) return Read;
  auto Fresh = std::make_unique<THXPolygon>();
  Fresh->TakeCapacity(*Old);
  Fresh->SetBaseIndex(Old->GetBaseIndex());
  Fresh->SetCount(Old->GetCount());
  const auto* Bytes = static_cast<const std::uint8_t*>(Old->GetData());
  TXYPt* Points = Fresh->GetPoints();
  for (std::int32_t I = 0; I < Old->GetCount(); ++I)
    Points[I] = {ExtendedToDouble(Bytes + I * 20), ExtendedToDouble(Bytes + I * 20 + 10)};
  return Fresh;
}

// ---- Measures ---------------------------------------------------------------------------------

double THXPolygon::SignedArea() const {
  const auto Items = Pts(*this);
  const auto& V = Items;
  double S = 0.0;
  for (size_t I = 0; I < V.size(); ++I) {
    const TXYPt& P = V[I];
    const TXYPt& Q = V[I + 1 == V.size() ? 0 : I + 1];
    S += (P.X - Q.X) * (P.Y + Q.Y) / 2.0;
  }
  return S;
}

double THXPolygon::Area() const { return std::fabs(SignedArea()); }

void THXPolygon::Reverse() {
  std::vector<TXYPt> V = PtsCopy(*this);
  for (std::size_t i = 1, j = V.size(); j > 0 && i < --j; ++i) std::swap(V[i], V[j]);  // keeps the first point
  SetPts(*this, V);
}

bool THXPolygon::IsConvex() {
  const auto Items = Pts(*this);
  ReverseBack Guard{*this};
  if (SignedArea() < 0.0) {
    Reverse();
    Guard.Reversed = true;
  }
  const auto& V = Items;
  const size_t N = V.size();
  // Each edge's length serves two triples: as the second of one and the first of the next.
  double Next = N > 0 ? PtDistance(V[(N + N - 2) % N], V[(N + N - 1) % N]) : 0.0;
  for (size_t K = 0; K < N; ++K) {
    // The first triple is (last − 1, last, first), then each vertex in turn.
    const TXYPt& A = V[K >= 2 ? K - 2 : (K + N - 2) % N];
    const TXYPt& B = V[K >= 1 ? K - 1 : (K + N - 1) % N];
    const TXYPt& C = V[K];
    const double L1 = Next, L2 = PtDistance(B, C);
    Next = L2;
    if (L1 <= Fixed || L2 <= Fixed) continue;
    const double DX1 = (B.X - A.X) / L1, DY1 = (B.Y - A.Y) / L1, DX2 = (C.X - B.X) / L2, DY2 = (C.Y - B.Y) / L2;
    if ((DX1 >= 0 && DX2 >= 0 && DY2 < DY1) || (DX1 >= 0 && DX2 < 0 && DY2 <= -DY1) ||
        (DX1 < 0 && DX2 > 0 && DY2 >= -DY1) || (DX1 < 0 && DX2 <= 0 && DY2 > DY1))
      return false;
  }
  return true;
}

int16_t THXPolygon::Centroid(TXYPt& C) const {
  const auto Items = Pts(*this);
  // The signed area keeps the sign of the moment sums, so either orientation gives the centre.
  const double A = SignedArea();
  double SX = 0.0, SY = 0.0;
  const auto& V = Items;
  for (size_t I = 0; I < V.size(); ++I) {
    const double X1 = V[I].X, Y1 = V[I].Y, X2 = V[(I + 1) % V.size()].X, Y2 = V[(I + 1) % V.size()].Y;
    SX += (X1 * X1 + X1 * X2 + X2 * X2) * (Y2 - Y1) / 6.0;
    SY += (X1 - X2) * (Y1 * Y1 + Y1 * Y2 + Y2 * Y2) / 6.0;
  }
  if (std::fabs(A) < Fixed) return 1;
  C = TXYPt{SX / A, SY / A};
  return 0;
}

void THXPolygon::RemoveDuplicates() {
  std::vector<TXYPt> Items = PtsCopy(*this);
  for (bool Removed = true; Removed;) {
    Removed = false;
    size_t I = 0;
    while (I < Items.size()) {
      if (SameXYPoint(Items[I], Items[(I + 1) % Items.size()])) {
        Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(I));
        Removed = true;
      } else {
        ++I;
      }
    }
  }
  SetPts(*this, Items);
}

bool PolygonSelfIntersects(const TXYPtList& Points) {
  THXPolygon W(Pts(Points), Points.GetBaseIndex());
  W.RemoveDuplicates();
  const auto V = Pts(W);
  const size_t N = V.size();
  // Neighbouring edges share a vertex and are not tested; nor are the first and the closing edge.
  return ForEdgePairsWithin(V, [&](size_t I, size_t J) {
    if (J < I + 2 || (I == 0 && J == N - 1)) return false;
    TXYPt X{};
    return SegmentsMeet(V[I], V[I + 1], V[J], V[(J + 1) % N], X) == 0;
  });
}

// ---- Position of a point ---------------------------------------------------------------------------

uint8_t THXPolygon::PointPosition(const TXYPt& P, int32_t& Edge) const {
  size_t At = 0;
  const uint8_t Position = RingPosition(Pts(*this), P, At);
  Edge = Position == 1 ? GetBaseIndex() + static_cast<int32_t>(At) : NoEdge;
  return Position;
}

uint8_t THXPolygon::ContainsPoint(const TXYPt& P) const {
  int32_t Edge = 0;
  return PointPosition(P, Edge);
}

int16_t THXPolygon::InsertBoundaryPoint(const TXYPt& P) {
  if (ContainsPoint(P) != 1) return 1;
  const auto Items = Pts(*this);
  const size_t N = Items.size();
  for (size_t I = 0; I < N; ++I) {
    const TXYPt A = Items[I], B = Items[(I + 1) % N];
    double S = 0.0;
    bool Accept = SameXYPoint(P, A) || SameXYPoint(P, B);
    if (!Accept && StationAndSide(A, B, P, S) == 0) Accept = S >= 0.0 && S <= PtDistance(A, B);
    if (Accept) {
      InsertPoint(GetBaseIndex() + static_cast<int32_t>(I) + 1, P);
      return 0;
    }
  }
  RaiseInternalError("HXOPoly", 1);
}

uint8_t THXPolygon::FindLabelPosition(const std::vector<const TXYPtList*>& Obstacles, double SizeX,
                                      double SizeY, TXYPt& Pos) const {
  const auto Items = Pts(*this);
  TXYPt C{};
  uint8_t Result = 0;
  if (Centroid(C) != 0) {
    // Without area there is no centre of gravity: the search starts from the first vertex.
    Result = 2;
    C = Items.empty() ? TXYPt{} : Items.front();
  }
  double R = 0.0;
  for (const TXYPt& V : Items) R = std::max(R, PtDistance(C, V));
  std::vector<std::unique_ptr<THXPolygon>> Blocks;
  for (const TXYPtList* O : Obstacles)
    if (O) Blocks.push_back(std::make_unique<THXPolygon>(Pts(*O), O->GetBaseIndex()));
  auto Corners = [](const TXYPt& Q, double HX, double HY) {
    return std::vector<TXYPt>{{Q.X + HX, Q.Y + HY}, {Q.X + HX, Q.Y - HY}, {Q.X - HX, Q.Y + HY}, {Q.X - HX, Q.Y - HY}};
  };
  auto Free = [&](const TXYPt& Q) {
    for (const TXYPt& K : Corners(Q, SizeX, SizeY))
      for (const auto& B : Blocks)
        if (B->ContainsPoint(K) == 0) return false;
    return true;
  };
  auto Inside = [&](const TXYPt& Q, double HX, double HY) {
    for (const TXYPt& K : Corners(Q, HX, HY))
      if (ContainsPoint(K) != 0) return false;
    return true;
  };
  if (ContainsPoint(C) == 0) {
    int T = 0, U = 0;
    const auto K = Corners(C, SizeX, SizeY);
    const int DT[4] = {-1, -1, 1, 1}, DU[4] = {-1, 1, -1, 1};
    for (int I = 0; I < 4; ++I)
      if (ContainsPoint(K[static_cast<size_t>(I)]) != 0) {
        T += DT[I];
        U += DU[I];
      }
    Pos = TXYPt{C.X + Sgn(T) * SizeX, C.Y + Sgn(U) * SizeY};
    if (Inside(Pos, SizeX, SizeY) && Free(Pos)) return Result;
  }
  const double F[6] = {0.8, 0.75, 0.667, 0.5, 0.333, 0.25};
  for (double Factor : F)
    for (int J = 0; J <= 12; ++J)
      for (int Sign : {1, -1}) {
        const TXYPt U = UnitVectorOfAngle(-135.0 + Sign * 15.0 * J);
        Pos = TXYPt{C.X + R * Factor * U.X, C.Y + R * Factor * U.Y};
        if (Inside(Pos, SizeX / 2.0, SizeY / 2.0) && Free(Pos)) return Result;
      }
  return 1;
}

// ---- Relations -----------------------------------------------------------------------------------

uint8_t THXPolygon::SegmentRelation(const TXYPt& A, const TXYPt& B) const {
  const auto Items = Pts(*this);
  TXYPtList Points;
  Points.SetBaseIndex(1);
  const size_t N = Items.size();
  for (size_t I = 0; I < N; ++I) {
    const TXYPt& Pi = Items[I];
    const TXYPt& Pn = Items[(I + 1) % N];
    TXYPt X{};
    const int G = SegmentsMeet(A, B, Pi, Pn, X);
    if (G == 0) Points.Add(X);
    if (G == 2 && WithinEdge(A, Pi, Pn) && WithinEdge(B, Pi, Pn)) return 5;
  }
  Points.Add(A);
  Points.Add(B);
  SortPointsXY(Points);
  std::vector<TXYPt> V = PtsCopy(Points);
  for (size_t K = 0; K + 1 < V.size(); ++K) V[K] = MidPoint(V[K], V[K + 1]);
  V.pop_back();
  Flags F;
  for (const TXYPt& M : V) F.Mark(ContainsPoint(M));
  if (F.In && F.Out) return 2;
  if (V.size() == 1) return F.In ? 0 : (F.Out ? 3 : 255);
  return F.In ? 1 : 4;
}

uint8_t THXPolygon::PolylineRelation(const TXYPtList& Points) const {
  const auto Items = Pts(*this);
  Flags F;
  const auto P = Pts(Points);
  for (const TXYPt& Q : P) {
    F.Mark(ContainsPoint(Q));
    if (F.In && F.Out) return 2;
  }
  const size_t N = Items.size();
  for (size_t S = 1; S < P.size(); ++S)
    for (size_t I = 0; I < N; ++I) {
      const TXYPt &A = P[S - 1], &B = P[S], &C = Items[I], &D = Items[(I + 1) % N];
      TXYPt X{};
      if (SegmentsMeet(A, B, C, D, X) == 0 && !SameXYPoint(X, A) && !SameXYPoint(X, B) && !SameXYPoint(X, C) &&
          !SameXYPoint(X, D))
        return 2;
    }
  // The polyline completed by the polygon vertices that lie inside its segments.
  std::vector<TXYPt> W;
  for (size_t S = 0; S < P.size(); ++S) {
    W.push_back(P[S]);
    if (S + 1 < P.size())
      for (const TXYPt& V : Items)
        if (VertexInsideSegment(P[S], P[S + 1], V)) W.push_back(V);
  }
  for (size_t K = 1; K < W.size(); ++K) {
    F.Mark(ContainsPoint(MidPoint(W[K - 1], W[K])));
    if (F.In && F.Out) return 2;
  }
  if (!F.In && !F.Out) return 5;
  if (F.In) return F.On ? 1 : 0;
  return F.On ? 4 : 3;
}

namespace {

// The relation of two outlines (see THXPolygon::Relation, This against Other), given the position
// of a point against This (PosThis) and against Other (PosOther) and the positions of the
// vertices: OtherAt(J) of Other's vertex J against This, ThisAt(I) of This's vertex I against
// Other. Shared by Relation and ConvexIntersection, which answers the positions faster.
// The pairs (edge of Other, edge of this) that BoxesApart lets through, and maybe more, by the
// sweep: called with a visitor, it calls it for each pair until it answers true, and answers
// whether it did.
struct SweptPairs {
  SortedEdges ItemEdges, OtherEdges;
  size_t NS, NO;
  SweptPairs(std::span<const TXYPt> Items, std::span<const TXYPt> OV)
      : ItemEdges(Items), OtherEdges(OV), NS(Items.size()), NO(OV.size()) {}
  template <class F>
  bool operator()(F&& Visit) const {
    return ForEdgePairs(OtherEdges, ItemEdges, NO, NS, std::forward<F>(Visit));
  }
};

template <class PosThis, class PosOther, class OtherAtF, class ThisAtF>
uint8_t RelationOf(std::span<const TXYPt> Items, std::span<const TXYPt> OV, const SweptPairs& Pairs,
                   int32_t OtherBase, PosThis&& PT, PosOther&& PO, OtherAtF&& OtherAt, ThisAtF&& ThisAt) {
  Flags O, S;
  for (size_t J = 0; J < OV.size(); ++J) {
    O.Mark(OtherAt(J));
    if (O.In && O.Out) return 2;
  }
  for (size_t I = 0; I < Items.size(); ++I) {
    S.Mark(ThisAt(I));
    if (S.In && S.Out) return 2;
  }
  if (!O.In && !O.Out && !S.In && !S.Out) return 7;
  const size_t NO = OV.size(), NS = Items.size();
  const bool Cross = Pairs([&](size_t J, size_t I) {
    const TXYPt &A = OV[J], &B = OV[(J + 1) % NO], &C = Items[I], &D = Items[(I + 1) % NS];
    TXYPt X{};
    return SegmentsMeet(A, B, C, D, X) == 0 && !SameXYPoint(X, A) && !SameXYPoint(X, B) && !SameXYPoint(X, C) &&
           !SameXYPoint(X, D);
  });
  if (Cross) return 2;
  // The other outline completed by this polygon's vertices that lie on its edges. Only a vertex
  // on the other's boundary can lie within an edge; with a tolerance finer than that of the
  // segment test every vertex is tried.
  std::vector<std::vector<size_t>> Inserted(NO);
  if (S.On) {
    const bool OnlyOnBoundary = std::fabs(CompareTolerance) >= Fixed;
    for (size_t I = 0; I < NS; ++I) {
      if (OnlyOnBoundary && ThisAt(I) != 1) continue;
      for (size_t J = 0; J < NO; ++J)
        if (VertexInsideSegment(OV[J], OV[(J + 1) % NO], Items[I])) Inserted[J].push_back(I);
    }
  }
  std::vector<TXYPt> W;
  W.reserve(NO + NS);
  for (size_t J = 0; J < NO; ++J) {
    W.push_back(OV[J]);
    for (size_t I : Inserted[J]) {
      // Points of the closing edge are appended; their index is kept in 16 bits.
      if (J + 1 == NO && OtherBase + static_cast<int64_t>(W.size()) == 65535) RaiseInternalError("HXOPoly", 14);
      W.push_back(Items[I]);
    }
  }
  for (size_t K = 0; K < W.size(); ++K) {
    O.Mark(PT(MidPoint(W[K], W[(K + 1) % W.size()])));
    if (O.In && O.Out) return 2;
  }
  (void)PO;
  if (O.In && !S.In) return O.On ? 1 : 0;
  if (O.Out && !S.Out) return O.On ? 4 : 3;
  if (O.Out) return O.On ? 6 : 5;
  return 8;
}

// The crossings of the outlines as OutlineIntersections lists them: along each edge of Other in
// turn, ordered along the edge.
void OutlineCrossings(std::span<const TXYPt> Items, std::span<const TXYPt> OV, const SweptPairs& EdgePairsOf,
                      TXYPtList& Points) {
  const size_t NO = OV.size(), NS = Items.size();
  std::vector<std::pair<size_t, size_t>> Pairs;  // (edge of Other, edge of this)
  EdgePairsOf([&](size_t J, size_t I) {
    Pairs.emplace_back(J, I);
    return false;
  });
  std::sort(Pairs.begin(), Pairs.end());
  TXYPtList Cross;
  for (size_t K = 0; K < Pairs.size();) {
    const size_t J = Pairs[K].first;
    const TXYPt &Q = OV[J], &R = OV[(J + 1) % NO];
    Cross.Clear();
    for (; K < Pairs.size() && Pairs[K].first == J; ++K) {
      if (SameXYPoint(Q, R)) continue;
      const size_t I = Pairs[K].second;
      const TXYPt &P1 = Items[I], &P2 = Items[(I + 1) % NS];
      if (SameXYPoint(P1, P2) || BoxesApart(Q, R, P1, P2)) continue;
      TXYPt X{};
      if (SegmentsIntersectionEx(Q, R, P1, P2, true, false, true, false, X) == 0) Cross.Add(X);
    }
    if (Cross.GetCount() == 0) continue;
    SortPointsXY(Cross);
    const auto C = Pts(Cross);
    if (R.X > Q.X || (R.X == Q.X && R.Y > Q.Y)) {
      for (const TXYPt& X : C) Points.Add(X);
    } else {
      for (size_t M = C.size(); M-- > 0;) Points.Add(C[M]);
    }
  }
}

}  // namespace

uint8_t THXPolygon::Relation(const THXPolygon& Other) const {
  const auto Items = Pts(*this), OV = Pts(Other);
  auto PT = [&](const TXYPt& P) { return RingPosition(Items, P); };
  auto PO = [&](const TXYPt& P) { return RingPosition(OV, P); };
  return RelationOf(
      Items, OV, SweptPairs(Items, OV), Other.GetBaseIndex(), PT, PO, [&](size_t J) { return PT(OV[J]); }, [&](size_t I) { return PO(Items[I]); });
}

uint8_t THXPolygon::CircleRelation(const TXYPt& Centre, double Radius) const {
  const auto Items = Pts(*this);
  if (!(Radius > 0.0)) return 7;
  Flags F;
  for (const TXYPt& V : Items) {
    const double D = PtDistance(Centre, V);
    if (SameValueEps(Radius, D)) F.On = true;
    else if (D > Radius) F.Out = true;
    else F.In = true;
  }
  if (!F.Out) return F.On ? 4 : 3;
  if (F.In) return 2;
  bool Touch = false;
  const size_t N = Items.size();
  for (size_t I = 0; I < N; ++I) {
    TXYPt First{}, Second{};
    const int R = SegmentCircleIntersection(Items[I], Items[(I + 1) % N], Centre, Radius, First, Second);
    if (R == 0) return 2;
    if (R == 1) Touch = true;
  }
  switch (ContainsPoint(Centre)) {
    case 0: return Touch ? 1 : 0;
    case 2: return Touch ? 6 : 5;
    default: return 255;
  }
}

uint8_t THXPolygon::ArcRelation(const TXYPt& Centre, double Radius, double StartAngle, double EndAngle) const {
  const auto Items = Pts(*this);
  if (!(Radius > 0.0)) return 5;
  const double T = std::fabs(CompareTolerance) * 180.0 / Pi / Radius;
  auto Into360 = [](double A) {
    if (!std::isfinite(A)) return 0.0;
    while (A > 360.0) A -= 360.0;
    while (A < 0.0) A += 360.0;
    return A;
  };
  double S = Into360(StartAngle), E = Into360(EndAngle);
  auto ArcPoint = [&](double A) {
    const double R = DegToRad(A);
    return TXYPt{Centre.X + Radius * std::cos(R), Centre.Y + Radius * std::sin(R)};
  };
  Flags F;
  const uint8_t StartPos = ContainsPoint(ArcPoint(S));
  F.Mark(StartPos);
  F.Mark(ContainsPoint(ArcPoint(E)));
  if (F.In && F.Out) return 2;
  const double W = S <= E ? E - S : E - (S - 360.0);
  if (W == 0.0) {
    // An arc without sweep is its single point; on the outline it touches from outside.
    return StartPos == 0 ? 0 : (StartPos == 2 ? 3 : 4);
  }
  double A = S + 0.2 * W;
  for (int Probe = 0; Probe < 100; ++Probe) {
    A += 0.1 * W;
    const uint8_t Pos = ContainsPoint(ArcPoint(A));
    if (Pos != 1) {
      F.Mark(Pos);
      break;
    }
  }
  std::vector<TXYPt> Touch;
  const size_t N = Items.size();
  for (size_t I = 0; I < N; ++I) {
    TXYPt First{}, Second{};
    const int R = SegmentArcIntersectionEx(Items[I], Items[(I + 1) % N], Centre, Radius, S, E, First, Second, true,
                                           true, false, false);
    if (R == 0) return 2;
    if (R == 1) Touch.push_back(First);
  }
  if (Touch.empty()) {
    if (F.In) return F.On ? 1 : 0;
    return F.On ? 4 : 3;
  }
  std::vector<std::pair<double, TXYPt>> Keyed;
  for (const TXYPt& P : Touch) {
    double G = PtAngleFromOrigin(TXYPt{P.X - Centre.X, P.Y - Centre.Y});
    if (S > E && G < E) G += 360.0;
    Keyed.emplace_back(G, P);
  }
  std::stable_sort(Keyed.begin(), Keyed.end(), [](const auto& L, const auto& R) { return L.first < R.first; });
  if (std::fabs(Keyed.front().first - S) > T) Keyed.insert(Keyed.begin(), {S, ArcPoint(S)});
  if (S > E) E += 360.0;
  if (std::fabs(Keyed.back().first - E) > T) Keyed.emplace_back(E, ArcPoint(E));
  F.In = F.Out = false;
  for (size_t K = 1; K < Keyed.size(); ++K) F.Mark(ContainsPoint(ArcPoint((Keyed[K - 1].first + Keyed[K].first) / 2.0)));
  if (F.In && F.Out) return 2;
  return F.In ? 1 : 4;
}

// ---- Clipping ----------------------------------------------------------------------------------

uint8_t LinePolygonIntersections(const TXYPtList& Polygon, const TXYPt& A0, const TXYPt& B0, uint8_t ClipMode,
                                 std::unique_ptr<TXYPtList>& Points, uint8_t PointsOnly) {
  ResultList List(Points, Polygon.GetBaseIndex());
  TXYPtList& Out = *Points;
  const auto V = Pts(Polygon);
  const size_t N = V.size();
  for (size_t I = 0; I < N; ++I) {
    const TXYPt& Pi = V[I];
    const TXYPt& Pn = V[(I + 1) % N];
    TXYPt X{};
    const int G = SegmentsMeet(A0, B0, Pi, Pn, X);
    if (G == 0) {
      Out.Add(X);
    } else if (G == 2) {
      if (ClipMode == 0) {
        List.Drop();
        return 2;
      }
      auto Strictly = [&](const TXYPt& Q) {
        return (Q.X - Pi.X) * (Q.X - Pn.X) < -Fixed && (Q.Y - Pi.Y) * (Q.Y - Pn.Y) < -Fixed;
      };
      if (Strictly(A0)) Out.Add(A0);
      if (Strictly(B0)) Out.Add(B0);
    }
  }
  if (Out.GetCount() == 0) {
    if (ClipMode == 0) {
      List.Drop();
      return 1;
    }
    switch (RingPosition(V, A0)) {
      case 0:
        Out.Add(A0);
        Out.Add(B0);
        return 1;
      case 2: List.Drop(); return 1;
      default:
        Out.Add(A0);
        Out.Add(RingPosition(V, MidPoint(A0, B0)) != 2 ? B0 : A0);
        return 0;
    }
  }
  auto SortDistinct = [&]() {
    SortPointsXY(Out);
    // A point the same as the one before it (in the sorted order) goes.
    TXYPt* D = Out.GetPoints();
    const int32_t N = Out.GetCount();
    int32_t Kept = N > 0 ? 1 : 0;
    TXYPt Before = N > 0 ? D[0] : TXYPt{};
    for (int32_t K = 1; K < N; ++K) {
      const TXYPt P = D[K];
      if (!SameXYPoint(P, Before)) D[Kept++] = P;
      Before = P;
    }
    Out.SetCount(Kept);
  };
  SortDistinct();
  if (ClipMode == 0) return 0;
  TXYPt A = A0, B = B0;
  const bool ByY = std::fabs(A.X - B.X) < Fixed;
  if (ByY ? A.Y > B.Y : A.X > B.X) std::swap(A, B);
  auto I = [&](const TXYPt& Q) {
    switch (RingPosition(V, Q)) {
      case 0:
      case 1: return 1;
      case 2: return -1;
      default: RaiseInternalError("HXOPoly", 16);
    }
  };
  std::vector<TXYPt> D = PtsCopy(Out);
  if (D.size() == 1) {
    const TXYPt P = D[0];
    if (SameXYPoint(A, P)) Out.Add(I(B) == 1 ? B : A);
    else if (SameXYPoint(B, P)) Out.Add(I(A) == 1 ? A : B);
    else {
      const int IA = I(A), IB = I(B);
      if (IA == -1 && IB == 1) Out.Add(B);
      else if (IA == 1 && IB == -1) Out.Add(A);
      else if (IA == -1 && IB == -1) Out.Add(P);
      else {
        Out.Add(P);
        Out.Add(A);
        Out.Add(B);
      }
    }
    SortPointsXY(Out);
    return 0;
  }
  if (PointsOnly != 0) return 0;
  const size_t Last = D.size() - 1;
  std::vector<TXYPt> E;
  auto Mid = [&](const TXYPt& P, const TXYPt& Q) { return I(MidPoint(P, Q)); };
  if (SameXYPoint(A, D[0])) {
    if (Mid(D[0], D[1]) == -1) E.push_back(D[0]);
  } else if (Mid(A, D[0]) == 1) {
    E.push_back(A);
    if (Mid(D[0], D[1]) == 1) E.push_back(D[0]);
  } else if (Mid(D[0], D[1]) == -1) {
    E.push_back(D[0]);
  }
  for (size_t K = 1; K < Last; ++K)
    if (Mid(D[K - 1], D[K]) == Mid(D[K], D[K + 1])) E.push_back(D[K]);
  if (SameXYPoint(B, D[Last])) {
    if (Mid(D[Last - 1], D[Last]) == -1) E.push_back(D[Last]);
  } else if (Mid(D[Last], B) == 1) {
    E.push_back(B);
    if (Mid(D[Last - 1], D[Last]) == 1) E.push_back(D[Last]);
  } else if (Mid(D[Last - 1], D[Last]) == -1) {
    E.push_back(D[Last]);
  }
  for (const TXYPt& P : E) Out.Add(P);
  SortPointsXY(Out);
  return 0;
}

uint8_t InfiniteLinePolygonIntersections(const TXYPtList& Polygon, const TXYPt& A, const TXYPt& B,
                                         std::unique_ptr<TXYPtList>& Points) {
  ResultList List(Points, Polygon.GetBaseIndex());
  TXYPtList& Out = *Points;
  uint8_t Result = 0;
  const auto V = Pts(Polygon);
  const size_t N = V.size();
  for (size_t I = 0; I < N; ++I) {
    TXYPt X{};
    const int G = LineSegmentIntersection(V[I], V[(I + 1) % N], A, B, X);
    if (G == 0) Out.Add(X);
    if (G == 2) {
      Out.Add(V[I]);
      Out.Add(V[(I + 1) % N]);
      Result = 2;
    }
  }
  if (Out.GetCount() == 0) {
    List.Drop();
    return 1;
  }
  SortPointsXY(Out);
  std::vector<TXYPt> D = PtsCopy(Out);
  for (size_t K = D.size(); K-- > 1;)
    if (SameXYPoint(D[K], D[K - 1])) D.erase(D.begin() + static_cast<std::ptrdiff_t>(K));
  SetPts(Out, D);
  return Result;
}

uint8_t THXPolygon::OutlineIntersections(const THXPolygon& Other, std::unique_ptr<TXYPtList>& Points) const {
  ResultList List(Points, GetBaseIndex());
  const auto Items = Pts(*this), OV = Pts(Other);
  OutlineCrossings(Items, OV, SweptPairs(Items, OV), *Points);
  if (Points->GetCount() > 0) return 0;
  List.Drop();
  return 1;
}

uint8_t THXPolygon::ConvexIntersection(THXPolygon& Other, std::unique_ptr<THXPolygon>& Result) {
  if (!IsConvex() || !Other.IsConvex()) return 2;
  ReverseBack ThisBack{*this}, OtherBack{Other};
  if (SignedArea() < 0.0) {
    Reverse();
    ThisBack.Reversed = true;
  }
  if (Other.SignedArea() < 0.0) {
    Other.Reverse();
    OtherBack.Reversed = true;
  }
  const bool Created = !Result;
  if (Created) {
    Result = std::make_unique<THXPolygon>();
    Result->SetBaseIndex(GetBaseIndex());
  }
  Result->Clear();
  // Both outlines convex: each point is placed against them in logarithmic time, every vertex
  // once, and the crossings come from a sweep, so the whole costs about (n + m) log(n + m).
  const auto Items = Pts(*this), OV = Pts(Other);
  const TConvexRing ThisRing(Items), OtherRing(OV);
  std::vector<uint8_t> OtherAt(OV.size()), ThisAt(Items.size());
  for (size_t J = 0; J < OV.size(); ++J) OtherAt[J] = ThisRing.Position(OV[J]);
  for (size_t I = 0; I < Items.size(); ++I) ThisAt[I] = OtherRing.Position(Items[I]);
  const SweptPairs Pairs(Items, OV);
  const uint8_t Relation = RelationOf(
      Items, OV, Pairs, Other.GetBaseIndex(), [&](const TXYPt& P) { return ThisRing.Position(P); },
      [&](const TXYPt& P) { return OtherRing.Position(P); }, [&](size_t J) { return OtherAt[J]; },
      [&](size_t I) { return ThisAt[I]; });
  switch (Relation) {
    case 8: return 1;
    case 0:
    case 1:
      Result->SetCapacity(static_cast<int32_t>(OV.size()));
      for (const TXYPt& P : OV) Result->Add(P);
      return 0;
    case 5:
    case 6:
      if (Created) Result.reset();
      return 1;
    case 3:
    case 4:
    case 7:
      Result->SetCapacity(static_cast<int32_t>(Items.size()));
      for (const TXYPt& P : Items) Result->Add(P);
      return 0;
    default: break;
  }
  TXYPtList T;
  T.SetCapacity(static_cast<int32_t>(Items.size() + OV.size() + 16));
  OutlineCrossings(Items, OV, Pairs, T);
  for (size_t I = 0; I < Items.size(); ++I)
    if (ThisAt[I] != 2) T.Add(Items[I]);
  for (size_t J = 0; J < OV.size(); ++J)
    if (OtherAt[J] != 2) T.Add(OV[J]);
  TXYPt Mean{};
  for (const TXYPt& P : Pts(T)) {
    Mean.X += P.X / T.GetCount();
    Mean.Y += P.Y / T.GetCount();
  }
  SortPointsByAngle(Mean, T, 0.0, 360.0);
  const auto S = Pts(T);
  Result->SetCapacity(static_cast<int32_t>(S.size()));
  for (size_t K = 0; K < S.size(); ++K)
    if (K == 0 || !SameXYPoint(S[K], S[K - 1])) Result->Add(S[K]);
  return 0;
}

void THXPolygon::EdgeOrder(std::unique_ptr<TLongintList>& Order) const {
  const auto Items = Pts(*this);
  if (!Order) Order = std::make_unique<TLongintList>();
  Order->Clear();
  Order->SetBaseIndex(GetBaseIndex());
  const size_t N = Items.size();
  std::vector<std::pair<double, int32_t>> Keyed;
  Keyed.reserve(N);
  for (size_t I = 0; I < N; ++I)
    Keyed.emplace_back(PtDistance(Items[I], Items[(I + 1) % N]), GetBaseIndex() + static_cast<int32_t>(I));
  // Exchange passes that swap only strictly longer edges keep equal lengths in vertex order.
  std::stable_sort(Keyed.begin(), Keyed.end(), [](const auto& L, const auto& R) { return L.first < R.first; });
  for (const auto& K : Keyed) Order->Add(K.second);
}

// ---- Inward offsets --------------------------------------------------------------------------------

uint8_t THXPolygon::OffsetInwardConvex(double& ClosingDistance, std::unique_ptr<THXPolygon>& Result,
                                       double Distance) {
  return Offset(ClosingDistance, Result, Distance, true);
}

uint8_t THXPolygon::OffsetInward(double& ClosingDistance, std::unique_ptr<THXPolygon>& Result, double Distance) {
  return Offset(ClosingDistance, Result, Distance, false);
}

uint8_t THXPolygon::Offset(double& ClosingDistance, std::unique_ptr<THXPolygon>& Result, double Distance,
                           bool Convex) {
  // The two offsets share one construction and raise the same faults under their own numbers.
  auto Fault = [Convex](int ConvexNumber) {
    RaiseInternalError("HXOPoly", Convex ? ConvexNumber : ConvexNumber + 17);
  };
  if (!(Distance >= 0.0)) return 1;
  if (Convex && !IsConvex()) return 2;
  const double S = SignedArea();
  if (std::fabs(S) < Fixed) return 3;
  ReverseBack Back{*this};
  if (S < 0.0) {
    Reverse();
    Back.Reversed = true;
  }
  THXPolygon W(Pts(*this), GetBaseIndex());
  W.RemoveDuplicates();
  std::unique_ptr<TLongintList> Order;
  W.EdgeOrder(Order);

  // Left parallel of the edge from vertex I to its successor at its own distance.
  auto Parallel = [&](int32_t I, TXYPt& P1, TXYPt& P2) {
    TXYPt AR{}, BR{};
    const double D = I == W.GetLastIndex() ? ClosingDistance : Distance;
    return OffsetCorners(W.GetPoint(I), W.GetPoint(W.Next(I)), D, P1, P2, AR, BR);
  };
  auto Meet = [&](const TXYPt& A1, const TXYPt& A2, const TXYPt& B1, const TXYPt& B2, TXYPt& Q, int Number) {
    const int R = LinesIntersection(A1, A2, B1, B2, Q);
    if (R == 2) Q = MidPoint(A2, B1);
    else if (R != 0) Fault(Number);
  };

  for (bool Changed = true; Changed;) {
    Changed = false;
    for (int32_t K = Order->GetBaseIndex(); K <= Order->GetLastIndex(); ++K) {
      const int32_t G = Order->GetValue(K), F = W.Next(G), E = W.Prev(G), H = W.Next(F);
      TXYPt L1a{}, L1b{}, L2a{}, L2b{}, L3a{}, L3b{}, Q1{}, Q2{};
      if (Parallel(E, L1a, L1b) != 0) Fault(20);
      if (Parallel(G, L2a, L2b) != 0) Fault(21);
      if (Parallel(F, L3a, L3b) != 0) Fault(22);
      Meet(L1a, L1b, L2a, L2b, Q1, 23);
      Meet(L2a, L2b, L3a, L3b, Q2, 24);
      const TXYPt PG = W.GetPoint(G), PF = W.GetPoint(F);
      const int Dir = DirectionsParallel(PG, PF, Q1, Q2);
      if (Dir == 1) continue;
      if (Dir == -1 || (Dir == 0 && SameXYPoint(Q1, Q2))) {
        TXYPt X{};
        const int R = LinesIntersection(W.GetPoint(E), PG, PF, W.GetPoint(H), X);
        if (R == 1 || R == 2) return 3;
        if (R == 3) Fault(Dir == -1 ? 25 : 27);
        if (R != 0) Fault(Dir == -1 ? 26 : 28);
        if (W.GetCount() < 4) return 3;
        if (G == W.GetLastIndex()) {
          // The closing edge is the one that vanished; the new closing edge is a plain one.
          ClosingDistance = Distance;
          W.AtClear(G);
          W.AtClear(F);
          W.Add(X);
        } else {
          W.InsertPoint(G, X);
          W.AtClear(G + 1);
          W.AtClear(G + 1);
        }
        W.EdgeOrder(Order);
        Changed = true;
        break;
      }
      if (Dir == 0) Fault(29);
      Fault(30);
    }
  }

  if (!Result) {
    Result = std::make_unique<THXPolygon>();
    Result->SetBaseIndex(GetBaseIndex());
  }
  Result->Clear();
  TXYPt PrevA{}, PrevB{};
  if (Parallel(W.GetLastIndex(), PrevA, PrevB) != 0) Fault(31);
  for (int32_t G = W.GetBaseIndex(); G <= W.GetLastIndex(); ++G) {
    TXYPt A{}, B{}, Q{};
    if (Parallel(G, A, B) != 0) Fault(32);
    const int R = LinesIntersection(PrevA, PrevB, A, B, Q);
    if (R == 2) Q = PrevB;
    else if (R != 0) Fault(33);
    Result->Add(Q);
    PrevA = A;
    PrevB = B;
  }
  if (Back.Reversed) Result->Reverse();
  if (!Convex && PolygonSelfIntersects(*Result)) return 2;
  return 0;
}

}  // namespace velt
