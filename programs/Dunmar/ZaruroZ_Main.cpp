/*
 * Assembles the block wall's main window from the shared wall window. One record describes the
 * program, and the overrides supply its layers, its frames and a settings page. Layers have to
 * exist before frames, because a shape or design frame is given its layer first and the document
 * after it.
 */
#include "ZaruroZ_Main.h"

#include "FClasses.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "ZaruroZ_Material.h"
#include "Zaruro_ToStab.h"

namespace velt::zaruro {

namespace {

walls::TWallProgramKind ZaruroKind() {
  walls::TWallProgramKind kind;
  kind.File = {kZaruroFileKind,
               kZaruroFileVersion,
               TZaruroBase::StaticClass(),
               "qga",
               "",
               "Soubory QEL Zaruro (*.qga)|*.qga",
               "Soubory QEL Zaruro (*.qga)|*.qga",
               kZaruroAppName,
               "",
               "ZaruroZ_Main",
               2,
               ""};
  kind.MenuBarName = "MM_Zaruro";
  kind.AboutName = "MI_Napoveda_OZaruro";
  kind.AboutCaption = "O aplikaci &Zaruro...";
  kind.SoilSet = 0x0F00539F;
  kind.DesignHeight = 180;
  kind.NewDocument = [] { return std::make_unique<TZaruroBase>(); };
  // The program has no old data to import.
  kind.ReadConverted = [](const std::string&) -> std::unique_ptr<TTLWallBase> { return nullptr; };
  kind.MaterialFirst = true;
  kind.StabilityBuilder = BuildZaruroStabilityTask;
  return kind;
}

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TForm_WallMain(ZaruroKind(), Parent) {
  setObjectName(QStringLiteral("Form_Main"));
  // The window is built here and not in the base constructor, because virtual calls made during
  // that constructor would not reach this class's overrides.
  CreateWallWindow();
}

// Closing happens in this destructor for the same reason: once it ends, the overrides are no
// longer in force.
TForm_Main::~TForm_Main() { CloseWallWindow(); }

TQelLayer* TForm_Main::CreateShapeLayer(TGDESchemaLayers& Layers) {
  return static_cast<TQelLayer*>(Layers.AddLayer(TLayer_Zaruro_TvarZdi::StaticClass()));
}

TQelNastaveni* TForm_Main::ShapeSettings() { return ShapeLayer()->Settings.get(); }

TLayer_SpocteneSily* TForm_Main::CreateDesignLayer(TGDESchemaLayers& Layers) {
  return static_cast<TLayer_SpocteneSily*>(Layers.AddLayer(TLayer_ZaruroDimenzace::StaticClass()));
}

void TForm_Main::BindProgramLayers(TTLWallBase* Document) {
  // A document of another class turns into null here, and the layer is then given no document.
  ShapeLayer()->SetDocument(dynamic_cast<TZaruroBase*>(Document));
}

QWidget* TForm_Main::CreateShapeFrame(QWidget* Parent) {
  auto* f = new TSubForm_Zaruro_TvarZdi(Parent);
  f->Layer = ShapeLayer();
  f->SetDocument(GetDocument());
  return f;
}

QWidget* TForm_Main::CreateDesignFrame(QWidget* Parent) {
  auto* f = new TSubForm_Vypocet_Zaruro_Dimenzace(Parent);
  f->Layer = DesignLayer();
  f->SetDocument(GetDocument());
  return f;
}

QWidget* TForm_Main::CreateMaterialFrame(QWidget* Parent) {
  auto* f = new TSubForm_Zaruro_Material(Parent);
  f->SetDocument(GetDocument());
  return f;
}

// The cast is unchecked, so Frame has to be one that CreateShapeFrame made, or null; the same
// holds for the design frame below.
void TForm_Main::SetShapeFrame(QWidget* Frame) { ShapeLayer()->Frame = static_cast<TSubForm_Zaruro_TvarZdi*>(Frame); }

void TForm_Main::SetDesignFrame(QWidget* Frame) {
  DesignLayer()->Frame = static_cast<TSubForm_Vypocet_Zaruro_Dimenzace*>(Frame);
}

void TForm_Main::AddShapePage(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniZaruro_TvarZdi>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
}

}  // namespace velt::zaruro
