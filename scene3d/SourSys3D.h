#pragma once
// A local coordinate system in space: the global axes, or axes given by three points, with a
// number, a name, an activity flag and a working plane (kind and offset) that its owners keep.
//
// Three defining points (origin, axis point, plane point) span the local y–z plane: local y runs
// from the origin to the axis point, local z lies in the plane towards the plane point, and local
// x is the plane's normal. The finite-element arcs and polygons live in that plane, so their 2-D
// coordinates are the local (y, z).

#include "ComPtr.h"
#include "PhysUnits.h"
#include "Types3D.h"
#include "XYPoints.h"

#include <cstdint>
#include <span>
#include <string>

namespace velt::scene3d {

class TSouradnySystem {
 public:
  static constexpr const char* kUnit = "SourSys3D";

  TSouradnySystem() = default;

  std::int32_t GetNumber() const { return FNumber; }
  void SetNumber(std::int32_t N) { FNumber = N; }
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& N) { FName = N; }
  bool GetActive() const { return FActive; }
  void SetActive(bool A) { FActive = A; }
  // 0 the global axes, 1 given by three points.
  std::int32_t GetDefinition() const { return FDefinition; }
  TXYZPt GetOrigin() const { return FOrigin; }
  TXYZPt GetAxisPoint() const { return FAxisPoint; }
  TXYZPt GetPlanePoint() const { return FPlanePoint; }
  // Working plane: 0 XY, 1 YZ, 2 XZ, shifted along its normal by the offset.
  std::int32_t GetPlane() const { return FPlane; }
  double GetOffset() const { return FOffset; }
  void SetPlaneOffset(std::int32_t Plane, double Offset);

  // Back to the global axes.
  void Reset();
  // Points that do not span a plane raise internal error 2 of "SourSys3D"; the system is then
  // unchanged.
  void SetByThreePoints(const TXYZPt& Origin, const TXYZPt& AxisPoint, const TXYZPt& PlanePoint);
  // From the points of a plane polygon: the first point, the last point of the run that lies on
  // the line of the first two, and the first point off that line. Fewer than three points raise
  // internal error 1, points on one line internal error 2; the system is then unchanged.
  void SetByPoints(std::span<const TXYZPt> Points);

  TXYZPt GlobalToLocal(const TXYZPt& P) const;
  TXYZPt LocalToGlobal(const TXYZPt& P) const;
  // The local (y, z) of a point, and the point of the local x = 0 plane with these coordinates.
  TXYPt GlobalToLocalYZ(const TXYZPt& P) const;
  TXYZPt LocalYZToGlobal(const TXYPt& P) const;

  // The working plane's 2-D coordinates: in the XY plane (x, y) at z = offset, in the YZ plane
  // (y, z) at x = offset (so the YZ plane at offset 0 is the local y–z plane above), in the XZ
  // plane (x, z) at y = offset.
  TXYZPt PlaneToLocal(const TXYPt& P) const;
  // The point's projection along the plane's normal.
  TXYPt LocalToPlane(const TXYZPt& P) const;
  TXYZPt PlaneToGlobal(const TXYPt& P) const;
  TXYPt GlobalToPlane(const TXYZPt& P) const;
  // The working plane A*x + B*y + C*z + D = 0 in global coordinates, (A, B, C) of unit length.
  TPlane3D GetPlane3D() const;
  double GetPlaneA() const { return GetPlane3D().A; }
  double GetPlaneB() const { return GetPlane3D().B; }
  double GetPlaneC() const { return GetPlane3D().C; }
  double GetPlaneD() const { return GetPlane3D().D; }
  // Local to global in OpenGL's order (row-vector convention: rows are the local axes, row 3 the
  // origin), for multiplying onto the model-view matrix.
  TMatrix3D GetMatrix() const;
  // The length quantity in which the system's coordinates are shown (metres by default).
  com::ComPtr<units::IFU_Base> GetUnits() const;
  // Where the line through P1 and P2 meets the working plane (possibly outside the segment).
  // A direction whose component along the plane's unit normal is below 0.001 gives false and
  // (0, 0, 0): parallel lines and lines too short to cut the plane reliably.
  bool IntersectLine(const TXYZPt& P1, const TXYZPt& P2, TXYZPt& R) const;
  bool PointOnPlane(const TXYZPt& P, double Tol) const;

 private:
  std::int32_t FNumber = 0;
  std::string FName;
  bool FActive = false;
  std::int32_t FDefinition = 0;
  TXYZPt FOrigin{0, 0, 0}, FAxisPoint{0, 0, 0}, FPlanePoint{0, 0, 0};
  std::int32_t FPlane = 0;
  double FOffset = 0.0;
  // Unit axes of the local system in global coordinates.
  TXYZPt FEx{1, 0, 0}, FEy{0, 1, 0}, FEz{0, 0, 1};
};

}  // namespace velt::scene3d
