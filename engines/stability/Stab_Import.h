#pragma once
// The import of slope-stability data of the previous (DOS) generation after the outside
// converter has turned an old file into a converted block file. The soils and the cross-section
// come through the shared old-data readers (QL_Import); the readers here take the program's own
// entries into the active stage: surcharges (11), anchors (12), embankment (13), the analysis
// settings of its first task (14), water (15) and the foliation of the soils (16). Each reader
// opens its entry, reads it and closes it again however reading ends; an absent entry changes
// nothing. Damaged data raise the reader's EReadError.
//
// Internal error 1 of "Stab_Import": a surcharge type outside 1 to 3.
//
// Main thread only.

#include "QL_Import.h"
#include "QL_Nasep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TReaderDataFile;
class TStabBase;

namespace velt::stab {

// Builds a new document from the converted file Name. Answers nullptr when the file cannot be
// opened as a converted file, and when its soils were refused (their reader has told the user);
// the caller shows the message. Damaged data raise. Removals the document had to make (an anchor
// that misses the terrain, an embankment layer outside the embankment) wait in its Notices.
std::unique_ptr<TStabBase> ImportConvertedStabData(const std::string& Name);

// Entry 11 into the active stage. A point load becomes a 1 m square around its x; one outside the
// world x-range is dropped. A strip or trapezoid is cut to the world x-range, a trapezoid's
// magnitudes interpolated linearly at the cuts; one wholly outside is dropped. A load whose end
// lies left of its start covers the ground between the two, each magnitude at its own end.
void ReadStabPritizeni(TReaderDataFile& File, TStabBase& Document);
// Entry 12 into the active stage: slope and length from the head and end points, spacing 1 m.
// The stage refuses an anchor whose line misses its terrain, so read it after the interfaces.
void ReadStabKotvy(TReaderDataFile& File, TStabBase& Document);
// What entry 13 holds: the embankment outline, its layers with their levels (y, not yet heights
// above the embankment's base point) in ascending order, and the old soil numbers, one for each
// layer in that order and then one for the embankment body.
struct TStabImportNasep {
  std::unique_ptr<TQLRadaBodu> Obrys;
  std::unique_ptr<TQLVrstvaNaspuList> Vrstvy;
  std::vector<std::int32_t> Zeminy;
};
// Entry 13; nil (no outline, no layers, no numbers) without an embankment.
std::unique_ptr<TStabImportNasep> ReadStabNasep(TReaderDataFile& File);
// Entry 14 into the first task of the active stage (added when the stage has none).
void ReadStabNastaveni(TReaderDataFile& File, TStabBase& Document);
// Entry 15 into the water of the active stage: a water table, or ru isolines fitted to the
// stage's terrain, each value on the isoline it was read with, whatever the list's order.
void ReadStabVoda(TReaderDataFile& File, TStabBase& Document);
// Entry 16: the foliation of the soils, record i for old soil number i through Table.
void ReadStabFoliace(TReaderDataFile& File, TStabBase& Document, const TSoilImportTable& Table);

}  // namespace velt::stab
