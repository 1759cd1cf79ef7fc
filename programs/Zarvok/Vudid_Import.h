#pragma once
// The spread-footing program's import of converted older (DOS) data: entry 2 says which blocks
// follow; the soils and the profile, the water (entry 25) and the footing's blocks: geometry with
// one design load (19), bearing capacity (20), settlement with one service load (21), design (22
// to 24) and material (29). Every block is read within its length (a short block raises the
// stream's read error); codes outside their tables raise the internal errors of "Vudid_Import"
// and "QL_Import_Supp". No name read from the file becomes a path. Main thread only.

#include <memory>
#include <string>

class TReaderDataFile;
class TVudidBase;

// The footing's blocks, in the order the import reads them; each returns without change when its
// block is absent and closes what it opened, also when it raises.
void ReadOldVudidGeometrie(TReaderDataFile& File, TVudidBase& Document);
void ReadOld1MS(TReaderDataFile& File, TVudidBase& Document);
void ReadOld2MS(TReaderDataFile& File, TVudidBase& Document);
void ReadOldDimenzace(TReaderDataFile& File, TVudidBase& Document);
void ReadOldMaterial(TReaderDataFile& File, TVudidBase& Document);

// Every block of an opened converted file into Document, as the header says; false when the
// soils are refused (the refusal shown).
bool ReadVudidBlocks(TReaderDataFile& File, TVudidBase& Document);
// A new document from the converted file Name; nullptr when it cannot be opened or its soils are
// refused.
std::unique_ptr<TVudidBase> ReadConvertedVudidFile(const std::string& Name);
