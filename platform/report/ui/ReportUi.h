#pragma once
// The forms side of the report component: the HTML rendering of a report (clipboard and the
// rich-text box), its layout on pages for the preview, printing and PDF export through QPrinter
// with the page set-up of the print administration, the preview window, the report document's
// tree dialog and the print administration's dialogs.
// Everything here lives on the main (GUI) thread.

#include "MemVystup.h"
#include "PrintAdmin.h"
#include "ReportDocument.h"
#include "VeltVystup.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <map>
#include <functional>
#include <vector>
#include <memory>

class QPaintDevice;
class QPainter;
class QPrinter;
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

// A report laid out on the pages of a print: the title block at the top of the first page, the
// header and footer on each, table headers repeated on every page of a table and table rows kept
// whole (a row taller than a page goes on over the next pages, line by line). The tables are laid
// out here, measured once per table and drawn row by row; the text between them is a text
// document for each stretch. Lengths are in the units of the paint device that the layout
// measures with; the pages are drawn on painters of a device of the same resolution. Made and
// used on the main thread; the body must outlive it.
class ReportPages {
 public:
  // paper: the sheet in the device's units (the orientation already applied).
  ReportPages(const Body& body, QPaintDevice& device, const QSizeF& paper, const PageSetup& setup,
              const PageTexts& texts);
  ~ReportPages();
  ReportPages(const ReportPages&) = delete;
  ReportPages& operator=(const ReportPages&) = delete;

  int PageCount() const;
  QSizeF PaperSize() const;
  // Draws page index (from 0) with its header and footer, the painter's origin at the paper's
  // top left.
  void DrawPage(QPainter& painter, int index) const;

  struct Layout;

 private:
  std::unique_ptr<Layout> layout_;
};

// Lays the report out on the printer's pages (the text print kind's set-up of the administration,
// or the defaults without one): title block on the first page, header and footer on each, table
// headers repeated, rows kept whole. Answers the number of pages, 0 when the printer failed.
int PrintReport(const Body& body, QPrinter& printer, IVeltPrintAdmin* admin, const QString& title);
// The same into a PDF file (through QPrinter's PDF output).
int WriteReportPdf(const Body& body, const QString& path, IVeltPrintAdmin* admin,
                   const QString& title);

// Puts the report on the clipboard as plain text and as HTML.
void CopyReport(const Body& body);

// The pages of a report as the preview shows them: one under another on a grey ground, each at
// its size on the screen. The pages are laid out at print resolution and painted into images of
// the screen's size as they come into view.
class ReportPageView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ReportPageView(QWidget* parent = nullptr);
  ~ReportPageView() override;
  // Lays the report out with the text print kind's set-up of the administration (the defaults
  // without one); the body must outlive the view or the next call.
  void SetReport(const Body& body, IVeltPrintAdmin* admin, const QString& title);
  int PageCount() const;
  const ReportPages* Pages() const { return pages_.get(); }
  // The picture of one page as the view shows it.
  QImage PageImage(int index) const;
  // A page's size on the screen, in pixels.
  QSize PagePixels() const;

  static constexpr int kLayoutDpi = 1200;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double Scale() const;
  void UpdateScrollBars();

  QImage device_;  // measures the layout: a pixel at print resolution
  std::unique_ptr<ReportPages> pages_;
  mutable std::map<int, QImage> shown_;  // the pages painted last
};

// The preview window of a report: its pages as they print, with print, PDF, copy and page set-up.
class VystupPreviewWindow : public QDialog {
  Q_OBJECT
 public:
  // The document is kept alive by the window (an output object of this component).
  VystupPreviewWindow(com::ComPtr<IVeltVystup> document, const QString& caption,
                      QWidget* parent = nullptr);
  // Renders the document again (after it was written to).
  void Refresh();
  ReportPageView* View() const { return view_; }

  void Print();
  void SavePdf();
  void Copy();
  void PageSetup();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Widens the window to a whole page's width and keeps it within the screen's available area.
  void FitToScreen();

  com::ComPtr<IVeltVystup> document_;
  ReportPageView* view_;
};

// The report document's dialog: the report tree with a tick per section; confirming hands the
// ticks back to the tree's objects.
class ReportTreeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReportTreeDialog(IUnknown* root, QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  // Hands the ticks back to the report tree's objects, once the user has changed one: a tree
  // confirmed as it opened stores nothing, so that a print writes nothing into the job (a parent's
  // box, which follows its children, may show other than the flag its object holds).
  void StoreTicks();
  // Whether a box stands otherwise than when the dialog opened.
  bool Touched() const;
  // The tree with the ticks as the boxes stand, to print from.
  const ReportTreeNode& Ticks();

 private:
  void Fill(QTreeWidgetItem* parent, ReportTreeNode& node);
  void Store(QTreeWidgetItem* item, ReportTreeNode& node);
  std::vector<Qt::CheckState> States() const;

  ReportTreeNode root_;
  QTreeWidget* tree_;
  bool following_ = false;  // the boxes are being set to follow a change
  std::vector<Qt::CheckState> opened_;  // the boxes as the dialog opened, item by item down the tree
};

// The folder the report's save dialogs open in: what the source gives (the program's file dialogs
// install one: the last job's folder), else the user's documents folder (the home folder where
// there is none), never the folder the program was started from.
void SetSaveFolderSource(std::function<QString()> Source);
QString SaveFolder();

// Builds the report of a tree (what is ticked) into a new memory output.
com::ComPtr<IVeltMemVystup> BuildReport(IUnknown* root);
// The report of the tree as the snapshot's ticks say.
com::ComPtr<IVeltMemVystup> BuildReport(const ReportTreeNode& shown);

}  // namespace velt::report
