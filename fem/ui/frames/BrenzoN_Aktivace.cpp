/*
 * Builds the settings page for region activation by binding each row directly to a field of the
 * layer's Settings, then loading the controls from them.
 */
#include "BrenzoN_Aktivace.h"

#include "BrenzoZ_Aktivace.h"

namespace velt::brenzo {

TSubForm_NastaveniAktivace::TSubForm_NastaveniAktivace(TLayer_Aktivace* ALayer, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, [ALayer] { return ALayer ? ALayer->GetDocument() : nullptr; },
                                "GB_KresleniAktivace", "Kreslení aktivace", Parent),
      ActivationLayer(ALayer) {
  setObjectName(QStringLiteral("TSubForm_NastaveniAktivace"));
  // The rows get addresses inside this object, so the layer must exist here and its Settings must
  // stay in place while the page is used.
  TNastaveniAktivace& s = *ALayer->Settings;
  AddRow("Aktivní oblast:", nullptr, nullptr, "BB_BarvaAktivni", &s.BarvaAktivni);
  AddRow("Neaktivní oblast:", nullptr, nullptr, "BB_BarvaNeaktivni", &s.BarvaNeaktivni);
  AddRow("Popis:", "CB_PopisOblasti", &s.KreslitPopis, "BB_BarvaPopis", &s.BarvaPopisu);
  AddRow("Výplň oblastí:", "CB_VyplnOblasti", &s.KreslitVypln, nullptr, nullptr);
  LoadControls();
}

}  // namespace velt::brenzo
