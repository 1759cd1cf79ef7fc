/*
 * Edits one line of the plate: its shape and nodes, mesh densification, supports and an optional
 * beam. Setup clones the line or the template into FLine and loads the controls; the beam's
 * material and section are then written straight into FLine, while all other values stay in the
 * controls until CheckInput calls ControlsToData. AdjustArc completes an arc from the value just
 * changed and TestTopology reports what is still wrong. The model changes only through HandOver or
 * AddCopy, so Storno drops all that was not added. The beam dialogs are reached through the shared
 * services table, which is filled elsewhere.
 */
#include "DS_Dlg_1Linie.h"

#include "ComUtils.h"
#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "HXGeom2D.h"
#include "HXOblouk.h"
#include "KVNumber.h"
#include "QL_FormSupp.h"
#include "QL_Norma.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace velt::plate {

namespace {

constexpr double kArcTolerance = 1e-6;

// An unset number leaves an empty place instead of its internal value, and a pattern without "%d"
// comes back as it is.
std::string WithNumber(const char* Pattern, std::int32_t Number) {
  std::string text = Pattern;
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, IsUnsetInt(Number) ? std::string() : std::to_string(Number));
  return text;
}

// CheckNumber takes a plain function pointer, so the model's line list is bound here.
std::int32_t LineNumberFree(const TDSData& Model, std::int32_t Number) { return IsNumberFree(*Model.Lines, Number); }

// A null region and a region that is not a macro-element both give the unset value, which later
// means that no plate lies on that side.
double ThicknessOf(const TDSBase* Region) {
  auto* macro = dynamic_cast<const TDSMakroprvek*>(Region);
  return macro ? macro->Thickness : UnsetDouble();
}

// The parameters a beam type uses take their defaults where they are zero.
void DefaultsForType(TDSDediraPrurez& R) {
  auto zero = [](double V) { return IsZeroIn(LengthUnit(), V) || V == 0.0; };
  auto def = [&](double& P, double V) {
    if (zero(P)) P = V;
  };
  switch (R.BeamKind) {
    case 0: def(R.Dim1, 0.3); def(R.Dim2, 0.2); break;
    case 2: def(R.Dim1, 0.3); def(R.Dim2, 0.8); def(R.Dim3, 0.3); def(R.Dim4, 0.5); def(R.Dim5, 0.5); break;
    case 3: def(R.Dim1, 0.3); def(R.Dim2, 0.2); def(R.Dim4, 0.5); def(R.Dim5, 0.5); break;
    case 4: def(R.Dim4, 0.5); def(R.Dim5, 0.5); break;
    case 1:
    case 5: break;
    default: RaiseInternalError(kDlg1LinieUnit, 5);
  }
}

}  // namespace

namespace {

// A null input or an object without the material interface gives an empty pointer, which callers
// treat as no choice.
com::ComPtr<materials::IMaterialBase> AsMaterial(com::IUnknown* Unknown) {
  com::ComPtr<materials::IMaterialBase> m;
  if (Unknown) Unknown->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

// The starting material of a chooser: the item's own, else the default concrete of the model's
// design standard.
com::ComPtr<com::IUnknown> StartMaterial(materials::IMaterialBase* Start) {
  com::ComPtr<com::IUnknown> m;
  if (Start) {
    Start->QueryInterface(com::IUnknown::iid(), m.PutVoid());
    return m;
  }
  const TDSData* model = DSAdminView() ? DSAdminView()->Model() : nullptr;
  // Without a model, design standard 1 is used, as in the catalogue call below.
  DefaultConcreteForNorma(model ? model->DesignStandard : 1, m);
  return m;
}

// The material choosers of the shared catalogue: the selection over steels, concretes and other
// materials of the model's standard, and the own-material editor (for a copy of the material, or
// the material itself).
TLineBeamServices CatalogueServices() {
  TLineBeamServices s;
  s.MaterialCatalogue = [](materials::IMaterialBase* Start) -> com::ComPtr<materials::IMaterialBase> {
    com::ComPtr<materials::IMaterialEditor> editor = materials::GetMaterialEditor();
    if (!editor) return {};
    const TDSData* model = DSAdminView() ? DSAdminView()->Model() : nullptr;
    // Detach passes the reference into raw, because the editor may put another object there.
    // Attach takes whatever raw then holds back without counting it again. It stands before the
    // test of chosen, so a cancelled choice is released as well.
    com::IUnknown* raw = StartMaterial(Start).Detach();
    bool chosen = false;
    editor->ChooseFromCatalogue(&raw, {1, 3, 5}, NormaToVariant(model ? model->DesignStandard : 1), &chosen);
    com::ComPtr<com::IUnknown> result = com::ComPtr<com::IUnknown>::Attach(raw);
    return chosen ? AsMaterial(result.Get()) : com::ComPtr<materials::IMaterialBase>{};
  };
  // The same exchange of the raw reference as above, with the editor of own material in place of
  // the catalogue; both services below share this lambda.
  auto own = [](materials::IMaterialBase* Start) -> com::ComPtr<materials::IMaterialBase> {
    com::ComPtr<materials::IMaterialEditor> editor = materials::GetMaterialEditor();
    if (!editor) return {};
    com::IUnknown* raw = StartMaterial(Start).Detach();
    bool confirmed = false;
    editor->EditOwnMaterial(&raw, &confirmed);
    com::ComPtr<com::IUnknown> result = com::ComPtr<com::IUnknown>::Attach(raw);
    return confirmed ? AsMaterial(result.Get()) : com::ComPtr<materials::IMaterialBase>{};
  };
  s.MaterialNumeric = own;
  s.MaterialEdit = own;
  return s;
}

}  // namespace

// The table is built on the first call with the material choosers only. InstallPlateBeamServices
// fills in the rest through the returned reference, so later calls see the same, completed table.
TLineBeamServices& LineBeamServices() {
  static TLineBeamServices services = CatalogueServices();
  return services;
}

// Builds the controls once for all modes; Setup then hides or locks what a mode does not need. The
// order of the pages is fixed: Setup addresses topology as 0 and densification as 1, and
// CheckInput addresses the beam page as 3.
TDlg_DS_1Linie::TDlg_DS_1Linie(QWidget* Parent) : TDlg_DS_1Item(Parent, kDlg1LinieUnit) {
  setObjectName(QStringLiteral("Dlg_DS_1Linie"));
  setWindowTitle(QStringLiteral("Linie"));
  LA_Cislo->setText(QStringLiteral("Číslo linie :"));

  // Topology.
  auto* topo = new QWidget(Pages);
  auto* tg = new QGridLayout(topo);
  LA_TypLinie = new QLabel(QStringLiteral("Typ linie: "), topo);
  CX_TypLinie = new QComboBox(topo);
  CX_TypLinie->setObjectName(QStringLiteral("CX_TypLinie"));
  // The item's position is the line kind itself, as KindOfCombo returns it, so the order of these
  // texts must follow the kind constants.
  for (int k = 0; k < 3; ++k) CX_TypLinie->addItem(QString::fromStdString(TextTvaruLinie(k)));
  LA_StycZacatek = new QLabel(QStringLiteral("Styčník na začátku :"), topo);
  LA_StycKonec = new QLabel(QStringLiteral("Styčník na konci :"), topo);
  IE_StycZacatek = new TIntEdit(topo);
  IE_StycZacatek->setObjectName(QStringLiteral("IE_StycZacatek"));
  IE_StycKonec = new TIntEdit(topo);
  IE_StycKonec->setObjectName(QStringLiteral("IE_StycKonec"));
  // The node edits may stay empty, so their value can be unset; TestTopology and AdjustArc test
  // for that before they look up a node.
  NumberEdit(IE_StycZacatek, true);
  NumberEdit(IE_StycKonec, true);
  LA_StredX = new QLabel(QStringLiteral("Souřadnice středu X :"), topo);
  LA_StredY = new QLabel(QStringLiteral("Souřadnice středu Y :"), topo);
  LA_PolomerR = new QLabel(QStringLiteral("Délka poloměru R :"), topo);
  LA_Smysl = new QLabel(QStringLiteral("Smysl zadávání :"), topo);
  LA_Fiktivni = new QLabel(QStringLiteral("Fiktivní začátek :"), topo);
  FE_StredX = new TFloatEdit(topo);
  FE_StredX->setObjectName(QStringLiteral("FE_StredX"));
  FE_StredY = new TFloatEdit(topo);
  FE_StredY->setObjectName(QStringLiteral("FE_StredY"));
  FE_PolomerR = new TFloatEdit(topo);
  FE_PolomerR->setObjectName(QStringLiteral("FE_PolomerR"));
  FE_FiktivniZacatek = new TFloatEdit(topo);
  FE_FiktivniZacatek->setObjectName(QStringLiteral("FE_FiktivniZacatek"));
  QuantityEdit(FE_StredX, PreciseLengthUnit(), kCoordinateRange);
  QuantityEdit(FE_StredY, PreciseLengthUnit(), kCoordinateRange);
  QuantityEdit(FE_PolomerR, PreciseLengthUnit(), kRadiusRange);
  QuantityEdit(FE_FiktivniZacatek, AngleUnit(), kCircleStartRange);
  CX_SmyslOblouku = new QComboBox(topo);
  CX_SmyslOblouku->setObjectName(QStringLiteral("CX_SmyslOblouku"));
  // Position 0 stands for counter-clockwise here and wherever this combo is read or set.
  for (int k = 0; k < 2; ++k) CX_SmyslOblouku->addItem(QString::fromStdString(TextZnamenka(k)));
  const QString length = UnitLabelText(LengthUnit());
  tg->addWidget(LA_TypLinie, 0, 0);
  tg->addWidget(CX_TypLinie, 0, 1);
  tg->addWidget(LA_StycZacatek, 1, 0);
  tg->addWidget(IE_StycZacatek, 1, 1);
  tg->addWidget(LA_StycKonec, 1, 3);
  tg->addWidget(IE_StycKonec, 1, 4);
  tg->addWidget(LA_StredX, 2, 0);
  tg->addWidget(FE_StredX, 2, 1);
  // The unit labels have no member of their own; ArrangeTopology finds them by their cells,
  // columns 2 and 5 of rows 2 to 4. A label moved elsewhere would no longer be hidden with its
  // edit.
  tg->addWidget(new QLabel(length, topo), 2, 2);
  tg->addWidget(LA_StredY, 2, 3);
  tg->addWidget(FE_StredY, 2, 4);
  tg->addWidget(new QLabel(length, topo), 2, 5);
  tg->addWidget(LA_PolomerR, 3, 0);
  tg->addWidget(FE_PolomerR, 3, 1);
  tg->addWidget(new QLabel(length, topo), 3, 2);
  tg->addWidget(LA_Smysl, 3, 3);
  tg->addWidget(CX_SmyslOblouku, 3, 4);
  tg->addWidget(LA_Fiktivni, 4, 0);
  tg->addWidget(FE_FiktivniZacatek, 4, 1);
  tg->addWidget(new QLabel(UnitLabelText(AngleUnit()), topo), 4, 2);
  // Holds the latest topology fault while the user types; CheckInput takes the text of its message
  // box from here.
  LA_Chyba = new QLabel(topo);
  LA_Chyba->setObjectName(QStringLiteral("LA_Chyba"));
  LA_Chyba->setStyleSheet(QStringLiteral("color: red"));
  LA_Chyba->setWordWrap(true);
  tg->addWidget(LA_Chyba, 5, 0, 1, 6);
  LA_Zapojena = new QLabel(
      QStringLiteral("Linie je zapojena do konstrukce, nelze proto změnit počáteční a koncový styčník."), topo);
  LA_Zapojena->setStyleSheet(QStringLiteral("color: red"));
  LA_Zapojena->setWordWrap(true);
  LA_Zapojena->hide();
  tg->addWidget(LA_Zapojena, 6, 0, 1, 6);
  tg->setRowStretch(7, 1);
  Pages->addTab(topo, QStringLiteral("&Topologie"));

  // A line accepts a singularity reach of 0.
  AddDensificationPage(QStringLiteral("Zahuštění sítě"), QStringLiteral("Délka strany prvků na linii :"), true);

  // Supports.
  auto* sup = new QWidget(Pages);
  auto* sg = new QGridLayout(sup);
  CX_Wz = new QComboBox(sup);
  CX_Wz->setObjectName(QStringLiteral("CX_Wz"));
  CX_FiT = new QComboBox(sup);
  CX_FiT->setObjectName(QStringLiteral("CX_FiT"));
  // Both lists cover the range of kinds that the record allows, and the position is stored as the
  // support kind.
  for (int k = 0; k <= static_cast<int>(kSupportKindRange.Max); ++k) {
    CX_Wz->addItem(QString::fromStdString(TextPodepreni(k)));
    CX_FiT->addItem(QString::fromStdString(TextPodepreni(k)));
  }
  FE_K_Wz = new TFloatEdit(sup);
  FE_K_Wz->setObjectName(QStringLiteral("FE_K_Wz"));
  FE_K_FiT = new TFloatEdit(sup);
  FE_K_FiT->setObjectName(QStringLiteral("FE_K_FiT"));
  QuantityEdit(FE_K_Wz, LineSpringUnit(), kSpringRange);
  QuantityEdit(FE_K_FiT, LineRotSpringUnit(), kSpringRange);
  LA_K_Wz = new QLabel(QStringLiteral("K :"), sup);
  LA_K_FiT = new QLabel(QStringLiteral("K :"), sup);
  LA_U_K_Wz = new QLabel(UnitLabelText(LineSpringUnit()), sup);
  LA_U_K_FiT = new QLabel(UnitLabelText(LineRotSpringUnit()), sup);
  const QString wz = QStringLiteral("Podpora ve směru osy Z :"), fit = QStringLiteral("Podpora okolo tečny  T :");
  // Each stiffness stands beside the support it belongs to: its messages name that support.
  FE_K_Wz->setAccessibleName(LabelCaption(wz) + QStringLiteral(", K"));
  FE_K_FiT->setAccessibleName(LabelCaption(fit) + QStringLiteral(", K"));
  sg->addWidget(new QLabel(wz, sup), 0, 0);
  sg->addWidget(CX_Wz, 0, 1);
  sg->addWidget(LA_K_Wz, 0, 2);
  sg->addWidget(FE_K_Wz, 0, 3);
  sg->addWidget(LA_U_K_Wz, 0, 4);
  sg->addWidget(new QLabel(fit, sup), 1, 0);
  sg->addWidget(CX_FiT, 1, 1);
  sg->addWidget(LA_K_FiT, 1, 2);
  sg->addWidget(FE_K_FiT, 1, 3);
  sg->addWidget(LA_U_K_FiT, 1, 4);
  auto* row = new QHBoxLayout;
  BT_Volna = new QPushButton(QStringLiteral("&Volná"), sup);
  BT_Pevna = new QPushButton(QStringLiteral("P&evná"), sup);
  BT_OsaSymetrie = new QPushButton(QStringLiteral("O&sa symetrie"), sup);
  row->addWidget(BT_Volna);
  row->addWidget(BT_Pevna);
  row->addWidget(BT_OsaSymetrie);
  sg->addLayout(row, 2, 0, 1, 5);
  sg->setRowStretch(3, 1);
  Pages->addTab(sup, QStringLiteral("&Vnější podpory"));
  auto supports = [this](int Wz, int FiT) {
    CX_Wz->setCurrentIndex(Wz);
    CX_FiT->setCurrentIndex(FiT);
    // A preset equal to the present choice emits no change signal, so the stiffness edits are
    // refreshed here directly.
    UpdateSupportControls();
  };
  connect(BT_Volna, &QPushButton::clicked, this, [supports] { supports(0, 0); });
  connect(BT_Pevna, &QPushButton::clicked, this, [supports] { supports(1, 1); });
  // The symmetry axis leaves the deflection free and holds the rotation about the tangent.
  connect(BT_OsaSymetrie, &QPushButton::clicked, this, [supports] { supports(0, 1); });
  connect(CX_Wz, &QComboBox::currentIndexChanged, this, [this] { UpdateSupportControls(); });
  connect(CX_FiT, &QComboBox::currentIndexChanged, this, [this] { UpdateSupportControls(); });

  // Beam.
  auto* beam = new QWidget(Pages);
  auto* bl = new QVBoxLayout(beam);
  CB_Dedira = new QCheckBox(QStringLiteral("&Nosník"), beam);
  CB_Dedira->setObjectName(QStringLiteral("CB_Dedira"));
  GB_Dedira = new QGroupBox(beam);
  auto* gl = new QVBoxLayout(GB_Dedira);
  auto* material = new QGroupBox(QStringLiteral("Materiál"), GB_Dedira);
  auto* ml = new QGridLayout(material);
  TE_Material = new TTextEdit(material);
  TE_Material->setReadOnly(true);
  LV_Material = NewValueList(material);
  BT_Katalog = new QPushButton(QStringLiteral("&Katalog"), material);
  BT_Ciselne = new QPushButton(QStringLiteral("Čí&selně"), material);
  BT_Edituj = new QPushButton(QStringLiteral("&Edituj"), material);
  ml->addWidget(TE_Material, 0, 0, 1, 3);
  ml->addWidget(LV_Material, 1, 0, 1, 3);
  ml->addWidget(BT_Katalog, 2, 0);
  ml->addWidget(BT_Ciselne, 2, 1);
  ml->addWidget(BT_Edituj, 2, 2);
  auto* section = new QGroupBox(QStringLiteral("Průřez"), GB_Dedira);
  auto* pl = new QGridLayout(section);
  TE_Prurez = new TTextEdit(section);
  TE_Prurez->setReadOnly(true);
  LV_Prurez = NewValueList(section);
  BT_PrurezCiselne = new QPushButton(QStringLiteral("Číse&lně"), section);
  BT_Spocti = new QPushButton(QStringLiteral("Spoč&ti"), section);
  BT_Spocti->setObjectName(QStringLiteral("BT_Spocti"));
  pl->addWidget(TE_Prurez, 0, 0, 1, 2);
  pl->addWidget(LV_Prurez, 1, 0, 1, 2);
  pl->addWidget(BT_PrurezCiselne, 2, 0);
  pl->addWidget(BT_Spocti, 2, 1);
  gl->addWidget(material);
  gl->addWidget(section);
  bl->addWidget(CB_Dedira);
  bl->addWidget(GB_Dedira);
  Pages->addTab(beam, QStringLiteral("&Nosník"));
  connect(CB_Dedira, &QCheckBox::toggled, this, [this](bool On) {
    // Enabling goes first, because both displays read the group's state. Switching the beam off
    // only shows "(nezadán)"; material and section stay in FLine and return when it is switched on
    // again.
    GB_Dedira->setEnabled(On);
    ShowMaterial();
    ShowCrossSection();
  });
  auto choose = [this](auto Which) {
    // The service is looked up at the click through the member pointer, so one installed after
    // this dialog was built still works. A cancelled choice keeps the present material.
    auto& service = LineBeamServices().*Which;
    if (!service || !FLine) return;
    com::ComPtr<materials::IMaterialBase> chosen = service(FLine->Material.Get());
    if (!chosen) return;
    FLine->Material = chosen;
    ShowMaterial();
  };
  connect(BT_Katalog, &QPushButton::clicked, this, [choose] { choose(&TLineBeamServices::MaterialCatalogue); });
  connect(BT_Ciselne, &QPushButton::clicked, this, [choose] { choose(&TLineBeamServices::MaterialNumeric); });
  connect(BT_Edituj, &QPushButton::clicked, this, [choose] { choose(&TLineBeamServices::MaterialEdit); });
  connect(BT_PrurezCiselne, &QPushButton::clicked, this, [this] { NumericSection(); });
  connect(BT_Spocti, &QPushButton::clicked, this, [this] { ComputeBeam(); });

  // The number and the buttons below the pages.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(LA_Cislo);
  bottom->addWidget(IE_Cislo);
  bottom->addStretch(1);
  bottom->addWidget(BT_OK);
  bottom->addWidget(BT_Pridej);
  bottom->addWidget(BT_Storno);
  layout->addLayout(bottom);

  connect(CX_TypLinie, &QComboBox::currentIndexChanged, this, [this] {
    // Setup changes this combo itself and arranges the page once at its end, so changes during
    // loading are skipped.
    if (!Updating()) ArrangeTopology(true);
  });
  // Enter goes on through the rows the kind uses, and from the last one to the storing button.
  EnterMovesTo(CX_TypLinie, [this]() -> QWidget* {
    // A circle shows no node edits, so Enter goes straight to the centre.
    return KindOfCombo() == kLineCircle ? static_cast<QWidget*>(FE_StredX) : IE_StycZacatek;
  });
  // For an arc there is no target here, and Enter does what it usually does.
  EnterMovesTo(IE_StycKonec, [this]() { return KindOfCombo() == kLineStraight ? StoreButton() : nullptr; });
  EnterMovesTo(CX_SmyslOblouku, [this]() -> QWidget* {
    return KindOfCombo() == kLineCircle ? static_cast<QWidget*>(FE_FiktivniZacatek) : StoreButton();
  });
  EnterMovesTo(FE_FiktivniZacatek, [this]() { return StoreButton(); });
  // The number passed tells AdjustArc which value the user has just changed and so which one to
  // keep: 1 a node, 2 the centre's X, 3 its Y, 4 the radius. ArrangeTopology passes 0 after a
  // change of the line type.
  IE_StycZacatek->OnChangedValue = [this](TCustomTextEdit*) { AdjustArc(1); };
  IE_StycKonec->OnChangedValue = [this](TCustomTextEdit*) { AdjustArc(1); };
  FE_StredX->OnChangedValue = [this](TCustomTextEdit*) { AdjustArc(2); };
  FE_StredY->OnChangedValue = [this](TCustomTextEdit*) { AdjustArc(3); };
  FE_PolomerR->OnChangedValue = [this](TCustomTextEdit*) { AdjustArc(4); };
}

TDlg_DS_1Linie::~TDlg_DS_1Linie() = default;

// Call once before Run. FUpdating stays set until all controls are loaded, so a half-filled page
// is neither adjusted nor reported. Without a model the dialog gets no working line.
void TDlg_DS_1Linie::Setup(std::int32_t AMode, std::int32_t AIndex) {
  TDSData* model = Model();
  if (!model) return;
  velt::ScopedFlag updatingGuard(FUpdating);
  std::int32_t old = 0;
  FLine = WorkingCopyFor<TDSLinie>(AMode, AIndex, *model->LineTemplate, *model->Lines, model, kDlg1LinieUnit, old);
  // WorkingCopyFor has already refused an index that names no line, so GetItem is reached with a
  // good one.
  FConnected = AMode == kModeEdit && static_cast<TDSLinie*>(model->Lines->GetItem(AIndex))->IsRegionBoundary();
  Pages->setTabVisible(0, AMode != kModePrototype);
  // A prototype has no position, so its topology page is hidden and the dialog opens on the
  // densification page.
  Pages->setCurrentIndex(AMode == kModePrototype ? 1 : 0);
  SetupMode(AMode, AIndex, old);
  if (FConnected) {
    // The region's boundary relies on these end nodes, so they are locked while the line belongs
    // to one.
    DisableControls({LA_StycZacatek, IE_StycZacatek, LA_StycKonec, IE_StycKonec});
    if (FLine->LineKind == kLineCircle) {
      DisableControls({LA_TypLinie, CX_TypLinie});
    } else {
      LA_Zapojena->show();
      // Turning a boundary line into a circle would drop its nodes. The circle is the last item,
      // so removing it leaves the positions of the other two unchanged.
      CX_TypLinie->removeItem(kLineCircle);
    }
  }
  setWindowTitle(ModeCaption(AMode, QStringLiteral("Nová linie"), QStringLiteral("Editace linie"),
                             QStringLiteral("Prototyp linie"), old, kDlg1LinieUnit));
  DataToControls();
  updatingGuard.Release();
  // With false the stored values are shown as they are: the arc is not adjusted, and a fault
  // appears in red without moving the focus.
  ArrangeTopology(false);
  UpdateSupportControls();
}

// Runs under the FUpdating flag that Setup holds; without it, setting the centre or radius one by
// one could make AdjustArc replace values not yet loaded.
void TDlg_DS_1Linie::DataToControls() {
  const TDSLinie& l = *FLine;
  CX_TypLinie->setCurrentIndex(l.LineKind);
  if (l.StartNode) IE_StycZacatek->SetValue(l.StartNode->Number);
  else IE_StycZacatek->clear();
  if (l.EndNode) IE_StycKonec->SetValue(l.EndNode->Number);
  else IE_StycKonec->clear();
  FE_StredX->SetValue(l.Centre.X);
  FE_StredY->SetValue(l.Centre.Y);
  FE_PolomerR->SetValue(l.Radius);
  CX_SmyslOblouku->setCurrentIndex(l.CounterClockwise ? 0 : 1);
  FE_FiktivniZacatek->SetValue(l.FictitiousStart);
  CB_ZahusteniSite->setChecked(l.Densify);
  // Set directly, because setChecked emits nothing when the box already has that state; the beam
  // group below is treated the same way, before the two displays that depend on it.
  GB_Zahusteni->setEnabled(l.Densify);
  FE_DosahSingularity->SetValue(l.DensifyReach);
  FE_DelkaStranyPrvku->SetValue(l.DensifyLength);
  CX_Wz->setCurrentIndex(l.SupportW.SupportKind);
  FE_K_Wz->SetValue(l.SupportW.Stiffness);
  CX_FiT->setCurrentIndex(l.SupportFiT.SupportKind);
  FE_K_FiT->SetValue(l.SupportFiT.Stiffness);
  CB_Dedira->setChecked(l.IsBeam);
  GB_Dedira->setEnabled(l.IsBeam);
  ShowMaterial();
  ShowCrossSection();
  SetNumber(l.Number);
}

std::int32_t TDlg_DS_1Linie::KindOfCombo() const {
  // A connected line's list lacks the circle; its first two items stay the segment and the arc.
  return CX_TypLinie->currentIndex();
}

void TDlg_DS_1Linie::showEvent(QShowEvent* Event) {
  TDlg_DS_1Item::showEvent(Event);
  // The combo is disabled for a circle that bounds a region; the focus then stays where Qt puts
  // it.
  if (Mode() != kModePrototype && CX_TypLinie->isEnabled()) CX_TypLinie->setFocus();
}

// Shows only the edits that the kind uses. User is true when the type was changed by hand: a new
// arc then gets a usable centre and radius before the test, and a fault takes the focus.
void TDlg_DS_1Linie::ArrangeTopology(bool User) {
  const std::int32_t kind = KindOfCombo();
  if (kind == kLineArc && User) AdjustArc(0);
  const bool nodes = kind != kLineCircle;
  const bool arc = kind != kLineStraight;
  for (QWidget* w : {static_cast<QWidget*>(LA_StycZacatek), static_cast<QWidget*>(IE_StycZacatek),
                     static_cast<QWidget*>(LA_StycKonec), static_cast<QWidget*>(IE_StycKonec)})
    w->setVisible(nodes);
  for (QWidget* w : {static_cast<QWidget*>(LA_StredX), static_cast<QWidget*>(FE_StredX),
                     static_cast<QWidget*>(LA_StredY), static_cast<QWidget*>(FE_StredY),
                     static_cast<QWidget*>(LA_PolomerR), static_cast<QWidget*>(FE_PolomerR),
                     static_cast<QWidget*>(LA_Smysl), static_cast<QWidget*>(CX_SmyslOblouku)})
    w->setVisible(arc);
  LA_Fiktivni->setVisible(kind == kLineCircle);
  FE_FiktivniZacatek->setVisible(kind == kLineCircle);
  // The unit labels follow their edits.
  auto* grid = static_cast<QGridLayout*>(FE_StredX->parentWidget()->layout());
  // Row 2 has labels in both columns, for the centre's X and Y; row 3 has one for the radius; row
  // 4 has the angle of the circle's start. Cells without a widget are skipped.
  for (int r = 2; r <= 4; ++r)
    for (int c : {2, 5})
      if (QLayoutItem* item = grid->itemAtPosition(r, c); item && item->widget())
        item->widget()->setVisible(r == 4 ? kind == kLineCircle : (c == 5 ? arc && r == 2 : arc));
  if (kind == kLineCircle) EnableControls({LA_StredX, FE_StredX, LA_StredY, FE_StredY, LA_PolomerR, FE_PolomerR});
  TestTopology(User);
}

// Stops at the first fault in the order start node, end node, coinciding ends, arc, since each
// test needs the one before it. Focus false only writes the red text. A circle passes at once, as
// it has no nodes; its numbers are checked by the edits themselves.
bool TDlg_DS_1Linie::TestTopology(bool Focus) {
  LA_Chyba->clear();
  const std::int32_t kind = KindOfCombo();
  if (kind == kLineCircle) return true;
  TDSData* model = Model();
  auto fail = [&](const std::string& Text, QWidget* Control) {
    LA_Chyba->setText(QString::fromStdString(Text));
    if (Focus) FocusControl(Control);
    return false;
  };
  const std::int32_t a = IE_StycZacatek->Value();
  const std::int32_t b = IE_StycKonec->Value();
  // Without a model or with an empty edit the node stays null and is reported below as missing.
  TDSStycnik* start = model && !IsUnsetInt(a) ? model->NodeByNumber(a) : nullptr;
  TDSStycnik* end = model && !IsUnsetInt(b) ? model->NodeByNumber(b) : nullptr;
  // An empty node edit (a fresh dialog) has no number to name.
  const auto missing = [](std::int32_t Number) {
    return IsUnsetInt(Number) ? std::string("Styčník není zadán!") : WithNumber("Styčník číslo %d neexistuje!", Number);
  };
  if (!start) return fail(missing(a), IE_StycZacatek);
  if (!end) return fail(missing(b), IE_StycKonec);
  // Two different numbers can still lie on the same point, so the coordinates are compared too.
  if (a == b || SameXYPoint(start->Point, end->Point))
    return fail("Linie začíná a končí ve stejném bodě.", IE_StycKonec);
  if (kind == kLineArc) {
    TOblouk arc;
    MakeArc(start->Point, end->Point, {FE_StredX->Value(), FE_StredY->Value()}, FE_PolomerR->Value(),
            CX_SmyslOblouku->currentIndex() == 0 ? 1 : 0, arc);
    // Code 2 blames the centre and 3 the radius. Once the end nodes have been checked, code 1 or
    // an unknown code is an internal error and not the user's mistake.
    switch (ArcIsInvalid(arc)) {
      case 0: break;
      case 1: RaiseInternalError(kArcCheckUnit, 13);
      case 2: return fail("Chybný střed oblouku!", FE_StredX);
      case 3: return fail("Chybný poloměr oblouku!", FE_PolomerR);
      default: RaiseInternalError(kArcCheckUnit, 14);
    }
  }
  return true;
}

// Completes an arc around the value that Cause names. It steps in only when both nodes exist and
// the present values do not form a valid arc, so a consistent entry is left alone. If no arc fits,
// the controls keep what was typed and the closing test reports it.
void TDlg_DS_1Linie::AdjustArc(int Cause) {
  if (Updating() || KindOfCombo() != kLineArc) return;
  TDSData* model = Model();
  const std::int32_t a = IE_StycZacatek->Value();
  const std::int32_t b = IE_StycKonec->Value();
  TDSStycnik* start = model && !IsUnsetInt(a) ? model->NodeByNumber(a) : nullptr;
  TDSStycnik* end = model && !IsUnsetInt(b) ? model->NodeByNumber(b) : nullptr;
  if (start && end) {
    const TXYPt s = start->Point, e = end->Point;
    const std::uint8_t sense = CX_SmyslOblouku->currentIndex() == 0 ? 1 : 0;
    TOblouk now;
    MakeArc(s, e, {FE_StredX->Value(), FE_StredY->Value()}, FE_PolomerR->Value(), sense, now);
    if (ArcIsInvalid(now) != 0) {
      TOblouk arc;
      bool accepted = false;
      switch (Cause) {
        case 0:
        case 1:
          if (!SameXYPoint(s, e)) {
            // The starting arc is a half circle over the chord: nodes (0, 0) and (4, 0) give the
            // centre (2, 0) and the radius 2. Coinciding nodes have no such arc and are left to
            // the test.
            MakeArc(s, e, MidPoint(s, e), PtDistance(s, e) / 2, sense, arc);
            accepted = true;
          }
          break;
        // The typed coordinate is kept and the rest of the arc follows from it; any result but 0
        // means that no arc was found.
        case 2: accepted = ArcByCentreX(s, e, sense, arc, FE_StredX->Value()) == 0; break;
        case 3: accepted = ArcByCentreY(s, e, sense, arc, FE_StredY->Value()) == 0; break;
        case 4: {
          TOblouk first, second;
          const int result = ArcsByRadius(s, e, sense, first, second, FE_PolomerR->Value());
          // Result 1 gives a single arc and 0 two candidates; with any other result the radius is
          // refused.
          if (result == 1) {
            arc = first;
            accepted = true;
          } else if (result == 0) {
            // The first of the two centres: the one with the larger X across a steep chord, else
            // the one with the larger Y.
            const bool steep = std::fabs(e.Y - s.Y) > std::fabs(e.X - s.X);
            const bool takeFirst = steep ? first.Centre.X >= second.Centre.X : first.Centre.Y >= second.Centre.Y;
            arc = takeFirst ? first : second;
            accepted = true;
          }
          break;
        }
        default: break;
      }
      if (accepted) {
        // Without the flag, writing the centre and radius back could call this method again
        // through their change handlers.
        const velt::ScopedFlag updatingGuard(FUpdating);
        FE_StredX->SetValue(arc.Centre.X);
        FE_StredY->SetValue(arc.Centre.Y);
        FE_PolomerR->SetValue(arc.Radius);
        CX_SmyslOblouku->setCurrentIndex(arc.Direction == 1 ? 0 : 1);
      }
    }
  }
  // Runs in either case, so the red text always matches the controls and clears once the arc is
  // valid.
  TestTopology(true);
}

// Only support kind 2 takes a stiffness. With another kind the edit is disabled but keeps its
// number, which ControlsToData still stores.
void TDlg_DS_1Linie::UpdateSupportControls() {
  SetControlsEnabled(CX_Wz->currentIndex() == 2, {LA_K_Wz, FE_K_Wz, LA_U_K_Wz});
  SetControlsEnabled(CX_FiT->currentIndex() == 2, {LA_K_FiT, FE_K_FiT, LA_U_K_FiT});
}

void TDlg_DS_1Linie::ShowMaterial() {
  materials::IMaterialBase* m = FLine ? FLine->Material.Get() : nullptr;
  // Editing needs both a material to start from and an installed service; the other two material
  // buttons work without a material.
  BT_Edituj->setEnabled(m != nullptr && static_cast<bool>(LineBeamServices().MaterialEdit));
  ShowMaterialRows(TE_Material, LV_Material, m, GB_Dedira->isEnabled(), QStringLiteral("(nezadán)"));
}

void TDlg_DS_1Linie::ShowCrossSection() {
  LV_Prurez->clear();
  const TDSDediraPrurez* s = FLine ? FLine->CrossSection.get() : nullptr;
  // The section is also hidden while the beam is off, although FLine still holds it.
  if (!s || !GB_Dedira->isEnabled()) {
    TE_Prurez->setText(QStringLiteral("(nezadán)"));
    return;
  }
  TE_Prurez->setText(QString::fromStdString(s->Popis));
  units::IFU_Base* unit = SectionUnit();
  AddValueRow(LV_Prurez, QStringLiteral("Tuhost v prostém kroucení"), QStringLiteral("It"), ValueText(unit, s->It),
              UnitLabelText(unit, 4));
  AddValueRow(LV_Prurez, QStringLiteral("Moment setrvačnosti"), QStringLiteral("I2"), ValueText(unit, s->I2),
              UnitLabelText(unit, 4));
  AddValueRow(LV_Prurez, QStringLiteral("Plocha průřezu"), QStringLiteral("A"), ValueText(unit, s->A),
              UnitLabelText(unit, 2));
  AddValueRow(LV_Prurez, QStringLiteral("Smyková plocha"), QStringLiteral("As"), ValueText(unit, s->As),
              UnitLabelText(unit, 2));
}

// A line lying inside a macro-element has the same plate on both sides: with 0.2 thick, T1 and T2
// are both 0.2. Otherwise each side takes its own region's thickness, unset where there is none.
void TDlg_DS_1Linie::SideThicknesses(double& T1, double& T2) const {
  if (dynamic_cast<const TDSMakroprvek*>(FLine->OwnerRegion)) {
    T1 = T2 = ThicknessOf(FLine->OwnerRegion);
    return;
  }
  T1 = ThicknessOf(FLine->Region1);
  T2 = ThicknessOf(FLine->Region2);
}

// Leads the user through the choice of type and the dimensions, back and forth, on a local record.
// FLine is written only after Finish, so leaving either dialog earlier keeps the old section.
void TDlg_DS_1Linie::ComputeBeam() {
  const TLineBeamServices& services = LineBeamServices();
  TDSDediraPrurez record;
  std::string description;
  if (const TDSDediraPrurez* s = FLine->CrossSection.get()) {
    description = s->Popis;
    record.BeamKind = s->BeamKind;
    record.Dim1 = s->Dim1;
    record.Dim2 = s->Dim2;
    record.Dim3 = s->Dim3;
    record.Dim4 = s->Dim4;
    record.Dim5 = s->Dim5;
    record.Section = s->Section;
  } else {
    // A line without a section starts with type 3 and these dimensions, so the first dialog opens
    // with a complete proposal.
    record.BeamKind = 3;
    record.Dim1 = 0.3;
    record.Dim2 = 0.4;
    record.Dim3 = 0;
    record.Dim4 = 0.5;
    record.Dim5 = 0.5;
  }
  double t1 = 0, t2 = 0;
  SideThicknesses(t1, t2);
  for (;;) {
    // The type is chosen in a copy, so that it can be compared with the present one below.
    std::int32_t type = record.BeamKind;
    if (!services.BeamType || services.BeamType(FLine->Material.Get() != nullptr, type, t1, t2) != TBeamStep::Next)
      return;
    if (type != record.BeamKind) {
      // A description of the old type would not fit the new one. With the type unchanged, going
      // back and forward again keeps both the text and the dimensions.
      description.clear();
      record.BeamKind = type;
      DefaultsForType(record);
    }
    const TBeamStep step = services.PlateBeam ? services.PlateBeam(description, record, t1, t2) : TBeamStep::Cancel;
    // Previous returns to the choice of type with the dimensions that the service has already
    // written into record.
    if (step == TBeamStep::Previous) continue;
    if (step != TBeamStep::Finish) return;
    break;
  }
  // Created only now: CheckInput takes any existing section as entered, so an empty one must not
  // remain after a cancel.
  if (!FLine->CrossSection) FLine->CrossSection = std::make_unique<TDSDediraPrurez>();
  TDSDediraPrurez& s = *FLine->CrossSection;
  s.Popis = description;
  s.BeamKind = record.BeamKind;
  // Only types 1, 4 and 5 use a section shape; clearing it first keeps a shape of the former type
  // from staying with the others.
  s.Section.Reset();
  switch (record.BeamKind) {
    // Dimensions that the type does not use are set to zero, which lets DefaultsForType fill them
    // if the user later switches to a type that needs them.
    case 0: s.Dim1 = record.Dim1; s.Dim2 = record.Dim2; s.Dim3 = s.Dim4 = s.Dim5 = 0; break;
    case 1:
    case 5:
      s.Dim1 = s.Dim2 = s.Dim3 = s.Dim4 = s.Dim5 = 0;
      s.Section = record.Section;
      break;
    case 2: s.Dim1 = record.Dim1; s.Dim2 = record.Dim2; s.Dim3 = record.Dim3; break;
    case 3: s.Dim1 = record.Dim1; s.Dim2 = record.Dim2; s.Dim3 = 0; break;
    case 4:
      s.Dim1 = s.Dim2 = 0;
      s.Dim3 = record.Dim3;
      s.Section = record.Section;
      break;
    default: RaiseInternalError(kDlg1LinieUnit, 6);
  }
  if (record.BeamKind >= 2 && record.BeamKind <= 4) {
    // Dim4 and Dim5 belong to the two sides of the line and are zero where no plate lies. On an
    // outer edge with only Region1, t2 is unset, so Dim5 becomes 0 even if the dialog returned
    // 0.5.
    s.Dim4 = IsUnsetDouble(t1) ? 0 : record.Dim4;
    s.Dim5 = IsUnsetDouble(t2) ? 0 : record.Dim5;
  }
  // Needs the dimensions and shape set above, and must precede the display of the section.
  ComputeSection(s, *FLine, t1, t2);
  ShowCrossSection();
}

void TDlg_DS_1Linie::NumericSection() {
  const TLineBeamServices& services = LineBeamServices();
  if (!services.NumericSection) return;
  const TDSDediraPrurez* s = FLine->CrossSection.get();
  std::string description = s ? s->Popis : std::string();
  // The order is fixed by the service: It, I2, A, As. Without a section all four start at zero.
  double values[4] = {s ? s->It : 0, s ? s->I2 : 0, s ? s->A : 0, s ? s->As : 0};
  if (!services.NumericSection(description, values)) return;
  if (!FLine->CrossSection) FLine->CrossSection = std::make_unique<TDSDediraPrurez>();
  // Only the name and the four values change; the beam type and dimensions in the section stay as
  // they were.
  TDSDediraPrurez& t = *FLine->CrossSection;
  t.Popis = description;
  t.It = values[0];
  t.I2 = values[1];
  t.A = values[2];
  t.As = values[3];
  ShowCrossSection();
}

// Overwrites the working line with the controls. CheckInput calls it only after TestTopology has
// passed, so both nodes are known to exist for a segment or an arc. Material and section are not
// copied, since their buttons write to FLine directly.
void TDlg_DS_1Linie::ControlsToData() {
  TDSLinie& l = *FLine;
  TDSData* model = Model();
  l.LineKind = KindOfCombo();
  if (Mode() != kModePrototype) {
    if (l.LineKind == kLineCircle) {
      // Clears nodes left from an earlier kind, as a circle has no end nodes.
      l.StartNode = l.EndNode = nullptr;
    } else {
      l.StartNode = model->NodeByNumber(IE_StycZacatek->Value());
      l.EndNode = model->NodeByNumber(IE_StycKonec->Value());
    }
  }
  l.Centre = {FE_StredX->Value(), FE_StredY->Value()};
  l.Radius = FE_PolomerR->Value();
  l.CounterClockwise = CX_SmyslOblouku->currentIndex() == 0;
  l.FictitiousStart = FE_FiktivniZacatek->Value();
  l.Densify = CB_ZahusteniSite->isChecked();
  l.DensifyReach = FE_DosahSingularity->Value();
  l.DensifyLength = FE_DelkaStranyPrvku->Value();
  l.SupportW.SupportKind = CX_Wz->currentIndex();
  l.SupportW.Stiffness = FE_K_Wz->Value();
  l.SupportFiT.SupportKind = CX_FiT->currentIndex();
  l.SupportFiT.Stiffness = FE_K_FiT->Value();
  l.IsBeam = CB_Dedira->isChecked();
  // The template keeps its own number; new lines get theirs in WorkingCopyFor.
  if (Mode() != kModePrototype) l.Number = IE_Cislo->Value();
  // Comes last, when all fields of the line have their new values.
  l.Invalidate(0);
}

// Goes from the cheapest check to the one that needs the finished line: the edits' own limits, the
// number, the topology, the beam and finally a line in the same position. A refusal may leave
// FLine changed, but not the model.
bool TDlg_DS_1Linie::CheckInput() {
  if (!CheckControlsValid(this)) return false;
  if (Mode() != kModePrototype) {
    if (!CheckNumber("Linie číslo %d již existuje!", &LineNumberFree)) return false;
    if (!TestTopology(true)) {
      const QString text = LA_Chyba->text();
      // TestTopology has just moved the focus to the faulty control. It is remembered here because
      // the message box takes the focus away.
      QWidget* focus = focusWidget();
      Error(text.toStdString(), focus);
      return false;
    }
  }
  if (CB_Dedira->isChecked()) {
    // Both parts are checked before leaving, so a beam without material and section shows two
    // messages in a row.
    bool ok = true;
    QWidget* page = Pages->widget(3);
    if (!FLine->Material) {
      Pages->setCurrentWidget(page);
      Error("Není zadán materiál nosníku!");
      ok = false;
    }
    if (!FLine->CrossSection) {
      Pages->setCurrentWidget(page);
      Error("Není zadán průřez nosníku!");
      ok = false;
    }
    if (!ok) return false;
  }
  // FindLine compares the working line's own fields, so they must be filled before the search.
  ControlsToData();
  if (Mode() != kModePrototype) {
    const TDSLinie& l = *FLine;
    if (TDSLinie* same = Model()->FindLine(l.LineKind, l.StartNode, l.EndNode, l.Centre, l.Radius, l.CounterClockwise);
        same && !(Mode() == kModeEdit && same->Number == OldNumber())) {
      Error(WithNumber("Linie má stejnou polohu jako linie číslo: %d", same->Number));
      return false;
    }
  }
  return true;
}

void TDlg_DS_1Linie::HandOver() {
  // The working line moves to the model, so FLine is empty afterwards. Replace may change FIndex
  // to follow the line. The 0 makes a call in another mode do nothing instead of raising an error.
  HandOverItem<TDSLinie>(Mode(), FIndex, FLine, &LinieReplace, &LinieSetPrototype, kDlg1LinieUnit, 0);
}

// Inserts a clone and keeps FLine, so the next line starts from the values just used.
std::int32_t TDlg_DS_1Linie::AddCopy() { return InsertCopy<TDSLinie>(*FLine, Model(), &LinieInsert); }

std::int32_t TDlg_DS_1Linie::NextNumber(std::int32_t After) const {
  return Model() ? NextFreeNumber(*Model()->Lines, After) : After + 1;
}

void TDlg_DS_1Linie::AfterAdd() {
  // A circle hides the node edits, so its centre gets the focus. AddClick has already brought the
  // first page to the front; on a hidden page isVisible would be false for every kind.
  if (IE_StycZacatek->isVisible() && IE_StycZacatek->isEnabled()) IE_StycZacatek->setFocus();
  else FE_StredX->setFocus();
}

// The index is read only in edit mode, so the new line and the prototype pass -1.
bool ShowNewLineDialog(QWidget* Table) { return RunItemDialog<TDlg_DS_1Linie>(kModeNew, -1, Table); }
bool ShowEditLineDialog(std::int32_t Index, QWidget* Table) { return RunItemDialog<TDlg_DS_1Linie>(kModeEdit, Index, Table); }
bool ShowLinePrototypeDialog() { return RunItemDialog<TDlg_DS_1Linie>(kModePrototype, -1, nullptr); }

}  // namespace velt::plate
