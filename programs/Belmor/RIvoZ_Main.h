#pragma once
// The gravity-wall program's main window: the wall window with the program's shape and design
// modes and its data file ".qtz". Created and freed by the program's driver, once per run.

#include "RIvo_Base.h"
#include "WallMain.h"

class TLayer_RIvo_TvarZdi;
class TLayer_RIvoDimenzace;

namespace velt::rivo {

inline constexpr char kRIvoAppName[] = "QEL_RIvo";
// The converter of old DOS data, in the converter folder.
inline constexpr char kRIvoConverter[] = "BelmorDos";

class TForm_Main : public walls::TForm_WallMain {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TTZedBase* GetDocument() const { return static_cast<TTZedBase*>(GetWallDocument()); }
  void SetDocument(std::unique_ptr<TTZedBase> Document) { SetWallDocument(std::move(Document)); }

  TLayer_RIvo_TvarZdi* ShapeLayer() const;
  TLayer_RIvoDimenzace* DesignLayer() const;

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
};

}  // namespace velt::rivo
