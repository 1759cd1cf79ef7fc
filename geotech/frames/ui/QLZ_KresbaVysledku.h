#pragma once
// The drawing options of a design or check variant's result diagrams, as the analysis frames show
// them: which values are written (all, none or the significant ones), hatching, the same scale for
// all diagrams, bold diagrams, and the size of the labels (3, 4 or 5). A variant offers them as
// GetKreslitVse / SetKreslitVse, GetNekreslitHodnoty, GetKreslitVyznamne, GetSrafovat,
// GetSrovnatMeritko, GetPrubehySilne (each with its setter) and its VelikostPopisu. Main thread only.

#include "FClasses.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cstdint>
#include <string_view>

namespace velt {

// A frame's controls of the options; the frame owns them.
struct TKresbaVysledkuControls {
  QRadioButton* KreslitVsechnyHodnoty;
  QRadioButton* NekreslitHodnoty;
  QRadioButton* KreslitVyznamneHodnoty;
  QCheckBox* Srafovat;
  QCheckBox* SrovnatMeritko;
  QCheckBox* PrubehySilne;
  QRadioButton* PopisMaly;
  QRadioButton* PopisStredni;
  QRadioButton* PopisVelky;
};

// The frame unit's internal errors: a variant that writes no choice of values, a variant's label
// size other than 3 to 5, and no label size checked when the options are stored.
struct TKresbaVysledkuErrors {
  std::string_view Unit;
  int NoValues;
  int LoadedSize;
  int StoredSize;
};

// Shows the variant's options in the controls.
template <class TVariant>
void ShowKresbaVysledku(const TVariant& Variant, const TKresbaVysledkuControls& C, const TKresbaVysledkuErrors& E) {
  if (Variant.GetKreslitVse())
    C.KreslitVsechnyHodnoty->setChecked(true);
  else if (Variant.GetNekreslitHodnoty())
    C.NekreslitHodnoty->setChecked(true);
  else if (Variant.GetKreslitVyznamne())
    C.KreslitVyznamneHodnoty->setChecked(true);
  else
    RaiseInternalError(E.Unit, E.NoValues);
  C.Srafovat->setChecked(Variant.GetSrafovat());
  C.SrovnatMeritko->setChecked(Variant.GetSrovnatMeritko());
  C.PrubehySilne->setChecked(Variant.GetPrubehySilne());
  switch (Variant.VelikostPopisu) {
    case 3: C.PopisMaly->setChecked(true); break;
    case 4: C.PopisStredni->setChecked(true); break;
    case 5: C.PopisVelky->setChecked(true); break;
    default: RaiseInternalError(E.Unit, E.LoadedSize);
  }
}

// Stores the controls' options into the variant.
template <class TVariant>
void StoreKresbaVysledku(TVariant& Variant, const TKresbaVysledkuControls& C, const TKresbaVysledkuErrors& E) {
  Variant.SetKreslitVse(C.KreslitVsechnyHodnoty->isChecked());
  Variant.SetNekreslitHodnoty(C.NekreslitHodnoty->isChecked());
  Variant.SetKreslitVyznamne(C.KreslitVyznamneHodnoty->isChecked());
  Variant.SetSrafovat(C.Srafovat->isChecked());
  Variant.SetSrovnatMeritko(C.SrovnatMeritko->isChecked());
  Variant.SetPrubehySilne(C.PrubehySilne->isChecked());
  if (C.PopisMaly->isChecked())
    Variant.VelikostPopisu = 3;
  else if (C.PopisStredni->isChecked())
    Variant.VelikostPopisu = 4;
  else if (C.PopisVelky->isChecked())
    Variant.VelikostPopisu = 5;
  else
    RaiseInternalError(E.Unit, E.StoredSize);
}

}  // namespace velt
