/*
 * Fills and reads the panel of unit weight, design standard and up to three materials, writing
 * every edit straight into the bound document's material record. SetDocument decides by the
 * program kind which groups show and fills the standards combo; RefreshControls then copies the
 * record into the widgets and ends in LayoutStep, which arranges rows and captions for the
 * standard. The user's handlers work the other way: they change the record, bring the panel up to
 * date where more than the edited field depends on it, and call DataChanged. The flag Updating
 * separates the two directions, since a combo filled by code signals just as one changed by the
 * user.
 */
#include "QLZ_Material.h"
#include "QLZ_MaterialCatalogueDialogs.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "QL_Base_1D.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "Ql_Material.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt;
namespace mat = velt::materials;

namespace {

constexpr const char* kUnit = "QLZ_Material";
// Compared with GetAppCountry in two places: when equal, LayoutStep locks the standards combo;
// when different, kind 11 gets the check box for entering longitudinal reinforcement.
constexpr std::int32_t kCountryHome = 2852;

// The standards combo as the standards unit fills it: each item carries its standard.
class TComboAdapter final : public INormaCombo {
 public:
  // Borrows the combo box, which must outlive the adapter; both uses below keep the adapter as a
  // local variable.
  explicit TComboAdapter(QComboBox* Combo) : combo_(Combo) {}
  void AddItem(const std::string& Text, std::int32_t Object) override {
    // The standard goes in as the item's user data, and CX_NormaVypoctuChange reads the same data
    // back as the new standard of the document.
    combo_->addItem(QString::fromStdString(Text), Object);
  }
  int ItemCount() const override { return combo_->count(); }
  std::int32_t ItemObject(int Index) const override { return combo_->itemData(Index).toInt(); }

 private:
  QComboBox* combo_;
};

// A material whose values report kind 0 gives an empty name, so the name row stays blank.
std::string NameOf(com::IUnknown* Material) {
  const mat::OwnMaterialValues v = mat::ValuesOf(Material);
  return v.kind ? v.name : std::string();
}

// The number's format and the printed unit are chosen separately: the modulus row formats with the
// strength quantity of its material but prints the unit of kMaterialModulus.
QString ValueText(int Quantity, double Value, int UnitQuantity) {
  return QString::fromStdString(tl::QuantityText(Quantity, Value) + " " + tl::BracketedUnit(UnitQuantity));
}

}  // namespace

// Builds every widget for every program kind once; SetDocument later hides what a kind does not
// use. The widgets belong to their Qt parents, so nothing here is deleted by hand.
TSubForm_Material::TSubForm_Material(QWidget* Parent) : QWidget(Parent) {
  InstallMaterialCatalogueDialogs();
  setObjectName(QStringLiteral("SubForm_Material"));
  setWindowTitle(QString::fromUtf8("Materiál"));
  setMinimumSize(714, 216);
  IL_Gama_Zdi = new TIndexLabel(this);
  IL_Gama_Zdi->setGeometry(8, 10, 160, 17);
  FE_GamaZdi = new TFloatEdit(this);
  FE_GamaZdi->setObjectName(QStringLiteral("FE_GamaZdi"));
  FE_GamaZdi->setGeometry(170, 7, 80, 21);
  FE_GamaZdi->AttrFormat()->SetPlaces(11);
  FE_GamaZdi->AttrFormat()->SetDecPlaces(2);
  FE_GamaZdi->OnChangedValue = [this](TCustomTextEdit*) { FE_GamaZdiChangedValue(); };
  IL_U_GamaZdi = new TIndexLabel(this);
  IL_U_GamaZdi->setGeometry(254, 10, 60, 17);
  QuantityEntry(FE_GamaZdi, ql_unit::kUnitWeight,
                {.UnitLabel = IL_U_GamaZdi, .Range = FieldRange(TQlMaterial::kGamaRange)});
  BE_Material = new QFrame(this);
  BE_Material->setFrameShape(QFrame::HLine);
  BE_Material->setGeometry(4, 32, 706, 2);
  IL_NormaVypoctu = new QLabel(QString::fromUtf8("Norma výpočtu :"), this);
  IL_NormaVypoctu->setGeometry(8, 40, 110, 17);
  CX_NormaVypoctu = new QComboBox(this);
  CX_NormaVypoctu->setObjectName(QStringLiteral("CX_NormaVypoctu"));
  CX_NormaVypoctu->setGeometry(120, 37, 200, 22);

  // The three groups stand 234 px apart: 228 px of width and a gap of 6, hence the left edges 8,
  // 242 and 476, the last one ending at 704 of the 714 px minimum width.
  auto group = [this](const char* Name, const char* Caption, int Left) {
    auto* g = new QGroupBox(QString::fromUtf8(Caption), this);
    g->setObjectName(QString::fromLatin1(Name));
    // Tall enough for the concrete's titled group of three rows below the name.
    g->setGeometry(Left, 62, 228, 150);
    return g;
  };
  auto button = [](QWidget* Parent, const char* Name, const char* Caption, int Left) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(Left, 18, 80, 24);
    return b;
  };
  // Returns just the bold label that takes the material's name; the caption beside it never
  // changes and is left to its Qt parent.
  auto nameRow = [](QWidget* Parent) {
    auto* l = new QLabel(QString::fromUtf8("Název :"), Parent);
    l->setGeometry(8, 46, 50, 17);
    auto* n = new QLabel(Parent);
    QFont bold = n->font();
    bold.setBold(true);
    n->setFont(bold);
    n->setGeometry(60, 46, 160, 17);
    return n;
  };
  // Hands both labels of a row back through the reference parameters, because LayoutStep moves and
  // hides caption and value together.
  auto row = [](QWidget* Parent, int Top, TIndexLabel*& Caption, QLabel*& Value) {
    Caption = new TIndexLabel(Parent);
    Caption->setGeometry(8, Top, 80, 17);
    Value = new QLabel(Parent);
    Value->setGeometry(90, Top, 120, 17);
    Value->setAlignment(Qt::AlignRight);
  };
  GB_Beton = group("GB_Beton", "Beton", 8);
  BB_BetonKatalog = button(GB_Beton, "BB_BetonKatalog", "&Katalog", 8);
  BB_BetonUzivatelsky = button(GB_Beton, "BB_BetonUzivatelsky", "&Vlastní", 96);
  LA_NazevBetonu_Popis = nameRow(GB_Beton);
  GB_CharakteristikyBeton = new QGroupBox(QString::fromUtf8("Materiálové charakteristiky"), GB_Beton);
  GB_CharakteristikyBeton->setGeometry(4, 62, 220, 84);
  row(GB_CharakteristikyBeton, 20, IL_Rbd_Nadpis, LA_Rbd);
  row(GB_CharakteristikyBeton, 40, IL_Rbtd_Nadpis, LA_Rbtd);
  row(GB_CharakteristikyBeton, 60, IL_Eb_Nadpis, LA_Eb);

  GB_Ocel1 = group("GB_Ocel1", "Výztuž podélná", 242);
  BB_Ocel1Katalog = button(GB_Ocel1, "BB_Ocel1Katalog", "K&atalog", 8);
  BB_Ocel1Uzivatelska = button(GB_Ocel1, "BB_Ocel1Uzivatelska", "V&lastní", 96);
  LA_NazevOcel1 = nameRow(GB_Ocel1);
  auto* chars1 = new QWidget(GB_Ocel1);
  chars1->setGeometry(4, 62, 220, 84);
  row(chars1, 20, IL_Rsc1_Napis, LA_Rsc1);
  row(chars1, 40, IL_Rscd1_Nadpis, LA_Rscd1);
  row(chars1, 60, IL_Es1_Nadpis, LA_Es1);

  GB_Ocel2 = group("GB_Ocel2", "Výztuž příčná", 476);
  BB_Ocel2Katalog = button(GB_Ocel2, "BB_Ocel2Katalog", "Ka&talog", 8);
  BB_Ocel2Uzivatelska = button(GB_Ocel2, "BB_Ocel2Uzivatelska", "Vla&stní", 96);
  LA_NazevOcel2 = nameRow(GB_Ocel2);
  auto* chars2 = new QWidget(GB_Ocel2);
  chars2->setGeometry(4, 62, 220, 84);
  row(chars2, 20, IL_Rsc2_Napis, LA_Rsc2);
  row(chars2, 40, IL_Rscd2_Nadpis, LA_Rscd2);
  row(chars2, 60, IL_Es2_Nadpis, LA_Es2);
  // The rows sit 20 px lower than in the concrete's titled group; the layout step moves them.
  for (QWidget* w : {static_cast<QWidget*>(chars1), static_cast<QWidget*>(chars2)}) w->move(4, 42);

  // Stays hidden until SetDocument meets kind 11 outside the home country. It is a child of the
  // panel, not of GB_Ocel1, so it can still be clicked after LayoutStep has disabled that group.
  CB_ZadavatPodelnouVyztuz = new QCheckBox(QString::fromUtf8("Zadávat podélnou výztuž"), this);
  CB_ZadavatPodelnouVyztuz->setObjectName(QStringLiteral("CB_ZadavatPodelnouVyztuz"));
  CB_ZadavatPodelnouVyztuz->hide();

  // currentIndexChanged also fires when code changes the combo, so its handler has to test
  // Updating. The buttons and the check box use clicked, which setChecked does not emit.
  connect(CX_NormaVypoctu, &QComboBox::currentIndexChanged, this, [this] { CX_NormaVypoctuChange(); });
  connect(BB_BetonKatalog, &QPushButton::clicked, this, [this] { CatalogueClick(0); });
  connect(BB_Ocel1Katalog, &QPushButton::clicked, this, [this] { CatalogueClick(1); });
  connect(BB_Ocel2Katalog, &QPushButton::clicked, this, [this] { CatalogueClick(2); });
  connect(BB_BetonUzivatelsky, &QPushButton::clicked, this, [this] { OwnClick(0); });
  connect(BB_Ocel1Uzivatelska, &QPushButton::clicked, this, [this] { OwnClick(1); });
  connect(BB_Ocel2Uzivatelska, &QPushButton::clicked, this, [this] { OwnClick(2); });
  connect(CB_ZadavatPodelnouVyztuz, &QCheckBox::clicked, this, [this] { CB_ZadavatPodelnouVyztuzClick(); });
}

// A document that is not a TQLBase1D leaves Document null, and the handlers then return without
// doing anything. For a valid one the order counts: groups by kind, then the list of standards,
// then the values, which need that list to select from.
void TSubForm_Material::SetDocument(TQLBase* ADocument) {
  Document = dynamic_cast<TQLBase1D*>(ADocument);
  if (!Document) return;
  Kind = Document->GetMaterial().ProgramKind;
  // Concrete is the rule and is switched off by kind 15 alone, which therefore shows no material
  // group at all; transverse reinforcement shows for kind 4 alone.
  bool concrete = true, longitudinal = false, transverse = false;
  switch (Kind) {
    case 1: case 3: break;
    case 2: case 5: case 10: case 11: case 20: longitudinal = true; break;
    case 4: longitudinal = transverse = true; break;
    case 15: concrete = false; break;
    default: RaiseInternalError(kUnit, 1);
  }
  GB_Beton->setVisible(concrete);
  GB_Ocel1->setVisible(longitudinal);
  GB_Ocel2->setVisible(transverse);

  const bool structure = TQlMaterial::BodyIsStructure(Kind);
  IL_Gama_Zdi->SetCaption(QString::fromUtf8(structure ? "Objemová tíha kce \\Sg\\N :" : "Objemová tíha zdi \\Sg\\N :"));
  // Kind 10 has no unit weight to enter. The standard's row and the groups move up by the 32 px
  // that become free: the label from 40 to 8, the combo from 37 to 5, the groups from 62 to 30.
  if (Kind == 10) {
    HideControls({IL_Gama_Zdi, FE_GamaZdi, IL_U_GamaZdi, BE_Material});
    IL_NormaVypoctu->move(IL_NormaVypoctu->x(), 8);
    CX_NormaVypoctu->move(CX_NormaVypoctu->x(), 5);
    for (QGroupBox* g : {GB_Beton, GB_Ocel1, GB_Ocel2}) g->move(g->x(), 30);
  }
  // The check box takes the place of the group's title, so the title is emptied and the box is
  // raised above the group it overlaps.
  if (GetAppCountry() != kCountryHome && Kind == 11) {
    GB_Ocel1->setTitle(QString());
    CB_ZadavatPodelnouVyztuz->move(230, 62);
    CB_ZadavatPodelnouVyztuz->show();
    CB_ZadavatPodelnouVyztuz->raise();
  }
  // Clearing and filling the combo both change its current index. Without the flag the first item
  // added would be taken for the user's choice, stored as the document's standard, and the
  // materials adapted to it.
  velt::ScopedFlag updatingGuard(Updating);
  CX_NormaVypoctu->clear();
  TComboAdapter combo(CX_NormaVypoctu);
  FillNormaCombo(combo, Document->GetProgramKind());
  // Ends the filling phase before RefreshControls, which sets the flag for itself.
  updatingGuard.Release();
  RefreshControls();
}

// Copies the document into the widgets and never the reverse. It can be called at any time after a
// change of the record and does not report a change to the document.
void TSubForm_Material::RefreshControls() {
  if (!Document) return;
  TQlMaterial& m = Document->GetMaterial();
  const velt::ScopedFlag updatingGuard(Updating);
  TComboAdapter combo(CX_NormaVypoctu);
  CX_NormaVypoctu->setCurrentIndex(IndexOfNorma(Document->Norma, combo));
  FE_GamaZdi->SetValue(m.Gama);
  CB_ZadavatPodelnouVyztuz->setChecked(m.PodelnaVyztuz);
  // One material with the labels that show it. The pointer is borrowed from the record, which must
  // not exchange its materials while the loop below runs.
  struct Group {
    com::IUnknown* material;
    QLabel* name;
    QLabel* first;
    QLabel* second;
    QLabel* modulus;
    int strength;
  };
  const Group groups[] = {
      {m.Beton.Get(), LA_NazevBetonu_Popis, LA_Rbd, LA_Rbtd, LA_Eb, ql_unit::kConcreteStrength},
      {m.OcelPodelna.Get(), LA_NazevOcel1, LA_Rsc1, LA_Rscd1, LA_Es1, ql_unit::kSteelStrength},
      {m.OcelPricna.Get(), LA_NazevOcel2, LA_Rsc2, LA_Rscd2, LA_Es2, ql_unit::kSteelStrength}};
  for (const Group& g : groups) {
    const mat::OwnMaterialValues v = mat::ValuesOf(g.material);
    g.name->setText(QString::fromStdString(NameOf(g.material)));
    // The strength quantity doubles as the mark that tells concrete from steel; a further material
    // would need a quantity that keeps this test true.
    const bool concrete = g.strength == ql_unit::kConcreteStrength;
    // A concrete's first row is its compressive strength, a steel's its tensile strength.
    g.first->setText(ValueText(g.strength, concrete ? v.compressive : v.tensile, g.strength));
    g.second->setText(ValueText(g.strength, concrete ? v.tensile : v.compressive, g.strength));
    g.modulus->setText(ValueText(g.strength, v.modulus, ql_unit::kMaterialModulus));
  }
  LayoutStep();
}

// Starts from the full three-row layout each time and then takes away what the standard does not
// show, so the result does not depend on the standard that was set before.
void TSubForm_Material::LayoutStep() {
  if (!Document) return;
  // In the home country the standard cannot be changed here. Elsewhere, for kind 11, the
  // longitudinal group can be used just while its check box is ticked.
  if (GetAppCountry() == kCountryHome) CX_NormaVypoctu->setEnabled(false);
  else if (Kind == 11) GB_Ocel1->setEnabled(CB_ZadavatPodelnouVyztuz->isChecked());

  struct Rows {
    QWidget *first[2], *second[2], *modulus[2];
  };
  const Rows concrete{{IL_Rbd_Nadpis, LA_Rbd}, {IL_Rbtd_Nadpis, LA_Rbtd}, {IL_Eb_Nadpis, LA_Eb}};
  const Rows steel1{{IL_Rsc1_Napis, LA_Rsc1}, {IL_Rscd1_Nadpis, LA_Rscd1}, {IL_Es1_Nadpis, LA_Es1}};
  const Rows steel2{{IL_Rsc2_Napis, LA_Rsc2}, {IL_Rscd2_Nadpis, LA_Rscd2}, {IL_Es2_Nadpis, LA_Es2}};
  // Keeps the horizontal position and treats caption and value alike, so a hidden row never leaves
  // half of itself behind.
  auto place = [](QWidget* const (&Row)[2], int Top, bool Visible) {
    for (QWidget* w : Row) {
      w->move(w->x(), Top);
      w->setVisible(Visible);
    }
  };
  auto standard = [&](const Rows& R) {
    place(R.first, 20, true);
    place(R.second, 40, true);
    place(R.modulus, 60, true);
  };
  ShowControls({BB_BetonUzivatelsky, BB_Ocel1Uzivatelska});
  standard(concrete);
  standard(steel1);
  standard(steel2);
  // Standard 3 drops the first row of the concrete and the longitudinal steel: the second moves
  // from 40 to 20 and the modulus from 60 to 40. Their buttons for own materials go too, while the
  // transverse group keeps the full layout.
  if (Document->Norma == 3) {
    HideControls({BB_BetonUzivatelsky, BB_Ocel1Uzivatelska});
    for (const Rows* r : {&concrete, &steel1}) {
      place(r->first, 20, false);
      place(r->second, 20, true);
      place(r->modulus, 40, true);
    }
  } else if (Document->Norma == 5) {
    // Standard 5 keeps the first row and drops the second in all three groups, with the modulus
    // closing up to 40.
    for (const Rows* r : {&concrete, &steel1, &steel2}) {
      place(r->first, 20, true);
      place(r->second, 20, false);
      place(r->modulus, 40, true);
    }
  }

  // The captions as the materials name their characteristics.
  TQlMaterial& m = Document->GetMaterial();
  // Asks the material itself for the name of a characteristic. If there is no material, it lacks
  // the interface or it does not know the number, the label keeps the caption it had.
  auto caption = [](com::IUnknown* Material, std::int32_t Number, TIndexLabel* Label) {
    com::ComPtr<mat::IMaterialPropertyNames> names;
    std::string name;
    if (Material && com::SUCCEEDED(Material->QueryInterface(mat::IMaterialPropertyNames::iid(), names.PutVoid())) &&
        names && com::SUCCEEDED(names->GetPropertyName(Number, &name)))
      Label->SetCaption(QString::fromStdString(name + " :"));
  };
  caption(m.Beton.Get(), 35, IL_Rbd_Nadpis);
  caption(m.Beton.Get(), 36, IL_Rbtd_Nadpis);
  caption(m.Beton.Get(), 0, IL_Eb_Nadpis);
  // Both reinforcements are asked for the same three numbers, 32 to 34, in the order of the rows;
  // the concrete above has a set of its own.
  caption(m.OcelPodelna.Get(), 32, IL_Rsc1_Napis);
  caption(m.OcelPodelna.Get(), 33, IL_Rscd1_Nadpis);
  caption(m.OcelPodelna.Get(), 34, IL_Es1_Nadpis);
  caption(m.OcelPricna.Get(), 32, IL_Rsc2_Napis);
  caption(m.OcelPricna.Get(), 33, IL_Rscd2_Nadpis);
  caption(m.OcelPricna.Get(), 34, IL_Es2_Nadpis);
}

// Does not refresh the panel, because no other control shown here depends on the unit weight.
void TSubForm_Material::FE_GamaZdiChangedValue() {
  if (Updating || !Document) return;
  Document->GetMaterial().Gama = FE_GamaZdi->Value();
  Document->DataChanged();
}

// Stores the standard first, adapts the three materials to it, and then refreshes, reports the
// change and informs the user. An index below 0 means that the combo has no selection, and nothing
// is stored.
void TSubForm_Material::CX_NormaVypoctuChange() {
  if (Updating || !Document || CX_NormaVypoctu->currentIndex() < 0) return;
  Document->Norma = CX_NormaVypoctu->currentData().toInt();
  TQlMaterial& m = Document->GetMaterial();
  // Adapting a material to the standard replaces an own material by the standard's default: the
  // user is told which, so that no entered material disappears unnoticed.
  std::string replaced;
  // Holds the addresses of the record's own pointers, so that a material exchanged by
  // MatchMaterialToNorma ends up in the document.
  const std::pair<com::ComPtr<com::IUnknown>*, const char*> materials[] = {
      {&m.Beton, "beton"}, {&m.OcelPodelna, "podélná výztuž"}, {&m.OcelPricna, "příčná výztuž"}};
  for (const auto& [material, what] : materials) {
    // Must be read before the material is adapted: afterwards the pointer may lead to the default
    // material and the old name would be lost.
    const mat::OwnMaterialValues before = mat::ValuesOf(material->Get());
    // Code 0 marks an own material. Starting at -1 keeps a material without IMaterialBase from
    // being reported as one.
    std::int32_t code = -1;
    if (com::ComPtr<mat::IMaterialBase> base = material->As<mat::IMaterialBase>()) base->GetNormaCode(&code);
    // MatchMaterialToNorma has to stay on the left: with the operands exchanged, materials of a
    // code other than 0 would not be adapted at all. The entries are joined by a carriage return,
    // so two replaced materials give two lines in the message.
    if (MatchMaterialToNorma(*material, Document->Norma) && code == 0)
      replaced += std::string(replaced.empty() ? "" : "\r") + what + ": " + before.name;
  }
  RefreshControls();
  Document->DataChanged();
  // Comes last, so the panel and the document already agree while the message is open.
  if (!replaced.empty())
    AppMessage("Vlastní materiály byly nahrazeny výchozími materiály normy:\r" + replaced, mkInformation, mbOK);
}

// The editor receives the kind wanted and the variants that fit the document's standard, with
// separate conversions for concrete and steel. An unchosen material leaves the document unreported
// as changed.
void TSubForm_Material::CatalogueClick(int Which) {
  if (!Document) return;
  TQlMaterial& m = Document->GetMaterial();
  com::ComPtr<com::IUnknown>* material[] = {&m.Beton, &m.OcelPodelna, &m.OcelPricna};
  const std::vector<std::int32_t> kinds{Which == 0 ? mat::kKindConcrete : mat::kKindReinforcement};
  const std::vector<std::int32_t> filter =
      Which == 0 ? NormaToVariant(Document->Norma) : SteelNormaToVariant(Document->Norma);
  // Detach passes the record's reference to the raw pointer, which the editor may exchange; Attach
  // takes back whatever it then holds without counting it again. No return may come between the
  // two, or the record would stay without its material.
  com::IUnknown* raw = material[Which]->Detach();
  bool chosen = false;
  mat::GetMaterialEditor()->ChooseFromCatalogue(&raw, kinds, filter, &chosen);
  *material[Which] = com::ComPtr<com::IUnknown>::Attach(raw);
  if (!chosen) return;
  RefreshControls();
  Document->DataChanged();
}

// Works like CatalogueClick but needs no kinds or filter, since the material is entered and not
// picked. The pointer goes back into the record whether or not the user confirms.
void TSubForm_Material::OwnClick(int Which) {
  if (!Document) return;
  TQlMaterial& m = Document->GetMaterial();
  com::ComPtr<com::IUnknown>* material[] = {&m.Beton, &m.OcelPodelna, &m.OcelPricna};
  com::IUnknown* raw = material[Which]->Detach();
  bool confirmed = false;
  mat::GetMaterialEditor()->EditOwnMaterial(&raw, &confirmed);
  *material[Which] = com::ComPtr<com::IUnknown>::Attach(raw);
  if (!confirmed) return;
  RefreshControls();
  Document->DataChanged();
}

void TSubForm_Material::CB_ZadavatPodelnouVyztuzClick() {
  if (Updating || !Document) return;
  // Asks just when the box is being cleared. Any answer other than Yes ticks it again, and the
  // steps below then store true as before.
  if (!CB_ZadavatPodelnouVyztuz->isChecked() &&
      AppMessage("Při nezadání podélné výztuže nelze počítat vyztužený beton!\rPokračovat?", mkConfirmation,
                 mbYesNo) != mrYes) {
    const velt::ScopedFlag updatingGuard(Updating);
    CB_ZadavatPodelnouVyztuz->setChecked(true);
  }
  Document->GetMaterial().PodelnaVyztuz = CB_ZadavatPodelnouVyztuz->isChecked();
  // Follows the new state of the box: the longitudinal group is enabled or disabled with it.
  LayoutStep();
  Document->DataChanged();
}
