#pragma once
// A grid of numbered toggle buttons for choosing a subset of the numbers 1 to N, with buttons that
// choose all, none, the opposite, the original choice, a range, the even and the odd numbers.
// Main thread only; modal.

#include <QDialog>

#include <cstdint>
#include <vector>

class QPushButton;

namespace velt::plate {

class TSPDBtnDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TSPDBtnDlg(QWidget* Parent = nullptr);

  std::int32_t ItemCount() const { return FItemCount; }
  // The three bit sets again for the numbers 0 to N: nothing chosen, all usable and shown.
  void SetItemCount(std::int32_t N);
  // Buttons per row; 0 chooses them from the count.
  std::int32_t Columns = 5;
  std::int32_t ButtonWidth = 30;
  std::int32_t ButtonHeight = 30;
  std::int32_t Spacing = 5;
  // Per number 1 to N (index 0 unused).
  std::vector<bool> Down;
  std::vector<bool> Enabled;
  std::vector<bool> Visible;

  // The numbered buttons and the side buttons laid out; false with no numbers.
  bool Prepare();
  // Prepare, then modal: true on OK, when Down holds the choice.
  bool Execute();

  // The rows and columns the numbers take.
  std::int32_t RowCount() const { return FRows; }
  std::int32_t ColumnCount() const { return FColumns; }
  // The numbered button i (1 to N).
  QPushButton* Button(std::int32_t I) const;

  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
  // "&Vybrat vše", "&Zrušit vše", "&Opačně", "&Původní", "V&yber", "&Sudé", "&Liché".
  QPushButton* BB_Side[7] = {};

 private:
  void ChooseRange();
  void Accept();

  std::int32_t FItemCount = 0;
  std::int32_t FRows = 0;
  std::int32_t FColumns = 0;
  std::vector<QPushButton*> FButtons;
};

}  // namespace velt::plate
