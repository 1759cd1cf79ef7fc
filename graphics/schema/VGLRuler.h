#pragma once
// A ruler along a schema viewer and the units box at the end of the horizontal ruler. The ruler's
// picture is kept in a bitmap drawn always horizontally (vertical rulers show it turned a quarter
// turn); ticks and labels adapt to the zoom, and a range of values can be emphasised. A ruler
// that only scrolls moves its bitmap and draws the uncovered strip.

#include "KVNumber.h"
#include "VGLScroll.h"

#include <QFont>
#include <QImage>

#include <cstdint>
#include <functional>

namespace velt {

enum TRulerStyle : std::uint8_t { rsInfinite, rsRangeBold, rsRangeBoldWithBorders, rsRangeOnlyWithBorders };

class TSchemaRuler;
using TEventSchemaRulerFilterLabels = std::function<void(TSchemaRuler* Sender, double LabelValue, bool& DrawLabel)>;

// Minor ticks per major step of DecadePixels pixels (10 <= DecadePixels < 100).
std::int32_t RulerSubdivisions(double DecadePixels);
// A label on every n-th major tick so that labels of LabelWidth pixels (margin included) do not
// touch.
std::int32_t RulerLabelEvery(double LabelWidth, double DecadePixels);

class TSchemaRuler : public TSchemaControlBar {
 public:
  // Placement: 0 left, 1 top, 2 right, 3 bottom (0 and 2 are vertical rulers).
  TSchemaRuler(QWidget* Parent, std::int32_t Placement);

  std::int32_t Placement() const { return placement_; }
  void SetPlacement(std::int32_t P);
  bool Vertical() const { return placement_ == 0 || placement_ == 2; }
  TRulerStyle Style() const { return style_; }
  void SetStyle(TRulerStyle S);
  TFloatFormatAttr& Format() { return format_; }
  void SetFormat(const TFloatFormatAttr& Attr) { format_.Assign(&Attr); }
  void SetPixelRange(std::int32_t P0, std::int32_t P1) { p0_ = P0, p1_ = P1; }
  void SetWorldRange(double W0, double W1);
  void SetRange(double R0, double R1);
  void Redraw(bool Force);

  virtual void DoFilterLabels(bool& DrawLabel, double LabelValue);
  TEventSchemaRulerFilterLabels OnFilterLabels;

  // The scale as last computed.
  bool Valid() const { return valid_; }
  double PixelsPerUnit() const { return ppu_; }
  double PixelOffset() const { return offset_; }
  std::int32_t Direction() const { return direction_; }
  std::int32_t DecadeExp() const { return decadeExp_; }
  double DecadePixels() const { return decadePixels_; }
  std::int32_t Subdivisions() const { return subdivisions_; }
  std::int32_t LabelEvery() const { return labelEvery_; }
  double WorldRange0() const { return w0_; }
  double WorldRange1() const { return w1_; }
  const QImage& Bitmap() const { return bitmap_; }
  // Pixels of bitmap width drawn by strips since the counter was last cleared.
  std::int64_t RenderedPixels = 0;
  std::string LabelText(double Value);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  void ComputeScale();
  void RenderStrip(std::int32_t X0, std::int32_t X1);
  double ValueOf(double X) const { return (X - offset_) / ppu_; }
  std::int32_t PixelOf(double V) const;
  void ResizeBitmap();

  QImage bitmap_;
  std::int32_t placement_;
  TRulerStyle style_ = rsInfinite;
  TFloatFormatAttr format_;
  std::int32_t p0_ = 0, p1_ = 0;
  double w0_ = 0, w1_ = 0, r0_ = 0, r1_ = 0;
  bool valid_ = false;
  double ppu_ = 0, offset_ = 0;
  std::int32_t direction_ = 1;
  std::int32_t decadeExp_ = 0;
  double decadePixels_ = 0;
  std::int32_t subdivisions_ = 1;
  std::int32_t labelEvery_ = 1;
  bool drawOutside_ = true, drawBorders_ = false, greyOutside_ = false;
};

// The name of the length unit, at the end of the horizontal ruler away from the vertical one.
class TSchemaUnits : public QWidget {
 public:
  explicit TSchemaUnits(QWidget* Parent);
  const QString& Text() const { return text_; }
  void SetText(const QString& S, bool VerticalRulerRight);
  QSize PreferredSize() const;
  void UpdateBounds(bool VerticalRulerRight);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString text_;
};

}  // namespace velt
