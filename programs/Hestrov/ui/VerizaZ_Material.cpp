/*
 * Lists the document's reinforcement materials in a grid and adds, edits and deletes them. The
 * grid holds no copies: its read event fetches a cell from the document by row number, so grid
 * rows and document materials must keep the same count and order. A button or a double click leads
 * through RunDialog to the modal dialog, which writes into the frame's document itself and then
 * has the frame fill its grid again. Deleting goes without that dialog, first in the document and
 * then in the grid.
 */
#include "VerizaZ_Material.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Veriza_Base.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace velt::veriza {

namespace {

constexpr char kUnit[] = "VerizaZ_Material";
constexpr char kDialogUnit[] = "VerizaZ_Dlg_1Material";
// The unit system's force per length (kN/m), in which the strength is entered.
constexpr int kForcePerLength = 32;
// The index is the service life class stored in a material, and the dialog's combo box is filled
// in this same order, so its current index is the class. Reordering the texts would change what
// stored classes mean.
const char* const kLifeTexts[TVerizaMaterial::kServiceLives] = {"7", "60 (70)", "120"};

QString Q(const char* Text) { return QString::fromUtf8(Text); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The class is checked before it indexes the table: class 2 gives "120", while -1 or 3 raises an
// internal error under the caller's unit name.
QString LifeText(std::int32_t Class, const char* Unit) {
  if (Class < 0 || Class >= TVerizaMaterial::kServiceLives) RaiseInternalError(Unit, 1);
  return Q(kLifeTexts[Class]);
}

}  // namespace

// The braces follow the member order of IO_Material_Rec, with the service life before the product
// type. Both are std::int32_t there, so swapping them would compile and go unnoticed.
IO_Material_Rec MaterialRecord(const TVerizaMaterial* Material) {
  const TVerizaMaterial defaults;
  // Bound to the caller's material or to the local defaults. The returned record holds its own
  // copies, so it does not depend on either afterwards.
  const TVerizaMaterial& m = Material ? *Material : defaults;
  return {m.Nazev, m.Pevnost, m.Zivotnost, m.TypVyrobku};
}

// --- TSubForm_VerizaMaterialy -----------------------------------------------------------------------

TSubForm_VerizaMaterialy::TSubForm_VerizaMaterialy(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_VerizaMaterialy"));
  setWindowTitle(Q("Materiály"));
  auto* layout = new QHBoxLayout(this);
  CG_Materialy = new TCellGrid(this);
  CG_Materialy->setObjectName(QStringLiteral("CG_Materialy"));
  CG_Materialy->SetMode(cmListbox);
  CG_Materialy->Appereance().SetHeaderRowCount(2);
  const struct {
    const char* Top;
    QString Bottom;
    int Width;
    ::TTextAlign Align;
  } headers[] = {{"Typ", QString(), 130, taLeft},
                 {"Název", QString(), 200, taLeft},
                 {"Okamžitá pevnost", Q(BracketedUnit(kForcePerLength)), 110, taRight},
                 {"Životnost", Q("[roky]"), 80, taRight}};
  // The position in headers is the column number that OnDataRead switches on. A new column needs a
  // case there, or reading it raises an internal error, and a larger LC_Cells.
  for (int i = 0; i < 4; ++i) {
    LC_Cells[i] = new TLabelCell(this);
    LC_Cells[i]->TextAlign = headers[i].Align;
    TColumn* column = CG_Materialy->Columns().Add();
    column->SetCell(LC_Cells[i]);
    column->SetWidth(headers[i].Width);
    column->Header().Row0()->SetCaption(Q(headers[i].Top));
    column->Header().Row1()->SetCaption(headers[i].Bottom);
  }
  CG_Materialy->SetScrollbars(ssVertical);
  // Rows count from 0, their captions from 1, so the captions of the rows below a deleted one
  // change too.
  CG_Materialy->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Materialy->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Materialy->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The cast relies on the loop above, which gives every column a TLabelCell.
  CG_Materialy->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    auto* cell = static_cast<TLabelCell*>(Cell);
    // Cleared before the checks, so that a row the document does not have shows blank. During a
    // deletion the grid has one row more than the document for a moment.
    cell->Caption.clear();
    if (!Document || Row < 0 || Row >= MaterialCount()) return;
    const TVerizaMaterial& m = *Document->GetMaterialy().GetItem(Row);
    switch (Column) {
      case 0: cell->Caption = Q(VerizaProductTypeText(m.TypVyrobku)); break;
      case 1: cell->Caption = Q(m.Nazev); break;
      case 2: cell->Caption = Q(QuantityText(kForcePerLength, m.Pevnost)).trimmed(); break;
      case 3: cell->Caption = LifeText(m.Zivotnost, kUnit); break;
      default: RaiseInternalError(kUnit, 2);
    }
  };
  // The focused row goes on unchecked; EditMaterial turns away a row that names no material.
  CG_Materialy->OnLDblClick = [this](TCustomCellGrid*) { EditMaterial(CG_Materialy->Cells()->FocusedRow()); };
  layout->addWidget(CG_Materialy, 1);
  auto* buttons = new QVBoxLayout;
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Odstranit = new QPushButton(Q("O&dstranit"), this);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { AddMaterial(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { EditMaterial(CG_Materialy->Cells()->FocusedRow()); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { DeleteMaterials(); });
  UpdateButtons();
}

// A null document or one of another kind leaves Document null. The grid then has no rows, and
// adding, editing and deleting return without effect.
void TSubForm_VerizaMaterialy::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVerizaBase*>(Value);
  Fill();
}

std::int32_t TSubForm_VerizaMaterialy::MaterialCount() const {
  return Document ? Document->GetMaterialy().GetCount() : 0;
}

// The row count comes first: the refresh reads cells for the rows the grid has, and UpdateButtons
// goes by the grid's count, not the document's.
void TSubForm_VerizaMaterialy::Fill() {
  CG_Materialy->Rows().SetCount(MaterialCount());
  CG_Materialy->Cells()->RefreshAll();
  UpdateButtons();
}

void TSubForm_VerizaMaterialy::UpdateButtons() {
  const bool rows = CG_Materialy->Rows().Count() > 0;
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

// Shared by adding (mode 1) and editing (mode 2). The result only tells whether the dialog was
// accepted; the document has by then been changed by the dialog itself. A std::exception on the
// way counts as not accepted, and the buttons are still brought up to date.
bool TSubForm_VerizaMaterialy::RunDialog(std::int32_t Mode, std::int32_t Row) {
  bool ok = false;
  try {
    TVYZ_Dlg_1_Material dialog(this, this, Mode, Row);
    const std::int32_t count = MaterialCount();
    // In mode 1 the row is only a template: with row 2 focused, the new material starts with the
    // values of material 2, its name included. Row -1 fails the first test, so GetItem is not
    // called and the defaults are loaded.
    dialog.Load(MaterialRecord(Row >= 0 && Row < count ? Document->GetMaterialy().GetItem(Row) : nullptr));
    PlaceFormAtPoint(&dialog, CG_Materialy->mapToGlobal(CG_Materialy->rect().bottomLeft()),
                     CG_Materialy->mapToGlobal(CG_Materialy->rect().topLeft()));
    // Either way the answer is a QDialog result code, so a replacement for the dialog must return
    // QDialog::Accepted to confirm.
    ok = (ExecuteDialog ? ExecuteDialog(dialog) : dialog.exec()) == QDialog::Accepted;
  } catch (const std::exception&) {
    ok = false;
  }
  UpdateButtons();
  return ok;
}

// Without materials there is no template, whatever row the grid calls focused, so -1 is passed.
bool TSubForm_VerizaMaterialy::AddMaterial() {
  if (!Document) return false;
  const std::int32_t focused = CG_Materialy->Cells()->FocusedRow();
  return RunDialog(1, MaterialCount() > 0 ? focused : -1);
}

// A double click can get here while the edit button is disabled, hence the check of the row
// besides the button's state.
bool TSubForm_VerizaMaterialy::EditMaterial(std::int32_t Row) {
  if (!Document || Row < 0 || Row >= MaterialCount()) {
    UpdateButtons();
    return false;
  }
  return RunDialog(2, Row);
}

// Works on the selected rows or, when none is selected, on the focused one. Nothing is deleted
// before the user has answered yes.
void TSubForm_VerizaMaterialy::DeleteMaterials() {
  if (!Document) return;
  TRows& rows = CG_Materialy->Rows();
  const std::int32_t count = rows.Count();
  const std::int32_t selected = rows.LSelectedCount();
  if (selected == 0) {
    const std::int32_t row = CG_Materialy->Cells()->FocusedRow();
    if (row < 0 || row >= count) {
      AppMessage("Pozice pro zrušení materiálu v řádku není správně nastavena.\rKončím odstranění materiálu.", mkError,
                 mbOK);
    } else if (AppMessage("Chcete odstranit materiál: " + Document->GetMaterialy().GetItem(row)->Nazev, mkConfirmation,
                          mbYesNo) == mrYes) {
      // The same row number goes to the document and to the grid, one right after the other, which
      // keeps the two numberings aligned for what follows.
      Document->DeleteMaterial(row);
      rows.Delete(row);
    }
  } else {
    char text[160];
    // The text takes under 80 bytes in UTF-8, so both counts fit into the 160 with room to spare.
    // A longer text would be cut off by snprintf, not overflow.
    std::snprintf(text, sizeof text, "Opravdu odstranit všechny vybrané materiály (aktuální počet: %d z %d)", selected,
                  count);
    if (AppMessage(text, mkConfirmation, mbYesNo) == mrYes) {
      // A deleted row moves the next one up: the same row number is looked at again.
      for (std::int32_t row = 0; row < rows.Count();) {
        // With rows 1 and 2 of four selected, row 0 is passed, row 1 is deleted twice (the second
        // time it is the old row 2), the old row 3 is passed as row 1, and the loop ends at row 2,
        // the new count.
        if (rows.LSelected(row)) {
          Document->DeleteMaterial(row);
          rows.Delete(row);
        } else {
          ++row;
        }
      }
    }
  }
  // Reached after a refusal as well, where it merely redraws the unchanged rows.
  CG_Materialy->Cells()->RefreshAll();
  UpdateButtons();
}

// --- TVYZ_Dlg_1_Material ----------------------------------------------------------------------------

TVYZ_Dlg_1_Material::TVYZ_Dlg_1_Material(QWidget* Parent, TSubForm_VerizaMaterialy* AFrame, std::int32_t AMode,
                                         std::int32_t AIndex)
    : QDialog(Parent), Frame(AFrame), Mode(AMode), Index(AIndex) {
  setObjectName(QStringLiteral("TVYZ_Dlg_1_Material"));
  // A mode other than 1 and 2 stops here, before any control is built; the later code takes that
  // for granted when it treats "not 1" as editing.
  switch (Mode) {
    case 1: setWindowTitle(Q("Nový materiál")); break;
    case 2: setWindowTitle(Q("Editace materiálu")); break;
    default: RaiseInternalError(kDialogUnit, 1);
  }
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(Q("Parametry materiálu"), this);
  auto* grid = new QGridLayout(group);
  ED_Nazev = new TTextEdit(group);
  ED_Nazev->setObjectName(QStringLiteral("ED_Nazev"));
  // A new material starts without a name: the empty name is refused by "&Přidej" or "&OK", once,
  // not each time the user leaves the field for the others.
  ED_Nazev->AttrRange()->SetAllowEmpty(false);
  CB_Typ = new QComboBox(group);
  CB_Typ->setObjectName(QStringLiteral("CB_Typ"));
  // Added in the order of the type numbers, so the current index is the product type; Load and
  // Read rely on this.
  for (std::int32_t t = 0; t < TVerizaMaterial::kProductTypes; ++t) CB_Typ->addItem(Q(VerizaProductTypeText(t)));
  FE_Pevnost = new TFloatEdit(group);
  FE_Pevnost->setObjectName(QStringLiteral("FE_Pevnost"));
  // A reinforcement of no strength holds nothing: its strength is greater than 0.
  QuantityEntry(FE_Pevnost, kForcePerLength, {.Places = 11, .DecPlaces = 2, .Range = TVerizaMaterial::kPevnostRange});
  FE_Pevnost->SetExitChecks(ecFormat | ecRange);
  CB_Zivotnost = new QComboBox(group);
  CB_Zivotnost->setObjectName(QStringLiteral("CB_Zivotnost"));
  for (const char* t : kLifeTexts) CB_Zivotnost->addItem(Q(t));
  int row = 0;
  // Each call fills one grid row and moves on to the next, so the order of the calls below is the
  // order on the screen. An empty unit leaves the third column free.
  auto line = [&](const char* Caption, QWidget* Edit, const QString& UnitText) {
    grid->addWidget(new QLabel(Q(Caption), group), row, 0);
    grid->addWidget(Edit, row, 1);
    if (!UnitText.isEmpty()) grid->addWidget(new QLabel(UnitText, group), row, 2);
    ++row;
  };
  line("Název :", ED_Nazev, QString());
  line("Typ :", CB_Typ, QString());
  line("Okamžitá pevnost :", FE_Pevnost, Q(BracketedUnit(kForcePerLength)));
  line("Životnost :", CB_Zivotnost, Q("[roky]"));
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(Q("&Přidej"), this);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  // The visible one of "&Přidej" and "&OK" stands left of "&Storno" at the right edge.
  buttons->addWidget(BB_Pridej);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  // Both buttons exist in both modes and only their visibility differs, so the pointers are valid
  // in either.
  BB_Pridej->setVisible(Mode == 1);
  BB_OK->setVisible(Mode == 2);
  (Mode == 1 ? BB_Pridej : BB_OK)->setDefault(true);
  // Not connected to accept, so the dialog stays open after an addition and the next material can
  // follow. It is left with "&Storno", which keeps what was added.
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { AddClick(); });
  // accept is virtual, so the pointer to QDialog's method still reaches the override below with
  // its checks.
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

// Both indices are checked before any control is touched. A combo box given an index beyond its
// items would show no selection, and Read would then return -1.
void TVYZ_Dlg_1_Material::Load(const IO_Material_Rec& R) {
  if (R.TypVyrobku < 0 || R.TypVyrobku >= TVerizaMaterial::kProductTypes) RaiseInternalError(kDialogUnit, 2);
  if (R.Zivotnost < 0 || R.Zivotnost >= TVerizaMaterial::kServiceLives) RaiseInternalError(kDialogUnit, 3);
  ED_Nazev->setText(Q(R.Nazev));
  CB_Typ->setCurrentIndex(R.TypVyrobku);
  FE_Pevnost->SetValue(R.Pevnost);
  CB_Zivotnost->setCurrentIndex(R.Zivotnost);
}

// Takes the values as they stand, without checks; AddClick and accept run CheckControlsValid
// first.
IO_Material_Rec TVYZ_Dlg_1_Material::Read() const {
  return {ED_Nazev->text().toStdString(), FE_Pevnost->Value(), CB_Zivotnost->currentIndex(), CB_Typ->currentIndex()};
}

bool TVYZ_Dlg_1_Material::AddClick() {
  if (Mode != 1 || !Frame || !Frame->Document || !CheckControlsValid(this)) return false;
  const IO_Material_Rec r = Read();
  // The unique_ptr holds the material while its fields are filled; release() then hands the bare
  // pointer over to the document.
  auto material = std::make_unique<TVerizaMaterial>();
  material->Nazev = r.Nazev;
  material->Pevnost = r.Pevnost;
  material->Zivotnost = r.Zivotnost;
  material->TypVyrobku = r.TypVyrobku;
  const std::int32_t index = Frame->Document->AddMaterial(material.release());
  // The grid must have the new row before it can be focused. The focused row is also the template
  // the next time the dialog is opened for adding.
  Frame->Fill();
  Frame->CG_Materialy->Cells()->SetFocusedRow(index);
  ED_Nazev->setFocus();
  return true;
}

void TVYZ_Dlg_1_Material::accept() {
  // In mode 1 nothing confirms the dialog this way: it stays open and AddClick does the adding.
  if (Mode != 2) return;
  // An invalid edit leaves the dialog open and the material untouched, since no field is written
  // before this check.
  if (!CheckControlsValid(this)) return;
  // The index dates from the dialog's construction, so it is held against the current count again.
  // Without a matching material nothing is written, yet the dialog still closes.
  if (Frame && Frame->Document && Index >= 0 && Index < Frame->MaterialCount()) {
    const IO_Material_Rec r = Read();
    TVerizaMaterial& m = *Frame->Document->GetMaterialy().GetItem(Index);
    m.Nazev = r.Nazev;
    m.Pevnost = r.Pevnost;
    m.Zivotnost = r.Zivotnost;
    m.TypVyrobku = r.TypVyrobku;
    // The fields were written directly through the reference, so the document has to be told of
    // the change.
    Frame->Document->MaterialChanged();
    Frame->Fill();
  }
  QDialog::accept();
}

void TVYZ_Dlg_1_Material::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  ED_Nazev->setFocus();
}

}  // namespace velt::veriza
