#pragma once
// The interfaces of a one-dimensional (borehole-like) profile: depths below the top of the profile,
// each with the soil below it down to the next interface. Every stage of a one-dimensional document
// owns one list and builds its analysis layers from it. The soils belong to the document's soil
// list; the interfaces refer to them by position, which the owner stores after the list. Main
// thread only.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;
class TQLZeminaList;

// The report-text base of this unit's texts (text n is report text Rozhrani1DTextBase + n).
extern std::int32_t Rozhrani1DTextBase;

class TQLRozhrani1D : public TVeltObject {
  VELT_CLASS(TQLRozhrani1D)
  TQLRozhrani1D() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 0;
  // The range of the depth, which its cell of the profile's table takes (a length's bound); the
  // reader refuses a job holding another, no number among them.
  static constexpr velt::TEntryRange kHloubkaRange{-velt::kLengthLimit, velt::kLengthLimit};
  // The depth every interface below the surface stays above: the dialogs adding and editing an
  // interface and the deepest layer's thickness on the drawing take no deeper one.
  static constexpr double kNejvetsiHloubka = 200;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  void SetDefaults();

  std::uint8_t Flags = 0;       // stored only
  double Hloubka = 0.0;         // depth below the top of the profile [m], growing downward
  TQLZemina* Zemina = nullptr;  // soil below the interface, not owned
  std::int32_t SoilRef = -1;    // the raw stored position until ResolveSoilRefs
};

class TQLRozhrani1DList : public TWRCollection,
                          public TQLReportItem {
  VELT_CLASS(TQLRozhrani1DList)
  TQLRozhrani1DList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  void Clear() override;
  // Throws the read error, naming the interface's depth and the range between its neighbours,
  // unless every interface lies below the one before it and above the one after it (the deepest
  // above kNejvetsiHloubka).
  void RequireDepthsInOrder() const;

  TQLRozhrani1D* GetRozhrani(std::int32_t Index) const { return static_cast<TQLRozhrani1D*>(GetItem(Index)); }

  // One int32 per interface: its soil's index in Soils, -1 for none or a soil not in the list.
  void WriteSoilRefs(TStream& Stream, const TQLZeminaList& Soils) const;
  // Reads the raw numbers; ResolveSoilRefs turns them into soils once the soil list exists (a
  // number other than -1 that names no soil is a damaged file: EReadError).
  void ReadSoilRefs(TStream& Stream);
  void ResolveSoilRefs(const TQLZeminaList& Soils);

  // The report interfaces; the list is owned by its stage and does not count references.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return static_cast<velt::com::ULONG>(-1); }
  velt::com::ULONG Release() override { return static_cast<velt::com::ULONG>(-1); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* document, std::int32_t reserved) override;
  velt::com::HRESULT GetTitle(std::string* title) override;
  virtual std::string GetTitleText() const;

  std::int32_t Extra = 0;  // stored only

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& Rozhrani1DCzechTexts();
