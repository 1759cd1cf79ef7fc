#pragma once
// The soil-nailing program's main window: the open document on the canvas, the fourteen input
// modes whose frames sit in the docked "Editace" window (three of them analyses, which open only
// on input that passes its check), text and graphic output, copying of the picture and of the
// profile, the ".qhr" data file, old ".q13" data through the converter and the header texts the
// print administration asks for.
//
// It stands on the program-window skeleton; the facing design shows its layer alone, without the
// zoom toolbar. Created and freed by the program's driver on the main thread, once per run.

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class QMenu;
class TLayerVoviDimenzace;
class TLayer_Hrebiky;
class TLayer_Prirazeni1D;
class TLayer_Pritizeni;
class TLayer_Profil1D;
class TLayer_Riruz;
class TLayer_SpocteneSily;
class TLayer_VnitrStab;
class TLayer_Voda;
class TLayer_Vovi_TvarKce;
class TSubForm_NastaveniKresby;
class TVoviBase;

namespace velt::vovi {

// The window's mode numbers.
enum TVoviMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeGeometrie = 4,
  kModeMaterial = 5,
  kModeHrebiky = 6,
  kModeRiruz = 7,
  kModeVoda = 8,
  kModePritizeni = 9,
  kModeNastaveni = 10,
  kModePosouzeni = 11,
  kModeVnitrStab = 12,
  kModeDimenzace = 13,
};
inline constexpr std::int32_t kModeCount = 14;
// The surcharge kinds the program offers.
inline constexpr std::int32_t kVoviPritizeniKinds = 0xB87E;
// The data file and the per-user settings.
inline constexpr std::int32_t kVoviFileKind = 0x1000000B;
inline constexpr std::int32_t kVoviFileVersion = 1;
inline constexpr char kVoviAppName[] = "QEL_Vovi";
// The converter of old DOS data, in the converter folder.
inline constexpr char kVoviConverter[] = "UlvekDos";

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TVoviBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetDocument(std::unique_ptr<TVoviBase> Document);

  // The layers of Mode: the facing design shows its layer alone, without the zoom toolbar.
  void UpdateModeLayers(std::int32_t Mode);
  bool CheckInputData();
  // After a text output the analysis frame shown shows its record again.
  void RefreshAnalysisSubForm();
  // The nailed block's outline of the active stage, drawn under the computed forces.
  void DrawStructureOutline(velt::TWorld* World);

  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;
  QMenu* MI_Vypocet = nullptr;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TLayer_Vovi_TvarKce* LayerTvarKce = nullptr;
  TLayer_Hrebiky* LayerHrebiky = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_SpocteneSily* LayerSpocteneSily = nullptr;
  TLayer_VnitrStab* LayerVnitrStab = nullptr;
  TLayerVoviDimenzace* LayerDimenzace = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The three analyses open only on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  // The facing design prints with wider margins than the input.
  TXYRect GraphicMargins() override;
  void TextOutputDone() override { RefreshAnalysisSubForm(); }
  void ProfilePasted() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TVoviBase* Document);
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);
  void CreateAnalysisMenu();

  std::unique_ptr<TVoviBase> FDocument;
};

}  // namespace velt::vovi
