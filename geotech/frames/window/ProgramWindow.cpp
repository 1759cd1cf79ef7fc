#include "ProgramWindow.h"

#include "Dlg_Grid_Snap.h"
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
#include "QLZ_GrSupp.h"
#include "QL_Base.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Zeminy.h"
#include "QL_Base_2D.h"
#include "QL_Rozhrani_2D.h"
#include "QLZ_LayerUi.h"
#include "QLZ_MaterialCatalogueDialogs.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QL_Clipboard.h"
#include "QL_EditLimits.h"
#include "QL_ProfilConnect.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCClass.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCHelpMenu.h"
#include "VGLViewD.h"
#include "RCSettings.h"
#include "RCWindow.h"
#include "ScopedFlag.h"
#include "VglTisk.h"
#include "WRStrResMenu.h"
#include "WRTranslMenu.h"
#include "ZXAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QSplitter>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velt {

namespace {

// Tells its owner of the user's input anywhere in the application (a release of a mouse button, a
// turn of the wheel, a released key), letting every event through.
class TInputWatch : public QObject {
 public:
  TInputWatch(QObject* Owner, std::function<void(QObject*)> Input) : QObject(Owner), FInput(std::move(Input)) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
      case QEvent::KeyRelease:
        FInput(Watched);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void(QObject*)> FInput;
};

// The paper in millimetres that the canvas keeps free on each side of a fitted drawing.
constexpr double kCanvasRimMM = 2;

constexpr char kUnit[] = "ProgramWindow";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

std::string LengthUnitName() {
  std::string name;
  if (const auto unit = QLUnit(ql_unit::kMainLength)) unit->GetUnitName(&name);
  return name.empty() ? std::string("m") : name;
}

std::string Fixed2(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", Value);
  return buffer;
}

void DrawModelLimitsItem(TWorld& World, std::int32_t Item, const TQLBase2D& Document, const TQLRozhrani2DList* Interfaces,
                         double Bottom, double Lowest, bool AtEntry, const TQLRadaBodu* Entered, double TextHeight) {
  const bool screen = World.Tag() == 0;
  World.SetPenColor(0xFFFFFF);
  World.SetPenStyle(psDot);
  World.SetPenWidth(screen ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
  const double exaggeration = HeightExaggeration();
  if (Item == 0 || Item == 1) {
    const double x = Item == 0 ? Document.XMin : Document.XMax;
    const TXYRect visible = World.GetWorldRect();
    World.LineXY(dfPen, TXYPt{x, std::min(visible.Y1, visible.Y2)}, TXYPt{x, std::max(visible.Y1, visible.Y2)}, false);
    // Where a new interface starts while the first one is being entered.
    if (AtEntry) {
      const double y = Entered && Entered->GetCount() > 0 ? Entered->GetY(1) : 0;
      World.SetPenStyle(psSolid);
      World.PenDotXY(XYPtToDisplay(TXYPt{x, y}), false);
    }
    World.SetPenStyle(psSolid);
    return;
  }
  if (!LayerCommon) return;
  TNastaveniCommon* common = LayerCommon->Settings.get();
  const bool interfaces = Interfaces && Interfaces->GetCount() > 0;
  const double width = std::fabs(Document.XMax - Document.XMin);
  if (LayerCommon->IsDrawn(common->KreslitMeritko)) {
    World.SetPenStyle(psSolid);
    DrawScaleAxis(World, TXYPt{Document.XMin, Lowest}, TXYPt{Document.XMax, Lowest}, common->BarvaMeritka,
                  common->DeleniMeritka, common->KrokMeritka, Document.XMax, Document.XMin);
  }
  if (LayerCommon->IsDrawn(common->KreslitSrovRovina)) {
    const TColor colour = common->BarvaSrovRovina;
    World.SetPenStyle(psSolid);
    World.SetPenColor(colour);
    World.SetPenWidth(TUnitsValue{1, unMM});
    World.SetTextColor(colour);
    World.SetTextHeight(TUnitsValue{TextHeight, unMM});
    const double y = common->SrovRovina * exaggeration;
    World.LineXY(dfPen, TXYPt{Document.XMin, y}, TXYPt{Document.XMax, y}, false);
    if (interfaces) {
      const TQLRadaBodu& first = *Interfaces->GetRow(Interfaces->GetBaseIndex());
      const double left = Document.XMin - width / 30, right = Document.XMax + width / 30;
      World.Text(WorldPt(TXYPt{left, Bottom * exaggeration}), Fixed2(Bottom), false);
      World.Text(WorldPt(TXYPt{right, Bottom * exaggeration}), Fixed2(Bottom), false);
      if (first.GetCount() > 0) {
        World.Text(WorldPt(TXYPt{left, first.GetY(1) * exaggeration}), Fixed2(first.GetY(1)), false);
        World.Text(WorldPt(TXYPt{right, first.GetY(first.GetCount()) * exaggeration}),
                   Fixed2(first.GetY(first.GetCount())), false);
      }
    }
  }
  World.SetPenStyle(psSolid);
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

namespace {
// A scrolled holder that asks for its content's whole size: the window gives it that much where
// the screen has room, and scrolls the rest.
class TFrameScroll final : public QScrollArea {
 public:
  // Designed: the height the edit window is made for (that of the program's largest frame).
  TFrameScroll(QWidget* Parent, const std::int32_t* Designed) : QScrollArea(Parent), Designed(Designed) {}
  QSize sizeHint() const override {
    if (!widget()) return QScrollArea::sizeHint();
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSize()) + bars;
    // A frame whose controls ask for more than that scrolls: the drawing above keeps its room.
    if (Designed && *Designed > 0) hint.setHeight(std::min(hint.height(), *Designed + bars.height()));
    return hint;
  }

 private:
  const std::int32_t* Designed;
};

// A scrolled holder of a mode panel: never narrower than the panel's buttons, with room beside them
// for the scroll bar while it shows; only its height gives way to a small screen.
class TPanelScroll final : public QScrollArea {
 public:
  explicit TPanelScroll(QWidget* Parent) : QScrollArea(Parent) {
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
  }
  QSize sizeHint() const override {
    QSize hint = QScrollArea::sizeHint();
    if (widget()) hint.setWidth(std::max(widget()->sizeHint().width(), widget()->minimumSizeHint().width()) + Bar());
    return hint;
  }
  QSize minimumSizeHint() const override {
    QSize least = QScrollArea::minimumSizeHint();
    if (widget()) least.setWidth(widget()->minimumSizeHint().width() + Bar());
    return least;
  }
  // The panel's buttons and captions are laid out after the holder first asked for its width: the
  // holder asks again whenever they are, or the dock keeps a width too narrow for them.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == widget() && Event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(Watched, Event);
  }
  // The button of the mode in use stays in view when the panel scrolls: pressed, or when a frame
  // of another height leaves the panel less room.
  void KeepPressedInView() {
    if (!widget()) return;
    for (QToolButton* b : widget()->findChildren<QToolButton*>())
      if (b->isChecked() && b->isVisible()) ensureWidgetVisible(b, 0, 2);
  }

 protected:
  void resizeEvent(QResizeEvent* Event) override {
    QScrollArea::resizeEvent(Event);
    KeepPressedInView();
  }

 private:
  int Bar() const { return verticalScrollBar()->maximum() > 0 ? verticalScrollBar()->sizeHint().width() : 0; }
};
}  // namespace

std::string AboutProgramCaption() { return "O aplikaci &" + GetProductTitleText() + "..."; }

bool TProgramWindow::ClipboardInColor = false;

// --- Creation -------------------------------------------------------------------------------------

TProgramWindow::TProgramWindow(QWidget* Parent) : QMainWindow(Parent), Desktop(std::make_unique<TNastaveniDesktop>()) {
  setObjectName(QStringLiteral("Form_Main"));
  RegisterGDEEntryMachines();
  // The material catalogue chooses and edits through its dialogs: every window has them, so that
  // no frame's "Katalog" or "Vlastní" button depends on a frame that happened to install them.
  InstallMaterialCatalogueDialogs();
  // A first start opens inside the screen (a 1024 x 768 one too); the frames' least sizes may
  // still widen it, and a placement kept from an earlier run replaces it.
  QSize size(1100, 760);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().marginsRemoved(WindowFrameMargins(this)).size());
  resize(size);

  // The print administration asks this window for the header texts of both print kinds.
  if (auto* admin = GetPrintAdmin()) {
    admin->RegisterTextProvider(0, this);
    admin->RegisterTextProvider(1, this);
  }

  // The canvas.
  GDESchema = new TGDESchema(this);
  GDEAdmin = new TGDEAdmin(this);
  GDEAdmin->SetGDESchema(GDESchema);
  GDEClient = new TGDEClient(this);
  GDEClient->SetGDEAdmin(GDEAdmin);
  PN_Desktop = new QWidget(this);
  PN_Desktop->setObjectName(QStringLiteral("PN_Desktop"));
  auto* layout = new QHBoxLayout(PN_Desktop);
  layout->setContentsMargins(0, 0, 0, 0);
  SchemaView = new TSchemaView(PN_Desktop);
  SchemaView->setObjectName(QStringLiteral("SchemaView"));
  layout->addWidget(SchemaView, 1);
  setCentralWidget(PN_Desktop);
  SchemaView->SetSchema(GDEClient);
  // A rim of paper around every fit of the drawing: a line or a label at the drawing's edge is
  // not drawn on the canvas's edge, where half of it would be cut.
  SchemaView->SetBorderSize(TXYRect{kCanvasRimMM, kCanvasRimMM, kCanvasRimMM, kCanvasRimMM});
  SchemaView->installEventFilter(this);
  // The user's input on the canvas area reaches the widgets of views the programs add to it.
  FInputWatch = new TInputWatch(this, [this](QObject* Watched) { NoteViewInput(Watched); });
  qApp->installEventFilter(FInputWatch);
  // A world fitted to the whole drawing by whoever asked for it (a frame that changed the world's
  // range, the user's "zoom all") shows the model: the view follows it from there.
  GDESchema->OnWorldReinitialized = [this](TWorld* World) { WorldReinitialized(World); };
  GDEClient->OnWorldReinitialized = [this](TWorld* World) { WorldReinitialized(World); };
}

void TProgramWindow::CreateWindowParts(TProgramWindowKind Kind, TFileSideHooks Hooks,
                                       const std::vector<std::int32_t>& FrameWidths,
                                       const std::vector<std::int32_t>& FrameHeights) {
  FKind = std::move(Kind);
  ReadRegFlag(FKind.AppName, "1.0", "ClipboardInColor", ClipboardInColor);

  // The data files: dialogs, recent files and folders, old data.
  // The world set up again after a document was read or made is the window's own fit.
  if (Hooks.ReinitializeWorld)
    Hooks.ReinitializeWorld = [this, reinitialize = std::move(Hooks.ReinitializeWorld)] {
      const ScopedFlag fittingGuard(FFittingItself);
      reinitialize();
    };
  // The questions of closing and of saving changes come before the timer's next look at a zoom
  // the user has just made.
  Hooks.BeforeQuestion = [this, before = std::move(Hooks.BeforeQuestion)] {
    if (before) before();
    NotePendingViewInput();
  };
  FHooks = Hooks;
  FileSide = std::make_unique<TQLFileSide>(*this, FKind.File, *Desktop, std::move(Hooks));

  CreateModePanels();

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
  if (FKind.StageCaption) CreateStageToolbar();

  SB_Main = new QStatusBar(this);
  SB_Main->setObjectName(QStringLiteral("SB_Main"));
  if (FKind.CoordinatePanels) CreateCoordinatePanels();
  setStatusBar(SB_Main);

  CreateMenus();
  CreateLayers();

  // The edit window holds the largest frame of the modes.
  if (!FrameWidths.empty()) FrameWidth = *std::max_element(FrameWidths.begin(), FrameWidths.end());
  if (!FrameHeights.empty()) FrameHeight = *std::max_element(FrameHeights.begin(), FrameHeights.end());
  if (KeepsWithinScreen || FramesScroll) {
    // A frame taller or wider than the edit window scrolls in it instead of growing the window
    // and leaving the drawing no room; the edit window asks for the frame's whole width and the
    // height of the largest frame.
    FrameScroll = new TFrameScroll(TW_Edit->widget(), &FrameHeight);
    FrameScroll->setObjectName(QStringLiteral("SB_Editace"));
    FrameScroll->setFrameShape(QFrame::NoFrame);
    FrameScroll->setWidgetResizable(true);
    auto* holder = new QWidget(FrameScroll);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holder->setMinimumSize(FrameWidth, FrameHeight);
    FrameScroll->setWidget(holder);
    TW_Edit->widget()->layout()->addWidget(FrameScroll);
  } else {
    TW_Edit->widget()->setMinimumSize(FrameWidth, FrameHeight);
  }

  GDEAdmin->SetActiveClient(GDEClient);

  Timer = new QTimer(this);
  Timer->setInterval(250);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  Timer->start();

  connect(BB_OK, &QPushButton::clicked, this, [this] { SetModalResult(this, kModalResultOK); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { SetModalResult(this, kModalResultCancel); });
  BB_OK->setEnabled(false);
  BB_Storno->setEnabled(false);
  FileSide->Loaded({BB_OK, BB_Storno, ModeDocks.front(), TP_Soubory});
  // Run as another program's dialog, the languages are the caller's.
  if (DialogMode())
    for (QAction* a : {MI_Nastaveni_Jazyk->menuAction(), MI_Nastaveni_JazykVystupu->menuAction(), MS_1})
      a->setVisible(false);
}

void TProgramWindow::CloseWindowParts() {
  if (FClosed) return;
  FClosed = true;
  if (FInputWatch) qApp->removeEventFilter(FInputWatch);
  // The recent files store while the window's members live.
  StoreComponents(this);
  if (Timer) Timer->stop();
  // The docks hide while the window goes: nothing of the window may answer them.
  if (TW_Edit) disconnect(TW_Edit, nullptr, this, nullptr);
  if (auto* admin = GetPrintAdmin()) {
    admin->RegisterTextProvider(0, nullptr);
    admin->RegisterTextProvider(1, nullptr);
  }
  if (!FKind.AppName.empty()) WriteRegFlag(FKind.AppName, "1.0", "ClipboardInColor", ClipboardInColor ? 1 : 0);
  // Frames first: they refer to the layers and the document.
  LeaveCurrentMode();
}

TProgramWindow::~TProgramWindow() {
  CloseWindowParts();
  GDESchema->OnWorldReinitialized = nullptr;
  GDEClient->OnWorldReinitialized = nullptr;
  if (SchemaView) SchemaView->removeEventFilter(this);
  GDEAdmin->GDEToolbars().SetZoomMove(nullptr);
  SchemaView->SetSchema(nullptr);
  GDEClient->SetGDEAdmin(nullptr);
  GDEAdmin->SetGDESchema(nullptr);
  if (::LayerCommon == LayerCommon) ::LayerCommon = nullptr;
}

void TProgramWindow::CreateModePanels() {
  std::int32_t count = 0;
  for (const TModeRow& row : FKind.Modes) count = std::max(count, row.Mode + 1);
  ModeButtons.assign(count, nullptr);
  ModeItems.assign(count, nullptr);
  std::vector<QVBoxLayout*> layouts;
  for (std::size_t p = 0; p < FKind.Panels.size(); ++p) {
    const TModePanel& panel = FKind.Panels[p];
    auto* dock = new QDockWidget(Q(panel.DockCaption), this);
    dock->setObjectName(QString::fromLatin1(panel.DockName));
    addDockWidget(Qt::RightDockWidgetArea, dock);
    auto* widget = new QWidget(dock);
    if (panel.PanelName) widget->setObjectName(QString::fromLatin1(panel.PanelName));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    // Panels of more buttons than the screen has room for scroll: the window's least height
    // stays within a small screen, every button within reach.
    auto* scroll = new TPanelScroll(dock);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(widget);
    dock->setWidget(scroll);
    ModeDocks.push_back(dock);
    layouts.push_back(layout);
    if (p == 0) ModePanel = widget;
  }
  // One mode down at a time among all the panels: PressModeButton sets the buttons after every
  // click, so that a mode standing in two panels is down in both.
  for (const TModeRow& row : FKind.Modes) {
    QVBoxLayout* layout = layouts.at(row.Panel);
    if (row.Mode == kModeSeparator) {
      layout->addSpacing(5);
      continue;
    }
    if (!row.Button) continue;
    auto* button = new QToolButton(layout->parentWidget());
    button->setObjectName(QString::fromLatin1(row.Button));
    button->setText(Q(row.Caption));
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(button);
    if (!ModeButtons[row.Mode]) ModeButtons[row.Mode] = button;
    FButtons.emplace_back(row.Mode, button);
    if (row.Click) {
      connect(button, &QToolButton::clicked, this, row.Click);
      continue;
    }
    const std::int32_t mode = row.Mode;
    connect(button, &QToolButton::clicked, this, [this, mode] { ModeClick(mode); });
  }
  QVBoxLayout* first = layouts.front();
  first->addSpacing(12);
  BB_OK = new QPushButton(QStringLiteral("OK"), ModePanel);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(Q("Storno"), ModePanel);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  first->addWidget(BB_OK);
  first->addWidget(BB_Storno);
  BB_OK->hide();
  BB_Storno->hide();
  for (QVBoxLayout* layout : layouts) layout->addStretch(1);
}

void TProgramWindow::CreateStageToolbar() {
  TP_Faze = new QToolBar(Q(FKind.StageCaption), this);
  TP_Faze->setObjectName(QStringLiteral("TP_Faze"));
  LA_Faze = new QLabel(Q(FKind.StageLabel), TP_Faze);
  TP_Faze->addWidget(LA_Faze);
  TB_Faze_Add = new QToolButton(TP_Faze);
  TB_Faze_Add->setObjectName(QStringLiteral("TB_Faze_Add"));
  TB_Faze_Add->setText(QStringLiteral("+"));
  TB_Faze_Add->setToolTip(Q("Přidat fázi budování"));
  TP_Faze->addWidget(TB_Faze_Add);
  TB_Faze_Del = new QToolButton(TP_Faze);
  TB_Faze_Del->setObjectName(QStringLiteral("TB_Faze_Del"));
  TB_Faze_Del->setText(QStringLiteral("-"));
  TB_Faze_Del->setToolTip(Q("Odstranit poslední fázi budování"));
  TP_Faze->addWidget(TB_Faze_Del);
  TP_Faze->addSeparator();
  addToolBar(Qt::TopToolBarArea, TP_Faze);
  connect(TB_Faze_Add, &QToolButton::clicked, this, [this] {
    if (CommitOpenEdit()) TB_Faze_AddClick();
  });
  connect(TB_Faze_Del, &QToolButton::clicked, this, [this] {
    if (CommitOpenEdit()) TB_Faze_DelClick();
  });
}

void TProgramWindow::CreateCoordinatePanels() {
  for (std::size_t i = 0; i < SB_Panels.size(); ++i) {
    SB_Panels[i] = new QLabel(SB_Main);
    SB_Panels[i]->setFixedWidth(i < 2 ? 120 : 50);
    if (i < 2) SB_Panels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SB_Main->addPermanentWidget(SB_Panels[i]);
  }
  GDEAdmin->OnStatusInfo = [this](TCustomGDEAdmin*, const TStatusInfo& Info) {
    StatusInfo(Info.Kind, Info.Valid, Info.Pt.X, Info.Pt.Y);
  };
}

void TProgramWindow::StatusInfo(std::int32_t Kind, bool Valid, double X, double Y) {
  switch (Kind) {
    case 0:
      return;
    case 1:
      SB_Panels[0]->clear();
      SB_Panels[1]->clear();
      return;
    case 2: {
      if (!Valid) return;
      const std::string unit = LengthUnitName();
      SB_Panels[0]->setText(QString::fromStdString("X: " + Fixed2(X) + " [" + unit + "]"));
      SB_Panels[1]->setText(QString::fromStdString("Z: " + Fixed2(Y / HeightExaggeration()) + " [" + unit + "]"));
      return;
    }
    default:
      RaiseInternalError(kUnit, 2);
  }
}

void TProgramWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QString::fromLatin1(FKind.MenuBarName));
  auto action = [this](QMenu* Menu, const char* Name, const char* Text, auto Slot) {
    QAction* a = Menu->addAction(Q(Text));
    a->setObjectName(QString::fromLatin1(Name));
    connect(a, &QAction::triggered, this, Slot);
    return a;
  };

  // The output commands stand in both file menus; a program may add its own to the first.
  ActTextovyTisk = MakeAction(*this, "TextovyTisk", "&Textový tisk...", [this] {
    TextovyTiskExecute();
    NoteUnmarkedChanges();
  });
  ActTextovyTisk->setToolTip(Q("Textový tisk"));
  ActGrafickyTisk = MakeAction(*this, "GrafickyTisk", "&Grafický tisk...", [this] { GrafickyTiskExecute(); });
  ActGrafickyTisk->setToolTip(Q("Grafický tisk"));
  FileSide->CreateMenus(*bar, *TP_Soubory, FileOutputActions(), {ActTextovyTisk, ActGrafickyTisk});

  QMenu* upravy = bar->addMenu(Q("Ú&pravy"));
  ActCopyImage = action(upravy, "CopyImage", "Kopírovat &obrázek", [this] { CopyImageExecute(); });
  ActCopyImage->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  ActCopy = action(upravy, "Copy", "&Kopírovat profil", [this] { CopyExecute(); });
  ActPaste = action(upravy, "Paste", "&Vložit profil", [this] { PasteExecute(); });

  for (std::size_t p = 0; p < FKind.Panels.size(); ++p) {
    QMenu* data = bar->addMenu(Q(FKind.Panels[p].MenuCaption));
    data->setObjectName(QString::fromLatin1(FKind.Panels[p].MenuName));
    for (const TModeRow& row : FKind.Modes) {
      if (row.Panel != static_cast<std::int32_t>(p) || row.Mode == kModeSeparator || !row.Item) continue;
      const std::int32_t mode = row.Mode;
      QAction* item = row.Click ? action(data, row.Item, row.Caption, row.Click)
                                : action(data, row.Item, row.Caption, [this, mode] { ModeClick(mode); });
      if (!ModeItems[mode]) ModeItems[mode] = item;
    }
    if (p == 0) {
      data->addSeparator();
      action(data, "MI_Data_PopisProjektu", "Popis pro&jektu...", [this] { PopisProjektuClick(); });
    }
  }

  QMenu* nastaveni = bar->addMenu(Q("&Nastavení"));
  nastaveni->setObjectName(QStringLiteral("MI_Nastaveni"));
  // The languages of the installed modules: the user-interface ones only inform, a report
  // language may be chosen.
  MI_Nastaveni_Jazyk = nastaveni->addMenu(Q("Jazyk &aplikace"));
  MI_Nastaveni_Jazyk->setObjectName(QStringLiteral("MI_Nastaveni_Jazyk"));
  MI_Nastaveni_JazykVystupu = nastaveni->addMenu(Q("Jazyk &výstupů"));
  MI_Nastaveni_JazykVystupu->setObjectName(QStringLiteral("MI_Nastaveni_JazykVystupu"));
  MS_1 = nastaveni->addSeparator();
  MS_1->setObjectName(QStringLiteral("MS_1"));
  FillAppLangMenu(MI_Nastaveni_Jazyk);
  FillOutLangMenu(MI_Nastaveni_JazykVystupu);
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
  for (std::size_t p = 0; p < FKind.Panels.size(); ++p)
    toggle(FKind.Panels[p].ToggleName, FKind.Panels[p].ToggleCaption, ModeDocks[p]);
  AddSettingsMenus(*nastaveni);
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
  action(napoveda, FKind.AboutName, AboutProgramCaption().c_str(), [this] {
    const QStringList lines{QString::fromStdString("* " + GetAppTitle() + " *")};
    ShowAboutBox(&lines, QString(), this);
  });
}

std::vector<QAction*> TProgramWindow::FileOutputActions() { return {ActTextovyTisk, ActGrafickyTisk}; }

void TProgramWindow::AddSettingsMenus(QMenu&) {}

void TProgramWindow::AddGridMenu(QMenu& Nastaveni, bool ShowFirst) {
  QMenu* zadavani = Nastaveni.addMenu(Q("&Zadávání"));
  auto item = [this, zadavani](const char* Name, const char* Text, auto Toggle) {
    QAction* a = zadavani->addAction(Q(Text));
    a->setObjectName(QString::fromLatin1(Name));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, Toggle);
    return a;
  };
  auto snap = [&] {
    MI_Nastaveni_Zadavani_Krok = item("MI_Nastaveni_Zadavani_Krok", "Z&arovnávat do mřížky",
                                      [this] { GDESchema->SetGridSnap(!GDESchema->GridSnap()); });
  };
  auto show = [&] {
    MI_Nastaveni_Zadavani_ZobrazitMrizku = item("MI_Nastaveni_Zadavani_ZobrazitMrizku", "&Zobrazit mřížku",
                                                [this] { GDESchema->SetGridShow(!GDESchema->GridShow()); });
  };
  if (ShowFirst) {
    show();
    snap();
  } else {
    snap();
    show();
  }
  QAction* mrizka = zadavani->addAction(Q("&Mřížka..."));
  mrizka->setObjectName(QStringLiteral("MI_Nastaveni_Zadavani_Mrizka"));
  connect(mrizka, &QAction::triggered, this, [this] { GridDialogClick(); });
  connect(zadavani, &QMenu::aboutToShow, this, [this] {
    MI_Nastaveni_Zadavani_Krok->setChecked(GDESchema->GridSnap());
    MI_Nastaveni_Zadavani_ZobrazitMrizku->setChecked(GDESchema->GridShow());
  });
}

void TProgramWindow::GridDialogClick() {
  const auto length = [](TFloatEdit* Edit) { QuantityEntry(Edit, ql_unit::kMainLength, {.KeepFormat = true}); };
  if (ShowGridSnapDialog(*GDESchema, this, length)) RefreshSchema();
}

// --- First show and closing -------------------------------------------------------------------------

void TProgramWindow::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // At its first showing the window takes the size its parts ask for, as far as the screen allows.
  if (KeepsWithinScreen && !FShown) resize(size().expandedTo(sizeHint()));
  FitIntoScreen();
  // Whatever place and size it was given, the window shows inside the screen it opens on.
  FitWindowIntoScreen(this, WindowFrameMargins(this));
  if (!FShown) {
    FShown = true;
    FirstShow();
  }
}

QWidget* TProgramWindow::DockPanel(QDockWidget* Dock) {
  if (!Dock) return nullptr;
  if (auto* scroll = qobject_cast<QScrollArea*>(Dock->widget())) return scroll->widget();
  return Dock->widget();
}

void TProgramWindow::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  FitIntoScreen();
}

void TProgramWindow::FitIntoScreen() {
  if (!KeepsWithinScreen) return;
  const QScreen* shown = screen();
  if (!shown) return;
  const QRect room = shown->availableGeometry();
  // The title bar and borders are the window manager's; before they are known, none.
  const QSize decoration = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  const QSize most(std::max(1, room.width() - std::max(0, decoration.width())),
                   std::max(1, room.height() - std::max(0, decoration.height())));
  if (maximumSize() != most) setMaximumSize(most);
  if (width() > most.width() || height() > most.height())
    resize(std::min(width(), most.width()), std::min(height(), most.height()));
}

void TProgramWindow::FirstShow() {
  StartUp();
  // The world once the window has its size.
  QTimer::singleShot(0, this, [this] {
    const ScopedFlag fittingGuard(FFittingItself);
    ReinitializeWorld();
  });
}

void TProgramWindow::StartUp() {
  FileSide->OpenFirstFileParam();
  if (!Document()) {
    FHooks.SetDocument(FHooks.NewDocument());
    if (TQLBase* document = Document()) document->SetModified(false);
    SetFileName("");
  }
}

void TProgramWindow::ReinitializeWorld() {
  FOwnFit = true;
  try {
    GDEClient->ReinitializeWorld(SchemaView->GetWorld());
  } catch (...) {
    FOwnFit = false;
    throw;
  }
  FOwnFit = false;
  ViewFitted();
  SchemaView->update();
}

void TProgramWindow::ViewFitted() {
  const TWorld* world = SchemaView ? SchemaView->GetWorld() : nullptr;
  if (!world) return;
  FFit = {true, world->GetCentre(), world->GetScale()};
  FCanvasResized = false;
  ++FFitCount;
}

bool TProgramWindow::ShowsLastFit() const { return ShowsFit(FFit); }

bool TProgramWindow::ViewChangedByWindow() const {
  return FFittingItself || (SchemaView && SchemaView->FollowingSize());
}

bool TProgramWindow::ShowsFit(const TFitShown& Fit) const {
  const TWorld* world = SchemaView ? SchemaView->GetWorld() : nullptr;
  if (!Fit.Valid || !world) return false;
  const TXYPt centre = world->GetCentre();
  const double scale = world->GetScale();
  const double tolerance = 1e-9 * std::abs(Fit.Scale);
  // A resize keeps the centre to the pixel.
  const double place = scale > 0 ? 1.01 * world->MMToWorld(world->GetPixelSizeMM()) : 0;
  return std::abs(scale - Fit.Scale) <= tolerance && std::abs(centre.X - Fit.Centre.X) <= place &&
         std::abs(centre.Y - Fit.Centre.Y) <= place;
}

void TProgramWindow::WorldReinitialized(TWorld* World) {
  if (FOwnFit || FClosed || !SchemaView || World != SchemaView->GetWorld()) return;
  ViewFitted();
  // The window's own fit of the model (its margins, a section's box) takes over once the change
  // is complete, where it differs.
  FollowModel();
}

bool TProgramWindow::FitStillShown() {
  TWorld* world = SchemaView->GetWorld();
  TXYPt centre{};
  double scale = 0;
  GDEClient->ComputeWorldMapping(world, world->GetAxisModeA(), world->GetAxisModeB(), centre, scale);
  const double place = 1e-3 * world->MMToWorld(world->GetPixelSizeMM());
  return std::abs(scale - world->GetScale()) <= 1e-9 * std::max(1.0, std::abs(scale)) &&
         std::abs(centre.X - world->GetCentre().X) <= place && std::abs(centre.Y - world->GetCentre().Y) <= place;
}

void TProgramWindow::FollowModel() {
  if (FFollowPending || FFollowing || !FFit.Valid || FClosed) return;
  FFollowPending = true;
  // Once the change is complete: a frame writes its data and repaints in several steps, and a
  // mode's frame resizes the canvas more than once.
  QTimer::singleShot(0, this, [this] {
    if (FFollowPending) FollowModelNow();
  });
}

void TProgramWindow::FollowModelNow() {
  FFollowPending = false;
  if (!FFit.Valid || FFollowing || FClosed || !SchemaView || !SchemaView->isVisible()) return;
  if (!ShowsLastFit()) {
    // The user zoomed or moved the view: it stays as the user left it.
    FFit.Valid = false;
    return;
  }
  // Nothing moves under a pressed button (a point or a dimension dragged on the drawing): the
  // release repaints, and the view follows then.
  if (QGuiApplication::mouseButtons() != Qt::NoButton || GDEAdmin->OperationInProgress()) return;
  if (!FCanvasResized && FitStillShown()) return;
  FFollowing = true;
  const std::uint64_t fits = FFitCount;
  try {
    const ScopedFlag fittingGuard(FFittingItself);
    ReinitializeWorld();
  } catch (...) {
    FFollowing = false;
    throw;
  }
  FFollowing = false;
  // A window whose ReinitializeWorld leaves the canvas as it was has nothing to follow with.
  if (FFitCount == fits) FFit.Valid = false;
}

void TProgramWindow::NoteViewInput(QObject* Watched) {
  // The user's hand on the canvas area or on a toolbar of the window (a zoom, a move, a turn of
  // the scene): what a view stores with the job may have changed, which the next tick compares.
  auto* widget = qobject_cast<QWidget*>(Watched);
  if (!widget || FClosed || widget->window() != this) return;
  for (QWidget* w = widget; w && w != this; w = w->parentWidget())
    if (w == PN_Desktop || qobject_cast<QToolBar*>(w)) {
      FViewInput = true;
      return;
    }
}

void TProgramWindow::NotePendingViewInput() {
  if (!FViewInput) return;
  FViewInput = false;
  NoteUnmarkedChanges();
}

bool TProgramWindow::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == SchemaView && Event->type() == QEvent::Resize && FFit.Valid && !FClosed) {
    FCanvasResized = true;
    FollowModel();
  }
  return QMainWindow::eventFilter(Watched, Event);
}

TProgramWindow::TSecondView TProgramWindow::AddSecondView(const char* Name, const TXYRect& Start, std::int32_t Axes,
                                                           std::int32_t SecondAxes,
                                                           std::function<bool(bool, const TCustomGDESchemaLayer*)> Shown,
                                                           std::function<void(bool)> Clicked) {
  TSecondView second{};
  second.Client = new TGDEClient(this);
  second.Client->SetGDEAdmin(GDEAdmin);
  second.Splitter = new QSplitter(Qt::Horizontal, PN_Desktop);
  second.Splitter->setObjectName(QStringLiteral("SPL_Vertical"));
  second.Splitter->setChildrenCollapsible(false);
  PN_Desktop->layout()->removeWidget(SchemaView);
  second.Splitter->addWidget(SchemaView);
  second.View = new TSchemaView(second.Splitter);
  second.View->setObjectName(QString::fromLatin1(Name));
  second.Splitter->addWidget(second.View);
  SchemaView->setMinimumWidth(50);
  second.View->setMinimumWidth(50);
  PN_Desktop->layout()->addWidget(second.Splitter);
  TSchemaView* view = second.View;
  GDEClient->OnLocalInitializeWorld = [this, Start, Axes](TCustomStaticSchema*, TWorld* W, bool& A) {
    FitViewWorld(W, A, Start, Axes, SchemaView);
  };
  second.Client->OnLocalInitializeWorld = [this, Start, SecondAxes, view](TCustomStaticSchema*, TWorld* W, bool& A) {
    FitViewWorld(W, A, Start, SecondAxes, view);
  };
  auto filter = [this, Shown](bool First) {
    return [this, Shown, First](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
      if (!Shown(First, GDESchema->Layers().GetLayer(L))) A = A & ~(laVisible | laPrintable);
    };
  };
  GDEClient->OnLocalGetLocalAttributes = filter(true);
  second.Client->OnLocalGetLocalAttributes = filter(false);
  view->SetSchema(second.Client);
  TGDEClient* client = second.Client;
  SchemaView->OnClick = [this, Clicked](TCustomSchemaView*) {
    GDEAdmin->SetActiveClient(GDEClient);
    Clicked(true);
  };
  view->OnClick = [this, Clicked, client](TCustomSchemaView*) {
    GDEAdmin->SetActiveClient(client);
    Clicked(false);
  };
  GDEAdmin->SetActiveClient(GDEClient);
  return second;
}

bool TProgramWindow::FormCloseQuery() { return CanLeaveMode() && FileSide->CloseQuery(); }

void TProgramWindow::closeEvent(QCloseEvent* Event) {
  bool close = false;
  try {
    close = FormCloseQuery();
  } catch (const std::exception& e) {
    Error(e.what());
  }
  if (close)
    QMainWindow::closeEvent(Event);
  else
    Event->ignore();
}

// --- Modes ------------------------------------------------------------------------------------------

QString TProgramWindow::ModeCaption(std::int32_t Mode) const {
  for (const TModeRow& row : FKind.Modes)
    if (row.Mode == Mode) return Q(row.Caption);
  return {};
}

bool TProgramWindow::CanLeaveMode() {
  if (auto* frame = dynamic_cast<TQelFrame*>(FCurrentFrame)) return frame->CanLeave();
  return true;
}

bool TProgramWindow::CanEnterMode(std::int32_t Mode) {
  for (const TModeRow& row : FKind.Modes) {
    if (row.Mode != Mode || !row.NeedsData) continue;
    if (HasBaseData()) return true;
    Error(MissingDataText());
    return false;
  }
  return true;
}

void TProgramWindow::ModeClick(std::int32_t Mode) {
  if (Mode < kNoMode || Mode >= ModeCount()) RaiseInternalError(kUnit, 4);
  if (Mode == kNoMode) {
    if (CanLeaveMode()) LeaveCurrentMode();
    return;
  }
  if (!HasDocument()) {
    PressModeButton(FCurrentMode);
    return;
  }
  // The current mode keeps its frame and whatever the user has entered in it.
  if (Mode == FCurrentMode && FCurrentFrame) {
    PressModeButton(FCurrentMode);
    return;
  }
  // A refused change keeps the current mode with its button pressed. An edit holding a value it
  // cannot take keeps its frame and gets the focus.
  if (!CanLeaveMode() || (FCurrentFrame && !CheckControlsValid(FCurrentFrame)) || !CanEnterMode(Mode)) {
    PressModeButton(FCurrentMode);
    return;
  }
  // The old frame goes before the new one is made: no two frames hold the canvas at once.
  LeaveCurrentMode();
  QWidget* frame = MakeModeFrame(Mode, TW_Edit->widget());
  if (!frame) RaiseInternalError(kUnit, 3);
  SelectFrame(frame, Mode);
  // Showing a mode changes nothing of the job unless the caption says so.
  NoteUnmarkedChanges();
}

const TModeRow* TProgramWindow::FrameRow(std::int32_t Mode) const {
  for (const TModeRow& row : FKind.Modes)
    if (row.Mode == Mode && (row.Frame.Make || row.Frame.Connect)) return &row;
  return nullptr;
}

QWidget* TProgramWindow::MakeModeFrame(std::int32_t Mode, QWidget* Parent) {
  const TModeRow* row = FrameRow(Mode);
  if (!row || !row->Frame.Make) return CreateFrame(Mode, Parent);
  QWidget* frame = row->Frame.Make(Parent);
  if (!frame) RaiseInternalError(kUnit, 3);
  if (row->Frame.Finish == TFrameFinish::AsMade) return frame;
  if (row->Frame.Finish == TFrameFinish::HideAndConnect) frame->hide();
  SetModeLayersFrame(Mode, frame);
  return frame;
}

QWidget* TProgramWindow::CreateFrame(std::int32_t, QWidget*) {
  RaiseInternalError(kUnit, 4);
  return nullptr;
}

bool TProgramWindow::SelectFrame(QWidget* Frame, std::int32_t Mode) {
  if (!Frame) RaiseInternalError(kUnit, 3);
  if (Frame == FCurrentFrame) return true;
  if (Mode < 0 || Mode >= ModeCount()) RaiseInternalError(kUnit, 4);
  if (FCurrentFrame) LeaveCurrentMode();
  // The edit window grows to the largest frame made.
  const QSize minimum = Frame->minimumSize();
  FrameWidth = std::max(FrameWidth, minimum.width());
  FrameHeight = std::max(FrameHeight, minimum.height());
  FCurrentFrame = Frame;
  Frame->setWindowFlags(Qt::Widget);
  if (FrameScroll) {
    // A frame whose controls need more height than the edit window's gets that height and scrolls
    // where the window has less: squashed, its controls could be neither read nor clicked.
    FrameScroll->widget()->setMinimumSize(FrameWidth, std::max(FrameHeight, Frame->minimumSizeHint().height()));
    FrameScroll->widget()->layout()->addWidget(Frame);
  } else {
    TW_Edit->widget()->layout()->addWidget(Frame);
  }
  // The panel names the mode and its button is down before the frame shows: a frame that
  // computes as it shows (under a progress window) stands under its own name meanwhile.
  const QString caption = Frame->windowTitle().isEmpty() ? ModeCaption(Mode) : Frame->windowTitle();
  TW_Edit->setWindowTitle(Q("Editace") + QStringLiteral(" - ") + caption);
  TB_Editace->setText(caption);
  TB_Editace->setMinimumWidth(8 * caption.size());
  FCurrentMode = Mode;
  PressModeButton(Mode);
  // A frame may keep the view it finds and give it back as it goes: the view then follows the
  // model again as it did before the frame came.
  FFitAtEntry = ShowsLastFit() ? FFit : TFitShown{};
  Frame->show();
  ModeEntered(Mode);
  return true;
}

// Nothing of the old mode's frame survives.
void TProgramWindow::LeaveCurrentMode() {
  if (FCurrentMode != kNoMode) SetModeLayersFrame(FCurrentMode, nullptr);
  if (FCurrentFrame) {
    FCurrentFrame->hide();
    delete FCurrentFrame;
    FCurrentFrame = nullptr;
  }
  if (!ShowsLastFit() && ShowsFit(FFitAtEntry)) FFit = FFitAtEntry;
  FFitAtEntry = {};
  FCurrentMode = kNoMode;
  PressModeButton(kNoMode);
}

void TProgramWindow::PressModeButton(std::int32_t Mode) {
  for (const auto& [mode, button] : FButtons) button->setChecked(mode == Mode);
  for (QDockWidget* dock : ModeDocks)
    if (auto* scroll = dynamic_cast<TPanelScroll*>(dock->widget())) scroll->KeepPressedInView();
}

void TProgramWindow::SetModeLayersFrame(std::int32_t Mode, QWidget* Frame) {
  if (const TModeRow* row = FrameRow(Mode); row && row->Frame.Connect) {
    row->Frame.Connect(Frame);
    return;
  }
  if (Mode == kDesktopMode && LayerCommon) LayerCommon->Frame = dynamic_cast<TSubForm_NastaveniKresby*>(Frame);
}

TModeFrame TProgramWindow::AroundFrame(TModeFrame Frame, std::function<void()> Prepare,
                                       std::function<void(QWidget*)> Connected) {
  TModeFrame around = Frame;
  if (Frame.Make)
    around.Make = [Make = Frame.Make, Prepare](QWidget* Parent) {
      if (Prepare) Prepare();
      return Make(Parent);
    };
  around.Connect = [Connect = std::move(Frame.Connect), Connected = std::move(Connected)](QWidget* Made) {
    if (Connect) Connect(Made);
    if (Connected) Connected(Made);
  };
  return around;
}

TModeRow& TProgramWindow::ModeRow(std::vector<TModeRow>& Modes, std::int32_t Mode) {
  for (TModeRow& row : Modes)
    if (row.Mode == Mode) return row;
  RaiseInternalError(kUnit, 4);
  return Modes.front();
}

TModeFrame TProgramWindow::DesktopModeFrame(TFrameFinish Finish) {
  return {[this](QWidget* Parent) -> QWidget* { return CreateDesktopFrame(Parent); }, {}, Finish};
}

TModeFrame TProgramWindow::SoilsModeFrame(bool Rigid, std::function<void()> Setup, TFrameFinish Finish) {
  return {[this, Rigid, Setup = std::move(Setup)](QWidget* Parent) {
            if (Setup) Setup();
            return CreateSoilsFrame(Parent, Rigid);
          },
          {},
          Finish};
}

TModeFrame TProgramWindow::Profil1DModeFrame(TLayer_Profil1D* const& Layer, TLayer_Prirazeni1D* const& Prirazeni,
                                             std::function<void(TSubForm_Profil1D&)> Done) {
  TLayer_Profil1D* const* layer = &Layer;
  TLayer_Prirazeni1D* const* prirazeni = &Prirazeni;
  return {[this, layer, prirazeni, Done = std::move(Done)](QWidget* Parent) {
            QWidget* frame = CreateProfil1DFrame(Parent, *layer, *prirazeni);
            if (Done) Done(*static_cast<TSubForm_Profil1D*>(frame));
            return frame;
          },
          [layer](QWidget* Frame) { (*layer)->Frame = static_cast<TSubForm_Profil1D*>(Frame); }};
}

TModeFrame TProgramWindow::Prirazeni1DModeFrame(TLayer_Prirazeni1D* const& Layer,
                                                std::function<void(TSubForm_Prirazeni1D&)> Done) {
  TLayer_Prirazeni1D* const* layer = &Layer;
  return {[this, layer, Done = std::move(Done)](QWidget* Parent) {
            QWidget* frame = CreatePrirazeni1DFrame(Parent, *layer);
            if (Done) Done(*static_cast<TSubForm_Prirazeni1D*>(frame));
            return frame;
          },
          [layer](QWidget* Frame) { (*layer)->Frame = static_cast<TSubForm_Prirazeni1D*>(Frame); }};
}

TSubForm_NastaveniKresby* TProgramWindow::CreateDesktopFrame(QWidget* Parent) {
  TQLBase* document = Document();
  auto* frame = new TSubForm_NastaveniKresby(Parent);
  frame->Views = {SchemaView};
  frame->Setup(GDESchema, Desktop.get(), document, document->GetProgramKind());
  AddDesktopPages(*frame);
  return frame;
}

QWidget* TProgramWindow::SetUpInputFrame(std::int32_t Mode, QWidget* Frame, bool Canvas) {
  SetModeLayersFrame(Mode, Frame);
  if (auto* frame = dynamic_cast<TQelFrame*>(Frame)) {
    if (Canvas) frame->SetSchema(GDESchema, GDEAdmin, SchemaView);
    frame->SetDocument(Document());
  }
  return Frame;
}

QWidget* TProgramWindow::CreateSoilsFrame(QWidget* Parent, bool Rigid) {
  TQLBase* document = Document();
  auto* frame = new TSubForm_Zeminy(Parent);
  frame->Setup(Rigid ? document->GetTuhaTelesa().ParamSet : document->GetZeminy().ParamSet, Rigid);
  frame->SetBase(document);
  return frame;
}

QWidget* TProgramWindow::CreateProfil1DFrame(QWidget* Parent, TLayer_Profil1D* Layer, TLayer_Prirazeni1D* Prirazeni) {
  auto* frame = new TSubForm_Profil1D(Parent);
  frame->Layer = Layer;
  frame->PrirazeniLayer = Prirazeni;
  frame->SetSchema(GDESchema, GDEAdmin, SchemaView);
  frame->SetDocument(Document());
  return frame;
}

QWidget* TProgramWindow::CreatePrirazeni1DFrame(QWidget* Parent, TLayer_Prirazeni1D* Layer) {
  auto* frame = new TSubForm_Prirazeni1D(Parent);
  frame->Layer = Layer;
  frame->SetDocument(Document());
  return frame;
}

void TProgramWindow::GiveFrameThePastedProfile() {
  QWidget* frame = CurrentFrame();
  if (auto* soils = dynamic_cast<TSubForm_Zeminy*>(frame)) {
    soils->SetBase(Document());
  } else if (dynamic_cast<TSubForm_Profil2D*>(frame) || dynamic_cast<TSubForm_Prirazeni2D*>(frame) ||
             dynamic_cast<TSubForm_Profil1D*>(frame) || dynamic_cast<TSubForm_Prirazeni1D*>(frame)) {
    dynamic_cast<TQelFrame*>(frame)->SetDocument(Document());
  }
}

void TProgramWindow::ModeEntered(std::int32_t) { RefreshSchema(); }

void TProgramWindow::ActivateLayers(const std::vector<TQelLayer*>& Layers) {
  TGDESchemaLayers& layers = GDESchema->Layers();
  for (TQelLayer* layer : Layers) layer->SetIndex(layers.Count() - 1);
  for (std::int32_t i = 0; i < layers.Count(); ++i) {
    auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
    if (!layer) continue;
    layer->SetActive(std::find(Layers.begin(), Layers.end(), layer) != Layers.end());
    if (layer != LayerKeepingClicks) layer->SetAttributes(layer->Attributes() & ~laMouseButton);
  }
  if (ActiveLayersTakeClicks) {
    for (TQelLayer* layer : Layers) layer->SetAttributes(layer->Attributes() | laMouseButton);
  } else if (!Layers.empty()) {
    Layers.front()->SetAttributes(Layers.front()->Attributes() | laMouseButton);
  }
}

void TProgramWindow::RefreshSchema() { GDESchema->Refresh(); }

void TProgramWindow::FitViewWorld(TWorld* World, bool& AdminProcessing, const TXYRect& Start, std::int32_t Axes,
                                  TSchemaView* View, const TXYRect& Margins) {
  GDESchema->SetWorldReferenceScale(World);
  const std::int32_t kind = World->Tag();
  if (kind == 0) {
    World->FitWorldRectMargin(Start, Margins, Axes, 0, nullptr, nullptr);
    AdminProcessing = false;
    if (World == SchemaView->GetWorld()) ViewFitted();
  } else if (kind >= 1 && kind <= 3) {
    World->FitWorldRect(View->GetWorld()->GetWorldRect(), Axes, 0, nullptr, nullptr);
    AdminProcessing = false;
  }
}

// --- Stages -----------------------------------------------------------------------------------------

std::int32_t TProgramWindow::StagePosition() const {
  TQLBase* document = Document();
  if (!document || !document->GetAktFaze()) return 0;
  const TQLFazeList& list = document->GetFazeList();
  return list.IndexOf(document->GetAktFaze()) - list.GetBaseIndex() + 1;
}

void TProgramWindow::RebuildStageButtons() {
  for (QToolButton* b : FStageButtons) delete b;
  FStageButtons.clear();
  TQLBase* document = Document();
  if (!document || !TP_Faze) return;
  const std::int32_t count = document->GetFazeList().GetCount();
  for (std::int32_t i = 1; i <= count; ++i) {
    auto* button = new QToolButton(TP_Faze);
    button->setText(QStringLiteral("[%1]").arg(i));
    button->setToolTip(Q("Fáze budování %1").arg(i));
    button->setCheckable(true);
    button->setAutoExclusive(false);
    TP_Faze->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, i] { TB_FazeClick(i); });
    FStageButtons.push_back(button);
  }
  StageChanged();
}

bool TProgramWindow::CommitOpenEdit() {
  QPointer<QWidget> focused = QApplication::focusWidget();
  bool inFrame = false;
  for (QWidget* w = focused; w && FCurrentFrame && !inFrame; w = w->parentWidget()) inFrame = w == FCurrentFrame;
  if (!inFrame) return true;
  // Losing the focus ends the edit as a move to another control would: the frame writes the value
  // or refuses it and takes the focus back.
  focused->clearFocus();
  return !focused || !focused->hasFocus();
}

void TProgramWindow::TB_FazeClick(std::int32_t Position) {
  TQLBase* document = Document();
  if (!document) return;
  if (Position == StagePosition()) {
    StageChanged();
    return;
  }
  if (CommitOpenEdit() && CanLeaveMode()) {
    TQLFazeList& list = document->GetFazeList();
    document->AktFaze = list.GetFaze(list.GetBaseIndex() + Position - 1);
    StageChanged();
    // The job keeps the stage it stands in: the caption follows what a save would write, marked
    // away from the stage it was saved in and clear again back in it.
    NoteUnmarkedChanges();
  } else {
    for (std::size_t i = 0; i < FStageButtons.size(); ++i)
      FStageButtons[i]->setChecked(static_cast<std::int32_t>(i) + 1 == StagePosition());
  }
}

bool TProgramWindow::LastStageMayGo() {
  TQLBase* document = Document();
  if (!document || !CanLeaveMode()) return false;
  TQLFazeList& list = document->GetFazeList();
  const std::int32_t count = list.GetCount();
  if (count <= 1) {
    Error("Musí být zadána aspoň jedna fáze budování!");
    return false;
  }
  if (AppMessageDlg("Opravdu odstranit poslední fázi budování?", mkWarning, mbYesNo, 0, -1) != mrYes) return false;
  if (StagePosition() == count) {
    document->AktFaze = list.GetFaze(list.GetBaseIndex() + count - 2);
    StageChanged();
  }
  return true;
}

void TProgramWindow::StageChanged() {
  const std::int32_t position = StagePosition();
  for (std::size_t i = 0; i < FStageButtons.size(); ++i)
    FStageButtons[i]->setChecked(static_cast<std::int32_t>(i) + 1 == position);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TProgramWindow::TextovyTiskExecute() {
  // The program's document is its report's root.
  TQLBase* document = Document();
  auto* root = dynamic_cast<report::IReportItem*>(document);
  if (!root) return;
  RunTextOutput(*document, root, OnShowOutput, [this] { TextOutputDone(); });
}

TXYRect TProgramWindow::GraphicMargins() { return SchemaView->BorderSize(); }

void TProgramWindow::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  PrintSchemaView(GDEClient, &Conversions, UnitsRect(Margins, unMM));
}

void TProgramWindow::GrafickyTiskExecute() {
  const TXYRect margins = GraphicMargins();
  {
    // The paper is white: the colours left at the dark paper's defaults would be hard to read.
    const velt::TWhitePaperColours onWhite(Desktop.get());
    if (OnPrintGraphic) {
      OnPrintGraphic(margins);
    } else {
      // The paper's colour prints white, and white in its place.
      TColorConversions conversions;
      MakeColorConversion(BarvaPozadi, conversions);
      PrintGraphic(conversions, margins);
    }
  }
  RefreshSchema();
  NoteUnmarkedChanges();
}

void TProgramWindow::CopyImageExecute() {
  TColorConversions conversions;
  if (ClipboardInColor)
    MakeColorConversion(BarvaPozadi, conversions);
  else
    SetColorConversions(false, conversions);
  CopyPicture(conversions);
  RefreshSchema();
}

void TProgramWindow::CopyPicture(TColorConversions& Conversions) { CopySchemaViewToClipboard(SchemaView, &Conversions); }

void TProgramWindow::CopyExecute() {
  if (TQLBase* document = Document()) CopyProfilToClipboard(*document);
}

void TProgramWindow::PasteExecute() {
  TQLBase* document = Document();
  if (!document || !PasteProfilFromClipboard(*document)) return;
  ProfilePasted();
  RefreshSchema();
}

bool TProgramWindow::ProfileCopyAllowed() { return Document() != nullptr; }

void TProgramWindow::TimerTimer() {
  // Once the user has let go, and no dialog is open: a view the job stores shows in the caption's
  // mark.
  if (QGuiApplication::mouseButtons() == Qt::NoButton && !QApplication::activeModalWidget()) NotePendingViewInput();
  // Only a repainted drawing is measured, once a tick at most and not while the program works
  // (its hourglass shows): a computation that repaints at every step measures it a few times a
  // second, and a drawing left alone (a finite-element mesh of many thousand elements) never.
  const std::uint64_t changes = GDEClient->DrawingChanges();
  if (changes != FMeasuredChanges && !QGuiApplication::overrideCursor()) {
    FMeasuredChanges = changes;
    FollowModel();
  }
  const bool allowed = ProfileCopyAllowed();
  ActPaste->setEnabled(allowed && KVClipboard().HasObject(TQLProfilConnect::StaticClass()));
  ActCopy->setEnabled(allowed);
}

QMenu* TProgramWindow::AddModeMenu(const char* Name, const char* Caption, const std::vector<TModeMenuItem>& Items) {
  auto* menu = new QMenu(QString::fromUtf8(Caption), this);
  menu->setObjectName(QLatin1String(Name));
  for (const TModeMenuItem& i : Items) {
    QAction* a = menu->addAction(QString::fromUtf8(i.Caption));
    a->setObjectName(QLatin1String(i.Name));
    const std::int32_t mode = i.Mode;
    connect(a, &QAction::triggered, this, [this, mode] { ModeClick(mode); });
    ModeItems[mode] = a;
  }
  QAction* before = nullptr;
  for (QAction* a : menuBar()->actions())
    if (a->menu() && a->menu()->objectName() == QStringLiteral("MI_Nastaveni")) before = a;
  menuBar()->insertMenu(before, menu);
  return menu;
}

com::HRESULT TProgramWindow::GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) {
  if (Kind != 2 && Kind != 3) return TQLMainCommands::GetPrintText(Kind, Index, Text);
  if (!Text) return com::E_POINTER;
  Text->clear();
  const TSettingsList* Views = PrintedSavedViews();
  if (Views && Index >= 0 && Index < Views->Count())
    if (const TSettings* View = Views->Items(Index)) *Text = Kind == 2 ? View->Name() : View->Description();
  return com::S_OK;
}

bool TProgramWindow::CheckDocumentData(TQLBase* Document) {
  SB_Main->showMessage(Q("Probíhá kontrola dat..."));
  std::string Text;
  if (Document) Document->CheckData(Text);
  SB_Main->clearMessage();
  if (Text.empty()) return true;
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  return false;
}

void TProgramWindow::ShowDrawingTools(bool Shown) {
  if (Shown) {
    ToolbarZoomMove->show();
    MI_Zobrazeni->setEnabled(true);
    MI_Zobrazeni->setChecked(true);
    return;
  }
  const bool blocked = MI_Zobrazeni->blockSignals(true);
  MI_Zobrazeni->setChecked(false);
  MI_Zobrazeni->blockSignals(blocked);
  MI_Zobrazeni->setEnabled(false);
  ToolbarZoomMove->hide();
}

void TProgramWindow::ShowResultLayerAlone(TQelLayer* Result, bool Alone, const std::vector<TQelLayer*>& Active) {
  if (!Alone) ActivateLayers(Active);
  if (Result->GetVisible() != Alone) {
    TGDESchemaLayers& layers = GDESchema->Layers();
    if (Alone)
      ShowLayer(Result);
    else
      HideLayer(Result);
    for (std::int32_t i = 0; i < layers.Count(); ++i)
      if (layers.GetLayer(i) != Result) {
        if (Alone)
          HideLayer(layers.GetLayer(i));
        else
          ShowLayer(layers.GetLayer(i));
      }
  }
  ShowDrawingTools(!Alone);
}

}  // namespace velt
