#include "DeviruZ_Main.h"

#include "DeviruZ_Layers.h"
#include "DeviruZ_Nastaveni.h"
#include "DeviruZ_Vypocet.h"
#include "Deviru_Base.h"
#include "Deviru_Import.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "MemVystup.h"
#include "QLN_Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Nasep.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Obrys.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zarez.h"
#include "RCSettings.h"
#include "RtlStreams.h"
#include "ScopedFlag.h"
#include "VGLViewS.h"
#include "VglTisk.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace velt::deviru {

namespace {

constexpr char kUnit[] = "DeviruZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

constexpr char kFirstStageText[] =
    "Sednutí se počítá ze změny oproti předchozí fázi budování: 1. fáze budování je výchozí stav "
    "a sednutí se v ní nepočítá.\rPřitížení, násep nebo zářez zadejte v další fázi budování "
    "(přidá ji tlačítko „+“ na liště Fáze budování).";

}  // namespace

// Every change of the named views' keeper goes back into the document.
class TViewsWatcher : public ISettingsAdminView {
 public:
  explicit TViewsWatcher(std::function<void()> Changed) : FChanged(std::move(Changed)) {}
  void AdminChanged(int, int) override { FChanged(); }
  void AdminTextsChanged() override {}

 private:
  std::function<void()> FChanged;
};

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  kind.Modes = {DesktopModeRow(), {kModeSeparator, nullptr, nullptr, nullptr}};
  AppendModeRows(kind.Modes, SectionModeRows());
  AppendModeRows(kind.Modes, {
      SoilsModeRow(kModeZeminy),
      {kModeSeparator, nullptr, nullptr, nullptr},
      AssignmentModeRow(kModePrirazeni, true),
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", true, 0,
       SurchargeModeFrame(kModePritizeni)},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", true, 0, WaterModeFrame(kModeVoda)},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", true, 0,
       InputModeFrame<TSubForm_DeviruNastaveni>(kModeNastaveni, LayerNastaveni, true)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", nullptr, true, 0, InputModeFrame<TSubForm_DeviruVypocet>(kModeVypocet, false)},
  });
  kind.Panels = {DataPanel("TW_Deviru", nullptr)};
  kind.MenuBarName = "MM_Deviru";
  kind.AboutName = "MI_Napoveda_ODeviru";
  kind.AppName = kDeviruAppName;
  kind.File = TFileSideKind{kDeviruFileKind, kDeviruFileVersion, TDeviruBase::StaticClass(), "qpo", ".Q16",
                            ProgramFilesFilter("qpo") + "|" + OldDataFilesFilter(".Q16"),
                            ProgramFilesFilter("qpo"), kDeviruAppName, kDeviruConverter, kUnit, 5, "Deviru"};
  SetStageToolbar(kind);
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TSectionWindow(Parent) {
  RefreshedModes = {kModeNasep, kModeZarez, kModePritizeni, kModeVoda, kModeNastaveni, kModeVypocet};
  FirstStageModes = {kModeZeminy};
  // The result drawing keeps the view the user zooms or moves to; the window's own fits (at start,
  // after a job was read, following the model or the canvas's size) may come at any moment and
  // are no part of the job.
  SchemaView->OnWorldChanged = [this](TCustomStaticSchemaView*, const TWorldUnitsSettings& Settings) {
    if (CurrentMode() == kModeVypocet && !FApplyingView && !ViewChangedByWindow()) StoreDrawingView(Settings);
  };
  TFileSideHooks hooks = SectionDocumentHooks<TDeviruBase>(
      FDocument, [this](std::unique_ptr<TDeviruBase> Document) { SetDocument(std::move(Document)); },
      [](TDeviruBase& Document) { Document.SetModified(false); });
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedDeviruData(Name);
  };
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 525, 650, 774, 850, 435, 587},
                    {240, 240, 240, 142, 200, 163, 240, 105, 207});
  TW_Deviru = ModeDocks.front();
  AddModeMenu("MI_Vypocet", "Výpočet", {{kModeVypocet, "MI_Vypocet_Vypocet", "&Výpočet"}});

  AddAnalysisToolbar("Výpočet");

  // The named views: no fixed ones, the user's stored with the document.
  SA_Vypocet = new TSettingsAdmin(this);
  SA_Vypocet->setObjectName(QStringLiteral("SA_Vypocet"));
  SA_Vypocet->AutoLoad = alInitializeEmpty;
  SA_Vypocet->AutoStore = asNone;
  SA_Vypocet->InitializeEmpty();
  FViewsWatcher = std::make_unique<TViewsWatcher>([this] { ViewsToDocument(); });
  SA_Vypocet->RegisterToolbar(FViewsWatcher.get());
  ST_Vypocet->SetAdmin(SA_Vypocet);

  // In dialog mode the graphic output is the same submenu.
  if (QMenu* dialogMenu = FileSide->MI_SouborDlg) {
    dialogMenu->insertMenu(ActGrafickyTisk, MI_Soubor_GrafickyTisk);
    dialogMenu->removeAction(ActGrafickyTisk);
  }
}

TForm_Main::~TForm_Main() {
  CloseWindowParts();
  if (FDocument) {
    FDocument->GetNastaveniKresby().SetMainForm(nullptr);
    if (FSettingsHandler) FDocument->GetNastaveniKresby().RemoveHandler(FSettingsHandler);
  }
  SA_Vypocet->UnregisterToolbar(FViewsWatcher.get());
  ST_Vypocet->SetSettings(nullptr);
  BindLayers(nullptr);
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  MakeExportDXFAction("Export do &DXF...");
  MI_Soubor_GrafickyTisk = new QMenu(Q("&Grafický tisk"), this);
  MI_Soubor_GrafickyTisk->setObjectName(QStringLiteral("MI_Soubor_GrafickyTisk"));
  ActTiskAktualniPohled = MakeAction(*this, "TiskAktualniPohled", "&Aktuální pohled...", [this] { GrafickyTiskExecute(); });
  ActTiskUlozenychPohledu =
      MakeAction(*this, "TiskUlozenychPohledu", "&Uložené pohledy...", [this] { TiskUlozenychPohleduExecute(); });
  ActTiskUlozenychPohledu->setEnabled(false);
  MI_Soubor_GrafickyTisk->addAction(ActTiskAktualniPohled);
  MI_Soubor_GrafickyTisk->addAction(ActTiskUlozenychPohledu);
  return {ActTextovyTisk, MI_Soubor_GrafickyTisk->menuAction(), ActExportDXF};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, false); }

void TForm_Main::CreateLayers() {
  // The drawing order: the common layer before the auxiliary one.
  AddCommonLayer();
  AddPomocnyLayer();
  AddInterfaceLayers();
  AddSectionLayers();
  AddLayer(LayerPrirazeni);
  AddSurchargeLayer(kDeviruPritizeniKinds);
  AddLayer(LayerVoda);
  AddLayer(LayerNastaveni);
  AddLayer(LayerVypocet);
  AddLayer(LayerPritizeniPuvodni);
  AddLayer(LayerPritizeniSoucasne);
  AddLayer(LayerVodaPuvodni);
  AddLayer(LayerVodaSoucasna);
  LayerPritizeniSoucasne->Aktualni = true;
  LayerVodaSoucasna->Aktualni = true;
  // The results write their values before the surcharges are drawn over the same terrain.
  LayerVypocet->Pritizeni = {LayerPritizeniPuvodni, LayerPritizeniSoucasne};
  LayerNastaveni->Pritizeni = {LayerPritizeniPuvodni, LayerPritizeniSoucasne};
  // The order of the settings chunks in the data file.
  AddSectionSettings();
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerNastaveni->Settings.get());
  ModeLayers = {{kModePrirazeni, LayerPrirazeni},
                {kModePritizeni, LayerPritizeni},
                {kModeVoda, LayerVoda},
                {kModeNastaveni, LayerNastaveni}};
  for (TCustomGDESchemaLayer* layer :
       std::initializer_list<TCustomGDESchemaLayer*>{LayerNastaveni, LayerVypocet, LayerPritizeniPuvodni,
                                                     LayerPritizeniSoucasne, LayerVodaPuvodni, LayerVodaSoucasna})
    HideLayer(layer);
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TDeviruBase> Document) {
  // The view keeps the rulers it has.
  InstallDocument<TDeviruBase>(FDocument, std::move(Document), false, [this](TDeviruBase* Doc) {
    if (!Doc) {
      // The old document's drawing settings let go of the window and the toolbar.
      ST_Vypocet->SetSettings(nullptr);
      if (FDocument) {
        FDocument->GetNastaveniKresby().SetMainForm(nullptr);
        if (FSettingsHandler) FDocument->GetNastaveniKresby().RemoveHandler(FSettingsHandler);
      }
      FSettingsHandler = 0;
    } else {
      Doc->GetNastaveniKresby().SetMainForm(this);
      FSettingsHandler = Doc->GetNastaveniKresby().AddHandler([this](TSettings*, TSettingsChangeType, std::uint32_t) {
        SettingsChanged();
      });
      ViewsFromDocument();
      ST_Vypocet->SetSettings(&Doc->GetNastaveniKresby());
      LayerNastaveni->Settings->Document = Doc;
    }
  });
}

void TForm_Main::SetUpStage(TQLFaze2D& Stage) {
  TQLPritizeniList& list = Stage.GetPritizeni();
  list.Druhy = static_cast<std::uint16_t>((list.Druhy & 0xFF00) | kDeviruPritizeniKinds);
}

void TForm_Main::BindProgramLayers(TQLBase2D* Document) {
  auto* document = static_cast<TDeviruBase*>(Document);
  LayerNastaveni->Document = document;
  LayerVypocet->Deviru = document;
  for (TLayer_DeviruPritizeni* l : {LayerPritizeniPuvodni, LayerPritizeniSoucasne}) l->Deviru = document;
  for (TLayer_DeviruVoda* l : {LayerVodaPuvodni, LayerVodaSoucasna}) l->Deviru = document;
  if (!document) LayerNastaveni->Settings->Document = nullptr;
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::CheckAndCompute() {
  TDeviruFaze* stage = FDocument ? FDocument->GetAktDeviruFaze() : nullptr;
  if (!stage) return false;
  std::string text;
  stage->CheckData(text);
  if (!text.empty()) {
    Error(text);
    return false;
  }
  if (!stage->Spocteno) stage->Compute(nullptr, nullptr);
  // The first stage is the state the settlement is measured from: its results are stresses
  // only, which would otherwise leave the user with a blank canvas and grey options.
  if (stage->Position() <= 1)
    AppMessageDlg(kFirstStageText, mkInformation, mbOK, 0, -1);
  return true;
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!TSectionWindow::CanEnterMode(Mode)) return false;
  if (Mode == kModeVypocet && !CheckAndCompute()) return false;
  return true;
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  const bool analysis = Mode == kModeVypocet;
  ST_Vypocet->setVisible(analysis);
  ActTiskUlozenychPohledu->setEnabled(analysis);
  // The edit window holds the analysis panel with the stage's results as it holds every other
  // mode's frame.
  if (!TW_Edit->isVisible() && isVisible()) TW_Edit->show();
  UpdateLayers();
  // The result drawing shows the view stored with the job (none: the window's fit).
  if (analysis && FDocument) SetDrawingView(FDocument->GetNastaveniKresby().Pohled);
}

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, TDeviruBase::kProgramKind, FDocument.get());
  Frame.AddPage<TSubForm_NastaveniNasep>(Q("Násep"))->Setup(LayerNasep, LayerNasep->Settings.get(), FDocument.get());
  Frame.AddPage<TSubForm_NastaveniZarez>(Q("Zářez"))->Setup(LayerZarez, LayerZarez->Settings.get(), FDocument.get());
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), FDocument.get());
  Frame.AddPage<TSubForm_Nastaveni_DeviruNastaveni>(Q("Nastavení"))->Setup(LayerNastaveni, FDocument.get());
}

void TForm_Main::UpdateLayers() {
  const std::int32_t mode = CurrentMode();
  KreslitZadani = mode == kModeDesktop;
  GDESchema->InvalidateAll();
  if (mode >= kModeCount) RaiseInternalError(kUnit, 4);
  if (mode != kModeNone) {
    const std::vector<TQelLayer*> results{LayerVypocet, LayerPritizeniPuvodni, LayerPritizeniSoucasne, LayerVodaPuvodni,
                                          LayerVodaSoucasna};
    // The grid settings and the results only in their modes, the surcharges, the water and the
    // assignment over the section in the others.
    HideLayer(LayerNastaveni);
    for (TQelLayer* layer : results) HideLayer(layer);
    ShowLayer(LayerPritizeni), ShowLayer(LayerVoda), ShowLayer(LayerPrirazeni);
    std::vector<TQelLayer*> active = ShowModeLayers(mode);
    if (mode == kModeDesktop || mode == kModeNastaveni) ShowLayer(LayerNastaveni);
    if (mode == kModeVypocet) {
      HideLayer(LayerPritizeni), HideLayer(LayerVoda);
      for (TQelLayer* layer : results) ShowLayer(layer);
      active = results;
    }
    ActivateLayers(active);
  }
  GDESchema->Update();
}

void TForm_Main::StageFollowed() {
  QToolButton* nastaveni = ModeButtons[kModeNastaveni];
  nastaveni->setEnabled(true);
  if (StagePosition() > 1) {
    if (nastaveni->isChecked()) ModeButtons[kModePritizeni]->click();
    nastaveni->setEnabled(false);
  }
  if (ModeItems[kModeNastaveni]) ModeItems[kModeNastaveni]->setEnabled(nastaveni->isEnabled());
  if (CurrentMode() != kModeVypocet) return;
  if (!CheckAndCompute()) {
    ModeButtons[kModePrirazeni]->click();
    return;
  }
  // The panel was refreshed with the stage before the stage was computed.
  if (auto* frame = dynamic_cast<TSubForm_DeviruVypocet*>(CurrentFrame())) frame->Refresh();
}

// --- Analysis toolbar and the drawing's view ----------------------------------------------------------

void TForm_Main::ST_VypocetCustomClick(int Index) {
  if (!FDocument) return;
  switch (Index) {
    case 1: {
      TDeviruNastaveniKresby& settings = FDocument->GetNastaveniKresby();
      LayerVypocet->Invalidate();
      if (!EditNastaveniVypoctu(settings, FDocument.get(), this)) return;
      if (TDeviruFaze* stage = FDocument->GetAktDeviruFaze()) stage->MarkModified();
      settings.Changed(0);
      break;
    }
    case 2:
      if (TDeviruFaze* stage = FDocument->GetAktDeviruFaze())
        ShowInformation([stage](report::IVeltVystup* Output) { stage->Compute(Output, nullptr); });
      break;
    default: RaiseInternalError(kUnit, 9);
  }
}

void TForm_Main::StoreDrawingView(const TWorldUnitsSettings& Settings) {
  if (!FDocument || FStoringView) return;
  TDeviruNastaveniKresby& settings = FDocument->GetNastaveniKresby();
  TBrenzoPohled& view = settings.Pohled;
  const std::int32_t int1 = view.Int1, int2 = view.Int2;
  const std::array<double, 4> rect{view.Rect[0], view.Rect[1], view.Rect[2], view.Rect[3]};
  view.Int1 = Settings.AxisModeA;
  view.Int2 = Settings.AxisModeB;
  view.Rect[0] = Settings.WorldRect.X1;
  view.Rect[1] = Settings.WorldRect.Y1;
  view.Rect[2] = Settings.WorldRect.X2;
  view.Rect[3] = Settings.WorldRect.Y2;
  if (int1 == view.Int1 && int2 == view.Int2 &&
      rect == std::array<double, 4>{view.Rect[0], view.Rect[1], view.Rect[2], view.Rect[3]})
    return;
  // The settings announce the new view (the toolbar then names no saved one), which is already
  // the one shown.
  FStoringView = true;
  try {
    settings.Changed(0);
  } catch (...) {
    FStoringView = false;
    throw;
  }
  FStoringView = false;
}

void TForm_Main::SettingsChanged() {
  if (FStoringView) return;
  GDESchema->InvalidateAll();
  if (FRedrawLocks == 0) GDESchema->Update();
}

void TForm_Main::ViewsFromDocument() {
  const velt::ScopedFlag loadingViewsGuard(FLoadingViews);
  try {
    TMemoryStream stream;
    FDocument->WriteViews(stream, 0);
    stream.Seek(0, soBeginning);
    SA_Vypocet->LoadFromStream(stream);
  } catch (...) {
    // The document read its views already; a set the keeper cannot take leaves it empty.
    SA_Vypocet->InitializeEmpty();
  }
}

void TForm_Main::ViewsToDocument() {
  if (FLoadingViews || !FDocument) return;
  TMemoryStream stream;
  SA_Vypocet->SaveToStream(stream);
  stream.Seek(0, soBeginning);
  FDocument->ReadViews(stream, 0);
  FDocument->SetModified(true);
}

void TForm_Main::TiskUlozenychPohleduExecute() {
  if (!FDocument || CurrentMode() != kModeVypocet) return;
  try {
    PrintChosenViews(FDocument->GetNastaveniKresby());
  } catch (const std::exception& E) {
    Error(E.what());
  }
  RefreshSchema();
}

void TForm_Main::SetDrawingView(const TBrenzoPohled& View) {
  if (FStoringView) return;
  const TXYRect rect{View.Rect[0], View.Rect[1], View.Rect[2], View.Rect[3]};
  // No view stored (zeros) or none that can be shown: the window's fit stays.
  if (!velt::IsFittableView(rect, View.Int1, View.Int2)) return;
  velt::ScopedFlag applyingGuard(FApplyingView);
  SchemaView->GetWorld()->FitWorldRect(rect, View.Int1, View.Int2, nullptr, nullptr);
  applyingGuard.Release();
  SchemaView->update();
}

void TForm_Main::UnlockRedraw() {
  if (FRedrawLocks > 0 && --FRedrawLocks == 0 && !FStoringView) GDESchema->Update();
}

// --- Canvas -----------------------------------------------------------------------------------------

// The analysis draws the settlement trough exaggerated below the terrain, deeper than the grid where
// the settlement is large: the view takes it in, or it runs out of the drawing.
double TForm_Main::SectionBottom() const {
  double bottom = std::min(FDocument->YMin, FDocument->GridBottom);
  if (CurrentMode() == kModeVypocet && LayerVypocet)
    for (const TXYPt& p : LayerVypocet->TroughPoints()) bottom = std::min(bottom, p.Y);
  return bottom;
}

double TForm_Main::RoomBelowMM(TWorld& World) {
  return CurrentMode() == kModeVypocet && LayerVypocet ? LayerVypocet->ValuesBelowMM(World) : 0;
}

double TForm_Main::RoomAboveMM(TWorld& World, double& Top) {
  double above = 0;
  if (CurrentMode() != kModeVypocet) return above;
  for (TLayer_DeviruPritizeni* layer : {LayerPritizeniPuvodni, LayerPritizeniSoucasne})
    if (layer) layer->Reach(World, Top, above);
  return above;
}

}  // namespace velt::deviru
