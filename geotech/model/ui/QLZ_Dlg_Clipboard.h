#pragma once
// The data-transfer dialog "Předání dat": which parts of a ground profile (soils, interfaces, the
// assignment of soils to layers) another document hands over. The assignment can only be taken
// together with both the soils and the interfaces. Created, shown modally and freed on the main
// thread by ExecuteDlgClipboard.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

// The dialog's options: for each part whether it is ticked and whether the user may change it.
struct TQLClipboardOptions {
  bool ZeminyChecked = false;
  bool ZeminyEnabled = false;
  bool RozhraniChecked = false;
  bool RozhraniEnabled = false;
  bool PrirazeniChecked = false;
  bool PrirazeniEnabled = false;
};

class TQL_Dlg_Clipboard : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_Clipboard(const TQLClipboardOptions& Options, QWidget* Parent = nullptr);

  // The options as the form holds them once it closed (ticks stored on every close).
  const TQLClipboardOptions& Options() const { return FOptions; }

  QGroupBox* GB_DataClipboard = nullptr;
  QCheckBox* CB_Zeminy = nullptr;
  QCheckBox* CB_Rozhrani = nullptr;
  QCheckBox* CB_Prirazeni = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void done(int Result) override;

 private:
  void CB_ZeminyClick();

  TQLClipboardOptions FOptions;
  bool FSettingUp = true;
};

// Shows the dialog modally; true on OK, and then the ticks are written back into Options. False
// when cancelled or when showing the dialog fails.
bool ExecuteDlgClipboard(TQLClipboardOptions& Options);
