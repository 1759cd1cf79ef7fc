/*
 * Fills, compares, copies and streams the settings by which beam results are drawn. A new object
 * gets its values through Reset, which takes flags, colours, label size and exaggeration from
 * SetDefaults and sets the rest itself. Load and Store are mirror images, field by field, with no
 * tags or counts between fields, so a change to one needs the same change in the other. Copying
 * also rebuilds the displayed results when the receiving object has a document.
 */
#include "Dedira_NastaveniKresby.h"

#include "Dedira_Base.h"
#include "Dedira_Common.h"
#include "Dedira_Vysledky.h"
#include "WRStream.h"

#include <cmath>
#include <cstring>

namespace {

// Runs while the program's static objects are initialised, so both classes are registered before a
// stream names them; the constructor mentions the flag only to count it as used.
const bool registered = [] {
  RegisterPersistentClasses({TDediraNastaveniKresby::StaticClass(), TDediraNastaveniKresbyList::StaticClass()});
  return true;
}();

// Red sits in the low byte and blue in the third: Rgb(255, 255, 0) gives 255 + 65280 = 65535.
constexpr std::int32_t Rgb(int R, int G, int B) { return R | (G << 8) | (B << 16); }

}  // namespace

// The rectangle and the point are compared byte by byte, so 0.0 and -0.0 count as different,
// unlike with the == of doubles.
bool TDediraPohled::operator==(const TDediraPohled& Other) const {
  return A == Other.A && B == Other.B && std::memcmp(Rect, Other.Rect, sizeof Rect) == 0 &&
         std::memcmp(Bod, Other.Bod, sizeof Bod) == 0 && C == Other.C && D == Other.D;
}

VELT_DEFINE_CLASS(TDediraNastaveniKresby, TVeltObject)

TDediraNastaveniKresby::TDediraNastaveniKresby() {
  (void)registered;
  // A virtual call inside a constructor stays in this class, so an override in a derived class
  // would not run here.
  Reset();
}

void TDediraNastaveniKresby::SetDefaults(std::int32_t Set) {
  // Checked before the first assignment, so a refused set number leaves the settings as they were.
  if (Set != 1 && Set != 2) RaiseInternalError("Dedira_NastaveniKresby", 1);
  // In the order of Flag: on are the deflection, the moment, the scales, the structure, the
  // supports and the labels. Only the low byte is set; the active-layer byte becomes 0 for every
  // flag.
  const bool on[kFlagCount] = {true, false, true, false, false, false, false, false, false, true, true, true, false, true};
  for (std::size_t i = 0; i < Kreslit.size(); ++i) Kreslit[i] = TDediraKreslit{static_cast<std::uint8_t>(on[i]), 0};
  const std::int32_t white = Rgb(255, 255, 255), purple = Rgb(128, 0, 128), red = Rgb(255, 0, 0),
                     blue = Rgb(0, 0, 255), aqua = Rgb(0, 255, 255), lime = Rgb(0, 255, 0);
  // Both lists follow the order of Color, one entry per member, so a new colour needs an entry at
  // the same place in each. The deflection, being first, is yellow in set 1 and blue in set 2.
  if (Set == 1)
    Barvy = {Rgb(255, 255, 0), lime, red, aqua, white, white, Rgb(255, 0, 255), aqua, lime, lime, Rgb(192, 192, 192)};
  else
    Barvy = {blue, Rgb(0, 128, 0), red, Rgb(0, 0, 128), purple, purple, purple, red, blue, Rgb(0, 0, 0), blue};
  VelikostPopisu = 3;
  Zkresleni = 1.1;
}

// The document pointer and the settings base's kind, enablement, name and description are not
// touched.
void TDediraNastaveniKresby::Reset() {
  SetDefaults(1);
  Marks = 0;
  Rezerva = true;
  Obalka = true;
  ObalkaProvozni = false;
  Kombinace = 1;
  Popis.clear();
  Pohled = TDediraPohled{};
}

// The exaggeration may differ by up to 1e-6, so 1.1 and 1.1000005 are equal; the other fields must
// match exactly. The document pointer takes no part.
bool TDediraNastaveniKresby::Equals(const TDediraNastaveniKresby& Other) const {
  return SettingsKind == Other.SettingsKind && SettingsEnabled == Other.SettingsEnabled &&
         SettingsName == Other.SettingsName && SettingsDescription == Other.SettingsDescription &&
         Marks == Other.Marks && Rezerva == Other.Rezerva && Obalka == Other.Obalka &&
         ObalkaProvozni == Other.ObalkaProvozni && Kombinace == Other.Kombinace && Popis == Other.Popis &&
         Kreslit == Other.Kreslit && Barvy == Other.Barvy && VelikostPopisu == Other.VelikostPopisu &&
         std::fabs(Zkresleni - Other.Zkresleni) <= 1e-6 && Pohled == Other.Pohled;
}

void TDediraNastaveniKresby::AssignFrom(const TDediraNastaveniKresby& Source) {
  Marks = Source.Marks;
  Rezerva = Source.Rezerva;
  Obalka = Source.Obalka;
  ObalkaProvozni = Source.ObalkaProvozni;
  Kombinace = Source.Kombinace;
  Popis = Source.Popis;
  Kreslit = Source.Kreslit;
  Barvy = Source.Barvy;
  VelikostPopisu = Source.VelikostPopisu;
  Zkresleni = Source.Zkresleni;
  Pohled = Source.Pohled;
  SettingsKind = Source.SettingsKind;
  SettingsEnabled = Source.SettingsEnabled;
  SettingsName = Source.SettingsName;
  SettingsDescription = Source.SettingsDescription;
  // The document stays the receiver's own and is not taken from the source. The rebuild comes last
  // because it works from the values just copied; Kombinace counts from 1 while the call takes a
  // position from 0, so 1 is passed as 0.
  if (Document) {
    BuildEnvelope(*Document, Obalka, ObalkaProvozni, Popis, Kombinace - 1);
  }
}

// Fields are overwritten as they are read, so a read that fails midway leaves a mix of new and old
// values.
void TDediraNastaveniKresby::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ::ReadVersion(Stream, kSettingsVersion, "TSettings");
  SettingsKind = ReadInteger(Stream);
  if (SettingsKind == 1 || SettingsKind == 2) {
    SettingsEnabled = ReadByte(Stream) != 0;
    SettingsName = ReadString(Stream);
    SettingsDescription = ReadString(Stream);
  } else {
    // For other kinds the stream holds none of these three, so they are cleared; otherwise an
    // object read a second time would keep its former name.
    SettingsEnabled = false;
    SettingsName.clear();
    SettingsDescription.clear();
  }
  ReadVersion(Stream, kVersion);
  Marks = ReadMarks(Stream);
  Rezerva = ReadBoolean(Stream);
  Obalka = ReadBoolean(Stream);
  ObalkaProvozni = ReadBoolean(Stream);
  Kombinace = ReadInteger(Stream);
  Popis = ReadString(Stream);
  // The stream carries no count of flags or colours. Adding a member to either enum shifts
  // whatever follows, and existing streams could then be read only by telling them apart by
  // version.
  for (TDediraKreslit& k : Kreslit) {
    ReadInteger(Stream);  // the shared draw-flag format leads with an int32 0
    k.Vzdy = ReadByte(Stream);
    k.Aktivni = ReadByte(Stream);
  }
  for (std::int32_t& c : Barvy) c = ReadInteger(Stream);
  VelikostPopisu = ReadInteger(Stream);
  Zkresleni = ReadDouble(Stream);
  velt::RequireInRange({{Zkresleni, kZkresleniRange, "Zkreslení průběhu"}});
  Pohled.A = ReadInteger(Stream);
  Pohled.B = ReadInteger(Stream);
  // The rectangle stands five times; the last copy is the one kept.
  for (int copy = 0; copy < 5; ++copy)
    for (double& v : Pohled.Rect) v = ReadDouble(Stream);
  for (double& v : Pohled.Bod) v = ReadDouble(Stream);
  // C and D are read as one block of eight bytes, C in the first four and D in the last four, in
  // the machine's own byte order.
  std::uint8_t last[8];
  Stream.ReadBuffer(last, 8);
  std::memcpy(&Pohled.C, last, 4);
  std::memcpy(&Pohled.D, last + 4, 4);
}

void TDediraNastaveniKresby::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kSettingsVersion);
  WriteInteger(Stream, SettingsKind);
  if (SettingsKind == 1 || SettingsKind == 2) {
    WriteByte(Stream, SettingsEnabled ? 1 : 0);
    WriteString(Stream, SettingsName);
    WriteString(Stream, SettingsDescription);
  }
  WriteVersion(Stream, kVersion);
  WriteMarks(Stream, Marks);
  WriteBoolean(Stream, Rezerva);
  WriteBoolean(Stream, Obalka);
  WriteBoolean(Stream, ObalkaProvozni);
  WriteInteger(Stream, Kombinace);
  WriteString(Stream, Popis);
  for (const TDediraKreslit& k : Kreslit) {
    // Load reads this leading zero and drops it; without it each flag would be read four bytes
    // off.
    WriteInteger(Stream, 0);
    WriteByte(Stream, k.Vzdy);
    WriteByte(Stream, k.Aktivni);
  }
  for (std::int32_t c : Barvy) WriteInteger(Stream, c);
  WriteInteger(Stream, VelikostPopisu);
  WriteDouble(Stream, Zkresleni);
  WriteInteger(Stream, Pohled.A);
  WriteInteger(Stream, Pohled.B);
  // Load expects exactly five copies, so the same rectangle is written each time.
  for (int copy = 0; copy < 5; ++copy)
    for (double v : Pohled.Rect) WriteDouble(Stream, v);
  for (double v : Pohled.Bod) WriteDouble(Stream, v);
  std::uint8_t last[8];
  std::memcpy(last, &Pohled.C, 4);
  std::memcpy(last + 4, &Pohled.D, 4);
  Stream.WriteBuffer(last, 8);
}

VELT_DEFINE_CLASS(TDediraNastaveniKresbyList, TWRCollection)

void TDediraNastaveniKresbyList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // These fields follow the items that the base class has read, and Store writes them in the same
  // order.
  Rezerva = ReadInteger(Stream);
  RezervaB = ReadBoolean(Stream);
  Index = ReadInteger(Stream);
}

void TDediraNastaveniKresbyList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, RezervaB);
  WriteInteger(Stream, Index);
}
