#pragma once
// The sheeting-design program's main window: the open document on the canvas, the twelve input
// modes whose frames sit in the docked "Editace" window, text and graphic output, copying of the
// picture and of the profile, the ".qp1" data file and the import of old ".qe7" data.
//
// It stands on the program-window skeleton; the program has one construction stage, so there is
// no stage toolbar; the analysis mode shows the result layer alone, without the zoom toolbar. The
// wall decides which modes are offered: an unanchored wall has no anchors and no pressure mode, an
// anchored wall with a given pressure no water and no surcharges. Created and freed by the
// program's driver on the main thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayer_Kotvy2D;
class TLayer_Pritizeni;
class TLayer_Riruz;
class TLayer_Voda;
class TLayer_Zar1Vypocet;
class TLayer_Zar1_TvarKce;
class TLayer_Zar1_TvarTlaku;
class TZar1Base;

namespace velt::wermit {

// The desktop and the profile's modes as every profile program has them, then the window's own.
using namespace profile_modes;
inline constexpr std::int32_t kModeGeometrie = 4;
inline constexpr std::int32_t kModeKotvy = 5;
inline constexpr std::int32_t kModeStanoveniTlaku = 6;
inline constexpr std::int32_t kModeRiruz = 7;
inline constexpr std::int32_t kModeVoda = 8;
inline constexpr std::int32_t kModePritizeni = 9;
inline constexpr std::int32_t kModeNastaveni = 10;
inline constexpr std::int32_t kModeVypocet = 11;
inline constexpr std::int32_t kModeCount = 12;
// The anchor columns and the surcharge kinds the program offers.
inline constexpr std::uint16_t kZar1KotvyColumns = 116;
inline constexpr std::int32_t kZar1PritizeniKinds = 0xB87E;
// The data file and the per-user settings.
inline constexpr std::int32_t kZar1FileKind = 0x10000007;
inline constexpr std::int32_t kZar1FileVersion = 1;
inline constexpr char kZar1AppName[] = "QEL_Zar1";
// The converter of old DOS data, in the converter folder.
inline constexpr char kZar1Converter[] = "WermitDos";

class TForm_Main : public TProfile1DWindow<TZar1Base> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The modes the wall allows: anchors and the pressure only for an anchored wall, water and
  // surcharges not for an anchored wall with a given pressure.
  void UpdateDataButtons();
  void UpdateModeLayers(std::int32_t Mode);
  void RefreshAnalysisSubForm();

  // The program's canvas layers, in the order they stand in the schema above the profile's.
  TLayer_Zar1_TvarKce* LayerTvarKce = nullptr;
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TLayer_Zar1_TvarTlaku* LayerTvarTlaku = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_Zar1Vypocet* LayerVypocet = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t Mode) override;
  // The output designed every variant into its own report: the frame designs its own again.
  void TextOutputDone() override { RefreshAnalysisSubForm(); }
  // The wall decides the modes offered.
  void DocumentOpened(TZar1Base*) override { UpdateDataButtons(); }

 private:
  TProgramWindowKind WindowKind();
};

}  // namespace velt::wermit
