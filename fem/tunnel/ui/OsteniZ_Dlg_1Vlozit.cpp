/*
 * Runs the lining generator command as a chain of modal dialogs and implements its last step, the
 * placement. The placement dialog puts its own preview layer on the host's drawing, and each
 * change of Y or Z generates that layer's record again at the new point. OK inserts that same
 * record into the host's model, so what was previewed is what goes in. The layer lives as long as
 * the dialog, whichever way it ends.
 */
#include "OsteniZ_Dlg_1Vlozit.h"

#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "OsteniZ_Dlg_1Gener.h"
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

TOsteni_Dlg_1_Vlozit::TOsteni_Dlg_1_Vlozit(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TOsteni_Dlg_1_Vlozit"));
  setWindowTitle(QString::fromUtf8("Vložení ostění"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QString::fromUtf8("Referenční bod"), this);
  group->setObjectName(QStringLiteral("GB_ReferencniBod"));
  auto* grid = new QGridLayout(group);
  FE_Y = AddLengthRow(*grid, 0, "FE_Y", "Y:").Edit;
  FE_Z = AddLengthRow(*grid, 1, "FE_Z", "Z:").Edit;
  for (TFloatEdit* edit : {FE_Y, FE_Z}) {
    edit->SetValue(0.0);
    edit->OnChangedValue = [this](TCustomTextEdit*) { PositionChanged(); };
  }
  layout->addWidget(group);
  layout->addLayout(OkStornoRow(*this, this, BB_OK, BB_Storno));  // OK 5 pixels left of Storno
}

// The host's drawing stays after the dialog, so the layer has to be taken off here, after OK as
// well as after cancel. Invalidate needs the living layer and therefore precedes the delete.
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
  // The record holds its beam in a unique_ptr and cannot be copied whole. The clone leaves the
  // caller's beam with the caller.
  FRec.Beam.reset(Generator.Beam ? static_cast<TBrenzo_DediraPrvek*>(Generator.Beam->Clone(0).release()) : nullptr);
  if (FHost.Schema) {
    FLayer = static_cast<TLayer_GenerDataTvar*>(FHost.Schema->Layers().AddLayer(TLayer_GenerDataTvar::StaticClass()));
    FLayer->InsertMode = true;
    FLayer->Document = FHost.Document;
    FLayer->Params = FParams;
    // Regenerate takes only the point, the beam and the flag, so the template must already be in
    // the layer's record.
    FLayer->Rec.Template = FRec.Template;
    (void)FLayer->Regenerate(TXYPt{0, 0}, FRec.Beam.get(), FRec.BeamFlag);
    FLayer->Invalidate();
  }
  if (FHost.Window) {
    // Settles the height used below. With an owner at top 100, 900 high, and a dialog 200 high,
    // the top is 100 + 900 - 200 - 70 = 730.
    adjustSize();
    const QRect owner = FHost.Window->frameGeometry();
    move(owner.left() + 10, owner.top() + owner.height() - height() - 70);
  }
}

void TOsteni_Dlg_1_Vlozit::PositionChanged() {
  if (!FLayer) return;
  // Marks the old outline before it is replaced; the second call below marks the new one.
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
    // Returning without QDialog::done keeps the dialog open when the insertion fails.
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
  // Declared outside the loop so that the earlier choice and parameters survive a step back.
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
    // Result 7 shows the template choice again; 2 falls through to the break and leaves inserted
    // false.
    if (result == TBrenzo_Dlg_1_GenerTvar::kPrevious) continue;
    if (result == TBrenzo_Dlg_1_GenerTvar::kFinish) inserted = ExecuteVlozitOsteni(generator, Host, params, Runner);
    break;
  }
  return inserted;
}

}  // namespace velt::tunnel
