#pragma once
// The terrain program's 3-D scene: the layered schema with its seventeen layers, the administrator
// and the client that the views show, the view itself, and the drawing of every layer. The main
// window embeds one TTerrainScene as a member; the scene reads the window's documents, drawing
// configuration and input-mode state through the host functions below, the view flags through a
// reference to the window's own, and the common colours from the common drawing settings
// (velt::CommonSettings()) and the drawing-wide colour of the parts not being entered.
//
// Using it from the main window:
//   TTerrainScene Scene{Flags, this};        // Flags: the window's TTerrainViewFlags member
//   Scene.Host.Data = [this] { return Data.get(); };   ... and the other host functions
//   layout->addWidget(&Scene.View());
//   Scene.Schema().SetActiveLayer(&Scene.Layer(lyBody)); Scene.Refresh(); ...
// The scene draws nothing of a document the host does not give (a null document draws nothing).
//
// Layers in collection order (the scene draws them in this order); item i of a list layer is
// entry i + 1 of the document's list.

#include "Administrator3D.h"
#include "RiruzZ_Modes.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "WRSystem.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TTRData;
class TTRKubaturyData;
class TTRConfigData;
class TTRLiniovaStavba;
class TTRRariruStavba;

namespace velt::riruz {

enum TTerrainLayer : std::int32_t {
  lyTrojuhelniky,
  lyKubaturyTrojuhelniky,
  lyVrstevnice,
  lyKubaturyVrstevnice,
  lyOblast,
  lyObvodProKubatury,
  lyBodoveNaLinii,
  lyKubaturyStavby,
  lyKubaturyHrany,
  lyKubaturyBody,
  lyLinioveStavby,
  lyBodoveStavby,
  lyStavby,
  lyVrty,
  lyHrany,
  lyBody,
  lySpustitelneStavby,
  kTerrainLayerCount
};

// The layer names as the scene carries them.
const char* TerrainLayerName(std::int32_t Layer);


// Item Item (0 based) of a layer's list, as entry Item + 1 of the document's list; nil outside it.
template <class T>
T* ItemOf(const TWRCollection* List, std::int32_t Item) {
  if (!List || Item < 0 || Item >= List->GetCount()) return nullptr;
  return static_cast<T*>(List->GetItem(List->GetBaseIndex() + Item));
}
inline std::int32_t CountOf(const TWRCollection* List) { return List ? List->GetCount() : 0; }

// The main window's view flags, set at every change of input mode.
struct TTerrainViewFlags {
  bool ZadavaniTerenu = true;    // the terrain is shown as input data
  bool RezimKubatur = false;     // a volume mode is current
  bool ZadavaniKubatur = false;  // the volume data are shown as input
};

// ---- Drawing conventions (also used by the structure and volume layers) ----

inline constexpr std::uint32_t kActiveColor = 0xFF0000;    // blue
inline constexpr std::uint32_t kDeletionColor = 0x0000FF;  // red
inline constexpr std::uint32_t kSelectedColor = 0x00FF00;  // green
inline constexpr std::uint32_t kSelectedStructureColor = 0xFF00FF;  // magenta: point and linear structures
inline constexpr double kSceneTextHeight = 2.5;

// The four visibility rules. Zobrazovat and ZobrazovatVysledky are the layer's configuration (for
// the volume input rule: Zobrazovat of the matching terrain layer and ZobrazovatVysledky of the
// volume layer).
bool TerrainInputVisible(const TTerrainViewFlags& F, bool Zobrazovat, bool ZobrazovatVysledky);
bool VolumeInputVisible(const TTerrainViewFlags& F, bool TerrainZobrazovat, bool ZobrazovatVysledky);
bool ResultVisible(const TTerrainViewFlags& F, bool TerrainGenerated);
bool VolumeResultVisible(const TTerrainViewFlags& F, bool VolumesGenerated, bool UpravenyRiruz);

// What the input mode of a list layer says about one item.
struct TItemModeState {
  bool ButtonDown = false;  // the mode's button is down
  bool Focused = false;     // the mode's frame focuses this item in its grid
  bool Deleting = false;    // the owning document's deleting flag
  bool MarkedRows = false;  // the frame's grid has marked rows
};
struct TItemLook {
  std::uint32_t Color = 0;
  bool Focused = false;  // draw the layer's focus mark
};
// The active colouring: inactive with the button up; else blue, the focused item red while a
// delete of it waits (no rows marked), a selected item red while deleting, else green (magenta
// for structures).
TItemLook ActiveColouring(const TItemModeState& S, bool Selected, bool Structure, std::uint32_t Inactive);

// A height label: two decimals in fixed notation with the user's decimal separator.
std::string HeightLabel(double Z);

// The flat disc under a focused point-like item: point size K x Velikost, the inactive colour,
// unlit, the low-detail sphere scaled to (m, m, 0.2 m) with m the point size in world length x F.
void DrawPointFocusMark(scene3d::TWorld3D& World, const TXYZPt& P, double Velikost, double K, double F,
                        std::uint32_t Inactive);
// A label at a 3-D point moved on the screen by (Dx, Dy) millimetres, right and up.
void DrawLabel(scene3d::TWorld3D& World, const TXYZPt& P, double Dx, double Dy, const std::string& Text);

// ---- The scene ----

class TTerrainScene {
 public:
  // What the scene asks of the main window; an empty function answers "none" (no document, button
  // up, no focused item, no marked rows).
  struct THost {
    std::function<TTRData*()> Data;
    std::function<TTRKubaturyData*()> KubaturyData;
    std::function<TTRConfigData*()> Config;
    // The button of input mode Mode is down.
    std::function<bool(std::int32_t Mode)> ModeButtonDown;
    // The frame of input mode Mode exists and its grid focuses this layer item (0 based); -1 none.
    std::function<std::int32_t(std::int32_t Mode)> FocusedItem;
    // The grid of the frame of input mode Mode has marked rows.
    std::function<bool(std::int32_t Mode)> MarkedRows;
    // The first drawing fitted the view to the model (the view is the fitted one now): the window
    // takes the fit of a job nobody has changed as the job's own.
    std::function<void()> ViewFitted;
    // The screen's world took its first view, at the scene's first painting: the window may give it
    // a view of its own instead.
    std::function<void(scene3d::TWorld3D& World)> WorldInitialized;
    // The frame of input mode Mode is open (the mode is current and its frame made).
    std::function<bool(std::int32_t Mode)> FrameOpen;
  };

  // The view is made as a child of ViewParent (the scene deletes it first when it goes).
  TTerrainScene(const TTerrainViewFlags& Flags, QWidget* ViewParent);
  ~TTerrainScene();
  TTerrainScene(const TTerrainScene&) = delete;
  TTerrainScene& operator=(const TTerrainScene&) = delete;

  THost Host;
  // Zoom to all at the next drawing of the working window's layer (set at creation).
  bool PrizpusobitPriKresleni = true;

  scene3d::TSchema3D& Schema() { return schema_; }
  scene3d::TAdministrator3D& Administrator() { return administrator_; }
  scene3d::TClient3D& Client() { return client_; }
  // The 3-D view (Schema3DView): black, perspective, solid model.
  scene3d::TSchema3DView& View() { return *view_; }
  scene3d::TSchema3DLayer& Layer(std::int32_t Index) { return schema_.Layers().GetLayer(Index); }
  // Invalidates everything and updates the view.
  void Refresh() { schema_.Refresh(); }

  // ---- The scene's events ----
  void Schema3DInitializeWorld(scene3d::TWorld3D& World);
  // The cube of edge S + 2 from (X1 - 1, Y1 - 1, Zmin - 1), S the largest of the working window's
  // sides and the height range; a changed S puts the rotation centre at the terrain box's centre.
  void Schema3DGetSchemaRange(scene3d::TWorld3D* World, TXYZRect& Result);

  // ---- The terrain data layers ----
  std::int32_t Schema3DLayersBodyGetItemCount();
  std::int32_t Schema3DLayersHranyGetItemCount();
  std::int32_t Schema3DLayersVrtyGetItemCount();
  void Schema3DLayersBodyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersHranyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersVrtyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersTrojuhelnikyDrawItem(scene3d::TWorld3D& World);
  void Schema3DLayersVrstevniceDrawItem(scene3d::TWorld3D& World);
  void Schema3DLayersOblastDrawItem(scene3d::TWorld3D& World);

  // ---- The structure layers ----
  std::int32_t Schema3DLayersBodoveStavbyGetItemCount();
  std::int32_t Schema3DLayersLinioveStavbyGetItemCount();
  std::int32_t Schema3DLayersStavbyGetItemCount();
  std::int32_t Schema3DLayersSpustitelneStavbyGetItemCount();
  void Schema3DLayersBodoveStavbyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersLinioveStavbyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersStavbyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersSpustitelneStavbyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);

  // ---- The volume layers ----
  std::int32_t Schema3DLayersKubaturyBodyGetItemCount();
  std::int32_t Schema3DLayersKubaturyHranyGetItemCount();
  std::int32_t Schema3DLayersKubaturyStavbyGetItemCount();
  void Schema3DLayersKubaturyBodyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersKubaturyHranyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersKubaturyStavbyDrawItem(scene3d::TWorld3D& World, std::int32_t Item);
  void Schema3DLayersKubaturyTrojuhelnikyDrawItem(scene3d::TWorld3D& World);
  void Schema3DLayersKubaturyVrstevniceDrawItem(scene3d::TWorld3D& World);
  void Schema3DLayersObvodProKubaturyDrawItem(scene3d::TWorld3D& World);

  // The colours the layers use now.
  std::uint32_t InactiveColor() const;
  std::uint32_t LabelColor() const;
  std::uint32_t VolumeColor() const;

 private:
  void SetUpLayers();
  TItemModeState ModeState(std::int32_t Mode, std::int32_t Item, bool Deleting) const;
  bool ButtonDown(std::int32_t Mode) const { return Host.ModeButtonDown && Host.ModeButtonDown(Mode); }
  TTRData* Data() const { return Host.Data ? Host.Data() : nullptr; }
  TTRConfigData* Config() const { return Host.Config ? Host.Config() : nullptr; }
  TTRKubaturyData* KubaturyData() const { return Host.KubaturyData ? Host.KubaturyData() : nullptr; }
  // A point of a structure macro (the terrain's or the volumes'): item Item of Points, coloured by
  // input mode Mode and its document's deleting flag, joined to the next point of the polygon.
  void KresliBodMakra(scene3d::TWorld3D& World, std::int32_t Item, const TWRCollection* Points, std::int32_t Mode,
                      bool Mazani);
  void ApplyWindowColors();
  // The pieces the structure layers share (the layers' own file).
  bool LaunchListShown() const;
  void KresliObrazek(scene3d::TWorld3D& World, const TXYZPt& A, const std::string& Program, bool F);
  void KresliNazev(scene3d::TWorld3D& World, const TXYZPt& P, const std::string& Nazev, bool Picture, double Dy);
  void KresliKrychli(scene3d::TWorld3D& World, const TXYZPt& P);
  void KresliSrovnavaciVysku(scene3d::TWorld3D& World, const TXYZPt& P, double H, double LineWidth);
  void KresliTeleso(scene3d::TWorld3D& World, const TTRLiniovaStavba& L);
  void KresliBodovou(scene3d::TWorld3D& World, const TTRRariruStavba& S, bool F, double Q);
  void KresliKonce(scene3d::TWorld3D& World, const TTRLiniovaStavba& L);
  void KresliLiniovou(scene3d::TWorld3D& World, const TTRLiniovaStavba& L, bool F);

  const TTerrainViewFlags& flags_;
  scene3d::TSchema3D schema_;
  scene3d::TAdministrator3D administrator_;
  scene3d::TClient3D client_;
  QPointer<scene3d::TSchema3DView> view_;
  // The scene's range last seen (none at creation) and the label colour the rubber-band windows
  // got last.
  std::optional<TXYZRect> range_;
  std::uint32_t windowColor_ = 0;
};

}  // namespace velt::riruz
