#pragma once
// The drawing settings of the cross-section interfaces: the line colour of the interfaces, the
// point coordinates, marks and numbers, and whether the soil regions are hatched. One object may
// serve the profile layer, the passive interface layer and the two-dimensional soil-assignment
// layer together; the main window then adds it to the desktop once.

#include "QLZ_NastaveniKresby.h"

class TNastaveniRozhrani_2D : public TQelNastaveni {
  VELT_CLASS(TNastaveniRozhrani_2D)
  TNastaveniRozhrani_2D();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 1;

  // Scheme 1 dark, 2 white background; another scheme is internal error 5 of "QLZ_Profil_2D".
  void Reset(std::int32_t Scheme) override;
  // Version, the four flag pairs, the four colours, then KreslitVzorekPriPrirazeni.
  void SaveSettings(TStream& Stream) const override;
  // A version-0 chunk ends after the colours: the hatch while assigning stays on.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitSouradnice;
  TDrawFlags KreslitZnackaBodu;
  TDrawFlags KreslitCislaBodu;
  TDrawFlags KreslitVzorekZeminy;
  TColor BarvaRozhrani = 0;
  TColor BarvaSouradnice = 0;
  TColor BarvaZnackaBodu = 0;
  TColor BarvaCislaBodu = 0;
  bool KreslitVzorekPriPrirazeni = true;
};
