#pragma once
// The cantilever-wall program's part of the import of converted older data: the wall's shape
// (entry 9) and its materials (entry 27), and the reading of a whole converted file into a new
// document, which the main window's import hands to the file side. Main thread only.

#include <memory>
#include <string>

class TReaderDataFile;
class TUZedBase;

// Entry 9: the shape becomes type 1 with nine 10-byte reals k, s1, h, v1, v2, x1, x2, xx, Drik;
// the stages' outlines follow. An absent entry changes nothing.
void ImportTvarZdi(TReaderDataFile& File, TUZedBase& Document);
// Entry 27: an int16 concrete code (internal error 3 of "QL_Import_Supp" outside 1..8), an
// int16 reinforcement code (internal error 4 outside 1..6) and the unit weight.
void ImportMaterial(TReaderDataFile& File, TUZedBase& Document);

// A new document from a converted file: entry 2 says which blocks follow (soils with the profile,
// surcharges, and for wall flag 1 the shape and the materials). Answers nullptr when the file is
// not a converted file or its soils cannot be read.
std::unique_ptr<TUZedBase> ImportConvertedDUvuData(const std::string& Name);
