/*
 * Shows the document's materials in a table and lets the user add, change and delete them. Each
 * cell is read from the document when the grid asks for it, so after a change only the row count,
 * the buttons and a repaint have to be brought up to date. Adding and editing both go through
 * ChooseMaterial, which lets the catalogue editor write straight into the material it is given.
 * SetDocument doubles as the full refresh, and the click handlers ignore a missing document.
 */
#include "VozevZ_Material2D.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "QLZ_ListGrid.h"
#include "QLZ_MaterialCatalogueDialogs.h"
#include "QL_Norma.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"
#include "Vozev_Base.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::tunnel {

namespace {

namespace mat = velt::materials;

// The catalogue edits the material in place: true when the user chose an item.
bool ChooseMaterial(const TVozevBase& Document, TVozevMaterial2D& Material) {
  // The editor is fetched before the material gives up its pointer, so a missing editor leaves the
  // material untouched.
  com::ComPtr<mat::IMaterialEditor> editor = mat::GetMaterialEditor();
  if (!editor) return false;
  bool chosen = false;
  // Detach hands the reference over to the raw pointer, which the editor may replace, and Attach
  // takes it back without counting it again. Nothing may return between the two, or the reference
  // is lost; the pointer is put back even when the user chose nothing.
  com::IUnknown* raw = Material.Material.Detach();
  editor->ChooseFromCatalogue(&raw, {mat::kKindConcrete}, NormaToVariant(Document.Norma), &chosen);
  Material.Material = com::ComPtr<com::IUnknown>::Attach(raw);
  return chosen;
}

}  // namespace

TSubForm_Vozev_Material2D::TSubForm_Vozev_Material2D(QWidget* Parent) : QWidget(Parent) {
  InstallMaterialCatalogueDialogs();
  setObjectName(QStringLiteral("TSubForm_Vozev_Material2D"));
  setWindowTitle(QString::fromUtf8("Materiál 2D"));
  setMinimumSize(480, 160);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  using C = list_grid::TColumnDef;
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) {
    list_grid::TCellValue v;
    const TVozevMaterialy2DList* list = Document ? Document->Materials.get() : nullptr;
    // A grid may ask for a row the document does not have, for instance while the counts are being
    // changed; it then gets an empty cell.
    if (!list || Row < 0 || Row >= list->GetCount()) return v;
    const TVozevMaterial2D& m = *list->GetItem(list->GetBaseIndex() + Row);
    // Number is the type for all columns but the name, which sets its own. The cases follow the
    // column order given to CreateGrid below.
    v.Type = list_grid::TCellValue::kNumber;
    switch (Column) {
      case 0:
        v.Type = list_grid::TCellValue::kText;
        v.Text = QString::fromStdString(m.MaterialName());
        return v;
      case 1: v.Number = m.MaterialRbd(); return v;
      case 2: v.Number = m.MaterialRbtd(); return v;
      case 3: v.Number = m.MaterialEb(); return v;
      default: RaiseInternalError(kMaterial2DFrameUnit, 1);
    }
  };
  events.DoubleClick = [this] {
    if (RowCount() > 0) BB_EditovatClick();
  };
  CG_Materialy = list_grid::CreateGrid(this, QStringLiteral("Č. mat."),
                                       {{QStringLiteral("Název"), QString::fromUtf8("materiálu"), 160, C::kText},
                                        {QStringLiteral("R\\_bd\\-"), QStringLiteral("[MPa]"), 80, C::kFloat},
                                        {QStringLiteral("R\\_btd\\-"), QStringLiteral("[MPa]"), 80, C::kFloat},
                                        {QStringLiteral("E\\_b\\-"), QStringLiteral("[MPa]"), 80, C::kFloat}},
                                       std::move(events));
  list_grid::Widget(CG_Materialy)->setObjectName(QStringLiteral("CG_Materialy"));
  row->addWidget(list_grid::Widget(CG_Materialy), 1);
  PN_Butt = new QWidget(this);
  PN_Butt->setObjectName(QStringLiteral("PN_Butt"));
  PN_Butt->setFixedWidth(90);
  auto* buttons = new QVBoxLayout(PN_Butt);
  auto button = [&](const char* Name, const char* Caption) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), PN_Butt);
    b->setObjectName(QLatin1String(Name));
    buttons->addWidget(b);
    return b;
  };
  BB_Pridat = button("BB_Pridat", "&Přidat");
  BB_Editovat = button("BB_Editovat", "&Editovat");
  BB_Odstranit = button("BB_Odstranit", "O&dstranit");
  buttons->addStretch(1);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  row->addWidget(PN_Butt);
  UpdateButtons();
}

void TSubForm_Vozev_Material2D::SetDocument(TQLBase* ADocument) {
  const velt::ScopedFlag loadingGuard(FLoading);
  // A document of another class becomes null, which leaves an empty table. The row count is set
  // before UpdateButtons because the buttons are derived from it.
  Document = dynamic_cast<TVozevBase*>(ADocument);
  list_grid::SetRowCount(CG_Materialy, Document ? Document->Materials->GetCount() : 0);
  UpdateButtons();
  list_grid::Repaint(CG_Materialy);
}

std::int32_t TSubForm_Vozev_Material2D::RowCount() const { return list_grid::RowCount(CG_Materialy); }
std::int32_t TSubForm_Vozev_Material2D::FocusedRow() const { return list_grid::FocusedRow(CG_Materialy); }

void TSubForm_Vozev_Material2D::UpdateButtons() {
  const bool rows = RowCount() > 0;
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

void TSubForm_Vozev_Material2D::BB_PridatClick() {
  if (!Document) return;
  // The new material stays in the local pointer until the choice is confirmed, so cancelling frees
  // it. After release the document holds it.
  auto material = std::make_unique<TVozevMaterial2D>();
  if (!ChooseMaterial(*Document, *material)) return;
  // The focus is remembered before SetDocument sets the row count again, and restored only if that
  // row still exists.
  const std::int32_t focused = FocusedRow();
  Document->AddMaterial2D(-1, material.release());
  SetDocument(Document);
  if (focused >= 0 && focused < RowCount()) list_grid::SetFocusedRow(CG_Materialy, focused);
}

void TSubForm_Vozev_Material2D::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  if (!Document || row < 0 || row >= Document->Materials->GetCount()) return;
  TVozevMaterial2D& m = *Document->Materials->GetItem(Document->Materials->GetBaseIndex() + row);
  // The snapshot has to be taken before the editor opens, because the editor changes m itself and
  // no other copy of the old state exists.
  const std::string before = velt::StoredBytesOf(m);
  // The material chosen again as it was keeps what the phases computed.
  if (!ChooseMaterial(*Document, m) || velt::StoredBytesOf(m) == before) return;
  Document->Material2DChanged();
  list_grid::Repaint(CG_Materialy);
}

void TSubForm_Vozev_Material2D::BB_OdstranitClick() {
  const std::int32_t row = FocusedRow();
  if (Document && row >= 0 && row < Document->Materials->GetCount()) {
    const TVozevMaterial2D& m = *Document->Materials->GetItem(Document->Materials->GetBaseIndex() + row);
    if (AppMessageDlg("Chcete odstranit materiál: " + m.MaterialName(), mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      // The document is changed before the grid, so cells repainted by the row removal already
      // read the shifted list. The reference m must not be used after this call.
      Document->DeleteMaterial2D(Document->Materials->GetBaseIndex() + row);
      list_grid::DeleteRow(CG_Materialy, row);
    }
  }
  UpdateButtons();
}

}  // namespace velt::tunnel
