#pragma once
// The bearing-capacity page "1. MS" of the drawing-settings frame: whether the overall
// dimensions, the dimensions of the effective area, its fill and the axes are drawn, and the five
// colours. The effective area's dimensions go with its fill. It edits the layer's settings in
// place. Main thread only.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TLayer_Vudid_1MS;

class TSubForm_NastaveniVudid_1MS : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_1MS(QWidget* Parent = nullptr);

  TLayer_Vudid_1MS* Layer = nullptr;  // set by the main window

  void LoadControls();
  // Unchecking the fill also unchecks the detailed dimensions, which are enabled only with it.
  void UpdateEnabled();
  void StoreControls();
  void PickColour(std::int32_t& Colour);

  QGroupBox* GB_Kresba;
  QPushButton* BB_BarvaKonstrukce;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QLabel* L_PodrobneKoty;
  QCheckBox* CB_PodrobneKoty;
  QPushButton* BB_BarvaPodrobneKoty;
  QCheckBox* CB_Vypln;
  QPushButton* BB_BarvaVypln;
  QCheckBox* CB_Osy;
  QPushButton* BB_BarvaOsy;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Clicked();
  bool Updating = false;
};
