/*
 * Shows the reinforcement layer's drawing options as rows of a check box and a colour button, and
 * writes each user change straight back into the layer's settings. LoadControls copies settings to
 * controls and CheckBoxClick copies them back, with ApplyDependencies in both directions keeping
 * the other options off while the first row is off. Each change also repaints the layer and marks
 * the document as modified.
 */
#include "VerizaN_Verizay.h"

#include "Dlg_Barvy.h"
#include "QL_Base.h"
#include "QL_FormSupp.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "Veriza_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velt::veriza {

namespace {

// The six rows' options and colours, in the rows' order.
TDrawFlags& Option(TNastaveniVerizay& S, int Row) {
  // The order must match the captions in the constructor and the array in Colour, since one row
  // index serves all of them. Row has to be 0 to 5; it is not checked.
  TDrawFlags* options[6] = {&S.KreslitKotvy,       &S.KreslitSourZacatku, &S.KreslitSourKonce,
                            &S.KreslitZnackaKonce, &S.KreslitPopisKotev,  &S.KreslitCislaKotev};
  return *options[Row];
}

TColor& Colour(TNastaveniVerizay& S, int Row) {
  TColor* colours[6] = {&S.BarvaKotvy,            &S.BarvaSourZacatkuKotvy, &S.BarvaSourKonceKotvy,
                        &S.BarvaZnackaKonceKotvy, &S.BarvaPopisKotvy,       &S.BarvaCislaKotvy};
  return *colours[Row];
}

}  // namespace

TSubForm_NastaveniVerizay::TSubForm_NastaveniVerizay(TLayer_Verizay* ALayer, QWidget* Parent)
    : QWidget(Parent), Layer(ALayer) {
  setObjectName(QStringLiteral("TSubForm_NastaveniVerizay"));
  GB_Kresleni = new QGroupBox(QString::fromUtf8("Kreslení výztuh"), this);
  GB_Kresleni->move(4, 4);
  auto* grid = new QGridLayout(GB_Kresleni);
  const char* captions[6] = {"Výztuhy :",     "Souřadnice začátku :", "Souřadnice konce :",
                             "Značka konce :", "Popis výztuh :",       "Čísla výztuh:"};
  for (int i = 0; i < 6; ++i) {
    Labels[std::size_t(i)] = new QLabel(QString::fromUtf8(captions[i]), GB_Kresleni);
    Boxes[std::size_t(i)] = new QCheckBox(QStringLiteral("Kreslit"), GB_Kresleni);
    Colours[std::size_t(i)] = new QPushButton(GB_Kresleni);
    grid->addWidget(Labels[std::size_t(i)], i, 0);
    grid->addWidget(Boxes[std::size_t(i)], i, 1);
    grid->addWidget(Colours[std::size_t(i)], i, 3);
    // The clicked signal comes from the user and not from setChecked, so filling or clearing boxes
    // in code does not run the handler again.
    connect(Boxes[std::size_t(i)], &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
    connect(Colours[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
      if (Layer) EditColor(Colour(*Layer->Settings, i));
    });
  }
  CB_Kotovat = new QCheckBox(QString::fromUtf8("Kótovat"), GB_Kresleni);
  grid->addWidget(CB_Kotovat, 0, 2);
  connect(CB_Kotovat, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
  // The last row is hidden but still exists, so the loops over six rows load and store its option
  // like the others.
  for (QWidget* w : {static_cast<QWidget*>(Labels[5]), static_cast<QWidget*>(Boxes[5]),
                     static_cast<QWidget*>(Colours[5])})
    w->hide();
  LoadControls();
}

void TSubForm_NastaveniVerizay::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Eight pixels less than the page leaves a margin of 4 on each side, matching the move in the
  // constructor.
  GB_Kresleni->resize(width() - 8, GB_Kresleni->sizeHint().height());
}

void TSubForm_NastaveniVerizay::LoadControls() {
  if (!Layer) return;
  const velt::ScopedFlag updatingGuard(Updating);
  TNastaveniVerizay& s = *Layer->Settings;
  for (int i = 0; i < 6; ++i) {
    Boxes[std::size_t(i)]->setChecked(Option(s, i).Always);
    SetColorButtonGlyph(Colours[std::size_t(i)], Colour(s, i));
  }
  CB_Kotovat->setChecked(s.KotovatKotvy.Always);
  ApplyDependencies();
}

void TSubForm_NastaveniVerizay::ApplyDependencies() {
  const bool on = Boxes[0]->isChecked();
  if (!on) {
    CB_Kotovat->setChecked(false);
    // Cleared boxes are not remembered: switching the first row on again enables the others but
    // leaves them unticked.
    for (int i = 1; i < 6; ++i) Boxes[std::size_t(i)]->setChecked(false);
  }
  CB_Kotovat->setEnabled(on);
  for (int i = 1; i < 6; ++i)
    SetControlsEnabled(on, {Labels[std::size_t(i)], Boxes[std::size_t(i)], Colours[std::size_t(i)]});
}

void TSubForm_NastaveniVerizay::CheckBoxClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  ApplyDependencies();
  TNastaveniVerizay& s = *Layer->Settings;
  // Must follow ApplyDependencies, so that the boxes it has just cleared are stored as off too.
  for (int i = 0; i < 6; ++i) Option(s, i).Always = Boxes[std::size_t(i)]->isChecked();
  s.KotovatKotvy.Always = CB_Kotovat->isChecked();
  if (Layer->GetDocument()) Layer->GetDocument()->SetModified(true);
  Layer->Refresh();
}

void TSubForm_NastaveniVerizay::EditColor(TColor& Color) {
  // The dialog changes the setting itself through the reference; LoadControls then repaints the
  // buttons from it.
  if (!ExecuteDlgBarva(Color, this)) return;
  Layer->Invalidate();
  LoadControls();
  Layer->Refresh();
  if (Layer->GetDocument()) Layer->GetDocument()->SetModified(true);
}

}  // namespace velt::veriza
