#pragma once
// "Průběh výpočtu": the modal window shown while the solver module computes one stage, and the
// worker thread that runs the module.
//
// The window is created, shown and freed on the main thread by ShowCalculationProgress and owns
// the worker. The worker (a QThread) creates the solver object by class id, writes its stop flag 0
// and calls Calculate_01; the solver calls this window's progress interface on the worker
// thread, and each call is carried out on the main thread before it answers (a blocking queued
// call). "Stop" only writes the solver's stop flag; the solver ends its run and the end of the
// worker closes the window. The window has no close box.

#include "SolvraInterfaces.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <QThread>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QGroupBox;
class QGridLayout;
class TBrenzoDataVypocet;
class TFloatEdit;
class TIntEdit;
class TForm_Progress;

inline constexpr char kProgressUnit[] = "Brenzo_Dlg_Progress";

// Runs one analysis in the solver module. Created and owned by the progress window; the solver
// interface lives only inside run() and is shared with "Stop" under a lock.
class TCalculateThread : public QThread {
  Q_OBJECT
 public:
  TCalculateThread(TForm_Progress* Window, std::int32_t* Result, std::string InputFile, std::string OutputFile);
  ~TCalculateThread() override;

  // Writes the solver's stop flag when the solver exists; false when there is none.
  bool Stop();
  // The message of an exception that ended the run; empty when none did.
  std::string Failure() const { return failure_; }

 protected:
  void run() override;

 private:
  TForm_Progress* window_;
  std::int32_t* result_;
  std::string input_, output_;
  std::string failure_;
  std::mutex lock_;
  velt::fesolver::IVeltBrenzo* solver_ = nullptr;  // only while run() holds it
};

class TForm_Progress : public QDialog, public velt::fesolver::IBrenzoProgressInfo {
  Q_OBJECT
 public:
  explicit TForm_Progress(QWidget* Parent = nullptr);
  ~TForm_Progress() override;

  // The kind (0 stress, 1 stability) and the settings of the run arrange the window.
  void SetKind(std::int32_t Kind) { kind_ = Kind; }
  std::int32_t Kind() const { return kind_; }
  void SetSettings(const TBrenzoDataVypocet* Settings);
  void SetFiles(const std::string& InputFile, const std::string& OutputFile);
  void SetResult(std::int32_t* Result) { result_ = Result; }
  TCalculateThread* Worker() const { return worker_.get(); }

  // Rows and captions for the kind and the method.
  void Arrange();
  void StopClick();

  // The progress interface. Called on the worker thread (or directly on the main thread), the
  // display changes are made on the main thread before the call answers: S_OK, or E_UNEXPECTED
  // for a message, phase or step this window does not know.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return 1; }  // the window is freed by who shows it
  velt::com::ULONG Release() override { return 1; }
  velt::com::HRESULT ChangeMessage(std::int32_t MessageId, std::int32_t Param1, std::int32_t Param2, double Param3,
                                   double Param4, std::int32_t Param5, std::int32_t Param6, double Param7,
                                   double Param8, double Param9, double Param10, double Param11, double Param12,
                                   double Param13, double Param14, std::int32_t Param15) override;
  velt::com::HRESULT ClearProgress(double Value) override;
  velt::com::HRESULT ProgressTo(std::int32_t Param1, std::int32_t Param2, double Value) override;

  QLabel* LA_Info;
  QWidget *RW_IntervalZatizeni, *RW_KrokZatizeni, *RW_PocetIteraci, *RW_CurrentTime, *RW_PocetRelaxaci,
      *RW_KrokRedukce, *RW_StupenStability, *RW_DelkaKroku, *RW_Redukce;
  TIntEdit* IE_IntervalZatizeni;
  TIntEdit* IE_KrokZatizeni;
  TIntEdit* IE_PocetIteraci;
  TFloatEdit* FE_CurrentTime;
  TIntEdit* IE_PocetRelaxaci;
  TIntEdit* IE_KrokRedukce;
  TFloatEdit* FE_StupenStability;
  TFloatEdit* FE_DelkaKroku;
  TFloatEdit* FE_Redukce;
  QLabel* IL_ProgressInfo1;
  QLabel* IL_ProgressInfo2;
  QProgressBar* PB_Progress;
  QPushButton* BB_Stop;
  QGroupBox* GB_PrubehVypoctu;
  QPlainTextEdit* ME_Info;

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  template <class F>
  velt::com::HRESULT OnUiThread(F&& Work);
  void Message(std::int32_t MessageId, std::int32_t Param1, std::int32_t Param2, double Param3, double Param4,
               std::int32_t Param5, std::int32_t Param6, double Param7, double Param8, double Param9,
               double Param10, double Param11, double Param12, std::int32_t Param15);
  void Memo(const std::string& Line);
  void ConvergenceLine(std::int32_t Param15, int ErrorNumber);
  bool ArcLength() const;
  void WorkerFinished();

  const TBrenzoDataVypocet* settings_ = nullptr;
  std::string input_, output_;
  std::int32_t* result_ = nullptr;
  std::int32_t kind_ = 0;
  std::unique_ptr<TCalculateThread> worker_;
  QGridLayout* rows_;
  bool closing_ = false;
};

// Runs the solver module on the two files under the progress window (modal) and answers the
// solver's result code; -1 when the solver never set it (it could not be created, or failed).
std::int32_t ShowCalculationProgress(const std::string& Caption, std::int32_t Kind, const TBrenzoDataVypocet* Settings,
                                     const std::string& InputFile, const std::string& OutputFile,
                                     QWidget* Parent = nullptr);
