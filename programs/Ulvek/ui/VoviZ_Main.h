#pragma once
// The soil-nailing program's main window: the open document on the canvas, the fourteen input
// modes whose frames sit in the docked "Editace" window (three of them analyses, which open only
// on input that passes its check), text and graphic output, copying of the picture and of the
// profile, the ".qhr" data file, old ".q13" data through the converter and the header texts the
// print administration asks for.
//
// It stands on the program-window skeleton; the facing design shows its layer alone, without the
// zoom toolbar. Created and freed by the program's driver on the main thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayerVoviDimenzace;
class TLayer_Hrebiky;
class TLayer_Pritizeni;
class TLayer_Riruz;
class TLayer_SpocteneSily;
class TLayer_VnitrStab;
class TLayer_Voda;
class TLayer_Vovi_TvarKce;
class TVoviBase;

namespace velt::vovi {

// The window's mode numbers: the desktop and the profile's modes as every profile program has them,
// then its own.
using namespace profile_modes;
inline constexpr std::int32_t kModeGeometrie = 4;
inline constexpr std::int32_t kModeMaterial = 5;
inline constexpr std::int32_t kModeHrebiky = 6;
inline constexpr std::int32_t kModeRiruz = 7;
inline constexpr std::int32_t kModeVoda = 8;
inline constexpr std::int32_t kModePritizeni = 9;
inline constexpr std::int32_t kModeNastaveni = 10;
inline constexpr std::int32_t kModePosouzeni = 11;
inline constexpr std::int32_t kModeVnitrStab = 12;
inline constexpr std::int32_t kModeDimenzace = 13;
inline constexpr std::int32_t kModeCount = 14;
// The surcharge kinds the program offers.
inline constexpr std::int32_t kVoviPritizeniKinds = 0xB87E;
// The data file and the per-user settings.
inline constexpr std::int32_t kVoviFileKind = 0x1000000B;
inline constexpr std::int32_t kVoviFileVersion = 1;
inline constexpr char kVoviAppName[] = "QEL_Vovi";
// The converter of old DOS data, in the converter folder.
inline constexpr char kVoviConverter[] = "UlvekDos";

class TForm_Main : public TProfile1DWindow<TVoviBase> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The layers of Mode: the facing design shows its layer alone, without the zoom toolbar.
  void UpdateModeLayers(std::int32_t Mode);
  // After a text output the analysis frame shown shows its record again.
  void RefreshAnalysisSubForm();
  // The nailed block's outline of the active stage, drawn under the computed forces.
  void DrawStructureOutline(velt::TWorld* World);

  QMenu* MI_Vypocet = nullptr;

  // The program's canvas layers, in the order they stand in the schema above the profile's.
  TLayer_Vovi_TvarKce* LayerTvarKce = nullptr;
  TLayer_Hrebiky* LayerHrebiky = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_SpocteneSily* LayerSpocteneSily = nullptr;
  TLayer_VnitrStab* LayerVnitrStab = nullptr;
  TLayerVoviDimenzace* LayerDimenzace = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t Mode) override;
  // The facing design prints with wider margins than the input.
  TXYRect GraphicMargins() override;
  void TextOutputDone() override { RefreshAnalysisSubForm(); }

 private:
  TProgramWindowKind WindowKind();
  void CreateAnalysisMenu();
};

}  // namespace velt::vovi
