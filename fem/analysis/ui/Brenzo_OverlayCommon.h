#pragma once
// What the result overlay layers (displacement vectors, principal-stress crosses, settlement
// trough) share: the link to the analysis frame, the colour of an inactive layer, the pair of
// displacement quantities and the drawn point of a mesh node. Main thread only.

#include "RCWinGDI.h"
#include "XYPoints.h"

#include <cstdint>

class TBrenzoBase;
class TBrenzoFaze;
class TBrenzoNastaveniKresby;
class TQelLayer;
class TQMKVysledky;

// Every layer in its own colour, active or not (a switch of the drawing for print and export).
extern bool DrawAllInColour;
// Inactive layers are drawn in this grey unless DrawAllInColour is on.
inline constexpr TColor kInactiveLayerColour = 0xC0C0C0;
// The thinnest line of the drawing, in paper millimetres.
inline constexpr double kBaseLineWidth = 0.1;

// What the overlay layers ask of the analysis frame: which analysis it shows (0 the stress
// analysis, 1 the stability analysis). The frame implements it.
class IBrenzoVypocetFrame {
 public:
  virtual std::int32_t GetAnalysisKind() const = 0;

 protected:
  ~IBrenzoVypocetFrame() = default;
};

// Own when the layer is active or every layer is drawn in colour, else the inactive grey.
TColor OverlayLayerColour(const TQelLayer& Layer, std::int32_t Own);

// The document's result drawing settings; nullptr when it has none of that class.
TBrenzoNastaveniKresby* OverlaySettings(const TBrenzoBase& Document);

// The quantities of the horizontal and vertical displacement: the computed ones (2, 3) when
// Computed, else the stage's (0, 1).
struct TDisplacementPair {
  std::int32_t X = 0, Z = 1;
};
TDisplacementPair DisplacementPair(bool Computed);

// The value of a quantity at a mesh node; 0 for a node the results do not reach.
double OverlayValue(const TQMKVysledky& Results, std::int32_t Quantity, std::int32_t Node);

// The model point of mesh node Node: the node itself, or moved by the settings' scale factor times
// its displacement when the deformed mesh is drawn. Not yet height-exaggerated.
TXYPt OverlayNodePoint(const TBrenzoBase& Document, const TBrenzoNastaveniKresby& Settings,
                       const TQMKVysledky& Results, TDisplacementPair Pair, std::int32_t Node);

// Pen width of the settings' line width and the matching text height, in paper millimetres.
double OverlayPenWidthMM(const TBrenzoNastaveniKresby& Settings);
double OverlayTextHeightMM(const TBrenzoNastaveniKresby& Settings);
