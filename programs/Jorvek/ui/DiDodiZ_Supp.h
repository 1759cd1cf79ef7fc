#pragma once
// What the rock-slope frames share: the number formats of the program's units on their edits, and
// the drawing-settings page of a layer whose settings are rows of a "Kreslit" switch and a colour.
// Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TFloatEdit;
class TQLBase;

namespace velt::didodi {

// The shared quantity object (QL_Units) of a force on a metre of the slope (kN/m).
inline constexpr std::int32_t kForcePerLength = 32;

// One row of a settings page: its caption, the switch it shows (nullptr: none) and its colour.
struct TSettingsRow {
  const char* Caption;
  TDrawFlags* Flag;
  TColor* Colour;
  const char* ButtonName;
};

// The page loads its controls from the settings whenever it paints; a switch, a colour or the
// line width changed by the user repaints the layer and marks the document modified. The group
// box stays 8 pixels narrower than the page.
class TDiDodiSettingsPage : public QWidget {
  Q_OBJECT
 public:
  // LineWidth, when given, is edited in a last row "Tl. čáry:" in mm (above 0 up to 10).
  TDiDodiSettingsPage(QWidget* Parent, const QString& Group, std::vector<TSettingsRow> Rows,
                      double* LineWidth = nullptr);
  void Setup(TQelLayer* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TQelLayer* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Kresleni;
  std::vector<QCheckBox*> Checks;
  std::vector<QPushButton*> Buttons;
  TFloatEdit* FE_TlCary = nullptr;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Changed();
  std::vector<TSettingsRow> rows_;
  double* lineWidth_;
};

}  // namespace velt::didodi
