#include "DeviruZ_Layers.h"

#include "Deviru_Base.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Pritizeni.h"
#include "QL_Voda_2D.h"
#include "VGLRel.h"
#include "VglLoad.h"

#include <algorithm>
#include <cmath>

using namespace velt;

namespace {

constexpr char kPritizeniUnit[] = "Deviru_LayerPritizeni";
constexpr char kVodaUnit[] = "Deviru_LayerVoda";
constexpr TColor kInactive = 0xC0C0C0;
// The shared load symbols: the reference height of the largest intensity, the shortest arrow and
// the length of every arrow when all intensities are equal (paper millimetres).
constexpr double kReferenceHeight = 10.0;
constexpr double kMinimumArrow = 2.0;
constexpr double kDefaultArrow = 10.0;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DeviruPritizeni::StaticClass());
  RegisterGDESchemaLayer(TLayer_DeviruVoda::StaticClass());
  return true;
}();

double Orientation(TWorld& World, const char* Unit, int Error) {
  switch (World.GetAxisModeA()) {
    case 0: return 1.0;
    case 1: return -1.0;
    default: RaiseInternalError(Unit, Error);
  }
}

TUnitsValue ThinPen(const TWorld& World) { return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld}; }

}  // namespace

void DrawPlusMark(TXYPt Point, TWorld& World) {
  World.Line(dfPen, WorldPaperPt(Point, TXYPt{0, 1}, unMM), WorldPaperPt(Point, TXYPt{0, -1}, unMM), false);
  World.Line(dfPen, WorldPaperPt(Point, TXYPt{1, 0}, unMM), WorldPaperPt(Point, TXYPt{-1, 0}, unMM), false);
}

TDeviruFaze* ComparedStage(const TDeviruBase& Document, bool Aktualni) {
  TDeviruFaze* active = Document.GetAktDeviruFaze();
  if (Aktualni || !active) return active;
  const TDeviruFazeList& stages = Document.GetDeviruFazeList();
  if (Document.GetNastaveniKresby().CelkSednuti()) return stages.GetDeviruFaze(stages.GetBaseIndex());
  const std::int32_t position = stages.IndexOf(active);
  return position > stages.GetBaseIndex() ? stages.GetDeviruFaze(position - 1) : nullptr;
}

// ---- Surcharges ---------------------------------------------------------------------------------

TLayer_DeviruPritizeni::TLayer_DeviruPritizeni(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

std::int32_t TLayer_DeviruPritizeni::GetItemCount() {
  if (!Deviru || !Deviru->GetAktDeviruFaze()) return 0;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const bool first = Deviru->GetDeviruFazeList().IndexOf(Deviru->GetAktDeviruFaze()) ==
                     Deviru->GetDeviruFazeList().GetBaseIndex();
  if (Aktualni)
    return s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeni, Active()) ? Deviru->GetAktDeviruFaze()->GetPritizeni().GetCount()
                                                                          : 0;
  if (first || !s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeniPuvodni, Active())) return 0;
  const TDeviruFaze* reference = ComparedStage(*Deviru, false);
  return reference ? reference->GetPritizeni().GetCount() : 0;
}

void TLayer_DeviruPritizeni::ScanMagnitudes() {
  maxQ_ = maxF_ = -1e38;
  minQ_ = minF_ = 1e38;
  const auto scan = [&](const TQLPritizeniList& List, int Error) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
      const TQLPritizeni& p = *List.GetPritizeni(i);
      switch (p.Typ) {
        case TQLPritizeni::kCeloplosne:
        case TQLPritizeni::kPasove:
          maxQ_ = std::max(maxQ_, p.Velikost), minQ_ = std::min(minQ_, p.Velikost);
          break;
        case TQLPritizeni::kLichobeznikove:
          maxQ_ = std::max({maxQ_, p.Velikost, p.VelikostVpravo});
          minQ_ = std::min({minQ_, p.Velikost, p.VelikostVpravo});
          break;
        case TQLPritizeni::kBodove:
          maxF_ = std::max(maxF_, p.Velikost), minF_ = std::min(minF_, p.Velikost);
          break;
        default: RaiseInternalError(kPritizeniUnit, Error);
      }
    }
  };
  const TDeviruFaze* own = ComparedStage(*Deviru, Aktualni);
  if (own) scan(own->GetPritizeni(), 6);
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const bool otherDrawn = Aktualni ? s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeniPuvodni, Active())
                                   : s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeni, Active());
  const TDeviruFaze* other = otherDrawn ? ComparedStage(*Deviru, !Aktualni) : nullptr;
  if (other && other != own) scan(other->GetPritizeni(), 9);
}

double TLayer_DeviruPritizeni::ArrowLength(double Q, bool Concentrated, bool Bounded) {
  ScanMagnitudes();
  const double mx = Concentrated ? maxF_ : maxQ_, mn = Concentrated ? minF_ : minQ_;
  if (mx - mn <= 1e-5) return kDefaultArrow;
  if (mx <= 0) return 0.0;
  const double h = kReferenceHeight * Q / mx;
  return Bounded ? std::max(h, kMinimumArrow) : h;
}

void TLayer_DeviruPritizeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Deviru) return;
  TDeviruFaze* stage = ComparedStage(*Deviru, Aktualni);
  if (!stage) return;
  const TQLPritizeniList& list = stage->GetPritizeni();
  const std::int32_t index = list.GetBaseIndex() + Item;
  if (!list.ValidIndex(index)) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const double r = Orientation(*World, kPritizeniUnit, 1);
  const TQLPritizeni& p = *list.GetPritizeni(index);
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const bool own = Active() || KreslitZadani;
  const TColor colour =
      own ? s.Colour(Aktualni ? TDeviruNastaveniKresby::BarvaPritizeni : TDeviruNastaveniKresby::BarvaPritizeniPuvodni)
          : kInactive;
  World->SetPenWidth(ThinPen(*World));
  World->SetPenStyle(psSolid);
  World->SetColor(colour);
  World->SetTextColor(colour);
  World->SetTextFontColor(colour);
  const auto label = [&](double Q) { return own ? FloatToStrWD(0, 2, true, Q) : std::string(); };
  const double x1 = p.PoradniceX, x2 = p.PoradniceX + p.Delka;
  double y1 = 0, y2 = 0;
  if (p.GetNaPovrchu()) {
    y1 = y2 = r * std::max(stage->TerrainAt(x1), stage->TerrainAt(x2));
  } else {
    y1 = r * stage->TerrainAt(x1) + p.Hloubka;
    y2 = r * stage->TerrainAt(x2) + p.Hloubka;
  }
  const TXYPt a = XYPtToDisplay(TXYPt{x1, y1}), b = XYPtToDisplay(TXYPt{x2, y2});
  const double direction = World->GetAxisModeA() == 0 ? 270.0 - p.Sklon : p.Sklon;
  const auto length = [&](double mm) { return TUnitsValue{World->ZoomedSize(mm, 1, 0), unMM}; };
  switch (p.Typ) {
    case TQLPritizeni::kCeloplosne:
    case TQLPritizeni::kPasove:
    case TQLPritizeni::kBodove: {
      const TUnitsValue h = length(ArrowLength(p.Velikost, p.Typ == TQLPritizeni::kBodove, true));
      DrawLineLoadCore(*World, 0, 5, a, b, h, h, TUnitsValue{3.0, unMM}, TUnitsValue{3.0, unMM}, TUnitsValue{0.0, unMM},
                       direction, 20.0, true, 1, "", label(p.Velikost), false);
      break;
    }
    case TQLPritizeni::kLichobeznikove: {
      const TUnitsValue h1 = length(ArrowLength(p.Velikost, false, false));
      const TUnitsValue h2 = length(ArrowLength(p.VelikostVpravo, false, false));
      if (std::fabs(h1.Value) <= 1e-5 && std::fabs(h2.Value) <= 1e-5) {
        World->LineXY(dfPen, a, b, false);
        break;
      }
      DrawLineLoadCore(*World, 0, 5, a, b, h1, h2, TUnitsValue{3.0, unMM}, TUnitsValue{3.0, unMM}, TUnitsValue{0.0, unMM},
                       direction, 20.0, true, 1, label(p.Velikost), label(p.VelikostVpravo), false);
      break;
    }
    default: RaiseInternalError(kPritizeniUnit, 7);
  }
}

// ---- Water table --------------------------------------------------------------------------------

TLayer_DeviruVoda::TLayer_DeviruVoda(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

std::int32_t TLayer_DeviruVoda::GetItemCount() {
  if (!Deviru || !Deviru->GetAktDeviruFaze()) return 0;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze* stage = nullptr;
  if (Aktualni) {
    if (!s.IsDrawn(TDeviruNastaveniKresby::KreslitHPV, Active())) return 0;
    stage = Deviru->GetAktDeviruFaze();
  } else {
    const bool first = Deviru->GetDeviruFazeList().IndexOf(Deviru->GetAktDeviruFaze()) ==
                       Deviru->GetDeviruFazeList().GetBaseIndex();
    if (first || !s.IsDrawn(TDeviruNastaveniKresby::KreslitHPVPuvodni, Active())) return 0;
    stage = ComparedStage(*Deviru, false);
  }
  if (!stage) return 0;
  switch (stage->GetVoda().TypVody) {
    case 0: return 0;
    case 1: return stage->GetVoda().HPV && stage->GetVoda().HPV->GetCount() > 0 ? 1 : 0;
    default: RaiseInternalError(kVodaUnit, 1);
  }
}

void TLayer_DeviruVoda::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Deviru) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TDeviruFaze* stage = ComparedStage(*Deviru, Aktualni);
  if (!stage || !stage->GetVoda().HPV) return;
  const TQLRadaBodu& row = *stage->GetVoda().HPV;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const bool own = Active() || KreslitZadani;
  const TColor colour =
      own ? s.Colour(Aktualni ? TDeviruNastaveniKresby::BarvaHPV : TDeviruNastaveniKresby::BarvaHPVPuvodni) : kInactive;
  World->SetPenWidth(ThinPen(*World));
  World->SetPenStyle(psSolid);
  World->SetColor(colour);
  World->SetTextColor(colour);
  World->SetTextFontColor(colour);
  for (std::int32_t i = row.GetBaseIndex(); i < row.GetLastIndex(); ++i) {
    const TBodRady a = row.GetPoint(i), b = row.GetPoint(i + 1);
    World->LineXY(dfPen, XYPtToDisplay(TXYPt{a.X, a.Y}), XYPtToDisplay(TXYPt{b.X, b.Y}), false);
  }
  TLoadSymbolSettings& symbols = LoadSymbolSettings();
  const TLoadSymbolSettings saved = symbols;
  symbols.PointColors = MakeSymbolColors4(colour, colour, saved.PointColors.Spare, colour);
  symbols.PointParts = own ? 3 : 1;
  for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i) {
    const TBodRady p = row.GetPoint(i);
    DrawPointSymbolDefault(*World, XYPtToDisplay(TXYPt{p.X, p.Y}), false);
  }
  symbols = saved;
}
