#pragma once
// The data-entry administrator: the operation manager of an editable drawing. One administrator
// takes one editable schema and shows it in any number of views through data-entry clients, with
// a grid layer behind the schema's layers, one in front of them and a rubber-band layer on top.
// It decides what a mouse action means in its current mode: a temporary zoom or move, a selection
// by window, or the entry of an item by the entry machine that the active layer calls for. It owns
// the cancel rules (Esc, the middle and right buttons, clicks outside the views while an operation
// of several presses runs), the cursor and cross-hair look of each mode, the grid snap (holding
// Ctrl inverts it) and the status information of the pointer.
//
// The administrator owns its entry machines, its toolbar set and its window looks; it does not own
// the schema, the clients or the toolbars. Created, used and destroyed on the main thread; its
// Ctrl poll is a timer of that thread and its watch over a running operation an event filter.

#include "GDEClass.h"
#include "GDEEntry.h"
#include "GDELSnap.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "VGLAdmin.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace velt {

class TCustomGDEAdmin;
class TCustomGDEClient;

// The data-entry cursors: select (no target, point, strike, rectangle, rhomboid), zoom in, zoom
// out, zoom window, move, a drag-move in progress, and a view where entry is not allowed.
inline constexpr std::int32_t crGDESelect = 16384;
inline constexpr std::int32_t crGDEZoomIn = 16400;
inline constexpr std::int32_t crGDEMoving = 16404;
inline constexpr std::int32_t crGDENoEntry = 16416;
// Enters the eleven cursors into the cursor table (once; the admin's constructor makes sure).
void GDEAdminUnitInit();
void GDEAdminUnitExit();
void RegisterGDEAdminUnit();

// The mode: 0 zoom/move repeated, 1 zoom/move once (Param the zoom/move kind), 2 select (Param the
// sub-kind: 0 no target, 1 to 4 by point, strike, rectangle, rhomboid), 3 entry repeated, 4 one
// item (Layer the active layer, LayerMode its current mode).
struct TGDEModeInfo {
  std::int32_t Mode = 2;
  std::int32_t Param = 0;
  TCustomGDESchemaLayer* Layer = nullptr;
  TGDESchemaLayerMode* LayerMode = nullptr;
};

// Kind 0 the pointer entered Root, 1 it left, 2 pointer information.
struct TStatusInfo {
  std::int32_t Kind = 0;
  TSchemaControl* Root = nullptr;
  std::int32_t Info = 0;
  std::int32_t Found = 0;
  std::int32_t Layer = -1;
  std::int32_t Item = -1;
  bool Valid = true;
  TXYPt Pt{0, 0};
  double Value = 0;
};

enum TNotifyAction : std::uint8_t { naActivateClient = 1 };
using TNotifyActions = std::uint8_t;
enum TCancelMethod : std::uint8_t { cmEscKey = 1, cmMiddleMouseButton = 2, cmRightMouseButton = 4 };
using TCancelMethods = std::uint8_t;

// The administrator as its entry toolbars see it: every question and command goes to the
// administrator that owns this link.
class TGDEToolbarAdminLink final : public IGDEToolbarAdmin {
 public:
  explicit TGDEToolbarAdminLink(TCustomGDEAdmin& Admin) : admin_(Admin) {}
  TGDEAdminToolbars& GetGDEToolbars() override;
  std::int32_t GetMode() const override;
  void SetMode(std::int32_t Mode) override;
  void ResetMode() override;
  std::int32_t GetZoomMoveKind() const override;
  void SetZoomMoveKind(std::int32_t Kind) override;
  void Zoom(std::int32_t Direction) override;
  void ZoomToAll() override;
  void ZoomPrevious() override;
  bool HasActiveClient() const override;
  TSchemaControl* GetActiveView() const override;
  std::int32_t GetSelectSubKind() const override;
  std::int32_t GetSelectBy() const override;
  void SetSelectBy(std::int32_t Value) override;
  bool GetSelectOverlaps() const override;
  void SetSelectOverlaps(bool Value) override;
  std::int32_t GetSelectAction() const override;
  void SetSelectAction(std::int32_t Value) override;
  void SelectAll(std::int32_t Action) override;
  void SelectEvery(std::int32_t Action) override;
  std::int32_t GetLayerCount() const override;
  IGDEToolbarLayer* GetLayer(std::int32_t Index) override;

 private:
  TCustomGDEAdmin& admin_;
};

// Makes the entry machine of a slot (1 user, 2 node, 3 line, 4 arc, 5 circle, 6 polyline,
// 7 surface) for a new administrator; the window machine (slot 0) is always there. A slot with no
// maker stays empty and is passed over.
using TGDEEntryMaker = std::function<std::unique_ptr<TGDEEntry>(TCustomGDEAdmin*)>;
void RegisterGDEEntryMachine(std::int32_t Slot, TGDEEntryMaker Maker);
enum : std::int32_t {
  esWindow, esUser, esNode, esLine, esArc, esCircle, esPoly, esSurface, esCount
};

class TCustomGDEAdmin : public TCustomAdministrator {
 public:
  using TEventClientNotify = std::function<void(TCustomGDEAdmin*, TCustomGDEClient*, TSchemaNotify, void*)>;
  using TEventMode = std::function<void(TCustomGDEAdmin*, const TGDEModeInfo&, bool Destroying)>;
  using TEventCanCancel = std::function<void(TCustomGDEAdmin*, const TGDEModeInfo&, bool& Result)>;
  using TEventNotify = std::function<void(TCustomGDEAdmin*)>;
  using TEventStatusInfo = std::function<void(TCustomGDEAdmin*, const TStatusInfo&)>;

  explicit TCustomGDEAdmin(QObject* Owner = nullptr);
  ~TCustomGDEAdmin() override;

  // --- Schema and layers
  TCustomGDESchema* GDESchema() const { return schema_; }
  void SetGDESchema(TCustomGDESchema* Schema);
  std::int32_t SchemaLayerCount() const;
  std::int32_t AdminLayerToOwnLayer(std::int32_t L) const;
  std::int32_t AdminLayerToSchemaLayer(std::int32_t L) const;
  std::int32_t SchemaLayerToAdminLayer(std::int32_t S) const { return S + 1; }
  std::int32_t OwnLayerToAdminLayer(std::int32_t O) const;

  void InitializeWorld(TWorld* World) override;
  std::int32_t GetLayerCount() override;
  TLayerAttributes GetLayerAttributes(std::int32_t Layer) override;
  std::int32_t GetItemCount(std::int32_t Layer) override;
  TXYRect GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) override;
  std::unique_ptr<TXYExtent> GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) override;
  bool ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) override;
  void ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) override;

  // --- Modes
  std::int32_t GetMode() const { return tempActive_ ? (tempOnce_ ? 1 : 0) : baseMode_; }
  void SetMode(std::int32_t M);
  void ResetMode();
  std::int32_t ZoomMoveKind() const { return zoomMoveKind_; }
  void SetZoomMoveKind(std::int32_t K);
  void UpdateMode();
  void Cancel();
  const TGDEModeInfo& ModeInfo() const { return modeInfo_; }
  const TGDEModeProperties& ModeProps() const { return modeProps_; }
  void SetModeProperties(const TGDEModeProperties& Props);
  // A layer goes: the mode that serves it ends while the layer and its modes still exist.
  void LayerDestroying(TCustomGDESchemaLayer* Layer);

  // --- Operations: input gestures of several presses that clicks elsewhere cancel. Kind 1 may
  // continue in any client view, 2 only in Root, 0 is not watched.
  void BeginOperation(std::int32_t Kind, TSchemaControl* Root);
  void EndOperation();
  virtual void AbortOperation();
  bool OperationInProgress() const { return opInProgress_; }
  std::int32_t OperationKind() const { return opKind_; }
  TSchemaControl* OperationRoot() const { return opRoot_; }
  // Whether an item being entered in an entry mode (an operation of several presses) holds the
  // worlds of the views in their drag state (TWorld::Simplified) from its first press until it
  // is finished, cancelled or its mode left. Off unless a window asks for it.
  bool HoldsWorldWhileEntering() const { return holdsWorldWhileEntering_; }
  void SetHoldsWorldWhileEntering(bool Value);
  TSchemaControl* HoverRoot() const { return hoverRoot_; }
  TXYPt LastPointerPt() const { return lastPointerPt_; }
  bool Panning() const { return panning_; }
  // The left button is down on a view (layers leave their value labels out meanwhile).
  bool LeftButtonHeld() const { return (heldButtons_ & 1) != 0; }
  // Whether any press on a view holds that view's world in its drag state (TWorld::Simplified)
  // until the last button is released, so that the layers draw their reduced figures while the
  // mouse is down; otherwise only a drag of the view does. Off unless a window asks for it. The
  // hold ends early when the view loses the mouse and its release goes elsewhere (a modal window
  // blocks the view's window, another window or a popup takes the focus from it, it loses the
  // mouse grab or is hidden, the mouse moves over it without the held buttons, or a held button
  // is pressed again); the buttons then count as released.
  bool HoldsWorldWhilePressed() const { return holdsWorldWhilePressed_; }
  void SetHoldsWorldWhilePressed(bool Value) { holdsWorldWhilePressed_ = Value; }

  // --- Grid snap
  bool GridSnapActive() const { return gridSnapActive_; }
  void UpdateGridSnap();
  void SnapToGrid(TSchemaControl* Root, TXYPt Pt, bool SnapOn);

  // --- Clients
  TCustomGDEClient* ActiveClient() const { return activeClient_; }
  void SetActiveClient(TCustomGDEClient* Client);
  void ClientNotify(TCustomGDEClient* Client, TSchemaNotify Event, void* Param);
  void RemoveClient(TCustomAdminClient* Client) override;

  // --- Selection and zoom
  // 0 while no layer is marked for selection (or no schema is attached), else 1 + SelectBy.
  std::int32_t SelectSubKind() const;
  void SelectAll(TSelectAction Action);
  void SelectEvery(TSelectAction Action);
  // Direction 0 in, 1 out, otherwise the scale stays; without Pt the centre keeps its place.
  void Zoom(TCustomGDEClient* Client, const TXYPt* Pt, std::int32_t Direction);
  void ZoomToWindow(TCustomGDEClient* Client, const TXYRect& Rect);
  void ZoomToAll(TCustomGDEClient* Client);
  void ZoomPrevious(TCustomGDEClient* Client);
  // The window machine's completion handlers of the zoom and the select modes.
  bool ZoomWindowDone(TSchemaControl* Root, bool Cancelled, std::int32_t Kind, TXYPt P1, TXYPt P2, TXYPt P3);
  bool SelectWindowDone(TSchemaControl* Root, bool Cancelled, std::int32_t Kind, TXYPt P1, TXYPt P2, TXYPt P3);

  // --- Input from the clients
  bool ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                     TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                   TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TShiftState Shift,
                     TXYPt Pt) override;
  bool ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                      TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                         TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) override;
  void ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) override;
  bool SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  void SchemaMouseEnter(TSchemaControl* Root) override;
  void SchemaMouseLeave(TSchemaControl* Root) override;
  bool SchemaKeyDown(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) override;
  bool SchemaKeyUp(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) override;
  bool SchemaKeyPress(TSchemaControl* Root, char& Key) override;
  void XYCrossMove(TSchemaControl* Root, TXYPt Pt) override;

  // --- Entry machines
  TGDEEntry* EntryMachine(std::int32_t Slot) const;
  TGDEEntryWindow& WindowMachine() const;
  // The line, arc, circle or polyline machine of EntryLinieKind.
  TGDEEntry* LinieKindMachine() const;
  // The status report of the entry machines.
  virtual void DoStatusInfo(const TStatusInfo& Info);

  // --- Settings
  TGDEAdminToolbars& GDEToolbars() { return *toolbars_; }
  // What the toolbars of GDEToolbars are served by.
  IGDEToolbarAdmin& ToolbarAdmin() { return toolbarLink_; }
  double ZoomFactor() const { return zoomFactor_; }
  void SetZoomFactor(double Value);
  TNotifyActions NotifyActions = 0;
  TCancelMethods CancelMethods = cmEscKey | cmRightMouseButton;
  TWindowAppereanceClass& WindowSelect() { return windowSelect_; }
  TWindowAppereanceClass& WindowZoomMove() { return windowZoomMove_; }
  TWindowAppereanceClass& WindowEntry() { return windowEntry_; }
  TSelectBy SelectBy() const { return selectBy_; }
  void SetSelectBy(TSelectBy Value);
  bool SelectOverlaps() const { return selectOverlaps_; }
  void SetSelectOverlaps(bool Value);
  TSelectAction SelectAction() const { return selectAction_; }
  void SetSelectAction(TSelectAction Value);
  TEntryNodeMethod EntryNodeMethod() const { return nodeMethod_; }
  void SetEntryNodeMethod(TEntryNodeMethod Value);
  TEntryLinieKind EntryLinieKind() const { return linieKind_; }
  void SetEntryLinieKind(TEntryLinieKind Value);
  TEntryLinieMethod EntryLinieMethod() const { return linieMethod_; }
  void SetEntryLinieMethod(TEntryLinieMethod Value);
  TEntryArcUsing EntryArcUsing() const { return arcUsing_; }
  void SetEntryArcUsing(TEntryArcUsing Value);
  TEntryArcOrientation EntryArcOrientation() const { return arcOrientation_; }
  void SetEntryArcOrientation(TEntryArcOrientation Value);
  TEntryCircleUsing EntryCircleUsing() const { return circleUsing_; }
  void SetEntryCircleUsing(TEntryCircleUsing Value);
  TEntryCircleOrientation EntryCircleOrientation() const { return circleOrientation_; }
  void SetEntryCircleOrientation(TEntryCircleOrientation Value);
  double EntryCircleStartAngle() const { return circleStartAngle_; }
  void SetEntryCircleStartAngle(double Value);
  bool EntryPolyClosed() const { return polyClosed_; }
  void SetEntryPolyClosed(bool Value);
  TEntryPolySegments EntryPolySegments() const { return polySegments_; }
  void SetEntryPolySegments(TEntryPolySegments Value);
  // The steps of arc and circle entry: sweep angle (degrees), height and radius.
  TLinearSnapClass& EntrySnapAngle() { return entrySnapAngle_; }
  TLinearSnapClass& EntrySnapHeight() { return entrySnapHeight_; }
  TLinearSnapClass& EntrySnapRadius() { return entrySnapRadius_; }
  void SetEntrySnapAngle(const TLinearSnapClass& Value) { entrySnapAngle_.Assign(Value); }
  void SetEntrySnapHeight(const TLinearSnapClass& Value) { entrySnapHeight_.Assign(Value); }
  void SetEntrySnapRadius(const TLinearSnapClass& Value) { entrySnapRadius_.Assign(Value); }

  TEventClientNotify OnClientNotify;
  TEventMode OnSetupMode, OnCleanupMode;
  TEventCanCancel OnCanCancel;
  TEventNotify OnBeforeSelChanged, OnAfterSelChanged;
  TEventStatusInfo OnStatusInfo;

 protected:
  virtual void DoClientNotify(TCustomGDEClient* Client, TSchemaNotify Event, void* Param);
  virtual void DoSetupMode(const TGDEModeInfo& Info, bool Destroying);
  virtual void DoCleanupMode(const TGDEModeInfo& Info, bool Destroying);
  virtual bool DoCanCancel(const TGDEModeInfo& Info);
  virtual void DoBeforeSelChanged();
  virtual void DoAfterSelChanged();

 private:
  bool SchemaGetsMouse() const;
  TGDEModeInfo WantedModeInfo() const;
  void SetupMode(const TGDEModeInfo& Info, bool Destroying);
  void CleanupMode(const TGDEModeInfo& Info, bool Destroying);
  TGDEEntry* MachineOfMode(const TGDEModeInfo& Info) const;
  void PollCtrl();
  bool HookMouse(QObject* Window, QEvent* Event);
  bool IsClientViewer(QObject* Window) const;
  void CancelFromHook();
  template <class Call>
  bool OfferMachines(Call call);
  TCustomGDEClient* ZoomTarget(TCustomGDEClient* Client) const;
  // The hold of a press ends: the held view's world draws its whole figure again. LostMouse: the
  // view lost the mouse, and the held buttons count as released.
  void EndHold(bool LostMouse);
  // Watches the held view, its viewer and its window for the view losing the mouse.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  QTimer* timer_ = nullptr;
  TGDEModeInfo modeInfo_;
  bool panning_ = false;
  bool holdsWorldWhilePressed_ = false;
  // The view whose world a press holds in its drag state (none when nothing is held).
  QPointer<TSchemaControl> heldRoot_;
  std::vector<QPointer<QObject>> heldWatched_;
  TCustomGDESchema* schema_ = nullptr;
  TGDEToolbarAdminLink toolbarLink_{*this};
  std::unique_ptr<TGDEAdminToolbars> toolbars_;
  TCustomGDEClient* activeClient_ = nullptr;
  TGDEModeProperties modeProps_;
  TWindowAppereanceClass windowSelect_, windowZoomMove_, windowEntry_;
  std::int32_t baseMode_ = 2;
  bool tempActive_ = false, tempOnce_ = false;
  std::int32_t zoomMoveKind_ = 0;
  TSelectBy selectBy_ = sbPoint;
  bool selectOverlaps_ = false;
  TSelectAction selectAction_ = saInvert;
  TEntryNodeMethod nodeMethod_ = nmAbsoluteOnly;
  TEntryLinieKind linieKind_ = lkLine;
  TEntryLinieMethod linieMethod_ = lmSelectOnly;
  TEntryArcUsing arcUsing_ = auThirdPoint;
  TEntryArcOrientation arcOrientation_ = aoPositive;
  TEntryCircleUsing circleUsing_ = cuRadius;
  TEntryCircleOrientation circleOrientation_ = coPositive;
  double circleStartAngle_ = 0;
  bool polyClosed_ = false;
  TEntryPolySegments polySegments_ = psLine;
  TLinearSnapClass entrySnapAngle_{kEntrySnapAngleDefault};
  TLinearSnapClass entrySnapHeight_{kEntrySnapHeightDefault};
  TLinearSnapClass entrySnapRadius_{kEntrySnapRadiusDefault};
  double zoomFactor_ = 0.8;
  bool ctrlHeld_ = false;
  TSnapHandler snapHandler_;
  bool gridSnapActive_ = false;
  TSchemaControl* hoverRoot_ = nullptr;
  TXYPt lastPointerPt_{0, 0};
  bool tracking_ = false;
  std::uint8_t trackedButton_ = 255;
  std::uint8_t heldButtons_ = 0;  // 1 left, 2 right, 4 middle, as this administrator saw them
  bool cleaningUp_ = false;
  TXYPt downPt_{0, 0};
  bool opInProgress_ = false;
  std::int32_t opKind_ = 0;
  TSchemaControl* opRoot_ = nullptr;
  int hookId_ = 0;
  bool destroying_ = false;
  std::array<std::unique_ptr<TGDEEntry>, esCount> machines_;

  // The hold of an item being entered (HoldsWorldWhileEntering). It follows the operation once the
  // input event that began or ended it has been handled, when the machine's rubber figure is
  // settled and a repaint of the whole view draws it as it stands; it lets go when the
  // administrator goes.
  struct TEntryWorldHold {
    std::vector<QPointer<TSchemaControl>> Views;
    bool Held = false;
    ~TEntryWorldHold() { Release(); }
    void Release();
  };
  void EntryOperationChanged();
  void SyncEntryHold();
  TEntryWorldHold entryHold_;
  bool entrySyncPending_ = false;
  bool holdsWorldWhileEntering_ = false;
};

class TGDEAdmin : public TCustomGDEAdmin {
 public:
  using TCustomGDEAdmin::TCustomGDEAdmin;
};

// The schema of one view of an administered editable drawing.
class TCustomGDEClient : public TCustomAdminClient {
 public:
  using TEventLocalInitializeWorld = std::function<void(TCustomStaticSchema*, TWorld*, bool& AdminProcessing)>;
  using TEventGetLocalAttributes = std::function<void(TCustomStaticSchema*, std::int32_t, TLayerAttributes&)>;

  explicit TCustomGDEClient(QObject* Owner = nullptr);
  ~TCustomGDEClient() override;

  TCustomGDEAdmin* GDEAdmin() const { return dynamic_cast<TCustomGDEAdmin*>(Administrator()); }
  void SetGDEAdmin(TCustomGDEAdmin* Admin) { SetAdministrator(Admin); }

  void Notify(TSchemaNotify Event, TSchemaControl* Root) override;
  void InitializeWorld(TWorld* World) override;
  std::int32_t GetLayerCount() override;
  TLayerAttributes GetLayerAttributes(std::int32_t Layer) override;
  std::int32_t GetItemCount(std::int32_t Layer) override;
  TXYRect GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) override;
  std::unique_ptr<TXYExtent> GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) override;
  bool ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) override;
  void ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;

  virtual bool LocalInitializeWorld(TWorld* World);
  virtual TLayerAttributes GetLocalAttributes(std::int32_t Layer, TLayerAttributes Attributes);
  // Bits: 1 cursor, 2 cross-hair size, 4 cross-hair cursor (8, the snap handler, needs nothing).
  void UpdateViewAppearance(std::int32_t Bits);

  bool GridShow() const { return gridShow_; }
  void SetGridShow(bool Value);
  bool CanEntry() const { return canEntry_; }
  void SetCanEntry(bool Value);

  TEventLocalInitializeWorld OnLocalInitializeWorld;
  TEventGetLocalAttributes OnLocalGetLocalAttributes;

 private:
  bool BlocksEntry(TMouseButton Button) const;
  bool gridShow_ = false;
  bool canEntry_ = true;
};

class TGDEClient : public TCustomGDEClient {
 public:
  using TCustomGDEClient::TCustomGDEClient;
};

}  // namespace velt
