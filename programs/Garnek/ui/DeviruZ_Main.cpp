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
#include "QL_Dxf.h"
#include "RCSettings.h"
#include "RtlStreams.h"
#include "ScopedFlag.h"
#include "VGLViewS.h"
#include "VglTisk.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace velt::deviru {

namespace {

constexpr char kUnit[] = "DeviruZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

constexpr char kFirstStageText[] =
    "Sednutí se počítá ze změny oproti předchozí fázi budování: 1. fáze budování je výchozí stav "
    "a sednutí se v ní nepočítá.\rPřitížení, násep nebo zářez zadejte v další fázi budování "
    "(přidá ji tlačítko „+“ na liště Fáze budování).";

bool StageHasEmbankment(const TQLFaze2D& Stage) {
  return Stage.GetNasep().Obrys && Stage.GetNasep().Obrys->GetCount() > 0;
}

bool StageHasCut(const TQLFaze2D& Stage) { return Stage.GetZarez().GetCount() > 0; }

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
  using enum TFrameFinish;
  TModeFrame voda = InputModeFrame<TSubForm_Voda2D>(kModeVoda, true);
  voda.Connect = LayerOfFrame<TSubForm_Voda2D>(LayerVoda);
  TModeFrame nasep = InputModeFrame<TSubForm_Nasep>(kModeNasep, true);
  nasep.Connect = NasepLayersAndFrame<TSubForm_Nasep>(LayerNasep, LayerVrstvyNaspu);
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame(Connect)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeRozhrani, "TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani", false, 0,
       InputModeFrame<TSubForm_Profil2D>(kModeRozhrani, LayerProfil, true)},
      {kModeNasep, "TB_Nasep", "Násep", "MI_Data_Nasep", true, 0, nasep},
      {kModeZarez, "TB_Zarez", "Zářez", "MI_Data_Zarez", true, 0, InputModeFrame<TSubForm_Zarez>(kModeZarez, LayerZarez, true)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false, {}, AsMade)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", true, 0,
       InputModeFrame<TSubForm_Prirazeni2D>(kModePrirazeni, LayerPrirazeni, false)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", true, 0,
       InputModeFrame<TSubForm_Pritizeni>(kModePritizeni, LayerPritizeni, false,
                                          [this](TSubForm_Pritizeni& Frame) {
                                            LayerPritizeni->Kinds = kDeviruPritizeniKinds;
                                            Frame.SetKinds(kDeviruPritizeniKinds);
                                          })},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", true, 0, voda},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", true, 0,
       InputModeFrame<TSubForm_DeviruNastaveni>(kModeNastaveni, LayerNastaveni, true)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", nullptr, true, 0, InputModeFrame<TSubForm_DeviruVypocet>(kModeVypocet, false)},
  };
  kind.Panels = {{"TW_Deviru", "Data", nullptr, "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Deviru";
  kind.AboutName = "MI_Napoveda_ODeviru";
  kind.AboutCaption = "O aplikaci &Deviru...";
  kind.AppName = kDeviruAppName;
  kind.File = TFileSideKind{kDeviruFileKind, kDeviruFileVersion, TDeviruBase::StaticClass(), "qpo", ".Q16",
                            "Soubory QEL Deviru (*.qpo)|*.qpo|Soubory QEL Dos (*.q16)|*.q16",
                            "Soubory QEL Deviru (*.qpo)|*.qpo", kDeviruAppName, kDeviruConverter, kUnit, 5, "Deviru"};
  kind.StageCaption = "Fáze budování";
  kind.StageLabel = " Fáze budování: ";
  kind.CoordinatePanels = true;
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  SchemaView->OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
  SchemaView->OnEndPaint = [](auto&&...) { QApplication::restoreOverrideCursor(); };
  SchemaView->OnWorldChanged = [this](TCustomStaticSchemaView*, const TWorldUnitsSettings& Settings) {
    if (CurrentMode() == kModeVypocet && !FApplyingView) StoreDrawingView(Settings);
  };
  GDEAdmin->OnSetupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool) {
    if (Info.Mode == 2) CanLeaveMode();
  };
  GDEAdmin->OnCanCancel = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool& Result) {
    Result = (Info.Mode == 3 || Info.Mode == 4) ? CanLeaveMode() : true;
  };
  ActiveLayersTakeClicks = true;

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TDeviruBase>(static_cast<TDeviruBase*>(Document.release())));
  };
  hooks.NewDocument = [] {
    auto document = std::make_unique<TDeviruBase>();
    document->SetWorldRange(-15, 15);
    document->SetModified(false);
    return std::unique_ptr<TQLBase>(std::move(document));
  };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedDeviruData(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    RefreshSchema();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 525, 650, 774, 850, 435, 587},
                    {240, 240, 240, 142, 200, 163, 240, 105, 207});
  TW_Deviru = ModeDocks.front();
  LayerKeepingClicks = LayerRozhrani;
  AddModeMenu("MI_Vypocet", "Výpočet", {{kModeVypocet, "MI_Vypocet_Vypocet", "&Výpočet"}});

  // The analysis mode's settings toolbar.
  ST_Vypocet = new TSettingsToolbar(this);
  ST_Vypocet->setObjectName(QStringLiteral("ST_Vypocet"));
  ST_Vypocet->setWindowTitle(Q("Výpočet"));
  ST_Vypocet->SetUsed(kDefaultSettingsButtons | (1u << tsbCustom1) | (1u << tsbCustom2));
  ST_Vypocet->SetCustomHint(1, Q("Nastavení grafického výstupu"));
  ST_Vypocet->SetCustomHint(2, Q("Informace"));
  ST_Vypocet->OnCustomClick = [this](TCustomSettingsToolbar*, int Index, QWidget*) { ST_VypocetCustomClick(Index); };
  addToolBar(Qt::TopToolBarArea, ST_Vypocet);
  ST_Vypocet->hide();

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
  LayerRozhrani->SetInterfaces(nullptr);
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  ActExportDXF = MakeAction(*this, "ExportDXF", "Export do &DXF...", [this] { ExportDXFExecute(); });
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
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerPomocny = layers.AddLayer(TGDESchemaLayer::StaticClass());
  LayerPomocny->SetName("Pomocny");
  LayerPomocny->SetAttributes(laVisible | laPrintable | laObjects | laInfinite | laAutoGetRect | laAutoGetExtent);
  LayerPomocny->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& Count) { Count = PomocnyItemCount(); };
  LayerPomocny->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    PomocnyItemDraw(World, Item);
  };
  LayerRozhrani = static_cast<TLayer_Rozhrani*>(layers.AddLayer(TLayer_Rozhrani::StaticClass()));
  LayerProfil = static_cast<TLayer_Profil2D*>(layers.AddLayer(TLayer_Profil2D::StaticClass()));
  LayerNasep = static_cast<TLayer_Nasep*>(layers.AddLayer(TLayer_Nasep::StaticClass()));
  LayerVrstvyNaspu = static_cast<TLayer_VrstvyNaspu*>(layers.AddLayer(TLayer_VrstvyNaspu::StaticClass()));
  LayerZarez = static_cast<TLayer_Zarez*>(layers.AddLayer(TLayer_Zarez::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni2D*>(layers.AddLayer(TLayer_Prirazeni2D::StaticClass()));
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVoda = static_cast<TLayer_Voda2D*>(layers.AddLayer(TLayer_Voda2D::StaticClass()));
  LayerNastaveni = static_cast<TLayer_DeviruNastaveni*>(layers.AddLayer(TLayer_DeviruNastaveni::StaticClass()));
  LayerVypocet = static_cast<TLayer_DeviruVypocet*>(layers.AddLayer(TLayer_DeviruVypocet::StaticClass()));
  LayerPritizeniPuvodni = static_cast<TLayer_DeviruPritizeni*>(layers.AddLayer(TLayer_DeviruPritizeni::StaticClass()));
  LayerPritizeniSoucasne = static_cast<TLayer_DeviruPritizeni*>(layers.AddLayer(TLayer_DeviruPritizeni::StaticClass()));
  LayerVodaPuvodni = static_cast<TLayer_DeviruVoda*>(layers.AddLayer(TLayer_DeviruVoda::StaticClass()));
  LayerVodaSoucasna = static_cast<TLayer_DeviruVoda*>(layers.AddLayer(TLayer_DeviruVoda::StaticClass()));
  LayerPritizeniSoucasne->Aktualni = true;
  LayerVodaSoucasna->Aktualni = true;
  LayerPritizeni->Kinds = kDeviruPritizeniKinds;
  LayerRozhrani->Settings = LayerProfil->Settings;
  LayerPrirazeni->Settings = LayerProfil->Settings;
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();
  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerNastaveni->Settings.get());
  for (TCustomGDESchemaLayer* layer :
       std::initializer_list<TCustomGDESchemaLayer*>{LayerNastaveni, LayerVypocet, LayerPritizeniPuvodni,
                                                     LayerPritizeniSoucasne, LayerVodaPuvodni, LayerVodaSoucasna})
    HideLayer(layer);
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::ReinitializeWorld() {
  GDEClient->InitializeWorld(SchemaView->GetWorld());
  SchemaView->update();
}

void TForm_Main::SetDocument(std::unique_ptr<TDeviruBase> Document) {
  LeaveCurrentMode();
  LayerRozhrani->SetInterfaces(nullptr);
  ST_Vypocet->SetSettings(nullptr);
  if (FDocument) {
    FDocument->GetNastaveniKresby().SetMainForm(nullptr);
    if (FSettingsHandler) FDocument->GetNastaveniKresby().RemoveHandler(FSettingsHandler);
  }
  FSettingsHandler = 0;
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TDeviruBase* doc = FDocument.get();
  if (doc) {
    doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
    for (std::int32_t i = doc->GetFazeList().GetBaseIndex(); i <= doc->GetFazeList().GetLastIndex(); ++i) {
      TQLPritizeniList& list = doc->GetFazeList().GetFaze(i)->GetPritizeni();
      list.Druhy = static_cast<std::uint16_t>((list.Druhy & 0xFF00) | kDeviruPritizeniKinds);
    }
    doc->GetNastaveniKresby().SetMainForm(this);
    FSettingsHandler = doc->GetNastaveniKresby().AddHandler([this](TSettings*, TSettingsChangeType, std::uint32_t) {
      SettingsChanged();
    });
    ViewsFromDocument();
    ST_Vypocet->SetSettings(&doc->GetNastaveniKresby());
    LayerNastaveni->Settings->Document = doc;
  }
  BindLayers(doc);
  ApplyPaperColor({SchemaView}, GDESchema);
  if (!doc) return;
  RebuildStageButtons();
  TDeviruFaze* stage = doc->GetAktDeviruFaze();
  if (StagePosition() == 1)
    ModeButtons[kModeRozhrani]->click();
  else if (stage && !StageHasCut(*stage))
    ModeButtons[kModeNasep]->click();
  else
    ModeButtons[kModeZarez]->click();
}

void TForm_Main::BindLayers(TDeviruBase* Document) {
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerNasep->SetDocument(Document);
  LayerVrstvyNaspu->SetDocument(Document);
  LayerZarez->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerNastaveni->Document = Document;
  LayerVypocet->Deviru = Document;
  for (TLayer_DeviruPritizeni* l : {LayerPritizeniPuvodni, LayerPritizeniSoucasne}) l->Deviru = Document;
  for (TLayer_DeviruVoda* l : {LayerVodaPuvodni, LayerVodaSoucasna}) l->Deviru = Document;
  if (!Document) LayerNastaveni->Settings->Document = nullptr;
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::HasBaseData() const { return FDocument && FDocument->GetRozhrani().GetCount() > 0; }

std::string TForm_Main::MissingDataText() const { return "Není zadáno žádné rozhraní!"; }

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
  if (!TProgramWindow::CanEnterMode(Mode)) return false;
  if (FDocument && FDocument->GetAktDeviruFaze()) {
    const TDeviruFaze& stage = *FDocument->GetAktDeviruFaze();
    if (Mode == kModeZarez && StageHasEmbankment(stage)) {
      Error("V aktuální fázi je již zadán násep - nelze v ní zadat zářez!");
      return false;
    }
    if (Mode == kModeNasep && StageHasCut(stage)) {
      Error("V aktuální fázi je již zadán zářez - nelze v ní zadat násep!");
      return false;
    }
  }
  if (Mode == kModeVypocet && !CheckAndCompute()) return false;
  return true;
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  const bool analysis = Mode == kModeVypocet;
  ST_Vypocet->setVisible(analysis);
  ActTiskUlozenychPohledu->setEnabled(analysis);
  if (analysis) {
    TW_Edit->hide();
    // The edit window gives way to the mode's toolbar: the mode has no panel to bring back.
    TP_Edit->hide();
  }
  else if (!TW_Edit->isVisible() && isVisible())
    TW_Edit->show();
  UpdateLayers();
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

void TForm_Main::ShowStageInterfaces(bool Previous) {
  TDeviruFaze* stage = FDocument ? FDocument->GetAktDeviruFaze() : nullptr;
  if (Previous) {
    const std::int32_t position = StagePosition();
    if (position > 1) stage = FDocument->GetDeviruFaze(FDocument->GetFazeList().GetBaseIndex() + position - 2);
  }
  LayerRozhrani->SetInterfaces(stage);
  ShowLayer(LayerRozhrani);
}

void TForm_Main::UpdateLayers() {
  KreslitZadani = CurrentMode() == kModeDesktop;
  GDESchema->InvalidateAll();
  const auto hideResults = [this] {
    for (TCustomGDESchemaLayer* layer :
         std::initializer_list<TCustomGDESchemaLayer*>{LayerVypocet, LayerPritizeniPuvodni, LayerPritizeniSoucasne,
                                                       LayerVodaPuvodni, LayerVodaSoucasna})
      HideLayer(layer);
  };
  const auto defaults = [&] {
    HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
    HideLayer(LayerNastaveni);
    hideResults();
    ShowLayer(LayerPritizeni), ShowLayer(LayerVoda), ShowLayer(LayerPrirazeni);
    ShowStageInterfaces(false);
  };
  switch (CurrentMode()) {
    case kModeDesktop:
      defaults();
      ShowLayer(LayerNastaveni);
      ActivateLayers({});
      break;
    case kModeRozhrani:
      defaults();
      HideLayer(LayerRozhrani);
      LayerRozhrani->SetInterfaces(nullptr);
      ShowLayer(LayerProfil);
      ActivateLayers({LayerProfil});
      break;
    case kModeNasep:
      defaults();
      ShowStageInterfaces(true);
      ShowLayer(LayerNasep), ShowLayer(LayerVrstvyNaspu);
      ActivateLayers({LayerNasep, LayerVrstvyNaspu});
      break;
    case kModeZarez:
      defaults();
      ShowStageInterfaces(true);
      ShowLayer(LayerZarez);
      ActivateLayers({LayerZarez});
      break;
    case kModeZeminy: defaults(); ActivateLayers({}); break;
    case kModePrirazeni: defaults(); ActivateLayers({LayerPrirazeni}); break;
    case kModePritizeni: defaults(); ActivateLayers({LayerPritizeni}); break;
    case kModeVoda: defaults(); ActivateLayers({LayerVoda}); break;
    case kModeNastaveni:
      defaults();
      ShowLayer(LayerNastaveni);
      ActivateLayers({LayerNastaveni});
      break;
    case kModeVypocet:
      defaults();
      HideLayer(LayerPritizeni), HideLayer(LayerVoda);
      for (TCustomGDESchemaLayer* layer :
           std::initializer_list<TCustomGDESchemaLayer*>{LayerVypocet, LayerPritizeniPuvodni, LayerPritizeniSoucasne,
                                                         LayerVodaPuvodni, LayerVodaSoucasna})
        ShowLayer(layer);
      ActivateLayers({LayerVypocet, LayerPritizeniPuvodni, LayerPritizeniSoucasne, LayerVodaPuvodni, LayerVodaSoucasna});
      break;
    case kModeNone: break;
    default: RaiseInternalError(kUnit, 4);
  }
  GDESchema->Update();
}

void TForm_Main::TB_Faze_AddClick() {
  if (!FDocument || !CanLeaveMode()) return;
  if (FDocument->GetRozhrani().GetCount() == 0) {
    Error("Není zadáno žádné rozhraní!");
    return;
  }
  TDeviruFaze* stage = FDocument->AddFaze();
  FDocument->SetAktFaze(stage);
  stage->GetPritizeni().Druhy =
      static_cast<std::uint16_t>((stage->GetPritizeni().Druhy & 0xFF00) | kDeviruPritizeniKinds);
  stage->RebuildRozhrani();
  RebuildStageButtons();
}

void TForm_Main::TB_Faze_DelClick() {
  if (!LastStageMayGo()) return;
  FDocument->DeleteLastFaze();
  RebuildStageButtons();
}

void TForm_Main::StageChanged() {
  TProgramWindow::StageChanged();
  const std::int32_t position = StagePosition();
  if (auto* frame = dynamic_cast<TQelFrame*>(CurrentFrame())) {
    switch (CurrentMode()) {
      case kModeNasep:
      case kModeZarez:
      case kModePritizeni:
      case kModeVoda:
      case kModeNastaveni:
      case kModeVypocet:
        frame->Refresh();
        break;
      case kModePrirazeni:
        static_cast<TSubForm_Prirazeni2D*>(CurrentFrame())->RefreshFrame(true);
        break;
      default:
        break;
    }
  }
  QToolButton* rozhrani = ModeButtons[kModeRozhrani];
  QToolButton* nasep = ModeButtons[kModeNasep];
  QToolButton* zarez = ModeButtons[kModeZarez];
  QToolButton* zeminy = ModeButtons[kModeZeminy];
  QToolButton* nastaveni = ModeButtons[kModeNastaveni];
  for (QToolButton* b : {zeminy, rozhrani, nasep, zarez, nastaveni}) b->setEnabled(true);
  if (position <= 1) {
    if (nasep->isChecked() || zarez->isChecked()) rozhrani->click();
    nasep->setEnabled(false);
    zarez->setEnabled(false);
  } else {
    TDeviruFaze* stage = FDocument->GetAktDeviruFaze();
    if (rozhrani->isChecked() || nasep->isChecked() || zarez->isChecked() || zeminy->isChecked()) {
      if (StageHasCut(*stage)) {
        if (CurrentMode() != kModeZarez) zarez->click();
      } else if (StageHasEmbankment(*stage) || rozhrani->isChecked() || zeminy->isChecked()) {
        if (CurrentMode() != kModeNasep) nasep->click();
      }
    }
    if (nastaveni->isChecked()) ModeButtons[kModePritizeni]->click();
    zeminy->setEnabled(false);
    rozhrani->setEnabled(false);
    nastaveni->setEnabled(false);
  }
  for (std::int32_t mode : {kModeZeminy, kModeRozhrani, kModeNasep, kModeZarez, kModeNastaveni})
    if (ModeItems[mode]) ModeItems[mode]->setEnabled(ModeButtons[mode]->isEnabled());
  if (CurrentMode() == kModeVypocet && !CheckAndCompute()) ModeButtons[kModePrirazeni]->click();
  if (CurrentMode() != kModeNone) UpdateLayers();
  RefreshSchema();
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
    case 2: {
      TDeviruFaze* stage = FDocument->GetAktDeviruFaze();
      com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
      if (!stage || !preview) return;
      {
        com::ComPtr<report::IVeltVystup> output;
        if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
        stage->Compute(output.Get(), nullptr);
      }
      if (OnShowPreview)
        OnShowPreview(preview.Get());
      else
        preview->Show("Výpočet", 300, 300);
      break;
    }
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
  // The paper's colour prints white, and white in its place.
  TColorConversions conversions;
  MakeColorConversion(BarvaPozadi, conversions);
  try {
    PrintSavedViews(*SA_Vypocet, FDocument->GetNastaveniKresby(), GDEClient, &conversions,
                    UnitsRect(GraphicMargins(), unMM));
  } catch (const std::exception& E) {
    Error(E.what());
  }
  RefreshSchema();
}

void TForm_Main::SetDrawingView(const TBrenzoPohled& View) {
  if (FStoringView) return;
  const TXYRect rect{View.Rect[0], View.Rect[1], View.Rect[2], View.Rect[3]};
  if (rect.X1 == rect.X2 || rect.Y1 == rect.Y2) return;
  velt::ScopedFlag applyingGuard(FApplyingView);
  SchemaView->GetWorld()->FitWorldRect(rect, View.Int1, View.Int2, nullptr, nullptr);
  applyingGuard.Release();
  SchemaView->update();
}

void TForm_Main::UnlockRedraw() {
  if (FRedrawLocks > 0 && --FRedrawLocks == 0 && !FStoringView) GDESchema->Update();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  TXYRect start{-15, -15, 15, 15};
  const TDeviruFaze* stage = FDocument ? FDocument->GetAktDeviruFaze() : nullptr;
  if (stage && stage->GetRozhrani().GetCount() > 0) {
    FDocument->RecomputeYRange();
    const double bottom = std::min(FDocument->YMin, FDocument->GridBottom);
    const TXYPt a = XYPtToDisplay(TXYPt{FDocument->XMin, bottom});
    const TXYPt b = XYPtToDisplay(TXYPt{FDocument->XMax, FDocument->YMax});
    const double margin = 0.08 * std::max(b.X - a.X, b.Y - a.Y);
    if (std::isfinite(margin) && margin > 0) start = TXYRect{a.X - margin, a.Y - margin, b.X + margin, b.Y + margin};
  }
  FitViewWorld(World, AdminProcessing, start, 0, SchemaView);
}

std::int32_t TForm_Main::PomocnyItemCount() { return FDocument ? 3 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TDeviruBase& doc = *FDocument;
  const TDeviruFaze* stage = doc.GetAktDeviruFaze();
  const TQLRozhrani2DList* interfaces = stage ? &stage->GetRozhrani() : nullptr;
  const bool any = interfaces && interfaces->GetCount() > 0;
  const double bottom = any ? std::min(doc.GridBottom, doc.YMin) : -15.0;
  const double lowest = bottom * HeightExaggeration() - (any ? (doc.XMax - doc.XMin) / 30 : 0);
  auto* entry = CurrentMode() == kModeRozhrani && !any ? dynamic_cast<TSubForm_Profil2D*>(CurrentFrame()) : nullptr;
  DrawModelLimitsItem(*World, Item, doc, interfaces, bottom, lowest, entry != nullptr, entry ? entry->NewRow.get() : nullptr,
                      3);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

bool TForm_Main::ProfileCopyAllowed() { return FDocument && FDocument->AktFaze && StagePosition() == 1; }

void TForm_Main::ExportDXFExecute() {
  if (FDocument && FDocument->GetAktDeviruFaze()) WriteDxf(FDocument->GetAktDeviruFaze());
}

}  // namespace velt::deviru
