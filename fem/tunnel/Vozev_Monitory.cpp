/*
 * Stores the monitors of a tunnel phase and turns their displaced ends and result values into
 * display texts. The change texts of a line monitor rest on two things: the chain through `Prev`,
 * followed back to earlier copies of the same monitor, and the active bit in `Flags`, which
 * decides whether a length may be computed at all. Loading does not restore the chain, so the
 * links must be set before the change texts are asked for. The list counts and numbers its
 * monitors by kind and withdraws their results.
 */
#include "Vozev_Monitory.h"

#include "KVEntryRange.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_Vysledky.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "Vozev_Excavation.h"
#include "WRStrRes.h"
#include "Brenzo_ItemMarks.h"

#include <cmath>
#include <cstdio>

namespace {

// Runs during static initialisation. The text base defined further down is constant-initialised,
// so it already holds its 0 here and no later initialisation overwrites what is stored through the
// registered address.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVozevMonitoryTextUnit, &VozevMonitoryTextBase);
  RegisterPersistentClasses({TVozev_Monitor::StaticClass(), TVozev_MonitorList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VozevMonitoryTextBase + N); }

// One value entry on the stream: the leading int32, the id and the double.
constexpr std::int64_t kValueBytes = 4 + 4 + 8;

// The change of length, one decimal place, without blanks.
std::string ChangeText(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", Value);
  std::string text = buffer;
  // A small shrinkage such as -0.04 is printed as "-0.0"; the sign would suggest a change that one
  // decimal place does not show.
  if (text == "-0.0") text = "0.0";
  return text;
}

}  // namespace

std::int32_t VozevMonitoryTextBase = 0;

VELT_DEFINE_CLASS(TVozev_Monitor, TVeltObject)

void TVozev_Monitor::SetDefaults() {
  (void)g_registered;
  Flags = 0;
  Next = Prev = nullptr;
  Typ = kPoint;
  Popis.clear();
  StartPoint = EndPoint = StartShift = EndShift = TXYPt{0, 0};
  Values.clear();
}

void TVozev_Monitor::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Typ = ReadInteger(Stream);
  // A monitor is a point or a line between two points: the drawing knows no other.
  if (Typ != kPoint && Typ != kLine) velt::RequireInRange({{static_cast<double>(Typ), {kPoint, kLine}, "typ monitoru", 0}});
  Popis = ReadString(Stream);
  StartPoint = ReadXYPoint(Stream);
  EndPoint = ReadXYPoint(Stream);
  StartShift = ReadXYPoint(Stream);
  EndShift = ReadXYPoint(Stream);
  const std::int32_t count = ReadInteger(Stream);
  // Checked before the allocation, and by division so that a large count cannot overflow a
  // product. With 40 bytes left, 40 / 16 allows two entries, and a count of 3 is refused.
  if (count < 0 || count > (Stream.GetSize() - Stream.GetPosition()) / kValueBytes)
    throw EReadError("Chyba čtení: počet hodnot monitoru přesahuje data");
  Values.assign(static_cast<std::size_t>(count), {});
  for (TVelicinaMonitoru& v : Values) {
    (void)ReadInteger(Stream);
    v.Id = ReadInteger(Stream);
    v.Value = ReadDouble(Stream);
  }
}

void TVozev_Monitor::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Flags);
  WriteInteger(Stream, Typ);
  WriteString(Stream, Popis);
  for (const TXYPt& p : {StartPoint, EndPoint, StartShift, EndShift}) WriteXYPoint(Stream, p);
  WriteInteger(Stream, static_cast<std::int32_t>(Values.size()));
  for (const TVelicinaMonitoru& v : Values) {
    // Keeps an entry at the 16 bytes that the size check in Load reckons with.
    WriteInteger(Stream, 0);
    WriteInteger(Stream, v.Id);
    WriteDouble(Stream, v.Value);
  }
}

// Touches bit 3 alone, so focus and selection survive: 0x05 becomes 0x0D and returns to 0x05.
void TVozev_Monitor::SetHasResults(bool Value) {
  if (Value)
    Flags |= static_cast<std::uint8_t>(1u << c_MonitorActive);
  else
    Flags &= static_cast<std::uint8_t>(~(1u << c_MonitorActive));
}

// The points are in metres and the shifts in millimetres, hence the division before adding and the
// factor 1000 at the end. Ends 3 m apart whose far end moves back by 2 mm give 2998.
double TVozev_Monitor::DeformedLength() const {
  if (!HasResults()) return 0;
  const double dx = (EndPoint.X + EndShift.X / 1000.0) - (StartPoint.X + StartShift.X / 1000.0);
  const double dz = (EndPoint.Y + EndShift.Y / 1000.0) - (StartPoint.Y + StartShift.Y / 1000.0);
  return 1000.0 * std::hypot(dx, dz);
}

// The first copy in the chain is compared with itself and gives "0.0" once it has results. The
// walk ends at a null `Prev`, so the chain must not be circular.
std::string TVozev_Monitor::ChangeSinceFirst() const {
  const TVozev_Monitor* first = this;
  while (first->Prev) first = first->Prev;
  if (!first->HasResults() || !HasResults()) return "N";
  return ChangeText(DeformedLength() - first->DeformedLength());
}

// Without a predecessor the monitor stands in for it, which gives "0.0" with results and "N"
// without.
std::string TVozev_Monitor::ChangeSincePrevious() const {
  const TVozev_Monitor* previous = Prev ? Prev : this;
  if (!previous->HasResults() || !HasResults()) return "N";
  return ChangeText(DeformedLength() - previous->DeformedLength());
}

std::string TVozev_Monitor::LineLabel() const {
  const std::string first = ChangeSinceFirst(), previous = ChangeSincePrevious();
  // The change of length in the unit of the displacements ("mm" before the unit objects exist).
  const std::string unit = FormatUnit(TQMKFormat::Displacement);
  // Each half picks its own text, because an "N" is shown without a unit and the two changes can
  // be available independently.
  std::string text = first == "N" ? velt::fem::FillText(OutText(2), {"N"}) : velt::fem::FillText(OutText(1), {first, unit});
  text += previous == "N" ? velt::fem::FillText(OutText(4), {"N"}) : velt::fem::FillText(OutText(3), {previous, unit});
  return text;
}

std::string TVozev_Monitor::MonitorValueText(std::int32_t Quantity) const {
  const TVelicinaMonitoru* found = nullptr;
  for (const TVelicinaMonitoru& v : Values)
    if (v.Id == Quantity) found = &v;
  if (!found) return "";
  std::string text = FormatValue(QuantityFormatKind(Quantity), found->Value);
  // Cuts the blanks at both ends; a text of nothing but blanks becomes empty.
  const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

VELT_DEFINE_CLASS(TVozev_MonitorList, TWRCollection)

std::int32_t TVozev_MonitorList::CountOfKind(std::int32_t Kind) const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) n += GetItem(i)->Typ == Kind ? 1 : 0;
  return n;
}

std::vector<std::int32_t> TVozev_MonitorList::IndexesOfKind(std::int32_t Kind) const {
  std::vector<std::int32_t> list;
  switch (Kind) {
    case 0:
    case 1:
      for (std::int32_t i = 0; i < GetCount(); ++i)
        if (GetItem(i)->Typ == Kind) list.push_back(i);
      break;
    case 2:
      break;
    default:
      RaiseInternalError(kVozevMonitoryUnit, 2);
  }
  return list;
}

// Counts up to and including Index: for the kinds 1, 0, 1 the monitor at index 2 is number 2 of
// kind 1. A negative Index gives 0, one past the end the count of the whole kind.
std::int32_t TVozev_MonitorList::NumberInKind(std::int32_t Kind, std::int32_t Index) const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < GetCount() && i <= Index; ++i) n += GetItem(i)->Typ == Kind ? 1 : 0;
  return n;
}

// Both steps are needed: the lengths look at the flag, while MonitorValueText reads `Values`
// without asking for it. The shifts may stay, since DeformedLength ignores them once the flag is
// off.
void TVozev_MonitorList::ClearMonitorResults() {
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    GetItem(i)->SetHasResults(false);
    GetItem(i)->Values.clear();
  }
}

std::int32_t TVozev_MonitorList::CountWithResults(std::int32_t Kind) const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) n += GetItem(i)->Typ == Kind && GetItem(i)->HasResults() ? 1 : 0;
  return n;
}

velt::com::HRESULT TVozev_MonitorList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(5); });
}

velt::com::HRESULT TVozev_MonitorList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(5));
    Doc->WriteLine("");
  });
}
