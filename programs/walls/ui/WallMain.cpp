/*
 * Builds the main window shared by the wall programs and runs it from the parameters in FWall and
 * a set of virtual hooks. CreateWallWindow describes the modes, the file handling and the edit
 * window's size to the base class, then adds the stability button and the calculation menu.
 * CreateLayers makes the canvas layers, SetWallDocument exchanges the document and binds the
 * layers to it, and UpdateModeLayers decides on each change of mode which layers are active and
 * shown. The window owns the document; layers and frames merely point to it, so they are released
 * before it is replaced. Some layers are also published through globals, which CloseWallWindow
 * takes back.
 */
#include "WallMain.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Vypocet_Base.h"
#include "QLZ_Zeminy.h"
#include "QL_Stab_Common.h"
#include "QL_Zirer2Stab.h"
#include "QLN_Pritizeni.h"
#include "TLN_Pages.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_OdporNaLici.h"
#include "TLZ_Riruz.h"
#include "TLZ_SpocteneSily.h"
#include "TLZ_Voda.h"
#include "TLZ_ZadaneSily.h"
#include "TL_WallProgram.h"
#include "VGLViewD.h"

#include <algorithm>

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velt::walls {

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

TForm_WallMain::TForm_WallMain(TWallProgramKind Kind, QWidget* Parent) : TProgramWindow(Parent), FWall(std::move(Kind)) {
  // The default hand-over to slope stability: the program's own task builder if it has one,
  // otherwise the common one. The choice is made at the time of the call. StabilityClick accepts
  // an empty handler too.
  OnStability = [this](TTLWallBase& Document) {
    if (FWall.StabilityBuilder)
      stab::RunSlopeStability(Document, this, FWall.StabilityBuilder, 1);
    else
      stab::RunSlopeStability(Document, this, stab::BuildStabTask, 1);
  };
}

TForm_WallMain::~TForm_WallMain() = default;

// The mode table: the input groups and the two result modes, separated as the panel shows them,
// each input mode with its frame and the layer that frame drives; the program names the frames of
// its shape and design and of its own modes. The result modes have their items in "&Výpočet".
TProgramWindowKind TForm_WallMain::WindowKind() {
  TModeFrame zeminy;
  // The soils frame offers the parameter kinds of the program.
  zeminy.Make = [this](QWidget* Parent) -> QWidget* {
    auto* f = new TSubForm_Zeminy(Parent);
    ZeminaParamSet set;
    // Splits the number into four bytes, the lowest first: a SoilSet of 0x04030201 gives Bytes 1,
    // 2, 3, 4.
    for (int i = 0; i < 4; ++i) set.Bytes[i] = static_cast<std::uint8_t>(FWall.SoilSet >> (8 * i));
    f->Setup(set, false);
    f->SetBase(FDocument.get());
    return f;
  };
  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "Desktop1", false, 0, DesktopModeFrame()},
      {kModeSeparator, "", "", nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "Profil1", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "Zeminy1", false, 0, zeminy},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "Piazen1", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeSeparator, "", "", nullptr},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "Geometrie1"},
  };
  // The program's own modes come directly after Geometrie, which is why the table is put together
  // in two pieces around them.
  kind.Modes.insert(kind.Modes.end(), FWall.ExtraModes.begin(), FWall.ExtraModes.end());
  kind.Modes.insert(
      kind.Modes.end(),
      {
          {kModeMaterial, "TB_Material", "Materiál", "Material1", false, 0, FrameOf<TSubForm_Material>(kTakesDocument)},
          {kModeRiruz, "TB_Riruz", "Vuver", "Tern1", false, 0, FrameOf<TSubForm_Riruz>(LayerRiruz, kTakesCanvas)},
          {kModeVoda, "TB_Voda", "Voda", "Voda1", false, 0, FrameOf<TSubForm_Voda>(LayerVoda, kTakesCanvas)},
          {kModePritizeni, "TB_Pritizeni", "Přitížení", "Piten1", false, 0,
           FrameOf<TSubForm_Pritizeni>(LayerPritizeni, kTakesLayer | kTakesCanvas,
                                       [this](TSubForm_Pritizeni& Frame) {
                                         // Layer and frame must offer the same kinds. CreateLayers
                                         // sets the layer's already, and this sets both again
                                         // whenever the frame is made.
                                         LayerPritizeni->Kinds = FWall.PritizeniKinds;
                                         Frame.SetKinds(FWall.PritizeniKinds);
                                       })},
          {kModeOdporNaLici, "TB_OdporNaLici", "Odpor na líci", "OdporNaLici1", false, 0,
           FrameOf<TSubForm_OdporNaLici>(LayerOdporNaLici, kTakesDocument)},
          {kModeZadaneSily, "TB_ZadaneSily", "Zadané síly", "ZadaneSily1", false, 0,
           FrameOf<TSubForm_ZadaneSily>(LayerZadaneSily, kTakesDocument)},
          {kModeNastaveni, "TB_Nastaveni", "Nastavení", "Nastaven1", false, 0, FrameOf<TSubForm_Nastaveni>(kTakesDocument)},
          {kModeSeparator, "", "", nullptr},
          {kModePosouzeni, "TB_Posouzeni", "Posouzení", nullptr, false, 0,
           FrameOf<TSubForm_Vypocet_Posouzeni>(kTakesDocument)},
          {kModeDimenzace, "TB_Dimenzace", "Dimenzace", nullptr},
      });
  // The Material row is dropped before the program names its frames. A program with its own
  // material frame therefore needs HasMaterial, or NameProgramFrames finds no row for it.
  if (!FWall.HasMaterial)
    std::erase_if(kind.Modes, [](const TModeRow& Row) { return Row.Mode == kModeMaterial; });
  // Swaps the whole rows, so program modes standing between them stay in place: Geometrie, X,
  // Materiál becomes Materiál, X, Geometrie. Later code finds rows by their mode and not by
  // position.
  if (FWall.HasMaterial && FWall.MaterialFirst)
    std::swap(ModeRow(kind.Modes, kModeGeometrie), ModeRow(kind.Modes, kModeMaterial));
  // Must come before the wrapping below: the design row has no frame until the program names it
  // here, and AroundFrame takes over the frame it finds. No row may be added or removed after this
  // point either, since posouzeni and dimenzace are references into the vector.
  NameProgramFrames(kind.Modes);
  // The result frames hand their forces to the layer the global names: the verification's, or
  // the design's while the design is shown. Leaving the verification clears its forces.
  TModeRow& posouzeni = ModeRow(kind.Modes, kModePosouzeni);
  posouzeni.Frame = AroundFrame(
      std::move(posouzeni.Frame),
      [this] {
        ::LayerSpocteneSily = LayerPosouzeni;
        LayerPosouzeni->SetForces(nullptr, nullptr);
      },
      [this](QWidget* Frame) {
        if (!Frame) LayerPosouzeni->SetForces(nullptr, nullptr);
      });
  TModeRow& dimenzace = ModeRow(kind.Modes, kModeDimenzace);
  // On leaving the design the global returns to the verification's layer, so outside the design
  // mode it does not name the design's layer.
  dimenzace.Frame = AroundFrame(
      std::move(dimenzace.Frame), [this] { ::LayerSpocteneSily = LayerDimenzace; },
      [this](QWidget* Frame) {
        if (!Frame) ::LayerSpocteneSily = LayerPosouzeni;
      });
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = FWall.MenuBarName;
  kind.AboutName = FWall.AboutName;
  kind.AppName = FWall.File.AppName;
  kind.File = FWall.File;
  return kind;
}

// To be called from the constructor of the derived window, as TBlockWallWindow does. The mode
// table and the layers are built through virtual hooks, and in this class's own constructor those
// would not yet reach the derived class.
void TForm_WallMain::CreateWallWindow() {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads and imports only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    // Ownership passes from the base pointer to the wall pointer: release gives the document up
    // and the new unique_ptr takes it at once. The cast itself does not check the type.
    SetWallDocument(std::unique_ptr<TTLWallBase>(static_cast<TTLWallBase*>(Document.release())));
  };
  hooks.NewDocument = [this]() -> std::unique_ptr<TQLBase> { return FWall.NewDocument(); };
  hooks.ReadConverted = [this](const std::string& Name) -> std::unique_ptr<TQLBase> { return FWall.ReadConverted(Name); };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor(CanvasViews(), GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes (the desktop's has no size of its own).
  std::vector<std::int32_t> widths{525, 525, 525, 663, 714, 640, 525, 774, 703, 675, 637, 650, 650};
  // Both lists have 13 entries, and the last height is the program's. The largest fixed values are
  // 774 and 243, so a DesignHeight of 300 without extra modes asks for 774 by 300, while one of
  // 200 changes nothing.
  std::vector<std::int32_t> heights{142, 142, 200, 243, 195, 193, 220, 163, 194, 134, 200, 240, FWall.DesignHeight};
  widths.insert(widths.end(), FWall.ExtraWidths.begin(), FWall.ExtraWidths.end());
  heights.insert(heights.end(), FWall.ExtraHeights.begin(), FWall.ExtraHeights.end());
  // Everything below needs this call to have run, since it uses the mode panel, the mode buttons
  // and the menu bar.
  CreateWindowParts(WindowKind(), std::move(hooks), widths, heights);

  // "Daridovuv": a plain button below the result modes, and the menu "&Výpočet" with the two
  // result modes and the hand-over, before "&Nastavení".
  if (FWall.HasStability) {
    TB_Stabilita = new QToolButton(ModePanel);
    TB_Stabilita->setObjectName(QStringLiteral("TB_Stabilita"));
    TB_Stabilita->setText(Q("Daridovuv"));
    TB_Stabilita->setToolButtonStyle(Qt::ToolButtonTextOnly);
    TB_Stabilita->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (auto* layout = qobject_cast<QVBoxLayout*>(ModePanel->layout())) {
      // Just after the last mode button, before OK and Storno.
      const int at = layout->indexOf(ModeButtons[kModeDimenzace]);
      // With the design button at index 14 the new one goes to 15 and pushes what follows down. A
      // button not found in the layout gives -1, and the new one would then stand at the top.
      layout->insertWidget(at + 1, TB_Stabilita);
    }
    connect(TB_Stabilita, &QToolButton::clicked, this, [this] { StabilityClick(); });
  }
  auto* vypocet = new QMenu(Q("&Výpočet"), this);
  vypocet->setObjectName(QStringLiteral("MI_Vypocet"));
  for (const std::int32_t mode : {kModePosouzeni, kModeDimenzace}) {
    // The menu takes its text from the mode's caption, so the two cannot differ; the ampersand put
    // in front makes the first letter the shortcut key.
    QAction* item = vypocet->addAction(ModeCaption(mode).prepend(QLatin1Char('&')));
    item->setObjectName(mode == kModePosouzeni ? QStringLiteral("Posouzeni1") : QStringLiteral("Dimenzace1"));
    connect(item, &QAction::triggered, this, [this, mode] { ModeClick(mode); });
  }
  if (FWall.HasStability) {
    MI_Stabilita = vypocet->addAction(Q("&Daridovuv"));
    MI_Stabilita->setObjectName(QStringLiteral("MI_Stabilita"));
    connect(MI_Stabilita, &QAction::triggered, this, [this] { StabilityClick(); });
  }
  // Looks the menu up by its text, ampersand included. If no entry matches, before stays null and
  // Qt appends the new menu at the end of the bar.
  QAction* before = nullptr;
  for (QAction* a : menuBar()->actions())
    if (a->text() == Q("&Nastavení")) before = a;
  menuBar()->insertMenu(before, vypocet);
}

// To be called from the derived window's destructor, as TBlockWallWindow does: BindLayers ends in
// the virtual BindProgramLayers, which no longer reaches the derived class once ~TForm_WallMain
// runs.
void TForm_WallMain::CloseWallWindow() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  // A global is reset only if it still names this window's layer. A window created later has put
  // its own layers there, and closing this one must not take them away.
  if (::LayerRiruz == LayerRiruz) ::LayerRiruz = nullptr;
  if (::LayerVoda == LayerVoda) ::LayerVoda = nullptr;
  if (::LayerOdporNaLici == LayerOdporNaLici) ::LayerOdporNaLici = nullptr;
  if (::LayerZadaneSily == LayerZadaneSily) ::LayerZadaneSily = nullptr;
  // Either of the two layers may be named here, depending on whether the design was the last
  // result shown.
  if (::LayerSpocteneSily == LayerPosouzeni || ::LayerSpocteneSily == LayerDimenzace) ::LayerSpocteneSily = nullptr;
}

void TForm_WallMain::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  // The shape and design layers come from the program's hooks, which also keep their own typed
  // pointers to them. The hooks must return a layer, as its settings are used further down without
  // a test.
  LayerTvarZdi = CreateShapeLayer(layers);
  LayerRiruz = static_cast<TLayer_Riruz*>(layers.AddLayer(TLayer_Riruz::StaticClass()));
  ::LayerRiruz = LayerRiruz;
  LayerVoda = static_cast<TLayer_Voda*>(layers.AddLayer(TLayer_Voda::StaticClass()));
  ::LayerVoda = LayerVoda;
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerPritizeni->Kinds = FWall.PritizeniKinds;
  LayerOdporNaLici = static_cast<TLayer_OdporNaLici*>(layers.AddLayer(TLayer_OdporNaLici::StaticClass()));
  ::LayerOdporNaLici = LayerOdporNaLici;
  LayerZadaneSily = static_cast<TLayer_ZadaneSily*>(layers.AddLayer(TLayer_ZadaneSily::StaticClass()));
  ::LayerZadaneSily = LayerZadaneSily;
  LayerPosouzeni = CreateVerificationLayer(layers);
  ::LayerSpocteneSily = LayerPosouzeni;
  LayerDimenzace = CreateDesignLayer(layers);
  CreateTopLayers(layers);
  // The result layers show only in their modes.
  HideLayer(LayerPosouzeni);
  HideLayer(LayerDimenzace);
  // The two soil layers work together: the profile layer knows the assignment layer, and the
  // assignment layer uses the profile's settings instead of its own. That is why no separate
  // settings of LayerPrirazeni are added to Desktop below.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(ShapeSettings());
  // The program's further shape settings stand directly behind the shape's, and TrailingSettings
  // closes the list. Settings put in anywhere else move the chunks after them, and data files
  // written before would no longer match.
  for (TQelNastaveni* settings : MoreShapeSettings()) Desktop->Add(settings);
  Desktop->Add(LayerRiruz->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerOdporNaLici->Settings.get());
  Desktop->Add(LayerZadaneSily->Settings.get());
  Desktop->Add(LayerPosouzeni->Settings.get());
  Desktop->Add(LayerDimenzace->Settings.get());
  for (TQelNastaveni* settings : TrailingSettings()) Desktop->Add(settings);
}

std::vector<TCustomStaticSchemaView*> TForm_WallMain::CanvasViews() const { return {SchemaView}; }

// The default verification layer; being made through a hook, it can be replaced by a program's own
// subclass.
TLayer_SpocteneSily* TForm_WallMain::CreateVerificationLayer(TGDESchemaLayers& Layers) {
  return static_cast<TLayer_SpocteneSily*>(Layers.AddLayer(TLayer_SpocteneSily::StaticClass()));
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_WallMain::SetWallDocument(std::unique_ptr<TTLWallBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  // The layers let go of the old document while it still exists; the assignment that follows
  // destroys it.
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TTLWallBase* doc = FDocument.get();
  // The handler is set on every new document, because it belongs to the document and goes with it.
  if (doc) doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  BindLayers(doc);
  ApplyPaperColor(CanvasViews(), GDESchema);
  GDESchema->Refresh();
  // Without a document the window stays with unbound layers and no current mode. With one, it
  // starts in the profile mode, entered through its button like a user's click.
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

// Takes null to unbind. The result layers also lose their forces here, since those belong to a
// stage of the former document; they get new ones when a result frame selects a record. The
// program's layers come last, through the hook.
void TForm_WallMain::BindLayers(TTLWallBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerRiruz->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerOdporNaLici->SetDocument(Document);
  LayerZadaneSily->SetDocument(Document);
  LayerPosouzeni->Document = Document;
  LayerPosouzeni->SetForces(nullptr, nullptr);
  LayerDimenzace->Document = Document;
  LayerDimenzace->SetForces(nullptr, nullptr);
  BindProgramLayers(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_WallMain::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TTLWallBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  AddShapePage(Frame);
  Frame.AddPage<TSubForm_NastaveniRiruz>(Q("Vuver"), LayerRiruz)->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda>(Q("Voda"), LayerVoda)->LoadControls();
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  // The page needs its layer before LoadControls runs. The pages below that set Layer by hand keep
  // the same order.
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniOdporNaLici>(Q("Odpor na líci"), LayerOdporNaLici)->LoadControls();
  auto* zadane = Frame.AddPage<TSubForm_NastaveniZadaneSily>(Q("Zadané síly"));
  zadane->Layer = LayerZadaneSily;
  zadane->LoadControls();
  auto* spoctene = Frame.AddPage<TSubForm_NastaveniSpocteneSily>(Q("Spočtené síly"));
  spoctene->Layer = LayerPosouzeni;
  spoctene->LoadControls();
  auto* dimenzace = Frame.AddPage<TSubForm_NastaveniDimenzace>(Q("Dimenzace"));
  dimenzace->Layer = LayerDimenzace;
  dimenzace->LoadControls();
}

bool TForm_WallMain::CanEnterMode(std::int32_t Mode) {
  // Only the two result modes ask for complete input. For kModeVoda the left side is already true
  // and the check is not run; for kModePosouzeni it is false and CheckInputData decides.
  return (Mode != kModePosouzeni && Mode != kModeDimenzace) || CheckInputData();
}

void TForm_WallMain::ModeEntered(std::int32_t Mode) { UpdateModeLayers(Mode); }

bool TForm_WallMain::CheckInputData() {
  return CheckDocumentData(FDocument.get());
}

void TForm_WallMain::UpdateModeLayers(std::int32_t Mode) {
  const bool desktop = Mode == kModeDesktop;
  // The whole drawing is invalidated only when the desktop mode is entered or left; going from
  // Voda to Geometrie leaves the flag at false and skips this.
  if (KreslitZadani != desktop) {
    KreslitZadani = desktop;
    GDESchema->InvalidateAll();
  }
  std::vector<TQelLayer*> active;
  // The program is asked first. If its hook returns true, it has filled the list and the switch is
  // skipped, so a program can also override a common mode. Each mode from ExtraModes has to be
  // answered there, or it ends in the internal error below.
  if (!ProgramModeLayers(Mode, active)) switch (Mode) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeMaterial:
    case kModeNastaveni:
      // These modes edit nothing on the canvas, so the list stays empty and no layer is active.
      break;
    case kModeProfil:
      // Profil and Přiřazení activate the same two layers in opposite order, each with its own
      // layer first.
      active = {LayerProfil, LayerPrirazeni};
      break;
    case kModePrirazeni:
      active = {LayerPrirazeni, LayerProfil};
      break;
    case kModeGeometrie:
      active = {LayerTvarZdi};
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
    case kModeOdporNaLici:
      active = {LayerOdporNaLici};
      break;
    case kModeZadaneSily:
      active = {LayerZadaneSily};
      break;
    case kModePosouzeni:
      active = {LayerPosouzeni};
      break;
    case kModeDimenzace:
      active = {LayerDimenzace};
      break;
    default:
      RaiseInternalError(FWall.File.Unit.c_str(), 5);
  }
  ActivateLayers(active);
  // Runs for the program's own modes as well. The entered forces give way to the computed ones in
  // both result modes and are shown in every other mode.
  const bool verification = Mode == kModePosouzeni, design = Mode == kModeDimenzace;
  (verification ? ShowLayer : HideLayer)(LayerPosouzeni);
  (design ? ShowLayer : HideLayer)(LayerDimenzace);
  (verification || design ? HideLayer : ShowLayer)(LayerZadaneSily);
  if (Mode == kModeProfil || Mode == kModePrirazeni) {
    LayerProfil->Invalidate();
    LayerPrirazeni->Invalidate();
  }
  GDESchema->Refresh();
}

// Selecting the current number again makes the frame compute and show its results anew; in the
// design frame SelectVerification runs the check through ShowResults. In other modes nothing
// happens.
void TForm_WallMain::RefreshAnalysisFrame() {
  if (CurrentMode() != kModePosouzeni && CurrentMode() != kModeDimenzace) return;
  if (auto* frame = dynamic_cast<TSubForm_Vypocet_Base*>(CurrentFrame())) {
    const std::int32_t n = frame->GetAnalysisNumber();
    frame->SelectVerification(n);
  }
}

void TForm_WallMain::StabilityClick() {
  // Without a document the click only refreshes the drawing.
  if (FDocument && OnStability) OnStability(*FDocument);
  RefreshSchema();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_WallMain::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
}

// Gives the open soil frame its document again so that it shows the pasted data. The first frame
// found is served and the others are not looked at. The casts rely on the frame classes WindowKind
// assigns to these modes, so a change there must be followed here.
void TForm_WallMain::ProfilePasted() {
  if (auto* zeminy = static_cast<TSubForm_Zeminy*>(ModeFrame(kModeZeminy)))
    zeminy->SetBase(FDocument.get());
  else if (auto* profil = static_cast<TSubForm_Profil1D*>(ModeFrame(kModeProfil)))
    profil->SetDocument(FDocument.get());
  else if (auto* prirazeni = static_cast<TSubForm_Prirazeni1D*>(ModeFrame(kModePrirazeni)))
    prirazeni->SetDocument(FDocument.get());
}

}  // namespace velt::walls
