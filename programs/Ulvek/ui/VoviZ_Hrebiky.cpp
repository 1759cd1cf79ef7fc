/*
 * Draws the nails in the schema, edits them through a grid and provides the settings page for
 * their colours. The layer and the form work on the same nail list of the document, and the flags
 * in each nail link them: the form sets the current, selected and to-be-deleted bits, and ItemDraw
 * turns them into pen widths and colours. Layer items and grid rows count from 0 while the list
 * counts from its base index, so the conversion recurs throughout. Changed values pass through
 * DataChanged, which stores the common fields, notifies the document and checks the construction
 * rules again. Updating holds back the form's handlers while code fills the controls.
 */
#include "VoviZ_Hrebiky.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "MemVystup.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"
#include "VGLWorld.h"
#include "VoviZ_1Hrebik.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace velt;
using velt::vovi::SetColourButton;
using namespace velt::vovi;

namespace {

// Passed with the number to RaiseInternalError, which tells the places apart: 1 reading a
// dimension, 2 an unknown grid column, 4 writing a dimension, 5 its range.
constexpr char kUnit[] = "VoviZ_Hrebiky";
constexpr double kHighlightWidth = 0.8;  // mm
constexpr double kNormalWidth = 0.1;     // mm
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;

// The variable exists only for its initialiser, which registers the layer class during static
// initialisation without a call from elsewhere.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Hrebiky::StaticClass());
  return true;
}();

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// A world with Tag 0 gets a width of 0 in world units; any other gets kNormalWidth in paper
// millimetres.
TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kNormalWidth, unMM};
}

// The point Distance paper millimetres from P in the direction Angle (degrees).
TXYPt Polar(TWorld& World, TXYPt P, double Angle, double Distance) {
  // The distance goes through MMToWorld, so the drawn size is tied to paper and not to the
  // structure. If 2 mm equal 0.1 world units, the point 2 mm from (0, 0) at 90 degrees is (0,
  // 0.1).
  const double a = Angle * std::numbers::pi / 180, d = World.MMToWorld(Distance);
  return TXYPt{P.X + d * std::cos(a), P.Y + d * std::sin(a)};
}

}  // namespace

// --- TLayer_Hrebiky -------------------------------------------------------------------------------

TLayer_Hrebiky::TLayer_Hrebiky(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveni_Hrebiky>()),
      DimensionRange(std::make_unique<TFloatRangeAttr>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Hrebiky::~TLayer_Hrebiky() = default;

std::int32_t TLayer_Hrebiky::GetItemCount() { return Document ? Document->GetHrebiky().GetCount() : 0; }

// Turns an item number into a list index; with a base index of 1, item 0 is nail 1. Gives nullptr
// without a document or outside the list, so callers must test the result.
TVovi* TLayer_Hrebiky::Row(std::int32_t Item) const {
  if (!Document) return nullptr;
  const TVoviList& rows = Document->GetHrebiky();
  const std::int32_t i = Item + rows.GetBaseIndex();
  return rows.ValidIndex(i) ? rows.GetVovi(i) : nullptr;
}

void TLayer_Hrebiky::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TVovi* row = Row(Item);
  if (!World || !row) return;
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  TColor nail = ColorSleepZadavani, level = ColorSleepZadavani;
  if (OwnColours()) {
    // KreslitZadani switches off the width and colours that depend on flags, so the nails are then
    // drawn in the colours of the settings.
    const bool current = !KreslitZadani && (row->Flags & kVoviAktualni);
    World->SetPenWidth(TUnitsValue{current ? kHighlightWidth : kNormalWidth, unMM});
    // Selection is tested before deletion, so a nail carrying both bits shows as selected. This is
    // why the deletion code clears the selected bit when it marks a nail.
    if (!KreslitZadani && (row->Flags & kVoviVybrany))
      nail = level = kSelectionColour;
    else if (!KreslitZadani && (row->Flags & kVoviMazany))
      nail = level = kDeletionColour;
    else
      nail = Settings->BarvaHrebiky, level = Settings->BarvaEtaze;
  } else {
    World->SetPenWidth(ThinPen(*World));
  }
  World->SetPenColor(nail);
  // Direction from head to end in degrees, as Polar expects; the symbol of the head is built
  // relative to it.
  const double c = PtAngle(row->Hlava, row->Konec) * 180 / std::numbers::pi;
  // The head symbol lies outside the head point. For a head at (0, 0) and c = 0, p0 is at (-2, 0)
  // mm, the plate runs from (-2, -2) to (-2, 2) and the stub ends at (-3, 0). The nail itself is
  // drawn from p0, so its line starts 2 mm before the head.
  const TXYPt p0 = Polar(*World, row->Hlava, c + 180, 2);
  World->LineXY(dfPen, p0, Polar(*World, p0, c + 270, 2), true);
  World->LineXY(dfPen, p0, Polar(*World, p0, c + 90, 2), true);
  World->LineXY(dfPen, p0, Polar(*World, p0, c + 180, 1), true);
  World->LineXY(dfPen, p0, row->Konec, true);
  const TVoviList& rows = Document->GetHrebiky();
  // The dotted level line belongs to every nail but the last. It runs horizontally from BodEtaze
  // to the smaller X of the band, whichever way round the rectangle is given.
  if (Item + rows.GetBaseIndex() < rows.GetLastIndex()) {
    // Out to the profile's band beside the structure.
    TXYRect band{0, 0, 1, 1};
    Document->GetProfileRect(band);
    World->SetPenStyle(psDot);
    World->SetPenWidth(ThinPen(*World));
    World->SetPenColor(level);
    World->LineXY(dfPen, row->BodEtaze, TXYPt{std::min(band.X1, band.X2), row->BodEtaze.Y}, true);
    // The pen goes back to solid before the inherited drawing follows.
    World->SetPenStyle(psSolid);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

bool TLayer_Hrebiky::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  // A hit is a point near the segment from head to end, with a tolerance of 1 mm on paper
  // converted to world units. The head symbol beyond the segment is not tested separately.
  if (TVovi* row = Row(Item); row && World && PtNearSegment(row->Hlava, row->Konec, Pt, World->MMToWorld(1.0)) != 0)
    return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Hrebiky::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                    TXYPt Pt) {
  // A click makes the nail current in the grid as well, which also moves the highlight in the
  // drawing.
  if (Frame) Frame->FocusRow(Item);
  TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
  return false;
}

bool TLayer_Hrebiky::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState, TXYPt) {
  if (!Frame || Button != Qt::LeftButton) return true;
  // Document needs no test here: without it GetItemCount gives 0, so there is no item to click.
  TQL_Dlg_1_Hrebik::ExecuteEdit(Item + Document->GetHrebiky().GetBaseIndex(), Frame);
  Frame->UpdateControls();
  return false;
}

void TLayer_Hrebiky::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Hrebiky::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

std::int32_t TLayer_Hrebiky::GetDimensionCount(std::int32_t) { return 1; }

// The length is shown while the layer is active or the input is being drawn, but
// IsDimensionEditable allows editing only in the active layer.
bool TLayer_Hrebiky::IsDimensionShown(std::int32_t, std::int32_t) { return Active() || KreslitZadani; }

bool TLayer_Hrebiky::IsDimensionEditable(std::int32_t, std::int32_t) { return Active(); }

// The returned object belongs to the layer and is the same one for every nail, so a caller must
// not free it. The limits are set anew on each call; exactly 0.2 is outside the range and exactly
// 100 inside.
TFloatRangeAttr* TLayer_Hrebiky::GetDimensionRange(std::int32_t, std::int32_t Index) {
  if (Index != 0) RaiseInternalError(kUnit, 5);
  // The nail dialog's length: above 0.2 m, up to 100 m.
  DimensionRange->SetMin(0.2);
  DimensionRange->SetIncludeMin(false);
  DimensionRange->SetMax(100);
  DimensionRange->SetIncludeMax(true);
  return DimensionRange.get();
}

QString TLayer_Hrebiky::GetDimensionCaption(std::int32_t, std::int32_t) { return QString::fromUtf8("Délka"); }

double TLayer_Hrebiky::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Index != 0) RaiseInternalError(kUnit, 1);
  // Reading the value has a side effect: the nail becomes the focused row, so the grid stands on
  // the nail whose length is being handled.
  if (Frame) Frame->FocusRow(Item);
  TVovi* row = Row(Item);
  return row ? row->Delka : 0.0;
}

void TLayer_Hrebiky::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Index != 0) RaiseInternalError(kUnit, 4);
  TVovi* row = Row(Item);
  if (!row) return;
  // The length is written first, because DataChanged notifies the document and checks the rules on
  // the stored data. The grid rows and the schema are refreshed last and so show the new state.
  row->Delka = Value;
  if (Frame) {
    Frame->DataChanged();
    Frame->RefreshRows();
  }
  if (GetSchema()) GetSchema()->Refresh();
}

void TLayer_Hrebiky::DrawItemDimension(std::int32_t Item, std::int32_t) {
  TVovi* row = Row(Item);
  if (!row || !IsDrawn(Settings->CelkoveKoty) || !(Active() || KreslitZadani)) return;
  Dimension()->Attr.Color = Settings->BarvaCelkoveKoty;
  Dimension()->Attr.Font.Color = Settings->BarvaCelkoveKoty;
  TDimensionGeometry g;
  // The label is the stored length Delka, not a distance measured between the two points.
  Dimension()->DrawDimension(row->Hlava, row->Konec, FormatFloatByAttr(Dimension()->AttrFormat(), true, row->Delka), 1.0,
                             0, true, g);
}

// --- TSubForm_Hrebiky -----------------------------------------------------------------------------

TSubForm_Hrebiky::TSubForm_Hrebiky(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Hrebiky"));
  setWindowTitle(QString::fromUtf8("Hřebíky"));
  setMinimumSize(714, 195);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QString::fromUtf8("Sklon hřebíků :"), this));
  FE_SklonHrebiku = new TFloatEdit(this);
  FE_SklonHrebiku->setObjectName(QStringLiteral("FE_SklonHrebiku"));
  QuantityEntry(FE_SklonHrebiku, ql_unit::kAngle, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TVoviList::kSklonRange)});
  FE_SklonHrebiku->setFixedWidth(80);
  top->addWidget(FE_SklonHrebiku);
  top->addWidget(new QLabel(QString::fromUtf8("[°]"), this));
  CB_KotvenaHlava = new QCheckBox(QString::fromUtf8("&Kotvená hlava"), this);
  CB_KotvenaHlava->setObjectName(QStringLiteral("CB_KotvenaHlava"));
  top->addWidget(CB_KotvenaHlava);
  top->addStretch();
  LA_ZasadyPoruseny = new QLabel(QString::fromUtf8("Konstrukční zásady porušeny."), this);
  LA_ZasadyPoruseny->setObjectName(QStringLiteral("LA_ZasadyPoruseny"));
  LA_ZasadyPoruseny->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  LA_ZasadyPoruseny->hide();
  top->addWidget(LA_ZasadyPoruseny);
  BB_Podrobne = new QPushButton(QString::fromUtf8("P&odrobně"), this);
  BB_Podrobne->setObjectName(QStringLiteral("BB_Podrobne"));
  BB_Podrobne->hide();
  top->addWidget(BB_Podrobne);
  layout->addLayout(top);

  auto* bottom = new QHBoxLayout;
  CG_Hrebiky = new TCellGrid(this);
  CG_Hrebiky->setObjectName(QStringLiteral("CG_Hrebiky"));
  CG_Hrebiky->SetMode(cmListbox);
  CG_Hrebiky->Appereance().SetHeaderRowCount(2);
  const QString length = QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity));
  // The order here fixes the column numbers that OnDataRead uses in its switch, so a column added
  // or moved must be changed in both places.
  const struct {
    const char* caption;
    QString unit;
    std::int32_t format;  // a ql_unit
  } columns[] = {
      {"Hloubka", length, ql_unit::kMainLength},    {"Etáž", length, ql_unit::kMainLength},
      {"Délka", length, ql_unit::kMainLength},      {"Průměr", UnitCaption(kMillimetreUnit, "mm"), kMillimetreUnit},
      {"Vzdálenost", length, ql_unit::kMainLength}, {"Únosnost", UnitCaption(kCapacityUnit, "kN/m"), kCapacityUnit}};
  for (int i = 0; i < 6; ++i) {
    FC_Cells[i] = new TFloatEditCell(this);
    // The lengths in the length's format; the diameter and the capacity in the grid's own.
    QuantityEntry(FC_Cells[i]->Data(), columns[i].format, {.KeepFormat = columns[i].format != ql_unit::kMainLength});
    FC_Cells[i]->AttrFormat()->SetPlaces(11);
    // Two decimal places apply to the first five columns; the capacity, column 5, keeps the
    // decimals of its own format.
    if (i < 5) FC_Cells[i]->AttrFormat()->SetDecPlaces(2);
    FC_Cells[i]->AttrRange()->SetAllowEmpty(false);
    TColumn* column = CG_Hrebiky->Columns().Add();
    column->SetCell(FC_Cells[i]);
    column->SetEnabled(false);
    column->SetWidth(75);
    column->Header().Row0()->SetCaption(QString::fromUtf8(columns[i].caption));
    column->Header().Row1()->SetCaption(columns[i].unit);
  }
  CG_Hrebiky->SetScrollbars(ssVertical);
  CG_Hrebiky->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Hrebiky->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Hrebiky->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The grid holds no copy of the nails: each cell is read from the list when needed, so
  // refreshing the cells is enough to show changed data. The index test covers moments when the
  // grid and the list differ in length, as between the two deletions of one row.
  CG_Hrebiky->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TVoviList* rows = Rows();
    if (!rows || !rows->ValidIndex(Row + rows->GetBaseIndex())) return;
    const TVovi& r = *rows->GetVovi(Row + rows->GetBaseIndex());
    double value = 0;
    switch (Column) {
      case 0: value = r.Hloubka; break;
      case 1: value = r.Etaz; break;
      case 2: value = r.Delka; break;
      case 3: value = r.Prumer; break;
      case 4: value = r.Vzdalenost; break;
      case 5: value = r.Unosnost; break;
      default: RaiseInternalError(kUnit, 2);
    }
    static_cast<TFloatEditCell*>(Cell)->SetValue(value);
  };
  CG_Hrebiky->OnLFocus = [this](TCustomCellGrid*, int Row) {
    // While Updating is set, focus moves made by code must not overwrite the current-nail flag.
    if (Updating || !Rows()) return;
    FocusVovi(Row + Rows()->GetBaseIndex());
    UpdateControls();
  };
  CG_Hrebiky->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TVoviList* rows = Rows();
    if (!rows || !rows->ValidIndex(Row + rows->GetBaseIndex())) return;
    // The first row is never deleted, so it cannot be selected.
    if (Row == 0) {
      // Takes the selection back in the grid. Should this call the handler again, Selected is
      // false and the handler just returns, so it cannot loop.
      if (Selected) CG_Hrebiky->Rows().SetLSelected(0, false);
      return;
    }
    TVovi& r = *rows->GetVovi(Row + rows->GetBaseIndex());
    // Copies the grid's selection into the nail's flag, from which the layer takes the colour and
    // showEvent later restores the selection.
    r.Flags = static_cast<std::uint8_t>(Selected ? r.Flags | kVoviVybrany : r.Flags & ~kVoviVybrany);
    RedrawItem(Row);
  };
  CG_Hrebiky->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  bottom->addWidget(CG_Hrebiky, 1);
  auto* buttons = new QVBoxLayout;
  BB_Pridat = new QPushButton(QString::fromUtf8("&Přidat"), this);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), this);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  BB_Odstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();
  bottom->addLayout(buttons);
  layout->addLayout(bottom, 1);

  FE_SklonHrebiku->OnChangedValue = [this](TCustomTextEdit*) { FE_SklonHrebikuChangedValue(); };
  // Qt emits clicked for a user's action but not for setChecked, so loading a document does not
  // start this handler.
  connect(CB_KotvenaHlava, &QCheckBox::clicked, this, [this] { FE_SklonHrebikuChangedValue(); });
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
}

TVoviList* TSubForm_Hrebiky::Rows() const { return Document ? &Document->GetHrebiky() : nullptr; }

// A document of another type gives nullptr from the cast and leaves an empty grid. Updating is set
// while the fields are filled: otherwise a change reported by the inclination field could make
// SaveCommon store the checkbox's old state before the new one is loaded.
void TSubForm_Hrebiky::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVoviBase*>(Value);
  velt::ScopedFlag updatingGuard(Updating);
  TVoviList* rows = Rows();
  CG_Hrebiky->Rows().SetCount(rows ? rows->GetCount() : 0);
  CG_Hrebiky->Cells()->RefreshAll();
  if (rows) {
    FE_SklonHrebiku->SetValue(rows->Sklon);
    CB_KotvenaHlava->setChecked(rows->KotvenaHlava);
  }
  updatingGuard.Release();
  UpdateControls();
}

void TSubForm_Hrebiky::Refresh() { SetDocument(Document); }

// Restores the focus and the selection from the flags in the nails, so they survive hiding the
// form. Row 0 is never selected again, even if its flag is set.
void TSubForm_Hrebiky::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  SetDocument(Document);
  TVoviList* rows = Rows();
  if (!rows) return;
  velt::ScopedFlag updatingGuard(Updating);
  std::int32_t focused = -1;
  for (std::int32_t r = 0; r < rows->GetCount(); ++r) {
    const TVovi& row = *rows->GetVovi(r + rows->GetBaseIndex());
    if (row.Flags & kVoviAktualni) focused = r;
    CG_Hrebiky->Rows().SetLSelected(r, r > 0 && (row.Flags & kVoviVybrany));
  }
  if (focused >= 0) CG_Hrebiky->Cells()->SetFocusedRow(focused);
  updatingGuard.Release();
  // If no nail carried the current flag, the row the grid itself has focused becomes the current
  // nail. With no focused row the index lies before the list and FocusVovi sets nothing.
  FocusVovi(FocusedRow() + rows->GetBaseIndex());
  UpdateControls();
}

// Reads the inclination from the text of the field and stores it only if it can be parsed and lies
// from 0 to 45 degrees, both included. Text such as 50 leaves the stored inclination unchanged,
// while the state of the checkbox is stored regardless.
void TSubForm_Hrebiky::SaveCommon() {
  TVoviList* rows = Rows();
  if (!rows) return;
  bool valid = false;
  const double sklon = FE_SklonHrebiku->TextToValue(FE_SklonHrebiku->text(), &valid);
  if (valid && sklon >= 0 && sklon <= 45) rows->Sklon = sklon;
  rows->KotvenaHlava = CB_KotvenaHlava->isChecked();
}

// The order matters: the common fields must be in the list before the document is notified, and
// the rules are checked only after that.
void TSubForm_Hrebiky::DataChanged() {
  SaveCommon();
  if (Document) Document->NailsChanged();
  UpdateControls();
}

void TSubForm_Hrebiky::UpdateControls() {
  const std::int32_t count = CG_Hrebiky->Rows().Count();
  BB_Editovat->setEnabled(count > 0);
  // The first nail cannot be removed, so the button is off while row 0 has the focus.
  BB_Odstranit->setEnabled(count > 0 && FocusedRow() != 0);
  // The rules are checked without a report here; a non-empty result is enough to show the warning
  // and the button for the details. This runs on each call, so also after a mere change of focus.
  const bool broken = Document && !Document->CheckConstructionRules(nullptr).empty();
  LA_ZasadyPoruseny->setVisible(broken);
  BB_Podrobne->setVisible(broken);
}

// Keeps at most one nail current: the flag is cleared throughout the list and then set on Index.
// An index outside the list leaves no nail current. Both the old and the new nail are redrawn, as
// the line width depends on the flag.
void TSubForm_Hrebiky::FocusVovi(std::int32_t Index) {
  TVoviList* rows = Rows();
  if (!rows || rows->GetCount() == 0) return;
  for (std::int32_t i = rows->GetBaseIndex(); i <= rows->GetLastIndex(); ++i) {
    TVovi& row = *rows->GetVovi(i);
    if (!(row.Flags & kVoviAktualni)) continue;
    row.Flags = static_cast<std::uint8_t>(row.Flags & ~kVoviAktualni);
    RedrawItem(i - rows->GetBaseIndex());
  }
  if (!rows->ValidIndex(Index)) return;
  rows->GetVovi(Index)->Flags |= kVoviAktualni;
  RedrawItem(Index - rows->GetBaseIndex());
}

std::int32_t TSubForm_Hrebiky::FocusedRow() const { return CG_Hrebiky->Cells()->FocusedRow(); }

void TSubForm_Hrebiky::FocusRow(std::int32_t Row) {
  CG_Hrebiky->Cells()->SetFocusedRow(Row);
  // Called directly and not left to OnLFocus, because that handler does nothing while Updating is
  // set.
  if (Rows()) FocusVovi(Row + Rows()->GetBaseIndex());
  UpdateControls();
}

void TSubForm_Hrebiky::RedrawItem(std::int32_t Item) {
  if (!Layer) return;
  Layer->InvalidateItem(Item);
  Layer->RefreshItem(Item);
}

void TSubForm_Hrebiky::RedrawLayer() {
  if (Layer && Layer->GetSchema()) Layer->GetSchema()->Refresh();
}

void TSubForm_Hrebiky::RefreshRows() { CG_Hrebiky->Cells()->RefreshAll(); }

// Serves both the inclination and the anchored head. The layer is invalidated while the nails
// still have their old values and refreshed once the new ones are stored.
void TSubForm_Hrebiky::FE_SklonHrebikuChangedValue() {
  if (Updating) return;
  if (Layer) Layer->Invalidate();
  DataChanged();
  if (Layer) Layer->Refresh();
}

void TSubForm_Hrebiky::BB_PridatClick() {
  TVoviList* rows = Rows();
  if (!rows) return;
  const TVovi fresh;
  // A new nail starts from the values of the last one, or from the defaults of TVovi when the list
  // is empty.
  const THrebikHodnoty values =
      rows->GetCount() > 0 ? THrebikHodnoty::Of(*rows->GetVovi(rows->GetLastIndex())) : THrebikHodnoty::Of(fresh);
  TQL_Dlg_1_Hrebik::ExecuteNew(values, this);
  UpdateControls();
}

void TSubForm_Hrebiky::BB_EditovatClick() {
  TVoviList* rows = Rows();
  const std::int32_t row = FocusedRow();
  if (!rows || row < 0 || row >= rows->GetCount()) return;
  TQL_Dlg_1_Hrebik::ExecuteEdit(row + rows->GetBaseIndex(), this);
  UpdateControls();
}

void TSubForm_Hrebiky::BB_OdstranitClick() {
  TVoviList* rows = Rows();
  if (!rows) return;
  TRows& grid = CG_Hrebiky->Rows();
  const std::int32_t base = rows->GetBaseIndex();
  // Flags of all nails before any marking, indexed by grid row. They allow a refused question to
  // bring back the selected bit that mark clears, and they fit the rows only until the first
  // deletion.
  std::vector<std::uint8_t> kept;
  for (std::int32_t i = base; i <= rows->GetLastIndex(); ++i) kept.push_back(rows->GetVovi(i)->Flags);
  auto mark = [&](std::int32_t R) {
    TVovi& row = *rows->GetVovi(R + base);
    // The selected bit has to go, otherwise ItemDraw would keep the selection colour and the nail
    // would not show as due for deletion.
    row.Flags = static_cast<std::uint8_t>((row.Flags | kVoviMazany) & ~kVoviVybrany);
    RedrawItem(R);
  };
  auto restore = [&](std::int32_t R) {
    rows->GetVovi(R + base)->Flags = kept[static_cast<std::size_t>(R)];
    RedrawItem(R);
  };
  // Without a selection the focused nail is removed, otherwise all selected ones. In both cases
  // the nails are marked in the drawing before the question appears.
  if (grid.LSelectedCount() == 0) {
    const std::int32_t r = FocusedRow();
    if (r < 0 || r >= rows->GetCount()) {
      Error("Pozice pro zrušení hřebíku v řádku není správně nastavena.\rKončím odstranění hřebíku!");
      return;
    }
    // The first row stays.
    if (r == 0) return;
    mark(r);
    if (AppMessageDlg("Chcete odstranit hřebík: " + std::to_string(r + base), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore(r);
      return;
    }
    if (Layer) Layer->Invalidate();
    // The list and the grid lose the same row one after the other, so that rows and nails keep
    // matching.
    rows->AtClear(r + base);
    grid.Delete(r);
  } else {
    const std::int32_t selected = grid.LSelectedCount(), count = grid.Count();
    for (std::int32_t r = 0; r < count; ++r)
      if (grid.LSelected(r)) mark(r);
    char question[160];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané hřebíky (aktuální počet: %d z %d)",
                  selected, count);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      // Marking changes only the nails' flags, so the grid's own selection still tells which rows
      // to restore.
      for (std::int32_t r = 0; r < count; ++r)
        if (grid.LSelected(r)) restore(r);
      return;
    }
    if (Layer) Layer->Invalidate();
    // Keeps OnLFocus from moving the current flag while rows disappear one by one.
    const velt::ScopedFlag updatingGuard(Updating);
    std::int32_t r = 0;
    // After a deletion r stays, because the next row has moved into its place. With rows 1 and 2
    // of 0 to 3 selected, r = 1 removes both in turn, then passes the former row 3 and the loop
    // ends with two rows.
    while (r < grid.Count()) {
      if (grid.LSelected(r)) {
        rows->AtClear(r + base);
        grid.Delete(r);
      } else {
        ++r;
      }
    }
  }
  // The document is notified once, after all removals. The current nail may have been among them,
  // so the flag is then set on the row the grid has focused now.
  Document->NailsChanged();
  FocusVovi(FocusedRow() + base);
  RefreshRows();
  RedrawLayer();
  UpdateControls();
}

// Runs the same check as UpdateControls, this time with an output that receives the detailed
// report. The inner block releases that output before the preview is shown. The preview is
// released when the method returns, so a handler in OnShowPreview that keeps it longer needs its
// own reference.
void TSubForm_Hrebiky::BB_PodrobneClick() {
  if (!Document) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    Document->CheckConstructionRules(output.Get());
  }
  if (OnShowPreview)
    OnShowPreview(preview.Get(), "Konstrukční zásady");
  else
    preview->Show("Konstrukční zásady", 0, 0);
}

// --- TSubForm_NastaveniHrebiky --------------------------------------------------------------------

TSubForm_NastaveniHrebiky::TSubForm_NastaveniHrebiky(QWidget* Parent)
    : TVoviSettingsPage(Parent, "TSubForm_NastaveniHrebiky", QString::fromUtf8("Hřebíky"), 300, 130) {
  auto* grid = new QGridLayout(GB_Group);
  grid->addWidget(new QLabel(QString::fromUtf8("Hřebíky :"), GB_Group), 0, 0);
  // The colour is reached through a function because Layer is set only later, in Setup; until then
  // it yields nullptr.
  BB_BarvaHrebiky =
      ColourButton("BB_BarvaHrebiky", [this] { return Layer ? &Layer->Settings->BarvaHrebiky : nullptr; });
  grid->addWidget(BB_BarvaHrebiky, 0, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("Kóty :"), GB_Group), 1, 0);
  CB_CelkoveKoty = DrawCheck("CB_CelkoveKoty");
  grid->addWidget(CB_CelkoveKoty, 1, 1);
  BB_BarvaCelkoveKoty =
      ColourButton("BB_BarvaCelkoveKoty", [this] { return Layer ? &Layer->Settings->BarvaCelkoveKoty : nullptr; });
  grid->addWidget(BB_BarvaCelkoveKoty, 1, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("Etáž :"), GB_Group), 2, 0);
  BB_BarvaEtaze = ColourButton("BB_BarvaEtaze", [this] { return Layer ? &Layer->Settings->BarvaEtaze : nullptr; });
  grid->addWidget(BB_BarvaEtaze, 2, 2);
  // The labels' row stays hidden.
  CB_KreslitPopis = DrawCheck("CB_KreslitPopis");
  // Though hidden, this box is still read by CB_CelkoveKotyClick. It starts checked so that
  // KreslitPopis.Always is set to true there.
  CB_KreslitPopis->setChecked(true);
  CB_KreslitPopis->hide();
  BB_BarvaPopisu = ColourButton("BB_BarvaPopisu", [this] { return Layer ? &Layer->Settings->BarvaPopisu : nullptr; });
  BB_BarvaPopisu->hide();
}

void TSubForm_NastaveniHrebiky::Setup(TLayer_Hrebiky* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  // The base page has its own pointer to the layer, which must name the same one as Layer. Both
  // are set before LoadControls reads the settings.
  PageLayer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniHrebiky::LoadControls() {
  if (!Layer) return;
  const TNastaveni_Hrebiky& s = *Layer->Settings;
  // CB_CelkoveKotyClick returns while Loading is set, so filling the controls writes nothing back
  // to the settings.
  const velt::ScopedFlag loadingGuard(Loading);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  SetColourButton(BB_BarvaHrebiky, s.BarvaHrebiky);
  SetColourButton(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourButton(BB_BarvaEtaze, s.BarvaEtaze);
  SetColourButton(BB_BarvaPopisu, s.BarvaPopisu);
}

void TSubForm_NastaveniHrebiky::CB_CelkoveKotyClick() {
  if (Loading || !Layer) return;
  // Invalidated before the setting changes; SettingsChanged follows once both values are stored.
  Layer->Invalidate();
  Layer->Settings->CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  Layer->Settings->KreslitPopis.Always = CB_KreslitPopis->isChecked();
  SettingsChanged();
}
