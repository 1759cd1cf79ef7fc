#pragma once
// The plate program's two desktops and their windows: the input desktop with its views
// ("Zadávání %d") and the one table window ("Tabulky", kept in a band along the bottom), and the
// result desktop with its views ("Výsledky %d"). A view shows the main window's drawing through a
// client of its own on the main window's entry administrator and keeps, in its item, the view it
// showed when its window went, so that the next window of the item shows the same. The items are
// stored in the data file with the desktop.
//
// Everything here lives on the main thread; the windows reach the main window through
// MainWindowOf, which the main window sets while it lives.

#include "DS_Settings.h"
#include "ComPtr.h"
#include "FormatIntf.h"
#include "THladina.h"
#include "DS_Items.h"
#include "KVNumber.h"
#include "RCDesktop.h"
#include "VGLUnits.h"

#include <array>
#include <memory>
#include <optional>

#include <cstdint>
#include <functional>

class QLabel;
class QResizeEvent;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TCustomDropDown;
class TSettingsToolbar;

namespace velt {
class TGDEClient;
class TSchemaView;
class TCustomStaticSchema;
class TWorld;
}  // namespace velt

namespace velt::units {
class IFU_Base;
}

namespace velt::plate {

class TForm_Main;

// The main window the desktops' windows belong to (nullptr when none).
TForm_Main* MainWindowOf();
void SetMainWindowOf(TForm_Main* Window);

// What a view window showed when its window went: the world's axes, visible rectangle, centre
// and scale.
struct TSavedView {
  std::int32_t AxisModeA = 0;
  std::int32_t AxisModeB = 0;
  TXYRect Rect{0, 0, 0, 0};
  TXYPt Centre{0, 0};
  double Scale = 0;
  bool operator==(const TSavedView&) const = default;
};

// The item of every view window.
class TItem_Child : public TDesktopItem {
  VELT_CLASS(TItem_Child)
 public:
  TItem_Child() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void SaveFormState(TDesktopForm* Form) override;

  bool ViewSaved = false;
  TSavedView SavedView;
};

class TItem_Pre : public TItem_Child {
  VELT_CLASS(TItem_Pre)
 public:
  TItem_Pre();
  // The window goes first: it watches the settings.
  ~TItem_Pre() override { DestroyForm(); }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // What the view draws; owned, stored with the item.
  std::unique_ptr<TPreprocessorSettings> Settings;
};

class TItem_Post : public TItem_Child {
  VELT_CLASS(TItem_Post)
 public:
  TItem_Post();
  ~TItem_Post() override { DestroyForm(); }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // What the view shows; owned, stored with the item.
  std::unique_ptr<TPostprocessorSettings> Settings;
  // The first result window of a model shows a default result once it has one to show.
  bool NeedsDefaultResult = true;
  // The format of the current quantity's values and of the values written beside directions;
  // not stored.
  com::ComPtr<format::IFloatFormatAttr> ValueFormat;
  com::ComPtr<format::IFloatFormatAttr> DirectionFormat;
  // The colour levels of the area and iso-line drawing: the level values, a colour per band (per
  // level for iso-lines), the hatch of each band for monochrome output, the width of each iso-line
  // (mm). Not stored: rebuilt by the refresh.
  THladiny Levels;
  std::vector<std::int32_t> LevelColors;
  std::vector<TValueHatch> LevelFills;
  std::vector<double> LevelWidths;
  void ClearLevels();
};

// The numbering of new view windows, restarted whenever a model is installed.
void ResetViewCounters();

// A view window: the main window's drawing in its own view. An input view draws by its item's
// input settings; a result view adds the choice of the result source, the quantity and the area
// and value modes above the drawing.
class TForm_Child : public TDesktopForm, public IPlateSettingsWindow {
  Q_OBJECT
  VELT_DESKTOP_FORM(TForm_Child)
 public:
  explicit TForm_Child(QWidget* Owner = nullptr);
  ~TForm_Child() override;

  TItem_Child* ChildItem() const;
  TItem_Pre* PreItem() const;
  TItem_Post* PostItem() const;
  TGDEClient* GDEClient = nullptr;
  TSchemaView* SchemaView = nullptr;
  bool ViewInitialised = false;
  // The view was restored from its item's saved view and not moved since (so the saved view
  // stays as it was read, without the rounding of the screen's mapping).
  bool ViewRestored = false;
  // Set while the window changes its own controls.
  bool Updating = false;

  // A result view's first source: the first combination's extreme results, else the first load
  // case, else none; once per item.
  void ChooseDefaultResult();
  // Each stores a changed value in the result settings and tells the model its display changed.
  void SetResultSource(std::int32_t Kind, std::int32_t Number);
  void SetQuantity(std::int32_t Quantity);
  void SetAreaMode(std::int32_t Mode);
  void SetValuesMode(std::int32_t Mode);
  // The reaction bits (node Pz, Mx, My, line pz, mt, sums of pz and mt), the direction mode and
  // its labels.
  void SetReactionFlags(std::uint8_t Flags);
  void SetDirectionsMode(std::int32_t Mode);
  void SetDirectionLabels(bool Labels);
  // Whether the view shows a layer of the shared drawing: the value and direction layers (10, 11,
  // 15, 16) only in result views that draw them.
  bool ShowsLayer(std::int32_t Layer) const;
  // The controls from the settings; Flags bit 0: the result source changed, bit 1: the levels.
  void RefreshView(std::uint32_t Flags) override;
  // The extremes of the current quantity in the current result source (quantities 0 to 11; none
  // for the design results and other quantities).
  std::optional<TMinMaxRec> GetExtremes() const { return ExtremesOf(-1); }
  // The same for Quantity (-1: the current one).
  std::optional<TMinMaxRec> ExtremesOf(std::int32_t Quantity) const;
  // The levels of the area mode from the extremes of the current quantity.
  void BuildLevels();
  // The direction values' format: the shear unit's for the qmax modes, the moment unit's for the
  // principal moments, its decimals fitted to the span of m1 and m2 of a load case or combination.
  void SetDirectionFormat();
  // The display unit of a result quantity 0 to 11 (nullptr for the others).
  static units::IFU_Base* QuantityUnit(std::int32_t Quantity);

  QWidget* PN_PostProcesor = nullptr;
  // The colour scale of a result view and its view above the extremes.
  TCustomStaticSchema* StaticSchemaSkala = nullptr;
  TSchemaView* StaticSchemaSkalaView = nullptr;
  // The scale's world again (the panel's size may have changed) and its picture.
  void RepaintScale();
  QLabel* LA_Min = nullptr;
  QLabel* LA_Max = nullptr;
  QLabel* LA_Units = nullptr;

  QToolBar* TP_ZatPripad = nullptr;
  QToolBar* TP_Plosne = nullptr;
  TCustomDropDown* CX_Zatizeni = nullptr;
  TCustomDropDown* CX_Velicina = nullptr;
  TCustomDropDown* CX_Plosne = nullptr;
  TCustomDropDown* CX_Hodnoty = nullptr;
  // The view's setting sets and, on its first custom button, the drawing settings.
  TSettingsToolbar* TP_Settings = nullptr;
  // "Nastavení kresby": the drawing flags of the view in their dialog; on OK the view and the
  // model's display follow.
  void DrawingSettingsClick();
  QToolBar* TP_Reakce = nullptr;
  std::array<QToolButton*, 7> TB_Reakce{};
  QToolBar* TP_Smery = nullptr;
  QToolButton* TB_SmeryPopis = nullptr;
  TCustomDropDown* CX_Smery = nullptr;

  // The world of the view: the screen's from the saved view, else the model's extent, else
  // (-1, -1)-(11, 11); a print's or a picture's shows what the screen shows.
  void InitializeWorld(TWorld* World, bool& AdminProcessing);
  void Activated() override;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};

// The table window of the input desktop: the table panel of the current input mode (the panels
// come from the tables of the inputs; a mode without one leaves the window empty).
class TItem_Tables : public TDesktopItem {
  VELT_CLASS(TItem_Tables)
 public:
  TItem_Tables();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

class TForm_Tables : public TDesktopForm {
  Q_OBJECT
  VELT_DESKTOP_FORM(TForm_Tables)
 public:
  explicit TForm_Tables(QWidget* Owner = nullptr);
  ~TForm_Tables() override;

  // Makes the panel of the main window's input mode afresh; the window's caption becomes the
  // panel's. Without a panel for the mode the window stays empty with its caption.
  void RebuildPanel();
  QWidget* Panel = nullptr;
  // The panel's cell editor gives up the focus when another window becomes active.
  void Deactivated() override;

  // The panel of an input mode under the active load case's code (nullptr: none yet); the tables
  // of the inputs install it.
  static std::function<QWidget*(std::int32_t Mode, std::int32_t LoadCode, QWidget* Parent)>& PanelMaker();
  // The caption of an input mode's panel, "" for none; a load mode with a code it has no panel
  // for is internal error "DS_Form_Tables" 1 to 3.
  static std::string PanelCaption(std::int32_t Mode, std::int32_t LoadCode);

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  QWidget* FHost = nullptr;
  QVBoxLayout* FLayout = nullptr;
};

class TDesktop_Pre : public TDesktopWithTable {
  Q_OBJECT
 public:
  TDesktop_Pre(QMdiArea* Area, TMinimizePanel* Panel, QMenu* WindowMenu);
  ~TDesktop_Pre() override;

 protected:
  void DoCreateDefault() override;
};

class TDesktop_Post : public TDesktopWithTables {
  Q_OBJECT
 public:
  TDesktop_Post(QMdiArea* Area, TMinimizePanel* Panel, QMenu* WindowMenu);
  ~TDesktop_Post() override;
  // Once the desktop shows: the result drawing of the default desktop made the active window, as
  // what the user looks at first (the empty charts made after it would be active otherwise).
  void ActivateDefaultView();

 protected:
  void DoCreateDefault() override;

 private:
  TDesktopItem* defaultView_ = nullptr;
};

// The window and item classes the stored desktops name.
void RegisterDesktopClasses();

}  // namespace velt::plate
