#pragma once
// The properties dialog of a setting set: its name (a combo box of the user sets' names for a new
// set, an edit for an existing one) and its description. OK checks the name and, when it is
// valid, names the set. Shown modally by the keeper.

#include "RCSettings.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class TTextEdit;

class TSettingsPropertiesDialog : public QDialog {
  Q_OBJECT
 public:
  // Mode 0 a new set, 1 an existing one.
  TSettingsPropertiesDialog(TCustomSettingsAdmin& Admin, TSettings& Set, int Mode);

  QComboBox* NameCombo() const { return name_combo_; }
  TTextEdit* NameEdit() const { return name_edit_; }
  TTextEdit* DescriptionEdit() const { return description_; }
  QPushButton* OkButton() const { return ok_; }
  // Checks the name; names the set and closes with OK when it is valid.
  void Confirm();

 private:
  bool Validate();

  TCustomSettingsAdmin& admin_;
  TSettings& set_;
  int mode_;
  QComboBox* name_combo_ = nullptr;
  TTextEdit* name_edit_ = nullptr;
  TTextEdit* description_ = nullptr;
  QPushButton* ok_ = nullptr;
};

bool NewSetDialog(TCustomSettingsAdmin& Admin, TSettings& Set);
bool EditSetDialog(TCustomSettingsAdmin& Admin, TSettings& Set);
