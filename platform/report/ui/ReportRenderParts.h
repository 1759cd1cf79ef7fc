#pragma once
// What the HTML rendering and the page layout of a report share: the faces, the column shares of
// a table, the HTML of the blocks between tables, the pictures and the splitting of paragraphs at
// page ends. Used on the main (GUI) thread only.

#include "ReportDocument.h"
#include "ReportUi.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <vector>

class QTextDocument;

namespace velt::report::detail {

inline constexpr const char* kFont = "DejaVu Sans";
inline constexpr const char* kMonoFont = "DejaVu Sans Mono";
inline constexpr double kMonoScale = 0.95;

// Lines aligned with runs of blanks (the fixed-width tables of some writers) keep their columns
// only in a fixed-width face.
bool AlignedWithBlanks(const Line& line);

// The column shares of a table, worked out once from all its rows: a column is as wide as its
// template or its widest cell (in characters), the table as wide as a share of the text width
// that grows with the characters.
struct TableWidths {
  std::vector<double> chars;
  double total = 0;
  int table_width = 0;  // per cent of the text width
  std::size_t columns = 0;
};
TableWidths TableWidthsOf(const Table& table);

// The HTML page of blocks that are neither tables nor sections, after the given HTML; pictures are
// named "report-image:N" from first_image on.
QString BlocksHtmlPage(const std::vector<const Block*>& blocks, int first_image, const QString& before);

// The title block of a print's first page.
QString TitleBlockHtml(const PageTexts& texts);

// The pictures of the printed sections, in the order they are written (a grey square for a
// picture that cannot be read).
std::vector<QImage> PictureImages(const Body& body);

// Splits the paragraphs of a paged text document where a line begins a new page, so that each
// line is drawn on its own page only.
void SplitParagraphsAtPageBreaks(QTextDocument& document);

// Draws the header and footer of one page of the given paper size (in the painter's units).
void DrawPageFrame(QPainter& painter, const QSizeF& paper, const PageSetup& setup, const PageTexts& texts,
                   int page, int total);

}  // namespace velt::report::detail
