#include "Types3D.h"

#include "RtlStreams.h"
#include "WRStream.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace velt::scene3d {

TRect ReadRect(TStream& Stream) {
  std::int32_t V[4];
  Stream.ReadBuffer(V, sizeof V);
  return {V[0], V[1], V[2], V[3]};
}

void WriteRect(TStream& Stream, const TRect& R) {
  const std::int32_t V[4] = {R.Left, R.Top, R.Right, R.Bottom};
  Stream.WriteBuffer(V, sizeof V);
}

TXYZPt ReadXYZPt(TStream& Stream) {
  double V[3];
  Stream.ReadBuffer(V, sizeof V);
  return {V[0], V[1], V[2]};
}

void WriteXYZPt(TStream& Stream, const TXYZPt& P) {
  const double V[3] = {P.X, P.Y, P.Z};
  Stream.WriteBuffer(V, sizeof V);
}

void WriteSizedBuffer(TStream& Stream, const void* Buffer, std::int32_t Count) {
  WriteInteger(Stream, Count);
  if (Count > 0) Stream.WriteBuffer(Buffer, Count);
}

bool SamePoint(const TPoint& P1, const TPoint& P2) { return P1.X == P2.X && P1.Y == P2.Y; }

double DistanceXY(const TXYPt& P1, const TXYPt& P2) {
  const long double DX = static_cast<long double>(P1.X) - P2.X, DY = static_cast<long double>(P1.Y) - P2.Y;
  return static_cast<double>(std::sqrt(DX * DX + DY * DY));
}

bool SameXYPt(const TXYPt& P1, const TXYPt& P2) { return DistanceXY(P1, P2) < 1e-10; }

bool SameXYZPt(const TXYZPt& P1, const TXYZPt& P2) {
  const long double DX = static_cast<long double>(P1.X) - P2.X, DY = static_cast<long double>(P1.Y) - P2.Y,
                    DZ = static_cast<long double>(P1.Z) - P2.Z;
  return std::sqrt(DX * DX + DY * DY + DZ * DZ) < 1e-10L;
}

void SwapDoubles(double& A, double& B) { std::swap(A, B); }

TXYZRect NormalizeXYZRect(const TXYZRect& R) {
  TXYZRect N = R;
  if (N.P1.X > N.P2.X) std::swap(N.P1.X, N.P2.X);
  if (N.P1.Y > N.P2.Y) std::swap(N.P1.Y, N.P2.Y);
  if (N.P1.Z > N.P2.Z) std::swap(N.P1.Z, N.P2.Z);
  return N;
}

bool IsEmptyXYZRect(const TXYZRect& R) {
  const TXYZRect N = NormalizeXYZRect(R);
  return N.P1.X >= N.P2.X || N.P1.Y >= N.P2.Y || N.P1.Z >= N.P2.Z;
}

bool XYZPtInRect(const TXYZRect& R, const TXYZPt& P) {
  const TXYZRect N = NormalizeXYZRect(R);
  return N.P1.X <= P.X && P.X <= N.P2.X && N.P1.Y <= P.Y && P.Y <= N.P2.Y && N.P1.Z <= P.Z && P.Z <= N.P2.Z;
}

std::int64_t RoundHalfUp(double X) {
  constexpr double Limit = 9223372036854775807.0;
  const long double T = X >= 0 ? std::trunc(static_cast<long double>(X) + 0.5L)
                               : std::trunc(std::fabs(static_cast<long double>(X)) + 0.5L - 1e-9L);
  if (!(T < Limit)) throw std::overflow_error("RoundHalfUp: value out of range");
  const auto I = static_cast<std::int64_t>(T);
  return X >= 0 ? I : -I;
}

TXYPt ParallelogramCorner(const TXYPt& A, const TXYPt& B, const TXYPt& C) { return {A.X + C.X - B.X, A.Y + C.Y - B.Y}; }

namespace {

// A line A*x + B*y + C = 0.
struct TLine2 {
  double A, B, C;
};

TLine2 SideLine(const TXYPt& U, const TXYPt& V) {
  if (U.X == V.X) return {1, 0, -U.X};
  const double Det = U.X * V.Y - V.X * U.Y;
  if (Det != 0) return {(U.Y - V.Y) / Det, (V.X - U.X) / Det, 1};
  return {U.Y - V.Y, V.X - U.X, 0};
}

// The parallel of the side U-V at the distance D on the side away from the following corner W.
TLine2 OuterParallel(const TXYPt& U, const TXYPt& V, const TXYPt& W, double D) {
  const TLine2 L = SideLine(U, V);
  double S = D * std::sqrt(L.A * L.A + L.B * L.B);
  if (L.B < 0) S = -S;
  const TLine2 Plus{L.A, L.B, L.C + S};
  const TXYPt F{W.X + 1000 * (W.X - V.X), W.Y + 1000 * (W.Y - V.Y)};
  auto Value = [](const TLine2& K, const TXYPt& P) { return K.A * P.X + K.B * P.Y + K.C; };
  if (Value(Plus, U) * Value(Plus, F) > 0) return Plus;
  return {L.A, L.B, L.C - S};
}

TXYPt Intersect(const TLine2& L1, const TLine2& L2) {
  const double Den = L1.A * L2.B - L2.A * L1.B;
  return {(L1.B * L2.C - L2.B * L1.C) / Den, (L2.A * L1.C - L1.A * L2.C) / Den};
}

}  // namespace

TOffsetParallelogram OffsetParallelogram(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3, double Distance) {
  const TXYPt P4 = ParallelogramCorner(P1, P2, P3);
  const TLine2 O12 = OuterParallel(P1, P2, P3, Distance);
  const TLine2 O23 = OuterParallel(P2, P3, P4, Distance);
  const TLine2 O34 = OuterParallel(P3, P4, P1, Distance);
  const TLine2 O41 = OuterParallel(P4, P1, P2, Distance);
  const TLine2 L12 = SideLine(P1, P2);
  const TLine2 L34 = SideLine(P3, P4);
  return {Intersect(O41, O12), Intersect(O12, O23), Intersect(O23, O34),
          Intersect(O41, L12), Intersect(L12, O23), Intersect(O23, L34)};
}

int SolveLinearSystem(int N, const double (&AIn)[4][4], const double (&BIn)[4], double (&X)[4]) {
  constexpr double Tol = 1e-10;
  if (N <= 0 || N > 4) return -1;
  double A[4][4], B[4];
  for (int I = 0; I < 4; ++I) {
    B[I] = BIn[I];
    for (int J = 0; J < 4; ++J) A[I][J] = AIn[I][J];
  }
  if (N == 1) {
    if (std::fabs(A[0][0]) < Tol) return -2;
    X[0] = B[0] / A[0][0];
    return 0;
  }
  for (int K = 0; K < N - 1; ++K) {
    if (std::fabs(A[K][K]) < Tol) {
      int Row = -1;
      for (int I = K + 1; I < N && Row < 0; ++I)
        if (std::fabs(A[I][K]) > Tol) Row = I;
      if (Row < 0) return -2;
      for (int J = 0; J < N; ++J) std::swap(A[Row][J], A[K][J]);
      std::swap(B[Row], B[K]);
    }
    for (int I = K + 1; I < N; ++I) {
      if (std::fabs(A[I][K]) <= Tol) continue;
      const double F = -A[I][K] / A[K][K];
      for (int J = 0; J < N; ++J) A[I][J] += F * A[K][J];
      B[I] += F * B[K];
    }
  }
  if (std::fabs(A[N - 1][N - 1]) < Tol) return -2;
  for (int I = N - 1; I >= 0; --I) {
    double S = B[I];
    for (int J = I + 1; J < N; ++J) S -= A[I][J] * X[J];
    X[I] = S / A[I][I];
  }
  return 0;
}

TMatrix3D InvertMatrix3D(const TMatrix3D& M) {
  // Row k of the inverse (row-vector convention) solves transpose(M) * x = e_k.
  double S[4][4];
  for (int R = 0; R < 4; ++R)
    for (int C = 0; C < 4; ++C) S[R][C] = M.M[C * 4 + R];
  TMatrix3D Result{};
  for (int K = 0; K < 4; ++K) {
    double E[4] = {0, 0, 0, 0};
    E[K] = 1;
    double X[4] = {0, 0, 0, 0};
    SolveLinearSystem(4, S, E, X);
    for (int C = 0; C < 4; ++C) Result.M[K * 4 + C] = X[C];
  }
  return Result;
}

}  // namespace velt::scene3d
