/*
 * Builds the soil list panel and runs its commands on the bound document. The constructor wires
 * the grid, buttons and toolbar; Setup then fixes the mode and the rows of the information box,
 * and SetBase binds the document and sizes the grid. The grid stores no names: its callbacks fetch
 * them through List, which picks soils or rigid bodies by rigid_. Grid rows count from 0 and the
 * document's soils from 1, so indexes are shifted by one wherever they cross. Commands change the
 * document through a dialog or directly and end in UpdateButtons, which also refreshes the
 * information box.
 */
#include "QLZ_Zeminy.h"

#include "Dlg_Barvy.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QL_Base.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "gg_geom.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RCLabels.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace velt {
ISoilAssignmentLayer* Layer_Prirazeni1D = nullptr;
}

namespace {

constexpr int kGridWidth = 220, kGridHeight = 220, kButtonWidth = 88;

// Uses the number format attached to the quantity's unit. A quantity without a unit, or a unit
// that hands out no format, falls through to a fixed notation, so the box still shows a number.
std::string QuantityText(int Quantity, double Value) {
  if (auto q = velt::QLUnit(Quantity)) {
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  return velt::FloatToFixedStr(3, 2, Value);
}

// The finite-element programs' soils, of either edition: the tunnel edition's set adds the
// thermal expansion to the finite-element set, and its soils carry a material model just as well.
bool FiniteElementSoils(const ZeminaParamSet& Set) {
  return Set == velt::zemina_sets::FiniteElements() || Set == velt::zemina_sets::Tunnel();
}

// An unknown quantity leaves the name empty, and the caption is then just "[]".
QString QuantityUnit(int Quantity) {
  std::string name;
  if (auto q = velt::QLUnit(Quantity)) q->GetUnitName(&name);
  return QString::fromStdString("[" + name + "]");
}

}  // namespace

TSubForm_Zeminy::TSubForm_Zeminy(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QString::fromUtf8("Zeminy"));
  CG_SeznamZemin = new TCellGrid(this);
  CG_SeznamZemin->setGeometry(4, 4, kGridWidth, kGridHeight);
  CG_SeznamZemin->SetScrollbars(ssVertical);
  // One text cell serves the whole column; OnDataRead loads it with the name of whichever row the
  // grid asks for.
  TC_NazevZeminy = new TTextEditCell(this);
  TColumn* column = CG_SeznamZemin->Columns().Add();
  column->SetWidth(-1);
  column->SetCell(TC_NazevZeminy);
  CG_SeznamZemin->SetMode(cmListbox);
  CG_SeznamZemin->Appereance().SetHeaderRowCount(1);
  // The caption is worked out on each request from rigid_, so it follows the mode chosen later in
  // Setup.
  CG_SeznamZemin->OnCaptionColumn = [this](TCustomCellGrid*, int Column, QString& Caption) {
    if (Column == 0)
      Caption = ShortString(QString::fromUtf8(rigid_ ? "Název tuhého tělesa" : "Název zeminy"));
  };
  // Grid row 2 shows soil 3 of the list. The bound is checked against the list and not the grid,
  // because during a deletion the document loses its soil before the grid loses its row.
  CG_SeznamZemin->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    RefreshInfo();
    TQLZeminaList* list = List();
    if (Column == 0 && list && Row >= 0 && Row < list->GetCount())
      TC_NazevZeminy->SetText(QString::fromStdString(" " + list->GetZemina(Row + 1)->Nazev));
  };
  CG_SeznamZemin->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_SeznamZemin->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_SeznamZemin->OnDataChanged = [this](TCustomCellGrid*, int, int, TCell*) { RefreshInfo(); };
  CG_SeznamZemin->OnLFocus = [this](TCustomCellGrid*, int) { RefreshInfo(); };
  // Does nothing while the list is empty or no valid row has the focus, so the edit dialog is not
  // opened for a soil that does not exist.
  CG_SeznamZemin->OnLDblClick = [this](TCustomCellGrid*) {
    const int row = FocusedRow();
    if (List() && List()->GetCount() > 0 && row >= 0 && row < CG_SeznamZemin->Rows().Count()) BB_EditovatClick();
  };

  const int left = 4 + kGridWidth + 6;
  // Handler is copied into the connected lambda because the click comes long after the
  // constructor's locals are gone. B is a reference to the member pointer, which this call fills.
  auto button = [&](QPushButton*& B, const char* Text, int Top, void (TSubForm_Zeminy::*Handler)()) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setGeometry(left, Top, kButtonWidth, 26);
    connect(B, &QPushButton::clicked, this, [this, Handler] { (this->*Handler)(); });
  };
  button(BB_Pridat, "&Přidat", 4, &TSubForm_Zeminy::BB_PridatClick);
  button(BB_Vsunout, "&Vsunout", 34, &TSubForm_Zeminy::BB_VsunoutClick);
  button(BB_Editovat, "&Editovat", 64, &TSubForm_Zeminy::BB_EditovatClick);
  button(BB_Odstranit, "O&dstranit", 94, &TSubForm_Zeminy::BB_OdstranitClick);

  // The same commands on a toolbar that the main window may dock.
  TP_Edit = new QToolBar(QString::fromUtf8("Zeminy"), this);
  // A child widget appears together with its parent, so without this the toolbar would lie over
  // the list.
  TP_Edit->hide();
  auto action = [&](QAction*& A, const char* Text, void (TSubForm_Zeminy::*Handler)()) {
    A = TP_Edit->addAction(QString::fromUtf8(Text));
    connect(A, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
  };
  action(TB_Pridat, "Přidat", &TSubForm_Zeminy::BB_PridatClick);
  action(TB_Editovat, "Editovat", &TSubForm_Zeminy::BB_EditovatClick);
  action(TB_Odstranit, "Odstranit", &TSubForm_Zeminy::BB_OdstranitClick);
  action(TB_Vsunout, "Vsunout", &TSubForm_Zeminy::BB_VsunoutClick);

  GB_Info = new QGroupBox(QString::fromUtf8("Info o zemině"), this);
  // Beside the commands rather than under the list: the frame then fits the edit window's height
  // of the programs, and every row of the box is seen.
  GB_Info->setGeometry(left + kButtonWidth + 6, 4, 310, 130);
  IM_Vzorek = new QLabel(GB_Info);
  IM_Vzorek->setGeometry(200, 22, 100, 100);
  // QLabel has no double-click signal; the panel watches the label's events in eventFilter
  // instead.
  IM_Vzorek->installEventFilter(this);
  // Creates the three labels of one row in fixed columns, hidden and at height 0. Setup later
  // decides which rows the program has and PlaceInfoRow gives them their height.
  auto info = [&](TIndexLabel*& Caption, const char* Text, QLabel*& Value, TIndexLabel*& Unit) {
    Caption = new TIndexLabel(GB_Info);
    Caption->SetCaption(QString::fromUtf8(Text));
    Caption->setGeometry(8, 0, 50, 17);
    Caption->hide();
    Value = new QLabel(GB_Info);
    Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Value->setGeometry(60, 0, 70, 17);
    Value->hide();
    Unit = new TIndexLabel(GB_Info);
    Unit->setGeometry(134, 0, 60, 17);
    Unit->hide();
  };
  info(LA_Fi, "\\Sj\\-\\N :", LA_FiValue, LA_FiUnit);
  info(LA_c, "c :", LA_cValue, LA_cUnit);
  info(LA_Gama, "\\Sg  :", LA_GamaValue, LA_GamaUnit);
  info(LA_GamaSu, "\\Sg\\_\\Nsu \\N\\-:", LA_GamaSuValue, LA_GamaSuUnit);
  info(LA_Edef, "E\\_def\\- :", LA_EdefValue, LA_EdefUnit);
  info(LA_Ny, "\\Sn\\N :", LA_NyValue, LA_NyUnit);
  // QRect::right() is the last pixel inside the box: 324 + 310 - 1 = 633, so the panel becomes 638
  // wide and 228 high.
  resize(GB_Info->geometry().right() + 5, kGridHeight + 8);
}

TSubForm_Zeminy::~TSubForm_Zeminy() {
  // The grid must not ask for cells of a column whose cell is already gone.
  delete CG_SeznamZemin;
  CG_SeznamZemin = nullptr;
}

// Null until SetBase has bound a document, which the callers have to test. The pointer leads into
// the document and must not be kept beyond it.
TQLZeminaList* TSubForm_Zeminy::List() const {
  if (!document_) return nullptr;
  return rigid_ ? &document_->GetTuhaTelesa() : &document_->GetZeminy();
}

int TSubForm_Zeminy::FocusedRow() const { return CG_SeznamZemin->Cells()->FocusedRow(); }

// Shows a row only if the parameter set has the quantity Kind. A skipped row leaves Top alone, so
// the next one closes the gap: with captions 17 high, the first row stands at 22 and the next at
// 43, whichever quantities they are.
void TSubForm_Zeminy::PlaceInfoRow(TIndexLabel* Caption, TIndexLabel* Unit, int& Top, int Kind, QLabel* Value) {
  if (!set_.Has(Kind)) return;
  Caption->move(Caption->x(), Top);
  Value->move(Value->x(), Top);
  Unit->move(Unit->x(), Top);
  velt::ShowControls({Caption, Value, Unit});
  Top += Caption->height() + 4;
}

// The mode is stored first because the header's repaint asks OnCaptionColumn, which reads rigid_.
// SetBase must come afterwards, since the row count depends on the mode too.
void TSubForm_Zeminy::Setup(const ZeminaParamSet& Set, bool Rigid) {
  set_ = Set;
  rigid_ = Rigid;
  GB_Info->setTitle(QString::fromUtf8(Rigid ? "Info o tuhém tělesu" : "Info o zemině"));
  setWindowTitle(QString::fromUtf8(Rigid ? "Tuhá tělesa" : "Zeminy"));
  TP_Edit->setWindowTitle(QString::fromUtf8(Rigid ? "Tuhá tělesa" : "Zeminy"));
  if (THeaderCell* header = CG_SeznamZemin->Columns().Items(0)->Header().Items(0))
    header->SetCaption(QString::fromUtf8(Rigid ? "Název tuhého tělesa" : "Název zeminy"));
  CG_SeznamZemin->HeaderBar()->update();
  // PlaceInfoRow only shows rows and never hides them, so all six are hidden first; otherwise a
  // row of an earlier set would stay visible.
  for (QWidget* w : std::initializer_list<QWidget*>{LA_Fi, LA_FiValue, LA_FiUnit, LA_c, LA_cValue, LA_cUnit,
                                                   LA_Gama, LA_GamaValue, LA_GamaUnit, LA_GamaSu,
                                                   LA_GamaSuValue, LA_GamaSuUnit, LA_Edef, LA_EdefValue,
                                                   LA_EdefUnit, LA_Ny, LA_NyValue, LA_NyUnit})
    w->hide();
  int top = 22;
  // Either branch places at most four rows. With captions 17 high they stand at 22, 43, 64 and 85
  // and end at 102, inside the box's height of 130.
  if (FiniteElementSoils(Set)) {
    for (QLabel* l : {LA_GamaValue, LA_GamaSuValue, LA_EdefValue, LA_NyValue}) l->clear();
    PlaceInfoRow(LA_Gama, LA_GamaUnit, top, 12, LA_GamaValue);
    PlaceInfoRow(LA_GamaSu, LA_GamaSuUnit, top, 14, LA_GamaSuValue);
    PlaceInfoRow(LA_Edef, LA_EdefUnit, top, 21, LA_EdefValue);
    PlaceInfoRow(LA_Ny, LA_NyUnit, top, 23, LA_NyValue);
  } else {
    for (QLabel* l : {LA_FiValue, LA_cValue, LA_GamaValue, LA_GamaSuValue}) l->clear();
    PlaceInfoRow(LA_Fi, LA_FiUnit, top, 7, LA_FiValue);
    PlaceInfoRow(LA_c, LA_cUnit, top, 8, LA_cValue);
    PlaceInfoRow(LA_Gama, LA_GamaUnit, top, 12, LA_GamaValue);
    PlaceInfoRow(LA_GamaSu, LA_GamaSuUnit, top, 14, LA_GamaSuValue);
  }
}

// A null document is allowed and gives an empty list with the editing commands disabled.
void TSubForm_Zeminy::SetBase(TQLBase* Document) {
  document_ = Document;
  CG_SeznamZemin->Rows().SetCount(List() ? List()->GetCount() : 0);
  UpdateButtons();
}

// Goes by the grid's row count, so the rows must be brought up to date before the call. Disabling
// GB_Info also switches off the colour change by double click, as eventFilter tests it.
void TSubForm_Zeminy::UpdateButtons() {
  const bool any = CG_SeznamZemin->Rows().Count() > 0;
  velt::SetControlsEnabled(any, {BB_Vsunout, BB_Editovat, BB_Odstranit, GB_Info});
  for (QAction* a : {TB_Vsunout, TB_Editovat, TB_Odstranit}) a->setEnabled(any);
  // Adding needs no existing row, so it stays available in an empty list, where the other commands
  // have nothing to work on.
  BB_Pridat->setEnabled(true);
  TB_Pridat->setEnabled(true);
  if (!any) IM_Vzorek->clear();
  else RefreshInfo();
}

// Fills the values of all six rows, including those Setup left hidden. Without a valid focused row
// the box keeps its previous content.
void TSubForm_Zeminy::RefreshInfo() {
  TQLZeminaList* list = List();
  const int row = FocusedRow();
  if (!list || row < 0 || row >= list->GetCount()) return;
  const TQLZemina& z = *list->GetZemina(row + 1);
  velt::LoadPatternImage(z.Barva, z.Vzorek, IM_Vzorek, 0xFFFFFF);
  using namespace velt::ql_unit;
  LA_FiValue->setText(QString::fromStdString(QuantityText(kAngle, z.fi)));
  LA_cValue->setText(QString::fromStdString(QuantityText(kStress, z.c)));
  LA_GamaValue->setText(QString::fromStdString(QuantityText(kUnitWeight, z.gama)));
  // The finite-element soils have the modulus of their material model in this row: Edef only in
  // the modified elastic model, the bulk modulus K in Cam clay, the modulus E in the others.
  if (FiniteElementSoils(set_)) {
    // Model 4 is the modified elastic one and 3 is Cam clay. The caption and the number must be
    // chosen by the same tests, or the caption would name a different modulus from the one shown.
    const char* caption = z.MaterModel == 4 ? "E\\_def\\- :" : z.MaterModel == 3 ? "K :" : "E :";
    const double modulus = z.MaterModel == 4 ? z.Edef : z.MaterModel == 3 ? z.ObjemovyModulK : z.E_Pruznosti;
    LA_Edef->SetCaption(QString::fromUtf8(caption));
    LA_EdefValue->setText(QString::fromStdString(QuantityText(kModulus, modulus)));
  } else {
    // Setup places no modulus row for these sets, so this text stays hidden.
    LA_EdefValue->setText(QString::fromStdString(QuantityText(kModulus, z.Edef)));
  }
  LA_NyValue->setText(QString::fromStdString(QuantityText(kRatio2, z.ny)));
  // Shown, not stored: painting the box must not change the soil.
  LA_GamaSuValue->setText(QString::fromStdString(QuantityText(kUnitWeight, z.CalcGamaSu())));
  // The unit names are asked for again with every refresh, along with the values, rather than
  // fixed once in the constructor.
  LA_FiUnit->SetCaption(QuantityUnit(kAngle));
  LA_cUnit->SetCaption(QuantityUnit(kStress));
  LA_GamaUnit->SetCaption(QuantityUnit(kUnitWeight));
  LA_GamaSuUnit->SetCaption(QuantityUnit(kUnitWeight));
  LA_EdefUnit->SetCaption(QuantityUnit(kModulus));
  LA_NyUnit->SetCaption(QuantityUnit(kRatio2));
}

// The dialog's answer is not looked at: UpdateButtons merely recomputes the state, so it may run
// after a cancelled dialog as well.
void TSubForm_Zeminy::BB_PridatClick() {
  if (!document_) return;
  IO_Zemina_Rec rec;
  FillZeminaRec(rec, nullptr, *document_, rigid_);
  ExecuteDlgZeminaNew(rec, this, set_);
  UpdateButtons();
}

void TSubForm_Zeminy::BB_VsunoutClick() {
  if (!document_) return;
  IO_Zemina_Rec rec;
  FillZeminaRec(rec, nullptr, *document_, rigid_);
  // Passes the position counted from 1, so with the focus on grid row 2 the dialog gets 3.
  ExecuteDlgZeminaInsert(rec, this, FocusedRow() + 1, set_);
  UpdateButtons();
}

void TSubForm_Zeminy::BB_EditovatClick() { EditZemina(FocusedRow() + 1, set_); }

// Deletes the selected rows, or the focused one when nothing is selected, after one confirmation.
// The document's soil and the grid's row are removed in pairs at the same position, which keeps
// row i standing for soil i + 1.
void TSubForm_Zeminy::BB_OdstranitClick() {
  TQLZeminaList* list = List();
  if (!list) return;
  TRows& rows = CG_SeznamZemin->Rows();
  bool deleted = false;
  if (rows.LSelectedCount() > 0) {
    // The bracket closes the one opened in the question, as in "(aktuální počet: 3 z 10)".
    const std::string counts = std::to_string(rows.LSelectedCount()) + " z " + std::to_string(rows.Count()) + ")";
    const std::string text =
        (rigid_ ? "Chcete odstranit všechna vybraná tuhá tělesa (aktuální počet: "
                : "Chcete odstranit všechny vybrané zeminy (aktuální počet: ") + counts;
    if (velt::AppMessageDlg(text, velt::mkConfirmation, velt::mbYesNo, 0, -1) != velt::mrYes) return;
    int i = 0;
    // After a deletion the next row moves into position i, so i advances only past rows that stay.
    // With rows 1 and 2 of four selected, i = 1 deletes twice and then meets the former row 3. The
    // count is read anew each time because it shrinks.
    while (i < rows.Count()) {
      if (rows.LSelected(i)) {
        if (rigid_)
          document_->DeleteTuheTeleso(i + 1);
        else
          document_->DeleteZemina(i + 1);
        rows.Delete(i);
        deleted = true;
      } else {
        ++i;
      }
    }
  } else {
    const int r = FocusedRow();
    // The row must exist in the list as well as in the grid, because the question below reads the
    // soil's name.
    if (r < 0 || r >= rows.Count() || r >= list->GetCount()) {
      velt::AppMessageDlg(rigid_ ? "Pozice pro zrušení tuhého tělesa v řádku není správně nastavena.\n"
                                   "Končím odstranění tuhého tělesa!"
                                 : "Pozice pro zrušení zeminy v řádku není správně nastavena.\n"
                                   "Končím odstranění zeminy!",
                          velt::mkError, velt::mbOK, 0, -1);
      return;
    }
    const std::string text =
        (rigid_ ? "Opravdu odstranit tuhé těleso: " : "Opravdu odstranit zeminu: ") + list->GetZemina(r + 1)->Nazev;
    if (velt::AppMessageDlg(text, velt::mkConfirmation, velt::mbYesNo, 0, -1) != velt::mrYes) return;
    if (rigid_)
      document_->DeleteTuheTeleso(r + 1);
    else
      document_->DeleteZemina(r + 1);
    rows.Delete(r);
    deleted = true;
  }
  // Redrawn once after all deletions, not once per soil. The pointer is null in programs without
  // the layer.
  if (deleted && velt::Layer_Prirazeni1D) velt::Layer_Prirazeni1D->Refresh();
  UpdateButtons();
}

void TSubForm_Zeminy::IM_VzorekDblClick() {
  TQLZeminaList* list = List();
  const int row = FocusedRow();
  if (!list || row < 0 || row >= list->GetCount()) return;
  TQLZemina& z = *list->GetZemina(row + 1);
  // The dialog works on a copy, so cancelling leaves the soil's colour as it was.
  TColor colour = z.Barva;
  // The colour chosen again as it was is no change of the document.
  if (!ExecuteDlgBarva(colour, this) || colour == z.Barva) return;
  // Stored before the document is notified, so whoever reacts to the change already reads the new
  // colour.
  z.Barva = colour;
  // A changed colour is a change of the document like any other.
  if (rigid_)
    document_->TuheTelesoChanged(row + 1);
  else
    document_->ZeminaChanged(row + 1);
  RefreshInfo();
}

// A filter sees events before the label's own handling of the disabled state, hence the explicit
// test of GB_Info. Returning true consumes the double click; everything else goes on to the base
// class.
bool TSubForm_Zeminy::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == IM_Vzorek && Event->type() == QEvent::MouseButtonDblClick && GB_Info->isEnabled()) {
    IM_VzorekDblClick();
    return true;
  }
  return QWidget::eventFilter(Watched, Event);
}
