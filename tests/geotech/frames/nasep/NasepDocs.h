#pragma once
// A two-stage cross-section (terrain at y 0, an interface at y -6, world x 0 to 20) whose second
// stage is the current one, so that an embankment is laid onto the terrain; the frames and layers
// of one outline mode in the test host; pixel helpers for rendered views.

#include "FrameHost.h"
#include "GDEEntryAdd.h"
#include "ProfilDocs.h"
#include "QLZ_RadaBodu.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QCoreApplication>
#include <QImage>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velt::test {

// A stage that records what its water hook is handed: the type and the ru values before a change.
class TRecordingFaze : public TTestFaze2D {
 public:
  using TTestFaze2D::TTestFaze2D;
  struct Before {
    std::int32_t Type;
    std::vector<double> Ru;
  };
  std::vector<Before> Handed;
  void VodaChangedFrom(const TQLVoda2D& Water) override {
    Before b{Water.TypVody, {}};
    const TQLRozhraniRuNapetiList& ru = *Water.RuIzolinie;
    for (std::int32_t i = ru.GetBaseIndex(); i <= ru.GetLastIndex(); ++i) b.Ru.push_back(ru.GetItem(i)->Hodnota);
    Handed.push_back(b);
  }
};

class TTwoStages : public TTestBase2D {
 public:
  TTwoStages() {
    SetInterfaces({0, -6});
    GetFazeList().Add(new TRecordingFaze(this));
    AktFaze = GetFazeList().GetFaze(GetFazeList().GetBaseIndex() + 1);
    ProfilChanged();
  }
  TRecordingFaze& Recording() { return *static_cast<TRecordingFaze*>(Stage()); }
};

inline std::unique_ptr<TQLRadaBodu> Row(std::initializer_list<std::pair<double, double>> Points) {
  auto row = TQLRadaBodu::CreateEmpty();
  for (auto [x, y] : Points) {
    const TBodRady p = MakeBodRady(false, x, y);
    row->Add(&p);
  }
  return row;
}

// The current view as drawn, after a full repaint.
inline QImage Rendered(TFrameHost& Host) {
  Host.Schema.InvalidateAll();
  Host.Schema.Update();
  QCoreApplication::processEvents();
  Host.View.Buffer().Flush();
  return Host.View.Buffer().ScreenImage().copy();
}

// Pixels of the colour (a $BBGGRR value) in the rectangle of world coordinates.
inline int CountIn(TFrameHost& Host, const QImage& Image, TColor Colour, TXYPt A, TXYPt B) {
  const QColor c(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  const TPoint p = Host.View.GetWorld()->WorldToPixel(A), q = Host.View.GetWorld()->WorldToPixel(B);
  int n = 0;
  for (int y = std::max(0, std::min(p.Y, q.Y)); y <= std::min(Image.height() - 1, std::max(p.Y, q.Y)); ++y)
    for (int x = std::max(0, std::min(p.X, q.X)); x <= std::min(Image.width() - 1, std::max(p.X, q.X)); ++x)
      n += Image.pixelColor(x, y) == c;
  return n;
}

// Pixels close to the colour (texts are drawn smoothed) in the rectangle of world coordinates.
inline int CountNearIn(TFrameHost& Host, const QImage& Image, TColor Colour, TXYPt A, TXYPt B) {
  const int r = Colour & 0xFF, g = (Colour >> 8) & 0xFF, b = (Colour >> 16) & 0xFF;
  const TPoint p = Host.View.GetWorld()->WorldToPixel(A), q = Host.View.GetWorld()->WorldToPixel(B);
  int n = 0;
  for (int y = std::max(0, std::min(p.Y, q.Y)); y <= std::min(Image.height() - 1, std::max(p.Y, q.Y)); ++y)
    for (int x = std::max(0, std::min(p.X, q.X)); x <= std::min(Image.width() - 1, std::max(p.X, q.X)); ++x) {
      const QColor c = Image.pixelColor(x, y);
      n += std::abs(c.red() - r) < 70 && std::abs(c.green() - g) < 70 && std::abs(c.blue() - b) < 70;
    }
  return n;
}

inline int CountAll(const QImage& Image, TColor Colour) {
  const QColor c(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += Image.pixelColor(x, y) == c;
  return n;
}

// The longest vertical run of the colour in the pixel column at world x.
inline int VerticalRun(TFrameHost& Host, const QImage& Image, TColor Colour, double X) {
  const QColor c(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  const int x = Host.View.GetWorld()->WorldToPixel(TXYPt{X, 0}).X;
  int best = 0, run = 0;
  for (int y = 0; y < Image.height(); ++y) {
    run = Image.pixelColor(x, y) == c ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

}  // namespace velt::test
