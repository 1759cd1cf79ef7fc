#pragma once
// The sheeting-check program's main window: the open document on the canvas and, in the analysis
// mode, the result view beside it; the fifteen input modes whose frames sit in the docked
// "Editace" window; the construction-stage toolbar, whose buttons open only computed stages and
// the one after them; text and graphic output, copying of the picture and of the profile; the
// ".qp2" data file with its fourteen settings chunks; old ".qe8" data through the converter; and
// the hand-over of the current stage to the slope-stability program.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>
#include <string>
#include <vector>

class TDud2Base;
class TLayer_Dud2_Geometrie;
class TLayer_Dud2_Hloubeni;
class TLayer_Dud2_Podpory;
class TLayer_Dud2_VnitrStab;
class TLayer_Kotvy2D;
class TLayer_ModulKh;
class TLayer_Pritizeni;
class TLayer_Riruz;
class TLayer_Voda;
class TLayer_Vypocet;
class TLayer_Vypocet_Vystup;

namespace velt::selvan {

// The window's mode numbers: the desktop and the profile's modes as every profile program has them,
// then its own.
using namespace profile_modes;
inline constexpr std::int32_t kModeGeometrie = 4;
inline constexpr std::int32_t kModeNastaveni = 5;
inline constexpr std::int32_t kModeHloubeni = 6;
inline constexpr std::int32_t kModeRiruz = 7;
inline constexpr std::int32_t kModeVoda = 8;
inline constexpr std::int32_t kModePritizeni = 9;
inline constexpr std::int32_t kModeKotvy = 10;
inline constexpr std::int32_t kModePodpory = 11;
inline constexpr std::int32_t kModeModulKh = 12;
inline constexpr std::int32_t kModeVypocet = 13;
inline constexpr std::int32_t kModeVnitrStab = 14;
inline constexpr std::int32_t kModeCount = 15;
// The surcharge kinds and anchor columns the program offers.
inline constexpr std::int32_t kDud2PritizeniKinds = 47230;
inline constexpr std::int32_t kDud2KotvyColumns = 1012;
// The data file and the per-user settings.
inline constexpr std::int32_t kDud2FileKind = 0x1000000A;
inline constexpr std::int32_t kDud2FileVersion = 1;
inline constexpr char kDud2AppName[] = "QEL_Dud2";
// The converter of old DOS data, in the converter folder.
inline constexpr char kDud2Converter[] = "SelvanDos";
// The six lines of the analysis-mode refusal when the plastic deformation needs a given Kh.
extern const char kDud2PlasticText[];

// A document opened opens the profile mode and makes the stage buttons again.
class TForm_Main : public TProfile1DWindow<TDud2Base> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The input check of the analysis modes (Mode 13 or 14, -1 for the stage change): the
  // document's check, and for the analysis in the first stage the plastic deformation that needs
  // a given Kh. Errors are shown; true when the data are fit.
  bool CheckDataForAnalysis(std::int32_t Mode);
  // Internal stability with anchors only; Modul Kh in the first stage or without wp; the first
  // stage's modes in the first stage only.
  void UpdateDataButtons();
  // The stage buttons open computed stages, the one after them and the first.
  void UpdateStageButtons();
  // The stage buttons made again from the document's stages.
  void RebuildStages();
  void StageChanged() override;
  void TB_Faze_AddClick() override;
  void TB_Faze_DelClick() override;
  // A stage button: the internal-stability frame gives its marks back first.
  void SelectStage(std::int32_t Position);
  // "Vněj. daridovuv": the current stage to the slope-stability program.
  void VnejsiStabilitaClick();
  void ReinitializeWorld() override;

  const std::vector<QToolButton*>& StageButtons() const { return FStageButtons; }

  QToolButton* TB_VnejsiStabilita = nullptr;
  QAction* MI_Vypocet_VnejsiStabilita = nullptr;

  TLayer_Dud2_Geometrie* LayerGeometrie = nullptr;
  TLayer_Dud2_Hloubeni* LayerHloubeni = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TLayer_Dud2_Podpory* LayerPodpory = nullptr;
  TLayer_ModulKh* LayerModulKh = nullptr;
  TLayer_Vypocet* LayerVypocet = nullptr;
  TLayer_Vypocet_Vystup* LayerVypocetVystup = nullptr;
  TLayer_Dud2_VnitrStab* LayerVnitrStab = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  // In the analysis mode both views side by side on the first page, with wider margins.
  TXYRect GraphicMargins() override;
  // The output analysed the stages: the analysis frame shows its stage again.
  void TextOutputDone() override;
  bool ProfileCopyAllowed() override;
  void DocumentOpened(TDud2Base* Document) override;
  void OpenFirstMode() override;

 private:
  TProgramWindowKind WindowKind();
  void ActivateModeLayers(std::int32_t Mode);
  TLayerAttributes LocalAttributes(bool Main, std::int32_t Layer, TLayerAttributes Attributes);
  bool KhPairShown() const;
  void SetModeEnabled(std::int32_t Mode, bool Enabled);
};

}  // namespace velt::selvan
