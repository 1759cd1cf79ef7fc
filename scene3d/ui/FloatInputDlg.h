#pragma once
// A small modal dialog that asks for one floating-point value, with its prompt and unit label.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

class TFloatEdit;
class TIndexLabel;

namespace velt::scene3d {

class TFFloatInputDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TFFloatInputDlg(QWidget* Parent = nullptr);
  QGroupBox* PromptGroupBox = nullptr;
  QLabel* LA_Popis = nullptr;
  ::TFloatEdit* PromptEdit = nullptr;
  ::TIndexLabel* IL_Units = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// Shows the dialog; on OK Value takes the entered number and the result is true, otherwise Value
// stays as it was. An empty Units keeps the label "[ - ]". The number is taken within ±Limit, the
// bound of what it can mean: beyond it the field is refused, naming the prompt, and OK keeps the
// dialog open.
bool ExecFloatInputDlg(const QString& Caption, const QString& Prompt, const QString& Units, double Limit,
                       double& Value);

}  // namespace velt::scene3d
