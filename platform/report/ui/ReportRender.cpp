#include "ReportUi.h"

#include "ReportRenderParts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velt::report {

using namespace detail;

bool detail::AlignedWithBlanks(const Line& line) {
  for (const Run& run : line.runs)
    if (run.text.find("  ") != std::string::npos) return true;
  // The rules of such a table ("-----") span its columns only in the same face.
  std::size_t rule = 0;
  for (const Run& run : line.runs) {
    if (run.text.find_first_not_of("-=") != std::string::npos) return false;
    rule += run.text.size();
  }
  return rule >= 8;
}

namespace {

QString Colour(std::uint32_t bgr) {
  const unsigned r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  return QString::asprintf("#%02x%02x%02x", r, g, b);
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString RunHtml(const Run& run, bool mono) {
  QString style = QStringLiteral("font-size:%1pt;").arg(run.style.size);
  if (run.style.colour != 0) style += "color:" + Colour(run.style.colour) + ";";
  if (run.style.IsBold()) style += "font-weight:bold;";
  if (run.style.italic) style += "font-style:italic;";
  if (run.style.IsUnderlined()) style += "text-decoration:underline;";
  if (mono)
    style += QStringLiteral("font-family:'%1';").arg(kMonoFont);
  else if (!run.style.font.empty())
    style += "font-family:'" + Utf8(run.style.font).toHtmlEscaped() + "';";
  QString html;
  for (const TextPiece& piece : SplitFormatCodes(run.text)) {
    QString text = Utf8(piece.text).toHtmlEscaped();
    if (piece.shift > 0) text = "<sup>" + text + "</sup>";
    if (piece.shift < 0) text = "<sub>" + text + "</sub>";
    html += text;
  }
  return "<span style=\"" + style + "\">" + html + "</span>";
}

QString LineHtml(const Line& line) {
  const bool mono = AlignedWithBlanks(line);
  QString html;
  for (const Run& run : line.runs) html += RunHtml(run, mono);
  return html.isEmpty() ? QStringLiteral("&nbsp;") : html;
}

QString LinesHtml(const std::vector<Line>& lines) {
  QStringList parts;
  for (const Line& line : lines) parts << LineHtml(line);
  return parts.isEmpty() ? QStringLiteral("&nbsp;") : parts.join("<br/>");
}

struct HtmlWriter {
  bool inline_images = false;
  int image_count = 0;
  QString html;

  void Body(const report::Body& body, int depth) {
    if (depth > 64) return;
    for (const report::Block& block : body.blocks) {
      if (const auto* section = std::get_if<Section>(&block)) {
        if (section->printed && section->body) Body(*section->body, depth + 1);
        continue;
      }
      Block(block);
    }
  }

  // One block that is not a section.
  void Block(const report::Block& block) {
    if (const auto* table = std::get_if<Table>(&block)) {
      TableHtml(*table);
    } else if (const auto* picture = std::get_if<Picture>(&block)) {
      PictureHtml(*picture);
    } else if (const auto* line = std::get_if<Line>(&block)) {
      int space = line->heading ? 10 : line->paragraph ? 6 : 0;
      html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:0px; white-space:pre-wrap;\">")
                  .arg(space) +
              LineHtml(*line) + "</p>\n";
    } else if (const auto* list = std::get_if<List>(&block)) {
      html += "<ul style=\"margin-top:2px; margin-bottom:2px;\">\n";
      for (const auto& item : list->items)
        html += "<li style=\"white-space:pre-wrap;\">" + LinesHtml(item) + "</li>\n";
      html += "</ul>\n";
    }
  }

  void TableHtml(const Table& table) {
    const TableWidths measured = TableWidthsOf(table);
    const std::vector<double>& chars = measured.chars;
    const double total = measured.total;
    const std::size_t columns = measured.columns;
    const int table_width = measured.table_width;
    html += QStringLiteral(
                "<table width=\"%1%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\" "
                "style=\"border-collapse:collapse; margin-top:4px; margin-bottom:4px;\">\n")
                .arg(table_width);
    const QString rule = "border-bottom:1px solid #6a7a90;";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      const Row& row = table.rows[r];
      const bool header = static_cast<int>(r) < table.header_rows;
      const bool last_header = header && static_cast<int>(r) + 1 == table.header_rows;
      const bool last = r + 1 == table.rows.size();
      if (r == 0 && table.header_rows > 0) html += "<thead>\n";
      html += header ? "<tr style=\"background-color:#e8eef6;\">" : "<tr>";
      QString cell_style = (last_header || last) ? rule : QString();
      if (row.cells.size() == 1 && row.cells[0].spans_row) {
        html += QStringLiteral("<td colspan=\"%1\" style=\"%2\">").arg(columns).arg(cell_style) +
                LinesHtml(row.cells[0].lines) + "</td>";
      } else {
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
          int align = c < table.columns.size() ? table.columns[c].align : 1;
          const char* a = align == 3 ? "right" : align == 2 ? "center" : "left";
          html += QStringLiteral("<td width=\"%1%\" align=\"%2\" style=\"%3\">")
                      .arg(static_cast<int>(std::lround(100.0 * chars[c] / total)))
                      .arg(a)
                      .arg(cell_style) +
                  LinesHtml(row.cells[c].lines) + "</td>";
        }
      }
      html += "</tr>\n";
      if (last_header) html += "</thead>\n";
    }
    html += "</table>\n";
  }

  void PictureHtml(const Picture& picture) {
    QString size;
    // 0.01 mm to pixels at 96 per inch, the unit of the text document's image sizes.
    auto px = [](std::int32_t v) { return static_cast<int>(std::lround(v / 2540.0 * 96.0)); };
    if (picture.width > 0) size += QStringLiteral(" width=\"%1\"").arg(px(picture.width));
    if (picture.height > 0) size += QStringLiteral(" height=\"%1\"").arg(px(picture.height));
    QString source;
    if (inline_images) {
      QByteArray data(reinterpret_cast<const char*>(picture.data.data()),
                      static_cast<qsizetype>(picture.data.size()));
      const bool jpeg = picture.data.size() > 2 && picture.data[0] == 0xFF && picture.data[1] == 0xD8;
      source = QStringLiteral("data:image/%1;base64,").arg(jpeg ? "jpeg" : "png") +
               QString::fromLatin1(data.toBase64());
    } else {
      source = QStringLiteral("report-image:%1").arg(image_count);
    }
    ++image_count;
    html += "<p align=\"center\" style=\"margin-top:6pt; margin-bottom:0;\"><img src=\"" + source +
            "\"" + size + "/></p>\n";
    if (!picture.caption.empty()) {
      Line caption;
      caption.runs.push_back(Run{picture.caption, TextStyle{}});
      caption.runs.back().style.size = 9;
      caption.runs.back().style.italic = true;
      html += "<p align=\"center\" style=\"margin-top:2pt; margin-bottom:6pt;\">" + LineHtml(caption) + "</p>\n";
    }
  }
};

// The blocks of one kind (pictures, tables) in the printed sections, in the order they are written.
template <class Kind>
void CollectBlocks(const Body& body, std::vector<const Kind*>& out, int depth) {
  if (depth > 64) return;
  for (const Block& block : body.blocks) {
    if (const auto* found = std::get_if<Kind>(&block)) out.push_back(found);
    if (const auto* section = std::get_if<Section>(&block))
      if (section->printed && section->body) CollectBlocks(*section->body, out, depth + 1);
  }
}

void AddPictures(QTextDocument& document, const std::vector<QImage>& images, std::size_t first = 0,
                 std::size_t count = SIZE_MAX) {
  document.setDefaultFont(QFont(kFont, 10));
  for (std::size_t i = first; i < images.size() && i - first < count; ++i)
    document.addResource(QTextDocument::ImageResource,
                         QUrl(QStringLiteral("report-image:%1").arg(i)), images[i]);
}

QString HtmlHead() {
  return QStringLiteral(
             "<html><head><meta charset=\"utf-8\"/></head>"
             "<body style=\"font-family:'%1'; font-size:10pt;\">\n")
      .arg(kFont);
}

}  // namespace

namespace detail {

TableWidths TableWidthsOf(const Table& table) {
  std::size_t columns = table.columns.size();
  for (const Row& row : table.rows)
    if (!(row.cells.size() == 1 && row.cells[0].spans_row))
      columns = std::max(columns, row.cells.size());
  if (columns == 0) columns = 1;
  // Column widths follow the templates (a digit string per column), as shares of a table whose
  // width grows with the templates up to the text width.
  // A column is as wide as its template or its widest cell, whichever is wider.
  std::vector<double> chars(columns, 2.0);
  auto length = [](const std::string& text) {
    return static_cast<double>(QString::fromStdString(PlainText(text)).size());
  };
  for (std::size_t c = 0; c < table.columns.size(); ++c)
    chars[c] = std::max(chars[c], length(table.columns[c].sample));
  for (const Row& row : table.rows) {
    if (row.cells.size() == 1 && row.cells[0].spans_row) continue;
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      for (const Line& line : row.cells[c].lines) {
        std::string text;
        for (const Run& run : line.runs) text += run.text;
        chars[c] = std::max(chars[c], length(text));
      }
  }
  for (double& w : chars) w += 2.0;
  double total = 0;
  for (double w : chars) total += w;
  const int table_width = std::clamp(static_cast<int>(std::lround(total * 1.45)), 20, 100);
  return TableWidths{std::move(chars), total, table_width, columns};
}

QString BlocksHtmlPage(const std::vector<const Block*>& blocks, int first_image, const QString& before) {
  HtmlWriter writer;
  writer.image_count = first_image;
  for (const Block* block : blocks) writer.Block(*block);
  return HtmlHead() + before + writer.html + "</body></html>\n";
}

QString TitleBlockHtml(const PageTexts& texts) {
  auto row = [](const QString& label, const QString& value) {
    return "<tr><td width=\"22%\" style=\"color:#44546a; font-size:9pt;\">" + label.toHtmlEscaped() +
           "</td><td style=\"font-size:10pt;\">" + value.toHtmlEscaped() + "</td></tr>";
  };
  QString html =
      "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
      "style=\"border-collapse:collapse; border-color:#44546a; margin-bottom:14px;\">";
  html += "<tr><td colspan=\"2\" style=\"font-size:15pt; font-weight:bold; color:#1f3864;\">" +
          (texts.title.isEmpty() ? QStringLiteral("Textový výstup") : texts.title).toHtmlEscaped() +
          "</td></tr>";
  if (!texts.firma.isEmpty()) html += row("Zpracovatel", texts.firma);
  if (!texts.document.isEmpty()) html += row("Dokument", texts.document);
  if (!texts.project.isEmpty()) html += row("Projekt", texts.project);
  html += row("Datum", QDate::currentDate().toString("d. M. yyyy"));
  html += "</table>";
  return html;
}


std::vector<QImage> PictureImages(const Body& body) {
  std::vector<const Picture*> pictures;
  CollectBlocks(body, pictures, 0);
  std::vector<QImage> images;
  for (const Picture* picture : pictures) {
    QImage image;
    image.loadFromData(picture->data.data(), static_cast<int>(picture->data.size()));
    if (image.isNull()) {
      image = QImage(16, 16, QImage::Format_RGB32);
      image.fill(Qt::lightGray);
    }
    images.push_back(image);
  }
  return images;
}

// A line that the layout carries to the next page stays in its paragraph, and the layout draws a
// paragraph's lines on every page the paragraph touches: the clip hides the lines of the other
// page, yet the PDF gets their text (a search or a copy finds it twice). A paragraph is therefore
// split where a line begins a new page; the split-off part has no top margin, so the lines stay
// where they were and each part is drawn on its own page only.
void SplitParagraphsAtPageBreaks(QTextDocument& document) {
  const double page = document.pageSize().height();
  if (page <= 0) return;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (it.currentFrame()) continue;
    const QTextBlock block = it.currentBlock();
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() < 2) continue;
    const double top = layout->blockBoundingRect(block).top();
    // The page a line stands on, by the middle of the line: a carried line begins a rounding
    // step above its page's top.
    auto page_of = [&](int i) {
      const QTextLine line = lines->lineAt(i);
      return std::floor((top + line.y() + line.height() / 2) / page);
    };
    for (int i = 1; i < lines->lineCount(); ++i) {
      if (page_of(i) == page_of(i - 1)) continue;
      QTextCursor cursor(&document);
      cursor.setPosition(block.position() + lines->lineAt(i).textStart());
      QTextBlockFormat format = block.blockFormat();
      format.setTopMargin(0);
      cursor.insertBlock(format, block.charFormat());
      break;  // the rest of the paragraph is the next block the loop looks at
    }
  }
}

}  // namespace detail

QString RenderHtml(const Body& body, bool inline_images) {
  HtmlWriter writer;
  writer.inline_images = inline_images;
  writer.Body(body, 0);
  return HtmlHead() + writer.html + "</body></html>\n";
}

void FillTextDocument(const Body& body, QTextDocument& document, const QString& before) {
  AddPictures(document, PictureImages(body));
  HtmlWriter writer;
  writer.Body(body, 0);
  document.setHtml(HtmlHead() + before + writer.html + "</body></html>\n");
}

PageTexts PageTextsOf(IVeltPrintAdmin* admin, std::int32_t, const QString& title) {
  PageTexts texts;
  texts.title = title;
  if (!admin) return texts;
  std::string text;
  if (com::SUCCEEDED(admin->GetFirma(&text))) texts.firma = Utf8(text);
  text.clear();
  admin->GetHeaderText(0, 0, &text);
  texts.document = Utf8(text);
  text.clear();
  admin->GetHeaderText(1, 0, &text);
  texts.project = Utf8(text);
  return texts;
}

void DrawPageFrame(QPainter& painter, const PageSetup& setup, const PageTexts& texts, int page,
                   int total) {
  const QPaintDevice* device = painter.device();
  detail::DrawPageFrame(painter, QSizeF(device->width(), device->height()), setup, texts, page, total);
}

void detail::DrawPageFrame(QPainter& painter, const QSizeF& paper, const PageSetup& setup,
                           const PageTexts& texts, int page, int total) {
  const QPaintDevice* device = painter.device();
  const double mm = device->logicalDpiX() / 25.4;
  const double width = paper.width();
  const double height = paper.height();
  const double left = setup.margin_left / 100.0 * mm;
  const double right = width - setup.margin_right / 100.0 * mm;
  const double top = setup.margin_top / 100.0 * mm;
  const double bottom = height - setup.margin_bottom / 100.0 * mm;
  painter.save();
  QFont font(kFont);
  font.setPointSizeF(8);
  painter.setFont(font);
  painter.setPen(QColor(0x44, 0x54, 0x6a));
  const double band = 5 * mm;
  QRectF header(left, top, right - left, band);
  painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, texts.firma);
  painter.drawText(header, Qt::AlignRight | Qt::AlignBottom,
                   texts.document.isEmpty() ? texts.title : texts.document);
  QPen pen(QColor(0x44, 0x54, 0x6a));
  pen.setWidthF(0.25 * mm);
  painter.setPen(pen);
  painter.drawLine(QPointF(left, top + band + 1 * mm), QPointF(right, top + band + 1 * mm));
  const double foot = bottom - band;
  painter.drawLine(QPointF(left, foot - 1 * mm), QPointF(right, foot - 1 * mm));
  painter.setPen(QColor(0x44, 0x54, 0x6a));
  QRectF footer(left, foot, right - left, band);
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, texts.project);
  QString number = total > 0 ? QStringLiteral("Strana %1 / %2").arg(page).arg(total)
                             : QStringLiteral("Strana %1").arg(page);
  painter.drawText(footer, Qt::AlignRight | Qt::AlignTop, number);
  painter.restore();
}

int PrintReport(const Body& body, QPrinter& printer, IVeltPrintAdmin* admin, const QString& title) {
  const PageSetup setup = admin ? GetPageSetup(admin, 1) : PageSetup{};
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QSizeF(setup.paper_width / 100.0, setup.paper_height / 100.0),
                                QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
  printer.setPageOrientation(setup.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  if (admin) admin->AttachPrinter(&printer);

  QPainter painter;
  if (!painter.begin(&printer)) {
    if (admin) admin->AttachPrinter(nullptr);
    return 0;
  }
  const ReportPages pages(body, printer, QSizeF(printer.width(), printer.height()), setup,
                          PageTextsOf(admin, 1, title));
  for (int i = 0; i < pages.PageCount(); ++i) {
    if (i > 0) printer.newPage();
    pages.DrawPage(painter, i);
  }
  painter.end();
  if (admin) admin->AttachPrinter(nullptr);
  return pages.PageCount();
}

int WriteReportPdf(const Body& body, const QString& path, IVeltPrintAdmin* admin,
                   const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(title);
  printer.setCreator(QStringLiteral("Velt"));
  return PrintReport(body, printer, admin, title);
}

void CopyReport(const Body& body) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(RenderText(body)));
  data->setHtml(RenderHtml(body, true));
  QApplication::clipboard()->setMimeData(data);
}

}  // namespace velt::report
