/*
 * Builds the abutment's main window on top of the shared wall window, adding a plan view beside
 * the section. Both views show one schema: the geometry, wing and foundation step layers come in
 * linked pairs, and each layer is tied to the view it draws in. CreateWallWindow has to run before
 * CreatePlanView, which needs the layers and the section view. On a mode change ModeEntered shows
 * or hides the plan and refits the worlds, LayerShown decides which layers each view shows, and
 * ProgramModeLayers names those that become active. Printing and copying follow OutputViews.
 */
#include "VizivZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "ProgramFileKind.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Prirazeni_1D.h"
#include "TLZ_OdporNaLici.h"
#include "TLZ_Riruz.h"
#include "TLZ_Voda.h"
#include "TLZ_ZadaneSily.h"
#include "QLN_Pritizeni.h"
#include "QLZ_Pritizeni.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VglTisk.h"
#include "Viziv_Base.h"
#include "Viziv_Import.h"
#include "VizivZ_Dimenzace.h"
#include "VizivZ_Geometrie.h"
#include "VizivZ_Kridla.h"
#include "VizivZ_Material.h"
#include "VizivZ_Posouzeni.h"
#include "VizivZ_StupneZakl.h"
#include "VizivZ_Zatizeni.h"

#include <QCoreApplication>
#include <QSplitter>

#include <algorithm>

using namespace velt;

namespace {

// Registers both frame layer classes while the program's static objects are initialised. The
// TLayer_VizivMain constructor names the constant so that it counts as used.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_VizivMainRez::StaticClass());
  RegisterGDESchemaLayer(TLayer_VizivMainPudorys::StaticClass());
  return true;
}();

// The captions below contain Czech letters, so the literals are converted explicitly as UTF-8.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

template <class TLayer>
TLayer* Add(TGDESchemaLayers& Layers) {
  // The cast relies on AddLayer creating an object of exactly the class it is given.
  return static_cast<TLayer*>(Layers.AddLayer(TLayer::StaticClass()));
}

}  // namespace

// --- Frame layers -----------------------------------------------------------------------------------

TLayer_VizivMain::TLayer_VizivMain(TPolyCollectionAdapter* Adapter) : TLayer_ViewFrame(Adapter) { (void)registered; }

// The section starts as the active view; from then on SetActiveView keeps exactly one of the two
// frame layers active.
TLayer_VizivMainRez::TLayer_VizivMainRez(TPolyCollectionAdapter* Adapter) : TLayer_VizivMain(Adapter) { ActiveView = true; }

namespace velt::viziv {

namespace {

walls::TWallProgramKind VizivKind() {
  walls::TWallProgramKind kind;
  kind.File = ProgramFileKind(kVizivFileKind, kVizivFileVersion, TVizivBase::StaticClass(),
                              "qop", ".Q14", "QEL_Viziv", "YseltDos", "VizivZ_Main");
  kind.MenuBarName = "MM_Viziv";
  kind.AboutName = "MI_Napoveda_OViziv";
  kind.SoilSet = 0x0F86539F;
  kind.DesignHeight = 225;
  kind.NewDocument = [] { return std::make_unique<TVizivBase>(); };
  kind.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TTLWallBase> {
    return ImportConvertedVizivData(Name);
  };
  kind.HasStability = false;
  kind.PritizeniKinds = 0xFF7E;
  kind.ExtraModes = {{kModeKridla, "TB_Kridla", "Křídla", "Kridla1"},
                     {kModeStupneZakl, "TB_StupneZakl", "Stupně zákl.", nullptr},
                     {kModeZatizeni, "TB_Zatizeni", "Zatížení", "Zatizeni1"}};
  kind.ExtraWidths = {660, 660, 625, 465};
  kind.ExtraHeights = {180, 180, 145, 160};
  return kind;
}

}  // namespace

// The window is built here and not in the base constructor, so virtual functions called on the way
// reach this class's overrides, CreateShapeLayer among them. The plan comes second because it sets
// View on layers that must already exist.
TForm_Main::TForm_Main(QWidget* Parent) : TForm_WallMain(VizivKind(), Parent) {
  CreateWallWindow();
  CreatePlanView();
}

// The plan is detached from the schema and the administrator in this body, while the base class
// part of the form still exists.
TForm_Main::~TForm_Main() {
  CloseWallWindow();
  SchemaViewPudorys->SetSchema(nullptr);
  GDEClientPudorys->SetGDEAdmin(nullptr);
}

void TForm_Main::CreatePlanView() {
  GDEAdmin->SetZoomFactor(0.8);
  // The plan beside the section, on the same schema and administrator, both with y downwards.
  const TSecondView plan = AddSecondView(
      "SchemaViewPudorys", TXYRect{-101, -101, 101, 101}, 1, 1,
      [this](bool Section, const TCustomGDESchemaLayer* Layer) { return LayerShown(Section, Layer); },
      [this](bool Section) { SetActiveView(Section); });
  // CanvasViews, ModeEntered, ReinitializeWorld and OutputViews test the plan's pointers, so they
  // also work while the window has only its section. The splitter is stored last: resizeEvent
  // tests it alone before it uses the plan view.
  GDEClientPudorys = plan.Client;
  SchemaViewPudorys = plan.View;
  SPL_Vertical = plan.Splitter;
  // Each layer drawn in one view only knows its view.
  for (TLayer_Viziv* layer : std::initializer_list<TLayer_Viziv*>{LayerGeometriePudorys, LayerKridlaPudorys,
                                                                  LayerStupnePudorys})
    layer->View = SchemaViewPudorys;
  // The bridge loads and the materials have no plan layer. Leaving View null would make
  // VizivDrawsIn accept both drawings, so a new layer needs its view set here too.
  for (TLayer_Viziv* layer : std::initializer_list<TLayer_Viziv*>{LayerKridlaRez, LayerStupneRez, LayerZatizeni,
                                                                  LayerMaterial})
    layer->View = SchemaView;
  LayerGeometrieRez->View = SchemaView;
  // A border around each drawing: what lies at the edge of its extent, the outline's top and the
  // dimension under the footing, stays whole.
  for (TSchemaView* view : {SchemaView, SchemaViewPudorys}) view->SetBorderSize(TXYRect{3, 3, 3, 3});
  // Has to follow the assignment of SchemaViewPudorys: before it CanvasViews returns the section
  // alone and the plan would miss the paper colour.
  ApplyPaperColor(CanvasViews(), GDESchema);
}

TVizivBase* TForm_Main::GetDocument() const { return static_cast<TVizivBase*>(GetWallDocument()); }
void TForm_Main::SetDocument(std::unique_ptr<TVizivBase> Document) { SetWallDocument(std::move(Document)); }
// This cast and the one in DesignLayer hold because CreateVerificationLayer and CreateDesignLayer
// add exactly these classes; change the class in both places together.
TLayer_Viziv_Posouzeni* TForm_Main::VerificationLayer() const { return static_cast<TLayer_Viziv_Posouzeni*>(LayerPosouzeni); }
TLayer_Viziv_Dimenzace* TForm_Main::DesignLayer() const { return static_cast<TLayer_Viziv_Dimenzace*>(LayerDimenzace); }

std::vector<TCustomStaticSchemaView*> TForm_Main::CanvasViews() const {
  if (!SchemaViewPudorys) return {SchemaView};
  return {SchemaView, SchemaViewPudorys};
}

// --- Layers -----------------------------------------------------------------------------------------

TQelLayer* TForm_Main::CreateShapeLayer(TGDESchemaLayers& Layers) {
  LayerGeometriePudorys = Add<TLayer_Viziv_Geometrie_Pudorys>(Layers);
  LayerGeometrieRez = Add<TLayer_Viziv_Geometrie_Rez>(Layers);
  LayerKridlaPudorys = Add<TLayer_Viziv_Kridla_Pudorys>(Layers);
  LayerKridlaRez = Add<TLayer_Viziv_Kridla_Rez>(Layers);
  LayerStupnePudorys = Add<TLayer_Viziv_StupneZakl_Pudorys>(Layers);
  LayerStupneRez = Add<TLayer_Viziv_StupneZakl_Rez>(Layers);
  LayerZatizeni = Add<TLayer_Viziv_Zatizeni>(Layers);
  LayerMaterial = Add<TLayer_Viziv_Material>(Layers);
  LayerGeometrieRez->Pudorys = LayerGeometriePudorys;
  LayerGeometriePudorys->Rez = LayerGeometrieRez;
  LayerKridlaPudorys->Other = LayerKridlaRez;
  LayerKridlaRez->Other = LayerKridlaPudorys;
  // The section layer points to itself, so code shared by both wing layers can take the wing
  // colour through Rez without asking which layer it runs in.
  LayerKridlaPudorys->Rez = LayerKridlaRez->Rez = LayerKridlaRez;
  LayerStupnePudorys->Other = LayerStupneRez;
  LayerStupneRez->Other = LayerStupnePudorys;
  return LayerGeometrieRez;
}

// The order of the settings chunks in the data file.
TQelNastaveni* TForm_Main::ShapeSettings() { return LayerGeometriePudorys->Settings.get(); }

// Continues after the plan geometry's settings from ShapeSettings. The foundation steps are left
// out here because TrailingSettings supplies them separately.
std::vector<TQelNastaveni*> TForm_Main::MoreShapeSettings() {
  return {LayerGeometrieRez->Settings.get(), LayerKridlaPudorys->Settings.get(), LayerKridlaRez->Settings.get(),
          LayerZatizeni->Settings.get(), LayerMaterial->Settings.get()};
}

std::vector<TQelNastaveni*> TForm_Main::TrailingSettings() {
  return {LayerStupnePudorys->Settings.get(), LayerStupneRez->Settings.get()};
}

TLayer_SpocteneSily* TForm_Main::CreateVerificationLayer(TGDESchemaLayers& Layers) {
  return Add<TLayer_Viziv_Posouzeni>(Layers);
}

TLayer_SpocteneSily* TForm_Main::CreateDesignLayer(TGDESchemaLayers& Layers) { return Add<TLayer_Viziv_Dimenzace>(Layers); }

void TForm_Main::CreateTopLayers(TGDESchemaLayers& Layers) {
  LayerMainRez = Add<TLayer_VizivMainRez>(Layers);
  LayerMainPudorys = Add<TLayer_VizivMainPudorys>(Layers);
  LayerMainRez->Other = LayerMainPudorys;
  LayerMainPudorys->Other = LayerMainRez;
  LayerMainRez->Admin = LayerMainPudorys->Admin = GDEAdmin;
}

// The cast needs a TVizivBase, which is what NewDocument in VizivKind creates. A null document
// stays null through it, and the TLayer_Viziv layers then report no items. A layer added in
// CreateShapeLayer must be bound here as well, or it keeps its previous document.
void TForm_Main::BindProgramLayers(TTLWallBase* Document) {
  auto* doc = static_cast<TVizivBase*>(Document);
  LayerGeometriePudorys->SetDocument(doc);
  LayerGeometrieRez->SetDocument(doc);
  LayerKridlaPudorys->SetDocument(doc);
  LayerKridlaRez->SetDocument(doc);
  LayerStupnePudorys->SetDocument(doc);
  LayerStupneRez->SetDocument(doc);
  LayerZatizeni->SetDocument(doc);
  LayerMaterial->SetDocument(doc);
  LayerMainRez->Document = LayerMainPudorys->Document = doc;
}

// --- Frames -----------------------------------------------------------------------------------------

// The abutment's own frames: the geometry, the wings and the foundation steps on the section and
// the plan, the bridge loads, its materials under the home country's rules (else the shared
// frame), its verification and its design.
void TForm_Main::NameProgramFrames(std::vector<TModeRow>& Modes) {
  TModeFrame geometrie = FrameOf<TSubForm_Viziv_Geometrie>(LayerGeometrieRez, kTakesLayer | kTakesCanvas,
                                                           [this](TSubForm_Viziv_Geometrie& Frame) {
                                                             Frame.LayerPudorys = LayerGeometriePudorys;
                                                           });
  geometrie.Connect = LayersOfFrame<TSubForm_Viziv_Geometrie>(LayerGeometrieRez, LayerGeometriePudorys);
  // The wings frame edits through two layers, so the callback hands over both instead of one being
  // passed with kTakesLayer. The foundation steps below do the same.
  TModeFrame kridla = FrameOf<TSubForm_Viziv_Kridla>(kTakesCanvas, [this](TSubForm_Viziv_Kridla& Frame) {
    Frame.LayerPudorys = LayerKridlaPudorys;
    Frame.LayerRez = LayerKridlaRez;
  });
  kridla.Connect = LayersOfFrame<TSubForm_Viziv_Kridla>(LayerKridlaPudorys, LayerKridlaRez);
  TModeFrame stupne = FrameOf<TSubForm_Viziv_StupneZakl>(kTakesCanvas, [this](TSubForm_Viziv_StupneZakl& Frame) {
    Frame.LayerPudorys = LayerStupnePudorys;
    Frame.LayerRez = LayerStupneRez;
  });
  stupne.Connect = LayersOfFrame<TSubForm_Viziv_StupneZakl>(LayerStupnePudorys, LayerStupneRez);
  const TModeFrame shared = FrameOf<TSubForm_Material>(kTakesDocument);
  const TModeFrame own = FrameOf<TSubForm_Viziv_Material>(LayerMaterial, kTakesLayer | kTakesCanvas);
  TModeFrame material;
  // The rules are asked each time the frame is made, not when this table is built, so a change of
  // rules takes effect the next time the mode's frame is created.
  material.Make = [shared, own](QWidget* Parent) { return VizivCzechRules() ? own.Make(Parent) : shared.Make(Parent); };
  // The frame may be the shared TSubForm_Material; the dynamic cast then gives null and the layer
  // is left without a panel. The static casts further down have a single frame class to deal with.
  material.Connect = [this](QWidget* Frame) { LayerMaterial->Frame = dynamic_cast<TSubForm_Viziv_Material*>(Frame); };
  TModeFrame posouzeni = FrameOf<TSubForm_Viziv_Posouzeni>(kTakesDocument);
  posouzeni.Connect = [this](QWidget* Frame) {
    VerificationLayer()->Frame = static_cast<TSubForm_Viziv_Posouzeni*>(Frame);
  };
  TModeFrame dimenzace = FrameOf<TSubForm_Viziv_Dimenzace>(kTakesDocument);
  dimenzace.Connect = [this](QWidget* Frame) { DesignLayer()->Frame = static_cast<TSubForm_Viziv_Dimenzace*>(Frame); };
  // The design starts and ends without forces.
  dimenzace = AroundFrame(
      std::move(dimenzace), [this] { DesignLayer()->SetForces(nullptr, nullptr); },
      [this](QWidget* Frame) {
        // A null Frame means the panel is gone. While a frame is present its forces must stay, so
        // only the null case clears them.
        if (!Frame) LayerDimenzace->SetForces(nullptr, nullptr);
      });
  ModeRow(Modes, walls::kModeGeometrie).Frame = std::move(geometrie);
  ModeRow(Modes, kModeKridla).Frame = std::move(kridla);
  ModeRow(Modes, kModeStupneZakl).Frame = std::move(stupne);
  ModeRow(Modes, kModeZatizeni).Frame = FrameOf<TSubForm_Viziv_Zatizeni>(LayerZatizeni, kTakesLayer | kTakesCanvas);
  ModeRow(Modes, walls::kModeMaterial).Frame = std::move(material);
  ModeRow(Modes, walls::kModePosouzeni).Frame = std::move(posouzeni);
  ModeRow(Modes, walls::kModeDimenzace).Frame = std::move(dimenzace);
}

// Returning true means the mode is settled here, false that this class has no layers of its own
// for it. Both layers of a pair are listed, the section's first.
bool TForm_Main::ProgramModeLayers(std::int32_t Mode, std::vector<TQelLayer*>& Active) {
  switch (Mode) {
    case walls::kModeGeometrie: Active = {LayerGeometrieRez, LayerGeometriePudorys}; return true;
    case kModeKridla: Active = {LayerKridlaRez, LayerKridlaPudorys}; return true;
    case kModeStupneZakl: Active = {LayerStupneRez, LayerStupnePudorys}; return true;
    case kModeZatizeni: Active = {LayerZatizeni}; return true;
    case walls::kModeMaterial:
      // Under other rules the shared material frame is used, which has no layer on the canvas:
      // Active stays as it was passed in, yet the mode still counts as handled.
      if (VizivCzechRules()) Active = {LayerMaterial};
      return true;
    default: return false;
  }
}

void TForm_Main::AddShapePage(TSubForm_NastaveniKresby& Frame) {
  TVizivBase* doc = GetDocument();
  Frame.AddPage<TSubForm_NastaveniViziv_GeometrieRez>(Q("Geom. - řez"), LayerGeometrieRez, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_GeometriePudorys>(Q("Geom. - půdorys"), LayerGeometriePudorys, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_KridlaRez>(Q("Křídla - řez"), LayerKridlaRez, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_KridlaPudorys>(Q("Křídla - půdorys"), LayerKridlaPudorys, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_StupneZaklRez>(Q("Stupně zákl. - řez"), LayerStupneRez, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_StupneZaklPudorys>(Q("Stupně zákl. - půdorys"), LayerStupnePudorys, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_Zatizeni>(Q("Zatížení"), LayerZatizeni, doc);
  Frame.AddPage<TSubForm_NastaveniViziv_Material>(Q("Materiál"), LayerMaterial, doc);
}

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  // Set before the base call, so both views are already known while the desktop pages are being
  // added.
  Frame.Views = {SchemaView, SchemaViewPudorys};
  TForm_WallMain::AddDesktopPages(Frame);
}

// --- Modes and views --------------------------------------------------------------------------------

bool TForm_Main::ResultMode() const {
  return CurrentMode() == walls::kModePosouzeni || CurrentMode() == walls::kModeDimenzace;
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  // The geometry, wings and foundation steps edit on both drawings: both layers take the mouse.
  ActiveLayersTakeClicks = Mode == walls::kModeGeometrie || Mode == kModeKridla || Mode == kModeStupneZakl;
  // Computed from the Mode argument and not through ResultMode, which reads CurrentMode.
  const bool result = Mode == walls::kModePosouzeni || Mode == walls::kModeDimenzace;
  LayerGeometrieRez->ResultsShown = result;
  // The section's overall dimensions make room for the foundation steps where the steps are drawn.
  LayerGeometrieRez->Stupne = Mode != walls::kModeGeometrie && Mode != kModeKridla && Mode != walls::kModeDimenzace;
  if (SchemaViewPudorys) {
    SchemaViewPudorys->setVisible(!result);
    if (result) {
      // The plan has just been hidden, and it may have been the active view. The section takes
      // over as the administrator's client and as the highlighted frame.
      GDEAdmin->SetActiveClient(GDEClient);
      SetActiveView(true);
    }
  }
  TForm_WallMain::ModeEntered(Mode);
  // These are the modes with the abutment's own drawings, plus the two result modes that hide the
  // plan; the remaining modes return without a refit from here.
  const bool refit = Mode == walls::kModeGeometrie || Mode == kModeKridla || Mode == kModeStupneZakl ||
                     Mode == kModeZatizeni || result;
  if (!refit) return;
  // The views take the places of the mode first (the plan shown or hidden, the frame's height):
  // a world fitted to a view before that keeps the scale of a view that was not there.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  ReinitializeWorld();
}

void TForm_Main::ReinitializeWorld() {
  TForm_WallMain::ReinitializeWorld();
  // The base class handles the section first. Without a plan client there is nothing more to fit,
  // and the lines below would use a null pointer.
  if (!GDEClientPudorys) return;
  GDEClientPudorys->ReinitializeWorld(SchemaViewPudorys->GetWorld());
  SchemaViewPudorys->update();
}

void TForm_Main::TextOutputDone() {
  TForm_WallMain::TextOutputDone();
  // The report verified and designed every record: the plain outline again.
  VizivRestoreSection(GetDocument());
}

// Both frame layers are invalidated before and after the flags change, so the look they had and
// the look they get are both repainted. The flags are set as opposites, so one view is active at a
// time.
void TForm_Main::SetActiveView(bool Section) {
  LayerMainRez->Invalidate();
  LayerMainPudorys->Invalidate();
  LayerMainRez->ActiveView = Section;
  LayerMainPudorys->ActiveView = !Section;
  LayerMainRez->Invalidate();
  LayerMainPudorys->Invalidate();
  RefreshSchema();
}

// Answers for one view at a time: Section true means the section, false the plan. A null layer and
// LayerCommon pass in both. For example, in the wings mode the section refuses LayerMaterial,
// since only the wing, geometry and frame layers are listed, while in the bridge loads mode it
// reaches the final return and is shown.
bool TForm_Main::LayerShown(bool Section, const TCustomGDESchemaLayer* Layer) const {
  if (!Layer || Layer == LayerCommon) return true;
  const std::int32_t mode = CurrentMode();
  // Converting every pointer to the common base lets layers of different classes be compared with
  // Layer in one call.
  auto in = [Layer](auto... Layers) { return ((static_cast<const TCustomGDESchemaLayer*>(Layers) == Layer) || ...); };
  if (Section) {
    // The result modes must be decided before the refusal list below, because that list contains
    // LayerPosouzeni and LayerDimenzace, which these two modes show.
    if (mode == walls::kModeDimenzace) return in(LayerGeometrieRez, LayerZadaneSily, LayerDimenzace);
    if (mode == walls::kModePosouzeni) return in(LayerGeometrieRez, LayerZadaneSily, LayerStupneRez, LayerPosouzeni);
    if (in(LayerGeometriePudorys, LayerKridlaPudorys, LayerStupnePudorys, LayerPosouzeni, LayerDimenzace,
            LayerMainPudorys))
      return false;
    if (mode == walls::kModeGeometrie) return in(LayerGeometrieRez, LayerMainRez);
    if (mode == kModeKridla) return in(LayerKridlaRez, LayerGeometrieRez, LayerMainRez);
    return true;
  }
  if (mode == walls::kModeDimenzace || mode == walls::kModePosouzeni) return false;
  // The plan refuses the section's layers by name, so a new section layer must be added to this
  // list or it passes in the modes that reach the last return.
  if (in(LayerProfil, LayerPrirazeni, LayerGeometrieRez, LayerKridlaRez, LayerStupneRez, LayerZatizeni, LayerMaterial,
          LayerRiruz, LayerVoda, LayerPritizeni, LayerOdporNaLici, LayerZadaneSily, LayerPosouzeni, LayerDimenzace,
          LayerMainRez))
    return false;
  if (mode == walls::kModeGeometrie) return in(LayerGeometriePudorys, LayerMainPudorys);
  if (mode == kModeKridla) return in(LayerKridlaPudorys, LayerGeometriePudorys, LayerMainPudorys);
  return true;
}

// A result mode hides the plan, so the output has the section alone, matching what is on screen.
std::vector<TSchemaView*> TForm_Main::OutputViews() const {
  if (ResultMode() || !SchemaViewPudorys) return {SchemaView};
  return {SchemaView, SchemaViewPudorys};
}

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  if (OutputViews().size() < 2) {
    TForm_WallMain::PrintGraphic(Conversions, Margins);
    return;
  }
  // Margins are taken as millimetres. With two views both clients go into one print call; the base
  // class handles the single view above.
  PrintSchemaViews(GDEClient, GDEClientPudorys, &Conversions, UnitsRect(Margins, unMM), 1, 1, false, false);
}

void TForm_Main::CopyPicture(TColorConversions& Conversions) {
  if (OutputViews().size() < 2)
    TForm_WallMain::CopyPicture(Conversions);
  else
    CopySchemaViewsToClipboard(SchemaView, SchemaViewPudorys, &Conversions, false);
}

void TForm_Main::resizeEvent(QResizeEvent* Event) {
  TForm_WallMain::resizeEvent(Event);
  // The plan takes half of the views' width.
  if (SPL_Vertical && SchemaViewPudorys->isVisible()) {
    // Integer division leaves an odd pixel to the section: a width of 801 gives 401 and 400. With
    // the plan hidden the sizes are left alone.
    const int w = SPL_Vertical->width();
    SPL_Vertical->setSizes({w - w / 2, w / 2});
  }
}

}  // namespace velt::viziv
