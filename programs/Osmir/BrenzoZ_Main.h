#pragma once
// The finite-element program's main window on the program-window skeleton: the canvas, the
// topology panel and the stage panel with their modes, the stage toolbar, the coordinate panels
// of the status bar and the ".qmk" data file. Every mode opens an empty frame of its caption; the
// finite-element frames and layers take their places in them. Created and freed by the program's
// driver on the main thread, once per run.

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class TBrenzoBase;

namespace velt::brenzo {

// The window's mode numbers (the finite-element edition's; 2 and 3, embankment and cut, are never
// entered in this program, 25 to 28 and 31 to 32 belong to the tunnel edition's panels).
enum TBrenzoMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = 1,
  kModeZeminy = 4,
  kModeTuhaTelesa = 5,
  kModePrirazeni = 6,
  kModeAktivace = 7,
  kModeKotvy = 8,
  kModePritizeni = 9,
  kModeVoda = 10,
  kModeGenerace = 11,
  kModeVypocet = 12,
  kModeVolneUzly = 13,
  kModeVolneLinie = 14,
  kModeZahusUzlu = 15,
  kModeZahusLinii = 16,
  kModeDediraPrvky = 17,
  kModeOkrajPodm = 18,
  kModeDediraPrvkyFaze = 19,
  kModeOkrajPodmFaze = 20,
  kModeDaridovuv = 21,
  kModeOblasti = 22,
  kModeKontakty = 23,
  kModeKontaktyFaze = 24,
  kModeRozpery = 29,
  kModeGeoverizay = 30,
};
// The data file and the per-user settings of the finite-element edition.
inline constexpr std::int32_t kBrenzoFileKind = 0x10000010;
inline constexpr std::int32_t kBrenzoFileVersion = 2;
inline constexpr char kBrenzoAppName[] = "QEL_Brenzo";

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TBrenzoBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document and opens the interface mode.
  void SetDocument(std::unique_ptr<TBrenzoBase> Document);

  // The topology panel and the stage panel.
  QDockWidget* TW_Topologie = nullptr;
  QDockWidget* TW_MKP = nullptr;

 protected:
  void CreateLayers() override;
  QWidget* CreateFrame(std::int32_t Mode, QWidget* Parent) override;

 private:
  std::unique_ptr<TBrenzoBase> FDocument;
};

}  // namespace velt::brenzo
