#pragma once
// The desktop pages "Geometrie" and "Výpočet" of the excavation-settlement program: the shared
// page of rows over the geometry layer's settings (with the openings' pen width) and over the
// trough layer's colours. Main thread only.

#include "QLN_Radky.h"

class TLayer_RodidGeometrie;
class TLayer_RodidVypocet;
class TQLBase;

class TSubForm_NastaveniRodidGeometrie : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniRodidGeometrie(TLayer_RodidGeometrie* Layer, TQLBase* Document, QWidget* Parent = nullptr);
};

class TSubForm_NastaveniRodidVypocet : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniRodidVypocet(TLayer_RodidVypocet* Layer, TQLBase* Document, QWidget* Parent = nullptr);
};
