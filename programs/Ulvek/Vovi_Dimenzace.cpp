/*
 * Keeps the state of a facing-design record: its defaults, its form in the stream and its copies,
 * and reads the items of the list holding such records. Load and Store walk the same fields in the
 * same order and have to change together. The load row, results and sections are owned objects,
 * replaced by empty ones where the stream gives none, because their getters dereference them
 * unchecked. A loaded record counts as not computed, so its strip is analysed again before its
 * results are used by the facing computation.
 */
#include "Vovi_Dimenzace.h"

#include "QL_ReportItem.h"
#include "QL_VypocetZaznam.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVoviDimenzaceTextUnit, &VoviDimenzaceTextBase);
  RegisterPersistentClasses({TVoviDimenzace::StaticClass(), TVoviDimenzaceList::StaticClass()});
  return true;
}();

}  // namespace

// Constant-initialised, so this 0 is in place before the registration above runs at start-up and
// cannot overwrite a value written through the registered pointer.
std::int32_t VoviDimenzaceTextBase = 0;

VELT_DEFINE_CLASS(TVoviDimenzace, TTLDimenzace)

TVoviDimenzace::TVoviDimenzace()
    : Zatizeni(TQLRadaBodu::CreateEmpty()), Vysledky(std::make_unique<TVystupy_MKP>()), Rezy(std::make_unique<TVoviRezList>()) {
  (void)registered;
  // Dereferences the load row, results and sections, so it can run only after the initialiser list
  // has created them.
  SetDefaults();
}

TVoviDimenzace::~TVoviDimenzace() = default;

void TVoviDimenzace::SetDefaults() {
  Kresba = kKreslitVyznamne | kSrafovat;
  VelikostPopisu = 4;
  Tisknout = true;
  for (bool& b : Reserved) b = true;
  Zatizeni->Clear();
  Vysledky->Reset();
  Rezy->Clear();
  SvislaVyztuz = true;
  HrebikCislo = 1;
  DelkaPasu = 0.0;
  Spocteno = false;
  Checks = velt::report::CoVeltMemVystupChecks::Create();
}

// A null row becomes an empty one, which keeps GetZatizeni valid.
void TVoviDimenzace::SetZatizeni(std::unique_ptr<TQLRadaBodu> Row) { Zatizeni = Row ? std::move(Row) : TQLRadaBodu::CreateEmpty(); }

void TVoviDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Kresba = ReadByte(Stream);
  VelikostPopisu = ReadInteger(Stream);
  RequireKresbaVysledku(*this);
  Tisknout = ReadBoolean(Stream);
  for (bool& b : Reserved) b = ReadBoolean(Stream);
  SetZatizeni(ReadRadaBodu(Stream));
  std::unique_ptr<TVystupy_MKP> results = velt::ReadObjectAs<TVystupy_MKP>(Stream, Context);
  Vysledky = results ? std::move(results) : std::make_unique<TVystupy_MKP>();
  std::unique_ptr<TVoviRezList> sections = velt::ReadObjectAs<TVoviRezList>(Stream, Context);
  Rezy = sections ? std::move(sections) : std::make_unique<TVoviRezList>();
  // Whether the list was read or just created, it gets its order here, before sections are added
  // or sorted.
  Rezy->InstallOrder();
  SvislaVyztuz = ReadBoolean(Stream);
  HrebikCislo = ReadInteger(Stream);
  DelkaPasu = ReadReal(Stream);
  ReadChecks(Stream);
  Spocteno = false;
}

void TVoviDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Kresba);
  WriteInteger(Stream, VelikostPopisu);
  WriteBoolean(Stream, Tisknout);
  for (bool b : Reserved) WriteBoolean(Stream, b);
  WriteRadaBodu(Stream, Zatizeni.get());
  WriteObject(Stream, Vysledky.get(), Context);
  WriteObject(Stream, Rezy.get(), Context);
  WriteBoolean(Stream, SvislaVyztuz);
  WriteInteger(Stream, HrebikCislo);
  WriteReal(Stream, DelkaPasu);
  WriteChecks(Stream);
}

std::unique_ptr<TVeltObject> TVoviDimenzace::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TTLDimenzace::Clone(Context);
  // The order is installed on the copy separately, as after loading.
  if (auto* record = dynamic_cast<TVoviDimenzace*>(copy.get())) record->Rezy->InstallOrder();
  return copy;
}

velt::com::HRESULT TVoviDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(VoviDimenzaceTextBase + 1); });
}

VELT_DEFINE_CLASS(TVoviDimenzaceList, TTLDimenzaceList)

TVeltObject* TVoviDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVoviDimenzace> record = velt::ReadObjectAs<TVoviDimenzace>(Stream, Context);
  // ComputeFacing dereferences a record as soon as its index is valid, so a null item is refused
  // while reading.
  if (!record) throw EReadError("Chyba čtení: seznam dimenzací líce neobsahuje žádný záznam");
  return record.release();
}
