/*
 * Lets the user change the document's shape row and shows it in the grid and on the canvas. Panel
 * and layer keep no points of their own: both reach the row through the document, and without one
 * they get null and do nothing. The row numbers points from 1 and the grid numbers lines from 0,
 * so line r belongs to point r + 1, and every insertion or deletion has to be made in both. After
 * a change the results are invalidated before the lists and the layer are brought up to date.
 */
#include "ZirerZ_TvarKce.h"

#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "ZirerZ_Dlg_1_TvarKce.h"
#include "Zirer_Base.h"

#include <QVBoxLayout>

#include <cstdint>
#include <vector>

using namespace velt;

namespace {

// The initializer of this constant runs during static initialization and registers the layer class
// with the schema as a side effect; the value itself carries no information.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Zirer_TvarKce::StaticClass());
  return true;
}();

constexpr TTvarKceLayerKind kLayerKind{};
constexpr TTvarKceFrameKind kFrameKind{"TSubForm_Zirer_TvarKce", 400, 150, 0.0, kLengthLimit, true};

}  // namespace

// --- TLayer_Zirer_TvarKce ------------------------------------------------------------------------

TLayer_Zirer_TvarKce::TLayer_Zirer_TvarKce(TPolyCollectionAdapter* Adapter)
    : TLayer_TvarKce(Adapter, kLayerKind), Settings(std::make_unique<TNastaveniZirer_TvarKce>()) {}

TLayer_Zirer_TvarKce::~TLayer_Zirer_TvarKce() = default;

const TQLRadaBodu* TLayer_Zirer_TvarKce::ShapeRow() const { return Document ? &Document->GetTvarKce() : nullptr; }

double TLayer_Zirer_TvarKce::DimensionValue() const {
  if (!Document) return 0.0;
  // Without a current stage the height falls back to LastX() of the row, which is the depth of the
  // last point because a point's X holds the depth.
  return Document->GetAktZirerFaze() ? Document->GetAktZirerFaze()->GetKonstrukce().H : Document->GetTvarKce().LastX();
}

// --- TSubForm_Zirer_TvarKce ----------------------------------------------------------------------

TSubForm_Zirer_TvarKce::TSubForm_Zirer_TvarKce(QWidget* Parent) : TSubForm_TvarKce(Parent, kFrameKind) {
  SideColumn->addStretch();
}

TQLRadaBodu* TSubForm_Zirer_TvarKce::Shape() const { return Document ? &Document->GetTvarKce() : nullptr; }

// A document of another type gives null here, and Shape() then returns null, which InsertPoint and
// BB_OdstranitClick treat as nothing to do.
void TSubForm_Zirer_TvarKce::BindDocument(TQLBase* Value) { Document = dynamic_cast<TZirerBase*>(Value); }

bool TSubForm_Zirer_TvarKce::InsertPoint(double Z, double X) {
  TQLRadaBodu* row = Shape();
  if (!row) return false;
  std::int32_t mode = 0;
  for (;;) {
    std::string msg;
    std::int32_t index = -1, result = -1;
    // Mode 0 lets the row decide by itself. On result 2 the user is asked for a side and the same
    // point is tried again with mode 1 or 2; any other answer gives up with the row's points as
    // they were.
    row->InsertPoint(TXYPt{Z, X}, mode, msg, index, result);
    switch (result) {
      case 0:
        CG_GeometrieKce->Rows().SetCount(row->GetCount());
        FocusRow(index - 1);
        return true;
      case 1: AppMessageDlg(msg, mkError, mbOK, 0, -1); return false;
      case 2:
        switch (AskLeftRight(msg)) {
          case kAnswerLeft: mode = 1; break;
          case kAnswerRight: mode = 2; break;
          default: return false;
        }
        break;
      default: return false;
    }
  }
}

void TSubForm_Zirer_TvarKce::OpenDialog(std::int32_t Mode, std::int32_t Index) {
  TZirerZ_Dlg_1TvarKce dialog(this);
  dialog.Init(Mode, 0.0, 0.0, Index);
  const QPoint above = CG_GeometrieKce->mapToGlobal(QPoint(0, 0));
  const QPoint below = CG_GeometrieKce->mapToGlobal(QPoint(0, CG_GeometrieKce->height()));
  PlaceFormAtPoint(&dialog, below, above);
  dialog.exec();
  UpdateButtons();
}

void TSubForm_Zirer_TvarKce::BB_OdstranitClick() {
  TQLRadaBodu* row = Shape();
  if (!row) return;
  TRows& rows = CG_GeometrieKce->Rows();
  const std::int32_t count = rows.Count();
  const std::int32_t focused = FocusedRow();
  std::string msg;
  std::int32_t err = 0;
  if (rows.LSelectedCount() == 0) {
    if (focused == 0 || focused == count - 1) {
      AppMessageDlg("První a poslední bod nelze vypustit.", mkError, mbOK, 0, -1);
      return;
    }
    if (focused < 0 || focused >= count) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const std::int32_t k = focused + 1;
    // Marking changes the point's state so that the user sees which one the question is about. The
    // old state is kept to be put back if the answer is not yes.
    const std::uint8_t before = TvarKceState(*row, k);
    MarkForDeletion(k);
    if (AppMessageDlg(DeletePointQuestion(k), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      SetTvarKceState(*row, k, before);
      RedrawItem(k);
      return;
    }
    if (Layer) Layer->Invalidate();
    row->DeletePointUnchecked(k, err, msg);
    rows.Delete(focused);
  } else {
    std::vector<std::uint8_t> before;
    const std::int32_t selected = rows.LSelectedCount();
    // States are saved for all points, selected or not, so that point i is found at before[i - 1]
    // when the question is declined. The test against count keeps the selection query within the
    // grid's lines.
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      before.push_back(TvarKceState(*row, i));
      if (i - 1 < count && rows.LSelected(i - 1)) MarkForDeletion(i);
    }
    if (AppMessageDlg(DeleteSelectedQuestion(selected, count), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
        SetTvarKceState(*row, i, before[static_cast<std::size_t>(i - 1)]);
        if (i - 1 < count && rows.LSelected(i - 1)) RedrawItem(i);
      }
      return;
    }
    if (Layer) Layer->Invalidate();
    const velt::ScopedFlag updatingGuard(Updating);
    std::int32_t r = 0;
    while (r < rows.Count()) {
      if (rows.LSelected(r)) {
        row->DeletePointUnchecked(r + 1, err, msg);
        rows.Delete(r);
      } else {
        ++r;
      }
    }
  }
  // Document cannot be null at this point: row came from it and was tested at the start.
  Document->InvalidateResults();
  RefreshRows();
  RedrawLayer();
  UpdateButtons();
}

// --- TSubForm_NastaveniZirer_TvarKce -------------------------------------------------------------

TSubForm_NastaveniZirer_TvarKce::TSubForm_NastaveniZirer_TvarKce(QWidget* Parent)
    : TSubForm_NastaveniTvarKce(Parent, "TSubForm_NastaveniZirer_TvarKce") {}
