#pragma once
// "Průběh výpočtu": the small modal window of a program's analysis, a label over a progress bar
// and, where the analysis may be stopped, "Storno". The analysis runs on a calculation thread of
// its own while the window's event loop keeps every window of the program drawn; what it reports
// (text, range, position) may come from that thread and is shown on the main thread before the
// report answers.
//
// The window is created, run and freed on the main thread. The calculation must leave alone
// whatever the main thread draws while it runs: it works on data of its own, which the caller
// takes over once Run has returned.

#include <QDialog>

#include <atomic>
#include <exception>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

class TQLDlg_PrubehVypoctu : public QDialog {
 public:
  // With Stoppable the window offers "Storno", which asks the calculation to stop.
  explicit TQLDlg_PrubehVypoctu(QWidget* Parent = nullptr, bool Stoppable = false);
  ~TQLDlg_PrubehVypoctu() override;

  // From any thread. The bar runs from Minimum to Maximum (0 to 100 until set).
  void SetText(const std::string& Text);
  void SetRange(int Minimum, int Maximum);
  void SetPosition(int Position);
  // Set once "Storno" was pressed; the calculation reads it between its steps.
  bool StopRequested() const { return stop_.load(); }

  // Shows the window modal and runs Work on the calculation thread; answers when Work has
  // returned, the window hidden. An exception that ended Work is raised again here. A window left
  // before Work's end (rejected, or Work never started) asks Work to stop and still answers only
  // once Work has returned, so that Work never outlives what it was given.
  void Run(const std::function<void()>& Work);

  // Called on the main thread once each report of the calculation is shown.
  std::function<void()> OnStep;

  QLabel* LA_Info;
  QProgressBar* PB_Progress;
  QPushButton* BB_Storno = nullptr;

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  // Work on the main thread: at once there, else carried out there before the call answers.
  template <class F>
  void OnMainThread(F&& Work);
  void StornoClick();

  std::atomic<bool> stop_{false};
  // Set once the window was left before the calculation's end: its steps are no longer shown.
  std::atomic<bool> leaving_{false};
  bool running_ = false;
};
