/*
 * Holds the activity and the soil of each region of a stage and streams them in two steps. Load
 * and Store of the list carry everything but the soil, which travels as one integer per region in
 * a block of its own. After the list, ReadSoilCodes parks those integers in ZeminaKod, and
 * ResolveSoilCodes later turns them into pointers. Clone must carry the pointers by hand, because
 * a stream copy loses them.
 */
#include "Brenzo_Oblasti.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "QL_Nasep.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kOblastiTextUnit, &OblastiTextBase);
  RegisterPersistentClasses({TBrenzo_Oblast::StaticClass(), TBrenzo_OblastiList::StaticClass()});
  return true;
}();

// The base is read at each call, so N is a number within this unit: with a base of 500, OutText(1)
// asks for text 501.
std::string OutText(std::int32_t N) { return velt::ReportText(OblastiTextBase + N); }

}  // namespace

// Constant initialisation sets this zero before the registration above runs, so a base assigned
// during or after registration is not overwritten.
std::int32_t OblastiTextBase = 0;

VELT_DEFINE_CLASS(TBrenzo_Oblast, TVeltObject)

void TBrenzo_Oblast::SetDefaults() {
  (void)g_registered;
  Stav = 0;
  Zemina = nullptr;
  ZeminaKod = 0;
  Aktivni = kAktivni;
}

void TBrenzo_Oblast::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ReadSet(Stream, &Stav, 1);
  Aktivni = ReadInteger(Stream);
  // Not given, inactive or active, as the stage's activation mode shows a region.
  velt::RequireInRange({velt::WholeValue(Aktivni, {kNezadano, kAktivni}, "Aktivace")});
}

void TBrenzo_Oblast::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteSet(Stream, &Stav, 1);
  WriteInteger(Stream, Aktivni);
}

std::unique_ptr<TVeltObject> TBrenzo_Oblast::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // Both regions then refer to the same soil, which neither owns. ZeminaKod is not carried over,
  // so clone only after the codes are resolved.
  static_cast<TBrenzo_Oblast*>(copy.get())->Zemina = Zemina;
  return copy;
}

VELT_DEFINE_CLASS(TBrenzo_OblastiList, TWRCollection)

TBrenzo_OblastiList::TBrenzo_OblastiList() {
  (void)g_registered;
  Clear();
}

velt::com::HRESULT TBrenzo_OblastiList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

void TBrenzo_OblastiList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  // The stage's regions follow the mesh's, counted from 0.
  if (GetBaseIndex() != 0) throw EReadError("Chyba čtení: oblasti fáze číslované od " + std::to_string(GetBaseIndex()));
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzo_OblastiList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

void TBrenzo_OblastiList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

TVeltObject* TBrenzo_OblastiList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzo_Oblast::StaticClass(), Context).release();
}

std::unique_ptr<TVeltObject> TBrenzo_OblastiList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  auto* list = static_cast<TBrenzo_OblastiList*>(copy.get());
  // Regions are paired by index, so the copy must keep the order. The ValidIndex test ends the
  // loop if the copy holds fewer items.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex() && list->ValidIndex(i); ++i)
    list->GetItem(i)->Zemina = GetItem(i)->Zemina;
  return copy;
}

void TBrenzo_OblastiList::WriteSoilCodes(TStream& Stream, const TQLZeminaList& Soils,
                                         const TQLZeminaList& RigidBodies) const {
  // Every code is found before the first is written, so a failed store leaves no partial block.
  std::vector<std::int32_t> codes;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    bool found = false;
    // The soil at index 2 gives 3, the rigid body at index 2 gives -3 and one at index 0 gives -1,
    // so no reference collides with 0.
    codes.push_back(velt::SoilRefNumber(GetItem(i)->Zemina, Soils, RigidBodies, found));
    if (!found) RaiseInternalError(kOblastiUnit, 1);
  }
  for (std::int32_t code : codes) WriteInteger(Stream, code);
}

// The block has no count of its own: the list must already be loaded, and its length decides how
// many integers are taken from the stream.
void TBrenzo_OblastiList::ReadSoilCodes(TStream& Stream) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetItem(i)->ZeminaKod = ReadInteger(Stream);
}

std::int32_t TBrenzo_OblastiList::ResolveSoilCodes(const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies) {
  std::int32_t unresolved = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TBrenzo_Oblast* region = GetItem(i);
    bool resolved = false;
    region->Zemina = velt::SoilOfRefNumber(region->ZeminaKod, Soils, RigidBodies, resolved);
    if (!resolved) ++unresolved;
    // Call this once per reading. With the code back at 0, a second call would take every region
    // as having no soil and drop the references just set.
    region->ZeminaKod = 0;
  }
  return unresolved;
}

std::int32_t TBrenzo_OblastiList::CountActive() const {
  std::int32_t n = 0;
  // Activities 1, 0, -1 and 1 give 2, since a region whose activity is not given does not count.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetItem(i)->Aktivni == TBrenzo_Oblast::kAktivni) ++n;
  return n;
}

// No document is no error here, while GetTitle answers E_POINTER for a missing target.
velt::com::HRESULT TBrenzo_OblastiList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputHeading(Doc, OutText(1));
    velt::com::OleCheck(Doc->WriteParagraph(""));
  });
}

velt::com::HRESULT TBrenzo_OblastiList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
