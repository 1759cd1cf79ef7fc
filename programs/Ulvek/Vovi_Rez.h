#pragma once
// The checked sections of a facing strip: where the section lies along the strip (or that it
// follows the largest moment), its reinforcement and the results of its concrete checks. A
// facing-design record owns its list, sorted by position; the section dialog edits a section.
// Main thread only.

#include "TL_WallProgram.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVoviRezTextUnit[] = "OBI_VOVI_REZ_PAS";
extern std::int32_t VoviRezTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VoviRezCzechTexts();

class TVoviRez : public TTLDimenzace {
  VELT_CLASS(TVoviRez)
  // Number: the section's number in its list (not stored).
  explicit TVoviRez(std::int32_t Number = 0);

  static constexpr std::int32_t kVersion = 2;
  // What the section dialog takes: a place along the strip (within its length when the dialog
  // opens), bars of 4 to 100 mm, 2 to 1000 of them per metre, a cover from 10 mm (within a third
  // of the facing when the dialog opens).
  static constexpr velt::TEntryRange kHloubkaRange{0, 1000};
  static constexpr velt::TEntryRange kProfilRange{4, 100};
  static constexpr velt::TEntryRange kPocetRange{2, 1000};
  static constexpr velt::TEntryRange kKrytiRange{10, 1e6};

  // The section at the largest moment, 12 mm bars, 2 per metre, 25 mm cover, both verdicts
  // passed with zero utilisations.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // "OK" when both verdicts passed, else "Nevyh.".
  std::string VerdictText() const;

  std::int32_t Cislo = 0;  // not stored
  bool Tisknout = true;
  bool Reserved1[3] = {true, true, true};
  bool Maximum = true;  // placed at the largest bending moment
  bool Reserved2 = true;
  double Hloubka = 0.0;          // position along the strip [m]
  double Md = 100.0;             // design moment [kNm]
  double MomentUnosnosti = 0.0;  // moment capacity [kNm]
  double PlochaVyztuze = 0.0;    // provided reinforcement [mm2]
  double PotrebnaPlocha = 0.0;   // required reinforcement
  double Profil = 12.0;          // bar diameter [mm]
  double Kryti = 25.0;           // cover [mm]
  double Pocet = 2.0;            // bars per metre
  double Vyuziti = 0.0;          // utilisation [%]
  bool Vyhovuje1 = true;
  double Vyuziti1 = 0.0;
  bool Vyhovuje2 = true;
  double Vyuziti2 = 0.0;
};

class TVoviRezList : public TTLDimenzaceList {
  VELT_CLASS(TVoviRezList)
  // Sorted by position.
  TVoviRezList();

  static int CompareDepth(const TVeltObject* A, const TVeltObject* B);
  void InstallOrder();
  void Load(TStream& Stream, std::int32_t Context) override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  TVoviRez* GetRez(std::int32_t Index) const { return static_cast<TVoviRez*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
