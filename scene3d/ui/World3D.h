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
#include <string>
#include <utility>
#include <vector>

class QPaintDevice;
class QOpenGLContext;
class QOffscreenSurface;
class GLUtesselator;

namespace velt::scene3d {

enum TDraw3DType : std::int32_t { dtOpenGL, dtGDI };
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

// Builds the contents of a named display list with the world's drawing operations.
using TDisplayListBuilder = void (*)(TWorld3D& World, const std::string& Name, std::int32_t Value);
// Registers a named list for every world (the number is global); false when the name (in any
// case) is registered already, whose builder then stays.
bool RegisterDisplayList(const std::string& Name, TDisplayListBuilder Builder, std::int32_t Value);
// The list number of a registered name, 0 when absent.
std::uint32_t DisplayListNumber(const std::string& Name);
// The registered names in their (case-insensitive) order.
std::vector<std::string> DisplayListNames();
// Draws the 21 standard shapes and the textured box by name.
void BuildStandardList(TWorld3D& World, const std::string& Name, std::int32_t Value);
// The folder where "TextureBox.bmp" is looked for: the program's own by default.
void SetTextureFolder(const std::string& Folder);

// A context with the depth and 8 stencil bits the drawing needs, compatibility profile; null when
// none can be made. Depth bits equal the colour bits (24 when 0 is given).
std::unique_ptr<QOpenGLContext> CreateGLContext(bool DoubleBuffer, std::uint8_t ColorBits);

// One hit of a selection pass, as OpenGL's hit record: window depths scaled to 0 ... 2^32 - 1 and
// the item's name (Layer * 1000000 + Item); the name 0xFFFFFFFF marks a removed hit.
struct TSelectionHit {
  std::uint32_t MinDepth;
  std::uint32_t MaxDepth;
  std::uint32_t Name;
};
using TSelectionBuffer = std::vector<TSelectionHit>;
inline constexpr std::uint32_t kNoName = 0xFFFFFFFFu;

// Layer attributes: bits of laOpenGL, laGDI, laXOR, laVisible, laPrintable, laMouseButton,
// laMouseMove, laObjects, laInfinite, laMouseWheel in this order.
using TLayer3DAttributes = std::uint16_t;
inline constexpr TLayer3DAttributes kSelectAttributes = 137;  // laOpenGL, laVisible, laObjects

// What the owning schema draws, with names, for a selection pass.
struct TDrawSelectInfo {
  std::int32_t Mode = 2;
  // -1 every layer, else the one layer.
  std::int32_t Layer = -1;
  // When not empty, only these hits are drawn again.
  TSelectionBuffer Buffer;
  TLayer3DAttributes Mask = 0;
  bool More = false;
};
using TDrawSelect = std::function<void(TWorld3D& World, TDrawSelectInfo& Info)>;

// Every hit with the name is removed (marked); true when no named hit is left.
bool ClearNameInHits(TSelectionBuffer& Hits, std::uint32_t Name);
// Keeps in Kept the shortest non-empty list seen; NewHits is emptied when it is not kept.
void KeepShortestHits(TSelectionBuffer& NewHits, TSelectionBuffer& Kept);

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
  // Draws in System's axes from now on (its matrix is relative to the world, not to the system
  // below it).
  virtual void PushSystem(TSouradnySystem& System);
  // Removes and returns the current system; an empty stack raises internal error 3.
  virtual TSouradnySystem& PopSystem();
  std::int32_t GetDrawPurpose() const;
  void SetDrawPurpose(std::int32_t P) { drawPurpose_ = P; }
  std::int32_t GetViewKind() const { return viewKind_; }
  // The options' kind: 0 the screen, 1 a printer page, 2 a bitmap export, 3 another export.
  std::int32_t GetDeviceKind() const { return deviceKind_; }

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
  // The bounds last given to SetViewport, window pixels.
  const TRect& Bounds() const { return bounds_; }
  std::int32_t WindowHeight() const { return windowHeight_; }
  // Computes the projection (optionally narrowed to a plane rectangle for picking) and the
  // model-view matrix from the settings, and loads them into OpenGL when a context is current.
  void SetProjection(const TXYRect* PickRect);
  void SetModelView(bool WithLight);
  // Brackets a paint pass: for OpenGL the viewport, projection (with automatic centring) and the
  // lit model-view; EndPaint with coordinate systems still pushed raises internal error 2.
  void BeginPaint(TDraw3DType DrawType);
  void EndPaint(TDraw3DType DrawType);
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

  // ---- Selection ----
  TDrawSelect OnDrawSelect;
  // A selection pass of kind 0 ... 3 (draw purpose 4 ... 7) over a plane rectangle (or the whole
  // view). Records with more than one name are skipped, and without Flag the one-name record
  // after such a record too.
  void RunSelection(std::int32_t Kind, bool Flag, TLayer3DAttributes Attributes, const TXYRect* Rect,
                    std::int32_t Layer, const TSelectionBuffer& Hints, TSelectionBuffer& Hits);
  // The nearest item within 5 pixels of the plane point P; Layer (-1 all) selects the layer on
  // entry. False with Item -1 and the point (-1e30, -1e30, -1e30) when nothing is there.
  bool PickPoint(TLayer3DAttributes Attributes, const TXYPt& P, std::int32_t& Layer, std::int32_t& Item,
                 TXYZPt& Point);
  // Mode 0: the nearest item at A; otherwise the items in the parallelogram A, B, C (all that
  // reach into it with Touching, else only those entirely inside).
  void SelectItems(std::int32_t Mode, const TXYPt& A, const TXYPt& B, const TXYPt& C, bool Touching,
                   TSelectionBuffer& Hits);
  // Fits the whole scene into the viewport less 10 pixels on each side.
  void ZoomAll();

  // ---- Context and attributes ----
  // The rendering context (the master's in a follower), made on first use; null when it cannot be
  // made, and then never tried again.
  QOpenGLContext* GetContext();
  // Makes the context current (on the world's own offscreen surface); true when this call did.
  bool MakeCurrent();
  void DoneCurrent();
  void ClearBuffers(std::uint32_t Color);
  // Ends a frame; the XOR pictures of the rubber window and of the entry feedback are gone with it.
  void FinishFrame();
  // Whether the XOR picture of the rubber window, and of the entry feedback, is on the screen now.
  bool WindowDrawn = false, FeedbackDrawn = false;
  // Components divided by 256: a full component gives 0.99609375.
  static void ColorToRGBA(std::uint32_t Color, float& R, float& G, float& B, float& A);
  std::uint32_t MapColor(std::uint32_t Color) const;
  void SetColorMap(std::vector<std::pair<std::uint32_t, std::uint32_t>> Map) { colorMap_ = std::move(Map); }
  void ApplyColor(std::uint32_t Color, std::int32_t Unlit);
  // Bits: 1 colour, 2 lighting, 4 point size, 8 line width, 16 depth function, 32 polygon offset.
  void ApplyAttributes(std::uint32_t Bits);
  void SetLight(std::uint32_t Light, const TXYZPt& Direction, bool Enable);
  void SetLightIntensity(std::uint32_t Light, double Factor);
  void SetClipPlanes(const std::vector<TPlane3D>& Planes);

  virtual void SetColor(std::uint32_t V);
  virtual void SetUnlit(std::int32_t V);
  virtual void SetPointSize(double MM);
  virtual void SetPointStyle(std::int32_t V);
  virtual void SetLineWidth(double MM);
  virtual void SetDepthFunc(std::uint32_t V);
  virtual void SetDetail(std::int32_t V);
  virtual void SetNoOffset(std::int32_t V);
  std::uint32_t Color() const { return color_; }
  std::int32_t Detail() const { return detail_; }
  // 8, 24 or 72 slices by the detail.
  int Slices() const;

  // ---- Drawing, in the current coordinate system ----
  virtual void DrawPoint(const TXYZPt& P, std::int32_t Fill);
  virtual void DrawPoints(const std::vector<TXYZPt>& Points);
  virtual void DrawLine(const TXYZPt& P1, const TXYZPt& P2);
  // Kind 0 pairs (an even count), 1 a strip.
  virtual void DrawLines(const std::vector<TXYZPt>& Points, std::int32_t Kind);
  // Start, centre, a point on the arc, end; start = end draws the full circle.
  virtual void DrawArc(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const TXYZPt& D);
  // Kind 0 groups of four points, 1 a chain of 3m + 1 points.
  virtual void DrawArcs(const std::vector<TXYZPt>& Points, std::int32_t Kind);
  virtual void DrawBezier(const TXYZPt& P0, const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3);
  virtual void DrawBeziers(const std::vector<TXYZPt>& Points, std::int32_t Kind);
  // Segments by kind: 0 a line (one further point), 1 an arc (centre, through, end), 2 a Bézier
  // curve (two control points, end).
  virtual void DrawPath(const std::vector<TXYZPt>& Points, const std::vector<std::int32_t>& Kinds);
  // The triangle Start, Apex, End whose side End-Start is the arc about Centre through Through;
  // only filled (an outline raises internal error 24).
  virtual void DrawArcFace(const TXYZPt& Start, const TXYZPt& Apex, const TXYZPt& Centre, const TXYZPt& Through,
                           const TXYZPt& End, std::int32_t Fill);
  // Kind 0 groups of five, 1 a strip, 2 a fan (3m + 2 points).
  virtual void DrawArcFaces(const std::vector<TXYZPt>& Points, std::int32_t Kind, std::int32_t Fill);
  [[noreturn]] virtual void ReservedDraw1(const TXYZPt&, const TXYZPt&, const TXYZPt&, const TXYZPt&, const TXYZPt&,
                                          std::int32_t);
  [[noreturn]] virtual void ReservedDraw2(const std::vector<TXYZPt>&, std::int32_t, std::int32_t);
  virtual void DrawPolygonN(const std::vector<TXYZPt>& Points, const TXYZPt& Normal, std::int32_t Fill);
  virtual void DrawPolygonHolesN(const std::vector<TXYZPt>& Points, const std::vector<std::vector<TXYZPt>>& Holes,
                                 const TXYZPt& Normal, std::int32_t Fill);
  virtual void DrawPathPolygon(const std::vector<TXYZPt>& Points, const std::vector<std::int32_t>& Kinds,
                               std::int32_t Fill);
  virtual void DrawColoredFace(const std::vector<TXYZPt>& Points, const std::vector<TGLVector4>& Colors,
                               const TXYZPt& Normal);
  virtual void DrawPolyline(const std::vector<TXYZPt>& Points);
  virtual void DrawPolyloop(const std::vector<TXYZPt>& Points);
  virtual void DrawTriangle(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, std::int32_t Fill);
  // Kind 0 triangles, 1 a strip, 2 a fan.
  virtual void DrawTriangles(const std::vector<TXYZPt>& Points, std::int32_t Kind, std::int32_t Fill);
  virtual void DrawPolygon(const std::vector<TXYZPt>& Points, std::int32_t Fill);
  virtual void DrawPolygonHoles(const std::vector<TXYZPt>& Points, const std::vector<std::vector<TXYZPt>>& Holes,
                                std::int32_t Fill);
  virtual void DrawFace(const std::vector<TXYZPt>& Points, const TXYZPt& Normal);
  virtual void DrawDisk(const TXYZPt& Edge, const TXYZPt& Centre, const TXYZPt& PlanePoint, std::int32_t Fill);
  virtual void DrawBox(const TXYZPt& P1, const TXYZPt& P2, std::int32_t Fill);
  virtual void DrawSphere(const TXYZPt& Centre, std::int32_t Fill, double Radius);
  // Only along a coordinate axis: exactly one coordinate of P1 and P2 differs.
  virtual void DrawCylinder(const TXYZPt& P1, const TXYZPt& P2, double BaseRadius, double TopRadius, std::int32_t Fill);
  virtual void DrawCone(const TXYZPt& P1, const TXYZPt& P2, double Radius, std::int32_t Fill);
  // False for a name not registered.
  virtual bool DrawList(const std::string& Name, const TXYZPt& P, const TXYZPt& Rotation, const TXYZPt& Scale);
  virtual void DrawSphereList(const TXYZPt& P, const TXYZPt& Rotation, const TXYZPt& Scale, std::int32_t Fill);
  virtual void DrawCylinderList(const TXYZPt& P, const TXYZPt& Rotation, const TXYZPt& Scale, std::int32_t Fill);
  virtual void DrawConeList(const TXYZPt& P, const TXYZPt& Rotation, const TXYZPt& Scale, std::int32_t Fill);
  virtual void DrawTextureBox(const TXYZPt& P, const TXYZPt& Rotation, const TXYZPt& Scale);
  // Text in the plane of Origin, XPoint (the direction of the baseline) and YPoint, TextHeight
  // millimetres high, aligned by the alignment bits; Line counts lines of 1.4 heights downwards.
  virtual void DrawText3D(const TXYZPt& Origin, const TXYZPt& XPoint, const TXYZPt& YPoint, const std::string& Text,
                          double XShift, double Line);
  // Text facing the screen at P, turned by Angle degrees.
  virtual void DrawText(const TXYZPt& P, const std::string& Text, double Angle, double XShift, double Line);
  virtual void DrawTexts(const TXYZPt& P, double Angle, const std::vector<std::string>& Texts, double XShift);
  virtual void DrawAxes(const TXYZPt& Lengths, const std::string& LabelX, double ArrowLength, double ArrowWidth,
                        const std::string& LabelY, const std::string& LabelZ);
  virtual void SetTextHeight(double MM) { textHeight_ = MM; }
  double TextHeight() const { return textHeight_; }
  // Bits: 1 begin, 2 centre, 4 end at the anchor; 8 top, 16 middle, 32 baseline at the anchor.
  virtual void SetTextAlign(std::uint8_t V) { textAlign_ = V; }
  virtual void SetTextColor(std::uint32_t V) { textColor_ = V; }
  virtual std::string GetFontName() const { return fontName_; }
  virtual void SetFontName(const std::string& V) { fontName_ = V; }
  virtual std::uint8_t GetFontStyle() const { return fontStyle_; }
  // Bits: 1 bold, 2 italic, 4 underline.
  virtual void SetFontStyle(std::uint8_t V) { fontStyle_ = V; }
  // The canvas font's character set (238, East European, by default). Glyphs always come from
  // the East European code page, which every text is converted to; the value is kept for callers
  // that read it back.
  virtual std::uint8_t GetFontCharset() const { return fontCharset_; }
  virtual void SetFontCharset(std::uint8_t V) { fontCharset_ = V; }
  // The glyph lists of a font (from 1000000 in steps of 256), built as they are first needed;
  // Origin.X the first glyph's left side, Height the tallest glyph above the baseline, Width the
  // advance of all characters but the last plus the last one's ink width (font units).
  std::uint32_t PrepareFont(const std::string& Name, std::uint8_t Style, const std::string& Bytes, TXYPt& Origin,
                            double& Width, double& Height);

  // A dot grid on System's working plane, set pixel by pixel on the world's canvas (after the
  // OpenGL frame), no denser than the grid's two minimum distances allow.
  void DrawGrid(TSouradnySystem* System, const TGrid3DClass::TRecord& Grid, std::uint32_t Color);

  // The text alignment that puts a label beyond an arrow pointing at the screen angle.
  static std::uint8_t AlignForAngle(double Angle);
  // With Snap, P rounded to the grid nodes of the working plane; else P.
  static void SnapToGrid(const TSouradnySystem& System, const TGrid3DClass::TRecord& Grid, bool Snap, const TXYPt& P,
                         TXYPt& R);
  // The textured cube between two corners, texture from a 24-bit bitmap file (scaled to 256 x 256).
  void DrawTextureCube(const TXYZPt& P1, const TXYZPt& P2, const std::string& BitmapFile);

 protected:
  bool Filled(std::int32_t Fill) const;
  void SelectQuad(const TXYPt& A, const TXYPt& B, const TXYPt& C, TSelectionBuffer& Hits, const TMatrix3D& Projection,
                  const TMatrix3D& ModelView);
  // One fit probe: anything drawn in the plane rectangle.
  bool Probe(const TXYRect& R, TSelectionBuffer& Kept, int& Count);
  void TessellatePolygon(const std::vector<std::vector<TXYZPt>>& Contours, const TXYZPt& Normal);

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

  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOffscreenSurface> surface_;
  bool contextFailed_ = false;
  bool compilingList_ = false;
  GLUtesselator* tessellator_ = nullptr;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> colorMap_;
  std::uint32_t color_ = 0;
  std::int32_t unlit_ = 1;
  double pointSize_, lineWidth_;
  std::int32_t pointStyle_ = 0;
  std::uint32_t depthFunc_;
  std::int32_t detail_ = 1;
  std::int32_t noOffset_ = 1;
  bool selectionCache_ = false;
  double textHeight_ = 3.5;
  std::uint8_t textAlign_ = 9;
  std::uint32_t textColor_ = 0;
  std::string fontName_ = "Arial";
  std::uint8_t fontStyle_ = 0;
  std::uint8_t fontCharset_ = 238;
  std::unique_ptr<TSouradnySystem> textSystem_ = std::make_unique<TSouradnySystem>();
  struct TFontListItem {
    std::string Name;
    std::uint8_t Style;
    std::uint32_t ListBase;
    // Per character: ink width and height, glyph origin x and y, advance.
    struct TMetrics {
      double Width = 0, Height = 0, OriginX = 0, OriginY = 0, Advance = 0;
    } Metrics[256];
    bool Built[256] = {};
  };
  std::vector<std::unique_ptr<TFontListItem>> fonts_;
  std::uint32_t nextFontBase_ = 1000000;
  double fitFieldOfView_ = 90, fitOffsetX_ = 0, fitOffsetY_ = 0;
};

}  // namespace velt::scene3d
