#pragma once
// The prefabricated-wall program's main window: the wall window without the mode "Materiál", with
// the block shape and joint design modes, the data file ".qpz" and the hand-over of the block
// wall to slope stability. Created and freed by the program's driver, once per run.

#include "VAdaZ_Dimenzace.h"
#include "VAdaZ_TvarZdi.h"
#include "VAda_Base.h"
#include "WallMain.h"

#include <memory>

namespace velt::vada {

inline constexpr char kVAdaAppName[] = "QEL_VAda";
inline constexpr char kVAdaTooFewBlocks[] = "Pro dimenzaci musí být zadány minimálně 2 bloky!\rOpravte zadání!";

class TForm_Main : public walls::TForm_WallMain {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TPZedBase* GetDocument() const { return static_cast<TPZedBase*>(GetWallDocument()); }
  void SetDocument(std::unique_ptr<TPZedBase> Document) { SetWallDocument(std::move(Document)); }
  TLayer_VAda_TvarZdi* ShapeLayer() const { return static_cast<TLayer_VAda_TvarZdi*>(LayerTvarZdi); }
  TLayer_VAdaDimenzace* DesignLayer() const { return static_cast<TLayer_VAdaDimenzace*>(LayerDimenzace); }

 protected:
  TQelLayer* CreateShapeLayer(TGDESchemaLayers& Layers) override;
  TQelNastaveni* ShapeSettings() override;
  TLayer_SpocteneSily* CreateDesignLayer(TGDESchemaLayers& Layers) override;
  void BindProgramLayers(TTLWallBase* Document) override;
  QWidget* CreateShapeFrame(QWidget* Parent) override;
  QWidget* CreateDesignFrame(QWidget* Parent) override;
  void SetShapeFrame(QWidget* Frame) override;
  void SetDesignFrame(QWidget* Frame) override;
  void AddShapePage(TSubForm_NastaveniKresby& Frame) override;
  // The design of joints needs a joint: two blocks at least.
  bool CanEnterMode(std::int32_t Mode) override;
};

}  // namespace velt::vada
