#pragma once
// The two pages of the footing geometry in the drawing-settings frame: "Geom. - půdorys" for the
// plan layer (total and detailed dimensions with their colours) and "Geom. - řez" for the section
// layer (structure, dimensions, existing and finished terrain and their labels, with colours).
// Each edits its layer's settings in place and marks the document modified. Main thread only.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TLayer_Vudid_Geometrie;

class TSubForm_NastaveniVudid_GeometriePudorys : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_GeometriePudorys(QWidget* Parent = nullptr);

  TLayer_Vudid_Geometrie* Layer = nullptr;  // the plan layer, set by the main window

  void LoadControls();
  void CB_CelkoveKotyClick();
  void PickColour(std::int32_t& Colour);

  QGroupBox* GB_Konstrukce;
  QCheckBox* CB_CelkoveKoty;
  QCheckBox* CB_PodrobneKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QPushButton* BB_BarvaPodrobneKoty;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  bool Updating = false;
};

class TSubForm_NastaveniVudid_GeometrieRez : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVudid_GeometrieRez(QWidget* Parent = nullptr);

  TLayer_Vudid_Geometrie* Layer = nullptr;         // the section layer, set by the main window
  TLayer_Vudid_Geometrie* LayerPudorys = nullptr;  // the plan layer, redrawn with it

  void LoadControls();
  // The dimensions are offered only while a terrain line is drawn.
  void UpdateKoty();
  void CB_CelkoveKotyClick();
  void PickColour(std::int32_t& Colour);

  QGroupBox* GB_Konstrukce;
  QPushButton* BB_BarvaKonstrukce;
  QLabel* L_PodrobneKoty;
  QCheckBox* CB_PodrobneKoty;
  QPushButton* BB_BarvaPodrobneKoty;
  QCheckBox* CB_PT;
  QPushButton* BB_BarvaPT;
  QCheckBox* CB_UT;
  QPushButton* BB_BarvaUT;
  QCheckBox* CB_PopisPTUT;
  QPushButton* BB_BarvaPopisPTUT;
  // Stored with the section's settings but not offered.
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Redraw(bool Invalidate);
  bool Updating = false;
};
