#pragma once
// The two pages of the gravel-sand cushion in the drawing-settings frame: "ŠP - řez" for the
// section layer (cushion, dimension and fill, with their colours) and "ŠP - půdorys" for the plan
// layer (cushion and dimension, the dimension's colour). Each edits its layer's settings in place
// and marks the document modified. Main thread only.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TLayer_Vudid_SterkPolstar;

class TSubForm_NastaveniVudid_SterkPolstarRez : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_SterkPolstarRez(QWidget* Parent = nullptr);

  TLayer_Vudid_SterkPolstar* Layer = nullptr;        // the section layer, set by the main window
  TLayer_Vudid_SterkPolstar* LayerPudorys = nullptr;  // the plan layer, redrawn with it

  void LoadControls();
  // The draw-always switches from the check boxes; the colours stay in the settings.
  void StoreControls();
  // While the cushion is drawn, its colour and the dimension and fill rows can be edited;
  // otherwise the dimension and fill are switched off and their rows disabled.
  void UpdateEnabled();
  void PickColour(std::int32_t& Colour);

  QGroupBox* GB_SterkPolstar;
  QCheckBox* CB_KreslitSterkPolstar;
  QPushButton* BB_BarvaSterkPolstar;
  QLabel* L_Koty;
  QCheckBox* CB_KreslitKoty;
  QPushButton* BB_BarvaKoty;
  QLabel* L_Vypln;
  QCheckBox* CB_KresliVyplnSterkPolstar;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Clicked();
  void Redraw(bool Invalidate);
  bool Updating = false;
};

class TSubForm_NastaveniVudid_SterkPolstarPudorys : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_SterkPolstarPudorys(QWidget* Parent = nullptr);

  TLayer_Vudid_SterkPolstar* Layer = nullptr;  // the plan layer, set by the main window

  void LoadControls();
  void StoreControls();
  void PickColour(std::int32_t& Colour);

  QGroupBox* GB_SterkPolstar;
  QCheckBox* CB_KreslitSterkPolstar;
  QCheckBox* CB_KreslitKoty;
  QPushButton* BB_BarvaKoty;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Clicked();
  bool Updating = false;
};
