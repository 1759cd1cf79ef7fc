#pragma once
// The plate program's main window: one plate model, its input and result desktops (one MDI area
// each, shown by the processor mode), the tool window "Zadávání" with the fifteen input modes,
// their add, edit and delete sub-modes and the active load case, the generator and the analysis,
// the window commands, and the ".fds" data file through the suite's file side.
//
// It stands on the program-window skeleton (file side, menus, print client, output commands); the
// desktops take the canvas's place and every view shows the shared drawing through a client of
// its own. The canvas layers of the model, loads and results, the input dialogs and the table
// panels come with the inputs: until then the layers are absent, the panels empty and their
// commands do nothing. Created and freed by the program's driver on the main thread, once per run.

#include "DS_Const.h"
#include "ProgramWindow.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QMdiArea;
class QMenu;
class QStackedWidget;
class QToolButton;
class TActivationMonitor;
class TCustomSettingsAdmin;
class TDesktop;
class TDesktopForm;
class TMinimizePanel;
class TToolbarPlacer;
class TCursorList;
namespace velt {
class TToolbarSelect;
}
class TFZatStavBase;
class TFKombinaceBase;

namespace velt::plate {

class TDSData;
class IDSAdminView;
class TColorSets;
class TDesktop_Pre;
class TDesktop_Post;
class TForm_Tables;
class TForm_Child;
struct TDSDrawingWindow;
struct TDSPointWindow;
class TForm_HodnotaVBode;
struct TResultDrawing;
struct TResultMarker;

inline constexpr std::int32_t kInputModeCount = 15;

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TDSData* Model() const { return FModel.get(); }

  // Modes. SetProcessorMode: 0 none, 1 input, 2 results (without results "Nebyl proveden
  // výpočet!" and input). SetInputMode: -1..14. SetEditMode: 0 none, 1 add, 2 edit, 3 delete;
  // EndEntry ends the administrator's running entry when the sub-mode is left.
  void SetProcessorMode(std::int32_t Mode);
  void SetInputMode(std::int32_t Mode);
  void SetEditMode(std::int32_t Mode, bool EndEntry);
  // The active load case's combo filled from the model; the active load case by its index in the
  // model's list (-1 none), with the load inputs its code admits.
  void RefillLoadCaseCombo();
  void SetActiveLoadCase(std::int32_t Index);
  // The code of the active load case (0 none).
  std::int32_t ActiveLoadCode() const;

  // File.
  // Reads a data file or old DOS data (".000"); true when a model was installed.
  bool OpenFile(const std::string& Path);
  void SetModel(std::unique_ptr<TDSData> Model);
  void ClearDesktopsAndSettings();
  void ResetDesktopsAndSettings();
  // Everything behind the data file's header, and its reading (installs the model). The writing
  // answers the warning of window settings it could not write (empty when all were written).
  std::string WriteFileBody(TStream& Stream);
  void ReadFileBody(TStream& Stream, std::int32_t Version, const std::string& Name);

  // Commands.
  void GeneratorExecute();
  void VypocetExecute();
  void NewViewExecute();
  void CloseViewsExecute();
  void TablesExecute();
  void ArrangeExecute(std::int32_t Kind);
  void DebugSortExecute();

  // True when a view of the current desktop that is not minimised draws the mesh (never in
  // processor mode 0).
  bool AnyViewShowsMesh() const;
  // A load case or a combination got another number or went (New nullptr): every result view and
  // stored result setting set that shows it follows, or shows nothing.
  void LoadCaseReplaced(const TFZatStavBase* Old, const TFZatStavBase* New);
  void CombinationReplaced(const TFKombinaceBase* Old, const TFKombinaceBase* New);
  void OptionsExecute();
  // The property assignment by a pattern item of the mode's kind (1 to 3): the picker waits as
  // PickForm for the pattern's number; AssignPropertiesFrom runs the assignment from it.
  void StartPropertyAssignment();
  void AssignPropertiesFrom(std::int32_t Number);
  void EndPropertyAssignment();
  // The assignment of the pattern's properties to the selected items (input mode, pattern number).
  std::function<void(std::int32_t Mode, std::int32_t Number)> AssignDialog;
  // The modeless window that waits for a pick on the drawing (nullptr when none).
  QPointer<QWidget> PickForm;
  // Line entry while lines are added: the line kind's button and menus, the arc or circle method
  // and the direction, from the administrator's entry settings; the buttons' clicks cycle them.
  void UpdateLineKindButtons();
  void UpdateLineMethodButton();
  void UpdateDirectionButton();
  void SetLineKind(std::int32_t Kind);
  void TB_TypLinieClick();
  void TB_ObloukClick();
  void TB_SmerObloukuClick();

  TForm_Tables* GetTableWindow() const;
  QWidget* GetTablePanel() const;
  // The table window tells when it is made and when it goes ("&Tabulky" is checked meanwhile).
  void TableWindowMade(bool Made);

  com::HRESULT GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) override;
  bool HasDocument() const override { return FModel != nullptr; }
  void TextovyTiskExecute() override;

  // The before-analysis question; true goes on (without one the analysis runs at once).
  std::function<bool()> PredVypoctemDialog;

  // "&Importovat" -> "Formát &DXF": after the save question, a drawing picked in the open dialog
  // becomes the new task, named after it with ".fds" (the first save asks for the name). The
  // drawing that cannot be read leaves the task as it was.
  void AI_File_Import_DXFExecute();
  // "&Exportovat" -> "Formát &DXF": the file from the save dialog, then the kinds to write.
  void AI_File_Export_DXFExecute();
  QAction* AI_File_Import_DXF = nullptr;
  QAction* AI_File_Export_DXF = nullptr;

  std::int32_t SavedInputMode = 1;
  std::int32_t InputMode = -1;
  std::int32_t EditMode = 0;
  std::int32_t ProcessorMode = 0;
  bool ModeChanging = false;

  QMdiArea* MdiPre = nullptr;
  QMdiArea* MdiPost = nullptr;
  QStackedWidget* Desktops = nullptr;
  TMinimizePanel* MP_Main = nullptr;
  std::unique_ptr<TDesktop_Pre> DesktopPre;
  std::unique_ptr<TDesktop_Post> DesktopPost;
  std::unique_ptr<TActivationMonitor> ActivationMonitor;
  // The view that was current last, whatever window is current now.
  QPointer<TForm_Child> LastView;
  // The places of the file, analysis, zoom and selection toolbars, kept under "Toolbars" from one run to the
  // next.
  std::vector<std::unique_ptr<TToolbarPlacer>> ToolbarPlacers;
  // Input, result, line and point setting sets.
  TCustomSettingsAdmin* SettingsAdminPreprocesor = nullptr;
  TCustomSettingsAdmin* SettingsAdminPostprocesor = nullptr;
  TCustomSettingsAdmin* SettingsAdminHodnotyNaLinii = nullptr;
  TCustomSettingsAdmin* SettingsAdminHodnotyVBode = nullptr;

  QDockWidget* TW_Preprocesor = nullptr;
  std::array<QToolButton*, kInputModeCount> InputButtons{};
  QToolButton* TB_Add = nullptr;
  QToolButton* TB_Edit = nullptr;
  QToolButton* TB_Delete = nullptr;
  QToolButton* TB_ZatAdd = nullptr;
  QToolButton* TB_ZatEdit = nullptr;
  QToolButton* TB_ZatDel = nullptr;
  QToolButton* TB_Prototyp = nullptr;
  QToolButton* TB_Mazani = nullptr;
  QToolButton* TB_PrirVlastnosti = nullptr;
  QToolButton* TB_TypLinie = nullptr;
  QToolButton* TB_Oblouk = nullptr;
  QToolButton* TB_SmerOblouku = nullptr;
  QComboBox* CX_AktZS = nullptr;
  QToolBar* TP_Vypocet = nullptr;
  // The graphic administrator's selection bar.
  TToolbarSelect* TP_Select = nullptr;
  // The cursors of the layers' user modes, by number: 1 add, 2 add active, 3 edit, 4 edit
  // active, 5 delete, 6 delete active (item 0 is the plain arrow).
  TCursorList* CursorList = nullptr;
  QMenu* PM_TypLinie = nullptr;
  QMenu* PM_TypOblouku = nullptr;
  QMenu* PM_TypKruznice = nullptr;
  QMenu* PM_Smer = nullptr;
  QMenu* MI_Topologie = nullptr;
  QMenu* MI_Zatizeni = nullptr;
  QMenu* MI_Dimenzace = nullptr;
  QMenu* MI_Okna = nullptr;
  QMenu* MI_Debug = nullptr;
  // The load menus of "&Zatížení": nodes, lines, macro-elements, free point, line, area.
  std::array<QMenu*, 6> MI_ZatizeniLoads{};
  QAction* AI_Vypocet_Preprocesor = nullptr;
  QAction* AI_Vypocet_Postprocesor = nullptr;
  QAction* AI_Vypocet_Generator = nullptr;
  QAction* AI_Vypocet_Vypocet = nullptr;
  QAction* AI_Window_Tabulky = nullptr;
  QAction* AI_Window_NoveHodnotyVBode = nullptr;
  QAction* AI_Window_NoveHodnotyNaLinii = nullptr;

 protected:
  // The model layers of the schema, the input manager's view of the window and its dialogs.
  void CreateLayers() override;
  void StartUp() override;
  void ReinitializeWorld() override;
  bool ProfileCopyAllowed() override { return false; }
  // The DXF import and export submenus before the print commands.
  std::vector<QAction*> FileOutputActions() override;
  // The graphic print and the picture copy of the current view (they come with the result
  // output); without a current view they say so.
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void CopyPicture(TColorConversions& Conversions) override;

 private:
  TProgramWindowKind WindowKind();
  void CreateDesktops();
  void CreateInputPanel();
  void CreateProgramMenus();
  TDesktop* CurrentDesktop() const;
  void ActiveClientChanged(TDesktopForm* Form);
  // The window the graphic print and the picture copy take: the current one, unless it is a graph
  // or a point window that follows nothing yet (its page would be empty) or there is none; then the
  // view the user last looked at on the shown desktop.
  TDesktopForm* OutputForm() const;
  void RefreshDrawing();
  void UpdateSubModeButtons();
  void CreateLineEntryMenus();
  void CreateCursorList();
  // Every view window of both desktops.
  void ForEachView(const std::function<void(TForm_Child&)>& Action);

  void ResultSourceReplaced(const std::vector<std::int32_t>& Kinds, std::int32_t Old, const std::int32_t* New);

  std::unique_ptr<TDSData> FModel;

 public:
  // The layer of the input mode takes the entry of the sub-mode (add, edit, delete); the
  // deletion of the selected items and the prototype of the input mode's kind.
  void ActivateLayerMode();
  // The input manager and the administrator's events let go of the window before it goes.
  void DetachModelInput();
  // The status panels of the entry: a point, a radius, an arc height or an angle (Kind 0 nothing,
  // 1 empty, 2 show; others are internal errors "DS_Form_Main" 43 and 44).
  void PlateStatusInfo(std::int32_t Kind, std::int32_t EntryKind, TXYPt Pt, double Value);
  void DeleteSelectedOfMode();
  // The pick of the assignment's pattern on the drawing, and the item picked (its index).
  void ActivateAssignmentPick();
  void AssignmentPicked(std::int32_t Index);
  void PrototypeOfMode();
  // Before the first addition of nodes, lines or macro-elements in a model: its prototype dialog,
  // whose confirmation the model keeps. False when the user cancelled it.
  bool PrototypeConfirmedForAdding();
  // The drawing flags of the view whose world this is, or whose print or picture it draws (nil for
  // another world).
  const TPreprocessorDrawFlags* DrawingFlagsOf(TWorld* World);
  std::unique_ptr<IDSAdminView> AdminView;
  // The three colour sets with the one in use (read with the options).
  std::unique_ptr<TColorSets> ColorSets;

  // The value-at-a-point windows: their hooks into this window with their markers on the
  // drawing, and a new one on the result desktop.
  void InstallPointWindows();
  void NewPointWindowExecute();
  // What the result view whose world this is shows (no settings for another world), and the nine
  // result layers after the load layers with the picks of the window waiting as PickForm.
  TResultDrawing ResultDrawingOf(TWorld* World);
  // The view whose world this is: its screen world, or a print's or picture's world that carries
  // the screen world's user value (each view's screen world is marked with the view).
  TForm_Child* ViewOfWorld(TWorld* World);
  void AttachResultLayers();
  // The markers of the desktop's value-at-a-point and values-along-a-line windows (empty: none).
  std::function<void(std::vector<TResultMarker>& Points, std::vector<TResultMarker>& Lines)> ResultMarkers;
};

// The state of a view window as its graphic print and picture copy read it.
TDSDrawingWindow PrintedDrawingOf(const TForm_Main& Main, TForm_Child& View);
// The same of a value-at-a-point window.
TDSPointWindow PrintedPointsOf(const TForm_Main& Main, const TForm_HodnotaVBode& Window);

}  // namespace velt::plate
