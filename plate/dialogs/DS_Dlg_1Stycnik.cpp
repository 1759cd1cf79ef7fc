/*
 * Lets the user enter or change one node of the plate: its coordinates, the densification of the
 * mesh around it and three supports. Setup loads the working copy FNode into the controls,
 * CheckInput writes them back once the checks have passed, and HandOver or AddCopy passes the node
 * to the model. The support arrays share one index: entry k of the combo boxes, stiffness fields
 * and labels belongs to entry k of the node's Supports.
 */
#include "DS_Dlg_1Stycnik.h"

#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_OtherUtils.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

std::int32_t NodeNumberFree(const TDSData& Model, std::int32_t Number) { return IsNumberFree(*Model.Nodes, Number); }

}  // namespace

TDlg_DS_1Stycnik::TDlg_DS_1Stycnik(QWidget* Parent) : TDlg_DS_1Item(Parent, kDlg1StycnikUnit) {
  setObjectName(QStringLiteral("Dlg_DS_1Stycnik"));
  setWindowTitle(QStringLiteral("Styčník"));
  LA_Cislo->setText(QStringLiteral("Číslo styčníku :"));
  const QString length = UnitLabelText(LengthUnit());

  auto* topo = new QWidget(Pages);
  auto* tg = new QGridLayout(topo);
  FE_X = new TFloatEdit(topo);
  FE_X->setObjectName(QStringLiteral("FE_X"));
  FE_Y = new TFloatEdit(topo);
  FE_Y->setObjectName(QStringLiteral("FE_Y"));
  QuantityEdit(FE_X, LengthUnit(), kCoordinateRange);
  QuantityEdit(FE_Y, LengthUnit(), kCoordinateRange);
  tg->addWidget(new QLabel(QStringLiteral("Souřadnice X :"), topo), 0, 0);
  tg->addWidget(FE_X, 0, 1);
  tg->addWidget(new QLabel(length, topo), 0, 2);
  tg->addWidget(new QLabel(QStringLiteral("Souřadnice Y :"), topo), 1, 0);
  tg->addWidget(FE_Y, 1, 1);
  tg->addWidget(new QLabel(length, topo), 1, 2);
  tg->setRowStretch(2, 1);
  Pages->addTab(topo, QStringLiteral("&Topologie"));

  // Has to be added second: Setup opens page 1 for the prototype, whose coordinate page is hidden.
  AddDensificationPage(QStringLiteral("Z&ahuštění sítě"), QStringLiteral("Délka strany prvků ve styčníku :"), false);


  auto* sup = new QWidget(Pages);
  auto* sg = new QGridLayout(sup);
  const char* labels[3] = {"Podpora ve směru osy Z :", "Podpora okolo osy X :", "Podpora okolo osy Y :"};
  const char* names[3] = {"CX_Wz", "CX_FiX", "CX_FiY"};
  for (int k = 0; k < 3; ++k) {
    // The first support is along an axis, the other two are about an axis, so their stiffness has
    // a different unit.
    units::IFU_Base* unit = k == 0 ? NodeSpringUnit() : NodeRotSpringUnit();
    CX_Podpora[k] = new QComboBox(sup);
    CX_Podpora[k]->setObjectName(QString::fromLatin1(names[k]));
    // Items are added from 0 upwards, so the position in the list is the support kind itself;
    // Setup and CheckInput pass it over without conversion. Sorting or leaving out items would
    // break that.
    for (int s = 0; s <= static_cast<int>(kSupportKindRange.Max); ++s) CX_Podpora[k]->addItem(QString::fromStdString(TextPodepreni(s)));
    FE_K[k] = new TFloatEdit(sup);
    QuantityEdit(FE_K[k], unit, kSpringRange);
    LA_K[k] = new QLabel(QStringLiteral("K :"), sup);
    // Each stiffness stands beside the support it belongs to: its messages name that support.
    FE_K[k]->setAccessibleName(LabelCaption(QString::fromUtf8(labels[k])) + QStringLiteral(", K"));
    LA_U_K[k] = new QLabel(UnitLabelText(unit), sup);
    sg->addWidget(new QLabel(QString::fromUtf8(labels[k]), sup), k, 0);
    sg->addWidget(CX_Podpora[k], k, 1);
    sg->addWidget(LA_K[k], k, 2);
    sg->addWidget(FE_K[k], k, 3);
    sg->addWidget(LA_U_K[k], k, 4);
    // Connected only after the items are in: the first one moves the index from -1 to 0, and the
    // handler runs over all three rows, of which the later ones do not exist yet.
    connect(CX_Podpora[k], &QComboBox::currentIndexChanged, this, [this] { UpdateSupportControls(); });
  }
  auto* row = new QHBoxLayout;
  BT_Volna = new QPushButton(QStringLiteral("&Volná"), sup);
  BT_Pevna = new QPushButton(QStringLiteral("P&evná"), sup);
  row->addWidget(BT_Volna);
  row->addWidget(BT_Pevna);
  sg->addLayout(row, 3, 0, 1, 5);
  sg->setRowStretch(4, 1);
  Pages->addTab(sup, QStringLiteral("&Vnější podpory"));
  // Gives the three supports the same kind, 0 for "Volná" and 1 for "Pevná". Neither is 2, so the
  // stiffness fields end up disabled, though their values stay.
  auto all = [this](int Kind) {
    for (QComboBox* c : CX_Podpora) c->setCurrentIndex(Kind);
    UpdateSupportControls();
  };
  connect(BT_Volna, &QPushButton::clicked, this, [all] { all(0); });
  connect(BT_Pevna, &QPushButton::clicked, this, [all] { all(1); });

  // Y is the last coordinate, so after it Enter leads straight to storing, and a series of nodes
  // can be typed without the mouse.
  EnterMovesTo(FE_Y, [this]() { return StoreButton(); });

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
}

TDlg_DS_1Stycnik::~TDlg_DS_1Stycnik() = default;

// Without a model it returns before making the working copy. Otherwise the copy comes first,
// because the mode, the caption and the fields depend on it or on the old number it yields.
void TDlg_DS_1Stycnik::Setup(std::int32_t AMode, std::int32_t AIndex) {
  TDSData* model = Model();
  if (!model) return;
  std::int32_t old = 0;
  FNode = WorkingCopyFor<TDSStycnik>(AMode, AIndex, *model->NodeTemplate, *model->Nodes, model, kDlg1StycnikUnit, old);
  Pages->setTabVisible(0, AMode != kModePrototype);
  Pages->setCurrentIndex(AMode == kModePrototype ? 1 : 0);
  SetupMode(AMode, AIndex, old);
  setWindowTitle(ModeCaption(AMode, QStringLiteral("Nový styčník"), QStringLiteral("Editace styčníku"),
                             QStringLiteral("Prototyp styčníku"), old, kDlg1StycnikUnit));
  const TDSStycnik& n = *FNode;
  FE_X->SetValue(n.Point.X);
  FE_Y->SetValue(n.Point.Y);
  CB_ZahusteniSite->setChecked(n.Densify);
  GB_Zahusteni->setEnabled(n.Densify);
  FE_DosahSingularity->SetValue(n.DensifyReach);
  FE_DelkaStranyPrvku->SetValue(n.DensifyLength);
  for (int k = 0; k < 3; ++k) {
    CX_Podpora[k]->setCurrentIndex(n.Supports[k].SupportKind);
    FE_K[k]->SetValue(n.Supports[k].Stiffness);
  }
  SetNumber(n.Number);
  // Needed after the loop: a combo box already at the wanted index sends no signal. A node whose
  // supports are of kind 0 would otherwise open with its stiffness fields enabled.
  UpdateSupportControls();
}

void TDlg_DS_1Stycnik::showEvent(QShowEvent* Event) {
  TDlg_DS_1Item::showEvent(Event);
  // In prototype mode the coordinate page is hidden, so the focus stays where the base class left
  // it.
  if (Mode() != kModePrototype) FE_X->setFocus();
}

// Stiffness applies only to support kind 2. For kinds 0 and 1 the field is disabled together with
// its caption and unit.
void TDlg_DS_1Stycnik::UpdateSupportControls() {
  for (int k = 0; k < 3; ++k) SetControlsEnabled(CX_Podpora[k]->currentIndex() == 2, {LA_K[k], FE_K[k], LA_U_K[k]});
}

// The working copy is written only after the last check, so a refused input leaves it unchanged.
// The prototype skips the number and position checks.
bool TDlg_DS_1Stycnik::CheckInput() {
  if (!CheckControlsValid(this)) return false;
  if (Mode() != kModePrototype) {
    if (!CheckNumber("Styčník číslo %d již existuje!", &NodeNumberFree)) return false;
    // Compares the fields, since the working copy still holds the old point. When node 5 is edited
    // without being moved, the search can find 5 itself, and the old number lets it pass; another
    // node at that point is an error.
    if (TDSStycnik* same = Model()->NodeAtPoint({FE_X->Value(), FE_Y->Value()});
        same && !(Mode() == kModeEdit && same->Number == OldNumber())) {
      Error("Styčník má stejnou polohu jako styčník číslo: " + std::to_string(same->Number), FE_X);
      return false;
    }
  }
  TDSStycnik& n = *FNode;
  n.Point = {FE_X->Value(), FE_Y->Value()};
  n.Densify = CB_ZahusteniSite->isChecked();
  n.DensifyReach = FE_DosahSingularity->Value();
  n.DensifyLength = FE_DelkaStranyPrvku->Value();
  for (int k = 0; k < 3; ++k) {
    n.Supports[k].SupportKind = CX_Podpora[k]->currentIndex();
    // Stored even when the support kind does not use it, so the value is there again if the kind
    // is later set back to 2.
    n.Supports[k].Stiffness = FE_K[k]->Value();
  }
  if (Mode() != kModePrototype) n.Number = IE_Cislo->Value();
  return true;
}

// Carries an edited node or the prototype to the model; the helper gets the call for each, along
// with the mode.
void TDlg_DS_1Stycnik::HandOver() {
  HandOverItem<TDSStycnik>(Mode(), FIndex, FNode, &StycnikReplace, &StycnikSetPrototype, kDlg1StycnikUnit, 3);
}

// FNode stays with the dialog, so the next node starts with the same supports and densification.
std::int32_t TDlg_DS_1Stycnik::AddCopy() { return InsertCopy<TDSStycnik>(*FNode, Model(), &StycnikInsert); }

// With no model to search, the number after 5 is simply 6.
std::int32_t TDlg_DS_1Stycnik::NextNumber(std::int32_t After) const {
  return Model() ? NextFreeNumber(*Model()->Nodes, After) : After + 1;
}

// The next node needs another point, as CheckInput refuses one already taken.
void TDlg_DS_1Stycnik::AfterAdd() { FE_X->setFocus(); }

bool ShowNewNodeDialog(QWidget* Table) { return RunItemDialog<TDlg_DS_1Stycnik>(kModeNew, -1, Table); }
bool ShowEditNodeDialog(std::int32_t Index, QWidget* Table) { return RunItemDialog<TDlg_DS_1Stycnik>(kModeEdit, Index, Table); }
bool ShowNodePrototypeDialog() { return RunItemDialog<TDlg_DS_1Stycnik>(kModePrototype, -1, nullptr); }

}  // namespace velt::plate
