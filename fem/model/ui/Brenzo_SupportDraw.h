#pragma once
// The drawing steps that the finite-element model's layers share: direction arrows of lines,
// beam hinges, arcs and circles as polylines, beam outlines, load trapezoids, support reactions,
// internal-force diagrams of beams and contacts with their scaling maxima, region labels and
// region hints, and the two line styles of anchors.
//
// Everything draws into a drawing world, so screen, print and image look the same, and takes
// every model point through the drawing's height exaggeration first. Sizes on paper are in
// millimetres. Main thread only.

#include "Brenzo_Supp2.h"
#include "RCWinGDI.h"
#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>

class TBrenzo_LinieBase;
class TBrenzo_DediraPrvek;
class TBrenzo_DediraPrvekList;
class TBrenzo_KontaktList;
class TBrenzoPodepreni;
class TBrenzoKotva;
class TBrenzoKotvaList;
class TBrenzo_OblastiList;
class TBrenzoNastaveniKresby;

namespace velt {
class TWorld;
class TLine;
}  // namespace velt

// Points of arcs and circles drawn as polylines.
inline constexpr std::int32_t kArcPolylinePoints = 50;

// A model point as drawn (its height exaggerated).
TXYPt ExaggeratedPoint(const TXYPt& P);
void ExaggeratePoints(std::vector<TXYPt>& Points);
void ExaggeratePolygons(std::vector<std::vector<TXYPt>>& Polygons);

// ---- lines --------------------------------------------------------------------------------------

// The direction (degrees, [0, 360)) in which a segment or an arc leaves its start, measured on the
// drawing. False for a circle, which has no start; another kind is internal error Error.
bool LineStartDirection(const TBrenzo_LinieBase& Line, double& Angle, std::int32_t Error = 9);
// A small arrow head at the line's start showing its direction; nothing for a circle.
void DrawLineDirectionArrow(velt::TWorld& W, const TBrenzo_LinieBase& Line, TColor Color);

// The arc (Kind 1, from Start to End about Centre, counter-clockwise when Ccw) or circle (Kind 2)
// as a polyline of model points: 50 points, a circle closed by its first point again. Another
// kind is internal error 3.
std::vector<TXYPt> ArcPolylinePoints(std::int32_t Kind, bool Ccw, const TXYPt& Start, const TXYPt& End,
                                     double Radius, const TXYPt& Centre);
// The same polyline exaggerated and drawn piece by piece, with Style when given.
void DrawArcPolyline(velt::TWorld& W, velt::TLine* Style, std::int32_t Kind, bool Ccw, const TXYPt& Start,
                     const TXYPt& End, double Radius, const TXYPt& Centre);

// The line, or its parallel OffsetMM paper millimetres to its left (positive) or right
// (negative), stroked with Style (a plain line without one). An arc keeps its centre and changes
// its radius, a circle likewise, the side following its direction. A parallel that cannot be
// built is not drawn; a bad kind is internal error 10.
void DrawOffsetLine(velt::TWorld& W, const TBrenzo_LinieBase& Line, velt::TLine* Style, double OffsetMM);

// ---- beams --------------------------------------------------------------------------------------

// Where the hinge circles of a line stand on the drawing: Distance (world) along the line from the
// ends that JointCode names (1 start, 2 end, 3 both), so that a circle of that radius touches the
// end. An end where no such point exists gets no hinge; a bad kind is internal error 35.
std::vector<TXYPt> HingeCentres(const TBrenzo_LinieBase& Line, std::int32_t JointCode, double Distance);
// Hinge circles of 1 mm at the ends that the beam's joints name.
void DrawBeamHinges(velt::TWorld& W, const TBrenzo_DediraPrvek& Beam, TColor Color);

// The closed outline of a line drawn Width wide (on the drawing). A width not above 0 gives an
// empty outline and success; an arc whose inner side shrinks to nothing fails. A bad kind is
// internal error 4.
bool BeamOutlinePolygon(const TBrenzo_LinieBase& Line, double Width, std::vector<TXYPt>& Out);
// The rectangle Width wide around the segment A-B, closed; false when A and B coincide.
bool SegmentBandPolygon(const TXYPt& A, const TXYPt& B, std::vector<TXYPt>& Out, double Width);

// ---- loads --------------------------------------------------------------------------------------

// One load trapezoid as drawn: the closed outline (base start, top start, top end, base end,
// base start) and where the two labels stand. When the axis from A to B points leftwards (its
// angle in [90, 270) degrees) the trapezoid is built from B to A with the side inverted, so the
// figure stays where it was and its texts read upright; Swapped tells so.
struct TLoadTrapezoid {
  std::vector<TXYPt> Outline;
  TXYPt LabelStart{}, LabelEnd{};
  std::string TextStart, TextEnd;
  double AxisAngle = 0;  // degrees, of the axis as built
  bool Swapped = false;
};
// Ha, Hb: ordinates in paper millimetres (signed); Side +1 left of A-B, -1 right; Mm: world
// length of one paper millimetre. EndA/EndB: the piece ends the whole load there.
TLoadTrapezoid LoadTrapezoidGeometry(TXYPt A, TXYPt B, double Ha, double Hb, const std::string& La,
                                     const std::string& Lb, bool EndA, bool EndB, std::int32_t Side, double Mm);
void DrawLoadTrapezoid(velt::TWorld& W, TXYPt A, TXYPt B, double Ha, double Hb, const std::string& La,
                       const std::string& Lb, bool EndA, bool EndB, bool Hatch, std::int32_t Side);

// The two distributed loads of a beam: the first direction with start and end values Q1a, Q1b,
// the second with Q2a, Q2b.
struct TBeamLoads {
  double Q1a = 0, Q1b = 0, Q2a = 0, Q2b = 0;
};
// The ordinates (paper mm) at the points of a load's polyline: the value runs linearly from Start
// at the first point to End at the last, and MaxLoad in absolute value is 10 mm.
std::vector<double> BeamLoadOrdinates(std::size_t Points, double Start, double End, double MaxLoad);
// Ordinates: the largest absolute value MaxLoad gives 10 mm, the others in proportion. The first
// direction stands on the left of the axis, the second on the right; an arc or circle is drawn
// piece by piece along its polyline, the ordinate running linearly from start to end. A bad kind
// is internal error 33.
void DrawBeamLoads(velt::TWorld& W, const TBrenzo_LinieBase& Line, const TBeamLoads& Loads, double MaxLoad,
                   bool Hatch, bool Labels, TColor Color);

// ---- supports -----------------------------------------------------------------------------------

// One reaction arrow: direction (0 horizontal, 90 vertical, turned by 180 for a negative value),
// the paper offset of its tail along its direction (0, or -5 mm for a negative value, so that it
// points at the support) and its label.
struct TReactionArrow {
  double Angle = 0;
  double OffsetMM = 0;
  double Value = 0;
};
// The reactions whose magnitude exceeds 0.001, horizontal first.
std::vector<TReactionArrow> ReactionArrows(const TBrenzoPodepreni& Support);
void DrawSupportReactions(velt::TWorld& W, const TXYPt& Point, const TBrenzoPodepreni& Support, TColor Color);

// ---- result diagrams ------------------------------------------------------------------------------

// The colour, pen and label choices of a diagram, from the drawing settings.
struct TDiagramStyle {
  TColor Colors[5] = {clRed, clBlue, clGreen, 0xFF00FF, 0x808000};  // quantities 1 to 5
  TColor PositiveNormalColor = 0x800000;                           // quantity 2 of 0 or more
  bool ShowValues = false;
  bool Fill = true;
  bool Thick = false;
  double LabelSize = 3;  // mm
};
TDiagramStyle DiagramStyleFromSettings(const TBrenzoNastaveniKresby& Settings);

// The diagram of one element between its nodes A and B (model points) with end values Va, Vb of
// quantity 1 to 5 (internal error 38 else): ordinates value * Scale / Max in paper millimetres, a
// positive one on the element's left seen from A towards B. Nothing when |Max| < 1e-6 or both
// ordinates are negligible.
void DrawElementDiagram(velt::TWorld& W, const TXYPt& A, const TXYPt& B, std::int32_t Quantity, double Va,
                        double Vb, double Scale, double Max, const TDiagramStyle& Style);
// The internal-force diagram of a beam (quantities 1 to 5) or contact (1, 2) over its element
// results of set 0 or 1 (internal error 16 else); a quantity outside 1..5 is internal error 12.
// A beam's forces are drawn as its report prints them (`BeamForcesAt`): a positive moment on the
// left of the beam's direction, opposite the right-hand face it stretches, on every element alike.
void DrawLineResultDiagram(velt::TWorld& W, const TBrenzo_LinieBase& Line, std::int32_t Quantity,
                           std::int32_t Set, const TDiagramStyle& Style, double Scale, double Max);
// The largest absolute start or end value of the quantity over every beam (quantities 4 and 5
// over the beams' side contacts) or contact (1 normal, 2 shear stress), for scaling.
double MaxBeamResult(std::int32_t Set, std::int32_t Quantity, const TBrenzo_DediraPrvekList& Beams);
double MaxContactResult(std::int32_t Set, std::int32_t Quantity, const TBrenzo_KontaktList& Contacts);

// The force diagram along a geo-reinforcement from the forces of its pieces, of the stress (0)
// or stability (1) analysis (internal error 41 else). Nothing when |Max| < 1e-6.
void DrawAnchorResults(velt::TWorld& W, const TBrenzoKotva& Anchor, std::int32_t Quantity, double Scale, double Max,
                       const TDiagramStyle& Style, TColor Color);
// The largest absolute piece force over the geo-reinforcements of the list (internal error 39
// for a quantity other than 0 or 1).
double MaxAnchorResult(std::int32_t Quantity, const TBrenzoKotvaList& Anchors);

// ---- displacements of beams --------------------------------------------------------------------

// The direction at a node of a polyline (degrees) across which displacements are shown, and the
// displacement's components along it and across it. At an end (Previous or Next equal to Node)
// the direction of the end piece minus 90 degrees, inside the bisector of the directions towards
// the two neighbours; all three points equal give zeros.
struct TLocalDisplacement {
  double Angle = 0;
  double Along = 0;
  double Across = 0;
};
TLocalDisplacement LocalDisplacementComponents(const TXYPt& Previous, const TXYPt& Node, const TXYPt& Next, double Dx,
                                               double Dz);
// The normal displacements (model units) of the beam's mesh line at its nodes in polyline order,
// from the node displacements Dx, Dz (millimetres, indexed by mesh node).
struct TNodeDisplacement {
  TXYPt Point{};
  double Angle = 0;
  double Value = 0;
};
std::vector<TNodeDisplacement> BeamNodeDisplacements(const velt::fem::TQMKLinie& MeshLine,
                                                     const IBrenzoDocument& Document, const std::vector<double>& Dx,
                                                     const std::vector<double>& Dz);
double MaxBeamDisplacement(const velt::fem::TQMKLinie& MeshLine, const IBrenzoDocument& Document,
                           const std::vector<double>& Dx, const std::vector<double>& Dz);
// The displacement diagram: ordinates value * Scale / Max (mm) across the beam, joined from node
// to node and hatched when the style fills; labels in millimetres. Nothing when |Max| < 1e-6.
void DrawBeamDisplacements(velt::TWorld& W, const velt::fem::TQMKLinie& MeshLine, const IBrenzoDocument& Document,
                           const std::vector<double>& Dx, const std::vector<double>& Dz, double Scale, double Max,
                           const TDiagramStyle& Style, TColor Color);

// ---- regions --------------------------------------------------------------------------------------

// What the tunnel edition applies to a region in a stage: a swelling-pressure change and a
// temperature change, each only when its flag is set.
struct TRegionHintLoads {
  bool Swelling = false;
  double PressureChange = 0;
  bool Heating = false;
  double TemperatureChange = 0;
};
// "(n):soil" with the region's index + 1; "(nepřiřazeno)" in place of the soil when the list is
// missing, the index outside it or the region without soil. With Loads, ";dTlak=" and the
// pressure change with its unit when swelling is applied, and ";dT=" with the temperature change
// and "st." when heating is.
std::string RegionHint(std::int32_t Index, const TBrenzo_OblastiList* Regions, const TRegionHintLoads* Loads = nullptr);
// A swelling pressure in the stress quantity's format and its unit ("kPa" before the quantity
// objects exist); a temperature with two decimals and its unit.
std::string SwellingPressureText(double Value);
std::string SwellingPressureUnit();
std::string TemperatureText(double Value);
std::string TemperatureUnit();
// Whether a drawn point lies inside or on the outline of the meshed region Index, and inside or on
// none of its openings. False without a mesh or for an index the mesh does not hold.
bool PointInRegion(std::int32_t Index, const TXYPt& P, const IBrenzoDocument& Document);
// Writes Name, or " n " with Number, at 3 mm just inside the outline left of its inner point, on
// a box of the background colour. Nothing when no place is found.
void DrawRegionLabel(velt::TWorld& W, const std::vector<TXYPt>& Outline, TColor Color, const std::string* Name,
                     std::int32_t Number, TColor Background = clWhite);

// ---- anchors --------------------------------------------------------------------------------------

// The two pattern styles an anchor's line is stroked with, made on first use and freed when the
// program's units are finalised.
velt::TLine& AnchorLineStyleA();
velt::TLine& AnchorLineStyleB();
bool AnchorLineStylesMade();
void FreeAnchorLineStyles();
