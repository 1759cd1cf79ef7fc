#pragma once
// The abutment's wings mode: the wing type and the dimensions of one wing (both for the symmetric
// types, the one of the chosen tab for the asymmetric ones). The plan layer draws both wings on
// the plan with their thickness and footing dimensions, the section layer the side view of one
// wing with its dimensions; most dimensions can be changed on the drawing. Main thread only.

#include "QLN_Radky.h"
#include "VizivZ_Layer.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabBar;
class TFloatEdit;
class TIndexLabel;
class TSubForm_Viziv_Kridla;
class TVizivGeometrie;
class TLayer_Viziv_Kridla_Rez;
struct TXYPt;

class TNastaveniViziv_Kridla : public TNastaveniVizivVrstva {
  VELT_CLASS(TNastaveniViziv_Kridla)
  TNastaveniViziv_Kridla();

  TColor BarvaKridla = 0;

 protected:
  std::vector<TDrawFlags*> FlagFields() override { return {&CelkoveKoty, &PodrobneKoty}; }
  TColours ColourFields() override;
};

// One dimension of a wings layer: its value's field, its line and its editor range.
struct TVizivWingDimension {
  double* Field = nullptr;
  TXYPt A{0, 0}, B{0, 0};
  bool Vertical = false;
  double Min = 0.05, Max = 1e99;
  bool IncludeMin = true;
};

class TLayer_Viziv_Kridla : public TLayer_Viziv {
 public:
  using TLayer_Viziv::TLayer_Viziv;

  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // The layer's dimensions in index order.
  virtual std::vector<TVizivWingDimension> Dimensions() = 0;
  // The right wing is the one shown: an asymmetric type, the panel open on its second tab.
  bool RightTab() const;

  std::unique_ptr<TNastaveniViziv_Kridla> Settings;
  TSubForm_Viziv_Kridla* Frame = nullptr;  // while the mode is shown
  TLayer_Viziv_Kridla* Other = nullptr;    // redrawn with this layer
  TLayer_Viziv_Kridla_Rez* Rez = nullptr;  // whose wing colour both layers take

 protected:
  bool DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max, bool& IncludeMax) override;
  TColor WingColour() const;
};

class TLayer_Viziv_Kridla_Pudorys : public TLayer_Viziv_Kridla {
  VELT_POLY_ITEM(TLayer_Viziv_Kridla_Pudorys)
 public:
  explicit TLayer_Viziv_Kridla_Pudorys(TPolyCollectionAdapter* Adapter);
  std::vector<TVizivWingDimension> Dimensions() override;

 protected:
  void DrawBody(velt::TWorld& World) override;
};

class TLayer_Viziv_Kridla_Rez : public TLayer_Viziv_Kridla {
  VELT_POLY_ITEM(TLayer_Viziv_Kridla_Rez)
 public:
  explicit TLayer_Viziv_Kridla_Rez(TPolyCollectionAdapter* Adapter);
  std::vector<TVizivWingDimension> Dimensions() override;

 protected:
  void DrawBody(velt::TWorld& World) override;
};

// The back face of the abutment in plan coordinates (x = 0 at the heel's back edge). Internal
// error 2 of "VizivZ_Kridla" for a shape type outside 1..4.
double VizivPlanBackFace(const TVizivGeometrie& Geometry);
// The outlines of the wings on the plan: per wing the polylines in drawing order (right wing
// first) and whether each belongs to the right wing.
struct TVizivWingPlanLine {
  std::vector<TXYPt> Points;
  bool Right = false;
  bool Closed = false;
};
std::vector<TVizivWingPlanLine> VizivWingPlan(const TVizivGeometrie& Geometry);

class TSubForm_Viziv_Kridla : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_Kridla(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void LoadControls();
  void StoreControls();
  void ArrangeControls();
  void UpdateRanges();
  void UpdateReduction();
  void Apply();
  std::int32_t GetWingType() const;
  // The wing the edits show: the left one unless an asymmetric type shows its second tab.
  bool RightWing() const;
  void TypeClick();
  void ValueChanged();
  void TabChanged();

  TVizivBase* Document = nullptr;
  TLayer_Viziv_Kridla* LayerPudorys = nullptr;
  TLayer_Viziv_Kridla* LayerRez = nullptr;
  bool Updating = false;

  QGroupBox* RB_TypKridla;
  std::vector<QRadioButton*> TypeItems;
  QTabBar* TC_GeometrieKridla;
  QWidget *PN_1, *PN_2, *PN_3;
  TFloatEdit *FE_a1, *FE_a2, *FE_v1, *FE_v2, *FE_s, *FE_d1, *FE_d2, *FE_t, *FE_SirkaZeminy,
      *FE_RedukVyskaProDimenzaci;
  std::vector<QWidget*> LabelsT, LabelsReduk;
  QCheckBox* CB_RedukProDimenzaci;
  QGroupBox* GB_Parametry;
  QCheckBox* CB_DobetonovatKOpere;
  QLabel* IM_Schema;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void InvalidateLayers();
  void RefreshLayers();
  QButtonGroup* group_;
};

// The wing type's schema picture: the abutment's plan with its wings, named by their fields.
QImage VizivWingsPicture(std::int32_t WingType, int Width, int Height);

class TSubForm_NastaveniViziv_KridlaRez : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_KridlaRez(TLayer_Viziv_Kridla_Rez* Layer, TQLBase* Document, QWidget* Parent);
};

class TSubForm_NastaveniViziv_KridlaPudorys : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_KridlaPudorys(TLayer_Viziv_Kridla_Pudorys* Layer, TQLBase* Document, QWidget* Parent);
};
