#pragma once
// The three toolbars of graphic data entry: zoom and move, scrolling of the active view, and
// selection (the selection targets by layer, how and what to select). Each serves at most one
// data-entry administrator, which knows its toolbars through a TGDEAdminToolbars and tells them
// when to refresh; a toolbar asks the administrator for its state whenever it refreshes and calls
// the administrator's commands when clicked.
//
// Neither side owns the other: the toolbars belong to their window, the administrator keeps
// references to them; destroying either side detaches it. Main thread only.

#include "RCToolbars.h"
#include "VGLSchem.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QToolButton;

namespace velt {

class TGDEAdminToolbars;

// What the selection toolbar needs of one layer of the administrator's schema.
class IGDEToolbarLayer {
 public:
  virtual ~IGDEToolbarLayer() = default;
  virtual bool GetSelectable() const = 0;
  virtual bool GetMarked() const = 0;
  // Keeps a layer that is not selectable unmarked.
  virtual void SetMarked(bool Value) = 0;
  virtual std::int32_t GetGlyphOrder() const = 0;
  virtual QImage GetGlyph() const = 0;
  virtual std::string GetHint() const = 0;
};

// What the toolbars need of the data-entry administrator.
class IGDEToolbarAdmin {
 public:
  virtual ~IGDEToolbarAdmin() = default;
  virtual TGDEAdminToolbars& GetGDEToolbars() = 0;

  // Mode 0 zoom or move, repeated; 1 once; 2 select; 3, 4 entry.
  virtual std::int32_t GetMode() const = 0;
  virtual void SetMode(std::int32_t Mode) = 0;
  virtual void ResetMode() = 0;
  // 0 zoom in at a point, 1 zoom out at a point, 2 zoom to a window, 3 move by dragging.
  virtual std::int32_t GetZoomMoveKind() const = 0;
  virtual void SetZoomMoveKind(std::int32_t Kind) = 0;
  // Zoom of the active client about its centre: 0 in, 1 out.
  virtual void Zoom(std::int32_t Direction) = 0;
  virtual void ZoomToAll() = 0;
  virtual void ZoomPrevious() = 0;
  virtual bool HasActiveClient() const = 0;
  // The view of the active client, or null.
  virtual TSchemaControl* GetActiveView() const = 0;

  // 0 when no layer is marked for selection, else 1 + SelectBy.
  virtual std::int32_t GetSelectSubKind() const = 0;
  // 0 by point, 1 by strike, 2 by rectangle, 3 by rhomboid.
  virtual std::int32_t GetSelectBy() const = 0;
  virtual void SetSelectBy(std::int32_t Value) = 0;
  virtual bool GetSelectOverlaps() const = 0;
  virtual void SetSelectOverlaps(bool Value) = 0;
  // 0 select, 1 deselect, 2 invert (also the argument of SelectAll and SelectEvery).
  virtual std::int32_t GetSelectAction() const = 0;
  virtual void SetSelectAction(std::int32_t Value) = 0;
  virtual void SelectAll(std::int32_t Action) = 0;
  virtual void SelectEvery(std::int32_t Action) = 0;

  // The layers of the attached schema (none without one).
  virtual std::int32_t GetLayerCount() const = 0;
  virtual IGDEToolbarLayer* GetLayer(std::int32_t Index) = 0;
};

// The toolbars' pictures and hints by resource number (1000 to 1007, 1100 to 1107, 1200 to 1217):
// 16 x 16 with transparency; a null image and an empty hint for another number.
QImage GDEToolbarGlyph(int Id);
QString GDEToolbarHint(int Id);

class TGDEToolbar : public TStandardToolbar {
  Q_OBJECT
 public:
  TGDEToolbar(const QString& Caption, QWidget* Parent);
  IGDEToolbarAdmin* Admin() const { return admin_; }
  // Only the administrator's toolbar set calls this (through its references).
  virtual void SetAdmin(IGDEToolbarAdmin* Admin);

 protected:
  TSchemaControl* GetActiveView() const { return admin_ ? admin_->GetActiveView() : nullptr; }
  // Leaves the administrator's toolbar set; every descendant's destructor calls it first.
  void LeaveAdmin();
  // A button of resource number Id whose click calls OnClick with the button.
  QToolButton* AddGDEButton(int Id, bool Toggle, int Tag, std::function<void(QToolButton*, int)> OnClick);

 private:
  friend class TGDEAdminToolbars;
  IGDEToolbarAdmin* admin_ = nullptr;
};

enum TToolbarZoomMoveButton : std::uint8_t {
  tbzmZoomIn, tbzmZoomOut, tbzmZoomRect, tbzmMove, tbzmZoomInCenter, tbzmZoomOutCenter, tbzmZoomToAll,
  tbzmZoomPrevious
};
using TToolbarZoomMoveButtons = std::uint32_t;  // bit n: member n

class TToolbarZoomMove : public TGDEToolbar {
  Q_OBJECT
 public:
  explicit TToolbarZoomMove(QWidget* Parent = nullptr);
  ~TToolbarZoomMove() override;
  void SetAdmin(IGDEToolbarAdmin* Admin) override;
  TToolbarZoomMoveButtons Used() const { return used_; }
  void SetUsed(TToolbarZoomMoveButtons Value);

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;

 private:
  void ModeClick(QToolButton* Button, int Tag);
  void ZoomClick(int Tag);
  void ZoomToAllClick();
  void PreviousClick();
  TToolbarZoomMoveButtons used_ = 255;
};

enum TToolbarScrollButton : std::uint8_t {
  tbscPageLeft, tbscLineLeft, tbscLineRight, tbscPageRight, tbscPageUp, tbscLineUp, tbscLineDown, tbscPageDown
};
using TToolbarScrollButtons = std::uint32_t;

class TToolbarScroll : public TGDEToolbar {
  Q_OBJECT
 public:
  explicit TToolbarScroll(QWidget* Parent = nullptr);
  ~TToolbarScroll() override;
  void SetAdmin(IGDEToolbarAdmin* Admin) override;
  TToolbarScrollButtons Used() const { return used_; }
  void SetUsed(TToolbarScrollButtons Value);

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;

 private:
  void HorizontalClick(int Code);
  void VerticalClick(int Code);
  TToolbarScrollButtons used_ = 255;
};

enum TToolbarSelectButton : std::uint8_t {
  tbslArrow, tbslByPoint, tbslByStrike, tbslByRectangle, tbslByRhomboid, tbslOverlaps, tbslActionSelect,
  tbslActionDeselect, tbslActionInvert, tbslSelectAll, tbslDeselectAll, tbslInvertAll, tbslSelectEvery,
  tbslDeselectEvery, tbslInvertEvery, tbslSelectSpecial, tbslSelectList
};
using TToolbarSelectButtons = std::uint32_t;
// Every button but the three that act on every selectable layer whether marked or not.
inline constexpr TToolbarSelectButtons kToolbarSelectUsedDefault = 102399;
// At most this many layers have a button.
inline constexpr int kToolbarSelectLayers = 16;

class TToolbarSelect : public TGDEToolbar {
  Q_OBJECT
 public:
  explicit TToolbarSelect(QWidget* Parent = nullptr);
  ~TToolbarSelect() override;
  void SetAdmin(IGDEToolbarAdmin* Admin) override;
  TToolbarSelectButtons Used() const { return used_; }
  void SetUsed(TToolbarSelectButtons Value);

  // Lists the schema's layers again: at most 16, from the last layer down, ordered by
  // GlyphOrder (on equal order the later layer first).
  void RelistLayers();
  // Layer button i + 1 takes the glyph and the hint of listed layer i.
  void RefreshLayerButtons();
  int LayerCount() const { return count_; }
  // The schema index of listed layer I.
  int ListedLayer(int I) const { return I >= 0 && I < count_ ? listed_[static_cast<size_t>(I)] : -1; }

  std::function<void(TToolbarSelect* Sender)> OnSelectSpecial;
  std::function<void(TToolbarSelect* Sender)> OnSelectList;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;

 private:
  IGDEToolbarLayer* Listed(int I) const;
  void ArrowClick();
  void LayerClick(QToolButton* Button, int Tag);
  void SelectByClick(int Tag);
  void OverlapsClick(QToolButton* Button);
  void ActionClick(int Tag);
  void AllClick(int Tag);
  void EveryClick(int Tag);
  TToolbarSelectButtons used_ = kToolbarSelectUsedDefault;
  // Listed layers by their index in the schema, in button order: an index outlives a removed
  // layer harmlessly until the next relisting.
  std::array<int, kToolbarSelectLayers> listed_{};
  int count_ = 0;
  std::array<QToolButton*, kToolbarSelectLayers> layerButtons_{};
};

// The administrator's references to its three toolbars (none owned). Refresh requests name the
// toolbars by bits: 1 zoom and move, 2 scroll, 4 select.
class TGDEAdminToolbars {
 public:
  explicit TGDEAdminToolbars(IGDEToolbarAdmin* Admin) : admin_(Admin) {}
  ~TGDEAdminToolbars();
  TGDEAdminToolbars(const TGDEAdminToolbars&) = delete;
  TGDEAdminToolbars& operator=(const TGDEAdminToolbars&) = delete;
  // Takes the source's three toolbars (each through its setter).
  void Assign(const TGDEAdminToolbars& Source);

  TToolbarZoomMove* ZoomMove() const { return zoomMove_; }
  TToolbarScroll* Scroll() const { return scroll_; }
  TToolbarSelect* Select() const { return select_; }
  // The toolbar held so far is released; a toolbar serving another administrator leaves that
  // administrator's set first.
  void SetZoomMove(TToolbarZoomMove* Value);
  void SetScroll(TToolbarScroll* Value);
  void SetSelect(TToolbarSelect* Value);
  // Forgets the toolbar without telling it (it is leaving on its own).
  void Remove(const TGDEToolbar* Toolbar);

  void UpdateVisible(int Bits);
  void UpdateEnabled(int Bits);
  void UpdateDown(int Bits);
  void RefreshLayerButtons(int Bits);
  void RelistLayers(int Bits);

 private:
  template <class T>
  void Set(T*& Field, T* Value);
  IGDEToolbarAdmin* admin_;
  TToolbarZoomMove* zoomMove_ = nullptr;
  TToolbarScroll* scroll_ = nullptr;
  TToolbarSelect* select_ = nullptr;
};

}  // namespace velt
