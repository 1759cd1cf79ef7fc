#include "Zar1Z_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLN_Kotvy.h"
#include "QLN_Pritizeni.h"
#include "QLZ_Kotvy_2D.h"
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
#include "Zar1Z_StanoveniTlaku.h"
#include "Zar1Z_TvarKce.h"
#include "Zar1Z_Vypocet.h"
#include "Zar1_Base.h"
#include "Zar1_Import.h"

#include <QAction>
#include <QDockWidget>
#include <QStatusBar>
#include <QToolButton>

namespace velt::wermit {

namespace {

constexpr char kUnit[] = "Zar1Z_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }


TFileSideKind Zar1FileKind() {
  return {kZar1FileKind,
          kZar1FileVersion,
          TZar1Base::StaticClass(),
          "qp1",
          ".QE7",
          "Soubory QEL Pažení návrh (*.qp1)|*.qp1|Soubory QEL Dos (*.qe7)|*.qe7",
          "Soubory QEL Pažení návrh (*.qp1)|*.qp1",
          kZar1AppName,
          kZar1Converter,
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

}  // namespace

// The mode table in the panel's order, each mode with its frame and the layer that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TModeFrame kotvy = FrameOf<TSubForm_Kotvy2D>(
      LayerKotvy, kTakesLayer | kTakesCanvas,
      [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kZar1KotvyColumns; },
      [](TSubForm_Kotvy2D& Frame) { Frame.SetColumns(kZar1KotvyColumns); });
  kotvy.Connect = [this](QWidget* Frame) {
    LayerKotvy->Frame = static_cast<TSubForm_Kotvy2D*>(Frame);
    if (Frame) LayerKotvy->Frame->Layer = LayerKotvy;
  };
  TModeFrame vypocet = FrameOf<TSubForm_Zar1Vypocet>(LayerVypocet, kTakesLayer | kTakesCanvas);
  vypocet.Connect = [this](QWidget* Frame) {
    LayerVypocet->Frame = static_cast<TSubForm_Zar1Vypocet*>(Frame);
    if (!Frame) LayerVypocet->SetRows(nullptr);
  };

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
       FrameOf<TSubForm_Zar1_TvarKce>(LayerTvarKce, kTakesLayer,
                                      [this](TSubForm_Zar1_TvarKce& Frame) {
                                        Frame.UpdateDataButtons = [this] { UpdateDataButtons(); };
                                      })},
      {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_Data_Kotvy", false, 0, kotvy},
      {kModeStanoveniTlaku, "TB_StanoveniTlaku", "Stanov. tlaku", "MI_Data_StanoveniTlaku", false, 0,
       FrameOf<TSubForm_StanoveniTlaku>(LayerTvarTlaku, kTakesLayer,
                                        [this](TSubForm_StanoveniTlaku& Frame) {
                                          Frame.UpdateMainButtons = [this] { UpdateDataButtons(); };
                                          Frame.ReinitializeWorld = [this] { ReinitializeWorld(); };
                                        })},
      {kModeRiruz, "TB_Riruz", "Vuver", "MI_Data_Riruz", false, 0, FrameOf<TSubForm_Riruz>(LayerRiruz, kTakesCanvas)},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_Voda>(LayerVoda, kTakesCanvas)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", false, 0,
       FrameOf<TSubForm_Pritizeni>(LayerPritizeni, kTakesLayer | kTakesCanvas,
                                   [this](TSubForm_Pritizeni& Frame) {
                                     LayerPritizeni->Kinds = kZar1PritizeniKinds;
                                     Frame.SetKinds(kZar1PritizeniKinds);
                                   })},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", false, 0,
       FrameOf<TSubForm_Nastaveni>(kTakesDocument)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "MI_Vypocet", false, 0, vypocet},
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Zar1";
  kind.AboutName = "MI_Napoveda_OZar1";
  kind.AboutCaption = "O aplikaci Návrh &pažení...";
  kind.AppName = kZar1AppName;
  kind.File = Zar1FileKind();
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TZar1Base>(static_cast<TZar1Base*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::make_unique<TZar1Base>(); };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedZar1Data(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 455, 700, 625, 640, 525, 774, 637, 650},
                    {142, 142, 200, 190, 160, 180, 193, 220, 163, 200, 240});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  if (::LayerRiruz == LayerRiruz) ::LayerRiruz = nullptr;
  if (::LayerVoda == LayerVoda) ::LayerVoda = nullptr;
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerTvarKce = static_cast<TLayer_Zar1_TvarKce*>(layers.AddLayer(TLayer_Zar1_TvarKce::StaticClass()));
  LayerKotvy = static_cast<TLayer_Kotvy2D*>(layers.AddLayer(TLayer_Kotvy2D::StaticClass()));
  LayerTvarTlaku = static_cast<TLayer_Zar1_TvarTlaku*>(layers.AddLayer(TLayer_Zar1_TvarTlaku::StaticClass()));
  LayerRiruz = static_cast<TLayer_Riruz*>(layers.AddLayer(TLayer_Riruz::StaticClass()));
  ::LayerRiruz = LayerRiruz;
  LayerVoda = static_cast<TLayer_Voda*>(layers.AddLayer(TLayer_Voda::StaticClass()));
  ::LayerVoda = LayerVoda;
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVypocet = static_cast<TLayer_Zar1Vypocet*>(layers.AddLayer(TLayer_Zar1Vypocet::StaticClass()));
  // Shown only in the analysis mode.
  HideLayer(LayerVypocet);
  LayerKotvy->Properties = kZar1KotvyColumns;
  LayerPritizeni->Kinds = kZar1PritizeniKinds;
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerTvarKce->Settings.get());
  Desktop->Add(LayerKotvy->Settings.get());
  Desktop->Add(LayerTvarTlaku->Settings.get());
  Desktop->Add(LayerRiruz->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TZar1Base> Document) {
  TZar1Base* doc = ReplaceDocument(FDocument, std::move(Document), [this](TZar1Base* D) { BindLayers(D); });
  ApplyPaperColor({SchemaView}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  UpdateDataButtons();
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TZar1Base* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerTvarKce->SetDocument(Document);
  LayerKotvy->SetDocument(Document);
  LayerTvarTlaku->SetDocument(Document);
  LayerRiruz->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
}

void TForm_Main::UpdateDataButtons() {
  const TZar1Base* doc = FDocument.get();
  const bool anchored = doc && doc->GetGeometrie().Kotvena;
  const bool given = anchored && doc->GetZadanyTlak().Zadany;
  const struct {
    std::int32_t mode;
    bool enabled;
  } modes[] = {{kModeKotvy, anchored}, {kModeStanoveniTlaku, anchored}, {kModeVoda, !given}, {kModePritizeni, !given}};
  for (const auto& m : modes) {
    ModeButtons[m.mode]->setEnabled(m.enabled);
    if (ModeItems[m.mode]) ModeItems[m.mode]->setEnabled(m.enabled);
  }
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TZar1Base* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  Frame.AddPage<TSubForm_NastaveniZar1_TvarKce>(Q("Konstrukce"))->Setup(LayerTvarKce, doc);
  auto* kotvy = Frame.AddPage<TSubForm_NastaveniKotev>(Q("Kotvy"));
  kotvy->Layer = LayerKotvy;
  kotvy->LoadControls();
  Frame.AddPage<TSubForm_NastaveniTlaku>(Q("Zadaný tlak"))->Setup(LayerTvarTlaku, doc);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniZar1_Vypocet>(Q("Výpočet"))->Setup(LayerVypocet, doc);
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) { return Mode != kModeVypocet || CheckDataForAnalysis(); }

void TForm_Main::ModeEntered(std::int32_t Mode) {
  UpdateModeLayers(Mode);
  SchemaView->SetBorderSize(Mode == kModeVypocet ? TXYRect{2, 12, 10, 16} : TXYRect{2, 2, 2, 2});
  if (Mode == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_Zar1Vypocet*>(CurrentFrame())) frame->SetMargins();
}

bool TForm_Main::CheckDataForAnalysis() {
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
    case kModeVypocet:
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
    case kModeKotvy:
      active = {LayerKotvy};
      break;
    case kModeStanoveniTlaku:
      active = {LayerTvarTlaku};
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
    default:
      RaiseInternalError(kUnit, 4);
  }
  ShowResultLayerAlone(LayerVypocet, Mode == kModeVypocet, active);
  GDESchema->Refresh();
}

void TForm_Main::RefreshAnalysisSubForm() {
  if (CurrentMode() == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_Zar1Vypocet*>(CurrentFrame())) frame->ComputeAndShow();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
}

// --- Output and clipboard ---------------------------------------------------------------------------

TXYRect TForm_Main::GraphicMargins() {
  const TXYRect& border = SchemaView->BorderSize();
  return border;
}

void TForm_Main::ProfilePasted() {
  if (auto* zeminy = static_cast<TSubForm_Zeminy*>(ModeFrame(kModeZeminy)))
    zeminy->SetBase(FDocument.get());
  else if (auto* profil = static_cast<TSubForm_Profil1D*>(ModeFrame(kModeProfil)))
    profil->SetDocument(FDocument.get());
  else if (auto* prirazeni = static_cast<TSubForm_Prirazeni1D*>(ModeFrame(kModePrirazeni)))
    prirazeni->SetDocument(FDocument.get());
}

}  // namespace velt::wermit
