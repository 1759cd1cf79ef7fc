/*
 * Builds a report as a tree of blocks and turns it into plain text, or into bytes and back. Writer
 * takes a flat sequence of calls, gathers text in a pending line and puts each ended line into the
 * open cell, the open list item or the body; opening a table or list closes the one before, so the
 * two do not nest. RenderText walks the tree and resolves the format codes, which stay in the
 * stored text until then. SaveDocument and LoadDocument mirror each other field by field through
 * Out and In, so a change to one needs the same change in the other.
 */
#include "ReportDocument.h"

#include <algorithm>
#include <cstring>

namespace velt::report {

// ---------------------------------------------------------------------------------------------
// Writer

void Writer::Reset(Body* body) {
  // The body is only pointed to and must outlive its use here. Pending text is dropped, not
  // written, so call Flush first to keep the last line of the previous body.
  body_ = body;
  style_ = TextStyle{};
  pending_.reset();
  in_table_ = in_row_ = in_cell_ = in_list_ = in_item_ = false;
}

// Relies on the rule that while in_table_ is set, the last block of the body is the open table;
// methods that append another block close the table first. The pointer is good only until the next
// block is appended.
Table* Writer::OpenTable() {
  if (!in_table_) {
    std::int32_t args[4] = {0, 0, 1, 1};
    BeginTable(args);
  }
  return &std::get<Table>(body_->blocks.back());
}

// A piece in the same style as the last run is joined to it, so "ab" and "c" make one run "abc"; a
// change of style starts a new run. Empty text returns early so that it does not create a pending
// line.
void Writer::WriteText(std::string_view text) {
  if (text.empty()) return;
  if (!pending_) pending_.emplace();
  auto& runs = pending_->runs;
  if (!runs.empty() && runs.back().style == style_)
    runs.back().text += text;
  else
    runs.push_back(Run{std::string(text), style_});
}

// Where an ended line goes: the open cell, the open list item, a new cell of the open row, a new
// row of the open table, a new item of the open list, or the body.
std::vector<Line>* Writer::TextTarget() {
  // This is no plain lookup: it may append a row, cell or item. Call it only when a line is about
  // to be stored, and use the pointer before anything else is added.
  if (in_table_) {
    Table& table = std::get<Table>(body_->blocks.back());
    if (in_cell_) return &table.rows.back().cells.back().lines;
    if (in_row_) {
      table.rows.back().cells.emplace_back();
      return &table.rows.back().cells.back().lines;  // a cell of its own, closed at once
    }
    // Text outside a row becomes a row of one cell marked spans_row, which RenderTable prints
    // without letting it widen the columns.
    table.rows.emplace_back();
    table.rows.back().cells.emplace_back();
    table.rows.back().cells.back().spans_row = true;
    return &table.rows.back().cells.back().lines;
  }
  if (in_list_) {
    List& list = std::get<List>(body_->blocks.back());
    // in_item_ stays false here, so each line written outside an item gets an item of its own.
    if (!in_item_) {
      list.items.emplace_back();
      return &list.items.back();
    }
    return &list.items.back();
  }
  return nullptr;
}

// Adds the text to the pending line and ends it. With nothing pending and empty text it still
// stores an empty line. The paragraph and heading marks come from the style at this moment, not
// from the runs.
void Writer::WriteLine(std::string_view text) {
  WriteText(text);
  Line line = pending_ ? std::move(*pending_) : Line{};
  // Moving the line out leaves the optional engaged, so without the reset the next call would take
  // the emptied line for pending text.
  pending_.reset();
  line.paragraph = style_.paragraph;
  line.heading = style_.heading;
  if (auto* target = TextTarget())
    target->push_back(std::move(line));
  else
    body_->blocks.emplace_back(std::move(line));
}

// Text already pending becomes part of the paragraph, since WriteLine ends both as one line.
void Writer::WriteParagraph(std::string_view text) {
  bool was = style_.paragraph;
  style_.paragraph = true;
  WriteLine(text);
  style_.paragraph = was;
}

// Adds no blank line when nothing is pending. It has to run before the open state changes, because
// TextTarget decides by that state where the text lands.
void Writer::EndPendingLine() {
  if (pending_) WriteLine({});
}

// Pending text is ended while the old table or list is still open, so it lands there and not in
// the new table.
void Writer::BeginTable(const std::int32_t args[4]) {
  EndPendingLine();
  if (in_table_) EndTable();
  if (in_list_) EndList();
  Table table;
  std::copy(args, args + 4, table.args);
  body_->blocks.emplace_back(std::move(table));
  in_table_ = true;
}

void Writer::EndTable() {
  if (!in_table_) return;
  // Must run while in_table_ is still set: text pending outside a row then becomes a last spanning
  // row instead of a line after the table.
  EndRow();
  in_table_ = false;
}

// The range is checked before OpenTable, so a refused count does not start a table. A smaller
// count drops the last columns with their samples.
bool Writer::SetColumnCount(int count) {
  if (count < 0 || count > kMaxColumns) return false;
  OpenTable()->columns.resize(static_cast<std::size_t>(count));
  return true;
}

// Adds columns as needed: index 2 in a table without columns makes three. An alignment outside 1
// to 3 becomes 1; RenderTable takes 1 as left, 2 as centred and 3 as right.
bool Writer::SetColumn(int index, std::string_view sample, int align) {
  if (index < 0 || index >= kMaxColumns) return false;
  Table* table = OpenTable();
  if (static_cast<std::size_t>(index) >= table->columns.size())
    table->columns.resize(static_cast<std::size_t>(index) + 1);
  Column& column = table->columns[static_cast<std::size_t>(index)];
  column.sample = std::string(sample);
  column.align = (align >= 1 && align <= 3) ? align : 1;
  return true;
}

// The rows so far become the header, including one made from text still pending. After two rows
// header_rows is 2 and the rule is drawn below the second. A later call replaces the count.
void Writer::EndHeader() {
  if (!in_table_) return;
  EndRow();
  Table& table = std::get<Table>(body_->blocks.back());
  table.header_rows = static_cast<int>(table.rows.size());
}

void Writer::BeginRow() {
  EndPendingLine();
  Table* table = OpenTable();
  // The table pointer survives this, since EndRow adds to the table but appends no block to the
  // body.
  if (in_row_) EndRow();
  table->rows.emplace_back();
  in_row_ = true;
}

// Without an open row it still ends pending text, which EndTable and EndHeader rely on.
void Writer::EndRow() {
  if (!in_row_) {
    EndPendingLine();
    return;
  }
  EndCell();
  // EndCell does nothing if no cell is open; text written directly in the row then gets its own
  // cell here.
  EndPendingLine();
  in_row_ = false;
}

// Opens a row, and through it a table, if needed. Text written between two cells is ended before
// the new cell is added and so forms a separate cell.
void Writer::BeginCell() {
  if (!in_row_) BeginRow();
  if (in_cell_) EndCell();
  EndPendingLine();
  std::get<Table>(body_->blocks.back()).rows.back().cells.emplace_back();
  in_cell_ = true;
}

void Writer::EndCell() {
  if (!in_cell_) return;
  // in_cell_ is cleared only afterwards, so that the text still goes into this cell.
  EndPendingLine();
  in_cell_ = false;
}

void Writer::BeginList() {
  EndPendingLine();
  if (in_table_) EndTable();
  if (in_list_) EndList();
  body_->blocks.emplace_back(List{});
  in_list_ = true;
}

void Writer::EndList() {
  if (!in_list_) return;
  EndListItem();
  // Catches text written in the list outside an item, for which EndListItem returns early.
  EndPendingLine();
  in_list_ = false;
}

// Starts a list if none is open, which also closes an open table.
void Writer::BeginListItem() {
  if (!in_list_) BeginList();
  if (in_item_) EndListItem();
  EndPendingLine();
  std::get<List>(body_->blocks.back()).items.emplace_back();
  in_item_ = true;
}

void Writer::EndListItem() {
  if (!in_item_) return;
  EndPendingLine();
  in_item_ = false;
}

// The returned body is shared with the stored section, so what is later written into it appears
// there. This writer itself stays with its own body and goes on after the section.
std::shared_ptr<Body> Writer::AddSection(std::string_view title, std::int32_t kind) {
  Flush();
  Section section;
  section.title = std::string(title);
  section.kind = kind;
  section.body = std::make_shared<Body>();
  // Taken before the section is moved into the block, which leaves section.body empty.
  std::shared_ptr<Body> body = section.body;
  body_->blocks.emplace_back(std::move(section));
  return body;
}

void Writer::AddPicture(Picture picture) {
  Flush();
  body_->blocks.emplace_back(std::move(picture));
}

// The pending line goes first, into whatever is still open. Afterwards neither table nor list is
// open, so the next line goes straight to the body.
void Writer::Flush() {
  EndPendingLine();
  EndTable();
  EndList();
}

// ---------------------------------------------------------------------------------------------
// Format codes

namespace {

// The letters of the symbol face, by the Latin letter that selects them.
const char* GreekLetter(char c) {
  // Indexed by the distance from 'a' or 'A': 'q' is 16 and gives θ. Other characters yield null
  // and are kept as they are, so digits and signs pass through symbol text.
  static const char* const lower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                        "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                        "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  static const char* const upper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι",
                                        "ϑ", "Κ", "Λ", "Μ", "Ν", "Ο", "Π", "Θ", "Ρ",
                                        "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
  if (c >= 'a' && c <= 'z') return lower[c - 'a'];
  if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
  return nullptr;
}

const char* SuperscriptOf(char c) {
  static const char* const digits[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  if (c >= '0' && c <= '9') return digits[c - '0'];
  if (c == '-') return "⁻";
  if (c == '+') return "⁺";
  return nullptr;
}

// Counts code points by skipping UTF-8 continuation bytes: "α" takes two bytes but counts as 1.
// Byte sizes would leave columns with such letters padded too little.
std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// Cuts text into pieces of equal shift: 1 raised, -1 lowered, 0 normal. "m\^2\-/s" gives "m" with
// 0, "2" with 1 and "/s" with 0.
std::vector<TextPiece> SplitFormatCodes(std::string_view text) {
  std::vector<TextPiece> pieces;
  int shift = 0;
  bool symbol = false;
  auto append = [&](std::string_view s) {
    // A piece is made only when there is text for it, so codes alone leave no empty pieces and
    // "a\^\-b" stays the single piece "ab".
    if (pieces.empty() || pieces.back().shift != shift) pieces.push_back(TextPiece{{}, shift});
    pieces.back().text += s;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A backslash at the very end has no code after it and is kept as text.
    if (c == '\\' && i + 1 < text.size()) {
      char code = text[++i];
      switch (code) {
        case '^': shift = 1; break;
        case '_': shift = -1; break;
        case '-': shift = 0; break;
        case 'S': symbol = true; break;
        case 'N': symbol = false; break;
        case '\\': append("\\"); break;
        default: break;  // an unknown code takes no room, as the alignment helpers count it
      }
      continue;
    }
    // Working byte by byte is sound for UTF-8: the bytes of a longer character are all 0x80 or
    // above, so they match neither a letter nor the backslash and are joined again in the same
    // piece.
    const char* greek = symbol ? GreekLetter(c) : nullptr;
    if (greek)
      append(greek);
    else
      append(std::string_view(&text[i], 1));
  }
  return pieces;
}

// "m\^2" becomes "m²" and "x\^n" becomes "x^n". Lowered text gets no mark, so "H\_2\-O" reads
// "H2O".
std::string PlainText(std::string_view text) {
  if (text.find('\\') == std::string_view::npos) return std::string(text);
  std::string out;
  for (const TextPiece& piece : SplitFormatCodes(text)) {
    if (piece.shift != 1) {
      out += piece.text;
      continue;
    }
    // A raised piece is converted as a whole or not at all: "2n" gives "^2n", not a mixture of
    // both forms.
    bool all = std::all_of(piece.text.begin(), piece.text.end(),
                           [](char c) { return SuperscriptOf(c) != nullptr; });
    if (all) {
      for (char c : piece.text) out += SuperscriptOf(c);
    } else {
      out += "^" + piece.text;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Plain text

namespace {

// Each run is resolved separately, so a shift or symbol code does not carry over into the next
// run.
std::string LineText(const Line& line) {
  std::string text;
  for (const Run& run : line.runs) text += PlainText(run.text);
  return text;
}

// A table row is printed as one line, so the cell's lines are joined by single spaces and empty
// ones are skipped.
std::string CellText(const Cell& cell) {
  std::string text;
  for (const Line& line : cell.lines) {
    std::string part = LineText(line);
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

void RightTrim(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Works in two passes: the first finds each column's width from its sample and cell texts, the
// second pads and prints. A row may have more cells than there are declared columns; the extra
// columns are left-aligned. Spanning rows take no part in the widths.
void RenderTable(const Table& table, std::string& out) {
  std::size_t columns = table.columns.size();
  for (const Row& row : table.rows)
    if (row.cells.size() != 1 || !row.cells[0].spans_row)
      columns = std::max(columns, row.cells.size());
  std::vector<std::size_t> width(columns, 0);
  for (std::size_t c = 0; c < table.columns.size(); ++c)
    width[c] = Utf8Length(PlainText(table.columns[c].sample));
  std::vector<std::vector<std::string>> texts;
  for (const Row& row : table.rows) {
    texts.emplace_back();
    for (const Cell& cell : row.cells) texts.back().push_back(CellText(cell));
    if (row.cells.size() == 1 && row.cells[0].spans_row) continue;
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      width[c] = std::max(width[c], Utf8Length(texts.back()[c]));
  }
  std::size_t total = 0;
  for (std::size_t w : width) total += w;
  // Each gap between columns is two spaces: widths 5, 8 and 4 give 17 + 4 = 21 dashes for the
  // header rule.
  if (columns > 1) total += 2 * (columns - 1);

  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    std::string line;
    if (row.cells.size() == 1 && row.cells[0].spans_row) {
      line = texts[r][0];
    } else {
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const std::string& text = texts[r][c];
        // Cannot wrap below zero, because the first pass raised the width to at least the length
        // of each such cell. Both passes must therefore skip the same spanning rows.
        std::size_t gap = width[c] - Utf8Length(text);
        int align = c < table.columns.size() ? table.columns[c].align : 1;
        // Centring puts the odd space behind: a gap of 3 gives 1 before and 2 after.
        std::size_t before = align == 3 ? gap : align == 2 ? gap / 2 : 0;
        if (c > 0) line += "  ";
        line += std::string(before, ' ') + text + std::string(gap - before, ' ');
      }
    }
    RightTrim(line);
    out += line + "\n";
    if (table.header_rows > 0 && r + 1 == static_cast<std::size_t>(table.header_rows))
      out += std::string(total, '-') + "\n";
  }
}

// An item's first line gets the dash and its further lines are indented below it. A section that
// is not printed is left out with all it contains, and section titles are not put into the text.
void RenderBody(const Body& body, std::string& out) {
  for (const Block& block : body.blocks) {
    if (const auto* line = std::get_if<Line>(&block)) {
      out += LineText(*line) + "\n";
    } else if (const auto* list = std::get_if<List>(&block)) {
      for (const auto& item : list->items) {
        if (item.empty()) out += "  -\n";
        for (std::size_t i = 0; i < item.size(); ++i)
          out += (i == 0 ? "  - " : "    ") + LineText(item[i]) + "\n";
      }
    } else if (const auto* table = std::get_if<Table>(&block)) {
      RenderTable(*table, out);
    } else if (const auto* picture = std::get_if<Picture>(&block)) {
      out += "[" + (picture->caption.empty() ? std::string("obrázek") : PlainText(picture->caption)) +
             "]\n";
    } else if (const auto* section = std::get_if<Section>(&block)) {
      if (section->printed && section->body) RenderBody(*section->body, out);
    }
  }
}

}  // namespace

std::string RenderText(const Body& body) {
  std::string out;
  RenderBody(body, out);
  return out;
}

std::string RenderText(const Document& document) { return RenderText(document.body); }

// ---------------------------------------------------------------------------------------------
// Saved form

namespace {

constexpr char kMagic[4] = {'V', 'R', 'P', 'T'};
constexpr std::uint16_t kVersion = 1;
// Limits the recursion of BodyIn, so that deeply nested input cannot exhaust the stack.
constexpr int kMaxDepth = 32;
// These numbers are stored in saved documents: give a new kind of block a new number and leave the
// existing ones alone.
enum BlockTag : std::uint8_t { TagLine = 1, TagList = 2, TagTable = 3, TagPicture = 4, TagSection = 5 };

// Appends to the caller's bytes, numbers with the low byte first whatever the machine, and strings
// and lists behind a 32-bit count.
struct Out {
  std::vector<std::uint8_t>& bytes;
  void U8(std::uint8_t v) { bytes.push_back(v); }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Str(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  void Style(const TextStyle& s) {
    I32(s.size);
    U32(s.colour);
    // One bit for each flag, in the order In::Style tests them: bold and underline together give 1
    // + 4 = 5.
    U8(static_cast<std::uint8_t>(s.bold | s.italic << 1 | s.underline << 2 | s.title << 3 |
                                 s.caption << 4 | s.heading << 5 | s.paragraph << 6));
    Str(s.font);
  }
  void LineOut(const Line& line) {
    U8(static_cast<std::uint8_t>(line.paragraph | line.heading << 1));
    U32(static_cast<std::uint32_t>(line.runs.size()));
    for (const Run& run : line.runs) {
      Str(run.text);
      Style(run.style);
    }
  }
  void Lines(const std::vector<Line>& lines) {
    U32(static_cast<std::uint32_t>(lines.size()));
    for (const Line& line : lines) LineOut(line);
  }
  void BodyOut(const Body& body) {
    U32(static_cast<std::uint32_t>(body.blocks.size()));
    for (const Block& block : body.blocks) {
      if (const auto* line = std::get_if<Line>(&block)) {
        U8(TagLine);
        LineOut(*line);
      } else if (const auto* list = std::get_if<List>(&block)) {
        U8(TagList);
        U32(static_cast<std::uint32_t>(list->items.size()));
        for (const auto& item : list->items) Lines(item);
      } else if (const auto* table = std::get_if<Table>(&block)) {
        U8(TagTable);
        for (std::int32_t a : table->args) I32(a);
        I32(table->header_rows);
        U32(static_cast<std::uint32_t>(table->columns.size()));
        for (const Column& c : table->columns) {
          Str(c.sample);
          I32(c.align);
        }
        U32(static_cast<std::uint32_t>(table->rows.size()));
        for (const Row& row : table->rows) {
          U32(static_cast<std::uint32_t>(row.cells.size()));
          for (const Cell& cell : row.cells) {
            U8(cell.spans_row ? 1 : 0);
            Lines(cell.lines);
          }
        }
      } else if (const auto* picture = std::get_if<Picture>(&block)) {
        U8(TagPicture);
        I32(picture->width);
        I32(picture->height);
        Str(picture->caption);
        U32(static_cast<std::uint32_t>(picture->data.size()));
        bytes.insert(bytes.end(), picture->data.begin(), picture->data.end());
      } else if (const auto* section = std::get_if<Section>(&block)) {
        U8(TagSection);
        Str(section->title);
        I32(section->kind);
        U8(section->printed ? 1 : 0);
        // The body must not be null here; AddSection and BodyIn both create one.
        BodyOut(*section->body);
      }
    }
  }
};

// Reads what Out wrote. A failure is sticky: once ok is false, further reads yield zeros or empty
// strings, so callers may read on and check ok at the end.
struct In {
  const std::uint8_t* p;
  std::size_t left;
  bool ok = true;

  bool Take(void* dst, std::size_t n) {
    if (!ok || n > left) return ok = false;
    // Skipped for zero bytes, since the pointers of empty data may be null and memcpy does not
    // allow that.
    if (n) std::memcpy(dst, p, n);
    p += n;
    left -= n;
    return true;
  }
  std::uint8_t U8() {
    std::uint8_t v = 0;
    Take(&v, 1);
    return v;
  }
  std::uint32_t U32() {
    std::uint8_t b[4] = {};
    Take(b, 4);
    return static_cast<std::uint32_t>(b[0] | b[1] << 8 | b[2] << 16) | std::uint32_t{b[3]} << 24;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  // A count of items that take at least min_size bytes each: never more than the rest can hold.
  std::uint32_t Count(std::size_t min_size) {
    std::uint32_t n = U32();
    // Dividing avoids the overflow that n * min_size could have. With 20 bytes left and 5 for each
    // item, a count of 4 passes and 5 fails. This keeps a damaged count from causing a huge
    // allocation or a long loop.
    if (ok && n > left / min_size) ok = false;
    return ok ? n : 0;
  }
  std::string Str() {
    std::uint32_t n = Count(1);
    std::string s(n, '\0');
    Take(s.data(), n);
    return s;
  }
  TextStyle Style() {
    TextStyle s;
    s.size = std::clamp(I32(), 1, 400);
    s.colour = U32() & 0xFFFFFFu;
    std::uint8_t f = U8();
    s.bold = f & 1;
    s.italic = f & 2;
    s.underline = f & 4;
    s.title = f & 8;
    s.caption = f & 16;
    s.heading = f & 32;
    s.paragraph = f & 64;
    s.font = Str();
    return s;
  }
  Line LineIn() {
    Line line;
    std::uint8_t f = U8();
    line.paragraph = f & 1;
    line.heading = f & 2;
    // An empty run takes 17 bytes, 4 for the text's length and 13 for the style, so this bound
    // refuses no count that could fit.
    std::uint32_t n = Count(13);
    for (std::uint32_t i = 0; i < n && ok; ++i) {
      Run run;
      run.text = Str();
      run.style = Style();
      line.runs.push_back(std::move(run));
    }
    return line;
  }
  std::vector<Line> Lines() {
    std::vector<Line> lines;
    // An empty line takes 5 bytes: one for the flags and four for the count of runs.
    std::uint32_t n = Count(5);
    for (std::uint32_t i = 0; i < n && ok; ++i) lines.push_back(LineIn());
    return lines;
  }
  void BodyIn(Body& body, int depth) {
    if (depth > kMaxDepth) {
      ok = false;
      return;
    }
    std::uint32_t n = Count(1);
    for (std::uint32_t i = 0; i < n && ok; ++i) {
      switch (U8()) {
        case TagLine: body.blocks.emplace_back(LineIn()); break;
        case TagList: {
          List list;
          std::uint32_t items = Count(4);
          for (std::uint32_t k = 0; k < items && ok; ++k) list.items.push_back(Lines());
          body.blocks.emplace_back(std::move(list));
          break;
        }
        case TagTable: {
          Table table;
          for (auto& a : table.args) a = I32();
          table.header_rows = I32();
          // A column takes at least 8 bytes, 4 for the sample's length and 4 for the alignment.
          // The minimums for rows (4) and cells (5) follow the same layout and must change with
          // it.
          std::uint32_t columns = Count(8);
          if (columns > static_cast<std::uint32_t>(Writer::kMaxColumns)) ok = false;
          for (std::uint32_t k = 0; k < columns && ok; ++k) {
            Column c;
            c.sample = Str();
            c.align = std::clamp(I32(), 1, 3);
            table.columns.push_back(std::move(c));
          }
          std::uint32_t rows = Count(4);
          for (std::uint32_t r = 0; r < rows && ok; ++r) {
            Row row;
            std::uint32_t cells = Count(5);
            for (std::uint32_t k = 0; k < cells && ok; ++k) {
              Cell cell;
              cell.spans_row = U8() != 0;
              cell.lines = Lines();
              row.cells.push_back(std::move(cell));
            }
            table.rows.push_back(std::move(row));
          }
          // Can be limited only now that the rows are known, as the number is stored ahead of
          // them.
          table.header_rows = std::clamp(table.header_rows, 0, static_cast<int>(table.rows.size()));
          body.blocks.emplace_back(std::move(table));
          break;
        }
        case TagPicture: {
          Picture picture;
          picture.width = std::max(0, I32());
          picture.height = std::max(0, I32());
          picture.caption = Str();
          std::uint32_t size = Count(1);
          picture.data.resize(size);
          Take(picture.data.data(), size);
          body.blocks.emplace_back(std::move(picture));
          break;
        }
        case TagSection: {
          Section section;
          section.title = Str();
          section.kind = I32();
          section.printed = U8() != 0;
          section.body = std::make_shared<Body>();
          BodyIn(*section.body, depth + 1);
          body.blocks.emplace_back(std::move(section));
          break;
        }
        // Blocks carry no length of their own, so an unknown one cannot be skipped and the whole
        // load fails. Data that ends early lands here too, as U8 then gives 0.
        default: ok = false;
      }
    }
  }
};

}  // namespace

// Appends, so bytes may already hold other data. An untitled document with no blocks takes a head
// of 10 bytes and 4 + 4 + 1 + 4 = 13 more; the stored length is then 13.
void SaveDocument(const Document& document, std::vector<std::uint8_t>& bytes) {
  Out out{bytes};
  bytes.insert(bytes.end(), kMagic, kMagic + 4);
  out.U8(kVersion & 0xFF);
  out.U8(kVersion >> 8);
  // The length of what follows, so that a reader can skip the block as a whole.
  std::size_t length_at = bytes.size();
  out.U32(0);
  out.Str(document.title);
  out.I32(document.kind);
  out.U8(document.printed ? 1 : 0);
  out.BodyOut(document.body);
  std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - length_at - 4);
  for (int i = 0; i < 4; ++i) bytes[length_at + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

// Expects exactly one saved block: the stored length must match the bytes that remain, and none
// may be left over after reading.
bool LoadDocument(const std::uint8_t* data, std::size_t size, Document& document) {
  In in{data, size};
  char magic[4] = {};
  in.Take(magic, 4);
  std::uint8_t v[2] = {};
  in.Take(v, 2);
  std::uint32_t length = in.U32();
  if (!in.ok || std::memcmp(magic, kMagic, 4) != 0 || (v[0] | v[1] << 8) != kVersion ||
      length != in.left)
    return false;
  Document result;
  result.title = in.Str();
  result.kind = in.I32();
  result.printed = in.U8() != 0;
  in.BodyIn(result.body, 0);
  if (!in.ok || in.left != 0) return false;
  // Reached only after a complete read, so on failure the caller's document keeps its former
  // content.
  document = std::move(result);
  return true;
}

}  // namespace velt::report
