#pragma once
// The terrain program's main window: the terrain in a 3-D scene (the soil assignment in the 2-D
// schema), the sixteen input modes of the tool windows "Data terénu" and "Kubatury" whose frames
// sit in the docked "Editace" window, the enabling of the modes and entry tools from the
// documents, the display toggles of the scene and the drawing dialogs. It owns the terrain
// document, the volume document and the drawing configuration and is the module's main window
// for the terrain data code.
//
// It stands on the program-window skeleton (file side, frame life cycle, output commands); the
// 3-D scene takes the canvas's place. Created and freed by the program's driver on the main
// thread, once per run.

#include "ProgramWindow.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_MainWindow.h"
#include "RiruzZ_Modes.h"
#include "RiruzZ_FileSide.h"
#include "RiruzZ_FrameHost.h"
#include "RiruzZ_Scene.h"
#include "Riruz_Vypocet.h"
#include "World3DStream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TTRConfigData;
class TTRData;
class TTRKubaturyData;
class TLayer_PrirazeniRiruz;

namespace velt::scene3d {
class TToolbar3DView3D;
class TToolbar3DSelect;
class TToolbar3DZoom;
class TToolbar3DMoveRotate;
class TToolbar3DViewParam;
}  // namespace velt::scene3d

namespace velt::riruz {

// The user modes of the last ten layers, in this order.
enum TRiruzUserMode : std::int32_t { kUserEdit, kUserDelete, kUserInfo, kUserFocus };

// The scene layer that takes mouse entry in Mode, or -1.
std::int32_t ModeLayer(std::int32_t Mode);

// The per-user settings.
inline constexpr char kRiruzAppName[] = "QEL_Riruz";

// The configuration's surface list made to fit the document: with boreholes the document's
// surfaces (the terrain shown, the interfaces hidden, coloured from green to Sleep) and the two
// water tables (hidden), without boreholes the terrain alone in green. A list of the right length
// stays as the user left it.
void SynchronizujVrstvy(TTRConfigData& Config, const TTRData& Data, std::uint32_t Sleep);

// Every value of a saved view state back into a world: the view and its parameters, the rotation,
// the projection, the model type, the default rotation and the light direction.
void ApplyWorldSettings(scene3d::TWorld3D& World, const scene3d::TWorld3DSettings& S);

class TForm_Main : public TProgramWindow, public ITRMainWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TTRData* GetData() const { return Data.get(); }

  // The enabled and pressed state of the mode buttons, entry tools, display toggles and their
  // menu items, from the documents and the current mode.
  void AktualizujOvladani();
  // An input change: the generated terrain (with Kubatury also the volumes) no longer holds.
  void ZmenaDat(bool Kubatury);
  // A volume input change: the generated volumes no longer hold.
  void ZmenaKubatur();
  // The view flags (input or generated display); the scene is drawn again.
  void NastavZadavaniTerenu(bool Value);
  void NastavRezimKubatur(bool Value);
  void NastavZadavaniKubatur(bool Value);
  // The layer of the current entry mode becomes the scene's active layer; true in the launching
  // mode, where the administrator keeps the focus mode and the entry may not be cancelled.
  bool AktivujVrstvu();
  // Installs a terrain document: the current frame goes, the document's change shows in the
  // caption, the desktop colours go to both views. No mode is current afterwards.
  void NastavData(std::unique_ptr<TTRData> Document);
  // Installs a volume document (tied to the terrain document by the caller).
  void NastavKubaturyData(std::unique_ptr<TTRKubaturyData> Document);
  void UvolniData();
  // The surface list of the configuration made to fit the document.
  void SynchronizujVrstvy();
  // The New command (without its question): a default configuration, a new terrain document with
  // its volume document, unnamed and unmodified, in the points mode.
  void NovyDokument();
  // Refreshes the 3-D scene.
  void ObnovScenu();
  // The configuration's saved view: taken from the scene's world (before the configuration is
  // written and when a default one is made), and given to the world (after a configuration was
  // read; an empty record, as files before the view had it, leaves the world as it is and
  // PouzijPohled answers false).
  void UlozPohled();
  bool PouzijPohled();
  // The record of the view the scene shows, of the size the job's record holds.
  TTRPohled ZaznamPohledu() const;
  // The program title and the product name the caption shows ("Vuver").
  static std::string ProgramTitle();
  // The volume results listed into the frame of the volume computation (nothing without it).
  void VypisKubatur(const TWRCollection* Vrstvy);
  // velt_kub.vic written into the working folder; the volume model's triangles read back.
  void UlozRidiciSouborKubatur();
  void NactiModelKubatur();
  // The height of a model at a position, through the engine (its refusals shown).
  THeightResult HeightFromModel(TModel Model, double X, double Y) const;
  // The engine runs of the generation frames; false after their message.
  bool GenerujTeren();
  bool GenerujKubatury();
  // Does nothing; a hook the coordinate-system frame calls.
  void PrazdnaUdalost() {}

  // ITRMainWindow.
  void FreeDocuments() override { UvolniData(); }
  void SetFileName(const std::string& Name) override {
    if (FileSide) FileSide->SetFileName(Name);
  }
  void SetTerrainData(std::unique_ptr<TTRData> Document) override { NastavData(std::move(Document)); }
  void SetVolumeData(std::unique_ptr<TTRKubaturyData> Document) override { NastavKubaturyData(std::move(Document)); }
  TTRData* TerrainData() const override { return Data.get(); }
  TTRKubaturyData* VolumeData() const override { return KubaturyData.get(); }
  TTRConfigData* ConfigData() const override { return Config.get(); }
  void SetConfigData(std::unique_ptr<TTRConfigData> Value) override;
  bool ModelGenerated() const override { return VygenerovanoPriOtevreni; }
  void SetModelGenerated(bool Generated) override { VygenerovanoPriOtevreni = Generated; }
  bool Busy() const override { return Nacitani; }
  void SetBusy(bool Value) override { Nacitani = Value; }
  TGeometry Geometry() const override;

  // The documents and the drawing configuration.
  std::unique_ptr<TTRData> Data;
  std::unique_ptr<TTRKubaturyData> KubaturyData;
  std::unique_ptr<TTRConfigData> Config;

  // The view flags (ZadavaniTerenu, RezimKubatur, ZadavaniKubatur) the scene reads.
  TTerrainViewFlags Flags;
  bool Nacitani = false;
  bool VygenerovanoPriOtevreni = false;
  // The frame host's minimum client size: the largest frame of the modes.
  std::int32_t MinVyskaEditace = 0;
  std::int32_t MinSirkaEditace = 0;

  // What the data file holds beside the terrain document; made before the file side and freed
  // after it.
  std::unique_ptr<TTRFileSide> TerrainFiles;
  // The 3-D scene with its layers, and its parts by their names.
  std::unique_ptr<TTerrainScene> Scene;
  scene3d::TSchema3D* Schema3D = nullptr;
  scene3d::TAdministrator3D* Administrator3D = nullptr;
  scene3d::TClient3D* Client3D = nullptr;
  scene3d::TSchema3DView* Schema3DView = nullptr;
  scene3d::TToolbar3DView3D* Toolbar3DView3D = nullptr;
  scene3d::TToolbar3DSelect* Toolbar3DSelect = nullptr;
  scene3d::TToolbar3DZoom* Toolbar3DZoom = nullptr;
  scene3d::TToolbar3DMoveRotate* Toolbar3DMoveRotate = nullptr;
  scene3d::TToolbar3DViewParam* Toolbar3DViewParam = nullptr;

  // The tool windows and their entry tools.
  QDockWidget* TW_Riruz = nullptr;
  QDockWidget* TW_Kubatury = nullptr;
  QToolButton* TB_Pridat = nullptr;
  QToolButton* TB_Editovat = nullptr;
  QToolButton* TB_Mazat = nullptr;
  QToolButton* TB_PridatStavbu = nullptr;
  QToolButton* TB_EditovatStavbu = nullptr;
  QToolButton* TB_OdstranitStavbu = nullptr;
  QToolButton* TB_InfoStavby = nullptr;
  QToolButton* TB_KubaturyPridej = nullptr;
  QToolButton* TB_KubaturyEdituj = nullptr;
  QToolButton* TB_KubaturyOdstran = nullptr;
  // The display toggles of the scene.
  QToolBar* TB_ClientOptions = nullptr;
  QToolButton* TB_Trojuhelniky = nullptr;
  QToolButton* TB_Linie = nullptr;
  QToolButton* TB_Kresleni = nullptr;
  QToolButton* TB_Vrstevnice = nullptr;
  QToolButton* TB_ZobrazovatRozhrani = nullptr;
  QAction* MI_Nastaveni_NastaveniKresby = nullptr;
  QAction* MI_Nastaveni_ZobrazovaniRozhrani = nullptr;
  QMenu* MI_Soubor_Export = nullptr;

  // The drawing dialog and the surface dialog; the scene is drawn again afterwards.
  void TB_KresleniClick();
  void TB_ZobrazovatRozhraniClick();

  // ---- Entry in the scene ----
  // The entry tools: pressed (the button found down) they start adding, editing or deleting on
  // the layer of the current input mode; released they end the entry.
  void TB_PridatClick();
  void TB_EditovatClick();
  void TB_MazatClick();
  void TB_PridatStavbuClick();
  void TB_EditovatStavbuClick();
  void TB_OdstranitStavbuClick();
  void TB_KubaturyPridejClick();
  void TB_KubaturyEditujClick();
  void TB_KubaturyOdstranClick();
  // The administrator's notifications.
  void Administrator3DSetupMode(const scene3d::TAdministratorModeInfo& Info, bool Destroying);
  void Administrator3DCleanupMode(const scene3d::TAdministratorModeInfo& Info, bool Destroying);
  void Administrator3DCanCancel(const scene3d::TAdministratorModeInfo& Info, bool& Result);
  void Administrator3DStatusInfo(const scene3d::TStatusInfo& Info);
  // The add event of a layer, and a click of a user mode (Edit, Delete, Focus) on item Item.
  void SceneItemAdd(std::int32_t Layer, const scene3d::TItem3DAddInfo& Info);
  void SceneUserClick(std::int32_t Layer, std::int32_t Mode, std::int32_t Item);
  void SceneItemSelect(std::int32_t Layer, std::int32_t Item, scene3d::TSelectAction Action);
  bool SceneItemOnPlane(std::int32_t Layer, const scene3d::TGetItemPlaneInfo& Info);
  // The view as the last Add tool found it comes back.
  void ObnovUlozenyPohled();
  // The highest terrain point or borehole top; 0 without either.
  double VyskaMax() const;

  // The view state of the entry.
  scene3d::TWorld3DSettings UlozenyPohled;
  bool PohledUlozen = false;
  // The document just installed came from a file with its own view, which the world keeps.
  bool PohledZeSouboru = false;
  // That view came before the scene's first painting, whose first view of the world it replaces
  // (a file named on the command line opens before the window is shown).
  bool PohledPoPrvnimKresleni = false;
  bool PrizpusobitPoObnoveni = false;
  bool PrvniPolozka = true;
  // Panel 0 of the status bar: the entry coordinates.
  QLabel* StatusBar0 = nullptr;

  // The output and exchange commands.
  void TextovyTiskExecute() override;
  void ExportBMPClick();
  void ImportASCIIClick();
  void ImportAtlasClick();
  // "Formát DXF" of the export and of the import.
  void ExportDXFClick();
  void ImportDXFClick();

 protected:
  void CreateLayers() override;
  // The 3-D scene, or the soil assignment in its mode.
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void CopyPicture(TColorConversions& Conversions) override;
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  std::vector<QAction*> FileOutputActions() override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  void ReinitializeWorld() override;
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  TProgramWindowKind MainWindowKind();
  // After an import: a terrain that is not generated is entered from the points mode again.
  void PoImportu(bool Imported);
  void CreateScene();
  void CreateToolWindows();
  void CreateClientOptions();
  // Documents were installed (read from a file or new): the surface list or the saved view, the
  // points mode or, for a generated terrain, the point structures, the enabling.
  void DokumentyInstalovany(bool Opened, bool ConfigRead);
  void ApplyDesktopColours();
  void AboutClick();
  // Sets the view flags of Mode.
  void SetViewFlags(std::int32_t Mode);
  void ResetEditSize();

  void SetUpSceneEntry();
  // The entry steps shared by the tools: the plane above the terrain, the plan view, the layer
  // with its mode in the administrator's entry mode.
  void PlochaZadavani();
  void PudorysnyPohled(bool Fit);
  // UserMode -1: the layer's add mode.
  void ZadavaniNaVrstve(std::int32_t Layer, std::int32_t UserMode);
  // The item (list index Item + 1) of a terrain or volume list layer; nil for another layer.
  TTRBase* PolozkaVrstvy(std::int32_t Layer, std::int32_t Item) const;
  // What the panels of the input modes call of the window.
  TTRFrameHost FrameHost();
  // The soil assignment is shown (the scene's bars hidden, their menu items kept) or left.
  void UkazPrirazeni(bool Shown);

  TLayer_Common* FLayerCommon = nullptr;
  TLayer_PrirazeniRiruz* LayerPrirazeni = nullptr;
  std::vector<std::pair<QAction*, bool>> UlozenePanely;
};

}  // namespace velt::riruz
