#pragma once
// The earth-pressure program's main window: the open document on the canvas, the ten input modes
// whose frames sit in the docked "Editace" window, text and graphic output, copying of the
// picture and of the profile, the ".qtl" data file and the header texts the print administration
// asks for.
//
// It stands on the program-window skeleton; the analysis mode shows the result layer alone,
// without the zoom toolbar. Created and freed by the program's driver on the main thread, once
// per run.

#include "ProgramWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDockWidget;
class TLayer_Prirazeni1D;
class TLayer_Pritizeni;
class TLayer_Profil1D;
class TLayer_Riruz;
class TLayer_Voda;
class TLayer_ZirerVypocet;
class TLayer_Zirer_TvarKce;
class TSubForm_NastaveniKresby;
class TZirerBase;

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

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The print client (index 0 the file title, 1 the project description), the file operations,
  // the modes' frame life cycle (ModeClick, SelectFrame) and the commands are the skeleton's.

  TZirerBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetDocument(std::unique_ptr<TZirerBase> Document);

  // The layers of Mode: the analysis mode shows the result layer alone, without the zoom toolbar.
  void UpdateModeLayers(std::int32_t Mode);
  bool CheckInputData();
  void RefreshAnalysisFrame();

  // The mode panel and the panel inside it.
  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TLayer_Zirer_TvarKce* LayerTvarKce = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_ZirerVypocet* LayerVypocet = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The analysis opens only on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  // The analysis prints with wider margins than the input.
  TXYRect GraphicMargins() override;
  // The output computed every variant into its own report: the frame computes its own again.
  void TextOutputDone() override { RefreshAnalysisFrame(); }
  void ProfilePasted() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TZirerBase* Document);
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);

  std::unique_ptr<TZirerBase> FDocument;
};

}  // namespace velt::zirer
