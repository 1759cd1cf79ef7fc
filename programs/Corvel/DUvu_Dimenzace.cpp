#include "DUvu_Dimenzace.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDUvuDimenzaceTextUnit, &DUvuDimenzaceTextBase);
  RegisterPersistentClasses({TUZedDimenzace::StaticClass(), TUZedDimenzaceList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DUvuDimenzaceTextBase + N); }

}  // namespace

std::int32_t DUvuDimenzaceTextBase = 0;


// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedDimenzace, TTLDimenzace)

TUZedDimenzace::TUZedDimenzace() : Koeficienty(std::make_unique<TFloatList>()) {
  (void)registered;
  Koeficienty->SetBaseIndex(1);
  SetDefaults();
}

TUZedDimenzace::~TUZedDimenzace() = default;

void TUZedDimenzace::SetDefaults() {
  Flags = 0;
  Misto = kDrik;
  Hloubka = 0.1;
  Koeficienty->Clear();
  Kryti = 30;
  ProfVyzt = 20;
  SirkaPrur = 1.0;
  NutnaPlocha = ZadanaPlocha = 0;
  PocetVlozek = 5;
  M = N = Q = MRd = Rezerva1 = Rezerva2 = 0;
  VyhovujeOhyb = VyhovujeZasady = false;
  VyuzitiOhyb = VyuzitiZasady = 0;
  if (Checks) Checks->Clear();
}

void TUZedDimenzace::Load(TStream& Stream, std::int32_t Context) {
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
  for (double* v : {&M, &N, &Q, &MRd, &Rezerva1, &Rezerva2, &Kryti, &ProfVyzt, &SirkaPrur, &NutnaPlocha, &ZadanaPlocha})
    *v = ReadReal(Stream);
  PocetVlozek = ReadInteger(Stream);
  ReadChecks(Stream);
}

void TUZedDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteInteger(Stream, Misto);
  WriteReal(Stream, Hloubka);
  WriteObject(Stream, Koeficienty.get(), Context);
  for (double v : {M, N, Q, MRd, Rezerva1, Rezerva2, Kryti, ProfVyzt, SirkaPrur, NutnaPlocha, ZadanaPlocha})
    WriteReal(Stream, v);
  WriteInteger(Stream, PocetVlozek);
  WriteChecks(Stream);
}

std::unique_ptr<TUZedDimenzace> TUZedDimenzace::CloneRecord() const {
  return std::unique_ptr<TUZedDimenzace>(static_cast<TUZedDimenzace*>(Clone(0).release()));
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedDimenzaceList, TTLDimenzaceList)

TVeltObject* TUZedDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TUZedDimenzace> item = velt::ReadObjectAs<TUZedDimenzace>(Stream, Context);
  if (!item) throw EReadError("Stream read error: a list of design records holds no record");
  return item.release();
}

velt::com::HRESULT TUZedDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
