#pragma once
// The spread-footing program's main window: the open footing document on two views of one
// schema side by side, the section on the left and the plan on the right, a frame marking the
// view last clicked; the thirteen modes whose frames sit in the docked "Editace" window (three
// of them analyses, which open only with a suitable load and on input that passes its check),
// text and graphic output of both views, copying of the picture and of the profile, and the
// ".qpa" data file.
//
// It stands on the program-window skeleton. Created and freed by the program's driver on the main
// thread, once per run.

#include "Profile1DWindow.h"

#include <cstdint>

class TLayer_SED_Voda;
class TLayer_SED_Zatizeni;
class TLayer_VudidMain;
class TLayer_Vudid_Geometrie_Pudorys;
class TLayer_Vudid_Geometrie_Rez;
class TLayer_Vudid_1MS;
class TLayer_Vudid_1MS_Vystup;
class TLayer_Vudid_2MS;
class TLayer_Vudid_2MS_Vystup;
class TLayer_Vudid_Dimenzace;
class TLayer_Vudid_Pritizeni;
class TLayer_Vudid_SterkPolstar_Pudorys;
class TLayer_Vudid_SterkPolstar_Rez;
class TVudidBase;

namespace velt::footing {

// The desktop and the profile's modes as every profile program has them, then the window's own.
using namespace profile_modes;
inline constexpr std::int32_t kModeZatizeni = 4;
inline constexpr std::int32_t kModeGeometrie = 5;
inline constexpr std::int32_t kModeSterkPolstar = 6;
inline constexpr std::int32_t kModeMaterial = 7;
inline constexpr std::int32_t kModePritizeni = 8;
inline constexpr std::int32_t kModeVoda = 9;
inline constexpr std::int32_t kMode1MS = 10;
inline constexpr std::int32_t kMode2MS = 11;
inline constexpr std::int32_t kModeDimenzace = 12;
inline constexpr std::int32_t kModeCount = 13;
inline constexpr char kVudidAppName[] = "QEL_Vudid";
// The converter of old DOS data, in the converter folder.
inline constexpr char kVudidConverter[] = "ZarvokDos";

bool IsAnalysisMode(std::int32_t Mode);

// A document opened applies the footing type to the modes before it opens the profile mode.
class TForm_Main : public TProfile1DWindow<TVudidBase> {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The design and surcharge modes exist for the rectangular footings only.
  void UpdateTypeActions();
  // A click into the section (Section) or the plan view: its client becomes the administrator's
  // active one and the frame moves to it.
  void SchemaViewRezClick();
  void SchemaViewPudorysClick();
  void SetActiveView(bool Section, bool Plan);
  // Whether Layer shows in the section (Section) or in the plan view in the current mode.
  bool LayerShown(bool Section, const TCustomGDESchemaLayer* Layer) const;
  void ReinitializeWorld() override;

  QMenu* MI_Vypocet = nullptr;
  QSplitter* SPL_Vertical = nullptr;
  // The section is the skeleton's view and client.
  TGDEClient* GDEClientRez = nullptr;
  TSchemaView* SchemaViewRez = nullptr;
  TGDEClient* GDEClientPudorys = nullptr;
  TSchemaView* SchemaViewPudorys = nullptr;

  // The program's canvas layers, in the order they stand in the schema above the profile's.
  TLayer_SED_Zatizeni* LayerZatizeni = nullptr;
  TLayer_Vudid_Geometrie_Pudorys* LayerGeometriePudorys = nullptr;
  TLayer_Vudid_Geometrie_Rez* LayerGeometrieRez = nullptr;
  TLayer_Vudid_SterkPolstar_Pudorys* LayerPolstarPudorys = nullptr;
  TLayer_Vudid_SterkPolstar_Rez* LayerPolstarRez = nullptr;
  TLayer_Vudid_Pritizeni* LayerPritizeni = nullptr;
  TLayer_SED_Voda* LayerVoda = nullptr;
  TLayer_Vudid_1MS* Layer1MS = nullptr;
  TLayer_Vudid_1MS_Vystup* Layer1MSVystup = nullptr;
  TLayer_Vudid_2MS* Layer2MS = nullptr;
  TLayer_Vudid_2MS_Vystup* Layer2MSVystup = nullptr;
  TLayer_Vudid_Dimenzace* LayerDimenzace = nullptr;
  TLayer_VudidMain* LayerMainRez = nullptr;
  TLayer_VudidMain* LayerMainPudorys = nullptr;

 protected:
  void CreateProgramLayers() override;
  void AddProgramPages(TSubForm_NastaveniKresby& Frame) override;
  // The analyses open only with a suitable load and on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  // The section and the plan.
  std::vector<TCustomStaticSchemaView*> CanvasViews() const override;
  // The frame layers follow the document; without one no mode is shown.
  void LayersBound(TVudidBase* Document) override;
  void DocumentOpened(TVudidBase*) override { UpdateTypeActions(); }
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  TProgramWindowKind WindowKind();
  void CreateAnalysisMenu();
  void HalvePlanWidth();

  std::int32_t FShownMode = kModeNone;
};

}  // namespace velt::footing
