#pragma once
// The drawing settings of the vertical profile: the terrain-elevation mark, the profile column
// (drawn by the one-dimensional soil-assignment layer, which reads KreslitProfil and
// BarvaOkrajProfil) and the thickness dimensions.

#include "QLZ_NastaveniKresby.h"

class TNastaveniProfil1D : public TQelNastaveni {
  VELT_CLASS(TNastaveniProfil1D)
  TNastaveniProfil1D();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 1;

  // Scheme 1 dark, 2 white background; another scheme is internal error 5 of "QLZ_Profil_1D".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // Version 0 lacks the outline colour: it becomes red.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitVyskKota;
  TDrawFlags KreslitProfil;
  TDrawFlags KreslitKoty;
  TColor BarvaVyskKota = 0;
  TColor BarvaOkrajProfil = 0;
  TColor BarvaKotyProfil = 0;
};
