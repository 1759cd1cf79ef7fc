/*
 * Fills three panels from the current plate model and hands changes over to modal-style edit
 * functions. Each panel fetches the model through the admin view whenever it needs it and reads
 * its data again when it is shown, so no panel keeps a model pointer between events. The edit
 * button passes the model to a dialog function, and the panel is refreshed only if that function
 * returns true. The general data appear as a written report, the design data as read-only fields,
 * and the macro-elements as a grid whose cells are read on demand.
 */
#include "DS_SubForm_ObecnaData.h"

#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_Dlg_ObecnaData.h"
#include "DS_DlgSupp.h"
#include "DS_Oblast.h"
#include "DS_TextoveVystupy.h"
#include "DS_Units.h"
#include "FZatStav.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RichEdit98X.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace velt::plate {

namespace {

// Null both when there is no admin view and when the view has no model, so callers test only the
// one pointer.
TDSData* CurrentModel() { return DSAdminView() ? DSAdminView()->Model() : nullptr; }

// A missing material and a failed GetName give the same text, "(neurčený)", so the result can go
// straight into a field.
QString MaterialText(materials::IMaterialBase* Material) {
  std::string name;
  if (!Material || com::FAILED(Material->GetName(&name))) return QStringLiteral("(neurčený)");
  return QString::fromStdString(name);
}

// Text is read as UTF-8 because captions may hold Czech letters, and its "&" marks the keyboard
// shortcut. Parent owns the button; Layout only places it.
QPushButton* SideButton(QWidget* Parent, QBoxLayout* Layout, const char* Name, const char* Text) {
  auto* b = new QPushButton(QString::fromUtf8(Text), Parent);
  b->setObjectName(QLatin1String(Name));
  Layout->addWidget(b);
  return b;
}

}  // namespace

// --- General data -------------------------------------------------------------------------------------

TSubForm_ObecnaData::TSubForm_ObecnaData(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_ObecnaData"));
  setWindowTitle(QStringLiteral("Obecná data"));
  auto* layout = new QHBoxLayout(this);
  RE_ObecnaData = new report::TRichEdit98X(this);
  RE_ObecnaData->setObjectName(QStringLiteral("RE_ObecnaData"));
  layout->addWidget(RE_ObecnaData, 1);
  auto* side = new QVBoxLayout;
  BB_Editace = SideButton(this, side, "BB_Editace", "&Editace");
  side->addStretch(1);
  layout->addLayout(side);
  connect(BB_Editace, &QPushButton::clicked, this, [this] { BB_EditaceClick(); });
}

void TSubForm_ObecnaData::WriteReport() {
  // Cleared before the model is looked up, so that with no model or no output document the box
  // ends up empty instead of keeping the report of an earlier model. The refresh below stands
  // outside both conditions for the same reason.
  RE_ObecnaData->Clear();
  if (TDSData* model = CurrentModel()) {
    if (report::IVeltVystup* document = RE_ObecnaData->GetVystup())
      TDSVystup::Create<TDSObecnaDataVystupy>(model)->Write(*document);
  }
  RE_ObecnaData->Refresh();
}

void TSubForm_ObecnaData::BB_EditaceClick() {
  TDSData* model = CurrentModel();
  if (model && EditObecnaData(*model, this)) WriteReport();
}

// No exception may leave a Qt event handler: a report that cannot be written leaves the box empty.
void TSubForm_ObecnaData::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  try {
    WriteReport();
  } catch (const std::exception&) {
    RE_ObecnaData->Clear();
  }
}

// --- General design data ------------------------------------------------------------------------------

TSubForm_DimObecnaData::TSubForm_DimObecnaData(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_DimObecnaData"));
  setWindowTitle(QStringLiteral("Obecná data"));
  auto* layout = new QHBoxLayout(this);
  auto* grid = new QGridLayout;
  // Field is a reference to the member pointer, so the call both creates the edit and stores it in
  // the panel. The label comes from the caller because one of them, LA_Smyk2, has to stay
  // reachable for later changes of its text.
  auto field = [&](QLineEdit*& Field, const char* Name, QLabel* Label, int Row) {
    Field = new QLineEdit(this);
    Field->setObjectName(QLatin1String(Name));
    Field->setReadOnly(true);
    grid->addWidget(Label, Row, 0);
    grid->addWidget(Field, Row, 1);
  };
  field(TE_Kombinace, "TE_Kombinace", new QLabel(QStringLiteral("Kombinace pro dimenzování:"), this), 0);
  field(TE_Material, "TE_Material", new QLabel(QStringLiteral("Materiál podélné výztuže:"), this), 1);
  field(TE_Smyk1, "TE_Smyk1", new QLabel(QStringLiteral("Smyková výztuž:"), this), 2);
  // Created without a text: the meaning of the fourth row depends on the kind of shear
  // reinforcement, and ShowData sets the caption together with the value.
  LA_Smyk2 = new QLabel(this);
  LA_Smyk2->setObjectName(QStringLiteral("LA_Smyk2"));
  field(TE_Smyk2, "TE_Smyk2", LA_Smyk2, 3);
  // Row 4 holds no widget and takes up the spare height, which keeps rows 0 to 3 together at the
  // top.
  grid->setRowStretch(4, 1);
  layout->addLayout(grid, 1);
  auto* side = new QVBoxLayout;
  BB_Editace = SideButton(this, side, "BB_Editace", "&Editace");
  side->addStretch(1);
  layout->addLayout(side);
  connect(BB_Editace, &QPushButton::clicked, this, [this] { BB_EditaceClick(); });
}

void TSubForm_DimObecnaData::ShowData() {
  const TDSData* model = CurrentModel();
  if (!model) return;
  // A null DesignCombination stands for design on all combinations. Otherwise number and name are
  // joined, so number 3 named "Vítr" reads "KO 3: Vítr".
  if (const TFKombinaceBase* c = model->DesignCombination)
    TE_Kombinace->setText(QStringLiteral("KO %1: %2").arg(c->Number).arg(QString::fromStdString(c->Name)));
  else
    TE_Kombinace->setText(QStringLiteral("(všechny)"));
  TE_Material->setText(MaterialText(model->LongitudinalSteel.Get()));
  TE_Smyk1->setText(model->UseStirrups ? QStringLiteral("Třmínky") : QStringLiteral("Ohyby"));
  // Both branches set caption, value and alignment, since the same label and field serve both
  // cases and would otherwise keep a part of the previous one: a steel name aligned left, or a
  // bend angle with its unit aligned right.
  if (model->UseStirrups) {
    LA_Smyk2->setText(QStringLiteral("Materiál třmínků:"));
    TE_Smyk2->setText(MaterialText(model->StirrupSteel.Get()));
    TE_Smyk2->setAlignment(Qt::AlignLeft);
  } else {
    LA_Smyk2->setText(QStringLiteral("Úhel ohybů:"));
    TE_Smyk2->setText(QString::fromStdString(FormatInUnit(AngleUnit(), model->BendAngle)) + QStringLiteral(" ") +
                      UnitLabelText(AngleUnit()));
    TE_Smyk2->setAlignment(Qt::AlignRight);
  }
}

void TSubForm_DimObecnaData::BB_EditaceClick() {
  TDSData* model = CurrentModel();
  if (model && DimObecnaDataDialog(*model, this)) ShowData();
}

void TSubForm_DimObecnaData::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ShowData();
}

// --- Design data of the macro-elements ----------------------------------------------------------------

TSubForm_DimMakroprvky::TSubForm_DimMakroprvky(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_DimMakroprvky"));
  setWindowTitle(QStringLiteral("Vlastnosti makroprvků pro dimenzování"));
  auto* layout = new QHBoxLayout(this);
  Grid = new TCellGrid(this);
  Grid->setObjectName(QStringLiteral("CG_DimMakroprvky"));
  Grid->SetMode(cmListbox);
  Grid->Appereance().SetHeaderRowCount(2);
  Grid->SetScrollbars(ssVertical);
  Grid->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  Grid->Rows().SetLSelectableAll(false);
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  const char* heads[3] = {"Úhel výztuže", "Vzd.těžiště horní výzt.od kraje desky", "Vzd.těžiště dolní výzt.od kraje desky"};
  // Six columns in three pairs, one pair per heading and two directions in each. Columns 0 and 1
  // are angles, the other four are distances in the cover unit. The heading stands only over the
  // first of a pair: column 2 gets heads[1] and "Směr 1", column 3 an empty first row and "Směr
  // 2".
  for (int c = 0; c < 6; ++c) {
    units::IFU_Base* unit = c < 2 ? ReinforcementAngleUnit() : CoverUnit();
    FC[c] = new TFloatEditCell(this);
    FC[c]->setObjectName(QStringLiteral("FC_%1").arg(c + 1));
    QuantityEdit(FC[c]->Data(), unit, -kHuge, kHuge, false);
    TColumn* column = Grid->Columns().Add();
    column->SetCell(FC[c]);
    column->SetWidth(c < 2 ? 80 : 120);
    column->Header().Row0()->SetCaption(c % 2 == 0 ? QString::fromUtf8(heads[c / 2]) : QString());
    column->Header().Row1()->SetCaption(QStringLiteral("Směr %1 ").arg(c % 2 + 1) + UnitLabelText(unit));
  }
  // Looks the row up in the current model on every call, so the grid callbacks hold no pointer to
  // an element. A row that is out of range, or a missing model, gives null and the callbacks then
  // leave caption and cell as they are.
  auto macro = [](int Row) -> const TDSMakroprvek* {
    const TDSData* model = CurrentModel();
    return model && model->MacroElements->ValidIndex(Row) ? static_cast<const TDSMakroprvek*>(model->MacroElements->GetItem(Row))
                                                           : nullptr;
  };
  Grid->OnCaptionRow = [macro](TCustomCellGrid*, int Row, QString& Caption) {
    if (const TDSMakroprvek* m = macro(Row)) Caption = QString::number(m->Number);
  };
  Grid->OnDataRead = [macro](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TDSMakroprvek* m = macro(Row);
    if (!m) return;
    // The order must match the columns added above. The second angle is not stored but derived as
    // perpendicular to the first: a ReinfAngle of 30 gives 30 and 120.
    const double values[6] = {m->ReinfAngle, m->ReinfAngle + 90, m->CoverTop1, m->CoverTop2, m->CoverBottom1, m->CoverBottom2};
    if (Column >= 0 && Column < 6) static_cast<TFloatEditCell*>(Cell)->SetValue(values[Column]);
  };
  Grid->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(Grid, 1);
  auto* side = new QVBoxLayout;
  BB_Editovat = SideButton(this, side, "BB_Editovat", "&Editovat");
  side->addStretch(1);
  LA_Pocet = new QLabel(this);
  LA_Pocet->setObjectName(QStringLiteral("LA_Pocet"));
  side->addWidget(LA_Pocet);
  layout->addLayout(side);
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
}

// Only the number of rows is passed to the grid; the values are fetched through OnDataRead when
// cells are drawn. The count therefore has to be set before the refresh, and without a model it is
// 0, which also disables editing.
void TSubForm_DimMakroprvky::ReloadRows() {
  const TDSData* model = CurrentModel();
  const std::int32_t count = model ? model->MacroElements->GetCount() : 0;
  Grid->Rows().SetCount(count);
  Grid->Cells()->RefreshAll();
  LA_Pocet->setText(QStringLiteral("Počet : ") + QString::number(count));
  BB_Editovat->setEnabled(count > 0);
}

void TSubForm_DimMakroprvky::BB_EditovatClick() {
  TDSData* model = CurrentModel();
  // A double click in the grid arrives here without going through the button, so the enabled state
  // of the button does not protect this method and the rows are checked again.
  if (!model || Grid->Rows().Count() == 0) return;
  const std::int32_t row = Grid->Cells()->FocusedRow();
  if (!model->MacroElements->ValidIndex(row) || !DimMakroprvekDialog(*model, row, this)) return;
  // Editing changes neither the number nor the order of the rows, so one row is refreshed here in
  // place of a full ReloadRows. The drawing is invalidated as a whole.
  Grid->Cells()->RefreshRow(row);
  if (IDSAdminView* view = DSAdminView()) view->InvalidateAll();
}

void TSubForm_DimMakroprvky::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The model may have changed while the panel was hidden, so rows, count and button are taken
  // afresh at each showing.
  ReloadRows();
}

}  // namespace velt::plate
