/*
 * Converts points between global coordinates, a local orthonormal frame and the 2-D coordinates of
 * a working plane. The setters establish the origin and three unit axes, and GlobalToLocal and
 * LocalToGlobal build on these alone. The plane functions add the plane kind and offset on top,
 * and GetPlane3D turns both into the equation that IntersectLine and PointOnPlane evaluate.
 */
#include "SourSys3D.h"

#include "FClasses.h"
#include "Geom3D.h"

#include <cmath>

namespace velt::scene3d {

void TSouradnySystem::SetPlaneOffset(std::int32_t Plane, double Offset) {
  FPlane = Plane;
  FOffset = Offset;
}

// The number, name, activity flag and working plane are kept.
void TSouradnySystem::Reset() {
  FDefinition = 0;
  FOrigin = FAxisPoint = FPlanePoint = {0, 0, 0};
  FEx = {1, 0, 0};
  FEy = {0, 1, 0};
  FEz = {0, 0, 1};
}

void TSouradnySystem::SetByThreePoints(const TXYZPt& Origin, const TXYZPt& AxisPoint, const TXYZPt& PlanePoint) {
  // Checked before any member is assigned, which keeps the old system intact on failure; it also
  // rules out zero-length vectors below.
  if (Collinear3D(Origin, AxisPoint, PlanePoint, 1e-10)) RaiseInternalError(kUnit, 2, "Tři body netvoří rovinu");
  const TXYZPt Ey = Normalize3D(Sub3D(AxisPoint, Origin));
  const TXYZPt Ex = Normalize3D(CrossProduct(Sub3D(AxisPoint, Origin), Sub3D(PlanePoint, Origin)));
  FEy = Ey;
  FEx = Ex;
  // Needs no normalising, as Ex and Ey are perpendicular unit vectors. Origin (0, 0, 0), axis
  // point (2, 0, 0) and plane point (0, 3, 0) give Ey (1, 0, 0), Ex (0, 0, 1) and Ez (0, 1, 0).
  FEz = CrossProduct(Ex, Ey);
  FOrigin = Origin;
  FAxisPoint = AxisPoint;
  FPlanePoint = PlanePoint;
  FDefinition = 1;
}

void TSouradnySystem::SetByPoints(std::span<const TXYZPt> Points) {
  if (Points.size() < 3) RaiseInternalError(kUnit, 1, "Chybný počet bodů");
  const TXYZPt A = Points[0];
  TXYZPt B = Points[1];
  for (std::size_t K = 2; K < Points.size(); ++K) {
    if (!Collinear3D(A, B, Points[K], 1e-10)) {
      SetByThreePoints(A, B, Points[K]);
      return;
    }
    // Moves on along the line: (0,0,0), (1,0,0), (2,0,0), (2,1,0) ends with B = (2,0,0).
    // Coinciding points count as collinear, so a repeated first point is passed over too.
    B = Points[K];
  }
  RaiseInternalError(kUnit, 2, "Tři body netvoří rovinu");
}

TXYZPt TSouradnySystem::GlobalToLocal(const TXYZPt& P) const {
  const TXYZPt D = Sub3D(P, FOrigin);
  // Dot products invert LocalToGlobal only because the axes are orthonormal.
  return {DotProduct(D, FEx), DotProduct(D, FEy), DotProduct(D, FEz)};
}

TXYZPt TSouradnySystem::LocalToGlobal(const TXYZPt& P) const {
  return Add3D(FOrigin, Add3D(Scale3D(FEx, P.X), Add3D(Scale3D(FEy, P.Y), Scale3D(FEz, P.Z))));
}

TXYPt TSouradnySystem::GlobalToLocalYZ(const TXYZPt& P) const {
  const TXYZPt L = GlobalToLocal(P);
  return {L.Y, L.Z};
}

TXYZPt TSouradnySystem::LocalYZToGlobal(const TXYPt& P) const { return LocalToGlobal({0.0, P.X, P.Y}); }

TXYZPt TSouradnySystem::PlaneToLocal(const TXYPt& P) const {
  switch (FPlane) {
    case 1:
      return {FOffset, P.X, P.Y};
    case 2:
      return {P.X, FOffset, P.Y};
    // Kinds other than 1 and 2 count as XY, here as in LocalToPlane and GetPlane3D.
    default:
      return {P.X, P.Y, FOffset};
  }
}

TXYPt TSouradnySystem::LocalToPlane(const TXYZPt& P) const {
  switch (FPlane) {
    case 1:
      return {P.Y, P.Z};
    case 2:
      return {P.X, P.Z};
    default:
      return {P.X, P.Y};
  }
}

TXYZPt TSouradnySystem::PlaneToGlobal(const TXYPt& P) const { return LocalToGlobal(PlaneToLocal(P)); }

TXYPt TSouradnySystem::GlobalToPlane(const TXYZPt& P) const { return LocalToPlane(GlobalToLocal(P)); }

TPlane3D TSouradnySystem::GetPlane3D() const {
  const TXYZPt N = FPlane == 1 ? FEx : FPlane == 2 ? FEy : FEz;
  const TXYZPt Q = PlaneToGlobal({0, 0});
  return {N.X, N.Y, N.Z, -DotProduct(N, Q)};
}

TMatrix3D TSouradnySystem::GetMatrix() const {
  return {{FEx.X, FEx.Y, FEx.Z, 0, FEy.X, FEy.Y, FEy.Z, 0, FEz.X, FEz.Y, FEz.Z, 0, FOrigin.X, FOrigin.Y, FOrigin.Z, 1}};
}

com::ComPtr<units::IFU_Base> TSouradnySystem::GetUnits() const {
  com::ComPtr<units::IFU_Base> Units;
  const com::HRESULT Hr =
      units::CreateQuantity(units::QuantityClassId(units::Quantity::L), units::IFU_Base::iid(), Units.PutVoid());
  if (Hr < 0) RaiseInternalError(kUnit, 3, "Jednotka délky není k dispozici");
  return Units;
}

bool TSouradnySystem::IntersectLine(const TXYZPt& P1, const TXYZPt& P2, TXYZPt& R) const {
  const TPlane3D L = GetPlane3D();
  // With the global XY plane at offset 5, P1 (0,0,0) and P2 (0,0,10), Den is 10, T is 0.5 and R is
  // (0,0,5).
  const double Den = L.A * (P2.X - P1.X) + L.B * (P2.Y - P1.Y) + L.C * (P2.Z - P1.Z);
  if (std::fabs(Den) < 0.001) {
    R = {0, 0, 0};
    return false;
  }
  const double T = (-L.A * P1.X - L.B * P1.Y - L.C * P1.Z - L.D) / Den;
  R = {P1.X + T * (P2.X - P1.X), P1.Y + T * (P2.Y - P1.Y), P1.Z + T * (P2.Z - P1.Z)};
  return true;
}

bool TSouradnySystem::PointOnPlane(const TXYZPt& P, double Tol) const {
  const TPlane3D L = GetPlane3D();
  // The normal has unit length, so this value is the distance from the plane; a distance equal to
  // Tol gives false.
  return std::fabs(L.A * P.X + L.B * P.Y + L.C * P.Z + L.D) < Tol;
}

}  // namespace velt::scene3d
