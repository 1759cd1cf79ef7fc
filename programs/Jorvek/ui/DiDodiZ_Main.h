#pragma once
// The rock-slope program's main window: the open document on the canvas and its eleven input
// modes, whose frames sit in the docked "Editace" window. The plane problem (terrain, slip surface
// and blocks, anchors, surcharges and the slip analysis) shares the cross-section drawing; the
// spatial problem (the rock wedge and its analysis) draws a world of its own, so that entering or
// leaving it fits the view again. Text and graphic output (in the analysis modes the active case's
// results below the drawing), copying of the picture and of the profile, the DXF export, and the
// ".qsk" data file.
//
// It stands on the cross-section window. Created and freed by the program's driver on the main
// thread, once per run.

#include "SectionWindow.h"

#include <cstdint>
#include <memory>

class QAction;
class TDiDodiBase;
class TLayer_Kotvy2D;

namespace velt::didodi {

class TLayer_BlokyParam;
class TLayer_BlokyTvar;
class TLayer_SkalniBlok;
class TLayer_Vypocet;
class TLayer_VypocetSkBlok;

enum TDiDodiMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = kSectionModeRozhrani,
  kModeNasep = kSectionModeNasep,
  kModeZarez = kSectionModeZarez,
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

class TForm_Main : public TSectionWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TDiDodiBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TDiDodiBase> Document);
  void SelectMode(std::int32_t Mode) { ModeClick(Mode); }
  void UpdateLayers() override;
  // The world fitted afresh: the section's limits, or in the wedge modes the wedge's two views.
  void ReinitializeWorld() override;
  // How often the view was fitted again (the tests count the refits of a mode change).
  std::int32_t WorldFits = 0;

  QDockWidget* TW_DiDodi = nullptr;
  QWidget* TD_Right = nullptr;
  QAction* MI_Vypocet = nullptr;

  TLayer_BlokyTvar* LayerBlokyTvar = nullptr;
  TLayer_BlokyParam* LayerBlokyParam = nullptr;
  TLayer_SkalniBlok* LayerSkalniBlok = nullptr;
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TLayer_Vypocet* LayerVypocet = nullptr;
  TLayer_VypocetSkBlok* LayerVypocetSkBlok = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t Mode) override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  // In the analysis modes the active case's results print below the drawing.
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void BindProgramLayers(TQLBase2D* Document) override;
  // Every stage's anchors offer the program's columns.
  void SetUpStage(TQLFaze2D& Stage) override;
  // In the wedge modes the wedge's two views.
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) override;
  // Besides the section's limits, the region under the lowest interface.
  std::int32_t PomocnyItemCount() const override;
  void PomocnyItemDraw(TWorld* World, std::int32_t Item) override;

 private:
  TProgramWindowKind WindowKind();
  void ModelView();

  std::unique_ptr<TDiDodiBase> FDocument;
  std::int32_t FLastMode = kModeNone;
};

}  // namespace velt::didodi
