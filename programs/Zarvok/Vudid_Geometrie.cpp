/*
 * Keeps the footing's geometry: its defaults, its versioned stream form, the range checks on its
 * entries, its concrete volume and its section of the report. Load starts from the defaults and
 * leaves through RequireEntryRanges whichever version it reads, and Store writes the same fields
 * in the same order. TypVudid picks the volume formula and the heading of the report, while the
 * separate flag Pas picks the strip layout, so the two have to agree. Totals and overhangs are
 * stored side by side, and whoever changes one must update the other.
 */
#include "Vudid_Geometrie.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudidGeometrieTextUnit, &VudidGeometrieTextBase);
  RegisterPersistentClass(TVudidGeometrie::StaticClass());
  return true;
}();

// N counts from 1 within this unit; the base shifts it to the unit's own block of texts.
std::string OutText(std::int32_t N) { return velt::ReportText(VudidGeometrieTextBase + N); }

}  // namespace

std::int32_t VudidGeometrieTextBase = 0;

VELT_DEFINE_CLASS(TVudidGeometrie, TVeltObject)

void TVudidGeometrie::SetDefaults() {
  (void)registered;
  Rezerva = 0;
  Tisknout = true;
  // The default totals match their parts: 0.8 + 0.4 + 0.8 = 2.0 here and 0.6 + 0.4 + 0.6 = 1.6 for
  // y.
  x = 2.0;
  y = 1.6;
  ax = bx = 0.8;
  cx = 0.4;
  ay = by = 0.6;
  cy = 0.4;
  t = 0.4;
  hz = 2.0;
  d = 1.2;
  DelkaPasu = 10.0;
  Alfa = 0.0;
  gama_Nadlozi = 20.0;
  gama_m_Vudid = 1.1;
  gama_m_Nadlozi = 1.3;
  Rd = 0.0;
  Pas = Excentricka = RdPocitat = false;
  BodyPudorys.fill(TXYPt{0.0, 0.0});
  TypVudid = 0;
  tv = 0.4;
  Rezerva1 = Rezerva2 = 0.3;
  avx = bvx = avy = bvy = 0.3;
  Prumer_d = 2.0;
  Prumer_dv = 1.0;
  PrumerSloupu = 0.5;
  BodyStupen.fill(TXYPt{0.0, 0.0});
}

void TVudidGeometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  // Gives the fields an older version lacks a defined value: version 0 stops before Pas, version 1
  // before TypVudid, which then stays 0. The early exits below check these defaults along with
  // what was read.
  SetDefaults();
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  for (double* v : {&x, &y, &ax, &bx, &cx, &ay, &by, &cy, &t, &hz, &d, &Alfa, &gama_Nadlozi, &gama_m_Vudid,
                    &gama_m_Nadlozi, &Rd})
    *v = ReadReal(Stream);
  Excentricka = ReadBoolean(Stream);
  RdPocitat = ReadBoolean(Stream);
  for (TXYPt& p : BodyPudorys) p = ReadXYPoint(Stream);
  if (version < 1) {
    RequireEntryRanges();
    return;
  }
  Pas = ReadBoolean(Stream);
  DelkaPasu = ReadReal(Stream);
  if (version < 2) {
    RequireEntryRanges();
    return;
  }
  TypVudid = ReadInteger(Stream);
  // Added after the file generation of extended reals: always eight bytes.
  for (double* v : {&tv, &Rezerva1, &Rezerva2, &avx, &bvx, &avy, &bvy, &Prumer_d, &Prumer_dv, &PrumerSloupu})
    *v = ReadDouble(Stream);
  for (TXYPt& p : BodyStupen) p = ReadXYPoint(Stream);
  RequireEntryRanges();
}

void TVudidGeometrie::RequireEntryRanges() const {
  RequirePointsInRange(BodyPudorys, "bod půdorysu");
  RequirePointsInRange(BodyStupen, "bod půdorysu stupně");
  // The columns are tested here before the totals' ranges are built from them further down: with
  // cx = 0.4, x may be 0.4 to 2000.4.
  velt::RequireInRange({{t, kRozmerRange, "Tloušťka základu t"},
                        {tv, kRozmerRange, "Tloušťka základu tv"},
                        {cx, kRozmerRange, "Rozměr sloupu cx"},
                        {cy, kRozmerRange, "Rozměr sloupu cy"},
                        {PrumerSloupu, kRozmerRange, "Průměr sloupu c"},
                        {Prumer_d, kRozmerRange, "Průměr dp"},
                        {Prumer_dv, kRozmerRange, "Průměr dvp"},
                        {hz, kHloubkaRange, "Hl. založení hz"},
                        {d, kHloubkaRange, "Hl. uprav. terénu d"},
                        {Alfa, kAlfaRange, "Natočení vudid α"},
                        {gama_Nadlozi, kGamaRange, "Obejm. tíha nadloží"},
                        {gama_m_Vudid, kSoucinitelRange, "Výp souč. vl. tíhy vudid"},
                        {gama_m_Nadlozi, kSoucinitelRange, "Výp souč. vl. tíhy nadl."},
                        {DelkaPasu, kDelkaPasuRange, "Délka pasu"},
                        {ax, kPresahRange, "ax", kPresahDecimals},
                        {bx, kPresahRange, "bx", kPresahDecimals},
                        {ay, kPresahRange, "ay", kPresahDecimals},
                        {by, kPresahRange, "by", kPresahDecimals},
                        {avx, kPresahRange, "avx"},
                        {bvx, kPresahRange, "bvx"},
                        {avy, kPresahRange, "avy"},
                        {bvy, kPresahRange, "bvy"}});
  // A total holds its column and at most both overhangs at their bound, as its entry takes it.
  velt::RequireInRange({{x, TotalRange(cx), "Celk. rozměr x"}, {y, TotalRange(cy), "Celk. rozměr y"}});
  // One of the seven types the frame offers.
  velt::RequireInRange({{static_cast<double>(TypVudid), {0, static_cast<double>(kStupnovitaKruhova)}, "typ vudid", 0}});
}

// Tests each value by itself; that x equals ax + cx + bx is not part of the answer.
bool TVudidGeometrie::PlanInRange() const {
  for (double v : {ax, bx, ay, by, avx, bvx, avy, bvy})
    if (!kPresahRange.Holds(v)) return false;
  return TotalRange(cx).Holds(x) && TotalRange(cy).Holds(y);
}

void TVudidGeometrie::KeepPlanInRange() {
  bool moved = false;
  for (double* v : {&ax, &bx, &ay, &by, &avx, &bvx, &avy, &bvy}) {
    // With cx = 0.4 and bx = 0.8, an ax of -0.1 becomes 0 and x is rebuilt as 1.2.
    const double kept = std::clamp(*v, kPresahRange.Min, kPresahRange.Max);
    if (kept != *v) moved = true;
    *v = kept;
  }
  // Leaves the totals exactly as entered when no overhang moved; summing them again could alter
  // their last digits.
  if (!moved) return;
  x = ax + cx + bx;
  y = ay + cy + by;
}

void TVudidGeometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  for (double v : {x, y, ax, bx, cx, ay, by, cy, t, hz, d, Alfa, gama_Nadlozi, gama_m_Vudid, gama_m_Nadlozi, Rd})
    WriteReal(Stream, v);
  WriteBoolean(Stream, Excentricka);
  WriteBoolean(Stream, RdPocitat);
  for (const TXYPt& p : BodyPudorys) WriteXYPoint(Stream, p);
  WriteBoolean(Stream, Pas);
  WriteReal(Stream, DelkaPasu);
  WriteInteger(Stream, TypVudid);
  // Load takes these with ReadDouble, so they must not go through WriteReal like the sizes above.
  for (double v : {tv, Rezerva1, Rezerva2, avx, bvx, avy, bvy, Prumer_d, Prumer_dv, PrumerSloupu})
    WriteDouble(Stream, v);
  for (const TXYPt& p : BodyStupen) WriteXYPoint(Stream, p);
}

double TVudidGeometrie::Volume() const {
  // A quarter of pi, so that multiplying by a diameter squared gives the area: 2.0 m gives about
  // 3.14 m2.
  const double circle = std::numbers::pi / 4.0;
  switch (TypVudid) {
    case kCentricka:
    case kExcentricka:
    // DelkaPasu does not enter: a strip with y = 1.0 yields the volume per metre of its length.
    case kPas: return x * y * t;
    case kStupnovitaCentricka:
    // The step has no stored totals, so its sides are summed from its overhangs and the column.
    // The default sizes give 2.0 * 1.6 * 0.4 = 1.28 for the slab and 1.0 * 1.0 * 0.4 = 0.4 for the
    // step, 1.68 m3 together.
    case kStupnovitaExcentricka: return x * y * t + (avx + cx + bvx) * (avy + cy + bvy) * tv;
    case kKruhova: return circle * Prumer_d * Prumer_d * t;
    case kStupnovitaKruhova: return circle * Prumer_d * Prumer_d * t + circle * Prumer_dv * Prumer_dv * tv;
    default: return 0.0;
  }
}

velt::com::HRESULT TVudidGeometrie::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interface is tried first; an identifier it does not answer goes on to the base
  // class.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TVudidGeometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

// A null Doc writes nothing, whereas GetTitle answers E_POINTER for a null target.
velt::com::HRESULT TVudidGeometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}

void TVudidGeometrie::WriteReport(velt::report::IVeltVystup* Doc) const {
  const std::string unit = OutText(6);
  auto line = [&](std::int32_t Text, double Value, const std::string& Unit) {
    Doc->WriteLine((OutText(Text) + velt::FloatToFixedStr(6, 2, Value) + Unit).c_str());
  };
  auto text = [&](std::int32_t Text) { Doc->WriteLine(OutText(Text).c_str()); };
  const double volume = Volume();
  WriteOutputHeading(Doc, OutText(2));
  // The flag decides before the type does, so a strip never reaches the switch below. It lists
  // DelkaPasu in place of y and leaves out cy.
  if (Pas) {
    text(23);
    line(24, DelkaPasu, unit);
    text(25);
    line(26, x, unit);
    line(27, t, unit);
    line(28, cx, unit);
    line(29, volume, OutText(30));
    if (Alfa > 1e-6) line(11, Alfa, OutText(12));
  } else {
    switch (TypVudid) {
      case kCentricka: text(3); break;
      case kExcentricka: text(4); break;
      case kStupnovitaCentricka: text(31); break;
      case kStupnovitaExcentricka: text(32); break;
      case kKruhova: text(33); break;
      case kStupnovitaKruhova: text(34); break;
      default: break;
    }
    // A circular footing has one diameter instead of two sides, and no turn is listed since
    // turning it changes nothing.
    if (IsCircular()) {
      line(35, Prumer_d, unit);
      line(8, t, unit);
      line(36, PrumerSloupu, unit);
      line(21, volume, OutText(22));
    } else {
      line(5, x, unit);
      line(7, y, unit);
      line(8, t, unit);
      line(9, cx, unit);
      line(10, cy, unit);
      line(21, volume, OutText(22));
      if (Alfa > 1e-6) line(11, Alfa, OutText(12));
    }
  }
  if (Excentricka) {
    // Distance from the column's centre to the slab's edge on the side of ax: 0.4 / 2 + 0.8 = 1.0
    // with the defaults, half of x and therefore centred.
    line(13, cx / 2 + ax, unit);
    if (!Pas) line(14, cy / 2 + ay, unit);
  }
  if (IsStepped()) {
    line(37, tv, unit);
    if (TypVudid == kStupnovitaKruhova) {
      line(38, Prumer_dv, unit);
    } else {
      line(39, avx + cx + bvx, unit);
      line(40, avy + cy + bvy, unit);
    }
  }
  Doc->WriteLine("");
  line(15, hz, unit);
  line(16, d, unit);
  line(17, gama_Nadlozi, OutText(18));
  line(19, gama_m_Vudid, "");
  line(20, gama_m_Nadlozi, "");
  Doc->WriteLine("");
}
