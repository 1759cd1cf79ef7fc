#pragma once
// The reinforced-slope program's reinforcement mode ("Výztuhy"): the reinforcements of the current
// stage in a read-only table, a one-item dialog (VerizaZ_Dlg_1Verizaa.h), and the canvas layer
// that draws them, picks them, lets a new one be drawn as a line and edits a length in place.
//
// Focus, selection and the deletion mark live in the reinforcements' flags: the panel writes
// them, the layer reads them. The reinforcement drawing settings are those of the anchors (the
// same options, colours and stored form) under a class of their own, and the layer is one of line
// items like the anchors' (QLZ_Kotvy_2D.h, which also declares the controls used here). Main
// thread only.

#include "QLZ_Kotvy_2D.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class TQLVerizaa;
class TQLVerizayList;
class TVerizaBase;
class TVerizaFaze;

namespace velt::veriza {

class TSubForm_Verizay;

class TNastaveniVerizay : public TNastaveniKotev {
  VELT_CLASS(TNastaveniVerizay)
  TNastaveniVerizay() = default;
};

// Whether the stage's terrain rises to the right (its first point lies lower than its last), so
// that a reinforcement runs from its start to the right into the slope.
bool TerrainRisesRight(const TVerizaFaze& Stage);

class TLayer_Verizay : public TLayer_LineItems {
  VELT_POLY_ITEM(TLayer_Verizay)
 public:
  explicit TLayer_Verizay(TPolyCollectionAdapter* Adapter);
  ~TLayer_Verizay() override;

  void SetDocument(TVerizaBase* Value);
  TVerizaBase* GetDocument() const { return Document; }
  TQLVerizayList* List() const;
  TQLVerizaa* Item(std::int32_t Index) const;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  // A line drawn on the canvas: the dialog of a new reinforcement between its two points.
  void ItemAdd(const velt::TItemAddInfo& Info) override;

  // The length of each reinforcement, shown and edited in place.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;

  TSubForm_Verizay* Frame = nullptr;
  std::unique_ptr<TNastaveniVerizay> Settings;

 protected:
  // A reinforcement's line runs from its start to its end; the entry shows on the panel's add
  // button.
  bool ItemLine(std::int32_t Item, TXYPt& Start, TXYPt& End) const override;
  QAction* EntryButton() const override;

 private:
  TVerizaBase* Document = nullptr;
};

class TSubForm_Verizay : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Verizay(QWidget* Parent = nullptr);
  ~TSubForm_Verizay() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { Fill(); }
  // Switches a running canvas entry off; always leaves.
  bool CanLeave() override;
  void Fill();
  void UpdateButtons();
  void FocusRow(std::int32_t Row);
  std::int32_t CurrentRow() const;
  TVerizaFaze* Stage() const;
  TQLVerizayList* List() const;
  TQLVerizaa* ItemAt(std::int32_t Row) const;
  // The dialog in its modes: 1 a new one, 2 editing Row, 5 a new one drawn on the canvas (Drawn
  // holds its values); true when it confirmed.
  bool RunDialog(std::int32_t Mode, std::int32_t Row, const TQLVerizaa* Drawn = nullptr);
  // A reinforcement at Row of the grid was added by the dialog.
  void RowAdded(std::int32_t Row);
  void RefreshRow(std::int32_t Row);
  // What the grid shows in a cell (for the tests as for the paint).
  QString CellText(std::int32_t Row, std::int32_t Column);

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void TB_AddClick();

  TVerizaBase* Document = nullptr;
  TLayer_Verizay* Layer = nullptr;  // set by the main window with the layer's Frame
  bool Updating = false;
  std::function<void(std::int32_t Row)> OnVerizaaAdded;
  std::function<void(std::int32_t Index)> OnVerizaaDeleted;
  // Answers the dialog in the tests instead of showing it (nullptr: shown).
  std::function<int(QDialog&)> ExecuteDialog;

  QToolBar* TP_Edit;
  QAction* TB_Add;
  QAction* TB_Edit;
  QAction* TB_Del;
  TCellGrid* CG_Verizay;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 private:
  void LFocus(int Row);
  void LSelect(int Row, bool Selected);
  void Invalidate(std::int32_t Row);
  void RefreshItem(std::int32_t Row);
};

}  // namespace velt::veriza
