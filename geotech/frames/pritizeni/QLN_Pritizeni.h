#pragma once
// The page of the drawing-settings frame that edits the surcharge layer's settings: whether the
// surcharges, their values and their dimensions are drawn, and their two colours. The frame owns
// the page; the main window hands it the layer. Main thread only.

#include "QLZ_Pritizeni.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TSubForm_NastaveniPritizeni : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniPritizeni(QWidget* Parent = nullptr);

  void LoadControls();
  void CB_KreslitPritizeniClick();
  // The colour dialog on one colour; true when the user chose one.
  void EditColor(TColor& Color);
  void ApplyEnabling();

  TLayer_Pritizeni* Layer = nullptr;
  bool Updating = false;

  QGroupBox* GB_Kresleni;
  QLabel* L_Pritizeni;
  QCheckBox* CB_KreslitPritizeni;
  QPushButton* BB_BarvaPritizeni;
  QLabel* L_Hodnoty;
  QCheckBox* CB_KreslitPritHodnoty;
  QLabel* L_Koty;
  QCheckBox* CB_KreslitPritKoty;
  QPushButton* BB_BarvaKotyPritizeni;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
