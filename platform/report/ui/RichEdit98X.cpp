/*
 * Shows an output document in a text box by polling: a timer compares the document's generation
 * with the one last shown and refills the box when they differ.
 */
#include "RichEdit98X.h"

#include "ReportUi.h"

#include <QScrollBar>
#include <QTimer>

namespace velt::report {

TRichEdit98X::TRichEdit98X(QWidget* parent)
    : QTextBrowser(parent), document_(CoVeltMemVystup::Create()), timer_(new QTimer(this)) {
  setReadOnly(true);
  setOpenLinks(false);
  // The writers do not tell the box that they wrote; it looks for changes while it is shown.
  timer_->setInterval(150);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (isVisible() && GenerationOf(document_.Get()) != shown_) Refresh();
  });
  timer_->start();
  Refresh();
}

void TRichEdit98X::Clear() {
  document_->Clear();
  Refresh();
}

void TRichEdit98X::Refresh() {
  Body* body = BodyOf(document_.Get());
  shown_ = GenerationOf(document_.Get());
  // Refilling replaces the text, so the scroll position is saved before and restored after.
  const int scroll = verticalScrollBar()->value();
  FillTextDocument(*body, *document());
  verticalScrollBar()->setValue(scroll);
}

void TRichEdit98X::CopyAll() {
  if (Body* body = BodyOf(document_.Get())) CopyReport(*body);
}

void TRichEdit98X::showEvent(QShowEvent* event) {
  QTextBrowser::showEvent(event);
  // The timer skips a hidden box, so missed changes are caught up here.
  if (GenerationOf(document_.Get()) != shown_) Refresh();
}

}  // namespace velt::report
