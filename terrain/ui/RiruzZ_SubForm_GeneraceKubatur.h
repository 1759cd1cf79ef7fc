#pragma once
// The frame of the volume computation "Generace kubatur": the volume results as the volume
// document's report section writes them, and the button that has the engine compute the cut and
// fill. Main thread only.

#include "RiruzZ_FrameHost.h"

#include <QWidget>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class TTRKubaturyData;

namespace velt::report {
class TRichEdit98X;
}

class TSubForm_GeneraceKubatur : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_GeneraceKubatur(QWidget* Parent = nullptr);

  // Keeps the document, writes its results into the rich-text box and has the window list them.
  void NastavData(TTRKubaturyData* Document);
  // Marks the data modified and has the engine compute the volumes.
  void BB_GenerujClick();
  // The results box takes the width the button leaves.
  void FormResize();

  TTRFrameHost Host;
  TTRKubaturyData* Data = nullptr;

  QGroupBox* GB_Vysledky;
  QPlainTextEdit* M_Vysledky;
  QPushButton* BB_Generuj;
  QGroupBox* GB_Kubatury;
  velt::report::TRichEdit98X* RE_Kubatury;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
