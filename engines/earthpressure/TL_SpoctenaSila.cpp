/*
 * Stores the computed forces of a stage and the list that owns them together with the summary
 * results, and prints them as a table. Both classes allocate their diagrams before anything clears
 * them and replace them on loading with lists that are never null, so other code can use the
 * diagrams without a check. Load and Store of each class mirror one another field by field; the
 * soil pointer of the list stays out of the stream.
 */
#include "TL_SpoctenaSila.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

#include <vector>

namespace {

// Only the address of the text base is needed here, so it does not matter that the variable is
// defined further down.
const bool registered = [] {
  velt::RegisterOutTextUnit(kSpoctenaSilaTextUnit, &SpoctenaSilaTextBase);
  RegisterPersistentClasses({TTLSpoctenaSila::StaticClass(), TTLSpoctenaSilaList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(SpoctenaSilaTextBase + N); }

}  // namespace

std::int32_t SpoctenaSilaTextBase = 0;

namespace velt::tl {

TXYPt UnsetPoint() { return TXYPt{UnsetDouble(), UnsetDouble()}; }
// Both coordinates have to be unset; a point with one of them given counts as a point.
bool IsUnsetPoint(const TXYPt& P) { return IsUnsetDouble(P.X) && IsUnsetDouble(P.Y); }
double Coordinate(double X) { return std::isnan(X) ? 0.0 : X; }

// Replacing a missing list by an empty one keeps the diagram members non-null, which Reset and
// Clear rely on.
std::unique_ptr<TXYPtList> ReadDiagram(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TXYPtList> list = ReadXYPtList(Stream, Context);
  if (!list) list = std::make_unique<TXYPtList>();
  return list;
}

// X goes first, and ReadPointDoubles takes the two back in the same order.
void WritePointDoubles(TStream& Stream, const TXYPt& P) {
  WriteDouble(Stream, P.X);
  WriteDouble(Stream, P.Y);
}

TXYPt ReadPointDoubles(TStream& Stream) {
  TXYPt p;
  p.X = ReadDouble(Stream);
  p.Y = ReadDouble(Stream);
  return p;
}

}  // namespace velt::tl

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTLSpoctenaSila, TVeltObject)

TTLSpoctenaSila::TTLSpoctenaSila()
    : TlakX(std::make_unique<TXYPtList>()), TlakZ(std::make_unique<TXYPtList>()),
      SigmaZ(std::make_unique<TXYPtList>()) {
  // Reset clears the diagrams in place, so the initialisers above have to create them first.
  Reset();
}

// A reset force is a waiting one: its type is kCekam, its name is empty and its points are unset.
// The diagram lists are emptied but kept.
void TTLSpoctenaSila::Reset() {
  Flags = 0;
  Typ = kCekam;
  Nazev.clear();
  Fx = Fz = M = Q = N = 0;
  Bod = Bod2 = Bod3 = velt::tl::UnsetPoint();
  TlakX->Clear();
  TlakZ->Clear();
  SigmaZ->Clear();
}

// The version is read to move past it, and no branch depends on it yet. The order of the fields
// has to stay the one of Store.
void TTLSpoctenaSila::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  Typ = ReadInteger(Stream);
  Nazev = ReadString(Stream);
  // The list is walked from left to right, so the five values must be named in the same order as
  // in Store.
  for (double* v : {&Fx, &Fz, &M, &Q, &N}) *v = ReadDouble(Stream);
  Bod = velt::tl::ReadPointDoubles(Stream);
  Bod2 = velt::tl::ReadPointDoubles(Stream);
  Bod3 = velt::tl::ReadPointDoubles(Stream);
  TlakX = velt::tl::ReadDiagram(Stream, Context);
  TlakZ = velt::tl::ReadDiagram(Stream, Context);
  SigmaZ = velt::tl::ReadDiagram(Stream, Context);
}

void TTLSpoctenaSila::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  WriteInteger(Stream, Typ);
  WriteString(Stream, Nazev);
  for (double v : {Fx, Fz, M, Q, N}) WriteDouble(Stream, v);
  velt::tl::WritePointDoubles(Stream, Bod);
  velt::tl::WritePointDoubles(Stream, Bod2);
  velt::tl::WritePointDoubles(Stream, Bod3);
  WriteObject(Stream, TlakX.get(), Context);
  WriteObject(Stream, TlakZ.get(), Context);
  WriteObject(Stream, SigmaZ.get(), Context);
}

// Clone returns the base type; releasing it into the typed pointer hands the copy to the caller
// without a second owner.
std::unique_ptr<TTLSpoctenaSila> TTLSpoctenaSila::CloneSila() const {
  return std::unique_ptr<TTLSpoctenaSila>(static_cast<TTLSpoctenaSila*>(Clone(0).release()));
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTLSpoctenaSilaList, TWRCollection)

TTLSpoctenaSilaList::TTLSpoctenaSilaList()
    : VyslTlakX(std::make_unique<TXYPtList>()), VyslTlakZ(std::make_unique<TXYPtList>()) {
  // Forces count from 1, so loops run from GetBaseIndex to GetLastIndex and not from 0.
  SetBaseIndex(1);
  Clear();
}

// Returns the list to the state of a stage not computed yet, which WriteReport recognises by the
// count of 0. Also run by the constructor, after both diagrams exist.
void TTLSpoctenaSilaList::Clear() {
  TWRCollection::Clear();
  Tag = 0;
  Tisknout = true;
  VyslTlakX->Clear();
  VyslTlakZ->Clear();
  RefBod = velt::tl::UnsetPoint();
  SirkaZakladu = 0;
  Zemina = nullptr;
  CelkovaSilaX = CelkovaSilaZ = 0;
  VyslBod = velt::tl::UnsetPoint();
}

// An empty slot is refused because the users of GetSila dereference its result unchecked. The raw
// pointer passes ownership of the force to the caller.
TVeltObject* TTLSpoctenaSilaList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TTLSpoctenaSila> item = velt::ReadObjectAs<TTLSpoctenaSila>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam sil neobsahuje žádnou sílu");
  return item.release();
}

// The items come first through the base class, then the summary results in the order of Store.
void TTLSpoctenaSilaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tag = ReadInteger(Stream);
  VyslTlakX = velt::tl::ReadDiagram(Stream, Context);
  VyslTlakZ = velt::tl::ReadDiagram(Stream, Context);
  RefBod = velt::tl::ReadPointDoubles(Stream);
  SirkaZakladu = ReadDouble(Stream);
  CelkovaSilaX = ReadDouble(Stream);
  CelkovaSilaZ = ReadDouble(Stream);
  VyslBod = velt::tl::ReadPointDoubles(Stream);
  Tisknout = ReadBoolean(Stream);
  // The soil is not in the stream, so a pointer left from earlier contents must not survive; it
  // has to be set again after loading.
  Zemina = nullptr;
}

void TTLSpoctenaSilaList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Tag);
  WriteObject(Stream, VyslTlakX.get(), Context);
  WriteObject(Stream, VyslTlakZ.get(), Context);
  velt::tl::WritePointDoubles(Stream, RefBod);
  WriteDouble(Stream, SirkaZakladu);
  WriteDouble(Stream, CelkovaSilaX);
  WriteDouble(Stream, CelkovaSilaZ);
  velt::tl::WritePointDoubles(Stream, VyslBod);
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TTLSpoctenaSilaList> TTLSpoctenaSilaList::CloneList() const {
  auto copy = std::unique_ptr<TTLSpoctenaSilaList>(static_cast<TTLSpoctenaSilaList*>(Clone(0).release()));
  // Copied by hand because the pointer is not stored data. Both lists then refer to the same soil
  // and neither owns it, so the soil has to outlive both.
  copy->Zemina = Zemina;
  return copy;
}

// Report interfaces are tried first and the rest goes to the collection. A null result pointer is
// refused before either sees it.
velt::com::HRESULT TTLSpoctenaSilaList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

// A null document is no error: nothing is written and the answer is S_OK.
velt::com::HRESULT TTLSpoctenaSilaList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::tl::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLSpoctenaSilaList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::tl::ReportGuard([&] { *Title = OutText(1); });
}

void TTLSpoctenaSilaList::WriteReport(velt::report::IVeltVystup* Doc) const {
  using namespace velt::tl;
  WriteOutputHeading(Doc, OutText(2));
  // An empty list gets the heading and a notice instead of a table with no rows.
  if (GetCount() == 0) {
    WriteOutputWarning(Doc, OutText(3));
    Doc->WriteLine("");
    return;
  }
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(6);
  Doc->SetColumn(0, "123456789012345678980", velt::report::AlignLeft, 0);
  for (std::int32_t c = 1; c < 6; ++c) Doc->SetColumn(c, "1234567", velt::report::AlignRight, 0);
  // This row and the next form the header, captions above units; like the rows of forces, each
  // supplies six cells to match the column count.
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(4), "Fx", "Fz", "x", "z", OutText(5)});
  velt::WriteReportRow(Doc, velt::kOutputBlue,
                       {"", BracketedUnit(kForceQuantity), BracketedUnit(kForceQuantity),
                        BracketedUnit(kLengthQuantity), BracketedUnit(kLengthQuantity),
                        BracketedUnit(kCoefficientQuantity)});
  Doc->EndHeader();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TTLSpoctenaSila& s = *GetSila(i);
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {s.Nazev, QuantityText(kForceQuantity, s.Fx), QuantityText(kForceQuantity, s.Fz),
                          QuantityText(kLengthQuantity, s.Bod.X), QuantityText(kLengthQuantity, s.Bod.Y), ""});
  }
  Doc->EndTable();
  Doc->WriteLine("");
}

const std::vector<std::string>& SpoctenaSilaCzechTexts() {
  // Entry n is text n counted from 1, the number passed to OutText.
  static const std::vector<std::string> texts{
      "Spočtené síly",
      "Spočtené síly působící na konstrukci",
      "Konstrukce prozatím nebyla spočtena.",
      "Název",
      "Koef",
  };
  return texts;
}
