#pragma once
// The content of a report as a tree of blocks: lines made of styled runs, lists, tables with
// column templates, pictures and nested sections. The output documents of the component write
// into it through a Writer; the renderers (plain text here, HTML and PDF in the forms target) read
// it. Owned by the output object that holds it; used on one thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velt::report {

// The text style of a run. Colours are 0x00BBGGRR values.
struct TextStyle {
  int size = 10;  // points
  std::uint32_t colour = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool title = false;    // bold
  bool caption = false;  // underlined
  bool heading = false;
  bool paragraph = false;
  std::string font;  // empty: the default face

  bool IsBold() const { return bold || title || heading; }
  bool IsUnderlined() const { return underline || caption; }
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct Run {
  std::string text;  // UTF-8 with the format codes as written
  TextStyle style;
};

// One line (or paragraph) of runs; paragraph and heading come from the style at its end.
struct Line {
  std::vector<Run> runs;
  bool paragraph = false;
  bool heading = false;
};

struct List {
  std::vector<std::vector<Line>> items;
};

struct Column {
  std::string sample;
  int align = 1;  // 1 left, 2 centre, 3 right
};

struct Cell {
  std::vector<Line> lines;
  bool spans_row = false;  // a line written into a table outside a cell: one cell across the row
};

struct Row {
  std::vector<Cell> cells;
};

struct Table {
  std::vector<Column> columns;
  std::vector<Row> rows;
  int header_rows = 0;
  std::int32_t args[4] = {0, 0, 1, 1};
};

struct Picture {
  std::vector<std::uint8_t> data;
  std::int32_t width = 0;   // 0.01 mm, 0 natural
  std::int32_t height = 0;  // 0.01 mm, 0 natural
  std::string caption;
};

struct Body;

struct Section {
  std::string title;
  std::int32_t kind = 0;
  bool printed = true;
  std::shared_ptr<Body> body;  // shared with an output object handed out for the section
};

using Block = std::variant<Line, List, Table, Picture, Section>;

struct Body {
  std::vector<Block> blocks;
};

// The whole report: a title, a kind code and the body.
struct Document {
  std::string title;
  std::int32_t kind = 0;
  bool printed = true;
  Body body;
};

// Writes into a body the way the output-document operations describe: text is collected into the
// current line, cell or list item; tables, rows, cells and lists open and close; a row or a cell
// written outside a table opens one. Misplaced closing calls are ignored, so that a writer that
// stops half-way leaves a readable report.
class Writer {
 public:
  explicit Writer(Body* body) : body_(body) {}

  TextStyle& Style() { return style_; }

  void WriteText(std::string_view text);
  void WriteLine(std::string_view text);
  void WriteParagraph(std::string_view text);
  void BeginTable(const std::int32_t args[4]);
  void EndTable();
  bool SetColumnCount(int count);
  bool SetColumn(int index, std::string_view sample, int align);
  void EndHeader();
  void BeginRow();
  void EndRow();
  void BeginCell();
  void EndCell();
  void BeginList();
  void EndList();
  void BeginListItem();
  void EndListItem();
  // Adds a section at the writing position and answers its body.
  std::shared_ptr<Body> AddSection(std::string_view title, std::int32_t kind);
  void AddPicture(Picture picture);
  // Closes whatever is open (a pending line, a cell, a row, a table, a list).
  void Flush();
  void Reset(Body* body);

  static constexpr int kMaxColumns = 64;

 private:
  Table* OpenTable();
  std::vector<Line>* TextTarget();
  void EndPendingLine();

  Body* body_;
  TextStyle style_;
  std::optional<Line> pending_;   // runs written with WriteText, not yet ended
  bool in_table_ = false;
  bool in_row_ = false;
  bool in_cell_ = false;
  bool in_list_ = false;
  bool in_item_ = false;
};

// The plain-text rendering: one text line per report line, tables in aligned columns with a rule
// under the header, list items indented with a dash, format codes resolved to Unicode letters
// where one exists. Sections whose print flag is clear are left out.
std::string RenderText(const Body& body);
std::string RenderText(const Document& document);

// Resolves the format codes of a text for plain output: Greek letters for "\S" runs,
// superscript digits and signs for "\^" runs, subscripts kept on the line; "\\" is a backslash.
std::string PlainText(std::string_view text);

// One piece of a text split at its format codes, for the styled renderers.
struct TextPiece {
  std::string text;  // Greek letters already substituted
  int shift = 0;     // 1 superscript, -1 subscript
};
std::vector<TextPiece> SplitFormatCodes(std::string_view text);

// The saved form of a document (the memory output's persistent data): a self-delimiting byte
// block. Reading checks every count and length against what remains; a bad block gives false.
void SaveDocument(const Document& document, std::vector<std::uint8_t>& out);
bool LoadDocument(const std::uint8_t* data, std::size_t size, Document& document);

}  // namespace velt::report
