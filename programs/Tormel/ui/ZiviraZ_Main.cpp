/*
 * Sets up the main window of the pile program: WindowKind describes the modes, their frames and
 * the file type, and the constructor hands that to the shared profile window. Both views draw from
 * one schema with one set of layers, and LayerShown decides from FShownMode which view shows which
 * layer. CanEnterMode guards the analyses, while ModeEntered records the mode and arranges the
 * views. Analysis frames and their layers point at each other, linked by the lambdas in
 * WindowKind. GetPrintText supplies the sentence about the load an analysis was made for.
 */
#include "ZiviraZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "PilotaN_Nastaveni.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "PilotaZ_SvislaUnosMKP.h"
#include "PilotaZ_VodorUnos.h"
#include "Pilota_Base.h"
#include "Pilota_Import.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "SEDZ_Zatizeni.h"
#include "VglTisk.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QBoxLayout>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace velt::pilota {

namespace {

constexpr char kUnit[] = "ZiviraZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

// The modes that need loads, must pass the input check and bring up the result view. A further
// analysis has to be added here and also in InputLayerOf, ResultLayerOf, OutputPair and the mode
// loop of LayerShown.
bool IsAnalysisMode(std::int32_t Mode) { return Mode == kModeSvislaUnos || Mode == kModeVodorUnos || Mode == kModeMKP; }

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives;
// the analyses also stand in their own menu ("&Výpočet").
TProgramWindowKind TForm_Main::WindowKind() {
  // The lambda reads the member pointers when it runs, not now. That matters because WindowKind is
  // evaluated as an argument of CreateProfile1DWindow in the constructor, before AddResultView has
  // been called.
  TModeFrame svisla = FrameOf<TSubForm_SvislaUnos>(LayerSvislaUnos, kTakesLayer, [this](TSubForm_SvislaUnos& Frame) {
    Frame.VystupLayer = LayerSvislaUnosVystup;
    Frame.ResultView = SchemaViewVysledky;
  });
  svisla.Connect = [this](QWidget* Frame) {
    LayerSvislaUnos->Frame = static_cast<TSubForm_SvislaUnos*>(Frame);
    LayerSvislaUnosVystup->Frame = static_cast<TSubForm_SvislaUnos*>(Frame);
  };
  TModeFrame vodor = FrameOf<TSubForm_VodorUnos>(LayerVodorUnos, kTakesLayer, [this](TSubForm_VodorUnos& Frame) {
    Frame.VystupLayer = LayerVodorUnosVystup;
    Frame.MainView = SchemaView;
    Frame.ResultView = SchemaViewVysledky;
    // The result view takes three quarters of the width while the mode is shown.
    Frame.OnShareViews = [this](std::int32_t Result) {
      // The two factors add up to 4: Result 3 gives the views 1 to 3, Result 1 gives 3 to 1.
      // Outside 1 to 3 a view would be left with a zero or negative factor. PN_Desktop must keep a
      // QBoxLayout for the casts to hold.
      static_cast<QBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SchemaView, 4 - Result);
      static_cast<QBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SchemaViewVysledky, Result);
      ViewsLaidOut();
    };
  });
  vodor.Connect = [this](QWidget* Frame) {
    LayerVodorUnos->Frame = static_cast<TSubForm_VodorUnos*>(Frame);
    LayerVodorUnosVystup->Frame = static_cast<TSubForm_VodorUnos*>(Frame);
  };
  TModeFrame mkp = FrameOf<TSubForm_SvislaUnosMKP>(kTakesDocument, [this](TSubForm_SvislaUnosMKP& Frame) {
    Frame.Layer = LayerSvislaUnosMKP;
    Frame.OnViewsLaidOut = [this] { ViewsLaidOut(); };
    Frame.VystupLayer = LayerSvislaUnosMKPVystup;
    Frame.MainView = SchemaView;
    Frame.ResultView = SchemaViewVysledky;
  });
  mkp.Connect = [this](QWidget* Frame) {
    LayerSvislaUnosMKP->MKPFrame = static_cast<TSubForm_SvislaUnosMKP*>(Frame);
    LayerSvislaUnosMKPVystup->Frame = static_cast<TSubForm_SvislaUnosMKP*>(Frame);
  };
  TModeFrame zatizeni = FrameOf<TSubForm_SedZatizeni>(kTakesDocument, [this](TSubForm_SedZatizeni& Frame) {
    Frame.Layer = LayerZatizeni;
  });
  zatizeni.Connect = [this](QWidget* Frame) { LayerZatizeni->Frame = Frame; };

  // The analyses name no menu item (nullptr) because CreateAnalysisMenu gives them their own
  // entries. The separator row has neither texts nor a frame and divides the data modes from the
  // analyses.
  TProgramWindowKind kind = Profile1DWindowKind(
      {
        {kModeZatizeni, "TB_Zatizeni", "Zatížení", "MI_Data_Zatizeni", false, 0, zatizeni},
        {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
         FrameOf<TSubForm_Pilota_Geometrie>(LayerGeometrie, kTakesLayer)},
        {kModeMaterial, "TB_Material", "Materiál", "MI_Data_Material", false, 0, FrameOf<TSubForm_Material>(kTakesDocument)},
        {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_SED_Voda>(LayerVoda, kTakesLayer)},
        {kModeSeparator, nullptr, nullptr, nullptr},
        {kModeSvislaUnos, "TB_SvUnosnost", "Sv. únosn.", nullptr, false, 0, svisla},
        {kModeVodorUnos, "TB_VodUnosnost", "Vod. únosn.", nullptr, false, 0, vodor},
        {kModeMKP, "TB_SvUnosnostMKP", "MKP", nullptr, false, 0, mkp},
      });
  kind.MenuBarName = "MM_Zivira";
  kind.AboutName = "MI_Napoveda_OZivira";
  kind.AppName = kPilotaAppName;
  kind.File = ProgramFileKind(kPilotaFileKind, kPilotaFileVersion, TPilotaBase::StaticClass(),
                              "qpi", ".QE5", kPilotaAppName, kPilotaConverter, kUnit);
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The file side reads only this program's documents. The edit window holds the largest frame of
  // the modes 1 to 10; the vertical capacity's frame asks for more height than a small screen
  // leaves beside the drawing and the results, and scrolls in the edit window.
  KeepsWithinScreen = true;
  CreateProfile1DWindow(WindowKind(),
                      DocumentHooks([](const std::string& Name) -> std::unique_ptr<TQLBase> { return ReadConvertedFile(Name); }),
                      {525, 525, 525, 675, 290, 714, 335, 864, 335, 335}, {142, 142, 200, 135, 160, 195, 100, 264, 100, 100});

  // The result view beside the input view; each view draws the layers of the mode shown in it.
  AddResultView();
  // The analyses with a graph print and copy both views, one above the other on a portrait page;
  // the horizontal capacity gives its input view the larger share. The finite-element courses
  // along the pile fill the window alone and go out alone; its other displays as the vertical
  // capacity.
  OutputPair = [this]() -> std::optional<TViewPair> {
    // Evaluated at each call, so the pair follows the mode and the display shown at that moment.
    // The data modes return no pair, as their result view is hidden.
    const std::int32_t mode = CurrentMode();
    if (mode != kModeSvislaUnos && mode != kModeVodorUnos && mode != kModeMKP) return std::nullopt;
    const bool horizontal = mode == kModeVodorUnos;
    // With 5 and 2 the input view of the horizontal capacity gets five sevenths of the shared
    // length, about 71 %; the other analyses split it in halves.
    TViewPair pair{GDEClient, GDEClientVysledky, SchemaView, SchemaViewVysledky, horizontal ? 5 : 1, horizontal ? 2 : 1,
                   true, !horizontal, 10};
    if (mode == kModeMKP) {
      auto* frame = dynamic_cast<TSubForm_SvislaUnosMKP*>(CurrentFrame());
      const TQL_MKP_Pilota_SvislaUnos* analysis = frame ? frame->CurrentAnalysis() : nullptr;
      pair.SecondAlone = analysis && analysis->Zobrazeni == 1;
    }
    return pair;
  };
  // Both clients show the same GDESchema, so a layer is hidden in just one view through the
  // attributes that view's client asks for. The hook only takes flags away: a layer already
  // switched off by its own attributes stays hidden.
  GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    if (!LayerShown(true, GDESchema->Layers().GetLayer(L))) A = A & ~(laVisible | laPrintable);
  };
  GDEClientVysledky->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    if (!LayerShown(false, GDESchema->Layers().GetLayer(L))) A = A & ~(laVisible | laPrintable);
  };
  CreateAnalysisMenu();
}

// Closed here and not left to the base destructor: by then this class's members are gone and
// virtual calls would reach the base versions.
TForm_Main::~TForm_Main() { CloseProfile1DWindow(); }

void TForm_Main::CreateAnalysisMenu() {
  MI_Vypocet = AddModeMenu("Vsledky1", "&Výpočet",
                           {{kModeSvislaUnos, "MI_Vypocet_SvislaUnos", "&Svislá únosnost"},
                            {kModeVodorUnos, "MI_Vypocet_VodorUnos", "&Vodorovná únosnost"},
                            {kModeMKP, "MI_Vypocet_MKP", "&MKP"}});
}

// Creates the layers that the other methods use by pointer; AddProgramPages dereferences them, so
// they must exist before the settings pages are built. The loads layer is the only one not marked
// as saved, and also the only one without a page there.
void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerZatizeni, kLayerBound);
  AddLayer(LayerGeometrie, kLayerBoundSaved);
  AddLayer(LayerVoda, kLayerBoundSaved);
  AddLayer(LayerSvislaUnos, kLayerBoundSaved);
  AddLayer(LayerSvislaUnosVystup, kLayerBoundSaved);
  AddLayer(LayerVodorUnos, kLayerBoundSaved);
  AddLayer(LayerVodorUnosVystup, kLayerBoundSaved);
  AddLayer(LayerSvislaUnosMKP, kLayerBoundSaved);
  AddLayer(LayerSvislaUnosMKPVystup, kLayerBoundSaved);
}

// Without a document no analysis can be on show: resetting the mode makes LayerShown refuse every
// layer in the result view and the six analysis layers in the input view.
void TForm_Main::LayersBound(TPilotaBase* Document) {
  if (!Document) FShownMode = kModeNone;
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TPilotaBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Geometrie"), Q("Kreslení konstrukce"), LayerGeometrie, doc,
                                          GeometrieRows(*LayerGeometrie));
  Frame.AddPage<TSubForm_NastaveniSED_Voda>(Q("HPV + podloží"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Svislá únosnost"), Q("Svislá únosnost"), LayerSvislaUnos, doc,
                                          SvislaUnosRows(*LayerSvislaUnos));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Zatěžovací křivka"), Q("Zatěžovací křivka"), LayerSvislaUnosVystup, doc,
                                          ZatezKrivkaRows(*LayerSvislaUnosVystup));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Vodor. únos. - modul Kh"), Q("Vodorovná únosnost -  modul Kh"),
                                          LayerVodorUnos, doc, ModulKhRows(*LayerVodorUnos));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Vodor. únos. - výsledky"), Q("Vodorovná únosnost - výsledky"),
                                          LayerVodorUnosVystup, doc, VodorUnosRows(*LayerVodorUnosVystup));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Svislá únos. MKP"), Q("Svislá únosnost"), LayerSvislaUnosMKP, doc,
                                          SvislaUnosRows(*LayerSvislaUnosMKP));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Výsledky svislá únos. MKP"), Q("Svislá únosnost MKP"),
                                          LayerSvislaUnosMKPVystup, doc, ZatezKrivkaMKPRows(*LayerSvislaUnosMKPVystup));
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!IsAnalysisMode(Mode)) return true;
  TPilotaFaze* stage = FDocument ? FDocument->GetAktPilotaFaze() : nullptr;
  if (!stage || stage->GetZatizeni().GetCount() == 0) {
    Error("Není zadáno žádné zatížení.\nOpravte zadání!");
    // Sends the user to the loads at once. Should ModeClick ask CanEnterMode again, the loads are
    // no analysis and pass on its first line, so this cannot loop.
    ModeClick(kModeZatizeni);
    return false;
  }
  return CheckInputData();
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  ShowOwnColours(Mode);
  ActivateLayers(ModeLayers(Mode,
                            {{kModeZatizeni, {LayerZatizeni}},
                             {kModeGeometrie, {LayerGeometrie}},
                             {kModeVoda, {LayerVoda}},
                             {kModeSvislaUnos, {LayerSvislaUnos}},
                             {kModeVodorUnos, {LayerVodorUnos}},
                             {kModeMKP, {LayerSvislaUnosMKP}}},
                            kUnit, 4));
  // Set before the redraw below, since LayerShown reads it when the views ask for the layers'
  // attributes; set later, the views would still draw the layers of the previous mode.
  FShownMode = Mode;
  // The result view stands beside the input while an analysis is shown.
  SchemaViewVysledky->setVisible(IsAnalysisMode(Mode));
  if (IsAnalysisMode(Mode)) ReinitializeWorld();
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

TCustomGDESchemaLayer* TForm_Main::InputLayerOf(std::int32_t Mode) const {
  switch (Mode) {
    case kModeSvislaUnos: return LayerSvislaUnos;
    case kModeVodorUnos: return LayerVodorUnos;
    case kModeMKP: return LayerSvislaUnosMKP;
    default: return nullptr;
  }
}

TCustomGDESchemaLayer* TForm_Main::ResultLayerOf(std::int32_t Mode) const {
  switch (Mode) {
    case kModeSvislaUnos: return LayerSvislaUnosVystup;
    case kModeVodorUnos: return LayerVodorUnosVystup;
    case kModeMKP: return LayerSvislaUnosMKPVystup;
    default: return nullptr;
  }
}

// In the horizontal capacity the input view draws LayerVodorUnos alone and the result view
// LayerVodorUnosVystup alone. In a data mode the result view draws nothing and the input view may
// draw every layer except the six of the analyses, so geometry, water and loads can be seen
// together.
bool TForm_Main::LayerShown(bool Input, const TCustomGDESchemaLayer* Layer) const {
  if (!Layer) return false;
  const bool analysis = IsAnalysisMode(FShownMode);
  if (!Input) return analysis && Layer == ResultLayerOf(FShownMode);
  if (analysis) return Layer == InputLayerOf(FShownMode);
  for (std::int32_t mode : {kModeSvislaUnos, kModeVodorUnos, kModeMKP})
    if (Layer == InputLayerOf(mode) || Layer == ResultLayerOf(mode)) return false;
  return true;
}

// Recomputes all three frames, not just the one shown, so switching to another analysis does not
// bring up outdated results. A dynamic_cast of null gives null, so a mode without a frame is
// skipped.
void TForm_Main::RefreshResultFrame() {
  if (auto* f = dynamic_cast<TSubForm_SvislaUnos*>(ModeFrame(kModeSvislaUnos))) f->Recompute();
  if (auto* f = dynamic_cast<TSubForm_VodorUnos*>(ModeFrame(kModeVodorUnos))) f->ComputeAndShow();
  if (auto* f = dynamic_cast<TSubForm_SvislaUnosMKP*>(ModeFrame(kModeMKP))) f->Recompute();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::ViewsLaidOut() {
  // Forces the pending layout now. Qt would otherwise resize the views later, from the event loop,
  // and both worlds would be rebuilt for the old sizes.
  PN_Desktop->layout()->activate();
  ReinitializeWorld();
  GDEClientVysledky->ReinitializeWorld(SchemaViewVysledky->GetWorld());
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

// --- Output and clipboard ---------------------------------------------------------------------------

com::HRESULT TForm_Main::GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) {
  // Only kind 3 is answered here, and in it only index 0 of the vertical and horizontal capacity;
  // the finite-element mode gets an empty text.
  if (Kind != 3) return TProgramWindow::GetPrintText(Kind, Index, Text);
  if (!Text) return com::E_POINTER;
  return com::Guarded([&] {
    // Cleared first, so the early return for a missing record or stage hands back an empty text
    // and not what the caller had in it.
    Text->clear();
    const TPilotaVypocet* record = nullptr;
    if (Index == 0 && CurrentMode() == kModeSvislaUnos) {
      if (auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(ModeFrame(kModeSvislaUnos))) record = frame->CurrentRecord();
    } else if (Index == 0 && CurrentMode() == kModeVodorUnos) {
      if (auto* frame = dynamic_cast<TSubForm_VodorUnos*>(ModeFrame(kModeVodorUnos))) record = frame->CurrentRecord();
    }
    TPilotaFaze* stage = FDocument ? FDocument->GetAktPilotaFaze() : nullptr;
    // A record loaded by a settlement (a negative reference) names no load.
    if (!record || !stage || record->ZatezStav < 0) return;
    if (record->ZatezStav == 0) {
      *Text = "Výpočet proveden s automatickým výběrem nejnepříznivějších ZS.";
      return;
    }
    const TSedZatizeniList& loads = stage->GetZatizeni();
    // ZatezStav counts from 1, the list from its base index: with base 0, load 3 is item 2. A
    // number past the end is still printed, with empty brackets in place of the name.
    const std::int32_t index = loads.GetBaseIndex() + record->ZatezStav - 1;
    *Text = "Výpočet proveden pro zatěžovací stav číslo " + std::to_string(record->ZatezStav) + ".(" +
            (loads.ValidIndex(index) ? loads.GetItem(index)->Nazev : std::string()) + ")";
  });
}

}  // namespace velt::pilota
