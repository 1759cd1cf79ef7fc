/*
 * Holds what the wall design records share, a flag byte and a coefficient list, together with the
 * list that collects a stage's records. A derived record calls the protected read and write
 * helpers at its own places in the stream, so each pair must be used in matching order.
 * Coefficients are checked as soon as they are read.
 */
#include "TL_Dimenzace.h"

#include "WRStream.h"

// ---- Design record -----------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLDimenzace, TQLVypocetZaznam)

// ---- Wall design record ------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLWallDimenzace, TTLDimenzace)

TTLWallDimenzace::TTLWallDimenzace() : Koeficienty(std::make_unique<TFloatList>()) { Koeficienty->SetBaseIndex(1); }

TTLWallDimenzace::~TTLWallDimenzace() = default;

void TTLWallDimenzace::ResetRecord() {
  Flags = 0;
  Koeficienty->Clear();
  if (Checks) Checks->Clear();
}

void TTLWallDimenzace::ReadFlags(TStream& Stream) {
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
}

void TTLWallDimenzace::WriteFlags(TStream& Stream) const { WriteSet(Stream, &Flags, 1); }

void RequireKoeficienty(const TFloatList& List) {
  // The list's own first and last index bound the loop, so the check does not depend on the base.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    double value = 0;
    List.GetItemTo(i, &value);
    velt::RequireInRange({{value, kKoeficientRange, "součinitel dimenzace"}});
  }
}

void TTLWallDimenzace::ReadKoeficienty(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TFloatList> coefficients = ReadFloatList(Stream, Context);
  // A stored null becomes an empty list, since GetKoeficienty dereferences the pointer without a
  // test.
  Koeficienty = coefficients ? std::move(coefficients) : std::make_unique<TFloatList>();
  // Set again after reading, because the list has just been replaced and the coefficients count
  // from 1.
  Koeficienty->SetBaseIndex(1);
  RequireKoeficienty(*Koeficienty);
}

void TTLWallDimenzace::WriteKoeficienty(TStream& Stream, std::int32_t Context) const {
  WriteObject(Stream, Koeficienty.get(), Context);
}

// ---- Design list -------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLDimenzaceList, TQLVypocetZaznamList)

TTLDimenzaceList::TTLDimenzaceList() {
  Rezerva = 0;
  Tisknout = true;
}

void TTLDimenzaceList::Clear() {
  TWRCollection::Clear();
  // The constructor's values again, so a cleared list carries no setting over.
  Rezerva = 0;
  Tisknout = true;
}

void TTLDimenzaceList::Load(TStream& Stream, std::int32_t Context) {
  TQLVypocetZaznamList::Load(Stream, Context);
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
