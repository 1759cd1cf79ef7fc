/*
 * Finds the critical force of a bar on elastic bedding and keeps, loads and stores the section
 * checks that use it. MikropCriticalForce is a pure function: it touches no case, and its caller
 * copies the results over. Load and Store walk the same fourteen numbers in the same order, which
 * is the stream's format, so a change in one needs the same change in the other.
 */
#include "MP_VypPrurez.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <numbers>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kMPVypPrurezTextUnit, &MPVypPrurezTextBase);
  RegisterPersistentClasses({TMPVypPrurez::StaticClass(), TMPVypPrurezList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(MPVypPrurezTextBase + N); }

constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

}  // namespace

std::int32_t MPVypPrurezTextBase = 0;

// With D = 100, K = 100, E * I = 0.625 and a span of 5 m, kD is 10 MN/m² and m = 3.18. Three
// half-waves need 5035 kN and four 5531 kN, so Ncr = 5035 kN and Lcr = 1.11 m.
TMPCriticalForce MikropCriticalForce(bool KloubKloub, double Lp, double Lk, double D, double K, double E, double I) {
  TMPCriticalForce c;
  const double L = Lp + Lk / 2;
  const double kD = D * K / 1000;
  const double EI = E * I;
  // The length over which the half-waves form: L between two pins, 2 lp for the other case.
  const double span = KloubKloub ? L : 2 * Lp;
  c.m = std::sqrt(span * span * std::sqrt(kD / EI) / kPi2);
  c.m1 = std::trunc(c.m);
  c.m2 = c.m1 + 1;
  // Raised only after m2 is set: for m = 0.6 both candidates become one half-wave, and ncr never
  // divides by zero.
  if (c.m1 < 1) c.m1 = 1;
  auto ncr = [&](double j) { return j * j * kPi2 * 1000 * EI / (span * span) + 1000 * kD * span * span / (kPi2 * j * j); };
  c.Ncr1 = ncr(c.m1);
  c.Ncr2 = ncr(c.m2);
  c.Ncr = std::min(c.Ncr1, c.Ncr2);
  c.Lcr = std::sqrt(kPi2 * EI * 1000 / c.Ncr);
  // Takes effect only in the case that is not pinned at both ends, where the span 2 Lp can exceed
  // L; between two pins the bedding can only shorten Lcr below L.
  if (c.Lcr > L) c.Lcr = L;
  return c;
}

// ---- Case --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPVypPrurez, TTLDimenzace)

TMPVypPrurez::TMPVypPrurez() {
  (void)registered;
  SetDefaults();
}

void TMPVypPrurez::SetDefaults() {
  Rezerva = 0;
  Tisknout = Priznak2 = KloubKloub = true;
  Real1 = 1.0;
  Lcr = Real3 = m = Real5 = A = E = I = 0;
  k = 100.0;
  Ncr1 = Ncr2 = Ncr = m1 = m2 = 0;
  U = 0;
  Vyhovuje = false;
  if (Checks) Checks->Clear();
}

void TMPVypPrurez::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Priznak2 = ReadBoolean(Stream);
  KloubKloub = ReadBoolean(Stream);
  for (double* v : {&Real1, &Lcr, &Real3, &m, &Real5, &A, &E, &I, &k, &Ncr1, &Ncr2, &Ncr, &m1, &m2})
    *v = ReadDouble(Stream);
  // A modulus its entry could not have taken is a damaged file.
  velt::RequireInRange({{k, kKRange, "Modul reakce prostředí"}});
  ReadChecks(Stream);
}

void TMPVypPrurez::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Priznak2);
  WriteBoolean(Stream, KloubKloub);
  for (double v : {Real1, Lcr, Real3, m, Real5, A, E, I, k, Ncr1, Ncr2, Ncr, m1, m2}) WriteDouble(Stream, v);
  WriteChecks(Stream);
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPVypPrurezList, TTLDimenzaceList)

TVeltObject* TMPVypPrurezList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TMPVypPrurez> item = velt::ReadObjectAs<TMPVypPrurez>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam posouzení průřezů neobsahuje žádné posouzení");
  return item.release();
}

velt::com::HRESULT TMPVypPrurezList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
