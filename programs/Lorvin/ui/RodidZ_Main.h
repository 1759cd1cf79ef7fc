#pragma once
// The excavation-settlement program's main window: the open document on the canvas, the six
// input modes whose frames sit in the docked "Editace" window (the analysis opens only on input
// that passes the document's check), text and graphic output, copying of the picture and of the
// profile, and the ".qvy" data file. The program works on the document's active stage only.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the
// main thread, once per run.

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class QMenu;

class TLayer_Prirazeni1D;
class TLayer_Profil1D;
class TLayer_RodidGeometrie;
class TLayer_RodidVypocet;
class TRodidBase;
class TSubForm_NastaveniKresby;

namespace velt::rodid {

enum TRodidMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeGeometrie = 4,
  kModeVypocet = 5,
};
inline constexpr std::int32_t kModeCount = 6;
inline constexpr std::int32_t kRodidFileKind = 0x1000000F;
inline constexpr std::int32_t kRodidFileVersion = 1;
inline constexpr char kRodidAppName[] = "QEL_Rodid";

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TRodidBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the geometry mode.
  void SetDocument(std::unique_ptr<TRodidBase> Document);
  bool CheckInputData();

  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;
  QMenu* MI_Vypocet = nullptr;

  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TLayer_RodidGeometrie* LayerGeometrie = nullptr;
  TLayer_RodidVypocet* LayerVypocet = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The analysis opens only on data that pass the document's check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void ProfilePasted() override;
  void TextOutputDone() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TRodidBase* Document);
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);

  std::unique_ptr<TRodidBase> FDocument;
};

}  // namespace velt::rodid
