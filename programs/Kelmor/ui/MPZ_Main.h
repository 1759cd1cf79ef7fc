#pragma once
// The micropile program's main window: the open micropile document on the canvas, the ten input
// modes whose frames sit in the docked "Editace" window (the two checks open only on data that
// pass the document's input check), text and graphic output, copying of the picture and of the
// profile, and the ".qmp" data file.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class TLayer_MP_Geometrie;
class TLayer_MP_VypKoren;
class TLayer_MP_VypPrurez;
class TLayer_Prirazeni1D;
class TLayer_Profil1D;
class TLayer_SED_Voda;
class TMPBase;
class TQelLayer;

namespace velt::mp {

// The window's mode numbers.
enum TMPMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeGeometrie = 4,
  kModeMaterial = 5,
  kModeZatizeni = 6,
  kModeVoda = 7,
  kModeVypPrurez = 8,
  kModeVypKoren = 9,
};
inline constexpr std::int32_t kModeCount = 10;
inline constexpr std::int32_t kMPFileVersion = 1;
inline constexpr char kMPAppName[] = "QEL_Zurudedoder";

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TMPBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetDocument(std::unique_ptr<TMPBase> Document);

  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TLayer_MP_Geometrie* LayerGeometrie = nullptr;
  TLayer_SED_Voda* LayerVoda = nullptr;
  TLayer_MP_VypPrurez* LayerVypPrurez = nullptr;
  TLayer_MP_VypKoren* LayerVypKoren = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The checks open only on data that pass the document's input check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void ProfilePasted() override { GiveFrameThePastedProfile(); }
  // The output computed every case into its own report: the check shown computes its own again.
  void TextOutputDone() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TMPBase* Document);

  std::unique_ptr<TMPBase> FDocument;
};

}  // namespace velt::mp
