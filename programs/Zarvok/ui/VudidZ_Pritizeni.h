#pragma once
// The surcharge input mode of the spread-footing program: the active stage's rectangular area
// surcharges in a read-only table, added, inserted, edited and deleted through the one-surcharge
// dialog, and the plan-view layer that draws them with their dimensions (editable in place), marks
// the focused, selected and doomed ones, and opens the dialog on a double click. Every change goes
// through the stage, which recomputes the corners and marks the document modified. The main
// window creates the frame, binds the layer to its document and registers the frame in the layer
// while the mode is shown. Main thread only.

#include "QLZ_LayerUi.h"
#include "VudidN_Pritizeni.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCellGrid;
class TFloatEdit;
class TFloatRangeAttr;
class TQLBase;
class TSedFaze;
class TSedPritizeni;
class TSubForm_SedPritizeni;
class TVudidBase;

// What the dialog edits.
struct TIO_SedPritizeni_Rec {
  std::string Nazev;
  double x_s = 0, y_s = 0, ex = 0, ez = 0, q = 0, Alfa = 0, Hloubka = 0;
};

// The name of the Number-th surcharge: "Přitížení číslo: " and the number.
std::string NewSurchargeName(std::int32_t Number);
// The record of Surcharge; without one a default surcharge named after the Count + 1st.
TIO_SedPritizeni_Rec SurchargeToRec(const TSedPritizeni* Surcharge, std::int32_t Count);
void RecToSurcharge(const TIO_SedPritizeni_Rec& Record, TSedPritizeni& Surcharge);

// The end points of dimension Index (0 the centre's x, 1 its y, 2 the x side, 3 the y side) of a
// surcharge whose corners are current; another index is internal error 2.
void SurchargeDimensionEnds(const TSedPritizeni& Surcharge, std::int32_t Index, TXYPt& From, TXYPt& To);

class TLayer_Vudid_Pritizeni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vudid_Pritizeni)
 public:
  explicit TLayer_Vudid_Pritizeni(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_Pritizeni() override;

  void SetDocument(TVudidBase* Value);
  TVudidBase* GetDocument() const { return Document; }
  // The surcharge of Item, nil for the axis marker.
  TSedPritizeni* Surcharge(std::int32_t Item) const;

  // The surcharges of the active stage, then the axis marker.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button, velt::TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button, velt::TShiftState Shift,
                         TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t, std::int32_t) override { return true; }
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;

  std::unique_ptr<TNastaveniVudid_Pritizeni> Settings;
  TSubForm_SedPritizeni* Frame = nullptr;  // the open frame, not owned

 private:
  TSedFaze* Stage() const;
  TVudidBase* Document = nullptr;  // not owned
  std::unique_ptr<TFloatRangeAttr> Range;
};

class TVudidZ_Dlg_1_SedPritizeni : public QDialog {
  Q_OBJECT
 public:
  explicit TVudidZ_Dlg_1_SedPritizeni(QWidget* Parent = nullptr);

  // Mode 1 new, 2 edit, 3 insert before the list index Index (2: the index edited); another mode
  // is internal error 2.
  void Setup(std::int32_t Mode, const TIO_SedPritizeni_Rec& Record, std::int32_t Index);
  void UpdateCaption();
  void RecToControls(const TIO_SedPritizeni_Rec& Record);
  TIO_SedPritizeni_Rec ControlsToRec() const;
  void ControlsToSurcharge(TSedPritizeni& Surcharge) const;
  // A magnitude of (nearly) zero is refused with a message.
  bool CheckNonZero();
  // "&Přidej" / "&Vsuň": a valid, non-zero surcharge goes into the stage and the dialog stays open.
  void BB_PridejClick();
  void done(int Result) override;

  std::int32_t Mode = 1;
  std::int32_t Index = -1;
  TSubForm_SedPritizeni* Frame = nullptr;

  QGroupBox* GB_Parametry;
  QLineEdit* TE_Nazev;
  TFloatEdit* FE_x;
  TFloatEdit* FE_z;
  TFloatEdit* FE_ex;
  TFloatEdit* FE_ez;
  TFloatEdit* FE_q;
  TFloatEdit* FE_Alfa;
  TFloatEdit* FE_Vyska;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TSubForm_SedPritizeni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_SedPritizeni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void UpdateButtons();
  // Row's surcharge takes the focus mark from every other.
  void SetFocusFlag(std::int32_t Row);
  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  // The dialog runs modally; true when it closed with OK (an exception counts as not). Tests may
  // replace how it runs.
  bool ExecuteDialog(TVudidZ_Dlg_1_SedPritizeni& Dialog);
  std::function<int(TVudidZ_Dlg_1_SedPritizeni&)> OnExecuteDialog;
  bool EditNewSurcharge(const TIO_SedPritizeni_Rec& Record);
  bool EditInsertedSurcharge(const TIO_SedPritizeni_Rec& Record, std::int32_t Index);
  bool EditSurchargeAt(std::int32_t Index);

  TSedFaze* Stage() const;
  TSedPritizeni* SurchargeAtRow(std::int32_t Row) const;
  std::int32_t BaseIndex() const;
  std::int32_t FocusedRow() const;
  // Grid rows follow a surcharge added at list Index (appended or inserted).
  void SurchargeAdded(std::int32_t Index, bool Inserted);
  void RefreshRow(std::int32_t Index);

  TVudidBase* Document = nullptr;  // not owned
  TLayer_Vudid_Pritizeni* Layer = nullptr;

  TCellGrid* CG_Pritizeni;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QGroupBox* GB_Rezim;
  QCheckBox* CB_CelkoveKoty;
  QCheckBox* CB_PodrobneKoty;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TIO_SedPritizeni_Rec PrepareNew() const;
  void RedrawItem(std::int32_t Row);
  void InvalidateItem(std::int32_t Row);
  bool Updating = false;
};
