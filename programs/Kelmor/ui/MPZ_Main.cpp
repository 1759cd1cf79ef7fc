#include "MPZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "MPZ_Geometrie.h"
#include "MPZ_Vypocet.h"
#include "MPZ_Zatizeni.h"
#include "MP_Base.h"
#include "QLN_Radky.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "VGLViewD.h"

#include <QDockWidget>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace velt::mp {

namespace {

constexpr char kUnit[] = "MPZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// What this program's file side is: its data file (no old data to import), its settings name.
TFileSideKind MPFileKind() {
  return {kMPFileKind,
          kMPFileVersion,
          TMPBase::StaticClass(),
          "qmp",
          "",
          "Soubory QEL Zurudedoder (*.qmp)|*.qmp",
          "Soubory QEL Zurudedoder (*.qmp)|*.qmp",
          kMPAppName,
          "",
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layer that frame drives;
// the two checks also stand in their own menu.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame()},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "MI_Data_Profil", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      // The document keeps its soils' parameter set to the one its soil report lists.
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false)},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
       FrameOf<TSubForm_MP_Geometrie>(LayerGeometrie, kTakesLayer)},
      {kModeMaterial, "TB_Material", "Materiál", "MI_Data_Material", false, 0, FrameOf<TSubForm_MP_Material>(kTakesDocument)},
      {kModeZatizeni, "TB_ZadaneSily", "Zatížení", "MI_Data_Zatizeni", false, 0,
       FrameOf<TSubForm_MP_Zatizeni>(kTakesDocument)},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_SED_Voda>(LayerVoda, kTakesLayer)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypPrurez, "TB_VypPrurez", "průřezu", nullptr, false, 0,
       FrameOf<TSubForm_MP_VypPrurez>(LayerVypPrurez, kTakesLayer)},
      {kModeVypKoren, "TB_VypKoren", "kořene", nullptr, false, 0, FrameOf<TSubForm_MP_VypKoren>(LayerVypKoren, kTakesLayer)},
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Zurudedoder";
  kind.AboutName = "MI_Napoveda_OZurudedoder";
  kind.AboutCaption = "O aplikaci &Zurudedoder...";
  kind.AppName = kMPAppName;
  kind.File = MPFileKind();
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    FitViewWorld(W, A, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
  };
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TMPBase>(static_cast<TMPBase*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::make_unique<TMPBase>(); };
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes: profile, soils, assignment, geometry,
  // material, load and the two checks.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 663, 714, 500, 650, 650},
                    {142, 142, 200, 243, 195, 150, 235, 235});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
  // The bold "Posouzení" above the two checks.
  if (auto* box = qobject_cast<QVBoxLayout*>(TD_Right->layout())) {
    const int at = box->indexOf(ModeButtons[kModeVypPrurez]);
    if (at >= 0) {
      auto* label = new QLabel(Q("Posouzení"), TD_Right);
      label->setObjectName(QStringLiteral("LA_Posouzeni"));
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      box->insertWidget(at, label);
    }
  }
  AddModeMenu("MI_Vypocet", "&Výpočet",
              {{kModeVypPrurez, "MI_Vypocet_Prurez", "&Posouzení průřezu"},
               {kModeVypKoren, "MI_Vypocet_Koren", "Posouzení &kořene"}});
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
  LayerGeometrie = static_cast<TLayer_MP_Geometrie*>(layers.AddLayer(TLayer_MP_Geometrie::StaticClass()));
  LayerVoda = static_cast<TLayer_SED_Voda*>(layers.AddLayer(TLayer_SED_Voda::StaticClass()));
  LayerVypPrurez = static_cast<TLayer_MP_VypPrurez*>(layers.AddLayer(TLayer_MP_VypPrurez::StaticClass()));
  LayerVypKoren = static_cast<TLayer_MP_VypKoren*>(layers.AddLayer(TLayer_MP_VypKoren::StaticClass()));
  // Each check's layer is shown in its own mode only.
  for (TQelLayer* layer : {static_cast<TQelLayer*>(LayerVypPrurez), static_cast<TQelLayer*>(LayerVypKoren)})
    layer->SetAttributes(layer->Attributes() & ~(laVisible | laPrintable));
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerGeometrie->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerVypPrurez->Settings.get());
  Desktop->Add(LayerVypKoren->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TMPBase> Document) {
  TMPBase* doc = ReplaceDocument(FDocument, std::move(Document), [this](TMPBase* D) { BindLayers(D); });
  ApplyPaperColor({SchemaView}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TMPBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerGeometrie->SetDocument(Document);
  LayerVoda->Document = Document;
  LayerVypPrurez->SetDocument(Document);
  LayerVypKoren->SetDocument(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TMPBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  TNastaveniMP_Geometrie& g = *LayerGeometrie->Settings;
  Frame
      .AddPage<TSubForm_NastaveniRadky>(Q("Geometrie"), Q("Kreslení konstrukce"), LayerGeometrie, doc,
                                        std::vector<TSubForm_NastaveniRadky::TRow>{
                                            {"Konstrukce:", nullptr, &g.BarvaKonstrukce},
                                            {"Celkové kóty:", &g.CelkoveKoty, &g.BarvaCelkoveKoty},
                                            {"Podrobné kóty:", &g.PodrobneKoty, &g.BarvaPodrobneKoty},
                                            {"Značky bodů:", &g.ZnackyBodu, &g.BarvaZnacekBodu},
                                            {"Popis bodů:", &g.PopisBodu, &g.BarvaPopisuBodu},
                                            {"Vuver :", &g.Teren, &g.BarvaTerenu}})
      ->AddPenWidth(&g.TloustkaCary);
  Frame.AddPage<TSubForm_NastaveniSED_Voda>(Q("HPV + podloží"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  // The checks' pages keep the colours of their layers, which draw no figure of their own.
  for (TLayer_MP_Vyp* layer : {static_cast<TLayer_MP_Vyp*>(LayerVypPrurez), static_cast<TLayer_MP_Vyp*>(LayerVypKoren)}) {
    TNastaveni_MPVyp& v = layer->GetSettings();
    Frame.AddPage<TSubForm_NastaveniRadky>(layer == LayerVypPrurez ? Q("Výp. průřezu") : Q("Výp. kořenu"),
                                           Q("Dimezace průřezu"), layer, doc,
                                           std::vector<TSubForm_NastaveniRadky::TRow>{
                                               {"Smyková plocha :", nullptr, &v.BarvaSmykovePlochy},
                                               {"Popis :", &v.Popis, &v.BarvaPopisu},
                                               {"Výplň :", &v.Vypln, &v.BarvaVyplne}});
  }
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (Mode != kModeVypPrurez && Mode != kModeVypKoren) return true;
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
    case kModeMaterial:
    case kModeZatizeni:
    case kModeVypPrurez:
    case kModeVypKoren: break;
    case kModeProfil: active = {LayerProfil, LayerPrirazeni}; break;
    case kModePrirazeni: active = {LayerPrirazeni, LayerProfil}; break;
    case kModeGeometrie: active = {LayerGeometrie}; break;
    case kModeVoda: active = {LayerVoda}; break;
    default: RaiseInternalError(kUnit, 3);
  }
  ActivateLayers(active);
  // The layer of the check shown is visible and printed, the other is not.
  const auto show = [](TQelLayer* Layer, bool Shown) {
    const TLayerAttributes a = Layer->Attributes();
    Layer->SetAttributes(Shown ? a | laVisible | laPrintable : a & ~(laVisible | laPrintable));
  };
  show(LayerVypPrurez, Mode == kModeVypPrurez);
  show(LayerVypKoren, Mode == kModeVypKoren);
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

void TForm_Main::TextOutputDone() {
  if (auto* frame = dynamic_cast<TSubForm_MP_Vyp*>(CurrentFrame())) frame->Recompute();
}

}  // namespace velt::mp
