#pragma once
// The beam's load cases and their loads: point forces (kN), point moments (kNm), uniform and
// trapezoidal loads (kN/m) along the beam, positive downwards. One load case may be the
// self-weight case, whose loads the document generates from the segments. The combinations refer
// to the load-case entries kept beside these (TFZatStavList of the document), item for item.
// Owned by the beam document; main thread only.

#include "Dedira_Common.h"
#include "Dedira_Texts.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr char kDediraZatStavyTextUnit[] = "OBI_DEDIRA_ZATSTAVY_PAS";
extern std::int32_t DediraZatStavyTextBase;

class TDediraPritizeni : public TDediraReportObject<TVeltObject> {
  VELT_CLASS(TDediraPritizeni)
  TDediraPritizeni() = default;

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kSila = 0, kMoment = 1, kSpojite = 2, kLichobeznik = 3;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup* Doc) const override;

  std::uint8_t Marks = 0;
  std::string Name;
  std::int32_t Druh = kSila;
  // A force, a moment or an intensity, downwards or upwards, within the bound of its entry's
  // quantity.
  static constexpr velt::TEntryRange kHodnotaRange{-velt::kForceLimit, velt::kForceLimit};

  double X = 0.0;
  double Delka = 0.0;     // extent of a distributed load from x
  double Hodnota1 = 0.0;  // force, moment or the intensity at x
  double Hodnota2 = 0.0;  // the intensity at x + length (trapezoidal)
};

class TDediraZatStav : public TVeltObject {
  VELT_CLASS(TDediraZatStav)
  TDediraZatStav();

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kSilovy = 1, kVlastniTiha = 3;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TWRCollection& GetZatizeni() const { return *Zatizeni; }
  TDediraPritizeni* GetPritizeni(std::int32_t Index) const {
    return static_cast<TDediraPritizeni*>(Zatizeni->GetItem(Index));
  }

  std::int32_t Rezerva = 0;  // stored, not used
  std::string Name;
  std::int32_t Druh = kSilovy;
  // The load case's factor, which the extreme combinations apply.
  static constexpr velt::TEntryRange kSoucinitelRange{1, 10};
  double Soucinitel = 1.0;

 private:
  std::unique_ptr<TWRCollection> Zatizeni;  // of TDediraPritizeni, from 1
};

class TDediraZatStavList : public TDediraReportObject<TWRCollection> {
  VELT_CLASS(TDediraZatStavList)
  TDediraZatStavList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TDediraZatStav* GetZatStav(std::int32_t Index) const { return static_cast<TDediraZatStav*>(GetItem(Index)); }

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup* Doc) const override;

  std::int32_t Rezerva = 0;                // stored, not used
  TDediraZatStav* Aktualni = nullptr;      // the input frame's current load case, not owned

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
