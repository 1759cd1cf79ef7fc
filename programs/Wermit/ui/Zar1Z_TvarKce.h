#pragma once
// The input mode "Geometrie" of the sheeting-design program: whether the wall is anchored, the
// excavation depth h and, for an anchored wall, the soil below the excavation bottom. The side
// panel edits them; the canvas layer draws the wall down to h, its embedded part dotted to 1.3 h
// and the excavation bottom, and offers h as a dimension that can be typed or dragged; the
// settings page edits how the layer draws.
//
// Every change runs the document's invalidation, which recomputes the zero point of an anchored
// wall and takes the anchors and the zero point from an unanchored one; the main window then
// offers or withholds the anchor and pressure modes. Main thread only.

#include "QLZ_LayerUi.h"
#include "Zar1N_TvarKce.h"

#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class TFloatEdit;
class TFloatRangeAttr;
class TSubForm_Zar1_TvarKce;
class TZar1Base;

class TLayer_Zar1_TvarKce : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Zar1_TvarKce)
 public:
  explicit TLayer_Zar1_TvarKce(TPolyCollectionAdapter* Adapter);
  ~TLayer_Zar1_TvarKce() override;

  void SetDocument(TZar1Base* Value) { Document = Value; }
  // One item while there is a document.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // The one dimension of item 0, always shown and editable: h, above 0.01 and below 1000 m.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Whether the layer draws in its own colours: while active or in the drawing-settings mode.
  bool OwnColours() const;

  std::unique_ptr<TNastaveniZar1_TvarKce> Settings;
  TZar1Base* Document = nullptr;
  TSubForm_Zar1_TvarKce* Frame = nullptr;  // while the mode is shown

 private:
  std::unique_ptr<TFloatRangeAttr> range_;
};

class TSubForm_Zar1_TvarKce : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Zar1_TvarKce(QWidget* Parent = nullptr);
  ~TSubForm_Zar1_TvarKce() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { SetDocument(Base); }

  // Out-of-range soil values of the document are replaced (30, 20, 0, 0) before they are shown.
  void LoadControls();
  void StoreControls();
  void UpdateEnabled();
  // The document's invalidation and the layer's drawing.
  void ShapeChanged();
  void RB_PazenaStenaClick();
  void FE_HloubkaJamyChangedValue();

  TZar1Base* Document = nullptr;
  TQLBase* Base = nullptr;
  TLayer_Zar1_TvarKce* Layer = nullptr;
  // The main window's check of which modes the wall allows.
  std::function<void()> UpdateDataButtons;
  bool Updating = false;

  QGroupBox* GB_TypKce;
  QRadioButton* RB_PazenaStena;
  QRadioButton* RB_StetovaStena;
  QGroupBox* GB_Hloubka;
  TFloatEdit* FE_HloubkaJamy;
  QGroupBox* GB_Zemina;
  TFloatEdit* FE_Fi;
  TFloatEdit* FE_gama;
  TFloatEdit* FE_delta_a;
  TFloatEdit* FE_delta_p;
  QLabel* IL_U_HloubkaJamy;
  QLabel* IL_U_Fi;
  QLabel* IL_U_gama;
  QLabel* IL_U_delta_a;
  QLabel* IL_U_delta_p;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniZar1_TvarKce : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZar1_TvarKce(QWidget* Parent = nullptr);
  void Setup(TLayer_Zar1_TvarKce* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();
  void CB_CelkoveKotyClick();

  TLayer_Zar1_TvarKce* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Konstrukce;
  QPushButton* BB_BarvaKonstrukce;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QPushButton* BB_BarvaRiruz;
  TFloatEdit* FE_TlCary;
  QCheckBox* CB_ZnackyBodu;
  QPushButton* BB_BarvaZnackyBodu;
  QCheckBox* CB_PopisBodu;
  QPushButton* BB_BarvaPopisBodu;
  QCheckBox* CB_CislaBodu;
  QPushButton* BB_BarvaCislaBodu;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
