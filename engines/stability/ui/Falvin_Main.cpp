/*
 * Runs the main window around one document, which it owns, one canvas of layers and at most one
 * editing frame. A mode button or menu item leads to SelectMode, which checks that the old mode
 * may be left, deletes its frame, builds the new one, links it with its layers and has
 * UpdateLayers decide what is shown. SetDocument takes frame and layers off the old document
 * before replacing it, then selects a start mode. Stage changes end in StageChanged, which
 * refreshes the frame and enables or switches the modes the stage permits. The analysis is reached
 * through the replaceable functions of AnalysisConnection. Layers, frames and the document refer
 * to each other by plain pointers, so the order of unlinking and deleting matters throughout.
 */
#include "Falvin_Main.h"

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
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace velt::stab {

namespace {

// Goes out with the internal error numbers raised below (1, 2, 4, 8, 9 and 10), so a new error
// needs a number not yet taken here.
constexpr char kUnit[] = "StabZ_Main";

// Rows are found by mode number, so their order has to follow the kMode constants. Button and Item
// become object names through fromLatin1 and must stay plain ASCII; Caption is decoded as UTF-8
// and may hold accents.
struct TModeRow {
  const char* Button;
  // Text of both the tool button and the menu item, and the title of the edit dock when the mode's
  // frame has no window title of its own.
  const char* Caption;
  const char* Item;
};

// The mode table: tool button, caption and menu item of each mode.
constexpr std::array<TModeRow, kModeCount> kModes = {{
    {"TB_Desktop", "Desktop", "Desktop1"},
    {"TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani"},
    {"TB_Nasep", "Násep", "MI_Data_Nasep"},
    {"TB_Zarez", "Zářez", "MI_Data_Zarez"},
    {"TB_Zeminy", "Zeminy", "MI_Data_Zeminy"},
    {"TB_TuhaTelesa", "Tuhá tělesa", "MI_Data_TuhaTelesa"},
    {"TB_Prirazeni", "Přiřazení", "Piazen1"},
    {"TB_Kotvy", "Kotvy", "Kotvy1"},
    {"TB_Pritizeni", "Přitížení", "Piten1"},
    {"TB_Voda", "Voda", "Voda1"},
    {"TB_Vypocet", "Výpočet", "Vsledky1"},
}};

// The literals carry Czech letters as UTF-8 bytes; read as Latin-1, each accented letter would
// come out as two wrong characters.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Falls back to "m" both when there is no unit object and when it gives an empty name, so the
// rulers and the status bar do not show empty brackets.
std::string LengthUnitName() {
  std::string name;
  if (const auto unit = QLUnit(ql_unit::kMainLength)) unit->GetUnitName(&name);
  return name.empty() ? std::string("m") : name;
}

// Two decimals, so 3.14159 gives "3.14". snprintf cuts a text longer than 63 characters instead of
// writing past the buffer, and the decimal sign follows the C locale in force.
std::string Fixed2(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", Value);
  return buffer;
}

// Asks the document's own interfaces, not those of a stage. SelectMode and TB_Faze_AddClick refuse
// their work while this list is empty.
bool HasBaseInterfaces(const TStabBase& Document) { return Document.GetRozhrani().GetCount() > 0; }

// An outline that is absent and one without points both count as no embankment; the pointer has to
// be tested before its count is read.
bool StageHasEmbankment(const TQLFaze2D& Stage) {
  return Stage.GetNasep().Obrys && Stage.GetNasep().Obrys->GetCount() > 0;
}

bool StageHasCut(const TQLFaze2D& Stage) { return Stage.GetZarez().GetCount() > 0; }

// The stand-in of the analysis frame until the real one is connected.
class TAnalysisStandIn : public QWidget {
 public:
  // Derives from QWidget and not from TQelFrame, so the dynamic_casts in CreateFrame, StageChanged
  // and CanLeaveMode pass it over: it gets no document and no refresh, and its mode can be left
  // without a question.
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

// Fills every function the window calls, so callers need no test for an empty std::function, which
// would throw when called. Both analysis layers are real but plain TQelLayer objects, so the
// window can activate and hide them like the others.
TAnalysisConnection DefaultConnection() {
  TAnalysisConnection c;
  c.CreateLayers = [](TGDESchema& Schema, TQelLayer*& Analysis, TQelLayer*& Output, TQelNastaveni*& Settings) {
    Analysis = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TQelLayer::StaticClass()));
    Output = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TQelLayer::StaticClass()));
    // Null tells TForm_Main::CreateLayers to add no analysis chunk to the desktop settings.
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

// Puts back the functions alone. Layers and frames that a window has already built stay as they
// are, because the constructor calls CreateLayers once.
void ResetAnalysisConnection() { AnalysisConnection() = DefaultConnection(); }

// Static, so it belongs to the program and not to one window. The constructor reads it from the
// stored flag, the menu item flips it, CopyImageExecute obeys it and the destructor writes it
// back.
bool TForm_Main::ClipboardInColor = false;

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : QMainWindow(Parent), Desktop(std::make_unique<TNastaveniDesktop>()) {
  setObjectName(QStringLiteral("Form_Main"));
  RegisterGDEEntryMachines();
  resize(1100, 760);

  // 1. The print administration asks this window for the header texts of both print kinds.
  if (auto* admin = GetPrintAdmin()) {
    // The administration now holds a plain pointer to this window for kinds 0 and 1; the
    // destructor has to replace both with null.
    admin->RegisterTextProvider(0, this);
    admin->RegisterTextProvider(1, this);
  }

  // 2. The canvas and the hidden result view.
  GDESchema = new TGDESchema(this);
  GDEAdmin = new TGDEAdmin(this);
  GDEAdmin->SetGDESchema(GDESchema);
  // Both clients hang on the same administrator and schema, so they see the same layers. They
  // differ in their local hooks: LocalAttributes decides which layers each may draw, and the two
  // Initialize functions choose the world rectangle.
  GDEClient = new TGDEClient(this);
  GDEClient->SetGDEAdmin(GDEAdmin);
  GDEClientVysledky = new TGDEClient(this);
  GDEClientVysledky->SetGDEAdmin(GDEAdmin);
  auto* central = new QWidget(this);
  auto* centralLayout = new QHBoxLayout(central);
  centralLayout->setContentsMargins(0, 0, 0, 0);
  SchemaView = new TSchemaView(central);
  SchemaView->setObjectName(QStringLiteral("SchemaView"));
  centralLayout->addWidget(SchemaView, 1);
  SV_Vysledky = new TSchemaView(central);
  SV_Vysledky->setObjectName(QStringLiteral("SV_Vysledky"));
  centralLayout->addWidget(SV_Vysledky, 1);
  // Stays hidden during editing; GrafickyTiskExecute shows it for the duration of an analysis
  // print.
  SV_Vysledky->hide();
  setCentralWidget(central);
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
  SchemaView->SetSchema(GDEClient);
  SV_Vysledky->SetSchema(GDEClientVysledky);
  // While a view paints, the hourglass.
  for (TSchemaView* view : {SchemaView, SV_Vysledky}) {
    // Qt keeps override cursors on a stack, so each begin needs its matching end or the hourglass
    // stays after painting.
    view->OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
    view->OnEndPaint = [](auto&&...) { QApplication::restoreOverrideCursor(); };
  }
  GDEAdmin->OnStatusInfo = [this](TCustomGDEAdmin*, const TStatusInfo& Info) {
    StatusInfo(Info.Kind, Info.Valid, Info.Pt.X, Info.Pt.Y);
  };
  GDEAdmin->OnSetupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool) {
    if (Info.Mode == 2) CanLeaveMode();
  };
  // An add or a user mode that the user cancels ends an entry of the current frame.
  GDEAdmin->OnCanCancel = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool& Result) {
    Result = (Info.Mode == 3 || Info.Mode == 4) ? CanLeaveMode() : true;
  };

  // 3. The clipboard-colour flag.
  ReadRegFlag(kStabAppName, "1.0", "ClipboardInColor", ClipboardInColor);

  // The data files: dialogs, recent files and folders, old data.
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    // release and the new unique_ptr hand ownership across without a second owner. The cast is not
    // checked at run time, so a document of another class must not reach this hook.
    SetDocument(std::unique_ptr<TStabBase>(static_cast<TStabBase*>(Document.release())));
  };
  // The range of -15 to 15 is the one FirstShow gives its empty document and the one
  // InitializeCanvasWorld starts from; change the three together.
  hooks.NewDocument = [] {
    auto document = std::make_unique<TStabBase>();
    document->SetWorldRange(-15, 15);
    return std::unique_ptr<TQLBase>(std::move(document));
  };
  // A null answer means that the file could not be opened as converted data or that its soils were
  // refused. Damaged data raise instead, and the exception passes straight through this hook.
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> {
    return ImportConvertedStabData(Name);
  };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView, SV_Vysledky}, GDESchema);
    RefreshSchema();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // Has to exist before CreateMenus, which lets it build the file menu. The SetDocument hook in
  // turn needs mode buttons and layers made further down, so no document may arrive before the
  // constructor ends; the first file is opened in FirstShow.
  FileSide = std::make_unique<TQLFileSide>(
      *this,
      TFileSideKind{kStabFileKind, kStabFileVersion, TStabBase::StaticClass(), "qst", ".Q11",
                    "Soubory QEL Daridovuv (*.qst)|*.qst|Soubory QEL Dos (*.q11)|*.q11",
                    "Soubory QEL Daridovuv (*.qst)|*.qst", kStabAppName, kStabConverter, kUnit, 5, "Daridovuv"},
      *Desktop, std::move(hooks));

  // Docks, toolbars, status bar.
  TW_Daridovuv = new QDockWidget(Q("Data"), this);
  TW_Daridovuv->setObjectName(QStringLiteral("TW_Daridovuv"));
  addDockWidget(Qt::RightDockWidgetArea, TW_Daridovuv);
  // Needs the dock created above, and also makes BB_OK and BB_Storno, which the end of the
  // constructor connects.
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

  TP_Faze = new QToolBar(Q("Fáze budování"), this);
  TP_Faze->setObjectName(QStringLiteral("TP_Faze"));
  LA_Faze = new QLabel(Q(" Fáze budování: "), TP_Faze);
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
  connect(TB_Faze_Add, &QToolButton::clicked, this, [this] { TB_Faze_AddClick(); });
  connect(TB_Faze_Del, &QToolButton::clicked, this, [this] { TB_Faze_DelClick(); });

  SB_Main = new QStatusBar(this);
  SB_Main->setObjectName(QStringLiteral("SB_Main"));
  // Panels 0 and 1 receive the X and Z texts of StatusInfo. Their fixed width and right alignment
  // keep the numbers in place while the pointer moves.
  for (std::size_t i = 0; i < SB_Panels.size(); ++i) {
    SB_Panels[i] = new QLabel(SB_Main);
    SB_Panels[i]->setFixedWidth(i < 2 ? 120 : 50);
    if (i < 2) SB_Panels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SB_Main->addPermanentWidget(SB_Panels[i]);
  }
  setStatusBar(SB_Main);

  // Comes after docks and toolbars, because the visibility items connect directly to those widgets
  // and a connection to a null receiver would fail.
  CreateMenus();

  // 5. The interface export only on request of the command line.
  const std::vector<std::string> args = CommandLineArgs();
  // Element 0 is the program itself, so the request is the first real argument. It is compared in
  // upper case, so "exportrozhr" works as well; without an argument the item stays hidden.
  QString first = args.size() > 1 ? QString::fromStdString(args[1]) : QString();
  MI_Soubor_ExportovatRozhrani->setVisible(first.toUpper() == QStringLiteral("EXPORTROZHR"));

  // 6. The layers and the desktop settings.
  CreateLayers();

  // 7. The edit window's size: the largest frame of the modes.
  FrameWidth = std::max({900, 700, 700, 525, 650, 700, 774, 850, 650});
  // The two lists give 900 by 240. A frame that needs more room has to be entered in both, since
  // the minimum size is set once here and not when a mode changes.
  FrameHeight = std::max({240, 240, 240, 142, 200, 160, 163, 240, 200});
  TW_Edit->widget()->setMinimumSize(FrameWidth, FrameHeight);

  // 8. The canvas is the administrator's client.
  GDEAdmin->SetActiveClient(GDEClient);

  Timer = new QTimer(this);
  Timer->setInterval(250);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  Timer->start();

  connect(BB_OK, &QPushButton::clicked, this, [this] { SetModalResult(this, kModalResultOK); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { SetModalResult(this, kModalResultCancel); });
  BB_OK->setEnabled(false);
  BB_Storno->setEnabled(false);
  // Comes last, when widgets, menus and layers all stand. The two buttons are handed over
  // disabled, and hidden since CreateModeButtons.
  FileSide->Loaded({BB_OK, BB_Storno, TW_Daridovuv, TP_Soubory});
}

// Unlinks by hand what C++ and Qt would otherwise destroy in an awkward order. FDocument goes
// after this body, and the child widgets go later still, in the base destructor. Layers, clients
// and views must therefore hold neither the document nor a frame when the body ends.
TForm_Main::~TForm_Main() {
  // The recent files store while the window's members live.
  StoreComponents(this);
  Timer->stop();
  // The docks hide while the window goes: nothing of the window may answer them.
  disconnect(TW_Edit, nullptr, this, nullptr);
  if (auto* admin = GetPrintAdmin()) {
    admin->RegisterTextProvider(0, nullptr);
    admin->RegisterTextProvider(1, nullptr);
  }
  WriteRegFlag(kStabAppName, "1.0", "ClipboardInColor", ClipboardInColor ? 1 : 0);
  // Frames first: they refer to the layers and the document.
  if (FCurrentMode != kModeNone) SetModeLayersFrame(FCurrentMode, nullptr);
  // SetModeLayersFrame has just cleared the layers' pointers to this frame. When no mode was ever
  // entered the pointer is null, and deleting null does nothing.
  delete FCurrentFrame;
  FCurrentFrame = nullptr;
  BindLayers(nullptr);
  LayerRozhrani->SetInterfaces(nullptr);
  GDEAdmin->GDEToolbars().SetZoomMove(nullptr);
  SchemaView->SetSchema(nullptr);
  SV_Vysledky->SetSchema(nullptr);
  GDEClient->SetGDEAdmin(nullptr);
  GDEClientVysledky->SetGDEAdmin(nullptr);
  GDEAdmin->SetGDESchema(nullptr);
  // Clears the global only while it still names this window's layer, so another window that has
  // put its own layer there keeps it.
  if (::LayerCommon == LayerCommon) ::LayerCommon = nullptr;
}

void TForm_Main::CreateModeButtons() {
  auto* panel = new QWidget(TW_Daridovuv);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  // The exclusive group keeps one button down: checking a button releases the one before. The id
  // given to each button is its mode number.
  auto* group = new QButtonGroup(panel);
  group->setExclusive(true);
  for (std::int32_t mode = 0; mode < kModeCount; ++mode) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(kModes[mode].Button));
    button->setText(Q(kModes[mode].Caption));
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->addButton(button, mode);
    layout->addWidget(button);
    ModeButtons[mode] = button;
    // clicked comes from the user and from click(), but not from setChecked(). So code may call
    // click() to change the mode, and PressModeButton can restore the pressed button without
    // entering SelectMode again.
    connect(button, &QToolButton::clicked, this, [this, mode] { SelectMode(mode); });
  }
  layout->addSpacing(12);
  BB_OK = new QPushButton(QStringLiteral("OK"), panel);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(Q("Storno"), panel);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  layout->addWidget(BB_OK);
  layout->addWidget(BB_Storno);
  BB_OK->hide();
  BB_Storno->hide();
  layout->addStretch(1);
  TW_Daridovuv->setWidget(panel);
}

void TForm_Main::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MM_Stab"));
  // The returned action is kept where its state is changed later, as with ModeItems and the
  // clipboard commands. Slots take no argument; Qt drops the checked flag of triggered.
  auto action = [this](QMenu* Menu, const char* Name, const char* Text, auto Slot) {
    QAction* a = Menu->addAction(Q(Text));
    a->setObjectName(QString::fromLatin1(Name));
    connect(a, &QAction::triggered, this, Slot);
    return a;
  };

  // The output and export commands of the file menu; the first two stand in dialog mode's too.
  ActTextovyTisk = MakeAction(*this, "TextovyTisk", "&Textový výstup...", [this] { TextovyTiskExecute(); });
  ActGrafickyTisk = MakeAction(*this, "GrafickyTisk", "&Grafický výstup...", [this] { GrafickyTiskExecute(); });
  ActExportDXF = MakeAction(*this, "ExportDXF", "Export do &DXF...", [this] { ExportDXFExecute(); });
  MI_Soubor_ExportovatRozhrani = MakeAction(*this, "MI_Soubor_ExportovatRozhrani", "E&xportovat rozhraní...",
                                            [this] { ExportovatRozhraniClick(); });
  // All four output actions have to exist by now, since their pointers are handed over here.
  FileSide->CreateMenus(*bar, *TP_Soubory, {ActTextovyTisk, ActGrafickyTisk, ActExportDXF, MI_Soubor_ExportovatRozhrani},
                        {ActTextovyTisk, ActGrafickyTisk});

  QMenu* upravy = bar->addMenu(Q("Ú&pravy"));
  ActCopyImage = action(upravy, "CopyImage", "Kopírovat &obrázek", [this] { CopyImageExecute(); });
  ActCopyImage->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  ActCopy = action(upravy, "Copy", "&Kopírovat profil", [this] { CopyExecute(); });
  ActPaste = action(upravy, "Paste", "&Vložit profil", [this] { PasteExecute(); });

  QMenu* data = bar->addMenu(Q("&Data"));
  data->setObjectName(QStringLiteral("MI_Data"));
  for (std::int32_t mode = 0; mode < kModeCount; ++mode) {
    // Kept by mode number so that StageChanged can enable or disable the menu item together with
    // its tool button.
    ModeItems[mode] = action(data, kModes[mode].Item, kModes[mode].Caption, [this, mode] { SelectMode(mode); });
  }
  data->addSeparator();
  action(data, "MI_Data_PopisProjektu", "Popis pro&jektu...", [this] { PopisProjektuClick(); });

  QMenu* nastaveni = bar->addMenu(Q("&Nastavení"));
  nastaveni->setObjectName(QStringLiteral("MI_Nastaveni"));
  QMenu* panely = nastaveni->addMenu(Q("&Panely nástrojů"));
  // The item is checked before it is connected, so building the menu sends no signal to the target
  // widget.
  auto toggle = [this, panely](const char* Name, const char* Text, QWidget* Target) {
    QAction* a = panely->addAction(Q(Text));
    a->setObjectName(QString::fromLatin1(Name));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, Target, &QWidget::setVisible);
  };
  toggle("MI_Nastaveni_PanelyNastroju_Soubory", "&Soubory", TP_Soubory);
  toggle("MI_Nastaveni_PanelyNastroju_Zobrazeni", "&Zobrazení", ToolbarZoomMove);
  toggle("MI_Nastaveni_PanelyNastroju_Data", "&Data", TW_Daridovuv);
  QMenu* zadavani = nastaveni->addMenu(Q("&Zadávání"));
  MI_Nastaveni_Zadavani_Krok = zadavani->addAction(Q("Z&arovnávat do mřížky"));
  MI_Nastaveni_Zadavani_Krok->setCheckable(true);
  // The schema holds the flag and the check mark merely mirrors it: aboutToShow reads it again
  // before the menu opens. Connecting triggered rather than toggled matters, because setChecked
  // during that refresh emits toggled and would flip the setting back.
  connect(MI_Nastaveni_Zadavani_Krok, &QAction::triggered, this, [this] {
    GDESchema->SetGridSnap(!GDESchema->GridSnap());
  });
  MI_Nastaveni_Zadavani_ZobrazitMrizku = zadavani->addAction(Q("&Zobrazit mřížku"));
  MI_Nastaveni_Zadavani_ZobrazitMrizku->setCheckable(true);
  connect(MI_Nastaveni_Zadavani_ZobrazitMrizku, &QAction::triggered, this, [this] {
    GDESchema->SetGridShow(!GDESchema->GridShow());
  });
  action(zadavani, "MI_Nastaveni_Zadavani_Mrizka", "&Mřížka...", [this] { GridDialogClick(); });
  connect(zadavani, &QMenu::aboutToShow, this, [this] {
    MI_Nastaveni_Zadavani_Krok->setChecked(GDESchema->GridSnap());
    MI_Nastaveni_Zadavani_ZobrazitMrizku->setChecked(GDESchema->GridShow());
  });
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
  action(napoveda, "MI_Napoveda_OStab", "O aplikaci...", [this] {
    const QStringList lines{QString::fromStdString("* " + GetAppTitle() + " *")};
    ShowAboutBox(&lines, QString(), this);
  });
}

// Builds all layers before any document exists; SetDocument binds them later through BindLayers.
// The static casts rely on AddLayer creating the class it is given, so class and cast must be
// changed together.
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
  // Stays null when the connection has no settings of its own, and then no chunk is added at the
  // end.
  TQelNastaveni* analysisSettings = nullptr;
  AnalysisConnection().CreateLayers(*GDESchema, LayerVypocet, LayerVypocetVystup, analysisSettings);
  if (LayerVypocet) LayerVypocet->SetItemClass(icLinies);
  LayerPritizeni->Kinds = kStabPritizeniKinds;
  LayerKotvy->Properties = kStabKotvyColumns;
  // The stage interfaces and the assignment are drawn with the interfaces' settings.
  LayerRozhrani->Settings = LayerProfil->Settings;
  // Interfaces, profile and assignment now share one settings object. It is added to Desktop once,
  // through LayerProfil, so it is not stored three times.
  LayerPrirazeni->Settings = LayerProfil->Settings;
  // A plain pointer into the settings that LayerNasep holds; the embankment layers must not use it
  // after that object is gone.
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
  Desktop->Add(LayerKotvy->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  // Stands last, so the chunks before it keep their order with or without analysis settings.
  if (analysisSettings) Desktop->Add(analysisSettings);
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Show events come again whenever the window reappears, for instance after being hidden. The
  // flag is set before the call, so a show event raised while FirstShow is still working does not
  // start it a second time.
  if (!FShown) {
    FShown = true;
    FirstShow();
  }
}

// A file named at the start wins. If that leaves no document, an empty one is made, marked
// unchanged and given an empty file name, so the rest of the window can count on a document.
void TForm_Main::FirstShow() {
  FileSide->OpenFirstFileParam();
  if (!FDocument) {
    auto document = std::make_unique<TStabBase>();
    document->SetWorldRange(-15, 15);
    SetDocument(std::move(document));
    // Must follow SetDocument, since the setup before it, from the world range to the start mode,
    // may have marked the document as changed.
    FDocument->SetModified(false);
    SetFileName("");
  }
  // The world once the window has its size.
  QTimer::singleShot(0, this, [this] { ReinitializeWorld(); });
}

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
  FCurrentMode = kModeNone;
  TStabBase* doc = FDocument.get();
  if (doc) {
    doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
    // The anchor kinds are set on each stage of the incoming document; TB_Faze_AddClick does the
    // same for a stage added later. The list may start at another index than 0, hence the base and
    // last index.
    for (std::int32_t i = doc->GetFazeList().GetBaseIndex(); i <= doc->GetFazeList().GetLastIndex(); ++i)
      doc->GetFazeList().GetFaze(i)->GetKotvy().Druhy = kStabKotvyColumns;
  }
  BindLayers(doc);
  ApplyPaperColor({SchemaView, SV_Vysledky}, GDESchema);
  if (!doc) return;
  // Has to come before the start mode is clicked: it ends in StageChanged, which enables the
  // buttons this stage permits, and click() on a disabled button does nothing.
  RebuildStageButtons();
  UpdateRulers();
  // The start mode.
  TStabFaze* stage = doc->GetAktStabFaze();
  // Stage 1 starts with the interfaces. A later stage with a cut must start in the cut mode,
  // because SelectMode refuses the embankment mode there; a later stage without a cut starts with
  // the embankment.
  if (StagePosition() == 1)
    ModeButtons[kModeRozhrani]->click();
  else if (stage && !StageHasCut(*stage))
    ModeButtons[kModeNasep]->click();
  else
    ModeButtons[kModeZarez]->click();
}

// Called with null before a document is released and with the new one afterwards. Each layer that
// keeps a document needs its line here; one left out would go on pointing at the deleted document.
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

// The unit is written in brackets, for example [m], with the same fallback name as in the status
// bar.
void TForm_Main::UpdateRulers() {
  if (!FDocument) return;
  TSchemaViewRulers& rulers = SchemaView->Rulers();
  rulers.RulersRange().SetMinX(FDocument->XMin);
  rulers.RulersRange().SetMaxX(FDocument->XMax);
  rulers.SetUnits(QString::fromStdString("[" + LengthUnitName() + "]"));
}

// --- Closing ----------------------------------------------------------------------------------------

bool TForm_Main::FormCloseQuery() { return CanLeaveMode() && FileSide->CloseQuery(); }

// FormCloseQuery asks the frame first and the file side second, so a refused frame stops the
// closing before any question about the file. An exception is shown and leaves close false: the
// window stays open and nothing is thrown through Qt's event handling.
void TForm_Main::closeEvent(QCloseEvent* Event) {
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

bool TForm_Main::CanLeaveMode() {
  if (FCurrentMode < kModeNone || FCurrentMode > kModeVypocet) RaiseInternalError(kUnit, 1);
  // Just the listed modes are asked. Desktop, soils, rigid bodies, assignment and surcharges can
  // be left at any time, and so can the state before the first mode.
  switch (FCurrentMode) {
    case kModeRozhrani:
    case kModeNasep:
    case kModeZarez:
    case kModeKotvy:
    case kModeVoda:
    case kModeVypocet:
      // The cast gives null for an analysis widget that is no TQelFrame, and for no frame at all;
      // either way there is nothing to ask.
      if (auto* frame = dynamic_cast<TQelFrame*>(FCurrentFrame)) return frame->CanLeave();
      return true;
    default:
      return true;
  }
}

// Brings the buttons back to the mode really in force. A click has already pressed the new button
// when SelectMode refuses it, so each refusal calls this. Without a current mode there is no
// button to restore.
void TForm_Main::PressModeButton() {
  if (FCurrentMode == kModeNone) return;
  if (FCurrentMode < 0 || FCurrentMode >= kModeCount) RaiseInternalError(kUnit, 9);
  for (std::int32_t mode = 0; mode < kModeCount; ++mode) ModeButtons[mode]->setChecked(mode == FCurrentMode);
}

// Links layers and frame in both directions, or with a null Frame clears the layers' side before
// the frame is deleted. The casts are unchecked: Frame must be the one CreateFrame built for the
// same Mode.
void TForm_Main::SetModeLayersFrame(std::int32_t Mode, QWidget* Frame) {
  switch (Mode) {
    case kModeDesktop:
      LayerCommon->Frame = static_cast<TSubForm_NastaveniKresby*>(Frame);
      break;
    case kModeRozhrani:
      LayerProfil->Frame = static_cast<TSubForm_Profil2D*>(Frame);
      if (Frame) LayerProfil->Frame->Layer = LayerProfil;
      break;
    // The embankment outline and its layers are two canvas layers served by one frame, so both
    // must be linked and both cleared.
    case kModeNasep: {
      auto* frame = static_cast<TSubForm_Nasep*>(Frame);
      LayerNasep->Frame = frame;
      LayerVrstvyNaspu->Frame = frame;
      if (frame) {
        frame->Layer = LayerNasep;
        frame->VrstvyLayer = LayerVrstvyNaspu;
      }
      break;
    }
    case kModeZarez:
      LayerZarez->Frame = static_cast<TSubForm_Zarez*>(Frame);
      if (Frame) LayerZarez->Frame->Layer = LayerZarez;
      break;
    case kModePrirazeni:
      LayerPrirazeni->Frame = static_cast<TSubForm_Prirazeni2D*>(Frame);
      if (Frame) LayerPrirazeni->Frame->Layer = LayerPrirazeni;
      break;
    case kModeKotvy:
      LayerKotvy->Frame = static_cast<TSubForm_Kotvy2D*>(Frame);
      if (Frame) LayerKotvy->Frame->Layer = LayerKotvy;
      break;
    case kModePritizeni:
      LayerPritizeni->Frame = static_cast<TSubForm_Pritizeni*>(Frame);
      if (Frame) LayerPritizeni->Frame->Layer = LayerPritizeni;
      break;
    case kModeVoda:
      LayerVoda->Frame = static_cast<TSubForm_Voda2D*>(Frame);
      break;
    case kModeVypocet:
      AnalysisConnection().SetLayersFrame(LayerVypocet, LayerVypocetVystup, Frame);
      break;
    // Soils and rigid bodies come here: they have no canvas layer of their own to link.
    default:
      break;
  }
}

// Dereferences FDocument without a test; SelectMode raises error 10 before a frame is built
// without a document.
void TForm_Main::SetupDesktopFrame(TSubForm_NastaveniKresby& Frame) {
  Frame.Views = {SchemaView};
  Frame.Setup(GDESchema, Desktop.get(), FDocument.get(), FDocument->GetProgramKind());
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, 9, FDocument.get());
  Frame.AddPage<TSubForm_NastaveniNasep>(Q("Násep"))->Setup(LayerNasep, LayerNasep->Settings.get(), FDocument.get());
  Frame.AddPage<TSubForm_NastaveniZarez>(Q("Zářez"))->Setup(LayerZarez, LayerZarez->Settings.get(), FDocument.get());
  auto* kotvy = Frame.AddPage<TSubForm_NastaveniKotev>(Q("Kotvy"));
  // LoadControls takes no argument, so the page must have its layer first. The same holds for the
  // surcharge page below.
  kotvy->Layer = LayerKotvy;
  kotvy->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), FDocument.get());
  AnalysisConnection().AddSettingsPage(Frame, LayerVypocet);
}

// Branches that return have linked the layers themselves, before the frame receives its document,
// so the frame already has its Layer when the data arrive. Desktop and analysis leave by break and
// are linked at the end. The frame is a child of the edit dock, but SelectMode places and shows
// it.
QWidget* TForm_Main::CreateFrame(std::int32_t Mode) {
  QWidget* parent = TW_Edit->widget();
  TStabBase* doc = FDocument.get();
  QWidget* frame = nullptr;
  auto schema = [this](TQelFrame* F) { F->SetSchema(GDESchema, GDEAdmin, SchemaView); };
  switch (Mode) {
    case kModeDesktop: {
      auto* f = new TSubForm_NastaveniKresby(parent);
      frame = f;
      SetupDesktopFrame(*f);
      break;
    }
    case kModeRozhrani: {
      auto* f = new TSubForm_Profil2D(parent);
      frame = f;
      SetModeLayersFrame(Mode, f);
      schema(f);
      f->SetDocument(doc);
      return f;
    }
    case kModeNasep:
    case kModeZarez:
    case kModeVoda: {
      // The three outline frames differ in class but are set up alike through their common base.
      // The casts give the conditional expression one type; the case labels leave water as the
      // last choice.
      TSubForm_Obrys* f = Mode == kModeNasep   ? static_cast<TSubForm_Obrys*>(new TSubForm_Nasep(parent))
                          : Mode == kModeZarez ? static_cast<TSubForm_Obrys*>(new TSubForm_Zarez(parent))
                                               : static_cast<TSubForm_Obrys*>(new TSubForm_Voda2D(parent));
      SetModeLayersFrame(Mode, f);
      schema(f);
      f->SetDocument(doc);
      return f;
    }
    case kModeZeminy:
    case kModeTuhaTelesa: {
      auto* f = new TSubForm_Zeminy(parent);
      const bool rigid = Mode == kModeTuhaTelesa;
      // Soils and rigid bodies use the same frame class; the mode decides which parameter set it
      // edits.
      f->Setup(rigid ? doc->GetTuhaTelesa().ParamSet : doc->GetZeminy().ParamSet, rigid);
      f->SetBase(doc);
      return f;
    }
    case kModePrirazeni: {
      auto* f = new TSubForm_Prirazeni2D(parent);
      SetModeLayersFrame(Mode, f);
      f->SetDocument(doc);
      return f;
    }
    case kModeKotvy: {
      auto* f = new TSubForm_Kotvy2D(parent);
      LayerKotvy->Properties = kStabKotvyColumns;
      SetModeLayersFrame(Mode, f);
      f->SetDocument(doc);
      // The same constant goes to the layer, the frame and each stage's anchors; keep it so, or
      // drawing, table and data would work with different columns.
      f->SetColumns(kStabKotvyColumns);
      return f;
    }
    case kModePritizeni: {
      auto* f = new TSubForm_Pritizeni(parent);
      LayerPritizeni->Kinds = kStabPritizeniKinds;
      SetModeLayersFrame(Mode, f);
      f->SetKinds(kStabPritizeniKinds);
      f->SetDocument(doc);
      return f;
    }
    case kModeVypocet: {
      // The connection must answer a widget, since SelectMode uses the result without a test. It
      // gets schema and document only if it is a TQelFrame.
      frame = AnalysisConnection().CreateFrame(parent, *this);
      if (auto* f = dynamic_cast<TQelFrame*>(frame)) {
        schema(f);
        f->SetDocument(doc);
      }
      break;
    }
    default:
      RaiseInternalError(kUnit, 10);
  }
  SetModeLayersFrame(Mode, frame);
  return frame;
}

// All refusals come first, while the old frame is untouched, and each puts the pressed button
// back. After LeaveCurrentMode there is no way back: the old frame is gone and the new one is
// built, placed and recorded before UpdateLayers reads FCurrentMode.
void TForm_Main::SelectMode(std::int32_t Mode) {
  // Makes a repeated choice harmless, for instance when StageChanged has already switched to the
  // mode that SetDocument clicks next.
  if (Mode == FCurrentMode) return;
  if (!CanLeaveMode()) {
    PressModeButton();
    return;
  }
  // Edits of the frame that hold a value out of range keep the mode.
  if (FCurrentFrame && Mode != kModeNone && !CheckControlsValid(FCurrentFrame)) {
    PressModeButton();
    return;
  }
  // Desktop, interfaces, soils and rigid bodies can be opened on an empty document; every other
  // mode needs at least one base interface.
  if (Mode != kModeNone && Mode != kModeDesktop && Mode != kModeRozhrani && Mode != kModeZeminy &&
      Mode != kModeTuhaTelesa && (!FDocument || !HasBaseInterfaces(*FDocument))) {
    Error("Není zadáno žádné rozhraní!");
    PressModeButton();
    return;
  }
  // A stage holds an embankment or a cut, not both, so each of the two modes is refused while the
  // stage has data of the other.
  if (FDocument && FDocument->GetAktStabFaze()) {
    const TStabFaze& stage = *FDocument->GetAktStabFaze();
    if (Mode == kModeZarez && StageHasEmbankment(stage)) {
      Error("V aktuální fázi je již zadán násep - nelze v ní zadat zářez!");
      PressModeButton();
      return;
    }
    if (Mode == kModeNasep && StageHasCut(stage)) {
      Error("V aktuální fázi je již zadán zářez - nelze v ní zadat násep!");
      PressModeButton();
      return;
    }
  }
  LeaveCurrentMode();
  if (Mode == kModeNone) return;
  if (Mode < 0 || Mode >= kModeCount || !FDocument) RaiseInternalError(kUnit, 10);
  QWidget* frame = CreateFrame(Mode);
  // Turns a form that may carry window flags into an ordinary child of the dock. Qt hides a widget
  // when its flags are set, so show() has to follow.
  frame->setWindowFlags(Qt::Widget);
  TW_Edit->widget()->layout()->addWidget(frame);
  frame->show();
  FCurrentFrame = frame;
  const QString caption = frame->windowTitle().isEmpty() ? Q(kModes[Mode].Caption) : frame->windowTitle();
  TW_Edit->setWindowTitle(Q("Editace") + QStringLiteral(" - ") + caption);
  TB_Editace->setText(caption);
  // Allows 8 pixels a character, so "Násep" with 5 letters asks for at least 40.
  TB_Editace->setMinimumWidth(8 * caption.size());
  // Set only once FCurrentFrame holds the new frame. LeaveCurrentMode relies on this: it uses the
  // frame without a test whenever a mode is set.
  FCurrentMode = Mode;
  UpdateLayers();
}

// Nothing of the old mode's frame survives.
void TForm_Main::LeaveCurrentMode() {
  if (FCurrentMode != kModeNone) {
    if (FCurrentMode > kModeVypocet) RaiseInternalError(kUnit, 8);
    SetModeLayersFrame(FCurrentMode, nullptr);
    FCurrentFrame->hide();
    // Deleted at once and not with deleteLater: SetDocument replaces the document right after
    // this, and a frame still waiting for the event loop would point at the old one.
    delete FCurrentFrame;
    FCurrentFrame = nullptr;
    FCurrentMode = kModeNone;
  }
  for (QToolButton* b : ModeButtons) b->setChecked(false);
}

// Accepts null. The area is invalidated while the layer still counts as visible; a layer already
// hidden needs no repaint.
void TForm_Main::HideLayer(TCustomGDESchemaLayer* Layer) {
  if (!Layer) return;
  if (Layer->GetVisible()) Layer->Invalidate();
  Layer->SetVisibleFlag(false);
  Layer->SetAttributes(Layer->Attributes() & ~laPrintable);
}

void TForm_Main::ShowLayer(TCustomGDESchemaLayer* Layer) {
  if (!Layer) return;
  Layer->SetVisibleFlag(true);
  Layer->SetAttributes(Layer->Attributes() | laPrintable);
}

// Counts from 1 whatever the list's base index; 0 means no document or no active stage. With base
// index 1 and the active stage at index 3 the answer is 3.
std::int32_t TForm_Main::StagePosition() const {
  if (!FDocument || !FDocument->AktFaze) return 0;
  const TQLFazeList& list = FDocument->GetFazeList();
  return list.IndexOf(FDocument->AktFaze) - list.GetBaseIndex() + 1;
}

// The stage-interface layer shows the active stage's interfaces, or with Previous the stage
// before it (when there is one) under an embankment or a cut being entered.
void TForm_Main::ShowStageInterfaces(bool Previous) {
  TStabFaze* stage = FDocument ? FDocument->GetAktStabFaze() : nullptr;
  if (Previous) {
    const std::int32_t position = StagePosition();
    // Position counts from 1, so the stage before it lies at base + position - 2: at position 3
    // with base index 1 that is index 2, the second stage. At position 1 the active stage itself
    // is kept.
    if (position > 1) stage = FDocument->GetStabFaze(FDocument->GetFazeList().GetBaseIndex() + position - 2);
  }
  LayerRozhrani->SetInterfaces(stage);
  ShowLayer(LayerRozhrani);
}

// Sets the layers to match FCurrentMode and the active stage. Everything is invalidated first and
// Update comes last, after all flags are changed. Assignment, anchors, surcharges and water are
// not hidden or shown here; they merely become active or inactive through ActivateLayers.
void TForm_Main::UpdateLayers() {
  TStabFaze* stage = FDocument ? FDocument->GetAktStabFaze() : nullptr;
  KreslitZadani = FCurrentMode == kModeDesktop ||
                  (FCurrentMode == kModeVypocet && stage && stage->GetVypocty().KreslitVse);
  GDESchema->InvalidateAll();
  PressModeButton();
  switch (FCurrentMode) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeTuhaTelesa:
      HideLayer(LayerProfil), HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowStageInterfaces(false);
      ActivateLayers({});
      break;
    // The profile layer replaces the stage-interface layer here; that layer is also given no
    // stage, so it holds none while hidden.
    case kModeRozhrani:
      HideLayer(LayerRozhrani);
      LayerRozhrani->SetInterfaces(nullptr);
      HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowLayer(LayerProfil);
      ActivateLayers({LayerProfil});
      break;
    case kModeNasep:
      HideLayer(LayerProfil), HideLayer(LayerZarez);
      // The ground before this stage's earthwork is drawn beneath the outline being entered; the
      // cut mode does the same.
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
      TQelLayer* layer = FCurrentMode == kModePrirazeni ? static_cast<TQelLayer*>(LayerPrirazeni)
                         : FCurrentMode == kModeKotvy   ? static_cast<TQelLayer*>(LayerKotvy)
                         : FCurrentMode == kModePritizeni ? static_cast<TQelLayer*>(LayerPritizeni)
                         : FCurrentMode == kModeVoda      ? static_cast<TQelLayer*>(LayerVoda)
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

void TForm_Main::ActivateLayers(const std::vector<TQelLayer*>& Layers) {
  TGDESchemaLayers& layers = GDESchema->Layers();
  // Each layer is moved to the last index in turn, so the last one given ends topmost. With 13
  // layers, {LayerNasep, LayerVrstvyNaspu} puts the first at 12 and then the second at 12, which
  // leaves the first at 11.
  for (TQelLayer* layer : Layers) layer->SetIndex(layers.Count() - 1);
  for (std::int32_t i = 0; i < layers.Count(); ++i) {
    auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
    if (!layer) continue;
    layer->SetActive(std::find(Layers.begin(), Layers.end(), layer) != Layers.end());
    // Mouse input is taken from the TQelLayer layers, the stage interfaces excepted, and given
    // back below to the chosen ones. An empty list therefore leaves no editing layer that answers
    // the mouse.
    if (layer != LayerRozhrani) layer->SetAttributes(layer->Attributes() & ~laMouseButton);
  }
  for (TQelLayer* layer : Layers) layer->SetAttributes(layer->Attributes() | laMouseButton);
}

// --- Stages -----------------------------------------------------------------------------------------

void TForm_Main::RebuildStageButtons() {
  for (QToolButton* b : FStageButtons) delete b;
  FStageButtons.clear();
  if (!FDocument) return;
  const std::int32_t count = FDocument->GetFazeList().GetCount();
  // Each button keeps its position and not a stage pointer, so the buttons must be rebuilt
  // whenever a stage is added or removed. They stand in list order, labelled [1], [2] and so on.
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

void TForm_Main::TB_FazeClick(std::int32_t Position) {
  if (!FDocument) return;
  // A click on the active stage's button has already released it, since the button is checkable;
  // StageChanged presses it again.
  if (Position == StagePosition()) {
    StageChanged();
    return;
  }
  if (CanLeaveMode()) {
    FDocument->SetAktFaze(FDocument->GetStabFaze(FDocument->GetFazeList().GetBaseIndex() + Position - 1));
    StageChanged();
  } else {
    // The frame refused to go, so the stage stays; the click has changed the button's state and
    // the marks are set back to the active stage.
    for (std::size_t i = 0; i < FStageButtons.size(); ++i)
      FStageButtons[i]->setChecked(static_cast<std::int32_t>(i) + 1 == StagePosition());
  }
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
  // Done before RebuildStageButtons, whose StageChanged refreshes the frame and the canvas for the
  // new stage.
  stage->RebuildRozhrani();
  // Can change the mode as well: a second stage added in the interfaces mode ends in the
  // embankment mode, because a new stage without a cut sends StageChanged there.
  RebuildStageButtons();
}

void TForm_Main::TB_Faze_DelClick() {
  if (!FDocument || !CanLeaveMode()) return;
  const std::int32_t count = FDocument->GetFazeList().GetCount();
  if (count <= 1) {
    Error("Musí být zadána aspoň jedna fáze budování!");
    return;
  }
  if (AppMessageDlg("Opravdu odstranit poslední fázi budování?", mkWarning, mbYesNo, 0, -1) != mrYes) return;
  // The last stage must not be active when it is deleted. With 3 stages, base + 3 - 2 is the
  // second; StageChanged then moves frame and layers to it before DeleteLastFaze runs.
  if (StagePosition() == count) {
    FDocument->SetAktFaze(FDocument->GetStabFaze(FDocument->GetFazeList().GetBaseIndex() + count - 2));
    StageChanged();
  }
  FDocument->DeleteLastFaze();
  RebuildStageButtons();
}

// Brings buttons, frame, permitted modes and canvas into line with the active stage. Its clicks
// run through SelectMode and can therefore build another frame before this method goes on.
void TForm_Main::StageChanged() {
  const std::int32_t position = StagePosition();
  for (std::size_t i = 0; i < FStageButtons.size(); ++i)
    FStageButtons[i]->setChecked(static_cast<std::int32_t>(i) + 1 == position);
  if (auto* frame = dynamic_cast<TQelFrame*>(FCurrentFrame)) {
    switch (FCurrentMode) {
      case kModeNasep:
      case kModeZarez:
      case kModeKotvy:
      case kModePritizeni:
      case kModeVoda:
      case kModeVypocet:
        frame->Refresh();
        break;
      case kModePrirazeni:
        static_cast<TSubForm_Prirazeni2D*>(FCurrentFrame)->RefreshFrame(true);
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
  // All five are enabled first, because the clicks below have no effect on a disabled button.
  // Disabling comes after the switch for the same reason.
  for (QToolButton* b : {zeminy, tuha, rozhrani, nasep, zarez}) b->setEnabled(true);
  if (position <= 1) {
    if (nasep->isChecked() || zarez->isChecked()) rozhrani->click();
    nasep->setEnabled(false);
    zarez->setEnabled(false);
  } else {
    TStabFaze* stage = FDocument->GetAktStabFaze();
    // Modes such as anchors or water stay open on a stage change. From the five modes here, a
    // stage with a cut leads to the cut, and one with an embankment to the embankment. A stage
    // with neither leads to the embankment when coming from interfaces, soils or rigid bodies, and
    // otherwise keeps the mode: an open cut mode stays open.
    if (rozhrani->isChecked() || nasep->isChecked() || zarez->isChecked() || zeminy->isChecked() || tuha->isChecked()) {
      if (StageHasCut(*stage)) {
        if (FCurrentMode != kModeZarez) zarez->click();
      } else if (StageHasEmbankment(*stage) || rozhrani->isChecked() || zeminy->isChecked() || tuha->isChecked()) {
        if (FCurrentMode != kModeNasep) nasep->click();
      }
    }
    // Soils, rigid bodies and base interfaces can be edited in the first stage alone; later stages
    // build on them.
    zeminy->setEnabled(false);
    tuha->setEnabled(false);
    rozhrani->setEnabled(false);
  }
  for (std::int32_t mode : {kModeZeminy, kModeTuhaTelesa, kModeRozhrani, kModeNasep, kModeZarez})
    ModeItems[mode]->setEnabled(ModeButtons[mode]->isEnabled());
  if (FCurrentMode != kModeNone) UpdateLayers();
  RefreshSchema();
}

void TForm_Main::RefreshSchema() { GDESchema->Refresh(); }

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  GDESchema->SetWorldReferenceScale(World);
  const std::int32_t kind = World->Tag();
  // Tag 0 is the screen and starts with a fixed 30 by 30 square. Tags 1 to 3 take over the
  // rectangle the screen view shows now, so that output matches the screen. For another tag
  // AdminProcessing is left as it came.
  if (kind == 0) {
    World->FitWorldRect(TXYRect{-15, -15, 15, 15}, 0, 0, nullptr, nullptr);
    AdminProcessing = false;
  } else if (kind >= 1 && kind <= 3) {
    World->FitWorldRect(SchemaView->GetWorld()->GetWorldRect(), 0, 0, nullptr, nullptr);
    AdminProcessing = false;
  }
}

void TForm_Main::InitializeResultWorld(TWorld* World, bool& AdminProcessing) {
  GDESchema->SetWorldReferenceScale(World);
  const std::int32_t kind = World->Tag();
  // The same scheme as for the canvas, with a square from -101 to 101 to start with and the result
  // view's own rectangle for tags 1 to 3.
  if (kind == 0) {
    World->FitWorldRect(TXYRect{-101, -101, 101, 101}, 1, 0, nullptr, nullptr);
    AdminProcessing = false;
  } else if (kind >= 1 && kind <= 3) {
    World->FitWorldRect(SV_Vysledky->GetWorld()->GetWorldRect(), 1, 0, nullptr, nullptr);
    AdminProcessing = false;
  }
}

TLayerAttributes TForm_Main::LocalAttributes(bool Canvas, std::int32_t Layer, TLayerAttributes Attributes) {
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(Layer);
  // The null test comes first so that an unknown layer does not count as the output layer when
  // that pointer is null too.
  const bool output = layer && layer == LayerVypocetVystup;
  // The canvas leaves out the analysis output and makes every other layer printable. The result
  // view does the reverse: it shows the output layer alone, and that just while the analysis
  // button is pressed.
  if (Canvas) return output ? Attributes & ~(laVisible | laPrintable) : Attributes | laPrintable;
  if (output && ModeButtons[kModeVypocet]->isChecked()) return Attributes;
  return Attributes & ~(laVisible | laPrintable);
}

// Kind 0 changes nothing, kind 1 clears both coordinates and kind 2 writes them. An invalid
// position leaves the last texts standing.
void TForm_Main::StatusInfo(std::int32_t Kind, bool Valid, double X, double Y) {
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
      // The canvas holds exaggerated heights, so the true one is found by division: Y = 10 with an
      // exaggeration of 2 shows as 5.00.
      SB_Panels[1]->setText(QString::fromStdString("Z: " + Fixed2(Y / HeightExaggeration()) + " [" + unit + "]"));
      return;
    }
    default:
      RaiseInternalError(kUnit, 2);
  }
}

// Items 0 and 1 are the left and right world limits; item 2 is the scale together with the
// reference plane. The count must agree with the branches of PomocnyItemDraw.
std::int32_t TForm_Main::PomocnyItemCount() { return FDocument ? 3 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TStabBase& doc = *FDocument;
  const TStabFaze* stage = doc.GetAktStabFaze();
  const bool interfaces = stage && stage->GetRozhrani().GetCount() > 0;
  const bool screen = World->Tag() == 0;
  World->SetPenColor(0xFFFFFF);
  World->SetPenStyle(psDot);
  World->SetPenWidth(screen ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
  if (Item == 0 || Item == 1) {
    const double x = Item == 0 ? doc.XMin : doc.XMax;
    const TXYRect visible = World->GetWorldRect();
    // The limit runs over the full visible height. min and max are used so that it does not matter
    // which of Y1 and Y2 is the larger.
    World->LineXY(dfPen, TXYPt{x, std::min(visible.Y1, visible.Y2)}, TXYPt{x, std::max(visible.Y1, visible.Y2)}, false);
    // Where a new interface starts while the first one is being entered.
    if (FCurrentMode == kModeRozhrani && !interfaces) {
      if (auto* frame = dynamic_cast<TSubForm_Profil2D*>(FCurrentFrame)) {
        // Height 0 until the row being entered has a point, then the height of its first point;
        // points count from 1.
        double y = 0;
        if (frame->NewRow && frame->NewRow->GetCount() > 0) y = frame->NewRow->GetY(1);
        World->SetPenStyle(psSolid);
        World->PenDotXY(XYPtToDisplay(TXYPt{x, y}), false);
      }
    }
    return;
  }
  TNastaveniCommon* common = LayerCommon->Settings.get();
  const double width = doc.XMax - doc.XMin;
  const double exaggeration = HeightExaggeration();
  const double lowest = interfaces ? doc.YMin : -15.0;
  // The scale lies a thirtieth of the width below the lowest ground. With limits -15 and 15, YMin
  // -10 and no exaggeration that is -10 - 1 = -11. Without interfaces it lies at -15, the lower
  // edge of the starting square.
  const double level = lowest * exaggeration - (interfaces ? width / 30 : 0);
  if (LayerCommon->IsDrawn(common->KreslitMeritko)) {
    World->SetPenStyle(psSolid);
    DrawScaleAxis(*World, TXYPt{doc.XMin, level}, TXYPt{doc.XMax, level}, common->BarvaMeritka, common->DeleniMeritka,
                  common->KrokMeritka, doc.XMax, doc.XMin);
  }
  if (LayerCommon->IsDrawn(common->KreslitSrovRovina)) {
    const TColor colour = common->BarvaSrovRovina;
    World->SetPenStyle(psSolid);
    World->SetPenColor(colour);
    World->SetPenWidth(TUnitsValue{1, unMM});
    World->SetTextColor(colour);
    World->SetTextHeight(TUnitsValue{3, unMM});
    const double y = common->SrovRovina * exaggeration;
    World->LineXY(dfPen, TXYPt{doc.XMin, y}, TXYPt{doc.XMax, y}, false);
    if (interfaces) {
      // interfaces is true only with a stage and at least one row, so neither needs a test here.
      // The labels stand a thirtieth of the width outside each limit: drawn at the exaggerated
      // height, but showing the true one.
      const TQLRadaBodu& first = *stage->GetRozhrani().GetRow(stage->GetRozhrani().GetBaseIndex());
      const double left = doc.XMin - width / 30, right = doc.XMax + width / 30;
      World->Text(WorldPt(TXYPt{left, doc.YMin * exaggeration}), Fixed2(doc.YMin), false);
      World->Text(WorldPt(TXYPt{right, doc.YMin * exaggeration}), Fixed2(doc.YMin), false);
      if (first.GetCount() > 0) {
        World->Text(WorldPt(TXYPt{left, first.GetY(1) * exaggeration}), Fixed2(first.GetY(1)), false);
        World->Text(WorldPt(TXYPt{right, first.GetY(first.GetCount()) * exaggeration}),
                    Fixed2(first.GetY(first.GetCount())), false);
      }
    }
  }
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::TextovyTiskExecute() {
  if (FDocument) RunTextOutput(*FDocument, static_cast<report::IReportItem*>(FDocument.get()), OnShowOutput, {});
}

void TForm_Main::GrafickyTiskExecute() {
  // The paper's colour prints white, and white in its place.
  TColorConversions conversions;
  MakeColorConversion(BarvaPozadi, conversions);
  const TUnitsRect margins = UnitsRect(SchemaView->BorderSize(), unMM);
  if (ModeButtons[kModeVypocet]->isChecked()) {
    // Tags 1 to 3 of the result client take their rectangle from this view, so it is shown before
    // both are printed and hidden again afterwards.
    SV_Vysledky->show();
    PrintSchemaViews(GDEClient, GDEClientVysledky, &conversions, margins, 1, 1, false, false);
    SV_Vysledky->hide();
  } else {
    PrintSchemaView(GDEClient, &conversions, margins);
  }
  RefreshSchema();
}

void TForm_Main::CopyImageExecute() {
  TColorConversions conversions;
  // With the flag set, the picture swaps the background colour just as the printout does;
  // otherwise SetColorConversions fills the table.
  if (ClipboardInColor)
    MakeColorConversion(BarvaPozadi, conversions);
  else
    SetColorConversions(false, conversions);
  CopySchemaViewToClipboard(SchemaView, &conversions);
  RefreshSchema();
}

void TForm_Main::CopyExecute() {
  if (FDocument) CopyProfilToClipboard(*FDocument);
}

// A refused paste changes nothing on the screen. After a successful one the open interfaces or
// assignment frame is given the document again, and the soils or rigid-body frame its base, so
// that they show the new data; the other modes need just the redraw.
void TForm_Main::PasteExecute() {
  if (!FDocument || !PasteProfilFromClipboard(*FDocument)) return;
  if (auto* frame = dynamic_cast<TQelFrame*>(FCurrentFrame)) {
    if (FCurrentMode == kModeRozhrani || FCurrentMode == kModePrirazeni) frame->SetDocument(FDocument.get());
  }
  if (FCurrentMode == kModeZeminy || FCurrentMode == kModeTuhaTelesa)
    static_cast<TSubForm_Zeminy*>(FCurrentFrame)->SetBase(FDocument.get());
  RefreshSchema();
}

// Runs every 250 ms, so Paste follows the clipboard without being told of changes. Both commands
// are confined to the first stage. The state can lag behind by a tick, and CopyExecute and
// PasteExecute test the document themselves.
void TForm_Main::TimerTimer() {
  const bool first = FDocument && FDocument->AktFaze && StagePosition() == 1;
  ActPaste->setEnabled(first && KVClipboard().HasObject(TQLProfilConnect::StaticClass()));
  ActCopy->setEnabled(first);
}

void TForm_Main::ExportDXFExecute() {
  // Exports the active stage alone; with no document or no active stage nothing is written.
  if (FDocument && FDocument->GetAktStabFaze()) WriteDxf(FDocument->GetAktStabFaze());
}

void TForm_Main::ExportovatRozhraniClick() {
  if (FDocument) AnalysisConnection().ExecuteExport(this, *FDocument);
}

void TForm_Main::GridDialogClick() {
  if (ShowGridSnapDialog(*GDESchema, this)) RefreshSchema();
}

}  // namespace velt::stab
