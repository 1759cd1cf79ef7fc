/*
 * Assembles the main window of the program for reinforced slopes on top of TSectionWindow: its
 * modes, canvas layers, settings pages and printing. The constructor passes the mode table and the
 * document hooks to CreateWindowParts. A document comes in through SetDocument, and
 * BindProgramLayers hands it to the reinforcement and analysis layers. CanEnterMode decides
 * whether a mode may open, and ModeEntered then brings the layers in line with it through
 * UpdateLayers. On destruction the window parts are closed before the layers are unbound from the
 * document.
 */
#include "VerizaZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLN_Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Nasep.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zarez.h"
#include "QL_Units.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "VGLViewD.h"
#include "VerizaN_Verizay.h"
#include "VerizaTisk.h"
#include "VerizaZ_Material.h"
#include "VerizaZ_Nastaveni.h"
#include "VerizaZ_Verizay.h"
#include "VerizaZ_Vypocet.h"
#include "Veriza_Base.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QToolButton>

namespace velt::veriza {

namespace {

// Names this unit in internal errors and in the file description of WindowKind.
constexpr char kUnit[] = "VerizaZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  // Rows are appended group by group, so the order of these calls is the order of the modes; a
  // separator row carries no name, text or frame.
  kind.Modes = {DesktopModeRow(), {kModeSeparator, nullptr, nullptr, nullptr}};
  AppendModeRows(kind.Modes, SectionModeRows());
  AppendModeRows(kind.Modes, {
      SoilsModeRow(kModeZeminy),
      RigidBodiesModeRow(kModeTuhaTelesa),
      AssignmentModeRow(kModePrirazeni, true),
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeMaterialy, "TB_Materialy", "Materiály", nullptr, true, 0,
       InputModeFrame<TSubForm_VerizaMaterialy>(kModeMaterialy, false)},
      {kModeVerizay, "TB_Verizay", "Výztuhy", "MI_Data_Verizay", true, 0,
       InputModeFrame<TSubForm_Verizay>(kModeVerizay, LayerVerizay, true)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", true, 0,
       SurchargeModeFrame(kModePritizeni)},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", true, 0, WaterModeFrame(kModeVoda)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", true, 0,
       InputModeFrame<TSubForm_VerizaNastaveni>(kModeNastaveni, false)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", nullptr, true, 0,
       InputModeFrame<TSubForm_Vypocet>(kModeVypocet, LayerVypocet, true, [](TSubForm_Vypocet& Frame) { Frame.hide(); })},
  });
  // The only panel of this window; the constructor takes it as the first of ModeDocks.
  kind.Panels = {DataPanel("TW_Veriza", "TD_Right")};
  kind.MenuBarName = "MM_Veriza";
  kind.AboutName = "MI_Napoveda_OVeriza";
  kind.AppName = kVerizaAppName;
  kind.File = TFileSideKind{kVerizaFileKind, kVerizaFileVersion, TVerizaBase::StaticClass(), "qvz", "",
                            ProgramFilesFilter("qvz"), ProgramFilesFilter("qvz"),
                            kVerizaAppName, "", kUnit, 5, "Vyztužené svahy"};
  SetStageToolbar(kind);
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TSectionWindow(Parent) {
  // Both mode lists are filled before CreateWindowParts builds the window.
  RefreshedModes = {kModeNasep, kModeZarez, kModeMaterialy, kModeVerizay, kModePritizeni, kModeVoda, kModeNastaveni,
                    kModeVypocet};
  FirstStageModes = {kModeZeminy, kModeTuhaTelesa};
  // The program has no older data to convert.
  TFileSideHooks hooks = SectionDocumentHooks<TVerizaBase>(
      FDocument, [this](std::unique_ptr<TVerizaBase> Document) { SetDocument(std::move(Document)); });
  // The edit window holds the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 525, 650, 700, 774, 850, 650, 650},
                    {240, 240, 240, 142, 200, 160, 163, 240, 160, 200});
  // The docks and mode buttons are used only from here on, after CreateWindowParts has been
  // called.
  TW_Veriza = ModeDocks.front();
  // Rigid bodies are reached from the menu.
  ModeButtons[kModeTuhaTelesa]->hide();
  ModeButtons[kModeVypocet]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  // The main menu's "Výpočet" has no action of its own.
  MI_Vypocet = menuBar()->addAction(Q("Výpočet"));
  MI_Vypocet->setObjectName(QStringLiteral("MI_Vypocet"));
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  // FDocument is a member and outlives this body, so the layers are unbound while the document
  // still exists.
  BindLayers(nullptr);
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, true); }

// Two orders matter here and are independent of each other: that of adding layers and that of
// adding settings to Desktop. A new layer needs its place in both, and an entry in ModeLayers if a
// mode works on it.
void TForm_Main::CreateLayers() {
  // The drawing order.
  AddPomocnyLayer();
  AddCommonLayer();
  AddInterfaceLayers();
  AddSectionLayers();
  AddLayer(LayerPrirazeni);
  AddLayer(LayerVerizay);
  AddSurchargeLayer(kVerizaPritizeniKinds);
  AddLayer(LayerVoda);
  // Added last, the analysis layer comes after all the input layers in the drawing order.
  AddLayer(LayerVypocet);
  LayerVypocet->SetItemClass(icLinies);

  // The order of the settings chunks in the data file.
  AddSectionSettings();
  // Moving or inserting one of these lines changes the order of the chunks, and so the layout of
  // the data file. Desktop gets plain pointers to settings that the layers hold.
  Desktop->Add(LayerVerizay->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
  // Filled last because it copies the layer pointers, which must be set by then. The material and
  // settings modes have no layer of their own here.
  ModeLayers = {{kModePrirazeni, LayerPrirazeni},
                {kModeVerizay, LayerVerizay},
                {kModePritizeni, LayerPritizeni},
                {kModeVoda, LayerVoda},
                {kModeVypocet, LayerVypocet}};
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TVerizaBase> Document) { InstallDocument(FDocument, std::move(Document)); }

// The cast is not checked at run time: Document must be a TVerizaBase or null, and null stays
// null.
void TForm_Main::BindProgramLayers(TQLBase2D* Document) {
  auto* document = static_cast<TVerizaBase*>(Document);
  LayerVerizay->SetDocument(document);
  LayerVypocet->SetDocument(document);
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  // The general rules come first; a mode they refuse is not examined further.
  if (!TSectionWindow::CanEnterMode(Mode)) return false;
  // Without a document or an active stage the material rule below is not applied.
  if (!FDocument || !FDocument->GetAktVerizaFaze()) return true;
  // The reinforcement dialog refuses an item without material, so with an empty material list
  // nothing could be entered in this mode.
  if (Mode == kModeVerizay && FDocument->GetMaterialy().GetCount() == 0) {
    Error(std::string("Není zadán žádný materiál výztuh!") + "\r" + "Opravte zadání!");
    return false;
  }
  return true;
}

// Gives each settings page the layer it edits. The document passed along may be null when none is
// installed.
void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TVerizaBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, 19, doc);
  Frame.AddPage<TSubForm_NastaveniNasep>(Q("Násep"))->Setup(LayerNasep, LayerNasep->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniZarez>(Q("Zářez"))->Setup(LayerZarez, LayerZarez->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniVerizay>(Q("Výztuhy"), LayerVerizay);
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  // Called after Layer is set, so that the page already has its layer when it loads.
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniSmykPlocha>(Q("Smyková plocha"))
      ->Setup(LayerVypocet, LayerVypocet->Settings.get(), doc);
}

void TForm_Main::ModeEntered(std::int32_t) { UpdateLayers(); }

// Redraws the canvas for the current mode and activates the layers that ShowModeLayers returns for
// it.
void TForm_Main::UpdateLayers() {
  const std::int32_t mode = CurrentMode();
  const TVerizaFaze* stage = FDocument ? FDocument->GetAktVerizaFaze() : nullptr;
  // The input is drawn on the desktop, and in the analysis mode only if the active stage's
  // analyses have BarevneKresleni on; without a stage it is off there.
  KreslitZadani = mode == kModeDesktop || (mode == kModeVypocet && stage && stage->GetVypocty().BarevneKresleni);
  // Comes before the return for no mode, so leaving a mode still invalidates the drawing.
  GDESchema->InvalidateAll();
  if (mode == kModeNone) return;
  // Valid modes lie below kModeCount; anything else is a programming error, not a user's.
  if (mode >= kModeCount) RaiseInternalError(kUnit, 4);
  ActivateLayers(ShowModeLayers(mode));
  GDESchema->Update();
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  // The checked analysis button selects the analysis page, which needs a document; in the other
  // cases the general printing is used. The schema is refreshed after either.
  if (ModeButtons[kModeVypocet]->isChecked() && FDocument)
    PrintAnalysisPage(*FDocument, GDEClient, BarvaPozadi);
  else
    TProgramWindow::PrintGraphic(Conversions, Margins);
  RefreshSchema();
}

}  // namespace velt::veriza
