#include "RodidZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "RodidN_Nastaveni.h"
#include "RodidZ_Geometrie.h"
#include "RodidZ_Vypocet.h"
#include "Rodid_Base.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QStatusBar>

namespace velt::rodid {

namespace {

constexpr char kUnit[] = "RodidZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }


// The data file and the settings name; the program has no older data to convert.
TFileSideKind RodidFileKind() {
  return {kRodidFileKind,
          kRodidFileVersion,
          TRodidBase::StaticClass(),
          "qvy",
          "",
          "Soubory QEL Dadov (*.qvy)|*.qvy",
          "Soubory QEL Dadov (*.qvy)|*.qvy",
          kRodidAppName,
          "",
          kUnit,
          3,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layer that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame()},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "MI_Data_Profil", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0,
       SoilsModeFrame(false, [this] { FDocument->SetSoilReportSet(); })},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
       FrameOf<TSubForm_RodidGeometrie>(LayerGeometrie, kTakesLayer)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "MI_Data_Vypocet", false, 0,
       FrameOf<TSubForm_RodidVypocet>(LayerVypocet, kTakesLayer,
                                      [this](TSubForm_RodidVypocet& Frame) {
                                        Frame.GeometrieLayer = LayerGeometrie;
                                        Frame.ProfilLayer = LayerProfil;
                                        Frame.View = SchemaView;
                                      })},
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Rodid";
  kind.AboutName = "MI_Napoveda_ORodid";
  kind.AboutCaption = "O aplikaci &Dadov...";
  kind.AppName = kRodidAppName;
  kind.File = RodidFileKind();
  kind.CoordinatePanels = true;
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TRodidBase>(static_cast<TRodidBase*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::make_unique<TRodidBase>(); };
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes 1 to 5.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 703, 650}, {142, 142, 200, 194, 240});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
  MI_Vypocet = AddModeMenu("MI_Vypocet", "Výpočet", {{kModeVypocet, "MI_Vypocet_Vypocet", "&Výpočet"}});
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerGeometrie = static_cast<TLayer_RodidGeometrie*>(layers.AddLayer(TLayer_RodidGeometrie::StaticClass()));
  LayerVypocet = static_cast<TLayer_RodidVypocet*>(layers.AddLayer(TLayer_RodidVypocet::StaticClass()));
  HideLayer(LayerVypocet);
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerGeometrie->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TRodidBase> Document) {
  TRodidBase* doc = ReplaceDocument(FDocument, std::move(Document), [this](TRodidBase* D) { BindLayers(D); });
  ApplyPaperColor({SchemaView}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeGeometrie]->click();
}

void TForm_Main::BindLayers(TRodidBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerGeometrie->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TRodidBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  Frame.AddPage<TSubForm_NastaveniRodidGeometrie>(Q("Geometrie"), LayerGeometrie, doc);
  Frame.AddPage<TSubForm_NastaveniRodidVypocet>(Q("Výpočet"), LayerVypocet, doc);
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (Mode < kModeNone || Mode >= kModeCount) RaiseInternalError(kUnit, 5);
  return Mode != kModeVypocet || CheckInputData();
}

bool TForm_Main::CheckInputData() {
  return CheckDocumentData(FDocument.get());
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  const bool ownColours = Mode == kModeDesktop;
  if (KreslitZadani != ownColours) {
    KreslitZadani = ownColours;
    GDESchema->InvalidateAll();
  }
  std::vector<TQelLayer*> active;
  switch (Mode) {
    case kModeDesktop:
    case kModeZeminy:
      break;
    case kModeProfil: active = {LayerProfil, LayerPrirazeni}; break;
    case kModePrirazeni: active = {LayerPrirazeni, LayerProfil}; break;
    case kModeGeometrie: active = {LayerGeometrie}; break;
    case kModeVypocet: active = {LayerVypocet}; break;
    default: RaiseInternalError(kUnit, 6);
  }
  ActivateLayers(active);
  if (Mode == kModeVypocet) {
    ShowLayer(LayerGeometrie);
    ShowLayer(LayerVypocet);
  } else {
    ShowLayer(LayerCommon);
    ShowLayer(LayerGeometrie);
    HideLayer(LayerVypocet);
  }
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::TextOutputDone() {
  if (auto* f = dynamic_cast<TSubForm_RodidVypocet*>(ModeFrame(kModeVypocet))) f->Refresh();
}

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

}  // namespace velt::rodid
