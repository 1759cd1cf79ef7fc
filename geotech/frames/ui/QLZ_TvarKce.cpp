/*
 * Draws a structure's shape from a row of points, lets the user pick, edit, select and delete
 * those points in a table, and edits how the drawing looks. Table, layer and derived panel work on
 * the same point row. The table counts rows from 0, while the row and the layer's items count
 * points from 1, so calls between them add or subtract one. Current, selected and to-be-deleted
 * marks live in each point's flag byte; the panel writes them and then redraws the layer item. The
 * settings page writes straight into the layer's settings object. Updating flags keep programmatic
 * filling from being taken for user input.
 */
#include "QLZ_TvarKce.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Base.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

constexpr double kSymbolSize = 2.0;      // mm, markers and labels
constexpr double kHighlightWidth = 0.8;  // mm, the current point
constexpr double kNormalWidth = 0.1;     // mm
// TColor keeps red in the lowest byte, then green, then blue, so this value is pure green and the
// next one, 0x0000FF, is pure red.
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;
constexpr int kLengthQuantity = 0;  // the quantity object of lengths

// A shape point as drawn: x the horizontal coordinate X, y the depth.
TXYPt Drawn(const TQLRadaBodu& Row, std::int32_t I) {
  // The row stores depth in X and the horizontal coordinate in Y, so the two are swapped here: a
  // stored point X = 3, Y = -1 is drawn at X = -1, depth 3.
  const TBodRady p = Row.GetPoint(I);
  return TXYPt{p.Y, p.X};
}

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Paints the button in colour C and keeps the number in its "Tag" property. The bytes go out from
// the lowest up, since a style sheet wants red first: 0x0000FF becomes #ff0000.
void SetColourStyle(QPushButton* Button, TColor C) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  // The settings page calls this from its paint event. Setting a style sheet makes Qt repaint the
  // widget, so setting an unchanged one each time would keep the painting going without end.
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
  Button->setProperty("Tag", static_cast<int>(C));
}

}  // namespace

std::uint8_t TvarKceState(const TQLRadaBodu& Row, std::int32_t I) { return Row.GetPoint(I).Marks; }

void SetTvarKceState(TQLRadaBodu& Row, std::int32_t I, std::uint8_t State) {
  TBodRady p = Row.GetPoint(I);
  p.Marks = State;
  Row.PutPoint(I, p);
}

// --- TLayer_TvarKce ------------------------------------------------------------------------------

TLayer_TvarKce::TLayer_TvarKce(TPolyCollectionAdapter* Adapter, const TTvarKceLayerKind& Kind)
    : TQelLayer(Adapter), kind_(Kind) {
  // Adds to the flags the base constructor has set instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

// LastX() is the depth of the last point, because the row keeps depth in X. Without a row the
// value is 0.
double TLayer_TvarKce::DimensionValue() const { return ShapeRow() ? ShapeRow()->LastX() : 0.0; }

// One more than the number of points, because item 0 is the shape as a whole. A row with no points
// still yields that one item, which then draws nothing.
std::int32_t TLayer_TvarKce::GetItemCount() { return ShapeRow() ? ShapeRow()->GetCount() + 1 : 0; }

bool TLayer_TvarKce::OwnColours() const { return Active() || KreslitZadani; }

// Draws the shape part and the inherited part of one item; the kind decides which comes second and
// so lies on top where they overlap.
void TLayer_TvarKce::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TQLRadaBodu* row = ShapeRow();
  if (!row || !World) return;
  if (kind_.DimensionFirst) TQelLayer::ItemDraw(World, Item, UpdateRect);
  DrawShape(*World, *row, Item);
  if (!kind_.DimensionFirst) TQelLayer::ItemDraw(World, Item, UpdateRect);
}

void TLayer_TvarKce::DrawShape(TWorld& World, const TQLRadaBodu& Row, std::int32_t Item) {
  const TTvarKceFields s = ShapeSettings().Fields();
  const std::int32_t n = Row.GetCount();
  const bool own = OwnColours();
  // Pen, style, text height and font are set anew for each item, since the world keeps whatever
  // the previously drawn item left in it.
  World.SetPenColor(own ? s.BarvaKonstrukce : ColorSleepZadavani);
  World.SetPenWidth(TUnitsValue{s.TlCary, unMM});
  World.SetPenStyle(psSolid);
  World.SetTextHeight(TUnitsValue{kSymbolSize, unMM});
  // The labels are written in the drawings' common font, sized in paper millimetres, so that
  // they keep their size whatever font the item drawn before left in the world.
  World.SetTextFont(SharedTextFont(kNoteFont));
  if (Item == 0) {
    // Joins neighbouring points: three points give the segments 1-2 and 2-3, and a row of one
    // point or none gives no line.
    for (std::int32_t k = 1; k < n; ++k) World.LineXY(dfPen, Drawn(Row, k), Drawn(Row, k + 1), true);
    return;
  }
  if (Item < 1 || Item > n) return;
  const std::uint8_t state = TvarKceState(Row, Item);
  // In the drawing-settings mode the input marks are ignored, so the picture shows the configured
  // look and not the state of the table.
  const bool current = (state & kTvarKceAktualni) && !KreslitZadani;
  // Starts with the inactive colour everywhere. An active layer replaces it below but still takes
  // the Spare entry from here.
  TSymbolColors colours = MakeSymbolColors(ColorSleepZadavani);
  if (own) {
    // The wide pen of the current point wins over the hairline, and the hairline over the normal
    // width.
    if (current)
      World.SetPenWidth(TUnitsValue{kHighlightWidth, unMM});
    else if (kind_.HairlineOnScreen && World.Tag() == 0)
      World.SetPenWidth(TUnitsValue{0, unWorld});
    else
      World.SetPenWidth(TUnitsValue{kNormalWidth, unMM});
    // Selection is tested before deletion, so a point carrying both marks would show in the
    // selection colour. MarkForDeletion therefore clears the selected bit when it sets the other.
    if (!KreslitZadani && (state & kTvarKceVybrany))
      colours = MakeSymbolColors(kSelectionColour);
    else if (!KreslitZadani && (state & kTvarKceMazany))
      colours = MakeSymbolColors(kDeletionColour);
    else
      colours = MakeSymbolColors4(s.BarvaZnackyBodu, s.BarvaPopisBodu, colours.Spare, s.BarvaCislaBodu);
  } else if (!kind_.InactivePointsKeepLinePen) {
    World.SetPenWidth(TUnitsValue{kNormalWidth, unMM});
  }
  // Bit mask of what the symbol shows: 1 the marker, 4 the coordinate label, 32 the point number.
  // Marker and number together give 33; with 0 no symbol is drawn at all.
  std::uint8_t parts = 0;
  if (IsDrawn(s.ZnackyBodu)) parts |= 1;
  // With LabelsWhileActive an active layer writes labels whatever the switch says. Otherwise the
  // switch decides, except that the current point is labelled in any case outside the
  // drawing-settings mode.
  const bool label = kind_.LabelsWhileActive ? Active() || (KreslitZadani && s.PopisBodu.Always)
                                             : IsDrawn(s.PopisBodu) || current;
  if (label) parts |= 4;
  if (IsDrawn(s.CislaBodu)) parts |= 32;
  // The two-line label "[X;" / "z]" in the length format; the symbol splits it at '#'.
  const TXYPt p = Drawn(Row, Item);
  std::string text = XYPtToText(p, 2);
  // Only the first carriage return is replaced: "[1;\r3]" becomes "[1;#\r\n3]". Text without one
  // stays a single part.
  if (const auto cr = text.find('\r'); cr != std::string::npos) text.replace(cr, 1, "#\r\n");
  const TUnitsValue arm{kSymbolSize, unMM};
  if (parts) DrawPointSymbol(World, p, Item, arm, arm, parts, colours, text, true, 0);
}

bool TLayer_TvarKce::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TQLRadaBodu* row = ShapeRow();
  if (row && World && Item >= 1 && Item <= row->GetCount()) {
    const TXYPt p = Drawn(*row, Item);
    // The radius is given in millimetres of paper and converted to world units at the current
    // scale, so a point is equally easy to hit at any zoom. A distance exactly equal to the radius
    // counts as a hit.
    return std::hypot(Pt.X - p.X, Pt.Y - p.Y) <= World->MMToWorld(kind_.HitRadius);
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_TvarKce::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  // Item 0 is the whole shape and has no table row. Here, and when no panel is attached, the kind
  // decides the answer; a click on a point is always consumed with false.
  if (!Frame || Item < 1) return kind_.OtherClicksPassOn;
  // Items count from 1 and table rows from 0, so a click on point 3 focuses row 2.
  Frame->FocusRow(Item - 1);
  return false;
}

bool TLayer_TvarKce::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState, TXYPt) {
  if (!Frame || Button != Qt::LeftButton || Item < 1) return true;
  // The origin is refused here as well as in BB_EditovatClick, because this path opens the dialog
  // directly without going through that method.
  if (Item == 1) {
    Error("Souřadnice počátku konstrukce nelze měnit.");
    return true;
  }
  Frame->OpenDialog(2, Item);
  return false;
}

void TLayer_TvarKce::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_TvarKce::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

std::int32_t TLayer_TvarKce::GetDimensionCount(std::int32_t) { return 1; }
bool TLayer_TvarKce::IsDimensionShown(std::int32_t, std::int32_t) { return true; }
bool TLayer_TvarKce::IsDimensionEditable(std::int32_t, std::int32_t) { return false; }

void TLayer_TvarKce::DrawItemDimension(std::int32_t Item, std::int32_t) {
  const TQLRadaBodu* row = ShapeRow();
  if (!row) return;
  const TTvarKceFields s = ShapeSettings().Fields();
  const std::int32_t n = row->GetCount();
  // Each item reports one dimension, so the test against n lets it be drawn once and not for each
  // item. The test n < 1 is needed because with an empty row item 0 would equal n and point 1
  // would be read although it does not exist.
  if (n < 1 || Item != n || !IsDrawn(s.CelkoveKoty)) return;
  // The dimension line stands at the leftmost point: for X values 0, -1.5 and 2 it is drawn at
  // -1.5, from depth 0 down to the depth of the last point. The number written comes from the
  // virtual DimensionValue(), not from the length of the line.
  double xmin = Drawn(*row, 1).X;
  for (std::int32_t k = 2; k <= n; ++k) xmin = std::min(xmin, Drawn(*row, k).X);
  const TColor colour = OwnColours() ? s.BarvaCelkoveKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  TDimensionGeometry g;
  // The dimension is part of the picture the view is fitted to.
  Dimension()->DrawDimension(TXYPt{xmin, 0.0}, TXYPt{xmin, row->LastX()},
                             FormatFloatByAttr(Dimension()->AttrFormat(), true, DimensionValue()), 1, 0, true, g);
}

// --- TSubForm_TvarKce ----------------------------------------------------------------------------

TSubForm_TvarKce::TSubForm_TvarKce(QWidget* Parent, const TTvarKceFrameKind& Kind)
    : QWidget(Parent), keepsLastPoint_(Kind.KeepsLastPoint) {
  setObjectName(QLatin1String(Kind.Name));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(Kind.MinWidth, Kind.MinHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  CG_GeometrieKce = new TCellGrid(this);
  CG_GeometrieKce->setObjectName(QStringLiteral("CG_GeometrieKce"));
  CG_GeometrieKce->SetMode(cmListbox);
  CG_GeometrieKce->Appereance().SetHeaderRowCount(1);
  FC_Y = new TFloatEditCell(this);
  FC_X = new TFloatEditCell(this);
  const QString unit = QString::fromStdString(BracketedUnit(kLengthQuantity));
  // The order here fixes the column numbers OnDataRead relies on: column 0 is depth, column 1 is
  // X. FC_Y is the depth cell and so shows the row's X member, while FC_X shows its Y member.
  // Depth has its own lower limit; X runs symmetrically from -Limit to Limit.
  const struct {
    TFloatEditCell* cell;
    QString caption;
    double min;
  } columns[] = {{FC_Y, QStringLiteral("Hloubka ") + unit, Kind.MinDepth},
                 {FC_X, QStringLiteral("Pořadnice X ") + unit, -Kind.Limit}};
  for (const auto& c : columns) {
    QuantityEntry(c.cell->Data(), ql_unit::kMainLength, {.Places = 11, .Range = TFieldRange{c.min, Kind.Limit}});
    TColumn* column = CG_GeometrieKce->Columns().Add();
    column->SetCell(c.cell);
    column->SetEnabled(false);
    column->SetWidth(120);
    column->Header().Row0()->SetCaption(c.caption);
  }
  CG_GeometrieKce->SetScrollbars(ssVertical);
  // Captions start at 1, which makes them agree with the point numbers drawn on the canvas.
  CG_GeometrieKce->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_GeometrieKce->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_GeometrieKce->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_GeometrieKce->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TQLRadaBodu* row = Shape();
    // The grid's row count is set only in SetDocument, so a row that no longer has a point behind
    // it is left unfilled.
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    const TBodRady p = row->GetPoint(Row + 1);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_GeometrieKce->OnLFocus = [this](TCustomCellGrid*, int Row) {
    // Focus changes that happen while the table is being filled must not move the current mark
    // stored in the points.
    if (Updating) return;
    SetCurrentPoint(Row);
    UpdateButtons();
  };
  CG_GeometrieKce->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TQLRadaBodu* row = Shape();
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    // The origin and the foot of the structure are never deleted, so they cannot be selected.
    if (Selected && (Row == 0 || Row == row->GetCount() - 1)) {
      CG_GeometrieKce->Rows().SetLSelected(Row, false);
      return;
    }
    SetRowMarks(*row, Row + 1, kTvarKceVybrany, Selected);
    RedrawItem(Row + 1);
  };
  CG_GeometrieKce->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_GeometrieKce, 1);

  const TPointRowButtons buttons = MakePointRowButtons(
      this, [this] { BB_PridatClick(); }, [this] { BB_EditovatClick(); }, [this] { BB_OdstranitClick(); });
  BB_Pridat = buttons.Pridat;
  BB_Editovat = buttons.Editovat;
  BB_Odstranit = buttons.Odstranit;
  SideColumn = buttons.Column;
  layout->addLayout(SideColumn);
  // Comes last because it needs the grid and the buttons. It reads the grid alone, so it may run
  // in the constructor, where the pure virtual Shape() cannot be called yet.
  UpdateButtons();
}

// Binds the same document again, which makes the table take over a changed number of points.
void TSubForm_TvarKce::Refresh() { SetDocument(bound_); }

void TSubForm_TvarKce::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  bound_ = Value;
  // Must precede the lines below, since Shape() answers for the document bound here. A null
  // document leaves the table with no rows.
  BindDocument(Value);
  CG_GeometrieKce->Rows().SetCount(Shape() ? Shape()->GetCount() : 0);
  CG_GeometrieKce->Cells()->RefreshAll();
  updatingGuard.Release();
  UpdateButtons();
}

// Brings the table and the stored marks together when the panel appears. The marks go to the grid
// first under the updating flag, so that the grid's focus events cannot overwrite them; then the
// current mark is put on the row that ended up focused.
void TSubForm_TvarKce::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TQLRadaBodu* row = Shape();
  if (!row) return;
  velt::ScopedFlag updatingGuard(Updating);
  ShowRowMarks(*row, *CG_GeometrieKce);
  updatingGuard.Release();
  SetCurrentPoint(FocusedRow());
  UpdateButtons();
}

std::int32_t TSubForm_TvarKce::FocusedRow() const { return CG_GeometrieKce->Cells()->FocusedRow(); }

void TSubForm_TvarKce::FocusRow(std::int32_t Row) {
  CG_GeometrieKce->Cells()->SetFocusedRow(Row);
  // Focusing the focused row again makes its point current all the same.
  SetCurrentPoint(Row);
  UpdateButtons();
}

void TSubForm_TvarKce::RedrawLayer() {
  if (Layer) Layer->Refresh();
}

// Point numbers equal the layer's item numbers, so Point is passed on unchanged. Without a layer
// nothing happens.
void TSubForm_TvarKce::RedrawItem(std::int32_t Point) {
  if (!Layer) return;
  Layer->InvalidateItem(Point);
  Layer->RefreshItem(Point);
}

// Row counts from 0, whereas the callback receives point numbers from 1, ready for RedrawItem.
void TSubForm_TvarKce::SetCurrentPoint(std::int32_t Row) {
  if (TQLRadaBodu* row = Shape()) MoveCurrentMark(*row, Row, [this](std::int32_t Point) { RedrawItem(Point); });
}

void TSubForm_TvarKce::UpdateButtons() {
  const std::int32_t row = FocusedRow(), count = CG_GeometrieKce->Rows().Count();
  BB_Editovat->setEnabled(row > 0 && row < count);
  // With four points and a kept last point, rows 1 and 2 can be deleted; otherwise rows 1 to 3
  // can. With two points neither kind allows deletion, so the origin and one more point remain.
  BB_Odstranit->setEnabled(keepsLastPoint_ ? row > 0 && row < count - 1 : row > 0 && row < count && count > 2);
}

void TSubForm_TvarKce::RefreshRows() { CG_GeometrieKce->Cells()->RefreshAll(); }

void TSubForm_TvarKce::BB_PridatClick() { OpenDialog(1, 0); }

// Also reached by a double click in the table, where the disabled button gives no protection, so
// range and origin are checked again here.
void TSubForm_TvarKce::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  if (!Shape() || row < 0 || row >= Shape()->GetCount()) return;
  if (row == 0) {
    Error("Souřadnice počátku konstrukce nelze měnit.");
    return;
  }
  OpenDialog(2, row + 1);
}

// Needs a bound document, as Shape() is dereferenced unchecked. A current and selected point with
// state 3 becomes (3 | 4) & ~2 = 5: still current, marked for deletion, no longer selected.
void TSubForm_TvarKce::MarkForDeletion(std::int32_t Point) {
  TQLRadaBodu& row = *Shape();
  SetTvarKceState(row, Point,
                  static_cast<std::uint8_t>((TvarKceState(row, Point) | kTvarKceMazany) & ~kTvarKceVybrany));
  RedrawItem(Point);
}

std::string TSubForm_TvarKce::DeletePointQuestion(std::int32_t Point) const {
  const TBodRady p = Shape()->GetPoint(Point);
  const std::string unit = QuantityUnit(kLengthQuantity);
  // The row's Y is written as X and its X as Z, each in the format of the cell that shows it, so
  // the question repeats the numbers as the table has them. A document must be bound.
  return "Chcete vypustit bod:\rX: " + FormatFloatByAttr(FC_X->AttrFormat(), true, p.Y) + unit +
         "\rZ: " + FormatFloatByAttr(FC_Y->AttrFormat(), true, p.X) + unit;
}

std::string TSubForm_TvarKce::DeleteSelectedQuestion(std::int32_t Selected, std::int32_t Count) {
  char question[160];
  // The text with two numbers of full 32-bit length stays under 100 bytes, so the buffer does not
  // cut it.
  std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané vrcholy (aktuální počet: %d z %d)",
                Selected, Count);
  return question;
}

// --- TSubForm_NastaveniTvarKce -------------------------------------------------------------------

TSubForm_NastaveniTvarKce::TSubForm_NastaveniTvarKce(QWidget* Parent, const char* Name) : QWidget(Parent) {
  setObjectName(QLatin1String(Name));
  GB_KresleniKonstrukce = new QGroupBox(QStringLiteral("Kreslení konstrukce"), this);
  GB_KresleniKonstrukce->setGeometry(4, 4, 300, 160);
  auto* grid = new QGridLayout(GB_KresleniKonstrukce);
  auto button = [this](const char* ButtonName) {
    auto* b = new QPushButton(GB_KresleniKonstrukce);
    b->setObjectName(QLatin1String(ButtonName));
    b->setFixedWidth(40);
    return b;
  };
  grid->addWidget(new QLabel(QStringLiteral("Konstrukce:"), GB_KresleniKonstrukce), 0, 0);
  BB_BarvaKonstrukce = button("BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  auto* width = new QHBoxLayout;
  width->addWidget(new QLabel(QStringLiteral("Tl. čáry:"), GB_KresleniKonstrukce));
  FE_TlCary = new TFloatEdit(GB_KresleniKonstrukce);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  // A pen's width on paper, in millimetres whatever the model's units: a plain number in its range.
  velt::QuantityEntry(FE_TlCary, velt::ql_unit::kRatio2,
                      {.KeepFormat = true, .Range = velt::FieldRange(velt::kLineWidthRange), .AllowEmpty = true});
  FE_TlCary->setFixedWidth(50);
  width->addWidget(FE_TlCary);
  width->addWidget(new QLabel(QStringLiteral("[mm]"), GB_KresleniKonstrukce));
  grid->addLayout(width, 0, 3);
  // The table holds the addresses of the member pointers, so the loop below both creates the
  // widgets and fills the members in.
  const struct {
    const char* label;
    QCheckBox** check;
    const char* checkName;
    QPushButton** button;
    const char* buttonName;
  } rows[] = {{"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"},
              {"Značky bodů:", &CB_ZnackyBodu, "CB_ZnackyBodu", &BB_BarvaZnackyBodu, "BB_BarvaZnackyBodu"},
              {"Popis bodů:", &CB_PopisBodu, "CB_PopisBodu", &BB_BarvaPopisBodu, "BB_BarvaPopisBodu"},
              {"Čísla bodů:", &CB_CislaBodu, "CB_CislaBodu", &BB_BarvaCislaBodu, "BB_BarvaCislaBodu"}};
  // Grid row 0 is already taken by the structure's colour and line width.
  int r = 1;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), GB_KresleniKonstrukce), r, 0);
    *row.check = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniKonstrukce);
    (*row.check)->setObjectName(QLatin1String(row.checkName));
    grid->addWidget(*row.check, r, 1);
    *row.button = button(row.buttonName);
    grid->addWidget(*row.button, r, 2);
    // Qt emits clicked for user actions but not for setChecked(), so LoadControls can set the
    // boxes without triggering a store.
    connect(*row.check, &QCheckBox::clicked, this, [this] { CB_CelkoveKotyClick(); });
    ++r;
  }
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { CB_CelkoveKotyClick(); };
  using TColourOf = TColor& (*)(const TTvarKceFields&);
  // Copies the button pointers, so it has to stand after the loop that creates them. Each function
  // picks one colour and returns a reference into the settings themselves, not into the temporary
  // Fields() value.
  const struct {
    QPushButton* button;
    TColourOf colour;
  } colours[] = {{BB_BarvaKonstrukce, [](const TTvarKceFields& F) -> TColor& { return F.BarvaKonstrukce; }},
                 {BB_BarvaCelkoveKoty, [](const TTvarKceFields& F) -> TColor& { return F.BarvaCelkoveKoty; }},
                 {BB_BarvaZnackyBodu, [](const TTvarKceFields& F) -> TColor& { return F.BarvaZnackyBodu; }},
                 {BB_BarvaPopisBodu, [](const TTvarKceFields& F) -> TColor& { return F.BarvaPopisBodu; }},
                 {BB_BarvaCislaBodu, [](const TTvarKceFields& F) -> TColor& { return F.BarvaCislaBodu; }}};
  for (const auto& c : colours) {
    const TColourOf colour = c.colour;
    // The function pointer is captured by value because the table ends with the constructor. Layer
    // is read at the moment of the click, so Setup may attach it later.
    connect(c.button, &QPushButton::clicked, this, [this, colour] {
      if (Layer) EditColour(colour(Layer->ShapeSettings().Fields()));
    });
  }
}

void TSubForm_NastaveniTvarKce::Setup(TLayer_TvarKce* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

// Copies the settings into the controls. It runs on each paint as well as from Setup and
// EditColour, so it must be cheap to repeat and must change nothing when the values already agree.
void TSubForm_NastaveniTvarKce::LoadControls() {
  if (!Layer) return;
  const TTvarKceFields s = Layer->ShapeSettings().Fields();
  // Setting the width may report a change through OnChangedValue; the flag makes
  // CB_CelkoveKotyClick ignore it instead of storing half-loaded controls.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_ZnackyBodu->setChecked(s.ZnackyBodu.Always);
  CB_PopisBodu->setChecked(s.PopisBodu.Always);
  CB_CislaBodu->setChecked(s.CislaBodu.Always);
  SetColourStyle(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColourStyle(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourStyle(BB_BarvaZnackyBodu, s.BarvaZnackyBodu);
  SetColourStyle(BB_BarvaPopisBodu, s.BarvaPopisBodu);
  SetColourStyle(BB_BarvaCislaBodu, s.BarvaCislaBodu);
  // While the user types, a repaint must not replace the unfinished number with the stored one.
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniTvarKce::StoreControls() {
  if (!Layer) return;
  // The const applies to the set of fields only: its members refer to the layer's settings, so the
  // assignments below change those directly.
  const TTvarKceFields s = Layer->ShapeSettings().Fields();
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.ZnackyBodu.Always = CB_ZnackyBodu->isChecked();
  s.PopisBodu.Always = CB_PopisBodu->isChecked();
  s.CislaBodu.Always = CB_CislaBodu->isChecked();
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  // Text that is no number, or a width outside the permitted range, leaves the stored width as it
  // was, while the check boxes are stored regardless.
  if (valid && velt::kLineWidthRange.Holds(width)) s.TlCary = width;
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniTvarKce::CB_CelkoveKotyClick() {
  if (Updating || !Layer) return;
  // The layer is invalidated while the old settings still hold and refreshed after the new ones
  // are stored, so both looks are covered.
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

// The dialog works on a copy, so cancelling leaves the setting and the document's modified state
// untouched. Colour refers into the layer's settings, and the caller has checked that Layer is
// set.
void TSubForm_NastaveniTvarKce::EditColour(TColor& Colour) {
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  Layer->Invalidate();
  Colour = c;
  // Recolours the button from the value just stored.
  LoadControls();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniTvarKce::paintEvent(QPaintEvent* Event) {
  // Loading before painting lets the page follow settings changed elsewhere, without any
  // notification.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniTvarKce::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The group box starts 4 pixels from the left, and 8 leaves the same gap on the right: a page
  // 300 wide gives a box of 292. Below 8 the width is held at 0, and the height never changes.
  GB_KresleniKonstrukce->resize(std::max(0, width() - 8), GB_KresleniKonstrukce->height());
}
