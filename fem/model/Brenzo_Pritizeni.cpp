/*
 * Implements surcharges and their list: defaults, checked loading, storing, passing an edit on to
 * linked copies, and the report. A surcharge is a strip, trapezoidal or point load, and its Typ
 * decides which of the stored numbers are printed. Load and Store must keep the same field order.
 * The report walks the list twice, once for magnitudes and x positions and once for the interface
 * settings and z positions, because each table holds six columns.
 */
#include "Brenzo_Pritizeni.h"

#include "KVEntryRange.h"
#include "Brenzo_ReportSupp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

namespace {

// Runs once during static initialisation and hands over the address of the text base, which
// OutText reads anew on each call.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kBrenzoPritizeniTextUnit, &BrenzoPritizeniTextBase);
  RegisterPersistentClasses({TBrenzoPritizeni::StaticClass(), TBrenzoPritizeniList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(BrenzoPritizeniTextBase + N); }

// Offsets of the report texts from the unit's base. They have to match the numbering of the
// registered texts, so they cannot be renumbered here alone.
enum : std::int32_t {
  kTitle = 1, kTyp = 2, kNazev = 3, kVel1 = 4, kVel2 = 5, kX1 = 6, kX2 = 7, kChytat = 11, kRozhr = 12,
  kZ1 = 13, kZ2 = 14, kNaRozh = 15, kCislo = 16, kAno = 17, kNe = 18, kPasove = 19, kLichob = 20,
  kPrimkove = 21
};

// Counted in characters, not bytes. The name column's pattern is 21 characters long, so a
// shortened name leaves one over.
constexpr std::size_t kNameCells = 20;

using velt::fem::TBrenzoQuantity;

// Every value of the tables, lengths included, takes the surcharge's number format.
std::string Value(double V) { return velt::fem::QuantityText(TBrenzoQuantity::Surcharge, V); }
std::string UnitCell(TBrenzoQuantity Q) { return "[" + velt::fem::QuantityUnit(Q) + "]"; }

// The point load carries its unit in the kind cell, because the magnitude column is headed with
// the unit of a distributed surcharge. ErrorNumber tells which table met an unknown kind: 1 for
// the first, 2 for the second.
std::string KindText(const TBrenzoPritizeni& P, int ErrorNumber) {
  switch (P.Typ) {
    case TBrenzoPritizeni::kPasove: return OutText(kPasove);
    case TBrenzoPritizeni::kLichobeznikove: return OutText(kLichob);
    case TBrenzoPritizeni::kPrimkove: return OutText(kPrimkove) + UnitCell(TBrenzoQuantity::PointLoad);
    default: RaiseInternalError(kBrenzoPritizeniUnit, ErrorNumber);
  }
}

// The first 20 characters of the name; a multi-byte character is never cut in half.
std::string ShortName(const std::string& Name) {
  // Counts the bytes that start a UTF-8 character and stops at the start of the 21st, so end is
  // the byte length of the first 20. Nineteen ASCII letters followed by "č" and "x" give 21 bytes:
  // the two-byte letter is kept whole and "x" is dropped. A shorter name runs to its end and is
  // returned unchanged.
  std::size_t chars = 0, end = 0;
  for (; end < Name.size(); ++end) {
    if ((static_cast<unsigned char>(Name[end]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars++ == kNameCells) break;
  }
  return Name.substr(0, end);
}

}  // namespace

// Constant initialisation comes before g_registered's lambda, so this zero cannot wipe out a base
// set through the registered address.
std::int32_t BrenzoPritizeniTextBase = 0;

VELT_DEFINE_CLASS(TBrenzoPritizeni, TVeltObject)

void TBrenzoPritizeni::SetDefaults() {
  (void)g_registered;
  // Resets the surcharge's own data. Dalsi is not touched, so a linked surcharge stays in its
  // chain.
  Stav = 0;
  Nazev.clear();
  Typ = kPasove;
  Vel1 = Vel2 = X1 = X2 = Z1 = Z2 = Sklon = 0;
  Rozhrani = 0;
  ChytatNaRozhrani = true;
  ZmenaPritizeni = false;
}

// Typ is checked as soon as it is read, before the numbers that depend on it are interpreted. The
// magnitudes and positions are checked for all kinds alike, including values that the kind does
// not use, such as Vel2 of a strip.
void TBrenzoPritizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ReadSet(Stream, &Stav, 1);
  Nazev = ReadString(Stream);
  Typ = ReadInteger(Stream);
  // The surcharge's drawing, dialog and text go by one of its three kinds.
  velt::RequireInRange({{static_cast<double>(Typ), {0, 2}, "typ přitížení", 0}});
  // The order of this list is the stream layout and must equal the one in Store; a swap would load
  // without an error as long as the values stay in range.
  for (double* v : {&Vel1, &Vel2, &X1, &X2, &Z1, &Z2, &Sklon}) *v = ReadDouble(Stream);
  Rozhrani = ReadInteger(Stream);
  ChytatNaRozhrani = ReadBoolean(Stream);
  ZmenaPritizeni = ReadBoolean(Stream);
  // The label only names the value in the message: a point load's magnitude is called F, a
  // distributed one q₁.
  velt::RequireInRange({{Vel1, kVelikostRange, Typ == kPrimkove ? "F" : "q₁"},
                        {Vel2, kVelikostRange, "q₂"},
                        {X1, kPolohaRange, "x1"},
                        {X2, kPolohaRange, "x2"},
                        {Z1, kPolohaRange, "z1"},
                        {Z2, kPolohaRange, "z2"}});
  // The slope has its own check, which also accepts a value that was never set.
  velt::RequireInRangeOrUnset({{Sklon, kSklonRange, "Sklon"}});
}

void TBrenzoPritizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Stav);
  WriteString(Stream, Nazev);
  WriteInteger(Stream, Typ);
  for (double v : {Vel1, Vel2, X1, X2, Z1, Z2, Sklon}) WriteDouble(Stream, v);
  WriteInteger(Stream, Rozhrani);
  WriteBoolean(Stream, ChytatNaRozhrani);
  WriteBoolean(Stream, ZmenaPritizeni);
}

// Copies an edit of this surcharge to its linked copies further along the Dalsi chain. Earlier
// ones are not reached. The walk ends at the last copy, or when the chain leads back to this
// object.
void TBrenzoPritizeni::CopyEditToFollowers() {
  for (TBrenzoPritizeni* f = Dalsi; f && f != this; f = f->Dalsi) {
    f->Stav = Stav;
    f->Nazev = Nazev;
    f->Typ = Typ;
    f->X1 = X1;
    f->X2 = X2;
    f->Z1 = Z1;
    f->Z2 = Z2;
    f->Sklon = Sklon;
    f->ChytatNaRozhrani = ChytatNaRozhrani;
    f->Rozhrani = Rozhrani;
    // A copy whose load was changed on its own keeps its magnitudes but still takes the kind, name
    // and geometry. If this surcharge goes from 10 to 15, a copy flagged with 20 stays at 20 and
    // an unflagged one becomes 15. The flag itself is never copied, so each copy keeps its own
    // state.
    if (!f->ZmenaPritizeni) {
      f->Vel1 = Vel1;
      f->Vel2 = Vel2;
    }
  }
}

VELT_DEFINE_CLASS(TBrenzoPritizeniList, TWRCollection)

TBrenzoPritizeniList::TBrenzoPritizeniList() {
  (void)g_registered;
  // Surcharges are numbered from 1, so loops have to start at GetBaseIndex and not at 0.
  SetBaseIndex(1);
  Clear();
}

velt::com::HRESULT TBrenzoPritizeniList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interface is tried first; any other identifier is left to the collection.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

// The list's own fields come after the items, in the order written by Store.
void TBrenzoPritizeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzoPritizeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

// Emptying the list also returns its print setting to on.
void TBrenzoPritizeniList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

// The caller takes ownership of the returned item.
TVeltObject* TBrenzoPritizeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzoPritizeni::StaticClass(), Context).release();
}

// Writes nothing and reports success for a null document or an empty list. In both tables the
// heading rows must come before EndHeader and the data rows between it and EndTable.
velt::com::HRESULT TBrenzoPritizeniList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc || GetCount() < 1) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    WriteOutputHeading(Doc, OutText(kTitle));
    const std::string length = UnitCell(TBrenzoQuantity::Length) + " ";
    const std::string surcharge = UnitCell(TBrenzoQuantity::Surcharge);

    velt::fem::BeginReportTable(Doc, {{"12345678901234", AlignLeft},
                                      {"123456789801234567890", AlignLeft},
                                      {"123456789", AlignRight},
                                      {"123456789", AlignRight},
                                      {"123456789", AlignRight},
                                      {"123456789", AlignRight}});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(kTyp), OutText(kNazev), OutText(kVel1), OutText(kVel2), OutText(kX1), OutText(kX2)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "", surcharge, surcharge, length, length});
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzoPritizeni& p = *GetItem(i);
      const std::string kind = KindText(p, 1);
      const bool point = p.Typ == TBrenzoPritizeni::kPrimkove;
      // Cells that the kind does not use stay blank instead of showing a stored leftover. With
      // Vel1 = 10, X1 = 2 and X2 = 5, a strip prints 10, blank, 2, 5 and a point load 10, blank,
      // 2, blank; only the trapezoidal kind fills all four.
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {kind, ShortName(p.Nazev), Value(p.Vel1),
                            p.Typ == TBrenzoPritizeni::kLichobeznikove ? Value(p.Vel2) : "", Value(p.X1),
                            point ? "" : Value(p.X2)});
    }
    velt::com::OleCheck(Doc->EndTable());
    velt::com::OleCheck(Doc->WriteParagraph(""));

    // The second table repeats kind and name, so its rows can be matched with those of the first.
    velt::fem::BeginReportTable(Doc, {{"12345678901234", AlignLeft},
                                      {"123456789801234567890", AlignLeft},
                                      {"123456789", AlignRight},
                                      {"1234567", AlignRight},
                                      {"123456789", AlignRight},
                                      {"123456789", AlignRight}});
    velt::WriteReportRow(
        Doc, velt::kOutputBlue,
        {OutText(kTyp), OutText(kNazev), OutText(kChytat), OutText(kRozhr), OutText(kZ1), OutText(kZ2)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "", OutText(kNaRozh), OutText(kCislo), length, length});
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzoPritizeni& p = *GetItem(i);
      const std::string kind = KindText(p, 2);
      // The interface number is printed only when ChytatNaRozhrani is set: Rozhrani = 2 gives "2"
      // and two spaces, otherwise the cell holds dashes. A point load has no second z position.
      velt::WriteReportRow(
          Doc, velt::kOutputBlack,
          {kind, ShortName(p.Nazev), OutText(p.ChytatNaRozhrani ? kAno : kNe),
           p.ChytatNaRozhrani ? std::to_string(p.Rozhrani) + "  " : std::string("-----"), Value(p.Z1),
           p.Typ == TBrenzoPritizeni::kPrimkove ? "" : Value(p.Z2)});
    }
    velt::com::OleCheck(Doc->EndTable());
    velt::com::OleCheck(Doc->WriteParagraph(""));
  });
}

// The pointer is tested before the guarded part, which covers the text lookup and the string
// assignment.
velt::com::HRESULT TBrenzoPritizeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(kTitle); });
}
