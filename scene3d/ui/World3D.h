#pragma once
// The 3-D world of one view: the view settings (camera translation, centre and angles of rotation,
// free rotation matrix, field of view, projection, scene box, light direction, model type), the
// view history, the change notification and the desktop stream, and the camera that turns the
// settings into OpenGL's matrices and maps between millimetres, pixels, plane coordinates and
// world points.
//
// A world made as the follower of a master (the further views of a split view) shares the
// master's scene and most settings and shows one fixed standard view of them.

#include "Class3D.h"
#include "SourSys3D.h"
#include "Types3D.h"
#include "World3DStream.h"

#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;

namespace velt::scene3d {

enum TProjectionType : std::int32_t { ptOrtho, ptPerspective };
enum TModelType : std::int32_t { mtWired, mtSolid, mtUser };

struct TWorld3DOptions {
  // 0 a window on the screen; any other value a bitmap or printer device.
  std::int32_t Kind = 0;
  // (0, 0): ask the device.
  TPoint PixelsPerInch{0, 0};
  // 0: the device's own depth.
  std::uint8_t ColorBits = 0;
  bool DoubleBuffer = false;
};
TWorld3DOptions MakeWorldOptions(std::int32_t Kind, TPoint PixelsPerInch, std::uint8_t ColorBits, bool DoubleBuffer);

class TWorld3D;
// Called once per outermost update with the settings from before the change.
using TWorld3DNotify = std::function<void(TWorld3D& World, const TWorld3DSettings& Before)>;

// The grid of a working plane.
class TGrid3DClass : public TRecordClass {
 public:
  struct TRecord {
    TXYZPt Origin;
    TXYZPt Frequency;
    double MinDistance1;
    double MinDistance2;
  };
  TGrid3DClass();
  const char* ClassName() const override { return "TGrid3DClass"; }
  TPoint3DClass& Origin() { return origin_; }
  TPoint3DClass& Frequency() { return frequency_; }
  void SetOrigin(const TPoint3DClass& P) { origin_.Assign(P); }
  void SetFrequency(const TPoint3DClass& P) { frequency_.Assign(P); }
  double MinDistance(int Index) const { return Index == 1 ? min1_ : Index == 2 ? min2_ : 0; }
  // Index 1 or 2; another index changes nothing.
  void SetMinDistance(int Index, double V);
  TRecord GetRecord() const;
  void SetRecord(const TRecord& R);

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TPoint3DClass origin_, frequency_;
  double min1_ = 0, min2_ = 0;
};

class TWorld3D {
 public:
  // A null device raises internal error 1 of "World3D".
  TWorld3D(QPaintDevice* Canvas, const TWorld3DOptions& Options, TWorld3D* Master = nullptr, std::int32_t ViewKind = 0,
           TWorld3DNotify OnChange = {});
  virtual ~TWorld3D();
  TWorld3D(const TWorld3D&) = delete;
  TWorld3D& operator=(const TWorld3D&) = delete;

  // Projection, model type, light direction and default rotation, with one notification.
  void Assign(const TWorld3D& Source);
  void BeginUpdate();
  void EndUpdate();
  TWorld3DSettings GetSettings() const;
  void SetView(const TXYZPt& Center, std::int32_t RotationOrder, std::int32_t Upright, const TXYZPt& Rotation,
               double TranslationZ, double Scale);

  bool IsMasterWorld() const { return master_ == nullptr; }
  TProjectionType GetProjectionType() const;
  void SetProjectionType(TProjectionType V);
  TModelType GetModelType() const;
  // mtUser is ignored.
  void SetModelType(TModelType V);
  TPoint3DClass& LightDirection();
  const TXYZPt& GetLightDirection() const;
  void SetLightDirection(const TXYZPt& P);
  TPoint3DClass& DefaultRotate() { return defaultRotate_; }
  void SetDefaultRotate(const TXYZPt& P);
  TXYZPt GetTranslation() const;
  void SetTranslation(const TXYZPt& T);
  TXYZPt GetRotation() const;
  std::int32_t GetRotationOrder() const;
  std::int32_t GetUpright() const { return upright_; }
  TXYZRect GetBox() const;
  // An empty box is ignored; no notification.
  void SetBox(const TXYZRect& B);
  TXYZPt GetCenter() const;
  const TMatrix3D& GetRotationMatrix() const { return rotationMatrix_; }
  void SetRotationMatrix(const TMatrix3D& M);
  bool GetAutoCenter() const { return autoCenter_; }
  void SetAutoCenter(bool B);
  TSouradnySystem& GetRootSystem();
  TSouradnySystem& GetCurrentSystem();
  void PushSystem(TSouradnySystem& System);
  // An empty stack raises internal error 3.
  void PopSystem();
  std::int32_t GetDrawPurpose() const;
  void SetDrawPurpose(std::int32_t P) { drawPurpose_ = P; }
  std::int32_t GetViewKind() const { return viewKind_; }

  // The view history of at most 16 views.
  void PushView();
  void PopView();
  int HistoryCount() const { return static_cast<int>(history_.size()); }

  void SaveToStream(TStream& Stream) const;
  // A damaged stream raises before anything changes; the stored box, width and height are not
  // applied.
  void LoadFromStream(TStream& Stream);

  // ---- Camera ----
  // The angles of a standard view kind 0 ... 6 for a rotation order; another kind leaves Angles.
  void GetViewRotation(std::int32_t Kind, std::int32_t Order, TXYZPt& Angles) const;
  double ScaleToFieldOfView(double Scale) const;
  double FieldOfViewToScale(double FieldOfView) const;
  void UpdateScales();
  double GetFieldOfView() const;
  double GetScale() const;
  double GetPixelsPerUnitX() const;
  double GetPixelsPerUnitY() const;
  double GetNearPlane() const;
  double GetFarPlane() const;
  double ClampDistance(double Z) const;
  double MMPerPixelX() const { return mmPerPixelX_; }
  double MMPerPixelY() const { return mmPerPixelY_; }
  // Bounds in window pixels, margins in hundredths of a millimetre.
  void SetViewport(const TRect& Bounds, const TRect& Margins, std::int32_t WindowHeight);
  const std::int32_t (&Viewport() const)[4] { return viewport_; }
  std::int32_t WindowHeight() const { return windowHeight_; }
  // Computes the projection (optionally narrowed to a plane rectangle for picking) and the
  // model-view matrix from the settings, and loads them into OpenGL when a context is current.
  void SetProjection(const TXYRect* PickRect);
  void SetModelView(bool WithLight);
  const TMatrix3D& ProjectionMatrix() const { return projectionMatrix_; }
  const TMatrix3D& ModelViewMatrix() const { return modelViewMatrix_; }

  TPoint MMToPixels(double MM) const;
  TXYPt MMToPixelsF(double MM) const;
  TXYPt PixelsToMM(double N) const { return {N * mmPerPixelX_, N * mmPerPixelY_}; }
  double MMToWorld(double MM) const;
  double PixelsToWorld(std::int32_t N) const { return PixelsToWorldF(N); }
  double PixelsToWorldF(double N) const;
  TPoint WorldToPixels(double L) const;
  TXYPt FlipY(const TPoint& P) const { return {double(P.X), double(windowHeight_ - P.Y)}; }
  TXYPt ScreenToPlane(const TPoint& P) const;
  TXYPt ScreenToPlaneF(const TXYPt& P) const;
  TXYPt PlaneToScreen(const TXYPt& P) const;
  TXYRect ScreenRectToPlane(const TRect& R) const;
  TXYRect PlaneRectToScreen(const TXYRect& R) const;
  bool Project(const TXYZPt& P, TXYZPt& W) const;
  bool UnProject(const TXYZPt& W, TXYZPt& P) const;
  TPoint ProjectToPoint(const TXYZPt& P) const;
  double ScreenDistance(const TXYZPt& P1, const TXYZPt& P2) const;
  double ScreenAngle(const TXYZPt& P1, const TXYZPt& P2);
  void ScreenToSphere(const TPoint& P, TXYZPt& V, double Radius) const;
  bool IsSystemEdgeOn(TSouradnySystem* System) const;

  void SetViewKind(std::int32_t Kind);
  void SetCenter(const TXYZPt& C);
  void Zoom(double Factor);
  void ZoomAt(const TXYPt& P, double Factor);
  void ZoomToRect(const TXYRect& R);
  void Move(std::int32_t DX, std::int32_t DY, std::int32_t DZ);
  struct TRotateRequest {
    std::int32_t Kind = 0;
    double Angle = 0;
    TPoint From{0, 0}, To{0, 0};
  };
  static TRotateRequest MakeRotateX(double Angle) { return {0, Angle, {}, {}}; }
  static TRotateRequest MakeRotateZ(double Angle) { return {2, Angle, {}, {}}; }
  static TRotateRequest MakeRotateDrag(TPoint From, TPoint To) { return {3, 0, From, To}; }
  void Rotate(const TRotateRequest& Request);
  void RecentreOnTarget();

 protected:
  // The camera distance: |min(translation z, -0.1)|.
  double Distance() const;
  void LightDirectionChanged();

  QPaintDevice* canvas_;
  TWorld3D* master_;
  std::int32_t deviceKind_;
  std::uint8_t colorBits_;
  bool doubleBuffer_;
  double mmPerPixelX_ = 0.25, mmPerPixelY_ = 0.25;
  double centerPixelX_ = 0, centerPixelY_ = 0;
  std::vector<TWorld3DSettings> history_;
  int updateDepth_ = 0;
  TWorld3DSettings snapshot_;
  double fieldOfView_ = 90, scale_ = 1, pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
  std::int32_t windowHeight_ = 0;
  TRect bounds_{0, 0, 0, 0}, margins_{0, 0, 0, 0};
  std::int32_t viewport_[4] = {0, 0, 0, 0};
  TProjectionType projectionType_ = ptOrtho;
  TPoint3DClass defaultRotate_, lightDirection_;
  TModelType modelType_ = mtWired;
  std::int32_t rotationOrder_ = 0, upright_ = 1, viewKind_;
  TXYZRect box_{{-10, -10, -10}, {10, 10, 10}};
  TXYZPt center_{0, 0, 0}, translation_{0, 0, -100}, rotation_{0, 0, 0};
  TMatrix3D rotationMatrix_;
  bool autoCenter_ = true;
  bool autoCenterPending_ = false;
  TXYZPt autoCenterPoint_{0, 0, 0};
  std::vector<TPlane3D> clipPlanes_;
  std::vector<TSouradnySystem*> systemStack_;
  std::unique_ptr<TSouradnySystem> rootSystem_;
  std::int32_t drawPurpose_ = 0;
  TMatrix3D projectionMatrix_, modelViewMatrix_;
  TWorld3DNotify onChange_;
};

}  // namespace velt::scene3d
