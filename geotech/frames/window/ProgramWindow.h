#pragma once
// The skeleton every main window of the suite stands on: the canvas (schema, entry administrator,
// client and view) with its zoom/move and file toolbars and the status bar, the docked mode
// panels built from the program's mode table with the dialog-mode OK and Storno buttons, the
// docked "Editace" window, the stage toolbar of the programs with construction stages, the frame
// life cycle of the input modes with the activation of their layers, and the commands every
// window has (text and graphic output, picture and profile copies, the print client, the file
// commands, the timer, the first show and closing).
//
// A program window states its mode table and window kind, makes its layers and its frames, and
// overrides a hook where its own window really differs. It calls CreateWindowParts from its own
// constructor (the hooks are its own by then) and CloseWindowParts from its own destructor (its
// frames refer to its layers, which go before the skeleton's parts). Used on the main thread only.

#include "FClasses.h"
#include "QL_FileSide.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "VeltVystup.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QShowEvent;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TLayer_Common;
class TLayer_Prirazeni1D;
class TLayer_Profil1D;
class TNastaveniDesktop;
class TQelLayer;
class TQelFrame;
class TQLBase2D;
class TQLRadaBodu;
class TQLRozhrani2DList;
class TSubForm_NastaveniKresby;
class TSubForm_Prirazeni1D;
class TSubForm_Profil1D;

namespace velt {
class TGDESchema;
class TGDEAdmin;
class TGDEClient;
class TSchemaView;
class TToolbarZoomMove;
class TCustomGDESchemaLayer;

// No input mode; every program's mode 0 is the desktop (the drawing settings of the layers).
inline constexpr std::int32_t kNoMode = -1;
inline constexpr std::int32_t kDesktopMode = 0;

// What the skeleton does with a frame Make has made: hides it and then hands it to its layers
// (a frame set up before its layers know it), only hands it to its layers, or takes it as made
// (Make handed it to its layers itself, before it took the canvas and the document).
enum class TFrameFinish { HideAndConnect, Connect, AsMade };

// How a mode's frame comes about: Make builds it inside Parent and sets it up on the document;
// Connect hands it to the layers it drives (nullptr when the mode is left). Without Make the
// program's CreateFrame makes the frame; without Connect its SetModeLayersFrame connects it.
struct TModeFrame {
  std::function<QWidget*(QWidget* Parent)> Make;
  std::function<void(QWidget* Frame)> Connect;
  TFrameFinish Finish = TFrameFinish::HideAndConnect;
};

// What a frame made from the mode table takes besides the document (TProgramWindow::FrameOf).
enum TFrameTakes : unsigned {
  kTakesDocument = 0,
  kTakesCanvas = 1,  // the schema, its administrator and the view, before the document
  kTakesLayer = 2,   // its Layer: the layer it drives, before everything else
};

// One row of a window's mode table: a button of a mode panel and, where Item is given, a menu
// item of that panel's menu. Rows are listed in the panel's order; a mode may stand in several
// panels (each row a button of its own); Mode kModeSeparator leaves a gap in the panel instead,
// and a row without Button is a mode the program opens itself (ModeClick), with no button.
struct TModeRow {
  std::int32_t Mode;
  const char* Button;       // the button's name; nullptr: no button
  const char* Caption;      // button, menu item and "Editace - ..." caption
  const char* Item;         // the menu item's name; nullptr: no menu item
  bool NeedsData = false;   // the mode opens only once the program's base data are there
  std::int32_t Panel = 0;   // index in TProgramWindowKind::Panels
  TModeFrame Frame = {};    // the mode's frame; one row of a mode names it
  // What the button and the menu item do in place of ModeClick: a mode the program switches
  // itself, with no frame (its buttons are pressed by PressModeButton); empty: ModeClick.
  std::function<void()> Click = {};
};
inline constexpr std::int32_t kModeSeparator = -2;

// A docked mode panel and the menu that lists its modes.
struct TModePanel {
  const char* DockName;     // the tool window's name ("TW_Buttony")
  const char* DockCaption;  // its caption ("Data")
  const char* PanelName;    // the panel inside it that holds the buttons; nullptr: unnamed
  const char* MenuName;     // the menu's name ("MI_Data")
  const char* MenuCaption;  // the menu's caption ("&Data")
  const char* ToggleName;   // the item of "Panely nástrojů" that shows and hides it
  const char* ToggleCaption;
};

// The help menu's "about" item: "O aplikaci &<title>..." with the module's title, the name the
// caption and the file dialogs call the program by.
std::string AboutProgramCaption();

// What one program's window is besides its frames and layers.
struct TProgramWindowKind {
  std::vector<TModeRow> Modes;
  std::vector<TModePanel> Panels;  // the first holds OK and Storno
  const char* MenuBarName;         // "MM_Zirer"
  const char* AboutName;           // the help menu's "about" item (its text: AboutProgramCaption)
  std::string AppName;             // the per-user settings ("QEL_Zirer")
  TFileSideKind File;
  // Programs with construction stages: the stage toolbar after the zoom toolbar, its caption and
  // label; nullptr: none.
  const char* StageCaption = nullptr;
  const char* StageLabel = nullptr;
  // The status bar's panels: two for the cursor's X and Z (the canvas's Y over the height
  // exaggeration) and a third; false: the bare status bar.
  bool CoordinatePanels = false;
};

class TProgramWindow : public QMainWindow, public TQLMainCommands {
  Q_OBJECT
 public:
  explicit TProgramWindow(QWidget* Parent = nullptr);
  ~TProgramWindow() override;

  // The open document (nullptr only while starting).
  TQLBase* Document() const { return FileSide ? FileSide->Document() : nullptr; }
  // Whether a document is open; a program whose document is no TQLBase answers for itself.
  virtual bool HasDocument() const { return Document() != nullptr; }

  // A mode's button or menu item. The current mode keeps its frame; a mode the current frame may
  // not be left for, or that CanEnterMode refuses, leaves the current mode as it was. kNoMode
  // leaves the current mode.
  void ModeClick(std::int32_t Mode);
  // Makes Frame (just made for Mode) the current frame in the edit window, freeing the frame it
  // replaces; answers whether the change took place.
  bool SelectFrame(QWidget* Frame, std::int32_t Mode);
  // Whether the current frame may be left (a frame of the input layers answers itself).
  bool CanLeaveMode();
  // Frees the current frame; no mode is current afterwards.
  void LeaveCurrentMode();
  // The document's input check, with "Probíhá kontrola dat..." in the status bar meanwhile; what
  // it finds is shown as an error. True when it finds nothing (or there is no document).
  bool CheckDocumentData(TQLBase* Document);
  // The drawing toolbar and the "Zobrazení" item: shown with the input, hidden while a result
  // drawing is shown alone (the item then unchecked without its toggle, which would show it again).
  void ShowDrawingTools(bool Shown);
  // Shows Result alone (Alone) or every layer but Result with Active taking the mouse; the
  // drawing tools go with the input.
  void ShowResultLayerAlone(TQelLayer* Result, bool Alone, const std::vector<TQelLayer*>& Active);
  // Puts Document into Slot in place of the one there: the current frame goes first (it must not
  // outlive the document it edits), Bind lets the layers go of the old document and gives them
  // the new one, and a change of the new one shows in the caption. Answers the new document.
  template <class TDocument>
  TDocument* ReplaceDocument(std::unique_ptr<TDocument>& Slot, std::unique_ptr<TDocument> Document,
                             const std::function<void(std::type_identity_t<TDocument>*)>& Bind) {
    LeaveCurrentMode();
    Bind(nullptr);
    Slot = std::move(Document);
    TDocument* Doc = Slot.get();
    if (Doc) Doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
    Bind(Doc);
    return Doc;
  }
  // Checks the buttons of Mode, and only those.
  void PressModeButton(std::int32_t Mode);
  // Activates Layers (drawn above the others, in their order) and deactivates every other input
  // layer; the mouse goes to the first of Layers, or with ActiveLayersTakeClicks to all of them.
  void ActivateLayers(const std::vector<TQelLayer*>& Layers);

  std::int32_t CurrentMode() const { return FCurrentMode; }

  // The print's header texts: kinds 2 and 3 are the name and the description of the saved view
  // at Index while saved views are printed (empty otherwise); the others as the file side's.
  com::HRESULT GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) override;
  QWidget* CurrentFrame() const { return FCurrentFrame; }
  // The frame of Mode while Mode is current, else nullptr.
  QWidget* ModeFrame(std::int32_t Mode) const { return Mode == FCurrentMode ? FCurrentFrame : nullptr; }
  std::int32_t ModeCount() const { return static_cast<std::int32_t>(ModeButtons.size()); }
  // The mode's caption in the mode table.
  QString ModeCaption(std::int32_t Mode) const;

  // Whether the window may close: the frame, then the questions of normal or dialog mode.
  bool FormCloseQuery();
  // The world of the canvas is set up again (after a new document); by default fitted to the
  // whole drawing, keeping the axes the world was initialised with. An override that fits the
  // canvas's world other than through FitViewWorld calls ViewFitted afterwards.
  virtual void ReinitializeWorld();

  // Commands.
  // "&Mřížka...": the grid dialog on the schema; on OK the schema repaints.
  void GridDialogClick();
  // By default the document is its report's root.
  virtual void TextovyTiskExecute();
  void GrafickyTiskExecute();
  void CopyImageExecute();
  void CopyExecute();
  void PasteExecute();
  void TimerTimer();

  // Stages: the position of the active stage (1 the first, 0 without a document), a click on a
  // stage button (the stage becomes active when the frame may be left) and the buttons made
  // again from the document's stages.
  std::int32_t StagePosition() const;
  void TB_FazeClick(std::int32_t Position);
  void RebuildStageButtons();
  // The stage toolbar's add and delete buttons.
  virtual void TB_Faze_AddClick() {}
  virtual void TB_Faze_DelClick() {}
  // The delete button's questions: the frame may be left, a stage besides the last one exists and
  // the user agrees; the stage before the last becomes active when the last one is. True when the
  // caller now deletes the last stage.
  bool LastStageMayGo();
  // An edit still open in the current frame (a grid cell's editor, an input field) ends before
  // the stage changes, so that it goes into the stage it was made in: the toolbar's buttons take
  // no focus from it. False when the frame refused the value and kept the edit open.
  bool CommitOpenEdit();

  // The text-output command hands its report tree here; by default the report dialog shows it.
  std::function<void(report::IReportItem* Root)> OnShowOutput;
  // The graphic-output command hands its margins (mm) here; by default the print dialog runs.
  std::function<void(const TXYRect& Margins)> OnPrintGraphic;

  // Components the logic, the drivers and the tests use.
  TGDESchema* GDESchema = nullptr;
  TGDEAdmin* GDEAdmin = nullptr;
  TGDEClient* GDEClient = nullptr;
  TSchemaView* SchemaView = nullptr;
  QWidget* PN_Desktop = nullptr;  // the canvas area: the view and whatever stands beside it
  std::vector<QDockWidget*> ModeDocks;
  QWidget* ModePanel = nullptr;   // the first panel, with OK and Storno
  QDockWidget* TW_Edit = nullptr;
  QToolBar* TP_Edit = nullptr;
  QToolButton* TB_Editace = nullptr;
  QToolBar* TP_Soubory = nullptr;
  TToolbarZoomMove* ToolbarZoomMove = nullptr;
  QAction* MI_Zobrazeni = nullptr;
  QToolBar* TP_Faze = nullptr;
  QLabel* LA_Faze = nullptr;
  QToolButton* TB_Faze_Add = nullptr;
  QToolButton* TB_Faze_Del = nullptr;
  QStatusBar* SB_Main = nullptr;
  std::array<QLabel*, 3> SB_Panels{};
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
  // The first button and menu item of each mode.
  std::vector<QToolButton*> ModeButtons;
  std::vector<QAction*> ModeItems;
  // "Jazyk &aplikace", "Jazyk &výstupů" and the separator after them, at the head of "&Nastavení".
  QMenu* MI_Nastaveni_Jazyk = nullptr;
  QMenu* MI_Nastaveni_JazykVystupu = nullptr;
  QAction* MS_1 = nullptr;
  QAction* MI_Nastaveni_Schranka_Barvy = nullptr;
  // The grid items of "&Zadávání" (AddGridMenu).
  QAction* MI_Nastaveni_Zadavani_Krok = nullptr;
  QAction* MI_Nastaveni_Zadavani_ZobrazitMrizku = nullptr;
  QAction* ActCopyImage = nullptr;
  QAction* ActCopy = nullptr;
  QAction* ActPaste = nullptr;
  QAction* ActTextovyTisk = nullptr;
  QAction* ActGrafickyTisk = nullptr;
  QTimer* Timer = nullptr;

  TLayer_Common* LayerCommon = nullptr;
  std::unique_ptr<TNastaveniDesktop> Desktop;

  // The clipboard-colour flag ("Kopírovat obrázek barevně").
  static bool ClipboardInColor;
  // The edit window's frame size: the largest frame of the modes, grown by every frame made.
  std::int32_t FrameWidth = 0;
  std::int32_t FrameHeight = 0;
  // With KeepsWithinScreen or FramesScroll, the scrolled holder of the frames inside the edit window.
  QScrollArea* FrameScroll = nullptr;

 protected:
  // Builds the window from Kind with the program's document hooks: the file side, the mode
  // panels, the edit window, the toolbars, the status bar and the menus; then CreateLayers, the
  // edit window's size from the frame sizes of the modes, the timer, and the file side's dialog
  // mode. Called once from the program window's constructor.
  void CreateWindowParts(TProgramWindowKind Kind, TFileSideHooks Hooks,
                         const std::vector<std::int32_t>& FrameWidths, const std::vector<std::int32_t>& FrameHeights);
  // A menu of modes of its own (the analyses of a program, beside the panel's menu), before
  // "&Nastavení": each item selects its mode and becomes the mode's menu item.
  struct TModeMenuItem {
    std::int32_t Mode;
    const char* Name;
    const char* Caption;
  };
  QMenu* AddModeMenu(const char* Name, const char* Caption, const std::vector<TModeMenuItem>& Items);
  // Frees the frame, stores the recent files and the clipboard flag, stops the timer and leaves
  // the print administration. Called from the program window's destructor; once.
  void CloseWindowParts();
  // The schema repaints.
  void RefreshSchema();
  // A view's world on its initialisation: the screen's (tag 0) is fitted to Start, a print's or
  // a picture's (tags 1 to 3) to what View shows; Axes as the world's fitting takes them.
  // Margins: the room in millimetres on the paper that the screen's fit keeps beside Start (a
  // negative Y1 below it).
  void FitViewWorld(TWorld* World, bool& AdminProcessing, const TXYRect& Start, std::int32_t Axes, TSchemaView* View,
                    const TXYRect& Margins = {});
  // A second view of the schema right of the canvas's, a splitter between them, with a client of
  // its own on the administrator. Both worlds start as FitViewWorld fits them to Start (the
  // canvas's with Axes, the second's with SecondAxes); each view draws the layers Shown lets pass
  // (true: the canvas's view); a click on a view makes its client the active one and calls Clicked
  // (true: the canvas's view). The canvas's client stays the active one. The caller unbinds the
  // second view and client before the administrator goes.
  struct TSecondView {
    TGDEClient* Client;
    TSchemaView* View;
    QSplitter* Splitter;
  };
  TSecondView AddSecondView(const char* Name, const TXYRect& Start, std::int32_t Axes, std::int32_t SecondAxes,
                            std::function<bool(bool, const TCustomGDESchemaLayer*)> Shown,
                            std::function<void(bool)> Clicked);

  // Hooks. The program's layers are made (CreateWindowParts calls it after the menus).
  virtual void CreateLayers() = 0;
  // On the first show: the file named on the command line, else a new document.
  virtual void StartUp();
  // Makes and sets up the frame of a Mode whose row names no frame inside Parent.
  virtual QWidget* CreateFrame(std::int32_t Mode, QWidget* Parent);
  // Writes Frame (nullptr when the mode is left) into the layers of Mode; by default as the row of
  // Mode connects it, else the desktop's into the common layer.
  virtual void SetModeLayersFrame(std::int32_t Mode, QWidget* Frame);

  // Runs the set-up Steps of Frame, just made. A step that raises (an internal error while the
  // frame shows its first data) takes the frame with it, after Unlink has taken it from whatever
  // received it, and the error goes on: nothing else knows the frame yet, and left among the
  // window's children it would be destroyed after the layers it points to.
  template <class Unlink, class Steps>
  static void SetUpOrDrop(QWidget* Frame, Unlink&& TakeBack, Steps&& Do) {
    try {
      Do();
    } catch (...) {
      TakeBack();
      delete Frame;
      throw;
    }
  }
  // Frames for the mode table. A frame TFrame inside the edit window: with kTakesLayer it is given
  // Layer first, then Setup runs, with kTakesCanvas it takes the canvas, then the document, and
  // last Done; Layer (read when the frame is made, so a layer member made later will do) receives
  // it as its Frame.
  template <class TFrame>
  TModeFrame FrameOf(unsigned Takes, std::function<void(TFrame&)> Setup = {}, std::function<void(TFrame&)> Done = {}) {
    TModeFrame made;
    made.Make = [this, Takes, Setup = std::move(Setup), Done = std::move(Done)](QWidget* Parent) -> QWidget* {
      auto* frame = new TFrame(Parent);
      // Its layers receive it only once it is made (Connect): a frame that fails on the way has
      // reached none of them.
      SetUpOrDrop(frame, [] {}, [&] {
        if (Setup) Setup(*frame);
        if (Takes & kTakesCanvas) frame->SetSchema(GDESchema, GDEAdmin, SchemaView);
        frame->SetDocument(Document());
        if (Done) Done(*frame);
      });
      return frame;
    };
    return made;
  }
  template <class TFrame, class TLayer>
  TModeFrame FrameOf(TLayer* const& Layer, unsigned Takes, std::function<void(TFrame&)> Setup = {},
                       std::function<void(TFrame&)> Done = {}) {
    TLayer* const* layer = &Layer;
    TModeFrame made = FrameOf<TFrame>(
        Takes,
        [layer, Takes, Setup = std::move(Setup)](TFrame& Frame) {
          if constexpr (requires(TFrame& F, TLayer* L) { F.Layer = L; }) {
            if (Takes & kTakesLayer) Frame.Layer = *layer;
          }
          if (Setup) Setup(Frame);
        },
        std::move(Done));
    made.Connect = [layer](QWidget* Frame) { (*layer)->Frame = static_cast<TFrame*>(Frame); };
    return made;
  }
  // A frame TFrame of the input layers of Mode (SetUpInputFrame): Setup runs on it first and Done
  // last; Layer receives it as its Frame and it has Layer as its layer.
  template <class TFrame>
  TModeFrame InputModeFrame(std::int32_t Mode, bool Canvas, std::function<void(TFrame&)> Setup = {},
                            std::function<void(TFrame&)> Done = {}) {
    TModeFrame made;
    made.Make = [this, Mode, Canvas, Setup = std::move(Setup), Done = std::move(Done)](QWidget* Parent) {
      auto* frame = new TFrame(Parent);
      // The layers of Mode receive it as it is set up: a frame that fails on the way is taken from
      // them again before it goes.
      SetUpOrDrop(frame, [this, Mode] { SetModeLayersFrame(Mode, nullptr); }, [&] {
        if (Setup) Setup(*frame);
        SetUpInputFrame(Mode, frame, Canvas);
        if (Done) Done(*frame);
      });
      return static_cast<QWidget*>(frame);
    };
    made.Finish = TFrameFinish::AsMade;
    return made;
  }
  template <class TFrame, class TLayer>
  TModeFrame InputModeFrame(std::int32_t Mode, TLayer* const& Layer, bool Canvas, std::function<void(TFrame&)> Setup = {},
                            std::function<void(TFrame&)> Done = {}) {
    TModeFrame made = InputModeFrame<TFrame>(Mode, Canvas, std::move(Setup), std::move(Done));
    made.Connect = LayerAndFrame<TFrame>(Layer);
    return made;
  }
  // Connections for Connect: Layer receives the frame as its Frame (LayersOfFrame: each of Layers,
  // for a frame drawn by several layers, the section's and the plan's), and (LayerAndFrame) the
  // frame has Layer as its layer; an embankment's frame drives its outline's and its layers' layers.
  template <class TFrame, class TLayer>
  static std::function<void(QWidget*)> LayerOfFrame(TLayer* const& Layer) {
    TLayer* const* layer = &Layer;
    return [layer](QWidget* Frame) { (*layer)->Frame = static_cast<TFrame*>(Frame); };
  }
  template <class TFrame, class... TLayers>
  static std::function<void(QWidget*)> LayersOfFrame(TLayers* const&... Layers) {
    return [... layers = &Layers](QWidget* Frame) { (((*layers)->Frame = static_cast<TFrame*>(Frame)), ...); };
  }
  template <class TFrame, class TLayer>
  static std::function<void(QWidget*)> LayerAndFrame(TLayer* const& Layer) {
    TLayer* const* layer = &Layer;
    return [layer](QWidget* Frame) {
      (*layer)->Frame = static_cast<TFrame*>(Frame);
      if (Frame) (*layer)->Frame->Layer = *layer;
    };
  }
  template <class TFrame, class TLayer, class TVrstvy>
  static std::function<void(QWidget*)> NasepLayersAndFrame(TLayer* const& Layer, TVrstvy* const& Vrstvy) {
    TLayer* const* layer = &Layer;
    TVrstvy* const* vrstvy = &Vrstvy;
    return [layer, vrstvy](QWidget* Frame) {
      auto* frame = static_cast<TFrame*>(Frame);
      (*layer)->Frame = frame;
      (*vrstvy)->Frame = frame;
      if (frame) {
        frame->Layer = *layer;
        frame->VrstvyLayer = *vrstvy;
      }
    };
  }
  // Frame with what its mode does besides making and connecting it: Prepare runs before the frame
  // is made, Connected after the frame was handed to its layers (nullptr: the mode is left).
  static TModeFrame AroundFrame(TModeFrame Frame, std::function<void()> Prepare,
                                std::function<void(QWidget*)> Connected = {});
  // The first row of Mode in Modes, for a table built in parts (a shared window lays the rows out,
  // the program names the frames of its own); an internal error when Mode has no row.
  static TModeRow& ModeRow(std::vector<TModeRow>& Modes, std::int32_t Mode);
  // The desktop's frame (CreateDesktopFrame) and the soils frame (CreateSoilsFrame), Setup running
  // first; Finish as the program's other frames.
  TModeFrame DesktopModeFrame(TFrameFinish Finish = TFrameFinish::HideAndConnect);
  TModeFrame SoilsModeFrame(bool Rigid, std::function<void()> Setup = {},
                            TFrameFinish Finish = TFrameFinish::HideAndConnect);
  // The one-dimensional profile's frames (CreateProfil1DFrame, CreatePrirazeni1DFrame), the
  // layers receiving them; Done runs on the frame once it has the document.
  TModeFrame Profil1DModeFrame(TLayer_Profil1D* const& Layer, TLayer_Prirazeni1D* const& Prirazeni,
                               std::function<void(TSubForm_Profil1D&)> Done = {});
  TModeFrame Prirazeni1DModeFrame(TLayer_Prirazeni1D* const& Layer, std::function<void(TSubForm_Prirazeni1D&)> Done = {});
  // The desktop frame inside Parent: the settings of the whole picture on the canvas, then the
  // program's pages (AddDesktopPages).
  TSubForm_NastaveniKresby* CreateDesktopFrame(QWidget* Parent);
  // A frame of the input layers just made for Mode: the layers of Mode receive it, then, with
  // Canvas, it takes the canvas, and last the document. Answers the frame.
  QWidget* SetUpInputFrame(std::int32_t Mode, QWidget* Frame, bool Canvas);
  // The soils frame, or with Rigid the rigid bodies' frame, on the document.
  QWidget* CreateSoilsFrame(QWidget* Parent, bool Rigid);
  // The one-dimensional profile's frames on the document: the interfaces (on the canvas, with the
  // assignment layer that draws the profile column) and the soil assignment.
  QWidget* CreateProfil1DFrame(QWidget* Parent, TLayer_Profil1D* Layer, TLayer_Prirazeni1D* Prirazeni);
  QWidget* CreatePrirazeni1DFrame(QWidget* Parent, TLayer_Prirazeni1D* Layer);
  // After a profile was pasted: the interface, soil-assignment and soils frames take the document
  // again.
  void GiveFrameThePastedProfile();
  virtual void AddDesktopPages(TSubForm_NastaveniKresby&) {}
  // Whether Mode may open now; shows why not. By default, a mode that needs data opens when
  // HasBaseData answers true, else the message of MissingDataText.
  virtual bool CanEnterMode(std::int32_t Mode);
  virtual bool HasBaseData() const { return true; }
  virtual std::string MissingDataText() const { return {}; }
  // The frame of Mode is current: the program shows, hides and activates the mode's layers.
  virtual void ModeEntered(std::int32_t Mode);
  // The output file menu's actions (the dialog-mode file menu holds the two outputs).
  virtual std::vector<QAction*> FileOutputActions();
  // Further submenus of "&Nastavení" before "&Schránka".
  virtual void AddSettingsMenus(QMenu& Nastaveni);
  // "&Zadávání" with the schema's grid snapping and grid display (ShowFirst: the display first),
  // checked as the schema has them, and "&Mřížka...".
  void AddGridMenu(QMenu& Nastaveni, bool ShowFirst);
  // The picture copy: by default the canvas alone.
  virtual void CopyPicture(TColorConversions& Conversions);
  // The graphic output's margins (mm) and its printing; by default the canvas alone.
  virtual TXYRect GraphicMargins();
  virtual void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins);
  // Runs after the text output, while the document still counts as busy with its output.
  virtual void TextOutputDone() {}
  // Whether the profile may be copied and pasted now.
  virtual bool ProfileCopyAllowed();
  // The profile was pasted into the document: the frame shows it.
  virtual void ProfilePasted() {}
  // The stage buttons follow the active stage; a program with stages also refreshes its frame.
  virtual void StageChanged();

  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  // The canvas shows the window's fit of the model now: until the user zooms or moves the view,
  // the view follows the model after every change of the drawing (at the next tick of Timer) and
  // the canvas's new size (a mode's frame of another height, a resized window), fitted again by
  // ReinitializeWorld.
  void ViewFitted();
  // Whether the canvas shows the window's own fit of the model: the user has not zoomed or moved
  // the view since. The fit may lag behind the drawing's last change until the next tick of Timer.
  bool ShowsOwnFit() const { return ShowsLastFit(); }
  // Whether the canvas's world is being changed by the window itself: its fit of the model (at
  // start, after a document was read or made, the view following the model) or the mapping kept
  // over the canvas's new size. A change at any other time is someone's zoom or move, which is what
  // a program storing the user's view keeps.
  bool ViewChangedByWindow() const;
  // Whether the fit ReinitializeWorld would make at the canvas's present size is the one shown;
  // by default the whole drawing's.
  virtual bool FitStillShown();
  // The view follows now what it would follow once the present event is done: a canvas narrowed
  // for a print (a result view beside it) prints what the screen shows.
  void FollowModelNow();

  // Set by a window whose frames may be taller than a screen: the frames then scroll inside the
  // edit window, and the window never opens or grows beyond the screen's available area.
  bool KeepsWithinScreen = false;
  // Set by a window one of whose frames asks for more height than the edit window is made for:
  // the frames scroll inside the edit window (as with KeepsWithinScreen), which then leaves the
  // drawing and the mode list beside it the room the window was laid out for.
  bool FramesScroll = false;
  // The window's size cut down to the screen's available area (its frame included).
  void FitIntoScreen();

 public:
  // The panel of buttons a mode dock holds (inside its scroll area).
  static QWidget* DockPanel(QDockWidget* Dock);

 protected:

  // Which layers take mouse clicks on activation (see ActivateLayers), and a layer that keeps
  // its clicks whatever the mode.
  bool ActiveLayersTakeClicks = false;
  TQelLayer* LayerKeepingClicks = nullptr;

  TProgramWindowKind FKind;
  std::vector<QToolButton*> FStageButtons;

 private:
  void CreateModePanels();
  void CreateMenus();
  void CreateStageToolbar();
  void CreateCoordinatePanels();
  void StatusInfo(std::int32_t Kind, bool Valid, double X, double Y);
  void FirstShow();
  // The row of Mode that names its frame; nullptr: the program makes it.
  const TModeRow* FrameRow(std::int32_t Mode) const;
  // The frame of Mode as its row or the program makes it, hidden and connected to its layers.
  QWidget* MakeModeFrame(std::int32_t Mode, QWidget* Parent);

  // The view follows the model while its mapping is the one the last fit left.
  void FollowModel();
  struct TFitShown {
    bool Valid = false;
    TXYPt Centre{};
    double Scale = 0;
  };
  bool ShowsLastFit() const;
  bool ShowsFit(const TFitShown& Fit) const;
  // The canvas's world was fitted to the drawing other than by ReinitializeWorld.
  void WorldReinitialized(TWorld* World);
  TFitShown FFit;
  // The fit the view followed when the current frame was shown.
  TFitShown FFitAtEntry;
  bool FFollowPending = false;
  bool FFollowing = false;
  bool FOwnFit = false;
  // The window fits its canvas to the model of its own accord (not at anyone's command).
  bool FFittingItself = false;
  bool FCanvasResized = false;
  // The canvas's drawing changes the view last followed (TCustomSchema::DrawingChanges).
  std::uint64_t FMeasuredChanges = 0;
  std::uint64_t FFitCount = 0;

  std::vector<std::pair<std::int32_t, QToolButton*>> FButtons;
  TFileSideHooks FHooks;
  QWidget* FCurrentFrame = nullptr;
  std::int32_t FCurrentMode = kNoMode;
  bool FShown = false;
  bool FClosed = false;
  // The user's input reached the canvas area or the zoom toolbar since the last tick.
  void NoteViewInput(QObject* Watched);
  // The caption's mark compared with the job's file once the user's input reached the view.
  void NotePendingViewInput();
  bool FViewInput = false;
  QObject* FInputWatch = nullptr;
};

// The name of the main length unit ("m" when it has none), and a number with two decimals, as
// the status bar and the rulers show them.
std::string LengthUnitName();
std::string Fixed2(double Value);

// One item of the auxiliary layer of a two-dimensional program: items 0 and 1 the dotted vertical
// limits of the model at its x range (with AtEntry a dot at the height where the first interface
// starts, the first point of Entered or 0), item 2 the x scale along Lowest (display units, the
// height exaggeration applied by the caller) and the reference plane with, once Interfaces holds a
// row, the elevation labels of Bottom and of the first interface's ends; the common settings say
// what is drawn. Text of TextHeight mm.
void DrawModelLimitsItem(TWorld& World, std::int32_t Item, const TQLBase2D& Document, const TQLRozhrani2DList* Interfaces,
                         double Bottom, double Lowest, bool AtEntry, const TQLRadaBodu* Entered, double TextHeight);

// A layer goes from the canvas and its print, or comes back.
void HideLayer(TCustomGDESchemaLayer* Layer);
void ShowLayer(TCustomGDESchemaLayer* Layer);

}  // namespace velt
