#pragma once
// The wall window of one concrete-wall program: its document class, its shape layer and frame and
// its design layer and frame fill the wall window's hooks; the program gives its parameters. The
// program's own window class derives from it and passes them from its default constructor, which
// the driver calls.

#include "GDEAdmin.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "WallDesign.h"
#include "VGLViewD.h"
#include "WallMain.h"
#include "WallShape.h"

#include <memory>

namespace velt::walls {

template <class TDocument, class TShapeLayer, class TShapeFrame, class TDesignLayer, class TDesignFrame>
class TWallWindow : public TForm_WallMain {
 public:
  explicit TWallWindow(TWallProgramKind Kind, QWidget* Parent) : TForm_WallMain(std::move(Kind), Parent) {
    CreateWallWindow();
  }
  ~TWallWindow() override { CloseWallWindow(); }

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
    FDesignLayer->Structure = FShapeLayer;
    return FDesignLayer;
  }
  void BindProgramLayers(TTLWallBase* Document) override { ShapeLayer()->SetDocument(Document); }
  // The shape frame edits on its layer; the design frame draws through its layer's Frame.
  void NameProgramFrames(std::vector<TModeRow>& Modes) override {
    ModeRow(Modes, kModeGeometrie).Frame = FrameOf<TShapeFrame>(FShapeLayer, kTakesLayer);
    ModeRow(Modes, kModeDimenzace).Frame = FrameOf<TDesignFrame>(FDesignLayer, kTakesDocument);
  }
  void AddShapePage(TSubForm_NastaveniKresby& Frame) override {
    Frame.AddPage<TSubForm_NastaveniWallTvar>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
  }

 private:
  TShapeLayer* FShapeLayer = nullptr;
  TDesignLayer* FDesignLayer = nullptr;
};

}  // namespace velt::walls
