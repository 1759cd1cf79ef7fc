#include "BrenzoN_Pritizeni.h"

#include "BrenzoZ_Pritizeni.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayoutItem>
#include <QPushButton>

namespace velt::brenzo {

TSubForm_NastaveniMKPPritizeni::TSubForm_NastaveniMKPPritizeni(TLayer_MKPPritizeni* ALayer, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, "GB_KresleniPritizeni", "Kreslení přitížení", Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniMKPPritizeni"));
  TNastaveniMKPPritizeni& s = *ALayer->Settings;
  AddRow("Přitížení :", "CB_KreslitPritizeni", &s.KreslitPritizeni, "BB_BarvaPritizeni", &s.BarvaPritizeni);
  AddRow("Hodnoty přitížení :", "CB_KreslitPritHodnoty", &s.KreslitHodnoty, nullptr, nullptr);
  AddRow("Kóty přitížení :", "CB_KreslitPritKoty", &s.KreslitKoty, "BB_BarvaKotyPritizeni", &s.BarvaKot);
  LoadControls();
}

void TSubForm_NastaveniMKPPritizeni::UpdateEnabling() {
  GovernRows(1);
  RowButton(0)->setEnabled(RowCheck(0)->isChecked());
  auto* grid = static_cast<QGridLayout*>(GroupBox->layout());
  for (int column = 0; column < 3; ++column)
    if (QLayoutItem* item = grid->itemAtPosition(2, column); item && item->widget()) item->widget()->setEnabled(false);
}

}  // namespace velt::brenzo
