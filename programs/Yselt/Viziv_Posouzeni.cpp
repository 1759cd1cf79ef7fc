/*
 * Saves and loads the verification records of an abutment stage. Each class writes its base
 * class's part first, then its own version number and fields, and Load reads them back in that
 * same order, so a change in one has to be made in the other. The list builds its records through
 * ReadItem.
 */
#include "Viziv_Posouzeni.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClasses({TVizivPosouzeni::StaticClass(), TVizivPosouzeniList::StaticClass()});
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TVizivPosouzeni, TTLPosouzeni)

TVizivPosouzeni::TVizivPosouzeni() {
  (void)registered;
  Reset();
}

void TVizivPosouzeni::Reset() {
  TTLPosouzeni::Reset();
  StavebniStav = 0;
  NaPosun = true;
}

void TVizivPosouzeni::Load(TStream& Stream, std::int32_t Context) {
  TTLPosouzeni::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  StavebniStav = ReadInteger(Stream);
  // A state outside 0..2 is refused here, before the sliding flag is read.
  velt::RequireInRange({{static_cast<double>(StavebniStav), kStavebniStavRange, "stavební stav", 0}});
  NaPosun = ReadBoolean(Stream);
}

void TVizivPosouzeni::Store(TStream& Stream, std::int32_t Context) const {
  TTLPosouzeni::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, StavebniStav);
  WriteBoolean(Stream, NaPosun);
}

VELT_DEFINE_CLASS(TVizivPosouzeniList, TTLPosouzeniList)

void TVizivPosouzeniList::Load(TStream& Stream, std::int32_t Context) {
  TTLPosouzeniList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TVizivPosouzeniList::Store(TStream& Stream, std::int32_t Context) const {
  TTLPosouzeniList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TVizivPosouzeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  (void)registered;
  std::unique_ptr<TVizivPosouzeni> item = velt::ReadObjectAs<TVizivPosouzeni>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam posouzení neobsahuje žádný záznam");
  // The caller takes ownership; until here the unique_ptr frees the record.
  return item.release();
}
