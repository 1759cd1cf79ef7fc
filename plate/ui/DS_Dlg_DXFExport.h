#pragma once
// "Export DXF": which kinds of the plate geometry the DXF export writes, one check box per kind.
// Made, shown and freed by ExecuteDxfExportDialog on the main thread.

#include "DS_DXF.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace velt::plate {

class TDlg_DXFExport : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_DXFExport(QWidget* Parent = nullptr);

  // The boxes from the bits of Content, and the bits from the boxes.
  void SetContent(DxfExportContent Content);
  DxfExportContent Content() const;
  // Closing with "&OK" is refused while no box is ticked ("Musíte zapnout alespoň jednu volbu!");
  // every other closing is allowed.
  bool FormCloseQuery(int Result);
  void done(int Result) override;

  QGroupBox* GB_DXFExport;
  QCheckBox* CB_Stycniky;
  QCheckBox* CB_Linie;
  QCheckBox* CB_Makroprvky;
  QCheckBox* CB_Otvory;
  QCheckBox* CB_SitKP;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};

// Shows the dialog with the boxes of Content; on "&OK" Content becomes the ticked kinds and the
// answer is true, otherwise Content stays as it was.
bool ExecuteDxfExportDialog(DxfExportContent& Content, QWidget* Parent = nullptr);

}  // namespace velt::plate
