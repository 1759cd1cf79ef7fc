#pragma once
// The beam-on-subsoil program's main window: the open document on the canvas, the twelve input
// modes whose frames sit in the docked "Editace" window, the auxiliary layer (world limits,
// scale, reference plane), text and graphic output, copying of the picture and of the profile,
// the ".qno" data file and the header texts the print administration asks for.
//
// It stands on the profile window. The profile modes (interfaces, location, soils,
// assignment, water) serve only the subsoil computed from the soil profile and are disabled for
// the other subsoil kinds. Created and freed by the program's driver on the main thread, once
// per run.

#include "ProfileWindow.h"
#include "RCSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDockWidget;
class TDediraBase;
class TDediraSadaKresby;
struct TDediraPohled;
class TLayer_Dedira_Geometrie;
class TLayer_Dedira_Podpory;
class TLayer_DediraZatStav;
class TLayer_DediraVypocet;
class TLayer_ReakcePodl;
class TQelLayer;
class TSubForm_NastaveniKresby;

namespace velt::report {
struct IVeltVystupPreview;
}

namespace velt::dedira {

enum TDediraMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeGeometrie = 1,
  kModePodlozi = 2,
  kModeRozhrani = 3,
  kModeUmisteni = 4,
  kModeZeminy = 5,
  kModePrirazeni = 6,
  kModeVoda = 7,
  kModeZatStavy = 8,
  kModeKombinace = 9,
  kModePodpory = 10,
  kModeVypocet = 11,
};
inline constexpr std::int32_t kModeCount = 12;
// The data file and the per-user settings.
inline constexpr std::int32_t kDediraFileKind = 0x1000000C;
inline constexpr std::int32_t kDediraFileVersion = 1;
inline constexpr char kDediraAppName[] = "QEL_Dedira";

class TForm_Main : public TProfileWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TDediraBase* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the interface mode
  // (subsoil from the profile) or the geometry mode.
  void SetDocument(std::unique_ptr<TDediraBase> Document);

  // The profile modes follow the subsoil kind: enabled only for the subsoil from the profile.
  void UpdateSubsoilModes();
  // The layers of the current mode.
  void UpdateLayers();
  // Whether the auxiliary layer has items: its count for the current document and mode.
  std::int32_t PomocnyItemCount() const override;
  // The analysis toolbar's own buttons: 1 the result-drawing settings, 2 the information on the
  // shown results in a preview.
  void ST_VypocetCustomClick(int Index) override;
  // "&Uložené pohledy...": the drawing printed once for each saved view the user picks.
  void UlozenePohledyClick();
  // The result-drawing settings as the analysis toolbar and its keeper see them.
  TDediraSadaKresby* CurrentViewSet() const { return FKresba.get(); }

  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;
  QAction* MI_Nastaveni_Zadavani_Krok = nullptr;
  QAction* MI_Nastaveni_Zadavani_ZobrazitMrizku = nullptr;
  QAction* MI_UlozenePohledy = nullptr;

  // The canvas layers of the program's own.
  TLayer_Dedira_Geometrie* LayerGeometrie = nullptr;
  TLayer_DediraZatStav* LayerZatStav = nullptr;
  TLayer_Dedira_Podpory* LayerPodpory = nullptr;
  TLayer_ReakcePodl* LayerReakcePodl = nullptr;
  TLayer_DediraVypocet* LayerVypocet = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  // Profile modes need an interface (subsoil from the profile), the load, support and analysis
  // modes a segment; the analysis runs the input check, then the analysis.
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  std::vector<QAction*> FileOutputActions() override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  void ProfilePasted() override;
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) override;
  void PomocnyItemDraw(TWorld* World, std::int32_t Item) override;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TDediraBase* Document);
  TLayerAttributes LocalAttributes(std::int32_t Layer, TLayerAttributes Attributes);
  void RunAnalysis();
  bool SubsoilFromProfile() const;
  // The document's saved views go to the keeper, and back after every change of the keeper's.
  void TakeViewsFromDocument();
  void GiveViewsToDocument();
  void StoreDrawingView(const TWorldUnitsSettings& Settings);
  void SetDrawingView(const TDediraPohled& View);

  // Tells the window of every change among the saved views.
  struct TViewsWatcher final : ISettingsAdminView {
    TForm_Main* Form = nullptr;
    void AdminChanged(int, int) override { Form->GiveViewsToDocument(); }
    void AdminTextsChanged() override {}
  };

  std::unique_ptr<TDediraBase> FDocument;
  // Declared after the document, whose settings it stands for.
  std::unique_ptr<TDediraSadaKresby> FKresba;
  TViewsWatcher FViewsWatcher;
  bool FTakingViews = false;
  bool FApplyingView = false;
  // The view while the edit window is hidden, shown again with it.
  std::optional<TWorldUnitsSettings> FViewWithoutEdit;
};

}  // namespace velt::dedira
