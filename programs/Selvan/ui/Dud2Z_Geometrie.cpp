/*
 * Draws the wall's sections in the schema and lets the user edit them in a grid, with a second
 * form for colours and switches. The document owns the sections; layer and grid read them on
 * demand and address them by zero-based item or row, which GetBaseIndex() turns into a section
 * index. Focus and selection live in the sections' Flags, so a click in the drawing and a move in
 * the grid end in the same marks. Length edits and deletions pass through DataChanged, which drops
 * the results before anything is redrawn. Updating must be set while code itself moves rows or
 * fills controls.
 */
#include "Dud2Z_Geometrie.h"

#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "Dud2Z_Dlg_1_Geometrie.h"
#include "Dud2Z_Supp.h"
#include "Dud2_Base.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "VGLUtil.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace velt;

namespace {

// Goes with the number of each internal error raised here, and the two together identify the
// place, so a new error needs a number not yet used in this unit.
constexpr char kUnit[] = "Dud2Z_Geometrie";
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;

// Registers the layer class as a side effect of initialising this constant; the value itself
// carries nothing. The layer's constructor mentions it only to count as a use.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Dud2_Geometrie::StaticClass());
  return true;
}();

// The section polygon from its rectangle: (-w, z2), (-w, z1), (0, z1), (0, z2).
std::array<TXYPt, 4> Polygon(const TDud2_GeometrieUsek& U) { return {U.Rohy[0], U.Rohy[1], U.Rohy[3], U.Rohy[2]}; }

using dud2z::ThinPen;

// Where a section's number stands: at the section's lower corner on the wall's far side, reading
// into the wall. A wall drawn thinner than its number would have its own outline (or a line drawn
// before, an anchor's or a dimension's) run through the number there: it then stands beside the
// wall at the same depth, outside it on the near side, else past it on the far side, else a line
// higher up the section; where every place is struck it keeps the corner.
TXYPt SectionNumberPlace(TWorld& World, const TDud2_GeometrieUsek& U, const std::string& Number) {
  // Rohy[0] and Rohy[2] are the two lower corners, on opposite sides of the wall; Rohy[1] lies
  // above Rohy[0].
  const TXYPt corner = U.Rohy[0], inner = U.Rohy[2];
  const TXYRect atCorner = World.TextRectXY(corner, Number);
  const double width = std::fabs(atCorner.X2 - atCorner.X1), line = std::fabs(atCorner.Y2 - atCorner.Y1);
  // The width of an average character, used as a gap. The number must not be empty; the caller's
  // begins with a space, so it has at least two characters.
  const double blank = width / static_cast<double>(Number.size());
  // The section's far side is the one its corner stands on.
  const double outward = corner.X <= inner.X ? -1.0 : 1.0;
  // Points from the lower edge to the upper one whichever way Y grows: a section from 2 to 5 with
  // its lower edge at 5 gives -1.
  const double up = U.Rohy[1].Y <= U.Rohy[0].Y ? -1.0 : 1.0;
  const TXYPt left{std::min(corner.X, inner.X), corner.Y}, right{std::max(corner.X, inner.X), corner.Y};
  // Beyond the side the corner stands on. With the corner at -0.6, the inner side at 0 and a
  // two-character number 0.4 wide, the gap is 0.2 and the text runs from -1.2 to -0.8.
  const TXYPt outside = outward < 0 ? TXYPt{left.X - width - blank, left.Y} : TXYPt{right.X + blank, right.Y};
  // Beyond the opposite side. When the text starts right at the wall no gap is added, because the
  // number's own leading space makes one.
  const TXYPt past = outward < 0 ? TXYPt{right.X, right.Y} : TXYPt{left.X - width - blank, left.Y};
  const double height = std::fabs(U.Rohy[1].Y - U.Rohy[0].Y);
  std::vector<TXYPt> places{corner, outside, past};
  // The raised places join the list only in a section more than two text lines high: with a line
  // of 0.25, a height of 0.5 leaves three candidates and 0.6 gives six.
  if (height > 2 * line)
    for (const TXYPt p : {corner, outside, past}) places.push_back(TXYPt{p.X, p.Y + up * line});
  // The order of the list is the order of preference: the first place free of both written texts
  // and registered lines wins.
  for (const TXYPt p : places) {
    const TXYRect r = World.TextRectXY(p, Number);
    if (!World.RunsIntoText(r, World.WrittenTexts()) && !World.StrikesText(r)) return p;
  }
  return corner;
}

}  // namespace

// --- TLayer_Dud2_Geometrie -----------------------------------------------------------------------

TLayer_Dud2_Geometrie::TLayer_Dud2_Geometrie(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniDud2_Geometrie>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Dud2_Geometrie::~TLayer_Dud2_Geometrie() = default;

std::int32_t TLayer_Dud2_Geometrie::GetItemCount() { return Document ? Document->GetGeometrie().GetCount() : 0; }

// Takes a zero-based item and answers null without a document or outside the range, so callers
// test the result instead of the index. With a base index of 1, item 0 is section 1.
TDud2_GeometrieUsek* TLayer_Dud2_Geometrie::Usek(std::int32_t Item) const {
  if (!Document || Item < 0 || Item >= Document->GetGeometrie().GetCount()) return nullptr;
  return Document->GetGeometrie().GetItem(Item + Document->GetGeometrie().GetBaseIndex());
}

// False means the layer is drawn in the single sleeping colour with a thin pen and without section
// dimensions. KreslitZadani brings the full colours to an inactive layer too.
bool TLayer_Dud2_Geometrie::OwnColours() const { return Active() || KreslitZadani; }

// The order matters: the fill goes first so that the outline lies over it, and the outline is
// registered before the number is placed, so that the number can avoid it. KreslitZadani turns the
// focus, selection and deletion marks off and is the one state in which the fill is drawn.
void TLayer_Dud2_Geometrie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TDud2_GeometrieUsek* u = Usek(Item);
  if (!u || !World) return;
  const TDud2_Geometrie& wall = Document->GetGeometrie();
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  TColor outline = ColorSleepZadavani, label = ColorSleepZadavani;
  std::unique_ptr<TGraphicObject> pattern;
  if (OwnColours()) {
    // Focus shows in the pen width and the other marks in colour, so a section that is both
    // focused and selected shows both.
    const bool focused = (u->Flags & TDud2_GeometrieUsek::c_GeometrieUsekFocus) && !KreslitZadani;
    World->SetPenWidth(TUnitsValue{focused ? 0.8 : Settings->TlCary, unMM});
    outline = Settings->BarvaKonstrukce;
    label = Settings->BarvaPopisUseku;
    // Selection is tested before the deletion mark, so a section carrying both flags takes the
    // selection colour.
    if (!KreslitZadani && (u->Flags & TDud2_GeometrieUsek::c_GeometrieUsekSelect))
      outline = label = kSelectionColour;
    else if (!KreslitZadani && (u->Flags & TDud2_GeometrieUsek::c_GeometrieUsekToDelete))
      outline = label = kDeletionColour;
    // A highlighted section keeps its fill: the highlight is in its outline.
    if (KreslitZadani && IsDrawn(Settings->VyplnUseku)) {
      // Without a gallery the pattern stays null, the cast below yields null too, and the section
      // is drawn with its outline alone.
      TGraphicGallery* gallery = GetGraphicGallery();
      pattern = gallery ? gallery->LoadObject(gkFill, kProfilHatchName) : nullptr;
    }
  } else {
    World->SetPenWidth(ThinPen(*World));
  }
  const std::array<TXYPt, 4> polygon = Polygon(*u);
  if (auto* fill = dynamic_cast<TFill*>(pattern.get())) {
    // The hatch is drawn with a thin pen, so the outline's width is kept here and put back
    // afterwards; otherwise a filled section would lose its configured line width.
    const TUnitsValue width = World->GetPenWidth();
    World->SetPenWidth(ThinPen(*World));
    World->SetBrushColor(Settings->BarvaVyplneUseku);
    World->SetBrushStyle(bsClear);
    World->SetTextColor(Settings->BarvaVyplneUseku);
    World->FillPolygonPts(0, *fill, polygon, true);
    World->SetPenWidth(width);
  }
  World->SetPenColor(outline);
  World->PolygonPts(dfPen, polygon, true);
  // The outline counts among the lines a label placed later keeps clear of.
  for (std::size_t i = 0; i < polygon.size(); ++i) World->RegisterLine(polygon[i], polygon[(i + 1) % polygon.size()]);
  // A wall of one section gets no number, as there is nothing to tell apart.
  if (IsDrawn(Settings->PopisUseku) && wall.GetCount() > 1) {
    World->SetTextFontColor(label);
    World->SetTextAngle(0);
    World->SetTextAlign(TextAlign(0, 4));
    // The number is the section index, not the item, and its leading space keeps the digits off
    // the line the text starts at.
    const std::string number = " " + std::to_string(Item + wall.GetBaseIndex());
    World->TextOutXY(SectionNumberPlace(*World, *u, number), number, true);
  }
  // The total length, drawn with every section at the same place.
  if (IsDrawn(Settings->CelkoveKoty) && (!Active() || wall.GetCount() > 1)) {
    // An active layer with a single section skips the total, which would repeat that section's own
    // dimension. An inactive layer shows it even then.
    const TColor c = OwnColours() ? Settings->BarvaCelkoveKoty : ColorSleepZadavani;
    Dimension()->SetWorld(World);
    Dimension()->Attr.Color = Dimension()->Attr.Font.Color = c;
    // Sets the dimension line off from the wall in proportion to its length: 12 m gives 0.4 m to
    // the side of negative X.
    const double w = wall.DelkaSteny / 30;
    TDimensionGeometry g;
    Dimension()->DrawVertical(TXYPt{-w, 0}, TXYPt{-w, wall.DelkaSteny}, "", 5.0, 0, true, g);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

bool TLayer_Dud2_Geometrie::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (const TDud2_GeometrieUsek* u = Usek(Item)) {
    // The corners may run in either direction, so the bounds are sorted first. The edges count as
    // inside, so a point on the border of two neighbours belongs to both.
    const double x1 = std::min(u->Rohy[0].X, u->Rohy[2].X), x2 = std::max(u->Rohy[0].X, u->Rohy[2].X);
    const double y1 = std::min(u->Rohy[0].Y, u->Rohy[1].Y), y2 = std::max(u->Rohy[0].Y, u->Rohy[1].Y);
    if (Pt.X >= x1 && Pt.X <= x2 && Pt.Y >= y1 && Pt.Y <= y2) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Dud2_Geometrie::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                           TShiftState Shift, TXYPt Pt) {
  // The row is focused before the base class handles the click, so the grid and the focus mark
  // already point at the clicked section.
  if (Frame) Frame->FocusRow(Item);
  TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
  return false;
}

bool TLayer_Dud2_Geometrie::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                              TXYPt) {
  // Answers true when the double click was not used here: no frame, another button or no such
  // section. After the dialog has run the answer is false, whether or not it was confirmed.
  if (!Frame || Button != Qt::LeftButton || !Usek(Item)) return true;
  TDud2Z_Dlg_1_Geometrie::ExecuteEdit(Item + Document->GetGeometrie().GetBaseIndex(), Frame);
  Frame->UpdateButtons();
  return false;
}

void TLayer_Dud2_Geometrie::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  dud2z::ItemCursor(Root, Active(), true);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Dud2_Geometrie::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  dud2z::ItemCursor(Root, Active(), false);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// The section dialog's length: from 0.1 m up to what a drawing shows.
TFloatRangeAttr* TLayer_Dud2_Geometrie::GetDimensionRange(std::int32_t, std::int32_t) {
  // The one Range object is refilled at each call and stays the layer's property, so the caller
  // must not delete it.
  SetFieldRange(Range.get(), TDud2_GeometrieUsek::kDelkaUsekuRange);
  return Range.get();
}

QString TLayer_Dud2_Geometrie::GetDimensionCaption(std::int32_t, std::int32_t) {
  return QString::fromUtf8("Délka úseku");
}

double TLayer_Dud2_Geometrie::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  // A section has one dimension, number 0, its length; any other number is an internal error here
  // and in SetDimensionValue.
  if (Index != 0) RaiseInternalError(kUnit, 1);
  // Asking for the value also moves the grid's focus to the section, so this getter changes state
  // whenever a frame is attached.
  if (Frame) Frame->FocusRow(Item);
  const TDud2_GeometrieUsek* u = Usek(Item);
  return u ? u->DelkaUseku : 0.0;
}

void TLayer_Dud2_Geometrie::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Index != 0) RaiseInternalError(kUnit, 5);
  TDud2_GeometrieUsek* u = Usek(Item);
  if (!u) return;
  // Writes straight into the document's section, with no working copy to cancel. The results are
  // then invalidated, the grid row reread and the whole schema refreshed, because a changed length
  // concerns more than this item.
  u->DelkaUseku = Value;
  if (Frame) {
    Frame->DataChanged();
    Frame->CG_Geometrie->Cells()->RefreshRow(Item);
  }
  if (GetSchema()) GetSchema()->Refresh();
}

std::int32_t TLayer_Dud2_Geometrie::GetDimensionCount(std::int32_t) { return Document ? 1 : 0; }
bool TLayer_Dud2_Geometrie::IsDimensionShown(std::int32_t, std::int32_t) { return true; }
bool TLayer_Dud2_Geometrie::IsDimensionEditable(std::int32_t, std::int32_t) {
  // The dimension can be edited only while the layer accepts mouse buttons.
  return (Attributes() & laMouseButton) != 0;
}

void TLayer_Dud2_Geometrie::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  const TDud2_GeometrieUsek* u = Usek(Item);
  // Section dimensions need the layer's own colours, so an inactive layer shows none unless
  // KreslitZadani is set.
  if (!u || Index != 0 || !IsDrawn(Settings->PodrobneKoty) || !OwnColours()) return;
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = Settings->BarvaPodrobneKoty;
  TDimensionGeometry g;
  // Measures along the side of Rohy[0] and Rohy[1], from the upper corner to the lower one.
  Dimension()->DrawVertical(u->Rohy[1], u->Rohy[0], "", 3.5, 0, true, g);
}

// --- TSubForm_Dud2_Geometrie ---------------------------------------------------------------------

TSubForm_Dud2_Geometrie::TSubForm_Dud2_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dud2_Geometrie"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(400, 150);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  CG_Geometrie = new TCellGrid(this);
  CG_Geometrie->setObjectName(QStringLiteral("CG_Geometrie"));
  CG_Geometrie->SetMode(cmListbox);
  // One header row for the name and one for the second caption, which only the length column
  // fills.
  CG_Geometrie->Appereance().SetHeaderRowCount(2);
  FC_DelkaUseku = new TFloatEditCell(this);
  QuantityEntry(FC_DelkaUseku->Data(), ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2});
  FC_DelkaUseku->AttrRange()->SetAllowEmpty(false);
  DC_Prurez = new TDropDownCell(this);
  TC_Material = new TTextEditCell(this);
  // The order here fixes the column numbers that OnDataRead switches on and that the width
  // adjustment below uses, so a new or moved column must be changed in all three places.
  const struct {
    TCell* cell;
    const char* caption0;
    QString caption1;
    int width;
  } columns[] = {{FC_DelkaUseku, "Délka úseku", dud2z::LengthCaption(), 100},
                 {DC_Prurez, "Průřez", QString(), 220},
                 {TC_Material, "Materiál", QString(), 200}};
  for (const auto& c : columns)
    dud2z::AddGridColumn(CG_Geometrie, c.cell, QString::fromUtf8(c.caption0), c.caption1, c.width);
  // The section column reads its longest kind whole ("Železobetonová obdélníková stěna").
  const QFontMetrics metrics(CG_Geometrie->Cells()->font());
  int kind = 0;
  // Kind 4 is measured as well, so the loop covers the five values the drop-down can show.
  for (std::int32_t k = 0; k <= 4; ++k)
    kind = std::max(kind, metrics.horizontalAdvance(QString::fromStdString(GetSectionKindName(k))));
  const int indent = CG_Geometrie->Appereance().IndentHorizontal();
  TColumn* section = CG_Geometrie->Columns().Items(1);
  // Widens the column but does not narrow it: with a width of 220, a longest name of 230 and an
  // indent of 5 it becomes 244; a name of 150 leaves 220.
  section->SetWidth(std::max(section->Width(), kind + 2 * indent + 4));
  CG_Geometrie->SetScrollbars(ssVertical);
  CG_Geometrie->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Č. úseku") : QString::number(Row + 1);
  };
  CG_Geometrie->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Geometrie->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The grid keeps no copy of the sections: a cell is filled from the document when it is read, so
  // after a change it is enough to refresh the cells. The document is asked directly when there is
  // no layer or the layer finds no section.
  CG_Geometrie->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TDud2_GeometrieUsek* u = Layer ? Layer->Usek(Row) : nullptr;
    if (!u && Document && Row >= 0 && Row < Document->GetGeometrie().GetCount())
      u = Document->GetGeometrie().GetItem(Row + Document->GetGeometrie().GetBaseIndex());
    if (!u) return;
    switch (Column) {
      case 0: static_cast<TFloatEditCell*>(Cell)->SetValue(u->DelkaUseku); break;
      // The kind is used directly as the position in the list, which showEvent must therefore fill
      // in the order of the TypSteny values.
      case 1: static_cast<TDropDownCell*>(Cell)->SetItemIndex(u->TypSteny); break;
      case 2: {
        std::string name;
        // A section of own values is described by fixed text whatever its Material holds; for the
        // other kinds a missing material is shown as unassigned.
        if (u->TypSteny == TDud2_GeometrieUsek::kVlastni)
          name = "Vlastní zadání E,G";
        else
          name = u->Material ? dud2z::MaterialName(u->Material.Get()) : "(nepřiřazen)";
        static_cast<TTextEditCell*>(Cell)->SetText(QString::fromStdString(name));
        break;
      }
      default: RaiseInternalError(kUnit, 2);
    }
  };
  // Row changes made by code under Updating are ignored here, so the focus mark does not follow
  // passing states; such code calls FocusUsek itself when it has finished.
  CG_Geometrie->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (!Updating) FocusUsek(Row + 1);
  };
  // Copies the grid's selection into the section's flag, from which the drawing takes its colour.
  // The rows and the document may differ in number for a moment, hence the range check.
  CG_Geometrie->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!Document || Row < 0 || Row >= Document->GetGeometrie().GetCount()) return;
    TDud2_Geometrie& wall = Document->GetGeometrie();
    TDud2_GeometrieUsek& u = *wall.GetItem(Row + wall.GetBaseIndex());
    if (Layer) Layer->InvalidateItem(Row);
    u.Flags = Selected ? (u.Flags | TDud2_GeometrieUsek::c_GeometrieUsekSelect)
                       : (u.Flags & ~TDud2_GeometrieUsek::c_GeometrieUsekSelect);
    RedrawItem(Row);
    // A multiple deletion must leave one section.
    TRows& rows = CG_Geometrie->Rows();
    // With three rows, selecting the last free one clears row 0, even if row 0 is the one just
    // selected. A wall with a single section therefore cannot keep it selected.
    if (Selected && rows.Count() > 0 && rows.LSelectedCount() == rows.Count()) rows.SetLSelected(0, false);
  };
  CG_Geometrie->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_Geometrie, 1);

  auto* buttons = new QVBoxLayout;
  // Fills the button members through the given addresses, so it must come before UpdateButtons,
  // which uses them.
  dud2z::AddButtons(this, buttons,
                    {{&BB_Pridat, "&Přidat", "BB_Pridat", [this] { BB_PridatClick(); }},
                     {&BB_Vsunout, "&Vsunout", "BB_Vsunout", [this] { BB_VsunoutClick(); }},
                     {&BB_Editovat, "&Editovat", "BB_Editovat", [this] { BB_EditovatClick(); }},
                     {&BB_Odstranit, "O&dstranit", "BB_Odstranit", [this] { BB_OdstranitClick(); }}});
  layout->addLayout(buttons);
  UpdateButtons();
}

TQLBase* TSubForm_Dud2_Geometrie::DocumentBase() const { return Document; }

void TSubForm_Dud2_Geometrie::SetDocument(TQLBase* Value) {
  // A document of another type becomes null, and the form then shows an empty grid.
  Document = dynamic_cast<TDud2Base*>(Value);
  UpdateRowCount();
  UpdateButtons();
}

void TSubForm_Dud2_Geometrie::UpdateRowCount() {
  // Changing the count may move the grid's focus, and the flag keeps that from reaching the
  // sections' marks.
  const velt::ScopedFlag updatingGuard(Updating);
  CG_Geometrie->Rows().SetCount(Document ? Document->GetGeometrie().GetCount() : 0);
  CG_Geometrie->Cells()->RefreshAll();
}

// Inserting and editing need an existing row, deleting needs two, because a wall keeps at least
// one section. An empty wall leaves only adding.
void TSubForm_Dud2_Geometrie::UpdateButtons() {
  const std::int32_t rows = CG_Geometrie->Rows().Count();
  BB_Pridat->setEnabled(true);
  BB_Vsunout->setEnabled(rows >= 1);
  BB_Editovat->setEnabled(rows >= 1);
  BB_Odstranit->setEnabled(rows >= 2);
}

// To be called after a change of section data. It does not redraw, so the caller refreshes the
// cells and the drawing itself.
void TSubForm_Dud2_Geometrie::DataChanged() {
  if (Document) {
    Document->InvalidateResults();
    Document->SetModified(true);
  }
  UpdateButtons();
}

void TSubForm_Dud2_Geometrie::RedrawItem(std::int32_t Item) {
  if (!Layer) return;
  Layer->InvalidateItem(Item);
  Layer->RefreshItem(Item);
}

void TSubForm_Dud2_Geometrie::RefreshDrawing() {
  if (Layer && Layer->GetSchema()) Layer->GetSchema()->Refresh();
}

// Takes a section index, not a row, and turns it back into an item: with a base of 1, row 2
// arrives as 3 and becomes item 2 again.
void TSubForm_Dud2_Geometrie::FocusUsek(std::int32_t Index) {
  if (!Document || Document->GetGeometrie().GetCount() == 0) return;
  TDud2_Geometrie& wall = Document->GetGeometrie();
  const std::int32_t base = wall.GetBaseIndex();
  dud2z::MoveFocusMark(
      Layer, wall.GetCount(), [&](std::int32_t Item) -> std::uint8_t& { return wall.GetItem(Item + base)->Flags; },
      Index - base);
}

std::int32_t TSubForm_Dud2_Geometrie::FocusedRow() const { return CG_Geometrie->Cells()->FocusedRow(); }

void TSubForm_Dud2_Geometrie::FocusRow(std::int32_t Row) {
  CG_Geometrie->Cells()->SetFocusedRow(Row);
  // Called explicitly so that the mark also moves when the grid's focus event is held back by
  // Updating.
  FocusUsek(Row + 1);
}

void TSubForm_Dud2_Geometrie::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Position must equal TypSteny, since OnDataRead uses it as the list index; the own-values kind
  // comes last, as number 4.
  QStringList kinds;
  for (std::int32_t k = 0; k < 4; ++k) kinds << QString::fromStdString(GetSectionKindName(k));
  kinds << QStringLiteral("Vlastní zadání A,I");
  DC_Prurez->SetItems(kinds);
  if (!Document) return;
  TDud2_Geometrie& wall = Document->GetGeometrie();
  // Restores the grid's focus and selection from the document's flags. Without the guard, focusing
  // a row would move the focus marks while the loop is still reading them.
  velt::ScopedFlag updatingGuard(Updating);
  for (std::int32_t i = wall.GetBaseIndex(); i <= wall.GetLastIndex(); ++i) {
    const std::uint8_t flags = wall.GetItem(i)->Flags;
    const std::int32_t row = i - wall.GetBaseIndex();
    if (flags & TDud2_GeometrieUsek::c_GeometrieUsekFocus) CG_Geometrie->Cells()->SetFocusedRow(row);
    CG_Geometrie->Rows().SetLSelected(row, (flags & TDud2_GeometrieUsek::c_GeometrieUsekSelect) != 0);
  }
  updatingGuard.Release();
  CG_Geometrie->Cells()->RefreshAll();
  // Runs after the loop so that the document's mark and the grid's row agree, also when no section
  // carried the flag.
  FocusUsek(FocusedRow() + 1);
  UpdateButtons();
}

// The dialog starts from a copy of the focused section, or from a default section when the wall is
// empty or no row is focused. The copy belongs to this method and lives until the dialog has
// closed.
void TSubForm_Dud2_Geometrie::AddOrInsert(bool Insert) {
  if (!Document) return;
  TDud2_Geometrie& wall = Document->GetGeometrie();
  const std::int32_t row = FocusedRow();
  std::unique_ptr<TDud2_GeometrieUsek> templ;
  if (CG_Geometrie->Rows().Count() > 0 && row >= 0 && row < wall.GetCount()) {
    std::unique_ptr<TVeltObject> copy = wall.GetItem(row + wall.GetBaseIndex())->Clone(0);
    templ.reset(static_cast<TDud2_GeometrieUsek*>(copy.release()));
  } else {
    templ = std::make_unique<TDud2_GeometrieUsek>();
  }
  // The copy would otherwise bring along the focus and selection marks of the section it was made
  // from.
  templ->Flags = 0;
  if (Insert)
    TDud2Z_Dlg_1_Geometrie::ExecuteInsert(*templ, this);
  else
    TDud2Z_Dlg_1_Geometrie::ExecuteNew(*templ, this);
  UpdateButtons();
}

void TSubForm_Dud2_Geometrie::BB_PridatClick() { AddOrInsert(false); }
void TSubForm_Dud2_Geometrie::BB_VsunoutClick() { AddOrInsert(true); }

void TSubForm_Dud2_Geometrie::BB_EditovatClick() {
  if (!Document) return;
  const std::int32_t row = FocusedRow();
  // A double click in the grid comes here without passing the button, so the button being disabled
  // does not replace this check.
  if (row < 0 || row >= Document->GetGeometrie().GetCount()) return;
  TDud2Z_Dlg_1_Geometrie::ExecuteEdit(row + Document->GetGeometrie().GetBaseIndex(), this);
  UpdateButtons();
}

void TSubForm_Dud2_Geometrie::BB_OdstranitClick() {
  if (!Document) return;
  TDud2_Geometrie& wall = Document->GetGeometrie();
  const std::int32_t base = wall.GetBaseIndex();
  // The deletion works on rows and reaches the sections through these callbacks, which add the
  // base index. They hold references to locals, so they may be used only while Run is going on.
  dud2z::TRowDeletion deletion;
  deletion.Rows = &CG_Geometrie->Rows();
  deletion.FocusedRow = FocusedRow();
  deletion.Flags = [&](std::int32_t Row) -> std::uint8_t& { return wall.GetItem(Row + base)->Flags; };
  deletion.Redraw = [this](std::int32_t Row) { RedrawItem(Row); };
  deletion.DeleteItem = [&](std::int32_t Row) { wall.AtClear(Row + base); };
  deletion.NoRowError = "Pozice pro zrušení úseku v řádku není správně nastavena.\rKončím odstranění úseku!";
  deletion.OneQuestion = [base](std::int32_t Row) { return "Chcete odstranit úsek: " + std::to_string(Row + base); };
  deletion.ManyQuestion = "Chcete odstranit všechny vybrané úseky (aktuální počet: %d z %d)";
  // While rows disappear, the focus events would refer to sections that have already shifted, so
  // they are held back until the deletion is over.
  velt::ScopedFlag updatingGuard(Updating);
  const bool deleted = deletion.Run();
  updatingGuard.Release();
  if (!deleted) return;
  // The whole layer is invalidated, not one item, because the sections after the deleted one take
  // new numbers.
  if (Layer) Layer->Invalidate();
  DataChanged();
  CG_Geometrie->Cells()->RefreshAll();
  FocusUsek(FocusedRow() + 1);
  RefreshDrawing();
  UpdateButtons();
}

// --- TSubForm_NastaveniDud2_Geometrie ------------------------------------------------------------

TSubForm_NastaveniDud2_Geometrie::TSubForm_NastaveniDud2_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDud2_Geometrie"));
  GB_KresleniKonstrukce = new QGroupBox(QStringLiteral("Kreslení konstrukce"), this);
  GB_KresleniKonstrukce->setGeometry(4, 4, 300, 170);
  auto* grid = new QGridLayout(GB_KresleniKonstrukce);
  // One entry makes one line of the form: label, optional check box and colour button, with the
  // setting the button edits. The construction line has no check box, as its outline is drawn in
  // any case.
  const struct {
    const char* label;
    QCheckBox** check;
    const char* checkName;
    QPushButton** button;
    const char* buttonName;
    TColor TNastaveniDud2_Geometrie::*colour;
  } rows[] = {
      {"Konstrukce:", nullptr, nullptr, &BB_BarvaKonstrukce, "BB_BarvaKonstrukce", &TNastaveniDud2_Geometrie::BarvaKonstrukce},
      {"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty",
       &TNastaveniDud2_Geometrie::BarvaCelkoveKoty},
      {"Podrobné kóty:", &CB_PodrobneKoty, "CB_PodrobneKoty", &BB_BarvaPodrobneKoty, "BB_BarvaPodrobneKoty",
       &TNastaveniDud2_Geometrie::BarvaPodrobneKoty},
      {"Popis úseků:", &CB_PopisUseku, "CB_PopisUseku", &BB_BarvaPopisUseku, "BB_BarvaPopisUseku",
       &TNastaveniDud2_Geometrie::BarvaPopisUseku},
      {"Výplň úseků:", &CB_VyplnUseku, "CB_VyplnUseku", &BB_BarvaVyplneUseku, "BB_BarvaVyplneUseku",
       &TNastaveniDud2_Geometrie::BarvaVyplneUseku}};
  int r = 0;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), GB_KresleniKonstrukce), r, 0);
    if (row.check) {
      *row.check = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniKonstrukce);
      (*row.check)->setObjectName(QLatin1String(row.checkName));
      grid->addWidget(*row.check, r, 1);
      // The four boxes share one handler, which reads them all. The clicked signal is not sent by
      // setChecked, so loading the controls does not come back as an edit.
      connect(*row.check, &QCheckBox::clicked, this, [this] { CB_CelkoveKotyClick(); });
    }
    *row.button = new QPushButton(GB_KresleniKonstrukce);
    (*row.button)->setObjectName(QLatin1String(row.buttonName));
    (*row.button)->setFixedWidth(40);
    grid->addWidget(*row.button, r, 2);
    // The member pointer is copied into the handler because the table is gone once the constructor
    // ends. The layer is looked up at the click, so Setup may come later or set another one.
    connect(*row.button, &QPushButton::clicked, this, [this, member = row.colour] {
      if (Layer) dud2z::EditLayerColour(this, Layer, Layer->Settings.get()->*member, Document, [this] { LoadControls(); });
    });
    ++r;
  }
}

void TSubForm_NastaveniDud2_Geometrie::Setup(TLayer_Dud2_Geometrie* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniDud2_Geometrie::LoadControls() {
  if (!Layer) return;
  const TNastaveniDud2_Geometrie& s = *Layer->Settings;
  // Marks the values as coming from the settings, so that CB_CelkoveKotyClick would not write them
  // back.
  const velt::ScopedFlag updatingGuard(Updating);
  // The boxes show and change just the Always part of a setting, whereas drawing asks IsDrawn
  // about the setting as a whole.
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_PodrobneKoty->setChecked(s.PodrobneKoty.Always);
  CB_PopisUseku->setChecked(s.PopisUseku.Always);
  CB_VyplnUseku->setChecked(s.VyplnUseku.Always);
  SetColorButtonGlyph(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColorButtonGlyph(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColorButtonGlyph(BB_BarvaPodrobneKoty, s.BarvaPodrobneKoty);
  SetColorButtonGlyph(BB_BarvaPopisUseku, s.BarvaPopisUseku);
  SetColorButtonGlyph(BB_BarvaVyplneUseku, s.BarvaVyplneUseku);
}

void TSubForm_NastaveniDud2_Geometrie::CB_CelkoveKotyClick() {
  // Any box stores all four states, so the controls must match the settings before the click;
  // LoadControls sees to that.
  if (Updating || !Layer) return;
  Layer->Invalidate();
  TNastaveniDud2_Geometrie& s = *Layer->Settings;
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.PodrobneKoty.Always = CB_PodrobneKoty->isChecked();
  s.PopisUseku.Always = CB_PopisUseku->isChecked();
  s.VyplnUseku.Always = CB_VyplnUseku->isChecked();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

void TSubForm_NastaveniDud2_Geometrie::paintEvent(QPaintEvent* Event) {
  // Reloading at each paint brings in settings changed elsewhere without anyone having to notify
  // this form.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDud2_Geometrie::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Keeps a margin of 4 on both sides, so a form 500 wide gives a box of 492; a form narrower than
  // 8 gives 0, not a negative width.
  GB_KresleniKonstrukce->resize(std::max(0, width() - 8), GB_KresleniKonstrukce->height());
}
