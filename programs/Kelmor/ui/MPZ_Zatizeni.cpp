#include "MPZ_Zatizeni.h"

#include "MP_Base.h"
#include "MP_Supp.h"
#include "MaterialCatalogue.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCLabels.h"
#include "RCEdits.h"
#include "KVSysUtils.h"
#include "ScopedFlag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt;

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

QString ValueText(double Value, int Unit) { return QString::fromStdString(mp::Formatted(Unit, Value, "MPa")); }

}  // namespace

// --- TSubForm_MP_Material -------------------------------------------------------------------------

TMPCatalogueGroups MPCatalogueGroups(std::int32_t CountryCode) {
  switch (CountryCode) {
    case 2852: return {1, 1};
    case 15819: return {4, 4};
    default: return {1, 3};
  }
}

TSubForm_MP_Material::TSubForm_MP_Material(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_MP_Material"));
  setWindowTitle(Q("Materiál"));
  setMinimumSize(714, 195);
  auto* layout = new QHBoxLayout(this);
  // The symbols with their indices, as the materials name them where they do.
  const char* captions[] = {"R\\_bd\\- :", "R\\_btd\\- :", "E\\_b\\- :", "R\\_sd\\- :", "E\\_s\\- :"};
  auto group = [&](bool Steel) {
    auto* box = new QGroupBox(Steel ? Q("Ocel") : Q("Beton"), this);
    auto* grid = new QGridLayout(box);
    auto* katalog = new QPushButton(Steel ? Q("K&atalog") : Q("&Katalog"), box);
    auto* vlastni = new QPushButton(Steel ? Q("V&lastní") : Q("&Vlastní"), box);
    katalog->setObjectName(Steel ? QStringLiteral("BT_OcelKatalog") : QStringLiteral("BT_BetonKatalog"));
    vlastni->setObjectName(Steel ? QStringLiteral("BT_OcelVlastni") : QStringLiteral("BT_BetonVlastni"));
    connect(katalog, &QPushButton::clicked, this, [this, Steel] { CatalogueClick(Steel); });
    connect(vlastni, &QPushButton::clicked, this, [this, Steel] { OwnClick(Steel); });
    (Steel ? BT_OcelKatalog : BT_BetonKatalog) = katalog;
    (Steel ? BT_OcelVlastni : BT_BetonVlastni) = vlastni;
    grid->addWidget(katalog, 0, 0);
    grid->addWidget(vlastni, 0, 1);
    grid->addWidget(new QLabel(Q("Název :"), box), 1, 0);
    auto* name = new QLabel(box);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    if (Steel) name->setStyleSheet(QStringLiteral("color: blue"));
    name->setObjectName(Steel ? QStringLiteral("LA_OcelNazev") : QStringLiteral("LA_BetonNazev"));
    (Steel ? LA_OcelNazev : LA_BetonNazev) = name;
    grid->addWidget(name, 1, 1);
    auto* values = new QGroupBox(Q("Materiálové charakteristiky"), box);
    auto* vg = new QGridLayout(values);
    const std::size_t first = Steel ? 3 : 0, last = Steel ? 5 : 3;
    for (std::size_t i = first; i < last; ++i) {
      LA_Caption[i] = new TIndexLabel(values);
      LA_Caption[i]->SetCaption(Q(captions[i]));
      LA_Value[i] = new QLabel(values);
      LA_Value[i]->setObjectName(QStringLiteral("LA_Value%1").arg(i));
      vg->addWidget(LA_Caption[i], static_cast<int>(i - first), 0);
      vg->addWidget(LA_Value[i], static_cast<int>(i - first), 1);
    }
    grid->addWidget(values, 2, 0, 1, 2);
    layout->addWidget(box);
  };
  group(false);
  group(true);
}

void TSubForm_MP_Material::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TMPBase*>(Value);
  ShowMaterials();
}

void TSubForm_MP_Material::ShowMaterials() {
  if (!Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  const TMPMaterial& m = Document->GetMPMaterial();
  // The captions take the materials' own names of their characteristics where they give them.
  const auto captions = [this](com::IUnknown* Material, std::initializer_list<std::pair<std::size_t, std::int32_t>> Rows) {
    com::ComPtr<materials::IMaterialPropertyNames> names = mp::As<materials::IMaterialPropertyNames>(Material);
    if (!names) return;
    for (const auto& [label, number] : Rows) {
      std::string name;
      if (com::SUCCEEDED(names->GetPropertyName(number, &name)) && !name.empty())
        LA_Caption[label]->SetCaption(QString::fromStdString(name) + QStringLiteral(" :"));
    }
  };
  captions(m.Beton.Get(), {{0, 35}, {1, 36}, {2, 0}});
  captions(m.Ocel.Get(), {{3, 32}, {4, 34}});
  LA_BetonNazev->setText(QString::fromStdString(mp::MaterialName(m.Beton.Get())));
  LA_OcelNazev->setText(QString::fromStdString(mp::MaterialName(m.Ocel.Get())));
  LA_Value[0]->setText(ValueText(mp::ConcreteStrength(m.Beton.Get()), mp::kUnitStrength));
  LA_Value[1]->setText(ValueText(mp::ConcreteTensileStrength(m.Beton.Get()), mp::kUnitStrength));
  LA_Value[2]->setText(ValueText(mp::MaterialModulus(m.Beton.Get()), mp::kUnitModulus));
  LA_Value[3]->setText(ValueText(mp::SteelStrength(m.Ocel.Get()), mp::kUnitSteel));
  LA_Value[4]->setText(ValueText(mp::MaterialModulus(m.Ocel.Get()), mp::kUnitModulus));
}

void TSubForm_MP_Material::CatalogueClick(bool Steel) {
  if (!Document) return;
  TMPMaterial& m = Document->GetMPMaterial();
  com::ComPtr<com::IUnknown>& material = Steel ? m.Ocel : m.Beton;
  const TMPCatalogueGroups groups = MPCatalogueGroups(GetAppCountry());
  com::IUnknown* raw = material.Detach();
  bool chosen = false;
  materials::GetMaterialEditor()->ChooseFromCatalogue(
      &raw, {Steel ? materials::kKindSteel : materials::kKindConcrete}, {Steel ? groups.Ocel : groups.Beton}, &chosen);
  material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (!chosen) return;
  ShowMaterials();
  Document->DataChanged();
}

void TSubForm_MP_Material::OwnClick(bool Steel) {
  if (!Document) return;
  TMPMaterial& m = Document->GetMPMaterial();
  com::ComPtr<com::IUnknown>& material = Steel ? m.Ocel : m.Beton;
  com::IUnknown* raw = material.Detach();
  bool confirmed = false;
  materials::GetMaterialEditor()->EditOwnMaterial(&raw, &confirmed);
  material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (!confirmed) return;
  ShowMaterials();
  Document->DataChanged();
}

// --- TSubForm_MP_Zatizeni -------------------------------------------------------------------------

TSubForm_MP_Zatizeni::TSubForm_MP_Zatizeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_MP_Zatizeni"));
  setWindowTitle(Q("Zatížení"));
  setMinimumSize(500, 150);
  auto* layout = new QHBoxLayout(this);
  auto* box = new QGroupBox(Q("Zatížení"), this);
  auto* grid = new QGridLayout(box);
  const struct {
    TFloatEdit*& Edit;
    const char* Name;
    const char* Label;
    int Quantity;
  } rows[] = {{FE_N, "FE_N", "N :", ql_unit::kForce}, {FE_M, "FE_M", "M :", ql_unit::kMoment}};
  int line = 0;
  for (const auto& row : rows) {
    row.Edit = new TFloatEdit(box);
    row.Edit->setObjectName(QLatin1String(row.Name));
    // A force or a moment of either sign within its quantity's bound.
    QuantityEntry(row.Edit, row.Quantity, {.DecPlaces = 2});
    row.Edit->AttrRange()->SetAllowEmpty(false);
    row.Edit->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
    grid->addWidget(new QLabel(Q(row.Label), box), line, 0);
    grid->addWidget(row.Edit, line, 1);
    grid->addWidget(new QLabel(QString::fromStdString(BracketedUnit(row.Quantity)), box), line, 2);
    ++line;
  }
  auto* hint = new QLabel(Q("(N>0 - tlak, N<0 - tah)"), box);
  hint->setStyleSheet(QStringLiteral("color: blue"));
  grid->addWidget(hint, line, 0, 1, 3);
  layout->addWidget(box);
  auto* help = new QGroupBox(Q("Nápověda zadání"), this);
  auto* hl = new QVBoxLayout(help);
  hl->addWidget(new QLabel(Q("N > 0: tlak v ose mikrozivira\nM: ohybový moment v hlavě"), help));
  layout->addWidget(help, 1);
}

void TSubForm_MP_Zatizeni::SetDocument(TQLBase* Value) {
  const velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TMPBase*>(Value);
  if (Document) {
    FE_N->SetValue(Document->GetZatizeni().N);
    FE_M->SetValue(Document->GetZatizeni().M);
  }
}

void TSubForm_MP_Zatizeni::ValueChanged() {
  if (Updating || !Document) return;
  Document->GetZatizeni().N = FE_N->Value();
  Document->GetZatizeni().M = FE_M->Value();
  Document->ZatizeniChanged();
}
