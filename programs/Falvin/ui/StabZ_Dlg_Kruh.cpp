#include "StabZ_Dlg_Kruh.h"

#include "ComUtils.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_RadaBodu.h"
#include "QL_UnitLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "StabZ_KruhovaSmykovaPlocha.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using namespace velt;

TDlg_Kruh::TDlg_Kruh(const SmPlochaKruh& Kruh, const TQLRadaBodu& Terrain, QWidget* Parent)
    : QDialog(Parent), Result(Kruh), terrain_(Terrain) {
  setObjectName(QStringLiteral("TDlg_Kruh"));
  setWindowTitle(QStringLiteral("Poloměr a střed"));
  auto* layout = new QVBoxLayout(this);
  // The centre and the radius are lengths of the program's unit, within the bound of a length;
  // the centre may lie anywhere within it, the radius is above 0.
  auto edit = [&](QGroupBox* Box, QGridLayout* Grid, int Row, const char* Caption, TFloatEdit*& Edit, QLabel*& Unit,
                  std::optional<TFieldRange> Range) {
    Edit = new TFloatEdit(Box);
    Unit = new QLabel(stab::UnitLabel(ql_unit::kMainLength), Box);
    QuantityEntry(Edit, ql_unit::kMainLength, {.UnitLabel = Unit, .Range = Range});
    Edit->AttrRange()->SetAllowEmpty(false);
    Grid->addWidget(new QLabel(QString::fromUtf8(Caption), Box), Row, 0);
    Grid->addWidget(Edit, Row, 1);
    Grid->addWidget(Unit, Row, 2);
  };
  auto* stred = new QGroupBox(QStringLiteral("Střed"), this);
  auto* grid1 = new QGridLayout(stred);
  edit(stred, grid1, 0, "X : ", FE_X, LA_U_X, SmPlochaKruh::kStredRange);
  edit(stred, grid1, 1, "Z : ", FE_Z, LA_U_Z, SmPlochaKruh::kStredRange);
  layout->addWidget(stred);
  auto* polomer = new QGroupBox(QStringLiteral("Poloměr"), this);
  auto* grid2 = new QGridLayout(polomer);
  edit(polomer, grid2, 0, "R : ", FE_R, LA_U_R, SmPlochaKruh::kPolomerRange);
  layout->addWidget(polomer);
  auto* buttons = new QHBoxLayout;
  BB_OK = new QPushButton(QStringLiteral("OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
  BB_OK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });

  FE_X->SetValue(Kruh.Stred.X);
  FE_Z->SetValue(Kruh.Stred.Y);
  // Without a circle there is no radius to show: the field waits for one, instead of showing a 0
  // that its own range refuses.
  if (Kruh.R > 0)
    FE_R->SetValue(Kruh.R);
  else
    FE_R->setText(QString());
}

bool TDlg_Kruh::CanCloseOK() {
  if (!CheckControlsValid(this)) return false;
  // The edits' own check passes over hidden edits: the radius is checked here in any case.
  const double r = FE_R->Value();
  if (!(r > 0) || IsUnsetDouble(r)) {
    FE_R->setFocus();
    return false;
  }
  SmPlochaKruh k = Result;
  k.Stred = TXYPt{FE_X->Value(), FE_Z->Value()};
  k.R = r;
  std::string message;
  if (terrain_.GetCount() < 2) {
    message = "Zadaná smyková plocha neprotíná svah !";
  } else {
    stab::SlipCircleTerrainAngles(k.Stred, terrain_, k.R, k.Alfa1, k.Alfa2, message);
  }
  if (!message.empty()) {
    AppMessageDlg(message, mkError, mbOK, 0, -1);
    return false;
  }
  Result = k;
  return true;
}

void TDlg_Kruh::accept() {
  if (CanCloseOK()) QDialog::accept();
}

bool ExecuteDlgKruh(SmPlochaKruh& Kruh, const TQLRadaBodu& Terrain, QWidget* Parent) {
  TDlg_Kruh dialog(Kruh, Terrain, Parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  Kruh = dialog.Result;
  return true;
}
