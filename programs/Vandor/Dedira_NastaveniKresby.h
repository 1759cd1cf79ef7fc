#pragma once
// The result drawing settings of the beam program: whether one computed combination or the
// envelope of the service or of the extreme combinations is shown, which courses, labels and
// symbols are drawn and in which colours, and the zoom state of the result drawing. Owned by the
// beam document and handed to the main window, which draws by it; main thread only.
//
// The stream keeps the settings base's level first (the level that the settings administrator
// of the window writes for every set) so that a set can be filed in the administrator as is.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "WRSystem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TDediraBase;

// The zoom state of a drawing: two integers, the visible rectangle, a point and two integers.
struct TDediraPohled {
  std::int32_t A = 0, B = 0;
  double Rect[4] = {0, 0, 0, 0};
  double Bod[2] = {0, 0};
  std::int32_t C = 0, D = 0;
  bool operator==(const TDediraPohled& Other) const;
};

// A draw-flag word: drawn always (low byte), drawn while the layer is active (high byte).
struct TDediraKreslit {
  std::uint8_t Vzdy = 0, Aktivni = 0;
  bool operator==(const TDediraKreslit&) const = default;
};

class TDediraNastaveniKresby : public TVeltObject {
  VELT_CLASS(TDediraNastaveniKresby)
  TDediraNastaveniKresby();

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kSettingsVersion = 1;
  enum Flag { kDeformace, kPosouvajici, kMoment, kNapeti, kC1, kC2, kHodnoty, kSrafovat, kSilne, kMeritka,
              kKonstrukce, kPodpory, kReakce, kPopis, kFlagCount };
  enum Color { clDeformace, clPosouvajici, clMoment, clNapeti, clC1, clC2, clKonstrukce, clPodpory, clReakce,
               clPopis, clOsa, kColorCount };

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Flags, colour set (1 or 2, another raises the internal error "Dedira_NastaveniKresby" 1),
  // label size and exaggeration to their defaults.
  void SetDefaults(std::int32_t Set);
  // SetDefaults(1), and marks, what is shown, the caption and the view cleared.
  void Reset() override;
  bool Equals(const TDediraNastaveniKresby& Other) const;
  // Copies every field, then rebuilds the displayed results of the document when there is one.
  void AssignFrom(const TDediraNastaveniKresby& Source);

  TDediraBase* Document = nullptr;  // not stored, not owned

  std::uint8_t Marks = 0;
  bool Rezerva = true;         // stored, not used
  bool Obalka = true;          // an envelope, else one combination
  bool ObalkaProvozni = false; // the service envelope, else the extreme one
  std::int32_t Kombinace = 1;  // the position in the computed combinations shown
  std::string Popis;           // the name of what is shown
  std::array<TDediraKreslit, kFlagCount> Kreslit{};
  std::array<std::int32_t, kColorCount> Barvy{};
  std::int32_t VelikostPopisu = 3;  // 3 small, 4 medium, 5 large
  double Zkresleni = 1.1;
  // The exaggeration of the courses its entry takes; the readers refuse another.
  static constexpr velt::TEntryRange kZkresleniRange{0.5, 10};
  TDediraPohled Pohled;

  // The settings base's level: its kind (0 the program's current set, 1 fixed, 2 user) and, for
  // kinds 1 and 2, its enablement, name and description.
  std::int32_t SettingsKind = 0;
  bool SettingsEnabled = false;
  std::string SettingsName, SettingsDescription;
};

// An empty list of drawing settings, kept for the stream.
class TDediraNastaveniKresbyList : public TWRCollection {
  VELT_CLASS(TDediraNastaveniKresbyList)
  TDediraNastaveniKresbyList() = default;
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t Rezerva = 0;
  bool RezervaB = true;
  std::int32_t Index = -1;
};
