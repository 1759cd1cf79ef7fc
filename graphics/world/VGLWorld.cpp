/*
 * Turns calls for figures into records of what they cover; nothing is inked here. mode_ picks the
 * record: 0 is drawing, where figures feed the text and line registers, 1 grows bounds_ at the
 * current mapping, 2 hands composite points to extent_, and 3 gathers lines and texts ahead of a
 * drawing. The XY and Pts forms convert their arguments and call the composite forms, which share
 * a few helpers. Placing text depends on a register opened beforehand and searches what was
 * recorded since; an End call brings back the mode its Begin replaced.
 */
#include "VGLWorld.h"

#include "HXOPoly.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace velt {

namespace {

constexpr double kHalfPi = M_PI / 2;

// The map is built on first use, so a name can be registered from another unit's static
// initialiser without depending on the order in which units are initialised.
std::map<std::string, QImage>& MarkBitmaps() {
  static std::map<std::string, QImage> bitmaps;
  return bitmaps;
}

TXYRect PointsRect(std::span<const TXYPt> Points) { return GetXYBounds(Points); }

// Scales the composite radii instead of resolving them, so the point keeps its world, pixel and
// paper parts. With unequal radii, Angle is the ellipse's parameter and not the direction seen
// from the centre: Rx 4, Ry 2 at 45 degrees gives about (2.83, 1.41).
TWorldPt CompositeOnCircle(const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry, double Angle) {
  return AddWorldPts(Centre, MakeWorldPtXY(MulCoord(Rx, std::cos(Angle)), MulCoord(Ry, std::sin(Angle))));
}

}  // namespace

// A name registered again replaces the earlier bitmap.
void RegisterMarkBitmap(const std::string& Name, const QImage& Bitmap) { MarkBitmaps()[Name] = Bitmap; }

// An unknown name gives a null QImage, so callers test isNull rather than expect an exception.
QImage LoadMarkBitmap(const std::string& Name) {
  const auto it = MarkBitmaps().find(Name);
  return it == MarkBitmaps().end() ? QImage() : it->second;
}

TColorConversions MakeColorConversions(std::initializer_list<TColorPair> Pairs, bool Invert, bool Grey,
                                       std::uint8_t BlackParts) {
  return TColorConversions{TColorMap(Pairs), Invert, Grey, BlackParts};
}

TTextFont MakeTextFont(const std::string& Name, std::uint8_t Charset, std::uint8_t Style, TUnitsValue Height,
                       TUnitsValue Width, TColor Color) {
  return TTextFont{Name, Charset, Style, Height, Width, Color};
}

// Owner may be null: the calls made to it in this class test for that first.
TWorld::TWorld(TCanvas* Canvas, TWorldOwner* Owner, const TDeviceParams& Params, TWorldUnitsEvents Events)
    : TWorldUnits(Canvas, Params, std::move(Events)), owner_(Owner) {}

TWorld::~TWorld() = default;

// The owner hears of the pass before the device is clipped, and in EndDraw only after the clip is
// undone, so its two messages enclose the whole pass.
void TWorld::BeginDraw(const TXYRect& UpdateRect, TDrawType DrawType) {
  if (owner_) owner_->Perform(WM_VGL_BEGINDRAW, DrawType, 0);
  TWorldUnits::BeginDraw(UpdateRect, DrawType);
}

void TWorld::EndDraw(TDrawType DrawType) {
  TWorldUnits::EndDraw(DrawType);
  if (owner_) owner_->Perform(WM_VGL_ENDDRAW, DrawType, 0);
}

// Changes a copy and passes it through SetTextFont, so a change of one field takes the same path
// as a whole new font.
void TWorld::SetTextFontColor(TColor C) {
  TTextFont f = textFont_;
  f.Color = C;
  SetTextFont(f);
}

void TWorld::SetTextFontStyle(std::uint8_t Style) {
  TTextFont f = textFont_;
  f.Style = Style;
  SetTextFont(f);
}

TColor TWorld::ConvertColor(TColor Color) const {
  // Conversion applies to drawing alone; in the measuring and gathering modes the colour comes
  // back as given.
  if (!conversions_ || mode_ != 0) return Color;
  TColor c = Color;
  const auto colorHigh = static_cast<std::uint32_t>(Color) >> 24;
  // Plain RGB values (top byte 0) and system colours (top byte 0x80) count as real colours.
  // Special values with another top byte are not caught by a clDefault pair.
  const bool real = colorHigh == 0 || colorHigh == 0x80;
  for (const TColorPair& pair : conversions_->Map) {
    // A pair from a plain RGB value is compared with the resolved colour, so a system colour
    // matches by the shade it stands for; a pair from a system colour wants that same system
    // colour.
    const auto high = static_cast<std::uint32_t>(pair.FromColor) >> 24;
    // A pair from clDefault stands for every colour not matched by an earlier pair.
    const bool match = (high == 0 && ColorToRGB(c) == pair.FromColor) || (high == 0x80 && c == pair.FromColor) ||
                       (real && pair.FromColor == clDefault);
    if (match) {
      // The first match ends the search, so pairs do not chain: with A to B and B to C, A becomes
      // B. The order of the pairs therefore matters, and a clDefault pair hides those after it for
      // real colours.
      c = pair.ToColor;
      break;
    }
  }
  // Tested again on the mapped colour, since a pair may lead to a special value that has no red,
  // green and blue to invert or grey.
  const auto high = static_cast<std::uint32_t>(c) >> 24;
  const bool isColour = high == 0 || high == 0x80;
  if (conversions_->Invert && isColour) {
    const TColor rgb = ColorToRGB(c);
    c = RGBColor(255 - GetRValue(rgb), 255 - GetGValue(rgb), 255 - GetBValue(rgb));
  }
  if (conversions_->Grey && isColour) {
    const TColor rgb = ColorToRGB(c);
    // Greying comes after inverting, so both together give the grey of the inverted colour. Pure
    // red gives 0.2989 * 255 = 76.2, hence 76; white gives 254.97, hence 255.
    const int g = static_cast<int>(std::nearbyint(0.2989 * GetRValue(rgb) + 0.5866 * GetGValue(rgb) +
                                                  0.1144 * GetBValue(rgb)));
    c = RGBColor(g, g, g);
  }
  return c;
}

// --- Bounds and extents --------------------------------------------------------------------------

void TWorld::AddBounds(TXYRect R, bool Include, bool Pen) {
  // A figure with neither an area nor a pen to count leaves the bounds as they are.
  if (!Include && !Pen) return;
  // Half the pen lies outside the outline, so a pen 0.4 wide moves each edge out by 0.2.
  if (Pen) R = InflateXYRectBy(R, ToWorld(penWidth_) / 2);
  // The first rectangle replaces bounds_ outright. Joined with the zero rectangle instead, it
  // would pull the origin into the bounds of a drawing far away from it.
  if (boundsEmpty_) {
    bounds_ = R;
    boundsEmpty_ = false;
    return;
  }
  const TXYRect a = NormalizeXYRect(bounds_), b = NormalizeXYRect(R);
  bounds_ = TXYRect{std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

// W and H are full sizes centred on P; zero for both gives a bare point, which a pen still widens.
void TWorld::AddPointBounds(TXYPt P, bool Include, bool Pen, double W, double H) {
  AddBounds(TXYRect{P.X - W / 2, P.Y - H / 2, P.X + W / 2, P.Y + H / 2}, Include, Pen);
}

void TWorld::AddPointsBounds(std::span<const TXYPt> Points, bool Include, bool Pen) {
  if (Points.empty()) return;
  AddBounds(PointsRect(Points), Include, Pen);
}

void TWorld::AddNodesBounds(std::span<const TRegionNode> Nodes, bool Include, bool Pen) {
  if (Nodes.empty()) return;
  AddBounds(NormalizeXYRect(NodesBounds(Nodes)), Include, Pen);
}

void TWorld::AddRectExtent(const TWorldRect& R) { extent_->AddRect(R); }

void TWorld::AddPointExtent(const TWorldPt& P, const TWorldCoord& Width, const TWorldCoord& Height) {
  extent_->AddPoint(P, Width, Height);
}

void TWorld::AddPolylineExtent(std::span<const TWorldPt> Points) { extent_->AddPolyline(Points); }

// Node points alone would miss the bulge of an arc, so for a node of Kind 1 the points where its
// circle crosses the axis directions are added. The angles are taken at the current mapping, while
// the points handed on stay composite.
void TWorld::AddNodesExtent(std::span<const TRegionNodeRel> Nodes) {
  std::vector<TWorldPt> points;
  const std::size_t n = Nodes.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TRegionNodeRel& node = Nodes[i];
    if (node.Kind == 1) {
      // An arc runs from the previous node's point to its own; the first node takes the last one
      // as its predecessor, which closes the outline.
      const TRegionNodeRel& prev = Nodes[i == 0 ? n - 1 : i - 1];
      const TXYPt c = ResolveWorldPt(node.Centre);
      const TXYPt from = ResolveWorldPt(prev.Point), to = ResolveWorldPt(node.Point);
      double start = std::atan2(from.Y - c.Y, from.X - c.X);
      double end = std::atan2(to.Y - c.Y, to.X - c.X);
      TWorldCoord radius = node.Radius;
      // A negative radius means the arc runs the other way round. Swapping the ends and making the
      // radius positive lets the code below deal with rising angles alone.
      if (CoordValue(*this, radius) < 0) {
        std::swap(start, end);
        radius = MulCoord(radius, -1);
      }
      // Brings the end past the start. From 135 to -135 degrees the end becomes 225, and the loop
      // below adds q = 2, the point at 180 degrees. Equal angles count as a whole turn.
      if (end <= start) end += 2 * M_PI;
      for (int q = static_cast<int>(std::ceil(start / kHalfPi)); q <= static_cast<int>(std::floor(end / kHalfPi)); ++q)
        points.push_back(CompositeOnCircle(node.Centre, radius, radius, q * kHalfPi));
    }
    points.push_back(node.Point);
  }
  AddPolylineExtent(points);
}

// Keeps an outline's sides as separate lines, in gathering mode and for penned figures only. With
// two points the closing side would run back over the first, so it is left out.
void TWorld::GatherOutline(std::uint8_t Flags, std::span<const TXYPt> Points, bool Closed) {
  if (mode_ != 3 || !textRegisterOpen_ || !(Flags & dfPen) || Points.size() < 2) return;
  for (std::size_t i = 0; i + 1 < Points.size(); ++i) RegisterLine(Points[i], Points[i + 1]);
  if (Closed && Points.size() > 2) RegisterLine(Points.back(), Points.front());
}

// Shared by the arc forms. In mode 3 the arc goes to the line register as chords, in mode 0
// nothing happens, and in modes 1 and 2 the ends and the axis points between them are recorded.
void TWorld::ArcWork(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                     const TWorldPt& S, const TWorldPt& T, bool Hit) {
  if (mode_ == 3 && textRegisterOpen_ && (Flags & dfPen)) {
    // The arc as the register keeps lines: chords of at most a sixteenth of a turn.
    const TXYPt c = ResolveWorldPt(Centre), s = ResolveWorldPt(S), t = ResolveWorldPt(T);
    const double rx = std::fabs(CoordValue(*this, Rx)), ry = std::fabs(CoordValue(*this, Ry));
    // Dividing by the radii turns a direction into the ellipse's own parameter, so the chords
    // below start at S. A zero radius is replaced by 1 to keep the division defined.
    const double a = std::atan2((s.Y - c.Y) / (ry > 0 ? ry : 1), (s.X - c.X) / (rx > 0 ? rx : 1));
    double b = std::atan2((t.Y - c.Y) / (ry > 0 ? ry : 1), (t.X - c.X) / (rx > 0 ? rx : 1));
    while (b <= a + 1e-12) b += 2 * M_PI;
    // A quarter turn gives (pi / 2) / (pi / 8) = 4 chords, a whole turn 16; a very short arc still
    // gets one.
    const int n = std::max(1, static_cast<int>(std::ceil((b - a) / (M_PI / 8))));
    std::vector<TXYPt> pts;
    for (int i = 0; i <= n; ++i) {
      const double f = a + (b - a) * i / n;
      pts.push_back(TXYPt{c.X + rx * std::cos(f), c.Y + ry * std::sin(f)});
    }
    GatherOutline(Flags, pts, false);
  }
  // Drawing records nothing for an arc, and gathering is done by now.
  if (mode_ == 0 || mode_ == 3) return;
  if (mode_ == 2 && !Counts(Hit, Flags, dfPen)) return;
  const TXYPt c = ResolveWorldPt(Centre), s = ResolveWorldPt(S), t = ResolveWorldPt(T);
  const double a = std::atan2(s.Y - c.Y, s.X - c.X);
  const double b = std::atan2(t.Y - c.Y, t.X - c.X);
  // The sweep runs with rising angles from a; an end that is not beyond the start lies one turn
  // further on, so equal ends make a full turn.
  const double b1 = b > a ? b : b + 2 * M_PI;
  std::vector<double> angles{a, b};
  // Adds the axis directions passed on the way, where a circle reaches its outermost points. From
  // 45 to 135 degrees q starts at floor(0.5) + 1 = 1, which adds 90 degrees; q = 2 is past the
  // end.
  for (int q = static_cast<int>(std::floor(a / kHalfPi)) + 1; q * kHalfPi <= b1; ++q) angles.push_back(q * kHalfPi);
  if (mode_ == 1) {
    const double rx = CoordValue(*this, Rx), ry = CoordValue(*this, Ry);
    std::vector<TXYPt> pts;
    for (double f : angles) pts.push_back(TXYPt{c.X + rx * std::cos(f), c.Y + ry * std::sin(f)});
    // An arc encloses no area to count, so without a pen it adds nothing.
    AddPointsBounds(pts, false, (Flags & dfPen) != 0);
  } else {
    std::vector<TWorldPt> pts;
    for (double f : angles) pts.push_back(CompositeOnCircle(Centre, Rx, Ry, f));
    AddPolylineExtent(pts);
  }
}

// Takes the nodes' points alone: a curved side is kept in the register as the straight line
// between its ends.
void TWorld::GatherNodesOutline(std::uint8_t Flags, const TRegionNodeRelList& Nodes) {
  if (mode_ != 3 || !textRegisterOpen_ || !(Flags & dfPen)) return;
  std::vector<TXYPt> pts;
  for (const TRegionNode& n : ResolveRegionNodes(*this, Nodes.Items())) pts.push_back(n.P);
  GatherOutline(Flags, pts, true);
}

// The common path of polygons and parallelograms. In mode 1 the brush counts the area and the pen
// adds its half width; with neither, nothing is added.
void TWorld::ClosedShapeWork(std::uint8_t Flags, std::span<const TWorldPt> Points, bool Hit) {
  if (mode_ == 3) GatherOutline(Flags, ResolveWorldPts(*this, Points), true);
  if (mode_ == 1) {
    const std::vector<TXYPt> pts = ResolveWorldPts(*this, Points);
    AddPointsBounds(pts, (Flags & dfBrush) != 0, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Counts(Hit, Flags, dfPen | dfBrush)) {
    AddPolylineExtent(Points);
  }
}

// The bounds of a line whose style adds nothing beyond its two ends; the style argument is not
// used.
TXYRect TWorld::StyledLineBounds(TLine&, TXYPt A, TXYPt B) { return NormalizeXYRect(MakeXYRect(A, B)); }

// --- Primitives ----------------------------------------------------------------------------------

void TWorld::MoveTo(const TWorldPt& P) { current_ = P; }
void TWorld::MoveRel(const TWorldPt& D) { current_ = AddWorldPts(current_, D); }

void TWorld::Dot(const TWorldPt& P, bool Hit) {
  if (mode_ == 1) AddPointBounds(ResolveWorldPt(P), true, false, 0, 0);
  if (mode_ == 2 && Hit) AddPointExtent(P, TWorldCoord{}, TWorldCoord{});
}

void TWorld::PenDot(const TWorldPt& P, bool Hit) {
  if (mode_ == 1) AddPointBounds(ResolveWorldPt(P), true, true, 0, 0);
  if (mode_ == 2 && Hit) AddPointExtent(P, TWorldCoord{}, TWorldCoord{});
}

// Registers the line while drawing as well as while gathering, whatever the flags. Texts placed
// later in the same pass can then keep clear of it.
void TWorld::Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) {
  const TWorldPt pts[2] = {A, B};
  if ((mode_ == 0 || mode_ == 3) && textRegisterOpen_) RegisterLine(ResolveWorldPt(A), ResolveWorldPt(B));
  if (mode_ == 1) {
    const TXYPt r[2] = {ResolveWorldPt(A), ResolveWorldPt(B)};
    AddPointsBounds(r, false, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Counts(Hit, Flags, dfPen)) {
    AddPolylineExtent(pts);
  }
  // The current point moves in every mode, so a chain of LineTo and LineRel calls measures the
  // same path as it draws.
  current_ = B;
}

// The qualified call runs this class's Line even where a descendant overrides it, so the recording
// here does not set off a descendant's drawing.
void TWorld::LineTo(std::uint8_t Flags, const TWorldPt& B, bool Hit) {
  const TWorldPt a = current_;
  TWorld::Line(Flags, a, B, Hit);
}

void TWorld::LineRel(std::uint8_t Flags, const TWorldPt& D, bool Hit) {
  const TWorldPt a = current_;
  TWorld::Line(Flags, a, AddWorldPts(a, D), Hit);
}

void TWorld::DoubleLine(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, const TWorldCoord& Distance,
                        bool Hit) {
  if (mode_ == 1) {
    const TXYRect r = NormalizeXYRect(MakeXYRect(ResolveWorldPt(A), ResolveWorldPt(B)));
    // The two lines lie half the distance to either side, and AddBounds then adds half the pen:
    // distance 2 with a pen of 0.5 moves each edge out by 1.25.
    AddBounds(InflateXYRectBy(r, CoordValue(*this, Distance) / 2), false, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Counts(Hit, Flags, dfPen)) {
    // A square with the distance as its side at either end covers the pair of lines whatever
    // direction they run in.
    AddPointExtent(A, Distance, Distance);
    AddPointExtent(B, Distance, Distance);
  }
}

void TWorld::Polyline(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) {
  if ((mode_ == 0 || mode_ == 3) && textRegisterOpen_) {
    const std::vector<TXYPt> pts = ResolveWorldPts(*this, Points.Items());
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) RegisterLine(pts[i], pts[i + 1]);
  }
  if (mode_ == 1) {
    const std::vector<TXYPt> pts = ResolveWorldPts(*this, Points.Items());
    AddPointsBounds(pts, false, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Counts(Hit, Flags, dfPen)) {
    AddPolylineExtent(Points.Items());
  }
}

void TWorld::Arc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                 const TWorldPt& S, const TWorldPt& T, bool Hit) {
  ArcWork(Flags, Centre, Rx, Ry, S, T, Hit);
}
// The unnamed integer plays no part in recording: the true arc is measured in place of its
// polygonal form.
void TWorld::ArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                         const TWorldPt& S, const TWorldPt& T, std::int32_t, bool Hit) {
  ArcWork(Flags, Centre, Rx, Ry, S, T, Hit);
}
void TWorld::CircleArc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                       const TWorldPt& T, bool Hit) {
  ArcWork(Flags, Centre, R, R, S, T, Hit);
}
void TWorld::CircleArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                               const TWorldPt& T, std::int32_t, bool Hit) {
  ArcWork(Flags, Centre, R, R, S, T, Hit);
}

void TWorld::Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit) {
  if ((mode_ == 0 || mode_ == 3) && textRegisterOpen_ && (Flags & dfPen)) {
    const TXYRect r = ResolveWorldRect(R);
    const TXYPt corners[] = {{r.X1, r.Y1}, {r.X2, r.Y1}, {r.X2, r.Y2}, {r.X1, r.Y2}};
    // The remainder leads the fourth side from the last corner back to the first.
    for (int i = 0; i < 4; ++i) RegisterLine(corners[i], corners[(i + 1) % 4]);
  }
  if (mode_ == 1) AddBounds(ResolveWorldRect(R), (Flags & dfBrush) != 0, (Flags & dfPen) != 0);
  if (mode_ == 2 && Counts(Hit, Flags, dfPen | dfBrush)) AddRectExtent(R);
}

// Rounding the corners leaves the outer box unchanged, so the rounding argument is ignored and the
// plain rectangle is recorded.
void TWorld::RoundRect(std::uint8_t Flags, const TWorldRect& R, const TWorldPt&, bool Hit) {
  TWorld::Rectangle(Flags, R, Hit);
}

// Registers no lines, and Ellipse depends on this: it calls here for its box after keeping its own
// outline, and a registered box would set four false lines around every ellipse.
void TWorld::CentredRectangle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                              const TWorldCoord& Height, bool Hit) {
  if (mode_ == 1)
    AddPointBounds(ResolveWorldPt(Centre), (Flags & dfBrush) != 0, (Flags & dfPen) != 0, CoordValue(*this, Width),
                   CoordValue(*this, Height));
  if (mode_ == 2 && Counts(Hit, Flags, dfPen | dfBrush)) AddPointExtent(Centre, Width, Height);
}

void TWorld::CentredRoundRect(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                              const TWorldCoord& Height, const TWorldPt&, bool Hit) {
  TWorld::CentredRectangle(Flags, Centre, Width, Height, Hit);
}

void TWorld::Ellipse(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                     bool Hit) {
  if ((mode_ == 0 || mode_ == 3) && textRegisterOpen_ && (Flags & dfPen)) {
    // Its outline as the register keeps lines: a polygon of 32 sides.
    const TXYPt c = ResolveWorldPt(Centre);
    const double rx = std::fabs(CoordValue(*this, Rx)), ry = std::fabs(CoordValue(*this, Ry));
    constexpr int kSides = 32;
    // Each side is computed from its own index, and the last one ends at 2 pi, where the first
    // began, so the ring closes to within rounding.
    for (int i = 0; i < kSides; ++i) {
      const double a = 2 * M_PI * i / kSides, b = 2 * M_PI * (i + 1) / kSides;
      RegisterLine(TXYPt{c.X + rx * std::cos(a), c.Y + ry * std::sin(a)},
                   TXYPt{c.X + rx * std::cos(b), c.Y + ry * std::sin(b)});
    }
  }
  // The radii are doubled because the box is given by full width and height.
  TWorld::CentredRectangle(Flags, Centre, MulCoord(Rx, 2), MulCoord(Ry, 2), Hit);
}

void TWorld::Circle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, bool Hit) {
  TWorld::Ellipse(Flags, Centre, R, R, Hit);
}

void TWorld::Parallelogram(std::uint8_t Flags, const TWorldPt& P1, const TWorldPt& P2, const TWorldPt& P3, bool Hit) {
  // The fourth corner is P1 - P2 + P3: (0, 0), (4, 0) and (5, 2) give (1, 2).
  const TWorldPt pts[4] = {P1, P2, P3, AddWorldPts(SubWorldPts(P1, P2), P3)};
  ClosedShapeWork(Flags, pts, Hit);
}

// Recorded as the circle of radius R, which does not depend on how the polygon is turned or how
// many sides it has. The box may therefore be a little larger than the figure.
void TWorld::RegularPolygon(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, double, std::int32_t,
                            bool Hit) {
  TWorld::Ellipse(Flags, Centre, R, R, Hit);
}

void TWorld::Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) {
  ClosedShapeWork(Flags, Points.Items(), Hit);
}

// The outer outline alone is measured and gathered; the holes are not looked at, so their sides
// are unknown to the text placement.
void TWorld::PolygonWithHoles(std::uint8_t Flags, const TXYPtRelList& Outer, std::span<const TXYPtRelList* const>,
                              bool Hit) {
  ClosedShapeWork(Flags, Outer.Items(), Hit);
}

void TWorld::Region(std::uint8_t Flags, const TRegionNodeRelList& Nodes, bool Hit) {
  if (mode_ == 3) GatherNodesOutline(Flags, Nodes);
  if (mode_ == 1) {
    const std::vector<TRegionNode> nodes = ResolveRegionNodes(*this, Nodes.Items());
    AddNodesBounds(nodes, (Flags & dfBrush) != 0, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Counts(Hit, Flags, dfPen | dfBrush)) {
    AddNodesExtent(Nodes.Items());
  }
}

// As with polygons, the holes add nothing to the record.
void TWorld::RegionWithHoles(std::uint8_t Flags, const TRegionNodeRelList& Outer,
                             std::span<const TRegionNodeRelList* const>, bool Hit) {
  TWorld::Region(Flags, Outer, Hit);
}

void TWorld::StyledLine(std::uint8_t Flags, TLine& Line, const TWorldPt& A, const TWorldPt& B, double*, bool Hit) {
  if (mode_ == 3) {
    const TXYPt pts[2] = {ResolveWorldPt(A), ResolveWorldPt(B)};
    // The pen flag is forced on, because a styled line is a line to keep clear of even when the
    // caller's flags name no pen.
    GatherOutline(Flags | dfPen, pts, false);
  }
  // Counted as an area without the pen: the style's own bounds already say how far the line
  // reaches, and penWidth_ does not apply to it.
  if (mode_ == 1) AddBounds(StyledLineBounds(Line, ResolveWorldPt(A), ResolveWorldPt(B)), true, false);
  if (mode_ == 2 && Hit) {
    const TWorldPt pts[2] = {A, B};
    AddPolylineExtent(pts);
  }
}

void TWorld::FillPolygon(std::uint8_t Flags, TFill&, const TXYPtRelList& Points, bool Hit) {
  if (mode_ == 3) GatherOutline(Flags, ResolveWorldPts(*this, Points.Items()), true);
  if (mode_ == 1) {
    const std::vector<TXYPt> pts = ResolveWorldPts(*this, Points.Items());
    // The area counts without asking for dfBrush, since the fill object covers it; the flag
    // decides nothing but the outline's half pen width.
    AddPointsBounds(pts, true, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Hit) {
    AddPolylineExtent(Points.Items());
  }
}

void TWorld::FillPolygonWithHoles(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Outer,
                                  std::span<const TXYPtRelList* const>, bool Hit) {
  TWorld::FillPolygon(Flags, Fill, Outer, Hit);
}

void TWorld::FillRegion(std::uint8_t Flags, TFill&, const TRegionNodeRelList& Nodes, bool Hit) {
  if (mode_ == 3) GatherNodesOutline(Flags, Nodes);
  if (mode_ == 1) {
    const std::vector<TRegionNode> nodes = ResolveRegionNodes(*this, Nodes.Items());
    AddNodesBounds(nodes, true, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Hit) {
    AddNodesExtent(Nodes.Items());
  }
}

void TWorld::FillRegionWithHoles(std::uint8_t Flags, TFill&, const TRegionNodeRelList& Outer,
                                 std::span<const TRegionNodeRelList* const>, bool Hit) {
  if (mode_ == 3) GatherNodesOutline(Flags, Outer);
  if (mode_ == 1) {
    const std::vector<TRegionNode> nodes = ResolveRegionNodes(*this, Outer.Items());
    AddNodesBounds(nodes, (Flags & dfBrush) != 0, (Flags & dfPen) != 0);
  } else if (mode_ == 2 && Hit) {
    AddNodesExtent(Outer.Items());
  }
}

namespace {

// Drawings are made on the main thread only.
std::uint64_t NextRegisterPass() {
  static std::uint64_t passes = 0;
  // One counter serves every world, so passes of two worlds do not share a number. The first pass
  // is 1, which leaves 0 free.
  return ++passes;
}

}  // namespace

// Starts a fresh pass: earlier texts and lines are dropped and the pass number changes, so that
// results kept from another pass can be told apart. The mode is left alone.
void TWorld::OpenTextRegister() {
  textRegister_.clear();
  lineRegister_.clear();
  gatheredTexts_.clear();
  textRegisterOpen_ = true;
  linesGathered_ = false;
  textRegisterPass_ = NextRegisterPass();
}

// Run this over the layers first, then EndLineGathering, then draw: texts drawn early can then
// avoid lines that are inked later.
void TWorld::BeginLineGathering() {
  OpenTextRegister();
  mode_ = 3;
}

void TWorld::EndLineGathering() {
  // Does nothing when gathering is not the current mode, so an unmatched call cannot wipe the
  // register of a drawing in progress.
  if (mode_ != 3) return;
  mode_ = 0;
  // What a layer measured or placed while gathering is of no drawing: only the lines stay.
  textRegister_.clear();
  // The mark separates lines known in advance from those the drawing itself registers later, which
  // arrive with Gathered false. The register stays open for that drawing.
  for (TKeptLine& l : lineRegister_) l.Gathered = true;
  linesGathered_ = true;
  textRegisterPass_ = NextRegisterPass();
}

// Stores the rectangle with its corners in order; while gathering it is also kept with its layer,
// in the list that outlives EndLineGathering.
void TWorld::RegisterTextRect(const TXYRect& R) {
  if (!textRegisterOpen_) return;
  const TXYRect r{std::min(R.X1, R.X2), std::min(R.Y1, R.Y2), std::max(R.X1, R.X2), std::max(R.Y1, R.Y2)};
  textRegister_.push_back(r);
  if (mode_ == 3) gatheredTexts_.push_back(TGatheredText{r, registerLayer_});
}

// Gives the texts of the current layer or those of layers with a higher number. Before gathering
// has ended, or with a negative layer number, the list is empty.
std::vector<TXYRect> TWorld::GatheredTexts(bool OwnLayer) const {
  std::vector<TXYRect> texts;
  if (!linesGathered_ || registerLayer_ < 0) return texts;
  for (const TGatheredText& t : gatheredTexts_)
    if (OwnLayer ? t.Layer == registerLayer_ : t.Layer > registerLayer_) texts.push_back(t.Rect);
  return texts;
}

bool TWorld::RunsIntoText(const TXYRect& Rect, const std::vector<TXYRect>& Placed) const {
  const double clearance = ToWorld(TUnitsValue{kTextClearanceMM, unMM});
  const double x1 = std::min(Rect.X1, Rect.X2), x2 = std::max(Rect.X1, Rect.X2);
  const double y1 = std::min(Rect.Y1, Rect.Y2), y2 = std::max(Rect.Y1, Rect.Y2);
  for (const TXYRect& w : Placed) {
    const double wx1 = std::min(w.X1, w.X2), wx2 = std::max(w.X1, w.X2);
    const double wy1 = std::min(w.Y1, w.Y2), wy2 = std::max(w.Y1, w.Y2);
    // The clearance applies along X only. Rectangles stacked edge to edge in Y do not collide, so
    // rows of text may touch, while neighbours in a row need the full clearance between them.
    if (x1 < wx2 + clearance && wx1 < x2 + clearance && y1 < wy2 && wy1 < y2) return true;
  }
  return false;
}

// Lines are kept with the current layer and silently dropped while the register is closed.
void TWorld::RegisterLine(TXYPt A, TXYPt B) {
  if (textRegisterOpen_) lineRegister_.push_back(TKeptLine{A, B, registerLayer_, false});
}

namespace {

// The part t0 .. t1 of the segment A + t (B - A), t in 0 .. 1, inside the rectangle x1 .. x2,
// y1 .. y2; false where none of it is (a segment along the rectangle's edge runs inside none).
bool ClipSegment(TXYPt A, TXYPt B, double X1, double X2, double Y1, double Y2, double& T0, double& T1) {
  T0 = 0, T1 = 1;
  const auto clip = [&](double P, double D, double Lo, double Hi) {
    // A segment parallel to this pair of edges has no crossing to compute: it is inside or outside
    // as a whole, and on the edge counts as outside. The test also avoids dividing by almost
    // nothing.
    if (std::fabs(D) < 1e-300) return Lo < P && P < Hi;
    double u = (Lo - P) / D, v = (Hi - P) / D;
    if (u > v) std::swap(u, v);
    // Each axis narrows the part left by the one before. From (0, 0) to (10, 0) with x 2 to 4 and
    // y -1 to 1, the first call leaves 0.2 to 0.4 and the second, with no change in y, keeps it.
    T0 = std::max(T0, u);
    T1 = std::min(T1, v);
    // A part this short is a mere touch at a corner or an end and does not count.
    return T1 - T0 > 1e-9;
  };
  return clip(A.X, B.X - A.X, X1, X2) && clip(A.Y, B.Y - A.Y, Y1, Y2);
}

}  // namespace

// True as soon as any stretch of a line lies inside, even one that ends there. CrossesText is the
// milder test, asking for a line that goes right through.
bool TWorld::StrikesText(const TXYRect& Rect, TLinesSeen Lines) const {
  const double x1 = std::min(Rect.X1, Rect.X2), x2 = std::max(Rect.X1, Rect.X2);
  const double y1 = std::min(Rect.Y1, Rect.Y2), y2 = std::max(Rect.Y1, Rect.Y2);
  double t0 = 0, t1 = 1;
  // A line that only ends on the text's edge (the point a value is written at) runs through none
  // of it.
  for (const TKeptLine& l : lineRegister_)
    if (Seen(l, Lines) && ClipSegment(l.A, l.B, x1, x2, y1, y2, t0, t1)) return true;
  return false;
}

// One pixel is added to the clearance, so the reach stays visible on a coarse device. The sum is
// in paper millimetres and therefore changes in world units with the scale.
double TWorld::TextEndReach() const { return ToWorld(TUnitsValue{kTextClearanceMM + GetPixelSizeMM(), unMM}); }

// A text closer to vertical than to horizontal: at 90 degrees true, at 30 degrees false, as 0.5 is
// not above 0.87. Turning it by half a turn changes nothing.
bool TWorld::UprightText() const { return std::fabs(std::sin(textAngle_)) > std::fabs(std::cos(textAngle_)); }

// Clips each line to the rectangle lengthened at the text's ends, joins pieces that meet, and
// looks for a joined line touching two opposite sides. A line that ends inside, or cuts off a
// corner, does not cross.
bool TWorld::CrossesText(const TXYRect& Rect, TLinesSeen Lines, const TLineIgnored& Ignored) const {
  const double along = TextEndReach();
  const bool upright = UprightText();
  const double dx = upright ? 0 : along, dy = upright ? along : 0;
  const double x1 = std::min(Rect.X1, Rect.X2) - dx, x2 = std::max(Rect.X1, Rect.X2) + dx;
  const double y1 = std::min(Rect.Y1, Rect.Y2) - dy, y2 = std::max(Rect.Y1, Rect.Y2) + dy;
  // Scaled to the rectangle, so the comparison works alike for a plan in metres and one in
  // kilometres; the tiny floor keeps it above zero for an empty rectangle.
  const double eps = 1e-9 * std::max({x2 - x1, y2 - y1, 1e-300});
  enum : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };
  const auto sides = [&](double X, double Y) {
    // An end that lies inside sets no bit, and one on a corner sets two.
    return (std::fabs(X - x1) <= eps ? kLeft : 0u) | (std::fabs(X - x2) <= eps ? kRight : 0u) |
           (std::fabs(Y - y1) <= eps ? kBottom : 0u) | (std::fabs(Y - y2) <= eps ? kTop : 0u);
  };
  // The parts of the lines inside, each with the sides it enters or leaves by; parts that join
  // end to end (a polyline's or an outline's sides) are one line, which crosses the text where it
  // enters on one side and leaves on the opposite one.
  struct TPiece {
    TXYPt A, B;
    unsigned Sides;
  };
  std::vector<TPiece> pieces;
  double t0 = 0, t1 = 1;
  for (const TKeptLine& l : lineRegister_) {
    if (!Seen(l, Lines) || (Ignored && Ignored(l.A, l.B))) continue;
    const TXYPt a = l.A, b = l.B;
    if (!ClipSegment(a, b, x1, x2, y1, y2, t0, t1)) continue;
    const TXYPt p{a.X + t0 * (b.X - a.X), a.Y + t0 * (b.Y - a.Y)}, q{a.X + t1 * (b.X - a.X), a.Y + t1 * (b.Y - a.Y)};
    pieces.push_back(TPiece{p, q, sides(p.X, p.Y) | sides(q.X, q.Y)});
  }
  // For example, a polyline entering at the left with a bend inside gives kLeft for one piece and
  // kRight for the next: neither crosses alone, the joined pair does. Left and top together do
  // not.
  const auto crosses = [](unsigned S) { return ((S & kLeft) && (S & kRight)) || ((S & kBottom) && (S & kTop)); };
  // Joining is a thousand times more tolerant than the side test, because two figures may compute
  // the same shared point slightly differently.
  const double near = 1e3 * eps;
  const auto joined = [&](TXYPt P, TXYPt Q) { return std::fabs(P.X - Q.X) <= near && std::fabs(P.Y - Q.Y) <= near; };
  // Pieces are merged with a union-find: each starts as its own group, and a group is known by its
  // root.
  std::vector<std::size_t> group(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) group[i] = i;
  // Follows the links to the root and shortens the path on the way, which keeps later lookups
  // quick. All pairs are compared, so the cost grows with the square of the pieces inside, not of
  // all lines.
  const auto root = [&](std::size_t I) {
    while (group[I] != I) I = group[I] = group[group[I]];
    return I;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      if (joined(pieces[i].A, pieces[j].A) || joined(pieces[i].A, pieces[j].B) || joined(pieces[i].B, pieces[j].A) ||
          joined(pieces[i].B, pieces[j].B))
        group[root(j)] = root(i);
  std::vector<unsigned> sidesOf(pieces.size(), 0);
  // Collects the sides at the root. Entries that are not roots stay 0 and cannot count as
  // crossing.
  for (std::size_t i = 0; i < pieces.size(); ++i) sidesOf[root(i)] |= pieces[i].Sides;
  return std::any_of(sidesOf.begin(), sidesOf.end(), crosses);
}

// Widens the text across its direction, as CrossesText itself lengthens it along. The second test
// is needed for short lines: one that starts and ends within the margins crosses the letters but
// touches no side of the wider box.
bool TWorld::NoLineNearText(const TXYRect& Rect, TLinesSeen Lines, const TLineIgnored& Ignored) const {
  const double margin = ToWorld(TUnitsValue{kTextClearanceMM, unMM});
  const TXYRect r = NormalizeXYRect(Rect);
  const TXYRect wider = UprightText() ? TXYRect{r.X1 - margin, r.Y1, r.X2 + margin, r.Y2}
                                      : TXYRect{r.X1, r.Y1 - margin, r.X2, r.Y2 + margin};
  return !CrossesText(wider, Lines, Ignored) && !CrossesInk(r, Lines, Ignored);
}

// Stricter than a crossing: any stretch inside the middle band is enough, even of a line that ends
// there.
bool TWorld::NoLineInInk(const TXYRect& Rect, TLinesSeen Lines, const TLineIgnored& Ignored) const {
  const TXYRect r = NormalizeXYRect(Rect);
  const bool upright = UprightText();
  // (A pixel more: a line on the band's edge is drawn on the letters' pixels.)
  const double pixel = ToWorld(TUnitsValue{GetPixelSizeMM(), unMM});
  // Leaves out a fifth on either side across the text, less one pixel: with a height of 10 and a
  // pixel of 0.5 the band runs from 1.5 to 8.5.
  const double dx = upright ? (r.X2 - r.X1) / 5 - pixel : 0, dy = upright ? 0 : (r.Y2 - r.Y1) / 5 - pixel;
  double t0 = 0, t1 = 1;
  for (const TKeptLine& l : lineRegister_)
    if (Seen(l, Lines) && !(Ignored && Ignored(l.A, l.B)) &&
        ClipSegment(l.A, l.B, r.X1 + dx, r.X2 - dx, r.Y1 + dy, r.Y2 - dy, t0, t1))
      return false;
  return true;
}

bool TWorld::CrossesInk(const TXYRect& Rect, TLinesSeen Seen, const TLineIgnored& Ignored) const {
  const TXYRect r = NormalizeXYRect(Rect);
  // (CrossesText lengthens a text by the clearance at either end.)
  const double fifth = (r.Y2 - r.Y1) / 5 + (UprightText() ? TextEndReach() : 0);
  return CrossesText(TXYRect{r.X1, r.Y1 + fifth, r.X2, r.Y2 - fifth}, Seen, Ignored);
}

// With the register closed nothing is known to be in the way, so every place counts as clear.
bool TWorld::TextPlaceClear(TXYPt P, const std::string& S) {
  if (!textRegisterOpen_) return true;
  const TXYRect r = TextRectXY(P, S);
  return !RunsIntoText(r, textRegister_) && !CrossesText(r);
}

// Returns the place where a label should be written, moved in whole lines across the text if P is
// taken. It registers nothing itself: KeepWrittenText does so when the text is written, and the
// next label then avoids it.
TXYPt TWorld::ClearTextPlace(TXYPt P, const std::string& S, std::int32_t Lines) {
  // While measuring or gathering the asked place is returned, and blank texts need no room.
  if (mode_ != 0 || !textRegisterOpen_ || S.find_first_not_of(' ') == std::string::npos) return P;
  // A value a line runs through reads no better than one run into another: the place sought
  // keeps clear of both; where none within the lines asked is, the nearest clear of the texts.
  if (!RunsIntoText(TextRectXY(P, S), textRegister_) && !CrossesText(TextRectXY(P, S), TLinesSeen::All)) return P;
  // A place moved to has no line near it, the layer's own later ones included.
  const auto clear = [&](const TXYRect& R) {
    return !RunsIntoText(R, textRegister_) && NoLineNearText(R, TLinesSeen::All);
  };
  const double line = std::fabs(TextHeight(S));
  // One line height at right angles to the text: for angle 0 this is (0, line), for a text turned
  // by 90 degrees (-line, 0).
  const TXYPt across{-std::sin(textAngle_) * line, std::cos(textAngle_) * line};
  // A label moved stays inside the view where it stood inside it: cut by the canvas's edge it
  // would read no better than run into another.
  const TXYRect view = NormalizeXYRect(GetDrawWorldRect());
  const auto inside = [&](const TXYRect& R, double Margin) {
    const TXYRect r = NormalizeXYRect(R);
    return r.X1 >= view.X1 + Margin && r.X2 <= view.X2 - Margin && r.Y1 >= view.Y1 + Margin &&
           r.Y2 <= view.Y2 - Margin;
  };
  // (The fit puts the outermost labels on the view's edge: half a line beyond it still counts.)
  const bool wasInside = inside(TextRectXY(P, S), -line / 2);
  // Remembers whether P was already free of other texts. If it was, and only a line disturbs it, a
  // place that is merely free of texts would be no gain.
  const bool apart = !RunsIntoText(TextRectXY(P, S), textRegister_);
  std::optional<TXYPt> apartOnly;
  for (std::int32_t i = 1; i <= 2 * Lines; ++i) {
    // Tries alternate sides with growing distance: i = 1, 2, 3, 4 gives k = 1, -1, 2, -2, so the
    // nearest free place wins and at most Lines steps are taken either way.
    const double k = (i % 2 != 0 ? 1 : -1) * ((i + 1) / 2);
    const TXYPt q{P.X + k * across.X, P.Y + k * across.Y};
    const TXYRect r = TextRectXY(q, S);
    if (wasInside && !inside(r, 0)) continue;
    if (clear(r)) return q;
    // The nearest place free of texts is kept in reserve while the search for one also free of
    // lines goes on.
    if (!apartOnly && !apart && !RunsIntoText(r, textRegister_)) apartOnly = q;
  }
  // With nothing found the label stays at P, so it is still written, if over something.
  return apartOnly.value_or(P);
}

void TWorld::KeepWrittenText(const TWorldPt& P, const std::string& S) {
  // Blank texts (a symbol's empty caption) cover nothing a label must keep clear of.
  if (!textRegisterOpen_ || S.find_first_not_of(' ') == std::string::npos) return;
  if (mode_ == 0) RegisterTextRect(TextRectXY(ResolveWorldPt(P), S));
  // Goes straight to the gathered list, without entering textRegister_, so a text written during
  // gathering does not block the places tested after it.
  if (mode_ == 3) gatheredTexts_.push_back(TGatheredText{NormalizeXYRect(TextRectXY(ResolveWorldPt(P), S)), registerLayer_});
}

void TWorld::Text(const TWorldPt& P, const std::string& S, bool Hit) {
  if (S.empty()) return;
  KeepWrittenText(P, S);
  if (mode_ == 1) AddBounds(TextRectXY(ResolveWorldPt(P), S), true, false);
  // A text of spaces is left out of the extent, although in mode 1 it still widens the bounds.
  if (mode_ == 2 && S.find_first_not_of(' ') != std::string::npos) AddRectExtent(TextBounds(P, S));
}

void TWorld::TextOutline(std::uint8_t Flags, const TWorldPt& P, const std::string& S, bool Hit) {
  if (S.empty()) return;
  KeepWrittenText(P, S);
  if (mode_ == 1) AddBounds(TextRectXY(ResolveWorldPt(P), S), (Flags & dfBrush) != 0, (Flags & dfPen) != 0);
  if (mode_ == 2 && Counts(Hit, Flags, dfPen | dfBrush)) AddRectExtent(TextBounds(P, S));
}

// The mark has a fixed size in pixels, so its world bounds hold for the current mapping alone and
// must be taken again after a zoom.
void TWorld::BitmapMark(const TWorldPt& P, const TBitmapStrip& Strip, std::int32_t) {
  if (mode_ == 1) AddBounds(PixelRectToWorld(MarkRect(P, Strip)), true, false);
}

void TWorld::RectMarks(const TWorldRect& R, const TBitmapMarks& Marks) {
  if (mode_ != 1) return;
  // The marks at the first and last column and row are the outermost ones, so these two corners
  // span the others.
  const TRect a = RectMarkPos(R, Marks, 0, 0), b = RectMarkPos(R, Marks, 2, 2);
  AddBounds(PixelRectToWorld(TRect{a.Left, a.Top, b.Right, b.Bottom}), true, false);
}

void TWorld::Grid(const TGridRec&, const TWorldRect& R) {
  if (mode_ == 1) AddBounds(ResolveWorldRect(R), true, false);
}

// --- World-point forms ---------------------------------------------------------------------------

// The world's kept list filled with plain world points, or a list of its own when the kept one
// is in use; no allocation once the kept list has grown to the figures' size.
class TWorld::TPointsAsList {
 public:
  TPointsAsList(TWorld& World, std::span<const TXYPt> Points) : world_(World) {
    // The kept list is busy when a figure, while being handled, issues another one through these
    // forms. Refilling it then would change the points under the outer call.
    if (World.pointsListBusy_) {
      own_ = TXYPtRelList::FromXYPts(Points);
      list_ = own_.get();
      return;
    }
    if (!World.pointsList_) World.pointsList_ = std::make_unique<TXYPtRelList>();
    World.pointsListBusy_ = true;
    list_ = World.pointsList_.get();
    list_->SetCount(0);
    list_->SetCount(static_cast<std::int32_t>(Points.size()));
    TWorldPt* d = list_->Data();
    for (std::size_t i = 0; i < Points.size(); ++i) d[i] = WorldPt(Points[i]);
  }
  ~TPointsAsList() {
    // Only the object that took the kept list frees it; one with a list of its own must leave the
    // flag, as the outer call is still using the kept one.
    if (!own_) world_.pointsListBusy_ = false;
  }
  // A copy would release the kept list a second time, possibly while a later figure holds it.
  TPointsAsList(const TPointsAsList&) = delete;
  TPointsAsList& operator=(const TPointsAsList&) = delete;
  const TXYPtRelList& List() const { return *list_; }

 private:
  TWorld& world_;
  std::unique_ptr<TXYPtRelList> own_;
  TXYPtRelList* list_ = nullptr;
};

// The list stays taken until the call returns, so a callee must not keep a reference to it: the
// next figure refills the same storage.
void TWorld::PolylinePts(std::uint8_t Flags, std::span<const TXYPt> Points, bool Hit) {
  const TPointsAsList list(*this, Points);
  Polyline(Flags, list.List(), Hit);
}

// Angles are in radians and only the two end points are passed on, so whole turns are lost: 0 to 3
// pi becomes the half turn from 0 to pi.
void TWorld::ArcXY(std::uint8_t Flags, TXYPt Centre, double R, double StartAngle, double EndAngle, bool Hit) {
  CircleArcXY(Flags, Centre, R, TXYPt{Centre.X + R * std::cos(StartAngle), Centre.Y + R * std::sin(StartAngle)},
              TXYPt{Centre.X + R * std::cos(EndAngle), Centre.Y + R * std::sin(EndAngle)}, Hit);
}

void TWorld::CircleArcXY(std::uint8_t Flags, TXYPt Centre, double R, TXYPt S, TXYPt T, bool Hit) {
  CircleArc(Flags, WorldPt(Centre), WorldCoord(R), WorldPt(S), WorldPt(T), Hit);
}

void TWorld::PolygonPts(std::uint8_t Flags, std::span<const TXYPt> Points, bool Hit) {
  const TPointsAsList list(*this, Points);
  Polygon(Flags, list.List(), Hit);
}

void TWorld::PolygonWorldPts(std::uint8_t Flags, std::span<const TWorldPt> Points, bool Hit) {
  Polygon(Flags, *TXYPtRelList::FromWorldPts(Points), Hit);
}

void TWorld::PolygonXY(std::uint8_t Flags, const TXYPtList& Points, bool Hit) {
  // The converted list is a temporary that lives until the call has returned.
  Polygon(Flags, *TXYPtRelList::FromXYPtList(Points), Hit);
}

void TWorld::PolygonWithHolesXY(std::uint8_t Flags, const TXYPtList& Outer, std::span<const THXPolygon* const> Holes,
                                bool Hit) {
  // The first vector owns the converted holes and the second holds plain pointers for the call.
  // The pointers stay good while the owning vector grows, because the lists themselves do not
  // move.
  std::vector<std::unique_ptr<TXYPtRelList>> holes;
  std::vector<const TXYPtRelList*> refs;
  for (const THXPolygon* h : Holes) {
    holes.push_back(TXYPtRelList::FromXYPtList(*h));
    refs.push_back(holes.back().get());
  }
  PolygonWithHoles(Flags, *TXYPtRelList::FromXYPtList(Outer), refs, Hit);
}

void TWorld::RegionXY(std::uint8_t Flags, const TRegionNodeList& Nodes, bool Hit) {
  Region(Flags, *TRegionNodeRelList::FromRegionNodeList(Nodes), Hit);
}

void TWorld::FillPolygonPts(std::uint8_t Flags, TFill& Fill, std::span<const TXYPt> Points, bool Hit) {
  const TPointsAsList list(*this, Points);
  FillPolygon(Flags, Fill, list.List(), Hit);
}

void TWorld::FillPolygonXY(std::uint8_t Flags, TFill& Fill, const TXYPtList& Points, bool Hit) {
  FillPolygon(Flags, Fill, *TXYPtRelList::FromXYPtList(Points), Hit);
}

void TWorld::FillPolygonWithHolesXY(std::uint8_t Flags, TFill& Fill, const TXYPtList& Outer,
                                    std::span<const THXPolygon* const> Holes, bool Hit) {
  std::vector<std::unique_ptr<TXYPtRelList>> holes;
  std::vector<const TXYPtRelList*> refs;
  for (const THXPolygon* h : Holes) {
    holes.push_back(TXYPtRelList::FromXYPtList(*h));
    refs.push_back(holes.back().get());
  }
  FillPolygonWithHoles(Flags, Fill, *TXYPtRelList::FromXYPtList(Outer), refs, Hit);
}

void TWorld::PolylinePolygon(std::uint8_t Flags, const THXPolygon& Polygon, bool Hit) {
  Polyline(Flags, *TXYPtRelList::FromXYPtList(Polygon), Hit);
}

// The end points are built from the composite centre and radius, so they stay on the circle when a
// radius in pixels or millimetres changes its world size.
void TWorld::CircleArcAngles(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, double StartAngle,
                             double EndAngle, bool Hit) {
  CircleArc(Flags, Centre, R, CompositeOnCircle(Centre, R, R, StartAngle), CompositeOnCircle(Centre, R, R, EndAngle),
            Hit);
}

void TWorld::EllipseArcXY(std::uint8_t Flags, TXYPt Centre, double Rx, double Ry, double StartAngle, double EndAngle,
                          bool Hit) {
  EllipseArcPtsXY(Flags, Centre, Rx, Ry,
                  TXYPt{Centre.X + Rx * std::cos(StartAngle), Centre.Y + Ry * std::sin(StartAngle)},
                  TXYPt{Centre.X + Rx * std::cos(EndAngle), Centre.Y + Ry * std::sin(EndAngle)}, Hit);
}

void TWorld::EllipseArcPtsXY(std::uint8_t Flags, TXYPt Centre, double Rx, double Ry, TXYPt S, TXYPt T, bool Hit) {
  Arc(Flags, WorldPt(Centre), WorldCoord(Rx), WorldCoord(Ry), WorldPt(S), WorldPt(T), Hit);
}

// --- Modes ---------------------------------------------------------------------------------------

void TWorld::BeginBounds() {
  // Bounds asked while a drawing's lines are gathered end in gathering again, never in inking.
  boundsSavedMode_ = mode_ == 3 ? 3 : 0;
  // Figures called from here on are measured until EndBounds. The emptiness flag is set apart from
  // the rectangle, as a zero rectangle may also be a real result.
  mode_ = 1;
  bounds_ = TXYRect{};
  boundsEmpty_ = true;
}

TXYRect TWorld::EndBounds() {
  mode_ = boundsSavedMode_;
  boundsSavedMode_ = 0;
  // If no figure counted, the answer is the zero rectangle at the origin.
  return boundsEmpty_ ? TXYRect{} : bounds_;
}

// Extents may be nested. Begun while drawing, the outer one saves mode 0; an inner one puts that 0
// and the outer extent on the stack and saves mode 2, so its end resumes the outer measuring.
void TWorld::BeginExtent() {
  if (extent_) outerExtents_.emplace_back(savedMode_, std::move(extent_));
  savedMode_ = mode_;
  mode_ = 2;
  extent_ = std::make_unique<TXYExtent>(this);
}

// Hands the innermost extent to the caller, who owns it, or null if none was begun.
std::unique_ptr<TXYExtent> TWorld::EndExtent() {
  if (!extent_) return nullptr;
  // Has to come before the stack is popped: savedMode_ is about to be overwritten with the outer
  // extent's own saved mode.
  mode_ = savedMode_;
  std::unique_ptr<TXYExtent> ended = std::move(extent_);
  if (!outerExtents_.empty()) {
    savedMode_ = outerExtents_.back().first;
    extent_ = std::move(outerExtents_.back().second);
    outerExtents_.pop_back();
  }
  return ended;
}

void TWorld::BeginSimplified() {
  // Holders are counted, so the view is redrawn on the first begin and the last end, and nested
  // holders cause no extra repaint.
  if (simplified_++ == 0 && owner_) owner_->InvalidateWorldRect(GetDrawWorldRect());
}

void TWorld::EndSimplified() {
  // An end without its begin changes nothing: it must not cut short another holder's state.
  if (simplified_ == 0) return;
  if (--simplified_ == 0 && owner_) owner_->InvalidateWorldRect(GetDrawWorldRect());
}

// Without an owner there is no paper, and the answer is clNone.
TColor TWorld::GetPaperColor() const { return owner_ ? owner_->GetPaperColor() : clNone; }

// --- Marks and grids -----------------------------------------------------------------------------

TRect TWorld::MarkRect(const TWorldPt& P, const TBitmapStrip& Strip) const {
  const TPoint p = WorldToPixel(ResolveWorldPt(P));
  // The division drops the half, so an odd cell is centred exactly: width 5 at pixel 100 covers 98
  // to 102. An even cell lies half a pixel to the left and above.
  const std::int32_t left = p.X - Strip.CellWidth / 2, top = p.Y - Strip.CellHeight / 2;
  return TRect{left, top, left + Strip.CellWidth, top + Strip.CellHeight};
}

TRect TWorld::RectMarkPos(const TWorldRect& R, const TBitmapMarks& Marks, std::int32_t Column,
                          std::int32_t Row) const {
  const TRect r = WorldRectToPixels(ResolveWorldRect(R));
  // The left column overlaps the rectangle's first pixel and the right column starts one past
  // Right: Left 100, Right 200 and a cell of 7 give 94, 147 and 201, the middle being 295 / 2 cut
  // to a whole pixel.
  const std::int32_t x0 = r.Left - Marks.CellWidth + 1, x2 = r.Right + 1, x1 = (x0 + x2) / 2;
  const std::int32_t y0 = r.Top - Marks.CellHeight + 1, y2 = r.Bottom + 1, y1 = (y0 + y2) / 2;
  const std::int32_t xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  // A column or row out of range takes the nearest valid one instead of reading past the arrays.
  const std::int32_t x = xs[std::clamp(Column, 0, 2)], y = ys[std::clamp(Row, 0, 2)];
  return TRect{x, y, x + Marks.CellWidth, y + Marks.CellHeight};
}

bool TWorld::GridVisible(const TGridRec& G) const {
  if (G.Inflate) return true;
  // The grid shows while its finer step is larger than the least distance at this scale. At 1 mm
  // to a unit and a least distance of 2 mm, a step of 1.5 units is hidden.
  return ToWorld(G.MinDistance) < std::min(G.Frequency.X, G.Frequency.Y);
}

TXYPt TWorld::SnapPointToGrid(const TGridRec& Grid, const TXYRect& Area, TXYPt P, bool OnGrid) {
  const double ox = Grid.Origin.X, oy = Grid.Origin.Y, sx = Grid.Frequency.X, sy = Grid.Frequency.Y;
  if (OnGrid) {
    // The first and last grid lines inside the area: origin 0, step 10 and an area from 3 to 47
    // give 1 and 4. The frequencies divide here, so they must not be zero.
    const std::int32_t i0 = CeilInt((Area.X1 - ox) / sx), i1 = FloorInt((Area.X2 - ox) / sx);
    const std::int32_t j0 = CeilInt((Area.Y1 - oy) / sy), j1 = FloorInt((Area.Y2 - oy) / sy);
    if (i0 <= i1 || j0 <= j1) {
      // Rounded to the nearest line first, then held within the area: with those numbers a point
      // at 48 rounds to 5, is held to 4 and lands on 40. Nearest raises ERangeError for a point
      // too many steps from the origin.
      const std::int32_t i = IEnsureRange(Nearest((P.X - ox) / sx), i0, i1);
      const std::int32_t j = IEnsureRange(Nearest((P.Y - oy) / sy), j0, j1);
      return TXYPt{ox + i * sx, oy + j * sy};
    }
  }
  // Without snapping, the point is just brought into the area; one already inside keeps its place.
  return TXYPt{FEnsureRange(P.X, Area.X1, Area.X2), FEnsureRange(P.Y, Area.Y1, Area.Y2)};
}

}  // namespace velt
