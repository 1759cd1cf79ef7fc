/*
 * Runs the plate program's main window: it builds the menus, the input panel and the two desktops,
 * owns the model, and switches between no mode (0), input (1) and results (2). New, opened and
 * imported jobs take one road: processor mode 0, desktops and setting sets cleared, model
 * replaced, desktops filled again, mode set. Below the processor mode lie the input mode (what is
 * entered) and the edit mode (add, edit, delete), and changing the input mode ends the edit mode
 * first. The line entry state is held by GDEAdmin, and the buttons are set from it.
 */
#include "DS_Form_Main.h"
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Form_MainLineValues.h"

#include "DS_Print.h"
#include "DS_Form_HodnotaVBode.h"

#include "DS_Admin.h"
#include "DS_BeamServices.h"
#include "DS_Dlg_NastaveniRastru.h"
#include "DS_Dlg_Prirazeni.h"
#include "DS_Rastr.h"
#include "DS_Data.h"
#include "DS_DataFile.h"
#include "DS_Color.h"
#include "DS_Desktop.h"
#include "DS_Form_VyberPrirazeni.h"
#include "DS_Dlg_Moznosti.h"
#include "DS_Options.h"
#include "DS_OptionsStore.h"
#include "DS_Settings.h"
#include "DS_Subform_ZatStavy.h"
#include "DS_ImportDOS.h"
#include "DS_LineValues.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_Vystupy.h"
#include "DS_TextoveVystupy.h"
#include "DS_ZatStav.h"
#include "FZatStav.h"
#include "FZatStavCommon.h"
#include "GDEAdmin.h"
#include "GDETools.h"
#include "RCHooks.h"
#include "GDEEntry.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVSysUtils.h"
#include "QL_Base.h"
#include "Orvand_Startup.h"
#include "RCDesktop.h"
#include "RCMinimize.h"
#include "RCSettings.h"
#include "RCToolbars.h"
#include "ScopedFlag.h"
#include "VGLViewD.h"
#include "VeltVystup.h"
#include "WRStream.h"
#include "ZXAbout.h"

#include <array>
#include <memory>

#include <QApplication>
#include <QCursor>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace velt::plate {

namespace {

constexpr char kUnit[] = "DS_Form_Main";
constexpr char kAppName[] = "Velt_Vavov";

QString Q(const char* Text) { return QString::fromUtf8(Text); }
void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }
void Warning(const std::string& Text) { AppMessageDlg(Text, mkWarning, mbOK, 0, -1); }

// The input modes' buttons and captions, in the mode's order.
struct TInputModeRow {
  const char* Button;
  const char* Caption;
};
// The position in this table is the mode number that the code below tests: 0 general data, 1 to 4
// the topology items, 5 load cases, 6 combinations, 7 to 12 the loads, 13 and 14 design. Moving a
// row breaks IsLoadMode, IsItemMode, the fallbacks of SetActiveLoadCase and the menus.
constexpr std::array<TInputModeRow, kInputModeCount> kInputModes{{
    {"TB_ObecnaData", "Obecná data"},
    {"TB_Stycniky", "Styčníky"},
    {"TB_Linie", "Linie"},
    {"TB_Makroprvky", "Makroprvky"},
    {"TB_Otvory", "Otvory"},
    {"TB_ZatStavy", "Zatěžovací stavy"},
    {"TB_Kombinace", "Kombinace"},
    {"TB_ZatStycniku", "Zat. styčníků"},
    {"TB_ZatLinii", "Zat. linií"},
    {"TB_ZatMakroprvku", "Zat. makroprvků"},
    {"TB_ZatVolneBodove", "Volné bodové"},
    {"TB_ZatVolneLiniove", "Volné liniové"},
    {"TB_ZatVolnePlosne", "Volné plošné"},
    {"TB_DimObecna", "Dim. obecná data"},
    {"TB_DimMakroprvky", "Dim. makroprvky"},
}};

// The busy cursor for the life of the object, nested.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore twice.
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Name is plain Latin text, by which the button can be found; Caption is UTF-8 and goes through Q
// for its Czech letters.
QToolButton* ToolButton(QWidget* Parent, const char* Name, const char* Caption, bool Checkable) {
  auto* b = new QToolButton(Parent);
  b->setObjectName(QString::fromLatin1(Name));
  b->setText(Q(Caption));
  b->setToolTip(Q(Caption));
  b->setCheckable(Checkable);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

bool IsLoadMode(std::int32_t Mode) { return Mode >= 7 && Mode <= 12; }

// Checks the item Name of Menu and unchecks the others.
void CheckOnly(QMenu* Menu, const char* Name) {
  // Goes by object name, so the names given in CreateLineEntryMenus and those passed by the Update
  // methods must be the same. A name that matches nothing leaves the whole menu unticked.
  for (QAction* a : Menu->actions()) a->setChecked(a->objectName() == QLatin1String(Name));
}

// The selected items of the input mode's kind (nodes, lines, macro-elements, openings) and the
// message when there are none; another mode is internal error Error.
std::pair<std::int32_t, const char*> SelectedOfMode(const TDSData& Model, std::int32_t Mode, int Error) {
  // The message is a string literal, so the pointer stays valid for the caller.
  switch (Mode) {
    case 1: return {Model.CountSelectedNodes(), "Není vybrán žádný styčník!"};
    case 2: return {Model.CountSelectedLines(), "Není vybrána žádná linie!"};
    case 3: return {Model.CountSelectedMacroElements(), "Není vybrán žádný makroprvek!"};
    case 4:
      // Error also tells who asks: 57 is the deletion, which openings take part in, and 73 the
      // property assignment, which they do not. With 73, mode 4 falls through to the internal
      // error.
      if (Error == 57) return {Model.CountSelectedOpenings(), "Není vybrán žádný otvor!"};
      [[fallthrough]];
    default: RaiseInternalError(kUnit, Error);
  }
}
bool IsItemMode(std::int32_t Mode) { return Mode >= 1 && Mode <= 4; }

}  // namespace

// The mode table: the input modes, each switching the processor's input (no frame of its own).
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  for (std::int32_t m = 0; m < kInputModeCount; ++m) {
    // The lambda takes m by value; the loop variable is gone when the button is pressed.
    kind.Modes.push_back({m, kInputModes[m].Button, kInputModes[m].Caption, nullptr, false, 0, {},
                          [this, m] { SetInputMode(m); }});
    // Topology, loads and design stand apart.
    if (m == 4 || m == 12) kind.Modes.push_back({kModeSeparator, "", "", nullptr});
  }
  kind.Panels = {{"TW_Preprocesor", "Zadávání", "PN_Preprocesor", "MI_Topologie", "&Topologie",
                  "MI_Nastaveni_PanelyNastroju_Zadavani", "&Zadávání"}};
  kind.MenuBarName = "MM_Vavov";
  kind.AboutName = "MI_Napoveda_OAplikaci";
  kind.AppName = kAppName;
  const std::string fds = ProgramFilesFilter("FDS");
  TFileSideKind file{kFdsKindId, kFdsVersion, TDSData::StaticClass(), "fds", ".000",
                     fds + "|" + OldDataFilesFilter(".000"), fds, kAppName, "", kUnit, 0, ""};
  file.NewAsksProject = false;
  file.NewerDataText = kFdsNewerDataText;
  kind.File = std::move(file);
  kind.CoordinatePanels = true;
  return kind;
}

// --- Creation -------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  setObjectName(QStringLiteral("Form_Main"));
  // Set before any window is made, since the desktops' windows find the main window through
  // MainWindowOf.
  SetMainWindowOf(this);
  // Both registrations come before a file can be read, because the stored model and desktops name
  // their classes.
  RegisterPlateModelClasses();
  RegisterDesktopClasses();
  InstallLineValuesHost(*this);
  // The quantities of the model stand for the program's run; the switch offers the temperature
  // loads.
  SetTemperatureLoadsEnabled(HasSwitch("TEPLOTA"));
  // Every model's text outputs are the plate report's tree.
  InstallPlateReport();
  // The line dialog's beam steps and the section editors' choosers.
  InstallPlateBeamServices();
  // Modes 1 to 3 are nodes, lines and macro-elements; another mode opens nothing.
  // AssignPropertiesFrom calls this through the member and tests that it is set.
  AssignDialog = [this](std::int32_t Mode, std::int32_t Number) {
    if (Mode == 1) StycnikAssignDialog(Number, this);
    if (Mode == 2) LinieAssignDialog(Number, this);
    if (Mode == 3) MakroprvekAssignDialog(Number, this);
  };
  // Answers false without a model, which makes VypocetExecute stop before the analysis.
  PredVypoctemDialog = [this] { return Model() && plate::PredVypoctemDialog(*Model(), this); };
  try {
    InitPlateUnits();
  } catch (const std::exception& e) {
    // A failure here is shown and the window is still built.
    Error(e.what());
  }

  TFileSideHooks hooks;
  // The plate's data are a TDSData held in FModel and not a TQLBase, so the document hooks answer
  // with nothing. The job passes through WriteBody, ReadBody and ImportOld instead.
  hooks.Document = []() -> TQLBase* { return nullptr; };
  hooks.SetDocument = [](std::unique_ptr<TQLBase>) {};
  hooks.NewDocument = []() -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [] {};
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  hooks.IsModified = [this] { return FModel && FModel->Modified; };
  hooks.SetModified = [this](bool Modified) {
    if (FModel) FModel->Modified = Modified;
  };
  hooks.NewModel = [this] {
    // Mode 0 comes first for two reasons: it hides the desktops and lets go of the active load
    // case while the old model still exists, and it makes the SetProcessorMode(1) below a real
    // change. Were the mode still 1, that call would return at once and leave the load case list
    // of the old model.
    SetProcessorMode(0);
    ClearDesktopsAndSettings();
    auto model = std::make_unique<TDSData>();
    model->AfterConstruction();
    SetModel(std::move(model));
    ResetDesktopsAndSettings();
    SetProcessorMode(1);
  };
  hooks.WriteBody = [this](TStream& Stream) { return WriteFileBody(Stream); };
  hooks.ReadBody = [this](TStream& Stream, std::int32_t Version, const std::string& Name) {
    ReadFileBody(Stream, Version, Name);
  };
  hooks.ImportOld = [this](const std::string& Name) {
    std::unique_ptr<TDSData> model = ImportDosFile(Name);
    // Nothing has been touched yet, so an import that gives no model leaves the present job as it
    // was.
    if (!model) return false;
    SetProcessorMode(0);
    ClearDesktopsAndSettings();
    SetModel(std::move(model));
    ResetDesktopsAndSettings();
    SetProcessorMode(1);
    return true;
  };
  // The rest of the constructor works on parts of the window skeleton, so this call has to come
  // before it.
  CreateWindowParts(WindowKind(), std::move(hooks), {}, {});
  // The rubber windows over the views: the selection window dashed grey, the zoom and move window
  // dotted grey, the entry's rubber band dashed olive.
  GDEAdmin->WindowSelect().SetStyle(psDash);
  GDEAdmin->WindowSelect().SetColor(clGray);
  GDEAdmin->WindowZoomMove().SetStyle(psDot);
  GDEAdmin->WindowZoomMove().SetColor(clGray);
  GDEAdmin->WindowEntry().SetStyle(psDash);
  GDEAdmin->WindowEntry().SetColor(RGBColor(128, 128, 0));
  // While a button is down on a view the plate's layers draw their reduced figures.
  GDEAdmin->SetHoldsWorldWhilePressed(true);

  // The desktops take the canvas's place; the edit window and the profile commands are not the
  // plate program's.
  SchemaView->hide();
  TW_Edit->hide();
  TW_Edit->toggleViewAction()->setVisible(false);
  TP_Edit->hide();
  ActCopy->setVisible(false);
  ActPaste->setVisible(false);
  if (auto* popis = findChild<QAction*>(QStringLiteral("MI_Data_PopisProjektu"))) popis->setVisible(false);
  // WindowKind declares a single panel, so the front dock is the input panel. It stays hidden
  // until SetProcessorMode(1) shows it.
  TW_Preprocesor = ModeDocks.front();
  // Movable alone: the user can neither close the panel nor float it.
  TW_Preprocesor->setFeatures(QDockWidget::DockWidgetMovable);
  TW_Preprocesor->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  TW_Preprocesor->hide();

  // Four keepers of setting sets, for input views, result views, line values and point values.
  // They are cleared, reset, saved and loaded together, and the file holds them in this order.
  SettingsAdminPreprocesor = new TCustomSettingsAdmin(this);
  SettingsAdminPostprocesor = new TCustomSettingsAdmin(this);
  SettingsAdminHodnotyNaLinii = new TCustomSettingsAdmin(this);
  SettingsAdminHodnotyVBode = new TCustomSettingsAdmin(this);
  SetUpPlateSettingsAdmin(*SettingsAdminPreprocesor, psaPreprocesor, FileSide->AppInfo);
  SetUpPlateSettingsAdmin(*SettingsAdminPostprocesor, psaPostprocesor, FileSide->AppInfo);
  SetUpPlateSettingsAdmin(*SettingsAdminHodnotyNaLinii, psaHodnotyNaLinii, FileSide->AppInfo);
  SetUpPlateSettingsAdmin(*SettingsAdminHodnotyVBode, psaHodnotyVBode, FileSide->AppInfo);

  // The options with the colour sets; the drawing colours and the grid follow the set in use.
  {
    TAppInfoOptionsStore store(*FileSide->AppInfo);
    ColorSets = ReadPlateOptions(store, PlateOptions());
  }
  // The entry grid, its snapping and the radius, height and angle steps hold from the first click,
  // and the drawings write their texts at the heights the options give.
  ApplyEntryOptions(PlateOptions(), *GDESchema, *GDEAdmin);
  ApplyFontHeights(PlateOptions());
  // OptionsExecute repeats this line and the next two after the dialog; a drawing option added
  // here has to be taken over there too.
  TakeDrawingColors(ColorSets->ActiveColorSet());
  GDESchema->SetGridColor(static_cast<TColor>(ColorSets->ActiveColorSet().Color(TColorSettings::Mrizka)));
  ClipboardInColor = PlateOptions().ClipboardInColor;

  // The order of these calls counts. The panel makes TP_Vypocet, to which the menus add their
  // actions, and the menus make MI_Okna, which CreateDesktops hands to both desktops.
  CreateInputPanel();
  CreateProgramMenus();
  if (auto* about = findChild<QAction*>(QStringLiteral("MI_Napoveda_OAplikaci"))) {
    // Cuts what the skeleton connected to this window, or two boxes would open. It must precede
    // the new connection, which it would cut as well.
    disconnect(about, &QAction::triggered, this, nullptr);
    connect(about, &QAction::triggered, this, [this] {
      const QString program = QString::fromStdString("* Program " + GetProductTitleText() + " *");
      const QStringList lines{QString(), program, QString(), Q("Výpočty:"),
                              Q("metoda konečných prvků pro desky na dvouparametrickém podloží"), QString(),
                              Q("Grafické prostředí:"), Q("VELT 2D grafika a zadávání")};
      ShowAboutBox(&lines, QStringLiteral("2026"), this);
    });
  }
  CreateDesktops();
  // CreateProgramMenus makes this menu hidden; the switch is what brings it out.
  if (HasSwitch("DEBUGMODE")) MI_Debug->menuAction()->setVisible(true);

  // The toolbars where the user left them; the docks repaint once, also after a failure.
  const TToolbarDocks docks = MakeToolbarDocks(this);
  BeginDocksUpdate(docks);
  try {
    // The second names are the values under which the places are stored, so renaming one loses the
    // place the user gave that bar.
    const std::array<std::pair<QToolBar*, const char*>, 4> bars{
        {{TP_Soubory, "File"}, {TP_Vypocet, "Calculate"}, {ToolbarZoomMove, "Zoom"}, {TP_Select, "Select"}}};
    for (const auto& [bar, name] : bars) {
      TLongStorageInfo info;
      info.AppInfo = FileSide->AppInfo;
      info.RegEnabled = true;
      info.RegSubKey = "Toolbars";
      info.RegValueName = name;
      ToolbarPlacers.push_back(std::make_unique<TToolbarPlacer>(bar, info, asStoreToRegistry, alLoadFromRegistry,
                                                                nullptr, nullptr, docks));
    }
  } catch (...) {
    EndDocksUpdate(docks);
    // Passed on after the docks are released; without the release they would stay in their update
    // state.
    throw;
  }
  EndDocksUpdate(docks);
}

TForm_Main::~TForm_Main() {
  RemoveLineValuesHost();
  // The grid may have been changed on the drawing itself: the options written below keep it.
  if (ColorSets) TakeEntryOptions(PlateOptions(), *GDESchema, *GDEAdmin);
  DetachModelInput();
  // The placers point to toolbars of this window and go while those bars still exist.
  ToolbarPlacers.clear();
  CloseWindowParts();
  // The monitor's callback leads into ActiveClientChanged. It goes before the desktops, so that
  // their closing windows no longer reach this window through it.
  ActivationMonitor.reset();
  DesktopPre.reset();
  DesktopPost.reset();
  // The host is reached through a function and is no member, so it would outlast this window if it
  // were not emptied.
  PointWindowHost() = TPointWindowHost{};
  // The model goes after both desktops, because their windows draw it.
  FModel.reset();
  if (ColorSets) {
    PlateOptions().ClipboardInColor = ClipboardInColor;
    // Written at the end, when the grid has been taken back from the drawing and ClipboardInColor
    // from this window.
    TAppInfoOptionsStore store(*FileSide->AppInfo);
    WritePlateOptions(store, PlateOptions(), *ColorSets);
  }
  DonePlateUnits();
  // Another main window may have registered itself since; its entry is left alone.
  if (MainWindowOf() == this) SetMainWindowOf(nullptr);
}

void TForm_Main::CreateDesktops() {
  MdiPre = new QMdiArea(PN_Desktop);
  MdiPre->setObjectName(QStringLiteral("MdiPre"));
  MdiPost = new QMdiArea(PN_Desktop);
  MdiPost->setObjectName(QStringLiteral("MdiPost"));
  // Both areas stand in one stack and SetProcessorMode brings one of them to the front. The two
  // desktops share the minimise panel and the window menu.
  Desktops = new QStackedWidget(PN_Desktop);
  Desktops->addWidget(MdiPre);
  Desktops->addWidget(MdiPost);
  PN_Desktop->layout()->addWidget(Desktops);
  MP_Main = new TMinimizePanel(SB_Main);
  MP_Main->setObjectName(QStringLiteral("MP_Main"));
  SB_Main->addWidget(MP_Main, 1);
  DesktopPre = std::make_unique<TDesktop_Pre>(MdiPre, MP_Main, MI_Okna);
  DesktopPost = std::make_unique<TDesktop_Post>(MdiPost, MP_Main, MI_Okna);
  ActivationMonitor = std::make_unique<TActivationMonitor>(
      true, [this](TActivationMonitor*, TDesktopForm* Form) { ActiveClientChanged(Form); });
}

void TForm_Main::CreateInputPanel() {
  auto* layout = qobject_cast<QVBoxLayout*>(ModePanel->layout());
  // Relies on ModeButtons being numbered by input mode, with no entry for the separators of
  // WindowKind.
  for (std::int32_t m = 0; m < kInputModeCount; ++m) InputButtons[m] = ModeButtons[m];
  // Below the modes (before the closing stretch): the active load case, the sub-modes, the line
  // entry and the item commands.
  int at = layout->count() - 1;
  auto insert = [&](QWidget* W) { layout->insertWidget(at++, W); };
  layout->insertSpacing(at++, 8);
  CX_AktZS = new QComboBox(ModePanel);
  CX_AktZS->setObjectName(QStringLiteral("CX_AktZS"));
  CX_AktZS->setToolTip(Q("ýběr aktivního ZS"));
  insert(CX_AktZS);
  // Row 0 means no load case, so row 1 gives index 0 and row 0 gives -1. The signal comes with a
  // choice by the user and not with setCurrentIndex, so SetActiveLoadCase can set the row without
  // being called again from here.
  connect(CX_AktZS, &QComboBox::activated, this, [this](int Index) { SetActiveLoadCase(Index - 1); });
  layout->insertSpacing(at++, 8);
  TB_Add = ToolButton(ModePanel, "TB_Add", "Přidat", true);
  TB_Edit = ToolButton(ModePanel, "TB_Edit", "Editovat", true);
  TB_Delete = ToolButton(ModePanel, "TB_Delete", "Odstranit", true);
  TB_ZatAdd = ToolButton(ModePanel, "TB_ZatAdd", "Přidat zat.", true);
  TB_ZatEdit = ToolButton(ModePanel, "TB_ZatEdit", "Editovat zat.", true);
  TB_ZatDel = ToolButton(ModePanel, "TB_ZatDel", "Odstranit zat.", true);
  TB_Prototyp = ToolButton(ModePanel, "TB_Prototyp", "Prototyp", false);
  TB_Mazani = ToolButton(ModePanel, "TB_Mazani", "Maz.vybraných", false);
  TB_PrirVlastnosti = ToolButton(ModePanel, "TB_PrirVlastnosti", "Přiř.vlastností", true);
  TB_TypLinie = ToolButton(ModePanel, "TB_TypLinie", "Ús", false);
  TB_Oblouk = ToolButton(ModePanel, "TB_Oblouk", "3", false);
  TB_SmerOblouku = ToolButton(ModePanel, "TB_SmerOblouku", "+", false);
  for (QToolButton* b : {TB_Add, TB_Edit, TB_Delete, TB_ZatAdd, TB_ZatEdit, TB_ZatDel, TB_Prototyp, TB_Mazani,
                         TB_PrirVlastnosti, TB_TypLinie, TB_Oblouk, TB_SmerOblouku}) {
    insert(b);
    // Disabled until SetInputMode finds a mode that can use them.
    b->setEnabled(false);
  }
  // Item and load buttons share the sub-modes 1 to 3; the input mode decides which group is meant.
  const std::array<std::pair<QToolButton*, std::int32_t>, 6> subModes{
      {{TB_Add, 1}, {TB_Edit, 2}, {TB_Delete, 3}, {TB_ZatAdd, 1}, {TB_ZatEdit, 2}, {TB_ZatDel, 3}}};
  for (const auto& [button, mode] : subModes) {
    QToolButton* b = button;
    const std::int32_t sub = mode;
    // The click has already toggled the button, so pressing the one that is down gives 0 and ends
    // the sub-mode.
    connect(b, &QToolButton::clicked, this, [this, b, sub] { SetEditMode(b->isChecked() ? sub : 0, true); });
  }
  // The deletion and the assignment of the selected items come with the input manager; without a
  // selection they say so.
  connect(TB_Mazani, &QToolButton::clicked, this, [this] {
    if (!FModel) return;
    // Modes 0 and 5 to 14 would be internal error 57 here; SetInputMode enables the button for
    // modes 1 to 4.
    const auto [count, none] = SelectedOfMode(*FModel, InputMode, 57);
    if (count == 0) Error(none);
    else DeleteSelectedOfMode();
  });
  connect(TB_Prototyp, &QToolButton::clicked, this, [this] { PrototypeOfMode(); });
  connect(TB_PrirVlastnosti, &QToolButton::clicked, this, [this] {
    if (!FModel) return;
    const auto [count, none] = SelectedOfMode(*FModel, InputMode, 73);
    if (count == 0) {
      // The click has pressed the button down; without a selection no assignment starts, so it
      // comes up again.
      TB_PrirVlastnosti->setChecked(false);
      Error(none);
      return;
    }
    // A click while an assignment is running has lifted the button. It is pressed again, as the
    // assignment starts afresh.
    TB_PrirVlastnosti->setChecked(true);
    StartPropertyAssignment();
  });

  // Needs TB_TypLinie, TB_Oblouk and TB_SmerOblouku from above, to which it attaches the menus.
  CreateLineEntryMenus();

  TP_Vypocet = new QToolBar(Q("Výpočty"), this);
  TP_Vypocet->setObjectName(QStringLiteral("TP_Vypocet"));
  addToolBar(Qt::TopToolBarArea, TP_Vypocet);

  TP_Select = new TToolbarSelect(this);
  TP_Select->setObjectName(QStringLiteral("TP_Select"));
  addToolBar(Qt::TopToolBarArea, TP_Select);
  GDEAdmin->GDEToolbars().SetSelect(TP_Select);
  // "Panely nástrojů" of the skeleton also shows and hides the analysis and selection bars.
  if (auto* files = findChild<QAction*>(QStringLiteral("MI_Nastaveni_PanelyNastroju_Soubory")))
    if (auto* panely = qobject_cast<QMenu*>(files->parent())) {
      // The submenu is found as the parent of the skeleton's item for the file bar. If it is not
      // there, the two bars simply get no items.
      const std::array<std::pair<const char*, const char*>, 2> names{
          {{"AI_Options_ToolbarCalculate", "&Výpočty"}, {"AI_Options_ToolbarSelect", "&Výběr"}}};
      const std::array<QToolBar*, 2> bars{TP_Vypocet, TP_Select};
      for (std::size_t i = 0; i < bars.size(); ++i) {
        QAction* a = panely->addAction(Q(names[i].second));
        a->setObjectName(QString::fromLatin1(names[i].first));
        a->setCheckable(true);
        a->setChecked(true);
        QToolBar* bar = bars[i];
        connect(a, &QAction::triggered, bar, &QWidget::setVisible);
        // A bar restored hidden shows its item unticked.
        connect(panely, &QMenu::aboutToShow, a, [a, bar] { a->setChecked(!bar->isHidden()); });
      }
    }

  CreateCursorList();
}

void TForm_Main::CreateCursorList() {
  static const std::array<Qt::CursorShape, 7> shapes{Qt::ArrowCursor,   Qt::CrossCursor,     Qt::DragCopyCursor,
                                                     Qt::UpArrowCursor, Qt::SizeAllCursor,   Qt::PointingHandCursor,
                                                     Qt::ForbiddenCursor};
  // The cursor table is given bare pointers, so the cursors live as long as the program and are
  // shared by later windows. They are made at the first call, because a QCursor needs the running
  // application.
  static std::array<std::unique_ptr<QCursor>, 7> cursors;
  CursorList = new TCursorList(this);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (!cursors[i]) cursors[i] = std::make_unique<QCursor>(shapes[i]);
    // The place in shapes fixes the number: the arrow is 16800 and the forbidden sign 16806.
    // Changing the order changes the meaning of the numbers.
    const std::int16_t id = static_cast<std::int16_t>(16800 + i);
    SetCursorEntry(id, cursors[i].get());
    CursorList->Add().SetCursorID(id);
  }
}

void TForm_Main::CreateLineEntryMenus() {
  auto menu = [this](const char* Name) {
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromLatin1(Name));
    return m;
  };
  auto item = [this](QMenu* Menu, const char* Name, const char* Caption, std::function<void()> Slot) {
    QAction* a = Menu->addAction(Q(Caption));
    a->setObjectName(QString::fromLatin1(Name));
    // A click on a checkable action toggles its tick, also on the item already chosen. The slots
    // therefore end in one of the Update methods, which set the ticks from the administrator's
    // state.
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, std::move(Slot));
    return a;
  };
  PM_TypLinie = menu("PM_TypLinie");
  item(PM_TypLinie, "MI_Usecka", "Ú&sečka", [this] { SetLineKind(lkLine); });
  item(PM_TypLinie, "MI_Oblouk", "&Oblouk", [this] { SetLineKind(lkArc); });
  item(PM_TypLinie, "MI_Kruznice", "&Kružnice", [this] { SetLineKind(lkCircle); });
  PM_TypOblouku = menu("PM_TypOblouku");
  const std::array<std::pair<const char*, TEntryArcUsing>, 5> arcs{{{"MI_Oblouk_TretimBodem", auThirdPoint},
                                                                   {"MI_Oblouk_Stredem", auCenter},
                                                                   {"MI_Oblouk_Polomerem", auRadius},
                                                                   {"MI_Oblouk_Vyskou", auHeight},
                                                                   {"MI_Oblouk_Uhlem", auAngle}}};
  const std::array<const char*, 5> arcCaptions{"&Třetím bodem", "&Středem", "&Poloměrem", "&Výškou", "Ú&hlem"};
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const TEntryArcUsing using_ = arcs[i].second;
    item(PM_TypOblouku, arcs[i].first, arcCaptions[i], [this, using_] {
      GDEAdmin->SetEntryArcUsing(using_);
      UpdateLineMethodButton();
    });
  }
  PM_TypKruznice = menu("PM_TypKruznice");
  item(PM_TypKruznice, "MI_Kruznice_Polomerem", "&Poloměrem", [this] {
    GDEAdmin->SetEntryCircleUsing(cuRadius);
    UpdateLineMethodButton();
  });
  item(PM_TypKruznice, "MI_Kruznice_TretimBodem", "&Třemi body", [this] {
    GDEAdmin->SetEntryCircleUsing(cuThreePoints);
    UpdateLineMethodButton();
  });
  PM_Smer = menu("PM_Smer");
  // Arc and circle get the same direction, so it holds on when the line kind is switched between
  // them.
  auto direction = [this](bool Positive) {
    GDEAdmin->SetEntryArcOrientation(Positive ? aoPositive : aoNegative);
    GDEAdmin->SetEntryCircleOrientation(Positive ? coPositive : coNegative);
    UpdateDirectionButton();
  };
  // UpdateDirectionButton reaches these two by position, positive first, so nothing may be put
  // before or between them.
  item(PM_Smer, "MI_Kladny", "&Kladný", [direction] { direction(true); });
  item(PM_Smer, "MI_Zaporny", "&Záporný", [direction] { direction(false); });
  TB_TypLinie->setMenu(PM_TypLinie);
  TB_Oblouk->setMenu(PM_TypOblouku);
  TB_SmerOblouku->setMenu(PM_Smer);
  // The button itself steps to the next choice through the Click methods; its arrow opens the
  // menu.
  for (QToolButton* b : {TB_TypLinie, TB_Oblouk, TB_SmerOblouku}) b->setPopupMode(QToolButton::MenuButtonPopup);
  connect(TB_TypLinie, &QToolButton::clicked, this, [this] { TB_TypLinieClick(); });
  connect(TB_Oblouk, &QToolButton::clicked, this, [this] { TB_ObloukClick(); });
  connect(TB_SmerOblouku, &QToolButton::clicked, this, [this] { TB_SmerObloukuClick(); });
}

void TForm_Main::SetLineKind(std::int32_t Kind) {
  // The administrator holds the kind; the buttons are then set from what it answers.
  GDEAdmin->SetEntryLinieKind(static_cast<TEntryLinieKind>(Kind));
  UpdateLineKindButtons();
}

// Sets the ticks and the button texts, and also the entry method and the enabled state, so it has
// to run after any change of the line kind. The polyline of the area loads has no button here and
// is internal error 36.
void TForm_Main::UpdateLineKindButtons() {
  switch (GDEAdmin->EntryLinieKind()) {
    case lkLine:
      CheckOnly(PM_TypLinie, "MI_Usecka");
      TB_TypLinie->setText(Q("Ús"));
      // The free loads leave lmAddOnly behind in the administrator, so the method is set again for
      // lines and not assumed.
      GDEAdmin->SetEntryLinieMethod(lmSelectOnly);
      TB_Oblouk->setEnabled(false);
      TB_SmerOblouku->setEnabled(false);
      // A straight line has neither a construction method nor a direction, so the common part
      // below is skipped.
      return;
    case lkArc:
      CheckOnly(PM_TypLinie, "MI_Oblouk");
      TB_TypLinie->setText(Q("Ob"));
      GDEAdmin->SetEntryLinieMethod(lmSelectOnly);
      // TB_Oblouk serves arcs and circles in turn, so its menu is changed together with the kind.
      TB_Oblouk->setMenu(PM_TypOblouku);
      break;
    case lkCircle:
      CheckOnly(PM_TypLinie, "MI_Kruznice");
      TB_TypLinie->setText(Q("Kr"));
      GDEAdmin->SetEntryLinieMethod(lmAddOnly);
      TB_Oblouk->setMenu(PM_TypKruznice);
      break;
    default:
      RaiseInternalError(kUnit, 36);
  }
  TB_Oblouk->setEnabled(true);
  TB_SmerOblouku->setEnabled(true);
  UpdateLineMethodButton();
  UpdateDirectionButton();
}

void TForm_Main::UpdateLineMethodButton() {
  // The button shows one letter of the method, and "3" and "P" occur for arcs and circles alike.
  // For a straight line nothing is changed.
  if (GDEAdmin->EntryLinieKind() == lkArc) {
    switch (GDEAdmin->EntryArcUsing()) {
      case auThirdPoint: CheckOnly(PM_TypOblouku, "MI_Oblouk_TretimBodem"), TB_Oblouk->setText(QStringLiteral("3")); break;
      case auCenter: CheckOnly(PM_TypOblouku, "MI_Oblouk_Stredem"), TB_Oblouk->setText(QStringLiteral("S")); break;
      case auRadius: CheckOnly(PM_TypOblouku, "MI_Oblouk_Polomerem"), TB_Oblouk->setText(QStringLiteral("P")); break;
      case auHeight: CheckOnly(PM_TypOblouku, "MI_Oblouk_Vyskou"), TB_Oblouk->setText(QStringLiteral("V")); break;
      case auAngle: CheckOnly(PM_TypOblouku, "MI_Oblouk_Uhlem"), TB_Oblouk->setText(Q("Ú")); break;
      default: RaiseInternalError(kUnit, 50);
    }
  } else if (GDEAdmin->EntryLinieKind() == lkCircle) {
    switch (GDEAdmin->EntryCircleUsing()) {
      case cuRadius: CheckOnly(PM_TypKruznice, "MI_Kruznice_Polomerem"), TB_Oblouk->setText(QStringLiteral("P")); break;
      case cuThreePoints: CheckOnly(PM_TypKruznice, "MI_Kruznice_TretimBodem"), TB_Oblouk->setText(QStringLiteral("3")); break;
      default: RaiseInternalError(kUnit, 51);
    }
  }
}

void TForm_Main::UpdateDirectionButton() {
  // The arc's direction speaks for both, since the setters change arc and circle together.
  const bool positive = GDEAdmin->EntryArcOrientation() == aoPositive;
  PM_Smer->actions().at(0)->setChecked(positive);
  PM_Smer->actions().at(1)->setChecked(!positive);
  TB_SmerOblouku->setText(positive ? QStringLiteral("+") : QStringLiteral("-"));
}

void TForm_Main::TB_TypLinieClick() {
  // Steps round: line, arc, circle, line.
  switch (GDEAdmin->EntryLinieKind()) {
    case lkLine: SetLineKind(lkArc); break;
    case lkArc: SetLineKind(lkCircle); break;
    case lkCircle: SetLineKind(lkLine); break;
    default: RaiseInternalError(kUnit, 53);
  }
}

void TForm_Main::TB_ObloukClick() {
  if (GDEAdmin->EntryLinieKind() == lkArc) {
    const TEntryArcUsing now = GDEAdmin->EntryArcUsing();
    TEntryArcUsing to = auThirdPoint;
    // The order of the steps is not that of the menu: third point, angle, centre, height, radius
    // and back to the third point. On the button this reads 3, Ú, S, V, P.
    switch (now) {
      case auThirdPoint: to = auAngle; break;
      case auAngle: to = auCenter; break;
      case auCenter: to = auHeight; break;
      case auHeight: to = auRadius; break;
      case auRadius: to = auThirdPoint; break;
      default: RaiseInternalError(kUnit, 54);
    }
    GDEAdmin->SetEntryArcUsing(to);
  } else if (GDEAdmin->EntryLinieKind() == lkCircle) {
    switch (GDEAdmin->EntryCircleUsing()) {
      case cuRadius: GDEAdmin->SetEntryCircleUsing(cuThreePoints); break;
      case cuThreePoints: GDEAdmin->SetEntryCircleUsing(cuRadius); break;
      default: RaiseInternalError(kUnit, 55);
    }
  } else {
    // A straight line has no method to step through.
    return;
  }
  UpdateLineMethodButton();
}

void TForm_Main::TB_SmerObloukuClick() {
  const bool positive = GDEAdmin->EntryArcOrientation() == aoPositive;
  GDEAdmin->SetEntryArcOrientation(positive ? aoNegative : aoPositive);
  // Follows the arc's old direction and not the circle's own, so the two agree afterwards even if
  // they differed before.
  GDEAdmin->SetEntryCircleOrientation(positive ? coNegative : coPositive);
  UpdateDirectionButton();
}

void TForm_Main::CreateProgramMenus() {
  QMenuBar* bar = menuBar();
  QMenu* nastaveni = findChild<QMenu*>(QStringLiteral("MI_Nastaveni"));
  MI_Topologie = findChild<QMenu*>(QStringLiteral("MI_Topologie"));
  auto menu = [&](const char* Name, const char* Caption) {
    auto* m = new QMenu(Q(Caption), bar);
    m->setObjectName(QString::fromLatin1(Name));
    // Each new menu goes in just before the settings menu, so the bar shows them in the order in
    // which they are made here.
    bar->insertMenu(nastaveni->menuAction(), m);
    return m;
  };
  auto item = [this](QMenu* Menu, const char* Name, const char* Caption, std::function<void()> Slot) {
    QAction* a = Menu->addAction(Q(Caption));
    a->setObjectName(QString::fromLatin1(Name));
    connect(a, &QAction::triggered, this, std::move(Slot));
    return a;
  };
  // The add, edit and delete items of an input mode's submenu.
  auto subMenu = [&](QMenu* Parent, const char* Name, const char* Caption, std::int32_t Mode) {
    QMenu* m = Parent->addMenu(Q(Caption));
    m->setObjectName(QString::fromLatin1(Name));
    const std::array<std::pair<const char*, std::int32_t>, 3> items{{{"&Přidat", 1}, {"&Editovat", 2}, {"&Odstranit", 3}}};
    for (const auto& [text, sub] : items) {
      const std::int32_t s = sub;
      connect(m->addAction(Q(text)), &QAction::triggered, this, [this, Mode, s] {
        // The input mode has to come first: SetEditMode checks the sub-mode against it, and a
        // later change of input mode would end the sub-mode again.
        SetInputMode(Mode);
        SetEditMode(s, true);
      });
    }
    return m;
  };
  item(MI_Topologie, "MI_Topologie_ObecnaData", "Obecná &data", [this] { SetInputMode(0); });
  subMenu(MI_Topologie, "MI_Topologie_Stycniky", "&Styčníky", 1);
  QMenu* linie = subMenu(MI_Topologie, "MI_Topologie_Linie", "&Linie", 2);
  linie->addSeparator();
  const std::array<std::pair<const char*, TEntryLinieKind>, 3> kinds{{{"Ú&sečka", lkLine}, {"&Oblouk", lkArc},
                                                                     {"&Kružnice", lkCircle}}};
  for (const auto& [text, kind] : kinds) {
    const TEntryLinieKind k = kind;
    connect(linie->addAction(Q(text)), &QAction::triggered, this, [this, k] {
      SetInputMode(2);
      SetEditMode(1, true);
      // Comes after SetEditMode, which sets the buttons for the kind used last; this then puts the
      // chosen kind in its place.
      SetLineKind(k);
    });
  }
  subMenu(MI_Topologie, "MI_Topologie_Makroprvky", "&Makroprvky", 3);
  subMenu(MI_Topologie, "MI_Topologie_Otvory", "&Otvory", 4);

  MI_Zatizeni = menu("MI_Zatizeni", "&Zatížení");
  item(MI_Zatizeni, "MI_Zatizeni_ZatStavy", "&Zatěžovací stavy", [this] { SetInputMode(5); });
  item(MI_Zatizeni, "MI_Zatizeni_Kombinace", "&Kombinace", [this] { SetInputMode(6); });
  MI_Zatizeni->addSeparator();
  // In the order of modes 7 to 12. SetActiveLoadCase enables entry i together with the button of
  // mode 7 + i.
  MI_ZatizeniLoads = {subMenu(MI_Zatizeni, "MI_Zatizeni_Stycniku", "Styčníků", 7),
                      subMenu(MI_Zatizeni, "MI_Zatizeni_Linii", "Linií", 8),
                      subMenu(MI_Zatizeni, "MI_Zatizeni_Makroprvku", "Makroprvků", 9),
                      subMenu(MI_Zatizeni, "MI_Zatizeni_VolneBodove", "Volné bodové", 10),
                      subMenu(MI_Zatizeni, "MI_Zatizeni_VolneLiniove", "Volné liniové", 11),
                      subMenu(MI_Zatizeni, "MI_Zatizeni_VolnePlosne", "Volné plošné", 12)};

  MI_Dimenzace = menu("MI_Dimenzace", "&Dimenzace");
  item(MI_Dimenzace, "MI_Dimenzace_ObecnaData", "&Obecná data", [this] { SetInputMode(13); });
  item(MI_Dimenzace, "MI_Dimenzace_Makroprvky", "Vlastnosti &makroprvků", [this] { SetInputMode(14); });

  QMenu* vypocet = menu("MI_Vypocet", "&Výpočet");
  AI_Vypocet_Preprocesor = item(vypocet, "AI_Vypocet_Preprocesor", "&Zadávání", [this] { SetProcessorMode(1); });
  AI_Vypocet_Postprocesor = item(vypocet, "AI_Vypocet_Postprocesor", "&Výsledky", [this] { SetProcessorMode(2); });
  AI_Vypocet_Preprocesor->setCheckable(true);
  AI_Vypocet_Postprocesor->setCheckable(true);
  vypocet->addSeparator();
  AI_Vypocet_Generator = item(vypocet, "AI_Vypocet_Generator", "&Generátor", [this] { GeneratorExecute(); });
  AI_Vypocet_Vypocet = item(vypocet, "AI_Vypocet_Vypocet", "Vý&počet", [this] { VypocetExecute(); });
  AI_Vypocet_Vypocet->setShortcut(QKeySequence(Qt::Key_F9));
  for (QAction* a : {AI_Vypocet_Preprocesor, AI_Vypocet_Postprocesor, AI_Vypocet_Generator, AI_Vypocet_Vypocet})
    TP_Vypocet->addAction(a);

  MI_Okna = menu("MI_Okna", "&Okna");
  item(MI_Okna, "AI_Window_Nove", "&Nový pohled", [this] { NewViewExecute(); });
  AI_Window_NoveHodnotyVBode =
      item(MI_Okna, "AI_Window_NoveHodnotyVBode", "Nové &hodnoty v bodě", [this] { NewPointWindowExecute(); });
  AI_Window_NoveHodnotyNaLinii = item(MI_Okna, "AI_Window_NoveHodnotyNaLinii", "Nové hodnoty na &linii", [this] { NewLineValuesWindow(*this); });
  item(MI_Okna, "AI_Window_ZavriVse", "&Zavři pohledy", [this] { CloseViewsExecute(); });
  AI_Window_Tabulky = item(MI_Okna, "AI_Window_Tabulky", "&Tabulky", [this] { TablesExecute(); });
  AI_Window_Tabulky->setCheckable(true);
  MI_Okna->addSeparator();
  item(MI_Okna, "AI_Window_Optimal", "&Uspořádat optimálně", [this] { ArrangeExecute(akOptimal); });
  item(MI_Okna, "AI_Window_TileHorizontal", "Dlaždice &vodorovně", [this] { ArrangeExecute(akTileHorizontal); });
  item(MI_Okna, "AI_Window_TileVertical", "Dlaždice &svisle", [this] { ArrangeExecute(akTileVertical); });
  item(MI_Okna, "AI_Window_Cascade", "&Kaskáda", [this] { ArrangeExecute(akCascade); });
  MI_Okna->addSeparator();

  QAction* moznosti = new QAction(Q("&Možnosti..."), nastaveni);
  moznosti->setObjectName(QStringLiteral("MI_Nastaveni_Moznosti"));
  connect(moznosti, &QAction::triggered, this, [this] { OptionsExecute(); });
  // A null position appends, so an empty menu works too. The raster item is later inserted before
  // this one, which makes it the first of the menu.
  nastaveni->insertAction(nastaveni->actions().isEmpty() ? nullptr : nastaveni->actions().front(), moznosti);
  // The result raster; the model keeps it, so a change is a change of the data.
  QAction* rastr = new QAction(Q("&Rastr ..."), nastaveni);
  rastr->setObjectName(QStringLiteral("MI_Nastaveni_Rastr"));
  connect(rastr, &QAction::triggered, this, [this] {
    // The dialog works on the model's own raster; when it is cancelled nothing is marked or
    // redrawn.
    if (!Model() || !Model()->Raster || !ShowRasterDialog(*Model()->Raster, this)) return;
    Model()->Update(0);
    if (ProcessorMode == 2)
      if (IDSAdminView* view = DSAdminView()) view->InvalidateAll();
  });
  nastaveni->insertAction(moznosti, rastr);

  MI_Debug = menu("MI_Debug", "&Debug");
  item(MI_Debug, "MI_Debug_Sort", "&Sort", [this] { DebugSortExecute(); });
  item(MI_Debug, "MI_Debug_SortDump", "Sort &dump", [] {});
  item(MI_Debug, "MI_Debug_GenDump", "&Gen Dump", [] {});
  MI_Debug->menuAction()->setVisible(false);
}

// --- Start, caption, closing ----------------------------------------------------------------------

void TForm_Main::StartUp() {
  // No parameter, a missing file and a file that fails to open all lead to a new job.
  if (!OpenFile(FirstFileParam())) FileSide->NewExecute();
}

void TForm_Main::ReinitializeWorld() {
  // A view has its own client and its own world, so one call for the whole program would not do.
  ForEachView([](TForm_Child& View) {
    View.GDEClient->ReinitializeWorld(View.SchemaView->GetWorld());
    View.SchemaView->update();
  });
}

void TForm_Main::ForEachView(const std::function<void(TForm_Child&)>& Action) {
  // Visits both desktops, the hidden one too. An item that has no window at the moment, or a
  // window of another class, is passed over by the cast.
  for (TDesktop* desktop : {static_cast<TDesktop*>(DesktopPre.get()), static_cast<TDesktop*>(DesktopPost.get())}) {
    if (!desktop) continue;
    for (int i = 0; i < desktop->ItemCount(); ++i)
      if (auto* view = dynamic_cast<TForm_Child*>(desktop->Items(i)->Form())) Action(*view);
  }
}

com::HRESULT TForm_Main::GetPrintText(std::int32_t Kind, std::int32_t, std::string* Text) {
  if (!Text) return com::E_POINTER;
  return com::Guarded([&] {
    // Emptied first, so a kind without a text, or an unknown one, gives an empty string.
    Text->clear();
    if (Kind == 0) {
      *Text = "[" + GetFileTitle() + "]";
    } else if (Kind == 1) {
      if (FModel) *Text = FModel->Description;
    } else if (Kind == 2 || Kind == 3) {
      // The current view's setting set names it (its caption when the set has no name).
      TDesktopForm* current = ActivationMonitor ? ActivationMonitor->CurrentForm() : nullptr;
      TDesktopItem* item = current ? current->Item() : nullptr;
      if (!item) return;
      // Stays null for an item that is neither an input nor a result view, such as a graph; kind 2
      // then gives its caption and kind 3 nothing.
      const TSettings* settings = nullptr;
      if (auto* pre = dynamic_cast<TItem_Pre*>(item)) settings = pre->Settings.get();
      if (auto* post = dynamic_cast<TItem_Post*>(item)) settings = post->Settings.get();
      if (Kind == 2) {
        *Text = settings && !settings->Name().empty() ? settings->Name() : item->Caption().toStdString();
      } else if (settings) {
        *Text = settings->Description();
      }
    }
  });
}

// --- Model and file ---------------------------------------------------------------------------------

void TForm_Main::SetModel(std::unique_ptr<TDSData> Model) {
  // The old model loses its callback before it is destroyed, so it cannot report changes into a
  // window that is changing models. Callers clear the desktops beforehand, as their windows draw
  // the old model.
  if (FModel) FModel->OnChange = nullptr;
  FModel = std::move(Model);
  if (FModel) FModel->OnChange = [this] { DocumentModifiedChanged(); };
  ResetViewCounters();
  // A new model opens with the input of nodes, whatever mode the previous one was left in.
  SavedInputMode = 1;
  // The load dialogs' defaults never carry over from one model to the next.
  ZatPrototypyReset();
}

void TForm_Main::ClearDesktopsAndSettings() {
  // Empties everything that belongs to the old job: the desktops' items and the four lists of
  // setting sets. Lists left in this state are then either loaded from the file or filled by
  // ResetDesktopsAndSettings.
  DesktopPre->Clear();
  DesktopPost->Clear();
  for (TCustomSettingsAdmin* admin :
       {SettingsAdminPreprocesor, SettingsAdminPostprocesor, SettingsAdminHodnotyNaLinii, SettingsAdminHodnotyVBode})
    admin->InitializeEmpty();
}

void TForm_Main::ResetDesktopsAndSettings() {
  // Called with the new model already in place, because the default windows are made for it.
  DesktopPre->ResetToDefault();
  DesktopPost->ResetToDefault();
  for (TCustomSettingsAdmin* admin :
       {SettingsAdminPreprocesor, SettingsAdminPostprocesor, SettingsAdminHodnotyNaLinii, SettingsAdminHodnotyVBode})
    admin->InitializeDefault();
}

bool TForm_Main::OpenFile(const std::string& Path) {
  std::error_code ec;
  // The error code form keeps an unreadable path from throwing; it counts as no file.
  if (Path.empty() || !std::filesystem::is_regular_file(Path, ec)) {
    // An empty or blank path is passed over in silence, as on a start without a file. A real name
    // that is not found is reported.
    if (Path.find_first_not_of(" \t") != std::string::npos) Error(FileNotFoundText(Path));
    return false;
  }
  return FileSide->OpenAnyFile(Path);
}

// Answers an empty string on success, otherwise the warning to show. The model is written before
// the settings, so a failure among the settings comes when the data are already in the stream.
std::string TForm_Main::WriteFileBody(TStream& Stream) {
  WriteObject(Stream, FModel.get(), 0);
  const std::string failure = WriteSettingsBlock(Stream, ProcessorMode, [this](TStream& S) {
    // ReadFileBody loads these six in the same order; a change here needs the same change there.
    DesktopPre->SaveToStream(S);
    DesktopPost->SaveToStream(S);
    SettingsAdminPreprocesor->SaveToStream(S);
    SettingsAdminPostprocesor->SaveToStream(S);
    SettingsAdminHodnotyNaLinii->SaveToStream(S);
    SettingsAdminHodnotyVBode->SaveToStream(S);
  });
  return failure.empty() ? std::string() : std::string(kFdsSettingsWriteWarning) + "\n" + failure;
}

void TForm_Main::ReadFileBody(TStream& Stream, std::int32_t Version, const std::string&) {
  // Read before anything is cleared: if this throws, the present job, its desktops and its mode
  // are still as they were.
  std::unique_ptr<TDSData> model = ReadFdsModel(Stream);
  SetProcessorMode(0);
  ClearDesktopsAndSettings();
  SetModel(std::move(model));
  FModel->Modified = false;
  // A version below 2 passes this step and also the next test, so it gets the model's update and
  // the default desktops.
  if (Version < 2) {
    FModel->Update(2);
    Warning(kFdsOldVersionWarning);
  }
  std::int32_t mode = 1;
  if (Version < 3) {
    ResetDesktopsAndSettings();
  } else {
    const TSettingsBlockRead block = ReadSettingsBlock(Stream, [this](TStream& S) {
      DesktopPre->LoadFromStream(S);
      DesktopPost->LoadFromStream(S);
      SettingsAdminPreprocesor->LoadFromStream(S);
      SettingsAdminPostprocesor->LoadFromStream(S);
      SettingsAdminHodnotyNaLinii->LoadFromStream(S);
      SettingsAdminHodnotyVBode->LoadFromStream(S);
    });
    if (block.Read) {
      // Anything but 2 becomes input, so a stored 0 cannot leave the program without a mode. A
      // stored 2 without results is turned into input by SetProcessorMode.
      mode = block.ProcessorMode == 2 ? 2 : 1;
    } else {
      // The reading may have stopped half way, with some desktops filled and others not, so all of
      // it is thrown away before the defaults are made.
      ClearDesktopsAndSettings();
      ResetDesktopsAndSettings();
      // The data are taken; the warning says that the settings were not, without the reader's text.
      if (!block.Error.empty()) Warning(kFdsSettingsReadWarning);
    }
  }
  // A combination list read as the bare base class is damaged: it goes.
  if (FModel->Combinations->GetCount() > 0) {
    // The lists count from their own base index, so element i is at GetBaseIndex() + i throughout
    // this code.
    TVeltObject* first = FModel->Combinations->GetItem(FModel->Combinations->GetBaseIndex());
    // Compares the exact class; a combination of a derived class is sound and stays.
    if (first && first->ClassType() == TFKombinaceBase::StaticClass()) {
      // Settings that show one of these combinations are switched to no source first, while the
      // objects still exist: CombinationReplaced reads their numbers.
      TFKombinaceList& list = *FModel->Combinations;
      for (std::int32_t i = 0; i < list.GetCount(); ++i)
        CombinationReplaced(static_cast<TFKombinaceBase*>(list.GetItem(list.GetBaseIndex() + i)), nullptr);
      FModel->Combinations->Clear();
      FModel->Update(0);
      AppMessageDlg("Omlouváme se, ale čtená data obsahovala poškozené kombinace, které byly zrušeny.", mkInformation,
                    mbOK, 0, -1);
    }
  }
  // The mode comes last, with model, desktops and setting sets in place. After the mode 0 above it
  // is always a real change and fills the load case list.
  SetProcessorMode(mode);
  DocumentModifiedChanged();
}

// --- Modes ------------------------------------------------------------------------------------------

std::int32_t TForm_Main::ActiveLoadCode() const {
  // Code 0 stands for no active load case.
  return FModel && FModel->CurrentLoadCase ? FModel->CurrentLoadCase->Code : 0;
}

void TForm_Main::SetProcessorMode(std::int32_t Mode) {
  // Setting the same mode again does nothing. Code that has to force a rebuild goes through mode 0
  // first.
  if (Mode == ProcessorMode) return;
  DesktopPre->Hide();
  DesktopPost->Hide();
  // Set before the switch, so the call back to input from the results branch is seen as a change.
  ProcessorMode = Mode;
  switch (Mode) {
    case 0:
      // Lets go of the load case, so no pointer into the old model's list is left as the active
      // one.
      SetActiveLoadCase(-1);
      return;
    case 1: {
      AI_Vypocet_Preprocesor->setChecked(true);
      AI_Vypocet_Postprocesor->setChecked(false);
      AI_Vypocet_Generator->setEnabled(true);
      AI_Vypocet_Vypocet->setEnabled(true);
      DesktopPre->LockResize();
      DesktopPost->LockResize();
      // Unlocks both desktops on leaving the branch, after the input desktop is shown and also
      // when a step throws.
      struct TUnlock {
        TForm_Main* W;
        ~TUnlock() {
          W->DesktopPre->UnlockResize();
          W->DesktopPost->UnlockResize();
        }
      } unlock{this};
      TW_Preprocesor->show();
      GDEAdmin->ResetMode();
      AI_Window_NoveHodnotyVBode->setVisible(false);
      AI_Window_NoveHodnotyNaLinii->setVisible(false);
      AI_Window_Tabulky->setVisible(true);
      for (QMenu* m : {MI_Topologie, MI_Zatizeni, MI_Dimenzace}) m->menuAction()->setVisible(true);
      RefillLoadCaseCombo();
      // Finds the place of the current load case, -1 when there is none. The third one of the list
      // gives 2 and stands in row 3 of the box.
      std::int32_t index = -1;
      if (FModel && FModel->CurrentLoadCase) {
        TFZatStavList& list = *FModel->LoadCases;
        for (std::int32_t i = 0; i < list.GetCount(); ++i)
          if (list.GetItem(list.GetBaseIndex() + i) == FModel->CurrentLoadCase) index = i;
      }
      SetActiveLoadCase(index);
      // Forces the next call to do its full work: SetInputMode returns at once for the mode
      // already set, and the buttons and the table panel would stay stale.
      InputMode = -1;
      SetInputMode(SavedInputMode);
      Desktops->setCurrentWidget(MdiPre);
      DesktopPre->Show();
      return;
    }
    case 2: {
      // State 3 is the state with finished results; VypocetExecute waits for the same value before
      // it comes here.
      if (!FModel || FModel->State != 3) {
        // The input mode is kept for the return to input.
        if (InputMode != -1) SavedInputMode = InputMode;
        Error("Nebyl proveden výpočet!");
        // ProcessorMode is already 2, so this call runs through the whole input branch and shows
        // the input desktop, which was hidden above.
        SetProcessorMode(1);
        return;
      }
      AI_Vypocet_Preprocesor->setChecked(false);
      AI_Vypocet_Postprocesor->setChecked(true);
      AI_Vypocet_Generator->setEnabled(false);
      AI_Vypocet_Vypocet->setEnabled(false);
      TW_Preprocesor->hide();
      GDEAdmin->ResetMode();
      for (QMenu* m : {MI_Topologie, MI_Zatizeni, MI_Dimenzace}) m->menuAction()->setVisible(false);
      AI_Window_Tabulky->setVisible(false);
      AI_Window_NoveHodnotyVBode->setVisible(true);
      AI_Window_NoveHodnotyNaLinii->setVisible(true);
      Desktops->setCurrentWidget(MdiPost);
      DesktopPost->Show();
      DesktopPost->ActivateDefaultView();
      // The input mode is remembered on the way out; returning to input restores it. The value -1
      // means none and must not replace a real one.
      if (InputMode != -1) SavedInputMode = InputMode;
      return;
    }
    default:
      RaiseInternalError(kUnit, 10);
  }
}

void TForm_Main::SetInputMode(std::int32_t Mode) {
  // Valid are -1 for no input mode and 0 to 14 for the rows of kInputModes.
  if (Mode < -1 || Mode >= kInputModeCount) RaiseInternalError(kUnit, 11);
  if (Mode == InputMode) return;
  // Ended while InputMode still holds the old mode, since SetEditMode and UpdateSubModeButtons
  // judge the sub-mode by it.
  SetEditMode(0, true);
  // A property assignment belongs to the mode it was started in, so its picking is broken off.
  if (PickForm) GDEAdmin->ResetMode();
  InputMode = Mode;
  if (Mode >= 0) {
    PressModeButton(Mode);
    const bool items = Mode >= 1 && Mode <= 4;
    const bool loads = IsLoadMode(Mode);
    for (QToolButton* b : {TB_Add, TB_Edit, TB_Delete}) b->setEnabled(items);
    for (QToolButton* b : {TB_ZatAdd, TB_ZatEdit, TB_ZatDel}) b->setEnabled(loads);
    // Openings, mode 4, can be added, edited and deleted but have neither a prototype nor
    // properties to assign.
    TB_Prototyp->setEnabled(Mode >= 1 && Mode <= 3);
    TB_Mazani->setEnabled(items);
    TB_PrirVlastnosti->setEnabled(Mode >= 1 && Mode <= 3);
  }
  // The line entry buttons wait for the adding of lines, where SetEditMode enables them.
  for (QToolButton* b : {TB_TypLinie, TB_Oblouk, TB_SmerOblouku}) b->setEnabled(false);
  // The table window shows the panel of the current mode, so it is rebuilt after InputMode has
  // changed.
  if (TForm_Tables* tables = GetTableWindow()) tables->RebuildPanel();
}

void TForm_Main::SetEditMode(std::int32_t Mode, bool EndEntry) {
  if (Mode == EditMode) return;
  // Stays up for the whole change and comes down on the early returns too.
  const velt::ScopedFlag changing(ModeChanging);
  EditMode = Mode;
  switch (Mode) {
    case 0:
      // With EndEntry false the administrator's own mode is left alone and just the window's state
      // follows.
      if (EndEntry) GDEAdmin->ResetMode();
      break;
    case 1:
    case 2:
    case 3:
      // The number tells the sub-mode that was asked for: 1 for adding, 4 for editing, 6 for
      // deleting.
      if (!IsItemMode(InputMode) && !IsLoadMode(InputMode)) RaiseInternalError(kUnit, Mode == 1 ? 1 : Mode == 2 ? 4 : 6);
      if (Mode == 1 && !PrototypeConfirmedForAdding()) {
        // Cancelled: no sub-mode, and an entry that was running stays.
        EditMode = 0;
        // The click has left the add button down, so the buttons are set again from the sub-mode
        // 0.
        UpdateSubModeButtons();
        return;
      }
      // The layers that take the entry come with the drawing of the model and its loads.
      if (Mode == 1 && InputMode == 2) {
        // The free area loads' outline leaves the polyline behind, which lines are never entered as.
        if (GDEAdmin->EntryLinieKind() == lkPoly) GDEAdmin->SetEntryLinieKind(lkLine);
        TB_TypLinie->setEnabled(true);
        UpdateLineKindButtons();
      } else if (Mode == 1 && (InputMode == 11 || InputMode == 12)) {
        // Free line loads are entered as lines and free area loads as a polyline outline, both
        // with new points added.
        GDEAdmin->SetEntryLinieKind(InputMode == 11 ? lkLine : lkPoly);
        GDEAdmin->SetEntryLinieMethod(lmAddOnly);
      } else if (InputMode == 2) {
        for (QToolButton* b : {TB_TypLinie, TB_Oblouk, TB_SmerOblouku}) b->setEnabled(false);
      }
      break;
    default:
      RaiseInternalError(kUnit, 3);
  }
  UpdateSubModeButtons();
  // Runs after the line kind and method are settled.
  ActivateLayerMode();
  if (Mode == 0 && InputMode == 2)
    for (QToolButton* b : {TB_TypLinie, TB_Oblouk, TB_SmerOblouku}) b->setEnabled(false);
}

void TForm_Main::UpdateSubModeButtons() {
  const bool items = IsItemMode(InputMode);
  const bool loads = IsLoadMode(InputMode);
  // At most one of the six buttons is down. The same EditMode presses an item button or a load
  // button, by the input mode; in modes 0, 5, 6, 13 and 14 all six are up.
  TB_Add->setChecked(items && EditMode == 1);
  TB_Edit->setChecked(items && EditMode == 2);
  TB_Delete->setChecked(items && EditMode == 3);
  TB_ZatAdd->setChecked(loads && EditMode == 1);
  TB_ZatEdit->setChecked(loads && EditMode == 2);
  TB_ZatDel->setChecked(loads && EditMode == 3);
}

void TForm_Main::RefillLoadCaseCombo() {
  CX_AktZS->clear();
  // This row shifts the others by one: load case i of the list stands in row i + 1, and row 0 is
  // chosen when none is active.
  CX_AktZS->addItem(Q("(neurčený)"));
  std::int32_t active = 0;
  std::int32_t count = 0;
  if (FModel) {
    TFZatStavList& list = *FModel->LoadCases;
    count = list.GetCount();
    for (std::int32_t i = 0; i < count; ++i) {
      auto* lc = static_cast<TFZatStavBase*>(list.GetItem(list.GetBaseIndex() + i));
      CX_AktZS->addItem(QStringLiteral("ZS %1").arg(lc->Number));
      if (lc == FModel->CurrentLoadCase) active = i + 1;
    }
  }
  CX_AktZS->setCurrentIndex(active);
  // Combinations, mode 6, need at least one load case.
  InputButtons[6]->setEnabled(count > 0);
}

// Index counts from 0 in the list and -1 means none. Besides the model's pointer it brings the
// table buttons, the drawing, the box, the input mode and the offered loads into line with the new
// load case.
void TForm_Main::SetActiveLoadCase(std::int32_t Index) {
  TDSZatStav* lc = nullptr;
  if (FModel && Index >= 0) {
    TFZatStavList& list = *FModel->LoadCases;
    if (Index >= list.GetCount()) RaiseInternalError(kUnit, 37);
    lc = dynamic_cast<TDSZatStav*>(list.GetItem(list.GetBaseIndex() + Index));
  }
  if (FModel) FModel->CurrentLoadCase = lc;
  // The table of load cases offers to activate the others.
  if (auto* cases = dynamic_cast<TSubForm_ZatStavy*>(GetTablePanel())) cases->UpdateButtons();
  RefreshDrawing();
  // The box may be shorter than the list at this moment, so the row is set only when it exists.
  if (CX_AktZS->count() > Index + 1) CX_AktZS->setCurrentIndex(Index + 1);
  // Chooses the input mode for a load mode that the new code does not admit; mode 5, the load
  // cases, is the way out. With code 4, mode 7 falls back to 5 while mode 8 stays.
  std::int32_t fallback = InputMode;
  const std::int32_t code = lc ? lc->Code : 0;
  switch (code) {
    case 0: fallback = 5; break;
    case 1: break;
    case 2: if (InputMode >= 9 && InputMode <= 12) fallback = 5; break;
    case 3: if (InputMode >= 7 && InputMode <= 12) fallback = 5; break;
    case 4: if (InputMode == 7 || (InputMode >= 10 && InputMode <= 12)) fallback = 5; break;
    default: RaiseInternalError(kUnit, 37);
  }
  if (IsLoadMode(InputMode)) {
    // The panel of a load mode depends on the load case's code as well, so it is rebuilt even when
    // the mode stays the same. The -1 keeps SetInputMode from returning early.
    InputMode = -1;
    SetInputMode(fallback);
  }
  // The loads the code admits: node, line, macro-element, free.
  std::array<bool, 4> admitted{};
  if (!lc) {
    CX_AktZS->setToolTip(QString());
  } else {
    CX_AktZS->setToolTip(QString::fromStdString("ZS " + std::to_string(lc->Number) + " (" + ZatStavCodeName(lc->Code) +
                                                "): " + lc->Name));
    switch (lc->Code) {
      case 1: admitted = {true, true, true, true}; break;
      case 2: admitted = {true, true, false, false}; break;
      case 3: break;
      case 4: admitted = {false, true, true, false}; break;
      default: RaiseInternalError(kUnit, 42);
    }
  }
  for (std::int32_t i = 0; i < 6; ++i) {
    // The three free load modes 10, 11 and 12 share the last entry: i = 5 reads admitted[3].
    const bool on = admitted[std::min(i, 3)];
    InputButtons[7 + i]->setEnabled(on);
    if (MI_ZatizeniLoads[i]) MI_ZatizeniLoads[i]->setEnabled(on);
  }
}

void TForm_Main::RefreshDrawing() { GDESchema->Refresh(); }

// --- Generator and analysis -------------------------------------------------------------------------

void TForm_Main::GeneratorExecute() {
  if (!FModel) return;
  bool generated = false;
  {
    // The block ends the busy cursor before the warning below can open.
    TBusyCursor busy;
    generated = FModel->GenerateMesh();
  }
  RefreshDrawing();
  if (generated && !AnyViewShowsMesh())
    Warning("Síť byla vygenerována, ale není viditelná ani v jednom okně.");
}

bool TForm_Main::AnyViewShowsMesh() const {
  const TDesktop* desktop = ProcessorMode == 1   ? static_cast<const TDesktop*>(DesktopPre.get())
                            : ProcessorMode == 2 ? static_cast<const TDesktop*>(DesktopPost.get())
                                                 : nullptr;
  if (!desktop) return false;
  for (int i = 0; i < desktop->ItemCount(); ++i) {
    TDesktopItem* item = desktop->Items(i);
    // State 1 is a minimised window, the same value TablesExecute tests; a mesh in it is not in
    // sight.
    if (item->EffectiveState() == 1) continue;
    if (auto* pre = dynamic_cast<TItem_Pre*>(item); pre && ProcessorMode == 1 && pre->Settings &&
                                                    pre->Settings->DrawingFlags[dfMakroprvky_SitKP])
      return true;
    if (auto* post = dynamic_cast<TItem_Post*>(item); post && ProcessorMode == 2 && post->Settings &&
                                                      post->Settings->DrawingFlags[dfMakroprvky_SitKP])
      return true;
  }
  return false;
}

void TForm_Main::ResultSourceReplaced(const std::vector<std::int32_t>& Kinds, std::int32_t Old, const std::int32_t* New) {
  // Changes a source when both its kind and its number match. With kinds 2 and 3, old number 4 and
  // new number 6, combination 4 becomes 6 while load case 4 is left alone. Without a new number
  // the source becomes none, kind 0 and number 0.
  auto follow = [&](std::int32_t& Kind, std::int32_t& Number) {
    if (std::find(Kinds.begin(), Kinds.end(), Kind) == Kinds.end() || Number != Old) return;
    if (New) {
      Number = *New;
    } else {
      Kind = 0;
      Number = 0;
    }
  };
  for (int i = 0; i < DesktopPost->ItemCount(); ++i)
    if (auto* post = dynamic_cast<TItem_Post*>(DesktopPost->Items(i)); post && post->Settings)
      follow(post->Settings->ResultKind, post->Settings->ResultNumber);
  for (int i = 0; i < DesktopPost->ItemCount(); ++i)
    if (auto* line = dynamic_cast<TItem_HodnotyNaLinii*>(DesktopPost->Items(i)); line && line->Settings)
      follow(line->Settings->ResultKind, line->Settings->ResultNumber);
  // The stored setting sets follow as well; otherwise choosing a set later would bring the old
  // number back. A set fits at most one of the three casts.
  for (TCustomSettingsAdmin* admin : {SettingsAdminPostprocesor, SettingsAdminHodnotyVBode, SettingsAdminHodnotyNaLinii})
    for (int i = 0; i < admin->Count(); ++i) {
      TSettings* set = admin->Items(i);
      if (auto* post = dynamic_cast<TPostprocessorSettings*>(set)) follow(post->ResultKind, post->ResultNumber);
      if (auto* line = dynamic_cast<TPostprocessorHodnotyNaLiniiSettings*>(set)) follow(line->ResultKind, line->ResultNumber);
      if (auto* point = dynamic_cast<TPostprocessorHodnotyVBodeSettings*>(set)) follow(point->ResultKind, point->ResultNumber);
    }
}

void TForm_Main::LoadCaseReplaced(const TFZatStavBase* Old, const TFZatStavBase* New) {
  if (!Old) return;
  // A copy on the stack, whose address is used during the call alone. Old still has to exist here,
  // as its number is read.
  const std::int32_t number = New ? New->Number : 0;
  ResultSourceReplaced({1}, Old->Number, New ? &number : nullptr);
}

void TForm_Main::CombinationReplaced(const TFKombinaceBase* Old, const TFKombinaceBase* New) {
  if (!Old) return;
  const std::int32_t number = New ? New->Number : 0;
  // Kinds 2 and 3 both refer to a combination by its number, so both follow.
  ResultSourceReplaced({2, 3}, Old->Number, New ? &number : nullptr);
}

void TForm_Main::StartPropertyAssignment() {
  if (!FModel) return;
  // A running entry is ended first, before the picking of the model item starts.
  GDEAdmin->ResetMode();
  const std::int32_t mode = InputMode;
  const auto [count, none] = SelectedOfMode(*FModel, mode, 73);
  (void)none;
  // The picker keeps this bare pointer to check typed numbers, so it must not be used after the
  // model has been replaced.
  const TDSData* model = FModel.get();
  auto* picker = new TForm_VyberPrirazeni(mode, count, [model, mode](std::int32_t Number) {
    return mode == 1 ? model->NodeByNumber(Number) != nullptr
           : mode == 2 ? model->LineByNumber(Number) != nullptr
                       : model->MacroElementByNumber(Number) != nullptr;
  }, this);
  // The window message of a chosen number, and the leaving of the administrator's mode.
  picker->OnNumber = [this](std::int32_t Number) {
    // Put off to the event loop, so the picker's own handler has returned before the picker is
    // taken down. With this window as the context the call is dropped if the window goes first.
    QTimer::singleShot(0, this, [this, Number] { AssignPropertiesFrom(Number); });
  };
  picker->OnEnd = [this] {
    QTimer::singleShot(0, this, [this] {
      GDEAdmin->ResetMode();
      EndPropertyAssignment();
    });
  };
  PickForm = picker;
  // The size has to be settled before the position is worked out from it.
  picker->adjustSize();
  // Centred along the bottom edge, above the status bar. A window at x = 100 and 1000 wide puts a
  // picker 300 wide at x = 450.
  picker->move(x() + (width() - picker->width()) / 2, y() + height() - picker->height() - SB_Main->height());
  picker->show();
  ActivateAssignmentPick();
}

void TForm_Main::AssignPropertiesFrom(std::int32_t Number) {
  // The call comes later than the choice, so the mode is checked again; only nodes, lines and
  // macro-elements have properties to assign.
  if (InputMode < 1 || InputMode > 3) RaiseInternalError(kUnit, 75);
  if (AssignDialog) AssignDialog(InputMode, Number);
  // The picking ends whether or not the dialog changed anything.
  GDEAdmin->ResetMode();
  EndPropertyAssignment();
}

void TForm_Main::EndPropertyAssignment() {
  if (auto* picker = qobject_cast<TForm_VyberPrirazeni*>(PickForm.data())) {
    // Cleared at once, while the window itself goes later from the event loop; until then nobody
    // takes it for a running picker. A second call finds none and just lifts the button.
    PickForm = nullptr;
    picker->deleteLater();
  }
  TB_PrirVlastnosti->setChecked(false);
}

void TForm_Main::OptionsExecute() {
  GDEAdmin->ResetMode();
  // The grid may have been changed on the drawing, so the options take its present state first.
  // Otherwise the dialog would show old values and ApplyEntryOptions would put them back.
  TakeEntryOptions(PlateOptions(), *GDESchema, *GDEAdmin);
  // Cancelling leaves the drawing and the colours as they are.
  if (!ShowOptionsDialog(PlateOptions(), *ColorSets, this)) return;
  ApplyEntryOptions(PlateOptions(), *GDESchema, *GDEAdmin);
  ApplyFontHeights(PlateOptions());
  // Every view and its colour scale take the paper of the set now active.
  const auto paper = static_cast<TColor>(ColorSets->ActiveColorSet().Color(TColorSettings::Background));
  ForEachView([paper](TForm_Child& View) {
    View.SchemaView->SetPaperColor(paper);
    if (View.StaticSchemaSkalaView) View.StaticSchemaSkalaView->SetPaperColor(paper);
    View.RepaintScale();
  });
  TakeDrawingColors(ColorSets->ActiveColorSet());
  GDESchema->SetGridColor(static_cast<TColor>(ColorSets->ActiveColorSet().Color(TColorSettings::Mrizka)));
  ClipboardInColor = PlateOptions().ClipboardInColor;
  RefreshDrawing();
}

void TForm_Main::VypocetExecute() {
  if (!FModel) return;
  // The dialog before the analysis can refuse; the model is then untouched.
  if (PredVypoctemDialog && !PredVypoctemDialog()) return;
  // Kept to tell an analysis that failed after changing the model's state, which needs a new
  // drawing, from one that changed nothing. Reaching state 3 shows the results instead.
  const std::int32_t before = FModel->State;
  {
    TBusyCursor busy;
    FModel->RunAnalysis();
  }
  if (FModel->State == 3)
    SetProcessorMode(2);
  else if (FModel->State != before)
    RefreshDrawing();
}

void TForm_Main::DebugSortExecute() {
  if (!FModel) return;
  FModel->Update(1);
  RefreshDrawing();
}

// --- Windows ----------------------------------------------------------------------------------------

TDesktop* TForm_Main::CurrentDesktop() const {
  if (ProcessorMode == 1) return DesktopPre.get();
  if (ProcessorMode == 2) return DesktopPost.get();
  return nullptr;
}

void TForm_Main::ActiveClientChanged(TDesktopForm* Form) {
  auto* view = dynamic_cast<TForm_Child*>(Form);
  // Another kind of window does not clear the last view; OutputForm falls back on it.
  if (view) LastView = view;
  // When a table or a graph becomes active, the main window's own client takes over, so entry does
  // not stay with a view that is no longer active.
  GDEAdmin->SetActiveClient(view ? view->GDEClient : GDEClient);
}

void TForm_Main::NewViewExecute() {
  if (ProcessorMode == 1)
    DesktopPre->AddItem(TItem_Pre::StaticClass(), TForm_Child::FormClass(), 0);
  else if (ProcessorMode == 2)
    DesktopPost->AddItem(TItem_Post::StaticClass(), TForm_Child::FormClass(), 0);
  // The desktops' windows are saved with the job.
  NoteUnmarkedChanges();
}

void TForm_Main::CloseViewsExecute() {
  if (ProcessorMode == 2) {
    // In results the point and line value windows are closed with the views. In input the table
    // window stays, as its class is not named.
    DesktopPost->CloseItemsOfFormClasses(
        {TForm_Child::FormClass(), TForm_HodnotaVBode::FormClass(), TForm_HodnotyNaLinii::FormClass()});
  } else if (TDesktop* desktop = CurrentDesktop()) {
    desktop->CloseItemsOfFormClasses({TForm_Child::FormClass()});
  }
  NoteUnmarkedChanges();
}

void TForm_Main::TablesExecute() {
  if (ProcessorMode != 1) return;
  TDesktopItem* item = DesktopPre->TableItem();
  if (!item) return;
  // State 1 is minimised: the command toggles between restoring and minimising the one table
  // window.
  if (item->EffectiveState() == 1)
    item->Restore();
  else
    item->Minimize();
  // The click has toggled the tick by itself; it is set again from whether the table exists,
  // minimised or not.
  AI_Window_Tabulky->setChecked(GetTableWindow() != nullptr || DesktopPre->TableItem() != nullptr);
  NoteUnmarkedChanges();
}

void TForm_Main::ArrangeExecute(std::int32_t Kind) {
  if (TDesktop* desktop = CurrentDesktop()) desktop->Arrange(Kind);
  NoteUnmarkedChanges();
}

TForm_Tables* TForm_Main::GetTableWindow() const {
  // No desktop during building and closing, no table item, or an item without a window: each gives
  // nullptr.
  if (!DesktopPre || !DesktopPre->TableItem()) return nullptr;
  return dynamic_cast<TForm_Tables*>(DesktopPre->TableItem()->Form());
}

QWidget* TForm_Main::GetTablePanel() const {
  TForm_Tables* tables = GetTableWindow();
  return tables ? tables->Panel : nullptr;
}

void TForm_Main::TableWindowMade(bool Made) {
  if (AI_Window_Tabulky) AI_Window_Tabulky->setChecked(Made);
}

// --- Output -----------------------------------------------------------------------------------------

TDesktopForm* TForm_Main::OutputForm() const {
  TDesktopForm* form = ActivationMonitor ? ActivationMonitor->CurrentForm() : nullptr;
  TResultMarker marker;
  const auto* line = dynamic_cast<const TForm_HodnotyNaLinii*>(form);
  const auto* point = dynamic_cast<const TForm_HodnotaVBode*>(form);
  // A graph or a point window without a marker has nothing to show yet.
  const bool followsNothing = (line && !line->Marker(marker)) || (point && !point->Marker(marker));
  if (form && !followsNothing) return form;
  // A window created last, as a job's desktop is shown, is current without the user having looked
  // at it: an empty graph is no page to print while the drawing stands beside it.
  if (LastView && LastView->isVisible()) return LastView;
  // The empty window itself, or nullptr when no window is current; the callers then report that
  // there is nothing to output.
  return form;
}

void TForm_Main::PrintGraphic(TColorConversions&, const TXYRect&) {
  TDesktopForm* form = OutputForm();
  if (auto* point = dynamic_cast<TForm_HodnotaVBode*>(form)) {
    // The last argument tells printing, true, from the picture of CopyPicture, false.
    OutputPointValues(PrintedPointsOf(*this, *point), true);
    return;
  }
  if (auto* view = dynamic_cast<TForm_Child*>(form)) {
    PrintDrawing(PrintedDrawingOf(*this, *view));
    return;
  }
  if (auto* line = dynamic_cast<TForm_HodnotyNaLinii*>(form)) {
    PrintLineValues(PrintedLineValuesOf(*this, *line));
    return;
  }
  // Reached by a window of another kind and also without a window, since the casts above give null
  // for both.
  Error("Aktivní okno nezobrazuje konstrukci ani průběh!");
}

void TForm_Main::CopyPicture(TColorConversions&) {
  TDesktopForm* form = OutputForm();
  if (auto* point = dynamic_cast<TForm_HodnotaVBode*>(form)) {
    OutputPointValues(PrintedPointsOf(*this, *point), false);
    return;
  }
  if (auto* view = dynamic_cast<TForm_Child*>(form)) {
    CopyDrawingPicture(PrintedDrawingOf(*this, *view));
    return;
  }
  if (auto* line = dynamic_cast<TForm_HodnotyNaLinii*>(form)) {
    CopyLineValuesPicture(PrintedLineValuesOf(*this, *line));
    return;
  }
  Error("Aktivní okno nezobrazuje konstrukci ani průběh!");
}

void TForm_Main::TextovyTiskExecute() {
  if (!FModel) return;
  // Null when there is no output tree or when the object is not a report item; the command then
  // does nothing.
  auto* root = dynamic_cast<report::IReportItem*>(FModel->TextOutputs.get());
  if (!root) return;
  if (OnShowOutput) {
    // A handler that has been set takes the place of the report document.
    OnShowOutput(root);
  } else if (auto output = report::CoVeltVystupDokument::Create()) {
    std::int32_t result = 0;
    output->ShowVystupy(root, &result);
  }
}

}  // namespace velt::plate
