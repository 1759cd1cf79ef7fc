/*
 * Keeps the inputs, results and check reports of a stage's verifications and carries them through
 * the document stream and the report tree. Load reads the fields in the order Store writes them,
 * refuses inputs outside their ranges and resets what the stream does not carry. Soil references
 * travel apart from the records: StoreZeminy writes indexes, LoadZeminy reads them into
 * ZeminaIndex, and ResolveZeminy turns them into pointers once the soil list is there.
 * ApplyOutputs and TakeOutputs bracket the preparation of a text output, during which ChecksFace
 * hands out a record's Vystup in place of its Checks.
 */
#include "TL_Posouzeni.h"

#include "KVEntryRange.h"
#include "ComUtils.h"
#include "MemVystup.h"
#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "TL_Dimenzace.h"
#include "TL_ReportValues.h"
#include "TL_SpoctenaSila.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <vector>

namespace {

// Runs during static initialisation, so the text unit and both persistent classes are registered
// without a call from elsewhere; the variable exists only to trigger the lambda.
const bool registered = [] {
  velt::RegisterOutTextUnit(kPosouzeniTextUnit, &PosouzeniTextBase);
  RegisterPersistentClasses({TTLPosouzeni::StaticClass(), TTLPosouzeniList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(PosouzeniTextBase + N); }

velt::com::ComPtr<velt::report::IVeltMemVystupChecks> NewChecks() {
  return velt::report::CoVeltMemVystupChecks::Create();
}

}  // namespace

// Constant-initialised, so the zero is in place before the registration above runs and cannot
// overwrite what is written through the address passed there.
std::int32_t PosouzeniTextBase = 0;

VELT_DEFINE_CLASS(TTLPosouzeni, TVeltObject)

TTLPosouzeni::TTLPosouzeni() : Koeficienty(std::make_unique<TFloatList>()), Checks(NewChecks()) {
  Koeficienty->SetBaseIndex(1);
  Reset();
}

void TTLPosouzeni::Reset() {
  Flags = 0;
  Koeficienty->Clear();
  if (Checks) Checks->Clear();
  A = 0;
  Psi = 30;
  Rd = 0;
  GamaMa = 1.4;
  GamaMpsi = 1.1;
  Zemina = nullptr;
  ZeminaIndex = -1;
  UzivHodnoty = false;
  Bod = velt::tl::UnsetPoint();
  Vysledky.fill(0.0);
  Vyhovuje.fill(false);
  Vyuziti.fill(0.0);
}

double TTLPosouzeni::Koeficient(std::int32_t I) const {
  const std::int32_t at = Koeficienty->GetBaseIndex() + I - 1;
  if (!Koeficienty->ValidIndex(at)) return 1.0;
  double value;
  Koeficienty->GetItemTo(at, &value);
  return value;
}

void TTLPosouzeni::FillKoeficienty(std::int32_t Count) {
  const double one = 1.0;
  while (Koeficienty->GetCount() < Count) Koeficienty->Add(&one);
}

velt::TEntryRange TTLPosouzeni::PsiRange() {
  return {0, velt::ZeminaEntryRange(velt::kZeminaFrictionKind).Max};
}

void TTLPosouzeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  std::unique_ptr<TFloatList> coefficients = ReadFloatList(Stream, Context);
  // A null list object is replaced by an empty list, so the dereference on the next line and all
  // later uses find one.
  Koeficienty = coefficients ? std::move(coefficients) : std::make_unique<TFloatList>();
  RequireKoeficienty(*Koeficienty);
  for (double* v : {&A, &Psi, &Rd, &GamaMa, &GamaMpsi}) *v = ReadDouble(Stream);
  UzivHodnoty = ReadBoolean(Stream);
  // The adhesion and the angle are the user's within their fields' ranges; otherwise the footing
  // soil's, as the soil list takes a soil's (its angle also the 0 of an undrained clay).
  const velt::ZeminaParamRange& cohesion = velt::ZeminaEntryRange(velt::kZeminaCohesionKind);
  if (!UzivHodnoty && !velt::ZeminaFrictionTaken(Psi))
    throw EReadError("Chyba čtení: úhel tření základové zeminy " + velt::EntryNumberText(Psi, velt::kEntryDecimals) + " nelze zadat.");
  velt::RequireInRange({{A, UzivHodnoty ? kARange : velt::TEntryRange{cohesion.Min, cohesion.Max}, "Soudržnost zeminy a"},
                        {Psi, PsiRange(), "Úhel vnitřního tření ψ"},
                        {Rd, kRdRange, "Únosnost základové půdy Rd"},
                        {GamaMa, kGamaMaRange, "Součinitel soudržnosti γa"},
                        {GamaMpsi, kGamaMpsiRange, "Součinitel úhlu vnitřního tření γmψ"}});
  Bod = velt::tl::ReadPointDoubles(Stream);
  for (double& v : Vysledky) v = ReadDouble(Stream);
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks;
  try {
    ReadPersistObject(&adapter, &checks);
  } catch (const velt::com::ComError&) {
    throw EReadError("Chyba čtení: výstup kontrol posouzení nelze načíst");
  }
  Checks = checks ? checks : NewChecks();
  // None of these is in the stream. The soil stays unset until the list's LoadZeminy and
  // ResolveZeminy have run, the check results until the next verification.
  Zemina = nullptr;
  ZeminaIndex = -1;
  Vyhovuje.fill(false);
  Vyuziti.fill(0.0);
}

void TTLPosouzeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  WriteObject(Stream, Koeficienty.get(), Context);
  for (double v : {A, Psi, Rd, GamaMa, GamaMpsi}) WriteDouble(Stream, v);
  WriteBoolean(Stream, UzivHodnoty);
  velt::tl::WritePointDoubles(Stream, Bod);
  for (double v : Vysledky) WriteDouble(Stream, v);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks.Get());
}

// Load clears the soil pointer and index, so both are put back by hand. The copy points to the
// same soil, which neither record owns.
std::unique_ptr<TTLPosouzeni> TTLPosouzeni::CloneRecord() const {
  auto copy = std::unique_ptr<TTLPosouzeni>(static_cast<TTLPosouzeni*>(Clone(0).release()));
  copy->Zemina = Zemina;
  copy->ZeminaIndex = ZeminaIndex;
  return copy;
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTLPosouzeniList, TWRCollection)

TTLPosouzeniList::TTLPosouzeniList() {
  FChecksFace.List = this;
  SetBaseIndex(1);
  Clear();
}

void TTLPosouzeniList::Clear() {
  TWRCollection::Clear();
  Tag = 0;
  Tisknout = true;
}

// A null item would break the loops below that dereference GetPosouzeni, so loading stops instead.
// Ownership of the record passes to the caller.
TVeltObject* TTLPosouzeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TTLPosouzeni> item = velt::ReadObjectAs<TTLPosouzeni>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam posouzení neobsahuje žádný záznam");
  return item.release();
}

void TTLPosouzeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  NumberRecordsFromOne(*this);
  ReadVersion(Stream, kVersion);
  Tag = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TTLPosouzeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Tag);
  WriteBoolean(Stream, Tisknout);
}

void TTLPosouzeniList::ApplyOutputs() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TTLPosouzeni& record = *GetPosouzeni(i);
    if (record.Checks && record.Vystup) record.Checks->Apply(record.Vystup.Get());
  }
}

void TTLPosouzeniList::TakeOutputs() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TTLPosouzeni& record = *GetPosouzeni(i);
    if (record.Checks && record.Vystup) record.Checks->Take(record.Vystup.Get());
    // Released even when there is no check object to take the marks; from here ChecksFace offers
    // Checks again.
    record.Vystup = nullptr;
  }
}

std::unique_ptr<TTLPosouzeniList> TTLPosouzeniList::CloneList() const {
  auto copy = std::unique_ptr<TTLPosouzeniList>(static_cast<TTLPosouzeniList*>(Clone(0).release()));
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    copy->GetPosouzeni(i)->Zemina = GetPosouzeni(i)->Zemina;
    copy->GetPosouzeni(i)->ZeminaIndex = GetPosouzeni(i)->ZeminaIndex;
  }
  return copy;
}

// No count is written: LoadZeminy reads one number per record, so the same number of records must
// already be loaded or the stream loses its place. The index is in the soil list's own numbering,
// so that list must keep its order between saving and resolving.
void TTLPosouzeniList::StoreZeminy(TStream& Stream, const TQLZeminaList* Soils) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLZemina* soil = GetPosouzeni(i)->Zemina;
    std::int32_t index = -1;
    if (soil && Soils) index = Soils->IndexOf(soil);
    WriteInteger(Stream, index < 0 ? -1 : index);
  }
}

void TTLPosouzeniList::LoadZeminy(TStream& Stream) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetPosouzeni(i)->ZeminaIndex = ReadInteger(Stream);
}

// Runs after LoadZeminy. Without a soil list every record ends with no soil and no index is
// refused.
void TTLPosouzeniList::ResolveZeminy(const TQLZeminaList* Soils) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TTLPosouzeni& record = *GetPosouzeni(i);
    const std::int32_t index = record.ZeminaIndex;
    // A record names a soil of the list or none (-1); another number is a damaged file, whose
    // verification would otherwise lose its footing soil unseen.
    if (Soils && index != -1 && !Soils->ValidIndex(index))
      throw velt::EValueOutOfRange("Chyba čtení: posouzení odkazuje na neexistující zeminu");
    record.Zemina = Soils && Soils->ValidIndex(index) ? Soils->GetZemina(index) : nullptr;
  }
}

// Interfaces are tried in turn: the report ones, the check list, then those of the base
// collection. FChecksFace is handed out without AddRef because its own count is fixed, so the
// pointer is good only while the list lives.
velt::com::HRESULT TTLPosouzeniList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IOutputChecksList::iid()) {
    *object = static_cast<velt::report::IOutputChecksList*>(&FChecksFace);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TTLPosouzeniList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TTLPosouzeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::tl::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TTLPosouzeniList::ChecksFace::QueryInterface(const velt::com::IID& iid, void** object) {
  return List->QueryInterface(iid, object);
}

velt::com::HRESULT TTLPosouzeniList::ChecksFace::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = List->GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TTLPosouzeniList::ChecksFace::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // Callers count from 0 while the list starts at its base index, so with base 1 their item 0 is
  // record 1.
  const std::int32_t at = Index + List->GetBaseIndex();
  if (!List->ValidIndex(at)) return velt::com::E_INVALIDARG;
  if (velt::report::IVeltMemVystup* output = List->GetPosouzeni(at)->Vystup.Get())
    return output->QueryInterface(velt::com::IUnknown::iid(), reinterpret_cast<void**>(Item));
  velt::report::IVeltMemVystupChecks* checks = List->GetPosouzeni(at)->Checks.Get();
  // A record with neither report nor check object is no error: the caller gets S_OK with a null
  // item.
  if (!checks) return velt::com::S_OK;
  return checks->QueryInterface(velt::com::IUnknown::iid(), reinterpret_cast<void**>(Item));
}

const std::vector<std::string>& PosouzeniCzechTexts() {
  static const std::vector<std::string> texts{
      "Posouzení zdi",
  };
  return texts;
}
