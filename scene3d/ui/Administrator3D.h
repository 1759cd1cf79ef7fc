#pragma once
// The controller of a 3-D scene: it stands between the views, each showing a client, and one
// layered schema. It owns the interaction mode of all views (a temporary zoom/move mode over a
// base mode, the select mode, the entry modes and the coordinate-system entry), gives every view
// the cursor and cross look of the mode, performs the zoom, move and rotate drags, cancels by Esc
// or a mouse button, brackets multi-click operations and keeps its settings in the desktop.
//
// The administrator adds three layers of its own around those of the layered schema: 0 the grid
// of the working plane, N + 1 the entry feedback, N + 2 the rubber window (N schema layers).

#include "Entry3D.h"
#include "GDELSnap.h"
#include "Schema3D.h"
#include "Schema3DView.h"

#include <QTimer>

#include <memory>
#include <vector>

namespace velt::scene3d {

class TCustomClient3D;
class TCustomAdministrator3D;
class TToolbar3D;
class TToolbar3DZoom;
class TToolbar3DMoveRotate;
class TToolbar3DView3D;
class TToolbar3dTranslate;
class TToolbar3DRotate;
class TToolbar3DSelect;
class TToolbar3DSourSys;
class TToolbar3DViewParam;

// The administrator's references to its eight toolbars (none owned). Refresh requests name the
// toolbars by bits: 1 zoom, 2 move/rotate, 4 3-D view, 8 translate, 16 rotate, 32 select,
// 64 coordinate system, 128 view parameters.
class TToolbars3D {
 public:
  static constexpr int kZoom = 1, kMoveRotate = 2, kView3D = 4, kTranslate = 8, kRotate = 16, kSelect = 32,
                       kSourSys = 64, kViewParam = 128, kAll = 255;
  explicit TToolbars3D(TCustomAdministrator3D* Administrator) : administrator_(Administrator) {}
  // Unbinds every toolbar.
  ~TToolbars3D();
  TToolbars3D(const TToolbars3D&) = delete;
  TToolbars3D& operator=(const TToolbars3D&) = delete;
  // Takes the source's eight toolbars, each through its slot writer.
  void Assign(const TToolbars3D& Source);

  TToolbar3DZoom* Zoom() const { return zoom_; }
  TToolbar3DMoveRotate* MoveRotate() const { return moveRotate_; }
  TToolbar3DView3D* View3D() const { return view3D_; }
  TToolbar3dTranslate* Translate() const { return translate_; }
  TToolbar3DRotate* Rotate() const { return rotate_; }
  TToolbar3DSelect* Select() const { return select_; }
  TToolbar3DSourSys* SourSys() const { return sourSys_; }
  TToolbar3DViewParam* ViewParam() const { return viewParam_; }
  // The toolbar held so far is unbound; a toolbar bound to another administrator leaves that
  // administrator's set first.
  void SetZoom(TToolbar3DZoom* T);
  void SetMoveRotate(TToolbar3DMoveRotate* T);
  void SetView3D(TToolbar3DView3D* T);
  void SetTranslate(TToolbar3dTranslate* T);
  void SetRotate(TToolbar3DRotate* T);
  void SetSelect(TToolbar3DSelect* T);
  void SetSourSys(TToolbar3DSourSys* T);
  void SetViewParam(TToolbar3DViewParam* T);
  // Empties the slot that holds T (the toolbar's own destructor calls it).
  void Remove(const TToolbar3D* T);

  void UpdateVisible(int Bits);
  void UpdateEnabled(int Bits);
  void UpdateDown(int Bits);
  void UpdateSelectLayers(int Bits);
  void UpdateSelectLayerButtons(int Bits);
  void UpdateSSList(int Bits);

 private:
  template <class T>
  void SetToolbar(T*& Slot, T* Value);
  template <class F>
  void ForEach(int Bits, F&& Fn);
  TCustomAdministrator3D* administrator_;
  TToolbar3DZoom* zoom_ = nullptr;
  TToolbar3DMoveRotate* moveRotate_ = nullptr;
  TToolbar3DView3D* view3D_ = nullptr;
  TToolbar3dTranslate* translate_ = nullptr;
  TToolbar3DRotate* rotate_ = nullptr;
  TToolbar3DSelect* select_ = nullptr;
  TToolbar3DSourSys* sourSys_ = nullptr;
  TToolbar3DViewParam* viewParam_ = nullptr;
};

// How the select mode's window is drawn.
enum TSelectby : std::int32_t { sbPoint, sbStrike, sbRectangle, sbRhomboid };
// How the entry machines take their input.
enum TEntryNodeMethod : std::int32_t { nmAbsoluteOnly, nmRelativeOnly, nmAbsoluteAndRelative };
enum TEntryLinesKind : std::int32_t { lkLine, lkArc, lkCircle, lkPoly };
enum TEntryLinesMethod : std::int32_t { lmSelectOnly, lmAddOnly, lmSelectAndAdd };
enum TEntryArcUsing : std::int32_t { auThirdPoint, auCenter, auRadius, auHeight, auAngle };
enum TEntryArcOrientation : std::int32_t { aoPositive, aoNegative };
enum TEntryCircleUsing : std::int32_t { cuRadius, cuThreePoints };
enum TEntryCircleOrientation : std::int32_t { coPositive, coNegative };
enum TEntryPolySegments : std::int32_t { psLine, psArc, psBoth };

// The snap handler id of the administrator's grid placement (MoveXYCrossToGlobal).
inline constexpr std::intptr_t kGridSnapHandlerId = 1;

// A selection hit's name: the administrator's layer number times this plus the item.
inline constexpr std::uint32_t kSelectLayerFactor = 1000000;

// What the mode events receive: the mode number, its parameter and, in the entry modes, the
// active layer and its mode.
struct TAdministratorModeInfo {
  std::int32_t Kind = 2;
  std::int32_t Param = 0;
  TSchema3DLayer* Layer = nullptr;
  TSchema3DLayerMode* Mode = nullptr;
};

using TSnapHandler = std::function<void(TSchema3DControl*, const TXYPt&, bool)>;

// What the views show in a mode.
struct TModeLook {
  std::int16_t Cursor = 20480;
  // 0 full size active and inactive, 1 full size active and hidden inactive, 2 small cross active
  // and hidden inactive, 3 hidden both.
  std::int32_t CrossLineKind = 0;
  std::int32_t ActiveCursor = ccNone;
  TSnapHandler SnapHandler;
  // Tells handlers apart (function objects cannot be compared); 0 none.
  std::intptr_t SnapHandlerId = 0;
};

struct TStatusInfo {
  std::int32_t Kind = 0;  // 0 entered a view, 1 left it, 2 position report
  TSchema3DControl* View = nullptr;
  std::int32_t Code = 0;
  bool HasItem = false;
  std::int32_t Layer = -1, Item = -1;
  bool Valid = false;
  TXYPt PlanePt{0, 0};
  TXYZPt GlobalPt{0, 0, 0};
  double Value = 0;
};
TStatusInfo MakeStatusEnter(TSchema3DControl* View);
TStatusInfo MakeStatusLeave(TSchema3DControl* View);
TStatusInfo MakeStatusValue(TSchema3DControl* View, std::int32_t Code, bool Valid, double Value);
TStatusInfo MakeStatusPlanePt(TSchema3DControl* View, std::int32_t Code, const TXYPt& P, bool Valid);
TStatusInfo MakeStatusPlanePtItem(TSchema3DControl* View, std::int32_t Code, const TXYPt& P, bool Valid,
                                  std::int32_t Layer, std::int32_t Item);
TStatusInfo MakeStatusGlobalPtItem(TSchema3DControl* View, std::int32_t Code, const TXYZPt& P, bool Valid,
                                   std::int32_t Layer, std::int32_t Item);

using TNotifyActions = std::uint8_t;
inline constexpr TNotifyActions naActivateClient3D = 1;
using TCancelMethods = std::uint8_t;
inline constexpr TCancelMethods cmEscKey = 1, cmRightMouseButton = 2, cmMiddleMouseButton = 4;

class TCustomAdministrator3D : public TAbstractSchema3D {
 public:
  TCustomAdministrator3D();
  ~TCustomAdministrator3D() override;

  // ---- Properties ----
  TToolbars3D& Toolbars() { return *toolbars_; }
  // Takes the toolbars of T (each leaves its former administrator).
  void SetToolbars(const TToolbars3D& T) { toolbars_->Assign(T); }
  TCustomSchema3D* Schema() const { return schema_; }
  void SetSchema(TCustomSchema3D* S);
  TNotifyActions NotifyActions = naActivateClient3D;
  TCancelMethods CancelMethods = cmEscKey | cmRightMouseButton;
  TWindowAppereanceClass WindowSelect, WindowZoomMove, WindowEntry;
  double ZoomFactor() const { return zoomFactor_; }
  // 0 < V < 1; other values are ignored.
  void SetZoomFactor(double V);
  // The selection and entry settings as the desktop keeps them (the snaps live in their objects).
  const TAdministratorRecord& Settings() const { return settings_; }

  // ---- Selection and entry settings (each writer does nothing for the stored value) ----
  TSelectby SelectBy() const { return static_cast<TSelectby>(settings_.SelectBy); }
  void SetSelectBy(TSelectby V);
  bool SelectOverlaps() const { return settings_.SelectOverlaps; }
  void SetSelectOverlaps(bool V);
  TSelectAction SelectAction() const { return static_cast<TSelectAction>(settings_.SelectAction); }
  void SetSelectAction(TSelectAction V);
  bool EntryPlaneOnly() const { return settings_.EntryPlaneOnly; }
  void SetEntryPlaneOnly(bool V);
  TEntryNodeMethod EntryNodeMethod() const { return static_cast<TEntryNodeMethod>(settings_.EntryEnums[0]); }
  void SetEntryNodeMethod(TEntryNodeMethod V);
  TEntryLinesKind EntryLinesKind() const { return static_cast<TEntryLinesKind>(settings_.EntryEnums[1]); }
  void SetEntryLinesKind(TEntryLinesKind V);
  TEntryLinesMethod EntryLinesMethod() const { return static_cast<TEntryLinesMethod>(settings_.EntryEnums[2]); }
  void SetEntryLinesMethod(TEntryLinesMethod V);
  TEntryArcUsing EntryArcUsing() const { return static_cast<TEntryArcUsing>(settings_.EntryEnums[3]); }
  void SetEntryArcUsing(TEntryArcUsing V);
  TEntryArcOrientation EntryArcOrientation() const {
    return static_cast<TEntryArcOrientation>(settings_.EntryEnums[4]);
  }
  void SetEntryArcOrientation(TEntryArcOrientation V);
  TEntryCircleUsing EntryCircleUsing() const { return static_cast<TEntryCircleUsing>(settings_.EntryEnums[5]); }
  void SetEntryCircleUsing(TEntryCircleUsing V);
  TEntryCircleOrientation EntryCircleOrientation() const {
    return static_cast<TEntryCircleOrientation>(settings_.EntryEnums[6]);
  }
  void SetEntryCircleOrientation(TEntryCircleOrientation V);
  double EntryCircleStartAngle() const { return settings_.EntryCircleStartAngle; }
  void SetEntryCircleStartAngle(double V);
  bool EntryPolyClosed() const { return settings_.EntryPolyClosed; }
  void SetEntryPolyClosed(bool V);
  TEntryPolySegments EntryPolySegments() const { return static_cast<TEntryPolySegments>(settings_.EntryPolySegments); }
  void SetEntryPolySegments(TEntryPolySegments V);
  velt::TLinearSnapClass& EntrySnapAngle() { return snapAngle_; }
  velt::TLinearSnapClass& EntrySnapHeight() { return snapHeight_; }
  velt::TLinearSnapClass& EntrySnapRadius() { return snapRadius_; }
  void SetEntrySnapAngle(const velt::TLinearSnapClass& V) { snapAngle_.Assign(V); }
  void SetEntrySnapHeight(const velt::TLinearSnapClass& V) { snapHeight_.Assign(V); }
  void SetEntrySnapRadius(const velt::TLinearSnapClass& V) { snapRadius_.Assign(V); }
  TDraw3DType EntryDrawType() const { return static_cast<TDraw3DType>(settings_.EntryDrawType); }
  void SetEntryDrawType(TDraw3DType V);

  std::function<void(TCustomAdministrator3D&)> OnBeforeSelChanged, OnAfterSelChanged;

  std::function<TCustomClient3D*(TCustomAdministrator3D&)> OnCreateClient;
  std::function<void(TCustomAdministrator3D&, TCustomClient3D*, TSchema3DNotify, TSchema3DControl*)> OnClientNotify;
  std::function<void(TCustomAdministrator3D&, const TAdministratorModeInfo&, bool)> OnSetupMode, OnCleanupMode;
  std::function<void(TCustomAdministrator3D&, const TAdministratorModeInfo&, bool&)> OnCanCancel;
  std::function<void(TCustomAdministrator3D&, const TStatusInfo&)> OnStatusInfo;

  // ---- Modes ----
  std::int32_t GetMode() const;
  void SetMode(std::int32_t M);
  void ResetMode();
  void SetZoomMoveKind(std::int32_t K);
  std::int32_t ZoomMoveKind() const { return zoomMoveKind_; }
  std::int32_t BaseMode() const { return baseMode_; }
  const TAdministratorModeInfo& ModeInfo() const { return modeInfo_; }
  const TModeLook& ModeLook() const { return modeLook_; }
  void SetModeLook(const TModeLook& Look);
  void UpdateMode();
  void UpdateGridSnap();
  void SetSnapSuspended(bool V);
  bool GridSnapActive() const { return gridSnapActive_; }
  std::int32_t GetSelectWindowKind();
  bool SchemaHandlesMouse();
  bool HasMousePlanePoint() const;
  bool MouseViewCanEntry();
  // Whether the coordinate system (What 0) or the working plane (What 1) may change now: not while
  // a lines entry holds points (for the plane, only when that entry keeps to the plane).
  bool CanChangePlane(std::int32_t What) const;
  // The entry machines' cross placement: the plane point rounded to the schema's grid (with
  // Snap) and the cross of every client moved there.
  void MoveXYCrossToGlobal(TSchema3DControl* View, const TXYPt& PtPlane, bool Snap);

  // ---- Operations ----
  void BeginOperation(std::int32_t Kind, TSchema3DControl* View);
  void EndOperation();
  virtual void BreakOperation();
  virtual void Cancel();
  bool OperationInProgress() const { return operationInProgress_; }
  TSchema3DControl* OperationView() const { return operationView_; }
  std::int32_t OperationKind() const { return operationKind_; }
  bool ZoomWindowDone(TSchema3DControl* Root, bool Cancelled, std::int32_t Kind, TPoint P1, TPoint P2, TPoint P3);
  // The select mode's finished window (Kind 0 point, 1 strike, 2 rectangle, 3 rhomboid; screen
  // points of Root, unused ones (0, 0)): every item it takes gets SelectAction. Always false.
  virtual bool SelectWindowDone(TSchema3DControl* Root, bool Cancelled, std::int32_t Kind, TPoint P1, TPoint P2,
                                TPoint P3);
  // Action on every item of each selectable layer that has selecting on (SelectAll) or of each
  // selectable layer (SelectEvery); nothing without a schema or a client.
  void SelectAll(TSelectAction Action);
  void SelectEvery(TSelectAction Action);
  virtual void DoBeforeSelChanged();
  virtual void DoAfterSelChanged();
  // The machines, in the order they are offered events: the window, the user mode, then the
  // add machines.
  TEntry3DWindow& WindowMachine() { return *window_; }
  TEntry3DUser& UserMachine() { return *user_; }
  TEntry3DAddNode& NodeMachine() { return *node_; }
  TEntry3DAddSurface& SurfaceMachine() { return *surface_; }
  TEntry3DAddSS& SSMachine() { return *ss_; }
  // The machine of a line kind (nullptr for kinds without one).
  TEntry3DAddLines* LinesMachine(TEntryLinesKind K) const;

  // ---- Views ----
  void ZoomClient(TCustomClient3D* Client, const TXYPt* PtPlane, std::int32_t Kind);
  void ZoomClientToRect(TCustomClient3D* Client, const TXYRect& R);
  void ZoomClientAll(TCustomClient3D* Client);
  void ZoomClientPrevious(TCustomClient3D* Client);
  void SetClientProjection(TCustomClient3D* Client, TProjectionType T);
  void SetClientModelType(TCustomClient3D* Client, TModelType T);
  void SetClientViewKind(TCustomClient3D* Client, std::int32_t Kind);
  void DoStatusInfo(const TStatusInfo& Info);

  // ---- Clients ----
  virtual void AddClient(TCustomClient3D* C);
  virtual void RemoveClient(TCustomClient3D* C);
  std::int32_t IndexOfClient(const TCustomClient3D* C) const;
  std::int32_t GetClientCount() const { return static_cast<std::int32_t>(clients_.size()); }
  TCustomClient3D* GetClient(std::int32_t I) const;
  TCustomClient3D* ActiveClient() const { return activeClient_; }
  void SetActiveClient(TCustomClient3D* C);
  void ClientNotify(TCustomClient3D* Client, TSchema3DNotify Event, TSchema3DControl* Param);
  void MoveClientsXYCross(TPoint Pt, const TXYPt& P);
  void HideClientsXYCross();
  void SyncClientsXYCross();
  void ApplyModeLook(std::uint8_t Changes);

  // ---- Layers ----
  std::int32_t GetLayerKind(std::int32_t L) const;
  std::int32_t ToSchemaLayer(std::int32_t L) const;
  static std::int32_t FromSchemaLayer(std::int32_t S) { return S + 1; }
  std::int32_t KindToLayer(std::int32_t K) const;

  // ---- Schema protocol ----
  void InitializeWorld(TWorld3D& World) override;
  TXYZRect GetSchemaRange(TWorld3D* World) override;
  std::int32_t GetLayerCount(TWorld3D* World) override;
  TLayer3DAttributes GetLayerAttributes(TWorld3D* World, std::int32_t L) override;
  std::int32_t GetItemCount(TWorld3D* World, std::int32_t L) override;
  TXYZRect GetItemBox(TWorld3D* World, std::int32_t L, std::int32_t I) override;
  bool FilterItem(TWorld3D* World, std::int32_t L, std::int32_t I) override;
  void DrawItem(TWorld3D& World, std::int32_t L, std::int32_t I, const TRect& UpdateRect) override;
  void RedrawItem(std::int32_t L, std::int32_t I) override;
  void RepaintItem(std::int32_t L, std::int32_t I) override;
  void DrawXorItem(std::int32_t L, std::int32_t I) override;
  void InvalidateItem(std::int32_t L, std::int32_t I) override;
  void InvalidateAll() override;
  void Update() override;
  bool ItemMouseDown(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                     const TXYZPt& G) override;
  bool ItemMouseUp(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                   const TXYZPt& G) override;
  bool ItemMouseMove(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G) override;
  bool ItemMouseWheelDown(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G) override;
  bool ItemMouseWheelUp(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G) override;
  bool SchemaMouseDown(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseUp(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseMove(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseWheelDown(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseWheelUp(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseDblClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  void SchemaMouseEnter(Root R) override;
  void SchemaMouseLeave(Root R) override;
  bool SchemaKeyDown(Root R, std::uint16_t& Key, TShiftState3D S) override;
  bool SchemaKeyUp(Root R, std::uint16_t& Key, TShiftState3D S) override;
  bool SchemaKeyPress(Root R, char& Key) override;
  void ViewXYCrossMove(Root R, TPoint Pt, const TXYPt& P) override;
  void ViewXYCrossHide(Root R) override;
  void Store(TStream& Stream) override;
  // Clients that a stream does not hold are detached and destroyed: clients must be made with
  // new, and a client whose view stands on a window of its own takes the window with it.
  void Load(TStream& Stream) override;

  bool ButtonDown() const { return buttonDown_; }
  TMouseButton3D FirstButton() const { return firstButton_; }
  TSchema3DControl* MouseView() const { return mouseView_; }
  TPoint MousePt() const { return mousePt_; }
  const TXYPt& MousePlanePt() const { return mousePlanePt_; }
  // The screen cursor that a drag shows (0 the default, -1 hidden, else a cursor number).
  int DragCursor() const { return dragCursor_; }

 protected:
  void SetupMode(const TAdministratorModeInfo& Info);
  void CleanupMode(const TAdministratorModeInfo& Info);
  void SetSnapHandler(const TModeLook& Look);
  bool DoCanCancel();
  void SetDragCursor(int C);
  TWorld3D* RootWorld(TSchema3DControl* Root);
  void SelectLayers(TSelectAction Action, bool SelectingOnly);
  // The lines machine of the current kind when it serves the mode.
  TEntry3DAddLines* ActiveLinesMachine() const;
  // The first active machine whose handler takes the event.
  template <class F>
  bool OfferToMachines(F&& Handler) {
    for (auto& M : machines_)
      if (M->IsActive() && Handler(*M)) return true;
    return false;
  }
  QImage* CanvasOf(TWorld3D& World, std::uint32_t& Background);

  TCustomSchema3D* schema_ = nullptr;
  std::unique_ptr<TToolbars3D> toolbars_;
  std::vector<TCustomClient3D*> clients_;
  TCustomClient3D* activeClient_ = nullptr;
  QTimer keyTimer_, leaveTimer_;
  TAdministratorModeInfo modeInfo_;
  bool cancelling_ = false;
  TModeLook modeLook_;
  bool snapSuspended_ = false;
  std::intptr_t installedSnapHandler_ = 0;
  bool gridSnapActive_ = false;
  std::int32_t baseMode_ = 2;
  bool tempModeActive_ = false, tempModeRepeat_ = false;
  std::int32_t zoomMoveKind_ = 0;
  double zoomFactor_ = 0.8;
  TAdministratorRecord settings_;
  velt::TLinearSnapClass snapAngle_{velt::kEntrySnapAngleDefault}, snapHeight_{velt::kEntrySnapHeightDefault},
      snapRadius_{velt::kEntrySnapRadiusDefault};
  TSchema3DControl* mouseView_ = nullptr;
  TPoint mousePt_{0, 0};
  TXYPt mousePlanePt_{0, 0};
  bool buttonDown_ = false;
  TMouseButton3D firstButton_ = mbNone;
  TPoint downPt_{0, 0};
  TModelType modelTypeAtDown_ = mtWired;
  bool operationInProgress_ = false;
  std::int32_t operationKind_ = 0;
  TSchema3DControl* operationView_ = nullptr;
  std::vector<std::unique_ptr<TEntry3D>> machines_;
  TEntry3DWindow* window_ = nullptr;
  TEntry3DUser* user_ = nullptr;
  TEntry3DAddNode* node_ = nullptr;
  TEntry3DAddSurface* surface_ = nullptr;
  TEntry3DAddSS* ss_ = nullptr;
  TEntry3DAddLines* lines_[4] = {nullptr, nullptr, nullptr, nullptr};
  TWorld3D::TRotateRequest rotateRequest_;
  int dragCursor_ = 0;
  bool destroying_ = false;
};

class TAdministrator3D : public TCustomAdministrator3D {};

// A view's schema that forwards the whole protocol to an administrator.
class TCustomClient3D : public TCustomSimpleSchema3D {
 public:
  TCustomClient3D();
  ~TCustomClient3D() override;

  TCustomAdministrator3D* Administrator() const { return administrator_; }
  void SetAdministrator(TCustomAdministrator3D* A);
  bool GridShow() const { return gridShow_; }
  void SetGridShow(bool V);
  bool CanEntry = true;
  std::function<void(TCustomClient3D&, TWorld3D&, bool&)> OnLocalInitializeWorld;
  std::function<void(TCustomClient3D&, TWorld3D*, std::int32_t, TLayer3DAttributes&)> OnLocalGetLayerAttributes;

  void ApplyModeLook(std::uint8_t Changes);

  TSouradnySystem* GetGlobalSS() override;
  TSouradnySystem* GetActiveSS() override;
  std::uint8_t GetOptions() override;
  void Store(TStream& Stream) override;
  void Load(TStream& Stream) override;
  bool ItemMouseDown(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                     const TXYZPt& G) override;
  bool ItemMouseUp(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                   const TXYZPt& G) override;
  bool ItemMouseMove(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G) override;
  bool ItemMouseWheelDown(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G) override;
  bool ItemMouseWheelUp(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G) override;
  bool SchemaMouseDown(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseUp(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseMove(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseWheelDown(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseWheelUp(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseDblClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  void SchemaMouseEnter(Root R) override;
  void SchemaMouseLeave(Root R) override;
  bool SchemaKeyDown(Root R, std::uint16_t& Key, TShiftState3D S) override;
  bool SchemaKeyUp(Root R, std::uint16_t& Key, TShiftState3D S) override;
  bool SchemaKeyPress(Root R, char& Key) override;
  void ViewXYCrossMove(Root R, TPoint Pt, const TXYPt& P) override;
  void ViewXYCrossHide(Root R) override;
  void Notify(TSchema3DNotify N, TSchema3DControl* Control) override;
  void InitializeWorld(TWorld3D& World) override;
  TXYZRect GetSchemaRange(TWorld3D* World) override;
  std::int32_t GetLayerCount(TWorld3D* World) override;
  TLayer3DAttributes GetLayerAttributes(TWorld3D* World, std::int32_t L) override;
  std::int32_t GetItemCount(TWorld3D* World, std::int32_t L) override;
  TXYZRect GetItemBox(TWorld3D* World, std::int32_t L, std::int32_t I) override;
  bool FilterItem(TWorld3D* World, std::int32_t L, std::int32_t I) override;
  void DrawItem(TWorld3D& World, std::int32_t L, std::int32_t I, const TRect& UpdateRect) override;

 private:
  TCustomAdministrator3D* administrator_ = nullptr;
  bool gridShow_ = true;
};

class TClient3D : public TCustomClient3D {};

}  // namespace velt::scene3d
