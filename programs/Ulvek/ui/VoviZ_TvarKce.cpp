/*
 * Ties the shared shape layer and shape panel to the body outline and facing thickness of the
 * soil-nailing document. Layer and panel reach the same point row through the document's geometry
 * and answer null while no document is bound. A new thickness and a deletion both end in
 * GeometryChanged, which invalidates the layer, lets the document follow and redraws. Points count
 * from 1 in the row and from 0 in the grid, so grid row i stands for point i + 1.
 */
#include "VoviZ_TvarKce.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"
#include "VoviZ_Dlg_1_TvarKce.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdint>
#include <vector>

using namespace velt;

namespace {

// The layer class is registered as a side effect of initialising this constant; its value is not
// read.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Vovi_TvarKce::StaticClass());
  return true;
}();

// A point is hit within about three pixels of the screen; the labels show while the layer is
// active.
constexpr TTvarKceLayerKind kLayerKind{.DimensionFirst = true,
                                       .HitRadius = 0.8,
                                       .HairlineOnScreen = true,
                                       .InactivePointsKeepLinePen = true,
                                       .LabelsWhileActive = true,
                                       .OtherClicksPassOn = true};
constexpr TTvarKceFrameKind kFrameKind{"TSubForm_Vovi_TvarKce", 650, 140, 0.0, kMaxFieldLength, false};

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

// --- TLayer_Vovi_TvarKce --------------------------------------------------------------------------

TLayer_Vovi_TvarKce::TLayer_Vovi_TvarKce(TPolyCollectionAdapter* Adapter)
    : TLayer_TvarKce(Adapter, kLayerKind), Settings(std::make_unique<TNastaveniVovi_TvarKce>()) {}

TLayer_Vovi_TvarKce::~TLayer_Vovi_TvarKce() = default;

const TQLRadaBodu* TLayer_Vovi_TvarKce::ShapeRow() const {
  return Document ? &Document->GetGeometrie().GetBody() : nullptr;
}

// --- TSubForm_Vovi_TvarKce ------------------------------------------------------------------------

TSubForm_Vovi_TvarKce::TSubForm_Vovi_TvarKce(QWidget* Parent) : TSubForm_TvarKce(Parent, kFrameKind) {
  const QString unit = QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity));
  QVBoxLayout* side = SideColumn;
  auto* thickness = new QHBoxLayout;
  thickness->addWidget(new QLabel(QString::fromUtf8("Tloušťka bet. krytu :"), this));
  FE_TlBetKrytu = new TFloatEdit(this);
  FE_TlBetKrytu->setObjectName(QStringLiteral("FE_TlBetKrytu"));
  QuantityEntry(FE_TlBetKrytu, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TVoviGeometrie::kTloustkaKrytuRange)});
  FE_TlBetKrytu->setFixedWidth(80);
  thickness->addWidget(FE_TlBetKrytu);
  thickness->addWidget(new QLabel(unit, this));
  side->addLayout(thickness);
  side->addStretch();
  FE_TlBetKrytu->OnChangedValue = [this](TCustomTextEdit*) { FE_TlBetKrytuChangedValue(); };
  UpdateButtons();
}

TQLRadaBodu* TSubForm_Vovi_TvarKce::Shape() const { return Document ? &Document->GetGeometrie().GetBody() : nullptr; }

// A document of another kind casts to null; Shape then answers null too, and the thickness and
// delete handlers return without doing anything.
void TSubForm_Vovi_TvarKce::BindDocument(TQLBase* Value) {
  Document = dynamic_cast<TVoviBase*>(Value);
  if (Document) FE_TlBetKrytu->SetValue(Document->GetGeometrie().TloustkaKrytu);
}

void TSubForm_Vovi_TvarKce::GeometryChanged() {
  if (Layer) Layer->Invalidate();
  if (Document) Document->GeometryChanged();
  RedrawLayer();
}

void TSubForm_Vovi_TvarKce::FE_TlBetKrytuChangedValue() {
  if (Updating || !Document) return;
  bool valid = false;
  const double value = FE_TlBetKrytu->TextToValue(FE_TlBetKrytu->text(), &valid);
  // Text that is no number or lies outside 0.05 to 10 is ignored: typing 12 leaves the document's
  // thickness at its last accepted value and triggers no recalculation.
  if (!valid || value < 0.05 || value > 10) return;
  Document->GetGeometrie().TloustkaKrytu = value;
  GeometryChanged();
}

// The dialog is given the lower and upper left corners of the point grid in screen coordinates to
// place itself by. An Exception thrown on the way counts as a cancelled dialog, and the buttons
// are updated in either case.
bool TSubForm_Vovi_TvarKce::ShowPointDialog(std::int32_t Mode, std::int32_t Index) {
  bool confirmed = false;
  try {
    TVoviZ_Dlg_1TvarKce dialog(this);
    dialog.InitDialog(Mode, 0.0, 0.0, Index);
    const QPoint above = CG_GeometrieKce->mapToGlobal(QPoint(0, 0));
    const QPoint below = CG_GeometrieKce->mapToGlobal(QPoint(0, CG_GeometrieKce->height()));
    PlaceFormAtPoint(&dialog, below, above);
    confirmed = dialog.exec() == QDialog::Accepted;
    // The row is taken from the dialog's own Index after it closes, on Cancel as well as on OK;
    // point 3 focuses grid row 2.
    if (Mode == 2) FocusRow(dialog.Index - 1);
  } catch (const Exception&) {
    confirmed = false;
  }
  UpdateButtons();
  return confirmed;
}

// Without a selection the focused row is deleted, otherwise the selected rows. The points
// concerned are marked for deletion while the question is open, so the user sees which ones are
// meant, and the marks have to be taken back on every way out that keeps a point.
void TSubForm_Vovi_TvarKce::BB_OdstranitClick() {
  TQLRadaBodu* row = Body();
  if (!row) return;
  TRows& rows = CG_GeometrieKce->Rows();
  const std::int32_t count = rows.Count();
  const std::int32_t focused = FocusedRow();
  if (focused == 0) {
    Error("První bod nelze vypustit.");
    return;
  }
  // The states from before the marking: before[i - 1] belongs to point i.
  std::vector<std::uint8_t> before;
  for (std::int32_t i = 1; i <= row->GetCount(); ++i) before.push_back(TvarKceState(*row, i));
  std::string msg;
  std::int32_t err = 0;
  if (rows.LSelectedCount() == 0) {
    if (focused < 0 || focused >= count) {
      Error("Pozice pro zrušení hodnoty v řádku není správně nastavena.");
      return;
    }
    const std::int32_t k = focused + 1;
    MarkForDeletion(k);
    if (AppMessageDlg(DeletePointQuestion(k), mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      row->DeletePoint(k, err, msg);
      if (err == 0) {
        rows.Delete(focused);
        RefreshRows();
        GeometryChanged();
        UpdateButtons();
        return;
      }
      Error(msg);
    }
    // Reached after a "No" and also after DeletePoint refused the point; both put the old state
    // back.
    SetTvarKceState(*row, k, before[static_cast<std::size_t>(k - 1)]);
    RedrawItem(k);
    return;
  }
  const std::int32_t selected = rows.LSelectedCount();
  for (std::int32_t i = 1; i <= row->GetCount(); ++i)
    if (i - 1 < count && rows.LSelected(i - 1)) MarkForDeletion(i);
  if (AppMessageDlg(DeleteSelectedQuestion(selected, count), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      SetTvarKceState(*row, i, before[static_cast<std::size_t>(i - 1)]);
      RedrawItem(i);
    }
    return;
  }
  // Held while points and grid rows are removed in pairs, because the two do not match between
  // DeletePoint and rows.Delete. It is released before the rows are refreshed.
  velt::ScopedFlag updatingGuard(Updating);
  std::int32_t r = 0;
  // r advances only past rows that stay, because a deletion moves the next row into its place.
  // With rows 1 and 2 of four selected, deleting row 1 brings the old row 2 to position 1, where
  // the next pass finds it; the old row 3 then moves there and r goes on to 2, which ends the
  // loop.
  while (r < rows.Count()) {
    if (rows.LSelected(r)) {
      row->DeletePoint(r + 1, err, msg);
      if (err != 0) {
        Error(msg);
        break;
      }
      rows.Delete(r);
      before.erase(before.begin() + r);
    } else {
      ++r;
    }
  }
  updatingGuard.Release();
  // before was shortened together with the rows, so each remaining point gets its own state back.
  // After a refused deletion this also clears the marks of the selected points that were not
  // removed.
  for (std::int32_t i = 1; i <= row->GetCount() && i <= static_cast<std::int32_t>(before.size()); ++i)
    SetTvarKceState(*row, i, before[static_cast<std::size_t>(i - 1)]);
  RefreshRows();
  GeometryChanged();
  UpdateButtons();
}

// --- TSubForm_NastaveniVovi_TvarKce ---------------------------------------------------------------

TSubForm_NastaveniVovi_TvarKce::TSubForm_NastaveniVovi_TvarKce(QWidget* Parent)
    : TSubForm_NastaveniTvarKce(Parent, "TSubForm_NastaveniVovi_TvarKce") {}
