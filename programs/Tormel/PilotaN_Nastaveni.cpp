/*
 * Builds a settings page from a list of rows and keeps the vectors Rows, Checks and Buttons in
 * step, so that one index serves all three. The rows point straight into the layer's settings: a
 * check box writes there through StoreControls, a colour button writes its own value, and both
 * finish in Changed. The functions at the end build such rows for three layers. The settings they
 * point into must outlive the page.
 */
#include "PilotaN_Nastaveni.h"

#include "Dlg_Barvy.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "QL_Base.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSubForm_NastaveniPilota::TSubForm_NastaveniPilota(const QString& Group, TQelLayer* ALayer, TQLBase* ADocument,
                                                   std::vector<TRow> ARows, QWidget* Parent)
    : QWidget(Parent), Layer(ALayer), Document(ADocument), Rows(std::move(ARows)) {
  auto* layout = new QVBoxLayout(this);
  GB_Group = new QGroupBox(Group, this);
  layout->addWidget(GB_Group);
  layout->addStretch();
  auto* grid = new QGridLayout(GB_Group);
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const int line = static_cast<int>(i);
    grid->addWidget(new QLabel(QString::fromUtf8(Rows[i].Label), GB_Group), line, 0);
    QCheckBox* check = nullptr;
    if (Rows[i].Flag) {
      check = new QCheckBox(QStringLiteral("Kreslit"), GB_Group);
      grid->addWidget(check, line, 1);
      connect(check, &QCheckBox::clicked, this, [this] {
        if (Loading) return;
        StoreControls();
        Changed();
      });
    }
    // Null is stored for a row without a flag, so that Checks[i] still belongs to Rows[i]; loading
    // and storing test it before use.
    Checks.push_back(check);
    auto* button = new QPushButton(GB_Group);
    button->setFixedWidth(40);
    grid->addWidget(button, line, 2);
    Buttons.push_back(button);
    // The handler captures the pointer to the colour, not the loop index, so a click needs no
    // lookup in Rows.
    std::int32_t* colour = Rows[i].Colour;
    connect(button, &QPushButton::clicked, this, [this, colour] {
      // The dialog edits a copy, so leaving it without OK changes neither the setting nor the
      // document's modified mark.
      TColor c = *colour;
      if (!ExecuteDlgBarva(c, this)) return;
      *colour = c;
      LoadControls();
      Changed();
    });
  }
  LoadControls();
}

void TSubForm_NastaveniPilota::LoadControls() {
  Loading = true;
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    if (Checks[i]) Checks[i]->setChecked(Rows[i].Flag->Always);
    velt::SetColorButtonGlyph(Buttons[i], *Rows[i].Colour);
  }
  Loading = false;
}

void TSubForm_NastaveniPilota::StoreControls() {
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (Checks[i]) Rows[i].Flag->Always = Checks[i]->isChecked();
}

// Called after the setting is written, because the layer redraws from it. Either link may be null.
void TSubForm_NastaveniPilota::Changed() {
  if (Document) Document->SetModified(true);
  if (Layer) Layer->Refresh();
}

void TSubForm_NastaveniPilota::paintEvent(QPaintEvent* Event) {
  // Reloading before the base class paints brings in settings that were changed elsewhere while
  // the page was open.
  LoadControls();
  QWidget::paintEvent(Event);
}

std::vector<TSubForm_NastaveniPilota::TRow> GeometrieRows(TLayer_Pilota_Geometrie& Layer) {
  TNastaveniPilota_Geometrie& s = *Layer.Settings;
  return {{"Konstrukce:", nullptr, &s.BarvaKonstrukce},
                                       {"Kóty:", &s.PodrobneKoty, &s.BarvaPodrobneKoty},
                                       {"Výplň zivira:", &s.VyplnZivira, &s.BarvaVyplneZivira},
                                       {"Původní terén:", &s.PT, &s.BarvaPT},
                                       {"Upravený terén:", &s.UT, &s.BarvaUT},
          {"Popis:", &s.PopisPTUT, &s.BarvaPopisPTUT}};
}

std::vector<TSubForm_NastaveniPilota::TRow> SvislaUnosRows(TLayer_SvislaUnos& Layer) {
  using S = TNastaveniPilota_SvislaUnos;
  S& s = *Layer.Settings;
  // Flags and Barvy have separate index constants, so a new row has to name the matching pair
  // itself.
  return {{"Konstrukce:", nullptr, &s.Barvy[S::kBarvaKonstrukce]},
       {"Kóty:", &s.Flags[S::kKoty], &s.Barvy[S::kBarvaKoty]},
       {"Výplň zivira:", &s.Flags[S::kVypln], &s.Barvy[S::kBarvaVypln]},
       {"Původní terén:", &s.Flags[S::kPT], &s.Barvy[S::kBarvaPT]},
       {"Upravený terén:", &s.Flags[S::kUT], &s.Barvy[S::kBarvaUT]},
       {"Popis terénu:", &s.Flags[S::kPopisTerenu], &s.Barvy[S::kBarvaPopisTerenu]},
       {"Profil :", &s.Flags[S::kProfil], &s.Barvy[S::kBarvaProfil]},
          {"Popis vrstev:", &s.Flags[S::kPopisVrstev], &s.Barvy[S::kBarvaPopisVrstev]}};
}

std::vector<TSubForm_NastaveniPilota::TRow> ZatezKrivkaRows(TLayer_SvislaUnos_Vystup& Layer) {
  using S = TNastaveniPilota_SvislaUnos;
  S& s = *Layer.Settings;
  return {{"Zatěžovací křivka:", nullptr, &s.Barvy[S::kBarvaKrivka]},
                                       {"Mřížka zat křivky:", &s.Flags[S::kMrizka], &s.Barvy[S::kBarvaMrizka]},
          {"Popis zat. křivky:", &s.Flags[S::kPopisKrivky], &s.Barvy[S::kBarvaPopisKrivky]}};
}
