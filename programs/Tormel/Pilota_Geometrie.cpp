/*
 * Registers, saves, loads and reports the pile's dimensions and its layers. In each class Load and
 * Store are a pair: the base part, the version, then the fields in one fixed order, so a change to
 * one has to be mirrored in the other. The dimensions and the layers are checked against their
 * ranges while loading, not while storing. The report methods build their text from two base
 * numbers, whose addresses are handed over once during static initialisation.
 */
#include "Pilota_Geometrie.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

// Initialised by running the lambda, so the text units and the classes are registered as a side
// effect; the constructors that mention the constant only touch it.
const bool registered = [] {
  velt::RegisterOutTextUnit(kPilotaGeometrieTextUnit, &PilotaGeometrieTextBase);
  velt::RegisterOutTextUnit(kPilotaVrstvyTextUnit, &PilotaVrstvyTextBase);
  RegisterPersistentClassReplacing(TPilotaGeometrie::StaticClass());
  RegisterPersistentClassReplacing(TVrstvaZivira::StaticClass());
  RegisterPersistentClassReplacing(TVrstvyPilotList::StaticClass());
  return true;
}();

// Base is passed by value at each call, so the text number follows whatever the base holds when
// the report is written. With base 100, text 2 is report text 102.
std::string Text(std::int32_t Base, std::int32_t N) { return velt::ReportText(Base + N); }

}  // namespace

// Constant initialisers take effect before the registration lambda runs, so they cannot overwrite
// a value stored through the addresses it passes.
std::int32_t PilotaGeometrieTextBase = 0, PilotaVrstvyTextBase = 0;

// ---- Geometry ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPilotaGeometrie, TVeltObject)

TPilotaGeometrie::TPilotaGeometrie() { (void)registered; }

// The outline is stored, not computed on demand, so it has to be refreshed after a dimension
// changes. Depths grow downwards: with the default values the head lies at 2 - 1 = 1 m, the toe at
// 1 + 8 = 9 m, and the sides at -0.65 and 0.65 m. The toe diameter plays no part in it.
void TPilotaGeometrie::UpdateOutline() {
  const double r = PrumerZivira / 2, head = HlavaHloubka(), toe = PataHloubka();
  Obrys = {TXYPt{-r, toe}, TXYPt{-r, head}, TXYPt{r, toe}, TXYPt{r, head}};
  DelkaKresby = kDelkaKresby;
}

void TPilotaGeometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  for (double* v : {&DelkaZivira, &PrumerZivira, &PrumerVPate, &Vysazeni, &hz}) *v = ReadReal(Stream);
  // Checked as soon as the five dimensions are in; a refusal leaves the outline unread.
  RequireEntryRanges();
  // The corners come from the stream as they were saved and are not recomputed from the
  // dimensions.
  for (TXYPt& p : Obrys) p = ReadXYPoint(Stream);
  DelkaKresby = ReadReal(Stream);
}

// Two passes, because the upper limit of the projection is the length itself, which the first pass
// has already checked. That limit is exclusive: a pile of 8 m may project 7.99 m but not 8 m, so
// some length always remains in the ground.
void TPilotaGeometrie::RequireEntryRanges() const {
  velt::RequireInRange({{DelkaZivira, kDelkaRange, "Délka zivira"},
                        {PrumerZivira, kPrumerRange, "Průměr zivira"},
                        {PrumerVPate, kPrumerRange, "Průměr v patě"},
                        {Vysazeni, kVysazeniRange, "Vysazení zivira"},
                        {hz, kHzRange, "Hloubka upr. terénu"}});
  // The pile stands out of the ground by less than its length.
  velt::RequireInRange({{Vysazeni, {kVysazeniRange.Min, DelkaZivira, true, false}, "Vysazení zivira"}});
}

// Writes the values unchecked; code that sets dimensions has to call RequireEntryRanges itself, or
// Load will refuse the saved job.
void TPilotaGeometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  for (double v : {DelkaZivira, PrumerZivira, PrumerVPate, Vysazeni, hz}) WriteReal(Stream, v);
  for (const TXYPt& p : Obrys) WriteXYPoint(Stream, p);
  WriteReal(Stream, DelkaKresby);
}

velt::com::HRESULT TPilotaGeometrie::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; an identifier they do not answer goes on to the
  // object's base.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TPilotaGeometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = Text(PilotaGeometrieTextBase, 1); });
}

velt::com::HRESULT TPilotaGeometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const std::int32_t b = PilotaGeometrieTextBase;
    WriteOutputHeading(Doc, Text(b, 2));
    // Label numbers paired with values, in printing order. Number 4 is missing because it is the
    // text that follows every value.
    const std::pair<std::int32_t, double> lines[] = {
        {3, DelkaZivira}, {5, PrumerZivira}, {6, PrumerVPate}, {7, hz}, {8, Vysazeni}};
    for (const auto& [label, value] : lines)
      velt::com::OleCheck(Doc->WriteLine((Text(b, label) + velt::FloatToFixedStr(6, 2, value) + Text(b, 4)).c_str()));
    velt::com::OleCheck(Doc->WriteLine(""));
  });
}

// ---- Layer along the pile ----------------------------------------------------------------------

VELT_DEFINE_CLASS(TVrstvaZivira, TVeltObject)

void TVrstvaZivira::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // Cleared first so that no earlier bits can survive; the set is exactly the one byte that Flags
  // holds.
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  for (double* v : {&Od, &Do, &Mocnost, &Es, &KoefA, &KoefB, &Beta, &K, &Nh}) *v = ReadReal(Stream);
  Soudrzna = ReadBoolean(Stream);
  // The place the profile gave it, and the values as its fields take them.
  velt::RequireInRange({{Od, velt::kAnyQuantityRange, "vrstva zivira od"},
                        {Do, velt::kAnyQuantityRange, "vrstva zivira do"},
                        {Mocnost, velt::kAnyQuantityRange, "mocnost vrstvy zivira"},
                        {Es, kEsRange, "Es"},
                        {KoefA, kKoefRange, "a"},
                        {KoefB, kKoefRange, "b"},
                        {Beta, kBetaRange, "β"},
                        {K, kModulRange, "k"}});
  // Nh has its own check because it alone may be left unset.
  velt::RequireInRangeOrUnset({{Nh, kModulRange, "nh"}});
}

void TVrstvaZivira::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  for (double v : {Od, Do, Mocnost, Es, KoefA, KoefB, Beta, K, Nh}) WriteReal(Stream, v);
  WriteBoolean(Stream, Soudrzna);
}

// ---- Layer list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVrstvyPilotList, TWRCollection)

TVrstvyPilotList::TVrstvyPilotList() {
  (void)registered;
  // With base 0 an index and a position are the same number, so GetVrstva and At agree.
  SetBaseIndex(0);
}

// The unique_ptr owns the layer until release passes it to the caller. An empty item is refused
// here because users of the list dereference what At returns without testing it.
TVeltObject* TVrstvyPilotList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVrstvaZivira> item = velt::ReadObjectAs<TVrstvaZivira>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam vrstev piloty neobsahuje žádnou vrstvu");
  return item.release();
}

void TVrstvyPilotList::Load(TStream& Stream, std::int32_t Context) {
  // The items precede the list's own version and print flag in the stream, as Store writes them.
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
}

void TVrstvyPilotList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TVrstvyPilotList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TVrstvyPilotList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = Text(PilotaVrstvyTextBase, 1); });
}

velt::com::HRESULT TVrstvyPilotList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Only the heading is written; the layers' values are not listed here.
    if (Doc) WriteOutputHeading(Doc, Text(PilotaVrstvyTextBase, 2));
  });
}
