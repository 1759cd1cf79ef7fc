#pragma once
// The input mode "Stanov. tlaku" of the sheeting-design program: whether the active pressure
// behind an anchored wall is computed or given as a diagram of points (depth, pressure) with the
// value Ta at the excavation bottom from which the zero point follows. The side panel lists the
// diagram's points and edits them through the one-point dialog; the canvas layer draws the given
// diagram beside the wall with the dimension of the zero-point depth; the settings page edits how
// the layer draws.
//
// The diagram's first point (depth 0) and last point (depth h + u) are never selected or deleted,
// and keep their depths. Main thread only.

#include "QLZ_LayerUi.h"
#include "Zar1N_StanoveniTlaku.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIndexLabel;
class TQLRadaBodu;
class TZar1Base;
class TSubForm_StanoveniTlaku;

class TLayer_Zar1_TvarTlaku : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Zar1_TvarTlaku)
 public:
  explicit TLayer_Zar1_TvarTlaku(TPolyCollectionAdapter* Adapter);
  ~TLayer_Zar1_TvarTlaku() override;

  void SetDocument(TZar1Base* Value) { Document = Value; }
  // One item for an anchored wall with a given pressure, else none.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;

  bool OwnColours() const;

  std::unique_ptr<TNastaveniZar1_TvarTlaku> Settings;
  TZar1Base* Document = nullptr;
  TSubForm_StanoveniTlaku* Frame = nullptr;  // while the mode is shown
};

class TSubForm_StanoveniTlaku : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_StanoveniTlaku(QWidget* Parent = nullptr);
  ~TSubForm_StanoveniTlaku() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { SetDocument(Base); }

  TQLRadaBodu* Body() const;
  void UpdateRowCount();
  void UpdateRadioButtons();
  void UpdateControls();
  void UpdateInfo();
  void StoreControls();
  void RedrawLayer();
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RefreshRows();

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void RB_TlakZadatClick();
  void FE_TaChangedValue();

  // The one-point dialog for a new point or point Index (from 1); true when closed with OK.
  bool ShowNewPointDialog(double Depth, double Pressure);
  bool ShowEditPointDialog(std::int32_t Index);

  TZar1Base* Document = nullptr;
  TQLBase* Base = nullptr;
  TLayer_Zar1_TvarTlaku* Layer = nullptr;
  // The main window's check of which modes the data allow, and its new fit of the drawing.
  std::function<void()> UpdateMainButtons;
  std::function<void()> ReinitializeWorld;
  bool Updating = false;

  QGroupBox* GB_Tlak;
  QRadioButton* RB_TlakPocitat;
  QRadioButton* RB_TlakZadat;
  QLabel* LA_Ta;
  TFloatEdit* FE_Ta;
  QLabel* IL_U_Ta;
  TCellGrid* CG_Tlak;
  TFloatEditCell* FC_Hloubka;
  TFloatEditCell* FC_Tlak;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QGroupBox* GB_Info;
  TIndexLabel* IL_Info1;
  TIndexLabel* IL_Info2;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The page "Zadaný tlak" of the drawing settings.
class TSubForm_NastaveniTlaku : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniTlaku(QWidget* Parent = nullptr);
  void Setup(TLayer_Zar1_TvarTlaku* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();
  // Without the diagram nothing of it is drawn; point marks go with the point labels.
  void UpdateDependencies();
  void CB_KreslitHladinyClick();

  TLayer_Zar1_TvarTlaku* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Kresleni;
  QCheckBox* CB_KreslitTlak;
  QCheckBox* CB_KreslitZnackyBodu;
  QCheckBox* CB_KreslitPopisBodu;
  QCheckBox* CB_KreslitStupnici;
  QCheckBox* CB_KreslitFillPolygonu;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaTlak;
  QPushButton* BB_BarvaZnackyBodu;
  QPushButton* BB_BarvaPopisBodu;
  QPushButton* BB_BarvaStupnice;
  QPushButton* BB_BarvaFillPolygonu;
  QPushButton* BB_BarvaCelkoveKoty;
  QLabel* LA_Rows[6];

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
