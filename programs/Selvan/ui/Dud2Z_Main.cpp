/*
 * Builds the main window of the sheeting check: its table of modes with their frames, its layers,
 * its two views and the handling of construction stages. A mode click passes CanEnterMode and ends
 * in ModeEntered, which activates the layers of the mode and updates the buttons. A stage click
 * goes through SelectStage to StageChanged, which refreshes the shown frame or moves to the
 * excavation mode when the old mode does not fit the new stage. Which stages and modes can be
 * reached follows from the state of the document alone, so UpdateStageButtons and
 * UpdateDataButtons have to run after changes to stages, results or anchors.
 */
#include "Dud2Z_Main.h"

#include "Dud2Z_Geometrie.h"
#include "Dud2Z_Hloubeni.h"
#include "Dud2Z_ModulKh.h"
#include "Dud2Z_Podpory.h"
#include "Dud2Z_VnitrStab.h"
#include "Dud2Z_Vypocet.h"
#include "Dud2_Base.h"
#include "Dud2_Import.h"
#include "Dud2_ToStab.h"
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
#include "QL_Stab_Common.h"
#include "TLN_Pages.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "TLZ_Voda.h"
#include "VGLViewD.h"
#include "VglTisk.h"

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velt::selvan {

// CheckDataForAnalysis shows this text when Wp is above zero and the first stage has no Kh
// entered.
const char kDud2PlasticText[] =
    "Program umožňuje počítat plastickou deformaci konstrukce\r"
    "(Koeficient aktivace zemního odporu při zatlačování konstr. wp>0)\r"
    "pouze pro zadaný průběh modulu reakce podloží kh.\r"
    "\r"
    "Zadejte buď průběh modulu reakce podloží (Modul Kh) nebo\r"
    "koeficient aktivace zemního odporu (Nastavení) roven nule.";

namespace {

constexpr char kUnit[] = "Dud2Z_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// The modes whose data can be edited in the first stage only. UpdateDataButtons enables the same
// five modes by its own list, so a mode added here has to be added there too.
bool IsFirstStageMode(std::int32_t Mode) {
  return Mode == kModeProfil || Mode == kModeZeminy || Mode == kModePrirazeni || Mode == kModeGeometrie ||
         Mode == kModeNastaveni;
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layer that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  // Most drawing frames take both their layer and the canvas; the analysis frame takes the layer
  // alone, as it is given its two views by hand below.
  const unsigned drawn = kTakesLayer | kTakesCanvas;
  TModeFrame kotvy = FrameOf<TSubForm_Kotvy2D>(
      LayerKotvy, drawn, [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kDud2KotvyColumns; },
      [this](TSubForm_Kotvy2D& Frame) {
        Frame.SetColumns(kDud2KotvyColumns);
        // The first anchor opens the internal stability, the last one closes it.
        Frame.OnKotvaAdded = [this](std::int32_t) { UpdateDataButtons(); };
        Frame.OnKotvaDeleted = [this](std::int32_t) { UpdateDataButtons(); };
      });
  // Layer and frame point at each other while the mode is shown. A null Frame clears the layer's
  // pointer, so that it does not keep a frame that is gone.
  kotvy.Connect = [this](QWidget* Frame) {
    LayerKotvy->Frame = static_cast<TSubForm_Kotvy2D*>(Frame);
    if (Frame) LayerKotvy->Frame->Layer = LayerKotvy;
  };
  // This frame drives two layers and both views. It also reports a computed stage, because that
  // opens the button of the next one.
  TModeFrame vypocet = FrameOf<TSubForm_Vypocet>(LayerVypocet, kTakesLayer, [this](TSubForm_Vypocet& Frame) {
    Frame.LayerVystup = LayerVypocetVystup;
    Frame.MainView = SchemaView;
    Frame.ResultView = SchemaViewVysledky;
    Frame.DialogAnchor = TW_Edit;
    Frame.OnResultView = [this](bool Shown) { SchemaViewVysledky->setVisible(Shown); };
    Frame.OnStageComputed = [this] { UpdateStageButtons(); };
  });
  vypocet.Connect = [this](QWidget* Frame) {
    // Both result layers follow the one frame; when it goes, the rows of the main result layer are
    // cleared with it.
    LayerVypocet->Frame = static_cast<TSubForm_Vypocet*>(Frame);
    LayerVypocetVystup->Frame = static_cast<TSubForm_Vypocet*>(Frame);
    if (!Frame) LayerVypocet->ClearRows();
  };

  // The excavation is drawn over the profile's bands and the soil assignment.
  TModeFrame profil = Profil1DModeFrame(LayerProfil, LayerPrirazeni, [this](TSubForm_Profil1D& Frame) {
    // The excavation layer builds its bands from the profile's interfaces and soils, so each
    // change of these has to redraw it as well.
    Frame.OnAfterAdd = [this] { LayerHloubeni->Invalidate(); };
    Frame.OnAfterEdit = [this](std::int32_t) { LayerHloubeni->Refresh(); };
  });
  TModeFrame prirazeni = Prirazeni1DModeFrame(
      LayerPrirazeni, [this](TSubForm_Prirazeni1D& Frame) { Frame.OnAssigned = [this] { LayerHloubeni->Refresh(); }; });

  TProgramWindowKind kind = Profile1DWindowKind(
      {
        {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
         FrameOf<TSubForm_Dud2_Geometrie>(LayerGeometrie, drawn)},
        {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", false, 0,
         FrameOf<TSubForm_Nastaveni>(kTakesDocument)},
        {kModeSeparator, nullptr, nullptr, nullptr},
        {kModeHloubeni, "TB_Hloubeni", "Hloubení", "MI_Data_Hloubeni", false, 0,
         FrameOf<TSubForm_Dud2_Hloubeni>(LayerHloubeni, drawn)},
        {kModeRiruz, "TB_Riruz", "Vuver", "MI_Data_Riruz", false, 0, FrameOf<TSubForm_Riruz>(LayerRiruz, kTakesCanvas)},
        {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_Voda>(LayerVoda, kTakesCanvas)},
        {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", false, 0,
         FrameOf<TSubForm_Pritizeni>(LayerPritizeni, drawn,
                                     [this](TSubForm_Pritizeni& Frame) {
                                       // Layer and frame must agree on the load kinds, so both get
                                       // the same constant.
                                       LayerPritizeni->Kinds = kDud2PritizeniKinds;
                                       Frame.SetKinds(kDud2PritizeniKinds);
                                     })},
        {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_Data_Kotvy", false, 0, kotvy},
        {kModePodpory, "TB_Podpory", "Podpory", "MI_Data_Podpory", false, 0,
         FrameOf<TSubForm_Dud2_Podpory>(LayerPodpory, drawn)},
        {kModeModulKh, "TB_ModulKh", "Modul Kh", "MI_Data_ModulKh", false, 0,
         FrameOf<TSubForm_ModulKh>(LayerModulKh, drawn)},
        {kModeSeparator, nullptr, nullptr, nullptr},
        {kModeVypocet, "TB_Vypocet", "Výpočet", nullptr, false, 0, vypocet},
        {kModeVnitrStab, "TB_VnitrStab", "Vnitř. daridovuv", nullptr, false, 0,
         FrameOf<TSubForm_Dud2_VnitrStab>(LayerVnitrStab, drawn,
                                          [](TSubForm_Dud2_VnitrStab& Frame) {
                                            Frame.ShowPreview = [](report::IVeltVystupPreview* Preview,
                                                                   const std::string& Title) {
                                              Preview->Show(Title.c_str(), 0, 0);
                                            };
                                          })},
      },
      [this] { FDocument->SetSoilReportColumns(); }, false, std::move(profil), std::move(prirazeni));
  kind.MenuBarName = "MM_Dud2";
  kind.AboutName = "MI_Napoveda_ODud2";
  kind.AppName = kDud2AppName;
  kind.File = ProgramFileKind(kDud2FileKind, kDud2FileVersion, TDud2Base::StaticClass(),
                              "qp2", ".QE8", kDud2AppName, kDud2Converter, kUnit);
  kind.StageCaption = "Seznam fází budování";
  kind.StageLabel = " Fáze budování: ";
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProfile1DWindow(Parent) {
  // The result view beside the canvas, shown in the analysis mode's first page; each view draws
  // the layers of the mode shown in it.
  AddResultView();
  // Each view asks separately which layers it shows: true stands for the main view, false for the
  // result view.
  GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(true, L, A);
  };
  GDEClientVysledky->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(false, L, A);
  };
  // The Kh pair of the analysis prints and copies both views side by side.
  OutputPair = [this]() -> std::optional<TViewPair> {
    // No pair means that the current view alone is printed or copied.
    if (!KhPairShown()) return std::nullopt;
    return TViewPair{GDEClient, GDEClientVysledky, SchemaView, SchemaViewVysledky};
  };

  // A new job analyses by the classical theory, with the mode's own factors: one that kept the
  // standard's would forget its results every time it is opened.
  auto newDocument = []() -> std::unique_ptr<TQLBase> {
    auto document = std::make_unique<TDud2Base>();
    document->GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    // Last, so that a new job counts as unchanged although its method has just been set.
    document->SetModified(false);
    return document;
  };
  CreateProfile1DWindow(WindowKind(),
                      DocumentHooks([](const std::string& Name) -> std::unique_ptr<TQLBase> {
                        return ImportConvertedDud2Data(Name);
                      }, newDocument),
                      {774, 525, 525, 525, 650, 637, 400, 640, 525, 774, 700, 550, 420, 740, 700},
                      {220, 142, 142, 200, 140, 200, 140, 193, 220, 163, 160, 160, 220, 210});
  TB_Faze_Add->setToolTip(Q("Přidá novou fázi budování na konec seznamu"));
  TB_Faze_Del->setToolTip(Q("Odstraní poslední fázi budování ze seznamu"));

  // "Vněj. daridovuv" below the analysis modes: no mode, the hand-over.
  auto* panel = static_cast<QVBoxLayout*>(ModePanel->layout());
  TB_VnejsiStabilita = new QToolButton(ModePanel);
  TB_VnejsiStabilita->setObjectName(QStringLiteral("TB_VnejsiStabilita"));
  TB_VnejsiStabilita->setText(Q("Vněj. daridovuv"));
  TB_VnejsiStabilita->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_VnejsiStabilita->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Placed by the position of the internal stability button, so that it stays right below it when
  // modes are added above.
  panel->insertWidget(panel->indexOf(ModeButtons[kModeVnitrStab]) + 1, TB_VnejsiStabilita);
  connect(TB_VnejsiStabilita, &QToolButton::clicked, this, [this] { VnejsiStabilitaClick(); });
  QMenu* vypocet = AddModeMenu("MI_Vypocet", "&Výpočet",
                               {{kModeVypocet, "MI_Vypocet_Vypocet", "&Výpočet"},
                                {kModeVnitrStab, "MI_Vypocet_VnitrniStabilita", "V&nitřní daridovuv"}});
  MI_Vypocet_VnejsiStabilita = vypocet->addAction(Q("Vnější &daridovuv"));
  MI_Vypocet_VnejsiStabilita->setObjectName(QStringLiteral("MI_Vypocet_VnejsiStabilita"));
  connect(MI_Vypocet_VnejsiStabilita, &QAction::triggered, this, [this] { VnejsiStabilitaClick(); });
}

TForm_Main::~TForm_Main() {
  // The window is closed here, while the members of this class that the hooks and callbacks use
  // still exist.
  CloseProfile1DWindow();
}

void TForm_Main::CreateProgramLayers() {
  AddLayer(LayerGeometrie, kLayerBoundSaved);
  // The layer borrows the profile layer's settings for the outlines of its bands and does not own
  // them, so LayerProfil has to exist before this line and keep its Settings object.
  AddLayer(LayerHloubeni, kLayerBoundSaved)->ProfilSettings = LayerProfil->Settings.get();
  AddLayer(LayerRiruz, kLayerBoundSaved, &::LayerRiruz);
  AddLayer(LayerVoda, kLayerBoundSaved, &::LayerVoda);
  AddLayer(LayerPritizeni, kLayerBoundSaved)->Kinds = kDud2PritizeniKinds;
  AddLayer(LayerKotvy, kLayerBoundSaved)->Properties = kDud2KotvyColumns;
  AddLayer(LayerPodpory, kLayerBoundSaved);
  AddLayer(LayerModulKh, kLayerBoundSaved);
  AddLayer(LayerVypocet, kLayerBoundSaved);
  AddLayer(LayerVypocetVystup, kLayerBoundSaved);
  // The data file holds the main view's result colours twice.
  SaveSettings(LayerVypocet->Settings.get());
  // Takes the excavation layer, which therefore has to be added before it.
  AddLayer(LayerVnitrStab, kLayerBoundSaved)->Hloubeni = LayerHloubeni;
}

void TForm_Main::DocumentOpened(TDud2Base* Document) {
  // Set for each opened document, so that editing which drops the results also closes the buttons
  // of the later stages.
  Document->OnStagesInvalidated = [this] { UpdateStageButtons(); };
}

// The profile mode first, then the stage buttons: a job opened in a later stage goes on to the
// excavation, the first mode of that stage.
void TForm_Main::OpenFirstMode() {
  ModeClick(kModeProfil);
  RebuildStages();
}

void TForm_Main::ReinitializeWorld() {
  TProgramWindow::ReinitializeWorld();
  // The result view has a world of its own, which the main canvas does not cover.
  GDEClientVysledky->ReinitializeWorld(SchemaViewVysledky->GetWorld());
  SchemaViewVysledky->update();
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::CheckDataForAnalysis(std::int32_t Mode) {
  // Two tests decide: the document's own check, then the refusal of plastic deformation without an
  // entered Kh. The second applies only to entering the analysis in the first stage; Wp up to 1e-6
  // counts as zero, so that a rounding remainder does not trigger it.
  TDud2Base* doc = FDocument.get();
  if (!CheckDocumentData(doc)) return false;
  if (Mode == kModeVypocet && doc && StagePosition() == 1 && doc->GetNastaveni().Wp > 1e-6 &&
      !doc->GetAktDud2Faze()->GetModulKh().Zadat) {
    Error(kDud2PlasticText);
    return false;
  }
  return true;
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (Mode == kModeVypocet || Mode == kModeVnitrStab) return CheckDataForAnalysis(Mode);
  return true;
}

void TForm_Main::SetModeEnabled(std::int32_t Mode, bool Enabled) {
  ModeButtons[Mode]->setEnabled(Enabled);
  // A mode may have a button and no menu item.
  if (ModeItems[Mode]) ModeItems[Mode]->setEnabled(Enabled);
}

// Brings the mode buttons in line with the current stage and leaves a mode that the stage does not
// allow. ModeEntered calls this method again, which ends there because the excavation mode passes
// both tests.
void TForm_Main::UpdateDataButtons() {
  TDud2Base* doc = FDocument.get();
  TDud2Faze* stage = doc ? doc->GetAktDud2Faze() : nullptr;
  if (!stage) return;
  // The internal stability needs at least one anchor in the current stage.
  SetModeEnabled(kModeVnitrStab, stage->GetKotvy().GetCount() > 0);
  const bool first = StagePosition() == 1;
  // Kh is entered in the first stage; later stages may change it only while Wp is zero. In stage 2
  // a Wp of 0.5 closes the mode and a Wp of 0 leaves it open.
  const bool modul = first || doc->GetNastaveni().Wp <= 1e-6;
  // The mode is left before its button is disabled, so that the window does not stay in a mode
  // that can no longer be chosen.
  if (!modul && CurrentMode() == kModeModulKh) ModeClick(kModeHloubeni);
  SetModeEnabled(kModeModulKh, modul);
  if (!first && IsFirstStageMode(CurrentMode())) ModeClick(kModeHloubeni);
  for (std::int32_t mode : {kModeProfil, kModeZeminy, kModePrirazeni, kModeGeometrie, kModeNastaveni})
    SetModeEnabled(mode, first);
}

// A stage can be chosen when it is computed, when it follows the current stage and that one is
// computed, or when it is next after the computed ones. The first stage is open in any case.
void TForm_Main::UpdateStageButtons() {
  TDud2Base* doc = FDocument.get();
  if (!doc) return;
  const TDud2FazeList& stages = doc->GetDud2FazeList();
  // Between a change of the stage list and the buttons made again, only the buttons of stages there.
  const std::int32_t count = std::min(static_cast<std::int32_t>(FStageButtons.size()), stages.GetCount());
  auto computed = [&](std::int32_t Position) {
    // Positions count from 1, while the list starts at its own base index.
    return stages.GetDud2Faze(stages.GetBaseIndex() + Position - 1)->GetVypocet().Stav == TDud2_Vypocet::kSpocteno;
  };
  std::int32_t done = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    FStageButtons[static_cast<std::size_t>(i - 1)]->setEnabled(computed(i));
    // A computed stage adds 1. With stages 1 and 2 of four computed, done ends at 2, and the
    // button at index 2, that of stage 3, is opened below while stage 4 stays closed.
    done += computed(i);
  }
  const std::int32_t current = StagePosition();
  // Positions start at 1 and button indexes at 0, so the index current is already the stage after
  // the current one. The test against count keeps it inside the list.
  if (current >= 1 && current < count && computed(current)) FStageButtons[static_cast<std::size_t>(current)]->setEnabled(true);
  // With all stages computed there is no next one, and the index would lie past the last button.
  if (done + 1 <= count) FStageButtons[static_cast<std::size_t>(done)]->setEnabled(true);
  if (count > 0) FStageButtons.front()->setEnabled(true);
}

void TForm_Main::RebuildStages() {
  RebuildStageButtons();
  // A stage button lets the internal-stability frame give its marks back before the stage changes.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(FStageButtons.size()); ++i) {
    QToolButton* button = FStageButtons[static_cast<std::size_t>(i)];
    // Drops the click handler that the buttons got when they were made; with both connected a
    // click would change the stage past SelectStage. It has to be repeated after each rebuild of
    // the buttons.
    disconnect(button, &QToolButton::clicked, this, nullptr);
    // The index is captured by value, since the loop variable is gone by the time of the click.
    connect(button, &QToolButton::clicked, this, [this, i] { SelectStage(i + 1); });
  }
}

void TForm_Main::SelectStage(std::int32_t Position) {
  // A click on the current stage changes nothing in the document and only refreshes the window.
  if (Position == StagePosition()) {
    StageChanged();
    return;
  }
  if (CurrentMode() == kModeVnitrStab)
    if (auto* frame = dynamic_cast<TSubForm_Dud2_VnitrStab*>(CurrentFrame())) frame->Leave();
  TB_FazeClick(Position);
}

void TForm_Main::StageChanged() {
  // The shown frame is refreshed first and the allowed modes are settled afterwards, so the mode
  // may change on the way through this method.
  TProgramWindow::StageChanged();
  UpdateStageButtons();
  if (QWidget* frame = CurrentFrame()) {
    switch (CurrentMode()) {
      case kModeHloubeni:
      case kModeRiruz:
      case kModeVoda:
      case kModePritizeni:
      case kModeKotvy:
      case kModePodpory:
      case kModeModulKh:
        if (auto* f = dynamic_cast<TQelFrame*>(frame)) f->Refresh();
        break;
      case kModeVypocet:
      case kModeVnitrStab:
        // The value -1 is no mode, so only the document's own check counts here and the plastic
        // text does not appear on a change of stage.
        if (!CheckDataForAnalysis(-1))
          ModeClick(kModeHloubeni);
        else if (auto* f = dynamic_cast<TQelFrame*>(frame))
          f->Refresh();
        break;
      // The first-stage modes are not refreshed here; UpdateDataButtons below leaves them when the
      // new stage is a later one.
      default:
        break;
    }
  }
  UpdateDataButtons();
  // The mode is asked for again because the calls above may have switched to the excavation.
  if (CurrentMode() != kModeNone) ActivateModeLayers(CurrentMode());
  RefreshSchema();
}

void TForm_Main::TB_Faze_AddClick() {
  TDud2Base* doc = FDocument.get();
  if (!doc || !CanLeaveMode()) return;
  const TDud2FazeList& stages = doc->GetDud2FazeList();
  // One stage not computed is enough to refuse the new one, wherever it stands in the list.
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i)
    if (stages.GetDud2Faze(i)->GetVypocet().Stav == TDud2_Vypocet::kNespocteno) {
      Error("Před přidáním nové fáze budování\rmusí být spočteny všechny předchozí!");
      return;
    }
  TDud2Faze* stage = doc->AddFaze();
  // The new stage becomes current only if it is already computed when added; otherwise the user
  // stays in the present one.
  if (stage->GetVypocet().Stav == TDud2_Vypocet::kSpocteno) doc->AktFaze = stage;
  RebuildStages();
}

void TForm_Main::TB_Faze_DelClick() {
  TDud2Base* doc = FDocument.get();
  if (!doc) return;
  const TDud2FazeList& stages = doc->GetDud2FazeList();
  const std::int32_t count = stages.GetCount();
  // Taken before the deletion, when the position and the count still belong to the same list.
  const bool last = StagePosition() == count;
  if (!LastStageMayGo()) return;
  if (last) {
    // The nearest computed stage before the last, else the first.
    TDud2Faze* current = stages.GetDud2Faze(stages.GetBaseIndex());
    // Searches backwards from the stage before the last. With four stages of which 1 and 2 are
    // computed, stage 3 is passed over and stage 2 becomes current.
    for (std::int32_t p = count - 1; p >= 1; --p) {
      TDud2Faze* s = stages.GetDud2Faze(stages.GetBaseIndex() + p - 1);
      if (s->GetVypocet().Stav == TDud2_Vypocet::kSpocteno) {
        current = s;
        break;
      }
    }
    // The current stage is moved before the deletion, so that AktFaze does not point at the stage
    // about to go. When another stage is current it stays so.
    doc->AktFaze = current;
  }
  doc->DeleteLastFaze();
  RebuildStages();
}

void TForm_Main::AddProgramPages(TSubForm_NastaveniKresby& Frame) {
  TDud2Base* doc = FDocument.get();
  // The pages get the views of the canvas, so that changed settings can be seen in both.
  Frame.Views = CanvasViews();
  Frame.AddPage<TSubForm_NastaveniDud2_Geometrie>(Q("Geometrie"))->Setup(LayerGeometrie, doc);
  Frame.AddPage<TSubForm_NastaveniHloubeni>(Q("Hloubení"))->Setup(LayerHloubeni, doc);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  // The layer is handed over before the controls are loaded from it.
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  auto* kotvy = Frame.AddPage<TSubForm_NastaveniKotev>(Q("Kotvy"));
  kotvy->Layer = LayerKotvy;
  kotvy->LoadControls();
  Frame.AddPage<TSubForm_NastaveniDud2_Podpory>(Q("Podpory"))->Setup(LayerPodpory, doc);
  Frame.AddPage<TSubForm_NastaveniModulKh>(Q("Modul Kh"))->Setup(LayerModulKh, doc);
  // This page and the next edit both result layers, the one of the main view and the one of the
  // result view.
  Frame.AddPage<TSubForm_NastaveniDud2_Kh_Zirer>(Q("Kh + Zirer"))->Setup(LayerVypocet, LayerVypocetVystup, doc);
  Frame.AddPage<TSubForm_NastaveniDud2_VnitrSily>(Q("Vnitř. síly + Def."))->Setup(LayerVypocet, LayerVypocetVystup, doc);
  Frame.AddPage<TSubForm_NastaveniDud2_VnitrStab>(Q("Vnitřní daridovuv"))->Setup(LayerVnitrStab, doc);
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  ShowOwnColours(Mode);
  // Undoes what the analysis mode did to the views: the second one is hidden and the main one gets
  // its narrow border back. The analysis frame shows the result view again through OnResultView.
  if (Mode != kModeVypocet) {
    SchemaViewVysledky->hide();
    SchemaView->SetBorderSize(TXYRect{2, 2, 2, 2});
  }
  ActivateModeLayers(Mode);
  UpdateDataButtons();
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

void TForm_Main::ActivateModeLayers(std::int32_t Mode) {
  // The table names the layers that react in each mode, which is not the same as those that are
  // visible: LocalAttributes decides on that. The internal stability activates four layers, its
  // own and three it works with.
  ActivateLayers(ModeLayers(Mode,
                            {{kModeGeometrie, {LayerGeometrie}},
                             {kModeHloubeni, {LayerHloubeni}},
                             {kModeRiruz, {LayerRiruz}},
                             {kModeVoda, {LayerVoda}},
                             {kModePritizeni, {LayerPritizeni}},
                             {kModeKotvy, {LayerKotvy}},
                             {kModePodpory, {LayerPodpory}},
                             {kModeModulKh, {LayerModulKh}},
                             {kModeVypocet, {LayerVypocet, LayerVypocetVystup}},
                             {kModeVnitrStab, {LayerVnitrStab, LayerGeometrie, LayerRiruz, LayerKotvy}}},
                            kUnit, 4));
  if (Mode == kModeProfil || Mode == kModePrirazeni) {
    LayerProfil->Invalidate();
    LayerPrirazeni->Invalidate();
  }
}

// The main view shows in the analysis mode its result layer only, in the internal stability the
// wall with its anchors, elsewhere the input; the result view the pressures in the analysis only.
TLayerAttributes TForm_Main::LocalAttributes(bool Main, std::int32_t Layer, TLayerAttributes Attributes) {
  // The layer comes as an index and is compared as a pointer with the window's own layers, so
  // their order in the schema does not matter.
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(Layer);
  const std::int32_t mode = CurrentMode();
  bool shown = true;
  if (!Main) {
    shown = mode == kModeVypocet && layer == LayerVypocetVystup;
  } else if (mode == kModeVypocet) {
    shown = layer == LayerVypocet;
  } else if (mode == kModeVnitrStab) {
    // LayerVoda and LayerPritizeni are shown here but are missing from the mode's list in
    // ActivateModeLayers, so they serve as background.
    shown = layer == LayerVnitrStab || layer == LayerGeometrie || layer == LayerRiruz || layer == LayerVoda ||
            layer == LayerPritizeni || layer == LayerKotvy;
  } else {
    shown = layer != LayerVypocet && layer != LayerVypocetVystup && layer != LayerVnitrStab;
  }
  // Visible and printable are set or cleared together, so a printout holds the same layers as the
  // view; the other attributes pass through unchanged.
  return shown ? Attributes | laVisible | laPrintable : Attributes & ~(laVisible | laPrintable);
}

// --- Output and clipboard ---------------------------------------------------------------------------

bool TForm_Main::KhPairShown() const {
  if (CurrentMode() != kModeVypocet) return false;
  // The cast gives null for another or missing frame, which counts as no pair.
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
  return frame && frame->RB_KhZirer->isChecked();
}

TXYRect TForm_Main::GraphicMargins() {
  // The analysis has fixed margins for its output; other modes take the border of the main view as
  // it stands.
  if (CurrentMode() == kModeVypocet) return TXYRect{15, 15, 15, 18};
  return SchemaView->BorderSize();
}

void TForm_Main::TextOutputDone() {
  if (CurrentMode() == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame())) frame->Refresh();
}

// The profile can be edited in the first stage only, and copying it is bound to the same stage.
bool TForm_Main::ProfileCopyAllowed() { return FDocument && FDocument->AktFaze && StagePosition() == 1; }

// --- Hand-over --------------------------------------------------------------------------------------

void TForm_Main::VnejsiStabilitaClick() {
  if (!FDocument) return;
  // The document is turned into a slope stability task by BuildDud2StabTask. The current mode
  // stays as it is, and the drawing is refreshed once the call returns.
  stab::RunSlopeStability(*FDocument, this, BuildDud2StabTask, 1);
  GDESchema->Refresh();
}

}  // namespace velt::selvan
