#pragma once
// The gravity-wall program's part of the import of converted older data: the wall's shape
// (entry 9) and its material (entry 26), and the reading of a whole converted file into a new
// document, which the main window's import hands to the file side. Main thread only.

#include <memory>
#include <string>

class TReaderDataFile;
class TTZedBase;

// Entry 9: an int32 shape type, then the twelve dimensions k1 .. k9, s1, s2, s3 as 10-byte
// reals; the stages' outlines follow. A type outside 1..9 keeps the document's shape. An absent
// entry changes nothing.
void ImportTvarZdi(TReaderDataFile& File, TTZedBase& Document);
// Entry 26: an int16 concrete code of the older generation (internal error 3 of
// "QL_Import_Supp" outside 1..8), then the wall's unit weight as a 10-byte real.
void ImportMaterial(TReaderDataFile& File, TTZedBase& Document);

// A new document from a converted file: entry 2 says which blocks follow (soils with the profile,
// surcharges, and for structure kind 2 the shape, the front-face resistance and the material).
// Answers nullptr when the file is not a converted file or its soils cannot be read.
std::unique_ptr<TTZedBase> ImportConvertedRIvoData(const std::string& Name);
