#include "OsteniZ_Dlg_1Vlozit.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "OsteniZ_Dlg_1Gener.h"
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

TOsteni_Dlg_1_Vlozit::TOsteni_Dlg_1_Vlozit(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TOsteni_Dlg_1_Vlozit"));
  setWindowTitle(QString::fromUtf8("Vložení ostění"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QString::fromUtf8("Referenční bod"), this);
  group->setObjectName(QStringLiteral("GB_ReferencniBod"));
  auto* grid = new QGridLayout(group);
  const std::string name = QuantityUnit(ql_unit::kMainLength);
  const QString unit = QStringLiteral("[%1]").arg(name.empty() ? QStringLiteral("m") : QString::fromStdString(name));
  FE_Y = new TFloatEdit(group);
  FE_Y->setObjectName(QStringLiteral("FE_Y"));
  FE_Z = new TFloatEdit(group);
  FE_Z->setObjectName(QStringLiteral("FE_Z"));
  int row = 0;
  for (auto [edit, caption] : {std::pair{FE_Y, "Y:"}, std::pair{FE_Z, "Z:"}}) {
    brenzo::LengthEdit(edit);
    edit->SetExitChecks(ecFormat | ecRange);
    edit->SetValue(0.0);
    edit->OnChangedValue = [this](TCustomTextEdit*) { PositionChanged(); };
    grid->addWidget(new QLabel(QString::fromUtf8(caption), group), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, group), row, 2);
    ++row;
  }
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();  // OK and Storno at the right edge, OK left of Storno
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

TOsteni_Dlg_1_Vlozit::~TOsteni_Dlg_1_Vlozit() {
  if (!FLayer) return;
  FLayer->Invalidate();
  delete FLayer;
  if (FHost.ReinitializeWorld) FHost.ReinitializeWorld();
}

void TOsteni_Dlg_1_Vlozit::Initialize(std::int32_t UsageMode, const IO_GenerDataTvar_Rec& Generator,
                                      const TLiningDesignerHost& Host, std::shared_ptr<TDataGenerArr> Params) {
  if (UsageMode != 2) RaiseInternalError(kDlgVlozitUnit, 1);
  FUsageMode = UsageMode;
  FHost = Host;
  FParams = std::move(Params);
  FRec.Mode = Generator.Mode;
  FRec.Template = Generator.Template;
  FRec.Picture = Generator.Picture;
  FRec.BeamFlag = Generator.BeamFlag;
  FRec.Beam.reset(Generator.Beam ? static_cast<TBrenzo_DediraPrvek*>(Generator.Beam->Clone(0).release()) : nullptr);
  if (FHost.Schema) {
    FLayer = static_cast<TLayer_GenerDataTvar*>(FHost.Schema->Layers().AddLayer(TLayer_GenerDataTvar::StaticClass()));
    FLayer->InsertMode = true;
    FLayer->Document = FHost.Document;
    FLayer->Params = FParams;
    FLayer->Rec.Template = FRec.Template;
    (void)FLayer->Regenerate(TXYPt{0, 0}, FRec.Beam.get(), FRec.BeamFlag);
    FLayer->Invalidate();
  }
  if (FHost.Window) {
    adjustSize();
    const QRect owner = FHost.Window->frameGeometry();
    move(owner.left() + 10, owner.top() + owner.height() - height() - 70);
  }
}

void TOsteni_Dlg_1_Vlozit::PositionChanged() {
  if (!FLayer) return;
  FLayer->Invalidate();
  (void)FLayer->Regenerate(TXYPt{FE_Y->Value(), FE_Z->Value()}, FRec.Beam.get(), FRec.BeamFlag);
  if (FHost.ReinitializeWorld) FHost.ReinitializeWorld();
  FLayer->Invalidate();
}

void TOsteni_Dlg_1_Vlozit::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    // The position as the edits now hold it, also when the last one has not been left yet.
    PositionChanged();
    if (FLayer && FHost.Document && !InsertGeneratedShape(FLayer->Rec, *FHost.Document)) return;
  }
  QDialog::done(Result);
}

void TOsteni_Dlg_1_Vlozit::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_Y->setFocus();
  if (FLayer) FLayer->Refresh();
}

bool ExecuteVlozitOsteni(const IO_GenerDataTvar_Rec& Generator, const TLiningDesignerHost& Host,
                         const TDataGenerArr& Params, const TDialogRunner& Runner) {
  try {
    TOsteni_Dlg_1_Vlozit dialog(Host.Window);
    dialog.Initialize(2, Generator, Host, std::make_shared<TDataGenerArr>(Params));
    return RunDialog(dialog, Runner) == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

bool ExecuteLiningGenerator(const TLiningDesignerHost& Host, const TDialogRunner& Runner) {
  TDataGenerArr params;
  IO_OsteniGener_Rec choice;
  bool inserted = false;
  for (;;) {
    const bool chosen = ExecuteGenerModelar(Host.Window, choice, Runner);
    IO_GenerDataTvar_Rec generator;
    generator.Mode = 0;
    generator.Template = choice.Template;
    generator.Picture = choice.Picture;
    generator.BeamFlag = false;
    if (!chosen) break;
    const int result = ExecuteGenerTvar(generator, params, Host.Document, Runner);
    if (result == TBrenzo_Dlg_1_GenerTvar::kPrevious) continue;
    if (result == TBrenzo_Dlg_1_GenerTvar::kFinish) inserted = ExecuteVlozitOsteni(generator, Host, params, Runner);
    break;
  }
  return inserted;
}

}  // namespace velt::tunnel
