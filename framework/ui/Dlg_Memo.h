#pragma once
// The memo dialog: shows a long read-only text, such as the input file written for the
// finite-element solver, in a fixed-pitch font. The caller creates it with CreateMemoDialog,
// fills Memo's lines, shows it modally and frees it; it lives on the main thread.

#include <QDialog>
#include <QString>

class QPlainTextEdit;

class TForm_Memo : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_Memo(QWidget* parent = nullptr);

  // Read-only, vertical scroll bar, "Courier New" 12 pixels high, filling the form.
  QPlainTextEdit* Memo = nullptr;
};

// Creates the form (no owner window) with its caption, three quarters of the screen's width and
// height, centred on the screen. The caller frees it.
TForm_Memo* CreateMemoDialog(const QString& Caption);
