#pragma once
// The wall window of a wall stacked from blocks: its document class, its block layer and frame
// with the settings page, and its joint design layer and frame fill the wall window's hooks; the
// program gives its parameters. The program's window class derives from it and passes them from
// its default constructor, which the driver calls.

#include "QLZ_NastaveniKresbyUi.h"
#include "WallMain.h"

#include <memory>

namespace velt::walls {

template <class TDocument, class TShapeLayer, class TShapeFrame, class TShapePage, class TDesignLayer,
          class TDesignFrame>
class TBlockWallWindow : public TForm_WallMain {
 public:
  TBlockWallWindow(TWallProgramKind Kind, QWidget* Parent) : TForm_WallMain(std::move(Kind), Parent) {
    setObjectName(QStringLiteral("Form_Main"));
    CreateWallWindow();
  }
  ~TBlockWallWindow() override { CloseWallWindow(); }

  TDocument* GetDocument() const { return static_cast<TDocument*>(GetWallDocument()); }
  void SetDocument(std::unique_ptr<TDocument> Document) { SetWallDocument(std::move(Document)); }
  TShapeLayer* ShapeLayer() const { return static_cast<TShapeLayer*>(LayerTvarZdi); }
  TDesignLayer* DesignLayer() const { return static_cast<TDesignLayer*>(LayerDimenzace); }

 protected:
  TQelLayer* CreateShapeLayer(TGDESchemaLayers& Layers) override {
    return static_cast<TQelLayer*>(Layers.AddLayer(TShapeLayer::StaticClass()));
  }
  TQelNastaveni* ShapeSettings() override { return ShapeLayer()->Settings.get(); }
  TLayer_SpocteneSily* CreateDesignLayer(TGDESchemaLayers& Layers) override {
    return static_cast<TLayer_SpocteneSily*>(Layers.AddLayer(TDesignLayer::StaticClass()));
  }
  void BindProgramLayers(TTLWallBase* Document) override {
    ShapeLayer()->SetDocument(dynamic_cast<TDocument*>(Document));
  }
  QWidget* CreateShapeFrame(QWidget* Parent) override {
    auto* f = new TShapeFrame(Parent);
    f->Layer = ShapeLayer();
    f->SetDocument(GetDocument());
    return f;
  }
  QWidget* CreateDesignFrame(QWidget* Parent) override {
    auto* f = new TDesignFrame(Parent);
    f->Layer = DesignLayer();
    f->SetDocument(GetDocument());
    return f;
  }
  void SetShapeFrame(QWidget* Frame) override { ShapeLayer()->Frame = static_cast<TShapeFrame*>(Frame); }
  void SetDesignFrame(QWidget* Frame) override { DesignLayer()->Frame = static_cast<TDesignFrame*>(Frame); }
  void AddShapePage(TSubForm_NastaveniKresby& Frame) override {
    Frame.AddPage<TShapePage>(QString::fromUtf8("Konstrukce"))->Setup(ShapeLayer(), GetDocument());
  }
};

}  // namespace velt::walls
