/*
 * Fits the shared wall window TForm_WallMain to one program. RIvoKind describes the program's
 * files, menu names and document class to the base, and the Create functions supply the program's
 * own layers and frames. The accessors and setters then cast base pointers back to those classes
 * without a check, so the class created and the class cast to must change together.
 */
#include "RIvoZ_Main.h"

#include "QLZ_NastaveniKresbyUi.h"
#include "RIvoZ_Dimenzace.h"
#include "RIvoZ_TvarZdi.h"
#include "RIvo_Import.h"

namespace velt::rivo {

namespace {

walls::TWallProgramKind RIvoKind() {
  walls::TWallProgramKind kind;
  // The values are matched to the fields by position, so their order must follow the declaration
  // of the structure.
  kind.File = {kRIvoFileKind,
               kRIvoFileVersion,
               TTZedBase::StaticClass(),
               "qtz",
               ".QE2",
               "Soubory QEL Rorid idu (*.qtz)|*.qtz|Soubory QEL Dos (*.qe2)|*.qe2",
               "Soubory QEL Rorid idu (*.qtz)|*.qtz",
               kRIvoAppName,
               kRIvoConverter,
               "RIvoZ_Main",
               2,
               ""};
  kind.MenuBarName = "MM_RIvo";
  kind.AboutName = "MI_Napoveda_ORIvo";
  kind.AboutCaption = "O aplikaci &Rorid idu...";
  kind.SoilSet = 0x0F00539F;
  kind.DesignHeight = 180;
  kind.NewDocument = [] { return std::make_unique<TTZedBase>(); };
  kind.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TTLWallBase> {
    return ImportConvertedRIvoData(Name);
  };
  return kind;
}

}  // namespace

// The window is built in this body, after the base constructor: virtual calls made from here reach
// this class's functions, which they would not do from the base's constructor.
TForm_Main::TForm_Main(QWidget* Parent) : TForm_WallMain(RIvoKind(), Parent) { CreateWallWindow(); }

// Closing happens here for the same reason, while the object is still a TForm_Main.
TForm_Main::~TForm_Main() { CloseWallWindow(); }

TLayer_RIvo_TvarZdi* TForm_Main::ShapeLayer() const { return static_cast<TLayer_RIvo_TvarZdi*>(LayerTvarZdi); }
TLayer_RIvoDimenzace* TForm_Main::DesignLayer() const { return static_cast<TLayer_RIvoDimenzace*>(LayerDimenzace); }

TQelLayer* TForm_Main::CreateShapeLayer(TGDESchemaLayers& Layers) {
  return static_cast<TQelLayer*>(Layers.AddLayer(TLayer_RIvo_TvarZdi::StaticClass()));
}

TQelNastaveni* TForm_Main::ShapeSettings() { return ShapeLayer()->Settings.get(); }

TLayer_SpocteneSily* TForm_Main::CreateDesignLayer(TGDESchemaLayers& Layers) {
  return static_cast<TLayer_SpocteneSily*>(Layers.AddLayer(TLayer_RIvoDimenzace::StaticClass()));
}

void TForm_Main::BindProgramLayers(TTLWallBase* Document) { ShapeLayer()->SetDocument(Document); }

QWidget* TForm_Main::CreateShapeFrame(QWidget* Parent) {
  // The frame learns its layer here, and SetShapeFrame gives the layer its pointer to the frame;
  // both directions have to be set.
  auto* f = new TSubForm_RIvo_TvarZdi(Parent);
  f->Layer = ShapeLayer();
  f->SetDocument(GetDocument());
  return f;
}

QWidget* TForm_Main::CreateDesignFrame(QWidget* Parent) {
  auto* f = new TSubForm_Vypocet_RIvo_Dimenzace(Parent);
  f->SetDocument(GetDocument());
  return f;
}

void TForm_Main::SetShapeFrame(QWidget* Frame) { ShapeLayer()->Frame = static_cast<TSubForm_WallTvar*>(Frame); }

// Frame has to be the widget made by CreateDesignFrame, since the downcast from QWidget is
// unchecked.
void TForm_Main::SetDesignFrame(QWidget* Frame) {
  DesignLayer()->Frame = static_cast<TSubForm_WallDimenzace*>(Frame);
}

void TForm_Main::AddShapePage(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniWallTvar>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
}

}  // namespace velt::rivo
