#pragma once
// The finite-element document's extended interfaces: copies of the base layer interfaces taken
// once the mesh topology exists, each with one collection of mesh lines per interface segment
// (between point i and point i + 1). Model items that lie on an interface segment find their
// mesh lines here. The document rebuilds the whole list after reading, before meshing and on
// request; between rebuilds it keeps the interfaces as they were.

#include "QL_Rozhrani_2D.h"
#include "WRSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kRozhraniExTextUnit[] = "OBI_BRENZO_ROZHRANIEX_PAS";
extern std::int32_t RozhraniExTextBase;

class TBrenzoRozhraniEx : public TQLRozhrani2D {
  VELT_CLASS(TBrenzoRozhraniEx)
  TBrenzoRozhraniEx();

  // The segment collections refer to mesh lines that the mesh owns. A clone shares them with its
  // source; the collections live as long as any interface that refers to them.
  using TSegmentLinie = std::vector<std::unique_ptr<TWRCollection>>;

  std::int32_t Rezerva = 0;  // stored only
  std::shared_ptr<TSegmentLinie> SegmentLinie;  // not stored; empty after reading

  // The interface's defaults; every segment collection emptied (their number stays).
  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // One referring collection per segment (none for fewer than two points), each filled by
  // FindLines with the mesh lines between point i and point i + 1 (i from 0, counted from the
  // row's first point).
  void RebuildSegments(const std::function<void(std::int32_t Segment, TWRCollection& Lines)>& FindLines);
  std::int32_t SegmentCount() const { return static_cast<std::int32_t>(SegmentLinie->size()); }
  // The mesh lines of a segment; a segment outside the interface is a range error.
  TWRCollection& Segment(std::int32_t Index) const;
};

// Streamed after the interface list: int32 version 0, `Rezerva`, `Tisk` (one byte).
class TBrenzoRozhraniExList : public TQLRozhrani2DList {
  VELT_CLASS(TBrenzoRozhraniExList)
  TBrenzoRozhraniExList();
  TBrenzoRozhraniExList(double AXMin, double AXMax);

  std::int32_t Rezerva = 0;
  bool Tisk = true;

  TBrenzoRozhraniEx* GetItem(std::int32_t Index) const override {
    return static_cast<TBrenzoRozhraniEx*>(TQLRozhrani2DList::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  std::unique_ptr<TQLRadaBodu> NewRow() const override;
  // Every row read becomes an extended interface, whatever class the file names.
  std::unique_ptr<TQLRadaBodu> ToRow(std::unique_ptr<TQLRadaBodu> Vector) const override;

  // One extended interface per base interface, in their order, holding a copy of its points.
  void TakeInterfaces(const TQLRozhrani2DList& Base);
  // The soil of each copy becomes that of its base interface again: a soil is given to a layer
  // without changing the mesh, so the copies taken at the mesh's making follow it.
  void TakeSoils(const TQLRozhrani2DList& Base);

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

