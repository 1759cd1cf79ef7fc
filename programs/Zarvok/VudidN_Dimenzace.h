#pragma once
// Drawing settings of the spread footing's design layer: whether the dimensions, the labels, the
// reinforcement, the plan's fill, the punching cone and the critical section are drawn, and the
// colours of the structure, dimensions, labels, reinforcement, plan fill, punching cone and
// critical section. The layer owns one; the drawing-settings desktop saves it with the data file.
// Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniVudid_Dimenzace : public TQelNastaveni {
  VELT_CLASS(TNastaveniVudid_Dimenzace)
  TNastaveniVudid_Dimenzace() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper), everything drawn; any other scheme is an internal
  // error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitKoty{true, true};
  TDrawFlags KreslitPopis{true, true};
  TDrawFlags KreslitVyztuz{true, true};
  TDrawFlags KreslitVyplnPudorysu{true, true};
  TDrawFlags KreslitProtlaceni{true, true};
  TDrawFlags KreslitKritPrurez{true, true};
  std::int32_t BarvaKonstrukce = 0xFF00FF;  // colours 0x00BBGGRR
  std::int32_t BarvaKoty = 0xFFFF00;
  std::int32_t BarvaPopis = 0x00FFFF;
  std::int32_t BarvaVyztuz = 0xFFFF00;
  std::int32_t BarvaVyplnPudorysu = 0x808080;
  std::int32_t BarvaProtlaceni = 0xFFFF00;
  std::int32_t BarvaKritPrurez = 0x00FFFF;
};
