/*
 * Builds the window around one footing document shown in two views of a shared schema, and decides
 * which frames, layers and views take part in a mode. The constructor hands the mode table to the
 * skeleton and then adds the plan view. CanEnterMode may refuse a mode; ModeEntered activates the
 * layers, records the mode in FShownMode and refits the views. LayerShown and ReinitializeWorld
 * read FShownMode, so it has to be set before either works for a new mode. The footing's type acts
 * beside this through UpdateTypeActions, which enables or disables two of the modes.
 */
#include "VudidZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "SEDZ_Zatizeni.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VglTisk.h"
#include "VudidN_1MSStranky.h"
#include "VudidN_2MSStranky.h"
#include "VudidN_DimenzaceStranky.h"
#include "VudidN_PritizeniStranky.h"
#include "VudidN_SterkPolstarStranky.h"
#include "VudidN_GeometrieStranky.h"
#include "VudidZ_1MS.h"
#include "VudidZ_2MS.h"
#include "VudidZ_Dimenzace.h"
#include "VudidZ_Geometrie.h"
#include "VudidZ_Pritizeni.h"
#include "VudidZ_SterkPolstar.h"
#include "Vudid_Base.h"
#include "Vudid_Import.h"
#include "Vudid_MainLayer.h"

#include <QDockWidget>
#include <algorithm>
#include <cmath>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>

namespace velt::footing {

namespace {

constexpr char kUnit[] = "VudidZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

// True for modes 10, 11 and 12. CanEnterMode uses it to demand loads and checked data, LayerShown
// to hide the input layers.
bool IsAnalysisMode(std::int32_t Mode) { return Mode == kMode1MS || Mode == kMode2MS || Mode == kModeDimenzace; }

// The mode table in the panel's order, each mode with its frame and the layers that frame drives;
// the analyses also stand in their own menu ("&Výpočet").
TProgramWindowKind TForm_Main::WindowKind() {
  // The geometry frame enables the modes of the footing's type, opens the loads, fits the world
  // to a designed size and redraws.
  TModeFrame geometrie = FrameOf<TSubForm_Vudid_Geometrie>(kTakesDocument, [this](TSubForm_Vudid_Geometrie& Frame) {
    Frame.OnTypeChanged = [this] { UpdateTypeActions(); };
    // Clicking the mode's button takes the same path as the user's click. Qt ignores click() on a
    // disabled button, but UpdateTypeActions leaves this one alone.
    Frame.OnOpenLoads = [this] { ModeButtons[kModeZatizeni]->click(); };
    Frame.OnSizeDesigned = [this] { ReinitializeWorld(); };
    Frame.OnRedraw = [this] { GDESchema->Refresh(); };
  });
  geometrie.Connect = LayersOfFrame<TSubForm_Vudid_Geometrie>(LayerGeometriePudorys, LayerGeometrieRez);
  TModeFrame polstar =
      FrameOf<TSubForm_Vudid_SterkPolstar>(kTakesDocument, [this](TSubForm_Vudid_SterkPolstar& Frame) {
        // The lambda captures this, so the layer pointers are read when the frame is set up.
        // Copies taken while the table is being built would be null, because the layers are
        // created later, in CreateProgramLayers.
        Frame.LayerPudorys = LayerPolstarPudorys;
        Frame.LayerRez = LayerPolstarRez;
      });
  polstar.Connect = LayersOfFrame<TSubForm_Vudid_SterkPolstar>(LayerPolstarPudorys, LayerPolstarRez);
  // The limit states draw in the section and write their brief report in the plan.
  TModeFrame ms1 = FrameOf<TSubForm_Vudid_1MS>(
      Layer1MS, kTakesLayer, [this](TSubForm_Vudid_1MS& Frame) { Frame.VystupLayer = Layer1MSVystup; });
  ms1.Connect = LayersOfFrame<TSubForm_Vudid_1MS>(Layer1MS, Layer1MSVystup);
  TModeFrame ms2 = FrameOf<TSubForm_Vudid_2MS>(
      Layer2MS, kTakesLayer, [this](TSubForm_Vudid_2MS& Frame) { Frame.VystupLayer = Layer2MSVystup; });
  ms2.Connect = LayersOfFrame<TSubForm_Vudid_2MS>(Layer2MS, Layer2MSVystup);

  // A row gives the mode, its button's name and caption, its data-menu item's name and its frame.
  // The analyses have a null item name here because CreateAnalysisMenu puts them in their own
  // menu.
  TProgramWindowKind kind = Profile1DWindowKind(
      {
        {kModeZatizeni, "TB_Zatizeni", "Zatížení", "MI_Data_Zatizeni", false, 0,
         FrameOf<TSubForm_SedZatizeni>(LayerZatizeni, kTakesLayer)},
        {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0, geometrie},
        {kModeSterkPolstar, "TB_SterkoPiskovyPolstar", "ŠP polštář", "MI_Data_SterkoPiskovyPolstar", false, 0, polstar},
        {kModeMaterial, "TB_Material", "Materiál", "MI_Data_Material", false, 0, FrameOf<TSubForm_Material>(kTakesDocument)},
        {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", false, 0,
         FrameOf<TSubForm_SedPritizeni>(LayerPritizeni, kTakesLayer)},
        {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_SED_Voda>(LayerVoda, kTakesLayer)},
        {kModeSeparator, nullptr, nullptr, nullptr},
        {kMode1MS, "TB_1MS", "1. MS", nullptr, false, 0, ms1},
        {kMode2MS, "TB_2MS", "2. MS", nullptr, false, 0, ms2},
        {kModeDimenzace, "TB_Dimenzace", "Dimenzace", nullptr, false, 0,
         FrameOf<TSubForm_Vudid_Dimenzace>(LayerDimenzace, kTakesLayer)},
      });
  kind.MenuBarName = "MM_Vudid";
  kind.AboutName = "MI_Napoveda_OVudid";
  kind.AppName = kVudidAppName;
  kind.File = ProgramFileKind(kVudidFileKind, kVudidFileVersion, TVudidBase::StaticClass(),
                              "qpa", ".QE4", kVudidAppName, kVudidConverter, kUnit);
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The file side reads only this program's documents; old data come with the import of the older
  // generation's files. The edit window holds the largest frame of the modes 1 to 12; the bearing
  // capacity's frame asks for more height than that, and scrolls in the edit window: grown to it,
  // the edit window would leave the mode list beside the drawing too little room for its buttons.
  FramesScroll = true;
  CreateProfile1DWindow(WindowKind(), DocumentHooks([](const std::string& Name) -> std::unique_ptr<TQLBase> {
                        return ReadConvertedVudidFile(Name);
                      }),
                      {525, 525, 525, 675, 755, 370, 714, 720, 335, 768, 577, 816},
                      {142, 142, 200, 135, 220, 135, 195, 175, 100, 260, 160, 250});
  // These are second names for the skeleton's own client and view, not new objects. They are null
  // until this point, and the plan's pointers until AddSecondView has returned, so nothing that
  // runs earlier in the construction may use them.
  GDEClientRez = GDEClient;
  SchemaViewRez = SchemaView;
  GDEAdmin->SetZoomFactor(0.8);

  // The plan beside the section, on the same schema and administrator; the section measures
  // depth downwards, the plan has its y axis upwards.
  const TSecondView plan = AddSecondView(
      "SchemaViewPudorys", TXYRect{-101, -101, 101, 101}, 1, 0,
      [this](bool Section, const TCustomGDESchemaLayer* Layer) { return LayerShown(Section, Layer); },
      [this](bool Section) { SetActiveView(Section, !Section); });
  GDEClientPudorys = plan.Client;
  SchemaViewPudorys = plan.View;
  SPL_Vertical = plan.Splitter;
  // The design is drawn in the section alone; the other modes print and copy both views.
  OutputPair = [this]() -> std::optional<TViewPair> {
    if (CurrentMode() == kModeDimenzace) return std::nullopt;
    return TViewPair{GDEClientRez, GDEClientPudorys, SchemaViewRez, SchemaViewPudorys};
  };
  CreateAnalysisMenu();
}

TForm_Main::~TForm_Main() {
  // The skeleton is closed first, then the plan, which this class added, is detached from the
  // schema and the administrator. Qt deletes child widgets only in the base widget's destructor,
  // after this class's part is gone, so the links are cut while everything is still reachable.
  CloseProfile1DWindow();
  SchemaViewPudorys->SetSchema(nullptr);
  GDEClientPudorys->SetGDEAdmin(nullptr);
}

void TForm_Main::CreateAnalysisMenu() {
  MI_Vypocet = AddModeMenu("MI_Vypocet", "&Výpočet",
                           {{kMode1MS, "MI_Vypocet_1MS", "&1. MS"},
                            {kMode2MS, "MI_Vypocet_2MS", "&2. MS"},
                            {kModeDimenzace, "MI_Vypocet_Dimenzace", "&Dimenzace"}});
}

void TForm_Main::CreateProgramLayers() {
  // The order of these calls is the order of the layers in the schema, so moving a line changes
  // what is drawn over what.
  AddLayer(LayerZatizeni, kLayerBound);
  AddLayer(LayerGeometriePudorys, kLayerBoundSaved);
  AddLayer(LayerGeometrieRez, kLayerBoundSaved);
  AddLayer(LayerPolstarPudorys, kLayerBoundSaved);
  AddLayer(LayerPolstarRez, kLayerBoundSaved);
  AddLayer(LayerPritizeni, kLayerBoundSaved);
  AddLayer(LayerVoda, kLayerBoundSaved);
  AddLayer(Layer1MS, kLayerBoundSaved);
  AddLayer(Layer1MSVystup, kLayerDrawn);
  AddLayer(Layer2MS, kLayerBoundSaved);
  AddLayer(Layer2MSVystup, kLayerDrawn);
  AddLayer(LayerDimenzace, kLayerBoundSaved);
  // The members have the common base type TLayer_VudidMain. These typed null pointers tell
  // AddLayer which concrete class is wanted, and its result is then kept through the base pointer.
  TLayer_VudidMainRez* rez = nullptr;
  TLayer_VudidMainPudorys* pudorys = nullptr;
  LayerMainRez = AddLayer(rez, kLayerDrawn);
  LayerMainPudorys = AddLayer(pudorys, kLayerDrawn);
  // The cross links come after all the AddLayer calls, since a link made earlier would copy a null
  // pointer. The layers do not own what they point to here.
  LayerPolstarPudorys->Rez = LayerPolstarRez;
  LayerGeometriePudorys->Rez = LayerGeometrieRez;
  LayerMainRez->Other = LayerMainPudorys;
  LayerMainPudorys->Other = LayerMainRez;
  LayerMainRez->Admin = LayerMainPudorys->Admin = GDEAdmin;
}

void TForm_Main::LayersBound(TVudidBase* Document) {
  if (!Document) FShownMode = kModeNone;
  for (TLayer_VudidMain* layer : {LayerMainRez, LayerMainPudorys}) {
    // Invalidated before the document is replaced, so that the area drawn for the old one is
    // marked for redrawing while the layer still knows it.
    layer->Invalidate();
    layer->Document = Document;
  }
}

std::vector<TCustomStaticSchemaView*> TForm_Main::CanvasViews() const { return {SchemaViewRez, SchemaViewPudorys}; }

// Runs when a document is opened and when the geometry frame reports a new type. Types 1 to 5 are
// rectangular, 6 and 7 circular; for example, type 6 disables the design and surcharge modes and a
// change back to 3 enables them again. A type outside 1 to 7 raises an internal error. Without a
// document the buttons stay as they are.
void TForm_Main::UpdateTypeActions() {
  if (!FDocument) return;
  const std::int32_t type = FDocument->GetGeometrie().TypVudid;
  if (type < 1 || type > 7) RaiseInternalError(kUnit, 6);
  const bool rectangular = type <= 5;
  for (std::int32_t mode : {kModeDimenzace, kModePritizeni}) {
    ModeButtons[mode]->setEnabled(rectangular);
    // A mode may lack a menu item, while its button is taken for granted.
    if (ModeItems[mode]) ModeItems[mode]->setEnabled(rectangular);
  }
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TVudidBase* doc = FDocument.get();
  Frame.Views = CanvasViews();
  auto* geometrie = Frame.AddPage<TSubForm_NastaveniVudid_GeometrieRez>(Q("Geom. - řez"));
  geometrie->Layer = LayerGeometrieRez;
  // The section's page also gets the plan layer, because the plan draws its structure in the
  // section layer's colour and has to follow a change made here.
  geometrie->LayerPudorys = LayerGeometriePudorys;
  Frame.AddPage<TSubForm_NastaveniVudid_GeometriePudorys>(Q("Geom. - půdorys"))->Layer = LayerGeometriePudorys;
  auto* rez = Frame.AddPage<TSubForm_NastaveniVudid_SterkPolstarRez>(Q("ŠP - řez"));
  rez->Layer = LayerPolstarRez;
  rez->LayerPudorys = LayerPolstarPudorys;
  Frame.AddPage<TSubForm_NastaveniVudid_SterkPolstarPudorys>(Q("ŠP - půdorys"))->Layer = LayerPolstarPudorys;
  Frame.AddPage<TSubForm_NastaveniVudid_Pritizeni>(Q("Přitížení"))->Layer = LayerPritizeni;
  Frame.AddPage<TSubForm_NastaveniSED_Voda>(Q("HPV + podloží"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniVudid_1MS>(Q("1. MS"))->Layer = Layer1MS;
  Frame.AddPage<TSubForm_NastaveniVudid_2MS>(Q("2. MS"))->Layer = Layer2MS;
  Frame.AddPage<TSubForm_NastaveniVudid_Dimenzace>(Q("Dimenzace"))->Layer = LayerDimenzace;
}

// Input modes pass at once. An analysis needs a document with a current stage, then the load it
// works with, then data that pass the check; the first condition that fails ends the test. A
// missing stage refuses without a message.
bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!IsAnalysisMode(Mode)) return true;
  TVudidFaze* stage = FDocument ? FDocument->GetAktVudidFaze() : nullptr;
  if (!stage) return false;
  const char* missing = nullptr;
  // Each analysis asks for its own kind of load. A stage for which only HasProvozniZatizeni is
  // true opens the second limit state but not the first, while the design accepts any load as long
  // as the count is not zero.
  if (Mode == kMode1MS && !stage->HasVypoctoveZatizeni())
    missing = "Není zadáno zatížení pro výpočet 1. MS.";
  else if (Mode == kMode2MS && !stage->HasProvozniZatizeni())
    missing = "Není zadáno zatížení pro výpočet 2. MS.";
  else if (Mode == kModeDimenzace && stage->GetZatizeni().GetCount() == 0)
    missing = "Není zadáno zatížení pro dimenzaci.";
  if (missing) {
    Error(std::string(missing) + "\nOpravte zadání!");
    // Takes the user to where the load is entered. The load mode is no analysis, so this function
    // would let it pass at its first line and the switch cannot loop.
    ModeClick(kModeZatizeni);
    return false;
  }
  return CheckDocumentData(FDocument.get());
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  ShowOwnColours(Mode);
  // Shown again on every entry, because the design mode hides the plan and any mode may follow it.
  SPL_Vertical->show();
  SchemaViewPudorys->show();
  // The geometry and the cushion edit on both drawings: both layers take the mouse.
  ActiveLayersTakeClicks = Mode == kModeGeometrie || Mode == kModeSterkPolstar;
  ActivateLayers(ModeLayers(Mode,
                            {{kModePritizeni, {LayerPritizeni}},
                             {kModeZatizeni, {LayerZatizeni}},
                             {kModeGeometrie, {LayerGeometriePudorys, LayerGeometrieRez}},
                             {kModeSterkPolstar, {LayerPolstarPudorys, LayerPolstarRez}},
                             {kModeVoda, {LayerVoda}}},
                            kUnit, 4));
  // The flag applies to the ActivateLayers call above alone; cleared here, it cannot affect a
  // later activation.
  ActiveLayersTakeClicks = false;
  auto box = [](std::int32_t M) { return M == kMode1MS || M == kMode2MS; };
  // Has to be worked out before FShownMode is overwritten, since it needs the old mode as well as
  // the new. Going from mode 10 to 5 gives true through the old mode and the plan is refitted to
  // the footing; going from 5 to 9 gives false and the plan keeps its present scale.
  const bool textBox = box(Mode) || box(FShownMode);
  FShownMode = Mode;
  // The bearing-capacity and settlement modes turn the plan into the box of their brief report;
  // leaving them gives the plan its footing back.
  if (textBox) ReinitializeWorld();
  if (Mode == kMode1MS || Mode == kMode2MS) {
    GDEClientRez->ReinitializeWorld(SchemaViewRez->GetWorld());
  } else if (Mode == kModeDimenzace) {
    // The design is drawn in the section alone.
    SchemaViewPudorys->hide();
    // The plan may have been the active client. As it is now hidden, the section has to take over.
    GDEAdmin->SetActiveClient(GDEClientRez);
    GDEClientRez->ReinitializeWorld(SchemaViewRez->GetWorld());
  }
  // The views' layers are chosen by LayerShown from the new mode, so the whole schema is redrawn,
  // not just the activated layers.
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

// The order of the tests matters. Layers with a rule of their own are settled first, then an
// analysis hides all the rest, and only then are the input modes' layers divided between the
// views. The loads therefore stay in the plan during both limit states, although these are
// analyses.
bool TForm_Main::LayerShown(bool Section, const TCustomGDESchemaLayer* Layer) const {
  if (!Layer) return false;
  const bool analysis = IsAnalysisMode(FShownMode);
  if (Layer == LayerCommon) return Section || FShownMode != kModeDimenzace;
  if (Layer == LayerZatizeni) return !Section && FShownMode != kModeDimenzace;
  if (Layer == Layer1MS) return Section && FShownMode == kMode1MS;
  if (Layer == Layer1MSVystup) return !Section && FShownMode == kMode1MS;
  if (Layer == Layer2MS) return Section && FShownMode == kMode2MS;
  if (Layer == Layer2MSVystup) return !Section && FShownMode == kMode2MS;
  if (Layer == LayerDimenzace) return Section && FShownMode == kModeDimenzace;
  if (analysis) return false;
  // The input modes: the plan draws the footing's plan, the section the rest.
  const bool plan = Layer == LayerGeometriePudorys || Layer == LayerPolstarPudorys || Layer == LayerMainPudorys ||
                    Layer == LayerPritizeni;
  // A layer not named above, such as one of the profile's, falls to the section, so a new plan
  // layer has to be added to the list.
  return Section ? !plan : plan;
}

void TForm_Main::SchemaViewRezClick() {
  GDEAdmin->SetActiveClient(GDEClientRez);
  SetActiveView(true, false);
}

void TForm_Main::SchemaViewPudorysClick() {
  GDEAdmin->SetActiveClient(GDEClientPudorys);
  SetActiveView(false, true);
}

// The layers are invalidated on both sides of the change: first to clear the frame from the view
// that loses it, then to draw it in the view that gains it.
void TForm_Main::SetActiveView(bool Section, bool Plan) {
  LayerMainRez->Invalidate();
  LayerMainPudorys->Invalidate();
  LayerMainRez->ActiveView = Section;
  LayerMainPudorys->ActiveView = Plan;
  LayerMainRez->Invalidate();
  LayerMainPudorys->Invalidate();
  GDESchema->Refresh();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::ReinitializeWorld() {
  GDEClientRez->ReinitializeWorld(SchemaViewRez->GetWorld());
  // The schema's extent is the section's (terrain lines, profile column); the plan fits the
  // footing with its cushion, with room for the dimensions around it.
  if (FShownMode == kMode1MS || FShownMode == kMode2MS) {
    // The brief report's box, its lines running down the page.
    SchemaViewPudorys->GetWorld()->FitWorldRect(TXYRect{0, 0, 10, 10}, 1, 0, nullptr, nullptr);
  } else if (FDocument) {
    const TVudidGeometrie& g = FDocument->GetGeometrie();
    // The cushion widens the plan only when it is entered; otherwise a stored d_sp is ignored.
    const double cushion = FDocument->GetSterkPolstar().Zadano ? FDocument->GetSterkPolstar().d_sp : 0.0;
    // Half the side of a square centred on the origin. Absolute coordinates are used because an
    // eccentric body reaches further on one side: corners at -0.5 and 1.5 give at least 1.5.
    double half = g.Prumer_d / 2;
    if (!g.IsCircular())
      for (const TXYPt& p : g.BodyPudorys) half = std::max({half, std::abs(p.X), std::abs(p.Y)});
    // For a circular footing with Prumer_d of 3 and a cushion of 0.5, half is 1.6 * (1.5 + 0.5) =
    // 3.2, and the plan shows -3.2 to 3.2 both ways.
    half = 1.6 * (half + cushion);
    TWorld* world = SchemaViewPudorys->GetWorld();
    GDESchema->SetWorldReferenceScale(world);
    world->FitWorldRect(TXYRect{-half, -half, half, half}, 0, 0, nullptr, nullptr);
  } else {
    GDEClientPudorys->ReinitializeWorld(SchemaViewPudorys->GetWorld());
  }
  SchemaViewRez->update();
  SchemaViewPudorys->update();
}

void TForm_Main::HalvePlanWidth() {
  const int width = SPL_Vertical->width();
  // The first part takes the odd pixel, so the sizes add up to the full width: 801 gives 401 and
  // 400. A width of zero, as before the first layout, is left alone.
  if (width > 0) SPL_Vertical->setSizes({width - width / 2, width / 2});
}

void TForm_Main::resizeEvent(QResizeEvent* Event) {
  TProgramWindow::resizeEvent(Event);
  // The halves are set anew on each resize, so a splitter position dragged by hand lasts until the
  // next one.
  HalvePlanWidth();
}

void TForm_Main::showEvent(QShowEvent* Event) {
  TProgramWindow::showEvent(Event);
  HalvePlanWidth();
}

// --- Output and clipboard ---------------------------------------------------------------------------

}  // namespace velt::footing
