#pragma once
// Schemas: a picture presented as numbered layers of numbered items. A schema stores no picture;
// it answers a few questions (layers, their attributes, items, an item's rectangle and extent,
// whether an item holds a point) and draws one item on request. From those answers it draws
// layers into an update rectangle, fits the whole picture into a world, hit-tests, keeps the hot
// item under the mouse, dispatches input and collects the invalid area for its view.

#include "FConst.h"
#include "VGLWorld.h"

#include <QObject>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velt {

class TSchemaControl;
class TCustomStaticSchema;
class TAbstractSchema;

enum TSchemaNotify {
  snViewAttach, snViewDetach, snViewCreate, snViewDestroy, snViewSetFocus, snViewKillFocus,
  snWorldSettingsChanged, snAdminAttach, snAdminDetach, snUser
};

enum TLayerAttribute : std::uint16_t {
  laXOR = 1 << 0,
  laVisible = 1 << 1,
  laPrintable = 1 << 2,
  laClipItems = 1 << 3,
  laMouseButton = 1 << 4,
  laMouseMove = 1 << 5,
  laObjects = 1 << 6,
  laInfinite = 1 << 7,
  laAutoGetRect = 1 << 8,
  laAutoGetExtent = 1 << 9,
  // Drawn to the view's area (diagrams side by side across it), not to fixed places of the world:
  // the view draws the whole picture again whenever its area moves or changes size.
  laFitsView = 1 << 10,
};
using TLayerAttributes = std::uint16_t;
inline constexpr TLayerAttributes kDefaultLayerAttributes =
    laVisible | laPrintable | laObjects | laAutoGetRect | laAutoGetExtent;
inline constexpr bool HasAll(TLayerAttributes A, TLayerAttributes Required) { return (A & Required) == Required; }

enum TSchemaDispatchFlag : std::uint8_t { sdItems = 1, sdEvents = 2 };
using TSchemaDispatchFlags = std::uint8_t;

using TMouseButton = Qt::MouseButton;
using TShiftState = Qt::KeyboardModifiers;

// The empty rectangle that the item operations answer for "nothing".
inline constexpr TXYRect kEmptyXYRect{0, 0, 0, 0};

// What a schema changes on its view: the view's drawing buffer implements it.
class TSchemaEditInterface {
 public:
  virtual ~TSchemaEditInterface() = default;
  virtual void InvalidateRect(const TXYRect& Rect) = 0;
  virtual void XorItem(std::int32_t Layer, std::int32_t Item, const TXYRect& Rect) = 0;
};

class TCustomStaticSchema : public QObject {
 public:
  using TEventInitializeWorld = std::function<void(TCustomStaticSchema*, TWorld*)>;
  using TEventGetLayerCount = std::function<void(TCustomStaticSchema*, std::int32_t&)>;
  using TEventGetLayerAttributes = std::function<void(TCustomStaticSchema*, std::int32_t, TLayerAttributes&)>;
  using TEventGetItemCount = std::function<void(TCustomStaticSchema*, std::int32_t, std::int32_t&)>;
  using TEventGetItemRect =
      std::function<void(TCustomStaticSchema*, TWorld*, std::int32_t, std::int32_t, TXYRect&)>;
  using TEventGetItemExtent =
      std::function<void(TCustomStaticSchema*, TWorld*, std::int32_t, std::int32_t, std::unique_ptr<TXYExtent>&)>;
  using TEventItemContainsPt =
      std::function<void(TCustomStaticSchema*, TWorld*, std::int32_t, std::int32_t, TXYPt, bool&)>;
  using TEventItemDraw =
      std::function<void(TCustomStaticSchema*, TWorld*, std::int32_t, std::int32_t, const TXYRect&)>;

  explicit TCustomStaticSchema(QObject* Owner = nullptr);
  ~TCustomStaticSchema() override;

  virtual void Notify(TSchemaNotify Kind, TSchemaControl* Root);
  virtual void InitializeWorld(TWorld* World);
  virtual std::int32_t GetLayerCount();
  virtual TLayerAttributes GetLayerAttributes(std::int32_t Layer);
  virtual std::int32_t GetItemCount(std::int32_t Layer);
  virtual TXYRect GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item);
  virtual std::unique_ptr<TXYExtent> GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item);
  virtual bool ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt);
  virtual void ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect);

  bool ValidLayer(std::int32_t Layer);
  bool ValidItem(std::int32_t Layer, std::int32_t Item);
  TSchemaControl* View() const { return view_; }
  TWorld* GetWorld() const;
  TXYRect GetItemRectIn(TWorld* World, std::int32_t Layer, std::int32_t Item);
  std::unique_ptr<TXYExtent> GetItemExtentIn(TWorld* World, std::int32_t Layer, std::int32_t Item);
  TXYRect GetLayersRect(TWorld* World, TLayerAttributes Required, TLayerAttributes Excluded);
  void ComputeWorldMapping(TWorld* World, std::int32_t AxisModeA, std::int32_t AxisModeB, TXYPt& Centre,
                           double& Scale);
  void InitializeWorldMapping(TWorld* World, std::int32_t AxisModeA, std::int32_t AxisModeB);
  void ReinitializeWorld(TWorld* World);
  void SetWorldReferenceScale(TWorld* World);
  double GetReferenceScale(TWorld* World);
  void RedrawView();
  void ResetDrawingState(TWorld* World);
  void DrawLayers(TWorld* World, const TXYRect& UpdateRect, bool Normal, bool Xor);
  void PrintLayers(TWorld* World, const TXYRect& UpdateRect, bool Normal, bool Xor);
  void DrawXorItem(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect);
  void DrawItemClipped(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect);
  void SetSkippedItem(std::int32_t Layer, std::int32_t Item) { skipLayer_ = Layer, skipItem_ = Item; }
  void ClearSkippedItem() { SetSkippedItem(-1, -1); }
  // Only the view's SetSchema calls it.
  void AttachView(TSchemaControl* View);
  // The item's rectangle in World, normalised and widened by one device pixel on every side.
  TXYRect WidenedItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item);
  // Where the view's picture holds the item as the view last drew it (empty when it drew nothing
  // there since), taken out of the record: the next drawing records it again. An item changed,
  // moved, hidden or gone still covers that area until it is drawn anew.
  TXYRect TakeDrawnItemRect(std::int32_t Layer, std::int32_t Item);
  // The same for every item of the layer from First on.
  TXYRect TakeDrawnItemRects(std::int32_t Layer, std::int32_t First);

  bool ClipItems = false;
  // Runs after ReinitializeWorld has fitted World to the drawing: whoever asked for it (a frame, the
  // user's "zoom all"), the world now shows the whole drawing.
  std::function<void(TWorld*)> OnWorldReinitialized;
  TEventInitializeWorld OnInitializeWorld;
  TEventGetLayerCount OnGetLayerCount;
  TEventGetLayerAttributes OnGetLayerAttributes;
  TEventGetItemCount OnGetItemCount;
  TEventGetItemRect OnGetItemRect;
  TEventGetItemExtent OnGetItemExtent;
  TEventItemContainsPt OnItemContainsPt;
  TEventItemDraw OnItemDraw;

 private:
  void DrawLayersMasked(TWorld* World, const TXYRect& UpdateRect, TLayerAttributes Visible, bool Normal, bool Xor);
  TSchemaControl* view_ = nullptr;
  std::int32_t skipLayer_ = -1;
  std::int32_t skipItem_ = -1;
  // By layer and item: the widened rectangle each item had when it was last drawn in the view.
  std::vector<std::vector<TXYRect>> drawn_;
};

// A schema answered through its events, for pictures that need no class of their own.
class TStaticSchema : public TCustomStaticSchema {
 public:
  using TCustomStaticSchema::TCustomStaticSchema;
};

class TAbstractSchema : public TCustomStaticSchema {
 public:
  using TEventItemMouseButton = std::function<void(TAbstractSchema*, TSchemaControl*, std::int32_t, std::int32_t,
                                                   TMouseButton, TShiftState, TXYPt, bool&)>;
  using TEventItemMouseMove =
      std::function<void(TAbstractSchema*, TSchemaControl*, std::int32_t, std::int32_t, TShiftState, TXYPt, bool&)>;
  using TEventItemMouseNotify = std::function<void(TAbstractSchema*, TSchemaControl*, std::int32_t, std::int32_t)>;
  using TEventSchemaMouseButton =
      std::function<void(TAbstractSchema*, TSchemaControl*, TMouseButton, TShiftState, TXYPt, bool&)>;
  using TEventSchemaMouseMove = std::function<void(TAbstractSchema*, TSchemaControl*, TShiftState, TXYPt, bool&)>;
  using TEventSchemaNotify = std::function<void(TAbstractSchema*, TSchemaControl*)>;
  using TEventSchemaKey = std::function<void(TAbstractSchema*, TSchemaControl*, std::uint16_t&, TShiftState, bool&)>;
  using TEventSchemaKeyPress = std::function<void(TAbstractSchema*, TSchemaControl*, char&, bool&)>;
  using TEventXYCrossMove = std::function<void(TAbstractSchema*, TSchemaControl*, TXYPt)>;

  using TCustomStaticSchema::TCustomStaticSchema;

  virtual void SetHotItem(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item);
  virtual void DrawItem(std::int32_t, std::int32_t) {}
  virtual void RedrawItem(std::int32_t, std::int32_t) {}
  virtual void XorItem(std::int32_t, std::int32_t) {}
  virtual void InvalidateItem(std::int32_t, std::int32_t) {}
  // The items of the layer from First on, which the layer no longer has: what they drew goes.
  virtual void InvalidateItemsFrom(std::int32_t, std::int32_t) {}
  virtual void InvalidateAll() {}
  virtual void Update() {}
  virtual bool ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                             TShiftState Shift, TXYPt Pt);
  virtual bool ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                           TShiftState Shift, TXYPt Pt);
  virtual bool ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TShiftState Shift,
                             TXYPt Pt);
  virtual bool ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                              TShiftState Shift, TXYPt Pt);
  virtual bool ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                 TShiftState Shift, TXYPt Pt);
  virtual void ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item);
  virtual void ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item);
  virtual bool SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  virtual bool SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  virtual bool SchemaMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt);
  virtual bool SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  virtual bool SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  virtual void SchemaMouseEnter(TSchemaControl* Root);
  virtual void SchemaMouseLeave(TSchemaControl* Root);
  virtual bool SchemaKeyDown(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift);
  virtual bool SchemaKeyUp(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift);
  virtual bool SchemaKeyPress(TSchemaControl* Root, char& Key);
  virtual void XYCrossMove(TSchemaControl* Root, TXYPt Pt);
  virtual void XYCrossLeave(TSchemaControl* Root);

  void InvalidateLayer(std::int32_t Layer);
  void RefreshItem(std::int32_t Layer, std::int32_t Item);
  void RefreshLayer(std::int32_t Layer);
  void Refresh();
  bool ItemAtPtInLayer(TWorld* World, TLayerAttributes Required, std::int32_t Layer, TXYPt Pt, std::int32_t& Item);
  bool ItemAtPt(TWorld* World, TLayerAttributes Required, TXYPt Pt, std::int32_t& Layer, std::int32_t& Item);
  bool DispatchMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  bool DispatchMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  bool DispatchMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt);
  bool DispatchMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);
  bool DispatchMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt);

  std::int32_t HotLayer() const { return hotLayer_; }
  std::int32_t HotItem() const { return hotItem_; }

  TSchemaDispatchFlags DispatchFlags = 0;
  TEventItemMouseButton OnItemMouseDown, OnItemMouseUp, OnItemMouseClick, OnItemMouseDblClick;
  TEventItemMouseMove OnItemMouseMove;
  TEventItemMouseNotify OnItemMouseEnter, OnItemMouseLeave;
  TEventSchemaMouseButton OnSchemaMouseDown, OnSchemaMouseUp, OnSchemaMouseClick, OnSchemaMouseDblClick;
  TEventSchemaMouseMove OnSchemaMouseMove;
  TEventSchemaNotify OnSchemaMouseEnter, OnSchemaMouseLeave;
  TEventSchemaKey OnSchemaKeyDown, OnSchemaKeyUp;
  TEventSchemaKeyPress OnSchemaKeyPress;
  TEventXYCrossMove OnXYCrossMove;
  TEventSchemaNotify OnXYCrossLeave;

 protected:
  bool Fires() const { return (DispatchFlags & sdEvents) != 0; }

 private:
  using TItemStage = std::function<bool(std::int32_t, std::int32_t)>;
  bool DispatchButton(TSchemaControl* Root, const TItemStage& ItemStage, const std::function<bool()>& SchemaStage,
                      TXYPt Pt);
  std::int32_t hotLayer_ = -1;
  std::int32_t hotItem_ = -1;
};

// Carries the invalidation out against the view's drawing buffer and shows the view's cross-hair.
class TCustomSchema : public TAbstractSchema {
 public:
  explicit TCustomSchema(QObject* Owner = nullptr);

  void DrawItem(std::int32_t Layer, std::int32_t Item) override;
  void RedrawItem(std::int32_t Layer, std::int32_t Item) override;
  void XorItem(std::int32_t Layer, std::int32_t Item) override;
  void InvalidateItem(std::int32_t Layer, std::int32_t Item) override;
  void InvalidateItemsFrom(std::int32_t Layer, std::int32_t First) override;
  void InvalidateAll() override;
  void Update() override;
  void XYCrossMove(TSchemaControl* Root, TXYPt Pt) override;
  void XYCrossLeave(TSchemaControl* Root) override;

  void PlaceXYCross(TXYPt Pt);
  void RemoveXYCross();
  void RefreshXYCross();
  const TXYRect& PendingRect() const { return pending_; }
  // How many updates have repainted part of the drawing: it stays while nothing that is drawn
  // changes, however often the schema is updated.
  std::uint64_t DrawingChanges() const { return drawingChanges_; }

 private:
  // The view's world and edit interface when both exist, and a valid, visible item.
  bool EditTarget(std::int32_t Layer, std::int32_t Item, TWorld*& World, TSchemaEditInterface*& Edit);
  TXYRect pending_ = kEmptyXYRect;
  std::uint64_t drawingChanges_ = 0;
};

// The base of every view control: binds one schema and lets it reach the view's world, drawing
// buffer and paper colour.
class TSchemaControl : public QWidget {
 public:
  explicit TSchemaControl(QWidget* Parent = nullptr);
  ~TSchemaControl() override;

  virtual void SetSchema(TCustomStaticSchema* Value);
  virtual TWorld* GetWorld() { return nullptr; }
  virtual QWidget* GetViewerHandle() { return nullptr; }
  virtual TColor GetPaperColor() { return clWhite; }
  virtual QFont* GetFont() { return nullptr; }
  virtual TSchemaEditInterface* GetEditInterface() { return nullptr; }
  virtual void InitializeView() {}
  // The cross-hair of the views that have one; the base shows none.
  virtual void PlaceXYCross(TXYPt) {}
  virtual void RemoveXYCross() {}
  virtual void RefreshXYCross() {}

  TCustomStaticSchema* Schema() const { return schema_; }
  void NotifySchema(TSchemaNotify Kind, TSchemaControl* Root);

 private:
  TCustomStaticSchema* schema_ = nullptr;
};

}  // namespace velt
