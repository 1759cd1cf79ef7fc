#pragma once
// The pile program's main window: the open pile document on two views of one schema (the input
// drawing and, beside it, the results of the analysis mode shown), the eleven modes whose frames
// sit in the docked "Editace" window (three of them analyses, which open only once the stage has
// a foundation load and the input passes its check), text and graphic output, copying of the
// picture and of the profile, and the ".qpi" data file.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class QMenu;
class TLayer_Pilota_Geometrie;
class TLayer_Prirazeni1D;
class TLayer_Profil1D;
class TLayer_SED_Voda;
class TLayer_SED_Zatizeni;
class TLayer_SvislaUnos;
class TLayer_SvislaUnos_Vystup;
class TLayer_VodorUnos;
class TLayer_SvislaUnosMKP;
class TLayer_SvislaUnosMKP_Vystup;
class TLayer_VodorUnos_Vystup;
class TPilotaBase;
class TQelLayer;

namespace velt {
class TSchemaView;
class TGDEClient;
}  // namespace velt

namespace velt::pilota {

// The window's mode numbers.
enum TPilotaMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeZatizeni = 4,
  kModeGeometrie = 5,
  kModeMaterial = 6,
  kModeVoda = 7,
  kModeSvislaUnos = 8,
  kModeVodorUnos = 9,
  kModeMKP = 10,
};
inline constexpr std::int32_t kModeCount = 11;
// The data file and the per-user settings.
inline constexpr std::int32_t kPilotaFileKind = 0x10000009;
inline constexpr std::int32_t kPilotaFileVersion = 1;
inline constexpr char kPilotaAppName[] = "QEL_Zivira";
// The converter of old DOS data, in the converter folder.
inline constexpr char kPilotaConverter[] = "TormelDos";

bool IsAnalysisMode(std::int32_t Mode);

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TPilotaBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetDocument(std::unique_ptr<TPilotaBase> Document);

  bool CheckInputData();
  // The print captions: kind 3 (with index 0) names the load the shown analysis record is
  // computed for; the other kinds as every window gives them.
  com::HRESULT GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) override;
  // After a text output the analysis frame shown shows its record again.
  void RefreshResultFrame();

  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;
  QMenu* MI_Vypocet = nullptr;
  TGDEClient* GDEClientVysledky = nullptr;
  TSchemaView* SchemaViewVysledky = nullptr;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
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
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The analyses open only with a foundation load and on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void CopyPicture(TColorConversions& Conversions) override;
  void TextOutputDone() override { RefreshResultFrame(); }
  void ProfilePasted() override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TPilotaBase* Document);
  void InitializeViewWorld(TWorld* World, bool& AdminProcessing, TSchemaView* View);
  // After the views were shown, hidden or given other shares: their worlds fit their sizes.
  void ViewsLaidOut();
  void CreateAnalysisMenu();
  // The input and the result layer of an analysis mode (nullptr for the modes not yet built).
  TCustomGDESchemaLayer* InputLayerOf(std::int32_t Mode) const;
  TCustomGDESchemaLayer* ResultLayerOf(std::int32_t Mode) const;

  std::unique_ptr<TPilotaBase> FDocument;
  std::int32_t FShownMode = kModeNone;
};

}  // namespace velt::pilota
