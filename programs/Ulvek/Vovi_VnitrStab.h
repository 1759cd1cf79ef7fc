#pragma once
// The internal-stability records of a soil-nailing stage: one check each, on a planar or broken
// slip surface through the nail rows or of the nails' capacity, with its settings, its results
// and the check marks of its report. The stage owns the list; the internal-stability frame edits
// the settings and the stage's analysis fills the results. Main thread only.

#include "GeomFramework.h"
#include "TL_WallProgram.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVoviVnitrStabTextUnit[] = "OBI_VOVI_VNITRSTAB_PAS";
extern std::int32_t VoviVnitrStabTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VoviVnitrStabCzechTexts();

class TVoviVnitrStab : public TTLDimenzace {
  VELT_CLASS(TVoviVnitrStab)
  TVoviVnitrStab();

  static constexpr std::int32_t kVersion = 2;
  // The ranges the record's entries take: the slip surface's angle 1 to 90° (or left empty), the
  // active pressure's reduction 0.5 to 1, the factors of safety 1 to 3.
  static constexpr velt::TEntryRange kUhelRange{1, 90};
  static constexpr velt::TEntryRange kRedukceRange{0.5, 1};
  static constexpr velt::TEntryRange kGamaCRange{1, 3};
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every value lies in the
  // range its entry takes; the reader and the import of older data refuse what fails.
  void RequireEntryRanges() const;
  // TypVypoctu.
  static constexpr std::int32_t kRovinna = 0;      // planar slip surface
  static constexpr std::int32_t kLomena = 1;       // broken slip surface
  static constexpr std::int32_t kUnosnost = 2;     // nail capacity
  // The kinds the frame offers; the reader refuses a record of another.
  static constexpr velt::TEntryRange kTypVypoctuRange{kRovinna, kUnosnost};

  // Every setting and result to its default; the check marks cleared.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool Tisknout = true;
  bool Reserved1[3] = {true, true, true};
  std::int32_t TypVypoctu = kRovinna;
  bool Optimalizace = false;    // search the most critical slip surface
  bool Vyhovuje = false;        // result: F above the required factor
  bool Optimalizovano = false;  // the search has run for the current data
  bool Reserved2[2] = {true, true};
  std::int32_t HrebikCislo = 1;  // row through which the slip plane starts (from 1)
  double Uhel = 45.0;            // slip-plane inclination above the horizontal [deg]
  double GamaC1 = 1.2;           // required factor, planar surface
  double GamaC2 = 1.5;           // required factor, broken surface
  double RedukceTlaku = 0.85;    // reduction of the active pressure for the nail capacity
  // Results (forces per metre of wall).
  double TCos = 0.0;        // T cos(beta + alpha)
  double Tiha = 0.0;        // W, weight of the sliding block with surcharges
  double SilaHrebu = 0.0;   // T, sum of the nail resistances
  double Eh = 0.0;          // horizontal pressure force on the vertical back (broken surface)
  double WSin = 0.0;        // W sin(alpha)
  double EAlong = 0.0;      // pressure force along the plane
  double S = 0.0;           // soil resistance along the plane
  double TSin = 0.0;        // T sin(beta + alpha)
  double StupenBezpecnosti = 1.0;  // F
  double ReservedValue = 0.0;
  double Ev = 0.0;          // vertical pressure force on the vertical back
  double WCos = 0.0;        // W cos(alpha)
  velt::TXYPt BodPaty{0, 0};    // P1, lower end of the slip plane on the face (X, Z)
  velt::TXYPt BodZlomu{0, 0};   // P2, upper end of the inclined part
  velt::TXYPt BodTerenu{0, 0};  // P3, where the surface reaches the terrain
};

class TVoviVnitrStabList : public TTLDimenzaceList {
  VELT_CLASS(TVoviVnitrStabList)
  TVoviVnitrStabList() = default;

  // Frees the records and keeps the print flag.
  void Clear() override;
  TVoviVnitrStab* GetVnitrStab(std::int32_t Index) const { return static_cast<TVoviVnitrStab*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
