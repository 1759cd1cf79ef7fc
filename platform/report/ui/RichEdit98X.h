#pragma once
// The rich-text view of the report component: a read-only box that shows what is written into
// its output document (coloured lines, tables, headings), can be cleared and copies its content
// as text and HTML. The analysis frames write their short results into it; the classification
// dialog its characteristics table; the error window its messages. Lives on the main thread.

#include "VeltVystup.h"

#include <QTextBrowser>

#include <cstdint>

class QTimer;

namespace velt::report {

class TRichEdit98X : public QTextBrowser {
  Q_OBJECT
 public:
  explicit TRichEdit98X(QWidget* parent = nullptr);

  // The output document of the box; what is written into it appears in the box.
  IVeltVystup* GetVystup() const { return document_.Get(); }
  // Empties the box and its document.
  void Clear();
  // Shows the document's content now (the box also follows changes by itself while visible).
  void Refresh();
  // Puts the content on the clipboard as plain text and as HTML.
  void CopyAll();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  com::ComPtr<IVeltMemVystup> document_;
  std::uint64_t shown_ = ~std::uint64_t{0};
  QTimer* timer_;
};

}  // namespace velt::report
