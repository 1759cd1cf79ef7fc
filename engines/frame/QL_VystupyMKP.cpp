// Stream and envelopes of the beam-analysis output record.
#include "QL_VystupyMKP.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <array>

// Keeps the rows, summary values, check marks and number lists of one beam analysis, streams them
// and merges them into envelopes. Store and Load walk the same sequence, so a field added to one
// must be added to the other at the same place and under a new version. The constructor makes the
// rows and lists and Load puts a new one where the stream holds none, because Envelope uses the
// rows of three records without testing for null. Envelope leaves its own record alone and changes
// the two passed in.
VELT_DEFINE_CLASS(TVystupy_MKP, TVeltObject)

namespace {

constexpr std::int32_t kVersion = 1;

const bool registered = [] {
  RegisterPersistentClasses({TVystupy_MKP::StaticClass()});
  return true;
}();

std::unique_ptr<TQLRadaBodu> NewRow() { return std::make_unique<TQLRadaBodu>(1.0, 0.0); }

std::unique_ptr<TDoubleList> NewList() { return std::make_unique<TDoubleList>(); }

// The check marks are read only when the stream names the output-checks class itself; anything
// else in their place is a damaged or foreign file.
velt::com::ComPtr<velt::report::IVeltMemVystupChecks> ReadChecks(TStream& Stream) {
  using namespace velt::com;
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  CLSID clsid;
  if (FAILED(ReadClassStm(&adapter, &clsid))) throw EReadError("Chyba čtení: chybí značky kontrol výstupu");
  // A null class id is accepted as "no marks stored" and answered with a new marks object, so that
  // loading does not leave Checks null.
  if (SameGUID(clsid, GUID_NULL)) return velt::report::CoVeltMemVystupChecks::Create();
  if (!SameGUID(clsid, velt::report::CoVeltMemVystupChecks::clsid()))
    throw EReadError("Chyba čtení: místo značek kontrol výstupu je uložen jiný objekt");
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  ComPtr<IPersistStream> persist = ComPtr<IUnknown>(checks.Get()).As<IPersistStream>();
  if (!persist || FAILED(persist->Load(&adapter))) throw EReadError("Chyba čtení: značky kontrol výstupu");
  return checks;
}

}  // namespace

TVystupy_MKP::TVystupy_MKP()
    : Deformace(NewRow()),
      Pootoceni(NewRow()),
      Posouvajici(NewRow()),
      Moment(NewRow()),
      Napeti(NewRow()),
      Seznam1(NewList()),
      Seznam2(NewList()),
      Seznam3(NewList()),
      Checks(velt::report::CoVeltMemVystupChecks::Create()) {
  (void)registered;
  // Runs after the initializer list has made the rows and lists; called from a constructor, it is
  // this class's Reset even for a derived object.
  Reset();
}

TVystupy_MKP::~TVystupy_MKP() = default;

void TVystupy_MKP::Reset() {
  Hodnota = 0;
  if (Checks) Checks->Reset();
  // The row objects are emptied in place and not replaced, so pointers to them stay valid across a
  // Reset.
  for (auto* r : {Deformace.get(), Pootoceni.get(), Posouvajici.get(), Moment.get(), Napeti.get()})
    if (r) r->Clear();
  for (auto* l : {Seznam1.get(), Seznam2.get(), Seznam3.get()})
    if (l) l->Clear();
  ExtDeformace = ExtPootoceni = ExtPosouvajici = ExtNapeti = 0;
  MaxMoment = MinMoment = MaxAbsMoment = 0;
}

void TVystupy_MKP::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Hodnota);
  for (const auto* r : {Deformace.get(), Pootoceni.get(), Posouvajici.get(), Moment.get(), Napeti.get()})
    WriteObject(Stream, r, Context);
  for (double v : {ExtDeformace, ExtPootoceni, ExtPosouvajici, ExtNapeti, MaxMoment, MinMoment, MaxAbsMoment})
    WriteDouble(Stream, v);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks.Get());
  for (const auto* l : {Seznam1.get(), Seznam2.get(), Seznam3.get()}) WriteObject(Stream, l, Context);
}

void TVystupy_MKP::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Hodnota = ReadInteger(Stream);
  for (auto* r : {&Deformace, &Pootoceni, &Posouvajici, &Moment, &Napeti}) {
    std::unique_ptr<TQLRadaBodu> row = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
    *r = row ? std::move(row) : NewRow();
  }
  for (double* v : {&ExtDeformace, &ExtPootoceni, &ExtPosouvajici, &ExtNapeti, &MaxMoment, &MinMoment, &MaxAbsMoment})
    *v = ReadDouble(Stream);
  Checks = ReadChecks(Stream);
  for (auto* l : {&Seznam1, &Seznam2, &Seznam3}) {
    // A version 0 record ends with the check marks, so nothing is read for the lists and they
    // start out new.
    std::unique_ptr<TDoubleList> list = version >= 1 ? velt::ReadObjectAs<TDoubleList>(Stream, Context) : nullptr;
    *l = list ? std::move(list) : NewList();
  }
}

void TVystupy_MKP::Envelope(TVystupy_MKP& Min, TVystupy_MKP& Max) const {
  // The fixed order makes index i mean the same quantity in the three records compared below.
  const auto rows = [](const TVystupy_MKP& r) {
    return std::array<TQLRadaBodu*, 5>{r.Deformace.get(), r.Pootoceni.get(), r.Posouvajici.get(), r.Moment.get(),
                                        r.Napeti.get()};
  };
  const auto mine = rows(*this), lo = rows(Min), hi = rows(Max);
  for (std::size_t i = 0; i < 5; ++i) {
    // Rows that nobody filled (no subsoil, say) have nothing to envelope.
    const bool shortMine = mine[i]->GetCount() < 2;
    // The target row is also an operand, so a clone of it is passed while the row itself takes the
    // result. The call is skipped when both rows have fewer than two points: with 0 points here
    // and 12 in Min it still runs. The last argument picks the lower (false) or upper (true)
    // envelope.
    if (!(shortMine && lo[i]->GetCount() < 2)) lo[i]->SetEnvelope(*lo[i]->CloneRow(), *mine[i], false);
    if (!(shortMine && hi[i]->GetCount() < 2)) hi[i]->SetEnvelope(*hi[i]->CloneRow(), *mine[i], true);
  }
  Min.ExtDeformace = Min.Deformace->MinY();
  Min.ExtPootoceni = Min.Pootoceni->MinY();
  Min.ExtPosouvajici = Min.Posouvajici->MinY();
  Min.ExtNapeti = Min.Napeti->MinY();
  Max.ExtDeformace = Max.Deformace->MaxY();
  Max.ExtPootoceni = Max.Pootoceni->MaxY();
  Max.ExtPosouvajici = Max.Posouvajici->MaxY();
  Max.ExtNapeti = Max.Napeti->MaxY();
  // Unlike the other quantities, the moment keeps both extremes in both records, read from the
  // rows the loop above has finished.
  for (TVystupy_MKP* r : {&Min, &Max}) {
    r->MaxMoment = r->Moment->MaxY();
    r->MinMoment = r->Moment->MinY();
    r->MaxAbsMoment = r->Moment->MaxAbsY();
  }
}
