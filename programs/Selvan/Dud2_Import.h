#pragma once
// The import of converted older sheeting-check data: the header entry says which blocks follow;
// the soils with the one-dimensional profile and the surcharges with the first stage's terrain and
// water are read by the shared readers, then the program's own blocks: the wall sections (entry
// 42), the analysis settings (entry 43) and the stages with their excavation, water, surcharges,
// anchors, supports, given Kh and old results (entry 45). Every count is checked against what the
// entry can still hold; a damaged entry raises the reader's error. Main thread only.

#include <memory>
#include <string>

class TDud2Base;
class TReaderDataFile;

// The readers of the program's blocks; an absent entry leaves the document as it is.
void ReadDud2WallBlock(TReaderDataFile& File, TDud2Base& Document);
void ReadDud2SettingsBlock(TReaderDataFile& File, TDud2Base& Document);
void ReadDud2StagesBlock(TReaderDataFile& File, TDud2Base& Document);

// Builds a new document from a converted file; nullptr when the file is not a converted file or
// its soils cannot be read.
std::unique_ptr<TDud2Base> ImportConvertedDud2Data(const std::string& Name);
