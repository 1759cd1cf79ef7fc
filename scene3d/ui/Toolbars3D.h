#pragma once
// The eight dockable toolbars of a 3-D scene: zoom, move/rotate, 3-D view, translate, rotate,
// selection, coordinate system and view parameters. Each is bound to at most one administrator,
// which keeps it in its toolbar set (TToolbars3D) and tells it when to refresh; a toolbar asks the
// administrator for its states whenever it refreshes and calls the administrator when clicked.
// Neither side owns the other. Main thread only.

#include "Administrator3D.h"
#include "RCToolbars.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QToolButton;

namespace velt::scene3d {

// The toolbars' pictures and hints by resource number (2000 to 2707): 16 x 16 with transparency;
// a null image and an empty hint for another number.
QImage Toolbar3DGlyph(int Id);
QString Toolbar3DHint(int Id);

// A Used set: bit n is member n of the toolbar's button enumeration.
using TToolbar3DUsed = std::uint32_t;

class TToolbar3D : public TStandardToolbar {
  Q_OBJECT
 public:
  TToolbar3D(const QString& Caption, TToolbar3DUsed Used, QWidget* Parent);
  TCustomAdministrator3D* Administrator() const { return administrator_; }
  // Only the administrator's toolbar set calls this: stores A and refreshes the enabled and down
  // states.
  virtual void SetAdministrator(TCustomAdministrator3D* A);
  // A button is visible exactly when its value is in Used.
  TToolbar3DUsed Used() const { return used_; }
  void SetUsed(TToolbar3DUsed V);
  TCustomSchema3D* GetSchema() const;
  TSchema3DControl* GetActiveView() const;

 protected:
  // A button of resource number Id; its click calls OnClick with the button (checked state after
  // the click) and its tag.
  QToolButton* Add3DButton(int Id, bool Toggle, int Tag, std::function<void(QToolButton*, int)> OnClick);
  void AddSeparator3D();
  // Empties this toolbar's slot in its administrator's set; each destructor calls it first.
  void LeaveAdministrator();
  // Whether the toolbar is bound and the administrator is in zoom/move mode 0 or 1.
  bool InTempMode() const;
  void StoreAdministrator(TCustomAdministrator3D* A) { administrator_ = A; }
  bool InUsed(int Value) const { return Value >= 0 && Value < 32 && ((used_ >> Value) & 1u); }

 private:
  TCustomAdministrator3D* administrator_ = nullptr;
  TToolbar3DUsed used_;
};

enum TToolbar3DZoomButton : std::uint8_t {
  tbzZoomIn, tbzZoomOut, tbzZoomRect, tbzZoomInCenter, tbzZoomOutCenter, tbzZoomToAll, tbzZoomPrevious
};
class TToolbar3DZoom : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DZoom(QWidget* Parent = nullptr);
  ~TToolbar3DZoom() override;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;
  virtual void ZoomModeClick(QToolButton* Button, int Tag);
  virtual void ZoomCenterClick(int Tag);
  virtual void ZoomAllClick();
  virtual void ZoomPreviousClick();

};

enum TToolbar3DMoveRotateButton : std::uint8_t { tbmrMoveXY, tbmrMoveZ, tbmrRotate };
class TToolbar3DMoveRotate : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DMoveRotate(QWidget* Parent = nullptr);
  ~TToolbar3DMoveRotate() override;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;
  virtual void MoveRotateClick(QToolButton* Button, int Tag);

};

enum TToolbar3DView3DButton : std::uint8_t {
  tbv3dOrtho, tbv3dPerspective, tbv3dDefault3D, tbv3dLeft, tbv3dRight, tbv3dFront, tbv3dBack, tbv3dBottom, tbv3dTop
};
class TToolbar3DView3D : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DView3D(QWidget* Parent = nullptr);
  ~TToolbar3DView3D() override;
  // The standard view a view button's tag shows under a world's rotation order; -1 for an order
  // without views.
  static std::int32_t RemapViewKind(std::int32_t Tag, std::int32_t RotationOrder);

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;
  virtual void ProjectionClick(int Tag);
  virtual void ViewClick(int Tag);

};

enum TToolbar3DTranslateButton : std::uint8_t {
  tbtrPageLeft, tbtrLineLeft, tbtrLineRight, tbtrPageRight, tbtrPageUp, tbtrLineUp, tbtrLineDown, tbtrPageDown,
  tbtrFront, tbtrBack
};
class TToolbar3dTranslate : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3dTranslate(QWidget* Parent = nullptr);
  ~TToolbar3dTranslate() override;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  virtual void TranslateClick(int Tag);

};

enum TToolbar3DRotateButton : std::uint8_t { tbroLeft, tbroRight, tbroUp, tbroDown };
class TToolbar3DRotate : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DRotate(QWidget* Parent = nullptr);
  ~TToolbar3DRotate() override;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  virtual void RotateClick(int Tag);

};

enum TToolbar3DSelectButton : std::uint8_t {
  tbslArrow, tbslByPoint, tbslByStrike, tbslByRectangle, tbslByRhomboid, tbslOverlaps, tbslActionSelect,
  tbslActionDeselect, tbslActionInvert, tbslSelectAll, tbslDeselectAll, tbslInvertAll, tbslSelectEvery,
  tbslDeselectEvery, tbslInvertEvery, tbslSelectSpecial, tbslSelectList
};
// Every button but the three that act on every selectable layer whether selecting or not.
inline constexpr TToolbar3DUsed kToolbar3DSelectUsedDefault =
    0x1FFFF & ~((1u << tbslSelectEvery) | (1u << tbslDeselectEvery) | (1u << tbslInvertEvery));
inline constexpr int kToolbar3DSelectLayers = 16;

class TToolbar3DSelect : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DSelect(QWidget* Parent = nullptr);
  ~TToolbar3DSelect() override;
  void SetAdministrator(TCustomAdministrator3D* A) override;
  // Lists the schema's first 16 layers, the highest on the first layer button.
  void UpdateLayers();
  // Layer button I + 1 takes the glyph and the hint of listed layer I.
  void UpdateLayerButtons();
  int ListedCount() const { return listedCount_; }
  TSchema3DLayer* Listed(int I) const { return I >= 0 && I < listedCount_ ? listed_[size_t(I)] : nullptr; }
  static int GetUsedButton(TToolbar3DSelectButton V) { return V == tbslArrow ? 0 : V + 16; }

  std::function<void(TToolbar3DSelect*)> OnSelectSpecial, OnSelectList;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;
  virtual void ArrowClick(QToolButton* Button);
  virtual void LayerClick(QToolButton* Button, int Tag);
  virtual void SelectByClick(int Tag);
  virtual void OverlapsClick(QToolButton* Button);
  virtual void ActionClick(int Tag);
  virtual void AllClick(int Tag);
  virtual void EveryClick(int Tag);
  virtual void DoSelectSpecial();
  virtual void DoSelectList();

 private:
  bool InSelect() const;
  int listedCount_ = 0;
  std::array<TSchema3DLayer*, kToolbar3DSelectLayers> listed_{};
  std::array<QToolButton*, kToolbar3DSelectLayers> layerButtons_{};
};

enum TToolbar3DSourSysButton : std::uint8_t {
  tbssAdd, tbssUserAdd, tbssSelect, tbssXYPlane, tbssYZPlane, tbssXZPlane, tbssOffset, tbssSnap
};
class TToolbar3DSourSys : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DSourSys(QWidget* Parent = nullptr);
  ~TToolbar3DSourSys() override;
  void SetAdministrator(TCustomAdministrator3D* A) override;
  int DropDownWidth() const;
  void SetDropDownWidth(int W);
  TDropDown97* List() const { return list_; }
  // Fills the list with the global system and the schema's systems, the active one selected.
  void UpdateSSList();

  std::function<void(TToolbar3DSourSys*)> OnUserAdd;
  // Replaces the offset dialog: receives the current offset and may change it.
  std::function<void(TToolbar3DSourSys*, double&)> OnGetOffsetSS;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;
  virtual void AddClick(QToolButton* Button);
  virtual void DoUserAdd();
  virtual void SSChange();
  virtual void SSDropDown();
  virtual void PlaneClick(int Tag);
  virtual void OffsetClick();
  virtual void SnapClick(QToolButton* Button);

 private:
  TDropDown97* list_ = nullptr;
  // The schema's system index of each list item after the global one: systems the schema gives
  // as missing have no item, so the items that follow keep their own systems.
  std::vector<std::int32_t> listedSS_;
  // While the list is refilled its change event does nothing.
  bool fillingList_ = false;
};

enum TToolbar3DViewParamButton : std::uint8_t { tbvpWired, tbvpSolid, tbvpLightDirection };
class TToolbar3DViewParam : public TToolbar3D {
  Q_OBJECT
 public:
  explicit TToolbar3DViewParam(QWidget* Parent = nullptr);
  ~TToolbar3DViewParam() override;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;
  bool GetButtonDown(int Index) override;
  virtual void ModelTypeClick(int Tag);
  virtual void LightDirectionClick();

};

}  // namespace velt::scene3d
