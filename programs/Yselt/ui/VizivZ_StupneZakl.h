#pragma once
// The abutment's foundation-steps mode: the panel with the table of the steps and its buttons,
// the one-step dialog (adding several steps in one run, or editing one), the plan layer that
// draws every step over the footing's length and the section layer where a step is picked,
// opened and dimensioned. A step's focus, selection and pending deletion live in its flags.
// The one-step dialog lives in VizivZ_1StupneZakl.h. Main thread only.

#include "QLN_Radky.h"
#include "VizivZ_Layer.h"

#include <QWidget>

class QPushButton;
class TCellGrid;
class TFloatEdit;
class TViziv_StupneZakl;
class TSubForm_Viziv_StupneZakl;

class TNastaveniViziv_StupneZakl : public TNastaveniVizivVrstva {
  VELT_CLASS(TNastaveniViziv_StupneZakl)
  TNastaveniViziv_StupneZakl();

  TDrawFlags VyplnStupnu;
  TColor BarvaStupnu = 0, BarvaVyplneStupnu = 0;

 protected:
  std::vector<TDrawFlags*> FlagFields() override { return {&CelkoveKoty, &PodrobneKoty, &VyplnStupnu}; }
  std::vector<TDrawFlags*> FlagsOff() override { return {&VyplnStupnu}; }
  TColours ColourFields() override;
};

class TLayer_Viziv_StupneZakl : public TLayer_Viziv {
 public:
  using TLayer_Viziv::TLayer_Viziv;
  std::int32_t GetItemCount() override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  TViziv_StupneZakl* Step(std::int32_t Item) const;

  std::unique_ptr<TNastaveniViziv_StupneZakl> Settings;
  TSubForm_Viziv_StupneZakl* Frame = nullptr;  // while the mode is shown
  TLayer_Viziv_StupneZakl* Other = nullptr;     // redrawn with this layer

 protected:
  // Every item is a step; the drawing of one step.
  virtual void DrawStep(velt::TWorld& World, std::int32_t Item) = 0;

 public:
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
};

class TLayer_Viziv_StupneZakl_Pudorys : public TLayer_Viziv_StupneZakl {
  VELT_POLY_ITEM(TLayer_Viziv_StupneZakl_Pudorys)
 public:
  explicit TLayer_Viziv_StupneZakl_Pudorys(TPolyCollectionAdapter* Adapter);
  std::int32_t GetDimensionCount(std::int32_t Item) override { return Step(Item) ? 2 : 0; }
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return false; }
  double GetDimensionValue(std::int32_t, std::int32_t) override { return 0; }
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  // Step Item on the plan: front-left and back-right corners; the sums of the projections of the
  // steps down to it widen it on both sides.
  TXYRect StepRect(std::int32_t Item) const;

 protected:
  void DrawStep(velt::TWorld& World, std::int32_t Item) override;
};

class TLayer_Viziv_StupneZakl_Rez : public TLayer_Viziv_StupneZakl {
  VELT_POLY_ITEM(TLayer_Viziv_StupneZakl_Rez)
 public:
  explicit TLayer_Viziv_StupneZakl_Rez(TPolyCollectionAdapter* Adapter);
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button, velt::TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button, velt::TShiftState Shift,
                         TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override { return Step(Item) ? 3 : 0; }
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  // The step dialog's fields.
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  // The step's outline in the section: (x1, y1), (x1, y2), (x2, y2), (x2, y1).
  std::vector<TXYPt> Outline(std::int32_t Item) const;

 protected:
  void DrawStep(velt::TWorld& World, std::int32_t Item) override;
  bool DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max, bool& IncludeMax) override;
};

class TSubForm_Viziv_StupneZakl : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_StupneZakl(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void UpdateButtons();
  void Recompute();
  void FocusStep(std::int32_t Index);
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  std::int32_t FocusedRow() const;
  void SetFocusedRow(std::int32_t Row);
  std::int32_t RowCount() const;
  void SetRowCount(std::int32_t Count);
  void RepaintGrid();
  TViziv_StupneZakl* Step(std::int32_t Row) const;

  // One item of both step layers; all four layers that show the steps (the geometry's too).
  void InvalidateItem(std::int32_t Item);
  void RefreshItem(std::int32_t Item);
  void InvalidateAll();
  void RefreshAll();

  TVizivBase* Document = nullptr;
  bool Updating = false;
  TCellGrid* CG_StupneZakl;
  QPushButton *BB_Pridat, *BB_Editovat, *BB_Odstranit;
  TLayer_Viziv_StupneZakl* LayerPudorys = nullptr;
  TLayer_Viziv_StupneZakl* LayerRez = nullptr;
  std::vector<TQelLayer*> GeometryLayers;  // the geometry's plan and section layers

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TSubForm_NastaveniViziv_StupneZaklRez : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_StupneZaklRez(TLayer_Viziv_StupneZakl_Rez* Layer, TQLBase* Document, QWidget* Parent);
};

class TSubForm_NastaveniViziv_StupneZaklPudorys : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_StupneZaklPudorys(TLayer_Viziv_StupneZakl_Pudorys* Layer, TQLBase* Document,
                                            QWidget* Parent);
};
