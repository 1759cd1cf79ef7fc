#include "VGLUnits.h"

#include "WRStream.h"

#include <algorithm>
#include <cmath>

namespace velt {

void RaiseNearestRange() { throw ERangeError(); }

TUnitsValue NormalizeUnitsValue(TUnitsValue V) {
  if (V.Units == unCM || V.Units == unM || V.Units == unPoints) return TUnitsValue{V.Value * PaperFactor(V.Units), unMM};
  return V;
}

void WriteUnitsValue(TStream& Stream, const TUnitsValue& V) {
  WriteDouble(Stream, V.Value);
  WriteInteger(Stream, V.Units);
}
TUnitsValue ReadUnitsValue(TStream& Stream) {
  TUnitsValue v;
  v.Value = ReadDouble(Stream);
  v.Units = static_cast<TUnits>(ReadInteger(Stream));
  return v;
}
void WriteUnitsPt(TStream& Stream, const TUnitsPt& P) {
  WriteXYPoint(Stream, P.Pt);
  WriteInteger(Stream, P.Units);
}
TUnitsPt ReadUnitsPt(TStream& Stream) {
  TUnitsPt p;
  p.Pt = ReadXYPoint(Stream);
  p.Units = static_cast<TUnits>(ReadInteger(Stream));
  return p;
}
void WriteWorldUnitsSettings(TStream& Stream, const TWorldUnitsSettings& S) {
  WriteInteger(Stream, S.AxisModeA);
  WriteInteger(Stream, S.AxisModeB);
  WriteXYRect(Stream, S.WorldRect);
  WriteXYPoint(Stream, S.Centre);
  WriteDouble(Stream, S.Scale);
}
TWorldUnitsSettings ReadWorldUnitsSettings(TStream& Stream) {
  TWorldUnitsSettings s;
  s.AxisModeA = ReadInteger(Stream);
  s.AxisModeB = ReadInteger(Stream);
  s.WorldRect = ReadXYRect(Stream);
  s.Centre = ReadXYPoint(Stream);
  s.Scale = ReadDouble(Stream);
  return s;
}

namespace {
bool KnownAxisMode(std::int32_t Mode) { return Mode == 0 || Mode == 1; }
}  // namespace

bool IsDrawableMapping(TXYPt Centre, double Scale, std::int32_t AxisModeA, std::int32_t AxisModeB) {
  return std::isfinite(Centre.X) && std::isfinite(Centre.Y) && Scale >= kMinWorldScale && Scale <= kMaxWorldScale &&
         KnownAxisMode(AxisModeA) && KnownAxisMode(AxisModeB);
}

bool IsFittableView(const TXYRect& Rect, std::int32_t AxisModeA, std::int32_t AxisModeB) {
  for (const double v : {Rect.X1, Rect.Y1, Rect.X2, Rect.Y2})
    if (!std::isfinite(v)) return false;
  return Rect.X1 != Rect.X2 && Rect.Y1 != Rect.Y2 && KnownAxisMode(AxisModeA) && KnownAxisMode(AxisModeB);
}

// --- TWorldUnits ---------------------------------------------------------------------------------

TWorldUnits::TWorldUnits(TCanvas* Canvas, const TDeviceParams& Params, TWorldUnitsEvents Events)
    : canvas_(Canvas), tag_(Params.Tag), events_(std::move(Events)) {
  if (!Canvas) throw EVGLException("Initializing TWorld with NIL Canvas");
  states_ = std::make_unique<TCanvasStates>(*canvas_);
  TPoint res{Params.ResolutionX, Params.ResolutionY};
  if (res.X == 0 && res.Y == 0) res = Canvas->Resolution();
  if (res.X > 0) mmPerPixelX_ = 25.4 / res.X;
  if (res.Y > 0) mmPerPixelY_ = 25.4 / res.Y;
}

TWorldUnits::~TWorldUnits() = default;

void TWorldUnits::BeginDraw(const TXYRect&, TDrawType) {
  SaveCanvasState(csClip);
  ++drawPasses_;
  TCanvas& c = Canvas();
  c.SetClipRegion(c.Clipped() ? c.ClipRegion() : QRegion(c.Painter().viewport()));
}

void TWorldUnits::EndDraw(TDrawType) {
  if (drawPasses_ > 0) --drawPasses_;
  RestoreCanvasState(-1);
}

void TWorldUnits::AttachCanvas(TCanvas* Canvas) {
  if (canvasHeld_) SettleCanvas();
  if (states_) states_->Pop(0);
  attached_ = Canvas;
  states_ = std::make_unique<TCanvasStates>(this->Canvas());
}

void TWorldUnits::DetachCanvas() { AttachCanvas(nullptr); }

TWorldUnits::TCanvasRedirect TWorldUnits::BeginRedirect(TCanvas& Temp) {
  if (canvasHeld_) SettleCanvas();
  TCanvasRedirect saved{attached_, std::move(states_)};
  attached_ = &Temp;
  states_ = std::make_unique<TCanvasStates>(Temp);
  return saved;
}

void TWorldUnits::EndRedirect(TCanvasRedirect& Saved) {
  if (canvasHeld_) SettleCanvas();
  if (states_) states_->Pop(0);
  attached_ = Saved.Attached;
  states_ = std::move(Saved.States);
}

std::int32_t TWorldUnits::SaveCanvasState(std::uint8_t Mask) {
  if (canvasHeld_) SettleCanvas();
  return states_->Push(Mask);
}
void TWorldUnits::RestoreCanvasState(std::int32_t Index) {
  if (canvasHeld_) SettleCanvas();
  states_->Pop(Index);
}

void TWorldUnits::SelectClipRegion(const TGDIRegion* Region) {
  if (!Region) return;
  Canvas().SetClipRegion(Region->Handle());
}

std::unique_ptr<TGDIRegion> TWorldUnits::GetClipRegion() const {
  const TCanvas& c = Canvas();
  if (c.Clipped()) return std::make_unique<TGDIRegion>(c.ClipRegion());
  return std::make_unique<TGDIRegion>(QRegion(c.Painter().viewport()));
}

void TWorldUnits::SetDeviceRect(const TRect& DeviceRect, const TXYRect& Margins) {
  const TWorldUnitsSettings old = GetSettings();
  deviceRect_ = DeviceRect;
  margins_ = Margins;
  const std::int32_t left = MMToPixels(Margins.X1).X;
  const std::int32_t right = MMToPixels(Margins.X2).X;
  const std::int32_t top = MMToPixels(Margins.Y2).Y;
  const std::int32_t bottom = MMToPixels(Margins.Y1).Y;
  drawRect_ = TRect{DeviceRect.Left + left, DeviceRect.Top + top, DeviceRect.Right - right - 1,
                    DeviceRect.Bottom - bottom - 1};
  if (events_.OnDeviceRectChanged) events_.OnDeviceRectChanged(*this, old);
  refScaleValid_ = false;
}

void TWorldUnits::GetDeviceRect(TRect& DeviceRect, TXYRect& Margins) const {
  DeviceRect = deviceRect_;
  Margins = margins_;
}

void TWorldUnits::SetMapping(TXYPt Centre, double Scale, std::int32_t AxisModeA, std::int32_t AxisModeB) {
  const TWorldUnitsSettings old = GetSettings();
  axisA_ = AxisModeA;
  axisB_ = AxisModeB;
  swap_ = AxisModeB == 1;
  signX_ = AxisModeB == 0 ? 1 : -1;
  signY_ = AxisModeA == 1 ? 1 : -1;
  ppuX_ = Scale / mmPerPixelX_;
  ppuY_ = Scale / mmPerPixelY_;
  const double cx = (drawRect_.Left + static_cast<double>(drawRect_.Right)) / 2;
  const double cy = (drawRect_.Top + static_cast<double>(drawRect_.Bottom)) / 2;
  double u = Centre.X * signX_, v = Centre.Y * signY_;
  if (swap_) std::swap(u, v);
  offsetX_ = cx - ppuX_ * u;
  offsetY_ = cy - ppuY_ * v;
  if (events_.OnMappingChanged) events_.OnMappingChanged(*this, old);
  refScaleValid_ = false;
}

void TWorldUnits::GetMapping(TXYRect& WorldRect, std::int32_t& AxisModeA, std::int32_t& AxisModeB) const {
  WorldRect = GetWorldRect();
  AxisModeA = axisA_;
  AxisModeB = axisB_;
}

void TWorldUnits::GetCentreAndScale(TXYPt& Centre, double& Scale, std::int32_t& AxisModeA,
                                    std::int32_t& AxisModeB) const {
  Centre = GetCentre();
  Scale = GetScale();
  AxisModeA = axisA_;
  AxisModeB = axisB_;
}

TWorldUnitsSettings TWorldUnits::GetSettings() const {
  return TWorldUnitsSettings{axisA_, axisB_, GetWorldRect(), GetCentre(), GetScale()};
}

TXYPt TWorldUnits::GetCentre() const {
  const TXYRect r = GetWorldRect();
  return TXYPt{(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2};
}

void TWorldUnits::FitWorldRectMargin(const TXYRect& WorldRect, const TXYRect& Margins, std::int32_t AxisModeA,
                                     std::int32_t AxisModeB, TXYPt* OutCentre, double* OutScale) {
  double w = std::abs(drawRect_.Right - static_cast<double>(drawRect_.Left)) * mmPerPixelX_;
  double h = std::abs(drawRect_.Bottom - static_cast<double>(drawRect_.Top)) * mmPerPixelY_;
  if (AxisModeB == 1) std::swap(w, h);
  w -= Margins.X2 - Margins.X1;
  h -= Margins.Y2 - Margins.Y1;
  const double sx = std::max(std::abs(WorldRect.X2 - WorldRect.X1), 0.001);
  const double sy = std::max(std::abs(WorldRect.Y2 - WorldRect.Y1), 0.001);
  const double scale = std::clamp(std::min(w / sx, h / sy), kMinWorldScale, kMaxWorldScale);
  const TXYPt centre{(WorldRect.X1 + Margins.X1 / scale + WorldRect.X2 + Margins.X2 / scale) / 2,
                     (WorldRect.Y1 + Margins.Y1 / scale + WorldRect.Y2 + Margins.Y2 / scale) / 2};
  if (OutCentre && OutScale) {
    *OutCentre = centre;
    *OutScale = scale;
  } else {
    SetMapping(centre, scale, AxisModeA, AxisModeB);
  }
}

void TWorldUnits::FitWorldRect(const TXYRect& WorldRect, std::int32_t AxisModeA, std::int32_t AxisModeB,
                               TXYPt* OutCentre, double* OutScale) {
  FitWorldRectMargin(WorldRect, TXYRect{}, AxisModeA, AxisModeB, OutCentre, OutScale);
}

void TWorldUnits::FitWorldRectKeepAxes(const TXYRect& WorldRect) {
  FitWorldRect(WorldRect, axisA_, axisB_, nullptr, nullptr);
}

void TWorldUnits::MoveCentre(TXYPt Centre) {
  const TWorldUnitsSettings old = GetSettings();
  const double cx = (drawRect_.Left + static_cast<double>(drawRect_.Right)) / 2;
  const double cy = (drawRect_.Top + static_cast<double>(drawRect_.Bottom)) / 2;
  double u = Centre.X * signX_, v = Centre.Y * signY_;
  if (swap_) std::swap(u, v);
  const double x = cx - ppuX_ * u, y = cy - ppuY_ * v;
  offsetX_ += Nearest(x - offsetX_);
  offsetY_ += Nearest(y - offsetY_);
  if (events_.OnOriginMoved) events_.OnOriginMoved(*this, old);
}

void TWorldUnits::PanBy(TXYPt From, TXYPt To) {
  const TXYPt c = GetCentre();
  MoveCentre(TXYPt{c.X + To.X - From.X, c.Y + To.Y - From.Y});
}

void TWorldUnits::MoveCentreTo(TXYPt P) { PanBy(GetCentre(), P); }

void TWorldUnits::ZoomAt(TXYPt P, double Factor) {
  const TXYPt c = GetCentre();
  SetMapping(TXYPt{P.X + (c.X - P.X) / Factor, P.Y + (c.Y - P.Y) / Factor}, GetScale() * Factor, axisA_, axisB_);
}

void TWorldUnits::Zoom(double Factor) { ZoomAt(GetCentre(), Factor); }

void TWorldUnits::PushMapping() {
  if (stackCount_ == kMappingStackSize) {
    std::move(stack_.begin() + 1, stack_.end(), stack_.begin());
    stackCount_ = kMappingStackSize - 1;
  }
  stack_[static_cast<std::size_t>(stackCount_++)] = GetSettings();
}

void TWorldUnits::PopMapping(std::int32_t How) {
  if (stackCount_ == 0) return;
  const TWorldUnitsSettings s = stack_[static_cast<std::size_t>(--stackCount_)];
  if (How == 0)
    SetMapping(s.Centre, s.Scale, s.AxisModeA, s.AxisModeB);
  else if (How == 1)
    FitWorldRect(s.WorldRect, s.AxisModeA, s.AxisModeB, nullptr, nullptr);
}

TXYPt TWorldUnits::PixelToWorld(TPoint Q) const {
  double u = (Q.X - offsetX_) / ppuX_, v = (Q.Y - offsetY_) / ppuY_;
  if (swap_) std::swap(u, v);
  return TXYPt{u / signX_, v / signY_};
}

std::vector<TPoint> TWorldUnits::WorldToPixels(std::span<const TXYPt> Points) const {
  std::vector<TPoint> r;
  r.reserve(Points.size());
  for (const TXYPt& p : Points) r.push_back(WorldToPixel(p));
  return r;
}

TRect TWorldUnits::WorldRectToPixels(const TXYRect& R) const {
  const TPoint a = WorldToPixel(TXYPt{R.X1, R.Y1}), b = WorldToPixel(TXYPt{R.X2, R.Y2});
  return TRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

TXYRect TWorldUnits::PixelRectToWorld(const TRect& R) const {
  const TXYPt a = PixelToWorld(TPoint{R.Left, R.Top}), b = PixelToWorld(TPoint{R.Right, R.Bottom});
  return TXYRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

std::int32_t TWorldUnits::WorldToPixelsLength(double L) const { return NearestClamped(std::min(ppuX_, ppuY_) * L); }

TPoint TWorldUnits::WorldToPixelsSize(TXYPt V) const {
  double u = V.X * signX_, v = V.Y * signY_;
  if (swap_) std::swap(u, v);
  return TPoint{std::abs(NearestClamped(ppuX_ * u)), std::abs(NearestClamped(ppuY_ * v))};
}

double TWorldUnits::PixelsToWorldLength(std::int32_t N) const { return N / std::min(ppuX_, ppuY_); }

double TWorldUnits::PixelsToWorld(double L) const {
  const TXYPt s = GetPixelSize();
  return L * std::max(s.X, s.Y);
}

TPoint TWorldUnits::MMToPixels(double L) const { return TPoint{Nearest(L / mmPerPixelX_), Nearest(L / mmPerPixelY_)}; }

double TWorldUnits::ToWorld(const TUnitsValue& V) const {
  switch (V.Units) {
    case unWorld: return V.Value;
    case unPixels: return PixelsToWorld(V.Value);
    case unMM: return MMToWorld(V.Value);
    case unCM: return CMToWorld(V.Value);
    case unM: return MToWorld(V.Value);
    case unPoints: return PointsToWorld(V.Value);
  }
  return 0;
}

TXYPt TWorldUnits::UnitsPtToWorld(const TUnitsPt& P) const {
  return TXYPt{ToWorld(TUnitsValue{P.Pt.X, P.Units}), ToWorld(TUnitsValue{P.Pt.Y, P.Units})};
}

TXYPt TWorldUnits::GetPixelSize() const {
  TXYPt s{1 / ppuX_, 1 / ppuY_};
  if (swap_) std::swap(s.X, s.Y);
  return s;
}

double TWorldUnits::AngleToDevice(double Angle) const {
  double a = Angle;
  if (axisA_ == 1) a = -a;
  if (axisB_ == 1) a += M_PI / 2;
  return a;
}

void TWorldUnits::SetReferenceScaleSource(TReferenceScaleSource Source) {
  refSource_ = std::move(Source);
  refScaleValid_ = false;
}

double TWorldUnits::GetReferenceScale() {
  if (!refScaleValid_) {
    if (!refSource_) throw EVGLException("DCoef: \"Cannot get reference scale\"");
    refScale_ = refSource_(*this);
    refScaleValid_ = true;
  }
  return refScale_;
}

double TWorldUnits::ZoomedSize(double Size, double Coef, double MinSize) {
  double r = Size;
  if (!FixedSizes) {
    const double k = GetScale() / GetReferenceScale();
    r = ((k - 1) / Coef + 1) * Size;
  }
  if (r != 0 && std::abs(r) < std::abs(MinSize)) r = r < 0 ? -std::abs(MinSize) : std::abs(MinSize);
  return r;
}

}  // namespace velt
