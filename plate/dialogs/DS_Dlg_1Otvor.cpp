/*
 * Lets the user enter a new opening or edit an existing one, where the number and the boundary
 * lines are the only data. Setup puts a blank opening or a clone into FOtvor, and CheckInput fills
 * it from the two fields. From there it is moved into the model, by AddCopy as a new item or by
 * HandOver in place of the edited one. FOtvor is therefore empty after HandOver, while AddCopy
 * puts a blank one in its place for the next entry.
 */
#include "DS_Dlg_1Otvor.h"

#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "FClasses.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velt::plate {

namespace {
std::int32_t OpeningNumberFree(const TDSData& Model, std::int32_t Number) { return IsNumberFree(*Model.Openings, Number); }
}  // namespace

TDlg_DS_1Otvor::TDlg_DS_1Otvor(QWidget* Parent) : TDlg_DS_1Item(Parent, kDlg1OtvorUnit) {
  setObjectName(QStringLiteral("TDlg_DS_1Otvor"));
  auto* layout = new QVBoxLayout(this);
  auto* number = new QHBoxLayout;
  LA_Cislo->setText(QStringLiteral("Číslo otvoru:"));
  IE_Cislo->setObjectName(QStringLiteral("IE_CisloOtvoru"));
  number->addWidget(LA_Cislo);
  number->addWidget(IE_Cislo);
  number->addStretch(1);
  layout->addLayout(number);
  // One page: the opening has no properties besides its boundary.
  auto* page = new QWidget(Pages);
  auto* pl = new QVBoxLayout(page);
  GB_Topologie = new QGroupBox(QStringLiteral("Topologie"), page);
  auto* tl = new QHBoxLayout(GB_Topologie);
  TE_Topologie = new TTextEdit(GB_Topologie);
  TE_Topologie->setObjectName(QStringLiteral("TE_Topologie"));
  // Routes the field's events through eventFilter below, which moves the focus on when the text is
  // left.
  TE_Topologie->installEventFilter(this);
  tl->addWidget(new QLabel(QStringLiteral("Seznam linií:"), GB_Topologie));
  tl->addWidget(TE_Topologie, 1);
  pl->addWidget(GB_Topologie);
  Pages->addTab(page, QStringLiteral("&Topologie"));
  Pages->tabBar()->hide();
  layout->addWidget(Pages, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(BT_OK);
  bottom->addWidget(BT_Pridej);
  bottom->addWidget(BT_Storno);
  layout->addLayout(bottom);
  resize(360, 150);
}

TDlg_DS_1Otvor::~TDlg_DS_1Otvor() = default;

// Has to run before the dialog does, since it creates the opening that the other methods use.
// Modes other than new and edit raise an internal error: an opening has no prototype here.
void TDlg_DS_1Otvor::Setup(std::int32_t AMode, std::int32_t AIndex) {
  TDSData* model = Model();
  if (!model) return;
  std::int32_t old = 0;
  switch (AMode) {
    case kModeNew:
      FOtvor = std::make_unique<TDSOtvor>(model);
      FOtvor->Number = NextFreeNumber(*model->Openings, 0);
      break;
    case kModeEdit: {
      auto* opening = dynamic_cast<TDSOtvor*>(model->Openings->ItemOrNil(AIndex));
      // Catches both a position with no item and an item of another type, since the cast gives
      // null for either.
      if (!opening) RaiseInternalError(kDlg1OtvorUnit, 1);
      // Editing works on a clone, so the opening in the model stays as it is until HandOver.
      // release() passes ownership from the clone's pointer to FOtvor.
      FOtvor.reset(static_cast<TDSOtvor*>(opening->Clone(0).release()));
      old = opening->Number;
      break;
    }
    default: RaiseInternalError(kDlg1OtvorUnit, 1);
  }
  FOtvor->Model = model;
  SetupMode(AMode, AIndex, old);
  setWindowTitle(AMode == kModeNew ? QStringLiteral("Nový otvor %1").arg(old)
                                   : QStringLiteral("Editace otvoru %1").arg(old));
  TE_Topologie->setText(QString::fromStdString(NumbersToText(FOtvor->BoundaryLines.get())));
  SetNumber(FOtvor->Number);
}

void TDlg_DS_1Otvor::showEvent(QShowEvent* Event) {
  TDlg_DS_1Item::showEvent(Event);
  TE_Topologie->setFocus();
}

// Only Tab, Shift+Tab and a mouse click count as leaving the text; losing focus for another
// reason, such as switching windows, moves nothing. The new focus is set through the event queue,
// because the current change is still under way and would override it. The event itself goes on to
// the base class.
bool TDlg_DS_1Otvor::eventFilter(QObject* Watched, QEvent* Event) {
  // Leaving the boundary text leads on to the button that stores the opening.
  if (Watched == TE_Topologie && Event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(Event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
      QMetaObject::invokeMethod(this, [this] { StoreButton()->setFocus(); },
                                Qt::QueuedConnection);
  }
  return TDlg_DS_1Item::eventFilter(Watched, Event);
}

bool TDlg_DS_1Otvor::ParseTopology() { return ParseBoundary(TE_Topologie, *FOtvor, 3); }

// Compares the lines just read by ParseTopology. An edited opening may match its own original,
// known by its old number: editing 3 without touching its lines finds 3 and passes. A
// macro-element with the same lines is refused in either mode.
bool TDlg_DS_1Otvor::CheckPosition() {
  const TDSData& model = *Model();
  if (const TDSOtvor* same = model.OpeningWithLines(*FOtvor->BoundaryLines);
      same && !(Mode() == kModeEdit && same->Number == OldNumber())) {
    Error("Otvor má stejnou pozici jako otvor číslo: " + std::to_string(same->Number), TE_Topologie);
    return false;
  }
  if (const TDSMakroprvek* macro = model.MacroElementWithLines(*FOtvor->BoundaryLines)) {
    Error("Otvor má stejnou pozici jako makroprvek číslo: " + std::to_string(macro->Number), TE_Topologie);
    return false;
  }
  return true;
}

// The model is tested first because without it Setup has made no opening, and the later steps
// dereference both.
bool TDlg_DS_1Otvor::CheckInput() {
  if (!Model() || !CheckControlsValid(this)) return false;
  if (!CheckNumber("Otvor číslo %d již existuje!", &OpeningNumberFree)) return false;
  if (!ParseTopology() || !CheckPosition()) return false;
  FOtvor->Number = IE_Cislo->Value();
  return true;
}

// Valid for editing only; new openings go in through AddCopy. The position goes through a local
// variable, and FIndex takes over whatever it holds after the call.
void TDlg_DS_1Otvor::HandOver() {
  if (Mode() != kModeEdit) RaiseInternalError(kDlg1OtvorUnit, 2);
  std::int32_t index = Index();
  OtvorReplace(index, std::move(FOtvor));
  FIndex = index;
}

std::int32_t TDlg_DS_1Otvor::AddCopy() {
  // Read before the move, which leaves FOtvor null.
  const std::int32_t number = FOtvor->Number;
  OtvorInsert(std::move(FOtvor));
  // A new empty opening; the boundary text stays and is read again at the next "&Přidej".
  FOtvor = std::make_unique<TDSOtvor>(Model());
  return number;
}

// Searches on from the given number among the openings; without a model 5 is simply followed by 6.
std::int32_t TDlg_DS_1Otvor::NextNumber(std::int32_t After) const {
  return Model() ? NextFreeNumber(*Model()->Openings, After) : After + 1;
}

void TDlg_DS_1Otvor::AfterAdd() { TE_Topologie->setFocus(); }

// Setup comes between construction and Run, as the constructor builds only the controls. A new
// opening has no position, hence -1.
bool ShowNewOpeningDialog(QWidget* Table) {
  TDlg_DS_1Otvor dialog;
  dialog.Setup(kModeNew, -1);
  return dialog.Run(Table);
}

bool ShowEditOpeningDialog(std::int32_t Index, QWidget* Table) {
  TDlg_DS_1Otvor dialog;
  dialog.Setup(kModeEdit, Index);
  return dialog.Run(Table);
}

}  // namespace velt::plate
