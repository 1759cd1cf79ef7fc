/*
 * Builds one settings page that serves anchors, struts and geo-reinforcements, chosen by a kind
 * from 0 to 2. The kind selects the caption, the first label and the Settings entries behind the
 * three common rows; kind 0 gets further rows of its own.
 */
#include "BrenzoN_Kotvy.h"

#include "BrenzoZ_Kotvy.h"
#include "FClasses.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayoutItem>

namespace velt::brenzo {

namespace {

// Runs in the constructor's initialiser list, so a kind outside 0 to 2 raises the internal error
// before the body indexes labels with it.
const char* GroupCaption(std::int32_t Kind) {
  if (Kind < 0 || Kind > 2) RaiseInternalError("BrenzoN_Kotvy", 1);
  static const char* const captions[] = {"Kreslení kotev", "Kreslení rozpěr", "Kreslení geovýztuh"};
  return captions[Kind];
}

}  // namespace

TSubForm_NastaveniMKPKotev::TSubForm_NastaveniMKPKotev(TLayer_MKPKotvy* ALayer, std::int32_t AKind, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, [ALayer] { return ALayer ? ALayer->GetDocument() : nullptr; },
                                "GB_KresleniKotev", GroupCaption(AKind), Parent),
      Kind(AKind) {
  setObjectName(QStringLiteral("TSubForm_NastaveniMKPKotev"));
  fem::TNastaveniKotev& s = *ALayer->Settings;
  static const char* const labels[] = {"Kotvy :", "Rozpěry :", "Geovýztuhy :"};
  // The control names are the same for every kind; only the label and the flags and colour looked
  // up by Kind differ.
  AddRow(labels[Kind], "CB_KreslitKotvy", &s.BarFlags(Kind, 1), "BB_BarvaKotvy", &s.BarColour(Kind, 4));
  AddRow("Souřadnice začátku :", "CB_KreslitSourZacatku", &s.HeadFlags(Kind, 1), "BB_BarvaSourZacatkuKotvy",
         &s.HeadColour(Kind, 5));
  AddRow("Souřadnice konce :", "CB_KreslitSourKonce", &s.EndFlags(Kind, 1), "BB_BarvaSourKonceKotvy",
         &s.EndColour(Kind, 6));
  if (Kind == 0) {
    AddRow("Značka konce :", "CB_KreslitZnackaKonce", &s.KreslitZnackaKonce, "BB_BarvaZnackaKonceKotvy",
           &s.BarvaZnackaKonceKotvy);
    AddRow("Popis kotev :", "CB_KreslitPopisKotev", &s.KreslitPopisKotev, "BB_BarvaPopisKotvy", &s.BarvaPopisKotvy);
    AddRow("Čísla kotev :", "CB_KreslitCislaKotev", &s.KreslitCislaKotev, "BB_BarvaCislaKotvy", &s.BarvaCislaKotvy);
    // The dimension switch of the anchors is kept with the file but never offered.
    AddRow("", "CB_KotovatKotvy", &s.KotovatKotvy, nullptr, nullptr);
    // The dimension row is hidden by its fixed index: three common rows and three anchor rows take
    // 0 to 5, so it is 6. Adding or removing a row above it means changing that number.
    auto* grid = static_cast<QGridLayout*>(GroupBox->layout());
    for (int column = 0; column < 3; ++column)
      if (QLayoutItem* item = grid->itemAtPosition(6, column); item && item->widget()) item->widget()->hide();
  }
  LoadControls();
}

void TSubForm_NastaveniMKPKotev::UpdateEnabling() { GovernRows(1); }

}  // namespace velt::brenzo
