/*
 * Lets the user enter and edit the slip surface of the current stage and keeps the dividing angles
 * and blocks in step with it. The frame supplies its base class with the rows to edit and with the
 * actions on them, while the layer draws from the same stage through its own document pointer.
 * Changes to the points end in SyncBlocks, which sizes the angle list and the block list, has the
 * stage build the blocks, reloads the angle grid and refreshes the schema. An edited angle goes
 * through SetAngle instead, since the counts stay the same. Mode tells whether a row is being
 * entered, and Loading keeps a grid reload from counting as an edit.
 */
#include "DiDodiZ_BlokyTvar.h"

#include "DiDodiZ_Supp.h"
#include "DiDodi_Base.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "KVMessage.h"
#include "QLZ_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace velt::didodi {

bool ShowAll = false;

namespace {

// Goes with a number into the internal errors. The calls in this unit use different numbers, so
// name and number together point to one place.
constexpr char kUnit[] = "DiDodiZ_BlokyTvar";

// The lambda runs as the initializer of this constant, so the settings class and the layer class
// are registered without an explicit call.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniBlokyTvar::StaticClass()});
  RegisterGDESchemaLayer(TLayer_BlokyTvar::StaticClass());
  return true;
}();

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// The first interface of the stage counts as the terrain, and it needs at least two points to be
// usable. Otherwise the result is null, which callers must check.
const TQLRadaBodu* TerrainOf(const TDiDodiFaze& Stage) {
  const TQLRozhrani2DList& list = Stage.GetRozhrani();
  return list.GetCount() > 0 && list.GetItem(0)->GetCount() > 1 ? list.GetItem(0) : nullptr;
}

}  // namespace

VELT_DEFINE_CLASS(TNastaveniBlokyTvar, TNastaveniObrysu)

// Scheme 1 draws the surface yellow on the dark paper, scheme 2 magenta on the white one.
TNastaveniBlokyTvar::TNastaveniBlokyTvar() : TNastaveniObrysu(kUnit, 1, 0x00FFFF, 0xFF00FF) {}

void EndsOntoTerrain(const TDiDodiFaze& Stage, TQLRadaBodu& Row) {
  const TQLRadaBodu* terrain = TerrainOf(Stage);
  if (!terrain || Row.GetCount() == 0) return;
  // The x of an end is kept and its y replaced. Where the terrain gives no height at that x, the
  // point stays as entered. With a single point both indices are the same and the second pass
  // changes nothing.
  for (const std::int32_t i : {Row.GetBaseIndex(), Row.GetLastIndex()}) {
    double y = 0;
    if (terrain->TryYAt(Row.GetPoint(i).X, y)) Row.SetPointY(i, y);
  }
}

// --- TLayer_BlokyTvar -------------------------------------------------------------------------------

TLayer_BlokyTvar::TLayer_BlokyTvar(TPolyCollectionAdapter* Adapter)
    : TLayer_Obrys(Adapter, std::make_unique<TNastaveniBlokyTvar>()) {
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icLinies);
}

// The same document is held twice, here with its own type and in the base class through
// SetDocument. Set it through this method so that the two don't drift apart.
void TLayer_BlokyTvar::SetDiDodi(TDiDodiBase* Value) {
  DiDodi = Value;
  SetDocument(Value);
}

const TQLRadaBodu* TLayer_BlokyTvar::StoredRow() const {
  TDiDodiFaze* stage = DiDodi ? DiDodi->GetAktDiDodiFaze() : nullptr;
  return stage ? &stage->GetBloky().GetSmykovaPlocha() : nullptr;
}

std::int32_t TLayer_BlokyTvar::GetItemCount() {
  if (!DiDodi) return 0;
  // Item 1 exists only while the layer is active; ItemDraw treats a request for it at another time
  // as an internal error.
  return Active() ? 2 : 1;
}

void TLayer_BlokyTvar::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TDiDodiFaze* stage = DiDodi ? DiDodi->GetAktDiDodiFaze() : nullptr;
  if (!stage) return;
  if (Item == 1) {
    if (!Active()) RaiseInternalError(kUnit, 3);
    // Mode 0 is browsing, when no row is being entered.
    if (!Frame || Frame->Mode == 0) return;
    const TQLRadaBodu* row = Frame->RadaBodu->RadaBodu;
    if (!row || row->GetCount() < 1) return;
    World->SetPenStyle(psSolid);
    World->SetPenWidth(TUnitsValue{kSirkaPracovni, unMM});
    DrawOutlineRow(*World, *row, *Settings, ModeColour(Frame->Mode, Settings->BarvaObrysu, kUnit, 5), false, *this);
    return;
  }
  if (Item != 0) RaiseInternalError(kUnit, 4);
  const TDiDodiBlokList& blocks = stage->GetBloky();
  const TQLRadaBodu& slip = blocks.GetSmykovaPlocha();
  if (slip.GetCount() == 0) return;
  // Decides colour and line style together: solid in the set colour when full, dashed in the
  // inactive colour otherwise.
  const bool full = Active() || ShowAll;
  const TColor line = full ? Settings->BarvaObrysu : ColorSleepZadavani;
  World->SetPenStyle(full ? psSolid : psDash);
  World->SetPenWidth(ThinLine(*World));
  DrawOutlineRow(*World, slip, *Settings, line, full, *this);
  // The dividing planes from the inner points up to the terrain; a plane that misses it is not drawn.
  const TQLRadaBodu* terrain = TerrainOf(*stage);
  World->SetPenColor(line);
  // The end points have no dividing plane, so the loop runs over the inner ones: five points give
  // three planes, two points none. Without a terrain it doesn't run at all.
  for (std::int32_t i = slip.GetBaseIndex() + 1; terrain && i < slip.GetLastIndex(); ++i) {
    const TBodRady b = slip.GetPoint(i);
    const TXYPt p{b.X, b.Y};
    const double theta = blocks.UhelSpary(i);
    // The angle is measured in degrees from the vertical, and q is a second point that fixes the
    // direction. For 30 the slope is tan 60 = 1.732, so q is (x + 1, y + 1.732) and the plane
    // leans towards larger x; for -30 the slope is -1.732 and it leans the other way. Near 0 the
    // tangent grows without bound, so q is put straight above p instead.
    const TXYPt q = std::fabs(theta) <= 1e-6
                        ? TXYPt{p.X, p.Y + 1}
                        : TXYPt{p.X + 1, p.Y + std::tan((90.0 - theta) * std::numbers::pi / 180)};
    TXYPt top{0, 0};
    if (terrain->IntersectLine(p, q, top)) World->LineXY(dfPen, XYPtToDisplay(p), XYPtToDisplay(top), true);
  }
  // The pen may still be dashed from an inactive surface, so it is made solid before the base
  // class draws.
  World->SetPenStyle(psSolid);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

bool TLayer_BlokyTvar::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Frame) return false;
  return TLayer_Obrys::ItemContainsPt(World, Item, Pt);
}

// --- TSubForm_BlokyTvar -----------------------------------------------------------------------------

TSubForm_BlokyTvar::TSubForm_BlokyTvar(QWidget* Parent)
    : TSubForm_Obrys(Parent, kUnit, 2, QStringLiteral(" Smyková plocha: "), QStringLiteral("Polygonální smyková plocha"),
                     true) {
  setObjectName(QStringLiteral("TSubForm_BlokyTvar"));
  setWindowTitle(QStringLiteral("Tvary bloků skalního svahu"));
  setMinimumSize(900, 240);
  TB_Nahradit->setObjectName(QStringLiteral("TB_SmPlochaNahradit"));
  TB_Editovat->setObjectName(QStringLiteral("TB_SmPlochaEditovat"));
  TB_Odstranit->setObjectName(QStringLiteral("TB_SmPlochaOdstranit"));
  TB_BodAdd->setObjectName(QStringLiteral("TB_BodAdd"));
  TB_BodEdit->setObjectName(QStringLiteral("TB_BodEdit"));
  TB_BodDel->setObjectName(QStringLiteral("TB_BodDel"));

  LA_Uhly = new QLabel(QStringLiteral("Úhly dělicích rovin"), this);
  Body->addWidget(LA_Uhly);
  CG_Uhly = new TCellGrid(this);
  CG_Uhly->setObjectName(QStringLiteral("CG_Uhly"));
  CG_Uhly->SetMode(cmTable);
  CG_Uhly->Appereance().SetHeaderRowCount(2);
  CG_Uhly->Description().Row0()->SetCaption(QStringLiteral("Č. bloku"));
  FC_Uhel = new TFloatEditCell(this);
  QuantityEntry(FC_Uhel->Data(), ql_unit::kAngle, {.Places = 11, .Range = FieldRange(TDiDodiBlokList::kUhelSparyRange)});
  FC_Uhel->Data()->SetExitChecks(ecFormat | ecRange);
  TColumn* column = CG_Uhly->Columns().Add();
  column->SetCell(FC_Uhel);
  column->SetEnabled(true);
  column->SetWidth(90);
  column->Header().Row0()->SetCaption(QStringLiteral("Úhel"));
  column->Header().Row1()->SetCaption(QString::fromStdString(BracketedUnit(ql_unit::kAngle)));
  // Rows count from 0 and captions from 1. Row 0 is the plane between the first two blocks and is
  // shown as 1; the last block has no row.
  CG_Uhly->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Uhly->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Uhly->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_Uhly->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0) RaiseInternalError(kUnit, 6);
    TDiDodiFaze* stage = DiDodiStage();
    if (!stage) return;
    const TDiDodiBlokList& blocks = stage->GetBloky();
    // Row 0 belongs to the first inner point, hence the base index plus 1. SetAngle uses the same
    // shift, and the two must stay equal or an edit would land on another plane.
    static_cast<TFloatEditCell*>(Cell)->SetValue(blocks.UhelSpary(blocks.GetSmykovaPlocha().GetBaseIndex() + 1 + Row));
  };
  CG_Uhly->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0) RaiseInternalError(kUnit, 7);
    // Writes during the reload in SyncBlocks are ignored; otherwise filling the grid would mark
    // the document modified and drop results.
    if (!Loading) SetAngle(Row, static_cast<TFloatEditCell*>(Cell)->Value());
  };
  CG_Uhly->setMinimumWidth(160);
  Body->addWidget(CG_Uhly, 1);
}

// The cast is unchecked and relies on the frame's document being of this program. A null stage
// stays null.
TDiDodiFaze* TSubForm_BlokyTvar::DiDodiStage() const { return static_cast<TDiDodiFaze*>(Stage()); }

void TSubForm_BlokyTvar::Refresh() {
  // A refresh leaves an entry without asking.
  NewRow.reset();
  // The entered row and the mode are cleared before the base class refreshes, so it already finds
  // the frame browsing.
  Mode = 0;
  TSubForm_Obrys::Refresh();
  SyncBlocks();
}

void TSubForm_BlokyTvar::SetAngle(std::int32_t Row, double Angle) {
  TDiDodiFaze* stage = DiDodiStage();
  if (!stage) return;
  RefreshSchema();
  TDiDodiBlokList& blocks = stage->GetBloky();
  blocks.SetUhelSpary(blocks.GetSmykovaPlocha().GetBaseIndex() + 1 + Row, Angle);
  // The blocks are built after the angle is stored, because they depend on it.
  stage->BuildBlocks();
  stage->InvalidateSlipCases();
  if (Document) Document->SetModified(true);
  RefreshSchema();
}

void TSubForm_BlokyTvar::SyncBlocks() {
  TDiDodiFaze* stage = DiDodiStage();
  std::int32_t angles = 0;
  if (stage) {
    TDiDodiBlokList& blocks = stage->GetBloky();
    const std::int32_t points = blocks.GetSmykovaPlocha().GetCount();
    TDoubleList& list = blocks.GetUhlySpar();
    if (points > 1) {
      // With five points the list is brought to three angles and the block count to four. Missing
      // angles are appended as 0, a vertical plane, and surplus ones are cut off. With fewer than
      // two points there are no blocks, and both counts go to 0.
      angles = points - 2;
      while (list.GetCount() < angles) list.Add(0.0);
      if (list.GetCount() > angles) list.SetCount(angles);
      blocks.SetBlockCount(points - 1);
      stage->BuildBlocks();
    } else {
      list.SetCount(0);
      blocks.SetBlockCount(0);
    }
  }
  // Covers just the reload of the grid and is released before the schema refresh. Without a stage
  // the row count is 0, which empties the grid.
  velt::ScopedFlag loadingGuard(Loading);
  CG_Uhly->Rows().SetCount(angles);
  CG_Uhly->Cells()->RefreshAll();
  loadingGuard.Release();
  // The blocks' layer has as many items as there are blocks now.
  if (Schema) Schema->Refresh();
}

// Gives the stage's own row, not a copy, so changes through it reach the document data directly.
// It is non-null even for an empty surface; HasStored tells the two cases apart.
TQLRadaBodu* TSubForm_BlokyTvar::BrowsedRow() const {
  TDiDodiFaze* stage = DiDodiStage();
  return stage ? &stage->GetBloky().GetSmykovaPlocha() : nullptr;
}

bool TSubForm_BlokyTvar::HasStored() const {
  TDiDodiFaze* stage = DiDodiStage();
  return stage && stage->GetBloky().GetSmykovaPlocha().GetCount() > 0;
}

std::unique_ptr<TQLRadaBodu> TSubForm_BlokyTvar::MakeNewRow() const {
  auto row = std::make_unique<TQLRadaBodu>(0.0, 0.0);
  // The new row must start without points, whatever the constructor put in.
  row->Clear();
  row->Kind = 1;
  return row;
}

void TSubForm_BlokyTvar::DeleteStored() {
  // An answer other than yes leaves the surface and the results untouched.
  if (AppMessageDlg("Opravdu odstranit smykovou plochu?", mkWarning, mbYesNo, 0, -1) != mrYes) return;
  TDiDodiFaze* stage = DiDodiStage();
  // The angles and blocks are not changed here; SyncBlocks brings them to zero when it next finds
  // the surface empty.
  stage->GetBloky().GetSmykovaPlocha().Clear();
  stage->InvalidateSlipCases();
  if (Document) Document->SetModified(true);
}

bool TSubForm_BlokyTvar::AcceptRow(TQLRadaBodu& Row) {
  TDiDodiFaze* stage = DiDodiStage();
  if (!stage) return false;
  if (Row.GetCount() < 2) {
    ShowError("Smyková plocha musí mít minimálně dva body!");
    return false;
  }
  // This changes the caller's row as well, and it comes before the copy so that the stored surface
  // has its ends on the terrain.
  EndsOntoTerrain(*stage, Row);
  // The stage gets a clone, so the entered row stays with the caller. SyncBlocks must follow, as
  // it reads the point count from the stored surface.
  stage->GetBloky().SetSmykovaPlocha(Row.CloneRow());
  SyncBlocks();
  stage->InvalidateSlipCases();
  if (Document) Document->SetModified(true);
  return true;
}

void TSubForm_BlokyTvar::StoredChanged() {
  if (TDiDodiFaze* stage = DiDodiStage()) {
    stage->InvalidateSlipCases();
    if (Document) Document->SetModified(true);
  }
  // Runs without a stage too, so that the grid is emptied then.
  SyncBlocks();
}

void TSubForm_BlokyTvar::InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index,
                                           std::int32_t& Result, std::int32_t Side) {
  Row.InsertPoint(P, Side, Msg, Index, Result);
}

void TSubForm_BlokyTvar::ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg,
                                           std::int32_t& Result, std::int32_t Side, TXYPt P) {
  Row.ChangePoint(Index, P, Document->XMin, Document->XMax, Side, Result, Msg);
  // A non-zero result or a message ends the method before the terrain step.
  if (Result != 0 || !Msg.empty()) return;
  // An end point stays on the terrain.
  if (Index == Row.GetBaseIndex() || Index == Row.GetLastIndex()) {
    // An end moved to (10, 3) under a terrain height of 5 at x = 10 is stored as (10, 5). Inner
    // points keep the y entered.
    double y = 0;
    const TQLRadaBodu* terrain = TerrainOf(*DiDodiStage());
    if (terrain && terrain->TryYAt(Row.GetPoint(Index).X, y)) Row.SetPointY(Index, y);
  }
}

void TSubForm_BlokyTvar::DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg,
                                           std::int32_t& Result) {
  Row.DeletePoint(Index, Result, Msg);
}

void TSubForm_BlokyTvar::AfterMode() {
  switch (Mode) {
    case 0: LA_Editor->setText(QStringLiteral("Polygonální smyková plocha")); break;
    case 1: LA_Editor->setText(QStringLiteral("Nová smyková plocha")); break;
    case 2: LA_Editor->setText(QStringLiteral("Smyková plocha")); break;
    case 3: LA_Editor->setText(QStringLiteral("Odstraňovaná smyk.plocha")); break;
    default: break;
  }
  // Angles and blocks are matched to the surface on the return to browsing, not while a row is
  // being entered.
  if (Mode == 0) SyncBlocks();
}

// --- TSubForm_NastaveniBlokyTvar --------------------------------------------------------------------

TSubForm_NastaveniBlokyTvar::TSubForm_NastaveniBlokyTvar(QWidget* Parent)
    : TSubForm_NastaveniObrysu(Parent, QStringLiteral("Kreslení smykové plochy"), QStringLiteral("Smyková plocha :"),
                               QStringLiteral("BB_BarvaSmykPlocha")) {
  setObjectName(QStringLiteral("TSubForm_NastaveniBlokyTvar"));
}

}  // namespace velt::didodi
