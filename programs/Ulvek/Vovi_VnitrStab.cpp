/*
 * Builds, stores and reads back the records of the internal-stability check and keeps them in a
 * list. A record starts from defaults, so a source that fills in just some fields, as the import
 * of older data does, still gives a complete one. Reading restores the entries, results, points
 * and report checks in the order they were written, then applies the same range test that the
 * import calls. Static initialisation registers the text unit and both classes beforehand.
 */
#include "Vovi_VnitrStab.h"

#include "QL_ReportItem.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

namespace {

// Evaluated for its side effects before the program's own code uses the classes; the record's
// constructor names it so that it counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVoviVnitrStabTextUnit, &VoviVnitrStabTextBase);
  RegisterPersistentClasses({TVoviVnitrStab::StaticClass(), TVoviVnitrStabList::StaticClass()});
  return true;
}();

}  // namespace

std::int32_t VoviVnitrStabTextBase = 0;

VELT_DEFINE_CLASS(TVoviVnitrStab, TTLDimenzace)

TVoviVnitrStab::TVoviVnitrStab() {
  (void)registered;
  SetDefaults();
}

// Resets the whole record, its print flag and earlier results included. The import sets no
// RedukceTlaku, so an imported record keeps the 0.85 given here.
void TVoviVnitrStab::SetDefaults() {
  Tisknout = true;
  for (bool& b : Reserved1) b = true;
  TypVypoctu = kRovinna;
  Optimalizace = Vyhovuje = Optimalizovano = false;
  for (bool& b : Reserved2) b = true;
  HrebikCislo = 1;
  Uhel = 45.0;
  GamaC1 = 1.2;
  GamaC2 = 1.5;
  RedukceTlaku = 0.85;
  TCos = Tiha = SilaHrebu = Eh = WSin = EAlong = S = TSin = 0.0;
  StupenBezpecnosti = 1.0;
  ReservedValue = Ev = WCos = 0.0;
  BodPaty = BodZlomu = BodTerenu = velt::TXYPt{0, 0};
  // Each record gets its own object, and a reset swaps in a new one, so report checks from an
  // earlier calculation do not stay with the record.
  Checks = velt::report::CoVeltMemVystupChecks::Create();
}

// The sequence must match Store exactly: the stream has no field names, and one value out of place
// would shift all after it.
void TVoviVnitrStab::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  for (bool& b : Reserved1) b = ReadBoolean(Stream);
  TypVypoctu = ReadInteger(Stream);
  Optimalizace = ReadBoolean(Stream);
  Vyhovuje = ReadBoolean(Stream);
  Optimalizovano = ReadBoolean(Stream);
  for (bool& b : Reserved2) b = ReadBoolean(Stream);
  HrebikCislo = ReadInteger(Stream);
  for (double* v : {&Uhel, &GamaC1, &GamaC2, &RedukceTlaku, &TCos, &Tiha, &SilaHrebu, &Eh, &WSin, &EAlong, &S, &TSin,
                    &StupenBezpecnosti, &ReservedValue, &Ev, &WCos})
    *v = ReadReal(Stream);
  for (velt::TXYPt* p : {&BodPaty, &BodZlomu, &BodTerenu}) *p = ReadXYPoint(Stream);
  ReadChecks(Stream);
  // Comes last because it tests the members just filled; a record it refuses already holds the
  // refused values and must be dropped.
  RequireEntryRanges();
}

void TVoviVnitrStab::RequireEntryRanges() const {
  velt::RequireInRange({{static_cast<double>(TypVypoctu), kTypVypoctuRange, "typ výpočtu", 0}});
  // An angle that is not a number is let through, so a record stored with one can be read again.
  // Any other angle, infinity included, has to pass the range test.
  if (!std::isnan(Uhel)) velt::RequireInRange({{Uhel, kUhelRange, "Úhel"}});
  velt::RequireInRange({{RedukceTlaku, kRedukceRange, "Souč. redukce akt. tlaku"},
                        {GamaC1, kGamaCRange, "Stupeň bezpečnosti γc1"},
                        {GamaC2, kGamaCRange, "Stupeň bezpečnosti γc2"}});
}

void TVoviVnitrStab::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  for (bool b : Reserved1) WriteBoolean(Stream, b);
  WriteInteger(Stream, TypVypoctu);
  WriteBoolean(Stream, Optimalizace);
  WriteBoolean(Stream, Vyhovuje);
  WriteBoolean(Stream, Optimalizovano);
  for (bool b : Reserved2) WriteBoolean(Stream, b);
  WriteInteger(Stream, HrebikCislo);
  for (double v : {Uhel, GamaC1, GamaC2, RedukceTlaku, TCos, Tiha, SilaHrebu, Eh, WSin, EAlong, S, TSin,
                   StupenBezpecnosti, ReservedValue, Ev, WCos})
    WriteReal(Stream, v);
  for (const velt::TXYPt& p : {BodPaty, BodZlomu, BodTerenu}) WriteXYPoint(Stream, p);
  WriteChecks(Stream);
}

VELT_DEFINE_CLASS(TVoviVnitrStabList, TTLDimenzaceList)

void TVoviVnitrStabList::Clear() {
  // Read before the base class clears and put back afterwards, so emptying the list does not
  // change whether it is printed.
  const bool printed = Tisknout;
  TTLDimenzaceList::Clear();
  Tisknout = printed;
}

// A missing target is answered with E_POINTER before the guarded part starts.
velt::com::HRESULT TVoviVnitrStabList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(VoviVnitrStabTextBase + 1); });
}

// The list takes over the released record; a slot without one raises the read error instead of
// leaving a null item behind.
TVeltObject* TVoviVnitrStabList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVoviVnitrStab> record = velt::ReadObjectAs<TVoviVnitrStab>(Stream, Context);
  if (!record) throw EReadError("Chyba čtení: seznam vnitřní stability neobsahuje žádný záznam");
  return record.release();
}
