#include "Profile1DWindow.h"

#include "GDEAdmin.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "VGLViewD.h"
#include "VglTisk.h"

#include <QHBoxLayout>

#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace velt {

TProfileWindowBase::TProfileWindowBase(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    FitViewWorld(W, A, TXYRect{-101, -101, 101, 101}, 1, SchemaView);
  };
}

TProgramWindowKind TProfileWindowBase::Profile1DWindowKind(std::vector<TModeRow> Rows, std::function<void()> Soils,
                                                         bool Gap, TModeFrame Profil, TModeFrame Prirazeni) {
  using namespace profile_modes;
  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop", false, 0, DesktopModeFrame()},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeProfil, "TB_Profil1D", "Profil", "MI_Data_Profil", false, 0,
       Profil.Make ? std::move(Profil) : Profil1DModeFrame(LayerProfil, LayerPrirazeni)},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false, std::move(Soils))},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "MI_Data_Prirazeni", false, 0,
       Prirazeni.Make ? std::move(Prirazeni) : Prirazeni1DModeFrame(LayerPrirazeni)},
  };
  if (Gap) kind.Modes.push_back({kModeSeparator, nullptr, nullptr, nullptr});
  kind.Modes.insert(kind.Modes.end(), std::make_move_iterator(Rows.begin()), std::make_move_iterator(Rows.end()));
  kind.Panels = {{"TW_Buttony", "Data", "TD_Right", "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"}};
  return kind;
}

void TProfileWindowBase::CreateProfile1DWindow(TProgramWindowKind Kind, TFileSideHooks Hooks,
                                             const std::vector<std::int32_t>& FrameWidths,
                                             const std::vector<std::int32_t>& FrameHeights) {
  CreateWindowParts(std::move(Kind), std::move(Hooks), FrameWidths, FrameHeights);
  TW_Buttony = ModeDocks.front();
  TD_Right = ModePanel;
}

void TProfileWindowBase::AddBaseLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerProfil = static_cast<TLayer_Profil1D*>(layers.AddLayer(TLayer_Profil1D::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni1D*>(layers.AddLayer(TLayer_Prirazeni1D::StaticClass()));
  LayerProfil->Prirazeni = LayerPrirazeni;
  LayerPrirazeni->Settings = LayerProfil->Settings.get();
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings.get());
}

void TProfileWindowBase::SaveSettings(TQelNastaveni* Settings) { Desktop->Add(Settings); }

std::vector<TQelLayer*> TProfileWindowBase::ModeLayers(
    std::int32_t Mode, const std::vector<std::pair<std::int32_t, std::vector<TQelLayer*>>>& Table, const char* Unit,
    std::int32_t Code) const {
  if (Mode < 0 || Mode >= ModeCount()) RaiseInternalError(Unit, Code);
  if (Mode == profile_modes::kModeProfil) return {LayerProfil, LayerPrirazeni};
  if (Mode == profile_modes::kModePrirazeni) return {LayerPrirazeni, LayerProfil};
  for (const auto& [mode, layers] : Table)
    if (mode == Mode) return layers;
  return {};
}

void TProfileWindowBase::ShowOwnColours(std::int32_t Mode) {
  const bool own = Mode == kDesktopMode;
  if (KreslitZadani == own) return;
  KreslitZadani = own;
  GDESchema->InvalidateAll();
}

void TProfileWindowBase::CreateLayers() {
  AddBaseLayers();
  CreateProgramLayers();
}

void TProfileWindowBase::BindProfileLayers(TQLBase1D* Document) {
  LayerProfil->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
}

void TProfileWindowBase::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniProfil1D>(QString::fromUtf8("Profil"))->Setup(LayerProfil, Document());
  AddProgramPages(Frame);
}

bool TProfileWindowBase::CanEnterMode(std::int32_t Mode) {
  if (std::find(CheckedModes.begin(), CheckedModes.end(), Mode) != CheckedModes.end())
    return CheckDocumentData(Document());
  return TProgramWindow::CanEnterMode(Mode);
}

void TProfileWindowBase::OpenFirstMode() { ModeButtons[static_cast<std::size_t>(FirstMode)]->click(); }

void TProfileWindowBase::AddResultView() {
  GDEClientVysledky = new TGDEClient(this);
  GDEClientVysledky->SetGDEAdmin(GDEAdmin);
  SchemaViewVysledky = new TSchemaView(PN_Desktop);
  SchemaViewVysledky->setObjectName(QStringLiteral("SchemaViewVysledky"));
  PN_Desktop->layout()->addWidget(SchemaViewVysledky);
  static_cast<QHBoxLayout*>(PN_Desktop->layout())->setStretchFactor(SchemaViewVysledky, 1);
  SchemaViewVysledky->hide();
  GDEClientVysledky->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    FitViewWorld(W, A, TXYRect{-101, -101, 101, 101}, 1, SchemaViewVysledky);
  };
  SchemaViewVysledky->SetSchema(GDEClientVysledky);
}

void TProfileWindowBase::ReleaseResultView() {
  if (!SchemaViewVysledky) return;
  SchemaViewVysledky->SetSchema(nullptr);
  GDEClientVysledky->SetGDEAdmin(nullptr);
}

std::vector<TCustomStaticSchemaView*> TProfileWindowBase::CanvasViews() const {
  if (!SchemaViewVysledky) return {SchemaView};
  return {SchemaView, SchemaViewVysledky};
}

void TProfileWindowBase::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  const std::optional<TViewPair> pair = OutputPair ? OutputPair() : std::nullopt;
  if (!pair) {
    TProgramWindow::PrintGraphic(Conversions, Margins);
    return;
  }
  const double w = pair->Widen;
  const TXYRect margins{Margins.X1 + w, Margins.Y1 + w, Margins.X2 + w, Margins.Y2 + w};
  if (pair->SecondAlone) {
    PrintSchemaView(pair->SecondClient, &Conversions, UnitsRect(margins, unMM));
    return;
  }
  PrintSchemaViews(pair->FirstClient, pair->SecondClient, &Conversions, UnitsRect(margins, unMM), pair->FirstWeight,
                   pair->SecondWeight, pair->AutoLayout, pair->Stacked);
}

void TProfileWindowBase::CopyPicture(TColorConversions& Conversions) {
  if (const std::optional<TViewPair> pair = OutputPair ? OutputPair() : std::nullopt) {
    if (pair->SecondAlone)
      CopySchemaViewToClipboard(pair->Second, &Conversions);
    else
      CopySchemaViewsToClipboard(pair->First, pair->Second, &Conversions, pair->Stacked);
  } else
    TProgramWindow::CopyPicture(Conversions);
}

void TProfileWindowBase::RepaintCanvas() {
  ApplyPaperColor(CanvasViews(), GDESchema);
  GDESchema->Refresh();
}

}  // namespace velt
