#pragma once
// The lines of the plate model and the cross-sections of the beams that lines carry. A line joins
// two nodes as a straight segment or an arc, or is a full circle; it bounds regions, carries a
// line support and may carry a beam whose four stiffness values follow from the beam kind, its
// dimensions and the plate's thickness on both sides. After meshing its shape is the chain of the
// mesh points along it.
//
// Used on the main thread only.

#include "ComPtr.h"
#include "DS_Items.h"
#include "MaterialCatalogue.h"
#include "Prurez.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt::plate {

// Line kinds.
inline constexpr std::int32_t kLineStraight = 0;
inline constexpr std::int32_t kLineArc = 1;
inline constexpr std::int32_t kLineCircle = 2;

// The cross-section of a beam: four stiffness values, derived by ComputeSection from the kind,
// the dimensions (metres) and, for the steel kinds, the section object.
class TDSDediraPrurez : public TVeltObject {
  VELT_CLASS(TDSDediraPrurez)
  TDSDediraPrurez() = default;

  std::string Popis;
  double It = 0;  // torsion constant [m4]
  double I2 = 0;  // second moment of area [m4]
  double A = 0;   // area [m2]
  double As = 0;  // shear area [m2]
  // 0 symmetric concrete rib, 1 symmetric steel beam, 2 asymmetric concrete beam, 3 concrete rib
  // below the plate, 4 steel beam below the plate, 5 beam outside the plate.
  std::int32_t BeamKind = 3;
  double Dim1 = 0.3, Dim2 = 0.4, Dim3 = 0.0, Dim4 = 1.0, Dim5 = 1.0;
  com::ComPtr<IPrurez_Base> Section;
  // The values stood inline in the oldest lines, in the units of their time; not stored.
  bool InlineValues = false;

  // The reader's check of the values read: the four stiffness values and the dimensions from 0
  // within their bounds (which of the dimensions a kind uses, and whether a value may be 0, the
  // kind decides), the kind one of the six.
  void RequireValuesInRange() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

class TDSLinie : public TDSBase, public meshgen::I2DGenLinie {
  VELT_CLASS(TDSLinie)
  TDSLinie();
  explicit TDSLinie(TDSData* AModel);
  ~TDSLinie() override;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  std::unique_ptr<TXYPtList> Polyline;  // cache of the shape; not stored
  std::int32_t LineKind = kLineStraight;
  TDSStycnik* StartNode = nullptr;  // nil for a circle
  TDSStycnik* EndNode = nullptr;    // nil for a circle
  TXYPt Centre{0, 0};
  double Radius = 0;
  bool CounterClockwise = true;
  double FictitiousStart = 0;  // degrees, the first point of a circle
  TDSBase* Region1 = nullptr;  // the region on the left, written by the sorter
  TDSBase* Region2 = nullptr;  // the region on the right
  bool Densify = false;
  double DensifyReach = 0;
  double DensifyLength = 0;
  std::unique_ptr<TLongintList> MeshPointIndices;
  TSupportComponent SupportW;
  TSupportComponent SupportFiT;
  bool IsBeam = false;
  com::ComPtr<materials::IMaterialBase> Material;
  std::unique_ptr<TDSDediraPrurez> CrossSection;

  // The positions read for the nodes and the side regions, until the model resolves them.
  std::int32_t StoredStart = -1, StoredEnd = -1, StoredRegion1 = -1, StoredRegion2 = -1;

  // The shape, built on first use: the mesh points along the line once the model is meshed, else
  // the nodes of a straight line or the points of an arc or circle.
  const TXYPtList& GetPolyline();
  double PolylineLength();
  // The exact length; another kind is internal error "DS_Data" 2.
  double Length() const;
  // Degrees: 0 straight, 360 circle, the swept angle of an arc ("DS_Data" 19 for an arc without
  // its nodes or radius, 18 for another kind).
  double SweepAngle() const;
  // Drops the cached shape and the outlines of the regions it bounds; Flag must be 0 ("DS_Data" 1).
  void Invalidate(std::int32_t Flag);
  bool IsSupported() const;
  // Some region of the model has the line in its boundary.
  bool IsRegionBoundary() const;
  // The table text of the line ("DS_Data" 3 for another kind).
  std::string Describe() const;

  bool HitPoint(const TXYPt& P, double Tol) const override;
  bool HitSegment(const TXYPt& A, const TXYPt& B, double Tol) const override;
  bool HitPolygon(std::span<const TXYPt> Points, bool Touch) const override;

  void Load(TStream& Stream, std::int32_t Context) override;
  // The reader's check of the line read (TDSData::Load): its kind and shape, densification,
  // supports, material and section as their fields take them.
  void RequireValuesInRange() const;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // Resolves the stored references against the model's lists (a circle keeps no nodes); a position
  // outside its list is a damaged file, refused naming the reference.
  void ResolveReferences(TDSData& AModel);

  // The sorter's and the generator's face.
  std::int32_t get_LineKind() override;
  std::int32_t get_StartNode() override;
  std::int32_t get_EndNode() override;
  double get_Centre_X() override { return Centre.X; }
  double get_Centre_Y() override { return Centre.Y; }
  double get_Radius() override { return Radius; }
  sorter2d::VARIANT_BOOL get_PositiveSense() override {
    return CounterClockwise ? sorter2d::VARIANT_TRUE : sorter2d::VARIANT_FALSE;
  }
  double get_StartAngle() override { return FictitiousStart; }
  std::int32_t get_LineTag() override { return RegionIndex(OwnerRegion); }
  void put_LineTag(std::int32_t Value) override { OwnerRegion = RegionAt(Value); }
  std::int32_t get_Points_Count() override { return GetPolyline().GetCount(); }
  double get_Points_X(std::int32_t Index) override;
  double get_Points_Y(std::int32_t Index) override;
  std::int32_t get_Region1() override { return Region1 ? Region1->WorkIndex : -1; }
  void put_Region1(std::int32_t Value) override;
  std::int32_t get_Region2() override { return Region2 ? Region2->WorkIndex : -1; }
  void put_Region2(std::int32_t Value) override;
  meshgen::TTypDeleniLinie get_TypDeleni() override { return Densify ? meshgen::dl_Delkou : meshgen::dl_Nezadano; }
  double get_Zahusteni_Dosah() override { return Densify ? DensifyReach : 0.0; }
  double get_Zahusteni_Delka() override { return Densify ? DensifyLength : 0.0; }
  std::int32_t get_Pocet_Dilu() override { return -1; }
  std::int32_t get_BodySite_Pocet() override { return MeshPointIndices->GetCount(); }
  void put_BodySite_Pocet(std::int32_t Value) override;
  std::int32_t get_BodySite_Data(std::int32_t Index) override;
  void put_BodySite_Data(std::int32_t Index, std::int32_t Value) override;

 private:
  std::unique_ptr<TXYPtList> BuildPolyline() const;
  // The points of an arc or circle for the current densification.
  std::int32_t SegmentCount(std::int32_t Minimum) const;
};

// Fills It, I2, A and As of the section from its kind. T1 and T2 are the plate thicknesses on the
// sides of Line's Region1 and Region2, the not-given value for a side without a macro-element.
// Another kind is internal error "DS_Data" 22; a steel kind without its section object (or a
// section that does not answer) is internal error "DS_Data" 22 as well.
void ComputeSection(TDSDediraPrurez& Section, const TDSLinie& Line, double T1, double T2);

}  // namespace velt::plate
