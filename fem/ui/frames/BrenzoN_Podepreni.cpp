#include "BrenzoN_Podepreni.h"

#include "BrenzoZ_Podepreni.h"

namespace velt::brenzo {

TSubForm_NastaveniPodepreni::TSubForm_NastaveniPodepreni(TLayer_Podepreni* APoints, TLayer_PodepreniLinie* ALines,
                                                         QWidget* Parent)
    : TSubForm_NastaveniPolozek(APoints, "GB_KresleniPodepreni", "Kreslení podepření", Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniPodepreni"));
  if (ALines) AlsoDrawn.push_back(ALines);
  TNastaveniPodepreni& s = *APoints->Settings;
  AddRow("Bodové", nullptr, nullptr, nullptr, nullptr);
  AddRow("Podepření:", "CB_Podepreni", &s.KreslitPodepreni, "BB_BarvaPodepreni", &s.BarvaPodepreni);
  AddRow("Značky bodů:", "CB_ZnackyBodu", &s.KreslitZnacky, "BB_BarvaZnackyBodu", &s.BarvaZnacky);
  AddRow("Popis bodů:", "CB_PopisBodu", &s.KreslitPopis, "BB_BarvaPopisBodu", &s.BarvaPopisu);
  AddRow("Parametry:", "CB_Parametry", &s.KreslitParametry, "BB_BarvaParametry", &s.BarvaParametru);
  AddRow("Liniové", nullptr, nullptr, nullptr, nullptr);
  AddRow("Podepření:", "CB_PodepreniLinie", &s.KreslitLinie, "BB_BarvaPodepreniLinie", &s.BarvaLinie);
  AddRow("Značky bodů:", "CB_ZnackyBoduLinie", &s.KreslitZnackyLinie, "BB_BarvaZnackyBoduLinie",
         &s.BarvaZnackyLinie);
  AddRow("Popis bodů:", "CB_PopisBoduLinie", &s.KreslitPopisLinie, "BB_BarvaPopisBoduLinie", &s.BarvaPopisuLinie);
  AddRow("Parametry:", "CB_ParametryPodepreniLinie", &s.KreslitParametryLinie, "BB_BarvaParametryPodepreniLinie",
         &s.BarvaParametruLinie);
  LoadControls();
}

}  // namespace velt::brenzo
