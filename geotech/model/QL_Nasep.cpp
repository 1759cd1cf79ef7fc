/*
 * Models an embankment as an outline plus layers ordered by height, stores and reloads it, passes
 * outline edits to shared guarded helpers and prints it as a report table. Soils are borrowed
 * pointers, so a file carries them as signed numbers: saving writes the layers and then their
 * numbers, loading reads both in that order, and the numbers become pointers only in a last step,
 * once the soil lists exist. Until that step the raw number, not the pointer, says which soil a
 * loaded layer has. Edit messages and report lines take their texts through one shared base id.
 */
#include "QL_Nasep.h"

#include "OutputStyles.h"
#include "QL_Zarez.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

constexpr const char* kUnit = "QL_Nasep";

// Registration is a side effect of initialising this constant. The unit hands over the address of
// NasepTextBase, not its value, so a base id assigned later still reaches the texts.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kNasepTextUnit, &NasepTextBase);
  RegisterPersistentClasses(
      {TQLVrstvaNaspu::StaticClass(), TQLVrstvaNaspuList::StaticClass(), TQLNasep::StaticClass()});
  return true;
}();

// Adds the base id at every call, because it may be set after start-up; with a base of 500, text 3
// is report text 503.
std::string OutText(std::int32_t N) { return velt::ReportText(NasepTextBase + N); }

// The texts are positional: the shared editing helpers receive them by place, so their order
// cannot change here alone.
velt::TGuardedRowTexts NasepTexts() {
  return velt::TGuardedRowTexts{
      {OutText(11), OutText(12), OutText(13), OutText(14), OutText(15), OutText(16), OutText(17)}};
}

}  // namespace

std::int32_t NasepTextBase = 0;

// ---------------------------------------------------------------------------------------------
// Soil reference numbers

std::int32_t velt::SoilRefNumber(const TQLZemina* Soil, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies,
                                 bool& Found) {
  // Having no soil is a valid state, so null answers 0 with Found true; only a soil missing from
  // both lists clears it.
  Found = true;
  if (!Soil) return 0;
  const std::int32_t k = Soils.IndexOf(Soil);
  // Zero is taken by "no soil", so soils count from 1 and rigid bodies use the complement: soil
  // index 0 gives 1, rigid body index 0 gives -1 and index 2 gives -3.
  if (k >= 0) return k + 1;
  const std::int32_t r = RigidBodies.IndexOf(Soil);
  if (r >= 0) return ~r;
  Found = false;
  return 0;
}

TQLZemina* velt::SoilOfRefNumber(std::int32_t Ref, const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies,
                                 bool& Resolved) {
  Resolved = true;
  // Inverts SoilRefNumber: -3 becomes ~(-3) = 2, the third rigid body, and 4 becomes soil index 3.
  // The number comes from a file, so an index beyond its list falls through to the unresolved
  // answer at the end.
  if (Ref < 0) {
    if (RigidBodies.ValidIndex(~Ref)) return RigidBodies.GetZemina(~Ref);
  } else if (Ref > 0) {
    if (Soils.ValidIndex(Ref - 1)) return Soils.GetZemina(Ref - 1);
  } else {
    return nullptr;
  }
  Resolved = false;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// One layer

VELT_DEFINE_CLASS(TQLVrstvaNaspu, TVeltObject)

TQLVrstvaNaspu::TQLVrstvaNaspu() {
  (void)g_registered;
  // During construction a virtual call stops at this class, so an override in a derived class does
  // not run here.
  SetDefaults();
}

void TQLVrstvaNaspu::SetDefaults() {
  Vyska = 0.0;
  Zemina = nullptr;
  RawSoilRef = 0;
  ExtraFlag = false;
  ExtraValues.fill(0.0);
}

// The stream has no field names, so order and types must mirror Store exactly, including the fixed
// count of extra values. The soil number is not part of this record; ReadSoilRefs fetches it
// later.
void TQLVrstvaNaspu::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Vyska = ReadReal(Stream);
  ExtraFlag = ReadBoolean(Stream);
  for (double& v : ExtraValues) v = ReadReal(Stream);
}

void TQLVrstvaNaspu::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteReal(Stream, Vyska);
  WriteBoolean(Stream, ExtraFlag);
  for (double v : ExtraValues) WriteReal(Stream, v);
}

std::unique_ptr<TVeltObject> TQLVrstvaNaspu::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  auto* layer = static_cast<TQLVrstvaNaspu*>(copy.get());
  // Store writes neither the soil nor the raw number, so both are carried over by hand. The copy
  // points at the same soil, which neither layer owns.
  layer->Zemina = Zemina;
  layer->RawSoilRef = RawSoilRef;
  return copy;
}

// ---------------------------------------------------------------------------------------------
// The layer list

VELT_DEFINE_CLASS(TQLVrstvaNaspuList, TWRCollection)

TQLVrstvaNaspuList::TQLVrstvaNaspuList() {
  (void)g_registered;
  // The first layer is item 1, so loops must run from GetBaseIndex to GetLastIndex inclusive.
  SetBaseIndex(1);
  SetCompare(CompareLayers);
}

// Height alone decides the order: two layers at the same height compare as 0 even when their soils
// differ.
int TQLVrstvaNaspuList::CompareLayers(const TVeltObject* A, const TVeltObject* B) {
  const double a = static_cast<const TQLVrstvaNaspu*>(A)->Vyska, b = static_cast<const TQLVrstvaNaspu*>(B)->Vyska;
  if (a < b) return -1;
  return a > b ? 1 : 0;
}

void TQLVrstvaNaspuList::Clear() {
  TWRCollection::Clear();
  Extra = 0;
}

TVeltObject* TQLVrstvaNaspuList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLVrstvaNaspu> layer = velt::ReadObjectAs<TQLVrstvaNaspu>(Stream, Context);
  // The loops over the layers dereference items without a null check, so an empty object in the
  // stream must fail here. On success release hands ownership to the caller.
  if (!layer) throw EReadError(kDamagedStreamText);
  return layer.release();
}

void TQLVrstvaNaspuList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Extra = ReadInteger(Stream);
  // Set again after the base class has loaded, so the list orders by height whatever that load did
  // to the comparison.
  SetCompare(CompareLayers);
}

void TQLVrstvaNaspuList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Extra);
}

// Writes no count: the reader relies on having the same layers in the same order. A soil in
// neither list raises the error midway, after earlier numbers have already gone to the stream.
void WriteSoilRefs(const TQLVrstvaNaspuList& Layers, TStream& Stream, const TQLZeminaList& Soils,
                   const TQLZeminaList& RigidBodies) {
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    bool found = false;
    const std::int32_t ref = velt::SoilRefNumber(Layers.GetItem(i)->Zemina, Soils, RigidBodies, found);
    if (!found) ::RaiseInternalError(kUnit, 1);
    WriteInteger(Stream, ref);
  }
}

void ReadSoilRefs(TQLVrstvaNaspuList& Layers, TStream& Stream) {
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i)
    Layers.GetItem(i)->RawSoilRef = ReadInteger(Stream);
}

// Call once per load. Each raw number is zeroed after use, so a second call would read 0
// everywhere and clear the soils. With three soils and one rigid body, the numbers 2, -1 and 9
// give the second soil, the rigid body and null, and the answer is 1.
std::int32_t ResolveSoilRefs(TQLVrstvaNaspuList& Layers, const TQLZeminaList& Soils,
                             const TQLZeminaList& RigidBodies) {
  std::int32_t unresolved = 0;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    TQLVrstvaNaspu* layer = Layers.GetItem(i);
    bool resolved = false;
    layer->Zemina = velt::SoilOfRefNumber(layer->RawSoilRef, Soils, RigidBodies, resolved);
    if (!resolved) ++unresolved;
    layer->RawSoilRef = 0;
  }
  return unresolved;
}

// ---------------------------------------------------------------------------------------------
// The embankment

VELT_DEFINE_CLASS(TQLNasep, TVeltObject)

TQLNasep::TQLNasep() : Obrys(std::make_unique<TQLRadaBodu>()), Vrstvy(std::make_unique<TQLVrstvaNaspuList>()) {
  (void)g_registered;
}

TQLNasep::TQLNasep(double XMin, double XMax)
    : Obrys(std::make_unique<TQLRadaBodu>(XMin, XMax)), Vrstvy(std::make_unique<TQLVrstvaNaspuList>()) {
  (void)g_registered;
}

velt::com::HRESULT TQLNasep::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

// The outline and the list are emptied in place, not replaced, so pointers to them stay valid.
void TQLNasep::Clear() {
  Vrstvy->Clear();
  Obrys->Clear();
  Obrys->Kind = 1;
  ZakladniBod = velt::TXYPt{0.0, 0.0};
  Vyska = 0.0;
  Koruna = 0.0;
  Tisknout = true;
}

void TQLNasep::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Tisknout = ReadBoolean(Stream);
  Vyska = ReadReal(Stream);
  Koruna = ReadReal(Stream);
  ZakladniBod = ReadXYPoint(Stream);
  // Both objects are read into locals and moved in only when both exist, so a damaged stream
  // cannot leave either member null.
  std::unique_ptr<TQLRadaBodu> obrys = ReadRadaBodu(Stream);
  auto vrstvy = velt::ReadObjectAs<TQLVrstvaNaspuList>(Stream, Context);
  // The embankment always owns its outline and its layer list.
  if (!obrys || !vrstvy) throw EReadError(kDamagedStreamText);
  Obrys = std::move(obrys);
  Vrstvy = std::move(vrstvy);
}

// The fields follow the order in which Load reads them; a change to one method needs the same
// change in the other.
void TQLNasep::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, Vyska);
  WriteReal(Stream, Koruna);
  WriteXYPoint(Stream, ZakladniBod);
  WriteRadaBodu(Stream, Obrys.get());
  WriteObject(Stream, Vrstvy.get(), Context);
}

void TQLNasep::InsertPoint(const velt::TXYPt& P, std::int32_t& Index, std::string& Msg, std::int32_t Mode,
                           std::int32_t& Err) {
  velt::GuardedInsertPoint(*Obrys, NasepTexts(), P, Index, Msg, Mode, Err);
}

void TQLNasep::MovePoint(std::int32_t& Index, const velt::TXYPt& P, std::string& Msg, std::int32_t& Err,
                         std::int32_t Mode) {
  // The helper takes this height by address, hence the named local. Only a move passes it;
  // inserting and deleting have no such argument.
  const double outer = kNasepOuterY;
  velt::GuardedMovePoint(*Obrys, NasepTexts(), Index, P, Msg, Err, Mode, &outer);
}

void TQLNasep::DeletePoint(std::int32_t Index, std::int32_t& Err, std::string& Msg) {
  velt::GuardedDeletePoint(*Obrys, NasepTexts(), Index, Err, Msg);
}

velt::com::HRESULT TQLNasep::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  try {
    // Without a document there is nothing to print, which counts as success; GetTitle instead
    // answers E_POINTER for null.
    if (!Doc) return velt::com::S_OK;
    Obrys->WriteTable(Doc, OutText(2), "");
    Doc->WriteLine((OutText(3) + velt::FloatToFixedStr(6, 2, ZakladniBod.Y) + OutText(4)).c_str());
    Doc->WriteLine((OutText(5) + velt::FloatToFixedStr(6, 2, Vyska) + OutText(4)).c_str());
    Doc->WriteLine("");
    WriteOutputHeading(Doc, OutText(6));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(2);
    Doc->SetColumn(0, "123456789", velt::report::AlignRight, 0);
    Doc->SetColumn(1, "123456798000000000000000000000000000000", velt::report::AlignLeft, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(7), std::string(31, ' ')});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(8), OutText(9)});
    Doc->EndHeader();
    auto soil_name = [](const TQLZemina* Soil) { return " " + (Soil ? Soil->Nazev : OutText(10)); };
    // The body's own soil opens the table at height 0.00, then each layer adds its height and
    // soil. Layers at 1.5 and 3 therefore give three rows: 0.00, 1.50 and 3.00. A missing soil
    // prints text 10.
    velt::WriteReportRow(Doc, velt::kOutputBlack, {"0.00   ", soil_name(Zemina)});
    for (std::int32_t i = Vrstvy->GetBaseIndex(); i <= Vrstvy->GetLastIndex(); ++i) {
      const TQLVrstvaNaspu* layer = Vrstvy->GetItem(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {velt::FloatToFixedStr(3, 2, layer->Vyska) + "   ", soil_name(layer->Zemina)});
    }
    Doc->EndTable();
    Doc->WriteLine("");
    return velt::com::S_OK;
  } catch (...) {
    // Exceptions become a status code, so none crosses the interface; lines already written stay
    // in the document.
    return velt::ReportStatusOf(std::current_exception());
  }
}

velt::com::HRESULT TQLNasep::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& NasepCzechTexts() {
  // Positions are the text numbers used by OutText, so an entry inserted in the middle would shift
  // every later text.
  static const std::vector<std::string> texts = {
      "Násep",
      "Souřadnice tvaru náspu:",
      "Výška spodního bodu náspu = ",
      " m",
      "Celková výška náspu       = ",
      "Vrstvy a zeminy v náspu:",
      "  Výška  ",
      "rozhr.[m]",
      " Přiřazená zemina nad rozhraním",
      "Nezadána",
      "Vkládaný bod musí ležet mezi krajními body náspu.",
      "Bod nebyl vložen.",
      "Po editaci by násep neměl dostatečný počet bodů",
      "Bod nebyl změněn.",
      "Editovaný bod musí ležet mezi krajními body náspu.",
      "Minimální počet bodů náspu jsou tři.",
      "Bod nebyl smazán."};
  return texts;
}
