/*
 * Draws a wall of stacked blocks and lets the user edit it through a grid, the drawing and a
 * one-item dialog. Blocks carry flags for focus, selection and pending deletion: the frame sets
 * them, DrawWallBlock turns them into pen width and fill, and a click in the drawing leads back to
 * the grid row. The grid lists the blocks from the top down, so rows and blocks are matched
 * through a map that has to be rebuilt whenever the number of blocks changes. Edits are reported
 * with StructureChanged before grid and layer are redrawn. Updating silences the handlers while
 * code fills the controls. The settings page changes the drawing settings in place, between
 * invalidating and refreshing the layer.
 */
#include "BlockWall.h"

#include "Dlg_Barvy.h"
#include "QLZ_GrSupp.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "WRStream.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "TL_WallProgram.h"
#include "WRSystem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace velt;

// When set, Execute shows the dialog and calls this before any modal loop, so the receiver can
// work the dialog from code and even close it.
std::function<void(TBlockItemDialog*)> OnBlockItemDialogShown;

namespace {

constexpr int kNoQuantity = -1;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A quantity of -2 gives no caption at all, another negative one such as kNoQuantity gives "[-]",
// and the rest give their unit in brackets.
QString UnitCaption(std::int32_t Quantity) {
  if (Quantity == -2) return {};
  return Quantity < 0 ? QStringLiteral("[-]") : QString::fromStdString(BracketedUnit(Quantity));
}

// Turns a flag's number into its mask: number 2 gives 4. The result is one byte, so only numbers 0
// to 7 can be told apart.
std::uint8_t Bit(TBlokFlag F) { return static_cast<std::uint8_t>(1u << F); }

constexpr double kFocusWidth = 0.8;  // mm
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;
constexpr char kBlockHatch[] = "ZEMINA_30_120_PLNA";

TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels};
}

// TColor keeps red in its lowest byte while a style sheet wants red first, so the bytes are taken
// from the low end up: 0x800000 becomes #000080.
void SetColourStyle(QPushButton* Button, TColor C) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  // LoadControls runs on each paint of the settings page, and a new style sheet causes another
  // paint. Setting it only when it differs keeps the page from repainting without end.
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

}  // namespace

// --- Drawing settings -----------------------------------------------------------------------------

TNastaveniBlokyZdi::TNastaveniBlokyZdi(const char* Unit, std::int32_t ResetError) : unit_(Unit), resetError_(ResetError) {
  Reset(1);
}

void TNastaveniBlokyZdi::Reset(std::int32_t Scheme) {
  // Only schemes 1 (for a dark background) and 2 (for a light one) exist; another number raises
  // the error given to the constructor.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(unit_, resetError_);
  const bool dark = Scheme == 1;
  CelkoveKoty = {true, true};
  PodrobneKoty = {true, true};
  VyplnBloku = {false, false};
  Kotveni = {true, true};
  // The values have blue in the high byte: 0x800000 is a dark blue and 0xFFFF00 is cyan.
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaVyplne = 0x808080;
  BarvaKotveni = dark ? 0xFFFF00 : 0xFF0000;
  TlCary = 0.2;
}

void TNastaveniBlokyZdi::SaveSettings(TStream& Stream) const {
  // LoadSettings reads the fields in exactly this order: version, four flag pairs, five colours,
  // line width. A change here needs the same change there, and a new version to keep earlier data
  // readable.
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &VyplnBloku, &Kotveni}) WriteDrawFlags(Stream, *f);
  for (const TColor c : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaVyplne, BarvaKotveni})
    WriteInteger(Stream, c);
  WriteReal(Stream, TlCary);
}

void TNastaveniBlokyZdi::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &VyplnBloku, &Kotveni}) *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVyplne, &BarvaKotveni})
    *c = ReadInteger(Stream);
  // Data of a version below 1 holds no line width, so nothing may be read for it; it gets the same
  // 0.2 as in Reset.
  TlCary = version >= 1 ? ReadReal(Stream) : 0.2;
  // A width its entry could not have taken is a damaged job, refused as a whole: a read error
  // here would only put the earlier settings back and open the job without a word.
  velt::RequireSettingsInRange({{TlCary, kLineWidthRange, "Tl. čáry", 1}});
}

// --- Block drawing ----------------------------------------------------------------------------------

bool InsideBlock(const std::vector<TXYPt>& P, TXYPt Pt) {
  // Counts the edges that a ray from Pt to the right crosses; an odd number means inside. For a
  // square from 0 to 2, the point (1, 1) crosses only the edge at X = 2 and is inside, while (-1,
  // 1) crosses two edges and is outside.
  bool inside = false;
  // Starting j at the last point brings in the closing edge. For an empty polygon size() - 1 wraps
  // round, but the loop body does not run, and the result is false.
  for (std::size_t i = 0, j = P.size() - 1; i < P.size(); j = i++) {
    // The edge's ends must lie on different sides of Pt.Y. This leaves out horizontal edges, so
    // the division below never has a zero divisor, and a corner exactly at Pt.Y is not counted
    // twice when the outline passes through it.
    if ((P[i].Y > Pt.Y) != (P[j].Y > Pt.Y) &&
        Pt.X < (P[j].X - P[i].X) * (Pt.Y - P[i].Y) / (P[j].Y - P[i].Y) + P[i].X)
      inside = !inside;
  }
  return inside;
}

void DrawWallBlock(TWorld& World, const TQelLayer& Layer, const TNastaveniBlokyZdi& Settings,
                   const std::vector<TXYPt>& Polygon, std::uint8_t Flags, std::int32_t Number, TXYPt NumberAt,
                   double Angle) {
  // The block has its own colours while its layer is active or KreslitZadani is set; otherwise it
  // is only a thin outline in the sleeping colour.
  const bool own = Layer.Active() || KreslitZadani;
  World.SetPenStyle(psSolid);
  if (own) {
    // KreslitZadani suppresses the marks of focus, selection and deletion, so they stay out of
    // that output.
    const bool focused = (Flags & Bit(c_BlokFocus)) && !KreslitZadani;
    World.SetPenWidth(TUnitsValue{focused ? kFocusWidth : Settings.TlCary, unMM});
    World.SetPenColor(Settings.BarvaKonstrukce);
    const bool green = !KreslitZadani && (Flags & Bit(c_BlokSelect));
    const bool red = !KreslitZadani && (Flags & Bit(c_BlokToDelete));
    bool drawn = false;
    if (green || red) {
      // Selection wins when both flags are set. That is why BB_OdstranitClick clears the selection
      // bit as it sets the deletion bit: otherwise the block would stay green.
      World.SetBrushColor(green ? kSelectionColour : kDeletionColour);
      World.SetBrushStyle(bsSolid);
      World.PolygonPts(dfPen | dfBrush, Polygon, true);
      drawn = true;
    } else if (Layer.IsDrawn(Settings.VyplnBloku)) {
      World.SetBrushColor(Settings.BarvaVyplne);
      if (KreslitZadani) {
        TGraphicGallery* gallery = GetGraphicGallery();
        // The hatch may be unavailable: without a gallery, or with an object that is no TFill,
        // pattern is null, drawn stays false and the solid fill below takes over.
        std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kBlockHatch) : nullptr;
        if (auto* pattern = dynamic_cast<TFill*>(object.get())) {
          World.SetBrushStyle(bsClear);
          World.FillPolygonPts(0, *pattern, Polygon, true);
          // The hatch call paints no outline with the pen, so the outline is drawn over it here.
          World.PolygonPts(dfPen, Polygon, true);
          drawn = true;
        }
      }
      if (!drawn) {
        World.SetBrushStyle(bsSolid);
        World.PolygonPts(dfPen | dfBrush, Polygon, true);
        drawn = true;
      }
    }
    // Reached by a block with neither a mark nor a fill, which gets its outline only.
    if (!drawn) World.PolygonPts(dfPen, Polygon, true);
  } else {
    World.SetPenColor(ColorSleepZadavani);
    World.SetPenWidth(ThinPen(World));
    World.PolygonPts(dfPen, Polygon, true);
  }
  // The number inside the block at its front foot, turned with the wall.
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextHeight(TUnitsValue{2.0, unMM});
  World.SetTextColor(own ? Settings.BarvaKonstrukce : ColorSleepZadavani);
  World.SetTextFontColor(own ? Settings.BarvaKonstrukce : ColorSleepZadavani);
  World.SetTextAlign(TextAlign(0, 4));
  // Angle comes in degrees and is converted to radians here.
  World.SetTextAngle(Angle * M_PI / 180);
  World.TextOutXY(NumberAt, " " + std::to_string(Number), false);
  // Angle and alignment belong to the world, not to this text; they are put back so that later
  // texts are not turned as well.
  World.SetTextAngle(0);
  World.SetTextAlign(TextAlign(0, 0));
}

void DrawWallHeight(TQelLayer& Layer, const TNastaveniBlokyZdi& Settings, TXYPt From, TXYPt To, double Row) {
  if (!Layer.IsDrawn(Settings.CelkoveKoty)) return;
  const bool own = Layer.Active() || KreslitZadani;
  const TColor colour = own ? Settings.BarvaCelkoveKoty : ColorSleepZadavani;
  Layer.Dimension()->Attr.Color = colour;
  Layer.Dimension()->Attr.Font.Color = colour;
  TDimensionGeometry g;
  // The label shows the absolute difference, so From and To may come in either order: 1.5 to 4.0
  // and 4.0 to 1.5 both give 2.5.
  Layer.Dimension()->DrawVertical(From, To, QuantityText(ql_unit::kMainLength, std::fabs(To.Y - From.Y)), Row, 0, true,
                                  g);
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_BlockWall::TLayer_BlockWall(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), range_(std::make_unique<TFloatRangeAttr>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_BlockWall::~TLayer_BlockWall() = default;

// Without a block list the count is 0. The mouse handlers test the item against it before they use
// BlockList(), so they need no null test of their own.
std::int32_t TLayer_BlockWall::GetItemCount() { return BlockList() ? BlockList()->GetCount() : 0; }

bool TLayer_BlockWall::OwnColours() const { return Active() || KreslitZadani; }

bool TLayer_BlockWall::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  // A hit anywhere within the outline counts, whether the block is filled or not; for other points
  // the base layer decides.
  if (Item >= 0 && Item < GetItemCount() && InsideBlock(Polygon(Item), Pt)) return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_BlockWall::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                      TXYPt Pt) {
  // Items count from 0 and blocks from the list's base index: with a base of 1, item 2 is block 3.
  if (Frame && Item >= 0 && Item < GetItemCount()) Frame->FocusBlockRow(Item + BlockList()->GetBaseIndex());
  // A click on a block's dimension opens its edit there.
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_BlockWall::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState, TXYPt) {
  // The dialog opens only for a left double click on a block in the block mode; other cases return
  // true and change nothing.
  if (!Frame || Button != Qt::LeftButton || Item < 0 || Item >= GetItemCount() ||
      !Frame->RB_RezimEditaceBloky->isChecked())
    return true;
  Frame->OpenDialog(2, Item + BlockList()->GetBaseIndex());
  Frame->UpdateButtons();
  return false;
}

void TLayer_BlockWall::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_BlockWall::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

TFloatRangeAttr* TLayer_BlockWall::EditRange(const TEntryRange& Range) {
  // The layer has a single range object, refilled on every call. The returned pointer therefore
  // shows the range asked for last, and it stays the layer's own.
  SetFieldRange(range_.get(), FieldRange(Range), range_->AllowEmpty());
  return range_.get();
}

void TLayer_BlockWall::DimensionEdited(TTLWallBase* Document) {
  Invalidate();
  if (Frame && Frame->isVisible()) {
    // StoreControls reports the change to the document itself, so only the branch without a
    // visible frame has to call StructureChanged.
    Frame->StoreControls();
    Frame->RefreshRows();
  } else if (Document) {
    Document->StructureChanged();
  }
  Refresh();
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_BlockWall::TSubForm_BlockWall(std::vector<TBlockColumn> Columns, QWidget* Parent)
    : QWidget(Parent), columns_(std::move(Columns)) {
  setWindowTitle(Q("Geometrie"));
  setMinimumSize(650, 190);
  auto* top = new QWidget(this);
  top->setGeometry(0, 0, 650, 54);
  IL_SklonZdi = new TIndexLabel(top);
  IL_SklonZdi->SetCaption(Q("Sklon zdi :"));
  IL_SklonZdi->setGeometry(4, 18, 90, 17);
  FE_SklonZdi = new TFloatEdit(top);
  FE_SklonZdi->setObjectName(QStringLiteral("FE_SklonZdi"));
  FE_SklonZdi->setGeometry(96, 16, 56, 21);
  FE_SklonZdi->AttrFormat()->SetDecPlaces(2);
  QuantityEntry(FE_SklonZdi, ql_unit::kAngle, {.KeepFormat = true, .Range = FieldRange(kBlockWallInclinationRange)});
  IL_U_SklonZdi = new TIndexLabel(top);
  IL_U_SklonZdi->SetCaption(UnitCaption(ql_unit::kAngle));
  IL_U_SklonZdi->setGeometry(156, 18, 36, 17);
  GB_RezimEditace = new QGroupBox(Q("Režim zadávání"), top);
  GB_RezimEditace->setGeometry(196, 0, 150, 50);
  RB_RezimEditaceKotami = new TPushRadioButton(GB_RezimEditace);
  RB_RezimEditaceKotami->setObjectName(QStringLiteral("RB_RezimEditaceKotami"));
  RB_RezimEditaceKotami->setText(Q("&Kóty"));
  RB_RezimEditaceKotami->setGeometry(6, 18, 66, 26);
  RB_RezimEditaceKotami->setChecked(true);
  RB_RezimEditaceBloky = new TPushRadioButton(GB_RezimEditace);
  RB_RezimEditaceBloky->setObjectName(QStringLiteral("RB_RezimEditaceBloky"));
  RB_RezimEditaceBloky->setText(Q("&Bloky"));
  RB_RezimEditaceBloky->setGeometry(76, 18, 66, 26);
  auto button = [top](const char* Name, const char* Caption, int X) {
    auto* b = new QPushButton(Q(Caption), top);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(X, 16, 72, 25);
    return b;
  };
  BB_Pridat = button("BB_Pridat", "&Přidat", 350);
  BB_Vsunout = button("BB_Vsunout", "&Vsunout", 426);
  BB_Editovat = button("BB_Editovat", "&Editovat", 502);
  BB_Odstranit = button("BB_Odstranit", "O&dstranit", 578);
  PN_Extra = new QWidget(top);
  PN_Extra->setGeometry(656, 0, 0, 54);

  CG_Bloky = new TCellGrid(this);
  CG_Bloky->setObjectName(QStringLiteral("CG_Bloky"));
  CG_Bloky->SetMode(cmListbox);
  CG_Bloky->Appereance().SetHeaderRowCount(2);
  CG_Bloky->setGeometry(0, 58, 650, 132);
  // The cell's class follows the column's Kind, and OnDataRead casts by the same Kind without a
  // check. A new kind has to be added in both places.
  for (const TBlockColumn& c : columns_) {
    TCell* cell = nullptr;
    if (c.Kind == TBlockColumn::Number) {
      auto* number = new TFloatEditCell(this);
      number->AttrFormat()->SetPlaces(11);
      number->AttrFormat()->SetDecPlaces(2);
      QuantityEntry(number->Data(), c.Quantity, {.KeepFormat = true});
      number->AttrRange()->SetAllowEmpty(true);
      cell = number;
    } else if (c.Kind == TBlockColumn::Check) {
      cell = new TCheckCell(this);
    } else {
      cell = new TTextEditCell(this);
    }
    // Cells runs parallel to columns_: one index gives a column's description and its cell.
    Cells.push_back(cell);
    TColumn* column = CG_Bloky->Columns().Add();
    column->SetCell(cell);
    column->SetEnabled(false);
    column->SetWidth(c.Width);
    column->Header().Row0()->SetCaption(Q(c.Caption));
    // The second header row shows the column's own text if it has one, otherwise the unit of its
    // quantity.
    column->Header().Row1()->SetCaption(c.Caption2 ? Q(c.Caption2) : UnitCaption(c.Quantity));
  }
  CG_Bloky->SetScrollbars(ssVertical);
  CG_Bloky->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    // The caption is the block's number, not the row's: in a wall of 4 blocks numbered from 1, row
    // 0 is captioned 4.
    const std::int32_t block = RowBlock(Row);
    Caption = block > 0 ? QString::number(block) : QString();
  };
  CG_Bloky->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Bloky->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_Bloky->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const std::int32_t block = RowBlock(Row);
    // RowBlock gives 0 for a row outside the map; the cell is then left as it is.
    if (block <= 0) return;
    if (Column < 0 || Column >= static_cast<int>(columns_.size())) RaiseInternalError(UnitName(), 2);
    const TBlockColumn& c = columns_[static_cast<std::size_t>(Column)];
    if (c.Kind == TBlockColumn::Check) {
      static_cast<TCheckCell*>(Cell)->SetChecked(CellChecked(block, Column));
      return;
    }
    // The cast goes to the text cell first because the dash is set as text in number columns too.
    // It marks the lowest block in columns that have no value there.
    auto* cell = static_cast<TTextEditCell*>(Cell);
    if (c.DashOnFoot && block == Blocks()->GetBaseIndex())
      cell->SetText(QStringLiteral("-"));
    else if (c.Kind == TBlockColumn::Text)
      cell->SetText(CellText(block, Column));
    else
      static_cast<TFloatEditCell*>(Cell)->SetValue(CellValue(block, Column));
  };
  CG_Bloky->OnLFocus = [this](TCustomCellGrid*, int Row) {
    // While the grid is being filled or rows are being deleted, the map may not match the rows, so
    // focus events are ignored.
    if (Updating) return;
    FocusBlock(RowBlock(Row));
  };
  CG_Bloky->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!Updating) SelectRow(Row, Selected);
  };
  CG_Bloky->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };

  FE_SklonZdi->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating) return;
    StoreControls();
    RedrawLayer();
  };
  // QRadioButton emits clicked on user action but not on setChecked, so loading the controls does
  // not store them again.
  for (TPushRadioButton* b : {RB_RezimEditaceKotami, RB_RezimEditaceBloky})
    connect(b, &QRadioButton::clicked, this, [this] {
      if (Updating) return;
      StoreControls();
      RedrawLayer();
    });
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
}

void TSubForm_BlockWall::SetDocument(TQLBase* ADocument) {
  velt::ScopedFlag updatingGuard(Updating);
  // A document of another type gives null here. The controls then keep their content, and the
  // methods below test Document before they use it.
  Document = dynamic_cast<TTLWallBase*>(ADocument);
  if (Document) LoadControls();
  updatingGuard.Release();
  UpdateButtons();
}

void TSubForm_BlockWall::Refresh() {
  velt::ScopedFlag updatingGuard(Updating);
  LoadControls();
  updatingGuard.Release();
  RefreshRows();
  UpdateButtons();
}

void TSubForm_BlockWall::LoadControls() {
  if (!Document) return;
  FE_SklonZdi->SetValue(Sklon());
  RB_RezimEditaceBloky->setChecked(RezimBloky());
  RB_RezimEditaceKotami->setChecked(!RezimBloky());
  // The map is built before the row count is set, because the grid's callbacks find their block
  // through it.
  RebuildRowMap();
  CG_Bloky->Rows().SetCount(static_cast<int>(rowBlocks_.size()));
  CG_Bloky->Cells()->RefreshAll();
}

void TSubForm_BlockWall::StoreControls() {
  if (!Document) return;
  // An empty edit leaves the inclination in the document unchanged; the mode below is stored
  // either way.
  if (FE_SklonZdi->text().trimmed().size() > 0) Sklon() = FE_SklonZdi->Value();
  RezimBloky() = RB_RezimEditaceBloky->isChecked();
  Document->StructureChanged();
  UpdateButtons();
}

void TSubForm_BlockWall::UpdateButtons() {
  const int rows = CG_Bloky->Rows().Count();
  BB_Vsunout->setEnabled(rows > 0);
  BB_Editovat->setEnabled(rows > 0);
  // Deleting needs at least two rows, so that a block remains in the wall.
  BB_Odstranit->setEnabled(rows > 1);
}

void TSubForm_BlockWall::RebuildRowMap() {
  rowBlocks_.clear();
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  // The highest index, the top block, goes first: blocks 1 to 3 give the map 3, 2, 1, so row 0
  // shows block 3.
  for (std::int32_t i = blocks->GetLastIndex(); i >= blocks->GetBaseIndex(); --i) rowBlocks_.push_back(i);
}

std::int32_t TSubForm_BlockWall::RowBlock(std::int32_t Row) const {
  // A row outside the map gives 0, which callers take as "no block".
  return Row >= 0 && Row < static_cast<std::int32_t>(rowBlocks_.size()) ? rowBlocks_[static_cast<std::size_t>(Row)] : 0;
}

std::int32_t TSubForm_BlockWall::BlockRow(std::int32_t Block) const {
  const auto it = std::find(rowBlocks_.begin(), rowBlocks_.end(), Block);
  return it == rowBlocks_.end() ? -1 : static_cast<std::int32_t>(it - rowBlocks_.begin());
}

std::int32_t TSubForm_BlockWall::FocusedRow() const { return CG_Bloky->Cells()->FocusedRow(); }

void TSubForm_BlockWall::FocusBlock(std::int32_t Block) {
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  // The flag is removed from each block that has it before one block receives it, so at most one
  // is in focus. The blocks concerned are redrawn one by one.
  for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) {
    std::uint8_t& flags = BlockFlags(i);
    if (!(flags & Bit(c_BlokFocus))) continue;
    flags = static_cast<std::uint8_t>(flags & ~Bit(c_BlokFocus));
    RedrawBlock(i);
  }
  // A number that is not in the list, such as 0 from RowBlock, just clears the focus.
  if (!blocks->ValidIndex(Block)) return;
  BlockFlags(Block) = static_cast<std::uint8_t>(BlockFlags(Block) | Bit(c_BlokFocus));
  RedrawBlock(Block);
}

void TSubForm_BlockWall::FocusBlockRow(std::int32_t Block) {
  const std::int32_t row = BlockRow(Block);
  if (row < 0) return;
  // The row is set first. A change of row may already focus the block through OnLFocus, and doing
  // it twice leaves the same flags.
  CG_Bloky->Cells()->SetFocusedRow(row);
  // Focusing the focused row again focuses its block all the same.
  FocusBlock(Block);
}

void TSubForm_BlockWall::SelectRow(std::int32_t Row, bool Selected) {
  const std::int32_t block = RowBlock(Row);
  if (block <= 0) return;
  std::uint8_t& flags = BlockFlags(block);
  flags = static_cast<std::uint8_t>(Selected ? flags | Bit(c_BlokSelect) : flags & ~Bit(c_BlokSelect));
  RedrawBlock(block);
  TRows& rows = CG_Bloky->Rows();
  // Only a selection that now covers all rows goes on: in a wall of 3 blocks, selecting the third
  // gives the top block's selection up again, even if the top block was the one just selected.
  if (!Selected || rows.LSelectedCount() < rows.Count()) return;
  // At least one block stays: the top one is unselected again.
  const std::int32_t topBlock = RowBlock(0);
  BlockFlags(topBlock) = static_cast<std::uint8_t>(BlockFlags(topBlock) & ~Bit(c_BlokSelect));
  // With the flag set, a selection event from this call is ignored; the block's bit has already
  // been cleared above.
  velt::ScopedFlag updatingGuard(Updating);
  rows.SetLSelected(0, false);
  updatingGuard.Release();
  RedrawBlock(topBlock);
}

void TSubForm_BlockWall::RefreshRows() { CG_Bloky->Cells()->RefreshAll(); }

void TSubForm_BlockWall::RedrawBlock(std::int32_t Block) {
  if (!Layer) return;
  // Item k draws block k (from 1) of the layer.
  const std::int32_t item = Block - (Blocks() ? Blocks()->GetBaseIndex() : 1);
  Layer->InvalidateItem(item);
  Layer->RefreshItem(item);
}

void TSubForm_BlockWall::RedrawLayer() {
  if (!Layer) return;
  Layer->Invalidate();
  Layer->Refresh();
}

void TSubForm_BlockWall::BlockChanged() {
  // The document is told first, so that the grid and the layer read the wall as it is after the
  // change.
  if (Document) Document->StructureChanged();
  RefreshRows();
  RedrawLayer();
}

// Takes over the block: it goes into the list or, when there is no list, is deleted here. The
// caller must not delete it in either case.
void TSubForm_BlockWall::TakeInBlock(TVeltObject* Block, std::int32_t Mode, std::int32_t Position) {
  TWRCollection* blocks = Blocks();
  if (!blocks) {
    delete Block;
    return;
  }
  std::int32_t number = 0;
  if (Mode == 3 && blocks->ValidIndex(Position)) {
    // The block that was there moves up with the rest; the next one goes in at the same place.
    blocks->AtInsert(Position, Block);
    number = Position;
  } else {
    // Other modes, and an insertion whose position is not valid, put the block at the end of the
    // list, which is the top of the wall.
    number = blocks->Add(Block);
  }
  velt::ScopedFlag updatingGuard(Updating);
  // This rebuilds the row map with the new block in it; FocusBlockRow below would not find its row
  // otherwise.
  LoadControls();
  updatingGuard.Release();
  BlockChanged();
  FocusBlockRow(number);
  UpdateButtons();
}

void TSubForm_BlockWall::PlaceDialog(QWidget* Dialog) {
  const QPoint above = CG_Bloky->mapToGlobal(QPoint(0, 0));
  const QPoint below = CG_Bloky->mapToGlobal(QPoint(0, CG_Bloky->height()));
  PlaceFormAtPoint(Dialog, below, above);
}

void TSubForm_BlockWall::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  // Focus and selection live in the block flags and are copied into the grid here. The events this
  // may cause must not write back to the flags halfway through.
  velt::ScopedFlag updatingGuard(Updating);
  RebuildRowMap();
  CG_Bloky->Rows().SetCount(static_cast<int>(rowBlocks_.size()));
  for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) {
    const std::int32_t row = BlockRow(i);
    const std::uint8_t flags = BlockFlags(i);
    if (flags & Bit(c_BlokFocus)) CG_Bloky->Cells()->SetFocusedRow(row);
    CG_Bloky->Rows().SetLSelected(row, (flags & Bit(c_BlokSelect)) != 0);
  }
  updatingGuard.Release();
  // Flags and grid are brought together once more: if no block had the focus flag, the block of
  // the grid's focused row gets it now.
  FocusBlock(RowBlock(FocusedRow()));
  UpdateButtons();
  CG_Bloky->Cells()->RefreshAll();
  FrameShown();
}

void TSubForm_BlockWall::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // 58 is the grid's top edge; a frame lower than that gives the grid height 0, not a negative
  // one.
  CG_Bloky->setGeometry(0, 58, width(), std::max(0, height() - 58));
}

void TSubForm_BlockWall::BB_PridatClick() {
  // The first argument is the dialog's mode: 1 adds, 2 edits and 3 inserts. Adding needs no
  // position, so 0 is passed.
  OpenDialog(1, 0);
  UpdateButtons();
}

void TSubForm_BlockWall::BB_VsunoutClick() {
  const std::int32_t block = RowBlock(FocusedRow());
  if (block <= 0) return;
  // The focused block's number is the place of insertion: with block 2 focused, the new block
  // becomes 2 and the old one 3.
  OpenDialog(3, block);
  UpdateButtons();
}

void TSubForm_BlockWall::BB_EditovatClick() {
  const std::int32_t block = RowBlock(FocusedRow());
  if (block <= 0) return;
  OpenDialog(2, block);
  UpdateButtons();
}

// Marks the blocks for deletion and shows them in red before asking. A refusal puts their flags
// back; consent removes rows and blocks together. Without a selection the focused block is taken.
void TSubForm_BlockWall::BB_OdstranitClick() {
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  TRows& rows = CG_Bloky->Rows();
  const std::int32_t count = rows.Count();
  if (rows.LSelectedCount() == 0) {
    const std::int32_t block = RowBlock(FocusedRow());
    if (block <= 0) {
      AppMessageDlg("Pozice pro zrušení bloku v řádku není správně nastavena.\rKončím odstranění bloku!", mkError,
                    mbOK, 0, -1);
      return;
    }
    std::uint8_t& flags = BlockFlags(block);
    // The whole byte is kept, so a refusal brings back all the flags and not only the deletion
    // bit.
    const std::uint8_t before = flags;
    flags = static_cast<std::uint8_t>((flags | Bit(c_BlokToDelete)) & ~Bit(c_BlokSelect));
    RedrawBlock(block);
    if (AppMessageDlg("Chcete odstranit blok: " + std::to_string(block), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      BlockFlags(block) = before;
      RedrawBlock(block);
      return;
    }
    if (Layer) Layer->Invalidate();
    // Until the map is rebuilt below, it still describes the old rows, so events caused by the
    // row's removal must be ignored.
    const velt::ScopedFlag updatingGuard(Updating);
    rows.Delete(FocusedRow());
    blocks->AtClear(block);
  } else {
    const std::int32_t selected = rows.LSelectedCount();
    std::vector<std::int32_t> marked;
    std::vector<std::uint8_t> before;
    // The flags of all blocks are kept in list order, so block i is found again at i minus the
    // base index.
    for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) before.push_back(BlockFlags(i));
    for (std::int32_t r = 0; r < count; ++r) {
      if (!rows.LSelected(r)) continue;
      const std::int32_t block = RowBlock(r);
      marked.push_back(block);
      BlockFlags(block) = static_cast<std::uint8_t>((BlockFlags(block) | Bit(c_BlokToDelete)) & ~Bit(c_BlokSelect));
      RedrawBlock(block);
    }
    char question[200];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané bloky (aktuální počet: %d z %d)",
                  selected, count);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) {
        BlockFlags(i) = before[static_cast<std::size_t>(i - blocks->GetBaseIndex())];
        RedrawBlock(i);
      }
      return;
    }
    if (Layer) Layer->Invalidate();
    // From the highest block down, so that the indexes still to delete stay valid.
    std::sort(marked.rbegin(), marked.rend());
    // The flag covers the whole loop, as each step leaves grid, list and map out of step for a
    // moment.
    const velt::ScopedFlag updatingGuard(Updating);
    for (const std::int32_t block : marked) {
      rows.Delete(BlockRow(block));
      blocks->AtClear(block);
      // The next BlockRow call needs the new rows. With blocks 1 to 4 and 4 and 2 marked, block 2
      // moves from row 2 to row 1 once block 4 is gone.
      RebuildRowMap();
    }
  }
  // Document cannot be null here, because blocks is taken from it only when it is set.
  Document->StructureChanged();
  velt::ScopedFlag updatingGuard(Updating);
  // The branch for a single block has not rebuilt the map yet, and the row count below is taken
  // from it.
  RebuildRowMap();
  rows.SetCount(static_cast<int>(rowBlocks_.size()));
  updatingGuard.Release();
  RefreshRows();
  RedrawLayer();
  UpdateButtons();
}

// --- One-item dialog ----------------------------------------------------------------------------------

TBlockItemDialog::TBlockItemDialog(const char* Unit, TCaptions Captions, QWidget* Parent)
    : QDialog(Parent), unit_(Unit), captions_(Captions) {
  auto* layout = new QVBoxLayout(this);
  PN_Items = new QWidget(this);
  layout->addWidget(PN_Items, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(Q("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) {
    // In a QDialog push buttons are auto-default, so the one with the focus would take the Enter
    // key. Switched off, Enter goes to the button SetMode makes the default.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

void TBlockItemDialog::SetMode(std::int32_t AMode) {
  if (AMode < 1 || AMode > 3) RaiseInternalError(unit_, 1);
  Mode = AMode;
  // In mode 2 the title contains Index, so Index has to be set before this call.
  setWindowTitle(QString::fromStdString(ModeCaption(Mode)));
  // Modes 1 and 3 share the button that takes an item in and hide OK; mode 2 shows OK instead.
  BB_Pridej->setVisible(Mode != 2);
  BB_Pridej->setText(Mode == 3 ? Q("&Vsuň") : Q("&Přidej"));
  BB_Pridej->setDefault(Mode != 2);
  BB_OK->setVisible(Mode == 2);
  BB_OK->setDefault(Mode == 2);
}

std::string TBlockItemDialog::ModeCaption(std::int32_t AMode) const {
  switch (AMode) {
    case 1: return captions_.New;
    case 2: return captions_.Edit + std::to_string(Index);
    case 3: return captions_.Inserted;
    default: RaiseInternalError(unit_, 2);
  }
}

bool TBlockItemDialog::EditsValid() { return CheckControlsValid(PN_Items); }

bool TBlockItemDialog::BB_PridejClick() {
  // Returns false with nothing taken in when the dialog is editing or an entry is invalid. After a
  // success the dialog stays open and the focus returns to the first edit, so several blocks can
  // be entered in a row.
  if (Mode == 2 || !EditsValid()) return false;
  TakeIn();
  if (FirstEdit) FirstEdit->setFocus();
  return true;
}

void TBlockItemDialog::accept() {
  // Only editing stores on acceptance, and an invalid entry keeps the dialog open. In the other
  // modes TakeIn has already handed over each item.
  if (Mode == 2) {
    if (!EditsValid()) return;
    StoreEdit();
  }
  QDialog::accept();
}

int TBlockItemDialog::Execute() {
  if (OnBlockItemDialogShown) {
    show();
    OnBlockItemDialogShown(this);
    // If the hook has closed the dialog, its result is final and exec must not show it again;
    // otherwise the normal modal loop follows.
    if (!isVisible()) return result();
  }
  return exec();
}

// --- Drawing settings page ------------------------------------------------------------------------------

TSubForm_NastaveniBlokyZdi::TSubForm_NastaveniBlokyZdi(bool Anchorage, QWidget* Parent) : QWidget(Parent) {
  GB_KresleniKonstrukce = new QGroupBox(Q("Kreslení konstrukce"), this);
  GB_KresleniKonstrukce->setGeometry(4, 4, 612, 147);
  QGroupBox* group = GB_KresleniKonstrukce;
  auto* grid = new QGridLayout(group);
  auto button = [group](const char* Name) {
    auto* b = new QPushButton(group);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [group](const char* Name) {
    auto* c = new QCheckBox(Q("Kreslit"), group);
    c->setObjectName(QLatin1String(Name));
    return c;
  };
  grid->addWidget(new QLabel(Q("Konstrukce:"), group), 0, 0);
  BB_BarvaKonstrukce = button("BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  // The pointers lead to the page's own members, so the loop below creates each widget and stores
  // it in its member at once.
  struct Row {
    const char* label;
    QCheckBox** check;
    const char* checkName;
    QPushButton** button;
    const char* buttonName;
  };
  std::vector<Row> rows = {
      {"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"},
      {"Podrobné kóty:", &CB_PodrobneKoty, "CB_PodrobneKoty", &BB_BarvaPodrobneKoty, "BB_BarvaPodrobneKoty"},
      {"Výplň bloků:", &CB_VyplnBloku, "CB_VyplnBloku", &BB_BarvaVyplne, "BB_BarvaVyplne"}};
  // The anchorage pair is created only on request, hence the null tests for its check box and
  // button in the rest of the page.
  if (Anchorage) rows.push_back({"Kotvení:", &CB_Kotveni, "CB_Kotveni", &BB_BarvaKotveni, "BB_BarvaKotveni"});
  int r = 1;
  for (const Row& row : rows) {
    grid->addWidget(new QLabel(Q(row.label), group), r, 0);
    *row.check = check(row.checkName);
    grid->addWidget(*row.check, r, 1);
    *row.button = button(row.buttonName);
    grid->addWidget(*row.button, r, 2);
    connect(*row.check, &QCheckBox::clicked, this, [this] { ControlClick(); });
    ++r;
  }
  auto* width = new QHBoxLayout;
  width->addWidget(new QLabel(Q("Tl. čáry:"), group));
  FE_TlCary = new TFloatEdit(group);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  // A line's width on paper has no quantity object: only its own range bounds it.
  QuantityEntry(FE_TlCary, kNoQuantity, {.KeepFormat = true, .Range = FieldRange(kLineWidthRange), .AllowEmpty = true});
  FE_TlCary->setFixedWidth(50);
  width->addWidget(FE_TlCary);
  width->addWidget(new QLabel(QStringLiteral("[mm]"), group));
  grid->addLayout(width, 0, 3);
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { ControlClick(); };
  // Pairs each button with a member of the settings rather than with an address, because Settings
  // arrives only with Setup; the handler looks the colour up at the click.
  const std::pair<QPushButton*, TColor TNastaveniBlokyZdi::*> colours[] = {
      {BB_BarvaKonstrukce, &TNastaveniBlokyZdi::BarvaKonstrukce},
      {BB_BarvaCelkoveKoty, &TNastaveniBlokyZdi::BarvaCelkoveKoty},
      {BB_BarvaPodrobneKoty, &TNastaveniBlokyZdi::BarvaPodrobneKoty},
      {BB_BarvaVyplne, &TNastaveniBlokyZdi::BarvaVyplne},
      {BB_BarvaKotveni, &TNastaveniBlokyZdi::BarvaKotveni}};
  for (const auto& [b, member] : colours) {
    if (!b) continue;
    const auto m = member;
    connect(b, &QPushButton::clicked, this, [this, m] {
      if (Settings) EditColour(Settings->*m);
    });
  }
}

void TSubForm_NastaveniBlokyZdi::Setup(TQelLayer* ALayer, TNastaveniBlokyZdi* ASettings, TQLBase* ADocument) {
  Layer = ALayer;
  // The page edits the caller's object directly and makes no copy, so the object has to live as
  // long as the page uses it.
  Settings = ASettings;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniBlokyZdi::LoadControls() {
  if (!Settings) return;
  const TNastaveniBlokyZdi& s = *Settings;
  // Setting the line width can call OnChangedValue; the flag keeps ControlClick from storing
  // half-loaded controls.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_PodrobneKoty->setChecked(s.PodrobneKoty.Always);
  CB_VyplnBloku->setChecked(s.VyplnBloku.Always);
  if (CB_Kotveni) CB_Kotveni->setChecked(s.Kotveni.Always);
  SetColourStyle(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColourStyle(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourStyle(BB_BarvaPodrobneKoty, s.BarvaPodrobneKoty);
  SetColourStyle(BB_BarvaVyplne, s.BarvaVyplne);
  if (BB_BarvaKotveni) SetColourStyle(BB_BarvaKotveni, s.BarvaKotveni);
  // The page reloads on each paint, so without this test a repaint would overwrite a width the
  // user is still typing.
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniBlokyZdi::StoreControls() {
  if (!Settings) return;
  TNastaveniBlokyZdi& s = *Settings;
  // Only the "always" switch belongs to the page; the one for the active layer stays.
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.PodrobneKoty.Always = CB_PodrobneKoty->isChecked();
  s.VyplnBloku.Always = CB_VyplnBloku->isChecked();
  if (CB_Kotveni) s.Kotveni.Always = CB_Kotveni->isChecked();
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  // An unreadable or out-of-range width leaves the earlier one in force, while the check boxes
  // above are stored regardless.
  if (valid && kLineWidthRange.Holds(width)) s.TlCary = width;
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniBlokyZdi::ControlClick() {
  if (Updating || !Layer) return;
  // The layer is invalidated under the old settings and refreshed once the new ones are stored.
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

void TSubForm_NastaveniBlokyZdi::EditColour(TColor& Colour) {
  // The dialog works on a copy, so a cancelled choice leaves the setting and the document's
  // modified state as they were.
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  if (Layer) Layer->Invalidate();
  Colour = c;
  // Gives the button its new colour.
  LoadControls();
  if (Layer) Layer->Refresh();
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniBlokyZdi::paintEvent(QPaintEvent* Event) {
  // Settings changed elsewhere show up at the next paint, without anyone having to tell the page.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniBlokyZdi::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The group starts 4 pixels from the left; taking off 8 leaves the same margin on the right.
  GB_KresleniKonstrukce->resize(std::max(0, width() - 8), GB_KresleniKonstrukce->height());
}
