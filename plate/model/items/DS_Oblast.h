#pragma once
// The regions of the plate model: a closed area bounded by a list of lines. A macro-element is a
// part of the plate with its thickness, material, mesh density, optional two-parameter subsoil
// and reinforcement design data; an opening is a hole without properties. The region keeps its
// boundary, the lists the 2-D sorter fills and a cached outline, and presents itself to the sorter
// and the mesh generator.
//
// Used on the main thread only.

#include "ComPtr.h"
#include "DS_Items.h"
#include "DS_Linie.h"
#include "HXOPoly.h"
#include "MaterialCatalogue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velt::plate {

class TDSOblast : public TDSBase, public meshgen::I2DGenOblast {
  VELT_CLASS(TDSOblast)
  TDSOblast();
  explicit TDSOblast(TDSData* AModel);
  ~TDSOblast() override;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  mutable std::unique_ptr<THXPolygon> Polygon;  // cache of the outline; not stored
  std::unique_ptr<TWRCollection> BoundaryLines;  // non-owning, sorted by number
  std::unique_ptr<TWRCollection> NodeList1;      // the sorter's lists, non-owning
  std::unique_ptr<TWRCollection> NodeList2;
  std::unique_ptr<TWRCollection> LineList;
  std::unique_ptr<TWRCollection> InnerRegions;   // regions inside this one: holes for the point test

  // The positions read for the five lists, until the model resolves them.
  std::unique_ptr<TLongintList> StoredLists[5];

  // The outline, built from the boundary lines on first use ("DS_Data" 7 to 10 for a boundary
  // that does not close).
  const THXPolygon& GetPolygon() const;
  // Frees the outline; Flag must be 0 ("DS_Data" 5).
  void DropPolygon(std::int32_t Flag);
  // The outlines of the inner regions in list order (the regions keep them).
  std::vector<const THXPolygon*> InnerPolygons() const;

  bool HitPoint(const TXYPt& P, double Tol) const override;
  bool HitSegment(const TXYPt& A, const TXYPt& B, double Tol) const override;
  bool HitPolygon(std::span<const TXYPt> Points, bool Touch) const override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // Resolves the region reference and turns the stored positions into the model's items.
  void ResolveReferences(TDSData& AModel);

  // The sorter's face.
  std::int32_t get_ParentRegion() override { return OwnerRegion ? OwnerRegion->WorkIndex : -1; }
  void put_ParentRegion(std::int32_t Value) override;
  std::int32_t get_Lines_Count() override { return BoundaryLines->GetCount(); }
  std::int32_t get_Lines_Data(std::int32_t Index) override;
  std::int32_t get_Points_Count() override { return GetPolygon().GetCount(); }
  double get_Points_X(std::int32_t Index) override;
  double get_Points_Y(std::int32_t Index) override;
  std::int32_t get_ListA_Count() override { return NodeList1->GetCount(); }
  void put_ListA_Count(std::int32_t Value) override;
  std::int32_t get_ListA_Data(std::int32_t Index) override;
  void put_ListA_Data(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_ListB_Count() override { return NodeList2->GetCount(); }
  void put_ListB_Count(std::int32_t Value) override;
  std::int32_t get_ListB_Data(std::int32_t Index) override;
  void put_ListB_Data(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_ListC_Count() override { return LineList->GetCount(); }
  void put_ListC_Count(std::int32_t Value) override;
  std::int32_t get_ListC_Data(std::int32_t Index) override;
  void put_ListC_Data(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_InnerRegions_Count() override { return InnerRegions->GetCount(); }
  void put_InnerRegions_Count(std::int32_t Value) override;
  std::int32_t get_InnerRegions_Data(std::int32_t Index) override;
  void put_InnerRegions_Data(std::int32_t Index, std::int32_t Value) override;

 private:
  std::unique_ptr<THXPolygon> BuildPolygon() const;
};

class TDSMakroprvek : public TDSOblast {
  VELT_CLASS(TDSMakroprvek)
  TDSMakroprvek();
  explicit TDSMakroprvek(TDSData* AModel);
  ~TDSMakroprvek() override;

  double MeshSize = 0;
  std::unique_ptr<TLongintList> MeshElementIndices;
  bool QuadScheme = false;
  double Thickness = 0;
  com::ComPtr<materials::IMaterialBase> Material;
  bool OnSubsoil = false;
  double C1 = 0;  // [kN/m3]
  double C2 = 0;  // [kN/m]
  double Edef = 20.0;
  double Nu = 0.3;
  double DepthH = 10.0;
  double ReinfAngle = 0.0;  // degrees; direction 2 is 90 more
  double CoverTop1 = 30.0, CoverTop2 = 30.0, CoverBottom1 = 30.0, CoverBottom2 = 30.0;  // [mm]

  std::string Popis() const override;
  bool MaterialModulus(double& Modulus) const override;

  void Load(TStream& Stream, std::int32_t Context) override;
  // The reader's check of the macro-element read (TDSData::Load): thickness, element size, subsoil,
  // its derivation, the reinforcement and the material as their fields take them.
  void RequireValuesInRange(bool Prototype) const;
  void Store(TStream& Stream, std::int32_t Context) const override;

  meshgen::T2DGenTypOblasti get_TypOblasti() override { return meshgen::to_Makroprvek; }
  meshgen::T2DGenTypSite get_TypSite() override;
  meshgen::T2DGenSchemaOblasti get_ZadaneSchemaSite() override { return meshgen::so_Gen; }
  meshgen::T2DGenSchemaOblasti get_VysledneSchemaSite() override {
    return QuadScheme ? meshgen::so_Quad : meshgen::so_Gen;
  }
  void put_VysledneSchemaSite(meshgen::T2DGenSchemaOblasti Value) override { QuadScheme = Value == meshgen::so_Quad; }
  sorter2d::VARIANT_BOOL get_Smoothing() override;
  double get_Sit_Delka() override { return MeshSize; }
  std::int32_t get_PrvkySite_Pocet() override { return MeshElementIndices->GetCount(); }
  void put_PrvkySite_Pocet(std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data(std::int32_t Index) override;
  void put_PrvkySite_Data(std::int32_t Index, std::int32_t Value) override;
};

// An opening answers the generator's questions with neutral values; the generator is not expected
// to ask them.
class TDSOtvor : public TDSOblast {
  VELT_CLASS(TDSOtvor)
  TDSOtvor() = default;
  explicit TDSOtvor(TDSData* AModel) : TDSOblast(AModel) {}

  std::string Popis() const override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  meshgen::T2DGenTypOblasti get_TypOblasti() override { return meshgen::to_Otvor; }
  meshgen::T2DGenTypSite get_TypSite() override { return meshgen::ts_Smisena; }
  meshgen::T2DGenSchemaOblasti get_ZadaneSchemaSite() override { return meshgen::so_Gen; }
  meshgen::T2DGenSchemaOblasti get_VysledneSchemaSite() override { return meshgen::so_Gen; }
  void put_VysledneSchemaSite(meshgen::T2DGenSchemaOblasti) override {}
  sorter2d::VARIANT_BOOL get_Smoothing() override;
  double get_Sit_Delka() override { return 0.0; }
  std::int32_t get_PrvkySite_Pocet() override { return 0; }
  void put_PrvkySite_Pocet(std::int32_t) override {}
  std::int32_t get_PrvkySite_Data(std::int32_t) override { return 0; }
  void put_PrvkySite_Data(std::int32_t, std::int32_t) override {}
};

}  // namespace velt::plate
