#pragma once
// The settlement page "2. MS" of the drawing-settings frame: the structure's colour and whether
// the dimensions, the terrain lines, their labels and the three stress diagrams are drawn, each
// with its colour. The dimensions go only with a terrain line. It edits the layer's settings in
// place and marks the document modified. Main thread only.

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TLayer_Vudid_2MS;

class TSubForm_NastaveniVudid_2MS : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_2MS(QWidget* Parent = nullptr);

  TLayer_Vudid_2MS* Layer = nullptr;  // set by the main window

  void LoadControls();
  // Without PT and UT the dimensions row is cleared and disabled.
  void UpdateEnabled();
  void StoreControls();

  QGroupBox* GB_Kresleni2MS;
  QPushButton* BB_BarvaKonstrukce;
  QLabel* L_Koty;
  QCheckBox* CB_Koty;
  QPushButton* BB_BarvaKoty;
  QCheckBox* CB_PT;
  QCheckBox* CB_UT;
  QCheckBox* CB_PopisPTUT;
  QCheckBox* CB_Sigma_z;
  QCheckBox* CB_Sigma_or;
  QCheckBox* CB_mSigma_or;
  std::array<QPushButton*, 6> BB_Barvy{};  // PT, UT, labels, sigma z, sigma or, m sigma or

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Clicked();
  void PickColour(std::int32_t& Colour);
  bool Updating = false;
};
