#pragma once
// Soil and rock classification by the foundation-design standard's tables of characteristic
// values: the 64 class rows of silts, clays, sands and gravels, the rock tables, the lookup that
// turns a class and its state into the values the one-soil dialog offers (and, on request, into
// the characteristics table of a report view), and the classification of a soil from laboratory
// values. No state of its own besides the report-text base; main thread only.
//
// A class is named by a code and a state key (both int32):
//   silts and clays F1..F8: codes 0..7; consistency 0..5 (měkká .. tvrdá Sr<0.8), 1000 slurry;
//   sands S1..S5: 48, 50, 52, 54, 55; gravels G1..G5: 56, 58, 60, 62, 63; density 0 medium
//   dense, 1 dense, 1000 loose (S1..S3 and G1..G3 only; S4, S5, G4, G5 ignore the key);
//   rocks R1..R6: 1..6; deformation 1 brittle, 2 medium, 3 plastic.
// The key 1000 marks a state without standard values: they must be determined by tests.

#include "VeltVystup.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The deformation modulus [MPa] of the rock table: strength class 1..6, sub-class (deformation
// type) 1..3, discontinuity category 1..6; 0 outside the table.
double RockModulusTable(std::int32_t Class, std::int32_t SubClass, std::int32_t Category);

// The report-text unit of the classification and its base-id variable.
inline constexpr char kZatrideniTextUnit[] = "OBI_QL_ZATRIDENI_PAS";
extern std::int32_t ZatrideniTextBase;

// The result of a lookup, copied whole between the classification dialogs and the one-soil
// dialog: the values, their display texts, the grain-size category (1 silt or clay, 2 sand,
// 3 gravel), the class name and the name of the class's soil pattern (empty when it names none).
struct Prenos_Dat_Zatrideni {
  double ny = 0, beta = 0, gama = 0, Edef = 0, E_Pruznosti = 0, fi = 0, c = 0, m = 0, sigma_c = 0;
  std::string Range_ny, Range_beta, Range_gama, Range_Edef, Range_E, Range_fi, Range_c, Range_m,
      Range_sigma_c;
  std::int32_t VelikostZrn = 0;
  std::string Nazev;
  std::string Vzorek;
};

namespace velt::zatrideni {
inline constexpr std::int32_t kStavZkouska = 1000;  // the state key "determined by tests"
inline constexpr std::int32_t kPrvniHrubaTrida = 48;  // codes from here on are sands and gravels
}  // namespace velt::zatrideni

// Row 1..64 of the class table as stored; any other row is a text of 55 commas.
std::string GetClassRowText(std::int32_t Row);
// Fields 1..16 of a class row (index 0 holds field 1): a leading "." gets a "0" in front, "Z" in
// fields 1..13 becomes "Zkouška", and the pairs 4-5, 6-7, 8-9, 10-11 and 12-13 join in the low
// field as "a - b" when their ends differ.
std::array<std::string, 16> SplitClassRow(const std::string& Row);
// The number a field reads, "." as the decimal point whatever the locale; the mean of a range
// "a - b"; 0 for a text that is not a number.
double ClassFieldValue(const std::string& Text);

// Name, pattern name and grain-size category of the class row index R (6 × code + key for F
// classes, code (+ key) for coarse ones, plus 1000 for the states without values).
void GetSoilClassName(std::int32_t R, std::int32_t Key, std::string& Nazev, std::string& Vzorek,
                      std::int32_t& VelikostZrn);

// Fills Result for a soil class; a coarse key above 1 and below 1000 becomes 0 (also in the
// caller's variable). With Writer the characteristics table is written into it.
void ClassifySoil(std::int32_t& Trida, std::int32_t& Stav, Prenos_Dat_Zatrideni& Result,
                  velt::report::IVeltVystup* Writer);
// Fills Result for a rock class 1..6 and deformation type 1..3 (values of the medium
// discontinuity category); the grain-size category and the pattern name stay as they were.
void ClassifyRock(std::int32_t& Trida, std::int32_t& Deformace, Prenos_Dat_Zatrideni& Result,
                  velt::report::IVeltVystup* Writer);

// Laboratory values: f, s, g the percentages of fines (< 0.06 mm), sand and gravel; w, wL, wP the
// water content and the liquid and plastic limits in percent; Cu = d60/d10, Cc = d30²/(d10·d60).
struct TLabHodnoty {
  double f = 0, s = 0, g = 0, w = 0, wL = 0, wP = 0, Cu = 0, Cc = 0;
};
// The class code and state key of a soil from its laboratory values. A plasticity index
// wL − wP of zero or less counts as below the A-line and gives a fine soil the state 1000.
void ClassifyByTests(std::int32_t& Trida, std::int32_t& Stav, const TLabHodnoty& Lab);
// Whether the point (wL, Ip) of the plasticity chart lies below the A-line.
bool IsBelowALine(double wL, double Ip);

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& ZatrideniCzechTexts();
