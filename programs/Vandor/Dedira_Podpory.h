#pragma once
// The beam's supports: at a position along the beam, each may fix or prescribe the deflection
// (mm) and the rotation (mrad); a prescribed value wins over the fixed option. Owned by the beam
// document; main thread only.

#include "Dedira_Common.h"
#include "Dedira_Texts.h"
#include "WRSystem.h"

#include <cstdint>
#include <string>

inline constexpr char kDediraPodporyTextUnit[] = "OBI_DEDIRA_PODPORY_PAS";
extern std::int32_t DediraPodporyTextBase;

class TDediraPodpora : public TVeltObject {
  VELT_CLASS(TDediraPodpora)
  TDediraPodpora() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // A prescribed deflection within a metre and a rotation within a radian, either way.
  static constexpr velt::TEntryRange kPosunRange{-1000, 1000};
  static constexpr velt::TEntryRange kPootoceniRange{-1000, 1000};

  std::uint8_t Marks = 0;
  double X = 0.0;           // along the beam, kDediraPolohaRange
  double Posun = 0.0;       // prescribed deflection, mm
  double Pootoceni = 0.0;   // prescribed rotation, mrad
  bool BranenPosun = false;
  bool BranenoPootoceni = false;
  bool VynucenyPosun = false;
  bool VynucenePootoceni = false;
};

class TDediraPodporyList : public TDediraReportObject<TWRCollection> {
  VELT_CLASS(TDediraPodporyList)
  TDediraPodporyList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TDediraPodpora* GetPodpora(std::int32_t Index) const { return static_cast<TDediraPodpora*>(GetItem(Index)); }

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup* Doc) const override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
