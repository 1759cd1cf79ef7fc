#pragma once
// How the force layers of the retaining-structure programs draw: the computed forces of a stage
// (arrows scaled by their design coefficients, with the axes at the list's reference point) and
// the forces the user gives (arrows with the axes at the drawing's origin). Each layer owns one
// object; the desktop block of the data file carries it. Main thread only.

#include "QLZ_NastaveniKresby.h"

class TNastaveniSpocteneSily : public TQelNastaveni {
  VELT_CLASS(TNastaveniSpocteneSily)
  TNastaveniSpocteneSily() { Reset(1); }
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Another scheme than 1 or 2 raises internal error 1 of "TLZ_SpocteneSily".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitSpocteneSily;
  TDrawFlags KreslitSlozkySil;  // the two components instead of the resultant
  TDrawFlags KreslitHodnota;
  TDrawFlags KreslitZnackyBodu;
  TDrawFlags KreslitPopisBodu;
  TDrawFlags KreslitCisloSily;
  TColor BarvaSily = 0;
  TColor BarvaHodnota = 0;
  TColor BarvaZnackyBodu = 0;
  TColor BarvaPopisBodu = 0;
  TColor BarvaCisloSily = 0;
  TColor BarvaKlinu = 0;  // slip line of an earth wedge
  TColor BarvaOsy = 0;
};

class TNastaveniZadaneSily : public TQelNastaveni {
  VELT_CLASS(TNastaveniZadaneSily)
  TNastaveniZadaneSily() { Reset(1); }
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Another scheme than 1 or 2 raises internal error 2 of "TLZ_ZadaneSily".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZadaneSily;
  TDrawFlags KreslitSlozkySil;
  TDrawFlags KreslitHodnota;
  TDrawFlags KreslitZnackyBodu;
  TDrawFlags KreslitPopisBodu;
  TDrawFlags KreslitCisloSily;
  TDrawFlags KreslitOsy;
  TColor BarvaSily = 0;
  TColor BarvaHodnota = 0;
  TColor BarvaZnackyBodu = 0;
  TColor BarvaPopisBodu = 0;
  TColor BarvaCisloSily = 0;
  TColor BarvaOsy = 0;
};
