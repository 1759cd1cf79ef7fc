#pragma once
// The finite-element program's main window on the program-window skeleton, in both editions (1 the
// plane-strain edition with ".qmk" files, 2 the tunnel edition with ".qtu" files; the edition is
// the process-wide ProgramVariant the driver sets before the window is made). It holds the canvas
// with its 36 layers, the topology panel "TW_Topologie" and the stage panel "TW_MKP" with their
// modes, the regime buttons "TOPO" and "FÁZE" and the stage buttons, the frames of the landed
// modes (the rest open an empty frame under their caption), the auxiliary layer with the model's
// limits and scale, the result toolbar and the colour-scale panel of the analysis frame, and the
// data file with its packed working folder and the topology export and import.
//
// Created and freed by the program's driver on the main thread, once per run.

#include "Brenzo_NastaveniKresby.h"
#include "ProgramWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QToolButton;
class TBrenzoBase;
class TFloatEdit;
class TLayer_DeviruKotlina;
class TLayer_Nasep;
class TLayer_Prirazeni2D;
class TLayer_Profil2D;
class TLayer_Rozhrani;
class TLayer_SmeryVelicin;
class TLayer_UhelSigma1;
class TLayer_Voda2D;
class TLayer_VrstvyNaspu;
class TLayer_Vypocet;
class TLayer_Zarez;
class TCursorList;
class TSettingsAdmin;

namespace velt {
class TStaticSchema;
}
namespace velt::fem {
class TForm_GenProgress;
}

namespace velt::tunnel {
class TLayer_Monitory;
class TLayer_Excavation;
class TLayer_OblastiExcavation;
class TLayer_VozevOsteni;
}  // namespace velt::tunnel

namespace velt::brenzo {

class TLayer_Body;
class TLayer_Hrany;
class TLayer_TestTopo;
class TLayer_Uzly;
class TLayer_Oblasti;
class TLayer_Aktivace;
class TLayer_BodySite;
class TLayer_PodepreniGener;
class TLayer_Linie;
class TLayer_VolneLinie;
class TLayer_VolneUzly;
class TLayer_ZahusLinie;
class TLayer_DediraPrvky;
class TLayer_Kontakty;
class TLayer_ZahusUzlu;
class TLayer_MKPPritizeni;
class TLayer_MKPKotvy;
class TLayer_Podepreni;
class TLayer_PodepreniLinie;

// The window's mode numbers (2 and 3, embankment and cut, are never entered in this program;
// 25, 27, 28, 31 and 32 show only in the tunnel edition).
enum TBrenzoMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = 1,
  kModeZeminy = 4,
  kModeTuhaTelesa = 5,
  kModePrirazeni = 6,
  kModeAktivace = 7,
  kModeKotvy = 8,
  kModePritizeni = 9,
  kModeVoda = 10,
  kModeGenerace = 11,
  kModeVypocet = 12,
  kModeVolneUzly = 13,
  kModeVolneLinie = 14,
  kModeZahusUzlu = 15,
  kModeZahusLinii = 16,
  kModeDediraPrvky = 17,
  kModeOkrajPodm = 18,
  kModeDediraPrvkyFaze = 19,
  kModeOkrajPodmFaze = 20,
  kModeDaridovuv = 21,
  kModeOblasti = 22,
  kModeKontakty = 23,
  kModeKontaktyFaze = 24,
  kModeVlozOsteni = 25,
  kModeMaterial2D = 26,
  kModeExcavation = 27,
  kModeOsteni = 28,
  kModeRozpery = 29,
  kModeGeoverizay = 30,
  kModeMonitory = 31,
  kModeDimenzace = 32,
};
inline constexpr std::int32_t kLastMode = 32;

// The canvas layers in their drawing order (later over earlier).
enum TBrenzoLayer : std::int32_t {
  kLayerPomocny, kLayerCommon, kLayerRozhrani, kLayerProfil, kLayerNasep, kLayerVrstvyNaspu, kLayerZarez,
  kLayerPrirazeni, kLayerAktivace, kLayerExcavation, kLayerOblasti, kLayerUzly, kLayerLinie, kLayerKotvy,
  kLayerPritizeni, kLayerVoda, kLayerVypocet, kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1,
  kLayerPodepreniGener, kLayerBody, kLayerHrany, kLayerBodySite, kLayerVolneUzly, kLayerVolneLinie,
  kLayerZahusUzlu, kLayerZahusLinie, kLayerDediray, kLayerKontakty, kLayerPodepreni, kLayerPodepreniLinie,
  kLayerOsteni, kLayerOblastiExcavation, kLayerTestTopo, kLayerMonitory,
  kLayerCount
};

// The data files and per-user settings of both editions (index: the edition number).
inline constexpr std::int32_t kBrenzoFileKind = 0x10000010;
inline constexpr std::int32_t kVozevFileKindId = 0x10000017;
inline constexpr std::int32_t kBrenzoFileVersion = 2;
inline constexpr char kBrenzoAppName[] = "QEL_Brenzo";
inline constexpr char kVozevAppName[] = "QEL_Vozev";

// The edition the driver set (1 or 2); another value is an internal error of the window's unit.
std::int32_t EditionNumber();
// The file-kind id a file of this name must carry in the running edition: ".qtu" (exactly) a
// tunnel file, any other name a finite-element one; the tunnel edition also takes a topology file
// written by the finite-element edition.
bool FileKindAccepted(const std::string& FileName, std::int32_t KindId);

// The question "Předání parametrů" of a change made in a stage that has following stages: true on
// OK, with AllStages set to whether all following stages take the change; on Storno false and
// AllStages as it was. MarkDrop adds the note that the stages' own change marks go.
bool ExecuteHandOver(bool& AllStages, bool MarkDrop, QWidget* Parent = nullptr);

class TForm_Main : public TProgramWindow, public velt::fem::IDrawingSettingsWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TBrenzoBase* GetDocument() const { return FDocument.get(); }
  // Frees the frame and the old document, binds the layers and the notifications, rebuilds the
  // stages and enters the regime of the document's first stage.
  void SetDocument(std::unique_ptr<TBrenzoBase> Document);

  // Regimes: "TOPO" (Faze false) or "FÁZE"; the latter only with a generated mesh.
  void TB_TopologieClick(bool Faze);
  // The regime a document is shown in when it becomes the window's: the stages at its current
  // stage once its first stage has results, else the topology.
  void EnterDocumentsRegime();
  bool TopologyRegime() const;
  // The layers of the supports panel's page: the point supports on the points layer, the line
  // supports on the edges layer.
  void ArrangeSupportPage(bool Lines);
  // The stage buttons made again and the window brought up to the current stage.
  void RebuildStages();
  void StageChanged() override;
  void TB_Faze_AddClick() override;
  void TB_Faze_DelClick() override;
  // The layers of the current mode (shown, hidden, active, in their order) and their regimes.
  void ArrangeLayers();

  // Writes the topology alone (no results, an empty working folder) to Name; reads one back as
  // an unnamed, modified document.
  bool ExportTopology(const std::string& Name);
  bool ImportTopology(const std::string& Name);

  // IDrawingSettingsWindow: the analysis frame is on view in modes 12 and 21.
  bool ShowsResultDrawing() const override;
  void RedrawResultLayers() override;
  void SetDrawingView(const TBrenzoPohled& View) override;
  void LockRedraw() override;
  void UnlockRedraw() override;
  // The window's fit, after which the results drawing shows the view the user stored.
  void ReinitializeWorld() override;

  // The deformed or undeformed mesh and the factor of the result toolbar.
  void DeformationChanged();

  // The two panels, the regime buttons, the result toolbar and the colour scale.
  QDockWidget* TW_Topologie = nullptr;
  QDockWidget* TW_MKP = nullptr;
  QToolButton* TB_Topologie = nullptr;
  QToolButton* TB_FazeBud = nullptr;
  QToolBar* TP_ZobrazeniVysledku = nullptr;
  QToolButton* TB_DefSit = nullptr;
  QToolButton* TB_NedefSit = nullptr;
  TFloatEdit* FE_NasobekZkresleni = nullptr;
  QComboBox* CX_Vysledky = nullptr;
  QComboBox* CX_Velicina = nullptr;
  QComboBox* CX_Plosne = nullptr;
  QToolBar* ST_Vypocet = nullptr;
  QWidget* PN_Skala = nullptr;
  QLabel* LA_Min = nullptr;
  QLabel* LA_Max = nullptr;
  QLabel* LA_Units = nullptr;
  TStaticSchema* StaticSchemaSkala = nullptr;
  TSchemaView* StaticSchemaSkalaView = nullptr;
  QMenu* MI_Vypocet = nullptr;
  QAction* MI_Nastaveni_UkladatInfoOVypoctu = nullptr;
  QAction* ActExportTopologie = nullptr;
  QAction* ActImportTopologie = nullptr;
  // "&Grafický tisk": the current view (the skeleton's graphic output) and the saved views.
  QMenu* MI_Soubor_GrafickyTisk = nullptr;
  QAction* ActTiskUlozenychPohledu = nullptr;
  // The document's saved result views, kept while the document is current and written back into
  // it before every save.
  TSettingsAdmin* SpravceNastaveni = nullptr;
  // Set while the analysis frame fills the result toolbar.
  bool UpdatingResults = false;
  // How often the result layers were redrawn and the view was taken (for the drawing settings).
  std::int32_t ResultRedraws = 0;

  // The canvas layers, by their number.
  std::array<TCustomGDESchemaLayer*, kLayerCount> Layers{};
  TQelLayer* Layer(std::int32_t Number) const;
  TLayer_Rozhrani* LayerRozhrani = nullptr;
  TLayer_Profil2D* LayerProfil = nullptr;
  TLayer_Nasep* LayerNasep = nullptr;
  TLayer_VrstvyNaspu* LayerVrstvyNaspu = nullptr;
  TLayer_Zarez* LayerZarez = nullptr;
  TLayer_Prirazeni2D* LayerPrirazeni = nullptr;
  TLayer_Voda2D* LayerVoda = nullptr;
  TLayer_Vypocet* LayerVypocet = nullptr;
  TLayer_DeviruKotlina* LayerDeviruKotlina = nullptr;
  TLayer_SmeryVelicin* LayerSmeryVelicin = nullptr;
  TLayer_UhelSigma1* LayerUhelSigma1 = nullptr;
  TLayer_VolneUzly* LayerVolneUzly = nullptr;
  TLayer_Body* LayerBody = nullptr;
  TLayer_Hrany* LayerHrany = nullptr;
  TLayer_VolneLinie* LayerVolneLinie = nullptr;
  TLayer_ZahusUzlu* LayerZahusUzlu = nullptr;
  TLayer_ZahusLinie* LayerZahusLinie = nullptr;
  TLayer_DediraPrvky* LayerDediray = nullptr;
  TLayer_Kontakty* LayerKontakty = nullptr;
  TLayer_TestTopo* LayerTestTopo = nullptr;
  TLayer_Uzly* LayerUzly = nullptr;
  TLayer_Oblasti* LayerOblasti = nullptr;
  TLayer_Aktivace* LayerAktivace = nullptr;
  TLayer_BodySite* LayerBodySite = nullptr;
  TLayer_PodepreniGener* LayerPodepreniGener = nullptr;
  TLayer_Linie* LayerLinie = nullptr;
  TLayer_MKPPritizeni* LayerPritizeni = nullptr;
  TLayer_MKPKotvy* LayerKotvy = nullptr;
  TLayer_Podepreni* LayerPodepreni = nullptr;
  TLayer_PodepreniLinie* LayerPodepreniLinie = nullptr;
  velt::tunnel::TLayer_Monitory* LayerMonitory = nullptr;
  velt::tunnel::TLayer_Excavation* LayerExcavation = nullptr;
  velt::tunnel::TLayer_OblastiExcavation* LayerOblastiExcavation = nullptr;
  velt::tunnel::TLayer_VozevOsteni* LayerOsteni = nullptr;
  // The cursors of the layers' click modes, by index.
  TCursorList* CursorList = nullptr;

 protected:
  void CreateLayers() override;
  QWidget* CreateFrame(std::int32_t Mode, QWidget* Parent) override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  std::vector<QAction*> FileOutputActions() override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  bool ProfileCopyAllowed() override;
  void ProfilePasted() override;
  void CopyPicture(TColorConversions& Conversions) override;
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void showEvent(QShowEvent* Event) override;

 private:
  TProgramWindowKind WindowKind(std::int32_t Edition);
  void SetEditionControls();
  void CreateCursorList();
  void CreateResultToolbar();
  void CreateAnalysisMenu();
  void BindLayers(TBrenzoBase* Document);
  void EnableStageButtons();
  void UpdateLayerRegime();
  void ShowModelLayers();
  void RefreshFrame();
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);
  std::int32_t PomocnyItemCount();
  void PomocnyItemDraw(TWorld* World, std::int32_t Item);
  void UpdateScaleLabels();
  // A new size of the colour-scale view fits the legend to it again.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // "&Uložené pohledy...": the views the user picks from the document's saved ones, a page each.
  void TiskUlozenychPohleduExecute();
  // The keeper takes the document's saved views, or gives them back to it.
  void LoadSavedViews();
  void StoreSavedViews();
  // The areal display the drawing settings choose while the analysis frame is current (0 none),
  // and whether the current stage has the results of the frame's analysis.
  std::int32_t ScaleChoice() const;
  bool ScaleComputed() const;
  bool AnalysisShown() const;

  std::unique_ptr<TBrenzoBase> FDocument;
  void StoreDrawingView(const TWorldUnitsSettings& Settings);
  // The results drawing takes the view the user stored with the document; a view record that
  // holds no scale (none stored, the canvas's rectangle a new document took, a record written
  // before views kept their scale) leaves the window's fit.
  void ShowStoredView();

  std::int32_t FRedrawLocks = 0;
  // Set while the canvas takes a stored view, which is then not stored again.
  bool FApplyingView = false;
  // Set while the window fits the canvas to the model: a fit is not a view the user set.
  bool FFittingWorld = false;
  // The canvas's world at its last change: a change that keeps its centre and scale is a new
  // size of the canvas, not a zoom or scroll.
  TWorldUnitsSettings FShownWorld{};
  // The result view record the canvas took last, or the one the document came with: a change of
  // the drawing settings that leaves the record as it was leaves the canvas as it is too.
  TBrenzoPohled FViewTaken{};
  bool FShownOnce = false;
  // Set while the document's results-changed notice rebuilds the stage buttons.
  bool FResultsNotice = false;
  // The keeper holds the document's saved views (false when they could not be read: the
  // document then keeps its own block as it was).
  bool FKeeperHoldsViews = false;
  // The results layer's element flags of the current stage and what they were worked out from.
  struct TActiveElementsKey {
    const void* Stage = nullptr;
    const void* Elements = nullptr;
    std::size_t Count = 0;
    std::vector<std::int32_t> Regions;
    bool operator==(const TActiveElementsKey&) const = default;
  };
  TActiveElementsKey FActiveElementsKey;
  std::vector<bool> FActiveElements;
  // The progress window of the file being read or written (shown only while the window is).
  velt::fem::TForm_GenProgress* CurrentProgress = nullptr;
};

}  // namespace velt::brenzo
