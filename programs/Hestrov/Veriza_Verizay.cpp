/*
 * Stores, sorts, copies and reports the horizontal reinforcement layers of a stage and computes
 * their design strength. A layer's stream holds neither its material nor its links to other
 * stages, so reading leaves those pointers null and the owner attaches the materials by position.
 * For that reason a list is read in its stored order and sorted later through Resort. Copying a
 * layer also passes through the stream, after which the material pointer is set by hand. The
 * report prints a geometry table and a strength table, the second taking its design values from
 * DesignStrength with the soil at each layer's End.
 */
#include "Veriza_Verizay.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "Veriza_Base.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>

// Starts at the constant 0 before any dynamic initialisation, so a value written through its
// address during the registration below is not overwritten afterwards.
std::int32_t VerizaVerizayTextBase = 0;

namespace {

// Names this unit in internal errors. Codes 1 to 4 mean a grain class out of range, 5, 6, 8 and 9
// a service life out of range, and 10 a layer without material.
constexpr char kUnit[] = "Veriza_Verizay";

// Runs while this unit's globals are initialised. Reset and the list's constructor mention the
// constant just so that it counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVerizaVerizayTextUnit, &VerizaVerizayTextBase);
  RegisterPersistentClasses({TQLVerizaa::StaticClass(), TQLVerizayList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VerizaVerizayTextBase + N); }

// The higher layer first; equal heights compare equal.
int CompareHeight(const TVeltObject* A, const TVeltObject* B) {
  // The casts are unchecked, so the list may hold nothing but TQLVerizaa. Heights are compared
  // exactly, without a tolerance: 2.001 goes before 2.0.
  const double a = static_cast<const TQLVerizaa*>(A)->Start.Y, b = static_cast<const TQLVerizaa*>(B)->Start.Y;
  if (a > b) return -1;
  if (a < b) return 1;
  return 0;
}

// The grain-size factor G of a material type by the soil's d50 class (0-6), with Rt in kN/m.
double GrainFactor(std::int32_t Type, std::int32_t Grain, double Rt) {
  // Rows: types 2, 3, 4 and the geotextile row of types 5 to 7; columns the classes 0 to 6.
  static const double kFixed[4][7] = {{1.1, 1.17, 1.22, 1.33, 1.28, 1.33, 1.45},
                                      {1.1, 1.22, 1.28, 1.4, 1.33, 1.4, 1.5},
                                      {1.1, 1.1, 1.15, 1.3, 1.2, 1.3, 1.4},
                                      {1.1, 1.1, 1.2, 1.35, 1.25, 1.35, 1.45}};
  // The group serves just the error code: type 1 gives code 2, type 3 gives code 3 and type 6
  // gives code 4.
  const std::int32_t group = Type <= 1 ? 0 : (Type <= 3 ? 1 : 2);
  // Also protects the kFixed lookups below, which index by Grain without a further check.
  if (Grain < 0 || Grain > 6) RaiseInternalError(kUnit, group == 0 ? Type + 1 : group + 2);
  switch (Type) {
    // The limit is strict, so an Rt of exactly 35 still takes the higher factor. The default
    // covers classes 3 and 5, where the strength makes no difference.
    case 0: {
      const bool strong = Rt > 35.0;
      switch (Grain) {
        case 0:
        case 1: return strong ? 1.05 : 1.1;
        case 2: return strong ? 1.1 : 1.15;
        case 4: return strong ? 1.1 : 1.2;
        case 6: return 1.4;
        default: return 1.3;
      }
    }
    // Same scheme with the limit at 300: class 2 gives 1.35 for Rt = 300 and 1.14 for Rt = 301.
    // Classes 3 and 5 fall to the default.
    case 1: {
      const bool strong = Rt > 300.0;
      switch (Grain) {
        case 0: return 1.1;
        case 1: return strong ? 1.1 : 1.17;
        case 2:
        case 4: return strong ? 1.14 : 1.35;
        case 6: return 1.5;
        default: return 1.4;
      }
    }
    case 2: return kFixed[0][Grain];
    case 3: return kFixed[1][Grain];
    case 4: return kFixed[2][Grain];
    default: return kFixed[3][Grain];
  }
}

}  // namespace

// ---- Reinforcement --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQLVerizaa, TVeltObject)

void TQLVerizaa::Reset() {
  (void)registered;
  Flags = 0;
  Next = Prev = nullptr;
  SnapToTerrain = true;
  Start = End = velt::TXYPt{0, 0};
  Rezerva1 = 0;
  Material = nullptr;
  EffectiveWidth = 1.0;
  PullOut = 0.8;
  DirectShear = 1.0;
  // The constructor calls Reset after the member initialisers, so a new layer starts with these
  // two unset, not with the 0 of the declaration.
  Rezerva5 = Rezerva6 = UnsetDouble();
  Name.clear();
}

// The horizontal distance is the full length because both ends lie at one height. The absolute
// value lets a layer run either way: from 2 to 10 and from 10 to 2 both give 8.
double TQLVerizaa::Length() const { return std::fabs(End.X - Start.X); }

void TQLVerizaa::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  Name = ReadString(Stream);
  SnapToTerrain = ReadBoolean(Stream);
  Start.X = ReadReal(Stream);
  Start.Y = ReadReal(Stream);
  End.X = ReadReal(Stream);
  End.Y = ReadReal(Stream);
  // The values are read in the order of this list, which must match the order in Store; a swap
  // here would load numbers into the wrong fields unnoticed as long as they fit the ranges.
  for (double* value : {&Rezerva1, &EffectiveWidth, &Rezerva2, &Rezerva3, &Rezerva4, &PullOut, &DirectShear,
                        &Rezerva5, &Rezerva6})
    *value = ReadReal(Stream);
  // Pointers are not in the stream. Clearing them keeps an object that is loaded again from
  // holding on to its former material or neighbours.
  Next = Prev = nullptr;
  Material = nullptr;
  RequireEntriesInRange();
}

void TQLVerizaa::RequireEntriesInRange() const {
  // End.Y is missing here on purpose: the equality test below ties it to Start.Y, which is
  // checked.
  velt::RequireInRange({{Start.X, kBodRange, "Počátek X"},
                        {Start.Y, kBodRange, "Výška Z"},
                        {End.X, kBodRange, "konec výztuhy X"},
                        {EffectiveWidth, kSirkaRange, "Efektivní šířka"},
                        {PullOut, kKoeficientRange, "Koef. redukce únosnosti na vytržení"},
                        {DirectShear, kKoeficientRange, "Únos. na usmyknutí tanφa / tanφ"}});
  // An exact comparison is enough, as both heights are read as stored and not computed.
  if (End.Y != Start.Y) throw EReadError("Chyba čtení: výztuž není vodorovná.");
}

void TQLVerizaa::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  WriteString(Stream, Name);
  WriteBoolean(Stream, SnapToTerrain);
  for (double value : {Start.X, Start.Y, End.X, End.Y, Rezerva1, EffectiveWidth, Rezerva2, Rezerva3, Rezerva4,
                       PullOut, DirectShear, Rezerva5, Rezerva6})
    WriteReal(Stream, value);
}

// The copy shares the document's material instead of duplicating it. Next and Prev stay null,
// because a copy pointing at the original's neighbours would corrupt the chain between stages.
std::unique_ptr<TVeltObject> TQLVerizaa::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  static_cast<TQLVerizaa*>(copy.get())->Material = Material;
  return copy;
}

std::unique_ptr<TQLVerizaa> TQLVerizaa::CloneVerizaa() const {
  return std::unique_ptr<TQLVerizaa>(static_cast<TQLVerizaa*>(Clone(0).release()));
}

// Divides Rt by the factors for service life, grain size and environment. Example: type 1, Rt 100,
// life 1, grain class 2, environment class 0 gives l = 1.7, g = 1.35, e = 1.1, so 100 / 2.5245 =
// 39.61 kN/m.
double DesignStrength(const TVerizaMaterial& Material, const TQLZemina* Soil) {
  if (!Soil) return 0.0;
  const double rt = Material.Pevnost;
  const std::int32_t type = Material.TypVyrobku, life = Material.Zivotnost;
  double l = 1.0, g = 1.0, e = 1.0;
  if (type >= 0 && type <= 7) {
    static const double kLife[3][3] = {{1.5, 1.7, 2.0}, {1.5, 2.25, 2.7}, {3.0, 4.5, 5.4}};
    const std::int32_t group = type <= 1 ? 0 : (type <= 3 ? 1 : 2);
    if (life < 0 || life > 2) RaiseInternalError(kUnit, group == 0 ? type + 5 : group + 7);
    l = kLife[group][life];
    // Class 0 reduces the strength of types 0 to 7, class 2 just that of types 0 to 3; other
    // combinations keep e at 1.
    const std::int32_t ph = Soil->ChemizmusProstredi;
    if (ph == 0)
      e = 1.1;
    else if (ph == 2 && type <= 3)
      e = 1.15;
    g = GrainFactor(type, Soil->VelikostZrn_d50, rt);
  }
  // No factor is below 1, so the divisor cannot be zero and a positive Rt is not raised.
  return rt / (l * g * e);
}

double DesignStrength(const TQLVerizaa& Layer, const TQLZemina* Soil) {
  // The dereference below relies on this call not returning. Callers have to test Material first,
  // as the report does.
  if (!Layer.Material) RaiseInternalError(kUnit, 10);
  return DesignStrength(*Layer.Material, Soil);
}

// ---- List -----------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQLVerizayList, TWRCollection)

TQLVerizayList::TQLVerizayList(TVerizaBase* ABase) : Base(ABase) {
  (void)registered;
  SetCompare(CompareHeight);
  Tisknout = true;
}

// The caller takes ownership of the returned item. A null item is refused because sorting and the
// report dereference each item without a test.
TVeltObject* TQLVerizayList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLVerizaa> item = velt::ReadObjectAs<TQLVerizaa>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam výztuží obsahuje prázdnou položku");
  return item.release();
}

void TQLVerizayList::Load(TStream& Stream, std::int32_t Context) {
  // The stored order is kept as read, since the stage's material indices follow it; the compare
  // comes back without re-sorting, and the stage re-sorts once the materials are attached.
  SetSorted(false);
  TWRCollection::Load(Stream, Context);
  // The stage, its frames and the report count the reinforcements from 0, as the list was made.
  if (GetBaseIndex() != 0)
    throw EReadError("Chyba čtení: seznam výztuží číslovaný od " + std::to_string(GetBaseIndex()));
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  SetCompare(CompareHeight);
}

void TQLVerizayList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TVeltObject> TQLVerizayList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  auto* list = static_cast<TQLVerizayList*>(copy.get());
  list->Base = Base;
  // Materials are matched by index, which relies on the copy holding its layers in the same order
  // as this list.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex() && list->ValidIndex(i); ++i)
    list->GetVerizaa(i)->Material = GetVerizaa(i)->Material;
  return copy;
}

void TQLVerizayList::Resort() {
  // A list in order stays as it is: the sort does not keep layers of one height in their order,
  // and a stage's copy is matched to its original by position.
  bool ordered = true;
  // Equal heights count as ordered: 5, 3, 3, 1 is left alone, while 5, 3, 4 is sorted. An empty or
  // one-item list skips the loop and stays as it is.
  for (std::int32_t i = GetBaseIndex(); ordered && i < GetLastIndex(); ++i)
    ordered = CompareHeight(GetItem(i), GetItem(i + 1)) <= 0;
  if (ordered) return;
  SetSorted(false);
  SetSorted(true);
}

velt::com::HRESULT TQLVerizayList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TQLVerizayList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TQLVerizayList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc || GetCount() == 0) return;
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    auto num = [](double v) { return velt::FloatToFixedStr(6, 2, v); };
    WriteOutputHeading(Doc, OutText(2));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(6);
    const char* widths[] = {"1234", "123456789", "123456789", "123456789", "123456789", "123456789012345"};
    for (std::int32_t c = 0; c < 6; ++c) Doc->SetColumn(c, widths[c], c == 5 ? AlignLeft : AlignRight, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), OutText(4), OutText(5), OutText(6), OutText(13), OutText(14)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(8), "[m] ", "[m] ", "[m] ", "[m]  ", ""});
    Doc->EndHeader();
    // The list counts from 0 and the printed numbers from 1. The strength table numbers its rows
    // the same way, so a number means the same layer in both.
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TQLVerizaa& v = *GetVerizaa(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i + 1), num(v.Start.Y), num(v.Start.X), num(v.End.X), num(v.Length()),
                            v.Material ? " " + v.Material->Nazev : OutText(9)});
    }
    Doc->EndTable();
    Doc->WriteParagraph("");

    // The soil comes from the document's current stage. Without a document, stage or soil the
    // design strength of a layer with material prints as 0.00.
    const TVerizaFaze* stage = Base ? Base->GetAktVerizaFaze() : nullptr;
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(4);
    const char* widths2[] = {"1234", "123456789012", "123456789012345", "123456789012345"};
    for (std::int32_t c = 0; c < 4; ++c) Doc->SetColumn(c, widths2[c], AlignRight, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), OutText(15), OutText(10), OutText(11)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(8), "[m]   ", "[kN/m]   ", "[kN/m]   "});
    Doc->EndHeader();
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TQLVerizaa& v = *GetVerizaa(i);
      std::string rt = OutText(12), rtd = OutText(12);
      // Layers without material keep the dashes; the test also keeps DesignStrength from raising
      // its internal error.
      if (v.Material) {
        rt = num(v.Material->Pevnost) + "  ";
        rtd = num(DesignStrength(v, stage ? stage->SoilAt(v.End) : nullptr)) + "  ";
      }
      velt::WriteReportRow(Doc, velt::kOutputBlack, {std::to_string(i + 1), num(v.EffectiveWidth) + "  ", rt, rtd});
    }
    Doc->EndTable();
    Doc->WriteParagraph("");
  });
}
