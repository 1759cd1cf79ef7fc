#pragma once
// The water of the older (DOS) data of the foundation programs: entry 25 of a converted file.
// Used on the main thread by the programs' imports.

class TReaderDataFile;
class TSedBase;

// Entry 25 into the active stage's water: whether there is ground water and an incompressible
// subsoil (a byte each), then the water's and the subsoil's depths (10-byte reals); the stage is
// told that its water changed. An absent entry, or a document without a stage, changes nothing.
void ReadOldSedVoda(TReaderDataFile& File, TSedBase& Document);
