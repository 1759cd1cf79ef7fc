#pragma once
// The surcharge page "Přitížení" of the drawing-settings frame: the outline's colour and whether
// the overall dimensions, the detailed dimensions and the fill are drawn, each with its colour.
// It edits the layer's settings in place and marks the document modified. Main thread only.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TLayer_Vudid_Pritizeni;

class TSubForm_NastaveniVudid_Pritizeni : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_Pritizeni(QWidget* Parent = nullptr);

  TLayer_Vudid_Pritizeni* Layer = nullptr;  // set by the main window

  void LoadControls();
  // The draw-always switches from the check boxes, the colours from the buttons.
  void StoreControls();
  void MarkModified();
  void PickColour(std::int32_t& Colour);

  QGroupBox* GB_Pritizeni;
  QPushButton* BB_BarvaPritizeni;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QCheckBox* CB_PodrobneKoty;
  QPushButton* BB_BarvaPodrobneKoty;
  QCheckBox* CB_VyplnPritizeni;
  QPushButton* BB_BarvaVyplnPritizeni;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Clicked();
  bool Updating = false;
};
