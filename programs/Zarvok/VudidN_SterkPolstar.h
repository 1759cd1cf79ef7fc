#pragma once
// Drawing settings of the two gravel-sand cushion layers (plan and section): whether the
// overhang or thickness dimension, the cushion and, in the section, its fill are drawn, and the
// colours of the dimension and of the outline. Each layer owns one; the drawing-settings desktop
// saves them with the data file. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniVudid_SterkPolstar : public TQelNastaveni {
  VELT_CLASS(TNastaveniVudid_SterkPolstar)
  TNastaveniVudid_SterkPolstar() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper), the switches to their defaults; any other scheme
  // is an internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitKoty{true, true};
  TDrawFlags KreslitPolstar{true, true};
  TDrawFlags KreslitVypln{false, false};
  std::int32_t BarvaKoty = 0xFFFF00;     // colours 0x00BBGGRR
  std::int32_t BarvaPolstare = 0x00FFFF;
};
