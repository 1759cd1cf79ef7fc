#pragma once
// The excavation-settlement program's main window: the open document on the canvas, the six
// input modes whose frames sit in the docked "Editace" window (the analysis opens only on input
// that passes the document's check), text and graphic output, copying of the picture and of the
// profile, and the ".qvy" data file. The program works on the document's active stage only.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the
// main thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayer_RodidGeometrie;
class TLayer_RodidVypocet;
class TRodidBase;

namespace velt::rodid {

// The desktop and the profile's modes as every profile program has them, then the window's own.
using namespace profile_modes;
inline constexpr std::int32_t kModeGeometrie = 4;
inline constexpr std::int32_t kModeVypocet = 5;
inline constexpr std::int32_t kModeCount = 6;
inline constexpr std::int32_t kRodidFileKind = 0x1000000F;
inline constexpr std::int32_t kRodidFileVersion = 1;
inline constexpr char kRodidAppName[] = "QEL_Rodid";

// A document opens in the geometry mode.
class TForm_Main : public TProfile1DWindow<TRodidBase> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  QMenu* MI_Vypocet = nullptr;

  TLayer_RodidGeometrie* LayerGeometrie = nullptr;
  TLayer_RodidVypocet* LayerVypocet = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  // The analysis opens only on data that pass the document's check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void TextOutputDone() override;

 private:
  TProgramWindowKind WindowKind();
};

}  // namespace velt::rodid
