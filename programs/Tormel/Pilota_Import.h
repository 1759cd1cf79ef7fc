#pragma once
// The pile program's import of converted older (DOS) data: entry 2 says which blocks follow; the
// soils and the profile (entries 3 and 4), the water (entry 25) and the pile's blocks 30 to 34:
// geometry and the old load, concrete and reinforcement, the load-curve, floating-pile and
// end-bearing records, and the horizontal record with its Kh. No name read from the file becomes
// a path. Main thread only.

#include <memory>
#include <string>

class TPilotaBase;
class TReaderDataFile;

// The pile's blocks, in the order the import reads them. Each opens its block(s), returns without
// change when one is absent and closes what it opened, also when it raises. Counts that the block
// cannot hold and a pile layer whose old entry lies beyond the block raise EReadError; a Kh or a
// concreting code the old program never wrote raises the internal error of "Zivira_Import".
void ReadOldPileGeometry(TReaderDataFile& File, TPilotaBase& Document);
void ReadOldConcrete(TReaderDataFile& File, TPilotaBase& Document);
void ReadOldLoadCurve(TReaderDataFile& File, TPilotaBase& Document);
void ReadOldFloatingPile(TReaderDataFile& File, TPilotaBase& Document);
void ReadOldEndBearing(TReaderDataFile& File, TPilotaBase& Document);
void ReadOldHorizontal(TReaderDataFile& File, TPilotaBase& Document);
// The concrete class (1 to 6) of an old concrete modulus E [GPa].
int ConcreteClassOfModulus(double E);

// Every block of an opened converted file into Document, as the header says; false when the
// soils are refused (the refusal shown).
bool ReadPilotaBlocks(TReaderDataFile& File, TPilotaBase& Document);
// A new document from the converted file Name; nullptr when it cannot be opened or its soils are
// refused.
std::unique_ptr<TPilotaBase> ReadConvertedFile(const std::string& Name);
