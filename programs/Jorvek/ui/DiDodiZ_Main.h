#pragma once
// The rock-slope program's main window: the open document on the canvas and its eleven input
// modes, whose frames sit in the docked "Editace" window. The plane problem (terrain, slip surface
// and blocks, anchors, surcharges and the slip analysis) shares the cross-section drawing; the
// spatial problem (the rock wedge and its analysis) draws a world of its own, so that entering or
// leaving it fits the view again. Text and graphic output (in the analysis modes the active case's
// results below the drawing), copying of the picture and of the profile, the DXF export, and the
// ".qsk" data file.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class QAction;
class TDiDodiBase;
class TLayer_Kotvy2D;
class TLayer_Nasep;
class TLayer_Pritizeni;
class TLayer_Profil2D;
class TLayer_Rozhrani;
class TLayer_VrstvyNaspu;
class TLayer_Zarez;

namespace velt::didodi {

class TLayer_BlokyParam;
class TLayer_BlokyTvar;
class TLayer_SkalniBlok;
class TLayer_Vypocet;
class TLayer_VypocetSkBlok;

enum TDiDodiMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = 1,
  kModeNasep = 2,
  kModeZarez = 3,
  kModeBlokyTvar = 4,
  kModeBlokyParam = 5,
  kModeSkalniBlok = 6,
  kModeKotvy = 7,
  kModePritizeni = 8,
  kModeVypocet = 9,
  kModeVypocetSkBlok = 10,
};
inline constexpr std::int32_t kModeCount = 11;
// The anchor columns and surcharge kinds the program offers.
inline constexpr std::int32_t kDiDodiKotvyColumns = 246;
inline constexpr std::int32_t kDiDodiPritizeniKinds = 254;
// The data file and the per-user settings.
inline constexpr std::int32_t kDiDodiFileKind = 0x10000014;
inline constexpr std::int32_t kDiDodiFileVersion = 1;
inline constexpr char kDiDodiAppName[] = "QEL_DiDodi";

// Whether Mode draws the rock wedge's own world.
inline bool IsWedgeMode(std::int32_t Mode) { return Mode == kModeSkalniBlok || Mode == kModeVypocetSkBlok; }

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TDiDodiBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TDiDodiBase> Document);
  void SelectMode(std::int32_t Mode) { ModeClick(Mode); }
  void UpdateLayers();
  void StageChanged() override;
  void UpdateRulers();
  // The world fitted afresh: the section's limits, or in the wedge modes the wedge's two views.
  void ReinitializeWorld() override;
  // How often the view was fitted again (the tests count the refits of a mode change).
  std::int32_t WorldFits = 0;

  void ExportDXFExecute();
  void TB_Faze_AddClick() override;
  void TB_Faze_DelClick() override;

  QDockWidget* TW_DiDodi = nullptr;
  QWidget* TD_Right = nullptr;
  QAction* ActExportDXF = nullptr;
  QAction* MI_Vypocet = nullptr;

  TCustomGDESchemaLayer* LayerPomocny = nullptr;
  TLayer_Rozhrani* LayerRozhrani = nullptr;
  TLayer_Profil2D* LayerProfil = nullptr;
  TLayer_Nasep* LayerNasep = nullptr;
  TLayer_VrstvyNaspu* LayerVrstvyNaspu = nullptr;
  TLayer_Zarez* LayerZarez = nullptr;
  TLayer_BlokyTvar* LayerBlokyTvar = nullptr;
  TLayer_BlokyParam* LayerBlokyParam = nullptr;
  TLayer_SkalniBlok* LayerSkalniBlok = nullptr;
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_Vypocet* LayerVypocet = nullptr;
  TLayer_VypocetSkBlok* LayerVypocetSkBlok = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  bool CanEnterMode(std::int32_t Mode) override;
  bool HasBaseData() const override;
  std::string MissingDataText() const override { return "Není zadáno žádné rozhraní!"; }
  void ModeEntered(std::int32_t Mode) override;
  std::vector<QAction*> FileOutputActions() override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  // In the analysis modes the active case's results print below the drawing.
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  bool ProfileCopyAllowed() override;
  void ProfilePasted() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TDiDodiBase* Document);
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);
  void ShowStageInterfaces(bool Previous);
  void ModelView();
  std::int32_t PomocnyItemCount();
  void PomocnyItemDraw(TWorld* World, std::int32_t Item);

  std::unique_ptr<TDiDodiBase> FDocument;
  std::int32_t FLastMode = kModeNone;
};

}  // namespace velt::didodi
