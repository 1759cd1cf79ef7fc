#pragma once
// The pile program's main window: the open pile document on two views of one schema (the input
// drawing and, beside it, the results of the analysis mode shown), the eleven modes whose frames
// sit in the docked "Editace" window (three of them analyses, which open only once the stage has
// a foundation load and the input passes its check), text and graphic output, copying of the
// picture and of the profile, and the ".qpi" data file.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayer_Pilota_Geometrie;
class TLayer_SED_Voda;
class TLayer_SED_Zatizeni;
class TLayer_SvislaUnos;
class TLayer_SvislaUnos_Vystup;
class TLayer_VodorUnos;
class TLayer_SvislaUnosMKP;
class TLayer_SvislaUnosMKP_Vystup;
class TLayer_VodorUnos_Vystup;
class TPilotaBase;

namespace velt::pilota {

// The window's mode numbers: the desktop and the profile's modes as every profile program has them,
// then its own.
using namespace profile_modes;
inline constexpr std::int32_t kModeZatizeni = 4;
inline constexpr std::int32_t kModeGeometrie = 5;
inline constexpr std::int32_t kModeMaterial = 6;
inline constexpr std::int32_t kModeVoda = 7;
inline constexpr std::int32_t kModeSvislaUnos = 8;
inline constexpr std::int32_t kModeVodorUnos = 9;
inline constexpr std::int32_t kModeMKP = 10;
inline constexpr std::int32_t kModeCount = 11;
// The data file and the per-user settings.
inline constexpr std::int32_t kPilotaFileKind = 0x10000009;
inline constexpr std::int32_t kPilotaFileVersion = 1;
inline constexpr char kPilotaAppName[] = "QEL_Zivira";
// The converter of old DOS data, in the converter folder.
inline constexpr char kPilotaConverter[] = "TormelDos";

bool IsAnalysisMode(std::int32_t Mode);

class TForm_Main : public TProfile1DWindow<TPilotaBase> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The print captions: kind 3 (with index 0) names the load the shown analysis record is
  // computed for; the other kinds as every window gives them.
  com::HRESULT GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) override;
  // After a text output the analysis frame shown shows its record again.
  void RefreshResultFrame();

  QMenu* MI_Vypocet = nullptr;

  // The program's canvas layers, in the order they stand in the schema above the profile's.
  TLayer_SED_Zatizeni* LayerZatizeni = nullptr;
  TLayer_Pilota_Geometrie* LayerGeometrie = nullptr;
  TLayer_SED_Voda* LayerVoda = nullptr;
  TLayer_SvislaUnos* LayerSvislaUnos = nullptr;
  TLayer_SvislaUnos_Vystup* LayerSvislaUnosVystup = nullptr;
  TLayer_VodorUnos* LayerVodorUnos = nullptr;
  TLayer_VodorUnos_Vystup* LayerVodorUnosVystup = nullptr;
  TLayer_SvislaUnosMKP* LayerSvislaUnosMKP = nullptr;
  TLayer_SvislaUnosMKP_Vystup* LayerSvislaUnosMKPVystup = nullptr;

  // Whether a layer shows in the input view (Input) or in the result view in the current mode.
  bool LayerShown(bool Input, const TCustomGDESchemaLayer* Layer) const;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  // The analyses open only with a foundation load and on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void TextOutputDone() override { RefreshResultFrame(); }
  // Without a document no mode is shown.
  void LayersBound(TPilotaBase* Document) override;

 private:
  TProgramWindowKind WindowKind();
  // After the views were shown, hidden or given other shares: their worlds fit their sizes.
  void ViewsLaidOut();
  void CreateAnalysisMenu();
  // The input and the result layer of an analysis mode (nullptr for the modes not yet built).
  TCustomGDESchemaLayer* InputLayerOf(std::int32_t Mode) const;
  TCustomGDESchemaLayer* ResultLayerOf(std::int32_t Mode) const;

  std::int32_t FShownMode = kModeNone;
};

}  // namespace velt::pilota
