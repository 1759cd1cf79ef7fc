/*
 * Shows and edits the strength, weight and water parameters of the rock blocks in three linked
 * places: a drawing layer, a grid with one row per block, and a dialog for a single block. The
 * blocks belong to the document's active stage; focus and selection are bits in each block's Stav,
 * so the drawing and the grid read the same marks. Clicks in either view go through the frame's
 * FocusBlock and EditBlock. The dialog edits a work copy, and only its acceptance changes the
 * block, invalidates the slip cases and refreshes both views.
 */
#include "DiDodiZ_BlokyParam.h"

#include "DiDodi_Base.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QLZ_GrSupp.h"
#include "gg_geom.h"
#include "QLZ_Obrys.h"
#include "QL_FormSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::didodi {

extern bool ShowAll;

namespace {

constexpr char kUnit[] = "DiDodiZ_BlokyParam";
constexpr char kDialogUnit[] = "DiDodiZ_1BlokyParam";

// Runs when the unit's statics are initialised, so the settings class and the layer are registered
// without any call from the frame.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniBlokyParam::StaticClass()});
  RegisterGDESchemaLayer(TLayer_BlokyParam::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

QString Fixed(double Value) { return QString::fromStdString(FloatToFixedStr(11, 2, Value)).trimmed(); }

}  // namespace

// --- TNastaveniBlokyParam ---------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniBlokyParam, TQelNastaveni)

TNastaveniBlokyParam::TNastaveniBlokyParam() { Reset(1); }

// Scheme picks one of two colour sets, 1 or 2; another number raises internal error 3 before any
// field is changed. The fill colour, the draw flags and the line width are the same in both.
void TNastaveniBlokyParam::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 3);
  KreslitPopis = {true, false};
  VyplnBloku = {false, false};
  BarvaBloku = Scheme == 1 ? 0xFF00FF : 0x800000;
  BarvaPopisu = Scheme == 1 ? 0x00FFFF : 0xFF0000;
  BarvaVyplne = 0x808080;
  BarvaVody = Scheme == 1 ? 0xFFFF00 : 0x800000;
  TloustkaCary = 0.2;
}

// The order of the writes is the stream format: LoadSettings reads by position, so a field added
// or moved here has to change there too, together with kVersion.
void TNastaveniBlokyParam::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, VyplnBloku);
  WriteInteger(Stream, BarvaBloku);
  WriteInteger(Stream, BarvaPopisu);
  WriteInteger(Stream, BarvaVyplne);
  WriteInteger(Stream, BarvaVody);
  WriteDouble(Stream, TloustkaCary);
}

void TNastaveniBlokyParam::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitPopis = ReadDrawFlags(Stream);
  VyplnBloku = ReadDrawFlags(Stream);
  BarvaBloku = ReadInteger(Stream);
  BarvaPopisu = ReadInteger(Stream);
  BarvaVyplne = ReadInteger(Stream);
  BarvaVody = ReadInteger(Stream);
  TloustkaCary = ReadDouble(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TloustkaCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}

// --- TLayer_BlokyParam ------------------------------------------------------------------------------

TLayer_BlokyParam::TLayer_BlokyParam(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniBlokyParam>()) {
  // Adds laMouseMove to the attributes the base constructor set instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

// Layer and frame point at each other and either may be destroyed first, so each clears the
// other's pointer. The comparison leaves a frame alone that has since been given another layer.
TLayer_BlokyParam::~TLayer_BlokyParam() {
  if (Frame && Frame->Layer == this) Frame->Layer = nullptr;
}

// Layer items count from 0 while the list has its own base index, hence the shift. Without a
// document, an active stage or a block at that place the answer is null, which the callers test.
TDiDodiBlok* TLayer_BlokyParam::Block(std::int32_t Item) const {
  TDiDodiFaze* stage = Document ? Document->GetAktDiDodiFaze() : nullptr;
  if (!stage) return nullptr;
  TDiDodiBlokList& blocks = stage->GetBloky();
  const std::int32_t i = blocks.GetBaseIndex() + Item;
  return blocks.ValidIndex(i) ? blocks.GetBlok(i) : nullptr;
}

std::int32_t TLayer_BlokyParam::GetItemCount() {
  TDiDodiFaze* stage = Document ? Document->GetAktDiDodiFaze() : nullptr;
  return stage ? stage->GetBloky().GetCount() : 0;
}

// Draws from the bottom up: fill, outline, the numbered circle, then the water line on the joint.
// A block with fewer than three points has no area and is skipped.
void TLayer_BlokyParam::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TDiDodiBlok* block = Block(Item);
  if (!block) return;
  const THXPolygon& shape = block->GetTvar();
  if (shape.GetCount() < 3) return;
  const TNastaveniBlokyParam& s = *Settings;
  // An inactive layer is drawn thin and in the sleeping colours. ShowAll gives it its full colours
  // but suppresses the focus and selection marks, so these appear only while the layer itself is
  // being worked on.
  const bool full = Active() || ShowAll;
  TColor pen = ColorSleepZadavani, text = ColorSleepZadavani, fillColour = ColorSleepZadavani,
         water = ColorSleepZadavani;
  TUnitsValue width = ThinLine(*World);
  std::unique_ptr<TGraphicObject> pattern;
  if (full) {
    // Width is chosen apart from colour: a focused block gets a 0.8 mm outline whether or not it
    // is also selected, and a selected one turns green at whichever width applies.
    width = TUnitsValue{(!ShowAll && (block->Stav & kBlokFocused)) ? 0.8 : s.TloustkaCary, unMM};
    if (!ShowAll && (block->Stav & kBlokSelected)) {
      pen = text = 0x00FF00;
    } else {
      pen = s.BarvaBloku;
      text = s.BarvaPopisu;
      fillColour = s.BarvaVyplne;
      water = s.BarvaVody;
      // The hatch is loaded only for the ShowAll view with fill switched on. Otherwise pattern
      // stays null, the dynamic_cast below yields null as well, and the block is drawn without a
      // fill.
      if (ShowAll && IsDrawn(s.VyplnBloku))
        if (TGraphicGallery* gallery = GetGraphicGallery()) pattern = gallery->LoadObject(gkFill, kProfilHatchName);
    }
  }
  TXYPtList outline;
  for (std::int32_t i = shape.GetBaseIndex(); i <= shape.GetLastIndex(); ++i)
    outline.Add(XYPtToDisplay(shape.GetPoint(i)));
  World->SetPenStyle(psSolid);
  World->SetPenColor(pen);
  World->SetPenWidth(width);
  if (auto* fill = dynamic_cast<TFill*>(pattern.get())) {
    World->SetBrushColor(fillColour);
    World->SetTextColor(fillColour);
    World->FillPolygonXY(0, *fill, outline, true);
  }
  // Drawn after the fill so that the hatch does not cover the outline.
  World->PolygonXY(dfPen, outline, true);
  if (IsDrawn(s.KreslitPopis)) {
    TXYPt c{0, 0};
    // Centroid answers 0 on success; a shape for which it fails keeps its outline and gets no
    // number.
    if (shape.Centroid(c) == 0) {
      const TXYPt shown = XYPtToDisplay(c);
      // The radius is given in millimetres and converted to world units, matching the label's text
      // height, which is also set in millimetres.
      const double r = World->MMToWorld(2.5);
      World->SetPenColor(text);
      World->SetPenWidth(ThinLine(*World));
      World->SetBrushColor(BarvaPozadi);
      World->SetBrushStyle(bsSolid);
      World->CircleXY(dfPen | dfBrush, shown, r, true);
      World->SetTextHeight(TUnitsValue{2.5, unMM});
      World->SetTextAngle(0);
      World->SetTextFontColor(text);
      World->SetTextAlign(TextAlign(1, 2));
      World->TextOutXY(shown, std::to_string(Item + 1), true);
      // Puts the alignment back so that text drawn later on the same world is not centred by
      // accident.
      World->SetTextAlign(TextAlign(0, 0));
    }
  }
  // Water on the joint to the next block.
  const std::int32_t count = GetItemCount();
  // The joint lies between a block and its right neighbour, so the last block has none: with four
  // blocks, items 0 to 2 can show water.
  if (block->VodaMeziBloky && count > 1 && Item < count - 1) {
    // The joint is one edge of the outline: offsets 1 and 2 from the base index for the first
    // block, offsets 2 and 3 for the later ones. The ValidIndex test skips a shape with too few
    // points for that edge.
    const std::int32_t a = shape.GetBaseIndex() + (Item == 0 ? 1 : 2);
    if (shape.ValidIndex(a + 1)) {
      World->SetPenColor(water);
      World->SetPenWidth(TUnitsValue{0.4, unMM});
      World->SetPenStyle(psDash);
      World->LineXY(dfPen, XYPtToDisplay(shape.GetPoint(a)), XYPtToDisplay(shape.GetPoint(a + 1)), true);
      World->SetPenStyle(psSolid);
    }
  }
}

// The outline is converted with XYPtToDisplay just as in ItemDraw, so the hit test matches what is
// on the screen. An answer of 2 from ContainsPoint is the one that does not count as a hit; then
// the base class decides.
bool TLayer_BlokyParam::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (TDiDodiBlok* block = Block(Item); block && block->GetTvar().GetCount() >= 3) {
    THXPolygon shown;
    const THXPolygon& shape = block->GetTvar();
    for (std::int32_t i = shape.GetBaseIndex(); i <= shape.GetLastIndex(); ++i) shown.Add(XYPtToDisplay(shape.GetPoint(i)));
    if (shown.ContainsPoint(Pt) != 2) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

// The focus moves first, and the click is still passed on to the base class. A double click, in
// contrast, ends in the handler below.
bool TLayer_BlokyParam::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                       TShiftState Shift, TXYPt Pt) {
  if (Frame) Frame->FocusBlock(Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_BlokyParam::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (Frame) Frame->EditBlock(Item);
  return true;
}

// The hand cursor appears only while the layer is active, since its blocks can then be picked;
// ItemMouseLeave restores the arrow under the same condition.
void TLayer_BlokyParam::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_BlokyParam::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// --- TSubForm_BlokyParam ----------------------------------------------------------------------------

TSubForm_BlokyParam::TSubForm_BlokyParam(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_BlokyParam"));
  setWindowTitle(Q("Parametry bloků skalního svahu"));
  setMinimumSize(700, 240);
  auto* layout = new QHBoxLayout(this);
  CG_Bloky = new TCellGrid(this);
  CG_Bloky->setObjectName(QStringLiteral("CG_Bloky"));
  CG_Bloky->SetMode(cmListbox);
  CG_Bloky->Appereance().SetHeaderRowCount(2);
  CG_Bloky->Description().Row0()->SetCaption(Q("Č. bloku"));
  const QString stress = QString::fromStdString(BracketedUnit(ql_unit::kStress));
  const QString angle = QString::fromStdString(BracketedUnit(ql_unit::kAngle));
  // Two header rows per column. The cohesion and friction captions stand above the outer-surface
  // column only, and the inner-surface column next to each leaves its upper caption empty.
  const struct {
    QString top, bottom;
  } headers[] = {{Q("Objem. tíha"), QString::fromStdString(BracketedUnit(ql_unit::kUnitWeight))},
                 {Q("Soudrž. na kluzné ploše ") + stress, Q("vnější")},
                 {QString(), Q("vnitřní")},
                 {Q("Úhel vnitř. tření ") + angle, Q("vnější")},
                 {QString(), Q("vnitřní")}};
  for (int i = 0; i < 5; ++i) {
    LC_Cells[i] = new TLabelCell(this);
    LC_Cells[i]->TextAlign = taRight;
    TColumn* column = CG_Bloky->Columns().Add();
    column->SetCell(LC_Cells[i]);
    column->SetEnabled(false);
    column->SetWidth(i == 1 || i == 3 ? 110 : 90);
    column->Header().Row0()->SetCaption(headers[i].top);
    column->Header().Row1()->SetCaption(headers[i].bottom);
  }
  CG_Bloky->SetScrollbars(ssVertical);
  CG_Bloky->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Bloky->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Bloky->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // A column has one cell object that serves all its rows, so the caption is cleared first;
  // otherwise a row without a block, or a blank field, would repeat the text of the row read
  // before.
  CG_Bloky->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TDiDodiFaze* stage = Stage();
    auto* cell = static_cast<TLabelCell*>(Cell);
    cell->Caption.clear();
    if (!stage) return;
    TDiDodiBlokList& blocks = stage->GetBloky();
    if (!blocks.ValidIndex(blocks.GetBaseIndex() + Row)) return;
    const TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + Row);
    // The last block has no joint to a next one, so its inner cohesion and friction stay blank.
    // With four blocks that is row 3, columns 2 and 4.
    const bool last = Row == blocks.GetCount() - 1;
    switch (Column) {
      case 0: cell->Caption = Fixed(b.Gama); break;
      case 1: cell->Caption = Fixed(b.C); break;
      case 2: if (!last) cell->Caption = Fixed(b.CSpary); break;
      case 3: cell->Caption = Fixed(b.Fi); break;
      case 4: if (!last) cell->Caption = Fixed(b.FiSpary); break;
      default: RaiseInternalError(kUnit, 2);
    }
  };
  // The updating_ test separates the user's actions from changes made by the code itself. Without
  // it, filling or restoring the grid would call back into FocusBlock and SelectBlock and
  // overwrite the marks kept in the blocks.
  CG_Bloky->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (!updating_) FocusBlock(Row);
  };
  CG_Bloky->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!updating_) SelectBlock(Row, Selected);
  };
  CG_Bloky->OnLDblClick = [this](TCustomCellGrid*) { EditBlock(CG_Bloky->Cells()->FocusedRow()); };
  layout->addWidget(CG_Bloky, 1);
  auto* buttons = new QVBoxLayout;
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  buttons->addWidget(BB_Editovat);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { EditBlock(CG_Bloky->Cells()->FocusedRow()); });
}

TSubForm_BlokyParam::~TSubForm_BlokyParam() {
  // The counterpart of the layer's destructor: a layer that outlives the frame must not call into
  // it on the next click.
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

void TSubForm_BlokyParam::Refresh() { SetDocument(Document); }

TDiDodiFaze* TSubForm_BlokyParam::Stage() const { return Document ? Document->GetAktDiDodiFaze() : nullptr; }

std::int32_t TSubForm_BlokyParam::BlockCount() const { return Stage() ? Stage()->GetBloky().GetCount() : 0; }

// A document of another class becomes null and leaves the grid with no rows. The row count changes
// under the guard, because the grid may report focus or selection while it is being rebuilt. The
// marks are put back now only if the frame is visible; otherwise showEvent does it.
void TSubForm_BlokyParam::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TDiDodiBase*>(Value);
  velt::ScopedFlag updatingGuard(updating_);
  CG_Bloky->Rows().SetCount(BlockCount());
  CG_Bloky->Cells()->RefreshAll();
  updatingGuard.Release();
  if (isVisible()) RestoreGrid();
  UpdateEditButton();
}

void TSubForm_BlokyParam::RepaintLayer() {
  if (Layer)
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
}

// Reached from the grid, from a click in the drawing and from RestoreGrid. It sets the focus bit
// on one block and clears it on the others, so at most one is focused. A Row outside the list,
// such as -1, clears them all.
void TSubForm_BlokyParam::FocusBlock(std::int32_t Row) {
  TDiDodiFaze* stage = Stage();
  if (!stage) return;
  TDiDodiBlokList& blocks = stage->GetBloky();
  for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
    TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + i);
    const bool on = i == Row;
    b.Stav = static_cast<std::uint8_t>(on ? b.Stav | kBlokFocused : b.Stav & ~kBlokFocused);
  }
  // The grid is moved only when it stands on another row, as after a click in the drawing. The
  // guard keeps that move from coming back here through OnLFocus.
  if (Row >= 0 && Row < blocks.GetCount() && CG_Bloky->Cells()->FocusedRow() != Row) {
    const velt::ScopedFlag updatingGuard(updating_);
    CG_Bloky->Cells()->SetFocusedRow(Row);
  }
  RepaintLayer();
}

// Copies the grid's selection into the block's Stav, from which the layer draws it. A row without
// a block is ignored.
void TSubForm_BlokyParam::SelectBlock(std::int32_t Row, bool Selected) {
  TDiDodiFaze* stage = Stage();
  if (!stage) return;
  TDiDodiBlokList& blocks = stage->GetBloky();
  if (!blocks.ValidIndex(blocks.GetBaseIndex() + Row)) return;
  TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + Row);
  b.Stav = static_cast<std::uint8_t>(Selected ? b.Stav | kBlokSelected : b.Stav & ~kBlokSelected);
  // Every row selected: the first row is deselected, so that one block always shows unmarked.
  const std::int32_t count = blocks.GetCount();
  // With three blocks, selecting the third while the first two are selected clears the first one
  // in both the block and the grid. A lone block may stay selected, as count must exceed 1.
  if (Selected && count > 1 && CG_Bloky->Rows().LSelectedCount() == count) {
    TDiDodiBlok& first = *blocks.GetBlok(blocks.GetBaseIndex());
    first.Stav = static_cast<std::uint8_t>(first.Stav & ~kBlokSelected);
    const velt::ScopedFlag updatingGuard(updating_);
    CG_Bloky->Rows().SetLSelected(0, false);
  }
  RepaintLayer();
}

// Rebuilds the grid's selection and focus from the Stav bits, which outlive the grid's own state
// when the document is set again or the frame is hidden.
void TSubForm_BlokyParam::RestoreGrid() {
  TDiDodiFaze* stage = Stage();
  if (!stage) return;
  TDiDodiBlokList& blocks = stage->GetBloky();
  std::int32_t focused = -1;
  velt::ScopedFlag updatingGuard(updating_);
  for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
    const TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + i);
    if (b.Stav & kBlokFocused) focused = i;
    CG_Bloky->Rows().SetLSelected(i, (b.Stav & kBlokSelected) != 0);
  }
  if (focused >= 0) CG_Bloky->Cells()->SetFocusedRow(focused);
  updatingGuard.Release();
  // Called after the guard is released. The grid already stands on this row, so the call mainly
  // leaves a single focus bit if several blocks carried one (the last of them wins) and repaints
  // the layer.
  if (focused >= 0) FocusBlock(focused);
  UpdateEditButton();
}

void TSubForm_BlokyParam::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  RestoreGrid();
}

void TSubForm_BlokyParam::UpdateEditButton() { BB_Editovat->setEnabled(CG_Bloky->Rows().Count() > 0); }

// Returns true only when the dialog was accepted. The range test also covers a missing stage:
// BlockCount is then 0, so each Row is refused and Stage() below cannot be null.
bool TSubForm_BlokyParam::EditBlock(std::int32_t Row) {
  bool ok = false;
  if (Row < 0 || Row >= BlockCount()) {
    UpdateEditButton();
    return false;
  }
  // An exception while building or running the dialog counts as not accepted, and the edit button
  // is still updated afterwards.
  try {
    TDiDodi_Dlg_1_Blok dialog(this, this, Row);
    TDiDodiBlokList& blocks = Stage()->GetBloky();
    dialog.LoadBlokWorkCopy(blocks.GetBlok(blocks.GetBaseIndex() + Row));
    dialog.Setup(2);
    PlaceFormAtPoint(&dialog, CG_Bloky->mapToGlobal(CG_Bloky->rect().bottomLeft()),
                     CG_Bloky->mapToGlobal(CG_Bloky->rect().topLeft()));
    // ExecuteDialog, when set, runs in place of the modal exec and has to return the same kind of
    // result code.
    ok = (ExecuteDialog ? ExecuteDialog(dialog) : dialog.exec()) == QDialog::Accepted;
  } catch (const std::exception&) {
    ok = false;
  }
  UpdateEditButton();
  return ok;
}

// --- TDiDodi_Dlg_1_Blok -----------------------------------------------------------------------------

TDiDodi_Dlg_1_Blok::TDiDodi_Dlg_1_Blok(QWidget* Parent, TSubForm_BlokyParam* AFrame, std::int32_t AIndex)
    : QDialog(Parent), Frame(AFrame), Index(AIndex) {
  setObjectName(QStringLiteral("TDiDodi_Dlg_1_Blok"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  int row = 0;
  // Builds one grid row of caption, symbol, entry and unit, with the check box, if given, on a
  // line of its own above. Keep collects these widgets so that UpdateControls can show or hide the
  // row as a whole, check box included.
  auto edit = [&](const char* Name, const char* Caption, const char* Symbol, std::int32_t Unit, const QString& UnitText,
                  const TFieldRange& Range, std::vector<QWidget*>* Keep, QCheckBox* Check = nullptr) {
    auto* caption = new QLabel(Q(Caption), this);
    auto* symbol = new QLabel(Q(Symbol), this);
    auto* e = new TFloatEdit(this);
    e->setObjectName(Q(Name));
    QuantityEntry(e, Unit, {.Places = 11, .DecPlaces = 2, .Range = Range});
    e->SetExitChecks(ecFormat | ecRange);
    auto* unit = new QLabel(UnitText, this);
    if (Check) grid->addWidget(Check, row++, 0, 1, 4);
    grid->addWidget(caption, row, 0);
    grid->addWidget(symbol, row, 1);
    grid->addWidget(e, row, 2);
    grid->addWidget(unit, row, 3);
    ++row;
    if (Keep) *Keep = {caption, symbol, e, unit};
    if (Keep && Check) Keep->push_back(Check);
    // Captures only this, because row and the other locals are gone once the constructor ends.
    // Loading blocks the handler while the code itself fills the entries.
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Loading) {
        ReadControls();
        UpdateControls();
      }
    };
    return e;
  };
  auto unit = [](std::int32_t U) { return QString::fromStdString(BracketedUnit(U)); };
  const QString force = QStringLiteral("[kN/m]");
  FE_Tiha = edit("FE_Tiha", "Objemová tíha bloku", "γ :", ql_unit::kUnitWeight, unit(ql_unit::kUnitWeight),
                 TDiDodiBlok::kGamaRange, nullptr);
  FE_SoudrzNaVnejsi = edit("FE_SoudrzNaVnejsi", "Soudržnost na vnější kluzné ploše", "c :", ql_unit::kStress,
                           unit(ql_unit::kStress), TDiDodiBlok::kSoudrznostRange, nullptr);
  FE_UhelVnitTreniNaVnejsi = edit("FE_UhelVnitTreniNaVnejsi", "Úhel vnitřního tření na vnější kluzné ploše", "φ :",
                                  ql_unit::kAngle, unit(ql_unit::kAngle), TDiDodiBlok::kUhelTreniRange, nullptr);
  FE_SoudrzNaVnitrni = edit("FE_SoudrzNaVnitrni", "Soudržnost na vnitřní kluzné ploše", "c* :", ql_unit::kStress,
                            unit(ql_unit::kStress), TDiDodiBlok::kSoudrznostRange, &RowVnitrniC);
  FE_UhelVnitTreniNaVnitrni = edit("FE_UhelVnitTreniNaVnitrni", "Úhel vnitřního tření na vnitřní kluzné ploše",
                                   "φ* :", ql_unit::kAngle, unit(ql_unit::kAngle), TDiDodiBlok::kUhelTreniRange,
                                   &RowVnitrniFi);
  CB_VodaMeziBloky = new QCheckBox(Q("Voda mezi bloky"), this);
  CB_VodaMeziBloky->setObjectName(QStringLiteral("CB_VodaMeziBloky"));
  FE_TlakVodyNaVnitrni = edit("FE_TlakVodyNaVnitrni", "Síla od vody na vnitřní kluznou plochu", "Fv :", kForcePerLength,
                              force, TDiDodiBlok::kSilaVodyRange, &RowFv, CB_VodaMeziBloky);
  CB_TlakVodyNaVnejsi = new QCheckBox(Q("Síla od vody na smykovou plochu"), this);
  CB_TlakVodyNaVnejsi->setObjectName(QStringLiteral("CB_TlakVodyNaVnejsi"));
  FE_TlakVodyNaVnejsi = edit("FE_TlakVodyNaVnejsi", "Síla od vody na vnější kluznou plochu", "U :", kForcePerLength,
                             force, TDiDodiBlok::kSilaVodyRange, &RowU, CB_TlakVodyNaVnejsi);
  CB_TlakVodyNaTrhline = new QCheckBox(Q("Síla od vody na vnitřní tahové trhlině"), this);
  CB_TlakVodyNaTrhline->setObjectName(QStringLiteral("CB_TlakVodyNaTrhline"));
  FE_TlakVodyNaTrhline = edit("FE_TlakVodyNaTrhline", "Síla od vody na tahové trhlině", "UT :", kForcePerLength, force,
                              TDiDodiBlok::kSilaVodyRange, &RowUT, CB_TlakVodyNaTrhline);
  const QString length = unit(ql_unit::kMainLength);
  auto* la1 = new QLabel(Q("Délka vnější kluzné plochy :"), this);
  LA_DelkaVnejsi = new QLabel(this);
  auto* lu1 = new QLabel(length, this);
  grid->addWidget(la1, row, 0);
  grid->addWidget(LA_DelkaVnejsi, row, 2);
  grid->addWidget(lu1, row++, 3);
  auto* la2 = new QLabel(Q("Délka vnitřní kluzné plochy :"), this);
  LA_DelkaVnitrni = new QLabel(this);
  auto* lu2 = new QLabel(length, this);
  grid->addWidget(la2, row, 0);
  grid->addWidget(LA_DelkaVnitrni, row, 2);
  grid->addWidget(lu2, row++, 3);
  RowDelkaVnitrni = {la2, LA_DelkaVnitrni, lu2};
  layout->addLayout(grid);
  LA_Legenda = new QLabel(Q("Jeden blok na rovinné smykové ploše: U na smykové ploše, UT v tahové trhlině"), this);
  LA_Legenda->setWordWrap(true);
  layout->addWidget(LA_Legenda);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(Q("&Přidej"), this);
  BB_OK = new QPushButton(QStringLiteral("OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_Pridej);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  BB_OK->setDefault(true);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  // ReadControls must come before UpdateControls. On unchecking, the entry is still enabled, so
  // its value is saved to Work before it is blanked; on checking, it is still disabled, so its
  // empty text is not read and the saved value returns.
  for (QCheckBox* c : {CB_VodaMeziBloky, CB_TlakVodyNaVnejsi, CB_TlakVodyNaTrhline})
    connect(c, &QCheckBox::toggled, this, [this] {
      if (Loading) return;
      ReadControls();
      UpdateControls();
    });
}

// Without a block the work copy takes the values of a default-constructed one. The list below is
// positional and must follow the order of Work's fields.
void TDiDodi_Dlg_1_Blok::LoadBlokWorkCopy(const TDiDodiBlok* Block) {
  const TDiDodiBlok defaults;
  const TDiDodiBlok& b = Block ? *Block : defaults;
  Work = {b.VodaMeziBloky, b.VodaNaSmykovouPlochu, b.VodaVTrhline, b.Gama,     b.C, b.CSpary, b.Fi,
          b.FiSpary,       b.Fv,                   b.DelkaSmyku,   b.DelkaSpary, b.U, b.UT};
}

// Reads the entries once more, so that the latest input is included. The two lengths are not
// written back, since the dialog only displays them.
void TDiDodi_Dlg_1_Blok::StoreBlokWorkCopy(TDiDodiBlok& Block) {
  ReadControls();
  Block.VodaMeziBloky = Work.VodaMeziBloky;
  Block.VodaNaSmykovouPlochu = Work.VodaNaSmykovouPlochu;
  Block.VodaVTrhline = Work.VodaVTrhline;
  Block.Gama = Work.Gama;
  Block.C = Work.C;
  Block.CSpary = Work.CSpary;
  Block.Fi = Work.Fi;
  Block.FiSpary = Work.FiSpary;
  Block.Fv = Work.Fv;
  Block.U = Work.U;
  Block.UT = Work.UT;
}

// Call after LoadBlokWorkCopy, as the controls are filled from Work. Kinds 1 and 3 show the add or
// insert button and 2 shows OK; another kind raises an error before anything is changed.
void TDiDodi_Dlg_1_Blok::Setup(std::int32_t AKind) {
  switch (AKind) {
    case 1: setWindowTitle(Q("Nový blok")); break;
    case 2: setWindowTitle(Q("Editace bloku ") + QString::number(Index + 1)); break;
    case 3: setWindowTitle(Q("Vsunutý blok")); break;
    default: RaiseInternalError(kDialogUnit, 2);
  }
  Kind = AKind;
  // Without this flag the first SetValue would trigger ReadControls, which would copy the entries
  // not yet filled over the values in Work.
  velt::ScopedFlag loadingGuard(Loading);
  CB_VodaMeziBloky->setChecked(Work.VodaMeziBloky);
  CB_TlakVodyNaVnejsi->setChecked(Work.VodaNaSmykovouPlochu);
  CB_TlakVodyNaTrhline->setChecked(Work.VodaVTrhline);
  FE_Tiha->SetValue(Work.Gama);
  FE_SoudrzNaVnejsi->SetValue(Work.C);
  FE_SoudrzNaVnitrni->SetValue(Work.CSpary);
  FE_UhelVnitTreniNaVnejsi->SetValue(Work.Fi);
  FE_UhelVnitTreniNaVnitrni->SetValue(Work.FiSpary);
  LA_DelkaVnejsi->setText(QString::fromStdString(QuantityText(ql_unit::kMainLength, Work.DelkaSmyku)));
  LA_DelkaVnitrni->setText(QString::fromStdString(QuantityText(ql_unit::kMainLength, Work.DelkaSpary)));
  // The water forces have not been filled in yet; UpdateControls below does that, depending on the
  // check boxes.
  loadingGuard.Release();
  switch (Kind) {
    case 1:
    case 3:
      BB_Pridej->setText(Kind == 3 ? Q("&Vsuň") : Q("&Přidej"));
      BB_Pridej->show();
      BB_OK->hide();
      break;
    case 2:
      BB_OK->show();
      BB_Pridej->hide();
      break;
    default: RaiseInternalError(kDialogUnit, 1);
  }
  UpdateControls();
}

// Moves the controls into Work, skipping those that are disabled or hidden, so values that do not
// apply to this block survive unchanged.
void TDiDodi_Dlg_1_Blok::ReadControls() {
  auto take = [](TFloatEdit* E, double& Value) {
    // Text that fails the format or range check leaves the last good value in Work. isHidden is
    // used rather than isVisible because it is false for ordinary child controls even before the
    // dialog is shown.
    if (E->isEnabled() && !E->isHidden() && E->PassesChecks(ecFormat | ecRange)) Value = E->Value();
  };
  auto check = [](QCheckBox* C, bool& Value) {
    if (C->isEnabled() && !C->isHidden()) Value = C->isChecked();
  };
  check(CB_VodaMeziBloky, Work.VodaMeziBloky);
  check(CB_TlakVodyNaVnejsi, Work.VodaNaSmykovouPlochu);
  check(CB_TlakVodyNaTrhline, Work.VodaVTrhline);
  take(FE_Tiha, Work.Gama);
  take(FE_SoudrzNaVnejsi, Work.C);
  take(FE_SoudrzNaVnitrni, Work.CSpary);
  take(FE_UhelVnitTreniNaVnejsi, Work.Fi);
  take(FE_UhelVnitTreniNaVnitrni, Work.FiSpary);
  take(FE_TlakVodyNaVnitrni, Work.Fv);
  take(FE_TlakVodyNaVnejsi, Work.U);
  take(FE_TlakVodyNaTrhline, Work.UT);
}

// Decides from the stage's geometry which rows apply to this block, then refills the water entries
// from Work.
void TDiDodi_Dlg_1_Blok::UpdateControls() {
  TDiDodiFaze* stage = Frame ? Frame->Stage() : nullptr;
  const std::int32_t points = stage ? stage->GetBloky().GetSmykovaPlocha().GetCount() : 0;
  const std::int32_t blocks = stage ? stage->GetBloky().GetCount() : 0;
  // Two points make one straight slip segment, hence a single block on a plane surface.
  const bool single = points == 2;
  // Index counts from 0: with four blocks, index 3 is the last one and its four inner-surface rows
  // are hidden. Without a stage the block count is 0 and the block is treated as last.
  const bool last = Index >= blocks - 1;
  // The tension crack lies behind the top block: the plane surface's only block or the block at the
  // polygonal surface's higher end.
  const bool crack = single || (stage && Index == stage->GetBloky().HorniBlok() - stage->GetBloky().GetBaseIndex());
  // Setting the water entries below changes their values; without the flag OnChangedValue would
  // call this method again from within itself.
  const velt::ScopedFlag loadingGuard(Loading);
  LA_Legenda->setVisible(single);
  for (QWidget* w : RowUT) w->setVisible(crack);
  FE_TlakVodyNaTrhline->setEnabled(crack && CB_TlakVodyNaTrhline->isChecked());
  for (auto* list : {&RowVnitrniC, &RowVnitrniFi, &RowFv, &RowDelkaVnitrni})
    for (QWidget* w : *list) w->setVisible(!last);
  FE_TlakVodyNaVnitrni->setEnabled(!last && CB_VodaMeziBloky->isChecked());
  FE_TlakVodyNaVnejsi->setEnabled(CB_TlakVodyNaVnejsi->isChecked());
  // An unchecked water force shows an empty edit; checking it again brings the kept value back.
  auto water = [](TFloatEdit* E, QCheckBox* C, double Value) {
    if (C->isChecked())
      E->SetValue(Value);
    else
      E->setText(QString());
  };
  water(FE_TlakVodyNaVnitrni, CB_VodaMeziBloky, Work.Fv);
  water(FE_TlakVodyNaVnejsi, CB_TlakVodyNaVnejsi, Work.U);
  water(FE_TlakVodyNaTrhline, CB_TlakVodyNaTrhline, Work.UT);
}

// Brings the rows up to date with the stage at the moment of showing; focus goes to the first
// entry only if it can take input.
void TDiDodi_Dlg_1_Blok::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  UpdateControls();
  if (FE_Tiha->isEnabled() && FE_Tiha->isVisible()) FE_Tiha->setFocus();
}

// Invalid input keeps the dialog open and leaves the block untouched. Only kind 2 writes to an
// existing block.
void TDiDodi_Dlg_1_Blok::accept() {
  if (!CheckControlsValid(this)) return;
  if (Kind == 3) RaiseInternalError(kDialogUnit, 3);
  if (Kind == 2 && Frame && Frame->Stage()) {
    TDiDodiFaze* stage = Frame->Stage();
    TDiDodiBlokList& blocks = stage->GetBloky();
    StoreBlokWorkCopy(*blocks.GetBlok(blocks.GetBaseIndex() + Index));
    // The stored slip results were computed from the old parameters, so they are invalidated as
    // soon as the block changes, before the views are redrawn.
    stage->InvalidateSlipCases();
    if (Frame->Document) Frame->Document->SetModified(true);
    Frame->RepaintLayer();
    Frame->CG_Bloky->Cells()->RefreshAll();
  }
  QDialog::accept();
}

// --- TSubForm_NastaveniBlokyParam -------------------------------------------------------------------

TSubForm_NastaveniBlokyParam::TSubForm_NastaveniBlokyParam(TNastaveniBlokyParam& S, QWidget* Parent)
    : TDiDodiSettingsPage(Parent, QStringLiteral("Kreslení bloků"),
                          {{"Bloky:", nullptr, &S.BarvaBloku, "BB_BarvaBloky"},
                           {"Popis:", &S.KreslitPopis, &S.BarvaPopisu, "BB_BarvaPopis"},
                           {"Výplň bloků:", &S.VyplnBloku, &S.BarvaVyplne, "BB_BarvaVypln"},
                           {"Voda:", nullptr, &S.BarvaVody, "BB_BarvaVoda"}},
                          &S.TloustkaCary) {
  setObjectName(QStringLiteral("TSubForm_NastaveniBlokyParam"));
}

}  // namespace velt::didodi
