#pragma once
// Engineering symbols of the pictures: force arrows with a value label, distributed (line) loads
// drawn as rows of arrows, moments, spring supports, support symbols (fixed, pinned, roller,
// guided, hinge, rotational spring) and point markers with coordinate or number labels.
//
// Every symbol is built from composite positions whose paper part carries the symbol's size, so
// a symbol keeps its printed size whatever the zoom, and is drawn only through the world's
// primitives: it prints, exports and is measured in the bounds and extent modes like any other
// drawing. The routines are plain functions taking the world first; `flag` is handed on as the
// last (hit) flag of the primitives they call.
//
// The unit's settings and the last distributed load's points are module-wide state of the main
// thread, like the drawing itself.

#include "RCWinGDI.h"
#include "VGLRel.h"
#include "VGLUnits.h"
#include "VGLWorld.h"

#include <array>
#include <cstdint>
#include <string>

namespace velt {

// The colours of a point symbol. `Spare` is kept in the record but no symbol reads it.
struct TSymbolColors {
  TColor Cross = clWhite;
  TColor Label = clWhite;
  TColor Spare = 0x000080;  // maroon
  TColor Number = clWhite;
};
TSymbolColors MakeSymbolColors(TColor Color);
TSymbolColors MakeSymbolColors4(TColor Cross, TColor Label, TColor Spare, TColor Number);
// The colours that the default point symbols use become Color in all four places.
void SetDefaultSymbolColors(TColor Color);

// Tail, tip and the two ends of the head lines of a force arrow.
using TArrowPoints = std::array<TWorldPt, 4>;
// Tail and tip of the start arrow, then tail and tip of the end arrow.
using TLoadPoints = std::array<TWorldPt, 4>;

// The unit's settings; all lengths in paper millimetres. Set by the programs at start.
struct TLoadSymbolSettings {
  double ArrowHalfAngle = 20;  // degrees
  TUnitsValue ArrowHeadLength{3, unMM};
  bool ShowArrowHeads = true;
  bool ShowArrowShafts = true;
  double ZeroTolerance = 1e-5;  // lengths and magnitudes at or below it count as zero
  TUnitsValue ThickSupportWidth{1.0, unMM};
  TUnitsValue SupportGap{2, unMM};
  TUnitsValue SupportHeight{6, unMM};
  TUnitsValue SupportWidth{6, unMM};
  std::int32_t SupportFlip = 1;
  TUnitsValue PointArmA{2, unMM};
  TUnitsValue PointArmB{2, unMM};
  TSymbolColors PointColors{};
  std::uint8_t PointParts = 1;  // cross only
};
TLoadSymbolSettings& LoadSymbolSettings();
// The tails and tips of the two end arrows of the distributed load drawn last.
const TLoadPoints& LastLoadPoints();

// ---- Forces and moments -------------------------------------------------------------------------
// One force arrow of Length (a paper length in its own unit, or unWorld) in direction Theta
// (degrees). Kind 1 starts at the anchor and points away from it, kind 0 ends at the anchor; any
// other kind draws the shaft only. TextMode 0 writes the label along the arrow, 1 horizontally,
// 2 vertically. A zero length draws nothing but still answers its points.
void DrawLoadSymbolCore(TWorld& W, std::int32_t Kind, const TWorldPt& Anchor, TUnitsValue Length,
                        TUnitsValue HeadSize, double Theta, double Alpha, std::int32_t TextMode,
                        const std::string& Text, bool Flag, TArrowPoints& Points);
void DrawForce(TWorld& W, std::int32_t Kind, TXYPt Anchor, TUnitsValue Length, TUnitsValue HeadSize, double Theta,
               double Alpha, std::int32_t TextMode, const std::string& Text, bool Flag, TArrowPoints& Points);
// Text mode 0 with the unit's head half-angle and head length.
void DrawForceDefault(TWorld& W, std::int32_t Kind, TXYPt Anchor, double Theta, TUnitsValue Length,
                      const std::string& Text, bool Flag, TArrowPoints& Points);
void DrawForceDefault(TWorld& W, std::int32_t Kind, const TWorldPt& Anchor, double Theta, TUnitsValue Length,
                      const std::string& Text, bool Flag, TArrowPoints& Points);
// A moment: an arc of Radius about Position with an arrow head at its end; a positive radius
// turns counter-clockwise, a negative one clockwise. Nothing for a radius of about zero.
void DrawMoment(TWorld& W, TXYPt Position, TUnitsValue Radius, TUnitsValue HeadSize, double Theta, double Alpha,
                const std::string& Text, bool Flag);
// A filled triangular arrow head at Base pointing in Direction (radians).
void DrawArrowTriangle(TWorld& W, std::uint8_t Flags, TXYPt Base, double Direction, TUnitsValue Length,
                       TUnitsValue HalfWidth);

// ---- Distributed loads ----------------------------------------------------------------------------
// A load from P1 to P2 whose arrow lengths go linearly from Q1 to Q2 (paper lengths of one unit;
// the caller scales them). Mode: 0 arrows along the line, 1 perpendicular to it, 2 at Beta to it,
// 3 horizontal, 4 vertical, 5 at Beta, 6 horizontal on the vertical projection, 7 vertical on the
// horizontal projection, 8 nothing. Raises "VglLoad" 1 for magnitudes of different units, 11 when
// both are zero, 2 for another mode.
void DrawLineLoadCore(TWorld& W, std::int32_t Kind, std::int32_t Mode, TXYPt P1, TXYPt P2, TUnitsValue Q1,
                      TUnitsValue Q2, TUnitsValue Spacing, TUnitsValue HeadSize, TUnitsValue Gap, double Beta,
                      double Alpha, bool Intermediate, std::int32_t TextMode, const std::string& StartText,
                      const std::string& EndText, bool Flag);
// A uniform load (Q2 = Q1, no start text).
void DrawLineLoad(TWorld& W, std::int32_t Kind, std::int32_t Mode, TXYPt P1, TXYPt P2, TUnitsValue Q,
                  TUnitsValue Spacing, TUnitsValue HeadSize, TUnitsValue Gap, double Beta, double Alpha,
                  bool Intermediate, std::int32_t TextMode, const std::string& Text, bool Flag);

// ---- Supports -------------------------------------------------------------------------------------
// Flip 1 turns the symbol by 180 degrees. Raises "VglLoad" 12 for a label in text mode other
// than 0 with an axis mode other than 0 or 1.
void DrawSpringCore(TWorld& W, std::int32_t Flip, TXYPt Anchor, TUnitsValue Width, TUnitsValue Height,
                    TUnitsValue Gap, double Psi, std::int32_t TextMode, const std::string& Text, bool Flag);
void DrawSpring(TWorld& W, std::int32_t Flip, TXYPt Anchor, double Psi, std::int32_t TextMode, const std::string& Text,
                bool Flag);
// Kind 0 fixed, 1 pinned, 2 roller, 3 guided, 4 post on a double base, 5 hinge, 6 rotational
// spring;
// raises "VglLoad" 4 for another kind and 3 as the spring does for its label.
void DrawSupportSymbolCore(TWorld& W, std::int32_t Flip, std::int32_t Kind, TXYPt Anchor, TUnitsValue Width,
                           TUnitsValue Height, TUnitsValue Gap, double Psi, std::int32_t TextMode,
                           const std::string& Text, bool Flag);
void DrawSupportSymbol(TWorld& W, TXYPt Anchor, std::int32_t Kind, double Psi, const std::string& Text, bool Flag);
// Where DrawSupportSymbolCore with the same arguments writes its label, with the world's text
// alignment and angle set as the symbol sets them for it: a drawing that keeps its labels clear of
// each other draws the symbol without its label and writes the label from there itself. Raises as
// the symbol does.
TWorldPt SupportSymbolLabelAt(TWorld& W, std::int32_t Flip, std::int32_t Kind, TXYPt Anchor, TUnitsValue Width,
                              TUnitsValue Height, TUnitsValue Gap, double Psi, std::int32_t TextMode);

// The three support-symbol sizes (width, height, gap; paper millimetres) that every support and
// spring symbol reads: set for the guard's life and put back however the drawing ends.
class TSupportSymbolSizes {
 public:
  TSupportSymbolSizes(double WidthMM, double HeightMM, double GapMM);
  ~TSupportSymbolSizes();
  TSupportSymbolSizes(const TSupportSymbolSizes&) = delete;
  TSupportSymbolSizes& operator=(const TSupportSymbolSizes&) = delete;
  void Set(double WidthMM, double HeightMM, double GapMM);

 private:
  TUnitsValue Width, Height, Gap;
};

// ---- Point symbols --------------------------------------------------------------------------------
// Parts: 1 cross, 2 label ("[x;y]" without text), 4 two-line label, 8 "[x]", 16 "[y]", 32 the
// number. Raises "VglLoad" 5 for an axis mode other than 0 or 1.
void DrawPointSymbolCore(TWorld& W, const TWorldPt& Position, std::int32_t Number, TUnitsValue ArmA,
                         TUnitsValue ArmB, std::uint8_t Parts, const TSymbolColors& Colors, const std::string& Text,
                         bool Flag, double Psi);
void DrawPointSymbol(TWorld& W, TXYPt Position, std::int32_t Number, TUnitsValue ArmA, TUnitsValue ArmB,
                     std::uint8_t Parts, const TSymbolColors& Colors, const std::string& Text, bool Flag,
                     double Psi);
void DrawPointSymbolDefault(TWorld& W, TXYPt Position, bool Flag);
void DrawPointSymbolAt(TWorld& W, TXYPt Position, bool Flag, double Psi);

}  // namespace velt
