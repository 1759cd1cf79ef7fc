#pragma once
// The bottom row both terrain import dialogs share: the "Označení bodů" check box (on), then the
// Import button (disabled until the dialog has its file) and the cancel button.

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace velt {

QHBoxLayout* ImportDialogRow(QWidget* Dialog, QCheckBox*& Labels, QPushButton*& Import, QPushButton*& Cancel);

}  // namespace velt
