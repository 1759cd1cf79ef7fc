#include "VoviZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLN_Pritizeni.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Vypocet_Base.h"
#include "QLZ_Zeminy.h"
#include "TLN_Pages.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "TLZ_SpocteneSily.h"
#include "TLZ_Voda.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VoviZ_Dimenzace.h"
#include "VoviZ_Hrebiky.h"
#include "VoviZ_TvarKce.h"
#include "VoviZ_VnitrStab.h"
#include "Vovi_Base.h"
#include "Vovi_Import.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace velt::vovi {

namespace {

constexpr char kUnit[] = "VoviZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }


// What this program's file side is: its data file, old data and converter, its settings name.
TFileSideKind VoviFileKind() {
  return {kVoviFileKind,
          kVoviFileVersion,
          TVoviBase::StaticClass(),
          "qhr",
          ".Q13",
          "Soubory QEL Hŕeb (*.qhr)|*.qhr|Soubory QEL Dos (*.q13)|*.q13",
          "Soubory QEL Hřeb (*.qhr)|*.qhr",
          kVoviAppName,
          kVoviConverter,
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

}  // namespace

// The mode table in the panel's order, each mode with its frame and the layer that frame drives;
// the analyses have their own menu ("&Výpočet").
TProgramWindowKind TForm_Main::WindowKind() {
  TModeFrame posouzeni = FrameOf<TSubForm_Vypocet_Posouzeni>(kTakesCanvas);
  // The computed forces are drawn over the nailed block while the verification is shown.
  posouzeni.Connect = [this](QWidget* Frame) {
    if (Frame)
      LayerSpocteneSily->OnBeforeDraw = [this](TWorld* World) { DrawStructureOutline(World); };
    else
      LayerSpocteneSily->OnBeforeDraw = nullptr;
  };
  TModeFrame dimenzace = FrameOf<TSubForm_Dimenzace>(kTakesDocument, [this](TSubForm_Dimenzace& Frame) {
    Frame.Layer = LayerDimenzace;
    Frame.View = SchemaView;
  });
  dimenzace.Connect = [this](QWidget* Frame) { LayerDimenzace->SetFrame(static_cast<TSubForm_Dimenzace*>(Frame)); };

  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame()},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "MI_Data_Profil", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0,
       SoilsModeFrame(false, [this] { FDocument->SetSoilReportColumns(); })},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
       FrameOf<TSubForm_Vovi_TvarKce>(LayerTvarKce, kTakesLayer)},
      {kModeMaterial, "TB_Material", "Materiál", "MI_Data_Material", false, 0, FrameOf<TSubForm_Material>(kTakesDocument)},
      {kModeHrebiky, "TB_Hrebiky", "Hřebíky", "MI_Data_Hrebiky", false, 0,
       FrameOf<TSubForm_Hrebiky>(LayerHrebiky, kTakesLayer)},
      {kModeRiruz, "TB_Riruz", "Vuver", "MI_Data_Riruz", false, 0, FrameOf<TSubForm_Riruz>(LayerRiruz, kTakesCanvas)},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_Voda>(LayerVoda, kTakesCanvas)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", false, 0,
       FrameOf<TSubForm_Pritizeni>(LayerPritizeni, kTakesLayer | kTakesCanvas,
                                   [this](TSubForm_Pritizeni& Frame) {
                                     LayerPritizeni->Kinds = kVoviPritizeniKinds;
                                     Frame.SetKinds(kVoviPritizeniKinds);
                                   })},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", false, 0,
       FrameOf<TSubForm_Nastaveni>(kTakesDocument)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModePosouzeni, "TB_Posouzeni", "Posouzení", nullptr, false, 0, posouzeni},
      {kModeVnitrStab, "TB_VnitrStab", "Vnitř. stab.", nullptr, false, 0,
       FrameOf<TSubForm_VnitrStab>(LayerVnitrStab, kTakesLayer)},
      {kModeDimenzace, "TB_Dimenzace", "Dimenzace", nullptr, false, 0, dimenzace},
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Vovi";
  kind.AboutName = "MI_Napoveda_OVovi";
  kind.AboutCaption = "O aplikaci &Hřebíkované svahy...";
  kind.AppName = kVoviAppName;
  kind.File = VoviFileKind();
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TVoviBase>(static_cast<TVoviBase*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::make_unique<TVoviBase>(); };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedVoviData(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes 1 to 13.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 650, 714, 650, 640, 525, 774, 637, 650, 650, 650},
                    {142, 142, 200, 140, 195, 140, 193, 220, 163, 200, 240, 235, 240});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
  CreateAnalysisMenu();
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  if (::LayerRiruz == LayerRiruz) ::LayerRiruz = nullptr;
  if (::LayerVoda == LayerVoda) ::LayerVoda = nullptr;
  if (::LayerSpocteneSily == LayerSpocteneSily) ::LayerSpocteneSily = nullptr;
}

void TForm_Main::CreateAnalysisMenu() {
  MI_Vypocet = AddModeMenu("MI_Vypocet", "&Výpočet",
                           {{kModePosouzeni, "MI_Vypocet_Posouzeni", "&Posouzení"},
                            {kModeVnitrStab, "MI_Vypocet_VnitrStab", "&Vnitřní daridovuv"},
                            {kModeDimenzace, "MI_Vypocet_Dimenzace", "&Dimenzace"}});
  // Opening the menu already selects the verification.
  connect(MI_Vypocet, &QMenu::aboutToShow, this, [this] { ModeClick(kModePosouzeni); });
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerTvarKce = static_cast<TLayer_Vovi_TvarKce*>(layers.AddLayer(TLayer_Vovi_TvarKce::StaticClass()));
  LayerHrebiky = static_cast<TLayer_Hrebiky*>(layers.AddLayer(TLayer_Hrebiky::StaticClass()));
  LayerRiruz = static_cast<TLayer_Riruz*>(layers.AddLayer(TLayer_Riruz::StaticClass()));
  ::LayerRiruz = LayerRiruz;
  LayerVoda = static_cast<TLayer_Voda*>(layers.AddLayer(TLayer_Voda::StaticClass()));
  ::LayerVoda = LayerVoda;
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerSpocteneSily = static_cast<TLayer_SpocteneSily*>(layers.AddLayer(TLayer_SpocteneSily::StaticClass()));
  ::LayerSpocteneSily = LayerSpocteneSily;
  LayerVnitrStab = static_cast<TLayer_VnitrStab*>(layers.AddLayer(TLayer_VnitrStab::StaticClass()));
  LayerDimenzace = static_cast<TLayerVoviDimenzace*>(layers.AddLayer(TLayerVoviDimenzace::StaticClass()));
  // The results wait hidden for their modes.
  HideLayer(LayerSpocteneSily);
  HideLayer(LayerVnitrStab);
  HideLayer(LayerDimenzace);
  LayerPritizeni->Kinds = kVoviPritizeniKinds;
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerTvarKce->Settings.get());
  Desktop->Add(LayerHrebiky->Settings.get());
  Desktop->Add(LayerRiruz->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerSpocteneSily->Settings.get());
  Desktop->Add(LayerVnitrStab->Settings.get());
  Desktop->Add(LayerDimenzace->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TVoviBase> Document) {
  TVoviBase* doc = ReplaceDocument(FDocument, std::move(Document), [this](TVoviBase* D) { BindLayers(D); });
  ApplyPaperColor({SchemaView}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TVoviBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerTvarKce->SetDocument(Document);
  LayerHrebiky->SetDocument(Document);
  LayerRiruz->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerSpocteneSily->Document = Document;
  LayerSpocteneSily->SetForces(nullptr, nullptr);
  LayerVnitrStab->SetDocument(Document);
  LayerDimenzace->SetDocument(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TVoviBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  Frame.AddPage<TSubForm_NastaveniVovi_TvarKce>(Q("Konstrukce"))->Setup(LayerTvarKce, doc);
  Frame.AddPage<TSubForm_NastaveniHrebiky>(Q("Hřebíky"))->Setup(LayerHrebiky, doc);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  auto* sily = Frame.AddPage<TSubForm_NastaveniSpocteneSily>(Q("Spočtené síly"));
  sily->Layer = LayerSpocteneSily;
  sily->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVnitrStab>(Q("Vnitř. stab."))->Setup(LayerVnitrStab, doc);
  Frame.AddPage<TSubForm_NastaveniVovi_Dimenzace>(Q("Dimenzace"))->Setup(LayerDimenzace, doc);
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  const bool analysis = Mode == kModePosouzeni || Mode == kModeVnitrStab || Mode == kModeDimenzace;
  return !analysis || CheckInputData();
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  UpdateModeLayers(Mode);
  // The facing design sets the border of its label size itself.
  if (Mode != kModeDimenzace) SchemaView->SetBorderSize(TXYRect{2, 2, 2, 2});
}

bool TForm_Main::CheckInputData() {
  return CheckDocumentData(FDocument.get());
}

void TForm_Main::UpdateModeLayers(std::int32_t Mode) {
  const bool ownColours = Mode == kModeDesktop;
  if (KreslitZadani != ownColours) {
    KreslitZadani = ownColours;
    GDESchema->InvalidateAll();
  }
  std::vector<TQelLayer*> active;
  switch (Mode) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeMaterial:
    case kModeNastaveni:
      break;
    case kModeProfil: active = {LayerProfil, LayerPrirazeni}; break;
    case kModePrirazeni: active = {LayerPrirazeni, LayerProfil}; break;
    case kModeGeometrie: active = {LayerTvarKce}; break;
    case kModeHrebiky: active = {LayerHrebiky}; break;
    case kModeRiruz: active = {LayerRiruz}; break;
    case kModeVoda: active = {LayerVoda}; break;
    case kModePritizeni: active = {LayerPritizeni}; break;
    case kModePosouzeni: active = {LayerSpocteneSily}; break;
    case kModeVnitrStab: active = {LayerVnitrStab}; break;
    case kModeDimenzace: active = {LayerDimenzace}; break;
    default: RaiseInternalError(kUnit, 4);
  }
  ActivateLayers(active);
  TGDESchemaLayers& layers = GDESchema->Layers();
  // Shows or hides a layer; only a change repaints it.
  auto show = [](TCustomGDESchemaLayer* Layer, bool On) {
    if (Layer->GetVisible() == On) return;
    if (On)
      ShowLayer(Layer);
    else
      HideLayer(Layer);
  };
  if (Mode == kModeDimenzace) {
    for (std::int32_t i = 0; i < layers.Count(); ++i) show(layers.GetLayer(i), layers.GetLayer(i) == LayerDimenzace);
    ShowDrawingTools(false);
  } else {
    for (std::int32_t i = 0; i < layers.Count(); ++i) {
      TCustomGDESchemaLayer* layer = layers.GetLayer(i);
      if (layer == LayerSpocteneSily)
        show(layer, Mode == kModePosouzeni);
      else if (layer == LayerVnitrStab)
        show(layer, Mode == kModeVnitrStab);
      else
        show(layer, layer != LayerDimenzace);
    }
    if (!MI_Zobrazeni->isEnabled()) ShowDrawingTools(true);
  }
  GDESchema->Refresh();
}

void TForm_Main::RefreshAnalysisSubForm() {
  QWidget* frame = CurrentFrame();
  switch (CurrentMode()) {
    case kModePosouzeni:
      if (auto* f = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(frame)) f->Refresh();
      break;
    case kModeVnitrStab:
      if (auto* f = dynamic_cast<TSubForm_VnitrStab*>(frame)) f->Recompute();
      break;
    case kModeDimenzace:
      if (auto* f = dynamic_cast<TSubForm_Dimenzace*>(frame)) f->RecomputeDesign();
      break;
    default:
      break;
  }
}

void TForm_Main::DrawStructureOutline(TWorld* World) {
  if (!World || !FDocument || !FDocument->GetAktVoviFaze()) return;
  World->SetPenColor(LayerTvarKce->Settings->BarvaKonstrukce);
  World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
  World->SetPenStyle(psSolid);
  const TXYPtList& outline = FDocument->GetAktVoviFaze()->GetKonstrukce().GetObrys();
  const std::int32_t n = outline.GetCount();
  for (std::int32_t i = 0; i < n; ++i) {
    const TXYPt a = outline.GetPoint(outline.GetBaseIndex() + i);
    const TXYPt b = outline.GetPoint(outline.GetBaseIndex() + (i + 1) % n);
    World->LineXY(dfPen, a, b, true);
  }
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
}

// --- Output and clipboard ---------------------------------------------------------------------------

TXYRect TForm_Main::GraphicMargins() {
  const double margin = ModeButtons[kModeDimenzace]->isChecked() ? 20 : 2;
  return TXYRect{margin, margin, margin, margin};
}

void TForm_Main::ProfilePasted() {
  if (auto* zeminy = static_cast<TSubForm_Zeminy*>(ModeFrame(kModeZeminy)))
    zeminy->SetBase(FDocument.get());
  else if (auto* profil = static_cast<TSubForm_Profil1D*>(ModeFrame(kModeProfil)))
    profil->SetDocument(FDocument.get());
  else if (auto* prirazeni = static_cast<TSubForm_Prirazeni1D*>(ModeFrame(kModePrirazeni)))
    prirazeni->SetDocument(FDocument.get());
}

}  // namespace velt::vovi
