/*
 * Fills in the shared wall window for the cantilever wall: a description of the program and its
 * files, and the overrides that create its shape and design layers and frames. The layers have to
 * exist before the frames, since a shape frame is handed its layer and both frames are later
 * stored in theirs.
 */
#include "DUvuZ_Main.h"

#include "QLZ_NastaveniKresbyUi.h"
#include "DUvuZ_Dimenzace.h"
#include "DUvuZ_TvarZdi.h"
#include "DUvu_Import.h"

namespace velt::duvu {

namespace {

walls::TWallProgramKind DUvuKind() {
  walls::TWallProgramKind kind;
  // The values are matched by position, so their order has to follow the members of the File
  // structure.
  kind.File = {kDUvuFileKind,
               kDUvuFileVersion,
               TUZedBase::StaticClass(),
               "quz",
               ".QE1",
               "Soubory QEL Vedive ved (*.quz)|*.quz|Soubory QEL Dos (*.qe1)|*.qe1",
               "Soubory QEL Vedive ved (*.quz)|*.quz",
               kDUvuAppName,
               kDUvuConverter,
               "DUvuZ_Main",
               2,
               ""};
  kind.MenuBarName = "MM_DUvu";
  kind.AboutName = "MI_Napoveda_OUZed";
  kind.AboutCaption = "O aplikaci &Vedive ved...";
  kind.SoilSet = 0x0F86539F;
  kind.DesignHeight = 240;
  kind.NewDocument = [] { return std::make_unique<TUZedBase>(); };
  kind.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TTLWallBase> {
    return ImportConvertedDUvuData(Name);
  };
  return kind;
}

}  // namespace

// The window is built in this constructor's body because virtual calls reach the overrides below
// only once the base constructor has finished.
TForm_Main::TForm_Main(QWidget* Parent) : TForm_WallMain(DUvuKind(), Parent) { CreateWallWindow(); }

// Closing belongs here for the same reason: in the base destructor the overrides can no longer be
// reached.
TForm_Main::~TForm_Main() { CloseWallWindow(); }

// The unchecked cast holds because CreateShapeLayer adds exactly this class.
TLayer_DUvu_TvarZdi* TForm_Main::ShapeLayer() const { return static_cast<TLayer_DUvu_TvarZdi*>(LayerTvarZdi); }
TLayer_DUvuDimenzace* TForm_Main::DesignLayer() const { return static_cast<TLayer_DUvuDimenzace*>(LayerDimenzace); }

TQelLayer* TForm_Main::CreateShapeLayer(TGDESchemaLayers& Layers) {
  return static_cast<TQelLayer*>(Layers.AddLayer(TLayer_DUvu_TvarZdi::StaticClass()));
}

TQelNastaveni* TForm_Main::ShapeSettings() { return ShapeLayer()->Settings.get(); }

TLayer_SpocteneSily* TForm_Main::CreateDesignLayer(TGDESchemaLayers& Layers) {
  return static_cast<TLayer_SpocteneSily*>(Layers.AddLayer(TLayer_DUvuDimenzace::StaticClass()));
}

void TForm_Main::BindProgramLayers(TTLWallBase* Document) { ShapeLayer()->SetDocument(Document); }

QWidget* TForm_Main::CreateShapeFrame(QWidget* Parent) {
  auto* f = new TSubForm_DUvu_TvarZdi(Parent);
  // The layer is set first, so that it is already in place when SetDocument runs.
  f->Layer = ShapeLayer();
  f->SetDocument(GetDocument());
  return f;
}

QWidget* TForm_Main::CreateDesignFrame(QWidget* Parent) {
  auto* f = new TSubForm_Vypocet_DUvu_Dimenzace(Parent);
  f->SetDocument(GetDocument());
  return f;
}

void TForm_Main::SetShapeFrame(QWidget* Frame) { ShapeLayer()->Frame = static_cast<TSubForm_WallTvar*>(Frame); }

void TForm_Main::SetDesignFrame(QWidget* Frame) {
  DesignLayer()->Frame = static_cast<TSubForm_WallDimenzace*>(Frame);
}

void TForm_Main::AddShapePage(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniWallTvar>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
}

}  // namespace velt::duvu
