/*
 * Draws and edits the modulus Kh over depth for the document's current stage, as two courses of
 * points, in front of the structure and behind it. The layer draws the given courses as diagrams.
 * The frame shows the course of the chosen tab in a grid and opens a dialog that adds or edits
 * points directly in the stage's row. The settings frame writes the layer's drawing flags and
 * colours. Three numberings meet here: a grid row counts from 0, the dialog's Index from 1, and a
 * point in a row from GetBaseIndex(), so most accesses convert between them.
 */
#include "Dud2Z_ModulKh.h"

#include "Dud2Z_Supp.h"
#include "Dud2_Base.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace velt;

namespace {

// Names passed to RaiseInternalError with a number, so that an internal error can be traced to its
// place.
constexpr char kUnit[] = "Dud2Z_ModulKh";
constexpr char kDialogUnit[] = "Dud2_Dlg_1ModulKh";
constexpr char kKhUnit[] = "MN/m3";
// The country edition whose analysis computes the subgrade modulus.
constexpr std::int32_t kComputingCountry = 2852;

// The initialiser runs once when the program's static objects are set up and registers the layer's
// class. The bool exists only to give that call a place to run.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_ModulKh::StaticClass());
  return true;
}();

// Length chooses both the quantity and the range: depth with kHloubkaRange, otherwise modulus with
// kKhRange. The two must go together, because the entry limits are those of TDud2_ModulKh and not
// the open upper limit the grid cells use.
TFloatEdit* PointEdit(QWidget* Parent, const char* Name, bool Length) {
  const int quantity = Length ? ql_unit::kMainLength : dud2z::kModulusKhUnit;
  TFloatEdit* e = dud2z::NewFloatEdit(Parent, Name, quantity, 2);
  QuantityEntry(e, quantity,
                {.KeepFormat = true, .Range = Length ? TDud2_ModulKh::kHloubkaRange : TDud2_ModulKh::kKhRange});
  return e;
}

}  // namespace

// --- TLayer_ModulKh ------------------------------------------------------------------------------

TLayer_ModulKh::TLayer_ModulKh(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniModulKh>()) {
  (void)unitStarted;
}

TLayer_ModulKh::~TLayer_ModulKh() = default;

// The whole drawing is one item: ItemDraw draws both sides at once, and without a document there
// is nothing to draw.
std::int32_t TLayer_ModulKh::GetItemCount() { return Document ? 1 : 0; }

// When false, ItemDraw paints every part of the diagram in ColorSleepZadavani instead of the
// colours from Settings.
bool TLayer_ModulKh::OwnColours() const { return Active() || KreslitZadani; }

void TLayer_ModulKh::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TDud2Faze* stage = Document ? Document->GetAktDud2Faze() : nullptr;
  // Settings->ModulKh is the master switch. When it is not drawn, the flags for markers, labels,
  // scale and hatch are not even looked at.
  if (!stage || !World || !IsDrawn(Settings->ModulKh)) return;
  World->SetPenStyle(psSolid);
  std::uint32_t flags = pfDraw | pfZeroLine | pfValueOnly;
  if (IsDrawn(Settings->ZnackyBodu)) flags |= pfMarkers;
  if (IsDrawn(Settings->PopisBodu)) flags |= pfEveryPoint;
  if (IsDrawn(Settings->Stupnice)) flags |= pfScaleBar;
  if (IsDrawn(Settings->FillPolygonu)) flags |= pfHatch;
  const TNastaveniModulKh& s = *Settings;
  const TColorSet colours = OwnColours() ? MakeColorSet(s.BarvaModulKh, s.BarvaZnackyBodu, s.BarvaPopisBodu,
                                                        s.BarvaModulKh, s.BarvaStupnice, s.BarvaFillPolygonu)
                                         : FillColorSet(ColorSleepZadavani);
  const TDud2_ModulKh& kh = stage->GetModulKh();
  // Only given courses are drawn. While the stage has Kh computed, this layer leaves both sides
  // blank.
  if (!kh.Zadat) return;
  // The course behind the structure goes to the right-hand diagram, the one in front to the
  // left-hand diagram with pfMirrored. A new side needs its row, rectangle and extra flag
  // together.
  const struct {
    const TQLRadaBodu* row;
    TXYRect rect;
    std::uint32_t extra;
  } sides[] = {{kh.KhZa.get(), stage->RightDiagramRect(), 0}, {kh.KhPred.get(), stage->LeftDiagramRect(), pfMirrored}};
  for (const auto& side : sides) {
    if (!side.row || side.row->GetCount() < 1) continue;
    // The course closed to the zero line at its two ends.
    TXYPtList outline;
    // X is the depth and Y the modulus. Points (0, 10) and (5, 20) become (0, 0), (0, 10), (5,
    // 20), (5, 0), which gives the outline an edge at the first depth and one at the last.
    outline.Add(TXYPt{0, 0});
    for (std::int32_t i = side.row->GetBaseIndex(); i <= side.row->GetLastIndex(); ++i) {
      const TBodRady p = side.row->GetPoint(i);
      outline.Add(TXYPt{p.X, p.Y});
    }
    outline.Add(TXYPt{side.row->LastX(), 0});
    // The closed outline goes into a local row, so the two added zero points never get into the
    // stage's own course.
    TQLRadaBodu row;
    row.AssignXYPtList(outline);
    double valueScale = 0, depthScale = 0;
    DrawProfilColumn(*World, side.rect, row, valueScale, depthScale, dud2z::UnitName(dud2z::kModulusKhUnit, kKhUnit),
                     colours, flags | side.extra, -1);
  }
}

// --- TSubForm_ModulKh ----------------------------------------------------------------------------

TSubForm_ModulKh::TSubForm_ModulKh(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_ModulKh"));
  setWindowTitle(QStringLiteral("Modul Kh"));
  setMinimumSize(400, 200);
  GB_ModulKh = new QGroupBox(QStringLiteral("Modul Kh"), this);
  GB_ModulKh->setObjectName(QStringLiteral("GB_ModulKh"));
  GB_ModulKh->setGeometry(4, 0, 392, 44);
  RB_ModulPocitat = new QRadioButton(QStringLiteral("P&očítat"), GB_ModulKh);
  RB_ModulPocitat->setObjectName(QStringLiteral("RB_ModulPocitat"));
  RB_ModulPocitat->setGeometry(10, 18, 120, 20);
  RB_ModulZadat = new QRadioButton(QStringLiteral("Za&dat"), GB_ModulKh);
  RB_ModulZadat->setObjectName(QStringLiteral("RB_ModulZadat"));
  RB_ModulZadat->setGeometry(150, 18, 120, 20);
  // Both radio buttons run the same handler, which reads the new state from RB_ModulZadat. It
  // hangs on clicked, which Qt does not emit for setChecked, so loading a stage in SetDocument
  // does not write back to it.
  connect(RB_ModulPocitat, &QRadioButton::clicked, this, [this] { RB_ModulPocitatClick(); });
  connect(RB_ModulZadat, &QRadioButton::clicked, this, [this] { RB_ModulPocitatClick(); });

  GB_ZadaniModulu = new QGroupBox(QStringLiteral("Zadání modulu Kh"), this);
  GB_ZadaniModulu->setObjectName(QStringLiteral("GB_ZadaniModulu"));
  GB_ZadaniModulu->setGeometry(4, 48, 392, 200);
  auto* layout = new QHBoxLayout(GB_ZadaniModulu);
  auto* left = new QVBoxLayout;
  TC_ModulKh = new QTabBar(GB_ZadaniModulu);
  TC_ModulKh->setObjectName(QStringLiteral("TC_ModulKh"));
  // The order of the tabs matters: Row() takes tab 0 as the side in front of the structure and tab
  // 1 as the side behind it.
  TC_ModulKh->addTab(QStringLiteral("Před konstrukcí"));
  TC_ModulKh->addTab(QStringLiteral("Za konstrukcí"));
  left->addWidget(TC_ModulKh);
  CG_ModulKh = new TCellGrid(GB_ZadaniModulu);
  CG_ModulKh->setObjectName(QStringLiteral("CG_ModulKh"));
  CG_ModulKh->SetMode(cmListbox);
  CG_ModulKh->Appereance().SetHeaderRowCount(2);
  FC_Hloubka = new TFloatEditCell(this);
  FC_Kh = new TFloatEditCell(this);
  const struct {
    TFloatEditCell* cell;
    const char* row0;
    QString row1;
    int quantity;
  } columns[] = {{FC_Hloubka, "Hloubka", dud2z::LengthCaption(), ql_unit::kMainLength},
                 {FC_Kh, "Hodnota modulu", dud2z::UnitCaption(dud2z::kModulusKhUnit, kKhUnit), dud2z::kModulusKhUnit}};
  // Both columns hold TFloatEditCell, which the cast in OnDataRead relies on. Empty text is
  // allowed because OnDataRead clears the cells while Kh is computed.
  for (const auto& c : columns) {
    // A depth and a modulus are not below 0.
    QuantityEntry(c.cell->Data(), c.quantity,
                  {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{0, kAnyQuantityLimit}, .AllowEmpty = true});
    dud2z::AddGridColumn(CG_ModulKh, c.cell, QString::fromUtf8(c.row0), c.row1, 110);
  }
  CG_ModulKh->SetScrollbars(ssVertical);
  CG_ModulKh->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Č. bodu") : QString::number(Row + 1);
  };
  CG_ModulKh->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_ModulKh->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Fills one cell from the stage's row when the grid asks for it; the grid keeps no values of its
  // own to hold in step. Column 0 is the depth and column 1 the modulus. Grid row R is the point R
  // + GetBaseIndex().
  CG_ModulKh->OnDataRead = [this](TCustomCellGrid*, int R, int Column, TCell* Cell) {
    if (Column != 0 && Column != 1) RaiseInternalError(kUnit, 2);
    if (!Stage()) return;
    auto* cell = static_cast<TFloatEditCell*>(Cell);
    const TQLRadaBodu& row = Row(1);
    // While Kh is computed the rows stand empty.
    if (!Zadat() || R < 0 || R >= row.GetCount()) {
      cell->SetText(QString());
      return;
    }
    const TBodRady p = row.GetPoint(R + row.GetBaseIndex());
    cell->SetValue(Column == 0 ? p.X : p.Y);
  };
  // Whether a point may be deleted depends on the focused row, so the controls follow each move of
  // the focus. While Loading is set the row count may be in the middle of a change, and the event
  // is passed over.
  CG_ModulKh->OnLFocus = [this](TCustomCellGrid*, int) {
    if (!Loading) UpdateControls();
  };
  // A selection of the first or last row is taken back at once, because the ends of a course must
  // stay. The bulk branch of BB_OdstranitClick deletes whatever is selected and relies on this.
  // The inner call passes false, so it cannot set off a second round.
  CG_ModulKh->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    const std::int32_t n = CG_ModulKh->Rows().Count();
    if (Selected && (Row == 0 || Row == n - 1)) CG_ModulKh->Rows().SetLSelected(Row, false);
  };
  CG_ModulKh->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  left->addWidget(CG_ModulKh, 1);
  layout->addLayout(left, 1);
  auto* buttons = new QVBoxLayout;
  dud2z::AddButtons(GB_ZadaniModulu, buttons,
                    {{&BB_Pridat, "&Přidat", "BB_Pridat", [this] { BB_PridatClick(); }},
                     {&BB_Editovat, "&Editovat", "BB_Editovat", [this] { BB_EditovatClick(); }},
                     {&BB_Odstranit, "&Odstranit", "BB_Odstranit", [this] { BB_OdstranitClick(); }}});
  layout->addLayout(buttons);
  // Connected after the tabs are added, so the change of the current tab that the first addTab
  // causes does not reach the handler.
  connect(TC_ModulKh, &QTabBar::currentChanged, this, [this] { TC_ModulKhChange(); });
}

TQLBase* TSubForm_ModulKh::DocumentBase() const { return Document; }
TDud2Faze* TSubForm_ModulKh::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }
// Read from the radio button, not from the stage. The button must therefore be set before Row(),
// UpdateRowCount() or UpdateButtons() is called, as SetDocument does.
bool TSubForm_ModulKh::Zadat() const { return RB_ModulZadat->isChecked(); }

// Picks one of the stage's four courses by the tab and by Zadat(), and returns the course itself,
// so changes through the reference change the document. Stage() must not be null. Error is only
// the number reported when the tab is neither 0 nor 1.
TQLRadaBodu& TSubForm_ModulKh::Row(std::int32_t Error) const {
  TDud2_ModulKh& kh = Stage()->GetModulKh();
  switch (TC_ModulKh->currentIndex()) {
    case 0: return Zadat() ? *kh.KhPred : *kh.KhPocitanyPred;
    case 1: return Zadat() ? *kh.KhZa : *kh.KhPocitanyZa;
    default: RaiseInternalError(kUnit, Error);
  }
}

// A document of another type becomes null through the cast; the grid then gets no rows. The radio
// buttons are set first, because the three updates after them choose the course by Zadat().
void TSubForm_ModulKh::SetDocument(TQLBase* Value) {
  const velt::ScopedFlag loadingGuard(Loading);
  Document = dynamic_cast<TDud2Base*>(Value);
  if (TDud2Faze* stage = Stage()) {
    RB_ModulZadat->setChecked(stage->GetModulKh().Zadat);
    RB_ModulPocitat->setChecked(!stage->GetModulKh().Zadat);
  }
  UpdateRowCount();
  UpdateControls();
  UpdateButtons();
}

void TSubForm_ModulKh::UpdateRowCount() {
  const velt::ScopedFlag loadingGuard(Loading);
  // The count is taken from the course Row() selects, given or computed, so a computed course can
  // have rows in the grid although their cells stay empty.
  CG_ModulKh->Rows().SetCount(Stage() ? Row(3).GetCount() : 0);
  CG_ModulKh->Cells()->RefreshAll();
}

void TSubForm_ModulKh::UpdateControls() {
  // Only the low 16 bits of the country number are compared. In other editions the choice between
  // computed and given is hidden and the point group moves up into its place; the radio button
  // still decides whether the group is enabled.
  if ((GetAppCountry() & 0xFFFF) != kComputingCountry) {
    GB_ModulKh->hide();
    GB_ZadaniModulu->move(GB_ZadaniModulu->x(), 0);
  } else {
    GB_ModulKh->show();
    GB_ZadaniModulu->move(GB_ZadaniModulu->x(), 48);
  }
  const bool given = Zadat();
  // Enables the group as a whole, without looking at the number of points. UpdateButtons has to
  // follow to narrow this, for instance to switch BB_Editovat off for a course with no points.
  SetControlsEnabled(given, {GB_ZadaniModulu, TC_ModulKh, CG_ModulKh, BB_Pridat, BB_Editovat, BB_Odstranit});
  const std::int32_t n = CG_ModulKh->Rows().Count(), focused = FocusedRow();
  // Only inner rows can be deleted. With four rows these are 1 and 2; with two rows there are
  // none, so a course keeps at least its ends.
  BB_Odstranit->setEnabled(given && focused > 0 && focused < n - 1);
  // Rows may have been added or removed since they were selected, so the rows that are the ends
  // now lose their selection. The test for n > 0 keeps n - 1 from being -1.
  if (n > 0) {
    CG_ModulKh->Rows().SetLSelected(0, false);
    CG_ModulKh->Rows().SetLSelected(n - 1, false);
  }
}

void TSubForm_ModulKh::UpdateButtons() {
  const bool given = Zadat() && Stage();
  // Row() dereferences the stage, so it is called only when given has shown that there is one.
  const std::int32_t points = given ? Row(4).GetCount() : 0, focused = FocusedRow();
  BB_Pridat->setEnabled(given);
  BB_Editovat->setEnabled(given && points > 0);
  BB_Odstranit->setEnabled(given && points > 2 && focused > 0 && focused < points - 1);
}

std::int32_t TSubForm_ModulKh::FocusedRow() const { return CG_ModulKh->Cells()->FocusedRow(); }

void TSubForm_ModulKh::FocusRow(std::int32_t Row) {
  CG_ModulKh->Cells()->SetFocusedRow(Row);
  UpdateControls();
  UpdateButtons();
}

void TSubForm_ModulKh::RedrawLayer() {
  if (Layer) Layer->Refresh();
}

// Each showing loads the document again, so a stage changed while the frame was hidden is picked
// up.
void TSubForm_ModulKh::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  SetDocument(Document);
}

void TSubForm_ModulKh::RB_ModulPocitatClick() {
  TDud2Faze* stage = Stage();
  if (Loading || !stage) return;
  // The layer is invalidated while the stage still holds the old state and refreshed after the
  // change. The handlers that change points keep the same order.
  if (Layer) Layer->Invalidate();
  // Only the flag is switched; the points of the given course are not touched here.
  stage->GetModulKh().Zadat = RB_ModulZadat->isChecked();
  UpdateControls();
  UpdateButtons();
  UpdateRowCount();
  stage->NotifyChanged();
  RedrawLayer();
}

// The two sides can have different numbers of points, so the grid's count is set before the
// controls and buttons, which depend on the last row, are worked out.
void TSubForm_ModulKh::TC_ModulKhChange() {
  if (!Stage()) return;
  UpdateRowCount();
  UpdateControls();
  UpdateButtons();
}

void TSubForm_ModulKh::BB_PridatClick() {
  if (!Stage()) return;
  TDud2_Dlg_1_ModulKh::ExecuteNew(0, 0, this);
  UpdateButtons();
}

void TSubForm_ModulKh::BB_EditovatClick() {
  // A double click in the grid comes here without passing the button, so its enabled state is no
  // protection and the conditions are checked again.
  if (!Stage() || !Zadat()) return;
  const std::int32_t row = FocusedRow();
  if (row < 0 || row >= Row(4).GetCount()) return;
  // The dialog counts points from 1, so grid row 0 is opened as Index 1.
  TDud2_Dlg_1_ModulKh::ExecuteEdit(row + 1, this);
  UpdateButtons();
}

void TSubForm_ModulKh::BB_OdstranitClick() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  if (Layer) Layer->Invalidate();
  TQLRadaBodu& row = Row(5);
  TRows& rows = CG_ModulKh->Rows();
  std::int32_t err = 0;
  std::string msg;
  // The end shared by both ways of deleting. The count is renewed before the buttons, because
  // deletion is allowed by the number of points that remain.
  auto finish = [&] {
    stage->NotifyChanged();
    UpdateRowCount();
    RedrawLayer();
    UpdateButtons();
  };
  // With no row selected, the focused row is deleted after a question that names its depth;
  // otherwise all selected rows go after one common question.
  if (rows.LSelectedCount() == 0) {
    const std::int32_t focused = FocusedRow();
    if (focused < 0 || focused >= rows.Count()) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const double depth = row.GetPoint(focused + row.GetBaseIndex()).X;
    const std::string question = "Chcete odstranit hodnotu v hloubce: " +
                                 FC_Hloubka->Data()->ValueToText(depth).trimmed().toStdString() + " " +
                                 dud2z::LengthUnitName();
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    row.DeletePointUnchecked(focused + row.GetBaseIndex(), err, msg);
    if (err != 0) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      return;
    }
    // The point and the grid row are removed as a pair. If one went without the other, later rows
    // would point at the wrong depths.
    rows.Delete(focused);
    finish();
    return;
  }
  char question[200];
  std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané hodnoty (aktuální počet: %d z %d)",
                rows.LSelectedCount(), rows.Count());
  if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
  // Keeps OnLFocus from running UpdateControls while rows are disappearing. It is released before
  // finish(), which updates the frame in the normal state.
  velt::ScopedFlag loadingGuard(Loading);
  std::int32_t r = 0;
  // r moves on only past a row that stays, since a deletion brings the next row to the same place.
  // With rows 1 and 2 of five selected, r = 1 is deleted twice and then passed; three rows remain.
  while (r < rows.Count()) {
    if (!rows.LSelected(r)) {
      ++r;
      continue;
    }
    row.DeletePointUnchecked(r + row.GetBaseIndex(), err, msg);
    if (err != 0) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      // Points deleted before the error stay deleted, so the loop is left rather than the method,
      // and finish() still reports and shows the change.
      break;
    }
    rows.Delete(r);
  }
  loadingGuard.Release();
  finish();
}

// --- TDud2_Dlg_1_ModulKh -------------------------------------------------------------------------

TDud2_Dlg_1_ModulKh::TDud2_Dlg_1_ModulKh(TSubForm_ModulKh* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TDud2_Dlg_1_ModulKh"));
  setFixedSize(340, 110);
  (new QLabel(QStringLiteral("Hloubka:"), this))->setGeometry(10, 12, 120, 18);
  FE_Hloubka = PointEdit(this, "FE_Hloubka", true);
  FE_Hloubka->setGeometry(140, 10, 90, 22);
  (new QLabel(dud2z::LengthCaption(), this))->setGeometry(235, 12, 60, 18);
  (new QLabel(QStringLiteral("Modul Kh:"), this))->setGeometry(10, 40, 120, 18);
  FE_Kh = PointEdit(this, "FE_Kh", false);
  FE_Kh->setGeometry(140, 38, 90, 22);
  (new QLabel(dud2z::UnitCaption(dud2z::kModulusKhUnit, kKhUnit), this))->setGeometry(235, 40, 60, 18);
  auto button = [this](const char* Text, const char* Name, int Left) {
    auto* b = new QPushButton(QString::fromUtf8(Text), this);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(Left, 78, 75, 25);
    return b;
  };
  BB_OK_Predchozi = button("OK +", "BB_OK_Predchozi", 5);
  BB_OK_Dalsi = button("OK +", "BB_OK_Dalsi", 85);
  ShowStepDirections(BB_OK_Predchozi, BB_OK_Dalsi);
  // BB_Pridej and BB_OK lie on the same spot; Setup shows one and hides the other according to the
  // mode.
  BB_Pridej = button("&Přidej", "BB_Pridej", 180);
  BB_OK = button("&OK", "BB_OK", 180);
  BB_Storno = button("&Storno", "BB_Storno", 260);
  BB_OK_Predchozi->setToolTip(QStringLiteral("OK a předchozí bod"));
  BB_OK_Dalsi->setToolTip(QStringLiteral("OK a další bod"));
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { BB_OK_DalsiClick(); });
  connect(BB_OK_Predchozi, &QPushButton::clicked, this, [this] { BB_OK_PredchoziClick(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

bool TDud2_Dlg_1_ModulKh::ExecuteNew(double Depth, double Kh, TSubForm_ModulKh* Frame) {
  return dud2z::ExecuteUnder<TDud2_Dlg_1_ModulKh>(Frame, Frame->CG_ModulKh,
                                                  [&](TDud2_Dlg_1_ModulKh& D) { D.Setup(1, Depth, Kh, 0); });
}

bool TDud2_Dlg_1_ModulKh::ExecuteEdit(std::int32_t Index, TSubForm_ModulKh* Frame) {
  return dud2z::ExecuteUnder<TDud2_Dlg_1_ModulKh>(Frame, Frame->CG_ModulKh,
                                                  [&](TDud2_Dlg_1_ModulKh& D) { D.Setup(2, 0, 0, Index); });
}

// Mode 1 adds a point and starts from the given Depth and Kh; mode 2 edits point AIndex, counted
// from 1, and ignores both values. Step calls it again for the neighbouring point in the open
// dialog, so mode 2 sets every enabled state anew.
void TDud2_Dlg_1_ModulKh::Setup(std::int32_t AMode, double Depth, double Kh, std::int32_t AIndex) {
  Mode = AMode;
  if (Mode == 1) {
    setWindowTitle(QStringLiteral("Nové napětí"));
    FE_Hloubka->SetValue(Depth);
    FE_Kh->SetValue(Kh);
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->hide();
    BB_Pridej->show();
    BB_Pridej->setDefault(true);
  } else if (Mode == 2) {
    setWindowTitle(QStringLiteral("Editace napětí"));
    const TQLRadaBodu& row = Frame->Row(1);
    // Checked before Index is used: with four points, 1 to 4 are accepted, while 0 and 5 raise the
    // internal error.
    if (AIndex < 1 || AIndex > row.GetCount()) RaiseInternalError(kDialogUnit, 2);
    Index = AIndex;
    const TBodRady p = row.GetPoint(Index + row.GetBaseIndex() - 1);
    FE_Hloubka->SetValue(p.X);
    FE_Kh->SetValue(p.Y);
    // The ends of a course keep their depths.
    FE_Hloubka->setEnabled(Index != 1 && Index != row.GetCount());
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->show();
    BB_Pridej->hide();
    BB_OK->setDefault(true);
    BB_OK_Predchozi->setEnabled(Index > 1);
    BB_OK_Dalsi->setEnabled(Index < row.GetCount());
  } else {
    RaiseInternalError(kDialogUnit, 12);
  }
}

// The focus goes to the depth, except at the ends of a course, where that edit is disabled and the
// modulus takes the focus.
void TDud2_Dlg_1_ModulKh::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  (FE_Hloubka->isEnabled() && FE_Hloubka->isVisible() ? FE_Hloubka : FE_Kh)->setFocus();
}

// Adds the point and leaves the dialog open with the focus on the depth, so a whole course can be
// typed in one go.
void TDud2_Dlg_1_ModulKh::BB_PridejClick() {
  if (Mode != 1 || !CheckControlsValid(this)) return;
  TDud2Faze* stage = Frame->Stage();
  if (Frame->Layer) Frame->Layer->Invalidate();
  TQLRadaBodu& row = Frame->Row(7);
  const TXYPt p{FE_Hloubka->Value(), FE_Kh->Value()};
  std::int32_t option = 0;
  // The first try goes with option 0. Code 2 means the side has to be chosen: the answer sets
  // option 1 for left or 2 for right and the insertion is tried again. Any other answer ends the
  // loop without a point, and any other code shows its message.
  for (;;) {
    std::string msg;
    std::int32_t index = -1, code = -1;
    row.InsertPoint(p, option, msg, index, code);
    if (code == 0) {
      // The grid must have the new row before FocusRow can move to it. The index that comes back
      // counts from GetBaseIndex(), so the base is subtracted.
      Frame->UpdateRowCount();
      Frame->FocusRow(index - row.GetBaseIndex());
      if (TDud2Base* base = Frame->Document) base->InvalidateFromAktFaze();
      break;
    }
    if (code == 2) {
      const int answer = AskLeftRight(msg);
      if (answer == kAnswerLeft) {
        option = 1;
        continue;
      }
      if (answer == kAnswerRight) {
        option = 2;
        continue;
      }
      break;
    }
    AppMessageDlg(msg, mkError, mbOK, 0, -1);
    break;
  }
  Frame->CG_ModulKh->Cells()->RefreshAll();
  stage->NotifyChanged();
  Frame->UpdateRowCount();
  Frame->RedrawLayer();
  FE_Hloubka->setFocus();
}

// Writes the two edits into point Index and returns whether the point was moved. The depth may be
// changed too, so the move can raise the same left or right question as an insertion.
bool TDud2_Dlg_1_ModulKh::ApplyEdit() {
  TDud2Faze* stage = Frame->Stage();
  if (Frame->Layer) Frame->Layer->Invalidate();
  TQLRadaBodu& row = Frame->Row(10);
  const TXYPt p{FE_Hloubka->Value(), FE_Kh->Value()};
  std::int32_t option = 0, index = Index + row.GetBaseIndex() - 1;
  bool moved = false;
  for (;;) {
    std::string msg;
    std::int32_t code = -1;
    // Each try gets a fresh copy of the index, so a refused try cannot shift the point the next
    // one works on.
    std::int32_t at = index;
    row.MovePoint(at, p, code, option, msg);
    if (code == 0) {
      // The point may come back at another place in the course, so Index and the grid's focus
      // follow it. Step relies on this when it looks for the neighbour.
      Index = at - row.GetBaseIndex() + 1;
      Frame->CG_ModulKh->Cells()->SetFocusedRow(Index - 1);
      moved = true;
      break;
    }
    if (code == 2) {
      const int answer = AskLeftRight(msg);
      if (answer == kAnswerLeft || answer == kAnswerRight) {
        option = answer == kAnswerLeft ? 1 : 2;
        continue;
      }
      break;
    }
    AppMessageDlg(msg, mkError, mbOK, 0, -1);
    break;
  }
  Frame->RedrawLayer();
  stage->ActivateAndInvalidate();
  Frame->UpdateRowCount();
  Frame->CG_ModulKh->Cells()->RefreshAll();
  stage->NotifyChanged();
  return moved;
}

// In edit mode invalid entries keep the dialog open. In add mode nothing is written here, since
// BB_PridejClick is what inserts points.
void TDud2_Dlg_1_ModulKh::accept() {
  if (Mode == 2) {
    if (!CheckControlsValid(this)) return;
    ApplyEdit();
  }
  QDialog::accept();
}

// Saves the current point if it was changed and goes to its neighbour, Direction being 1 or -1.
// With two decimals shown, a stored 12.344 reads 12.34; leaving it so counts as no change, and the
// stored value is not rounded.
void TDud2_Dlg_1_ModulKh::Step(std::int32_t Direction) {
  if (Mode != 2 || !CheckControlsValid(this)) return;
  const TQLRadaBodu& row = Frame->Row(4);
  const TBodRady p = row.GetPoint(Index + row.GetBaseIndex() - 1);
  // Compared as the edits show them: a difference below the units' precision is none.
  if (FE_Hloubka->ValueToText(FE_Hloubka->Value()) != FE_Hloubka->ValueToText(p.X) ||
      FE_Kh->ValueToText(FE_Kh->Value()) != FE_Kh->ValueToText(p.Y))
    ApplyEdit();
  // Worked out after ApplyEdit, which may have changed Index. At the last of four points Step(1)
  // gives 5 and returns; the dialog stays on that point and the edit is kept.
  const std::int32_t next = Index + Direction;
  if (next < 1 || next > Frame->Row(4).GetCount()) return;
  Frame->FocusRow(next - 1);
  Setup(2, 0, 0, next);
}

void TDud2_Dlg_1_ModulKh::BB_OK_DalsiClick() { Step(1); }
void TDud2_Dlg_1_ModulKh::BB_OK_PredchoziClick() { Step(-1); }

// --- TSubForm_NastaveniModulKh -------------------------------------------------------------------

namespace {
// This table and the four below it are read with the same index, so they must keep one order.
// Entry 0 is the diagram itself, which UpdateDependent treats as the master of the other four.
constexpr const char* kRowLabels[5] = {"Modul Kh :", "Značky bodů :", "Popis bodů :", "Stupnice :",
                                       "Výplň polygonu :"};
constexpr const char* kCheckNames[5] = {"CB_KreslitModulKh", "CB_KreslitZnackyBodu", "CB_KreslitPopisBodu",
                                        "CB_KreslitStupnici", "CB_KreslitFillPolygonu"};
constexpr const char* kButtonNames[5] = {"BB_BarvaModulKh", "BB_BarvaZnackyBodu", "BB_BarvaPopisBodu",
                                         "BB_BarvaStupnice", "BB_BarvaFillPolygonu"};
constexpr TDrawFlags TNastaveniModulKh::*kFlags[5] = {&TNastaveniModulKh::ModulKh, &TNastaveniModulKh::ZnackyBodu,
                                                      &TNastaveniModulKh::PopisBodu, &TNastaveniModulKh::Stupnice,
                                                      &TNastaveniModulKh::FillPolygonu};
constexpr TColor TNastaveniModulKh::*kColours[5] = {
    &TNastaveniModulKh::BarvaModulKh, &TNastaveniModulKh::BarvaZnackyBodu, &TNastaveniModulKh::BarvaPopisBodu,
    &TNastaveniModulKh::BarvaStupnice, &TNastaveniModulKh::BarvaFillPolygonu};
}  // namespace

TSubForm_NastaveniModulKh::TSubForm_NastaveniModulKh(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniModulKh"));
  GB_KresleniModulKh = new QGroupBox(QStringLiteral("Kreslení modulu Kh"), this);
  GB_KresleniModulKh->setGeometry(4, 4, 300, 170);
  auto* grid = new QGridLayout(GB_KresleniModulKh);
  for (int i = 0; i < 5; ++i) {
    LA_Radek[i] = new QLabel(QString::fromUtf8(kRowLabels[i]), GB_KresleniModulKh);
    grid->addWidget(LA_Radek[i], i, 0);
    CB_Kreslit[i] = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniModulKh);
    CB_Kreslit[i]->setObjectName(QLatin1String(kCheckNames[i]));
    grid->addWidget(CB_Kreslit[i], i, 1);
    BB_Barva[i] = new QPushButton(GB_KresleniModulKh);
    BB_Barva[i]->setObjectName(QLatin1String(kButtonNames[i]));
    BB_Barva[i]->setFixedWidth(40);
    grid->addWidget(BB_Barva[i], i, 2);
    connect(CB_Kreslit[i], &QCheckBox::clicked, this, [this] { CB_KreslitModulKhClick(); });
    // The colour is looked up when the button is clicked, not when it is connected, because Layer
    // is set only later by Setup.
    connect(BB_Barva[i], &QPushButton::clicked, this, [this, i] {
      if (Layer) dud2z::EditLayerColour(this, Layer, Layer->Settings.get()->*kColours[i], Document, [this] { LoadControls(); });
    });
  }
}

void TSubForm_NastaveniModulKh::Setup(TLayer_ModulKh* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

// Copies the layer's settings to the controls. UpdateDependent comes last, as it needs the state
// of the first check box.
void TSubForm_NastaveniModulKh::LoadControls() {
  if (!Layer) return;
  velt::ScopedFlag updatingGuard(Updating);
  for (int i = 0; i < 5; ++i) {
    CB_Kreslit[i]->setChecked((Layer->Settings.get()->*kFlags[i]).Always);
    SetColorButtonGlyph(BB_Barva[i], Layer->Settings.get()->*kColours[i]);
  }
  updatingGuard.Release();
  UpdateDependent();
}

void TSubForm_NastaveniModulKh::UpdateDependent() {
  const bool on = CB_Kreslit[0]->isChecked();
  BB_Barva[0]->setEnabled(on);
  for (int i = 1; i < 5; ++i) {
    // Clears the check boxes only. The settings change when CB_KreslitModulKhClick stores them, so
    // loading a switched-off diagram does not alter its stored flags.
    if (!on) CB_Kreslit[i]->setChecked(false);
    SetControlsEnabled(on, {LA_Radek[i], CB_Kreslit[i], BB_Barva[i]});
  }
}

void TSubForm_NastaveniModulKh::CB_KreslitModulKhClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  // Must come before the flags are stored. Switching the diagram off first clears the other four
  // boxes, so all five flags are stored as false; switching it on again brings back the diagram
  // alone.
  UpdateDependent();
  for (int i = 0; i < 5; ++i) (Layer->Settings.get()->*kFlags[i]).Always = CB_Kreslit[i]->isChecked();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

void TSubForm_NastaveniModulKh::paintEvent(QPaintEvent* Event) {
  // The controls are read from the settings at each paint, so a change made elsewhere appears
  // here. A check box state not yet stored in Settings would be lost at the next paint.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniModulKh::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The group starts 4 pixels from the left, so taking off 8 leaves the same margin on the right:
  // a width of 300 gives 292. A frame narrower than 8 gives 0, not a negative width.
  GB_KresleniModulKh->resize(std::max(0, width() - 8), GB_KresleniModulKh->height());
}
