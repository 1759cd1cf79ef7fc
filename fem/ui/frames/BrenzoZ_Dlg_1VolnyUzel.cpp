/*
 * Carries one free point between the document, an X/Z record and two length edits. Setup stores
 * the record, LoadControls fills the edits from it, and StoreItem reads the edits straight into a
 * point, so the record holds just the starting values. AddNew hands a new point to the document,
 * while ApplyEdit changes the listed one in place and then refreshes the canvas layer and the
 * panel's cells. Panel rows are counted from the list's base index, so the two numberings are
 * converted wherever they meet.
 */
#include "BrenzoZ_Dlg_1VolnyUzel.h"

#include "BrenzoZ_VolneUzly.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneUzly.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "StoredBytes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velt::brenzo {

void LengthEdit(TFloatEdit* Edit) {
  // A point of a model lies anywhere within a model's extent, the origin and below it included.
  QuantityEntry(Edit, ql_unit::kMainLength, {.Places = 11, .Range = TFieldRange{-kLengthLimit, kLengthLimit}});
  Edit->SetCapturedEnter(true);
}

// The record's Z is the point's Y: Bod (3, -2) gives X = 3 and Z = -2. RecordToVolnyUzel maps it
// back the same way.
void VolnyUzelToRecord(TVolnyUzelRecord& Record, const TBrenzo_VolnyUzel* Point, const TBrenzoBase*) {
  if (Point) {
    Record.X = Point->Bod.X;
    Record.Z = Point->Bod.Y;
    return;
  }
  const TBrenzo_VolnyUzel fresh;
  Record.X = fresh.Bod.X;
  Record.Z = fresh.Bod.Y;
}

void RecordToVolnyUzel(const TVolnyUzelRecord& Record, TBrenzo_VolnyUzel* Point) {
  // The code relies on this call not returning, since the next line dereferences Point.
  if (!Point) RaiseInternalError(kDlgVolnyUzelUnit, 3);
  Point->Bod = TXYPt{Record.X, Record.Z};
}

TBrenzo_Dlg_1_VolnyUzel::TBrenzo_Dlg_1_VolnyUzel(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_VolnyUzel") {
  setWindowTitle(QStringLiteral("Volný uzel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox(QStringLiteral("Umístění uzlu"), this);
  group->setObjectName(QStringLiteral("GB_Parametry"));
  auto* grid = new QGridLayout(group);
  FE_X = new TFloatEdit(group);
  FE_X->setObjectName(QStringLiteral("FE_X"));
  FE_Z = new TFloatEdit(group);
  FE_Z->setObjectName(QStringLiteral("FE_Z"));
  // An empty unit name falls back to "m", so the labels then read "[m]".
  const std::string name = QuantityUnit(ql_unit::kMainLength);
  const QString unit = QStringLiteral("[%1]").arg(name.empty() ? QStringLiteral("m") : QString::fromStdString(name));
  IL_U_X = new QLabel(unit, group);
  IL_U_Z = new QLabel(unit, group);
  for (TFloatEdit* e : {FE_X, FE_Z}) LengthEdit(e);
  grid->addWidget(new QLabel(QStringLiteral("X :"), group), 0, 0);
  grid->addWidget(FE_X, 0, 1);
  grid->addWidget(IL_U_X, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Z :"), group), 1, 0);
  grid->addWidget(FE_Z, 1, 1);
  grid->addWidget(IL_U_Z, 1, 2);
  layout->addWidget(group);
  layout->addWidget(MakeButtonRow());
  resize(272, 114);
}

void TBrenzo_Dlg_1_VolnyUzel::Setup(std::int32_t AMode, const TVolnyUzelRecord& ARecord, std::int32_t AIndex) {
  Record = ARecord;
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
}

QString TBrenzo_Dlg_1_VolnyUzel::Caption(std::int32_t M) const {
  if (M == 1 || M == 5) return QStringLiteral("Nový volný uzel");
  if (M == 2) return QStringLiteral("Editace volného uzlu");
  RaiseInternalError(kDlgVolnyUzelUnit, 2);
}

void TBrenzo_Dlg_1_VolnyUzel::LoadControls() {
  FE_X->SetValue(Record.X);
  FE_Z->SetValue(Record.Z);
}

// Narrows X alone; Z keeps the range LengthEdit gave it. With an unlimited panel or no document, X
// keeps that range too.
void TBrenzo_Dlg_1_VolnyUzel::SetRanges() {
  if (Panel && Panel->Unlimited) return;
  if (!Document) return;
  double minX = 0, maxX = 0;
  Document->GetWorldRange(minX, maxX);
  FE_X->AttrRange()->SetMin(minX);
  FE_X->AttrRange()->SetMax(maxX);
}

void TBrenzo_Dlg_1_VolnyUzel::StoreItem(TBrenzo_VolnyUzel* Point) const {
  RecordToVolnyUzel(TVolnyUzelRecord{FE_X->Value(), FE_Z->Value()}, Point);
}

// The text stays empty when the document has no objection, and also when there is no document to
// ask.
std::string TBrenzo_Dlg_1_VolnyUzel::CheckNew() const {
  std::string text;
  if (Document) Document->CheckVolnyUzel(TXYPt{FE_X->Value(), FE_Z->Value()}, text);
  return text;
}

std::int32_t TBrenzo_Dlg_1_VolnyUzel::AddNew() {
  // The point is handed over to the document's list below and is not freed here.
  auto* point = new TBrenzo_VolnyUzel();
  StoreItem(point);
  if (Panel && Panel->Layer) Panel->Layer->Invalidate();
  std::int32_t index = -1;
  Document->AddVolnyUzel(index, point, true);
  // Turns the document's index into a panel row: with base index 2 and new index 6 the row is 4.
  return index - Document->GetVolneUzly()->GetBaseIndex();
}

bool TBrenzo_Dlg_1_VolnyUzel::ApplyEdit() {
  TBrenzo_VolnyUzelList* list = Document->GetVolneUzly();
  const std::int32_t index = list->GetBaseIndex() + Index();
  TBrenzo_VolnyUzel* point = list->GetItem(index);
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  // Must come before StoreItem: the area to repaint is marked while the point still has its old
  // coordinates.
  if (layer) layer->InvalidateItem(Index());
  StoreItem(point);
  Document->VolnyUzelChanged(index);
  if (layer) {
    layer->RefreshItem(Index());
    if (TCustomGDESchema* schema = layer->GetSchema()) schema->Refresh();
  }
  if (Panel) Panel->RefreshCells();
  return true;
}

bool TBrenzo_Dlg_1_VolnyUzel::EditChangesNothing() const {
  const TBrenzo_VolnyUzelList* list = Document->GetVolneUzly();
  const TBrenzo_VolnyUzel* point = list->GetItem(list->GetBaseIndex() + Index());
  // The values are written into the object the helper passes in, so the document's point stays
  // untouched.
  return point && velt::StoringChangesNothing(*point, [this](TBrenzo_VolnyUzel& Edited, const TBrenzo_VolnyUzel&) {
           StoreItem(&Edited);
         });
}

QWidget* TBrenzo_Dlg_1_VolnyUzel::FirstEdit() const {
  if (FE_X->isVisible() && FE_X->isEnabled()) return FE_X;
  if (FE_Z->isVisible() && FE_Z->isEnabled()) return FE_Z;
  return nullptr;
}

bool ExecuteNewVolnyUzel(const TVolnyUzelRecord& Record, TSubForm_BrenzoItems* Panel) {
  TBrenzo_Dlg_1_VolnyUzel dialog(Panel);
  dialog.Setup(1, Record, -1);
  return RunItemDialog(dialog, Panel);
}

// Index is a panel row. The cast requires the panel's layer to be the free-point layer; a missing
// panel, layer or point ends in false before the dialog is set up.
bool ExecuteEditVolnyUzel(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  TBrenzo_Dlg_1_VolnyUzel dialog(Panel);
  const auto* layer = Panel ? static_cast<const TLayer_VolneUzly*>(Panel->Layer) : nullptr;
  const TBrenzo_VolnyUzel* point = layer ? layer->Point(Index) : nullptr;
  if (!point) return false;
  TVolnyUzelRecord record;
  VolnyUzelToRecord(record, point, Panel->GetDocument());
  dialog.Setup(2, record, Index);
  return RunItemDialog(dialog, Panel);
}

}  // namespace velt::brenzo
