/*
 * Builds, stores, reads back and orders the checked sections of a facing strip. A section starts
 * from one set of defaults, and its reader and writer walk the same fields in the same order, the
 * reader testing them against the entry ranges once all are read. The list keeps its sections
 * sorted by Hloubka and sets up that order when it is built, read or copied. Before any of this is
 * used, static initialisation registers the text unit and both classes.
 */
#include "Vovi_Rez.h"

#include "QL_ReportItem.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

// Runs during static initialisation for its side effects; the section's constructor names the flag
// so that it counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVoviRezTextUnit, &VoviRezTextBase);
  RegisterPersistentClasses({TVoviRez::StaticClass(), TVoviRezList::StaticClass()});
  return true;
}();

}  // namespace

// Constant-initialised, so the 0 is in place before the registration above runs and cannot
// overwrite a value stored through the pointer it hands over.
std::int32_t VoviRezTextBase = 0;

VELT_DEFINE_CLASS(TVoviRez, TTLDimenzace)

TVoviRez::TVoviRez(std::int32_t Number) : Cislo(Number) {
  (void)registered;
  // Set here because SetDefaults leaves the print flag, Reserved1 and Cislo alone: resetting an
  // existing section keeps them.
  Tisknout = true;
  for (bool& b : Reserved1) b = true;
  SetDefaults();
}

void TVoviRez::SetDefaults() {
  Maximum = Reserved2 = true;
  Hloubka = 0.0;
  Md = 100.0;
  MomentUnosnosti = PlochaVyztuze = PotrebnaPlocha = 0.0;
  Profil = 12.0;
  Kryti = 25.0;
  Pocet = 2.0;
  Vyuziti = 0.0;
  Vyhovuje1 = Vyhovuje2 = true;
  Vyuziti1 = Vyuziti2 = 0.0;
}

// Goes by the two verdicts alone; the utilisations are not consulted.
std::string TVoviRez::VerdictText() const { return Vyhovuje1 && Vyhovuje2 ? "OK" : "Nevyh."; }

// Must mirror Store field by field, since the values carry no names. Both call TVeltObject
// directly and pass over TTLDimenzace; changing that in one of them would shift every later read.
void TVoviRez::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  for (bool& b : Reserved1) b = ReadBoolean(Stream);
  Maximum = ReadBoolean(Stream);
  Reserved2 = ReadBoolean(Stream);
  for (double* v : {&Hloubka, &Md, &MomentUnosnosti, &PlochaVyztuze, &PotrebnaPlocha, &Profil, &Kryti, &Pocet, &Vyuziti})
    *v = ReadReal(Stream);
  Vyhovuje1 = ReadBoolean(Stream);
  Vyuziti1 = ReadReal(Stream);
  Vyhovuje2 = ReadBoolean(Stream);
  Vyuziti2 = ReadReal(Stream);
  // Tested after the last read, with the fields already overwritten, so a refused section must be
  // discarded. One bar per metre, for example, is below the least value of 2 and is refused.
  velt::RequireInRange(
      {{Hloubka, kHloubkaRange, "Hloubka"}, {Profil, kProfilRange, "Profil"}, {Pocet, kPocetRange, "Počet"}, {Kryti, kKrytiRange, "Krytí"}});
  // The check's results: finite numbers of any size.
  constexpr velt::TEntryRange any = velt::kAnyQuantityRange;
  for (double v : {Md, MomentUnosnosti, PlochaVyztuze, PotrebnaPlocha, Vyuziti, Vyuziti1, Vyuziti2})
    velt::RequireInRange({{v, any, "výsledek posouzení průřezu"}});
}

void TVoviRez::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  for (bool b : Reserved1) WriteBoolean(Stream, b);
  WriteBoolean(Stream, Maximum);
  WriteBoolean(Stream, Reserved2);
  for (double v : {Hloubka, Md, MomentUnosnosti, PlochaVyztuze, PotrebnaPlocha, Profil, Kryti, Pocet, Vyuziti})
    WriteReal(Stream, v);
  WriteBoolean(Stream, Vyhovuje1);
  WriteReal(Stream, Vyuziti1);
  WriteBoolean(Stream, Vyhovuje2);
  WriteReal(Stream, Vyuziti2);
}

VELT_DEFINE_CLASS(TVoviRezList, TTLDimenzaceList)

TVoviRezList::TVoviRezList() { InstallOrder(); }

// Casts without a check, so the list may hold nothing but TVoviRez. Sections at 1.0 and 2.5 give
// -1, two at 2.5 give 0.
int TVoviRezList::CompareDepth(const TVeltObject* A, const TVeltObject* B) {
  const double a = static_cast<const TVoviRez*>(A)->Hloubka, b = static_cast<const TVoviRez*>(B)->Hloubka;
  return a < b ? -1 : a > b ? 1 : 0;
}

void TVoviRezList::InstallOrder() {
  SetCompare(CompareDepth);
  SetSorted(true);
}

void TVoviRezList::Load(TStream& Stream, std::int32_t Context) {
  TTLDimenzaceList::Load(Stream, Context);
  InstallOrder();
  // The sections come in the order of the stream, so they are sorted once the comparison is
  // installed.
  Sort();
}

// The order is installed anew on the copy, but nothing is sorted here: the copy relies on keeping
// the order of its source.
std::unique_ptr<TVeltObject> TVoviRezList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TTLDimenzaceList::Clone(Context);
  if (auto* list = dynamic_cast<TVoviRezList*>(copy.get())) list->InstallOrder();
  return copy;
}

velt::com::HRESULT TVoviRezList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(VoviRezTextBase + 1); });
}

// An empty slot raises the read error, so GetRez need not expect one from a job. Ownership passes
// to the caller with release().
TVeltObject* TVoviRezList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVoviRez> section = velt::ReadObjectAs<TVoviRez>(Stream, Context);
  if (!section) throw EReadError("Chyba čtení: seznam průřezů neobsahuje žádný průřez");
  return section.release();
}
