#pragma once
// The bridge-abutment program's window: the wall window with the abutment's section beside its
// plan (one schema, two views), the modes of the wings, the foundation steps and the bridge loads
// after the geometry, the abutment's verification and design, and the frame layers that mark the
// view with the focus. Each view shows only the layers of its drawing. Main thread only.

#include "ViewFrameLayer.h"
#include "WallMain.h"

#include <memory>
#include <vector>

class QSplitter;
class TLayer_Viziv_Dimenzace;
class TLayer_Viziv_Geometrie_Pudorys;
class TLayer_Viziv_Geometrie_Rez;
class TLayer_Viziv_Kridla_Pudorys;
class TLayer_Viziv_Kridla_Rez;
class TLayer_Viziv_Material;
class TLayer_Viziv_Posouzeni;
class TLayer_Viziv_StupneZakl_Pudorys;
class TLayer_Viziv_StupneZakl_Rez;
class TLayer_Viziv_Zatizeni;
class TVizivBase;

// The frames around the view that has the focus: one on the section, one on the plan.
class TLayer_VizivMain : public TLayer_ViewFrame {
 public:
  explicit TLayer_VizivMain(TPolyCollectionAdapter* Adapter);
};

class TLayer_VizivMainRez : public TLayer_VizivMain {
  VELT_POLY_ITEM(TLayer_VizivMainRez)
 public:
  explicit TLayer_VizivMainRez(TPolyCollectionAdapter* Adapter);
};

class TLayer_VizivMainPudorys : public TLayer_VizivMain {
  VELT_POLY_ITEM(TLayer_VizivMainPudorys)
 public:
  explicit TLayer_VizivMainPudorys(TPolyCollectionAdapter* Adapter) : TLayer_VizivMain(Adapter) {}
};

namespace velt::viziv {

// The abutment's own modes.
enum TVizivMode : std::int32_t {
  kModeKridla = walls::kWallModeCount,
  kModeStupneZakl,
  kModeZatizeni,
};

class TForm_Main : public walls::TForm_WallMain {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  TVizivBase* GetDocument() const;
  void SetDocument(std::unique_ptr<TVizivBase> Document);

  // The views the graphic print and the picture copy take: the section alone in the verification
  // and the design, else the section and the plan.
  std::vector<TSchemaView*> OutputViews() const;
  // The focus mark goes to the section or the plan.
  void SetActiveView(bool Section);
  // Whether a layer is drawn in the section (Section) or in the plan in the current mode.
  bool LayerShown(bool Section, const TCustomGDESchemaLayer* Layer) const;

  TSchemaView* SchemaViewPudorys = nullptr;
  TGDEClient* GDEClientPudorys = nullptr;
  QSplitter* SPL_Vertical = nullptr;

  TLayer_Viziv_Geometrie_Pudorys* LayerGeometriePudorys = nullptr;
  TLayer_Viziv_Geometrie_Rez* LayerGeometrieRez = nullptr;
  TLayer_Viziv_Kridla_Pudorys* LayerKridlaPudorys = nullptr;
  TLayer_Viziv_Kridla_Rez* LayerKridlaRez = nullptr;
  TLayer_Viziv_StupneZakl_Pudorys* LayerStupnePudorys = nullptr;
  TLayer_Viziv_StupneZakl_Rez* LayerStupneRez = nullptr;
  TLayer_Viziv_Zatizeni* LayerZatizeni = nullptr;
  TLayer_Viziv_Material* LayerMaterial = nullptr;
  TLayer_VizivMainRez* LayerMainRez = nullptr;
  TLayer_VizivMainPudorys* LayerMainPudorys = nullptr;

  TLayer_Viziv_Posouzeni* VerificationLayer() const;
  TLayer_Viziv_Dimenzace* DesignLayer() const;

 protected:
  TQelLayer* CreateShapeLayer(TGDESchemaLayers& Layers) override;
  TQelNastaveni* ShapeSettings() override;
  std::vector<TQelNastaveni*> MoreShapeSettings() override;
  std::vector<TQelNastaveni*> TrailingSettings() override;
  TLayer_SpocteneSily* CreateVerificationLayer(TGDESchemaLayers& Layers) override;
  TLayer_SpocteneSily* CreateDesignLayer(TGDESchemaLayers& Layers) override;
  void CreateTopLayers(TGDESchemaLayers& Layers) override;
  void BindProgramLayers(TTLWallBase* Document) override;
  void NameProgramFrames(std::vector<TModeRow>& Modes) override;
  bool ProgramModeLayers(std::int32_t Mode, std::vector<TQelLayer*>& Active) override;
  void AddShapePage(TSubForm_NastaveniKresby& Frame) override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t Mode) override;
  void TextOutputDone() override;
  void ReinitializeWorld() override;
  void CopyPicture(TColorConversions& Conversions) override;
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  std::vector<TCustomStaticSchemaView*> CanvasViews() const override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void CreatePlanView();
  bool ResultMode() const;
};

}  // namespace velt::viziv
