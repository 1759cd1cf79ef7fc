#pragma once
// Drawing settings of the groundwater layer of the settlement-based programs (pile, spread
// footing, micropile): whether the dimensions, the water table ("HPV") and the incompressible
// subsoil ("NP") are drawn, and their colours. The layer owns the object; the drawing-settings
// desktop saves it with the document. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniSED_Voda : public TQelNastaveni {
  VELT_CLASS(TNastaveniSED_Voda)
  TNastaveniSED_Voda() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper); the switches return to their defaults as well.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitKoty{true, false};
  TDrawFlags KreslitHPV{true, true};
  TDrawFlags KreslitNP{true, true};
  std::int32_t BarvaKoty = 0xFFFFFF;  // colours 0x00BBGGRR
  std::int32_t BarvaHPV = 0xFFFF00;
  std::int32_t BarvaNP = 0x000080;
};
