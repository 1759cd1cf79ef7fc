/*
 * Builds three grid tables for the line loads and fills their cells on request. The shared base
 * makes column 0, the line number, so a table's ReadCell offers the cell to ReadNumber first and
 * handles the columns from 1 on itself. The load is looked up by row at each read and no load
 * pointer is kept here. In the force table the meaning of the value columns depends on the focused
 * load, so their captions are rewritten on a focus change and after Refresh.
 */
#include "DS_SubForm_Zat_Linii.h"

#include "DS_Dlg_1Item.h"
#include "DS_Dlg_Zat_Vyber.h"
#include "DS_DlgSupp.h"
#include "DS_Linie.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_Zatizeni.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "RCCells.h"
#include "RCGrid.h"

namespace velt::plate {

namespace {

// The SupportKind for which the deformation table shows a value; a component of another kind gets
// a blank cell.
constexpr std::int32_t kFixed = 1;

QString Q(const std::string& S) { return QString::fromStdString(S); }

template <class C>
C* NewCell(QWidget* Parent, const char* Name) {
  // QLatin1String takes the name byte by byte, so names passed here have to stay plain ASCII.
  auto* c = new C(Parent);
  c->setObjectName(QLatin1String(Name));
  return c;
}

// Columns are numbered in the order of these calls, and ReadCell relies on those numbers, so a new
// column in the middle shifts the ones after it. A Width of 0 leaves the grid's own width.
TColumn* AddColumn(TCellGrid* Grid, TCell* Cell, const QString& Caption, int Width) {
  TColumn* column = Grid->Columns().Add();
  column->SetCell(Cell);
  if (Width > 0) column->SetWidth(Width);
  column->Header().Row0()->SetCaption(Caption);
  return column;
}

// A value column of a quantity: its format, its range (the quantity's bound either way unless the
// value has its own) and the caption with the unit.
TFloatEditCell* QuantityColumn(TCellGrid* Grid, const char* Name, const QString& Caption, units::IFU_Base* Unit,
                               const TEntryRange* Range = nullptr) {
  auto* cell = NewCell<TFloatEditCell>(Grid, Name);
  if (Range) QuantityEdit(cell->Data(), Unit, *Range);
  else QuantityEdit(cell->Data(), Unit, -kHuge, kHuge, false);
  // The unit label is appended as it comes, which is why the callers end their captions with a
  // space.
  AddColumn(Grid, cell, Caption + UnitLabelText(Unit), 140);
  return cell;
}

}  // namespace

TSubForm_ZatLiniiBase::TSubForm_ZatLiniiBase(QWidget* Parent, const QString& Caption, int HeaderRows)
    : TDS_SubForm_ZatBase(Parent, 2, Caption) {
  Grid->setObjectName(QStringLiteral("CG_ZatLinii"));
  Grid->Appereance().SetHeaderRowCount(HeaderRows);
  IE_CisloLinie = NewCell<TIntEditCell>(Grid, "IE_CisloLinie");
  IE_CisloLinie->AttrFormat()->SetPlaces(5);
  TColumn* number = AddColumn(Grid, IE_CisloLinie, QStringLiteral("Číslo linie"), 80);
  // Row1 of the header is used only when the table asked for two header rows; the one-line caption
  // set above is then split over both.
  if (HeaderRows == 2) {
    number->Header().Row0()->SetCaption(QStringLiteral("Číslo"));
    number->Header().Row1()->SetCaption(QStringLiteral("linie"));
  }
}

// True means the cell is done and the caller must stop; false leaves the cell untouched for the
// caller's own columns. A load without a line shows 0.
bool TSubForm_ZatLiniiBase::ReadNumber(const TDSZatLinie& Load, std::int32_t Column, TCell* Cell) {
  if (Column != 0) return false;
  static_cast<TIntEditCell*>(Cell)->SetValue(Load.Line ? Load.Line->Number : 0);
  return true;
}

// ---- Force ----------------------------------------------------------------------------------------

TSubform_ZatSilLinii::TSubform_ZatSilLinii(QWidget* Parent)
    : TSubForm_ZatLiniiBase(Parent, QStringLiteral("Silové zatížení linií"), 2) {
  setObjectName(QStringLiteral("Subform_ZatSilLinii"));
  resize(711, 326);
  DC_TypZatiz = NewCell<TDropDownCell>(Grid, "DC_TypZatiz");
  DC_SmerZatiz = NewCell<TDropDownCell>(Grid, "DC_SmerZatiz");
  QStringList types, directions;
  // Both lists are filled in code order, so an item's index equals the number given to the text
  // function: 0 to 5 for the type, 0 to 2 for the direction.
  for (int i = 0; i <= 5; ++i) types << Q(TextRozlozeniZatLinie(i));
  for (int i = 0; i <= 2; ++i) directions << Q(TextSmeruZatLinie(i));
  DC_TypZatiz->SetItems(types);
  DC_SmerZatiz->SetItems(directions);
  TColumn* type = AddColumn(Grid, DC_TypZatiz, QStringLiteral("Typ"), 200);
  type->Header().Row1()->SetCaption(QStringLiteral("zatížení"));
  TColumn* direction = AddColumn(Grid, DC_SmerZatiz, QStringLiteral("Směr"), 100);
  direction->Header().Row1()->SetCaption(QStringLiteral("zatížení"));
  const char* names[4] = {"FC_VelikostPoc", "FC_VelikostKon", "FC_VzdalenostPoc", "FC_DelkaZatiz"};
  // These become columns 3 to 6, after number, type and direction; UpdateColumnCaptions counts on
  // that start. Only the first has a top caption, sized for all four.
  for (int i = 0; i < 4; ++i) {
    FC_Velikost[i] = NewCell<TFloatEditCell>(Grid, names[i]);
    FC_Velikost[i]->AttrFormat()->SetPlaces(11);
    TColumn* column = AddColumn(Grid, FC_Velikost[i], i == 0 ? QStringLiteral("Velikost") : QString(), 0);
    if (i == 0) column->Header().Row0()->SetSize(4);
  }
  Grid->OnLFocus = [this](TCustomCellGrid*, int) { UpdateColumnCaptions(); };
}

// A row without a line load leaves the cell as it is.
void TSubform_ZatSilLinii::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = dynamic_cast<TDSZatLinie*>(LoadAt(Row));
  if (load && !ReadNumber(*load, Column, Cell)) ReadLineForceCell(*load, Column, Cell, kSubFormZatSilLiniiUnit, 6, 5, 7);
}

// The captions start empty, so with no load focused the four headers are cleared instead of
// keeping those of the previous load.
void TSubform_ZatSilLinii::UpdateColumnCaptions() {
  QString captions[4];
  if (auto* load = dynamic_cast<TDSZatLinie*>(LoadAt(FocusedRow())))
    LineForceCaptions(load->Kind, load->Direction, captions, kSubFormZatSilLiniiUnit, 4, 1);
  for (int i = 0; i < 4; ++i) Grid->Columns().Items(3 + i)->Header().Row1()->SetCaption(captions[i]);
}

void TSubform_ZatSilLinii::Refresh() {
  // The base goes first, so the captions are taken from the load that is focused once the refresh
  // is done.
  TSubForm_ZatLiniiBase::Refresh();
  UpdateColumnCaptions();
}

// ---- Deformation ----------------------------------------------------------------------------------

TSubForm_ZatDefLinii::TSubForm_ZatDefLinii(QWidget* Parent)
    : TSubForm_ZatLiniiBase(Parent, QStringLiteral("Deformační zatížení linií"), 1) {
  setObjectName(QStringLiteral("SubForm_ZatDefLinii"));
  resize(608, 243);
  FC_Wz = QuantityColumn(Grid, "FC_Wz", QStringLiteral("Wz "), DisplacementUnit());
  FC_Fit = QuantityColumn(Grid, "FC_Fit", QStringLiteral("Fit "), RotationUnit());
}

void TSubForm_ZatDefLinii::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = dynamic_cast<TDSZatLinie*>(LoadAt(Row));
  if (!load || ReadNumber(*load, Column, Cell)) return;
  // The check stands before Column - 1 is used as an index into Values.
  if (Column != 1 && Column != 2) RaiseInternalError(kSubFormZatDefLiniiUnit, 1);
  // Column 1 pairs SupportW with Values[0], column 2 pairs SupportFiT with Values[1]. A load
  // without a line has no support to ask, so both its cells stay blank.
  const TSupportComponent* support = !load->Line ? nullptr : Column == 1 ? &load->Line->SupportW : &load->Line->SupportFiT;
  auto* cell = static_cast<TFloatEditCell*>(Cell);
  if (support && support->SupportKind == kFixed) cell->SetValue(load->Values[Column - 1]);
  else cell->SetText(QString());
}

// ---- Temperature ----------------------------------------------------------------------------------

TSubForm_ZatTepLinii::TSubForm_ZatTepLinii(QWidget* Parent)
    : TSubForm_ZatLiniiBase(Parent, QStringLiteral("Teplotní zatížení linií"), 1) {
  setObjectName(QStringLiteral("SubForm_ZatTepLinii"));
  resize(514, 238);
  FEC_RozdilTeplot =
      QuantityColumn(Grid, "FEC_RozdilTeplot", QStringLiteral("Rozdíl teplot \\Sd\\_T\\N\\- "), TemperatureUnit(),
                     &kTemperatureRange);
  FEC_Vyska = QuantityColumn(Grid, "FEC_Vyska", QStringLiteral("Výška H "), LengthUnit(), &kTemperatureHeightRange);
}

// The value index does not follow the column number here: column 1 reads Values[0], column 2 reads
// Values[2], and Values[1] has no column in this table.
void TSubForm_ZatTepLinii::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = dynamic_cast<TDSZatLinie*>(LoadAt(Row));
  if (!load || ReadNumber(*load, Column, Cell)) return;
  // ΔT first, the height third.
  if (Column == 1) static_cast<TFloatEditCell*>(Cell)->SetValue(load->Values[0]);
  else if (Column == 2) static_cast<TFloatEditCell*>(Cell)->SetValue(load->Values[2]);
  else RaiseInternalError(kSubFormZatTepLiniiUnit, 1);
}

}  // namespace velt::plate
