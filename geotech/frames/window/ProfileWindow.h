#pragma once
// The main window of a program whose canvas draws the ground's two-dimensional profile: the
// auxiliary layer (the model's limits, the scale and the reference plane), the stage interfaces
// and the interface input, the assignment of soils and the water; the canvas's hooks (the world
// the program fits, the hourglass while a view paints, the current frame asked before an entry is
// set up or cancelled), the file side's document hooks, the profile's copy and the DXF export of
// the active stage.
//
// It stands between the program-window skeleton and such a program's window: the program makes
// its layers with the helpers below in its own drawing order and states what is its own. Used on
// the main thread only.

#include "ProgramWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class TSettings;
class TSettingsAdmin;
class TSettingsToolbar;
class TLayer_Prirazeni2D;
class TLayer_Profil2D;
class TLayer_Rozhrani;
class TLayer_Voda2D;
class TQLBase2D;
class TQLFaze2D;
class TQLRozhrani2DList;
struct TPolyItemClassInfo;

namespace velt {

class TCustomStaticSchemaView;

class TProfileWindow : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TProfileWindow(QWidget* Parent = nullptr);
  ~TProfileWindow() override;

  // The active stage into a DXF file.
  void ExportDXFExecute();
  // The analysis toolbar's own buttons (1 the result drawing's settings, 2 "Informace").
  virtual void ST_VypocetCustomClick(int) {}

  QAction* ActExportDXF = nullptr;
  // A program whose analysis mode has a toolbar of the result drawing's settings: the toolbar
  // (AddAnalysisToolbar) and the keeper of the saved views.
  TSettingsToolbar* ST_Vypocet = nullptr;
  TSettingsAdmin* SA_Vypocet = nullptr;
  // The preview of "Informace" is handed here; by default its window, captioned "Výpočet".
  std::function<void(report::IVeltVystupPreview* Preview)> OnShowPreview;

  // The layers the profile programs share; a program without the assignment or the water leaves
  // theirs empty.
  TCustomGDESchemaLayer* LayerPomocny = nullptr;
  TLayer_Rozhrani* LayerRozhrani = nullptr;
  TLayer_Profil2D* LayerProfil = nullptr;
  TLayer_Prirazeni2D* LayerPrirazeni = nullptr;
  TLayer_Voda2D* LayerVoda = nullptr;

 protected:
  // The open document and its active stage (nullptr while there is none).
  TQLBase2D* ProfileDocument() const;
  TQLFaze2D* ActiveStage() const;

  // The world of the canvas's view on its initialisation.
  virtual void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) = 0;
  // The hourglass while View paints.
  static void HourglassWhilePainting(TSchemaView& View);
  // Parts of the mode table: the data panel of the dock DockName (with its panel PanelName), its
  // menu "&Data" and its item of "Panely nástrojů"; the desktop's row (its menu item Item); the rows
  // of the soils and of the rigid bodies; the water's frame on its layer. More rows appended to Rows.
  static TModePanel DataPanel(const char* DockName, const char* PanelName);
  TModeRow DesktopModeRow(const char* Item = "MI_Data_Desktop");
  TModeRow SoilsModeRow(std::int32_t Mode);
  TModeRow RigidBodiesModeRow(std::int32_t Mode);
  TModeRow AssignmentModeRow(std::int32_t Mode, bool NeedsData, const char* Item = "MI_Data_Prirazeni");
  TModeFrame WaterModeFrame(std::int32_t Mode);
  static void AppendModeRows(std::vector<TModeRow>& Rows, std::vector<TModeRow> More);

  // The views that take the paper colour of the settings.
  virtual std::vector<TCustomStaticSchemaView*> PaperViews() const;

  // The file side's hooks on Slot, the program's document: Install puts a document read or made
  // in place, a new document spans the world from -15 to 15 and then goes through Started; old
  // data are not converted (the program may set ReadConverted afterwards); the settings restored
  // from a file bring their paper colour, and the world is fitted through ReinitializeWorld.
  template <class TDocument>
  TFileSideHooks ProfileDocumentHooks(const std::unique_ptr<TDocument>& Slot,
                                      std::function<void(std::unique_ptr<TDocument>)> Install,
                                      std::function<void(TDocument&)> Started = {}) {
    TFileSideHooks hooks;
    const std::unique_ptr<TDocument>* slot = &Slot;
    hooks.Document = [slot]() -> TQLBase* { return slot->get(); };
    hooks.SetDocument = [Install = std::move(Install)](std::unique_ptr<TQLBase> Document) {
      Install(std::unique_ptr<TDocument>(static_cast<TDocument*>(Document.release())));
    };
    hooks.NewDocument = [Started = std::move(Started)] {
      auto document = std::make_unique<TDocument>();
      document->SetWorldRange(-15, 15);
      if (Started) Started(*document);
      return std::unique_ptr<TQLBase>(std::move(document));
    };
    SetCommonHooks(hooks);
    return hooks;
  }

  // Layers in the program's drawing order: the auxiliary layer (drawn by PomocnyItemCount and
  // PomocnyItemDraw), the common layer (the drawing-wide settings), the stage interfaces with the
  // interface input after them (the stage interfaces keep their clicks whatever the mode), and
  // any other layer into Slot.
  void AddPomocnyLayer();
  void AddCommonLayer();
  void AddInterfaceLayers();
  template <class TLayer>
  void AddLayer(TLayer*& Slot) {
    Slot = static_cast<TLayer*>(AddSchemaLayer(TLayer::StaticClass()));
  }
  TCustomGDESchemaLayer* AddSchemaLayer(const TPolyItemClassInfo* Class);
  // The stage interfaces and the assignment draw with the interface input's settings; the data
  // file's settings chunks start with the common ones and the interface input's.
  void ShareProfileSettings();
  void AddProfileSettings();

  virtual std::int32_t PomocnyItemCount() const = 0;
  virtual void PomocnyItemDraw(TWorld* World, std::int32_t Item) = 0;
  // An item of the auxiliary layer over Interfaces: the elevation labels from Bottom, the scale
  // at ScaleBottom (a thirtieth of the model's width lower once there are interfaces), and while
  // the first interface is being entered the point where it starts.
  void DrawLimitsItem(TWorld& World, std::int32_t Item, const TQLRozhrani2DList* Interfaces, double Bottom,
                      double ScaleBottom);

  // The profile may be copied and pasted in the first stage only.
  bool ProfileCopyAllowed() override;
  // The file menu's outputs: the text and the graphic output and the DXF export.
  std::vector<QAction*> FileOutputActions() override;
  QAction* MakeExportDXFAction(const char* Caption);

  // The analysis mode's toolbar (captioned Title unless nullptr): the saved views' buttons and the
  // buttons "Nastavení grafického výstupu" (1) and "Informace" (2) of ST_VypocetCustomClick; at the
  // top of the window, hidden until the mode shows it.
  void AddAnalysisToolbar(const char* Title);
  // "Informace": what Write writes into a preview, shown through OnShowPreview.
  void ShowInformation(const std::function<void(report::IVeltVystup* Output)>& Write);
  // The drawing once for each saved view the user picks, with Current's settings otherwise; the
  // paper's colour prints white.
  void PrintChosenViews(TSettings& Current);

 private:
  void SetCommonHooks(TFileSideHooks& Hooks);
};

}  // namespace velt
