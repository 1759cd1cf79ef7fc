#pragma once
// The retaining-structure programs' import of converted older (DOS) data, as far as it belongs to
// the earth-pressure engine: the surcharges (entry 5), the terrain shape behind the structure
// (entry 6), the water (entry 7), and the soil count (entry 3) with the front-face resistance
// (entry 8), each into the document's active stage. An absent entry is skipped.
//
// Internal errors of "TL_Import": 1 an old water type outside 1 to 4, 2 an old surcharge kind
// outside 1 to 4, 3 an old terrain shape outside 1 to 3; what was read before stays.
//
// Called on the main thread by the programs' import commands.

#include <cstdint>

class TDataStream;
class TQLPritizeni;
class TReaderDataFile;
class TTLBase;
class TTLVoda;

void ReadSurchargesBlock(TReaderDataFile& File, TTLBase& Document);
// One surcharge record of the open entry into Surcharge (which has its defaults); Number (from 1)
// names a surcharge stored without a name. A line load becomes a strip 0.1 m long.
void ReadOldSurcharge(TDataStream& Stream, TQLPritizeni& Surcharge, std::int32_t Number);
void ReadOldWater(TDataStream& Stream, TTLVoda& Water);
void ReadResistanceBlock(TReaderDataFile& File, TTLBase& Document);
