/*
 * Shows the list of load-case combinations with buttons to add, edit, delete and tabulate them.
 * The frame works on a load-case list and a combination list that its host passes to Setup, and it
 * tells the host about changes through optional callbacks. Dialogs reach both lists through the
 * frame. The one-combination dialog edits a working object plus a vector of tick and coefficient
 * pairs, and hands the object to the list when the input passes its checks. The table dialog edits
 * copied records and rebuilds the whole list on OK. Grid rows count from 0, while the lists count
 * from their own base index, so positions are converted at each crossing.
 */
#include "SubForm_Kombinace.h"

#include "Dedira_Base.h"
#include "DediraZ_Supp.h"
#include "FZatStav.h"
#include "FZatStavCommon.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <set>

using namespace velt;

namespace {

// Unit names passed to RaiseInternalError; the number beside them tells which check in that unit
// failed.
constexpr char kListUnit[] = "SubForm_Kombinace";
constexpr char kDialogUnit[] = "Dlg_1Kombinace";

// Source literals and std::string names are both taken as UTF-8, which keeps the Czech letters
// intact.
QString Q(const char* Text) { return QString::fromUtf8(Text); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

TFZatStavBase* Entry(const TFZatStavList& List, std::int32_t I) { return List.GetZatStav(List.GetBaseIndex() + I); }

// The combination coefficient in its range, never empty.
void CoefFormat(TFloatEditCell* Cell) {
  // Both the dialog's coefficient column and the coefficient columns of the table get their limits
  // here, so a change of range or decimals reaches both editors.
  QuantityEntry(Cell->Data(), ql_unit::kRatio2,
                {.Places = 6, .DecPlaces = 2, .Range = FieldRange(TDediraBase::kKoefKombinaceRange)});
  // The value 0.01 matches the two decimals of the entry format and of the formula text.
  Cell->AttrFormat()->SetAbsMin(0.01);
}

// The value of an edit still open in the grid, as if the user had left the cell: OK then takes
// what was typed last.
void WriteOpenEdit(TCellGrid* Grid) {
  // The row is tested before writing because a grid without a current row has no cell to store.
  // The editor must also have the focus: otherwise nothing is being typed and the stored value
  // stays as it is.
  const int row = Grid->Cells()->CurrentRow(), column = Grid->Cells()->CurrentColumn();
  TColumn* c = Grid->Columns().Items(column);
  if (row >= 0 && c && c->Cell() && c->Cell()->EditorFocused()) Grid->DataWrite(row, column, c->Cell());
}

// For display: 1.5 becomes "1.50" and 1.353 becomes "1.35". The stored coefficient is not rounded
// by this.
std::string Coef(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

}  // namespace

// Builds the readable sum of the ticked load cases. Items run parallel to the load-case list by
// position, but the brackets show the load case's Number. With cases numbered 1, 2 and 5, of which
// the first and third are ticked at 1.35 and 1.5, the text is "1.35x[1] + 1.50x[5]". No ticked
// case gives an empty string.
std::string KombiFormula(const TFZatStavList& ZatStavy, const std::vector<TKombItem>& Items) {
  std::string text;
  // The loop ends at the shorter of the two sequences, so a vector left from a longer load-case
  // list does not index past the end.
  for (std::size_t i = 0; i < Items.size() && static_cast<std::int32_t>(i) < ZatStavy.GetCount(); ++i) {
    if (!Items[i].Considered) continue;
    // The separator depends on the text so far and not on i, so unticked cases at the start leave
    // no stray plus sign.
    if (!text.empty()) text += " + ";
    text += Coef(Items[i].Coef) + "x[" + std::to_string(Entry(ZatStavy, static_cast<std::int32_t>(i))->Number) + "]";
  }
  return text;
}

// Spreads the terms of a combination over one entry per load case, in load-case order. The grids
// can then address an entry by its position, and cases outside the combination keep the default
// TKombItem. KombiFormula and both dialogs rely on this order.
std::vector<TKombItem> KombiItems(const TFZatStavList& ZatStavy, const TFKombinaceBase& Kombinace) {
  std::vector<TKombItem> items(static_cast<std::size_t>(ZatStavy.GetCount()));
  for (std::int32_t i = 0; i < ZatStavy.GetCount(); ++i) {
    double coef = 1.0;
    if (Kombinace.Contains(Entry(ZatStavy, i), coef)) items[static_cast<std::size_t>(i)] = {true, coef};
  }
  return items;
}

// --- TSubForm_Kombi --------------------------------------------------------------------------------

TSubForm_Kombi::TSubForm_Kombi(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Kombi"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  BB_Odstranit = new QPushButton(Q("&Odstranit"), this);
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) top->addWidget(b);
  top->addStretch();
  layout->addLayout(top);
  CG_Kombinace = new TCellGrid(this);
  CG_Kombinace->setObjectName(QStringLiteral("CG_Kombinace"));
  velt::dedira::SetupListGrid(CG_Kombinace, 2);
  // The row caption is the combination's own Number, which can differ from the row position when
  // numbers have gaps.
  CG_Kombinace->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (const TFKombinaceBase* k = Kombinace(Row)) Caption = QString::number(k->Number);
  };
  // Two header rows: the caption "Počítat jako" stands above the first of the two kind columns,
  // whose own names are in the second row. The order must match the switch in OnDataRead and the
  // column indexes used in Setup.
  const struct {
    const char* top;
    const char* bottom;
    int width;
  } columns[] = {{"Název kombinace", "", 200}, {"Počítat jako", "provozní", 60}, {"", "extrémní", 60}};
  for (const auto& c : columns) {
    TColumn* column = CG_Kombinace->Columns().Add();
    column->SetCell(new TTextEditCell(this));
    column->SetWidth(c.width);
    column->Header().Row0()->SetCaption(Q(c.top));
    column->Header().Row1()->SetCaption(Q(c.bottom));
  }
  CG_Kombinace->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TFKombinaceBase* k = Kombinace(Row);
    // The grid may hold a row that the list cannot resolve, for example when no list is set; its
    // cell is then left alone.
    if (!k) return;
    std::string text;
    switch (Column) {
      case 0: text = k->Name; break;
      case 1: text = k->BuildAsOperational ? "ANO" : "NE"; break;
      case 2: text = k->BuildAsExtremal ? "ANO" : "NE"; break;
      default: RaiseInternalError(kListUnit, 1);
    }
    static_cast<TTextEditCell*>(Cell)->SetText(Q(text));
  };
  CG_Kombinace->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    // Code that fills, inserts or deletes rows sets Updating, since row numbers and list positions
    // may disagree at that moment and a selection event would change the flag of the wrong
    // combination.
    if (Updating) return;
    // The selection is kept in one bit of Flags and the other bits pass through unchanged. The
    // mask arithmetic is done in int, hence the cast back to eight bits.
    if (TFKombinaceBase* k = Kombinace(Row))
      k->Flags = static_cast<std::uint8_t>(Selected ? k->Flags | kFZatStavFlagSelected : k->Flags & ~kFZatStavFlagSelected);
    UpdateCount();
  };
  CG_Kombinace->OnLFocus = [this](TCustomCellGrid*, int) { ShowFormula(); };
  CG_Kombinace->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_Kombinace, 1);
  TE_InfoKombi = new QLineEdit(this);
  TE_InfoKombi->setObjectName(QStringLiteral("TE_InfoKombi"));
  TE_InfoKombi->setReadOnly(true);
  layout->addWidget(TE_InfoKombi);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 4);
  BB_Tabulka = new QPushButton(Q("&Tabulka"), this);
  BB_Tabulka->setObjectName(QStringLiteral("BB_Tabulka"));
  LA_Pocet = new QLabel(this);
  LA_Pocet->setObjectName(QStringLiteral("LA_Pocet"));
  bottom->addWidget(BB_Tabulka);
  bottom->addWidget(LA_Pocet);
  bottom->addStretch();
  layout->addLayout(bottom);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_Tabulka, &QPushButton::clicked, this, [this] { BB_TabulkaClick(); });
  // Sets the label and the button states for a grid that has no rows yet.
  UpdateCount();
}

// Connects the frame to the lists, which stay the host's, and reloads the grid. It can be called
// again at any time to resynchronise, as showEvent and the table command do. The dialogs read
// Options from here when they are constructed.
void TSubForm_Kombi::Setup(TFZatStavList* AZatStavy, TFKombinaceList* AKombinace, std::uint16_t AOptions) {
  ZatStavy = AZatStavy;
  KombinaceList = AKombinace;
  Options = AOptions;
  // Columns are hidden and not removed, so the column numbers 0 to 2 keep their meaning for
  // OnDataRead whatever the options are.
  CG_Kombinace->Columns().Items(0)->SetVisible(!(Options & kKombiNoName));
  CG_Kombinace->Columns().Items(1)->SetVisible(!(Options & kKombiNoKind));
  CG_Kombinace->Columns().Items(2)->SetVisible(!(Options & kKombiNoKind));
  // Restoring the selection from the stored flags may raise OnLSelect; the guard keeps those
  // events from writing the flags back while rows are still being filled.
  velt::ScopedFlag updatingGuard(Updating);
  const std::int32_t count = KombinaceList ? KombinaceList->GetCount() : 0;
  CG_Kombinace->Rows().SetCount(count);
  for (std::int32_t r = 0; r < count; ++r)
    CG_Kombinace->Rows().SetLSelected(r, (Kombinace(r)->Flags & kFZatStavFlagSelected) != 0);
  // Released before the focus moves, so that selection changes from here on are stored again.
  updatingGuard.Release();
  if (count > 0) CG_Kombinace->Cells()->SetFocusedRow(0);
  CG_Kombinace->Cells()->RefreshAll();
  // Called explicitly because an empty list sets no focus, and the formula of the previous list
  // has to disappear.
  ShowFormula();
  UpdateCount();
}

// Reloads from the lists set before the frame was shown. After a hide the pointers are null, so
// the host has to call Setup again for the rows to return.
void TSubForm_Kombi::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (KombinaceList) Setup(ZatStavy, KombinaceList, Options);
}

void TSubForm_Kombi::hideEvent(QHideEvent* Event) {
  QWidget::hideEvent(Event);
  // Only while the mode is shown does the frame know the lists.
  velt::ScopedFlag updatingGuard(Updating);
  while (CG_Kombinace->Rows().Count() > 0) CG_Kombinace->Rows().Delete(CG_Kombinace->Rows().Count() - 1);
  // The rows were removed under the guard while the lists were still set, so that selection events
  // could not clear flags in the model. The pointers are dropped last.
  updatingGuard.Release();
  ZatStavy = nullptr;
  KombinaceList = nullptr;
}

// The central lookup from grid row to combination. It returns null for a missing list, for row -1
// and for a row past the end, so callers test the result instead of the range. The list keeps
// ownership.
TFKombinaceBase* TSubForm_Kombi::Kombinace(std::int32_t Row) const {
  if (!KombinaceList || Row < 0 || Row >= KombinaceList->GetCount()) return nullptr;
  return KombinaceList->GetKombinace(KombinaceList->GetBaseIndex() + Row);
}

std::int32_t TSubForm_Kombi::FocusedRow() const { return CG_Kombinace->Cells()->FocusedRow(); }

// Refreshes the formula itself as well, so the text is right even when the row was already focused
// but its combination has been replaced.
void TSubForm_Kombi::FocusRow(std::int32_t Row) {
  CG_Kombinace->Cells()->SetFocusedRow(Row);
  ShowFormula();
}

// With no focused row or no lists the lookup fails and the field is emptied.
void TSubForm_Kombi::ShowFormula() {
  const TFKombinaceBase* k = Kombinace(FocusedRow());
  TE_InfoKombi->setText(k && ZatStavy ? Q(KombiFormula(*ZatStavy, KombiItems(*ZatStavy, *k))) : QString());
}

// Counts grid rows and not list entries, so it must run after rows were inserted or deleted.
// Editing, deleting and the table need at least one row; adding needs a list.
void TSubForm_Kombi::UpdateCount() {
  const std::int32_t rows = CG_Kombinace->Rows().Count();
  LA_Pocet->setText(Q("Počet : ") + QString::number(rows));
  for (QPushButton* b : {BB_Editovat, BB_Odstranit, BB_Tabulka}) b->setEnabled(rows > 0);
  BB_Pridat->setEnabled(KombinaceList != nullptr);
}

void TSubForm_Kombi::BB_PridatClick() {
  if (!KombinaceList || !ZatStavy) return;
  // One run of this dialog can add several combinations; it inserts them into the list and the
  // grid itself, so there is no result to handle here.
  TDlg_1Kombi dialog(this);
  dialog.Setup(1, -1);
  PlaceFormAtPoint(&dialog, CG_Kombinace->mapToGlobal(QPoint(0, CG_Kombinace->height())),
                   CG_Kombinace->mapToGlobal(QPoint(0, 0)));
  dialog.exec();
  UpdateCount();
}

void TSubForm_Kombi::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  // A double click also leads here, past the enabled state of the button, so the row is checked
  // again.
  if (!Kombinace(row) || !ZatStavy) return;
  TDlg_1Kombi dialog(this);
  dialog.Setup(2, row);
  PlaceFormAtPoint(&dialog, CG_Kombinace->mapToGlobal(QPoint(0, CG_Kombinace->height())),
                   CG_Kombinace->mapToGlobal(QPoint(0, 0)));
  dialog.exec();
  UpdateCount();
}

// Deletes the selected rows after one question, or the focused row when none is selected. Both
// ways go through the same local function, which keeps the list, the grid and the host in step.
void TSubForm_Kombi::BB_OdstranitClick() {
  if (!KombinaceList) return;
  TRows& rows = CG_Kombinace->Rows();
  auto remove = [&](std::int32_t r) {
    TFKombinaceBase* k = Kombinace(r);
    // The host is told while the combination still exists and r still denotes it; the second
    // callback comes when both the list and the grid have lost it.
    if (OnBeforeDelete) OnBeforeDelete(*KombinaceList, r);
    KombinaceList->DeleteKombinace(k);
    // The list is already one shorter here, so row r maps to the following combination until the
    // grid row is gone too. A selection event in between must not touch that one's flag.
    velt::ScopedFlag updatingGuard(Updating);
    rows.Delete(r);
    updatingGuard.Release();
    if (OnAfterDelete) OnAfterDelete(*KombinaceList);
  };
  const std::int32_t selected = rows.LSelectedCount();
  if (selected == 0) {
    const std::int32_t row = FocusedRow();
    // An empty grid or a lost focus ends with a message, before the lookup for the question is
    // dereferenced.
    if (row < 0 || row >= rows.Count()) {
      Error("Pozice pro zrušení kombinace v řádku není správně nastavena\rKončím odstranění kombinace zatěžovacích "
            "stavů!");
      return;
    }
    if (AppMessageDlg("Chcete vypustit kombinaci č. " + std::to_string(Kombinace(row)->Number), mkConfirmation,
                      mbYesNo, 0, -1) == mrYes)
      remove(row);
  } else {
    char question[200];
    std::snprintf(question, sizeof question,
                  "Chcete vypustit všechny vybrané kombinace\rzatěžovacích stavů (aktuální počet: %d z %d)", selected,
                  rows.Count());
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      std::int32_t r = 0;
      // After a removal r stays, because the next row moves up into its place. With rows 1 and 2
      // selected out of 0 to 3, r is 1 for both removals, and the former row 3 is then tested as
      // row 1. The count is read anew on each pass.
      while (r < rows.Count()) {
        if (rows.LSelected(r))
          remove(r);
        else
          ++r;
      }
    }
  }
  CG_Kombinace->Cells()->RefreshAll();
  UpdateCount();
  ShowFormula();
}

// OnBeforeTable and OnAfterTable enclose the dialog whether it is accepted or cancelled.
// OnBeforeTable runs before Prepare copies the list, so what the host changes there appears in the
// table.
void TSubForm_Kombi::BB_TabulkaClick() {
  if (!KombinaceList || !ZatStavy) return;
  if (OnBeforeTable) OnBeforeTable(*KombinaceList);
  TSubForm_KombiTabulka table(this);
  table.Prepare();
  PlaceFormAtPoint(&table, CG_Kombinace->mapToGlobal(QPoint(0, CG_Kombinace->height())),
                   CG_Kombinace->mapToGlobal(QPoint(0, 0)));
  if (table.exec() == QDialog::Accepted) {
    // The accepted table has replaced the combination objects, so rows, selection and formula are
    // loaded afresh before the host hears of the change.
    Setup(ZatStavy, KombinaceList, Options);
    if (OnTableChanged) OnTableChanged(*KombinaceList);
  }
  if (OnAfterTable) OnAfterTable(*KombinaceList);
  UpdateCount();
}

// --- The grid of the load cases of one combination ---------------------------------------------------

namespace {

// Columns "Uvaž.", "Komb. souč.", "Název ZS", "Kód ZS", "Typ ZS" over Items and the load cases.
void SetupItemGrid(TCellGrid* Grid, QWidget* Owner, std::uint16_t Options, const TFZatStavList* const* ZatStavy,
                   std::vector<TKombItem>* Items) {
  Grid->SetMode(cmTable);
  Grid->Appereance().SetHeaderRowCount(1);
  Grid->SetScrollbars(ssVertical);
  // The callbacks hold the address of the list pointer, not the pointer, so they follow the frame
  // when it is given another list and can test for null at each call. That address and Items must
  // stay valid as long as the grid asks for data.
  Grid->OnCaptionRow = [ZatStavy](TCustomCellGrid*, int Row, QString& Caption) {
    if (*ZatStavy && Row >= 0 && Row < (*ZatStavy)->GetCount()) Caption = QString::number(Entry(**ZatStavy, Row)->Number);
  };
  const struct {
    const char* caption;
    int width;
    bool shown;
  } columns[] = {{"Uvaž.", 35, !(Options & kKombiNoUse)},
                 {"Komb. souč.", 75, !(Options & kKombiNoCoef)},
                 {"Název ZS", 150, true},
                 {"Kód ZS", 80, !(Options & kKombiNoCode)},
                 {"Typ ZS", 80, !(Options & kKombiNoCategory)}};
  // All five columns are created whatever the options say; hiding one leaves the column numbers
  // used by the callbacks unchanged.
  for (int c = 0; c < 5; ++c) {
    TColumn* column = Grid->Columns().Add();
    // The tick and the coefficient are edited in place; the rest only shows the load case.
    if (c == 0) {
      column->SetCell(new TCheckCell(Owner));
      column->SetEnabled(true);
    } else if (c == 1) {
      auto* cell = new TFloatEditCell(Owner);
      CoefFormat(cell);
      column->SetCell(cell);
      column->SetEnabled(true);
    } else {
      column->SetCell(new TTextEditCell(Owner));
      column->SetEnabled(false);
    }
    column->SetWidth(columns[c].width);
    column->SetVisible(columns[c].shown);
    column->Header().Row0()->SetCaption(Q(columns[c].caption));
  }
  Grid->OnDataRead = [ZatStavy, Items](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!*ZatStavy || Row < 0 || Row >= static_cast<int>(Items->size())) return;
    const TKombItem& item = (*Items)[static_cast<std::size_t>(Row)];
    const TFZatStavBase& zs = *Entry(**ZatStavy, Row);
    switch (Column) {
      case 0: static_cast<TCheckCell*>(Cell)->SetChecked(item.Considered); break;
      case 1:
        // An unticked case shows an empty coefficient, but its value stays in Items. A case with
        // 1.35 that is unticked and ticked again shows 1.35 again.
        if (item.Considered)
          static_cast<TFloatEditCell*>(Cell)->SetValue(item.Coef);
        else
          static_cast<TFloatEditCell*>(Cell)->SetText(QString());
        break;
      case 2: static_cast<TTextEditCell*>(Cell)->SetText(Q(zs.Name)); break;
      case 3: static_cast<TTextEditCell*>(Cell)->SetText(Q(ZatStavCodeName(zs.Code))); break;
      case 4: static_cast<TTextEditCell*>(Cell)->SetText(Q(ZatStavTypeName(zs.Type))); break;
      default: RaiseInternalError(kDialogUnit, 2);
    }
  };
  Grid->OnDataEnabled = [Items](TCustomCellGrid*, int Row, int Column) {
    if (Row < 0 || Row >= static_cast<int>(Items->size())) return false;
    if (Column == 0) return true;
    // A coefficient can be edited only while its case is ticked.
    if (Column == 1) return (*Items)[static_cast<std::size_t>(Row)].Considered;
    return false;
  };
  auto write = [Items](TCustomCellGrid* Sender, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Items->size())) return;
    TKombItem& item = (*Items)[static_cast<std::size_t>(Row)];
    if (Column == 0) {
      item.Considered = static_cast<TCheckCell*>(Cell)->Checked();
      // The tick decides what the coefficient cell shows and whether it can be edited, so the row
      // is redrawn after the tick is stored.
      static_cast<TCellGrid*>(Sender)->Cells()->RefreshRow(Row);
    } else if (Column == 1) {
      auto* cell = static_cast<TFloatEditCell*>(Cell);
      // An empty cell is how an unticked case is shown, not a value, so it must not overwrite the
      // remembered coefficient.
      if (!cell->Text().isEmpty()) item.Coef = cell->Value();
    }
  };
  Grid->OnDataWrite = write;
  // A tick takes effect at once.
  Grid->OnDataChanged = [write](TCustomCellGrid* Sender, int Row, int Column, TCell* Cell) {
    // The coefficient is left to OnDataWrite, so a half-typed number is not stored.
    if (Column == 0) write(Sender, Row, Column, Cell);
  };
}

}  // namespace

// --- TDlg_1Kombi -------------------------------------------------------------------------------------

TDlg_1Kombi::TDlg_1Kombi(TSubForm_Kombi* AList) : QDialog(AList), List(AList) {
  setObjectName(QStringLiteral("TDlg_1Kombi"));
  auto* layout = new QVBoxLayout(this);
  GB_Parametry = new QGroupBox(Q("Parametry kombinace"), this);
  auto* grid = new QGridLayout(GB_Parametry);
  auto* nameLabel = new QLabel(Q("Název kombinace :"), GB_Parametry);
  TE_Nazev = new TTextEdit(GB_Parametry);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(TE_Nazev, 0, 1, 1, 2);
  auto* kindLabel = new QLabel(Q("Počítat jako:"), GB_Parametry);
  CB_Provozni = new QCheckBox(Q("&provozní (bez uvažování součinitelů ZS)"), GB_Parametry);
  CB_Provozni->setObjectName(QStringLiteral("CB_Provozni"));
  CB_Extremni = new QCheckBox(Q("&extrémní (s uvažováním součinitelů ZS)"), GB_Parametry);
  CB_Extremni->setObjectName(QStringLiteral("CB_Extremni"));
  grid->addWidget(kindLabel, 1, 0);
  grid->addWidget(CB_Provozni, 1, 1);
  grid->addWidget(CB_Extremni, 2, 1);
  // The options are read once, at construction, so the frame's Setup must have run before the
  // dialog is created.
  const std::uint16_t options = List->Options;
  for (QWidget* w : std::initializer_list<QWidget*>{nameLabel, TE_Nazev}) w->setVisible(!(options & kKombiNoName));
  for (QWidget* w : std::initializer_list<QWidget*>{kindLabel, CB_Provozni, CB_Extremni})
    w->setVisible(!(options & kKombiNoKind));
  // The group disappears when both flags are set; with one of them set it still has the other
  // input to show.
  GB_Parametry->setVisible((options & (kKombiNoName | kKombiNoKind)) != (kKombiNoName | kKombiNoKind));
  layout->addWidget(GB_Parametry);
  auto* cases = new QGroupBox(Q("Seznam zat. stavů"), this);
  auto* casesLayout = new QVBoxLayout(cases);
  CG_ZatStavy = new TCellGrid(cases);
  CG_ZatStavy->setObjectName(QStringLiteral("CG_ZatStavy"));
  // Passes the address of the frame's own pointer; the cast only adds const, so the grid code
  // cannot change the list through it.
  SetupItemGrid(CG_ZatStavy, this, options, const_cast<const TFZatStavList* const*>(&List->ZatStavy), &Items);
  casesLayout->addWidget(CG_ZatStavy);
  layout->addWidget(cases, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  LA_Cislo = new QLabel(Q("Číslo kombinace:"), this);
  IE_Cislo = new TIntEdit(this);
  IE_Cislo->setObjectName(QStringLiteral("IE_Cislo"));
  // A combination's number is positive, as the numbers the dialog gives are.
  IntegerEntry(IE_Cislo, AtLeast(1));
  LA_Cislo->setVisible(!(options & kKombiNoNumber));
  IE_Cislo->setVisible(!(options & kKombiNoNumber));
  buttons->addWidget(LA_Cislo);
  buttons->addWidget(IE_Cislo);
  buttons->addStretch();
  const velt::dedira::TItemDialogButtons b =
      velt::dedira::AddItemDialogButtons(this, buttons, [this] { BB_PridejClick(); });
  BB_Pridej = b.Pridej;
  BB_OK = b.OK;
  BB_Storno = b.Storno;
  layout->addLayout(buttons);
  setWindowTitle(Q("Kombinace"));
}

TDlg_1Kombi::~TDlg_1Kombi() = default;

// Starts an empty combination for adding. The host may supply an object of its own type through
// OnCreateKombinace; without one a plain TFKombinaceBase is made.
void TDlg_1Kombi::NewWorking(std::int32_t Number) {
  Working.reset();
  if (List->OnCreateKombinace) List->OnCreateKombinace(*List->KombinaceList, Working);
  if (!Working) Working = std::make_unique<TFKombinaceBase>(List->KombinaceList);
  Working->Owner = List->KombinaceList;
  Working->Number = Number;
  // The suggested name goes to the edit field only: a created name "K" with number 4 is offered as
  // "K 4". Working takes its final name from the field in CheckAndStore.
  TE_Nazev->setText(Q(Working->Name + " " + std::to_string(Number)));
  IE_Cislo->SetValue(Number);
}

// Must be called before exec. Mode 1 adds new combinations; mode 2 edits the one at Position,
// counted from 0. Any other mode, or a position without a combination, is an internal error.
void TDlg_1Kombi::Setup(std::int32_t AMode, std::int32_t Position) {
  Mode = AMode;
  TFKombinaceList& list = *List->KombinaceList;
  const TFZatStavList& cases = *List->ZatStavy;
  if (Mode == 1) {
    setWindowTitle(Q("Nová kombinace"));
    // Numbers start at 1, so 0 equals no input and the number check always asks the list. Position
    // -1 likewise means that no existing combination is exempt from the name check.
    EditedNumber = 0;
    EditedPosition = -1;
    NewWorking(list.NextFreeNumber(0));
    CB_Provozni->setChecked(Working->BuildAsOperational);
    CB_Extremni->setChecked(Working->BuildAsExtremal);
    Items.assign(static_cast<std::size_t>(cases.GetCount()), TKombItem{});
  } else if (Mode == 2) {
    const TFKombinaceBase* old = List->Kombinace(Position);
    if (!old) RaiseInternalError(kDialogUnit, 3);
    // Editing works on a clone, so cancelling leaves the combination in the list as it was.
    Working = old->CloneKombinace();
    EditedNumber = old->Number;
    EditedPosition = Position;
    setWindowTitle(Q("Editace kombinace") + QStringLiteral(" %1").arg(old->Number));
    TE_Nazev->setText(Q(Working->Name));
    IE_Cislo->SetValue(Working->Number);
    CB_Provozni->setChecked(Working->BuildAsOperational);
    CB_Extremni->setChecked(Working->BuildAsExtremal);
    Items = KombiItems(cases, *Working);
  } else {
    RaiseInternalError(kDialogUnit, 3);
  }
  BB_Pridej->setVisible(Mode == 1);
  BB_OK->setVisible(Mode == 2);
  CG_ZatStavy->Rows().SetCount(cases.GetCount());
  CG_ZatStavy->Cells()->RefreshAll();
}

// Validates the input and copies it into Working. The list is not changed here, and Working is not
// touched until the checks have passed, so after false the user can correct the input and try
// again.
bool TDlg_1Kombi::CheckAndStore() {
  if (!CheckControlsValid(this) || !CG_ZatStavy->QueryEdit()) return false;
  // Must come before Items is read below, or the coefficient typed last would be missing.
  WriteOpenEdit(CG_ZatStavy);
  const std::string name = TE_Nazev->text().toStdString();
  if (name.empty()) {
    Error("Není zadán název kombinace!");
    return false;
  }
  if (!CB_Provozni->isChecked() && !CB_Extremni->isChecked()) {
    Error("Není zadán kód kombinace!");
    return false;
  }
  TFKombinaceList& list = *List->KombinaceList;
  const std::int32_t number = IE_Cislo->Value();
  // An edited combination may keep its own number, which the list reports as taken by the
  // original.
  if (number != EditedNumber && !list.IsNumberFree(number)) {
    Error("Kombinace číslo " + std::to_string(number) + " již existuje!");
    IE_Cislo->setFocus();
    return false;
  }
  // Converts the row to the list's index, so that the original does not collide with its own name.
  // With base index 1, row 2 gives 3.
  const std::int32_t own = EditedPosition >= 0 ? list.GetBaseIndex() + EditedPosition : -1;
  if (!list.IsNameFree(name, own)) {
    Error("Zadaný název kombinace již existuje!");
    TE_Nazev->setFocus();
    return false;
  }
  Working->Name = name;
  Working->BuildAsOperational = CB_Provozni->isChecked();
  Working->BuildAsExtremal = CB_Extremni->isChecked();
  Working->Number = number;
  const TFZatStavList& cases = *List->ZatStavy;
  // Brings the terms in line with the ticks: a ticked case with a term gets the new coefficient,
  // one without a term gets a new term, and an unticked case loses its term. An unticked case
  // without one needs nothing. Items must have one entry per load case, as Setup arranges.
  for (std::int32_t i = 0; i < cases.GetCount(); ++i) {
    TFZatStavBase* zs = Entry(cases, i);
    const TKombItem& item = Items[static_cast<std::size_t>(i)];
    double coef = 0;
    const std::int32_t term = Working->FindEntry(zs, coef);
    if (item.Considered && term >= 0)
      Working->GetTerm(term)->Coef = item.Coef;
    else if (item.Considered)
      Working->AddTerm(zs, item.Coef);
    else if (term >= 0)
      Working->AtClear(term);
  }
  return true;
}

// Adds the combination and keeps the dialog open for the next one.
void TDlg_1Kombi::BB_PridejClick() {
  if (Mode != 1) RaiseInternalError(kDialogUnit, 6);
  if (!CheckAndStore()) return;
  TFKombinaceList& list = *List->KombinaceList;
  // Read before release() empties Working; the next number is searched from it.
  const std::int32_t used = Working->Number;
  // The list takes over the object and decides its place, so the grid row is derived from the
  // returned index and not assumed to be the last.
  const std::int32_t position = list.AddKombinace(Working.release()) - list.GetBaseIndex();
  velt::ScopedFlag updatingGuard(List->Updating);
  // Inserting the row may raise selection events, which must not be stored as the user's choice.
  List->CG_Kombinace->Rows().Insert(position);
  updatingGuard.Release();
  List->FocusRow(position);
  List->CG_Kombinace->Cells()->RefreshAll();
  if (List->OnKombinaceAdded) List->OnKombinaceAdded(list, position);
  List->UpdateCount();
  // The next one: the ticks and coefficients stay.
  NewWorking(list.NextFreeNumber(used));
  TE_Nazev->setFocus();
}

void TDlg_1Kombi::accept() {
  // In mode 1 the combinations were already stored by BB_PridejClick, so accepting just closes the
  // dialog and stores nothing more.
  if (Mode != 2) {
    QDialog::accept();
    return;
  }
  if (!CheckAndStore()) return;
  TFKombinaceList& list = *List->KombinaceList;
  TFKombinaceBase* old = List->Kombinace(EditedPosition);
  if (!old) return;
  // Kept because release() below empties Working, while the callback after the exchange still
  // needs the object, which the list owns by then.
  TFKombinaceBase* fresh = Working.get();
  if (List->OnBeforeReplace) List->OnBeforeReplace(list, EditedPosition, fresh);
  // The original leaves the list before the new one enters, so two combinations with the same
  // number or name never stand in it together. One goes and one comes, so the number of grid rows
  // stays the same, but the position may change.
  list.DeleteKombinace(old);
  const std::int32_t position = list.AddKombinace(Working.release()) - list.GetBaseIndex();
  List->FocusRow(position);
  if (List->OnAfterReplace) List->OnAfterReplace(list, position, fresh);
  List->CG_Kombinace->Cells()->RefreshAll();
  List->ShowFormula();
  QDialog::accept();
}

// --- TSubForm_KombiTabulka ---------------------------------------------------------------------------

TSubForm_KombiTabulka::TSubForm_KombiTabulka(TSubForm_Kombi* AList) : QDialog(AList), List(AList) {
  setObjectName(QStringLiteral("TSubForm_KombiTabulka"));
  setWindowTitle(Q("Kombinace"));
  setSizeGripEnabled(true);
  setMinimumWidth(420);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(Q("Parametry kombinace"), this);
  auto* grid = new QGridLayout(group);
  TE_Nazev = new TTextEdit(group);
  CB_Provozni = new QCheckBox(Q("&provozní (bez uvažování součinitelů ZS)"), group);
  CB_Extremni = new QCheckBox(Q("&extrémní (s uvažováním součinitelů ZS)"), group);
  IE_Cislo = new TIntEdit(group);
  IntegerEntry(IE_Cislo, AtLeast(1));
  grid->addWidget(new QLabel(Q("Název kombinace :"), group), 0, 0);
  grid->addWidget(TE_Nazev, 0, 1);
  grid->addWidget(CB_Provozni, 1, 1);
  grid->addWidget(CB_Extremni, 2, 1);
  grid->addWidget(new QLabel(Q("Číslo kombinace:"), group), 3, 0);
  grid->addWidget(IE_Cislo, 3, 1);
  // Display only.
  for (QWidget* w : std::initializer_list<QWidget*>{TE_Nazev, CB_Provozni, CB_Extremni, IE_Cislo}) w->setEnabled(false);
  layout->addWidget(group);
  CG_Kombinace = new TCellGrid(this);
  CG_Kombinace->setObjectName(QStringLiteral("CG_Kombinace"));
  CG_Kombinace->SetMode(cmTable);
  CG_Kombinace->Appereance().SetHeaderRowCount(2);
  layout->addWidget(CG_Kombinace, 1);
  TE_Info = new QLineEdit(this);
  TE_Info->setReadOnly(true);
  layout->addWidget(TE_Info);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  // The table reads Records, not the list, so its edits stay out of the model until accept().
  CG_Kombinace->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (Row >= 0 && Row < static_cast<int>(Records.size())) Caption = QString::number(Records[static_cast<std::size_t>(Row)].Number);
  };
  CG_Kombinace->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Records.size())) return;
    const auto& items = Records[static_cast<std::size_t>(Row)].Items;
    // Each load case takes two columns: column 2i is the tick and 2i+1 the coefficient. Column 5
    // is therefore the coefficient of the case at position 2.
    const std::size_t i = static_cast<std::size_t>(Column / 2);
    if (i >= items.size()) return;
    if (Column % 2 == 0)
      static_cast<TCheckCell*>(Cell)->SetChecked(items[i].Considered);
    else if (items[i].Considered)
      static_cast<TFloatEditCell*>(Cell)->SetValue(items[i].Coef);
    else
      static_cast<TFloatEditCell*>(Cell)->SetText(QString());
  };
  CG_Kombinace->OnDataEnabled = [this](TCustomCellGrid*, int Row, int Column) {
    if (Row < 0 || Row >= static_cast<int>(Records.size())) return false;
    const auto& items = Records[static_cast<std::size_t>(Row)].Items;
    const std::size_t i = static_cast<std::size_t>(Column / 2);
    // Ticks can always be changed; a coefficient needs its tick, as in the dialog for one
    // combination.
    return i < items.size() && (Column % 2 == 0 || items[i].Considered);
  };
  auto write = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Records.size())) return;
    auto& items = Records[static_cast<std::size_t>(Row)].Items;
    const std::size_t i = static_cast<std::size_t>(Column / 2);
    if (i >= items.size()) return;
    if (Column % 2 == 0) {
      items[i].Considered = static_cast<TCheckCell*>(Cell)->Checked();
      CG_Kombinace->Cells()->RefreshRow(Row);
    } else {
      auto* cell = static_cast<TFloatEditCell*>(Cell);
      if (!cell->Text().isEmpty()) items[i].Coef = cell->Value();
    }
    // Keeps the formula below the table in step with the edit just stored.
    ShowRow(Row);
  };
  CG_Kombinace->OnDataWrite = write;
  CG_Kombinace->OnDataChanged = [write](TCustomCellGrid* Sender, int Row, int Column, TCell* Cell) {
    if (Column % 2 == 0) write(Sender, Row, Column, Cell);
  };
  CG_Kombinace->OnTCellEnter = [this](TCustomCellGrid*, int Row, int, TCell*) { ShowRow(Row); };
}

// Adds a pair of columns per load case and copies the combinations into Records. It appends
// columns without removing earlier ones, so it is meant to run once for each dialog, before exec.
void TSubForm_KombiTabulka::Prepare() {
  const TFZatStavList& cases = *List->ZatStavy;
  TFKombinaceList& list = *List->KombinaceList;
  const std::uint16_t options = List->Options;
  for (std::int32_t i = 0; i < cases.GetCount(); ++i) {
    TColumn* check = CG_Kombinace->Columns().Add();
    check->SetCell(new TCheckCell(this));
    check->SetEnabled(true);
    check->SetWidth(35);
    check->SetVisible(!(options & kKombiNoUse));
    check->SetSeparator(csQuarter);
    check->Header().Row0()->SetCaption(QString::number(Entry(cases, i)->Number) + Q(". Zat.st."));
    // The caption with the load case's number spans the tick and the coefficient column.
    check->Header().Row0()->SetSize(2);
    check->Header().Row1()->SetCaption(Q("Uvaž."));
    TColumn* coef = CG_Kombinace->Columns().Add();
    auto* cell = new TFloatEditCell(this);
    CoefFormat(cell);
    coef->SetCell(cell);
    coef->SetEnabled(true);
    coef->SetWidth(40);
    coef->SetSeparator(csSingle);
    coef->SetVisible(!(options & kKombiNoCoef));
    coef->Header().Row1()->SetCaption(Q("Koef."));
  }
  Records.clear();
  for (std::int32_t r = 0; r < list.GetCount(); ++r) {
    TFKombinaceBase& k = *List->Kombinace(r);
    // A missing name is made from the row position counted from 1, not from Number: the first row
    // becomes "Kombinace číslo: 1".
    if (k.Name.empty()) k.Name = "Kombinace číslo: " + std::to_string(r + 1);
    Records.push_back({KombiItems(cases, k), k.Name, k.BuildAsOperational, k.BuildAsExtremal, k.Number, k.Druh, k.Flags});
  }
  // The rows must exist before the selection can be set from the flags copied into the records.
  CG_Kombinace->Rows().SetCount(static_cast<std::int32_t>(Records.size()));
  for (std::size_t r = 0; r < Records.size(); ++r)
    CG_Kombinace->Rows().SetTSelected(static_cast<int>(r), (Records[r].Flags & kFZatStavFlagSelected) != 0);
  if (!Records.empty()) ShowRow(0);
}

// Fills the read-only fields above the table and the formula below it from one record; a row
// outside Records leaves them as they are.
void TSubForm_KombiTabulka::ShowRow(std::int32_t Row) {
  if (Row < 0 || Row >= static_cast<std::int32_t>(Records.size())) return;
  const TRecord& r = Records[static_cast<std::size_t>(Row)];
  TE_Nazev->setText(Q(r.Name));
  CB_Provozni->setChecked(r.Provozni);
  CB_Extremni->setChecked(r.Extremni);
  IE_Cislo->SetValue(r.Number);
  TE_Info->setText(Q(KombiFormula(*List->ZatStavy, r.Items)));
}

void TSubForm_KombiTabulka::accept() {
  // An invalid open edit keeps the dialog open. A valid one is then written into Records before
  // they are read.
  if (!CG_Kombinace->QueryEdit()) return;
  WriteOpenEdit(CG_Kombinace);
  // Duplicates are looked for before the list is cleared, so a refused table leaves the
  // combinations in place. insert() returns false in its second member when the number is already
  // in the set.
  std::set<std::int32_t> numbers;
  for (const TRecord& r : Records)
    if (!numbers.insert(r.Number).second) {
      Error("Číslo kombinace: " + std::to_string(r.Number) + " se v seznamu kombinací vyskytuje vícekrát!");
      return;
    }
  const TFZatStavList& cases = *List->ZatStavy;
  TFKombinaceList& list = *List->KombinaceList;
  // From here the list is rebuilt from Records alone, so a field that should survive the table has
  // to be copied in Prepare and set again below.
  list.Clear();
  for (std::size_t row = 0; row < Records.size(); ++row) {
    const TRecord& r = Records[row];
    auto* k = new TFKombinaceBase(&list);
    k->Name = r.Name;
    k->BuildAsOperational = r.Provozni;
    k->BuildAsExtremal = r.Extremni;
    k->Number = r.Number;
    k->Druh = r.Druh;
    // The selection comes from the grid, where it may have changed since Prepare; the remaining
    // flag bits come from the record.
    const bool selected = CG_Kombinace->Rows().TSelected(static_cast<int>(row));
    k->Flags = static_cast<std::uint8_t>(selected ? r.Flags | kFZatStavFlagSelected : r.Flags & ~kFZatStavFlagSelected);
    // Unticked cases get no term, so their remembered coefficients end with the dialog. Items were
    // made with one entry per load case, which makes i valid for both.
    for (std::int32_t i = 0; i < cases.GetCount(); ++i)
      if (r.Items[static_cast<std::size_t>(i)].Considered) k->AddTerm(Entry(cases, i), r.Items[static_cast<std::size_t>(i)].Coef);
    list.AddKombinace(k);
  }
  QDialog::accept();
}
