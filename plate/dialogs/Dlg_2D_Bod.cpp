/*
 * Enters or changes the X and Y of one point and writes it to the list through FHost. Setup has to
 * run before the dialog is shown, since it sets the mode that decides the visible button and the
 * way of writing. In the new and insert modes AddClick writes a point per click and leaves the
 * dialog open; in edit mode done writes once, on OK. The Show functions wrap creation, Setup,
 * placing and the modal run.
 */
#include "Dlg_2D_Bod.h"
#include "DS_Dlg_1Item.h"

#include "DS_Units.h"
#include "FClasses.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace velt::plate {

TDlg_2D_Bod::TDlg_2D_Bod(IPointListHost& Host, QWidget* Parent) : QDialog(Parent), FHost(Host) {
  setObjectName(QStringLiteral("TDlg_2D_Bod"));
  setWindowTitle(QStringLiteral("Souřadnice bodu"));
  auto* layout = new QVBoxLayout(this);
  GB_Souradnice = new QGroupBox(QStringLiteral("Souřadnice"), this);
  auto* grid = new QGridLayout(GB_Souradnice);
  auto edit = [&](TFloatEdit*& E, const char* Name, const char* Label, int Row) {
    E = new TFloatEdit(GB_Souradnice);
    E->setObjectName(QLatin1String(Name));
    // A coordinate in metres in the edit's own number format.
    QuantityEdit(E, nullptr, -kCoordinateLimit, kCoordinateLimit, false);
    E->SetMaxLength(11);
    grid->addWidget(new QLabel(QString::fromUtf8(Label), GB_Souradnice), Row, 0);
    grid->addWidget(E, Row, 1);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), GB_Souradnice), Row, 2);
  };
  edit(FE_X, "FE_X", "Souřadnice X:", 0);
  edit(FE_Y, "FE_Y", "Souřadnice Y:", 1);
  layout->addWidget(GB_Souradnice);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto button = [&](QPushButton*& B, const char* Name, const char* Text) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    row->addWidget(B);
  };
  button(BT_Pridej, "BT_Pridej", "&Přidej");
  button(BT_OK, "BT_OK", "&OK");
  button(BT_Storno, "BT_Storno", "&Storno");
  layout->addLayout(row);
  // The buttons call the virtual done directly, so OK passes through the check and the writing
  // there, while Storno closes without either.
  connect(BT_Pridej, &QPushButton::clicked, this, [this] { AddClick(); });
  connect(BT_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BT_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  setFixedWidth(240);
}

// Start counts only for a new or inserted point, Row only for an edited or inserted one. An
// unknown mode goes to RaiseInternalError.
void TDlg_2D_Bod::Setup(std::int32_t Mode, TXYPt Start, std::int32_t Row) {
  FMode = Mode;
  FRow = Row;
  switch (Mode) {
    case kPointNew: setWindowTitle(QStringLiteral("Nová hodnota")); break;
    case kPointEdit: setWindowTitle(QStringLiteral("Editace hodnoty")); break;
    case kPointInsert: setWindowTitle(QStringLiteral("Vsunutá hodnota")); break;
    default: RaiseInternalError(kDlg2DBodUnit, 1);
  }
  const TXYPt p = Mode == kPointEdit ? FHost.GetPoint(Row) : Start;
  FE_X->SetValue(p.X);
  FE_Y->SetValue(p.Y);
  const bool edit = Mode == kPointEdit;
  // One of the two buttons shows, and the same one becomes the default: OK in edit mode, the
  // adding button otherwise.
  BT_OK->setVisible(edit);
  BT_Pridej->setVisible(!edit);
  if (Mode == kPointInsert) BT_Pridej->setText(QStringLiteral("&Vsunout"));
  (edit ? BT_OK : BT_Pridej)->setDefault(true);
}

void TDlg_2D_Bod::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X->setFocus();
}

// X is checked first; when it fails, Y is not checked.
bool TDlg_2D_Bod::ValidPoint() { return FE_X->CheckValid() && FE_Y->CheckValid(); }

// Inserting P and then Q at row 2 leaves Q at 2, P at 3 and the former row 2 at 4. In edit mode
// the method does nothing, as that mode writes in done.
void TDlg_2D_Bod::AddClick() {
  if (FMode == kPointEdit) return;
  if (ValidPoint()) {
    const TXYPt p{FE_X->Value(), FE_Y->Value()};
    if (FMode == kPointNew) {
      FHost.AddGridRow();
      FHost.FocusGridRow(FHost.AddPoint(p));
    } else {
      // The row stays: each further point goes before the one inserted just before it.
      FHost.InsertPoint(FRow, p);
      FHost.InsertGridRow(FRow);
      FHost.FocusGridRow(FRow);
    }
    FHost.RefreshCells();
  }
  // Reached after a valid and an invalid entry alike, so typing goes on from X.
  FE_X->setFocus();
}

void TDlg_2D_Bod::done(int Result) {
  if (Result == QDialog::Accepted && FMode == kPointEdit) {
    // Returning without the base call keeps the dialog open for a correction.
    if (!ValidPoint()) return;
    const TXYPt p{FE_X->Value(), FE_Y->Value()};
    if (FHost.Sorted()) {
      // A sorted list keeps its order: the point moves to its place and the focus follows it.
      FHost.DeletePoint(FRow);
      // With X values 1, 2, 3 sorted by X, changing row 0 to 2.5 first leaves 2, 3; the point then
      // goes in at row 1, and that index is what the host returns. FRow is stale from here on,
      // which does no harm because the dialog closes next.
      FHost.FocusGridRow(FHost.AddPoint(p));
    } else {
      FHost.SetPoint(FRow, p);
    }
    FHost.RefreshCells();
  }
  QDialog::done(Result);
}

namespace {

// The result tells how the dialog closed, not whether the list changed: points added in the new
// and insert modes are already in the list when Storno gives false.
bool RunPointDialog(IPointListHost& Host, std::int32_t Mode, TXYPt Start, std::int32_t Row) {
  try {
    TDlg_2D_Bod dialog(Host);
    dialog.Setup(Mode, Start, Row);
    if (QWidget* grid = Host.GridWidget())
      PlaceFormAtPoint(&dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The row is -1 because this mode never reads it.
bool ShowNewPointDialog(TXYPt Start, IPointListHost& Host) { return RunPointDialog(Host, kPointNew, Start, -1); }

bool ShowInsertPointDialog(TXYPt Start, std::int32_t Row, IPointListHost& Host) {
  return RunPointDialog(Host, kPointInsert, Start, Row);
}

bool ShowEditPointDialog(std::int32_t Row, IPointListHost& Host) { return RunPointDialog(Host, kPointEdit, {}, Row); }

}  // namespace velt::plate
