#pragma once
// The picker of the property assignment: while the items of one kind are selected, it asks for
// the pattern item whose properties they take (by its number, or by a click on the drawing). It
// stays on top without being modal; "&Další" hands a valid number on, "&Ukončit" (also Esc) ends
// the assignment. Main thread only.

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velt::plate {

class TForm_VyberPrirazeni : public QDialog {
  Q_OBJECT
 public:
  // Mode: 1 nodes, 2 lines, 3 macro-elements; Exists tells whether an item of that number is
  // there. Another mode is internal error "DS_Form_Main" 73.
  TForm_VyberPrirazeni(std::int32_t Mode, std::int32_t SelectedCount, std::function<bool(std::int32_t)> Exists,
                       QWidget* Parent = nullptr);

  // "&Další": an empty edit or a number of no item says so; a valid number hides the picker and
  // goes to OnNumber.
  void DalsiClick();
  // "&Ukončit": the picker hides and OnEnd runs.
  void UkoncitClick();
  void reject() override { UkoncitClick(); }

  std::function<void(std::int32_t Number)> OnNumber;
  std::function<void()> OnEnd;

  QLabel* LA_Pocet = nullptr;
  QLabel* LA_Cislo = nullptr;
  QLineEdit* IE_Cislo = nullptr;
  QPushButton* BB_Dalsi = nullptr;
  QPushButton* BB_Ukoncit = nullptr;

 private:
  std::int32_t FMode;
  std::function<bool(std::int32_t)> FExists;
};

}  // namespace velt::plate
