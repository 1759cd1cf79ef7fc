/*
 * Turns a soil or rock class into characteristic values, their ranges as text and, when a writer
 * is given, a report table. ClassifyByTests derives from laboratory results the class and state
 * that ClassifySoil takes. ClassifySoil makes one row number of the two, splits that row's printed
 * text into fields and reads middles and ranges from them, while ClassifyRock indexes numeric
 * tables directly. Row numbers start at 0: 0 to 47 are fine soils, six states to a class, and 48
 * to 63 are sands and gravels. A row number raised by kStavZkouska means that the values are left
 * to tests.
 */
#include "QL_Zatrideni.h"

#include "FClasses.h"
#include "KVSysUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Runs during static initialisation and hands over the address of the base, not its value.
// ZatrideniTextBase has a constant initialiser, so it already holds 0 here, and its definition
// further down cannot overwrite a number stored through the pointer.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kZatrideniTextUnit, &ZatrideniTextBase);
  return true;
}();

// The base is read on every call, so N stays a fixed number within this unit's own texts.
std::string OutText(std::int32_t N) { return velt::ReportText(ZatrideniTextBase + N); }

using velt::zatrideni::kPrvniHrubaTrida;
using velt::zatrideni::kStavZkouska;

// The standard's table as it is printed, one text per class and state. Row 4 gives its effective
// cohesion high end first; row 18 repeats row 12. Only the first 16 fields are read.
constexpr const char* kClassRows[64] = {
    ".35,.62,19.0,5,10,4,12,40,40,0,0,26,32,110,,,,,,,,",  // 1 F1, měkká
    ".35,.62,19.0,10,20,4,12,70,70,0,0,26,32,200,,,,,,,",  // 2 F1, tuhá
    ".35,.62,19.0,12,21,8,16,70,70,10,10,26,32,300,,,,,",  // 3 F1, pevná Sr>0.8
    ".35,.62,19.0,15,30,16,12,70,80,12,15,26,32,300,,,,",  // 4 F1, pevná Sr<0.8
    "Z,Z,Z,Z,Z,16,24,Z,Z,Z,Z,26,32,500,,,,,,,,,,,,,,,,,",  // 5 F1, tvrdá Sr>0.8
    "Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,500,,,,,,,,,,,,,,,,,,,,,",  // 6 F1, tvrdá Sr<0.8
    ".35,.62,19.5,4,8,6,14,30,30,0,0,24,30,100,,,,,,,,,",  // 7 F2, měkká
    ".35,.62,19.5,7,15,6,14,60,60,0,0,24,30,175,,,,,,,,",  // 8 F2, tuhá
    ".35,.62,19.5,10,12,10,18,60,60,10,10,24,30,275,,,,",  // 9 F2, pevná Sr>0.8
    ".35,.62,19.5,18,25,18,36,60,70,12,15,24,30,275,,,,",  // 10 F2, pevná Sr<0.8
    "Z,Z,Z,Z,Z,18,26,Z,Z,Z,Z,24,30,450,,,,,,,,,,,,,,,,,",  // 11 F2, tvrdá Sr>0.8
    "Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,450,,,,,,,,,,,,,,,,,,,,,",  // 12 F2, tvrdá Sr<0.8
    ".35,.62,18.0,3,6,8,16,30,30,0,0,24,29,100,,,,,,,,,",  // 13 F3, měkká
    ".35,.62,18.0,5,8,8,16,60,60,0,0,24,29,175,,,,,,,,,",  // 14 F3, tuhá
    ".35,.62,18.0,8,12,12,20,60,60,10,10,24,29,275,,,,,",  // 15 F3, pevná Sr>0.8
    ".35,.62,18.0,12,15,20,40,60,70,12,15,24,29,275,,,,",  // 16 F3, pevná Sr<0.8
    "Z,Z,Z,Z,Z,20,28,Z,Z,Z,Z,24,29,450,,,,,,,,,,,,,,,,,",  // 17 F3, tvrdá Sr>0.8
    "Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,450,,,,,,,,,,,,,,,,,,,,,",  // 18 F3, tvrdá Sr<0.8
    ".35,.62,18.5,2.5,4,10,18,30,30,0,0,22,27,80,,,,,,,",  // 19 F4, měkká
    ".35,.62,18.5,4,6,10,18,50,50,0,0,22,27,150,,,,,,,,",  // 20 F4, tuhá
    ".35,.62,18.5,5,8,14,22,70,70,5,5,22,27,250,,,,,,,,",  // 21 F4, pevná Sr>0.8
    ".35,.62,18.5,8,12,22,44,70,80,8,14,22,27,250,,,,,,",  // 22 F4, pevná Sr<0.8
    "Z,Z,Z,Z,Z,22,30,Z,Z,Z,Z,22,27,400,,,,,,,,,,,,,,,,,",  // 23 F4, tvrdá Sr>0.8
    "Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,Z,400,,,,,,,,,,,,,,,,,,,,,",  // 24 F4, tvrdá Sr<0.8
    ".4,.47,20.0,1.5,3,8,16,30,30,0,0,19,23,70,,,,,,,,,",  // 25 F5, měkká
    ".4,.47,20.0,3,5,8,16,60,60,0,0,19,23,150,,,,,,,,,,",  // 26 F5, tuhá
    ".4,.47,20.0,5,8,12,20,70,70,5,5,19,23,250,,,,,,,,,",  // 27 F5, pevná Sr>0.8
    ".4,.47,20.0,7,10,20,40,70,80,8,14,19,23,250,,,,,,,",  // 28 F5, pevná Sr<0.8
    "Z,Z,Z,10,15,20,28,200,200,0,0,19,23,400,,,,,,,,,,,",  // 29 F5, tvrdá Sr>0.8
    "Z,Z,Z,12,20,Z,Z,80,90,15,20,19,23,400,,,,,,,,,,,,,",  // 30 F5, tvrdá Sr<0.8
    ".4,.47,21.0,1.5,3,8,16,25,25,0,0,17,21,50,,,,,,,,,",  // 31 F6, měkká
    ".4,.47,21.0,3,6,8,16,50,50,0,0,17,21,100,,,,,,,,,,",  // 32 F6, tuhá
    ".4,.47,21.0,6,8,12,20,80,80,0,0,17,21,200,,,,,,,,,",  // 33 F6, pevná Sr>0.8
    ".4,.47,21.0,8,12,20,40,80,90,4,12,17,21,200,,,,,,,",  // 34 F6, pevná Sr<0.8
    "Z,Z,Z,10,15,20,28,170,170,0,0,17,21,350,,,,,,,,,,,",  // 35 F6, tvrdá Sr>0.8
    "Z,Z,Z,12,20,Z,Z,80,90,14,18,17,21,350,,,,,,,,,,,,,",  // 36 F6, tvrdá Sr<0.8
    ".4,.47,21.0,1,3,4,10,25,25,0,0,15,19,50,,,,,,,,,,,",  // 37 F7, měkká
    ".4,.47,21.0,3,5,4,10,50,50,0,0,15,19,100,,,,,,,,,,",  // 38 F7, tuhá
    ".4,.47,21.0,5,7,8,16,80,80,0,0,15,19,200,,,,,,,,,,",  // 39 F7, pevná Sr>0.8
    ".4,.47,21.0,7,10,14,28,80,90,4,12,15,19,200,,,,,,,",  // 40 F7, pevná Sr<0.8
    "Z,Z,Z,10,15,16,24,170,170,0,0,15,19,350,,,,,,,,,,,",  // 41 F7, tvrdá Sr>0.8
    "Z,Z,Z,12,20,Z,Z,80,90,14,18,15,19,350,,,,,,,,,,,,,",  // 42 F7, tvrdá Sr<0.8
    ".42,.37,20.5,1,2,2,8,20,20,0,0,13,17,40,,,,,,,,,,,",  // 43 F8, měkká
    ".42,.37,20.5,2,4,2,8,40,40,0,0,13,17,80,,,,,,,,,,,",  // 44 F8, tuhá
    ".42,.37,20.5,4,6,6,14,80,80,0,0,13,17,160,,,,,,,,,",  // 45 F8, pevná Sr>0.8
    ".42,.37,20.5,6,8,14,28,80,90,3,10,13,17,160,,,,,,,",  // 46 F8, pevná Sr<0.8
    "Z,Z,Z,8,10,14,22,150,150,0,0,13,17,300,,,,,,,,,,,,",  // 47 F8, tvrdá Sr>0.8
    "Z,Z,Z,10,15,Z,Z,80,90,12,16,13,17,300,,,,,,,,,,,,,",  // 48 F8, tvrdá Sr<0.8
    ".28,.78,20,30,60,0,0,0,0,0,0,34,39,195,325,520,,,,",  // 49 S1 medium dense
    ".28,.78,20,50,100,0,0,0,0,0,0,37,42,300,500,800,,,",  // 50 S1 dense
    ".28,.78,18.5,15,35,0,0,0,0,0,0,32,35,160,225,390,,",  // 51 S2 medium dense
    ".28,.78,18.5,30,50,0,0,0,0,0,0,34,37,250,350,600,,",  // 52 S2 dense
    ".30,.74,17.5,12,19,0,0,0,0,0,0,28,31,125,175,260,,",  // 53 S3 medium dense
    ".30,.74,17.5,17,25,0,0,0,0,0,25,30,33,225,275,400,",  // 54 S3 dense
    ".30,.74,18.0,5,15,0,10,0,0,0,0,28,30,175,225,300,,",  // 55 S4
    ".35,.62,18.5,4,12,4,12,0,0,0,0,26,28,125,175,225,,",  // 56 S5
    ".20,.90,21,250,390,0,0,0,0,0,0,36,41,325,520,650,,",  // 57 G1 medium dense
    ".20,.90,21,360,500,0,0,0,0,0,0,39,44,500,800,1000,",  // 58 G1 dense
    ".20,.90,20,100,190,0,0,0,0,0,0,33,38,260,420,550,,",  // 59 G2 medium dense
    ".20,.90,20,170,250,0,0,0,0,0,0,36,41,400,650,850,,",  // 60 G2 dense
    ".25,.83,19,80,90,0,0,0,0,0,0,30,35,195,290,455,,,,",  // 61 G3 medium dense
    ".25,.83,19,90,100,0,0,0,0,0,0,33,38,300,450,700,,,",  // 62 G3 dense
    ".30,.74,19,60,80,0,8,0,0,0,0,30,35,250,300,400,,,,",  // 63 G4
    ".30,.74,19.5,40,60,2,10,0,0,0,0,28,32,150,200,250,",  // 64 G5
};

// Rock tables by class R1..R6, deformation type (brittle, medium, plastic) and discontinuity
// category 1..6.
constexpr double kRockEdef[6][3][6] = {
    {{25000, 25000, 25000, 6000, 1500, 600}, {25000, 25000, 13000, 3500, 850, 400}, {25000, 15000, 7500, 2000, 500, 250}},
    {{25000, 20000, 8500, 2500, 600, 300}, {15000, 10000, 4500, 1500, 400, 200}, {7500, 5000, 2500, 800, 250, 130}},
    {{10000, 6000, 3000, 1000, 300, 150}, {4500, 3200, 1500, 600, 200, 100}, {2500, 1600, 1000, 350, 120, 70}},
    {{3000, 2000, 1000, 400, 150, 80}, {1500, 1000, 600, 250, 100, 80}, {750, 550, 300, 140, 60, 40}},
    {{1000, 600, 350, 160, 70, 45}, {500, 330, 200, 100, 40, 30}, {250, 170, 110, 60, 30, 20}},
    {{300, 200, 130, 70, 35, 25}, {150, 110, 70, 40, 20, 15}, {75, 60, 40, 25, 15, 10}},
};
// Indexed like kRockEdef. Only R6 changes with the discontinuity category, from the fourth on: its
// brittle type goes from 0.25 to 0.3.
constexpr double kRockNy[6][3][6] = {
    {{.1, .1, .1, .1, .1, .1}, {.15, .15, .15, .15, .15, .15}, {.2, .2, .2, .2, .2, .2}},
    {{.1, .1, .1, .1, .1, .1}, {.15, .15, .15, .15, .15, .15}, {.2, .2, .2, .2, .2, .2}},
    {{.15, .15, .15, .15, .15, .15}, {.2, .2, .2, .2, .2, .2}, {.25, .25, .25, .25, .25, .25}},
    {{.2, .2, .2, .2, .2, .2}, {.25, .25, .25, .25, .25, .25}, {.3, .3, .3, .3, .3, .3}},
    {{.2, .2, .2, .2, .2, .2}, {.25, .25, .25, .25, .25, .25}, {.3, .3, .3, .3, .3, .3}},
    {{.25, .25, .25, .3, .3, .3}, {.3, .3, .3, .35, .35, .35}, {.35, .35, .35, .4, .4, .4}},
};
constexpr double kRockM[6] = {0.1, 0.1, 0.2, 0.3, 0.3, 0.4};
// Stored beside the printed ranges below, not computed from them: R3 has 30 for "15-50", whose
// middle would be 32.5. The two arrays have to be changed together.
constexpr double kRockSigmaC[6] = {150, 100, 30, 10, 3, 1};
constexpr const char* kRockSigmaCText[6] = {"150", "50-150", "15-50", "5-15", "1.5-5", "0.5-1.5"};
// The line of the structural strength coefficient of each rock class (text number).
constexpr std::int32_t kRockMText[6] = {86, 86, 87, 88, 88, 89};
// The values of a rock come from the medium discontinuity category.
constexpr int kRockCategory = 2;

// Codes of the coarse classes that have a dense row after their medium-dense one, as bits over
// code - 48: S1, S2, S3, G1, G2, G3.
constexpr std::uint32_t kDensitySet = 0x1515;
// The range test comes first because a shift by a negative or too large count is undefined. Code
// 52 (S3) gives bit 4, which is set; code 54 (S4) gives bit 6, which is not, so S4 has a single
// row.
bool HasDensityRows(std::int32_t Code) {
  const std::int32_t bit = Code - kPrvniHrubaTrida;
  return bit >= 0 && bit < 16 && (kDensitySet >> bit & 1u) != 0;
}

// std::to_chars ignores the locale, so the decimal point is "." on every machine. A value too long
// for the buffer gives an empty text.
std::string Fixed(double Value, int Decimals) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::fixed, Decimals);
  return std::string(buf, res.ec == std::errc() ? res.ptr : buf);
}

// Makes the compact form for the Range texts, "5 - 10" becoming "5-10". That form is for display
// only: FieldEnds relies on the blanks around the dash.
std::string WithoutBlanks(std::string Text) {
  std::erase(Text, ' ');
  return Text;
}

// A whole text that is a number, "." as decimal point.
bool ReadNumber(const std::string& Text, double& Value) {
  if (Text.empty()) return false;
  const char* first = Text.data();
  const char* last = first + Text.size();
  // std::from_chars does not accept a leading plus, so it is skipped here. The end pointer must
  // reach the end of the text: "1e3" is refused because the fixed format stops at the "e". Value
  // may have been written even when the answer is false.
  if (*first == '+') ++first;
  const auto res = std::from_chars(first, last, Value, std::chars_format::fixed);
  return res.ec == std::errc() && res.ptr == last;
}

// A sign counts only at the first position, so a later dash ends the number instead of joining it.
bool IsNumberChar(char C, std::size_t Pos) {
  return (C >= '0' && C <= '9') || C == '.' || (Pos == 0 && (C == '-' || C == '+'));
}

// The ends of a range field, or the one value twice; false when either is not a number.
bool FieldEnds(const std::string& Text, double& Low, double& High) {
  std::size_t cut = 0;
  while (cut < Text.size() && IsNumberChar(Text[cut], cut)) ++cut;
  // No character stopped the scan, so the field is a single number. An empty field also comes this
  // way and is refused by ReadNumber.
  if (cut == Text.size()) {
    if (!ReadNumber(Text, Low)) return false;
    High = Low;
    return true;
  }
  // Steps over the blank and the dash that SplitClassRow puts between the ends, then over the
  // blanks after them. In "5 - 10" the scan stops at 1, second starts at 3 and moves to 4, where
  // "10" begins. A wording such as the one for tests stops the scan at its first letter, and the
  // empty left part makes the result false.
  std::size_t second = cut + 2;
  while (second < Text.size() && Text[second] == ' ') ++second;
  return ReadNumber(Text.substr(0, cut), Low) && second < Text.size() &&
         ReadNumber(Text.substr(second), High);
}

using Writer = velt::report::IVeltVystup;

// The colour is set again inside each cell. The number of cells may be smaller than the column
// count, as in the one-cell heading rows of the soil table.
void WriteRow(Writer* W, std::int32_t Colour, std::initializer_list<std::string> Cells) {
  W->BeginRow();
  for (const std::string& cell : Cells) {
    W->BeginCell();
    W->SetTextColor(Colour);
    W->WriteText(cell.c_str());
    W->EndCell();
  }
  W->EndRow();
}

constexpr std::int32_t kNavy = 0x800000;

void WriteNameLine(Writer* W, const std::string& Name) {
  W->SetFontSize(velt::ScaledOutputSize(10));
  W->SetTextColor(velt::kOutputBlack);
  W->SetBold(false);
  WriteOutputMarkedLine(W, Name);
}

void WriteTableEnd(Writer* W) {
  W->EndTable();
  W->SetTextColor(kNavy);
  W->WriteParagraph("");
}

// The characteristics table of a soil row (fields as split, index 0 = field 1).
void WriteSoilTable(Writer* W, const std::string& Name, const std::array<std::string, 16>& F,
                    std::int32_t R) {
  using velt::kOutputBlack;
  // Fields 3, 5, 7, 9 and 11 already hold whole ranges joined by SplitClassRow, so their upper
  // ends in the following fields are not printed separately.
  WriteNameLine(W, Name);
  W->BeginTable(0, 0, 1, 1);
  W->SetColumnCount(4);
  W->SetColumn(0, "1234567890123456789012345", velt::report::AlignLeft, 0);
  for (std::int32_t c = 1; c < 4; ++c) W->SetColumn(c, "1234567890", velt::report::AlignCenter, 0);
  WriteRow(W, velt::kOutputBlue, {OutText(34), OutText(35), OutText(36), OutText(37)});
  W->EndHeader();
  WriteRow(W, kOutputBlack, {OutText(38), OutText(39), "[-]", F[0]});
  WriteRow(W, kOutputBlack, {OutText(40), OutText(41), "[-]", F[1]});
  WriteRow(W, kOutputBlack, {OutText(42), OutText(43), OutText(44), F[2]});
  WriteRow(W, kOutputBlack, {OutText(45), OutText(46), OutText(47), F[3]});
  W->SetParagraph(true);
  WriteRow(W, kOutputBlack, {OutText(48)});
  WriteRow(W, kOutputBlack, {OutText(49), OutText(50), OutText(51), F[11]});
  WriteRow(W, kOutputBlack, {OutText(52), OutText(53), OutText(54), F[5]});
  // The two kinds of soil use the last fields differently. Sands and gravels have three values in
  // fields 13 to 15, while fine soils have one in field 13 and a second angle and cohesion in
  // fields 9 and 7.
  const bool coarse = R >= kPrvniHrubaTrida;
  if (coarse) {
    W->SetParagraph(true);
    WriteRow(W, kOutputBlack, {OutText(61)});
    WriteRow(W, kOutputBlack, {OutText(62), OutText(60), OutText(54), F[13]});
    WriteRow(W, kOutputBlack, {OutText(63), OutText(60), OutText(54), F[14]});
    WriteRow(W, kOutputBlack, {OutText(64), OutText(60), OutText(54), F[15]});
  } else {
    W->SetParagraph(true);
    WriteRow(W, kOutputBlack, {OutText(55)});
    WriteRow(W, kOutputBlack, {OutText(49), OutText(56), OutText(51), F[9]});
    WriteRow(W, kOutputBlack, {OutText(52), OutText(57), OutText(54), F[7]});
    W->SetParagraph(true);
    WriteRow(W, kOutputBlack, {OutText(58)});
    WriteRow(W, kOutputBlack, {OutText(59), OutText(60), OutText(54), F[13]});
  }
  WriteRow(W, kOutputBlack, {OutText(65), "m", "[-]", "0.3"});
  // The value 0.3 is printed for every row; S1, S2, G1 and G2 add 0.2, and the two softest states
  // of a fine soil add 0.1. ClassifySoil repeats these conditions for Result.m and Range_m, so
  // both places must change together.
  if (coarse && ((R >= 48 && R <= 51) || (R >= 56 && R <= 59)))
    WriteRow(W, kOutputBlack, {OutText(67), "m", "[-]", "0.2"});
  else if (!coarse && R % 6 < 2)
    WriteRow(W, kOutputBlack, {OutText(66), "m", "[-]", "0.1"});
  WriteTableEnd(W);
}

}  // namespace

// All three arguments count from 1, and anything outside the table gives 0. Class 3, type 2,
// category 3 gives 1500, the modulus ClassifyRock picks for that class and type.
double RockModulusTable(std::int32_t Class, std::int32_t SubClass, std::int32_t Category) {
  if (Class < 1 || Class > 6 || SubClass < 1 || SubClass > 3 || Category < 1 || Category > 6) return 0.0;
  return kRockEdef[Class - 1][SubClass - 1][Category - 1];
}

std::int32_t ZatrideniTextBase = 0;

// Row counts from 1, unlike the row numbers in ClassifySoil. Outside 1 to 64 the answer is commas
// alone, so SplitClassRow still finds its separators and returns 16 empty fields, which
// ClassFieldValue reads as 0.
std::string GetClassRowText(std::int32_t Row) {
  if (Row < 1 || Row > 64) return std::string(55, ',');
  return kClassRows[Row - 1];
}

std::array<std::string, 16> SplitClassRow(const std::string& Row) {
  std::array<std::string, 16> f;
  std::size_t pos = 0;
  for (std::size_t k = 0; k < f.size(); ++k) {
    const std::size_t comma = Row.find(',', pos);
    if (comma == std::string::npos) break;  // a field needs its closing comma
    f[k] = Row.substr(pos, comma - pos);
    pos = comma + 1;
  }
  // Both repairs come before the joining below, so that each end of a range has its leading zero:
  // ".35" becomes "0.35". A "Z" in the first 13 fields takes the same wording that ClassifySoil
  // writes for soils left to tests.
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (!f[k].empty() && f[k][0] == '.') f[k].insert(0, "0");
    if (k < 13 && f[k] == "Z") f[k] = OutText(32);
  }
  // The pairs start at fields 3, 5, 7, 9 and 11. Different ends are joined in the first field, "5"
  // and "10" giving "5 - 10"; equal ends stay one value, so "40" and "40" give "40". The second
  // field keeps its own text.
  for (std::size_t k = 3; k <= 11; k += 2)
    if (f[k] != f[k + 1]) f[k] += " - " + f[k + 1];
  return f;
}

// The middle does not depend on the order of the ends: "16 - 12" gives 14. A text that is no
// number gives 0, which cannot be told from a real zero such as the cohesion of S1; the Range text
// shows the difference.
double ClassFieldValue(const std::string& Text) {
  double low = 0, high = 0;
  return FieldEnds(Text, low, high) ? (low + high) / 2 : 0.0;
}

void GetSoilClassName(std::int32_t R, std::int32_t Key, std::string& Nazev, std::string& Vzorek,
                      std::int32_t& VelikostZrn) {
  // Takes the test mark off, so that the class and the grain size can be found for soils left to
  // tests as well.
  const std::int32_t q = R >= kStavZkouska ? R - kStavZkouska : R;
  Vzorek.clear();
  // Grain size 1 stands for the fine rows, 2 for the sands (48 to 55) and 3 for the gravels (56 to
  // 63).
  VelikostZrn = q < 48 ? 1 : q < 56 ? 2 : 3;
  if (q < 48) {
    const std::int32_t group = q / 6;
    std::string state;
    // The state must come from Key here: a fine row raised by kStavZkouska leaves q % 6 at 0,
    // which would name the soil as soft.
    if (Key == kStavZkouska)
      state = OutText(3);
    else
      state = OutText(4 + q % 6);
    // With this country code a fine soil is named by its class number and gets a pattern name: q =
    // 20 gives group 3, class number 4 and "JIL_PISCITY". Otherwise the name is descriptive and
    // Vzorek stays empty.
    if ((velt::GetAppCountry() & 0xFFFF) == 2852) {
      Nazev = OutText(1) + std::to_string(group + 1);
      static constexpr const char* kVzorky[8] = {"HLINA_STERKOVITA", "JIL_STERKOVITY", "HLINA_PISCITA",
                                                 "JIL_PISCITY", "HLINA", "JIL", "HLINA", "JIL"};
      if (group >= 0 && group < 8) Vzorek = kVzorky[group];
    } else {
      // The descriptive names list F8 before F7.
      Nazev = OutText(group == 6 ? 122 : group == 7 ? 121 : 115 + group);
    }
    Nazev += OutText(2) + state;
    return;
  }
  if (R < kStavZkouska) {
    // Rows 48 to 63 take texts 10 to 25 in table order, so a new coarse row would shift the
    // numbers that follow.
    Nazev = OutText(10 + R - 48);
    if (R <= 53) Vzorek = "PISEK";
    else if (R == 54) Vzorek = "PISEK_HLINITY";
    else if (R == 55) Vzorek = "PISEK_JILOVITY";
    else if (R <= 61) Vzorek = "STERK";
    else if (R == 62) Vzorek = "STERK_HLINITY";
    else if (R == 63) Vzorek = "STERK_JILOVITY";
    return;
  }
  // The codes of the six classes with density rows, left to tests. Their order matches texts 26 to
  // 31, so 1052 takes text 28; another code leaves the name empty.
  static constexpr std::int32_t kKypre[6] = {1048, 1050, 1052, 1056, 1058, 1060};
  Nazev.clear();
  for (int i = 0; i < 6; ++i)
    if (R == kKypre[i]) Nazev = OutText(26 + i);
}

// Trida is 0 to 7 for a fine soil, or the row number of a coarse class, that of its medium-dense
// row where it has two. Trida 3 with Stav 2 gives r = 20, the 21st printed row: Edef is "5-8", so
// its middle is 6.5, E_Pruznosti 19.5 and Range_E "15-24".
void ClassifySoil(std::int32_t& Trida, std::int32_t& Stav, Prenos_Dat_Zatrideni& Result,
                  velt::report::IVeltVystup* W) {
  std::int32_t r;
  if (Trida < kPrvniHrubaTrida) {
    // A fine Stav has to be 0 to 5 or kStavZkouska; 6 would already be the first row of the next
    // class.
    r = 6 * Trida + Stav;
  } else {
    // States 2 and up, which only fine soils have, fall back to medium dense, and the caller sees
    // the corrected Stav. Classes with a single row ignore Stav altogether, so even the test state
    // leaves S4 at row 54 with its table values.
    if (Stav > 1 && Stav < kStavZkouska) Stav = 0;
    r = HasDensityRows(Trida) ? Trida + Stav : Trida;
  }
  GetSoilClassName(r, Stav, Result.Nazev, Result.Vzorek, Result.VelikostZrn);
  // Strength belongs to rocks; it is reset so that a Result used before for a rock does not keep
  // it.
  Result.sigma_c = 0;
  Result.Range_sigma_c.clear();

  // The numbers become 0 and each range carries the wording for tests, so a reader of the ranges
  // does not take the zeros for values. The report gets one red line in place of the table.
  if (r >= kStavZkouska) {
    Result.ny = Result.beta = Result.gama = Result.Edef = Result.E_Pruznosti = Result.fi = Result.c = Result.m = 0;
    const std::string test = OutText(32);
    for (std::string* t : {&Result.Range_ny, &Result.Range_beta, &Result.Range_gama, &Result.Range_Edef,
                           &Result.Range_E, &Result.Range_fi, &Result.Range_c, &Result.Range_m})
      *t = test;
    if (W) {
      W->SetFontSize(velt::ScaledOutputSize(10));
      W->SetBold(false);
      W->SetParagraph(false);
      W->SetTextColor(velt::kOutputRed);
      W->WriteLine(OutText(33).c_str());
    }
    return;
  }

  const std::array<std::string, 16> f = SplitClassRow(GetClassRowText(r + 1));
  Result.ny = ClassFieldValue(f[0]);
  Result.beta = ClassFieldValue(f[1]);
  Result.gama = ClassFieldValue(f[2]);
  Result.Edef = ClassFieldValue(f[3]);
  Result.E_Pruznosti = 3 * Result.Edef;
  Result.fi = ClassFieldValue(f[11]);
  Result.c = ClassFieldValue(f[5]);
  Result.Range_ny = WithoutBlanks(f[0]);
  Result.Range_beta = WithoutBlanks(f[1]);
  Result.Range_gama = WithoutBlanks(f[2]);
  Result.Range_Edef = WithoutBlanks(f[3]);
  double low = 0, high = 0;
  if (FieldEnds(f[3], low, high)) {
    // Each end is tripled and rounded to a whole number, halves away from zero, while E_Pruznosti
    // is not rounded. Ends 2.5 and 4 give "8-12" beside a value of 9.75.
    const long a = std::lround(3 * low), b = std::lround(3 * high);
    Result.Range_E = a == b ? std::to_string(a) : std::to_string(a) + "-" + std::to_string(b);
  } else {
    // Without a modulus of deformation the modulus of elasticity is a matter for tests as well.
    Result.Range_E = Result.Range_Edef;
  }
  // The angle and cohesion used for the values come first, and the second set follows in brackets:
  // the first F4 row gives "22-27 (0)" for the angle.
  Result.Range_fi = WithoutBlanks(f[11]) + " (" + WithoutBlanks(f[9]) + ")";
  Result.Range_c = WithoutBlanks(f[5]) + " (" + WithoutBlanks(f[7]) + ")";
  if (r >= kPrvniHrubaTrida) {
    const bool lower = (r >= 48 && r <= 51) || (r >= 56 && r <= 59);
    // Where two coefficients are possible, Result.m takes the lower one and the text names both.
    Result.m = lower ? 0.2 : 0.3;
    Result.Range_m = lower ? " 0.2-0.3" : "     0.3";
  } else {
    const bool lower = r % 6 < 2;
    Result.m = lower ? 0.1 : 0.3;
    Result.Range_m = lower ? " 0.1-0.3" : "     0.3";
  }
  // The table is written from the split fields, so its ranges keep the blanks that the Range texts
  // lose.
  if (W) WriteSoilTable(W, Result.Nazev, f, r);
}

// Trida is 1 to 6 and Deformace 1 to 3, both counted from 1. Class 3 with type 2 gives Edef 1500,
// E_Pruznosti 4500, ny 0.2 and sigma_c 30 with the range "15-50".
void ClassifyRock(std::int32_t& Trida, std::int32_t& Deformace, Prenos_Dat_Zatrideni& Result,
                  velt::report::IVeltVystup* W) {
  Result.Nazev = OutText(68 + Trida) + OutText(74 + Deformace);
  // The rock tables hold nothing for these four, so they are reset before the validity check and
  // stay so for valid classes too.
  Result.beta = Result.gama = Result.fi = Result.c = 0;
  Result.Range_beta.clear();
  Result.Range_gama.clear();
  Result.Range_fi.clear();
  Result.Range_c.clear();
  const bool valid = Trida >= 1 && Trida <= 6 && Deformace >= 1 && Deformace <= 3;
  if (!valid) {
    // A class the tables do not hold gives no values rather than a read outside them.
    Result.ny = Result.Edef = Result.E_Pruznosti = Result.m = Result.sigma_c = 0;
    Result.Range_ny.clear();
    Result.Range_Edef.clear();
    Result.Range_E.clear();
    Result.Range_m.clear();
    Result.Range_sigma_c.clear();
    return;
  }
  const int k = Trida - 1, d = Deformace - 1;
  Result.m = kRockM[k];
  Result.Range_m = Fixed(kRockM[k], 2);
  Result.sigma_c = kRockSigmaC[k];
  Result.Range_sigma_c = kRockSigmaCText[k];
  // The results use one fixed category, and so their Range texts are single numbers with two
  // decimals, such as "1500.00".
  Result.ny = kRockNy[k][d][kRockCategory];
  Result.Edef = kRockEdef[k][d][kRockCategory];
  Result.E_Pruznosti = 3 * Result.Edef;
  Result.Range_ny = Fixed(Result.ny, 2);
  Result.Range_Edef = Fixed(Result.Edef, 2);
  Result.Range_E = Fixed(Result.E_Pruznosti, 2);
  if (!W) return;

  WriteNameLine(W, Result.Nazev);
  W->BeginTable(0, 0, 1, 1);
  W->SetColumnCount(4);
  W->SetColumn(0, "12345678901234567890123", velt::report::AlignLeft, 0);
  W->SetColumn(1, "1234567890123", velt::report::AlignRight, 0);
  W->SetColumn(2, "12345678", velt::report::AlignRight, 0);
  W->SetColumn(3, "12345678", velt::report::AlignRight, 0);
  WriteRow(W, velt::kOutputBlue, {OutText(78), OutText(46), OutText(39), OutText(79)});
  WriteRow(W, velt::kOutputBlue, {"", OutText(47), "[-]", OutText(47)});
  W->EndHeader();
  // Unlike Result, the report lists all six categories. The strength range depends on the class
  // alone and repeats in each row.
  for (int cat = 0; cat < 6; ++cat)
    WriteRow(W, velt::kOutputBlack,
             {OutText(80 + cat), Fixed(kRockEdef[k][d][cat], 0), Fixed(kRockNy[k][d][cat], 2), kRockSigmaCText[k]});
  W->EndTable();
  W->SetTextColor(velt::kOutputGreen);
  W->SetBold(true);
  W->WriteLine(OutText(kRockMText[k]).c_str());
  if (Trida == 4 || Trida == 5) W->WriteLine(OutText(90).c_str());
  W->SetBold(false);
  W->SetTextColor(kNavy);
  W->WriteParagraph("");
}

bool IsBelowALine(double wL, double Ip) {
  // The line is 0.73 * (wL - 20), replaced by a constant 6 below wL 28, where the slope would give
  // less. At wL 40 it lies at 14.6, so an Ip of 10 is below it; a point exactly on the line counts
  // as not below.
  const double a = wL >= 28 ? 0.73 * (wL - 20) : 6;
  return a > Ip;
}

// With f 70, wL 40, wP 20 and w 28, ip is 20 and lies above the line at 14.6, so Trida is 5 (F6).
// The consistency index is 12 / 20 = 0.6, which gives Stav 1, and ClassifySoil then reads r = 31,
// the stiff F6 row.
void ClassifyByTests(std::int32_t& Trida, std::int32_t& Stav, const TLabHodnoty& L) {
  const double ip = L.wL - L.wP;
  const bool below = IsBelowALine(L.wL, ip);
  if (L.f > 35) {
    // From 65 on, f alone makes the soil fine and only wL and the line matter; between 35 and 65
    // the larger of g and s chooses the gravelly or the sandy pair. Equal shares count as sandy.
    if (L.f >= 65)
      Trida = L.wL < 50 ? (below ? 4 : 5) : (below ? 6 : 7);
    else if (L.g > L.s)
      Trida = below ? 0 : 1;
    else
      Trida = below ? 2 : 3;
    if (ip <= 0) {
      // Without a plasticity index there is no consistency index: the state is for tests.
      Stav = kStavZkouska;
      return;
    }
    const double ic = (L.wL - L.w) / ip;
    // The limits are tested from the top and belong to the lower state, so exactly 0.5 is soft.
    // States 3 to 5 are not chosen here, and 0.05 or less is left to tests.
    Stav = ic > 1 ? 2 : ic > 0.5 ? 1 : ic > 0.05 ? 0 : kStavZkouska;
    return;
  }
  // Selects the dense row for the classes that have one; ClassifySoil ignores it for the others.
  Stav = 1;
  const bool gravel = L.g > L.s;
  // Above 15 the line separates the two classes with more fines, from 5 to 15 the share alone
  // decides, and up to 5 the grading by Cu and Cc does. Cu 5 with Cc 2 gives G1 for a gravel but
  // S2 for a sand, whose limit for Cu is 6.
  if (L.f > 15)
    Trida = below ? (gravel ? 62 : 54) : (gravel ? 63 : 55);
  else if (L.f > 5)
    Trida = gravel ? 60 : 52;
  else if (gravel)
    Trida = L.Cu > 4 && L.Cc > 1 && L.Cc < 3 ? 56 : 58;
  else
    Trida = L.Cu > 6 && L.Cc > 1 && L.Cc < 3 ? 48 : 50;
}
