#pragma once
// The soil-nailing program's part of the import of converted older data: entry 36 the face,
// entry 38 the nail rows, entry 39 one internal-stability record and entry 41 one facing-design
// record, all of 10-byte reals. The main window's import calls them, after the shared soils,
// profile and surcharges, when the header names this program (6). Main thread only.

#include <memory>
#include <string>

class TReaderDataFile;
class TVoviBase;

// The program number in the converted file's header that says the nailing entries follow.
inline constexpr int kVoviProgramNumber = 6;

// Each reader does nothing when its entry is absent; a malformed entry raises the reader's
// stream error. A face of two or more points replaces the outline, fewer join it; depths are
// taken as absolute values. The nail rows replace the document's rows.
void ReadVoviFace(TReaderDataFile& File, TVoviBase& Document);
void ReadVoviNails(TReaderDataFile& File, TVoviBase& Document);
// The old program knew no wall friction: every soil's structure-soil angles become 0.
void ResetVoviSoilFriction(TVoviBase& Document);
void ReadVoviInternalStability(TReaderDataFile& File, TVoviBase& Document);
void ReadVoviFacing(TReaderDataFile& File, TVoviBase& Document);
// The five above in their order.
void ReadVoviBlocks(TReaderDataFile& File, TVoviBase& Document);

// Builds a new document from a converted file: the header entry 2 says which blocks follow.
// Answers nullptr when the file is not a converted file or its soils cannot be read.
std::unique_ptr<TVoviBase> ImportConvertedVoviData(const std::string& Name);
