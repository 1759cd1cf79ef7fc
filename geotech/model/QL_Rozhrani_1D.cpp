/*
 * Keeps the layer boundaries of a one-dimensional profile sorted by depth, saves and loads them,
 * and prints them as a table of thicknesses and soils. Soils travel apart from the interfaces:
 * after Load, ReadSoilRefs takes one raw index per interface, and ResolveSoilRefs turns it into a
 * pointer once the soil list is there. Clones share their soil pointers with the source. Report
 * calls enter through WriteVypis and GetTitle, which turn exceptions into result codes.
 */
#include "QL_Rozhrani_1D.h"

#include "QL_ReportItem.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <exception>
#include <vector>

using velt::com::HRESULT;

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_ROZHRANI_1D_PAS", &Rozhrani1DTextBase);
  RegisterPersistentClasses({TQLRozhrani1D::StaticClass(), TQLRozhrani1DList::StaticClass()});
  return true;
}();

// The shallower interface comes first: depths 2 and 5 give -1, equal depths give 0.
int CompareDepth(const TVeltObject* A, const TVeltObject* B) {
  const double a = static_cast<const TQLRozhrani1D*>(A)->Hloubka;
  const double b = static_cast<const TQLRozhrani1D*>(B)->Hloubka;
  return a < b ? -1 : (a > b ? 1 : 0);
}

std::string OutText(std::int32_t N) { return velt::ReportText(Rozhrani1DTextBase + N); }

// The interface's flag set: bit 1 marks the layer selected in the assignment frame, bit 2 is
// stored only.
constexpr std::uint8_t kRozhraniFlags = 0x03;

}  // namespace

// Constant initialisation sets this zero before the g_registered lambda runs, although it stands
// later in the file, so a base stored through the registered pointer is not overwritten.
std::int32_t Rozhrani1DTextBase = 0;

// ---------------------------------------------------------------------------------------------
// One interface

VELT_DEFINE_CLASS(TQLRozhrani1D, TVeltObject)

void TQLRozhrani1D::SetDefaults() {
  Flags = 0;
  Zemina = nullptr;
}

void TQLRozhrani1D::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  // A bit outside the set is a damaged file: no frame of the suite sets or keeps one.
  if (Flags & ~kRozhraniFlags) throw EReadError("Chyba čtení: příznaky rozhraní " + std::to_string(Flags));
  Hloubka = ReadReal(Stream);
  velt::RequireInRange({{Hloubka, kHloubkaRange, "Hloubka rozhraní"}});
}

void TQLRozhrani1D::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteReal(Stream, Hloubka);
}

// Store leaves the soil out, so the pointer is copied by hand; both interfaces then refer to the
// same soil, which neither owns.
std::unique_ptr<TVeltObject> TQLRozhrani1D::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  static_cast<TQLRozhrani1D*>(copy.get())->Zemina = Zemina;
  return copy;
}

// ---------------------------------------------------------------------------------------------
// The list

VELT_DEFINE_CLASS(TQLRozhrani1DList, TWRCollection)

TQLRozhrani1DList::TQLRozhrani1DList() {
  (void)g_registered;
  SetBaseIndex(0);
  SetCompare(CompareDepth);
  SetSorted(true);
  Clear();
}

void TQLRozhrani1DList::Clear() {
  TWRCollection::Clear();
  Extra = 0;
  Tisknout = true;
}

TVeltObject* TQLRozhrani1DList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLRozhrani1D> item = velt::ReadObjectAs<TQLRozhrani1D>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam rozhraní neobsahuje žádné rozhraní");
  return item.release();
}

void TQLRozhrani1DList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  SetCompare(CompareDepth);
  SetSorted(true);
  RequireDepthsInOrder();
}

// The loop starts at the second interface, as the first has none above it, so an empty list or a
// single interface passes. Both bounds are exclusive. With depths 0, 3 and 8, the 3 must lie
// between 0 and 8, and the 8 between 3 and 200. Depths 0, 3, 3 are refused at the second
// interface, because its lower neighbour is no deeper.
void TQLRozhrani1DList::RequireDepthsInOrder() const {
  // Each interface lies below the one above it and above the one below it, as the dialog editing
  // it offers; the deepest above the depth no entry goes past.
  for (std::int32_t i = GetBaseIndex() + 1; i <= GetLastIndex(); ++i) {
    const double above = GetRozhrani(i - 1)->Hloubka;
    const double below = i < GetLastIndex() ? GetRozhrani(i + 1)->Hloubka : TQLRozhrani1D::kNejvetsiHloubka;
    const std::string name = "Hloubka rozhraní " + std::to_string(i - GetBaseIndex() + 1);
    velt::RequireInRange({{GetRozhrani(i)->Hloubka, {above, below, false, false}, name.c_str()}});
  }
}

void TQLRozhrani1DList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  WriteBoolean(Stream, Tisknout);
}

// Soils are handed over position by position, which relies on source and copy having the same
// order; the second loop bound keeps the index inside a shorter copy.
std::unique_ptr<TVeltObject> TQLRozhrani1DList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  auto* list = static_cast<TQLRozhrani1DList*>(copy.get());
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex() && i <= list->GetLastIndex(); ++i)
    list->GetRozhrani(i)->Zemina = GetRozhrani(i)->Zemina;
  return copy;
}

// No count is written, so ReadSoilRefs must run on a list with the same number of interfaces in
// the same order. Soils at positions 0 and 2 followed by a missing one give 0, 2, -1.
void TQLRozhrani1DList::WriteSoilRefs(TStream& Stream, const TQLZeminaList& Soils) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    WriteInteger(Stream, Soils.IndexOf(GetRozhrani(i)->Zemina));
}

void TQLRozhrani1DList::ReadSoilRefs(TStream& Stream) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetRozhrani(i)->SoilRef = ReadInteger(Stream);
}

// SoilRef is kept after use, so the call can be repeated. When a bad index throws, the interfaces
// before it already have their new soil.
void TQLRozhrani1DList::ResolveSoilRefs(const TQLZeminaList& Soils) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TQLRozhrani1D* r = GetRozhrani(i);
    // -1 is an interface without a soil; any other index names one of the document's soils.
    if (r->SoilRef != -1 && !Soils.ValidIndex(r->SoilRef))
      throw EReadError("Chyba čtení: rozhraní zeminy " + std::to_string(r->SoilRef));
    r->Zemina = r->SoilRef == -1 ? nullptr : static_cast<TQLZemina*>(Soils.GetItem(r->SoilRef));
  }
}

// ---------------------------------------------------------------------------------------------
// Report

HRESULT TQLRozhrani1DList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are handed out without adding a reference, since this list's AddRef and
  // Release count nothing; the pointer is good only while the list lives.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

HRESULT TQLRozhrani1DList::WriteVypis(velt::report::IVeltVystup* document, std::int32_t) {
  return velt::ReportGuard([&] {
    if (document) WriteReport(document);
  });
}

HRESULT TQLRozhrani1DList::GetTitle(std::string* title) {
  if (!title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *title = GetTitleText();
  });
}

std::string TQLRozhrani1DList::GetTitleText() const { return OutText(1); }

void TQLRozhrani1DList::WriteReport(velt::report::IVeltVystup* Doc) const {
  WriteOutputHeading(Doc, OutText(2));
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(3);
  const std::int32_t aligns[3] = {velt::report::AlignRight, velt::report::AlignRight, velt::report::AlignLeft};
  for (std::int32_t c = 0; c < 3; ++c) Doc->SetColumn(c, OutText(3 + c).c_str(), aligns[c], 0);

  velt::com::ComPtr<velt::format::IFloatFormatAttr> length;
  std::string unit;
  // Without a length unit the format stays empty, so thicknesses fall back to FloatToFixedStr and
  // the heading shows empty brackets.
  if (auto q = velt::QLUnit(velt::ql_unit::kMainLength)) {
    q->GetFormat(length.Put());
    q->GetUnitName(&unit);
  }
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), OutText(4), OutText(6)});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(7), "[" + unit + "]  ", ""});
  Doc->EndHeader();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLRozhrani1D* r = GetRozhrani(i);
    std::string thickness = "-  ";
    // A layer's thickness is the next interface's depth minus its own: depths 3 and 8 give 5. The
    // deepest layer has no lower neighbour and keeps the dash.
    if (i < GetLastIndex()) {
      const double t = GetRozhrani(i + 1)->Hloubka - r->Hloubka;
      thickness = (length ? FormatFloatValue(length.Get(), true, t) : velt::FloatToFixedStr(5, 2, t)) + "  ";
    }
    const std::string number = std::to_string(i - GetBaseIndex() + 1) + "   ";
    if (r->Zemina)
      velt::WriteReportRow(Doc, velt::kOutputBlack, {number, thickness, r->Zemina->Nazev});
    else
      velt::WriteReportRow(Doc, velt::kOutputRed, {number, thickness, OutText(8)});
  }
  Doc->EndTable();
  Doc->WriteParagraph("");
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& Rozhrani1DCzechTexts() {
  // OutText finds a text by its position, so inserting one in the middle would shift the numbers
  // used in WriteReport, such as 8 for a layer without a soil.
  static const std::vector<std::string> texts = {
      "Profil",
      "Geologický profil a přiřazení zemin",
      "Číslo ",
      "Vrstva ",
      "Přiřazená zemina78901234567890",
      "Zemina ",
      "vrst. ",
      "Zemina není přiřazena"};
  return texts;
}
