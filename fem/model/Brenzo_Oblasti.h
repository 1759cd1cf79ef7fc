#pragma once
// What a region of the model holds in one stage: whether it takes part in the analysis and which
// soil or rigid body fills it. Each stage keeps one `TBrenzo_Oblast` per region of the topology,
// in its order. The soil is a reference into the document's soil or rigid-body list and is not in
// the region's own stream: the stage writes the soil codes right after the list
// (`WriteSoilCodes`), reads them back (`ReadSoilCodes`) and resolves them once the document's
// lists are loaded (`ResolveSoilCodes`).

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

class TQLZemina;
class TQLZeminaList;

inline constexpr char kOblastiUnit[] = "Brenzo_Oblasti";
inline constexpr char kOblastiTextUnit[] = "OBI_BRENZO_OBLASTI_PAS";
extern std::int32_t OblastiTextBase;

// Stream level after the object's: int32 version 0, `Stav` (one-byte set), `Aktivni` int32.
class TBrenzo_Oblast : public TVeltObject {
  VELT_CLASS(TBrenzo_Oblast)
  TBrenzo_Oblast() { SetDefaults(); }

  enum : std::int32_t { kNezadano = -1, kNeaktivni = 0, kAktivni = 1 };

  std::uint8_t Stav = 0;
  TQLZemina* Zemina = nullptr;  // not owned, not stored here
  std::int32_t ZeminaKod = 0;   // the soil code read, until `ResolveSoilCodes`
  std::int32_t Aktivni = kAktivni;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
};

// The regions of a stage, index base 0. Stream level after the collection: int32 version 0,
// `Rezerva`, `Tisk` (the report flag `Tisknout`, one byte).
class TBrenzo_OblastiList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzo_OblastiList)
  TBrenzo_OblastiList();

  std::int32_t Rezerva = 0;  // stored only

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzo_Oblast* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_Oblast*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  // The stream copy, with the soil references of the regions kept.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // One int32 per region: 0 no soil, k + 1 the soil at index k of Soils, not k the rigid body at
  // index k of RigidBodies. A soil in neither list is internal error 1 and nothing is written.
  void WriteSoilCodes(TStream& Stream, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies) const;
  // One int32 per region the list already holds, kept until resolved.
  void ReadSoilCodes(TStream& Stream);
  // Turns the kept codes into references. A code naming no soil of the lists (a damaged or
  // foreign file) leaves its region without a soil, which the stage's input check then reports;
  // answers how many such codes there were.
  std::int32_t ResolveSoilCodes(const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies);
  // Regions whose `Aktivni` is 1.
  std::int32_t CountActive() const;

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

