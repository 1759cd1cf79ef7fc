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

TFileSideKind VudidFileKind() {
  return {kVudidFileKind,
          kVudidFileVersion,
          TVudidBase::StaticClass(),
          "qpa",
          ".QE4",
          "Soubory QEL Vudid (*.qpa)|*.qpa|Soubory QEL Dos (*.qe4)|*.qe4",
          "Soubory QEL Vudid (*.qpa)|*.qpa",
          kVudidAppName,
          kVudidConverter,
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

template <class TLayer>
TLayer* Add(TGDESchemaLayers& Layers) {
  return static_cast<TLayer*>(Layers.AddLayer(TLayer::StaticClass()));
}

}  // namespace

bool IsAnalysisMode(std::int32_t Mode) { return Mode == kMode1MS || Mode == kMode2MS || Mode == kModeDimenzace; }

// The mode table in the panel's order, each mode with its frame and the layers that frame drives;
// the analyses also stand in their own menu ("&Výpočet").
TProgramWindowKind TForm_Main::WindowKind() {
  // The geometry frame enables the modes of the footing's type, opens the loads, fits the world
  // to a designed size and redraws.
  TModeFrame geometrie = FrameOf<TSubForm_Vudid_Geometrie>(kTakesDocument, [this](TSubForm_Vudid_Geometrie& Frame) {
    Frame.OnTypeChanged = [this] { UpdateTypeActions(); };
    Frame.OnOpenLoads = [this] { ModeButtons[kModeZatizeni]->click(); };
    Frame.OnSizeDesigned = [this] { ReinitializeWorld(); };
    Frame.OnRedraw = [this] { GDESchema->Refresh(); };
  });
  geometrie.Connect = LayersOfFrame<TSubForm_Vudid_Geometrie>(LayerGeometriePudorys, LayerGeometrieRez);
  TModeFrame polstar =
      FrameOf<TSubForm_Vudid_SterkPolstar>(kTakesDocument, [this](TSubForm_Vudid_SterkPolstar& Frame) {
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

  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame()},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "MI_Data_Profil", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false)},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeSeparator, nullptr, nullptr, nullptr},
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
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Vudid";
  kind.AboutName = "MI_Napoveda_OVudid";
  kind.AboutCaption = "O aplikaci &Vudid...";
  kind.AppName = kVudidAppName;
  kind.File = VudidFileKind();
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TVudidBase>(static_cast<TVudidBase*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::make_unique<TVudidBase>(); };
  // Old data come with the import of the older generation's files.
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> { return ReadConvertedVudidFile(Name); };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaViewRez, SchemaViewPudorys}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes 1 to 12.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 675, 755, 370, 714, 720, 335, 768, 577, 816},
                    {142, 142, 200, 135, 220, 135, 195, 175, 100, 260, 160, 250});
  TW_Buttony = ModeDocks.front();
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
  CreateAnalysisMenu();
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  SchemaViewPudorys->SetSchema(nullptr);
  GDEClientPudorys->SetGDEAdmin(nullptr);
}

void TForm_Main::CreateAnalysisMenu() {
  MI_Vypocet = AddModeMenu("MI_Vypocet", "&Výpočet",
                           {{kMode1MS, "MI_Vypocet_1MS", "&1. MS"},
                            {kMode2MS, "MI_Vypocet_2MS", "&2. MS"},
                            {kModeDimenzace, "MI_Vypocet_Dimenzace", "&Dimenzace"}});
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = Add<TLayer_Common>(layers);
  ::LayerCommon = LayerCommon;
  LayerProfil = Add<TLayer_Profil1D>(layers);
  LayerPrirazeni = Add<TLayer_Prirazeni1D>(layers);
  LayerZatizeni = Add<TLayer_SED_Zatizeni>(layers);
  LayerGeometriePudorys = Add<TLayer_Vudid_Geometrie_Pudorys>(layers);
  LayerGeometrieRez = Add<TLayer_Vudid_Geometrie_Rez>(layers);
  LayerPolstarPudorys = Add<TLayer_Vudid_SterkPolstar_Pudorys>(layers);
  LayerPolstarRez = Add<TLayer_Vudid_SterkPolstar_Rez>(layers);
  LayerPritizeni = Add<TLayer_Vudid_Pritizeni>(layers);
  LayerVoda = Add<TLayer_SED_Voda>(layers);
  Layer1MS = Add<TLayer_Vudid_1MS>(layers);
  Layer1MSVystup = Add<TLayer_Vudid_1MS_Vystup>(layers);
  Layer2MS = Add<TLayer_Vudid_2MS>(layers);
  Layer2MSVystup = Add<TLayer_Vudid_2MS_Vystup>(layers);
  LayerDimenzace = Add<TLayer_Vudid_Dimenzace>(layers);
  LayerMainRez = Add<TLayer_VudidMainRez>(layers);
  LayerMainPudorys = Add<TLayer_VudidMainPudorys>(layers);
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();
  LayerPolstarPudorys->Rez = LayerPolstarRez;
  LayerGeometriePudorys->Rez = LayerGeometrieRez;
  LayerMainRez->Other = LayerMainPudorys;
  LayerMainPudorys->Other = LayerMainRez;
  LayerMainRez->Admin = LayerMainPudorys->Admin = GDEAdmin;

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerGeometriePudorys->Settings.get());
  Desktop->Add(LayerGeometrieRez->Settings.get());
  Desktop->Add(LayerPolstarPudorys->Settings.get());
  Desktop->Add(LayerPolstarRez->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(Layer1MS->Settings.get());
  Desktop->Add(Layer2MS->Settings.get());
  Desktop->Add(LayerDimenzace->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TVudidBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  FShownMode = kModeNone;
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TVudidBase* doc = FDocument.get();
  if (doc) doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  BindLayers(doc);
  if (doc) UpdateTypeActions();
  ApplyPaperColor({SchemaViewRez, SchemaViewPudorys}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TVudidBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerZatizeni->Document = Document;
  LayerGeometriePudorys->SetDocument(Document);
  LayerGeometrieRez->SetDocument(Document);
  LayerPolstarPudorys->SetDocument(Document);
  LayerPolstarRez->SetDocument(Document);
  LayerVoda->Document = Document;
  LayerPritizeni->SetDocument(Document);
  Layer1MS->SetDocument(Document);
  Layer2MS->SetDocument(Document);
  LayerDimenzace->SetDocument(Document);
  for (TLayer_VudidMain* layer : {LayerMainRez, LayerMainPudorys}) {
    layer->Invalidate();
    layer->Document = Document;
  }
}

void TForm_Main::UpdateTypeActions() {
  if (!FDocument) return;
  const std::int32_t type = FDocument->GetGeometrie().TypVudid;
  if (type < 1 || type > 7) RaiseInternalError(kUnit, 6);
  const bool rectangular = type <= 5;
  for (std::int32_t mode : {kModeDimenzace, kModePritizeni}) {
    ModeButtons[mode]->setEnabled(rectangular);
    if (ModeItems[mode]) ModeItems[mode]->setEnabled(rectangular);
  }
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TVudidBase* doc = FDocument.get();
  Frame.Views = {SchemaViewRez, SchemaViewPudorys};
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  auto* geometrie = Frame.AddPage<TSubForm_NastaveniVudid_GeometrieRez>(Q("Geom. - řez"));
  geometrie->Layer = LayerGeometrieRez;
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

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!IsAnalysisMode(Mode)) return true;
  TVudidFaze* stage = FDocument ? FDocument->GetAktVudidFaze() : nullptr;
  if (!stage) return false;
  const char* missing = nullptr;
  if (Mode == kMode1MS && !stage->HasVypoctoveZatizeni())
    missing = "Není zadáno zatížení pro výpočet 1. MS.";
  else if (Mode == kMode2MS && !stage->HasProvozniZatizeni())
    missing = "Není zadáno zatížení pro výpočet 2. MS.";
  else if (Mode == kModeDimenzace && stage->GetZatizeni().GetCount() == 0)
    missing = "Není zadáno zatížení pro dimenzaci.";
  if (missing) {
    Error(std::string(missing) + "\nOpravte zadání!");
    ModeClick(kModeZatizeni);
    return false;
  }
  return CheckDocumentData(FDocument.get());
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  const bool desktop = Mode == kModeDesktop;
  if (KreslitZadani != desktop) {
    KreslitZadani = desktop;
    GDESchema->InvalidateAll();
  }
  SPL_Vertical->show();
  SchemaViewPudorys->show();
  std::vector<TQelLayer*> active;
  ActiveLayersTakeClicks = false;
  switch (Mode) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeMaterial:
    case kMode1MS:
    case kMode2MS:
    case kModeDimenzace:
      break;
    case kModePritizeni: active = {LayerPritizeni}; break;
    case kModeProfil: active = {LayerProfil, LayerPrirazeni}; break;
    case kModePrirazeni: active = {LayerPrirazeni, LayerProfil}; break;
    case kModeZatizeni: active = {LayerZatizeni}; break;
    case kModeGeometrie:
      active = {LayerGeometriePudorys, LayerGeometrieRez};
      ActiveLayersTakeClicks = true;
      break;
    case kModeSterkPolstar:
      active = {LayerPolstarPudorys, LayerPolstarRez};
      ActiveLayersTakeClicks = true;
      break;
    case kModeVoda: active = {LayerVoda}; break;
    default: RaiseInternalError(kUnit, 4);
  }
  ActivateLayers(active);
  ActiveLayersTakeClicks = false;
  auto box = [](std::int32_t M) { return M == kMode1MS || M == kMode2MS; };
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
    GDEAdmin->SetActiveClient(GDEClientRez);
    GDEClientRez->ReinitializeWorld(SchemaViewRez->GetWorld());
  }
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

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
    const double cushion = FDocument->GetSterkPolstar().Zadano ? FDocument->GetSterkPolstar().d_sp : 0.0;
    double half = g.Prumer_d / 2;
    if (!g.IsCircular())
      for (const TXYPt& p : g.BodyPudorys) half = std::max({half, std::abs(p.X), std::abs(p.Y)});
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
  if (width > 0) SPL_Vertical->setSizes({width - width / 2, width / 2});
}

void TForm_Main::resizeEvent(QResizeEvent* Event) {
  TProgramWindow::resizeEvent(Event);
  HalvePlanWidth();
}

void TForm_Main::showEvent(QShowEvent* Event) {
  TProgramWindow::showEvent(Event);
  HalvePlanWidth();
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  if (CurrentMode() == kModeDimenzace) {
    TProgramWindow::PrintGraphic(Conversions, Margins);
    return;
  }
  PrintSchemaViews(GDEClientRez, GDEClientPudorys, &Conversions, UnitsRect(Margins, unMM), 1, 1, false, false);
}

void TForm_Main::CopyPicture(TColorConversions& Conversions) {
  if (CurrentMode() == kModeDimenzace)
    TProgramWindow::CopyPicture(Conversions);
  else
    CopySchemaViewsToClipboard(SchemaViewRez, SchemaViewPudorys, &Conversions, false);
}

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

}  // namespace velt::footing
