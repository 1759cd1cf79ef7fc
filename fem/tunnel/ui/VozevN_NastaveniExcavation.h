#pragma once
// The drawing settings of the excavation layer (the outline, its labels and its hatch, each a pair
// of switches, with their colours) and of the region layer that the excavation dialog shows (the
// outline and number colours). Colours are 0x00BBGGRR. Stream versions 1 and 0. Main thread only;
// no Qt, so that the desktop reader can be tried on its own.

#include "QLZ_Layer.h"

#include <cstdint>

inline constexpr char kExcavationFrameUnit[] = "VozevZ_Excavation";
inline constexpr char kRegionLayerUnit[] = "Vozev_LayerOblastiExcavation";

class TNastaveniExcavation : public TQelNastaveni {
  VELT_CLASS(TNastaveniExcavation)
  TNastaveniExcavation() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  // Scheme 1 dark, 2 light background; another scheme is internal error 1.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitExcavation{true, true};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitVypln{false, false};
  std::int32_t BarvaExcavation = 0xFF00FF;
  std::int32_t BarvaPopis = 0x00FFFF;
  std::int32_t BarvaVypln = 0xFFFF00;
};

class TNastaveniOblastiExcavation : public TQelNastaveni {
  VELT_CLASS(TNastaveniOblastiExcavation)
  TNastaveniOblastiExcavation() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 dark, 2 light background; another scheme is internal error 1.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  std::int32_t BarvaObrysu = 0xFFFF00;
  std::int32_t BarvaCisla = 0x00FFFF;
};
