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

  TProgramWindowKind kind = Profile1DWindowKind(
      {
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
      },
      [this] { FDocument->SetSoilReportColumns(); });
  kind.MenuBarName = "MM_Vovi";
  kind.AboutName = "MI_Napoveda_OVovi";
  kind.AppName = kVoviAppName;
  kind.File = ProgramFileKind(kVoviFileKind, kVoviFileVersion, TVoviBase::StaticClass(),
                              "qhr", ".Q13", kVoviAppName, kVoviConverter, kUnit);
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The three analyses open only on data that pass their check.
  CheckedModes = {kModePosouzeni, kModeVnitrStab, kModeDimenzace};
  // The edit window holds the largest frame of the modes 1 to 13.
  CreateProfile1DWindow(WindowKind(), DocumentHooks([](const std::string& Name) -> std::unique_ptr<TQLBase> {
                        return ImportConvertedVoviData(Name);
                      }),
                      {525, 525, 525, 650, 714, 650, 640, 525, 774, 637, 650, 650, 650},
                      {142, 142, 200, 140, 195, 140, 193, 220, 163, 200, 240, 235, 240});
  CreateAnalysisMenu();
}

TForm_Main::~TForm_Main() { CloseProfile1DWindow(); }

void TForm_Main::CreateAnalysisMenu() {
  MI_Vypocet = AddModeMenu("MI_Vypocet", "&Výpočet",
                           {{kModePosouzeni, "MI_Vypocet_Posouzeni", "&Posouzení"},
                            {kModeVnitrStab, "MI_Vypocet_VnitrStab", "&Vnitřní daridovuv"},
                            {kModeDimenzace, "MI_Vypocet_Dimenzace", "&Dimenzace"}});
  // Opening the menu already selects the verification.
  connect(MI_Vypocet, &QMenu::aboutToShow, this, [this] { ModeClick(kModePosouzeni); });
}

void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerTvarKce, kLayerBoundSaved);
  AddLayer(LayerHrebiky, kLayerBoundSaved);
  AddLayer(LayerRiruz, kLayerBoundSaved, &::LayerRiruz);
  AddLayer(LayerVoda, kLayerBoundSaved, &::LayerVoda);
  AddLayer(LayerPritizeni, kLayerBoundSaved)->Kinds = kVoviPritizeniKinds;
  // The results wait hidden for their modes; the computed forces go with every document.
  AddLayer(LayerSpocteneSily, kLayerSaved | kLayerHidden, [this](TVoviBase* Document) {
    LayerSpocteneSily->Document = Document;
    LayerSpocteneSily->SetForces(nullptr, nullptr);
  }, &::LayerSpocteneSily);
  AddLayer(LayerVnitrStab, kLayerBoundSaved | kLayerHidden);
  AddLayer(LayerDimenzace, kLayerBoundSaved | kLayerHidden);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TVoviBase* doc = FDocument.get();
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

void TForm_Main::ModeEntered(std::int32_t Mode) {
  UpdateModeLayers(Mode);
  // The facing design sets the border of its label size itself.
  if (Mode != kModeDimenzace) SchemaView->SetBorderSize(TXYRect{2, 2, 2, 2});
}

void TForm_Main::UpdateModeLayers(std::int32_t Mode) {
  ShowOwnColours(Mode);
  ActivateLayers(ModeLayers(Mode,
                            {{kModeGeometrie, {LayerTvarKce}},
                             {kModeHrebiky, {LayerHrebiky}},
                             {kModeRiruz, {LayerRiruz}},
                             {kModeVoda, {LayerVoda}},
                             {kModePritizeni, {LayerPritizeni}},
                             {kModePosouzeni, {LayerSpocteneSily}},
                             {kModeVnitrStab, {LayerVnitrStab}},
                             {kModeDimenzace, {LayerDimenzace}}},
                            kUnit, 4));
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

// --- Output and clipboard ---------------------------------------------------------------------------

TXYRect TForm_Main::GraphicMargins() {
  const double margin = ModeButtons[kModeDimenzace]->isChecked() ? 20 : 2;
  return TXYRect{margin, margin, margin, margin};
}

}  // namespace velt::vovi
