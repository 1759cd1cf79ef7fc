#include "ZirerZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLN_Pritizeni.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "TLN_Pages.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "TLZ_Voda.h"
#include "VGLViewD.h"
#include "Zirer_Base.h"
#include "ZirerZ_TvarKce.h"
#include "ZirerZ_Vypocet.h"

#include "Zirer_Import.h"

#include <QDockWidget>
#include <QStatusBar>

namespace velt::zirer {

namespace {

constexpr char kUnit[] = "ZirerZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }


// What this program's file side is: its data file, old data and converter, its settings name.
TFileSideKind ZirerFileKind() {
  return {kZirerFileKind,
          kZirerFileVersion,
          TZirerBase::StaticClass(),
          "qtl",
          ".QE3",
          "Soubory QEL Zirer (*.qtl)|*.qtl|Soubory QEL Dos (*.qe3)|*.qe3",
          "Soubory QEL Zirer (*.qtl)|*.qtl",
          kZirerAppName,
          kZirerConverter,
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

}  // namespace

// The mode table (mode, tool button, caption, menu item, and each mode's frame with the layer it
// drives) and the rest of what the window is.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "Desktop1", false, 0, DesktopModeFrame()},
      {kModeProfil, "TB_Profil1D", "Profil", "Profil1", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      // The set the document's reports use.
      {kModeZeminy, "TB_Zeminy", "Zeminy", "Zeminy1", false, 0,
       SoilsModeFrame(false, [this] { FDocument->SetReportKinds(); })},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "Piazen1", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "Geometrie1", false, 0,
       FrameOf<TSubForm_Zirer_TvarKce>(LayerTvarKce, kTakesLayer | kTakesCanvas)},
      {kModeRiruz, "TB_Riruz", "Vuver", "Tern1", false, 0, FrameOf<TSubForm_Riruz>(LayerRiruz, kTakesCanvas)},
      {kModeVoda, "TB_Voda", "Voda", "Voda1", false, 0, FrameOf<TSubForm_Voda>(LayerVoda, kTakesCanvas)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "Piten1", false, 0,
       FrameOf<TSubForm_Pritizeni>(LayerPritizeni, kTakesLayer | kTakesCanvas,
                                   [this](TSubForm_Pritizeni& Frame) {
                                     LayerPritizeni->Kinds = kZirerPritizeniKinds;
                                     Frame.SetKinds(kZirerPritizeniKinds);
                                   })},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "Nastaven1", false, 0,
       FrameOf<TSubForm_Nastaveni>(kTakesDocument)},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "Vsledky1", false, 0,
       FrameOf<TSubForm_ZirerVypocet>(LayerVypocet, kTakesCanvas)},
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Zirer";
  kind.AboutName = "MI_Napoveda_OZirer";
  kind.AboutCaption = "O aplikaci &Zirer...";
  kind.AppName = kZirerAppName;
  kind.File = ZirerFileKind();
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TZirerBase>(static_cast<TZirerBase*>(Document.release())));
  };
  // A new document keeps its defaults.
  hooks.NewDocument = [] { return std::make_unique<TZirerBase>(); };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedZirerData(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 400, 640, 525, 774, 637, 750},
                    {142, 142, 200, 150, 193, 220, 163, 200, 240});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  if (::LayerRiruz == LayerRiruz) ::LayerRiruz = nullptr;
  if (::LayerVoda == LayerVoda) ::LayerVoda = nullptr;
  if (::LayerZirerVypocet == LayerVypocet) ::LayerZirerVypocet = nullptr;
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerTvarKce = static_cast<TLayer_Zirer_TvarKce*>(layers.AddLayer(TLayer_Zirer_TvarKce::StaticClass()));
  LayerRiruz = static_cast<TLayer_Riruz*>(layers.AddLayer(TLayer_Riruz::StaticClass()));
  ::LayerRiruz = LayerRiruz;
  LayerVoda = static_cast<TLayer_Voda*>(layers.AddLayer(TLayer_Voda::StaticClass()));
  ::LayerVoda = LayerVoda;
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVypocet = static_cast<TLayer_ZirerVypocet*>(layers.AddLayer(TLayer_ZirerVypocet::StaticClass()));
  ::LayerZirerVypocet = LayerVypocet;
  // Shown only in the analysis mode.
  HideLayer(LayerVypocet);
  LayerPritizeni->Kinds = kZirerPritizeniKinds;
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerTvarKce->Settings.get());
  Desktop->Add(LayerRiruz->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TZirerBase> Document) {
  TZirerBase* doc = ReplaceDocument(FDocument, std::move(Document), [this](TZirerBase* D) { BindLayers(D); });
  ApplyPaperColor({SchemaView}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TZirerBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerTvarKce->SetDocument(Document);
  LayerRiruz->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TZirerBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  Frame.AddPage<TSubForm_NastaveniZirer_TvarKce>(Q("Konstrukce"))->Setup(LayerTvarKce, doc);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniZirer_Vypocet>(Q("Výpočet"))->Setup(LayerVypocet, doc);
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) { return Mode != kModeVypocet || CheckInputData(); }

void TForm_Main::ModeEntered(std::int32_t Mode) {
  UpdateModeLayers(Mode);
  SchemaView->SetBorderSize(Mode == kModeVypocet ? TXYRect{2, 12, 10, 16} : TXYRect{2, 2, 2, 2});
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
    case kModeNastaveni:
      break;
    case kModeProfil:
      active = {LayerProfil, LayerPrirazeni};
      break;
    case kModePrirazeni:
      active = {LayerPrirazeni, LayerProfil};
      break;
    case kModeGeometrie:
      active = {LayerTvarKce};
      break;
    case kModeRiruz:
      active = {LayerRiruz};
      break;
    case kModeVoda:
      active = {LayerVoda};
      break;
    case kModePritizeni:
      active = {LayerPritizeni};
      break;
    case kModeVypocet:
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  ShowResultLayerAlone(LayerVypocet, Mode == kModeVypocet, active);
  GDESchema->Refresh();
}

void TForm_Main::RefreshAnalysisFrame() {
  if (CurrentMode() == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_ZirerVypocet*>(CurrentFrame())) frame->Refresh();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
}

// --- Output and clipboard ---------------------------------------------------------------------------

TXYRect TForm_Main::GraphicMargins() {
  const double margin = ModeButtons[kModeVypocet]->isChecked() ? 20 : 2;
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

}  // namespace velt::zirer
