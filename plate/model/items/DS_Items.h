#pragma once
// The topological items of the plate model: the base every item shares (number, selection and
// marking, the region that holds it, the model and a working index) and the node. Items present
// themselves to the 2-D sorter and the mesh generator through one face each, addressed by the
// items' working indexes in the model's lists; reference counting of the faces never frees an item.
//
// In streams one item refers to another by its position in the model's list; those positions are
// kept as read until the model resolves them once every list is read.
//
// Used on the main thread only.

#include "ComPtr.h"
#include "FClasses.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "Meshvo.h"
#include "PhysUnits.h"
#include "Ql_Material.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace velt::materials {
struct IMaterialBase;
}

namespace velt::plate {

class TDSData;
class TDSLinie;

// The unit text of the item and container errors.
inline constexpr const char* kDataUnit = "DS_Data";

// The record of the smallest and largest value of a result with the positions where they occur.
struct TMinMaxRec {
  double Min = 0;
  std::int32_t MinIndex = 0;
  double Max = 0;
  std::int32_t MaxIndex = 0;
};

// One support component of a node or a line: kind 0 free, 1 fixed, 2 spring with the constant
// Stiffness.
struct TSupportComponent {
  std::int32_t SupportKind = 0;
  double Stiffness = 0;
};
// The reader's check of a support read: its kind one of the three, its stiffness that of a spring
// (above 0) where it is one, else what the shut field held. Caption: the support's as its dialog
// writes it ("Podpora ve směru osy Z"); its stiffness is named as the entry beside it (", K").
void RequireSupportInRange(const TSupportComponent& Support, const char* Caption);

// The item-label interface for outside components.
struct IVeltPopis : com::IUnknown {
  static const com::IID& iid();
  virtual com::HRESULT GetPopis(std::u16string* Text) = 0;

 protected:
  ~IVeltPopis() = default;
};

// A region reference as a stream holds it: kind 0 none, 1 the item itself, 2 the macro-element
// and 3 the opening at Position of the model's list.
inline constexpr TEntryRange kRegionRefKindRange{0, 3};
struct TRegionRef {
  std::int32_t Kind = 0;
  std::int32_t Position = 0;
};

class TDSBase : public TVeltObject, public IVeltPopis {
  VELT_CLASS(TDSBase)
  TDSBase() = default;
  explicit TDSBase(TDSData* AModel) : Model(AModel) {}

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  std::int32_t Number = 0;
  bool Selected = false;
  bool Marked = false;
  TDSBase* OwnerRegion = nullptr;  // none, the item itself, or a region of the same model
  TDSData* Model = nullptr;        // not stored
  std::int32_t WorkIndex = 0;      // position in its model list; not stored

  // The region reference as read, until the model resolves it.
  TRegionRef StoredRegion;

  // The decimal number; the regions put a word before it.
  com::HRESULT GetPopis(std::u16string* Text) override;
  virtual std::string Popis() const;

  // The selection tests; the base hits nothing.
  virtual bool HitPoint(const TXYPt& P, double Tol) const;
  virtual bool HitSegment(const TXYPt& A, const TXYPt& B, double Tol) const;
  virtual bool HitPolygon(std::span<const TXYPt> Points, bool Touch) const;

  // The modulus of elasticity of the item's material (a macro-element's); the base has none.
  virtual bool MaterialModulus(double& Modulus) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // Turns the stored region reference into the item of the model's list (the model calls it once
  // all lists are read); an unknown kind or a position outside its list is a damaged file,
  // refused naming the reference. Sets Model.
  void ResolveRegion(TDSData& AModel);

 protected:
  // The region index the faces answer: -1 none, -2 the item itself, else the region's WorkIndex.
  std::int32_t RegionIndex(const TDSBase* Region) const;
  // The region a face's index names: -1 none, -2 the item itself, else the region at that index
  // of the model's combined region list (none when outside it).
  TDSBase* RegionAt(std::int32_t Index);
};

class TDSStycnik : public TDSBase, public meshgen::I2DGenUzel {
  VELT_CLASS(TDSStycnik)
  TDSStycnik();
  explicit TDSStycnik(TDSData* AModel);
  ~TDSStycnik() override;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  TXYPt Point{0, 0};
  std::unique_ptr<TWRCollection> NodeLines;    // non-owning, written by the sorter
  std::unique_ptr<TWRCollection> NodeRegions;  // non-owning, written by the sorter
  bool Densify = false;
  double DensifyReach = 0;
  double DensifyLength = 0;
  std::int32_t MeshPoint = 0;
  // Deflection in Z, rotation about X, rotation about Y.
  TSupportComponent Supports[3];

  // The positions read for NodeLines and NodeRegions, until the model resolves them.
  std::unique_ptr<TLongintList> StoredLines;
  std::unique_ptr<TLongintList> StoredRegions;

  bool HitPoint(const TXYPt& P, double Tol) const override;
  bool HitSegment(const TXYPt& A, const TXYPt& B, double Tol) const override;
  bool HitPolygon(std::span<const TXYPt> Points, bool Touch) const override;

  bool IsSupported() const;
  // The shares of the node's reaction (deflection, rotation about the tangent) that fall to Line
  // among the supported lines ending at the node, by half the first mesh segment along each; a
  // share without supported lines is the not-given value.
  void ReactionShare(const TDSLinie* Line, double& ShareW, double& ShareFi) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  // The reader's check of the node read (TDSData::Load, which reads it within the model): its
  // position within the model's extent, its densification and its supports as their fields take them.
  void RequireValuesInRange() const;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // Resolves the region reference and turns the stored positions into the model's items.
  void ResolveReferences(TDSData& AModel);

  // The sorter's and the generator's face.
  double get_X() override { return Point.X; }
  double get_Y() override { return Point.Y; }
  std::int32_t get_ParentRegion() override { return RegionIndex(OwnerRegion); }
  void put_ParentRegion(std::int32_t Value) override { OwnerRegion = RegionAt(Value); }
  std::int32_t get_ListA_Count() override { return NodeLines->GetCount(); }
  void put_ListA_Count(std::int32_t Value) override;
  std::int32_t get_ListA_Data(std::int32_t Index) override;
  void put_ListA_Data(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_ListB_Count() override { return NodeRegions->GetCount(); }
  void put_ListB_Count(std::int32_t Value) override;
  std::int32_t get_ListB_Data(std::int32_t Index) override;
  void put_ListB_Data(std::int32_t Index, std::int32_t Value) override;
  double get_Zahusteni_Dosah() override { return Densify ? DensifyReach : 0.0; }
  double get_Zahusteni_Delka() override { return Densify ? DensifyLength : 0.0; }
  std::int32_t get_BodSite() override { return MeshPoint; }
  void put_BodSite(std::int32_t Value) override { MeshPoint = Value; }
};

// A component stored inside the model stream (a material, a section object) read back through
// its class id; a component that cannot read its data is the stream's read error (EReadError).
void ReadStoredComponent(TStream& Stream, const com::IID& Iid, void** Object);
template <class T>
void ReadStoredComponent(TStream& Stream, com::ComPtr<T>& Object) {
  Object.Reset();
  ReadStoredComponent(Stream, T::iid(), Object.PutVoid());
}
void WriteStoredComponent(TStream& Stream, com::IUnknown* Object);
// A material read is held to its ranges (velt::RequireMaterialInRange), its elastic constants where
// the plate computes with them (a macro-element's concrete, a beam's material; a reinforcement is
// designed by its strengths).

// The label of a support component for tables: "volné", "pevné" or "K = <value> [<unit>]" in the
// unit object's format; another kind is internal error "DS_Data" 24.
std::string SupportText(const TSupportComponent& Component, units::IFU_Base* Unit);

// The item at a position stored in a stream: -1 none, else it must lie in the list; a file that
// names another is damaged and refused naming the reference (Name, "styčník zatížení").
template <class T>
T* ResolveStoredItem(const TWRCollection& List, std::int32_t Position, const char* Name) {
  if (Position == -1) return nullptr;
  RequireInRange({WholeValue(Position, {static_cast<double>(List.GetBaseIndex()), static_cast<double>(List.GetLastIndex())}, Name)});
  return dynamic_cast<T*>(List.ItemOrNil(Position));
}

// Sorts a list by the items' Number and keeps it sorted.
void SortByNumber(TWRCollection& List);
// Compares two items by Number (-1, 0, 1).
int CompareByNumber(const TVeltObject* A, const TVeltObject* B);
// For each item of Items its position in Reference (-1 when absent).
std::unique_ptr<TLongintList> PositionList(const TWRCollection& Reference, const TWRCollection& Items);
// A new non-owning collection of the items at the positions (nil for -1 and for a position
// outside Reference).
std::unique_ptr<TWRCollection> ItemsFromPositions(const TWRCollection& Reference, std::unique_ptr<TLongintList> Positions);

// The faces' access to the model's lists, by 0-based index: the item at an index (none outside
// the list), an item's WorkIndex (-1 for none), and the count and entries of a referring list
// (new entries nil; an index outside the list is ignored).
TVeltObject* ItemAtIndex(const TWRCollection* List, std::int32_t Index);
std::int32_t WorkIndexOf(const TVeltObject* Item);
void SetRefCount(TWRCollection& List, std::int32_t Count);
void PutRef(TWRCollection& List, std::int32_t Index, TVeltObject* Item);

// The extreme records of the results: a smaller (larger) value replaces the extreme, a tie keeps
// the earlier index.
void UpdateMin(double& Min, std::int32_t& MinIndex, std::int32_t Index, double Value);
void UpdateMax(double& Max, std::int32_t& MaxIndex, std::int32_t Index, double Value);
void InitMinMax(TMinMaxRec& R, double Min, double Max);
void WriteMinMax(TStream& Stream, const TMinMaxRec& R);
TMinMaxRec ReadMinMax(TStream& Stream);
// A stored result read (the value, or the unset value of one not given): within kResultRange, else
// the read error of a damaged file. A design value, whose markers reach further, only finite.
double ReadResultValue(TStream& Stream);
// The reader's check of the 14 extreme records of a result set: each names a node of its array
// (records 0 to 2 the deflections', 3 to 12 the forces', 13 the contact stress'), 0 of an empty one.
void RequireExtremesInRange(const TMinMaxRec* Extremes, std::size_t Deformations, std::size_t Forces,
                            std::size_t Contact);
double ReadDesignValue(TStream& Stream);
// Records of 3 and of 10 values, set to the not-given value.
void ClearValues3(double (&Values)[3]);
void ClearValues10(double (&Values)[10]);

}  // namespace velt::plate
