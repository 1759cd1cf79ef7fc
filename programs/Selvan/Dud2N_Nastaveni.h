#pragma once
// How the input layers of the sheeting check draw: the wall sections, the excavation, the
// supports, the given subgrade modulus and the anchors' internal stability; and the colours of the
// two result layers of the analysis mode. Each object belongs
// to its layer, which creates and frees it on the main thread; the desktop stores it with the
// data file. Reset(1) is the dark paper, Reset(2) the white one; the draw switches of the pages
// are the "always" halves, Reset sets both.

#include "QLZ_NastaveniKresby.h"

#include <array>

class TNastaveniDud2_Geometrie : public TQelNastaveni {
  VELT_CLASS(TNastaveniDud2_Geometrie)
  TNastaveniDud2_Geometrie();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Another scheme is internal error 3 of "Dud2Z_Geometrie".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty, PodrobneKoty, PopisUseku, VyplnUseku;
  TColor BarvaKonstrukce = 0, BarvaCelkoveKoty = 0, BarvaPodrobneKoty = 0, BarvaPopisUseku = 0,
         BarvaVyplneUseku = 0;
  double TlCary = 0.2;  // section outlines [mm]; not stored
};

class TNastaveniDud2_Hloubeni : public TQelNastaveni {
  VELT_CLASS(TNastaveniDud2_Hloubeni)
  TNastaveniDud2_Hloubeni();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Another scheme is internal error 4 of "Dud2Z_Hloubeni".
  void Reset(std::int32_t Scheme) override;
  // The dimension colour is stored before the bottom line's.
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags Koty;
  TColor BarvaRiruz = 0, BarvaKoty = 0;
  double TlCary = 0.6;  // the excavation bottom line [mm]
};

class TNastaveniDud2_Podpory : public TQelNastaveni {
  VELT_CLASS(TNastaveniDud2_Podpory)
  TNastaveniDud2_Podpory();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Another scheme is internal error 3 of "Dud2Z_Podpory".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags Popis, Koty;
  TColor BarvaPodpory = 0, BarvaPopis = 0, BarvaKoty = 0;
};

class TNastaveniModulKh : public TQelNastaveni {
  VELT_CLASS(TNastaveniModulKh)
  TNastaveniModulKh();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Another scheme is internal error 8 of "Dud2Z_ModulKh".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags ModulKh, ZnackyBodu, PopisBodu, Stupnice, FillPolygonu;
  TColor BarvaModulKh = 0, BarvaZnackyBodu = 0, BarvaPopisBodu = 0, BarvaStupnice = 0, BarvaFillPolygonu = 0;
};

class TNastaveniDud2_VnitrStab : public TQelNastaveni {
  VELT_CLASS(TNastaveniDud2_VnitrStab)
  TNastaveniDud2_VnitrStab();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Another scheme is internal error 3 of "Dud2Z_VnitrStab".
  void Reset(std::int32_t Scheme) override;
  // KorenKotvy is not part of the stream: whether root marks are drawn stays as the user left it
  // whatever file is opened.
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KorenKotvy, Vypln;
  TColor BarvaKorenKotvy = 0, BarvaPosuzKotva = 0, BarvaVypln = 0;
};

// The 31 colours of a result layer of the analysis mode (the main view's and the result view's
// each own one): the structure scheme, the subgrade modulus with its iteration rows, the limiting
// pressures with the deformation, and the internal-force courses.
class TNastaveniDud2_Vypocet : public TQelNastaveni {
  VELT_CLASS(TNastaveniDud2_Vypocet)
  TNastaveniDud2_Vypocet();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Another scheme is internal error 9 of "Dud2Z_Vypocet".
  void Reset(std::int32_t Scheme) override;
  // The colours in field order, except that BarvaKn is written before BarvaKo.
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TColor BarvaKonstrukce = 0, BarvaPopisyKonstrukce = 0, BarvaNadpisKonstrukce = 0, BarvaRiruz = 0, BarvaVoda = 0,
         BarvaRozhrani = 0, BarvaKotvy = 0, BarvaPodpory = 0, BarvaMeritkoKonstrukce = 0, BarvaNavazka = 0;
  TColor BarvaKh = 0, BarvaKo = 0, BarvaKn = 0, BarvaPopisyKh = 0, BarvaNadpisKh = 0, BarvaMeritkoKh = 0,
         BarvaVyplnKh = 0;
  TColor BarvaAktivni = 0, BarvaPasivni = 0, BarvaKlidovy = 0, BarvaTlak = 0, BarvaDeformace = 0,
         BarvaPopisyZirer = 0, BarvaNadpisZirer = 0, BarvaMeritkoZirer = 0;
  TColor BarvaVnitrniSily = 0, BarvaPopisyVnitrniSily = 0, BarvaNadpisVnitrniSily = 0, BarvaVyplnVnitrniSily = 0,
         BarvaOsaVnitrniSily = 0, BarvaMeritkoVnitrniSily = 0;

 private:
  // Every colour in stream order.
  std::array<TColor*, 31> StreamOrder();
};
