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


}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layer that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind = Profile1DWindowKind(
      {
        {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
         FrameOf<TSubForm_RodidGeometrie>(LayerGeometrie, kTakesLayer)},
        {kModeSeparator, nullptr, nullptr, nullptr},
        {kModeVypocet, "TB_Vypocet", "Výpočet", "MI_Data_Vypocet", false, 0,
         FrameOf<TSubForm_RodidVypocet>(LayerVypocet, kTakesLayer,
                                        [this](TSubForm_RodidVypocet& Frame) {
                                          Frame.GeometrieLayer = LayerGeometrie;
                                          Frame.ProfilLayer = LayerProfil;
                                          Frame.View = SchemaView;
                                          Frame.NoteMarked = [this] { NoteUnmarkedChanges(); };
                                        })},
      },
      [this] { FDocument->SetSoilReportSet(); });
  kind.MenuBarName = "MM_Rodid";
  kind.AboutName = "MI_Napoveda_ORodid";
  kind.AppName = kRodidAppName;
  kind.File = ProgramFileKind(kRodidFileKind, kRodidFileVersion, TRodidBase::StaticClass(),
                              "qvy", "", kRodidAppName, "", kUnit, 3);
  kind.CoordinatePanels = true;
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  FirstMode = kModeGeometrie;
  // The file side reads only this program's documents; the edit window holds the largest frame of
  // the modes 1 to 5.
  CreateProfile1DWindow(WindowKind(), DocumentHooks(), {525, 525, 525, 703, 650}, {142, 142, 200, 194, 240});
  MI_Vypocet = AddModeMenu("MI_Vypocet", "Výpočet", {{kModeVypocet, "MI_Vypocet_Vypocet", "&Výpočet"}});
}

TForm_Main::~TForm_Main() { CloseProfile1DWindow(); }

void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerGeometrie, kLayerBoundSaved);
  AddLayer(LayerVypocet, kLayerBoundSaved | kLayerHidden);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TRodidBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniRodidGeometrie>(Q("Geometrie"), LayerGeometrie, doc);
  Frame.AddPage<TSubForm_NastaveniRodidVypocet>(Q("Výpočet"), LayerVypocet, doc);
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (Mode < kModeNone || Mode >= kModeCount) RaiseInternalError(kUnit, 5);
  return Mode != kModeVypocet || CheckInputData();
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  ShowOwnColours(Mode);
  ActivateLayers(ModeLayers(Mode, {{kModeGeometrie, {LayerGeometrie}}, {kModeVypocet, {LayerVypocet}}}, kUnit, 6));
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

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::TextOutputDone() {
  if (auto* f = dynamic_cast<TSubForm_RodidVypocet*>(ModeFrame(kModeVypocet))) f->Refresh();
}

}  // namespace velt::rodid
