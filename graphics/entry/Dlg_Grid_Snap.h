#pragma once
// The grid and snap dialog "Nastavení mřížky a zarovnání": the grid origin and spacing of an
// editable schema, whether the grid is shown and whether entered points snap to it. Modal, made
// and freed by ShowGridSnapDialog on the main thread.

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;
class TFloatEdit;

namespace velt {

class TCustomGDESchema;

class TDlg_GridSnap : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_GridSnap(QWidget* Parent = nullptr);

  TFloatEdit* FE_Pocatek_X;
  TFloatEdit* FE_Pocatek_Y;
  TFloatEdit* FE_Velikost_X;
  TFloatEdit* FE_Velikost_Y;
  QCheckBox* CB_ZobrazitMrizku;
  QCheckBox* CB_Zarovnavat;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};

// Shows the dialog on the schema's grid; true when it closed with OK, and then the schema holds
// the edited origin, spacing, grid show and grid snap. The caller refreshes the schema. A program
// of quantities makes each of the four lengths an entry of its length quantity by LengthEntry
// (its bound), which the drawing alone does not know.
bool ShowGridSnapDialog(TCustomGDESchema& Schema, QWidget* Parent = nullptr,
                        const std::function<void(TFloatEdit* Length)>& LengthEntry = {});

}  // namespace velt
