#pragma once
// The cantilever-wall program's main window: the wall window with the program's shape and design
// modes and its data file ".quz". Created and freed by the program's driver, once per run.

#include "DUvu_Base.h"
#include "WallMain.h"

class TLayer_DUvu_TvarZdi;
class TLayer_DUvuDimenzace;

namespace velt::duvu {

inline constexpr char kDUvuAppName[] = "QEL_DUvu";
// The converter of old DOS data, in the converter folder.
inline constexpr char kDUvuConverter[] = "CorvelDos";

class TForm_Main : public walls::TForm_WallMain {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TUZedBase* GetDocument() const { return static_cast<TUZedBase*>(GetWallDocument()); }
  void SetDocument(std::unique_ptr<TUZedBase> Document) { SetWallDocument(std::move(Document)); }

  TLayer_DUvu_TvarZdi* ShapeLayer() const;
  TLayer_DUvuDimenzace* DesignLayer() const;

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

}  // namespace velt::duvu
