#include "QL_ZeminaRanges.h"

#include "FClasses.h"

#include <charconv>
#include <system_error>

namespace velt {

namespace {

// Soil dialog's ranges, by kind; moduli in MPa, unit weights in kN/m3, angles in degrees.
constexpr double kMaxModulus = 1e6;
const ZeminaParamRange kEntryRanges[] = {
    {kZeminaFrictionKind, &TQLZemina::fi, 0.01, 80, "úhel vnitřního tření φ"},
    {8, &TQLZemina::c, 0, 10000, "soudržnost c"},
    {10, &TQLZemina::delta_a, -60, 60, "třecí úhel aktivní δa"},
    {11, &TQLZemina::delta_p, -60, 60, "třecí úhel pasivní δp"},
    {12, &TQLZemina::gama, 0, 100, "objemová tíha γ", false},
    {14, &TQLZemina::gama_sat, 0, 100, "objemová tíha saturované zeminy γsat"},
    {15, &TQLZemina::m, 0, 0.5, "koeficient strukturní pevnosti m"},
    {16, &TQLZemina::sigma_c, 0.01, 10000, "pevnost v prostém tlaku σc"},
    {21, &TQLZemina::Edef, 0.05, kMaxModulus, "modul přetvárnosti Edef"},
    {22, &TQLZemina::Eoed, 0.05, kMaxModulus, "oedometrický modul Eoed"},
    {23, &TQLZemina::ny, 0.05, 0.49, "Poissonovo číslo ν"},
    {26, &TQLZemina::Porovitost, 0, 1, "pórovitost n"},
    {27, &TQLZemina::gama_sk, 10, 50, "měrná hmotnost skeletu γs"},
};

// Whether the soil dialog leaves the edit of Kind enabled for the soil's choices.
bool EntryAsks(const TQLZemina& Soil, const ZeminaParamSet& Set, int Kind) {
  switch (Kind) {
    case 7:
    case 8: return Set != zemina_sets::SpreadFooting() || !Soil.GetHornina();
    case 14: return Soil.GetVztlak10();
    case 16: return Soil.GetHornina();
    case 21: return !Soil.GetZadavatEoed();
    case 22: return Soil.GetZadavatEoed();
    case 23: return Set != zemina_sets::EarthPressure() || !Soil.GetNesoudrzna();
    case 26:
    case 27: return !Soil.GetVztlak10();
    default: return true;
  }
}

std::string NumberText(double Value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, Value);
  return error == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace

const ZeminaParamRange& ZeminaEntryRange(int Kind) {
  for (const ZeminaParamRange& r : kEntryRanges)
    if (r.Kind == Kind) return r;
  RaiseInternalError("QL_ZeminaRanges", 1);
}

const ZeminaParamRange* ZeminaValueOutOfRange(const TQLZemina& Soil, const ZeminaParamSet& Set) {
  if (Set.Has(35)) return nullptr;
  for (const ZeminaParamRange& r : kEntryRanges) {
    if (!Set.Has(r.Kind) || !EntryAsks(Soil, Set, r.Kind)) continue;
    const double v = Soil.*r.Field;
    if (!((r.IncludeMin ? v >= r.Min : v > r.Min) && v <= r.Max)) return &r;
  }
  return nullptr;
}

std::string ZeminaRangeMessage(const TQLZemina& Soil, std::int32_t Number, const ZeminaParamRange& Range) {
  return "Zemina č. " + std::to_string(Number) + " (" + Soil.Nazev + "): " + Range.Name + " = " +
         NumberText(Soil.*Range.Field) + " leží mimo povolený rozsah " + NumberText(Range.Min) + " až " +
         NumberText(Range.Max) + (Range.IncludeMin ? "." : " (" + NumberText(Range.Min) + " vyloučeno).");
}

}  // namespace velt
