/*
 * Builds the main window on top of the cross-section window and decides, for the current mode,
 * which layers are seen, which are active and which world the canvas shows. WindowKind describes
 * the modes, menus and data file; the constructor hands that to CreateWindowParts and then adjusts
 * the finished panel. ModeEntered calls UpdateLayers, which sets ShowAll, the layers' visibility
 * and the active list, and then fits the view again if the change crosses between the section and
 * the wedge. FDocument owns the open document while the layers are merely bound to it, so the
 * destructor unbinds them first.
 */
#include "DiDodiZ_Main.h"

#include "DiDodiTisk.h"
#include "DiDodiZ_BlokyParam.h"
#include "DiDodiZ_BlokyTvar.h"
#include "DiDodiZ_SkalniBlok.h"
#include "DiDodiZ_Vypocet.h"
#include "DiDodi_Base.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "QLN_Kotvy.h"
#include "QLN_Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Kotvy_2D.h"
#include "QLZ_Nasep.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Zarez.h"
#include "QL_Units.h"
#include "VGLViewD.h"
#include "VglTisk.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velt::didodi {

namespace {

constexpr char kUnit[] = "DiDodiZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  // The panel's order: the desktop, the plane problem, its analysis, then the spatial problem.
  TModeFrame vypocetSkBlok =
      InputModeFrame<TSubForm_VypocetSkBlok>(kModeVypocetSkBlok, true, [this](TSubForm_VypocetSkBlok& Frame) {
        Frame.hide();
        LayerSkalniBlok->Frame = nullptr;
      });
  // Ties layer and frame both ways. With a null Frame the cast stays null, so the layer's pointer
  // is cleared and nothing is dereferenced.
  vypocetSkBlok.Connect = [this](QWidget* Frame) {
    LayerVypocetSkBlok->Frame = Frame;
    if (auto* f = static_cast<TSubForm_VypocetSkBlok*>(Frame)) f->Layer = LayerVypocetSkBlok;
  };
  kind.Modes = {DesktopModeRow(), {kModeSeparator, nullptr, nullptr, nullptr}};
  // The terrain is a single line.
  AppendModeRows(kind.Modes, SectionModeRows("Vuver", [](TSubForm_Profil2D& Frame) { Frame.SingleInterface = true; }));
  // A row's place in the panel comes from this list, not from its mode's number: kModeSkalniBlok
  // is 6, yet stands after kModeVypocet, which is 9. The numbers index ModeButtons, so reorder the
  // rows and leave the numbers alone.
  AppendModeRows(kind.Modes, {
      {kModeBlokyTvar, "TB_BlokyTvar", "Smyk. plocha", nullptr, true, 0,
       InputModeFrame<TSubForm_BlokyTvar>(kModeBlokyTvar, LayerBlokyTvar, true)},
      {kModeBlokyParam, "TB_BlokyParam", "Parametry", nullptr, true, 0,
       InputModeFrame<TSubForm_BlokyParam>(kModeBlokyParam, LayerBlokyParam, false)},
      {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_Data_Kotvy", true, 0,
       InputModeFrame<TSubForm_Kotvy2D>(
           kModeKotvy, LayerKotvy, false, [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kDiDodiKotvyColumns; },
           [](TSubForm_Kotvy2D& Frame) { Frame.SetColumns(kDiDodiKotvyColumns); })},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", true, 0,
       SurchargeModeFrame(kModePritizeni)},
      {kModeVypocet, "TB_VypocetStab", "Výpočet", nullptr, true, 0,
       InputModeFrame<TSubForm_Vypocet>(kModeVypocet, LayerVypocet, true, [](TSubForm_Vypocet& Frame) { Frame.hide(); })},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeSkalniBlok, "TB_SkalniBlok", "Vstupní data", nullptr, false, 0,
       InputModeFrame<TSubForm_SkalniBlok>(kModeSkalniBlok, LayerSkalniBlok, false)},
      {kModeVypocetSkBlok, "TB_VypocetSkalniBlok", "Výpočet", nullptr, false, 0, vypocetSkBlok},
  });
  kind.Panels = {DataPanel("TW_DiDodi", "TD_Right")};
  kind.MenuBarName = "MM_DiDodi";
  kind.AboutName = "MI_Napoveda_ODiDodi";
  kind.AppName = kDiDodiAppName;
  kind.File = TFileSideKind{kDiDodiFileKind, kDiDodiFileVersion, TDiDodiBase::StaticClass(), "qsk", "",
                            ProgramFilesFilter("qsk"), ProgramFilesFilter("qsk"),
                            kDiDodiAppName, "", kUnit, 8, "Zozare rudo"};
  SetStageToolbar(kind, "Seznam fází budování");
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TSectionWindow(Parent) {
  // Every frame but the interfaces' takes the new stage.
  RefreshedModes = {kModeDesktop,    kModeNasep, kModeZarez,     kModeBlokyTvar, kModeBlokyParam,
                    kModeSkalniBlok, kModeKotvy, kModePritizeni, kModeVypocet,   kModeVypocetSkBlok};
  // The program has no older data to convert.
  TFileSideHooks hooks = SectionDocumentHooks<TDiDodiBase>(
      FDocument, [this](std::unique_ptr<TDiDodiBase> Document) { SetDocument(std::move(Document)); });
  // The edit window holds the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 660, 650, 650, 700, 774, 840},
                    {240, 240, 240, 200, 190, 190, 160, 163, 200});
  // ModeDocks, ModePanel and ModeButtons are used from here on, so these adjustments have to
  // follow CreateWindowParts.
  TW_DiDodi = ModeDocks.front();
  TD_Right = ModePanel;
  // The panel's bold labels of the plane and the spatial problem, and the analyses in blue.
  if (auto* panel = qobject_cast<QVBoxLayout*>(ModePanel->layout())) {
    const std::pair<std::int32_t, const char*> labels[] = {{kModeRozhrani, "Rovin. problém"},
                                                           {kModeSkalniBlok, "Prostor. problém"}};
    // Each label goes directly above the button of its group's first mode. The index is looked up
    // anew in each turn, because an inserted label pushes the buttons below it down by one.
    for (const auto& [mode, text] : labels) {
      auto* label = new QLabel(Q(text), ModePanel);
      label->setStyleSheet(QStringLiteral("font-weight: bold;"));
      label->setAlignment(Qt::AlignHCenter);
      panel->insertWidget(panel->indexOf(ModeButtons[mode]), label);
    }
  }
  for (const std::int32_t mode : {kModeVypocet, kModeVypocetSkBlok})
    ModeButtons[mode]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  // The stage toolbar exists but stays hidden.
  if (TP_Faze) TP_Faze->hide();
  // The embankment and the cut are reached through the data menu only.
  ModeButtons[kModeNasep]->hide();
  ModeButtons[kModeZarez]->hide();
  // The plane analysis has a top-level item of its own.
  MI_Vypocet = menuBar()->addAction(Q("Výpočet"));
  MI_Vypocet->setObjectName(QStringLiteral("MI_Vypocet"));
  connect(MI_Vypocet, &QAction::triggered, this, [this] { ModeClick(kModeVypocet); });
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  // The layers let go of the document while it still exists: FDocument is a member and is
  // destroyed after this body has run.
  BindLayers(nullptr);
  ShowAll = false;
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, true); }

void TForm_Main::CreateLayers() {
  // The drawing order; the program has no assignment and no water.
  AddPomocnyLayer();
  AddCommonLayer();
  AddInterfaceLayers();
  AddSectionLayers();
  AddLayer(LayerBlokyTvar);
  AddLayer(LayerBlokyParam);
  AddLayer(LayerSkalniBlok);
  AddLayer(LayerKotvy);
  AddSurchargeLayer(kDiDodiPritizeniKinds);
  AddLayer(LayerVypocet);
  AddLayer(LayerVypocetSkBlok);
  LayerKotvy->Properties = kDiDodiKotvyColumns;

  // The order of the settings chunks in the data file.
  AddSectionSettings();
  // Desktop gets bare pointers; the settings objects stay with their layers. The order is part of
  // the file format, so moving or inserting a chunk changes how files saved before are read.
  Desktop->Add(LayerBlokyTvar->Settings.get());
  Desktop->Add(LayerBlokyParam->Settings.get());
  Desktop->Add(LayerSkalniBlok->Settings.get());
  Desktop->Add(LayerKotvy->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
  Desktop->Add(LayerVypocetSkBlok->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::ReinitializeWorld() {
  ++WorldFits;
  TSectionWindow::ReinitializeWorld();
}

void TForm_Main::SetDocument(std::unique_ptr<TDiDodiBase> Document) { InstallDocument(FDocument, std::move(Document)); }

void TForm_Main::SetUpStage(TQLFaze2D& Stage) { Stage.GetKotvy().Druhy = kDiDodiKotvyColumns; }

void TForm_Main::BindProgramLayers(TQLBase2D* Document) {
  // The cast is unchecked, so the document must be a TDiDodiBase or null; null passes through
  // unchanged.
  auto* document = static_cast<TDiDodiBase*>(Document);
  LayerBlokyTvar->SetDiDodi(document);
  LayerBlokyParam->SetDocument(document);
  LayerSkalniBlok->SetDocument(document);
  LayerKotvy->SetDocument(document);
  LayerVypocet->SetDocument(document);
  LayerVypocetSkBlok->SetDocument(document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TDiDodiBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Vuver"))->Setup(LayerProfil, 22, doc);
  Frame.AddPage<TSubForm_NastaveniBlokyTvar>(Q("Bloky - tvar"))
      ->Setup(LayerBlokyTvar, LayerBlokyTvar->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniBlokyParam>(Q("Bloky - parametry"), *LayerBlokyParam->Settings)
      ->Setup(LayerBlokyParam, doc);
  auto* kotvy = Frame.AddPage<TSubForm_NastaveniKotev>(Q("Kotvy"));
  kotvy->Layer = LayerKotvy;
  kotvy->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniSkalniBlok>(Q("Skalní blok"), *LayerSkalniBlok->Settings)
      ->Setup(LayerSkalniBlok, doc);
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  // Compared before FLastMode is overwritten. Going from kModeVypocet (9) to kModeSkalniBlok (6)
  // changes the world and refits; going from 6 to kModeVypocetSkBlok (10) stays with the wedge and
  // keeps the view. FLastMode starts as kModeNone, which is no wedge mode, so entering the desktop
  // first causes no refit here.
  const bool refit = IsWedgeMode(Mode) != IsWedgeMode(FLastMode);
  FLastMode = Mode;
  UpdateLayers();
  if (refit) ReinitializeWorld();
}

// The starting state for the desktop, the plane problem's own modes and the wedge modes. The list
// ShowSectionLayers returns is dropped here; UpdateLayers chooses the active layers afterwards.
void TForm_Main::ModelView() {
  for (TCustomGDESchemaLayer* l :
       std::initializer_list<TCustomGDESchemaLayer*>{LayerPomocny, LayerKotvy, LayerPritizeni, LayerBlokyTvar,
                                                     LayerBlokyParam, LayerVypocet})
    ShowLayer(l);
  HideLayer(LayerSkalniBlok);
  ShowSectionLayers(kModeDesktop);
}

void TForm_Main::UpdateLayers() {
  const std::int32_t mode = CurrentMode();
  const TDiDodiFaze* stage = FDocument ? FDocument->GetAktDiDodiFaze() : nullptr;
  // True on the desktop; in the two analysis modes it follows the stage's own setting to draw as
  // on the desktop. The stage is tested before it is read, so without a document or stage an
  // analysis mode gives false.
  ShowAll = mode == kModeDesktop || (mode == kModeVypocet && stage && stage->GetVypocty().KresbaDleDesktopu) ||
            (mode == kModeVypocetSkBlok && stage && stage->GetSkVypocty().KresbaDleDesktopu);
  KreslitZadani = ShowAll;
  GDESchema->InvalidateAll();
  std::vector<TQelLayer*> active;
  switch (mode) {
    case kModeNone:
      return;
    case kModeDesktop:
      ModelView();
      break;
    case kModeRozhrani:
    case kModeNasep:
    case kModeZarez:
      HideLayer(LayerSkalniBlok);
      ShowLayer(LayerPomocny);
      active = ShowSectionLayers(mode);
      break;
    case kModeBlokyTvar:
    case kModeBlokyParam:
    case kModeKotvy:
    case kModePritizeni:
    case kModeVypocet:
      ModelView();
      // The layer classes differ and a conditional expression needs one common type, hence the
      // casts. The last branch stands for kModeVypocet, so a mode added to the labels above needs
      // a branch of its own or it would activate the analysis layer.
      active = {mode == kModeBlokyTvar    ? static_cast<TQelLayer*>(LayerBlokyTvar)
                : mode == kModeBlokyParam ? static_cast<TQelLayer*>(LayerBlokyParam)
                : mode == kModeKotvy      ? static_cast<TQelLayer*>(LayerKotvy)
                : mode == kModePritizeni  ? static_cast<TQelLayer*>(LayerPritizeni)
                                          : static_cast<TQelLayer*>(LayerVypocet)};
      break;
    case kModeSkalniBlok:
    case kModeVypocetSkBlok:
      // ModelView brings the layers to a known state, then the plane problem's are hidden again. A
      // layer added to ModelView has to be added to this list too, or it would show over the
      // wedge.
      ModelView();
      for (TCustomGDESchemaLayer* l : std::initializer_list<TCustomGDESchemaLayer*>{
               LayerPomocny, LayerRozhrani, LayerBlokyTvar, LayerBlokyParam, LayerKotvy, LayerPritizeni, LayerVypocet})
        HideLayer(l);
      ShowLayer(LayerSkalniBlok);
      // In the analysis the block's layer is active as well, so that TLayer_SkalniBlok::ItemDraw
      // uses its own colours even when ShowAll is false.
      if (mode == kModeSkalniBlok)
        active = {LayerSkalniBlok};
      else
        active = {LayerVypocetSkBlok, LayerSkalniBlok};
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  ActivateLayers(active);
  GDESchema->Update();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  if (!IsWedgeMode(CurrentMode())) {
    TSectionWindow::InitializeCanvasWorld(World, AdminProcessing);
    return;
  }
  TXYRect start{-15, -15, 15, 15};
  const TDiDodiFaze* stage = FDocument ? FDocument->GetAktDiDodiFaze() : nullptr;
  TXYRect wedge{};
  if (stage && WedgeDrawingRect(stage->GetSkalniBlok(), wedge)) {
    // Room for the axes and labels, whose sizes are fixed in millimetres: 15 percent of the longer
    // side plus 30 mm at the world's present scale. A drawing 24 wide and 8 high gets 0.15 * 24 =
    // 3.6 plus those 30 mm on each side. If the margin comes out infinite, NaN or not positive,
    // the default square above stays.
    const double margin = 0.15 * std::max(wedge.X2 - wedge.X1, wedge.Y2 - wedge.Y1) + World->MMToWorld(30);
    if (std::isfinite(margin) && margin > 0)
      start = TXYRect{wedge.X1 - margin, wedge.Y1 - margin, wedge.X2 + margin, wedge.Y2 + margin};
  }
  FitViewWorld(World, AdminProcessing, start, 0, SchemaView);
}

// Item 3 is drawn by this class and the items before it by the base class; the count has to agree
// with the number tested in PomocnyItemDraw.
std::int32_t TForm_Main::PomocnyItemCount() const { return FDocument ? 4 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (Item != 3) {
    TSectionWindow::PomocnyItemDraw(World, Item);
    return;
  }
  // The region under the lowest interface in the inactive colour.
  if (!FDocument) return;
  const TDiDodiFaze* stage = FDocument->GetAktDiDodiFaze();
  const TQLRozhrani2DList* interfaces = stage ? &stage->GetRozhrani() : nullptr;
  if (!interfaces || interfaces->GetCount() == 0) return;
  const TQLRadaBodu& lowest = *interfaces->GetItem(interfaces->GetCount() - 1);
  TXYPtList region;
  for (std::int32_t i = lowest.GetBaseIndex(); i <= lowest.GetLastIndex(); ++i) {
    const TBodRady p = lowest.GetPoint(i);
    region.Add(XYPtToDisplay(TXYPt{p.X, p.Y}));
  }
  // Closes the region along YMin, right end first, so that the outline does not cross itself. An
  // interface through (0, 5) and (10, 4) with YMin at -20 gives (0, 5), (10, 4), (10, -20), (0,
  // -20).
  region.Add(XYPtToDisplay(TXYPt{lowest.LastX(), FDocument->YMin}));
  region.Add(XYPtToDisplay(TXYPt{lowest.FirstX(), FDocument->YMin}));
  World->SetPenStyle(psSolid);
  World->SetPenColor(ColorSleepZadavani);
  World->SetPenWidth(TUnitsValue{0, unWorld});
  World->PolygonXY(dfPen, region, true);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  // The checked mode button selects the output: 1 prints the plane analysis, 2 the wedge's. Other
  // modes, and an analysis mode without a document, fall back to the window's ordinary print.
  const std::int32_t kind = ModeButtons[kModeVypocet]->isChecked()        ? 1
                            : ModeButtons[kModeVypocetSkBlok]->isChecked() ? 2
                                                                           : 0;
  if (kind && FDocument)
    PrintAnalysisDrawing(*FDocument, GDEClient, BarvaPozadi, &Conversions, UnitsRect(Margins, unMM), kind);
  else
    TProgramWindow::PrintGraphic(Conversions, Margins);
  RefreshSchema();
}

}  // namespace velt::didodi
