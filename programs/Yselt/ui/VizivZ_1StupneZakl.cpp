/*
 * Edits one foundation step on a private copy, so that the document's list changes only when the
 * user confirms. Setup must come first: it sets the mode, fills Working and loads the edits from
 * it. In mode 1 BB_PridejClick appends the copy and keeps the dialog open, while in mode 2
 * AcceptOK replaces the step at Index as the dialog closes. Both check the entries before they
 * touch the document, and both refresh the step rectangles and the panel afterwards.
 */
#include "VizivZ_1StupneZakl.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"
#include "Viziv_Base.h"

#include <QLabel>
#include <QPushButton>

using namespace velt;

std::function<void(TQL_Dlg_1_StupenZakl*)> OnStepDialogShown;

namespace {

constexpr char kUnit[] = "VizivZ_1StupneZakl";

// Clone returns the copy as the base class, so ownership is released and taken up again under the
// step's own type. The cast relies on a clone having the class of its source.
std::unique_ptr<TViziv_StupneZakl> CloneStep(const TViziv_StupneZakl& Step) {
  std::unique_ptr<TVeltObject> copy = Step.Clone(0);
  return std::unique_ptr<TViziv_StupneZakl>(static_cast<TViziv_StupneZakl*>(copy.release()));
}


}  // namespace

TQL_Dlg_1_StupenZakl::TQL_Dlg_1_StupenZakl(TSubForm_Viziv_StupneZakl* APanel, QWidget* Parent)
    : QDialog(Parent), Panel(APanel) {
  setObjectName(QStringLiteral("TQL_Dlg_1_StupenZakl"));
  setFixedSize(300, 130);
  auto edit = [this](const char* Name, const char* Caption, int Y, const TEntryRange& Range) {
    auto* label = new QLabel(QString::fromUtf8(Caption), this);
    label->setGeometry(8, Y + 2, 120, 17);
    auto* e = new TFloatEdit(static_cast<QWidget*>(this));
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(130, Y, 80, 21);
    QuantityEntry(e, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(Range)});
    auto* unit = new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kMainLength)), this);
    unit->setGeometry(214, Y + 2, 40, 17);
    return e;
  };
  FE_Tloustka = edit("FE_Tloustka", "Tloušťka :", 8, TViziv_StupneZakl::kTloustkaRange);
  FE_PredniVystupek = edit("FE_PredniVystupek", "Přední výstupek :", 34, TViziv_StupneZakl::kVystupekRange);
  FE_ZadniVystupek = edit("FE_ZadniVystupek", "Zadní výstupek :", 60, TViziv_StupneZakl::kVystupekRange);
  BB_Pridej = new QPushButton(QString::fromUtf8("&Přidej"), this);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

TQL_Dlg_1_StupenZakl::~TQL_Dlg_1_StupenZakl() = default;

// Mode 1 copies Template, or takes a default step when it is null, and does not use AIndex to find
// a step. Mode 2 ignores Template and needs a panel that has a step at AIndex. Any other mode
// raises an internal error.
void TQL_Dlg_1_StupenZakl::Setup(int AMode, const TViziv_StupneZakl* Template, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  if (Mode == 1) {
    Working = Template ? CloneStep(*Template) : std::make_unique<TViziv_StupneZakl>();
    setWindowTitle(QString::fromUtf8("Nový stupeň"));
  } else if (Mode == 2) {
    const TViziv_StupneZakl* step = Panel ? Panel->Step(Index) : nullptr;
    if (!step) RaiseInternalError(kUnit, 2);
    Working = CloneStep(*step);
    setWindowTitle(QString::fromUtf8("Editace stupně ") + QString::number(Index + 1));
  } else {
    RaiseInternalError(kUnit, 1);
  }
  BB_OK->setVisible(Mode == 2);
  BB_Pridej->setVisible(Mode == 1);
  // "Storno" 5 pixels from the right edge, the visible one of the other two 5 pixels left of it.
  const int w = 80, h = 25, y = height() - h - 8;
  // With the fixed size of 300 by 130 this gives x = 215 and y = 97, and the other button stands
  // at x = 130.
  BB_Storno->setGeometry(width() - 5 - w, y, w, h);
  (Mode == 1 ? BB_Pridej : BB_OK)->setGeometry(width() - 10 - 2 * w, y, w, h);
  LoadEdits();
}

void TQL_Dlg_1_StupenZakl::LoadEdits() {
  FE_Tloustka->SetValue(Working->Tloustka);
  FE_PredniVystupek->SetValue(Working->PredniVystupek);
  FE_ZadniVystupek->SetValue(Working->ZadniVystupek);
}

void TQL_Dlg_1_StupenZakl::StoreEdits() {
  Working->Tloustka = FE_Tloustka->Value();
  Working->PredniVystupek = FE_PredniVystupek->Value();
  Working->ZadniVystupek = FE_ZadniVystupek->Value();
}

// An invalid entry returns before anything is stored, so the list and Working stay as they were.
// Rows count from 0: with two rows the count becomes 3 and the focus goes to row 2.
void TQL_Dlg_1_StupenZakl::BB_PridejClick() {
  if (Mode != 1 || !Panel || !Panel->Document || !CheckControlsValid(this)) return;
  TVizivBase& doc = *Panel->Document;
  Panel->InvalidateAll();
  StoreEdits();
  // The list owns the step from now on; the next one starts from it.
  TViziv_StupneZakl* added = Working.release();
  doc.GetStupneZakl().Add(added);
  Working = CloneStep(*added);
  Panel->SetRowCount(Panel->RowCount() + 1);
  Panel->SetFocusedRow(Panel->RowCount() - 1);
  doc.UpdateStepRects();
  doc.SetModified(true);
  Panel->RefreshAll();
  FE_Tloustka->setFocus();
}

// Returning false keeps the dialog open. Index counts from 0 while the list has its own base, so
// with a base of 1 an Index of 0 replaces item 1. After a successful edit Working is empty, and
// Setup has to fill it before the edits are loaded or stored again.
bool TQL_Dlg_1_StupenZakl::AcceptOK() {
  if (Mode == 3) RaiseInternalError(kUnit, 4);
  if (Mode != 2) return true;
  if (!CheckControlsValid(this) || !Panel || !Panel->Document) return false;
  TVizivBase& doc = *Panel->Document;
  TViziv_StupneZaklList& steps = doc.GetStupneZakl();
  const std::int32_t i = steps.GetBaseIndex() + Index;
  if (!steps.ValidIndex(i)) return false;
  Panel->InvalidateAll();
  StoreEdits();
  steps.AtClear(i);
  steps.AtInsert(i, Working.release());
  doc.UpdateStepRects();
  doc.SetModified(true);
  Panel->RepaintGrid();
  Panel->RefreshAll();
  return true;
}

// Qt's accept and reject both end here, so this one place can hold back a refused OK, while Storno
// passes through without a check.
void TQL_Dlg_1_StupenZakl::done(int Result) {
  if (Result == QDialog::Accepted && !AcceptOK()) return;
  QDialog::done(Result);
}

void TQL_Dlg_1_StupenZakl::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (FE_Tloustka->isEnabled() && FE_Tloustka->isVisible()) FE_Tloustka->setFocus();
}
