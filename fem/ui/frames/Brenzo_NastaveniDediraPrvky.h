#pragma once
// The drawing settings of the beams layer: the marks, coordinates and numbers of the beams' end
// points, the beam axis, its outline band and fill, the start arrow, the end conditions and the
// warming, each a pair of switches (always, while the layer is active) with its colour
// (0x00BBGGRR). The layer owns the object; the drawing-settings desktop saves it with the data
// file. Version 1 added the outline and fill, 2 the beams switch and the start arrow, 3 the end
// conditions and the warming. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniDediraPrvky : public TQelNastaveni {
  VELT_CLASS(TNastaveniDediraPrvky)
  TNastaveniDediraPrvky() { Reset(1); }

  static constexpr std::int32_t kVersion = 3;

  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is internal error 1.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaDediray = 0x00FFFF;
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;
  TDrawFlags KreslitObrys{true, false};
  TDrawFlags KreslitVypln{false, false};
  std::int32_t BarvaObrysu = 0x808080;
  std::int32_t BarvaVyplne = 0xC0C0C0;
  TDrawFlags KreslitDediray{true, true};
  TDrawFlags KreslitZacatek{false, false};
  std::int32_t BarvaZacatku = 0x00FFFF;
  TDrawFlags KreslitUlozeni{true, false};
  TDrawFlags KreslitOtepleni{true, false};
  TDrawFlags KreslitHodnotyOtepleni{true, false};  // no control on the settings page
  TDrawFlags KreslitPrubehOtepleni{true, false};   // no control on the settings page
  std::int32_t BarvaUlozeni = 0xFFFF00;
  std::int32_t BarvaOtepleni = 0xFF00FF;
};
