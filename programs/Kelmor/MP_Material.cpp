/*
 * Holds the grout and the tube steel as COM objects and carries them through the stream and into
 * the report. The constructor picks both by the application's country; afterwards a load replaces
 * them, while resetting the record does not. The report gets names and numbers through the helpers
 * of velt::mp, which query the interface they need on each call.
 */
#include "MP_Material.h"

#include "ComUtils.h"
#include "KVSysUtils.h"
#include "MP_Supp.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Norma.h"
#include "Ql_Material.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kMPMaterialTextUnit, &MPMaterialTextBase);
  RegisterPersistentClass(TMPMaterial::StaticClass());
  return true;
}();

}  // namespace

std::int32_t MPMaterialTextBase = 0;

VELT_DEFINE_CLASS(TMPMaterial, TMPZaznam)

TMPMaterial::TMPMaterial() {
  (void)registered;
  DefaultConcreteForCountry(velt::GetAppCountry(), Beton);
  DefaultSteelForCountry(velt::GetAppCountry(), Ocel);
  // Resets only the inherited fields, so the two materials have to be chosen separately above.
  SetDefaults();
}

std::string TMPMaterial::OwnText(std::int32_t N) const { return velt::ReportText(MPMaterialTextBase + N); }

void TMPMaterial::Load(TStream& Stream, std::int32_t Context) {
  LoadZaznam(Stream, Context);
  // Only stored materials come back: a class id that is no material is a read error.
  try {
    // Grout first, then steel: the stream order Store writes. Swapping the two in one place only
    // would put each material into the other's field.
    for (auto* material : {&Beton, &Ocel}) velt::ReadMaterial(Stream, *material, velt::TMaterialUse::Modulus);
  } catch (const velt::com::ComError&) {
    throw EReadError("Chyba čtení: materiál mikropiloty nelze načíst");
  }
}

void TMPMaterial::Store(TStream& Stream, std::int32_t Context) const {
  StoreZaznam(Stream, Context);
  velt::TStreamAdapter adapter(Stream);
  for (const auto* material : {&Beton, &Ocel}) WritePersistObject(&adapter, material->Get());
}

void TMPMaterial::WriteOutput(velt::report::IVeltVystup& Doc) const {
  namespace mp = velt::mp;
  auto line = [&](const std::string& Text) { velt::com::OleCheck(Doc.WriteLine(Text.c_str())); };
  // Only the unit's text comes from the shared unit objects here. The numbers are printed as the
  // material returns them, without conversion, so 20 appears as 20.00 behind three blanks in a
  // field of eight.
  const std::string strength = " " + mp::UnitText(mp::kUnitStrength, "MPa");
  const std::string modulus = " " + mp::UnitText(mp::kUnitModulus, "MPa");
  WriteOutputHeading(&Doc, OwnText(2));
  line(OwnText(3) + mp::MaterialName(Beton.Get()));
  line(OwnText(4) + mp::Fixed(mp::ConcreteStrength(Beton.Get()), 8, 2) + strength);
  line(OwnText(5) + mp::Fixed(mp::ConcreteTensileStrength(Beton.Get()), 8, 2) + strength);
  line(OwnText(6) + mp::Fixed(mp::MaterialModulus(Beton.Get()), 8, 2) + modulus);
  line("");
  line(OwnText(7) + mp::MaterialName(Ocel.Get()));
  line(OwnText(8) + mp::Fixed(mp::SteelStrength(Ocel.Get()), 8, 2) + " " + mp::UnitText(mp::kUnitSteel, "MPa"));
  line(OwnText(9) + mp::Fixed(mp::MaterialModulus(Ocel.Get()), 8, 2) + modulus);
  line("");
}
