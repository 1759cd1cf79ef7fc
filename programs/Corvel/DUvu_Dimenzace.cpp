/*
 * Keeps the design record of one wall section: its defaults, its stream form and its copies, and
 * lets the stage's list read such records back. Load and Store walk the same sequence of fields,
 * so a change to one needs the same change in the other. Static initialisation registers the two
 * classes and the text unit, whose base number is added when a title is asked for.
 */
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

// The constant 0 is in place before the dynamic initialiser of registered runs, so a number
// written during registration is not reset here.
std::int32_t DUvuDimenzaceTextBase = 0;


// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedDimenzace, TTLWallDimenzace)

TUZedDimenzace::TUZedDimenzace() {
  (void)registered;
  SetDefaults();
}

TUZedDimenzace::~TUZedDimenzace() = default;

void TUZedDimenzace::SetDefaults() {
  ResetRecord();
  Misto = kDrik;
  Hloubka = 0.1;
  Kryti = 30;
  ProfVyzt = 20;
  SirkaPrur = 1.0;
  NutnaPlocha = ZadanaPlocha = 0;
  PocetVlozek = 5;
  M = N = Q = MRd = Rezerva1 = Rezerva2 = 0;
  VyhovujeOhyb = VyhovujeZasady = false;
  VyuzitiOhyb = VyuzitiZasady = 0;
}

void TUZedDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  Misto = ReadInteger(Stream);
  velt::RequireInRange({{static_cast<double>(Misto), kWallDesignPlaceRange, "místo dimenzace", 0}});
  Hloubka = ReadReal(Stream);
  ReadKoeficienty(Stream, Context);
  // The results M to Rezerva2 come before the entered cover, bar and width; this order, not that
  // of the members, is the stream's format.
  for (double* v : {&M, &N, &Q, &MRd, &Rezerva1, &Rezerva2, &Kryti, &ProfVyzt, &SirkaPrur, &NutnaPlocha, &ZadanaPlocha})
    *v = ReadReal(Stream);
  PocetVlozek = ReadInteger(Stream);
  velt::RequireInRange({{Kryti, kKrytiRange, "Krytí", 1},
                        {ProfVyzt, kProfilVyztuzeRange, "Profil vlož.", 1},
                        {SirkaPrur, kSirkaPrurRange, "Šířka průř.", 2}});
  ReadChecks(Stream);
}

void TUZedDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteInteger(Stream, Misto);
  WriteReal(Stream, Hloubka);
  WriteKoeficienty(Stream, Context);
  for (double v : {M, N, Q, MRd, Rezerva1, Rezerva2, Kryti, ProfVyzt, SirkaPrur, NutnaPlocha, ZadanaPlocha})
    WriteReal(Stream, v);
  WriteInteger(Stream, PocetVlozek);
  WriteChecks(Stream);
}

std::unique_ptr<TUZedDimenzace> TUZedDimenzace::CloneRecord() const {
  // The released clone goes straight into the new owner; the cast holds because a clone has the
  // class of its source.
  return std::unique_ptr<TUZedDimenzace>(static_cast<TUZedDimenzace*>(Clone(0).release()));
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedDimenzaceList, TTLDimenzaceList)

TVeltObject* TUZedDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  return ReadWallDimenzace<TUZedDimenzace>(Stream, Context, "dimenzace");
}

velt::com::HRESULT TUZedDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
