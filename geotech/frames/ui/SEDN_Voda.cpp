#include "SEDN_Voda.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Base.h"
#include "String_Common.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "sed_base.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>


using namespace velt;

namespace {

constexpr char kUnit[] = "SEDZ_Voda";
constexpr double kBasePenWidth = 0.1;  // mm

TSedFaze* Stage(TQLBase* Document) {
  auto* base = dynamic_cast<TSedBase*>(Document);
  return base ? base->GetAktFaze() : nullptr;
}

}  // namespace

TLayer_SED_Voda::TLayer_SED_Voda(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniSED_Voda>()), FRange(std::make_unique<TFloatRangeAttr>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_SED_Voda::~TLayer_SED_Voda() = default;

bool TLayer_SED_Voda::OwnColours() const { return Active() || KreslitZadani; }

std::int32_t TLayer_SED_Voda::GetItemCount() { return Stage(Document) ? 2 : 0; }

void TLayer_SED_Voda::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TSedFaze* stage = Stage(Document);
  if (!World || !stage) return;
  const TSedVoda& water = stage->GetVoda();
  World->SetPenStyle(psSolid);
  World->SetTextAngle(0);
  World->SetTextAlign(TTextAlign{2, 4});
  const bool own = OwnColours();
  double left = 0, right = 0;
  stage->GetXLimits(left, right);
  if (Item == 0 && water.JeHPV && IsDrawn(Settings->KreslitHPV)) {
    const TColor colour = own ? Settings->BarvaHPV : ColorSleepZadavani;
    World->SetPenColor(colour);
    SetNoteFont(*World, colour);
    World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM});
    World->SetPenStyle(psDash);
    World->LineXY(dfPen, TXYPt{left, water.HloubkaHPV}, TXYPt{right, water.HloubkaHPV}, true);
    World->TextOutXY(TXYPt{right, water.HloubkaHPV}, ReportText(SedVodaTextBase + 1), true);
  } else if (Item == 1 && water.JeNP && IsDrawn(Settings->KreslitNP)) {
    const TColor colour = own ? Settings->BarvaNP : ColorSleepZadavani;
    World->SetPenColor(colour);
    SetNoteFont(*World, colour);
    World->SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
    World->LineXY(dfPen, TXYPt{left, water.HloubkaNP}, TXYPt{right, water.HloubkaNP}, true);
    World->TextOutXY(TXYPt{right, water.HloubkaNP}, ReportText(SedVodaTextBase + 2), true);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

std::int32_t TLayer_SED_Voda::GetDimensionCount(std::int32_t Item) { return Stage(Document) && Item == 0 ? 2 : 0; }

bool TLayer_SED_Voda::IsDimensionShown(std::int32_t, std::int32_t Index) {
  TSedFaze* stage = Stage(Document);
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 3);
  if (!stage || !OwnColours() || !IsDrawn(Settings->KreslitKoty)) return false;
  return Index == 0 ? stage->GetVoda().JeHPV : stage->GetVoda().JeNP;
}

double TLayer_SED_Voda::GetDimensionValue(std::int32_t, std::int32_t Index) {
  const TSedVoda& water = Stage(Document)->GetVoda();
  switch (Index) {
    case 0: return water.HloubkaHPV;
    case 1: return water.HloubkaNP;
    default: RaiseInternalError(kUnit, 1);
  }
}

TFloatRangeAttr* TLayer_SED_Voda::GetDimensionRange(std::int32_t, std::int32_t Index) {
  FRange->SetAllowEmpty(false);
  FRange->SetIncludeMin(true);
  FRange->SetMax(1e39);
  FRange->SetIncludeMax(false);
  switch (Index) {
    case 0: FRange->SetMin(0.05); break;
    case 1: {
      auto* base = dynamic_cast<TSedBase*>(Document);
      FRange->SetMin(base ? base->GetFinishedGroundDepth() : 0.0);
      break;
    }
    default: RaiseInternalError(kUnit, 4);
  }
  return FRange.get();
}

void TLayer_SED_Voda::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  TSedFaze* stage = Stage(Document);
  if (!stage) return;
  switch (Index) {
    case 0: stage->GetVoda().HloubkaHPV = Value; break;
    case 1: stage->GetVoda().HloubkaNP = Value; break;
    default: RaiseInternalError(kUnit, 2);
  }
  if (Frame)
    Frame->Refresh();
  else
    stage->VodaChanged();
  Refresh();
}

void TLayer_SED_Voda::DrawItemDimension(std::int32_t, std::int32_t Index) {
  TSedFaze* stage = Stage(Document);
  if (!stage) return;
  auto* base = dynamic_cast<TSedBase*>(Document);
  const double x = base ? base->GetWaterDimensionX() : 0.0;
  const TSedVoda& water = stage->GetVoda();
  const bool drawn = Index == 0 ? IsDrawn(Settings->KreslitHPV) : IsDrawn(Settings->KreslitNP);
  if (!drawn) return;
  Dimension()->Attr.Color = Settings->BarvaKoty;
  Dimension()->Attr.Font.Color = Settings->BarvaKoty;
  const double depth = Index == 0 ? water.HloubkaHPV : water.HloubkaNP;
  TDimensionGeometry geometry;
  Dimension()->DrawVertical(TXYPt{x, depth}, TXYPt{x, 0}, FormatFloatByAttr(Dimension()->AttrFormat(), true, depth),
                            Index == 0 ? 5 : 7, 0, true, geometry);
}

TSubForm_NastaveniSED_Voda::TSubForm_NastaveniSED_Voda(QWidget* Parent) : QWidget(Parent) {
  setWindowFlags(Qt::Widget);
  resize(300, 120);
  GB_KresleniHPV = new QGroupBox(QString::fromUtf8("Kreslení HPV"), this);
  GB_KresleniHPV->setGeometry(4, 4, width() - 8, 100);
  const auto row = [this](const char* Caption, int Top, QLabel*& Label, QCheckBox*& Box, QPushButton*& Button) {
    Label = new QLabel(QString::fromUtf8(Caption), GB_KresleniHPV);
    Label->setGeometry(8, Top + 3, 160, 17);
    Box = new QCheckBox(QString::fromUtf8("Kreslit"), GB_KresleniHPV);
    Box->setGeometry(172, Top, 70, 21);
    Box->setChecked(true);
    Button = new QPushButton(GB_KresleniHPV);
    Button->setGeometry(248, Top - 1, 25, 23);
  };
  row("Kóty :", 20, L_Koty, CB_KreslitKoty, BB_BarvaKoty);
  row("HPV :", 46, L_HPV, CB_KreslitHPV, BB_BarvaHPV);
  row("Nestlačitelné podloží :", 72, L_NP, CB_KreslitNP, BB_BarvaNP);
  for (QCheckBox* box : {CB_KreslitKoty, CB_KreslitHPV, CB_KreslitNP})
    connect(box, &QCheckBox::toggled, this, [this] { CB_KreslitHPVClick(); });
  connect(BB_BarvaKoty, &QPushButton::clicked, this, [this] {
    if (Layer) ChooseColor(Layer->Settings->BarvaKoty);
  });
  connect(BB_BarvaHPV, &QPushButton::clicked, this, [this] {
    if (Layer) ChooseColor(Layer->Settings->BarvaHPV);
  });
  connect(BB_BarvaNP, &QPushButton::clicked, this, [this] {
    if (Layer) ChooseColor(Layer->Settings->BarvaNP);
  });
}

void TSubForm_NastaveniSED_Voda::LoadControls() {
  if (!Layer) return;
  const TNastaveniSED_Voda& s = *Layer->Settings;
  Updating = true;
  CB_KreslitKoty->setChecked(s.KreslitKoty.Always);
  CB_KreslitHPV->setChecked(s.KreslitHPV.Always);
  CB_KreslitNP->setChecked(s.KreslitNP.Always);
  velt::SetColorButtonGlyph(BB_BarvaKoty, s.BarvaKoty);
  velt::SetColorButtonGlyph(BB_BarvaHPV, s.BarvaHPV);
  velt::SetColorButtonGlyph(BB_BarvaNP, s.BarvaNP);
  Updating = false;
}

void TSubForm_NastaveniSED_Voda::StoreControls() {
  if (!Layer) return;
  TNastaveniSED_Voda& s = *Layer->Settings;
  s.KreslitKoty.Always = CB_KreslitKoty->isChecked();
  s.KreslitHPV.Always = CB_KreslitHPV->isChecked();
  s.KreslitNP.Always = CB_KreslitNP->isChecked();
  // The colours live in the settings already: the buttons only show them.
  SetModified();
}

void TSubForm_NastaveniSED_Voda::SetModified() {
  if (Layer && Layer->Document) Layer->Document->SetModified(true);
}

void TSubForm_NastaveniSED_Voda::ChooseColor(std::int32_t& Color) {
  TColor chosen = Color;
  if (!ExecuteDlgBarva(chosen, this)) return;
  Color = chosen;
  if (Layer) Layer->Invalidate();
  LoadControls();
  if (Layer) Layer->Refresh();
  SetModified();
}

void TSubForm_NastaveniSED_Voda::CB_KreslitHPVClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

void TSubForm_NastaveniSED_Voda::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniSED_Voda::resizeEvent(QResizeEvent* Event) {
  GB_KresleniHPV->setGeometry(4, 4, width() - 8, GB_KresleniHPV->height());
  QWidget::resizeEvent(Event);
}
