/*
 * Shows the progress of one solver run in a modal window while a worker thread does the computing.
 * ShowCalculationProgress fills the window and starts its event loop; the first show event starts
 * the worker, which hands the window to the solver as its progress interface. Calls from the
 * solver go through OnUiThread, which carries the work to the window's thread and turns an
 * exception into E_UNEXPECTED, so an unknown code fails that call instead of throwing into the
 * solver. The result goes straight into the caller's integer, and the end of the thread closes the
 * dialog. Kind, settings, files and result pointer must be set before the window is shown.
 */
#include "Brenzo_Dlg_Progress.h"

#include "Brenzo_DataVypocet.h"
#include "ComCreate.h"
#include "ComPtr.h"
#include "FClasses.h"
#include "RCEdits.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <exception>

namespace {

using velt::com::HRESULT;

[[noreturn]] void Raise(int Number) { RaiseInternalError(kProgressUnit, Number); }

const char kConverged[] = "Výpočet zkonvergoval pro daný výp. krok.";

// The memo's numbers: the tolerance format (four decimals).
std::string Tol(double V) {
  // Four fixed decimals: 0.00012 becomes "0.0001", and anything below 0.00005 in size shows as
  // zero. Text longer than the buffer is cut, not overrun.
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", V);
  return text;
}

// Three decimals; the integer reduction step passed in is widened to double, so 2 appears in the
// memo as "2.000".
std::string Factor(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", V);
  return text;
}

// Builds caption, edit and unit label in one row. The layout gives the parentless labels and Edit
// to the row widget, which then deletes them. Edit must be a QLineEdit descendant, because the
// cast below is unchecked.
QWidget* MakeRow(QWidget* Parent, const char* Caption, QWidget* Edit) {
  auto* row = new QWidget(Parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QString::fromUtf8(Caption));
  label->setMinimumWidth(190);
  layout->addWidget(label);
  layout->addWidget(Edit);
  layout->addWidget(new QLabel(QStringLiteral("[-]")));
  Edit->setFocusPolicy(Qt::NoFocus);
  static_cast<QLineEdit*>(Edit)->setReadOnly(true);
  Edit->setMaximumWidth(110);
  return row;
}

TIntEdit* IntEdit(const char* Name) {
  auto* e = new TIntEdit;
  e->setObjectName(Name);
  return e;
}

TFloatEdit* FloatEdit(const char* Name, std::int32_t Places) {
  auto* e = new TFloatEdit;
  e->setObjectName(Name);
  // Sets the decimals shown by the edit itself; the memo's decimals come from Tol and Factor.
  e->AttrFormat()->SetDecPlaces(Places);
  return e;
}

// Converts UTF-8 to UTF-16, the form in which the solver takes its file names.
std::u16string Wide(const std::string& Text) { return QString::fromStdString(Text).toStdU16String(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The worker.

TCalculateThread::TCalculateThread(TForm_Progress* Window, std::int32_t* Result, std::string InputFile,
                                   std::string OutputFile)
    : window_(Window), result_(Result), input_(std::move(InputFile)), output_(std::move(OutputFile)) {}

// A QThread must not be destroyed while it runs, so the destructor blocks until run() has
// returned.
TCalculateThread::~TCalculateThread() { wait(); }

// The lock is held across the call, so run() cannot clear solver_ and release the object while the
// flag is being written.
bool TCalculateThread::Stop() {
  std::lock_guard guard(lock_);
  if (!solver_) return false;
  velt::com::OleCheck(solver_->put_BreakFlag(1));
  return true;
}

void TCalculateThread::run() {
  velt::com::CoInitialize();
  // Declared outside the try block so that the reference outlives both handlers and can be dropped
  // explicitly before CoUninitialize.
  velt::com::ComPtr<velt::fesolver::IVeltBrenzo> solver;
  try {
    velt::com::OleCheck(velt::com::CoCreateInstance(velt::fesolver::CLSID_VeltBrenzo(), &solver));
    // The flag is cleared before solver_ is published. In the other order, a stop request arriving
    // in between would be overwritten by this 0.
    velt::com::OleCheck(solver->put_BreakFlag(0));
    {
      std::lock_guard guard(lock_);
      // A borrowed pointer without a reference of its own; the local ComPtr keeps the object
      // alive.
      solver_ = solver.Get();
    }
    const std::u16string in = Wide(input_), out = Wide(output_);
    // The solver runs with floating-point traps masked; the thread's environment is put back.
    std::fenv_t saved;
    // Saves the environment, clears the exception flags and selects non-stop mode, so a division
    // by zero inside the solver yields an infinity rather than a trap.
    std::feholdexcept(&saved);
    const HRESULT hr = solver->Calculate_01(in.c_str(), out.c_str(), window_, result_);
    // Restored before OleCheck, which may throw; a failed HRESULT therefore leaves the thread with
    // its own environment too.
    std::fesetenv(&saved);
    velt::com::OleCheck(hr);
  } catch (const std::exception& e) {
    // Exceptions end here, since one leaving run() would terminate the program. The text is kept
    // for Failure().
    failure_ = e.what();
  } catch (...) {
    failure_ = "?";
  }
  {
    std::lock_guard guard(lock_);
    // Cleared under the lock before the reference is released, so Stop sees either a live solver
    // or null.
    solver_ = nullptr;
  }
  // The interface has to be released while COM is still initialised on this thread; the ComPtr's
  // own destructor would run after CoUninitialize.
  solver.Reset();
  velt::com::CoUninitialize();
}

// ---------------------------------------------------------------------------------------------
// The window.

TForm_Progress::TForm_Progress(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Form_Progress"));
  setWindowTitle(QStringLiteral("Průběh výpočtu"));
  // CustomizeWindowHint turns off the default title bar buttons, leaving just the title.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  LA_Info = new QLabel(this);
  LA_Info->setObjectName(QStringLiteral("LA_Info"));
  auto* rowsBox = new QWidget(this);
  rows_ = new QGridLayout(rowsBox);
  rows_->setContentsMargins(0, 0, 0, 0);
  IE_IntervalZatizeni = IntEdit("IE_IntervalZatizeni");
  IE_KrokZatizeni = IntEdit("IE_KrokZatizeni");
  IE_PocetIteraci = IntEdit("IE_PocetIteraci");
  FE_CurrentTime = FloatEdit("FE_CurrentTime", 2);
  IE_PocetRelaxaci = IntEdit("IE_PocetRelaxaci");
  IE_KrokRedukce = IntEdit("IE_KrokRedukce");
  FE_StupenStability = FloatEdit("FE_StupenStability", 3);
  FE_DelkaKroku = FloatEdit("FE_DelkaKroku", 4);
  FE_Redukce = FloatEdit("FE_Redukce", 3);
  RW_IntervalZatizeni = MakeRow(rowsBox, "Interval zatížení :", IE_IntervalZatizeni);
  RW_KrokZatizeni = MakeRow(rowsBox, "Výpočtový krok :", IE_KrokZatizeni);
  RW_PocetIteraci = MakeRow(rowsBox, "Počet iterací :", IE_PocetIteraci);
  RW_CurrentTime = MakeRow(rowsBox, "Procento dosaženého zatížení :", FE_CurrentTime);
  RW_PocetRelaxaci = MakeRow(rowsBox, "Počet relaxací :", IE_PocetRelaxaci);
  RW_KrokRedukce = MakeRow(rowsBox, "Krok redukce :", IE_KrokRedukce);
  RW_StupenStability = MakeRow(rowsBox, "Stupeň stability :", FE_StupenStability);
  RW_DelkaKroku = MakeRow(rowsBox, "Délka kroku :", FE_DelkaKroku);
  RW_Redukce = MakeRow(rowsBox, "Redukce :", FE_Redukce);

  GB_PrubehVypoctu = new QGroupBox(this);
  GB_PrubehVypoctu->setObjectName(QStringLiteral("GB_PrubehVypoctu"));
  ME_Info = new QPlainTextEdit(GB_PrubehVypoctu);
  ME_Info->setObjectName(QStringLiteral("ME_Info"));
  ME_Info->setReadOnly(true);
  ME_Info->setFont(QFont(QStringLiteral("Monospace")));
  ME_Info->clear();
  (new QVBoxLayout(GB_PrubehVypoctu))->addWidget(ME_Info);

  IL_ProgressInfo1 = new QLabel(this);
  IL_ProgressInfo1->setObjectName(QStringLiteral("IL_ProgressInfo1"));
  IL_ProgressInfo2 = new QLabel(this);
  IL_ProgressInfo2->setObjectName(QStringLiteral("IL_ProgressInfo2"));
  PB_Progress = new QProgressBar(this);
  PB_Progress->setObjectName(QStringLiteral("PB_Progress"));
  PB_Progress->setRange(0, 100);
  PB_Progress->setValue(0);
  BB_Stop = new QPushButton(QStringLiteral("Stop"), this);
  BB_Stop->setObjectName(QStringLiteral("BB_Stop"));
  // A push button in a QDialog is auto-default unless told otherwise, and Enter would then press
  // Stop.
  BB_Stop->setAutoDefault(false);
  connect(BB_Stop, &QPushButton::clicked, this, &TForm_Progress::StopClick);

  IL_ProgressInfo1->setMinimumWidth(90);
  IL_ProgressInfo2->setMinimumWidth(190);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(IL_ProgressInfo1);
  bottom->addWidget(IL_ProgressInfo2);
  bottom->addWidget(PB_Progress, 1);
  bottom->addWidget(BB_Stop);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LA_Info);
  layout->addWidget(rowsBox);
  layout->addWidget(GB_PrubehVypoctu, 1);
  layout->addLayout(bottom);
  resize(560, 350);
}

TForm_Progress::~TForm_Progress() {
  // The worker ends with the solver's run; the window cannot go before it.
  if (worker_) worker_->wait();
}

// Keeps the pointer, not a copy. Each message reads the method through it again, so the settings
// must outlive the window. The kind has to be set earlier, because Arrange uses it here.
void TForm_Progress::SetSettings(const TBrenzoDataVypocet* Settings) {
  settings_ = Settings;
  Arrange();
}

void TForm_Progress::SetFiles(const std::string& InputFile, const std::string& OutputFile) {
  input_ = InputFile;
  output_ = OutputFile;
}

// Without settings the method counts as Newton-Raphson. A value that is neither of the two known
// methods raises error 11 instead of picking a layout.
bool TForm_Progress::ArcLength() const {
  const std::int32_t method = settings_ ? settings_->MetodaVypoctu : TBrenzoDataVypocet::kNewtonRaphson;
  if (method != TBrenzoDataVypocet::kNewtonRaphson && method != TBrenzoDataVypocet::kArcLength) Raise(11);
  return method == TBrenzoDataVypocet::kArcLength;
}

// Can be repeated at will: it takes the rows out of the grid and places them anew, so nothing
// remains from an earlier arrangement or from rows hidden by message 0.
void TForm_Progress::Arrange() {
  const bool arc = ArcLength();
  GB_PrubehVypoctu->setTitle(arc ? QStringLiteral("    lambda           eta             PNorm         NSNorm        ENorm   ")
                                 : QStringLiteral("     eta              PNorm          NSNorm       ENorm   "));
  QWidget* all[] = {RW_PocetRelaxaci, RW_IntervalZatizeni, RW_KrokZatizeni, RW_CurrentTime, RW_PocetIteraci,
                    RW_DelkaKroku,    RW_KrokRedukce,      RW_StupenStability, RW_Redukce};
  for (QWidget* row : all) {
    rows_->removeWidget(row);
    row->hide();
  }
  auto place = [this](QWidget* Row, int R, int C) {
    rows_->addWidget(Row, R, C);
    Row->show();
  };
  // Kind 0 stacks six rows in one column; kind 1 uses three rows in two columns. Rows not placed
  // stay hidden, such as RW_DelkaKroku in kind 1. The height is reset and the width kept.
  switch (kind_) {
    case 0:
      place(RW_PocetRelaxaci, 0, 0);
      place(RW_IntervalZatizeni, 1, 0);
      place(RW_KrokZatizeni, 2, 0);
      place(RW_CurrentTime, 3, 0);
      place(RW_PocetIteraci, 4, 0);
      place(RW_DelkaKroku, 5, 0);
      resize(width(), 350);
      break;
    case 1:
      place(RW_PocetRelaxaci, 0, 0);
      place(RW_KrokRedukce, 1, 0);
      place(RW_StupenStability, 2, 0);
      place(RW_PocetIteraci, 0, 1);
      place(RW_Redukce, 1, 1);
      place(RW_KrokZatizeni, 2, 1);
      resize(width(), 320);
      break;
    default: Raise(2);
  }
}

void TForm_Progress::Memo(const std::string& Line) { ME_Info->appendPlainText(QString::fromStdString(Line)); }

// Translates the solver's state code into a memo line. ErrorNumber tells the callers apart when
// the code is outside 0 to 3: 14 comes from kind 0 and 16 from kind 1.
void TForm_Progress::ConvergenceLine(std::int32_t Param15, int ErrorNumber) {
  switch (Param15) {
    case 0: Memo(kConverged); break;
    case 1: Memo("Výpočet diverguje nebo dosažen max. počet iterací pro daný výp. krok."); break;
    case 2: Memo("Odtížení konstrukce. Upravuji matici tuhosti."); break;
    case 3: Memo("Zatížení přesáhlo 100%. Upravuji délku oblouku."); break;
    default: Raise(ErrorNumber);
  }
}

// Runs on the window's thread. The meaning of a parameter depends on kind, method and message, so
// a change to one branch does not carry over to the others.
void TForm_Progress::Message(std::int32_t MessageId, std::int32_t Param1, std::int32_t Param2, double Param3,
                             double Param4, std::int32_t Param5, std::int32_t Param6, double Param7, double Param8,
                             double Param9, double Param10, double Param11, double Param12, std::int32_t Param15) {
  // Message 0 hides the rows; arranging first brings them back with the next message.
  Arrange();
  const bool arc = ArcLength();
  const QString computing = QStringLiteral("Výpočet");
  const std::string sep = "      ";
  // Arc length writes five columns, with Param7 in front; Newton-Raphson writes four, starting at
  // Param8. The order has to match the headings written by message 2.
  auto iterationLine = [&] {
    LA_Info->setText(computing);
    IE_PocetIteraci->SetValue(Param6);
    std::string line = arc ? Tol(Param7) + sep : std::string();
    line += Tol(Param8) + sep + Tol(Param9) + sep + Tol(Param10) + sep + Tol(Param11);
    Memo(line);
  };
  auto allRowsHidden = [this] {
    LA_Info->setText(QStringLiteral("Příprava dat"));
    for (QWidget* row : {RW_IntervalZatizeni, RW_KrokZatizeni, RW_PocetIteraci, RW_CurrentTime, RW_PocetRelaxaci,
                         RW_KrokRedukce, RW_StupenStability, RW_DelkaKroku, RW_Redukce})
      row->hide();
  };
  if (kind_ == 0) {
    switch (MessageId) {
      case 0: allRowsHidden(); break;
      case 1:
        LA_Info->setText(computing);
        IE_IntervalZatizeni->SetValue(Param1);
        break;
      case 2:
        LA_Info->setText(computing);
        Memo("");
        Memo("Výpočtový krok = " + std::to_string(Param2));
        Memo(arc ? "     lambda           eta              PNorm          NSNorm         ENorm"
                 : "      eta             PNorm           NSNorm          ENorm");
        IE_KrokZatizeni->SetValue(Param2);
        FE_CurrentTime->SetValue(Param3);
        FE_DelkaKroku->SetValue(Param4);
        IE_PocetRelaxaci->SetValue(Param5);
        break;
      case 3: iterationLine(); break;
      case 4:
        LA_Info->setText(computing);
        IE_PocetIteraci->SetValue(Param6);
        // This message accepts just state 0. For another state the iteration count is already on
        // display when the call fails.
        if (Param15 != 0) Raise(12);
        Memo(kConverged);
        break;
      case 5:
        LA_Info->setText(computing);
        ConvergenceLine(Param15, 14);
        break;
      default: Raise(1);
    }
  } else if (kind_ == 1) {
    switch (MessageId) {
      case 0: allRowsHidden(); break;
      case 1:
        // With Newton-Raphson this message changes no values; the same reduction fields are filled
        // by message 2 instead.
        if (arc) {
          Memo("Krok redukce = " + Factor(Param2));
          IE_KrokRedukce->SetValue(Param2);
          FE_Redukce->SetValue(Param4);
          IE_PocetRelaxaci->SetValue(Param5);
        }
        break;
      case 2:
        LA_Info->setText(computing);
        Memo("");
        if (arc) {
          // In kind 1 the step number arrives in Param1, while kind 0 takes it from Param2.
          IE_KrokZatizeni->SetValue(Param1);
          Memo("Výpočtový krok = " + std::to_string(Param1));
          Memo("     lambda           eta             PNorm            NSNorm          ENorm");
        } else {
          // Newton-Raphson shows a constant step 1 here and heads each block with the reduction
          // step.
          IE_KrokZatizeni->SetValue(1);
          Memo("Krok redukce = " + Factor(Param2));
          Memo("      eta             PNorm           NSNorm          ENorm");
          IE_KrokRedukce->SetValue(Param2);
          FE_Redukce->SetValue(Param4);
          IE_PocetRelaxaci->SetValue(Param5);
        }
        break;
      case 3: iterationLine(); break;
      case 4:
        LA_Info->setText(computing);
        FE_StupenStability->SetValue(Param12);
        if (Param15 != 0) Raise(15);
        Memo(kConverged);
        break;
      case 5:
        LA_Info->setText(computing);
        ConvergenceLine(Param15, 16);
        break;
      default: Raise(4);
    }
  } else {
    Raise(3);
  }
  // Paints at once instead of waiting for the event loop to handle a paint event.
  LA_Info->repaint();
}

// Work may capture by reference, because the call returns after it has finished. The exception is
// caught inside the functor, since it must not travel through Qt's event loop.
template <class F>
HRESULT TForm_Progress::OnUiThread(F&& Work) {
  HRESULT hr = velt::com::S_OK;
  auto guarded = [&] {
    try {
      Work();
    } catch (...) {
      hr = velt::com::E_UNEXPECTED;
    }
  };
  // A blocking queued call to the current thread would deadlock, so that case runs directly.
  if (QThread::currentThread() == thread())
    guarded();
  else
    QMetaObject::invokeMethod(this, guarded, Qt::BlockingQueuedConnection);
  return hr;
}

// Both accepted ids yield the same interface pointer. The cast matters because the class has
// several bases and the interface part need not start at the address of the dialog.
HRESULT TForm_Progress::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::com::IUnknown::iid() || iid == velt::fesolver::IBrenzoProgressInfo::iid()) {
    *object = static_cast<velt::fesolver::IBrenzoProgressInfo*>(this);
    return velt::com::S_OK;
  }
  *object = nullptr;
  return velt::com::E_NOINTERFACE;
}

HRESULT TForm_Progress::ChangeMessage(std::int32_t MessageId, std::int32_t Param1, std::int32_t Param2,
                                      double Param3, double Param4, std::int32_t Param5, std::int32_t Param6,
                                      double Param7, double Param8, double Param9, double Param10, double Param11,
                                      double Param12, double /*Param13*/, double /*Param14*/, std::int32_t Param15) {
  return OnUiThread([&] {
    Message(MessageId, Param1, Param2, Param3, Param4, Param5, Param6, Param7, Param8, Param9, Param10, Param11,
            Param12, Param15);
  });
}

// Value is the new maximum, rounded to the nearest integer: 12.6 gives 0 to 13. If it rounds to 0,
// Qt shows a busy indicator, as minimum and maximum are then equal.
HRESULT TForm_Progress::ClearProgress(double Value) {
  return OnUiThread([&] {
    PB_Progress->setRange(0, static_cast<int>(std::lround(Value)));
    PB_Progress->setValue(0);
  });
}

HRESULT TForm_Progress::ProgressTo(std::int32_t Param1, std::int32_t Param2, double Value) {
  return OnUiThread([&] {
    switch (Param1) {
      case 1: IL_ProgressInfo1->setText(QStringLiteral("Inicializace:")); break;
      case 2: IL_ProgressInfo1->setText(QStringLiteral("Analýza:")); break;
      default: Raise(13);
    }
    static const char* const steps[] = {"Příprava dat...",       "Vektor zatížení...",  "Sestavení matice tuhosti...",
                                        "Řešení rovnic...",      "Zpětná substituce...", "Line search...",
                                        "Výpočet napětí...",     "Zápis mezivýsledků...", "Zápis výsledků..."};
    // Steps count from 1, so 4 picks steps[3], "Řešení rovnic...". An invalid step fails after the
    // phase label has changed but before the bar moves.
    if (Param2 < 1 || Param2 > 9) Raise(14);
    IL_ProgressInfo2->setText(QString::fromUtf8(steps[Param2 - 1]));
    IL_ProgressInfo1->repaint();
    IL_ProgressInfo2->repaint();
    PB_Progress->setValue(static_cast<int>(std::lround(Value)));
  });
}

void TForm_Progress::StopClick() {
  if (worker_) worker_->Stop();
}

// Starts the worker on the first show; a later show finds worker_ set and starts nothing. Files
// and result pointer are handed over here, so setting them afterwards has no effect on the run.
void TForm_Progress::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (worker_) return;
  worker_ = std::make_unique<TCalculateThread>(this, result_, input_, output_);
  // Queued, so the slot runs in the window's event loop and not on the ending thread.
  connect(worker_.get(), &QThread::finished, this, &TForm_Progress::WorkerFinished, Qt::QueuedConnection);
  worker_->start();
}

void TForm_Progress::WorkerFinished() {
  // Set before done(), so that closeEvent lets a close through from here on.
  closing_ = true;
  done(QDialog::Accepted);
}

void TForm_Progress::closeEvent(QCloseEvent* Event) {
  // Only the end of the worker closes the window.
  if (!closing_ && worker_ && !worker_->isFinished()) {
    Event->ignore();
    return;
  }
  QDialog::closeEvent(Event);
}

void TForm_Progress::keyPressEvent(QKeyEvent* Event) {
  // QDialog answers Escape with reject(), which would end exec() while the solver is still
  // running.
  if (Event->key() == Qt::Key_Escape) return;  // no way around "Stop"
  QDialog::keyPressEvent(Event);
}

std::int32_t ShowCalculationProgress(const std::string& Caption, std::int32_t Kind, const TBrenzoDataVypocet* Settings,
                                     const std::string& InputFile, const std::string& OutputFile, QWidget* Parent) {
  // Declared outside the window's block because the worker writes to it until the window's
  // destructor has waited for the thread.
  std::int32_t result = -1;
  {
    TForm_Progress window(Parent);
    window.setWindowTitle(QString::fromStdString(Caption));
    // The kind goes first: SetSettings arranges the rows and would otherwise use the default kind
    // 0.
    window.SetKind(Kind);
    window.SetSettings(Settings);
    window.SetFiles(InputFile, OutputFile);
    window.SetResult(&result);
    window.exec();
  }  // the window waits for its worker before it goes
  return result;
}
