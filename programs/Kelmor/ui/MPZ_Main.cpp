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

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layer that frame drives;
// the two checks also stand in their own menu.
TProgramWindowKind TForm_Main::WindowKind() {
  // The document keeps its soils' parameter set to the one its soil report lists.
  TProgramWindowKind kind = Profile1DWindowKind(
      {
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
      });
  kind.MenuBarName = "MM_Zurudedoder";
  kind.AboutName = "MI_Napoveda_OZurudedoder";
  kind.AppName = kMPAppName;
  kind.File = ProgramFileKind(kMPFileKind, kMPFileVersion, TMPBase::StaticClass(),
                              "qmp", "", kMPAppName, "", kUnit);
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The checks open only on data that pass the document's input check.
  CheckedModes = {kModeVypPrurez, kModeVypKoren};
  // The file side reads only this program's documents. The edit window holds the largest frame of
  // the modes: profile, soils, assignment, geometry, material, load and the two checks.
  CreateProfile1DWindow(WindowKind(), DocumentHooks(), {525, 525, 525, 663, 714, 500, 650, 650},
                      {142, 142, 200, 243, 195, 150, 235, 235});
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

TForm_Main::~TForm_Main() { CloseProfile1DWindow(); }

void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerGeometrie, kLayerBoundSaved);
  AddLayer(LayerVoda, kLayerBoundSaved);
  AddLayer(LayerVypPrurez, kLayerBoundSaved);
  AddLayer(LayerVypKoren, kLayerBoundSaved);
  // Each check's layer is shown in its own mode only.
  for (TQelLayer* layer : {static_cast<TQelLayer*>(LayerVypPrurez), static_cast<TQelLayer*>(LayerVypKoren)})
    layer->SetAttributes(layer->Attributes() & ~(laVisible | laPrintable));
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TMPBase* doc = FDocument.get();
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

void TForm_Main::ModeEntered(std::int32_t Mode) {
  ShowOwnColours(Mode);
  ActivateLayers(ModeLayers(Mode, {{kModeGeometrie, {LayerGeometrie}}, {kModeVoda, {LayerVoda}}}, kUnit, 3));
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
