#include "ReportUi.h"
#include "RichEdit98X.h"
#include "SampleReport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace velt::report;
using velt::com::ComPtr;
using velt::com::S_OK;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "report_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    RegisterReportUiClasses();
    return a;
  }();
  return *app;
}

// Closes the modal window that the code under test opens, once the event loop runs.
void CloseModalSoon() {
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
}

QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// What the preview's pages show, as text: the pages drawn into a PDF of the layout's resolution.
QString PreviewText(const ReportPageView& view, const QString& path) {
  const ReportPages* pages = view.Pages();
  if (!pages) return {};
  QPdfWriter writer(path);
  writer.setResolution(ReportPageView::kLayoutDpi);
  const QSizeF paper = pages->PaperSize() * 25.4 / ReportPageView::kLayoutDpi;
  writer.setPageSize(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  {
    QPainter painter(&writer);
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (i > 0) writer.newPage();
      pages->DrawPage(painter, i);
    }
  }
  return PdfText(path);
}

class Window final : public velt::com::ComObject<Window, IPrintTextProvider> {
 public:
  HRESULT GetPrintText(std::int32_t kind, std::int32_t, std::string* text) override {
    *text = kind == 0 ? "opěrná_zeď.gvz" : "Most přes Lužnici, opěra O1";
    return S_OK;
  }
  HRESULT PrintDataChanged() override { return S_OK; }
};

TEST(ReportPdf, EveryElementReachesThePdfWithItsDiacritics) {
  App();
  auto doc = CoVeltMemVystup::Create();
  sample::WriteSampleReport(doc.Get());
  // A long table, so that the report runs over several pages and repeats its header.
  doc->WriteLine("Průběh tlaku");
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(2);
  doc->SetColumn(0, "123456", AlignRight, 0);
  doc->SetColumn(1, "123456789", AlignRight, 0);
  doc->BeginRow();
  for (const char* h : {"Hloubka [m]", "Tlak [kPa]"}) {
    doc->BeginCell();
    doc->SetTextColor(0xFF0000);
    doc->WriteText(h);
    doc->EndCell();
  }
  doc->EndRow();
  doc->EndHeader();
  doc->SetTextColor(0);
  for (int i = 0; i < 120; ++i) {
    doc->BeginRow();
    doc->BeginCell();
    doc->WriteText(QString::number(i * 0.1, 'f', 2).toUtf8().constData());
    doc->EndCell();
    doc->BeginCell();
    doc->WriteText(QString::number(i * 1.85, 'f', 2).toUtf8().constData());
    doc->EndCell();
    doc->EndRow();
  }
  doc->EndTable();

  auto admin = NewPrintAdmin();
  admin->SetFirma("Projekce Horák s.r.o.");
  ComPtr<Window> window(new Window);
  admin->RegisterTextProvider(0, window.Get());
  admin->RegisterTextProvider(1, window.Get());

  QTemporaryDir dir;
  const QString path = dir.filePath("zprava.pdf");
  const int pages = WriteReportPdf(*BodyOf(doc.Get()), path, admin.Get(), "Posouzení opěrné zdi");
  ASSERT_GE(pages, 2);
  const QString text = PdfText(path);
  for (const char* word :
       {"Aktivní tlak", "Posouzení", "Posouzení opěrné zdi", "Písek hlinitý", "γ = 18.50 kN/m",
        "Pozor: voda za konstrukcí", "Výška zdi h = 4.00 m", "Šířka základu b = 2.50 m", "Číslo",
        "Název", "[kPa]", "Písek", "12.35", "Jíl", "27.80", "Obr. 1: Schéma konstrukce",
        "Celkový vodorovný tlak = 85.40 kN/m", "Posouzení na překlopení", "Mkl = 45.20 kNm/m",
        "Zeď na překlopení VYHOVUJE", "Projekce Horák s.r.o.", "Most přes Lužnici, opěra O1",
        "Strana 1 / ", "Průběh tlaku", "11.90", "220.15"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
  // The header of the long table is repeated on the following page.
  EXPECT_GE(text.count("Hloubka [m]"), 2);
  EXPECT_TRUE(text.contains(QStringLiteral("Strana %1 / %1").arg(pages)));

  if (const char* keep = std::getenv("VELT_REPORT_PNG")) {
    QFile::copy(path, QString::fromUtf8(keep) + ".pdf");
    QProcess::execute("pdftoppm", {"-png", "-r", "80", path, QString::fromUtf8(keep)});
  }
}

TEST(ReportPdf, FirstPageNumberAndLandscapeComeFromThePrintAdministration) {
  App();
  auto doc = CoVeltMemVystup::Create();
  doc->WriteLine("Jediný řádek");
  auto admin = NewPrintAdmin();
  admin->SetFirstPageNumber(1, 7);
  admin->SetPageOrientation(1, 1);
  QTemporaryDir dir;
  const QString path = dir.filePath("a.pdf");
  ASSERT_EQ(WriteReportPdf(*BodyOf(doc.Get()), path, admin.Get(), "Zpráva"), 1);
  EXPECT_TRUE(PdfText(path).contains("Strana 7 / 7"));
  QProcess info;
  info.start("pdfinfo", {path});
  info.waitForFinished(60000);
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(out.contains("842") && out.contains("595")) << out.toStdString();
  EXPECT_LT(out.indexOf("842"), out.indexOf("595")) << "landscape: width before height";
}

TEST(ReportHtml, CarriesStylesTablesAndPictures) {
  App();
  auto doc = CoVeltMemVystup::Create();
  sample::WriteSampleReport(doc.Get());
  const QString html = RenderHtml(*BodyOf(doc.Get()), true);
  EXPECT_TRUE(html.contains("color:#0000ff")) << "blue 0xFF0000 in 0x00BBGGRR";
  EXPECT_TRUE(html.contains("color:#ff0000")) << "red warning";
  EXPECT_TRUE(html.contains("font-size:13pt"));
  EXPECT_TRUE(html.contains("font-weight:bold"));
  EXPECT_TRUE(html.contains("<thead>"));
  EXPECT_TRUE(html.contains("align=\"right\""));
  EXPECT_TRUE(html.contains("<sup>3</sup>"));
  EXPECT_TRUE(html.contains(QString::fromUtf8("γ")));
  EXPECT_TRUE(html.contains("data:image/png;base64,"));
  EXPECT_TRUE(html.contains("<ul"));
}

TEST(VystupPreview, ShowsTheWrittenReportAndCopiesItAsTextAndHtml) {
  App();
  auto preview = CoVeltVystupPreview::Create();
  ASSERT_TRUE(preview);
  ComPtr<IVeltVystup> doc;
  ASSERT_EQ(preview->GetVystup(doc.Put()), S_OK);
  sample::WriteSampleReport(doc.Get());
  CloseModalSoon();
  EXPECT_EQ(preview->Show("Posouzení", 600, 0), S_OK);

  VystupPreviewWindow window(doc, "Posouzení");
  QTemporaryDir dir;
  const QString shown = PreviewText(*window.View(), dir.filePath("preview.pdf"));
  for (const char* word : {"Aktivní tlak", "Zeď na překlopení VYHOVUJE", "Písek hlinitý", "27.80", "Posouzení"})
    EXPECT_TRUE(shown.contains(QString::fromUtf8(word))) << word;
  // The page's picture at the screen's size: an A4 sheet at 96 per inch, with text on it.
  const QImage page = window.View()->PageImage(0);
  EXPECT_NEAR(page.width(), 210 / 25.4 * window.View()->logicalDpiX(), 1.5);
  EXPECT_NEAR(page.height(), 297 / 25.4 * window.View()->logicalDpiY(), 1.5);
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 500);
  window.Copy();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->text().toStdString(), sample::kSampleText);
  EXPECT_TRUE(data->html().contains("<table"));
}

// A report longer than the window opens at its first line, where the reader starts.
TEST(VystupPreview, ALongReportOpensAtItsBeginning) {
  App();
  auto doc = CoVeltMemVystup::Create();
  for (int i = 1; i <= 300; ++i) doc->WriteLine(("Řádek " + std::to_string(i)).c_str());
  VystupPreviewWindow window(ComPtr<IVeltVystup>(doc.Get()), "Dlouhý výstup");
  window.show();
  QApplication::processEvents();
  QScrollBar* bar = window.View()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the report fits the window: nothing to scroll";
  EXPECT_EQ(bar->value(), 0);
  EXPECT_GE(window.View()->PageCount(), 5);
}

class Node final : public velt::com::ComObject<Node, IReportItem, IProvideVypis, IReportChildren> {
 public:
  explicit Node(std::string title) : title_(std::move(title)) {}
  std::vector<ComPtr<IUnknown>> children;
  bool printed = true;
  HRESULT GetPrinted(std::int16_t* p) override {
    *p = printed ? -1 : 0;
    return S_OK;
  }
  HRESULT SetPrinted(std::int16_t p) override {
    printed = p != 0;
    return S_OK;
  }
  HRESULT GetSubCount(std::int32_t* k) override {
    *k = 0;
    return S_OK;
  }
  HRESULT GetTitle(std::string* t) override {
    *t = title_;
    return S_OK;
  }
  HRESULT WriteVypis(IVeltVystup* doc, std::int32_t) override {
    if (doc) doc->WriteLine(title_.c_str());
    return S_OK;
  }
  HRESULT GetCount(std::int32_t* c) override {
    *c = static_cast<std::int32_t>(children.size());
    return S_OK;
  }
  HRESULT GetItem(std::int32_t i, IUnknown** item) override {
    *item = children[static_cast<std::size_t>(i)].Get();
    if (*item) (*item)->AddRef();
    return S_OK;
  }

 private:
  std::string title_;
};

TEST(VystupDokument, TheTicksOfTheTreeDialogChooseTheSections) {
  App();
  ComPtr<Node> root(new Node("Dokument"));
  ComPtr<Node> soils(new Node("Zeminy"));
  ComPtr<Node> stage(new Node("Fáze 1"));
  root->children = {ComPtr<IUnknown>(static_cast<IReportItem*>(soils.Get())),
                    ComPtr<IUnknown>(static_cast<IReportItem*>(stage.Get()))};
  ReportTreeDialog dialog(static_cast<IReportItem*>(root.Get()));
  QTreeWidget* tree = dialog.Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QString::fromUtf8("Fáze 1"));
  tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  dialog.StoreTicks();
  EXPECT_FALSE(soils->printed);
  auto report = BuildReport(static_cast<IReportItem*>(root.Get()));
  std::string text;
  report->GetText(&text);
  EXPECT_EQ(text, "Dokument\nFáze 1\n");

  // The text-print command: the dialog is cancelled, nothing is shown.
  auto document = CoVeltVystupDokument::Create();
  ASSERT_TRUE(document);
  CloseModalSoon();
  std::int32_t result = -1;
  EXPECT_EQ(document->ShowVystupy(static_cast<IReportItem*>(root.Get()), &result), S_OK);
  EXPECT_EQ(result, 0);
}

// A folder's box follows its children: ticked, unticked or partly, whatever its own flag was;
// ticking it ticks what is under it, and a partly ticked folder writes itself and its ticked
// children. A tree confirmed untouched prints as shown and hands no flag back.
TEST(VystupDokument, AFoldersTickFollowsItsChildren) {
  App();
  ComPtr<Node> root(new Node("Dokument"));
  ComPtr<Node> stages(new Node("Fáze budování"));
  stages->printed = false;  // a folder created unticked over ticked stages
  ComPtr<Node> first(new Node("Fáze 1")), second(new Node("Fáze 2")), results(new Node("Výsledky"));
  auto unknown = [](Node* n) { return ComPtr<IUnknown>(static_cast<IReportItem*>(n)); };
  root->children = {unknown(stages.Get())};
  stages->children = {unknown(first.Get()), unknown(second.Get())};
  second->children = {unknown(results.Get())};
  const auto report = [&] {
    std::string text;
    BuildReport(static_cast<IReportItem*>(root.Get()))->GetText(&text);
    return text;
  };

  {
    ReportTreeDialog dialog(static_cast<IReportItem*>(root.Get()));
    QTreeWidgetItem* folder = dialog.Tree()->topLevelItem(0);
    EXPECT_EQ(folder->checkState(0), Qt::Checked);
    // Confirmed as it opened: the report prints what the dialog shows, and no flag changes, so
    // that a print writes nothing into the job.
    EXPECT_FALSE(dialog.Touched());
    dialog.StoreTicks();
    EXPECT_FALSE(stages->printed);
    std::string text;
    BuildReport(dialog.Ticks())->GetText(&text);
    EXPECT_EQ(text, "Dokument\nFáze budování\nFáze 1\nFáze 2\nVýsledky\n");
  }
  {
    ReportTreeDialog dialog(static_cast<IReportItem*>(root.Get()));
    QTreeWidgetItem* folder = dialog.Tree()->topLevelItem(0);
    QTreeWidgetItem* stage2 = folder->child(1);
    stage2->child(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(stage2->checkState(0), Qt::Unchecked);
    EXPECT_EQ(folder->checkState(0), Qt::PartiallyChecked);
    dialog.StoreTicks();
    EXPECT_EQ(report(), "Dokument\nFáze budování\nFáze 1\n");

    folder->setCheckState(0, Qt::Checked);
    EXPECT_EQ(stage2->checkState(0), Qt::Checked);
    EXPECT_EQ(stage2->child(0)->checkState(0), Qt::Checked);
    folder->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(folder->child(0)->checkState(0), Qt::Unchecked);
    dialog.StoreTicks();
    EXPECT_EQ(report(), "Dokument\n");
  }
  {
    ReportTreeDialog dialog(static_cast<IReportItem*>(root.Get()));
    EXPECT_EQ(dialog.Tree()->topLevelItem(0)->checkState(0), Qt::Unchecked);
  }
}

TEST(PrintAdminUi, PageDecorationIsDrawnWhenTheGraphicPrintStartsAPage) {
  App();
  auto admin = CoVeltPrintAdmin::Create();
  admin->SetFirma("Projekce Horák s.r.o.");
  QTemporaryDir dir;
  const QString path = dir.filePath("g.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setFullPage(true);
  std::int32_t value = 0;
  admin->Init(0, 1, -1, &value);
  admin->AttachPrinter(&printer);
  {
    QPainter painter(&printer);
    admin->BeginPage(0, &painter, 0);
    printer.newPage();
    admin->NewPage(0);
    admin->EndPage(0);
  }
  admin->EndPrint(0);
  admin->AttachPrinter(nullptr);
  const QString text = PdfText(path);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Projekce Horák s.r.o.")));
  EXPECT_TRUE(text.contains("Strana 1"));
  EXPECT_TRUE(text.contains("Strana 2"));
}

}  // namespace

namespace {

TEST(RichEdit98X, ShowsWhatIsWrittenAndClears) {
  App();
  TRichEdit98X box;
  IVeltVystup* doc = box.GetVystup();
  doc->SetTextColor(0x008000);
  doc->WriteLine("Únosnost VYHOVUJE");
  box.Refresh();
  EXPECT_EQ(box.toPlainText().trimmed(), QString::fromUtf8("Únosnost VYHOVUJE"));
  // Without a call of its own the box follows the writer while it is shown.
  box.show();
  doc->WriteLine("Sedání 12.5 mm");
  // A watchdog, not a time the box must keep: a loaded machine may show it late.
  QElapsedTimer clock;
  clock.start();
  while (!box.toPlainText().contains("Sedání") && clock.elapsed() < 60000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  EXPECT_TRUE(box.toPlainText().contains(QString::fromUtf8("Sedání 12.5 mm")));
  box.Clear();
  EXPECT_TRUE(box.toPlainText().trimmed().isEmpty());
  std::string text;
  doc->GetText(&text);
  EXPECT_EQ(text, "");
}

}  // namespace

namespace {

TEST(ReportPdf, TableRowsAreNotSplitAcrossPages) {
  App();
  auto doc = CoVeltMemVystup::Create();
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(2);
  doc->SetColumn(0, "1234", AlignRight, 0);
  doc->SetColumn(1, "123456789012", AlignLeft, 0);
  doc->BeginRow();
  doc->BeginCell();
  doc->WriteText("Řádek");
  doc->EndCell();
  doc->BeginCell();
  doc->WriteText("Obsah");
  doc->EndCell();
  doc->EndRow();
  doc->EndHeader();
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(100 + i);
    doc->BeginRow();
    doc->BeginCell();
    doc->WriteText(n.c_str());
    doc->EndCell();
    doc->BeginCell();
    for (const char* part : {"A", "B", "C", "D"}) doc->WriteLine(("r" + n + part).c_str());
    doc->EndCell();
    doc->EndRow();
  }
  doc->EndTable();
  QTemporaryDir dir;
  const QString path = dir.filePath("rows.pdf");
  const int pages = WriteReportPdf(*BodyOf(doc.Get()), path, nullptr, "Řádky");
  ASSERT_GE(pages, 2);
  if (const char* keep = std::getenv("VELT_REPORT_PNG"))
    QProcess::execute("pdftoppm", {"-png", "-r", "60", path, QString::fromUtf8(keep) + "-rows"});
  // Every row's four lines are on one page.
  for (int page = 1; page <= pages; ++page) {
    QProcess process;
    process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
    process.waitForFinished(60000);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (int i = 0; i < 40; ++i) {
      const QString n = QString::number(100 + i);
      const int found = text.count("r" + n + "A") + text.count("r" + n + "B") +
                        text.count("r" + n + "C") + text.count("r" + n + "D");
      EXPECT_TRUE(found == 0 || found == 4) << "row " << n.toStdString() << " page " << page;
    }
  }
}

// A table of many pages is laid out in bounded parts of rows; where one part hands over to the
// next, no row may be lost, doubled or split, the header stays on every page, the numbering runs
// on and what stands before and after the table is printed once.
TEST(ReportPdf, LongTableKeepsEveryRowOnceAndWholeWithItsHeaderOnEachPage) {
  App();
  constexpr int kRows = 700;
  auto doc = CoVeltMemVystup::Create();
  doc->WriteLine("Před tabulkou");
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(2);
  doc->SetColumn(0, "12345", AlignRight, 0);
  doc->SetColumn(1, "123456789012", AlignLeft, 0);
  doc->BeginRow();
  doc->BeginCell();
  doc->WriteText("Uzel");
  doc->EndCell();
  doc->BeginCell();
  doc->WriteText("Posun");
  doc->EndCell();
  doc->EndRow();
  doc->EndHeader();
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(1000 + i);
    doc->BeginRow();
    doc->BeginCell();
    doc->WriteText(("u" + n).c_str());
    doc->EndCell();
    doc->BeginCell();
    // Rows of one and of five lines, so that rows must be moved whole at the page ends.
    const int lines = i % 5 == 2 ? 5 : 1;
    for (int k = 0; k < lines; ++k) doc->WriteLine(("v" + n + "_" + std::to_string(k)).c_str());
    doc->EndCell();
    doc->EndRow();
  }
  doc->EndTable();
  doc->WriteLine("Za tabulkou");
  QTemporaryDir dir;
  const QString path = dir.filePath("long.pdf");
  const int pages = WriteReportPdf(*BodyOf(doc.Get()), path, nullptr, "Uzly");
  ASSERT_GT(pages, 12);
  std::vector<int> page_of(kRows, 0);
  int before = 0, after = 0;
  for (int page = 1; page <= pages; ++page) {
    QProcess process;
    process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
    process.waitForFinished(60000);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(text.count("Posun"), 1) << "page " << page;
    EXPECT_EQ(text.count(QStringLiteral("Strana %1 / %2").arg(page).arg(pages)), 1) << "page " << page;
    before += text.count(QStringLiteral("Před tabulkou"));
    after += text.count(QStringLiteral("Za tabulkou"));
    for (int i = 0; i < kRows; ++i) {
      const QString n = QString::number(1000 + i);
      if (text.contains("u" + n)) {
        EXPECT_EQ(page_of[static_cast<std::size_t>(i)], 0) << "row " << i << " again on page " << page;
        page_of[static_cast<std::size_t>(i)] = page;
        const int lines = i % 5 == 2 ? 5 : 1;
        for (int k = 0; k < lines; ++k)
          EXPECT_EQ(text.count("v" + n + "_" + QString::number(k)), 1) << "row " << i << " page " << page;
      }
    }
  }
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  for (int i = 0; i < kRows; ++i) {
    EXPECT_GT(page_of[static_cast<std::size_t>(i)], 0) << "row " << i << " missing";
    if (i > 0) {
      EXPECT_GE(page_of[static_cast<std::size_t>(i)], page_of[static_cast<std::size_t>(i - 1)]);
    }
  }
}

}  // namespace

namespace {

// Whatever the amount of text before it, a heading or a wrapped paragraph that meets the foot of
// a page is printed once: each word on one page only, and never also as hidden text on the page
// before (a search or a copy of the PDF would find it twice).
TEST(ReportPdf, TextAtThePageFootIsPrintedOnce) {
  App();
  std::string paragraph;
  for (int w = 0; w < 60; ++w) paragraph += "slovo" + std::to_string(100 + w) + " ";
  for (int filler = 40; filler <= 75; ++filler) {
    SCOPED_TRACE(filler);
    auto doc = CoVeltMemVystup::Create();
    for (int i = 0; i < filler; ++i) doc->WriteLine(("Řádek výplně " + std::to_string(i)).c_str());
    doc->SetParagraph(true);
    doc->SetHeadingStyle(true);
    doc->SetFontSize(11);
    doc->SetBold(true);
    doc->WriteLine("Nadpisová kapitola");
    doc->SetHeadingStyle(false);
    doc->SetFontSize(10);
    doc->SetBold(false);
    doc->WriteLine(paragraph.c_str());
    doc->SetParagraph(false);
    QTemporaryDir dir;
    const QString path = dir.filePath("heading.pdf");
    const int pages = WriteReportPdf(*BodyOf(doc.Get()), path, nullptr, "Nadpisy");
    QString text;
    for (int page = 1; page <= pages; ++page) {
      QProcess process;
      process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
      process.waitForFinished(60000);
      text += QString::fromUtf8(process.readAllStandardOutput());
    }
    EXPECT_EQ(text.count("Nadpisová kapitola"), 1);
    for (int w = 0; w < 60; ++w) EXPECT_EQ(text.count(QStringLiteral("slovo%1").arg(100 + w)), 1) << w;
    EXPECT_EQ(text.count("Řádek výplně"), filler);
  }
}

}  // namespace

namespace {

struct Word {
  QString text;
  double left = 0, top = 0, right = 0, bottom = 0;
  int page = 0;
};

// The words of a PDF with their boxes (points from the page's top left), page by page.
std::vector<Word> PdfWords(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-bbox", path, "-"});
  process.waitForFinished(30000);
  const QString xhtml = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression tag(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<Word> words;
  int page = 0;
  for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith("<page")) {
      ++page;
      continue;
    }
    words.push_back(Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), page});
  }
  return words;
}

void WriteCells(IVeltVystup* doc, const std::vector<std::string>& cells) {
  doc->BeginRow();
  for (const std::string& cell : cells) {
    doc->BeginCell();
    doc->WriteText(cell.c_str());
    doc->EndCell();
  }
  doc->EndRow();
}

// Numbers of a right-aligned column end at one edge, texts of a left-aligned one begin at one
// edge, and a text too wide for its column wraps inside it, each word once.
TEST(ReportPdf, TableColumnsKeepTheirAlignmentAndWrapInsideTheirWidth) {
  App();
  auto doc = CoVeltMemVystup::Create();
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(3);
  doc->SetColumn(0, "12345678", AlignRight, 0);
  doc->SetColumn(1, "123456", AlignLeft, 0);
  doc->SetColumn(2, "123456", AlignLeft, 0);
  WriteCells(doc.Get(), {"Hodnota", "Popis", "Poznámka"});
  doc->EndHeader();
  const std::string note =
      "dlouhá poznámka která se do sloupce nevejde a musí se zalomit na více řádků uvnitř buňky";
  WriteCells(doc.Get(), {"1.5", "aaa", note});
  WriteCells(doc.Get(), {"-12345.25", "bbbb", note});
  WriteCells(doc.Get(), {"77.00", "cc", note});
  doc->EndTable();
  QTemporaryDir dir;
  const QString path = dir.filePath("columns.pdf");
  ASSERT_EQ(WriteReportPdf(*BodyOf(doc.Get()), path, nullptr, "Sloupce"), 1);
  if (const char* keep = std::getenv("VELT_REPORT_PNG"))
    QProcess::execute("pdftoppm", {"-png", "-r", "80", path, QString::fromUtf8(keep) + "-columns"});
  const std::vector<Word> words = PdfWords(path);
  auto find = [&](const QString& text) {
    std::vector<Word> found;
    for (const Word& w : words)
      if (w.text == text) found.push_back(w);
    return found;
  };
  const std::vector<Word> numbers[] = {find("1.5"), find("-12345.25"), find("77.00"), find("Hodnota")};
  for (const auto& n : numbers) ASSERT_EQ(n.size(), 1u);
  for (const auto& n : numbers) EXPECT_NEAR(n[0].right, numbers[0][0].right, 0.3) << n[0].text.toStdString();
  const std::vector<Word> texts[] = {find("aaa"), find("bbbb"), find("cc"), find("Popis")};
  for (const auto& t : texts) ASSERT_EQ(t.size(), 1u);
  for (const auto& t : texts) EXPECT_NEAR(t[0].left, texts[0][0].left, 0.3) << t[0].text.toStdString();
  // The note wraps: its words stand on several lines of each row, right of the second column
  // and within the text width, every word three times (once a row).
  const std::vector<Word> first = find("dlouhá"), last = find("buňky");
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(last.size(), 3u);
  for (std::size_t r = 0; r < 3; ++r) EXPECT_GT(last[r].top, first[r].top + 5) << "row " << r;
  for (const char* word : {"poznámka", "sloupce", "zalomit", "řádků", "uvnitř"}) {
    const std::vector<Word> found = find(QString::fromUtf8(word));
    EXPECT_EQ(found.size(), 3u) << word;
    for (const Word& w : found) {
      EXPECT_GT(w.left, texts[1][0].right) << word;
      EXPECT_LT(w.right, 210 / 25.4 * 72 - 15 / 25.4 * 72) << word;
    }
  }
  // Rows follow one another: the second row's number stands below the first row's last line.
  EXPECT_GT(numbers[1][0].top, last[0].bottom - 1);
}

// A table's caption and unit rows, written in the heading colour without a marked header, never
// end a page whose next page starts the table's values: wherever the text before it ends, the
// captions stand on the page of the first value row.
TEST(ReportPdf, TheCaptionRowsOfATableStayWithItsFirstRow) {
  App();
  constexpr std::int32_t kBlue = 0xFF0000;
  for (int filler = 40; filler <= 70; ++filler) {
    SCOPED_TRACE(filler);
    auto doc = CoVeltMemVystup::Create();
    for (int i = 0; i < filler; ++i) doc->WriteLine(("Řádek výplně " + std::to_string(i)).c_str());
    doc->BeginTable(0, 0, 1, 1);
    doc->SetColumnCount(3);
    for (int c = 0; c < 3; ++c) doc->SetColumn(c, "12345678", AlignRight, 0);
    for (const std::vector<std::string>& heading : {std::vector<std::string>{"Číslo", "Hloubka", "Délka"},
                                                    std::vector<std::string>{"hřebíku", "[m]", "[m]"}}) {
      doc->BeginRow();
      for (const std::string& text : heading) {
        doc->BeginCell();
        doc->SetTextColor(kBlue);
        doc->WriteText(text.c_str());
        doc->EndCell();
      }
      doc->EndRow();
    }
    doc->SetTextColor(0);
    for (int r = 1; r <= 3; ++r) WriteCells(doc.Get(), {"n" + std::to_string(r), "1.50", "6.00"});
    doc->EndTable();
    QTemporaryDir dir;
    const QString path = dir.filePath("captions.pdf");
    ASSERT_GE(WriteReportPdf(*BodyOf(doc.Get()), path, nullptr, "Hřebíky"), 1);
    int captions = 0, units = 0, first = 0, count = 0;
    for (const Word& w : PdfWords(path)) {
      if (w.text == QStringLiteral("Hloubka")) captions = w.page, ++count;
      if (w.text == QString::fromUtf8("hřebíku")) units = w.page;
      if (w.text == QStringLiteral("n1")) first = w.page;
    }
    EXPECT_EQ(count, 1);
    EXPECT_GT(first, 0);
    EXPECT_EQ(captions, first);
    EXPECT_EQ(units, first);
  }
}

// A row of more lines than a page holds goes on over the next pages under the repeated header,
// each of its lines once and in order, and the rows after it follow.
TEST(ReportPdf, ARowTallerThanAPageGoesOnOverTheNextPages) {
  App();
  constexpr int kLines = 150;
  auto doc = CoVeltMemVystup::Create();
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(2);
  doc->SetColumn(0, "12345", AlignRight, 0);
  doc->SetColumn(1, "123456789012", AlignLeft, 0);
  WriteCells(doc.Get(), {"Číslo", "Průběh"});
  doc->EndHeader();
  WriteCells(doc.Get(), {"p1", "krátký"});
  doc->BeginRow();
  doc->BeginCell();
  doc->WriteText("p2");
  doc->EndCell();
  doc->BeginCell();
  for (int k = 0; k < kLines; ++k) doc->WriteLine(("h" + std::to_string(1000 + k)).c_str());
  doc->EndCell();
  doc->EndRow();
  WriteCells(doc.Get(), {"p3", "za dlouhým"});
  doc->EndTable();
  QTemporaryDir dir;
  const QString path = dir.filePath("tall.pdf");
  const int pages = WriteReportPdf(*BodyOf(doc.Get()), path, nullptr, "Vysoký řádek");
  ASSERT_GE(pages, 3);
  if (const char* keep = std::getenv("VELT_REPORT_PNG"))
    QProcess::execute("pdftoppm", {"-png", "-r", "60", path, QString::fromUtf8(keep) + "-tall"});
  const std::vector<Word> words = PdfWords(path);
  std::vector<int> headers(static_cast<std::size_t>(pages) + 1, 0);
  int seen = 0, page = 0;
  double top = -1;
  bool after = false;
  for (const Word& w : words) {
    if (w.text == QString::fromUtf8("Průběh")) ++headers[static_cast<std::size_t>(w.page)];
    if (w.text == "p3") after = seen == kLines;
    if (!w.text.startsWith('h') || w.text.size() != 5) continue;
    EXPECT_EQ(w.text, QStringLiteral("h%1").arg(1000 + seen)) << "line out of order or doubled";
    // Each line is whole on its page, below the header and above the footer band.
    EXPECT_TRUE(w.page > page || w.top > top) << w.text.toStdString();
    EXPECT_LT(w.bottom, (297 - 15 - 8) / 25.4 * 72) << w.text.toStdString();
    page = w.page;
    top = w.top;
    ++seen;
  }
  EXPECT_EQ(seen, kLines);
  EXPECT_TRUE(after) << "the row after the tall one";
  for (int p = 1; p <= pages; ++p) EXPECT_EQ(headers[static_cast<std::size_t>(p)], 1) << "page " << p;
}

// The preview lays the pages out as the print does: the long table takes as many pages.
TEST(VystupPreview, ShowsThePagesOfThePrint) {
  App();
  auto doc = CoVeltMemVystup::Create();
  doc->WriteLine("Před tabulkou");
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(2);
  doc->SetColumn(0, "12345", AlignRight, 0);
  doc->SetColumn(1, "123456789012", AlignLeft, 0);
  WriteCells(doc.Get(), {"Uzel", "Posun"});
  doc->EndHeader();
  for (int i = 0; i < 400; ++i) WriteCells(doc.Get(), {std::to_string(i), "v" + std::to_string(i)});
  doc->EndTable();
  QTemporaryDir dir;
  const int pages = WriteReportPdf(*BodyOf(doc.Get()), dir.filePath("print.pdf"), nullptr, "Uzly");
  ASSERT_GT(pages, 5);
  VystupPreviewWindow window(ComPtr<IVeltVystup>(doc.Get()), "Uzly");
  EXPECT_EQ(window.View()->PageCount(), pages);
  const QString shown = PreviewText(*window.View(), dir.filePath("preview.pdf"));
  EXPECT_EQ(shown.count("Posun"), pages);
  for (const char* word : {"Před tabulkou", "v0", "v399"}) EXPECT_TRUE(shown.contains(word)) << word;
  EXPECT_TRUE(shown.contains(QStringLiteral("Strana %1 / %1").arg(pages)));
}

// A preview opens inside the screen's available area, however tall its default or the caller's
// size, and as wide as a page where the screen has the room: a caller's narrow width would cut the
// page's right part off.
TEST(VystupPreview, OpensInsideTheScreenAndAsWideAsAPage) {
  App();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const int width : {0, 400}) {
    auto preview = CoVeltVystupPreview::Create();
    ComPtr<IVeltVystup> output;
    ASSERT_EQ(preview->GetVystup(output.Put()), S_OK);
    output->WriteLine("σz : 124.00 kPa");
    QRect frame;
    int viewport = 0, page = 0;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<VystupPreviewWindow*>(QApplication::activeModalWidget());
      if (!window) return;
      frame = window->frameGeometry();
      viewport = window->View()->viewport()->width();
      page = window->View()->PagePixels().width();
      window->accept();
    });
    preview->Show("Výpočet", width, 0);
    ASSERT_TRUE(frame.isValid()) << width;
    EXPECT_TRUE(area.contains(frame)) << width << ": " << frame.width() << "x" << frame.height() << " at (" << frame.x()
                                      << ", " << frame.y() << ") on " << area.width() << "x" << area.height();
    // The whole page across, or the whole screen's width for it.
    EXPECT_TRUE(viewport >= page || frame.width() >= area.width() - 4) << width << ": " << viewport << " < " << page;
  }
}

// The PDF's save dialog opens in the folder the program's file dialogs give (the last job's), and
// in the user's documents folder (or home) without one: never in the folder the program was
// started from.
TEST(VystupPreview, ThePdfDialogStartsInTheSaveFolder) {
  App();
  auto doc = CoVeltMemVystup::Create();
  doc->WriteLine("Posouzení");
  VystupPreviewWindow window(ComPtr<IVeltVystup>(doc.Get()), "Posouzení");
  const auto startsIn = [&] {
    QString folder;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        folder = dialog->directory().absolutePath();
        dialog->reject();
      }
    });
    window.SavePdf();
    return folder;
  };
  QTemporaryDir jobs;
  SetSaveFolderSource([&] { return jobs.path(); });
  EXPECT_EQ(startsIn(), QDir(jobs.path()).absolutePath());
  SetSaveFolderSource(nullptr);
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(documents).exists()) documents = QDir::homePath();
  EXPECT_EQ(SaveFolder(), documents);
  EXPECT_EQ(startsIn(), QDir(documents).absolutePath());
}

}  // namespace

namespace {

// A report section of a computed job's size: a node table over about 1600 pages.
class LongTable final : public velt::com::ComObject<LongTable, IReportItem, IProvideVypis> {
 public:
  explicit LongTable(int Rows) : rows_(Rows) {}
  HRESULT GetPrinted(std::int16_t* p) override {
    *p = -1;
    return S_OK;
  }
  HRESULT SetPrinted(std::int16_t) override { return S_OK; }
  HRESULT GetSubCount(std::int32_t* k) override {
    *k = 0;
    return S_OK;
  }
  HRESULT GetTitle(std::string* t) override {
    *t = "Výsledky masív";
    return S_OK;
  }
  HRESULT WriteVypis(IVeltVystup* doc, std::int32_t) override {
    doc->WriteLine("Výsledky výpočtu masívu");
    doc->BeginTable(0, 0, 1, 1);
    doc->SetColumnCount(3);
    doc->SetColumn(0, "12345", AlignRight, 0);
    doc->SetColumn(1, "1234567", AlignRight, 0);
    doc->SetColumn(2, "1234567", AlignRight, 0);
    WriteCells(doc, {"Uzel", "X", "Z"});
    doc->EndHeader();
    for (int i = 1; i <= rows_; ++i) WriteCells(doc, {std::to_string(i), "-25.00", "-60.00"});
    doc->EndTable();
    return S_OK;
  }

 private:
  int rows_;
};

}  // namespace

// The text print of a long report: its sections' tree, and after "Náhled..." the preview, taken
// away by the window system as soon as it is shown: by a close request (the title bar's close,
// which comes to the window as a close event), and by its native window hidden or destroyed
// from outside, which no close event announces. Each time the command returns and the next one
// runs. A watchdog ends a window that stays.
TEST(VystupDokument, ACloseRequestEndsEachWindowOfALongReportsPrint) {
  App();
  ComPtr<LongTable> root(new LongTable(80000));
  enum class Gone { CloseRequest, Hidden, Destroyed };
  struct Case {
    bool preview;
    Gone gone;
    const char* name;
  };
  for (const Case& c : {Case{false, Gone::CloseRequest, "the tree closed"},
                        Case{true, Gone::CloseRequest, "the preview closed"},
                        Case{false, Gone::Hidden, "the tree's window hidden"},
                        Case{true, Gone::Hidden, "the preview's window hidden"},
                        Case{true, Gone::Destroyed, "the preview's window destroyed"}}) {
    const bool preview = c.preview;
    SCOPED_TRACE(c.name);
    QWidget* requested = nullptr;
    bool stayed = false;
    int pages = 0;
    QElapsedTimer since;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // A window gone from the screen is no active modal widget any more, but may still hold the
      // program in its loop.
      if (requested && since.elapsed() > 120000) {
        if (stayed) {
          // Accepted and still holding: no way out is left but ending the test.
          std::fprintf(stderr, "A report window gone from the screen still holds the program.\n");
          std::_Exit(1);
        }
        static_cast<QDialog*>(requested)->accept();
        stayed = true;
        return;
      }
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (preview && qobject_cast<ReportTreeDialog*>(modal)) {
        static_cast<QDialog*>(modal)->accept();
        return;
      }
      if (!requested) {
        if (auto* shown = qobject_cast<VystupPreviewWindow*>(modal)) pages = shown->View()->PageCount();
        switch (c.gone) {
          case Gone::CloseRequest: QCoreApplication::postEvent(modal->windowHandle(), new QCloseEvent); break;
          case Gone::Hidden: modal->windowHandle()->hide(); break;
          case Gone::Destroyed: modal->windowHandle()->destroy(); break;
        }
        requested = modal;
        since.start();
      }
    });
    poll.start();
    auto document = CoVeltVystupDokument::Create();
    std::int32_t result = -1;
    EXPECT_EQ(document->ShowVystupy(static_cast<IReportItem*>(root.Get()), &result), S_OK);
    poll.stop();
    EXPECT_NE(requested, nullptr);
    EXPECT_FALSE(stayed);
    // A tree taken away without its "Náhled..." shows no report.
    EXPECT_EQ(result, preview ? 1 : 0);
    if (preview) EXPECT_GT(pages, 1500);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The program takes the next command: its event loop runs a queued call.
    bool next = false;
    QTimer::singleShot(0, [&] { next = true; });
    QApplication::processEvents();
    EXPECT_TRUE(next);
  }
}
