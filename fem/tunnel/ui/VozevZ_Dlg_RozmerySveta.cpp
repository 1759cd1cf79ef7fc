#include "VozevZ_Dlg_RozmerySveta.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "KVMessage.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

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
  const std::string name = QuantityUnit(ql_unit::kMainLength);
  const QString unit = QStringLiteral("[%1]").arg(name.empty() ? QStringLiteral("m") : QString::fromStdString(name));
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
    r.Label = new QLabel(QString::fromUtf8(r.Caption), GB_RozmerySveta);
    r.Label->setObjectName(QString::fromUtf8(r.LabelName));
    r.Edit = new TFloatEdit(GB_RozmerySveta);
    r.Edit->setObjectName(QString::fromUtf8(r.EditName));
    brenzo::LengthEdit(r.Edit);  // 11 characters, -1e99 .. 1e99, never empty, Enter moves on
    r.Edit->setMaxLength(11);
    r.Edit->SetExitChecks(ecFormat | ecRange);
    r.Label->setBuddy(r.Edit);
    r.Unit = new QLabel(unit, GB_RozmerySveta);
    r.Unit->setObjectName(QString::fromUtf8(r.UnitName));
    grid->addWidget(r.Label, row, 0);
    grid->addWidget(r.Edit, row, 1);
    grid->addWidget(r.Unit, row, 2);
    ++row;
  }
  layout->addWidget(GB_RozmerySveta);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PN_1"));
  auto* buttons = new QHBoxLayout(panel);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch();
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), panel);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), panel);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addWidget(panel);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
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
