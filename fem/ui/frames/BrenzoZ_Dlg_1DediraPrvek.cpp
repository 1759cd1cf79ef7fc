#include "BrenzoZ_Dlg_1DediraPrvek.h"

#include "BrenzoZ_DediraPrvky.h"
#include "BrenzoZ_Dlg_1ZahusUzlu.h"
#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Prurez.h"
#include "Brenzo_Sit.h"
#include "Brenzo_StageRules.h"
#include "Brenzo_Supp2.h"
#include "Brenzo_SupportDraw.h"
#include "Brenzo_VolneLinie.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "PrurView.h"
#include "QL_Dlg_VyberPrurezu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Norma.h"
#include "QL_NormaCombo.h"
#include "QL_Rozhrani_2D.h"
#include "QLZ_MaterialCatalogueDialogs.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"
#include "String_Common.h"
#include "Vozev_Base.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velt::brenzo {

namespace mat = velt::materials;

namespace {

// A beam's activity set in a stage goes on into the later stages that had the same activity: the
// user is told which, as a beam of the usual sequence (absent before the excavation, present from
// it on) is set stage by stage.
void TellCarriedActivity(const std::vector<std::int32_t>& Stages) {
  if (Stages.empty()) return;
  std::string list;
  for (std::int32_t s : Stages) list += (list.empty() ? "" : ", ") + std::to_string(s);
  const bool one = Stages.size() == 1;
  const std::string text = std::string("Změna aktivity nosníku byla přenesena i do ") + (one ? "fáze " : "fází ") +
                           list + ".\r" + (one ? "V této fázi" : "V těchto fázích") + " ji lze změnit zvlášť.";
  AppMessageDlg(text, mkInformation, mbOK, 0, -1);
}

std::int32_t MaterialKind(const com::ComPtr<com::IUnknown>& Material) {
  std::int32_t kind = -1;
  if (!Material) return kind;
  auto base = Material.As<mat::IMaterialBase>();
  if (!base || com::FAILED(base->GetKind(&kind))) kind = -1;
  return kind;
}

std::unique_ptr<TBrenzo_DediraPrvek> CloneBeam(const TBrenzo_DediraPrvek& Beam) {
  return std::unique_ptr<TBrenzo_DediraPrvek>(static_cast<TBrenzo_DediraPrvek*>(Beam.Clone(0).release()));
}

// The end conditions drawn as the beam with its ends: a stroke for a fixed end, a small circle
// for a hinge.
class TUlozeniDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const bool selected = Option.state & QStyle::State_Selected;
    Painter->save();
    Painter->fillRect(Option.rect, Option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    Painter->setPen(QPen(selected ? Qt::white : Qt::black, 2));
    Painter->setBrush(Qt::NoBrush);
    const std::int32_t code = Index.data(Qt::UserRole).toInt();
    const bool hingeStart = code == 1 || code == 3, hingeEnd = code == 2 || code == 3;
    const int y = Option.rect.center().y();
    const int x1 = Option.rect.center().x() - 35, x2 = x1 + 70;
    Painter->drawLine(x1 + (hingeStart ? 4 : 0), y, x2 - (hingeEnd ? 4 : 0), y);
    for (const auto& [x, hinge] : {std::pair{x1, hingeStart}, std::pair{x2, hingeEnd}}) {
      if (hinge)
        Painter->drawEllipse(QPoint(x, y), 4, 4);
      else
        Painter->drawLine(x, y - 4, x, y + 4);
    }
    Painter->restore();
  }
};

constexpr std::int32_t kSteelKind = mat::kKindSteel;
constexpr std::int32_t kConcreteKind = mat::kKindConcrete;
// No quantity object holds a temperature: the warming edits are bound by their own range alone.
constexpr int kTemperature = -1;

// A float edit of Quantity with the dialog's decimals and the field's own range.
TFloatEdit* NumberEdit(QWidget* Parent, const char* Name, int Quantity, int Decimals, TFieldRange Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  e->AttrFormat()->SetDecPlaces(Decimals);
  QuantityEntry(e, Quantity, {.KeepFormat = true, .Range = Range});
  e->SetCapturedEnter(true);
  return e;
}

}  // namespace

bool ChooseRolledSection(QWidget* Parent, std::unique_ptr<TBrenzoPrurez>& Section) {
  const std::int32_t n = ChooseRolledSectionNumber(Parent, 100, Section ? Section->Nazev : std::string());
  if (n <= 0) return false;
  Section = SteelSection(100, n);
  return Section != nullptr;
}

// --- Records -------------------------------------------------------------------------------------

void DediraPrvekToRecord(IO_DediraPrvek_Rec& Record, IO_Linie_Rec& Line, const TBrenzo_DediraPrvek* Beam,
                         bool CopyActivity, bool CopyPlacement, const TBrenzoBase* Document) {
  TBrenzo_DediraPrvek fresh(const_cast<TBrenzoBase*>(Document));
  const TBrenzo_DediraPrvek* tmpl = Document && Document->VzorDedira ? Document->VzorDedira.get() : &fresh;
  if (CopyPlacement) LineToRecordShort(Beam ? *Beam : fresh, Line);
  const TBrenzo_DediraPrvek& from = Beam ? *Beam : *tmpl;
  Record.Typ = from.TypPrurezu;
  Record.Stetovnice = from.TypStetovnice;
  if (CopyActivity && Beam) Record.Aktivni = Beam->Aktivni;
  Record.Material = from.Material;
  Record.Prurez = from.Prurez ? std::shared_ptr<const TBrenzoPrurez>(
                                    static_cast<TBrenzoPrurez*>(from.Prurez->Clone(0).release()))
                              : nullptr;
  if (Beam && !Beam->Material) {
    Record.Typ = tmpl->TypPrurezu;
    Record.Stetovnice = tmpl->TypStetovnice;
    Record.Material = tmpl->Material;
    Record.Prurez = tmpl->Prurez ? std::shared_ptr<const TBrenzoPrurez>(
                                       static_cast<TBrenzoPrurez*>(tmpl->Prurez->Clone(0).release()))
                                 : nullptr;
  }
  Record.B = from.Sirka;
  Record.H = from.Vyska;
  Record.A = from.A;
  Record.E = from.E;
  Record.I = from.I;
  Record.G = from.G;
  Record.Zmena = from.Zmena;
  Record.Tiha = from.ObjemovaTiha;
  Record.KontaktVlevo = from.KontaktVlevo;
  Record.KontaktVpravo = from.KontaktVpravo;
  Record.Vlevo = from.ParametryVlevo ? KontaktToParametry(*from.ParametryVlevo) : TKontaktParametry{};
  Record.Vpravo = from.ParametryVpravo ? KontaktToParametry(*from.ParametryVpravo) : TKontaktParametry{};
  Record.VlastniTiha = from.VlastniTiha;
  Record.ProfilZivira = from.ProfilZivira;
  Record.OsovaVzdalPilot = from.OsovaVzdalPilot;
  Record.OsovaVzdalProfilu = from.OsovaVzdalProfilu;
  Record.Ulozeni = from.Ulozeni;
  Record.Otepleni = from.Teplota;
  Record.T1Zac = from.T1Zac;
  Record.T1Kon = from.T1Kon;
  Record.T2Zac = from.T2Zac;
  Record.T2Kon = from.T2Kon;
  Record.Natoceni = from.Natoceni;
  Record.Roztaznost = from.SoucRoztaznosti;
}

void RecordToDediraPrvek(const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line, TBrenzo_DediraPrvek& Beam,
                         bool WithPlacement) {
  if (WithPlacement) {
    RecordToLine(Line, Beam);
    Beam.TopologickyTyp = 2;
  }
  Beam.TypPrurezu = Record.Typ;
  Beam.TypStetovnice = Record.Stetovnice;
  Beam.Aktivni = Record.Aktivni;
  Beam.Material = Record.Material;
  Beam.Prurez.reset(Record.Prurez ? static_cast<TBrenzoPrurez*>(Record.Prurez->Clone(0).release()) : nullptr);
  Beam.Sirka = Record.B;
  Beam.Vyska = Record.H;
  Beam.A = Record.A;
  Beam.E = Record.E;
  Beam.I = Record.I;
  Beam.G = Record.G;
  Beam.Zmena = Record.Zmena;
  Beam.ObjemovaTiha = Record.Tiha;
  Beam.KontaktVlevo = Record.KontaktVlevo;
  Beam.KontaktVpravo = Record.KontaktVpravo;
  if (Beam.ParametryVlevo) ParametryToKontakt(Record.Vlevo, *Beam.ParametryVlevo);
  if (Beam.ParametryVpravo) ParametryToKontakt(Record.Vpravo, *Beam.ParametryVpravo);
  Beam.VlastniTiha = Record.VlastniTiha;
  Beam.ProfilZivira = Record.ProfilZivira;
  Beam.OsovaVzdalPilot = Record.OsovaVzdalPilot;
  Beam.OsovaVzdalProfilu = Record.OsovaVzdalProfilu;
  Beam.Ulozeni = Record.Ulozeni;
  Beam.Teplota = Record.Otepleni;
  Beam.T1Zac = Record.T1Zac;
  Beam.T1Kon = Record.T1Kon;
  Beam.T2Zac = Record.T2Zac;
  Beam.T2Kon = Record.T2Kon;
  Beam.Natoceni = Record.Natoceni;
  Beam.SoucRoztaznosti = Record.Roztaznost;
}

namespace {

bool NeedsConcrete(std::int32_t Typ) {
  return Typ == TBrenzo_DediraPrvek::kObdelnik || Typ == TBrenzo_DediraPrvek::kPilotovaStena;
}

// The country's default material of the series beam type Typ needs (not for own values).
com::ComPtr<com::IUnknown> DefaultMaterialOfType(std::int32_t Typ, std::int32_t Country) {
  com::ComPtr<com::IUnknown> m;
  if (NeedsConcrete(Typ))
    DefaultConcreteForCountry(Country, m);
  else
    DefaultSteelForCountry(Country, m);
  return m;
}

}  // namespace

void FitMaterialAndSection(IO_DediraPrvek_Rec& Record, std::int32_t Country) {
  if (Record.Typ == TBrenzo_DediraPrvek::kVlastni) return;
  if (MaterialKind(Record.Material) != (NeedsConcrete(Record.Typ) ? kConcreteKind : kSteelKind))
    Record.Material = DefaultMaterialOfType(Record.Typ, Country);
  if (Record.Typ == TBrenzo_DediraPrvek::kObdelnik) {
    if (!Record.Prurez || Record.Prurez->KodGeometrie != TBrenzoPrurez::kObdelnik)
      Record.Prurez = std::shared_ptr<const TBrenzoPrurez>(DefaultRectangleSection());
  } else if (Record.Typ == TBrenzo_DediraPrvek::kStetovnice || Record.Typ == TBrenzo_DediraPrvek::kOcelovyI) {
    if (!Record.Prurez || Record.Prurez->KodGeometrie != TBrenzoPrurez::kIProfil)
      Record.Prurez = std::shared_ptr<const TBrenzoPrurez>(DefaultSteelSection());
  }
}

// --- Dialog --------------------------------------------------------------------------------------

TBrenzo_Dlg_1_DediraPrvek::TBrenzo_Dlg_1_DediraPrvek(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_DediraPrvek") {
  // "Katalog" and "Vlastní" go through the shared catalogue, which shows the dialogs the forms give it.
  InstallMaterialCatalogueDialogs();
  setWindowTitle(QStringLiteral("Nosníkový prvek"));
  AskHandOver = [] { return brenzo::AskHandOver(true); };
  ChooseSteelSection = [this](std::unique_ptr<TBrenzoPrurez>& Section) { return ChooseRolledSection(this, Section); };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  const QString length = BracketedLengthUnit();

  PN_Top = new QWidget(this);
  PN_Top->setObjectName(QStringLiteral("PN_Top"));
  auto* top = new QHBoxLayout(PN_Top);
  CB_Aktivita = new QCheckBox(QStringLiteral("&Nosník uvažovat do výpočtu"), PN_Top);
  CB_Aktivita->setObjectName(QStringLiteral("CB_Aktivita"));
  CB_ZmenaParametru = new QCheckBox(QStringLiteral("&Změna parametrů"), PN_Top);
  CB_ZmenaParametru->setObjectName(QStringLiteral("CB_ZmenaParametru"));
  CB_ZmenitParametry = new QCheckBox(QStringLiteral("Změnit parametry vybraným nosníkům"), PN_Top);
  CB_ZmenitParametry->setObjectName(QStringLiteral("CB_ZmenitParametry"));
  for (QWidget* w : {static_cast<QWidget*>(CB_Aktivita), static_cast<QWidget*>(CB_ZmenaParametru),
                     static_cast<QWidget*>(CB_ZmenitParametry)})
    top->addWidget(w);
  top->addStretch(1);
  layout->addWidget(PN_Top);

  PC_1 = new QTabWidget(this);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  auto page = [&](QWidget*& Page, const char* Name, const char* Caption) {
    Page = new QWidget(PC_1);
    Page->setObjectName(QLatin1String(Name));
    PC_1->addTab(Page, QString::fromUtf8(Caption));
  };
  page(TS_Parametry, "TS_Parametry", "&Parametry");
  page(TS_KontaktVlevo, "TS_KontaktVlevo", "Kontakt v&levo");
  page(TS_KontaktVpravo, "TS_KontaktVpravo", "Kontakt vp&ravo");
  page(TS_Otepleni, "TS_Otepleni", "Otepl&ení");
  page(TS_Topologie, "TS_Topologie", "&Topologie");
  layout->addWidget(PC_1, 1);

  // Parameters: type, end conditions, self weight, then the groups of the type.
  auto* params = new QVBoxLayout(TS_Parametry);
  auto* head = new QGridLayout;
  IL_Typ = new QLabel(QStringLiteral("Typ prvku :"), TS_Parametry);
  CX_Typ = new QComboBox(TS_Parametry);
  CX_Typ->setObjectName(QStringLiteral("CX_Typ"));
  for (std::int32_t t = 0; t <= 4; ++t) CX_Typ->addItem(QString::fromStdString(TBrenzo_DediraPrvek::SectionKindName(t)));
  CX_Ulozeni = new QComboBox(TS_Parametry);
  CX_Ulozeni->setObjectName(QStringLiteral("CX_Ulozeni"));
  for (std::int32_t u = 0; u <= 3; ++u)
    CX_Ulozeni->addItem(QString::fromStdString(TBrenzo_DediraPrvek::UlozeniSymbol(u)), u);
  CX_Ulozeni->setItemDelegate(new TUlozeniDelegate(CX_Ulozeni));
  CB_VlastniTiha = new QCheckBox(QStringLiteral("Vlastní tíha"), TS_Parametry);
  CB_VlastniTiha->setObjectName(QStringLiteral("CB_VlastniTiha"));
  head->addWidget(IL_Typ, 0, 0);
  head->addWidget(CX_Typ, 0, 1);
  head->addWidget(new QLabel(QStringLiteral("Uložení :"), TS_Parametry), 1, 0);
  head->addWidget(CX_Ulozeni, 1, 1);
  head->addWidget(CB_VlastniTiha, 2, 1);
  params->addLayout(head);

  GB_Material = new QGroupBox(QStringLiteral("Materiál"), TS_Parametry);
  GB_Material->setObjectName(QStringLiteral("GB_Material"));
  auto* matRow = new QHBoxLayout(GB_Material);
  L_Material = new QLabel(GB_Material);
  L_Material->setObjectName(QStringLiteral("L_Material"));
  BB_Katalog = new QPushButton(QStringLiteral("&Katalog"), GB_Material);
  BB_Katalog->setObjectName(QStringLiteral("BB_Katalog"));
  BB_Vlastni = new QPushButton(QStringLiteral("&Vlastní"), GB_Material);
  BB_Vlastni->setObjectName(QStringLiteral("BB_Vlastni"));
  matRow->addWidget(L_Material, 1);
  matRow->addWidget(BB_Katalog);
  matRow->addWidget(BB_Vlastni);
  params->addWidget(GB_Material);

  GB_Norma = new QGroupBox(QStringLiteral("Norma"), TS_Parametry);
  GB_Norma->setObjectName(QStringLiteral("GB_Norma"));
  CX_Norma = new QComboBox(GB_Norma);
  CX_Norma->setObjectName(QStringLiteral("CX_Norma"));
  (new QHBoxLayout(GB_Norma))->addWidget(CX_Norma);
  params->addWidget(GB_Norma);

  GB_Profil = new QGroupBox(QStringLiteral("Profil"), TS_Parametry);
  GB_Profil->setObjectName(QStringLiteral("GB_Profil"));
  auto* profil = new QGridLayout(GB_Profil);
  FE_H = NumberEdit(GB_Profil, "FE_H", ql_unit::kMainLength, 2, TBrenzo_DediraPrvek::kRozmerRange);
  FE_B = NumberEdit(GB_Profil, "FE_B", ql_unit::kMainLength, 2, TBrenzo_DediraPrvek::kRozmerRange);
  FE_ProfilZivira = NumberEdit(GB_Profil, "FE_ProfilZivira", ql_unit::kMainLength, 2, TBrenzo_DediraPrvek::kPilotaRange);
  FE_OsovaVzdalPilot = NumberEdit(GB_Profil, "FE_OsovaVzdalPilot", ql_unit::kMainLength, 2, TBrenzo_DediraPrvek::kPilotaRange);
  FE_Natoceni = NumberEdit(GB_Profil, "FE_Natoceni", ql_unit::kAngle, 2, TBrenzo_DediraPrvek::kNatoceniRange);
  L_Prurez = new QLabel(GB_Profil);
  L_Prurez->setObjectName(QStringLiteral("L_Prurez"));
  BB_Editace = new QPushButton(QStringLiteral("&Editace"), GB_Profil);
  BB_Editace->setObjectName(QStringLiteral("BB_Editace"));
  PV_Prurez = new TPrurezView(GB_Profil);
  PV_Prurez->setObjectName(QStringLiteral("PV_Prurez"));
  PV_Prurez->setFixedSize(120, 120);
  auto row = [&](int Row, const char* Label, QWidget* Edit, const QString& Unit) {
    auto* l = new QLabel(QString::fromUtf8(Label), GB_Profil);
    auto* u = new QLabel(Unit, GB_Profil);
    profil->addWidget(l, Row, 0);
    profil->addWidget(Edit, Row, 1);
    profil->addWidget(u, Row, 2);
    Edit->setProperty("unit", QVariant::fromValue<QObject*>(u));
    return l;
  };
  // The pairs share their rows; the type shows one of them.
  QLabel* lh = row(0, "Výška průřezu  h:", FE_H, length);
  QLabel* lb = row(1, "Šířka průřezu  b:", FE_B, length);
  QLabel* lp = row(2, "Profil zivira:", FE_ProfilZivira, length);
  QLabel* lo = row(3, "Osová vzdálenost pilot:", FE_OsovaVzdalPilot, length);
  QLabel* ln = row(4, "Natočení průřezu:", FE_Natoceni, QStringLiteral("[°]"));
  profil->addWidget(L_Prurez, 5, 0);
  profil->addWidget(BB_Editace, 5, 1);
  profil->addWidget(PV_Prurez, 0, 3, 6, 1);
  FE_H->setProperty("label", QVariant::fromValue<QObject*>(lh));
  FE_B->setProperty("label", QVariant::fromValue<QObject*>(lb));
  FE_ProfilZivira->setProperty("label", QVariant::fromValue<QObject*>(lp));
  FE_OsovaVzdalPilot->setProperty("label", QVariant::fromValue<QObject*>(lo));
  FE_Natoceni->setProperty("label", QVariant::fromValue<QObject*>(ln));
  params->addWidget(GB_Profil);

  GB_Geometrie = new QGroupBox(QStringLiteral("Geometrie"), TS_Parametry);
  GB_Geometrie->setObjectName(QStringLiteral("GB_Geometrie"));
  auto* geo = new QHBoxLayout(GB_Geometrie);
  FE_OsovaVzdalProfilu =
      NumberEdit(GB_Geometrie, "FE_OsovaVzdalProfilu", ql_unit::kMainLength, 2, TBrenzo_DediraPrvek::kOsovaVzdalProfiluRange);
  geo->addWidget(new QLabel(QStringLiteral("Osová vzdálenost profilů:"), GB_Geometrie));
  geo->addWidget(FE_OsovaVzdalProfilu);
  geo->addWidget(new QLabel(length, GB_Geometrie));
  params->addWidget(GB_Geometrie);

  GB_Stetovnice = new QGroupBox(QStringLiteral("Štětovnice"), TS_Parametry);
  GB_Stetovnice->setObjectName(QStringLiteral("GB_Stetovnice"));
  CX_Stetovnice = new QComboBox(GB_Stetovnice);
  CX_Stetovnice->setObjectName(QStringLiteral("CX_Stetovnice"));
  for (std::int32_t k = 0; k <= TBrenzo_DediraPrvek::kStetovniceRange.Max; ++k)
    CX_Stetovnice->addItem(QString::fromStdString(GetSheetPileTypeName(k, false)));
  (new QHBoxLayout(GB_Stetovnice))->addWidget(CX_Stetovnice);
  params->addWidget(GB_Stetovnice);

  GB_Vlastni = new QGroupBox(QStringLiteral("Parametry"), TS_Parametry);
  GB_Vlastni->setObjectName(QStringLiteral("GB_Vlastni"));
  auto* own = new QGridLayout(GB_Vlastni);
  FE_A = NumberEdit(GB_Vlastni, "FE_A", ql_unit::kArea, 4, TBrenzo_DediraPrvek::kPlochaRange);
  // Above 0: a beam without a second moment does not bend and leaves the model unsupported.
  FE_I = NumberEdit(GB_Vlastni, "FE_I", ql_unit::kSecondMoment, 8, TBrenzo_DediraPrvek::kMomentSetrvacnostiRange);
  FE_E = NumberEdit(GB_Vlastni, "FE_E", ql_unit::kMaterialModulus, 1, TBrenzo_DediraPrvek::kModulRange);
  FE_G = NumberEdit(GB_Vlastni, "FE_G", ql_unit::kMaterialModulus, 1, TBrenzo_DediraPrvek::kModulRange);
  // A beam may weigh nothing: its own weight is then left out, as with self-weight unticked.
  FE_Tiha = NumberEdit(GB_Vlastni, "FE_Tiha", ql_unit::kUnitWeight, 2, TBrenzo_DediraPrvek::kObjemovaTihaRange);
  FE_Roztaznost =
      NumberEdit(GB_Vlastni, "FE_Roztaznost", ql_unit::kThermalExpansion, 8, TBrenzo_DediraPrvek::kRoztaznostRange);
  // The units of the own values from the unit settings (the model's own before they exist).
  const auto unit = [](int Quantity, const char* Fallback) {
    const std::string name = QuantityUnit(Quantity);
    return QStringLiteral("[%1]").arg(QString::fromStdString(name.empty() ? Fallback : name));
  };
  const std::pair<const char*, QString> ownLabels[6] = {
      {"Plocha průřezu:", BeamAreaUnit()},
      {"Moment setrvačnosti:", BeamInertiaUnit()},
      {"Modul pružnosti:", unit(ql_unit::kMaterialModulus, "MPa")},
      {"Modul pružnosti ve smyku:", unit(ql_unit::kMaterialModulus, "MPa")},
      {"Objemová tíha:", unit(ql_unit::kUnitWeight, "kN/m3")},
      {"Součinitel teplotní roztažnosti:", unit(ql_unit::kThermalExpansion, "1/K")}};
  TFloatEdit* ownEdits[6] = {FE_A, FE_I, FE_E, FE_G, FE_Tiha, FE_Roztaznost};
  for (int i = 0; i < 6; ++i) {
    own->addWidget(new QLabel(QString::fromUtf8(ownLabels[i].first), GB_Vlastni), i, 0);
    own->addWidget(ownEdits[i], i, 1);
    own->addWidget(new QLabel(ownLabels[i].second, GB_Vlastni), i, 2);
  }
  params->addWidget(GB_Vlastni);
  params->addStretch(1);

  // The side contacts: whether each is taken into the analysis, its parameters and the scheme.
  auto contactPage = [&](QWidget* Page, QCheckBox*& Box, TFRA_Kontakt*& Frame, QLabel*& Scheme, const char* Side) {
    auto* l = new QVBoxLayout(Page);
    Box = new QCheckBox(QStringLiteral("Uvažovat"), Page);
    Box->setObjectName(QStringLiteral("CB_Kontakt") + QLatin1String(Side));
    Frame = new TFRA_Kontakt(Page);
    Frame->setObjectName(QStringLiteral("FRA_Kontakt") + QLatin1String(Side));
    Scheme = new QLabel(Page);
    Scheme->setObjectName(QStringLiteral("IM_Schema") + QLatin1String(Side));
    l->addWidget(Box);
    l->addWidget(Frame);
    l->addWidget(Scheme, 0, Qt::AlignHCenter);
    l->addStretch(1);
  };
  contactPage(TS_KontaktVlevo, CB_KontaktVlevo, FRA_KontaktVlevo, IM_SchemaVlevo, "Vlevo");
  contactPage(TS_KontaktVpravo, CB_KontaktVpravo, FRA_KontaktVpravo, IM_SchemaVpravo, "Vpravo");

  // Warming of the two faces at the beam's start and end.
  auto* warm = new QGridLayout(TS_Otepleni);
  CB_Otepleni = new QCheckBox(QStringLiteral("Uvažovat"), TS_Otepleni);
  CB_Otepleni->setObjectName(QStringLiteral("CB_Otepleni"));
  warm->addWidget(CB_Otepleni, 0, 0, 1, 3);
  const char* warmLabels[4] = {"Vlevo, začátek:", "Vlevo, konec:", "Vpravo, začátek:", "Vpravo, konec:"};
  const QString degrees = QStringLiteral("[%1]").arg(QString::fromStdString(TemperatureUnit()));
  for (int k = 0; k < 4; ++k) {
    FE_T[k] = NumberEdit(TS_Otepleni, "FE_Otepleni", kTemperature, 2, TBrenzo_DediraPrvek::kOtepleniRange);
    FE_T[k]->setObjectName(QStringLiteral("FE_Otepleni%1").arg(k + 1));
    warm->addWidget(new QLabel(QString::fromUtf8(warmLabels[k]), TS_Otepleni), k + 1, 0);
    warm->addWidget(FE_T[k], k + 1, 1);
    warm->addWidget(new QLabel(degrees, TS_Otepleni), k + 1, 2);
  }
  warm->setRowStretch(5, 1);

  // Topology: the line the beam lies on.
  auto* topo = new QVBoxLayout(TS_Topologie);
  auto* choice = new QHBoxLayout;
  IL_Linie = new QLabel(QStringLiteral("Linie :"), TS_Topologie);
  CX_Linie = new QComboBox(TS_Topologie);
  CX_Linie->setObjectName(QStringLiteral("CX_Linie"));
  CX_Linie->setMinimumWidth(300);
  choice->addWidget(IL_Linie);
  choice->addWidget(CX_Linie);
  choice->addStretch(1);
  topo->addLayout(choice);
  list_grid::TEvents segments;
  segments.Read = [this](int Row, int Column) { return ReadSegmentCell(Row, Column); };
  segments.Focus = [this](int) { LineChoiceChanged(); };
  CG_Linie = CreateSegmentGrid(TS_Topologie, std::move(segments));
  topo->addWidget(list_grid::Widget(CG_Linie), 1);
  list_grid::TEvents lines;
  lines.Read = [this](int Row, int Column) { return ReadFreeLineCell(Row, Column); };
  lines.Focus = [this](int) { LineChoiceChanged(); };
  CG_VolneLinie = CreateFreeLineGrid(TS_Topologie, std::move(lines));
  topo->addWidget(list_grid::Widget(CG_VolneLinie), 1);

  QWidget* buttons = MakeButtonRow();
  BB_Standard = AddStandardButton(buttons);
  layout->addWidget(buttons);

  // Events, each ignored while the controls are filled.
  const auto guarded = [this](void (TBrenzo_Dlg_1_DediraPrvek::*Handler)()) {
    return [this, Handler] {
      if (!Updating) (this->*Handler)();
    };
  };
  connect(CX_Typ, &QComboBox::currentIndexChanged, this, guarded(&TBrenzo_Dlg_1_DediraPrvek::TypeChanged));
  connect(CX_Ulozeni, &QComboBox::currentIndexChanged, this, guarded(&TBrenzo_Dlg_1_DediraPrvek::TypeChanged));
  connect(CB_VlastniTiha, &QCheckBox::clicked, this, guarded(&TBrenzo_Dlg_1_DediraPrvek::TypeChanged));
  connect(CX_Stetovnice, &QComboBox::currentIndexChanged, this, guarded(&TBrenzo_Dlg_1_DediraPrvek::StoreControls));
  connect(CX_Norma, &QComboBox::currentIndexChanged, this, guarded(&TBrenzo_Dlg_1_DediraPrvek::NormaChanged));
  connect(CX_Linie, &QComboBox::currentIndexChanged, this, [this] {
    if (Updating) return;
    if (FTopology && Mode() == 2) FGeometryChanged = true;
    UpdateLineGrid();
    StoreControls();
    UpdateControls();
  });
  connect(BB_Katalog, &QPushButton::clicked, this, [this] { BB_KatalogClick(); });
  connect(BB_Vlastni, &QPushButton::clicked, this, [this] { BB_VlastniClick(); });
  connect(BB_Editace, &QPushButton::clicked, this, [this] { BB_EditaceClick(); });
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  for (QCheckBox* box : {CB_KontaktVlevo, CB_KontaktVpravo, CB_Otepleni, CB_Aktivita})
    connect(box, &QCheckBox::clicked, this, [this] {
      if (Updating) return;
      StoreControls();
      UpdateControls();
    });
  for (QCheckBox* box : {CB_ZmenaParametru, CB_ZmenitParametry})
    connect(box, &QCheckBox::clicked, this, guarded(&TBrenzo_Dlg_1_DediraPrvek::ChangedBoxClick));
  for (TFloatEdit* e : {FE_B, FE_H, FE_ProfilZivira, FE_OsovaVzdalPilot, FE_OsovaVzdalProfilu, FE_A, FE_I, FE_E,
                        FE_G, FE_Tiha, FE_Roztaznost, FE_T[0], FE_T[1], FE_T[2], FE_T[3]})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Updating) StoreControls();
    };
  FE_Natoceni->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating) return;
    StoreControls();
    UpdateSectionView();
  };
  for (TFRA_Kontakt* frame : {FRA_KontaktVlevo, FRA_KontaktVpravo}) {
    frame->Init();
    for (TFloatEdit* e : {frame->FE_RedFaktor_c, frame->FE_RedFaktor_mu, frame->FE_psi, frame->FE_UhelAsperit,
                          frame->FE_c, frame->FE_mu, frame->FE_ks, frame->FE_kn})
      e->OnChangedValue = [this](TCustomTextEdit*) {
        if (!Updating) StoreControls();
      };
    // The frame rearranges its own inputs first (its handlers were connected before these).
    connect(frame->CX_MaterModel, &QComboBox::currentIndexChanged, this, [this] {
      if (!Updating) StoreControls();
    });
    connect(frame->CB_ZadatParametryRedukci, &QCheckBox::clicked, this, [this] {
      if (!Updating) StoreControls();
    });
  }
  PC_1->setCurrentWidget(TS_Parametry);
  resize(560, 520);
}

TBrenzo_Dlg_1_DediraPrvek::~TBrenzo_Dlg_1_DediraPrvek() = default;

QString TBrenzo_Dlg_1_DediraPrvek::Caption(std::int32_t M) const {
  switch (M) {
    case 1:
    case 5:
    case 6: return QStringLiteral("Nový nosníkový prvek");
    case 2: return QStringLiteral("Editace nosníkového prvku");
    case 4: return QStringLiteral("Editace vybraných nosníkových prvků");
    default: RaiseInternalError(kDlgDediraPrvekUnit, 1);
  }
}

std::int32_t TBrenzo_Dlg_1_DediraPrvek::PanelRegime() const {
  const auto* panel = dynamic_cast<const TSubForm_DediraPrvky*>(Panel);
  return panel ? panel->Regime : 0;
}

bool TBrenzo_Dlg_1_DediraPrvek::IsTunnel() const { return dynamic_cast<const TVozevBase*>(Document) != nullptr; }

TBrenzoFaze* TBrenzo_Dlg_1_DediraPrvek::Stage() const { return Document ? Document->GetCurrentStage() : nullptr; }

void TBrenzo_Dlg_1_DediraPrvek::Setup(std::int32_t AMode, const IO_Linie_Rec& ALine, std::int32_t AIndex,
                                      const IO_DediraPrvek_Rec& ARecord, TBrenzoBase* ADocument) {
  FRec = ARecord;
  FLine = ALine;
  if (AMode == 6) {
    // The designer's own beam: no panel, no stage.
    Document = ADocument;
    setWindowTitle(Caption(6));
    FTopology = true;
  } else {
    if (AMode != 1 && AMode != 2 && AMode != 4 && AMode != 5) RaiseInternalError(kDlgDediraPrvekUnit, 1);
    FTopology = PanelRegime() == 0 || PanelRegime() == 3;
    if (FTopology && AMode != 5 && Panel && Panel->GetDocument()) Panel->GetDocument()->SortTopologyShown(true);
  }
  // The base loads the controls; mode 6 has no panel, so it does it here.
  if (AMode == 6) {
    velt::ScopedFlag updatingGuard(Updating);
    LoadControls();
    updatingGuard.Release();
    BB_OK->setVisible(true);
    BB_Pridej->setVisible(false);
  } else {
    TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  }
  const bool stageBoxes = !FTopology && (AMode == 2 || AMode == 4);
  PN_Top->setVisible(stageBoxes);
  CB_ZmenaParametru->setVisible(AMode == 2);
  CB_ZmenitParametry->setVisible(AMode == 4);
  if (AMode == 4) CB_Aktivita->setText(QStringLiteral("Vybrané nosníky uvažovat do výpočtu"));
  if (AMode == 6) {
    PC_1->setTabVisible(PC_1->indexOf(TS_Topologie), false);
    PN_Top->hide();
  }
  UpdateLineGrid();
  UpdateControls();
  LabelContactSchemes();
}

void TBrenzo_Dlg_1_DediraPrvek::LabelContactSchemes() {
  // Our own sketch: the beam from node 1 to node 2 between region 1 (above) and region 2 (below),
  // its contacts drawn beside it on either side; the captions sit where the sketch leaves room.
  QPixmap picture(380, 125);
  picture.fill(QColor(0xC0, 0xC0, 0xC0));
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF n1(70, 100), n2(190, 34);
    const QPointF along = (n2 - n1) / std::hypot(n2.x() - n1.x(), n2.y() - n1.y());
    const QPointF side(along.y(), -along.x());  // towards region 1
    // The regions meet along the beam's line, drawn across the whole picture.
    const double slope = (n2.y() - n1.y()) / (n2.x() - n1.x());
    const QPointF top(n1.x() - n1.y() / slope, 0), bottom(n1.x() + (125 - n1.y()) / slope, 125);
    p.setPen(QPen(QColor(0x80, 0x60, 0x40), 1));
    p.setBrush(QColor(0xD8, 0xC8, 0xA8));
    p.drawPolygon(QPolygonF({QPointF(0, 0), top, bottom, QPointF(0, 125)}));
    p.setBrush(QColor(0xB8, 0xC8, 0xA0));
    p.drawPolygon(QPolygonF({top, QPointF(380, 0), QPointF(380, 125), bottom}));
    p.setPen(QPen(QColor(0x80, 0x00, 0x80), 2, Qt::DashLine));
    p.drawLine(n1 + side * 5, n2 + side * 5);
    p.drawLine(n1 - side * 5, n2 - side * 5);
    p.setPen(QPen(QColor(0x80, 0x00, 0x80), 1));
    p.drawLine(QPointF(206, 10), n2 + side * 5 - along * 14);
    p.drawLine(QPointF(220, 37), n2 - side * 5 - along * 6);
    p.setPen(QPen(Qt::blue, 3));
    p.drawLine(n1, n2);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawEllipse(n1, 3.5, 3.5);
    p.drawEllipse(n2, 3.5, 3.5);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const auto text = [&](int X, int Y, const QColor& Colour, const char* Caption) {
      p.setPen(Colour);
      p.drawText(X, Y + metrics.ascent(), QString::fromUtf8(Caption));
    };
    text(62, 21, Qt::red, "Oblast 1");
    text(157, 107, Qt::red, "Oblast 2");
    text(9, 86, Qt::blue, "Nosník");
    text(50, 105, Qt::blue, "Uzel 1");
    text(193, 16, Qt::blue, "Uzel 2");
    text(208, 2, QColor(0x80, 0x00, 0x80), "Kontakt 1 (vlevo)");
    text(222, 29, QColor(0x80, 0x00, 0x80), "Kontakt 2 (vpravo)");
  }
  IM_SchemaVlevo->setPixmap(picture);
  IM_SchemaVpravo->setPixmap(picture);
}

void TBrenzo_Dlg_1_DediraPrvek::LoadControls() {
  // The standards of the program and the lines of the model.
  CX_Norma->clear();
  TNormaComboAdapter adapter(CX_Norma);
  FillNormaCombo(adapter, Document ? Document->GetProgramKind() : 0);
  FillInterfaceList(CX_Linie, QStringLiteral("volné linie"), HasFreeLines());
  if (FLine.CelaNaVolne && HasFreeLines()) {
    CX_Linie->setCurrentIndex(0);
  } else if (Document && Document->GetRozhrani()->ValidIndex(FLine.ZacRozhrani)) {
    CX_Linie->setCurrentIndex(FLine.ZacRozhrani - Document->GetRozhrani()->GetBaseIndex() + (HasFreeLines() ? 1 : 0));
  } else {
    // The terrain's first segment; a model without interfaces (the lining designer's) offers its
    // free lines only.
    const bool interfaces = Document && Document->GetRozhrani()->GetCount() > 0;
    CX_Linie->setCurrentIndex(interfaces ? (HasFreeLines() ? 1 : 0) : (HasFreeLines() ? 0 : -1));
  }
  if (Document) CX_Norma->setCurrentIndex(std::max(0, IndexOfNorma(Document->Norma, adapter)));
  LoadRecord();
}

void TBrenzo_Dlg_1_DediraPrvek::LoadRecord() {
  velt::ScopedFlag updatingGuard(Updating);
  CX_Typ->setCurrentIndex(FRec.Typ);
  CX_Ulozeni->setCurrentIndex(std::max(0, CX_Ulozeni->findData(FRec.Ulozeni)));
  CX_Stetovnice->setCurrentIndex(std::clamp(FRec.Stetovnice, 0, 15));
  CB_Aktivita->setChecked(FRec.Aktivni);
  FE_B->SetValue(FRec.B);
  FE_H->SetValue(FRec.H);
  FE_A->SetValue(FRec.A);
  FE_I->SetValue(FRec.I);
  FE_E->SetValue(FRec.E);
  FE_G->SetValue(FRec.G);
  FE_Tiha->SetValue(FRec.Tiha);
  FE_Roztaznost->SetValue(FRec.Roztaznost);
  CB_ZmenaParametru->setChecked(FRec.Zmena);
  CB_ZmenitParametry->setChecked(FRec.Zmena);
  CB_VlastniTiha->setChecked(FRec.VlastniTiha);
  FE_ProfilZivira->SetValue(FRec.ProfilZivira);
  FE_OsovaVzdalPilot->SetValue(FRec.OsovaVzdalPilot);
  FE_OsovaVzdalProfilu->SetValue(FRec.OsovaVzdalProfilu);
  FE_Natoceni->SetValue(FRec.Natoceni);
  CB_KontaktVlevo->setChecked(FRec.KontaktVlevo);
  CB_KontaktVpravo->setChecked(FRec.KontaktVpravo);
  FRA_KontaktVlevo->LoadValues(FRec.Vlevo);
  FRA_KontaktVpravo->LoadValues(FRec.Vpravo);
  CB_Otepleni->setChecked(FRec.Otepleni);
  const double temps[4] = {FRec.T1Zac, FRec.T1Kon, FRec.T2Zac, FRec.T2Kon};
  for (int k = 0; k < 4; ++k) FE_T[k]->SetValue(temps[k]);
  updatingGuard.Release();
  UpdateMaterialName();
  UpdateSectionView();
}

bool TBrenzo_Dlg_1_DediraPrvek::HasFreeLines() const { return ModelHasFreeLines(Document); }

bool TBrenzo_Dlg_1_DediraPrvek::FreeLinesChosen() const { return brenzo::FreeLinesChosen(Document, CX_Linie); }

std::int32_t TBrenzo_Dlg_1_DediraPrvek::GetInterfaceIndex() const { return ChosenInterface(Document, CX_Linie); }

std::int32_t TBrenzo_Dlg_1_DediraPrvek::SegmentCount() const { return ChosenSegmentCount(Document, CX_Linie); }

std::int32_t TBrenzo_Dlg_1_DediraPrvek::LineRowCount() const { return ChosenLineCount(Document, CX_Linie); }

TCellGrid* TBrenzo_Dlg_1_DediraPrvek::ShownGrid() const { return FreeLinesChosen() ? CG_VolneLinie : CG_Linie; }

list_grid::TCellValue TBrenzo_Dlg_1_DediraPrvek::ReadSegmentCell(int Row, int Column) const {
  if (Column < 0 || Column > 3) RaiseInternalError(kDlgDediraPrvekUnit, 8);
  return SegmentGridCell(Document, CX_Linie, Row, Column);
}

list_grid::TCellValue TBrenzo_Dlg_1_DediraPrvek::ReadFreeLineCell(int Row, int Column) const {
  if (Column != 0 && Column != 1) RaiseInternalError(kDlgDediraPrvekUnit, 10);
  return FreeLineGridCell(Document, Row, Column);
}

void TBrenzo_Dlg_1_DediraPrvek::UpdateLineGrid() {
  if (!FTopology) return;
  const velt::ScopedFlag updatingGuard(Updating);
  const bool free = FreeLinesChosen();
  list_grid::Widget(CG_VolneLinie)->setVisible(free);
  list_grid::Widget(CG_Linie)->setVisible(!free);
  const std::int32_t n = Document ? LineRowCount() : 0;
  list_grid::SetRowCount(ShownGrid(), n);
  const std::int32_t row = free ? FLine.Nositel : FLine.ZacBod - 1;
  if (n > 0) list_grid::SetFocusedRow(ShownGrid(), std::clamp(row, 0, n - 1));
  list_grid::Repaint(ShownGrid());
}

void TBrenzo_Dlg_1_DediraPrvek::LineChoiceChanged() {
  if (Updating) return;
  if (FTopology && Mode() == 2) FGeometryChanged = true;
  StoreControls();
  UpdateControls();
}

void TBrenzo_Dlg_1_DediraPrvek::StoreControls() {
  if (FTopology && Mode() != 6 && Mode() != 5) {
    if (FreeLinesChosen()) {
      const TBrenzo_VolnaLinieList& list = *Document->GetVolneLinie();
      const std::int32_t r = std::clamp(list_grid::FocusedRow(CG_VolneLinie), 0, list.GetCount() - 1);
      LineToRecord(list, list.GetBaseIndex() + r, FLine);
      FLine.CelaNaVolne = true;
    } else if (!Document || Document->GetRozhrani()->GetCount() == 0) {
      InitLineRecord(FLine, TBrenzo_LinieBase::kUsecka, false, false, 0, 0, 0, 0, 0, TXYPt{0, 0}, 0, true,
                     TXYPt{0, 0}, TXYPt{0, 0});
      FLine.CelaNaVolne = false;
    } else {
      const std::int32_t f = GetInterfaceIndex();
      const TQLRozhrani2D* r = Document->GetRozhrani()->GetItem(f);
      const std::int32_t n = std::max(1, SegmentCount());
      const std::int32_t row = std::clamp(list_grid::FocusedRow(CG_Linie), 0, n - 1);
      const std::int32_t k = r->GetBaseIndex() + row;
      const TBodRady a = r->GetPoint(k), b = r->GetPoint(std::min(k + 1, r->GetLastIndex()));
      InitLineRecord(FLine, TBrenzo_LinieBase::kUsecka, false, false, f, f, row + 1, row + 2, row, TXYPt{0, 0}, 0, true,
                     TXYPt{a.X, a.Y}, TXYPt{b.X, b.Y});
      FLine.CelaNaVolne = false;
    }
  }
  FRec.Typ = std::max(0, CX_Typ->currentIndex());
  FRec.Ulozeni = CX_Ulozeni->currentData().toInt();
  FRec.Stetovnice = std::max(0, CX_Stetovnice->currentIndex());
  FRec.Aktivni = CB_Aktivita->isChecked();
  FRec.B = FE_B->Value();
  FRec.H = FE_H->Value();
  if (FRec.Typ == TBrenzo_DediraPrvek::kVlastni) {
    FRec.A = FE_A->Value();
    FRec.I = FE_I->Value();
    FRec.E = FE_E->Value();
    FRec.G = FE_G->Value();
    FRec.Tiha = FE_Tiha->Value();
    FRec.Roztaznost = FE_Roztaznost->Value();
  }
  FRec.Zmena = Mode() == 4 ? CB_ZmenitParametry->isChecked() : CB_ZmenaParametru->isChecked();
  FRec.VlastniTiha = CB_VlastniTiha->isChecked();
  FRec.ProfilZivira = FE_ProfilZivira->Value();
  FRec.OsovaVzdalPilot = FE_OsovaVzdalPilot->Value();
  FRec.OsovaVzdalProfilu = FE_OsovaVzdalProfilu->Value();
  FRec.Natoceni = FE_Natoceni->Value();
  FRec.KontaktVlevo = CB_KontaktVlevo->isChecked();
  FRec.KontaktVpravo = CB_KontaktVpravo->isChecked();
  FRA_KontaktVlevo->StoreValues(FRec.Vlevo);
  FRA_KontaktVpravo->StoreValues(FRec.Vpravo);
  FRec.Otepleni = CB_Otepleni->isChecked();
  FRec.T1Zac = FE_T[0]->Value();
  FRec.T1Kon = FE_T[1]->Value();
  FRec.T2Zac = FE_T[2]->Value();
  FRec.T2Kon = FE_T[3]->Value();
}

void TBrenzo_Dlg_1_DediraPrvek::UpdateControls() {
  velt::ScopedFlag updatingGuard(Updating);
  // A picked edge fixes the line.
  for (QWidget* w : {static_cast<QWidget*>(IL_Linie), static_cast<QWidget*>(CX_Linie), list_grid::Widget(CG_Linie),
                     list_grid::Widget(CG_VolneLinie)})
    w->setEnabled(Mode() != 5);
  if (Panel && Mode() != 6)
    PC_1->setTabVisible(PC_1->indexOf(TS_Topologie), (PanelRegime() == 0 || PanelRegime() == 3) && Mode() != 4);
  // The groups of the type.
  const std::int32_t t = FRec.Typ;
  if (t < 0 || t > 4) RaiseInternalError(kDlgDediraPrvekUnit, 4);
  const bool rect = t == TBrenzo_DediraPrvek::kObdelnik, pile = t == TBrenzo_DediraPrvek::kPilotovaStena;
  const bool sheet = t == TBrenzo_DediraPrvek::kStetovnice, steel = t == TBrenzo_DediraPrvek::kOcelovyI;
  GB_Material->setVisible(t != TBrenzo_DediraPrvek::kVlastni);
  GB_Norma->setVisible(rect || pile);
  GB_Profil->setVisible(rect || pile || steel);
  const auto showRow = [](TFloatEdit* E, bool Shown) {
    E->setVisible(Shown);
    for (const char* part : {"label", "unit"})
      if (auto* w = qobject_cast<QWidget*>(E->property(part).value<QObject*>())) w->setVisible(Shown);
  };
  showRow(FE_B, rect);
  showRow(FE_H, rect);
  showRow(FE_ProfilZivira, pile);
  showRow(FE_OsovaVzdalPilot, pile);
  showRow(FE_Natoceni, steel);
  for (QWidget* w : {static_cast<QWidget*>(L_Prurez), static_cast<QWidget*>(BB_Editace),
                     static_cast<QWidget*>(PV_Prurez)})
    w->setVisible(steel);
  GB_Geometrie->setVisible(steel);
  GB_Stetovnice->setVisible(sheet);
  GB_Vlastni->setVisible(t == TBrenzo_DediraPrvek::kVlastni);

  const QList<QWidget*> parameters = {TS_Parametry, TS_KontaktVlevo, TS_KontaktVpravo};
  bool changed = true;
  if (!FTopology) {
    // The stage boxes: without a change of parameters only the activity (and the warming) moves.
    CB_Aktivita->setEnabled(true);
    changed = Mode() == 4 ? CB_ZmenitParametry->isChecked() : CB_ZmenaParametru->isChecked();
  }
  for (QWidget* w : parameters) w->setEnabled(changed);
  // Each side's parameters are edited while its contact is taken into the analysis.
  FRA_KontaktVlevo->UpdateModel();
  FRA_KontaktVpravo->UpdateModel();
  FRA_KontaktVlevo->SetParamsEnabled(changed && CB_KontaktVlevo->isChecked());
  FRA_KontaktVpravo->SetParamsEnabled(changed && CB_KontaktVpravo->isChecked());
  IL_Typ->setEnabled(FTopology);
  CX_Typ->setEnabled(FTopology);
  CB_VlastniTiha->setEnabled(FTopology);

  // Warming: stage input only, and only in the tunnel edition.
  const bool warming = !FTopology && IsTunnel();
  PC_1->setTabVisible(PC_1->indexOf(TS_Otepleni), warming);
  for (TFloatEdit* e : FE_T) e->setEnabled(CB_Otepleni->isChecked());

  // The contact pages where a region borders that side.
  if (FTopology) {
    bool left = true, right = true;
    if (PanelRegime() != 3 && Document && Mode() != 6) {
      TBrenzo_DediraPrvek probe(Document);
      RecordToDediraPrvek(FRec, FLine, probe, true);
      // Until a mesh line under the beam knows its regions nothing tells where they lie: both
      // sides stay offered.
      const TWRCollection* lines = Document->MeshLinesUnder(probe);
      bool known = false;
      for (std::int32_t j = 0; lines && j < lines->GetCount() && !known; ++j) {
        const auto& edge = *static_cast<const fem::TQMKLinie*>(lines->GetItem(j));
        known = edge.Region1 != -1 || edge.Region2 != -1 || edge.ParentRegion != -1;
      }
      if (known) {
        left = Document->HasRegionOnSide(probe, 1);
        right = Document->HasRegionOnSide(probe, 0);
      }
    }
    PC_1->setTabVisible(PC_1->indexOf(TS_KontaktVlevo), left);
    PC_1->setTabVisible(PC_1->indexOf(TS_KontaktVpravo), right);
  }
  BB_Standard->setVisible(FTopology);
  IM_SchemaVlevo->setVisible(CB_KontaktVlevo->isChecked() && TS_KontaktVlevo->isEnabled());
  IM_SchemaVpravo->setVisible(CB_KontaktVpravo->isChecked() && TS_KontaktVpravo->isEnabled());
  if (GetAppCountry() == 2852) CX_Norma->setEnabled(false);
  updatingGuard.Release();
  UpdateMaterialName();
  UpdateSectionView();
}

void TBrenzo_Dlg_1_DediraPrvek::UpdateMaterialName() {
  std::string name;
  if (auto base = FRec.Material ? FRec.Material.As<mat::IMaterialBase>() : com::ComPtr<mat::IMaterialBase>();
      !base || com::FAILED(base->GetName(&name)))
    name.clear();
  L_Material->setText(name.empty() ? QStringLiteral("materiál nezadán") : QString::fromStdString(name));
}

void TBrenzo_Dlg_1_DediraPrvek::UpdateSectionView() {
  const bool steel = FRec.Typ == TBrenzo_DediraPrvek::kOcelovyI;
  L_Prurez->setText(steel && FRec.Prurez ? QString::fromStdString(FRec.Prurez->Nazev)
                                         : QStringLiteral("průřez nezadán"));
  PV_Prurez->SetNatoceni(FE_Natoceni->Value());
  com::ComPtr<editors::SectionGeometry> geometry;
  if (steel && FRec.Prurez) geometry = SectionOutline(*FRec.Prurez);
  PV_Prurez->SetGeometry(geometry.Get());
}

void TBrenzo_Dlg_1_DediraPrvek::TypeChanged() {
  StoreControls();
  FitMaterialAndSection(FRec, GetAppCountry());
  UpdateControls();
}

void TBrenzo_Dlg_1_DediraPrvek::BB_KatalogClick() {
  const std::int32_t t = FRec.Typ;
  if (t == TBrenzo_DediraPrvek::kVlastni) return;
  const bool concrete = NeedsConcrete(t);
  auto editor = mat::GetMaterialEditor();
  if (!editor) return;
  bool chosen = false;
  const std::int32_t norma = Document ? Document->Norma : 0;
  com::IUnknown* raw = FRec.Material.Detach();
  editor->ChooseFromCatalogue(&raw, {concrete ? kConcreteKind : kSteelKind},
                              concrete ? NormaToVariant(norma) : NormaToSteelVariant(norma), &chosen);
  FRec.Material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (!chosen) return;
  UpdateMaterialName();
  StoreControls();
}

void TBrenzo_Dlg_1_DediraPrvek::BB_VlastniClick() {
  if (FRec.Typ == TBrenzo_DediraPrvek::kVlastni) return;
  auto editor = mat::GetMaterialEditor();
  if (!editor) return;
  // A beam without a material yet has its own typed over the default material of the series its
  // type needs; cancelled, it stays without one.
  com::ComPtr<com::IUnknown> material = FRec.Material ? FRec.Material : DefaultMaterialOfType(FRec.Typ, GetAppCountry());
  bool confirmed = false;
  com::IUnknown* raw = material.Detach();
  editor->EditOwnMaterial(&raw, &confirmed);
  material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (!confirmed) return;
  FRec.Material = material;
  UpdateMaterialName();
  StoreControls();
}

void TBrenzo_Dlg_1_DediraPrvek::BB_EditaceClick() {
  if (FRec.Typ != TBrenzo_DediraPrvek::kOcelovyI) RaiseInternalError(kDlgDediraPrvekUnit, 7);
  std::unique_ptr<TBrenzoPrurez> section;
  if (FRec.Prurez) section.reset(static_cast<TBrenzoPrurez*>(FRec.Prurez->Clone(0).release()));
  if (!ChooseSteelSection || !ChooseSteelSection(section) || !section) return;
  FRec.Prurez = std::shared_ptr<const TBrenzoPrurez>(std::move(section));
  UpdateSectionView();
  StoreControls();
}

void TBrenzo_Dlg_1_DediraPrvek::NormaChanged() {
  // The standard is the document's: it stays even when the dialog is cancelled.
  if (!Document || CX_Norma->currentIndex() < 0) return;
  Document->Norma = CX_Norma->currentData().toInt();
  MatchMaterialToNorma(FRec.Material, Document->Norma);
  UpdateMaterialName();
  StoreControls();
}

void TBrenzo_Dlg_1_DediraPrvek::BB_StandardClick() {
  if (!AskStandardValues()) return;
  TBrenzo_DediraPrvek fresh(Document);
  SetBeamTemplateDefaults(fresh);
  IO_Linie_Rec unused;
  const bool left = FRec.KontaktVlevo, right = FRec.KontaktVpravo, active = FRec.Aktivni;
  DediraPrvekToRecord(FRec, unused, &fresh, false, false, Document);
  FRec.KontaktVlevo = left;
  FRec.KontaktVpravo = right;
  FRec.Aktivni = active;
  LoadRecord();
  UpdateControls();
}

void TBrenzo_Dlg_1_DediraPrvek::ChangedBoxClick() {
  if (Mode() != 2 && Mode() != 4) RaiseInternalError(kDlgDediraPrvekUnit, 18);
  QCheckBox* box = Mode() == 2 ? CB_ZmenaParametru : CB_ZmenitParametry;
  if (!box->isChecked() && Stage() && Document) {
    // Cleared: the values the beam inherits come back, its warming stays as entered.
    const bool otepleni = FRec.Otepleni;
    const double temps[4] = {FRec.T1Zac, FRec.T1Kon, FRec.T2Zac, FRec.T2Kon};
    const TBrenzo_DediraPrvek* row = Stage()->DediraySit->ValidIndex(Index()) ? Stage()->DediraySit->GetItem(Index())
                                                                             : nullptr;
    const TBrenzo_DediraPrvek* from = row ? row->Predchozi : nullptr;
    IO_Linie_Rec line = FLine;
    if (from) {
      DediraPrvekToRecord(FRec, line, from, false, true, Document);
    } else if (row) {
      const TBrenzoFaze* first = Document->GetFaze(Document->GetStages().GetBaseIndex());
      if (first->Dediray->ValidIndex(row->IndexParent))
        DediraPrvekToRecord(FRec, line, first->Dediray->GetItem(row->IndexParent), false, false, Document);
    }
    FRec.Zmena = false;
    FRec.Otepleni = otepleni;
    FRec.T1Zac = temps[0], FRec.T1Kon = temps[1], FRec.T2Zac = temps[2], FRec.T2Kon = temps[3];
    LoadRecord();
  }
  UpdateControls();
  StoreControls();
}

bool TBrenzo_Dlg_1_DediraPrvek::ValidateMore() {
  // A new or moved beam lies on a line the page "Topologie" offers; a model without one (a lining
  // not yet drawn) has no place for it.
  if (FTopology && (Mode() == 1 || Mode() == 2) && (CX_Linie->currentIndex() < 0 || LineRowCount() == 0)) {
    AppMessageDlg("Linie nosníku není zadána!\rOpravte zadání!", mkError, mbOK, 0, -1);
    return false;
  }
  const std::int32_t t = FRec.Typ;
  if (t >= 0 && t <= 3 && !FRec.Material) {
    AppMessageDlg("Materiál není zadán!\rOpravte zadání!", mkError, mbOK, 0, -1);
    return false;
  }
  if ((t == TBrenzo_DediraPrvek::kObdelnik || t == TBrenzo_DediraPrvek::kOcelovyI) && !FRec.Prurez) {
    AppMessageDlg("Průřez není zadán!\rOpravte zadání!", mkError, mbOK, 0, -1);
    return false;
  }
  if (std::fabs(FE_Tiha->Value()) < 0.001 &&
      AppMessageDlg("Objemová tíha nosníku byla zadána 0 (nula)?", mkConfirmation, mbOK | mbCancel, 0, -1) != mrOk) {
    if (FE_Tiha->isVisible() && FE_Tiha->isEnabled()) FE_Tiha->setFocus();
    return false;
  }
  return true;
}

std::string TBrenzo_Dlg_1_DediraPrvek::CheckNew() const {
  std::string text;
  if (!Document || !Stage()) return text;
  TBrenzo_DediraPrvek probe(Document);
  RecordToDediraPrvek(FRec, FLine, probe, true);
  Stage()->CheckDedira(probe, -1, text);
  return text;
}

void TBrenzo_Dlg_1_DediraPrvek::KeepAsTemplate() {
  if (Document && Document->VzorDedira) RecordToDediraPrvek(FRec, FLine, *Document->VzorDedira, true);
}

std::int32_t TBrenzo_Dlg_1_DediraPrvek::AddNew() {
  StoreControls();
  TBrenzoFaze* first = Document->GetFaze(Document->GetStages().GetBaseIndex());
  auto* beam = new TBrenzo_DediraPrvek(Document);
  RecordToDediraPrvek(FRec, FLine, *beam, true);
  beam->Aktivni = true;
  if (FTopology) KeepAsTemplate();
  if (Panel && Panel->Layer) Panel->Layer->Invalidate();
  const std::int32_t index = first->AddDedira(beam);
  return index - first->Dediray->GetBaseIndex();
}

std::vector<std::int32_t> TBrenzo_Dlg_1_DediraPrvek::EditedRows() const {
  if (Mode() != 4) return {Index()};
  std::vector<std::int32_t> rows;
  for (std::int32_t r = 0; Panel && r < Panel->RowCount(); ++r)
    if (list_grid::Selected(Panel->Grid(), r)) rows.push_back(r);
  return rows;
}

void TBrenzo_Dlg_1_DediraPrvek::StoreItem(TBrenzo_DediraPrvek& Beam, bool WithPlacement) {
  StoreControls();
  const bool active = Beam.Aktivni;
  RecordToDediraPrvek(FRec, FLine, Beam, WithPlacement);
  // The activity is the stage's to hand on (SetDediraActive), not the values'.
  Beam.Aktivni = active;
}

void TBrenzo_Dlg_1_DediraPrvek::StoreWarmingItem(TBrenzo_DediraPrvek& Beam) {
  StoreControls();
  Beam.Teplota = FRec.Otepleni;
  Beam.T1Zac = FRec.T1Zac;
  Beam.T1Kon = FRec.T1Kon;
  Beam.T2Zac = FRec.T2Zac;
  Beam.T2Kon = FRec.T2Kon;
}

bool TBrenzo_Dlg_1_DediraPrvek::AcceptTopology() {
  TBrenzoFaze* first = Document->GetFaze(Document->GetStages().GetBaseIndex());
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  const bool moved = Mode() == 2 && FGeometryChanged;
  if (Mode() == 2) {
    if (moved && !Document->ConfirmMeshLoss()) {
      FDeclined = true;
      return true;
    }
    const auto probe = CloneBeam(*first->Dediray->GetItem(first->Dediray->GetBaseIndex() + Index()));
    StoreItem(*probe, true);
    std::string text;
    first->CheckDedira(*probe, first->Dediray->GetBaseIndex() + Index(), text);
    if (!text.empty()) {
      AppMessageDlg(text, mkError, mbOK, 0, -1);
      return false;
    }
  }
  if (layer) layer->Invalidate();
  const bool placement = Mode() != 4;
  const bool done = fem::HandDownGeometryEdit<TBrenzo_DediraPrvek>(
      *Document, EditedRows(), moved, Mode() == 4, AskHandOver,
      [this, placement](TBrenzo_DediraPrvek& Beam) { StoreItem(Beam, placement); });
  if (!done) return false;
  if (Mode() == 2) KeepAsTemplate();
  if (layer) layer->Refresh();
  if (Panel) Panel->RefreshCells();
  return true;
}

bool TBrenzo_Dlg_1_DediraPrvek::AcceptStage() {
  TBrenzoFaze* stage = Stage();
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  const std::vector<std::int32_t> rows = EditedRows();
  for (std::int32_t r : rows) {
    if (layer) layer->InvalidateItem(r);
    StoreWarmingItem(*stage->DediraySit->GetItem(r));
    stage->ItemsChanged();
  }
  const bool changeParams = Mode() == 2 || CB_ZmenitParametry->isChecked();
  std::vector<std::int32_t> carried;
  const bool done = fem::HandDownStageEdit<TBrenzo_DediraPrvek>(
      *Document, *stage, rows, CB_Aktivita->isChecked(), changeParams, Mode() == 4, AskHandOver,
      [this](TBrenzo_DediraPrvek& Beam) {
        StoreItem(Beam, false);
        StoreWarmingItem(Beam);
      },
      &carried);
  for (std::int32_t r : rows)
    if (layer) layer->RefreshItem(r);
  if (Panel) Panel->RefreshCells();
  TellCarriedActivity(carried);
  return done;
}

bool TBrenzo_Dlg_1_DediraPrvek::ApplyEdit() { return FTopology ? AcceptTopology() : AcceptStage(); }

bool TBrenzo_Dlg_1_DediraPrvek::EditChangesNothing() const {
  if (Mode() != 2 || !Document) return false;
  // Reading the controls only refreshes the dialog's records of them.
  auto* self = const_cast<TBrenzo_Dlg_1_DediraPrvek*>(this);
  if (FTopology) {
    const TBrenzoFaze* first = Document->GetFaze(Document->GetStages().GetBaseIndex());
    const TBrenzo_DediraPrvek* beam = first ? first->Dediray->GetItem(first->Dediray->GetBaseIndex() + Index()) : nullptr;
    return beam && !FGeometryChanged &&
           velt::StoringChangesNothing(*beam, [self](TBrenzo_DediraPrvek& Edited, const TBrenzo_DediraPrvek&) {
             self->StoreItem(Edited, true);
           });
  }
  const TBrenzoFaze* stage = Stage();
  const TBrenzo_DediraPrvek* beam = stage ? stage->DediraySit->GetItem(Index()) : nullptr;
  return beam && beam->Aktivni == CB_Aktivita->isChecked() &&
         velt::StoringChangesNothing(*beam, [self](TBrenzo_DediraPrvek& Edited, const TBrenzo_DediraPrvek&) {
           self->StoreItem(Edited, false);
           self->StoreWarmingItem(Edited);
         });
}

void TBrenzo_Dlg_1_DediraPrvek::ApplySelected() { (void)ApplyEdit(); }

void TBrenzo_Dlg_1_DediraPrvek::accept() {
  // A beam on a picked edge is checked on its way in: the dialog closes also when it is refused.
  if (!CheckControlsValid(this) || !ValidateMore()) return;
  switch (Mode()) {
    case 2:
    case 4:
      if (EditChangesNothing()) break;
      if (!Document || !ApplyEdit()) return;
      if (FDeclined) {
        // The mesh question was declined: nothing changes.
        QDialog::reject();
        return;
      }
      break;
    case 5:
      // The beam on the picked edge; a refused position closes the dialog too.
      if (Document && Document->ConfirmMeshLoss()) AddCheckedItem();
      break;
    case 6:
      StoreControls();
      if (OwnBeam) RecordToDediraPrvek(FRec, FLine, *OwnBeam, true);
      break;
    default: break;
  }
  QDialog::accept();
}

QWidget* TBrenzo_Dlg_1_DediraPrvek::FirstEdit() const {
  for (QWidget* w : {static_cast<QWidget*>(FE_H), static_cast<QWidget*>(FE_ProfilZivira),
                     static_cast<QWidget*>(FE_OsovaVzdalProfilu), static_cast<QWidget*>(FE_A)})
    if (w->isVisible() && w->isEnabled()) return w;
  return nullptr;
}

// --- Openers -------------------------------------------------------------------------------------

namespace {

bool Run(TSubForm_DediraPrvky* Panel, std::int32_t Mode, const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line,
         std::int32_t Row) {
  TBrenzo_Dlg_1_DediraPrvek dialog(Panel);
  dialog.Setup(Mode, Line, Row, Record);
  return RunItemDialog(dialog, Panel);
}

bool RunOnRow(TSubForm_DediraPrvky* Panel, std::int32_t Mode, std::int32_t Row) {
  const auto* layer = Panel ? static_cast<const TLayer_DediraPrvky*>(Panel->Layer) : nullptr;
  const TBrenzo_DediraPrvek* beam = layer ? layer->Beam(Row) : nullptr;
  if (!beam) return false;
  IO_Linie_Rec line;
  IO_DediraPrvek_Rec record;
  DediraPrvekToRecord(record, line, beam, true, true, Panel->GetDocument());
  return Run(Panel, Mode, record, line, Row);
}

}  // namespace

bool ExecuteNewDediraPrvek(const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line, TSubForm_DediraPrvky* Panel) {
  return Run(Panel, 1, Record, Line, -1);
}

bool ExecuteEditDediraPrvek(TSubForm_DediraPrvky* Panel, std::int32_t Row) { return RunOnRow(Panel, 2, Row); }

bool ExecuteEditSelectedDediraPrvky(TSubForm_DediraPrvky* Panel, std::int32_t Row) { return RunOnRow(Panel, 4, Row); }

bool ExecuteNewDediraPrvekOnEdge(const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line,
                                 TSubForm_DediraPrvky* Panel) {
  return Run(Panel, 5, Record, Line, -1);
}

bool ExecuteDediraPrvekTemplate(std::unique_ptr<TBrenzo_DediraPrvek>& Beam, TBrenzoBase* Document) {
  try {
    TBrenzo_Dlg_1_DediraPrvek dialog(nullptr);
    dialog.OwnBeam = Beam ? CloneBeam(*Beam) : std::make_unique<TBrenzo_DediraPrvek>(Document);
    IO_Linie_Rec line;
    IO_DediraPrvek_Rec record;
    DediraPrvekToRecord(record, line, dialog.OwnBeam.get(), true, true, Document);
    dialog.Setup(6, line, -1, record, Document);
    if (dialog.exec() != QDialog::Accepted) return false;
    Beam = std::move(dialog.OwnBeam);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace velt::brenzo
