#pragma once
// The abutment's bridge-loads mode: the panel with the bearing's position and height, the
// transition slab's position and the reactions with their coefficients, and the layer that draws
// the bearing on the section with the three positions as editable dimensions. Main thread only.

#include "QLN_Radky.h"
#include "VizivZ_Layer.h"

#include <QWidget>

class TFloatEdit;
class TSubForm_Viziv_Zatizeni;

class TNastaveniViziv_Zatizeni : public TNastaveniVizivVrstva {
  VELT_CLASS(TNastaveniViziv_Zatizeni)
  TNastaveniViziv_Zatizeni();

  TColor BarvaLoziska = 0;

 protected:
  std::vector<TDrawFlags*> FlagFields() override { return {&CelkoveKoty, &PodrobneKoty}; }
  TColours ColourFields() override;
};

class TLayer_Viziv_Zatizeni : public TLayer_Viziv {
  VELT_POLY_ITEM(TLayer_Viziv_Zatizeni)
 public:
  explicit TLayer_Viziv_Zatizeni(TPolyCollectionAdapter* Adapter);

  std::int32_t GetDimensionCount(std::int32_t Item) override { return Item == 0 && Document ? 3 : 0; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  // The bearing point: a1 behind the shelf's front edge (point 11), Vyska above it.
  TXYPt Bearing() const;

  std::unique_ptr<TNastaveniViziv_Zatizeni> Settings;
  TSubForm_Viziv_Zatizeni* Frame = nullptr;  // while the mode is shown

 protected:
  void DrawBody(velt::TWorld& World) override;
  bool DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max, bool& IncludeMax) override;

 private:
  TXYPt Point11() const;
};

class TSubForm_Viziv_Zatizeni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_Zatizeni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void LoadValues();
  void StoreValues();
  void Apply();
  void ValueChanged();

  TVizivBase* Document = nullptr;
  TLayer_Viziv_Zatizeni* Layer = nullptr;
  bool Updating = false;
  TFloatEdit *FE_a1, *FE_Vyska, *FE_a2;
  TFloatEdit *FE_Stale_Svis, *FE_NahodDlouhod_Svis, *FE_NahodKratkod_Svis, *FE_NahodKratkod_Vodor, *FE_PrechVavov_Svis,
      *FE_PrechVavov_Vodor;
  TFloatEdit *FE_KoefStale, *FE_KoefNahodDlouhod, *FE_KoefNahodKratkod, *FE_KoefPrechVavov;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // Each edit with its field, in the panel's order.
  std::vector<std::pair<TFloatEdit*, double*>> Fields() const;
};

class TSubForm_NastaveniViziv_Zatizeni : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_Zatizeni(TLayer_Viziv_Zatizeni* Layer, TQLBase* Document, QWidget* Parent);
};
