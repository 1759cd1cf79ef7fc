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

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class QDockWidget;
class TLayer_Kotvy2D;
class TLayer_Prirazeni1D;
class TLayer_Pritizeni;
class TLayer_Profil1D;
class TLayer_Riruz;
class TLayer_Voda;
class TLayer_Zar1Vypocet;
class TLayer_Zar1_TvarKce;
class TLayer_Zar1_TvarTlaku;
class TSubForm_NastaveniKresby;
class TZar1Base;

namespace velt::wermit {

enum TZar1Mode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeGeometrie = 4,
  kModeKotvy = 5,
  kModeStanoveniTlaku = 6,
  kModeRiruz = 7,
  kModeVoda = 8,
  kModePritizeni = 9,
  kModeNastaveni = 10,
  kModeVypocet = 11,
};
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

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TZar1Base* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetDocument(std::unique_ptr<TZar1Base> Document);

  // The modes the wall allows: anchors and the pressure only for an anchored wall, water and
  // surcharges not for an anchored wall with a given pressure.
  void UpdateDataButtons();
  void UpdateModeLayers(std::int32_t Mode);
  bool CheckDataForAnalysis();
  void RefreshAnalysisSubForm();

  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TLayer_Zar1_TvarKce* LayerTvarKce = nullptr;
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TLayer_Zar1_TvarTlaku* LayerTvarTlaku = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_Zar1Vypocet* LayerVypocet = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The analysis opens only on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  TXYRect GraphicMargins() override;
  // The output designed every variant into its own report: the frame designs its own again.
  void TextOutputDone() override { RefreshAnalysisSubForm(); }
  void ProfilePasted() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TZar1Base* Document);
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);

  std::unique_ptr<TZar1Base> FDocument;
};

}  // namespace velt::wermit
