#pragma once
// The plate program's prints and copies of what its windows show: the main drawing (the model in
// input mode, a result drawing with its colour scale in results mode), the graph of values along
// a line and the list of values at a point. Every printed page carries a band of header lines
// that say what is drawn; graphs always print in portrait without disturbing the orientation the
// user keeps for other prints.
//
// The windows are read through the plain descriptions below, which the program's windows fill,
// so that the printing knows nothing of the windows' classes. Every routine runs under the busy
// cursor and never raises: an error is shown as "Při tisku došlo k chybě !" with its message.
// Main thread only.

#include "DS_Items.h"
#include "FormatIntf.h"
#include "PhysUnits.h"
#include "VglTisk.h"
#include "XYPoints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt {
class TCustomGDEClient;
class TCustomStaticSchema;
class TCustomStaticSchemaView;
}  // namespace velt

namespace velt::plate {

class TDSData;

// The unit of the print's internal errors.
inline constexpr char kDSPrintUnit[] = "DS_Print";

// What the print of the main drawing reads of a drawing window.
struct TDSDrawingWindow {
  // The main window's mode: 1 input, 2 results.
  std::int32_t Mode = 0;
  const TDSData* Model = nullptr;
  // Results mode: the result source, the quantity and how it is drawn.
  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  std::int32_t Quantity = 0;
  std::int32_t FillMode = 0;   // 0 none, 1 gradient, 2 iso-areas, 3 iso-lines
  std::int32_t LabelMode = 0;  // 0 none, 1 at mesh nodes, 2 at raster points
  // Bits 0 and 5 reaction forces, bits 1 and 2 reaction moments (others drawn but not named).
  std::uint8_t ReactionFlags = 0;
  // The colour scale has content: the window fills a quantity or draws directions.
  bool ScaleHasContent = false;
  // The extremes of the drawn quantity with its unit and the window's number format.
  std::optional<TMinMaxRec> Extremes;
  units::IFU_Base* QuantityUnit = nullptr;
  format::IFloatFormatAttr* ValueFormat = nullptr;
  units::IFU_Base* ReactionForceUnit = nullptr;
  units::IFU_Base* ReactionMomentUnit = nullptr;
  // The drawing with its view, the colour scale with its view (nil without a scale).
  TCustomGDEClient* Client = nullptr;
  TCustomStaticSchemaView* View = nullptr;
  TCustomStaticSchema* Scale = nullptr;
  TCustomStaticSchemaView* ScaleView = nullptr;
  // The drawing world's user value while the drawing is printed or copied: it tells the layers
  // whose view they draw for.
  void* Arg = nullptr;
};

// What the print of a values-along-a-line window reads.
struct TDSLineWindow {
  const TDSData* Model = nullptr;
  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  // The followed model line (0 none), else the free segment (X1 not given: none).
  std::int32_t LineNumber = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TCustomStaticSchema* Graph = nullptr;
  TCustomStaticSchemaView* GraphView = nullptr;
};

// What the output of a value-at-a-point window reads.
struct TDSPointWindow {
  const TDSData* Model = nullptr;
  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  std::int32_t NodeNumber = 0;  // 0: the point
  TXYPt Point{0, 0};            // coordinates not given: no point
  std::vector<std::string> Values;
};

// The header lines of the main drawing: in input mode one (the current load case, else empty), in
// results mode two or three. Another mode is internal error "DS_Print" 1.
std::vector<std::string> DrawingHeaderLines(const TDSDrawingWindow& Window);
// The header of a line graph: the result source, a space and what the graph follows.
std::string LineValuesHeader(const TDSLineWindow& Window);
// The lines of a point list: what the point is, the result source, an empty line, the values.
std::vector<std::string> PointValuesLines(const TDSPointWindow& Window);

// The page layout of the builders (page units, hundredths of a millimetre).
// The header band of N lines of a font FontHeight mm high: Rnd((N + 0.1) x FontHeight x 100).
std::int32_t HeaderBandHeight(std::int32_t Lines, double FontHeight);
// The graph's rectangle in Area keeping Width : Height: the area's width unless that passes its
// bottom, then its height.
TRect GraphRect(const TRect& Area, std::int32_t Height, std::int32_t Width);
// The copy of a drawing beside its scale: the picture 16000 wide, the drawing and the scale.
struct TDrawingCopyLayout {
  TRect Picture{0, 0, 0, 0};
  TRect Drawing{0, 0, 0, 0};
  TRect Scale{0, 0, 0, 0};
};
// Wd, Hd the drawing view's pixels, Wl the scale view's width (0 without a scale).
TDrawingCopyLayout DrawingCopyLayout(std::int32_t Wd, std::int32_t Hd, std::int32_t Wl);

// The graph's print object: portrait only. While it lives the print administration's graphic
// orientation is portrait; afterwards it is what it was.
class TDSGrafPrint : public TVeltVglTisk {
 public:
  explicit TDSGrafPrint(QObject* Owner = nullptr);
  ~TDSGrafPrint() override;
  const char* ClassName() const override { return "TDSGrafPrint"; }
  void BeforePrintDialog(TVELTPrintDialog& Dialog) override;
  void AfterPrintDialog(TVELTPrintDialog& Dialog, bool Accepted) override;

 private:
  std::int32_t savedOrientation_ = 0;
};

// The page builders: each answers whether a page was printed (a cancelled dialog prints nothing
// and shows nothing).
// Arg is the drawing world's user value while the client is printed.
bool PrintSchemaWithHeader(const std::vector<std::string>& Lines, TCustomGDEClient* Client,
                           TColorConversions& Conversions, const TUnitsRect& Margins, void* Arg = nullptr);
bool PrintSchemaWithHeaderAndLegend(const std::vector<std::string>& Lines, TCustomGDEClient* Client,
                                    TColorConversions& Conversions, const TUnitsRect& Margins,
                                    const TUnitsRect& LegendMargins, TCustomStaticSchema* Legend,
                                    void* Arg = nullptr);
bool PrintGraph(const std::string& Header, TCustomStaticSchema* Schema, TColorConversions& Conversions,
                const TUnitsRect& Margins, std::int32_t Height, std::int32_t Width);

bool PrintDrawing(const TDSDrawingWindow& Window);
bool PrintLineValues(const TDSLineWindow& Window);
// To the printer, or to the clipboard as rich and plain text.
void OutputPointValues(const TDSPointWindow& Window, bool ToPrinter);
void CopyDrawingPicture(const TDSDrawingWindow& Window);
void CopyLineValuesPicture(const TDSLineWindow& Window);

}  // namespace velt::plate
