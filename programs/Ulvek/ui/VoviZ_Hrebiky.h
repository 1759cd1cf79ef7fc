#pragma once
// The input mode "Hřebíky" of the soil-nailing program: the nail rows (depth of the heads, bottom
// of the excavation lift, length, diameter, spacing, pull-out resistance) in a grid with buttons
// to add, edit and delete them, the inclination common to all nails and whether the heads are
// anchored in the facing, and the warning of broken construction rules. The canvas layer draws
// every row as a nail with its head plate, its lift line and its length, which can be typed in
// place; the settings page edits how the layer draws.
//
// The first row can be neither selected nor deleted. A row's Flags hold its input state, shared
// by the panel and the layer: bit 0 the current row, bit 1 selected, bit 2 marked for deletion
// while the question is open. Every change ends in the document's NailsChanged.
//
// The main window creates the layer with its schema and the panel when the mode is chosen, links
// them and hands both the document. Main thread only.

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
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TSubForm_Hrebiky;
class TVovi;
class TVoviBase;
class TVoviList;

namespace velt::report {
class IVeltVystupPreview;
}

inline constexpr std::uint8_t kVoviAktualni = 1u << 0;
inline constexpr std::uint8_t kVoviVybrany = 1u << 1;
inline constexpr std::uint8_t kVoviMazany = 1u << 2;

class TLayer_Hrebiky : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Hrebiky)
 public:
  explicit TLayer_Hrebiky(TPolyCollectionAdapter* Adapter);
  ~TLayer_Hrebiky() override;

  void SetDocument(TVoviBase* Value) { Document = Value; }
  // One item per nail row, item i the row at list index i + 1.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // The nail's length, typed in place from 0.05 to 100 m; another dimension than 0 is an internal
  // error of "VoviZ_Hrebiky".
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  TVovi* Row(std::int32_t Item) const;
  bool OwnColours() const { return Active() || KreslitZadani; }

  std::unique_ptr<TNastaveni_Hrebiky> Settings;
  std::unique_ptr<TFloatRangeAttr> DimensionRange;
  TVoviBase* Document = nullptr;
  TSubForm_Hrebiky* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Hrebiky : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Hrebiky(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  TVoviList* Rows() const;

  // The inclination and the anchored heads into the list.
  void SaveCommon();
  // After a change of the rows: the common values stored, the document told, the controls set.
  void DataChanged();
  void UpdateControls();
  // The focus flag moves to the row at list index Index.
  void FocusVovi(std::int32_t Index);
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawItem(std::int32_t Item);
  void RedrawLayer();
  void RefreshRows();

  void FE_SklonHrebikuChangedValue();
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_PodrobneClick();

  // Shows a preview; by default its own window.
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Title)> OnShowPreview;

  TVoviBase* Document = nullptr;
  TLayer_Hrebiky* Layer = nullptr;
  bool Updating = false;

  TFloatEdit* FE_SklonHrebiku;
  QCheckBox* CB_KotvenaHlava;
  QLabel* LA_ZasadyPoruseny;
  QPushButton* BB_Podrobne;
  TCellGrid* CG_Hrebiky;
  TFloatEditCell* FC_Cells[6];
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The page "Hřebíky" of the drawing settings.
class TSubForm_NastaveniHrebiky : public velt::vovi::TVoviSettingsPage {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniHrebiky(QWidget* Parent = nullptr);
  void Setup(TLayer_Hrebiky* ALayer, TQLBase* ADocument);
  void LoadControls() override;
  void CB_CelkoveKotyClick();
  void ControlsChanged() override { CB_CelkoveKotyClick(); }

  TLayer_Hrebiky* Layer = nullptr;
  QPushButton* BB_BarvaHrebiky;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QPushButton* BB_BarvaEtaze;
  QCheckBox* CB_KreslitPopis;
  QPushButton* BB_BarvaPopisu;
};
