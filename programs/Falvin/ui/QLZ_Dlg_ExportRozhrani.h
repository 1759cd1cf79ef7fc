#pragma once
// The dialog "Export rozhraní": writes the interfaces of every construction stage of a
// cross-section document as text (one file for all stages or one per stage), shows what it would
// write, shows a written file and deletes written files. It reads the document only; the files
// themselves are written by the export functions of the stability engine. Created, shown modally
// and destroyed on the main thread by ExecuteExportRozhrani.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TIntEditCell;
class TLabelCell;
class TQLBase2D;
class TQLZemina;
class TTextEdit;

namespace velt::report {
struct IVeltVystupPreview;
}

class TQLZ_Dlg_ExportRozhrani : public QDialog {
  Q_OBJECT
 public:
  explicit TQLZ_Dlg_ExportRozhrani(QWidget* Parent = nullptr);
  ~TQLZ_Dlg_ExportRozhrani() override;

  // Keeps the document (not owned), puts the program's folder into TE_Path, one grid row per
  // stage, and the stage file names into CX_Soubor.
  void Setup(TQLBase2D* ADocument);
  // CX_Soubor := the stage files' names for the current base name; the first is selected.
  void FillFileNames();
  // Form 2 the short label ("Z1", "T2", "Z0"), form 1 the long one with the name.
  std::string SoilLabel(const TQLZemina* Soil, int Form) const;
  // What CG_Info shows in a cell (rows from 0 = stage 1); a column outside 0..2 is internal
  // error 20.
  QString InfoCellText(int Row, int Column) const;

  void BB_ExportClick();
  void BB_PreviewClick();
  void BB_ZobrazitSouborClick();
  void BitBtn1Click();
  void BB_ChangePathClick();
  void CB_ExportDoJednohoClick();

  // Accepting passes only when every visible, enabled edit holds a valid value.
  void done(int Result) override;

  TQLBase2D* Document = nullptr;

  TTextEdit* TE_Path;
  QPushButton* BB_ChangePath;
  TTextEdit* TE_NazevSouboru;
  QCheckBox* CB_ExportDoJednoho;
  QLabel* IL_Soubor;
  QComboBox* CX_Soubor;
  QPushButton* BB_ZobrazitSoubor;
  QGroupBox* GB_Info;
  TCellGrid* CG_Info;
  QPushButton* BB_Preview;
  QPushButton* BB_Export;
  QPushButton* BitBtn1;
  QPushButton* BB_Zavri;

 protected:
  // The folder browser (Dlg_BrowsePath): true with the chosen folder when confirmed.
  virtual bool BrowsePath(const QString& Start, QString& Chosen);
  // Shows a written preview modally under a title, 600 pixels wide.
  virtual void ShowPreview(velt::report::IVeltVystupPreview* Preview, const std::string& Title);

 private:
  std::string FolderText() const;
  std::string BaseName() const;
  // Writes the lines into a new preview and shows it.
  void Preview(const std::vector<std::string>& Lines, const std::string& Title);

  TIntEditCell* IC_Pocet;
  TLabelCell* LC_Nasep;
  TLabelCell* LC_Zarez;
};

// Shows the export dialog for the document; true when it closed with OK, false otherwise and when
// an exception occurred.
bool ExecuteExportRozhrani(TQLBase2D* Document);
