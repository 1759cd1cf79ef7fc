/*
 * Builds and runs the modal dialog that adds or edits nail rows. The static entry points construct
 * the dialog, let Prepare load the fields and the buttons for the mode, and then run it below or
 * above the grid of the panel. Values travel as a THrebikHodnoty: taken from a row, shown in the
 * fields, read back by EditValues and written into a row. Every path that writes first passes
 * CheckControlsValid, then has the document recalculate, and the panel redraw. Index follows the
 * edited row, also when sorting moves it.
 */
#include "VoviZ_1Hrebik.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TL_ReportValues.h"
#include "VoviZ_Hrebiky.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace velt;

namespace {
constexpr char kUnit[] = "VoviZ_1Hrebik";
}  // namespace

// The braces fill THrebikHodnoty in the order its members are declared, with Prumer before Delka.
// All six are doubles, so a swapped pair would still compile; EditValues depends on the same
// order.
THrebikHodnoty THrebikHodnoty::Of(const TVovi& Row) {
  return {Row.Hloubka, Row.Etaz, Row.Prumer, Row.Delka, Row.Vzdalenost, Row.Unosnost};
}

void THrebikHodnoty::Into(TVovi& Row) const {
  Row.Hloubka = Hloubka;
  Row.Etaz = Etaz;
  Row.Prumer = Prumer;
  Row.Delka = Delka;
  Row.Vzdalenost = Vzdalenost;
  Row.Unosnost = Unosnost;
}

TQL_Dlg_1_Hrebik::TQL_Dlg_1_Hrebik(TSubForm_Hrebiky* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Hrebik"));
  setFixedSize(330, 250);
  auto* group = new QGroupBox(QString::fromUtf8("Parametry hřebíku"), this);
  group->setGeometry(5, 5, 320, 200);
  auto* grid = new QGridLayout(group);
  const QString length = QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity));
  const struct {
    const char* label;
    const char* name;
    TFloatEdit** edit;
    QString unit;
    int quantity;
    // Each entry carries the address of a member pointer, so the loop below can create the edit
    // and store it in its FE_ member. The ranges here are the general ones; Prepare narrows those
    // of Hloubka and Etaz to the height of the face.
    TFieldRange range;
  } rows[] = {
      {"Hloubka :", "FE_Hloubka", &FE_Hloubka, length, ql_unit::kMainLength, {TVovi::kHloubkaRange.Min, TVovi::kHloubkaRange.Max, true, false}},
      {"Etáž :", "FE_Etaz", &FE_Etaz, length, ql_unit::kMainLength, FieldRange(TVovi::kEtazRange)},
      {"Délka :", "FE_Delka", &FE_Delka, length, ql_unit::kMainLength, {TVovi::kDelkaRange.Min, TVovi::kDelkaRange.Max, false}},
      {"Průměr :",
       "FE_Prumer",
       &FE_Prumer,
       vovi::UnitCaption(vovi::kMillimetreUnit, "mm"),
       vovi::kMillimetreUnit,
       FieldRange(TVovi::kPrumerRange)},
      {"Vzdálenost :", "FE_Vzdalenost", &FE_Vzdalenost, length, ql_unit::kMainLength,
       {TVovi::kVzdalenostRange.Min, TVovi::kVzdalenostRange.Max, false}},
      {"Únosnost :",
       "FE_Unosnost",
       &FE_Unosnost,
       vovi::UnitCaption(vovi::kCapacityUnit, "kN/m"),
       vovi::kCapacityUnit,
       {TVovi::kUnosnostRange.Min, TVovi::kUnosnostRange.Max, false}}};
  int r = 0;
  for (const auto& row : rows) {
    auto* edit = new TFloatEdit(group);
    edit->setObjectName(QLatin1String(row.name));
    QuantityEntry(edit, row.quantity, {.Places = 11, .DecPlaces = 2, .Range = row.range});
    *row.edit = edit;
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), group), r, 0);
    grid->addWidget(edit, r, 1);
    grid->addWidget(new QLabel(row.unit, group), r, 2);
    ++r;
  }

  auto button = [this](const QString& Text, const char* Name, int Left) {
    auto* b = new QPushButton(Text, this);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(Left, 215, 75, 25);
    return b;
  };
  BB_OK_Predchozi = button(QStringLiteral("OK +"), "BB_OK_Predchozi", 5);
  BB_OK_Dalsi = button(QStringLiteral("OK +"), "BB_OK_Dalsi", 85);
  ShowStepDirections(BB_OK_Predchozi, BB_OK_Dalsi);
  BB_Pridej = button(QString::fromUtf8("&Přidej"), "BB_Pridej", 165);
  // BB_Pridej and BB_OK share one place because Prepare shows just one of them, depending on the
  // mode.
  BB_OK = button(QStringLiteral("&OK"), "BB_OK", 165);
  BB_Storno = button(QStringLiteral("&Storno"), "BB_Storno", 250);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { BB_OK_DalsiClick(); });
  connect(BB_OK_Predchozi, &QPushButton::clicked, this, [this] { BB_OK_PredchoziClick(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

namespace {

// Hands over the screen positions of the lower and the upper left corner of the grid, so the
// dialog can be placed against either edge. A grid 200 high whose top is at y 300 gives 500 and
// 300.
bool Run(TQL_Dlg_1_Hrebik& Dialog, TSubForm_Hrebiky* Frame) {
  const QPoint above = Frame->CG_Hrebiky->mapToGlobal(QPoint(0, 0));
  const QPoint below = Frame->CG_Hrebiky->mapToGlobal(QPoint(0, Frame->CG_Hrebiky->height()));
  PlaceFormAtPoint(&Dialog, below, above);
  return Dialog.exec() == QDialog::Accepted;
}

}  // namespace

// Rows added with BB_PridejClick are in the document at once. Closing with Storno doesn't take
// them back, so false doesn't mean that nothing was added.
bool TQL_Dlg_1_Hrebik::ExecuteNew(const THrebikHodnoty& Values, TSubForm_Hrebiky* Frame) {
  try {
    TQL_Dlg_1_Hrebik dialog(Frame);
    dialog.Prepare(1, Values, 0);
    return Run(dialog, Frame);
  } catch (const Exception&) {
    return false;
  }
}

bool TQL_Dlg_1_Hrebik::ExecuteEdit(std::int32_t Index, TSubForm_Hrebiky* Frame) {
  try {
    TVoviList* rows = Frame->Rows();
    if (!rows || !rows->ValidIndex(Index)) return false;
    TQL_Dlg_1_Hrebik dialog(Frame);
    dialog.Prepare(2, THrebikHodnoty::Of(*rows->GetVovi(Index)), Index);
    return Run(dialog, Frame);
  } catch (const Exception&) {
    return false;
  }
}

// Also called by Step to load a neighbouring row into the open dialog, so everything that depends
// on the row or the mode has to be set here again. Without a document the upper limit is
// kMaxFieldLength.
void TQL_Dlg_1_Hrebik::Prepare(std::int32_t AMode, const THrebikHodnoty& Values, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  // Rows lie above the toe of the face; a lift may end at it.
  const double height = Frame->Document ? Frame->Document->GetGeometrie().Height() : kMaxFieldLength;
  QuantityEntry(FE_Hloubka, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{TVovi::kHloubkaRange.Min, height, true, false}});
  QuantityEntry(FE_Etaz, ql_unit::kMainLength, {.KeepFormat = true, .Range = TFieldRange{TVovi::kEtazRange.Min, height}});
  FE_Hloubka->SetValue(Values.Hloubka);
  FE_Etaz->SetValue(Values.Etaz);
  FE_Delka->SetValue(Values.Delka);
  FE_Prumer->SetValue(Values.Prumer);
  FE_Vzdalenost->SetValue(Values.Vzdalenost);
  FE_Unosnost->SetValue(Values.Unosnost);
  QPushButton* left = nullptr;
  if (Mode == 1) {
    setWindowTitle(QString::fromUtf8("Nový hřebík"));
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->hide();
    BB_Pridej->show();
    BB_Pridej->setDefault(true);
    left = BB_Pridej;
  } else if (Mode == 2) {
    setWindowTitle(QString::fromUtf8("Editace hřebíku ") + QString::number(Index));
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->show();
    BB_Pridej->hide();
    BB_OK->setDefault(true);
    TVoviList* rows = Frame->Rows();
    // The first row has no previous one and the last has no next one, so the button that would
    // leave the list is disabled.
    BB_OK_Predchozi->setEnabled(rows && Index > rows->GetBaseIndex());
    BB_OK_Dalsi->setEnabled(rows && Index < rows->GetLastIndex());
    left = BB_OK;
  } else {
    RaiseInternalError(kUnit, 1);
  }
  // Places the buttons from the right edge: with width 330 and buttons 75 wide, Storno lands at
  // 250 and the button beside it at 170.
  BB_Storno->move(width() - BB_Storno->width() - 5, BB_Storno->y());
  left->move(BB_Storno->x() - left->width() - 5, BB_Storno->y());
}

void TQL_Dlg_1_Hrebik::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_Hloubka->setFocus();
}

THrebikHodnoty TQL_Dlg_1_Hrebik::EditValues() const {
  return {FE_Hloubka->Value(), FE_Etaz->Value(),       FE_Prumer->Value(),
          FE_Delka->Value(),   FE_Vzdalenost->Value(), FE_Unosnost->Value()};
}

// Adds a row and leaves the dialog open with its values still in the fields, which is how the next
// row starts from the last one.
void TQL_Dlg_1_Hrebik::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  TVoviBase* doc = Frame->Document;
  if (!doc) return;
  auto* row = new TVovi;
  EditValues().Into(*row);
  if (Frame->Layer) Frame->Layer->Invalidate();
  // Add answers the index in the list, while the grid counts from 0: with base index 1, index 3 is
  // grid row 2. The grid gets its new row count before that row is focused.
  const std::int32_t index = doc->GetHrebiky().Add(row);
  doc->CalcNailGeometry();
  Frame->CG_Hrebiky->Rows().SetCount(doc->GetHrebiky().GetCount());
  Frame->FocusRow(index - doc->GetHrebiky().GetBaseIndex());
  Frame->RefreshRows();
  doc->NailsChanged();
  Frame->RedrawLayer();
  Frame->UpdateControls();
  FE_Hloubka->setFocus();
}

void TQL_Dlg_1_Hrebik::ApplyEdit() {
  TVoviBase* doc = Frame->Document;
  if (!doc || !doc->GetHrebiky().ValidIndex(Index)) return;
  TVoviList& rows = doc->GetHrebiky();
  TVovi* row = rows.GetVovi(Index);
  if (Frame->Layer) Frame->Layer->Invalidate();
  EditValues().Into(*row);
  // A changed depth may move the row past its neighbours.
  rows.Sort();
  // Index is looked up again after sorting, because Step and a later ApplyEdit go on from it. A
  // row 2 deepened past row 3 becomes row 3.
  Index = rows.IndexOf(row);
  doc->CalcNailGeometry();
  doc->NailsChanged();
  Frame->RedrawLayer();
  Frame->RefreshRows();
  Frame->UpdateControls();
}

void TQL_Dlg_1_Hrebik::accept() {
  if (!CheckControlsValid(this)) return;
  if (Mode == 2) ApplyEdit();
  QDialog::accept();
}

// Stores the current row if it was changed, then loads its neighbour. A stored edit stays in the
// document even when the dialog is later closed with Storno.
void TQL_Dlg_1_Hrebik::Step(std::int32_t Direction) {
  if (!CheckControlsValid(this)) return;
  TVoviList* rows = Frame->Rows();
  if (!rows || !rows->ValidIndex(Index)) return;
  const THrebikHodnoty stored = THrebikHodnoty::Of(*rows->GetVovi(Index)), edited = EditValues();
  // Compares the values as the field would print them, so digits that the format hides don't count
  // as an edit. With two decimals, 1.234 and 1.23 both read 1.23 and the row is left untouched.
  auto differs = [](TFloatEdit* E, double A, double B) {
    return FormatFloatByAttr(E->AttrFormat(), true, A) != FormatFloatByAttr(E->AttrFormat(), true, B);
  };
  if (differs(FE_Hloubka, stored.Hloubka, edited.Hloubka) || differs(FE_Etaz, stored.Etaz, edited.Etaz) ||
      differs(FE_Delka, stored.Delka, edited.Delka) || differs(FE_Prumer, stored.Prumer, edited.Prumer) ||
      differs(FE_Vzdalenost, stored.Vzdalenost, edited.Vzdalenost) ||
      differs(FE_Unosnost, stored.Unosnost, edited.Unosnost))
    ApplyEdit();
  // Index is read after ApplyEdit, so the step starts from the place the row was sorted to.
  const std::int32_t next = Index + Direction;
  if (!rows->ValidIndex(next)) return;
  Frame->FocusRow(next - rows->GetBaseIndex());
  Prepare(2, THrebikHodnoty::Of(*rows->GetVovi(next)), next);
}

void TQL_Dlg_1_Hrebik::BB_OK_DalsiClick() { Step(1); }
void TQL_Dlg_1_Hrebik::BB_OK_PredchoziClick() { Step(-1); }
