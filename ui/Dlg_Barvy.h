#pragma once
// The colour dialog: the sixteen basic colours as sixteen picture radio buttons in four rows;
// clicking one chooses it and closes the dialog, Esc closes it without a choice. Created, shown
// modally and freed by ExecuteDlgBarva on the main thread.

#include <QDialog>

#include <array>
#include <cstdint>

// A colour as the model stores it, 0x00BBGGRR (as in RCWinGDI.h, which clashes with the grid's
// font-style names and so is not included here).
using TColor = std::int32_t;

class TPushRadioButton;
class TVeltGroupBox;

class TDlg_1_Barva : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_1_Barva(QWidget* parent = nullptr);

  // The colour shown and chosen.
  TColor Colour = 0;

  TVeltGroupBox* GB_BarvaSrafu;
  // RB_Barva1 to RB_Barva16 in reading order (the fourteenth is named RB_BArva14).
  std::array<TPushRadioButton*, 16> RB_Barva{};

  // Checks the button of Colour and no other (none when Colour is not one of the sixteen).
  void FormShow();
  // Takes the colour of the checked button and closes with OK; raises an internal error when no
  // button is checked.
  void RB_Barva1Click();

  // The colour of button i (0 to 15).
  static TColor ButtonColour(int i);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the dialog with Colour; on OK Colour takes the chosen colour and the answer is true.
// Otherwise, or when the dialog fails, the answer is false and Colour stays as it was.
bool ExecuteDlgBarva(TColor& Colour, QWidget* parent = nullptr);
