#pragma once
// The dialog of the terrain engine's files: the points file, an optional edges file and the list
// of interface files. Its Import button reads them all into a new terrain document, which
// replaces the main window's documents only when the reading succeeded; the dialog closes either
// way. Created and freed by ImportAtlasData on the main thread.

#include <QDialog>

#include <string>
#include <vector>

class ITRMainWindow;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TCellGrid;
class TEditCell;

class TDlg_TR_ImportATLAS : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_TR_ImportATLAS(ITRMainWindow& Main, QWidget* Parent = nullptr);

  void BB_NalistovatBodyClick();
  void BB_NalistovatHranyClick();
  void BB_PridatClick();
  void BB_VlozitClick();
  void BB_OdstranitClick();
  void BB_OKClick();

  QLineEdit* TE_ImportBody;
  QLineEdit* TE_ImportHrany;
  QPushButton* BB_NalistovatBody;
  QPushButton* BB_NalistovatHrany;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vlozit;
  QPushButton* BB_Odstranit;
  QCheckBox* CB_CisloBodu;
  TCellGrid* CG_Vrstvy;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

  std::string PointsFile;
  std::string EdgesFile;
  std::vector<std::string> InterfaceFiles;
  bool ImportDone = false;

 private:
  // The file passes when it exists and is not in the interface list yet; with the terrain test it
  // must not be the points file either. Each refusal has its error box.
  bool CheckFile(const std::string& Name, bool TerrainTest) const;
  // The points open dialog; an empty name when it was cancelled.
  std::string ChoosePointsFile();
  void UpdateRows();

  ITRMainWindow& main_;
  TEditCell* cell_;
};

// Shows the dialog modally; true when it closed after a successful import (the caller then
// refreshes its scene).
bool ImportAtlasData(ITRMainWindow& Main, QWidget* Parent = nullptr);
