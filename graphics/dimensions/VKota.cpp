#include "VKota.h"

#include "FConstUi.h"
#include "HXGeom2D.h"
#include "WRStream.h"

#include <QEvent>
#include <QKeyEvent>

#include <cmath>
#include <limits>

namespace velt {

// --- Stored records -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TKTKota, TVeltObject)
VELT_DEFINE_CLASS(TKTKacena, TVeltObject)

namespace {

// The unit makes its records readable from the programs' data streams when it is loaded.
const bool RecordsRegistered =
    (RegisterPersistentClasses({TKTKota::StaticClass(), TKTKacena::StaticClass()}), true);

}  // namespace

void TKTKota::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Pt1 = ReadXYPoint(Stream);
  Pt2 = ReadXYPoint(Stream);
  Text = ReadString(Stream);
  Value = ReadReal(Stream);
  Param1 = ReadInteger(Stream);
  // The set is stored with its size; any size but one byte is not a stream this class wrote.
  if (ReadInteger(Stream) != 1) RaiseInternalError("VKota", 1, "Chyba TKTKota.Load: 1");
  MarkLine = ReadByte(Stream);
  Param2 = ReadInteger(Stream);
  Param3 = ReadInteger(Stream);
}

void TKTKota::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteXYPoint(Stream, Pt1);
  WriteXYPoint(Stream, Pt2);
  WriteString(Stream, Text);
  WriteReal(Stream, Value);
  WriteInteger(Stream, Param1);
  WriteSet(Stream, &MarkLine, 1);
  WriteInteger(Stream, Param2);
  WriteInteger(Stream, Param3);
}

void TKTKacena::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Pt = ReadXYPoint(Stream);
  Value = ReadReal(Stream);
  Text = ReadString(Stream);
  Param = ReadInteger(Stream);
}

void TKTKacena::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteXYPoint(Stream, Pt);
  WriteReal(Stream, Value);
  WriteString(Stream, Text);
  WriteInteger(Stream, Param);
}

// --- Helpers --------------------------------------------------------------------------------------

namespace {

constexpr double kDegToRad = 3.1415926535897932385 / 180.0;

TXYPt Dir(double Degrees) { return TXYPt{std::cos(Degrees * kDegToRad), std::sin(Degrees * kDegToRad)}; }
TXYPt Mul(TXYPt V, double K) { return TXYPt{V.X * K, V.Y * K}; }

// P plus the vector V measured in Units (a paper length, pixels or world units).
TWorldPt Plus(const TWorldPt& P, TXYPt V, TUnits Units) { return AddWorldPts(P, PaperPt(V, Units)); }
TWorldPt Plus(TXYPt P, TXYPt V, TUnits Units) { return Plus(WorldPt(P), V, Units); }
// P plus V times a length with its unit.
TWorldPt Plus(const TWorldPt& P, TXYPt V, const TUnitsValue& L) { return Plus(P, Mul(V, L.Value), L.Units); }
TWorldPt Plus(TXYPt P, TXYPt V, const TUnitsValue& L) { return Plus(WorldPt(P), V, L); }

// Blanks and control characters at either end go.
std::string Trimmed(const std::string& S) {
  std::size_t b = 0, e = S.size();
  while (b < e && static_cast<unsigned char>(S[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(S[e - 1]) <= ' ') --e;
  return S.substr(b, e - b);
}

// A direction in degrees turned so that a text along it reads from left to right: 90 when it is
// vertical, else the half turn that points it rightward.
double Readable(double Degrees) {
  const double c = std::cos(Degrees * kDegToRad);
  if (std::fabs(c) < 1e-12) return 90;
  return c < 0 ? Degrees + 180 : Degrees;
}

}  // namespace

TKotovaniAttrRec KotovaniAttrRec(const TTextFont& Font, TColor Color, TUnitsValue DistText, TUnitsValue Distance,
                                 TUnitsValue Space, TUnitsValue Over, bool TrimText, TTextDirection TextDir,
                                 TDimDirection DimDir, TMarkLineSet MarkLine, TTextLocation TextLoc,
                                 TColor ColorTextBgr) {
  return TKotovaniAttrRec{Font,     Color,   DistText, Distance, Space,   Over,
                          TrimText, TextDir, DimDir,   MarkLine, TextLoc, ColorTextBgr};
}

// --- TDimensionAttr -------------------------------------------------------------------------------

namespace {
std::unique_ptr<TUnitsSizeClass> SizeMM(double Value) {
  auto s = std::make_unique<TUnitsSizeClass>();
  s->SetUnitsValue(TUnitsValue{Value, unMM});
  return s;
}
}  // namespace

TDimensionAttr::TDimensionAttr()
    : fontHeight_(SizeMM(4)),
      fontWidth_(SizeMM(0)),
      attrFormat_(std::make_unique<TFloatFormatAttr>()),
      distText_(SizeMM(0.5)),
      distance_(SizeMM(6)),
      space_(SizeMM(1)),
      over_(SizeMM(2)) {
  attrFormat_->SetDecPlaces(1);
}

TDimensionAttr::~TDimensionAttr() = default;

// --- TKotovani ------------------------------------------------------------------------------------

struct TKotovani::TBaseLine {
  double Alpha = 0;  // direction from P1 to P2, degrees
  TXYPt Offset{};    // offset of the dimension line, in Attr.Distance's units
  double Length = 0;
  TWorldPt LineStart, LineEnd;
};

struct TKotovani::TTextPlace {
  TWorldPt Anchor;
  double Angle = 0;  // degrees
  std::int32_t Horizontal = 1;
};

TKotovani::TKotovani() : attrFormat_(std::make_unique<TFloatFormatAttr>()) {
  attrFormat_->SetAbsMin(0.1);
  attrFormat_->SetDecPlaces(1);
  attrFormat_->SetExpPlaces(0);
  attrFormat_->SetExpSigned(true);
  attrFormat_->SetExpAlways(false);
  attrFormat_->SetPlaces(11);
}

TKotovani::~TKotovani() = default;

void TKotovani::SetAttrFormat(const TFloatFormatAttr* Format) { attrFormat_->Assign(Format); }

void TKotovani::AssignAttr(const TDimensionAttr& A) {
  Attr.Font.Name = A.Font().Name;
  Attr.Font.Charset = A.Font().Charset;
  Attr.Font.Style = A.Font().Style;
  Attr.Font.Color = A.Font().Color;
  Attr.Font.Height = A.FontHeight().UnitsValue();
  Attr.Font.Width = A.FontWidth().UnitsValue();
  Attr.ColorTextBgr = A.ColorTextBgr;
  Attr.Color = A.Color;
  Attr.DistText = A.DistText().UnitsValue();
  Attr.Distance = A.Distance().UnitsValue();
  Attr.Space = A.Space().UnitsValue();
  Attr.Over = A.Over().UnitsValue();
  attrFormat_->Assign(A.AttrFormat());
  Attr.TrimText = A.TrimText;
  Attr.TextDir = A.TextDir;
  Attr.DimDir = A.DimDir;
  Attr.MarkLine = A.MarkLine;
  Attr.TextLoc = A.TextLoc;
}

bool TKotovani::YDown() const { return world_->GetAxisModeA() == 1; }

std::string TKotovani::GeneratedText(double Value) const {
  return FormatFloatByAttr(attrFormat_.get(), false, Value);
}

TKotovani::TBaseLine TKotovani::BaseLine(TXYPt P1, TXYPt P2, double Scale, double AxisAngle) const {
  TBaseLine b;
  b.Alpha = PtAngle(P1, P2);
  const double s = std::sin(b.Alpha * kDegToRad), c = std::cos(b.Alpha * kDegToRad);
  TXYPt A = P1, B = P2;
  // Horizontal and vertical are meant along axes turned by AxisAngle on the paper; with the y axis
  // downward the world turns the other way.
  const double turn = world_->GetAxisModeA() == 1 ? AxisAngle : -AxisAngle;
  if (AxisAngle != 0) {
    A = RotatePoint(A, TXYPt{}, turn);
    B = RotatePoint(B, TXYPt{}, turn);
  }
  // Both ends take the coordinate of the point lying further in the offset direction.
  const bool sameSign = (s >= 0) == (c >= 0);
  if (Attr.DimDir == ddHorizontal) A.Y = B.Y = sameSign ? B.Y : A.Y;
  if (Attr.DimDir == ddVertical) A.X = B.X = sameSign ? A.X : B.X;
  if (AxisAngle != 0) {
    A = RotatePoint(A, TXYPt{}, -turn);
    B = RotatePoint(B, TXYPt{}, -turn);
  }
  b.Length = PtDistance(A, B);
  const double d = Attr.Distance.Value * Scale;
  b.Offset = TXYPt{-s * d, c * d};
  b.LineStart = Plus(A, b.Offset, Attr.Distance.Units);
  b.LineEnd = Plus(B, b.Offset, Attr.Distance.Units);
  return b;
}

TKotovani::TTextPlace TKotovani::PlaceText(TXYPt P1, TXYPt P2, double Alpha, TXYPt Offset) const {
  const bool down = YDown();
  TTextPlace t;
  int flip = 0;
  switch (Attr.TextDir) {
    case tdAligned:
      t.Angle = Alpha;
      if (down ? (t.Angle >= 90 && t.Angle < 180) : (t.Angle > 90 && t.Angle < 180)) {
        t.Angle += 180;
        flip = 1;
      } else if (down ? (t.Angle >= 180 && t.Angle < 270) : (t.Angle >= 180 && t.Angle <= 270)) {
        t.Angle -= 180;
        flip = 2;
      }
      break;
    case tdHorizontal: t.Angle = 0; break;
    case tdVertical: t.Angle = down ? -90 : 90; break;
  }
  const double sr = std::sin(t.Angle * kDegToRad), cr = std::cos(t.Angle * kDegToRad);
  const TXYPt normal = down ? TXYPt{sr, -cr} : TXYPt{-sr, cr};
  const TXYPt along = Dir(t.Angle);
  TWorldPt base;
  switch (Attr.TextLoc) {
    case tlBetween:
      base = WorldPt(MidPoint(P1, P2));
      t.Horizontal = 1;
      break;
    case tlBeginSide:
      base = Plus(P1, Mul(along, flip == 0 ? -1 : 1), Attr.Over);
      t.Horizontal = flip == 0 ? 2 : 0;
      break;
    case tlEndSide:
      base = Plus(P2, Mul(along, flip == 0 ? 1 : -1), Attr.Over);
      t.Horizontal = flip == 0 ? 0 : 2;
      break;
  }
  t.Anchor = Plus(Plus(base, Offset, Attr.Distance.Units), normal, Attr.DistText);
  world_->SetTextFont(Attr.Font);
  world_->SetTextAlign(TextAlign(t.Horizontal, 3));
  world_->SetTextAngle(t.Angle * kDegToRad);
  return t;
}

void TKotovani::TextGeometry(const TWorldPt& Anchor, const std::string& Text, TDimensionGeometry& Geometry) const {
  Geometry.TextRect = world_->TextBounds(Anchor, Text);
  const TXYRect r = world_->ResolveWorldRect(Geometry.TextRect);
  Geometry.TextCentre = TXYPt{(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2};
  Geometry.TextBox = world_->TextCorners(Anchor, " " + Text + " ");
}

void TKotovani::SetLinePen() const {
  world_->SetPenStyle(psSolid);
  world_->SetPenWidthWorld(0);
  world_->SetPenColor(Attr.Color);
}

void TKotovani::DrawMark(TXYPt P, TMarkLine End, const TWorldPt& LineEnd, double Beta, bool ExtentFlag) const {
  if (!Draw) return;
  const TXYPt n = Dir(Beta);
  if (InMarkLineSet(Attr.MarkLine, End))
    world_->Line(dfPen, Plus(P, n, Attr.Space), Plus(LineEnd, n, Attr.Over), ExtentFlag);
  // A stroke of twice Over through the line end at 45 degrees to the dimension line.
  const bool down = world_->GetAxisModeA() == 1;
  world_->Line(dfPen, Plus(LineEnd, Dir(down ? Beta - 135 : Beta + 135), Attr.Over),
               Plus(LineEnd, Dir(down ? Beta + 45 : Beta - 45), Attr.Over), ExtentFlag);
}

void TKotovani::DrawLineOnUnderText(const TWorldPt& LineStart, const TWorldPt& LineEnd,
                                    const TDimensionGeometry& Geometry, bool ExtentFlag) const {
  // A text moved past an end of its line, beside it, has the line drawn on under it to its far
  // end: the value still reads as that line's. One across its line stands on the line's own
  // course, which would strike it.
  const TXYPt a = world_->ResolveWorldPt(LineStart), b = world_->ResolveWorldPt(LineEnd);
  const double length = PtDistance(a, b);
  if (!(length > 0)) return;
  const TXYPt u{(b.X - a.X) / length, (b.Y - a.Y) / length};
  double lo = std::numeric_limits<double>::infinity(), hi = -lo, right = lo, left = -lo;
  const auto along = [&](TXYPt Q) { return (Q.X - a.X) * u.X + (Q.Y - a.Y) * u.Y; };
  const auto across = [&](TXYPt Q) { return (Q.Y - a.Y) * u.X - (Q.X - a.X) * u.Y; };
  // How far the line runs: to the far end of the text with its blanks; which side the text is on:
  // its letters' cell, which may dip over the line it stands beside by less than the band a fifth
  // of its height deep that holds no ink.
  for (const TWorldPt& p : Geometry.TextBox) {
    const double t = along(world_->ResolveWorldPt(p));
    lo = std::min(lo, t), hi = std::max(hi, t);
  }
  const TXYRect cell = world_->ResolveWorldRect(Geometry.TextRect);
  for (const TXYPt q : {TXYPt{cell.X1, cell.Y1}, TXYPt{cell.X1, cell.Y2}, TXYPt{cell.X2, cell.Y1}, TXYPt{cell.X2, cell.Y2}})
    right = std::min(right, across(q)), left = std::max(left, across(q));
  const double blank = (left - right) / 5;
  if (right < -blank && left > blank) return;
  if (hi > length) world_->Line(dfPen, LineEnd, WorldPt(TXYPt{a.X + u.X * hi, a.Y + u.Y * hi}), ExtentFlag);
  if (lo < 0) world_->Line(dfPen, LineStart, WorldPt(TXYPt{a.X + u.X * lo, a.Y + u.Y * lo}), ExtentFlag);
}

void TKotovani::DrawTextWithBackground(const TWorldPt& Anchor, const std::string& Text,
                                       const TDimensionGeometry& Geometry, bool ExtentFlag) const {
  if (!Draw) return;
  // Print and export worlds (another tag) leave the paper showing through.
  if (Attr.ColorTextBgr != clNone && world_->Tag() == 0) {
    world_->SetBrushColor(Attr.ColorTextBgr);
    world_->SetBrushStyle(bsSolid);
    world_->PolygonWorldPts(dfBrush, Geometry.TextBox, ExtentFlag);
  }
  world_->Text(Anchor, Text, ExtentFlag);
}

void TKotovani::DrawStraightDimension(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                                      bool ExtentFlag, bool Lines, TDimensionGeometry& Geometry) {
  Geometry = TDimensionGeometry{};
  if (!world_) return;
  const TBaseLine b = BaseLine(P1, P2, Scale, AxisAngle);
  std::string text = Text;
  if (text.empty())
    text = Lines ? GeneratedText(b.Length) : "1:" + Trimmed(GeneratedText(b.Length));
  if (Attr.TrimText) text = Trimmed(text);
  TTextPlace t = PlaceText(P1, P2, b.Alpha, b.Offset);
  const bool movable = Lines && Attr.TextLoc == tlBetween;
  if (movable && (TextMove.X != 0 || TextMove.Y != 0)) t.Anchor = Plus(t.Anchor, TextMove, unMM);
  TextGeometry(t.Anchor, text, Geometry);
  Geometry.LineStart = b.LineStart;
  Geometry.LineEnd = b.LineEnd;
  Geometry.TextMovable = movable;
  if (!Draw) return;
  if (Lines) {
    SetLinePen();
    world_->Line(dfPen, b.LineStart, b.LineEnd, ExtentFlag);
    DrawMark(P1, mlBegin, b.LineStart, b.Alpha + 90, ExtentFlag);
    DrawMark(P2, mlEnd, b.LineEnd, b.Alpha + 90, ExtentFlag);
  }
  DrawTextWithBackground(t.Anchor, text, Geometry, ExtentFlag);
  // After the text: its box's blank may reach over the line it stands beside.
  if (Lines && movable && (TextMove.X != 0 || TextMove.Y != 0)) {
    SetLinePen();
    DrawLineOnUnderText(b.LineStart, b.LineEnd, Geometry, ExtentFlag);
  }
}

void TKotovani::DrawDimension(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                              bool ExtentFlag, TDimensionGeometry& Geometry) {
  DrawStraightDimension(P1, P2, Text, Scale, AxisAngle, ExtentFlag, true, Geometry);
}

void TKotovani::DrawVertical(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                             bool ExtentFlag, TDimensionGeometry& Geometry) {
  Geometry = TDimensionGeometry{};
  if (std::fabs(P1.Y - P2.Y) < 1e-6) return;
  const TDimDirection saved = Attr.DimDir;
  Attr.DimDir = ddVertical;
  try {
    DrawDimension(P1, P2, Text, Scale, AxisAngle, ExtentFlag, Geometry);
  } catch (...) {
    Attr.DimDir = saved;
    throw;
  }
  Attr.DimDir = saved;
}

void TKotovani::DrawHorizontal(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                               bool ExtentFlag, TDimensionGeometry& Geometry) {
  Geometry = TDimensionGeometry{};
  if (std::fabs(P1.X - P2.X) < 1e-6) return;
  const TDimDirection saved = Attr.DimDir;
  Attr.DimDir = ddHorizontal;
  try {
    DrawDimension(P1, P2, Text, Scale, AxisAngle, ExtentFlag, Geometry);
  } catch (...) {
    Attr.DimDir = saved;
    throw;
  }
  Attr.DimDir = saved;
}

void TKotovani::DrawDimensionAs(TXYPt P1, TXYPt P2, TDimDirection DimDir, TTextLocation TextLoc,
                                TMarkLineSet MarkLine, const std::string& Text, double Scale, double AxisAngle,
                                bool ExtentFlag, TDimensionGeometry& Geometry) {
  const TKotovaniAttrRec saved = Attr;
  Attr.DimDir = DimDir;
  Attr.TextLoc = TextLoc;
  Attr.MarkLine = MarkLine;
  try {
    DrawDimension(P1, P2, Text, Scale, AxisAngle, ExtentFlag, Geometry);
  } catch (...) {
    Attr.DimDir = saved.DimDir, Attr.TextLoc = saved.TextLoc, Attr.MarkLine = saved.MarkLine;
    throw;
  }
  Attr.DimDir = saved.DimDir, Attr.TextLoc = saved.TextLoc, Attr.MarkLine = saved.MarkLine;
}

void TKotovani::DrawSlope(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                          TDimensionGeometry& Geometry) {
  DrawStraightDimension(P1, P2, Text, Scale, 0, ExtentFlag, false, Geometry);
}

void TKotovani::DrawElevationMark(TXYPt P, const std::string& Text, double Angle, bool ExtentFlag,
                                  TDimensionGeometry& Geometry) {
  Geometry = TDimensionGeometry{};
  if (!world_) return;
  const double k = YDown() ? -1 : 1;
  const TXYPt u = Dir(Angle), n = Dir(Angle + 90);
  std::string text = Text.empty() ? std::string("KAČENA") : Text;
  if (Attr.TrimText) text = Trimmed(text);
  world_->SetTextFont(Attr.Font);
  world_->SetTextAlign(TextAlign(2, 3));
  world_->SetTextAngle(Angle * kDegToRad);
  TUnitsValue w = world_->TextWidthValue(text);
  w.Value += 1.0;
  const TUnitsValue h = world_->TextHeightValue(text);

  const TWorldPt top = Plus(P, Mul(n, k), Attr.Distance);
  const TWorldPt shelfEnd = Plus(top, u, w);
  // The text stands above the shelf and ends at its far end.
  const TWorldPt anchor = Plus(shelfEnd, Mul(n, k), Attr.DistText);
  TextGeometry(anchor, text, Geometry);
  Geometry.LineStart = Geometry.LineEnd = top;
  if (!Draw) return;
  SetLinePen();
  world_->Line(dfPen, WorldPt(P), top, ExtentFlag);
  world_->Line(dfPen, top, shelfEnd, ExtentFlag);
  if (ElevationStyle == 0) {
    world_->Line(dfPen, WorldPt(P), Plus(P, Mul(Dir(Angle + 45), 2 * k), Attr.Over), ExtentFlag);
    world_->Line(dfPen, WorldPt(P), Plus(P, Mul(Dir(Angle + 135), 2 * k), Attr.Over), ExtentFlag);
  } else {
    const TWorldPt corner = Plus(top, Mul(u, -1), Attr.Distance);
    world_->Line(dfPen, corner, WorldPt(P), ExtentFlag);
    world_->Line(dfPen, corner, top, ExtentFlag);
    // The stem runs on past the shelf as high as the text stands.
    world_->Line(dfPen, top, Plus(Plus(top, Mul(n, k), Attr.DistText), Mul(n, k), h), ExtentFlag);
  }
  DrawTextWithBackground(anchor, text, Geometry, ExtentFlag);
}

void TKotovani::DrawAngle(TXYPt C, TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                          bool NoValueText, TDimensionGeometry& Geometry) {
  Geometry = TDimensionGeometry{};
  if (!world_) return;
  const double r = Attr.Distance.Value * Scale;
  const TUnits ru = Attr.Distance.Units;
  const double a1 = PtAngle(C, P1), a2 = PtAngle(C, P2);
  double d = a2 - a1;
  if (d < 0) d += 360;
  const double m = a1 + d / 2;
  const TWorldPt A1 = Plus(C, Mul(Dir(a1), r), ru), A2 = Plus(C, Mul(Dir(a2), r), ru);
  const TWorldPt anchor = Plus(Plus(C, Mul(Dir(m), r), ru), Dir(m), Attr.DistText);
  std::string text = Text;
  if (text.empty() && !NoValueText) text = GeneratedText(d);
  if (Attr.TrimText) text = Trimmed(text);
  const double cm = std::cos(m * kDegToRad), sm = std::sin(m * kDegToRad);
  world_->SetTextFont(Attr.Font);
  world_->SetTextAlign(TextAlign(cm >= 0 && sm > 0 ? 0 : 2, 2));
  world_->SetTextAngle(Readable(m) * kDegToRad);
  TextGeometry(anchor, text, Geometry);
  Geometry.LineStart = A1;
  Geometry.LineEnd = A2;
  if (!Draw) return;
  SetLinePen();
  world_->CircleArc(dfPen, WorldPt(C), PaperCoord(ru, r), A1, A2, ExtentFlag);
  DrawTextWithBackground(anchor, text, Geometry, ExtentFlag);
}

void TKotovani::DrawLeader(TXYPt P1, TXYPt P2, bool BranchLeft, bool BranchRight, const std::string& Text,
                           double Scale, bool ExtentFlag, TDimensionGeometry& Geometry) {
  Geometry = TDimensionGeometry{};
  if (!world_) return;
  const double q = PtAngle(P1, P2);
  const TXYPt dq = Dir(q);
  const TWorldPt out = Plus(P2, Mul(dq, Attr.Distance.Value * Scale), Attr.Distance.Units);
  const TWorldPt lineStart = Plus(P2, dq, Attr.Space);
  const TWorldPt lineEnd = Plus(out, dq, Attr.Over);
  const TWorldPt anchor = Plus(lineEnd, dq, Attr.DistText);
  std::int32_t horizontal = 0, vertical = 2;
  double angle = 0;
  if (Attr.TextDir == tdAligned) {
    horizontal = dq.X >= 0 && dq.Y >= 0 ? 0 : 2;
    angle = Readable(q);
  } else {
    angle = Attr.TextDir == tdVertical ? 90 : 0;
    vertical = q >= 22.5 && q < 157.5 ? 4 : q >= 202.5 && q < 337.5 ? 0 : 2;
    horizontal = (q >= 67.5 && q < 112.5) || (q >= 247.5 && q < 292.5) ? 1 : q >= 112.5 && q < 247.5 ? 2 : 0;
  }
  std::string text = Attr.TrimText ? Trimmed(Text) : Text;
  world_->SetTextFont(Attr.Font);
  world_->SetTextAlign(TextAlign(horizontal, vertical));
  world_->SetTextAngle(angle * kDegToRad);
  TextGeometry(anchor, text, Geometry);
  Geometry.LineStart = lineStart;
  Geometry.LineEnd = lineEnd;
  if (!Draw) return;
  SetLinePen();
  world_->Line(dfPen, lineStart, lineEnd, ExtentFlag);
  // A branch across the leader's end, of the unscaled distance, with an arrowhead at its tip.
  auto branch = [&](double b) {
    const TWorldPt tip = Plus(out, Dir(b), Attr.Distance);
    world_->Line(dfPen, out, tip, ExtentFlag);
    world_->Line(dfPen, tip, Plus(tip, Mul(Dir(b + 135), 2), Attr.Over), ExtentFlag);
    world_->Line(dfPen, tip, Plus(tip, Mul(Dir(b - 135), 2), Attr.Over), ExtentFlag);
  };
  if (BranchLeft) branch(q + 90);
  if (BranchRight) branch(q - 90);
  DrawTextWithBackground(anchor, text, Geometry, ExtentFlag);
}

// --- TGDEDimension --------------------------------------------------------------------------------

TGDEDimension::TGDEDimension() : attrRange_(std::make_unique<TFloatRangeAttr>()) {
  attrRange_->SetMin(-1e39);
  attrRange_->SetMax(1e39);
  attrRange_->SetIncludeMin(true);
  attrRange_->SetIncludeMax(true);
  attrRange_->SetIncludeZero(true);
  attrRange_->SetAllowEmpty(false);
}

TGDEDimension::~TGDEDimension() = default;

namespace {
// Further out on the side Scale already puts the line on.
double MovedOut(double Scale, double ExtraRows) { return Scale < 0 ? Scale - ExtraRows : Scale + ExtraRows; }
}  // namespace

// The vertical, horizontal and in-direction forms reach the line through this one: moved out here
// alone, they are moved once.
void TGDEDimension::DrawDimension(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                                  bool ExtentFlag, TDimensionGeometry& G) {
  TKotovani::DrawDimension(P1, P2, Text, MovedOut(Scale, ExtraRows), AxisAngle, ExtentFlag, G);
  Geometry = G;
}
void TGDEDimension::DrawVertical(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                                 bool ExtentFlag, TDimensionGeometry& G) {
  TKotovani::DrawVertical(P1, P2, Text, Scale, AxisAngle, ExtentFlag, G);
  Geometry = G;
}
void TGDEDimension::DrawHorizontal(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                                   bool ExtentFlag, TDimensionGeometry& G) {
  TKotovani::DrawHorizontal(P1, P2, Text, Scale, AxisAngle, ExtentFlag, G);
  Geometry = G;
}
// Moved out, an elevation mark's stem grows by a row (its distance) at a time, its text above it;
// a mark has no side across its point to move to.
void TGDEDimension::DrawElevationMark(TXYPt P, const std::string& Text, double Angle, bool ExtentFlag,
                                      TDimensionGeometry& G) {
  const TUnitsValue distance = Attr.Distance;
  if (ExtraRows > 0) Attr.Distance.Value *= 1 + ExtraRows;
  try {
    TKotovani::DrawElevationMark(P, Text, Angle, ExtentFlag, G);
  } catch (...) {
    Attr.Distance = distance;
    throw;
  }
  Attr.Distance = distance;
  Geometry = G;
}
void TGDEDimension::DrawSlope(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                              TDimensionGeometry& G) {
  TKotovani::DrawSlope(P1, P2, Text, MovedOut(Scale, ExtraRows), ExtentFlag, G);
  Geometry = G;
}
void TGDEDimension::DrawAngle(TXYPt C, TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                              bool NoValueText, TDimensionGeometry& G) {
  TKotovani::DrawAngle(C, P1, P2, Text, Scale, ExtentFlag, NoValueText, G);
  Geometry = G;
}
void TGDEDimension::DrawLeader(TXYPt P1, TXYPt P2, bool BranchLeft, bool BranchRight, const std::string& Text,
                               double Scale, bool ExtentFlag, TDimensionGeometry& G) {
  TKotovani::DrawLeader(P1, P2, BranchLeft, BranchRight, Text, Scale, ExtentFlag, G);
  Geometry = G;
}

}  // namespace velt

// --- TKotaFloatEdit -------------------------------------------------------------------------------

namespace {
bool KeptKey(int Key) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
  }
}
}  // namespace

TKotaFloatEdit::TKotaFloatEdit(QWidget* parent) : TCustomFloatEdit(parent) {}

bool TKotaFloatEdit::CheckAndFocus(TExitChecks Checks) {
  if (isHidden() || !isEnabled() || PassesChecks(Checks)) return true;
  ActivateParentTabSheet(this);
  setFocus(Qt::OtherFocusReason);
  selectAll();
  return false;
}

bool TKotaFloatEdit::event(QEvent* e) {
  // Shortcuts (a dialog's Esc, a menu's arrows) must not take the keys this edit keeps.
  if (e->type() == QEvent::ShortcutOverride && KeptKey(static_cast<QKeyEvent*>(e)->key())) {
    e->accept();
    return true;
  }
  return TCustomFloatEdit::event(e);
}

void TKotaFloatEdit::keyPressEvent(QKeyEvent* e) {
  int key = e->key();
  if (OnKeyDown) {
    OnKeyDown(this, key, e->modifiers());
    if (key == 0) {
      e->accept();
      return;
    }
  }
  TCustomFloatEdit::keyPressEvent(e);
  // The edit answers for these keys itself: they never go on to the dialog's buttons.
  if (KeptKey(e->key())) e->accept();
}
