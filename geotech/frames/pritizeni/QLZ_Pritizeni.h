#pragma once
// The surcharge input mode: the side panel with the table of the active stage's surcharges and
// the commands Add, Insert, Edit and Delete, and the canvas layer that draws the surcharges as load
// symbols scaled to their magnitudes, picks them with the mouse and offers their position, length
// and depth as dimensions edited in place. The drawing settings of the layer and their page live in
// QLN_Pritizeni.h, the one-surcharge dialog in QLZ_Dlg_1Pritizeni.h.
//
// Each program hands the panel its offer set (TPritizeniOffer): which columns, fields and groups
// it shows. Focus, selection and deletion marks live in the surcharges' flags bytes: the panel
// writes them, the layer reads them.
//
// The main window creates the panel when the mode is chosen and frees it when it is left; the
// layer lives with the schema and owns its settings. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_Layer.h"
#include "QL_Base.h"
#include "QLZ_ListGrid.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QToolBar;
class QAction;
class TCellGrid;
class TFloatRangeAttr;
class TSubForm_Pritizeni;

// The members of a program's offer set (bit numbers of the 16-bit set).
using TPritizeniOffer = std::uint16_t;
namespace pritizeni_offer {
inline constexpr int kNazev = 1, kVelikost1 = 2, kVelikost2 = 3, kX = 4, kDelka = 5, kSirka = 6, kSklon = 7;
inline constexpr int kZS1 = 8, kZS2 = 9, kZS3 = 10, kHloubkaColumn = 12, kHloubkaEdit = 13;
inline constexpr int kZSGroup = 14, kPusobiste = 15;
// The programs' sets.
inline constexpr TPritizeniOffer kWalls = 47230, kAbutment = 65406, kSlopes = 254, kSettlement = 126;
inline constexpr TPritizeniOffer kReinforced = 62;
}  // namespace pritizeni_offer

inline bool HasOffer(TPritizeniOffer Set, int Member) { return (Set >> Member) & 1u; }
// The sets of the cross-section programs (254, 126 and 62), where several rules differ.
inline bool IsCrossSectionOffer(TPritizeniOffer Set) { return Set == 254 || Set == 126 || Set == 62; }

// Display bits of a surcharge's flags, owned by the panel and the layer.
inline constexpr std::uint8_t c_PritizeniFocus = 1u << 0;
inline constexpr std::uint8_t c_PritizeniSelect = 1u << 1;
inline constexpr std::uint8_t c_PritizeniToDelete = 1u << 2;

// "Celoplošné", "Pásové", "Lichoběžníkové" or "Bodové"; another kind is internal error 20 of
// "QLZ_Pritizeni".
std::string SurchargeKindName(std::int32_t Kind);

class TNastaveniPritizeni;

// The canvas layer of the surcharges of the active stage.
class TLayer_Pritizeni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Pritizeni)
 public:
  explicit TLayer_Pritizeni(TPolyCollectionAdapter* Adapter);
  ~TLayer_Pritizeni() override;

  void SetDocument(TQLBase* Value);
  TQLBase* GetDocument() const { return Document; }

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // Dimensions: 0 x, 1 length, 2 depth (a surcharge in a depth); none for the area kind and none
  // shown in the cross-section programs.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;

  // The surcharge of a layer item, nullptr without a document.
  TQLPritizeni* Surcharge(std::int32_t Item) const;
  // The symbol heights of the last drawing pass, paper millimetres before the zoom compensation:
  // the start (q1) and the end (q2 of a trapezoid, else the same).
  void SymbolHeights(std::int32_t Item, double& Start, double& End) const;
  // The world base points of a surcharge (y with the height exaggeration); HitTest uses the
  // area kind's extent as the hit test does.
  void BasePoints(velt::TWorld* World, const TQLPritizeni& P, bool HitTest, TXYPt& A, TXYPt& B, int Error);
  // The load direction in degrees (counter-clockwise from +x in the world).
  double Direction(velt::TWorld* World, const TQLPritizeni& P, int Error) const;

  TSubForm_Pritizeni* Frame = nullptr;  // the side panel while the mode is shown
  TPritizeniOffer Kinds = 0;            // assigned by the cross-section programs only
  std::unique_ptr<TNastaveniPritizeni> Settings;

 private:
  void ScanMagnitudes();
  double HeightOf(double Q, bool Concentrated, bool Bounded) const;
  bool ShowsInput() const;
  // Terrain elevation of the active stage at x; 0 without a stage.
  double Terrain(double X) const;

  TQLBase* Document = nullptr;
  std::unique_ptr<TFloatRangeAttr> Range;
  double maxQ_ = -1e38, minQ_ = 1e38, maxF_ = -1e38, minF_ = 1e38;
};

// The drawing settings of the surcharge layer.
class TNastaveniPritizeni : public TQelNastaveni {
  VELT_CLASS(TNastaveniPritizeni)
  TNastaveniPritizeni() { Reset(1); }
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitPritizeni;
  TDrawFlags KreslitPritHodnoty;
  TDrawFlags KreslitPritKoty;
  TColor BarvaPritizeni = 0;
  TColor BarvaKotyPritizeni = 0;
};

// The side panel of the surcharge mode.
class TSubForm_Pritizeni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Pritizeni(QWidget* Parent = nullptr);
  ~TSubForm_Pritizeni() override;

  // Stores the offer set and keeps the columns it offers.
  void SetKinds(TPritizeniOffer Value);
  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void ReloadRows();
  void UpdateButtons();
  // Moves c_PritizeniFocus to the surcharge of Row (redrawing both).
  void SetFocusedSurcharge(std::int32_t Row);
  // Frees grid column N and its entry of the column map.
  void RemoveColumn(int N);

  // The stage whose surcharges are shown, nullptr without a document.
  TQLFaze* Stage() const;
  TQLPritizeniList* List() const;
  TQLPritizeni* SurchargeAt(std::int32_t Row) const;
  std::int32_t CurrentRow() const;
  void SetCurrentRow(std::int32_t Row);
  // The grid rows after a change of the list, keeping the flags' focus and selection.
  void RowInserted(std::int32_t Row);
  void RowAppended();
  void RepaintRow(std::int32_t Row);
  void RedrawSchema();

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TQLBase* Document = nullptr;
  TPritizeniOffer Kinds = 0;
  std::vector<int> ColumnMap;
  bool Updating = false;
  TLayer_Pritizeni* Layer = nullptr;  // set by the main window with the layer's Frame

  QToolBar* TB_Pritizeni;
  QAction* TB_Pridat;
  QAction* TB_Vsunout;
  QAction* TB_Editovat;
  QAction* TB_Odstranit;
  TCellGrid* CG_Pritizeni;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  velt::list_grid::TCellValue CG_PritizeniDataRead(int Row, int Column);
  void CG_PritizeniLFocus(int Row);
  void CG_PritizeniLSelect(int Row, bool Selected);
  void CG_PritizeniLDblClick();
  void Invalidate(std::int32_t Row);
  void RefreshItem(std::int32_t Row);
};
