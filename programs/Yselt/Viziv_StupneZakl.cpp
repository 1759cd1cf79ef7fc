/*
 * Holds the foundation steps of the abutment and their list: default values, stream reading and
 * writing, drawing corners and the printed table. UpdateRects derives each step's corners from the
 * dimensions of that step and those above it, so it has to run again after a step or the footing
 * changes. The corners are stored along with the step, and Load checks their limits but not
 * whether they fit the dimensions. Load and Store of both classes go through their fields in one
 * common order.
 */
#include "Viziv_StupneZakl.h"

#include "ComUtils.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "Ql_Material.h"
#include "StreamAdapter.h"
#include "TL_ReportValues.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVizivStupneZaklTextUnit, &VizivStupneZaklTextBase);
  RegisterPersistentClasses({TViziv_StupneZakl::StaticClass(), TViziv_StupneZaklList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VizivStupneZaklTextBase + N); }

}  // namespace

std::int32_t VizivStupneZaklTextBase = 0;

VELT_DEFINE_CLASS(TViziv_StupneZakl, TVeltObject)

TViziv_StupneZakl::TViziv_StupneZakl() {
  (void)registered;
  SetDefaults();
}

void TViziv_StupneZakl::SetDefaults() {
  Flags = 0;
  Tloustka = PredniVystupek = ZadniVystupek = 0.8;
  // The corners stay at the origin until the list's UpdateRects places them.
  Obdelnik1 = Obdelnik2 = TXYPt{0, 0};
  DefaultConcreteForCountry(velt::GetAppCountry(), Vypln);
}

void TViziv_StupneZakl::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  Tloustka = ReadReal(Stream);
  PredniVystupek = ReadReal(Stream);
  ZadniVystupek = ReadReal(Stream);
  velt::RequireInRange({{Tloustka, kTloustkaRange, "Tloušťka"},
                        {PredniVystupek, kVystupekRange, "Přední výstupek"},
                        {ZadniVystupek, kVystupekRange, "Zadní výstupek"}});
  // The corners are read with ReadDouble, the three lengths above with ReadReal; Store has to keep
  // the matching writers.
  for (double* v : {&Obdelnik1.X, &Obdelnik1.Y, &Obdelnik2.X, &Obdelnik2.Y}) *v = ReadDouble(Stream);
  // The drawing's corners, computed from the steps, lie where a length can.
  for (double v : {Obdelnik1.X, Obdelnik1.Y, Obdelnik2.X, Obdelnik2.Y})
    velt::RequireInRange({{v, {-velt::kLengthLimit, velt::kLengthLimit}, "roh stupně základu"}});
  // The fill is stored and printed, not computed with.
  velt::ReadMaterial(Stream, Vypln, velt::TMaterialUse::Strengths);
}

void TViziv_StupneZakl::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  WriteReal(Stream, Tloustka);
  WriteReal(Stream, PredniVystupek);
  WriteReal(Stream, ZadniVystupek);
  for (double v : {Obdelnik1.X, Obdelnik1.Y, Obdelnik2.X, Obdelnik2.Y}) WriteDouble(Stream, v);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Vypln.Get());
}

VELT_DEFINE_CLASS(TViziv_StupneZaklList, TWRCollection)

TViziv_StupneZaklList::TViziv_StupneZaklList() {
  (void)registered;
  Clear();
}

// Clear also resets the list's own fields, so emptying a list turns its printing back on. The
// constructor takes its initial values from here.
void TViziv_StupneZaklList::Clear() {
  TWRCollection::Clear();
  Tisknout = true;
  RezervaReal = 0;
}

TVeltObject* TViziv_StupneZaklList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TViziv_StupneZakl> item = velt::ReadObjectAs<TViziv_StupneZakl>(Stream, Context);
  // A null entry is refused, so code walking a loaded list can use the steps without testing them.
  if (!item) throw EReadError("Chyba čtení: seznam stupňů základu neobsahuje žádný stupeň");
  return item.release();
}

void TViziv_StupneZaklList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  RezervaReal = ReadReal(Stream);
}

void TViziv_StupneZaklList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, RezervaReal);
}

// Projections add up going down, because each step is measured from the one above it. With Back =
// (1, 9.9), Front = (-3.8, 9.9) and two default steps, the first spans x from -4.6 to 1.8 at
// depths 9.9 to 10.7, the second -5.4 to 2.6 down to 11.5. Only the depth of Front is used, not
// that of Back.
void TViziv_StupneZaklList::UpdateRects(const TXYPt& Back, const TXYPt& Front) {
  double front = 0, back = 0, top = Front.Y;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TViziv_StupneZakl& s = *GetStep(i);
    front += s.PredniVystupek;
    back += s.ZadniVystupek;
    s.Obdelnik1 = TXYPt{Front.X - front, top + s.Tloustka};
    s.Obdelnik2 = TXYPt{Back.X + back, top};
    // Has to follow the corners, which need the top of this step and not its bottom.
    top += s.Tloustka;
  }
}

velt::com::HRESULT TViziv_StupneZaklList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TViziv_StupneZaklList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // An empty list or a null Doc prints nothing, not even the heading, and leaves the guarded
    // block normally.
    if (!Doc || GetCount() == 0) return;
    WriteOutputHeading(Doc, OutText(1));
    using namespace velt::tl;
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(4);
    const char* samples[] = {"1234", "1234567890", "123456789012345", "123456789012345"};
    for (std::int32_t c = 0; c < 4; ++c) Doc->SetColumn(c, samples[c], velt::report::AlignRight, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(2), OutText(3), OutText(4), OutText(5)});
    const std::string unit = BracketedUnit(kLengthQuantity);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {"", unit + " ", unit + " ", unit + "   "});
    Doc->EndHeader();
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TViziv_StupneZakl& s = *GetStep(i);
      // Rows are numbered from 1 whatever the base index of the collection.
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i - GetBaseIndex() + 1), QuantityText(kLengthQuantity, s.Tloustka),
                            QuantityText(kLengthQuantity, s.PredniVystupek) + " ",
                            QuantityText(kLengthQuantity, s.ZadniVystupek) + " "});
    }
    Doc->EndTable();
    Doc->WriteLine("");
  });
}
