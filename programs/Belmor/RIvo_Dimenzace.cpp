/*
 * Holds the design records of a stage: their defaults, their stream form and the title of their
 * list. The section forces and capacities travel with a stored record, but the verdicts and
 * utilisations do not, so a loaded record needs a new check before these mean anything. Load and
 * Store must keep one field order.
 */
#include "RIvo_Dimenzace.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kRIvoDimenzaceTextUnit, &RIvoDimenzaceTextBase);
  RegisterPersistentClasses({TTZedDimenzace::StaticClass(), TTZedDimenzaceList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(RIvoDimenzaceTextBase + N); }

}  // namespace

std::int32_t RIvoDimenzaceTextBase = 0;


// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedDimenzace, TTLWallDimenzace)

TTZedDimenzace::TTZedDimenzace() {
  (void)registered;
  Reset();
}

TTZedDimenzace::~TTZedDimenzace() = default;

// Also serves the constructor, so a new record and a reset one are alike: a stem check with no
// results.
void TTZedDimenzace::Reset() {
  ResetRecord();
  Misto = kDrik;
  Hloubka = 0.1;
  M = N = Q = MRd = NRd = QRd = 0;
  VyhovujeSmyk = VyhovujeTlakOhyb = false;
  VyuzitiSmyk = VyuzitiTlakOhyb = 0;
}

void TTZedDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  Misto = ReadInteger(Stream);
  // Checked as soon as it is read, because CheckSection and its report choose their branches by
  // this number.
  velt::RequireInRange({{static_cast<double>(Misto), kWallDesignPlaceRange, "místo dimenzace", 0}});
  Hloubka = ReadReal(Stream);
  ReadKoeficienty(Stream, Context);
  for (double* v : {&M, &N, &Q, &MRd, &NRd, &QRd}) *v = ReadReal(Stream);
  ReadChecks(Stream);
}

void TTZedDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteInteger(Stream, Misto);
  WriteReal(Stream, Hloubka);
  WriteKoeficienty(Stream, Context);
  for (double v : {M, N, Q, MRd, NRd, QRd}) WriteReal(Stream, v);
  WriteChecks(Stream);
}

std::unique_ptr<TTZedDimenzace> TTZedDimenzace::CloneRecord() const {
  // Clone answers a base-class pointer; release and the cast move its ownership into the typed
  // one.
  return std::unique_ptr<TTZedDimenzace>(static_cast<TTZedDimenzace*>(Clone(0).release()));
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedDimenzaceList, TTLDimenzaceList)

TVeltObject* TTZedDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  return ReadWallDimenzace<TTZedDimenzace>(Stream, Context, "dimenzace");
}

velt::com::HRESULT TTZedDimenzaceList::GetTitle(std::string* Title) {
  // A null target is answered before the guarded call, which writes through it.
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
