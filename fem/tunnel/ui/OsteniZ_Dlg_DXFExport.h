#pragma once
// The lining designer's DXF exchange on screen: the dialog "Export DXF" that chooses what is
// exported, and the export and import run under the progress window and the busy cursor. Made,
// shown and freed by the functions below on the main thread.

#include "Osteni_DXF.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QPushButton;

class TOsteni_Dlg_DXFExport : public QDialog {
  Q_OBJECT
 public:
  explicit TOsteni_Dlg_DXFExport(QWidget* Parent = nullptr);

  // "&OK" is refused while neither box is checked.
  bool FormCloseQuery();
  void done(int Result) override;

  QCheckBox* CB_Stycniky;
  QCheckBox* CB_Linie;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};

// Shows the dialog with the boxes of Options (bit 0 points, bit 1 lines); on "&OK" Options
// becomes what the boxes say and the answer is true, otherwise Options stays.
bool ExportDxfDialog(std::uint8_t& Options, QWidget* Parent = nullptr);

// ExportDxf and ImportDxf of Osteni_DXF.h with the progress window ("Export DXF", "Import DXF")
// and the busy cursor, both gone again however the call ends.
void ExportDxfShown(const std::string& FileName, const TVozevBase& Document, std::uint8_t Options);
std::unique_ptr<TVozevBase> ImportDxfShown(const std::string& FileName);
