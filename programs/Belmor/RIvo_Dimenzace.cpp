#include "RIvo_Dimenzace.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "StreamAdapter.h"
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

const std::vector<std::string>& RIvoDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{
      "Dimenzace zdi",  // 1 the list's node
  };
  return texts;
}

// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedDimenzace, TVeltObject)

TTZedDimenzace::TTZedDimenzace()
    : Checks(velt::report::CoVeltMemVystupChecks::Create()), Koeficienty(std::make_unique<TFloatList>()) {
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
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks;
  try {
    ReadPersistObject(&adapter, &checks);
  } catch (const velt::com::ComError&) {
    throw EReadError("Stream read error: the check marks of a design record cannot be read");
  }
  Checks = checks ? checks : velt::report::CoVeltMemVystupChecks::Create();
  Vystup = nullptr;
}

void TTZedDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteInteger(Stream, Misto);
  WriteReal(Stream, Hloubka);
  WriteObject(Stream, Koeficienty.get(), Context);
  for (double v : {M, N, Q, MRd, NRd, QRd}) WriteReal(Stream, v);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks.Get());
}

std::unique_ptr<TTZedDimenzace> TTZedDimenzace::CloneRecord() const {
  return std::unique_ptr<TTZedDimenzace>(static_cast<TTZedDimenzace*>(Clone(0).release()));
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedDimenzaceList, TWRCollection)

TTZedDimenzaceList::TTZedDimenzaceList() {
  SetBaseIndex(1);
  Clear();
}

void TTZedDimenzaceList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

TVeltObject* TTZedDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TTZedDimenzace> item = velt::ReadObjectAs<TTZedDimenzace>(Stream, Context);
  if (!item) throw EReadError("Stream read error: a list of design records holds no record");
  return item.release();
}

void TTZedDimenzaceList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TTZedDimenzaceList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TTZedDimenzaceList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TTZedDimenzaceList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TTZedDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TTZedDimenzaceList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TTZedDimenzaceList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TTZedDimenzace* record = GetDimenzace(Index + GetBaseIndex());
    // The output is a counted object: the walker releases what it is handed.
    if (record->Vystup) {
      record->Vystup->AddRef();
      *Item = record->Vystup.Get();
    }
  });
}
