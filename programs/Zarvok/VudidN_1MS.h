#pragma once
// Drawing settings of the spread footing's bearing-capacity layer: whether the overall
// dimensions, the dimensions of the effective area, its fill and the footing axes are drawn, and
// the colours of the footing, of both dimension groups, of the fill (also the load-inclination
// arrow) and of the axes. The layer owns one; the drawing-settings desktop saves it with the data
// file. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniVudid_1MS : public TQelNastaveni {
  VELT_CLASS(TNastaveniVudid_1MS)
  TNastaveniVudid_1MS() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper), every part drawn; any other scheme is an internal
  // error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitCelkoveKoty{true, true};
  TDrawFlags KreslitPodrobneKoty{true, true};
  TDrawFlags KreslitVypln{true, true};
  TDrawFlags KreslitOsy{true, true};
  std::int32_t BarvaKonstrukce = 0xFF00FF;  // colours 0x00BBGGRR
  std::int32_t BarvaCelkoveKoty = 0xFFFFFF;
  std::int32_t BarvaPodrobneKoty = 0xFFFF00;
  std::int32_t BarvaVypln = 0x00FF00;
  std::int32_t BarvaOsy = 0x00FFFF;
};
