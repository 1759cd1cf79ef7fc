#include "TL_Dimenzace.h"

#include "WRStream.h"

// ---- Design record -----------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLDimenzace, TQLVypocetZaznam)

// ---- Design list -------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLDimenzaceList, TQLVypocetZaznamList)

TTLDimenzaceList::TTLDimenzaceList() {
  Rezerva = 0;
  Tisknout = true;
}

void TTLDimenzaceList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

void TTLDimenzaceList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TTLDimenzaceList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}
