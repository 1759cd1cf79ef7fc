#include "SectionWindow.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_LayerUi.h"
#include "QLZ_Nasep.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zarez.h"
#include "QL_Base_2D.h"
#include "QL_Units.h"
#include "VGLViewD.h"

#include <QAction>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// The height on the paper of the numbers the section's scale writes below its foot, in millimetres.
constexpr double kScaleLabelsMM = 12;

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

bool Contains(const std::vector<std::int32_t>& Modes, std::int32_t Mode) {
  return std::find(Modes.begin(), Modes.end(), Mode) != Modes.end();
}

}  // namespace

bool StageHasEmbankment(const TQLFaze2D& Stage) { return Stage.GetNasep().Obrys && Stage.GetNasep().Obrys->GetCount() > 0; }

bool StageHasCut(const TQLFaze2D& Stage) { return Stage.GetZarez().GetCount() > 0; }

// Every active layer takes the mouse.
TSectionWindow::TSectionWindow(QWidget* Parent) : TProfileWindow(Parent) { ActiveLayersTakeClicks = true; }

TSectionWindow::~TSectionWindow() = default;

// --- The mode table ---------------------------------------------------------------------------------

std::vector<TModeRow> TSectionWindow::SectionModeRows(const char* Caption, std::function<void(TSubForm_Profil2D&)> Setup) {
  TModeFrame nasep = InputModeFrame<TSubForm_Nasep>(kSectionModeNasep, true);
  nasep.Connect = NasepLayersAndFrame<TSubForm_Nasep>(LayerNasep, LayerVrstvyNaspu);
  return {
      {kSectionModeRozhrani, "TB_Rozhrani", Caption, "MI_Data_Rozhrani", false, 0,
       InputModeFrame<TSubForm_Profil2D>(kSectionModeRozhrani, LayerProfil, true, std::move(Setup))},
      {kSectionModeNasep, "TB_Nasep", "Násep", "MI_Data_Nasep", true, 0, nasep},
      {kSectionModeZarez, "TB_Zarez", "Zářez", "MI_Data_Zarez", true, 0,
       InputModeFrame<TSubForm_Zarez>(kSectionModeZarez, LayerZarez, true)},
  };
}

TModeFrame TSectionWindow::SurchargeModeFrame(std::int32_t Mode) {
  return InputModeFrame<TSubForm_Pritizeni>(Mode, LayerPritizeni, false, [this](TSubForm_Pritizeni& Frame) {
    LayerPritizeni->Kinds = FSurchargeKinds;
    Frame.SetKinds(FSurchargeKinds);
  });
}

void TSectionWindow::SetStageToolbar(TProgramWindowKind& Kind, const char* Caption) {
  Kind.StageCaption = Caption;
  Kind.StageLabel = " Fáze budování: ";
  Kind.CoordinatePanels = true;
}

// --- Layers and the document ------------------------------------------------------------------------

void TSectionWindow::AddSectionLayers() {
  AddLayer(LayerNasep);
  AddLayer(LayerVrstvyNaspu);
  AddLayer(LayerZarez);
}

void TSectionWindow::AddSurchargeLayer(std::int32_t Kinds) {
  AddLayer(LayerPritizeni);
  FSurchargeKinds = Kinds;
  LayerPritizeni->Kinds = Kinds;
}

void TSectionWindow::AddSectionSettings() {
  ShareProfileSettings();
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();
  AddProfileSettings();
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
}

void TSectionWindow::BindLayers(TQLBase2D* Document) {
  if (!Document) LayerRozhrani->SetInterfaces(nullptr);
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerNasep->SetDocument(Document);
  LayerVrstvyNaspu->SetDocument(Document);
  LayerZarez->SetDocument(Document);
  if (LayerPrirazeni) LayerPrirazeni->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  if (LayerVoda) LayerVoda->SetDocument(Document);
  BindProgramLayers(Document);
}

void TSectionWindow::SetUpStages(TQLBase2D& Document) {
  TQLFazeList& stages = Document.GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i)
    SetUpStage(*Document.GetFaze2D(i));
}

void TSectionWindow::DocumentInstalled(bool Rulers) {
  ApplyPaperColor(PaperViews(), GDESchema);
  if (!Document()) return;
  RebuildStageButtons();
  if (Rulers) UpdateRulers();
  const TQLFaze2D* stage = ActiveStage();
  if (StagePosition() == 1)
    ModeButtons[kSectionModeRozhrani]->click();
  else if (stage && !StageHasCut(*stage))
    ModeClick(kSectionModeNasep);
  else
    ModeClick(kSectionModeZarez);
}

void TSectionWindow::UpdateRulers() {
  const TQLBase2D* document = ProfileDocument();
  if (!document) return;
  TSchemaViewRulers& rulers = SchemaView->Rulers();
  rulers.RulersRange().SetMinX(document->XMin);
  rulers.RulersRange().SetMaxX(document->XMax);
  rulers.SetUnits(QString::fromStdString("[" + LengthUnitName() + "]"));
}

// --- Modes ------------------------------------------------------------------------------------------

bool TSectionWindow::HasBaseData() const {
  const TQLBase2D* document = ProfileDocument();
  return document && document->GetRozhrani().GetCount() > 0;
}

std::string TSectionWindow::MissingDataText() const { return "Není zadáno žádné rozhraní!"; }

bool TSectionWindow::CanEnterMode(std::int32_t Mode) {
  if (!TProgramWindow::CanEnterMode(Mode)) return false;
  if (const TQLFaze2D* stage = ActiveStage()) {
    if (Mode == kSectionModeZarez && StageHasEmbankment(*stage)) {
      Error("V aktuální fázi je již zadán násep - nelze v ní zadat zářez!");
      return false;
    }
    if (Mode == kSectionModeNasep && StageHasCut(*stage)) {
      Error("V aktuální fázi je již zadán zářez - nelze v ní zadat násep!");
      return false;
    }
  }
  return true;
}

void TSectionWindow::ShowStageInterfaces(bool Previous) {
  TQLFaze2D* stage = ActiveStage();
  if (Previous) {
    const std::int32_t position = StagePosition();
    TQLBase2D* document = ProfileDocument();
    if (position > 1) stage = document->GetFaze2D(document->GetFazeList().GetBaseIndex() + position - 2);
  }
  LayerRozhrani->SetInterfaces(stage);
  ShowLayer(LayerRozhrani);
}

std::vector<TQelLayer*> TSectionWindow::ShowSectionLayers(std::int32_t Mode) {
  switch (Mode) {
    case kSectionModeRozhrani:
      HideLayer(LayerRozhrani);
      LayerRozhrani->SetInterfaces(nullptr);
      HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowLayer(LayerProfil);
      return {LayerProfil};
    case kSectionModeNasep:
      HideLayer(LayerProfil), HideLayer(LayerZarez);
      ShowStageInterfaces(true);
      ShowLayer(LayerNasep), ShowLayer(LayerVrstvyNaspu);
      return {LayerNasep, LayerVrstvyNaspu};
    case kSectionModeZarez:
      HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu);
      ShowStageInterfaces(true);
      ShowLayer(LayerZarez);
      return {LayerZarez};
    default:
      HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowStageInterfaces(false);
      return {};
  }
}

std::vector<TQelLayer*> TSectionWindow::ShowModeLayers(std::int32_t Mode) {
  std::vector<TQelLayer*> active = ShowSectionLayers(Mode);
  for (const auto& [mode, layer] : ModeLayers)
    if (mode == Mode) active = {layer};
  return active;
}

// --- Stages -----------------------------------------------------------------------------------------

void TSectionWindow::TB_Faze_AddClick() {
  if (!Document() || !CanLeaveMode()) return;
  if (!HasBaseData()) {
    Error(MissingDataText());
    return;
  }
  TQLFaze2D* stage = FAddStage();
  SetUpStage(*stage);
  stage->RebuildRozhrani();
  RebuildStageButtons();
}

void TSectionWindow::TB_Faze_DelClick() {
  if (!LastStageMayGo()) return;
  FDeleteLastStage();
  RebuildStageButtons();
}

void TSectionWindow::StageChanged() {
  TProgramWindow::StageChanged();
  RefreshStageFrame();
  FollowStage();
  StageFollowed();
  if (CurrentMode() != kNoMode) UpdateLayers();
  RefreshSchema();
}

void TSectionWindow::RefreshStageFrame() {
  auto* frame = dynamic_cast<TQelFrame*>(CurrentFrame());
  if (!frame) return;
  if (auto* prirazeni = dynamic_cast<TSubForm_Prirazeni2D*>(CurrentFrame()))
    prirazeni->RefreshFrame(true);
  else if (Contains(RefreshedModes, CurrentMode()))
    frame->Refresh();
}

// The interfaces (and the first stage's own modes) in the first stage only; in a later stage the
// embankment's or the cut's input in their place, the cut's where the stage has one.
void TSectionWindow::FollowStage() {
  std::vector<std::int32_t> modes = FirstStageModes;
  modes.insert(modes.end(), {kSectionModeRozhrani, kSectionModeNasep, kSectionModeZarez});
  for (const std::int32_t mode : modes) ModeButtons[mode]->setEnabled(true);
  const std::int32_t mode = CurrentMode();
  if (StagePosition() <= 1) {
    if (mode == kSectionModeNasep || mode == kSectionModeZarez) ModeButtons[kSectionModeRozhrani]->click();
    ModeButtons[kSectionModeNasep]->setEnabled(false);
    ModeButtons[kSectionModeZarez]->setEnabled(false);
  } else if (const TQLFaze2D* stage = ActiveStage()) {
    const bool first = mode == kSectionModeRozhrani || Contains(FirstStageModes, mode);
    if (first || mode == kSectionModeNasep || mode == kSectionModeZarez) {
      if (StageHasCut(*stage)) {
        if (mode != kSectionModeZarez) ModeClick(kSectionModeZarez);
      } else if (StageHasEmbankment(*stage) || first) {
        if (mode != kSectionModeNasep) ModeClick(kSectionModeNasep);
      }
    }
    for (const std::int32_t own : FirstStageModes) ModeButtons[own]->setEnabled(false);
    ModeButtons[kSectionModeRozhrani]->setEnabled(false);
  }
  for (const std::int32_t each : modes)
    if (ModeItems[each]) ModeItems[each]->setEnabled(ModeButtons[each]->isEnabled());
}

// --- Canvas -----------------------------------------------------------------------------------------

void TSectionWindow::ReinitializeWorld() {
  GDEClient->InitializeWorld(SchemaView->GetWorld());
  SchemaView->update();
}

double TSectionWindow::SectionBottom() const { return ProfileDocument()->YMin; }

TXYRect TSectionWindow::SectionStart() const {
  TXYRect start{-15, -15, 15, 15};
  const TQLFaze2D* stage = ActiveStage();
  if (stage && stage->GetRozhrani().GetCount() > 0) {
    TQLBase2D& document = *ProfileDocument();
    document.RecomputeYRange();
    const TXYPt a = XYPtToDisplay(TXYPt{document.XMin, SectionBottom()});
    const TXYPt b = XYPtToDisplay(TXYPt{document.XMax, document.YMax});
    const double margin = 0.08 * std::max(b.X - a.X, b.Y - a.Y);
    if (std::isfinite(margin) && margin > 0) start = TXYRect{a.X - margin, a.Y - margin, b.X + margin, b.Y + margin};
  }
  return start;
}

double TSectionWindow::RoomAboveMM(TWorld& World, double& Top) {
  // A surcharge stands on the section with arrows and values of paper: measured as its layer draws
  // them, the paper of the one reaching highest over Top is kept above the section.
  const double scale = World.GetScale();
  if (!LayerPritizeni || !GDESchema || scale <= 0) return 0;
  double above = 0;
  for (std::int32_t item = 0; item < LayerPritizeni->GetItemCount(); ++item) {
    World.BeginExtent();
    try {
      LayerPritizeni->ItemDraw(&World, item, World.GetWorldRect());
    } catch (...) {
    }
    const std::unique_ptr<TXYExtent> extent = World.EndExtent();
    for (std::int32_t i = 0; extent && i < extent->GetCount(); ++i) {
      TXYExtentItem point;
      extent->GetItem(i, point);
      above = std::max(above, (point.World.Y - Top) * scale + point.Paper.Y);
    }
  }
  return above;
}

TXYRect TSectionWindow::StartWithRoomAbove(TWorld& World, double& Above) {
  TXYRect start = SectionStart();
  double top = start.Y2;
  Above = RoomAboveMM(World, top);
  start.Y2 = std::max(start.Y2, top);
  return start;
}

void TSectionWindow::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  // The section's limits write their scale's labels below their foot: the fit leaves them room
  // there, or a new job's first view shows the scale without its numbers; and, where the mode
  // writes down from the section's lowest points, room for that too, the scale standing below it.
  // Above, the section reaches as high as what the mode draws over it (a surcharge's arrows, whose
  // height in the world the zoom does not change), and the texts written above that keep their
  // paper.
  const TXYRect section = SectionStart();
  double above = 0, room = 0;
  TXYRect start{};
  const auto measure = [&] {
    // Sizes that follow the zoom are measured against the scale the fit gives the drawing them by.
    GDESchema->SetWorldReferenceScale(World);
    start = StartWithRoomAbove(*World, above);
    room = RoomBelowMM(*World);
  };
  const auto fit = [&] {
    FitViewWorld(World, AdminProcessing, start, 0, SchemaView, TXYRect{0, -(kScaleLabelsMM + room), 0, above});
  };
  measure();
  fit();
  if (World->Tag() != 0) return;
  // That scale sits a little in what the fit measures (the drawing's own fit, which the zoomed
  // sizes follow, holds the room kept below): the fit is taken again until, measured at its own
  // scale, it asks for no other, so that the view's following of the model finds it shown.
  for (int again = 0; again < 8; ++again) {
    const TXYRect fitted = start;
    const double fittedAbove = above, fittedRoom = room;
    measure();
    if (std::fabs(room - fittedRoom) <= 1e-6 && std::fabs(above - fittedAbove) <= 1e-6 &&
        std::fabs(start.Y2 - fitted.Y2) * World->GetScale() <= 1e-6)
      break;
    fit();
  }
  if (World == SchemaView->GetWorld()) {
    FFittedStart = section;
    FFittedRoomBelow = room;
    FFittedTop = start.Y2;
    FFittedRoomAbove = above;
  }
}

bool TSectionWindow::FitStillShown() {
  const TXYRect start = SectionStart();
  if (!(start.X1 == FFittedStart.X1 && start.Y1 == FFittedStart.Y1 && start.X2 == FFittedStart.X2 &&
        start.Y2 == FFittedStart.Y2))
    return false;
  // Measured again at the fitted scale, the same texts and arrows differ by the rounding alone.
  TWorld& world = *SchemaView->GetWorld();
  double above = 0;
  const TXYRect raised = StartWithRoomAbove(world, above);
  return std::fabs(RoomBelowMM(world) - FFittedRoomBelow) <= 1e-6 && std::fabs(above - FFittedRoomAbove) <= 1e-6 &&
         std::fabs(raised.Y2 - FFittedTop) * world.GetScale() <= 1e-6;
}

std::int32_t TSectionWindow::PomocnyItemCount() const { return Document() ? 3 : 0; }

void TSectionWindow::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!Document()) return;
  const TQLFaze2D* stage = ActiveStage();
  const TQLRozhrani2DList* interfaces = stage ? &stage->GetRozhrani() : nullptr;
  const bool any = interfaces && interfaces->GetCount() > 0;
  const double bottom = any ? SectionBottom() : -15.0;
  // The scale keeps below what the mode writes down from the section's lowest points.
  const double exaggeration = HeightExaggeration();
  const double below = any ? RoomBelowMM(*World) : 0;
  const double room = below > 0 && exaggeration > 0 ? World->MMToWorld(below) / exaggeration : 0;
  DrawLimitsItem(*World, Item, interfaces, bottom, bottom - room);
}

void TSectionWindow::ProfilePasted() { GiveFrameThePastedProfile(); }

}  // namespace velt
