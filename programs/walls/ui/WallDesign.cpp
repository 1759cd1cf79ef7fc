/*
 * Shows and edits the design checks of a concrete wall, with a panel for the records and a layer
 * that draws the forces and the section checked. An edit of the place or depth goes through
 * PlaceChanged: the inputs are stored in the current record, the record is checked, and the inputs
 * are read back, since the check may change them. The Updating flag keeps values set by code from
 * being taken for edits. The layer reads the place, the depth and the toe's points from the panel
 * through its Frame pointer. The toe is looked up in showEvent, so the place list is valid from
 * then on.
 */
#include "WallDesign.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "TL_Dimenzace.h"
#include "TL_Konstrukce.h"
#include "TL_SpoctenaSila.h"
#include "TL_WallProgram.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VeltVystup.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace velt;

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

const char kStem[] = "Posouzení dříku zdi";
const char kJoint[] = "Posouzení v pracovní spáře ";
const char kToe[] = "Posouzení výstupku zdi";

}  // namespace

// --- Layer ------------------------------------------------------------------------------------------

TLayer_WallDimenzace::TLayer_WallDimenzace(TPolyCollectionAdapter* Adapter) : TLayer_SpocteneSily(Adapter) {}

// Called once per force. With 5 forces the mark comes with item 4, after that force is drawn, so
// it lies over them all. Without a frame, without forces or without a current record the forces
// are drawn and the mark is left out.
void TLayer_WallDimenzace::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  // The mark once, with the last force. The forces' labels are measured in the font they are
  // drawn in, before the drawing of the force changes it.
  const bool mark = World && Frame && Forces && Item == GetItemCount() - 1;
  std::vector<TXYRect> placed;
  if (mark) placed = ForceBoxes(*World);
  TLayer_SpocteneSily::ItemDraw(World, Item, UpdateRect);
  if (!mark) return;
  TTLDimenzace* r = Frame->CurrentRecord();
  if (!r) return;
  const std::int32_t place = Frame->Misto(*r);
  World->SetPenColor(0xFFFF00);
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels});
  if (place == 1) {
    World->SetPenStyle(psSolid);
    const double depth = Frame->Hloubka(*r);
    // Down from the crown's level to the section, at the forces' reference point, which the check
    // set at the joint: a row further out while its text or line would run over a force's arrow or
    // label or over a dimension of the structure.
    const TXYPt section = Forces->RefBod;
    Dimension()->Attr.Color = Dimension()->Attr.Font.Color = 0xFFFF00;
    // The structure's dimensions join the force boxes as obstacles; with no Structure layer set
    // the dimension keeps clear of the forces alone.
    if (Structure)
      for (const TXYRect& box : Structure->DimensionBoxes(World, 0, true)) placed.push_back(box);
    TDimensionGeometry g;
    const std::string text = QuantityText(ql_unit::kMainLength, depth);
    DrawClearOf(
        World, placed, [&] { Dimension()->DrawVertical(TXYPt{section.X, 0}, section, text, 1, 0, true, g); }, true);
  } else if (place == 2 && Frame->HasToe()) {
    // The toe's section is a dotted line between the points showEvent found. The pen goes back to
    // solid so that what is drawn next does not come out dotted.
    World->SetPenStyle(psDot);
    World->LineXY(dfPen, Frame->ToeBase, Frame->ToeRoot, false);
    World->SetPenStyle(psSolid);
  }
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_WallDimenzace::TSubForm_WallDimenzace(QWidget* Parent) : TSubForm_WallRecords(Parent) {
  setWindowTitle(Q("Dimenzace"));
  LA_Posouzeni->setText(Q("Dimenzace:"));
  GB_Misto = new QGroupBox(Q("Místo  dimenzace"), PN_2);
  GB_Misto->setGeometry(0, 0, 310, 58);
  CX_Misto = new QComboBox(GB_Misto);
  CX_Misto->setObjectName(QStringLiteral("CX_Misto"));
  CX_Misto->setGeometry(6, 18, 298, 22);
  IL_Hloubka = new TIndexLabel(PN_2);
  IL_Hloubka->SetCaption(Q("Hloubka:"));
  IL_Hloubka->setGeometry(4, 64, 60, 17);
  FE_Hloubka = new TFloatEdit(PN_2);
  FE_Hloubka->setObjectName(QStringLiteral("FE_Hloubka"));
  FE_Hloubka->setGeometry(66, 62, 70, 21);
  FE_Hloubka->AttrFormat()->SetPlaces(11);
  FE_Hloubka->AttrFormat()->SetDecPlaces(2);
  QuantityEntry(FE_Hloubka, ql_unit::kMainLength, {.KeepFormat = true, .Range = TFieldRange{0.1, kMaxFieldLength}});
  FE_Hloubka->SetCapturedEnter(true);
  IL_U_Hloubka = new TIndexLabel(PN_2);
  IL_U_Hloubka->SetCaption(QString::fromStdString(BracketedUnit(ql_unit::kMainLength)));
  IL_U_Hloubka->setGeometry(140, 64, 40, 17);
  GB_Posouzeni = new QGroupBox(Q(NoRecordCaptionDefault()), PN_2);
  GB_Posouzeni->setGeometry(0, 88, 310, 56);
  // The verdict labels are children of this group and inherit its bold font, which is why
  // showEvent measures the texts with a label's font and not with the panel's.
  QFont bold = GB_Posouzeni->font();
  bold.setBold(true);
  GB_Posouzeni->setFont(bold);
  auto label = [this](int X, int Y, int W) {
    auto* l = new QLabel(GB_Posouzeni);
    l->setGeometry(X, Y, W, 17);
    return l;
  };
  LA_Verdikt1_1 = label(6, 16, 110);
  LA_Verdikt1_2 = label(120, 16, 110);
  LA_Verdikt1_3 = label(234, 16, 70);
  LA_Verdikt2_1 = label(6, 34, 110);
  LA_Verdikt2_2 = label(120, 34, 110);
  LA_Verdikt2_3 = label(234, 34, 70);
  LA_Verdikt1_2->setObjectName(QStringLiteral("LA_Verdikt1_2"));
  LA_Verdikt1_3->setObjectName(QStringLiteral("LA_Verdikt1_3"));
  LA_Verdikt2_2->setObjectName(QStringLiteral("LA_Verdikt2_2"));
  LA_Verdikt2_3->setObjectName(QStringLiteral("LA_Verdikt2_3"));
  PN_Data = new QWidget(PN_2);
  PN_Data->setGeometry(0, 146, 310, 0);
  // The index signal also fires when code fills the list or sets the index, so every such place
  // has to hold Updating, or PlaceChanged would write the interim index into the record.
  connect(CX_Misto, &QComboBox::currentIndexChanged, this, [this] { PlaceChanged(); });
  FE_Hloubka->OnChangedValue = [this](TCustomTextEdit*) { PlaceChanged(); };
}

const char* TSubForm_WallDimenzace::NoRecordCaptionDefault() { return "Posouzení"; }

void TSubForm_WallDimenzace::SetDocument(TQLBase* ADocument) { TSubForm_Vypocet_Base::SetDocument(ADocument); }

void TSubForm_WallDimenzace::showEvent(QShowEvent* Event) {
  TSubForm_Vypocet_Base::showEvent(Event);
  // The verdicts' captions (a program's own) and the verdicts as wide as their texts in the font
  // shown, the percentages in the rest of the row.
  {
    const QFontMetrics m = LA_Verdikt1_1->fontMetrics();
    int captions = 0, verdicts = 0;
    for (QLabel* l : {LA_Verdikt1_1, LA_Verdikt2_1}) captions = std::max(captions, m.horizontalAdvance(l->text()));
    for (const char* v : {"VYHOVUJE", "NEVYHOVUJE", "NEPOSOUZENO", "Nepočítám"})
      verdicts = std::max(verdicts, m.horizontalAdvance(Q(v)));
    // Columns keep at least 110 and grow with their texts. Captions 150 wide and verdicts 90 wide
    // give x2 = 6 + 156 = 162 and x3 = 162 + 110 = 272. In a group 310 wide 32 remain for the
    // percentage; if that needs 54, w3 is 54 and the group grows to 272 + 54 + 6 = 332.
    const int x2 = 6 + std::max(110, captions + 6), x3 = x2 + std::max(110, verdicts + 6);
    const int w3 = std::max(m.horizontalAdvance(QStringLiteral("(100.0%)")) + 4, GB_Posouzeni->width() - x3 - 6);
    for (const auto& [caption, verdict, percent] : {std::tuple{LA_Verdikt1_1, LA_Verdikt1_2, LA_Verdikt1_3},
                                                    std::tuple{LA_Verdikt2_1, LA_Verdikt2_2, LA_Verdikt2_3}}) {
      caption->setGeometry(6, caption->y(), x2 - 10, caption->height());
      verdict->setGeometry(x2, verdict->y(), x3 - x2 - 4, verdict->height());
      percent->setGeometry(x3, percent->y(), w3, percent->height());
    }
    GB_Posouzeni->resize(std::max(GB_Posouzeni->width(), x3 + w3 + 6), GB_Posouzeni->height());
  }
  // Clearing and refilling the list moves its index to -1 and then to 0. Without the guard
  // PlaceChanged would store that 0 as the place of the current record.
  velt::ScopedFlag updatingGuard(Updating);
  CX_Misto->clear();
  CX_Misto->addItem(Q(kStem));
  CX_Misto->addItem(Q(kJoint));
  FToe = false;
  if (TTLFaze* stage = Stage()) {
    double a = 0, h = 0;
    FToe = stage->GetKonstrukce().FindToe(a, ToeRoot, ToeBase, h) && Document->Norma != 5;
  }
  // The toe is added last, so the list index equals the stored place: 0 stem, 1 joint, 2 toe.
  // Without a toe the list ends at 1, and SelectVerification turns a stored 2 into 0.
  if (FToe) CX_Misto->addItem(Q(kToe));
  updatingGuard.Release();
  TTLDimenzaceList* list = Records();
  if (!list) return;
  // The panel does not open empty when there is a record list: the first record is selected, or a
  // new one is requested through the Add button's handler.
  if (list->GetCount() > 0) {
    RebuildTabs();
    SelectVerification(1);
  } else {
    BB_Posouzeni_AddClick();
  }
}

// The depth row is not switched here. UpdatePlaceControls derives it from GB_Misto, so it has to
// run after this for the row to follow.
void TSubForm_WallDimenzace::EnableRecordControls(bool Enabled) {
  for (QWidget* w : {static_cast<QWidget*>(BB_Posouzeni_Del), static_cast<QWidget*>(BB_Podrobne),
                     static_cast<QWidget*>(GB_Misto), PN_Data})
    w->setEnabled(Enabled);
}

void TSubForm_WallDimenzace::StoreInputs() {
  TTLDimenzace* r = CurrentRecord();
  if (!r) return;
  Misto(*r) = CX_Misto->currentIndex();
  // An emptied field leaves the depth in the record as it was.
  if (FE_Hloubka->text().trimmed().size() > 0) Hloubka(*r) = FE_Hloubka->Value();
  StoreOwnInputs(*r);
}

void TSubForm_WallDimenzace::UpdatePlaceControls() {
  const int place = CX_Misto->currentIndex();
  for (QWidget* w : {static_cast<QWidget*>(IL_Hloubka), static_cast<QWidget*>(FE_Hloubka),
                     static_cast<QWidget*>(IL_U_Hloubka)})
    w->setEnabled(place == 1 && GB_Misto->isEnabled());
  switch (place) {
    // An empty list has index -1 and is captioned like the stem; a place beyond 2 is an internal
    // error.
    case -1:
    case 0: GB_Posouzeni->setTitle(Q(kStem)); break;
    case 1:
      GB_Posouzeni->setTitle(Q(kJoint) + FE_Hloubka->text().trimmed() + QLatin1Char(' ') +
                             QString::fromStdString(BracketedUnit(ql_unit::kMainLength)));
      break;
    case 2: GB_Posouzeni->setTitle(Q(kToe)); break;
    default: RaiseInternalError(UnitName(), 1);
  }
}

// Number 0, or a number the list lacks, shows the state without a record. Otherwise the check runs
// first, through ShowResults, and the fields are filled afterwards, so they show the depth as the
// check left it.
void TSubForm_WallDimenzace::SelectVerification(std::int32_t Number) {
  const velt::ScopedFlag updatingGuard(Updating);
  TTLDimenzaceList* list = Records();
  TTLDimenzace* r = list && Number > 0 && list->ValidIndex(Number) ? list->GetRecord(Number) : nullptr;
  ShowResults(r ? Number : 0);
  if (r) {
    TC_Posouzeni->setCurrentIndex(Number - list->GetBaseIndex());
    // A reference into the record: correcting the place below changes the stored value, and the
    // results are then computed again for the stem.
    std::int32_t& place = Misto(*r);
    if ((place == 2 && !FToe) || place < 0 || place >= CX_Misto->count()) {
      // A toe check of a wall without a toe (or a place the list lacks) becomes the stem's.
      place = 0;
      ShowResults(Number);
    }
    CX_Misto->setCurrentIndex(place);
    FE_Hloubka->AttrRange()->SetAllowEmpty(false);
    FE_Hloubka->SetValue(Hloubka(*r));
    ShowInputs(r);
    UpdatePlaceControls();
    CG_SpocteneSily->Rows().SetCount(Stage()->GetSpocteneSily().GetCount());
    CG_SpocteneSily->Cells()->RefreshColumn(5);
  } else {
    TC_Posouzeni->setCurrentIndex(-1);
    CX_Misto->setCurrentIndex(CX_Misto->count() > 0 ? 0 : -1);
    CG_SpocteneSily->Rows().SetCount(0);
    // The field must accept emptiness before it gets the unset value; the branch with a record
    // forbids it again.
    FE_Hloubka->AttrRange()->SetAllowEmpty(true);
    FE_Hloubka->SetValue(UnsetDouble());
    ShowInputs(nullptr);
    UpdatePlaceControls();
    // Has to follow UpdatePlaceControls, which has just put the stem's caption on the group.
    GB_Posouzeni->setTitle(Q(NoRecordCaption()));
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  }
}

// Checks the record, then shows its verdicts and passes the stage's forces with the record's
// factors to the layer. Without a record both are withdrawn, so the layer does not keep pointers
// to a deleted one.
void TSubForm_WallDimenzace::ShowResults(std::int32_t Number) {
  TTLDimenzaceList* list = Records();
  TTLDimenzace* r = list && Number > 0 && list->ValidIndex(Number) ? list->GetRecord(Number) : nullptr;
  if (!r) {
    GB_Posouzeni->setTitle(Q(NoRecordCaption()));
    ShowNotComputed(LA_Verdikt1_2, LA_Verdikt1_3);
    ShowNotComputed(LA_Verdikt2_2, LA_Verdikt2_3);
    ShowVerdicts(nullptr);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  } else {
    Check(Number, nullptr);
    ShowVerdicts(r);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(&Stage()->GetSpocteneSily(), &Koeficienty(*r));
  }
  if (LayerSpocteneSily) {
    LayerSpocteneSily->Invalidate();
    LayerSpocteneSily->Refresh();
  }
}

void TSubForm_WallDimenzace::PlaceChanged() {
  if (Updating) return;
  TTLDimenzace* r = CurrentRecord();
  if (!r) return;
  UpdatePlaceControls();
  StoreInputs();
  const std::int32_t number = GetAnalysisNumber();
  ShowResults(number);
  // The check may have lowered the joint to the deepest section it can check.
  velt::ScopedFlag updatingGuard(Updating);
  FE_Hloubka->SetValue(Hloubka(*r));
  updatingGuard.Release();
  // Repeats the selection so that the caption follows the corrected depth. If 5.00 was typed and
  // the check lowered it to 4.20, UpdatePlaceControls above wrote 5.00 into the caption, and this
  // call replaces it with 4.20.
  SelectVerification(number);
  CG_SpocteneSily->Cells()->RefreshColumn(5);
  if (Document) Document->SetModified(true);
}
