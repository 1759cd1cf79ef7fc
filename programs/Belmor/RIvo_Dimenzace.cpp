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

VELT_DEFINE_CLASS(TTZedDimenzace, TTLDimenzace)

TTZedDimenzace::TTZedDimenzace() : Koeficienty(std::make_unique<TFloatList>()) {
  (void)registered;
  Koeficienty->SetBaseIndex(1);
  Reset();
}

TTZedDimenzace::~TTZedDimenzace() = default;

void TTZedDimenzace::Reset() {
  Flags = 0;
  Misto = kDrik;
  Hloubka = 0.1;
  Koeficienty->Clear();
  M = N = Q = MRd = NRd = QRd = 0;
  VyhovujeSmyk = VyhovujeTlakOhyb = false;
  VyuzitiSmyk = VyuzitiTlakOhyb = 0;
  if (Checks) Checks->Clear();
}

void TTZedDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Misto = ReadInteger(Stream);
  Hloubka = ReadReal(Stream);
  // Older files keep the coefficients as 10-byte reals; the list reader converts them.
  std::unique_ptr<TFloatList> coefficients = ReadFloatList(Stream, Context);
  Koeficienty = coefficients ? std::move(coefficients) : std::make_unique<TFloatList>();
  Koeficienty->SetBaseIndex(1);
  for (double* v : {&M, &N, &Q, &MRd, &NRd, &QRd}) *v = ReadReal(Stream);
  ReadChecks(Stream);
}

void TTZedDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteInteger(Stream, Misto);
  WriteReal(Stream, Hloubka);
  WriteObject(Stream, Koeficienty.get(), Context);
  for (double v : {M, N, Q, MRd, NRd, QRd}) WriteReal(Stream, v);
  WriteChecks(Stream);
}

std::unique_ptr<TTZedDimenzace> TTZedDimenzace::CloneRecord() const {
  return std::unique_ptr<TTZedDimenzace>(static_cast<TTZedDimenzace*>(Clone(0).release()));
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedDimenzaceList, TTLDimenzaceList)

TVeltObject* TTZedDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TTZedDimenzace> item = velt::ReadObjectAs<TTZedDimenzace>(Stream, Context);
  if (!item) throw EReadError("Stream read error: a list of design records holds no record");
  return item.release();
}

velt::com::HRESULT TTZedDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
