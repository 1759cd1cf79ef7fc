#include "QLZ_PrubehVypoctu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

TQLDlg_PrubehVypoctu::TQLDlg_PrubehVypoctu(QWidget* Parent, bool Stoppable) : QDialog(Parent) {
  setObjectName(QStringLiteral("TQLDlg_PrubehVypoctu"));
  setWindowTitle(QString::fromUtf8("Průběh výpočtu"));
  // No close box: the end of the calculation closes the window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  LA_Info = new QLabel(this);
  LA_Info->setObjectName(QStringLiteral("LA_Info"));
  LA_Info->setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(13);
  font.setBold(true);
  LA_Info->setFont(font);
  LA_Info->setStyleSheet(QStringLiteral("color: #0000FF;"));
  LA_Info->setMinimumWidth(360);
  layout->addWidget(LA_Info);
  PB_Progress = new QProgressBar(this);
  PB_Progress->setObjectName(QStringLiteral("PB_Progress"));
  PB_Progress->setRange(0, 100);
  PB_Progress->setValue(0);
  layout->addWidget(PB_Progress);
  if (Stoppable) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
    BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
    connect(BB_Storno, &QPushButton::clicked, this, [this] { StornoClick(); });
    buttons->addWidget(BB_Storno);
    buttons->addStretch();
    layout->addLayout(buttons);
  }
}

TQLDlg_PrubehVypoctu::~TQLDlg_PrubehVypoctu() = default;

template <class F>
void TQLDlg_PrubehVypoctu::OnMainThread(F&& Work) {
  if (QThread::currentThread() == thread())
    Work();
  else if (!leaving_.load())
    // The calculation waits until its step is shown: the window keeps up with it, and a stop
    // asked for is seen at its next step. Once the window is left nothing is shown any more.
    QMetaObject::invokeMethod(this, std::forward<F>(Work), Qt::BlockingQueuedConnection);
}

void TQLDlg_PrubehVypoctu::SetText(const std::string& Text) {
  OnMainThread([this, text = QString::fromStdString(Text)] {
    LA_Info->setText(text);
    if (OnStep) OnStep();
  });
}

void TQLDlg_PrubehVypoctu::SetRange(int Minimum, int Maximum) {
  OnMainThread([this, Minimum, Maximum] {
    PB_Progress->setRange(Minimum, std::max(Minimum, Maximum));
    if (OnStep) OnStep();
  });
}

void TQLDlg_PrubehVypoctu::SetPosition(int Position) {
  OnMainThread([this, Position] {
    PB_Progress->setValue(Position);
    if (OnStep) OnStep();
  });
}

void TQLDlg_PrubehVypoctu::StornoClick() {
  stop_.store(true);
  if (BB_Storno) BB_Storno->setEnabled(false);
  LA_Info->setText(QString::fromUtf8("Výpočet se přerušuje ..."));
}

void TQLDlg_PrubehVypoctu::Run(const std::function<void()>& Work) {
  std::exception_ptr failure;
  // Shared with the queued calls below, which a window left early may meet only after Run.
  const std::shared_ptr<QThread> worker(QThread::create([&Work, &failure] {
    try {
      Work();
    } catch (...) {
      failure = std::current_exception();
    }
  }));
  const auto ended = std::make_shared<bool>(false);
  // The end of the thread ends the window's event loop; the queued call may come before the loop
  // runs and is then taken by it.
  const QMetaObject::Connection end = connect(worker.get(), &QThread::finished, this, [this, ended] {
    if (*ended) return;
    *ended = true;
    running_ = false;
    done(QDialog::Accepted);
  }, Qt::QueuedConnection);
  running_ = true;
  stop_.store(false);
  leaving_.store(false);
  // The calculation starts once the window's event loop runs, the window shown.
  QTimer::singleShot(0, this, [worker] {
    if (!worker->isRunning() && !worker->isFinished()) worker->start();
  });
  exec();
  if (!*ended) {
    // The window was left before the calculation's end (rejected, or hidden by someone else): the
    // calculation is asked to stop and shows nothing more, and one that had not started yet starts
    // stopped. It may be waiting for a step to be shown right now, so its calls are still carried
    // out here while it winds down: waiting for it without them would wait for ever.
    *ended = true;
    stop_.store(true);
    leaving_.store(true);
    hide();
    if (!worker->isRunning() && !worker->isFinished()) worker->start();
    while (!worker->wait(QDeadlineTimer(10))) QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  }
  worker->wait();
  disconnect(end);
  running_ = false;
  hide();
  if (failure) std::rethrow_exception(failure);
}

void TQLDlg_PrubehVypoctu::closeEvent(QCloseEvent* Event) {
  // A close from the desktop while the calculation runs is its "Storno": the window closes when the
  // calculation has stopped. A calculation that cannot be stopped keeps its window.
  if (running_) {
    Event->ignore();
    if (BB_Storno && BB_Storno->isEnabled()) StornoClick();
    return;
  }
  QDialog::closeEvent(Event);
}

void TQLDlg_PrubehVypoctu::keyPressEvent(QKeyEvent* Event) {
  // Escape would close the window while the calculation runs: it stops it, where it may be.
  if (Event->key() == Qt::Key_Escape) {
    if (BB_Storno && BB_Storno->isEnabled()) StornoClick();
    return;
  }
  QDialog::keyPressEvent(Event);
}
