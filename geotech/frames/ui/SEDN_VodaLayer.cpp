// The layer of the ground water and the incompressible subsoil: kept apart from its settings page,
// which every window's forms bring along, so that only the programs that show the layer take the
// settlement model with them.
#include "SEDN_Voda.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Base.h"
#include "QL_FormSupp.h"
#include "String_Common.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "WRStrRes.h"
#include "sed_base.h"



using namespace velt;

namespace {

constexpr char kUnit[] = "SEDZ_Voda";
constexpr double kBasePenWidth = 0.1;  // mm

const bool registered = [] {
  velt::RegisterOutTextUnit("OBI_SEDZ_VODA_PAS", &SedZVodaTextBase);
  return true;
}();

TSedFaze* Stage(TQLBase* Document) {
  auto* base = dynamic_cast<TSedBase*>(Document);
  return base ? base->GetAktFaze() : nullptr;
}

}  // namespace

std::int32_t SedZVodaTextBase = 0;

TLayer_SED_Voda::TLayer_SED_Voda(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniSED_Voda>()), FRange(std::make_unique<TFloatRangeAttr>()) {
  (void)registered;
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
  const bool hpv = Item == 0 && water.JeHPV && IsDrawn(Settings->KreslitHPV);
  const bool np = Item == 1 && water.JeNP && IsDrawn(Settings->KreslitNP);
  const TColor colour = !own ? ColorSleepZadavani : hpv ? Settings->BarvaHPV : Settings->BarvaNP;
  if (hpv) {
    World->SetPenColor(colour);
    World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM});
    World->SetPenStyle(psDash);
    World->LineXY(dfPen, TXYPt{left, water.HloubkaHPV}, TXYPt{right, water.HloubkaHPV}, true);
  } else if (np) {
    World->SetPenColor(colour);
    World->SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
    World->LineXY(dfPen, TXYPt{left, water.HloubkaNP}, TXYPt{right, water.HloubkaNP}, true);
  }
  // The dimensions before the caption: a caption over the footing's, the pile's and the axes'
  // labels, or with a line run through it, would not read; it stands clear of the texts written
  // and the lines drawn before it, the depth's own dimension line among them.
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!hpv && !np) return;
  World->SetTextAngle(0);
  SetNoteFont(*World, colour);
  const std::string caption = ReportText(SedZVodaTextBase + (hpv ? 1 : 2));
  const TXYPt end{right, hpv ? water.HloubkaHPV : water.HloubkaNP};
  constexpr TTextAlign kBefore{2, 4}, kPast{0, 4};
  if (!World->IsDrawing()) {
    // The item's bounds and the drawing's fit count the caption where it may stand: before the
    // line's end or past it.
    World->SetTextAlign(kPast);
    World->TextOutXY(end, caption, true);
    World->SetTextAlign(kBefore);
    World->TextOutXY(end, caption, true);
    return;
  }
  // Before the line's end where it reads there; where a pile or a dimension runs through every
  // place before it, past the end.
  World->SetTextAlign(kBefore);
  TXYPt at = World->ClearTextPlace(end, caption);
  if (!World->TextPlaceClear(at, caption)) {
    World->SetTextAlign(kPast);
    const TXYPt past = World->ClearTextPlace(end, caption);
    if (World->TextPlaceClear(past, caption))
      at = past;
    else
      World->SetTextAlign(kBefore);
  }
  World->TextOutXY(at, caption, true);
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
  // The ranges of the water frame's fields: the water table at the surface or below it, the
  // incompressible subsoil below the surface or at a finished ground below it.
  FRange->SetAllowEmpty(false);
  FRange->SetIncludeMin(true);
  FRange->SetMax(kMaxFieldLength);
  FRange->SetIncludeMax(true);
  switch (Index) {
    case 0: FRange->SetMin(0); break;
    case 1: {
      auto* base = dynamic_cast<TSedBase*>(Document);
      const double ground = base ? base->GetFinishedGroundDepth() : 0.0;
      FRange->SetMin(ground);
      FRange->SetIncludeMin(ground > 0);
      break;
    }
    default: RaiseInternalError(kUnit, 4);
  }
  return FRange.get();
}

QString TLayer_SED_Voda::GetDimensionCaption(std::int32_t, std::int32_t) {
  return QString::fromUtf8("Hloubka od původního terénu");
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
