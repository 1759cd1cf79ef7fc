/*
 * Provides the elastic stress formulas for footings and the settlement records with their list. A
 * record owns three diagrams that exist from construction on; SetDefaults, ClearResults and Store
 * use them without a null check, so Load never lets a null one in. SetDefaults resets inputs and
 * results, while ClearResults empties only what belongs to a single load. The stress functions
 * keep no state and are independent of the records.
 */
#include "Vudid_2MS.h"

#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <numbers>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudid2MSTextUnit, &Vudid2MSTextBase);
  RegisterPersistentClasses({TVudid_2MS::StaticClass(), TVudid_2MSList::StaticClass()});
  return true;
}();

constexpr double kPi = std::numbers::pi;

}  // namespace

std::int32_t Vudid2MSTextBase = 0;

// ---- Stress formulas -----------------------------------------------------------------------------

namespace velt::footing {

// For a = b = z = 1, R is 1.732, the arctangent 0.5236 and the second term 0.5774, which gives
// 0.1752 q. With a and b above 0, z = 0 makes the arctangent pi/2 and the result q/4, the share of
// one corner.
double CornerStressUniform(double a, double b, double z, double q) {
  const double R = std::sqrt(a * a + b * b + z * z);
  return q / (2 * kPi) * (std::atan(a * b / (z * R)) + a * b * z / R * (1 / (a * a + z * z) + 1 / (b * b + z * z)));
}

// b must be above 0 because it divides. For a = b = z = 1 the result is 0.0666 p, and at z = 0 it
// is 0, as the load vanishes at this corner.
double CornerStressZeroEnd(double a, double b, double z, double p) {
  const double R = std::sqrt(a * a + b * b + z * z), sa = std::sqrt(a * a + z * z);
  return p / (2 * kPi) * ((R - sa) / sa * a * z / (b * R) + a * b * z / (R * (b * b + z * z)));
}

// Here too b must be above 0. For a = b = z = 1 the result is 0.1086 p, which with the 0.0666 p of
// the zero end makes the uniform 0.1752. Swapping a and b changes the result, since the load grows
// along b only.
double CornerStressPeak(double a, double b, double z, double p) {
  const double R = std::sqrt(a * a + b * b + z * z), sa = std::sqrt(a * a + z * z);
  return p / (2 * kPi) * (std::atan(a * b / (z * R)) + (R - sa) / b * a * z / (a * a + z * z));
}

// Gives p0 at z = 0 for r above 0, and 1 - 1/2^1.5 = 0.646 of p0 at a depth equal to the radius.
double CircleCentreStress(double r, double z, double p0) {
  return p0 * (1 - z * z * z / std::pow(r * r + z * z, 1.5));
}

}  // namespace velt::footing

// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudid_2MS, TVudidZaznam)

TVudid_2MS::TVudid_2MS(TVudid_2MSList* AOwner)
    : DiagramMSigmaOr(std::make_unique<TQLRadaBodu>()),
      DiagramSigmaOr(std::make_unique<TQLRadaBodu>()),
      DiagramSigmaZ(std::make_unique<TQLRadaBodu>()),
      Owner(AOwner) {
  (void)registered;
  // Needs the diagrams created in the initialiser list, as it clears them through their pointers.
  SetDefaults();
}

void TVudid_2MS::SetDefaults() {
  Rezerva = 0;
  if (Checks) Checks->Clear();
  Zatizeni = 0;
  Geostatika = kStavajiciTeren;
  RezervaB = false;
  Tuhy = OdlehnutiX = OdlehnutiY = true;
  HloubkaZony = Es = kx = ky = x_ = y_ = 0;
  s = sMaxY = sMinY = sMaxX = sMinX = sChar = sStred = 0;
  PomerExc = NatoceniY = NatoceniX = sMax = NatoceniYMax = NatoceniXMax = 0;
  for (TQLRadaBodu* row : {DiagramMSigmaOr.get(), DiagramSigmaOr.get(), DiagramSigmaZ.get()}) row->Clear();
  PasExcIgnorovana = false;
  Smer = 0;
}

// Leaves the inputs, Tuhy, PomerExc and the maxima sMax, NatoceniYMax and NatoceniXMax alone, so a
// refused load does not wipe out what other loads gave. Unlike SetDefaults it sets both contact
// flags to false.
void TVudid_2MS::ClearResults() {
  OdlehnutiX = OdlehnutiY = false;
  HloubkaZony = Es = kx = ky = x_ = y_ = 0;
  s = sMaxY = sMinY = sMaxX = sMinX = sChar = sStred = 0;
  NatoceniY = NatoceniX = 0;
  for (TQLRadaBodu* row : {DiagramMSigmaOr.get(), DiagramSigmaOr.get(), DiagramSigmaZ.get()}) row->Clear();
}

void TVudid_2MS::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Zatizeni = ReadInteger(Stream);
  Geostatika = ReadInteger(Stream);
  // Checked as soon as it is read, so a bad choice is refused before the results and diagrams are
  // replaced.
  velt::RequireInRange({{static_cast<double>(Geostatika), kGeostatikaRange, "Geostatické napětí v základové spáře", 0}});
  for (bool* v : {&RezervaB, &Tuhy, &OdlehnutiX, &OdlehnutiY}) *v = ReadBoolean(Stream);
  for (double* v : {&HloubkaZony, &Es, &kx, &ky, &x_, &y_, &s, &sMaxY, &sMinY, &sMaxX, &sMinX, &sChar, &sStred,
                    &PomerExc, &NatoceniY, &NatoceniX, &sMax, &NatoceniYMax, &NatoceniXMax})
    *v = ReadReal(Stream);
  for (std::unique_ptr<TQLRadaBodu>* row : {&DiagramMSigmaOr, &DiagramSigmaOr, &DiagramSigmaZ}) {
    std::unique_ptr<TQLRadaBodu> read = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
    // The old diagram is replaced only after this check, so the member stays non-null even when
    // reading fails.
    if (!read) throw EReadError("Chyba čtení: záznamu sedání chybí průběh napětí");
    *row = std::move(read);
  }
  ReadChecks(Stream);
  Smer = version >= 1 ? ReadDouble(Stream) : 0.0;
}

// Smer comes last because version-0 blocks end at the check marks; Load then sets it to 0.
// PasExcIgnorovana is not written.
void TVudid_2MS::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  for (std::int32_t v : {Rezerva, Zatizeni, Geostatika}) WriteInteger(Stream, v);
  for (bool v : {RezervaB, Tuhy, OdlehnutiX, OdlehnutiY}) WriteBoolean(Stream, v);
  for (double v : {HloubkaZony, Es, kx, ky, x_, y_, s, sMaxY, sMinY, sMaxX, sMinX, sChar, sStred, PomerExc, NatoceniY,
                   NatoceniX, sMax, NatoceniYMax, NatoceniXMax})
    WriteReal(Stream, v);
  for (const TQLRadaBodu* row : {DiagramMSigmaOr.get(), DiagramSigmaOr.get(), DiagramSigmaZ.get()})
    WriteObject(Stream, row, Context);
  WriteChecks(Stream);
  WriteDouble(Stream, Smer);
}

// Only the owner pointer is added here; the copy is not put into that list.
std::unique_ptr<TVeltObject> TVudid_2MS::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  static_cast<TVudid_2MS&>(*copy).Owner = Owner;
  return copy;
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudid_2MSList, TVudidZaznamList)

TVudid_2MSList::TVudid_2MSList() : TVudidZaznamList(Vudid2MSTextBase) { (void)registered; }

// An empty entry is refused, so the list gets no null record from a stream. Ownership passes to
// the caller at release.
TVeltObject* TVudid_2MSList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVudid_2MS> item = velt::ReadObjectAs<TVudid_2MS>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam záznamů sedání neobsahuje žádný záznam");
  item->SetOwner(this);
  return item.release();
}
