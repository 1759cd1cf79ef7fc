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
#include "QL_Dxf.h"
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

#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace velt::veriza {

namespace {

constexpr char kUnit[] = "VerizaZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

bool StageHasEmbankment(const TQLFaze2D& Stage) { return Stage.GetNasep().Obrys && Stage.GetNasep().Obrys->GetCount() > 0; }
bool StageHasCut(const TQLFaze2D& Stage) { return Stage.GetZarez().GetCount() > 0; }

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives.
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  using enum TFrameFinish;
  TModeFrame voda = InputModeFrame<TSubForm_Voda2D>(kModeVoda, true);
  voda.Connect = LayerOfFrame<TSubForm_Voda2D>(LayerVoda);
  TModeFrame nasep = InputModeFrame<TSubForm_Nasep>(kModeNasep, true);
  nasep.Connect = NasepLayersAndFrame<TSubForm_Nasep>(LayerNasep, LayerVrstvyNaspu);
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame(Connect)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeRozhrani, "TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani", false, 0,
       InputModeFrame<TSubForm_Profil2D>(kModeRozhrani, LayerProfil, true)},
      {kModeNasep, "TB_Nasep", "Násep", "MI_Data_Nasep", true, 0, nasep},
      {kModeZarez, "TB_Zarez", "Zářez", "MI_Data_Zarez", true, 0, InputModeFrame<TSubForm_Zarez>(kModeZarez, LayerZarez, true)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false, {}, AsMade)},
      {kModeTuhaTelesa, "TB_TuhaTelesa", "Tuhá tělesa", "MI_Data_TuhaTelesa", false, 0, SoilsModeFrame(true, {}, AsMade)},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", true, 0,
       InputModeFrame<TSubForm_Prirazeni2D>(kModePrirazeni, LayerPrirazeni, false)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeMaterialy, "TB_Materialy", "Materiály", nullptr, true, 0,
       InputModeFrame<TSubForm_VerizaMaterialy>(kModeMaterialy, false)},
      {kModeVerizay, "TB_Verizay", "Výztuhy", "MI_Data_Verizay", true, 0,
       InputModeFrame<TSubForm_Verizay>(kModeVerizay, LayerVerizay, true)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_Data_Pritizeni", true, 0,
       InputModeFrame<TSubForm_Pritizeni>(kModePritizeni, LayerPritizeni, false,
                                          [this](TSubForm_Pritizeni& Frame) {
                                            LayerPritizeni->Kinds = kVerizaPritizeniKinds;
                                            Frame.SetKinds(kVerizaPritizeniKinds);
                                          })},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", true, 0, voda},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeNastaveni, "TB_Nastaveni", "Nastavení", "MI_Data_Nastaveni", true, 0,
       InputModeFrame<TSubForm_VerizaNastaveni>(kModeNastaveni, false)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeVypocet, "TB_Vypocet", "Výpočet", nullptr, true, 0,
       InputModeFrame<TSubForm_Vypocet>(kModeVypocet, LayerVypocet, true, [](TSubForm_Vypocet& Frame) { Frame.hide(); })},
  };
  kind.Panels = {{"TW_Veriza", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Veriza";
  kind.AboutName = "MI_Napoveda_OVeriza";
  kind.AboutCaption = "O aplikaci &Vyztužené svahy...";
  kind.AppName = kVerizaAppName;
  kind.File = TFileSideKind{kVerizaFileKind, kVerizaFileVersion, TVerizaBase::StaticClass(), "qvz", "",
                            "Soubory QEL Vyztužené svahy (*.qvz)|*.qvz", "Soubory QEL Vyztužené svahy (*.qvz)|*.qvz",
                            kVerizaAppName, "", kUnit, 5, "Vyztužené svahy"};
  kind.StageCaption = "Fáze budování";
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
    SetDocument(std::unique_ptr<TVerizaBase>(static_cast<TVerizaBase*>(Document.release())));
  };
  hooks.NewDocument = [] {
    auto document = std::make_unique<TVerizaBase>();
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
  CreateWindowParts(WindowKind(), std::move(hooks), {900, 700, 700, 525, 650, 700, 774, 850, 650, 650},
                    {240, 240, 240, 142, 200, 160, 163, 240, 160, 200});
  TW_Veriza = ModeDocks.front();
  LayerKeepingClicks = LayerRozhrani;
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
  BindLayers(nullptr);
  LayerRozhrani->SetInterfaces(nullptr);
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
  LayerPrirazeni = static_cast<TLayer_Prirazeni2D*>(layers.AddLayer(TLayer_Prirazeni2D::StaticClass()));
  LayerVerizay = static_cast<TLayer_Verizay*>(layers.AddLayer(TLayer_Verizay::StaticClass()));
  LayerPritizeni = static_cast<TLayer_Pritizeni*>(layers.AddLayer(TLayer_Pritizeni::StaticClass()));
  LayerVoda = static_cast<TLayer_Voda2D*>(layers.AddLayer(TLayer_Voda2D::StaticClass()));
  LayerVypocet = static_cast<TLayer_Vypocet*>(layers.AddLayer(TLayer_Vypocet::StaticClass()));
  LayerVypocet->SetItemClass(icLinies);
  LayerPritizeni->Kinds = kVerizaPritizeniKinds;
  // The stage interfaces and the assignment are drawn with the interfaces' settings, the
  // embankment layers with the embankment's.
  LayerRozhrani->Settings = LayerProfil->Settings;
  LayerPrirazeni->Settings = LayerProfil->Settings;
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
  Desktop->Add(LayerVerizay->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::ReinitializeWorld() {
  GDEClient->InitializeWorld(SchemaView->GetWorld());
  SchemaView->update();
}

void TForm_Main::SetDocument(std::unique_ptr<TVerizaBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  LayerRozhrani->SetInterfaces(nullptr);
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TVerizaBase* doc = FDocument.get();
  if (doc) doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  BindLayers(doc);
  ApplyPaperColor({SchemaView}, GDESchema);
  if (!doc) return;
  RebuildStageButtons();
  UpdateRulers();
  const TVerizaFaze* stage = doc->GetAktVerizaFaze();
  if (StagePosition() == 1)
    ModeButtons[kModeRozhrani]->click();
  else if (stage && !StageHasCut(*stage))
    ModeClick(kModeNasep);
  else
    ModeClick(kModeZarez);
}

void TForm_Main::BindLayers(TVerizaBase* Document) {
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerNasep->SetDocument(Document);
  LayerVrstvyNaspu->SetDocument(Document);
  LayerZarez->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerVerizay->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerVypocet->SetDocument(Document);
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
  if (!FDocument || !FDocument->GetAktVerizaFaze()) return true;
  const TVerizaFaze& stage = *FDocument->GetAktVerizaFaze();
  if (Mode == kModeZarez && StageHasEmbankment(stage)) {
    Error("V aktuální fázi je již zadán násep - nelze v ní zadat zářez!");
    return false;
  }
  if (Mode == kModeNasep && StageHasCut(stage)) {
    Error("V aktuální fázi je již zadán zářez - nelze v ní zadat násep!");
    return false;
  }
  if (Mode == kModeVerizay && FDocument->GetMaterialy().GetCount() == 0) {
    Error(std::string("Není zadán žádný materiál výztuh!") + "\r" + "Opravte zadání!");
    return false;
  }
  return true;
}

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TVerizaBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, 19, doc);
  Frame.AddPage<TSubForm_NastaveniNasep>(Q("Násep"))->Setup(LayerNasep, LayerNasep->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniZarez>(Q("Zářez"))->Setup(LayerZarez, LayerZarez->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniVerizay>(Q("Výztuhy"), LayerVerizay);
  auto* pritizeni = Frame.AddPage<TSubForm_NastaveniPritizeni>(Q("Přitížení"));
  pritizeni->Layer = LayerPritizeni;
  pritizeni->LoadControls();
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniSmykPlocha>(Q("Smyková plocha"))
      ->Setup(LayerVypocet, LayerVypocet->Settings.get(), doc);
}

void TForm_Main::ModeEntered(std::int32_t) { UpdateLayers(); }

void TForm_Main::ShowStageInterfaces(bool Previous) {
  TVerizaFaze* stage = FDocument ? FDocument->GetAktVerizaFaze() : nullptr;
  if (Previous) {
    const std::int32_t position = StagePosition();
    if (position > 1) stage = FDocument->GetVerizaFaze(FDocument->GetFazeList().GetBaseIndex() + position - 2);
  }
  LayerRozhrani->SetInterfaces(stage);
  ShowLayer(LayerRozhrani);
}

void TForm_Main::UpdateLayers() {
  const std::int32_t mode = CurrentMode();
  const TVerizaFaze* stage = FDocument ? FDocument->GetAktVerizaFaze() : nullptr;
  KreslitZadani = mode == kModeDesktop || (mode == kModeVypocet && stage && stage->GetVypocty().BarevneKresleni);
  GDESchema->InvalidateAll();
  auto defaults = [this] {
    for (TCustomGDESchemaLayer* l :
         std::initializer_list<TCustomGDESchemaLayer*>{LayerProfil, LayerNasep, LayerVrstvyNaspu, LayerZarez})
      HideLayer(l);
    ShowStageInterfaces(false);
  };
  switch (mode) {
    case kModeNone:
      return;
    case kModeDesktop:
    case kModeZeminy:
    case kModeTuhaTelesa:
    case kModeMaterialy:
    case kModeNastaveni:
      defaults();
      ActivateLayers({});
      break;
    case kModeRozhrani:
      HideLayer(LayerRozhrani);
      LayerRozhrani->SetInterfaces(nullptr);
      HideLayer(LayerNasep), HideLayer(LayerVrstvyNaspu), HideLayer(LayerZarez);
      ShowLayer(LayerProfil);
      ActivateLayers({LayerProfil});
      break;
    case kModeNasep:
      HideLayer(LayerProfil), HideLayer(LayerZarez);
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
    case kModeVerizay:
    case kModePritizeni:
    case kModeVoda:
    case kModeVypocet: {
      defaults();
      TQelLayer* layer = mode == kModePrirazeni  ? static_cast<TQelLayer*>(LayerPrirazeni)
                         : mode == kModeVerizay  ? static_cast<TQelLayer*>(LayerVerizay)
                         : mode == kModePritizeni ? static_cast<TQelLayer*>(LayerPritizeni)
                         : mode == kModeVoda      ? static_cast<TQelLayer*>(LayerVoda)
                                                  : static_cast<TQelLayer*>(LayerVypocet);
      ActivateLayers({layer});
      break;
    }
    default:
      RaiseInternalError(kUnit, 4);
  }
  GDESchema->Update();
}

void TForm_Main::TB_Faze_AddClick() {
  if (!FDocument || !CanLeaveMode()) return;
  if (!HasBaseData()) {
    Error("Není zadáno žádné rozhraní!");
    return;
  }
  TVerizaFaze* stage = FDocument->AddFaze();
  FDocument->AktFaze = stage;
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
  if (auto* frame = dynamic_cast<TQelFrame*>(CurrentFrame())) {
    switch (CurrentMode()) {
      case kModePrirazeni:
        static_cast<TSubForm_Prirazeni2D*>(CurrentFrame())->RefreshFrame(true);
        break;
      case kModeNasep:
      case kModeZarez:
      case kModeMaterialy:
      case kModeVerizay:
      case kModePritizeni:
      case kModeVoda:
      case kModeNastaveni:
      case kModeVypocet:
        frame->Refresh();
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
  for (QToolButton* b : {zeminy, tuha, rozhrani, nasep, zarez}) b->setEnabled(true);
  if (position <= 1) {
    if (nasep->isChecked() || zarez->isChecked()) rozhrani->click();
    nasep->setEnabled(false);
    zarez->setEnabled(false);
  } else if (FDocument) {
    const TVerizaFaze* stage = FDocument->GetAktVerizaFaze();
    const std::int32_t mode = CurrentMode();
    const bool base = mode == kModeRozhrani || mode == kModeZeminy || mode == kModeTuhaTelesa;
    if (base || mode == kModeNasep || mode == kModeZarez) {
      if (StageHasCut(*stage)) {
        if (mode != kModeZarez) ModeClick(kModeZarez);
      } else if (StageHasEmbankment(*stage) || base) {
        if (mode != kModeNasep) ModeClick(kModeNasep);
      }
    }
    zeminy->setEnabled(false);
    tuha->setEnabled(false);
    rozhrani->setEnabled(false);
  }
  for (std::int32_t mode : {kModeZeminy, kModeTuhaTelesa, kModeRozhrani, kModeNasep, kModeZarez})
    if (ModeItems[mode]) ModeItems[mode]->setEnabled(ModeButtons[mode]->isEnabled());
  if (CurrentMode() != kModeNone) UpdateLayers();
  RefreshSchema();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  // An empty job starts on the square around the origin; a job with a section shows the whole
  // section with a margin.
  TXYRect start{-15, -15, 15, 15};
  const TVerizaFaze* stage = FDocument ? FDocument->GetAktVerizaFaze() : nullptr;
  if (stage && stage->GetRozhrani().GetCount() > 0) {
    FDocument->RecomputeYRange();
    const TXYPt a = XYPtToDisplay(TXYPt{FDocument->XMin, FDocument->YMin});
    const TXYPt b = XYPtToDisplay(TXYPt{FDocument->XMax, FDocument->YMax});
    const double margin = 0.08 * std::max(b.X - a.X, b.Y - a.Y);
    if (std::isfinite(margin) && margin > 0) start = TXYRect{a.X - margin, a.Y - margin, b.X + margin, b.Y + margin};
  }
  FitViewWorld(World, AdminProcessing, start, 0, SchemaView);
}

std::int32_t TForm_Main::PomocnyItemCount() { return FDocument ? 3 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TVerizaBase& doc = *FDocument;
  const TVerizaFaze* stage = doc.GetAktVerizaFaze();
  const TQLRozhrani2DList* interfaces = stage ? &stage->GetRozhrani() : nullptr;
  const bool any = interfaces && interfaces->GetCount() > 0;
  const double lowest = (any ? doc.YMin : -15.0) * HeightExaggeration() - (any ? (doc.XMax - doc.XMin) / 30 : 0);
  auto* entry = CurrentMode() == kModeRozhrani && !any ? dynamic_cast<TSubForm_Profil2D*>(CurrentFrame()) : nullptr;
  DrawModelLimitsItem(*World, Item, doc, interfaces, doc.YMin, lowest, entry != nullptr,
                      entry ? entry->NewRow.get() : nullptr, 3);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  if (ModeButtons[kModeVypocet]->isChecked() && FDocument)
    PrintAnalysisPage(*FDocument, GDEClient, BarvaPozadi);
  else
    TProgramWindow::PrintGraphic(Conversions, Margins);
  RefreshSchema();
}

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

bool TForm_Main::ProfileCopyAllowed() { return FDocument && FDocument->AktFaze && StagePosition() == 1; }

void TForm_Main::ExportDXFExecute() {
  if (FDocument && FDocument->GetAktVerizaFaze()) WriteDxf(FDocument->GetAktVerizaFaze());
}

}  // namespace velt::veriza
