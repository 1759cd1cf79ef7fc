#pragma once
// A refinement point: within radius `Polomer` around a free point or interface point the mesh
// generator makes elements of length `DelkaPrvku`. The document owns the list and hands each
// point's values to the mesh node at its position.

#include "Brenzo_Document.h"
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

inline constexpr char kZahusUzluTextUnit[] = "OBI_BRENZO_ZAHUSUZLU_PAS";
extern std::int32_t ZahusUzluTextBase;

// The radius of a densified zone and the element length within it, of a refinement point and of a
// refinement line alike, as their entries take them: above 0, from the least length each field's
// decimals show (two and three; a bound below it reads as 0 in the field and lets 0 through),
// within a model's extent. Their readers refuse a job holding another.
inline constexpr velt::TEntryRange kZahusteniPolomerRange{0.01, velt::kLengthLimit};
inline constexpr velt::TEntryRange kZahusteniDelkaRange{0.001, velt::kLengthLimit};

class TBrenzo_ZahusUzlu : public TVeltObject {
  VELT_CLASS(TBrenzo_ZahusUzlu)
  TBrenzo_ZahusUzlu() { SetDefaults(); }
  explicit TBrenzo_ZahusUzlu(IBrenzoDocument* AOwner) : Owner(AOwner) { SetDefaults(); }

  IBrenzoDocument* Owner = nullptr;
  TXYPt Bod{0, 0};  // stored and copied only
  std::uint8_t Priznaky = 0;
  bool NaVolnemBode = false;
  std::int32_t IndexRozhrani = 0;
  std::int32_t IndexBodu = 1;
  double Polomer = 2.0;
  double DelkaPrvku = 0.5;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The position; the origin when its point no longer exists.
  TXYPt GetPoint() const;
};

// Streamed after the collection: int32 version 0, the int32 `Rezerva0` and `Tisknout`.
class TBrenzo_ZahusUzluList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzo_ZahusUzluList)
  TBrenzo_ZahusUzluList();

  std::int32_t Rezerva0 = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzo_ZahusUzlu* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_ZahusUzlu*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  void SetOwner(IBrenzoDocument* Owner);
  // Empties Target and appends a copy of every point, owned by Document.
  void CopyTo(TBrenzo_ZahusUzluList& Target, IBrenzoDocument* Document) const;

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

