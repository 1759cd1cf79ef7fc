#pragma once
// What the finite-element program's data file holds after its desktop settings: the packed working
// folder of the document. Writing packs the folder once the stages' transient files are gone, or,
// for a topology file, an empty folder. Reading unpacks files of versions 1 and 2 into the
// document's own working folder (the packed folder checks every name and size before it writes);
// files of versions 0 and 1 kept one log per stage, which becomes the stage's stress log ".LGN" and,
// copied, its stability log ".LGS". No Qt; the main window calls these on the main thread.

#include "QL_PackDir.h"

#include <cstdint>
#include <string>

class TBrenzoBase;
class TStream;

// The file types the document's readers take: 1 a finite-element file, 2 a tunnel file.
inline constexpr std::int32_t kBrenzoFileTypeFE = 1;
inline constexpr std::int32_t kBrenzoFileTypeTunnel = 2;

// The type of a file of this name whose header carries StoredKind: ".qtu" (exactly) a tunnel
// file, a topology file (".qmt") by the kind its edition wrote, any other name a finite-element one.
std::int32_t BrenzoFileType(const std::string& FileName, std::int32_t StoredKind);

void WriteBrenzoWorkFolder(TStream& Stream, TBrenzoBase& Document, bool TopologyOnly, IGenProgress* Progress);
void ReadBrenzoWorkFolder(TStream& Stream, TBrenzoBase& Document, std::int32_t Version, IGenProgress* Progress);
// Each stage's one log, named by the file-name part of its stored name (an empty, "." or ".."
// name is a read error), moved to its stress log and copied to its stability log in the
// document's working folder; both names are the stage's afterwards.
void MigrateStageLogs(TBrenzoBase& Document);
