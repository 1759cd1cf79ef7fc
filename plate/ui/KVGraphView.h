#pragma once
// A control that draws one curve y(x) from two lists of doubles: a frame with value labels along
// both axes, dotted grid lines, the two axes through zero with their captions, optional marks on
// the axes and markers at significant points. The view owns its schema; the schema owns the data
// lists it was handed and serves four layers (background bands, frame and labels, axes, curve),
// so that a print or a picture of the schema shows the same graph.
//
// The shown ranges always hold 0; with a margin K they grow by K times the new extremes' size
// whenever new data leave them, and never shrink while K is not 0. The plot fills the area inside
// the border in both directions, whatever the aspect. Main thread only.

#include "KVNumber.h"
#include "KVTypes.h"
#include "VGLSchem.h"
#include "VGLViewS.h"
#include "WRSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate {

inline constexpr char kGraphViewUnit[] = "KVGraphView";

class TGraphSchema;
class TGraphView;

// The axes: drawn or not, their captions and their colour.
class TGraphOsy {
 public:
  explicit TGraphOsy(TGraphSchema* Schema) : schema_(Schema) {}
  bool Kreslit() const { return kreslit_; }
  void SetKreslit(bool Value);
  const std::string& PopisX() const { return popisX_; }
  void SetPopisX(const std::string& Value);
  const std::string& PopisY() const { return popisY_; }
  void SetPopisY(const std::string& Value);
  // Read at the next drawing.
  TColor Color = clBlack;

 private:
  TGraphSchema* schema_;
  bool kreslit_ = false;
  std::string popisX_, popisY_;
};

enum TGraphTextDirection : std::uint8_t { gtdHorizontal, gtdVertical };

// The value labels of both axes, the frame and the ranges shown.
class TGraphValues {
 public:
  explicit TGraphValues(TGraphSchema* Schema);
  // Copies every setting and the ranges (not the schema it belongs to).
  void Assign(const TGraphValues& Source);

  bool Visible() const { return visible_; }
  void SetVisible(bool Value);
  const TFloatFormatAttr& FormatX() const { return formatX_; }
  const TFloatFormatAttr& FormatY() const { return formatY_; }
  TFloatFormatAttr& FormatXAttr() { return formatX_; }
  TFloatFormatAttr& FormatYAttr() { return formatY_; }
  void SetFormatX(const TFloatFormatAttr& Value);
  void SetFormatY(const TFloatFormatAttr& Value);
  TColor Color() const { return color_; }
  void SetColor(TColor Value);
  // The width of the label bands on the left and at the bottom [mm].
  double Width() const { return width_; }
  void SetWidth(double Value);
  const std::string& UnitX() const { return unitX_; }
  void SetUnitX(const std::string& Value);
  const std::string& UnitY() const { return unitY_; }
  void SetUnitY(const std::string& Value);
  TGraphTextDirection TextDirectionX() const { return directionX_; }
  void SetTextDirectionX(TGraphTextDirection Value);
  TGraphTextDirection TextDirectionY() const { return directionY_; }
  void SetTextDirectionY(TGraphTextDirection Value);
  bool Lines() const { return lines_; }
  void SetLines(bool Value);
  // These are read at the next drawing or data entry.
  bool IntFormatX = false;
  bool IntFormatY = false;
  double KX = 0;
  double KY = 0;

  // The ranges shown, set by the data entry.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;

 private:
  friend class TGraphSchema;
  void Repaint();
  TGraphSchema* schema_;
  bool visible_ = false;
  TFloatFormatAttr formatX_, formatY_;
  TColor color_ = clBlack;
  double width_ = 0;
  std::string unitX_, unitY_;
  TGraphTextDirection directionX_ = gtdVertical;
  TGraphTextDirection directionY_ = gtdHorizontal;
  bool lines_ = true;
};

// Where a world shows the graph: the whole view Q, the plot area P inside the border, the border
// b and one millimetre e (world units), and the linear maps of the data onto P.
struct TGraphFrame {
  TXYRect Q{0, 0, 0, 0};
  TXYRect P{0, 0, 0, 0};
  double B = 0, E = 0;
  double KX = 1, BX = 0, KY = 1, BY = 0;
  double MapX(double X) const { return KX * X + BX; }
  double MapY(double Y) const { return KY * Y + BY; }
  TXYPt Map(double X, double Y) const { return TXYPt{MapX(X), MapY(Y)}; }
};

class TGraphSchema : public TCustomStaticSchema {
 public:
  using TEventDrawNode = std::function<void(TGraphView* Sender, TWorld* World, std::int32_t Index, TXYPt Node)>;
  using TEventDrawLine =
      std::function<void(TGraphView* Sender, TWorld* World, std::int32_t Index, TXYPt Node1, TXYPt Node2)>;

  explicit TGraphSchema(TGraphView* View);
  ~TGraphSchema() override;

  void InitializeWorld(TWorld* World) override;
  std::int32_t GetLayerCount() override { return 4; }
  TLayerAttributes GetLayerAttributes(std::int32_t Layer) override;
  std::int32_t GetItemCount(std::int32_t Layer) override;
  void ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) override;

  // The one data entry: takes the lists over (any may be nil), sets the ranges and the captions
  // and repaints.
  void SetData(std::unique_ptr<TDoubleList> X, std::unique_ptr<TDoubleList> Y, const std::string& PopisX,
               const std::string& PopisY, std::unique_ptr<TBitArr> Significant, std::unique_ptr<TDoubleList> XMarks,
               std::unique_ptr<TDoubleList> YMarks);

  TGraphOsy& Osy() { return osy_; }
  TGraphValues& Values() { return values_; }
  // Copies Value's settings into the schema's own.
  void SetValues(const TGraphValues& Value);
  TColor GraphColor() const { return graphColor_; }
  void SetGraphColor(TColor Value);
  bool DrawVyznamne() const { return drawVyznamne_; }
  void SetDrawVyznamne(bool Value);
  // OtocitX mirrors the graph about the x axis (positive values downwards), OtocitY about the y
  // axis.
  bool OtocitX() const { return otocitX_; }
  void SetOtocitX(bool Value);
  bool OtocitY() const { return otocitY_; }
  void SetOtocitY(bool Value);

  const TDoubleList* XData() const { return xData_.get(); }
  const TDoubleList* YData() const { return yData_.get(); }
  const TDoubleList* XMarks() const { return xMarks_.get(); }
  const TDoubleList* YMarks() const { return yMarks_.get(); }
  const TBitArr* Significant() const { return significant_.get(); }
  // Both lists hold equally many values, at least one.
  bool HasCurve() const;

  // The frame of a world: P inside the view's border, the data ranges (an empty one as [-1, 1])
  // mapped onto P, exchanged by the flips.
  TGraphFrame Frame(TWorld* World) const;
  // The label values of an axis for a world (cached until the ranges or the size change).
  const std::vector<double>& XTicks(TWorld* World);
  const std::vector<double>& YTicks(TWorld* World);
  void SetTicksDirty() { xTicksDirty_ = yTicksDirty_ = true; }
  // The label text of a value on an axis.
  std::string LabelX(double Value);
  std::string LabelY(double Value);

  // Repaints the views.
  void Repaint();

  TEventDrawNode OnDrawNode;
  TEventDrawLine OnDrawLine;

 private:
  void SetFont(TWorld* World, TColor Color);
  void DrawFrame(TWorld* World, const TGraphFrame& F);
  void DrawXLabels(TWorld* World, const TGraphFrame& F);
  void DrawYLabels(TWorld* World, const TGraphFrame& F);
  void DrawAxes(TWorld* World, const TGraphFrame& F);
  void DrawCurve(TWorld* World, const TGraphFrame& F);
  void Ticks(std::vector<double>& Out, double Min, double Max, bool Whole, double Size, double Span, double Scale,
             std::int32_t Target);
  // The label size s and the target count of an axis in a world.
  void LabelMetrics(TWorld* World, const TGraphFrame& F, bool XAxis, double& Size, std::int32_t& Target);

  TGraphView* graphView_;
  TGraphOsy osy_;
  TGraphValues values_;
  TColor graphColor_ = clBlack;
  bool drawVyznamne_ = true;
  bool otocitX_ = false, otocitY_ = false;
  std::unique_ptr<TDoubleList> xData_, yData_, xMarks_, yMarks_;
  std::unique_ptr<TBitArr> significant_;
  std::vector<double> xTicks_, yTicks_;
  bool xTicksDirty_ = true, yTicksDirty_ = true;
  // What the cached ticks were made for: the world's device kind and its plot size.
  TXYPt xTicksFor_{-1, -1}, yTicksFor_{-1, -1};
  std::int32_t xTicksTag_ = -1, yTicksTag_ = -1;
};

class TGraphView : public TCustomStaticSchemaView {
 public:
  explicit TGraphView(QWidget* Parent = nullptr);
  ~TGraphView() override;

  TGraphSchema& GraphSchema() const { return *schema_; }
  // Forwards to the schema.
  void SetData(std::unique_ptr<TDoubleList> X, std::unique_ptr<TDoubleList> Y, const std::string& PopisX,
               const std::string& PopisY, std::unique_ptr<TBitArr> Significant = nullptr,
               std::unique_ptr<TDoubleList> XMarks = nullptr, std::unique_ptr<TDoubleList> YMarks = nullptr);
  TGraphOsy& Osy() const { return schema_->Osy(); }
  TGraphValues& Values() const { return schema_->Values(); }
  void SetValues(const TGraphValues& Value) { schema_->SetValues(Value); }
  TColor GraphColor() const { return schema_->GraphColor(); }
  void SetGraphColor(TColor Value) { schema_->SetGraphColor(Value); }
  bool DrawVyznamne() const { return schema_->DrawVyznamne(); }
  void SetDrawVyznamne(bool Value) { schema_->SetDrawVyznamne(Value); }
  bool OtocitX() const { return schema_->OtocitX(); }
  void SetOtocitX(bool Value) { schema_->SetOtocitX(Value); }
  bool OtocitY() const { return schema_->OtocitY(); }
  void SetOtocitY(bool Value) { schema_->SetOtocitY(Value); }
  // The height of the texts [mm].
  double FontHeight() const { return fontHeight_; }
  void SetFontHeight(double Value);
  // The border around the plot [mm]; the label bands come on top of it on the left and at the
  // bottom while the labels are visible.
  double BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(double Value);
  // The border in the view's order: left, bottom, right, top [mm].
  TXYRect GraphBorder() const;
  void SetOnDrawNode(TGraphSchema::TEventDrawNode Value) { schema_->OnDrawNode = std::move(Value); }
  void SetOnDrawLine(TGraphSchema::TEventDrawLine Value) { schema_->OnDrawLine = std::move(Value); }

  // The world again and the whole picture.
  void Repaint();

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TGraphSchema* schema_;
  double fontHeight_ = 3;
  double borderWidth_ = 0;
};

}  // namespace velt::plate
