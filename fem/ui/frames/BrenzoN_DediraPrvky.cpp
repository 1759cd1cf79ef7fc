/*
 * Builds the settings page for beams by binding its rows to the layer's Settings, and keeps the
 * warming row in step with the kind of document. The constructor adds the rows, loads them and
 * sets that row once; each later paint checks it again.
 */
#include "BrenzoN_DediraPrvky.h"

#include "BrenzoZ_DediraPrvky.h"
#include "Vozev_Base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayoutItem>

namespace velt::brenzo {

TSubForm_NastaveniDediraPrvky::TSubForm_NastaveniDediraPrvky(TLayer_DediraPrvky* ALayer, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, "GB_KresleniDediraPrvku", "Kreslení nosníkových prvků", Parent),
      BeamLayer(ALayer) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDediraPrvky"));
  TNastaveniDediraPrvky& s = *ALayer->Settings;
  AddRow("Nosníkové prvky :", "CB_DediraovePrvky", &s.KreslitDediray, "BB_BarvaDediraPrvky", &s.BarvaDediray);
  AddRow("Značky bodů:", "CB_ZnackyBodu", &s.KreslitZnacky, "BB_BarvaZnackyBodu", &s.BarvaZnacky);
  AddRow("Popis bodů:", "CB_PopisBodu", &s.KreslitPopis, "BB_BarvaPopisBodu", &s.BarvaPopisu);
  AddRow("Čísla bodů:", "CB_CislaBodu", &s.KreslitCisla, "BB_BarvaCislaBodu", &s.BarvaCisla);
  AddRow("Obrys nosníků:", "CB_ObrysDedirau", &s.KreslitObrys, "BB_BarvaObrysDedirau", &s.BarvaObrysu);
  AddRow("Výplň nosníků:", "CB_VyplnDedirau", &s.KreslitVypln, "BB_BarvaVyplnDedirau", &s.BarvaVyplne);
  AddRow("Začátek:", "CB_ZacatekDedirau", &s.KreslitZacatek, "BB_BarvaZacatekDedirau", &s.BarvaZacatku);
  AddRow("Uložení:", "CB_Ulozeni", &s.KreslitUlozeni, "BB_BarvaUlozeni", &s.BarvaUlozeni);
  // This must stay the last row added, because UpdateWarmingRow finds it by position and not by
  // name.
  AddRow("Oteplení:", "CB_Otepleni", &s.KreslitOtepleni, "BB_BarvaOtepleni", &s.BarvaOtepleni);
  LoadControls();
  UpdateWarmingRow();
}

void TSubForm_NastaveniDediraPrvky::UpdateWarmingRow() {
  auto* grid = static_cast<QGridLayout*>(GroupBox->layout());
  // A missing layer or document gives false here, so the row is then hidden.
  const bool tunnel = BeamLayer && dynamic_cast<const TVozevBase*>(BeamLayer->GetDocument()) != nullptr;
  const int row = grid->rowCount() - 1;
  bool changed = false;
  // isVisibleTo ignores whether the page itself is shown, so the test also works in the
  // constructor. Widgets already in the right state are left alone.
  for (int column = 0; column < 3; ++column)
    if (QLayoutItem* item = grid->itemAtPosition(row, column); item && item->widget() &&
                                                                item->widget()->isVisibleTo(GroupBox) != tunnel) {
      item->widget()->setVisible(tunnel);
      changed = true;
    }
  if (changed) GroupBox->adjustSize();
}

// Checking on paint picks up a changed document without a notification. It does not repaint
// endlessly, since a pass that finds nothing to change touches neither visibility nor size.
void TSubForm_NastaveniDediraPrvky::paintEvent(QPaintEvent* Event) {
  TSubForm_NastaveniPolozek::paintEvent(Event);
  UpdateWarmingRow();
}

}  // namespace velt::brenzo
