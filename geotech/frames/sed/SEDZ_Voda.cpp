/*
 * Edits the groundwater and incompressible subsoil data of the document's active stage, each as a
 * check box with a depth. FillControls copies the stage into the controls, and StoreAndUpdate
 * copies all four values back and tells the stage. User edits arrive through Changed, which the
 * Updating flag silences while code fills the controls.
 */
#include "SEDZ_Voda.h"

#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "SEDN_Voda.h"
#include "sed_base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

TSubForm_SED_Voda::TSubForm_SED_Voda(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_SED_Voda"));
  setWindowTitle(Q("HPV a nestlačitelné podloží"));
  setMinimumSize(335, 100);
  auto* layout = new QVBoxLayout(this);
  // Box, Group and Edit are references to the members, so each call fills in one set of controls.
  auto row = [this, layout](QCheckBox*& Box, const char* Caption, QGroupBox*& Group, TFloatEdit*& Edit,
                            const char* Name, const velt::TEntryRange& Depth) {
    Box = new QCheckBox(Q(Caption), this);
    layout->addWidget(Box);
    Group = new QGroupBox(this);
    auto* line = new QHBoxLayout(Group);
    line->addWidget(new QLabel(Q("Hloubka od původního terénu :"), Group));
    Edit = new TFloatEdit(Group);
    Edit->setObjectName(QLatin1String(Name));
    auto* unit = new QLabel(QStringLiteral("[m]"), Group);
    velt::QuantityEntry(Edit, velt::ql_unit::kMainLength,
                        {.UnitLabel = unit, .Places = 11, .DecPlaces = 2, .Range = velt::FieldRange(Depth)});
    line->addWidget(Edit);
    line->addWidget(unit);
    layout->addWidget(Group);
    Edit->OnChangedValue = [this](TCustomTextEdit*) { Changed(); };
    connect(Box, &QCheckBox::toggled, this, [this](bool) { Changed(); });
  };
  // Incompressible subsoil at the surface leaves nothing to settle; water may stand at it. A
  // document with a finished ground below the surface sets the bound when the frame is shown.
  row(CB_HPV, "&Podzemní voda", GB_HPV, FE_HPV, "FE_HPV", TSedVoda::kHloubkaHPVRange);
  row(CB_NP, "&Nestlačitelné podloží", GB_NP, FE_NP, "FE_NP", TSedVoda::kHloubkaNPRange);
  layout->addStretch();
}

void TSubForm_SED_Voda::SetDocument(TQLBase* Value) {
  // A document of another type becomes null here, and the form then neither loads nor stores
  // anything.
  Document = dynamic_cast<TSedBase*>(Value);
  ProgramKind = Document ? Document->GetProgramKind() : 0;
  FillControls();
  UpdateEnabled();
}

void TSubForm_SED_Voda::FillControls() {
  TSedFaze* stage = Document ? Document->GetAktFaze() : nullptr;
  if (!stage) return;
  const TSedVoda& water = stage->GetVoda();
  // Ticking a box emits toggled. Without the guard, ticking CB_HPV would run StoreAndUpdate and
  // overwrite water.JeNP with the old state of CB_NP before it is read below.
  const velt::ScopedFlag updatingGuard(Updating);
  FE_HPV->SetValue(water.HloubkaHPV);
  FE_NP->SetValue(water.HloubkaNP);
  CB_HPV->setChecked(water.JeHPV);
  CB_NP->setChecked(water.JeNP);
}

void TSubForm_SED_Voda::UpdateEnabled() {
  GB_HPV->setEnabled(CB_HPV->isChecked());
  GB_NP->setEnabled(CB_NP->isChecked());
  const bool subsoil = ProgramKind != kMicropileProgramKind;
  CB_NP->setVisible(subsoil);
  GB_NP->setVisible(subsoil);
}

// Depths are stored even when their box is unticked, so ticking it again brings the old depth
// back. VodaChanged comes last and finds all four values in place.
void TSubForm_SED_Voda::StoreAndUpdate() {
  TSedFaze* stage = Document ? Document->GetAktFaze() : nullptr;
  if (!stage) return;
  TSedVoda& water = stage->GetVoda();
  water.HloubkaHPV = FE_HPV->Value();
  water.HloubkaNP = FE_NP->Value();
  water.JeHPV = CB_HPV->isChecked();
  water.JeNP = CB_NP->isChecked();
  stage->VodaChanged();
  UpdateEnabled();
}

// Reloads only the depths from the stage; the check states are taken from the boxes and written to
// the stage with them.
void TSubForm_SED_Voda::Refresh() {
  velt::ScopedFlag updatingGuard(Updating);
  if (TSedFaze* stage = Document ? Document->GetAktFaze() : nullptr) {
    FE_HPV->SetValue(stage->GetVoda().HloubkaHPV);
    FE_NP->SetValue(stage->GetVoda().HloubkaNP);
  }
  updatingGuard.Release();
  StoreAndUpdate();
}

// The layer is refreshed only on this path, after the stage holds the new values.
void TSubForm_SED_Voda::Changed() {
  if (Updating) return;
  StoreAndUpdate();
  if (Layer) Layer->Refresh();
}

void TSubForm_SED_Voda::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (Document) {
    // Below a finished ground the subsoil may lie at its level; at the surface itself it would
    // leave nothing to settle.
    const double ground = Document->GetFinishedGroundDepth();
    // Only the lower bound moves, and it is taken anew at each showing. With the ground at 1.5 a
    // depth of 1.5 is accepted; with the ground at 0 the depth must be greater than 0.
    TFloatRangeAttr* range = FE_NP->AttrRange();
    velt::SetFieldRange(range, velt::TFieldRange{ground, range->Max(), ground > 0, range->IncludeMax()},
                        range->AllowEmpty());
  }
  FillControls();
  UpdateEnabled();
}
