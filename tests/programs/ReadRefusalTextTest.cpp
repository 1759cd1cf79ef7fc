// A job refused on opening tells, on a line under the read error, which field it refused as the
// field's entry captions it, and writes the value and the range as the entry writes them: the
// damaged values of records of several programs and the message each gives.

#include "DS_Linie.h"
#include "DS_Texts.h"
#include "Dedira_Geometrie.h"
#include "FClasses.h"
#include "PlateTestMaterials.h"
#include "Rodid_Vypocet.h"
#include "Vudid_Geometrie.h"
#include "Zaruro_Material.h"

#include "DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The message the file side shows for what Read refuses; empty when it reads.
std::string Shown(const std::function<void()>& Read) {
  try {
    Read();
  } catch (const std::exception& e) {
    return velt::ReadErrorText(e);
  }
  return "";
}

// The message for the record's own stream read back.
std::string Reading(const TVeltObject& Record) {
  const std::string bytes = velt::test::ObjectBytes(Record);
  return Shown([&] {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    ReadObject(stream, 0);
  });
}

// A plate line carrying an own concrete of modulus Eb, as the line's reader checks it.
std::string PlateLineWithModulus(double Eb) {
  velt::materials::OwnMaterialValues v;
  v.name = "C";
  v.compressive = 25;
  v.tensile = 2.6;
  v.modulus = Eb;
  v.shear = 12500;
  velt::plate::TDSLinie line;
  line.Material = velt::plate::PlateOwnMaterial(v);
  return Shown([&] { line.RequireValuesInRange(); });
}

TEST(ReadRefusalText, NamesTheFieldAndWritesTheValueAndTheRangeAsItsEntryDoes) {
  velt::plate::RegisterPlateModelClasses();
  struct TCase {
    const char* Program;
    const char* Damage;
    std::function<std::string()> Open;
    std::string Account;
  };
  const TCase cases[] = {
      {"Zarvok", "a plan's overhang of 1000.01 m",
       [] {
         TVudidGeometrie g;
         g.ax = 1000.01;
         return Reading(g);
       },
       "ax = 1000.010 leží mimo rozsah <0.000, 1000.000>."},
      {"Zarvok", "a plan's total of 3000.5 m, past its column of 0.40 m and two overhangs of 1000 m",
       [] {
         TVudidGeometrie g;
         g.y = 3000.5;
         return Reading(g);
       },
       "Celk. rozměr y = 3000.50 leží mimo rozsah <0.40, 2000.40>."},
      {"Vandor", "a section's width that is no number",
       [] {
         TDediraUsek u;
         u.B = kNaN;
         return Reading(u);
       },
       "Šířka průřezu = nan není číslo."},
      {"Lorvin", "a label size of 99",
       [] {
         TRodidVypocet a;
         a.VelikostPopisu = 99;
         return Reading(a);
       },
       "velikost popisu = 99 leží mimo rozsah <3, 5>."},
      {"Dunmar", "a fill's friction angle that is no number",
       [] {
         TZaruroMaterial m;
         m.Fi = kNaN;
         return Reading(m);
       },
       "Úhel vnitřního tření φ = nan není číslo."},
      {"Pelvar", "a concrete's modulus Eb that is no number", [] { return PlateLineWithModulus(kNaN); },
       "Eb = nan není číslo."},
      {"Pelvar", "a concrete's modulus Eb of 1e90", [] { return PlateLineWithModulus(1e90); },
       "Eb = 1.00E+90 leží mimo rozsah (0.00, 1000000.00>."},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.Open(), std::string(velt::kReadErrorText) + "\rChyba čtení: " + c.Account) << c.Program << ": " << c.Damage;
}

}  // namespace
