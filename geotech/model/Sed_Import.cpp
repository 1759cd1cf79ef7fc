/*
 * Copies the ground-water entry of an older data file into the document's active stage.
 */
#include "Sed_Import.h"

#include "WDataFil.h"
#include "sed_base.h"

void ReadOldSedVoda(TReaderDataFile& File, TSedBase& Document) {
  TSedFaze* stage = Document.GetAktFaze();
  if (!stage) return;
  TDataEntry entry(File, 25);
  if (!entry) return;
  TDataStream* stream = &*entry;
  TSedVoda& water = stage->GetVoda();
  // The reads follow the stored order, both flags before both depths, and finish before the water
  // is touched.
  const bool hpv = stream->ReadByte() != 0;
  const bool np = stream->ReadByte() != 0;
  const double hpvDepth = stream->ReadReal();
  const double npDepth = stream->ReadReal();
  water.JeHPV = hpv;
  water.JeNP = np;
  water.HloubkaHPV = hpvDepth;
  water.HloubkaNP = npDepth;
  stage->VodaChanged();
}
