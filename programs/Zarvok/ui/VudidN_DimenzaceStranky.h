#pragma once
// The design page "Dimenzace" of the drawing-settings frame: the structure's colour and whether
// the dimensions, labels, reinforcement, plan fill, punching cone and critical section are drawn,
// each with its colour. It edits the layer's settings in place and marks the document modified.
// Main thread only.

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TLayer_Vudid_Dimenzace;

class TSubForm_NastaveniVudid_Dimenzace : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_Dimenzace(QWidget* Parent = nullptr);

  TLayer_Vudid_Dimenzace* Layer = nullptr;  // set by the main window

  void LoadControls();
  void StoreControls();

  QGroupBox* GB_Kresba;
  // Dimensions, labels, reinforcement, plan fill, punching, critical section.
  std::array<QCheckBox*, 6> CB_Kreslit{};
  // Construction, then the six rows' colours.
  std::array<QPushButton*, 7> BB_Barvy{};

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void PickColour(std::int32_t& Colour);
  bool Updating = false;
};
