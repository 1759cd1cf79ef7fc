/*
 * Resets, stores, loads and copies the joint design records and reads the records of a stage's
 * list back from a stream. Load and Store mirror each other: the same fields in the same order
 * after a version number, so a field added to one has to go into the other at the same place. The
 * list's title is a report text, looked up from a base index whose address is handed over at
 * registration.
 */
#include "Zaruro_Dimenzace.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

// Runs during static initialisation. ZaruroDimenzaceTextBase is defined further down, but its
// constant initialiser makes its address and its 0 valid here already.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZaruroDimenzaceTextUnit, &ZaruroDimenzaceTextBase);
  RegisterPersistentClasses({TZaruroDimenzace::StaticClass(), TZaruroDimenzaceList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZaruroDimenzaceTextBase + N); }

}  // namespace

std::int32_t ZaruroDimenzaceTextBase = 0;

VELT_DEFINE_CLASS(TZaruroDimenzace, TTLWallDimenzace)

TZaruroDimenzace::TZaruroDimenzace() {
  (void)registered;
  Reset();
}

TZaruroDimenzace::~TZaruroDimenzace() = default;

void TZaruroDimenzace::Reset() {
  ResetRecord();
  Spara = 1;
  SumM = SumV = SumH = Excentricita = Napeti = TlakKlidHorni = TlakKlidDolni = TlakVyplne = Rezerva = 0;
  PocetPoli = SoucinitelSite = OdporSpoje = SilaSpoje = OdporSite = SilaSite = 0;
  PodilVysky = 1.0;
  for (bool& v : Vyhovuje) v = false;
  for (double& v : Vyuziti) v = 0;
}

void TZaruroDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  ReadKoeficienty(Stream, Context);
  Spara = ReadInteger(Stream);
  for (double* v : {&SumM, &SumV, &SumH, &Excentricita, &Napeti, &TlakKlidHorni, &TlakKlidDolni, &TlakVyplne,
                    &Rezerva, &PocetPoli, &SoucinitelSite, &OdporSpoje, &SilaSpoje, &OdporSite, &SilaSite})
    *v = ReadReal(Stream);
  ReadChecks(Stream);
  // Version 0 records end before this value; they get 1.0, the full height, as after Reset.
  PodilVysky = version >= 1 ? ReadDouble(Stream) : 1.0;
}

void TZaruroDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteKoeficienty(Stream, Context);
  WriteInteger(Stream, Spara);
  for (double v : {SumM, SumV, SumH, Excentricita, Napeti, TlakKlidHorni, TlakKlidDolni, TlakVyplne, Rezerva,
                   PocetPoli, SoucinitelSite, OdporSpoje, SilaSpoje, OdporSite, SilaSite})
    WriteReal(Stream, v);
  WriteChecks(Stream);
  WriteDouble(Stream, PodilVysky);
}

std::unique_ptr<TZaruroDimenzace> TZaruroDimenzace::CloneRecord() const {
  // Clone returns the base type, so the pointer is released and wrapped again; the caller owns the
  // copy.
  return std::unique_ptr<TZaruroDimenzace>(static_cast<TZaruroDimenzace*>(Clone(0).release()));
}

VELT_DEFINE_CLASS(TZaruroDimenzaceList, TTLDimenzaceList)

TVeltObject* TZaruroDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  return ReadWallDimenzace<TZaruroDimenzace>(Stream, Context, "posouzení spáry");
}

velt::com::HRESULT TZaruroDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
