#pragma once
// Drawing settings of the spread footing's settlement layer: whether the dimensions, the two
// terrain lines with their labels and the three stress diagrams are drawn, and the colours of the
// structure, the dimensions, the terrain lines, their labels and the diagrams. The layer owns one;
// the drawing-settings desktop saves it with the data file. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniVudid_2MS : public TQelNastaveni {
  VELT_CLASS(TNastaveniVudid_2MS)
  TNastaveniVudid_2MS() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper), everything drawn; any other scheme is an internal
  // error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitKoty{true, true};
  TDrawFlags KreslitPT{true, true};
  TDrawFlags KreslitUT{true, true};
  TDrawFlags KreslitPopisPTUT{true, true};
  TDrawFlags KreslitSigmaZ{true, true};
  TDrawFlags KreslitSigmaOr{true, true};
  TDrawFlags KreslitMSigmaOr{true, true};
  std::int32_t BarvaKonstrukce = 0xFF00FF;  // colours 0x00BBGGRR
  std::int32_t BarvaKoty = 0xFFFF00;
  std::int32_t BarvaPT = 0x008000;
  std::int32_t BarvaUT = 0x800080;
  std::int32_t BarvaPopisPTUT = 0x00FFFF;
  std::int32_t BarvaSigmaZ = 0xFFFF00;
  std::int32_t BarvaSigmaOr = 0x00FFFF;
  std::int32_t BarvaMSigmaOr = 0x00FF00;
};
