/*
 * Lets the user pick one of six beam types from drawn pictures, offering only those that suit the
 * plate thicknesses and the material. A type is a number from 0 to 5 that serves alike as the
 * picture case, the button group id, the grid column and the index in Button(), so these orders
 * must stay in step. Setup must run after construction and before the dialog is shown, because it
 * checks the initial button that SelectedBeamType later relies on. ShowBeamTypeDialog runs the
 * whole sequence.
 */
#include "DS_Dlg_TypDedirau.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "RCPshRad.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

// The picture of a beam type: the plate strip in grey, the rib (concrete hatched, steel dark) and
// the flanges the type counts, on a light face.
QImage BeamTypePicture(std::int32_t Typ) {
  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(QColor(0xF0, 0xF0, 0xF0));
  image.setPixel(0, 59, qRgb(0xF0, 0xF0, 0xF0));
  QPainter p(&image);
  p.setPen(Qt::black);
  const QColor plate(0xD0, 0xD0, 0xD0), concrete(0x80, 0x80, 0x00), steel(0x40, 0x40, 0x40);
  const QRect strip(4, 24, 52, 10);
  // Draws two flanges 16 wide and 3 high joined by a web 3 wide, centred on X. ibeam(30, 16, 26)
  // has its top flange at y 16 to 18 and its bottom flange at y 39 to 41, so it passes through the
  // strip at y 24 to 33.
  auto ibeam = [&](int X, int Top, int H) {
    p.fillRect(X - 8, Top, 16, 3, steel);
    p.fillRect(X - 1, Top, 3, H, steel);
    p.fillRect(X - 8, Top + H - 3, 16, 3, steel);
  };
  switch (Typ) {
    case 0:
      p.fillRect(strip, plate);
      p.fillRect(24, 10, 12, 38, concrete);
      break;
    case 1:
      p.fillRect(strip, plate);
      ibeam(30, 16, 26);
      break;
    case 2:
      // The two halves end at the same lower edge, 24 + 10 = 20 + 14 = 34, so the step in
      // thickness shows on the upper side only.
      p.fillRect(4, 24, 26, 10, plate);
      p.fillRect(30, 20, 26, 14, plate);
      p.fillRect(24, 16, 12, 30, concrete);
      break;
    case 3:
      p.fillRect(strip, plate);
      // The rib starts at y 34, the first row below the strip (24 + 10), so it hangs under the
      // plate instead of crossing it.
      p.fillRect(24, 34, 12, 18, concrete);
      break;
    case 4:
      p.fillRect(strip, plate);
      ibeam(30, 38, 18);
      break;
    // Type 5 has no plate strip, and a number outside 0 to 5 would get the same picture.
    default: ibeam(30, 14, 32); break;
  }
  // Drawn last so that the frame lies over the picture. With a one-pixel pen a 59 by 59 rectangle
  // reaches pixel 59, the last of the 60.
  p.drawRect(0, 0, 59, 59);
  return image;
}

}  // namespace

// --- Beam type ---------------------------------------------------------------------------------------

TDlg_TypDedirau::TDlg_TypDedirau(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_TypDedirau"));
  setWindowTitle(QStringLiteral("Typ deskového nosníku"));
  resize(483, 161);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  auto* group = new QButtonGroup(this);
  // The order of the entries is the type number. Hints are UTF-8 literals, hence fromUtf8 where
  // they are used.
  const struct {
    TPushRadioButton** button;
    const char* name;
    const char* hint;
  } buttons[] = {
      {&PB_Sym_Bet, "PB_Sym_Bet", "Lze zadávat mezi makroprvky se shodnou tloušťkou"},
      {&PB_Sym_Oc, "PB_Sym_Oc", "Lze zadávat mezi makroprvky se shodnou tloušťkou"},
      {&PB_Nesym_Bet, "PB_Nesym_Bet", "Lze zadávat vždy kromě nosníku mimo desku"},
      {&PB_Spodni_Bet, "PB_Spodni_Bet", "Lze zadávat mezi makroprvky se shodnou tloušťkou nebo na kraji desky"},
      {&PB_Spodni_Oc, "PB_Spodni_Oc",
       "Lze zadávat mezi makroprvky se shodnou tloušťkou nebo na kraji desky, pokud je zadán materiál"},
      {&PB_MimoDesku, "PB_MimoDesku", "Lze zadávat vždy"},
  };
  auto caption = [&](const char* Text, int Column, int Span) {
    auto* label = new QLabel(QString::fromUtf8(Text), this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* box = new QVBoxLayout;
    box->addWidget(label);
    box->addWidget(line);
    top->addLayout(box, 0, Column, 1, Span);
  };
  // Column and span follow the button order: types 0 and 1, then 2 to 4, then 5.
  caption("Symetrické", 0, 2);
  caption("Nesymetrické", 2, 3);
  caption("Mimo desku", 5, 1);
  for (int i = 0; i < 6; ++i) {
    auto* b = new TPushRadioButton(this);
    b->setObjectName(QLatin1String(buttons[i].name));
    b->setToolTip(QString::fromUtf8(buttons[i].hint));
    b->setFixedSize(68, 68);
    // The picture is 60 pixels square, so the fixed size of 68 leaves room for the button's edge.
    b->SetBitmap(BeamTypePicture(i));
    group->addButton(b, i);
    top->addWidget(b, 1, i);
    *buttons[i].button = b;
  }
  layout->addLayout(top);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  BB_OK = new QPushButton(QStringLiteral("&Další"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  // Closes with 6, which is neither QDialog::Accepted (1) nor Rejected (0). Callers must compare
  // with kBeamTypeNext, not with Accepted.
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(kBeamTypeNext); });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(BB_OK);
  row->addWidget(BB_Storno);
  layout->addLayout(row);
}

// Gives null for a number outside 0 to 5; Setup depends on that to detect a bad type.
TPushRadioButton* TDlg_TypDedirau::Button(std::int32_t Typ) const {
  TPushRadioButton* const all[] = {PB_Sym_Bet, PB_Sym_Oc, PB_Nesym_Bet, PB_Spodni_Bet, PB_Spodni_Oc, PB_MimoDesku};
  return Typ >= 0 && Typ <= 5 ? all[Typ] : nullptr;
}

// An unset thickness means there is no plate on that side. The branches narrow the choice by
// thickness first, then by material, and move Typ along whenever its button gets disabled. Buttons
// are only ever disabled here, never enabled again, so it is meant for a freshly built dialog.
void TDlg_TypDedirau::Setup(std::int32_t Typ, bool HasMaterial, double T1, double T2) {
  const bool has1 = !IsUnsetDouble(T1), has2 = !IsUnsetDouble(T2);
  auto disable = [](std::initializer_list<TPushRadioButton*> Buttons) {
    for (TPushRadioButton* b : Buttons) b->setEnabled(false);
  };
  if (!has1 && !has2) {
    disable({PB_Sym_Bet, PB_Sym_Oc, PB_Nesym_Bet, PB_Spodni_Bet, PB_Spodni_Oc});
    if (Typ != 5) Typ = 5;
  } else if (!has1 || !has2) {
    disable({PB_Sym_Bet, PB_Sym_Oc});
    if (Typ == 0 || Typ == 1) Typ = 3;
  } else if (T1 != T2) {
    // With T1 = 0.2, T2 = 0.25 and Typ = 4, types 0, 1, 3 and 4 go and Typ becomes 2. The material
    // test below then has nothing left to move.
    disable({PB_Sym_Bet, PB_Sym_Oc, PB_Spodni_Bet, PB_Spodni_Oc});
    if (Typ == 0 || Typ == 1 || Typ == 3 || Typ == 4) Typ = 2;
  }
  // This comes after the thickness rules because they can leave type 4 in place. With equal
  // thicknesses, Typ = 4 and no material, the result is 5.
  if (!HasMaterial) {
    disable({PB_Spodni_Oc});
    if (Typ == 4) Typ = 5;
  }
  TPushRadioButton* b = Button(Typ);
  // Reached with a null button only when the caller passed a number outside 0 to 5 that no rule
  // above replaced.
  if (!b) RaiseInternalError(kTypDedirauUnit, 1);
  b->setChecked(true);
}

std::int32_t TDlg_TypDedirau::SelectedBeamType() const {
  for (std::int32_t t = 0; t <= 5; ++t)
    if (Button(t)->isChecked()) return t;
  // One button is checked from Setup on, so getting here means that Setup was not run.
  RaiseInternalError(kTypDedirauUnit, 2);
}

int ShowBeamTypeDialog(bool HasMaterial, std::int32_t& Typ, double T1, double T2, QWidget* Parent) {
  TDlg_TypDedirau dialog(Parent);
  dialog.Setup(Typ, HasMaterial, T1, T2);
  const int result = dialog.exec();
  if (result == kBeamTypeNext) Typ = dialog.SelectedBeamType();
  return result;
}

}  // namespace velt::plate
