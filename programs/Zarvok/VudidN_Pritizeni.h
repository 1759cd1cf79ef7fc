#pragma once
// Drawing settings of the spread footing's surcharge layer: whether the overall dimensions (the
// centre's position), the detailed dimensions (the sides) and the fill are drawn, and the colours
// of the outline, of both dimension groups and of the fill. The layer owns one; the
// drawing-settings desktop saves it with the data file. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniVudid_Pritizeni : public TQelNastaveni {
  VELT_CLASS(TNastaveniVudid_Pritizeni)
  TNastaveniVudid_Pritizeni() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper), every optional part off; any other scheme is an
  // internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitCelkoveKoty{false, false};
  TDrawFlags KreslitPodrobneKoty{false, false};
  TDrawFlags KreslitVypln{false, false};
  std::int32_t BarvaPritizeni = 0xFF00FF;  // colours 0x00BBGGRR
  std::int32_t BarvaCelkoveKoty = 0xFFFFFF;
  std::int32_t BarvaPodrobneKoty = 0xFFFF00;
  std::int32_t BarvaVyplne = 0xFFFF00;
};
