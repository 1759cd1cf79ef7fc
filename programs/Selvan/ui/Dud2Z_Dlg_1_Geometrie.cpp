/*
 * Lets the user add, insert or edit one segment of the wall, always on a private copy held in
 * working_. Setup clones the template or the existing segment, LoadControls copies it into the
 * controls and StoreControls copies it back, while UpdatePanels shows the panel for the wall type
 * and fits the material to it. BB_PridejClick and ApplyEdit then hand the copy over to the
 * document's wall and bring the frame's grid and drawing into line. The Loading flag keeps changes
 * made by code from being taken for the user's. A second, small dialog picks a rolled section from
 * a list with a preview.
 */
#include "Dud2Z_Dlg_1_Geometrie.h"

#include "Dud2Z_Geometrie.h"
#include "Dud2Z_Supp.h"
#include "Dud2_Base.h"
#include "FClasses.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "PrurView.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Norma.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "SteelSections.h"
#include "String_Common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

using namespace velt;
namespace mat = velt::materials;

namespace {

constexpr char kUnit[] = "Dud2Z_Dlg_1Geometrie";
// Lets FillNormaCombo and IndexOfNorma work on a Qt combo box. The number of each standard is kept
// as the item's data, where CX_NormaVypoctuChange reads it back. The combo is borrowed and must
// outlive the adapter.
class TComboAdapter final : public INormaCombo {
 public:
  explicit TComboAdapter(QComboBox* Combo) : combo_(Combo) {}
  void AddItem(const std::string& Text, std::int32_t Object) override {
    combo_->addItem(QString::fromStdString(Text), Object);
  }
  int ItemCount() const override { return combo_->count(); }
  std::int32_t ItemObject(int Index) const override { return combo_->itemData(Index).toInt(); }

 private:
  QComboBox* combo_;
};

// Describes one row of a panel. Edit is the address of the dialog's member that receives the
// created control, so the member is usable only after MakeEdits has run.
struct TEditSpec {
  TFloatEdit** Edit;
  const char* Name;
  const char* Label;
  QString Unit;
  TFieldRange Range;
  int Decimals;
  int Quantity;
};

// Edits of 11 places, empty not allowed, one per row of the parent from Top down.
void MakeEdits(QWidget* Parent, int Top, std::initializer_list<TEditSpec> Specs) {
  int y = Top;
  for (const TEditSpec& s : Specs) {
    new QLabel(QString::fromUtf8(s.Label), Parent);
    // A new child goes to the end of its parent's child list, so the last label found is the one
    // just made.
    auto* label = Parent->findChildren<QLabel*>().back();
    label->setGeometry(8, y + 3, 222, 18);
    TFloatEdit* e = dud2z::NewFloatEdit(Parent, s.Name, s.Quantity, s.Decimals);
    QuantityEntry(e, s.Quantity, {.KeepFormat = true, .Range = s.Range});
    e->setGeometry(232, y, 70, 22);
    auto* unit = new QLabel(s.Unit, Parent);
    unit->setGeometry(305, y + 3, 40, 18);
    *s.Edit = e;
    // Rows are 26 apart for edits 22 high. Five rows from 16 start at 16, 42, 68, 94 and 120 and
    // end at 142, inside the 150 of the largest group. A further row needs a taller group.
    y += 26;
  }
}

QGroupBox* Group(QWidget* Parent, const char* Title, int Top, int Height) {
  auto* g = new QGroupBox(QString::fromUtf8(Title), Parent);
  g->setGeometry(0, Top, 346, Height);
  return g;
}

}  // namespace

// Builds all the controls but fills in no segment; that is left to Setup. A null AFrame gives a
// null Document, which Setup refuses with an internal error.
TDud2Z_Dlg_1_Geometrie::TDud2Z_Dlg_1_Geometrie(TSubForm_Dud2_Geometrie* AFrame)
    : QDialog(AFrame), Frame(AFrame), Document(AFrame ? AFrame->Document : nullptr) {
  setObjectName(QStringLiteral("TDud2Z_Dlg_1_Geometrie"));
  setFixedSize(358, 407);
  const QString m = dud2z::LengthCaption();
  auto* upper = new QGroupBox(this);
  upper->setGeometry(6, 4, 346, 86);
  auto* kind = new QLabel(QStringLiteral("Typ stěny:"), upper);
  kind->setGeometry(8, 8, 64, 18);
  CX_Prurez = new QComboBox(upper);
  CX_Prurez->setObjectName(QStringLiteral("CX_Prurez"));
  // Wide enough for "Železobetonová obdélníková stěna" beside its arrow.
  CX_Prurez->setGeometry(74, 6, 264, 22);
  // The items are added in the order of the type numbers, so the combo's index is TypSteny itself
  // and is stored without translation.
  for (std::int32_t k = 0; k <= 4; ++k) CX_Prurez->addItem(QString::fromStdString(GetSectionKindName(k)));
  MakeEdits(
      upper, 32,
      {{&FE_HloubkaUseku, "FE_HloubkaUseku", "Délka úseku:", m, TDud2_GeometrieUsek::kDelkaUsekuRange, 2,
        ql_unit::kMainLength},
       {&FE_KoefRedukce, "FE_KoefRedukce", "Koef. redukce tlaků pod dnem jámy:", QString(),
        TDud2_GeometrieUsek::kKoefRedukceRange, 2, ql_unit::kRatio2}});

  // The five panels share one rectangle, and UpdatePanels shows one of them at a time.
  auto panel = [this](const char* Name) {
    auto* p = new QWidget(this);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(6, 94, 346, 270);
    return p;
  };
  // Builds the material group of one panel. Which selects the label in LA_Material, and Steel
  // decides the object names and which catalogue the button opens. The button names repeat between
  // panels of the same material kind, so a search by name should start from the panel.
  auto materialGroup = [this](QWidget* Parent, const char* Title, int Top, int Which, const char* Catalogue,
                              const char* Own, bool Steel) {
    QGroupBox* g = Group(Parent, Title, Top, 70);
    auto* name = new QLabel(QStringLiteral("Název :"), g);
    name->setGeometry(8, 18, 50, 18);
    LA_Material[Which] = new QLabel(g);
    LA_Material[Which]->setObjectName(QStringLiteral("LA_Material_%1").arg(Which + 1));
    LA_Material[Which]->setGeometry(60, 18, 280, 18);
    auto* cat = new QPushButton(QString::fromUtf8(Catalogue), g);
    cat->setGeometry(170, 40, 80, 24);
    auto* own = new QPushButton(QString::fromUtf8(Own), g);
    own->setGeometry(256, 40, 80, 24);
    cat->setObjectName(QLatin1String(Steel ? "BB_OcelKatalog" : "BB_BetonKatalogPilota"));
    own->setObjectName(QLatin1String(Steel ? "BB_OcelUzivatelska" : "BB_BetonUzivatelskyPilota"));
    // Steel is captured by value because the click comes long after this helper has returned.
    connect(cat, &QPushButton::clicked, this, [this, Steel] { MaterialCatalogueClick(Steel); });
    connect(own, &QPushButton::clicked, this, [this] { MaterialOwnClick(); });
  };

  PN_1 = panel("PN_1");
  MakeEdits(Group(PN_1, "Geometrie", 0, 70), 16,
            {{&FE_ProfilZivira, "FE_ProfilZivira", "Profil zivira:", m, TDud2_GeometrieUsek::kProfilZiviraRange, 2,
              ql_unit::kMainLength},
             {&FE_OsovaVzdal, "FE_OsovaVzdal", "Osová vzdálenost pilot:", m, TDud2_GeometrieUsek::kOsovaVzdalRange, 2,
              ql_unit::kMainLength}});
  materialGroup(PN_1, "Materiál", 124, 0, "&Katalog", "&Vlastní", false);

  PN_2 = panel("PN_2");
  MakeEdits(Group(PN_2, "Geometrie", 0, 46), 16,
            {{&FE_TloustkaSteny, "FE_TloustkaSteny", "Tloušťka stěny:", m, TDud2_GeometrieUsek::kTloustkaStenyRange, 2,
              ql_unit::kMainLength}});
  materialGroup(PN_2, "Beton", 100, 1, "&Katalog", "&Vlastní", false);

  PN_3 = panel("PN_3");
  QGroupBox* sheet = Group(PN_3, "Geometrie", 0, 46);
  CX_Stetovnice = new QComboBox(sheet);
  CX_Stetovnice->setObjectName(QStringLiteral("CX_Stetovnice"));
  CX_Stetovnice->setGeometry(8, 16, 330, 22);
  // Here too the index is the stored number, TypStetovnice. No signal is connected, as
  // StoreControls reads the choice when it is needed.
  for (std::int32_t k = 0; k < 16; ++k) CX_Stetovnice->addItem(QString::fromStdString(GetSheetPileTypeName(k, false)));
  materialGroup(PN_3, "Materiál", 52, 2, "K&atalog", "V&lastní", true);

  PN_4 = panel("PN_4");
  MakeEdits(Group(PN_4, "Geometrie", 0, 46), 16,
            {{&FE_OsovaVzdalProfilu, "FE_OsovaVzdalProfilu", "Osová vzdálenost profilů:", m,
              TDud2_GeometrieUsek::kOsovaVzdalProfiluRange, 2, ql_unit::kMainLength}});
  QGroupBox* profile = Group(PN_4, "Profil", 50, 140);
  auto* pname = new QLabel(QStringLiteral("Název :"), profile);
  pname->setGeometry(8, 18, 50, 18);
  LA_Prurez = new QLabel(profile);
  LA_Prurez->setObjectName(QStringLiteral("LA_Prurez"));
  LA_Prurez->setGeometry(60, 18, 160, 18);
  PV_1 = new TPrurezView(profile);
  PV_1->setObjectName(QStringLiteral("PV_1"));
  PV_1->setGeometry(226, 14, 112, 120);
  auto* pcat = new QPushButton(QStringLiteral("&Katalog"), profile);
  pcat->setObjectName(QStringLiteral("BB_PrurezKatalog"));
  pcat->setGeometry(8, 76, 80, 24);
  auto* pedit = new QPushButton(QStringLiteral("&Editace"), profile);
  pedit->setObjectName(QStringLiteral("BB_PrurezEdituj"));
  pedit->setGeometry(8, 106, 80, 24);
  connect(pcat, &QPushButton::clicked, this, [this] { BB_PrurezKatalogClick(); });
  // The table's sections carry no values of their own to edit: editing is choosing another.
  connect(pedit, &QPushButton::clicked, this, [this] { BB_PrurezKatalogClick(); });
  materialGroup(PN_4, "Materiál", 194, 3, "K&atalog", "V&lastní", true);

  PN_5 = panel("PN_5");
  MakeEdits(
      Group(PN_5, "Geometrie", 0, 150), 16,
      {{&FE_Jiny_A, "FE_Jiny_A", "Plocha průřezu:", dud2z::UnitCaption(dud2z::kSectionAreaUnit, "m2", true),
        TDud2_GeometrieUsek::kJinyARange, 4, dud2z::kSectionAreaUnit},
       {&FE_Jiny_I, "FE_Jiny_I", "Moment setrvačnosti:", dud2z::UnitCaption(dud2z::kSectionInertiaUnit, "m4", true),
        TDud2_GeometrieUsek::kJinyIRange, 4, dud2z::kSectionInertiaUnit},
       {&FE_Jiny_b1, "FE_Jiny_b1", "Šířka průřezu:", QStringLiteral("[m]"), TDud2_GeometrieUsek::kJinyB1Range, 2,
        ql_unit::kMainLength},
       {&FE_Jiny_E, "FE_Jiny_E", "Modul pružnosti:", QStringLiteral("[MPa]"), TDud2_GeometrieUsek::kJinyModulRange, 2,
        ql_unit::kMaterialModulus},
       {&FE_Jiny_G, "FE_Jiny_G", "Modul pružnosti ve smyku:", QStringLiteral("[MPa]"),
        TDud2_GeometrieUsek::kJinyModulRange, 2, ql_unit::kMaterialModulus}});
  // With four fixed decimals an inertia of 0.00002 would read 0.0000; the exponent form keeps its
  // digits.
  for (TFloatEdit* e : {FE_Jiny_A, FE_Jiny_I}) e->AttrFormat()->SetExpAlways(true);

  // There is one group for the standard, created on PN_1. UpdatePanels moves it to PN_2 when that
  // panel is shown.
  GB_NormaVypoctu = new QGroupBox(QStringLiteral("Norma výpočtu"), PN_1);
  GB_NormaVypoctu->setObjectName(QStringLiteral("GB_NormaVypoctu"));
  GB_NormaVypoctu->setGeometry(0, 72, 346, 48);
  auto* norma = new QLabel(QStringLiteral("Norma :"), GB_NormaVypoctu);
  norma->setGeometry(8, 20, 60, 18);
  CX_NormaVypoctu = new QComboBox(GB_NormaVypoctu);
  CX_NormaVypoctu->setObjectName(QStringLiteral("CX_NormaVypoctu"));
  CX_NormaVypoctu->setGeometry(70, 18, 268, 22);
  // Only the low 16 bits of the country number are compared. When they equal 2852 the user cannot
  // change the standard here, though LoadControls still shows the document's.
  CX_NormaVypoctu->setEnabled((GetAppCountry() & 0xFFFF) != 2852);

  auto button = [this](const char* Text, const char* Name) {
    auto* b = new QPushButton(QString::fromUtf8(Text), this);
    b->setObjectName(QLatin1String(Name));
    b->resize(80, 25);
    return b;
  };
  BB_Pridej = button("&Přidej", "BB_Pridej");
  BB_OK = button("&OK", "BB_OK");
  BB_Storno = button("&Storno", "BB_Storno");
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  // accept is overridden below, so this click also checks and applies the edit.
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  // Qt emits this signal for changes made by code too. Without the test, LoadControls would
  // trigger StoreControls after setting the first control and overwrite the working copy with the
  // old contents of the others.
  connect(CX_Prurez, &QComboBox::currentIndexChanged, this, [this] {
    if (!Loading) CX_PrurezChange();
  });
  connect(CX_NormaVypoctu, &QComboBox::currentIndexChanged, this, [this] {
    if (!Loading) CX_NormaVypoctuChange();
  });
}

TDud2Z_Dlg_1_Geometrie::~TDud2Z_Dlg_1_Geometrie() = default;

// Common entry of the three modes: 1 adds at the end, 2 edits, 3 inserts. Template serves modes 1
// and 3 and may be null in mode 2; Index serves mode 2 alone.
bool TDud2Z_Dlg_1_Geometrie::Execute(std::int32_t Mode, const TDud2_GeometrieUsek* Template, std::int32_t Index,
                                     TSubForm_Dud2_Geometrie* Frame) {
  return dud2z::ExecuteUnder<TDud2Z_Dlg_1_Geometrie>(
      Frame, Frame->CG_Geometrie, [&](TDud2Z_Dlg_1_Geometrie& D) { D.Setup(Mode, Template, Index); });
}

bool TDud2Z_Dlg_1_Geometrie::ExecuteNew(const TDud2_GeometrieUsek& Template, TSubForm_Dud2_Geometrie* Frame) {
  return Execute(1, &Template, 0, Frame);
}

// The 0 is not used as a position: Setup takes the place from the row focused in the grid.
bool TDud2Z_Dlg_1_Geometrie::ExecuteInsert(const TDud2_GeometrieUsek& Template, TSubForm_Dud2_Geometrie* Frame) {
  return Execute(3, &Template, 0, Frame);
}

bool TDud2Z_Dlg_1_Geometrie::ExecuteEdit(std::int32_t Index, TSubForm_Dud2_Geometrie* Frame) {
  return Execute(2, nullptr, Index, Frame);
}

namespace {
// The downcast relies on Clone giving an object of the source's own class. Flags is set to 0, so
// the copy starts without any, whatever the source had.
std::unique_ptr<TDud2_GeometrieUsek> CloneUsek(const TDud2_GeometrieUsek& U) {
  std::unique_ptr<TVeltObject> copy = U.Clone(0);
  auto out = std::unique_ptr<TDud2_GeometrieUsek>(static_cast<TDud2_GeometrieUsek*>(copy.release()));
  out->Flags = 0;
  return out;
}
}  // namespace

// Prepares the dialog for one showing. The list of standards must be filled before LoadControls,
// which looks up the document's standard in it, and working_ must be set before LoadControls and
// UpdatePanels, which dereference it.
void TDud2Z_Dlg_1_Geometrie::Setup(std::int32_t AMode, const TDud2_GeometrieUsek* Template, std::int32_t AIndex) {
  if (!Document) RaiseInternalError(kUnit, 1);
  Mode = AMode;
  switch (Mode) {
    case 1: setWindowTitle(QStringLiteral("Nový úsek")); break;
    case 2: setWindowTitle(QStringLiteral("Editace úseku")); break;
    case 3: setWindowTitle(QStringLiteral("Vsunutý úsek")); break;
    default: RaiseInternalError(kUnit, 2);
  }
  ProgramKind = Document->GetProgramKind();
  // Adding the first item to an empty combo makes it current and emits the change signal. Without
  // the flag that would write the first standard of the list into the document and then use
  // working_, which is not set yet.
  velt::ScopedFlag loadingGuard(Loading);
  CX_NormaVypoctu->clear();
  TComboAdapter combo(CX_NormaVypoctu);
  FillNormaCombo(combo, ProgramKind);
  loadingGuard.Release();
  TDud2_Geometrie& wall = Document->GetGeometrie();
  if (Mode == 1 || Mode == 3) {
    if (!Template) RaiseInternalError(kUnit, 1);
    if (Mode == 3) {
      BB_Pridej->setText(QStringLiteral("&Vsuň"));
      // Grid rows count from 0 and segments from the wall's base index. With a base of 1, focused
      // row 2 gives Index 3.
      Index = Frame->FocusedRow() + wall.GetBaseIndex();
    }
    working_ = CloneUsek(*Template);
  } else {
    // The index is checked before GetItem, whose result is dereferenced at once. An empty or
    // changed wall therefore ends in an internal error.
    if (AIndex < wall.GetBaseIndex() || AIndex > wall.GetLastIndex()) RaiseInternalError(kUnit, 1);
    Index = AIndex;
    working_ = CloneUsek(*wall.GetItem(Index));
  }
  LoadControls();
  UpdatePanels();
  // Editing shows OK, the other modes show the add button, and the visible one is also the default
  // for Enter.
  BB_OK->setVisible(Mode == 2);
  BB_Pridej->setVisible(Mode != 2);
  (Mode == 2 ? BB_OK : BB_Pridej)->setDefault(true);
  PlaceButtons();
}

// OK and the add button get the same place because only one of them is visible. In a dialog of 358
// by 407 Storno stands at x = 358 - 5 - 80 = 273, the other at 273 - 5 - 80 = 188, both at y = 407
// - 5 - 25 = 377, below the panels, which end at 364.
void TDud2Z_Dlg_1_Geometrie::PlaceButtons() {
  const int y = height() - 5 - BB_Storno->height();
  BB_Storno->move(width() - 5 - BB_Storno->width(), y);
  BB_OK->move(BB_Storno->x() - 5 - BB_OK->width(), y);
  BB_Pridej->move(BB_Storno->x() - 5 - BB_Pridej->width(), y);
}

void TDud2Z_Dlg_1_Geometrie::resizeEvent(QResizeEvent* Event) {
  QDialog::resizeEvent(Event);
  PlaceButtons();
}

// Copies the working segment into the controls, including those on hidden panels, so switching the
// wall type finds them filled. The selected standard comes from the document, not from the
// segment.
void TDud2Z_Dlg_1_Geometrie::LoadControls() {
  const TDud2_GeometrieUsek& u = *working_;
  velt::ScopedFlag loadingGuard(Loading);
  CX_Prurez->setCurrentIndex(u.TypSteny);
  FE_HloubkaUseku->SetValue(u.DelkaUseku);
  FE_KoefRedukce->SetValue(u.KoefRedukce);
  FE_ProfilZivira->SetValue(u.ProfilZivira);
  FE_OsovaVzdal->SetValue(u.OsovaVzdal);
  FE_TloustkaSteny->SetValue(u.TloustkaSteny);
  CX_Stetovnice->setCurrentIndex(u.TypStetovnice);
  FE_OsovaVzdalProfilu->SetValue(u.OsovaVzdalProfilu);
  FE_Jiny_A->SetValue(u.Jiny_A);
  FE_Jiny_I->SetValue(u.Jiny_I);
  FE_Jiny_b1->SetValue(u.Jiny_b1);
  FE_Jiny_E->SetValue(u.Jiny_E);
  FE_Jiny_G->SetValue(u.Jiny_G);
  TComboAdapter combo(CX_NormaVypoctu);
  CX_NormaVypoctu->setCurrentIndex(IndexOfNorma(Document->Norma, combo));
  loadingGuard.Release();
  ShowNames();
}

// The reverse of LoadControls, except that the standard is left out. The values are taken without
// a check here, so BB_PridejClick and accept run CheckControlsValid before they commit anything.
void TDud2Z_Dlg_1_Geometrie::StoreControls() {
  TDud2_GeometrieUsek& u = *working_;
  u.TypSteny = CX_Prurez->currentIndex();
  u.DelkaUseku = FE_HloubkaUseku->Value();
  u.KoefRedukce = FE_KoefRedukce->Value();
  u.ProfilZivira = FE_ProfilZivira->Value();
  u.OsovaVzdal = FE_OsovaVzdal->Value();
  u.TloustkaSteny = FE_TloustkaSteny->Value();
  u.TypStetovnice = CX_Stetovnice->currentIndex();
  u.OsovaVzdalProfilu = FE_OsovaVzdalProfilu->Value();
  // The section values entered directly are taken only for this wall type. For the others the
  // working copy keeps the ones it already had.
  if (u.TypSteny == TDud2_GeometrieUsek::kVlastni) {
    u.Jiny_A = FE_Jiny_A->Value();
    u.Jiny_I = FE_Jiny_I->Value();
    u.Jiny_b1 = FE_Jiny_b1->Value();
    u.Jiny_E = FE_Jiny_E->Value();
    u.Jiny_G = FE_Jiny_G->Value();
  }
}

// Brings the panels and the material into line with TypSteny of the working copy, not with the
// combo, so a caller reacting to the combo has to store first. It can replace the segment's
// material.
void TDud2Z_Dlg_1_Geometrie::UpdatePanels() {
  TDud2_GeometrieUsek& u = *working_;
  QWidget* panels[] = {PN_1, PN_2, PN_3, PN_4, PN_5};
  // Stops a bad type before it selects a panel; a combo with nothing selected would give -1.
  if (u.TypSteny < 0 || u.TypSteny > 4) RaiseInternalError(kUnit, 3);
  for (int k = 0; k < 5; ++k) {
    const bool shown = k == u.TypSteny;
    panels[k]->setVisible(shown);
    panels[k]->setEnabled(shown);
    // An edit disabled explicitly stays disabled when its panel is enabled again, so the edits
    // have to be switched in both directions together with the panel.
    for (TFloatEdit* e : panels[k]->findChildren<TFloatEdit*>()) e->setEnabled(shown);
  }
  const std::int32_t norma = Document->Norma;
  const std::int32_t kind = mat::ValuesOf(u.Material.Get()).kind;
  switch (u.TypSteny) {
    case 0:
    case 1:
      // setParent hides a widget in Qt, hence the show below. The position fits the gap on each
      // panel: on PN_1 the group spans 72 to 120, between groups ending at 70 and starting at 124;
      // on PN_2 it spans 48 to 96, between 46 and 100.
      GB_NormaVypoctu->setParent(u.TypSteny == 0 ? PN_1 : PN_2);
      GB_NormaVypoctu->move(0, u.TypSteny == 0 ? 72 : 48);
      GB_NormaVypoctu->show();
      // Types 0 and 1 need concrete. Coming from a steel type, the material is replaced by the
      // default for the standard; going between 0 and 1, the chosen concrete is kept and only
      // matched to the standard.
      if (kind != mat::kKindConcrete) DefaultConcreteForNorma(norma, u.Material);
      MatchMaterialToNorma(u.Material, norma);
      break;
    case 2:
    case 3:
      // The same for types 2 and 3 with steel. Type 4 takes its moduli from the edits and leaves
      // the material alone.
      if (kind != mat::kKindSteel) DefaultSteelForNorma(norma, u.Material);
      MatchMaterialToNorma(u.Material, norma);
      break;
    default: break;
  }
  ShowNames();
}

// Shows the material and the section of the working copy. The segment has a single material, so
// all four labels get the same text whichever panel is visible.
void TDud2Z_Dlg_1_Geometrie::ShowNames() {
  const QString name = QString::fromStdString(dud2z::MaterialName(working_->Material.Get()));
  for (QLabel* l : LA_Material) l->setText(name);
  std::string profile;
  com::ComPtr<editors::IGeometriePrurezu> outline;
  // Without a section the name stays empty and the outline null, so the label says that none is
  // given and the null goes on to the view.
  if (working_->Prurez) {
    working_->Prurez->GetName(&profile);
    working_->Prurez->GetOutline(outline.Put());
  }
  LA_Prurez->setText(profile.empty() ? QStringLiteral("průřez nezadán") : QString::fromStdString(profile));
  PV_1->SetGeometry(outline.Get());
}

void TDud2Z_Dlg_1_Geometrie::CX_PrurezChange() {
  // Storing comes first because UpdatePanels reads the type from the working copy; in the other
  // order the old panel would stay up. It also saves what was typed on the panel being left.
  StoreControls();
  UpdatePanels();
}

void TDud2Z_Dlg_1_Geometrie::CX_NormaVypoctuChange() {
  if (Loading || CX_NormaVypoctu->currentIndex() < 0) return;
  // The standard belongs to the document: the choice holds whatever the dialog ends with.
  Document->Norma = CX_NormaVypoctu->currentData().toInt();
  // The document is reported as changed at once, since Storno does not take the choice of standard
  // back.
  Document->DataChanged();
  MatchMaterialToNorma(working_->Material, Document->Norma);
  // The typed values are saved before LoadControls refills every edit from the working copy;
  // without this step they would be lost.
  StoreControls();
  LoadControls();
}

// The editor gets the reference as an in-out pointer: Detach gives it up without releasing it, and
// Attach takes back whatever the pointer holds afterwards without adding a reference. In between,
// the segment has no material, so nothing may read it or return early there.
void TDud2Z_Dlg_1_Geometrie::MaterialCatalogueClick(bool Steel) {
  com::IUnknown* raw = working_->Material.Detach();
  bool chosen = false;
  // The wall's material kind limits the catalogue, and the document's standard selects the variant
  // through a separate conversion for steel and for concrete.
  mat::GetMaterialEditor()->ChooseFromCatalogue(&raw, {Steel ? mat::kKindSteel : mat::kKindConcrete},
                                                Steel ? NormaToSteelVariant(Document->Norma)
                                                      : NormaToVariant(Document->Norma),
                                                &chosen);
  working_->Material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (chosen) ShowNames();
}

void TDud2Z_Dlg_1_Geometrie::MaterialOwnClick() {
  com::IUnknown* raw = working_->Material.Detach();
  bool confirmed = false;
  mat::GetMaterialEditor()->EditOwnMaterial(&raw, &confirmed);
  // The pointer is taken back even when the user did not confirm, as Detach has left the member
  // empty. The flag only decides whether the labels are refreshed.
  working_->Material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (confirmed) ShowNames();
}

// Section numbers start at 1. Without a section current stays 0, for which the chooser starts on
// its first row.
void TDud2Z_Dlg_1_Geometrie::BB_PrurezKatalogClick() {
  std::int32_t current = 0;
  if (working_->Prurez) working_->Prurez->GetNumber(&current);
  TDud2Z_Dlg_IProfil chooser(this, current);
  if (chooser.exec() != QDialog::Accepted || chooser.Chosen() < 1) return;
  // The segment keeps its earlier section if none could be created for the chosen number.
  if (auto section = editors::CreateSteelSection(editors::kIpeSeries, chooser.Chosen())) {
    working_->Prurez = section;
    ShowNames();
  }
}

void TDud2Z_Dlg_1_Geometrie::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_HloubkaUseku->setFocus();
  UpdatePanels();
}

// Commits the working copy as a new segment and leaves the dialog open with another copy of it, so
// several similar segments can be entered in a row. Nothing is changed until all the controls are
// valid.
void TDud2Z_Dlg_1_Geometrie::BB_PridejClick() {
  if (Mode != 1 && Mode != 3) return;
  if (!CheckControlsValid(this)) return;
  StoreControls();
  TDud2_Geometrie& wall = Document->GetGeometrie();
  TRows& rows = Frame->CG_Geometrie->Rows();
  // Ownership passes to the wall; added is only borrowed from here on. working_ is empty until it
  // is cloned again below, so nothing that reads it may run in between.
  TDud2_GeometrieUsek* added = working_.release();
  std::int32_t at = 0;
  if (Mode == 1) {
    at = wall.Add(added);
    rows.Add();
  } else {
    // Index is not advanced, so every further click inserts at the same index. The grid row is the
    // index less the base: index 3 with a base of 1 is row 2.
    at = Index;
    wall.AtInsert(at, added);
    rows.Insert(at - wall.GetBaseIndex());
  }
  // Cloned before the frame is told of the change, so the dialog has a valid working copy again by
  // the time the updates run.
  working_ = CloneUsek(*added);
  Frame->DataChanged();
  Frame->CG_Geometrie->Cells()->RefreshAll();
  Frame->FocusRow(at - wall.GetBaseIndex());
  Frame->RefreshDrawing();
  FE_HloubkaUseku->setFocus();
}

// Mode 2 applies the edit first, and if a control is invalid it returns without closing. Mode 1
// closes without adding anything, since segments are added by the button's own handler. Mode 3 is
// not expected here and raises an internal error.
void TDud2Z_Dlg_1_Geometrie::accept() {
  if (Mode == 3) RaiseInternalError(kUnit, 4);
  if (Mode == 2) {
    if (!CheckControlsValid(this)) return;
    ApplyEdit();
  }
  QDialog::accept();
}

// Puts the edited copy in the place of the old segment, at the same Index, so the segments after
// it keep their numbers. The controls must already have been checked. working_ is empty
// afterwards, so only closing the dialog may follow; the methods that load, store or show the
// segment would dereference null.
void TDud2Z_Dlg_1_Geometrie::ApplyEdit() {
  StoreControls();
  TDud2_Geometrie& wall = Document->GetGeometrie();
  wall.AtClear(Index);
  wall.AtInsert(Index, working_.release());
  Frame->DataChanged();
  Frame->RefreshDrawing();
  // The grid counts its rows from 0, whereas FocusUsek below takes the segment's own index.
  Frame->CG_Geometrie->Cells()->RefreshRow(Index - wall.GetBaseIndex());
  Frame->FocusUsek(Index);
}

// --- TDud2Z_Dlg_IProfil --------------------------------------------------------------------------

TDud2Z_Dlg_IProfil::TDud2Z_Dlg_IProfil(QWidget* Parent, std::int32_t Current) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDud2Z_Dlg_IProfil"));
  setWindowTitle(QStringLiteral("Katalog profilů"));
  setFixedSize(360, 300);
  LB_Profily = new QListWidget(this);
  LB_Profily->setObjectName(QStringLiteral("LB_Profily"));
  LB_Profily->setGeometry(6, 6, 140, 254);
  // The names are added in table order without sorting, so row 0 is section 1 and ShowChosen can
  // use the row as an index into the same table.
  for (const editors::RolledISection& s : editors::RolledISections(editors::kIpeSeries))
    LB_Profily->addItem(QString::fromLatin1(s.Name));
  PV_Profil = new TPrurezView(this);
  PV_Profil->setGeometry(152, 6, 202, 254);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setGeometry(190, 268, 80, 25);
  auto* cancel = new QPushButton(QStringLiteral("&Storno"), this);
  cancel->setGeometry(274, 268, 80, 25);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // Connected before the first row is selected below, so that this selection already draws its
  // outline.
  connect(LB_Profily, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
  connect(LB_Profily, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  // A number from 1 to the count selects the row before it, so 3 gives row 2; anything else, such
  // as 0 for no section, selects the first row.
  LB_Profily->setCurrentRow(Current >= 1 && Current <= LB_Profily->count() ? Current - 1 : 0);
}

// With no row selected currentRow is -1 and the result 0, which the caller turns down as less than
// 1.
std::int32_t TDud2Z_Dlg_IProfil::Chosen() const { return LB_Profily->currentRow() + 1; }

void TDud2Z_Dlg_IProfil::ShowChosen() {
  const auto& table = editors::RolledISections(editors::kIpeSeries);
  const int row = LB_Profily->currentRow();
  // No selection, or a row beyond the table, clears the preview, so an earlier outline does not
  // stay on show.
  if (row < 0 || row >= static_cast<int>(table.size())) {
    PV_Profil->SetGeometry(nullptr);
    return;
  }
  com::ComPtr<editors::SectionGeometry> outline = editors::RolledISectionOutline(table[static_cast<std::size_t>(row)]);
  PV_Profil->SetGeometry(outline.Get());
}
