#pragma once
// The reinforced-slope program's main window: the open document on the canvas and its thirteen
// input modes, whose frames sit in the docked "Editace" window: the cross-section (terrain,
// embankment, cut, soils, rigid bodies, assignment), the reinforcement materials and
// reinforcements, surcharges, water, the analysis settings and the analysis. Text and graphic
// output (in the analysis mode the current case's result below the drawing), copying of the
// picture and of the profile, the DXF export, and the ".qvz" data file.
//
// It stands on the cross-section window. Created and freed by the program's driver on the main
// thread, once per run.

#include "SectionWindow.h"

#include <cstdint>
#include <memory>

class QAction;
class TVerizaBase;

namespace velt::veriza {

class TLayer_Verizay;
class TLayer_Vypocet;

enum TVerizaMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = kSectionModeRozhrani,
  kModeNasep = kSectionModeNasep,
  kModeZarez = kSectionModeZarez,
  kModeZeminy = 4,
  kModeTuhaTelesa = 5,
  kModePrirazeni = 6,
  kModeMaterialy = 7,
  kModeVerizay = 8,
  kModePritizeni = 9,
  kModeVoda = 10,
  kModeNastaveni = 11,
  kModeVypocet = 12,
};
inline constexpr std::int32_t kModeCount = 13;
// The surcharge kinds the program offers.
inline constexpr std::int32_t kVerizaPritizeniKinds = 62;
// The data file and the per-user settings.
inline constexpr std::int32_t kVerizaFileKind = 0x10000011;
inline constexpr std::int32_t kVerizaFileVersion = 1;
inline constexpr char kVerizaAppName[] = "QEL_Veriza";

class TForm_Main : public TSectionWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TVerizaBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TVerizaBase> Document);
  void SelectMode(std::int32_t Mode) { ModeClick(Mode); }
  void UpdateLayers() override;

  QDockWidget* TW_Veriza = nullptr;
  QAction* MI_Vypocet = nullptr;

  TLayer_Verizay* LayerVerizay = nullptr;
  TLayer_Vypocet* LayerVypocet = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // Reinforcements need a material of theirs.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  // In the analysis mode the current case's result prints below the drawing.
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void BindProgramLayers(TQLBase2D* Document) override;

 private:
  TProgramWindowKind WindowKind();

  std::unique_ptr<TVerizaBase> FDocument;
};

}  // namespace velt::veriza
