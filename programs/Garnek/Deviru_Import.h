#pragma once
// The settlement program's part of the import of converted older data: the surcharges and the
// water table of the initial state (entries 47 and 49) into the first stage, the grid (entry 51)
// into the document, and those of the new state (entries 48 and 50) into a second stage. Every
// count and name length is checked against the entry's bytes. Main thread only.

#include <memory>
#include <string>

class TDataStream;
class TDeviruBase;
class TQLPritizeni;
class TQLRadaBodu;
class TReaderDataFile;

// One surcharge record, fitted to the document's world x-range; nullptr when it is dropped (a
// point force outside the range, a strip or trapezoid wholly left or right of it). A strip or
// trapezoid reaching over the left limit is cut there, a trapezoid taking the value of its
// straight course at the cut as its first intensity.
std::unique_ptr<TQLPritizeni> ReadPritizeni(TDataStream& Stream, const TDeviruBase& Document);
void ReadPritizeniPuvodni(TReaderDataFile& File, TDeviruBase& Document);
void ReadPritizeniNove(TReaderDataFile& File, TDeviruBase& Document);
// The water table of the active stage: none, unless the entry holds two points or more.
void ReadHPVPuvodni(TReaderDataFile& File, TDeviruBase& Document);
void ReadHPVNova(TReaderDataFile& File, TDeviruBase& Document);
void ReadHPVBody(TDataStream& Stream, std::int32_t Count, TQLRadaBodu& Row);
// The grid of entry 51; a step or depth its reader would refuse (not above 0, or no number) is
// refused with the read error naming it.
void ReadSit(TReaderDataFile& File, TDeviruBase& Document);

// Builds a new two-stage document from a converted file; nullptr when it cannot be opened or its
// soils cannot be read.
std::unique_ptr<TDeviruBase> ImportConvertedDeviruData(const std::string& Name);
