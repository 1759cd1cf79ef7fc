#pragma once
// "Nastavení kresby": the 24 drawing flags of a view on three pages. Opened modally by a view's
// settings toolbar, which signals the settings change itself.

#include "DS_Const.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace velt::plate {

class TDlg_NastaveniKresby : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_NastaveniKresby(QWidget* Parent = nullptr);

  void LoadFlags(const TPreprocessorDrawFlags& Flags);
  void StoreFlags(TPreprocessorDrawFlags& Flags) const;
  // The check box of a flag (TDrawingFlag order).
  QCheckBox* CheckBox(int Flag) const { return boxes_[static_cast<std::size_t>(Flag)]; }

  QTabWidget* PC_Nastaveni = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  // Opens on the page "Topologie".
  void showEvent(QShowEvent* Event) override;

 private:
  std::array<QCheckBox*, 24> boxes_{};
};

// Shows the flags in the dialog; on OK writes them back and answers true, on cancel leaves them.
bool ShowDrawingSettingsDialog(TPreprocessorDrawFlags& Flags, QWidget* Parent = nullptr);

}  // namespace velt::plate
