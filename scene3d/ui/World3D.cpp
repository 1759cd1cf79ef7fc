/*
 * Keeps the settings of one view and derives from them the scales and matrices that its coordinate
 * conversions use. Changes are mostly wrapped in an update: the outermost BeginUpdate takes a
 * snapshot, and the matching EndUpdate hands it to the listener. UpdateScales has to follow a
 * change of viewport, field of view or translation Z, because the plane conversions read its
 * cached results, while Project and UnProject read the matrices left by the last SetProjection and
 * SetModelView. A follower's getters take the shared values from its master, so its own fields may
 * differ from what is in force. BeginPaint runs the chain for a frame: projection, automatic
 * centring, then the lit model-view.
 */
#include "World3D.h"

#include "FClasses.h"
#include "GLMatrix3D.h"
#include "Geom3D.h"
#include "RtlMathErrors.h"

#include <QOpenGLContext>
#include <QPaintDevice>
#include <QtOpenGL/QtOpenGL>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

namespace {

constexpr double kPi = std::numbers::pi;

// Rounds to the nearest integer; a result outside the 32-bit range is a range error.
std::int32_t RoundInt(double V) {
  const double R = std::round(V);
  // The negated test also catches NaN, for which both comparisons are false; casting such a value
  // to an integer would be undefined.
  if (!(R >= -2147483648.0 && R <= 2147483647.0)) throw ERangeError();
  return static_cast<std::int32_t>(R);
}

// Runs a change of the view inside one update, so that it notifies once.
template <class F>
void InUpdate(TWorld3D& W, F&& Change) {
  // Stands outside the try block: if taking the snapshot throws, the depth was not raised yet and
  // must not be lowered.
  W.BeginUpdate();
  try {
    Change();
  } catch (...) {
    // Keeps the depth balanced on failure. What was already changed stays changed, and the
    // listener still hears of it.
    W.EndUpdate();
    throw;
  }
  W.EndUpdate();
}

bool HasCurrentContext() { return QOpenGLContext::currentContext() != nullptr; }

}  // namespace

TWorld3DOptions MakeWorldOptions(std::int32_t Kind, TPoint PixelsPerInch, std::uint8_t ColorBits, bool DoubleBuffer) {
  return {Kind, PixelsPerInch, ColorBits, DoubleBuffer};
}

// ---- TGrid3DClass ----

TGrid3DClass::TGrid3DClass() {
  // An edit made directly on either point is passed on as a change of the whole grid.
  origin_.OnChange = [this](TRecordClass&) { Changed(); };
  frequency_.OnChange = [this](TRecordClass&) { Changed(); };
}

void TGrid3DClass::SetMinDistance(int Index, double V) {
  if (Index == 1)
    min1_ = V;
  else if (Index == 2)
    min2_ = V;
  else
    return;
  Changed();
}

TGrid3DClass::TRecord TGrid3DClass::GetRecord() const { return {origin_.Point(), frequency_.Point(), min1_, min2_}; }

void TGrid3DClass::SetRecord(const TRecord& R) {
  BeginUpdate();
  origin_.SetPoint(R.Origin);
  frequency_.SetPoint(R.Frequency);
  min1_ = R.MinDistance1;
  min2_ = R.MinDistance2;
  // The two distances are plain numbers without a callback, so their change has to be reported
  // here.
  Changed();
  EndUpdate();
}

// Returns false and leaves the grid alone when the source is of another class.
bool TGrid3DClass::AssignSame(const TRecordClass& Source) {
  const auto* S = dynamic_cast<const TGrid3DClass*>(&Source);
  if (S) SetRecord(S->GetRecord());
  return S != nullptr;
}

// ---- Construction ----

TWorld3D::TWorld3D(QPaintDevice* Canvas, const TWorld3DOptions& Options, TWorld3D* Master, std::int32_t ViewKind,
                   TWorld3DNotify OnChange)
    : canvas_(Canvas),
      master_(Master),
      deviceKind_(Options.Kind),
      colorBits_(Options.ColorBits),
      doubleBuffer_(Options.DoubleBuffer),
      viewKind_(ViewKind),
      rotationMatrix_(IdentityMatrix3D()),
      projectionMatrix_(IdentityMatrix3D()),
      modelViewMatrix_(IdentityMatrix3D()) {
  if (!Canvas) RaiseInternalError(kWorldUnit, 1, "Chybí plátno");
  // Must precede the GetViewRotation call below, which reads this value for view kind 0.
  defaultRotate_.SetPoint({20, 0, -30});
  lightDirection_.SetPoint({0, 0, 1});
  // Connected after the initial direction is set, so that later edits made through
  // LightDirection() reach the listener.
  lightDirection_.OnChange = [this](TRecordClass&) { LightDirectionChanged(); };
  // A follower leaves rotation_ at zero, since GetRotation works out its angles from the view kind
  // and the master's rotation order.
  if (!master_) GetViewRotation(viewKind_, 0, rotation_);
  if (Options.PixelsPerInch.X == 0 && Options.PixelsPerInch.Y == 0) {
    // A device that reports no size keeps the default of 0.25 mm per pixel.
    if (Canvas->width() > 0 && Canvas->widthMM() > 0) mmPerPixelX_ = double(Canvas->widthMM()) / Canvas->width();
    if (Canvas->height() > 0 && Canvas->heightMM() > 0) mmPerPixelY_ = double(Canvas->heightMM()) / Canvas->height();
  } else {
    // An inch is 25.4 mm, so 96 pixels per inch give about 0.2646 mm per pixel.
    mmPerPixelX_ = 25.4 / Options.PixelsPerInch.X;
    mmPerPixelY_ = 25.4 / Options.PixelsPerInch.Y;
  }
  // Points and lines start one pixel wide, expressed in millimetres.
  pointSize_ = lineWidth_ = mmPerPixelX_;
  depthFunc_ = GL_LEQUAL;
  UpdateScales();
  // Only a master owns a root system; followers reach it through GetRootSystem.
  if (!master_) rootSystem_ = std::make_unique<TSouradnySystem>();
  onChange_ = std::move(OnChange);
}


void TWorld3D::Assign(const TWorld3D& Source) {
  // The setters open nested updates of their own, which only raise the depth, so the listener is
  // called once at the end.
  InUpdate(*this, [&] {
    SetProjectionType(Source.projectionType_);
    SetModelType(Source.modelType_);
    lightDirection_.Assign(Source.lightDirection_);
    defaultRotate_.Assign(Source.defaultRotate_);
  });
}

// ---- Notification ----

void TWorld3D::BeginUpdate() {
  // Only the outermost call takes the snapshot, so nested updates still report the state from
  // before the first change. GetSettings may throw a range error, and it does so before the depth
  // is raised.
  if (updateDepth_ == 0) snapshot_ = GetSettings();
  ++updateDepth_;
}

void TWorld3D::EndUpdate() {
  // The listener is called when the outermost update closes, even if no value really changed.
  if (--updateDepth_ == 0 && onChange_) onChange_(*this, snapshot_);
}

void TWorld3D::LightDirectionChanged() {
  // Inside an update this stays silent, because the closing EndUpdate reports the change.
  if (updateDepth_ == 0 && onChange_) onChange_(*this, GetSettings());
}

TWorld3DSettings TWorld3D::GetSettings() const {
  TWorld3DSettings S;
  S.RotationOrder = GetRotationOrder();
  S.Upright = upright_;
  // Hundredths of a millimetre: 800 pixels of 0.25 mm give 20000.
  S.Width = RoundInt(viewport_[2] * mmPerPixelX_ * 100);
  S.Height = RoundInt(viewport_[3] * mmPerPixelY_ * 100);
  S.Box = GetBox();
  S.Center = GetCenter();
  S.Translation = GetTranslation();
  S.Rotation = GetRotation();
  S.Matrix = rotationMatrix_;
  S.Scale = GetScale();
  S.ProjectionType = projectionType_;
  S.DefaultRotate = defaultRotate_.Point();
  S.LightDirection = GetLightDirection();
  S.ModelType = GetModelType();
  return S;
}

void TWorld3D::SetView(const TXYZPt& Center, std::int32_t RotationOrder, std::int32_t Upright, const TXYZPt& Rotation,
                       double TranslationZ, double Scale) {
  InUpdate(*this, [&] {
    center_ = Center;
    rotationOrder_ = RotationOrder;
    upright_ = Upright;
    rotation_ = Rotation;
    // Resets the X and Y translation; callers that need them, such as PopView, set them
    // afterwards.
    translation_ = {0, 0, TranslationZ};
    // Relies on the new translation Z, because the field of view for a given scale depends on the
    // camera distance.
    fieldOfView_ = ScaleToFieldOfView(Scale);
    UpdateScales();
  });
}

// ---- Properties ----

TProjectionType TWorld3D::GetProjectionType() const { return master_ ? ptOrtho : projectionType_; }

void TWorld3D::SetProjectionType(TProjectionType V) {
  if (V == projectionType_) return;
  InUpdate(*this, [&] { projectionType_ = V; });
}

TModelType TWorld3D::GetModelType() const { return master_ ? master_->GetModelType() : modelType_; }

void TWorld3D::SetModelType(TModelType V) {
  if (V == modelType_ || V == mtUser) return;
  InUpdate(*this, [&] { modelType_ = V; });
}

TPoint3DClass& TWorld3D::LightDirection() { return master_ ? master_->LightDirection() : lightDirection_; }

const TXYZPt& TWorld3D::GetLightDirection() const {
  return master_ ? master_->GetLightDirection() : lightDirection_.Point();
}

void TWorld3D::SetLightDirection(const TXYZPt& P) {
  if (SameXYZPt(P, lightDirection_.Point())) return;
  InUpdate(*this, [&] { lightDirection_.SetPoint(P); });
}

void TWorld3D::SetDefaultRotate(const TXYZPt& P) {
  // The callback is taken off while the point is set, so this change is silent. The present
  // rotation stays as it is until view kind 0 is chosen.
  auto Saved = std::move(defaultRotate_.OnChange);
  defaultRotate_.SetPoint(P);
  defaultRotate_.OnChange = std::move(Saved);
}

TXYZPt TWorld3D::GetTranslation() const {
  // A follower shares the master's camera distance but not its sideways shift, so its view stays
  // centred.
  return master_ ? TXYZPt{0, 0, master_->GetTranslation().Z} : translation_;
}

void TWorld3D::SetTranslation(const TXYZPt& T) {
  InUpdate(*this, [&] {
    translation_ = T;
    // The camera distance comes from translation Z, and the cached scales depend on it.
    UpdateScales();
  });
}

TXYZPt TWorld3D::GetRotation() const {
  if (!master_) return rotation_;
  // The zero start matters: GetViewRotation leaves the angles untouched for a kind it does not
  // know.
  TXYZPt R{0, 0, 0};
  GetViewRotation(viewKind_, master_->GetRotationOrder(), R);
  return R;
}

std::int32_t TWorld3D::GetRotationOrder() const { return master_ ? master_->GetRotationOrder() : rotationOrder_; }
TXYZRect TWorld3D::GetBox() const { return master_ ? master_->GetBox() : box_; }

void TWorld3D::SetBox(const TXYZRect& B) {
  if (IsEmptyXYZRect(B)) return;
  box_ = NormalizeXYZRect(B);
}

TXYZPt TWorld3D::GetCenter() const { return master_ ? master_->GetCenter() : center_; }

void TWorld3D::SetRotationMatrix(const TMatrix3D& M) {
  InUpdate(*this, [&] { rotationMatrix_ = M; });
}

void TWorld3D::SetAutoCenter(bool B) {
  if (B == autoCenter_) return;
  InUpdate(*this, [&] { autoCenter_ = B; });
}

TSouradnySystem& TWorld3D::GetRootSystem() { return master_ ? master_->GetRootSystem() : *rootSystem_; }

TSouradnySystem& TWorld3D::GetCurrentSystem() { return systemStack_.empty() ? GetRootSystem() : *systemStack_.back(); }

std::int32_t TWorld3D::GetDrawPurpose() const { return master_ ? master_->GetDrawPurpose() : drawPurpose_; }

// ---- History and stream ----

void TWorld3D::PushView() {
  // A full history drops its oldest view to make room for the new one.
  if (history_.size() >= static_cast<std::size_t>(kViewHistorySize)) history_.erase(history_.begin());
  history_.push_back(GetSettings());
}

void TWorld3D::PopView() {
  if (history_.empty()) return;
  // A copy, since pop_back destroys the stored element.
  const TWorld3DSettings E = history_.back();
  history_.pop_back();
  InUpdate(*this, [&] {
    SetView(E.Center, E.RotationOrder, E.Upright, E.Rotation, E.Translation.Z, E.Scale);
    rotationMatrix_ = E.Matrix;
    // Has to come after SetView, which zeroes X and Y. The scales need no refresh here because
    // they depend on Z alone.
    translation_.X = E.Translation.X;
    translation_.Y = E.Translation.Y;
  });
}

void TWorld3D::SaveToStream(TStream& Stream) const { WriteWorld3DStream(Stream, history_, GetSettings()); }

void TWorld3D::LoadFromStream(TStream& Stream) {
  TWorld3DStreamData D = ReadWorld3DStream(Stream);
  const TWorld3DSettings& S = D.Current;
  InUpdate(*this, [&] {
    history_ = std::move(D.History);
    SetView(S.Center, S.RotationOrder, S.Upright, S.Rotation, S.Translation.Z, S.Scale);
    // Brings back the X and Y translation that SetView has just cleared.
    SetTranslation(S.Translation);
    SetRotationMatrix(S.Matrix);
    // Stored numbers outside the known values are passed over and the present projection stays.
    if (S.ProjectionType == ptOrtho || S.ProjectionType == ptPerspective)
      SetProjectionType(static_cast<TProjectionType>(S.ProjectionType));
    if (S.ModelType == mtWired || S.ModelType == mtSolid) SetModelType(static_cast<TModelType>(S.ModelType));
    defaultRotate_.SetPoint(S.DefaultRotate);
    lightDirection_.SetPoint(S.LightDirection);
  });
}

// ---- Camera ----

void TWorld3D::GetViewRotation(std::int32_t Kind, std::int32_t Order, TXYZPt& A) const {
  switch (Kind) {
    case 0:
      A = defaultRotate_.Point();
      break;
    case 1:
      // For rotation orders 0 to 2 this is the opposite sign of kind 2, so the two kinds show
      // opposite sides.
      A = {0, 0, Order == 1 ? -90.0 : 90.0};
      break;
    case 2:
      A = {0, 0, Order == 0 || Order == 2 ? -90.0 : 90.0};
      break;
    case 3:
      // With rotation order 0, SetModelView subtracts 90 from the X angle, so 90 leaves no tilt
      // and the view looks straight down the Z axis.
      A = {90, 0, 0};
      break;
    case 4:
      A = {-90, 0, 0};
      break;
    case 5:
      A = {0, 0, 0};
      break;
    case 6:
      A = {0, 0, 180};
      break;
    default:
      break;
  }
}

// Translation Z of -100 gives 100, while 5 gives 0.1. The result is at least 0.1, so it can be
// used as a divisor.
double TWorld3D::Distance() const { return std::fabs(std::min(GetTranslation().Z, -0.1)); }

// The scale is millimetres on the device per world unit at the camera distance. A viewport 800
// pixels high at 0.25 mm has a half height of 100 mm; with scale 1 and distance 100 the half angle
// is atan(1), giving 90 degrees. Scale 0 returns the limit of 180, which UpdateScales then clamps.
double TWorld3D::ScaleToFieldOfView(double S) const {
  if (S == 0) return 180;
  return 2 * std::atan((viewport_[3] / 2.0 * mmPerPixelY_ / S) / Distance()) * 180 / kPi;
}

double TWorld3D::FieldOfViewToScale(double F) const {
  // The inverse of ScaleToFieldOfView; F * kPi / 360 is half the angle in radians.
  return (viewport_[3] / 2.0 * mmPerPixelY_) / (std::tan(F * kPi / 360) * Distance());
}

void TWorld3D::UpdateScales() {
  // Clamped first, because at 0 the tangents below would make a zero divisor and at 180 they would
  // run out of bounds.
  fieldOfView_ = std::clamp(fieldOfView_, 1e-10, 179.9999999999);
  scale_ = FieldOfViewToScale(fieldOfView_);
  centerPixelX_ = viewport_[0] + viewport_[2] / 2.0;
  // Measured from the top of the window, whereas viewport_[1] counts from the bottom.
  centerPixelY_ = windowHeight_ - (viewport_[1] + viewport_[3] / 2.0);
  // Visible height at the camera distance is 2 * distance * tan(half angle). With 800 pixels,
  // distance 100 and 90 degrees this gives 800 / 200 = 4 pixels per unit.
  pixelsPerUnitY_ = viewport_[3] / (Distance() * 2 * std::tan(fieldOfView_ * kPi / 360));
  // SetProjection takes the width from the viewport's aspect ratio, so one factor holds for both
  // axes.
  pixelsPerUnitX_ = pixelsPerUnitY_;
  selectionCache_ = false;
}

double TWorld3D::GetFieldOfView() const {
  if (!master_) return fieldOfView_;
  // Derived from the master's scale so that both views draw a unit equally large. If a 90 degree
  // master is 800 pixels high, a follower of 400 pixels with the same pixel size gets about 53.13
  // degrees.
  return ScaleToFieldOfView(master_->GetScale());
}

double TWorld3D::GetScale() const { return master_ ? master_->GetScale() : scale_; }
double TWorld3D::GetPixelsPerUnitX() const { return master_ ? master_->GetPixelsPerUnitX() : pixelsPerUnitX_; }
double TWorld3D::GetPixelsPerUnitY() const { return master_ ? master_->GetPixelsPerUnitY() : pixelsPerUnitY_; }

namespace {
double BoxDiagonal(const TXYZRect& B) { return Distance3D(B.P1, B.P2); }
}  // namespace

// Uses the full box diagonal plus a tenth, which does not change as the view turns. The default
// box has a diagonal of about 34.64, so with Z = -100 the near plane is at about 61.9 and the far
// plane at about 138.1. The near plane does not go below 1.
double TWorld3D::GetNearPlane() const { return std::max(-1.1 * BoxDiagonal(GetBox()) - GetTranslation().Z, 1.0); }

double TWorld3D::GetFarPlane() const {
  const double D = BoxDiagonal(GetBox());
  return std::max(1.1 * D - GetTranslation().Z, GetNearPlane() + 1.1 * D);
}

// Accepts Z only if it leaves the near plane at 1 or more; for the default box the limit is about
// -39.1, so -20 becomes -39.1. The second condition looks at the present near plane, not the one Z
// would give, and also falls back to the limit.
double TWorld3D::ClampDistance(double Z) const {
  const double D = BoxDiagonal(GetBox());
  if (-1.1 * D - Z >= 1 && 2.2 * D >= GetNearPlane()) return Z;
  return -1.1 * D - 1;
}

void TWorld3D::SetViewport(const TRect& Bounds, const TRect& Margins, std::int32_t WindowHeight) {
  InUpdate(*this, [&] {
    bounds_ = Bounds;
    margins_ = Margins;
    windowHeight_ = WindowHeight;
    // Margins come in hundredths of a millimetre: 1000 is 10 mm, or 40 pixels at 0.25 mm per
    // pixel.
    const std::int32_t L = MMToPixels(Margins.Left / 100.0).X, R = MMToPixels(Margins.Right / 100.0).X;
    const std::int32_t T = MMToPixels(Margins.Top / 100.0).Y, B = MMToPixels(Margins.Bottom / 100.0).Y;
    viewport_[0] = Bounds.Left + L;
    viewport_[1] = WindowHeight - Bounds.Bottom + B;
    // Bounds include both edges, hence the + 1: 0 to 799 is 800 pixels.
    viewport_[2] = Bounds.Right - Bounds.Left + 1 - (L + R);
    viewport_[3] = Bounds.Bottom - Bounds.Top + 1 - (T + B);
    // The scale in force when the update began survives the resize.
    fieldOfView_ = ScaleToFieldOfView(snapshot_.Scale);
    UpdateScales();
  });
}

void TWorld3D::SetProjection(const TXYRect* PickRect) {
  TMatrix3D P = IdentityMatrix3D();
  if (PickRect) {
    const TXYRect S = PlaneRectToScreen(*PickRect);
    // The pick matrix goes in front of the projection and enlarges the rectangle to fill the
    // viewport. The added pixel keeps a rectangle shrunk to a point from having zero size.
    P = GLMult(P, GLPickMatrix((S.X1 + S.X2) / 2, (S.Y1 + S.Y2) / 2, std::fabs(S.X2 - S.X1) + 1,
                               std::fabs(S.Y2 - S.Y1) + 1, viewport_));
  }
  // An empty viewport counts as one pixel high to avoid dividing by zero.
  const double W = viewport_[2], H = viewport_[3] > 0 ? viewport_[3] : 1;
  if (GetProjectionType() == ptOrtho) {
    // A is the half height a perspective view would show at the camera distance, so switching the
    // projection keeps the size there. Distance 100 and 90 degrees give 100, and a viewport twice
    // as wide as high makes B 200.
    const double A = Distance() * std::tan(GetFieldOfView() * kPi / 360), B = W * A / H;
    P = GLMult(P, GLOrtho(-B, B, -A, A, GetNearPlane(), GetFarPlane()));
  } else {
    P = GLMult(P, GLPerspective(GetFieldOfView(), W / H, GetNearPlane(), GetFarPlane()));
  }
  if (upright_ == 0) P = GLMult(P, GLRotate(90, 0, 0, 1));
  projectionMatrix_ = P;
  // The matrix is stored in either case, so Project and UnProject work without an OpenGL context.
  if (HasCurrentContext()) {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projectionMatrix_.M);
  }
}

void TWorld3D::SetModelView(bool WithLight) {
  TMatrix3D M = IdentityMatrix3D();
  const TXYZPt T = GetTranslation(), R = GetRotation(), C = GetCenter();
  M = GLMult(M, GLTranslate(T.X, T.Y, T.Z));
  // Order 0 puts the Z axis upwards on the screen, order 1 downwards, and order 2 leaves Y
  // upwards, exchanging the axes for the Y and Z angles. Another order applies no angles.
  switch (GetRotationOrder()) {
    case 0:
      M = GLMult(M, GLRotate(R.X - 90, 1, 0, 0));
      M = GLMult(M, GLRotate(R.Y, 0, 1, 0));
      M = GLMult(M, GLRotate(R.Z, 0, 0, 1));
      break;
    case 1:
      M = GLMult(M, GLRotate(R.X + 90, 1, 0, 0));
      M = GLMult(M, GLRotate(R.Y, 0, 1, 0));
      M = GLMult(M, GLRotate(R.Z, 0, 0, 1));
      break;
    case 2:
      M = GLMult(M, GLRotate(R.X, 1, 0, 0));
      M = GLMult(M, GLRotate(R.Z, 0, 1, 0));
      M = GLMult(M, GLRotate(R.Y, 0, 0, 1));
      break;
    default:
      break;
  }
  M = GLMult(M, rotationMatrix_);
  // The factor multiplied last acts on a point first: the centre moves to the origin, then come
  // the free rotation, the angles and finally the translation.
  M = GLMult(M, GLTranslate(-C.X, -C.Y, -C.Z));
  modelViewMatrix_ = M;
  if (HasCurrentContext()) {
    glMatrixMode(GL_MODELVIEW);
    // OpenGL transforms a clip plane by the model-view in force when it is set, so under the
    // identity the equations are read in eye coordinates.
    glLoadIdentity();
    for (std::size_t I = 0; I < clipPlanes_.size(); ++I) {
      const double Eq[4] = {clipPlanes_[I].A, clipPlanes_[I].B, clipPlanes_[I].C, clipPlanes_[I].D};
      glClipPlane(GL_CLIP_PLANE0 + static_cast<GLenum>(I), Eq);
      glEnable(GL_CLIP_PLANE0 + static_cast<GLenum>(I));
    }
    // Set under the identity, the light stays fixed to the camera.
    if (WithLight) SetLight(GL_LIGHT0, GetLightDirection(), true);
    glLoadMatrixd(modelViewMatrix_.M);
    // 63 is 1 + 2 + 4 + 8 + 16 + 32, which is every attribute group.
    ApplyAttributes(63);
  }
  selectionCache_ = false;
}

void TWorld3D::BeginPaint(TDraw3DType DrawType) {
  if (DrawType != dtOpenGL || !QOpenGLContext::currentContext()) return;
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  SetProjection(nullptr);
  if (autoCenter_) {
    // A sideways shift is folded into the centre, so that later rotation turns about the point in
    // the middle of the view.
    if (translation_.X != 0 || translation_.Y != 0) {
      RecentreOnTarget();
    } else if (autoCenterPending_) {
      autoCenterPoint_ = center_;
      autoCenterPending_ = false;
    }
  }
  // Comes last because recentring changes the centre and translation, and its own SetModelView
  // call leaves out the light.
  SetModelView(true);
}

void TWorld3D::EndPaint(TDraw3DType) {
  if (!systemStack_.empty()) RaiseInternalError(kWorldUnit, 2, "Souřadné systémy zůstaly na zásobníku");
}

TPoint TWorld3D::MMToPixels(double MM) const { return {RoundInt(MM / mmPerPixelX_), RoundInt(MM / mmPerPixelY_)}; }
TXYPt TWorld3D::MMToPixelsF(double MM) const { return {MM / mmPerPixelX_, MM / mmPerPixelY_}; }

double TWorld3D::MMToWorld(double MM) const {
  // At 4 pixels per unit and 0.25 mm per pixel a unit is 1 mm on the device, so 10 mm are 10
  // units.
  return MM / std::min(GetPixelsPerUnitX() * mmPerPixelX_, GetPixelsPerUnitY() * mmPerPixelY_);
}

double TWorld3D::PixelsToWorldF(double N) const { return N / std::min(GetPixelsPerUnitY(), GetPixelsPerUnitX()); }

TPoint TWorld3D::WorldToPixels(double L) const {
  return {RoundInt(L * GetPixelsPerUnitX()), RoundInt(L * GetPixelsPerUnitY())};
}

// Takes Y counted downwards from the window's top. With the centre at (400, 300) and 4 pixels per
// unit, (440, 260) becomes (10, 10).
TXYPt TWorld3D::ScreenToPlane(const TPoint& P) const {
  return {(P.X - centerPixelX_) / GetPixelsPerUnitX(), (centerPixelY_ - P.Y) / GetPixelsPerUnitY()};
}

// Takes Y counted upwards from the bottom, as PlaneToScreen returns it, and so is the inverse of
// that method.
TXYPt TWorld3D::ScreenToPlaneF(const TXYPt& P) const {
  return {(P.X - centerPixelX_) / GetPixelsPerUnitX(), (P.Y - (windowHeight_ - centerPixelY_)) / GetPixelsPerUnitY()};
}

TXYPt TWorld3D::PlaneToScreen(const TXYPt& P) const {
  return {P.X * GetPixelsPerUnitX() + centerPixelX_, P.Y * GetPixelsPerUnitY() + windowHeight_ - centerPixelY_};
}

TXYRect TWorld3D::ScreenRectToPlane(const TRect& R) const {
  // Pairing Left with Bottom makes the first corner the lower left one, since plane Y grows
  // upwards.
  const TXYPt A = ScreenToPlane({R.Left, R.Bottom}), B = ScreenToPlane({R.Right, R.Top});
  return {A.X, A.Y, B.X, B.Y};
}

TXYRect TWorld3D::PlaneRectToScreen(const TXYRect& R) const {
  const TXYPt A = PlaneToScreen({R.X1, R.Y1}), B = PlaneToScreen({R.X2, R.Y2});
  return {A.X, A.Y, B.X, B.Y};
}

// Uses the matrices as last computed; a setting changed since then has no effect until
// SetProjection or SetModelView runs again.
bool TWorld3D::Project(const TXYZPt& P, TXYZPt& W) const {
  return GLProject(P, modelViewMatrix_, projectionMatrix_, viewport_, W);
}

bool TWorld3D::UnProject(const TXYZPt& W, TXYZPt& P) const {
  return GLUnProject(W, modelViewMatrix_, projectionMatrix_, viewport_, P);
}

TPoint TWorld3D::ProjectToPoint(const TXYZPt& P) const {
  TXYZPt W{0, 0, 0};
  Project(P, W);
  // OpenGL's window Y grows upwards, so it is turned into a distance from the top.
  return {RoundInt(W.X), windowHeight_ - RoundInt(W.Y)};
}

double TWorld3D::ScreenDistance(const TXYZPt& P1, const TXYZPt& P2) const {
  TXYZPt A{0, 0, 0}, B{0, 0, 0};
  Project(P1, A);
  Project(P2, B);
  return std::hypot(A.X - B.X, A.Y - B.Y);
}

double TWorld3D::ScreenAngle(const TXYZPt& P1, const TXYZPt& P2) {
  TSouradnySystem& S = GetCurrentSystem();
  TXYZPt A{0, 0, 0}, B{0, 0, 0};
  // The points are in the axes of the current system, unlike those of ScreenDistance, which are
  // world points.
  Project(S.LocalToGlobal(P1), A);
  Project(S.LocalToGlobal(P2), B);
  // Points that coincide on the screen have no direction and give 0.
  if (std::fabs(A.X - B.X) < 1e-10 && std::fabs(A.Y - B.Y) < 1e-10) return 0;
  return std::atan2(B.Y - A.Y, B.X - A.X) * 180 / kPi;
}

// Maps a pixel to a unit vector on a ball in the middle of the viewport; a pixel outside the ball
// goes to its rim with Z = 0. In a viewport of 800 x 600 with a ball of 200 pixels, (520, 300)
// gives (0.6, 0, 0.8).
void TWorld3D::ScreenToSphere(const TPoint& P, TXYZPt& V, double Radius) const {
  const double R = WorldToPixels(Radius).Y;
  V.X = (P.X - viewport_[2] / 2) / R;
  V.Y = (viewport_[3] / 2 - P.Y) / R;
  const double S = std::hypot(V.X, V.Y);
  if (S > 1)
    V = {V.X / S, V.Y / S, 0};
  else
    V.Z = std::sqrt(1 - S * S);
}

bool TWorld3D::IsSystemEdgeOn(TSouradnySystem* System) const {
  if (!System) return false;
  const double E = PixelsToWorldF(10);
  TXYZPt A{0, 0, 0}, B{0, 0, 0}, C{0, 0, 0};
  Project(System->PlaneToGlobal({0, 0}), A);
  Project(System->PlaneToGlobal({E, 0}), B);
  Project(System->PlaneToGlobal({0, E}), C);
  // The cross product is the projected area of a square of 10 by 10 pixels: about 100 when the
  // plane faces the viewer, near 0 when it is seen from its edge.
  return std::fabs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) < 0.1;
}

void TWorld3D::SetViewKind(std::int32_t Kind) {
  if (master_) {
    if (Kind == viewKind_ || Kind == 0) return;
    // A follower reports through the master's update, so the master's listener is the one called.
    master_->BeginUpdate();
    viewKind_ = Kind;
    master_->EndUpdate();
    return;
  }
  InUpdate(*this, [&] {
    GetViewRotation(Kind, snapshot_.RotationOrder, rotation_);
    // The free rotation is cleared, as it would otherwise turn the standard view.
    rotationMatrix_ = IdentityMatrix3D();
  });
}

void TWorld3D::SetCenter(const TXYZPt& C) {
  InUpdate(*this, [&] {
    if (!autoCenter_) {
      // Refreshes the matrix with the old centre. The translation then takes the X and Y at which
      // the new centre appears now, so it keeps its place sideways; center_ must therefore change
      // last.
      SetModelView(false);
      const double* M = modelViewMatrix_.M;
      translation_.X = M[0] * C.X + M[4] * C.Y + M[8] * C.Z + M[12];
      translation_.Y = M[1] * C.X + M[5] * C.Y + M[9] * C.Z + M[13];
    }
    center_ = C;
  });
}

void TWorld3D::Zoom(double F) {
  InUpdate(*this, [&] {
    // F multiplies the visible size: at 90 degrees, 0.5 halves the tangent and gives about 53.13
    // degrees, doubling the scale.
    fieldOfView_ = 2 * std::atan(std::tan(fieldOfView_ * kPi / 360) * F) * 180 / kPi;
    UpdateScales();
  });
}

void TWorld3D::ZoomAt(const TXYPt& P, double F) {
  InUpdate(*this, [&] {
    // From a translation of 0, P.X = 10 and F = 0.5 give -5: the point at 10 moves to 5 units,
    // which at twice the scale is the same pixel.
    translation_.X -= (translation_.X - P.X) * (F - 1);
    translation_.Y -= (translation_.Y - P.Y) * (F - 1);
    Zoom(F);
  });
}

void TWorld3D::ZoomToRect(const TXYRect& R) {
  InUpdate(*this, [&] {
    const double VH = Distance() * 2 * std::tan(GetFieldOfView() * kPi / 360);
    const double VW = viewport_[3] > 0 ? viewport_[2] * VH / viewport_[3] : VH;
    const double RW = std::fabs(R.X2 - R.X1), RH = std::fabs(R.Y2 - R.Y1);
    // Takes the larger of the two ratios so that the whole rectangle fits. A view of 400 x 200 and
    // a rectangle of 100 x 20 give 0.25 from the width.
    const double F = VH / VW >= RH / RW ? RW / VW : RH / VH;
    translation_.X -= (R.X1 + R.X2) / 2;
    translation_.Y -= (R.Y1 + R.Y2) / 2;
    Zoom(F);
  });
}

void TWorld3D::Move(std::int32_t DX, std::int32_t DY, std::int32_t DZ) {
  InUpdate(*this, [&] {
    translation_.X += PixelsToWorld(std::abs(DX)) * (DX > 0 ? 1 : DX < 0 ? -1 : 0);
    // Subtracted because screen Y grows downwards while plane Y grows upwards.
    translation_.Y -= PixelsToWorld(std::abs(DY)) * (DY > 0 ? 1 : DY < 0 ? -1 : 0);
    // A drag over the full viewport height moves the camera through the whole depth between the
    // near and far planes.
    if (viewport_[3] > 0) translation_.Z += (GetFarPlane() - GetNearPlane()) * DZ / viewport_[3];
    UpdateScales();
  });
}

void TWorld3D::Rotate(const TRotateRequest& Q) {
  InUpdate(*this, [&] {
    switch (Q.Kind) {
      case 0:
        rotation_.X += Q.Angle;
        break;
      case 1:
        rotation_.Y += Q.Angle;
        break;
      case 2:
        rotation_.Z += Q.Angle;
        break;
      case 3: {
        const double W = viewport_[2] / 2.0, H = viewport_[3] / 2.0;
        // Dragging over half the viewport height turns by 45 degrees, and over half its width by
        // 90. In a width of 800, going from 400 to 600 turns Z by -45 under rotation order 0.
        if (H > 0) rotation_.X += (Q.From.Y - Q.To.Y) / H * 45;
        // Order 1 shows the Z axis pointing down, so the sign is reversed for it.
        const double S = snapshot_.RotationOrder == 1 ? -1 : 1;
        if (W > 0) rotation_.Z += S * (Q.From.X - Q.To.X) / W * 90;
        break;
      }
      default:
        break;
    }
  });
}

void TWorld3D::RecentreOnTarget() {
  // The inverse below needs the matrix of the old centre and translation, so it is computed before
  // either changes.
  SetModelView(false);
  const TMatrix3D M = InvertMatrix3D(modelViewMatrix_);
  const double TZ = translation_.Z;
  translation_.X = translation_.Y = 0;
  // This is the world point on the view axis at depth TZ, found by applying the inverse to (0, 0,
  // TZ). Making it the centre with no sideways shift leaves the picture unchanged. No update is
  // opened, so the listener is not called.
  center_ = {M.M[8] * TZ + M.M[12], M.M[9] * TZ + M.M[13], M.M[10] * TZ + M.M[14]};
  if (autoCenterPending_) {
    autoCenterPoint_ = center_;
    autoCenterPending_ = false;
  }
}

}  // namespace velt::scene3d
