#pragma once
// The earth-pressure program's main window: the open document on the canvas, the ten input modes
// whose frames sit in the docked "Editace" window, text and graphic output, copying of the
// picture and of the profile, the ".qtl" data file and the header texts the print administration
// asks for.
//
// Each mode keeps its own frame field while its frame is shown; the analysis mode shows the
// result layer alone, without the zoom toolbar. Created and freed by the program's driver on the
// main thread, once per run.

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
class QDockWidget;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TLayer_Common;
class TLayer_Prirazeni1D;
class TLayer_Pritizeni;
class TLayer_Profil1D;
class TLayer_Riruz;
class TLayer_Voda;
class TLayer_ZirerVypocet;
class TLayer_Zirer_TvarKce;
class TNastaveniDesktop;
class TQelLayer;
class TSubForm_NastaveniKresby;
class TZirerBase;

namespace velt {
class TGDESchema;
class TGDEAdmin;
class TGDEClient;
class TSchemaView;
class TToolbarZoomMove;
class TCustomGDESchemaLayer;
}  // namespace velt

namespace velt::zirer {

// The window's mode numbers.
enum TZirerMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeGeometrie = 4,
  kModeRiruz = 5,
  kModeVoda = 6,
  kModePritizeni = 7,
  kModeNastaveni = 8,
  kModeVypocet = 9,
};
inline constexpr std::int32_t kModeCount = 10;
// The surcharge kinds the program offers.
inline constexpr std::int32_t kZirerPritizeniKinds = 0xB87E;
// The data file and the per-user settings.
inline constexpr std::int32_t kZirerFileKind = 0x10000003;
inline constexpr std::int32_t kZirerFileVersion = 1;
inline constexpr char kZirerAppName[] = "QEL_Zirer";
// The converter of old DOS data, in the converter folder.
inline constexpr char kZirerConverter[] = "IlvarDos";

class TForm_Main : public QMainWindow, public TQLMainCommands {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The print client (index 0 the file title, 1 the project description) and the file
  // operations are the shared main-window commands' (TQLMainCommands).

  TZirerBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetDocument(std::unique_ptr<TZirerBase> Document);

  // A mode's button or menu item: the mode's frame is made, set up and selected. The button of
  // the current mode keeps its frame.
  void ModeClick(std::int32_t Mode);
  // Makes Frame (just made for Mode) the current frame. A refused change frees Frame and keeps
  // the current mode; answers whether the change took place.
  bool SelectFrame(QWidget* Frame, std::int32_t Mode);
  void UpdateModeLayers(std::int32_t Mode);
  void LeaveMode(std::int32_t Mode);
  bool CheckInputData();
  void RefreshAnalysisFrame();
  void ActivateLayers(const std::vector<TQelLayer*>& Layers);

  std::int32_t CurrentMode() const { return FCurrentMode; }
  QWidget* CurrentFrame() const { return FCurrentFrame; }
  QWidget* ModeFrame(std::int32_t Mode) const { return Mode >= 0 && Mode < kModeCount ? FFrames[Mode] : nullptr; }

  // The file operations (TQLFileCommands) are the file side's, shared with the slope-stability
  // window: the ".qtl" data file, old DOS data (".qe3") through the converter, the recent files
  // and folders, the questions before data are lost and the dialog-mode file menu.

  // The world of the canvas is set up again (after a new document).
  void ReinitializeWorld();

  // Commands.
  void TextovyTiskExecute();
  void GrafickyTiskExecute();
  void CopyImageExecute();
  void CopyExecute();
  void PasteExecute();
  void TimerTimer();

  // The text-output command hands its report tree here; by default the report dialog shows it.
  // While it is shown and the analysis frame computes again afterwards, the document is busy
  // with its output.
  std::function<void(report::IReportItem* Root)> OnShowOutput;
  // The graphic-output command hands its margins (mm) here; by default the print dialog runs.
  std::function<void(const TXYRect& Margins)> OnPrintGraphic;

  // Components the logic, the driver and the tests use.
  TGDESchema* GDESchema;
  TGDEAdmin* GDEAdmin;
  TGDEClient* GDEClient;
  TSchemaView* SchemaView;
  QDockWidget* TW_Buttony;
  QWidget* TD_Right;
  QDockWidget* TW_Edit;
  QToolBar* TP_Edit;
  QToolButton* TB_Editace;
  QToolBar* TP_Soubory;
  TToolbarZoomMove* ToolbarZoomMove;
  QAction* MI_Zobrazeni;
  QStatusBar* SB_Main;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  std::array<QToolButton*, kModeCount> ModeButtons{};
  std::array<QAction*, kModeCount> ModeItems{};
  QAction* MI_Nastaveni_Schranka_Barvy;
  QAction* ActCopyImage;
  QAction* ActCopy;
  QAction* ActPaste;
  QAction* ActTextovyTisk;
  QAction* ActGrafickyTisk;
  QTimer* Timer;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Common* LayerCommon = nullptr;
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TLayer_Zirer_TvarKce* LayerTvarKce = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_ZirerVypocet* LayerVypocet = nullptr;
  std::unique_ptr<TNastaveniDesktop> Desktop;

  // The clipboard-colour flag ("Kopírovat obrázek barevně").
  static bool ClipboardInColor;
  // The edit window's frame size: the largest frame of the modes, grown by every frame made.
  std::int32_t FrameWidth = 0;
  std::int32_t FrameHeight = 0;

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  void CreateLayers();
  void BindLayers(TZirerBase* Document);
  void CreateMenus();
  void CreateModeButtons();
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);
  QWidget* CreateFrame(std::int32_t Mode);
  void SetModeLayerFrame(std::int32_t Mode, QWidget* Frame);
  void SetupDesktopFrame(TSubForm_NastaveniKresby& Frame);
  void PressModeButton(std::int32_t Mode);
  void FreeCurrentFrame();
  void FirstShow();

  std::unique_ptr<TZirerBase> FDocument;
  std::array<QWidget*, kModeCount> FFrames{};
  QWidget* FCurrentFrame = nullptr;
  std::int32_t FCurrentMode = kModeNone;
  bool FShown = false;
};

}  // namespace velt::zirer
