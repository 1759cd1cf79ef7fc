#pragma once
// The subsoil parameters of the beam: how C1 [MN/m³] and C2 [MN/m] are obtained (mode 0 entered
// as courses along the beam, mode 1 iterated from the soil profile, mode 2 derived from entered
// courses of Edef [MPa], ν and the zone depth hz [m]), the iteration settings of mode 1, the
// number of finite elements along the beam and the tension-exclusion switch. Owned by the beam
// document; main thread only.

#include "Dedira_Common.h"
#include "Dedira_Texts.h"
#include "KVEntryRange.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TDediraUsekList;

inline constexpr char kDediraReakcePodlTextUnit[] = "OBI_DEDIRA_REAKCEPODL_PAS";
extern std::int32_t DediraReakcePodlTextBase;

class TDediraReakcePodl : public TDediraReportObject<TVeltObject> {
  VELT_CLASS(TDediraReakcePodl)
  TDediraReakcePodl();

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kZadat = 0;     // "C1, C2 - zadat"
  static constexpr std::int32_t kPocitat = 1;   // "C1 C2 - počítat"
  static constexpr std::int32_t kZEdef = 2;     // "Edef, ny, hz - zadat"

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The settings to their defaults; the courses are kept.
  void Reset() override;

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup* Doc) const override;

  // The five courses in the order of the subsoil bands: C1, C2, Edef, ν, hz.
  TQLRadaBodu* Course(std::int32_t Band) const;

  // The values each course's points take, by band: C1 and C2 from 0 (a stretch without subsoil),
  // Edef above 0 (a subsoil of no stiffness is no subsoil: C1 and C2 of 0 say so where the user
  // means it, Edef 0 would only give them 0 unsaid), ν and hz within what a soil has.
  static constexpr std::array<velt::TEntryRange, 5> kCourseRanges{
      {{0, 1e8}, {0, 1e8}, {0, 10000, false}, {0.05, 0.45}, {0.1, 1000}}};
  static const velt::TEntryRange& CourseRange(std::int32_t Band) {
    return kCourseRanges[static_cast<std::size_t>(Band - 1)];
  }
  // A course's points from the beam's start, within the length quantity's bound on either side: a
  // course made before the beam stands runs from −1000 to 1000.
  static constexpr velt::TEntryRange kCourseXRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kIteraceRange{1, 100};
  static constexpr velt::TEntryRange kDeleniRange{20, 100};

  std::int32_t Rezerva = 0;  // stored, not used
  std::int32_t Mode = kZadat;
  std::int32_t Iterace = 3;
  bool OdZakladoveSpary = false;  // geostatic stress from the foundation base, else from the terrain
  std::unique_ptr<TQLRadaBodu> C1, C2, Edef, Ny, Hz;
  std::int32_t Deleni = 20;  // finite elements along the beam, 20 to 100
  bool VylouceniTahu = true;
};

// Mode 2: the current C1 and C2 courses from the Edef, ν and hz courses, at the union of their
// stations subdivided into the number of elements; both sides of a jump are evaluated.
void ComputeC1C2FromModulus(const TDediraReakcePodl& Podlozi, const TDediraUsekList& Useky, TQLRadaBodu& C1,
                            TQLRadaBodu& C2);
