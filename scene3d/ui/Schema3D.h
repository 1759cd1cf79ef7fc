/*
 * Declares the schema classes, the layers with their modes, and the records exchanged with the
 * program when items are entered or queried. The abstract class holds the events, the hot item and
 * the state of a selection walk; the simple one adds a single control and a pending rectangle; the
 * custom one adds layers, grid and an administrator. Ownership runs downwards: a schema owns its
 * layer collection, the collection its layers and a layer its modes, while the pointers back up
 * are plain and not owned. Input handlers return whether processing may continue, and questions
 * pass their answer through a reference that already holds a default.
 */
#pragma once
// The model side of a 3-D scene. A schema tells a world how many layers and items there are, how
// each layer is drawn and picked, draws one item on request, takes part in the world's selection
// passes and receives the input of the view that shows it.
//
// Three kinds stand in one chain at run time: the view shows a client (one view per client), the
// client forwards to its administrator, and the administrator forwards to the layered schema,
// whose layers the program serves through events. Mouse and key handlers carry a Continue flag:
// a handler that sets it false stops what would follow.

#include "Schema3DStream.h"
#include "SourSys3D.h"
#include "World3D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Declared before the namespace opens, because the class belongs to the global one.
class TStream;

namespace velt::scene3d {

class TSchema3DControl;
class TCustomSchema3D;
class TCustomAdministrator3D;

// Reasons passed to Notify; SetControl sends the first two. The numbers follow from the order, so
// a new entry before snUser moves it up from its present 9.
enum TSchema3DNotify : std::int32_t {
  snSchema3DViewAttach,
  snSchema3DViewDetach,
  snSchema3DViewCreate,
  snSchema3DViewDestroy,
  snSchema3DViewSetFocus,
  snSchema3DViewKillFocus,
  snWorld3DSettingsChanged,
  snAdministrator3DAttach,
  snAdministrator3DDetach,
  snUser
};

// Bits of TLayer3DAttributes.
inline constexpr TLayer3DAttributes laOpenGL = 1, laGDI = 2, laXOR = 4, laVisible = 8, laPrintable = 16,
                                    laMouseButton = 32, laMouseMove = 64, laObjects = 128, laInfinite = 256,
                                    laMouseWheel = 512;
// The sum is 1 + 8 + 16 + 128 = 153. It has no mouse bit, so a new layer is drawn and printed but
// not picked until one is added.
inline constexpr TLayer3DAttributes kDefaultLayerAttributes = laOpenGL | laVisible | laPrintable | laObjects;
// Picking needs all three bits, 1 + 8 + 32 = 41. A default layer has 153 & 41 = 9 and is passed
// over; a hidden layer fails in the same way.
inline constexpr TLayer3DAttributes kButtonPickMask = laOpenGL | laVisible | laMouseButton;
// Kept apart from the button mask, so a layer can react to clicks without a pick on each mouse
// move.
inline constexpr TLayer3DAttributes kMovePickMask = laOpenGL | laVisible | laMouseMove;
inline constexpr TLayer3DAttributes kWheelPickMask = laOpenGL | laVisible | laMouseWheel;
inline constexpr TLayer3DAttributes kOpenGLPaintMask = laOpenGL | laVisible;
inline constexpr TLayer3DAttributes kGDIPaintMask = laGDI | laVisible;
// Does not ask for laVisible, so a layer hidden on screen can still be printed.
inline constexpr TLayer3DAttributes kPrintMask = laPrintable;
// Drawing by DrawXorItem needs all of 2 + 4 + 8 = 14; the XOR bit alone is not enough.
inline constexpr TLayer3DAttributes kXorItemMask = laGDI | laXOR | laVisible;
// True only if no bit of Mask is missing in A: 9 against 41 fails, 41 against 9 passes. An empty
// mask is met by any value.
inline bool HasAll(TLayer3DAttributes A, TLayer3DAttributes Mask) { return (A & Mask) == Mask; }

// Mouse buttons and shift states as the schema protocol numbers them.
enum TMouseButton3D : std::uint8_t { mbLeft, mbRight, mbMiddle, mbNone = 255 };
using TShiftState3D = std::uint8_t;
// One bit each, so states add up: Shift with the left button is 1 + 8 = 9. The values up to 64 fit
// the one-byte type.
inline constexpr TShiftState3D ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                               ssDouble = 64;

// Marks a position without a point on the plane. Test for it with IsNoPlanePoint and keep it out
// of calculations.
inline constexpr TXYPt kNoPlanePoint{-1e30, -1e30};
bool IsNoPlanePoint(const TXYPt& P);
TXYZRect ZeroBox();

// The part common to all schemas, without knowledge of a view. The operations that would show
// something are empty here and gain a meaning in derived classes, while picking, drawing order and
// event dispatch are ready for use.
class TAbstractSchema3D {
 public:
  TAbstractSchema3D();
  virtual ~TAbstractSchema3D();
  // Not copyable: activeSS_ may point to the system that this very object owns, and a copied
  // pointer would refer to another schema's.
  TAbstractSchema3D(const TAbstractSchema3D&) = delete;
  TAbstractSchema3D& operator=(const TAbstractSchema3D&) = delete;

  using Root = TSchema3DControl*;
  // ---- Events (all empty at creation) ----
  std::function<void(TAbstractSchema3D&, TWorld3D&)> OnInitializeWorld;
  // In this and the following questions the world pointer can be null, since validity checks ask
  // without a view. The last parameter arrives with its default, here a zero box, and a handler
  // that leaves it alone accepts that.
  std::function<void(TAbstractSchema3D&, TWorld3D*, TXYZRect&)> OnGetSchemaRange;
  // The count arrives as 0, so a schema without this handler has no layers and draws nothing.
  std::function<void(TAbstractSchema3D&, TWorld3D*, std::int32_t&)> OnGetLayerCount;
  std::function<void(TAbstractSchema3D&, TWorld3D*, std::int32_t, TLayer3DAttributes&)> OnGetLayerAttributes;
  // Also called with a null world, from IsItemValid and InvalidateLayer.
  std::function<void(TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t&)> OnGetItemCount;
  std::function<void(TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t, TXYZRect&)> OnGetItemBox;
  // Asked only while GetFiltered is true; the flag arrives true and a handler sets it false to
  // hide the item.
  std::function<void(TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t, bool&)> OnFilterItem;
  // The rectangle is the area being updated. In a selection pass it is the world's whole viewport.
  std::function<void(TAbstractSchema3D&, TWorld3D&, std::int32_t, std::int32_t, const TRect&)> OnDrawItem;
  using TItemButtonEvent = std::function<void(TAbstractSchema3D&, Root, std::int32_t, std::int32_t, TMouseButton3D,
                                              TShiftState3D, TPoint, const TXYZPt&, bool&)>;
  using TItemMoveEvent =
      std::function<void(TAbstractSchema3D&, Root, std::int32_t, std::int32_t, TShiftState3D, TPoint, const TXYZPt&, bool&)>;
  using TItemEnterEvent = std::function<void(TAbstractSchema3D&, Root, std::int32_t, std::int32_t)>;
  using TSchemaButtonEvent =
      std::function<void(TAbstractSchema3D&, Root, TMouseButton3D, TShiftState3D, TPoint, const TXYPt&, bool&)>;
  using TSchemaMoveEvent = std::function<void(TAbstractSchema3D&, Root, TShiftState3D, TPoint, const TXYPt&, bool&)>;
  using TSchemaEnterEvent = std::function<void(TAbstractSchema3D&, Root)>;
  using TSchemaKeyEvent = std::function<void(TAbstractSchema3D&, Root, std::uint16_t&, TShiftState3D, bool&)>;
  using TSchemaKeyPressEvent = std::function<void(TAbstractSchema3D&, Root, char&, bool&)>;
  // The last parameter arrives true. Setting it false in an item event also keeps the matching
  // schema event from firing.
  TItemButtonEvent OnItemMouseDown, OnItemMouseUp, OnItemMouseClick, OnItemMouseDblClick;
  TItemMoveEvent OnItemMouseMove, OnItemMouseWheelDown, OnItemMouseWheelUp;
  // Enter and leave only report and cannot stop anything. They come from SetHotItem, so they fire
  // on a change of item, not on each move.
  TItemEnterEvent OnItemMouseEnter, OnItemMouseLeave;
  TSchemaButtonEvent OnSchemaMouseDown, OnSchemaMouseUp, OnSchemaMouseClick, OnSchemaMouseDblClick;
  TSchemaMoveEvent OnSchemaMouseMove, OnSchemaMouseWheelDown, OnSchemaMouseWheelUp;
  TSchemaEnterEvent OnSchemaMouseEnter, OnSchemaMouseLeave;
  // The key is passed by reference, so a handler can replace it for the caller.
  TSchemaKeyEvent OnSchemaKeyDown, OnSchemaKeyUp;
  TSchemaKeyPressEvent OnSchemaKeyPress;
  // In a simple schema a handler here switches off the built-in movement of the cross.
  std::function<void(TAbstractSchema3D&, Root, TPoint, const TXYPt&)> OnViewXYCrossMove;
  std::function<void(TAbstractSchema3D&, Root)> OnViewXYCrossHide;

  // ---- Virtual operations ----
  virtual void SetHotItem(Root R, std::int32_t Layer, std::int32_t Item);
  virtual TSouradnySystem* GetGlobalSS();
  // Null selects the global system. The schema does not own the one it is given, which must
  // therefore live as long as it is active.
  virtual void SetActiveSS(TSouradnySystem* SS);
  virtual TSouradnySystem* GetActiveSS();
  // Keeps its position in resumeLayer_ and resumeItem_ between calls, so two walks over one schema
  // must not be interleaved.
  virtual void DrawSelect(TWorld3D& World, TDrawSelectInfo& Info);
  // Bit 1 lets mouse input pick items, bit 2 lets input events fire. The base starts with 0;
  // TCustomSimpleSchema3D sets 3, which is both.
  virtual std::uint8_t GetOptions() { return options_; }
  virtual void Store(TStream& Stream);
  virtual void Load(TStream& Stream);
  // From here to Update the bodies are empty because there is no view to paint; calling them on a
  // bare schema is allowed and has no effect.
  virtual void RedrawItem(std::int32_t, std::int32_t) {}
  virtual void RepaintItem(std::int32_t, std::int32_t) {}
  virtual void DrawXorItem(std::int32_t, std::int32_t) {}
  virtual void InvalidateItem(std::int32_t, std::int32_t) {}
  virtual void InvalidateAll() {}
  // Ends a series of invalidations. RefreshItem, RefreshLayer and Refresh pair the two steps for
  // the caller.
  virtual void Update() {}
  // The Boolean result of the mouse and key methods is the Continue flag: true lets the next
  // receiver have the input. An override that replaces the base version also replaces the firing
  // of the event.
  virtual bool ItemMouseDown(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                             const TXYZPt& G);
  virtual bool ItemMouseUp(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                           const TXYZPt& G);
  virtual bool ItemMouseMove(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G);
  virtual bool ItemMouseWheelDown(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G);
  virtual bool ItemMouseWheelUp(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt, const TXYZPt& G);
  virtual bool ItemMouseClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                              const TXYZPt& G);
  virtual bool ItemMouseDblClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                                 const TXYZPt& G);
  virtual void ItemMouseEnter(Root R, std::int32_t L, std::int32_t I);
  virtual void ItemMouseLeave(Root R, std::int32_t L, std::int32_t I);
  virtual bool SchemaMouseDown(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual bool SchemaMouseUp(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual bool SchemaMouseMove(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual bool SchemaMouseWheelDown(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual bool SchemaMouseWheelUp(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual bool SchemaMouseClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual bool SchemaMouseDblClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  virtual void SchemaMouseEnter(Root R);
  // Also drops the hot item, so an override should call this version or clear the item itself.
  virtual void SchemaMouseLeave(Root R);
  virtual bool SchemaKeyDown(Root R, std::uint16_t& Key, TShiftState3D S);
  virtual bool SchemaKeyUp(Root R, std::uint16_t& Key, TShiftState3D S);
  virtual bool SchemaKeyPress(Root R, char& Key);
  virtual void ViewXYCrossMove(Root R, TPoint Pt, const TXYPt& P);
  virtual void ViewXYCrossHide(Root R);

  // ---- Overridable questions, each firing its event ----
  virtual void InitializeWorld(TWorld3D& World);
  virtual TXYZRect GetSchemaRange(TWorld3D* World);
  // The world is optional here and in the questions that take a pointer; overrides have to accept
  // null.
  virtual std::int32_t GetLayerCount(TWorld3D* World);
  virtual TLayer3DAttributes GetLayerAttributes(TWorld3D* World, std::int32_t Layer);
  virtual std::int32_t GetItemCount(TWorld3D* World, std::int32_t Layer);
  virtual TXYZRect GetItemBox(TWorld3D* World, std::int32_t Layer, std::int32_t Item);
  virtual bool FilterItem(TWorld3D* World, std::int32_t Layer, std::int32_t Item);
  // Expected to draw just the one item. In a selection pass a name is already loaded for it, so an
  // override must not load another.
  virtual void DrawItem(TWorld3D& World, std::int32_t Layer, std::int32_t Item, const TRect& UpdateRect);

  // ---- Plain operations ----
  bool IsLayerValid(std::int32_t Layer);
  bool IsItemValid(std::int32_t Layer, std::int32_t Item);
  // Invalidates item by item and does not call Update; use RefreshLayer to have the change shown.
  void InvalidateLayer(std::int32_t Layer);
  void RefreshItem(std::int32_t Layer, std::int32_t Item);
  void RefreshLayer(std::int32_t Layer);
  void Refresh();
  void DrawLayers(TWorld3D& World, const TRect& UpdateRect, TLayer3DAttributes Mask);
  void PrintLayers(TWorld3D& World, const TRect& UpdateRect) { DrawLayers(World, UpdateRect, kPrintMask); }
  // True means that Layer, Item and HitPt describe a hit. Layers that lack a bit of Mask do not
  // count.
  bool PickItem(TWorld3D& World, TLayer3DAttributes Mask, TPoint ScreenPt, std::int32_t& Layer, std::int32_t& Item,
                TXYZPt& HitPt);
  // Entry points for the view. They are not virtual; behaviour is changed in the item and schema
  // methods that they call.
  bool ViewMouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool ViewMouseUp(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool ViewMouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool ViewMouseWheelDown(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool ViewMouseWheelUp(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool GetFiltered() const { return filtered_; }
  // Setting the present value does nothing, while a change refreshes everything, as other items
  // may now pass the filter.
  void SetFiltered(bool V);
  // Both are -1 while no item is under the mouse.
  std::int32_t HotLayer() const { return hotLayer_; }
  std::int32_t HotItem() const { return hotItem_; }
  std::int32_t ResumeLayer() const { return resumeLayer_; }
  std::int32_t ResumeItem() const { return resumeItem_; }

 protected:
  // Goes through the virtual GetOptions, so a derived class can switch events on or off without
  // touching options_.
  bool EventsOn() { return (GetOptions() & 2) != 0; }
  void DrawNamed(TWorld3D& World, std::int32_t Layer, std::int32_t Item);

  // Next position of a stepwise selection walk. An item of -1 means the layer starts at its last
  // item; a layer of -1 means the walk starts at the top.
  std::int32_t resumeLayer_ = -1, resumeItem_ = -1;
  std::int32_t hotLayer_ = -1, hotItem_ = -1;
  std::uint8_t options_ = 0;
  // Filtering is on from the start, so OnFilterItem takes effect as soon as it is assigned.
  bool filtered_ = true;
  // Owned and created in the constructor; it lives as long as the schema.
  std::unique_ptr<TSouradnySystem> globalSS_;
  // Not owned. It points to globalSS_ or to a system given to SetActiveSS.
  TSouradnySystem* activeSS_ = nullptr;
};

// Picks in one given layer (the entry machines use it).
bool PickLayerItem(TAbstractSchema3D& Schema, TWorld3D& World, TLayer3DAttributes Mask, TPoint ScreenPt,
                   std::int32_t Layer, std::int32_t& Item, TXYZPt& HitPt);

// The schema of exactly one view control.
class TCustomSimpleSchema3D : public TAbstractSchema3D {
 public:
  TCustomSimpleSchema3D();
  ~TCustomSimpleSchema3D() override;

  // Called after control_ has changed. The argument is the new control on attaching and the old
  // one on detaching, when GetControl already returns null.
  virtual void Notify(TSchema3DNotify, TSchema3DControl*) {}

  void InvalidateItem(std::int32_t L, std::int32_t I) override;
  // Marks the client area but requests no repaint before Update.
  void InvalidateAll() override;
  void Update() override;
  void RedrawItem(std::int32_t L, std::int32_t I) override;
  // Redrawing and repainting are the same here, so an override of RedrawItem serves both.
  void RepaintItem(std::int32_t L, std::int32_t I) override { RedrawItem(L, I); }
  void DrawXorItem(std::int32_t L, std::int32_t I) override;
  void ViewXYCrossMove(Root R, TPoint Pt, const TXYPt& P) override;
  void ViewXYCrossHide(Root R) override;
  void Store(TStream& Stream) override;
  void Load(TStream& Stream) override;

  // Null while no control is attached. The world belongs to the control, so the pointer must not
  // be kept beyond a detach.
  TWorld3D* GetWorld();
  TSchema3DControl* GetControl() const { return control_; }
  // Called only by the control's SetSchema.
  void SetControl(TSchema3DControl* Control);
  void InvalidateControlRect(const TRect& R);
  // Does not check the indices or the filter; RedrawItem and DrawXorItem do so before they call
  // it.
  void PaintItemNow(std::int32_t L, std::int32_t I);
  // DrawType chooses which layers take part, those with the OpenGL bit or those with the GDI bit;
  // hidden layers do not.
  void PaintWorld(TWorld3D& World, TDraw3DType DrawType, const TRect& UpdateRect);
  void MoveXYCross(TPoint Pt, const TXYPt& P);
  void HideXYCross();
  void SyncXYCross();
  const TRect& PendingRect() const { return pendingRect_; }

 protected:
  // Four zeros mean that nothing is pending. Update restores that state on each call.
  TRect pendingRect_{0, 0, 0, 0};
  // Not owned, and null while detached. Methods that need the control test it first, so a schema
  // can be used before it is shown.
  TSchema3DControl* control_ = nullptr;
};

// A schema served entirely by its events.
class TSimpleSchema3D : public TCustomSimpleSchema3D {};

// ---- Layers ----

enum TItemClass : std::int32_t { icDontCare, icNodes, icLines, icSurfaces };
// Tells the receiver of an item selection how to change the item's state; the receiver keeps that
// state itself.
enum TSelectAction : std::int32_t { saSelect, saDeselect, saInvert };

class TSchema3DLayer;

// A way of working with one layer. The base knows its layer only through GetLayer, so each derived
// mode supplies the pointer.
class TSchema3DLayerMode {
 public:
  virtual ~TSchema3DLayerMode() = default;
  virtual TSchema3DLayer* GetLayer() = 0;
  const std::string& Name() const { return name_; }
  void SetName(const std::string& V) { name_ = V; }
  void Activate();
  bool IsActive();

 protected:
  std::string name_;
};

// The built-in mode that a layer holds in addMode_, separate from its list of user modes; its name
// starts as "Add".
class TSchema3DLayerAddMode : public TSchema3DLayerMode {
 public:
  explicit TSchema3DLayerAddMode(TSchema3DLayer* Layer) : layer_(Layer) { name_ = "Add"; }
  TSchema3DLayer* GetLayer() override { return layer_; }

 private:
  TSchema3DLayer* layer_;
};

// A mode that the program defines and serves through its two click events. It is held by its
// layer, and the number given at construction comes in addition to the changeable name.
class TSchema3DLayerUserMode : public TSchema3DLayerMode {
 public:
  TSchema3DLayerUserMode(TSchema3DLayer* Layer, std::int32_t Id);
  ~TSchema3DLayerUserMode() override;
  TSchema3DLayer* GetLayer() override { return layer_; }
  std::int16_t Cursor = 0;
  std::int16_t ActiveCursor = 0;
  using TClickEvent = std::function<void(TSchema3DLayerUserMode&, TSchema3DControl*, std::int32_t, TMouseButton3D,
                                         TShiftState3D, TPoint, const TXYZPt&, bool&)>;
  // These have the form of the layer's button events, with the mode in place of the layer; the
  // last parameter again is Continue.
  TClickEvent OnModeMouseClick, OnModeMouseDblClick;
  bool ModeMouseClick(TSchema3DControl* R, std::int32_t Item, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                      const TXYZPt& G);
  bool ModeMouseDblClick(TSchema3DControl* R, std::int32_t Item, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                         const TXYZPt& G);

 private:
  friend class TSchema3DLayer;
  // Points back to the layer whose userModes_ list holds this mode, so it is not owned.
  TSchema3DLayer* layer_;
};

// One end point of an entered item: an existing node (Kind 0) or a free point (Kind 1).
struct TItem3DPointRef {
  std::int32_t Kind = 0;
  TXYZPt PtLocal{0, 0, 0};
  TXYZPt PtGlobal{0, 0, 0};
  // Meaningful for an existing node. 0 is also a valid index, so Kind has to be read before these
  // two fields.
  std::int32_t Layer = 0;
  std::int32_t Item = 0;
};

// A forward declaration is enough, as the records hold only a pointer to the vertices.
struct TPolyVertex;

// What an entry machine hands to the program when an item was entered (Kind 0 node, 1 line, 2 arc,
// 3 circle, 4 polyline, 5 surface); the fields of other kinds stay zero.
struct TItem3DAddInfo {
  // Read this first: it decides which of the fields below carry data, and a zero elsewhere may
  // mean just that the field was not set.
  std::int32_t Kind = 0;
  std::int32_t OnLine = 0;
  TSouradnySystem* SS = nullptr;
  // Positions come in pairs, once in the coordinates of SS and once in global ones, so a handler
  // need not convert them.
  TXYZPt PtLocal{0, 0, 0}, PtGlobal{0, 0, 0};
  std::int32_t Layer = 0, Item = 0;
  // End points are references rather than bare positions, so a handler can connect a new line to
  // an existing node instead of making a second one at the same place.
  TItem3DPointRef Start, End, Centre;
  // The arc builder takes centre and middle as plain points; the circle builder takes start and
  // quarter that way and its centre as a reference.
  TXYZPt CentreLocal{0, 0, 0}, CentreGlobal{0, 0, 0}, MiddleLocal{0, 0, 0}, MiddleGlobal{0, 0, 0};
  TXYZPt StartLocal{0, 0, 0}, StartGlobal{0, 0, 0}, QuarterLocal{0, 0, 0}, QuarterGlobal{0, 0, 0};
  double Radius = 0;
  bool Closed = false;
  // Depends on Closed: 4 points make 4 segments when closed and 3 when open.
  std::int32_t SegmentCount = 0;
  // Borrowed from whoever fills the record. A handler that needs the vertices later has to copy
  // them.
  const TPolyVertex* Segments = nullptr;
  std::int32_t LineLayer = 0, LineCount = 0;
  // An array of LineCount numbers, also borrowed; it is null for kinds that have no lines.
  const std::int32_t* Lines = nullptr;
};

// A query record that the handler fills in place. Result starts false, so a layer without a
// handler, or one that ignores the question, counts as no answer.
struct TGetItemPlaneInfo {
  bool Result = false;
  std::int32_t Kind = 0;
  std::int32_t OnLine = 0;
  TSouradnySystem* SS = nullptr;
  TXYZPt PtLocal{0, 0, 0}, PtGlobal{0, 0, 0};
  std::int32_t Layer = 0, Item = 0;
  TItem3DPointRef Point;
  std::int32_t LineCount = 0;
  // Not owned by the record, so the array must outlive its use by the one who asked.
  const std::int32_t* Lines = nullptr;
};

// The smaller query record, answered either with a point or with a list of lines; Result is false
// until a handler confirms the answer.
struct TGetItemInfo {
  std::int32_t Kind = 0;
  std::int32_t Item = 0;
  TXYZPt Pt{0, 0, 0};
  std::int32_t LineCount = 0;
  const std::int32_t* Lines = nullptr;
  bool Result = false;
};

// Three picked items as pairs of layer and index, the material from which the receiver of OnSSAdd
// can define a coordinate system.
struct TSSAddInfo {
  std::int32_t Layer1 = 0, Item1 = 0, Layer2 = 0, Item2 = 0, Layer3 = 0, Item3 = 0;
};

// Fills a reference to an existing node, which needs its layer and item in addition to both
// positions.
void MakeNodePointRef(const TXYZPt& PtLocal, const TXYZPt& PtGlobal, std::int32_t Layer, std::int32_t Item,
                      TItem3DPointRef& R);
// A free point belongs to no item, so only the two positions are given.
void MakeFreePointRef(const TXYZPt& PtLocal, const TXYZPt& PtGlobal, TItem3DPointRef& R);
// The node does not exist yet, so there is no layer or item to pass; MakeAddInfoNode is for one
// that does.
void MakeAddInfoNewNode(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, TItem3DAddInfo& I);
void MakeAddInfoNode(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, std::int32_t Layer,
                     std::int32_t Item, TItem3DAddInfo& I);
void MakeAddInfoLine(TSouradnySystem* SS, const TItem3DPointRef& Start, const TItem3DPointRef& End, TItem3DAddInfo& I);
// Here the centre is a mere position, while both ends are references and can be existing nodes.
void MakeAddInfoArc(TSouradnySystem* SS, const TItem3DPointRef& Start, const TItem3DPointRef& End,
                    const TXYZPt& CentreLocal, const TXYZPt& CentreGlobal, const TXYZPt& MiddleLocal,
                    const TXYZPt& MiddleGlobal, double Radius, TItem3DAddInfo& I);
// The reverse of an arc: the centre can be an existing node, and start and quarter are positions
// on the circle.
void MakeAddInfoCircle(TSouradnySystem* SS, const TItem3DPointRef& Centre, const TXYZPt& StartLocal,
                       const TXYZPt& StartGlobal, const TXYZPt& QuarterLocal, const TXYZPt& QuarterGlobal,
                       double Radius, TItem3DAddInfo& I);
// PointCount points: SegmentCount is PointCount when closed, one less otherwise.
void MakeAddInfoPoly(TSouradnySystem* SS, bool Closed, std::int32_t PointCount, const TPolyVertex* Segments,
                     TItem3DAddInfo& I);
// Takes no coordinate system or points, because a surface is described by the numbers of its lines
// in LineLayer.
void MakeAddInfoSurface(std::int32_t LineLayer, std::int32_t LineCount, const std::int32_t* Lines, TItem3DAddInfo& I);
void MakePlaneInfoNode(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, std::int32_t Layer,
                       std::int32_t Item, TGetItemPlaneInfo& I);
// Takes over a reference that is already built, so the caller need not tell nodes from free
// points.
void MakePlaneInfoPointRef(TSouradnySystem* SS, const TItem3DPointRef& Point, TGetItemPlaneInfo& I);
void MakePlaneInfoFreePoint(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, TGetItemPlaneInfo& I);
void MakePlaneInfoSurface(std::int32_t LineCount, const std::int32_t* Lines, TGetItemPlaneInfo& I);
void MakeItemInfoPoint(std::int32_t Item, const TXYZPt& Pt, TGetItemInfo& I);
void MakeItemInfoSurface(std::int32_t LineCount, const std::int32_t* Lines, TGetItemInfo& I);
void MakeSSAddInfo(std::int32_t L1, std::int32_t I1, std::int32_t L2, std::int32_t I2, std::int32_t L3,
                   std::int32_t I3, TSSAddInfo& Info);

class TSchema3DLayers;

// One class of the program's items (points, edges, triangles ...), served through its events.
class TSchema3DLayer {
 public:
  TSchema3DLayer(TSchema3DLayers* Collection, std::int32_t Id);
  ~TSchema3DLayer();
  // Not copyable: modes, links and the schema's active layer refer to a layer by its address.
  TSchema3DLayer(const TSchema3DLayer&) = delete;
  TSchema3DLayer& operator=(const TSchema3DLayer&) = delete;

  // Change flags.
  static constexpr std::uint8_t kName = 1, kAttributes = 2, kItemClass = 4, kLink = 8, kSelectable = 16,
                                kSelecting = 32, kGlyph = 64, kHint = 128;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& V);
  TLayer3DAttributes Attributes() const { return attributes_; }
  void SetAttributes(TLayer3DAttributes V);
  TItemClass ItemClass() const { return itemClass_; }
  void SetItemClass(TItemClass V);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& V);
  // The picture of the layer's selection button (an image file's bytes or a resource name).
  void SetGlyph(const std::string& V);
  const std::string& Glyph() const { return glyph_; }
  TSchema3DLayer* LinkLayer() const { return linkLayer_; }
  // The link exists as a number and as a pointer. The number can be known before the layer it
  // refers to has been loaded, which is why Loaded has to resolve it.
  std::int32_t GetLink();
  void SetLink(std::int32_t V);
  void SetLinkLayer(TSchema3DLayer* L);
  std::int32_t LinkIndex() const { return linkIndex_; }
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool V);
  bool Selecting() const { return selecting_; }
  void SetSelecting(bool V);
  // The reference is valid as long as the layer lives, because the mode is owned by it.
  TSchema3DLayerAddMode& AddMode() { return *addMode_; }
  // The user modes; the returned mode belongs to the layer.
  TSchema3DLayerUserMode& AddUserMode();
  void DeleteUserMode(std::int32_t Index);
  std::int32_t UserModeCount() const { return static_cast<std::int32_t>(userModes_.size()); }
  // An index out of range throws std::out_of_range. A negative one does too, as the cast turns it
  // into a huge number.
  TSchema3DLayerUserMode& UserMode(std::int32_t Index) { return *userModes_.at(static_cast<size_t>(Index)); }
  std::int32_t IndexOfUserMode(const TSchema3DLayerMode* M) const;
  // Null means that no mode of this layer is active.
  TSchema3DLayerMode* ActiveMode() const { return activeMode_; }
  void SetActiveMode(TSchema3DLayerMode* M);
  void Activate();
  void Refresh();
  TCustomSchema3D* GetSchema() const;
  TCustomAdministrator3D* GetAdministrator() const;
  std::int32_t Index() const;

  // Events.
  std::function<void(TSchema3DLayer&, std::uint8_t)> OnChange;
  // Layer events carry no layer number; the first argument is the layer itself. Otherwise they ask
  // the same questions as the schema's events.
  std::function<void(TSchema3DLayer&, TWorld3D*, std::int32_t&)> OnGetItemCount;
  std::function<void(TSchema3DLayer&, TWorld3D*, std::int32_t, TXYZRect&)> OnGetItemBox;
  std::function<void(TSchema3DLayer&, TWorld3D*, std::int32_t, bool&)> OnFilterItem;
  std::function<void(TSchema3DLayer&, TWorld3D&, std::int32_t, const TRect&)> OnDrawItem;
  using TButtonEvent = std::function<void(TSchema3DLayer&, TSchema3DControl*, std::int32_t, TMouseButton3D,
                                          TShiftState3D, TPoint, const TXYZPt&, bool&)>;
  using TMoveEvent =
      std::function<void(TSchema3DLayer&, TSchema3DControl*, std::int32_t, TShiftState3D, TPoint, const TXYZPt&, bool&)>;
  // The last parameter is the Continue flag with the same meaning as in the schema's item events.
  TButtonEvent OnItemMouseDown, OnItemMouseUp, OnItemMouseClick, OnItemMouseDblClick;
  TMoveEvent OnItemMouseMove, OnItemMouseWheelDown, OnItemMouseWheelUp;
  std::function<void(TSchema3DLayer&, TSchema3DControl*, std::int32_t)> OnItemMouseEnter, OnItemMouseLeave;
  // The record goes in with the question and comes back with the answer, so the handler has to set
  // Result as well as the data.
  std::function<void(TSchema3DLayer&, TGetItemPlaneInfo&)> OnGetItemPlaneInfo;
  std::function<void(TSchema3DLayer&, TGetItemInfo&)> OnGetItemInfo;
  std::function<void(TSchema3DLayer&, std::int32_t, TSelectAction)> OnItemSelect;
  std::function<void(TSchema3DLayer&, std::int32_t, bool)> OnItemMark;
  // The record is constant and its arrays are borrowed, so the program copies what it wants to
  // keep.
  std::function<void(TSchema3DLayer&, const TItem3DAddInfo&)> OnItemAdd;

  // Flags is a sum of the change flags above: a new name and a new hint together give 1 + 128 =
  // 129. Test single bits, not the whole value.
  virtual void Changed(std::uint8_t Flags);
  std::int32_t GetItemCount(TWorld3D* World);
  TXYZRect GetItemBox(TWorld3D* World, std::int32_t Item);
  bool FilterItem(TWorld3D* World, std::int32_t Item);
  void DrawItem(TWorld3D& World, std::int32_t Item, const TRect& UpdateRect);
  bool ItemMouseDown(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P, const TXYZPt& G);
  bool ItemMouseUp(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P, const TXYZPt& G);
  bool ItemMouseClick(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P,
                      const TXYZPt& G);
  bool ItemMouseDblClick(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P,
                         const TXYZPt& G);
  bool ItemMouseMove(TSchema3DControl* R, std::int32_t I, TShiftState3D S, TPoint P, const TXYZPt& G);
  bool ItemMouseWheelDown(TSchema3DControl* R, std::int32_t I, TShiftState3D S, TPoint P, const TXYZPt& G);
  bool ItemMouseWheelUp(TSchema3DControl* R, std::int32_t I, TShiftState3D S, TPoint P, const TXYZPt& G);
  void ItemMouseEnter(TSchema3DControl* R, std::int32_t I);
  void ItemMouseLeave(TSchema3DControl* R, std::int32_t I);
  void GetItemPlaneInfo(TGetItemPlaneInfo& Info);
  void GetItemInfo(TGetItemInfo& Info);
  void ItemSelect(std::int32_t Item, TSelectAction A);
  void ItemMark(std::int32_t Item, bool Marked);
  void ItemAdd(const TItem3DAddInfo& Info);

 private:
  // The collection, the user modes and the schema work directly on the private state below, so a
  // change to these fields has to be checked in those classes too.
  friend class TSchema3DLayers;
  friend class TSchema3DLayerUserMode;
  friend class TCustomSchema3D;
  // Points back to the collection that owns this layer.
  TSchema3DLayers* collection_;
  std::string name_;
  TLayer3DAttributes attributes_ = kDefaultLayerAttributes;
  TItemClass itemClass_ = icDontCare;
  // Not owned and does not keep the other layer alive, so it must be cleared when that layer goes.
  TSchema3DLayer* linkLayer_ = nullptr;
  // Starts at -1, which stands for no link, since 0 is a valid layer number.
  std::int32_t linkIndex_ = -1;
  bool selectable_ = false, selecting_ = false;
  std::string glyph_, hint_;
  std::unique_ptr<TSchema3DLayerAddMode> addMode_;
  // Held by pointer, so a growing list does not move the modes and references from AddUserMode
  // stay valid.
  std::vector<std::unique_ptr<TSchema3DLayerUserMode>> userModes_;
  std::int32_t nextModeId_ = 0;
  // Not owned here; the mode it points to has its owner elsewhere in the layer, so deleting a mode
  // has to take this pointer into account.
  TSchema3DLayerMode* activeMode_ = nullptr;
};

// Owns the layers of one schema. A layer's position in the list is the layer number used
// throughout the schema, so inserting or deleting shifts the numbers of later ones.
class TSchema3DLayers {
 public:
  explicit TSchema3DLayers(TCustomSchema3D* Schema) : schema_(Schema) {}
  ~TSchema3DLayers();
  // The returned reference survives later additions, since the list stores pointers and not the
  // layers themselves.
  TSchema3DLayer& Add();
  void Delete(std::int32_t Index);
  void Clear();
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // Throws std::out_of_range for an index outside 0 to Count() - 1, a negative one included.
  TSchema3DLayer& GetLayer(std::int32_t Index) { return *items_.at(static_cast<size_t>(Index)); }
  std::int32_t IndexOfLayer(const TSchema3DLayer* L) const;
  bool AnySelecting() const;
  TCustomSchema3D* Schema() const { return schema_; }
  // After a change of the collection.
  void Update();
  void Store(TStream& Stream);
  void Load(TStream& Stream);
  // Selecting and the active mode of each layer, as a state record holds them.
  void ApplyStates(const std::vector<TLayerState>& States);

 private:
  friend class TSchema3DLayer;
  // Not owned: the schema holds this collection, not the other way round.
  TCustomSchema3D* schema_;
  std::vector<std::unique_ptr<TSchema3DLayer>> items_;
  std::int32_t nextId_ = 0;
};

// The content of a scene as a program declares it: the layers, the active layer, the working
// plane's grid and the document's coordinate systems.
class TCustomSchema3D : public TAbstractSchema3D {
 public:
  TCustomSchema3D();
  ~TCustomSchema3D() override;

  // The count and OnGetSS belong together: the program reports how many systems it has and then
  // hands them out by index.
  std::function<void(TCustomSchema3D&, std::int32_t&)> OnGetSSCount;
  std::function<void(TCustomSchema3D&, TSouradnySystem*)> OnSetSS;
  // The system comes back through the pointer reference and is not handed over as owned.
  std::function<void(TCustomSchema3D&, std::int32_t, TSouradnySystem*&)> OnGetSS;
  std::function<void(TCustomSchema3D&, const TSSAddInfo&)> OnSSAdd;

  // These operations name the layer by number; the layer has methods of the same names without it.
  virtual void GetItemInfo(std::int32_t Layer, TGetItemInfo& Info);
  virtual void ItemSelect(std::int32_t Layer, std::int32_t Item, TSelectAction A);
  virtual void ItemMark(std::int32_t Layer, std::int32_t Item, bool Marked);
  virtual void ItemAdd(std::int32_t Layer, const TItem3DAddInfo& Info);
  virtual std::int32_t GetSSCount();
  virtual TSouradnySystem* GetSS(std::int32_t Index);
  virtual void SSAdd(const TSSAddInfo& Info);

  std::int32_t GetLayerCount(TWorld3D* World) override;
  TLayer3DAttributes GetLayerAttributes(TWorld3D* World, std::int32_t L) override;
  std::int32_t GetItemCount(TWorld3D* World, std::int32_t L) override;
  TXYZRect GetItemBox(TWorld3D* World, std::int32_t L, std::int32_t I) override;
  bool FilterItem(TWorld3D* World, std::int32_t L, std::int32_t I) override;
  void DrawItem(TWorld3D& World, std::int32_t L, std::int32_t I, const TRect& UpdateRect) override;
  // The base versions of these redraw operations are empty; a custom schema has no control of its
  // own and shows itself through its administrator.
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
  bool ItemMouseClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                      const TXYZPt& G) override;
  bool ItemMouseDblClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                         const TXYZPt& G) override;
  void ItemMouseEnter(Root R, std::int32_t L, std::int32_t I) override;
  void ItemMouseLeave(Root R, std::int32_t L, std::int32_t I) override;
  bool SchemaMouseWheelDown(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool SchemaMouseWheelUp(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  void SetActiveSS(TSouradnySystem* SS) override;
  void Store(TStream& Stream) override;
  void Load(TStream& Stream) override;

  // Null while the schema is not attached to an administrator.
  TCustomAdministrator3D* Administrator() const { return administrator_; }
  // Called only by the administrator's Schema writer.
  void SetAdministrator(TCustomAdministrator3D* A) { administrator_ = A; }
  TSchema3DLayers& Layers() { return *layers_; }
  TSchema3DLayer* ActiveLayer() const { return activeLayer_; }
  void SetActiveLayer(TSchema3DLayer* L);
  // Gives direct access to the grid. A change made through this reference does not pass through
  // SetGrid, so use the setter when the schema should take notice.
  TGrid3DClass& Grid() { return *grid_; }
  void SetGrid(const TGrid3DClass& G);
  std::uint32_t GridColor() const { return gridColor_; }
  void SetGridColor(std::uint32_t V);
  bool GridShow() const { return gridShow_; }
  void SetGridShow(bool V);
  bool GridSnap() const { return gridSnap_; }
  void SetGridSnap(bool V);
  std::int32_t GetPlaneKind();
  void SetPlaneKind(std::int32_t Kind);
  double GetPlaneOffset();
  void SetPlaneOffset(double V);
  void StepPlane(std::int32_t Direction);
  // True between BeginLoading and the end of loading, when links may still be plain numbers
  // without a layer.
  bool IsLoading() const { return loading_; }
  // Resolves the links read while loading a form.
  void BeginLoading() { loading_ = true; }
  // Has to follow BeginLoading once all layers are read, because a link may refer to a layer that
  // comes later in the list.
  void Loaded();

 private:
  friend class TSchema3DLayers;
  friend class TSchema3DLayer;
  TSchema3DLayer* LayerAt(std::int32_t L);
  std::int32_t AdminLayer(std::int32_t L);
  void AfterPlaneChange();

  // Not owned. It starts as null, so code that forwards to the administrator has to allow for its
  // absence.
  TCustomAdministrator3D* administrator_ = nullptr;
  std::unique_ptr<TSchema3DLayers> layers_;
  // Not owned; it refers to a layer of layers_ or is null, and must not outlive that layer.
  TSchema3DLayer* activeLayer_ = nullptr;
  std::unique_ptr<TGrid3DClass> grid_;
  // Red is the lowest byte and green the next, so this is yellow, the value with which the light
  // dialog draws its rod.
  std::uint32_t gridColor_ = 0xFFFF;
  // Showing the grid and snapping to it are independent, and both start switched off.
  bool gridShow_ = false, gridSnap_ = false;
  bool loading_ = false;
};

// Adds nothing to its base; shared behaviour belongs in TCustomSchema3D.
class TSchema3D : public TCustomSchema3D {};

}  // namespace velt::scene3d
