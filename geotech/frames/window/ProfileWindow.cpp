#include "ProfileWindow.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "RCSettings.h"
#include "VglTisk.h"
#include "QL_Base_2D.h"
#include "QL_Dxf.h"
#include "VGLViewD.h"

#include <QApplication>

namespace velt {

TProfileWindow::TProfileWindow(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  HourglassWhilePainting(*SchemaView);
  GDEAdmin->OnSetupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool) {
    if (Info.Mode == 2) CanLeaveMode();
  };
  // An add or a user mode that the user cancels ends an entry of the current frame.
  GDEAdmin->OnCanCancel = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool& Result) {
    Result = (Info.Mode == 3 || Info.Mode == 4) ? CanLeaveMode() : true;
  };
}

TProfileWindow::~TProfileWindow() = default;

TQLBase2D* TProfileWindow::ProfileDocument() const { return static_cast<TQLBase2D*>(Document()); }

TQLFaze2D* TProfileWindow::ActiveStage() const {
  TQLBase2D* document = ProfileDocument();
  return document ? static_cast<TQLFaze2D*>(document->GetAktFaze()) : nullptr;
}

void TProfileWindow::HourglassWhilePainting(TSchemaView& View) {
  View.OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
  View.OnEndPaint = [](auto&&...) { QApplication::restoreOverrideCursor(); };
}

// --- The mode table ---------------------------------------------------------------------------------

TModePanel TProfileWindow::DataPanel(const char* DockName, const char* PanelName) {
  return {DockName, "Data", PanelName, "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"};
}

TModeRow TProfileWindow::DesktopModeRow(const char* Item) {
  return {kDesktopMode, "TB_Desktop", "Desktop", Item, false, 0, DesktopModeFrame(TFrameFinish::Connect)};
}

TModeRow TProfileWindow::SoilsModeRow(std::int32_t Mode) {
  return {Mode, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false, {}, TFrameFinish::AsMade)};
}

TModeRow TProfileWindow::RigidBodiesModeRow(std::int32_t Mode) {
  return {Mode, "TB_TuhaTelesa", "Tuhá tělesa", "MI_Data_TuhaTelesa", false, 0, SoilsModeFrame(true, {}, TFrameFinish::AsMade)};
}

TModeRow TProfileWindow::AssignmentModeRow(std::int32_t Mode, bool NeedsData, const char* Item) {
  return {Mode, "TB_Prirazeni", "Přiřazení", Item, NeedsData, 0, InputModeFrame<TSubForm_Prirazeni2D>(Mode, LayerPrirazeni, false)};
}

TModeFrame TProfileWindow::WaterModeFrame(std::int32_t Mode) {
  TModeFrame voda = InputModeFrame<TSubForm_Voda2D>(Mode, true);
  voda.Connect = LayerOfFrame<TSubForm_Voda2D>(LayerVoda);
  return voda;
}

void TProfileWindow::AppendModeRows(std::vector<TModeRow>& Rows, std::vector<TModeRow> More) {
  for (TModeRow& row : More) Rows.push_back(std::move(row));
}

std::vector<TCustomStaticSchemaView*> TProfileWindow::PaperViews() const { return {SchemaView}; }

void TProfileWindow::SetCommonHooks(TFileSideHooks& Hooks) {
  Hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  Hooks.DesktopRestored = [this] {
    ApplyPaperColor(PaperViews(), GDESchema);
    RefreshSchema();
  };
  Hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
}

// --- Layers -----------------------------------------------------------------------------------------

void TProfileWindow::AddPomocnyLayer() {
  LayerPomocny = GDESchema->Layers().AddLayer(TGDESchemaLayer::StaticClass());
  LayerPomocny->SetName("Pomocny");
  LayerPomocny->SetAttributes(laVisible | laPrintable | laObjects | laInfinite | laAutoGetRect | laAutoGetExtent);
  LayerPomocny->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& Count) { Count = PomocnyItemCount(); };
  LayerPomocny->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    PomocnyItemDraw(World, Item);
  };
}

TCustomGDESchemaLayer* TProfileWindow::AddSchemaLayer(const TPolyItemClassInfo* Class) {
  return GDESchema->Layers().AddLayer(Class);
}

void TProfileWindow::AddCommonLayer() {
  AddLayer(LayerCommon);
  ::LayerCommon = LayerCommon;
}

void TProfileWindow::AddInterfaceLayers() {
  AddLayer(LayerRozhrani);
  AddLayer(LayerProfil);
  LayerKeepingClicks = LayerRozhrani;
}

void TProfileWindow::ShareProfileSettings() {
  LayerRozhrani->Settings = LayerProfil->Settings;
  if (LayerPrirazeni) LayerPrirazeni->Settings = LayerProfil->Settings;
}

void TProfileWindow::AddProfileSettings() {
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
}

void TProfileWindow::DrawLimitsItem(TWorld& World, std::int32_t Item, const TQLRozhrani2DList* Interfaces, double Bottom,
                                    double ScaleBottom) {
  const TQLBase2D& document = *ProfileDocument();
  const bool any = Interfaces && Interfaces->GetCount() > 0;
  const double lowest = ScaleBottom * HeightExaggeration() - (any ? (document.XMax - document.XMin) / 30 : 0);
  // Only the interface input has the profile frame.
  auto* entry = !any ? dynamic_cast<TSubForm_Profil2D*>(CurrentFrame()) : nullptr;
  DrawModelLimitsItem(World, Item, document, Interfaces, Bottom, lowest, entry != nullptr,
                      entry ? entry->NewRow.get() : nullptr, 3);
}

// --- Output and clipboard ---------------------------------------------------------------------------

bool TProfileWindow::ProfileCopyAllowed() {
  TQLBase* document = Document();
  return document && document->AktFaze && StagePosition() == 1;
}

void TProfileWindow::ExportDXFExecute() {
  if (TQLFaze2D* stage = ActiveStage()) WriteDxf(stage);
}

QAction* TProfileWindow::MakeExportDXFAction(const char* Caption) {
  ActExportDXF = MakeAction(*this, "ExportDXF", Caption, [this] { ExportDXFExecute(); });
  return ActExportDXF;
}

std::vector<QAction*> TProfileWindow::FileOutputActions() {
  return {ActTextovyTisk, ActGrafickyTisk, MakeExportDXFAction("Formát &DXF")};
}

// --- The analysis toolbar ---------------------------------------------------------------------------

void TProfileWindow::AddAnalysisToolbar(const char* Title) {
  ST_Vypocet = new TSettingsToolbar(this);
  ST_Vypocet->setObjectName(QStringLiteral("ST_Vypocet"));
  if (Title) ST_Vypocet->setWindowTitle(QString::fromUtf8(Title));
  ST_Vypocet->SetUsed(kDefaultSettingsButtons | (1u << tsbCustom1) | (1u << tsbCustom2));
  ST_Vypocet->SetCustomHint(1, QString::fromUtf8("Nastavení grafického výstupu"));
  ST_Vypocet->SetCustomHint(2, QString::fromUtf8("Informace"));
  ST_Vypocet->OnCustomClick = [this](TCustomSettingsToolbar*, int Index, QWidget*) { ST_VypocetCustomClick(Index); };
  addToolBar(Qt::TopToolBarArea, ST_Vypocet);
  ST_Vypocet->hide();
}

void TProfileWindow::ShowInformation(const std::function<void(report::IVeltVystup* Output)>& Write) {
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    Write(output.Get());
  }
  if (OnShowPreview)
    OnShowPreview(preview.Get());
  else
    preview->Show("Výpočet", 300, 300);
}

void TProfileWindow::PrintChosenViews(TSettings& Current) {
  TColorConversions conversions;
  MakeColorConversion(BarvaPozadi, conversions);
  PrintSavedViews(*SA_Vypocet, Current, GDEClient, &conversions, UnitsRect(GraphicMargins(), unMM));
  // A print changes nothing of the job unless the caption says so.
  NoteUnmarkedChanges();
}

}  // namespace velt
