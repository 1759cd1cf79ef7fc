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

#include "ProgramWindow.h"

#include <cstdint>
#include <memory>

class QSplitter;
class TLayer_Prirazeni1D;
class TLayer_Profil1D;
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

enum TVudidMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeZatizeni = 4,
  kModeGeometrie = 5,
  kModeSterkPolstar = 6,
  kModeMaterial = 7,
  kModePritizeni = 8,
  kModeVoda = 9,
  kMode1MS = 10,
  kMode2MS = 11,
  kModeDimenzace = 12,
};
inline constexpr std::int32_t kModeCount = 13;
inline constexpr char kVudidAppName[] = "QEL_Vudid";
// The converter of old DOS data, in the converter folder.
inline constexpr char kVudidConverter[] = "ZarvokDos";

bool IsAnalysisMode(std::int32_t Mode);

class TForm_Main : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TVudidBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers, applies the footing type to the
  // modes and opens the profile mode.
  void SetDocument(std::unique_ptr<TVudidBase> Document);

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

  QDockWidget* TW_Buttony = nullptr;
  QMenu* MI_Vypocet = nullptr;
  QSplitter* SPL_Vertical = nullptr;
  // The section is the skeleton's view and client.
  TGDEClient* GDEClientRez = nullptr;
  TSchemaView* SchemaViewRez = nullptr;
  TGDEClient* GDEClientPudorys = nullptr;
  TSchemaView* SchemaViewPudorys = nullptr;

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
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
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // The analyses open only with a suitable load and on data that pass their check.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void CopyPicture(TColorConversions& Conversions) override;
  void ProfilePasted() override;
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TVudidBase* Document);
  void CreateAnalysisMenu();
  void HalvePlanWidth();

  std::unique_ptr<TVudidBase> FDocument;
  std::int32_t FShownMode = kModeNone;
};

}  // namespace velt::footing
