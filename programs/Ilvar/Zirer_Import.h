#pragma once
// The earth-pressure program's part of the import of converted older data: entry 17, the
// structure shape, as a count followed by (X, z) pairs of 10-byte reals. The main window's import
// calls it after the shared blocks when the header marks a structure block. Main thread only.

class TReaderDataFile;
class TZirerBase;

// Fills the document's structure shape from entry 17 and copies it into the stages. An absent
// entry changes nothing; with fewer than two records the points join the shape that is there.
// A point the shape refuses (one already there) is dropped; one at the depth of an existing point
// is placed before it without asking.
void ReadTvarKceBlock(TReaderDataFile& File, TZirerBase& Document);

#include <memory>
#include <string>

// Builds a new document from a converted file: the header entry 2 says which blocks follow; the
// soils and the one-dimensional profile, then the surcharges, then the structure shape are read
// in that order. Answers nullptr when the file is not a converted file or its soils cannot be read.
std::unique_ptr<TZirerBase> ImportConvertedZirerData(const std::string& Name);
