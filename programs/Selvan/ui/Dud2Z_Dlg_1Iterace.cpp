/*
 * Asks for a number of further iterations and hands the answer back through PocetIteraci and
 * Dokoncit. The caller sets Frame and calls SetMode before showing the dialog; both buttons then
 * go through Take, which checks the edit, stores the two answers and accepts. Showing the dialog
 * refreshes the frame's views.
 */
#include "Dud2Z_Dlg_1Iterace.h"

#include "Dud2Z_Vypocet.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TDud2Z_Dlg_1_Iterace::TDud2Z_Dlg_1_Iterace(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dud2Z_Dlg_1_Iterace"));
  setWindowTitle(QStringLiteral("Iterace"));
  resize(225, 79);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QString::fromUtf8("Počet dalších iterací:"), this), 0, 0);
  IE_PocetIteraci = new TIntEdit(this);
  IE_PocetIteraci->setObjectName(QStringLiteral("IE_PocetIteraci"));
  IE_PocetIteraci->SetMaxLength(5);
  // Five characters fit in the edit, but the entry limits are 0 to 1000, so 1001 can be typed and
  // is then caught by the check in Take.
  IntegerEntry(IE_PocetIteraci, {0, 1000, false});
  IE_PocetIteraci->setText(QStringLiteral("1"));
  grid->addWidget(IE_PocetIteraci, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("[-]"), this), 0, 2);
  BB_Iterovat = new QPushButton(QStringLiteral("&Iterovat"), this);
  BB_Iterovat->setObjectName(QStringLiteral("BB_Iterovat"));
  BB_Dokoncit = new QPushButton(QString::fromUtf8("&Dokončit"), this);
  BB_Dokoncit->setObjectName(QStringLiteral("BB_Dokoncit"));
  // Enter therefore continues the iteration and does not finish it.
  BB_Iterovat->setDefault(true);
  grid->addWidget(BB_Iterovat, 1, 0);
  grid->addWidget(BB_Dokoncit, 1, 1, 1, 2);
  connect(BB_Iterovat, &QPushButton::clicked, this, [this] { BB_IterovatClick(); });
  connect(BB_Dokoncit, &QPushButton::clicked, this, [this] { BB_DokoncitClick(); });
}

// Both answers are set here as well as in Take. If the dialog is closed without a button, for
// example with Escape, the caller finds Count and false, not the answers of an earlier showing.
void TDud2Z_Dlg_1_Iterace::SetMode(std::int32_t Mode, std::int32_t Count) {
  if (Mode != 2) RaiseInternalError("Dud2Z_Dlg_1Iterace", 1);
  PocetIteraci = Count;
  Dokoncit = false;
  IE_PocetIteraci->SetValue(Count);
}

// A value out of its range keeps the dialog open with the edit focused.
void TDud2Z_Dlg_1_Iterace::Take(bool Finish) {
  // Returning before accept leaves both PocetIteraci and Dokoncit as they were.
  if (!IE_PocetIteraci->CheckValid()) return;
  PocetIteraci = IE_PocetIteraci->Value();
  Dokoncit = Finish;
  accept();
}

void TDud2Z_Dlg_1_Iterace::BB_IterovatClick() { Take(false); }

void TDud2Z_Dlg_1_Iterace::BB_DokoncitClick() { Take(true); }

void TDud2Z_Dlg_1_Iterace::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // Frame is null unless the caller sets it, and each of its views is tested too, so the dialog
  // also works alone.
  if (Frame) {
    if (Frame->Layer) Frame->Layer->Refresh();
    if (Frame->LayerVystup) Frame->LayerVystup->Refresh();
  }
  if (IE_PocetIteraci->isEnabled() && IE_PocetIteraci->isVisible()) {
    IE_PocetIteraci->setFocus();
    // With the whole number selected, typing replaces the offered count.
    IE_PocetIteraci->selectAll();
  }
}
