#pragma once
// The free points of the finite-element model: points of the geometry besides the layer
// interfaces, which free lines, point supports and densification points refer to by index. The
// document owns the list; the list owns its points. Main thread only.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kVolneUzlyTextUnit[] = "OBI_BRENZO_VOLNEUZLY_PAS";
extern std::int32_t VolneUzlyTextBase;

// Flags of `Stav`, set by the input user interface (bit n is flag n).
enum TVolnyUzelFlag : std::uint8_t {
  c_VolnyUzelFocus, c_VolnyUzelSelect, c_VolnyUzelToDelete, c_VolnyUzelDummy1, c_VolnyUzelDummy2, c_VolnyUzelDummy3
};

class TBrenzo_VolnyUzel : public TVeltObject {
  VELT_CLASS(TBrenzo_VolnyUzel)
  TBrenzo_VolnyUzel() { SetDefaults(); }
  explicit TBrenzo_VolnyUzel(const TXYPt& P) : Bod(P) {}

  // Where a point of the model may lie, as the point's dialog takes it: within a model's extent,
  // the origin and below it included (the dialog narrows it to the world, which may change).
  static constexpr velt::TEntryRange kBodRange{-velt::kLengthLimit, velt::kLengthLimit};

  std::uint8_t Stav = 0;
  TXYPt Bod{0, 0};

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

class TBrenzo_VolnyUzelList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzo_VolnyUzelList)
  TBrenzo_VolnyUzelList();

  std::int32_t Rezerva = 0;  // stored only

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzo_VolnyUzel* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_VolnyUzel*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  // The bounding box of every point; with none the outputs are 1e99, -1e99, 1e99, -1e99.
  void GetExtent(double& MinX, double& MaxX, double& MinZ, double& MaxZ) const;
  // The first point equal to P within the global point tolerance, -1 when none.
  std::int32_t FindPoint(const TXYPt& P) const;
  static void CopyFrom(TBrenzo_VolnyUzelList& Target, const TBrenzo_VolnyUzelList& Source);

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

