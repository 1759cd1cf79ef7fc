/*
 * Builds the page by tying three rows, each a switch and a colour button, directly to fields of
 * the layer's settings.
 */
#include "VozevN_Excavation.h"

#include "VozevZ_Excavation.h"

namespace velt::tunnel {

TSubForm_NastaveniExcavation::TSubForm_NastaveniExcavation(TLayer_Excavation* ALayer, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, "GB_KresleniExcavation", "Kreslení exkavace", Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniExcavation"));
  // The rows are given addresses inside this object, so it has to outlive the page.
  TNastaveniExcavation& s = *ALayer->Settings;
  AddRow("Exkavace:", "CB_KreslitExcavation", &s.KreslitExcavation, "BB_BarvaExcavation", &s.BarvaExcavation);
  AddRow("Popis:", "CB_Popis", &s.KreslitPopis, "BB_BarvaPopis", &s.BarvaPopis);
  AddRow("Výplň:", "CB_Vypln", &s.KreslitVypln, "BB_BarvaVypln", &s.BarvaVypln);
  LoadControls();
}

}  // namespace velt::tunnel
