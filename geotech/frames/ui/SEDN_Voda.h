#pragma once
// The groundwater layer of the settlement-based programs and its page in the drawing-settings
// frame: whether the layer draws its dimensions, the water table ("HPV") and the incompressible
// subsoil, and in which colours. The layer owns its settings; the page edits them in place and
// marks the layer's document modified. Main thread only.

#include "QLZ_LayerUi.h"
#include "SED_NastaveniVoda.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TQLBase;

class TFloatRangeAttr;

// The base id of the layer's report-text unit "OBI_SEDZ_VODA_PAS": text 1 the water table's
// caption "HPV", text 2 the incompressible subsoil's "NP".
extern std::int32_t SedZVodaTextBase;

// Item 0 the water table, item 1 the incompressible subsoil of the active stage, each a line
// across the document's horizontal limits; their depths are dimensioned (and edited in place)
// while the layer is active or every layer draws as active.
class TLayer_SED_Voda : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SED_Voda)
 public:
  explicit TLayer_SED_Voda(TPolyCollectionAdapter* Adapter);
  ~TLayer_SED_Voda() override;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  // Stores the depth; the frame, when one is bound, shows it again (its Refresh).
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  bool OwnColours() const;

  TQLBase* Document = nullptr;  // not owned; set by the main window
  TQelFrame* Frame = nullptr;   // the water frame while its mode is shown
  std::unique_ptr<TNastaveniSED_Voda> Settings;

 private:
  std::unique_ptr<TFloatRangeAttr> FRange;
};

class TSubForm_NastaveniSED_Voda : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniSED_Voda(QWidget* Parent = nullptr);

  // The layer redrawn on a change, its settings and the document marked modified; held as the
  // general kinds so that a window taking only the settings page does not take the water drawing.
  void Setup(TQelLayer* Layer, TNastaveniSED_Voda* Settings, TQLBase* Document);

  TQelLayer* Layer = nullptr;
  TNastaveniSED_Voda* Settings = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;

  void LoadControls();
  // The Always switches and the colours from the controls (the WhenActive switches stay).
  void StoreControls();
  void SetModified();
  // The colour dialog on one of the settings' colours; on OK the layer is redrawn and the
  // document modified, on cancel nothing changes.
  void ChooseColor(std::int32_t& Color);

  QGroupBox* GB_KresleniHPV;
  QLabel* L_Koty;
  QLabel* L_HPV;
  QLabel* L_NP;
  QCheckBox* CB_KreslitKoty;
  QCheckBox* CB_KreslitHPV;
  QCheckBox* CB_KreslitNP;
  QPushButton* BB_BarvaKoty;
  QPushButton* BB_BarvaHPV;
  QPushButton* BB_BarvaNP;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void CB_KreslitHPVClick();
};
