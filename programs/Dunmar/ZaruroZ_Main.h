#pragma once
// The zaruro-wall program's main window: the wall window with the materials of the blocks'
// fill before the shape, the block shape and joint design modes, the data file ".qga" and the
// hand-over of the block wall to slope stability. Created and freed by the program's driver,
// once per run.

#include "WallMain.h"
#include "ZaruroZ_Dimenzace.h"
#include "ZaruroZ_TvarZdi.h"
#include "Zaruro_Base.h"

#include <memory>

namespace velt::zaruro {

inline constexpr char kZaruroAppName[] = "QEL_Zaruro";

class TForm_Main : public walls::TForm_WallMain {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TZaruroBase* GetDocument() const { return static_cast<TZaruroBase*>(GetWallDocument()); }
  void SetDocument(std::unique_ptr<TZaruroBase> Document) { SetWallDocument(std::move(Document)); }
  TLayer_Zaruro_TvarZdi* ShapeLayer() const { return static_cast<TLayer_Zaruro_TvarZdi*>(LayerTvarZdi); }
  TLayer_ZaruroDimenzace* DesignLayer() const { return static_cast<TLayer_ZaruroDimenzace*>(LayerDimenzace); }

 protected:
  TQelLayer* CreateShapeLayer(TGDESchemaLayers& Layers) override;
  TQelNastaveni* ShapeSettings() override;
  TLayer_SpocteneSily* CreateDesignLayer(TGDESchemaLayers& Layers) override;
  void BindProgramLayers(TTLWallBase* Document) override;
  QWidget* CreateShapeFrame(QWidget* Parent) override;
  QWidget* CreateDesignFrame(QWidget* Parent) override;
  QWidget* CreateMaterialFrame(QWidget* Parent) override;
  void SetShapeFrame(QWidget* Frame) override;
  void SetDesignFrame(QWidget* Frame) override;
  void AddShapePage(TSubForm_NastaveniKresby& Frame) override;
};

}  // namespace velt::zaruro
