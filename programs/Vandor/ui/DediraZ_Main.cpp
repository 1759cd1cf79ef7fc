#include "DediraZ_Main.h"
#include "QLZ_PrubehVypoctu.h"

#include "DediraN_Nastaveni.h"
#include "DediraZ_Geometrie.h"
#include "DediraZ_Kombinace.h"
#include "DediraZ_NastaveniVypocet.h"
#include "DediraZ_Podpory.h"
#include "DediraZ_PodporyFrame.h"
#include "DediraZ_ReakcePodl.h"
#include "DediraZ_ReakcePodlFrame.h"
#include "DediraZ_SadyKresby.h"
#include "DediraZ_Umisteni.h"
#include "DediraZ_Vypocet.h"
#include "DediraZ_ZatStavy.h"
#include "Dedira_Base.h"
#include "Dedira_Vypocet.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Obrys.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zeminy.h"
#include "Qin3DS.h"
#include "ScopedFlag.h"
#include "SubForm_Kombinace.h"
#include "VGLViewD.h"
#include "VeltVystup.h"
#include "VglTisk.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velt::dedira {

namespace {

constexpr char kUnit[] = "DediraZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// The analysis's progress in the status bar.
// "Průběh výpočtu" as the analysis's progress object.
class TDediraDlg_PrubehVypoctu final : public TQLDlg_PrubehVypoctu, public TVypInfo {
 public:
  explicit TDediraDlg_PrubehVypoctu(QWidget* Parent) : TQLDlg_PrubehVypoctu(Parent, false) {
    setObjectName(QStringLiteral("TDediraDlg_PrubehVypoctu"));
  }
  void SetText(const std::string& Text) override { TQLDlg_PrubehVypoctu::SetText(Text); }
  void SetMax(double Max) override { SetRange(0, static_cast<int>(std::lround(Max))); }
  void SetPos(double Pos) override { SetPosition(static_cast<int>(std::lround(Pos))); }
};

// The axes and the visible rectangle of a view into the result drawing's view record.
void ViewToRecord(const TWorldUnitsSettings& View, TDediraPohled& Record) {
  Record.A = View.AxisModeA;
  Record.B = View.AxisModeB;
  Record.Rect[0] = View.WorldRect.X1;
  Record.Rect[1] = View.WorldRect.Y1;
  Record.Rect[2] = View.WorldRect.X2;
  Record.Rect[3] = View.WorldRect.Y2;
}

}  // namespace

// The mode table in the panel's order, each mode with its frame and the layer that frame drives.
// The frames are handed to their layers as they are made, not hidden first.
TProgramWindowKind TForm_Main::WindowKind() {
  auto shown = [](TModeFrame Frame) {
    if (Frame.Finish == TFrameFinish::HideAndConnect) Frame.Finish = TFrameFinish::Connect;
    return Frame;
  };
  // A change of the subsoil's kind opens or closes the modes of the profile and shows the beam on
  // the new subsoil.
  TModeFrame podlozi = FrameOf<TSubForm_ReakcePodl>(LayerReakcePodl, kTakesLayer, [this](TSubForm_ReakcePodl& Frame) {
    Frame.OnKindChanged = [this] {
      UpdateSubsoilModes();
      ReinitializeWorld();
      RefreshSchema();
    };
  });
  // The placement of the beam on the interfaces edits on the beam's layer, which draws no frame.
  TModeFrame umisteni = FrameOf<TSubForm_DediraUmisteni>(
      kTakesDocument, [this](TSubForm_DediraUmisteni& Frame) { Frame.Layer = LayerGeometrie; });
  TModeFrame kombinace = FrameOf<TSubForm_DediraKombinace>(kTakesDocument, {}, [this](TSubForm_DediraKombinace& Frame) {
    TDediraBase* doc = FDocument.get();
    Frame.List->Setup(&doc->GetZatStavEntries(), &doc->GetKombinace(), kKombiNoCategory | kKombiNoNumber);
  });
  TProgramWindowKind kind;
  kind.Modes = {
      DesktopModeRow(),
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
       shown(FrameOf<TSubForm_Dedira_Geometrie>(LayerGeometrie, kTakesLayer))},
      {kModePodlozi, "TB_Podlozi", "Podloží", "MI_Data_Podlozi", false, 0, shown(podlozi)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeRozhrani, "TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani", false, 0,
       InputModeFrame<TSubForm_Profil2D>(kModeRozhrani, LayerProfil, true)},
      {kModeUmisteni, "TB_Umisteni", "Umístění", "MI_Data_Umisteni", false, 0, shown(umisteni)},
      SoilsModeRow(kModeZeminy),
      AssignmentModeRow(kModePrirazeni, false),
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, WaterModeFrame(kModeVoda)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeZatStavy, "TB_ZatStavy", "Zat. stavy", "MI_Data_ZatStavy", false, 0,
       shown(FrameOf<TSubForm_DediraZatStavy>(LayerZatStav, kTakesLayer))},
      {kModeKombinace, "TB_Kombinace", "Kombinace", "MI_Data_Kombinace", false, 0, shown(kombinace)},
      {kModePodpory, "TB_Podpory", "Podpory", "MI_Data_Podpory", false, 0,
       shown(FrameOf<TSubForm_Dedira_Podpory>(LayerPodpory, kTakesLayer))},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "MI_Vypocet", false, 0,
       shown(FrameOf<TSubForm_DediraVypocet>(LayerVypocet, kTakesDocument))},
  };
  kind.Panels = {DataPanel("TW_Buttony", "TD_Right")};
  kind.MenuBarName = "MM_Dedira";
  kind.AboutName = "MI_Napoveda_ODedira";
  kind.AppName = kDediraAppName;
  kind.File = TFileSideKind{kDediraFileKind,
                            kDediraFileVersion,
                            TDediraBase::StaticClass(),
                            "qno",
                            "",
                            ProgramFilesFilter("qno"),
                            ProgramFilesFilter("qno"),
                            kDediraAppName,
                            "",
                            kUnit,
                            5,
                            ""};
  kind.CoordinatePanels = true;
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent)
    : TProfileWindow(Parent) {
  GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(L, A);
  };
  // The result drawing keeps the view the user zooms or moves to; the window's own fits (entering
  // the mode, following the model or the canvas's size) come at any moment and are no part of it.
  SchemaView->OnWorldChanged = [this](TCustomStaticSchemaView*, const TWorldUnitsSettings& Settings) {
    if (CurrentMode() == kModeVypocet && !FApplyingView && !ViewChangedByWindow()) StoreDrawingView(Settings);
  };

  // No old data: nothing is converted.
  TFileSideHooks hooks = ProfileDocumentHooks<TDediraBase>(
      FDocument, [this](std::unique_ptr<TDediraBase> Document) { SetDocument(std::move(Document)); },
      [this](TDediraBase& Document) {
        // The result drawing starts from the view the window shows.
        ViewToRecord(SchemaView->GetWorld()->GetSettings(), Document.GetNastaveniKresby().Pohled);
        Document.SetModified(false);
      });
  // The keeper of the saved views is filled from each document; the analysis toolbar shows them.
  SA_Vypocet = new TSettingsAdmin(this);
  SA_Vypocet->setObjectName(QStringLiteral("SA_Vypocet"));
  FViewsWatcher.Form = this;
  SA_Vypocet->RegisterToolbar(&FViewsWatcher);
  SA_Vypocet->OnInitializeUserSettings = [this](TCustomSettingsAdmin*, TSettingsList& List) {
    if (!FDocument) return;
    for (const auto& stored : FDocument->NastaveniUzivatelska)
      if (const auto* values = dynamic_cast<const TDediraNastaveniKresby*>(stored.get()))
        List.Add(TDediraSadaKresby::FromStored(*values).release());
  };
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 650, 420, 700, 335, 650, 774, 650, 900, 900, 650, 900},
                    {240, 160, 220, 240, 105, 200, 163, 200, 240, 240, 190, 240});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
  // The view: black, a border of two pixels, the grid of half a metre in yellow.
  SchemaView->SetBorderSize(TXYRect{2, 2, 2, 2});
  GDESchema->SetGridShow(true);

  // The analysis mode's toolbar.
  AddAnalysisToolbar(nullptr);
  ST_Vypocet->SetAdmin(SA_Vypocet);
  if (FKresba) ST_Vypocet->SetSettings(FKresba.get());

  // The canvas grows while the edit window is away; the view it had comes back with it.
  connect(TW_Edit, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
    if (!Visible) {
      if (isVisible()) FViewWithoutEdit = SchemaView->GetWorld()->GetSettings();
    } else if (FViewWithoutEdit) {
      const TWorldUnitsSettings view = *FViewWithoutEdit;
      FViewWithoutEdit.reset();
      SchemaView->GetWorld()->FitWorldRect(view.WorldRect, view.AxisModeA, view.AxisModeB, nullptr, nullptr);
      SchemaView->update();
    }
  });
}

TForm_Main::~TForm_Main() {
  CloseWindowParts();
  ST_Vypocet->SetSettings(nullptr);
  ST_Vypocet->SetAdmin(nullptr);
  SA_Vypocet->UnregisterToolbar(&FViewsWatcher);
  BindLayers(nullptr);
  LayerRozhrani->SetInterfaces(nullptr);
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  MakeExportDXFAction("Formát &DXF");
  // The graphic output: the current view, or the saved views of the analysis mode.
  auto* graficky = new QMenu(Q("&Grafický tisk"), this);
  graficky->setObjectName(QStringLiteral("MI_Soubor_GrafickyTisk"));
  graficky->addAction(ActGrafickyTisk);
  MI_UlozenePohledy = MakeAction(*this, "MI_Soubor_UlozenePohledy", "&Uložené pohledy...", [this] { UlozenePohledyClick(); });
  MI_UlozenePohledy->setEnabled(false);
  graficky->addAction(MI_UlozenePohledy);
  return {ActTextovyTisk, graficky->menuAction(), ActExportDXF};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) {
  QMenu* zadavani = Nastaveni.addMenu(Q("&Zadávání"));
  MI_Nastaveni_Zadavani_ZobrazitMrizku = zadavani->addAction(Q("&Zobrazit mřížku"));
  MI_Nastaveni_Zadavani_ZobrazitMrizku->setCheckable(true);
  connect(MI_Nastaveni_Zadavani_ZobrazitMrizku, &QAction::triggered, this, [this] {
    GDESchema->SetGridShow(!GDESchema->GridShow());
    RefreshSchema();
  });
  MI_Nastaveni_Zadavani_Krok = zadavani->addAction(Q("Z&arovnávat do mřížky"));
  MI_Nastaveni_Zadavani_Krok->setCheckable(true);
  connect(MI_Nastaveni_Zadavani_Krok, &QAction::triggered, this, [this] {
    GDESchema->SetGridSnap(!GDESchema->GridSnap());
  });
  QAction* mrizka = zadavani->addAction(Q("&Mřížka..."));
  mrizka->setObjectName(QStringLiteral("MI_Nastaveni_Zadavani_Mrizka"));
  connect(mrizka, &QAction::triggered, this, [this] { GridDialogClick(); });
  connect(zadavani, &QMenu::aboutToShow, this, [this] {
    MI_Nastaveni_Zadavani_Krok->setChecked(GDESchema->GridSnap());
    MI_Nastaveni_Zadavani_ZobrazitMrizku->setChecked(GDESchema->GridShow());
  });
}

void TForm_Main::CreateLayers() {
  // The drawing order: the auxiliary layer first.
  AddPomocnyLayer();
  AddCommonLayer();
  AddInterfaceLayers();
  AddLayer(LayerPrirazeni);
  AddLayer(LayerGeometrie);
  AddLayer(LayerZatStav);
  AddLayer(LayerPodpory);
  AddLayer(LayerReakcePodl);
  AddLayer(LayerVoda);
  AddLayer(LayerVypocet);
  ShareProfileSettings();

  // The order of the settings chunks in the data file; the subsoil's settings stand twice.
  AddProfileSettings();
  Desktop->Add(LayerGeometrie->Settings.get());
  Desktop->Add(LayerReakcePodl->Settings.get());
  Desktop->Add(LayerZatStav->Settings.get());
  Desktop->Add(LayerPodpory->Settings.get());
  Desktop->Add(LayerReakcePodl->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

bool TForm_Main::SubsoilFromProfile() const {
  if (!FDocument) return false;
  const std::int32_t kind = FDocument->GetReakcePodl().Mode;
  if (kind < 0 || kind > 2) RaiseInternalError(kUnit, 3);
  return kind == TDediraReakcePodl::kPocitat;
}

void TForm_Main::SetDocument(std::unique_ptr<TDediraBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  LayerRozhrani->SetInterfaces(nullptr);
  if (ST_Vypocet) ST_Vypocet->SetSettings(nullptr);
  FKresba.reset();
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TDediraBase* doc = FDocument.get();
  if (doc) {
    doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
    FKresba = std::make_unique<TDediraSadaKresby>(doc->GetNastaveniKresby());
    FKresba->SetMainForm(this);
    // A set applied from the toolbar or the keeper brings its view along.
    FKresba->AddHandler([this](TSettings*, TSettingsChangeType Change, std::uint32_t) {
      if (Change == sctSettings && !FApplyingView && FKresba) SetDrawingView(FKresba->Values().Pohled);
    });
  }
  TakeViewsFromDocument();
  if (ST_Vypocet) ST_Vypocet->SetSettings(FKresba.get());
  BindLayers(doc);
  ApplyPaperColor({SchemaView}, GDESchema);
  RefreshSchema();
  if (!doc) return;
  DocumentModifiedChanged();
  UpdateSubsoilModes();
  ModeButtons[SubsoilFromProfile() ? kModeRozhrani : kModeGeometrie]->click();
}

void TForm_Main::TakeViewsFromDocument() {
  FTakingViews = true;
  try {
    SA_Vypocet->InitializeDefault();
  } catch (...) {
    FTakingViews = false;
    throw;
  }
  FTakingViews = false;
}

void TForm_Main::GiveViewsToDocument() {
  if (FTakingViews || !FDocument) return;
  std::vector<std::unique_ptr<TVeltObject>> sets;
  for (int i = 0; i < SA_Vypocet->UserCount(); ++i)
    if (const auto* set = dynamic_cast<const TDediraSadaKresby*>(SA_Vypocet->User(i))) sets.push_back(set->ToStored());
  FDocument->NastaveniUzivatelska = std::move(sets);
  // The views are saved with the data, so a change of them is one of the data.
  FDocument->SetModified(true);
}

void TForm_Main::BindLayers(TDediraBase* Document) {
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerGeometrie->SetDocument(Document);
  LayerPodpory->SetDocument(Document);
  LayerZatStav->SetDocument(Document);
  LayerReakcePodl->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
}

void TForm_Main::UpdateSubsoilModes() {
  const bool profile = SubsoilFromProfile();
  for (const std::int32_t mode : {kModeRozhrani, kModeUmisteni, kModeZeminy, kModePrirazeni, kModeVoda}) {
    ModeButtons[static_cast<std::size_t>(mode)]->setEnabled(profile);
    if (ModeItems[static_cast<std::size_t>(mode)]) ModeItems[static_cast<std::size_t>(mode)]->setEnabled(profile);
  }
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!FDocument) return true;
  const bool interfaces = FDocument->GetRozhrani().GetCount() > 0;
  if (!interfaces && SubsoilFromProfile() && (Mode == kModePrirazeni || Mode == kModeVoda || Mode == kModeVypocet)) {
    Error("Není zadáno žádné rozhraní!");
    return false;
  }
  if (FDocument->GetUseky().GetCount() == 0 &&
      (Mode == kModeZatStavy || Mode == kModeKombinace || Mode == kModePodpory || Mode == kModeVypocet)) {
    Error("Není zadána geometrie nosníku!");
    return false;
  }
  if (Mode == kModeVypocet) {
    if (!CheckDocumentData(FDocument.get())) return false;
    RunAnalysis();
  }
  return true;
}

void TForm_Main::RunAnalysis() {
  if (!FDocument->VysledkyPlatne) {
    // The solving runs beside the window's event loop: the result drawing lets go of the document
    // meanwhile, the other modes draw nothing the analysis changes.
    TDediraDlg_PrubehVypoctu window(this);
    LayerVypocet->SetDocument(nullptr);
    SetVypInfo(&window);
    const auto restore = [&] {
      SetVypInfo(nullptr);
      LayerVypocet->SetDocument(FDocument.get());
    };
    try {
      window.Run([&] { ComputeBeamResults(*FDocument); });
    } catch (...) {
      restore();
      throw;
    }
    restore();
    FDocument->SetModified(true);
  }
  // The text output reports this analysis.
  if (TDediraFaze* stage = FDocument->GetDediraFaze())
    stage->ComputeResults();
  else
    AnalyseBeam(*FDocument, nullptr, nullptr);
}

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TDediraBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, TDediraBase::kProgramKind, doc);
  Frame.AddPage<TSubForm_NastaveniDedira_Geometrie>(Q("Geometrie"))->Setup(LayerGeometrie, doc);
  Frame.AddPage<TSubForm_NastaveniDedira_ReakcePodl>(Q("Podloží"))->Setup(LayerReakcePodl, doc);
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniDedira_Podpory>(Q("Podpory"))->Setup(LayerPodpory, doc);
  Frame.AddPage<TSubForm_NastaveniDediraZatStavy>(Q("Zatížení"))->Setup(LayerZatStav, doc);
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  // The analysis mode has its toolbar in place of the edit window.
  const bool analysis = Mode == kModeVypocet;
  if (analysis) {
    ST_Vypocet->show();
    TW_Edit->hide();
    // The edit window gives way to the mode's toolbar: the mode has no panel to bring back.
    TP_Edit->hide();
  } else if (!ST_Vypocet->isHidden()) {
    ST_Vypocet->hide();
    TW_Edit->show();
  }
  if (MI_UlozenePohledy) MI_UlozenePohledy->setEnabled(analysis);
  UpdateSubsoilModes();
  UpdateLayers();
  if (Mode == kModeGeometrie || Mode == kModeRozhrani || Mode == kModeZatStavy || Mode == kModeKombinace ||
      Mode == kModeVypocet)
    ReinitializeWorld();
}

void TForm_Main::UpdateLayers() {
  const std::int32_t mode = CurrentMode();
  KreslitZadani = mode == kModeDesktop;
  GDESchema->InvalidateAll();
  if (mode == kModeRozhrani) {
    HideLayer(LayerRozhrani);
    LayerRozhrani->SetInterfaces(nullptr);
    ShowLayer(LayerProfil);
  } else {
    HideLayer(LayerProfil);
    LayerRozhrani->SetInterfaces(FDocument ? static_cast<TQLFaze2D*>(FDocument->GetAktFaze()) : nullptr);
    ShowLayer(LayerRozhrani);
  }
  TQelLayer* active = nullptr;
  switch (mode) {
    case kModeGeometrie: active = LayerGeometrie; break;
    case kModePodlozi: active = LayerReakcePodl; break;
    case kModeRozhrani: active = LayerProfil; break;
    case kModePrirazeni: active = LayerPrirazeni; break;
    case kModeVoda: active = LayerVoda; break;
    case kModeZatStavy: active = LayerZatStav; break;
    case kModePodpory: active = LayerPodpory; break;
    case kModeVypocet: active = LayerVypocet; break;
    case kModeNone:
    case kModeDesktop:
    case kModeUmisteni:
    case kModeZeminy:
    case kModeKombinace:
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  ActivateLayers(active ? std::vector<TQelLayer*>{active} : std::vector<TQelLayer*>{});
  GDESchema->Update();
}

// What each mode shows: the drawing's own attribute query, per layer.
TLayerAttributes TForm_Main::LocalAttributes(std::int32_t Layer, TLayerAttributes Attributes) {
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(Layer);
  const std::int32_t mode = CurrentMode();
  if (!layer || mode == kModeNone) return Attributes;
  const bool profile = SubsoilFromProfile();
  const bool basic = layer == LayerPomocny || layer == LayerCommon || layer == LayerGeometrie || layer == LayerPodpory;
  const bool results = layer == LayerVypocet;
  bool shown = false;
  if (mode == kModeVypocet) {
    shown = results;
  } else if (results) {
    shown = false;
  } else {
    switch (mode) {
      case kModeDesktop:
        shown = profile ? layer != LayerReakcePodl : basic;
        break;
      case kModeRozhrani:
      case kModeZeminy:
      case kModePrirazeni:
        shown = layer != LayerZatStav;
        break;
      case kModeGeometrie:
      case kModePodpory:
      case kModeKombinace:
        shown = basic;
        break;
      case kModeUmisteni:
        shown = profile ? layer != LayerReakcePodl && layer != LayerZatStav : basic;
        break;
      case kModeZatStavy:
        shown = basic || layer == LayerZatStav;
        break;
      case kModePodlozi:
        shown = profile ? layer != LayerReakcePodl && layer != LayerZatStav : basic || layer == LayerReakcePodl;
        break;
      case kModeVoda:
        shown = profile ? layer != LayerReakcePodl && layer != LayerZatStav : basic || layer == LayerVoda;
        break;
      default:
        RaiseInternalError(kUnit, 5);
    }
  }
  // The skeleton's show and hide of the profile layers still apply on top.
  if (!shown) return Attributes & ~(laVisible | laPrintable);
  return Attributes;
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-15, -15, 15, 15}, 0, SchemaView);
}

std::int32_t TForm_Main::PomocnyItemCount() const {
  if (!FDocument || !SubsoilFromProfile()) return 0;
  const std::int32_t mode = CurrentMode();
  const bool two = mode == kModeGeometrie || mode == kModeZatStavy || mode == kModeKombinace ||
                   mode == kModePodpory || mode == kModeVypocet;
  return two ? 2 : 3;
}

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TQLRozhrani2DList& rows = FDocument->GetRozhrani();
  const bool any = rows.GetCount() > 0;
  // The scale one thirtieth of the world below the lowest point of the last interface.
  double bottom = -15.0;
  if (any) {
    const TQLRadaBodu& last = *rows.GetRow(rows.GetLastIndex());
    bottom = last.GetY(1);
    for (std::int32_t i = 2; i <= last.GetCount(); ++i) bottom = std::min(bottom, last.GetY(i));
  }
  DrawLimitsItem(*World, Item, &rows, bottom, bottom);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::ProfilePasted() {
  if (CurrentMode() == kModeRozhrani || CurrentMode() == kModePrirazeni)
    if (auto* frame = dynamic_cast<TQelFrame*>(CurrentFrame())) frame->SetDocument(FDocument.get());
  if (CurrentMode() == kModeZeminy) static_cast<TSubForm_Zeminy*>(CurrentFrame())->SetBase(FDocument.get());
}

void TForm_Main::UlozenePohledyClick() {
  if (!FDocument || !FKresba || CurrentMode() != kModeVypocet) return;
  PrintChosenViews(*FKresba);
  RefreshSchema();
}

// --- Analysis toolbar and the result drawing's view --------------------------------------------------

void TForm_Main::ST_VypocetCustomClick(int Index) {
  if (!FDocument) return;
  switch (Index) {
    case 1: {
      bool changed = false;
      if (ExecuteDediraNastaveniVypocet(*FDocument, this, changed)) {
        FDocument->SetModified(true);
        RefreshSchema();
      }
      break;
    }
    case 2:
      ShowInformation([this](report::IVeltVystup* Output) { AnalyseBeam(*FDocument, Output, nullptr); });
      break;
    default:
      RaiseInternalError(kUnit, 11);
  }
}

void TForm_Main::StoreDrawingView(const TWorldUnitsSettings& Settings) {
  if (!FKresba) return;
  ViewToRecord(Settings, FKresba->Values().Pohled);
  const velt::ScopedFlag applyingGuard(FApplyingView);
  FKresba->Changed(0);
}

void TForm_Main::SetDrawingView(const TDediraPohled& View) {
  const TXYRect rect{View.Rect[0], View.Rect[1], View.Rect[2], View.Rect[3]};
  // No view stored (zeros) or none that can be shown: the window's fit stays.
  if (!velt::IsFittableView(rect, View.A, View.B)) return;
  velt::ScopedFlag applyingGuard(FApplyingView);
  SchemaView->GetWorld()->FitWorldRect(rect, View.A, View.B, nullptr, nullptr);
  applyingGuard.Release();
  SchemaView->update();
}

}  // namespace velt::dedira
