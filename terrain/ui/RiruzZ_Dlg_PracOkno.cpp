/*
 * Shows a document's plan limits and active margin in five number fields and writes them back on
 * OK. NactiData has to supply the document first; accept then closes the dialog only when Potvrd
 * has passed its checks and stored the values. Nothing is written before the last check, so a
 * refused OK leaves the document as it was.
 */
#include "RiruzZ_Dlg_PracOkno.h"

#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RiruzZ_FrameHost.h"
#include "RiruzZ_PanelSupp.h"
#include "Riruz_Base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TFloatEdit* Edit(QWidget* Parent, const char* Name, double Min, double Max) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  velt::riruz::SetupCoordinateEdit(e, velt::TFieldRange{Min, Max});
  // An empty field counts as invalid, so CheckControlsValid stops Potvrd before it reads a value
  // from it.
  e->AttrRange()->SetAllowEmpty(false);
  return e;
}

}  // namespace

TDlg_TR_PracOkno::TDlg_TR_PracOkno(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_TR_PracOkno"));
  setWindowTitle(QStringLiteral("Pracovní okno"));
  auto* layout = new QVBoxLayout(this);
  auto* meze = new QGroupBox(QStringLiteral("Mezní souřadnice"), this);
  auto* grid = new QGridLayout(meze);
  FE_Xmin = Edit(meze, "FE_Xmin", kSouradniceRange.Min, kSouradniceRange.Max);
  FE_Ymin = Edit(meze, "FE_Ymin", kSouradniceRange.Min, kSouradniceRange.Max);
  FE_Xmax = Edit(meze, "FE_Xmax", kSouradniceRange.Min, kSouradniceRange.Max);
  FE_YMax = Edit(meze, "FE_YMax", kSouradniceRange.Min, kSouradniceRange.Max);
  const std::pair<const char*, TFloatEdit*> edits[] = {
      {"Xmin:", FE_Xmin}, {"Ymin:", FE_Ymin}, {"Xmax:", FE_Xmax}, {"Ymax:", FE_YMax}};
  for (int i = 0; i < 4; ++i) {
    // The fields fill the grid column by column, each taking three cells: i = 1 (Ymin) gives row
    // 1, column 0, and i = 2 (Xmax) gives row 0, column 3.
    const int row = i % 2, column = (i / 2) * 3;
    grid->addWidget(new QLabel(QString::fromUtf8(edits[i].first), meze), row, column);
    grid->addWidget(edits[i].second, row, column + 1);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), meze), row, column + 2);
  }
  layout->addWidget(meze);
  auto* okraj = new QGroupBox(QStringLiteral("Aktivní okraj při generaci"), this);
  auto* row = new QHBoxLayout(okraj);
  // Entered in percent of the window, kept as its fraction.
  FE_Okraj = Edit(okraj, "FE_Okraj", kAktivniOkrajRange.Min * 100, kAktivniOkrajRange.Max * 100);
  FE_Okraj->SetExitChecks(ecFormat | ecRange);
  row->addWidget(new QLabel(QStringLiteral("Šířka okraje vůči pracovního oknu: "), okraj));
  row->addWidget(FE_Okraj);
  row->addWidget(new QLabel(QStringLiteral("%"), okraj));
  layout->addWidget(okraj);
  layout->addLayout(OkStornoRow(this, BB_OK, BB_Storno));
}

void TDlg_TR_PracOkno::NactiData(TTRData* Document) {
  Data = Document;
  // Without a document the fields keep what they show, and Potvrd refuses to store.
  if (!Data) return;
  FE_Xmin->SetValue(Data->PracovniOknoMin.X);
  FE_Ymin->SetValue(Data->PracovniOknoMin.Y);
  FE_Xmax->SetValue(Data->PracovniOknoMax.X);
  FE_YMax->SetValue(Data->PracovniOknoMax.Y);
  // A stored 0.05 appears as 5; Potvrd divides by 100 again.
  FE_Okraj->SetValue(Data->AktivniOkraj * 100);
}

void TDlg_TR_PracOkno::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_Xmin->setFocus();
}

bool TDlg_TR_PracOkno::Potvrd() {
  // The fields are checked one by one before their values are compared, since the comparisons
  // below rely on readable numbers.
  if (!CheckControlsValid(this) || !Data) return false;
  // Equal limits are refused too: a window from 100 to 100 has no width.
  if (FE_Xmin->Value() >= FE_Xmax->Value()) {
    velt::riruz::ShowEntryError("Maximální hodnota mezních souřadnic X je menší než minimální hodnota mezních souřadnic X.");
    FE_Xmax->setFocus();
    return false;
  }
  if (FE_Ymin->Value() >= FE_YMax->Value()) {
    velt::riruz::ShowEntryError("Maximální hodnota mezních souřadnic Y je menší než minimální hodnota mezních souřadnic Y.");
    FE_YMax->setFocus();
    return false;
  }
  Data->PracovniOknoMin = {FE_Xmin->Value(), FE_Ymin->Value()};
  Data->PracovniOknoMax = {FE_Xmax->Value(), FE_YMax->Value()};
  Data->AktivniOkraj = FE_Okraj->Value() / 100;
  Data->SetModified(true);
  return true;
}

void TDlg_TR_PracOkno::accept() {
  if (Potvrd()) QDialog::accept();
}
