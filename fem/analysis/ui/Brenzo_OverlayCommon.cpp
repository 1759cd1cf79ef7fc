#include "Brenzo_OverlayCommon.h"

#include "Brenzo_Base.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "QLZ_LayerUi.h"

bool DrawAllInColour = false;

TColor OverlayLayerColour(const TQelLayer& Layer, std::int32_t Own) {
  return Layer.Active() || DrawAllInColour ? static_cast<TColor>(Own) : kInactiveLayerColour;
}

TBrenzoNastaveniKresby* OverlaySettings(const TBrenzoBase& Document) {
  return dynamic_cast<TBrenzoNastaveniKresby*>(Document.NastaveniKresby.get());
}

TDisplacementPair DisplacementPair(bool Computed) { return Computed ? TDisplacementPair{2, 3} : TDisplacementPair{0, 1}; }

double OverlayValue(const TQMKVysledky& R, std::int32_t Quantity, std::int32_t Node) {
  const auto& v = R.GetQuantity(Quantity).Values;
  // Results sized to an older mesh count as zero rather than a read out of range.
  return Node >= 0 && static_cast<std::size_t>(Node) < v.size() ? v[static_cast<std::size_t>(Node)] : 0.0;
}

TXYPt OverlayNodePoint(const TBrenzoBase& Document, const TBrenzoNastaveniKresby& Settings,
                       const TQMKVysledky& Results, TDisplacementPair Pair, std::int32_t Node) {
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  TXYPt p = mesh->MeshNodes[static_cast<std::size_t>(Node)];
  if (Settings.DeformovanaSit) {
    p.X += Settings.NasobekZkresleni * OverlayValue(Results, Pair.X, Node);
    p.Y += Settings.NasobekZkresleni * OverlayValue(Results, Pair.Z, Node);
  }
  return p;
}

double OverlayPenWidthMM(const TBrenzoNastaveniKresby& Settings) { return Settings.VelikostPopisu * kBaseLineWidth; }
double OverlayTextHeightMM(const TBrenzoNastaveniKresby& Settings) { return Settings.VelikostPopisu; }
