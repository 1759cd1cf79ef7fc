#pragma once
// The wall window of a wall stacked from blocks: its document class, its block layer and frame
// with the settings page, its joint design layer and frame and, where it has its own, its
// materials' frame fill the wall window's hooks; the program gives its parameters. The program's
// window class derives from it and passes them from its default constructor, which the driver
// calls.

#include "GDEAdmin.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "VGLViewD.h"
#include "WallMain.h"

#include <memory>
#include <type_traits>

namespace velt::walls {

template <class TDocument, class TShapeLayer, class TShapeFrame, class TShapePage, class TDesignLayer,
          class TDesignFrame, class TMaterialFrame = void>
class TBlockWallWindow : public TForm_WallMain {
 public:
  TBlockWallWindow(TWallProgramKind Kind, QWidget* Parent) : TForm_WallMain(std::move(Kind), Parent) {
    setObjectName(QStringLiteral("Form_Main"));
    CreateWallWindow();
  }
  ~TBlockWallWindow() override { CloseWallWindow(); }

  TDocument* GetDocument() const { return static_cast<TDocument*>(GetWallDocument()); }
  void SetDocument(std::unique_ptr<TDocument> Document) { SetWallDocument(std::move(Document)); }
  TShapeLayer* ShapeLayer() const { return FShapeLayer; }
  TDesignLayer* DesignLayer() const { return FDesignLayer; }

 protected:
  TQelLayer* CreateShapeLayer(TGDESchemaLayers& Layers) override {
    FShapeLayer = static_cast<TShapeLayer*>(Layers.AddLayer(TShapeLayer::StaticClass()));
    return FShapeLayer;
  }
  TQelNastaveni* ShapeSettings() override { return ShapeLayer()->Settings.get(); }
  TLayer_SpocteneSily* CreateDesignLayer(TGDESchemaLayers& Layers) override {
    FDesignLayer = static_cast<TDesignLayer*>(Layers.AddLayer(TDesignLayer::StaticClass()));
    return FDesignLayer;
  }
  void BindProgramLayers(TTLWallBase* Document) override {
    ShapeLayer()->SetDocument(dynamic_cast<TDocument*>(Document));
  }
  // The block and joint frames both work on their layers; the blocks may be filled with the
  // program's own materials (TMaterialFrame; void: the wall materials' frame).
  void NameProgramFrames(std::vector<TModeRow>& Modes) override {
    ModeRow(Modes, kModeGeometrie).Frame = FrameOf<TShapeFrame>(FShapeLayer, kTakesLayer);
    ModeRow(Modes, kModeDimenzace).Frame = FrameOf<TDesignFrame>(FDesignLayer, kTakesLayer);
    if constexpr (!std::is_void_v<TMaterialFrame>)
      ModeRow(Modes, kModeMaterial).Frame = FrameOf<TMaterialFrame>(kTakesDocument);
  }
  void AddShapePage(TSubForm_NastaveniKresby& Frame) override {
    Frame.AddPage<TShapePage>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
  }

 private:
  TShapeLayer* FShapeLayer = nullptr;
  TDesignLayer* FDesignLayer = nullptr;
};

}  // namespace velt::walls
