#pragma once
// The input mode "Modul Kh" of the sheeting check: whether the analysis computes the subgrade
// modulus of the current stage ("P&očítat") or the engineer gives its courses over depth in front
// of and behind the wall ("Za&dat"). Only the country edition that computes it offers the choice;
// elsewhere the courses are given. A given course always runs from its first to its last depth:
// neither end point is deleted nor selected, nor does its depth change.
//
// The layer draws the two given courses as diagrams beside the wall; the frame keeps nothing of
// its own, every change goes into the stage at once. Main thread only.

#include "Dud2N_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class TCellGrid;
class TDud2Base;
class TDud2Faze;
class TFloatEdit;
class TFloatEditCell;
class TQLRadaBodu;
class TSubForm_ModulKh;

class TLayer_ModulKh : public TQelLayer {
  VELT_POLY_ITEM(TLayer_ModulKh)
 public:
  explicit TLayer_ModulKh(TPolyCollectionAdapter* Adapter);
  ~TLayer_ModulKh() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool OwnColours() const;

  std::unique_ptr<TNastaveniModulKh> Settings;
  TDud2Base* Document = nullptr;
  TSubForm_ModulKh* Frame = nullptr;  // while the mode is shown
};

class TSubForm_ModulKh : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_ModulKh(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { SetDocument(DocumentBase()); }

  // The row of the shown tab and mode; a tab other than 0 and 1 is internal error Error of
  // "Dud2Z_ModulKh".
  TQLRadaBodu& Row(std::int32_t Error) const;
  TDud2Faze* Stage() const;
  bool Zadat() const;
  void UpdateRowCount();
  void UpdateControls();
  void UpdateButtons();
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawLayer();

  void RB_ModulPocitatClick();
  void TC_ModulKhChange();
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TDud2Base* Document = nullptr;
  TLayer_ModulKh* Layer = nullptr;
  bool Loading = false;

  QGroupBox* GB_ModulKh;
  QRadioButton* RB_ModulPocitat;
  QRadioButton* RB_ModulZadat;
  QGroupBox* GB_ZadaniModulu;
  QTabBar* TC_ModulKh;
  TCellGrid* CG_ModulKh;
  TFloatEditCell* FC_Hloubka;
  TFloatEditCell* FC_Kh;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TQLBase* DocumentBase() const;
};

// The dialog of one point of a given course: mode 1 adds points ("&Přidej"), mode 2 edits one and
// steps to its neighbours ("OK +"), storing it first only when a value differs at its unit's
// precision.
class TDud2_Dlg_1_ModulKh : public QDialog {
  Q_OBJECT
 public:
  explicit TDud2_Dlg_1_ModulKh(TSubForm_ModulKh* AFrame);

  static bool ExecuteNew(double Depth, double Kh, TSubForm_ModulKh* Frame);
  static bool ExecuteEdit(std::int32_t Index, TSubForm_ModulKh* Frame);

  // Mode 1 from the point, mode 2 on point Index (from 1); another mode is internal error 12.
  void Setup(std::int32_t AMode, double Depth, double Kh, std::int32_t AIndex);
  // Moves the edited point to the dialog's values through the row's checks; false when refused.
  bool ApplyEdit();
  void BB_PridejClick();
  void BB_OK_DalsiClick();
  void BB_OK_PredchoziClick();
  void accept() override;

  TSubForm_ModulKh* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TFloatEdit* FE_Hloubka;
  TFloatEdit* FE_Kh;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Step(std::int32_t Direction);
};

// The page "Modul Kh" of the drawing settings; the four rows under "Modul Kh :" follow its check.
class TSubForm_NastaveniModulKh : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniModulKh(QWidget* Parent = nullptr);
  void Setup(TLayer_ModulKh* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CB_KreslitModulKhClick();

  TLayer_ModulKh* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniModulKh;
  QCheckBox* CB_Kreslit[5];    // ModulKh, ZnackyBodu, PopisBodu, Stupnice, FillPolygonu
  QPushButton* BB_Barva[5];
  QWidget* LA_Radek[5];

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void UpdateDependent();
};
