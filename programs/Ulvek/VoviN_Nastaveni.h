#pragma once
// How the soil-nailing program's own layers are drawn: the face outline with its points, the
// nail rows, the slip surface of the internal stability and the four columns of the facing
// design. Each object belongs to its layer, which creates and frees it on the main thread; the
// desktop stores them with the data file (an int32 version 0, then the fields in the order below).

#include "QLN_TvarKce.h"
#include "QLZ_NastaveniKresby.h"

// Scheme 1 is for the black paper, 2 for the white one; another scheme is an internal error of
// the layer's unit.
// The face outline's settings are the shared shape settings (QLN_TvarKce.h), unit "VoviZ_TvarKce".
class TNastaveniVovi_TvarKce : public TNastaveniTvarKce {
  VELT_CLASS(TNastaveniVovi_TvarKce)
  TNastaveniVovi_TvarKce();
  TTvarKceFields Fields() override {
    return {CelkoveKoty,     ZnackyBodu,      PopisBodu,      CislaBodu,      BarvaKonstrukce,
            BarvaCelkoveKoty, BarvaZnackyBodu, BarvaPopisBodu, BarvaCislaBodu, TlCary};
  }

  TDrawFlags CelkoveKoty, ZnackyBodu, PopisBodu, CislaBodu;
  TColor BarvaKonstrukce = 0, BarvaCelkoveKoty = 0, BarvaZnackyBodu = 0, BarvaPopisBodu = 0, BarvaCislaBodu = 0;
  double TlCary = 0.2;  // width of the outline [mm]
};

class TNastaveni_Hrebiky : public TQelNastaveni {
  VELT_CLASS(TNastaveni_Hrebiky)
  TNastaveni_Hrebiky();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty;   // the nails' length dimensions
  TDrawFlags KreslitPopis;  // labels (no page row shows it)
  TColor BarvaHrebiky = 0, BarvaCelkoveKoty = 0, BarvaEtaze = 0, BarvaPopisu = 0;
};

class TNastaveni_VnitrStab : public TQelNastaveni {
  VELT_CLASS(TNastaveni_VnitrStab)
  TNastaveni_VnitrStab();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitPopis;  // the numbered points of the slip surface
  TDrawFlags Vypln;         // the sliding block hatched
  TColor BarvaSmykovaPlocha = 0, BarvaPopisu = 0, BarvaVypln = 0, BarvaHrebik = 0;
};

class TNastaveniDimenzace : public TQelNastaveni {
  VELT_CLASS(TNastaveniDimenzace)
  TNastaveniDimenzace();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TColor BarvaSpocteneHodnoty = 0, BarvaPopisy = 0, BarvaNadpis = 0, BarvaKonstrukce = 0, BarvaHrebiky = 0,
         BarvaKoty = 0, BarvaRezy = 0, BarvaRiruz = 0, BarvaVoda = 0, BarvaRozhrani = 0, BarvaOsa = 0,
         BarvaMeritko = 0, BarvaVypln = 0;
  // The thirteen colours in their stream order.
  TColor* Colours(std::int32_t I);
};
