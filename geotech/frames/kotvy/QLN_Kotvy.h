#pragma once
// The page of the drawing-settings frame that edits the anchor layer's settings: which parts of
// the anchors are drawn and in which colours. The frame owns the page; the main window hands it the
// layer. Main thread only.

#include "QLZ_Kotvy_2D.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TSubForm_NastaveniKotev : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniKotev(QWidget* Parent = nullptr);

  // The check boxes and colour buttons from the settings, then the dependencies; a property set
  // that is neither a depth nor an elevation set is internal error 1 of "QLN_Kotvy".
  void LoadControls();
  void ApplyDependencies();
  void CheckBoxClick();
  void EditColor(TColor& Color);

  TLayer_Kotvy2D* Layer = nullptr;
  bool Updating = false;

  QGroupBox* GB_KresleniKotev;
  // The six rows: "Kotvy :", "Souřadnice začátku :", "Souřadnice konce :", "Značka konce :",
  // "Popis kotev :", "Čísla kotev :".
  std::array<QLabel*, 6> Labels{};
  QCheckBox* CB_KreslitKotvy;
  QCheckBox* CB_KotovatKotvy;
  QCheckBox* CB_KreslitSourZacatku;
  QCheckBox* CB_KreslitSourKonce;
  QCheckBox* CB_KreslitZnackaKonce;
  QCheckBox* CB_KreslitPopisKotev;
  QCheckBox* CB_KreslitCislaKotev;
  QPushButton* BB_BarvaKotvy;
  QPushButton* BB_BarvaSourZacatkuKotvy;
  QPushButton* BB_BarvaSourKonceKotvy;
  QPushButton* BB_BarvaZnackaKonceKotvy;
  QPushButton* BB_BarvaPopisKotvy;
  QPushButton* BB_BarvaCislaKotvy;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
