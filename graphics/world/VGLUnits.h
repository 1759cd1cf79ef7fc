#pragma once
// World units of a drawing and the mapping of one world onto one device: world coordinates (the
// model's metres, X to the right and Y upward unless the axis settings say otherwise) go to paper
// millimetres by the scale and to device pixels by the device's resolution. The world keeps a
// stack of earlier mappings for zooming back, and the rule by which symbol and label sizes grow,
// damped, as the user zooms in.
//
// A world is created for one canvas by its owner (a view, a print or export run) and lives as long
// as that owner; main thread only. Changes of the mapping reach the owner through three events,
// each given the settings as they were before the change.

#include "FConst.h"
#include "RCWinGDI.h"
#include "RtlStreams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace velt {

class EVGLException : public Exception {
 public:
  using Exception::Exception;
};

// The unit of a length or position; stored as int32 0 to 5. unPoints counts 25.4 mm a unit.
enum TUnits : std::int32_t { unWorld, unPixels, unMM, unCM, unM, unPoints };
// Paper millimetres per unit (0 for the world and pixels, which need a mapping).
inline double PaperFactor(TUnits Units) {
  switch (Units) {
    case unMM: return 1;
    case unCM: return 10;
    case unM: return 1000;
    case unPoints: return 25.4;
    default: return 0;
  }
}

enum TDrawType : std::int32_t { dtInvalidate, dtDirect };

struct TUnitsValue {
  double Value = 0;
  TUnits Units = unWorld;
  friend bool operator==(const TUnitsValue&, const TUnitsValue&) = default;
};
struct TUnitsPt {
  TXYPt Pt{};
  TUnits Units = unWorld;
  friend bool operator==(const TUnitsPt& A, const TUnitsPt& B) {
    return A.Pt.X == B.Pt.X && A.Pt.Y == B.Pt.Y && A.Units == B.Units;
  }
};
struct TUnitsRect {
  TXYRect Rect{};
  TUnits Units = unWorld;
};
// Tag: 0 screen view, 1 printer, 3 picture; resolutions in pixels per inch, both 0 ask the device.
struct TDeviceParams {
  std::int32_t Tag = 0;
  std::int32_t ResolutionX = 0;
  std::int32_t ResolutionY = 0;
};
// The state of a mapping; 64 bytes in its stream form.
struct TWorldUnitsSettings {
  std::int32_t AxisModeA = 0;
  std::int32_t AxisModeB = 0;
  TXYRect WorldRect{};
  TXYPt Centre{};
  double Scale = 0;
  friend bool operator==(const TWorldUnitsSettings& A, const TWorldUnitsSettings& B) {
    return A.AxisModeA == B.AxisModeA && A.AxisModeB == B.AxisModeB && A.WorldRect.X1 == B.WorldRect.X1 &&
           A.WorldRect.Y1 == B.WorldRect.Y1 && A.WorldRect.X2 == B.WorldRect.X2 &&
           A.WorldRect.Y2 == B.WorldRect.Y2 && A.Centre.X == B.Centre.X && A.Centre.Y == B.Centre.Y &&
           A.Scale == B.Scale;
  }
};

// The scales (paper millimetres to a world unit) a world is fitted within.
inline constexpr double kMinWorldScale = 1e-6;
inline constexpr double kMaxWorldScale = 1e6;

// Whether a world mapped so shows its picture again: a finite centre, a scale within the fitted
// range and the two axis modes the world names (0 or 1; another value only falls to a mirror).
// A view read from a file is restored only when it passes: one that does not (a damaged file)
// would draw nothing, a speck or the drawing mirrored, and is fitted anew.
bool IsDrawableMapping(TXYPt Centre, double Scale, std::int32_t AxisModeA, std::int32_t AxisModeB);
// Whether a stored view rectangle can be fitted again by the same rule: finite corners that span
// a width and a height, and the two axis modes the world names.
bool IsFittableView(const TXYRect& Rect, std::int32_t AxisModeA, std::int32_t AxisModeB);

class TWorldUnits;
using TWorldUnitsEvent = std::function<void(TWorldUnits& Sender, const TWorldUnitsSettings& Old)>;
struct TWorldUnitsEvents {
  TWorldUnitsEvent OnDeviceRectChanged;
  TWorldUnitsEvent OnMappingChanged;
  TWorldUnitsEvent OnOriginMoved;
};

inline TWorldUnitsEvents WorldUnitsEvents(TWorldUnitsEvent OnDeviceRectChanged, TWorldUnitsEvent OnMappingChanged,
                                          TWorldUnitsEvent OnOriginMoved) {
  return TWorldUnitsEvents{std::move(OnDeviceRectChanged), std::move(OnMappingChanged), std::move(OnOriginMoved)};
}
inline TUnitsValue UnitsValue(TUnits Units, double Value) { return TUnitsValue{Value, Units}; }
inline TUnitsPt UnitsPt(TXYPt Pt, TUnits Units) { return TUnitsPt{Pt, Units}; }
inline TUnitsRect UnitsRect(TXYRect Rect, TUnits Units) { return TUnitsRect{Rect, Units}; }
inline TDeviceParams DeviceParams(std::int32_t Tag, TPoint Resolution) {
  return TDeviceParams{Tag, Resolution.X, Resolution.Y};
}
// A paper length in cm, m or points becomes millimetres; other units are returned unchanged.
TUnitsValue NormalizeUnitsValue(TUnitsValue V);

void WriteUnitsValue(TStream& Stream, const TUnitsValue& V);
TUnitsValue ReadUnitsValue(TStream& Stream);
void WriteUnitsPt(TStream& Stream, const TUnitsPt& P);
TUnitsPt ReadUnitsPt(TStream& Stream);
void WriteWorldUnitsSettings(TStream& Stream, const TWorldUnitsSettings& S);
TWorldUnitsSettings ReadWorldUnitsSettings(TStream& Stream);

struct TWorldPt;
struct TWorldRect;

class TWorldUnits {
 public:
  static constexpr std::int32_t kMappingStackSize = 16;

  // Raises EVGLException "Initializing TWorld with NIL Canvas" for a nil canvas.
  TWorldUnits(TCanvas* Canvas, const TDeviceParams& Params, TWorldUnitsEvents Events = {});
  virtual ~TWorldUnits();
  TWorldUnits(const TWorldUnits&) = delete;
  TWorldUnits& operator=(const TWorldUnits&) = delete;

  // A drawing pass: the device is clipped to the canvas's clip and restored afterwards.
  virtual void BeginDraw(const TXYRect& UpdateRect, TDrawType DrawType);
  virtual void EndDraw(TDrawType DrawType);
  virtual bool IsDrawing() const { return true; }

  // The canvas for drawing on it directly: whatever the world holds back is settled first.
  TCanvas& Canvas() const {
    if (canvasHeld_) SettleCanvas();
    return DeviceCanvas();
  }
  void AttachCanvas(TCanvas* Canvas);
  void DetachCanvas();
  // Draws into another canvas for a while (a layer that is composited afterwards); the states
  // saved on the current canvas stay as they are until EndRedirect.
  struct TCanvasRedirect {
    TCanvas* Attached = nullptr;
    std::unique_ptr<TCanvasStates> States;
  };
  TCanvasRedirect BeginRedirect(TCanvas& Temp);
  void EndRedirect(TCanvasRedirect& Saved);
  std::int32_t SaveCanvasState(std::uint8_t Mask);
  void RestoreCanvasState(std::int32_t Index);
  void SelectClipRegion(const TGDIRegion* Region);
  // The device's clip, or the whole device rectangle when nothing clips it; the caller owns it.
  std::unique_ptr<TGDIRegion> GetClipRegion() const;

  std::int32_t Tag() const { return tag_; }
  void* UserValue = nullptr;
  bool FixedSizes = false;

  void SetDeviceRect(const TRect& DeviceRect, const TXYRect& Margins);
  void GetDeviceRect(TRect& DeviceRect, TXYRect& Margins) const;
  TRect GetDrawRect() const { return drawRect_; }

  void SetMapping(TXYPt Centre, double Scale, std::int32_t AxisModeA, std::int32_t AxisModeB);
  void GetMapping(TXYRect& WorldRect, std::int32_t& AxisModeA, std::int32_t& AxisModeB) const;
  void GetCentreAndScale(TXYPt& Centre, double& Scale, std::int32_t& AxisModeA, std::int32_t& AxisModeB) const;
  TWorldUnitsSettings GetSettings() const;
  TXYPt GetCentre() const;
  double GetScale() const { return ppuX_ * mmPerPixelX_; }
  std::int32_t GetAxisModeA() const { return axisA_; }
  std::int32_t GetAxisModeB() const { return axisB_; }
  TXYRect GetWorldRect() const { return PixelRectToWorld(drawRect_); }
  TXYRect GetDrawWorldRect() const { return PixelRectToWorld(deviceRect_); }

  void FitWorldRectMargin(const TXYRect& WorldRect, const TXYRect& Margins, std::int32_t AxisModeA,
                          std::int32_t AxisModeB, TXYPt* OutCentre, double* OutScale);
  void FitWorldRect(const TXYRect& WorldRect, std::int32_t AxisModeA, std::int32_t AxisModeB, TXYPt* OutCentre,
                    double* OutScale);
  void FitWorldRectKeepAxes(const TXYRect& WorldRect);
  void MoveCentre(TXYPt Centre);
  void PanBy(TXYPt From, TXYPt To);
  void MoveCentreTo(TXYPt P);
  void Zoom(double Factor);
  void ZoomAt(TXYPt P, double Factor);

  void PushMapping();
  // How 0 sets the stored centre and scale, 1 fits the stored world rectangle; others only drop.
  void PopMapping(std::int32_t How);
  std::int32_t MappingCount() const { return stackCount_; }

  TPoint WorldToPixel(TXYPt P) const;
  // The same pixel as two integers, for loops that use them apart.
  void WorldToPixelXY(TXYPt P, std::int32_t& X, std::int32_t& Y) const;
  TXYPt PixelToWorld(TPoint Q) const;
  std::vector<TPoint> WorldToPixels(std::span<const TXYPt> Points) const;
  TRect WorldRectToPixels(const TXYRect& R) const;
  TXYRect PixelRectToWorld(const TRect& R) const;
  std::int32_t WorldToPixelsLength(double L) const;
  TPoint WorldToPixelsSize(TXYPt V) const;
  double PixelsToWorldLength(std::int32_t N) const;
  // The same for a fractional count (summed character advances).
  double PixelsToWorldLengthD(double N) const { return N / std::min(ppuX_, ppuY_); }
  double PixelsToWorld(double L) const;
  double MMToWorld(double L) const { return L / GetScale(); }
  double CMToWorld(double L) const { return MMToWorld(10 * L); }
  double MToWorld(double L) const { return MMToWorld(1000 * L); }
  double PointsToWorld(double L) const { return MMToWorld(25.4 * L); }
  TPoint MMToPixels(double L) const;
  double ToWorld(const TUnitsValue& V) const;
  TXYPt UnitsPtToWorld(const TUnitsPt& P) const;
  TXYPt GetPixelSize() const;
  double GetPixelSizeMM() const { return std::max(mmPerPixelX_, mmPerPixelY_); }
  TXYPt GetMMPerPixel() const { return TXYPt{mmPerPixelX_, mmPerPixelY_}; }
  double AngleToDevice(double Angle) const;

  // Composite positions (world, pixel and paper parts) resolved at the current mapping.
  TXYPt ResolveWorldPt(const TWorldPt& P) const;
  TXYRect ResolveWorldRect(const TWorldRect& R) const;

  using TReferenceScaleSource = std::function<double(TWorldUnits& Sender)>;
  void SetReferenceScaleSource(TReferenceScaleSource Source);
  // Raises EVGLException "DCoef: \"Cannot get reference scale\"" when no source is installed.
  double GetReferenceScale();
  void InvalidateReferenceScale() { refScaleValid_ = false; }
  // A paper size that grows, damped by Coef, with the zoom against the reference scale; a non-zero
  // result is at least MinSize in magnitude.
  double ZoomedSize(double Size, double Coef, double MinSize);

 protected:
  // The canvas without drawing what is held back, for the world's own drawing code.
  TCanvas& DeviceCanvas() const { return attached_ ? *attached_ : *canvas_; }
  // Inside BeginDraw ... EndDraw.
  bool InDrawPass() const { return drawPasses_ > 0; }
  // A drawing world may hold back runs of lines to draw them in one device call, and keep the
  // painter's pen, brush and modes as its figures want them from one figure to the next. It draws
  // the lines and gives the painter back the state that others expect here; the world calls this
  // before anything else reaches the canvas or its states.
  virtual void SettleCanvas() const {}
  mutable bool canvasHeld_ = false;

 private:
  std::int32_t drawPasses_ = 0;
  TCanvas* canvas_;
  TCanvas* attached_ = nullptr;
  std::unique_ptr<TCanvasStates> states_;
  std::int32_t tag_;
  TWorldUnitsEvents events_;
  std::int32_t axisA_ = 0;
  std::int32_t axisB_ = 0;
  TRect deviceRect_{0, 0, 1023, 767};
  TXYRect margins_{};
  TRect drawRect_{0, 0, 1023, 767};
  double mmPerPixelX_ = 25.4 / 96;
  double mmPerPixelY_ = 25.4 / 96;
  double offsetX_ = 0;
  double offsetY_ = 0;
  double ppuX_ = 1;
  double ppuY_ = 1;
  double signX_ = 1;
  double signY_ = -1;
  bool swap_ = false;
  std::int32_t stackCount_ = 0;
  std::array<TWorldUnitsSettings, kMappingStackSize> stack_{};
  double refScale_ = 0;
  bool refScaleValid_ = false;
  TReferenceScaleSource refSource_;
};

[[noreturn]] void RaiseNearestRange();

// floor(t + 0.5): halves go upward, also for negative values. A result outside the int32 range
// raises ERangeError, so a figure mapped off the device's coordinates is not drawn.
inline std::int32_t Nearest(double T) {
  const double f = std::floor(T + 0.5);
  if (!(f >= -2147483648.0 && f <= 2147483647.0)) RaiseNearestRange();
  return static_cast<std::int32_t>(f);
}

// A pixel coordinate no device can hold is drawn at this distance: far beyond every canvas edge,
// yet small enough that sums and differences of two coordinates stay within int32.
inline constexpr double kPixelLimit = 16777216.0;

// Nearest (halves up, the floor of T + 0.5), clamped to the pixel limit (a value that is not a
// number goes to the far edge too). Clamped first, the floor is the truncation stepped down for a
// negative fraction: the same integer as std::floor, in a few instructions without a branch.
inline std::int32_t NearestClamped(double T) {
  const double s = T + 0.5;
  if (s != s) return static_cast<std::int32_t>(kPixelLimit);
  const double c = std::min(std::max(s, -kPixelLimit), kPixelLimit);
  const auto i = static_cast<std::int32_t>(c);
  return i - (static_cast<double>(i) > c ? 1 : 0);
}

// Every figure's points pass here: kept inline. A point far off the canvas is drawn beyond its
// edge rather than refused, so one wild value never stops a drawing.
inline void TWorldUnits::WorldToPixelXY(TXYPt P, std::int32_t& X, std::int32_t& Y) const {
  double u = P.X * signX_, v = P.Y * signY_;
  if (swap_) std::swap(u, v);
  X = NearestClamped(ppuX_ * u + offsetX_);
  Y = NearestClamped(ppuY_ * v + offsetY_);
}

inline TPoint TWorldUnits::WorldToPixel(TXYPt P) const {
  TPoint r;
  WorldToPixelXY(P, r.X, r.Y);
  return r;
}

}  // namespace velt
