#pragma once
// The embankment of a cross-section stage: an outline whose feet meet the terrain, a soil for its
// body, and horizontal layer boundaries inside it, each with the soil below it. The stage lays it
// onto its terrain at every rebuild (the interface list's ApplyNasep), which rewrites the outline
// and derives the base point, the crest and the height. A stage holds at most one embankment,
// and none while it has a cut.
//
// Soils are references into the document's lists and never part of these streams: the stage
// writes the layers' references after the embankment (WriteSoilRefs), reads them back as raw
// numbers and resolves them once the document's lists exist. Owned by the stage; main thread only.

#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;
class TQLZeminaList;

// The report-text unit of the embankment and its base-id variable (texts 1 to 17).
inline constexpr char kNasepTextUnit[] = "OBI_QL_NASEP_PAS";
extern std::int32_t NasepTextBase;

// One layer boundary: its height above the base point and the soil below it.
class TQLVrstvaNaspu : public TVeltObject {
  VELT_CLASS(TQLVrstvaNaspu)
  TQLVrstvaNaspu();

  double Vyska = 0.0;
  TQLZemina* Zemina = nullptr;  // not owned
  bool ExtraFlag = false;       // stored and copied only
  std::array<double, 4> ExtraValues{};
  // The soil reference as read from a file, until ResolveSoilRefs turns it into Zemina.
  std::int32_t RawSoilRef = 0;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
};

// The layers from 1, kept in ascending height.
class TQLVrstvaNaspuList : public TWRCollection {
  VELT_CLASS(TQLVrstvaNaspuList)
  TQLVrstvaNaspuList();

  std::int32_t Extra = 0;  // stored only

  static int CompareLayers(const TVeltObject* A, const TVeltObject* B);
  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  TQLVrstvaNaspu* GetItem(std::int32_t Index) const override {
    return static_cast<TQLVrstvaNaspu*>(TWRCollection::GetItem(Index));
  }
};

class TQLNasep : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TQLNasep)
  // What reading builds before Load.
  TQLNasep();
  // The outline as the through row over the world x-range, no soil, no layers.
  TQLNasep(double XMin, double XMax);

  std::unique_ptr<TQLRadaBodu> Obrys;
  TQLZemina* Zemina = nullptr;  // the body's soil; not owned
  std::unique_ptr<TQLVrstvaNaspuList> Vrstvy;
  velt::TXYPt ZakladniBod{0.0, 0.0};  // derived at the stage's rebuild
  double Vyska = 0.0;
  double Koruna = 0.0;
  // The body's soil reference as read from a file, until the stage resolves it.
  std::int32_t RawSoilRef = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  // Empties the outline (kind 1) and the layers and zeroes the derived values; the soil stays.
  void Clear();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Guarded edits of the outline (error 0 done, 1 refused with Msg). An end moved outward is
  // stored far above the terrain, so that the next rebuild drops it onto the terrain.
  void InsertPoint(const velt::TXYPt& P, std::int32_t& Index, std::string& Msg, std::int32_t Mode, std::int32_t& Err);
  void MovePoint(std::int32_t& Index, const velt::TXYPt& P, std::string& Msg, std::int32_t& Err, std::int32_t Mode);
  void DeletePoint(std::int32_t Index, std::int32_t& Err, std::string& Msg);

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// The y an outline end moved outward takes until the next rebuild lays it onto the terrain.
inline constexpr double kNasepOuterY = 1000000.0;

// One int32 per layer: 0 none, k + 1 the soil at index k, not k the rigid body at index k; a soil
// in neither list is internal error 1 of the embankment's unit.
void WriteSoilRefs(const TQLVrstvaNaspuList& Layers, TStream& Stream, const TQLZeminaList& Soils,
                   const TQLZeminaList& RigidBodies);
void ReadSoilRefs(TQLVrstvaNaspuList& Layers, TStream& Stream);
// Answers how many references named no record of the lists (those layers get no soil).
std::int32_t ResolveSoilRefs(TQLVrstvaNaspuList& Layers, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies);

namespace velt {
// The stored number of one soil reference (0 for nil); Found answers false when Soil is in
// neither list.
std::int32_t SoilRefNumber(const TQLZemina* Soil, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies,
                           bool& Found);
// The soil of a stored number; Resolved answers false for a number beyond the lists.
TQLZemina* SoilOfRefNumber(std::int32_t Ref, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies,
                           bool& Resolved);
}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& NasepCzechTexts();
