#pragma once
// Drawing routines that the canvas layers of the geotechnical programs share: the diagram of values
// along the depth of a vertical profile (a point row drawn as a curve, optionally hatched, with
// markers, value labels, a zero line and a scale bar), a stand-alone scale bar, a labelled scale
// axis, five shared line styles, six-colour sets, the colour conversions of black-and-white output,
// the vertical exaggeration of drawings with its point conversions and its note on the drawing,
// point texts, text with switched fonts, and a small settings record with its stream form.
//
// Everything is drawn through the drawing world only. The line styles, the shared fonts and the
// height exaggeration are process-wide state of the module, created on first use and read and
// changed on the main thread only.

#include "FormatIntf.h"
#include "RCWinGDI.h"
#include "VGLLines.h"
#include "VGLWorld.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TQLRadaBodu;

namespace velt {

inline constexpr char kGrSuppUnit[] = "QLZ_GrSupp";

// ---- colour sets --------------------------------------------------------------------------------

// The six colours of a profile diagram.
enum TColorSetIndex : std::int32_t {
  csCurve = 0,
  csMarkers = 1,
  csLabels = 2,
  csHatching = 3,
  csScaleBar = 4,
  csZeroLine = 5,
};
using TColorSet = std::array<TColor, 6>;

TColorSet MakeColorSet(TColor C0, TColor C1, TColor C2, TColor C3, TColor C4, TColor C5);
TColorSet FillColorSet(TColor C);

// ---- profile diagram ----------------------------------------------------------------------------

// Flags of DrawProfilColumn.
inline constexpr std::uint32_t pfDraw = 1u << 0;            // draw at all
inline constexpr std::uint32_t pfCentredThick = 1u << 1;    // centred, thick (0.8 mm) curve
inline constexpr std::uint32_t pfMarkers = 1u << 2;         // point markers allowed
inline constexpr std::uint32_t pfEveryPoint = 1u << 3;      // markers and labels at every point
inline constexpr std::uint32_t pfBreakPoints = 1u << 4;     // ... only at points with the break mark
inline constexpr std::uint32_t pfZeroLine = 1u << 5;
inline constexpr std::uint32_t pfHatch = 1u << 6;           // hatch between the zero line and the curve
inline constexpr std::uint32_t pfScaleBar = 1u << 7;
inline constexpr std::uint32_t pfCentred = 1u << 8;         // centred, normal curve
inline constexpr std::uint32_t pfAbsolute = 1u << 9;        // labels show absolute values
inline constexpr std::uint32_t pfValueOnly = 1u << 10;
inline constexpr std::uint32_t pfDepthOnly = 1u << 11;
inline constexpr std::uint32_t pfMirrored = 1u << 12;       // values grow to the left from the right edge
inline constexpr std::uint32_t pfThick = 1u << 13;          // thick (0.8 mm) curve
inline constexpr std::uint32_t pfRightLabelRight = 1u << 14;  // centred bar: right label aligned right

// The pattern item that hatches the diagram's area.
inline constexpr char kProfilHatchName[] = "ZEMINA_30_120_PLNA";

// Draws the point row (X the depth, Y the value) as a diagram in Rect (world units). ValueRange
// -1 takes the range from the values, any other value is the range itself (at least 0.1). The
// value and depth scales (world units per unit of value and of depth) are returned; a row that
// is empty, a cleared pfDraw or points that all share one depth draw nothing and leave both
// scales as they were. pfCentredThick together with pfCentred raises internal error 1 of
// "QLZ_GrSupp". A label is left out where it would lie over one written before it or run into it
// (less than kLabelClearanceMM of paper beside it); Placed, when given, holds the labels' rectangles
// (world units) already written in the column, another course drawn over the same one, and gets
// this row's.
void DrawProfilColumn(TWorld& World, const TXYRect& Rect, const TQLRadaBodu& Row, double& ValueScale,
                      double& DepthScale, const std::string& Unit, const TColorSet& Colors, std::uint32_t Flags,
                      std::int32_t ValueRange, std::vector<TXYRect>* Placed = nullptr);

// Half the width, in the world's present font, of the wider of the two texts that a diagram's scale
// bar writes centred on its far end: the end value EndValue and the unit. A diagram whose far end
// stands at a view's edge needs that much room beyond the edge, or the view cuts both texts.
double ScaleBarEndHalfWidth(TWorld& World, double EndValue, const std::string& Unit);

// The least paper between two labels of a diagram side by side: that of every text.
inline constexpr double kLabelClearanceMM = kTextClearanceMM;

// Whether a label in Rect (world units, either corner order) would lie over one of Placed, or over
// a text the world has written in this drawing (TWorld::WrittenTexts), or run into it side by side,
// closer than kLabelClearanceMM; the labels of a drawing that leaves such a label out are placed so
// that none overlaps another.
bool LabelRunsInto(const TWorld& World, const TXYRect& Rect, const std::vector<TXYRect>& Placed);

// A scale bar of value R drawn L world units long from P (centred on P when Centred), turned about
// P by AngleDeg degrees. TickCount small ticks stand at equal steps along the bar (none below 2),
// TickCount div 4 main ticks likewise (none below 2). A bar of 21 ticks, no angle and labels is
// the bar of the diagrams.
void DrawScaleBar(TWorld& World, TXYPt P, bool Centred, bool ShowLabels, std::int32_t TickCount, double AngleDeg,
                  TColor Color, const std::string& Unit, bool Mirrored, double R, double L);

// A horizontal axis from Start to End (X of a point is its value) with a labelled main tick at
// every Step from StartValue and N small ticks per step, then a main tick at EndValue. Labels are
// written in Format (the main length's when nil). N < 1 or Step <= 0 draws the line and the two
// end ticks only.
void DrawScaleAxis(TWorld& World, TXYPt Start, TXYPt End, TColor Color, std::int32_t N, double Step,
                   double EndValue, double StartValue, format::IFloatFormatAttr* Format = nullptr);

// ---- line styles and fonts ----------------------------------------------------------------------

// The five shared patterned line styles, numbered 1 to 5: dashes, dense dashes, small crosses,
// zigzag and square wave, each a repeating pattern of paper millimetres. Another number raises
// internal error 2 of "QLZ_GrSupp".
inline constexpr std::int32_t kSharedLineStyleCount = 5;
TLine& SharedLineStyle(std::int32_t Number);
// The pattern period of a shared style in paper millimetres.
double SharedLineStylePeriod(std::int32_t Number);

// The three shared text fonts, filled by the program; font 0 writes the exaggeration note and the
// scale axis. Another index raises internal error 3 of "QLZ_GrSupp".
inline constexpr std::int32_t kSharedTextFontCount = 3;
inline constexpr std::int32_t kNoteFont = 0;
TTextFont& SharedTextFont(std::int32_t Index);
// The shared note font in Color, as the world's text font and text colour.
void SetNoteFont(TWorld& World, TColor Color);
// The platform's sans and monospace faces the programs' drawing fonts use.
inline constexpr char kSansFace[] = "DejaVu Sans";
inline constexpr char kMonoFace[] = "DejaVu Sans Mono";

// ---- colour conversions -------------------------------------------------------------------------

// FullColours: the world's default conversions (colours as they are); otherwise black and white:
// white stays white, every other colour becomes black.
void SetColorConversions(bool FullColours, TColorConversions& Conversions);
// C becomes white and white becomes black (a view printed or copied on its own background).
void MakeColorConversion(TColor C, TColorConversions& Conversions);

// ---- height exaggeration ------------------------------------------------------------------------

// The factor by which drawings stretch the vertical coordinate; 1.0 until the drawing settings
// change it.
double NasobitelVysky();
void SetNasobitelVysky(double Factor);

TXYPt XYPtToDisplay(TXYPt P);
TXYPt RemoveHeightExaggeration(TXYPt P);
// The same as RemoveHeightExaggeration: a point clicked on the canvas back to the model.
inline TXYPt XYPtFromDisplay(TXYPt P) { return RemoveHeightExaggeration(P); }
double RemoveHeightExaggerationValue(double V);
// Writes "Nás. výšky: " and the factor in the top-left corner of the shown drawing; nothing at
// factor 1.0.
void DrawHeightExaggeration(TWorld& World);

// ---- texts --------------------------------------------------------------------------------------

// "[x;y]" in mode 1, otherwise "[x;" CR "y]"; numbers in the main length's format.
std::string XYPtToText(TXYPt P, std::int32_t Mode);

// Writes Text from P character by character: "\S" switches to Special (its Latin letters become
// the Greek letters they stand for), "\N" back to Normal; a backslash before any other character
// is dropped.
void DrawSwitchedFontText(TWorld& World, TXYPt P, const std::string& Text, std::uint8_t Flag,
                          const TTextFont& Special, const TTextFont& Normal, TColor Color);

// ---- settings record ----------------------------------------------------------------------------

struct TSettingsRecord {
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::array<double, 4> D{};
  std::array<double, 3> E{};
};

// A and B equal and every double within 1e-6.
bool SameSettingsRecord(const TSettingsRecord& X, const TSettingsRecord& Y);
// 192 bytes: A, B, D1..D4 five times, E1..E3. Reading keeps the last of the five D groups.
void WriteSettingsRecord(TStream& Stream, const TSettingsRecord& Record);
void ReadSettingsRecord(TStream& Stream, TSettingsRecord& Record);

}  // namespace velt
