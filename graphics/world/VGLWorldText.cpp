// Text layout of the drawing world: the device font made from the text state, the measures of a
// text and the point at which it is written, and its rotated box. Drawn texts and measured boxes
// come from the same font metrics and character advances, so they agree.

#include "VGLWorld.h"

#include <cmath>

namespace velt {

namespace {

// The unit texts are measured in: the font width's unit when a width is given, else the height's.
TUnits FontUnits(const TTextFont& F) { return F.Width.Value != 0 ? F.Width.Units : F.Height.Units; }

TWorldCoord PaperLength(const TUnitsValue& V) { return NormalizeWorldCoord(PaperCoord(V.Units, V.Value)); }

TWorldPt Scaled(const TWorldCoord& L, double X, double Y) { return MakeWorldPtXY(MulCoord(L, X), MulCoord(L, Y)); }

TWorldPt Half(const TWorldPt& P) { return MakeWorldPtXY(MulCoord(WorldPtX(P), 0.5), MulCoord(WorldPtY(P), 0.5)); }

}  // namespace

void TWorld::PrepareGDIFont() {
  const TTextFont& f = textFont_;
  gdiFont_.SetFace(f.Name);
  gdiFont_.SetCharSet(f.Charset);
  gdiFont_.SetStyle(f.Style);
  gdiFont_.SetHeight(WorldToPixelsLength(ToWorld(f.Height)));
  gdiFont_.SetWidth(f.Width.Value == 0 ? 0 : WorldToPixelsLength(ToWorld(f.Width)));
  gdiFont_.SetDirection(AngleToDevice(textAngle_));
}

void TWorld::SelectTextFont() {
  PrepareGDIFont();
  TCanvas& canvas = Canvas();
  canvas.Font = gdiFont_.Handle();
  canvas.Painter().setFont(canvas.Font);
  const bool black = conversions_ && (conversions_->BlackParts & 4) != 0;
  canvas.TextColor = ColorToRGB(black ? clBlack : ConvertColor(textFont_.Color));
  canvas.Transparent = true;
  canvas.Painter().setBackgroundMode(Qt::TransparentMode);
  canvas.TextAlign = textAlign_.Horizontal == 1 ? TA_CENTER : textAlign_.Horizontal == 2 ? TA_RIGHT : TA_LEFT;
}

TUnitsValue TWorld::PixelsToUnitsValue(double N, TUnits Units) const {
  const double one = ToWorld(TUnitsValue{1, Units});
  const double world = PixelsToWorldLengthD(N);
  return TUnitsValue{one == 0 ? 0 : world / one, Units};
}

TUnitsValue TWorld::TextWidthValue(const std::string& S) {
  PrepareGDIFont();
  return PixelsToUnitsValue(TextPixelWidth(gdiFont_, S), FontUnits(textFont_));
}

TUnitsValue TWorld::TextHeightValue(const std::string& S) {
  PrepareGDIFont();
  const double h = S.empty() ? 0 : GetFontMetrics(gdiFont_).Height;
  return PixelsToUnitsValue(h, textFont_.Height.Units);
}

TWorldPt TWorld::TextOrigin(const TWorldPt& Anchor) {
  PrepareGDIFont();
  const TTextMetrics m = GetFontMetrics(gdiFont_);
  double d = 0;
  switch (textAlign_.Vertical) {
    case 1: d = m.InternalLeading; break;
    case 2: d = m.InternalLeading + (m.Ascent - m.InternalLeading) / 2; break;
    case 3: d = m.Ascent; break;
    case 4: d = m.Height; break;
    default: d = 0;
  }
  const TWorldCoord dist = PaperLength(PixelsToUnitsValue(d, textFont_.Height.Units));
  const double t = textAngle_;
  double ux = 0, uy = 0;
  if (GetAxisModeA() == 0) {
    ux = -std::sin(t);
    uy = std::cos(t);
  } else if (GetAxisModeA() == 1) {
    ux = std::sin(t);
    uy = -std::cos(t);
  }
  return AddWorldPts(NormalizeWorldPt(Anchor), Scaled(dist, ux, uy));
}

std::array<TWorldPt, 4> TWorld::TextCorners(const TWorldPt& Anchor, const std::string& S) {
  const TWorldPt o = TextOrigin(Anchor);
  const TWorldCoord w = PaperLength(TextWidthValue(S));
  const TWorldCoord h = PaperLength(TextHeightValue(S));
  const double t = textAngle_, c = std::cos(t), s = std::sin(t);
  TWorldPt wv, dv;
  if (GetAxisModeA() == 0) {
    wv = Scaled(w, c, s);
    dv = Scaled(h, s, -c);
  } else if (GetAxisModeA() == 1) {
    wv = Scaled(w, c, s);
    dv = Scaled(h, -s, c);
  }
  TWorldPt start = NormalizeWorldPt(o);
  if (textAlign_.Horizontal == 1) start = SubWorldPts(o, Half(wv));
  if (textAlign_.Horizontal == 2) start = SubWorldPts(o, wv);
  const TWorldPt tr = AddWorldPts(start, wv);
  return {start, tr, AddWorldPts(tr, dv), AddWorldPts(start, dv)};
}

TWorldRect TWorld::TextBounds(const TWorldPt& Anchor, const std::string& S) {
  const std::array<TWorldPt, 4> corners = TextCorners(Anchor, S);
  std::size_t left = 0, right = 0, bottom = 0, top = 0;
  TXYPt r[4];
  for (std::size_t i = 0; i < 4; ++i) r[i] = ResolveWorldPt(corners[i]);
  for (std::size_t i = 1; i < 4; ++i) {
    if (r[i].X < r[left].X) left = i;
    if (r[i].X > r[right].X) right = i;
    if (r[i].Y < r[bottom].Y) bottom = i;
    if (r[i].Y > r[top].Y) top = i;
  }
  return MakeWorldRect(MakeWorldPtXY(WorldPtX(corners[left]), WorldPtY(corners[bottom])),
                       MakeWorldPtXY(WorldPtX(corners[right]), WorldPtY(corners[top])));
}

TXYRect TWorld::TextRectXY(TXYPt P, const std::string& S) { return ResolveWorldRect(TextBounds(WorldPt(P), S)); }

}  // namespace velt
