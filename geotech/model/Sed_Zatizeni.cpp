/*
 * Reads, writes and tabulates foundation loads, and reduces two pairs of load components to one
 * signed main load. Each load carries its moments twice, in the old and the entered sign
 * convention; reading an old record fills the second set from the first. Store writes both sets as
 * they stand, so code that changes one moment must change its twin too. The report table prints
 * from the old set. ResolveMainLoad works on bare numbers and touches no load object.
 */
#include "Sed_Zatizeni.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"
#include "HXGeom2D.h"

#include <cmath>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kSedZatizeniTextUnit, &SedZatizeniTextBase);
  RegisterPersistentClasses({TSedZatizeni::StaticClass(), TSedZatizeniList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(SedZatizeniTextBase + N); }

}  // namespace

std::int32_t SedZatizeniTextBase = 0;

VELT_DEFINE_CLASS(TSedZatizeni, TVeltObject)
VELT_DEFINE_CLASS(TSedZatizeniList, TWRCollection)

void TSedZatizeni::SetDefaults() {
  (void)registered;
  Flags = 0;
  Nazev.clear();
  N = MyOld = MxOld = Hx = Hy = Mx = My = 0;
  Vypoctove = true;
  ExtraValues.fill(0);
  ExtraInts.fill(0);
}

void TSedZatizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Nazev = ReadString(Stream);
  // The order is that of the file, MyOld before MxOld; Store lists the same five in the same
  // order.
  for (double* f : {&N, &MyOld, &MxOld, &Hx, &Hy}) *f = ReadReal(Stream);
  Vypoctove = ReadBoolean(Stream);
  // Version 0 ends after Vypoctove, so the entered moments are derived from the old ones: MxOld =
  // 10 and MyOld = 5 give Mx = 10 and My = -5.
  if (version >= 1) {
    Mx = ReadReal(Stream);
    My = ReadReal(Stream);
    for (double& v : ExtraValues) v = ReadReal(Stream);
    for (std::int32_t& v : ExtraInts) v = ReadInteger(Stream);
  } else {
    Mx = MxOld;
    My = -MyOld;
    ExtraValues.fill(0);
    ExtraInts.fill(0);
  }
  RequireEntryRanges();
}

// Load calls this with Pile false, so a negative N passes there; the code that knows the load
// belongs to a pile has to call it again with true.
void TSedZatizeni::RequireEntryRanges(bool Pile) const {
  velt::RequireInRange({{N, Pile ? kSilaPilotyRange : kSilaRange, "Síla N"},
                        {Hx, kSilaRange, "Síla Hx"},
                        {Hy, kSilaRange, "Hy"},
                        {Mx, kMomentRange, "Ohyb. moment Mx"},
                        {My, kMomentRange, "My"},
                        {MxOld, kMomentRange, "Ohyb. moment Mx"},
                        {MyOld, kMomentRange, "My"}});
}

void TSedZatizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteString(Stream, Nazev);
  for (double f : {N, MyOld, MxOld, Hx, Hy}) WriteReal(Stream, f);
  WriteBoolean(Stream, Vypoctove);
  WriteReal(Stream, Mx);
  WriteReal(Stream, My);
  for (double v : ExtraValues) WriteReal(Stream, v);
  for (std::int32_t v : ExtraInts) WriteInteger(Stream, v);
}

velt::com::HRESULT TSedZatizeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TSedZatizeniList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc || GetCount() == 0) return;
    WriteOutputHeading(Doc, OutText(1));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(7);
    Doc->SetColumn(0, "123456789801234567", velt::report::AlignLeft, 0);
    Doc->SetColumn(1, "123456789", velt::report::AlignLeft, 0);
    Doc->SetColumn(2, "123456789", velt::report::AlignRight, 0);
    for (std::int32_t c = 3; c < 7; ++c) Doc->SetColumn(c, "12345678", velt::report::AlignRight, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(2), OutText(3), OutText(4), OutText(5), OutText(6), OutText(7), OutText(8)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "", "[kN]", "[kNm]", "[kNm]", "[kN]", "[kN]"});
    Doc->EndHeader();
    const auto number = [](double Value) { return velt::FloatToFixedStr(5, 2, Value); };
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TSedZatizeni* z = GetItem(i);
      // The sign of MyOld is turned back for print: a stored -5 appears as 5, the moment as
      // entered. Names are cut to 20 characters.
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {velt::FirstChars(z->Nazev, 20), z->Vypoctove ? OutText(9) : OutText(10), number(z->N),
                            number(z->MxOld), number(-z->MyOld), number(z->Hx), number(z->Hy)});
    }
    Doc->EndTable();
    Doc->WriteParagraph("");
  });
}

namespace velt {

void ResolveMainLoad(std::int32_t Mode, double A, double B, double C, double D, double& S, double& P) {
  // The direction of a pair (u, v): the angle of the point (v, -u) from the origin.
  const auto theta = [](double U, double V) { return velt::PtAngle(TXYPt{0, 0}, TXYPt{V, -U}) * M_PI / 180.0; };
  const double e = theta(C, D), f = theta(A, B);
  // With e the direction of (C, D), this equals |A*C + B*D| divided by the length of (C, D). For
  // the pairs (3, 4) and (3, 4) it gives 25 / 5 = 5.
  P = std::fabs(B * std::cos(e) - A * std::sin(e));
  S = std::sqrt(C * C + D * D);
  if (C + D < -1e-6) S = -S;
  // From here on S is at least 1e-6 in size, so the tests S < 1e-6 below hold just for a negative
  // S; a vanishing second pair counts as positive.
  if (std::fabs(S) < 1e-6) S = 0.001;
  // A negative S turns the sign of P round. Two equal pairs (3, 4) give S = 5, P = 5; two equal
  // pairs (-3, -4) give S = -5, P = -5.
  if (std::fabs(e - f) <= M_PI / 2 + 1e-6)
    P = S < 1e-6 ? -P : P;
  else
    P = S < 1e-6 ? P : -P;
  // Example: (A, B) = (3, -1) and (C, D) = (-1, 2) give S = 2.236 and P = -2.236. A + B = 2 is
  // positive while P is negative, so mode 1 answers S = -2.236 and P = 2.236.
  if (Mode == 1 && ((A + B < -1e-6 && P > 1e-6) || (A + B > -1e-6 && P < 1e-6))) {
    S = -S;
    P = -P;
  }
}

}  // namespace velt
