#pragma once
// The front-face resistance inputs of one stage: whether the soil in front of the wall resists as
// passive pressure, as pressure at rest or not at all, which soil, its height above the footing
// base, the slope of its surface and the structure-soil friction angle for passive pressure. The
// resistance computation turns them into one computed force; the resistance frame and its layer
// edit them.
//
// Each stage owns one; the soil belongs to the document's soil list and is kept there by index in
// the stage's stream. Main thread only.

#include "KVEntryRange.h"
#include "FClasses.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <string>
#include <vector>

class TQLZemina;

// The report-text unit of the front-face resistance and its base-id variable;
// its texts: OdporNaLiciCzechTexts().
inline constexpr char kOdporNaLiciTextUnit[] = "OBI_TL_ODPORNALICI_PAS";
extern std::int32_t OdporNaLiciTextBase;

class TTLOdporNaLici : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTLOdporNaLici)
  TTLOdporNaLici() { Reset(); }

  static constexpr std::int32_t kVersion = 0;

  // Typ.
  static constexpr std::int32_t kPasivni = 0;
  static constexpr std::int32_t kVKlidu = 1;
  static constexpr std::int32_t kNeuvazovan = 2;
  // The ranges the resistance's entries take: the soil's height in front from 0 within what a
  // drawing can show, the slope of its surface within +-45 degrees, the structure-soil friction
  // within +-90 degrees. The reader refuses a record holding another.
  static constexpr velt::TEntryRange kVyskaRange{0, 1000};
  static constexpr velt::TEntryRange kSklonRange{-45, 45};
  static constexpr velt::TEntryRange kDeltaPRange{-90, 90};

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Reset() override;
  // The soil reference is not part of the object's stream (the stage keeps its index).
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Tag = 0;
  std::int32_t Typ = kNeuvazovan;
  double Vyska = 0.5;   // h: height of the soil in front above the footing base [m]
  double Sklon = 0;     // beta: slope of its surface [deg]
  double DeltaP = 0;    // delta,p: structure-soil friction for passive pressure [deg]
  const TQLZemina* Zemina = nullptr;  // soil in front, of the document's soil list; not owned

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

// The report texts of the unit in the Czech report module, by their number from 1.
const std::vector<std::string>& OdporNaLiciCzechTexts();
