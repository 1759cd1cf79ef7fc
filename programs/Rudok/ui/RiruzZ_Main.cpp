#include "RiruzZ_Main.h"

#include "Administrator3D.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Zeminy.h"
#include "QL_FileSide.h"
#include "RiruzZ_Dlg_Vrstvy.h"
#include "RiruzZ_Dlg_ZobrazRozhrani.h"
#include "RiruzZ_Prirazeni.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_GeneraceKubatur.h"
#include "RiruzZ_SubForm_Spousteni.h"
#include "RiruzZ_Util.h"
#include "Riruz_Vypocet.h"
#include "RiruzZ_SubForm_HranyTerenu.h"
#include "RiruzZ_SubForm_Vrty.h"
#include "RiruzZ_SubForm_Zakl_Data.h"
#include "RiruzZ_SubForm_BodoveStavby.h"
#include "RiruzZ_SubForm_LinioveStavby.h"
#include "RiruzZ_SubForm_BodyKubatury.h"
#include "RiruzZ_SubForm_HranyKubatury.h"
#include "RiruzZ_SubForm_Stavby.h"
#include "RiruzZ_Symboly.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "Toolbars3D.h"
#include "VGLSkala.h"
#include "VGLViewD.h"
#include "World3D.h"
#include "World3DStream.h"
#include "RtlStreams.h"
#include "ZXAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstring>
#include <optional>

namespace velt::riruz {

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

std::optional<scene3d::TWorld3DSettings> RecordedView(const TTRPohled& Record);

constexpr char kVrtyBezRozhrani[] =
    "Vrty se zadávají až po přidání rozhraní pod terénem v Základních datech.";

// The design size of each mode's frame (0 where the mode has none of its own); the frame host
// keeps the largest of them.
constexpr std::array<std::int32_t, kModeCount> kFrameHeights{165, 169, 0,   0,   154, 154, 154, 187,
                                                               172, 154, 154, 145, 154, 154, 187, 154};
constexpr std::array<std::int32_t, kModeCount> kFrameWidths{319, 732, 0,   0,   437, 364, 604, 639,
                                                              653, 669, 788, 758, 589, 364, 639, 575};

// Each mode's menu caption and the caption of its frame.
struct TModeText {
  const char* Item;
  const char* Frame;
};
constexpr std::array<TModeText, kModeCount> kModeTexts{{
    {"&Desktop", "Nastavení kresby"},
    {"&Základní data", "Základní data"},
    {"Z&eminy", "Zeminy"},
    {"&Přiřazení", "Přiřazení"},
    {"&Body", "Body terénu"},
    {"&Hrany", "Hrany terénu"},
    {"&Vrty", "Vrty"},
    {"&Makro - Stavby", "Stavby"},
    {"Výp&očet", "Generace "},
    {"&Bodové stavby", "Bodové stavby"},
    {"&Liniové stavby", "Liniové stavby"},
    {"&Spouštění", "Spouštění výpočtů stveb"},
    {"&Body", "Body kubatur"},
    {"&Hrany", "Hrany kubatur"},
    {"&Makro - stavby", "Stavby kubatur"},
    {"&Výpočet", "Generace kubatur"},
}};

bool IsVolumeMode(std::int32_t Mode) { return Mode >= kModeKubaturyBody && Mode <= kModeGeneraceKubatur; }

// A checkable tool button of an entry group: pressing one releases the others of its group; all
// may be up.
QToolButton* EntryTool(QWidget* Parent, const char* Name, const char* Caption) {
  auto* b = new QToolButton(Parent);
  b->setObjectName(QString::fromLatin1(Name));
  b->setText(Q(Caption));
  b->setToolTip(Q(Caption));
  b->setCheckable(true);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

void Group(QObject* Owner, const std::vector<QToolButton*>& Buttons) {
  for (QToolButton* b : Buttons)
    QObject::connect(b, &QToolButton::toggled, Owner, [b, Buttons](bool On) {
      if (!On) return;
      for (QToolButton* other : Buttons)
        if (other != b) other->setChecked(false);
    });
}

// The item panels' hooks into this window and its scene.
static_assert(kLayerBody == lyBody && kLayerHrany == lyHrany && kLayerVrty == lyVrty &&
              kLayerTrojuhelniky == lyTrojuhelniky && kLayerVrstevnice == lyVrstevnice);
static_assert(kLayerBodoveStavby == lyBodoveStavby);
static_assert(kLayerKubaturyBody == lyKubaturyBody && kLayerKubaturyHrany == lyKubaturyHrany &&
              kLayerKubaturyTrojuhelniky == lyKubaturyTrojuhelniky);
static_assert(TSubForm_Stavby::kVrstvaStavby == lyStavby && TSubForm_Stavby::kVrstvaKubaturyStavby == lyKubaturyStavby &&
              TSubForm_Stavby::kVrstvaKubaturyBody == lyKubaturyBody);

TTerrainPanelHost PanelHost(TForm_Main& Window) {
  TTerrainPanelHost host;
  host.ZmenaDat = [&Window](bool Kubatury) { Window.ZmenaDat(Kubatury); };
  host.PrekresliVrstvu = [&Window](std::int32_t Layer) {
    if (Window.Schema3D) Window.Schema3D->RefreshLayer(Layer);
  };
  host.PrekresliPolozku = [&Window](std::int32_t Layer, std::int32_t Item) {
    if (Window.Schema3D) Window.Schema3D->RefreshItem(Layer, Item);
  };
  return host;
}

// An item panel of the window's document.
template <class Panel>
Panel* ItemPanel(Panel* P, TForm_Main& Window) {
  P->Host = PanelHost(Window);
  P->NastavData(Window.Data.get());
  return P;
}

// The focused row and the marked rows of an item panel, for the scene's colouring.
std::int32_t PanelFocusedRow(QWidget* Frame) {
  if (auto* launch = qobject_cast<TSubForm_Spousteni*>(Frame)) return launch->FocusedRow();
  auto* panel = qobject_cast<TTerrainItemPanel*>(Frame);
  return panel ? panel->FocusedRow() : -1;
}

bool PanelMarkedRows(QWidget* Frame) {
  auto* panel = qobject_cast<TTerrainItemPanel*>(Frame);
  return panel && panel->MarkedRows();
}

}  // namespace

std::int32_t ModeLayer(std::int32_t Mode) {
  switch (Mode) {
    case kModeBody: return lyBody;
    case kModeHrany: return lyHrany;
    case kModeVrty: return lyVrty;
    case kModeStavby: return lyStavby;
    case kModeBodoveStavby: return lyBodoveStavby;
    case kModeLinioveStavby: return lyLinioveStavby;
    case kModeSpousteni: return lySpustitelneStavby;
    case kModeKubaturyBody: return lyKubaturyBody;
    case kModeKubaturyHrany: return lyKubaturyHrany;
    case kModeKubaturyStavby: return lyKubaturyStavby;
    default: return -1;
  }
}

void SynchronizujVrstvy(TTRConfigData& Config, const TTRData& Data, std::uint32_t Sleep) {
  auto& list = Config.Trojuhelniky->Vrstvy;
  auto entry = [](bool Shown, std::int32_t Kind, std::int32_t Colour) {
    auto e = std::make_unique<TTRConfigVrstva>();
    e->Zobrazovat = Shown;
    e->Druh = Kind;
    e->Barva = Colour;
    e->Doplnek = 0;
    return e;
  };
  if (Data.Vrty->GetCount() > 0) {
    const std::int32_t n = std::max(Data.PocetVrstev(), 1);
    if (static_cast<std::int32_t>(list.size()) == n + 2) return;
    list.clear();
    // The surfaces from green to the colour of the parts not being entered.
    std::vector<double> values;
    for (std::int32_t i = 1; i <= n; ++i) values.push_back(i);
    TColorArray colours;
    if (!MakeColorRamp(values, 0x00FF00, colours, Sleep) || static_cast<std::int32_t>(colours.size()) != n)
      colours.assign(static_cast<std::size_t>(n), 0x00FF00);
    for (std::int32_t i = 0; i < n; ++i) list.push_back(entry(false, 0, static_cast<std::int32_t>(colours[i])));
    list.push_back(entry(false, 1, 0xFF0000));
    list.push_back(entry(false, 2, 0xE00000));
    list.front()->Zobrazovat = true;
    return;
  }
  if (list.size() == 1) return;
  list.clear();
  list.push_back(entry(true, 0, 0x00FF00));
}

// The mode table: the terrain's panel (0) and the volumes' panel (1), each mode with its frame.
// Every frame carries its own caption for the edit window.
TProgramWindowKind TForm_Main::MainWindowKind() {
  auto frame = [](std::int32_t Mode, std::function<QWidget*(QWidget*)> Make) {
    TModeFrame made;
    made.Make = [Mode, Make = std::move(Make)](QWidget* Parent) {
      QWidget* f = Make(Parent);
      f->setWindowTitle(Q(kModeTexts[Mode].Frame));
      return f;
    };
    return made;
  };
  TModeFrame desktop = frame(kModeDesktop, [this](QWidget* Parent) -> QWidget* {
    TSubForm_NastaveniKresby* settings = CreateDesktopFrame(Parent);
    settings->Views3D = [this](bool Fit) {
      Schema3DView->SetViewColor(BarvaPozadi);
      ObnovScenu();
      if (Fit) Schema3DView->World().ZoomAll();
    };
    return settings;
  });
  TModeFrame zakladniData = frame(kModeZakladniData, [this](QWidget* Parent) -> QWidget* {
    auto* basic = new TSubForm_ZaklData(Parent);
    basic->Host = FrameHost();
    basic->NastavData(Data.get());
    return basic;
  });
  TModeFrame prirazeni = frame(kModePrirazeni, [this](QWidget* Parent) -> QWidget* {
    auto* assignment = new TSubForm_Prirazeni(Parent);
    assignment->Host = FrameHost();
    assignment->Layer = LayerPrirazeni;
    if (LayerPrirazeni) LayerPrirazeni->NastavData(Data.get());
    assignment->NastavData(Data.get());
    return assignment;
  });
  TModeFrame zeminy = frame(kModeZeminy, [this](QWidget* Parent) {
    // The soil parameters the terrain program lists.
    Data->NastavVystupZemin();
    return CreateSoilsFrame(Parent, false);
  });
  TModeFrame generace = frame(kModeGenerace, [this](QWidget* Parent) -> QWidget* {
    auto* generation = new TSubForm_Generace(Parent);
    generation->Host = FrameHost();
    // The frame's change handlers stay quiet while it is filled.
    const bool loading = Nacitani;
    Nacitani = true;
    generation->NastavData(Data.get());
    Nacitani = loading;
    return generation;
  });
  TModeFrame spousteni = frame(kModeSpousteni, [this](QWidget* Parent) -> QWidget* {
    auto* launch = new TSubForm_Spousteni(Parent);
    launch->Host = FrameHost();
    launch->NastavData(Data.get());
    launch->ObnovSeznam();
    return launch;
  });
  TModeFrame kubaturyBody = frame(kModeKubaturyBody, [this](QWidget* Parent) -> QWidget* {
    auto* points = new TSubForm_BodyKubatury(Parent);
    points->NastavOkno(FrameHost());
    points->PracovniSlozka = [] { return TempDir(); };
    points->NastavData(KubaturyData.get());
    return points;
  });
  TModeFrame kubaturyHrany = frame(kModeKubaturyHrany, [this](QWidget* Parent) -> QWidget* {
    auto* edges = new TSubForm_HranyKubatury(Parent);
    edges->NastavOkno(FrameHost());
    edges->NastavData(KubaturyData.get());
    return edges;
  });
  // The structures' panel of the terrain, or of the volumes.
  auto stavby = [this, frame](std::int32_t Mode) {
    return frame(Mode, [this, Mode](QWidget* Parent) -> QWidget* {
      auto* volume = Mode == kModeKubaturyStavby ? new TSubForm_StavbyKubatur(Parent) : nullptr;
      TSubForm_Stavby* structures = volume ? volume : new TSubForm_Stavby(Parent);
      structures->Host = PanelHost(*this);
      static_cast<TTRFrameHost&>(structures->Okno) = FrameHost();
      structures->Okno.ModelTerenu = [this] { return VygenerovanoPriOtevreni; };
      structures->Okno.Vyska = [this](TModel M, double X, double Y) { return HeightFromModel(M, X, Y); };
      structures->Okno.ZavriPanel = [this] { ModeClick(kNoMode); };
      structures->Okno.PrepniNaBody = [this] { ModeClick(kModeBody); };
      if (volume)
        volume->NastavData(KubaturyData.get());
      else
        structures->NastavData(Data.get());
      return structures;
    });
  };
  // The listing goes into the frame of this mode, so it is filled once it is that frame.
  TModeFrame generaceKubatur = frame(kModeGeneraceKubatur, [this](QWidget* Parent) -> QWidget* {
    auto* volumes = new TSubForm_GeneraceKubatur(Parent);
    volumes->Host = FrameHost();
    return volumes;
  });
  // The item panels of the document.
  auto items = [this, frame](std::int32_t Mode, auto New) {
    return frame(Mode, [this, New](QWidget* Parent) -> QWidget* { return ItemPanel(New(Parent), *this); });
  };
  TModeFrame body = items(kModeBody, [](QWidget* Parent) { return new TSubForm_BodyTerenu(Parent); });
  TModeFrame hrany = items(kModeHrany, [](QWidget* Parent) { return new TSubForm_HranyTerenu(Parent); });
  TModeFrame vrty = items(kModeVrty, [](QWidget* Parent) { return new TSubForm_Vrty(Parent); });
  TModeFrame bodoveStavby = items(kModeBodoveStavby, [](QWidget* Parent) { return new TSubForm_BodoveStavby(Parent); });
  TModeFrame linioveStavby =
      items(kModeLinioveStavby, [](QWidget* Parent) { return new TSubForm_LinioveStavby(Parent); });

  TProgramWindowKind kind;
  kind.Modes = {
      {kModeZakladniData, "TB_ZakladniData", "Základní data", "MI_Data_Zkladndata", false, 0, zakladniData},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0, prirazeni},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, zeminy},
      {kModeBody, "TB_Body", "Body", "MI_Data_Body", false, 0, body},
      {kModeHrany, "TB_Hrany", "Hrany", "MI_Data_Hrany", false, 0, hrany},
      {kModeVrty, "TB_Vrty", "Vrty", "MI_Data_Vrty", false, 0, vrty},
      {kModeStavby, "TB_Stavby", "Makro - Stavby", "MI_Data_Stavby", false, 0, stavby(kModeStavby)},
      {kModeGenerace, "TB_Generuj", "Výpočet", "MI_Data_Generuj", false, 0, generace},
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, desktop},
      {kModeSeparator, "", "", nullptr},
      // The results have a menu of their own.
      {kModeBodoveStavby, "TB_BodoveStavby", "Bodové stavby", nullptr, false, 0, bodoveStavby},
      {kModeLinioveStavby, "TB_LinioveStavby", "Liniové stavby", nullptr, false, 0, linioveStavby},
      {kModeSpousteni, "TB_Spousteni", "Spouštění", nullptr, false, 0, spousteni},
      {kModeKubaturyBody, "TB_KubaturyBody", "Body", "MI_Kubatury_Body", false, 1, kubaturyBody},
      {kModeKubaturyHrany, "TB_KubaturyHrany", "Hrany", "MI_Kubatury_Hrany", false, 1, kubaturyHrany},
      {kModeKubaturyStavby, "TB_KubaturyStavby", "Makro - Stavby", "MI_Kubatury_Stavby", false, 1,
       stavby(kModeKubaturyStavby)},
      {kModeGeneraceKubatur, "TB_GenerujKubatury", "Výpočet", "MI_Kubatury_Vypocet", false, 1, generaceKubatur},
  };
  kind.Panels = {
      {"TW_Riruz", "Data terénu", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_DataTerenu",
       "&Data terénu"},
      {"TW_Kubatury", "Kubatury", "PN_Kubatury", "MI_Kubatury", "&Kubatury", "MI_Nastaveni_PanelyNastroju_Kubatury",
       "&Kubatury"},
  };
  kind.MenuBarName = "MM_Main";
  kind.AboutName = "MI_Napoveda_OAplikaci";
  kind.AppName = kRiruzAppName;
  kind.File = TTRFileSide::Kind();
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  setObjectName(QStringLiteral("Form_Main"));
  setMinimumSize(595, 510);
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  // The structure types' pictures, by their names, for the structure layers.
  RegistrujSymboly();
  CreateScene();
  CreateClientOptions();

  TerrainFiles = std::make_unique<TTRFileSide>(
      *this, TTRFileSideEvents{[this](bool Opened, bool ConfigRead) { DokumentyInstalovany(Opened, ConfigRead); },
                               [this] { ReinitializeWorld(); }, [this] { ApplyDesktopColours(); }});
  TFileSideHooks hooks = TerrainFiles->Hooks();
  // The configuration is written with the view the scene shows. The job's own record stays as it
  // was read or made: the file side writes the job also to see whether it would change, and that
  // look changes nothing.
  hooks.StoreBeforeDesktop = [this, store = hooks.StoreBeforeDesktop](TStream& Stream, TQLBase& Document) {
    if (!Config) {
      store(Stream, Document);
      return;
    }
    const TTRPohled kept = Config->Pohled;
    Config->Pohled = ZaznamPohledu();
    try {
      store(Stream, Document);
    } catch (...) {
      Config->Pohled = kept;
      throw;
    }
    Config->Pohled = kept;
  };
  // A save keeps the view it wrote as the job's record: a view shown again after a change of the
  // window's layout is the same view.
  hooks.BeforeSave = [this, before = hooks.BeforeSave](TQLBase& Document, const std::string& Name) {
    if (before && !before(Document, Name)) return false;
    UlozPohled();
    return true;
  };
  std::vector<std::int32_t> widths(kFrameWidths.begin(), kFrameWidths.end());
  std::vector<std::int32_t> heights(kFrameHeights.begin(), kFrameHeights.end());
  CreateWindowParts(MainWindowKind(), std::move(hooks), widths, heights);
  MinSirkaEditace = FrameWidth;
  MinVyskaEditace = FrameHeight;
  CreateToolWindows();
  SetUpSceneEntry();
  for (std::int32_t mode = 0; mode < kModeCount; ++mode)
    if (ModeItems[mode]) ModeItems[mode]->setText(Q(kModeTexts[mode].Item));
  // The clipboard's colour applies to the soil assignment, the one 2-D picture of the program.
  if (MI_Nastaveni_Schranka_Barvy) {
    MI_Nastaveni_Schranka_Barvy->setText(Q("&Kopírovat přiřazení zemin barevně"));
    if (QMenu* schranka = qobject_cast<QMenu*>(MI_Nastaveni_Schranka_Barvy->parent()))
      connect(schranka, &QMenu::aboutToShow, this,
              [this] { MI_Nastaveni_Schranka_Barvy->setEnabled(CurrentMode() == kModePrirazeni); });
  }
  // The terrain has no profile to copy.
  ActCopy->setVisible(false);
  ActPaste->setVisible(false);
  // The about box names the program between stars, with the years of its making.
  if (auto* about = findChild<QAction*>(QString::fromLatin1(FKind.AboutName))) {
    disconnect(about, &QAction::triggered, nullptr, nullptr);
    connect(about, &QAction::triggered, this, [this] { AboutClick(); });
  }
  ::MainForm = this;
  // The window is never without a document: a file named on the command line replaces this one
  // when it is first shown.
  NovyDokument();
}

TForm_Main::~TForm_Main() {
  CloseWindowParts();
  if (::MainForm == this) ::MainForm = nullptr;
  // The file side's hooks refer to the terrain file side: it goes first.
  FileSide.reset();
  TerrainFiles.reset();
  // The scene's view and administrator go before the documents they draw; the administrator's
  // last mode change finds no window.
  Administrator3D->OnSetupMode = nullptr;
  Administrator3D->OnCleanupMode = nullptr;
  Administrator3D->OnCanCancel = nullptr;
  Administrator3D->OnStatusInfo = nullptr;
  Schema3D = nullptr;
  Administrator3D = nullptr;
  Client3D = nullptr;
  Schema3DView = nullptr;
  Scene.reset();
  UvolniData();
}

void TForm_Main::CreateScene() {
  Scene = std::make_unique<TTerrainScene>(Flags, PN_Desktop);
  TTerrainScene::THost& host = Scene->Host;
  host.Data = [this] { return Data.get(); };
  host.KubaturyData = [this] { return KubaturyData.get(); };
  host.Config = [this] { return Config.get(); };
  host.ModeButtonDown = [this](std::int32_t Mode) {
    return Mode >= 0 && Mode < ModeCount() && ModeButtons[Mode] && ModeButtons[Mode]->isChecked();
  };
  host.FocusedItem = [this](std::int32_t Mode) { return PanelFocusedRow(ModeFrame(Mode)); };
  host.MarkedRows = [this](std::int32_t Mode) { return PanelMarkedRows(ModeFrame(Mode)); };
  host.FrameOpen = [this](std::int32_t Mode) { return ModeFrame(Mode) != nullptr; };
  // A new job is fitted at its first drawing, after it was made: the fit is part of the job as
  // made, not a change to save.
  host.ViewFitted = [this] {
    // The record holds the fitted view, which the scene may later work out again to the last bit.
    UlozPohled();
    if (FileSide) FileSide->TakeAsMade();
  };
  // A job opened before the scene's first painting (named on the command line) is shown at the
  // view it was saved with, not at the first view the painting gives the world.
  host.WorldInitialized = [this](scene3d::TWorld3D& World) {
    if (!std::exchange(PohledPoPrvnimKresleni, false) || !Config) return;
    if (const std::optional<scene3d::TWorld3DSettings> view = RecordedView(Config->Pohled))
      ApplyWorldSettings(World, *view);
  };
  Schema3D = &Scene->Schema();
  Administrator3D = &Scene->Administrator();
  Client3D = &Scene->Client();
  Schema3DView = &Scene->View();
  PN_Desktop->layout()->addWidget(Schema3DView);
  SchemaView->setObjectName(QStringLiteral("SchemaView1"));
  SchemaView->hide();

  Toolbar3DView3D = new scene3d::TToolbar3DView3D(this);
  Toolbar3DView3D->setObjectName(QStringLiteral("Toolbar3DView3D"));
  Toolbar3DSelect = new scene3d::TToolbar3DSelect(this);
  Toolbar3DSelect->setObjectName(QStringLiteral("Toolbar3DSelect"));
  Toolbar3DZoom = new scene3d::TToolbar3DZoom(this);
  Toolbar3DZoom->setObjectName(QStringLiteral("Toolbar3DZoom"));
  Toolbar3DMoveRotate = new scene3d::TToolbar3DMoveRotate(this);
  Toolbar3DMoveRotate->setObjectName(QStringLiteral("Toolbar3DMoveRotate"));
  Toolbar3DViewParam = new scene3d::TToolbar3DViewParam(this);
  Toolbar3DViewParam->setObjectName(QStringLiteral("Toolbar3DViewParam"));
  for (QToolBar* bar : std::initializer_list<QToolBar*>{Toolbar3DView3D, Toolbar3DSelect, Toolbar3DZoom,
                                                         Toolbar3DMoveRotate, Toolbar3DViewParam})
    addToolBar(Qt::TopToolBarArea, bar);
  scene3d::TToolbars3D& toolbars = Administrator3D->Toolbars();
  toolbars.SetView3D(Toolbar3DView3D);
  toolbars.SetSelect(Toolbar3DSelect);
  toolbars.SetZoom(Toolbar3DZoom);
  toolbars.SetMoveRotate(Toolbar3DMoveRotate);
  toolbars.SetViewParam(Toolbar3DViewParam);
  Administrator3D->SetActiveClient(Client3D);
}

void TForm_Main::CreateLayers() {
  FLayerCommon = static_cast<TLayer_Common*>(GDESchema->Layers().AddLayer(TLayer_Common::StaticClass()));
  LayerCommon = FLayerCommon;
  ::LayerCommon = FLayerCommon;
  Desktop->Add(FLayerCommon->Settings.get());
  LayerPrirazeni = static_cast<TLayer_PrirazeniRiruz*>(GDESchema->Layers().AddLayer(TLayer_PrirazeniRiruz::StaticClass()));
}

TTRFrameHost TForm_Main::FrameHost() {
  TTRFrameHost host;
  static_cast<TTerrainPanelHost&>(host) = PanelHost(*this);
  host.ZmenaKubatur = [this] { ZmenaKubatur(); };
  host.AktualizujOvladani = [this] { AktualizujOvladani(); };
  host.Nacitani = [this] { return Nacitani; };
  host.ZrusVygenerovanoPriOtevreni = [this] { VygenerovanoPriOtevreni = false; };
  host.ObnovScenu = [this] { ObnovScenu(); };
  host.PracovniOknoZmeneno = [this] { ReinitializeWorld(); };
  host.Config = [this] { return Config.get(); };
  host.KubaturyData = [this] { return KubaturyData.get(); };
  host.ZobrazVstup = [this] {
    Administrator3D->Cancel();
    AktivujVrstvu();
    Flags.ZadavaniTerenu = true;
    Flags.RezimKubatur = false;
    Flags.ZadavaniKubatur = false;
  };
  host.UlozitData = [this] {
    if (!FileSide) return false;
    FileSide->SaveExecute();
    return Data && !Data->GetModified();
  };
  host.GenerujTeren = [this] { return GenerujTeren(); };
  host.GenerujKubatury = [this] { return GenerujKubatury(); };
  host.VypisKubatur = [this] {
    if (KubaturyData) VypisKubatur(KubaturyData->Vrstvy.get());
  };
  return host;
}

void TForm_Main::UkazPrirazeni(bool Shown) {
  // The 2-D drawing has no use for the scene's bars: their menu marks are kept and put back.
  if (Shown == !UlozenePanely.empty()) return;
  std::vector<QAction*> items;
  for (const char* name : {"MI_Nastaveni_PanelyNastroju_Ovladani3D", "MI_Nastaveni_PanelyNastroju_Meritko",
                           "MI_Nastaveni_PanelyNastroju_ZobrazovaniTerenu", "MI_Nastaveni_PanelyNastroju_PosunRotace",
                           "MI_Nastaveni_PanelyNastroju_Parametry", "MI_Nastaveni_PanelyNastroju_Vybery"})
    if (auto* item = findChild<QAction*>(QString::fromLatin1(name))) items.push_back(item);
  if (Shown) {
    for (QAction* item : items) {
      UlozenePanely.emplace_back(item, item->isChecked());
      item->setChecked(false);
      item->setEnabled(false);
    }
    return;
  }
  for (auto& [item, checked] : UlozenePanely) {
    item->setEnabled(true);
    item->setChecked(checked);
  }
  UlozenePanely.clear();
}

void TForm_Main::CreateToolWindows() {
  TW_Riruz = ModeDocks.at(0);
  TW_Kubatury = ModeDocks.at(1);
  // The labels over the input and the result modes.
  auto* riruz = static_cast<QVBoxLayout*>(DockPanel(TW_Riruz)->layout());
  riruz->insertWidget(0, new QLabel(Q("Zadávání"), DockPanel(TW_Riruz)));
  riruz->insertWidget(riruz->indexOf(ModeButtons[kModeBodoveStavby]), new QLabel(Q("Výsledky"), DockPanel(TW_Riruz)));

  // Each group of entry tools two by two under the mode buttons.
  auto tools = [](QDockWidget* Dock, const std::vector<QToolButton*>& Buttons, std::int32_t At) {
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
      Buttons[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      grid->addWidget(Buttons[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    static_cast<QVBoxLayout*>(DockPanel(Dock)->layout())->insertLayout(At, grid);
  };
  QWidget* r = DockPanel(TW_Riruz);
  TB_Pridat = EntryTool(r, "TB_Pridat", "Přidávání");
  TB_Editovat = EntryTool(r, "TB_Editovat", "Editace");
  TB_Mazat = EntryTool(r, "TB_Mazat", "Mazání");
  TB_PridatStavbu = EntryTool(r, "TB_PridatStavbu", "Přidat stavbu");
  TB_EditovatStavbu = EntryTool(r, "TB_EditovatStavbu", "Editovat stavbu");
  TB_OdstranitStavbu = EntryTool(r, "TB_OdstranitStavbu", "Odstranit stavbu");
  TB_InfoStavby = EntryTool(r, "TB_InfoStavby", "Info o stavbě");
  tools(TW_Riruz, {TB_Pridat, TB_Editovat, TB_Mazat}, riruz->indexOf(BB_OK) - 1);
  tools(TW_Riruz, {TB_PridatStavbu, TB_EditovatStavbu, TB_OdstranitStavbu, TB_InfoStavby}, riruz->indexOf(BB_OK) - 1);
  QWidget* k = DockPanel(TW_Kubatury);
  TB_KubaturyPridej = EntryTool(k, "TB_KubaturyPridej", "Přidávání");
  TB_KubaturyEdituj = EntryTool(k, "TB_KubaturyEdituj", "Editace");
  TB_KubaturyOdstran = EntryTool(k, "TB_KubaturyOdstran", "Mazání");
  auto* kubatury = static_cast<QVBoxLayout*>(k->layout());
  tools(TW_Kubatury, {TB_KubaturyPridej, TB_KubaturyEdituj, TB_KubaturyOdstran}, kubatury->count() - 1);
  // The two tool windows stand side by side right of the scene; closing one clears its item of
  // "Panely nástrojů".
  splitDockWidget(TW_Riruz, TW_Kubatury, Qt::Horizontal);
  for (std::size_t p = 0; p < ModeDocks.size(); ++p)
    if (auto* item = findChild<QAction*>(QString::fromLatin1(FKind.Panels[p].ToggleName))) {
      QDockWidget* dock = ModeDocks[p];
      connect(dock, &QDockWidget::visibilityChanged, item, [this, item, dock](bool) {
        if (isVisible() && !dock->isVisible()) item->setChecked(false);
      });
    }
  Group(this, {TB_Pridat, TB_Editovat, TB_Mazat});
  Group(this, {TB_PridatStavbu, TB_EditovatStavbu, TB_OdstranitStavbu, TB_InfoStavby});
  Group(this, {TB_KubaturyPridej, TB_KubaturyEdituj, TB_KubaturyOdstran});
}

void TForm_Main::CreateClientOptions() {
  TB_ClientOptions = new QToolBar(Q("Zobrazování terénu"), this);
  TB_ClientOptions->setObjectName(QStringLiteral("TB_ClientOptions"));
  // The scene's own bars fill the first row; the display toggles and the file bar the second.
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, TB_ClientOptions);
  auto button = [this](const char* Name, const char* Caption, const char* Hint, bool Checkable) {
    auto* b = new QToolButton(TB_ClientOptions);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Q(Caption));
    b->setToolTip(Q(Hint));
    b->setCheckable(Checkable);
    TB_ClientOptions->addWidget(b);
    return b;
  };
  TB_Trojuhelniky = button("TB_Trojuhelniky", "Solid", "Zobrazovat povrch rozhraní?", true);
  TB_Linie = button("TB_Linie", "Linie", "Zobrazovat čtvercovou síť?", true);
  TB_Kresleni = button("TB_Kresleni", "Kresba", "Nastavení kresby", false);
  TB_Vrstevnice = button("TB_Vrstevnice", "Vrst.", "Zobrazovat vrstevnice?", true);
  TB_ZobrazovatRozhrani = button("TB_ZobrazovatRozhrani", "Rozhraní", "Zobrazování rozhraní", false);
  TB_Trojuhelniky->setChecked(true);
  TB_Linie->setChecked(true);
  connect(TB_Trojuhelniky, &QToolButton::clicked, this, [this](bool On) {
    if (!Config || !Data) return;
    Config->Trojuhelniky->Solid = On;
    Data->SetModified(true);
    ObnovScenu();
  });
  connect(TB_Linie, &QToolButton::clicked, this, [this](bool On) {
    if (!Config || !Data) return;
    Config->CtvercovaSit->Zobrazovat = On;
    Data->SetModified(true);
    ObnovScenu();
  });
  connect(TB_Vrstevnice, &QToolButton::clicked, this, [this](bool On) {
    if (!Config || !Data) return;
    Config->Vrstevnice->Zobrazovat = On;
    Data->SetModified(true);
    Schema3D->RefreshLayer(lyVrstevnice);
  });
  connect(TB_Kresleni, &QToolButton::clicked, this, [this] { TB_KresleniClick(); });
  connect(TB_ZobrazovatRozhrani, &QToolButton::clicked, this, [this] { TB_ZobrazovatRozhraniClick(); });
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  auto* import = new QMenu(Q("&Importovat"), this);
  import->setObjectName(QStringLiteral("MI_Soubor_Import"));
  QAction* ascii = import->addAction(Q("Formát ASCII"));
  ascii->setObjectName(QStringLiteral("MI_Soubor_Import_ASCII"));
  connect(ascii, &QAction::triggered, this, [this] { ImportASCIIClick(); });
  QAction* dxfIn = import->addAction(Q("Formát DXF"));
  dxfIn->setObjectName(QStringLiteral("MI_Soubor_Import_DXF"));
  connect(dxfIn, &QAction::triggered, this, [this] { ImportDXFClick(); });
  QAction* atlas = import->addAction(Q("Formát Atlas DMT"));
  atlas->setObjectName(QStringLiteral("MI_Soubor_Import_Atlas"));
  connect(atlas, &QAction::triggered, this, [this] { ImportAtlasClick(); });
  MI_Soubor_Export = new QMenu(Q("&Exportovat"), this);
  MI_Soubor_Export->setObjectName(QStringLiteral("MI_Soubor_Export"));
  QAction* dxfOut = MI_Soubor_Export->addAction(Q("Formát DXF"));
  dxfOut->setObjectName(QStringLiteral("MI_Soubor_Export_DXF"));
  connect(dxfOut, &QAction::triggered, this, [this] { ExportDXFClick(); });
  QAction* bmp = MI_Soubor_Export->addAction(Q("Formát BMP"));
  bmp->setObjectName(QStringLiteral("MI_Soubor_Export_BMP"));
  connect(bmp, &QAction::triggered, this, [this] { ExportBMPClick(); });
  return {ActTextovyTisk, ActGrafickyTisk, import->menuAction(), MI_Soubor_Export->menuAction()};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) {
  // The scene's bars in "Panely nástrojů"; closing a bar clears its check mark.
  QMenu* panely = nullptr;
  for (QAction* a : Nastaveni.actions())
    if (a->menu() && a->text() == Q("&Panely nástrojů")) panely = a->menu();
  if (panely) {
    auto toggle = [this, panely](const char* Name, const char* Text, QToolBar* Bar) {
      QAction* a = panely->addAction(Q(Text));
      a->setObjectName(QString::fromLatin1(Name));
      a->setCheckable(true);
      a->setChecked(true);
      connect(a, &QAction::toggled, Bar, &QWidget::setVisible);
      connect(Bar, &QToolBar::visibilityChanged, a, [a, Bar, this](bool) {
        if (isVisible()) a->setChecked(Bar->isVisible());
      });
    };
    toggle("MI_Nastaveni_PanelyNastroju_Meritko", "&Měřítko", Toolbar3DZoom);
    toggle("MI_Nastaveni_PanelyNastroju_Ovladani3D", "&Ovládání 3D pohledu", Toolbar3DView3D);
    toggle("MI_Nastaveni_PanelyNastroju_PosunRotace", "&Posun a rotace", Toolbar3DMoveRotate);
    toggle("MI_Nastaveni_PanelyNastroju_Parametry", "P&arametry zobrazení", Toolbar3DViewParam);
    toggle("MI_Nastaveni_PanelyNastroju_ZobrazovaniTerenu", "&Zobrazování terénu", TB_ClientOptions);
    toggle("MI_Nastaveni_PanelyNastroju_Vybery", "&Výběry", Toolbar3DSelect);
  }
  MI_Nastaveni_NastaveniKresby = Nastaveni.addAction(Q("&Nastavení kresby ..."));
  MI_Nastaveni_NastaveniKresby->setObjectName(QStringLiteral("MI_Nastaveni_NastaveniKresby"));
  connect(MI_Nastaveni_NastaveniKresby, &QAction::triggered, this, [this] { TB_KresleniClick(); });
  MI_Nastaveni_ZobrazovaniRozhrani = Nastaveni.addAction(Q("&Zobrazování rozhraní ..."));
  MI_Nastaveni_ZobrazovaniRozhrani->setObjectName(QStringLiteral("MI_Nastaveni_ZobrazovaniRozhrani"));
  connect(MI_Nastaveni_ZobrazovaniRozhrani, &QAction::triggered, this, [this] { TB_ZobrazovatRozhraniClick(); });
  // The result modes' menu stands after "&Data".
  QMenu* vysledky = AddModeMenu("MI_Vysledky", "&Výsledky",
                                {{kModeBodoveStavby, "MI_Vysledky_Bodovestavby", "&Bodové stavby"},
                                 {kModeLinioveStavby, "MI_Vysledky_Liniovestavby", "&Liniové stavby"},
                                 {kModeSpousteni, "MI_Vysledky_Spousteni", "&Spouštění"}});
  for (QAction* a : menuBar()->actions())
    if (a->menu() && a->menu()->objectName() == QStringLiteral("MI_Kubatury")) {
      menuBar()->removeAction(vysledky->menuAction());
      menuBar()->insertMenu(a, vysledky);
      break;
    }
}

// --- Documents --------------------------------------------------------------------------------------

void TForm_Main::NastavData(std::unique_ptr<TTRData> Document) {
  ReplaceDocument(Data, std::move(Document), [this](TTRData* D) {
    if (LayerPrirazeni) LayerPrirazeni->NastavData(D);
  });
  if (KubaturyData && Data) KubaturyData->Riruz = Data.get();
  ApplyDesktopColours();
  if (Data) DocumentModifiedChanged();
}

void TForm_Main::NastavKubaturyData(std::unique_ptr<TTRKubaturyData> Document) {
  LeaveCurrentMode();
  KubaturyData = std::move(Document);
}

void TForm_Main::SetConfigData(std::unique_ptr<TTRConfigData> Value) { Config = std::move(Value); }

void TForm_Main::UvolniData() {
  LeaveCurrentMode();
  // The volume document refers to the terrain document: it goes first.
  KubaturyData.reset();
  if (Data) Data->OnChange = nullptr;
  Data.reset();
  Config.reset();
}

void TForm_Main::DokumentyInstalovany(bool Opened, bool ConfigRead) {
  if (!Data || !Config) return;
  // A default configuration takes the scene's view and the document's surfaces; a read one gives
  // the scene its view back.
  bool viewRead = false;
  if (ConfigRead) {
    viewRead = PouzijPohled();
  } else {
    UlozPohled();
    SynchronizujVrstvy();
  }
  // An opened file shows the view it was saved with; the scene is fitted to the model otherwise.
  // The fit a document installed earlier still waits for (the new document the window starts
  // with, not yet drawn when the command line's file opens) is dropped with it.
  PohledZeSouboru = Opened && viewRead;
  PohledPoPrvnimKresleni = PohledZeSouboru && !Schema3DView->PaintedOnce();
  Scene->PrizpusobitPriKresleni = !PohledZeSouboru;
  if (!Opened) {
    // A new document starts the entry's view state afresh; an opened one keeps it.
    PrvniPolozka = true;
    PrizpusobitPoObnoveni = false;
    PohledUlozen = false;
  }
  ModeClick(Opened && Data->ModelVygenerovan ? kModeBodoveStavby : kModeBody);
  AktualizujOvladani();
}

void TForm_Main::NovyDokument() {
  if (Data) Data->SetModified(false);
  FileSide->NewExecute();
}

void TForm_Main::SynchronizujVrstvy() {
  if (Config && Data) riruz::SynchronizujVrstvy(*Config, *Data, ColorSleepZadavani);
}

void TForm_Main::ApplyDesktopColours() {
  ApplyPaperColor({SchemaView}, GDESchema);
  Schema3DView->SetViewColor(BarvaPozadi);
  const std::uint32_t labels = FLayerCommon ? FLayerCommon->Settings->BarvaPopisu : 0xFFFFFF;
  for (auto* window : {&Administrator3D->WindowEntry, &Administrator3D->WindowZoomMove, &Administrator3D->WindowSelect})
    window->SetColor(labels);
  GDESchema->Refresh();
  ObnovScenu();
}

void TForm_Main::ZmenaDat(bool Kubatury) {
  if (!Data) return;
  Data->ModelVygenerovan = false;
  if (Kubatury && KubaturyData) KubaturyData->ModelVygenerovan = false;
  Data->SetModified(true);
  AktualizujOvladani();
}

void TForm_Main::ZmenaKubatur() {
  if (KubaturyData) KubaturyData->ModelVygenerovan = false;
  AktualizujOvladani();
  if (Data) Data->SetModified(true);
}

void TForm_Main::NastavZadavaniTerenu(bool Value) {
  Flags.ZadavaniTerenu = Value;
  ObnovScenu();
}

void TForm_Main::NastavRezimKubatur(bool Value) {
  Flags.RezimKubatur = Value;
  ObnovScenu();
}

void TForm_Main::NastavZadavaniKubatur(bool Value) {
  Flags.ZadavaniKubatur = Value;
  ObnovScenu();
}

void TForm_Main::ObnovScenu() { Schema3D->Refresh(); }

namespace {

// The view a record holds; none when the record is empty (all zeros).
std::optional<scene3d::TWorld3DSettings> RecordedView(const TTRPohled& Record) {
  if (std::all_of(Record.begin(), Record.end(), [](std::uint8_t B) { return B == 0; })) return std::nullopt;
  TMemoryStream stream;
  stream.Write(Record.data(), static_cast<std::int64_t>(Record.size()));
  stream.Seek(0, soBeginning);
  return scene3d::ReadWorldSettings(stream);
}

// Whether two views are one up to the rounding of a viewport's new size: the scene works the view
// out again when the window's layout changes, and the last bits of its numbers may come back other.
bool SameView(const scene3d::TWorld3DSettings& A, const scene3d::TWorld3DSettings& B) {
  const auto same = [](double X, double Y) {
    return X == Y || std::fabs(X - Y) <= 1e-12 * std::max(std::fabs(X), std::fabs(Y));
  };
  const auto samePt = [&](const TXYZPt& P, const TXYZPt& Q) { return same(P.X, Q.X) && same(P.Y, Q.Y) && same(P.Z, Q.Z); };
  for (int i = 0; i < 16; ++i)
    if (!same(A.Matrix.M[i], B.Matrix.M[i])) return false;
  return A.RotationOrder == B.RotationOrder && A.Upright == B.Upright && A.Width == B.Width && A.Height == B.Height &&
         samePt(A.Box.P1, B.Box.P1) && samePt(A.Box.P2, B.Box.P2) && samePt(A.Center, B.Center) &&
         samePt(A.Translation, B.Translation) && samePt(A.Rotation, B.Rotation) && same(A.Scale, B.Scale) &&
         A.ProjectionType == B.ProjectionType && samePt(A.DefaultRotate, B.DefaultRotate) &&
         samePt(A.LightDirection, B.LightDirection) && A.ModelType == B.ModelType;
}

}  // namespace

void TForm_Main::UlozPohled() {
  if (Config) Config->Pohled = ZaznamPohledu();
}

TTRPohled TForm_Main::ZaznamPohledu() const {
  if (!Config) return {};
  scene3d::TWorld3DSettings view = Schema3DView->World().GetSettings();
  // The viewport's size is the window's layout of the moment (the mode's frame beside the scene, a
  // print), which no view of the user's sets and none read back takes: a record keeps the size it
  // was first written with, so that a job looked at saves as it was.
  if (const std::optional<scene3d::TWorld3DSettings> recorded = RecordedView(Config->Pohled)) {
    view.Width = recorded->Width;
    view.Height = recorded->Height;
    // The view the record holds, as the scene shows it again: the record as it is.
    if (SameView(view, *recorded)) return Config->Pohled;
  }
  TMemoryStream stream;
  scene3d::WriteWorldSettings(stream, view);
  TTRPohled record = Config->Pohled;
  if (stream.GetSize() == static_cast<std::int64_t>(record.size())) std::memcpy(record.data(), stream.Memory(), record.size());
  return record;
}

bool TForm_Main::PouzijPohled() {
  if (!Config) return false;
  const std::optional<scene3d::TWorld3DSettings> view = RecordedView(Config->Pohled);
  if (!view) return false;
  ApplyWorldSettings(Schema3DView->World(), *view);
  ObnovScenu();
  return true;
}

void ApplyWorldSettings(scene3d::TWorld3D& World, const scene3d::TWorld3DSettings& S) {
  World.BeginUpdate();
  World.SetView(S.Center, S.RotationOrder, S.Upright, S.Rotation, S.Translation.Z, S.Scale);
  World.SetTranslation(S.Translation);
  World.SetRotationMatrix(S.Matrix);
  if (S.ProjectionType == scene3d::ptOrtho || S.ProjectionType == scene3d::ptPerspective)
    World.SetProjectionType(static_cast<scene3d::TProjectionType>(S.ProjectionType));
  if (S.ModelType == scene3d::mtWired || S.ModelType == scene3d::mtSolid)
    World.SetModelType(static_cast<scene3d::TModelType>(S.ModelType));
  World.SetDefaultRotate(S.DefaultRotate);
  World.SetLightDirection(S.LightDirection);
  World.EndUpdate();
}

std::string TForm_Main::ProgramTitle() { return GetAppTitle(); }

ITRMainWindow::TGeometry TForm_Main::Geometry() const {
  const QRect frame = frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height(), width(), height()};
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::SetViewFlags(std::int32_t Mode) {
  const bool generated = Data && Data->ModelVygenerovan;
  Flags.ZadavaniTerenu = Mode <= kModeStavby || (Mode == kModeGenerace && !generated);
  Flags.RezimKubatur = IsVolumeMode(Mode);
  Flags.ZadavaniKubatur = Mode >= kModeKubaturyBody && Mode <= kModeKubaturyStavby;
}

// ---- Engine runs ------------------------------------------------------------------------------

void TForm_Main::VypisKubatur(const TWRCollection* Vrstvy) {
  auto* frame = qobject_cast<TSubForm_GeneraceKubatur*>(ModeFrame(kModeGeneraceKubatur));
  if (!frame) return;
  const bool generated = Data && Data->ModelVygenerovan && KubaturyData && KubaturyData->ModelVygenerovan;
  frame->M_Vysledky->clear();
  for (const std::string& line : VypisKubaturLines(Vrstvy, generated))
    frame->M_Vysledky->appendPlainText(QString::fromStdString(line));
}

void TForm_Main::UlozRidiciSouborKubatur() {
  if (KubaturyData) velt::riruz::UlozRidiciSouborKubatur(TempDir(), *KubaturyData);
}

void TForm_Main::NactiModelKubatur() {
  if (Data && KubaturyData) NactiTrojuhelnikyKubatur(TempDir(), *Data, *KubaturyData);
}

THeightResult TForm_Main::HeightFromModel(TModel Model, double X, double Y) const {
  return velt::riruz::HeightFromModel(TempDir(), Model, X, Y);
}

bool TForm_Main::GenerujTeren() {
  if (!Data) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = velt::riruz::GenerujTeren(TempDir(), *Data, Config.get());
  QApplication::restoreOverrideCursor();
  if (ok) {
    // The model in the working folder is the one of these data now.
    VygenerovanoPriOtevreni = true;
    if (KubaturyData) KubaturyData->ModelVygenerovan = false;
    Data->SetModified(true);
  }
  SetViewFlags(CurrentMode());
  AktualizujOvladani();
  ObnovScenu();
  return ok;
}

bool TForm_Main::GenerujKubatury() {
  if (!Data || !KubaturyData) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = velt::riruz::GenerujKubatury(TempDir(), *KubaturyData);
  QApplication::restoreOverrideCursor();
  if (ok) Data->SetModified(true);
  SetViewFlags(CurrentMode());
  AktualizujOvladani();
  ObnovScenu();
  return ok;
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  // The basic data may not be left while their global coordinate system is on but not set up.
  if (CurrentMode() == kModeZakladniData && Mode != kModeZakladniData && Data && Data->GlobalniZadani &&
      !(Data->SouradnySystem && Data->SouradnySystem->Spocteno)) {
    AppMessageDlg("Globální souřadný systém nebyl inicializován.", mkError, mbOK, 0, -1);
    return false;
  }
  return TProgramWindow::CanEnterMode(Mode);
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  SetViewFlags(Mode);
  Administrator3D->Cancel();
  AktualizujOvladani();
  AktivujVrstvu();
  if (auto* volumes = qobject_cast<TSubForm_GeneraceKubatur*>(ModeFrame(kModeGeneraceKubatur)))
    volumes->NastavData(KubaturyData.get());
  // The 2-D schema shows the soil assignment; in the desktop mode it draws in its own colours.
  const bool desktop = Mode == kModeDesktop;
  if (KreslitZadani != desktop) {
    KreslitZadani = desktop;
    GDESchema->InvalidateAll();
  }
  const bool plan = Mode == kModePrirazeni;
  UkazPrirazeni(plan);
  SchemaView->setVisible(plan);
  Schema3DView->setVisible(!plan);
  ShowDrawingTools(plan);
  GDESchema->Refresh();
  ObnovScenu();
}

bool TForm_Main::AktivujVrstvu() {
  const std::int32_t layer = ModeLayer(CurrentMode());
  if (layer < 0 || layer >= Schema3D->Layers().Count()) return false;
  scene3d::TSchema3DLayer& active = Schema3D->Layers().GetLayer(layer);
  Schema3D->SetActiveLayer(&active);
  if (CurrentMode() != kModeSpousteni) return false;
  // Launching: every click goes to the focus mode of the launchable structures.
  Administrator3D->SetMode(3);
  if (active.UserModeCount() > kUserFocus) active.SetActiveMode(&active.UserMode(kUserFocus));
  return true;
}

void TForm_Main::AktualizujOvladani() {
  if (!Data || !KubaturyData || !Config) return;
  auto enable = [this](std::int32_t Mode, bool On) {
    if (ModeButtons[Mode]) ModeButtons[Mode]->setEnabled(On);
    if (ModeItems[Mode]) ModeItems[Mode]->setEnabled(On);
  };
  // Boreholes give the thicknesses of the layers under the terrain: with the terrain surface alone
  // there is nothing to enter, and the disabled button says why.
  const bool vrty = Data->PocetVrstev() != 1;
  enable(kModeVrty, vrty);
  const QString whyNot = vrty ? QString() : Q(kVrtyBezRozhrani);
  if (ModeButtons[kModeVrty]) ModeButtons[kModeVrty]->setToolTip(whyNot);
  if (ModeItems[kModeVrty]) ModeItems[kModeVrty]->setStatusTip(whyNot);
  enable(kModeGenerace, Data->Body->GetCount() > 0 || Data->Vrty->GetCount() > 0);
  enable(kModeGeneraceKubatur, KubaturyData->Body->GetCount() > 0);
  // The mode buttons of the other tool window are up.
  PressModeButton(CurrentMode());

  const std::int32_t mode = CurrentMode();
  const std::vector<QToolButton*> terrain{TB_Pridat, TB_Editovat, TB_Mazat};
  const std::vector<QToolButton*> structures{TB_PridatStavbu, TB_EditovatStavbu, TB_OdstranitStavbu, TB_InfoStavby};
  const std::vector<QToolButton*> volumes{TB_KubaturyPridej, TB_KubaturyEdituj, TB_KubaturyOdstran};
  const bool terrainTools = !Flags.RezimKubatur && mode >= kModeBody && mode <= kModeStavby;
  const bool structureTools = !Flags.RezimKubatur && (mode == kModeBodoveStavby || mode == kModeLinioveStavby);
  const bool volumeTools = Flags.RezimKubatur && mode >= kModeKubaturyBody && mode <= kModeKubaturyStavby;
  for (QToolButton* b : terrain) b->setEnabled(terrainTools);
  for (QToolButton* b : structures) b->setEnabled(structureTools);
  for (QToolButton* b : volumes) b->setEnabled(volumeTools);
  for (const auto* group : {&terrain, &structures, &volumes})
    for (QToolButton* b : *group) b->setChecked(false);
  // An entry that goes on (a point added from the scene keeps the add mode) keeps its tool down:
  // a tool shown up would start the entry anew on its next click and lose the saved view.
  if (Administrator3D->GetMode() == 3) Administrator3DSetupMode(Administrator3D->ModeInfo(), false);

  TB_Trojuhelniky->setChecked(Config->Trojuhelniky->Solid);
  TB_Linie->setChecked(Config->CtvercovaSit->Zobrazovat);
  TB_Vrstevnice->setChecked(Config->Vrstevnice->Zobrazovat);

  // Results and volumes need a generated terrain.
  const bool generated = Data->ModelVygenerovan;
  for (std::int32_t m : {kModeBodoveStavby, kModeLinioveStavby, kModeSpousteni, kModeKubaturyBody, kModeKubaturyHrany,
                         kModeKubaturyStavby})
    enable(m, generated);
  if (!generated) {
    enable(kModeGeneraceKubatur, false);
    for (QToolButton* b : volumes) b->setEnabled(false);
  }

  // The display toggles act on generated surfaces only.
  const bool display = (!Flags.RezimKubatur && !Flags.ZadavaniTerenu && generated) ||
                       (Flags.RezimKubatur && !Flags.ZadavaniKubatur && KubaturyData->ModelVygenerovan);
  for (QToolButton* b : {TB_Trojuhelniky, TB_Linie, TB_Vrstevnice, TB_ZobrazovatRozhrani}) b->setEnabled(display);
  MI_Nastaveni_ZobrazovaniRozhrani->setEnabled(display);

  MI_Soubor_Export->setEnabled(mode != kModeDesktop);
}

// --- Commands ---------------------------------------------------------------------------------------

void TForm_Main::TB_KresleniClick() {
  if (!Config || !Data) return;
  ExecuteDlgVrstvy(*Config, Data->ModelVygenerovan, [this] { Data->SetModified(true); }, this);
  ObnovScenu();
}

void TForm_Main::TB_ZobrazovatRozhraniClick() {
  if (!Config || !Data || !KubaturyData) return;
  ExecuteDlgZobrazRozhrani(*Config, *Data, *KubaturyData, this);
  ObnovScenu();
}

void TForm_Main::AboutClick() {
  const QStringList lines{QString(), QString::fromStdString("* " + ProgramTitle() + " *"), Q("VELT")};
  ::ShowAboutBox(&lines, QStringLiteral("1999-2026"), this);
}

// --- Scene and frame host ---------------------------------------------------------------------------

void TForm_Main::ReinitializeWorld() {
  TProgramWindow::ReinitializeWorld();
  if (!Data) return;
  if (std::exchange(PohledZeSouboru, false)) {
    ObnovScenu();
    return;
  }
  scene3d::TWorld3D& world = Schema3DView->World();
  world.SetAutoCenter(true);
  world.SetCenter({(Data->PracovniOknoMin.X + Data->PracovniOknoMax.X) / 2,
                   (Data->PracovniOknoMin.Y + Data->PracovniOknoMax.Y) / 2, (Data->MinZ() + Data->MaxZ()) / 2});
  ObnovScenu();
  world.ZoomAll();
}

void TForm_Main::ResetEditSize() {
  MinVyskaEditace = *std::max_element(kFrameHeights.begin(), kFrameHeights.end());
  MinSirkaEditace = *std::max_element(kFrameWidths.begin(), kFrameWidths.end());
  FrameHeight = MinVyskaEditace;
  FrameWidth = MinSirkaEditace;
  QWidget* host = TW_Edit->widget();
  host->setMinimumSize(MinSirkaEditace, MinVyskaEditace);
  if (!TW_Edit->isFloating()) resizeDocks({TW_Edit}, {MinVyskaEditace}, Qt::Vertical);
}

void TForm_Main::resizeEvent(QResizeEvent* Event) {
  TProgramWindow::resizeEvent(Event);
  ResetEditSize();
}

void TForm_Main::closeEvent(QCloseEvent* Event) {
  Administrator3D->Cancel();
  AktivujVrstvu();
  TProgramWindow::closeEvent(Event);
}

}  // namespace velt::riruz
