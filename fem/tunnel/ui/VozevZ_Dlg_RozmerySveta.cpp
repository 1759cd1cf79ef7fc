#include "VozevZ_Dlg_RozmerySveta.h"

#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "TunnelDialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::tunnel {

TVozevZ_Dlg_RozmerySveta::TVozevZ_Dlg_RozmerySveta(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TVozevZ_Dlg_RozmerySveta"));
  setWindowTitle(QString::fromUtf8("Rozměry světa"));
  auto* layout = new QVBoxLayout(this);
  GB_RozmerySveta = new QGroupBox(this);
  GB_RozmerySveta->setObjectName(QStringLiteral("GB_RozmerySveta"));
  auto* grid = new QGridLayout(GB_RozmerySveta);
  const struct {
    QLabel*& Label;
    const char* LabelName;
    const char* Caption;
    TFloatEdit*& Edit;
    const char* EditName;
    QLabel*& Unit;
    const char* UnitName;
  } rows[] = {
      {LA_MaxX, "LA_MaxX", "Maximální hodnota X :", FE_MaxX, "FE_MaxX", LA_U_MaxX, "LA_U_MaxX"},
      {LA_MinX, "LA_MinX", "Minimální hodnota X :", FE_MinX, "FE_MinX", LA_U_MinX, "LA_U_MinX"},
      {LA_MaxZ, "LA_MaxZ", "Maximální hodnota Z :", FE_MaxZ, "FE_MaxZ", LA_U_MaxZ, "LA_U_MaxZ"},
      {LA_MinZ, "LA_MinZ", "Minimální hodnota Z :", FE_MinZ, "FE_MinZ", LA_U_MinZ, "LA_U_MinZ"},
  };
  int row = 0;
  for (const auto& r : rows) {
    const TLengthRow made = AddLengthRow(*grid, row++, r.EditName, r.Caption);
    r.Label = made.Caption;
    r.Label->setObjectName(QString::fromUtf8(r.LabelName));
    r.Edit = made.Edit;
    r.Unit = made.Unit;
    // The world's edges lie within a model's extent, as every point of it does.
    QuantityEntry(r.Edit, ql_unit::kMainLength, {.UnitLabel = r.Unit, .Places = 11});
    r.Unit->setObjectName(QString::fromUtf8(r.UnitName));
  }
  layout->addWidget(GB_RozmerySveta);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PN_1"));
  auto* buttons = OkStornoRow(*this, panel, BB_OK, BB_Storno);
  buttons->setContentsMargins(0, 0, 0, 0);
  panel->setLayout(buttons);
  layout->addWidget(panel);
}

void TVozevZ_Dlg_RozmerySveta::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    // A comparison that cannot be ordered (a NaN) counts as not smaller.
    const char* refusal = nullptr;
    if (!(FE_MinX->Value() < FE_MaxX->Value())) refusal = "Maximální X musí být větší než minimální X!";
    else if (!(FE_MinZ->Value() < FE_MaxZ->Value())) refusal = "Maximální Z musí být větší než minimální Z!";
    if (refusal) {
      AppMessageDlg(refusal, mkError, mbOK, 0, -1);
      return;
    }
  }
  QDialog::done(Result);
}

void TVozevZ_Dlg_RozmerySveta::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (FE_MinX->isVisible() && FE_MinX->isEnabled()) FE_MinX->setFocus();
}

bool ExecuteRozmerySveta(double& MinX, double& MaxX, double& MinZ, double& MaxZ, QWidget* Owner,
                         const TDialogRunner& Runner) {
  TVozevZ_Dlg_RozmerySveta dialog(Owner);
  dialog.FE_MinX->SetValue(MinX);
  dialog.FE_MaxX->SetValue(MaxX);
  dialog.FE_MinZ->SetValue(MinZ);
  dialog.FE_MaxZ->SetValue(MaxZ);
  if (RunDialog(dialog, Runner) != QDialog::Accepted) return false;
  MinX = dialog.FE_MinX->Value();
  MaxX = dialog.FE_MaxX->Value();
  MinZ = dialog.FE_MinZ->Value();
  MaxZ = dialog.FE_MaxZ->Value();
  return true;
}

}  // namespace velt::tunnel
