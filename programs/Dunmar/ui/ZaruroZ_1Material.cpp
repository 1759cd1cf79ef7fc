/*
 * Shows one material's numbers in entry fields and carries them back into the document's list as a
 * new, inserted or changed material. Setup fills the fields from a template record, Edits gathers
 * them into such a record again, and TakeIn or StoreEdit writes that record to the document. Both
 * then report the change to the document before the frame's grid and values are refreshed, so the
 * dialog and the frame share the frame's document and grid.
 */
#include "ZaruroZ_1Material.h"

#include "Dlg_InfoStrList.h"
#include "FClasses.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "Zaruro_Base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt;

namespace {

constexpr char kUnit[] = "ZaruroZ_1Material";
constexpr char kNewName[] = "Materiál číslo ";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The shared quantity of a force on a length (kN/m): a mesh's strength and a joint's.
constexpr std::int32_t kForcePerLength = 32;

QString Bracketed(std::int32_t Quantity) { return QString::fromStdString(BracketedUnit(Quantity)); }

}  // namespace

TQL_Dlg_1_Material::TQL_Dlg_1_Material(TSubForm_Zaruro_Material* AFrame)
    : TBlockItemDialog(kUnit, {"Nový materiál", "Editace materiálu ", "Vsunutý materiál"}, AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Material"));
  auto* layout = new QVBoxLayout(PN_Items);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* name = new QHBoxLayout;
  name->addWidget(new QLabel(Q("Název :"), PN_Items));
  TE_Nazev = new QLineEdit(PN_Items);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  name->addWidget(TE_Nazev);
  layout->addLayout(name);
  auto* fill = new QGroupBox(Q("Výplň"), PN_Items);
  auto* mesh = new QGroupBox(Q("Pletivo"), PN_Items);
  layout->addWidget(fill);
  layout->addWidget(mesh);
  // Each field in the material's own range, which the reader takes too.
  struct Row {
    QGroupBox* group;
    const char* caption;
    TFloatEdit** edit;
    const char* name;
    TEntryRange range;
    std::int32_t quantity;
  };
  using M = TZaruroMaterial;
  // Each row names the member that receives its field, so the loop below both creates the field
  // and sets the pointer. Setup and Edits use all six pointers unchecked, so a field dropped from
  // this table would leave one of them unset.
  const Row rows[] = {
      {fill, "Objemová tíha γ :", &FE_Vypln_Gama, "FE_Vypln_Gama", M::kGamaRange, ql_unit::kUnitWeight},
      {fill, "Úhel vnitřního tření φ :", &FE_Vypln_fi, "FE_Vypln_fi", M::kFiRange, ql_unit::kAngle},
      {fill, "Soudržnost c :", &FE_Vypln_Soudrznost, "FE_Vypln_Soudrznost", M::kSoudrznostRange, ql_unit::kStress},
      {mesh, "Pevnost sítě v tahu :", &FE_Pletivo_Pevnost, "FE_Pletivo_Pevnost", M::kPevnostRange, kForcePerLength},
      {mesh, "Vzdálenost svislých příček :", &FE_VzdalenostSvislychSiti, "FE_VzdalenostSvislychSiti",
       M::kVzdalenostPricekRange, ql_unit::kMainLength},
      {mesh, "Únosnost spoje :", &FE_UnosnostSpiral, "FE_UnosnostSpiral", M::kPevnostRange, kForcePerLength},
  };
  QGridLayout* grids[2] = {new QGridLayout(fill), new QGridLayout(mesh)};
  int at[2] = {0, 0};
  for (const Row& r : rows) {
    // Each group has its own grid and row counter, so the first mesh field starts at row 0 again.
    const int g = r.group == fill ? 0 : 1;
    auto* e = new TFloatEdit(r.group);
    e->setObjectName(QLatin1String(r.name));
    QuantityEntry(e, r.quantity, {.DecPlaces = 2, .Range = FieldRange(r.range)});
    e->setFixedWidth(80);
    *r.edit = e;
    grids[g]->addWidget(new QLabel(Q(r.caption), r.group), at[g], 0);
    grids[g]->addWidget(e, at[g], 1);
    grids[g]->addWidget(new QLabel(Bracketed(r.quantity), r.group), at[g], 2);
    ++at[g];
  }
  BB_Napoveda = new QPushButton(Q("&Nápověda zadání"), PN_Items);
  BB_Napoveda->setObjectName(QStringLiteral("BB_Napoveda"));
  // Without this, pressing Enter in the dialog could trigger the help button, because Qt makes
  // push buttons in a dialog auto-default.
  BB_Napoveda->setAutoDefault(false);
  layout->addWidget(BB_Napoveda, 0, Qt::AlignLeft);
  connect(BB_Napoveda, &QPushButton::clicked, this, [this] { BB_NapovedaClick(); });
  FirstEdit = TE_Nazev;
}

// AIndex is a list index, counted from the list's base and not from 0 as the grid rows are. It is
// the insert position in mode 3 and the edited material in StoreEdit.
void TQL_Dlg_1_Material::Setup(std::int32_t AMode, const TIO_Material_Rec& Template, std::int32_t AIndex) {
  Index = AIndex;
  SetMode(AMode);
  TE_Nazev->setText(QString::fromStdString(Template.Nazev));
  FE_Vypln_Gama->SetValue(Template.Gama);
  FE_Vypln_fi->SetValue(Template.Fi);
  FE_Vypln_Soudrznost->SetValue(Template.Soudrznost);
  FE_Pletivo_Pevnost->SetValue(Template.PevnostSite);
  FE_VzdalenostSvislychSiti->SetValue(Template.VzdalenostPricek);
  FE_UnosnostSpiral->SetValue(Template.UnosnostSpoje);
}

// The record is filled by position: the connection's capacity comes before the diaphragm spacing,
// the reverse of the order on screen. Both are read the same way, so swapping them would still
// compile.
TIO_Material_Rec TQL_Dlg_1_Material::Edits() const {
  return {TE_Nazev->text().toStdString(), FE_Vypln_Gama->Value(),      FE_Vypln_fi->Value(),
          FE_Vypln_Soudrznost->Value(),   FE_Pletivo_Pevnost->Value(), FE_UnosnostSpiral->Value(),
          FE_VzdalenostSvislychSiti->Value()};
}

void TQL_Dlg_1_Material::TakeIn() {
  TZaruroBase* doc = Frame->Document;
  if (!doc) return;
  TZaruroMaterialList& list = doc->GetMaterialy();
  auto* m = new TZaruroMaterial;
  RecordToMaterial(Edits(), *m);
  TRows& rows = Frame->CG_Materialy->Rows();
  // Held while the list and the grid's row count differ, and released before the refresh calls
  // below.
  velt::ScopedFlag updatingGuard(Frame->Updating);
  // Mode 3 with an index that is no longer valid falls through to appending, so the entered
  // material is not lost.
  if (Mode == 3 && list.ValidIndex(Index)) {
    // The position stays for a further click.
    list.AtInsert(Index, m);
    // Grid rows count from 0 and the list from 1, so inserting at index 3 adds row 2.
    rows.Insert(Index - list.GetBaseIndex());
  } else {
    const std::int32_t at = list.Add(m);
    rows.SetCount(list.GetCount());
    Frame->CG_Materialy->Cells()->SetFocusedRow(at - list.GetBaseIndex());
  }
  updatingGuard.Release();
  doc->DataChanged();
  Frame->CG_Materialy->Cells()->RefreshAll();
  Frame->UpdateButtons();
  Frame->ShowValues();
  // Prepares the name for the next material while the dialog stays open: with four in the list it
  // proposes "Materiál číslo 5".
  if (TE_Nazev->isVisible()) TE_Nazev->setText(QString::fromUtf8(kNewName) + QString::number(list.GetCount() + 1));
}

void TQL_Dlg_1_Material::StoreEdit() {
  TZaruroBase* doc = Frame->Document;
  if (!doc || !doc->GetMaterialy().ValidIndex(Index)) return;
  // The existing object is overwritten rather than replaced, because blocks refer to their
  // material by pointer and would otherwise keep one to the old object.
  RecordToMaterial(Edits(), *doc->GetMaterialy().GetMaterial(Index));
  doc->DataChanged();
  Frame->CG_Materialy->Cells()->RefreshAll();
  Frame->ShowValues();
}

void TQL_Dlg_1_Material::BB_NapovedaClick() {
  if (Frame->Document) ShowInfoStrings(465, 300, Frame->Document->MaterialInputHelp(), this);
}

void TQL_Dlg_1_Material::showEvent(QShowEvent* Event) {
  TBlockItemDialog::showEvent(Event);
  if (TE_Nazev->isVisible() && TE_Nazev->isEnabled()) TE_Nazev->setFocus();
}
