#include "Falvin_Main.h"

#include "GDEAdmin.h"
#include "GDEEntryAdd.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVClipbrd.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVSysUtils.h"
#include "Orvand_Startup.h"
#include "QLN_Kotvy.h"
#include "QLN_Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Kotvy_2D.h"
#include "QLZ_Nasep.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Obrys.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zarez.h"
#include "QLZ_Zeminy.h"
#include "QL_Clipboard.h"
#include "QL_ProfilConnect.h"
#include "QL_Dxf.h"
#include "QL_Units.h"
#include "QL_Vystup_Supp.h"
#include "RCClass.h"
#include "RCFormCheck.h"
#include "RCHelpMenu.h"
#include "Stab_Base.h"
#include "Stab_Import.h"
#include "VGLViewD.h"
#include "VglTisk.h"
#include "ZXAbout.h"

#include <QApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velt::stab {

namespace {

constexpr char kUnit[] = "StabZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

bool HasBaseInterfaces(const TStabBase& Document) { return Document.GetRozhrani().GetCount() > 0; }

bool StageHasEmbankment(const TQLFaze2D& Stage) {
  return Stage.GetNasep().Obrys && Stage.GetNasep().Obrys->GetCount() > 0;
}

bool StageHasCut(const TQLFaze2D& Stage) { return Stage.GetZarez().GetCount() > 0; }

// The stand-in of the analysis frame until the real one is connected.
class TAnalysisStandIn : public QWidget {
 public:
  explicit TAnalysisStandIn(QWidget* Parent) : QWidget(Parent) {
    setWindowTitle(Q("Výpočet"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Q("Seznam výpočtů není v tomto sestavení k dispozici."), this);
    label->setObjectName(QStringLiteral("LA_NotAvailable"));
    layout->addWidget(label);
    layout->addStretch(1);
  }
};

}  // namespace

// --- The analysis connection ----------------------------------------------------------------------

namespace {

TAnalysisConnection DefaultConnection() {
  TAnalysisConnection c;
  c.CreateLayers = [](TGDESchema& Schema, TQelLayer*& Analysis, TQelLayer*& Output, TQelNastaveni*& Settings) {
    Analysis = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TQelLayer::StaticClass()));
    Output = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TQelLayer::StaticClass()));
    Settings = nullptr;
  };
  c.SetLayersDocument = [](TQelLayer*, TQelLayer*, TStabBase*) {};
  c.CreateFrame = [](QWidget* Parent, TForm_Main&) -> QWidget* { return new TAnalysisStandIn(Parent); };
  c.SetLayersFrame = [](TQelLayer*, TQelLayer*, QWidget*) {};
  c.AddSettingsPage = [](TSubForm_NastaveniKresby&, TQelLayer*) {};
  c.ExecuteExport = [](QWidget*, TStabBase&) {
    AppMessageDlg("Export rozhraní není v tomto sestavení k dispozici.", mkInformation, mbOK, 0, -1);
  };
  return c;
}

}  // namespace

// Made on first use, so that a connection assigned while the program's units start is kept.
TAnalysisConnection& AnalysisConnection() {
  static TAnalysisConnection connection = DefaultConnection();
  return connection;
}

void ResetAnalysisConnection() { AnalysisConnection() = DefaultConnection(); }

// --- Creation -------------------------------------------------------------------------------------

// The mode table: the mode, its tool button, caption and menu item, whether it needs the
// interfaces first, and its frame with the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  using enum TFrameFinish;
  TModeFrame voda = InputModeFrame<TSubForm_Voda2D>(kModeVoda, true);
  voda.Connect = LayerOfFrame<TSubForm_Voda2D>(LayerVoda);
  TModeFrame nasep = InputModeFrame<TSubForm_Nasep>(kModeNasep, true);
  nasep.Connect = NasepLayersAndFrame<TSubForm_Nasep>(LayerNasep, LayerVrstvyNaspu);
  // The analysis frame and its layers are as the analysis connection makes and connects them.
  TModeFrame vypocet;
  vypocet.Make = [this](QWidget* Parent) {
    QWidget* frame = AnalysisConnection().CreateFrame(Parent, *this);
    if (auto* f = dynamic_cast<TQelFrame*>(frame)) {
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(FDocument.get());
    }
    return frame;
  };
  vypocet.Connect = [this](QWidget* Frame) {
    AnalysisConnection().SetLayersFrame(LayerVypocet, LayerVypocetVystup, Frame);
  };
  vypocet.Finish = Connect;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "Desktop1", false, 0, DesktopModeFrame(Connect)},
      {kModeRozhrani, "TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani", false, 0,
       InputModeFrame<TSubForm_Profil2D>(kModeRozhrani, LayerProfil, true)},
      {kModeNasep, "TB_Nasep", "Násep", "MI_Data_Nasep", true, 0, nasep},
      {kModeZarez, "TB_Zarez", "Zářez", "MI_Data_Zarez", true, 0, InputModeFrame<TSubForm_Zarez>(kModeZarez, LayerZarez, true)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false, {}, AsMade)},
      {kModeTuhaTelesa, "TB_TuhaTelesa", "Tuhá tělesa", "MI_Data_TuhaTelesa", false, 0, SoilsModeFrame(true, {}, AsMade)},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "Piazen1", true, 0,
       InputModeFrame<TSubForm_Prirazeni2D>(kModePrirazeni, LayerPrirazeni, false)},
      {kModeKotvy, "TB_Kotvy", "Kotvy", "Kotvy1", true, 0,
       InputModeFrame<TSubForm_Kotvy2D>(
           kModeKotvy, LayerKotvy, false, [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kStabKotvyColumns; },
           [](TSubForm_Kotvy2D& Frame) { Frame.SetColumns(kStabKotvyColumns); })},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "Piten1", true, 0,
       InputModeFrame<TSubForm_Pritizeni>(kModePritizeni, LayerPritizeni, false,
                                          [this](TSubForm_Pritizeni& Frame) {
                                            LayerPritizeni->Kinds = kStabPritizeniKinds;
                                            Frame.SetKinds(kStabPritizeniKinds);
                                          })},
      {kModeVoda, "TB_Voda", "Voda", "Voda1", true, 0, voda},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "Vsledky1", true, 0, vypocet},
  };
  kind.Panels = {{"TW_Daridovuv", "Data", nullptr, "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Stab";
  kind.AboutName = "MI_Napoveda_OStab";
  kind.AboutCaption = "O aplikaci...";
  kind.AppName = kStabAppName;
  kind.File = TFileSideKind{kStabFileKind, kStabFileVersion, TStabBase::StaticClass(), "qst", ".Q11",
                            "Soubory QEL Daridovuv (*.qst)|*.qst|Soubory QEL Dos (*.q11)|*.q11",
                            "Soubory QEL Daridovuv (*.qst)|*.qst", kStabAppName, kStabConverter, kUnit, 5, "Daridovuv"};
  kind.StageCaption = "Fáze budování";
  kind.StageLabel = " Fáze budování: ";
  kind.CoordinatePanels = true;
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  // The hidden result view beside the canvas.
  GDEClientVysledky = new TGDEClient(this);
  GDEClientVysledky->SetGDEAdmin(GDEAdmin);
  SV_Vysledky = new TSchemaView(PN_Desktop);
  SV_Vysledky->setObjectName(QStringLiteral("SV_Vysledky"));
  PN_Desktop->layout()->addWidget(SV_Vysledky);
  static_cast<QHBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SV_Vysledky, 1);
  SV_Vysledky->hide();
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  GDEClientVysledky->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    InitializeResultWorld(W, A);
  };
  GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(true, L, A);
  };
  GDEClientVysledky->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(false, L, A);
  };
  SV_Vysledky->SetSchema(GDEClientVysledky);
  // While a view paints, the hourglass.
  for (TSchemaView* view : {SchemaView, SV_Vysledky}) {
    view->OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
    view->OnEndPaint = [](auto&&...) { QApplication::restoreOverrideCursor(); };
  }
  GDEAdmin->OnSetupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool) {
    if (Info.Mode == 2) CanLeaveMode();
  };
  // An add or a user mode that the user cancels ends an entry of the current frame.
  GDEAdmin->OnCanCancel = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool& Result) {
    Result = (Info.Mode == 3 || Info.Mode == 4) ? CanLeaveMode() : true;
  };
  // Every active layer takes the mouse; the stage interfaces keep theirs.
  ActiveLayersTakeClicks = true;

  // The data files: dialogs, recent files and folders, old data.
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TStabBase>(static_cast<TStabBase*>(Document.release())));
  };
  hooks.NewDocument = [] {
    auto document = std::make_unique<TStabBase>();
    document->SetWorldRange(-15, 15);
    return std::unique_ptr<TQLBase>(std::move(document));
  };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedStabData(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView, SV_Vysledky}, GDESchema);
    RefreshSchema();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window's size: the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 525, 650, 700, 774, 850, 650},
                    {240, 240, 240, 142, 200, 160, 163, 240, 200});
  TW_Daridovuv = ModeDocks.front();
  LayerKeepingClicks = LayerRozhrani;

  // The interface export only on request of the command line.
  const std::vector<std::string> args = CommandLineArgs();
  QString first = args.size() > 1 ? QString::fromStdString(args[1]) : QString();
  MI_Soubor_ExportovatRozhrani->setVisible(first.toUpper() == QStringLiteral("EXPORTROZHR"));
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  LayerRozhrani->SetInterfaces(nullptr);
  SV_Vysledky->SetSchema(nullptr);
  GDEClientVysledky->SetGDEAdmin(nullptr);
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  ActExportDXF = MakeAction(*this, "ExportDXF", "Export do &DXF...", [this] { ExportDXFExecute(); });
  MI_Soubor_ExportovatRozhrani = MakeAction(*this, "MI_Soubor_ExportovatRozhrani", "E&xportovat rozhraní...",
                                            [this] { ExportovatRozhraniClick(); });
  return {ActTextovyTisk, ActGrafickyTisk, ActExportDXF, MI_Soubor_ExportovatRozhrani};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, false); }

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  // The auxiliary layer: world limits, scale and reference plane.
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
  LayerKotvy = static_cast<TLayer_Kotvy2D*>(layers.AddLayer(TLayer_Kotvy2D::StaticClass()));
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVoda = static_cast<TLayer_Voda2D*>(layers.AddLayer(TLayer_Voda2D::StaticClass()));
  TQelNastaveni* analysisSettings = nullptr;
  AnalysisConnection().CreateLayers(*GDESchema, LayerVypocet, LayerVypocetVystup, analysisSettings);
  if (LayerVypocet) LayerVypocet->SetItemClass(icLinies);
  LayerPritizeni->Kinds = kStabPritizeniKinds;
  LayerKotvy->Properties = kStabKotvyColumns;
  // The stage interfaces and the assignment are drawn with the interfaces' settings.
  LayerRozhrani->Settings = LayerProfil->Settings;
  LayerPrirazeni->Settings = LayerProfil->Settings;
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
  Desktop->Add(LayerKotvy->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  if (analysisSettings) Desktop->Add(analysisSettings);
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::ReinitializeWorld() {
  GDEClient->InitializeWorld(SchemaView->GetWorld());
  SchemaView->update();
}

void TForm_Main::SetDocument(std::unique_ptr<TStabBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  LayerRozhrani->SetInterfaces(nullptr);
  // The layers leave the old document before it goes.
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TStabBase* doc = FDocument.get();
  if (doc) {
    doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
    for (std::int32_t i = doc->GetFazeList().GetBaseIndex(); i <= doc->GetFazeList().GetLastIndex(); ++i)
      doc->GetFazeList().GetFaze(i)->GetKotvy().Druhy = kStabKotvyColumns;
  }
  BindLayers(doc);
  ApplyPaperColor({SchemaView, SV_Vysledky}, GDESchema);
  if (!doc) return;
  RebuildStageButtons();
  UpdateRulers();
  // The start mode.
  TStabFaze* stage = doc->GetAktStabFaze();
  if (StagePosition() == 1)
    ModeButtons[kModeRozhrani]->click();
  else if (stage && !StageHasCut(*stage))
    ModeButtons[kModeNasep]->click();
  else
    ModeButtons[kModeZarez]->click();
}

void TForm_Main::BindLayers(TStabBase* Document) {
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerNasep->SetDocument(Document);
  LayerVrstvyNaspu->SetDocument(Document);
  LayerZarez->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerKotvy->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  AnalysisConnection().SetLayersDocument(LayerVypocet, LayerVypocetVystup, Document);
}

void TForm_Main::UpdateRulers() {
  if (!FDocument) return;
  TSchemaViewRulers& rulers = SchemaView->Rulers();
  rulers.RulersRange().SetMinX(FDocument->XMin);
  rulers.RulersRange().SetMaxX(FDocument->XMax);
  rulers.SetUnits(QString::fromStdString("[" + LengthUnitName() + "]"));
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::HasBaseData() const { return FDocument && HasBaseInterfaces(*FDocument); }

std::string TForm_Main::MissingDataText() const { return "Není zadáno žádné rozhraní!"; }

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!TProgramWindow::CanEnterMode(Mode)) return false;
  if (FDocument && FDocument->GetAktStabFaze()) {
    const TStabFaze& stage = *FDocument->GetAktStabFaze();
    if (Mode == kModeZarez && StageHasEmbankment(stage)) {
      Error("V aktuální fázi je již zadán násep - nelze v ní zadat zářez!");
      return false;
    }
    if (Mode == kModeNasep && StageHasCut(stage)) {
      Error("V aktuální fázi je již zadán zářez - nelze v ní zadat násep!");
      return false;
    }
  }
  return true;
}

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, 9, FDocument.get());
  Frame.AddPage<TSubForm_NastaveniNasep>(Q("Násep"))->Setup(LayerNasep, LayerNasep->Settings.get(), FDocument.get());
  Frame.AddPage<TSubForm_NastaveniZarez>(Q("Zářez"))->Setup(LayerZarez, LayerZarez->Settings.get(), FDocument.get());
  auto* kotvy = Frame.AddPage<TSubForm_NastaveniKotev>(Q("Kotvy"));
  kotvy->Layer = LayerKotvy;
  kotvy->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), FDocument.get());
  AnalysisConnection().AddSettingsPage(Frame, LayerVypocet);
}

// The stage-interface layer shows the active stage's interfaces, or with Previous the stage
// before it (when there is one) under an embankment or a cut being entered.
void TForm_Main::ShowStageInterfaces(bool Previous) {
  TStabFaze* stage = FDocument ? FDocument->GetAktStabFaze() : nullptr;
  if (Previous) {
    const std::int32_t position = StagePosition();
    if (position > 1) stage = FDocument->GetStabFaze(FDocument->GetFazeList().GetBaseIndex() + position - 2);
  }
  LayerRozhrani->SetInterfaces(stage);
  ShowLayer(LayerRozhrani);
}

void TForm_Main::UpdateLayers() {
  TStabFaze* stage = FDocument ? FDocument->GetAktStabFaze() : nullptr;
  KreslitZadani = CurrentMode() == kModeDesktop ||
                  (CurrentMode() == kModeVypocet && stage && stage->GetVypocty().KreslitVse);
  GDESchema->InvalidateAll();
  switch (CurrentMode()) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeTuhaTelesa:
      HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowStageInterfaces(false);
      ActivateLayers({});
      break;
    case kModeRozhrani:
      HideLayer(LayerRozhrani);
      LayerRozhrani->SetInterfaces(nullptr);
      HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowLayer(LayerProfil);
      ActivateLayers({LayerProfil});
      break;
    case kModeNasep:
      HideLayer(LayerProfil), HideLayer(LayerZarez);
      ShowStageInterfaces(true);
      ShowLayer(LayerNasep), ShowLayer(LayerVrstvyNaspu);
      ActivateLayers({LayerNasep, LayerVrstvyNaspu});
      break;
    case kModeZarez:
      HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu);
      ShowStageInterfaces(true);
      ShowLayer(LayerZarez);
      ActivateLayers({LayerZarez});
      break;
    case kModePrirazeni:
    case kModeKotvy:
    case kModePritizeni:
    case kModeVoda:
    case kModeVypocet: {
      HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowStageInterfaces(false);
      TQelLayer* layer = CurrentMode() == kModePrirazeni ? static_cast<TQelLayer*>(LayerPrirazeni)
                         : CurrentMode() == kModeKotvy   ? static_cast<TQelLayer*>(LayerKotvy)
                         : CurrentMode() == kModePritizeni ? static_cast<TQelLayer*>(LayerPritizeni)
                         : CurrentMode() == kModeVoda      ? static_cast<TQelLayer*>(LayerVoda)
                                                          : LayerVypocet;
      ActivateLayers({layer});
      break;
    }
    case kModeNone:
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  GDESchema->Update();
}

void TForm_Main::TB_Faze_AddClick() {
  if (!FDocument || !CanLeaveMode()) return;
  if (!HasBaseInterfaces(*FDocument)) {
    Error("Není zadáno žádné rozhraní!");
    return;
  }
  TStabFaze* stage = FDocument->AddFaze();
  FDocument->SetAktFaze(stage);
  stage->GetKotvy().Druhy = kStabKotvyColumns;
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
      case kModeKotvy:
      case kModePritizeni:
      case kModeVoda:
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
  QToolButton* tuha = ModeButtons[kModeTuhaTelesa];
  for (QToolButton* b : {zeminy, tuha, rozhrani, nasep, zarez}) b->setEnabled(true);
  if (position <= 1) {
    if (nasep->isChecked() || zarez->isChecked()) rozhrani->click();
    nasep->setEnabled(false);
    zarez->setEnabled(false);
  } else {
    TStabFaze* stage = FDocument->GetAktStabFaze();
    if (rozhrani->isChecked() || nasep->isChecked() || zarez->isChecked() || zeminy->isChecked() || tuha->isChecked()) {
      if (StageHasCut(*stage)) {
        if (CurrentMode() != kModeZarez) zarez->click();
      } else if (StageHasEmbankment(*stage) || rozhrani->isChecked() || zeminy->isChecked() || tuha->isChecked()) {
        if (CurrentMode() != kModeNasep) nasep->click();
      }
    }
    zeminy->setEnabled(false);
    tuha->setEnabled(false);
    rozhrani->setEnabled(false);
  }
  for (std::int32_t mode : {kModeZeminy, kModeTuhaTelesa, kModeRozhrani, kModeNasep, kModeZarez})
    ModeItems[mode]->setEnabled(ModeButtons[mode]->isEnabled());
  if (CurrentMode() != kModeNone) UpdateLayers();
  RefreshSchema();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  // An empty job starts on the square around the origin; a job with a section shows the whole
  // section (with a margin), so that fitting the view and opening a job never cut the crest off.
  TXYRect start{-15, -15, 15, 15};
  const TStabFaze* stage = FDocument ? FDocument->GetAktStabFaze() : nullptr;
  if (stage && stage->GetRozhrani().GetCount() > 0) {
    FDocument->RecomputeYRange();
    const TXYPt a = XYPtToDisplay(TXYPt{FDocument->XMin, FDocument->YMin});
    const TXYPt b = XYPtToDisplay(TXYPt{FDocument->XMax, FDocument->YMax});
    const double margin = 0.08 * std::max(b.X - a.X, b.Y - a.Y);
    if (std::isfinite(margin) && margin > 0) start = TXYRect{a.X - margin, a.Y - margin, b.X + margin, b.Y + margin};
  }
  FitViewWorld(World, AdminProcessing, start, 0, SchemaView);
}

void TForm_Main::InitializeResultWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SV_Vysledky);
}

TLayerAttributes TForm_Main::LocalAttributes(bool Canvas, std::int32_t Layer, TLayerAttributes Attributes) {
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(Layer);
  const bool output = layer && layer == LayerVypocetVystup;
  if (Canvas) return output ? Attributes & ~(laVisible | laPrintable) : Attributes | laPrintable;
  if (output && ModeButtons[kModeVypocet]->isChecked()) return Attributes;
  return Attributes & ~(laVisible | laPrintable);
}

std::int32_t TForm_Main::PomocnyItemCount() { return FDocument ? 3 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TStabBase& doc = *FDocument;
  const TStabFaze* stage = doc.GetAktStabFaze();
  const TQLRozhrani2DList* interfaces = stage ? &stage->GetRozhrani() : nullptr;
  const bool any = interfaces && interfaces->GetCount() > 0;
  const double lowest = (any ? doc.YMin : -15.0) * HeightExaggeration() - (any ? (doc.XMax - doc.XMin) / 30 : 0);
  auto* entry = CurrentMode() == kModeRozhrani && !any ? dynamic_cast<TSubForm_Profil2D*>(CurrentFrame()) : nullptr;
  DrawModelLimitsItem(*World, Item, doc, interfaces, doc.YMin, lowest, entry != nullptr,
                      entry ? entry->NewRow.get() : nullptr, 3);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  if (ModeButtons[kModeVypocet]->isChecked()) {
    SV_Vysledky->show();
    PrintSchemaViews(GDEClient, GDEClientVysledky, &Conversions, UnitsRect(Margins, unMM), 1, 1, false, false);
    SV_Vysledky->hide();
  } else {
    TProgramWindow::PrintGraphic(Conversions, Margins);
  }
}

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

bool TForm_Main::ProfileCopyAllowed() { return FDocument && FDocument->AktFaze && StagePosition() == 1; }

void TForm_Main::ExportDXFExecute() {
  if (FDocument && FDocument->GetAktStabFaze()) WriteDxf(FDocument->GetAktStabFaze());
}

void TForm_Main::ExportovatRozhraniClick() {
  if (FDocument) AnalysisConnection().ExecuteExport(this, *FDocument);
}

}  // namespace velt::stab
