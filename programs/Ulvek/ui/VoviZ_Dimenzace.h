#pragma once
// The input mode "Dimenzace" of the soil-nailing program: the facing-design variants of the active
// stage as tabs (the vertical strip along the face or the horizontal strip at one nail row), the
// checked sections of the variant shown, how its results are drawn, and the detailed report. The
// variant shown is designed again after every change of its options.
//
// The design layer replaces the model drawing by four columns side by side: the structure with
// its terrain, interfaces, water and nails; the load on the strip with its static scheme; the
// bending moment; and the shear force. It draws copies of the variant's curves that the frame
// hands it after each design, so drawing, zooming and printing never design again. The settings
// page edits the layer's thirteen colours.
//
// The main window links the layer to the frame while the mode is shown. Main thread only.

#include "GeomFramework.h"
#include "QLZ_GrSupp.h"
#include "QLZ_LayerUi.h"
#include "VoviN_Nastaveni.h"
#include "VoviZ_Supp.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TCellGrid;
class TCheckCell;
class TFloatEditCell;
class TIntEdit;
class TQLRadaBodu;
class TSubForm_Dimenzace;
class TTextEditCell;
class TVoviBase;
class TVoviDimenzace;
class TVoviFaze;

namespace velt {
class TSchemaView;
struct TKresbaVysledkuControls;
namespace report {
class IVeltVystupPreview;
}
}  // namespace velt

class TLayerVoviDimenzace : public TQelLayer {
  VELT_POLY_ITEM(TLayerVoviDimenzace)
 public:
  explicit TLayerVoviDimenzace(TPolyCollectionAdapter* Adapter);
  ~TLayerVoviDimenzace() override;

  void SetDocument(TVoviBase* Value) { Document = Value; }
  // The frame served; nullptr frees the curves too.
  void SetFrame(TSubForm_Dimenzace* Value);
  // Five items while the layer serves a frame with a current variant: a mark fixing the extent,
  // then the structure, the load, the moment and the shear-force column.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // Copies of the variant's load, moment and shear-force curves; nullptr drops them.
  void SetCurves(const TVoviDimenzace* Variant);
  // The one value extent of both courses under "Sr&ovnat měřítko": the largest magnitude of the
  // moment (rounded to a whole number) and of the shear force, doubled after rounding up to a
  // step of the scale; -1 without either course.
  static std::int32_t CommonExtent(const TQLRadaBodu* Moment, const TQLRadaBodu* Shear);
  // Column K (1 to 4) of the drawing inside the shown rectangle Shown of the whole area Whole.
  static TXYRect Column(const TXYRect& Shown, const TXYRect& Whole, std::int32_t K);

  std::unique_ptr<TNastaveniDimenzace> Settings;
  TVoviBase* Document = nullptr;
  TSubForm_Dimenzace* Frame = nullptr;
  std::unique_ptr<TQLRadaBodu> Zatizeni, Moment, Posouvajici;

 private:
  void DrawStructure(velt::TWorld& World, const TXYRect& Col, std::uint32_t Style, const velt::TColorSet& Colours);
  void DrawLoad(velt::TWorld& World, const TXYRect& Col, std::uint32_t Style, const velt::TColorSet& Colours);
  void DrawColumnTitle(velt::TWorld& World, std::int32_t K, const TXYRect& Col, const std::string& First,
                       const std::string& Second);
  void SetLabelFont(velt::TWorld& World);
  double axis_ = 1;
};

class TSubForm_Dimenzace : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dimenzace(QWidget* Parent = nullptr);
  ~TSubForm_Dimenzace() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { RecomputeDesign(); }
  TVoviFaze* Stage() const;
  TVoviDimenzace* CurrentVariant() const;
  std::int32_t CurrentVariantNumber() const;

  void RebuildTabs();
  void SelectVariant(std::int32_t K);
  void StoreVariantOptions();
  void UpdateSectionButtons();
  void RecomputeDesign();
  // The view's border for the label size (2, 10, 10, 16), (2, 12, 10, 16) or (2, 15, 15, 16) mm.
  void ApplyLabelBorder();

  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void BB_PodrobneClick();
  void DirectionChanged();
  void DrawingChanged(bool LabelSize);
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Title)> OnShowPreview;

  TVoviBase* Document = nullptr;
  TLayerVoviDimenzace* Layer = nullptr;
  velt::TSchemaView* View = nullptr;
  bool Loading = false;

  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QTabBar* TC_Posouzeni;
  QPushButton* BB_Podrobne;
  QGroupBox* GB_Dimenzace;
  QRadioButton* RB_SvislaVyztuz;
  QRadioButton* RB_VodorovnaVystuz;
  QLabel* LA_HrebikCislo;
  TIntEdit* IE_HrebikCislo;
  TCellGrid* CG_Rezy;
  std::unique_ptr<TFloatEditCell> FC_Cells[6];
  std::unique_ptr<TCheckCell> CC_Maximum;
  std::unique_ptr<TTextEditCell> TC_Vyhovuje;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QGroupBox* GB_Desktop;
  QRadioButton* RB_KreslitVsechnyHodnoty;
  QRadioButton* RB_NereslitHodnoty;
  QRadioButton* RB_KreslitVyznamneHodnoty;
  QCheckBox* CB_Srafovat;
  QCheckBox* CB_SrovnatMeritko;
  QCheckBox* CB_PrubehySilne;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;

 protected:
  void showEvent(QShowEvent* Event) override;
  // The controls of the result drawing's options.
  velt::TKresbaVysledkuControls KresbaControls() const;
};

// The page "Dimenzace" of the drawing settings.
class TSubForm_NastaveniVovi_Dimenzace : public velt::vovi::TVoviSettingsPage {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVovi_Dimenzace(QWidget* Parent = nullptr);
  void Setup(TLayerVoviDimenzace* ALayer, TQLBase* ADocument);
  void LoadControls() override;

  TLayerVoviDimenzace* Layer = nullptr;
  // In the order of the settings' colours.
  QPushButton* BB_Barva[13];
};
