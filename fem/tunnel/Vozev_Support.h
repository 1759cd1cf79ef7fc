#pragma once
// The lining-shape templates of the lining designer: six parametric outlines of a tunnel vault over
// an open invert, their parameters, the routine that turns a template and its parameters into one
// generated outline at an insertion point, and the routine that turns that outline into free
// points, free lines and beams of a document. Coordinates are model coordinates in metres (x to
// the right, the second coordinate upwards), angles in degrees. Main thread only; no Qt.

#include "KVTypes.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBrenzoBase;
class TBrenzo_DediraPrvek;

inline constexpr char kVozevSupportUnit[] = "Vozev_Support";

// One parameter value of a template: kind 1 real (`Real`), 2 integer (`Integer`).
struct TDataGenerItem {
  std::int32_t Kind = 1;
  double Real = 0.0;
  std::int32_t Integer = 0;
};
// The parameters of a template, in the order of its parameter table.
using TDataGenerArr = std::vector<TDataGenerItem>;

// What a template's parameter is: its label (with the symbol-font marks of the dialog's labels:
// "\S" symbol font, "\N" back, "\_" subscript, "\-" its end), its quantity, kind and range.
struct TGenerParamDef {
  enum : std::int32_t { kLength = 0, kAngle = 1, kCount = 2 };
  const char* Label;
  std::int32_t Quantity;
  std::int32_t Kind;  // 1 real, 2 integer
  double Min, Max;
  bool MinIncluded, MaxIncluded;
  double Standard;
};

// The parameter table of a template 1..6 (empty for another number) and its picture's resource.
const std::vector<TGenerParamDef>& GenerTemplateParams(std::int32_t Template);
std::string GenerTemplatePicture(std::int32_t Template);
// The standard values of a template; another template is internal error 5 of the dialog's unit.
TDataGenerArr StandardGenerParams(std::int32_t Template);

// One generated outline. The fields after `Template` serve only the templates named. Directions
// are those of an arc from its first to its second point as the insertion makes it (0 clockwise,
// 1 counter-clockwise): the vault from the start to the end point (0: counter-clockwise from the
// end to the start, over the crown), each wall from its foot to its end at the vault.
// The record owns its beam clone and (template 4) its point list; whoever regenerates into it
// replaces both.
struct TGenerTvar_Rec {
  TGenerTvar_Rec();
  ~TGenerTvar_Rec();
  TGenerTvar_Rec(TGenerTvar_Rec&&) noexcept;
  TGenerTvar_Rec& operator=(TGenerTvar_Rec&&) noexcept;
  // A copy clones the beam and the point list.
  TGenerTvar_Rec(const TGenerTvar_Rec& Other);
  TGenerTvar_Rec& operator=(const TGenerTvar_Rec& Other);

  std::int32_t Failed = 0;  // 1 when the parameters admit no shape
  TXYPt Start{0, 0};        // left end of the vault (template 4: P0)
  TXYPt End{0, 0};          // right end of the vault (template 4: P1)
  TXYPt Centre{0, 0};
  double Radius = 0.0;
  std::uint8_t Direction = 0;
  bool BeamFlag = false;
  std::unique_ptr<TBrenzo_DediraPrvek> Beam;
  std::int32_t Template = 0;  // set by the record's owner before each generation
  std::int32_t SegmentCount = 0;
  TXYPt Third{0, 0};
  std::unique_ptr<TXYPtList> Points;
  TXYPt LeftFoot{0, 0}, RightFoot{0, 0};  // template 6: the tangent points T' and T
  TXYPt LeftCorner{0, 0}, RightCorner{0, 0};
  TXYPt LeftCentre{0, 0}, RightCentre{0, 0};
  std::uint8_t LeftDirection = 0, RightDirection = 1;
  double FloorDepth = 0.0;
  double HalfWidth = 0.0;
  double WallRadius = 0.0;
};

// Fills Rec with the outline of Template from Params at the insertion point C; the beam is cloned
// into the record when given, the flag stored as it comes. Answers the text to show when the
// parameters admit no shape (Rec.Failed is then 1), else an empty text. Another template is
// internal error 2; an array that does not fit the template's table internal error 4.
std::string GenerateTvar(const TDataGenerArr& Params, std::int32_t Template, const TXYPt& C, TGenerTvar_Rec& Rec,
                         const TBrenzo_DediraPrvek* BeamElement, bool BeamFlag);

// Turns a generated outline into free points and free lines of the document (a point that is
// already there is reused), each line with a beam in the current phase when the record asks for
// one. Every element that fails tells its own message and is left out; the answer is always true.
bool InsertGeneratedShape(const TGenerTvar_Rec& Shape, TBrenzoBase& Document);
