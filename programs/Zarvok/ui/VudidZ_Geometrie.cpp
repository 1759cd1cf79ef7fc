#include "VudidZ_Geometrie.h"

#include "KVMessage.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "VudidZ_Dlg_HelpGeom.h"
#include "Vudid_Base.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "VudidZ_Geometrie";
// The overhangs take the second length format of the unit settings.
constexpr int kSecondLength = 2;
constexpr int kDimensionless = -1;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The edit's number format and its unit label from a unit quantity of the program (none for
// the dimensionless coefficients).
void ApplyUnit(TFloatEdit* Edit, QLabel* Unit, int Number, const char* Fallback) {
  std::string name = Fallback;
  if (Number >= 0)
    if (const auto unit = QLUnit(Number)) {
      com::ComPtr<format::IFloatFormatAttr> format;
      if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Edit->AttrFormat()->AssignFromIntf(format.Get());
      std::string own;
      if (com::SUCCEEDED(unit->GetUnitName(&own)) && !own.empty()) name = own;
    }
  Unit->setText(name.empty() ? QString() : QStringLiteral("[%1]").arg(QString::fromStdString(name)));
}

}  // namespace

TSubForm_Vudid_Geometrie::TSubForm_Vudid_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(Q("Geometrie"));
  setMinimumSize(755, 220);
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  CX_TypVudid = new QComboBox(this);
  CX_TypVudid->setObjectName(QStringLiteral("CX_TypVudid"));
  left->addWidget(CX_TypVudid);
  GB_ZakladniRozmery = new QGroupBox(Q("Základní rozměry"), this);
  auto* basic = new QGridLayout(GB_ZakladniRozmery);
  left->addWidget(GB_ZakladniRozmery);
  left->addStretch();
  outer->addLayout(left);
  GB_ExcentrickaPatka = new QGroupBox(Q("Rozměry"), this);
  FRozmery = new QGridLayout(GB_ExcentrickaPatka);
  outer->addWidget(GB_ExcentrickaPatka);
  auto* right = new QVBoxLayout;
  GB_Zalozeni = new QGroupBox(Q("Založení"), this);
  auto* base = new QGridLayout(GB_Zalozeni);
  right->addWidget(GB_Zalozeni);
  auto* buttons = new QHBoxLayout;
  BB_NavrhRozmeru = new QPushButton(Q("&Návrh rozměrů"), this);
  BB_Napoveda = new QPushButton(Q("Ná&pověda"), this);
  buttons->addWidget(BB_NavrhRozmeru);
  buttons->addWidget(BB_Napoveda);
  right->addLayout(buttons);
  right->addStretch();
  outer->addLayout(right);

  const auto changed = [this](TFloatEdit*) { FE_ChangedValue(); };
  const auto ab = [this](TFloatEdit* Sender) { FE_a_b(Sender); };
  const int L = ql_unit::kMainLength;
  QGroupBox* g = GB_ZakladniRozmery;
  FE_x = AddEdit(g, basic, 0, "Celk. rozměr x :", 0.05, 1e99, L, "m", [this](TFloatEdit*) { FE_xChangedValue(); });
  FE_y = AddEdit(g, basic, 1, "Celk. rozměr y :", 0.05, 1e99, L, "m", [this](TFloatEdit*) { FE_yChangedValue(); });
  FE_t = AddEdit(g, basic, 2, "Tloušťka základu t :", 0.05, 1e99, L, "m", changed);
  FE_tv = AddEdit(g, basic, 3, "Tloušťka základu t\\_v\\- :", 0.05, 1e99, L, "m", changed);
  FE_PrumerSloupu = AddEdit(g, basic, 4, "Průměr sloupu c :", 0.05, 1e99, L, "m",
                            [this](TFloatEdit*) { FE_PrumerSloupuChangedValue(); });
  FE_cx = AddEdit(g, basic, 5, "Rozměr sloupu c\\_x\\- :", 0.05, 1e99, L, "m", [this](TFloatEdit*) { FE_cxChangedValue(); });
  FE_cy = AddEdit(g, basic, 6, "Rozměr sloupu c\\_y\\- :", 0.05, 1e99, L, "m", [this](TFloatEdit*) { FE_cyChangedValue(); });
  FE_Alfa = AddEdit(g, basic, 7, "Natočení vudid \\Sa\\N :", 0, 90, ql_unit::kAngle, "°", changed);
  g = GB_ExcentrickaPatka;
  FE_ax = AddEdit(g, FRozmery, 0, "a\\_x\\- :", 0, 1e99, kSecondLength, "m", ab);
  FE_ay = AddEdit(g, FRozmery, 1, "a\\_y\\- :", 0, 1e99, kSecondLength, "m", ab);
  FE_bx = AddEdit(g, FRozmery, 2, "b\\_x\\- :", 0, 1e99, kSecondLength, "m", ab);
  FE_by = AddEdit(g, FRozmery, 3, "b\\_y\\- :", 0, 1e99, kSecondLength, "m", ab);
  FE_DelkaPasu = AddEdit(g, FRozmery, 4, "Délka pasu     :", 1, 100, L, "m", changed);
  FE_avx = AddEdit(g, FRozmery, 5, "a\\_vx\\- :", 0, 1e99, L, "m", ab);
  FE_avy = AddEdit(g, FRozmery, 6, "a\\_vy\\- :", 0, 1e99, L, "m", ab);
  FE_bvx = AddEdit(g, FRozmery, 7, "b\\_vx\\- :", 0, 1e99, L, "m", ab);
  FE_bvy = AddEdit(g, FRozmery, 8, "b\\_vy\\- :", 0, 1e99, L, "m", ab);
  FE_Prumer_d = AddEdit(g, FRozmery, 9, "Průměr  d\\_p\\- :", 0.05, 1e99, L, "m", ab);
  FE_Prumer_dv = AddEdit(g, FRozmery, 10, "Průměr d\\_vp\\- :", 0.05, 1e99, L, "m", ab);
  g = GB_Zalozeni;
  FE_hz = AddEdit(g, base, 0, "Hl. založení             h\\_z\\- :", 0, 1e99, L, "m", changed);
  FE_d = AddEdit(g, base, 1, "Hl. uprav. terénu      d :", 0, 1e99, L, "m", changed);
  FE_gama_Nadlozi = AddEdit(g, base, 2, "Obejm. tíha nadloží :", 0, 100, ql_unit::kUnitWeight, "kN/m3", changed);
  FE_gama_m_Vudid = AddEdit(g, base, 3, "Výp souč. vl. tíhy vudid :", 1, 2, kDimensionless, "", changed);
  FE_gama_m_Nadlozi = AddEdit(g, base, 4, "Výp souč. vl. tíhy nadl. :", 1, 2, kDimensionless, "", changed);

  connect(CX_TypVudid, &QComboBox::currentIndexChanged, this, [this] { CX_TypVudidChange(); });
  connect(BB_Napoveda, &QPushButton::clicked, this, [this] { BB_NapovedaClick(); });
  connect(BB_NavrhRozmeru, &QPushButton::clicked, this, [this] { BB_NavrhRozmeruClick(); });
}

TFloatEdit* TSubForm_Vudid_Geometrie::AddEdit(QGroupBox* Group, QGridLayout* Grid, int Row, const char* Caption,
                                              double Min, double Max, int UnitNumber, const char* UnitName,
                                              const std::function<void(TFloatEdit*)>& Handler) {
  auto* label = new TIndexLabel(Group);
  label->SetCaption(Q(Caption));
  auto* edit = new TFloatEdit(Group);
  edit->AttrFormat()->SetPlaces(11);
  edit->AttrFormat()->SetDecPlaces(2);
  auto* unit = new QLabel(Group);
  ApplyUnit(edit, unit, UnitNumber, UnitName);
  edit->AttrRange()->SetMin(Min);
  edit->AttrRange()->SetMax(Max);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(edit, Row, 1);
  Grid->addWidget(unit, Row, 2);
  edit->OnChangedValue = [Handler, edit](TCustomTextEdit*) { Handler(edit); };
  FRows[edit] = {label, unit};
  return edit;
}

void TSubForm_Vudid_Geometrie::ShowRow(TFloatEdit* Edit, bool Shown) {
  const TRow& row = FRows.at(Edit);
  row.Label->setVisible(Shown);
  Edit->setVisible(Shown);
  row.Unit->setVisible(Shown);
}

bool TSubForm_Vudid_Geometrie::RowShown(const TFloatEdit* Edit) const { return !Edit->isHidden(); }

void TSubForm_Vudid_Geometrie::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVudidBase*>(Value);
  Updating = true;
  CX_TypVudid->clear();
  for (const char* name : {"Centrická", "Excentrická", "Základový pás", "Stupňovitá centrická", "Stupňovitá excentrická",
                           "Kruhová", "Stupňovitá kruhová"})
    CX_TypVudid->addItem(Q(name));
  Updating = false;
  LoadControls();
  ArrangeControls();
}

void TSubForm_Vudid_Geometrie::LoadControls() {
  if (!Document) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  if (g.TypVudid < 1 || g.TypVudid > 7) RaiseInternalError(kUnit, 8);
  Updating = true;
  const std::vector<std::pair<TFloatEdit*, double>> values = {
      {FE_x, g.x},       {FE_y, g.y},       {FE_t, g.t},       {FE_tv, g.tv},
      {FE_PrumerSloupu, g.PrumerSloupu},    {FE_cx, g.cx},     {FE_cy, g.cy},     {FE_Alfa, g.Alfa},
      {FE_ax, g.ax},     {FE_ay, g.ay},     {FE_bx, g.bx},     {FE_by, g.by},     {FE_DelkaPasu, g.DelkaPasu},
      {FE_avx, g.avx},   {FE_avy, g.avy},   {FE_bvx, g.bvx},   {FE_bvy, g.bvy},   {FE_Prumer_d, g.Prumer_d},
      {FE_Prumer_dv, g.Prumer_dv},          {FE_hz, g.hz},     {FE_d, g.d},       {FE_gama_Nadlozi, g.gama_Nadlozi},
      {FE_gama_m_Vudid, g.gama_m_Vudid},    {FE_gama_m_Nadlozi, g.gama_m_Nadlozi}};
  for (const auto& [edit, value] : values) edit->SetValue(value);
  CX_TypVudid->setCurrentIndex(g.TypVudid - 1);
  Updating = false;
}

void TSubForm_Vudid_Geometrie::StoreControls() {
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  g.x = FE_x->Value();
  g.y = FE_y->Value();
  g.t = FE_t->Value();
  g.tv = FE_tv->Value();
  g.PrumerSloupu = FE_PrumerSloupu->Value();
  g.cx = FE_cx->Value();
  g.cy = FE_cy->Value();
  g.Alfa = FE_Alfa->Value();
  g.ax = FE_ax->Value();
  g.ay = FE_ay->Value();
  g.bx = FE_bx->Value();
  g.by = FE_by->Value();
  g.DelkaPasu = FE_DelkaPasu->Value();
  g.avx = FE_avx->Value();
  g.avy = FE_avy->Value();
  g.bvx = FE_bvx->Value();
  g.bvy = FE_bvy->Value();
  g.Prumer_d = FE_Prumer_d->Value();
  g.Prumer_dv = FE_Prumer_dv->Value();
  g.hz = FE_hz->Value();
  g.d = FE_d->Value();
  g.gama_Nadlozi = FE_gama_Nadlozi->Value();
  g.gama_m_Vudid = FE_gama_m_Vudid->Value();
  g.gama_m_Nadlozi = FE_gama_m_Nadlozi->Value();
  const int index = CX_TypVudid->currentIndex();
  if (index < 0 || index > 6) RaiseInternalError(kUnit, 12);
  g.TypVudid = index + 1;
  g.Pas = g.TypVudid == TVudidGeometrie::kPas;
  g.Excentricka = g.TypVudid == TVudidGeometrie::kExcentricka || g.TypVudid == TVudidGeometrie::kPas ||
                  g.TypVudid == TVudidGeometrie::kStupnovitaExcentricka;
  if (g.Pas) g.DelkaPasu = FE_DelkaPasu->Value();
  if (g.IsCircular()) DropSurchargesForCircle();
  if (OnTypeChanged) OnTypeChanged();
}

void TSubForm_Vudid_Geometrie::ApplyChanges() {
  StoreControls();
  if (Document) Document->GeometryChanged();
  ArrangeControls();
}

void TSubForm_Vudid_Geometrie::DropSurchargesForCircle() {
  TVudidFaze* stage = Document ? Document->GetAktVudidFaze() : nullptr;
  if (!stage || stage->GetSedPritizeni().GetCount() == 0) return;
  AppMessageDlg("U kruhové vudid ruším zadaná přitížení základu!", mkInformation, mbOK, 0, -1);
  stage->GetSedPritizeni().Clear();
}

void TSubForm_Vudid_Geometrie::ArrangeControls() {
  const int index = CX_TypVudid->currentIndex();
  if (index < 0 || index > 6) RaiseInternalError(kUnit, 9);
  const int type = index + 1;
  const bool wasUpdating = Updating;
  Updating = true;
  const std::vector<TFloatEdit*> all = {FE_x,  FE_y,  FE_tv, FE_PrumerSloupu, FE_cx,  FE_cy,  FE_Alfa,
                                        FE_ax, FE_ay, FE_bx, FE_by,           FE_DelkaPasu, FE_avx, FE_avy,
                                        FE_bvx, FE_bvy, FE_Prumer_d, FE_Prumer_dv};
  std::vector<TFloatEdit*> shown;
  std::vector<TFloatEdit*> rows;  // the rows of "Rozměry" in their order
  std::vector<TFloatEdit*> disabled;
  const auto mean = [](TFloatEdit* A, TFloatEdit* B) {
    const double m = (A->Value() + B->Value()) / 2;
    A->SetValue(m);
    B->SetValue(m);
  };
  switch (type) {
    case TVudidGeometrie::kCentricka:
      shown = {FE_x, FE_y, FE_cx, FE_cy, FE_Alfa};
      mean(FE_ax, FE_bx);
      mean(FE_ay, FE_by);
      break;
    case TVudidGeometrie::kExcentricka:
      rows = {FE_ax, FE_ay, FE_bx, FE_by};
      shown = {FE_x, FE_y, FE_cx, FE_cy, FE_Alfa};
      disabled = {FE_x, FE_y};
      break;
    case TVudidGeometrie::kPas:
      rows = {FE_DelkaPasu, FE_ax, FE_bx};
      shown = {FE_x, FE_y, FE_cx, FE_cy};
      disabled = {FE_x, FE_y, FE_cy};
      FE_y->SetValue(1);
      FE_cy->SetValue(1);
      FE_ay->SetValue(0);
      FE_by->SetValue(0);
      FE_Alfa->SetValue(0);
      FE_avy->SetValue(0);
      FE_bvy->SetValue(0);
      break;
    case TVudidGeometrie::kStupnovitaCentricka:
      rows = {FE_avx, FE_avy};
      shown = {FE_x, FE_y, FE_tv, FE_cx, FE_cy, FE_Alfa};
      mean(FE_ax, FE_bx);
      mean(FE_ay, FE_by);
      mean(FE_avx, FE_bvx);
      mean(FE_avy, FE_bvy);
      break;
    case TVudidGeometrie::kStupnovitaExcentricka:
      rows = {FE_ax, FE_avx, FE_bvx, FE_bx, FE_ay, FE_avy, FE_bvy, FE_by};
      shown = {FE_x, FE_y, FE_tv, FE_cx, FE_cy, FE_Alfa};
      disabled = {FE_x, FE_y};
      break;
    case TVudidGeometrie::kKruhova:
      rows = {FE_Prumer_d};
      shown = {FE_PrumerSloupu};
      break;
    case TVudidGeometrie::kStupnovitaKruhova:
      rows = {FE_Prumer_d, FE_Prumer_dv};
      shown = {FE_tv, FE_PrumerSloupu};
      break;
  }
  shown.insert(shown.end(), rows.begin(), rows.end());
  GB_ExcentrickaPatka->setVisible(!rows.empty());
  for (TFloatEdit* edit : all) {
    ShowRow(edit, std::find(shown.begin(), shown.end(), edit) != shown.end());
    edit->setEnabled(std::find(disabled.begin(), disabled.end(), edit) == disabled.end());
  }
  // The rows of "Rozměry" in the type's order, the others after them (hidden).
  int r = 0;
  for (TFloatEdit* edit : rows) {
    const TRow& row = FRows.at(edit);
    FRozmery->addWidget(row.Label, r, 0);
    FRozmery->addWidget(edit, r, 1);
    FRozmery->addWidget(row.Unit, r, 2);
    ++r;
  }
  BB_NavrhRozmeru->setEnabled(type <= 5);
  Updating = wasUpdating;
}

void TSubForm_Vudid_Geometrie::AdjustForType() {
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  switch (g.TypVudid) {
    case TVudidGeometrie::kStupnovitaCentricka:
    case TVudidGeometrie::kStupnovitaExcentricka:
      if (g.avx + g.cx + g.bvx > g.cx + g.ax + g.bx) {
        g.ax = 1.5 * g.avx;
        g.bx = 1.5 * g.bvx;
        g.x = g.cx + g.ax + g.bx;
      }
      if (g.avy + g.cy + g.bvy > g.cy + g.ay + g.by) {
        g.ay = 1.5 * g.avy;
        g.by = 1.5 * g.bvy;
        g.y = g.cy + g.ay + g.by;
      }
      break;
    case TVudidGeometrie::kKruhova:
      if (g.PrumerSloupu > g.Prumer_d) g.PrumerSloupu = 0.5 * g.Prumer_d;
      break;
    case TVudidGeometrie::kStupnovitaKruhova:
      if (g.Prumer_d < g.Prumer_dv) g.Prumer_d = 1.5 * g.Prumer_dv;
      if (g.PrumerSloupu > g.Prumer_dv) g.PrumerSloupu = 0.5 * g.Prumer_dv;
      break;
    default:
      break;
  }
  LoadControls();
}

// --- Handlers ---------------------------------------------------------------------------------------

void TSubForm_Vudid_Geometrie::FE_xChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  if (g.TypVudid == TVudidGeometrie::kCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaCentricka) {
    const double delta = (FE_x->Value() - g.x) / 2;
    g.x = FE_x->Value();
    g.ax += delta;
    g.bx += delta;
    g.avx = std::min(g.ax, g.avx);
    g.bvx = std::min(g.bx, g.bvx);
    LoadControls();
  }
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_yChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  if (g.TypVudid == TVudidGeometrie::kCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaCentricka) {
    const double delta = (FE_y->Value() - g.y) / 2;
    g.y = FE_y->Value();
    g.ay += delta;
    g.by += delta;
    g.avy = std::min(g.ay, g.avy);
    g.bvy = std::min(g.by, g.bvy);
    LoadControls();
  }
  FE_ChangedValue();
}

// The total dimension stays while the overhangs allow it.
void TSubForm_Vudid_Geometrie::FE_cxChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  const double delta = (FE_cx->Value() - g.cx) / 2;
  g.ax = std::max(0.0, g.ax - delta);
  g.bx = std::max(0.0, g.bx - delta);
  g.cx = FE_cx->Value();
  g.x = g.ax + g.bx + g.cx;
  g.avx = std::max(0.0, g.avx - delta);
  g.bvx = std::max(0.0, g.bvx - delta);
  LoadControls();
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_cyChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  const double delta = (FE_cy->Value() - g.cy) / 2;
  g.ay = std::max(0.0, g.ay - delta);
  g.by = std::max(0.0, g.by - delta);
  g.cy = FE_cy->Value();
  g.y = g.ay + g.by + g.cy;
  g.avy = std::max(0.0, g.avy - delta);
  g.bvy = std::max(0.0, g.bvy - delta);
  LoadControls();
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_PrumerSloupuChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  g.PrumerSloupu = FE_PrumerSloupu->Value();
  g.Prumer_d = std::max(g.Prumer_d, g.PrumerSloupu);
  g.Prumer_dv = std::max(g.Prumer_dv, g.PrumerSloupu);
  LoadControls();
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_a_b(TFloatEdit* Sender) {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  const int index = CX_TypVudid->currentIndex();
  const auto totals = [&g] {
    g.x = g.ax + g.bx + g.cx;
    g.y = g.ay + g.by + g.cy;
  };
  switch (index) {
    case 0:
      ApplyChanges();
      break;
    case 1:
      StoreControls();
      totals();
      LoadControls();
      ApplyChanges();
      break;
    case 2:
      StoreControls();
      g.x = g.ax + g.bx + g.cx;
      LoadControls();
      ApplyChanges();
      break;
    case 3:
    case 4:
      StoreControls();
      // A centric step keeps its overhangs equal: the partner takes the value.
      if (index == 3) {
        if (Sender == FE_avx) g.bvx = g.avx;
        if (Sender == FE_bvx) g.avx = g.bvx;
        if (Sender == FE_avy) g.bvy = g.avy;
        if (Sender == FE_bvy) g.avy = g.bvy;
      }
      g.ax = std::max(g.ax, g.avx);
      g.ay = std::max(g.ay, g.avy);
      g.bx = std::max(g.bx, g.bvx);
      g.by = std::max(g.by, g.bvy);
      totals();
      LoadControls();
      ApplyChanges();
      break;
    case 5:
    case 6:
      StoreControls();
      if (Sender == FE_Prumer_d) {
        g.Prumer_dv = std::min(g.Prumer_dv, g.Prumer_d);
        g.PrumerSloupu = std::min(g.PrumerSloupu, g.Prumer_d);
      } else if (Sender == FE_Prumer_dv) {
        g.Prumer_d = std::max(g.Prumer_d, g.Prumer_dv);
        g.PrumerSloupu = std::min(g.PrumerSloupu, g.Prumer_dv);
      }
      LoadControls();
      ApplyChanges();
      break;
    default:
      RaiseInternalError(kUnit, 7);
  }
  Redraw();
}

void TSubForm_Vudid_Geometrie::FE_ChangedValue() {
  if (Updating || !Document) return;
  ApplyChanges();
  Redraw();
}

void TSubForm_Vudid_Geometrie::CX_TypVudidChange() {
  if (Updating || !Document) return;
  ArrangeControls();
  StoreControls();
  AdjustForType();
  Document->GeometryChanged();
  Redraw();
}

void TSubForm_Vudid_Geometrie::BB_NapovedaClick() { ShowHelpGeomDialog(Document, this); }

void TSubForm_Vudid_Geometrie::BB_NavrhRozmeruClick() {}

void TSubForm_Vudid_Geometrie::Redraw() {
  if (OnRedraw) OnRedraw();
}
