#pragma once
// How the given pressure diagram is drawn beside the wall in the "Stanov. tlaku" mode: seven draw
// flags (the diagram, the dimension of the zero-point depth, point marks and labels, one kept
// without use, the scale and the fill) and their seven colours. The object belongs to the
// pressure layer, which creates and frees it on the main thread; the desktop stores it with the
// data file.

#include "QLZ_NastaveniKresby.h"

class TNastaveniZar1_TvarTlaku : public TQelNastaveni {
  VELT_CLASS(TNastaveniZar1_TvarTlaku)
  TNastaveniZar1_TvarTlaku();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // The defaults, whatever the scheme.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // Version 0 only.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitTlak;
  TDrawFlags CelkoveKoty;
  TDrawFlags ZnackyBodu;
  TDrawFlags PopisBodu;
  TDrawFlags Rezerva;  // stored, never drawn
  TDrawFlags Stupnice;
  TDrawFlags FillPolygonu;
  TColor BarvaCelkoveKoty = 0;
  TColor BarvaZnackyBodu = 0;
  TColor BarvaPopisBodu = 0;
  TColor BarvaRezerva = 0;
  TColor BarvaStupnice = 0;
  TColor BarvaFillPolygonu = 0;
  TColor BarvaTlak = 0;
};
