/*
 * Describes the program to the profile-window skeleton and fills in the skeleton's hooks. The
 * constructor passes the mode table from WindowKind to CreateProfile1DWindow; CreateProgramLayers
 * then supplies the canvas layers that the modes' frames and the settings pages work on. On a mode
 * change ModeEntered first chooses the visible layers and then sets the border of the view. The
 * layer pointers are shared by all these steps and are null until the layers are added, so code
 * that dereferences them has to run after that.
 */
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

// The captions hold Czech letters that take several bytes in UTF-8, such as those in "Přitížení";
// reading them as Latin-1 would garble them.
QString Q(const char* Text) { return QString::fromUtf8(Text); }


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
                                     // The table is built while LayerPritizeni is still null, so
                                     // the pointer is read through this only when the frame is set
                                     // up. Layer and frame get the same set, so that what can be
                                     // entered and what is drawn agree.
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
  kind.AppName = kZirerAppName;
  kind.File = ProgramFileKind(kZirerFileKind, kZirerFileVersion, TZirerBase::StaticClass(),
                              "qtl", ".QE3", kZirerAppName, kZirerConverter, kUnit);
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The analysis opens only on data that pass their check.
  CheckedModes = {kModeVypocet};
  // A new document keeps its defaults; the edit window holds the largest frame of the modes.
  CreateProfile1DWindow(WindowKind(), DocumentHooks([](const std::string& Name) -> std::unique_ptr<TQLBase> {
                        return ImportConvertedZirerData(Name);
                      }),
                      {525, 525, 525, 400, 640, 525, 774, 637, 750}, {142, 142, 200, 150, 193, 220, 163, 200, 240});
}

// Closing runs in this body, while the object is still a TForm_Main, so virtual calls made during
// it still reach this class's overrides. From a base class destructor they would not.
TForm_Main::~TForm_Main() { CloseProfile1DWindow(); }

void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerTvarKce, kLayerBoundSaved);
  // The leading :: matters: inside this class the plain name LayerRiruz means the member pointer,
  // while the last argument is the address of the global variable of the same name. The same holds
  // for the water layer below.
  AddLayer(LayerRiruz, kLayerBoundSaved, &::LayerRiruz);
  AddLayer(LayerVoda, kLayerBoundSaved, &::LayerVoda);
  AddLayer(LayerPritizeni, kLayerBoundSaved)->Kinds = kZirerPritizeniKinds;
  // Shown only in the analysis mode.
  AddLayer(LayerVypocet, kLayerBoundSaved | kLayerHidden, &::LayerZirerVypocet);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TZirerBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniZirer_TvarKce>(Q("Konstrukce"))->Setup(LayerTvarKce, doc);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  // This page gets its layer by assignment, not through AddPage as the two pages above do, so the
  // assignment has to stay ahead of LoadControls.
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniZirer_Vypocet>(Q("Výpočet"))->Setup(LayerVypocet, doc);
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  UpdateModeLayers(Mode);
  // The analysis picture gets wider borders on three of its sides; every other mode uses 2 all
  // round.
  SchemaView->SetBorderSize(Mode == kModeVypocet ? TXYRect{2, 12, 10, 16} : TXYRect{2, 2, 2, 2});
}

void TForm_Main::UpdateModeLayers(std::int32_t Mode) {
  ShowOwnColours(Mode);
  // Four input modes name a layer of their own here; the analysis mode is handled by the next call
  // instead. Mode 5, for example, matches the entry with LayerRiruz and passes false for the
  // result layer, while mode 9 passes true. The schema is refreshed last, once the choice of
  // layers is complete.
  const std::vector<TQelLayer*> active = ModeLayers(
      Mode,
      {{kModeGeometrie, {LayerTvarKce}}, {kModeRiruz, {LayerRiruz}}, {kModeVoda, {LayerVoda}},
       {kModePritizeni, {LayerPritizeni}}},
      kUnit, 4);
  ShowResultLayerAlone(LayerVypocet, Mode == kModeVypocet, active);
  GDESchema->Refresh();
}

void TForm_Main::RefreshAnalysisFrame() {
  // The mode number alone does not prove which frame is present; the cast gives null for no frame
  // or one of another type, and then nothing happens.
  if (CurrentMode() == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_ZirerVypocet*>(CurrentFrame())) frame->Refresh();
}

// --- Output and clipboard ---------------------------------------------------------------------------

TXYRect TForm_Main::GraphicMargins() {
  // The checked state of the analysis button decides here, not CurrentMode(): 20 on each of the
  // four sides when it is down, otherwise 2.
  const double margin = ModeButtons[kModeVypocet]->isChecked() ? 20 : 2;
  return TXYRect{margin, margin, margin, margin};
}

}  // namespace velt::zirer
