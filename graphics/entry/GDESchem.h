#pragma once
// The editable schema of every input canvas: an ordered collection of layers, each serving its
// items through a fixed set of overridable operations (count, rectangle, drawing, hit tests,
// mouse, selection, marking, adding). A layer that a program does not derive answers through its
// events. The schema is never bound to a view itself: a data-entry administrator takes it and
// shows its layers between its own grid and rubber-band layers in every client view, and the
// schema sends its drawing requests back through that administrator.
//
// The schema owns its grid settings and its layer collection; the collection owns the layers; a
// layer owns its glyph, its add mode and its user modes. Main thread only.

#include "GDETools.h"
#include "RCPlColl.h"
#include "VGLClass.h"
#include "VGLSchem.h"
#include "VGLViewD.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velt {

class TCustomGDEAdmin;
class TCustomGDESchema;
class TCustomGDESchemaLayer;
class TGDESchemaLayerUserMode;

enum TGDELayerItemClass : std::uint8_t { icDontCare, icNodes, icLinies, icSurfaces };
enum TSelectBy : std::uint8_t { sbPoint, sbStrike, sbRectangle, sbRhomboid };
enum TSelectAction : std::uint8_t { saSelect, saDeselect, saInvert };

// One end point or vertex entered with the mouse: an existing node of the linked node layer
// (Kind 0, at the node's exact position) or a new point (Kind 1, Layer and Item -1).
struct TLinieEndInfo {
  std::int32_t Kind = 0;
  TXYPt Pt{0, 0};
  std::int32_t Layer = -1;
  std::int32_t Item = -1;
};
TLinieEndInfo LinieEndExisting(TXYPt Pt, std::int32_t Layer, std::int32_t Item);
TLinieEndInfo LinieEndNew(TXYPt Pt);

// One vertex of an entered polyline and the segment from it to the next vertex.
struct TPolyAddInfoSegment {
  TLinieEndInfo Vertex;
  std::int32_t SegmentKind = 0;  // 0 straight, 1 arc
  TXYPt Centre{0, 0};
  double Radius = 0;
  std::uint8_t Positive = 0;
};
class TPolyAddInfoSegmentList {
 public:
  TPolyAddInfoSegment& AddEmpty() { return items_.emplace_back(); }
  TPolyAddInfoSegment& Items(std::int32_t Index) { return items_.at(static_cast<std::size_t>(Index)); }
  TPolyAddInfoSegment* Data() { return items_.data(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  void Clear() { items_.clear(); }

 private:
  std::vector<TPolyAddInfoSegment> items_;
};

// What an entry machine hands to the active layer: Kind 0 node, 1 line, 2 arc, 3 circle,
// 4 polyline, 5 surface; only the fields of that kind are meaningful, the rest stay zero.
struct TItemAddInfo {
  std::int32_t Kind = 0;
  // Node: Method 0 absolute point, 1 point on a line of the linked layer, 2 existing node.
  std::int32_t Method = 0;
  TXYPt Pt{0, 0};
  std::int32_t Layer = -1;  // node: linked layer or -1; surface: the linked line layer
  std::int32_t Item = -1;
  // Line and arc.
  TLinieEndInfo Start, End;
  // Arc: centre, radius, 1 when counter-clockwise from Start to End, the way it was entered and
  // its parameter (third point or pointer position as a point; radius, height or central angle
  // in degrees as ParamValue, the first half).
  TXYPt Centre{0, 0};
  double Radius = 0;
  std::uint8_t Positive = 0;
  std::int32_t Using = 0;
  TXYPt Param{0, 0};
  double ParamValue() const { return Param.X; }
  // Circle (Radius and Positive as above).
  TLinieEndInfo CircleCentre;
  double StartAngle = 0;
  // Polyline and surface: the data belong to the entry machine and live only during the call.
  std::uint8_t Closed = 0;
  std::int32_t Count = 0;
  const TPolyAddInfoSegment* Segments = nullptr;
  const std::int32_t* Items = nullptr;
};
TItemAddInfo NodeAddAbsolute(TXYPt Pt);
TItemAddInfo NodeAddRelative(TXYPt Pt, std::int32_t Layer, std::int32_t Item);
TItemAddInfo NodeAddExisting(TXYPt Pt, std::int32_t Layer, std::int32_t Item);
TItemAddInfo LineAddInfo(const TLinieEndInfo& Start, const TLinieEndInfo& End);
TItemAddInfo CircleAddInfo(const TLinieEndInfo& Centre, bool Positive, double StartAngle, double Radius);
TItemAddInfo PolyAddInfo(bool Closed, std::int32_t Count, const TPolyAddInfoSegment* Segments);
TItemAddInfo SurfaceAddInfo(std::int32_t Layer, std::int32_t Count, const std::int32_t* Items);

// A question to a layer: Kind 1 the exact position of node Item (Pt comes in as the pointer
// position); Kind 2 whether the lines picked so far (Lines, which the layer may complete) close
// a region around Item.
struct TGetItemInfo {
  std::int32_t Kind = 0;
  std::int32_t Item = -1;
  TXYPt Pt{0, 0};
  std::vector<std::int32_t>* Lines = nullptr;
  bool Closed = false;
};
TGetItemInfo NodePositionInfo(std::int32_t Item, TXYPt Pt);
TGetItemInfo SurfaceClosureInfo(std::int32_t Item, std::vector<std::int32_t>* Lines);

// Where the cross-hair goes for a pointer point: the handler places it in every view itself.
// Two handlers are the same when they run the same code (Code), whatever object they serve.
struct TSnapHandler {
  std::function<void(TSchemaControl* Root, TXYPt Pt, bool SnapOn)> Call;
  const void* Code = nullptr;
  explicit operator bool() const { return static_cast<bool>(Call); }
};
template <class C, void (C::*Method)(TSchemaControl*, TXYPt, bool)>
TSnapHandler SnapHandlerOf(C* Object) {
  static const char tag = 0;
  return TSnapHandler{[Object](TSchemaControl* R, TXYPt P, bool S) { (Object->*Method)(R, P, S); }, &tag};
}

// The look and snapping of a mode. Cursor crXYCross (-32768) is the cross-hair; CrossSize 0 to 4
// sizes the cross-hair in the active and the other views (full/full, full/hidden, cross/cross,
// cross/hidden, hidden/hidden).
struct TGDEModeProperties {
  std::int16_t Cursor = 0;
  std::int32_t CrossSize = 0;
  std::int32_t CrossCursor = ccNone;
  TSnapHandler SnapHandler;
};
TGDEModeProperties UserModeProperties(std::int16_t Cursor, TSnapHandler SnapHandler);
TGDEModeProperties EntryModeProperties(std::int32_t CrossSize, TXYCrossCursor CrossCursor, TSnapHandler SnapHandler);

// The process-wide hook told of renamed layers, modes and schemas (Kind 0) and of a schema's
// destruction (Kind 1); none is installed by the system.
using TGDESchemaChangeHook = void (*)(TCustomGDESchema* Schema, const void* Changed, std::int32_t Kind);
void SetGDESchemaChangeHook(TGDESchemaChangeHook Hook);

// --- Layer modes ---------------------------------------------------------------------------------

class TGDESchemaLayerMode {
 public:
  virtual ~TGDESchemaLayerMode();
  TGDESchemaLayerMode(const TGDESchemaLayerMode&) = delete;
  TGDESchemaLayerMode& operator=(const TGDESchemaLayerMode&) = delete;

  virtual std::string GetDisplayName() const { return name_; }
  virtual TCustomGDESchemaLayer* GetLayer() const = 0;
  virtual void NameChanged(const std::string&) {}
  virtual std::string GetNamePath() const;
  const std::string& Name() const { return name_; }
  void SetName(const std::string& Value);
  void Activate();
  bool IsCurrent() const;
  TCustomGDESchema* GetSchema() const;

 protected:
  TGDESchemaLayerMode() = default;
  std::string name_;
};

// The layer's built-in mode: adding items through the entry machine of its ItemClass.
class TGDESchemaLayerAddMode : public TGDESchemaLayerMode {
 public:
  explicit TGDESchemaLayerAddMode(TCustomGDESchemaLayer* Layer);
  TCustomGDESchemaLayer* GetLayer() const override { return layer_; }

 private:
  TCustomGDESchemaLayer* layer_;
};

class TGDESchemaLayerUserModes;

// A mode the program adds: clicks on the layer's items go to its events.
class TGDESchemaLayerUserMode : public TGDESchemaLayerMode {
 public:
  using TEventModeProperties = std::function<void(TGDESchemaLayerUserMode*, TGDEModeProperties&, bool Active)>;
  using TEventModeMouseClick = std::function<void(TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item,
                                                  TMouseButton, TShiftState, TXYPt, bool& Continue)>;
  using TEventModeMouseDblClick = TEventModeMouseClick;

  TGDESchemaLayerUserMode(TGDESchemaLayerUserModes* Collection, std::int32_t ID);
  ~TGDESchemaLayerUserMode() override;
  TCustomGDESchemaLayer* GetLayer() const override;
  void NameChanged(const std::string& NewName) override;
  std::string GetNamePath() const override;
  std::int32_t ID() const { return id_; }

  virtual void ModeProperties(TGDEModeProperties& ModeProps, bool Active);
  virtual bool ModeMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                              TXYPt Pt);
  virtual bool ModeMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                 TXYPt Pt);

  std::int32_t Cursor = 0;
  std::int32_t ActiveCursor = 0;
  TEventModeProperties OnModeProperties;
  TEventModeMouseClick OnModeMouseClick;
  TEventModeMouseDblClick OnModeMouseDblClick;

 private:
  friend class TGDESchemaLayerUserModes;
  TGDESchemaLayerUserModes* collection_;
  std::int32_t id_;
};

// The user modes of one layer, which owns them; freeing a mode takes it out.
class TGDESchemaLayerUserModes {
 public:
  explicit TGDESchemaLayerUserModes(TCustomGDESchemaLayer* Layer) : layer_(Layer) {}
  ~TGDESchemaLayerUserModes();
  TGDESchemaLayerUserModes(const TGDESchemaLayerUserModes&) = delete;
  TGDESchemaLayerUserModes& operator=(const TGDESchemaLayerUserModes&) = delete;

  TGDESchemaLayerUserMode* Add();
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  TGDESchemaLayerUserMode* Items(std::int32_t Index) const { return items_.at(static_cast<std::size_t>(Index)); }
  void Delete(std::int32_t Index) { delete Items(Index); }
  TCustomGDESchemaLayer* GetOwner() const { return layer_; }

 private:
  friend class TGDESchemaLayerUserMode;
  TCustomGDESchemaLayer* layer_;
  std::vector<TGDESchemaLayerUserMode*> items_;
  std::int32_t nextId_ = 0;
};

// --- Layers ---------------------------------------------------------------------------------------

// Change flags of AttributesChanged.
enum : std::uint16_t {
  lcName = 1, lcAttributes = 2, lcItemClass = 4, lcLink = 8, lcSelectable = 16, lcMarked = 32, lcGlyph = 64,
  lcGlyphOrder = 128, lcHint = 256
};

class TCustomGDESchemaLayer : public TPolyCollectionItem, public IGDEToolbarLayer {
 public:
  using TEventNotify = std::function<void(TCustomGDESchemaLayer*)>;
  using TEventChanged = std::function<void(TCustomGDESchemaLayer*, std::uint16_t Flags)>;
  using TEventGetItemCount = std::function<void(TCustomGDESchemaLayer*, std::int32_t&)>;
  using TEventGetItemRect = std::function<void(TCustomGDESchemaLayer*, TWorld*, std::int32_t, TXYRect&)>;
  using TEventGetItemExtent =
      std::function<void(TCustomGDESchemaLayer*, TWorld*, std::int32_t, std::unique_ptr<TXYExtent>&)>;
  using TEventItemDraw = std::function<void(TCustomGDESchemaLayer*, TWorld*, std::int32_t, const TXYRect&)>;
  using TEventItemContainsPt = std::function<void(TCustomGDESchemaLayer*, TWorld*, std::int32_t, TXYPt, bool&)>;
  using TEventItemIntersectLine =
      std::function<void(TCustomGDESchemaLayer*, TWorld*, std::int32_t, TXYPt, TXYPt, bool&)>;
  using TEventItemIntersectPolygon = std::function<void(TCustomGDESchemaLayer*, TWorld*, std::int32_t,
                                                        const std::vector<TXYPt>&, bool Overlaps, bool&)>;
  using TEventItemMouseButton = std::function<void(TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t,
                                                   TMouseButton, TShiftState, TXYPt, bool& Continue)>;
  using TEventItemMouseMove =
      std::function<void(TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t, TShiftState, TXYPt, bool&)>;
  using TEventItemMouseNotify = std::function<void(TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t)>;
  using TEventGetItemInfo = std::function<void(TCustomGDESchemaLayer*, TGetItemInfo&)>;
  using TEventItemSelect = std::function<void(TCustomGDESchemaLayer*, std::int32_t, TSelectAction)>;
  using TEventItemMark = std::function<void(TCustomGDESchemaLayer*, std::int32_t, bool)>;
  using TEventItemAdd = std::function<void(TCustomGDESchemaLayer*, const TItemAddInfo&)>;

  explicit TCustomGDESchemaLayer(TPolyCollectionAdapter* Adapter);
  ~TCustomGDESchemaLayer() override;

  std::string GetDisplayName() const override { return name_; }
  void WriteProperties(std::vector<std::pair<std::string, TPolyValue>>& Out) const override;
  void ReadProperty(const std::string& Name, const TPolyValue& Value) override;
  void Assign(const TPolyCollectionItem& Source) override;
  // "<collection's name path><Name>".
  std::string GetNamePath() const;

  // The item protocol; each default fires the event of the same name.
  virtual void AttributesChanged(std::uint16_t Flags);
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual std::int32_t GetItemCount();
  virtual TXYRect GetItemRect(TWorld* World, std::int32_t Item);
  // The schema's way into GetItemRect: a layer that draws more than its items' rectangles hold
  // adds it here.
  virtual TXYRect ItemRectIn(TWorld* World, std::int32_t Item) { return GetItemRect(World, Item); }
  virtual std::unique_ptr<TXYExtent> GetItemExtent(TWorld* World, std::int32_t Item);
  virtual void ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect);
  // The schema's way into ItemDraw: a layer that keeps state for the length of one item's drawing
  // sets it up here and calls ItemDraw inside.
  virtual void DrawItemIn(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
    ItemDraw(World, Item, UpdateRect);
  }
  virtual bool ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt);
  virtual bool ItemIntersectLine(TWorld* World, std::int32_t Item, TXYPt A, TXYPt B);
  virtual bool ItemIntersectPolygon(TWorld* World, std::int32_t Item, const std::vector<TXYPt>& Polygon,
                                    bool Overlaps);
  virtual bool ItemMouseDown(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                             TXYPt Pt);
  virtual bool ItemMouseUp(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                           TXYPt Pt);
  virtual bool ItemMouseMove(TSchemaControl* Root, std::int32_t Item, TShiftState Shift, TXYPt Pt);
  virtual bool ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                              TXYPt Pt);
  virtual bool ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                 TXYPt Pt);
  virtual void ItemMouseEnter(TSchemaControl* Root, std::int32_t Item);
  virtual void ItemMouseLeave(TSchemaControl* Root, std::int32_t Item);
  virtual void GetItemInfo(TGetItemInfo& Info);
  virtual void ItemSelect(std::int32_t Item, TSelectAction Action);
  virtual void ItemMark(std::int32_t Item, bool Marked);
  virtual void ItemAdd(const TItemAddInfo& Info);
  virtual void ItemProgress(const TItemAddInfo& Info);

  TCustomGDESchema* GetSchema() const;
  TCustomGDEAdmin* GetAdmin() const;
  void Activate();
  bool IsActive() const;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& Value);
  TLayerAttributes Attributes() const { return attributes_; }
  void SetAttributes(TLayerAttributes Value);
  TGDELayerItemClass ItemClass() const { return itemClass_; }
  void SetItemClass(TGDELayerItemClass Value);
  TCustomGDESchemaLayer* LinkLayer() const { return link_; }
  void SetLinkLayer(TCustomGDESchemaLayer* Value);
  // The linked layer's index, -1 for none. Writing a negative index drops the link; while the
  // schema loads, the index waits until every layer exists.
  std::int32_t Link() const;
  void SetLink(std::int32_t Index);
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool Value);
  bool Marked() const { return marked_; }
  // Only a selectable layer can be marked.
  void SetMarked(bool Value) override;
  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& Value);
  std::int32_t GlyphOrder() const { return glyphOrder_; }
  void SetGlyphOrder(std::int32_t Value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& Value);

  // The layer as the select toolbar sees it.
  bool GetSelectable() const override { return selectable_; }
  bool GetMarked() const override { return marked_; }
  std::int32_t GetGlyphOrder() const override { return glyphOrder_; }
  QImage GetGlyph() const override { return glyph_; }
  std::string GetHint() const override { return hint_; }
  bool GetVisible() const { return (attributes_ & laVisible) != 0; }
  // Without notice or redraw.
  void SetVisibleFlag(bool Value);

  TGDESchemaLayerAddMode* AddMode() const { return addMode_.get(); }
  TGDESchemaLayerUserModes& UserModes() const { return *userModes_; }
  TGDESchemaLayerMode* CurrentMode() const { return currentMode_; }
  void SetCurrentMode(TGDESchemaLayerMode* Mode);

  // Drawing requests, carried out by the administrator in every view.
  void DrawItem(std::int32_t Item);
  void RedrawItem(std::int32_t Item);
  void InvalidateItem(std::int32_t Item);
  void RefreshItem(std::int32_t Item);
  void Invalidate();
  void Refresh();

  TEventChanged OnChanged;
  TEventNotify OnCreate, OnDestroy;
  TEventGetItemCount OnGetItemCount;
  TEventGetItemRect OnGetItemRect;
  TEventGetItemExtent OnGetItemExtent;
  TEventItemDraw OnItemDraw;
  TEventItemContainsPt OnItemContainsPt;
  TEventItemIntersectLine OnItemIntersectLine;
  TEventItemIntersectPolygon OnItemIntersectPolygon;
  TEventItemMouseButton OnItemMouseDown, OnItemMouseUp, OnItemMouseClick, OnItemMouseDblClick;
  TEventItemMouseMove OnItemMouseMove;
  TEventItemMouseNotify OnItemMouseEnter, OnItemMouseLeave;
  TEventGetItemInfo OnGetItemInfo;
  TEventItemSelect OnItemSelect;
  TEventItemMark OnItemMark;
  TEventItemAdd OnItemAdd, OnItemProgress;

 private:
  friend class TCustomGDESchema;
  std::int32_t LayerIndex() const { return GetIndex(); }
  std::string name_;
  TLayerAttributes attributes_ = kDefaultLayerAttributes;
  TGDELayerItemClass itemClass_ = icDontCare;
  TCustomGDESchemaLayer* link_ = nullptr;
  std::int32_t storedLink_ = -1;
  bool selectable_ = false;
  bool marked_ = false;
  QImage glyph_;
  std::int32_t glyphOrder_ = 0;
  std::string hint_;
  std::unique_ptr<TGDESchemaLayerAddMode> addMode_;
  std::unique_ptr<TGDESchemaLayerUserModes> userModes_;
  TGDESchemaLayerMode* currentMode_ = nullptr;
};

// The layer that programs place without a class of their own.
class TGDESchemaLayer : public TCustomGDESchemaLayer {
  VELT_POLY_ITEM(TGDESchemaLayer)
 public:
  using TCustomGDESchemaLayer::TCustomGDESchemaLayer;
};

// The layer classes that a layer collection made from now on may hold.
void RegisterGDESchemaLayer(TPolyItemClass LayerClass);
void RegisterGDESchemaLayers(std::initializer_list<TPolyItemClass> Classes);
std::vector<TPolyItemClass> RegisteredGDESchemaLayers();

class TGDESchemaLayers : public TPolyCollection {
 public:
  explicit TGDESchemaLayers(TCustomGDESchema* Schema);
  ~TGDESchemaLayers() override;
  TCustomGDESchemaLayer* GetLayer(std::int32_t Index) const;
  TCustomGDESchemaLayer* AddLayer(TPolyItemClass LayerClass = TGDESchemaLayer::StaticClass());
  std::int32_t IndexOf(const TCustomGDESchemaLayer* Layer) const;
  TCustomGDEAdmin* GetAdmin() const;
  bool HasMarkedLayer() const;
  TCustomGDESchema* GetOwner() const { return schema_; }
  void Update() override;

 private:
  TCustomGDESchema* schema_;
  bool destroying_ = false;
};

// --- Schema ---------------------------------------------------------------------------------------

class TCustomGDESchema : public TAbstractSchema {
 public:
  explicit TCustomGDESchema(QObject* Owner = nullptr);
  ~TCustomGDESchema() override;

  // Resolves the stored links, then tells every layer that it exists (OnCreate).
  virtual void Loaded();
  void SetName(const std::string& Value);
  const std::string& Name() const { return name_; }

  std::int32_t GetLayerCount() override;
  TLayerAttributes GetLayerAttributes(std::int32_t Layer) override;
  std::int32_t GetItemCount(std::int32_t Layer) override;
  TXYRect GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) override;
  std::unique_ptr<TXYExtent> GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) override;
  bool ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) override;
  void ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) override;
  void DrawItem(std::int32_t Layer, std::int32_t Item) override;
  void RedrawItem(std::int32_t Layer, std::int32_t Item) override;
  void XorItem(std::int32_t Layer, std::int32_t Item) override;
  void InvalidateItem(std::int32_t Layer, std::int32_t Item) override;
  void InvalidateItemsFrom(std::int32_t Layer, std::int32_t First) override;
  void InvalidateAll() override;
  void Update() override;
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
  virtual bool ItemIntersectLine(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt A, TXYPt B);
  virtual bool ItemIntersectPolygon(TWorld* World, std::int32_t Layer, std::int32_t Item,
                                    const std::vector<TXYPt>& Polygon, bool Overlaps);
  virtual void GetItemInfo(std::int32_t Layer, TGetItemInfo& Info);
  virtual void ItemSelect(std::int32_t Layer, std::int32_t Item, TSelectAction Action);
  virtual void ItemMark(std::int32_t Layer, std::int32_t Item, bool Marked);
  virtual void ItemAdd(std::int32_t Layer, const TItemAddInfo& Info);
  virtual void ItemProgress(std::int32_t Layer, const TItemAddInfo& Info);

  // Only the administrator's GDESchema setter calls it.
  void SetAdmin(TCustomGDEAdmin* Admin) { admin_ = Admin; }
  TCustomGDEAdmin* Admin() const { return admin_; }
  TGDESchemaLayers& Layers() { return *layers_; }
  TCustomGDESchemaLayer* ActiveLayer() const { return activeLayer_; }
  void SetActiveLayer(TCustomGDESchemaLayer* Layer);
  // Replaces the layers by copies of Source's.
  void SetLayers(const TGDESchemaLayers& Source);
  bool Loading() const { return loading_; }
  void SetLoading(bool Value) { loading_ = Value; }

  TGridClass& Grid() { return *grid_; }
  void SetGrid(const TGridClass& Value);
  bool GridInFront() const { return gridInFront_; }
  void SetGridInFront(bool Value);
  TColor GridColor() const { return gridColor_; }
  void SetGridColor(TColor Value);
  bool GridShow() const { return gridShow_; }
  void SetGridShow(bool Value);
  bool GridSnap() const { return gridSnap_; }
  void SetGridSnap(bool Value);
  bool GridPrint = false;

 private:
  friend class TCustomGDESchemaLayer;
  friend class TGDESchemaLayers;
  TCustomGDESchemaLayer* LayerAt(std::int32_t Layer);
  void InvalidateGridLayers();
  TCustomGDEAdmin* admin_ = nullptr;
  std::unique_ptr<TGridClass> grid_;
  bool gridInFront_ = false;
  TColor gridColor_ = 0x800000;
  bool gridShow_ = false;
  bool gridSnap_ = false;
  std::unique_ptr<TGDESchemaLayers> layers_;
  TCustomGDESchemaLayer* activeLayer_ = nullptr;
  bool loading_ = false;
  std::string name_;
};

class TGDESchema : public TCustomGDESchema {
 public:
  using TCustomGDESchema::TCustomGDESchema;
};

}  // namespace velt
