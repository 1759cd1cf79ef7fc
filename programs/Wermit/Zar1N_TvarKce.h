#pragma once
// How the wall is drawn in the "Geometrie" mode: the dimension of the excavation depth, the point
// marks, labels and numbers (kept and edited, drawn by nothing of this layer), the colours and the
// width of the wall's line. The object belongs to the structure layer, which creates and frees it
// on the main thread; the desktop stores it with the data file.

#include "QLZ_NastaveniKresby.h"

class TNastaveniZar1_TvarKce : public TQelNastaveni {
  VELT_CLASS(TNastaveniZar1_TvarKce)
  TNastaveniZar1_TvarKce();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 for the dark paper, 2 for the light one; another scheme is internal error 3 of
  // "Zar1Z_TvarKce".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // Version 0 only.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty;
  TDrawFlags ZnackyBodu;
  TDrawFlags PopisBodu;
  TDrawFlags CislaBodu;
  TColor BarvaKonstrukce = 0;
  TColor BarvaCelkoveKoty = 0;
  TColor BarvaZnackyBodu = 0;
  TColor BarvaPopisBodu = 0;
  TColor BarvaCislaBodu = 0;
  TColor BarvaRiruz = 0;
  double TlCary = 0.2;  // line width of the wall [mm]
};
