#include "Geom3D.h"

#include <cmath>

namespace velt::scene3d {

TXYZPt Sub3D(const TXYZPt& A, const TXYZPt& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
TXYZPt Add3D(const TXYZPt& A, const TXYZPt& B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }
TXYZPt Scale3D(const TXYZPt& A, double F) { return {A.X * F, A.Y * F, A.Z * F}; }
double DotProduct(const TXYZPt& A, const TXYZPt& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
TXYZPt CrossProduct(const TXYZPt& A, const TXYZPt& B) {
  return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
double Length3D(const TXYZPt& V) {
  const long double X = V.X, Y = V.Y, Z = V.Z;
  return static_cast<double>(std::sqrt(X * X + Y * Y + Z * Z));
}
TXYZPt Normalize3D(const TXYZPt& V) {
  const double L = Length3D(V);
  if (L < 1e-10) return {0, 0, 0};
  return Scale3D(V, 1.0 / L);
}
double Distance3D(const TXYZPt& A, const TXYZPt& B) { return Length3D(Sub3D(A, B)); }

bool Collinear3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double Tol) {
  if (Distance3D(P1, P2) < Tol || Distance3D(P2, P3) < Tol || Distance3D(P3, P1) < Tol) return true;
  const TXYZPt U = Normalize3D(Sub3D(P1, P2));
  const TXYZPt A = Sub3D(P3, P2);
  return Length3D(Sub3D(A, Scale3D(U, DotProduct(U, A)))) < Tol;
}

namespace {

struct XY {
  double X, Y;
};

double DistanceToSegment(const XY& Q, const XY& S, const XY& E, double Tol) {
  auto Dist = [](const XY& A, const XY& B) { return std::hypot(A.X - B.X, A.Y - B.Y); };
  double D;
  if (std::fabs(S.X - E.X) < Tol && std::fabs(S.Y - E.Y) < Tol) {
    D = Dist(Q, S);
  } else {
    const double L2 = (E.X - S.X) * (E.X - S.X) + (E.Y - S.Y) * (E.Y - S.Y);
    const double T = ((E.X - S.X) * (Q.X - S.X) + (E.Y - S.Y) * (Q.Y - S.Y)) / L2;
    if (T < 0.0 || T > 1.0) {
      D = std::min(Dist(Q, S), Dist(Q, E));
    } else {
      D = std::fabs((S.Y - E.Y) * Q.X + (E.X - S.X) * Q.Y + (S.X * E.Y - E.X * S.Y)) /
          std::sqrt((S.Y - E.Y) * (S.Y - E.Y) + (E.X - S.X) * (E.X - S.X));
    }
  }
  return D < Tol ? 0.0 : D;
}

}  // namespace

bool PointInPolygon3D(std::span<const TXYZPt> Polygon, const TXYZPt& P, double Tol) {
  const std::size_t N = Polygon.size();
  if (N < 3) return false;
  std::size_t K = 2;
  while (K < N && Collinear3D(Polygon[0], Polygon[1], Polygon[K], 1e-10)) ++K;
  if (K == N) return false;
  // An orthonormal frame of the polygon's plane: the in-plane coordinates are all the test needs.
  const TXYZPt Normal = Normalize3D(CrossProduct(Sub3D(Polygon[0], Polygon[1]), Sub3D(Polygon[K], Polygon[1])));
  const TXYZPt Ex = Normalize3D(Sub3D(Polygon[0], Polygon[1]));
  const TXYZPt Ey = CrossProduct(Normal, Ex);
  auto Local = [&](const TXYZPt& Q) {
    const TXYZPt D = Sub3D(Q, P);
    return XY{DotProduct(D, Ex), DotProduct(D, Ey)};
  };
  int Crossings = 0;
  for (std::size_t J = 0; J < N; ++J) {
    XY A = Local(Polygon[J]);
    XY B = Local(Polygon[(J + 1) % N]);
    const bool Closing = J + 1 == N;
    if (Closing && std::fabs(B.X - A.X) < Tol && std::fabs(B.Y - A.Y) < Tol) break;
    if (DistanceToSegment({0, 0}, B, A, Tol) < Tol) return true;
    // Vertices on the test ray are moved just above it, so a ray through a vertex counts once.
    if (std::fabs(B.Y) < Tol) B.Y = 2 * Tol;
    if (std::fabs(A.Y) < Tol) A.Y = 2 * Tol;
    if ((A.Y > 0) != (B.Y > 0)) {
      const double X = A.X + (0 - A.Y) * (B.X - A.X) / (B.Y - A.Y);
      if (X > 0) ++Crossings;
    }
  }
  return Crossings % 2 == 1;
}

}  // namespace velt::scene3d
