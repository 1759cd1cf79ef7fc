/*
 * Draws a graph of one curve with axes, tick labels, an optional grid and unit captions, on the
 * screen or on a printer. TGraphView owns the widget side and forwards data to TGraphSchema, which
 * keeps the lists, widens the shown range and draws in four layers: label bands, frame with
 * labels, axes, curve. Each drawing step starts from Frame, which turns the view's borders and the
 * shown range into a linear mapping. Tick positions are cached, so a change that affects label
 * size or range must call SetTicksDirty before the repaint.
 */
#include "KVGraphView.h"

#include "FClasses.h"
#include "HXMath.h"
#include "VGLWorld.h"

#include <QFont>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::plate {

namespace {

// Start values for a search of extremes, near the limits of a double, so that the first ordinary
// value replaces both.
constexpr double kNoMin = 1.7e308;
constexpr double kNoMax = -1.7e308;
// 128 in each of the three colour bytes, a medium grey.
constexpr TColor kGridGrey = 128 + 256 * 128 + 65536 * 128;
constexpr double kQuarterTurn = std::numbers::pi / 2;

// Horizontal and vertical text alignment codes of the world.
constexpr std::int32_t kLeft = 0, kCentre = 1, kRight = 2;
constexpr std::int32_t kTop = 0, kMiddle = 2, kBottom = 4;

// The range is stretched to contain zero: values 2 to 5 give 0 to 5, and -3 to -1 give -3 to 0. A
// null or empty list gives 0 to 0, as the start values lose against zero. Thus Lo <= 0 <= Hi holds
// on return, which keeps both axes inside the range.
void Extremes(const TDoubleList* List, double& Lo, double& Hi) {
  Lo = kNoMin;
  Hi = kNoMax;
  if (List)
    for (std::int32_t i = List->GetBaseIndex(); i <= List->GetLastIndex(); ++i) {
      const double v = List->GetValue(i);
      Lo = std::min(Lo, v);
      Hi = std::max(Hi, v);
    }
  Lo = std::min(Lo, 0.0);
  Hi = std::max(Hi, 0.0);
}

// The shown range after new data with the margin K: exact without a margin or for a single
// value; with a margin it grows past the new extremes only when they leave the shown range.
void NewRange(double Lo, double Hi, double K, double& Min, double& Max) {
  // After Extremes, equal ends mean 0 to 0: no data, or nothing but zeros. The old range is then
  // given up even with a margin.
  if (K == 0 || Lo == Hi) {
    Min = Lo;
    Max = Hi;
  } else if (Lo < Min || Hi > Max) {
    // The margin is a share of each end's own size, so an end at zero stays at zero. With K = 0.1
    // and a shown range of 0 to 10, new data of 0 to 12 give 0 to 13.2; data of 0 to 9 after that
    // leave 13.2 standing, so the scale does not jump.
    Min = Lo - K * std::abs(Lo);
    Max = Hi + K * std::abs(Hi);
  }
}

// Puts the smaller coordinate first on both axes. Frame relies on it when it adds borders at X1
// and Y1 and subtracts them at X2 and Y2.
TXYRect Normalised(TXYRect R) {
  if (R.X1 > R.X2) std::swap(R.X1, R.X2);
  if (R.Y1 > R.Y2) std::swap(R.Y1, R.Y2);
  return R;
}

}  // namespace

// --- TGraphOsy -----------------------------------------------------------------------------------

void TGraphOsy::SetKreslit(bool Value) {
  kreslit_ = Value;
  schema_->Repaint();
}
void TGraphOsy::SetPopisX(const std::string& Value) {
  popisX_ = Value;
  schema_->Repaint();
}
void TGraphOsy::SetPopisY(const std::string& Value) {
  popisY_ = Value;
  schema_->Repaint();
}

// --- TGraphValues --------------------------------------------------------------------------------

TGraphValues::TGraphValues(TGraphSchema* Schema) : schema_(Schema) {}

// Copies looks, formats, margins and the shown range. The pointer to the schema is not copied, so
// the object goes on repainting the graph it belongs to.
void TGraphValues::Assign(const TGraphValues& Source) {
  visible_ = Source.visible_;
  formatX_.Assign(&Source.formatX_);
  formatY_.Assign(&Source.formatY_);
  color_ = Source.color_;
  width_ = Source.width_;
  unitX_ = Source.unitX_;
  unitY_ = Source.unitY_;
  directionX_ = Source.directionX_;
  directionY_ = Source.directionY_;
  lines_ = Source.lines_;
  IntFormatX = Source.IntFormatX;
  IntFormatY = Source.IntFormatY;
  KX = Source.KX;
  KY = Source.KY;
  XMin = Source.XMin;
  XMax = Source.XMax;
  YMin = Source.YMin;
  YMax = Source.YMax;
  // Range, formats, text direction and band width all feed the tick positions, so the cached ones
  // are no longer valid.
  schema_->SetTicksDirty();
  Repaint();
}

void TGraphValues::Repaint() {
  if (schema_) schema_->Repaint();
}

// No dirty mark is needed: hiding the bands changes GraphBorder, and XTicks and YTicks notice the
// new plot size by themselves.
void TGraphValues::SetVisible(bool Value) {
  if (visible_ == Value) return;
  visible_ = Value;
  Repaint();
}
// The number of places in the format sets the assumed label width, and with it how many ticks fit.
void TGraphValues::SetFormatX(const TFloatFormatAttr& Value) {
  formatX_.Assign(&Value);
  schema_->SetTicksDirty();
  Repaint();
}
void TGraphValues::SetFormatY(const TFloatFormatAttr& Value) {
  formatY_.Assign(&Value);
  schema_->SetTicksDirty();
  Repaint();
}
// Colour has no influence on tick positions, so a repaint is enough.
void TGraphValues::SetColor(TColor Value) {
  if (color_ == Value) return;
  color_ = Value;
  Repaint();
}
void TGraphValues::SetWidth(double Value) {
  if (width_ == Value) return;
  width_ = Value;
  schema_->SetTicksDirty();
  Repaint();
}
void TGraphValues::SetUnitX(const std::string& Value) {
  if (unitX_ == Value) return;
  unitX_ = Value;
  Repaint();
}
void TGraphValues::SetUnitY(const std::string& Value) {
  if (unitY_ == Value) return;
  unitY_ = Value;
  Repaint();
}
// Turning the labels changes the room each takes along the axis, so the ticks must be chosen
// again.
void TGraphValues::SetTextDirectionX(TGraphTextDirection Value) {
  if (directionX_ == Value) return;
  directionX_ = Value;
  schema_->SetTicksDirty();
  Repaint();
}
void TGraphValues::SetTextDirectionY(TGraphTextDirection Value) {
  if (directionY_ == Value) return;
  directionY_ = Value;
  schema_->SetTicksDirty();
  Repaint();
}
void TGraphValues::SetLines(bool Value) {
  if (lines_ == Value) return;
  lines_ = Value;
  Repaint();
}

// --- TGraphSchema --------------------------------------------------------------------------------

TGraphSchema::TGraphSchema(TGraphView* View)
    : TCustomStaticSchema(View), graphView_(View), osy_(this), values_(this) {}

TGraphSchema::~TGraphSchema() = default;

// Does nothing while graphView_ is null, which SetData uses to hold repaints back.
void TGraphSchema::Repaint() {
  if (graphView_) graphView_->Repaint();
}

void TGraphSchema::SetValues(const TGraphValues& Value) { values_.Assign(Value); }
void TGraphSchema::SetGraphColor(TColor Value) {
  graphColor_ = Value;
  Repaint();
}
void TGraphSchema::SetDrawVyznamne(bool Value) {
  drawVyznamne_ = Value;
  Repaint();
}
// The ticks stay valid after a flip: it changes the sign of the scale, and Ticks works with the
// absolute value.
void TGraphSchema::SetOtocitX(bool Value) {
  otocitX_ = Value;
  Repaint();
}
void TGraphSchema::SetOtocitY(bool Value) {
  otocitY_ = Value;
  Repaint();
}

// Lists of unequal length count as no curve, which also keeps DrawCurve from reading past the end
// of the shorter one. Frame, labels and axes are still drawn.
bool TGraphSchema::HasCurve() const {
  return xData_ && yData_ && xData_->GetCount() > 0 && xData_->GetCount() == yData_->GetCount();
}

// Takes over all the lists; the previous ones are released by the assignment. The ranges are
// updated from each list separately, whether or not the two fit together as a curve.
void TGraphSchema::SetData(std::unique_ptr<TDoubleList> X, std::unique_ptr<TDoubleList> Y, const std::string& PopisX,
                           const std::string& PopisY, std::unique_ptr<TBitArr> Significant,
                           std::unique_ptr<TDoubleList> XMarks, std::unique_ptr<TDoubleList> YMarks) {
  xData_ = std::move(X);
  xMarks_ = std::move(XMarks);
  double lo = 0, hi = 0;
  Extremes(xData_.get(), lo, hi);
  NewRange(lo, hi, values_.KX, values_.XMin, values_.XMax);
  yData_ = std::move(Y);
  yMarks_ = std::move(YMarks);
  Extremes(yData_.get(), lo, hi);
  NewRange(lo, hi, values_.KY, values_.YMin, values_.YMax);
  significant_ = std::move(Significant);
  // The captions without a repaint each: one repaint follows.
  TGraphView* view = graphView_;
  // With the view hidden, the two caption setters reach Repaint without effect. The pointer must
  // be put back before the final Repaint, or that would do nothing either.
  graphView_ = nullptr;
  osy_.SetPopisX(PopisX);
  osy_.SetPopisY(PopisY);
  graphView_ = view;
  SetTicksDirty();
  Repaint();
}

void TGraphSchema::InitializeWorld(TWorld* World) {
  // One world unit a millimetre of paper, y upwards; the data are mapped onto the plot area.
  if (World) World->SetMapping(TXYPt{0, 0}, 1, 0, 0);
}

// Works out the geometry in world units: Q the whole drawing area, P the plot area inside the
// borders, E one millimetre, B the border width. A value v lies at KX * v + BX. For a plot from 20
// to 120 and a range of 0 to 10, KX is 10 and BX is 20, so 4 lies at 60.
TGraphFrame TGraphSchema::Frame(TWorld* World) const {
  TGraphFrame f;
  if (!World) return f;
  f.Q = Normalised(World->GetDrawWorldRect());
  f.E = World->MMToWorld(1);
  const TXYRect border = graphView_ ? graphView_->GraphBorder() : TXYRect{0, 0, 0, 0};
  f.B = World->MMToWorld(graphView_ ? graphView_->BorderWidth() : 0);
  f.P = TXYRect{f.Q.X1 + World->MMToWorld(border.X1), f.Q.Y1 + World->MMToWorld(border.Y1),
                f.Q.X2 - World->MMToWorld(border.X2), f.Q.Y2 - World->MMToWorld(border.Y2)};
  double x1 = values_.XMin, x2 = values_.XMax, y1 = values_.YMin, y2 = values_.YMax;
  // A range without length would divide by zero below; -1 to 1 puts the value zero in the middle
  // of the plot.
  if (x1 == x2) x1 = -1, x2 = 1;
  if (y1 == y2) y1 = -1, y2 = 1;
  double left = f.P.X1, right = f.P.X2, bottom = f.P.Y1, top = f.P.Y2;
  // Swapping the ends makes the factor negative, which mirrors the graph. In the example above KX
  // becomes -10 and BX 120, so 4 lies at 80. otocitX_ turns it over the x axis, hence bottom and
  // top; otocitY_ over the y axis.
  if (otocitY_) std::swap(left, right);
  if (otocitX_) std::swap(bottom, top);
  f.KX = (right - left) / (x2 - x1);
  f.BX = left - f.KX * x1;
  f.KY = (top - bottom) / (y2 - y1);
  f.BY = bottom - f.KY * y1;
  return f;
}

TLayerAttributes TGraphSchema::GetLayerAttributes(std::int32_t) { return laVisible | laPrintable | laAutoGetRect; }

// The counts must agree with the cases in ItemDraw: layer 1 has the frame, the x labels and the y
// labels as three items. An unknown layer raises an internal error.
std::int32_t TGraphSchema::GetItemCount(std::int32_t Layer) {
  switch (Layer) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 1;
    case 3: return HasCurve() ? 1 : 0;
    default: RaiseInternalError(kGraphViewUnit, 1);
  }
}

// Sets the view's font in the given colour, with bold as bit 1 and italic as bit 2 of the style.
// The text angle goes back to 0, so a caller that wants turned text must set the angle after this
// call. Without a view the height is 3 mm.
void TGraphSchema::SetFont(TWorld* World, TColor Color) {
  QFont font;
  if (graphView_) font = *graphView_->GetFont();
  std::uint8_t style = 0;
  if (font.bold()) style |= 1;
  if (font.italic()) style |= 2;
  const double height = graphView_ ? graphView_->FontHeight() : 3;
  World->SetTextFont(MakeTextFont(font.family().toStdString(), 238, style, TUnitsValue{height, unMM},
                                  TUnitsValue{0, unMM}, Color));
  World->SetTextFontColor(Color);
  World->SetTextAngle(0);
}

std::string TGraphSchema::LabelX(double Value) {
  // Rounds to the nearest whole number, halves away from zero: 2.5 is written as 3 and -2.5 as -3.
  // The format attributes are not used in this case.
  if (values_.IntFormatX) return std::to_string(static_cast<long long>(std::llround(Value)));
  return FormatFloatByAttr(&values_.FormatXAttr(), true, Value);
}
std::string TGraphSchema::LabelY(double Value) {
  if (values_.IntFormatY) return std::to_string(static_cast<long long>(std::llround(Value)));
  return FormatFloatByAttr(&values_.FormatYAttr(), true, Value);
}

// Gives the room one label takes along the axis and how many labels fit there. It measures with
// the font now set in World, so SetFont must have run before. The label text itself is not
// measured; a row of letters E stands in for it.
void TGraphSchema::LabelMetrics(TWorld* World, const TGraphFrame& F, bool XAxis, double& Size, std::int32_t& Target) {
  const TGraphTextDirection direction = XAxis ? values_.TextDirectionX() : values_.TextDirectionY();
  // Along the axis: a vertical label takes the height of a letter on the x axis, a horizontal one
  // on the y axis; otherwise it takes the width of as many letters as the format has places.
  const bool across = XAxis ? direction == gtdVertical : direction == gtdHorizontal;
  const std::int32_t places = std::max(1, (XAxis ? values_.FormatX() : values_.FormatY()).Places());
  if (direction != gtdHorizontal && direction != gtdVertical) RaiseInternalError(kGraphViewUnit, 4);
  // With the borders from GraphBorder this is the length of the plot area, because the right and
  // top borders equal B.
  const double length = XAxis ? (F.Q.X2 - F.B) - F.P.X1 : (F.Q.Y2 - F.B) - F.P.Y1;
  if (across) {
    Size = World->TextHeight("E");
    // Leaves a gap of one letter height between labels: a length of 150 and a height of 3 give 150
    // / 6 = 25.
    Target = Size > 0 ? static_cast<std::int32_t>(std::trunc(length / (2 * Size))) : 0;
  } else {
    Size = World->TextWidth(std::string(static_cast<std::size_t>(places), 'E'));
    // Leaves a gap of half a label: a length of 150 and a width of 10 give 150 / 15 = 10. A size
    // of 0 gives 0 labels instead of a division by zero.
    Target = Size > 0 ? static_cast<std::int32_t>(std::trunc(length / (1.5 * Size))) : 0;
  }
}

// Fills Out with tick values in ascending order. Size is the room for one label in world units,
// Scale converts a difference of values into world units, and Target is the wanted number of
// ticks.
void TGraphSchema::Ticks(std::vector<double>& Out, double Min, double Max, bool Whole, double Size, double,
                         double Scale, std::int32_t Target) {
  Out.clear();
  // Whole numbers only while there are few enough of them to label.
  if (Whole && std::abs(Max - Min) <= 10000) {
    // Steps through whole numbers, so the counter is an integer and no rounding error builds up
    // over a long range.
    for (long long v = std::llround(Min), last = std::llround(Max); v <= last; ++v) Out.push_back(static_cast<double>(v));
  } else if (Target > 2 && Min <= Max) {
    TDynamVektor values;
    AxisTicksCovering(Target, values, nullptr, Min, Max);
    Out.assign(values.begin(), values.end());
  } else {
    // With room for two labels or fewer, just the ends of the range are labelled.
    Out = {Min, Max};
  }
  // Labels closer than their size: the second one goes, then the last but one.
  const double scale = std::abs(Scale);
  // The first and the last tick are the ones kept. For ticks 0, 0.5, 5 and 10 at scale 10 with
  // Size 8, 0 and 0.5 are 5 units apart, so 0.5 goes; 5 and 10 are 50 apart and stay. When two
  // ticks are all there is and they are too close, the first remains alone.
  if (Out.size() >= 2 && std::abs(Out[1] - Out[0]) * scale < Size) Out.erase(Out.begin() + 1);
  if (Out.size() >= 2 && std::abs(Out[Out.size() - 1] - Out[Out.size() - 2]) * scale < Size)
    Out.erase(Out.end() - 2);
}

// Returns cached ticks, choosing them anew when they are marked dirty, when the plot size differs
// or when World has another tag. The tag matters because screen and printer measure text
// differently. The reference is to the member, which a later call may refill.
const std::vector<double>& TGraphSchema::XTicks(TWorld* World) {
  const TGraphFrame f = Frame(World);
  const TXYPt size{f.P.X2 - f.P.X1, f.P.Y2 - f.P.Y1};
  if (xTicksDirty_ || (size.X != xTicksFor_.X || size.Y != xTicksFor_.Y) || xTicksTag_ != World->Tag()) {
    // Font and angle must be set before LabelMetrics measures. They stay set in World after a new
    // choice but are not touched when the cache is used, so the caller sets its own font
    // afterwards.
    SetFont(World, values_.Color());
    World->SetTextAngle(values_.TextDirectionX() == gtdVertical ? kQuarterTurn : 0);
    double s = 0;
    std::int32_t n = 0;
    LabelMetrics(World, f, true, s, n);
    Ticks(xTicks_, values_.XMin, values_.XMax, values_.IntFormatX, s, 0, f.KX, n);
    xTicksDirty_ = false;
    xTicksFor_ = size;
    xTicksTag_ = World->Tag();
  }
  return xTicks_;
}

// The counterpart of XTicks with a cache state of its own, so that a fresh choice for one axis
// does not make the other look valid.
const std::vector<double>& TGraphSchema::YTicks(TWorld* World) {
  const TGraphFrame f = Frame(World);
  const TXYPt size{f.P.X2 - f.P.X1, f.P.Y2 - f.P.Y1};
  if (yTicksDirty_ || (size.X != yTicksFor_.X || size.Y != yTicksFor_.Y) || yTicksTag_ != World->Tag()) {
    SetFont(World, values_.Color());
    World->SetTextAngle(values_.TextDirectionY() == gtdVertical ? kQuarterTurn : 0);
    double s = 0;
    std::int32_t n = 0;
    LabelMetrics(World, f, false, s, n);
    Ticks(yTicks_, values_.YMin, values_.YMax, values_.IntFormatY, s, 0, f.KY, n);
    yTicksDirty_ = false;
    yTicksFor_ = size;
    yTicksTag_ = World->Tag();
  }
  return yTicks_;
}

// Draws one item of one layer. The frame is worked out anew on each call, so a changed size,
// border or range takes effect without any stored geometry to update.
void TGraphSchema::ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect&) {
  if (!World) return;
  const TGraphFrame f = Frame(World);
  switch (Layer) {
    case 0: {
      // The bands are covered with paper colour for tag 0 alone; other outputs, the printer with
      // tag 1 among them, get no fill.
      if (World->Tag() != 0 || !values_.Visible()) return;
      const TColor paper = graphView_ ? graphView_->GetPaperColor() : clWhite;
      // The clear pen keeps the two rectangles from getting an outline; the solid pen is put back
      // before leaving.
      World->SetPenStyle(psClear);
      World->SetBrushStyle(bsSolid);
      World->SetBrushColor(paper);
      // The bottom band runs over the full width and the left band starts above it, so together
      // they form an L without overlapping.
      World->RectangleXY(dfBrush, TXYRect{f.Q.X1, f.Q.Y1, f.Q.X2, f.P.Y1 - f.B}, false);
      World->RectangleXY(dfBrush, TXYRect{f.Q.X1, f.P.Y1 - f.B, f.P.X1 - f.B, f.Q.Y2}, false);
      World->SetPenStyle(psSolid);
      return;
    }
    case 1:
      SetFont(World, values_.Color());
      World->SetPenColor(values_.Color());
      World->SetPenStyle(psSolid);
      World->SetPenWidth(TUnitsValue{0, unWorld});
      switch (Item) {
        case 0: DrawFrame(World, f); return;
        case 1: DrawXLabels(World, f); return;
        case 2: DrawYLabels(World, f); return;
        default: RaiseInternalError(kGraphViewUnit, 3);
      }
    case 2:
      // The layer reports one item whether or not the axes are switched on, so the switch is
      // tested here.
      if (osy_.Kreslit()) DrawAxes(World, f);
      return;
    case 3: DrawCurve(World, f); return;
    default: RaiseInternalError(kGraphViewUnit, 2);
  }
}

// Draws the lines beside the label bands, at a distance B from the plot, and the unit captions in
// the corner where the bands meet.
void TGraphSchema::DrawFrame(TWorld* World, const TGraphFrame& F) {
  const double base = F.P.Y1 - F.B;
  const double side = F.P.X1 - F.B;
  // Halfway up the bottom band: with Q.Y1 = 0, P.Y1 = 22 and B = 2 the base line is at 20 and ym
  // at 10. The x unit then hangs below from 8 and the y unit stands above from 12.
  const double ym = (F.P.Y1 + F.Q.Y1 - F.B) / 2;
  World->LineXY(dfPen, TXYPt{side, base}, TXYPt{F.Q.X2, base}, true);
  World->LineXY(dfPen, TXYPt{side, ym}, TXYPt{side, F.Q.Y2}, true);
  World->LineXY(dfPen, TXYPt{F.Q.X1, ym}, TXYPt{side, ym}, true);
  const double xm = (F.Q.X1 + side) / 2;
  World->SetTextAngle(0);
  if (!values_.UnitX().empty()) {
    World->SetTextAlign(TextAlign(kCentre, kTop));
    World->TextOutXY(TXYPt{xm, ym - F.B}, values_.UnitX(), true);
  }
  if (!values_.UnitY().empty()) {
    World->SetTextAlign(TextAlign(kCentre, kBottom));
    World->TextOutXY(TXYPt{xm, ym + F.B}, values_.UnitY(), true);
  }
}

void TGraphSchema::DrawXLabels(TWorld* World, const TGraphFrame& F) {
  // A copy, not a reference to the cache, so the loops below do not depend on it staying as it is.
  const std::vector<double> ticks = XTicks(World);
  // XTicks may have left a turned text angle behind; this resets it before the direction is
  // chosen.
  SetFont(World, values_.Color());
  World->SetPenColor(values_.Color());
  World->SetPenStyle(psSolid);
  const double top = F.P.Y1 - F.B;
  if (values_.TextDirectionX() == gtdVertical) {
    World->SetTextAngle(kQuarterTurn);
    // Turned text ends at the tick mark and is centred on it across its letters; text lying flat
    // hangs below the mark.
    World->SetTextAlign(TextAlign(kRight, kMiddle));
  } else {
    World->SetTextAlign(TextAlign(kCentre, kTop));
  }
  for (double t : ticks) {
    const double x = F.MapX(t);
    World->LineXY(dfPen, TXYPt{x, top - F.E}, TXYPt{x, top}, true);
    World->TextOutXY(TXYPt{x, top - 1.5 * F.E}, LabelX(t), true);
  }
  // The grid is drawn after the labels and needs the same ticks. Zero is left out of it, because
  // DrawAxes draws its own line there.
  if (!values_.Lines()) return;
  World->SetPenColor(kGridGrey);
  World->SetPenStyle(psDot);
  for (double t : ticks)
    if (t != 0) World->LineXY(dfPen, F.Map(t, values_.YMin), F.Map(t, values_.YMax), true);
  // Puts the solid pen back, so the dotted style does not pass to what is drawn next.
  World->SetPenStyle(psSolid);
}

// Works like DrawXLabels turned by a quarter: marks point left from the side line, and flat labels
// end 1.5 mm away from it.
void TGraphSchema::DrawYLabels(TWorld* World, const TGraphFrame& F) {
  const std::vector<double> ticks = YTicks(World);
  SetFont(World, values_.Color());
  World->SetPenColor(values_.Color());
  World->SetPenStyle(psSolid);
  const double right = F.P.X1 - F.B;
  if (values_.TextDirectionY() == gtdVertical) {
    World->SetTextAngle(kQuarterTurn);
    World->SetTextAlign(TextAlign(kCentre, kBottom));
  } else {
    World->SetTextAlign(TextAlign(kRight, kMiddle));
  }
  for (double t : ticks) {
    const double y = F.MapY(t);
    World->LineXY(dfPen, TXYPt{right - F.E, y}, TXYPt{right, y}, true);
    World->TextOutXY(TXYPt{right - 1.5 * F.E, y}, LabelY(t), true);
  }
  if (!values_.Lines()) return;
  World->SetPenColor(kGridGrey);
  World->SetPenStyle(psDot);
  for (double t : ticks)
    if (t != 0) World->LineXY(dfPen, F.Map(values_.XMin, t), F.Map(values_.XMax, t), true);
  World->SetPenStyle(psSolid);
}

// Draws both axes through the value zero across the whole plot, with the marks given to SetData as
// short strokes of 1 mm to each side. Each caption goes to the end of its axis on the longer side
// of the range.
void TGraphSchema::DrawAxes(TWorld* World, const TGraphFrame& F) {
  SetFont(World, osy_.Color);
  World->SetPenColor(osy_.Color);
  World->SetPenWidth(TUnitsValue{0, unWorld});
  const double x0 = F.MapX(0), y0 = F.MapY(0);
  // The longer side of each range decides where a caption goes; a flip then exchanges the sides.
  const bool rightLonger = std::abs(values_.XMax) >= std::abs(values_.XMin);
  const bool topLonger = std::abs(values_.YMax) >= std::abs(values_.YMin);

  World->SetPenStyle(psDot);
  World->LineXY(dfPen, TXYPt{F.P.X1, y0}, TXYPt{F.P.X2, y0}, true);
  World->SetPenStyle(psSolid);
  if (xMarks_)
    for (std::int32_t i = xMarks_->GetBaseIndex(); i <= xMarks_->GetLastIndex(); ++i) {
      const double x = F.MapX(xMarks_->GetValue(i));
      World->LineXY(dfPen, TXYPt{x, y0 - F.E}, TXYPt{x, y0 + F.E}, true);
    }
  if (!osy_.PopisX().empty()) {
    World->SetTextAngle(0);
    // The caption of the x axis is put on the shorter side of the y range, where it covers less of
    // the curve. For y from -1 to 8 it hangs below the axis; with otocitX_ the positive side
    // points down, so it stands above.
    bool topAligned = topLonger;
    if (otocitX_) topAligned = !topAligned;
    World->SetTextAlign(TextAlign(rightLonger ? kRight : kLeft, topAligned ? kTop : kBottom));
    World->TextOutXY(TXYPt{rightLonger ? F.P.X2 : F.P.X1, y0}, osy_.PopisX(), true);
  }

  World->SetPenStyle(psDot);
  World->LineXY(dfPen, TXYPt{x0, F.P.Y1}, TXYPt{x0, F.P.Y2}, true);
  World->SetPenStyle(psSolid);
  if (yMarks_)
    for (std::int32_t i = yMarks_->GetBaseIndex(); i <= yMarks_->GetLastIndex(); ++i) {
      const double y = F.MapY(yMarks_->GetValue(i));
      World->LineXY(dfPen, TXYPt{x0 - F.E, y}, TXYPt{x0 + F.E, y}, true);
    }
  if (!osy_.PopisY().empty()) {
    World->SetTextAngle(kQuarterTurn);
    // The same idea for the turned caption: it lies beside the y axis on the shorter side of the x
    // range, and otocitY_ exchanges the sides.
    bool bottomAligned = rightLonger;
    if (otocitY_) bottomAligned = !bottomAligned;
    World->SetTextAlign(TextAlign(topLonger ? kRight : kLeft, bottomAligned ? kBottom : kTop));
    World->TextOutXY(TXYPt{x0, topLonger ? F.P.Y2 : F.P.Y1}, osy_.PopisY(), true);
  }
}

// Joins the points in list order and calls the two hooks on the way. Three points give OnDrawLine
// with index 1 and 2, the index of the end point, and OnDrawNode with 0, 1 and 2.
void TGraphSchema::DrawCurve(TWorld* World, const TGraphFrame& F) {
  if (!HasCurve()) return;
  const bool printer = World->Tag() == 1;
  World->SetPenStyle(psSolid);
  World->SetBrushStyle(bsSolid);
  World->SetBrushBitmap(nullptr);
  World->SetColor(graphColor_);
  const std::int32_t first = xData_->GetBaseIndex(), last = xData_->GetLastIndex();
  const std::int32_t yFirst = yData_->GetBaseIndex();
  TXYPt previous{0, 0};
  for (std::int32_t i = first; i <= last; ++i) {
    // The lists may start at different base indices, so the y value is found by its distance from
    // the start and not by i.
    const TXYPt p = F.Map(xData_->GetValue(i), yData_->GetValue(yFirst + (i - first)));
    const std::int32_t index = i - first;
    // The bits count from 0 whatever the base of the lists. ValidIndex comes first, so a bit array
    // shorter than the curve marks just the points it covers.
    if (drawVyznamne_ && significant_ && significant_->ValidIndex(index) && significant_->GetBit(index)) {
      World->SetPenWidth(TUnitsValue{0, unWorld});
      World->Circle(dfPen | dfBrush, WorldPt(p), PaperCoord(unMM, printer ? 0.5 : 0.25), true);
    }
    if (i != first) {
      // Set again for each segment, because a marked point changes the pen width to 0. On the
      // printer the curve is 0.5 mm thick.
      World->SetPenWidth(printer ? TUnitsValue{0.5, unMM} : TUnitsValue{0, unWorld});
      World->LineXY(dfPen, previous, p, true);
      if (OnDrawLine) OnDrawLine(graphView_, World, index, previous, p);
    }
    if (OnDrawNode) OnDrawNode(graphView_, World, index, p);
    previous = p;
  }
  World->SetPenWidth(TUnitsValue{0, unWorld});
}

// --- TGraphView ----------------------------------------------------------------------------------

TGraphView::TGraphView(QWidget* Parent) : TCustomStaticSchemaView(Parent), schema_(new TGraphSchema(this)) {
  SetSchema(schema_);
  SetPaperColor(clWhite);
}

// The schema is detached here, while the derived view is still whole, and not left to the base
// class destructor.
TGraphView::~TGraphView() {
  ViewDestroying();
  SetSchema(nullptr);
}

void TGraphView::SetData(std::unique_ptr<TDoubleList> X, std::unique_ptr<TDoubleList> Y, const std::string& PopisX,
                         const std::string& PopisY, std::unique_ptr<TBitArr> Significant,
                         std::unique_ptr<TDoubleList> XMarks, std::unique_ptr<TDoubleList> YMarks) {
  schema_->SetData(std::move(X), std::move(Y), PopisX, PopisY, std::move(Significant), std::move(XMarks),
                   std::move(YMarks));
}

// Left, bottom, right and top borders in millimetres; Frame converts them to world units. The
// label bands take room on the left and at the bottom: a border of 5 and a width of 15 give 20,
// 20, 5 and 5, and with the labels hidden 5 on all sides.
TXYRect TGraphView::GraphBorder() const {
  const double bands = schema_->Values().Visible() ? schema_->Values().Width() : 0;
  return TXYRect{borderWidth_ + bands, borderWidth_ + bands, borderWidth_, borderWidth_};
}

// Letter size decides how many labels fit, so the ticks must be chosen again.
void TGraphView::SetFontHeight(double Value) {
  fontHeight_ = Value;
  schema_->SetTicksDirty();
  Repaint();
}

void TGraphView::SetBorderWidth(double Value) {
  if (borderWidth_ == Value) return;
  borderWidth_ = Value;
  schema_->SetTicksDirty();
  Repaint();
}

// Does nothing until the view is ready, so properties may be set earlier. InitializeView comes
// before the refresh, so the buffer is redrawn with the current setup.
void TGraphView::Repaint() {
  if (!Ready()) return;
  InitializeView();
  Buffer().RefreshAll();
}

// The base class handles the new size first; the ticks are then chosen for it during the repaint.
void TGraphView::resizeEvent(QResizeEvent* Event) {
  TCustomStaticSchemaView::resizeEvent(Event);
  schema_->SetTicksDirty();
  Repaint();
}

}  // namespace velt::plate
