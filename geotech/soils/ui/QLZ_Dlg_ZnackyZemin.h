#pragma once
// The soil pattern dialog: 40 pictures of the hatch patterns of the soil catalogue in three
// groups (soils, rocks, other hatches); one click picks a pattern and closes the dialog, Escape
// closes it without a choice. The one-soil dialog opens it for a soil's pattern. The pictures
// come from the graphic gallery (fill objects of the catalogue's names); a pattern missing from
// it is an internal error when the dialog is created. Created, run and freed on the main thread.

#include <QDialog>

#include <array>
#include <string>

class QGroupBox;
class TPushRadioButton;

class TQL_Dlg_1_Vzorek : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Vzorek(QWidget* Parent = nullptr);

  static constexpr int kPocetVzorku = 40;
  // The catalogue's pattern names, in the order of the buttons.
  static const std::array<const char*, kPocetVzorku>& PatternNames();

  // The pattern of the first pressed button in catalogue order; internal error 3 when none is.
  std::string GetPatternName() const;
  // The chosen pattern, empty until a button was clicked.
  const std::string& Vzorek() const { return vzorek_; }

  QGroupBox* GB_Zeminy = nullptr;
  QGroupBox* GB_Horniny = nullptr;
  QGroupBox* GB_Jine = nullptr;
  // The buttons in catalogue order (RB_Hlina .. RB_JinaZemina_8).
  std::array<TPushRadioButton*, kPocetVzorku> Buttons{};

 private:
  void RB_HlinaClick();

  std::string vzorek_;
};

// Lets the user pick a pattern; on a choice Vzorek takes its name and the answer is true, else
// Vzorek stays and the answer is false.
bool ExecuteDlgVzorek(std::string& Vzorek, QWidget* Parent = nullptr);
