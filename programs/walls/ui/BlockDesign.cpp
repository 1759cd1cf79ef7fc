/*
 * Draws the joint being checked on the wall and runs the frame in which the user picks that joint.
 * A number entered in the spin box goes into the current record, then SelectVerification shows the
 * record again and ShowResults runs its check, fills in the verdicts and hands the forces to the
 * layer. The layer keeps no joint of its own: while drawing, it asks the frame for the current
 * record, its joint and the outline above it. The frame sets Updating while it fills its controls,
 * so that its own changes are not taken for user input.
 */
#include "BlockDesign.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "KVTypes.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "TL_Dimenzace.h"
#include "TL_SpoctenaSila.h"
#include "TL_WallProgram.h"
#include "VGLWorld.h"
#include "VeltVystup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

#include <climits>

using namespace velt;

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

constexpr TColor kOutlineColour = 0xFF00FF;
constexpr TColor kJointColour = 0x00FF00;
// The value of the joint edit while there is no record.
constexpr int kNoJoint = INT_MIN;

}  // namespace

// --- Layer ------------------------------------------------------------------------------------------

TLayer_BlockDimenzace::TLayer_BlockDimenzace(TPolyCollectionAdapter* Adapter) : TLayer_SpocteneSily(Adapter) {}

std::int32_t TLayer_BlockDimenzace::GetItemCount() {
  const std::int32_t forces = TLayer_SpocteneSily::GetItemCount();
  // The joint is drawn with the last item, also when the check gave no forces.
  return forces == 0 && Frame && Frame->CurrentRecord() ? 1 : forces;
}

void TLayer_BlockDimenzace::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TLayer_SpocteneSily::ItemDraw(World, Item, UpdateRect);
  // With 5 forces the items run from 0 to 4 and the joint follows item 4, once per drawing. With
  // no forces GetItemCount gives 1, so item 0 carries it.
  if (!World || !Frame || !GetVisible() || Item != GetItemCount() - 1) return;
  TTLDimenzace* r = Frame->CurrentRecord();
  if (!r) return;
  const std::int32_t joint = Frame->Spara(*r);
  // A joint lies above its block, so the top block has none: 4 blocks give joints 1 to 3. A record
  // with any other number draws no joint.
  if (joint < 1 || joint >= Frame->BlockCount()) return;
  const std::vector<TXYPt> outline = Frame->OutlineAbove(joint);
  World->SetPenStyle(psSolid);
  // Fewer than three points enclose no area; the joint lines below are drawn all the same.
  if (outline.size() >= 3) {
    World->SetPenColor(kOutlineColour);
    World->SetPenWidth(TUnitsValue{0.2, unMM});
    World->PolygonPts(dfPen, outline, false);
  }
  World->SetPenColor(kJointColour);
  World->SetPenWidth(TUnitsValue{0.8, unMM});
  for (const auto& [from, to] : Frame->JointLines(joint)) World->LineXY(dfPen, from, to, false);
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_BlockDimenzace::TSubForm_BlockDimenzace(QWidget* Parent) : TSubForm_WallRecords(Parent) {
  setWindowTitle(Q("Dimenzace"));
  setMinimumSize(750, 180);
  LA_Posouzeni->setText(Q("Dimenzace:"));
  GB_MistoDimenzace = new QGroupBox(PN_2);
  GB_MistoDimenzace->setObjectName(QStringLiteral("GB_MistoDimenzace"));
  GB_MistoDimenzace->setGeometry(0, 0, 310, 48);
  auto* label = new QLabel(Q("Spára nad blokem číslo :"), GB_MistoDimenzace);
  label->setGeometry(8, 16, 170, 20);
  SE_CisloSpary = new QSpinBox(GB_MistoDimenzace);
  SE_CisloSpary->setObjectName(QStringLiteral("SE_CisloSpary"));
  SE_CisloSpary->setGeometry(182, 14, 70, 24);
  // The edit's own limits stay wide: a typed value out of the wall's joints goes back to the first.
  SE_CisloSpary->setRange(kNoJoint, INT_MAX);
  // QSpinBox shows this text in place of its minimum, so kNoJoint, the lower limit, appears as a
  // blank edit.
  SE_CisloSpary->setSpecialValueText(QStringLiteral(" "));
  GB_Dimenzace = new QGroupBox(Q("Dimenzace"), PN_2);
  GB_Dimenzace->setObjectName(QStringLiteral("GB_Dimenzace"));
  GB_Dimenzace->setGeometry(0, 54, 310, 60);
  QFont bold = GB_Dimenzace->font();
  bold.setBold(true);
  GB_Dimenzace->setFont(bold);
  auto make = [this](const char* Name, const char* Text, int X, int Y, int W) {
    auto* l = new QLabel(Q(Text), GB_Dimenzace);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(X, Y, W, 17);
    return l;
  };
  LA_Preklopeni_1 = make("LA_Preklopeni_1", "PŘEKLOPENÍ", 6, 18, 110);
  LA_Preklopeni_2 = make("LA_Preklopeni_2", "VYHOVUJE", 120, 18, 110);
  LA_Preklopeni_3 = make("LA_Preklopeni_3", "(100%)", 234, 18, 70);
  LA_Posunuti_1 = make("LA_Posunuti_1", "POSUNUTÍ", 6, 38, 110);
  LA_Posunuti_2 = make("LA_Posunuti_2", "VYHOVUJE", 120, 38, 110);
  LA_Posunuti_3 = make("LA_Posunuti_3", "(100%)", 234, 38, 70);
  // QSpinBox also emits valueChanged when code sets a new value, which is why the handler tests
  // Updating.
  connect(SE_CisloSpary, &QSpinBox::valueChanged, this, [this] { SE_CisloSparyChange(); });
}

void TSubForm_BlockDimenzace::showEvent(QShowEvent* Event) {
  TSubForm_Vypocet_Base::showEvent(Event);
  TTLDimenzaceList* list = Records();
  if (!list) return;
  if (list->GetCount() > 0) {
    // The tabs come first, because SelectVerification then makes one of them current.
    RebuildTabs();
    SelectVerification(1);
  } else {
    BB_Posouzeni_AddClick();
  }
}

void TSubForm_BlockDimenzace::EnableRecordControls(bool Enabled) {
  if (Enabled)
    EnableControls({BB_Posouzeni_Del, BB_Podrobne, GB_Dimenzace});
  else
    DisableControls({BB_Posouzeni_Del, BB_Podrobne, GB_Dimenzace});
}

void TSubForm_BlockDimenzace::StoreInputs() {
  // The number goes in without a range check; SE_CisloSparyChange corrects the edit before it
  // calls this.
  if (TTLDimenzace* r = CurrentRecord()) Spara(*r) = SE_CisloSpary->value();
}

void TSubForm_BlockDimenzace::SelectVerification(std::int32_t Number) {
  // A check that raises must not leave the frame deaf to its controls.
  const velt::ScopedFlag updatingGuard(Updating);
  TTLDimenzaceList* list = Records();
  TTLDimenzace* r = list && Number > 0 && list->ValidIndex(Number) ? list->GetRecord(Number) : nullptr;
  // This runs the check, so it precedes the grid below, whose row count is read from the stage's
  // forces afterwards.
  ShowResults(r ? Number : 0);
  if (r) {
    // Tabs count from 0: with a base index of 1, record 3 is tab 2.
    TC_Posouzeni->setCurrentIndex(Number - list->GetBaseIndex());
    SE_CisloSpary->setValue(Spara(*r));
    CG_SpocteneSily->Rows().SetCount(Stage()->GetSpocteneSily().GetCount());
    CG_SpocteneSily->Cells()->RefreshColumn(5);
  } else {
    TC_Posouzeni->setCurrentIndex(-1);
    CG_SpocteneSily->Rows().SetCount(0);
    SE_CisloSpary->setValue(kNoJoint);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  }
}

void TSubForm_BlockDimenzace::ShowResults(std::int32_t Number) {
  TTLDimenzaceList* list = Records();
  TTLDimenzace* r = list && Number > 0 && list->ValidIndex(Number) ? list->GetRecord(Number) : nullptr;
  if (!r) {
    ShowNotComputed(LA_Preklopeni_2, LA_Preklopeni_3);
    ShowNotComputed(LA_Posunuti_2, LA_Posunuti_3);
    ShowMoreVerdicts(nullptr);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  } else {
    // The verdicts and utilisations below are read from the record, so the check has to run first
    // for them to belong to the present joint.
    Check(Number, nullptr);
    ShowVerdict(Satisfied(*r, 1), LA_Preklopeni_2, LA_Preklopeni_3, Utilisation(*r, 1));
    ShowVerdict(Satisfied(*r, 2), LA_Posunuti_2, LA_Posunuti_3, Utilisation(*r, 2));
    ShowMoreVerdicts(r);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(&Stage()->GetSpocteneSily(), &Koeficienty(*r));
  }
  if (LayerSpocteneSily) {
    LayerSpocteneSily->Invalidate();
    LayerSpocteneSily->Refresh();
  }
}

void TSubForm_BlockDimenzace::SE_CisloSparyChange() {
  if (Updating) return;
  TTLDimenzace* r = CurrentRecord();
  if (!r) return;
  // The layer is invalidated while the record still holds the old joint; ShowResults does it again
  // with the new one.
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  const int last = BlockCount() - 1;
  // With 4 blocks last is 3, so an entry of 0 or 4 becomes 1.
  if (SE_CisloSpary->value() < 1 || SE_CisloSpary->value() > last) {
    // Without the flag, setValue would enter this handler a second time. It ends with this block,
    // before SelectVerification sets it again.
    const velt::ScopedFlag updatingGuard(Updating);
    SE_CisloSpary->setValue(1);
  }
  StoreInputs();
  SelectVerification(GetAnalysisNumber());
  CG_SpocteneSily->Cells()->RefreshAll();
  if (Document) Document->SetModified(true);
}
