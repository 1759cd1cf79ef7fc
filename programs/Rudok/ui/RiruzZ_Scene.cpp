// The terrain scene: its layers, the scene-wide events and the drawing conventions that every
// layer follows.
#include "RiruzZ_Scene.h"

#include "GLSupport3D.h"
#include "QLZ_NastaveniKresby.h"
#include "Riruz_Base.h"
#include "String_Common.h"

#include <GL/gl.h>

#include <cstdio>

namespace velt::riruz {

using namespace scene3d;

namespace {

// One row per layer, and the row's position is the layer's number. Link holds the number of
// another layer, or -1 for none; 0 would count as a link to the first layer.
struct TLayerSpec {
  const char* Name;
  TItemClass Class;
  std::int32_t Link;
  const char* Hint;  // a selectable layer's selection hint; null for a layer that only draws
};

// The rows must stand in the order of TTerrainLayer, because they are looked up by its numbers:
// row 14 is "Hrany" and lyHrany is 14. A row left out at the end would still compile, with a null
// name and a Link of 0.
constexpr TLayerSpec kLayers[kTerrainLayerCount] = {
    {"Trojuhelniky", icDontCare, -1, nullptr},
    {"KubaturyTrojuhelniky", icDontCare, -1, nullptr},
    {"Vrstevnice", icDontCare, -1, nullptr},
    {"KubaturyVrstevnice", icDontCare, -1, nullptr},
    {"Oblast", icDontCare, -1, nullptr},
    {"ObvodProKubatury", icDontCare, -1, nullptr},
    {"BodoveNaLinii", icNodes, lyLinioveStavby, nullptr},
    {"KubaturyStavby", icNodes, -1, "Vybírat body stavby kubatur?"},
    {"KubaturyHrany", icLines, lyKubaturyBody, "Vybírat hrany kubatur?"},
    {"KubaturyBody", icNodes, -1, "Vybírat body kubatur?"},
    {"LinioveStavby", icLines, -1, "Vybírat liniové stavby?"},
    {"BodoveStavby", icNodes, -1, "Vybírat bodové stavby?"},
    {"Stavby", icNodes, -1, "Vybírat body stavby terénu?"},
    {"Vrty", icNodes, -1, "Vybírat vrty?"},
    {"Hrany", icLines, lyBody, "Vybírat hrany terénu?"},
    {"Body", icNodes, -1, "Vybírat body terénu?"},
    {"SpustitelneStavby", icDontCare, -1, nullptr},
};

}  // namespace

const char* TerrainLayerName(std::int32_t Layer) {
  return Layer >= 0 && Layer < kTerrainLayerCount ? kLayers[Layer].Name : "";
}

// ---- Conventions ----

bool TerrainInputVisible(const TTerrainViewFlags& F, bool Zobrazovat, bool ZobrazovatVysledky) {
  // Terrain input gives way completely while volumes are being entered in a volume mode. Otherwise
  // it shows during terrain entry, and outside it only if the configuration keeps it beside the
  // results.
  return Zobrazovat && !(F.RezimKubatur && F.ZadavaniKubatur) && (F.ZadavaniTerenu || ZobrazovatVysledky);
}

bool VolumeInputVisible(const TTerrainViewFlags& F, bool TerrainZobrazovat, bool ZobrazovatVysledky) {
  // With the default flags (terrain entry, no volume mode) the middle condition is false, so
  // volume input stays hidden whatever the configuration says.
  return TerrainZobrazovat && (F.RezimKubatur || !F.ZadavaniTerenu) && (F.ZadavaniKubatur || ZobrazovatVysledky);
}

bool ResultVisible(const TTerrainViewFlags& F, bool TerrainGenerated) {
  // Each input flag counts only in its own kind of mode: ZadavaniTerenu hides the result outside
  // the volume modes, ZadavaniKubatur inside them. A generated terrain therefore shows in a volume
  // mode even with ZadavaniTerenu set, if ZadavaniKubatur is off.
  return TerrainGenerated && !(!F.RezimKubatur && F.ZadavaniTerenu) && !(F.RezimKubatur && F.ZadavaniKubatur);
}

bool VolumeResultVisible(const TTerrainViewFlags& F, bool VolumesGenerated, bool UpravenyRiruz) {
  return VolumesGenerated && UpravenyRiruz && !(F.RezimKubatur && F.ZadavaniKubatur) &&
         !(!F.RezimKubatur && F.ZadavaniTerenu);
}

TItemLook ActiveColouring(const TItemModeState& S, bool Selected, bool Structure, std::uint32_t Inactive) {
  // With the button up the focus flag is dropped too, so the item gets no focus mark even if its
  // grid row is focused.
  if (!S.ButtonDown) return {Inactive, false};
  TItemLook L{kActiveColor, false};
  if (S.Focused) {
    L.Focused = true;
    L.Color = S.Deleting && !S.MarkedRows ? kDeletionColor : kActiveColor;
  }
  // Selection is decided last and overrides the focus colour. A focused item with Deleting and
  // MarkedRows set is blue after the step above; if it is also selected, it turns red here.
  if (Selected) L.Color = S.Deleting ? kDeletionColor : Structure ? kSelectedStructureColor : kSelectedColor;
  return L;
}

std::string HeightLabel(double Z) {
  char Text[64];
  // Rounds to two decimals, so 1234.567 becomes "1234.57", and "1234,57" once the loop below has
  // put in a comma separator.
  std::snprintf(Text, sizeof Text, "%.2f", Z);
  std::string S = Text;
  const char Separator = UserDecimalSeparator();
  for (char& C : S)
    if (C == '.') C = Separator;
  return S;
}

void DrawPointFocusMark(TWorld3D& World, const TXYZPt& P, double Velikost, double K, double F, std::uint32_t Inactive) {
  // With Velikost 2 and K 1.5 the point size is 3; M is that size in world length times F, and the
  // disc is a fifth as thick as it is wide. The size, colour and unlit setting are not put back
  // here.
  const double Size = K * Velikost;
  World.SetPointSize(Size);
  World.SetColor(Inactive);
  World.SetUnlit(1);
  const double M = World.MMToWorld(Size) * F;
  World.DrawList("SolidSphereL", P, {0, 0, 0}, {M, M, 0.2 * M});
}

void DrawLabel(TWorld3D& World, const TXYZPt& P, double Dx, double Dy, const std::string& Text) {
  DrawTextAtOffset(World, P, {Dx, Dy}, 0, Text);
}

// ---- The scene ----

TTerrainScene::TTerrainScene(const TTerrainViewFlags& Flags, QWidget* ViewParent) : flags_(Flags) {
  // The host functions are assigned only after construction, so nothing here may need a document.
  // The callbacks look Host up when they run, and they hold this, so the scene must stay at one
  // address.
  SetUpLayers();
  schema_.OnInitializeWorld = [this](TAbstractSchema3D&, TWorld3D& W) { Schema3DInitializeWorld(W); };
  schema_.OnGetSchemaRange = [this](TAbstractSchema3D&, TWorld3D* W, TXYZRect& R) { Schema3DGetSchemaRange(W, R); };
  schema_.Grid().Frequency().SetPoint({0.5, 0.5, 0.5});
  schema_.Grid().SetMinDistance(1, 5);
  schema_.Grid().SetMinDistance(2, 5);
  administrator_.SetSchema(&schema_);
  client_.SetAdministrator(&administrator_);

  view_ = new TSchema3DView(ViewParent);
  view_->setObjectName("Schema3DView");
  view_->SetViewColor(0x000000);
  view_->SetZoomFactor(0.8);
  TWorld3D& W = view_->World();
  W.SetProjectionType(ptPerspective);
  W.SetModelType(mtSolid);
  W.SetLightDirection({0, 0, 1});
  // Schema3DInitializeWorld reads this rotation back for the screen's first view.
  W.SetDefaultRotate({20, 0, -30});
  // The view is attached last, when the chain from schema through administrator to client is
  // complete and the world is configured.
  view_->SetSchema(&client_);
}

TTerrainScene::~TTerrainScene() {
  if (view_) {
    // The parent widget may already have deleted the view; the QPointer is then null and there is
    // nothing to do. Otherwise the view must let go of client_ and be deleted here, before the
    // members it draws from are destroyed.
    view_->SetSchema(nullptr);
    delete view_.data();
  }
}

void TTerrainScene::SetUpLayers() {
  TSchema3DLayers& Layers = schema_.Layers();
  for (std::int32_t I = 0; I < kTerrainLayerCount; ++I) {
    TSchema3DLayer& L = Layers.Add();
    const TLayerSpec& S = kLayers[I];
    L.SetName(S.Name);
    L.SetItemClass(S.Class);
    if (S.Hint) {
      L.SetSelectable(true);
      L.SetHint(S.Hint);
    }
    if (I == lyTrojuhelniky || I == lyBody) L.SetAttributes(kDefaultLayerAttributes | laMouseButton);
    // Applies to layers 7 to 16, the last one included although it is not selectable; layers 0 to
    // 6 get no user modes.
    if (I >= lyKubaturyStavby)
      for (const char* Mode : {"Edit", "Delete", "Info", "Focus"}) L.AddUserMode().SetName(Mode);
  }
  // Links need a second pass because a target can come later in the collection: lyHrany (14) links
  // to lyBody (15).
  for (std::int32_t I = 0; I < kTerrainLayerCount; ++I)
    if (kLayers[I].Link >= 0) Layers.GetLayer(I).SetLink(kLayers[I].Link);

  auto Count = [&](std::int32_t Layer, std::function<std::int32_t()> Fn) {
    // Fn is captured by value, since the handler outlives this function and its helpers.
    Layers.GetLayer(Layer).OnGetItemCount = [Fn](TSchema3DLayer&, TWorld3D*, std::int32_t& N) { N = Fn(); };
  };
  auto Draw = [&](std::int32_t Layer, std::function<void(TWorld3D&, std::int32_t)> Fn) {
    Layers.GetLayer(Layer).OnDrawItem = [Fn](TSchema3DLayer&, TWorld3D& W, std::int32_t Item, const TRect&) {
      Fn(W, Item);
    };
  };
  // Layers with a fixed count of 1 draw their whole content as a single item, so the item number
  // is ignored. The count stays 1 without a document, which leaves the null check to the drawing
  // method.
  Count(lyTrojuhelniky, [] { return 1; });
  Draw(lyTrojuhelniky, [this](TWorld3D& W, std::int32_t) { Schema3DLayersTrojuhelnikyDrawItem(W); });
  Count(lyVrstevnice, [] { return 1; });
  Draw(lyVrstevnice, [this](TWorld3D& W, std::int32_t) { Schema3DLayersVrstevniceDrawItem(W); });
  Count(lyOblast, [] { return 1; });
  Draw(lyOblast, [this](TWorld3D& W, std::int32_t) { Schema3DLayersOblastDrawItem(W); });
  Count(lyVrty, [this] { return Schema3DLayersVrtyGetItemCount(); });
  Draw(lyVrty, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersVrtyDrawItem(W, I); });
  Count(lyHrany, [this] { return Schema3DLayersHranyGetItemCount(); });
  Draw(lyHrany, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersHranyDrawItem(W, I); });
  Count(lyBody, [this] { return Schema3DLayersBodyGetItemCount(); });
  Draw(lyBody, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersBodyDrawItem(W, I); });
  // The layer of the point structures on a line has no events (its points are drawn with their
  // lines).
  Count(lyKubaturyTrojuhelniky, [] { return 1; });
  Draw(lyKubaturyTrojuhelniky, [this](TWorld3D& W, std::int32_t) { Schema3DLayersKubaturyTrojuhelnikyDrawItem(W); });
  Count(lyKubaturyVrstevnice, [] { return 1; });
  Draw(lyKubaturyVrstevnice, [this](TWorld3D& W, std::int32_t) { Schema3DLayersKubaturyVrstevniceDrawItem(W); });
  Count(lyObvodProKubatury, [] { return 1; });
  Draw(lyObvodProKubatury, [this](TWorld3D& W, std::int32_t) { Schema3DLayersObvodProKubaturyDrawItem(W); });
  Count(lyKubaturyStavby, [this] { return Schema3DLayersKubaturyStavbyGetItemCount(); });
  Draw(lyKubaturyStavby, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersKubaturyStavbyDrawItem(W, I); });
  Count(lyKubaturyHrany, [this] { return Schema3DLayersKubaturyHranyGetItemCount(); });
  Draw(lyKubaturyHrany, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersKubaturyHranyDrawItem(W, I); });
  Count(lyKubaturyBody, [this] { return Schema3DLayersKubaturyBodyGetItemCount(); });
  Draw(lyKubaturyBody, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersKubaturyBodyDrawItem(W, I); });
  Count(lyBodoveStavby, [this] { return Schema3DLayersBodoveStavbyGetItemCount(); });
  Draw(lyBodoveStavby, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersBodoveStavbyDrawItem(W, I); });
  Count(lyLinioveStavby, [this] { return Schema3DLayersLinioveStavbyGetItemCount(); });
  Draw(lyLinioveStavby, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersLinioveStavbyDrawItem(W, I); });
  Count(lyStavby, [this] { return Schema3DLayersStavbyGetItemCount(); });
  Draw(lyStavby, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersStavbyDrawItem(W, I); });
  Count(lySpustitelneStavby, [this] { return Schema3DLayersSpustitelneStavbyGetItemCount(); });
  Draw(lySpustitelneStavby, [this](TWorld3D& W, std::int32_t I) { Schema3DLayersSpustitelneStavbyDrawItem(W, I); });
}

std::uint32_t TTerrainScene::InactiveColor() const { return static_cast<std::uint32_t>(ColorSleepZadavani); }

std::uint32_t TTerrainScene::LabelColor() const {
  const TNastaveniCommon* C = velt::CommonSettings();
  // White stands in when there are no common settings.
  return static_cast<std::uint32_t>(C ? C->BarvaPopisu : 0xFFFFFF);
}

std::uint32_t TTerrainScene::VolumeColor() const {
  const TNastaveniCommon* C = velt::CommonSettings();
  // Colours are written blue, green, red from the high byte, so the fallback 0x00FFFF is yellow.
  return static_cast<std::uint32_t>(C ? C->BarvaZmenenehoTerenu : 0x00FFFF);
}

TItemModeState TTerrainScene::ModeState(std::int32_t Mode, std::int32_t Item, bool Deleting) const {
  TItemModeState S;
  S.ButtonDown = ButtonDown(Mode);
  // Items count from 0 and the host answers -1 for no focus, so "none" never matches an item.
  S.Focused = Host.FocusedItem && Host.FocusedItem(Mode) == Item;
  S.Deleting = Deleting;
  S.MarkedRows = Host.MarkedRows && Host.MarkedRows(Mode);
  return S;
}

namespace {
TXYZPt TerrainCentre(const TTRData* D) {
  if (!D) return {0, 0, 0};
  return {(D->PracovniOknoMin.X + D->PracovniOknoMax.X) / 2, (D->PracovniOknoMin.Y + D->PracovniOknoMax.Y) / 2,
          (D->MinZ() + D->MaxZ()) / 2};
}
}  // namespace

void TTerrainScene::Schema3DInitializeWorld(TWorld3D& World) {
  World.SetAutoCenter(true);
  if (World.GetDeviceKind() == 0) {
    // The host is called after this default view is set, so a view it chooses replaces this one.
    World.SetView(TerrainCentre(Data()), 0, 1, World.DefaultRotate().Point(), -10.0, 20.0);
    if (Host.WorldInitialized) Host.WorldInitialized(World);
  } else if (World.GetDeviceKind() == 1 && view_ && &view_->World() != &World) {
    // A printer page shows what the screen view shows.
    TWorld3D& Screen = view_->World();
    World.ZoomToRect(Screen.ScreenRectToPlane(Screen.Bounds()));
  }
  World.SetTextHeight(kSceneTextHeight);
}

void TTerrainScene::Schema3DGetSchemaRange(TWorld3D* World, TXYZRect& Result) {
  const TTRData* D = Data();
  // Without a document Result keeps whatever the caller put in it.
  if (!D) return;
  double R[6];
  D->GetRozsahSceny(R);
  Result = {{R[0], R[1], R[2]}, {R[3], R[4], R[5]}};
  // The centre follows the range whenever it moves, not only when its size changes: the first
  // point at 100 m lifts the whole box, and a centre left at the old one puts the scene behind the
  // far plane.
  const bool moved = !range_ || range_->P1.X != Result.P1.X || range_->P1.Y != Result.P1.Y ||
                     range_->P1.Z != Result.P1.Z || range_->P2.X != Result.P2.X;
  // The range is remembered only when a world was there to be centred. A call without one leaves
  // the move pending for the next call that has a world.
  if (moved && World) {
    World->SetCenter(TerrainCentre(D));
    range_ = Result;
  }
}

void TTerrainScene::ApplyWindowColors() {
  const std::uint32_t C = LabelColor();
  // Painting can call this repeatedly at little cost: the three rubber-band windows are recoloured
  // together, and only when the label colour differs from the one they got last.
  if (C == windowColor_) return;
  administrator_.WindowEntry.SetColor(C);
  administrator_.WindowZoomMove.SetColor(C);
  administrator_.WindowSelect.SetColor(C);
  windowColor_ = C;
}

}  // namespace velt::riruz
