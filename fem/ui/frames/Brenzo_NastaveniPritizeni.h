#pragma once
// The drawing settings of the finite-element surcharges layer: the surcharges, their values and
// their dimensions, each a pair of switches (always, while the layer is active), with the colours
// of the surcharges and of the dimensions (0x00BBGGRR). Stream version 0. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

inline constexpr char kPritizeniFrameUnit[] = "BrenzoZ_Pritizeni";

class TNastaveniMKPPritizeni : public TQelNastaveni {
  VELT_CLASS(TNastaveniMKPPritizeni)
  TNastaveniMKPPritizeni() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is internal error 19.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitPritizeni{true, true};
  TDrawFlags KreslitHodnoty{true, true};
  TDrawFlags KreslitKoty{true, true};
  std::int32_t BarvaPritizeni = 0x00FFFF;
  std::int32_t BarvaKot = 0xFFFF00;
};
