/*
 * Shows a label above a progress bar for a long computation: the caller first sets the range and
 * text with ProgressBarSetup, then reports its progress through ProgressBarSetPosition.
 */
#include "RiruzZ_Dlg_ProgressBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TDlg_TR_ProgressBar::TDlg_TR_ProgressBar(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_TR_ProgressBar"));
  setWindowTitle(QStringLiteral("Přepočítávání staveb"));
  LA_Text = new QLabel(QStringLiteral("Probíhá přepočítávání staveb"), this);
  LA_Text->setObjectName(QStringLiteral("LA_Text"));
  PB_Prubeh = new QProgressBar(this);
  PB_Prubeh->setObjectName(QStringLiteral("PB_Prubeh"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LA_Text);
  layout->addWidget(PB_Prubeh);
}

void TDlg_TR_ProgressBar::ProgressBarSetup(int Minimum, int Maximum, const QString& Text) {
  PB_Prubeh->setRange(Minimum, Maximum);
  LA_Text->setText(Text);
  // The caller keeps the main thread busy while the gauge runs: the label is drawn now.
  LA_Text->repaint();
  setWindowTitle(Text);
}

// QProgressBar ignores a value outside its range, so the range from ProgressBarSetup must be in
// place first.
void TDlg_TR_ProgressBar::ProgressBarSetPosition(int Value) { PB_Prubeh->setValue(Value); }
