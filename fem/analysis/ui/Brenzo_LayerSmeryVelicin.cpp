#include "Brenzo_LayerSmeryVelicin.h"

#include "Brenzo_Base.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "GDESchem.h"
#include "HXGeom2D.h"
#include "QLZ_GrSupp.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <algorithm>
#include <cmath>

using namespace velt;

namespace {

const bool unitStarted = [] {
  RegisterGDESchemaLayers({TLayer_SmeryVelicin::StaticClass(), TLayer_UhelSigma1::StaticClass(),
                           TLayer_DeviruKotlina::StaticClass()});
  return true;
}();

// Quantities of the principal stresses: the direction of the first (degrees) and both values.
constexpr std::int32_t kSigma1Angle = 46, kSigma1 = 25, kSigma2 = 26;

// The results the analysis frame shows, or nullptr while there is nothing to draw from.
const TQMKVysledky* ShownResults(const TBrenzoBase* Document, const IBrenzoVypocetFrame* Frame) {
  if (!Document || !Frame || !Document->GetSitData() || !OverlaySettings(*Document)) return nullptr;
  const TBrenzoFaze* stage = Document->GetCurrentStage();
  const std::int32_t kind = Frame->GetAnalysisKind();
  if (!stage || (kind != 0 && kind != 1)) return nullptr;
  const TQMKVysledky& r = stage->GetVysledky(kind);
  return r.IsComputed() ? &r : nullptr;
}

std::int32_t NodeCount(const TBrenzoBase& Document) {
  return static_cast<std::int32_t>(Document.GetSitData()->MeshNodes.size());
}

// Computed displacements only where the frame shows the stress analysis.
TDisplacementPair LayerPair(const TBrenzoNastaveniKresby& S, const IBrenzoVypocetFrame& Frame) {
  return DisplacementPair(S.UvazDefOd1Faze != 0 && Frame.GetAnalysisKind() == 0);
}

void SetPen(TWorld& W, TColor Colour, const TBrenzoNastaveniKresby& S) {
  W.SetPenColor(Colour);
  W.SetPenWidth(TUnitsValue{OverlayPenWidthMM(S), unMM});
  W.SetTextFontColor(Colour);
  W.SetTextHeight(TUnitsValue{OverlayTextHeightMM(S), unMM});
}

}  // namespace

// ---- displacement vectors -------------------------------------------------------------------------

TLayer_SmeryVelicin::TLayer_SmeryVelicin(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

std::int32_t TLayer_SmeryVelicin::GetItemCount() {
  if (!ShownResults(Document, Frame) || OverlaySettings(*Document)->VektoryPosunu == 0) return 0;
  return NodeCount(*Document);
}

void TLayer_SmeryVelicin::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TQMKVysledky* r = ShownResults(Document, Frame);
  if (!r || Item < 0 || Item >= NodeCount(*Document)) return;
  const TBrenzoNastaveniKresby& s = *OverlaySettings(*Document);
  const TDisplacementPair pair = LayerPair(s, *Frame);
  const double dx = OverlayValue(*r, pair.X, Item), dz = OverlayValue(*r, pair.Z, Item);
  const double L = std::hypot(dx, dz);
  const double Lmax = std::hypot(r->GetQuantity(pair.X).AbsMax, r->GetQuantity(pair.Z).AbsMax);
  // Small displacements would only clutter the picture with dots.
  if (L <= 0.1 * Lmax || std::fabs(Lmax) <= 0.001) return;

  const TXYPt node = Document->GetSitData()->MeshNodes[static_cast<std::size_t>(Item)];
  const double theta = PtAngle(XYPtToDisplay(node), XYPtToDisplay(TXYPt{node.X + dx, node.Y + dz}));
  const TXYPt at = XYPtToDisplay(OverlayNodePoint(*Document, s, *r, pair, Item));
  SetPen(*World, OverlayLayerColour(*this, s.BarvaSmeryVektoru), s);
  const std::string text = s.HodnotyVektoru ? " " + FormatValue(TQMKFormat::Displacement, L) + " " : std::string();
  TArrowPoints points;
  DrawForce(*World, 1, at, TUnitsValue{10 * L / Lmax, unMM}, TUnitsValue{2, unMM}, theta, 15, 0, text, false,
            points);
}

// ---- principal stresses ---------------------------------------------------------------------------

TLayer_UhelSigma1::TLayer_UhelSigma1(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

std::int32_t TLayer_UhelSigma1::GetItemCount() {
  if (!ShownResults(Document, Frame) || OverlaySettings(*Document)->SmeryNapeti == 0) return 0;
  return NodeCount(*Document);
}

void TLayer_UhelSigma1::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TQMKVysledky* r = ShownResults(Document, Frame);
  if (!r || Item < 0 || Item >= NodeCount(*Document)) return;
  // Nodes of free elements and of inactive regions carry no stress.
  const TBrenzoFaze& stage = *Document->GetCurrentStage();
  if (static_cast<std::size_t>(Item) >= stage.StatusUzlu.size()) return;
  const TStatusUzlu& status = stage.StatusUzlu[static_cast<std::size_t>(Item)];
  if (status.AktivniOblast == 0 || status.Volny != 0) return;

  const TBrenzoNastaveniKresby& s = *OverlaySettings(*Document);
  const double a = OverlayValue(*r, kSigma1Angle, Item);
  const double s1 = OverlayValue(*r, kSigma1, Item), s2 = OverlayValue(*r, kSigma2, Item);
  const double M = std::max(r->GetQuantity(kSigma1).AbsMax, r->GetQuantity(kSigma2).AbsMax);
  // With no stress anywhere there is nothing to scale the crosses by.
  if (!(M > 0)) return;
  const double l1 = 5 * s1 / M, l2 = 5 * s2 / M;
  // Compression draws the heads pointing at the node, tension away from it.
  const double h1 = s1 <= 1e-6 ? 165 : 15, h2 = s2 <= 1e-6 ? 165 : 15;
  std::string t1, t2;
  if (s.HodnotySmeruNapeti) {
    t1 = " " + FormatValue(TQMKFormat::Stress, s1) + " ";
    t2 = " " + FormatValue(TQMKFormat::Stress, s2) + " ";
  }

  const TXYPt at = XYPtToDisplay(OverlayNodePoint(*Document, s, *r, LayerPair(s, *Frame), Item));
  SetPen(*World, OverlayLayerColour(*this, s.BarvaSmeryNapeti), s);
  const TUnitsValue head{2, unMM};
  TArrowPoints points;
  DrawForce(*World, 1, at, TUnitsValue{l1, unMM}, head, a, h1, 0, t1, false, points);
  DrawForce(*World, 1, at, TUnitsValue{l1, unMM}, head, a + 180, h1, 0, "", false, points);
  DrawForce(*World, 1, at, TUnitsValue{l2, unMM}, head, a + 90, h2, 0, t2, false, points);
  DrawForce(*World, 1, at, TUnitsValue{l2, unMM}, head, a + 270, h2, 0, "", false, points);
}
