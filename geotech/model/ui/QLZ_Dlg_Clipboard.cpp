/*
 * Lays out a fixed-size form by hand and carries its ticks between the caller's options and the
 * widgets. The constructor copies the options, fills the check boxes and then applies the same
 * rule that a user's click applies, so the form opens in a consistent state. Closing reads the
 * ticks back into the copy, and ExecuteDlgClipboard hands that copy on only after OK.
 */
#include "QLZ_Dlg_Clipboard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <exception>
#include <memory>

namespace {

QCheckBox* NewCheckBox(const char* Text, const char* Name, QWidget* Parent) {
  auto* box = new QCheckBox(QString::fromUtf8(Text), Parent);
  box->setObjectName(QString::fromLatin1(Name));
  box->adjustSize();
  return box;
}

}  // namespace

TQL_Dlg_Clipboard::TQL_Dlg_Clipboard(const TQLClipboardOptions& Options, QWidget* Parent)
    : QDialog(Parent), FOptions(Options) {
  setObjectName(QStringLiteral("QL_Dlg_Clipboard"));
  setWindowTitle(QString::fromUtf8("Předání dat"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  setFont(font);

  GB_DataClipboard = new QGroupBox(QString::fromUtf8("Data pro předání"), this);
  GB_DataClipboard->setObjectName(QStringLiteral("GB_DataClipboard"));
  CB_Zeminy = NewCheckBox("&Zeminy", "CB_Zeminy", GB_DataClipboard);
  CB_Rozhrani = NewCheckBox("&Rozhraní", "CB_Rozhrani", GB_DataClipboard);
  CB_Prirazeni = NewCheckBox("&Přiřazení", "CB_Prirazeni", GB_DataClipboard);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  // The clicked signal comes from the user and not from setChecked, so unticking the assignment
  // inside the handler does not call it again.
  for (QCheckBox* box : {CB_Zeminy, CB_Rozhrani, CB_Prirazeni})
    connect(box, &QCheckBox::clicked, this, &TQL_Dlg_Clipboard::CB_ZeminyClick);

  // The check boxes one under another, the group box around them, the buttons below it.
  const int left = 8, width = 200;
  int top = 16;
  // QRect::bottom() is top + height - 1, hence the + 1 before the gap: a box 17 high at 16 ends at
  // 32, and the next one starts at 37.
  for (QCheckBox* box : {CB_Zeminy, CB_Rozhrani, CB_Prirazeni}) {
    box->setGeometry(left, top, width - 2 * left, box->height());
    top = box->geometry().bottom() + 1 + 4;
  }
  GB_DataClipboard->setGeometry(8, 8, width, CB_Prirazeni->geometry().bottom() + 1 + 8);
  const int buttons_top = GB_DataClipboard->geometry().bottom() + 1 + 5;
  BB_OK->setGeometry(8, buttons_top, 96, 25);
  BB_Storno->setGeometry(8 + width - 96, buttons_top, 96, 25);
  setFixedSize(width + 16, BB_OK->geometry().bottom() + 1 + 5);

  CB_Zeminy->setChecked(FOptions.ZeminyChecked);
  CB_Zeminy->setEnabled(FOptions.ZeminyEnabled);
  CB_Rozhrani->setChecked(FOptions.RozhraniChecked);
  CB_Rozhrani->setEnabled(FOptions.RozhraniEnabled);
  CB_Prirazeni->setChecked(FOptions.PrirazeniChecked);
  CB_Prirazeni->setEnabled(FOptions.PrirazeniEnabled);
  FSettingUp = false;
  // Has an effect only now that the flag is down; the two ticks then decide whether the assignment
  // is enabled, in place of the value set above.
  CB_ZeminyClick();
}

// The assignment is offered only while both the soils and the interfaces are ticked.
void TQL_Dlg_Clipboard::CB_ZeminyClick() {
  if (FSettingUp) return;
  const bool both = CB_Zeminy->isChecked() && CB_Rozhrani->isChecked();
  CB_Prirazeni->setEnabled(both);
  if (!both) CB_Prirazeni->setChecked(false);
}

// accept() and reject() both end here, which is why one override is enough; the Enabled flags keep
// the values passed in.
void TQL_Dlg_Clipboard::done(int Result) {
  FOptions.ZeminyChecked = CB_Zeminy->isChecked();
  FOptions.RozhraniChecked = CB_Rozhrani->isChecked();
  FOptions.PrirazeniChecked = CB_Prirazeni->isChecked();
  QDialog::done(Result);
}

bool ExecuteDlgClipboard(TQLClipboardOptions& Options) {
  try {
    auto form = std::make_unique<TQL_Dlg_Clipboard>(Options);
    if (form->exec() != QDialog::Accepted) return false;
    Options = form->Options();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
