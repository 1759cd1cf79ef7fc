#include "RCWinGDI.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The classic light scheme, by system colour number (0 scroll bar ... 24 tool-tip background).
constexpr std::array<TColor, 25> kSystemColors = {
    0xC8C8C8, 0x000000, 0x6A240A, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x6A240A, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x404040, 0xC0C0C0, 0x000000, 0xE1FFFF};

std::string Lower(const std::string& S) {
  std::string r = S;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

TColor ColorToRGB(TColor C) {
  if ((static_cast<std::uint32_t>(C) & 0xFF000000u) == 0x80000000u) {
    const std::uint32_t index = static_cast<std::uint32_t>(C) & 0xFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : 0xC0C0C0;
  }
  return C;
}

QColor ColorToQColor(TColor C) {
  if (C == clNone) return QColor(0, 0, 0, 0);
  const TColor rgb = ColorToRGB(C) & 0x00FFFFFF;
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor QColorToColor(const QColor& C) { return RGBColor(C.red(), C.green(), C.blue()); }

QString MapFontFamily(const std::string& Face) {
  static const std::array<std::pair<const char*, const char*>, 12> table = {{
      {"system", "DejaVu Sans"},
      {"arial", "DejaVu Sans"},
      {"arial ce", "DejaVu Sans"},
      {"tahoma", "DejaVu Sans"},
      {"ms sans serif", "DejaVu Sans"},
      {"verdana", "DejaVu Sans"},
      {"small fonts", "DejaVu Sans"},
      {"courier new", "DejaVu Sans Mono"},
      {"courier", "DejaVu Sans Mono"},
      {"times new roman", "DejaVu Serif"},
      {"times new roman ce", "DejaVu Serif"},
      {"symbol", "DejaVu Sans"},
  }};
  const std::string key = Lower(Face);
  for (const auto& [name, family] : table)
    if (key == name) return QString::fromLatin1(family);
  return QString::fromStdString(Face);
}

// --- TGDIFont ------------------------------------------------------------------------------------

TGDIFont::TGDIFont() = default;

void TGDIFont::SetFace(const std::string& Face) {
  if (Lower(Face) == Lower(face_)) return;
  face_ = Face;
  Changed();
}
void TGDIFont::SetCharSet(std::uint8_t CharSet) {
  if (CharSet == charset_) return;
  charset_ = CharSet;
  Changed();
}
void TGDIFont::SetStyle(std::uint8_t Style) {
  if (Style == style_) return;
  style_ = Style;
  Changed();
}
void TGDIFont::SetHeight(std::int32_t Height) {
  if (Height == height_) return;
  height_ = Height;
  Changed();
}
void TGDIFont::SetWidth(std::int32_t Width) {
  if (Width == width_) return;
  width_ = Width;
  Changed();
}
double TGDIFont::Direction() const { return escapement_ / 10.0 * M_PI / 180.0; }
void TGDIFont::SetDirection(double Radians) {
  const auto tenths = static_cast<std::int32_t>(std::lround(Radians * 180.0 / M_PI * 10.0));
  if (tenths == escapement_) return;
  escapement_ = tenths;
  Changed();
}
void TGDIFont::Assign(const TGDIFont& Source) {
  face_ = Source.face_;
  charset_ = Source.charset_;
  style_ = Source.style_;
  height_ = Source.height_;
  width_ = Source.width_;
  escapement_ = Source.escapement_;
  Changed();
}

void TGDIFont::AssignFont(const QFont& Source) {
  face_ = Source.family().toStdString();
  charset_ = 1;
  style_ = static_cast<std::uint8_t>((Source.bold() ? fsBold : 0) | (Source.italic() ? fsItalic : 0) |
                                     (Source.underline() ? fsUnderline : 0) | (Source.strikeOut() ? fsStrikeOut : 0));
  height_ = Source.pixelSize() > 0 ? Source.pixelSize() : static_cast<std::int32_t>(std::lround(Source.pointSizeF() * 96 / 72));
  width_ = 0;
  escapement_ = 0;
  Changed();
}

const QFont& TGDIFont::Handle() {
  if (handle_) return *handle_;
  auto font = std::make_unique<QFont>(MapFontFamily(face_));
  font->setBold((style_ & fsBold) != 0);
  font->setItalic((style_ & fsItalic) != 0);
  font->setUnderline((style_ & fsUnderline) != 0);
  font->setStrikeOut((style_ & fsStrikeOut) != 0);
  font->setKerning(false);
  font->setHintingPreference(QFont::PreferNoHinting);
  font->setStyleStrategy(QFont::NoAntialias);
  // The logical font's height is the cell (ascent + descent); Qt sizes the em square. The em is
  // found from the family's proportions at a large reference size, and the rest of the cell is the
  // internal leading.
  const std::int32_t cell = height_ == 0 ? 16 : std::abs(height_);
  QFont probe = *font;
  probe.setPixelSize(1000);
  const QFontMetricsF pm(probe);
  const double cellPerEm = (pm.ascent() + pm.descent()) / 1000.0;
  const int em = std::max(1, static_cast<int>(std::lround(cell / cellPerEm)));
  font->setPixelSize(em);
  leading_ = std::max(0, cell - em);
  if (width_ != 0) {
    const QFontMetricsF fm(*font);
    const double natural = fm.averageCharWidth();
    if (natural > 0)
      font->setStretch(std::clamp(static_cast<int>(std::lround(std::abs(width_) / natural * 100.0)), 1, 4000));
  }
  handle_ = std::move(font);
  return *handle_;
}

std::int32_t TGDIFont::InternalLeading() {
  Handle();
  return leading_;
}

TTextMetrics GetFontMetrics(TGDIFont& Font) {
  const QFontMetricsF fm(Font.Handle());
  TTextMetrics m{};
  m.Ascent = static_cast<std::int32_t>(std::ceil(fm.ascent()));
  m.Descent = static_cast<std::int32_t>(std::ceil(fm.descent()));
  m.Height = m.Ascent + m.Descent;
  m.InternalLeading = std::min(Font.InternalLeading(), m.Ascent);
  return m;
}

double TextPixelWidth(TGDIFont& Font, const std::string& Text) {
  const QFontMetricsF fm(Font.Handle());
  double w = 0;
  for (const QChar ch : QString::fromStdString(Text))
    if (ch.unicode() >= 32) w += fm.horizontalAdvance(ch);
  return w;
}

// --- Regions -------------------------------------------------------------------------------------

void TGDIRegion::Combine(const TGDIRegion& Other, TRegionMode Mode) {
  switch (Mode) {
    case rmIntersect: region_ = region_.intersected(Other.region_); break;
    case rmCopy: region_ = Other.region_; break;
    case rmDiff: region_ = region_.subtracted(Other.region_); break;
    case rmUnion: region_ = region_.united(Other.region_); break;
    case rmXor: region_ = region_.xored(Other.region_); break;
  }
}

QRegion CreateRectRegion(const TRect& R) {
  const TRect n = NormalizeRect(R);
  return QRegion(n.Left, n.Top, n.Right - n.Left, n.Bottom - n.Top);
}

namespace {

// The winding-rule scan conversion of a polygon into the rectangles of a region, pixel for pixel
// and rectangle for rectangle what QRegion makes of a polygon, but in time linear in the
// rectangles: QRegion's own grows its rectangle list by one row at a time, which is quadratic
// for the thousands of rows a many-vertex polygon over a screen gives. Each edge steps from
// scanline to scanline with the integer midpoint arithmetic of the classic polygon fill (the
// x of the first pixel centre at or right of the edge); the edges are kept in one list sorted
// by that x, and a span runs from an edge that makes the winding number non-zero to the one
// that brings it back to zero, its right end excluded.
struct TScanEdge {
  std::int64_t X = 0, D = 0, M = 0, M1 = 0, Incr1 = 0, Incr2 = 0;  // the edge's stepping state
  std::int32_t YMax = 0;                                            // last scanline of the edge
  bool ClockWise = false;                                           // runs downwards
  TScanEdge* Next = nullptr;
  TScanEdge* Back = nullptr;
  TScanEdge* NextWinding = nullptr;  // the next edge where the winding number turns to or from 0
};

void InitScanEdge(TScanEdge& E, std::int64_t Dy, std::int64_t X1, std::int64_t X2) {
  E.X = X1;
  const std::int64_t dx = X2 - X1;
  E.M = dx / Dy;
  if (dx < 0) {
    E.M1 = E.M - 1;
    E.Incr1 = -2 * dx + 2 * Dy * E.M1;
    E.Incr2 = -2 * dx + 2 * Dy * E.M;
    E.D = 2 * E.M * Dy - 2 * dx - 2 * Dy;
  } else {
    E.M1 = E.M + 1;
    E.Incr1 = 2 * dx - 2 * Dy * E.M1;
    E.Incr2 = 2 * dx - 2 * Dy * E.M;
    E.D = -2 * E.M * Dy + 2 * dx;
  }
}

void StepScanEdge(TScanEdge& E) {
  if (E.M1 > 0 ? E.D > 0 : E.D >= 0) {
    E.X += E.M1;
    E.D += E.Incr1;
  } else {
    E.X += E.M;
    E.D += E.Incr2;
  }
}

// Links the edges where the winding number turns from zero or back to it.
void LinkWindingEdges(TScanEdge& Head) {
  TScanEdge* last = &Head;
  bool inside = true;
  int winding = 0;
  for (TScanEdge* e = Head.Next; e; e = e->Next) {
    winding += e->ClockWise ? 1 : -1;
    if (inside == (winding != 0)) {
      last->NextWinding = e;
      last = e;
      inside = !inside;
    }
  }
  last->NextWinding = nullptr;
}

// Re-sorts the active edges by x (stable); true when any moved.
bool SortActiveEdges(TScanEdge& Head) {
  bool changed = false;
  for (TScanEdge* e = Head.Next; e;) {
    TScanEdge* chase = e;
    while (chase->Back->X > e->X) chase = chase->Back;
    TScanEdge* const next = e->Next;
    if (chase != e) {
      TScanEdge* const chaseBack = chase->Back;
      e->Back->Next = next;
      if (next) next->Back = e->Back;
      e->Next = chase;
      chase->Back->Next = e;
      chase->Back = e;
      e->Back = chaseBack;
      changed = true;
    }
    e = next;
  }
  return changed;
}

struct TRowSpan {
  std::int32_t X1, X2;  // X2 excluded
};

// Appends one scanline's spans: as taller rectangles of the rows above when these have the very
// same spans, else as a new row of one-pixel-high rectangles.
class TRegionRows {
 public:
  void Flush(const std::vector<TRowSpan>& Spans, std::int32_t Y) {
    const std::size_t n = Spans.size();
    bool extend = rects_.size() - lastRow_ == n && !(extending_ && extendTo_ + 1 != Y) &&
                  (extending_ || rects_[lastRow_].y() + rects_[lastRow_].height() == Y);
    for (std::size_t i = 0; i < n && extend; ++i)
      if (rects_[lastRow_ + i].x() != Spans[i].X1 || rects_[lastRow_ + i].right() != Spans[i].X2 - 1) extend = false;
    if (extend) {
      extendTo_ = Y;
      extending_ = true;
      return;
    }
    Settle();
    lastRow_ = rects_.size();
    for (const TRowSpan& s : Spans) rects_.emplace_back(s.X1, Y, s.X2 - s.X1, 1);
  }
  QRegion Region() {
    Settle();
    QRegion r;
    if (!rects_.empty()) r.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return r;
  }

 private:
  void Settle() {
    if (!extending_) return;
    for (std::size_t i = lastRow_; i < rects_.size(); ++i) rects_[i].setBottom(extendTo_);
    extending_ = false;
  }
  std::vector<QRect> rects_;
  std::size_t lastRow_ = 0;
  std::int32_t extendTo_ = 0;
  bool extending_ = false;
};

QRegion WindingPolygonRegion(const TPoint* Points, std::int32_t Count) {
  if (Count <= 2) return QRegion();
  const TPoint* p = Points;
  // An axis-parallel rectangle is its own region.
  if ((Count == 4 || (Count == 5 && p[4].X == p[0].X && p[4].Y == p[0].Y)) &&
      ((p[0].Y == p[1].Y && p[1].X == p[2].X && p[2].Y == p[3].Y && p[3].X == p[0].X) ||
       (p[0].X == p[1].X && p[1].Y == p[2].Y && p[2].X == p[3].X && p[3].Y == p[0].Y))) {
    const std::int32_t x = std::min(p[0].X, p[2].X), y = std::min(p[0].Y, p[2].Y);
    const std::int64_t w = std::int64_t{std::max(p[0].X, p[2].X)} - x, h = std::int64_t{std::max(p[0].Y, p[2].Y)} - y;
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) return QRegion();
    return QRegion(x, y, static_cast<int>(w), static_cast<int>(h));
  }

  // The edges by their first scanline, each scanline's in the order of x (a later edge before an
  // earlier one at the same x).
  std::vector<TScanEdge> edges;
  edges.reserve(static_cast<std::size_t>(Count));
  std::int32_t yMin = INT32_MAX, yMax = INT32_MIN;
  const TPoint* prev = &p[Count - 1];
  std::vector<std::pair<std::int32_t, std::size_t>> starts;  // first scanline, edge
  for (std::int32_t i = 0; i < Count; ++i) {
    const TPoint* curr = &p[i];
    const bool down = prev->Y <= curr->Y;
    const TPoint* top = down ? prev : curr;
    const TPoint* bottom = down ? curr : prev;
    if (bottom->Y != top->Y) {
      TScanEdge e;
      e.ClockWise = down;
      e.YMax = bottom->Y - 1;
      InitScanEdge(e, std::int64_t{bottom->Y} - top->Y, top->X, bottom->X);
      edges.push_back(e);
      starts.emplace_back(top->Y, edges.size() - 1);
      yMax = std::max(yMax, prev->Y);
      yMin = std::min(yMin, prev->Y);
    }
    prev = curr;
  }
  if (edges.empty()) return QRegion();
  // Very tall polygons give no region, as the painter's own regions do.
  if (std::int64_t{yMax} - yMin > 100000) return QRegion();
  std::stable_sort(starts.begin(), starts.end(), [&](const auto& A, const auto& B) {
    if (A.first != B.first) return A.first < B.first;
    return edges[A.second].X < edges[B.second].X;
  });
  // Equal x within a scanline: the later edge goes first.
  for (std::size_t i = 0; i < starts.size();) {
    std::size_t j = i;
    while (j < starts.size() && starts[j].first == starts[i].first && edges[starts[j].second].X == edges[starts[i].second].X)
      ++j;
    std::reverse(starts.begin() + static_cast<std::ptrdiff_t>(i), starts.begin() + static_cast<std::ptrdiff_t>(j));
    i = j;
  }

  TScanEdge head;
  head.X = INT64_MIN;
  std::vector<TRowSpan> row;
  TRegionRows rows;
  std::size_t nextStart = 0;
  for (std::int32_t y = yMin; y < yMax; ++y) {
    if (nextStart < starts.size() && starts[nextStart].first == y) {
      // Merges the scanline's new edges into the active list, each before the first active edge
      // not left of it.
      TScanEdge* before = &head;
      TScanEdge* at = head.Next;
      for (; nextStart < starts.size() && starts[nextStart].first == y; ++nextStart) {
        TScanEdge* e = &edges[starts[nextStart].second];
        while (at && at->X < e->X) {
          before = at;
          at = at->Next;
        }
        e->Next = at;
        if (at) at->Back = e;
        e->Back = before;
        before->Next = e;
        before = e;
      }
      LinkWindingEdges(head);
    }
    row.clear();
    bool fixWinding = false, open = false;
    std::int64_t from = 0;
    TScanEdge* before = &head;
    TScanEdge* winding = head.Next;
    for (TScanEdge* e = head.Next; e;) {
      if (winding == e) {
        if (!open) {
          from = e->X;
        } else if (e->X != from) {
          const auto x1 = static_cast<std::int32_t>(from), x2 = static_cast<std::int32_t>(e->X);
          if (!row.empty() && row.back().X2 == x1)
            row.back().X2 = x2;
          else
            row.push_back({x1, x2});
        }
        open = !open;
        winding = e->NextWinding;
      }
      if (e->YMax == y) {  // the edge ends on this scanline
        before->Next = e->Next;
        e = before->Next;
        fixWinding = true;
        if (e) e->Back = before;
      } else {
        StepScanEdge(*e);
        before = e;
        e = e->Next;
      }
    }
    if (!row.empty()) rows.Flush(row, y);
    if (SortActiveEdges(head) || fixWinding) LinkWindingEdges(head);
  }
  return rows.Region();
}

}  // namespace

QRegion CreatePolygonRegion(const TPoint* Points, std::int32_t High) {
  if (High == INT32_MAX) throw EIntOverflow();  // High + 1 leaves the int32 range
  return WindingPolygonRegion(Points, High + 1);
}

QRegion CreateEmptyRegion() { return QRegion(); }

// --- TCanvas -------------------------------------------------------------------------------------

TCanvas::TCanvas(QPaintDevice* Device) : own_(std::make_unique<QPainter>(Device)), painter_(own_.get()) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  RebuildPen();
  RebuildBrush();
  SelectPen();
  SelectBrush();
}

TCanvas::TCanvas(QPainter* Painter) : painter_(Painter) {
  clipped_ = painter_->hasClipping();
  if (clipped_) clip_ = painter_->clipRegion();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  RebuildPen();
  RebuildBrush();
  SelectPen();
  SelectBrush();
}

TCanvas::~TCanvas() {
  if (own_ && own_->isActive()) own_->end();
}

TPoint TCanvas::Resolution() const {
  const QPaintDevice* d = painter_->device();
  if (!d) return TPoint{96, 96};
  return TPoint{d->logicalDpiX(), d->logicalDpiY()};
}

void TCanvas::SetPenColor(TColor C) {
  penColor_ = C;
  RebuildPen();
  SelectPen();
}
void TCanvas::SetPenWidth(std::int32_t W) {
  penWidth_ = W;
  RebuildPen();
  SelectPen();
}
void TCanvas::SetPenStyle(TPenStyle S) {
  penStyle_ = S;
  RebuildPen();
  SelectPen();
}
void TCanvas::SetBrushColor(TColor C) {
  brushColor_ = C;
  RebuildBrush();
  SelectBrush();
}
void TCanvas::SetBrushStyle(TBrushStyle S) {
  brushStyle_ = S;
  RebuildBrush();
  SelectBrush();
}
void TCanvas::SetBrushBitmap(const QImage* Bitmap) {
  brushBitmap_ = Bitmap;
  RebuildBrush();
  SelectBrush();
}

void TCanvas::RebuildPen() {
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                            Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
  const Qt::PenStyle style = penStyle_ <= psInsideFrame ? styles[penStyle_] : Qt::SolidLine;
  if (penColor_ == clNone) {
    pen_ = QPen(Qt::NoPen);
    return;
  }
  QPen pen(ColorToQColor(penColor_));
  // A thin solid pen paints both end pixels of a line (the last one as the drawing world's lines
  // want it), other thin pens leave the last one out; wide pens end and join round.
  if (penWidth_ <= 1) {
    pen.setWidth(0);
    pen.setCapStyle(style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
  } else {
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  pen.setStyle(penWidth_ > 1 && style != Qt::NoPen ? Qt::SolidLine : style);
  pen_ = pen;
}

void TCanvas::RebuildBrush() {
  if (brushBitmap_) {
    brush_ = QBrush(*brushBitmap_);
    return;
  }
  static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,    Qt::HorPattern, Qt::VerPattern,
                                              Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern,
                                              Qt::DiagCrossPattern};
  if (brushStyle_ == bsClear || brushColor_ == clNone)
    brush_ = QBrush(Qt::NoBrush);
  else
    brush_ = QBrush(ColorToQColor(brushColor_), brushStyle_ <= bsDiagCross ? styles[brushStyle_] : Qt::SolidPattern);
}

void TCanvas::SetClipRegion(const QRegion& Region) {
  painter_->setClipRegion(Region);
  clip_ = Region;
  clipped_ = true;
  ++clipGeneration_;
}

void TCanvas::ClearClip() {
  painter_->setClipping(false);
  clip_ = QRegion();
  clipped_ = false;
  ++clipGeneration_;
}

void TCanvas::SetPixel(TPoint P, TColor C) {
  if (C != pixelColor_ || pixelPen_.style() == Qt::NoPen) {
    pixelPen_ = QPen(ColorToQColor(C));
    pixelPen_.setWidth(0);
    pixelPen_.setCapStyle(Qt::SquareCap);
    pixelColor_ = C;
  }
  const QPen saved = painter_->pen();
  painter_->setPen(pixelPen_);
  painter_->drawPoint(P.X, P.Y);
  painter_->setPen(saved);
}

// --- Canvas states -------------------------------------------------------------------------------

void TCanvasState::Save(std::uint8_t Parts) {
  QPainter& p = *canvas_.painter_;
  parts_ = Parts;
  if (Parts & csPen) {
    pen_ = p.pen();
    penColor_ = canvas_.penColor_;
    penWidth_ = canvas_.penWidth_;
    penStyle_ = canvas_.penStyle_;
    canvasPen_ = canvas_.pen_;
  }
  if (Parts & csBrush) {
    brush_ = p.brush();
    brushColor_ = canvas_.brushColor_;
    brushStyle_ = canvas_.brushStyle_;
    brushBitmap_ = canvas_.brushBitmap_;
    canvasBrush_ = canvas_.brush_;
  }
  if (Parts & csFont) {
    font_ = p.font();
    canvasFont_ = canvas_.Font;
  }
  if (Parts & csClip) {
    clipped_ = canvas_.clipped_;
    clip_ = canvas_.clip_;
    clipGeneration_ = canvas_.clipGeneration_;
  }
  if (Parts & csModes) {
    rop_ = p.compositionMode();
    bkMode_ = p.backgroundMode();
    transparent_ = canvas_.Transparent;
    winding_ = canvas_.Winding;
  }
  if (Parts & csText) {
    textAlign_ = canvas_.TextAlign;
    textColor_ = canvas_.TextColor;
  }
}

void TCanvasState::Restore() {
  QPainter& p = *canvas_.painter_;
  if (parts_ & csPen) {
    canvas_.penColor_ = penColor_;
    canvas_.penWidth_ = penWidth_;
    canvas_.penStyle_ = penStyle_;
    canvas_.pen_ = canvasPen_;
    p.setPen(pen_);
  }
  if (parts_ & csBrush) {
    canvas_.brushColor_ = brushColor_;
    canvas_.brushStyle_ = brushStyle_;
    canvas_.brushBitmap_ = brushBitmap_;
    canvas_.brush_ = canvasBrush_;
    p.setBrush(brush_);
  }
  if (parts_ & csFont) {
    canvas_.Font = canvasFont_;
    p.setFont(font_);
  }
  // Only a clip that changed since the save is set again.
  if ((parts_ & csClip) && clipGeneration_ != canvas_.clipGeneration_) {
    if (clipped_)
      canvas_.SetClipRegion(clip_);
    else
      canvas_.ClearClip();
  }
  if (parts_ & csModes) {
    p.setCompositionMode(rop_);
    p.setBackgroundMode(bkMode_);
    canvas_.Transparent = transparent_;
    canvas_.Winding = winding_;
  }
  if (parts_ & csText) {
    canvas_.TextAlign = textAlign_;
    canvas_.TextColor = textColor_;
  }
  Forget();
}

void TCanvasState::Forget() {
  parts_ = 0;
  clip_ = QRegion();
}

std::int32_t TCanvasStates::Push(std::uint8_t Parts) {
  if (count_ == static_cast<std::int32_t>(states_.size())) states_.push_back(std::make_unique<TCanvasState>(canvas_));
  states_[static_cast<std::size_t>(count_)]->Save(Parts);
  return count_++;
}

void TCanvasStates::Pop(std::int32_t Index) {
  if (Index < 0) Index += count_;
  if (Index < 0 || Index >= count_) return;
  states_[static_cast<std::size_t>(Index)]->Restore();
  for (std::int32_t i = Index + 1; i < count_; ++i) states_[static_cast<std::size_t>(i)]->Forget();
  count_ = Index;
}
