#pragma once
// The small window that shows a one-line message and a progress bar while the input is corrected
// and sorted, the mesh generated and the solver run. It is the progress object handed to the
// generator, the optimizer and the corrector; the generator's coded messages are turned into
// words here.

#include "Meshvo.h"
#include "Sorter2D.h"

#include <QWidget>

#include <string>

class QLabel;
class QProgressBar;

namespace velt::fem {

// The corrector's progress interface: the same three methods, failures answered as HRESULTs.
using sorter2d::I2DSortProgress;

// The text a message shows. Plain: unchanged. Coded: exactly 25 characters in five fields of 5;
// fields 1, 3 and 5 are word codes, fields 2 and 4 numbers ("0" shows nothing); another length
// shows "(error)". A word field that is not an integer raises EConvertError.
std::string DecodeProgressText(const std::string& Text, bool Coded);

class TForm_GenProgress : public QWidget, public meshgen::I2DGenProgress {
 public:
  explicit TForm_GenProgress(QWidget* Parent = nullptr);
  ~TForm_GenProgress() override;

  bool CodedText = true;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  // The form is freed by whoever showed it; interface references never own it.
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }

  com::HRESULT ChangeText(const char* AText) override;
  com::HRESULT ClearProgress(double AValue) override;
  com::HRESULT ProgressTo(double AValue) override;

  I2DSortProgress* SortProgress();
  QLabel* Info() const { return LA_Info; }
  QProgressBar* Bar() const { return PB_Progress; }

 private:
  class TSortProgress;
  QLabel* LA_Info;
  QProgressBar* PB_Progress;
  TSortProgress* FSortProgress;
};

// Creates the form with the caption, in coded mode, and shows it without waiting.
TForm_GenProgress* ShowGenProgress(const QString& Caption);

}  // namespace velt::fem
