#include "Dlg_Barvy.h"

#include "FClasses.h"
#include "RCPshRad.h"
#include "RCWinGDI.h"
#include "VeltGB.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

const TColor kColours[16] = {
    RGBColor(0, 0, 0),       RGBColor(128, 0, 0),   RGBColor(0, 128, 0),   RGBColor(128, 128, 0),
    RGBColor(0, 0, 128),     RGBColor(128, 0, 128), RGBColor(0, 128, 128), RGBColor(128, 128, 128),
    RGBColor(192, 192, 192), RGBColor(255, 0, 0),   RGBColor(0, 255, 0),   RGBColor(255, 255, 0),
    RGBColor(0, 0, 255),     RGBColor(255, 0, 255), RGBColor(0, 255, 255), RGBColor(255, 255, 255)};

constexpr int kLefts[4] = {10, 114, 219, 324};
constexpr int kTops[4] = {17, 81, 144, 208};

// The 70 by 40 sample of a colour inside a one-pixel black border.
QImage Sample(TColor colour) {
  QImage image(70, 40, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.fillRect(1, 1, 68, 38, ColorToQColor(colour));
  return image;
}

}  // namespace

TColor TDlg_1_Barva::ButtonColour(int i) { return kColours[i]; }

TDlg_1_Barva::TDlg_1_Barva(QWidget* parent) : QDialog(parent) {
  setObjectName("Dlg_1_Barva");
  setWindowTitle(QString::fromUtf8("Barva"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(444, 286);
  QFont f("MS Sans Serif");
  f.setPixelSize(14);
  setFont(f);
  GB_BarvaSrafu = new TVeltGroupBox(this);
  GB_BarvaSrafu->setObjectName("GB_BarvaSrafu");
  GB_BarvaSrafu->setGeometry(5, 0, 433, 278);
  for (int i = 0; i < 16; ++i) {
    auto* b = new TPushRadioButton(GB_BarvaSrafu);
    b->setObjectName(i == 13 ? QString("RB_BArva14") : QString("RB_Barva%1").arg(i + 1));
    b->setGeometry(kLefts[i % 4], kTops[i / 4], 100, 61);
    b->SetBitmapTransparent(false);
    b->SetBitmap(Sample(kColours[i]));
    connect(b, &QAbstractButton::clicked, this, [this] {
      // An error here must not cross the event loop: the dialog closes without a choice.
      try {
        RB_Barva1Click();
      } catch (const std::exception&) {
        reject();
      }
    });
    RB_Barva[static_cast<std::size_t>(i)] = b;
  }
}

void TDlg_1_Barva::FormShow() {
  for (int i = 0; i < 16; ++i) {
    TPushRadioButton* b = RB_Barva[static_cast<std::size_t>(i)];
    // Unchecking the checked one of a group is refused while the buttons exclude each other.
    b->setAutoExclusive(false);
    b->setChecked(kColours[i] == Colour);
    b->setAutoExclusive(true);
  }
}

void TDlg_1_Barva::RB_Barva1Click() {
  for (int i = 0; i < 16; ++i)
    if (RB_Barva[static_cast<std::size_t>(i)]->isChecked()) {
      Colour = kColours[i];
      accept();
      return;
    }
  RaiseInternalError("Dlg_Barvy", 1);
}

void TDlg_1_Barva::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    FormShow();
  }
}

void TDlg_1_Barva::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool ExecuteDlgBarva(TColor& Colour, QWidget* parent) {
  try {
    TDlg_1_Barva dialog(parent);
    dialog.Colour = Colour;
    if (dialog.exec() != QDialog::Accepted) return false;
    Colour = dialog.Colour;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
