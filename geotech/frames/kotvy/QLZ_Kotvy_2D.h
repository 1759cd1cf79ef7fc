#pragma once
// The anchor input mode: the canvas layer that draws the anchors of the active stage, picks them,
// lets the engineer draw a new anchor as a line and, where heads are given by depth, shows each
// head's depth as a dimension edited in place; the side panel with the table of the anchors and
// the commands Add, Edit and Delete; and the layer's drawing settings.
//
// The program hands the layer and the panel its anchor property set: bit n stands for one anchor
// property and one column. The depth sets (116, 1012) give the head by its depth below the terrain,
// the elevation sets (246, 502) by its x and elevation in a cross-section. Focus, selection and
// deletion marks live in the anchors' flags bytes: the panel writes them, the layer reads them.
//
// The main window creates the panel when the mode is chosen and frees it when it is left; the layer
// lives with the schema and owns its settings. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"
#include "QLZ_ListGrid.h"
#include "QL_Base.h"
#include "QL_Kotvy.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QPushButton;
class QToolBar;
class TCellGrid;
class TFloatRangeAttr;
class TSubForm_Kotvy2D;

using TKotvaProperties = std::uint16_t;
namespace kotva_property {
inline constexpr int kX = 1, kZ = 2, kHloubka = 3, kDelka = 4, kSklon = 5, kVzdal = 6, kPrumer = 8;
inline constexpr int kSila = TQLKotvaList::kDruhSila;
inline constexpr int kModul = 9;
inline constexpr TKotvaProperties kSheetingCheck = 1012, kSheetingDesign = 116, kSlopes = 246, kSlopesDiameter = 502;
}  // namespace kotva_property

inline bool HasProperty(TKotvaProperties Set, int Bit) { return (Set >> Bit) & 1u; }
inline bool IsDepthSet(TKotvaProperties Set) { return Set == 116 || Set == 1012; }
inline bool IsElevationSet(TKotvaProperties Set) { return Set == 246 || Set == 502; }

// Display bits of an anchor's flags, owned by the panel and the layer.
inline constexpr std::uint8_t c_KotvaFocus = 1u << 0;
inline constexpr std::uint8_t c_KotvaSelect = 1u << 1;
inline constexpr std::uint8_t c_KotvaToDelete = 1u << 2;
static_assert((c_KotvaFocus | c_KotvaSelect | c_KotvaToDelete) == TQLKotva::kViewMarks);

// Two heads closer than this in x and in z are one head.
inline constexpr double kSameHeadDistance = 0.05;
// The anchor of the stage (other than Except) whose head lies within kSameHeadDistance of (X, Z),
// nullptr when none; Number gets its index.
TQLKotva* AnchorWithSameHead(const TQLKotvaList& List, const TQLKotva* Except, double X, double Z,
                             std::int32_t& Number);

class TNastaveniKotev : public TQelNastaveni {
  VELT_CLASS(TNastaveniKotev)
  TNastaveniKotev() { Reset(1); }
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Another scheme than 1 or 2 is internal error 4 of "QLZ_Kotvy_2D".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitKotvy, KotovatKotvy, KreslitSourZacatku, KreslitSourKonce, KreslitZnackaKonce,
      KreslitPopisKotev, KreslitCislaKotev;
  TColor BarvaKotvy = 0, BarvaSourZacatkuKotvy = 0, BarvaSourKonceKotvy = 0, BarvaZnackaKonceKotvy = 0,
         BarvaPopisKotvy = 0, BarvaCislaKotvy = 0;
};

// A canvas layer whose items are straight lines from a start to an end (the anchors, and the
// reinforcements of the reinforced-slope program): an item is picked within 1 mm of its line, the
// hand cursor shows over it while the layer is active, a new item is drawn as a line by the
// administrator's entry, and its in-place dimensions take their range from DimensionRange.
class TLayer_LineItems : public TQelLayer {
 public:
  explicit TLayer_LineItems(TPolyCollectionAdapter* Adapter);
  ~TLayer_LineItems() override;

  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // Switches the drawing of a new item on or off; the panel's entry button follows.
  void SetEntry(bool On);
  bool Entry() const { return entry_; }

 protected:
  // Item's line as drawn (the height exaggerated); false when there is no such item.
  virtual bool ItemLine(std::int32_t Item, TXYPt& Start, TXYPt& End) const = 0;
  // The panel's toolbar button of the entry; none without a panel.
  virtual QAction* EntryButton() const = 0;
  // The range of the in-place dimensions: Min to Max, both included.
  TFloatRangeAttr* DimensionRange(double Min, double Max);

 private:
  std::unique_ptr<TFloatRangeAttr> Range;
  bool entry_ = false;
};

class TLayer_Kotvy2D : public TLayer_LineItems {
  VELT_POLY_ITEM(TLayer_Kotvy2D)
 public:
  explicit TLayer_Kotvy2D(TPolyCollectionAdapter* Adapter);
  ~TLayer_Kotvy2D() override;

  void SetDocument(TQLBase* Value);
  TQLBase* GetDocument() const { return Document; }
  TQLKotva* Anchor(std::int32_t Item) const;
  TQLKotvaList* List() const;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  // A line drawn by the administrator: a new anchor from its first point to its second.
  void ItemAdd(const velt::TItemAddInfo& Info) override;

  // One depth dimension per anchor in the depth sets, none in the elevation sets.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;

  // The head and the end of an anchor as world points (y with the height exaggeration).
  void WorldPoints(const TQLKotva& K, TXYPt& Head, TXYPt& End) const;

  TSubForm_Kotvy2D* Frame = nullptr;
  TKotvaProperties Properties = 0;
  std::unique_ptr<TNastaveniKotev> Settings;

 private:
  // An anchor's line runs from its head to its end (WorldPoints); the entry shows on the panel's
  // anchor add button.
  bool ItemLine(std::int32_t Item, TXYPt& Start, TXYPt& End) const override;
  QAction* EntryButton() const override;

  TQLBase* Document = nullptr;
};

class TSubForm_Kotvy2D : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Kotvy2D(QWidget* Parent = nullptr);
  ~TSubForm_Kotvy2D() override;

  void SetDocument(TQLBase* Value) override;
  // Stores the property set and hides the columns it lacks.
  void SetColumns(TKotvaProperties Value);
  void Refresh() override;
  // Switches a running anchor entry off.
  bool CanLeave() override;
  void UpdateButtons();
  void FocusRow(std::int32_t Row);
  std::int32_t CurrentRow() const;
  TQLFaze* Stage() const;
  TQLKotvaList* List() const;
  TQLKotva* AnchorAt(std::int32_t Row) const;
  void RowAdded(std::int32_t Row);
  void RepaintRow(std::int32_t Row);

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void TB_KotvaAddClick();

  TQLBase* Document = nullptr;
  TKotvaProperties Properties = 0;
  TLayer_Kotvy2D* Layer = nullptr;  // set by the main window with the layer's Frame
  bool Updating = false;
  std::function<void(std::int32_t Index)> OnKotvaAdded;
  std::function<void(std::int32_t Index)> OnKotvaDeleted;

  QToolBar* TP_Edit;
  QAction* TB_KotvaAdd;
  QAction* TB_KotvaEdit;
  QAction* TB_KotvaDel;
  TCellGrid* CG_Kotvy;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 private:
  velt::list_grid::TCellValue CG_KotvyDataRead(int Row, int Column);
  void CG_KotvyLFocus(int Row);
  void CG_KotvyLSelect(int Row, bool Selected);
  void Invalidate(std::int32_t Row);
  void RefreshItem(std::int32_t Row);
};
