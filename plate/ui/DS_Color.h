#pragma once
// The plate program's colour sets: the black-background set (scheme 0), the white-background set
// (1) and the user's own set (2, which starts with the colours of scheme 0 and is the only one the
// user edits). Colours are int32 values red + 256 × green + 65536 × blue.
//
// The main window owns its three sets; the options keep the user set in the registry as an object
// stream. No Qt.

#include "FClasses.h"
#include "KVEntryRange.h"

#include <array>
#include <cstdint>
#include <string>

namespace velt::plate {

inline constexpr char kDSColorUnit[] = "DS_Color";

// The colour schemes the options offer: black, white, the user's own background.
inline constexpr TEntryRange kColorSchemeRange{0, 2};

class TColorSettings : public TVeltObject {
  VELT_CLASS(TColorSettings)
 public:
  // Scheme 0; the stream reader builds through it.
  TColorSettings();
  // The colours of Scheme 0, 1 or 2; another scheme is internal error "DS_Color" 1.
  explicit TColorSettings(std::int32_t Scheme);

  static constexpr int kColorCount = 28;
  // The colours in their stream order.
  enum TColorIndex : int {
    Background, Osa, Mrizka, EditSelection, DeleteSelection, MarkBase, Vyznaceni, Stycnik, StycnikZahusteni, Linie,
    LinieZahusteni, Dedira, Makroprvek, MakroprvekPodlozi, SitKP, PopisSitKP, SiloveZatPrvku, DeformacniZatPrvku,
    TeplotniZatPrvku, VlastniTihaZatPrvku, VystupniHodnoty, ReakceP, ReakceM, TenzorMax, TenzorMin, Qmax, ObrysSkaly,
    PopisSkaly,
  };

  std::int32_t Scheme = 0;
  std::array<std::int32_t, kColorCount> Colors{};

  std::int32_t& Color(TColorIndex Index) { return Colors[static_cast<std::size_t>(Index)]; }
  std::int32_t Color(TColorIndex Index) const { return Colors[static_cast<std::size_t>(Index)]; }

  // After the object's level: version 0, Scheme and the 28 colours as int32.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TColorSettings> Copy() const;
};

// "černé pozadí", "bílé pozadí", "uživatelské"; another scheme is internal error "DS_Color" 2.
std::string GetColorSchemeName(std::int32_t Scheme);

}  // namespace velt::plate
