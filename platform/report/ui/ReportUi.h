#pragma once
// The forms side of the report component: the HTML rendering of a report (preview and clipboard),
// its printing and PDF export through QPrinter with the page set-up of the print administration,
// the preview window, the report document's tree dialog and the print administration's dialogs.
// Everything here lives on the main (GUI) thread.

#include "MemVystup.h"
#include "PrintAdmin.h"
#include "ReportDocument.h"
#include "VeltVystup.h"

#include <QDialog>
#include <QString>

class QPainter;
class QPrinter;
class QTextBrowser;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;

namespace velt::report {

// Registers the preview (CoVeltVystupPreview) and the report document (CoVeltVystupDokument)
// classes and installs the print administration's dialogs and page decoration. Call once after
// the QApplication exists; later calls do nothing.
void RegisterReportUiClasses();

// The report as HTML. With inline images the pictures are data URLs (for the clipboard and other
// programs); otherwise they are named "report-image:N" and FillTextDocument supplies them.
QString RenderHtml(const Body& body, bool inline_images);

// Fills a text document with the report: its HTML (after the given HTML), pictures, fonts.
void FillTextDocument(const Body& body, QTextDocument& document, const QString& before = {});

// The texts of the page decoration.
struct PageTexts {
  QString firma;     // left of the header
  QString document;  // right of the header (the document's name)
  QString project;   // left of the footer
  QString title;     // the report's title, in the title block of the first page
};
PageTexts PageTextsOf(IVeltPrintAdmin* admin, std::int32_t kind, const QString& title);

// Draws the header and footer of one page on a painter whose device is the whole paper; "Strana
// n" or "Strana n / total" when the total is known (total > 0).
void DrawPageFrame(QPainter& painter, const PageSetup& setup, const PageTexts& texts, int page,
                   int total);

// Lays the report out on the printer's pages (the text print kind's set-up of the administration,
// or the defaults without one): title block on the first page, header and footer on each, table
// headers repeated, rows kept whole. Answers the number of pages, 0 when the printer failed.
int PrintReport(const Body& body, QPrinter& printer, IVeltPrintAdmin* admin, const QString& title);
// The same into a PDF file (through QPrinter's PDF output).
int WriteReportPdf(const Body& body, const QString& path, IVeltPrintAdmin* admin,
                   const QString& title);

// Puts the report on the clipboard as plain text and as HTML.
void CopyReport(const Body& body);

// The preview window of a report: the rendered report with print, PDF, copy and page set-up.
class VystupPreviewWindow : public QDialog {
  Q_OBJECT
 public:
  // The document is kept alive by the window (an output object of this component).
  VystupPreviewWindow(com::ComPtr<IVeltVystup> document, const QString& caption,
                      QWidget* parent = nullptr);
  // Renders the document again (after it was written to).
  void Refresh();
  QTextBrowser* View() const { return view_; }

  void Print();
  void SavePdf();
  void Copy();
  void PageSetup();

 private:
  com::ComPtr<IVeltVystup> document_;
  QTextBrowser* view_;
};

// The report document's dialog: the report tree with a tick per section; confirming hands the
// ticks back to the tree's objects.
class ReportTreeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReportTreeDialog(IUnknown* root, QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  // Hands the ticks back to the report tree's objects.
  void StoreTicks();

 private:
  void Fill(QTreeWidgetItem* parent, ReportTreeNode& node);
  void Store(QTreeWidgetItem* item, ReportTreeNode& node);

  ReportTreeNode root_;
  QTreeWidget* tree_;
};

// Builds the report of a tree (what is ticked) into a new memory output.
com::ComPtr<IVeltMemVystup> BuildReport(IUnknown* root);

}  // namespace velt::report
