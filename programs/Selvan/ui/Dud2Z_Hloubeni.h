#pragma once
// The input mode "Hloubení" of the sheeting check: how deep the pit in front of the wall is dug
// in the current stage and whether a fill of a chosen soil lies on its bottom. The values are
// edited in the frame itself and through the two depth dimensions on the canvas; only the current
// stage changes, and it and every later stage become not computed. Unchecking the fill keeps its
// soil and thickness, so that checking it again shows them again.
//
// The main window creates the layer once, binds it and the frame while the mode is shown, hands
// both the document and refreshes the frame when the stage changes. Main thread only.

#include "Dud2N_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class TDud2Base;
class TDud2Faze;
class TFloatEdit;
class TNastaveniProfil1D;
class TSubForm_Dud2_Hloubeni;

class TLayer_Dud2_Hloubeni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Dud2_Hloubeni)
 public:
  explicit TLayer_Dud2_Hloubeni(TPolyCollectionAdapter* Adapter);
  ~TLayer_Dud2_Hloubeni() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  // One item, the current stage's excavation, with dimension 1 the depth and 0 the fill
  // thickness; another dimension is internal error 1 (read), 2 (set), 3 (shown), 5 (drawn) or
  // 6 (range) of "Dud2Z_Hloubeni".
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  bool OwnColours() const;
  TDud2Faze* Stage() const;

  std::unique_ptr<TNastaveniDud2_Hloubeni> Settings;
  std::unique_ptr<TFloatRangeAttr> Range;
  TDud2Base* Document = nullptr;
  TSubForm_Dud2_Hloubeni* Frame = nullptr;     // while the mode is shown
  TNastaveniProfil1D* ProfilSettings = nullptr;  // the profile layer's, for the band outlines
};

class TSubForm_Dud2_Hloubeni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dud2_Hloubeni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  void LoadControls();
  void UpdateControls();
  void UpdateRanges();
  void StoreControls();
  void DataChanged();
  void FE_ChangedValue();

  TDud2Base* Document = nullptr;
  TLayer_Dud2_Hloubeni* Layer = nullptr;
  bool Loading = false;

  TFloatEdit* FE_HloubkaJamy;
  QCheckBox* CB_NavazkaZeminy;
  QGroupBox* GB_NavazkaZeminy;
  QComboBox* CX_SeznamZemin;
  TFloatEdit* FE_MocnostVrstvy;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FillSoils();
};

// The page "Hloubení" of the drawing settings.
class TSubForm_NastaveniHloubeni : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniHloubeni(QWidget* Parent = nullptr);
  void Setup(TLayer_Dud2_Hloubeni* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CB_KreslitKotyClick();

  TLayer_Dud2_Hloubeni* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniHloubeni;
  QPushButton* BB_BarvaRiruz;
  QCheckBox* CB_KreslitKoty;
  QPushButton* BB_BarvaKoty;
  TFloatEdit* FE_TlCary;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
