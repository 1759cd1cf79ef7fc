#pragma once
// The settlement program's main window: the open document on the canvas, the ten input modes
// whose frames sit in the docked "Editace" window (desktop, interfaces, embankment, cut, soils,
// assignment, surcharges, water, the grid settings and the analysis), the construction-stage
// toolbar, the auxiliary layer (world limits, scale, reference plane), the analysis mode's
// settings toolbar, text and graphic output, copying of the picture and of the profile, and the
// ".qpo" data file with the import of old data.
//
// It stands on the cross-section window and implements the drawing-settings window, so that a
// stored view of the result drawing comes back through the settings' notification. Created and
// freed by the program's driver on the main thread, once per run.

#include "Brenzo_NastaveniKresby.h"
#include "SectionWindow.h"
#include "VeltVystup.h"

#include <functional>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDockWidget;
class TDeviruBase;
class TLayer_DeviruNastaveni;
class TLayer_DeviruPritizeni;
class TLayer_DeviruVoda;
class TLayer_DeviruVypocet;

namespace velt::deviru {

enum TDeviruMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = kSectionModeRozhrani,
  kModeNasep = kSectionModeNasep,
  kModeZarez = kSectionModeZarez,
  kModeZeminy = 4,
  kModePrirazeni = 5,
  kModePritizeni = 6,
  kModeVoda = 7,
  kModeNastaveni = 8,
  kModeVypocet = 9,
};
inline constexpr std::int32_t kModeCount = 10;
inline constexpr std::int32_t kDeviruFileKind = 0x1000000D;
inline constexpr std::int32_t kDeviruFileVersion = 1;
inline constexpr char kDeviruAppName[] = "QEL_Deviru";
inline constexpr char kDeviruConverter[] = "GarnekDos";
inline constexpr std::int32_t kDeviruPritizeniKinds = 126;

class TViewsWatcher;

class TForm_Main : public TSectionWindow, public velt::fem::IDrawingSettingsWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TDeviruBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TDeviruBase> Document);
  void UpdateLayers() override;
  // The analysis toolbar's buttons: 1 the result drawing settings, 2 the stage's results in a
  // preview window.
  void ST_VypocetCustomClick(int Index) override;
  // "&Uložené pohledy...": the user's choice of the saved views, one page each (analysis mode).
  void TiskUlozenychPohleduExecute();

  // The drawing-settings window.
  void SetDrawingView(const TBrenzoPohled& View) override;
  void LockRedraw() override { ++FRedrawLocks; }
  void UnlockRedraw() override;

  QDockWidget* TW_Deviru = nullptr;
  // The named views of the result drawing (SA_Vypocet): the document keeps them in its stream, so
  // every change goes back into the document, and a document installed brings its own.
  QMenu* MI_Soubor_GrafickyTisk = nullptr;
  QAction* ActTiskAktualniPohled = nullptr;
  QAction* ActTiskUlozenychPohledu = nullptr;

  TLayer_DeviruNastaveni* LayerNastaveni = nullptr;
  TLayer_DeviruVypocet* LayerVypocet = nullptr;
  TLayer_DeviruPritizeni* LayerPritizeniPuvodni = nullptr;
  TLayer_DeviruPritizeni* LayerPritizeniSoucasne = nullptr;
  TLayer_DeviruVoda* LayerVodaPuvodni = nullptr;
  TLayer_DeviruVoda* LayerVodaSoucasna = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The analysis runs the input check and the stage's computation first.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  std::vector<QAction*> FileOutputActions() override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  void BindProgramLayers(TQLBase2D* Document) override;
  // Every stage's surcharges offer the program's kinds.
  void SetUpStage(TQLFaze2D& Stage) override;
  // The grid settings only in the first stage; the analysis computes the new stage.
  void StageFollowed() override;
  // The section goes down to the grid's bottom too.
  double SectionBottom() const override;
  // The analysis writes the trough's and the zone's values down from their points.
  double RoomBelowMM(TWorld& World) override;
  // The surcharges compared in the analysis stand on the terrain with their values above them.
  double RoomAboveMM(TWorld& World, double& Top) override;

 private:
  TProgramWindowKind WindowKind();
  // The input check and, when it passes, the stage computed; false (the message shown) otherwise.
  bool CheckAndCompute();
  void StoreDrawingView(const TWorldUnitsSettings& Settings);
  void ViewsFromDocument();
  void ViewsToDocument();
  void SettingsChanged();

  std::unique_ptr<TDeviruBase> FDocument;
  std::int32_t FRedrawLocks = 0;
  bool FApplyingView = false;
  bool FStoringView = false;
  bool FLoadingViews = false;
  int FSettingsHandler = 0;
  std::unique_ptr<TViewsWatcher> FViewsWatcher;
};

}  // namespace velt::deviru
