/*
 * Shows and edits the soil interfaces of a 2D profile, each a row of points, together with the
 * world's horizontal range and the depth below the last interface. The frame is a state machine
 * with four states: 0 selects, 1 enters a new interface, 2 edits a stored one and 3 deletes.
 * Toolbar, grid and drawing clicks lead to its UpdateState, which hands the matching row to the
 * point panel; the panel's events then write to the document's list and notify the document. The
 * drawing layers read that list, the interfaces' flags and, for the active profile layer, the
 * frame's state. Grid rows count from 0, so the list's base index is added wherever a row is
 * looked up.
 */
#include "QLZ_Profil_2D.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_RadaBodu.h"
#include "QL_Base_2D.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "gg_geom.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace velt;

namespace {

// Names this unit in RaiseInternalError; the number passed with it tells the places apart.
constexpr char kUnit[] = "QLZ_Profil_2D";
// How far a point may lie past a world edge and still lie on it.
constexpr double kEdgeEps = 1e-6;
// TColor keeps red in its lowest byte and blue in its highest, the reverse of the usual #rrggbb
// order.
constexpr TColor kRed = 0x0000FF, kLime = 0x00FF00, kBlue = 0xFF0000, kGreen = 0x008000;

// The initializer runs while the program's static objects are set up, so both layer classes are
// registered without a call from elsewhere. The bool exists only to make the lambda run.
const bool unitStarted = [] {
  RegisterGDESchemaLayers({TLayer_Profil2D::StaticClass(), TLayer_Rozhrani::StaticClass()});
  return true;
}();

// Worlds tagged 1 or 3 get a pen of 0.1 mm; the others get a width of zero world units.
TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() == 1 || World.Tag() == 3 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
}

// Returns the pressed button's code. Callers compare it with mrYes, so any other way out of the
// question counts as a refusal.
int Ask(const std::string& Text) { return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1); }
void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

std::string RangeText(double XMin, double XMax) {
  return "<" + FloatToFixedStr(1, 2, XMin) + "; " + FloatToFixedStr(1, 2, XMax) + ">";
}

// Projects P onto the line through A and B and clamps the position t to the segment, so beyond an
// end the distance is to that end. With A (0, 0), B (4, 0) and P (5, 3), t = 20/16 is cut to 1 and
// the result is the distance to B, about 3.16. Two equal points give t = 0 and the plain distance
// to A, without a division by zero.
double SegmentDistance(TXYPt P, TXYPt A, TXYPt B) {
  const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(P.X - (A.X + t * dx), P.Y - (A.Y + t * dy));
}

// Points are numbered from 1. The result is in display coordinates, so it must not be mixed with
// the stored values from GetPoint.
TXYPt Shown(const TQLRadaBodu& Row, std::int32_t I) {
  const TBodRady p = Row.GetPoint(I);
  return XYPtToDisplay(TXYPt{p.X, p.Y});
}

// Takes the bytes from the lowest up, which turns the red-first TColor into #rrggbb: 0x0000FF
// becomes #ff0000. Each byte is padded to two digits, as 8 would otherwise shorten the code.
QString ColourStyle(TColor C) {
  return QStringLiteral("background-color: #%1%2%3;")
      .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

void SetColourStyle(QWidget* Button, TColor C) {
  // Only a change restyles: a page reloads its controls on every paint.
  const QString style = ColourStyle(C);
  // Setting a style sheet schedules a repaint of the button, so doing it without a change from a
  // page's paint handler could keep the painting going.
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

}  // namespace

// --- drawing --------------------------------------------------------------------------------------

void DrawInterface(TWorld& World, const TQLRadaBodu& Row, const TNastaveniRozhrani_2D& Settings, TColor Line,
                   bool UseSettingsColours, TColor Other, bool Labels, const TQelLayer& Layer) {
  // With n points there are n - 1 lines, so an empty row or a single point draws no line; a single
  // point can still get its mark and labels below.
  const std::int32_t n = Row.GetCount();
  World.SetPenStyle(psSolid);
  World.SetPenColor(Line);
  for (std::int32_t i = 1; i < n; ++i) World.LineXY(dfPen, Shown(Row, i), Shown(Row, i + 1), true);
  if (!Labels) return;
  // IsDrawn is the layer's decision on each display option, so the same settings can give labels
  // in one layer and not in another.
  const bool marks = Layer.IsDrawn(Settings.KreslitZnackaBodu);
  const bool numbers = Layer.IsDrawn(Settings.KreslitCislaBodu);
  const bool coords = Layer.IsDrawn(Settings.KreslitSouradnice);
  if (!marks && !numbers && !coords) return;
  World.SetTextHeight(TUnitsValue{2.0, unMM});
  // One millimetre in world units: marks and label offsets are built from it, so their size
  // follows the paper or screen and not the model's dimensions.
  const double mm = World.MMToWorld(1);
  for (std::int32_t i = 1; i <= n; ++i) {
    const TXYPt p = Shown(Row, i);
    if (marks) {
      // The settings' own colours apply only in the normal drawing; a selected, deleted or
      // inactive interface passes Other, so its labels take the same colour as its line.
      World.SetPenColor(UseSettingsColours ? Settings.BarvaZnackaBodu : Other);
      World.LineXY(dfPen, TXYPt{p.X - mm, p.Y}, TXYPt{p.X + mm, p.Y}, true);
      World.LineXY(dfPen, TXYPt{p.X, p.Y - mm}, TXYPt{p.X, p.Y + mm}, true);
    }
    if (numbers) {
      World.SetTextFontColor(UseSettingsColours ? Settings.BarvaCislaBodu : Other);
      // The number is set 3 mm to one side of the point in Y and the coordinates 1 mm to the
      // other, so the two texts do not cover each other.
      World.TextOutXY(TXYPt{p.X + mm, p.Y + 3 * mm}, std::to_string(i), true);
    }
    if (coords) {
      World.SetTextFontColor(UseSettingsColours ? Settings.BarvaSouradnice : Other);
      const TBodRady q = Row.GetPoint(i);
      // The text gives the stored coordinates q, while its place comes from the display point p;
      // printing p would show converted values.
      World.TextOutXY(TXYPt{p.X + mm, p.Y - mm}, XYPtToText(TXYPt{q.X, q.Y}, 2), true);
    }
  }
}

// Uses whatever pen colour and width the caller has set. The foot runs over the whole world width,
// but the two sides stand at the terrain's first and last points and rise only to them. Without a
// terrain row, or with an empty one, just the foot is drawn.
void DrawWorldBox(TWorld& World, const TQLBase2D& Document, const TQLRadaBoduList& Interfaces) {
  const double bottom = Document.YMin;
  World.LineXY(dfPen, XYPtToDisplay(TXYPt{Document.XMin, bottom}), XYPtToDisplay(TXYPt{Document.XMax, bottom}),
               true);
  if (Interfaces.GetCount() == 0) return;
  const TQLRadaBodu& terrain = *Interfaces.GetRow(Interfaces.GetBaseIndex());
  if (terrain.GetCount() == 0) return;
  const TBodRady first = terrain.GetPoint(1), last = terrain.GetPoint(terrain.GetCount());
  World.LineXY(dfPen, XYPtToDisplay(TXYPt{first.X, bottom}), XYPtToDisplay(TXYPt{first.X, first.Y}), true);
  World.LineXY(dfPen, XYPtToDisplay(TXYPt{last.X, bottom}), XYPtToDisplay(TXYPt{last.X, last.Y}), true);
}

// --- TLayer_Profil2D ------------------------------------------------------------------------------

TLayer_Profil2D::TLayer_Profil2D(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), ownSettings_(std::make_unique<TNastaveniRozhrani_2D>()) {
  // Settings is the pointer the drawing reads; it starts at the object that ownSettings_ keeps
  // alive for the layer's lifetime.
  Settings = ownSettings_.get();
  // Added to the existing attributes, so what the base layer has set stays on.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

TLayer_Profil2D::~TLayer_Profil2D() = default;

// One item for each interface and one more, drawn last, for the current row and the world box.
// With 3 interfaces, items 0 to 2 are the interfaces and item 3 is the extra one.
std::int32_t TLayer_Profil2D::GetItemCount() {
  if (!Frame || !Document) return 0;
  return Document->GetRozhrani().GetCount() + 1;
}

// Interfaces are drawn thin with their labels; the extra item then goes over them with a wide pen
// and no labels, in the colour of the frame's state.
void TLayer_Profil2D::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!Frame || !Document) return;
  const TQLRozhrani2DList& list = Document->GetRozhrani();
  const std::int32_t count = list.GetCount();
  World->SetPenWidth(ThinPen(*World));
  if (Item < count) {
    const TQLRadaBodu& row = *list.GetRow(list.GetBaseIndex() + Item);
    // An inactive layer draws its interfaces in the sleeping colour, whatever their flags say, and
    // leaves out the extra item further down.
    if (!Active()) {
      DrawInterface(*World, row, *Settings, ColorSleepZadavani, false, ColorSleepZadavani, true, *this);
      return;
    }
    // The deletion mark is tested before the selection, because an interface chosen for deletion
    // usually carries both flags and must show red while the question is open.
    if (row.Flags & kRozhraniToDelete)
      DrawInterface(*World, row, *Settings, kRed, false, kRed, true, *this);
    else if (row.Flags & kRozhraniSelected)
      DrawInterface(*World, row, *Settings, kLime, false, kLime, true, *this);
    else
      DrawInterface(*World, row, *Settings, Settings->BarvaRozhrani, true, 0, true, *this);
    return;
  }
  if (Item != count || !Active()) return;
  TColor colour = Settings->BarvaRozhrani;
  // While a new interface is being entered this is that entry, which is not in the list yet; the
  // extra item is then the only place where it is drawn.
  TQLRadaBodu* row = Frame->CurrentRow();
  switch (Frame->State) {
    // The row can be null here, for an empty list or when no row has the focus, so it is tested
    // before its flags.
    case 0: colour = row && (row->Flags & kRozhraniSelected) ? kLime : Settings->BarvaRozhrani; break;
    case 1: colour = kBlue; break;
    case 2: colour = kGreen; break;
    case 3: colour = row && (row->Flags & kRozhraniToDelete) ? kRed : Settings->BarvaRozhrani; break;
    default: RaiseInternalError(kUnit, 4);
  }
  World->SetPenWidth(TUnitsValue{0.8, unMM});
  if (row) DrawInterface(*World, *row, *Settings, colour, false, colour, false, *this);
  // Set again for the box, since without a current row DrawInterface has not run and the pen would
  // keep an earlier colour.
  World->SetPenColor(colour);
  DrawWorldBox(*World, *Document, list);
}

// Tests the distance to each line of the interface in display coordinates, with 0.75 mm allowed on
// either side. The extra item is never hit, so clicks go to the interfaces under it, and an
// interface with fewer than two points has no line to hit.
bool TLayer_Profil2D::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || !Frame || !Document) return false;
  const TQLRozhrani2DList& list = Document->GetRozhrani();
  if (Item < 0 || Item >= list.GetCount()) return false;
  const TQLRadaBodu& row = *list.GetRow(list.GetBaseIndex() + Item);
  const double tolerance = World->MMToWorld(0.75);
  for (std::int32_t i = 1; i < row.GetCount(); ++i)
    if (SegmentDistance(Pt, Shown(row, i), Shown(row, i + 1)) <= tolerance) return true;
  return false;
}

// Starts from the whole world, since the extra item draws the box too, and grows to take in points
// of the row that lie outside it, as a new entry's points may.
TXYRect TLayer_Profil2D::GetItemRect(TWorld* World, std::int32_t Item) {
  TXYRect r{0, 0, 0, 0};
  if (!Document) return r;
  const TQLRozhrani2DList& list = Document->GetRozhrani();
  const TQLRadaBodu* row = Item < list.GetCount() ? list.GetRow(list.GetBaseIndex() + Item)
                                                  : (Frame ? Frame->CurrentRow() : nullptr);
  const TXYPt a = XYPtToDisplay(TXYPt{Document->XMin, Document->YMin});
  const TXYPt b = XYPtToDisplay(TXYPt{Document->XMax, Document->YMax});
  // The corners are sorted again after the conversion, because the display may turn an axis round.
  r = TXYRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
  if (row)
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      const TXYPt p = Shown(*row, i);
      r = TXYRect{std::min(r.X1, p.X), std::min(r.Y1, p.Y), std::max(r.X2, p.X), std::max(r.Y2, p.Y)};
    }
  // Room for the labels and the wide pen.
  const double m = World->MMToWorld(8);
  return TXYRect{r.X1 - m, r.Y1 - m, r.X2 + m, r.Y2 + m};
}

// Clicks move the focus only in state 0; while an interface is entered or edited, the row in the
// panel must not change under the user.
bool TLayer_Profil2D::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (Frame && Frame->State == 0 && Document && Item >= 0 && Item < Document->GetRozhrani().GetCount())
    Frame->SetFocusedRow(Item);
  return true;
}

bool TLayer_Profil2D::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (Frame && Frame->State == 0 && Document && Item >= 0 && Item < Document->GetRozhrani().GetCount()) {
    // The focus moves first, because UpdateState(2) edits the row that CurrentRow finds through
    // it.
    Frame->SetFocusedRow(Item);
    Frame->UpdateState(2);
  }
  return true;
}

// --- TLayer_Rozhrani ------------------------------------------------------------------------------

TLayer_Rozhrani::TLayer_Rozhrani(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {}

// The old interfaces are invalidated while the pointer still leads to them, and the layer is
// refreshed once the new ones are in place. Null is allowed and gives a layer without items.
void TLayer_Rozhrani::SetInterfaces(const TQLFaze2D* Value) {
  if (Interfaces) Invalidate();
  Interfaces = Value;
  Refresh();
}

std::int32_t TLayer_Rozhrani::GetItemCount() { return Interfaces ? Interfaces->GetRozhrani().GetCount() : 0; }

// Draws with the settings' colours and labels when KreslitZadani is set, otherwise in the sleeping
// colour without labels.
void TLayer_Rozhrani::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!Interfaces || !Settings) return;
  const TQLRozhrani2DList& list = Interfaces->GetRozhrani();
  if (Item < 0 || Item >= list.GetCount()) return;
  World->SetPenWidth(ThinPen(*World));
  const TQLRadaBodu& row = *list.GetRow(list.GetBaseIndex() + Item);
  if (KreslitZadani)
    DrawInterface(*World, row, *Settings, Settings->BarvaRozhrani, true, 0, true, *this);
  else
    DrawInterface(*World, row, *Settings, ColorSleepZadavani, false, ColorSleepZadavani, false, *this);
  // There is no extra item here, so the world box goes with the last interface and is drawn once.
  // A list without interfaces has no items and therefore no box.
  if (Item == list.GetCount() - 1 && Document) {
    World->SetPenColor(KreslitZadani ? Settings->BarvaRozhrani : ColorSleepZadavani);
    DrawWorldBox(*World, *Document, list);
  }
}

// --- TSubForm_Profil2D ----------------------------------------------------------------------------

TSubForm_Profil2D::TSubForm_Profil2D(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Profil2D"));
  setWindowTitle(QStringLiteral("Profil"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  bar->setSpacing(1);
  auto tool = [&](const QString& Text, bool Checkable) {
    auto* b = new QToolButton(this);
    b->setText(Text);
    b->setCheckable(Checkable);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
  };
  // The point tools: glyphs of our own as text marks.
  TB_BodDel = tool(QStringLiteral("−•"), true);
  TB_BodEdit = tool(QStringLiteral("✎•"), true);
  TB_BodAdd = tool(QStringLiteral("+•"), true);
  TB_BodDel->setToolTip(QStringLiteral("Odstranit bod"));
  TB_BodEdit->setToolTip(QStringLiteral("Editovat bod"));
  TB_BodAdd->setToolTip(QStringLiteral("Přidat bod"));
  bar->addWidget(new QLabel(QStringLiteral(" Rozhraní: "), this));
  TB_RozhraniSel = tool(QStringLiteral("Vybírat"), true);
  TB_RozhraniAdd = tool(QStringLiteral("Přidat"), true);
  TB_RozhraniEdit = tool(QStringLiteral("Editovat"), true);
  TB_RozhraniDel = tool(QStringLiteral("Odstranit"), true);
  LA_Bod = new QLabel(QStringLiteral(" Bod: "), this);
  bar->addWidget(LA_Bod);
  TB_Rozsahy = tool(QStringLiteral("Rozsahy"), false);
  auto* sep = new QFrame(this);
  sep->setFrameShape(QFrame::VLine);
  TS_OKST = sep;
  bar->addWidget(sep);
  TB_OK = tool(QStringLiteral("OK"), false);
  TB_Storno = tool(QStringLiteral("Storno"), false);
  TB_EndEdit = tool(QStringLiteral("Konec editace"), false);
  bar->addStretch();
  layout->addLayout(bar);
  // Matches the starting State of 0, in which interfaces are selected.
  TB_RozhraniSel->setChecked(true);

  auto* body = new QHBoxLayout;
  auto* leftPanel = new QVBoxLayout;
  leftPanel->addWidget(new QLabel(QStringLiteral("Seznam rozhraní"), this));
  CG_SeznamRozhrani = new TCellGrid(this);
  CG_SeznamRozhrani->setObjectName(QStringLiteral("CG_SeznamRozhrani"));
  LC_Nazev = new TLabelCell(this);
  CG_SeznamRozhrani->Appereance().SetHeaderRowCount(1);
  CG_SeznamRozhrani->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  TColumn* column = CG_SeznamRozhrani->Columns().Add();
  column->SetEnabled(true);
  // The column's cell is a TLabelCell, which the cast in OnDataRead relies on; another kind of
  // cell here needs a change there.
  column->SetCell(LC_Nazev);
  column->SetWidth(120);
  column->Header().Row0()->SetCaption(QStringLiteral("Název rozhraní"));
  // The list keeps room for its caption column (three square buttons over the row numbers), the
  // name column with its whole header and the scroll bar; the point table beside it takes the rest.
  const int name_width = std::max(column->Width(), fontMetrics().horizontalAdvance(QStringLiteral("Název rozhraní")) +
                                                       2 * CG_SeznamRozhrani->Appereance().IndentHorizontal() + 4);
  CG_SeznamRozhrani->setMinimumWidth(3 * CG_SeznamRozhrani->Appereance().RowHeight() + name_width +
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6);
  CG_SeznamRozhrani->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = QString::number(Row);
  };
  // The name is made from the row number and stored nowhere, so after a deletion the interfaces
  // below are renumbered by a plain refresh of the grid. Row 0 has a name of its own.
  CG_SeznamRozhrani->OnDataRead = [](TCustomCellGrid*, int Row, int, TCell* Cell) {
    static_cast<TLabelCell*>(Cell)->Caption =
        Row == 0 ? QStringLiteral("Vuver") : QStringLiteral("Rozhraní %1").arg(Row);
  };
  CG_SeznamRozhrani->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_SeznamRozhrani->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Copies the grid's selection into the interface's flag, which the drawing reads. Loading stops
  // the way back: SetDocument sets the selection from the flags and must not write them again.
  CG_SeznamRozhrani->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (Loading || !Document || Row < 0 || Row >= Document->GetRozhrani().GetCount()) return;
    TQLRadaBodu* row = Document->GetRozhrani().GetRow(Document->GetRozhrani().GetBaseIndex() + Row);
    row->Flags = Selected ? (row->Flags | kRozhraniSelected) : (row->Flags & ~kRozhraniSelected);
    if (Layer) Layer->RefreshItem(Row);
  };
  // Outside state 0 the panel holds the row being entered or edited, and a change of focus must
  // not replace it.
  CG_SeznamRozhrani->OnLFocus = [this](TCustomCellGrid*, int) {
    if (Loading || State != 0) return;
    RadaBodu->SetRadaBodu(4, CurrentRow(), Document);
    RefreshSchema();
  };
  CG_SeznamRozhrani->OnLDblClick = [this](TCustomCellGrid*) {
    if (CG_SeznamRozhrani->Rows().Count() > 0) UpdateState(2);
  };
  leftPanel->addWidget(CG_SeznamRozhrani, 1);
  body->addLayout(leftPanel);
  auto* rightPanel = new QVBoxLayout;
  LA_JednoRozhrani = new QLabel(QStringLiteral("Aktuální rozhraní"), this);
  rightPanel->addWidget(LA_JednoRozhrani);
  // The panel takes over the OK, Storno and end-of-edit buttons with their separator, so these
  // have to be created before it.
  RadaBodu = new TSubForm_RadaBodu(this, TB_OK, TB_Storno, TB_EndEdit, TS_OKST);
  RadaBodu->SetShowTyp(true);
  rightPanel->addWidget(RadaBodu, 1);
  body->addLayout(rightPanel, 1);
  layout->addLayout(body, 1);

  // The point-row panel's events: every change through the document's interface list.
  auto index = [this] { return Document->GetRozhrani().GetBaseIndex() + FocusedRow(); };
  // The list checks the point first and leaves a text in Msg when it refuses it. Only an accepted
  // point is reported to the document, so that data tied to the interface does not follow a change
  // that never happened. The other point events below keep to the same order.
  RadaBodu->OnInsertPoint = [this, index](TQLRadaBodu&, TXYPt P, std::string& Msg, std::int32_t& I,
                                          std::int32_t& Result, std::int32_t Side) {
    const std::int32_t r = index();
    Document->GetRozhrani().InsertRowPoint(r, P, Msg, I, Result, Side);
    if (!Msg.empty()) return;
    Document->RozhraniPointInserted(r, I, Document->GetRozhrani().GetRow(r)->GetPoint(I));
    Document->ProfilChanged();
  };
  // A stored interface takes a new point between its ends only, as its insert checks.
  RadaBodu->NewPointXRange = [this]() -> std::optional<TEntryRange> {
    // Only a stored interface under edit, with two points or more, is limited; for a new entry
    // nullopt sets no range, so its points may go on past the present ends.
    if (RadaBodu->Mode != 2 || !RadaBodu->RadaBodu || RadaBodu->RadaBodu->GetCount() < 2) return std::nullopt;
    return RadaBodu->RadaBodu->InsertXRange();
  };
  RadaBodu->OnChangePoint = [this, index](TQLRadaBodu&, std::int32_t& I, std::string& Msg, std::int32_t& Result,
                                          std::int32_t Side, TXYPt P) {
    // A changed point is typed: beyond the world it is refused, where the interface would take a
    // free end onto the edge without a word.
    if (Document && TQLBase2D::BeyondWorld(P.X, Document->XMin, Document->XMax)) {
      Msg = TQLRadaBodu::OutOfRangeMessage(Document->XMin, Document->XMax);
      Result = 1;
      return;
    }
    const std::int32_t r = index();
    Document->GetRozhrani().ChangeRowPoint(r, I, P, Msg, Result, Side);
    if (!Msg.empty()) return;
    Document->RozhraniPointChanged(r, I);
    Document->ProfilChanged();
  };
  RadaBodu->OnDeletePoint = [this, index](TQLRadaBodu& Row, std::int32_t I, std::string& Msg, std::int32_t& Result) {
    const std::int32_t r = index();
    // Copied before the deletion, because the document is told which point went and the row no
    // longer has it by then.
    const TBodRady removed = Row.GetPoint(I);
    Document->GetRozhrani().DeleteRowPoint(r, I, Msg, Result);
    if (!Msg.empty()) return;
    Document->RozhraniPointDeleted(r, I, removed);
    Document->ProfilChanged();
  };
  RadaBodu->OnChangeType = [this, index](TQLRadaBodu&, std::int32_t Kind, std::string& Msg) {
    // While the frame is loading, a change of type comes from filling the controls and not from
    // the user.
    if (Loading) return;
    Document->GetRozhrani().SetRowKind(index(), Kind, Msg);
    if (Msg.empty()) Document->ProfilChanged();
  };
  RadaBodu->OnOK = [this](TQLRadaBodu*& Row, bool& Result) { NewInterfaceOK(Row, Result); };
  // The panel lets go of the row before NewRow frees it, and NewRow is gone before UpdateState(0),
  // which would otherwise ask the same question a second time.
  RadaBodu->OnStorno = [this](TQLRadaBodu*&, bool& Result) {
    Result = false;
    if (Ask("Opravdu zrušit zadávání rozhraní?") != mrYes) return;
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    NewRow.reset();
    UpdateState(0);
    Result = true;
  };
  RadaBodu->OnEndEdit = [this] { UpdateState(0); };
  RadaBodu->OnPointChanged = RadaBodu->OnPointDeleted = [this](std::int32_t) { RefreshSchema(); };
  RadaBodu->OnPointAdded = [this](std::int32_t Index) {
    // Remembers which points of a new interface were clicked and not typed; NewInterfaceOK treats
    // clicked ends past a world edge as lying on the edge. The coordinates are read back from the
    // row, so they later compare as exactly equal.
    if (State == 1 && NewRow && RadaBodu->Clicking) {
      const TBodRady p = NewRow->GetPoint(Index);
      ClickedPoints.push_back(TXYPt{p.X, p.Y});
    }
    RefreshSchema();
  };

  connect(TB_RozhraniSel, &QToolButton::clicked, this, [this] { UpdateState(0); });
  connect(TB_RozhraniAdd, &QToolButton::clicked, this, [this] { UpdateState(1); });
  connect(TB_RozhraniEdit, &QToolButton::clicked, this, [this] { UpdateState(2); });
  connect(TB_RozhraniDel, &QToolButton::clicked, this, [this] { UpdateState(3); });
  connect(TB_BodAdd, &QToolButton::clicked, this, [this] { PointButtonClick(TB_BodAdd, 1); });
  connect(TB_BodEdit, &QToolButton::clicked, this, [this] { PointButtonClick(TB_BodEdit, 2); });
  connect(TB_BodDel, &QToolButton::clicked, this, [this] { PointButtonClick(TB_BodDel, 3); });
  connect(TB_Rozsahy, &QToolButton::clicked, this, [this] { RozsahyClick(); });
}

TSubForm_Profil2D::~TSubForm_Profil2D() {
  // The point-row panel must not keep a row that goes with this frame.
  RadaBodu->SetEntryMode(0);
  RadaBodu->SetRadaBodu(4, nullptr, nullptr);
}

void TSubForm_Profil2D::SetDocument(TQLBase* Value) {
  // A document of another kind gives null here and the frame then behaves as if it had none.
  Document = dynamic_cast<TQLBase2D*>(Value);
  // Keeps the grid's selection and focus events from acting while the rows are filled; it is
  // released before the panel and the state are set up.
  velt::ScopedFlag loadingGuard(Loading);
  const std::int32_t n = Document ? Document->GetRozhrani().GetCount() : 0;
  CG_SeznamRozhrani->Rows().SetCount(n);
  for (std::int32_t r = 0; r < n; ++r)
    CG_SeznamRozhrani->Rows().SetLSelected(
        r, (Document->GetRozhrani().GetRow(Document->GetRozhrani().GetBaseIndex() + r)->Flags & kRozhraniSelected) !=
               0);
  loadingGuard.Release();
  RadaBodu->SetRadaBodu(4, nullptr, Document);
  NewRow.reset();
  // The state is cleared by hand first, so UpdateState(0) finds no open entry and asks nothing
  // about the former document.
  old_ = State = 0;
  UpdateState(0);
}

void TSubForm_Profil2D::SetSchema(TCustomGDESchema* ASchema, TCustomGDEAdmin* AAdmin, TCustomStaticSchemaView* AView) {
  Schema = ASchema;
  Admin = AAdmin;
  View = AView;
  RadaBodu->AttachSchema(ASchema, AAdmin);
}

// An open entry or edit is ended through UpdateState(0). The user can refuse to drop a new
// interface; State then stays 1 and the frame must not be left.
bool TSubForm_Profil2D::CanLeave() {
  if (State == 1 || State == 2) {
    UpdateState(0);
    return State == 0;
  }
  return true;
}

std::int32_t TSubForm_Profil2D::FocusedRow() const { return CG_SeznamRozhrani->Cells()->FocusedRow(); }

void TSubForm_Profil2D::SetFocusedRow(std::int32_t Row) {
  CG_SeznamRozhrani->Cells()->SetFocusedRow(Row);
  // In states 1 and 2 the panel keeps the row it works on.
  if (State == 0) RadaBodu->SetRadaBodu(4, CurrentRow(), Document);
  RefreshSchema();
}

// A new entry takes precedence over the focused row, so code that wants the stored interface has
// to run after NewRow is reset. Returns null without a document or a valid focus.
TQLRadaBodu* TSubForm_Profil2D::CurrentRow() const {
  if (NewRow) return NewRow.get();
  if (!Document) return nullptr;
  const TQLRozhrani2DList& list = Document->GetRozhrani();
  const std::int32_t r = FocusedRow();
  if (r < 0 || r >= list.GetCount()) return nullptr;
  return list.GetRow(list.GetBaseIndex() + r);
}

void TSubForm_Profil2D::RefreshSchema() {
  if (Schema) Schema->InvalidateAll();
}

void TSubForm_Profil2D::EndPointEntry() {
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) {
    b->setChecked(false);
    b->setEnabled(false);
  }
  LA_Bod->setEnabled(false);
  RadaBodu->SetEntryMode(0);
}

void TSubForm_Profil2D::PointButtonClick(QToolButton* Button, std::int32_t Mode) {
  // One of the three at most is down; pressing the down one again releases it.
  const bool down = Button->isChecked();
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel})
    if (b != Button) b->setChecked(false);
  // Qt toggles a checkable button before it sends clicked, so its state already shows the result
  // of this press: down starts the mode, up ends point entry.
  RadaBodu->SetEntryMode(down ? Mode : 0);
}

// The one place where State changes during use. Each case sets the buttons, the list and the
// panel's row together, so that they cannot contradict each other. A request can be refused, so a
// caller that depends on the new state must read State afterwards, as CanLeave does.
void TSubForm_Profil2D::UpdateState(std::int32_t S) {
  if (S < 0 || S > 3) RaiseInternalError(kUnit, 1);
  const std::int32_t old = State;
  // The four buttons are not an exclusive group in Qt: a click toggles only the pressed one, so
  // the others are released here and a refused press is put back.
  auto group1 = [this](QToolButton* Down) {
    for (QToolButton* b : {TB_RozhraniSel, TB_RozhraniAdd, TB_RozhraniEdit, TB_RozhraniDel}) b->setChecked(b == Down);
  };
  auto pointButtons = [this](bool Enabled) {
    for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) b->setEnabled(Enabled);
    LA_Bod->setEnabled(Enabled);
  };
  const bool haveDocument = Document != nullptr;
  const std::int32_t count = haveDocument ? Document->GetRozhrani().GetCount() : 0;
  switch (S) {
    case 0: {
      // An entry with at least one point is dropped only after a yes. On any other answer the
      // entry and the panel stay as they are, and only the buttons return to state 1.
      if (old == 1 && NewRow && NewRow->GetCount() > 0 && Ask("Opravdu zrušit zadávání rozhraní?") != mrYes) {
        State = 1;
        group1(TB_RozhraniAdd);
        return;
      }
      EndPointEntry();
      // The panel gives up its row before NewRow is destroyed; the other order would leave it
      // pointing at a freed object.
      RadaBodu->SetRadaBodu(4, nullptr, Document);
      NewRow.reset();
      State = 0;
      group1(TB_RozhraniSel);
      CG_SeznamRozhrani->setEnabled(true);
      TB_Rozsahy->setEnabled(haveDocument);
      TB_RozhraniAdd->setEnabled(haveDocument);
      TB_RozhraniEdit->setEnabled(count > 0);
      TB_RozhraniDel->setEnabled(count > 0);
      // With NewRow gone, CurrentRow is the focused interface again, or null for an empty list.
      RadaBodu->SetRadaBodu(4, CurrentRow(), Document);
      LA_JednoRozhrani->setText(QStringLiteral("Aktuální rozhraní"));
      RefreshSchema();
      break;
    }
    case 1: {
      if (!haveDocument) return UpdateState(0);
      // With SingleInterface set, a second interface is refused before anything has changed; only
      // the button that the click pressed has to be put back.
      if (SingleInterface && count > 0) {
        ShowError("Jde zadávat pouze jediné rozhraní!");
        State = old;
        group1(TB_RozhraniSel);
        return;
      }
      State = 1;
      group1(TB_RozhraniAdd);
      CG_SeznamRozhrani->setEnabled(false);
      pointButtons(true);
      TB_Rozsahy->setEnabled(false);
      TB_RozhraniEdit->setEnabled(false);
      TB_RozhraniDel->setEnabled(false);
      // Empty: the user enters every point, and an entry without points is dropped silently.
      NewRow = std::make_unique<TQLRozhrani2D>();
      // Clicks of an earlier entry must not count for this one, where a typed end could happen to
      // have the same coordinates.
      ClickedPoints.clear();
      RadaBodu->SetRadaBodu(1, NewRow.get(), Document);
      LA_JednoRozhrani->setText(QStringLiteral("Nové rozhraní"));
      RefreshSchema();
      TB_BodAdd->setChecked(true);
      // setChecked sends no clicked signal, so the handler is called directly to start adding
      // points at once.
      PointButtonClick(TB_BodAdd, 1);
      break;
    }
    case 2: {
      // The document is asked last, and only when there is an interface to edit, so that no
      // question comes up for nothing. When it refuses, the frame goes back to state 0.
      if (!haveDocument || count == 0 || !Document->IsEnabled(RadaBodu->EnableKind)) {
        State = old == 2 ? 0 : old;
        return UpdateState(0);
      }
      State = 2;
      group1(TB_RozhraniEdit);
      CG_SeznamRozhrani->setEnabled(false);
      pointButtons(true);
      TB_Rozsahy->setEnabled(false);
      TB_RozhraniAdd->setEnabled(false);
      TB_RozhraniDel->setEnabled(false);
      // The panel gets the stored interface itself and no copy: each accepted point is in the
      // document at once, and ending the edit only returns to state 0.
      RadaBodu->SetRadaBodu(2, CurrentRow(), Document);
      LA_JednoRozhrani->setText(QStringLiteral("Editace rozhraní"));
      RefreshSchema();
      TB_BodEdit->setChecked(true);
      PointButtonClick(TB_BodEdit, 2);
      break;
    }
    case 3: {
      State = 3;
      group1(TB_RozhraniDel);
      // Deletion lasts for this one call. DeleteInterfaces may return early with buttons disabled
      // and relies on the UpdateState(0) that follows to enable them again.
      DeleteInterfaces();
      UpdateState(0);
      break;
    }
  }
  old_ = old;
}

// Deletes the selected interfaces or, when none is selected, the focused one. The victims are
// marked and redrawn before the question, so the user sees them in red while deciding.
void TSubForm_Profil2D::DeleteInterfaces() {
  if (!Document) return;
  TQLRozhrani2DList& list = Document->GetRozhrani();
  TRows& rows = CG_SeznamRozhrani->Rows();
  const std::int32_t selected = rows.LSelectedCount();
  // At least one interface has to remain: of three, two can be selected for deletion, but not all
  // three. A single interface cannot be deleted even when it is only focused.
  if (selected == rows.Count() || list.GetCount() <= 1) {
    ShowError("Nelze smazat všechna zadaná rozhraní!");
    return;
  }
  CG_SeznamRozhrani->setEnabled(false);
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel, TB_Rozsahy, TB_RozhraniAdd, TB_RozhraniEdit})
    b->setEnabled(false);
  LA_JednoRozhrani->setText(QStringLiteral("Odstraňované rozhraní"));
  if (!Document->IsEnabled(RadaBodu->EnableKind)) return;
  const std::int32_t base = list.GetBaseIndex();
  auto mark = [&](std::int32_t Row, bool On) {
    TQLRadaBodu* r = list.GetRow(base + Row);
    r->Flags = On ? (r->Flags | kRozhraniToDelete) : (r->Flags & ~kRozhraniToDelete);
  };
  if (selected == 0) {
    const std::int32_t row = FocusedRow();
    if (row < 0 || row >= list.GetCount()) return;
    // Only the focused interface is marked here, and the mark is taken off again if the user or
    // the list refuses the deletion.
    mark(row, true);
    RefreshSchema();
    if (Ask("Opravdu odstranit vybrané rozhraní?") == mrYes) {
      Document->RozhraniDeleting(base + row);
      std::string msg;
      list.DeleteRow(base + row, msg);
      if (!msg.empty()) {
        ShowError(msg);
        mark(row, false);
      } else {
        Document->ProfilChanged();
        // The grid holds no interfaces, only a row count and selection, so its row must go
        // together with the one in the list.
        rows.Delete(row);
        CG_SeznamRozhrani->Cells()->RefreshAll();
      }
    } else {
      mark(row, false);
    }
    RefreshSchema();
    return;
  }
  // Sets or clears the mark on every row, so none is left over from before.
  for (std::int32_t r = 0; r < rows.Count(); ++r) mark(r, rows.LSelected(r));
  RefreshSchema();
  if (Ask("Opravdu odstranit vybraná rozhraní?") == mrYes) {
    // Goes from the last row to the first, because a deletion moves the rows after it. With rows 1
    // and 3 selected, 3 goes first and 1 keeps its place; the other way round, the old row 3 would
    // have become row 2.
    for (std::int32_t r = rows.Count() - 1; r >= 0; --r) {
      if (!rows.LSelected(r)) continue;
      std::string msg;
      list.DeleteRow(base + r, msg);
      if (!msg.empty()) {
        ShowError(msg);
        // A refused interface stays in both the list and the grid, and the remaining ones are
        // still tried.
        continue;
      }
      Document->RozhraniDeleted(base + r);
      rows.Delete(r);
    }
    Document->ProfilChanged();
    CG_SeznamRozhrani->Cells()->RefreshAll();
  }
  // Takes the marks off whatever is left, after a no as well as after a refusal by the list.
  for (std::int32_t r = 0; r < list.GetCount(); ++r) mark(r, false);
  RefreshSchema();
}

namespace {

// Row without its points beyond the world edges. A side whose end was typed beyond its edge is cut
// where the line crosses the edge, so that the line keeps its course up to it; at a side whose end
// was clicked past the edge only the inner points beyond go, and the end still means the edge.
std::unique_ptr<TQLRadaBodu> WithoutPointsBeyond(const TQLRadaBodu& Row, double XMin, double XMax,
                                                 bool LeftClicked, bool RightClicked) {
  // All the work is on a copy; the caller's row stays as the user entered it.
  std::unique_ptr<TQLRadaBodu> kept = Row.CloneRow();
  const std::int32_t first = kept->GetBaseIndex();
  for (const bool right : {true, false}) {
    const double edge = right ? XMax : XMin;
    auto past = [&](std::int32_t I) {
      // A point within kEdgeEps of the edge counts as lying on it and is kept.
      const double x = kept->GetPoint(I).X;
      return right ? x > edge + kEdgeEps : x < edge - kEdgeEps;
    };
    // The pass for the right side may have removed every point.
    if (kept->GetCount() == 0) break;
    // step leads from the end inwards, so the same code serves both sides: -1 from the last point,
    // +1 from the first.
    const std::int32_t end = right ? kept->GetLastIndex() : first, step = right ? -1 : 1;
    if (!past(end)) continue;
    // The row is sorted along x: the points beyond an edge follow one another at its end.
    std::int32_t inside = end;
    while (inside >= first && inside <= kept->GetLastIndex() && past(inside)) inside += step;
    const bool clicked = right ? RightClicked : LeftClicked;
    const bool any = inside >= first && inside <= kept->GetLastIndex();
    TBodRady cut{};
    // No cut for a clicked end, when no point is left inside, or when the last inside point
    // already lies on the edge, where a cut would double it.
    const bool cutAdded = !clicked && any && std::fabs(kept->GetPoint(inside).X - edge) > kEdgeEps;
    if (cutAdded) {
      // a is the last point inside and b its neighbour past the edge, so their X differ and the
      // division holds. For an edge at 10 with a (8, 2) and b (12, 4), the cut is at Y = 2 + 2 * 2
      // / 4 = 3.
      const TBodRady a = kept->GetPoint(inside), b = kept->GetPoint(inside - step);
      cut = MakeBodRady(false, edge, a.Y + (b.Y - a.Y) * (edge - a.X) / (b.X - a.X));
    }
    // The clicked end stays for the edge; every other point beyond goes.
    std::vector<std::int32_t> gone;
    // Runs from the first point past the edge out to the end of the row, upwards on the right and
    // downwards on the left.
    for (std::int32_t i = inside - step; right ? i <= end : i >= end; i -= step)
      if (!(clicked && i == end)) gone.push_back(i);
    // Highest index first, so that a removal does not shift the points still to be removed. The
    // cut is added only afterwards, for the same reason.
    std::sort(gone.rbegin(), gone.rend());
    for (const std::int32_t i : gone) kept->AtClear(i);
    if (cutAdded) kept->Add(&cut);
  }
  return kept;
}

}  // namespace

// Stores the finished entry in the document. Result becomes true only when the list has accepted
// it; on every other way out the entry stays open with its points untouched.
void TSubForm_Profil2D::NewInterfaceOK(TQLRadaBodu*& Row, bool& Result) {
  Result = false;
  if (!Document || !Row) return;
  // Ends clicked just past the world edges are how an interface is put on the edges; every other
  // point beyond them, a typed end among them, would be moved or dropped. Say so first, and let
  // the user widen the world to keep them.
  const double xMin = Document->XMin, xMax = Document->XMax;
  const std::int32_t first = Row->GetBaseIndex(), last = Row->GetLastIndex();
  auto beyond = [&](std::int32_t I) { return TQLBase2D::BeyondWorld(Row->GetPoint(I).X, xMin, xMax); };
  // Only the first and last points can qualify. The comparison is exact, so an end that was
  // clicked and later given other coordinates counts as typed.
  auto clickedEnd = [&](std::int32_t I) {
    if (I != first && I != last) return false;
    const TBodRady p = Row->GetPoint(I);
    return std::any_of(ClickedPoints.begin(), ClickedPoints.end(),
                       [&p](const TXYPt& C) { return C.X == p.X && C.Y == p.Y; });
  };
  // The count given is of every point the user sees outside the range, the clicked ends among them.
  std::int32_t left = 0, right = 0, outside = 0;
  // left and right count the points to ask about, outside also the clicked ends. In a world from 0
  // to 10, a clicked end at -1 and typed points at 12 and 13 give outside 3, left 0 and right 2.
  for (std::int32_t i = first; i <= last; ++i) {
    if (!beyond(i)) continue;
    ++outside;
    if (clickedEnd(i)) continue;
    ++(Row->GetPoint(i).X < xMin ? left : right);
  }
  // The entry without the points left out: a copy, so that a refusal below leaves the entry as the
  // user made it.
  std::unique_ptr<TQLRadaBodu> kept;
  // When only clicked ends lie past the edges there is nothing to ask, and the row goes to the
  // list as it is.
  if (left + right > 0) {
    const std::string text = "Bodů rozhraní mimo rozsah souřadnic x " + RangeText(xMin, xMax) + ": " +
                             std::to_string(outside) +
                             ". Takové body nelze uložit.\rRozšířit rozsah tak, aby obsáhl všechny zadané body?"
                             "\r(Ne: body mimo rozsah se vynechají, Storno: pokračovat v zadávání.)";
    switch (AppMessageDlg(text, mkConfirmation, mbYesNoCancel, 0, -1)) {
      case mrYes:
        // Only a side with points asked about moves: an end clicked just past an edge still means
        // the edge.
        ApplyWorldRange(left ? Row->FirstX() : xMin, right ? Row->LastX() : xMax, Document->HloubkaPod);
        break;
      case mrNo: kept = WithoutPointsBeyond(*Row, xMin, xMax, clickedEnd(first), clickedEnd(last)); break;
      default: return;
    }
  }
  std::int32_t index = -1, err = -1;
  std::string msg;
  // err tells the outcome: 0 stored, 1 refused with a text for the user; anything else is an
  // internal error.
  Document->GetRozhrani().AddRowChecked(kept ? *kept : *Row, index, msg, err);
  switch (err) {
    case 0: {
      Document->RozhraniAdded(index);
      Document->ProfilChanged();
      // index is the position in the list; the grid's row is counted without the base index.
      const std::int32_t row = index - Document->GetRozhrani().GetBaseIndex();
      CG_SeznamRozhrani->Rows().Insert(row);
      // The list keeps its own interface: the entered one goes with the entry.
      RadaBodu->SetRadaBodu(4, nullptr, Document);
      // Row is the panel's reference to the entry, cleared before NewRow frees the object.
      Row = nullptr;
      NewRow.reset();
      CG_SeznamRozhrani->Cells()->SetFocusedRow(row);
      CG_SeznamRozhrani->Cells()->RefreshAll();
      Result = true;
      // NewRow is already empty, so this returns to selecting without asking whether to cancel the
      // entry.
      UpdateState(0);
      return;
    }
    case 1: ShowError(msg); return;
    case 2: RaiseInternalError(kUnit, 2);
    default: RaiseInternalError(kUnit, 3);
  }
}

void TSubForm_Profil2D::RozsahyClick() {
  if (!Document) return;
  // The dialog works on copies; the document changes only after it has been accepted.
  double minX = Document->XMin, maxX = Document->XMax, depth = Document->HloubkaPod;
  TWorldSizeRules rules;
  rules.GroundBelow = Document->GroundBelowLastInterface();
  // The dialog calls this before it closes, so after a refusal it stays open with the values for
  // the user to change.
  rules.Confirm = [this](double MinX, double MaxX, double Depth) { return ConfirmWorld(MinX, MaxX, Depth); };
  if (!ExecuteRozmerySveta(minX, maxX, depth, rules)) return;
  // Unchanged values leave the document alone. Exact comparison is enough, since it only has to
  // recognise values nobody touched.
  if (minX != Document->XMin || maxX != Document->XMax || depth != Document->HloubkaPod)
    ApplyWorldRange(minX, maxX, depth);
  // Hands the focused interface to the panel again, as the new range may have changed its points.
  UpdateState(0);
}

bool TSubForm_Profil2D::ConfirmWorld(double MinX, double MaxX, double Depth) {
  // Nothing would change, so neither question is asked.
  if (MinX == Document->XMin && MaxX == Document->XMax && Depth == Document->HloubkaPod) return true;
  // Points the user entered go only when the user says so, as a deletion of points does.
  if (const std::int32_t outside = Document->PointsOutsideWorld(MinX, MaxX); outside > 0) {
    const std::string text = "Bodů rozhraní mimo rozsah souřadnic x " + RangeText(MinX, MaxX) + ": " +
                             std::to_string(outside) + ".\rOpravdu odstranit body mimo rozsah?";
    if (Ask(text) != mrYes) return false;
  }
  // What follows from the interfaces (a mesh, results) goes with the old world: the document asks.
  return Document->IsEnabled(RadaBodu->EnableKind);
}

// Expects a document; the callers have checked it. Depth and horizontal range are set before the
// vertical range is computed again, and the view's world is rebuilt last, from the finished
// values. Without a view only the document changes.
void TSubForm_Profil2D::ApplyWorldRange(double MinX, double MaxX, double Depth) {
  Document->HloubkaPod = Depth;
  Document->SetWorldRange(MinX, MaxX);
  Document->RecomputeYRange();
  if (View) {
    if (TWorld* world = View->GetWorld()) {
      if (auto* schema = dynamic_cast<TCustomStaticSchema*>(Schema)) schema->ReinitializeWorld(world);
    }
  }
}

// --- TSubForm_NastaveniRozhrani_2D ----------------------------------------------------------------

TSubForm_NastaveniRozhrani_2D::TSubForm_NastaveniRozhrani_2D(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniRozhrani_2D"));
  GB_Rozhrani = new QGroupBox(QStringLiteral("Kreslení rozhraní"), this);
  auto* grid = new QGridLayout(GB_Rozhrani);
  LA_Rozhrani = new QLabel(QStringLiteral("Rozhraní :"), GB_Rozhrani);
  BB_BarvaRozhrani = new QPushButton(GB_Rozhrani);
  grid->addWidget(LA_Rozhrani, 0, 0);
  grid->addWidget(BB_BarvaRozhrani, 0, 2);
  // Builds one line of the table: caption, check box and colour button. Check and Button are
  // references to the page's members, which are filled here.
  auto row = [&](int R, const char* Caption, QCheckBox*& Check, QPushButton*& Button) {
    grid->addWidget(new QLabel(QString::fromUtf8(Caption), GB_Rozhrani), R, 0);
    Check = new QCheckBox(QStringLiteral("Kreslit"), GB_Rozhrani);
    Button = new QPushButton(GB_Rozhrani);
    grid->addWidget(Check, R, 1);
    grid->addWidget(Button, R, 2);
  };
  row(1, "Souřadnice bodu :", CB_KreslitSouradnice, BB_BarvaSouradnice);
  row(2, "Značka bodu :", CB_KreslitZnackaBodu, BB_BarvaZnackaBodu);
  row(3, "Čísla bodu :", CB_KreslitCislaBodu, BB_BarvaCislaBodu);
  CB_KreslitVzorekZeminy = new QCheckBox(QStringLiteral("Kreslit vzorek zeminy"), GB_Rozhrani);
  grid->addWidget(CB_KreslitVzorekZeminy, 4, 0, 1, 3);
  for (QCheckBox* c : {CB_KreslitSouradnice, CB_KreslitZnackaBodu, CB_KreslitCislaBodu, CB_KreslitVzorekZeminy})
    connect(c, &QCheckBox::toggled, this, [this] {
      // toggled also comes from setChecked in LoadControls; without this test, loading would store
      // half-filled controls and mark the document as modified.
      if (!Updating) StoreControls();
    });
  // Keeps a pointer to the settings' member and not to a colour, because Layer is only set later
  // by Setup; the colour is looked up at the click.
  auto colour = [this](QPushButton* Button, TColor TNastaveniRozhrani_2D::*Member) {
    connect(Button, &QPushButton::clicked, this, [this, Member] {
      if (Layer) EditColour(Layer->Settings->*Member);
    });
  };
  colour(BB_BarvaRozhrani, &TNastaveniRozhrani_2D::BarvaRozhrani);
  colour(BB_BarvaSouradnice, &TNastaveniRozhrani_2D::BarvaSouradnice);
  colour(BB_BarvaZnackaBodu, &TNastaveniRozhrani_2D::BarvaZnackaBodu);
  colour(BB_BarvaCislaBodu, &TNastaveniRozhrani_2D::BarvaCislaBodu);
  GB_Rozhrani->move(4, 4);
}

// Must be called before the page is of use, as loading and storing do nothing without a layer.
// Program kind 22 gets terrain captions and no option for the soil pattern.
void TSubForm_NastaveniRozhrani_2D::Setup(TLayer_Profil2D* ALayer, std::int32_t AProgramKind, TQLBase* ADocument) {
  Layer = ALayer;
  ProgramKind = AProgramKind;
  Document = ADocument;
  const bool rock = ProgramKind == 22;
  GB_Rozhrani->setTitle(rock ? QStringLiteral("Kreslení terénu") : QStringLiteral("Kreslení rozhraní"));
  LA_Rozhrani->setText(rock ? QStringLiteral("Vuver") : QStringLiteral("Rozhraní :"));
  CB_KreslitVzorekZeminy->setVisible(!rock);
  // The captions and the hidden option change the size the box needs.
  GB_Rozhrani->adjustSize();
  LoadControls();
}

void TSubForm_NastaveniRozhrani_2D::LoadControls() {
  if (!Layer) return;
  const TNastaveniRozhrani_2D& s = *Layer->Settings;
  // Marks the changes below as loading, so the check boxes do not write back to the settings.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitSouradnice->setChecked(s.KreslitSouradnice.Always);
  CB_KreslitZnackaBodu->setChecked(s.KreslitZnackaBodu.Always);
  CB_KreslitCislaBodu->setChecked(s.KreslitCislaBodu.Always);
  CB_KreslitVzorekZeminy->setChecked(s.KreslitVzorekZeminy.Always);
  SetColourStyle(BB_BarvaRozhrani, s.BarvaRozhrani);
  SetColourStyle(BB_BarvaSouradnice, s.BarvaSouradnice);
  SetColourStyle(BB_BarvaZnackaBodu, s.BarvaZnackaBodu);
  SetColourStyle(BB_BarvaCislaBodu, s.BarvaCislaBodu);
}

// Writes only the Always part of each option; its other parts, if set, are kept.
void TSubForm_NastaveniRozhrani_2D::StoreControls() {
  if (!Layer) return;
  TNastaveniRozhrani_2D& s = *Layer->Settings;
  s.KreslitSouradnice.Always = CB_KreslitSouradnice->isChecked();
  s.KreslitZnackaBodu.Always = CB_KreslitZnackaBodu->isChecked();
  s.KreslitCislaBodu.Always = CB_KreslitCislaBodu->isChecked();
  s.KreslitVzorekZeminy.Always = CB_KreslitVzorekZeminy->isChecked();
  Changed();
}

// The drawing is invalidated as a whole, because other layers may draw with the same settings.
void TSubForm_NastaveniRozhrani_2D::Changed() {
  if (Document) Document->SetModified(true);
  if (Layer)
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->InvalidateAll();
}

void TSubForm_NastaveniRozhrani_2D::EditColour(TColor& Colour) {
  // The dialog edits a copy, so a cancelled choice leaves the setting and the document's modified
  // mark alone.
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  Colour = c;
  LoadControls();
  Changed();
}

void TSubForm_NastaveniRozhrani_2D::paintEvent(QPaintEvent* Event) {
  // Loading at each paint picks up settings changed elsewhere, without a notification to this
  // page.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniRozhrani_2D::resizeEvent(QResizeEvent* Event) {
  // Leaves 4 pixels on either side, to match the box's position at (4, 4), and never goes below
  // 100: a page 300 wide gives 292, one 90 wide gives 100.
  GB_Rozhrani->resize(std::max(width() - 8, 100), GB_Rozhrani->sizeHint().height());
  QWidget::resizeEvent(Event);
}

// --- TQLZ_Dlg_RozmerySveta ------------------------------------------------------------------------

TQLZ_Dlg_RozmerySveta::TQLZ_Dlg_RozmerySveta(QWidget* Parent, TWorldSizeRules ARules)
    : QDialog(Parent), Rules(std::move(ARules)) {
  setObjectName(QStringLiteral("TQLZ_Dlg_RozmerySveta"));
  setWindowTitle(QStringLiteral("Rozměry světa"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  FE_MinX = new TFloatEdit(this);
  FE_MaxX = new TFloatEdit(this);
  FE_MinZ = new TFloatEdit(this);
  const char* captions[] = {"Minimální hodnota X :", "Maximální hodnota X :",
                            "Hloubka terénu od nejnižšího\nbodu posledního rozhraní :"};
  // In the same order as captions; the loop pairs them by index.
  TFloatEdit* edits[] = {FE_MinX, FE_MaxX, FE_MinZ};
  for (int i = 0; i < 3; ++i) {
    auto* unit = new QLabel(this);
    // The world's edges lie within a model's extent, as every point of it does; its foot lies at
    // most 100 m below the last interface, and below it where the ground goes on down to it. Each
    // is checked as it is left: a refused value never stands in the dialog.
    TQuantityEntry how{.UnitLabel = unit};
    // Only the depth has a range of its own here, which depends on whether the ground goes on
    // below the last interface.
    if (edits[i] == FE_MinZ) how.Range = FieldRange(TQLBase2D::HloubkaPodRange(Rules.GroundBelow));
    QuantityEntry(edits[i], ql_unit::kMainLength, how);
    edits[i]->SetExitChecks(ecFormat | ecRange);
    grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i, 0);
    grid->addWidget(edits[i], i, 1);
    grid->addWidget(unit, i, 2);
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_OK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  // Goes through the overridden accept, so the values are checked before the dialog closes.
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  FE_MinX->setFocus();
}

void TQLZ_Dlg_RozmerySveta::showEvent(QShowEvent* Event) {
  // Taken when the dialog is shown, not in the constructor, because ExecuteRozmerySveta fills the
  // fields in between. CheckValues goes back to these limits.
  InUseX = {FE_MinX->Value(), FE_MaxX->Value()};
  QDialog::showEvent(Event);
}

// Checks from the cheapest to the most costly: the fields themselves, then the order of the
// limits, then the caller's Confirm, which may put questions to the user and so must only see
// usable values.
bool TQLZ_Dlg_RozmerySveta::CheckValues() {
  if (!CheckControlsValid(this)) return false;
  // Equal limits are refused too, as they would give a world without width.
  if (!(FE_MinX->Value() < FE_MaxX->Value())) {
    ShowError("Maximální X musí být větší než minimální X!");
    // The limits refused give way to those in use, as a value its own field refuses does.
    for (const auto& [edit, inUse] : {std::pair{FE_MinX, InUseX.first}, std::pair{FE_MaxX, InUseX.second}})
      if (edit->Value() != inUse) edit->SetValue(inUse);
    return false;
  }
  // Without a Confirm function, valid values are accepted as they are.
  return !Rules.Confirm || Rules.Confirm(FE_MinX->Value(), FE_MaxX->Value(), FE_MinZ->Value());
}

void TQLZ_Dlg_RozmerySveta::accept() {
  // After a failed check the dialog simply stays open.
  if (CheckValues()) QDialog::accept();
}

// MinX, MaxX and Depth carry the values in and out. They are written only after OK, so on false
// the caller still has its own.
bool ExecuteRozmerySveta(double& MinX, double& MaxX, double& Depth, const TWorldSizeRules& Rules) {
  TQLZ_Dlg_RozmerySveta dialog(nullptr, Rules);
  dialog.FE_MinX->SetValue(MinX);
  dialog.FE_MaxX->SetValue(MaxX);
  dialog.FE_MinZ->SetValue(Depth);
  if (dialog.exec() != QDialog::Accepted) return false;
  MinX = dialog.FE_MinX->Value();
  MaxX = dialog.FE_MaxX->Value();
  Depth = dialog.FE_MinZ->Value();
  return true;
}
