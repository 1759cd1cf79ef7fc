#pragma once
// The page of the drawing-settings frame that edits the reinforcement layer's settings: which
// parts of the reinforcements are drawn and in which colours. The frame owns the page; the main
// window hands it the layer. Main thread only.

#include "VerizaZ_Verizay.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velt::veriza {

class TSubForm_NastaveniVerizay : public QWidget {
  Q_OBJECT
 public:
  TSubForm_NastaveniVerizay(TLayer_Verizay* ALayer, QWidget* Parent = nullptr);

  void LoadControls();
  // While "Kreslit" of the reinforcements is off every other option is cleared and disabled.
  void ApplyDependencies();
  void CheckBoxClick();
  void EditColor(TColor& Color);

  TLayer_Verizay* Layer;
  bool Updating = false;

  QGroupBox* GB_Kresleni;
  // "Výztuhy :", "Souřadnice začátku :", "Souřadnice konce :", "Značka konce :", "Popis výztuh :",
  // "Čísla výztuh:" (hidden); their check boxes and colour buttons, and "Kótovat".
  std::array<QLabel*, 6> Labels{};
  std::array<QCheckBox*, 6> Boxes{};
  std::array<QPushButton*, 6> Colours{};
  QCheckBox* CB_Kotovat;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};

}  // namespace velt::veriza
