#include "BrenzoN_TestTopo.h"

#include "BrenzoZ_Nastaveni.h"

namespace velt::brenzo {

TSubForm_NastaveniTestTopo::TSubForm_NastaveniTestTopo(TLayer_TestTopo* ALayer, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, [ALayer] { return ALayer ? ALayer->GetDocument() : nullptr; },
                                "GB_KresleniVarovani", "Kreslení varování topologie", Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniTestTopo"));
  TNastaveniTestTopo& s = *ALayer->Settings;
  AddRow("Varování pro uzly:", nullptr, nullptr, "BB_BarvaVarovaniUzly", &s.BarvaUzlu);
  AddRow("Varování pro linie:", nullptr, nullptr, "BB_BarvaVarovaniLinie", &s.BarvaLinie);
  AddRow("Varování pro plochy:", nullptr, nullptr, "BB_BarvaVarovaniPlochy", &s.BarvaOblasti);
  LoadControls();
}

}  // namespace velt::brenzo
