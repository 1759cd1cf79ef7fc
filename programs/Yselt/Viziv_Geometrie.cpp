/*
 * Stores the abutment's dimensions, checks them against the ranges of their entries, reports them
 * and derives footing width and wing limits from them. Load fills the fields and then calls
 * RequireEntryRanges, so a damaged job is refused before its geometry is used. Wing data exist
 * twice, left and right, and VizivWingFields picks the set that applies to the wing type. The
 * length limits and the range check share DelkaKridel and one tolerance, so they agree on what
 * still fits between the wings.
 */
#include "Viziv_Geometrie.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <utility>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVizivGeometrieTextUnit, &VizivGeometrieTextBase);
  RegisterPersistentClasses({TVizivGeometrie::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VizivGeometrieTextBase + N); }
std::string F(double V, int W, int D) { return velt::FloatToFixedStr(W, D, V); }

}  // namespace

std::int32_t VizivGeometrieTextBase = 0;

VELT_DEFINE_CLASS(TVizivGeometrie, TVeltObject)

TVizivGeometrie::TVizivGeometrie() {
  (void)registered;
  SetDefaults();
}

void TVizivGeometrie::SetDefaults() {
  Rezerva = 0;
  Tisknout = true;
  Rez.TypOpery = 3;
  VizivSetDefaultDimensions(Rez);
  SirkaZakladu = 5.4;
  SirkaOpery = 5.0;
  TypKridla = kZavesenaSym;
  a1L = a1P = a2L = a2P = v1L = v1P = v2L = v2P = sL = sP = 2.0;
  d1L = d1P = 1.2;
  d2L = d2P = 0.8;
  tL = tP = 0.4;
  SirkaZeminy = 1.2;
  RedukVyskaProDimenzaciL = RedukVyskaProDimenzaciP = 1.0;
  RedukProDimenzaciL = RedukProDimenzaciP = false;
  DobetonovatKOpere = true;
}

namespace {

// The section's stored reals in their stored order.
template <class R>
auto StoredReals(R& r) {
  // Pointers are returned so that the one list serves both Load, which writes through them, and
  // Store, which reads through them. Reordering or inserting an entry shifts the values that
  // follow it in a stored job. The pointers are valid only as long as r is.
  return std::array{&r.k1, &r.k2, &r.k3, &r.k4, &r.k5, &r.k6, &r.k7, &r.k8, &r.k9, &r.k10, &r.k11, &r.s1,
                    &r.RezervaReal1, &r.RezervaReal2};
}

}  // namespace

void TVizivGeometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  for (double* v : StoredReals(Rez)) *v = ReadReal(Stream);
  // The shape type comes after the section's reals in the stream, so the reals are read before it
  // is known which of them the type uses.
  Rez.TypOpery = ReadInteger(Stream);
  SirkaZakladu = ReadReal(Stream);
  SirkaOpery = ReadReal(Stream);
  TypKridla = ReadInteger(Stream);
  for (double* v : {&a1L, &a1P, &a2L, &a2P, &v1L, &v1P, &v2L, &v2P, &sL, &sP, &d1L, &d1P, &d2L, &d2P, &tL, &tP,
                    &SirkaZeminy, &RedukVyskaProDimenzaciL, &RedukVyskaProDimenzaciP})
    *v = ReadReal(Stream);
  RedukProDimenzaciL = ReadBoolean(Stream);
  RedukProDimenzaciP = ReadBoolean(Stream);
  DobetonovatKOpere = ReadBoolean(Stream);
  // An unknown shape type would leave the stages without an outline: the entry ranges refuse it first.
  RequireEntryRanges();
}

// The order matters: the two types are checked first because the later limits branch on them, and
// the footing length is checked before it serves as the upper limit of the abutment length.
void TVizivGeometrie::RequireEntryRanges() const {
  // A value its entry could not have taken is a damaged file, not an abutment to draw.
  velt::RequireInRange({{static_cast<double>(Rez.TypOpery), {1, 4}, "typ opěry", 0},
                        {static_cast<double>(TypKridla), {kZavesenaSym, kBezKridel}, "typ křídel", 0}});
  // The back-face dimensions a type does not use are 0 or what an earlier type left.
  const double* const section[] = {&Rez.k1, &Rez.k2, &Rez.k3, &Rez.k4, &Rez.k5,  &Rez.k6,
                                   &Rez.k7, &Rez.k8, &Rez.k9, &Rez.k10, &Rez.k11, &Rez.s1};
  static constexpr const char* kSectionNames[] = {"k1", "k2", "k3", "k4", "k5",  "k6",
                                                  "k7", "k8", "k9", "k10", "k11", "s1"};
  const std::int32_t type = Rez.TypOpery;
  for (std::int32_t i = 0; i < 12; ++i) {
    // k1 to k8 and s1 count for every type, k9 and k11 from type 2 up, k10 for type 3 alone. A
    // used dimension must meet its own range, an unused one may also be 0: k9 = 0 passes for type
    // 1, but for type 2 it is below the least 0.05 and is refused.
    const bool used = i < 8 || i == 11 || (type >= 2 && (i == 8 || i == 10)) || (type == 3 && i == 9);
    velt::RequireInRange({{*section[i], used ? RezRange(i) : kRozmerOdNulyRange, kSectionNames[i]}});
  }
  velt::RequireInRange({{SirkaOpery, kSirkaOperyRange, "Délka opěry"}, {SirkaZakladu, kRozmerRange, "Délka základu"}});
  velt::RequireInRange({{SirkaOpery, {kSirkaOperyRange.Min, SirkaZakladu}, "Délka opěry"}});
  // The wings leave the earth pressure a length of its own.
  velt::RequireInRange({{SirkaOpery, {NejmensiSirkaOpery(TypKridla), SirkaZakladu}, "Délka opěry"}});
  // Both wings' fields, whichever type shows them: each came from its entry or its default.
  const std::pair<double, const char*> fromZero[] = {{a1L, "a1 (levé křídlo)"}, {a1P, "a1 (pravé křídlo)"},
                                                     {a2L, "a2 (levé křídlo)"}, {a2P, "a2 (pravé křídlo)"},
                                                     {v1L, "v1 (levé křídlo)"}, {v1P, "v1 (pravé křídlo)"},
                                                     {v2L, "v2 (levé křídlo)"}, {v2P, "v2 (pravé křídlo)"}};
  // Zero is allowed here because a suspended wing may have no sloped part; WriteReport then prints
  // its total sizes only.
  for (const auto& [v, Caption] : fromZero) velt::RequireInRange({{v, kRozmerOdNulyRange, Caption}});
  const std::pair<double, const char*> dimensions[] = {
      {sL, "s (levé křídlo)"},   {sP, "s (pravé křídlo)"},   {d1L, "d1 (levé křídlo)"},
      {d1P, "d1 (pravé křídlo)"}, {d2L, "d2 (levé křídlo)"}, {d2P, "d2 (pravé křídlo)"},
      {tL, "t (levé křídlo)"},   {tP, "t (pravé křídlo)"},   {SirkaZeminy, "b"},
      {RedukVyskaProDimenzaciL, "Reduk. délka spáry pro dimenzaci (levé křídlo)"},
      {RedukVyskaProDimenzaciP, "Reduk. délka spáry pro dimenzaci (pravé křídlo)"}};
  for (const auto& [v, Caption] : dimensions) velt::RequireInRange({{v, kRozmerRange, Caption}});
}

void TVizivGeometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  TVizivRez r = Rez;
  // The order has to stay that of Load: the section's reals, the shape type, the two lengths, the
  // wing type, the wing values and the three flags.
  for (double* v : StoredReals(r)) WriteReal(Stream, *v);
  WriteInteger(Stream, Rez.TypOpery);
  WriteReal(Stream, SirkaZakladu);
  WriteReal(Stream, SirkaOpery);
  WriteInteger(Stream, TypKridla);
  for (double v : {a1L, a1P, a2L, a2P, v1L, v1P, v2L, v2P, sL, sP, d1L, d1P, d2L, d2P, tL, tP, SirkaZeminy,
                   RedukVyskaProDimenzaciL, RedukVyskaProDimenzaciP})
    WriteReal(Stream, v);
  WriteBoolean(Stream, RedukProDimenzaciL);
  WriteBoolean(Stream, RedukProDimenzaciP);
  WriteBoolean(Stream, DobetonovatKOpere);
}

double TVizivGeometrie::FootingWidth() const {
  const TVizivRez& r = Rez;
  const double b = VizivBatterRun(r);
  switch (r.TypOpery) {
    case 1:
    case 2:
    case 4: return b + r.k4 + r.k5 + r.k8 + r.k6;
    // For type 3 the k11 part lies within the other widths and is taken off once. With k4 = 0.5,
    // k5 = 1.0, k8 = 0.4, k11 = 0.3, k6 = 1.0 and a batter run of 0.4 the width is 3.0, where the
    // other types would give 3.3.
    case 3: return r.k4 + r.k5 + r.k8 - r.k11 + r.k6 + b;
    default: RaiseInternalError("Viziv_Geometrie", 1, "neznámý typ opěry");
  }
}

double VizivFootingWidth(const TVizivGeometrie& Geometry) { return Geometry.FootingWidth(); }

TVizivWing VizivWingFields(const TVizivGeometrie& g, bool Left) {
  // A symmetric type yields the left fields even when the right side is asked for, as the right
  // ones may still hold values from an earlier asymmetric type.
  const bool left = Left || g.TypKridla == TVizivGeometrie::kZavesenaSym ||
                    g.TypKridla == TVizivGeometrie::kRovnobeznaSym;
  // The values are matched to TVizivWing by position alone. Nine of them are doubles, so two
  // swapped entries would still compile.
  if (left) return {g.a1L, g.a2L, g.v1L, g.v2L, g.sL, g.d1L, g.d2L, g.tL, g.RedukVyskaProDimenzaciL, g.RedukProDimenzaciL};
  return {g.a1P, g.a2P, g.v1P, g.v2P, g.sP, g.d1P, g.d2P, g.tP, g.RedukVyskaProDimenzaciP, g.RedukProDimenzaciP};
}

velt::com::HRESULT TVizivGeometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] { WriteReport(Doc); });
}

velt::com::HRESULT TVizivGeometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

void TVizivGeometrie::WriteReport(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  auto line = [&](std::int32_t Text, double V, int W) {
    Doc->WriteLine((OutText(Text) + F(V, W, 2) + OutText(3)).c_str());
  };
  line(2, SirkaOpery, 7);
  line(4, SirkaZakladu, 7);
  // This must return before the heading below: texts 5 to 8 name wing types 0 to 3, and 5 +
  // kBezKridel would be 9, the label of the earth-loaded length.
  if (TypKridla == kBezKridel) {
    line(9, SirkaZeminy, 7);
    Doc->WriteLine("");
    return;
  }
  Doc->WriteLine("");
  WriteOutputHeading(Doc, OutText(10) + OutText(5 + TypKridla));
  auto block = [&](bool Left) {
    const TVizivWing w = VizivWingFields(*this, Left);
    // The comparison relies on the two suspended types having the lowest numbers, 0 and 1.
    if (TypKridla <= kZavesenaAsym) {
      line(11, w.t, 6);
      line(12, w.a1 + w.a2, 6);
      line(13, w.v1 + w.v2, 6);
      // The split into straight and sloped parts is printed only if the slope has both a run and a
      // height above 1 mm. With the defaults the totals read 4.00 and 4.00, followed by a1 and v1
      // at 2.00 each.
      if (w.a2 > 0.001 && w.v2 > 0.001) {
        line(14, w.a1, 6);
        line(15, w.v1, 6);
      }
    } else {
      line(19, w.t, 6);
      line(12, w.s, 6);
      line(20, w.d1, 6);
      line(21, w.d2, 6);
    }
    if (w.Reduk) line(16, w.RedukVyska, 6);
  };
  if (TypKridla == kZavesenaSym || TypKridla == kRovnobeznaSym) {
    block(true);
  } else {
    Doc->WriteLine(OutText(17).c_str());
    block(true);
    Doc->WriteLine("");
    Doc->WriteLine(OutText(18).c_str());
    block(false);
  }
  Doc->WriteLine("");
}

namespace {

// Sums of lengths typed with their decimals compare equal to a length typed as their sum.
constexpr double kLengthTolerance = 1e-9;

}  // namespace

double TVizivGeometrie::DelkaKridel(std::int32_t Type) const {
  switch (Type) {
    case kZavesenaSym:
    case kRovnobeznaSym: return 2 * tL;
    case kZavesenaAsym:
    case kRovnobeznaAsym: return tL + tP;
    default: return SirkaZeminy;
  }
}

double TVizivGeometrie::NejmensiSirkaOpery(std::int32_t Type) const {
  const double loaded = Type == kBezKridel ? 0.0 : kNejmensiZatizenaDelka;
  // The tolerance lowers the limit so that rounding does not refuse an exact fit: 0.1 + 0.2 + 0.05
  // comes out slightly above 0.35 in binary. With the default symmetric wings the limit is 2 * 0.4
  // + 0.05 = 0.85. Without wings nothing is added, since DelkaKridel already returns the loaded
  // length.
  return std::max(kSirkaOperyRange.Min, DelkaKridel(Type) + loaded - kLengthTolerance);
}

double TVizivGeometrie::NejvetsiTloustkaKridla(bool Right) const {
  // Here the tolerance is added, not subtracted, so that a thickness at this limit also passes
  // NejmensiSirkaOpery.
  const double free = SirkaOpery - kNejmensiZatizenaDelka + kLengthTolerance;
  // In an asymmetric pair the other wing's thickness is taken off, hence tL for the right wing. An
  // abutment of 5.0 leaves 4.95: with the other wing at 0.4 this one may take 4.55, while
  // symmetric wings may take 2.475 each.
  if (TypKridla == kZavesenaAsym || TypKridla == kRovnobeznaAsym) return free - (Right ? tL : tP);
  return free / 2;
}
