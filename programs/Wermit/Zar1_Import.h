#pragma once
// The sheeting-design program's part of the import of converted older data: entry 35 with the
// excavation depth, the anchor depths, the soil below the excavation bottom and the given
// pressure diagram. The main window's import calls it after the shared blocks when the header
// marks the program's data. Main thread only.

#include <memory>
#include <string>

class TReaderDataFile;
class TZar1Base;

// Fills the document from entry 35: every anchor depth becomes an anchor of the active stage
// (5.0 m long, level, 1.0 m apart, 100.0 kN, 210000.0 MPa, 10.0 mm), and the wall is anchored
// when there is one; the diagram's points go in through the row's checks, a second point at one
// depth making a jump and any further one dropped without a message. An absent entry changes
// nothing; a count that the entry's bytes cannot hold is a read error.
void ImportZar1Data(TReaderDataFile& File, TZar1Base& Document);

// Builds a new document from a converted file: entry 2 says which blocks follow; the soils and
// the one-dimensional profile, the surcharges, then the program's data are read in that order.
// Answers nullptr when the file is not a converted file or its soils cannot be read.
std::unique_ptr<TZar1Base> ImportConvertedZar1Data(const std::string& Name);
