#include "VudidZ_1MS.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VglLoad.h"
#include "Vudid_Base.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "VudidZ_1MS";
constexpr char kFillPattern[] = "ZEMINA_45_PLNA";

const bool registered = [] {
  RegisterGDESchemaLayers({TLayer_Vudid_1MS::StaticClass(), TLayer_Vudid_1MS_Vystup::StaticClass()});
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

std::string Unit(int Quantity, const char* Fallback) {
  std::string name = QuantityUnit(Quantity);
  return "[" + (name.empty() ? std::string(Fallback) : name) + "]";
}

TFloatEdit* Edit(QWidget* Parent, const char* Name, int Quantity, const TFieldRange& Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = Range});
  return e;
}

QRadioButton* Radio(QGroupBox* Group, const char* Text, const char* Name) {
  auto* b = new QRadioButton(Q(Text), Group);
  b->setObjectName(QLatin1String(Name));
  Group->layout()->addWidget(b);
  return b;
}

// A closed polygon drawn through the world.
void Polygon(TWorld& World, const std::vector<TXYPt>& Points) {
  for (std::size_t i = 0; i < Points.size(); ++i)
    World.LineXY(dfPen, Points[i], Points[(i + 1) % Points.size()], true);
}

void Circle(TWorld& World, TXYPt Centre, double R) { World.CircleXY(dfPen, Centre, R, true); }

}  // namespace

TEffectiveRect EffectiveRect(const TVudidBase& Document, const TVudid_1MS& R) {
  const TVudidGeometrie& g = Document.GetGeometrie();
  const double B = g.x, L = g.y;
  TEffectiveRect r;
  r.X1 = R.e_x >= 0 ? B / 2 - R.B_ef : -B / 2;
  r.X2 = r.X1 + R.B_ef;
  r.Y1 = R.e_y >= 0 ? L / 2 - R.L_ef : -L / 2;
  r.Y2 = r.Y1 + R.L_ef;
  const TVudidSterkPolstar& c = Document.GetSterkPolstar();
  if (c.Zadano && R.PodPolstarem) {
    r.X1 += c.d_sp, r.X2 += c.d_sp;
    if (g.TypVudid != TVudidGeometrie::kPas) r.Y1 -= c.d_sp, r.Y2 -= c.d_sp;
  }
  return r;
}

std::vector<TXYPt> EffectiveSegment(double Radius, double Area, double Smer) {
  // The chord's distance c from the centre towards Smer for the segment area
  // R^2 acos(c/R) - c sqrt(R^2 - c^2), which falls from pi R^2 (c = -R) to 0 (c = R).
  const double R = Radius;
  auto segment = [R](double c) { return R * R * std::acos(c / R) - c * std::sqrt(std::max(0.0, R * R - c * c)); };
  double lo = -R, hi = R;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (segment(mid) > Area ? lo : hi) = mid;
  }
  const double theta = std::acos(std::clamp((lo + hi) / 2 / R, -1.0, 1.0));
  const double dir = Smer * M_PI / 180;
  std::vector<TXYPt> out;
  constexpr int n = 60;
  for (int i = 0; i < n; ++i) {
    const double a = dir - theta + 2 * theta * i / (n - 1);
    out.push_back(TXYPt{R * std::cos(a), R * std::sin(a)});
  }
  return out;
}

// --- TLayer_Vudid_1MS -------------------------------------------------------------------------------

TLayer_Vudid_1MS::TLayer_Vudid_1MS(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVudid_1MS>()) {
  (void)registered;
}

TLayer_Vudid_1MS::~TLayer_Vudid_1MS() = default;

std::int32_t TLayer_Vudid_1MS::GetItemCount() { return Document && Frame && Frame->CurrentRecord() ? 1 : 0; }

TXYRect TLayer_Vudid_1MS::GetItemRect(TWorld*, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  const TVudidGeometrie& g = Document->GetGeometrie();
  const double B = g.IsCircular() ? g.Prumer_d : g.x, L = g.IsCircular() ? g.Prumer_d : g.y;
  const double s = B / 3, w = std::max(B, 2.0), m = 0.3 * w;
  return TXYRect{-B / 2 - m, -w - g.tv - m, B / 2 + m, g.t + s + L + m};
}

void TLayer_Vudid_1MS::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TVudid_1MS* record = Frame ? Frame->CurrentRecord() : nullptr;
  if (!World || !Document || !record) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  if (g.TypVudid < 1 || g.TypVudid > 7) RaiseInternalError(kUnit, 4);
  const bool circular = g.IsCircular();
  const double B = circular ? g.Prumer_d : g.x, L = circular ? g.Prumer_d : g.y;
  const double s = B / 3, w = std::max(B, 2.0);
  const TNastaveniVudid_1MS& set = *Settings;
  // The section on top (depth downwards, the footing's top at 0), the plan below it (its y up).
  const double yc = g.t + s + L / 2;
  auto P = [yc](double X, double Y) { return TXYPt{X, yc - Y}; };
  World->SetPenStyle(psSolid);
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  World->SetPenColor(set.BarvaKonstrukce);
  SetNoteFont(*World, set.BarvaKonstrukce);

  // 1. Outlines: the section (slab, step) and the plan (slab, step, column).
  double colLeft, colRight, stepTop = 0;  // the column's faces in the section
  if (circular) {
    World->RectangleXY(dfPen, TXYRect{-B / 2, 0, B / 2, g.t}, true);
    if (g.IsStepped()) {
      World->RectangleXY(dfPen, TXYRect{-g.Prumer_dv / 2, -g.tv, g.Prumer_dv / 2, 0}, false);
      stepTop = -g.tv;
      Circle(*World, P(0, 0), g.Prumer_dv / 2);
    }
    Circle(*World, P(0, 0), B / 2);
    Circle(*World, P(0, 0), g.PrumerSloupu / 2);
    colLeft = -g.PrumerSloupu / 2, colRight = g.PrumerSloupu / 2;
  } else {
    World->RectangleXY(dfPen, TXYRect{-B / 2, 0, B / 2, g.t}, true);
    colLeft = -B / 2 + g.ax, colRight = colLeft + g.cx;
    const double colBottom = -L / 2 + g.ay, colTop = colBottom + g.cy;
    Polygon(*World, {P(-B / 2, -L / 2), P(B / 2, -L / 2), P(B / 2, L / 2), P(-B / 2, L / 2)});
    if (g.IsStepped()) {
      const double l = colLeft - g.avx, r = colRight + g.bvx;
      World->RectangleXY(dfPen, TXYRect{l, -g.tv, r, 0}, false);
      stepTop = -g.tv;
      Polygon(*World, {P(l, colBottom - g.avy), P(r, colBottom - g.avy), P(r, colTop + g.bvy), P(l, colTop + g.bvy)});
    }
    Polygon(*World, {P(colLeft, colBottom), P(colRight, colBottom), P(colRight, colTop), P(colLeft, colTop)});
  }
  // 2. The column's faces and the load inclination between them.
  World->LineXY(dfPen, TXYPt{colLeft, stepTop}, TXYPt{colLeft, stepTop - w}, true);
  World->LineXY(dfPen, TXYPt{colRight, stepTop}, TXYPt{colRight, stepTop - w}, true);
  World->SetPenColor(set.BarvaVypln);
  SetNoteFont(*World, set.BarvaVypln);
  SetDefaultSymbolColors(set.BarvaVypln);
  char text[64];
  std::snprintf(text, sizeof text, " Delta = %.2f°", record->delta);
  TArrowPoints arrow;
  // Angles in the drawing's sense (up the page): a world whose y runs down turns them over.
  const double sense = World->GetAxisModeA() == 1 ? -1.0 : 1.0;
  // The arrow and its label stand beyond the outlines, on paper sizes: the view's fit takes them in,
  // or a narrow view cuts the label at its edge.
  DrawForceDefault(*World, 1, TXYPt{(colLeft + colRight) / 2, stepTop}, sense * (record->delta + 90),
                   TUnitsValue{20, unMM}, text, true, arrow);
  // 3. The axes from the column's centre in the plan, turned by the footing's rotation.
  if (IsDrawn(set.KreslitOsy)) {
    World->SetPenColor(set.BarvaOsy);
    SetNoteFont(*World, set.BarvaOsy);
    SetDefaultSymbolColors(set.BarvaOsy);
    const TXYPt centre =
        circular ? P(0, 0) : P((colLeft + colRight) / 2, -L / 2 + g.ay + g.cy / 2);
    DrawForceDefault(*World, 1, centre, sense * -g.Alfa, TUnitsValue{15, unMM}, "+x", true, arrow);
    DrawForceDefault(*World, 1, centre, sense * (90 - g.Alfa), TUnitsValue{15, unMM}, "+y", true, arrow);
  }
  // 4. The overall dimensions.
  TGDEDimension* d = Dimension();
  TDimensionGeometry geometry;
  if (IsDrawn(set.KreslitCelkoveKoty)) {
    d->Attr.Color = d->Attr.Font.Color = set.BarvaCelkoveKoty;
    d->DrawHorizontal(P(-B / 2, -L / 2), P(B / 2, -L / 2), "", 2.0, 0, true, geometry);
    if (!circular) d->DrawVertical(P(B / 2, -L / 2), P(B / 2, L / 2), "", 2.0, 0, true, geometry);
  }
  // 5., 6. The effective area, hatched, with its dimensions.
  if (record->Vysledek == TVudid_1MS::kMalaPlocha) return;
  std::vector<TXYPt> area;
  if (circular) {
    for (const TXYPt& p : EffectiveSegment(B / 2, record->B_ef * record->L_ef, record->Smer)) area.push_back(P(p.X, p.Y));
  } else {
    const TEffectiveRect r = EffectiveRect(*Document, *record);
    area = {P(r.X1, r.Y1), P(r.X2, r.Y1), P(r.X2, r.Y2), P(r.X1, r.Y2)};
    if (IsDrawn(set.KreslitPodrobneKoty)) {
      d->Attr.Color = d->Attr.Font.Color = set.BarvaPodrobneKoty;
      d->DrawHorizontal(P(r.X1, r.Y2), P(r.X2, r.Y2), "", 1.0, 0, false, geometry);
      d->DrawVertical(P(r.X1, r.Y1), P(r.X1, r.Y2), "", 1.0, 0, false, geometry);
    }
  }
  World->SetPenColor(set.BarvaVypln);
  if (IsDrawn(set.KreslitVypln)) {
    TGraphicGallery* gallery = GetGraphicGallery();
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kFillPattern) : nullptr;
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      World->SetBrushStyle(bsClear);
      World->SetTextColor(set.BarvaVypln);
      World->FillPolygonPts(0, *fill, area, false);
    }
  }
  Polygon(*World, area);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TLayer_Vudid_1MS_Vystup ------------------------------------------------------------------------

bool TLayer_Vudid_1MS_Vystup::HasRecord() const { return Frame && Frame->CurrentRecord(); }

// --- TSubForm_Vudid_1MS -----------------------------------------------------------------------------

TSubForm_Vudid_1MS::TSubForm_Vudid_1MS(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vudid_1MS"));
  setWindowTitle(Q("Posouzení"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(CreateVudidRecordBar(this, Bar));
  BB_Posouzeni_Add = Bar.Add;
  BB_Posouzeni_Del = Bar.Del;
  TC_Posouzeni = Bar.Tabs;
  BB_Podrobne = Bar.Details;

  auto* body = new QHBoxLayout;
  layout->addLayout(body);
  auto* left = new QVBoxLayout;
  body->addLayout(left);
  CX_ZatezStavy = new QComboBox(this);
  CX_ZatezStavy->setObjectName(QStringLiteral("CX_ZatezStavy"));
  left->addWidget(CX_ZatezStavy);
  auto group = [this](const char* Caption) {
    auto* g = new QGroupBox(Q(Caption), this);
    new QVBoxLayout(g);
    return g;
  };
  GB_Unosnost = group("Únosnost");
  RB_UnosnostPodPatkou = Radio(GB_Unosnost, "pod p&atkou", "RB_UnosnostPodPatkou");
  RB_UnosnostPodPolstarem = Radio(GB_Unosnost, "pod &polštářem", "RB_UnosnostPodPolstarem");
  GB_SmykPlocha = group("Smyková plocha");
  RB_SmykPlochaPrandtl = Radio(GB_SmykPlocha, "Pran&dtl", "RB_SmykPlochaPrandtl");
  RB_SmykPlochaTerzaghi = Radio(GB_SmykPlocha, "&Terzaghi", "RB_SmykPlochaTerzaghi");
  RB_SmykPlochaPrumerneHodnoty = Radio(GB_SmykPlocha, "&Zadat průměrné hodnoty", "RB_SmykPlochaPrumerneHodnoty");
  GB_ZemniOdpor = group("Zemní odpor");
  RB_TlakVKlidu = Radio(GB_ZemniOdpor, "T&lak v klidu", "RB_TlakVKlidu");
  RB_PasivniTlak = Radio(GB_ZemniOdpor, "Pa&sivní tlak", "RB_PasivniTlak");
  RB_Neuvazovat = Radio(GB_ZemniOdpor, "&Neuvažovat", "RB_Neuvazovat");
  auto* options = new QHBoxLayout;
  for (QGroupBox* g : {GB_Unosnost, GB_SmykPlocha, GB_ZemniOdpor}) options->addWidget(g);
  left->addLayout(options);

  GB_Prumerne = new QGroupBox(Q("Průměrné charakteristiky zeminy"), this);
  auto* avg = new QGridLayout(GB_Prumerne);
  // A soil weighs something and no more than a soil can; its friction angle lies below 90 deg
  // (0 for a clay undrained) and its cohesion within what a soil has.
  FE_gama1 = Edit(GB_Prumerne, "FE_gama1", ql_unit::kUnitWeight, FieldRange(TVudid_1MS::kGamaZadaneRange));
  FE_gama2 = Edit(GB_Prumerne, "FE_gama2", ql_unit::kUnitWeight, FieldRange(TVudid_1MS::kGamaZadaneRange));
  fe_fi2 = Edit(GB_Prumerne, "fe_fi2", ql_unit::kAngle, FieldRange(TVudid_1MS::kFiZadaneRange));
  FE_c2 = Edit(GB_Prumerne, "FE_c2", ql_unit::kStress, FieldRange(TVudid_1MS::kCZadaneRange));
  const std::array<std::tuple<const char*, TFloatEdit*, int, const char*>, 4> averages{
      {{"γ nad základovou spárou", FE_gama1, ql_unit::kUnitWeight, "kN/m3"},
       {"γ pod základovou spárou", FE_gama2, ql_unit::kUnitWeight, "kN/m3"},
       {"φ pod základovou spárou", fe_fi2, ql_unit::kAngle, "°"},
       {"c pod základovou spárou", FE_c2, ql_unit::kStress, "kPa"}}};
  int row = 0;
  for (const auto& [caption, edit, quantity, fallback] : averages) {
    avg->addWidget(new QLabel(Q(caption), GB_Prumerne), row, 0);
    avg->addWidget(edit, row, 1);
    avg->addWidget(new QLabel(QString::fromStdString(Unit(quantity, fallback)), GB_Prumerne), row, 2);
    ++row;
  }
  left->addWidget(GB_Prumerne);

  auto* right = new QVBoxLayout;
  body->addLayout(right);
  CX_SeznamZemin = new QComboBox(this);
  CX_SeznamZemin->setObjectName(QStringLiteral("CX_SeznamZemin"));
  CX_SeznamZemin->setEnabled(false);
  right->addWidget(CX_SeznamZemin);
  CB_UpravitParametryZeminy = new QCheckBox(Q("Upravit par.zeminy"), this);
  right->addWidget(CB_UpravitParametryZeminy);
  GB_ParametryZeminy = new QGroupBox(this);
  auto* soil = new QGridLayout(GB_ParametryZeminy);
  // The friction between the footing and the soil is an angle of friction like the soil's own.
  FE_Fi = Edit(GB_ParametryZeminy, "FE_Fi", ql_unit::kAngle, FieldRange(TVudid_1MS::FiRange()));
  FE_c = Edit(GB_ParametryZeminy, "FE_c", ql_unit::kStress, FieldRange(TVudid_1MS::kARange));
  soil->addWidget(new QLabel(Q("Úhel tření konstrukce-zemina φ :"), GB_ParametryZeminy), 0, 0);
  soil->addWidget(FE_Fi, 0, 1);
  soil->addWidget(new QLabel(QString::fromStdString(Unit(ql_unit::kAngle, "°")), GB_ParametryZeminy), 0, 2);
  soil->addWidget(new QLabel(Q("Soudržnost konstrukce-zemina a :"), GB_ParametryZeminy), 1, 0);
  soil->addWidget(FE_c, 1, 1);
  soil->addWidget(new QLabel(QString::fromStdString(Unit(ql_unit::kStress, "kPa")), GB_ParametryZeminy), 1, 2);
  right->addWidget(GB_ParametryZeminy);
  GB_Gama = new QGroupBox(this);
  auto* gama = new QGridLayout(GB_Gama);
  FE_Gama_Fi = Edit(GB_Gama, "FE_Gama_Fi", ql_unit::kRatio2, FieldRange(TVudid_1MS::kGamaMfiRange));
  FE_Gama_c = Edit(GB_Gama, "FE_Gama_c", ql_unit::kRatio2, FieldRange(TVudid_1MS::kGamaMcRange));
  for (TFloatEdit* e : {FE_Gama_Fi, FE_Gama_c}) e->AttrFormat()->SetDecPlaces(3);
  gama->addWidget(new QLabel(Q("γmφ :"), GB_Gama), 0, 0);
  gama->addWidget(FE_Gama_Fi, 0, 1);
  gama->addWidget(new QLabel(Q("γmc :"), GB_Gama), 1, 0);
  gama->addWidget(FE_Gama_c, 1, 1);
  GB_Gama->hide();
  right->addWidget(GB_Gama);
  auto* verdicts = new QGroupBox(Q("Posouzení"), this);
  auto* v = new QGridLayout(verdicts);
  LA_SvislaUnosnost_2 = new QLabel(verdicts);
  LA_SvislaUnosnost_3 = new QLabel(verdicts);
  LA_VodorovnaUnosnost_2 = new QLabel(verdicts);
  LA_VodorovnaUnosnost_3 = new QLabel(verdicts);
  v->addWidget(new QLabel(Q("Svislá únosnost :"), verdicts), 0, 0);
  v->addWidget(LA_SvislaUnosnost_2, 0, 1);
  v->addWidget(LA_SvislaUnosnost_3, 0, 2);
  v->addWidget(new QLabel(Q("Vodorovná únosnost :"), verdicts), 1, 0);
  v->addWidget(LA_VodorovnaUnosnost_2, 1, 1);
  v->addWidget(LA_VodorovnaUnosnost_3, 1, 2);
  right->addWidget(verdicts);
  right->addStretch();

  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    if (!Filling && Index >= 0) ShowRecord(Index + 1);
  });
  for (QRadioButton* b : {RB_UnosnostPodPatkou, RB_UnosnostPodPolstarem, RB_SmykPlochaPrandtl, RB_SmykPlochaTerzaghi,
                          RB_SmykPlochaPrumerneHodnoty, RB_TlakVKlidu, RB_PasivniTlak, RB_Neuvazovat})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) ControlChanged();
    });
  connect(CX_ZatezStavy, &QComboBox::currentIndexChanged, this, [this] { ControlChanged(); });
  for (TFloatEdit* e : Edits())
    e->OnChangedValue = [this](QWidget*) { ControlChanged(); };
  connect(CB_UpravitParametryZeminy, &QCheckBox::clicked, this, [this] { CB_UpravitParametryZeminyClick(); });
  ShowNotComputed(LA_SvislaUnosnost_2, LA_SvislaUnosnost_3);
  ShowNotComputed(LA_VodorovnaUnosnost_2, LA_VodorovnaUnosnost_3);
}

std::vector<TFloatEdit*> TSubForm_Vudid_1MS::Edits() const {
  return {FE_gama1, FE_gama2, fe_fi2, FE_c2, FE_Fi, FE_c, FE_Gama_Fi, FE_Gama_c};
}

TVudidFaze* TSubForm_Vudid_1MS::Stage() const { return Document ? Document->GetAktVudidFaze() : nullptr; }

TVudid_1MS* TSubForm_Vudid_1MS::CurrentRecord() const {
  TVudidFaze* stage = Stage();
  return static_cast<TVudid_1MS*>(TabRecord(TC_Posouzeni, stage ? &stage->Get1MS() : nullptr));
}

void TSubForm_Vudid_1MS::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVudidBase*>(Value);
  ClearVudidTabs(TC_Posouzeni);
}

void TSubForm_Vudid_1MS::Refresh() {
  SetDocument(Document);
  if (isVisible()) showEvent(nullptr);
}

void TSubForm_Vudid_1MS::FillTabs() {
  TVudidFaze* stage = Stage();
  FillVudidTabs(Bar, stage ? stage->Get1MS().GetCount() : 0);
}

void TSubForm_Vudid_1MS::EnableRecord(bool On) {
  for (QWidget* w : std::initializer_list<QWidget*>{CX_ZatezStavy, GB_Unosnost, GB_SmykPlocha, GB_ZemniOdpor,
                                                    GB_Prumerne, CB_UpravitParametryZeminy, GB_ParametryZeminy,
                                                    GB_Gama, BB_Posouzeni_Del, BB_Podrobne})
    w->setEnabled(On);
}

void TSubForm_Vudid_1MS::ShowRecord(std::int32_t Number) {
  const velt::ScopedFlag fillingGuard(Filling);
  TVudidFaze* stage = Stage();
  if (stage && TC_Posouzeni->count() > 0) {
    {
      const QSignalBlocker block(TC_Posouzeni);
      TC_Posouzeni->setCurrentIndex(std::clamp(Number, 1, TC_Posouzeni->count()) - 1);
    }
    TVudid_1MS& r = *CurrentRecord();
    EnableRecord(true);
    (r.PodPolstarem ? RB_UnosnostPodPolstarem : RB_UnosnostPodPatkou)->setChecked(true);
    const std::array<QRadioButton*, 3> shear{RB_SmykPlochaPrandtl, RB_SmykPlochaTerzaghi, RB_SmykPlochaPrumerneHodnoty};
    const std::array<QRadioButton*, 3> resistance{RB_TlakVKlidu, RB_PasivniTlak, RB_Neuvazovat};
    if (r.SmykovaPlocha < 0 || r.SmykovaPlocha > 2) RaiseInternalError(kUnit, 1);
    if (r.ZemniOdpor < 0 || r.ZemniOdpor > 2) RaiseInternalError(kUnit, 6);
    shear[static_cast<std::size_t>(r.SmykovaPlocha)]->setChecked(true);
    resistance[static_cast<std::size_t>(r.ZemniOdpor)]->setChecked(true);
    const bool uniform = stage->UniformSubsoil();
    GB_SmykPlocha->setEnabled(!uniform);
    GB_Prumerne->setEnabled(r.SmykovaPlocha == TVudid_1MS::kZadanePrumery && !uniform);
    FE_gama1->SetValue(r.gama1Zadane);
    FE_gama2->SetValue(r.gama2Zadane);
    fe_fi2->SetValue(r.fi2Zadane);
    FE_c2->SetValue(r.c2Zadane);
    CB_UpravitParametryZeminy->setChecked(r.VlastniParametry);
    GB_ParametryZeminy->setEnabled(r.VlastniParametry);
    FE_Gama_Fi->SetValue(r.gama_mfi);
    FE_Gama_c->SetValue(r.gama_mc);
    Recompute();
    // The computation finds the record's soil: the list and the friction edits show it.
    const TQLZeminaList& soils = Document->GetZeminy();
    int soilItem = 0;
    for (std::int32_t i = 0; i < soils.GetCount(); ++i)
      if (soils.GetItem(soils.GetBaseIndex() + i) == r.Zemina) soilItem = i + 1;
    CX_SeznamZemin->setCurrentIndex(soilItem);
    CX_ZatezStavy->setCurrentIndex(ItemOfLoad(CX_ZatezStavy, r.Zatizeni));
    FE_Fi->SetValue(r.VlastniParametry || !r.Zemina ? r.fi_s : r.Zemina->fi);
    FE_c->SetValue(r.VlastniParametry || !r.Zemina ? r.a : r.Zemina->c);
  } else {
    ClearEditControls({FE_gama1, FE_gama2, fe_fi2, FE_c2, FE_Fi, FE_c, FE_Gama_Fi, FE_Gama_c});
    EnableRecord(false);
    Recompute();
  }
}

void TSubForm_Vudid_1MS::StoreControls() {
  TVudid_1MS* r = CurrentRecord();
  TVudidFaze* stage = Stage();
  if (!r || !stage) return;
  r->PodPolstarem = RB_UnosnostPodPolstarem->isChecked();
  if (RB_SmykPlochaPrandtl->isChecked())
    r->SmykovaPlocha = TVudid_1MS::kPrandtl;
  else if (RB_SmykPlochaTerzaghi->isChecked())
    r->SmykovaPlocha = TVudid_1MS::kTerzaghi;
  else if (RB_SmykPlochaPrumerneHodnoty->isChecked())
    r->SmykovaPlocha = TVudid_1MS::kZadanePrumery;
  else
    RaiseInternalError(kUnit, 1);
  if (RB_TlakVKlidu->isChecked())
    r->ZemniOdpor = TVudid_1MS::kTlakVKlidu;
  else if (RB_PasivniTlak->isChecked())
    r->ZemniOdpor = TVudid_1MS::kPasivni;
  else if (RB_Neuvazovat->isChecked())
    r->ZemniOdpor = TVudid_1MS::kNeuvazovat;
  else
    RaiseInternalError(kUnit, 6);
  GB_Prumerne->setEnabled(r->SmykovaPlocha == TVudid_1MS::kZadanePrumery && !stage->UniformSubsoil());
  r->gama1Zadane = FE_gama1->Value();
  r->gama2Zadane = FE_gama2->Value();
  r->fi2Zadane = fe_fi2->Value();
  r->c2Zadane = FE_c2->Value();
  r->Zatizeni = LoadOfItem(CX_ZatezStavy);
  r->VlastniParametry = CB_UpravitParametryZeminy->isChecked();
  r->fi_s = FE_Fi->Value();
  r->a = FE_c->Value();
  r->gama_mfi = FE_Gama_Fi->Value();
  r->gama_mc = FE_Gama_c->Value();
}

void TSubForm_Vudid_1MS::Recompute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
  if (VystupLayer && VystupLayer->Lines) VystupLayer->Lines->ClearLines();
  TVudid_1MS* r = CurrentRecord();
  if (r) {
    com::ComPtr<report::IVeltVystup> brief;
    if (VystupLayer && VystupLayer->Lines) brief = VystupLayer->Lines.As<report::IVeltVystup>();
    TVudid_1MSList& list = Stage()->Get1MS();
    Stage()->Vypocet1MS(list.GetBaseIndex() + TC_Posouzeni->currentIndex(), brief.Get(), nullptr);
    ShowVerdict(r->VyhovujeV, LA_SvislaUnosnost_2, LA_SvislaUnosnost_3, r->VyuzitiV);
    ShowVerdict(r->VyhovujeH, LA_VodorovnaUnosnost_2, LA_VodorovnaUnosnost_3, r->VyuzitiH);
  } else {
    ShowNotComputed(LA_SvislaUnosnost_2, LA_SvislaUnosnost_3);
    ShowNotComputed(LA_VodorovnaUnosnost_2, LA_VodorovnaUnosnost_3);
  }
  if (Layer) Layer->Refresh();
  if (VystupLayer) VystupLayer->Refresh();
  QApplication::restoreOverrideCursor();
}

void TSubForm_Vudid_1MS::BB_Posouzeni_AddClick() {
  TVudidFaze* stage = Stage();
  if (!stage) return;
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
  TVudid_1MSList& list = stage->Get1MS();
  if (TVudid_1MS* current = CurrentRecord()) {
    std::unique_ptr<TVeltObject> copy = current->Clone(0);
    list.Add(static_cast<TVudid_1MS*>(copy.release()));
  } else {
    list.Add(new TVudid_1MS(&list));
  }
  FillTabs();
  ShowRecord(list.GetCount());
  Document->Vypocet1MSChanged();
}

void TSubForm_Vudid_1MS::BB_Posouzeni_DelClick() {
  TVudidFaze* stage = Stage();
  TVudid_1MS* r = CurrentRecord();
  if (!stage || !r) return;
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
  const std::int32_t number = TC_Posouzeni->currentIndex() + 1;
  TVudid_1MSList& list = stage->Get1MS();
  list.AtClear(list.GetBaseIndex() + number - 1);
  FillTabs();
  ShowRecord(std::min(number, list.GetCount()));
  Document->Vypocet1MSChanged();
}

void TSubForm_Vudid_1MS::BB_PodrobneClick() {
  TVudidFaze* stage = Stage();
  if (!stage || !CurrentRecord()) return;
  const std::int32_t index = stage->Get1MS().GetBaseIndex() + TC_Posouzeni->currentIndex();
  ShowVudidPreview([&](report::IVeltVystup* Output) { stage->Vypocet1MS(index, Output, nullptr); }, "Posouzení 1. MS",
                   OnShowPreview);
}

void TSubForm_Vudid_1MS::ControlChanged() {
  if (Filling || !CurrentRecord()) return;
  StoreControls();
  Recompute();
  Document->Vypocet1MSChanged();
}

void TSubForm_Vudid_1MS::CB_UpravitParametryZeminyClick() {
  TVudid_1MS* r = CurrentRecord();
  if (Filling || !r) return;
  const bool own = CB_UpravitParametryZeminy->isChecked();
  GB_ParametryZeminy->setEnabled(own);
  if (!own && r->Zemina) {
    const velt::ScopedFlag fillingGuard(Filling);
    FE_Fi->SetValue(r->Zemina->fi);
    FE_c->SetValue(r->Zemina->c);
  } else if (own) {
    // The soil's values become the user's within what the entries take: a stiffer soil's cohesion,
    // or no soil's 0, would otherwise be saved as typed values the fields refuse.
    const velt::ScopedFlag fillingGuard(Filling);
    const TEntryRange fi = TVudid_1MS::FiRange(), a = TVudid_1MS::kARange;
    FE_Fi->SetValue(std::clamp(FE_Fi->Value(), fi.Min, fi.Max));
    FE_c->SetValue(std::clamp(FE_c->Value(), a.Min, a.Max));
  }
  StoreControls();
  Recompute();
  Document->Vypocet1MSChanged();
}

void TSubForm_Vudid_1MS::showEvent(QShowEvent* Event) {
  if (Event) QWidget::showEvent(Event);
  velt::ScopedFlag fillingGuard(Filling);
  ClearVudidTabs(TC_Posouzeni);
  TVudidFaze* stage = Stage();
  GB_Unosnost->setVisible(Document && Document->GetSterkPolstar().Zadano);
  CX_SeznamZemin->clear();
  CX_SeznamZemin->addItem(Q("(nepřiřazeno)"));
  FillLoadList(CX_ZatezStavy, stage, 1);
  if (Document) {
    const TQLZeminaList& soils = Document->GetZeminy();
    for (std::int32_t i = 0; i < soils.GetCount(); ++i)
      CX_SeznamZemin->addItem(QString::fromStdString(soils.GetZemina(soils.GetBaseIndex() + i)->Nazev));
  }
  if (CX_ZatezStavy->count() <= 1) {
    EnableRecord(false);
    BB_Posouzeni_Add->setEnabled(false);
    ClearEditControls({FE_gama1, FE_gama2, fe_fi2, FE_c2, FE_Fi, FE_c, FE_Gama_Fi, FE_Gama_c});
    CX_ZatezStavy->clear();
    if (VystupLayer && VystupLayer->Lines) VystupLayer->Lines->ClearLines();
    ShowNotComputed(LA_SvislaUnosnost_2, LA_SvislaUnosnost_3);
    ShowNotComputed(LA_VodorovnaUnosnost_2, LA_VodorovnaUnosnost_3);
    AppMessageDlg("Není zadáno zatížení pro výpočet 1. MS\rOpravte zadání!", mkError, mbOK, 0, -1);
    return;
  }
  BB_Posouzeni_Add->setEnabled(true);
  fillingGuard.Release();
  if (stage->Get1MS().GetCount() > 0) {
    FillTabs();
    ShowRecord(1);
  } else {
    AddFirstVudidRecord(Document, [this] { BB_Posouzeni_AddClick(); });
  }
}
