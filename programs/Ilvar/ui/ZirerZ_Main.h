#pragma once
// The earth-pressure program's main window: the open document on the canvas, the ten input modes
// whose frames sit in the docked "Editace" window, text and graphic output, copying of the
// picture and of the profile, the ".qtl" data file and the header texts the print administration
// asks for.
//
// It stands on the program-window skeleton; the analysis mode shows the result layer alone,
// without the zoom toolbar. Created and freed by the program's driver on the main thread, once
// per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayer_Pritizeni;
class TLayer_Riruz;
class TLayer_Voda;
class TLayer_ZirerVypocet;
class TLayer_Zirer_TvarKce;
class TZirerBase;

namespace velt::zirer {

// The window's mode numbers: the desktop and the profile's modes as every profile program has them,
// then its own.
using namespace profile_modes;
inline constexpr std::int32_t kModeGeometrie = 4;
inline constexpr std::int32_t kModeRiruz = 5;
inline constexpr std::int32_t kModeVoda = 6;
inline constexpr std::int32_t kModePritizeni = 7;
inline constexpr std::int32_t kModeNastaveni = 8;
inline constexpr std::int32_t kModeVypocet = 9;
inline constexpr std::int32_t kModeCount = 10;
// The surcharge kinds the program offers.
inline constexpr std::int32_t kZirerPritizeniKinds = 0xB87E;
// The data file and the per-user settings.
inline constexpr std::int32_t kZirerFileKind = 0x10000003;
inline constexpr std::int32_t kZirerFileVersion = 1;
inline constexpr char kZirerAppName[] = "QEL_Zirer";
// The converter of old DOS data, in the converter folder.
inline constexpr char kZirerConverter[] = "IlvarDos";

class TForm_Main : public TProfile1DWindow<TZirerBase> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The print client (index 0 the file title, 1 the project description), the file operations,
  // the modes' frame life cycle (ModeClick, SelectFrame) and the commands are the skeleton's; the
  // document, its hooks and the profile's layers the profile window's.

  // The layers of Mode: the analysis mode shows the result layer alone, without the zoom toolbar.
  void UpdateModeLayers(std::int32_t Mode);
  void RefreshAnalysisFrame();

  // The program's canvas layers, in the order they stand in the schema above the profile's.
  TLayer_Zirer_TvarKce* LayerTvarKce = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_ZirerVypocet* LayerVypocet = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t Mode) override;
  // The analysis prints with wider margins than the input.
  TXYRect GraphicMargins() override;
  // The output computed every variant into its own report: the frame computes its own again.
  void TextOutputDone() override { RefreshAnalysisFrame(); }

 private:
  TProgramWindowKind WindowKind();
};

}  // namespace velt::zirer
