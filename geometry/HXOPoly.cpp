#include "HXOPoly.h"

#include <algorithm>
#include <cmath>

#include "HXGeom2D.h"
#include "HXMath.h"
#include "WRStream.h"

namespace velt {

namespace {

constexpr double Fixed = 1e-10;

// Rays tried by the position test before it settles for the last count; each ray is steeper
// than the one before, so in practice one of the first few misses every vertex.
constexpr int MaxRays = 1000;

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
    const TXYPt& Q = V[(I + 1) % V.size()];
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
  for (size_t K = 0; K < N; ++K) {
    // The first triple is (last − 1, last, first), then each vertex in turn.
    const TXYPt& A = V[(K + N - 2) % N];
    const TXYPt& B = V[(K + N - 1) % N];
    const TXYPt& C = V[K];
    const double L1 = PtDistance(A, B), L2 = PtDistance(B, C);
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
  for (size_t I = 0; I + 2 < N; ++I)
    for (size_t J = I + 2; J < N; ++J) {
      if (I == 0 && J == N - 1) continue;
      TXYPt X{};
      if (SegmentsMeet(V[I], V[I + 1], V[J], V[(J + 1) % N], X) == 0) return true;
    }
  return false;
}

// ---- Position of a point ---------------------------------------------------------------------------

uint8_t THXPolygon::PointPosition(const TXYPt& P, int32_t& Edge) const {
  const auto Items = Pts(*this);
  const auto& V = Items;
  const size_t N = V.size();
  // A point farther than twice the tolerance outside an edge's box is not on the edge; the
  // cheap test spares the exact one on all the edges far away.
  const double Near = 4.0 * std::max(std::fabs(CompareTolerance), Fixed);
  for (size_t I = 0; I < N; ++I) {
    const TXYPt& A = V[I];
    const TXYPt& B = V[I + 1 == N ? 0 : I + 1];
    if (P.X < std::min(A.X, B.X) - Near || P.X > std::max(A.X, B.X) + Near || P.Y < std::min(A.Y, B.Y) - Near ||
        P.Y > std::max(A.Y, B.Y) + Near)
      continue;
    if (PtOnSegment(A, B, P, 1)) {
      Edge = GetBaseIndex() + static_cast<int32_t>(I);
      return 1;
    }
  }
  Edge = NoEdge;
  if (N == 0) return 2;
  double MinX = V[0].X, MaxX = V[0].X, MinY = V[0].Y, MaxY = V[0].Y;
  for (const TXYPt& Q : V) {
    MinX = std::min(MinX, Q.X);
    MaxX = std::max(MaxX, Q.X);
    MinY = std::min(MinY, Q.Y);
    MaxY = std::max(MaxY, Q.Y);
  }
  TXYPt R{MaxX != MinX ? 2.0 * MaxX - MinX : MaxX + 10.0, P.Y};
  const double DY = MaxY != MinY ? (MaxY - MinY) / 10.0 : 1.0;
  int Count = 0;
  for (int Ray = 0; Ray < MaxRays; ++Ray) {
    R.Y += DY;
    Count = 0;
    bool Again = false;
    const double RayMinX = std::min(P.X, R.X) - Near, RayMaxX = std::max(P.X, R.X) + Near;
    const double RayMinY = std::min(P.Y, R.Y) - Near, RayMaxY = std::max(P.Y, R.Y) + Near;
    for (size_t I = 0; I < N && !Again; ++I) {
      const TXYPt& A = V[I];
      const TXYPt& B = V[I + 1 == N ? 0 : I + 1];
      if (std::max(A.X, B.X) < RayMinX || std::min(A.X, B.X) > RayMaxX || std::max(A.Y, B.Y) < RayMinY ||
          std::min(A.Y, B.Y) > RayMaxY)
        continue;
      TXYPt X{};
      const int G = SegmentsIntersection(P, R, A, B, X, 0);
      if (G == 0) {
        double D = 0.0;
        if (!PtLineDistance(A, B, P, D)) {
          if (SameXYPoint(A, P)) {
            Edge = GetBaseIndex() + static_cast<int32_t>(I);
            return 1;
          }
          Again = true;
        } else if (D < Fixed) {
          Edge = SameXYPoint(X, B) ? Next(GetBaseIndex() + static_cast<int32_t>(I)) : GetBaseIndex() + static_cast<int32_t>(I);
          return 1;
        } else if (PtDistance(A, X) < Fixed || PtDistance(B, X) < Fixed) {
          Again = true;
        } else {
          ++Count;
        }
      } else if (G == 2) {
        Again = true;
      }
    }
    if (!Again) break;
  }
  return Count % 2 == 1 ? 0 : 2;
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

uint8_t THXPolygon::Relation(const THXPolygon& Other) const {
  const auto Items = Pts(*this);
  Flags O, S;
  for (const TXYPt& V : Pts(Other)) {
    O.Mark(ContainsPoint(V));
    if (O.In && O.Out) return 2;
  }
  for (const TXYPt& V : Items) {
    S.Mark(Other.ContainsPoint(V));
    if (S.In && S.Out) return 2;
  }
  if (!O.In && !O.Out && !S.In && !S.Out) return 7;
  const auto& OV = Pts(Other);
  const size_t NO = OV.size(), NS = Items.size();
  for (size_t J = 0; J < NO; ++J)
    for (size_t I = 0; I < NS; ++I) {
      const TXYPt &A = OV[J], &B = OV[(J + 1) % NO], &C = Items[I], &D = Items[(I + 1) % NS];
      TXYPt X{};
      if (SegmentsMeet(A, B, C, D, X) == 0 && !SameXYPoint(X, A) && !SameXYPoint(X, B) && !SameXYPoint(X, C) &&
          !SameXYPoint(X, D))
        return 2;
    }
  // The other outline completed by this polygon's vertices that lie on its edges.
  std::vector<TXYPt> W;
  W.reserve(NO + NS);
  for (size_t J = 0; J < NO; ++J) {
    W.push_back(OV[J]);
    if (S.On)
      for (const TXYPt& V : Items)
        if (VertexInsideSegment(OV[J], OV[(J + 1) % NO], V)) {
          // Points of the closing edge are appended; their index is kept in 16 bits.
          if (J + 1 == NO && Other.GetBaseIndex() + static_cast<int64_t>(W.size()) == 65535) RaiseInternalError("HXOPoly", 14);
          W.push_back(V);
        }
  }
  for (size_t K = 0; K < W.size(); ++K) {
    O.Mark(ContainsPoint(MidPoint(W[K], W[(K + 1) % W.size()])));
    if (O.In && O.Out) return 2;
  }
  if (O.In && !S.In) return O.On ? 1 : 0;
  if (O.Out && !S.Out) return O.On ? 4 : 3;
  if (O.Out) return O.On ? 6 : 5;
  return 8;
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
  const THXPolygon Poly(Pts(Polygon), Polygon.GetBaseIndex());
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
    switch (Poly.ContainsPoint(A0)) {
      case 0:
        Out.Add(A0);
        Out.Add(B0);
        return 1;
      case 2: List.Drop(); return 1;
      default:
        Out.Add(A0);
        Out.Add(Poly.ContainsPoint(MidPoint(A0, B0)) != 2 ? B0 : A0);
        return 0;
    }
  }
  auto SortDistinct = [&]() {
    SortPointsXY(Out);
    std::vector<TXYPt> D = PtsCopy(Out);
    for (size_t K = D.size(); K-- > 1;)
      if (SameXYPoint(D[K], D[K - 1])) D.erase(D.begin() + static_cast<std::ptrdiff_t>(K));
    SetPts(Out, D);
  };
  SortDistinct();
  if (ClipMode == 0) return 0;
  TXYPt A = A0, B = B0;
  const bool ByY = std::fabs(A.X - B.X) < Fixed;
  if (ByY ? A.Y > B.Y : A.X > B.X) std::swap(A, B);
  auto I = [&](const TXYPt& Q) {
    switch (Poly.ContainsPoint(Q)) {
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
  const auto Items = Pts(*this);
  ResultList List(Points, GetBaseIndex());
  const auto& OV = Pts(Other);
  const size_t NO = OV.size(), NS = Items.size();
  for (size_t J = 0; J < NO; ++J) {
    const TXYPt &Q = OV[J], &R = OV[(J + 1) % NO];
    if (SameXYPoint(Q, R)) continue;
    TXYPtList Cross;
    for (size_t I = 0; I < NS; ++I) {
      const TXYPt &P1 = Items[I], &P2 = Items[(I + 1) % NS];
      if (SameXYPoint(P1, P2) || BoxesApart(Q, R, P1, P2)) continue;
      TXYPt X{};
      if (SegmentsIntersectionEx(Q, R, P1, P2, true, false, true, false, X) == 0) Cross.Add(X);
    }
    SortPointsXY(Cross);
    const auto C = Pts(Cross);
    if (R.X > Q.X || (R.X == Q.X && R.Y > Q.Y)) {
      for (const TXYPt& X : C) Points->Add(X);
    } else {
      for (size_t K = C.size(); K-- > 0;) Points->Add(C[K]);
    }
  }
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
  switch (Relation(Other)) {
    case 8: return 1;
    case 0:
    case 1:
      for (const TXYPt& P : Pts(Other)) Result->Add(P);
      return 0;
    case 5:
    case 6:
      if (Created) Result.reset();
      return 1;
    case 3:
    case 4:
    case 7:
      for (const TXYPt& P : Pts(*this)) Result->Add(P);
      return 0;
    default: break;
  }
  std::unique_ptr<TXYPtList> Crossings;
  OutlineIntersections(Other, Crossings);
  TXYPtList T;
  if (Crossings)
    for (const TXYPt& P : Pts(*Crossings)) T.Add(P);
  for (const TXYPt& P : Pts(*this))
    if (Other.ContainsPoint(P) != 2) T.Add(P);
  for (const TXYPt& P : Pts(Other))
    if (ContainsPoint(P) != 2) T.Add(P);
  TXYPt Mean{};
  for (const TXYPt& P : Pts(T)) {
    Mean.X += P.X / T.GetCount();
    Mean.Y += P.Y / T.GetCount();
  }
  SortPointsByAngle(Mean, T, 0.0, 360.0);
  const auto S = Pts(T);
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
