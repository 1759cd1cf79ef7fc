/*
 * Lets the user choose between a computed active pressure and one given as depth and pressure
 * points, and draws the given diagram beside the wall. The document holds the data: the panel
 * reads it into its controls, and a user's change is written back, the zero point updated, the
 * controls refilled and the layer redrawn. Filling controls raises the same signals as user input,
 * so the panel sets Updating meanwhile and its handlers then return early. The settings page works
 * in the same way on the layer's drawing settings, which the layer reads each time it draws.
 */
#include "Zar1Z_StanoveniTlaku.h"

#include "ComUtils.h"
#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "Zar1Z_Dlg_1_ZadanyTlak.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "Zar1Z_Supp.h"
#include "Zar1_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "Zar1Z_StanoveniTlaku";

// The bool exists only to run the registration while this unit's static objects are initialised,
// so no other code has to call it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Zar1_TvarTlaku::StaticClass());
  return true;
}();

std::string Text(int Quantity, double Value) { return tl::QuantityText(Quantity, Value); }
std::string UnitText(int Quantity) { return tl::QuantityUnit(Quantity); }

}  // namespace

// --- TLayer_Zar1_TvarTlaku -----------------------------------------------------------------------

TLayer_Zar1_TvarTlaku::TLayer_Zar1_TvarTlaku(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniZar1_TvarTlaku>()) {}

TLayer_Zar1_TvarTlaku::~TLayer_Zar1_TvarTlaku() = default;

// The conditional applies to the whole chain of conditions, so a missing document also gives 0 and
// the wall data are not touched.
std::int32_t TLayer_Zar1_TvarTlaku::GetItemCount() {
  return Document && Document->GetGeometrie().Kotvena && Document->GetZadanyTlak().Zadany ? 1 : 0;
}

// The zero-point dimension is painted by ItemDraw as part of the item, so it is not counted here.
std::int32_t TLayer_Zar1_TvarTlaku::GetDimensionCount(std::int32_t) { return 0; }

// When this is false, ItemDraw paints the diagram and the dimension in the single colour
// ColorSleepZadavani instead of the colours from the settings.
bool TLayer_Zar1_TvarTlaku::OwnColours() const { return Active() || KreslitZadani; }

void TLayer_Zar1_TvarTlaku::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!Document || !World || Item != 0) return;
  World->SetPenStyle(psSolid);
  const TNastaveniZar1_TvarTlaku& s = *Settings;
  // The drawing routine's own flags: the diagram, marks allowed, labels at every point, the scale,
  // the fill, and always centred values over a zero line.
  std::uint32_t style = pfZeroLine | pfCentred | pfValueOnly;
  if (IsDrawn(s.KreslitTlak)) style |= pfDraw;
  if (IsDrawn(s.ZnackyBodu)) style |= pfMarkers;
  if (IsDrawn(s.PopisBodu)) style |= pfEveryPoint;
  if (IsDrawn(s.Stupnice)) style |= pfScaleBar;
  if (IsDrawn(s.FillPolygonu)) style |= pfHatch;
  const bool own = OwnColours();
  const TColorSet colours = own ? MakeColorSet(s.BarvaTlak, s.BarvaZnackyBodu, s.BarvaPopisBodu, s.BarvaFillPolygonu,
                                               s.BarvaStupnice, s.BarvaTlak)
                                : FillColorSet(ColorSleepZadavani);
  // A body point keeps the depth in X and the pressure in Y, while the outline wants the pressure
  // across and the depth down, so the two change places. A zero at each end closes the shape onto
  // the wall line: points (0, 10) and (5, 20) with LastX 5 give (0,0), (10,0), (20,5), (0,5).
  const TQLRadaBodu& body = Document->GetZadanyTlak().GetBody();
  if (body.GetCount() > 0) {
    TXYPtList outline;
    outline.Add(TXYPt{0.0, 0.0});
    for (std::int32_t i = body.GetBaseIndex(); i <= body.GetLastIndex(); ++i)
      outline.Add(TXYPt{body.GetPoint(i).Y, body.GetPoint(i).X});
    outline.Add(TXYPt{0.0, body.LastX()});
    // The column routine takes a row of points, not an outline, so the closed shape goes into a
    // temporary row; the document's own body stays unchanged.
    TQLRadaBodu row(0.0, 1.0);
    row.AssignSwappedXYPtList(outline);
    double sx = 1, sy = 1;
    DrawProfilColumn(*World, Document->PressureDrawingRect(), row, sx, sy, UnitText(wermit::kPressure), colours, style,
                     -1);
  }
  // The "always" switch counts only while KreslitZadani is set; otherwise the dimension is drawn
  // whatever the switch says. It does not depend on the body having points.
  if (KreslitZadani && !s.CelkoveKoty.Always) return;
  const TColor dimension = own ? s.BarvaCelkoveKoty : ColorSleepZadavani;
  Dimension()->SetWorld(World);
  Dimension()->Attr.Color = dimension;
  Dimension()->Attr.Font.Color = dimension;
  const TZar1Geometrie& g = Document->GetGeometrie();
  TDimensionGeometry geometry;
  // The zero-point depth is measured from the excavation bottom, not from the top of the wall.
  // With a bottom at 5.0 and a zero point at 1.2 the dimension runs from 5.0 to 6.2 and reads 1.2.
  Dimension()->DrawDimension(TXYPt{0, g.HloubkaJamy}, TXYPt{0, g.HloubkaJamy + g.HloubkaNulovehoBodu},
                             FormatFloatByAttr(Dimension()->AttrFormat(), true, g.HloubkaNulovehoBodu), 3.0, 0, true,
                             geometry);
}

// --- TSubForm_StanoveniTlaku ---------------------------------------------------------------------

TSubForm_StanoveniTlaku::TSubForm_StanoveniTlaku(QWidget* Parent) : QWidget(Parent) {
  // Builds the controls and their handlers only; the values arrive with SetDocument. The choice
  // and the information stand on the left, the table takes the spare width and the row buttons
  // stand on the right.
  setObjectName(QStringLiteral("TSubForm_StanoveniTlaku"));
  setWindowTitle(QStringLiteral("Stanovení tlaku"));
  setMinimumSize(625, 180);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* left = new QVBoxLayout;
  layout->addLayout(left);
  GB_Tlak = new QGroupBox(QStringLiteral("Aktivní tlak"), this);
  auto* tlak = new QGridLayout(GB_Tlak);
  RB_TlakPocitat = new QRadioButton(QStringLiteral("Počít&at"), GB_Tlak);
  RB_TlakPocitat->setObjectName(QStringLiteral("RB_TlakPocitat"));
  RB_TlakZadat = new QRadioButton(QStringLiteral("Za&dat"), GB_Tlak);
  RB_TlakZadat->setObjectName(QStringLiteral("RB_TlakZadat"));
  tlak->addWidget(RB_TlakPocitat, 0, 0);
  tlak->addWidget(RB_TlakZadat, 0, 1);
  LA_Ta = new QLabel(QStringLiteral("Hodnota aktivního tlaku pro \nstanovení nulového bodu     Ta:"), GB_Tlak);
  FE_Ta = new TFloatEdit(GB_Tlak);
  FE_Ta->setObjectName(QStringLiteral("FE_Ta"));
  QuantityEntry(FE_Ta, wermit::kPressure,
                {.Places = 11, .DecPlaces = 2, .Range = FieldRange(kZar1TaRange)});
  // The label stands above the field and names it in a refusal.
  LA_Ta->setBuddy(FE_Ta);
  // A new Ta goes straight to the document through StoreControls; there is no separate confirming
  // step.
  FE_Ta->OnChangedValue = [this](TCustomTextEdit*) { FE_TaChangedValue(); };
  IL_U_Ta = new QLabel(wermit::BracketedUnit(wermit::kPressure), GB_Tlak);
  tlak->addWidget(LA_Ta, 1, 0, 1, 2);
  tlak->addWidget(FE_Ta, 2, 0);
  tlak->addWidget(IL_U_Ta, 2, 1);
  left->addWidget(GB_Tlak);
  GB_Info = new QGroupBox(QStringLiteral("Informace"), this);
  auto* info = new QVBoxLayout(GB_Info);
  IL_Info1 = new TIndexLabel(GB_Info);
  IL_Info1->setObjectName(QStringLiteral("IL_Info1"));
  IL_Info2 = new TIndexLabel(GB_Info);
  IL_Info2->setObjectName(QStringLiteral("IL_Info2"));
  info->addWidget(IL_Info1);
  info->addWidget(IL_Info2);
  left->addWidget(GB_Info);
  left->addStretch();

  CG_Tlak = new TCellGrid(this);
  CG_Tlak->setObjectName(QStringLiteral("CG_Tlak"));
  CG_Tlak->SetMode(cmListbox);
  CG_Tlak->Appereance().SetHeaderRowCount(2);
  FC_Hloubka = new TFloatEditCell(this);
  FC_Tlak = new TFloatEditCell(this);
  const struct {
    TFloatEditCell* cell;
    const char* caption;
    int quantity;
  } columns[] = {{FC_Hloubka, "Hloubka", wermit::kLength}, {FC_Tlak, "Hodnota tlaku", wermit::kPressure}};
  // One table drives both columns, so a column's number format and the unit in its second header
  // row come from the same quantity. The order matters: OnDataRead takes column 0 as depth and
  // column 1 as pressure.
  for (const auto& c : columns) {
    QuantityEntry(c.cell->Data(), c.quantity,
                  {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{0, kAnyQuantityLimit}});
    TColumn* column = CG_Tlak->Columns().Add();
    column->SetCell(c.cell);
    column->SetEnabled(false);
    column->SetWidth(120);
    column->Header().Row0()->SetCaption(QString::fromUtf8(c.caption));
    column->Header().Row1()->SetCaption(wermit::BracketedUnit(c.quantity));
  }
  CG_Tlak->SetScrollbars(ssVertical);
  // A negative row stands for the header; data rows count from 0 but are shown from 1, so row 0
  // reads "1".
  CG_Tlak->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Č. bodu") : QString::number(Row + 1);
  };
  CG_Tlak->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Tlak->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The table keeps no copy of the points: each cell is read from the document's body when asked
  // for. The range check also covers moments when the two counts differ, as in BB_OdstranitClick
  // between deleting the point and deleting its row; such a cell shows as unset.
  CG_Tlak->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0 && Column != 1) RaiseInternalError(kUnit, 1);
    const TQLRadaBodu* body = Body();
    auto* cell = static_cast<TFloatEditCell*>(Cell);
    if (!body || !Document->GetZadanyTlak().Zadany || Row < 0 || Row >= body->GetCount()) {
      cell->SetValue(UnsetDouble());
      return;
    }
    // Grid rows start at 0 and body points at GetBaseIndex(), so the base index is added wherever
    // a row is turned into a point.
    const TBodRady p = body->GetPoint(body->GetBaseIndex() + Row);
    cell->SetValue(Column == 0 ? p.X : p.Y);
  };
  // The delete button depends on the focused row, so moving the focus must refresh the controls.
  CG_Tlak->OnLFocus = [this](TCustomCellGrid*, int) {
    if (!Updating) UpdateControls();
  };
  CG_Tlak->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    // The diagram's ends are never deleted, so they cannot be selected.
    if (Selected && (Row == 0 || Row == CG_Tlak->Rows().Count() - 1)) CG_Tlak->Rows().SetLSelected(Row, false);
  };
  CG_Tlak->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_Tlak, 1);

  const TPointRowButtons buttons = MakePointRowButtons(
      this, [this] { BB_PridatClick(); }, [this] { BB_EditovatClick(); }, [this] { BB_OdstranitClick(); });
  BB_Pridat = buttons.Pridat;
  BB_Editovat = buttons.Editovat;
  BB_Odstranit = buttons.Odstranit;
  buttons.Column->addStretch();
  layout->addLayout(buttons.Column);
  // A switch makes both buttons emit toggled, one going off and one going on. Acting only on the
  // one going on runs the handler once per switch.
  for (QRadioButton* b : {RB_TlakPocitat, RB_TlakZadat})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) RB_TlakZadatClick();
    });
}

// The back pointer is cleared only if it still names this frame, so a frame that has since taken
// its place stays registered. Layer must be null or still alive at this point.
TSubForm_StanoveniTlaku::~TSubForm_StanoveniTlaku() {
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

// Points into the document, which keeps ownership; null without a document. The body is returned
// even when the pressure is computed, so callers that care must check Zadany themselves.
TQLRadaBodu* TSubForm_StanoveniTlaku::Body() const { return Document ? &Document->GetZadanyTlak().GetBody() : nullptr; }

// Base keeps whatever was passed, so that Refresh and StoreControls can hand it back, while
// Document becomes null if it is not a TZar1Base. Row count and radio buttons come before
// UpdateControls, which reads both.
void TSubForm_StanoveniTlaku::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Base = Value;
  Document = dynamic_cast<TZar1Base*>(Value);
  UpdateRowCount();
  UpdateRadioButtons();
  UpdateControls();
  // The main window's check runs only after the flag is released, when the panel already shows the
  // new document.
  updatingGuard.Release();
  if (UpdateMainButtons) UpdateMainButtons();
}

void TSubForm_StanoveniTlaku::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  CG_Tlak->Rows().SetCount(Body()->GetCount());
  // The zero point is computed before UpdateControls because UpdateInfo prints its depth.
  Document->ComputeZeroPoint(1.0);
  UpdateControls();
}

// With a computed pressure, or without a document, the table is empty even if the body still holds
// points.
void TSubForm_StanoveniTlaku::UpdateRowCount() {
  CG_Tlak->Rows().SetCount(Document && Document->GetZadanyTlak().Zadany ? Body()->GetCount() : 0);
}

void TSubForm_StanoveniTlaku::UpdateRadioButtons() {
  // setChecked emits toggled when the state changes; without the flag RB_TlakZadatClick would
  // treat this as the user's choice and write to the document.
  const velt::ScopedFlag updatingGuard(Updating);
  (Document && Document->GetZadanyTlak().Zadany ? RB_TlakZadat : RB_TlakPocitat)->setChecked(true);
}

void TSubForm_StanoveniTlaku::UpdateControls() {
  // The choice is read from the radio button, not from the document, because RB_TlakZadatClick
  // calls this before it has stored the new choice.
  const bool given = RB_TlakZadat->isChecked();
  SetControlsEnabled(given, {CG_Tlak, LA_Ta, FE_Ta, IL_U_Ta, BB_Pridat, BB_Editovat, BB_Odstranit});
  velt::ScopedFlag updatingGuard(Updating);
  // With a computed pressure the field is shown empty, while the Ta in the document is kept. The
  // flag stops this filling from coming back through FE_TaChangedValue as an edit.
  FE_Ta->SetValue(given && Document ? Document->GetZadanyTlak().Ta : UnsetDouble());
  updatingGuard.Release();
  const std::int32_t row = FocusedRow(), count = CG_Tlak->Rows().Count();
  // Must follow SetControlsEnabled, which switches all the buttons alike. Only inner points may
  // go: with 5 rows the button works on rows 1 to 3, with 2 rows on none, and a negative row means
  // no focus.
  BB_Odstranit->setEnabled(given && row > 0 && row < count - 1);
  RefreshRows();
  UpdateInfo();
}

void TSubForm_StanoveniTlaku::UpdateInfo() {
  // Without a document the labels keep their last text.
  if (!Document) return;
  const TZar1Geometrie& g = Document->GetGeometrie();
  char text[256];
  std::snprintf(text, sizeof text, "Hloubka nulového bodu = %s", Text(wermit::kLength, g.HloubkaNulovehoBodu).c_str());
  IL_Info1->SetCaption(QString::fromUtf8(text) + QLatin1Char(' ') + QString::fromStdString(UnitText(wermit::kLength)));
  std::snprintf(text, sizeof text, "Hodnota          K\\_ph\\- - K\\_ah\\- = %s", Text(wermit::kLength, g.RozdilK).c_str());
  IL_Info2->SetCaption(QString::fromUtf8(text));
}

void TSubForm_StanoveniTlaku::RedrawLayer() {
  if (!Layer) return;
  Layer->Invalidate();
  Layer->Refresh();
}

std::int32_t TSubForm_StanoveniTlaku::FocusedRow() const { return CG_Tlak->Cells()->FocusedRow(); }

// Moves the focus from code and refreshes at once, so the delete button matches the new row.
void TSubForm_StanoveniTlaku::FocusRow(std::int32_t Row) {
  CG_Tlak->Cells()->SetFocusedRow(Row);
  UpdateControls();
}

void TSubForm_StanoveniTlaku::RefreshRows() { CG_Tlak->Cells()->RefreshAll(); }

void TSubForm_StanoveniTlaku::StoreControls() {
  if (!Document) return;
  TZar1ZadanyTlak& given = Document->GetZadanyTlak();
  given.Zadany = RB_TlakZadat->isChecked();
  // Ta is taken only from a field that is enabled and filled, so switching to the computed
  // pressure does not overwrite the stored value. isVisibleTo asks about the field within this
  // panel and so also holds while the panel itself is hidden.
  if (FE_Ta->isEnabled() && FE_Ta->isVisibleTo(this) && !FE_Ta->IsEmpty()) given.Ta = FE_Ta->Value();
  // Comes before SetDocument, which refills the information labels from the zero point and has the
  // main window check its modes.
  Document->UpdateZeroPoint();
  SetDocument(Base);
  RedrawLayer();
}

void TSubForm_StanoveniTlaku::RB_TlakZadatClick() {
  if (Updating || !Document) return;
  // The layer is marked before Zadany changes, while its item still exists: for an anchored wall,
  // going over to the computed pressure drops GetItemCount from 1 to 0.
  if (Layer) Layer->Invalidate();
  UpdateControls();
  Document->GetZadanyTlak().Zadany = RB_TlakZadat->isChecked();
  // Must follow the write to Zadany, since the modes offered depend on whether the pressure is
  // given.
  if (UpdateMainButtons) UpdateMainButtons();
  Document->UpdateZeroPoint();
  UpdateRowCount();
  // Repeated because the delete button depends on the new row count and the information labels on
  // the updated zero point.
  UpdateControls();
  RedrawLayer();
  if (ReinitializeWorld) ReinitializeWorld();
}

void TSubForm_StanoveniTlaku::FE_TaChangedValue() {
  if (Updating) return;
  StoreControls();
  if (ReinitializeWorld) ReinitializeWorld();
}

// Returns false both when the user cancels and when a std::exception is thrown while the dialog is
// built or run, so a caller cannot tell the two apart.
bool TSubForm_StanoveniTlaku::ShowNewPointDialog(double Depth, double Pressure) {
  try {
    TZar1Z_Dlg_1ZadanyTlak dialog(this);
    dialog.InitDialog(1, Depth, Pressure, 0);
    // The dialog is placed by the table: its lower and upper left corners are passed in screen
    // coordinates.
    PlaceFormAtPoint(&dialog, CG_Tlak->mapToGlobal(QPoint(0, CG_Tlak->height())), CG_Tlak->mapToGlobal(QPoint(0, 0)));
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

// Index is a body index, not a table row; the caller adds the base index. InitDialog gets 2 here
// for an existing point and 1 for a new one.
bool TSubForm_StanoveniTlaku::ShowEditPointDialog(std::int32_t Index) {
  try {
    TZar1Z_Dlg_1ZadanyTlak dialog(this);
    dialog.InitDialog(2, 0, 0, Index);
    PlaceFormAtPoint(&dialog, CG_Tlak->mapToGlobal(QPoint(0, CG_Tlak->height())), CG_Tlak->mapToGlobal(QPoint(0, 0)));
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

void TSubForm_StanoveniTlaku::BB_PridatClick() {
  // The result is not used: the controls are refreshed after Cancel as well.
  ShowNewPointDialog(0, 0);
  UpdateControls();
}

void TSubForm_StanoveniTlaku::BB_EditovatClick() {
  // A double click in the table also leads here, so the conditions are checked again instead of
  // relying on the state of the edit button.
  if (!Document || !Document->GetZadanyTlak().Zadany) return;
  const std::int32_t row = FocusedRow();
  if (row < 0 || row >= Body()->GetCount()) return;
  ShowEditPointDialog(Body()->GetBaseIndex() + row);
  UpdateControls();
}

// Deletes the selected rows or, if none is selected, the focused one, after a question in either
// case. The body and the table must lose the same entries in the same order, because rows are
// matched to points by position alone.
void TSubForm_StanoveniTlaku::BB_OdstranitClick() {
  TQLRadaBodu* body = Body();
  if (!body) return;
  TRows& rows = CG_Tlak->Rows();
  std::string msg;
  std::int32_t err = 0;
  if (rows.LSelectedCount() == 0) {
    const std::int32_t focused = FocusedRow();
    if (focused < 0 || focused >= rows.Count()) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const std::int32_t k = body->GetBaseIndex() + focused;
    const TBodRady p = body->GetPoint(k);
    // The question names the pressure X and the depth Z, while the point holds them in Y and X,
    // hence the crossed fields.
    const std::string question = "Chcete vypustit bod: \rX: " + Text(wermit::kPressure, p.Y) + " " +
                                 UnitText(wermit::kPressure) + "\rZ: " + Text(wermit::kLength, p.X) + " " +
                                 UnitText(wermit::kLength);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // The body goes first: if it refuses the deletion, the table still has the row and both stay
    // in step.
    body->DeletePoint(k, err, msg);
    if (err != 0) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      return;
    }
    rows.Delete(focused);
  } else {
    char question[160];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané vrcholy (aktuální počet: %d z %d)",
                  rows.LSelectedCount(), rows.Count());
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // Deleting rows can move the focus; with the flag set OnLFocus does not refresh the controls
    // in the middle of the loop. The flag ends with this block, before the closing UpdateControls.
    const velt::ScopedFlag updatingGuard(Updating);
    std::int32_t r = 0;
    // After a deletion r stays, since the next row moves up into its place. With rows 1 and 2 of 5
    // selected, r = 1 deletes the first, finds the second now at 1 and deletes it too, then walks
    // over the remaining rows.
    while (r < rows.Count()) {
      if (!rows.LSelected(r)) {
        ++r;
        continue;
      }
      body->DeletePoint(body->GetBaseIndex() + r, err, msg);
      if (err != 0) {
        AppMessageDlg(msg, mkError, mbOK, 0, -1);
        // Points deleted before the error stay deleted, so the loop is left without returning and
        // the zero point and drawing are still updated below.
        break;
      }
      rows.Delete(r);
    }
  }
  Document->UpdateZeroPoint();
  RedrawLayer();
  UpdateControls();
}

// --- TSubForm_NastaveniTlaku ---------------------------------------------------------------------

TSubForm_NastaveniTlaku::TSubForm_NastaveniTlaku(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniTlaku"));
  GB_Kresleni = new QGroupBox(QStringLiteral("Kreslení vody"), this);
  GB_Kresleni->setGeometry(4, 4, 300, 200);
  auto* grid = new QGridLayout(GB_Kresleni);
  // Each entry holds the addresses of the members to fill, so one loop creates and stores all the
  // controls. The order fixes the indices of LA_Rows, which UpdateDependencies uses: 1 marks, 2
  // labels, 3 scale, 4 fill. LA_Rows has room for six entries.
  const struct {
    const char* label;
    QCheckBox** check;
    const char* checkName;
    QPushButton** button;
    const char* buttonName;
  } rows[] = {{"Tlak vody :", &CB_KreslitTlak, "CB_KreslitTlak", &BB_BarvaTlak, "BB_BarvaTlak"},
              {"Značky bodů :", &CB_KreslitZnackyBodu, "CB_KreslitZnackyBodu", &BB_BarvaZnackyBodu, "BB_BarvaZnackyBodu"},
              {"Popis bodů :", &CB_KreslitPopisBodu, "CB_KreslitPopisBodu", &BB_BarvaPopisBodu, "BB_BarvaPopisBodu"},
              {"Stupnice :", &CB_KreslitStupnici, "CB_KreslitStupnici", &BB_BarvaStupnice, "BB_BarvaStupnice"},
              {"Výplň polygonu :", &CB_KreslitFillPolygonu, "CB_KreslitFillPolygonu", &BB_BarvaFillPolygonu,
               "BB_BarvaFillPolygonu"},
              {"Kótovat :", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"}};
  int r = 0;
  for (const auto& row : rows) {
    LA_Rows[r] = new QLabel(QString::fromUtf8(row.label), GB_Kresleni);
    grid->addWidget(LA_Rows[r], r, 0);
    *row.check = new QCheckBox(QStringLiteral("Kreslit"), GB_Kresleni);
    (*row.check)->setObjectName(QLatin1String(row.checkName));
    grid->addWidget(*row.check, r, 1);
    *row.button = new QPushButton(GB_Kresleni);
    (*row.button)->setObjectName(QLatin1String(row.buttonName));
    (*row.button)->setFixedWidth(40);
    grid->addWidget(*row.button, r, 2);
    // clicked comes from the user and not from setChecked, so loading the boxes does not start the
    // handler.
    connect(*row.check, &QCheckBox::clicked, this, [this] { CB_KreslitHladinyClick(); });
    ++r;
  }
  // Copies the button pointers, so it has to stand after the loop that creates them.
  const struct {
    QPushButton* button;
    TColor TNastaveniZar1_TvarTlaku::*colour;
  } colours[] = {{BB_BarvaTlak, &TNastaveniZar1_TvarTlaku::BarvaTlak},
                 {BB_BarvaZnackyBodu, &TNastaveniZar1_TvarTlaku::BarvaZnackyBodu},
                 {BB_BarvaPopisBodu, &TNastaveniZar1_TvarTlaku::BarvaPopisBodu},
                 {BB_BarvaStupnice, &TNastaveniZar1_TvarTlaku::BarvaStupnice},
                 {BB_BarvaFillPolygonu, &TNastaveniZar1_TvarTlaku::BarvaFillPolygonu},
                 {BB_BarvaCelkoveKoty, &TNastaveniZar1_TvarTlaku::BarvaCelkoveKoty}};
  for (const auto& c : colours) {
    // The button remembers which colour member it edits, not its address: the layer is set only
    // later, by Setup, and the colour is looked up in the current layer's settings at the click.
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

// Keeps both pointers without owning them. The boxes are loaded first because UpdateDependencies
// works from their state.
void TSubForm_NastaveniTlaku::Setup(TLayer_Zar1_TvarTlaku* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
  UpdateDependencies();
}

void TSubForm_NastaveniTlaku::LoadControls() {
  if (!Layer) return;
  const TNastaveniZar1_TvarTlaku& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitTlak->setChecked(s.KreslitTlak.Always);
  CB_KreslitZnackyBodu->setChecked(s.ZnackyBodu.Always);
  CB_KreslitPopisBodu->setChecked(s.PopisBodu.Always);
  CB_KreslitStupnici->setChecked(s.Stupnice.Always);
  CB_KreslitFillPolygonu->setChecked(s.FillPolygonu.Always);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  wermit::ShowColour(BB_BarvaTlak, s.BarvaTlak);
  wermit::ShowColour(BB_BarvaZnackyBodu, s.BarvaZnackyBodu);
  wermit::ShowColour(BB_BarvaPopisBodu, s.BarvaPopisBodu);
  wermit::ShowColour(BB_BarvaStupnice, s.BarvaStupnice);
  wermit::ShowColour(BB_BarvaFillPolygonu, s.BarvaFillPolygonu);
  wermit::ShowColour(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
}

void TSubForm_NastaveniTlaku::UpdateDependencies() {
  const velt::ScopedFlag updatingGuard(Updating);
  // Unchecking the diagram also clears the labels box, which sends the code below into its first
  // branch; the marks therefore stay disabled and are not enabled again. Only the boxes change
  // here, and the settings follow in StoreControls.
  const bool diagram = CB_KreslitTlak->isChecked();
  if (!diagram)
    for (QCheckBox* c : {CB_KreslitZnackyBodu, CB_KreslitPopisBodu, CB_KreslitStupnici, CB_KreslitFillPolygonu})
      c->setChecked(false);
  // The dimension row is left out, because the zero-point depth can be dimensioned without the
  // diagram.
  SetControlsEnabled(diagram, {LA_Rows[1], CB_KreslitZnackyBodu, BB_BarvaZnackyBodu, LA_Rows[2], CB_KreslitPopisBodu,
                               BB_BarvaPopisBodu, LA_Rows[3], CB_KreslitStupnici, BB_BarvaStupnice, LA_Rows[4],
                               CB_KreslitFillPolygonu, BB_BarvaFillPolygonu, BB_BarvaTlak});
  if (!CB_KreslitPopisBodu->isChecked()) {
    CB_KreslitZnackyBodu->setChecked(false);
    DisableControls({BB_BarvaPopisBodu, LA_Rows[1], CB_KreslitZnackyBodu, BB_BarvaZnackyBodu});
  } else {
    EnableControls({BB_BarvaPopisBodu, LA_Rows[1], CB_KreslitZnackyBodu, BB_BarvaZnackyBodu});
  }
}

void TSubForm_NastaveniTlaku::StoreControls() {
  if (!Layer) return;
  TNastaveniZar1_TvarTlaku& s = *Layer->Settings;
  // Only the "always" switches belong to the page; the ones for the active layer stay.
  s.KreslitTlak.Always = CB_KreslitTlak->isChecked();
  s.ZnackyBodu.Always = CB_KreslitZnackyBodu->isChecked();
  s.PopisBodu.Always = CB_KreslitPopisBodu->isChecked();
  s.Stupnice.Always = CB_KreslitStupnici->isChecked();
  s.FillPolygonu.Always = CB_KreslitFillPolygonu->isChecked();
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
}

void TSubForm_NastaveniTlaku::CB_KreslitHladinyClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  // Runs before StoreControls so that boxes cleared by the dependency rules are stored as cleared:
  // switching the diagram off also stores marks, labels, scale and fill as off.
  UpdateDependencies();
  StoreControls();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

void TSubForm_NastaveniTlaku::EditColour(TColor& Colour) {
  // Colour refers into the layer's settings, so Layer must be set; the click handlers check this
  // first. The callback reloads the page so that its buttons show the new colour.
  wermit::EditLayerColour(this, *Layer, Colour, Document, [this] { LoadControls(); });
}

void TSubForm_NastaveniTlaku::paintEvent(QPaintEvent* Event) {
  // Each repaint takes the settings afresh, so changes made elsewhere appear here; it is skipped
  // while the page is filling its own controls.
  if (!Updating) {
    LoadControls();
    UpdateDependencies();
  }
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniTlaku::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Leaves the 4 pixel margin on both sides, so a page 300 wide gives a box of 292; below 8 the
  // width stays at 0 instead of turning negative.
  GB_Kresleni->resize(std::max(0, width() - 8), GB_Kresleni->height());
}
