/*
 * Runs a modal dialog that edits the two ends of a segment in four coordinate edits and accepts
 * them only when they pass their checks and the points differ. EditSegmentDialog drives one round:
 * it fills the edits, runs the dialog and reads the edits back after acceptance. The checks sit in
 * done, through which QDialog passes on OK, so a refused entry leaves the dialog open.
 */
#include "DS_Dlg_Usecka2D.h"
#include "DS_Dlg_1Item.h"

#include "DS_DlgSupp.h"
#include "DS_Units.h"
#include "KVSysUtils.h"
#include "FConst.h"
#include "KVMessage.h"
#include "RCEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace velt::plate {

namespace {

// The length unit's text in brackets, with its format codes left out.
QString LengthUnitLabel() { return QString::fromStdString("[" + StripTextFormatCodes(UnitNameOf(LengthUnit())) + "]"); }

}  // namespace

TDS_Dlg_Usecka2D::TDS_Dlg_Usecka2D(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDS_Dlg_Usecka2D"));
  setWindowTitle(QStringLiteral("Zadání úsečky"));
  auto* layout = new QVBoxLayout(this);
  auto* boxes = new QHBoxLayout;
  // The control pointers come in by reference, so one call both builds a box with its two edits
  // and stores them in the dialog's fields. Box must be created before the edits, because it is
  // their parent and carries the grid.
  auto group = [&](QGroupBox*& Box, const char* Title, TFloatEdit*& X, const char* NameX, TFloatEdit*& Y,
                   const char* NameY) {
    Box = new QGroupBox(QString::fromUtf8(Title), this);
    auto* grid = new QGridLayout(Box);
    auto edit = [&](TFloatEdit*& E, const char* Name, const char* Label, int Row) {
      E = new TFloatEdit(Box);
      E->setObjectName(QLatin1String(Name));
      E->AttrFormat()->SetPlaces(11);
      E->AttrFormat()->SetDecPlaces(2);
      QuantityEdit(E, LengthUnit(), -kCoordinateLimit, kCoordinateLimit, false);
      grid->addWidget(new QLabel(QString::fromUtf8(Label), Box), Row, 0);
      grid->addWidget(E, Row, 1);
      grid->addWidget(new QLabel(LengthUnitLabel(), Box), Row, 2);
    };
    edit(X, NameX, "Souřadnice X:", 0);
    edit(Y, NameY, "Souřadnice Y:", 1);
    boxes->addWidget(Box);
  };
  group(GB_Pocatek, "Počátek", FE_X1, "FE_X1", FE_Y1, "FE_Y1");
  group(GB_Konec, "Konec", FE_X2, "FE_X2", FE_Y2, "FE_Y2");
  layout->addLayout(boxes);
  OkCancelRow(this, layout, BT_OK, BT_Storno, QStringLiteral("&OK"), QStringLiteral("&Storno"));
  resize(457, 120);
}

void TDS_Dlg_Usecka2D::SetPoints(TXYPt P1, TXYPt P2) {
  FE_X1->SetValue(P1.X);
  FE_Y1->SetValue(P1.Y);
  FE_X2->SetValue(P2.X);
  FE_Y2->SetValue(P2.Y);
}

void TDS_Dlg_Usecka2D::GetPoints(TXYPt& P1, TXYPt& P2) const {
  P1 = TXYPt{FE_X1->Value(), FE_Y1->Value()};
  P2 = TXYPt{FE_X2->Value(), FE_Y2->Value()};
}

void TDS_Dlg_Usecka2D::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X1->setFocus();
}

void TDS_Dlg_Usecka2D::done(int Result) {
  if (Result == QDialog::Accepted) {
    // A return from here skips QDialog::done, which keeps the dialog open with the entries as
    // typed. The first edit that fails ends the loop, so later edits are not checked in that
    // round.
    for (TFloatEdit* e : {FE_X1, FE_Y1, FE_X2, FE_Y2})
      if (e->isVisibleTo(this) && e->isEnabled() && !e->CheckValid()) return;
    TXYPt p1, p2;
    GetPoints(p1, p2);
    // Compared only after the edits passed, so the values read are valid numbers. Entering (2, 3)
    // for both points ends here, and the focus goes to the second point.
    if (SameXYPoint(p1, p2)) {
      AppMessageDlg("Body musí být různé!", mkError, mbOK, -1, -1);
      FE_X2->setFocus();
      return;
    }
  }
  QDialog::done(Result);
}

bool EditSegmentDialog(TXYPt& P1, TXYPt& P2, QWidget* Parent) {
  TDS_Dlg_Usecka2D dialog(Parent);
  dialog.SetPoints(P1, P2);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.GetPoints(P1, P2);
  return true;
}

}  // namespace velt::plate
