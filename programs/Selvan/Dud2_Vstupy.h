#pragma once
// The stage inputs of the sheeting check besides the supports (geotech/model/Dud2_Podpory.h):
// the excavation with its optional fill layer, the subgrade-modulus input and the
// internal-stability record of the anchors. Each is a report section of the stage. Main thread
// only.

#include "Dud2_Texty.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "VeltVystup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;

inline constexpr char kDud2HloubeniTextUnit[] = "OBI_DUD2_HLOUBENI_PAS";
inline constexpr char kDud2ModulKhTextUnit[] = "OBI_DUD2_MODULKH_PAS";
inline constexpr char kDud2VnitrStabTextUnit[] = "OBI_DUD2_VNITRSTAB_PAS";
extern std::int32_t Dud2HloubeniTextBase, Dud2ModulKhTextBase, Dud2VnitrStabTextBase;

// A report section: a framework object with the two report interfaces.
class TDud2ReportObject : public TVeltObject, public TQLReportItem {
 public:
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
};

// The excavation of one stage. The fill soil (Zemina) is a reference into the document's soils;
// the stage stores it as an index after this object.
class TDud2_Hloubeni : public TDud2ReportObject {
  VELT_CLASS(TDud2_Hloubeni)
  TDud2_Hloubeni() { SetDefaults(); }
  static constexpr std::int32_t kVersion = 0;
  // The ranges the pit's entries take before the wall bounds them: a depth above 0 (shown with
  // two decimals, so from 0.01 m), a fill's thickness from 0, both within the length bound. The
  // reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kHloubkaJamyRange{0.01, velt::kLengthLimit};
  static constexpr velt::TEntryRange kMocnostVrstvyRange{0, velt::kLengthLimit};
  // The ranges once the wall bounds them, as the entries take them and the reader checks them: the
  // pit ends 0.1 m above the wall's foot (never below the least depth), the fill 0.1 m above the
  // pit's bottom (never below 0).
  static velt::TEntryRange HloubkaJamyRange(double DelkaSteny) {
    return {kHloubkaJamyRange.Min, std::clamp(DelkaSteny - 0.1, kHloubkaJamyRange.Min, kHloubkaJamyRange.Max)};
  }
  static velt::TEntryRange MocnostVrstvyRange(double HloubkaJamy) {
    return {kMocnostVrstvyRange.Min, std::clamp(HloubkaJamy - 0.1, kMocnostVrstvyRange.Min, kMocnostVrstvyRange.Max)};
  }
  // Brings the pit within the wall of that length, the fill within the pit.
  void FitToWall(double DelkaSteny);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // The depth the excavation reaches in the soil: with a fill, the bottom less the fill, at least 0.
  double EffectiveDepth() const;

  std::int32_t Rezerva = 0;  // stored and read, used nowhere
  double HloubkaJamy = 1.0;
  double MocnostVrstvy = 0.9;
  bool Navazka = false;
  TQLZemina* Zemina = nullptr;  // not owned, not stored here
};

// The subgrade modulus Kh of one stage: given rows (depth [m], Kh [MN/m³]) in front of and behind
// the wall, or computed by the analysis.
class TDud2_ModulKh : public TDud2ReportObject {
  VELT_CLASS(TDud2_ModulKh)
  TDud2_ModulKh();
  static constexpr std::int32_t kVersion = 0;
  // The ranges the point dialog takes a course's points in: a depth within what a drawing shows
  // (the course itself runs along the whole wall), a modulus from 0 to ten times the stiffest
  // rock's [MN/m3].
  static constexpr velt::TEntryRange kHloubkaRange{0, 1000};
  static constexpr velt::TEntryRange kKhRange{0, 1e5};
  // The reader's check of a course on a wall of that length: at least one point, every depth on
  // the wall, every modulus within its range.
  static void RequireCourseInRange(const TQLRadaBodu& Row, double DelkaSteny);
  // The two given courses and the two that stand for them while Kh is computed.
  std::array<TQLRadaBodu*, 4> Rows() const { return {KhPred.get(), KhZa.get(), KhPocitanyPred.get(), KhPocitanyZa.get()}; }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  bool Zadat = true;
  std::unique_ptr<TQLRadaBodu> KhPred, KhZa, KhPocitanyPred, KhPocitanyZa;
};

// The internal-stability record of the anchors of one stage (filled by the check).
class TDud2_VnitrStab : public TDud2ReportObject {
  VELT_CLASS(TDud2_VnitrStab)
  TDud2_VnitrStab();
  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Rezerva = 0;
  std::int32_t KotvaMin = 0;
  bool Vyhovuje = true;
  double StupenMin = 0.0;
  double Rezerva2 = 0.0;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Podrobne;
  velt::com::ComPtr<velt::report::IVeltMemVystup> PodrobneVystup;  // not stored
};

// Reads and writes an output-checks object of the report component as a persisted component.
void ReadChecks(TStream& Stream, velt::com::ComPtr<velt::report::IVeltMemVystupChecks>& Checks, const char* Owner);
void WriteChecks(TStream& Stream, const velt::com::ComPtr<velt::report::IVeltMemVystupChecks>& Checks);
