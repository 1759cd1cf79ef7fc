#include "OsteniZ_Dlg_1Gener.h"

#include "FClasses.h"
#include "RCFormCheck.h"
#include "TunnelUiResources.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace velt::tunnel {

TBrenzo_Dlg_1_GenerModelar::TBrenzo_Dlg_1_GenerModelar(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TBrenzo_Dlg_1_GenerModelar"));
  setWindowTitle(QString::fromUtf8("Tvar ostění"));
  auto* layout = new QVBoxLayout(this);
  GB_Parametry = new QGroupBox(this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  auto* grid = new QGridLayout(GB_Parametry);
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = BB_Tvar[i] = new QPushButton(GB_Parametry);
    b->setObjectName(QStringLiteral("BB_Tvar%1").arg(i + 1));
    b->setIconSize(QSize(160, 120));
    b->setIcon(QIcon(TunnelPicture(QString::fromStdString(GenerTemplatePicture(i + 1)))));
    b->setMinimumSize(172, 132);
    grid->addWidget(b, i / 3, i % 3);
    connect(b, &QPushButton::clicked, this, [this, b] { TvarClick(b); });
  }
  layout->addWidget(GB_Parametry);
  BB_Zavri = new QPushButton(QString::fromUtf8("&Zavři"), this);
  BB_Zavri->setObjectName(QStringLiteral("BB_Zavri"));
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();  // at the right edge
  bottom->addWidget(BB_Zavri);
  layout->addLayout(bottom);
  connect(BB_Zavri, &QPushButton::clicked, this, &QDialog::reject);
}

void TBrenzo_Dlg_1_GenerModelar::Initialize(std::int32_t UsageMode, const IO_OsteniGener_Rec& Choice) {
  if (UsageMode != 2) RaiseInternalError(kDlgGenerUnit, 1);
  FUsageMode = UsageMode;
  FRec = Choice;
}

void TBrenzo_Dlg_1_GenerModelar::TvarClick(QObject* Sender) {
  for (int i = 0; i < 6; ++i) {
    if (Sender != BB_Tvar[i]) continue;
    FRec.Template = i + 1;
    FRec.Picture = GenerTemplatePicture(i + 1);
    if (CheckControlsValid(this)) accept();
    return;
  }
  RaiseInternalError(kDlgGenerUnit, 3);
}

void TBrenzo_Dlg_1_GenerModelar::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (FRec.Template >= 1 && FRec.Template <= 6) BB_Tvar[FRec.Template - 1]->setFocus();
  else BB_Zavri->setFocus();
}

bool ExecuteGenerModelar(QWidget* Owner, IO_OsteniGener_Rec& Choice, const TDialogRunner& Runner) {
  try {
    TBrenzo_Dlg_1_GenerModelar dialog(Owner);
    dialog.Initialize(2, Choice);
    if (RunDialog(dialog, Runner) != QDialog::Accepted) return false;
    Choice = dialog.Choice();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace velt::tunnel
