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
#include "QL_Dxf.h"
#include "QL_Units.h"
#include "VGLViewD.h"
#include "VglTisk.h"

#include <QApplication>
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

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

bool StageHasEmbankment(const TQLFaze2D& Stage) { return Stage.GetNasep().Obrys && Stage.GetNasep().Obrys->GetCount() > 0; }
bool StageHasCut(const TQLFaze2D& Stage) { return Stage.GetZarez().GetCount() > 0; }

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  // The panel's order: the desktop, the plane problem, its analysis, then the spatial problem.
  using enum TFrameFinish;
  TModeFrame nasep = InputModeFrame<TSubForm_Nasep>(kModeNasep, true);
  nasep.Connect = NasepLayersAndFrame<TSubForm_Nasep>(LayerNasep, LayerVrstvyNaspu);
  TModeFrame vypocetSkBlok =
      InputModeFrame<TSubForm_VypocetSkBlok>(kModeVypocetSkBlok, true, [this](TSubForm_VypocetSkBlok& Frame) {
        Frame.hide();
        LayerSkalniBlok->Frame = nullptr;
      });
  vypocetSkBlok.Connect = [this](QWidget* Frame) {
    LayerVypocetSkBlok->Frame = Frame;
    if (auto* f = static_cast<TSubForm_VypocetSkBlok*>(Frame)) f->Layer = LayerVypocetSkBlok;
  };
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame(Connect)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeRozhrani, "TB_Rozhrani", "Vuver", "MI_Data_Rozhrani", false, 0,
       InputModeFrame<TSubForm_Profil2D>(kModeRozhrani, LayerProfil, true,
                                         [](TSubForm_Profil2D& Frame) { Frame.SingleInterface = true; })},
      {kModeNasep, "TB_Nasep", "Násep", "MI_Data_Nasep", true, 0, nasep},
      {kModeZarez, "TB_Zarez", "Zářez", "MI_Data_Zarez", true, 0, InputModeFrame<TSubForm_Zarez>(kModeZarez, LayerZarez, true)},
      {kModeBlokyTvar, "TB_BlokyTvar", "Smyk. plocha", nullptr, true, 0,
       InputModeFrame<TSubForm_BlokyTvar>(kModeBlokyTvar, LayerBlokyTvar, true)},
      {kModeBlokyParam, "TB_BlokyParam", "Parametry", nullptr, true, 0,
       InputModeFrame<TSubForm_BlokyParam>(kModeBlokyParam, LayerBlokyParam, false)},
      {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_Data_Kotvy", true, 0,
       InputModeFrame<TSubForm_Kotvy2D>(
           kModeKotvy, LayerKotvy, false, [this](TSubForm_Kotvy2D&) { LayerKotvy->Properties = kDiDodiKotvyColumns; },
           [](TSubForm_Kotvy2D& Frame) { Frame.SetColumns(kDiDodiKotvyColumns); })},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", true, 0,
       InputModeFrame<TSubForm_Pritizeni>(kModePritizeni, LayerPritizeni, false,
                                          [this](TSubForm_Pritizeni& Frame) {
                                            LayerPritizeni->Kinds = kDiDodiPritizeniKinds;
                                            Frame.SetKinds(kDiDodiPritizeniKinds);
                                          })},
      {kModeVypocet, "TB_VypocetStab", "Výpočet", nullptr, true, 0,
       InputModeFrame<TSubForm_Vypocet>(kModeVypocet, LayerVypocet, true, [](TSubForm_Vypocet& Frame) { Frame.hide(); })},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeSkalniBlok, "TB_SkalniBlok", "Vstupní data", nullptr, false, 0,
       InputModeFrame<TSubForm_SkalniBlok>(kModeSkalniBlok, LayerSkalniBlok, false)},
      {kModeVypocetSkBlok, "TB_VypocetSkalniBlok", "Výpočet", nullptr, false, 0, vypocetSkBlok},
  };
  kind.Panels = {{"TW_DiDodi", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_DiDodi";
  kind.AboutName = "MI_Napoveda_ODiDodi";
  kind.AboutCaption = "O aplikaci &Zozare rudo...";
  kind.AppName = kDiDodiAppName;
  kind.File = TFileSideKind{kDiDodiFileKind, kDiDodiFileVersion, TDiDodiBase::StaticClass(), "qsk", "",
                            "Soubory QEL Zozare rudo (*.qsk)|*.qsk", "Soubory QEL Zozare rudo (*.qsk)|*.qsk",
                            kDiDodiAppName, "", kUnit, 8, "Zozare rudo"};
  kind.StageCaption = "Seznam fází budování";
  kind.StageLabel = " Fáze budování: ";
  kind.CoordinatePanels = true;
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  SchemaView->OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
  SchemaView->OnEndPaint = [](auto&&...) { QApplication::restoreOverrideCursor(); };
  GDEAdmin->OnSetupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool) {
    if (Info.Mode == 2) CanLeaveMode();
  };
  GDEAdmin->OnCanCancel = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool& Result) {
    Result = (Info.Mode == 3 || Info.Mode == 4) ? CanLeaveMode() : true;
  };
  ActiveLayersTakeClicks = true;

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TDiDodiBase>(static_cast<TDiDodiBase*>(Document.release())));
  };
  hooks.NewDocument = [] {
    auto document = std::make_unique<TDiDodiBase>();
    document->SetWorldRange(-15, 15);
    return std::unique_ptr<TQLBase>(std::move(document));
  };
  // The program has no older data to convert.
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    RefreshSchema();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes.
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 660, 650, 650, 700, 774, 840},
                    {240, 240, 240, 200, 190, 190, 160, 163, 200});
  TW_DiDodi = ModeDocks.front();
  TD_Right = ModePanel;
  LayerKeepingClicks = LayerRozhrani;
  // The panel's bold labels of the plane and the spatial problem, and the analyses in blue.
  if (auto* panel = qobject_cast<QVBoxLayout*>(ModePanel->layout())) {
    const std::pair<std::int32_t, const char*> labels[] = {{kModeRozhrani, "Rovin. problém"},
                                                           {kModeSkalniBlok, "Prostor. problém"}};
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
  BindLayers(nullptr);
  LayerRozhrani->SetInterfaces(nullptr);
  ShowAll = false;
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  ActExportDXF = MakeAction(*this, "ExportDXF", "Formát &DXF", [this] { ExportDXFExecute(); });
  return {ActTextovyTisk, ActGrafickyTisk, ActExportDXF};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, true); }

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerPomocny = layers.AddLayer(TGDESchemaLayer::StaticClass());
  LayerPomocny->SetName("Pomocny");
  LayerPomocny->SetAttributes(laVisible | laPrintable | laObjects | laInfinite | laAutoGetRect | laAutoGetExtent);
  LayerPomocny->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& Count) { Count = PomocnyItemCount(); };
  LayerPomocny->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    PomocnyItemDraw(World, Item);
  };
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerRozhrani = static_cast<TLayer_Rozhrani*>(layers.AddLayer(TLayer_Rozhrani::StaticClass()));
  LayerProfil = static_cast<TLayer_Profil2D*>(layers.AddLayer(TLayer_Profil2D::StaticClass()));
  LayerNasep = static_cast<TLayer_Nasep*>(layers.AddLayer(TLayer_Nasep::StaticClass()));
  LayerVrstvyNaspu = static_cast<TLayer_VrstvyNaspu*>(layers.AddLayer(TLayer_VrstvyNaspu::StaticClass()));
  LayerZarez = static_cast<TLayer_Zarez*>(layers.AddLayer(TLayer_Zarez::StaticClass()));
  LayerBlokyTvar = static_cast<TLayer_BlokyTvar*>(layers.AddLayer(TLayer_BlokyTvar::StaticClass()));
  LayerBlokyParam = static_cast<TLayer_BlokyParam*>(layers.AddLayer(TLayer_BlokyParam::StaticClass()));
  LayerSkalniBlok = static_cast<TLayer_SkalniBlok*>(layers.AddLayer(TLayer_SkalniBlok::StaticClass()));
  LayerKotvy = static_cast<TLayer_Kotvy2D*>(layers.AddLayer(TLayer_Kotvy2D::StaticClass()));
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVypocet = static_cast<TLayer_Vypocet*>(layers.AddLayer(TLayer_Vypocet::StaticClass()));
  LayerVypocetSkBlok = static_cast<TLayer_VypocetSkBlok*>(layers.AddLayer(TLayer_VypocetSkBlok::StaticClass()));
  LayerKotvy->Properties = kDiDodiKotvyColumns;
  LayerPritizeni->Kinds = kDiDodiPritizeniKinds;
  // The stage interfaces are drawn with the terrain's settings, the embankment layers with the
  // embankment's.
  LayerRozhrani->Settings = LayerProfil->Settings;
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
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
  GDEClient->InitializeWorld(SchemaView->GetWorld());
  SchemaView->update();
}

void TForm_Main::SetDocument(std::unique_ptr<TDiDodiBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  LayerRozhrani->SetInterfaces(nullptr);
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TDiDodiBase* doc = FDocument.get();
  if (doc) {
    doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
    for (std::int32_t i = doc->GetFazeList().GetBaseIndex(); i <= doc->GetFazeList().GetLastIndex(); ++i)
      doc->GetFazeList().GetFaze(i)->GetKotvy().Druhy = kDiDodiKotvyColumns;
  }
  BindLayers(doc);
  ApplyPaperColor({SchemaView}, GDESchema);
  if (!doc) return;
  RebuildStageButtons();
  UpdateRulers();
  const TDiDodiFaze* stage = doc->GetAktDiDodiFaze();
  if (StagePosition() == 1)
    ModeButtons[kModeRozhrani]->click();
  else if (stage && StageHasCut(*stage))
    ModeClick(kModeZarez);
  else
    ModeClick(kModeNasep);
}

void TForm_Main::BindLayers(TDiDodiBase* Document) {
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerNasep->SetDocument(Document);
  LayerVrstvyNaspu->SetDocument(Document);
  LayerZarez->SetDocument(Document);
  LayerBlokyTvar->SetDiDodi(Document);
  LayerBlokyParam->SetDocument(Document);
  LayerSkalniBlok->SetDocument(Document);
  LayerKotvy->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
  LayerVypocetSkBlok->SetDocument(Document);
}

void TForm_Main::UpdateRulers() {
  if (!FDocument) return;
  TSchemaViewRulers& rulers = SchemaView->Rulers();
  rulers.RulersRange().SetMinX(FDocument->XMin);
  rulers.RulersRange().SetMaxX(FDocument->XMax);
  rulers.SetUnits(QString::fromStdString("[" + LengthUnitName() + "]"));
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::HasBaseData() const { return FDocument && FDocument->GetRozhrani().GetCount() > 0; }

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!TProgramWindow::CanEnterMode(Mode)) return false;
  if (FDocument && FDocument->GetAktDiDodiFaze()) {
    const TDiDodiFaze& stage = *FDocument->GetAktDiDodiFaze();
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
  const bool refit = IsWedgeMode(Mode) != IsWedgeMode(FLastMode);
  FLastMode = Mode;
  UpdateLayers();
  if (refit) ReinitializeWorld();
}

void TForm_Main::ShowStageInterfaces(bool Previous) {
  TDiDodiFaze* stage = FDocument ? FDocument->GetAktDiDodiFaze() : nullptr;
  if (Previous) {
    const std::int32_t position = StagePosition();
    if (position > 1) stage = FDocument->GetDiDodiFaze(FDocument->GetFazeList().GetBaseIndex() + position - 2);
  }
  LayerRozhrani->SetInterfaces(stage);
  ShowLayer(LayerRozhrani);
}

void TForm_Main::ModelView() {
  for (TCustomGDESchemaLayer* l :
       std::initializer_list<TCustomGDESchemaLayer*>{LayerPomocny, LayerKotvy, LayerPritizeni, LayerBlokyTvar,
                                                     LayerBlokyParam, LayerVypocet})
    ShowLayer(l);
  for (TCustomGDESchemaLayer* l : std::initializer_list<TCustomGDESchemaLayer*>{
           LayerProfil, LayerNasep, LayerVrstvyNaspu, LayerZarez, LayerSkalniBlok})
    HideLayer(l);
  ShowStageInterfaces(false);
}

void TForm_Main::UpdateLayers() {
  const std::int32_t mode = CurrentMode();
  const TDiDodiFaze* stage = FDocument ? FDocument->GetAktDiDodiFaze() : nullptr;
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
      HideLayer(LayerRozhrani);
      LayerRozhrani->SetInterfaces(nullptr);
      for (TCustomGDESchemaLayer* l : std::initializer_list<TCustomGDESchemaLayer*>{
               LayerNasep, LayerVrstvyNaspu, LayerZarez, LayerSkalniBlok})
        HideLayer(l);
      ShowLayer(LayerPomocny);
      ShowLayer(LayerProfil);
      active = {LayerProfil};
      break;
    case kModeNasep:
    case kModeZarez:
      HideLayer(LayerProfil);
      HideLayer(LayerSkalniBlok);
      ShowLayer(LayerPomocny);
      ShowStageInterfaces(true);
      if (mode == kModeNasep) {
        HideLayer(LayerZarez);
        ShowLayer(LayerNasep);
        ShowLayer(LayerVrstvyNaspu);
        active = {LayerNasep, LayerVrstvyNaspu};
      } else {
        HideLayer(LayerNasep);
        HideLayer(LayerVrstvyNaspu);
        ShowLayer(LayerZarez);
        active = {LayerZarez};
      }
      break;
    case kModeBlokyTvar:
    case kModeBlokyParam:
    case kModeKotvy:
    case kModePritizeni:
    case kModeVypocet:
      ModelView();
      active = {mode == kModeBlokyTvar    ? static_cast<TQelLayer*>(LayerBlokyTvar)
                : mode == kModeBlokyParam ? static_cast<TQelLayer*>(LayerBlokyParam)
                : mode == kModeKotvy      ? static_cast<TQelLayer*>(LayerKotvy)
                : mode == kModePritizeni  ? static_cast<TQelLayer*>(LayerPritizeni)
                                          : static_cast<TQelLayer*>(LayerVypocet)};
      break;
    case kModeSkalniBlok:
    case kModeVypocetSkBlok:
      ModelView();
      for (TCustomGDESchemaLayer* l : std::initializer_list<TCustomGDESchemaLayer*>{
               LayerPomocny, LayerRozhrani, LayerBlokyTvar, LayerBlokyParam, LayerKotvy, LayerPritizeni, LayerVypocet})
        HideLayer(l);
      ShowLayer(LayerSkalniBlok);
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

void TForm_Main::TB_Faze_AddClick() {
  if (!FDocument || !CanLeaveMode()) return;
  if (!HasBaseData()) {
    Error("Není zadáno žádné rozhraní!");
    return;
  }
  TDiDodiFaze* stage = FDocument->AddFaze();
  FDocument->AktFaze = stage;
  stage->GetKotvy().Druhy = kDiDodiKotvyColumns;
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
  if (auto* frame = dynamic_cast<TQelFrame*>(CurrentFrame()); frame && CurrentMode() != kModeRozhrani) frame->Refresh();
  QToolButton* rozhrani = ModeButtons[kModeRozhrani];
  QToolButton* nasep = ModeButtons[kModeNasep];
  QToolButton* zarez = ModeButtons[kModeZarez];
  for (QToolButton* b : {rozhrani, nasep, zarez}) b->setEnabled(true);
  if (position <= 1) {
    if (CurrentMode() == kModeNasep || CurrentMode() == kModeZarez) ModeClick(kModeRozhrani);
    nasep->setEnabled(false);
    zarez->setEnabled(false);
  } else if (FDocument) {
    const TDiDodiFaze* stage = FDocument->GetAktDiDodiFaze();
    const std::int32_t mode = CurrentMode();
    if (mode == kModeRozhrani || mode == kModeNasep || mode == kModeZarez) {
      if (StageHasCut(*stage)) {
        if (mode != kModeZarez) ModeClick(kModeZarez);
      } else if (StageHasEmbankment(*stage) || mode == kModeRozhrani) {
        if (mode != kModeNasep) ModeClick(kModeNasep);
      }
    }
    rozhrani->setEnabled(false);
  }
  for (std::int32_t mode : {kModeRozhrani, kModeNasep, kModeZarez})
    if (ModeItems[mode]) ModeItems[mode]->setEnabled(ModeButtons[mode]->isEnabled());
  if (CurrentMode() != kModeNone) UpdateLayers();
  RefreshSchema();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  TXYRect start{-15, -15, 15, 15};
  const TDiDodiFaze* stage = FDocument ? FDocument->GetAktDiDodiFaze() : nullptr;
  TXYRect wedge{};
  if (IsWedgeMode(CurrentMode()) && stage && WedgeDrawingRect(stage->GetSkalniBlok(), wedge)) {
    const double margin = 0.15 * std::max(wedge.X2 - wedge.X1, wedge.Y2 - wedge.Y1) + World->MMToWorld(30);
    if (std::isfinite(margin) && margin > 0)
      start = TXYRect{wedge.X1 - margin, wedge.Y1 - margin, wedge.X2 + margin, wedge.Y2 + margin};
  } else if (!IsWedgeMode(CurrentMode()) && stage && stage->GetRozhrani().GetCount() > 0) {
    // The whole section with a margin, so that fitting the view never cuts the crest off.
    FDocument->RecomputeYRange();
    const TXYPt a = XYPtToDisplay(TXYPt{FDocument->XMin, FDocument->YMin});
    const TXYPt b = XYPtToDisplay(TXYPt{FDocument->XMax, FDocument->YMax});
    const double margin = 0.08 * std::max(b.X - a.X, b.Y - a.Y);
    if (std::isfinite(margin) && margin > 0) start = TXYRect{a.X - margin, a.Y - margin, b.X + margin, b.Y + margin};
  }
  FitViewWorld(World, AdminProcessing, start, 0, SchemaView);
}

std::int32_t TForm_Main::PomocnyItemCount() { return FDocument ? 4 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TDiDodiBase& doc = *FDocument;
  const TDiDodiFaze* stage = doc.GetAktDiDodiFaze();
  const TQLRozhrani2DList* interfaces = stage ? &stage->GetRozhrani() : nullptr;
  const bool any = interfaces && interfaces->GetCount() > 0;
  if (Item == 3) {
    // The region under the lowest interface in the inactive colour.
    if (!any) return;
    const TQLRadaBodu& lowest = *interfaces->GetItem(interfaces->GetCount() - 1);
    TXYPtList region;
    for (std::int32_t i = lowest.GetBaseIndex(); i <= lowest.GetLastIndex(); ++i) {
      const TBodRady p = lowest.GetPoint(i);
      region.Add(XYPtToDisplay(TXYPt{p.X, p.Y}));
    }
    region.Add(XYPtToDisplay(TXYPt{lowest.LastX(), doc.YMin}));
    region.Add(XYPtToDisplay(TXYPt{lowest.FirstX(), doc.YMin}));
    World->SetPenStyle(psSolid);
    World->SetPenColor(ColorSleepZadavani);
    World->SetPenWidth(TUnitsValue{0, unWorld});
    World->PolygonXY(dfPen, region, true);
    return;
  }
  const double lowest = (any ? doc.YMin : -15.0) * HeightExaggeration() - (any ? (doc.XMax - doc.XMin) / 30 : 0);
  auto* entry = CurrentMode() == kModeRozhrani && !any ? dynamic_cast<TSubForm_Profil2D*>(CurrentFrame()) : nullptr;
  DrawModelLimitsItem(*World, Item, doc, interfaces, doc.YMin, lowest, entry != nullptr,
                      entry ? entry->NewRow.get() : nullptr, 3);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  const std::int32_t kind = ModeButtons[kModeVypocet]->isChecked()        ? 1
                            : ModeButtons[kModeVypocetSkBlok]->isChecked() ? 2
                                                                           : 0;
  if (kind && FDocument)
    PrintAnalysisDrawing(*FDocument, GDEClient, BarvaPozadi, &Conversions, UnitsRect(Margins, unMM), kind);
  else
    TProgramWindow::PrintGraphic(Conversions, Margins);
  RefreshSchema();
}

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

bool TForm_Main::ProfileCopyAllowed() { return FDocument && FDocument->AktFaze && StagePosition() == 1; }

void TForm_Main::ExportDXFExecute() {
  if (FDocument && FDocument->GetAktDiDodiFaze()) WriteDxf(FDocument->GetAktDiDodiFaze());
}

}  // namespace velt::didodi
