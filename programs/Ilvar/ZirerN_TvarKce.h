#pragma once
// How the structure shape is drawn in the "Geometrie" mode: which optional parts are drawn (the
// overall dimension, the point markers, the coordinate labels and the point numbers), their
// colours and the width of the structure's line. The object belongs to the shape layer, which
// creates and frees it on the main thread; the desktop stores it with the data file. Resetting,
// writing and reading are the shared shape settings' (QLN_TvarKce.h); a wrong scheme is internal
// error 1 of "ZirerZ_TvarKce".

#include "QLN_TvarKce.h"

class TNastaveniZirer_TvarKce : public TNastaveniTvarKce {
  VELT_CLASS(TNastaveniZirer_TvarKce)
  TNastaveniZirer_TvarKce();

  TTvarKceFields Fields() override {
    return {KreslitCelkoveKoty, KreslitZnackyBodu, KreslitPopisBodu, KreslitCislaBodu, BarvaKonstrukce,
            BarvaCelkoveKoty,   BarvaZnackyBodu,   BarvaPopisBodu,   BarvaCislaBodu,   TlCary};
  }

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
