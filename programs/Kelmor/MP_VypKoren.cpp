/*
 * Turns a case's method number and parameters, together with soil values handed in by the caller,
 * into the bearing capacity of a micropile root. Capacity only returns the number; the fields F
 * and Vyhovuje are left for its caller to fill. Load and Store have to keep one field order, and
 * Load refuses a method outside the five, so a loaded case does not reach the default branch of
 * Capacity. The list creates its cases from the stream through ReadItem.
 */
#include "MP_VypKoren.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

namespace {

// Runs once during static initialisation; the constructor mentions the flag merely so that it
// counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kMPVypKorenTextUnit, &MPVypKorenTextBase);
  RegisterPersistentClasses({TMPVypKoren::StaticClass(), TMPVypKorenList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(MPVypKorenTextBase + N); }

}  // namespace

std::int32_t MPVypKorenTextBase = 0;

std::string GetMetodaKorenName(std::int32_t Metoda) {
  switch (Metoda) {
    case mkBazant: return "Metoda Bažant";
    case mkBowles: return "Metoda Bowles";
    case mkZweck: return "Metoda Zweck";
    case mkLittlejohn: return "Metoda Littlejohn";
    case mkLizzi: return "Metoda Lizzi";
    default: RaiseInternalError("MP_VypKoren", 1);
  }
}

double LizziPsi(double Dk) {
  struct TPoint {
    double Dk, Psi;
  };
  static constexpr TPoint kTable[] = {{0.1, 1.0}, {0.15, 0.9}, {0.2, 0.85}, {0.25, 0.8}};
  if (Dk < kTable[0].Dk) return kTable[0].Psi;
  // Dk = 0.12 lies in the first interval and gives 1.0 - 0.1 * 0.02 / 0.05 = 0.96. A diameter
  // equal to a point, such as 0.15, fails the strict comparison, starts the next interval and gets
  // that point's own 0.9.
  for (std::size_t i = 1; i < std::size(kTable); ++i)
    if (Dk < kTable[i].Dk) {
      const TPoint& a = kTable[i - 1];
      const TPoint& b = kTable[i];
      return a.Psi + (b.Psi - a.Psi) * (Dk - a.Dk) / (b.Dk - a.Dk);
    }
  return kTable[std::size(kTable) - 1].Psi;
}

// ---- Case --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPVypKoren, TTLDimenzace)

TMPVypKoren::TMPVypKoren() {
  (void)registered;
  SetDefaults();
}

void TMPVypKoren::SetDefaults() {
  Rezerva = 0;
  Tisknout = true;
  Metoda = mkBazant;
  Parametr1 = Parametr2 = Parametr3 = 0;
  F = 0;
  Vyhovuje = false;
  if (Checks) Checks->Clear();
}

// Areas in m² times stresses in kPa give kN. With S = 2, Sigma = 100, C = 10 and Fi of 30 degrees
// (passed in radians), Bažant gives 115.5, Bowles 57.7 + 16 = 73.7 and Zweck 86.6 kN.
double TMPVypKoren::Capacity(const TMPKorenSoil& Soil, double Dk) const {
  const double t = std::tan(Soil.Fi), s = std::sin(Soil.Fi);
  switch (Metoda) {
    case mkBazant: return Soil.S * Soil.Sigma * t;
    case mkBowles: return Soil.S * Soil.Sigma * (1 - s) * t + 0.8 * Soil.S * Soil.C;
    case mkZweck: return Soil.S * Soil.Sigma * t * (1 + (1 - s)) / 2;
    case mkLittlejohn: return Soil.S * Parametr2;
    case mkLizzi: return Soil.S * Parametr1 * LizziPsi(Dk);
    default: RaiseInternalError("MP_Base", 1);
  }
}

void TMPVypKoren::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Metoda = ReadInteger(Stream);
  velt::RequireInRange({{static_cast<double>(Metoda), {mkBazant, mkLizzi}, "Metoda výpočtu", 0}});
  Parametr1 = ReadDouble(Stream);
  Parametr2 = ReadDouble(Stream);
  Parametr3 = ReadDouble(Stream);
  // A parameter its entry could not have taken is a damaged file, whether the method shows it or not.
  velt::RequireInRange({{Parametr1, kTlakRange, "Prům. mezní plášť. tření"},
                        {Parametr2, kTlakRange, "Velikost injekčního tlaku"},
                        {Parametr3, kDelkaRange, "pomDouble3"}});
  ReadChecks(Stream);
}

void TMPVypKoren::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Metoda);
  WriteDouble(Stream, Parametr1);
  WriteDouble(Stream, Parametr2);
  WriteDouble(Stream, Parametr3);
  WriteChecks(Stream);
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPVypKorenList, TTLDimenzaceList)

TVeltObject* TMPVypKorenList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TMPVypKoren> item = velt::ReadObjectAs<TMPVypKoren>(Stream, Context);
  // An empty item is refused here, so the list never receives a null case from this reader. On
  // success the caller takes over ownership.
  if (!item) throw EReadError("Chyba čtení: seznam případů kořene neobsahuje žádný případ");
  return item.release();
}

velt::com::HRESULT TMPVypKorenList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(4); });
}
