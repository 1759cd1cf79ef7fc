/*
 * Supplies the fixed names and two small gradings that tables, drawings and settings share. The
 * name functions check their index before they touch a constant table and raise an internal error
 * with a number of their own. The switch functions write and read the 24 flags in one common byte
 * order, and the grading functions turn a value's place between Min and Max into a hatch or a
 * size.
 */
#include "DS_Const.h"

#include "FClasses.h"
#include "WRStream.h"

namespace velt::plate {

namespace {

constexpr const char* kConstUnit = "DS_Const";
constexpr const char* kBlank = "     ";

// The length N comes from the array's type, so a longer table widens the accepted range by itself.
template <std::size_t N>
std::string Pick(const char* const (&Table)[N], std::int32_t Index, int Error) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= N) RaiseInternalError(kConstUnit, Error);
  return Table[Index];
}

const char* const kDrawModes[] = {"(nekreslit)", "přechod", "izoplochy", "izlolinie"};
const char* const kPlaces[] = {"(nekreslit)", "v uzlech sítě", "v bodech rastru"};
const char* const kPrincipal[] = {"(nekreslit)", "hl.mom.-rastr", "qmax-rastr", "hl.mom.-body sítě", "qmax-body sítě"};
const char* const kResults[] = {"wz",    "fiX",     "fiY",     "mx",      "my",      "mxy",
                                "qx",    "qy",      "m1",      "m2",      "qmax",    "sigma",
                                "pz(lin)", "mt(lin)", "q3(nos)", "m1(nos)", "m2(nos)"};
// Per design quantity 17 .. 32: the names under standards 0 to 5.
const char* const kDesign[16][6] = {
    {"Mdim1,min", "Msd1,min", "Msd1,min", kBlank, "Msd1,min", "Msd1,min"},
    {"Mdim1,max", "Msd1,max", "Msd1,max", kBlank, "Msd1,max", "Msd1,max"},
    {"Mdim2,min", "Msd2,min", "Msd2,min", kBlank, "Msd2,min", "Msd2,min"},
    {"Mdim2,max", "Msd2,max", "Msd2,max", kBlank, "Msd2,max", "Msd2,max"},
    {"Ah1", "A,u1", "A,u1", kBlank, "A,u1", "A,u1"},
    {"Ad1", "A,b1", "A,b1", kBlank, "A,b1", "A,b1"},
    {"Ah2", "A,u2", "A,u2", kBlank, "A,u2", "A,u2"},
    {"Ad2", "A,b2", "A,b2", kBlank, "A,b2", "A,b2"},
    {"Nyh1", "ro,u1", "ro,u1", kBlank, "ro,u1", "ro,u1"},
    {"Nyd1", "ro,b1", "ro,b1", kBlank, "ro,b1", "ro,b1"},
    {"Nyh2", "ro,u2", "ro,u2", kBlank, "ro,u2", "ro,u2"},
    {"Nyd2", "ro,b2", "ro,b2", kBlank, "ro,b2", "ro,b2"},
    {"Qdim", "Vsd", "Vsd", kBlank, "Vsd", "V  "},
    {"Ab,nut", "Asw", "Aus", kBlank, "Asw", "Aus"},
    {"Qbu", "Vrd1", "Vc", kBlank, "Vrd1", "Vc "},
    {"Qmax", "Vrd2", "Vmax", kBlank, "Vrd2", "Vu "},
};

}  // namespace

std::string DrawModeText(std::int32_t Mode) { return Pick(kDrawModes, Mode, 1); }
std::string ResultPlaceText(std::int32_t Place) { return Pick(kPlaces, Place, 2); }
std::string PrincipalDrawText(std::int32_t Mode) { return Pick(kPrincipal, Mode, 6); }

std::string PlateQuantityText(std::int32_t Quantity, std::int32_t DesignStandard) {
  // Result names return before the standard is looked at, so any DesignStandard will do for them.
  // In kDesign quantity 17 is row 0 and quantity 32 row 15.
  if (Quantity >= 0 && Quantity <= 16) return kResults[Quantity];
  if (Quantity < 17 || Quantity > 32 || DesignStandard < 0 || DesignStandard > 5) RaiseInternalError(kConstUnit, 4);
  return kDesign[Quantity - 17][DesignStandard];
}

TPreprocessorDrawFlags DefaultPreprocessorDrawFlags() {
  return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0};
}

void WritePreprocessorDrawFlags(TStream& Stream, const TPreprocessorDrawFlags& Flags) {
  WriteInteger(Stream, 1);
  for (int i = 0; i <= 13; ++i) WriteByte(Stream, Flags[static_cast<std::size_t>(i)]);
  for (int i = 15; i <= 23; ++i) WriteByte(Stream, Flags[static_cast<std::size_t>(i)]);
  // Switch 14 must stay last, since the reader takes it only after all the others and only from
  // version 1 on.
  WriteByte(Stream, Flags[14]);
}

TPreprocessorDrawFlags ReadPreprocessorDrawFlags(TStream& Stream) {
  TPreprocessorDrawFlags flags{};
  const std::int32_t version = ReadVersion(Stream, 1, "TPreprocessorDrawFlags");
  for (int i = 0; i <= 13; ++i) flags[static_cast<std::size_t>(i)] = ReadByte(Stream);
  for (int i = 15; i <= 23; ++i) flags[static_cast<std::size_t>(i)] = ReadByte(Stream);
  flags[14] = version >= 1 ? ReadByte(Stream) : 1;
  return flags;
}

bool SameDrawFlags(const TPreprocessorDrawFlags& A, const TPreprocessorDrawFlags& B) { return A == B; }

TValueHatch ValueCrossHatch(double Max, double Min, double Value) {
  // Equal bounds would divide by zero. Otherwise, with bounds 0 and 10, the value 5 gives the
  // spacing 5 * 1.5 / 10 + 0.3 = 1.05 and the angle 22.5. The value is not clamped to the bounds.
  if (Max == Min) return {1.0, 0.0};
  return {(Value - Min) * 1.5 / (Max - Min) + 0.3, (Value - Min) * 45 / (Max - Min)};
}

double ValueScale(double Max, double Min, double Value) {
  if (Max == Min) return 0.5;
  // With bounds 0 and 10 the value 5 gives 5 * 1.7 / 10 + 0.1 = 0.95.
  return (Value - Min) * 1.7 / (Max - Min) + 0.1;
}

}  // namespace velt::plate
