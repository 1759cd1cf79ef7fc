/*
 * Shows the loads of a collection in a list box grid and hands back the row the user picked,
 * leaving the edit or the removal itself to the caller. The common base builds the grid and the
 * buttons, while the two derived dialogs add the columns, fill the cells on demand from the
 * collection and caption the value columns for the focused row. The order is construct, Prepare,
 * exec, Chosen. The collection is held by pointer, so it must outlive the dialog and keep its rows
 * while the dialog is open.
 */
#include "DS_Dlg_Zat_Vyber.h"
#include "DS_Dlg_1Item.h"

#include "DS_DlgSupp.h"
#include "DS_Items.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Fills both header rows, so the grid must already have two of them; the base constructor sets
// that before a derived one adds columns. A Width of 0 leaves the column at the width the grid
// gave it.
TColumn* AddColumn(TCellGrid* Grid, TCell* Cell, const QString& Row0, const QString& Row1, int Width) {
  TColumn* column = Grid->Columns().Add();
  column->SetCell(Cell);
  if (Width > 0) column->SetWidth(Width);
  column->Header().Row0()->SetCaption(Row0);
  column->Header().Row1()->SetCaption(Row1);
  return column;
}

template <class C>
C* NewCell(QWidget* Parent, const char* Name) {
  auto* c = new C(Parent);
  c->setObjectName(QLatin1String(Name));
  return c;
}

}  // namespace

// One cell object serves a whole column, so each call has to set it up afresh for its row. A nil
// Unit means the row has no such value: the text is cleared and Value is ignored.
void ShowQuantityCell(TFloatEditCell* Cell, units::IFU_Base* Unit, double Value) {
  if (!Unit) {
    Cell->SetText(QString());
    return;
  }
  // The row's quantity gives the cell its format and bound.
  QuantityEdit(Cell->Data(), Unit, -kHuge, kHuge, false);
  // Follows QuantityEdit, which also sets the format, so that the eleven places have the last
  // word.
  Cell->AttrFormat()->SetPlaces(11);
  Cell->SetValue(Value);
}

// ---- The common part ------------------------------------------------------------------------------

TDlg_VyberZatBase::TDlg_VyberZatBase(QWidget* Parent, const char* Unit) : TDS_Dlg_ZatBase(Parent), FUnit(Unit) {
  GB_InfoZS->hide();
  GB_InfoVyber->hide();
  Grid = new TCellGrid(this);
  Grid->SetMode(cmListbox);
  Grid->Appereance().SetHeaderRowCount(2);
  Grid->SetScrollbars(ssVertical);
  Grid->Rows().SetLSelectableAll(false);
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // What the value columns mean depends on the load, so the captions follow the focused row.
  Grid->OnLFocus = [this](TCustomCellGrid*, int) { UpdateColumnCaptions(); };
  auto button = [this](const char* Name, const char* Text) {
    auto* b = new QPushButton(QString::fromUtf8(Text), this);
    b->setObjectName(QLatin1String(Name));
    // Qt makes the push buttons of a dialog auto-default, and Enter would then press whichever had
    // the focus. Prepare names the one default button instead.
    b->setAutoDefault(false);
    return b;
  };
  BB_Editovat = button("BB_Editovat", "&Editovat");
  BB_Storno = button("BB_Storno", "&Storno");
  BB_Odstranit = button("BB_Odstranit", "&Odstranit");
  // Shared by both action buttons, since the caller already knows the mode and needs only the row.
  // The range check matters for an empty collection: Prepare still focuses row 0, 0 < 0 fails and
  // the choice is -1, although the dialog closes as accepted.
  auto choose = [this] {
    const std::int32_t row = Grid->Cells()->FocusedRow();
    FChosen = FLoads && row >= 0 && row < FLoads->GetCount() ? row : -1;
    accept();
  };
  connect(BB_Editovat, &QPushButton::clicked, this, choose);
  connect(BB_Odstranit, &QPushButton::clicked, this, choose);
  connect(BB_Storno, &QPushButton::clicked, this, [this] {
    FChosen = -1;
    reject();
  });
  // Neither layout has a parent yet. The derived constructor puts FSide into FRow and FRow into
  // Body, which gives both an owner.
  FRow = new QHBoxLayout;
  FSide = new QVBoxLayout;
  FSide->addWidget(BB_Editovat);
  FSide->addWidget(BB_Storno);
  FSide->addWidget(BB_Odstranit);
  FSide->addStretch(1);
}

// Mode 2 offers editing and mode 5 removal; another mode raises internal error ModeError of the
// unit before the collection is taken over. Must run before exec, as it is what binds the grid to
// the loads.
void TDlg_VyberZatBase::Prepare(std::int32_t Mode, const TWRCollection& Loads, int ModeError) {
  switch (Mode) {
    case 2:
      BB_Editovat->show();
      BB_Odstranit->hide();
      BB_Editovat->setDefault(true);
      break;
    case 5:
      BB_Editovat->hide();
      BB_Odstranit->show();
      // "&Odstranit" takes the place of "&Editovat" at the top of the column.
      FSide->removeWidget(BB_Odstranit);
      FSide->insertWidget(0, BB_Odstranit);
      BB_Odstranit->setDefault(true);
      break;
    default: RaiseInternalError(FUnit, ModeError);
  }
  // Set before the grid is touched, because the cell reads and the captions go through FLoads and
  // show nothing while it is nil.
  FLoads = &Loads;
  Grid->Rows().SetCount(Loads.GetCount());
  Grid->Cells()->SetFocusedRow(0);
  Grid->Cells()->RefreshAll();
  // Called directly, so the first captions do not depend on the grid reporting a focus change.
  UpdateColumnCaptions();
}

void TDlg_VyberZatBase::showEvent(QShowEvent* Event) {
  TDS_Dlg_ZatBase::showEvent(Event);
  ArrangeInfo();
  Grid->setFocus();
}

// ---- Lines ----------------------------------------------------------------------------------------

TDlg_VyberZatLinie::TDlg_VyberZatLinie(QWidget* Parent) : TDlg_VyberZatBase(Parent, kVyberZatLinieUnit) {
  setObjectName(QStringLiteral("Dlg_VyberZatLinie"));
  setWindowTitle(QStringLiteral("Vyberte silové zatížení linie"));
  resize(712, 213);
  Grid->setObjectName(QStringLiteral("CG_ZatLinii"));
  IEC_Cislo = NewCell<TIntEditCell>(Grid, "IEC_Cislo");
  IEC_Cislo->AttrFormat()->SetPlaces(5);
  DC_TypZatiz = NewCell<TDropDownCell>(Grid, "DC_TypZatiz");
  DC_SmerZatiz = NewCell<TDropDownCell>(Grid, "DC_SmerZatiz");
  QStringList types, directions;
  for (int i = 0; i <= 5; ++i) types << Q(TextRozlozeniZatLinie(i));
  for (int i = 0; i <= 2; ++i) directions << Q(TextSmeruZatLinie(i));
  DC_TypZatiz->SetItems(types);
  DC_SmerZatiz->SetItems(directions);
  const char* names[4] = {"FC_VelikostPoc", "FC_VelikostKon", "FC_VzdalenostPoc", "FC_DelkaZatiz"};
  AddColumn(Grid, IEC_Cislo, QStringLiteral("Číslo"), QStringLiteral("linie"), 40);
  AddColumn(Grid, DC_TypZatiz, QStringLiteral("Typ"), QStringLiteral("zatížení"), 200);
  AddColumn(Grid, DC_SmerZatiz, QStringLiteral("Směr"), QStringLiteral("zatížení"), 100);
  for (int i = 0; i < 4; ++i) {
    FC_Velikost[i] = NewCell<TFloatEditCell>(Grid, names[i]);
    FC_Velikost[i]->AttrFormat()->SetPlaces(11);
    // Width 0 here keeps the default width. Only the first of the four value columns has an upper
    // caption, and its header cell is sized to reach over all four.
    TColumn* column = AddColumn(Grid, FC_Velikost[i], i == 0 ? QStringLiteral("Velikost") : QString(), QString(), 0);
    if (i == 0) column->Header().Row0()->SetSize(4);
  }
  Grid->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) { ReadCell(Row, Column, Cell); };
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  auto* gl = new QVBoxLayout(group);
  gl->addWidget(Grid);
  FRow->addWidget(group, 1);
  FRow->addLayout(FSide);
  Body->addLayout(FRow, 1);
}

// A row without a load, or with one of another type, leaves the cell untouched. A load with no
// line shows number 0.
void TDlg_VyberZatLinie::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = FLoads ? dynamic_cast<const TDSZatLinie*>(FLoads->ItemOrNil(Row)) : nullptr;
  if (!load) return;
  if (Column == 0) static_cast<TIntEditCell*>(Cell)->SetValue(load->Line ? load->Line->Number : 0);
  else ReadLineForceCell(*load, Column, Cell, kVyberZatLinieUnit, 2, 5, 3);
}

// Unit and the three error numbers come from the caller, so a failure is reported under the
// caller's own unit. The cell must match the column, since the casts are unchecked: drop-down for
// 1 and 2, float for 3 to 6. Column 5, for example, shows Values[2] in the quantity
// LineForceCellUnit gives for this kind, direction and position 2, or stays blank where that is
// nil.
void ReadLineForceCell(const TDSZatLinie& Load, std::int32_t Column, TCell* Cell, const char* Unit, int TypeError,
                       int DirectionError, int ColumnError) {
  switch (Column) {
    case 1:
      if (Load.Kind < 0 || Load.Kind > 4) RaiseInternalError(Unit, TypeError);
      static_cast<TDropDownCell*>(Cell)->SetItemIndex(Load.Kind);
      return;
    case 2:
      if (Load.Direction < 0 || Load.Direction > 2) RaiseInternalError(Unit, DirectionError);
      static_cast<TDropDownCell*>(Cell)->SetItemIndex(Load.Direction);
      return;
    case 3:
    case 4:
    case 5:
    case 6:
      ShowQuantityCell(static_cast<TFloatEditCell*>(Cell), LineForceCellUnit(Load.Kind, Load.Direction, Column - 3),
                       Load.Values[Column - 3]);
      return;
    default: RaiseInternalError(Unit, ColumnError);
  }
}

// With no load in the focused row the captions stay empty and so wipe the previous ones. The value
// columns start at index 3, after number, type and direction.
void TDlg_VyberZatLinie::UpdateColumnCaptions() {
  QString captions[4];
  const std::int32_t row = Grid->Cells()->FocusedRow();
  if (auto* load = FLoads ? dynamic_cast<const TDSZatLinie*>(FLoads->ItemOrNil(row)) : nullptr)
    LineForceCaptions(load->Kind, load->Direction, captions, kVyberZatLinieUnit, 1, 4);
  for (int i = 0; i < 4; ++i) Grid->Columns().Items(3 + i)->Header().Row1()->SetCaption(captions[i]);
}

// ---- Macro-elements -------------------------------------------------------------------------------

TDlg_VyberZatMakroprvku::TDlg_VyberZatMakroprvku(QWidget* Parent)
    : TDlg_VyberZatBase(Parent, kVyberZatMakroprvkuUnit) {
  setObjectName(QStringLiteral("Dlg_VyberZatMakroprvku"));
  setWindowTitle(QStringLiteral("Silové zatížení makroprvku"));
  resize(715, 308);
  Grid->setObjectName(QStringLiteral("CG_ZatMakroprvku"));
  IEC_Cislo = NewCell<TIntEditCell>(Grid, "IEC_Cislo");
  IEC_Cislo->AttrFormat()->SetPlaces(5);
  DC_TypZatiz = NewCell<TDropDownCell>(Grid, "DC_TypZatiz");
  QStringList types;
  for (int i = 0; i <= 2; ++i) types << Q(TextRozlozeniZatMakroprvku(i));
  DC_TypZatiz->SetItems(types);
  AddColumn(Grid, IEC_Cislo, QStringLiteral("Číslo"), QStringLiteral("makroprvku"), 75);
  AddColumn(Grid, DC_TypZatiz, QStringLiteral("Typ"), QStringLiteral("zatížení"), 200);
  const char* names[3] = {"FC_F1", "FC_F2", "FC_F3"};
  for (int i = 0; i < 3; ++i) {
    FC_F[i] = NewCell<TFloatEditCell>(Grid, names[i]);
    QuantityEdit(FC_F[i]->Data(), AreaLoadUnit(), -kHuge, kHuge, false);
    TColumn* column = AddColumn(Grid, FC_F[i], i == 0 ? QStringLiteral("Velikost") : QString(), QString(), 0);
    if (i == 0) column->Header().Row0()->SetSize(3);
  }
  Grid->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) { ReadCell(Row, Column, Cell); };
  TE_SouradniceBodu = new QLineEdit(this);
  TE_SouradniceBodu->setObjectName(QStringLiteral("TE_SouradniceBodu"));
  TE_SouradniceBodu->setReadOnly(true);
  TE_SouradniceBodu->setFixedHeight(22);
  auto* left = new QVBoxLayout;
  left->addWidget(Grid, 1);
  left->addWidget(TE_SouradniceBodu);
  FRow->addLayout(left, 1);
  FRow->addLayout(FSide);
  Body->addLayout(FRow, 1);
}

// Kind 0 has a single value: column 2 shows Values[0], while 3 and 4 get a nil unit and come out
// blank. Kind 1 fills all three, so column 4 shows Values[2].
void TDlg_VyberZatMakroprvku::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = FLoads ? dynamic_cast<const TDSZatMakroprvku*>(FLoads->ItemOrNil(Row)) : nullptr;
  if (!load) return;
  switch (Column) {
    case 0: static_cast<TIntEditCell*>(Cell)->SetValue(load->Macro ? load->Macro->Number : 0); return;
    case 1:
      if (load->Kind < 0 || load->Kind > 1) RaiseInternalError(kVyberZatMakroprvkuUnit, 9);
      static_cast<TDropDownCell*>(Cell)->SetItemIndex(load->Kind);
      return;
    case 2:
    case 3:
    case 4:
      if (load->Kind == 0) {
        if (Column > 4) RaiseInternalError(kVyberZatMakroprvkuUnit, 7);
        ShowQuantityCell(static_cast<TFloatEditCell*>(Cell), Column == 2 ? AreaLoadUnit() : nullptr, load->Values[0]);
      } else if (load->Kind == 1) {
        ShowQuantityCell(static_cast<TFloatEditCell*>(Cell), AreaLoadUnit(), load->Values[Column - 2]);
      } else {
        RaiseInternalError(kVyberZatMakroprvkuUnit, 9);
      }
      return;
    default: RaiseInternalError(kVyberZatMakroprvkuUnit, load->Kind == 0 ? 7 : 8);
  }
}

// The value columns start at 2 here, as there is no direction column. The line under the grid
// follows the same focused row and is cleared when it holds no load.
void TDlg_VyberZatMakroprvku::UpdateColumnCaptions() {
  QString captions[3];
  const std::int32_t row = Grid->Cells()->FocusedRow();
  auto* load = FLoads ? dynamic_cast<const TDSZatMakroprvku*>(FLoads->ItemOrNil(row)) : nullptr;
  if (load) MacroForceCaptions(load->Kind, captions, kVyberZatMakroprvkuUnit, 1);
  for (int i = 0; i < 3; ++i) Grid->Columns().Items(2 + i)->Header().Row1()->SetCaption(captions[i]);
  TE_SouradniceBodu->setText(load ? MacroPointsText(*load) : QString());
}

// ---- The class functions --------------------------------------------------------------------------

std::int32_t ChooseLineForceLoad(std::int32_t Mode, const TWRCollection& Loads) {
  // Returns the row in Loads, or -1 after "&Storno". The result of exec is not needed, because the
  // buttons record the outcome in the dialog before closing it.
  TDlg_VyberZatLinie dialog;
  dialog.Prepare(Mode, Loads, 6);
  dialog.exec();
  return dialog.Chosen();
}

std::int32_t ChooseMacroForceLoad(std::int32_t Mode, const TWRCollection& Loads) {
  TDlg_VyberZatMakroprvku dialog;
  dialog.Prepare(Mode, Loads, 2);
  dialog.exec();
  return dialog.Chosen();
}

}  // namespace velt::plate
