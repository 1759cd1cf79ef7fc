#pragma once
// The reinforcement and punching design records of a footing stage: each record holds the bottom
// bars in x and in y, the bent-up bars and the load it is computed for, and the results of its
// last computation (required areas, punching actions and resistances); the verdicts and
// utilisations live in memory only. The stage computes them (TVudidFaze::VypocetDimenzace).
// Main thread only.

#include "KVEntryRange.h"
#include "Vudid_Zaznam.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVudid_DimenzaceList;

inline constexpr char kVudidDimenzaceTextUnit[] = "OBI_VUDID_DIMENZACE_PAS";
// The texts of the design drawing, registered right after the record's.
inline constexpr char kVudidZDimenzaceTextUnit[] = "OBI_PATKYZ_DIMENZACE_PAS";
extern std::int32_t VudidZDimenzaceTextBase;
const std::vector<std::string>& VudidZDimenzaceCzechTexts();
extern std::int32_t VudidDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VudidDimenzaceCzechTexts();

class TVudid_Dimenzace : public TVudidZaznam {
  VELT_CLASS(TVudid_Dimenzace)
  explicit TVudid_Dimenzace(TVudid_DimenzaceList* AOwner = nullptr);

  static constexpr std::int32_t kVersion = 1;

  // Result codes of the punching check.
  static constexpr std::int32_t kNeposouzeno = 0;      // the perimeter leaves the footing: not assessed
  static constexpr std::int32_t kSloupPresPatku = 1;   // the column covers the footing
  static constexpr std::int32_t kBezSily = 2;          // the whole footing within the punching cone
  static constexpr std::int32_t kBeton = 3;            // against the concrete alone
  static constexpr std::int32_t kMaximum = 4;          // above the largest admissible shear
  static constexpr std::int32_t kTenkaDeska = 5;       // shear reinforcement in a slab below 0.2 m
  static constexpr std::int32_t kSVyztuzi = 6;         // with the bent-up bars

  // The ranges the record's entries take: the number of bars in a direction a whole number 0 to
  // 99999, a bar's diameter 2 to 50 mm, the cover 10 to 100 mm; the bent-up bars 2 to 100, of
  // 5 to 32 mm, inclined 30 to 60 degrees.
  static constexpr velt::TEntryRange kPocetRange{0, 99999};
  static constexpr velt::TEntryRange kProfilRange{2, 50};
  static constexpr velt::TEntryRange kKrytiRange{10, 100};
  static constexpr velt::TEntryRange kPocetOhybuRange{2, 100};
  static constexpr velt::TEntryRange kProfilOhybuRange{5, 32};
  static constexpr velt::TEntryRange kUhelOhybuRange{30, 60};

  void SetDefaults();
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every bar, cover and
  // bent-up bar lies in the range its entry takes (a count a whole number); the reader and the
  // import of older data refuse what fails.
  void RequireEntryRanges() const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TVudid_DimenzaceList* GetOwner() const { return Owner; }
  void SetOwner(TVudid_DimenzaceList* AOwner) { Owner = AOwner; }

  std::int32_t Rezerva = 0;
  double n_x = 4, fi_x = 16, kryti_x = 40, Areq_x = 0, Aprov_x = 0;
  double n_y = 4, fi_y = 16, kryti_y = 40, Areq_y = 0, Aprov_y = 0;
  double n_b = 2, fi_b = 10, alfa_b = 45;  // bent-up bars: number, diameter [mm], inclination [deg]
  bool SmykovaVyztuz = false;
  double v_Rc = 0, V_s = 0, v_R = 0, u = 0, v_Ed = 0, N = 0, F = 0;
  double v_max = 0;
  // Not stored: the verdicts and utilisations [%] of the last computation (punching -1 when not
  // assessed), whether a section could not carry its moment at all, whether the bars given, though
  // no less than the area needed, are too many for the section (its ratio above the maximum or
  // its compressed zone beyond the limit depth), and the punching code. The verdict of a direction
  // is its area line's: the area needed against the area given, failing at 1000 % for a section
  // that cannot carry its moment or that the bars over-reinforce.
  bool ok_x = false, ok_y = false, ok_p = false;
  double util_x = 0, util_y = 0, util_p = -1;
  bool Nelze_x = false, Nelze_y = false;
  bool Prevyztuzeno_x = false, Prevyztuzeno_y = false;
  double M_x = 0, M_y = 0, M_vx = 0, M_vy = 0;  // design moments at the column and at the step [kNm]
  std::int32_t VysledekP = kNeposouzeno;

 private:
  TVudid_DimenzaceList* Owner = nullptr;
};

class TVudid_DimenzaceList : public TVudidZaznamList {
  VELT_CLASS(TVudid_DimenzaceList)
  TVudid_DimenzaceList();

  TVudid_Dimenzace* GetDimenzace(std::int32_t Index) const {
    return static_cast<TVudid_Dimenzace*>(GetItem(Index));
  }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
