#include "ZiviraZ_Main.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVMessage.h"
#include "PilotaN_Nastaveni.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "PilotaZ_SvislaUnosMKP.h"
#include "PilotaZ_VodorUnos.h"
#include "Pilota_Base.h"
#include "Pilota_Import.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "SEDZ_Zatizeni.h"
#include "VglTisk.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QBoxLayout>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace velt::pilota {

namespace {

constexpr char kUnit[] = "ZiviraZ_Main";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

TFileSideKind PilotaFileKind() {
  return {kPilotaFileKind,
          kPilotaFileVersion,
          TPilotaBase::StaticClass(),
          "qpi",
          ".QE5",
          "Soubory QEL Zivira (*.qpi)|*.qpi|Soubory QEL Dos (*.qe5)|*.qe5",
          "Soubory QEL Zivira (*.qpi)|*.qpi",
          kPilotaAppName,
          kPilotaConverter,
          kUnit,
          2,
          // In dialog mode the driver or the caller gives the caption.
          ""};
}

}  // namespace

bool IsAnalysisMode(std::int32_t Mode) { return Mode == kModeSvislaUnos || Mode == kModeVodorUnos || Mode == kModeMKP; }

// --- Creation -------------------------------------------------------------------------------------

// The mode table in the panel's order, each mode with its frame and the layers that frame drives;
// the analyses also stand in their own menu ("&Výpočet").
TProgramWindowKind TForm_Main::WindowKind() {
  TProgramWindowKind kind;
  TModeFrame svisla = FrameOf<TSubForm_SvislaUnos>(LayerSvislaUnos, kTakesLayer, [this](TSubForm_SvislaUnos& Frame) {
    Frame.VystupLayer = LayerSvislaUnosVystup;
    Frame.ResultView = SchemaViewVysledky;
  });
  svisla.Connect = [this](QWidget* Frame) {
    LayerSvislaUnos->Frame = static_cast<TSubForm_SvislaUnos*>(Frame);
    LayerSvislaUnosVystup->Frame = static_cast<TSubForm_SvislaUnos*>(Frame);
  };
  TModeFrame vodor = FrameOf<TSubForm_VodorUnos>(LayerVodorUnos, kTakesLayer, [this](TSubForm_VodorUnos& Frame) {
    Frame.VystupLayer = LayerVodorUnosVystup;
    Frame.MainView = SchemaView;
    Frame.ResultView = SchemaViewVysledky;
    // The result view takes three quarters of the width while the mode is shown.
    Frame.OnShareViews = [this](std::int32_t Result) {
      static_cast<QBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SchemaView, 4 - Result);
      static_cast<QBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SchemaViewVysledky, Result);
      ViewsLaidOut();
    };
  });
  vodor.Connect = [this](QWidget* Frame) {
    LayerVodorUnos->Frame = static_cast<TSubForm_VodorUnos*>(Frame);
    LayerVodorUnosVystup->Frame = static_cast<TSubForm_VodorUnos*>(Frame);
  };
  TModeFrame mkp = FrameOf<TSubForm_SvislaUnosMKP>(kTakesDocument, [this](TSubForm_SvislaUnosMKP& Frame) {
    Frame.Layer = LayerSvislaUnosMKP;
    Frame.OnViewsLaidOut = [this] { ViewsLaidOut(); };
    Frame.VystupLayer = LayerSvislaUnosMKPVystup;
    Frame.MainView = SchemaView;
    Frame.ResultView = SchemaViewVysledky;
  });
  mkp.Connect = [this](QWidget* Frame) {
    LayerSvislaUnosMKP->MKPFrame = static_cast<TSubForm_SvislaUnosMKP*>(Frame);
    LayerSvislaUnosMKPVystup->Frame = static_cast<TSubForm_SvislaUnosMKP*>(Frame);
  };
  TModeFrame zatizeni = FrameOf<TSubForm_SedZatizeni>(kTakesDocument, [this](TSubForm_SedZatizeni& Frame) {
    Frame.Layer = LayerZatizeni;
  });
  zatizeni.Connect = [this](QWidget* Frame) { LayerZatizeni->Frame = Frame; };

  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame()},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "MI_Data_Profil", false, 0, Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false)},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0, Prirazeni1DModeFrame(LayerPrirazeni)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeZatizeni, "TB_Zatizeni", "Zatížení", "MI_Data_Zatizeni", false, 0, zatizeni},
      {kModeGeometrie, "TB_Geometrie", "Geometrie", "MI_Data_Geometrie", false, 0,
       FrameOf<TSubForm_Pilota_Geometrie>(LayerGeometrie, kTakesLayer)},
      {kModeMaterial, "TB_Material", "Materiál", "MI_Data_Material", false, 0, FrameOf<TSubForm_Material>(kTakesDocument)},
      {kModeVoda, "TB_Voda", "Voda", "MI_Data_Voda", false, 0, FrameOf<TSubForm_SED_Voda>(LayerVoda, kTakesLayer)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeSvislaUnos, "TB_SvUnosnost", "Sv. únosn.", nullptr, false, 0, svisla},
      {kModeVodorUnos, "TB_VodUnosnost", "Vod. únosn.", nullptr, false, 0, vodor},
      {kModeMKP, "TB_SvUnosnostMKP", "MKP", nullptr, false, 0, mkp},
  };
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  kind.MenuBarName = "MM_Zivira";
  kind.AboutName = "MI_Napoveda_OZivira";
  kind.AboutCaption = "O aplikaci &Pilota...";
  kind.AppName = kPilotaAppName;
  kind.File = PilotaFileKind();
  return kind;
}

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    SetDocument(std::unique_ptr<TPilotaBase>(static_cast<TPilotaBase*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::make_unique<TPilotaBase>(); };
  hooks.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TQLBase> { return ReadConvertedFile(Name); };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView, SchemaViewVysledky}, GDESchema);
    GDESchema->Refresh();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The edit window holds the largest frame of the modes 1 to 10.
  CreateWindowParts(WindowKind(), std::move(hooks), {525, 525, 525, 675, 290, 714, 335, 864, 335, 335},
                    {142, 142, 200, 135, 160, 195, 100, 264, 100, 100});
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;

  // The result view beside the input view, on the same schema and administrator.
  GDEClientVysledky = new TGDEClient(this);
  GDEClientVysledky->SetGDEAdmin(GDEAdmin);
  SchemaViewVysledky = new TSchemaView(PN_Desktop);
  SchemaViewVysledky->setObjectName(QStringLiteral("SchemaViewVysledky"));
  PN_Desktop->layout()->addWidget(SchemaViewVysledky);
  static_cast<QHBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SchemaViewVysledky, 1);
  SchemaViewVysledky->hide();
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    InitializeViewWorld(W, A, SchemaView);
  };
  GDEClientVysledky->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    InitializeViewWorld(W, A, SchemaViewVysledky);
  };
  GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    if (!LayerShown(true, GDESchema->Layers().GetLayer(L))) A = A & ~(laVisible | laPrintable);
  };
  GDEClientVysledky->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t L, TLayerAttributes& A) {
    if (!LayerShown(false, GDESchema->Layers().GetLayer(L))) A = A & ~(laVisible | laPrintable);
  };
  SchemaViewVysledky->SetSchema(GDEClientVysledky);
  CreateAnalysisMenu();
}

TForm_Main::~TForm_Main() {
  // Frames first: they refer to the layers and the document.
  CloseWindowParts();
  BindLayers(nullptr);
  SchemaViewVysledky->SetSchema(nullptr);
  GDEClientVysledky->SetGDEAdmin(nullptr);
}

void TForm_Main::CreateAnalysisMenu() {
  MI_Vypocet = AddModeMenu("Vsledky1", "&Výpočet",
                           {{kModeSvislaUnos, "MI_Vypocet_SvislaUnos", "&Svislá únosnost"},
                            {kModeVodorUnos, "MI_Vypocet_VodorUnos", "&Vodorovná únosnost"},
                            {kModeMKP, "MI_Vypocet_MKP", "&MKP"}});
}

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerZatizeni = static_cast<TLayer_SED_Zatizeni*>(layers.AddLayer(TLayer_SED_Zatizeni::StaticClass()));
  LayerGeometrie = static_cast<TLayer_Pilota_Geometrie*>(layers.AddLayer(TLayer_Pilota_Geometrie::StaticClass()));
  LayerVoda = static_cast<TLayer_SED_Voda*>(layers.AddLayer(TLayer_SED_Voda::StaticClass()));
  LayerSvislaUnos = static_cast<TLayer_SvislaUnos*>(layers.AddLayer(TLayer_SvislaUnos::StaticClass()));
  LayerSvislaUnosVystup =
      static_cast<TLayer_SvislaUnos_Vystup*>(layers.AddLayer(TLayer_SvislaUnos_Vystup::StaticClass()));
  LayerVodorUnos = static_cast<TLayer_VodorUnos*>(layers.AddLayer(TLayer_VodorUnos::StaticClass()));
  LayerVodorUnosVystup =
      static_cast<TLayer_VodorUnos_Vystup*>(layers.AddLayer(TLayer_VodorUnos_Vystup::StaticClass()));
  LayerSvislaUnosMKP = static_cast<TLayer_SvislaUnosMKP*>(layers.AddLayer(TLayer_SvislaUnosMKP::StaticClass()));
  LayerSvislaUnosMKPVystup =
      static_cast<TLayer_SvislaUnosMKP_Vystup*>(layers.AddLayer(TLayer_SvislaUnosMKP_Vystup::StaticClass()));
  // The profile column is the soil assignment's drawing, with the profile's settings.
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();

  // The order of the settings chunks in the data file.
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
  Desktop->Add(LayerGeometrie->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerSvislaUnos->Settings.get());
  Desktop->Add(LayerSvislaUnosVystup->Settings.get());
  Desktop->Add(LayerVodorUnos->Settings.get());
  Desktop->Add(LayerVodorUnosVystup->Settings.get());
  Desktop->Add(LayerSvislaUnosMKP->Settings.get());
  Desktop->Add(LayerSvislaUnosMKPVystup->Settings.get());
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::SetDocument(std::unique_ptr<TPilotaBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  FShownMode = kModeNone;
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TPilotaBase* doc = FDocument.get();
  if (doc) doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  BindLayers(doc);
  ApplyPaperColor({SchemaView, SchemaViewVysledky}, GDESchema);
  GDESchema->Refresh();
  if (!doc) return;
  DocumentModifiedChanged();
  ModeButtons[kModeProfil]->click();
}

void TForm_Main::BindLayers(TPilotaBase* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerZatizeni->Document = Document;
  LayerGeometrie->SetDocument(Document);
  LayerVoda->Document = Document;
  LayerSvislaUnos->SetDocument(Document);
  LayerSvislaUnosVystup->SetDocument(Document);
  LayerVodorUnos->SetDocument(Document);
  LayerVodorUnosVystup->SetDocument(Document);
  LayerSvislaUnosMKP->SetDocument(Document);
  LayerSvislaUnosMKPVystup->SetDocument(Document);
}

// --- Modes ------------------------------------------------------------------------------------------

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  TPilotaBase* doc = FDocument.get();
  Frame.AddPage<TSubForm_NastaveniProfil1D>(Q("Profil"))->Setup(LayerProfil, doc);
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Geometrie"), Q("Kreslení konstrukce"), LayerGeometrie, doc,
                                          GeometrieRows(*LayerGeometrie));
  Frame.AddPage<TSubForm_NastaveniSED_Voda>(Q("HPV + podloží"))->Setup(LayerVoda, LayerVoda->Settings.get(), doc);
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Svislá únosnost"), Q("Svislá únosnost"), LayerSvislaUnos, doc,
                                          SvislaUnosRows(*LayerSvislaUnos));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Zatěžovací křivka"), Q("Zatěžovací křivka"), LayerSvislaUnosVystup, doc,
                                          ZatezKrivkaRows(*LayerSvislaUnosVystup));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Vodor. únos. - modul Kh"), Q("Vodorovná únosnost -  modul Kh"),
                                          LayerVodorUnos, doc, ModulKhRows(*LayerVodorUnos));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Vodor. únos. - výsledky"), Q("Vodorovná únosnost - výsledky"),
                                          LayerVodorUnosVystup, doc, VodorUnosRows(*LayerVodorUnosVystup));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Svislá únos. MKP"), Q("Svislá únosnost"), LayerSvislaUnosMKP, doc,
                                          SvislaUnosRows(*LayerSvislaUnosMKP));
  Frame.AddPage<TSubForm_NastaveniPilota>(Q("Výsledky svislá únos. MKP"), Q("Svislá únosnost MKP"),
                                          LayerSvislaUnosMKPVystup, doc, ZatezKrivkaMKPRows(*LayerSvislaUnosMKPVystup));
}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!IsAnalysisMode(Mode)) return true;
  TPilotaFaze* stage = FDocument ? FDocument->GetAktPilotaFaze() : nullptr;
  if (!stage || stage->GetZatizeni().GetCount() == 0) {
    Error("Není zadáno žádné zatížení.\nOpravte zadání!");
    ModeClick(kModeZatizeni);
    return false;
  }
  return CheckInputData();
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  const bool ownColours = Mode == kModeDesktop;
  if (KreslitZadani != ownColours) {
    KreslitZadani = ownColours;
    GDESchema->InvalidateAll();
  }
  std::vector<TQelLayer*> active;
  switch (Mode) {
    case kModeDesktop:
    case kModeZeminy:
    case kModeMaterial:
      break;
    case kModeProfil: active = {LayerProfil, LayerPrirazeni}; break;
    case kModePrirazeni: active = {LayerPrirazeni, LayerProfil}; break;
    case kModeZatizeni: active = {LayerZatizeni}; break;
    case kModeGeometrie: active = {LayerGeometrie}; break;
    case kModeVoda: active = {LayerVoda}; break;
    case kModeSvislaUnos: active = {LayerSvislaUnos}; break;
    case kModeVodorUnos: active = {LayerVodorUnos}; break;
    case kModeMKP: active = {LayerSvislaUnosMKP}; break;
    default: RaiseInternalError(kUnit, 4);
  }
  ActivateLayers(active);
  FShownMode = Mode;
  // The result view stands beside the input while an analysis is shown.
  SchemaViewVysledky->setVisible(IsAnalysisMode(Mode));
  if (IsAnalysisMode(Mode)) ReinitializeWorld();
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

TCustomGDESchemaLayer* TForm_Main::InputLayerOf(std::int32_t Mode) const {
  switch (Mode) {
    case kModeSvislaUnos: return LayerSvislaUnos;
    case kModeVodorUnos: return LayerVodorUnos;
    case kModeMKP: return LayerSvislaUnosMKP;
    default: return nullptr;
  }
}

TCustomGDESchemaLayer* TForm_Main::ResultLayerOf(std::int32_t Mode) const {
  switch (Mode) {
    case kModeSvislaUnos: return LayerSvislaUnosVystup;
    case kModeVodorUnos: return LayerVodorUnosVystup;
    case kModeMKP: return LayerSvislaUnosMKPVystup;
    default: return nullptr;
  }
}

bool TForm_Main::LayerShown(bool Input, const TCustomGDESchemaLayer* Layer) const {
  if (!Layer) return false;
  const bool analysis = IsAnalysisMode(FShownMode);
  if (!Input) return analysis && Layer == ResultLayerOf(FShownMode);
  if (analysis) return Layer == InputLayerOf(FShownMode);
  for (std::int32_t mode : {kModeSvislaUnos, kModeVodorUnos, kModeMKP})
    if (Layer == InputLayerOf(mode) || Layer == ResultLayerOf(mode)) return false;
  return true;
}

bool TForm_Main::CheckInputData() {
  return CheckDocumentData(FDocument.get());
}

void TForm_Main::RefreshResultFrame() {
  if (auto* f = dynamic_cast<TSubForm_SvislaUnos*>(ModeFrame(kModeSvislaUnos))) f->Recompute();
  if (auto* f = dynamic_cast<TSubForm_VodorUnos*>(ModeFrame(kModeVodorUnos))) f->ComputeAndShow();
  if (auto* f = dynamic_cast<TSubForm_SvislaUnosMKP*>(ModeFrame(kModeMKP))) f->Recompute();
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::ViewsLaidOut() {
  PN_Desktop->layout()->activate();
  ReinitializeWorld();
  GDEClientVysledky->ReinitializeWorld(SchemaViewVysledky->GetWorld());
  GDESchema->InvalidateAll();
  GDESchema->Refresh();
}

void TForm_Main::InitializeViewWorld(TWorld* World, bool& AdminProcessing, TSchemaView* View) {
  FitViewWorld(World, AdminProcessing, TXYRect{-101, -101, 101, 101}, 1, View);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  const std::int32_t mode = CurrentMode();
  if (mode != kModeSvislaUnos && mode != kModeVodorUnos) {
    TProgramWindow::PrintGraphic(Conversions, Margins);
    return;
  }
  // Both views on one page, one above the other on a portrait page; the horizontal capacity gives
  // its input view the larger share.
  const TXYRect wide{Margins.X1 + 10, Margins.Y1 + 10, Margins.X2 + 10, Margins.Y2 + 10};
  const bool vertical = mode == kModeSvislaUnos;
  PrintSchemaViews(GDEClient, GDEClientVysledky, &Conversions, UnitsRect(wide, unMM), vertical ? 1 : 5,
                   vertical ? 1 : 2, true, vertical);
}

void TForm_Main::CopyPicture(TColorConversions& Conversions) {
  const std::int32_t mode = CurrentMode();
  if (mode == kModeSvislaUnos || mode == kModeVodorUnos)
    CopySchemaViewsToClipboard(SchemaView, SchemaViewVysledky, &Conversions, mode == kModeSvislaUnos);
  else
    TProgramWindow::CopyPicture(Conversions);
}

com::HRESULT TForm_Main::GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) {
  if (Kind != 3) return TProgramWindow::GetPrintText(Kind, Index, Text);
  if (!Text) return com::E_POINTER;
  return com::Guarded([&] {
    Text->clear();
    const TPilotaVypocet* record = nullptr;
    if (Index == 0 && CurrentMode() == kModeSvislaUnos) {
      if (auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(ModeFrame(kModeSvislaUnos))) record = frame->CurrentRecord();
    } else if (Index == 0 && CurrentMode() == kModeVodorUnos) {
      if (auto* frame = dynamic_cast<TSubForm_VodorUnos*>(ModeFrame(kModeVodorUnos))) record = frame->CurrentRecord();
    }
    TPilotaFaze* stage = FDocument ? FDocument->GetAktPilotaFaze() : nullptr;
    // A record loaded by a settlement (a negative reference) names no load.
    if (!record || !stage || record->ZatezStav < 0) return;
    if (record->ZatezStav == 0) {
      *Text = "Výpočet proveden s automatickým výběrem nejnepříznivějších ZS.";
      return;
    }
    const TSedZatizeniList& loads = stage->GetZatizeni();
    const std::int32_t index = loads.GetBaseIndex() + record->ZatezStav - 1;
    *Text = "Výpočet proveden pro zatěžovací stav číslo " + std::to_string(record->ZatezStav) + ".(" +
            (loads.ValidIndex(index) ? loads.GetItem(index)->Nazev : std::string()) + ")";
  });
}

void TForm_Main::ProfilePasted() {
  if (auto* zeminy = static_cast<TSubForm_Zeminy*>(ModeFrame(kModeZeminy)))
    zeminy->SetBase(FDocument.get());
  else if (auto* profil = static_cast<TSubForm_Profil1D*>(ModeFrame(kModeProfil)))
    profil->SetDocument(FDocument.get());
  else if (auto* prirazeni = static_cast<TSubForm_Prirazeni1D*>(ModeFrame(kModePrirazeni)))
    prirazeni->SetDocument(FDocument.get());
}

}  // namespace velt::pilota
