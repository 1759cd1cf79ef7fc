/*
 * Resets, streams and copies the joint check records and reads the list that holds them. Load and
 * Store walk the same fields in the same order, so a change to one has to be made in the other.
 * The classes and the address of VAdaDimenzaceTextBase are registered during static
 * initialisation, and the list's title is looked up relative to that base.
 */
#include "VAda_Dimenzace.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVAdaDimenzaceTextUnit, &VAdaDimenzaceTextBase);
  RegisterPersistentClasses({TPZedDimenzace::StaticClass(), TPZedDimenzaceList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VAdaDimenzaceTextBase + N); }

}  // namespace

std::int32_t VAdaDimenzaceTextBase = 0;

VELT_DEFINE_CLASS(TPZedDimenzace, TTLWallDimenzace)

TPZedDimenzace::TPZedDimenzace() {
  (void)registered;
  Reset();
}

TPZedDimenzace::~TPZedDimenzace() = default;

void TPZedDimenzace::Reset() {
  ResetRecord();
  Spara = 1;
  SumM = SumN = SumT = Excentricita = Napeti = 0;
  for (double& v : Rezervy) v = 0;
  Koef = 1.0;
  for (bool& v : Vyhovuje) v = false;
  for (double& v : Vyuziti) v = 0;
}

void TPZedDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  ReadKoeficienty(Stream, Context);
  Spara = ReadInteger(Stream);
  for (double* v : {&SumM, &SumN, &SumT, &Excentricita, &Napeti}) *v = ReadReal(Stream);
  for (double& v : Rezervy) v = ReadReal(Stream);
  ReadChecks(Stream);
  // Version 0 streams hold no Koef, and reading it there would consume bytes belonging to whatever
  // follows. Such records get 1.0, the value Reset gives.
  Koef = version >= 1 ? ReadDouble(Stream) : 1.0;
}

void TPZedDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteKoeficienty(Stream, Context);
  WriteInteger(Stream, Spara);
  for (double v : {SumM, SumN, SumT, Excentricita, Napeti}) WriteReal(Stream, v);
  for (double v : Rezervy) WriteReal(Stream, v);
  WriteChecks(Stream);
  WriteDouble(Stream, Koef);
}

std::unique_ptr<TPZedDimenzace> TPZedDimenzace::CloneRecord() const {
  // The release passes ownership to a pointer of the derived type. The unchecked cast relies on
  // Clone making an object of the record's own class.
  return std::unique_ptr<TPZedDimenzace>(static_cast<TPZedDimenzace*>(Clone(0).release()));
}

VELT_DEFINE_CLASS(TPZedDimenzaceList, TTLDimenzaceList)

TVeltObject* TPZedDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  return ReadWallDimenzace<TPZedDimenzace>(Stream, Context, "posouzení spáry");
}

velt::com::HRESULT TPZedDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
