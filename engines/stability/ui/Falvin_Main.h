#pragma once
// The slope-stability program's main window: the open document on the canvas, the eleven input
// modes whose frames sit in the docked "Editace" window, the construction-stage toolbar, the
// auxiliary layer (world limits, scale, reference plane), text and graphic output, copying of the
// picture and of the profile, and the header texts the print administration asks for.
//
// Its file side, the one the earth-pressure window has too (TQLFileSide): the ".qst" data file
// (header, document, desktop settings), the file name and the caption, the recent files and
// folders, the question before modified data are lost (new, open, recent file, closing), the
// dialog-mode file menu and the import of old DOS data through the outside converter.
//
// The analysis mode and the interface export use classes of their own (the analysis frame, its
// two canvas layers and their drawing settings, the export dialog); the window reaches them
// through AnalysisConnection(), whose defaults stand in until they are connected.
//
// Created and freed by the program's driver on the main thread, once per run.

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
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TLayer_Common;
class TLayer_Kotvy2D;
class TLayer_Nasep;
class TLayer_Prirazeni2D;
class TLayer_Pritizeni;
class TLayer_Profil2D;
class TLayer_Rozhrani;
class TLayer_VrstvyNaspu;
class TLayer_Voda2D;
class TLayer_Zarez;
class TNastaveniDesktop;
class TQelLayer;
class TQelNastaveni;
class TStabBase;
class TSubForm_NastaveniKresby;

namespace velt {
class TGDESchema;
class TGDEAdmin;
class TGDEClient;
class TSchemaView;
class TToolbarZoomMove;
class TCustomGDESchemaLayer;
}  // namespace velt

namespace velt::stab {

class TForm_Main;

// Where the window meets the analysis mode and the interface export. Each member has a stand-in
// default; the program connects the real classes by assigning the members before the window is
// made (the layers are made in the window's constructor).
struct TAnalysisConnection {
  // Adds the analysis layer, then the analysis-output layer, to the schema's layer collection;
  // Settings is the analysis layer's drawing-settings object for the desktop (nullptr: none).
  std::function<void(TGDESchema& Schema, TQelLayer*& Analysis, TQelLayer*& Output,
                     TQelNastaveni*& Settings)>
      CreateLayers;
  // Hands both layers the document (nullptr while there is none).
  std::function<void(TQelLayer* Analysis, TQelLayer* Output, TStabBase* Document)> SetLayersDocument;
  // The analysis frame inside Parent; it is a TQelFrame when it wants the document, the schema,
  // the stage changes and the leave question.
  std::function<QWidget*(QWidget* Parent, TForm_Main& Form)> CreateFrame;
  // Writes the frame into both layers (nullptr when the mode is left).
  std::function<void(TQelLayer* Analysis, TQelLayer* Output, QWidget* Frame)> SetLayersFrame;
  // The desktop frame's page "Smyková plocha" for the analysis layer.
  std::function<void(TSubForm_NastaveniKresby& Frame, TQelLayer* Analysis)> AddSettingsPage;
  // The interface-export dialog on the document.
  std::function<void(QWidget* Parent, TStabBase& Document)> ExecuteExport;
};
TAnalysisConnection& AnalysisConnection();
// The defaults: empty layers, a panel that says the analyses are not available, no settings page
// and an export command that says the same.
void ResetAnalysisConnection();
// Connects the analysis frame, its slip-surface layers and their settings page, and the interface
// export dialog.
void ConnectAnalysisMode();

// The window's mode numbers.
enum TStabMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = 1,
  kModeNasep = 2,
  kModeZarez = 3,
  kModeZeminy = 4,
  kModeTuhaTelesa = 5,
  kModePrirazeni = 6,
  kModeKotvy = 7,
  kModePritizeni = 8,
  kModeVoda = 9,
  kModeVypocet = 10,
};
inline constexpr std::int32_t kModeCount = 11;
// The sets of anchor columns and surcharge kinds the program offers.
inline constexpr std::int32_t kStabKotvyColumns = 246;
inline constexpr std::int32_t kStabPritizeniKinds = 254;

class TForm_Main : public QMainWindow, public TQLMainCommands {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The print client (index 0 the file title, 1 the project description) and the file
  // operations are the shared main-window commands' (TQLMainCommands).
  com::HRESULT GetDocumentText(std::int32_t Index, std::string* Text) { return GetPrintText(Index, 0, Text); }
  com::HRESULT MarkModified() { return PrintDataChanged(); }

  TStabBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TStabBase> Document);
  void SelectMode(std::int32_t Mode);
  bool CanLeaveMode();
  std::int32_t CurrentMode() const { return FCurrentMode; }
  QWidget* CurrentFrame() const { return FCurrentFrame; }
  void UpdateLayers();
  void ActivateLayers(const std::vector<TQelLayer*>& Layers);
  void PressModeButton();
  void RebuildStageButtons();
  void StageChanged();
  void UpdateRulers();

  // The file operations (TQLFileCommands) are the file side's, shared with the earth-pressure
  // window.
  // Whether the window may close (the frame, then the questions of normal or dialog mode).
  bool FormCloseQuery();

  // The world of a view's world object is set up again (the canvas after a new document).
  void ReinitializeWorld();

  // Commands.
  void TextovyTiskExecute();
  void GrafickyTiskExecute();
  void CopyImageExecute();
  void CopyExecute();
  void PasteExecute();
  void ExportDXFExecute();
  void TimerTimer();
  void TB_Faze_AddClick();
  void TB_Faze_DelClick();
  void TB_FazeClick(std::int32_t Position);
  void ExportovatRozhraniClick();
  void GridDialogClick();

  // The text-output command hands its report tree here; by default the report dialog shows it.
  std::function<void(report::IReportItem* Root)> OnShowOutput;

  // Components the logic and the tests use.
  TGDESchema* GDESchema;
  TGDEAdmin* GDEAdmin;
  TGDEClient* GDEClient;
  TSchemaView* SchemaView;
  TGDEClient* GDEClientVysledky;
  TSchemaView* SV_Vysledky;
  QDockWidget* TW_Daridovuv;
  QDockWidget* TW_Edit;
  QToolBar* TP_Edit;
  QToolButton* TB_Editace;
  QToolBar* TP_Faze;
  QLabel* LA_Faze;
  QToolButton* TB_Faze_Add;
  QToolButton* TB_Faze_Del;
  QToolBar* TP_Soubory;
  TToolbarZoomMove* ToolbarZoomMove;
  QStatusBar* SB_Main;
  std::array<QLabel*, 3> SB_Panels{};
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  std::array<QToolButton*, kModeCount> ModeButtons{};
  std::array<QAction*, kModeCount> ModeItems{};
  QAction* MI_Soubor_ExportovatRozhrani;
  QAction* MI_Nastaveni_Zadavani_Krok;
  QAction* MI_Nastaveni_Zadavani_ZobrazitMrizku;
  QAction* MI_Nastaveni_Schranka_Barvy;
  QAction* ActCopyImage;
  QAction* ActCopy;
  QAction* ActPaste;
  QAction* ActTextovyTisk;
  QAction* ActGrafickyTisk;
  QAction* ActExportDXF;
  QTimer* Timer;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Common* LayerCommon = nullptr;
  TCustomGDESchemaLayer* LayerPomocny = nullptr;
  TLayer_Rozhrani* LayerRozhrani = nullptr;
  TLayer_Profil2D* LayerProfil = nullptr;
  TLayer_Nasep* LayerNasep = nullptr;
  TLayer_VrstvyNaspu* LayerVrstvyNaspu = nullptr;
  TLayer_Zarez* LayerZarez = nullptr;
  TLayer_Prirazeni2D* LayerPrirazeni = nullptr;
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_Voda2D* LayerVoda = nullptr;
  TQelLayer* LayerVypocet = nullptr;
  TQelLayer* LayerVypocetVystup = nullptr;
  std::unique_ptr<TNastaveniDesktop> Desktop;

  // The clipboard-colour flag ("Kopírovat obrázek barevně").
  static bool ClipboardInColor;
  // The minimum client size of the edit window.
  std::int32_t FrameWidth = 0;
  std::int32_t FrameHeight = 0;

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  void CreateLayers();
  void BindLayers(TStabBase* Document);
  void CreateMenus();
  void CreateModeButtons();
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);
  void InitializeResultWorld(TWorld* World, bool& AdminProcessing);
  void StatusInfo(std::int32_t Kind, bool Valid, double X, double Y);
  TLayerAttributes LocalAttributes(bool Canvas, std::int32_t Layer, TLayerAttributes Attributes);
  QWidget* CreateFrame(std::int32_t Mode);
  void SetModeLayersFrame(std::int32_t Mode, QWidget* Frame);
  void ShowStageInterfaces(bool Previous);
  void LeaveCurrentMode();
  void HideLayer(TCustomGDESchemaLayer* Layer);
  void ShowLayer(TCustomGDESchemaLayer* Layer);
  void SetupDesktopFrame(TSubForm_NastaveniKresby& Frame);
  void RefreshSchema();
  std::int32_t StagePosition() const;
  void FirstShow();
  // The auxiliary layer.
  std::int32_t PomocnyItemCount();
  void PomocnyItemDraw(TWorld* World, std::int32_t Item);

  std::unique_ptr<TStabBase> FDocument;
  QWidget* FCurrentFrame = nullptr;
  std::int32_t FCurrentMode = kModeNone;
  std::vector<QToolButton*> FStageButtons;
  bool FShown = false;
};

// The application name under which the window keeps its settings (the clipboard-colour flag, the
// recent files).
inline constexpr char kStabAppName[] = "QEL_Stab";
// The program's data file.
inline constexpr std::int32_t kStabFileKind = 0x10000005;
inline constexpr std::int32_t kStabFileVersion = 1;
// The converter of old DOS data, in the converter folder.
inline constexpr char kStabConverter[] = "FalvinDos";

}  // namespace velt::stab
