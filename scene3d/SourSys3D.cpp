#include "SourSys3D.h"

#include "FClasses.h"
#include "Geom3D.h"

namespace velt::scene3d {

void TSouradnySystem::SetPlaneOffset(std::int32_t Plane, double Offset) {
  FPlane = Plane;
  FOffset = Offset;
}

void TSouradnySystem::Reset() {
  FDefinition = 0;
  FOrigin = FAxisPoint = FPlanePoint = {0, 0, 0};
  FEx = {1, 0, 0};
  FEy = {0, 1, 0};
  FEz = {0, 0, 1};
}

void TSouradnySystem::SetByThreePoints(const TXYZPt& Origin, const TXYZPt& AxisPoint, const TXYZPt& PlanePoint) {
  if (Collinear3D(Origin, AxisPoint, PlanePoint, 1e-10)) RaiseInternalError(kUnit, 2, "Tři body netvoří rovinu");
  const TXYZPt Ey = Normalize3D(Sub3D(AxisPoint, Origin));
  const TXYZPt Ex = Normalize3D(CrossProduct(Sub3D(AxisPoint, Origin), Sub3D(PlanePoint, Origin)));
  FEy = Ey;
  FEx = Ex;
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
    B = Points[K];
  }
  RaiseInternalError(kUnit, 2, "Tři body netvoří rovinu");
}

TXYZPt TSouradnySystem::GlobalToLocal(const TXYZPt& P) const {
  const TXYZPt D = Sub3D(P, FOrigin);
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

}  // namespace velt::scene3d
