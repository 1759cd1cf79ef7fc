#pragma once
// The drawing settings of the outline modes (embankment, cut, cross-section water): the colour of
// the line itself and the point coordinates, marks and numbers with their colours. The three
// modes store the same fields under their own class names; they differ only in the line colour's
// defaults and in the unit that reports a bad colour scheme.

#include "QLZ_NastaveniKresby.h"

class TNastaveniObrysu : public TQelNastaveni {
  VELT_CLASS(TNastaveniObrysu)
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 dark, 2 white background; another scheme is the owner's internal error.
  void Reset(std::int32_t Scheme) override;
  // Version, the three flag pairs, then the four colours.
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitSouradnice;
  TDrawFlags KreslitZnackaBodu;
  TDrawFlags KreslitCislaBodu;
  TColor BarvaObrysu = 0;  // the embankment, the cut or the water
  TColor BarvaSouradnice = 0;
  TColor BarvaZnackaBodu = 0;
  TColor BarvaCislaBodu = 0;

 protected:
  TNastaveniObrysu(const char* Unit, std::int32_t SchemeError, TColor Line1, TColor Line2);

 private:
  const char* unit_;
  std::int32_t schemeError_;
  TColor line1_, line2_;
};

class TNastaveniNasep : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniNasep)
  TNastaveniNasep();
};

class TNastaveniZarez : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniZarez)
  TNastaveniZarez();
};

class TNastaveniVoda_2D : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniVoda_2D)
  TNastaveniVoda_2D();
};
