#pragma once
// The interfaces of a cross-section: open polylines over the world's x-range, kept from the top
// down. Interface 0 is the terrain; each interface carries the soil (or rigid body) that fills
// the region below it down to the next interface.
//
// The soil of an interface is a reference into the document's soil or rigid-body list and never
// part of the interface's own stream: the owner writes the references right after the list
// (WriteSoilRefs), reads them back as raw numbers (ReadSoilRefs) and resolves them once the
// document's lists exist (ResolveSoilRefs).

#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;
class TQLZeminaList;

// The report-text unit of the interfaces and its base-id variable (texts 1 to 5).
inline constexpr char kRozhrani2DTextUnit[] = "OBI_QL_ROZHRANI_2D_PAS";
extern std::int32_t Rozhrani2DTextBase;

class TQLRozhrani2D : public TQLRadaBodu {
  VELT_CLASS(TQLRozhrani2D)
  // An empty row with the interface's defaults (what reading builds before Load).
  TQLRozhrani2D();
  // The through row over the world x-range with the interface's defaults.
  TQLRozhrani2D(double XMin, double XMax);

  TQLZemina* Zemina = nullptr;  // soil or rigid body below the interface; not owned
  std::int32_t Extra1 = -1;     // stored and copied only
  std::int32_t Extra2 = -1;
  std::int32_t Extra3 = 1;
  // The soil reference as read from a file, until ResolveSoilRefs turns it into Zemina.
  std::int32_t RawSoilRef = 0;

  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  // Refuses a point that the interface's reader would refuse (EReadError): one not a number or
  // beyond a length's limit. The reader and the imports of older data check every point with it.
  static void CheckPoint(double X, double Y);
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

 protected:
  // The interface's own defaults (the soil and the stored fields).
  void SetDefaults();
};

class TQLRozhrani2DList : public TQLRadaBoduList,
                          public TQLReportItem {
  VELT_CLASS(TQLRozhrani2DList)
  TQLRozhrani2DList();
  TQLRozhrani2DList(double AXMin, double AXMax);

  std::int32_t Extra = 0;  // stored only

  // The reference counting stays inert: the owner of the list frees it.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLRadaBoduList::AddRef(); }
  velt::com::ULONG Release() override { return TQLRadaBoduList::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TQLRozhrani2DList> CloneRozhrani() const;
  void Clear() override;

  // The interface at an index (it overrides the collection's item access with the row class).
  TQLRozhrani2D* GetItem(std::int32_t Index) const override {
    return static_cast<TQLRozhrani2D*>(TQLRadaBoduList::GetItem(Index));
  }

  void GetMessage(std::int32_t Code, std::string& Msg) const override;
  std::unique_ptr<TQLRadaBodu> NewRow() const override;
  std::unique_ptr<TQLRadaBodu> ToRow(std::unique_ptr<TQLRadaBodu> Vector) const override;
  // The new interface takes the soil of the interface just above it (the terrain gets none).
  void AddRowChecked(TQLRadaBodu& Entered, std::int32_t& Index, std::string& Msg, std::int32_t& Err) override;

  // The input check; the empty text means valid.
  std::string CheckCrossings() const;
  std::string CheckData() const;

  // The soil of the region that holds P (nil when none).
  TQLZemina* SoilAt(const velt::TXYPt& P) const;
  bool TerrainRisesRight() const;

  // Applies an embankment to the list, standing on Terrain (interface 0 of the freshly rebuilt
  // list). The embankment's outline is rewritten in place and its base point, crest and height
  // derived; layers whose height is not strictly between 0 and the embankment's height are
  // removed from the embankment. The embankment supplies Obrys (owned row), Zemina, Vrstvy
  // (owned collection of layers with Vyska and Zemina), ZakladniBod, Koruna and Vyska. Answers
  // the message of the first surface or boundary the list refused (empty when all were added),
  // so that the caller can tell the user; RemovedLayers (when given) receives how many layers were
  // removed.
  template <class TNasep>
  std::string ApplyNasep(TNasep& Nasep, const TQLRadaBodu& Terrain, std::int32_t* RemovedLayers = nullptr);

  // One int32 per interface: 0 none, k + 1 the soil at index k, not k the rigid body at index k.
  void WriteSoilRefs(TStream& Stream, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies) const;
  void ReadSoilRefs(TStream& Stream);
  // Answers how many references named no record of the lists; those interfaces are left without
  // a soil, which the input check then names.
  std::int32_t ResolveSoilRefs(const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies);

  // Report.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

 private:
  // The outline's part of ApplyNasep: feet, new surface (answered in Surface, over the whole
  // world), trim, its interface; base point, crest and height.
  std::string ApplyNasepOutline(TQLRadaBodu& Obrys, const TQLRadaBodu& Terrain, TQLZemina* Soil,
                                velt::TXYPt& ZakladniBod, double& Koruna, double& Vyska,
                                std::unique_ptr<TQLRadaBodu>& Surface);
  // A layer boundary at height Y between the terrain and the new surface.
  std::string AddNasepLayer(const TQLRadaBodu& Terrain, const TQLRadaBodu& Surface, double Y, TQLZemina* Soil);
};

template <class TNasep>
std::string TQLRozhrani2DList::ApplyNasep(TNasep& Nasep, const TQLRadaBodu& Terrain, std::int32_t* RemovedLayers) {
  if (RemovedLayers) *RemovedLayers = 0;
  // The terrain is an interface of this list: the embankment stands on a copy of it.
  const std::unique_ptr<TQLRadaBodu> ground = Terrain.CloneRow();
  std::unique_ptr<TQLRadaBodu> surface;
  std::string msg = ApplyNasepOutline(*Nasep.Obrys, *ground, Nasep.Zemina, Nasep.ZakladniBod, Nasep.Koruna,
                                      Nasep.Vyska, surface);
  if (!surface) return msg;
  auto& layers = *Nasep.Vrstvy;
  for (std::int32_t i = layers.GetLastIndex(); i >= layers.GetBaseIndex(); --i) {
    const double h = layers.GetItem(i)->Vyska;
    if (h > 0.0 && h < Nasep.Vyska) continue;
    layers.AtClear(i);
    if (RemovedLayers) ++*RemovedLayers;
  }
  for (std::int32_t i = layers.GetBaseIndex(); i <= layers.GetLastIndex(); ++i) {
    const std::string text =
        AddNasepLayer(*ground, *surface, Nasep.ZakladniBod.Y + layers.GetItem(i)->Vyska, layers.GetItem(i)->Zemina);
    if (msg.empty()) msg = text;
  }
  return msg;
}

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& Rozhrani2DCzechTexts();
