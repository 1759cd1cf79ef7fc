/*
 * Draws the settlement trough over the terrain surface as a line, value labels and point markers,
 * each switched by its own setting. GetItemCount decides whether there is anything to draw, and
 * ItemDraw relies on the same test before it dereferences document, stage and results. The surface
 * nodes are collected once, and all three parts use that list.
 */
#include "Brenzo_Base.h"
#include "Brenzo_LayerSmeryVelicin.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "KVTypes.h"
#include "QLZ_GrSupp.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <numbers>
#include <vector>

using namespace velt;

TLayer_DeviruKotlina::TLayer_DeviruKotlina(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  // Adds the mouse flags to those the base class has set.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

// The layer has one item or none; an item needs computed results, an earlier stage and an active
// frame of analysis kind 0.
std::int32_t TLayer_DeviruKotlina::GetItemCount() {
  if (!Document || !Document->GetSitData() || !OverlaySettings(*Document)) return 0;
  const TBrenzoFaze* stage = Document->GetCurrentStage();
  // The trough is the settlement caused since the first stage; in the first there is none.
  if (!stage || !stage->GetPrevFaze() || !stage->Vysledky || !stage->Vysledky->IsComputed()) return 0;
  return ActiveFrame && ActiveFrame->GetAnalysisKind() == 0 ? 1 : 0;
}

void TLayer_DeviruKotlina::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) {
  if (GetItemCount() == 0) return;
  TWorld& W = *World;
  const TBrenzoNastaveniKresby& s = *OverlaySettings(*Document);
  const TBrenzoFaze& stage = *Document->GetCurrentStage();
  const TQMKVysledky& r = *stage.Vysledky;
  // One pair serves both the point positions and the printed values, so they describe the same
  // displacement.
  const TDisplacementPair pair = DisplacementPair(s.UvazDefOd1Faze != 0);
  const std::int32_t meshNodes = static_cast<std::int32_t>(Document->GetSitData()->MeshNodes.size());

  // The surface nodes that still exist in the mesh, in their order along the surface.
  std::vector<std::int32_t> nodes;
  std::vector<TXYPt> points;
  if (stage.UzlyTerenu)
    for (std::int32_t i = 0; i < stage.UzlyTerenu->GetCount(); ++i) {
      const std::int32_t n = stage.UzlyTerenu->GetValue(i);
      // With 100 mesh nodes, 0 to 99 pass. A skipped number leaves no gap; its neighbours are
      // joined directly.
      if (n < 0 || n >= meshNodes) continue;
      // Both lists grow together, so nodes[i] belongs to points[i].
      nodes.push_back(n);
      points.push_back(XYPtToDisplay(OverlayNodePoint(*Document, s, r, pair, n)));
    }

  const TColor line = OverlayLayerColour(*this, s.BarvaDeviruovaKotlina);
  const TColor marker = OverlayLayerColour(*this, s.BarvaZnackyBoduDeviruKotlina);
  const TColor value = OverlayLayerColour(*this, s.BarvaHodnotySednutiDeviruKotlina);

  if (s.KreslitDeviruKotlina) {
    W.SetPenColor(line);
    W.SetPenWidth(TUnitsValue{4 * kBaseLineWidth, unMM});
    // Written as i + 1 because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) W.LineXY(dfPen, points[i], points[i + 1], false);
  }
  if (s.KreslitHodnotySednutiDeviruKotlina) {
    // Font and angle are saved because the labels, turned by 90 degrees, change both.
    const TTextFont font = W.GetTextFont();
    const double angle = W.GetTextAngle();
    W.SetTextFontColor(value);
    W.SetTextHeight(TUnitsValue{OverlayTextHeightMM(s), unMM});
    W.SetTextAngle(std::numbers::pi / 2);
    for (std::size_t i = 0; i < points.size(); ++i)
      W.TextOutXY(points[i], " " + FormatValue(TQMKFormat::Displacement, OverlayValue(r, pair.Z, nodes[i])), false);
    W.SetTextAngle(angle);
    W.SetTextFont(font);
  }
  if (s.KreslitZnackyBoduDeviruKotlina) {
    // The markers take the trough's colours for this drawing only, restored even if a symbol fails.
    struct Restore {
      TLoadSymbolSettings& Symbols;
      // Copied when the struct is built, before the colours below change.
      const TLoadSymbolSettings Saved = Symbols;
      ~Restore() { Symbols = Saved; }
    } restore{LoadSymbolSettings()};
    restore.Symbols.PointColors = MakeSymbolColors4(marker, line, restore.Saved.PointColors.Spare, line);
    // Switches on one part bit and keeps the others as set.
    restore.Symbols.PointParts |= 1;
    for (const TXYPt& p : points) DrawPointSymbolDefault(W, p, false);
  }
}
