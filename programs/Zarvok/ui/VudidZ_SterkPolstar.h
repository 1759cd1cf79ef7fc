#pragma once
// The gravel-sand cushion input mode of the spread-footing program: its side panel (the check box
// that enters the cushion, its overhang and thickness, and its soil) and its two canvas layers,
// the plan outline with the overhang dimension and the section rectangle with the thickness
// dimension, both editable in place. The main window creates the panel and the layers, binds them
// to its document and registers the panel in both layers while the mode is shown. Main thread
// only.

#include "QLZ_LayerUi.h"
#include "VudidN_SterkPolstar.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TFloatEdit;
class TFloatRangeAttr;
class TQLBase;
class TVudidBase;
class TSubForm_Vudid_SterkPolstar;

// What the two cushion layers share: the document, the open panel, the settings, and the edit
// of their one dimension.
class TLayer_Vudid_SterkPolstar : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vudid_SterkPolstar)
 public:
  explicit TLayer_Vudid_SterkPolstar(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_SterkPolstar() override;

  void SetDocument(TVudidBase* Value);
  TVudidBase* GetDocument() const { return Document; }

  // One item, the cushion, while it is entered.
  std::int32_t GetItemCount() override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t, std::int32_t) override { return true; }
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  // The cushion frame's fields' range.
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;

  std::unique_ptr<TNastaveniVudid_SterkPolstar> Settings;
  TSubForm_Vudid_SterkPolstar* Frame = nullptr;  // the open panel, not owned

 protected:
  // Stores a dimension's new value through Set, then the open panel reloads and applies it (the
  // outline follows, the document is modified) and the schema is redrawn.
  void StoreDimension(const std::function<void()>& Set);
  // The pen colour of the layer's own lines: Colour while the layer is active or the whole
  // model is shown, else the inactive colour.
  TColor Shown(TColor Colour) const;

  TVudidBase* Document = nullptr;  // not owned

 private:
  std::unique_ptr<TFloatRangeAttr> Range;
};

// The plan: the outline (a circle for the circular types) and the overhang dimension. Its outline
// takes the section layer's cushion colour (Rez, set by the main window).
class TLayer_Vudid_SterkPolstar_Pudorys : public TLayer_Vudid_SterkPolstar {
  VELT_POLY_ITEM(TLayer_Vudid_SterkPolstar_Pudorys)
 public:
  using TLayer_Vudid_SterkPolstar::TLayer_Vudid_SterkPolstar;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;

  TLayer_Vudid_SterkPolstar* Rez = nullptr;  // not owned
};

// The section in the footing's x direction, depth downwards: the rectangle from hz to hz + h_sp,
// hatched with its soil's pattern when the fill is on, and the thickness dimension.
class TLayer_Vudid_SterkPolstar_Rez : public TLayer_Vudid_SterkPolstar {
  VELT_POLY_ITEM(TLayer_Vudid_SterkPolstar_Rez)
 public:
  using TLayer_Vudid_SterkPolstar::TLayer_Vudid_SterkPolstar;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  // X from the cushion's left to its right edge.
  void Extent(double& Left, double& Right) const;
};

class TSubForm_Vudid_SterkPolstar : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vudid_SterkPolstar(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void LoadControls();
  void StoreControls();
  void UpdateEnabled();
  // The controls into the cushion, its outline recomputed, the document modified.
  void ApplyChanges();

  // The layers refreshed after a change (both set by the main window).
  TLayer_Vudid_SterkPolstar* LayerPudorys = nullptr;
  TLayer_Vudid_SterkPolstar* LayerRez = nullptr;

  QCheckBox* CB_ZadatSterkPolstar;
  QGroupBox* GB_SterkPolstar;
  TFloatEdit* FE_d_sp;
  TFloatEdit* FE_h_sp;
  QLabel* IL_U_d_sp;
  QLabel* IL_U_h_sp;
  QComboBox* CX_SeznamZemin;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FillSoils();
  void Changed();
  void RefreshLayers();

  TVudidBase* Document = nullptr;  // not owned
  bool Updating = false;
};
