#pragma once
// How the structure shape is drawn in the "Geometrie" mode: which optional parts are drawn (the
// overall dimension, the point markers, the coordinate labels and the point numbers), their
// colours and the width of the structure's line. The object belongs to the shape layer, which
// creates and frees it on the main thread; the desktop stores it with the data file.

#include "QLZ_NastaveniKresby.h"

class TNastaveniZirer_TvarKce : public TQelNastaveni {
  VELT_CLASS(TNastaveniZirer_TvarKce)
  TNastaveniZirer_TvarKce();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 for the black paper, 2 for the white one; another scheme is internal error 1 of
  // "ZirerZ_TvarKce".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitCelkoveKoty;
  TDrawFlags KreslitZnackyBodu;
  TDrawFlags KreslitPopisBodu;
  TDrawFlags KreslitCislaBodu;
  TColor BarvaKonstrukce = 0;
  TColor BarvaCelkoveKoty = 0;
  TColor BarvaZnackyBodu = 0;
  TColor BarvaPopisBodu = 0;
  TColor BarvaCislaBodu = 0;
  double TlCary = 0.2;  // line width of the structure [mm]
};
