#include "ReportUi.h"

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
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace velt::report {

namespace {

constexpr const char* kFont = "DejaVu Sans";
constexpr const char* kMonoFont = "DejaVu Sans Mono";

QString Colour(std::uint32_t bgr) {
  const unsigned r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  return QString::asprintf("#%02x%02x%02x", r, g, b);
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Lines aligned with runs of blanks (the fixed-width tables of some writers) keep their columns
// only in a fixed-width face.
bool AlignedWithBlanks(const Line& line) {
  for (const Run& run : line.runs)
    if (run.text.find("  ") != std::string::npos) return true;
  return false;
}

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

// A place in the report's tables, in the order they are written: the row of the table.
struct TableRow {
  int table = -1;  // -1: the report's beginning (as a start) or its end (as an end)
  std::size_t row = 0;
};

// The column shares of a table, worked out once from all its rows.
struct TableWidths {
  std::vector<double> chars;
  double total = 0;
  int table_width = 0;
  std::size_t columns = 0;
};

struct HtmlWriter {
  bool inline_images = false;
  int image_count = 0;
  QString html;
  // Only the part of the report from start up to end is written; a table cut by them keeps its
  // header rows.
  TableRow start;
  TableRow end;
  std::map<const Table*, TableWidths>* widths = nullptr;
  int table_count = 0;
  bool writing = true;
  bool done = false;

  void Body(const report::Body& body, int depth) {
    if (depth > 64) return;
    for (const Block& block : body.blocks) {
      if (done) return;
      if (const auto* table = std::get_if<Table>(&block)) {
        const int index = table_count++;
        std::size_t first = 0, last = table->rows.size();
        if (start.table == index) {
          writing = true;
          first = start.row;
        }
        if (end.table == index) last = std::min(last, end.row);
        if (writing) TableHtml(*table, first, last);
        if (end.table == index) done = true;
        continue;
      }
      if (const auto* picture = std::get_if<Picture>(&block)) {
        if (writing) PictureHtml(*picture);
        else ++image_count;  // the pictures keep the numbers of the whole report
        continue;
      }
      if (const auto* section = std::get_if<Section>(&block)) {
        if (section->printed && section->body) Body(*section->body, depth + 1);
        continue;
      }
      if (!writing) continue;
      if (const auto* line = std::get_if<Line>(&block)) {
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
  }

  static TableWidths WidthsOf(const Table& table) {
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

  // Writes the table's header rows and its rows from first up to last.
  void TableHtml(const Table& table, std::size_t first, std::size_t last) {
    TableWidths own;
    const TableWidths* measured = &own;
    if (widths) {
      auto found = widths->find(&table);
      if (found == widths->end()) found = widths->emplace(&table, WidthsOf(table)).first;
      measured = &found->second;
    } else {
      own = WidthsOf(table);
    }
    const std::vector<double>& chars = measured->chars;
    const double total = measured->total;
    const std::size_t columns = measured->columns;
    const int table_width = measured->table_width;
    html += QStringLiteral(
                "<table width=\"%1%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\" "
                "style=\"border-collapse:collapse; margin-top:4px; margin-bottom:4px;\">\n")
                .arg(table_width);
    const QString rule = "border-bottom:1px solid #6a7a90;";
    const std::size_t header_rows = static_cast<std::size_t>(std::max(0, table.header_rows));
    for (std::size_t r = 0; r < table.rows.size() && r < last; ++r) {
      if (r >= header_rows && r < first) r = first;
      if (r >= last) break;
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

}  // namespace

namespace {
QString HtmlPage(const Body& body, bool inline_images, const QString& before,
                 TableRow start = {}, TableRow end = {},
                 std::map<const Table*, TableWidths>* widths = nullptr) {
  HtmlWriter writer;
  writer.inline_images = inline_images;
  writer.start = start;
  writer.end = end;
  writer.widths = widths;
  writer.writing = start.table < 0;
  writer.Body(body, 0);
  return QStringLiteral(
             "<html><head><meta charset=\"utf-8\"/></head>"
             "<body style=\"font-family:'%1'; font-size:10pt;\">\n")
             .arg(kFont) +
         before + writer.html + "</body></html>\n";
}
// The top and bottom of a table row's lines in the document (top > bottom for an empty row).
std::pair<double, double> RowExtent(QTextDocument& document, QTextTable* table, int r) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  double top = 1e300, bottom = -1e300;
  for (int col = 0; col < table->columns(); ++col) {
    QTextTableCell cell = table->cellAt(r, col);
    if (!cell.isValid() || cell.row() != r) continue;
    for (QTextBlock block = document.findBlock(cell.firstPosition());
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
      // Lines carried to the next page keep their block's position: look at the lines.
      const QRectF rect = layout->blockBoundingRect(block);
      const QTextLayout* lines = block.layout();
      for (int i = 0; lines && i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        top = std::min(top, rect.top() + line.y());
        bottom = std::max(bottom, rect.top() + line.y() + line.height());
      }
    }
  }
  return {top, bottom};
}

// The layout of the text document breaks a table row at the page's end, line by line; a report
// row must stay whole. A row that crosses a page boundary is moved to the next page as a whole;
// the rows above it stay where they are, so the rows are looked at once, from the top, each after
// the moves above it. A row taller than most of a page is left to break.
void KeepTableRowsWhole(QTextDocument& document) {
  const double page = document.pageSize().height();
  if (page <= 0) return;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    const int header = table->format().headerRowCount();
    for (int r = header + 1; r < table->rows(); ++r) {
      const auto [top, bottom] = RowExtent(document, table, r);
      if (top > bottom || bottom - top > 0.8 * page) continue;
      if (std::floor(top / page) == std::floor((bottom - 0.5) / page)) continue;
      // A page break after the last line of the previous row carries this row to the next page
      // (under the repeated header). The first row under the header has no such row.
      for (int col = 0; col < table->columns(); ++col) {
        QTextTableCell cell = table->cellAt(r - 1, col);
        if (!cell.isValid() || cell.row() + cell.rowSpan() != r) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(cell.lastPosition());
        QTextBlockFormat format = cursor.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
        cursor.setBlockFormat(format);
      }
    }
  }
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

}  // namespace

QString RenderHtml(const Body& body, bool inline_images) { return HtmlPage(body, inline_images, {}); }

namespace {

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

void AddPictures(QTextDocument& document, const std::vector<QImage>& images) {
  document.setDefaultFont(QFont(kFont, 10));
  for (std::size_t i = 0; i < images.size(); ++i)
    document.addResource(QTextDocument::ImageResource,
                         QUrl(QStringLiteral("report-image:%1").arg(i)), images[i]);
}

}  // namespace

void FillTextDocument(const Body& body, QTextDocument& document, const QString& before) {
  AddPictures(document, PictureImages(body));
  document.setHtml(HtmlPage(body, false, before));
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
  const double mm = device->logicalDpiX() / 25.4;
  const double width = device->width();
  const double height = device->height();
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

namespace {

// The text document lays a table out as a whole, and it draws the repeated header of every page
// of a table whenever it draws a page: both grow with the square of a long table's rows. A long
// table is therefore laid out in parts of a bounded number of rows, each part a document of its
// own that starts at the top of a page with the table's header; a part ends at the last page
// break inside its rows, so the pages come out as the whole table laid out at once would give.
constexpr std::size_t kRowsPerPart = 120;

struct ReportPart {
  std::unique_ptr<QTextDocument> document;
  int pages = 0;  // the pages of the part that are printed, from its first
};

std::vector<ReportPart> LayOutReport(const Body& body, const QString& before, QPrinter& printer,
                                     const QSizeF& page_size) {
  std::vector<const Table*> tables;
  CollectBlocks(body, tables, 0);
  std::vector<bool> whole(tables.size(), false);
  std::map<const Table*, TableWidths> widths;
  const std::vector<QImage> images = PictureImages(body);
  std::vector<ReportPart> parts;
  std::size_t rows_per_part = kRowsPerPart;
  TableRow start;
  for (;;) {
    // The part ends a bounded number of rows into the first table that goes on further.
    TableRow end;
    std::size_t from = 0, header = 0;
    for (int t = std::max(start.table, 0); t < static_cast<int>(tables.size()); ++t) {
      if (whole[static_cast<std::size_t>(t)]) continue;
      const Table& table = *tables[static_cast<std::size_t>(t)];
      header = std::min(static_cast<std::size_t>(std::max(0, table.header_rows)), table.rows.size());
      from = t == start.table ? start.row : header;
      if (table.rows.size() > from + rows_per_part) {
        end = TableRow{t, from + rows_per_part};
        break;
      }
    }
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&printer);
    document->setDocumentMargin(0);
    AddPictures(*document, images);
    document->setHtml(HtmlPage(body, false, start.table < 0 ? before : QString(), start, end, &widths));
    document->setPageSize(page_size);
    KeepTableRowsWhole(*document);
    SplitParagraphsAtPageBreaks(*document);
    const int pages = std::max(1, document->pageCount());
    if (end.table < 0) {
      parts.push_back(ReportPart{std::move(document), pages});
      return parts;
    }
    // The cut table is the part's last; its rows from the last page break on go to the next part.
    QTextTable* cut = nullptr;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
      if (auto* table = qobject_cast<QTextTable*>(frame)) cut = table;
    const int first_row = static_cast<int>(header);
    if (!cut || cut->rows() != first_row + static_cast<int>(end.row - from)) {
      whole[static_cast<std::size_t>(end.table)] = true;  // rows the document does not keep as written
      continue;
    }
    const double page = page_size.height();
    int next = -1;
    double next_top = 0;
    double below = RowExtent(*document, cut, cut->rows() - 1).first;
    for (int r = cut->rows() - 1; r > first_row; --r) {
      const auto [top, bottom] = RowExtent(*document, cut, r - 1);
      if (top > bottom) break;
      if (std::floor((bottom - 0.5) / page) < std::floor(below / page)) {
        next = r;
        next_top = below;
        break;
      }
      below = top;
    }
    if (next < 0) {
      // The part's rows all fit on one page: take more rows.
      rows_per_part *= 2;
      continue;
    }
    parts.push_back(ReportPart{std::move(document), static_cast<int>(std::floor(next_top / page))});
    start = TableRow{end.table, from + static_cast<std::size_t>(next - first_row)};
    rows_per_part = kRowsPerPart;
  }
}

}  // namespace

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
  const double mm = printer.logicalDpiX() / 25.4;
  const double width = printer.width();
  const double height = printer.height();
  const QRectF area(setup.margin_left / 100.0 * mm, (setup.margin_top + kHeaderBand) / 100.0 * mm,
                    width - (setup.margin_left + setup.margin_right) / 100.0 * mm,
                    height - (setup.margin_top + setup.margin_bottom + kHeaderBand + kFooterBand) /
                                 100.0 * mm);

  const PageTexts texts = PageTextsOf(admin, 1, title);
  // The title block goes in front of the report on the first page.
  const std::vector<ReportPart> parts = LayOutReport(body, TitleBlockHtml(texts), printer, area.size());

  int pages = 0;
  for (const ReportPart& part : parts) pages += part.pages;
  const int first = setup.first_page;
  int number = 0;
  for (const ReportPart& part : parts)
    for (int i = 0; i < part.pages; ++i, ++number) {
      if (number > 0) printer.newPage();
      DrawPageFrame(painter, setup, texts, first + number, first - 1 + pages);
      painter.save();
      painter.translate(area.left(), area.top() - i * area.height());
      QAbstractTextDocumentLayout::PaintContext context;
      const QRectF page(0, i * area.height(), area.width(), area.height());
      // The layout puts a line that it carries to the next page a rounding step (1/64 of a
      // device pixel) above that page's top, so the line still touches the page before; drawn
      // there, the clip hides it but the PDF gets its text twice (a search or a copy finds it
      // at the foot of the earlier page too). The layout is told of a page a pixel shorter at
      // each end: lines that only touch the page are left out, the drawing is clipped as ever.
      context.clip = page.adjusted(0, 1, 0, -1);
      context.palette.setColor(QPalette::Text, Qt::black);
      painter.setClipRect(page);
      part.document->documentLayout()->draw(&painter, context);
      painter.restore();
    }
  painter.end();
  if (admin) admin->AttachPrinter(nullptr);
  return pages;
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
