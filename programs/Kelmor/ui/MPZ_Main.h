#pragma once
// The micropile program's main window: the open micropile document on the canvas, the ten input
// modes whose frames sit in the docked "Editace" window (the two checks open only on data that
// pass the document's input check), text and graphic output, copying of the picture and of the
// profile, and the ".qmp" data file.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayer_MP_Geometrie;
class TLayer_MP_VypKoren;
class TLayer_MP_VypPrurez;
class TLayer_SED_Voda;
class TMPBase;

namespace velt::mp {

// The window's mode numbers: the desktop and the profile's modes as every profile program has them,
// then its own.
using namespace profile_modes;
inline constexpr std::int32_t kModeGeometrie = 4;
inline constexpr std::int32_t kModeMaterial = 5;
inline constexpr std::int32_t kModeZatizeni = 6;
inline constexpr std::int32_t kModeVoda = 7;
inline constexpr std::int32_t kModeVypPrurez = 8;
inline constexpr std::int32_t kModeVypKoren = 9;
inline constexpr std::int32_t kModeCount = 10;
inline constexpr std::int32_t kMPFileVersion = 1;
inline constexpr char kMPAppName[] = "QEL_Zurudedoder";

class TForm_Main : public TProfile1DWindow<TMPBase> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The program's canvas layers, in the order they stand in the schema above the profile's.
  TLayer_MP_Geometrie* LayerGeometrie = nullptr;
  TLayer_SED_Voda* LayerVoda = nullptr;
  TLayer_MP_VypPrurez* LayerVypPrurez = nullptr;
  TLayer_MP_VypKoren* LayerVypKoren = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t Mode) override;
  // The output computed every case into its own report: the check shown computes its own again.
  void TextOutputDone() override;

 private:
  TProgramWindowKind WindowKind();
};

}  // namespace velt::mp
