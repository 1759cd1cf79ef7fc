/*
 * Sets up the wall window for the prefabricated wall: a filled-in TWallProgramKind describes the
 * file type, captions and factories to the base window, and the overrides create this program's
 * layers, frames and settings page. Layers and frames point to each other, a frame receiving its
 * layer on creation and the layer its frame through SetShapeFrame or SetDesignFrame.
 */
#include "VAdaZ_Main.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "VAda_ToStab.h"

namespace velt::vada {

namespace {

walls::TWallProgramKind VAdaKind() {
  walls::TWallProgramKind kind;
  kind.File = {kVAdaFileKind,
               kVAdaFileVersion,
               TPZedBase::StaticClass(),
               "qpz",
               "",
               "Soubory QEL Vevuzovurivuri zoz (*.qpz)|*.qpz",
               "Soubory QEL Vevuzovurivuri zoz (*.qpz)|*.qpz",
               kVAdaAppName,
               "",
               "VAdaZ_Main",
               2,
               ""};
  kind.MenuBarName = "MM_VAda";
  kind.AboutName = "MI_Napoveda_OVAda";
  kind.AboutCaption = "O aplikaci &Vevuzovurivuri zoz...";
  kind.SoilSet = 0x0F00539F;
  kind.DesignHeight = 180;
  kind.NewDocument = [] { return std::make_unique<TPZedBase>(); };
  // The program has no old data to import.
  kind.ReadConverted = [](const std::string&) -> std::unique_ptr<TTLWallBase> { return nullptr; };
  kind.HasMaterial = false;
  kind.StabilityBuilder = VAdaTaskBuilder;
  return kind;
}

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TForm_WallMain(VAdaKind(), Parent) {
  setObjectName(QStringLiteral("Form_Main"));
  // Called here and not left to the base constructor, because virtual calls reach this class's
  // overrides only once its own constructor body runs. The destructor closes the window in its
  // body for the same reason.
  CreateWallWindow();
}

TForm_Main::~TForm_Main() { CloseWallWindow(); }

TQelLayer* TForm_Main::CreateShapeLayer(TGDESchemaLayers& Layers) {
  return static_cast<TQelLayer*>(Layers.AddLayer(TLayer_VAda_TvarZdi::StaticClass()));
}

// The layer stays the owner of the settings.
TQelNastaveni* TForm_Main::ShapeSettings() { return ShapeLayer()->Settings.get(); }

TLayer_SpocteneSily* TForm_Main::CreateDesignLayer(TGDESchemaLayers& Layers) {
  return static_cast<TLayer_SpocteneSily*>(Layers.AddLayer(TLayer_VAdaDimenzace::StaticClass()));
}

void TForm_Main::BindProgramLayers(TTLWallBase* Document) {
  // A document of another class becomes null here, and the layer then reports no items.
  ShapeLayer()->SetDocument(dynamic_cast<TPZedBase*>(Document));
}

QWidget* TForm_Main::CreateShapeFrame(QWidget* Parent) {
  auto* f = new TSubForm_VAda_TvarZdi(Parent);
  // The layer is in place before SetDocument runs.
  f->Layer = ShapeLayer();
  f->SetDocument(GetDocument());
  return f;
}

QWidget* TForm_Main::CreateDesignFrame(QWidget* Parent) {
  auto* f = new TSubForm_Vypocet_VAda_Dimenzace(Parent);
  f->Layer = DesignLayer();
  f->SetDocument(GetDocument());
  return f;
}

void TForm_Main::SetShapeFrame(QWidget* Frame) { ShapeLayer()->Frame = static_cast<TSubForm_VAda_TvarZdi*>(Frame); }

void TForm_Main::SetDesignFrame(QWidget* Frame) {
  DesignLayer()->Frame = static_cast<TSubForm_Vypocet_VAda_Dimenzace*>(Frame);
}

void TForm_Main::AddShapePage(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniVAda_TvarZdi>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
}

// The base window's refusal comes first and shows no message from here. With one block the count 1
// is below 2, so the message appears and the mode stays closed; without a document this test is
// passed over.
bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  if (!TForm_WallMain::CanEnterMode(Mode)) return false;
  if (Mode == walls::kModeDimenzace && GetDocument() && GetDocument()->GetBloky().GetCount() < 2) {
    AppMessageDlg(kVAdaTooFewBlocks, mkError, mbOK, 0, -1);
    return false;
  }
  return true;
}

}  // namespace velt::vada
