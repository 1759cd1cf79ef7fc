#pragma once
// The drawing settings of the terrain behind a retaining structure: whether the shortened terrain
// line and its dimensions are drawn, their colours and the line width in paper millimetres.

#include "QLZ_NastaveniKresby.h"

class TNastaveniRiruz : public TQelNastaveni {
  VELT_CLASS(TNastaveniRiruz)
  TNastaveniRiruz();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 dark, 2 white background; another scheme is internal error 12 of "TLZ_Riruz".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitRiruz;  // the real shape is drawn whatever this says
  TDrawFlags KreslitKoty;
  TColor BarvaRiruz = 0;
  TColor BarvaRiruzKoty = 0;
  double TlCary = 0.5;  // mm of paper
};
