#include "RodidZ_Vypocet.h"

#include "FClasses.h"
#include "KVBackstop.h"
#include "KVNumber.h"
#include "MemVystup.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_EditLimits.h"
#include "QLZ_NastaveniProfil1D.h"
#include "QLZ_Profil_1D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RodidZ_Supp.h"
#include "RCFormCheck.h"
#include "RodidZ_Geometrie.h"
#include "Rodid_Base.h"
#include "ScopedFlag.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VglLoad.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>
#include <cmath>

using namespace velt;
using namespace velt::rodid;

namespace {

// Paper between a trough point and the start of its value: beyond the point's mark (2 mm across)
// and the thick trough line.
constexpr double kValueGapMM = 1.5;

constexpr char kUnit[] = "RodidZ_Vypocet";

const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniRodid_Vypocet::StaticClass());
  RegisterGDESchemaLayer(TLayer_RodidVypocet::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

// --- TNastaveniRodid_Vypocet ----------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniRodid_Vypocet, TQelNastaveni)

void TNastaveniRodid_Vypocet::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 1);
  const bool dark = Scheme == 1;
  KreslitRiruz = {true, true};
  BarvaKotlina = dark ? 0x00FF00 : 0x800000;
  BarvaRiruz = dark ? 0xFF00FF : 0x800080;
  BarvaHodnoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaCelkovaKota = dark ? 0xFFFFFF : 0x000000;
  BarvaZnackaBodu = dark ? 0x00FFFF : 0xFF00FF;
  BarvaPritizeni = dark ? 0x00FFFF : 0x008000;
  BarvaInflexniBod = 0x0000FF;
}

void TNastaveniRodid_Vypocet::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitRiruz);
  for (std::int32_t c :
       {BarvaHodnoty, BarvaCelkovaKota, BarvaZnackaBodu, BarvaKotlina, BarvaRiruz, BarvaPritizeni, BarvaInflexniBod})
    WriteInteger(Stream, c);
}

void TNastaveniRodid_Vypocet::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitRiruz = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaHodnoty, &BarvaCelkovaKota, &BarvaZnackaBodu, &BarvaKotlina, &BarvaRiruz,
                          &BarvaPritizeni, &BarvaInflexniBod})
    *c = ReadInteger(Stream);
}

// --- TLayer_RodidVypocet --------------------------------------------------------------------------

TLayer_RodidVypocet::TLayer_RodidVypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniRodid_Vypocet>()) {}

TLayer_RodidVypocet::~TLayer_RodidVypocet() = default;

std::int32_t TLayer_RodidVypocet::GetItemCount() { return Document && Frame && Frame->CurrentVypocet() ? 1 : 0; }

void TLayer_RodidVypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Document || !Frame) return;
  const TRodidVypocet* a = Frame->CurrentVypocet();
  if (!a) return;
  const TNastaveniRodid_Vypocet& s = *Settings;
  const TRodidGeometrie& g = Document->GetGeometrie();
  const TXYPt first = Document->GetOpeningCentre(), last = Document->GetLastOpeningCentre();
  const double x0 = g.JedenOtvor ? first.X : (first.X + last.X) / 2;
  const double f = a->NasobekZkresleni / 1000, B = a->SirkaKotliny, W = Document->GetWorldWidth();
  auto at = [&](double X, double S) { return TXYPt{X + x0, S * f}; };

  ThinPen(*World);
  if (a->HasKresba(TRodidVypocet::kPrubehySilne)) World->SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
  const TUnitsValue pen = World->GetPenWidth();
  const TQLRadaBodu& trough = *a->Kotlina;
  // The places of the values and of the marks they keep clear of.
  std::vector<TXYRect> placed;
  const TSymbolColors marks = MakeSymbolColors4(s.BarvaZnackaBodu, s.BarvaHodnoty, s.BarvaHodnoty, s.BarvaHodnoty);
  for (std::int32_t k = trough.GetBaseIndex(); k <= trough.GetLastIndex(); ++k) {
    const TBodRady p = trough.GetPoint(k);
    if (k < trough.GetLastIndex()) {
      const TBodRady q = trough.GetPoint(k + 1);
      World->SetPenColor(s.BarvaKotlina);
      World->SetPenWidth(pen);
      // The trough counts in the layer's extent: "zoom all" fits it however deep it is drawn.
      World->LineXY(dfPen, at(p.X, p.Y), at(q.X, q.Y), true);
    }
    DrawPointSymbol(*World, at(p.X, p.Y), 0, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, 1, marks, " ", false, 0);
  }
  if (g.JedenOtvor && a->HasKresba(TRodidVypocet::kKotyKotlina)) {
    const TXYPt c = at(a->InflexniBod.X, a->InflexniBod.Y);
    World->SetPenColor(s.BarvaInflexniBod);
    World->SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
    TWorldPt centre;
    centre.World = c;
    TWorldCoord radius;
    radius.Paper = 2.0;
    World->Circle(dfPen, centre, radius, false);
    DrawPointSymbol(*World, c, 0, TUnitsValue{4.0, unMM}, TUnitsValue{4.0, unMM}, 1,
                    MakeSymbolColors4(s.BarvaInflexniBod, s.BarvaHodnoty, s.BarvaHodnoty, s.BarvaHodnoty), " ", false, 0);
    ThinPen(*World);
    // The mark's circle and its pen: no value is written over it.
    const double r = World->ToWorld(TUnitsValue{2.0 + 8 * kBasePenWidth, unMM});
    placed.push_back(TXYRect{c.X - r, c.Y - r, c.X + r, c.Y + r});
  }
  if (IsDrawn(s.KreslitRiruz)) {
    World->SetPenColor(s.BarvaRiruz);
    World->SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
    World->LineXY(dfPen, TXYPt{x0 - B - W / 3, 0}, TXYPt{x0 + B + W / 3, 0}, true);
    ThinPen(*World);
  }
  if (a->HasKresba(TRodidVypocet::kKotyKotlina)) {
    Dimension()->Attr.Color = s.BarvaCelkovaKota;
    Dimension()->Attr.Font.Color = s.BarvaCelkovaKota;
    TDimensionGeometry geometry;
    Dimension()->DrawHorizontal(TXYPt{x0 + B, 0}, TXYPt{x0, 0}, FormatFloatByAttr(Dimension()->AttrFormat(), true, B),
                                3.0, 0, true, geometry);
  }
  if (!a->ZadatPosunVyrubu && std::fabs(a->PritizeniPovrchu) > 1e-6) {
    World->SetPenColor(s.BarvaPritizeni);
    World->SetTextColor(s.BarvaPritizeni);
    World->SetTextFontColor(s.BarvaPritizeni);
    const std::string text =
        QuantityText(kStressQuantity, a->PritizeniPovrchu) + " " + UnitName(kStressQuantity, "kPa");
    DrawLineLoad(*World, 0, 4, TXYPt{x0 - B, 0}, TXYPt{x0 + B, 0}, TUnitsValue{5.0, unMM}, TUnitsValue{3.0, unMM},
                 TUnitsValue{3.0, unMM}, TUnitsValue{0.0, unMM}, 270.0, 20.0, true, 1, text, false);
    ThinPen(*World);
  }
  if (a->HasKresba(TRodidVypocet::kHodnoty)) {
    TTextFont font = SharedTextFont(kNoteFont);
    font.Height = TUnitsValue{static_cast<double>(a->VelikostPopisu), unMM};
    font.Color = s.BarvaHodnoty;
    World->SetTextFont(font);
    World->SetTextHeight(font.Height);
    World->SetTextColor(s.BarvaHodnoty);
    World->SetTextFontColor(s.BarvaHodnoty);
    // Standing, reading downward, each from just below its point's mark: outside the trough, so
    // that no value lies on the trough's or the terrain's line however shallow the trough is.
    World->SetTextAngle(M_PI / 2);
    World->SetTextAlign(TTextAlign{0, 2});
    const double below = World->ToWorld(TUnitsValue{kValueGapMM, unMM});
    // The values from the trough's axis outward, each where it runs into none placed before it
    // (nor into the inflection mark, the dimensions or any other text of the drawing): at a coarse
    // scale the points stand closer than a label is high, and the settlement at the axis, the
    // largest, is the one to keep.
    std::vector<std::int32_t> order;
    for (std::int32_t k = trough.GetBaseIndex(); k <= trough.GetLastIndex(); ++k) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t A, std::int32_t B) {
      return std::fabs(trough.GetPoint(A).X) < std::fabs(trough.GetPoint(B).X);
    });
    // Nor where a line drawn before runs through it (a dimension's, the opening's axis, the trough
    // itself where it falls steeply; the outlines the later layers stroke would leave the two
    // flanks of a symmetric trough valued unlike): such a value stands beside its point instead, first on the
    // side where the trough rises (its line stays above the value there), then on the other, then
    // above it. Where every place is crossed by a line (a dimension drawn just under the trough's
    // lowest points), the value keeps its place below its point rather than go: the settlement is
    // what is read.
    const auto settlement = [&](std::int32_t K) {
      return trough.ValidIndex(K) ? trough.GetPoint(K).Y : -std::numeric_limits<double>::infinity();
    };
    std::vector<double> written;
    for (const std::int32_t k : order) {
      const TBodRady p = trough.GetPoint(k);
      // The trough's two halves meet in one point on the axis: its value is written once.
      if (std::any_of(written.begin(), written.end(), [&](double X) { return std::fabs(X - p.X) < 1e-9; })) continue;
      const std::string text = QuantityText(kLengthQuantity, p.Y);
      const TXYPt belowPoint{p.X + x0, p.Y * f + below};
      const TXYRect box = NormalizeXYRect(World->TextRectXY(belowPoint, text));
      const double aside = (box.X2 - box.X1) / 2 + below;
      const double rises = settlement(k + 1) <= settlement(k - 1) ? 1.0 : -1.0;
      // Where the trough tops out between two openings, above its point.
      const double up = (box.Y2 - box.Y1) + 2 * below;
      std::optional<TXYPt> at;
      for (const auto& [side, lift] : {std::pair{0.0, 0.0}, std::pair{rises, 0.0}, std::pair{-rises, 0.0},
                                       std::pair{0.0, up}}) {
        const TXYPt anchor{belowPoint.X + side * aside, belowPoint.Y - lift};
        const TXYRect rect = World->TextRectXY(anchor, text);
        if (LabelRunsInto(*World, rect, placed) || World->StrikesText(rect, TWorld::TLinesSeen::Drawn)) continue;
        at = anchor;
        break;
      }
      if (!at && !LabelRunsInto(*World, World->TextRectXY(belowPoint, text), placed)) at = belowPoint;
      if (!at) continue;
      placed.push_back(World->TextRectXY(*at, text));
      // The values count in the layer's extent: the view's fit keeps them whole on the canvas.
      World->TextOutXY(*at, text, true);
      written.push_back(p.X);
    }
    World->SetTextAngle(0);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TSubForm_RodidVypocet ------------------------------------------------------------------------

namespace {

QCheckBox* NewCheck(QWidget* Parent, const char* Name, const char* Caption) {
  auto* c = new QCheckBox(Q(Caption), Parent);
  c->setObjectName(QLatin1String(Name));
  return c;
}

}  // namespace

TSubForm_RodidVypocet::TSubForm_RodidVypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_RodidVypocet"));
  setWindowTitle(Q("Výpočet"));
  setMinimumSize(650, 240);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  bar->addWidget(new QLabel(Q("Posouzení:"), this));
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Odstranit = new QPushButton(Q("&Odstranit"), this);
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  TC_Posouzeni = new QTabBar(this);
  TC_Posouzeni->setObjectName(QStringLiteral("TC_Posouzeni"));
  TC_Posouzeni->setDrawBase(false);
  TC_Posouzeni->setExpanding(false);
  BB_Podrobne = new QPushButton(Q("&Podrobně"), this);
  BB_Podrobne->setObjectName(QStringLiteral("BB_Podrobne"));
  bar->addWidget(BB_Pridat);
  bar->addWidget(BB_Odstranit);
  bar->addWidget(TC_Posouzeni, 1);
  bar->addWidget(BB_Podrobne);

  auto* body = new QHBoxLayout;
  layout->addLayout(body);
  auto* input = new QGridLayout;
  body->addLayout(input);
  CX_MetodaVypoctu = new QComboBox(this);
  CX_MetodaVypoctu->setObjectName(QStringLiteral("CX_MetodaVypoctu"));
  CX_MetodaVypoctu->addItems({Q("Limanov"), Q("Fazekas"), Q("Peck")});
  CX_TypKotliny = new QComboBox(this);
  CX_TypKotliny->setObjectName(QStringLiteral("CX_TypKotliny"));
  CX_TypKotliny->addItems({Q("Averšin"), Q("Gauss")});
  input->addWidget(new QLabel(Q("Metoda výpočtu :"), this), 0, 0);
  input->addWidget(CX_MetodaVypoctu, 0, 1, 1, 2);
  input->addWidget(new QLabel(Q("Typ kotliny :"), this), 1, 0);
  input->addWidget(CX_TypKotliny, 1, 1, 1, 2);
  CB_ZadatPosunVyrubu = NewCheck(this, "CB_ZadatPosunVyrubu", "Zadat posun výrubu u stropu");
  input->addWidget(CB_ZadatPosunVyrubu, 2, 0, 1, 3);
  GB_PosunVyrubu = new QGroupBox(this);
  auto* posun = new QGridLayout(GB_PosunVyrubu);
  FE_PosunVyrubu = NewFloatEdit(GB_PosunVyrubu, "FE_PosunVyrubu");
  QuantityEntry(FE_PosunVyrubu, kDisplacementQuantity, {.Range = FieldRange(TRodidVypocet::kPosunRange)});
  posun->addWidget(new QLabel(Q("Posun líce výrubu u stropu :"), GB_PosunVyrubu), 0, 0);
  posun->addWidget(FE_PosunVyrubu, 0, 1);
  posun->addWidget(new QLabel(UnitLabel(kDisplacementQuantity, "mm"), GB_PosunVyrubu), 0, 2);
  input->addWidget(GB_PosunVyrubu, 3, 0, 1, 3);
  auto* koef = new QGroupBox(this);
  auto* koefGrid = new QGridLayout(koef);
  FE_KoefVypoctuInflBodu = NewFloatEdit(koef, "FE_KoefVypoctuInflBodu");
  QuantityEntry(FE_KoefVypoctuInflBodu, kNumberQuantity, {.Range = FieldRange(TRodidVypocet::kKoefInflBoduRange)});
  koefGrid->addWidget(new QLabel(Q("Koef. výpočtu inflexního \nbodu <2.10 až 3.50> :"), koef), 0, 0);
  koefGrid->addWidget(FE_KoefVypoctuInflBodu, 0, 1);
  koefGrid->addWidget(new QLabel(UnitLabel(kNumberQuantity, "-"), koef), 0, 2);
  BB_Napoveda = new QPushButton(Q("Nápověda"), koef);
  BB_Napoveda->setObjectName(QStringLiteral("BB_Napoveda"));
  koefGrid->addWidget(BB_Napoveda, 0, 3);
  input->addWidget(koef, 4, 0, 1, 3);
  LA_PritizeniPovrchu = new QLabel(Q("Přitížení povrchu :"), this);
  FE_PritizeniPovrchu = NewFloatEdit(this, "FE_PritizeniPovrchu");
  // A surcharge presses: not below 0, within the pressure's bound.
  QuantityEntry(FE_PritizeniPovrchu, kStressQuantity, {.Range = FieldRange(TRodidVypocet::kPritizeniRange)});
  LA_PritizeniPovrchuJedn = new QLabel(UnitLabel(kStressQuantity, "kPa"), this);
  input->addWidget(LA_PritizeniPovrchu, 5, 0);
  input->addWidget(FE_PritizeniPovrchu, 5, 1);
  input->addWidget(LA_PritizeniPovrchuJedn, 5, 2);

  auto* vysledky = new QGroupBox(Q("Výsledky"), this);
  auto* vysledkyLayout = new QVBoxLayout(vysledky);
  const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (std::size_t k = 0; k < LA_Vysledky.size(); ++k) {
    LA_Vysledky[k] = new QLabel(vysledky);
    LA_Vysledky[k]->setObjectName(QStringLiteral("LA_Vysledky%1").arg(k + 1));
    LA_Vysledky[k]->setFont(mono);
    vysledkyLayout->addWidget(LA_Vysledky[k]);
  }
  vysledkyLayout->addStretch();
  body->addWidget(vysledky, 1);

  GB_Kresba = new QGroupBox(Q("Kresba"), this);
  auto* kresba = new QGridLayout(GB_Kresba);
  CB_Hodnoty = NewCheck(GB_Kresba, "CB_Hodnoty", "&Hodnoty");
  CB_PrubehySilne = NewCheck(GB_Kresba, "CB_PrubehySilne", "&Průběhy silně");
  CB_Profil = NewCheck(GB_Kresba, "CB_Profil", "Pro&fil");
  CB_KotyGeometrie = NewCheck(GB_Kresba, "CB_KotyGeometrie", "Kóty - geometrie");
  CB_KotyKotlina = NewCheck(GB_Kresba, "CB_KotyKotlina", "Kóty - kotlina");
  RB_PopisMaly = new QRadioButton(Q("Popis - &malý"), GB_Kresba);
  RB_PopisStredni = new QRadioButton(Q("Popis - &střední"), GB_Kresba);
  RB_PopisVelky = new QRadioButton(Q("Popis - &velký"), GB_Kresba);
  RB_PopisStredni->setChecked(true);
  auto* popis = new QButtonGroup(this);
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) popis->addButton(b);
  FE_NasobekZkresleni = NewFloatEdit(GB_Kresba, "FE_NasobekZkresleni");
  // A whole multiple of the true scale, no smaller than it.
  QuantityEntry(FE_NasobekZkresleni, kNumberQuantity, {.DecPlaces = 0, .Range = FieldRange(TRodidVypocet::kNasobekRange)});
  int row = 0;
  for (QCheckBox* c : {CB_Hodnoty, CB_PrubehySilne, CB_Profil, CB_KotyGeometrie, CB_KotyKotlina})
    kresba->addWidget(c, row++, 0);
  row = 0;
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) kresba->addWidget(b, row++, 1, 1, 2);
  kresba->addWidget(new QLabel(Q("Nás. zkreslení :"), GB_Kresba), 3, 1);
  kresba->addWidget(FE_NasobekZkresleni, 3, 2);
  body->addWidget(GB_Kresba);
  layout->addStretch();

  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  connect(BB_Napoveda, &QPushButton::clicked, this, [this] { BB_NapovedaClick(); });
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    if (Updating || Index < 0) return;
    TC_Posouzeni->setFocus();
    FillVypocetControls(Index + 1);
  });
  connect(CX_MetodaVypoctu, &QComboBox::currentIndexChanged, this, [this] { InputChanged(); });
  connect(CX_TypKotliny, &QComboBox::currentIndexChanged, this, [this] { InputChanged(); });
  connect(CB_ZadatPosunVyrubu, &QCheckBox::toggled, this, [this] { InputChanged(); });
  for (TFloatEdit* e : {FE_PosunVyrubu, FE_KoefVypoctuInflBodu, FE_PritizeniPovrchu})
    e->OnChangedValue = [this](TCustomTextEdit*) { InputChanged(); };
  for (QCheckBox* c : {CB_Hodnoty, CB_PrubehySilne, CB_Profil, CB_KotyGeometrie, CB_KotyKotlina})
    connect(c, &QCheckBox::toggled, this, [this] { KresbaChanged(true); });
  FE_NasobekZkresleni->OnChangedValue = [this](TCustomTextEdit*) { KresbaChanged(true); };
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) KresbaChanged(false);
    });
}

void TSubForm_RodidVypocet::SetDocument(TQLBase* Value) { Document = dynamic_cast<TRodidBase*>(Value); }

TRodidFaze* TSubForm_RodidVypocet::Stage() const { return Document ? Document->GetAktRodidFaze() : nullptr; }

void TSubForm_RodidVypocet::Refresh() {
  TRodidFaze* stage = Stage();
  if (!stage) return;
  const std::int32_t n = TC_Posouzeni->currentIndex() + 1;
  RebuildTabs();
  if (stage->GetVypocty().GetCount() > 0)
    FillVypocetControls(std::clamp(n, 1, stage->GetVypocty().GetCount()));
  else
    FillVypocetControls(0);
}

void TSubForm_RodidVypocet::RebuildTabs() {
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  TRodidFaze* stage = Stage();
  const std::int32_t count = stage ? stage->GetVypocty().GetCount() : 0;
  const bool any = count > 0;
  for (QWidget* w : {static_cast<QWidget*>(BB_Odstranit), static_cast<QWidget*>(BB_Podrobne),
                     static_cast<QWidget*>(GB_Kresba), static_cast<QWidget*>(RB_PopisMaly),
                     static_cast<QWidget*>(RB_PopisStredni), static_cast<QWidget*>(RB_PopisVelky)})
    w->setEnabled(any);
  for (std::int32_t n = 1; n <= count; ++n) TC_Posouzeni->addTab(QStringLiteral("[%1]").arg(n));
  if (!any) BB_Pridat->setFocus();
}

TRodidVypocet* TSubForm_RodidVypocet::CurrentVypocet() const {
  TRodidFaze* stage = Stage();
  const int index = TC_Posouzeni->currentIndex();
  if (!stage || index < 0) return nullptr;
  TRodidVypocetList& list = stage->GetVypocty();
  const std::int32_t at = index + list.GetBaseIndex();
  return list.ValidIndex(at) ? list.GetVypocet(at) : nullptr;
}

void TSubForm_RodidVypocet::FillVypocetControls(std::int32_t N) {
  velt::ScopedFlag updatingGuard(Updating);
  if (TC_Posouzeni->count() > 0 && N >= 1) {
    TC_Posouzeni->setCurrentIndex(N - 1);
    const TRodidVypocet& a = *CurrentVypocet();
    CX_MetodaVypoctu->setCurrentIndex(a.MetodaVypoctu);
    CX_TypKotliny->setCurrentIndex(a.TypKotliny);
    FE_KoefVypoctuInflBodu->SetValue(a.KoefVypoctuInflBodu);
    CB_ZadatPosunVyrubu->setChecked(a.ZadatPosunVyrubu);
    FE_PosunVyrubu->AttrRange()->SetAllowEmpty(!a.ZadatPosunVyrubu);
    FE_PritizeniPovrchu->AttrRange()->SetAllowEmpty(a.ZadatPosunVyrubu);
    FE_PosunVyrubu->SetValue(a.ZadatPosunVyrubu ? a.PosunVyrubu : UnsetDouble());
    FE_PritizeniPovrchu->SetValue(a.ZadatPosunVyrubu ? UnsetDouble() : a.PritizeniPovrchu);
    CB_Hodnoty->setChecked(a.HasKresba(TRodidVypocet::kHodnoty));
    CB_PrubehySilne->setChecked(a.HasKresba(TRodidVypocet::kPrubehySilne));
    CB_Profil->setChecked(a.HasKresba(TRodidVypocet::kProfil));
    CB_KotyGeometrie->setChecked(a.HasKresba(TRodidVypocet::kKotyGeometrie));
    CB_KotyKotlina->setChecked(a.HasKresba(TRodidVypocet::kKotyKotlina));
    FE_NasobekZkresleni->SetValue(a.NasobekZkresleni);
    switch (a.VelikostPopisu) {
      case TRodidVypocet::kPopisMaly: RB_PopisMaly->setChecked(true); break;
      case TRodidVypocet::kPopisStredni: RB_PopisStredni->setChecked(true); break;
      case TRodidVypocet::kPopisVelky: RB_PopisVelky->setChecked(true); break;
      default: RaiseInternalError(kUnit, 2);
    }
    ApplyKresbaToLayers();
  } else {
    TC_Posouzeni->setCurrentIndex(-1);
  }
  updatingGuard.Release();
  UpdateResults();
}

void TSubForm_RodidVypocet::ReadVypocetControls() {
  TRodidVypocet* a = CurrentVypocet();
  if (!a) return;
  a->MetodaVypoctu = CX_MetodaVypoctu->currentIndex();
  a->TypKotliny = CX_TypKotliny->currentIndex();
  a->KoefVypoctuInflBodu = FE_KoefVypoctuInflBodu->Value();
  a->ZadatPosunVyrubu = CB_ZadatPosunVyrubu->isChecked();
  const double u0 = FE_PosunVyrubu->Value(), q = FE_PritizeniPovrchu->Value();
  if (a->ZadatPosunVyrubu && FE_PosunVyrubu->isEnabled() && FE_PosunVyrubu->isVisibleTo(this) && !IsUnsetDouble(u0))
    a->PosunVyrubu = u0;
  if (!a->ZadatPosunVyrubu && FE_PritizeniPovrchu->isEnabled() && FE_PritizeniPovrchu->isVisibleTo(this) &&
      !IsUnsetDouble(q))
    a->PritizeniPovrchu = q;
  a->SetKresba(TRodidVypocet::kHodnoty, CB_Hodnoty->isChecked());
  a->SetKresba(TRodidVypocet::kPrubehySilne, CB_PrubehySilne->isChecked());
  a->SetKresba(TRodidVypocet::kProfil, CB_Profil->isChecked());
  a->SetKresba(TRodidVypocet::kKotyGeometrie, CB_KotyGeometrie->isChecked());
  a->SetKresba(TRodidVypocet::kKotyKotlina, CB_KotyKotlina->isChecked());
  const double f = FE_NasobekZkresleni->Value();
  if (!IsUnsetDouble(f)) a->NasobekZkresleni = f;
  if (RB_PopisMaly->isChecked())
    a->VelikostPopisu = TRodidVypocet::kPopisMaly;
  else if (RB_PopisStredni->isChecked())
    a->VelikostPopisu = TRodidVypocet::kPopisStredni;
  else if (RB_PopisVelky->isChecked())
    a->VelikostPopisu = TRodidVypocet::kPopisVelky;
  else
    RaiseInternalError(kUnit, 4);
  ApplyKresbaToLayers();
}

void TSubForm_RodidVypocet::EnableMode() {
  const TRodidVypocet* a = CurrentVypocet();
  if (!a) return;
  const velt::ScopedFlag updatingGuard(Updating);
  const bool given = a->ZadatPosunVyrubu;
  GB_PosunVyrubu->setEnabled(given);
  FE_PosunVyrubu->AttrRange()->SetAllowEmpty(!given);
  FE_PosunVyrubu->SetValue(given ? a->PosunVyrubu : UnsetDouble());
  for (QWidget* w : {static_cast<QWidget*>(LA_PritizeniPovrchu), static_cast<QWidget*>(FE_PritizeniPovrchu),
                     static_cast<QWidget*>(LA_PritizeniPovrchuJedn)})
    w->setEnabled(!given);
  FE_PritizeniPovrchu->AttrRange()->SetAllowEmpty(given);
  FE_PritizeniPovrchu->SetValue(given ? UnsetDouble() : a->PritizeniPovrchu);
}

void TSubForm_RodidVypocet::ApplyKresbaToLayers() {
  const TRodidVypocet* a = CurrentVypocet();
  if (!a) return;
  const bool koty = a->HasKresba(TRodidVypocet::kKotyGeometrie);
  if (GeometrieLayer) {
    GeometrieLayer->Settings->KreslitCelkoveKoty.Always = koty;
    GeometrieLayer->Settings->KreslitPodrobneKoty.Always = koty;
  }
  if (ProfilLayer) {
    ProfilLayer->Settings->KreslitVyskKota.Always = koty;
    ProfilLayer->Settings->KreslitProfil.Always = a->HasKresba(TRodidVypocet::kProfil);
    ProfilLayer->Settings->KreslitKoty.Always = koty;
  }
}

void TSubForm_RodidVypocet::UpdateResults() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  EnableMode();
  TRodidVypocet* a = CurrentVypocet();
  TRodidFaze* stage = Stage();
  try {
    if (a && stage) stage->ComputeVypocet(TC_Posouzeni->currentIndex() + 1, nullptr, nullptr);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  for (std::size_t k = 0; k < LA_Vysledky.size(); ++k)
    LA_Vysledky[k]->setText(a && k < a->Vysledky.size() ? QString::fromStdString(a->Vysledky[k]) : QString());
  if (Layer) Layer->Refresh();
  if (GeometrieLayer) GeometrieLayer->Refresh();
  if (ProfilLayer) ProfilLayer->Refresh();
  QApplication::restoreOverrideCursor();
}

void TSubForm_RodidVypocet::MarkModified() {
  if (!Document) return;
  Document->SetModified(true);
  if (NoteMarked) NoteMarked();
}

void TSubForm_RodidVypocet::InputChanged() {
  if (Updating || !CurrentVypocet()) return;
  ReadVypocetControls();
  UpdateResults();
  MarkModified();
}

void TSubForm_RodidVypocet::KresbaChanged(bool Geometry) {
  if (Updating || !CurrentVypocet()) return;
  ReadVypocetControls();
  MarkModified();
  if (Layer) Layer->Refresh();
  if (Geometry && GeometrieLayer) GeometrieLayer->Refresh();
  if (Geometry && ProfilLayer) ProfilLayer->Refresh();
}

void TSubForm_RodidVypocet::BB_PridatClick() {
  TRodidFaze* stage = Stage();
  if (!stage) return;
  TRodidVypocetList& list = stage->GetVypocty();
  if (const TRodidVypocet* current = CurrentVypocet()) {
    std::unique_ptr<TVeltObject> copy = current->Clone(0);
    auto* analysis = static_cast<TRodidVypocet*>(copy.release());
    analysis->Owner = &list;
    list.Add(analysis);
  } else {
    list.Add(new TRodidVypocet(&list));
  }
  RebuildTabs();
  FillVypocetControls(list.GetCount());
  EnableMode();
  MarkModified();
}

void TSubForm_RodidVypocet::BB_OdstranitClick() {
  TRodidFaze* stage = Stage();
  const int index = TC_Posouzeni->currentIndex();
  if (!stage || index < 0) return;
  TRodidVypocetList& list = stage->GetVypocty();
  list.AtClear(index + list.GetBaseIndex());
  RebuildTabs();
  const std::int32_t count = list.GetCount();
  FillVypocetControls(count == 0 ? 0 : std::min<std::int32_t>(index + 1, count));
  EnableMode();
  // Deleting changes the document as adding does.
  MarkModified();
}

void TSubForm_RodidVypocet::BB_PodrobneClick() {
  TRodidFaze* stage = Stage();
  if (!stage || !CurrentVypocet()) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    stage->ComputeVypocet(TC_Posouzeni->currentIndex() + 1, output.Get(), nullptr);
  }
  UpdateResults();
  if (OnShowPreview)
    OnShowPreview(preview.Get(), "Výpočet");
  else
    preview->Show("Výpočet", 400, 0);
}

void TSubForm_RodidVypocet::BB_NapovedaClick() {
  TRodidVypocet* a = CurrentVypocet();
  if (!a) return;
  double k = a->KoefVypoctuInflBodu;
  if (!ExecuteDlgNapovedaVypocet(k, this)) return;
  a->KoefVypoctuInflBodu = k;
  velt::ScopedFlag updatingGuard(Updating);
  FE_KoefVypoctuInflBodu->SetValue(k);
  updatingGuard.Release();
  InputChanged();
}

void TSubForm_RodidVypocet::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The user may zoom about the trough; leaving the mode gives the input view back.
  if (!Event->spontaneous() && View && View->GetWorld()) {
    FSavedView.Kept = true;
    View->GetWorld()->GetCentreAndScale(FSavedView.Centre, FSavedView.Scale, FSavedView.AxisModeA,
                                        FSavedView.AxisModeB);
  }
  TRodidFaze* stage = Stage();
  if (!stage || TC_Posouzeni->count() > 0) return;
  velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  updatingGuard.Release();
  if (stage->GetVypocty().GetCount() > 0) {
    RebuildTabs();
    FillVypocetControls(1);
  } else {
    BB_PridatClick();
  }
}

void TSubForm_RodidVypocet::hideEvent(QHideEvent* Event) {
  if (!Event->spontaneous() && FSavedView.Kept && View && View->GetWorld()) {
    FSavedView.Kept = false;
    View->GetWorld()->SetMapping(FSavedView.Centre, FSavedView.Scale, FSavedView.AxisModeA, FSavedView.AxisModeB);
    View->update();
  }
  QWidget::hideEvent(Event);
}

// --- The help dialog ------------------------------------------------------------------------------

bool ExecuteDlgNapovedaVypocet(double& K, QWidget* Parent) {
  QDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("TDlg_NapovedaVypocet"));
  dialog.setWindowTitle(Q("Nápověda pro výpočet"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(Q("Doporučené hodnoty koeficientu výpočtu inflexního bodu"), &dialog);
  layout->addWidget(group);
  auto* grid = new QGridLayout(group);
  const char* rows[4][2] = {{"Štěrkovité zeminy G1-G3", "3.50"},
                            {"Písčité a štěrk. zeminy S1-S4,G4,G5, Horniny R5-R6", "3.00"},
                            {"Jemnozrnné zeminy F1-F4", "2.50"},
                            {"Jemnozrnné zeminy F5-F8", "2.10"}};
  for (int r = 0; r < 4; ++r) {
    auto* soil = new QLabel(Q(rows[r][0]), group);
    soil->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    auto* value = new QLabel(Q(rows[r][1]), group);
    value->setObjectName(QStringLiteral("LA_Hodnota%1").arg(r + 1));
    value->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    grid->addWidget(soil, r, 0);
    grid->addWidget(value, r, 1);
  }
  auto* editRow = new QHBoxLayout;
  layout->addLayout(editRow);
  editRow->addWidget(new QLabel(Q("Koef. výpočtu inflexního bodu <2.10 až 3.50> :"), &dialog));
  TFloatEdit* edit = NewFloatEdit(&dialog, "FE_KoefVypoctuInflBodu");
  QuantityEntry(edit, kNumberQuantity, {.Range = FieldRange(TRodidVypocet::kKoefInflBoduRange)});
  editRow->addWidget(edit);
  editRow->addWidget(new QLabel(QStringLiteral("[-]"), &dialog));
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("BB_OK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Storno"), &dialog);
  cancel->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] {
    if (CheckControlsValid(&dialog)) dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  edit->SetValue(K);
  if (dialog.exec() != QDialog::Accepted) return false;
  K = edit->Value();
  return true;
}
