#pragma once
// The input mode "Podpory" of the sheeting check: the supports of the current stage, each at a
// depth with a spacing and the wall's displacement it imposes. A support added in one stage is
// copied into every later one; one inherited from the previous stage ("NE" in the grid) changes
// in its dialog only in its forced deformation, while its depth still follows its dimension on
// the canvas. A support that is not forced takes the previous stage's deflection at its depth.
//
// Selection state lives in the supports' Flags, shared by frame and layer. The main window
// creates the layer once, binds it and the frame while the mode is shown, hands both the document
// and refreshes the frame when the stage changes. Main thread only.

#include "Dud2N_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TCheckCell;
class TDud2Base;
class TDud2Faze;
class TDud2_Podpora;
class TFloatEdit;
class TFloatEditCell;
class TLabelCell;
class TSubForm_Dud2_Podpory;

class TLayer_Dud2_Podpory : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Dud2_Podpory)
 public:
  explicit TLayer_Dud2_Podpory(TPolyCollectionAdapter* Adapter);
  ~TLayer_Dud2_Podpory() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  // Item i is support i + 1 of the current stage.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // The depth of each support, from the wall top; a typed depth lies from 0 to below the wall
  // length. Another dimension is internal error 5 (read) or 1 (set) of "Dud2Z_Podpory".
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  bool OwnColours() const;
  TDud2Faze* Stage() const;
  TDud2_Podpora* Podpora(std::int32_t Item) const;

  std::unique_ptr<TNastaveniDud2_Podpory> Settings;
  std::unique_ptr<TFloatRangeAttr> Range;
  TDud2Base* Document = nullptr;
  TSubForm_Dud2_Podpory* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Dud2_Podpory : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dud2_Podpory(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  void UpdateRowCount();
  void UpdateButtons();
  // The stage's change: modified, this and the later stages not computed.
  void DataChanged();
  void FocusPodpora(std::int32_t Index);
  void SyncFromFlags();
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawItem(std::int32_t Item);
  void RefreshDrawing();
  TDud2Faze* Stage() const;

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TDud2Base* Document = nullptr;
  TLayer_Dud2_Podpory* Layer = nullptr;
  bool Updating = false;

  TCellGrid* CG_Podpory;
  TLabelCell* LC_Nova;
  TFloatEditCell* FC_Hloubka;
  TFloatEditCell* FC_Vzdalenost;
  TCheckCell* CC_Vynucena;
  TFloatEditCell* FC_Deformace;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The dialog of one support: mode 1 adds supports one after another ("&Přidej"), mode 2 edits the
// stage's support in place; "&Storno" gives it back the values it had when the dialog opened, so
// that it stays equal to its copies in the later stages.
class TDud2Z_Dlg_1_Podpora : public QDialog {
  Q_OBJECT
 public:
  explicit TDud2Z_Dlg_1_Podpora(TSubForm_Dud2_Podpory* AFrame);
  ~TDud2Z_Dlg_1_Podpora() override;

  static bool ExecuteNew(const TDud2_Podpora& Template, TSubForm_Dud2_Podpory* Frame);
  static bool ExecuteEdit(std::int32_t Index, TSubForm_Dud2_Podpory* Frame);

  // Another mode is internal error 1 of "Dud2Z_Dlg_1Podpora".
  void Setup(std::int32_t AMode, const TDud2_Podpora* Template, std::int32_t AIndex);
  // The deformation of a support that is not forced: 0 in the first stage, else the previous
  // stage's deflection at its depth (0 where that course does not reach).
  void DefaultDeformace();
  void LoadControls();
  void StoreControls();
  void UpdateGroup();

  void BB_PridejClick();
  void CB_DeformaceClick();
  void FE_HloubkaPodporyChangedValue();
  void FE_VelikostDeformaceChangedValue();
  void accept() override;
  void reject() override;

  TDud2_Podpora& Podpora() const { return *working_; }

  TSubForm_Dud2_Podpory* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  bool Loading = false;

  TFloatEdit* FE_HloubkaPodpory;
  TFloatEdit* FE_VzdalenostPodpor;
  QCheckBox* CB_Deformace;
  QGroupBox* GB_Deformace;
  TFloatEdit* FE_VelikostDeformace;
  QLabel* LA_Hloubka;
  QLabel* LA_Vzdalenost;
  QLabel* LA_U_Hloubka;
  QLabel* LA_U_Vzdalenost;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  static bool Execute(std::int32_t Mode, const TDud2_Podpora* Template, std::int32_t Index,
                      TSubForm_Dud2_Podpory* Frame);
  std::unique_ptr<TDud2_Podpora> owned_;  // mode 1
  TDud2_Podpora* working_ = nullptr;
  // Mode 2: the support's values when the dialog opened.
  double keptHloubka_ = 0, keptVzdalenost_ = 0, keptDeformace_ = 0;
  bool keptVynucena_ = false;
};

// The page "Podpory" of the drawing settings.
class TSubForm_NastaveniDud2_Podpory : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDud2_Podpory(QWidget* Parent = nullptr);
  void Setup(TLayer_Dud2_Podpory* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CB_KotyClick();

  TLayer_Dud2_Podpory* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniPodpor;
  QPushButton* BB_BarvaPodpory;
  QCheckBox* CB_Popis;
  QPushButton* BB_BarvaPopis;
  QCheckBox* CB_Koty;
  QPushButton* BB_BarvaKoty;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void UpdateButtons();
};
