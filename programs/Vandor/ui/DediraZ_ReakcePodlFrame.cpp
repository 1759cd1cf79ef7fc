/*
 * Lets the user choose how the subsoil is given and edit the points of its courses. The document's
 * subsoil object holds all the data: the kind decides which tabs and boxes show, the tab picks the
 * band, and the grid reads the points of that band's course on demand. The dialog changes no point
 * itself but calls the frame's StorePoint, which updates the course, marks the document, reloads
 * the grid and moves the focus. Updating is set while code fills the controls, so that their
 * handlers do not store or reload in the middle. Grid rows count from 0 and course points from 1,
 * so each passage between them shifts by one.
 */
#include "DediraZ_ReakcePodlFrame.h"

#include "DediraZ_ReakcePodl.h"
#include "DediraZ_Supp.h"
#include "Dedira_Base.h"
#include "KVMessage.h"
#include "QLZ_RadaBodu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

// The layer raises its errors 6 to 9 under this same name, so the frame goes on with 10.
constexpr char kUnit[] = "DediraZ_ReakcePodl";
constexpr char kDialogUnit[] = "Dedira_Dlg_1ReakcePodl";

// The captions hold characters such as ³, so they must be read as UTF-8.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// What the frame and the dialog need to know of one band: the captions, the quantity that sets up
// the value's edit, and the value offered for a new point.
struct TCourse {
  const char* Tab;
  const char* Name;
  const char* Unit;
  int Quantity;
  double Default;
};
// The shared quantity of a modulus of subgrade reaction (MN/m³).
constexpr int kSubgradeModulus = 36;
// By band, 1 C1 .. 5 hz; the values' ranges are the model's (TDediraReakcePodl::CourseRange).
const TCourse kCourses[] = {{"  C1", "C1", "[MN/m³]", kSubgradeModulus, 10.0},
                            {"  C2", "C2", "[MN/m]", ql_unit::kSubsoilShear, 5.0},
                            {"Edef", "Edef", "[MPa]", ql_unit::kModulus, 10.0},
                            {"  ny", "ny", "[-]", ql_unit::kRatio2, 0.3},
                            {"  hz", "hz", "[m]", ql_unit::kMainLength, 5.0}};

// Band must be 1 to 5. CurrentBand gives 0 when there is no course, so callers test for that
// before they come here.
const TCourse& CourseOf(std::int32_t Band) { return kCourses[Band - 1]; }

// Two decimals for the question before a deletion: 1.5 gives "1.50".
std::string Fixed(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

}  // namespace

// --- TSubForm_ReakcePodl -------------------------------------------------------------------------

TSubForm_ReakcePodl::TSubForm_ReakcePodl(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_ReakcePodl"));
  setWindowTitle(QStringLiteral("Reakce podloží"));
  setMinimumSize(420, 220);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* kinds = new QVBoxLayout;
  BB_Zadat = new QPushButton(QStringLiteral("C1, C2 - zadat"), this);
  BB_Zadat->setObjectName(QStringLiteral("BB_Zadat"));
  BB_Pocitat = new QPushButton(QStringLiteral("C1 C2 - počítat"), this);
  BB_Pocitat->setObjectName(QStringLiteral("BB_Pocitat"));
  BB_ZEdef = new QPushButton(QStringLiteral("Edef, ny, hz - zadat"), this);
  BB_ZEdef->setObjectName(QStringLiteral("BB_ZEdef"));
  // A click toggles the button by itself; ArrangeForKind then sets all three from the document's
  // kind, so a click on the pressed button leaves it pressed.
  for (QPushButton* b : {BB_Zadat, BB_Pocitat, BB_ZEdef}) {
    b->setCheckable(true);
    kinds->addWidget(b);
  }
  kinds->addStretch();
  layout->addLayout(kinds);
  connect(BB_Zadat, &QPushButton::clicked, this, [this] { SetKind(TDediraReakcePodl::kZadat); });
  connect(BB_Pocitat, &QPushButton::clicked, this, [this] { SetKind(TDediraReakcePodl::kPocitat); });
  connect(BB_ZEdef, &QPushButton::clicked, this, [this] { SetKind(TDediraReakcePodl::kZEdef); });

  PN_Tabulka = new QWidget(this);
  PN_Tabulka->setObjectName(QStringLiteral("PN_Tabulka"));
  auto* table = new QVBoxLayout(PN_Tabulka);
  table->setContentsMargins(0, 0, 0, 0);
  TC_Rady = new QTabBar(PN_Tabulka);
  TC_Rady->setObjectName(QStringLiteral("TC_Rady"));
  table->addWidget(TC_Rady);
  auto* rows = new QHBoxLayout;
  CG_Body = new TCellGrid(PN_Tabulka);
  CG_Body->setObjectName(QStringLiteral("CG_Body"));
  dedira::SetupListGrid(CG_Body, 1);
  for (int c = 0; c < 2; ++c) {
    auto* cell = new TFloatEditCell(PN_Tabulka);
    // The position along the beam, then the band's value, shown only.
    if (c == 0) {
      QuantityEntry(cell->Data(), ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2});
    } else {
      cell->AttrFormat()->SetPlaces(11);
      cell->AttrFormat()->SetDecPlaces(3);
    }
    TColumn* column = CG_Body->Columns().Add();
    column->SetCell(cell);
    column->SetEnabled(false);
    column->SetWidth(100);
  }
  // The grid keeps no copy of the points: row 0 shows point 1 as the course holds it now. After a
  // change to the course the row count must be set again through ReloadRows. The cast holds
  // because both columns were given a TFloatEditCell above.
  CG_Body->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TQLRadaBodu* row = CurrentRow();
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    const TBodRady p = row->GetPoint(Row + 1);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  // Silent during a reload, which ends with its own call of UpdateButtons once the rows are
  // complete.
  CG_Body->OnLFocus = [this](TCustomCellGrid*, int) {
    if (!Updating) UpdateButtons();
  };
  // The end points are never part of a selection.
  CG_Body->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (Selected && (Row == 0 || Row == CG_Body->Rows().Count() - 1)) CG_Body->Rows().SetLSelected(Row, false);
  };
  CG_Body->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  rows->addWidget(CG_Body, 1);
  auto* buttons = new QVBoxLayout;
  BB_Pridat = new QPushButton(QStringLiteral("&Přidat"), PN_Tabulka);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), PN_Tabulka);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  BB_Odstranit = new QPushButton(QStringLiteral("&Odstranit"), PN_Tabulka);
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();
  rows->addLayout(buttons);
  table->addLayout(rows);
  layout->addWidget(PN_Tabulka, 1);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  // QTabBar also emits this while ArrangeForKind removes and adds tabs; the flag keeps half-built
  // tabs from reloading the grid. On a real change the layer learns the new band before it is
  // redrawn, as it draws that band thicker.
  connect(TC_Rady, &QTabBar::currentChanged, this, [this] {
    if (Updating) return;
    ReloadRows();
    if (Layer) {
      Layer->CurrentBand = CurrentBand();
      Layer->Invalidate();
      Layer->Refresh();
    }
  });

  GB_Napeti = new QGroupBox(QStringLiteral("Geostatické napětí počítat"), this);
  auto* napeti = new QGridLayout(GB_Napeti);
  RB_OdZakladoveSpary = new QRadioButton(QStringLiteral("od základové spáry"), GB_Napeti);
  RB_OdZakladoveSpary->setObjectName(QStringLiteral("RB_OdZakladoveSpary"));
  RB_OdTerenu = new QRadioButton(QStringLiteral("od zadaného terénu"), GB_Napeti);
  RB_OdTerenu->setObjectName(QStringLiteral("RB_OdTerenu"));
  napeti->addWidget(RB_OdZakladoveSpary, 0, 0, 1, 3);
  napeti->addWidget(RB_OdTerenu, 1, 0, 1, 3);
  napeti->addWidget(new QLabel(QStringLiteral("Počet iterací C1, C2 :"), GB_Napeti), 2, 0);
  IE_Iterace = new TIntEdit(GB_Napeti);
  IE_Iterace->setObjectName(QStringLiteral("IE_Iterace"));
  // The edit may be left empty while typing; StoreSettings then keeps the document's last good
  // number.
  IntegerEntry(IE_Iterace, TDediraReakcePodl::kIteraceRange, {.AllowEmpty = true});
  napeti->addWidget(IE_Iterace, 2, 1);
  napeti->addWidget(new QLabel(QStringLiteral("[-]"), GB_Napeti), 2, 2);
  layout->addWidget(GB_Napeti);
  for (QRadioButton* b : {RB_OdZakladoveSpary, RB_OdTerenu})
    connect(b, &QRadioButton::clicked, this, [this] {
      if (!Updating) StoreSettings();
    });
  IE_Iterace->OnChangedValue = [this](TCustomTextEdit*) {
    if (!Updating) StoreSettings();
  };

  auto* side = new QVBoxLayout;
  // This box shows for every kind, unlike the table, the stress box and the two legends, which
  // ArrangeForKind shows and hides.
  GB_Nastaveni = new QGroupBox(QStringLiteral("Nastavení výpočtu"), this);
  auto* nastaveni = new QGridLayout(GB_Nastaveni);
  nastaveni->addWidget(new QLabel(QStringLiteral("Počet dělení KP :"), GB_Nastaveni), 0, 0);
  IE_Deleni = new TIntEdit(GB_Nastaveni);
  IE_Deleni->setObjectName(QStringLiteral("IE_Deleni"));
  IntegerEntry(IE_Deleni, TDediraReakcePodl::kDeleniRange, {.AllowEmpty = true});
  nastaveni->addWidget(IE_Deleni, 0, 1);
  CB_VylouceniTahu = new QCheckBox(QStringLiteral("Počítat s vyloučením tahu zeminy"), GB_Nastaveni);
  CB_VylouceniTahu->setObjectName(QStringLiteral("CB_VylouceniTahu"));
  nastaveni->addWidget(CB_VylouceniTahu, 1, 0, 1, 2);
  IE_Deleni->OnChangedValue = [this](TCustomTextEdit*) {
    if (!Updating) StoreSettings();
  };
  connect(CB_VylouceniTahu, &QCheckBox::clicked, this, [this] {
    if (!Updating) StoreSettings();
  });
  side->addWidget(GB_Nastaveni);
  GB_InfoC = new QGroupBox(this);
  auto* infoC = new QVBoxLayout(GB_InfoC);
  infoC->addWidget(new QLabel(QStringLiteral("C1 - modul reakce podloží [MN/m³]"), GB_InfoC));
  infoC->addWidget(new QLabel(QStringLiteral("C2 - smykový modul reakce podloží [MN/m]"), GB_InfoC));
  side->addWidget(GB_InfoC);
  GB_InfoEdef = new QGroupBox(this);
  auto* infoE = new QVBoxLayout(GB_InfoEdef);
  infoE->addWidget(new QLabel(QStringLiteral("Edef - modul přetvárnosti [MPa]"), GB_InfoEdef));
  infoE->addWidget(new QLabel(QStringLiteral("ny    - Poissonovo číslo [-]"), GB_InfoEdef));
  infoE->addWidget(new QLabel(QStringLiteral("hz     - hloubka deformční zóny [m]"), GB_InfoEdef));
  side->addWidget(GB_InfoEdef);
  side->addStretch();
  layout->addLayout(side);
}

// Maps the tab to a band: for kZEdef tab 2 is band 5. The tab is clamped on both sides because it
// can disagree with the kind: an empty tab bar has index -1, and SetKind changes the kind before
// the tabs are rebuilt, when an old tab 2 under kZadat must still give band 2. The result is 0
// without a document and for a kind without courses.
std::int32_t TSubForm_ReakcePodl::CurrentBand() const {
  if (!Document) return 0;
  const std::int32_t tab = std::max(0, TC_Rady->currentIndex());
  switch (Document->GetReakcePodl().Mode) {
    case TDediraReakcePodl::kZadat: return 1 + std::min(tab, 1);
    case TDediraReakcePodl::kZEdef: return 3 + std::min(tab, 2);
    default: return 0;
  }
}

// The course belongs to the document. It is null whenever CurrentBand is 0, which also covers a
// missing document, so callers need only this one test.
TQLRadaBodu* TSubForm_ReakcePodl::CurrentRow() const {
  const std::int32_t band = CurrentBand();
  return band > 0 ? Document->GetReakcePodl().Course(band) : nullptr;
}

// A value of another document type counts as no document. The controls are filled under the flag,
// since their handlers would otherwise write half-loaded settings back to the document.
void TSubForm_ReakcePodl::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TDediraBase*>(Value);
  if (Document) {
    const TDediraReakcePodl& p = Document->GetReakcePodl();
    IE_Iterace->SetValue(p.Iterace);
    IE_Deleni->SetValue(p.Deleni);
    CB_VylouceniTahu->setChecked(p.VylouceniTahu);
    RB_OdZakladoveSpary->setChecked(p.OdZakladoveSpary);
    RB_OdTerenu->setChecked(!p.OdZakladoveSpary);
  }
  // Ends the guard here because ArrangeForKind sets the flag for itself.
  updatingGuard.Release();
  ArrangeForKind();
}

// Rebuilds the tabs from nothing, so the first one becomes current again; as SetDocument, Refresh
// and showing the frame all come through here, each of them returns to the first course of the
// kind.
void TSubForm_ReakcePodl::ArrangeForKind() {
  if (!Document) return;
  const std::int32_t kind = Document->GetReakcePodl().Mode;
  velt::ScopedFlag updatingGuard(Updating);
  BB_Zadat->setChecked(kind == TDediraReakcePodl::kZadat);
  BB_Pocitat->setChecked(kind == TDediraReakcePodl::kPocitat);
  BB_ZEdef->setChecked(kind == TDediraReakcePodl::kZEdef);
  while (TC_Rady->count() > 0) TC_Rady->removeTab(0);
  switch (kind) {
    case TDediraReakcePodl::kZadat:
      for (std::int32_t band : {1, 2}) TC_Rady->addTab(Q(CourseOf(band).Tab));
      PN_Tabulka->show();
      GB_InfoC->show();
      GB_InfoEdef->hide();
      GB_Napeti->hide();
      break;
    case TDediraReakcePodl::kPocitat:
      PN_Tabulka->hide();
      GB_InfoC->hide();
      GB_InfoEdef->hide();
      GB_Napeti->show();
      break;
    case TDediraReakcePodl::kZEdef:
      for (std::int32_t band : {3, 4, 5}) TC_Rady->addTab(Q(CourseOf(band).Tab));
      PN_Tabulka->show();
      GB_InfoC->hide();
      GB_InfoEdef->show();
      GB_Napeti->hide();
      break;
    default:
      RaiseInternalError(kUnit, 10);
  }
  // From here the tabs match the kind, so the rows and the layer's band can be taken from
  // CurrentBand. For kPocitat that is 0, and the layer thickens no band.
  updatingGuard.Release();
  ReloadRows();
  if (Layer) Layer->CurrentBand = CurrentBand();
}

// Brings the grid in line with the current course: row count, captions, cells, then the selection.
// Without a course the grid is emptied and the captions stay as they were.
void TSubForm_ReakcePodl::ReloadRows() {
  const std::int32_t band = CurrentBand();
  const TQLRadaBodu* row = CurrentRow();
  velt::ScopedFlag updatingGuard(Updating);
  CG_Body->Rows().SetCount(row ? row->GetCount() : 0);
  if (band > 0) {
    CG_Body->Columns().Items(0)->Header().Row0()->SetCaption(
        QStringLiteral("X ") + QString::fromStdString(BracketedUnit(ql_unit::kMainLength)));
    CG_Body->Columns().Items(1)->Header().Row0()->SetCaption(Q(CourseOf(band).Name) + QStringLiteral(" ") +
                                                                Q(CourseOf(band).Unit));
  }
  CG_Body->Cells()->RefreshAll();
  // The end points are never selected.
  if (CG_Body->Rows().Count() > 0) {
    // Selections may remain from the course shown before, whose last row could lie elsewhere. With
    // a single row both calls meet the same one.
    CG_Body->Rows().SetLSelected(0, false);
    CG_Body->Rows().SetLSelected(CG_Body->Rows().Count() - 1, false);
  }
  updatingGuard.Release();
  UpdateButtons();
}

void TSubForm_ReakcePodl::UpdateButtons() {
  const TQLRadaBodu* row = CurrentRow();
  const std::int32_t count = row ? row->GetCount() : 0;
  const std::int32_t focused = FocusedRow();
  BB_Pridat->setEnabled(row != nullptr);
  BB_Editovat->setEnabled(count >= 1);
  // Only an inner point may go, so that a course keeps both its ends: of 5 rows those from 1 to 3
  // qualify, of 3 only row 1, of 2 none. The focus decides this even when rows are selected.
  BB_Odstranit->setEnabled(count > 2 && focused > 0 && focused < count - 1);
}

std::int32_t TSubForm_ReakcePodl::FocusedRow() const { return CG_Body->Cells()->FocusedRow(); }

// Row counts from 0, so a caller with a point's index passes one less.
void TSubForm_ReakcePodl::FocusRow(std::int32_t Row) {
  CG_Body->Cells()->SetFocusedRow(Row);
  UpdateButtons();
}

// The common end of every change to the subsoil. The document is told first, so the layer is
// redrawn from its new state.
void TSubForm_ReakcePodl::MarkChanged() {
  if (!Document) return;
  Document->SubsoilChanged();
  if (Layer) {
    Layer->Invalidate();
    Layer->Refresh();
  }
}

// Each number is taken only if its format and range pass; a bad or empty entry leaves the old one
// in the document while the other settings are still stored.
void TSubForm_ReakcePodl::StoreSettings() {
  if (!Document) return;
  TDediraReakcePodl& p = Document->GetReakcePodl();
  if (IE_Iterace->PassesChecks(ecFormat | ecRange)) p.Iterace = IE_Iterace->Value();
  if (IE_Deleni->PassesChecks(ecFormat | ecRange)) p.Deleni = IE_Deleni->Value();
  p.VylouceniTahu = CB_VylouceniTahu->isChecked();
  p.OdZakladoveSpary = RB_OdZakladoveSpary->isChecked();
  MarkChanged();
}

// The kind must be in the document first, because ArrangeForKind reads it from there.
// StoreSettings then marks the document as changed and redraws the layer. OnKindChanged comes
// last, so its receiver finds the frame already arranged.
void TSubForm_ReakcePodl::SetKind(std::int32_t Kind) {
  if (Updating || !Document) return;
  Document->GetReakcePodl().Mode = Kind;
  StoreSettings();
  ArrangeForKind();
  if (OnKindChanged) OnKindChanged();
}

// Index 0 inserts a new point, any other moves the point with that index, counted from 1. Index is
// written only on success and then holds the point's place in the course, which the dialog goes on
// from. False means that the course refused the point or the user gave up the choice of side; a
// refusal has been shown to the user already.
bool TSubForm_ReakcePodl::StorePoint(std::int32_t& Index, double X, double Value) {
  TQLRadaBodu* row = CurrentRow();
  if (!row) return false;
  std::int32_t side = 0;
  // Repeats only for result 2, where the course needs to know a side: the first pass goes with
  // side 0, the next with 1 for left or 2 for right.
  for (;;) {
    std::string msg;
    // A fresh copy for each pass, so a try that ends in a question cannot disturb the next. The -1
    // makes a call that sets no result end as a failure.
    std::int32_t index = Index, result = -1;
    if (Index == 0)
      row->InsertPoint(TXYPt{X, Value}, side, msg, index, result);
    else
      row->MovePoint(index, TXYPt{X, Value}, result, side, msg);
    switch (result) {
      case 0:
        Index = index;
        MarkChanged();
        // The reload must come before the focus, since an inserted point has no row until then:
        // point 3 is focused as row 2.
        ReloadRows();
        FocusRow(index - 1);
        return true;
      case 1: AppMessageDlg(msg, mkError, mbOK, 0, -1); return false;
      case 2:
        switch (AskLeftRight(msg)) {
          case kAnswerLeft: side = 1; break;
          case kAnswerRight: side = 2; break;
          default: return false;
        }
        break;
      default: return false;
    }
  }
}

void TSubForm_ReakcePodl::BB_PridatClick() {
  const std::int32_t band = CurrentBand();
  if (band == 0) return;
  // Index 0 stands for a point not yet in the course, offered at X = 0 with the band's default,
  // such as 10 for C1. The dialog stores points itself through StorePoint, so the result of exec
  // is not needed.
  TDedira_Dlg_1_ReakcePodl dialog(this, 1, 0, 0.0, CourseOf(band).Default);
  PlaceFormAtPoint(&dialog, CG_Body->mapToGlobal(QPoint(0, CG_Body->height())), CG_Body->mapToGlobal(QPoint(0, 0)));
  dialog.exec();
  UpdateButtons();
}

void TSubForm_ReakcePodl::BB_EditovatClick() {
  const TQLRadaBodu* row = CurrentRow();
  const std::int32_t focused = FocusedRow();
  if (!row || focused < 0 || focused >= row->GetCount()) return;
  // Row 0 opens point 1. The two zeros are not used in mode 2, where the dialog loads the point
  // from the course.
  TDedira_Dlg_1_ReakcePodl dialog(this, 2, focused + 1, 0, 0);
  PlaceFormAtPoint(&dialog, CG_Body->mapToGlobal(QPoint(0, CG_Body->height())), CG_Body->mapToGlobal(QPoint(0, 0)));
  dialog.exec();
  UpdateButtons();
}

// Deletes the focused point if no row is selected, otherwise all selected ones, after a question
// in either case. The grid is not reloaded until the end, so its row numbers and selection still
// describe the course as it was when the question was asked.
void TSubForm_ReakcePodl::BB_OdstranitClick() {
  TQLRadaBodu* row = CurrentRow();
  if (!row) return;
  TRows& rows = CG_Body->Rows();
  const std::int32_t count = rows.Count();
  std::string msg;
  std::int32_t err = 0;
  if (rows.LSelectedCount() == 0) {
    const std::int32_t focused = FocusedRow();
    if (focused < 0 || focused >= count) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const std::string question = "Chcete odstranit hodnotu v hloubce: " + Fixed(row->GetPoint(focused + 1).X) + " " +
                                 QuantityUnit(ql_unit::kMainLength);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    row->DeletePoint(focused + 1, err, msg);
    if (err != 0) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      return;
    }
  } else {
    char question[160];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané hodnoty (aktuální počet: %d z %d)",
                  rows.LSelectedCount(), count);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // Goes from the last row to the first, because a deletion shifts the points after it: with
    // rows 1 and 3 selected it deletes point 4, then point 2. In the other direction the old point
    // 4 would already be point 3.
    for (std::int32_t r = count - 1; r >= 0; --r) {
      if (!rows.LSelected(r)) continue;
      row->DeletePoint(r + 1, err, msg);
      if (err != 0) {
        AppMessageDlg(msg, mkError, mbOK, 0, -1);
        // Leaves the loop but not the method: points deleted before the error are gone, so the
        // change must still be marked and the grid reloaded.
        break;
      }
    }
  }
  MarkChanged();
  ReloadRows();
}

void TSubForm_ReakcePodl::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Reads the document again at each showing, as it may have changed while the frame was hidden.
  SetDocument(Document);
}

// --- TDedira_Dlg_1_ReakcePodl --------------------------------------------------------------------

TDedira_Dlg_1_ReakcePodl::TDedira_Dlg_1_ReakcePodl(TSubForm_ReakcePodl* AFrame, std::int32_t AMode,
                                                   std::int32_t AIndex, double X, double Value)
    : QDialog(AFrame), Frame(AFrame), Mode(AMode), Index(AIndex) {
  // The band is taken from the frame's current tab and fixes the caption, unit and range of the
  // value for the dialog's whole life. Both modes build the same buttons; the mode only decides
  // which of them show.
  setObjectName(QStringLiteral("TDedira_Dlg_1_ReakcePodl"));
  if (Mode != 1 && Mode != 2) RaiseInternalError(kDialogUnit, 1);
  const std::int32_t band = Frame->CurrentBand();
  if (band < 1 || band > 5) RaiseInternalError(kDialogUnit, 2);
  const TCourse& course = CourseOf(band);
  setWindowTitle(Mode == 1 ? QStringLiteral("Nové napětí") : QStringLiteral("Editace napětí"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Zadání reakce podloží"), this);
  layout->addWidget(group);
  auto* grid = new QGridLayout(group);
  // Both edits differ only in quantity and range; the group owns them as their parent.
  auto edit = [group](const char* Name, int Quantity, TFieldRange Range) {
    auto* e = new TFloatEdit(group);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 3, .Range = Range});
    return e;
  };
  grid->addWidget(new QLabel(QStringLiteral("X :"), group), 0, 0);
  FE_X = edit("FE_X", ql_unit::kMainLength, TFieldRange{0, kMaxFieldLength});
  grid->addWidget(FE_X, 0, 1);
  grid->addWidget(new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kMainLength)), group), 0, 2);
  LA_Hodnota = new QLabel(Q(course.Name) + QStringLiteral(" :"), group);
  grid->addWidget(LA_Hodnota, 1, 0);
  FE_Hodnota = edit("FE_Hodnota", course.Quantity, FieldRange(TDediraReakcePodl::CourseRange(band)));
  grid->addWidget(FE_Hodnota, 1, 1);
  grid->addWidget(new QLabel(Q(course.Unit), group), 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch();
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK_Predchozi = new QPushButton(QStringLiteral("OK +"), this);
  BB_OK_Predchozi->setObjectName(QStringLiteral("BB_OK_Predchozi"));
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK_Dalsi = new QPushButton(QStringLiteral("OK +"), this);
  BB_OK_Dalsi->setObjectName(QStringLiteral("BB_OK_Dalsi"));
  ShowStepDirections(BB_OK_Predchozi, BB_OK_Dalsi);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK_Predchozi, BB_OK, BB_OK_Dalsi, BB_Storno}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_OK_Predchozi, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { Step(1); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  BB_Pridej->setVisible(Mode == 1);
  for (QPushButton* b : {BB_OK, BB_OK_Predchozi, BB_OK_Dalsi}) b->setVisible(Mode == 2);
  if (Mode == 1) {
    FE_X->SetValue(X);
    FE_Hodnota->SetValue(Value);
  } else {
    Load(Index);
  }
}

// Shows point AIndex, counted from 1, and makes it the edited one. An index outside the course
// changes nothing, so the dialog keeps its present point.
void TDedira_Dlg_1_ReakcePodl::Load(std::int32_t AIndex) {
  const TQLRadaBodu* row = Frame->CurrentRow();
  if (!row || AIndex < 1 || AIndex > row->GetCount()) return;
  Index = AIndex;
  const TBodRady p = row->GetPoint(Index);
  FE_X->SetValue(p.X);
  FE_Hodnota->SetValue(p.Y);
  // The ends of a course stay at the beam's ends.
  FE_X->setEnabled(Index != 1 && Index != row->GetCount());
  // No step leads beyond the first or the last point.
  BB_OK_Predchozi->setEnabled(Index > 1);
  BB_OK_Dalsi->setEnabled(Index < row->GetCount());
}

// The index starts from 0 at each press, so each one inserts a further point and the dialog stays
// open for the next. StorePoint reports its own failures, so its result is not needed.
void TDedira_Dlg_1_ReakcePodl::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  std::int32_t index = 0;
  Frame->StorePoint(index, FE_X->Value(), FE_Hodnota->Value());
  FE_X->setFocus();
}

// Stores the shown point if it differs from the course. True also means that there was nothing to
// change; the document is then not marked as modified just by stepping through or pressing OK.
bool TDedira_Dlg_1_ReakcePodl::ApplyEdit() {
  if (!CheckControlsValid(this)) return false;
  const TQLRadaBodu* row = Frame->CurrentRow();
  if (!row || Index < 1 || Index > row->GetCount()) return false;
  const TBodRady p = row->GetPoint(Index);
  // For an end point the locked edit is passed over and the course's own X is used, so the
  // comparison below cannot see a change there.
  const double x = FE_X->isEnabled() ? FE_X->Value() : p.X;
  if (x == p.X && FE_Hodnota->Value() == p.Y) return true;
  // Index goes by reference: a move may give the point another place, and the dialog must follow
  // it.
  return Frame->StorePoint(Index, x, FE_Hodnota->Value());
}

// Stays on the point if it cannot be stored. The step counts from the index after storing: if a
// move made point 2 into point 3, a step forward loads point 4. The grid's focus follows the
// loaded point.
void TDedira_Dlg_1_ReakcePodl::Step(std::int32_t Direction) {
  if (!ApplyEdit()) return;
  Load(Index + Direction);
  Frame->FocusRow(Index - 1);
}

// In mode 2 a point that cannot be stored keeps the dialog open. In mode 1 points are stored only
// by BB_PridejClick, and this just closes.
void TDedira_Dlg_1_ReakcePodl::accept() {
  if (Mode == 2 && !ApplyEdit()) return;
  QDialog::accept();
}

void TDedira_Dlg_1_ReakcePodl::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // The X edit of an end point is disabled and cannot take the focus, so the value gets it.
  if (FE_X->isEnabled())
    FE_X->setFocus();
  else
    FE_Hodnota->setFocus();
}

// Loads the same document again, which also rebuilds the tabs and the grid.
void TSubForm_ReakcePodl::Refresh() { SetDocument(Document); }
