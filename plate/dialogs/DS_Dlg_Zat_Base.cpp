/*
 * Provides the common parts of the load dialogs: a header describing the current load case, a
 * dialog that adds or edits one load, and a table panel listing a case's loads of one element
 * kind. The base looks up the model and load case through the admin view on each call and keeps no
 * copy. The one-load dialog needs Setup before Run; derived classes supply the loading, checking
 * and storing steps that it calls in a fixed order. The table reads its rows live from the case's
 * collection and passes add, edit and delete on to functions for that kind. Helpers at the end
 * choose column captions and units.
 */
#include "DS_Dlg_Zat_Base.h"

#include "ComPtr.h"
#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "FZatStavCommon.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }

QString UnitName(units::IFU_Base* Unit) { return Q(UnitNameOf(Unit)); }

}  // namespace

// ---- The base -------------------------------------------------------------------------------------

TDS_Dlg_ZatBase::TDS_Dlg_ZatBase(QWidget* Parent) : QDialog(Parent) {
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(12);
  setFont(f);
  auto* layout = new QVBoxLayout(this);
  GB_InfoZS = new QGroupBox(QStringLiteral("Informace o zatěžovacím stavu"), this);
  GB_InfoZS->setObjectName(QStringLiteral("GB_InfoZS"));
  GB_InfoZS->setFixedHeight(55);
  auto label = [](QWidget* Parent, const char* Name, const QString& Text = {}) {
    auto* l = new QLabel(Text, Parent);
    l->setObjectName(QLatin1String(Name));
    return l;
  };
  LA_CisloZS = label(GB_InfoZS, "LA_CisloZS");
  LA_NazevZS = label(GB_InfoZS, "LA_NazevZS");
  LA_KodZS = label(GB_InfoZS, "LA_KodZS");
  LA_SoucinitelZS = label(GB_InfoZS, "LA_SoucinitelZS");
  GB_InfoVyber = new QGroupBox(QStringLiteral("Informace o výběru"), this);
  GB_InfoVyber->setObjectName(QStringLiteral("GB_InfoVyber"));
  GB_InfoVyber->setFixedHeight(37);
  LA_Pocet = label(GB_InfoVyber, "LA_Pocet", QStringLiteral("Počet vybraných ZS:"));
  LA_Zatizeno = label(GB_InfoVyber, "LA_Zatizeno", QStringLiteral("Zatíženo:"));
  layout->addWidget(GB_InfoZS);
  layout->addWidget(GB_InfoVyber);
  Body = new QVBoxLayout;
  layout->addLayout(Body, 1);
  // The labels have no layout of their own and would all sit in one corner until placed.
  ArrangeInfo();
}

// Null when there is no admin view, so callers must test the result.
TDSData* TDS_Dlg_ZatBase::Model() const { return DSAdminView() ? DSAdminView()->Model() : nullptr; }

TDSZatStav* TDS_Dlg_ZatBase::LoadCase() const { return Model() ? Model()->CurrentLoadCase : nullptr; }

// Gives 0 when no load case is current.
std::int32_t TDS_Dlg_ZatBase::CaseType() const { return LoadCase() ? LoadCase()->Code : 0; }

// Without a current load case the old texts stay, but RefreshData still runs so the derived part
// can update itself.
void TDS_Dlg_ZatBase::ShowLoadCaseInfo() {
  if (const TDSZatStav* lc = LoadCase()) {
    LA_CisloZS->setText(QStringLiteral("Číslo ZS: ") + QString::number(lc->Number));
    LA_NazevZS->setText(QStringLiteral("Název ZS: ") + Q(lc->Name));
    LA_KodZS->setText(QStringLiteral("Kód ZS: ") + Q(ZatStavCodeName(lc->Code)));
    com::ComPtr<format::IFloatFormatAttr> format;
    if (units::IFU_Base* unit = CoefficientUnit()) unit->GetFormat(format.Put());
    // The coefficient uses the unit's format if one is obtained; otherwise std::to_string writes
    // it with six decimals, so 1.35 shows as 1.350000.
    const std::string factor = format ? FormatFloatValue(format.Get(), true, lc->Coef) : std::to_string(lc->Coef);
    LA_SoucinitelZS->setText(QStringLiteral("Součinitel ZS: ") + Q(factor));
    // Labels outside a layout don't grow with their text, so a longer name would be cut off
    // without this.
    for (QLabel* l : {LA_CisloZS, LA_NazevZS, LA_KodZS, LA_SoucinitelZS}) l->adjustSize();
  }
  RefreshData();
}

void TDS_Dlg_ZatBase::Refresh() { ShowLoadCaseInfo(); }

// Places the labels in two columns, the second starting at half the group's inner width: at 400
// pixels it starts at x = 200. The positions depend on the width, hence the call after each
// resize.
void TDS_Dlg_ZatBase::ArrangeInfo() {
  const int half = GB_InfoZS->contentsRect().width() / 2;
  LA_CisloZS->move(8, 16);
  LA_NazevZS->move(8, 33);
  LA_KodZS->move(half, 16);
  LA_SoucinitelZS->move(half, 33);
  LA_Pocet->move(8, 16);
  LA_Zatizeno->move(GB_InfoVyber->contentsRect().width() / 2, 16);
}

void TDS_Dlg_ZatBase::resizeEvent(QResizeEvent* Event) {
  QDialog::resizeEvent(Event);
  // The groups have their new width only once the layout has run.
  if (layout()) layout()->activate();
  ArrangeInfo();
}

// ---- The one-load dialog --------------------------------------------------------------------------

TDS_Dlg_ZatJeden::TDS_Dlg_ZatJeden(QWidget* Parent, const char* Unit, const QString& NumberLabel)
    : TDS_Dlg_ZatBase(Parent), FUnit(Unit) {
  // The base builds the selection group for its other users; one load has no use for it.
  GB_InfoVyber->hide();
  Bottom = new QHBoxLayout;
  LA_Cislo = new QLabel(NumberLabel, this);
  LA_Cislo->setObjectName(QStringLiteral("LA_Cislo"));
  IE_Cislo = new TIntEdit(this);
  IE_Cislo->setObjectName(QStringLiteral("IE_Cislo"));
  NumberEdit(IE_Cislo, false);
  auto button = [this](const char* Name, const char* Text) {
    auto* b = new QPushButton(QString::fromUtf8(Text), this);
    b->setObjectName(QLatin1String(Name));
    // QDialog makes its push buttons auto-default, which would let Enter press whichever has
    // focus. Setup names the default button instead.
    b->setAutoDefault(false);
    return b;
  };
  BB_Pridej = button("BB_Pridej", "&Přidej");
  BB_OK = button("BB_OK", "&OK");
  BB_Storno = button("BB_Storno", "&Storno");
  Bottom->addWidget(LA_Cislo);
  Bottom->addWidget(IE_Cislo);
  Bottom->addStretch(1);
  Bottom->addWidget(BB_Pridej);
  Bottom->addWidget(BB_OK);
  Bottom->addWidget(BB_Storno);
  // The cast relies on the base constructor having installed a QVBoxLayout as the main layout.
  static_cast<QVBoxLayout*>(layout())->addLayout(Bottom);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// Prepares the dialog for adding (mode 1) or editing (mode 2). AIndex is an element index in mode
// 1, negative if the user is to type the number, and a load index in mode 2. Values are loaded
// before AfterSetup runs, so derived classes can adjust controls that are already filled.
void TDS_Dlg_ZatJeden::Setup(std::int32_t AMode, std::int32_t AIndex) {
  if (AMode != 1 && AMode != 2) RaiseInternalError(FUnit, FSetupError);
  FMode = AMode;
  FIndex = AIndex;
  auto readOnly = [this](bool On) {
    IE_Cislo->setReadOnly(On);
    QPalette p = IE_Cislo->palette();
    // Both colours come from the dialog's palette, not from the edit's own, so turning read-only
    // off restores the normal background.
    p.setColor(QPalette::Base, On ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    IE_Cislo->setPalette(p);
  };
  // Tells AfterSetup which element is concerned: -1 for none known yet, 0 or more for an element
  // index, -2 for the element of the edited load.
  std::int32_t element = -1;
  if (FMode == 1) {
    setWindowTitle(AddCaption());
    LoadFromPrototype();
    if (FIndex < 0) {
      IE_Cislo->SetValue(0);
      readOnly(false);
      // With a free number the dialog stays open for a series of loads, so the add button replaces
      // OK.
      BB_OK->hide();
      BB_Pridej->show();
      BB_Pridej->setDefault(true);
    } else {
      IE_Cislo->SetValue(ElementNumber(FIndex));
      readOnly(true);
      BB_Pridej->hide();
      BB_OK->show();
      BB_OK->setDefault(true);
      element = FIndex;
    }
  } else {
    setWindowTitle(EditCaption());
    LoadFromLoad(FIndex);
    IE_Cislo->SetValue(LoadElementNumber(FIndex));
    readOnly(true);
    BB_Pridej->hide();
    BB_OK->show();
    BB_OK->setDefault(true);
    element = -2;  // the load's own item
  }
  AfterSetup(element);
}

bool TDS_Dlg_ZatJeden::Run(QWidget* At) {
  // The size must be final before placing, because the position is worked out from it.
  adjustSize();
  if (At)
    PlaceFormAtPoint(this, At->mapToGlobal(At->rect().bottomLeft()), At->mapToGlobal(QPoint(0, 0)));
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  return exec() == QDialog::Accepted;
}

void TDS_Dlg_ZatJeden::showEvent(QShowEvent* Event) {
  TDS_Dlg_ZatBase::showEvent(Event);
  // The header is filled at each show, so it reflects the load case current at that moment and not
  // the one at construction.
  ShowLoadCaseInfo();
  if (QWidget* first = FirstFocus()) first->setFocus();
}

// Adds one load and keeps the dialog open. The values go to the prototype, from which the next
// dialog in add mode starts, and the number returns to 0 for the next element.
void TDS_Dlg_ZatJeden::PridejClick() {
  if (FMode != 1 || !CheckSeries()) return;
  SaveToPrototype();
  Create(IE_Cislo->Value());
  IE_Cislo->SetValue(0);
  IE_Cislo->setFocus();
}

// OK, cancel and other closings pass through here. On acceptance the controls are checked first
// and the values after them, so CheckValues can count on valid input; a failure in either returns
// early and leaves the window open. Nothing is stored on cancel.
void TDS_Dlg_ZatJeden::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControls() || !CheckValues()) return;
    if (FMode == 1) {
      SaveToPrototype();
      Create(IE_Cislo->Value());
    } else if (FMode == 2) {
      Apply(FIndex);
    } else {
      RaiseInternalError(FUnit, FCloseError);
    }
  }
  QDialog::done(Result);
}

bool TDS_Dlg_ZatJeden::CheckControls() { return CheckControlsValid(this); }

void TDS_Dlg_ZatJeden::Error(const std::string& Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  // The message comes first, then the focus moves to the field at fault. A disabled field can't
  // take focus, so it is left alone.
  if (Focus && Focus->isEnabled()) Focus->setFocus();
}

// Returns false in every case, so a check can report and fail in one statement.
bool TDS_Dlg_ZatJeden::ZeroLoad(QWidget* Focus) {
  Error(kZeroLoadText, Focus);
  return false;
}

// True only if the user answers yes; closing the question another way counts as a refusal.
bool TDS_Dlg_ZatJeden::AskUpward() { return AppMessageDlg(kUpwardLoadText, mkWarning, mbYesNo, 0, -1) == mrYes; }

bool TDS_Dlg_ZatJeden::ElementError(const char* Pattern, std::int32_t Number) {
  std::string text = Pattern;
  // Replaces the first %d only: with Number 12 it becomes 12. A pattern without %d is shown
  // unchanged.
  if (const std::size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(Number));
  Error(text, IE_Cislo);
  return false;
}

// ---- The load table -------------------------------------------------------------------------------

TWRCollection& ElementLoads(TDSZatStav& Case, std::int32_t Kind) {
  // Kinds other than 1 and 2 mean the macro-element loads; the table code uses 4 for them.
  switch (Kind) {
    case 1: return *Case.NodeLoads;
    case 2: return *Case.LineLoads;
    default: return *Case.MacroLoads;
  }
}

TDS_SubForm_ZatBase::TDS_SubForm_ZatBase(QWidget* Parent, std::int32_t Kind, const QString& Caption)
    : TDSLoadGridTable(Parent), FKind(Kind) {
  // A QDialog is a top-level window by default; Qt::Widget makes it an ordinary child that can be
  // embedded in another window.
  setWindowFlags(Qt::Widget);
  setWindowTitle(Caption);
  GB_InfoVyber->hide();
  // A table window holds the panel in a band of the desktop: narrow margins keep the room for the
  // grid's rows.
  if (QLayout* outer = layout()) {
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(4);
  }
  GB_Velikost = new QGroupBox(QStringLiteral("Velikost"), this);
  GB_Velikost->setObjectName(QStringLiteral("GB_Velikost"));
  auto* gl = new QVBoxLayout(GB_Velikost);
  gl->setContentsMargins(4, 2, 4, 2);
  Grid = new TCellGrid(GB_Velikost);
  Grid->setObjectName(QStringLiteral("CG_Zatizeni"));
  Grid->SetMode(cmListbox);
  Grid->SetScrollbars(ssVertical);
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // A row whose load no longer exists is skipped, so ReadCell can assume that there is one.
  Grid->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (LoadAt(Row)) ReadCell(Row, Column, Cell);
  };
  Grid->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    auto* load = dynamic_cast<TDSZatPrvku*>(LoadAt(Row));
    // Stops when nothing changes, so setting the grid's selection from the loads in ReloadRows
    // causes no redrawing.
    if (!load || load->Selected == Selected) return;
    IDSAdminView* view = DSAdminView();
    // The load is invalidated before and after the change, so the area of its old look and that of
    // its new one are both repainted by the single UpdateDrawing.
    if (view) view->InvalidateElementLoad(FKind, Row);
    load->Selected = Selected;
    if (view) {
      view->InvalidateElementLoad(FKind, Row);
      view->UpdateDrawing();
    }
  };
  Grid->OnLDblClick = [this](TCustomCellGrid*) {
    if (Grid->Rows().Count() > 0) EditovatClick();
  };
  gl->addWidget(Grid);
  auto* row = new QHBoxLayout;
  row->addWidget(GB_Velikost, 1);
  auto* side = new QVBoxLayout;
  auto button = [&](QPushButton*& B, const char* Name, const char* Text, void (TDS_SubForm_ZatBase::*Click)()) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    B->setFixedWidth(90);
    B->setAutoDefault(false);
    // Click is captured by value because the connection outlives this constructor, whose locals
    // the outer lambda holds by reference.
    connect(B, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    side->addWidget(B);
  };
  button(BB_Pridat, "BB_Pridat", "&Přidat", &TDS_SubForm_ZatBase::PridatClick);
  button(BB_Editovat, "BB_Editovat", "&Editovat", &TDS_SubForm_ZatBase::EditovatClick);
  button(BB_Odstranit, "BB_Odstranit", "&Odstranit", &TDS_SubForm_ZatBase::OdstranitClick);
  side->addStretch(1);
  row->addLayout(side);
  Body->addLayout(row, 1);
}

// Returns a borrowed pointer, or null when there is no load case or the row is out of range, for
// instance when the grid still has more rows than the collection.
TVeltObject* TDS_SubForm_ZatBase::LoadAt(std::int32_t Row) const {
  TDSZatStav* lc = LoadCase();
  if (!lc) return nullptr;
  TWRCollection& list = ElementLoads(*lc, FKind);
  return list.ValidIndex(Row) ? list.ItemOrNil(Row) : nullptr;
}

std::int32_t TDS_SubForm_ZatBase::LoadCount() const {
  TDSZatStav* lc = LoadCase();
  return lc ? ElementLoads(*lc, FKind).GetCount() : 0;
}

void TDS_SubForm_ZatBase::showEvent(QShowEvent* Event) {
  TDS_Dlg_ZatBase::showEvent(Event);
  Refresh();
  ArrangeInfo();
}

void TDS_SubForm_ZatBase::UpdateButtons() {
  const bool rows = Grid->Rows().Count() > 0;
  // Focus moves before the button is disabled; otherwise Qt would pass it to the next widget in
  // the tab order.
  if (!rows && BB_Odstranit->hasFocus()) BB_Pridat->setFocus();
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

// Brings the grid in line with the collection. The row count comes first, since a selection can be
// set only on existing rows; the selection is then copied from the loads, which hold the true
// state, and the buttons and detail follow last.
void TDS_SubForm_ZatBase::ReloadRows() {
  const std::int32_t count = LoadCount();
  Grid->Rows().SetCount(count);
  for (std::int32_t i = 0; i < count; ++i)
    if (auto* load = dynamic_cast<TDSZatPrvku*>(LoadAt(i))) Grid->Rows().SetLSelected(i, load->Selected);
  Grid->Cells()->RefreshAll();
  UpdateButtons();
  UpdateDetail();
}

// Changes the grid only, not the collection. Every cell is refreshed because the rows after Index
// now show different loads.
void TDSLoadGridTable::InsertRow(std::int32_t Index) {
  Grid->Rows().Insert(Index);
  Grid->Cells()->RefreshAll();
}

void TDSLoadGridTable::DeleteRow(std::int32_t Index) {
  // An index outside the grid is ignored.
  if (Index < 0 || Index >= Grid->Rows().Count()) return;
  Grid->Rows().Delete(Index);
  Grid->Cells()->RefreshAll();
}

void TDSLoadGridTable::FocusRow(std::int32_t Index) { Grid->Cells()->SetFocusedRow(Index); }

std::int32_t TDSLoadGridTable::FocusedRow() const { return Grid->Cells()->FocusedRow(); }

void TDSLoadGridTable::RefreshRow(std::int32_t Index) { Grid->Cells()->RefreshRow(Index); }

// Kinds 1 and 4 are served here, nodes and macro-elements; with another kind the call does
// nothing. The -1 stands for no preset element. Edit and delete below branch in the same way.
void TDS_SubForm_ZatBase::AddLoad(QWidget* AGrid) {
  if (FKind == 1) ZatStycnikuAdd(-1, AGrid);
  else if (FKind == 4) ZatMakroprvkuAdd(-1, AGrid);
}

void TDS_SubForm_ZatBase::EditLoad(std::int32_t Row) {
  if (FKind == 1) ZatStycnikuEdit(Row, this);
  else if (FKind == 4) ZatMakroprvkuEdit(Row, this);
}

void TDS_SubForm_ZatBase::DeleteLoad(std::int32_t Row) {
  if (FKind == 1) ZatStycnikuDelete(Row);
  else if (FKind == 4) ZatMakroprvkuDelete(Row);
}

void TDS_SubForm_ZatBase::DeleteSelectedLoads() {
  if (FKind == 1) ZatStycnikuDeleteSelected();
  else if (FKind == 4) ZatMakroprvkuDeleteSelected();
}

void TDS_SubForm_ZatBase::PridatClick() { AddLoad(Grid); }

void TDS_SubForm_ZatBase::EditovatClick() {
  const std::int32_t row = FocusedRow();
  // The focused row may be negative or past the end when the table is empty or has just shrunk.
  if (row >= 0 && row < Grid->Rows().Count()) EditLoad(row);
}

void TDS_SubForm_ZatBase::OdstranitClick() {
  if (Grid->Rows().Count() == 0) return;
  // Selected rows take precedence over the focused one: with three rows selected and the focus on
  // a fourth, the three are deleted and the fourth stays.
  if (Grid->Rows().LSelectedCount() > 0) DeleteSelectedLoads();
  else DeleteLoad(FocusedRow());
}

// ---- Column captions of force loads ---------------------------------------------------------------

void LineForceCaptions(std::int32_t Type, std::int32_t Direction, QString (&Captions)[4], const char* Unit,
                       int TypeError, int DirectionError) {
  // Direction is tested first, so if both arguments are wrong the direction error is the one
  // raised.
  if (Direction < 0 || Direction > 2) RaiseInternalError(Unit, DirectionError);
  if (Type < 0 || Type > 4) RaiseInternalError(Unit, TypeError);
  const bool force = Direction == 0;
  const QString length = QStringLiteral("[%1]").arg(UnitName(LengthUnit()));
  // An empty caption marks a column that the type doesn't use, so texts left from an earlier type
  // must go.
  for (QString& c : Captions) c.clear();
  // Type 0 is a single force or moment at A. Types 1 and 2 have one line value and types 3 and 4
  // two; the even ones, 2 and 4, also take A and D. Type 4 with direction 1 gives m1, m2, A and D,
  // while type 1 with direction 0 gives f alone.
  if (Type == 0) {
    Captions[0] = QStringLiteral("%1 [%2]").arg(force ? "F" : "M", UnitName(force ? ForceUnit() : MomentUnit()));
  } else {
    const QString unit = UnitName(force ? LineForceUnit() : LineMomentUnit());
    const QString letter = force ? QStringLiteral("f") : QStringLiteral("m");
    if (Type <= 2) {
      Captions[0] = QStringLiteral("%1 [%2]").arg(letter, unit);
    } else {
      Captions[0] = letter + QStringLiteral("1 [") + unit + QStringLiteral("]");
      Captions[1] = letter + QStringLiteral("2 [") + unit + QStringLiteral("]");
    }
  }
  if (Type == 0 || Type == 2 || Type == 4) Captions[2] = QStringLiteral("A ") + length;
  if (Type == 2 || Type == 4) Captions[3] = QStringLiteral("D ") + length;
}

// Must agree with LineForceCaptions: a column gets a null unit exactly where its caption is empty.
// For type 3, columns 0 and 1 have the line unit and columns 2 and 3 have none.
units::IFU_Base* LineForceCellUnit(std::int32_t Type, std::int32_t Direction, std::int32_t Column) {
  const bool force = Direction == 0;
  switch (Column) {
    case 0:
      if (Type == 0) return force ? ForceUnit() : MomentUnit();
      return force ? LineForceUnit() : LineMomentUnit();
    case 1: return Type == 3 || Type == 4 ? (force ? LineForceUnit() : LineMomentUnit()) : nullptr;
    case 2: return Type == 0 || Type == 2 || Type == 4 ? LengthUnit() : nullptr;
    case 3: return Type == 2 || Type == 4 ? LengthUnit() : nullptr;
    default: return nullptr;
  }
}

// Type 0 fills one caption, f, and type 1 fills three, f1 to f3. Other types raise the caller's
// error number.
void MacroForceCaptions(std::int32_t Type, QString (&Captions)[3], const char* Unit, int TypeError) {
  const QString unit = QStringLiteral("[%1]").arg(UnitName(AreaLoadUnit()));
  for (QString& c : Captions) c.clear();
  switch (Type) {
    case 0: Captions[0] = QStringLiteral("f ") + unit; break;
    case 1:
      for (int i = 0; i < 3; ++i) Captions[i] = QStringLiteral("f%1 ").arg(i + 1) + unit;
      break;
    default: RaiseInternalError(Unit, TypeError);
  }
}

// Only loads of kind 1 have points to list; others give an empty text.
QString MacroPointsText(const TDSZatMakroprvku& Load) {
  if (Load.Kind != 1) return {};
  auto length = [](double V) { return Q(FormatInUnit(LengthUnit(), V)); };
  QString text;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) text += QStringLiteral(", ");
    // The word Body appears before the first point only, giving " Body B1[x;y],  B2[x;y],
    // B3[x;y]". The two lengths go into a single arg call, so a percent sign in the first could
    // not be taken for a placeholder of the second.
    text += QStringLiteral(" %1B%2[%3;%4]")
                .arg(i == 0 ? QStringLiteral("Body ") : QString())
                .arg(i + 1)
                .arg(length(Load.Points[i].X), length(Load.Points[i].Y));
  }
  return text;
}

}  // namespace velt::plate
