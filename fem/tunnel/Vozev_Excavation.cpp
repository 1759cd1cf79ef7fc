/*
 * Keeps the excavations and per-region loads of a phase, reads and writes them in a fixed field
 * order, and prints a report table for each. An excavation's share is stored for one phase only;
 * totals are found on demand by walking back through the predecessor links, so these must be in
 * place before completeness or the report is asked for. The region table works out its totals
 * through the owning phase, which has to be set first. Region indexes are 0-based in memory and
 * shown from 1.
 */
#include "Vozev_Excavation.h"

#include "Brenzo_ReportSupp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "Vozev_Base.h"
#include "WRStrRes.h"
#include "Brenzo_ItemMarks.h"

#include <cmath>
#include <cstdio>

namespace {

// The lambda runs once, during dynamic initialisation of this translation unit. It hands over the
// addresses of the two text bases, not their values, and registers the four persistent classes.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVozevExcavationTextUnit, &VozevExcavationTextBase);
  velt::RegisterOutTextUnit(kVozevOblastiTextUnit, &VozevOblastiTextBase);
  RegisterPersistentClasses({TVozev_Excavation::StaticClass(), TVozev_ExcavationList::StaticClass(),
                             TVozevOblast::StaticClass(), TVozevOblastiList::StaticClass()});
  return true;
}();

// N is an offset from the unit's text base, which is read at each call, so a base set after
// start-up still takes effect.
std::string ExcText(std::int32_t N) { return velt::ReportText(VozevExcavationTextBase + N); }
std::string RegText(std::int32_t N) { return velt::ReportText(VozevOblastiTextBase + N); }

// A null result from the reader becomes an empty object. The members filled from here are
// dereferenced without a check throughout the class, so they must not be null.
template <class T>
std::unique_ptr<T> ReadPart(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> part = velt::ReadObjectAs<T>(Stream, Context);
  return part ? std::move(part) : std::make_unique<T>();
}

// The target is emptied before the source is read, so the two must be different lists; a list
// copied onto itself would end up empty.
void CopyList(const TLongintList& From, TLongintList& To) {
  To.Clear();
  for (std::int32_t i = From.GetBaseIndex(); i <= From.GetLastIndex(); ++i) To.Add(From.GetValue(i));
}

}  // namespace

// Both bases are constant-initialised, which happens before the registration above runs; a value
// written through the registered addresses is therefore not reset to 0 here.
std::int32_t VozevExcavationTextBase = 0;
std::int32_t VozevOblastiTextBase = 0;

std::string VozevNumber(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", Value);
  std::string text = buffer;
  // Small negative values round to a signed zero: -0.004 formats as "-0.00" and is returned as
  // "0.00".
  if (text == "-0.00") text = "0.00";
  return text;
}

// ---- Excavation ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVozev_Excavation, TVeltObject)

TVozev_Excavation::TVozev_Excavation()
    : Regions(std::make_unique<TLongintList>()),
      BoundaryEdges(std::make_unique<TLongintList>()),
      Outline(std::make_unique<velt::THXPolygon>()) {
  (void)g_registered;
  // Has to follow the creation of the three parts, because the defaults clear them through their
  // pointers.
  SetDefaults();
}

void TVozev_Excavation::SetDefaults() {
  Flags = 0;
  // Only this object's links are dropped. Neighbours that still point here keep their pointers, so
  // a chained excavation needs unlinking on their side too.
  Next = Prev = nullptr;
  Name.clear();
  Number = -1;
  Fraction = 100.0;
  Regions->Clear();
  BoundaryEdges->Clear();
  Outline->Clear();
}

void TVozev_Excavation::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The reads must mirror the writes in Store one for one; a field added to one needs the same
  // place in the other. Next and Prev are left as they are.
  ReadVersion(Stream, 0);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Name = ReadString(Stream);
  Number = ReadInteger(Stream);
  Fraction = ReadDouble(Stream);
  // The share is checked before the nested parts are read, so at this point the object still holds
  // its former regions, edges and outline.
  velt::RequireInRange({{Fraction, kFractionRange, "Deaktivace"}});
  Regions = ReadPart<TLongintList>(Stream, Context);
  BoundaryEdges = ReadPart<TLongintList>(Stream, Context);
  Outline = ReadPart<velt::THXPolygon>(Stream, Context);
}

void TVozev_Excavation::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Flags);
  WriteString(Stream, Name);
  WriteInteger(Stream, Number);
  WriteDouble(Stream, Fraction);
  WriteObject(Stream, Regions.get(), Context);
  WriteObject(Stream, BoundaryEdges.get(), Context);
  WriteObject(Stream, Outline.get(), Context);
}

double TVozev_Excavation::CumulativeFraction() const {
  double sum = Fraction;
  // Only earlier phases count, not later ones. With shares of 40, 35 and 25 in three phases, the
  // second copy gives 75 and the third 100. The chain must end in a null Prev, or the loop does
  // not finish.
  for (const TVozev_Excavation* p = Prev; p; p = p->Prev) sum += p->Fraction;
  return sum;
}

bool TVozev_Excavation::IsComplete(double& Remaining) const {
  const double sum = CumulativeFraction();
  // Equal to 100 as the percentage format shows it (two decimals).
  if (sum > 100.0 || std::llround(sum * 100.0) == 10000) {
    // Rounding absorbs sums that fall just short: 99.996 becomes 10000 hundredths and counts as
    // complete, while 99.99 becomes 9999 and leaves 0.01.
    Remaining = 0;
    return true;
  }
  Remaining = 100.0 - sum;
  return false;
}

std::string TVozev_Excavation::RegionText(bool Report) const {
  // The report takes its wording from the text catalogue, the screen a fixed string.
  if (Regions->GetCount() == 0) return Report ? ExcText(1) : "oblasti exkavace nezadány";
  std::string text;
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
    if (!text.empty()) text += ",";
    // Stored indexes 0, 2 and 5 give "1,3,6".
    text += std::to_string(Regions->GetValue(i) + 1);
  }
  return text;
}

// Region is the 0-based index, not the number shown to the user.
bool TVozev_Excavation::ContainsRegion(std::int32_t Region) const {
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i)
    if (Regions->GetValue(i) == Region) return true;
  return false;
}

std::vector<std::int32_t> TVozev_Excavation::RegionList() const {
  std::vector<std::int32_t> list;
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) list.push_back(Regions->GetValue(i));
  return list;
}

// Lists and outline are copied point by point into this object's own parts, so later edits to one
// copy do not reach the other. Source must be another object, since each part is cleared before it
// is filled.
void TVozev_Excavation::CopyShape(const TVozev_Excavation& Source) {
  Flags = Source.Flags;
  Name = Source.Name;
  CopyList(*Source.Regions, *Regions);
  CopyList(*Source.BoundaryEdges, *BoundaryEdges);
  Outline->Clear();
  for (std::int32_t i = Source.Outline->GetBaseIndex(); i <= Source.Outline->GetLastIndex(); ++i)
    Outline->Add(Source.Outline->GetPoint(i));
}

VELT_DEFINE_CLASS(TVozev_ExcavationList, TWRCollection)

velt::com::HRESULT TVozev_ExcavationList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = ExcText(2); });
}

velt::com::HRESULT TVozev_ExcavationList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  using velt::report::AlignLeft;
  using velt::report::AlignRight;
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, ExcText(2));
    velt::fem::BeginReportTable(Doc, {{"12345", AlignRight}, {"1234", AlignRight}, {"12345678901234567890", AlignLeft},
                                      {"12345678901234567890", AlignRight}, {"1234567890", AlignRight},
                                      {"1234567890", AlignRight}});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {ExcText(3), ExcText(4), ExcText(5), ExcText(6), ExcText(7), ExcText(8)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {ExcText(9), ExcText(9), "", "", "[%]   ", "[%]     "});
    Doc->EndHeader();
    for (std::int32_t i = 0; i < GetCount(); ++i) {
      const TVozev_Excavation& e = *GetItem(i);
      double remaining = 0;
      // The remainder is what is left after this phase and its predecessors: shares of 60 and then
      // 30 print 10.00 in the second phase's row. A complete excavation shows a text instead of a
      // number.
      const bool complete = e.IsComplete(remaining);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i + 1) + " ", ExcText(e.Prev ? 10 : 11), velt::FirstChars(e.Name, 20),
                            velt::FirstChars(e.RegionText(true), 20), VozevNumber(e.Fraction) + "  ",
                            (complete ? ExcText(12) : VozevNumber(remaining)) + "   "});
    }
    Doc->EndTable();
    Doc->WriteLine("");
  });
}

// ---- Region loads -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVozevOblast, TVeltObject)

void TVozevOblast::SetDefaults() {
  (void)g_registered;
  // The constructor relies on this for the starting state: both loads switched off and their
  // changes zero.
  Flags = 0;
  Rezerva1 = 100.0;
  SwellingChange = 0;
  Rezerva2 = 0;
  TemperatureChange = 0;
  Rezerva3 = 10.0;
  Swelling = Rezerva4 = Heating = Rezerva5 = false;
  Rezerva6 = 0;
}

// The reserve fields are read in their places although nothing in this class computes with them;
// leaving one out would shift every field after it. The range check comes last and covers both
// changes even when their switches are off.
void TVozevOblast::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Rezerva1 = ReadDouble(Stream);
  SwellingChange = ReadDouble(Stream);
  Rezerva2 = ReadDouble(Stream);
  TemperatureChange = ReadDouble(Stream);
  Rezerva3 = ReadDouble(Stream);
  Swelling = ReadBoolean(Stream);
  Rezerva4 = ReadBoolean(Stream);
  Heating = ReadBoolean(Stream);
  Rezerva5 = ReadBoolean(Stream);
  Rezerva6 = ReadInteger(Stream);
  // Named as the region dialog's groups "Bobtnání" and "Teplota" caption their changes.
  velt::RequireInRange({{SwellingChange, kZmenaBobtnaniRange, "Změna tlaku"},
                        {TemperatureChange, kZmenaTeplotyRange, "Změna teploty"}});
}

void TVozevOblast::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteSet(Stream, &Flags, 1);
  // The order inside these two brace lists is the stream order and must match the reads in Load.
  for (double d : {Rezerva1, SwellingChange, Rezerva2, TemperatureChange, Rezerva3}) WriteDouble(Stream, d);
  for (bool b : {Swelling, Rezerva4, Heating, Rezerva5}) WriteBoolean(Stream, b);
  WriteInteger(Stream, Rezerva6);
}

VELT_DEFINE_CLASS(TVozevOblastiList, TWRCollection)

velt::com::HRESULT TVozevOblastiList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = RegText(3); });
}

velt::com::HRESULT TVozevOblastiList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  using velt::report::AlignLeft;
  using velt::report::AlignRight;
  return velt::ReportGuard([&] {
    // Without an owner there are no soil names or earlier totals to print, so the table is left
    // out altogether.
    if (!Doc || !Owner) return;
    WriteOutputHeading(Doc, RegText(3));
    velt::fem::BeginReportTable(Doc, {{"12345", AlignRight}, {"12345678901234567890", AlignLeft}, {"123456", AlignRight},
                                      {"1234567890", AlignRight}, {"1234567890", AlignRight}, {"123456", AlignRight},
                                      {"1234567890", AlignRight}, {"1234567890", AlignRight}});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {RegText(4), RegText(5), RegText(6), RegText(7), RegText(8), RegText(9), RegText(7), RegText(8)});
    const std::string stress = "[kPa]", temperature = "[°C]";
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {RegText(10), RegText(11), "", stress + " ", stress + "  ", "", temperature + " ",
                          temperature + "  "});
    Doc->EndHeader();
    for (std::int32_t r = 0; r < GetCount(); ++r) {
      const TVozevOblast& o = *GetItem(r);
      // The list position serves as the region index in the calls to the owner, so the list must
      // stay in region order.
      std::vector<std::string> row{std::to_string(r + 1) + " ", velt::FirstChars(Owner->RegionSoilName(r), 20)};
      row.push_back(RegText(o.Swelling ? 12 : 13));
      if (o.Swelling) {
        row.push_back(VozevNumber(o.SwellingChange));
        // The second figure is the total after this phase: 50 kPa accumulated before and a change
        // of -20 print as -20.00 and 30.00.
        row.push_back(VozevNumber(Owner->SwellingBefore(r) + o.SwellingChange));
      } else {
        // Two blank cells keep the row at eight, in step with the columns. A change stored while
        // its switch is off is not printed.
        row.insert(row.end(), {"", ""});
      }
      row.push_back(RegText(o.Heating ? 12 : 13));
      if (o.Heating) {
        row.push_back(VozevNumber(o.TemperatureChange));
        row.push_back(VozevNumber(Owner->TemperatureBefore(r) + o.TemperatureChange));
      } else {
        row.insert(row.end(), {"", ""});
      }
      velt::WriteReportRow(Doc, velt::kOutputBlack, row);
    }
    Doc->EndTable();
    Doc->WriteLine("");
  });
}
