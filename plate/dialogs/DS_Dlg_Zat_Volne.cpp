/*
 * Modal dialogs for loads placed freely on the plate: at a point, along a segment or over a
 * polygon. Each is filled, then given its mode by SetMode (1 adds repeatedly, 2 edits the load at
 * an index, 3 adds one load from given points), then run. The Přidej button and the accepting path
 * through done both run Check, build a new record from the controls and hand over its ownership to
 * an insert or replace function. The area dialog differs in that its point list edits the outline
 * of a working load in place, so that load must be swapped with care.
 */
#include "DS_Dlg_Zat_Volne.h"

#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Dlg_VyberStycniku.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "NRPolyW.h"
#include "QL_FormSupp.h"
#include "RCGrid.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace velt::plate {

namespace {

// Serves both as a distance limit for points that count as one and as an area limit for degenerate
// triangles and polygons.
constexpr double kSamePoint = 1e-5;

template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return List.ValidIndex(Index) ? dynamic_cast<T*>(List.ItemOrNil(Index)) : nullptr;
}

// Gives nullptr when there is no view, no model or no current load case, so SetMode can test once.
TDSZatStav* CurrentCase() {
  TDSData* model = DSAdminView() ? DSAdminView()->Model() : nullptr;
  return model ? model->CurrentLoadCase : nullptr;
}

// A value edit that may not be empty, with its unit label.
TFloatEdit* ValueEdit(QWidget* Parent, const char* Name, units::IFU_Base* Unit) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  QuantityEdit(e, Unit, -kHuge, kHuge, false);
  e->setMaxLength(11);
  return e;
}

// A row "Label" edit [unit] of a grid.
TFloatEdit* Row(QGridLayout* Grid, int Row, int Column, const char* Label, const char* Name, units::IFU_Base* Unit,
                QLabel** LabelOut = nullptr, QLabel** UnitOut = nullptr) {
  // Takes the parent from the grid, so the grid must already belong to a widget. One call fills
  // three neighbouring columns, which is why second entries in a row start at column 3.
  QWidget* parent = Grid->parentWidget();
  auto* label = new QLabel(QString::fromUtf8(Label), parent);
  TFloatEdit* edit = ValueEdit(parent, Name, Unit);
  auto* unit = new QLabel(UnitLabelText(Unit), parent);
  Grid->addWidget(label, Row, Column);
  Grid->addWidget(edit, Row, Column + 1);
  Grid->addWidget(unit, Row, Column + 2);
  if (LabelOut) *LabelOut = label;
  if (UnitOut) *UnitOut = unit;
  return edit;
}

// The message is closed before the focus moves, so the cursor ends in the field to correct. A
// disabled target is skipped.
void Fail(const char* Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  if (Focus && Focus->isEnabled()) Focus->setFocus();
}

bool AskUpward() { return AppMessageDlg(kUpwardLoadText, mkWarning, mbYesNo, 0, -1) == mrYes; }

// Placed below the table, else above it, else centred; modal.
bool Run(QDialog& Dialog, QWidget* Table) {
  // The size must be settled before placing, because the centred position subtracts half the width
  // and height.
  Dialog.adjustSize();
  if (Table)
    PlaceFormAtPoint(&Dialog, Table->mapToGlobal(Table->rect().bottomLeft()), Table->mapToGlobal(QPoint(0, 0)));
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    Dialog.move(screen->availableGeometry().center() - QPoint(Dialog.width() / 2, Dialog.height() / 2));
  return Dialog.exec() == QDialog::Accepted;
}

// Compares each axis on its own, so the tolerance is a square: points 8e-6 apart in both X and Y
// coincide, although their distance is about 1.13e-5.
bool Coincide(const TXYPt& A, const TXYPt& B) {
  return std::fabs(A.X - B.X) <= kSamePoint && std::fabs(A.Y - B.Y) <= kSamePoint;
}

// The load-case group of the area dialog: the base's group and routine in a form of its own.
class TLoadCaseInfo : public TDS_Dlg_ZatBase {
 public:
  explicit TLoadCaseInfo(QWidget* Parent) : TDS_Dlg_ZatBase(Parent) {
    // A dialog is a top-level window even when it has a parent; plain widget flags let it sit
    // inside the layout of the area dialog.
    setWindowFlags(Qt::Widget);
    GB_InfoVyber->hide();
  }
  void RefreshData() override {}
};

}  // namespace

// ---- The buttons ----------------------------------------------------------------------------------

TFreeLoadButtons::TFreeLoadButtons(QDialog& Dialog, const char* Unit) : QObject(&Dialog), FUnit(Unit) {
  auto button = [&](QPushButton*& B, const char* Name, const char* Text) {
    B = new QPushButton(QString::fromUtf8(Text), &Dialog);
    B->setObjectName(QLatin1String(Name));
  };
  button(BB_Pridej, "BB_Pridej", "&Přidej");
  button(BB_OK, "BB_OK", "&OK");
  button(BB_Storno, "BB_Storno", "&Storno");
  // Accepting ends in the done override of each dialog, where the checks run. Přidej is left for
  // the dialog to connect, as it must not close the window.
  connect(BB_OK, &QPushButton::clicked, &Dialog, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, &Dialog, &QDialog::reject);
  // The row has no parent yet; it gets one when the dialog adds it to its layout, which each
  // constructor must do.
  Row = new QHBoxLayout;
  Row->addStretch(1);
  Row->addWidget(BB_Pridej);
  Row->addWidget(BB_OK);
  Row->addWidget(BB_Storno);
}

// Mode 1 shows Přidej and hides OK, since adding repeats; modes 2 and 3 do the opposite. Error
// lets each dialog report a bad mode under its own number.
void TFreeLoadButtons::Arrange(std::int32_t Mode, int Error) {
  if (Mode < 1 || Mode > 3) RaiseInternalError(FUnit, Error);
  BB_Pridej->setVisible(Mode == 1);
  BB_OK->setVisible(Mode != 1);
  OkOrAdd()->setDefault(true);
}

// Tests isHidden, not isVisible: Arrange calls this before the dialog is shown, when isVisible
// would be false for both buttons.
QPushButton* TFreeLoadButtons::OkOrAdd() const { return BB_OK->isHidden() ? BB_Pridej : BB_OK; }

// A null To means that nothing follows, and Enter then goes to the active button.
void TFreeLoadButtons::EnterMovesTo(QWidget* From, QWidget* To) {
  FMoves.emplace_back(From, To);
  From->installEventFilter(this);
}

// Returning true swallows Enter, so it moves the focus instead of pressing the default button.
// Other keys, and widgets without a registered move, take the normal path.
bool TFreeLoadButtons::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      for (const auto& [from, to] : FMoves)
        if (from == Watched) {
          // Where no control follows, the focus goes to the button that closes or adds.
          QWidget* target = to && to->isVisible() ? to : OkOrAdd();
          target->setFocus();
          return true;
        }
  }
  return QObject::eventFilter(Watched, Event);
}

// ---- Point loads ----------------------------------------------------------------------------------

TDlg_DS_1ZatVolneBodove::TDlg_DS_1ZatVolneBodove(QWidget* Parent) : TDS_Dlg_ZatBase(Parent) {
  setObjectName(QStringLiteral("Dlg_DS_1ZatVolneBodove"));
  GB_InfoVyber->hide();
  auto* place = new QGroupBox(QStringLiteral("Umístění"), this);
  auto* gp = new QGridLayout(place);
  FE_X = Row(gp, 0, 0, "X :", "FE_X", LengthUnit());
  FE_Y = Row(gp, 0, 3, "Y :", "FE_Y", LengthUnit());
  auto* size = new QGroupBox(QStringLiteral("Velikost"), this);
  auto* gs = new QGridLayout(size);
  FE_Fz = Row(gs, 0, 0, "Fz :", "FE_Fz", ForceUnit());
  FE_Mx = Row(gs, 1, 0, "Mx :", "FE_Mx", MomentUnit());
  FE_My = Row(gs, 1, 3, "My :", "FE_My", MomentUnit());
  Body->addWidget(place);
  Body->addWidget(size);
  Buttons = new TFreeLoadButtons(*this, kDlgZat1VolneBodoveUnit);
  Body->addLayout(Buttons->Row);
  connect(Buttons->BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  // The last field leads to the button, so a load can be entered by keyboard alone.
  Buttons->EnterMovesTo(FE_My, nullptr);
  // A new load starts from zeros.
  for (TFloatEdit* e : {FE_X, FE_Y, FE_Fz, FE_Mx, FE_My}) e->SetValue(0);
  resize(404, 210);
}

// Arrange comes first because it rejects a bad mode before anything is stored. Only mode 2 fills
// the fields; 1 and 3 leave them alone, which lets the caller set a position beforehand.
void TDlg_DS_1ZatVolneBodove::SetMode(std::int32_t Mode, std::int32_t Index) {
  Buttons->Arrange(Mode, 1);
  FMode = Mode;
  FIndex = Index;
  setWindowTitle(Mode == 2 ? QStringLiteral("Editace volného bodového zatížení")
                           : QStringLiteral("Nové volné bodové zatížení"));
  if (Mode != 2) return;
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatVolneBodove>(*lc->FreePointLoads, Index) : nullptr;
  if (!load) RaiseInternalError(kDlgZat1VolneBodoveUnit, 2);
  FE_X->SetValue(load->Position.X);
  FE_Y->SetValue(load->Position.Y);
  FE_Fz->SetValue(load->Values[0]);
  FE_Mx->SetValue(load->Values[1]);
  FE_My->SetValue(load->Values[2]);
}

void TDlg_DS_1ZatVolneBodove::showEvent(QShowEvent* Event) {
  TDS_Dlg_ZatBase::showEvent(Event);
  ShowLoadCaseInfo();
  (FMode == 3 ? FE_Fz : FE_X)->setFocus();
}

// Refuses a load whose three components are all zero in their units. Only a positive Fz asks for
// confirmation; the sign of the moments does not matter.
bool TDlg_DS_1ZatVolneBodove::Check() {
  if (!CheckControlsValid(this)) return false;
  if (IsZeroIn(ForceUnit(), FE_Fz->Value()) && IsZeroIn(MomentUnit(), FE_Mx->Value()) &&
      IsZeroIn(MomentUnit(), FE_My->Value())) {
    Fail(kFreeZeroLoadText, FE_Fz);
    return false;
  }
  return FE_Fz->Value() <= 0 || AskUpward();
}

void TDlg_DS_1ZatVolneBodove::ControlsToData(TDSZatVolneBodove& Load) const {
  Load.Position = {FE_X->Value(), FE_Y->Value()};
  Load.Values[0] = FE_Fz->Value();
  Load.Values[1] = FE_Mx->Value();
  Load.Values[2] = FE_My->Value();
}

// Adds without closing, so done is not involved and the check has to be made here too.
void TDlg_DS_1ZatVolneBodove::PridejClick() {
  if (FMode != 1 || !Check()) return;
  auto load = std::make_unique<TDSZatVolneBodove>();
  ControlsToData(*load);
  // The values stay shown for the next load.
  ZatVolneBodoveInsert(std::move(load));
}

// Returning before QDialog::done keeps the window open with its entries when a check fails or the
// question is declined. Cancelling skips both checks and storing.
void TDlg_DS_1ZatVolneBodove::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!Check()) return;
    auto load = std::make_unique<TDSZatVolneBodove>();
    ControlsToData(*load);
    // Editing replaces the whole record at FIndex with a new one instead of changing the stored
    // load field by field.
    if (FMode == 2) ZatVolneBodoveReplace(FIndex, std::move(load));
    else if (FMode == 3) ZatVolneBodoveInsert(std::move(load));
    else RaiseInternalError(kDlgZat1VolneBodoveUnit, 3);
  }
  QDialog::done(Result);
}

// ---- Line loads -----------------------------------------------------------------------------------

TDlg_DS_1ZatVolneLiniove::TDlg_DS_1ZatVolneLiniove(QWidget* Parent) : TDS_Dlg_ZatBase(Parent) {
  setObjectName(QStringLiteral("Dlg_DS_1ZatVolneLiniove"));
  GB_InfoVyber->hide();
  auto* place = new QGroupBox(QStringLiteral("Umístění"), this);
  auto* row = new QHBoxLayout(place);
  auto* b1 = new QGroupBox(QStringLiteral("Bod 1 - začátek zatížení"), place);
  auto* b2 = new QGroupBox(QStringLiteral("Bod 2 - konec zatížení"), place);
  auto* g1 = new QGridLayout(b1);
  auto* g2 = new QGridLayout(b2);
  FE_Bod1_X = Row(g1, 0, 0, "X :", "FE_Bod1_X", LengthUnit());
  FE_Bod1_Y = Row(g1, 1, 0, "Y :", "FE_Bod1_Y", LengthUnit());
  FE_Bod2_X = Row(g2, 0, 0, "X :", "FE_Bod2_X", LengthUnit());
  FE_Bod2_Y = Row(g2, 1, 0, "Y :", "FE_Bod2_Y", LengthUnit());
  row->addWidget(b1);
  row->addWidget(b2);
  auto* size = new QGroupBox(QStringLiteral("Velikost"), this);
  auto* gs = new QGridLayout(size);
  CX_TypVolneLiniove = new QComboBox(size);
  CX_TypVolneLiniove->setObjectName(QStringLiteral("CX_TypVolneLiniove"));
  // The item order is the Kind value: index 0 is uniform, 1 is trapezoidal. ControlsToData stores
  // the index directly.
  for (int i = 0; i <= 1; ++i) CX_TypVolneLiniove->addItem(QString::fromStdString(TextRozlozeniVolneLiniove(i)));
  gs->addWidget(new QLabel(QStringLiteral("Typ :"), size), 0, 0);
  gs->addWidget(CX_TypVolneLiniove, 0, 1, 1, 2);
  FE_F1 = Row(gs, 1, 0, "f1 :", "FE_F1", LineForceUnit(), &LA_F1);
  FE_F2 = Row(gs, 2, 0, "f2 :", "FE_F2", LineForceUnit(), &LA_F2, &LA_U_F2);
  Body->addWidget(place);
  Body->addWidget(size);
  Buttons = new TFreeLoadButtons(*this, kDlgZat1VolneLinioveUnit);
  Body->addLayout(Buttons->Row);
  connect(Buttons->BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(CX_TypVolneLiniove, &QComboBox::currentIndexChanged, this, [this] { ArrangeByType(); });
  Buttons->EnterMovesTo(CX_TypVolneLiniove, FE_F1);
  Buttons->EnterMovesTo(FE_F2, nullptr);
  // Needs all the edits and the connection above, since it sets the type and arranges the rows.
  DataToControls(TDSZatVolneLiniove());
  resize(466, 253);
}

// The uniform type has a single value, so its label drops the number and the second row
// disappears.
void TDlg_DS_1ZatVolneLiniove::ArrangeByType() {
  const bool trapezoid = CX_TypVolneLiniove->currentIndex() == 1;
  LA_F1->setText(trapezoid ? QStringLiteral("f1 :") : QStringLiteral("f :"));
  if (trapezoid) ShowControls({LA_F2, FE_F2, LA_U_F2});
  else HideControls({LA_F2, FE_F2, LA_U_F2});
}

void TDlg_DS_1ZatVolneLiniove::DataToControls(const TDSZatVolneLiniove& Load) {
  FE_Bod1_X->SetValue(Load.Start.X);
  FE_Bod1_Y->SetValue(Load.Start.Y);
  FE_Bod2_X->SetValue(Load.End.X);
  FE_Bod2_Y->SetValue(Load.End.Y);
  // Any kind other than 1 is shown as uniform. The signal fires only on a real change of index,
  // hence the explicit ArrangeByType at the end.
  CX_TypVolneLiniove->setCurrentIndex(Load.Kind == 1 ? 1 : 0);
  FE_F1->SetValue(Load.Values[0]);
  FE_F2->SetValue(Load.Values[1]);
  ArrangeByType();
}

// The second value is stored for the uniform type as well, although its row is hidden; Kind tells
// whether it counts.
void TDlg_DS_1ZatVolneLiniove::ControlsToData(TDSZatVolneLiniove& Load) const {
  Load.Start = {FE_Bod1_X->Value(), FE_Bod1_Y->Value()};
  Load.End = {FE_Bod2_X->Value(), FE_Bod2_Y->Value()};
  Load.Kind = CX_TypVolneLiniove->currentIndex();
  Load.Values[0] = FE_F1->Value();
  Load.Values[1] = FE_F2->Value();
}

void TDlg_DS_1ZatVolneLiniove::SetMode(std::int32_t Mode, std::int32_t Index) {
  Buttons->Arrange(Mode, 1);
  FMode = Mode;
  FIndex = Index;
  setWindowTitle(Mode == 2 ? QStringLiteral("Editace volného liniového zatížení")
                           : QStringLiteral("Nové volné liniové zatížení"));
  if (Mode != 2) return;
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatVolneLiniove>(*lc->FreeLineLoads, Index) : nullptr;
  if (!load) RaiseInternalError(kDlgZat1VolneLinioveUnit, 2);
  DataToControls(*load);
}

void TDlg_DS_1ZatVolneLiniove::showEvent(QShowEvent* Event) {
  TDS_Dlg_ZatBase::showEvent(Event);
  ShowLoadCaseInfo();
  // In mode 3 the end points come from the caller, so entry starts at the type; otherwise it
  // starts at the first coordinate.
  if (FMode == 3) CX_TypVolneLiniove->setFocus();
  else FE_Bod1_X->setFocus();
}

// Order of the tests: valid controls, non-zero size, upward question, then length. The second
// value is ignored for the uniform type, so a hidden f2 can neither rescue a zero f1 nor trigger
// the question.
bool TDlg_DS_1ZatVolneLiniove::Check() {
  if (!CheckControlsValid(this)) return false;
  const double f1 = FE_F1->Value(), f2 = FE_F2->Value();
  bool upward = false;
  if (CX_TypVolneLiniove->currentIndex() == 1) {
    if (IsZeroIn(LineForceUnit(), f1) && IsZeroIn(LineForceUnit(), f2)) {
      Fail(kFreeZeroLoadText, FE_F1);
      return false;
    }
    upward = f1 > 0 || f2 > 0;
  } else {
    if (IsZeroIn(LineForceUnit(), f1)) {
      Fail(kFreeZeroLoadText, FE_F1);
      return false;
    }
    upward = f1 > 0;
  }
  if (upward && !AskUpward()) return false;
  const TXYPt a{FE_Bod1_X->Value(), FE_Bod1_Y->Value()}, b{FE_Bod2_X->Value(), FE_Bod2_Y->Value()};
  // This is the true distance between the ends, unlike the per-axis test for plane points. Ends at
  // (1, 2) and (1, 2.000005) are 5e-6 apart and are refused.
  if (std::hypot(b.X - a.X, b.Y - a.Y) <= kSamePoint) {
    Fail("Počátek a konec zatížení je totožný.", FE_Bod1_X);
    return false;
  }
  return true;
}

void TDlg_DS_1ZatVolneLiniove::PridejClick() {
  if (FMode != 1 || !Check()) return;
  auto load = std::make_unique<TDSZatVolneLiniove>();
  ControlsToData(*load);
  // The record is handed over first; only then are the controls reset from a default one.
  ZatVolneLinioveInsert(std::move(load));
  // The next load starts empty.
  DataToControls(TDSZatVolneLiniove());
  FE_F1->setFocus();
}

// Storing is the last step before the window closes, so a refused check leaves both the load case
// and the entries as they were. Mode 1 has no accepting button, and reaching here with it is an
// internal error.
void TDlg_DS_1ZatVolneLiniove::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!Check()) return;
    auto load = std::make_unique<TDSZatVolneLiniove>();
    ControlsToData(*load);
    if (FMode == 2) ZatVolneLinioveReplace(FIndex, std::move(load));
    else if (FMode == 3) ZatVolneLinioveInsert(std::move(load));
    else RaiseInternalError(kDlgZat1VolneLinioveUnit, 3);
  }
  QDialog::done(Result);
}

// ---- Area loads -----------------------------------------------------------------------------------

TDlg_DS_1ZatVolnePlosne::TDlg_DS_1ZatVolnePlosne(QWidget* Parent) : TDlg_2D_BodySour(Parent) {
  setObjectName(QStringLiteral("Dlg_DS_1ZatVolnePlosne"));
  GB_Souradnice->setTitle(QStringLiteral("Topologie"));
  BB_Pridej->setText(QStringLiteral("Přid&at"));
  BB_Zrus->setText(QStringLiteral("Ods&tranit"));
  BB_Vlozit->setText(QStringLiteral("V&sunout"));
  BB_Special->hide();
  const QString unit = QStringLiteral("[%1]").arg(QString::fromStdString(UnitNameOf(LengthUnit())));
  CG_2D_Body->Columns().Items(0)->Header().Row0()->SetCaption(QStringLiteral("X ") + unit);
  CG_2D_Body->Columns().Items(1)->Header().Row0()->SetCaption(QStringLiteral("Y ") + unit);
  // The list's own OK and Storno give way to those of the load.
  BB_OK->hide();
  BB_Storno->hide();
  Info = new TLoadCaseInfo(this);
  // The load-case group goes above everything the base has already laid out.
  FLayout->insertWidget(0, Info);

  auto* size = new QGroupBox(QStringLiteral("Velikost"), this);
  auto* column = new QVBoxLayout(size);
  auto* top = new QGridLayout;
  CX_TypVolnePlosne = new QComboBox(size);
  CX_TypVolnePlosne->setObjectName(QStringLiteral("CX_TypVolnePlosne"));
  for (int i = 0; i <= 1; ++i) CX_TypVolnePlosne->addItem(QString::fromStdString(TextRozlozeniVolnePlosne(i)));
  top->addWidget(new QLabel(QStringLiteral("Typ :"), size), 0, 0);
  top->addWidget(CX_TypVolnePlosne, 0, 1, 1, 2);
  column->addLayout(top);
  auto* fRow = new QGridLayout;
  column->addLayout(fRow);
  {
    // The uniform row gets a widget of its own, because Row parents its label, edit and unit to
    // the widget of the grid.
    auto* holder = new QWidget(size);
    auto* g = new QGridLayout(holder);
    g->setContentsMargins(0, 0, 0, 0);
    FE_f = Row(g, 0, 0, "Vel.   f :", "FE_f", AreaLoadUnit(), &LA_f, &LA_U_f);
    fRow->addWidget(holder, 0, 0);
  }
  const char* titles[3] = {"Bod 1 - roviny zatížení", "Bod 2 - roviny zatížení", "Bod 3 - roviny zatížení"};
  const char* values[3] = {"f1 :", "f2 :", "f3 :"};
  for (int i = 0; i < 3; ++i) {
    GB_Bod[i] = new QGroupBox(QString::fromUtf8(titles[i]), size);
    auto* g = new QGridLayout(GB_Bod[i]);
    // Object names count from 1 while the arrays count from 0: index 0 gives FE_Bod1_X. Each
    // temporary string lives until its call returns, and the name is copied into the object.
    const std::string n = std::to_string(i + 1);
    FE_BodX[i] = Row(g, 0, 0, "X :", ("FE_Bod" + n + "_X").c_str(), LengthUnit());
    FE_BodY[i] = Row(g, 0, 3, "Y :", ("FE_Bod" + n + "_Y").c_str(), LengthUnit());
    FE_BodF[i] = Row(g, 1, 0, values[i], ("FE_Bod" + n + "_F").c_str(), AreaLoadUnit());
    BB_VyberBod[i] = new QPushButton(QStringLiteral("..."), GB_Bod[i]);
    BB_VyberBod[i]->setObjectName(QString::fromStdString("BB_VyberBod" + n));
    BB_VyberBod[i]->setFixedWidth(24);
    g->addWidget(BB_VyberBod[i], 1, 5);
    // The index is captured by value; the loop variable is gone by the time the button is clicked.
    connect(BB_VyberBod[i], &QPushButton::clicked, this, [this, i] { PickPoint(i); });
    column->addWidget(GB_Bod[i]);
  }
  column->addStretch(1);
  FListRow->addWidget(size, 2);

  Buttons = new TFreeLoadButtons(*this, kDlgZat1VolnePlosneUnit);
  // Renamed so that the name does not clash with the vertex button of the list.
  Buttons->BB_Pridej->setObjectName(QStringLiteral("BB_PridejZatizeni"));
  FLayout->addLayout(Buttons->Row);
  connect(Buttons->BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(CX_TypVolnePlosne, &QComboBox::currentIndexChanged, this, [this] { ArrangeByType(); });
  // Enter skips the picker button and goes from the value of one plane point to the X of the next;
  // the last one leads to the active button.
  Buttons->EnterMovesTo(FE_BodF[0], FE_BodX[1]);
  Buttons->EnterMovesTo(FE_BodF[1], FE_BodX[2]);
  Buttons->EnterMovesTo(FE_BodF[2], nullptr);
  Buttons->EnterMovesTo(FE_f, nullptr);
  // DataToControls dereferences FLoad, so a working load must exist first.
  NewWorkingLoad();
  DataToControls();
  resize(738, 358);
}

// FLoad is destroyed before the base part of the dialog; detaching the list first keeps the base
// from holding a pointer to a freed outline.
TDlg_DS_1ZatVolnePlosne::~TDlg_DS_1ZatVolnePlosne() { SetList(nullptr); }

void TDlg_DS_1ZatVolnePlosne::NewWorkingLoad() {
  auto load = std::make_unique<TDSZatVolnePlosne>();
  if (FLoad) {
    // The values stay for the next load; only the outline starts anew.
    load->Kind = FLoad->Kind;
    for (int i = 0; i < 3; ++i) {
      load->Points[i] = FLoad->Points[i];
      load->Values[i] = FLoad->Values[i];
    }
  }
  // Detach, replace, attach: the list points into the outline of the working load, and the
  // assignment may destroy the old one. Any new code that changes FLoad must keep this order.
  SetList(nullptr);
  FLoad = std::move(load);
  SetList(FLoad->Outline.get());
}

// Offers the vertices of the outline drawn so far as candidates for a plane point. A cancelled
// choice or an index outside the copied list leaves the fields alone.
void TDlg_DS_1ZatVolnePlosne::PickPoint(int Point) {
  std::vector<TXYPt> outline;
  for (std::int32_t i = 0; i < PointCount(); ++i) outline.push_back(GetPoint(i));
  // The choice reports an empty outline itself.
  std::int32_t index = -1;
  if (!VyberStycniku(index, &outline) || index < 0 || index >= static_cast<std::int32_t>(outline.size())) return;
  FE_BodX[Point]->SetValue(outline[static_cast<std::size_t>(index)].X);
  FE_BodY[Point]->SetValue(outline[static_cast<std::size_t>(index)].Y);
}

void TDlg_DS_1ZatVolnePlosne::ArrangeByType() {
  const bool plane = CX_TypVolnePlosne->currentIndex() == 1;
  for (QGroupBox* g : GB_Bod) g->setVisible(plane);
  for (QWidget* w : {static_cast<QWidget*>(LA_f), static_cast<QWidget*>(FE_f), static_cast<QWidget*>(LA_U_f)})
    w->setVisible(!plane);
}

// The working load must have kind 0 or 1. Unlike the line dialog, which shows other kinds as
// uniform, this one raises an internal error.
void TDlg_DS_1ZatVolnePlosne::DataToControls() {
  const TDSZatVolnePlosne& l = *FLoad;
  if (l.Kind != 0 && l.Kind != 1) RaiseInternalError(kDlgZat1VolnePlosneUnit, 3);
  CX_TypVolnePlosne->setCurrentIndex(l.Kind);
  for (int i = 0; i < 3; ++i) {
    FE_BodX[i]->SetValue(l.Points[i].X);
    FE_BodY[i]->SetValue(l.Points[i].Y);
    FE_BodF[i]->SetValue(l.Values[i]);
  }
  // The first value is f of the uniform type or the plane's value at B1.
  FE_f->SetValue(l.Kind == 0 ? l.Values[0] : 0.0);
  if (l.Kind == 0) FE_BodF[0]->SetValue(0);
  ArrangeByType();
  RefreshCells();
}

// Only type, points and values are copied; the outline is already in FLoad, since the list edits
// it directly.
void TDlg_DS_1ZatVolnePlosne::ControlsToData() {
  TDSZatVolnePlosne& l = *FLoad;
  l.Kind = CX_TypVolnePlosne->currentIndex();
  for (int i = 0; i < 3; ++i) {
    l.Points[i] = {FE_BodX[i]->Value(), FE_BodY[i]->Value()};
    l.Values[i] = FE_BodF[i]->Value();
  }
  // Overrides what the loop stored for index 0: the uniform type takes f, the plane keeps f1.
  // Points and the other two values are written for both types.
  l.Values[0] = l.Kind == 0 ? FE_f->Value() : FE_BodF[0]->Value();
}

void TDlg_DS_1ZatVolnePlosne::SetMode(std::int32_t Mode, std::int32_t Index) {
  if (Mode < 1 || Mode > 3) RaiseInternalError(kDlgZat1VolnePlosneUnit, 1);
  Buttons->Arrange(Mode, 2);
  FMode = Mode;
  FIndex = Index;
  setWindowTitle(Mode == 2 ? QStringLiteral("Editace volného plošného zatížení")
                           : QStringLiteral("Nové volné plošné zatížení"));
  if (Mode != 2) return;
  TDSZatStav* lc = CurrentCase();
  auto* stored = lc ? At<TDSZatVolnePlosne>(*lc->FreeAreaLoads, Index) : nullptr;
  if (!stored) RaiseInternalError(kDlgZat1VolnePlosneUnit, 4);
  // Editing works on a deep copy, vertices included. The list changes its outline in place, so
  // attaching the stored one would alter the load even if the user cancels.
  auto copy = std::make_unique<TDSZatVolnePlosne>();
  copy->Kind = stored->Kind;
  for (int i = 0; i < 3; ++i) {
    copy->Points[i] = stored->Points[i];
    copy->Values[i] = stored->Values[i];
  }
  for (std::int32_t i = stored->Outline->GetBaseIndex(); i <= stored->Outline->GetLastIndex(); ++i)
    copy->Outline->Add(stored->Outline->GetPoint(i));
  // The list must let go of the old outline before the assignment frees it, as in NewWorkingLoad.
  SetList(nullptr);
  FLoad = std::move(copy);
  SetList(FLoad->Outline.get());
  DataToControls();
}

void TDlg_DS_1ZatVolnePlosne::showEvent(QShowEvent* Event) {
  TDlg_2D_BodySour::showEvent(Event);
  Info->ShowLoadCaseInfo();
  // A new load starts with its outline, so the focus goes to the vertex button; in the other modes
  // the outline exists and the size comes first.
  if (FMode == 1) BB_Pridej->setFocus();
  else if (CX_TypVolnePlosne->currentIndex() == 1) FE_BodX[0]->setFocus();
  else FE_f->setFocus();
}

// Three points define the load plane only if they form a real triangle. Pairs are tested first so
// that the message can name the two that coincide.
bool TDlg_DS_1ZatVolnePlosne::CheckPlanePoints() {
  TXYPt b[3];
  for (int i = 0; i < 3; ++i) b[i] = {FE_BodX[i]->Value(), FE_BodY[i]->Value()};
  if (Coincide(b[0], b[1])) return Fail("Body 1 a 2 roviny zatížení jsou totožné.", FE_BodX[0]), false;
  if (Coincide(b[0], b[2])) return Fail("Body 1 a 3 roviny zatížení jsou totožné.", FE_BodX[0]), false;
  if (Coincide(b[1], b[2])) return Fail("Body 2 a 3 roviny zatížení jsou totožné.", FE_BodX[1]), false;
  // The cross product is twice the signed triangle area. For (0,0), (4,0), (0,3) it is 4*3 - 0*0 =
  // 12, well above the limit; points on one line give 0.
  const double cross = (b[1].X - b[0].X) * (b[2].Y - b[0].Y) - (b[1].Y - b[0].Y) * (b[2].X - b[0].X);
  if (std::fabs(cross) <= 1e-10) return Fail("Body roviny zatížení leží v přímce.", FE_BodX[0]), false;
  const double p = std::hypot(b[1].X - b[0].X, b[1].Y - b[0].Y), q = std::hypot(b[2].X - b[1].X, b[2].Y - b[1].Y),
               r = std::hypot(b[0].X - b[2].X, b[0].Y - b[2].Y), s = (p + q + r) / 2;
  // Heron's formula gives the area itself: sides 4, 5, 3 have s = 6 and sqrt(6*2*1*3) = 6.
  // Rounding can push the product slightly below zero for flat triangles, and the max keeps the
  // square root from returning NaN. This limit is tighter than the one on the cross product.
  const double heron = std::sqrt(std::max(0.0, s * (s - p) * (s - q) * (s - r)));
  if (heron <= kSamePoint) return Fail("Body roviny zatížení jsou totožné.", FE_BodX[0]), false;
  return true;
}

// Checks the outline in the working load, not the controls: at least three vertices, a non-zero
// area, no crossing edges, then the general polygon test.
bool TDlg_DS_1ZatVolnePlosne::CheckPolygon() {
  static constexpr char kBadPolygon[] = "Polygon zatížení není správně zadán (zkontrolujte duplicity bodů).";
  const THXPolygon& outline = *FLoad->Outline;
  if (outline.GetCount() < 3) return Fail(kBadPolygon, BB_Pridej), false;
  // The absolute value accepts outlines drawn in either direction.
  if (std::fabs(outline.Area()) <= kSamePoint) return Fail("Zadaný polygon má nulovou plochu.", BB_Edit), false;
  // The closed outline without repeated consecutive vertices.
  TXYPolygon ring;
  // Repeats are compared exactly, without tolerance, and a closing vertex equal to the first is
  // dropped as well: A, B, B, C, A becomes A, B, C. Zero-length edges would otherwise disturb the
  // edge tests.
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) {
    const TXYPt p = outline.GetPoint(i);
    if (ring.empty() || p.X != ring.back().X || p.Y != ring.back().Y) ring.push_back(p);
  }
  while (ring.size() > 1 && ring.front().X == ring.back().X && ring.front().Y == ring.back().Y) ring.pop_back();
  const std::size_t n = ring.size();
  // Edge i runs from vertex i to the next, wrapping at the end, and each pair is tested once. With
  // four vertices only the pairs 0-2 and 1-3 remain; a triangle has none, as all its edges are
  // neighbours.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a vertex
      const TSegmentIntersection x = IntersectSegments({ring[i], ring[(i + 1) % n]}, {ring[j], ring[(j + 1) % n]}, 1e-10);
      // Every result other than kind 1 between edges that are not neighbours counts as a crossing.
      if (x.Kind != 1) return Fail("Zadaný polygon zatížení se kříží.", BB_Edit), false;
    }
  // Has the final word, also for a ring left with fewer than three vertices once repeats are
  // dropped.
  if (!IsValidPolygon(ring, 1e-10)) return Fail(kBadPolygon, BB_Edit), false;
  return true;
}

// Looks only at the values of the chosen type; hidden fields do not count towards the zero test or
// the upward question. The outline is tested last, for both types.
bool TDlg_DS_1ZatVolnePlosne::Check() {
  if (!CheckControlsValid(this)) return false;
  const bool plane = CX_TypVolnePlosne->currentIndex() == 1;
  if (plane) {
    const double f[3] = {FE_BodF[0]->Value(), FE_BodF[1]->Value(), FE_BodF[2]->Value()};
    if (IsZeroIn(AreaLoadUnit(), f[0]) && IsZeroIn(AreaLoadUnit(), f[1]) && IsZeroIn(AreaLoadUnit(), f[2]))
      return Fail(kFreeZeroLoadText, FE_BodF[0]), false;
    // One positive value among the three is enough to ask, even if the others press down.
    if ((f[0] > 0 || f[1] > 0 || f[2] > 0) && !AskUpward()) return false;
    if (!CheckPlanePoints()) return false;
  } else {
    if (IsZeroIn(AreaLoadUnit(), FE_f->Value())) return Fail(kFreeZeroLoadText, FE_f), false;
    if (FE_f->Value() > 0 && !AskUpward()) return false;
  }
  return CheckPolygon();
}

void TDlg_DS_1ZatVolnePlosne::PridejClick() {
  if (FMode != 1 || !Check()) return;
  ControlsToData();
  // The finished load leaves FLoad, but the list still points to its outline. NewWorkingLoad must
  // therefore detach the list before the insert takes over ownership.
  std::unique_ptr<TDSZatVolnePlosne> load = std::move(FLoad);
  NewWorkingLoad();
  ZatVolnePlosneInsert(std::move(load));
  RefreshCells();
}

// A failed check returns with FLoad untouched and the dialog open. After a passed check the order
// is the same as in PridejClick: move out, attach a fresh working load, then store.
void TDlg_DS_1ZatVolnePlosne::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!Check()) return;
    ControlsToData();
    std::unique_ptr<TDSZatVolnePlosne> load = std::move(FLoad);
    NewWorkingLoad();
    if (FMode == 2) ZatVolnePlosneReplace(FIndex, std::move(load));
    else if (FMode == 3) ZatVolnePlosneInsert(std::move(load));
    else RaiseInternalError(kDlgZat1VolnePlosneUnit, 5);
  }
  QDialog::done(Result);
}

// ---- The class functions --------------------------------------------------------------------------

bool ExecuteZatVolneBodove(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points) {
  TDlg_DS_1ZatVolneBodove dialog;
  // The position can go in before SetMode, because mode 3 does not write to the fields. With no
  // points they stay at 0.
  if (Mode == 3 && !Points.empty()) {
    dialog.FE_X->SetValue(Points[0].X);
    dialog.FE_Y->SetValue(Points[0].Y);
  }
  dialog.SetMode(Mode, Index);
  return Run(dialog, Table);
}

bool ExecuteZatVolneLiniove(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points) {
  TDlg_DS_1ZatVolneLiniove dialog;
  // A segment needs both ends; with fewer points the defaults of the dialog stay. Extra points are
  // ignored.
  if (Mode == 3 && Points.size() >= 2) {
    dialog.FE_Bod1_X->SetValue(Points[0].X);
    dialog.FE_Bod1_Y->SetValue(Points[0].Y);
    dialog.FE_Bod2_X->SetValue(Points[1].X);
    dialog.FE_Bod2_Y->SetValue(Points[1].Y);
  }
  dialog.SetMode(Mode, Index);
  return Run(dialog, Table);
}

bool ExecuteZatVolnePlosne(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points) {
  TDlg_DS_1ZatVolnePlosne dialog;
  // The mode is set before the vertices are added, since SetMode in mode 2 swaps the working load
  // and its outline.
  dialog.SetMode(Mode, Index);
  if (Mode == 3)
    for (const TXYPt& p : Points) dialog.AddPoint(p);
  // Brings the grid in line with the outline before the dialog is shown.
  dialog.RefreshCells();
  return Run(dialog, Table);
}

}  // namespace velt::plate
