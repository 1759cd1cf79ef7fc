#pragma once
// The supports input mode: point supports on model points or free points, line supports along a
// segment of an interface or along a free line. One side panel serves both kinds on two pages,
// each page with its table and its canvas layer; the new items are placed by picking an existing
// point (points layer) or edge (edges layer). The point layer also draws, as one extra item, the
// supports generated automatically on the model's bottom and sides when the stage says so.
//
// The main window opens the panel in the topology (regime 0: places, types and parameters, new
// and deleted supports) and in the stage input (regime 1: activity and the parameters from this
// stage on). In regime 0 the line layer shows the line supports as entered, in regime 1 their
// pieces along the mesh. Main thread only.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniPodepreni.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TBrenzoPodepreni;
class TBrenzoPodepreniList;
class TBrenzoPodepreniLinie;
class TBrenzoPodepreniLinieList;

namespace velt::brenzo {

inline constexpr char kPodepreniFrameUnit[] = "BrenzoZ_Podepreni";

// ---- What the drawing decides, without a window ----------------------------------------------------

// The symbol of a fixed support: none when nothing is fixed; a support fixed in X only that stands
// on the model's right edge turns to 270 degrees (its neighbour on the left edge points at 90).
struct TSupportSymbol {
  bool Drawn = false;
  std::int32_t Kind = 0;
  double Angle = 0;
};
TSupportSymbol FixedSupportSymbol(const TBrenzoPodepreni& Support, bool OnRightEdge);

// The automatic edge supports as drawn: eleven pinned symbols along the bottom from Left to Right
// at tenths, and eleven rollers up each side from the terrain's end Z0 in elevenths of its height
// above Bottom (the corner is the bottom row's).
struct TEdgeSupportSymbol {
  TXYPt Point{0, 0};
  std::int32_t Kind = 0;
  double Angle = 0;
};
std::vector<TEdgeSupportSymbol> AutomaticEdgeSymbols(double Left, double Right, double Bottom, double Z0Left,
                                                     double Z0Right);

// Where the symbols of a line support stand, as fractions of its length (a segment) or sweep (an
// arc, a circle): n = round(Length / Step) pieces, a segment carrying a symbol at both ends, an
// arc or a circle none at its end. Nothing for n = 0; another kind is internal error 4.
std::vector<double> LineSupportSymbolFractions(std::int32_t Kind, double Length, double Step);

// The text under a fixed support: its prescribed displacements "Sx=..;Sz=..;Oy=..".
std::string FixedSupportText(const TBrenzoPodepreni& Support);

// ---- Layers -------------------------------------------------------------------------------------------

class TLayer_Podepreni : public TLayer_BrenzoPickedItems {
  VELT_POLY_ITEM(TLayer_Podepreni)
 public:
  explicit TLayer_Podepreni(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kPodepreniFrameUnit; }
  TBrenzoPodepreniList* GetList() const;
  TBrenzoPodepreni* Support(std::int32_t Item) const;

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  TXYPt ItemPoint(std::int32_t Item) const override;

  // The supports, and one more while the stage generates the edge supports.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Point Item of the points layer was clicked in the add mode.
  void PointClick(std::int32_t Item);

  std::unique_ptr<TNastaveniPodepreni> Settings;
  // Whether the stress results of the current stage are shown (the analysis panel's first kind):
  // the supports then stand on the deformed mesh when it is shown, with their reactions.
  std::function<bool()> ResultsShown;

 protected:
  void PickClick(std::int32_t Item) override { PointClick(Item); }

 private:
  void DrawEdgeSupports(velt::TWorld& World);
  void DrawSupport(velt::TWorld& World, const TBrenzoPodepreni& Support);
};

class TLayer_PodepreniLinie : public TLayer_BrenzoPickedItems {
  VELT_POLY_ITEM(TLayer_PodepreniLinie)
 public:
  explicit TLayer_PodepreniLinie(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kPodepreniFrameUnit; }
  // Regime 0 the line supports as entered (the first stage's), 1 the current stage's pieces;
  // another regime is internal error 17.
  TBrenzoPodepreniLinieList* GetList() const;
  TBrenzoPodepreniLinie* Line(std::int32_t Item) const;

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Edge Item of the edges layer was clicked in the add mode.
  void EdgeClick(std::int32_t Item);

  TNastaveniPodepreni* Settings = nullptr;  // the point layer's
  std::function<bool()> ResultsShown;

 protected:
  void PickClick(std::int32_t Item) override { EdgeClick(Item); }
  void BeforeHostAddMode() override;
  int EditActiveCursor() const override { return kCursorLineEdit; }
};

// ---- Panel ----------------------------------------------------------------------------------------------

class TSubForm_Podepreni;

// One page of the panel: the table of the point supports or of the line supports.
class TSubForm_PodepreniPage : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  TSubForm_PodepreniPage(TSubForm_Podepreni* AOwner, bool ALines, QWidget* Parent);

  const bool Lines;
  TSubForm_Podepreni* const Owner;
  // The owner's regime: 0 topology, 1 stage input.
  std::int32_t Regime() const;

  void UpdateButtons() override;
  void FocusItem(std::int32_t Row) override;
  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;
  void ExecuteEditSelected(std::int32_t Row) override;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  bool DeleteAsksMeshLoss() const override { return false; }
};

class TSubForm_Podepreni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Podepreni(QWidget* Parent);

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  bool CanLeave() override;
  TBrenzoBase* GetDocument() const { return Document; }

  // 0 topology, 1 stage input; another regime is internal error 7 when the buttons are updated.
  std::int32_t Regime = 0;
  void SetRegime(std::int32_t ARegime);
  void SetLayers(TLayer_Podepreni* Points, TLayer_PodepreniLinie* Lines);

  TSubForm_PodepreniPage* ActivePage() const;
  bool LinePageActive() const;
  void FillGrid();
  void ShowInfo();
  // The page shown changed: the main window arranges its layers (OnPageChange), the current row
  // is focused again.
  void PageChange();
  void AutomaticEdgesClick();

  // The main window's arrangement of layers for the page shown (true the line page).
  std::function<void(bool Lines)> OnPageChange;

  QCheckBox* CB_AutomatickaGeneraceNaKrajich = nullptr;
  QTabWidget* PC_Podepreni = nullptr;
  TSubForm_PodepreniPage* TS_Bodove = nullptr;
  TSubForm_PodepreniPage* TS_Liniove = nullptr;
  QGroupBox* GB_InfoStr = nullptr;
  std::array<QLabel*, 6> IL_Info{};

 private:
  TBrenzoBase* Document = nullptr;
  bool Updating = false;
};

}  // namespace velt::brenzo
