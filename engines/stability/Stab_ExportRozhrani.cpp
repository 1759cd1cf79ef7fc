/*
 * Builds the interface listing of a document as UTF-8 lines and writes, previews, reads back or
 * deletes it. StageBlock produces the lines of one stage; SingleFileLines and StageFileLines frame
 * such blocks with a header and an end mark, and TextFileBytes encodes the result just before it
 * is saved. PreviewLines takes its own path with a wordier layout and never reaches a file. The
 * functions keep no state between calls, so the file names are derived afresh from the base name
 * and stage number on each export and deletion.
 */
#include "Stab_ExportRozhrani.h"

#include "Cp1250.h"
#include "TextLines.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QL_Base_2D.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velt::stab {

namespace {

// The length in three decimals of the geotechnical units.
constexpr int kExportLengthUnit = 2;

const char kLegend[] = "% [Z??] ... ZeminaIndex (Z0 ... zemina nepřiřazena)";

// Stages count from 1 to StageCount. The result is dereferenced unchecked, so callers must pass
// the number of an existing stage.
const TQLFaze2D& Faze(const TQLBase2D& Document, std::int32_t Stage) { return *Document.GetFaze2D(Stage); }

std::int32_t StageCount(const TQLBase2D& Document) { return Document.GetFazeList().GetCount(); }

// "[Z1];(0.000;10.000);(5.000;10.000)"
std::string PointLine(const TQLBase2D& Document, const TQLRozhrani2D& Row) {
  // The short label keeps soil names out of the files, so a name containing ";" or a bracket
  // cannot upset the separators of this line.
  std::string line = "[" + SoilLabel(Document, Row.Zemina, kSoilLabelShort) + "]";
  // The last index is inclusive. A row without points yields the label alone, such as "[Z1]".
  for (std::int32_t j = Row.GetBaseIndex(); j <= Row.GetLastIndex(); ++j) {
    const TBodRady p = Row.GetPoint(j);
    line += ";(" + LengthText(p.X, true) + ";" + LengthText(p.Y, true) + ")";
  }
  return line;
}

// Each interface takes exactly two lines, its point count and then its points, so three interfaces
// add six lines.
void AppendInterfaces(std::vector<std::string>& Lines, const TQLBase2D& Document, const TQLRozhrani2DList& List) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    const TQLRozhrani2D& row = *List.GetItem(i);
    Lines.push_back("Počet bodů: " + std::to_string(row.GetCount()));
    Lines.push_back(PointLine(Document, row));
  }
}

// Points carry the row's own index, not a recomputed number, and the coordinates keep their
// padding so that the columns line up.
void AppendPreviewPoints(std::vector<std::string>& Lines, const TQLRozhrani2D& Row) {
  for (std::int32_t j = Row.GetBaseIndex(); j <= Row.GetLastIndex(); ++j) {
    const TBodRady p = Row.GetPoint(j);
    Lines.push_back("  č. " + std::to_string(j) + " x= " + LengthText(p.X, false) + " z= " + LengthText(p.Y, false));
  }
}

void CheckBaseName(const std::string& BaseName) {
  if (!IsPlainFileName(BaseName)) throw std::invalid_argument("Neplatný název souboru: " + BaseName);
}

// The error_code overload turns a failed lookup into false instead of an exception. A directory of
// that name also counts as no file.
bool FileExists(const std::string& Name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Name, ec);
}

void WriteTextFile(const std::string& FileName, const std::vector<std::string>& Lines) {
  // The whole content is encoded before the save begins, so an error during conversion touches no
  // file.
  const std::string bytes = TextFileBytes(Lines);
  SaveFileSafely(FileName, [&](TStream& Stream) { Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size())); });
}

// Two names give "(a.TXT;b.TXT)", an empty list gives "()".
std::string Joined(const std::vector<std::string>& Names) {
  std::string text = "(";
  for (std::size_t i = 0; i < Names.size(); ++i) text += (i ? ";" : "") + Names[i];
  return text + ")";
}

}  // namespace

std::string SoilLabel(const TQLBase& Document, const TQLZemina* Soil, int Form) {
  std::int32_t position = -1;
  bool rigid = false;
  if (Soil) {
    rigid = Soil->GetTuheTeleso();
    // The rigid flag alone picks the list to search, and the same flag picks the letter below, so
    // a position is never shown with the other list's letter.
    position = (rigid ? Document.GetTuhaTelesa() : Document.GetZeminy()).IndexOf(Soil);
  }
  if (position < 0) return Form == kSoilLabelLong ? "Z0 (nepřiřazena)" : "Z0";
  std::string label = (rigid ? "T" : "Z") + std::to_string(position);
  if (Form == kSoilLabelLong) label += " (" + Soil->Nazev + ")";
  return label;
}

std::string LengthText(double Value, bool Trim) {
  if (const auto unit = QLUnit(kExportLengthUnit)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) return FormatFloatValue(format.Get(), Trim, Value);
  }
  // Before the units are set up: the same format's defaults (11 places, 3 decimals).
  return FloatToStrWD(11, 3, Trim, Value);
}

std::string SingleFileName(const std::string& BaseName) { return BaseName + ".TXT"; }

std::string StageFileName(const std::string& BaseName, std::int32_t Stage) {
  return BaseName + "_F" + std::to_string(Stage) + ".TXT";
}

// An empty folder stays empty: adding "/" would turn a relative path into one at the file system's
// root.
std::string FolderWithSeparator(const std::string& Folder) {
  if (Folder.empty() || Folder.back() == '/') return Folder;
  return Folder + "/";
}

// A "/" would let the name lead out of the folder, as in "../x". A NUL can sit inside a
// std::string but ends the path for the system, which would then open a shorter name.
bool IsPlainFileName(const std::string& BaseName) {
  return BaseName.find('/') == std::string::npos && BaseName.find('\0') == std::string::npos;
}

bool StageHasNasep(const TQLBase2D& Document, std::int32_t Stage) {
  const TQLNasep& nasep = Faze(Document, Stage).GetNasep();
  // The outline pointer may be null, so it is tested before its count.
  return nasep.Obrys && nasep.Obrys->GetCount() > 0;
}

bool StageHasZarez(const TQLBase2D& Document, std::int32_t Stage) {
  return Faze(Document, Stage).GetZarez().GetCount() > 0;
}

// For stage 1 this also counts the stage's own derived list, whereas StageBlock prints the
// document's base list there; the two counts need not agree.
std::int32_t StageInterfaceCount(const TQLBase2D& Document, std::int32_t Stage) {
  return Faze(Document, Stage).GetRozhrani().GetCount();
}

std::vector<std::string> StageBlock(const TQLBase2D& Document, std::int32_t Stage) {
  std::vector<std::string> lines;
  if (Stage == 1) {
    const TQLRozhrani2DList& base = Document.GetRozhrani();
    lines.push_back("% BÁZE rozhraní (fáze 1)");
    lines.push_back("Počet zadaných rozhraní: " + std::to_string(base.GetCount()));
    AppendInterfaces(lines, Document, base);
  } else {
    const TQLRozhrani2DList& derived = Faze(Document, Stage).GetRozhrani();
    lines.push_back("% FÁZE číslo: " + std::to_string(Stage));
    // The std::string wrapper is needed because two character pointers cannot be joined with "+".
    lines.push_back(std::string("% Násep: ") + (StageHasNasep(Document, Stage) ? "ANO" : "NE") +
                    "; Zářez: " + (StageHasZarez(Document, Stage) ? "ANO" : "NE"));
    lines.push_back("Počet dopočítaných rozhraní: " + std::to_string(derived.GetCount()));
    AppendInterfaces(lines, Document, derived);
  }
  return lines;
}

// Every block is followed by a blank line. One stage with one interface gives 5 header lines, 4
// block lines, a blank and the end mark, 11 in all.
std::vector<std::string> SingleFileLines(const TQLBase2D& Document, const std::string& FileName) {
  std::vector<std::string> lines{"% Export rozhraní - ZAČÁTEK", "% Soubor    : " + FileName,
                                 "% Počet fází: " + std::to_string(StageCount(Document)), kLegend, ""};
  for (std::int32_t n = 1; n <= StageCount(Document); ++n) {
    const std::vector<std::string> block = StageBlock(Document, n);
    lines.insert(lines.end(), block.begin(), block.end());
    lines.emplace_back();
  }
  lines.emplace_back("% Export rozhraní - KONEC");
  return lines;
}

std::vector<std::string> StageFileLines(const TQLBase2D& Document, std::int32_t Stage, const std::string& FileName) {
  std::vector<std::string> lines{"% Export rozhraní - ZAČÁTEK", "% Soubor: " + FileName, kLegend, ""};
  const std::vector<std::string> block = StageBlock(Document, Stage);
  lines.insert(lines.end(), block.begin(), block.end());
  lines.emplace_back();
  lines.emplace_back("% Export rozhraní - KONEC");
  return lines;
}

std::string TextFileBytes(const std::vector<std::string>& Lines) {
  std::string bytes;
  for (const std::string& line : Lines) bytes += Utf8ToCp1250(line) + "\r\n";
  return bytes;
}

std::vector<std::string> ReadTextFileLines(const std::string& FileName) {
  // Binary mode hands over the line ends unchanged, so FindLineEnd sees the bytes as stored.
  std::ifstream in(FileName, std::ios::binary);
  if (!in) return {};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  // Lines are cut from the raw bytes and converted one by one. The loop stops once the start
  // reaches the size, so a closing CR LF adds no empty last line.
  for (std::size_t start = 0; start < bytes.size();) {
    const velt::TLineEnd end = velt::FindLineEnd(bytes, start);
    lines.push_back(Cp1250ToUtf8(bytes.substr(start, end.End - start)));
    start = end.Next;
  }
  return lines;
}

std::vector<std::string> PreviewLines(const TQLBase2D& Document) {
  std::vector<std::string> lines{"Začátek export rozhraní", "BASE: Zadané rozhraní:"};
  const TQLRozhrani2DList& base = Document.GetRozhrani();
  for (std::int32_t i = base.GetBaseIndex(); i <= base.GetLastIndex(); ++i) {
    const TQLRozhrani2D& row = *base.GetItem(i);
    // Subtracting the base index makes the shown numbers start at 1 whatever index the list starts
    // from.
    lines.push_back(" Body zadaného rozhraní č.: " + std::to_string(i - base.GetBaseIndex() + 1) +
                    "; zemina: " + SoilLabel(Document, row.Zemina, kSoilLabelLong));
    AppendPreviewPoints(lines, row);
  }
  lines.emplace_back("FÁZE: dopočítané rozhraní:");
  // Unlike the files, the preview lists the derived interfaces of stage 1 too, after the base
  // ones.
  for (std::int32_t n = 1; n <= StageCount(Document); ++n) {
    lines.push_back("Fáze č.: " + std::to_string(n));
    const TQLRozhrani2DList& derived = Faze(Document, n).GetRozhrani();
    for (std::int32_t i = derived.GetBaseIndex(); i <= derived.GetLastIndex(); ++i) {
      const TQLRozhrani2D& row = *derived.GetItem(i);
      lines.push_back(" Body rozhraní č.: " + std::to_string(i - derived.GetBaseIndex() + 1) +
                      "; zemina: " + SoilLabel(Document, row.Zemina, kSoilLabelLong));
      AppendPreviewPoints(lines, row);
    }
  }
  lines.emplace_back("Konec export rozhraní");
  return lines;
}

ExportMessage ExportInterfaces(const TQLBase2D& Document, const std::string& Folder, const std::string& BaseName,
                               bool Single) {
  std::error_code ec;
  // The folder is tested before the base name, so a missing folder answers with a message even
  // when the name would raise.
  if (!std::filesystem::is_directory(Folder, ec)) return {mkError, "Zadaná cesta neexistuje!\r(" + Folder + ")"};
  CheckBaseName(BaseName);
  const std::string folder = FolderWithSeparator(Folder);
  if (Single) {
    const std::string name = SingleFileName(BaseName);
    WriteTextFile(folder + name, SingleFileLines(Document, name));
    if (FileExists(folder + name)) return {mkInformation, "Export rozhraní uložen do souboru:\r" + folder + name};
    return {mkError, "Chyba při exportu rozhraní do souboru:\r" + folder + name};
  }
  const std::int32_t count = StageCount(Document);
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::string name = StageFileName(BaseName, n);
    WriteTextFile(folder + name, StageFileLines(Document, n, name));
  }
  // A second pass looks at the disk after all writes are done. If even one file is missing, the
  // answer is an error naming just the missing ones.
  std::vector<std::string> existing, missing;
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::string name = StageFileName(BaseName, n);
    (FileExists(folder + name) ? existing : missing).push_back(name);
  }
  if (missing.empty()) return {mkInformation, "Export rozhraní uložen do souborů:\r" + Joined(existing)};
  return {mkError, "Chyba při exportu rozhraní do souborů:\r" + Joined(missing)};
}

// The parameter hides the StageCount helper here. Files of stages above it stay: after an export
// of 5 stages, a call with 3 leaves "_F4" and "_F5" behind.
ExportMessage DeleteExportFiles(std::int32_t StageCount, const std::string& Folder, const std::string& BaseName) {
  CheckBaseName(BaseName);
  const std::string folder = FolderWithSeparator(Folder);
  // The list reads from the last stage's file to the first, then the single file.
  std::string deleted;
  auto remove = [&](const std::string& Name) {
    std::error_code ec;
    // A file that cannot be removed is skipped silently and just does not appear in the list.
    if (!FileExists(folder + Name) || !std::filesystem::remove(folder + Name, ec)) return;
    // Each new name goes in front. For base name "a" and two stages the text grows from "a.TXT" to
    // "a_F1.TXT;a.TXT" and then "a_F2.TXT;a_F1.TXT;a.TXT".
    deleted = deleted.empty() ? Name : Name + ";" + deleted;
  };
  remove(SingleFileName(BaseName));
  for (std::int32_t n = 1; n <= StageCount; ++n) remove(StageFileName(BaseName, n));
  // This covers both cases: no file was there, or none of those found could be removed.
  if (deleted.empty()) return {mkWarning, "Žádný soubor nebyl smazán!"};
  return {mkInformation, "Byly smazány následující soubory:\r" + deleted + "\r" + "Cesta: " + folder};
}

}  // namespace velt::stab
