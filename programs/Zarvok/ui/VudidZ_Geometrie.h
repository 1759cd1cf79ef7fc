#pragma once
// The geometry input mode of the spread-footing program: its side panel, in which the footing
// type and every dimension of the footing are entered. The panel keeps the geometry consistent
// while values change (overall dimensions from the overhangs, equal overhangs of the centric
// types, an upper step that fits on the slab, diameters that nest), shows only the edits the
// chosen type uses, and opens the size design and the geometry help. The main window creates
// it, binds it to its document and tells it how to reach the window's type-dependent modes.
// Main thread only.

#include "KVEntryRange.h"
#include "QLZ_LayerUi.h"
#include "VudidN_Geometrie.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TQLBase;
class TVudidBase;

class TFloatFormatAttr;
class TFloatRangeAttr;
class TSubForm_Vudid_Geometrie;

// What the two geometry layers share: the document, the open frame, the settings, the range of
// their dimensions and the storing of an edited one. An edited dimension changes the record by
// the frame's rules; the frame then shows it and the drawings are redrawn.
class TLayer_Vudid_Geometrie : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vudid_Geometrie)
 public:
  explicit TLayer_Vudid_Geometrie(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_Geometrie() override;

  void SetDocument(TVudidBase* Value);
  TVudidBase* GetDocument() const { return Document; }
  // One item, the footing, while a document is bound.
  std::int32_t GetItemCount() override;

  std::unique_ptr<TNastaveniVudid_Geometrie> Settings;
  TSubForm_Vudid_Geometrie* Frame = nullptr;  // the open frame, not owned

 protected:
  // The edited value is in the record: the frame shows and applies it, or the plan points follow.
  void Stored();
  // Colour while the layer is active or the whole model is shown, else the inactive colour.
  TColor Shown(TColor Colour) const;
  TFloatRangeAttr* Range(double Min);
  // The range of a dimension that has a field of the frame: the field's.
  TFloatRangeAttr* Range(const velt::TEntryRange& Field);

  TVudidBase* Document = nullptr;  // not owned

 private:
  std::unique_ptr<TFloatRangeAttr> FRange;
};

// The plan: slab, column and upper step (circles for the circular types) with fifteen dimensions,
// those of the footing's type shown. Its structure takes the section layer's colour (Rez).
class TLayer_Vudid_Geometrie_Pudorys : public TLayer_Vudid_Geometrie {
  VELT_POLY_ITEM(TLayer_Vudid_Geometrie_Pudorys)
 public:
  explicit TLayer_Vudid_Geometrie_Pudorys(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_Geometrie_Pudorys() override;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override { return Document ? 15 : 0; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatFormatAttr* GetDimensionFormat(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  // The geometry frame's field of each dimension.
  TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  TLayer_Vudid_Geometrie* Rez = nullptr;  // not owned

 private:
  std::unique_ptr<TFloatFormatAttr> FFormat;
};

// The section in x, depth downwards: the existing and the finished terrain, slab, step and column,
// with the dimensions hz, t, d and (stepped types) tv.
class TLayer_Vudid_Geometrie_Rez : public TLayer_Vudid_Geometrie {
  VELT_POLY_ITEM(TLayer_Vudid_Geometrie_Rez)
 public:
  using TLayer_Vudid_Geometrie::TLayer_Vudid_Geometrie;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override { return Document ? 4 : 0; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  // The slab's left and right edge.
  void SlabEdges(double& Left, double& Right) const;
};

class TSubForm_Vudid_Geometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vudid_Geometrie(QWidget* Parent = nullptr);

  // Binds the panel and fills the type list.
  void SetDocument(TQLBase* Value) override;
  void Refresh() override { LoadControls(); ArrangeControls(); }
  TVudidBase* GetDocument() const { return Document; }

  void LoadControls();
  // The edits and the type into the record; then the window's type-dependent modes follow.
  void StoreControls();
  // The edits into the record, the plan points recomputed, the edits arranged for the type.
  void ApplyChanges();
  // Shows, hides and enables the edits the chosen type uses, in the type's row order, and sets
  // the values the type implies into the edits.
  void ArrangeControls();
  // After a change of the type: an upper step wider than its slab gets a slab 1.5 times its
  // overhangs, a column wider than its circle half the circle.
  void AdjustForType();
  // A circular footing takes no surcharges: they go, with a message.
  void DropSurchargesForCircle();

  // Handlers of the edits (also called by the tests as the edits call them).
  void FE_xChangedValue();
  void FE_yChangedValue();
  void FE_cxChangedValue();
  void FE_cyChangedValue();
  void FE_PrumerSloupuChangedValue();
  void FE_a_b(TFloatEdit* Sender);
  void FE_ChangedValue();
  void CX_TypVudidChange();
  void BB_NapovedaClick();
  // The size design on a copy of the geometry: OK keeps the design, anything else puts the copy
  // back. True when the dialog was closed with OK.
  bool ShowSizeDesignDialog();
  void BB_NavrhRozmeruClick();

  // The main window's type-dependent modes follow the type; the load mode opens.
  std::function<void()> OnTypeChanged;
  std::function<void()> OnOpenLoads;
  // After the size design was kept: the drawings fit the new size.
  std::function<void()> OnSizeDesigned;
  // The drawings redrawn after a change (both set by the main window).
  std::function<void()> OnRedraw;

  QComboBox* CX_TypVudid = nullptr;
  QGroupBox* GB_ZakladniRozmery = nullptr;
  QGroupBox* GB_ExcentrickaPatka = nullptr;
  QGroupBox* GB_Zalozeni = nullptr;
  QPushButton* BB_NavrhRozmeru = nullptr;
  QPushButton* BB_Napoveda = nullptr;
  TFloatEdit *FE_x, *FE_y, *FE_t, *FE_tv, *FE_PrumerSloupu, *FE_cx, *FE_cy, *FE_Alfa;
  TFloatEdit *FE_ax, *FE_ay, *FE_bx, *FE_by, *FE_DelkaPasu, *FE_avx, *FE_avy, *FE_bvx, *FE_bvy;
  TFloatEdit *FE_Prumer_d, *FE_Prumer_dv;
  TFloatEdit *FE_hz, *FE_d, *FE_gama_Nadlozi, *FE_gama_m_Vudid, *FE_gama_m_Nadlozi;

  // Whether an edit's row (label, edit and unit) is shown.
  bool RowShown(const TFloatEdit* Edit) const;

 private:
  struct TRow {
    QWidget* Label;
    QLabel* Unit;
  };
  TFloatEdit* AddEdit(QGroupBox* Group, QGridLayout* Grid, int Row, const char* Caption, double Min, double Max,
                      int UnitNumber, const char* UnitName, const std::function<void(TFloatEdit*)>& Handler);
  void ShowRow(TFloatEdit* Edit, bool Shown);
  void Redraw();

  std::map<const TFloatEdit*, TRow> FRows;
  QGridLayout* FRozmery = nullptr;
  TVudidBase* Document = nullptr;  // not owned
  bool Updating = false;
};
