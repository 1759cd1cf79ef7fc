#pragma once
// The texts a schema view draws, read back as the painter receives them: the view's own world, with
// its mapping and fonts, draws its layers once more into a paint device that keeps every text item
// and paints nothing. The world writes a text a character at a time; the characters of one text
// (one origin, each beginning where the one before it ended) are joined again, and each text keeps
// the device rectangle it covers. Main thread only; the view's world is back on its own canvas
// afterwards.

#include "VGLSchem.h"
#include "VGLViewS.h"
#include "VGLWorld.h"
#include "RCWinGDI.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace velt::test {

struct TDrawnText {
  QString Text;
  QRectF Rect;  // device pixels of the view
};

class TTextRecordingDevice : public QPaintDevice {
 public:
  explicit TTextRecordingDevice(QSize Size) : like_(Size, QImage::Format_RGB32), engine_(this) {}
  QPaintEngine* paintEngine() const override { return const_cast<TEngine*>(&engine_); }
  const std::vector<TDrawnText>& Texts() const { return texts_; }

 protected:
  // Sizes and resolution of the image a view draws into, so that fonts measure alike.
  int metric(PaintDeviceMetric Metric) const override {
    switch (Metric) {
      case PdmWidth: return like_.width();
      case PdmHeight: return like_.height();
      case PdmWidthMM: return like_.widthMM();
      case PdmHeightMM: return like_.heightMM();
      case PdmDpiX:
      case PdmPhysicalDpiX: return like_.logicalDpiX();
      case PdmDpiY:
      case PdmPhysicalDpiY: return like_.logicalDpiY();
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return like_.depth();
    }
  }

 private:
  class TEngine : public QPaintEngine {
   public:
    explicit TEngine(TTextRecordingDevice* Owner) : QPaintEngine(PaintEngineFeatures(AllFeatures & ~RasterOpModes)), owner_(Owner) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF& P, const QTextItem& Item) override {
      const QTransform t = painter()->transform();
      const QRectF local(P.x(), P.y() - Item.ascent(), Item.width(), Item.ascent() + Item.descent());
      owner_->Add(t, P, Item.width(), Item.text(), t.mapRect(local));
    }
    Type type() const override { return User; }

   private:
    TTextRecordingDevice* owner_;
  };

  void Add(const QTransform& T, QPointF Origin, double Width, const QString& Text, const QRectF& Rect) {
    // The next character of the text drawn last: the same transform and line, about where that one
    // ended (the world advances by the font's advance, the item measures its own width).
    if (!texts_.empty() && T == lastTransform_ && std::fabs(Origin.y() - lastOrigin_.y()) < 0.01 &&
        std::fabs(Origin.x() - lastEnd_) < 1.5) {
      texts_.back().Text += Text;
      texts_.back().Rect = texts_.back().Rect.united(Rect);
    } else {
      texts_.push_back({Text, Rect});
    }
    lastTransform_ = T;
    lastOrigin_ = Origin;
    lastEnd_ = Origin.x() + Width;
  }

  QImage like_;
  TEngine engine_;
  std::vector<TDrawnText> texts_;
  QTransform lastTransform_;
  QPointF lastOrigin_;
  double lastEnd_ = 0;
};

// Every text the view draws over its whole canvas, in the order drawn (ordinary layers, then xor).
inline std::vector<TDrawnText> DrawnTexts(TCustomStaticSchemaView& View) {
  TWorld* world = View.GetWorld();
  TCustomStaticSchema* schema = View.Schema();
  if (!world || !schema) return {};
  const QSize size(View.Buffer().Width(), View.Buffer().Height());
  TTextRecordingDevice device(size);
  {
    TCanvas canvas(&device);
    TWorldUnits::TCanvasRedirect saved = world->BeginRedirect(canvas);
    const TXYRect worldRect = world->PixelRectToWorld(TRect{0, 0, size.width(), size.height()});
    world->BeginDraw(worldRect, dtInvalidate);
    schema->DrawLayers(world, worldRect, true, false);
    schema->DrawLayers(world, worldRect, false, true);
    world->EndDraw(dtInvalidate);
    world->EndRedirect(saved);
  }
  return device.Texts();
}

// Pairs of drawn texts whose rectangles overlap by more than Slack pixels each way, as "a" over "b";
// empty when every text stands clear of the others. Blank texts are left out, and so is a text
// drawn again over itself (a layer drawn in two passes), which reads as one.
inline std::vector<std::string> OverlappingTexts(const std::vector<TDrawnText>& Texts, double Slack = 1.0) {
  auto same = [](const TDrawnText& A, const TDrawnText& B) {
    return A.Text == B.Text && std::fabs(A.Rect.left() - B.Rect.left()) < 0.5 &&
           std::fabs(A.Rect.top() - B.Rect.top()) < 0.5;
  };
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    if (Texts[i].Text.trimmed().isEmpty()) continue;
    for (std::size_t j = i + 1; j < Texts.size(); ++j) {
      if (Texts[j].Text.trimmed().isEmpty() || same(Texts[i], Texts[j])) continue;
      const QRectF common = Texts[i].Rect.intersected(Texts[j].Rect);
      if (common.width() > Slack && common.height() > Slack)
        pairs.push_back("\"" + Texts[i].Text.toStdString() + "\" over \"" + Texts[j].Text.toStdString() + "\"");
    }
  }
  return pairs;
}

}  // namespace velt::test
