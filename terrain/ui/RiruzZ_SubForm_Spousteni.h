#pragma once
// The launching frame "Spouštění výpočtů stveb": every structure of the terrain document that a
// geotechnical program of the suite analyses (point structures, the point structures on lines
// with point structures, the longitudinal linear structures), with its program, name and
// analysis state; "&Spusť" runs the program of the focused one. The list is the document's
// launch list, which the scene draws in the same order. Main thread only.

#include "RiruzZ_FrameHost.h"

#include <QWidget>

class QPushButton;
class TCellGrid;
class TTRData;
class TVeltObject;

class TSubForm_Spousteni : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_Spousteni(QWidget* Parent = nullptr);

  // Keeps the document and builds its launch list.
  void NastavData(TTRData* Document);
  // Builds the launch list again and repaints the grid.
  void ObnovSeznam();
  // Runs the program of the focused structure.
  void BB_SpustClick();
  void CG_StavbyLDblClick();

  // The cell texts of a launch-list entry (column 0 to 3).
  static QString TextBunky(const TVeltObject* Stavba, int Column);
  int FocusedRow() const;
  void SetFocusedRow(int Row);

  TTRFrameHost Host;
  TTRData* Data = nullptr;
  // How a structure's program is run; the launch of the suite unless a test sets its own.
  std::function<void(TVeltObject& Stavba)> Spust;

  TCellGrid* CG_Stavby;
  QPushButton* BB_Spust;

 private:
  void VytvorSeznam();
};
