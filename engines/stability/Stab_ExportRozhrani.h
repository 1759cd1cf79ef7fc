#pragma once
// The interface export of a cross-section document: the interfaces of every construction stage as
// plain text for other tools, either one file for all stages or one file per stage. Stage 1 shows
// the base interfaces the user entered, each later stage the interfaces it derives from them
// (after its embankment and cut).
//
// Files are Windows-1250 text with CR LF line ends; numbers are lengths in the three-decimal
// length format. A file is written beside its target under a temporary name and renamed over it
// when complete, so a failed write never leaves a half-written export (nor spoils an older one).
//
// The export dialog calls these functions; they read the document only. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

class TQLBase;
class TQLBase2D;
class TQLZemina;

namespace velt::stab {

// The two forms of a soil label: long "Z3 (jíl)", short "Z3".
inline constexpr int kSoilLabelLong = 1;
inline constexpr int kSoilLabelShort = 2;

// "Z" with the soil's position in the document's soil list, "T" with a rigid body's position in
// the rigid-body list, "Z0" for no soil (or a soil that is in neither list); the long form adds
// the name in brackets, "(nepřiřazena)" for none.
std::string SoilLabel(const TQLBase& Document, const TQLZemina* Soil, int Form);

// A length in the export's three-decimal format; Trim removes the blanks of the field width
// (the files trim, the preview keeps them).
std::string LengthText(double Value, bool Trim);

// The file names without folder: "<base>.TXT" and "<base>_F<stage>.TXT" (stages from 1).
std::string SingleFileName(const std::string& BaseName);
std::string StageFileName(const std::string& BaseName, std::int32_t Stage);
// The folder as the names are joined to it: with a trailing "/" (added when the text has none,
// so that the files land inside the folder and not beside it).
std::string FolderWithSeparator(const std::string& Folder);
// Whether a base name stays a plain name inside the folder (no "/", no NUL).
bool IsPlainFileName(const std::string& BaseName);

// Whether the stage has an embankment, respectively a cut, with at least one point.
bool StageHasNasep(const TQLBase2D& Document, std::int32_t Stage);
bool StageHasZarez(const TQLBase2D& Document, std::int32_t Stage);
// The number of interfaces the stage derives.
std::int32_t StageInterfaceCount(const TQLBase2D& Document, std::int32_t Stage);

// The stage block (stage 1: the base interfaces; later stages: the derived ones).
std::vector<std::string> StageBlock(const TQLBase2D& Document, std::int32_t Stage);
// The lines of the single file and of one stage's file; FileName is the name without folder.
std::vector<std::string> SingleFileLines(const TQLBase2D& Document, const std::string& FileName);
std::vector<std::string> StageFileLines(const TQLBase2D& Document, std::int32_t Stage, const std::string& FileName);
// The bytes of a text file: every line in Windows-1250 followed by CR LF.
std::string TextFileBytes(const std::vector<std::string>& Lines);
// The lines of a text file as UTF-8 (CR LF, LF or CR ends); empty when it cannot be read.
std::vector<std::string> ReadTextFileLines(const std::string& FileName);

// The overall output shown in the preview.
std::vector<std::string> PreviewLines(const TQLBase2D& Document);

// A message for the user: a kind of the framework's message box and its text.
struct ExportMessage {
  int Kind = 0;
  std::string Text;
};

// Writes the export into Folder and answers the report of what exists afterwards. A folder that
// does not exist answers its error and writes nothing. A write error raises (the files written
// before it stay); a base name that is not a plain name raises std::invalid_argument.
ExportMessage ExportInterfaces(const TQLBase2D& Document, const std::string& Folder, const std::string& BaseName,
                               bool Single);
// Deletes the single file and every stage's file that exists, and answers what was deleted.
ExportMessage DeleteExportFiles(std::int32_t StageCount, const std::string& Folder, const std::string& BaseName);

}  // namespace velt::stab
