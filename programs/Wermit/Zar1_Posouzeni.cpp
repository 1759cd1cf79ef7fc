/*
 * Holds, stores and prints the input and results of the sheeting wall's design: wall and bottom
 * soil, the given pressure diagram, the analysis variants and their list. Each class reads its
 * fields in exactly the order its Store writes them, so the two must change together. Loading
 * checks values against the entry or result ranges, and older streams of variants and lists are
 * told apart by the version number read first. Setting defaults also clears results, and the point
 * rows are replaced by empty ones, not by null, so the code here uses them without a test. For the
 * report, the classes answer titles and text through the report interfaces, and the list hands out
 * its variants' outputs as children.
 */
#include "Zar1_Posouzeni.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>
#include <limits>

namespace {

// Runs once during static initialisation. The text bases defined further down are plain zeros set
// before any such code runs, so passing their addresses here is valid, and a base written during
// registration is not reset afterwards.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZar1GeometrieTextUnit, &Zar1GeometrieTextBase);
  velt::RegisterOutTextUnit(kZar1ZadanyTlakTextUnit, &Zar1ZadanyTlakTextBase);
  velt::RegisterOutTextUnit(kZar1PosouzeniTextUnit, &Zar1PosouzeniTextBase);
  RegisterPersistentClasses({TZar1Geometrie::StaticClass(), TZar1ZadanyTlak::StaticClass(),
                             TZar1Posouzeni::StaticClass(), TZar1PosouzeniList::StaticClass()});
  return true;
}();

// The three helpers add the text's number within its unit to the unit's base. The base is read at
// each call, because it is 0 until registration has supplied the real one; a text fetched earlier
// and kept would be the wrong one.
std::string GeometrieText(std::int32_t N) { return velt::ReportText(Zar1GeometrieTextBase + N); }
std::string ZadanyTlakText(std::int32_t N) { return velt::ReportText(Zar1ZadanyTlakTextBase + N); }
std::string PosouzeniText(std::int32_t N) { return velt::ReportText(Zar1PosouzeniTextBase + N); }

// Passes the writer's result code through OleCheck, so the report methods can write line after
// line without testing each one.
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

// Rows made here count their points from 1. Loops over points still go from GetBaseIndex to
// GetLastIndex, because a row read from a stream or handed to a setter brings its own base.
std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

// A stored row, or an empty one where the stream holds none.
std::unique_ptr<TQLRadaBodu> ReadRow(TStream& Stream) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  return row ? std::move(row) : EmptyRow();
}

// Takes ownership and destroys the row held before, so a pointer or reference to the old row must
// not be kept across a setter. Null stands for "no course" and becomes an empty row, which keeps
// the slot usable without a null test.
void SetRow(std::unique_ptr<TQLRadaBodu>& Slot, std::unique_ptr<TQLRadaBodu> Row) {
  Slot = Row ? std::move(Row) : EmptyRow();
}

}  // namespace

std::int32_t Zar1GeometrieTextBase = 0;
std::int32_t Zar1ZadanyTlakTextBase = 0;
std::int32_t Zar1PosouzeniTextBase = 0;




// ---- Wall and bottom soil ----------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1Geometrie, TVeltObject)

TZar1Geometrie::TZar1Geometrie() {
  (void)registered;
  Reset();
}

// The input gets a usable start: an unanchored wall, 6 m of excavation and a bottom soil with 20
// for Gama and 30 for Fi. The derived values are zeroed with it, so none is left over from earlier
// input.
void TZar1Geometrie::Reset() {
  Tisknout = true;
  Kotvena = false;
  HloubkaJamy = 6.0;
  Gama = 20.0;
  Fi = 30.0;
  DeltaA = DeltaP = Rezerva = 0.0;
  HloubkaNulovehoBodu = RozdilK = RozdilKRed = Ka = Kp = DeltaARad = DeltaPRad = 0.0;
}

void TZar1Geometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Kotvena = ReadBoolean(Stream);
  // The order of this list is the stream's layout and has to match the list in Store; swapping two
  // entries would load one quantity as another without a read error. The derived values are stored
  // as well, not recomputed here.
  for (double* value : {&HloubkaJamy, &Gama, &Fi, &DeltaA, &DeltaP, &Rezerva, &HloubkaNulovehoBodu, &RozdilK,
                        &RozdilKRed, &Ka, &Kp, &DeltaARad, &DeltaPRad})
    *value = ReadReal(Stream);
  // Runs last because the choice of ranges depends on Kotvena and the check covers all the numbers
  // just read. The object already holds the new values when the check refuses them.
  RequireEntryRanges();
}

// Excavation depth and derived values are checked for both kinds of wall, the soil by the kind.
// With Kotvena set, the soil must fit its entry ranges; without it, the same soil values are
// accepted at any finite size.
void TZar1Geometrie::RequireEntryRanges() const {
  velt::RequireInRange({{HloubkaJamy, kZar1HloubkaJamyRange, "Hloubka jámy"}});
  // What the zero-point computation derived: finite numbers of any size.
  for (double v : {HloubkaNulovehoBodu, RozdilK, RozdilKRed, Ka, Kp, DeltaARad, DeltaPRad})
    velt::RequireInRange({{v, kZar1PrubehRange, "výsledek výpočtu nulového bodu"}});
  if (Kotvena) {
    velt::RequireInRange({{Fi, kZar1FiRange, "Úhel vnitřního tření φ"},
                          {Gama, kZar1GamaRange, "Objemová tíha zeminy γ"},
                          {DeltaA, kZar1DeltaRange, "Třecí úhel aktivní δa"},
                          {DeltaP, kZar1DeltaRange, "Třecí úhel pasivní δp"}});
  } else {
    // The bounds are the largest finite doubles of either sign, so no finite soil value is refused
    // for its size, while an infinity lies outside.
    constexpr velt::TEntryRange number{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    velt::RequireInRange({{Fi, number, "Úhel vnitřního tření φ"},
                          {Gama, number, "Objemová tíha zeminy γ"},
                          {DeltaA, number, "Třecí úhel aktivní δa"},
                          {DeltaP, number, "Třecí úhel pasivní δp"}});
  }
}

// Answers instead of raising, and ignores Kotvena: an unanchored wall can pass RequireEntryRanges
// and still get false here, since its soil is held only to the wide range there.
bool TZar1Geometrie::SoilWithinEntries() const {
  return kZar1FiRange.Holds(Fi) && kZar1GamaRange.Holds(Gama) && kZar1DeltaRange.Holds(DeltaA) &&
         kZar1DeltaRange.Holds(DeltaP);
}

void TZar1Geometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Kotvena);
  for (double value : {HloubkaJamy, Gama, Fi, DeltaA, DeltaP, Rezerva, HloubkaNulovehoBodu, RozdilK, RozdilKRed, Ka,
                       Kp, DeltaARad, DeltaPRad})
    WriteReal(Stream, value);
}

// The null test comes first because the later calls write through the pointer. Report interfaces
// are tried before the general ones of the base class.
velt::com::HRESULT TZar1Geometrie::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TZar1Geometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = GeometrieText(1); });
}

velt::com::HRESULT TZar1Geometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, GeometrieText(2));
    Line(Doc, GeometrieText(3) + velt::FloatToFixedStr(3, 2, HloubkaJamy) + GeometrieText(4));
    // The bottom soil is printed for an anchored wall only, the same case in which its values are
    // held to the entry ranges; otherwise text 12 stands in its place.
    if (Kotvena) {
      Line(Doc, "");
      Line(Doc, GeometrieText(5));
      Line(Doc, GeometrieText(6) + velt::FloatToFixedStr(5, 2, Gama) + GeometrieText(7));
      Line(Doc, GeometrieText(8) + velt::FloatToFixedStr(5, 2, Fi) + GeometrieText(9));
      Line(Doc, GeometrieText(10) + velt::FloatToFixedStr(5, 2, DeltaA) + GeometrieText(9));
      Line(Doc, GeometrieText(11) + velt::FloatToFixedStr(5, 2, DeltaP) + GeometrieText(9));
    } else {
      Line(Doc, GeometrieText(12));
    }
    Line(Doc, "");
  });
}

// ---- Given pressure diagram --------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1ZadanyTlak, TVeltObject)

TZar1ZadanyTlak::TZar1ZadanyTlak() : Body(EmptyRow()) {
  (void)registered;
  // Reset clears the row through Body, so Body has to be built in the initialiser list before this
  // call.
  Reset();
}

TZar1ZadanyTlak::~TZar1ZadanyTlak() = default;

void TZar1ZadanyTlak::Reset() {
  Tisknout = true;
  Zadany = false;
  Ta = 100.0;
  Body->Clear();
}

void TZar1ZadanyTlak::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Zadany = ReadBoolean(Stream);
  Ta = ReadReal(Stream);
  // Checked before the row is read, so a refused Ta leaves the previous Body in place.
  velt::RequireInRange({{Ta, kZar1TaRange, "Ta"}});
  Body = ReadRow(Stream);
  // The stored row may carry another base index; it is set back to 1, the base that a newly
  // constructed diagram has.
  Body->SetBaseIndex(1);
  for (std::int32_t i = Body->GetBaseIndex(); i <= Body->GetLastIndex(); ++i)
    velt::RequireInRange({{Body->GetPoint(i).X, kZar1HloubkaRange, "Hloubka"},
                          {Body->GetPoint(i).Y, kZar1TlakRange, "Hodnota tlaku"}});
}

void TZar1ZadanyTlak::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Zadany);
  WriteReal(Stream, Ta);
  WriteRadaBodu(Stream, Body.get());
}

velt::com::HRESULT TZar1ZadanyTlak::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TZar1ZadanyTlak::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = ZadanyTlakText(1); });
}

velt::com::HRESULT TZar1ZadanyTlak::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Three outcomes: a diagram not in use prints nothing, one in use without points prints its
    // heading and a warning, and one with points prints Ta and the table.
    if (!Doc || !Zadany) return;
    WriteOutputHeading(Doc, ZadanyTlakText(2));
    if (Body->GetCount() > 0) {
      Line(Doc, ZadanyTlakText(4) + velt::FloatToFixedStr(3, 2, Ta) + ZadanyTlakText(5));
      velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
      velt::com::OleCheck(Doc->SetColumnCount(3));
      const char* const samples[3] = {"1234", "12345678", "12345678"};
      for (std::int32_t c = 0; c < 3; ++c)
        velt::com::OleCheck(Doc->SetColumn(c, samples[c], c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
      velt::WriteReportRow(Doc, velt::kOutputBlue, {ZadanyTlakText(6), ZadanyTlakText(7), ZadanyTlakText(8)});
      velt::WriteReportRow(Doc, velt::kOutputBlue, {ZadanyTlakText(9), ZadanyTlakText(10), ZadanyTlakText(11)});
      for (std::int32_t i = Body->GetBaseIndex(); i <= Body->GetLastIndex(); ++i) {
        const TBodRady p = Body->GetPoint(i);
        // Points are numbered from 1 whatever the row's base: with base 1, the point at index 3 is
        // printed as 3 - 1 + 1 = 3.
        velt::WriteReportRow(Doc, velt::kOutputBlack,
                             {std::to_string(i - Body->GetBaseIndex() + 1) + "  ", velt::FloatToFixedStr(8, 2, p.X) + "  ",
                              velt::FloatToFixedStr(8, 2, p.Y) + "  "});
      }
      velt::com::OleCheck(Doc->EndTable());
    } else {
      WriteOutputWarning(Doc, ZadanyTlakText(3));
    }
    Line(Doc, "");
  });
}

// ---- Variant -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1Posouzeni, TVeltObject)

TZar1Posouzeni::TZar1Posouzeni(TZar1PosouzeniList* AOwner)
    : Owner(AOwner),
      PrubehM(EmptyRow()),
      PrubehQ(EmptyRow()),
      Zatizeni(EmptyRow()),
      TlakAktivni(EmptyRow()),
      TlakPasivni(EmptyRow()) {
  (void)registered;
  // The five rows must exist before this call, because SetDefaults ends in ClearResults, which
  // clears each of them.
  SetDefaults();
}

TZar1Posouzeni::~TZar1Posouzeni() = default;

// Resets options and input and then drops the results, since results computed for other options
// would no longer belong to the variant.
void TZar1Posouzeni::SetDefaults() {
  Volby = kMinimDimenzTlak;
  Kresba = kKreslitVyznamne | kSrafovat;
  VelikostPopisu = 4;
  SoucinitelRedukce = 1.0;
  VetknutaPata = true;
  Rezerva = 0.0;
  ClearResults();
}

// Touches only what a design produces. The options, the reduction factor, the toe choice and
// Rezerva stay, so a variant can be designed again with the same input. The rows are emptied in
// place, not replaced. Spocteno and Chyba both false mean neither computed nor failed.
void TZar1Posouzeni::ClearResults() {
  PridavnaHloubka = HloubkaVetknuti = DelkaVetknuti = Mmax = Qmax = 0.0;
  Spocteno = Chyba = false;
  Gradient = 0.0;
  for (TQLRadaBodu* row : {PrubehM.get(), PrubehQ.get(), Zatizeni.get(), TlakAktivni.get(), TlakPasivni.get()})
    row->Clear();
}

// Finds the first value outside its range and returns it with its range and name, or nothing when
// all fit. Single results come first, then the courses in the order listed, each point's depth
// before its value: a moment course with a bad value at its second point is reported before a
// shear course with a bad depth at its first. It does not raise, so the caller decides what a
// refusal means; Load makes it an exception.
std::optional<velt::TReadValue> TZar1Posouzeni::ResultOutOfRange() const {
  const struct {
    double Value;
    const char* Name;
  } results[] = {{PridavnaHloubka, "přídavná hloubka vetknutí"}, {HloubkaVetknuti, "hloubka vetknutí"},
                 {DelkaVetknuti, "délka vetknutí"},             {Mmax, "největší ohybový moment"},
                 {Qmax, "největší posouvající síla"},           {Gradient, "hydraulický gradient"}};
  for (const auto& r : results)
    if (!kZar1PrubehRange.Holds(r.Value)) return velt::TReadValue{r.Value, kZar1PrubehRange, r.Name};
  // A point above the top or beyond any depth left the courses at depths the others do not
  // reach, and the report's table then asked one of them for a value outside it.
  const struct {
    const TQLRadaBodu& Row;
    const char* Depth;
    const char* Value;
  } courses[] = {{*PrubehM, "hloubka bodu průběhu momentů", "ohybový moment"},
                 {*PrubehQ, "hloubka bodu průběhu posouvajících sil", "posouvající síla"},
                 {*Zatizeni, "hloubka bodu zatížení stěny", "zatížení stěny"},
                 {*TlakAktivni, "hloubka bodu aktivního tlaku", "aktivní tlak"},
                 {*TlakPasivni, "hloubka bodu pasivního tlaku", "pasivní tlak"}};
  for (const auto& c : courses)
    for (std::int32_t i = c.Row.GetBaseIndex(); i <= c.Row.GetLastIndex(); ++i) {
      const TBodRady p = c.Row.GetPoint(i);
      if (!kZar1HloubkaRange.Holds(p.X)) return velt::TReadValue{p.X, kZar1HloubkaRange, c.Depth};
      if (!kZar1PrubehRange.Holds(p.Y)) return velt::TReadValue{p.Y, kZar1PrubehRange, c.Value};
    }
  return std::nullopt;
}

// All five setters take the row over and turn null into an empty row. They check no ranges;
// ResultOutOfRange does that for the whole variant.
void TZar1Posouzeni::SetPrubehM(std::unique_ptr<TQLRadaBodu> Row) { SetRow(PrubehM, std::move(Row)); }
void TZar1Posouzeni::SetPrubehQ(std::unique_ptr<TQLRadaBodu> Row) { SetRow(PrubehQ, std::move(Row)); }
void TZar1Posouzeni::SetZatizeni(std::unique_ptr<TQLRadaBodu> Row) { SetRow(Zatizeni, std::move(Row)); }
void TZar1Posouzeni::SetTlakAktivni(std::unique_ptr<TQLRadaBodu> Row) { SetRow(TlakAktivni, std::move(Row)); }
void TZar1Posouzeni::SetTlakPasivni(std::unique_ptr<TQLRadaBodu> Row) { SetRow(TlakPasivni, std::move(Row)); }

void TZar1Posouzeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Volby = ReadByte(Stream);
  Kresba = ReadByte(Stream);
  VelikostPopisu = ReadInteger(Stream);
  SoucinitelRedukce = ReadReal(Stream);
  // The drawing's frame offers three label sizes and sets its margins by them.
  velt::RequireInRange({{static_cast<double>(VelikostPopisu), velt::kLabelSizeRange, "velikost popisu", 0},
                        {SoucinitelRedukce, kZar1RedukceRange, "Součinitel redukce pasivního tlaku"}});
  VetknutaPata = ReadBoolean(Stream);
  // Rezerva stands between the results in the stream, although ClearResults does not treat it as
  // one; its place must be kept.
  for (double* value : {&PridavnaHloubka, &HloubkaVetknuti, &DelkaVetknuti, &Rezerva, &Mmax, &Qmax})
    *value = ReadReal(Stream);
  // Each slot gets a new row object, so rows fetched from the variant before loading are no longer
  // valid.
  for (std::unique_ptr<TQLRadaBodu>* row : {&PrubehM, &PrubehQ, &Zatizeni, &TlakAktivni, &TlakPasivni})
    *row = ReadRow(Stream);
  // The version test comes before the read, and && skips the read when it fails. A version 0
  // stream therefore gives false for both flags without consuming bytes that belong to the next
  // object; version 1 has the flags but no gradient, which becomes 0.
  Spocteno = version >= 1 && ReadBoolean(Stream);
  Chyba = version >= 1 && ReadBoolean(Stream);
  Gradient = version >= 2 ? ReadReal(Stream) : 0.0;
  // The first result outside its range, named as the print names it, refuses the file.
  if (const std::optional<velt::TReadValue> outside = ResultOutOfRange())
    throw velt::EValueOutOfRange(velt::OutOfRangeReason(*outside));
}

void TZar1Posouzeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  // The current version is written together with all the fields, so Load takes the branches for
  // flags and gradient according to this number. A new field belongs at the end, with a higher
  // version and a test in Load.
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Volby);
  WriteByte(Stream, Kresba);
  WriteInteger(Stream, VelikostPopisu);
  WriteReal(Stream, SoucinitelRedukce);
  WriteBoolean(Stream, VetknutaPata);
  for (double value : {PridavnaHloubka, HloubkaVetknuti, DelkaVetknuti, Rezerva, Mmax, Qmax})
    WriteReal(Stream, value);
  for (const TQLRadaBodu* row : {PrubehM.get(), PrubehQ.get(), Zatizeni.get(), TlakAktivni.get(), TlakPasivni.get()})
    WriteRadaBodu(Stream, row);
  WriteBoolean(Stream, Spocteno);
  WriteBoolean(Stream, Chyba);
  WriteReal(Stream, Gradient);
}

std::unique_ptr<TVeltObject> TZar1Posouzeni::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // The owner is not among the stored fields, so it is set separately. The copy refers to the same
  // list but is not added to it here.
  if (auto* variant = dynamic_cast<TZar1Posouzeni*>(copy.get())) variant->Owner = Owner;
  return copy;
}

// ---- Variant list ------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1PosouzeniList, TWRCollection)

TZar1PosouzeniList::TZar1PosouzeniList() {
  (void)registered;
  SetBaseIndex(1);
  Tisknout = true;
  // Clear also sets Aktualni, which has no value before this call.
  Clear();
}

void TZar1PosouzeniList::Clear() {
  TWRCollection::Clear();
  // Variants count from 1, so 0 means that none is current. The print flag Tisknout is left as it
  // was.
  Aktualni = 0;
}

TVeltObject* TZar1PosouzeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZar1Posouzeni> item = velt::ReadObjectAs<TZar1Posouzeni>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam variant výpočtu neobsahuje žádnou variantu");
  // The stream does not hold the owner, so each variant read gets this list. Until the release
  // below, the smart pointer frees the variant if anything throws; after it, the caller owns the
  // raw pointer.
  item->Owner = this;
  return item.release();
}

void TZar1PosouzeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  // Variants are numbered from 1 in the frame's tabs and the report.
  if (GetBaseIndex() != 1)
    throw EReadError("Chyba čtení: varianty výpočtu číslované od " + std::to_string(GetBaseIndex()));
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Aktualni = ReadInteger(Stream);
  // Version 0 has no print flag; such a list is printed, the same as a new one.
  Tisknout = version >= 1 ? ReadBoolean(Stream) : true;
}

void TZar1PosouzeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Aktualni);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TZar1PosouzeniList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The list also offers its children. The cast selects the IReportChildren part of the object; a
  // plain pointer to the list could address a different base class.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

// The list has no text of its own and reports success. The variants' text comes from the outputs
// that GetItem hands out.
velt::com::HRESULT TZar1PosouzeniList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TZar1PosouzeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = PosouzeniText(1); });
}

// Counts all variants, including those without an output, so a walker must expect GetItem to
// succeed with a null item.
velt::com::HRESULT TZar1PosouzeniList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TZar1PosouzeniList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    // The report counts children from 0 and the list from its base: child 0 is variant 1, child 2
    // is variant 3. A variant without an output leaves the null set above.
    TZar1Posouzeni* variant = GetPosouzeni(Index + GetBaseIndex());
    // The output is a counted object: the walker releases what it is handed.
    if (variant->Vystup) {
      variant->Vystup->AddRef();
      *Item = variant->Vystup.Get();
    }
  });
}
