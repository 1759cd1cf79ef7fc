/*
 * Lets the user enter or change one macro-element of the plate, and derive its subsoil constants
 * in a small dialog of its own. Setup makes the working copy FMacro and fills the fields from it;
 * CheckInput later reads the fields back, and HandOver or AddCopy passes the result on to the
 * model. In between, the boundary text, number, thickness, mesh size and C1 and C2 live in the
 * controls, while a chosen material and the inputs of the C1 and C2 derivation go into FMacro at
 * once. The Show functions at the end pick the mode and position for a run.
 */
#include "DS_Dlg_1Makroprvek.h"

#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_Dlg_1Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_Units.h"
#include "QL_FormSupp.h"
#include "FClasses.h"
#include "HXPodlozi.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

// A plain function, so that CheckInput can hand its address to CheckNumber, which does not know
// which collection the number belongs to.
std::int32_t MacroNumberFree(const TDSData& Model, std::int32_t Number) {
  return IsNumberFree(*Model.MacroElements, Number);
}

// Only the first "%d" is replaced, and a pattern without one comes back unchanged. With 12, "otvor
// číslo: %d" becomes "otvor číslo: 12".
std::string WithNumber(const char* Pattern, std::int32_t Number) {
  std::string text = Pattern;
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(Number));
  return text;
}

// The stretch between the two groups pushes Right to the far edge. The row is returned without a
// parent, so the caller has to add it to a layout, which then owns it.
QHBoxLayout* ButtonRow(QDialog* Dialog, std::initializer_list<QWidget*> Left, std::initializer_list<QPushButton*> Right) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : Left) row->addWidget(w);
  row->addStretch(1);
  for (QPushButton* b : Right) row->addWidget(b);
  (void)Dialog;
  return row;
}

}  // namespace

// ---- The derivation of C1 and C2 --------------------------------------------------------------------

TDlg_DopocetC1C2::TDlg_DopocetC1C2(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_DopocetC1C2"));
  setWindowTitle(QStringLiteral("Dopočet C1 a C2"));
  auto* group = new QGroupBox(QStringLiteral("Parametry výpočtu:"), this);
  auto* grid = new QGridLayout(group);
  struct TRow {
    const char* label;
    const char* symbol;
    const char* hint;
    TFloatEdit** edit;
    units::IFU_Base* unit;
    TEntryRange range;
  };
  // Each label has to end in a single colon, because the loop cuts its last character for the
  // accessible name: "Poissonovo číslo:" gives "Poissonovo číslo". The edit column holds the
  // addresses of the member pointers, so the loop can create the field and set the member in one
  // step.
  const TRow rows[] = {
      {"Modul přetvárnosti:", "E<sub>def</sub>", "Modul přetvárnosti", &FE_Edef, SubsoilModulusUnit(),
       kSubsoilModulusRange},
      {"Poissonovo číslo:", "ν", "Poissnovo číslo", &FE_Ny, PoissonUnit(), kSubsoilPoissonRange},
      {"Hloubka deformační zóny:", "H", "Působící šířka", &FE_H, DepthUnit(), kSubsoilDepthRange},
  };
  int r = 0;
  for (const TRow& row : rows) {
    *row.edit = new TFloatEdit(group);
    (*row.edit)->setToolTip(QString::fromUtf8(row.hint));
    // The symbol beside the caption is markup: the field's warnings name it by its caption alone.
    (*row.edit)->setAccessibleName(QString::fromUtf8(row.label).chopped(1));
    QuantityEdit(*row.edit, row.unit, row.range);
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), group), r, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(row.symbol), group), r, 1);
    grid->addWidget(*row.edit, r, 2);
    grid->addWidget(new QLabel(UnitLabelText(row.unit), group), r, 3);
    ++r;
  }
  // The object names can be set only here, after the loop: before it the three members are still
  // null.
  FE_Edef->setObjectName(QStringLiteral("FE_Edef"));
  FE_Ny->setObjectName(QStringLiteral("FE_Ny"));
  FE_H->setObjectName(QStringLiteral("FE_H"));
  BT_OK = new QPushButton(QStringLiteral("&OK"), this);
  BT_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BT_OK->setDefault(true);
  // Both buttons go through done(), so the check of the inputs sits in one place, whichever way
  // the dialog is accepted.
  connect(BT_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BT_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(ButtonRow(this, {}, {BT_OK, BT_Storno}));
}

// Returning without calling QDialog::done keeps the dialog open with the entries as typed. A
// rejection skips the check, so the dialog can be left with invalid fields; C1 and C2 then keep
// their old values. On acceptance they are computed before the dialog closes, ready for the caller
// to read after exec().
void TDlg_DopocetC1C2::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    // The depth is taken relative to a loaded width of 10 m, which the derivation takes in mm.
    SubsoilC1C2(FE_Edef->Value(), FE_Ny->Value(), 10000, FE_H->Value() / 10, C1, C2);
  }
  QDialog::done(Result);
}

// A cancelled dialog returns false and leaves all five references untouched, so the caller may
// pass its live values directly.
bool ShowSubsoilC1C2Dialog(double& Edef, double& Nu, double& H, double& C1, double& C2) {
  TDlg_DopocetC1C2 dialog;
  dialog.FE_Edef->SetValue(Edef);
  dialog.FE_Ny->SetValue(Nu);
  dialog.FE_H->SetValue(H);
  if (dialog.exec() != QDialog::Accepted) return false;
  Edef = dialog.FE_Edef->Value();
  Nu = dialog.FE_Ny->Value();
  H = dialog.FE_H->Value();
  C1 = dialog.C1;
  C2 = dialog.C2;
  return true;
}

// ---- The macro-element ------------------------------------------------------------------------------

TDlg_DS_1Makroprvek::TDlg_DS_1Makroprvek(QWidget* Parent) : TDlg_DS_1Item(Parent, kDlg1MakroprvekUnit) {
  setObjectName(QStringLiteral("Dlg_DS_1Makroprvek"));
  setWindowTitle(QStringLiteral("Makroprvek"));
  LA_Cislo->setText(QStringLiteral("Číslo makroprvku :"));
  const QString length = UnitLabelText(LengthUnit());

  // The order of addTab matters: Setup addresses the pages by position, hiding page 0 (the
  // boundary) and opening page 1 (thickness and material).
  auto* topo = new QWidget(Pages);
  auto* tl = new QGridLayout(topo);
  TE_Topologie = new TTextEdit(topo);
  TE_Topologie->setObjectName(QStringLiteral("TE_Topologie"));
  tl->addWidget(new QLabel(QStringLiteral("Seznam linií :"), topo), 0, 0);
  tl->addWidget(TE_Topologie, 0, 1);
  tl->setRowStretch(1, 1);
  Pages->addTab(topo, QStringLiteral("&Topologie"));

  auto* thick = new QWidget(Pages);
  auto* kl = new QVBoxLayout(thick);
  auto* gt = new QGroupBox(QStringLiteral("Tloušťka"), thick);
  auto* gtl = new QGridLayout(gt);
  FE_TloustkaPrvku = new TFloatEdit(gt);
  FE_TloustkaPrvku->setObjectName(QStringLiteral("FE_TloustkaPrvku"));
  QuantityEdit(FE_TloustkaPrvku, LengthUnit(), kThicknessRange);
  gtl->addWidget(new QLabel(QStringLiteral("Tloušťka :"), gt), 0, 0);
  gtl->addWidget(FE_TloustkaPrvku, 0, 1);
  gtl->addWidget(new QLabel(length, gt), 0, 2);
  auto* gm = new QGroupBox(QStringLiteral("Materiál"), thick);
  auto* gml = new QGridLayout(gm);
  TE_Material = new TTextEdit(gm);
  TE_Material->setReadOnly(true);
  LV_Material = NewValueList(gm);
  BT_Katalog = new QPushButton(QStringLiteral("&Katalog"), gm);
  BT_Katalog->setObjectName(QStringLiteral("BT_Katalog"));
  BT_Ciselne = new QPushButton(QStringLiteral("Čí&selně"), gm);
  BT_Edituj = new QPushButton(QStringLiteral("&Edituj"), gm);
  gml->addWidget(TE_Material, 0, 0, 1, 3);
  gml->addWidget(LV_Material, 1, 0, 1, 3);
  gml->addWidget(BT_Katalog, 2, 0);
  gml->addWidget(BT_Ciselne, 2, 1);
  gml->addWidget(BT_Edituj, 2, 2);
  kl->addWidget(gt);
  kl->addWidget(gm);
  Pages->addTab(thick, QStringLiteral("T&loušťka a materiál"));
  // The material choosers are the line dialog's beam services.
  auto choose = [this](auto Which) {
    // Which is a pointer to a member of the services, so one lambda serves the three buttons.
    // Nothing happens when that service is not set or when Setup has not yet made a working copy.
    auto& service = LineBeamServices().*Which;
    if (!service || !FMacro) return;
    // The service gets the current material as its starting point. A null result keeps that
    // material; otherwise the new one goes straight into the working copy, and CheckInput later
    // only tests that it is there.
    com::ComPtr<materials::IMaterialBase> chosen = service(FMacro->Material.Get());
    if (!chosen) return;
    FMacro->Material = chosen;
    ShowMaterial();
  };
  connect(BT_Katalog, &QPushButton::clicked, this, [choose] { choose(&TLineBeamServices::MaterialCatalogue); });
  connect(BT_Ciselne, &QPushButton::clicked, this, [choose] { choose(&TLineBeamServices::MaterialNumeric); });
  connect(BT_Edituj, &QPushButton::clicked, this, [choose] { choose(&TLineBeamServices::MaterialEdit); });

  auto* mesh = new QWidget(Pages);
  auto* ml = new QGridLayout(mesh);
  FE_DelkaStranyPrvku = new TFloatEdit(mesh);
  FE_DelkaStranyPrvku->setObjectName(QStringLiteral("FE_DelkaStranyPrvku"));
  QuantityEdit(FE_DelkaStranyPrvku, LengthUnit(), kMeshSizeRange);
  ml->addWidget(new QLabel(QStringLiteral("Délka strany prvků :"), mesh), 0, 0);
  ml->addWidget(FE_DelkaStranyPrvku, 0, 1);
  ml->addWidget(new QLabel(length, mesh), 0, 2);
  ml->setRowStretch(1, 1);
  Pages->addTab(mesh, QStringLiteral("&Zahuštění sítě"));

  auto* soil = new QWidget(Pages);
  auto* sl = new QVBoxLayout(soil);
  CB_Podlozi = new QCheckBox(QStringLiteral("Podloží"), soil);
  CB_Podlozi->setObjectName(QStringLiteral("CB_Podlozi"));
  GB_Podlozi = new QGroupBox(soil);
  auto* sg = new QGridLayout(GB_Podlozi);
  FE_C1 = new TFloatEdit(GB_Podlozi);
  FE_C1->setObjectName(QStringLiteral("FE_C1"));
  FE_C2 = new TFloatEdit(GB_Podlozi);
  FE_C2->setObjectName(QStringLiteral("FE_C2"));
  QuantityEdit(FE_C1, SubsoilC1Unit(), kSubsoilC1Range);
  QuantityEdit(FE_C2, SubsoilC2Unit(), kSubsoilC2Range);
  BB_DopocetC1C2 = new QPushButton(QStringLiteral("&Dopočet"), GB_Podlozi);
  sg->addWidget(new QLabel(QStringLiteral("C1 :"), GB_Podlozi), 0, 0);
  sg->addWidget(FE_C1, 0, 1);
  sg->addWidget(new QLabel(UnitLabelText(SubsoilC1Unit()), GB_Podlozi), 0, 2);
  sg->addWidget(new QLabel(QStringLiteral("C2 :"), GB_Podlozi), 1, 0);
  sg->addWidget(FE_C2, 1, 1);
  sg->addWidget(new QLabel(UnitLabelText(SubsoilC2Unit()), GB_Podlozi), 1, 2);
  sg->addWidget(BB_DopocetC1C2, 2, 1);
  sl->addWidget(CB_Podlozi);
  sl->addWidget(GB_Podlozi);
  sl->addStretch(1);
  Pages->addTab(soil, QStringLiteral("Po&dloží"));
  // This keeps the group in step with the user's clicks only; toggled is not emitted when the
  // state stays the same, so Setup sets the group itself.
  connect(CB_Podlozi, &QCheckBox::toggled, GB_Podlozi, &QWidget::setEnabled);
  connect(BB_DopocetC1C2, &QPushButton::clicked, this, [this] { DeriveSubsoil(); });

  // The target is passed as a callable, as the constructor runs before Setup has set the mode.
  EnterMovesTo(TE_Topologie, [this]() { return StoreButton(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  layout->addLayout(ButtonRow(this, {LA_Cislo, IE_Cislo}, {BT_OK, BT_Pridej, BT_Storno}));
}

TDlg_DS_1Makroprvek::~TDlg_DS_1Makroprvek() = default;

// Fills the dialog for one run and has to come before it. Without a model it returns early and
// FMacro stays null, which is why ShowMaterial and the material choosers test it. WorkingCopyFor
// also sets old, which SetupMode and the caption then use, so it has to run first.
void TDlg_DS_1Makroprvek::Setup(std::int32_t AMode, std::int32_t AIndex) {
  TDSData* model = Model();
  if (!model) return;
  std::int32_t old = 0;
  FMacro = WorkingCopyFor<TDSMakroprvek>(AMode, AIndex, *model->MacroElementTemplate, *model->MacroElements, model, kDlg1MakroprvekUnit, old);
  // A prototype stands for no place in the plate, so its boundary page is hidden, and CheckInput
  // skips the boundary as well.
  Pages->setTabVisible(0, AMode != kModePrototype);
  // A new element starts at its boundary. Edit and prototype start at thickness and material; for
  // the prototype page 0 would be the hidden one.
  Pages->setCurrentIndex(AMode == kModeNew ? 0 : 1);
  SetupMode(AMode, AIndex, old);
  setWindowTitle(ModeCaption(AMode, QStringLiteral("Nový makroprvek"), QStringLiteral("Editace makroprvku"),
                             QStringLiteral("Prototyp makroprvku"), old, kDlg1MakroprvekUnit));
  const TDSMakroprvek& m = *FMacro;
  TE_Topologie->setText(QString::fromStdString(NumbersToText(m.BoundaryLines.get())));
  FE_TloustkaPrvku->SetValue(m.Thickness);
  ShowMaterial();
  FE_DelkaStranyPrvku->SetValue(m.MeshSize);
  CB_Podlozi->setChecked(m.OnSubsoil);
  // Needed besides setChecked: a fresh check box is already unchecked, so for an element without
  // subsoil no toggled signal comes and the group would stay enabled.
  GB_Podlozi->setEnabled(m.OnSubsoil);
  FE_C1->SetValue(m.C1);
  FE_C2->SetValue(m.C2);
  SetNumber(m.Number);
}

// Brings the material page in line with the working copy; called by Setup and after each material
// choice. Editing needs both a material to start from and a service that can do it, so the button
// is off if either is missing.
void TDlg_DS_1Makroprvek::ShowMaterial() {
  materials::IMaterialBase* m = FMacro ? FMacro->Material.Get() : nullptr;
  BT_Edituj->setEnabled(m != nullptr && static_cast<bool>(LineBeamServices().MaterialEdit));
  ShowMaterialRows(TE_Material, LV_Material, m, true, QStringLiteral("(nezadaný)"));
}

// Writes into the working copy, not into a temporary, so CheckPosition can compare FMacro's lines
// right afterwards.
bool TDlg_DS_1Makroprvek::ParseTopology() { return ParseBoundary(TE_Topologie, *FMacro, 3); }

// Refuses a boundary that already belongs to another macro-element or to an opening. It reads the
// lines from the working copy, so ParseTopology must have succeeded first. While editing, the
// model still holds the original, and the search may find it. It is recognised by the old number,
// not by the one in the field: when 7 is being renumbered to 9, finding 7 is accepted and finding
// 4 is an error.
bool TDlg_DS_1Makroprvek::CheckPosition() {
  const TWRCollection& boundary = *FMacro->BoundaryLines;
  if (TDSMakroprvek* same = Model()->MacroElementWithLines(boundary);
      same && !(Mode() == kModeEdit && same->Number == OldNumber())) {
    Error(WithNumber("Makroprvek má stejnou pozici jako makroprvek číslo: %d", same->Number), TE_Topologie);
    return false;
  }
  // There is no exception for the edited item here, since a macro-element cannot find itself among
  // the openings.
  if (TDSOtvor* same = Model()->OpeningWithLines(boundary)) {
    Error(WithNumber("Makroprvek má stejnou pozici jako otvor číslo: %d", same->Number), TE_Topologie);
    return false;
  }
  return true;
}

// The three inputs are passed by reference from the working copy, so OK stores them there at once
// and the next derivation starts from them; CheckInput does not read them from any field. C1 and
// C2 go only into their fields, where the user can still change them before CheckInput stores
// them.
void TDlg_DS_1Makroprvek::DeriveSubsoil() {
  double c1 = 0, c2 = 0;
  if (!ShowSubsoilC1C2Dialog(FMacro->Edef, FMacro->Nu, FMacro->DepthH, c1, c2)) return;
  FE_C1->SetValue(c1);
  FE_C2->SetValue(c2);
}

// Stops at the first failure, going from the field checks to the number, the boundary, its
// position and the material. Thickness, mesh size, subsoil and number are copied only once these
// have passed. The boundary is the exception: ParseTopology has to put it into the working copy
// before its position can be checked.
bool TDlg_DS_1Makroprvek::CheckInput() {
  if (!CheckControlsValid(this)) return false;
  if (Mode() != kModePrototype) {
    if (!CheckNumber("Makroprvek číslo %d již existuje!", &MacroNumberFree)) return false;
    if (!ParseTopology() || !CheckPosition()) return false;
  }
  if (!FMacro->Material) {
    Error("Není zadán materiál makroprvku!", BT_Katalog);
    return false;
  }
  TDSMakroprvek& m = *FMacro;
  m.Thickness = FE_TloustkaPrvku->Value();
  m.MeshSize = FE_DelkaStranyPrvku->Value();
  m.OnSubsoil = CB_Podlozi->isChecked();
  m.C1 = FE_C1->Value();
  m.C2 = FE_C2->Value();
  // The prototype keeps the number it came with, as its number was not checked above.
  if (Mode() != kModePrototype) m.Number = IE_Cislo->Value();
  return true;
}

// The shared helper gets both ways into the model, replacing an element and setting the prototype,
// together with the mode and position.
void TDlg_DS_1Makroprvek::HandOver() {
  HandOverItem<TDSMakroprvek>(Mode(), FIndex, FMacro, &MakroprvekReplace, &MakroprvekSetPrototype, kDlg1MakroprvekUnit, 4);
}

// The working copy is passed by reference and stays with the dialog, so the next element added
// starts with the same thickness, material and subsoil.
std::int32_t TDlg_DS_1Makroprvek::AddCopy() { return InsertCopy<TDSMakroprvek>(*FMacro, Model(), &MakroprvekInsert); }

// Without a model there is nothing to search and the number simply goes up by one: 5 gives 6.
std::int32_t TDlg_DS_1Makroprvek::NextNumber(std::int32_t After) const {
  return Model() ? NextFreeNumber(*Model()->MacroElements, After) : After + 1;
}

// The next element needs other lines, as CheckPosition refuses a boundary already in use, so
// typing goes on there.
void TDlg_DS_1Makroprvek::AfterAdd() { TE_Topologie->setFocus(); }

// Only editing refers to an existing position; the new and prototype runs pass -1, and the
// prototype has no table either.
bool ShowNewMacroElementDialog(QWidget* Table) { return RunItemDialog<TDlg_DS_1Makroprvek>(kModeNew, -1, Table); }
bool ShowEditMacroElementDialog(std::int32_t Index, QWidget* Table) { return RunItemDialog<TDlg_DS_1Makroprvek>(kModeEdit, Index, Table); }
bool ShowMacroElementPrototypeDialog() { return RunItemDialog<TDlg_DS_1Makroprvek>(kModePrototype, -1, nullptr); }

}  // namespace velt::plate
