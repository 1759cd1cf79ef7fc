#pragma once
// Drawing settings of the two geometry layers of the spread-footing program (plan and section):
// whether the total and the detailed dimensions, the existing and the finished terrain and their
// labels are drawn, and the colours of the structure, the dimensions, the terrain lines and the
// labels. Each layer owns one; the drawing-settings desktop saves them with the data file. Main
// thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniVudid_Geometrie : public TQelNastaveni {
  VELT_CLASS(TNastaveniVudid_Geometrie)
  TNastaveniVudid_Geometrie() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper); any other scheme is an internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // A version-0 block ends after the third colour: the terrain switches and colours take their
  // defaults.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitCelkoveKoty{false, true};
  TDrawFlags KreslitPodrobneKoty{true, true};
  TDrawFlags KreslitPT{true, true};
  TDrawFlags KreslitUT{true, true};
  TDrawFlags KreslitPopisPTUT{true, true};
  std::int32_t BarvaKonstrukce = 0xFF00FF;  // colours 0x00BBGGRR
  std::int32_t BarvaCelkoveKoty = 0xFFFFFF;
  std::int32_t BarvaPodrobneKoty = 0xFFFF00;
  std::int32_t BarvaPT = 0x008000;
  std::int32_t BarvaUT = 0x800080;
  std::int32_t BarvaPopisPTUT = 0x00FFFF;
};
