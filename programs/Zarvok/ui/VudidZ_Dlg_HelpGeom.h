#pragma once
// The geometry help of the spread-footing program: a dialog with a picture of each of the seven
// footing types, in section on the left and in plan on the right, labelled with the names of the
// dimensions the geometry frame asks for. All seven are shown whatever the document's type.

#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;
class TVudidBase;

class TVudid_Dlg_HelpGeom : public QDialog {
  Q_OBJECT
 public:
  explicit TVudid_Dlg_HelpGeom(QWidget* Parent = nullptr);

  TVudidBase* Document = nullptr;  // the document it was opened for, not owned
  // In the order of the footing types' pictures.
  std::array<QGroupBox*, 7> GB_Typy{};
  QPushButton* BB_Zavri = nullptr;
};

// Shows the dialog modally for Document; true when it was closed with OK (it offers only
// "&Zavři", which rejects).
bool ShowHelpGeomDialog(TVudidBase* Document, QWidget* Parent = nullptr);
