#pragma once
// The bridge abutment's shapes and the older bridge standard's material tables.
//
// Section coordinates: x from the front towards the backfill, x = 0 at the back face of the
// ballast wall; y the depth below the top of the ballast wall. The section outline always has 13
// points in a fixed order (coinciding points stay), so that every caller can name a point by its
// number (from 1). Plan coordinates put the back edge of the heel at x = 0 and run y along the
// abutment from the end of the right wing.

#include "HXOPoly.h"
#include "KVTypes.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVizivProcTextUnit[] = "OBI_VIZIV_PROC_PAS";
extern std::int32_t VizivProcTextBase;
const std::vector<std::string>& VizivProcCzechTexts();

// The dimensions of the abutment's cross-section.
struct TVizivRez {
  double k1 = 7.0;   // stem height, bearing-shelf level to the top of the toe's slope
  double k2 = 0.4;   // height of the sloped top of toe and heel
  double k3 = 1.0;   // footing thickness at its edges
  double k4 = 2.0;   // toe projection
  double s1 = 0.0;   // front-face batter 1 : s1 (0.001 or less: vertical)
  double k5 = 1.0;   // bearing-shelf width in front of the ballast wall
  double k6 = 2.0;   // heel length from the lower back face
  double k7 = 1.5;   // ballast-wall height
  double k8 = 0.8;   // ballast-wall thickness
  double k9 = 1.0;   // types 2..4: vertical part of the back face below the ballast wall
  double k10 = 1.5;  // type 3: height of the corbel's sloped underside
  double k11 = 1.0;  // types 2, 4: offset of the lower back face backwards; type 3: forwards
  double RezervaReal1 = 0.0;  // parked by the import of older data (bearing position)
  double RezervaReal2 = 0.0;  // parked by the import of older data (bearing height)
  std::int32_t TypOpery = 3;  // shape type 1..4
};

class TVizivGeometrie;

// The shape type's default dimensions (k9..k11 by type, s1 0). Internal error 1 of "Viziv_Proc"
// for a type outside 1..4.
void VizivSetDefaultDimensions(TVizivRez& Rez);
// Another shape type: stores it, then sets the back-face dimensions it needs (type 4 only k11).
// Internal error 3 of "Viziv_Proc" for a type outside 1..4, after the type has been stored.
void VizivChangeType(std::int32_t Type, TVizivRez& Rez);
// The 13 points of the section outline into Outline (emptied first). Internal error 2 of
// "Viziv_Proc" for a type outside 1..4.
void VizivSectionPolygon(const TVizivRez& Rez, TXYPtList& Outline);
// The check of the section as a whole: empty when its outline does not cross itself, else the
// refusal (Czech) naming the dimension to mend. A type outside 1..4 is left to the outline's
// internal error. Changed names the dimension the user changed last ("k11"), which the refusal
// names when putting it back alone mends the shape.
std::string VizivSectionCheck(const TVizivRez& Rez, const std::string& Changed = {},
                              double ChangedWas = std::numeric_limits<double>::quiet_NaN());
// The side view of one wing (left, or the right one for the asymmetric types) against the
// section outline; empty for wing type 4.
std::unique_ptr<velt::THXPolygon> VizivWingPolygon(const TXYPtList& Outline, const TVizivGeometrie& Geometry,
                                                   bool Left);
// The horizontal run of the battered front face (0 for a vertical one).
double VizivBatterRun(const TVizivRez& Rez);
// The x of the back edge of the heel in section coordinates.
double VizivHeelBackX(const TVizivRez& Rez);

// A plan rectangle: x from X1 to X2, y from Y1 to Y2.
struct TVizivPlanRect {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct TVizivPlan {
  TVizivPlanRect Body, Footing, BallastWall;
};
TVizivPlan VizivPlan(const TVizivGeometrie& Geometry);

// ---- Tables of the older bridge standard -------------------------------------------------------

// Concrete grades 80..250: E, the allowed mean, edge and toe compressive stresses and the allowed
// tensile stress, the stresses times Scale. False (values 0) outside the range; the name always.
struct TOldConcrete {
  double E = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
  std::string Name;
};
bool OldConcreteValues(double Grade, double Scale, TOldConcrete& Values);
// Concrete grades 170..500 for reinforced concrete: E, D2..D6 (stresses times Scale).
struct TOldConcrete2 {
  double E = 0, D2 = 0, D3 = 0, D4 = 0, D6 = 0, D5 = 0;
  std::string Name;
};
bool OldConcreteValues2(double Grade, double Scale, TOldConcrete2& Values);
// Reinforcing steel type 0..8 with the bar diameter [mm]: the two strengths times Scale. Types 4
// to 8 need a concrete grade of 250 or more: false with 0.01 and the name explained.
struct TOldSteel {
  double R1 = 0.01, R2 = 0.01;
  std::string Name;
};
bool OldSteelValues(double Grade, std::int32_t Type, double Diameter, double Scale, TOldSteel& Values);

// The grade index of the materials' concrete lists (0..13, 14 for another grade) and the steel
// type of an older steel code.
std::int32_t OldConcreteGradeIndex(std::int32_t Grade);
std::int32_t OldSteelTypeIndex(std::int32_t Code);
