/*
 * Entry of an embankment in the active stage: an outline, and inside it horizontal interfaces
 * given by their heights, drawn on the canvas and listed in a table. The outline editing comes
 * from the base panel and layer; the overrides here tell it where the stored outline lives and
 * route changes to the stage, which is then told through NasepChanged. The interfaces have their
 * own canvas layer, table and modal dialog. Table row r and canvas item r both stand for list
 * index GetBaseIndex() + r, so the stage's list and the table must change together. The canvas
 * takes its colours from the panel's Mode, InterfaceOperation, focus and selection, so a change of
 * these has to be followed by RefreshInterfaces.
 */
#include "QLZ_Nasep.h"

#include "GDEAdmin.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "QL_Base_2D.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace velt;

namespace {

constexpr char kUnit[] = "QLZ_Nasep";
constexpr char kDlgUnit[] = "QLZ_Dlg_1Nasep";

// The constant exists only so that its initializer runs: registering the layer classes is a side
// effect of static initialization and needs no call from elsewhere.
const bool unitStarted = [] {
  RegisterGDESchemaLayers({TLayer_Nasep::StaticClass(), TLayer_VrstvyNaspu::StaticClass()});
  return true;
}();

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Falls back to "m" both when no unit is available and when the unit cannot give its name, so
// captions are not left with empty brackets.
QString LengthUnitName() {
  if (const auto unit = QLUnit(ql_unit::kMainLength)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QString::fromStdString(name);
  }
  return QStringLiteral("m");
}

// Gives nullptr without a document, without an active stage, and also when the active stage is not
// a TQLFaze2D, so callers test the result before using it.
TQLFaze2D* StageOf(TQLBase2D* Document) {
  return Document ? dynamic_cast<TQLFaze2D*>(Document->GetAktFaze()) : nullptr;
}

}  // namespace

// --- TLayer_Nasep ---------------------------------------------------------------------------------

TLayer_Nasep::TLayer_Nasep(TPolyCollectionAdapter* Adapter)
    : TLayer_Obrys(Adapter, std::make_unique<TNastaveniNasep>()) {}

// The pointer refers to the stage's own outline and passes no ownership; it is nullptr when there
// is no 2D stage.
const TQLRadaBodu* TLayer_Nasep::StoredRow() const {
  const TQLFaze2D* stage = StageOf(Document);
  return stage ? stage->GetNasep().Obrys.get() : nullptr;
}

// Marks the embankment's foot point with three arrows: 10 mm ones at angles 0 and 180 and a 20 mm
// one at 90 for the height axis. The label's offset of 20 * mm repeats the length of that last
// arrow, so the two have to be changed together.
void TLayer_Nasep::DrawBrowseMarks(TWorld& World) {
  const TQLFaze2D* stage = StageOf(Document);
  if (!stage) return;
  const TXYPt foot = XYPtToDisplay(stage->GetNasep().ZakladniBod);
  World.SetPenStyle(psSolid);
  World.SetPenColor(0x00FFFF);
  World.SetPenWidth(ThinLine(World));
  World.SetTextFontColor(0x00FFFF);
  World.SetTextHeight(TUnitsValue{kVelikostZnacky, unMM});
  TArrowPoints points;
  DrawForceDefault(World, 1, foot, 0, TUnitsValue{10, unMM}, "", false, points);
  DrawForceDefault(World, 1, foot, 180, TUnitsValue{10, unMM}, "", false, points);
  DrawForceDefault(World, 1, foot, 90, TUnitsValue{20, unMM}, "", false, points);
  // The label stands upright beside the tip, readable like the heights in the panel.
  const double mm = World.MMToWorld(1);
  World.SetTextAngle(0);
  World.TextOutXY(TXYPt{foot.X + mm, foot.Y + 20 * mm}, "+z", true);
}

// --- TLayer_VrstvyNaspu ---------------------------------------------------------------------------

TLayer_VrstvyNaspu::TLayer_VrstvyNaspu(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  // The flags are added to the inherited attributes rather than replacing them; clicks and the
  // hover cursor below depend on mouse input reaching the layer.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

// Reports no items while the layer is inactive or the outline has no points, so interfaces left in
// the list are neither drawn nor picked without an embankment around them.
std::int32_t TLayer_VrstvyNaspu::GetItemCount() {
  const TQLFaze2D* stage = StageOf(Document);
  if (!Active() || !stage || stage->GetNasep().Obrys->GetCount() < 1) return 0;
  return stage->GetNasep().Vrstvy->GetCount();
}

void TLayer_VrstvyNaspu::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TQLFaze2D* stage = StageOf(Document);
  // The layer's own Settings win; without them the settings of the panel's outline layer are used,
  // and with neither nothing is drawn.
  const TNastaveniObrysu* settings = Settings ? Settings : (Frame && Frame->Layer ? Frame->Layer->Settings.get() : nullptr);
  if (!stage || !settings) return;
  const TQLVrstvaNaspuList& layers = *stage->GetNasep().Vrstvy;
  const std::int32_t index = layers.GetBaseIndex() + Item;
  if (!layers.ValidIndex(index)) return;
  const TColor line = settings->BarvaObrysu;
  TColor colour = line;
  bool wide = false;
  // In this mode the table's focus and selection are ignored and each interface takes the deletion
  // colour.
  if (Frame && Frame->Mode == 3) {
    colour = kBarvaMazani;
  } else if (Frame) {
    TRows& rows = Frame->CG_1D_Body->Rows();
    // The row count is tested first because the table can briefly be shorter than the list: adding
    // an interface changes the stage before the table row is inserted.
    const bool selected = Item < rows.Count() && rows.LSelected(Item);
    // Mirrors the choice made in BB_OdstranitClick: with selected rows the deletion concerns
    // those, otherwise the focused one. With rows 1 and 3 selected and row 0 focused, row 0 is
    // drawn wide in the normal colour, rows 1 and 3 in the deletion colour, and row 2 stays plain.
    const bool deletingSelected = Frame->InterfaceOperation == 2 && rows.LSelectedCount() > 0;
    if (Item == Frame->FocusedRow()) {
      wide = true;
      if (deletingSelected)
        colour = selected ? kBarvaMazani : line;
      else
        colour = Frame->InterfaceOperation == 1 ? kBarvaEditace
                 : Frame->InterfaceOperation == 2 ? kBarvaMazani
                                                  : line;
    } else if (deletingSelected && selected) {
      colour = kBarvaMazani;
    }
  }
  const auto lines = stage->GetVrstvaNaspuLines(index);
  if (!lines) return;
  World->SetPenStyle(psSolid);
  World->SetPenColor(colour);
  World->SetPenWidth(wide ? TUnitsValue{kSirkaPracovni, unMM} : ThinLine(*World));
  // The points come in pairs, each pair one separate segment, so an interface may consist of
  // several pieces. With indices 0 to 3 the loop draws 0-1 and 2-3; the strict comparison with the
  // last index leaves out a point without a partner.
  for (std::int32_t i = lines->GetBaseIndex(); i < lines->GetLastIndex(); i += 2)
    World->LineXY(dfPen, XYPtToDisplay(lines->GetPoint(i)), XYPtToDisplay(lines->GetPoint(i + 1)), true);
}

// Picks an interface within 0.75 mm of one of its segments. The height is compared with the first
// end only, which relies on the segments being horizontal; in x the ends may come in either order.
bool TLayer_VrstvyNaspu::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TQLFaze2D* stage = StageOf(Document);
  if (!Active() || !stage) return false;
  const auto lines = stage->GetVrstvaNaspuLines(stage->GetNasep().Vrstvy->GetBaseIndex() + Item);
  if (!lines) return false;
  const double tolerance = World->MMToWorld(0.75);
  for (std::int32_t i = lines->GetBaseIndex(); i < lines->GetLastIndex(); i += 2) {
    const TXYPt a = XYPtToDisplay(lines->GetPoint(i)), b = XYPtToDisplay(lines->GetPoint(i + 1));
    if (Pt.X >= std::min(a.X, b.X) - tolerance && Pt.X <= std::max(a.X, b.X) + tolerance &&
        std::fabs(Pt.Y - a.Y) <= tolerance)
      return true;
  }
  return false;
}

// Returns the same rectangle whichever item is asked for: the document's whole extent, raised by
// 1000 above YMax and widened by 2 mm. Min and max are taken after the conversion, so the result
// stays ordered even if the display coordinates reverse an axis.
TXYRect TLayer_VrstvyNaspu::GetItemRect(TWorld* World, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  const TXYPt a = XYPtToDisplay(TXYPt{Document->XMin, Document->YMin});
  const TXYPt b = XYPtToDisplay(TXYPt{Document->XMax, Document->YMax + 1000});
  const double m = World->MMToWorld(2);
  return TXYRect{std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
}

bool TLayer_VrstvyNaspu::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (Frame) Frame->SetFocusedRow(Item);
  return true;
}

bool TLayer_VrstvyNaspu::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (!Frame) return false;
  // The focus has to move first, because BB_EditovatClick edits the focused row and not an item
  // passed to it.
  Frame->SetFocusedRow(Item);
  Frame->BB_EditovatClick();
  return true;
}

void TLayer_VrstvyNaspu::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_VrstvyNaspu::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// --- TSubForm_Nasep -------------------------------------------------------------------------------

TSubForm_Nasep::TSubForm_Nasep(QWidget* Parent)
    : TSubForm_Obrys(Parent, kUnit, 2, QStringLiteral(" Násep: "), QStringLiteral("Obrys náspu"), true) {
  setObjectName(QStringLiteral("TSubForm_Nasep"));
  setWindowTitle(QStringLiteral("Násep"));
  TB_Nahradit->setObjectName(QStringLiteral("TB_Nasep_Nahradit"));
  TB_Editovat->setObjectName(QStringLiteral("TB_Nasep_Editovat"));
  TB_Odstranit->setObjectName(QStringLiteral("TB_Nasep_Odstranit"));

  LA_VrstvyNaspu = new QLabel(QStringLiteral("Vrstvy náspu"), this);
  Body->addWidget(LA_VrstvyNaspu);
  CG_1D_Body = new TCellGrid(this);
  CG_1D_Body->setObjectName(QStringLiteral("CG_1D_Body"));
  FC_VyskaRozhraniNaspu = new TFloatEditCell(this);
  FC_VyskaRozhraniNaspu->AttrFormat()->SetPlaces(11);
  FC_VyskaRozhraniNaspu->AttrFormat()->SetDecPlaces(2);
  QuantityEntry(FC_VyskaRozhraniNaspu->Data(), ql_unit::kMainLength);
  CG_1D_Body->Appereance().SetHeaderRowCount(2);
  CG_1D_Body->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  TColumn* column = CG_1D_Body->Columns().Add();
  // Heights are not typed into the table; they change through the dialog, which enforces the
  // limits between neighbouring interfaces.
  column->SetEnabled(false);
  column->SetCell(FC_VyskaRozhraniNaspu);
  column->SetWidth(90);
  column->Header().Row0()->SetCaption(QStringLiteral("Výška z"));
  column->Header().Row1()->SetCaption(QStringLiteral("[%1]").arg(LengthUnitName()));
  CG_1D_Body->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  // The table stores no heights of its own: each cell is filled from the stage's list when the
  // grid asks for it. After a change of heights RefreshAll is therefore enough, while a change in
  // the number of interfaces also needs the row count adjusted.
  CG_1D_Body->OnDataRead = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    TQLFaze2D* stage = Stage();
    if (!stage) return;
    const TQLVrstvaNaspuList& layers = *stage->GetNasep().Vrstvy;
    const std::int32_t index = layers.GetBaseIndex() + Row;
    if (layers.ValidIndex(index)) static_cast<TFloatEditCell*>(Cell)->SetValue(layers.GetItem(index)->Vyska);
  };
  CG_1D_Body->OnDataEnabled = [](TCustomCellGrid*, int, int) { return false; };
  CG_1D_Body->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Focus and selection decide the colours and line width on the canvas, so both events repaint
  // it. Loading suppresses this while rows are being inserted, deleted or recounted, when table
  // and list may not match yet.
  CG_1D_Body->OnLFocus = [this](TCustomCellGrid*, int) {
    if (!Loading) RefreshInterfaces();
  };
  CG_1D_Body->OnLSelect = [this](TCustomCellGrid*, int, bool) {
    if (!Loading) RefreshInterfaces();
  };
  CG_1D_Body->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  // The heights need little room; the outline's points get the rest.
  CG_1D_Body->setMaximumWidth(190);
  Body->addWidget(CG_1D_Body, 1);
  auto* buttons = new QHBoxLayout;
  BB_Pridat = new QPushButton(QStringLiteral("&Přidat"), this);
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), this);
  BB_Odstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  Body->addLayout(buttons);
  LA_Vyska = new QLabel(this);
  LA_Pata = new QLabel(this);
  Body->addWidget(LA_Vyska);
  Body->addWidget(LA_Pata);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
}

void TSubForm_Nasep::SetSchema(TCustomGDESchema* ASchema, TCustomGDEAdmin* AAdmin, TCustomStaticSchemaView* AView) {
  TSubForm_Obrys::SetSchema(ASchema, AAdmin, AView);
  // Both layers share one settings object. The interface layer only borrows the pointer, so it
  // must be assigned again if the outline layer ever gets another settings object.
  if (VrstvyLayer && Layer) VrstvyLayer->Settings = Layer->Settings.get();
}

void TSubForm_Nasep::Refresh() {
  // The table comes first so that the base refresh, and any button update it leads to, meets the
  // current number of rows.
  ReloadTable();
  TSubForm_Obrys::Refresh();
}

void TSubForm_Nasep::ReloadTable() {
  TQLFaze2D* stage = Stage();
  // Held until the method returns, so that events raised by the new row count or the refresh do
  // not repaint the canvas.
  const velt::ScopedFlag loadingGuard(Loading);
  CG_1D_Body->Rows().SetCount(stage ? stage->GetNasep().Vrstvy->GetCount() : 0);
  CG_1D_Body->Cells()->RefreshAll();
}

// Hands out the stage's live outline, not a copy; the caller must not free it and gets nullptr
// without a stage.
TQLRadaBodu* TSubForm_Nasep::BrowsedRow() const {
  TQLFaze2D* stage = Stage();
  return stage ? stage->GetNasep().Obrys.get() : nullptr;
}

bool TSubForm_Nasep::HasStored() const {
  TQLFaze2D* stage = Stage();
  return stage && stage->GetNasep().Obrys->GetCount() > 0;
}

// Needs a document, whose x range goes to the new row. Clear leaves the row without points, so the
// entry starts from an empty outline; the caller owns the result.
std::unique_ptr<TQLRadaBodu> TSubForm_Nasep::MakeNewRow() const {
  auto row = std::make_unique<TQLRadaBodu>(Document->XMin, Document->XMax);
  row->Clear();
  return row;
}

// An empty string lets the entry go ahead and any other text is the reason against it. Without a
// stage the result is a single space, which counts as non-empty but carries no message. A stage
// that already holds a cut gets no embankment until the cut is removed.
QString TSubForm_Nasep::EntryRefused() const {
  TQLFaze2D* stage = Stage();
  if (!stage) return QStringLiteral(" ");
  if (stage->GetZarez().GetCount() > 0)
    return QStringLiteral("Fáze má zadaný zářez: násep lze zadat až po odstranění zářezu.");
  return {};
}

// The interface controls work only while browsing with an outline stored. The buttons' state
// matters beyond their look, since BB_PridatClick checks that its button is enabled before it does
// anything.
void TSubForm_Nasep::ModeControls(bool Browsing) {
  const bool has = Browsing && HasStored();
  CG_1D_Body->setEnabled(has);
  LA_VrstvyNaspu->setEnabled(has);
  if (has) {
    UpdateInterfaceButtons();
  } else {
    for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) b->setEnabled(false);
  }
}

// Adding needs only an outline, while editing and deleting also need at least one row. It has to
// be called after each change in the number of rows, for example after the first interface is
// added or the last one deleted.
void TSubForm_Nasep::UpdateInterfaceButtons() {
  TQLFaze2D* stage = Stage();
  const bool has = stage && stage->GetNasep().Obrys->GetCount() > 0;
  BB_Pridat->setEnabled(has);
  const bool rows = has && CG_1D_Body->Rows().Count() > 0;
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

void TSubForm_Nasep::ShowHeightAndFoot() {
  TQLFaze2D* stage = Stage();
  // Without an outline the texts are emptied, so the height and foot of a removed embankment or of
  // another stage do not stay on the panel.
  if (!stage || stage->GetNasep().Obrys->GetCount() < 1) {
    LA_Vyska->setText(QString());
    LA_Pata->setText(QString());
    return;
  }
  const TQLNasep& nasep = stage->GetNasep();
  LA_Vyska->setText(QStringLiteral("Výška náspu: %1 [m]").arg(QString::fromStdString(HeightText(nasep.Vyska))));
  LA_Pata->setText(QStringLiteral("Pata náspu: [%1; %2] [m]")
                       .arg(QString::fromStdString(HeightText(nasep.ZakladniBod.X)),
                            QString::fromStdString(HeightText(nasep.ZakladniBod.Y))));
}

void TSubForm_Nasep::DeleteStored() {
  if (AppMessageDlg("Opravdu odstranit zadaný násep a všechny jeho vrstvy?", mkWarning, mbYesNo, 0, -1) != mrYes)
    return;
  TQLFaze2D* stage = Stage();
  std::string text;
  // A null row removes the stored embankment. The question has announced that its layers go too,
  // so the table is reloaded afterwards to match the list.
  stage->SetNasep(nullptr, text);
  if (!text.empty()) ShowError(text);
  stage->NasepChanged();
  ReloadTable();
}

// Offers the finished outline to the stage, which answers through the text: a non-empty text means
// refusal, is shown, and gives false before the stage is notified or the table reloaded. Only an
// accepted row reaches NasepChanged.
bool TSubForm_Nasep::AcceptRow(TQLRadaBodu& Row) {
  TQLFaze2D* stage = Stage();
  if (!stage) return false;
  std::string text;
  stage->SetNasep(&Row, text);
  if (!text.empty()) {
    ShowError(text);
    return false;
  }
  stage->NasepChanged();
  ReloadTable();
  return true;
}

void TSubForm_Nasep::StoredChanged() {
  if (TQLFaze2D* stage = Stage()) stage->NasepChanged();
}

// The three point operations ignore the row passed in and go through the embankment's own methods
// instead of changing the outline directly; they need an active stage. The callees order their
// arguments differently, and Side and Result are both 32-bit integers, so a swapped pair could
// still compile.
void TSubForm_Nasep::InsertStoredPoint(TQLRadaBodu&, TXYPt P, std::string& Msg, std::int32_t& Index,
                                       std::int32_t& Result, std::int32_t Side) {
  Stage()->GetNasep().InsertPoint(P, Index, Msg, Side, Result);
}

void TSubForm_Nasep::ChangeStoredPoint(TQLRadaBodu&, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                                       std::int32_t Side, TXYPt P) {
  Stage()->GetNasep().MovePoint(Index, P, Msg, Result, Side);
}

void TSubForm_Nasep::DeleteStoredPoint(TQLRadaBodu&, std::int32_t Index, std::string& Msg, std::int32_t& Result) {
  Stage()->GetNasep().DeletePoint(Index, Result, Msg);
}

std::int32_t TSubForm_Nasep::FocusedRow() const { return CG_1D_Body->Cells()->FocusedRow(); }

// Repaints explicitly after moving the focus, so the wide line follows even if the grid raises no
// focus event, as when the row was already focused.
void TSubForm_Nasep::SetFocusedRow(std::int32_t Row) {
  CG_1D_Body->Cells()->SetFocusedRow(Row);
  RefreshInterfaces();
}

void TSubForm_Nasep::RefreshInterfaces() {
  if (VrstvyLayer) VrstvyLayer->Refresh();
  RefreshSchema();
}

namespace {

// Opens the dialog under the table, or over it when the screen is too short.
void PlaceAtTable(QDialog& Dialog, QWidget* Table) {
  PlaceFormAtPoint(&Dialog, Table->mapToGlobal(QPoint(0, Table->height())), Table->mapToGlobal(QPoint(0, 0)));
}

}  // namespace

void TSubForm_Nasep::BB_PridatClick() {
  TQLFaze2D* stage = Stage();
  // The dialog opened here stays open after each addition, so several interfaces can be entered in
  // one go.
  if (!stage || !BB_Pridat->isEnabled()) return;
  TQL_Dlg_1D_Bod_Naspu dialog(this, 1);
  // Both limits are excluded: in an embankment 3 high, 0.01 and 2.99 pass but 0 and 3 do not,
  // since an interface must lie strictly between foot level and top. The preset 0.0 is therefore
  // not acceptable itself and has to be overwritten.
  dialog.SetRange(0, stage->GetNasep().Vyska);
  dialog.FE_Y->SetValue(0.0);
  // Capturing the local dialog by reference works because the callback belongs to that dialog and
  // runs only while exec blocks below.
  dialog.OnAdd = [this, stage, &dialog](double Z) {
    const TQLVrstvaNaspuList& layers = *stage->GetNasep().Vrstvy;
    // The range check cannot find a duplicate, so the new height is compared with each existing
    // one before the stage is touched. A match leaves the list as it was and the dialog open for
    // another value.
    for (std::int32_t i = layers.GetBaseIndex(); i <= layers.GetLastIndex(); ++i)
      if (SameValueEps(layers.GetItem(i)->Vyska, Z)) {
        ShowError("Přidávané rozhraní náspu leží ve stejné výšce jako\nrozhraní číslo: " + std::to_string(i));
        dialog.FE_Y->setFocus();
        return;
      }
    // The stage decides where the interface goes and returns its list index; the table row is
    // inserted at the same place. If the index is one above the base, the new row is row 1.
    const std::int32_t index = stage->AddVrstvaNaspu(Z);
    const std::int32_t row = index - stage->GetNasep().Vrstvy->GetBaseIndex();
    velt::ScopedFlag loadingGuard(Loading);
    CG_1D_Body->Rows().Insert(row);
    CG_1D_Body->Cells()->RefreshAll();
    // The guard ends before the focus moves, so it covers only the moment when the row is being
    // inserted.
    loadingGuard.Release();
    SetFocusedRow(row);
    UpdateInterfaceButtons();
    dialog.FE_Y->setFocus();
  };
  PlaceAtTable(dialog, CG_1D_Body);
  dialog.exec();
}

void TSubForm_Nasep::BB_EditovatClick() {
  TQLFaze2D* stage = Stage();
  // Tested here as well as through the buttons, because double clicks in the table and on the
  // canvas call this method directly.
  if (!stage || Mode != 0) return;
  TQLVrstvaNaspuList& layers = *stage->GetNasep().Vrstvy;
  const std::int32_t row = FocusedRow();
  const std::int32_t index = layers.GetBaseIndex() + row;
  if (row < 0 || !layers.ValidIndex(index)) return;
  // Lets the canvas show the focused interface in the editing colour while the dialog is open. It
  // must return to 0 on both outcomes, accepted or cancelled, or the colour would stay.
  InterfaceOperation = 1;
  RefreshInterfaces();
  const double h = stage->GetNasep().Vyska;
  // The new height must stay strictly between the neighbours, with 0 and the embankment's height
  // standing in at the ends. For heights 1, 2 and 4 in an embankment 5 high, the first may move
  // within 0 to 2, the second within 1 to 4 and the third within 2 to 5. This keeps the list
  // ordered, so the row stays in place and no duplicate test is needed.
  const double low = index > layers.GetBaseIndex() ? layers.GetItem(index - 1)->Vyska : 0.0;
  const double high = index < layers.GetLastIndex() ? layers.GetItem(index + 1)->Vyska : h;
  TQL_Dlg_1D_Bod_Naspu dialog(this, 2);
  dialog.SetRange(low, high);
  dialog.FE_Y->SetValue(layers.GetItem(index)->Vyska);
  PlaceAtTable(dialog, CG_1D_Body);
  if (dialog.exec() == QDialog::Accepted) {
    // The height is written straight into the list item, so the stage must be told separately
    // which interface changed.
    layers.GetItem(index)->Vyska = dialog.FE_Y->Value();
    stage->VrstvaNaspuChanged(index);
    CG_1D_Body->Cells()->RefreshAll();
  }
  InterfaceOperation = 0;
  RefreshInterfaces();
}

void TSubForm_Nasep::BB_OdstranitClick() {
  TQLFaze2D* stage = Stage();
  if (!stage || Mode != 0) return;
  // Set before the question is asked, so that the canvas already shows in the deletion colour what
  // would go.
  InterfaceOperation = 2;
  RefreshInterfaces();
  TRows& rows = CG_1D_Body->Rows();
  const std::int32_t base = stage->GetNasep().Vrstvy->GetBaseIndex();
  if (rows.LSelectedCount() == 0) {
    const std::int32_t row = FocusedRow();
    // Without a usable focused row there is nothing to delete; this early exit has to reset
    // InterfaceOperation itself because it skips the common ending.
    if (row < 0 || row >= rows.Count() || !stage->GetNasep().Vrstvy->ValidIndex(base + row)) {
      ShowError("Pozice pro zrušení rozhraní v řádku není správně nastavena\rKončím odstranění rozhraní!");
      InterfaceOperation = 0;
      RefreshInterfaces();
      return;
    }
    const double z = stage->GetNasep().Vrstvy->GetItem(base + row)->Vyska;
    std::string text = "Odstranit rozhraní náspu ve výšce: ";
    com::ComPtr<format::IFloatFormatAttr> format;
    // The height is written in the user's length format when one is available, otherwise through
    // HeightText.
    if (const auto q = QLUnit(ql_unit::kMainLength)) q->GetFormat(format.Put());
    text += format ? FormatFloatValue(format.Get(), true, z) : HeightText(z);
    text += " " + LengthUnitName().toStdString();
    if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      // The interface leaves the stage and its row leaves the table at the same position, which
      // keeps the row numbers valid for the next deletion.
      stage->DeleteVrstvaNaspu(base + row);
      const velt::ScopedFlag loadingGuard(Loading);
      rows.Delete(row);
    }
  } else if (AppMessageDlg("Odstranit vybraná rozhraní náspu?", mkConfirmation, mbYesNo, 0, -1) == mrYes) {
    // The walk stays at a deleted row's position: the next row has moved into it.
    std::int32_t r = 0;
    // With rows 1 and 2 of four selected, r moves from 0 to 1 and deletes there; old row 2 is now
    // row 1 and is deleted too; old row 3 then stands at 1, is not selected, and r = 2 ends the
    // walk. Each step either advances or shortens the table, so the loop ends.
    while (r < rows.Count()) {
      if (!rows.LSelected(r)) {
        ++r;
        continue;
      }
      stage->DeleteVrstvaNaspu(base + r);
      const velt::ScopedFlag loadingGuard(Loading);
      rows.Delete(r);
    }
  }
  CG_1D_Body->Cells()->RefreshAll();
  // Cleared before the final repaint, which would otherwise still use the deletion colour.
  InterfaceOperation = 0;
  UpdateInterfaceButtons();
  RefreshInterfaces();
}

// --- TQL_Dlg_1D_Bod_Naspu -------------------------------------------------------------------------

TQL_Dlg_1D_Bod_Naspu::TQL_Dlg_1D_Bod_Naspu(QWidget* Parent, std::int32_t AMode) : QDialog(Parent), DlgMode(AMode) {
  // Mode 1 adds interfaces and mode 2 edits one; another value is an internal error. Both action
  // buttons are created in either mode, and the mode decides which one is visible and is the
  // default for Enter.
  if (AMode != 1 && AMode != 2) RaiseInternalError(kDlgUnit, 1);
  setObjectName(QStringLiteral("TQL_Dlg_1D_Bod_Naspu"));
  setWindowTitle(AMode == 1 ? QStringLiteral("Nové rozhraní náspu") : QStringLiteral("Editace rozhraní náspu"));
  setFixedWidth(240);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* group = new QGroupBox(QStringLiteral("Souřadnice vrstvy náspu"), this);
  auto* row = new QHBoxLayout(group);
  LA_Y = new QLabel(QStringLiteral("Výška Z:"), group);
  FE_Y = new TFloatEdit(group);
  FE_Y->AttrFormat()->SetPlaces(11);
  FE_Y->AttrFormat()->SetDecPlaces(2);
  // An empty field counts as invalid, so the CheckValid calls below also stop a confirmation
  // without a number.
  FE_Y->AttrRange()->SetAllowEmpty(false);
  LA_Unit = new QLabel(QStringLiteral("[%1]").arg(LengthUnitName()), group);
  QuantityEntry(FE_Y, ql_unit::kMainLength, {.UnitLabel = LA_Unit});
  row->addWidget(LA_Y);
  row->addWidget(FE_Y, 1);
  row->addWidget(LA_Unit);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  // The visible action button 5 pixels left of "&Storno", which stands 5 pixels from the edge.
  buttons->setSpacing(5);
  buttons->setContentsMargins(0, 0, 1, 0);
  buttons->addStretch();
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  buttons->addWidget(BB_Pridej);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  BB_Pridej->setVisible(AMode == 1);
  BB_OK->setVisible(AMode == 2);
  BB_OK->setDefault(AMode == 2);
  BB_Pridej->setDefault(AMode == 1);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  FE_Y->setFocus();
}

// Sets an open interval: neither limit may be entered, which keeps an interface off its
// neighbours, the foot level and the top. It is to be called before exec.
void TQL_Dlg_1D_Bod_Naspu::SetRange(double Min, double Max) {
  TFloatRangeAttr* range = FE_Y->AttrRange();
  range->SetMin(Min);
  range->SetMax(Max);
  range->SetIncludeMin(false);
  range->SetIncludeMax(false);
}

// Passes a valid height to OnAdd and leaves the dialog open with the focus back in the field,
// ready for the next one. The value travels only through the callback, not through the dialog's
// result.
void TQL_Dlg_1D_Bod_Naspu::PridejClick() {
  if (DlgMode != 1) RaiseInternalError(kDlgUnit, 2);
  if (!FE_Y->CheckValid()) {
    FE_Y->setFocus();
    return;
  }
  if (OnAdd) OnAdd(FE_Y->Value());
  FE_Y->setFocus();
}

// In mode 1 accepting does nothing, so the adding dialog closes only through rejection. In mode 2
// it closes only with a valid height, which lets BB_EditovatClick use the value without testing it
// again.
void TQL_Dlg_1D_Bod_Naspu::accept() {
  if (DlgMode != 2) return;
  if (!FE_Y->CheckValid()) {
    FE_Y->setFocus();
    return;
  }
  QDialog::accept();
}
