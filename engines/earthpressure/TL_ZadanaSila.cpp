/*
 * Holds the forces a user puts on a structure, from the job stream to the calculation and the
 * report. A force reads and writes its own fields and is refused on loading when a component or
 * coordinate is out of range. The list adds its own settings to the inherited collection and
 * copies forces down to a given depth into the computed forces. It also prints itself as a table
 * in the report tree. The report texts and the default force name are looked up by number from one
 * text unit.
 */
#include "TL_ZadanaSila.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "TL_SpoctenaSila.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cstdio>

#include <vector>

namespace {

// Runs during static initialisation. The unit gets the address of ZadanaSilaTextBase, which is
// constant-initialised and so already holds 0 here although it is defined further down.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZadanaSilaTextUnit, &ZadanaSilaTextBase);
  RegisterPersistentClasses({TTLZadanaSila::StaticClass(), TTLZadanaSilaList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZadanaSilaTextBase + N); }

// Replaces the first "%d" of the pattern by the number (the pattern is a report text, so it is
// never handed to printf).
std::string WithNumber(const std::string& Pattern, std::int32_t Number) {
  std::string text = Pattern;
  // A pattern without "%d" comes back unchanged; "Zadaná síla %d" with 3 gives "Zadaná síla 3".
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(Number));
  return text;
}

// Given forces within this distance below the computed depth are still taken.
constexpr double kDepthTolerance = 1e-6;

}  // namespace

std::int32_t ZadanaSilaTextBase = 0;

VELT_DEFINE_CLASS(TTLZadanaSila, TVeltObject)

void TTLZadanaSila::Reset() {
  Flags = 0;
  Nazev.clear();
  Fx = Fz = 0;
  Bod = velt::tl::UnsetPoint();
}

void TTLZadanaSila::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The reads must keep the order of the writes in Store, as the stream is read strictly in
  // sequence.
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  Nazev = ReadString(Stream);
  Fx = ReadDouble(Stream);
  Fz = ReadDouble(Stream);
  Bod = velt::tl::ReadPointDoubles(Stream);
  // Checked only after the last read, so the object already holds the refused values when the
  // error is raised.
  velt::RequireInRange({{Fx, kSilaRange, "Velikost Fx"},
                        {Fz, kSilaRange, "Velikost Fz"},
                        {Bod.X, kBodRange, "Působiště x"},
                        {Bod.Y, kBodRange, "Působiště z"}});
}

void TTLZadanaSila::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  WriteString(Stream, Nazev);
  WriteDouble(Stream, Fx);
  WriteDouble(Stream, Fz);
  velt::tl::WritePointDoubles(Stream, Bod);
}

std::unique_ptr<TTLZadanaSila> TTLZadanaSila::CloneSila() const {
  return std::unique_ptr<TTLZadanaSila>(static_cast<TTLZadanaSila*>(Clone(0).release()));
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTLZadanaSilaList, TWRCollection)

TTLZadanaSilaList::TTLZadanaSilaList() {
  // With base 1, an index in this list is also the number shown in a default name.
  SetBaseIndex(1);
  Clear();
}

void TTLZadanaSilaList::Clear() {
  TWRCollection::Clear();
  Tag = 0;
  Tisknout = true;
}

TVeltObject* TTLZadanaSilaList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TTLZadanaSila> item = velt::ReadObjectAs<TTLZadanaSila>(Stream, Context);
  // CopyToComputed and WriteReport dereference each item without a test, so an empty one must be
  // refused here.
  if (!item) throw EReadError("Chyba čtení: seznam zadaných sil neobsahuje žádnou sílu");
  return item.release();
}

void TTLZadanaSilaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tag = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TTLZadanaSilaList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Tag);
  WriteBoolean(Stream, Tisknout);
}

// Appends without clearing Forces, so a second call on the same target would add the forces twice.
void TTLZadanaSilaList::CopyToComputed(double Depth, TTLSpoctenaSilaList& Forces) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TTLZadanaSila& given = *GetSila(i);
    // With Depth 4.0 a force at 4.0 is taken and one at 4.00001 is not. The negated form also
    // skips a NaN coordinate.
    if (!(given.Bod.Y < Depth + kDepthTolerance)) continue;
    auto force = std::make_unique<TTLSpoctenaSila>();
    force->Typ = TTLSpoctenaSila::kZadana;
    // The number is the position in this list, not among the copied forces: if the first is too
    // deep, an unnamed second is still "Zadaná síla 2".
    force->Nazev = given.Nazev.empty() ? WithNumber(OutText(4), i - GetBaseIndex() + 1) : given.Nazev;
    force->Fx = given.Fx;
    force->Fz = given.Fz;
    force->Bod = given.Bod;
    Forces.Add(force.release());
  }
}

velt::com::HRESULT TTLZadanaSilaList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TTLZadanaSilaList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::tl::ReportGuard([&] {
    // WriteReport uses Doc unchecked, so nil has to stop here.
    if (Doc && GetCount() > 0) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLZadanaSilaList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::tl::ReportGuard([&] { *Title = OutText(1); });
}

void TTLZadanaSilaList::WriteReport(velt::report::IVeltVystup* Doc) const {
  using namespace velt::tl;
  WriteOutputHeading(Doc, OutText(2));
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(5);
  Doc->SetColumn(0, "123456789012345678980", velt::report::AlignLeft, 0);
  for (std::int32_t c = 1; c < 5; ++c) Doc->SetColumn(c, "1234567", velt::report::AlignRight, 0);
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), "Fx ", "Fz ", "x ", "z "});
  velt::WriteReportRow(Doc, velt::kOutputBlue,
                       {"", BracketedUnit(kForceQuantity), BracketedUnit(kForceQuantity),
                        BracketedUnit(kLengthQuantity), BracketedUnit(kLengthQuantity)});
  // The two rows written so far, names and units, form the table's header.
  Doc->EndHeader();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TTLZadanaSila& s = *GetSila(i);
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {s.Nazev, QuantityText(kForceQuantity, s.Fx), QuantityText(kForceQuantity, s.Fz),
                          QuantityText(kLengthQuantity, s.Bod.X), QuantityText(kLengthQuantity, s.Bod.Y)});
  }
  Doc->EndTable();
  Doc->WriteLine("");
}

// The order is binding: OutText(1) is the title, 2 the heading, 3 the name column and 4 the
// default name pattern.
const std::vector<std::string>& ZadanaSilaCzechTexts() {
  static const std::vector<std::string> texts{
      "Zadané síly",
      "Zadané síly působící na konstrukci",
      "Název",
      "Zadaná síla %d",
  };
  return texts;
}
