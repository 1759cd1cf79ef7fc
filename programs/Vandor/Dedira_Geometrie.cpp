/*
 * Keeps the beam as an ordered list of segments laid end to end from an origin, and derives its
 * geometry from their lengths and sections. UpdatePositions is the single place that computes
 * rectangle areas, moments of inertia, corners and the beam's two ends. The length and the report
 * heading rely on its last run, so it has to follow a change of origin, length or section. Loading
 * reads the fields in the order storing wrote them, checks the entered ones and then derives the
 * rest again.
 */
#include "Dedira_Geometrie.h"

#include "ComUtils.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "Ql_Material.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

std::int32_t DediraGeometrieTextBase = 0;

namespace {

// The text unit receives the address of the base number, so Text adds it at each call instead of
// keeping a copy.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDediraGeometrieTextUnit, &DediraGeometrieTextBase);
  RegisterPersistentClasses({TDediraUsek::StaticClass(), TDediraUsekList::StaticClass()});
  return true;
}();

std::string Text(std::int32_t N) { return velt::ReportText(DediraGeometrieTextBase + N); }

// Answers an empty pointer when there is no material or it lacks the interface; the getters below
// then return 0 or an empty name.
velt::com::ComPtr<velt::materials::IMaterialBase> BaseOf(const velt::com::ComPtr<velt::com::IUnknown>& Material) {
  velt::com::ComPtr<velt::materials::IMaterialBase> base;
  if (Material) Material->QueryInterface(velt::materials::IMaterialBase::iid(), base.PutVoid());
  return base;
}

}  // namespace

VELT_DEFINE_CLASS(TDediraUsek, TVeltObject)

TDediraUsek::TDediraUsek() {
  (void)registered;
  DefaultConcreteForCountry(velt::GetAppCountry() & 0xFFFF, Material);
}

double TDediraUsek::GetE() const {
  double v = 0;
  if (auto base = BaseOf(Material)) base->GetModulus(&v);
  return v;
}

double TDediraUsek::GetG() const {
  double v = 0;
  if (auto base = BaseOf(Material)) base->GetShearModulus(&v);
  return v;
}

double TDediraUsek::GetUnitWeight() const {
  double v = 0;
  if (auto base = BaseOf(Material)) base->GetUnitWeight(&v);
  return v;
}

std::string TDediraUsek::GetMaterialName() const {
  std::string name;
  if (auto base = BaseOf(Material)) base->GetName(&name);
  return name;
}

void TDediraUsek::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Marks = ReadMarks(Stream);
  // The order is the stream format and must match the list in Store, reserves included.
  for (double* v : {&Delka, &B, &H, &A, &I, &Rezerva1, &Rezerva2}) *v = ReadDouble(Stream);
  Obdelnik = ReadBoolean(Stream);
  for (TXYPt& p : Rohy) {
    p.X = ReadReal(Stream);
    p.Y = ReadReal(Stream);
  }
  velt::ReadMaterial(Stream, Material, velt::TMaterialUse::Elastic);
  // Named and written as the segment's entries caption and show them (lengths in three decimals).
  velt::RequireInRange({{Delka, kDelkaRange, "Délka úseku", 3},
                        {B, kRozmerRange, "Šířka průřezu", 3},
                        {H, kRozmerRange, "Výška průřezu", 3}});
  // A general section's A and I are entered; a rectangle's follow from b and h (UpdatePositions).
  if (!Obdelnik) velt::RequireInRange({{A, kPlochaRange, "Plocha průřezu"}, {I, kMomentSetrvacnostiRange, "Mom. setrvačnosti"}});
}

void TDediraUsek::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteMarks(Stream, Marks);
  for (double v : {Delka, B, H, A, I, Rezerva1, Rezerva2}) WriteDouble(Stream, v);
  WriteBoolean(Stream, Obdelnik);
  for (const TXYPt& p : Rohy) {
    WriteReal(Stream, p.X);
    WriteReal(Stream, p.Y);
  }
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Material.Get());
}

VELT_DEFINE_CLASS(TDediraUsekList, TWRCollection)

TDediraUsekList::TDediraUsekList() {
  (void)registered;
  // Items are numbered from 1, which is why the loops run from GetBaseIndex to GetLastIndex rather
  // than from 0.
  SetBaseIndex(1);
  Add(std::make_unique<TDediraUsek>());
  UpdatePositions();
}

TVeltObject* TDediraUsekList::ReadItem(TStream& Stream, std::int32_t Context) {
  // The raw pointer passes ownership of the segment to the caller.
  return velt::ReadObjectExpecting(Stream, TDediraUsek::StaticClass(), Context).release();
}

void TDediraUsekList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // Has to come before UpdatePositions, which dereferences the segments without a null test.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (!GetItem(i)) throw EReadError("Chyba čtení: seznam úseků obsahuje prázdnou položku");
  Tisknout = ReadBoolean(Stream);
  Pocatek.X = ReadReal(Stream);
  Pocatek.Y = ReadReal(Stream);
  StartX = ReadDouble(Stream);
  EndX = ReadDouble(Stream);
  Rezerva = ReadDouble(Stream);
  // The placement as its entries take it, within the length quantity's bound; what follows from
  // it and from the segments is derived again rather than taken as stored.
  velt::RequireInRange({{Pocatek.X, {-velt::kLengthLimit, velt::kLengthLimit}, "Levý dolní roh nosníku X"},
                        {Pocatek.Y, {-velt::kLengthLimit, velt::kLengthLimit}, "Levý dolní roh nosníku Z"}});
  UpdatePositions();
}

void TDediraUsekList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, Pocatek.X);
  WriteReal(Stream, Pocatek.Y);
  WriteDouble(Stream, StartX);
  WriteDouble(Stream, EndX);
  WriteDouble(Stream, Rezerva);
}

// Walks the segments with s as the running distance from the origin. With the origin at X = 1 and
// lengths 4 and 3, the segments span 1 to 5 and 5 to 8, so EndX becomes 8. A general section keeps
// its entered A and I.
void TDediraUsekList::UpdatePositions() {
  double s = 0;
  const double x0 = Pocatek.X, z0 = Pocatek.Y;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TDediraUsek& u = *GetUsek(i);
    if (u.Obdelnik) {
      // For b = 0.3 and h = 0.5 this gives A = 0.15 and I = 0.003125.
      u.A = u.B * u.H;
      u.I = u.B * u.H * u.H * u.H / 12;
    }
    // Corner order is left at z0, left at z0 + H, right at z0, right at z0 + H; EndX below depends
    // on index 2 being a right corner.
    u.Rohy = {TXYPt{x0 + s, z0}, TXYPt{x0 + s, z0 + u.H}, TXYPt{x0 + s + u.Delka, z0},
              TXYPt{x0 + s + u.Delka, z0 + u.H}};
    s += u.Delka;
  }
  StartX = x0;
  EndX = GetCount() > 0 ? GetUsek(GetLastIndex())->Rohy[2].X : x0;
}

double TDediraUsekList::WidthAt(double X) const {
  if (GetCount() == 0) RaiseInternalError("Dedira_Geometrie", 1, "žádný úsek");
  double end = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    end += GetUsek(i)->Delka;
    // The strict comparison gives a joint to the segment on its right: X = 4 falls in the second
    // one.
    if (end > X) return GetUsek(i)->B;
  }
  return GetUsek(GetLastIndex())->B;
}

double TDediraUsekList::MaxHeight() const {
  double h = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) h = std::max(h, GetUsek(i)->H);
  return h;
}

// Taken from the derived ends, so it is 0 for an empty list and lags behind edited lengths until
// UpdatePositions runs.
double TDediraUsekList::Length() const { return std::fabs(EndX - StartX); }

std::string TDediraUsekList::ReportTitle() const { return Text(1); }

void TDediraUsekList::WriteReport(velt::report::IVeltVystup* Doc) const {
  using velt::dedira::Num;
  WriteOutputHeading(Doc, Text(2) + Num(Length()) + Text(3));
  std::vector<std::vector<std::string>> rows;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TDediraUsek& u = *GetUsek(i);
    rows.push_back({Num(u.Delka) + "   ", u.Obdelnik ? Num(u.B) : "    - ", u.Obdelnik ? Num(u.H) : "    - ",
                    Num(u.A, 4, 10), Num(u.I, 6, 10), " " + u.GetMaterialName()});
  }
  const auto r = velt::report::AlignRight;
  velt::dedira::WriteTable(Doc, {"12345678901", "123456", "123456", "12345678901", "12345678901", "123456789012333333"},
                           {r, r, r, r, r, velt::report::AlignLeft},
                           {{Text(4), Text(5), Text(6), Text(12), Text(13), Text(7)},
                            {Text(8), Text(9), Text(9), Text(10), Text(11), " "}},
                           rows);
}
