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

#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace velt::stab {

namespace {

constexpr char kUnit[] = "StabZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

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

// Fills in all the callbacks the window uses, so it can call them without testing for an empty
// one. The layers made here are plain ones that take no document and no frame.
TAnalysisConnection DefaultConnection() {
  TAnalysisConnection c;
  c.CreateLayers = [](TGDESchema& Schema, TQelLayer*& Analysis, TQelLayer*& Output, TQelNastaveni*& Settings) {
    Analysis = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TQelLayer::StaticClass()));
    Output = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TQelLayer::StaticClass()));
    // Null tells CreateLayers that there are no analysis settings to store with the desktop.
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

// The connection is looked up anew at each call, so a window that already exists keeps the layers
// it made but uses the default callbacks from now on.
void ResetAnalysisConnection() { AnalysisConnection() = DefaultConnection(); }

// --- Creation -------------------------------------------------------------------------------------

// The mode table: the mode, its tool button, caption and menu item, whether it needs the
// interfaces first, and its frame with the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  using enum TFrameFinish;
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
  // The layer pointers are read when the callback runs and not when the table is built, because
  // the lambda captures the window and not their values.
  vypocet.Connect = [this](QWidget* Frame) {
    AnalysisConnection().SetLayersFrame(LayerVypocet, LayerVypocetVystup, Frame);
  };
  vypocet.Finish = Connect;
  kind.Modes = {DesktopModeRow("Desktop1")};
  AppendModeRows(kind.Modes, SectionModeRows());
  AppendModeRows(kind.Modes, {
      SoilsModeRow(kModeZeminy),
      RigidBodiesModeRow(kModeTuhaTelesa),
      AssignmentModeRow(kModePrirazeni, true, "Piazen1"),
      {kModeKotvy, "TB_Kotvy", "Kotvy", "Kotvy1", true, 0,
       InputModeFrame<TSubForm_Kotvy2D>(
           kModeKotvy, LayerKotvy, false, [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kStabKotvyColumns; },
           [](TSubForm_Kotvy2D& Frame) { Frame.SetColumns(kStabKotvyColumns); })},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "Piten1", true, 0,
       SurchargeModeFrame(kModePritizeni)},
      {kModeVoda, "TB_Voda", "Voda", "Voda1", true, 0, WaterModeFrame(kModeVoda)},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "Vsledky1", true, 0, vypocet},
  });
  kind.Panels = {DataPanel("TW_Daridovuv", nullptr)};
  kind.MenuBarName = "MM_Stab";
  kind.AboutName = "MI_Napoveda_OStab";
  kind.AppName = kStabAppName;
  kind.File = TFileSideKind{kStabFileKind, kStabFileVersion, TStabBase::StaticClass(), "qst", ".Q11",
                            ProgramFilesFilter("qst") + "|" + OldDataFilesFilter(".Q11"),
                            ProgramFilesFilter("qst"), kStabAppName, kStabConverter, kUnit, 5, "Daridovuv"};
  SetStageToolbar(kind);
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TSectionWindow(Parent) {
  RefreshedModes = {kModeNasep, kModeZarez, kModeKotvy, kModePritizeni, kModeVoda, kModeVypocet};
  FirstStageModes = {kModeZeminy, kModeTuhaTelesa};
  // The hidden result view beside the canvas.
  GDEClientVysledky = new TGDEClient(this);
  // The result client uses the same administrator as the canvas, so both views are offered the
  // same layers and differ by the attributes LocalAttributes returns for them.
  GDEClientVysledky->SetGDEAdmin(GDEAdmin);
  SV_Vysledky = new TSchemaView(PN_Desktop);
  SV_Vysledky->setObjectName(QStringLiteral("SV_Vysledky"));
  PN_Desktop->layout()->addWidget(SV_Vysledky);
  // The cast requires the desktop panel to have a horizontal box layout; with another layout class
  // here the call would be invalid.
  static_cast<QHBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SV_Vysledky, 1);
  SV_Vysledky->hide();
  GDEClientVysledky->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    InitializeResultWorld(W, A);
  };
  // The two attribute callbacks differ in their first argument: true stands for the canvas, false
  // for the result view.
  GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(true, L, A);
  };
  GDEClientVysledky->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    A = LocalAttributes(false, L, A);
  };
  SV_Vysledky->SetSchema(GDEClientVysledky);
  HourglassWhilePainting(*SV_Vysledky);

  // The data files: dialogs, recent files and folders, old data. The file side reads and imports
  // only this program's documents.
  TFileSideHooks hooks = SectionDocumentHooks<TStabBase>(
      FDocument, [this](std::unique_ptr<TStabBase> Document) { SetDocument(std::move(Document)); });
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedStabData(Name);
  };
  // The edit window's size: the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 525, 650, 700, 774, 850, 650},
                    {240, 240, 240, 142, 200, 160, 163, 240, 200});
  // Has to follow CreateWindowParts, which receives the table with this one panel; before that
  // there is no dock to take.
  TW_Daridovuv = ModeDocks.front();

  // The interface export only on request of the command line.
  const std::vector<std::string> args = CommandLineArgs();
  // The argument at index 0 is skipped, and the comparison ignores case, so "exportrozhr" shows
  // the menu item as well. Without an argument the text is empty and the item stays hidden.
  QString first = args.size() > 1 ? QString::fromStdString(args[1]) : QString();
  // The action is created in FileOutputActions, so this line depends on the menus having been
  // built by then.
  MI_Soubor_ExportovatRozhrani->setVisible(first.toUpper() == QStringLiteral("EXPORTROZHR"));
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  // The layers let go of the document while it still exists: FDocument is a member and is freed
  // only after this body has ended.
  BindLayers(nullptr);
  // The view is detached from its client before the client leaves the administrator, the reverse
  // of the order in the constructor.
  SV_Vysledky->SetSchema(nullptr);
  GDEClientVysledky->SetGDEAdmin(nullptr);
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  // The actions are made before the list is put together, since the list copies their pointers.
  // Its order is the order in which they are handed to the menu.
  MakeExportDXFAction("Export do &DXF...");
  MI_Soubor_ExportovatRozhrani = MakeAction(*this, "MI_Soubor_ExportovatRozhrani", "E&xportovat rozhraní...",
                                            [this] { ExportovatRozhraniClick(); });
  return {ActTextovyTisk, ActGrafickyTisk, ActExportDXF, MI_Soubor_ExportovatRozhrani};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, false); }

void TForm_Main::CreateLayers() {
  // The drawing order: the common layer before the auxiliary one.
  AddCommonLayer();
  AddPomocnyLayer();
  AddInterfaceLayers();
  AddSectionLayers();
  AddLayer(LayerPrirazeni);
  AddLayer(LayerKotvy);
  AddSurchargeLayer(kStabPritizeniKinds);
  AddLayer(LayerVoda);
  // The connection fills this through a reference; with the default one it stays null and no
  // settings are added below.
  TQelNastaveni* analysisSettings = nullptr;
  AnalysisConnection().CreateLayers(*GDESchema, LayerVypocet, LayerVypocetVystup, analysisSettings);
  if (LayerVypocet) LayerVypocet->SetItemClass(icLinies);
  LayerKotvy->Properties = kStabKotvyColumns;

  // The order of the settings chunks in the data file.
  AddSectionSettings();
  Desktop->Add(LayerKotvy->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  // The analysis settings come last and may be missing. Being last, their absence does not shift
  // the chunks before them.
  if (analysisSettings) Desktop->Add(analysisSettings);
  ModeLayers = {{kModePrirazeni, LayerPrirazeni},
                {kModeKotvy, LayerKotvy},
                {kModePritizeni, LayerPritizeni},
                {kModeVoda, LayerVoda},
                {kModeVypocet, LayerVypocet}};
}

// --- Document ---------------------------------------------------------------------------------------

std::vector<TCustomStaticSchemaView*> TForm_Main::PaperViews() const { return {SchemaView, SV_Vysledky}; }

// The window takes ownership of the document; callers such as the driver get only a plain pointer
// back from GetDocument.
void TForm_Main::SetDocument(std::unique_ptr<TStabBase> Document) { InstallDocument(FDocument, std::move(Document)); }

// The same constant goes to the stage here, to the layer in CreateLayers and to the frame in
// WindowKind. A change of the anchor columns has to reach all three, or the stage and the grid
// would disagree about them.
void TForm_Main::SetUpStage(TQLFaze2D& Stage) { Stage.GetKotvy().Druhy = kStabKotvyColumns; }

void TForm_Main::BindProgramLayers(TQLBase2D* Document) {
  // The cast relies on the file side reading only documents of this program. A null document stays
  // null through it, which is how the layers are released.
  auto* document = static_cast<TStabBase*>(Document);
  LayerKotvy->SetDocument(document);
  AnalysisConnection().SetLayersDocument(LayerVypocet, LayerVypocetVystup, document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, 9, FDocument.get());
  Frame.AddPage<TSubForm_NastaveniNasep>(Q("Násep"))->Setup(LayerNasep, LayerNasep->Settings.get(), FDocument.get());
  Frame.AddPage<TSubForm_NastaveniZarez>(Q("Zářez"))->Setup(LayerZarez, LayerZarez->Settings.get(), FDocument.get());
  auto* kotvy = Frame.AddPage<TSubForm_NastaveniKotev>(Q("Kotvy"));
  // This page and the surcharge page have no Setup call, so the layer has to be assigned before
  // LoadControls fills the controls.
  kotvy->Layer = LayerKotvy;
  kotvy->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), FDocument.get());
  // Adds no page while the default connection is in place, as its callback is empty.
  AnalysisConnection().AddSettingsPage(Frame, LayerVypocet);
}

void TForm_Main::UpdateLayers() {
  TStabFaze* stage = FDocument ? FDocument->GetAktStabFaze() : nullptr;
  // The whole input is drawn on the desktop, and in the analysis mode only if the active stage
  // asks for it with KreslitVse. Without a document there is no stage, and the second condition is
  // false.
  KreslitZadani = CurrentMode() == kModeDesktop ||
                  (CurrentMode() == kModeVypocet && stage && stage->GetVypocty().KreslitVse);
  GDESchema->InvalidateAll();
  const std::int32_t mode = CurrentMode();
  // A mode beyond the table raises internal error 4 before any layer is switched. With kModeNone
  // the active layers are left as they are, though the schema is still redrawn.
  if (mode >= kModeCount) RaiseInternalError(kUnit, 4);
  if (mode != kModeNone) ActivateLayers(ShowModeLayers(mode));
  GDESchema->Update();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeResultWorld(TWorld* World, bool& AdminProcessing) {
  // The rectangle is a square of 202 units centred on the origin, from -101 to 101 in both
  // directions, and does not depend on the document.
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SV_Vysledky);
}

// Splits the shared layers between the two views. On the canvas the output layer loses the visible
// and printable bits, while the other layers gain the printable bit and keep their visibility. In
// the result view the output layer keeps its attributes as long as the analysis button is checked,
// and everything else is hidden.
TLayerAttributes TForm_Main::LocalAttributes(bool Canvas, std::int32_t Layer, TLayerAttributes Attributes) {
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(Layer);
  // The test for null matters when the connection made no output layer: an index without a layer
  // would otherwise compare equal to it, null with null.
  const bool output = layer && layer == LayerVypocetVystup;
  if (Canvas) return output ? Attributes & ~(laVisible | laPrintable) : Attributes | laPrintable;
  if (output && ModeButtons[kModeVypocet]->isChecked()) return Attributes;
  return Attributes & ~(laVisible | laPrintable);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  if (ModeButtons[kModeVypocet]->isChecked()) {
    // The result view is hidden in normal work and is shown just for the print, so that it takes
    // its place beside the canvas and has a size to print from.
    SV_Vysledky->show();
    // The canvas, narrowed by the result view, shows the whole section again before it prints.
    FollowModelNow();
    // The margins arrive in millimetres and are converted to the units of the print. Both clients
    // go into one job, the canvas first and the results second.
    PrintSchemaViews(GDEClient, GDEClientVysledky, &Conversions, UnitsRect(Margins, unMM), 1, 1, false, false);
    SV_Vysledky->hide();
  } else {
    // In the other modes there are no results to place beside the section, so the inherited
    // printing of the canvas is enough.
    TProgramWindow::PrintGraphic(Conversions, Margins);
  }
}

void TForm_Main::ExportovatRozhraniClick() {
  // Without a document the click does nothing, because the callback takes the document by
  // reference and needs an existing one.
  if (FDocument) AnalysisConnection().ExecuteExport(this, *FDocument);
}

}  // namespace velt::stab
