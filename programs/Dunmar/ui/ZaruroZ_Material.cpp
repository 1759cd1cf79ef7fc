/*
 * Shows the document's materials in a one-column grid and keeps grid, value labels and buttons in
 * step with the material list. A grid row plus the list's base index gives the material index, and
 * every handler uses this mapping. Adding, inserting and editing go through OpenDialog, while
 * deleting changes the list and the grid here, row by row. The Updating flag stops focus changes
 * from refreshing the labels while the two are out of step.
 */
#include "ZaruroZ_Material.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "NumToText.h"
#include "ScopedFlag.h"
#include "ZaruroZ_1Material.h"
#include "Zaruro_Base.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "ZaruroZ_Material";
constexpr char kNewName[] = "Materiál číslo ";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A negative quantity marks a value outside the unit system, shown with the fixed unit kN/m.
// ShowValues uses the same sign to choose its number format.
QString Bracketed(std::int32_t Quantity) {
  return Quantity < 0 ? QStringLiteral("[kN/m]") : QString::fromStdString(BracketedUnit(Quantity));
}

}  // namespace

// The values are matched by position with the fields of TIO_Material_Rec. Six of them are doubles,
// so a changed order would still compile and would silently swap values.
TIO_Material_Rec MaterialToRecord(const TZaruroMaterial& M) {
  return {M.Nazev, M.Gama, M.Fi, M.Soudrznost, M.PevnostSite, M.UnosnostSpoje, M.VzdalenostPricek};
}

void RecordToMaterial(const TIO_Material_Rec& R, TZaruroMaterial& M) {
  M.Nazev = R.Nazev;
  M.Gama = R.Gama;
  M.Fi = R.Fi;
  M.Soudrznost = R.Soudrznost;
  M.PevnostSite = R.PevnostSite;
  M.UnosnostSpoje = R.UnosnostSpoje;
  M.VzdalenostPricek = R.VzdalenostPricek;
}

TSubForm_Zaruro_Material::TSubForm_Zaruro_Material(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Zaruro_Material"));
  setWindowTitle(Q("Materiál"));
  setMinimumSize(650, 160);
  CG_Materialy = new TCellGrid(this);
  CG_Materialy->setObjectName(QStringLiteral("CG_Materialy"));
  CG_Materialy->SetMode(cmListbox);
  CG_Materialy->Appereance().SetHeaderRowCount(2);
  TC_Nazev = new TTextEditCell(this);
  TColumn* column = CG_Materialy->Columns().Add();
  column->SetCell(TC_Nazev);
  column->SetEnabled(false);
  column->SetWidth(220);
  column->Header().Row0()->SetCaption(Q("Název"));
  column->Header().Row1()->SetCaption(Q("materiálu"));
  CG_Materialy->SetScrollbars(ssVertical);
  // Rows count from 0 but are numbered from 1, so row 0 shows "1".
  CG_Materialy->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Materialy->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Materialy->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The grid holds no names itself; it asks for each cell's text here. Any column but 0 is an
  // internal error, and a row with no material behind it leaves the cell as it is.
  CG_Materialy->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0) RaiseInternalError(kUnit, 1);
    if (!Document) return;
    const TZaruroMaterialList& list = Document->GetMaterialy();
    const std::int32_t i = Row + list.GetBaseIndex();
    if (list.ValidIndex(i)) static_cast<TTextEditCell*>(Cell)->SetText(QString::fromStdString(list.GetMaterial(i)->Nazev));
  };
  CG_Materialy->OnLFocus = [this](TCustomCellGrid*, int) {
    if (!Updating) ShowValues();
  };
  CG_Materialy->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };

  auto button = [this](const char* Name, const char* Caption) {
    auto* b = new QPushButton(Q(Caption), this);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  BB_Pridat = button("BB_Pridat", "&Přidat");
  BB_Vsunout = button("BB_Vsunout", "&Vsunout");
  BB_Editovat = button("BB_Editovat", "&Editovat");
  BB_Odstranit = button("BB_Odstranit", "O&dstranit");
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });

  auto group = [this](const char* Caption) {
    auto* g = new QGroupBox(Q(Caption), this);
    QFont bold = g->font();
    bold.setBold(true);
    g->setFont(bold);
    return g;
  };
  GB_Vypln = group("Výplň");
  GB_Pletivo = group("Pletivo");
  struct Row {
    QGroupBox* group;
    const char* caption;
    QLabel** value;
    const char* name;
    std::int32_t quantity;
    const char* colour;
  };
  // The table holds the addresses of the label members, so the loop can create each label and
  // store it in its member. Both groups must exist before this point, because their pointers are
  // copied into the rows.
  const Row rows[] = {
      {GB_Vypln, "γ :", &LA_Gama, "LA_Gama", ql_unit::kUnitWeight, "maroon"},
      {GB_Vypln, "φ :", &LA_Fi, "LA_Fi", ql_unit::kAngle, "maroon"},
      {GB_Vypln, "c :", &LA_Soudrznost, "LA_Soudrznost", ql_unit::kStress, "maroon"},
      {GB_Pletivo, "Pevnost sítě :", &LA_PevnostSite, "LA_PevnostSite", -1, "blue"},
      {GB_Pletivo, "Vzdál. příček :", &LA_VzdalenostPricek, "LA_VzdalenostPricek", ql_unit::kMainLength, "blue"},
      {GB_Pletivo, "Únosnost spoje :", &LA_UnosnostSpoje, "LA_UnosnostSpoje", -1, "blue"},
  };
  QGridLayout* grids[2] = {new QGridLayout(GB_Vypln), new QGridLayout(GB_Pletivo)};
  // Each group counts its own rows: "Pevnost sítě :" is the fourth entry of the table but goes to
  // row 0 of the second grid.
  int at[2] = {0, 0};
  for (const Row& r : rows) {
    const int g = r.group == GB_Vypln ? 0 : 1;
    auto* caption = new QLabel(Q(r.caption), r.group);
    *r.value = new QLabel(r.group);
    (*r.value)->setObjectName(QLatin1String(r.name));
    (*r.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*r.value)->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(r.colour)));
    auto* unit = new QLabel(Bracketed(r.quantity), r.group);
    grids[g]->addWidget(caption, at[g], 0);
    grids[g]->addWidget(*r.value, at[g], 1);
    grids[g]->addWidget(unit, at[g], 2);
    // The caption and unit of this row are kept as members because UpdateButtons enables and
    // disables them by name.
    if (r.value == &LA_UnosnostSpoje) LA_UnosnostSpoje_1 = caption, LA_U_UnosnostSpoje = unit;
    ++at[g];
  }
  // Must stay last, since it touches the buttons, the groups and the labels made above. With an
  // empty grid it starts them disabled.
  UpdateButtons();
}

// A document of another type is treated as none, which leaves an empty list. The flag is set while
// the row count changes, so that a focus callback does not show values halfway through.
void TSubForm_Zaruro_Material::SetDocument(TQLBase* ADocument) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TZaruroBase*>(ADocument);
  CG_Materialy->Rows().SetCount(Document ? Document->GetMaterialy().GetCount() : 0);
  CG_Materialy->Cells()->RefreshAll();
  // Cleared first because ShowValues leaves the labels untouched when no valid row is focused;
  // without this the previous document's numbers would stay visible.
  for (QLabel* l : {LA_Gama, LA_Fi, LA_Soudrznost, LA_PevnostSite, LA_VzdalenostPricek, LA_UnosnostSpoje}) l->clear();
  updatingGuard.Release();
  UpdateButtons();
  ShowValues();
}

void TSubForm_Zaruro_Material::Refresh() { SetDocument(Document); }

// Buttons and value groups keep fixed widths and the grid gets the rest, but at least 100 pixels.
// At the minimum width of 650 the grid gets 650 - 243 - 90 - 8 = 309, and the groups run from 403
// to 646.
void TSubForm_Zaruro_Material::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  const int h = height(), w = width();
  const int info = 243, buttons = 90;
  const int gridWidth = std::max(100, w - info - buttons - 8);
  CG_Materialy->setGeometry(0, 0, gridWidth, h);
  int y = 2;
  for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Editovat, BB_Odstranit}) {
    b->setGeometry(gridWidth + 4, y, buttons - 4, 25);
    y += 29;
  }
  GB_Vypln->setGeometry(gridWidth + buttons + 4, 0, info, h / 2);
  // The lower group takes h - h / 2, so an odd height loses no pixel: 161 splits into 80 and 81.
  GB_Pletivo->setGeometry(gridWidth + buttons + 4, h / 2, info, h - h / 2);
}

std::int32_t TSubForm_Zaruro_Material::FocusedRow() const { return CG_Materialy->Cells()->FocusedRow(); }

// The add button is left out on purpose of use: it must work with an empty list, while everything
// here needs a material.
void TSubForm_Zaruro_Material::UpdateButtons() {
  const bool any = CG_Materialy->Rows().Count() > 0;
  for (QWidget* w : {static_cast<QWidget*>(BB_Vsunout), static_cast<QWidget*>(BB_Editovat),
                     static_cast<QWidget*>(BB_Odstranit), static_cast<QWidget*>(GB_Pletivo),
                     static_cast<QWidget*>(GB_Vypln), static_cast<QWidget*>(LA_UnosnostSpoje_1),
                     static_cast<QWidget*>(LA_UnosnostSpoje), static_cast<QWidget*>(LA_U_UnosnostSpoje)})
    w->setEnabled(any);
}

// Returns without changing the labels when there is no document or the focused row has no
// material.
void TSubForm_Zaruro_Material::ShowValues() {
  const TZaruroMaterialList* list = Document ? &Document->GetMaterialy() : nullptr;
  const std::int32_t i = FocusedRow() + (list ? list->GetBaseIndex() : 0);
  if (!list || !list->ValidIndex(i)) return;
  const TZaruroMaterial& m = *list->GetMaterial(i);
  const auto show = [](QLabel* L, std::int32_t Quantity, double V) {
    L->setText(QString::fromStdString(Quantity < 0 ? FixedText(V, 2) : QuantityText(Quantity, V)));
  };
  show(LA_Gama, ql_unit::kUnitWeight, m.Gama);
  show(LA_Fi, ql_unit::kAngle, m.Fi);
  show(LA_Soudrznost, ql_unit::kStress, m.Soudrznost);
  show(LA_PevnostSite, -1, m.PevnostSite);
  show(LA_VzdalenostPricek, ql_unit::kMainLength, m.VzdalenostPricek);
  show(LA_UnosnostSpoje, -1, m.UnosnostSpoje);
}

// Starts from a default material, takes over the focused one if there is one, and then replaces
// the name. With three materials in the list the new name ends in 4. Without a document the
// defaults are returned with their own name.
TIO_Material_Rec TSubForm_Zaruro_Material::Template() const {
  TIO_Material_Rec r = MaterialToRecord(TZaruroMaterial{});
  if (Document) {
    const TZaruroMaterialList& list = Document->GetMaterialy();
    const std::int32_t i = FocusedRow() + list.GetBaseIndex();
    if (CG_Materialy->Rows().Count() > 0 && list.ValidIndex(i)) r = MaterialToRecord(*list.GetMaterial(i));
    r.Nazev = kNewName + std::to_string(list.GetCount() + 1);
  }
  return r;
}

// Runs the dialog to its end and returns true only when it was accepted. Exceptions of other types
// than EVeltException pass through to the caller.
bool TSubForm_Zaruro_Material::OpenDialog(std::int32_t Mode, std::int32_t Index, const TIO_Material_Rec& Template) {
  try {
    TQL_Dlg_1_Material dialog(this);
    dialog.Setup(Mode, Template, Index);
    // Both corners are in screen coordinates: the grid's lower left and its upper left, two places
    // the dialog can be set against.
    const QPoint above = CG_Materialy->mapToGlobal(QPoint(0, 0));
    const QPoint below = CG_Materialy->mapToGlobal(QPoint(0, CG_Materialy->height()));
    PlaceFormAtPoint(&dialog, below, above);
    return dialog.Execute() == QDialog::Accepted;
  } catch (const EVeltException&) {
    // A dialog that fails counts as cancelled.
    return false;
  }
}

void TSubForm_Zaruro_Material::BB_PridatClick() {
  OpenDialog(1, 0, Template());
  UpdateButtons();
}

// The focused row is the insert position, so nothing happens without a valid one.
void TSubForm_Zaruro_Material::BB_VsunoutClick() {
  if (!Document) return;
  const std::int32_t i = FocusedRow() + Document->GetMaterialy().GetBaseIndex();
  if (!Document->GetMaterialy().ValidIndex(i)) return;
  OpenDialog(3, i, Template());
  UpdateButtons();
}

// Also reached by a double click in the grid, which may come with no document or no valid row;
// both are checked. The material's own values are passed, name included, not those of Template.
void TSubForm_Zaruro_Material::BB_EditovatClick() {
  if (!Document) return;
  const TZaruroMaterialList& list = Document->GetMaterialy();
  const std::int32_t i = FocusedRow() + list.GetBaseIndex();
  if (!list.ValidIndex(i)) return;
  OpenDialog(2, i, MaterialToRecord(*list.GetMaterial(i)));
  UpdateButtons();
}

// Blocks point straight at their material, so these pointers are reset before the list drops it;
// in the other order they would refer to a removed entry. The document must be set and Index
// valid, which the caller ensures.
void TSubForm_Zaruro_Material::DeleteMaterial(std::int32_t Index) {
  TZaruroMaterialList& list = Document->GetMaterialy();
  const TZaruroMaterial* m = list.GetMaterial(Index);
  TZaruroBlokList& blocks = Document->GetBloky();
  for (std::int32_t i = blocks.GetBaseIndex(); i <= blocks.GetLastIndex(); ++i)
    if (blocks.GetBlok(i)->Material == m) blocks.GetBlok(i)->Material = nullptr;
  list.AtClear(Index);
}

// Deletes the selected rows or, with none selected, the focused one, after a confirmation. Each
// refusal returns before anything has changed, so the code at the end runs only after the deletion
// branch.
void TSubForm_Zaruro_Material::BB_OdstranitClick() {
  if (!Document) return;
  TZaruroMaterialList& list = Document->GetMaterialy();
  TRows& rows = CG_Materialy->Rows();
  if (rows.LSelectedCount() == 0) {
    const std::int32_t row = FocusedRow();
    // With no focus or an empty grid there is no row to delete, and the user gets a message
    // instead.
    if (row < 0 || row >= rows.Count()) {
      AppMessageDlg("Pozice pro zrušení materaiálu v řádku není správně nastavena.\rKončím odstranění materiálu!",
                    mkError, mbOK, 0, -1);
      return;
    }
    const std::int32_t i = row + list.GetBaseIndex();
    if (AppMessageDlg("Opravdu odstranit materiál: " + list.GetMaterial(i)->Nazev, mkConfirmation, mbYesNo, 0, -1) !=
        mrYes)
      return;
    // Between the two deletions the grid has one row more than the list has materials. The flag
    // keeps a focus change in that moment from showing a wrong material.
    const velt::ScopedFlag updatingGuard(Updating);
    DeleteMaterial(i);
    rows.Delete(row);
  } else {
    char question[200];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané materiály (aktuální počet: %d z %d)",
                  rows.LSelectedCount(), rows.Count());
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    const velt::ScopedFlag updatingGuard(Updating);
    // The index moves on only past rows that stay, because after a deletion the next row slides
    // into the same place. With rows 1 and 2 of 0 to 3 selected, r is 1 for both deletions, then
    // the old row 3 is at 1 and r ends at 2.
    std::int32_t r = 0;
    while (r < rows.Count()) {
      if (rows.LSelected(r)) {
        // List and grid shrink together, so r plus the base index still names the material of row
        // r.
        DeleteMaterial(r + list.GetBaseIndex());
        rows.Delete(r);
      } else {
        ++r;
      }
    }
  }
  // The document is told first, then the grid rereads its names, as the rows after a deleted one
  // now stand for other materials.
  Document->DataChanged();
  CG_Materialy->Cells()->RefreshAll();
  UpdateButtons();
  ShowValues();
}
