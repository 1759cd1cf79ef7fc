/*
 * Sets up the main window of the sheeting design and decides what it shows in each mode.
 * WindowKind builds a table joining each working mode to its button, menu item, frame and layer,
 * and the constructor hands it to the shared one-dimensional profile window. Frames and layers
 * meet through the lambdas in that table, which capture the window and so read its layer members
 * when they run, not when the table is built. Entering a mode then chooses the visible layers and
 * the drawing's border, while the document's wall type and pressure source decide which modes can
 * be opened.
 */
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

// Decodes as UTF-8 because page titles such as "Přitížení" contain letters outside ASCII.
QString Q(const char* Text) { return QString::fromUtf8(Text); }


}  // namespace

// The mode table in the panel's order, each mode with its frame and the layer that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  // Layer and frame get the same column set, kZar1KotvyColumns, so both work with the same anchor
  // properties. A change to one has to be made to the other.
  TModeFrame kotvy = FrameOf<TSubForm_Kotvy2D>(
      LayerKotvy, kTakesLayer | kTakesCanvas,
      [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kZar1KotvyColumns; },
      [](TSubForm_Kotvy2D& Frame) { Frame.SetColumns(kZar1KotvyColumns); });
  // Links both ways: the layer learns its frame and the frame its layer. Connect also accepts
  // null, which clears the layer's pointer so that it does not keep a frame that is gone.
  kotvy.Connect = [this](QWidget* Frame) {
    LayerKotvy->Frame = static_cast<TSubForm_Kotvy2D*>(Frame);
    if (Frame) LayerKotvy->Frame->Layer = LayerKotvy;
  };
  TModeFrame vypocet = FrameOf<TSubForm_Zar1Vypocet>(LayerVypocet, kTakesLayer | kTakesCanvas);
  vypocet.Connect = [this](QWidget* Frame) {
    LayerVypocet->Frame = static_cast<TSubForm_Zar1Vypocet*>(Frame);
    // Without a frame the analysis layer has no variant to show, so its rows are taken away
    // together with the frame pointer.
    if (!Frame) LayerVypocet->SetRows(nullptr);
  };

  TProgramWindowKind kind = Profile1DWindowKind(
      {
        {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
         FrameOf<TSubForm_Zar1_TvarKce>(LayerTvarKce, kTakesLayer,
                                        [this](TSubForm_Zar1_TvarKce& Frame) {
                                          // Lets the frame ask for the mode buttons to be set
                                          // again, since the wall type in the geometry decides
                                          // which are enabled.
                                          Frame.UpdateDataButtons = [this] { UpdateDataButtons(); };
                                        })},
        {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_Data_Kotvy", false, 0, kotvy},
        {kModeStanoveniTlaku, "TB_StanoveniTlaku", "Stanov. tlaku", "MI_Data_StanoveniTlaku", false, 0,
         FrameOf<TSubForm_StanoveniTlaku>(LayerTvarTlaku, kTakesLayer,
                                          [this](TSubForm_StanoveniTlaku& Frame) {
                                            // Whether the pressure is given or computed decides if
                                            // water and surcharge can be opened, so this frame
                                            // needs the same update under its own callback name.
                                            Frame.UpdateMainButtons = [this] { UpdateDataButtons(); };
                                            Frame.ReinitializeWorld = [this] { ReinitializeWorld(); };
                                          })},
        {kModeRiruz, "TB_Riruz", "Vuver", "MI_Data_Riruz", false, 0, FrameOf<TSubForm_Riruz>(LayerRiruz, kTakesCanvas)},
        {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_Voda>(LayerVoda, kTakesCanvas)},
        {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", false, 0,
         FrameOf<TSubForm_Pritizeni>(LayerPritizeni, kTakesLayer | kTakesCanvas,
                                     [this](TSubForm_Pritizeni& Frame) {
                                       // The layer and the frame must agree on the surcharge
                                       // kinds; CreateProgramLayers gives the layer the same set
                                       // when it is created.
                                       LayerPritizeni->Kinds = kZar1PritizeniKinds;
                                       Frame.SetKinds(kZar1PritizeniKinds);
                                     })},
        {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", false, 0,
         FrameOf<TSubForm_Nastaveni>(kTakesDocument)},
        {kModeSeparator, nullptr, nullptr, nullptr},
        {kModeVypocet, "TB_Vypocet", "Výpočet", "MI_Vypocet", false, 0, vypocet},
      },
      [this] { FDocument->SetSoilReportColumns(); });
  kind.MenuBarName = "MM_Zar1";
  kind.AboutName = "MI_Napoveda_OZar1";
  kind.AppName = kZar1AppName;
  kind.File = ProgramFileKind(kZar1FileKind, kZar1FileVersion, TZar1Base::StaticClass(),
                              "qp1", ".QE7", kZar1AppName, kZar1Converter, kUnit);
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The analysis opens only on data that pass their check.
  CheckedModes = {kModeVypocet};
  // The edit window holds the largest frame of the modes.
  CreateProfile1DWindow(WindowKind(), DocumentHooks([](const std::string& Name) -> std::unique_ptr<TQLBase> {
                        // The hook returns the imported document as its base type, TQLBase, and
                        // passes its ownership to the caller.
                        return ImportConvertedZar1Data(Name);
                      }),
                      {525, 525, 525, 455, 700, 625, 640, 525, 774, 637, 650},
                      {142, 142, 200, 190, 160, 180, 193, 220, 163, 200, 240});
}

// Closing happens here and not in the base destructor: during this body virtual calls still reach
// this class's overrides and its members still exist.
TForm_Main::~TForm_Main() { CloseProfile1DWindow(); }

// AddLayer sets the window's member pointer and returns the layer, so anchor columns and surcharge
// kinds can be assigned in the same statement.
void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerTvarKce, kLayerBoundSaved);
  AddLayer(LayerKotvy, kLayerBoundSaved)->Properties = kZar1KotvyColumns;
  AddLayer(LayerTvarTlaku, kLayerBoundSaved);
  // The leading :: selects the global pointer of this name, because inside the class the plain
  // name means the member. AddLayer receives the address of that global; the water layer below
  // works the same way.
  AddLayer(LayerRiruz, kLayerBoundSaved, &::LayerRiruz);
  AddLayer(LayerVoda, kLayerBoundSaved, &::LayerVoda);
  AddLayer(LayerPritizeni, kLayerBoundSaved)->Kinds = kZar1PritizeniKinds;
  // Shown only in the analysis mode.
  AddLayer(LayerVypocet, kLayerBoundSaved | kLayerHidden);
}

// An unanchored wall has anchors and pressure determination disabled, water and surcharge enabled.
// An anchored wall with computed pressure has all four enabled. With a given pressure, water and
// surcharge are disabled. Having no document counts as unanchored.
void TForm_Main::UpdateDataButtons() {
  const TZar1Base* doc = FDocument.get();
  const bool anchored = doc && doc->GetGeometrie().Kotvena;
  // Zadany counts only for an anchored wall; a flag left on in an unanchored one does not disable
  // water and surcharge.
  const bool given = anchored && doc->GetZadanyTlak().Zadany;
  const struct {
    std::int32_t mode;
    bool enabled;
  } modes[] = {{kModeKotvy, anchored}, {kModeStanoveniTlaku, anchored}, {kModeVoda, !given}, {kModePritizeni, !given}};
  for (const auto& m : modes) {
    ModeButtons[m.mode]->setEnabled(m.enabled);
    // A mode may have no menu item, so the pointer is tested first.
    if (ModeItems[m.mode]) ModeItems[m.mode]->setEnabled(m.enabled);
  }
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TZar1Base* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniZar1_TvarKce>(Q("Konstrukce"))->Setup(LayerTvarKce, doc);
  // LoadControls takes no arguments, so on this page and the surcharge page the layer has to be
  // assigned before the call. Pages that also need the document get both through Setup.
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

void TForm_Main::ModeEntered(std::int32_t Mode) {
  UpdateModeLayers(Mode);
  // The analysis drawing gets wider borders than the others. The size is set on every entry, so
  // leaving the analysis brings back 2 on all sides.
  SchemaView->SetBorderSize(Mode == kModeVypocet ? TXYRect{2, 12, 10, 16} : TXYRect{2, 2, 2, 2});
  if (Mode == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_Zar1Vypocet*>(CurrentFrame())) frame->SetMargins();
}

// The settings and analysis modes have no entry in this table. The analysis layer is handled
// separately below, by a flag that is true only in its own mode.
void TForm_Main::UpdateModeLayers(std::int32_t Mode) {
  ShowOwnColours(Mode);
  const std::vector<TQelLayer*> active =
      ModeLayers(Mode,
                 {{kModeGeometrie, {LayerTvarKce}},
                  {kModeKotvy, {LayerKotvy}},
                  {kModeStanoveniTlaku, {LayerTvarTlaku}},
                  {kModeRiruz, {LayerRiruz}},
                  {kModeVoda, {LayerVoda}},
                  {kModePritizeni, {LayerPritizeni}}},
                 kUnit, 4);
  ShowResultLayerAlone(LayerVypocet, Mode == kModeVypocet, active);
  // The refresh comes last, so that the schema is drawn with the visibility just decided.
  GDESchema->Refresh();
}

// Computes again only while the analysis mode is current and its frame is the one open; in other
// modes the call does nothing.
void TForm_Main::RefreshAnalysisSubForm() {
  if (CurrentMode() == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_Zar1Vypocet*>(CurrentFrame())) frame->ComputeAndShow();
}

// --- Output and clipboard ---------------------------------------------------------------------------

}  // namespace velt::wermit
