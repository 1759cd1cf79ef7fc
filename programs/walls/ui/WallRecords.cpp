/*
 * Keeps the tab row, the coefficient column and the add, delete and report buttons in step with
 * the design records of the active stage. A tab's position plus the list's base index gives a
 * record's number, and that record is the one the handlers read, copy or delete. Adding and
 * deleting change the list first, then rebuild the tabs, and only then select one. The derived
 * design mode supplies the records, their coefficients and their check.
 */
#include "WallRecords.h"

#include "ComUtils.h"
#include "QL_EditLimits.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_Dimenzace.h"
#include "TL_WallProgram.h"
#include "TLZ_SpocteneSily.h"
#include "VeltVystup.h"

#include <QPushButton>
#include <QTabBar>

using namespace velt;

void BarCountEntry(TCustomIntEdit* Edit) {
  // Room for the upper bound and for what is typed beyond it, which the range check then names.
  IntegerEntry(Edit, {kMinBarsPerMetre, kMaxBarsPerMetre}, {.Places = 11});
}

TSubForm_WallRecords::TSubForm_WallRecords(QWidget* Parent) : TSubForm_Vypocet_Base(Parent) {
  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
}

TTLDimenzaceList* TSubForm_WallRecords::Records() const {
  auto* stage = dynamic_cast<TTLWallFaze*>(Stage());
  return stage ? &stage->GetDesignList() : nullptr;
}

// Tabs count from 0, records from the list's base index: with base 1 the tab at position 2 stands
// for record 3.
TTLDimenzace* TSubForm_WallRecords::CurrentRecord() const {
  TTLDimenzaceList* list = Records();
  if (!list || TC_Posouzeni->count() == 0 || TC_Posouzeni->currentIndex() < 0) return nullptr;
  const std::int32_t i = TC_Posouzeni->currentIndex() + list->GetBaseIndex();
  return list->ValidIndex(i) ? list->GetRecord(i) : nullptr;
}

void TSubForm_WallRecords::RebuildTabs() {
  TTLDimenzaceList* list = Records();
  // Updating covers the whole rebuild, in which the tab bar changes its current tab by itself; the
  // add and delete handlers pick theirs afterwards.
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  const bool any = list && list->GetCount() > 0;
  EnableRecordControls(any);
  if (any)
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) TC_Posouzeni->addTab(QString("[%1]").arg(i));
  if ((!list || list->GetCount() <= 1) && BB_Posouzeni_Del->hasFocus()) BB_Posouzeni_Add->setFocus();
}

double TSubForm_WallRecords::Factor(TTLDimenzace& Record, std::int32_t I) const {
  TFloatList& list = Koeficienty(Record);
  const std::int32_t at = list.GetBaseIndex() + I - 1;
  if (!list.ValidIndex(at)) return 1.0;
  double value;
  list.GetItemTo(at, &value);
  return value;
}

void TSubForm_WallRecords::CG_SpocteneSilyDataRead(int Row, int Column) {
  TSubForm_Vypocet_Base::CG_SpocteneSilyDataRead(Row, Column);
  if (Column != 5) return;
  TTLDimenzace* r = CurrentRecord();
  FC_Koef->SetValue(r ? Factor(*r, Row + 1) : UnsetDouble());
}

void TSubForm_WallRecords::CG_SpocteneSilyDataWrite(int Row, int Column) {
  TTLDimenzace* r = CurrentRecord();
  TTLDimenzaceList* list = Records();
  if (Column != 5 || !r || !list || list->GetCount() == 0) return;
  const double value = FC_Koef->Value();
  if (value == Factor(*r, Row + 1)) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  TFloatList& factors = Koeficienty(*r);
  // Rows before this one without a coefficient are filled with 1, the value Factor already reports
  // for them: with one stored, typing into row 3 (counted from 0) adds three and then sets the
  // fourth.
  const double one = 1.0;
  while (factors.GetCount() < Row + 1) factors.Add(&one);
  factors.SetValue(factors.GetBaseIndex() + Row, value);
  ShowResults(GetAnalysisNumber());
  if (Document) Document->SetModified(true);
}

void TSubForm_WallRecords::BB_Posouzeni_AddClick() {
  TTLDimenzaceList* list = Records();
  if (!list) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  const TTLDimenzace* current = TC_Posouzeni->count() > 0 ? CurrentRecord() : nullptr;
  TTLDimenzace* record = current ? CopyRecord(*current) : NewRecord();
  const std::int32_t number = list->Add(record);
  if (Document) Document->SetModified(true);
  RebuildTabs();
  SelectVerification(number);
}

void TSubForm_WallRecords::BB_Posouzeni_DelClick() {
  TTLDimenzaceList* list = Records();
  if (!list || TC_Posouzeni->count() == 0) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  const std::int32_t b = TC_Posouzeni->currentIndex() + list->GetBaseIndex();
  if (list->ValidIndex(b)) list->AtClear(b);
  RebuildTabs();
  if (Document) Document->SetModified(true);
  // With records numbered from 1, deleting the last of three leaves two tabs, 3 > 2, so 2 is
  // selected; deleting record 2 keeps number 2 selected.
  SelectVerification(b > TC_Posouzeni->count() ? b - 1 : b);
}

void TSubForm_WallRecords::BB_PodrobneClick() {
  if (!CurrentRecord()) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The block ends this hold on the report document before the preview opens. Without a record,
    // a preview or a document nothing is shown.
    com::ComPtr<report::IVeltVystup> document;
    if (com::FAILED(preview->GetVystup(document.Put())) || !document) return;
    Check(GetAnalysisNumber(), document.Get());
  }
  ShowPreview(preview.Get());
}

void TSubForm_WallRecords::ShowPreview(report::IVeltVystupPreview* Preview) { Preview->Show(PreviewTitle(), 0, 0); }
