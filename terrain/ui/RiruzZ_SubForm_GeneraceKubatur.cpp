/*
 * Shows the volume results in a rich-text box and starts their computation. The button calls
 * Host.GenerujKubatury, and when that returns true NastavData runs again with the same document to
 * write out the new results. The two visible widgets have no layout, so FormResize places them on
 * each show and resize.
 */
#include "RiruzZ_SubForm_GeneraceKubatur.h"

#include "RichEdit98X.h"
#include "Riruz_Base.h"
#include "Riruz_Vystupy.h"

#include <QGroupBox>

#include <algorithm>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSubForm_GeneraceKubatur::TSubForm_GeneraceKubatur(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_GeneraceKubatur"));
  setWindowTitle(QStringLiteral("Generace kubatur"));
  GB_Vysledky = new QGroupBox(QStringLiteral("Výsledky"), this);
  GB_Vysledky->setObjectName(QStringLiteral("GB_Vysledky"));
  auto* hidden = new QVBoxLayout(GB_Vysledky);
  M_Vysledky = new QPlainTextEdit(GB_Vysledky);
  M_Vysledky->setObjectName(QStringLiteral("M_Vysledky"));
  M_Vysledky->setReadOnly(true);
  hidden->addWidget(M_Vysledky);
  GB_Vysledky->hide();

  GB_Kubatury = new QGroupBox(QStringLiteral("Výsledky"), this);
  GB_Kubatury->setObjectName(QStringLiteral("GB_Kubatury"));
  auto* box = new QVBoxLayout(GB_Kubatury);
  RE_Kubatury = new velt::report::TRichEdit98X(GB_Kubatury);
  RE_Kubatury->setObjectName(QStringLiteral("RE_Kubatury"));
  box->addWidget(RE_Kubatury);
  BB_Generuj = new QPushButton(QStringLiteral("&Generace"), this);
  BB_Generuj->setObjectName(QStringLiteral("BB_Generuj"));
  BB_Generuj->setDefault(true);
  GB_Kubatury->setGeometry(0, 0, 400, 160);  // aligned left
  BB_Generuj->resize(90, 26);
  connect(BB_Generuj, &QPushButton::clicked, this, [this] { BB_GenerujClick(); });
}

void TSubForm_GeneraceKubatur::NastavData(TTRKubaturyData* Document) {
  Data = Document;
  RE_Kubatury->Clear();
  // The box is cleared first, so a null document or one without VystupZakladniData leaves it
  // empty.
  if (Data && Data->VystupZakladniData) Data->VystupZakladniData->WriteVypis(RE_Kubatury->GetVystup(), 0);
  RE_Kubatury->Refresh();
  if (Host.VypisKubatur) Host.VypisKubatur();
}

void TSubForm_GeneraceKubatur::BB_GenerujClick() {
  // The terrain document is marked modified before the computation, whatever the hook then
  // returns. On false the old results stay on view.
  if (Data && Data->Riruz) Data->Riruz->SetModified(true);
  if (Host.GenerujKubatury && Host.GenerujKubatury()) NastavData(Data);
}

void TSubForm_GeneraceKubatur::FormResize() {
  // The button gets its 90 pixels plus 6 for the gaps. With the box at x = 0 and a frame 600 wide,
  // the box becomes 504 wide and the button starts at 508 and ends at 598. Neither side of the box
  // goes below 40, however small the frame.
  GB_Kubatury->resize(std::max(40, width() + GB_Kubatury->x() - BB_Generuj->width() - 6), std::max(40, height()));
  BB_Generuj->move(GB_Kubatury->x() + GB_Kubatury->width() + 4, GB_Kubatury->y() + 6);
}

void TSubForm_GeneraceKubatur::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FormResize();
}

void TSubForm_GeneraceKubatur::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  FormResize();
}
