#include "ZirerZ_Main.h"

#include "Dlg_ObecnaData.h"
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
#include "QLN_Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "QL_Clipboard.h"
#include "QL_ProfilConnect.h"
#include "QL_Vystup_Supp.h"
#include "RCClass.h"
#include "RCFormCheck.h"
#include "RCHelpMenu.h"
#include "TLN_Pages.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "TLZ_Voda.h"
#include "VGLViewD.h"
#include "VglTisk.h"
#include "ZXAbout.h"
#include "Zirer_Base.h"
#include "ZirerZ_TvarKce.h"
#include "ZirerZ_Vypocet.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include "Zirer_Import.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velt::zirer {

namespace {

constexpr char kUnit[] = "ZirerZ_Main";

struct TModeRow {
  const char* Button;
  const char* Caption;
  const char* Item;
};

// The mode table: tool button, caption and menu item of each mode.
constexpr std::array<TModeRow, kModeCount> kModes = {{
    {"TB_Desktop", "Desktop", "Desktop1"},
    {"TB_Profil1D", "Profil", "Profil1"},
    {"TB_Zeminy", "Zeminy", "Zeminy1"},
    {"TB_Prirazeni", "Přiřazení", "Piazen1"},
    {"TB_Geometrie", "Geometrie", "Geometrie1"},
    {"TB_Riruz", "Vuver", "Tern1"},
    {"TB_Voda", "Voda", "Voda1"},
    {"TB_Pritizeni", "Přitížení", "Piten1"},
    {"TB_Nastaveni", "Nastavení", "Nastaven1"},
    {"TB_Vypocet", "Výpočet", "Vsledky1"},
}};

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// What this program's file side is: its data file, old data and converter, its settings name.
TFileSideKind ZirerFileKind() {
  return {kZirerFileKind,
          kZirerFileVersion,
          TZirerBase::StaticClass(),
          "qtl",
          ".QE3",
          "Soubory QEL Zirer (*.qtl)|*.qtl|Soubory QEL Dos (*.qe3)|*.qe3",
          "Soubory QEL Zirer (*.qtl)|*.qtl",
          kZirerAppName,
          kZirerConverter,
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

void HideLayer(TCustomGDESchemaLayer* Layer) {
  if (!Layer) return;
  if (Layer->GetVisible()) Layer->Invalidate();
  Layer->SetVisibleFlag(false);
  Layer->SetAttributes(Layer->Attributes() & ~laPrintable);
}

void ShowLayer(TCustomGDESchemaLayer* Layer) {
  if (!Layer) return;
  const bool hidden = !Layer->GetVisible();
  Layer->SetVisibleFlag(true);
  Layer->SetAttributes(Layer->Attributes() | laPrintable);
  if (hidden) Layer->Invalidate();
}

}  // namespace

bool TForm_Main::ClipboardInColor = false;

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : QMainWindow(Parent), Desktop(std::make_unique<TNastaveniDesktop>()) {
  setObjectName(QStringLiteral("Form_Main"));
  RegisterGDEEntryMachines();
  resize(1100, 760);

  if (auto* admin = GetPrintAdmin()) {
    admin->RegisterTextProvider(0, this);
    admin->RegisterTextProvider(1, this);
  }

  GDESchema = new TGDESchema(this);
  GDEAdmin = new TGDEAdmin(this);
  GDEAdmin->SetGDESchema(GDESchema);
  GDEClient = new TGDEClient(this);
  GDEClient->SetGDEAdmin(GDEAdmin);
  SchemaView = new TSchemaView(this);
  SchemaView->setObjectName(QStringLiteral("SchemaView"));
  setCentralWidget(SchemaView);
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  SchemaView->SetSchema(GDEClient);

  ReadRegFlag(kZirerAppName, "1.0", "ClipboardInColor", ClipboardInColor);

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TZirerBase>(static_cast<TZirerBase*>(Document.release())));
  };
  // A new document keeps its defaults.
  hooks.NewDocument = [] { return std::make_unique<TZirerBase>(); };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedZirerData(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  FileSide = std::make_unique<TQLFileSide>(*this, ZirerFileKind(), *Desktop, std::move(hooks));

  TW_Buttony = new QDockWidget(Q("Data"), this);
  TW_Buttony->setObjectName(QStringLiteral("TW_Buttony"));
  addDockWidget(Qt::RightDockWidgetArea, TW_Buttony);
  CreateModeButtons();

  const TEditDock editDock = CreateEditDock(*this);
  TW_Edit = editDock.Edit;
  TP_Edit = editDock.Toolbar;
  TB_Editace = editDock.Button;

  TP_Soubory = new QToolBar(Q("Soubory"), this);
  TP_Soubory->setObjectName(QStringLiteral("TP_Soubory"));
  addToolBar(Qt::TopToolBarArea, TP_Soubory);
  ToolbarZoomMove = new TToolbarZoomMove(this);
  ToolbarZoomMove->setObjectName(QStringLiteral("ToolbarZoomMove"));
  addToolBar(Qt::TopToolBarArea, ToolbarZoomMove);
  GDEAdmin->GDEToolbars().SetZoomMove(ToolbarZoomMove);

  SB_Main = new QStatusBar(this);
  SB_Main->setObjectName(QStringLiteral("SB_Main"));
  setStatusBar(SB_Main);

  CreateMenus();
  CreateLayers();

  // The edit window holds the largest frame of the modes.
  FrameWidth = std::max({525, 525, 525, 400, 640, 525, 774, 637, 750});
  FrameHeight = std::max({142, 142, 200, 150, 193, 220, 163, 200, 240});
  TW_Edit->widget()->setMinimumSize(FrameWidth, FrameHeight);

  GDEAdmin->SetActiveClient(GDEClient);

  Timer = new QTimer(this);
  Timer->setInterval(250);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  Timer->start();

  BB_OK->setEnabled(false);
  BB_Storno->setEnabled(false);
  FileSide->Loaded({BB_OK, BB_Storno, TW_Buttony, TP_Soubory});
}

TForm_Main::~TForm_Main() {
  // The recent files store while the window's members live.
  StoreComponents(this);
  Timer->stop();
  disconnect(TW_Edit, nullptr, this, nullptr);
  if (auto* admin = GetPrintAdmin()) {
    admin->RegisterTextProvider(0, nullptr);
    admin->RegisterTextProvider(1, nullptr);
  }
  WriteRegFlag(kZirerAppName, "1.0", "ClipboardInColor", ClipboardInColor ? 1 : 0);
  // Frames first: they refer to the layers and the document.
  FreeCurrentFrame();
  BindLayers(nullptr);
  GDEAdmin->GDEToolbars().SetZoomMove(nullptr);
  SchemaView->SetSchema(nullptr);
  GDEClient->SetGDEAdmin(nullptr);
  GDEAdmin->SetGDESchema(nullptr);
  if (::LayerCommon == LayerCommon) ::LayerCommon = nullptr;
  if (::LayerRiruz == LayerRiruz) ::LayerRiruz = nullptr;
  if (::LayerVoda == LayerVoda) ::LayerVoda = nullptr;
  if (::LayerZirerVypocet == LayerVypocet) ::LayerZirerVypocet = nullptr;
}

void TForm_Main::CreateModeButtons() {
  TD_Right = new QWidget(TW_Buttony);
  TD_Right->setObjectName(QStringLiteral("TD_Right"));
  auto* layout = new QVBoxLayout(TD_Right);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  auto* group = new QButtonGroup(TD_Right);
  group->setExclusive(true);
  for (std::int32_t mode = 0; mode < kModeCount; ++mode) {
    auto* button = new QToolButton(TD_Right);
    button->setObjectName(QString::fromLatin1(kModes[mode].Button));
    button->setText(Q(kModes[mode].Caption));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->addButton(button, mode);
    layout->addWidget(button);
    ModeButtons[mode] = button;
    connect(button, &QToolButton::clicked, this, [this, mode] { ModeClick(mode); });
  }
  layout->addSpacing(12);
  BB_OK = new QPushButton(QStringLiteral("OK"), TD_Right);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(Q("Storno"), TD_Right);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  layout->addWidget(BB_OK);
  layout->addWidget(BB_Storno);
  BB_OK->hide();
  BB_Storno->hide();
  layout->addStretch(1);
  TW_Buttony->setWidget(TD_Right);
}

void TForm_Main::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MM_Zirer"));
  auto action = [this](QMenu* Menu, const char* Name, const char* Text, auto Slot) {
    QAction* a = Menu->addAction(Q(Text));
    a->setObjectName(QString::fromLatin1(Name));
    connect(a, &QAction::triggered, this, Slot);
    return a;
  };

  // The output commands stand in both file menus.
  ActTextovyTisk = MakeAction(*this, "TextovyTisk", "&Textový výstup...", [this] { TextovyTiskExecute(); });
  ActGrafickyTisk = MakeAction(*this, "GrafickyTisk", "&Grafický výstup...", [this] { GrafickyTiskExecute(); });
  FileSide->CreateMenus(*bar, *TP_Soubory, {ActTextovyTisk, ActGrafickyTisk}, {ActTextovyTisk, ActGrafickyTisk});

  QMenu* upravy = bar->addMenu(Q("Ú&pravy"));
  ActCopyImage = action(upravy, "CopyImage", "Kopírovat &obrázek", [this] { CopyImageExecute(); });
  ActCopyImage->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  ActCopy = action(upravy, "Copy", "&Kopírovat profil", [this] { CopyExecute(); });
  ActPaste = action(upravy, "Paste", "&Vložit profil", [this] { PasteExecute(); });

  QMenu* data = bar->addMenu(Q("&Data"));
  data->setObjectName(QStringLiteral("MI_Data"));
  for (std::int32_t mode = 0; mode < kModeCount; ++mode)
    ModeItems[mode] = action(data, kModes[mode].Item, kModes[mode].Caption, [this, mode] { ModeClick(mode); });
  data->addSeparator();
  action(data, "MI_Data_PopisProjektu", "Popis pro&jektu...", [this] { PopisProjektuClick(); });

  QMenu* nastaveni = bar->addMenu(Q("&Nastavení"));
  nastaveni->setObjectName(QStringLiteral("MI_Nastaveni"));
  QMenu* panely = nastaveni->addMenu(Q("&Panely nástrojů"));
  auto toggle = [this, panely](const char* Name, const char* Text, QWidget* Target) {
    QAction* a = panely->addAction(Q(Text));
    a->setObjectName(QString::fromLatin1(Name));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, Target, &QWidget::setVisible);
    return a;
  };
  toggle("MI_Nastaveni_PanelyNastroju_Soubory", "&Soubory", TP_Soubory);
  MI_Zobrazeni = toggle("MI_Nastaveni_PanelyNastroju_Zobrazeni", "&Zobrazení", ToolbarZoomMove);
  toggle("MI_Nastaveni_PanelyNastroju_Data", "&Data", TW_Buttony);
  QMenu* schranka = nastaveni->addMenu(Q("&Schránka"));
  MI_Nastaveni_Schranka_Barvy = schranka->addAction(Q("&Kopírovat obrázek barevně"));
  MI_Nastaveni_Schranka_Barvy->setCheckable(true);
  connect(MI_Nastaveni_Schranka_Barvy, &QAction::triggered, this, [] { ClipboardInColor = !ClipboardInColor; });
  connect(schranka, &QMenu::aboutToShow, this, [this] { MI_Nastaveni_Schranka_Barvy->setChecked(ClipboardInColor); });
  AddPrintSetupMenu(nastaveni);

  QMenu* napoveda = bar->addMenu(Q("Nápo&věda"));
  QAction* obsah = napoveda->addAction(Q("&Obsah"));
  obsah->setObjectName(QStringLiteral("MI_NapovedaObsah"));
  QAction* separator = napoveda->addSeparator();
  InitHelpMenu(obsah, separator);
  action(napoveda, "MI_Napoveda_OZirer", "O aplikaci &Zirer...", [this] {
    const QStringList lines{QString::fromStdString("* " + GetAppTitle() + " *")};
    ShowAboutBox(&lines, QString(), this);
  });
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerTvarKce = static_cast<TLayer_Zirer_TvarKce*>(layers.AddLayer(TLayer_Zirer_TvarKce::StaticClass()));
  LayerRiruz = static_cast<TLayer_Riruz*>(layers.AddLayer(TLayer_Riruz::StaticClass()));
  ::LayerRiruz = LayerRiruz;
  LayerVoda = static_cast<TLayer_Voda*>(layers.AddLayer(TLayer_Voda::StaticClass()));
  ::LayerVoda = LayerVoda;
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVypocet = static_cast<TLayer_ZirerVypocet*>(layers.AddLayer(TLayer_ZirerVypocet::StaticClass()));
  ::LayerZirerVypocet = LayerVypocet;
  // Shown only in the analysis mode.
  HideLayer(LayerVypocet);
  LayerPritizeni->Kinds = kZirerPritizeniKinds;
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerTvarKce->Settings.get());
  Desktop->Add(LayerRiruz->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  if (!FShown) {
    FShown = true;
    FirstShow();
  }
}

void TForm_Main::FirstShow() {
  FileSide->OpenFirstFileParam();
  if (!FDocument) {
    // A new document keeps its defaults.
    SetDocument(std::make_unique<TZirerBase>());
    SetFileName("");
  }
  QTimer::singleShot(0, this, [this] { ReinitializeWorld(); });
}

void TForm_Main::closeEvent(QCloseEvent* Event) {
  bool close = false;
  try {
    close = FileSide->CloseQuery();
  } catch (const std::exception& e) {
    Error(e.what());
  }
  if (!close) {
    Event->ignore();
    return;
  }
  QMainWindow::closeEvent(Event);
}

void TForm_Main::ReinitializeWorld() {
  // Fitted to the whole drawing, keeping the axes the world was initialised with.
  GDEClient->ReinitializeWorld(SchemaView->GetWorld());
  SchemaView->update();
}

void TForm_Main::FreeCurrentFrame() {
  if (FCurrentMode != kModeNone) LeaveMode(FCurrentMode);
  if (FCurrentFrame) {
    FCurrentFrame->hide();
    delete FCurrentFrame;
    FCurrentFrame = nullptr;
  }
}

void TForm_Main::SetDocument(std::unique_ptr<TZirerBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  FreeCurrentFrame();
  BindLayers(nullptr);
  FDocument = std::move(Document);
  FCurrentMode = kModeNone;
  TZirerBase* doc = FDocument.get();
  if (doc) doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  BindLayers(doc);
  ApplyPaperColor({SchemaView}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TZirerBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerTvarKce->SetDocument(Document);
  LayerRiruz->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::ModeClick(std::int32_t Mode) {
  if (Mode < 0 || Mode >= kModeCount) RaiseInternalError(kUnit, 4);
  if (!FDocument) return;
  // The current mode keeps its frame and whatever the user has entered in it.
  if (Mode == FCurrentMode && FCurrentFrame) {
    PressModeButton(FCurrentMode);
    return;
  }
  QWidget* frame = CreateFrame(Mode);
  SelectFrame(frame, Mode);
}

QWidget* TForm_Main::CreateFrame(std::int32_t Mode) {
  QWidget* parent = TW_Edit->widget();
  TZirerBase* doc = FDocument.get();
  QWidget* frame = nullptr;
  switch (Mode) {
    case kModeDesktop: {
      auto* f = new TSubForm_NastaveniKresby(parent);
      frame = f;
      SetupDesktopFrame(*f);
      break;
    }
    case kModeProfil: {
      auto* f = new TSubForm_Profil1D(parent);
      frame = f;
      f->Layer = LayerProfil;
      f->PrirazeniLayer = LayerPrirazeni;
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(doc);
      break;
    }
    case kModeZeminy: {
      auto* f = new TSubForm_Zeminy(parent);
      frame = f;
      // The set the document's reports use.
      doc->SetReportKinds();
      f->Setup(doc->GetZeminy().ParamSet, false);
      f->SetBase(doc);
      break;
    }
    case kModePrirazeni: {
      auto* f = new TSubForm_Prirazeni1D(parent);
      frame = f;
      f->Layer = LayerPrirazeni;
      f->SetDocument(doc);
      break;
    }
    case kModeGeometrie: {
      auto* f = new TSubForm_Zirer_TvarKce(parent);
      frame = f;
      f->Layer = LayerTvarKce;
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(doc);
      break;
    }
    case kModeRiruz: {
      auto* f = new TSubForm_Riruz(parent);
      frame = f;
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(doc);
      break;
    }
    case kModeVoda: {
      auto* f = new TSubForm_Voda(parent);
      frame = f;
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(doc);
      break;
    }
    case kModePritizeni: {
      auto* f = new TSubForm_Pritizeni(parent);
      frame = f;
      LayerPritizeni->Kinds = kZirerPritizeniKinds;
      f->Layer = LayerPritizeni;
      f->SetKinds(kZirerPritizeniKinds);
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(doc);
      break;
    }
    case kModeNastaveni: {
      auto* f = new TSubForm_Nastaveni(parent);
      frame = f;
      f->SetDocument(doc);
      break;
    }
    case kModeVypocet: {
      auto* f = new TSubForm_ZirerVypocet(parent);
      frame = f;
      f->SetSchema(GDESchema, GDEAdmin, SchemaView);
      f->SetDocument(doc);
      break;
    }
    default:
      RaiseInternalError(kUnit, 4);
  }
  frame->hide();
  // The edit window grows to the largest frame made.
  const QSize minimum = frame->minimumSize();
  FrameWidth = std::max(FrameWidth, minimum.width());
  FrameHeight = std::max(FrameHeight, minimum.height());
  FFrames[Mode] = frame;
  SetModeLayerFrame(Mode, frame);
  return frame;
}

void TForm_Main::SetModeLayerFrame(std::int32_t Mode, QWidget* Frame) {
  switch (Mode) {
    case kModeDesktop:
      LayerCommon->Frame = static_cast<TSubForm_NastaveniKresby*>(Frame);
      break;
    case kModeProfil:
      LayerProfil->Frame = static_cast<TSubForm_Profil1D*>(Frame);
      break;
    case kModePrirazeni:
      LayerPrirazeni->Frame = static_cast<TSubForm_Prirazeni1D*>(Frame);
      break;
    case kModeGeometrie:
      LayerTvarKce->Frame = static_cast<TSubForm_Zirer_TvarKce*>(Frame);
      break;
    case kModeRiruz:
      LayerRiruz->Frame = static_cast<TSubForm_Riruz*>(Frame);
      break;
    case kModeVoda:
      LayerVoda->Frame = static_cast<TSubForm_Voda*>(Frame);
      break;
    case kModePritizeni:
      LayerPritizeni->Frame = static_cast<TSubForm_Pritizeni*>(Frame);
      break;
    case kModeVypocet:
      LayerVypocet->Frame = static_cast<TSubForm_ZirerVypocet*>(Frame);
      break;
    default:
      break;
  }
}

void TForm_Main::SetupDesktopFrame(TSubForm_NastaveniKresby& Frame) {
  TZirerBase* doc = FDocument.get();
  Frame.Views = {SchemaView};
  Frame.Setup(GDESchema, Desktop.get(), doc, doc->GetProgramKind());
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  Frame.AddPage<TSubForm_NastaveniZirer_TvarKce>(Q("Konstrukce"))->Setup(LayerTvarKce, doc);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniZirer_Vypocet>(Q("Výpočet"))->Setup(LayerVypocet, doc);
}

bool TForm_Main::SelectFrame(QWidget* Frame, std::int32_t Mode) {
  if (Frame && Frame == FCurrentFrame) return true;
  // A refused change: the new frame goes, the current mode stays with its button pressed.
  auto refuse = [&] {
    if (Frame && Mode >= 0 && Mode < kModeCount && FFrames[Mode] == Frame && Mode != FCurrentMode) {
      FFrames[Mode] = nullptr;
      SetModeLayerFrame(Mode, nullptr);
    }
    delete Frame;
    if (FCurrentMode != kModeNone) UpdateModeLayers(FCurrentMode);
    else PressModeButton(kModeNone);
    return false;
  };
  // An edit holding a value it cannot take keeps its frame and gets the focus.
  if (FCurrentFrame && !CheckControlsValid(FCurrentFrame)) return refuse();
  if (Mode == kModeVypocet && !CheckInputData()) return refuse();
  if (!Frame) RaiseInternalError(kUnit, 3);
  if (Mode != FCurrentMode && FCurrentMode != kModeNone) LeaveMode(FCurrentMode);
  if (FCurrentFrame) {
    FCurrentFrame->hide();
    delete FCurrentFrame;
  }
  FCurrentFrame = Frame;
  Frame->setWindowFlags(Qt::Widget);
  TW_Edit->widget()->layout()->addWidget(Frame);
  Frame->show();
  const QString caption = Frame->windowTitle().isEmpty() ? Q(kModes[Mode].Caption) : Frame->windowTitle();
  TW_Edit->setWindowTitle(Q("Editace") + QStringLiteral(" - ") + caption);
  TB_Editace->setText(caption);
  TB_Editace->setMinimumWidth(8 * caption.size());
  UpdateModeLayers(Mode);
  SchemaView->SetBorderSize(Mode == kModeVypocet ? TXYRect{2, 12, 10, 16} : TXYRect{2, 2, 2, 2});
  return true;
}

bool TForm_Main::CheckInputData() {
  SB_Main->showMessage(Q("Probíhá kontrola dat..."));
  std::string text;
  if (FDocument) FDocument->CheckData(text);
  SB_Main->clearMessage();
  if (!text.empty()) {
    Error(text);
    return false;
  }
  return true;
}

void TForm_Main::PressModeButton(std::int32_t Mode) {
  for (std::int32_t mode = 0; mode < kModeCount; ++mode) ModeButtons[mode]->setChecked(mode == Mode);
}

void TForm_Main::UpdateModeLayers(std::int32_t Mode) {
  const bool ownColours = Mode == kModeDesktop;
  if (KreslitZadani != ownColours) {
    KreslitZadani = ownColours;
    GDESchema->InvalidateAll();
  }
  std::vector<TQelLayer*> active;
  switch (Mode) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeNastaveni:
      break;
    case kModeProfil:
      active = {LayerProfil, LayerPrirazeni};
      break;
    case kModePrirazeni:
      active = {LayerPrirazeni, LayerProfil};
      break;
    case kModeGeometrie:
      active = {LayerTvarKce};
      break;
    case kModeRiruz:
      active = {LayerRiruz};
      break;
    case kModeVoda:
      active = {LayerVoda};
      break;
    case kModePritizeni:
      active = {LayerPritizeni};
      break;
    case kModeVypocet:
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  PressModeButton(Mode);
  TGDESchemaLayers& layers = GDESchema->Layers();
  if (Mode != kModeVypocet) {
    ActivateLayers(active);
    if (LayerVypocet->GetVisible()) {
      HideLayer(LayerVypocet);
      for (std::int32_t i = 0; i < layers.Count(); ++i)
        if (layers.GetLayer(i) != LayerVypocet) ShowLayer(layers.GetLayer(i));
    }
    ToolbarZoomMove->show();
    MI_Zobrazeni->setEnabled(true);
    MI_Zobrazeni->setChecked(true);
  } else {
    if (!LayerVypocet->GetVisible()) {
      ShowLayer(LayerVypocet);
      for (std::int32_t i = 0; i < layers.Count(); ++i)
        if (layers.GetLayer(i) != LayerVypocet) HideLayer(layers.GetLayer(i));
    }
    // Hidden without the menu item's toggle, which would show it again.
    const bool blocked = MI_Zobrazeni->blockSignals(true);
    MI_Zobrazeni->setChecked(false);
    MI_Zobrazeni->blockSignals(blocked);
    MI_Zobrazeni->setEnabled(false);
    ToolbarZoomMove->hide();
  }
  FCurrentMode = Mode;
  GDESchema->Refresh();
}

void TForm_Main::ActivateLayers(const std::vector<TQelLayer*>& Layers) {
  TGDESchemaLayers& layers = GDESchema->Layers();
  for (TQelLayer* layer : Layers) layer->SetIndex(layers.Count() - 1);
  for (std::int32_t i = 0; i < layers.Count(); ++i) {
    auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
    if (!layer) continue;
    layer->SetActive(std::find(Layers.begin(), Layers.end(), layer) != Layers.end());
    layer->SetAttributes(layer->Attributes() & ~laMouseButton);
  }
  if (!Layers.empty()) Layers.front()->SetAttributes(Layers.front()->Attributes() | laMouseButton);
}

void TForm_Main::LeaveMode(std::int32_t Mode) {
  if (Mode < 0 || Mode >= kModeCount) RaiseInternalError(kUnit, 5);
  FFrames[Mode] = nullptr;
  SetModeLayerFrame(Mode, nullptr);
}

void TForm_Main::RefreshAnalysisFrame() {
  if (FCurrentMode == kModeVypocet)
    if (auto* frame = dynamic_cast<TSubForm_ZirerVypocet*>(FCurrentFrame)) frame->Refresh();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  GDESchema->SetWorldReferenceScale(World);
  const std::int32_t kind = World->Tag();
  if (kind == 0) {
    World->FitWorldRect(TXYRect{-101, -101, 101, 101}, 1, 0, nullptr, nullptr);
    AdminProcessing = false;
  } else if (kind >= 1 && kind <= 3) {
    World->FitWorldRect(SchemaView->GetWorld()->GetWorldRect(), 1, 0, nullptr, nullptr);
    AdminProcessing = false;
  }
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::TextovyTiskExecute() {
  if (!FDocument) return;
  // The output computed every variant into its own report: the frame computes its own again,
  // without repeating the warnings the report holds.
  RunTextOutput(*FDocument, static_cast<report::IReportItem*>(FDocument.get()), OnShowOutput,
                [this] { RefreshAnalysisFrame(); });
}

void TForm_Main::GrafickyTiskExecute() {
  const double margin = ModeButtons[kModeVypocet]->isChecked() ? 20 : 2;
  const TXYRect margins{margin, margin, margin, margin};
  if (OnPrintGraphic) {
    OnPrintGraphic(margins);
  } else {
    // The paper's colour prints white, and white in its place.
    TColorConversions conversions;
    MakeColorConversion(BarvaPozadi, conversions);
    PrintSchemaView(GDEClient, &conversions, UnitsRect(margins, unMM));
  }
  GDESchema->Refresh();
}

void TForm_Main::CopyImageExecute() {
  TColorConversions conversions;
  if (ClipboardInColor)
    MakeColorConversion(BarvaPozadi, conversions);
  else
    SetColorConversions(false, conversions);
  CopySchemaViewToClipboard(SchemaView, &conversions);
  GDESchema->Refresh();
}

void TForm_Main::CopyExecute() {
  if (FDocument) CopyProfilToClipboard(*FDocument);
}

void TForm_Main::PasteExecute() {
  if (!FDocument || !PasteProfilFromClipboard(*FDocument)) return;
  if (auto* zeminy = static_cast<TSubForm_Zeminy*>(FFrames[kModeZeminy]))
    zeminy->SetBase(FDocument.get());
  else if (auto* profil = static_cast<TSubForm_Profil1D*>(FFrames[kModeProfil]))
    profil->SetDocument(FDocument.get());
  else if (auto* prirazeni = static_cast<TSubForm_Prirazeni1D*>(FFrames[kModePrirazeni]))
    prirazeni->SetDocument(FDocument.get());
  GDESchema->Refresh();
}

void TForm_Main::TimerTimer() {
  ActPaste->setEnabled(FDocument && KVClipboard().HasObject(TQLProfilConnect::StaticClass()));
}

}  // namespace velt::zirer
