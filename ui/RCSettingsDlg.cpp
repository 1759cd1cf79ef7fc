/*
 * Lets the user name and describe a setting set. The constructor copies the set's texts into the
 * fields, OK goes through Confirm and Validate, and the set is written only when the name passes,
 * so a cancelled dialog leaves it as it was. Mode 0 names a new set and may take over a user set's
 * name; otherwise an existing set is edited and its name must be unique. Putting the set into the
 * keeper is left to the caller.
 */
#include "RCSettingsDlg.h"

#include "KVMessage.h"
#include "RCEdits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Only the first %s is replaced, and the inserted name is not searched again, so a percent sign in
// a name does no harm. A text without the mark comes back unchanged.
std::string FormatWithName(const std::string& format, const std::string& name) {
  std::string out = format;
  const size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, name);
  return out;
}

}  // namespace

// Keeps references to Admin and Set, so both must outlive the dialog. Both name fields are made in
// either mode and share one grid cell; the mode decides which is hidden.
TSettingsPropertiesDialog::TSettingsPropertiesDialog(TCustomSettingsAdmin& Admin, TSettings& Set, int Mode)
    : admin_(Admin), set_(Set), mode_(Mode) {
  setObjectName("SettingsPropertiesDialog");
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(12);
  setFont(f);
  setWindowTitle(Q(Admin.Strings().Text(Mode == 0 ? satCaptionAddSettings : satCaptionEditSettings)));

  auto* group = new QGroupBox(QString::fromUtf8("Vlastnosti"), this);
  auto* grid = new QGridLayout(group);
  auto* name_label = new QLabel(QString::fromUtf8("&Název:"), group);
  auto* description_label = new QLabel(QString::fromUtf8("&Popis:"), group);
  name_combo_ = new QComboBox(group);
  name_combo_->setObjectName("CX_PropertiesName");
  name_combo_->setEditable(true);
  name_edit_ = new TTextEdit(group);
  name_edit_->setObjectName("TE_PropertiesName");
  description_ = new TTextEdit(group);
  description_->setObjectName("TE_PropertiesDescription");
  grid->addWidget(name_label, 0, 0);
  grid->addWidget(name_combo_, 0, 1);
  grid->addWidget(name_edit_, 0, 1);
  grid->addWidget(description_label, 1, 0);
  grid->addWidget(description_, 1, 1);

  ok_ = new QPushButton(QString::fromUtf8("&OK"), this);
  ok_->setObjectName("BB_OK");
  ok_->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("&Storno"), this);
  cancel->setObjectName("BB_Cancel");
  connect(ok_, &QPushButton::clicked, this, &TSettingsPropertiesDialog::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
  resize(312, 160);

  if (mode_ == 0) {
    name_edit_->hide();
    name_label->setBuddy(name_combo_);
    // The first item added to an empty combo box becomes current and fills its edit, so the set's
    // own name is written after the loop.
    for (int i = 0; i < admin_.UserCount(); ++i) name_combo_->addItem(Q(admin_.User(i)->Name()));
    name_combo_->setEditText(Q(set_.Name()));
    // Naming the set after a user set offers that set's description.
    connect(name_combo_, &QComboBox::editTextChanged, this, [this](const QString& text) {
      if (TSettings* s = admin_.FindByName(text.toStdString(), nullptr, kKindUser))
        description_->setText(Q(s->Description()));
    });
  } else {
    name_combo_->hide();
    name_label->setBuddy(name_edit_);
    name_edit_->setText(Q(set_.Name()));
  }
  description_label->setBuddy(description_);
  description_->setText(Q(set_.Description()));
}

bool TSettingsPropertiesDialog::Validate() {
  if (mode_ == 0) {
    const QString name = name_combo_->currentText().trimmed();
    // The trimmed name goes back into the field because Confirm reads the field again; the stored
    // name is then the one checked here.
    name_combo_->setEditText(name);
    const std::string n = name.toStdString();
    // A fixed set's name is refused outright, while a user set's name leads to the overwrite
    // question below.
    bool valid = !n.empty() && !admin_.FindByName(n, nullptr, kKindFixed);
    if (!valid) {
      velt::AppMessageDlg(FormatWithName(admin_.Strings().Text(satMessageInvalidNameAdd), n), velt::mkError,
                          velt::mbOK, 0, -1);
    } else if (admin_.FindByName(n, nullptr, kKindUser)) {
      valid = velt::AppMessageDlg(FormatWithName(admin_.Strings().Text(satMessageSaveOverwrite), n),
                                  velt::mkConfirmation, velt::mbYesNo, 0, -1) == velt::mrYes;
    }
    if (!valid) name_combo_->setFocus();
    return valid;
  }
  const QString name = name_edit_->text().trimmed();
  name_edit_->setText(name);
  const std::string n = name.toStdString();
  // The set itself is left out of the search, or keeping its name would count as a duplicate. A
  // name used by another set is refused here with no offer to overwrite.
  const bool valid = !n.empty() && !admin_.FindByName(n, &set_, kKindAll);
  if (!valid) {
    velt::AppMessageDlg(FormatWithName(admin_.Strings().Text(satMessageInvalidNameEdit), n), velt::mkError,
                        velt::mbOK, 0, -1);
    name_edit_->setFocus();
  }
  return valid;
}

void TSettingsPropertiesDialog::Confirm() {
  if (!Validate()) return;
  set_.SetName((mode_ == 0 ? name_combo_->currentText() : name_edit_->text()).toStdString());
  set_.SetDescription(description_->text().toStdString());
  accept();
}

bool NewSetDialog(TCustomSettingsAdmin& Admin, TSettings& Set) {
  TSettingsPropertiesDialog dialog(Admin, Set, 0);
  return dialog.exec() == QDialog::Accepted;
}

bool EditSetDialog(TCustomSettingsAdmin& Admin, TSettings& Set) {
  TSettingsPropertiesDialog dialog(Admin, Set, 1);
  return dialog.exec() == QDialog::Accepted;
}
