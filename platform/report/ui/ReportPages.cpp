// The layout of a report on pages. A long result table (a row per node of a large mesh) is most of
// a report, and a general text layout of such a table costs far more than printing it: the tables
// are therefore measured here once, broken into pages by their rows' heights and drawn with the
// painter cell by cell. The text between tables (lines, lists, pictures, the title block) is a
// text document for each stretch, laid out on the same pages from where the table before it ends.
#include "ReportUi.h"

#include "ReportRenderParts.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace velt::report {

using namespace detail;

namespace {

constexpr double kNoEnd = std::numeric_limits<double>::infinity();
const QColor kHeaderGround(0xe8, 0xee, 0xf6);
const QColor kRule(0x6a, 0x7a, 0x90);

QColor ColourOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The faces that a table's cells use, each resolved once for the layout's device, with the
// smaller face of its sub- and superscripts.
class Faces {
 public:
  struct Face {
    QString family;
    int size = 10;
    bool bold = false, italic = false, underline = false;
    QFont font, small;
    // The faces' glyphs: a text of the simple scripts of the reports is set glyph by glyph.
    QRawFont raw, raw_small;
    double ascent = 0, descent = 0, small_height = 0;
  };

  explicit Faces(QPaintDevice& device) : device_(device) {}

  int Find(const TextStyle& style, bool mono) {
    const QString family = mono ? QString::fromLatin1(kMonoFont)
                           : style.font.empty() ? QString::fromLatin1(kFont)
                                                : QString::fromStdString(style.font);
    const bool bold = style.IsBold(), underline = style.IsUnderlined();
    for (std::size_t i = 0; i < faces_.size(); ++i) {
      const Face& f = faces_[i];
      if (f.size == style.size && f.bold == bold && f.italic == style.italic && f.underline == underline &&
          f.family == family)
        return static_cast<int>(i);
    }
    Face face;
    face.family = family;
    face.size = style.size;
    face.bold = bold;
    face.italic = style.italic;
    face.underline = underline;
    face.font = QFont(family);
    // The fixed-width face runs wider than the text's: a little smaller, an 80-column table line
    // fits the text width of an upright A4 page whole, where it would wrap and lose its columns.
    face.font.setPointSizeF((style.size > 0 ? style.size : 10) * (mono ? kMonoScale : 1.0));
    face.font.setBold(bold);
    face.font.setItalic(style.italic);
    face.font.setUnderline(underline);
    face.font = QFont(face.font, &device_);
    // A sub- or superscript is set in seven tenths of the face, as the text layout sets it.
    face.small = face.font;
    face.small.setPointSizeF(face.font.pointSizeF() * 0.7);
    face.small = QFont(face.small, &device_);
    const QFontMetricsF metrics(face.font, &device_);
    face.ascent = metrics.ascent();
    face.descent = metrics.descent();
    const QFontMetricsF small(face.small, &device_);
    face.small_height = small.ascent() + small.descent();
    face.raw = QRawFont::fromFont(face.font);
    face.raw_small = QRawFont::fromFont(face.small);
    faces_.push_back(face);
    metrics_.emplace_back(face.font, &device_);
    small_metrics_.emplace_back(face.small, &device_);
    return static_cast<int>(faces_.size()) - 1;
  }

  const Face& operator[](int i) const { return faces_[static_cast<std::size_t>(i)]; }
  double Width(int face, int shift, const QString& text) const {
    const auto i = static_cast<std::size_t>(face);
    return shift == 0 ? metrics_[i].horizontalAdvance(text) : small_metrics_[i].horizontalAdvance(text);
  }
  // Appends the glyphs of a text in a face and their offsets along the baseline and gives the
  // text's width; false (and nothing appended) when the face lacks one of its letters: the text
  // is then drawn as text, and the text layout finds another face for it.
  bool Glyphs(int face, bool small, const QString& text, std::vector<quint16>& glyphs, std::vector<float>& offsets,
              double& width) const {
    const Face& f = faces_[static_cast<std::size_t>(face)];
    const QRawFont& raw = small ? f.raw_small : f.raw;
    if (!raw.isValid()) return false;
    // An underline belongs to its own text, not to a run across the row's cells.
    if (f.underline) return false;
    const QList<quint32> found = raw.glyphIndexesForString(text);
    for (quint32 glyph : found)
      if (glyph == 0 || glyph > 0xFFFF) return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(found, QRawFont::KernedAdvances);
    if (advances.size() != text.size()) return false;  // letters outside the basic plane
    double x = 0;
    // The blanks are glyphs too: a search or a copy of the PDF finds the text as written, its
    // columns aligned with blanks included.
    for (qsizetype i = 0; i < found.size(); ++i) {
      glyphs.push_back(static_cast<quint16>(found[i]));
      offsets.push_back(static_cast<float>(x));
      x += advances[i].x();
    }
    width = x;
    return true;
  }
  const QRawFont& Raw(int face, bool small) const {
    const Face& f = faces_[static_cast<std::size_t>(face)];
    return small ? f.raw_small : f.raw;
  }

 private:
  QPaintDevice& device_;
  std::vector<Face> faces_;
  std::vector<QFontMetricsF> metrics_;
  std::vector<QFontMetricsF> small_metrics_;
};

// One cell's piece of text in one face, placed on its line: glyphs of the face, or (where the
// face lacks a letter) a text.
struct Piece {
  float x = 0;      // from the cell's content left
  float shift = 0;  // of the baseline, downwards
  int first = 0;    // the first glyph, or the text
  int count = 0;    // glyphs; 0 for a text
  std::uint32_t colour = 0;
  std::int16_t face = 0;
  std::int8_t small = 0;  // 1: the smaller face of a sub- or superscript
  std::int8_t text = 0;   // 1: drawn as a text
};

// One line of a cell: pieces on a baseline, or a paragraph that the cell's width wraps.
struct CellLine {
  float top = 0;  // from the row's top
  float height = 0;
  float baseline = 0;  // from the line's top
  int first = 0, count = 0;  // pieces
  int wrapped = -1;          // index of the wrapped paragraph's layout
  int wrapped_line = 0;      // and the line of it
};

struct Cell {
  float x = 0, width = 0;
  int first = 0, count = 0;  // lines
};

struct RowBox {
  int first = 0, count = 0;  // cells
  bool text = false;  // lines wrapped by the text layout or texts beside the runs
  float height = 0;
  bool header = false;
  bool rule = false;  // a rule under the row: the last header row and the table's last row
};

// A table measured for a text width: its columns, and each row's cells, lines and height. The
// report's lines between tables are measured the same way, as rows of one cell each across the
// text width, their blanks kept as written and their space above as the HTML paragraph's.
class TableBox {
 public:
  TableBox(const Table& table, Faces& faces, QPaintDevice& device, double text_width, double px);
  TableBox(const std::vector<const Line*>& lines, Faces& faces, QPaintDevice& device, double text_width, double px);
  // Rows of the report's lines (rather than of a table) break between their lines at a page's end.
  bool Flow() const { return flow_; }

  std::size_t Rows() const { return rows_.size(); }
  int HeaderRows() const { return header_rows_; }
  double Height(std::size_t row) const { return rows_[row].height; }
  double HeaderHeight() const { return header_height_; }
  // The rows that head the table: its header, or, where the writer marked none, the rows at its
  // top in the colour of its first row, when that is not the black of the values, up to the first
  // row in another (the captions and units written in the heading colour over the values).
  std::size_t LeadRows() const { return lead_rows_; }
  // Where a row may break at most `room` below `from` (both from the row's top) without cutting
  // one of its lines: the top of the first line from `from` on that goes below, in any cell
  // (infinity when the rest of the row fits).
  double BreakBelow(std::size_t row, double from, double room) const;
  // Draws the part of a row from `from` to `to` below its top, the part's top at y.
  void DrawRow(QPainter& painter, const Faces& faces, std::size_t row, double y, double from, double to) const;

 private:
  // Adds a cell's lines from `top` below the row's top; answers the bottom of the last.
  double AddLines(const Line* lines, std::size_t count, double top, double width, int align, Faces& faces,
                  QPaintDevice& device);
  // Notes whether a measured row has more than glyphs to draw.
  void NoteTexts(RowBox& box);

  std::vector<RowBox> rows_;
  std::vector<Cell> cells_;
  std::vector<CellLine> lines_;
  std::vector<Piece> pieces_;
  std::vector<quint16> glyphs_;  // of the pieces
  std::vector<float> offsets_;   // along the piece's baseline
  // A row is drawn as a run of glyphs for each face and colour, which a PDF holds in far fewer
  // bytes than a text object for every cell; the runs are gathered here as a row is drawn.
  struct GlyphGroup {
    std::int16_t face = 0;
    std::int8_t small = 0;
    std::uint32_t colour = 0;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  mutable std::vector<GlyphGroup> runs_;
  std::vector<QString> texts_;
  std::vector<std::unique_ptr<QTextLayout>> wrapped_;
  double width_ = 0;
  double padding_ = 0;
  double rule_ = 0;
  double header_height_ = 0;
  int header_rows_ = 0;
  std::size_t lead_rows_ = 0;
  bool flow_ = false;  // the report's lines: blanks kept, rows broken between lines
};

TableBox::TableBox(const Table& table, Faces& faces, QPaintDevice& device, double text_width, double px) {
  const TableWidths shares = TableWidthsOf(table);
  width_ = text_width * shares.table_width / 100.0;
  // As the HTML table: two pixels of padding round each cell, a pixel's rule.
  padding_ = 2 * px;
  rule_ = std::max(1.0, px);
  std::vector<double> left(shares.columns + 1, 0.0);
  for (std::size_t c = 0; c < shares.columns; ++c)
    left[c + 1] = left[c] + width_ * shares.chars[c] / shares.total;
  header_rows_ = std::clamp(table.header_rows, 0, static_cast<int>(table.rows.size()));
  rows_.reserve(table.rows.size());
  cells_.reserve(table.rows.size() * shares.columns);
  lines_.reserve(table.rows.size() * shares.columns);
  pieces_.reserve(table.rows.size() * shares.columns);
  glyphs_.reserve(table.rows.size() * shares.columns * 6);
  offsets_.reserve(table.rows.size() * shares.columns * 6);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    RowBox box;
    box.first = static_cast<int>(cells_.size());
    box.header = static_cast<int>(r) < header_rows_;
    box.rule = static_cast<int>(r) + 1 == header_rows_ || r + 1 == table.rows.size();
    double content = 0;
    const bool spans = row.cells.size() == 1 && row.cells[0].spans_row;
    for (std::size_t c = 0; c < row.cells.size() && c < shares.columns; ++c) {
      Cell cell;
      cell.x = static_cast<float>(spans ? 0 : left[c]);
      cell.width = static_cast<float>(spans ? width_ : left[c + 1] - left[c]);
      cell.first = static_cast<int>(lines_.size());
      const int align = spans || c >= table.columns.size() ? 1 : table.columns[c].align;
      const std::vector<Line>& lines = row.cells[c].lines;
      content = std::max(content, AddLines(lines.data(), lines.size(), padding_, std::max(0.0, cell.width - 2 * padding_),
                                           align, faces, device));
      cell.count = static_cast<int>(lines_.size()) - cell.first;
      cells_.push_back(cell);
    }
    box.count = static_cast<int>(cells_.size()) - box.first;
    box.height = static_cast<float>(content + padding_ + (box.rule ? rule_ : 0));
    NoteTexts(box);
    if (box.header) header_height_ += box.height;
    rows_.push_back(box);
  }
  lead_rows_ = static_cast<std::size_t>(header_rows_);
  if (lead_rows_ == 0) {
    // A row's colour: that of its first run with text.
    auto colour = [&](const Row& row) -> std::optional<std::uint32_t> {
      for (const auto& cell : row.cells)
        for (const Line& line : cell.lines)
          for (const Run& run : line.runs)
            if (!run.text.empty()) return run.style.colour;
      return std::nullopt;
    };
    const std::optional<std::uint32_t> top = table.rows.empty() ? std::nullopt : colour(table.rows[0]);
    std::size_t r = 0;
    while (top && *top != 0 && r < table.rows.size() && colour(table.rows[r]) == top) ++r;
    if (r < table.rows.size()) lead_rows_ = r;
  }
}

TableBox::TableBox(const std::vector<const Line*>& lines, Faces& faces, QPaintDevice& device, double text_width,
                   double px) {
  flow_ = true;
  width_ = text_width;
  rows_.reserve(lines.size());
  cells_.reserve(lines.size());
  lines_.reserve(lines.size());
  for (const Line* line : lines) {
    RowBox box;
    box.first = static_cast<int>(cells_.size());
    box.count = 1;
    Cell cell;
    cell.width = static_cast<float>(text_width);
    cell.first = static_cast<int>(lines_.size());
    // A heading stands ten pixels below what is above it, a paragraph six.
    const double margin = (line->heading ? 10 : line->paragraph ? 6 : 0) * px;
    box.height = static_cast<float>(AddLines(line, 1, margin, text_width, 1, faces, device));
    cell.count = static_cast<int>(lines_.size()) - cell.first;
    cells_.push_back(cell);
    NoteTexts(box);
    rows_.push_back(box);
  }
}

// The cell's lines as the HTML table shows them: blanks run together, none at a line's ends, an
// empty line as high as a line of the report's face; a line wider than the cell wraps at blanks.
double TableBox::AddLines(const Line* lines, std::size_t count, double top, double width, int align, Faces& faces,
                          QPaintDevice& device) {
  static const Line empty;
  for (std::size_t l = 0; l < std::max<std::size_t>(1, count); ++l) {
    const Line& line = count == 0 ? empty : lines[l];
    const bool mono = AlignedWithBlanks(line);
    CellLine out;
    out.top = static_cast<float>(top);
    out.first = static_cast<int>(pieces_.size());
    double ascent = 0, descent = 0;
    bool blank = true;  // at the line's start or after a blank
    struct Part {
      QString text;
      Piece piece;
    };
    std::vector<Part> parts;
    for (const Run& run : line.runs) {
      const int face = faces.Find(run.style, mono);
      ascent = std::max(ascent, faces[face].ascent);
      descent = std::max(descent, faces[face].descent);
      for (const TextPiece& split : SplitFormatCodes(run.text)) {
        QString text;
        const QString raw = QString::fromUtf8(split.text.data(), static_cast<qsizetype>(split.text.size()));
        text.reserve(raw.size());
        for (QChar ch : raw) {
          if (flow_) {
            text += ch;
          } else if (ch.isSpace()) {
            if (!blank) text += QLatin1Char(' ');
            blank = true;
          } else {
            text += ch;
            blank = false;
          }
        }
        if (text.isEmpty()) continue;
        Piece piece;
        piece.face = static_cast<std::int16_t>(face);
        piece.small = split.shift != 0 ? 1 : 0;
        piece.colour = run.style.colour;
        // Raised by half a small line, lowered by a sixth of one, as the text layout does.
        piece.shift = static_cast<float>(split.shift > 0   ? -faces[face].small_height / 2
                                         : split.shift < 0 ? faces[face].small_height / 6
                                                           : 0);
        parts.push_back(Part{std::move(text), piece});
      }
    }
    // A blank at the end of a cell's line is not shown.
    if (!flow_ && !parts.empty() && parts.back().text.endsWith(QLatin1Char(' '))) {
      parts.back().text.chop(1);
      if (parts.back().text.isEmpty()) parts.pop_back();
    }
    if (line.runs.empty()) {
      const int face = faces.Find(TextStyle{}, false);
      ascent = faces[face].ascent;
      descent = faces[face].descent;
    }
    out.baseline = static_cast<float>(ascent);
    out.height = static_cast<float>(ascent + descent);
    const std::size_t glyphs_before = glyphs_.size(), texts_before = texts_.size();
    double x = 0;
    for (Part& part : parts) {
      Piece& piece = part.piece;
      piece.x = static_cast<float>(x);
      double advance = 0;
      piece.first = static_cast<int>(glyphs_.size());
      if (faces.Glyphs(piece.face, piece.small != 0, part.text, glyphs_, offsets_, advance)) {
        piece.count = static_cast<int>(glyphs_.size()) - piece.first;
      } else {
        advance = faces.Width(piece.face, piece.small, part.text);
        piece.first = static_cast<int>(texts_.size());
        piece.count = 0;
        piece.text = 1;
        texts_.push_back(part.text);
      }
      x += advance;
    }
    if (x > width + 0.5) {
      // Too wide for the cell: the text layout wraps it, with the pieces' faces and shifts.
      glyphs_.resize(glyphs_before);
      offsets_.resize(glyphs_before);
      texts_.resize(texts_before);
      QString text;
      QList<QTextLayout::FormatRange> formats;
      for (const Part& part : parts) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(text.size());
        range.length = static_cast<int>(part.text.size());
        range.format.setFont(faces[part.piece.face].font);
        range.format.setForeground(ColourOf(part.piece.colour));
        if (part.piece.small)
          range.format.setVerticalAlignment(part.piece.shift < 0 ? QTextCharFormat::AlignSuperScript
                                                                 : QTextCharFormat::AlignSubScript);
        formats.push_back(range);
        text += part.text;
      }
      auto layout = std::make_unique<QTextLayout>(text, faces[parts.front().piece.face].font, &device);
      layout->setFormats(formats);
      QTextOption option(align == 3 ? Qt::AlignRight : align == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
      option.setWrapMode(QTextOption::WordWrap);
      layout->setTextOption(option);
      layout->setCacheEnabled(true);
      double height = 0;
      layout->beginLayout();
      for (QTextLine wrapped = layout->createLine(); wrapped.isValid(); wrapped = layout->createLine()) {
        wrapped.setLineWidth(width);
        wrapped.setPosition(QPointF(0, height));
        height += wrapped.height();
      }
      layout->endLayout();
      // Each line of the wrapped text is a line of the cell, so that a page may end between them.
      for (int n = 0; n < layout->lineCount(); ++n) {
        const QTextLine wrapped = layout->lineAt(n);
        CellLine part;
        part.top = static_cast<float>(top + wrapped.y());
        part.height = static_cast<float>(wrapped.height());
        part.first = static_cast<int>(pieces_.size());
        part.wrapped = static_cast<int>(wrapped_.size());
        part.wrapped_line = n;
        lines_.push_back(part);
      }
      wrapped_.push_back(std::move(layout));
      top += height;
      continue;
    } else {
      const double offset = align == 3 ? width - x : align == 2 ? (width - x) / 2 : 0;
      for (Part& part : parts) {
        part.piece.x += static_cast<float>(offset);
        pieces_.push_back(part.piece);
      }
    }
    out.count = static_cast<int>(pieces_.size()) - out.first;
    lines_.push_back(out);
    top += out.height;
  }
  return top;
}

void TableBox::NoteTexts(RowBox& box) {
  for (int c = box.first; c < box.first + box.count && !box.text; ++c) {
    const Cell& cell = cells_[static_cast<std::size_t>(c)];
    for (int l = cell.first; l < cell.first + cell.count && !box.text; ++l) {
      const CellLine& line = lines_[static_cast<std::size_t>(l)];
      box.text = line.wrapped >= 0;
      for (int i = line.first; i < line.first + line.count && !box.text; ++i)
        box.text = pieces_[static_cast<std::size_t>(i)].text != 0;
    }
  }
}

double TableBox::BreakBelow(std::size_t row, double from, double room) const {
  const RowBox& box = rows_[row];
  const double limit = from + room - padding_;
  double at = kNoEnd;
  for (int c = box.first; c < box.first + box.count; ++c) {
    const Cell& cell = cells_[static_cast<std::size_t>(c)];
    for (int l = cell.first; l < cell.first + cell.count; ++l) {
      const CellLine& line = lines_[static_cast<std::size_t>(l)];
      if (line.top < from) continue;
      if (line.top + line.height > limit + 0.5) {
        at = std::min(at, static_cast<double>(line.top));
        break;
      }
    }
  }
  return at;
}

void TableBox::DrawRow(QPainter& painter, const Faces& faces, std::size_t row, double y, double from,
                       double to) const {
  const RowBox& box = rows_[row];
  const bool whole = from <= 0 && to >= box.height;
  const double height = whole ? box.height : std::min<double>(to, box.height) - from;
  if (box.header) painter.fillRect(QRectF(0, y, width_, height - (box.rule ? rule_ : 0)), kHeaderGround);
  std::size_t runs = 0;
  for (int c = box.first; c < box.first + box.count; ++c) {
    const Cell& cell = cells_[static_cast<std::size_t>(c)];
    for (int l = cell.first; l < cell.first + cell.count; ++l) {
      const CellLine& line = lines_[static_cast<std::size_t>(l)];
      if (!whole && (line.top < from || line.top >= to)) continue;
      for (int i = line.first; i < line.first + line.count; ++i) {
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        if (piece.text || piece.count == 0) continue;
        std::size_t r = 0;
        while (r < runs && !(runs_[r].face == piece.face && runs_[r].small == piece.small &&
                             runs_[r].colour == piece.colour))
          ++r;
        if (r == runs) {
          if (runs_.size() == runs) runs_.emplace_back();
          GlyphGroup& run = runs_[runs++];
          run.face = piece.face;
          run.small = piece.small;
          run.colour = piece.colour;
          run.glyphs.clear();
          run.positions.clear();
        }
        GlyphGroup& run = runs_[r];
        const double x = cell.x + padding_ + piece.x;
        const double baseline = line.top + line.baseline + piece.shift - (whole ? 0 : from);
        for (int g = piece.first; g < piece.first + piece.count; ++g) {
          run.glyphs.push_back(glyphs_[static_cast<std::size_t>(g)]);
          run.positions.push_back(QPointF(x + offsets_[static_cast<std::size_t>(g)], baseline));
        }
      }
    }
  }
  for (std::size_t r = 0; r < runs; ++r) {
    const GlyphGroup& run = runs_[r];
    QGlyphRun out;
    out.setRawFont(faces.Raw(run.face, run.small != 0));
    out.setGlyphIndexes(run.glyphs);
    out.setPositions(run.positions);
    painter.setPen(ColourOf(run.colour));
    painter.drawGlyphRun(QPointF(0, y), out);
  }
  int face = -1, small = -1;
  std::uint32_t colour = 0;
  painter.setPen(QColor(Qt::black));
  for (int c = box.first; box.text && c < box.first + box.count; ++c) {
    const Cell& cell = cells_[static_cast<std::size_t>(c)];
    for (int l = cell.first; l < cell.first + cell.count; ++l) {
      const CellLine& line = lines_[static_cast<std::size_t>(l)];
      if (!whole && (line.top < from || line.top >= to)) continue;
      const double top = y + line.top - (whole ? 0 : from);
      if (line.wrapped >= 0) {
        const QTextLine wrapped = wrapped_[static_cast<std::size_t>(line.wrapped)]->lineAt(line.wrapped_line);
        wrapped.draw(&painter, QPointF(cell.x + padding_, top - wrapped.y()));
        face = -1;
        continue;
      }
      for (int i = line.first; i < line.first + line.count; ++i) {
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        if (!piece.text) continue;  // drawn with the row's runs
        if (piece.colour != colour) {
          colour = piece.colour;
          painter.setPen(ColourOf(colour));
        }
        const QPointF at(cell.x + padding_ + piece.x, top + line.baseline + piece.shift);
        if (piece.face != face || piece.small != small) {
          face = piece.face;
          small = piece.small;
          painter.setFont(small ? faces[face].small : faces[face].font);
        }
        painter.drawText(at, texts_[static_cast<std::size_t>(piece.first)]);
      }
    }
  }
  if (box.rule && to >= box.height) {
    QPen pen(kRule);
    pen.setWidthF(rule_);
    painter.setPen(pen);
    const double at = y + height - rule_ / 2;
    painter.drawLine(QPointF(0, at), QPointF(width_, at));
  }
}

// A stretch of the report in the order written: a table, a run of lines, or the other blocks
// (lists and pictures) between them, which a text document lays out.
struct Stretch {
  const Table* table = nullptr;
  std::vector<const Line*> lines;
  std::vector<const Block*> blocks;
  int first_image = 0;
  int images = 0;
};

void CollectStretches(const Body& body, std::vector<Stretch>& out, int& images, int depth) {
  if (depth > 64) return;
  for (const Block& block : body.blocks) {
    if (const auto* section = std::get_if<Section>(&block)) {
      if (section->printed && section->body) CollectStretches(*section->body, out, images, depth + 1);
      continue;
    }
    if (const auto* table = std::get_if<Table>(&block)) {
      if (!table->rows.empty()) out.push_back(Stretch{table, {}, {}, images, 0});
      continue;
    }
    if (const auto* line = std::get_if<Line>(&block)) {
      if (out.empty() || out.back().table || !out.back().blocks.empty()) out.push_back(Stretch{nullptr, {}, {}, images, 0});
      out.back().lines.push_back(line);
      continue;
    }
    if (out.empty() || out.back().table || !out.back().lines.empty()) out.push_back(Stretch{nullptr, {}, {}, images, 0});
    out.back().blocks.push_back(&block);
    if (std::holds_alternative<Picture>(block)) {
      ++images;
      ++out.back().images;
    }
  }
}

// The bottom of a laid-out document's last line.
double ContentBottom(QTextDocument& document) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const QTextBlock last = document.lastBlock();
  const QRectF rect = layout->blockBoundingRect(last);
  double bottom = rect.bottom();
  if (const QTextLayout* lines = last.layout(); lines && lines->lineCount() > 0) {
    const QTextLine line = lines->lineAt(lines->lineCount() - 1);
    bottom = std::max(bottom, rect.top() + line.y() + line.height());
  }
  return bottom;
}

}  // namespace

// What a page holds: pages of the text documents and parts of tables.
struct ReportPages::Layout {
  struct TextPart {
    int document = 0;
    int page = 0;  // the document's page
  };
  struct TablePart {
    int table = 0;
    std::size_t first = 0, last = 0;  // rows; one row when from or to cut it
    double y = 0;
    double from = 0, to = kNoEnd;
  };
  using Part = std::variant<TextPart, TablePart>;

  Layout(QPaintDevice& device_, QSizeF paper_) : device(device_), paper(paper_), faces(device_) {}

  void NewPage() {
    ++page;
    y = 0;
  }
  void Add(Part part) {
    if (pages.size() <= static_cast<std::size_t>(page)) pages.resize(static_cast<std::size_t>(page) + 1);
    pages[static_cast<std::size_t>(page)].push_back(part);
  }
  void AddText(const Stretch& stretch, const QString& before, const std::vector<QImage>& images);
  void AddRows(std::unique_ptr<TableBox> rows);

  QPaintDevice& device;
  QSizeF paper;
  QRectF area;
  double px = 1;  // a pixel of the HTML at the device's resolution
  PageSetup setup;
  PageTexts texts;
  Faces faces;
  std::vector<std::unique_ptr<QTextDocument>> documents;
  std::vector<std::unique_ptr<TableBox>> tables;
  std::vector<std::vector<Part>> pages;
  int page = 0;
  double y = 0;
};

void ReportPages::Layout::AddText(const Stretch& stretch, const QString& before,
                                  const std::vector<QImage>& images) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&device);
  document->setDocumentMargin(0);
  document->setDefaultFont(QFont(kFont, 10));
  for (int i = stretch.first_image; i < stretch.first_image + stretch.images; ++i)
    if (i < static_cast<int>(images.size()))
      document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("report-image:%1").arg(i)),
                            images[static_cast<std::size_t>(i)]);
  document->setHtml(BlocksHtmlPage(stretch.blocks, stretch.first_image, before));
  if (y > 0) {
    // The stretch begins where the table before it ends: an empty line as high as the part of
    // the page above stands first (a margin of the document would repeat on every page).
    QTextCursor cursor(document.get());
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat spacer;
    spacer.setLineHeight(y / px, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(spacer);
  }
  document->setPageSize(area.size());
  SplitParagraphsAtPageBreaks(*document);
  const double height = area.height();
  const double bottom = ContentBottom(*document);
  const int last = std::max(0, static_cast<int>(std::floor((bottom - 0.5) / height)));
  const int index = static_cast<int>(documents.size());
  for (int i = 0; i <= last; ++i) {
    if (i > 0) NewPage();
    Add(TextPart{index, i});
  }
  y = std::max(0.0, bottom - last * height);
  documents.push_back(std::move(document));
}

void ReportPages::Layout::AddRows(std::unique_ptr<TableBox> rows) {
  const int index = static_cast<int>(tables.size());
  tables.push_back(std::move(rows));
  const TableBox& box = *tables.back();
  const double height = area.height();
  const double gap = box.Flow() ? 0 : 4 * px;  // the table's margins
  const auto header = static_cast<std::size_t>(box.HeaderRows());
  const double header_height = box.HeaderHeight();
  y += gap;
  // The rows heading the table stay with its first row: a page that holds them but not the row
  // after them leaves them to the next.
  const std::size_t lead = box.LeadRows();
  double lead_height = 0;
  for (std::size_t r = 0; r < lead; ++r) lead_height += box.Height(r);
  const double first = lead < box.Rows() ? box.Height(lead) : 0;
  if (lead > 0 && y > 0 && y + lead_height + first > height) NewPage();
  auto start_page = [&](std::size_t from_row) {
    if (header > 0) {
      Add(TablePart{index, 0, header, y});
      y += header_height;
    }
    return TablePart{index, from_row, from_row, y};
  };
  TablePart part = start_page(header);
  for (std::size_t r = header; r < box.Rows(); ++r) {
    const double row = box.Height(r);
    if (y + row <= height + 0.5) {
      part.last = r + 1;
      y += row;
      continue;
    }
    if (part.last > part.first) Add(part);
    // A table's row that a page holds goes whole to the next page; a longer one, and a wrapped
    // paragraph, go on over the pages, broken between their lines.
    if (!box.Flow() && row <= height - header_height) {
      NewPage();
      part = start_page(r);
      part.last = r + 1;
      y += row;
      continue;
    }
    double from = 0;
    for (;;) {
      double to = box.BreakBelow(r, from, height - y);
      if (to >= row - 0.5) {
        Add(TablePart{index, r, r + 1, y, from, kNoEnd});
        y += row - from;
        break;
      }
      if (to <= from + 0.5) {
        // Nothing more of the row fits here: on to the next page, or, on a page that holds
        // nothing else, a line higher than the page is cut at its end.
        if (y > header_height + 0.5) {
          NewPage();
          start_page(r);
          continue;
        }
        to = from + height - y;
      }
      Add(TablePart{index, r, r + 1, y, from, to});
      from = to;
      NewPage();
      start_page(r);
    }
    part = TablePart{index, r + 1, r + 1, y};
  }
  if (part.last > part.first) Add(part);
  y += gap;
  if (y >= height) NewPage();
}

ReportPages::ReportPages(const Body& body, QPaintDevice& device, const QSizeF& paper, const PageSetup& setup,
                         const PageTexts& texts)
    : layout_(std::make_unique<Layout>(device, paper)) {
  Layout& l = *layout_;
  l.setup = setup;
  l.texts = texts;
  l.px = device.logicalDpiY() / 96.0;
  const double mm = device.logicalDpiX() / 25.4;
  l.area = QRectF(setup.margin_left / 100.0 * mm, (setup.margin_top + kHeaderBand) / 100.0 * mm,
                  paper.width() - (setup.margin_left + setup.margin_right) / 100.0 * mm,
                  paper.height() - (setup.margin_top + setup.margin_bottom + kHeaderBand + kFooterBand) /
                                       100.0 * mm);
  std::vector<Stretch> stretches;
  int images = 0;
  CollectStretches(body, stretches, images, 0);
  // The title block goes in front of the report on the first page.
  if (stretches.empty() || stretches.front().table || !stretches.front().lines.empty())
    stretches.insert(stretches.begin(), Stretch{});
  const std::vector<QImage> pictures = images > 0 ? PictureImages(body) : std::vector<QImage>{};
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    if (stretches[i].table)
      l.AddRows(std::make_unique<TableBox>(*stretches[i].table, l.faces, device, l.area.width(), l.px));
    else if (!stretches[i].lines.empty())
      l.AddRows(std::make_unique<TableBox>(stretches[i].lines, l.faces, device, l.area.width(), l.px));
    else
      l.AddText(stretches[i], i == 0 ? TitleBlockHtml(texts) : QString(), pictures);
  }
}

ReportPages::~ReportPages() = default;

int ReportPages::PageCount() const { return std::max<int>(1, static_cast<int>(layout_->pages.size())); }

QSizeF ReportPages::PaperSize() const { return layout_->paper; }

void ReportPages::DrawPage(QPainter& painter, int index) const {
  const Layout& l = *layout_;
  const int first = l.setup.first_page;
  detail::DrawPageFrame(painter, l.paper, l.setup, l.texts, first + index, first - 1 + PageCount());
  if (index < 0 || static_cast<std::size_t>(index) >= l.pages.size()) return;
  painter.save();
  painter.translate(l.area.topLeft());
  const double height = l.area.height();
  for (const Layout::Part& part : l.pages[static_cast<std::size_t>(index)]) {
    if (const auto* text = std::get_if<Layout::TextPart>(&part)) {
      painter.save();
      painter.translate(0, -text->page * height);
      const QRectF page(0, text->page * height, l.area.width(), height);
      QAbstractTextDocumentLayout::PaintContext context;
      // The layout puts a line that it carries to the next page a rounding step (1/64 of a
      // device pixel) above that page's top, so the line still touches the page before; drawn
      // there, the clip hides it but the PDF gets its text twice (a search or a copy finds it
      // at the foot of the earlier page too). The layout is told of a page a pixel shorter at
      // each end: lines that only touch the page are left out, the drawing is clipped as ever.
      context.clip = page.adjusted(0, 1, 0, -1);
      context.palette.setColor(QPalette::Text, Qt::black);
      painter.setClipRect(page);
      l.documents[static_cast<std::size_t>(text->document)]->documentLayout()->draw(&painter, context);
      painter.restore();
      continue;
    }
    const auto& table = std::get<Layout::TablePart>(part);
    const TableBox& box = *l.tables[static_cast<std::size_t>(table.table)];
    double y = table.y;
    for (std::size_t r = table.first; r < table.last; ++r) {
      box.DrawRow(painter, l.faces, r, y, table.from, table.to);
      y += box.Height(r);
    }
  }
  painter.restore();
}

}  // namespace velt::report
