/*
 * Keeps the chain of blocks on a slip surface: their strengths, water forces and derived geometry,
 * the surface's points and the joint angles, with streaming and report output. The block list, the
 * surface row and the angle list are changed by separate setters that don't adjust one another, so
 * a caller that changes one has to bring the others into step. Point indexes of the row are mapped
 * to joint angles, and the heights of the row's two ends decide which block counts as the top one.
 * The number of points also selects the form of the report: a short text for a single plane,
 * tables otherwise. Each Load reads fields in exactly the order its Store writes them.
 */
#include "DiDodi_Bloky.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "gg_geom.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

// Handed over by address at registration and read again on every OutText call, so no text number
// may be worked out from it in advance.
std::int32_t DiDodiBlokyTextBase = 0;

namespace {

// Initialized for its side effects: the text unit and both streamable classes are registered
// during static initialization. The constructors mention the constant only so that it counts as
// used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDiDodiBlokyTextUnit, &DiDodiBlokyTextBase);
  RegisterPersistentClasses({TDiDodiBlok::StaticClass(), TDiDodiBlokList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DiDodiBlokyTextBase + N); }
std::string Num(double Value) { return velt::FloatToFixedStr(3, 2, Value); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

// Opens a table and leaves it open: the caller writes the rows and then calls EndTable. Each
// sample string defines one column, so every row needs as many cells as there are samples. The
// first column is aligned left, the others right.
void Columns(velt::report::IVeltVystup* Doc, const std::vector<const char*>& Samples) {
  velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
  velt::com::OleCheck(Doc->SetColumnCount(static_cast<std::int32_t>(Samples.size())));
  for (std::size_t c = 0; c < Samples.size(); ++c)
    velt::com::OleCheck(Doc->SetColumn(static_cast<std::int32_t>(c), Samples[c],
                                       c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
}

// Rows and angle lists made here count from 1. The index arithmetic below still asks each list for
// its base, because a list read from a stream replaces these.
std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

std::unique_ptr<TDoubleList> EmptyAngles() {
  auto list = std::make_unique<TDoubleList>();
  list->SetBaseIndex(1);
  return list;
}

}  // namespace

// ---- Block ----------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiBlok, TVeltObject)

TDiDodiBlok::TDiDodiBlok() : Tvar(std::make_unique<velt::THXPolygon>()) {
  (void)registered;
  // Reset empties the polygon through Tvar, which is why the initializer list has to create it
  // first.
  Reset();
}

TDiDodiBlok::~TDiDodiBlok() = default;

// Back to a dry block with usable soil values (20 for Gama, 10 for both cohesions, 30 for both
// friction angles) and zero for everything derived. The polygon object is emptied, not replaced,
// so references to it stay valid.
void TDiDodiBlok::Reset() {
  Stav = 0;
  VodaMeziBloky = VodaNaSmykovouPlochu = VodaVTrhline = false;
  Gama = 20.0;
  C = CSpary = 10.0;
  Fi = FiSpary = 30.0;
  Fv = U = UT = 0.0;
  P = Beta = Plocha = DelkaSmyku = DelkaSpary = SklonSmyku = SklonSpary = 0.0;
  Tvar->SetCount(0);
}

void TDiDodiBlok::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Stav = 0;
  ReadSet(Stream, &Stav, 1);
  VodaMeziBloky = ReadBoolean(Stream);
  VodaNaSmykovouPlochu = ReadBoolean(Stream);
  VodaVTrhline = ReadBoolean(Stream);
  // The order of this list is the stream format and has to match the one in Store; swapping two
  // names would silently exchange their values.
  for (double* value : {&Gama, &C, &CSpary, &Fi, &FiSpary, &Fv, &U, &UT, &P, &Beta, &Plocha, &DelkaSmyku,
                        &DelkaSpary, &SklonSmyku, &SklonSpary})
    *value = ReadReal(Stream);
  // A stored null shape becomes an empty polygon, so Tvar is never left null for Reset.
  std::unique_ptr<velt::THXPolygon> shape = velt::ReadObjectAs<velt::THXPolygon>(Stream, Context);
  Tvar = shape ? std::move(shape) : std::make_unique<velt::THXPolygon>();
  // The parameters as the block dialog takes them, those of a joint or a water force it hides
  // included: the dialog keeps them as they were, and they were entered in it or are the defaults.
  velt::RequireInRange({{Gama, kGamaRange, "Objemová tíha bloku γ"},
                        {C, kSoudrznostRange, "Soudržnost na vnější kluzné ploše c"},
                        {CSpary, kSoudrznostRange, "Soudržnost na vnitřní kluzné ploše c*"},
                        {Fi, kUhelTreniRange, "Úhel vnitřního tření na vnější kluzné ploše φ"},
                        {FiSpary, kUhelTreniRange, "Úhel vnitřního tření na vnitřní kluzné ploše φ*"},
                        {Fv, kSilaVodyRange, "Síla od vody na vnitřní kluznou plochu Fv"},
                        {U, kSilaVodyRange, "Síla od vody na vnější kluznou plochu U"},
                        {UT, kSilaVodyRange, "Síla od vody na tahové trhlině UT"}});
  // What the stage derives from the shape and the loads is a number in any case.
  for (double value : {P, Beta, Plocha, DelkaSmyku, DelkaSpary, SklonSmyku, SklonSpary})
    if (!std::isfinite(value)) throw EReadError("Chyba čtení: hodnota odvozená z tvaru bloku " + velt::EntryNumberText(value, 0) + " není číslo.");
}

// Derived values and the polygon are stored too, so a loaded block has them without a rebuild.
void TDiDodiBlok::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Stav, 1);
  WriteBoolean(Stream, VodaMeziBloky);
  WriteBoolean(Stream, VodaNaSmykovouPlochu);
  WriteBoolean(Stream, VodaVTrhline);
  for (double value : {Gama, C, CSpary, Fi, FiSpary, Fv, U, UT, P, Beta, Plocha, DelkaSmyku, DelkaSpary, SklonSmyku,
                       SklonSpary})
    WriteReal(Stream, value);
  WriteObject(Stream, Tvar.get(), Context);
}

// ---- Block list -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiBlokList, TWRCollection)

TDiDodiBlokList::TDiDodiBlokList() : SmykovaPlocha(EmptyRow()), UhlySpar(EmptyAngles()) {
  (void)registered;
  SetBaseIndex(1);
  Tisknout = true;
}

TDiDodiBlokList::~TDiDodiBlokList() = default;

// The row and the angle list are replaced by new objects, so a reference taken to either before
// the call is dangling afterwards.
void TDiDodiBlokList::Reset() {
  Clear();
  Tisknout = true;
  SmykovaPlocha = EmptyRow();
  UhlySpar = EmptyAngles();
  Rezerva = 0;
}

// Ownership of the block passes to the caller through release. A null entry is refused because the
// report dereferences every block in the list.
TVeltObject* TDiDodiBlokList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TDiDodiBlok> block = velt::ReadObjectAs<TDiDodiBlok>(Stream, Context);
  if (!block) throw EReadError("Chyba čtení: seznam bloků neobsahuje žádný blok");
  return block.release();
}

void TDiDodiBlokList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  SmykovaPlocha = row ? std::move(row) : EmptyRow();
  std::unique_ptr<TDoubleList> angles = velt::ReadObjectAs<TDoubleList>(Stream, Context);
  UhlySpar = angles ? std::move(angles) : EmptyAngles();
  // A joint's angle its grid column could not have taken is a damaged file.
  for (std::int32_t i = UhlySpar->GetBaseIndex(); i <= UhlySpar->GetLastIndex(); ++i) {
    // The string needs a variable of its own: the range check receives only a pointer to its
    // characters. The number counts from 1 whatever the list's base.
    const std::string name = "Úhel spáry bloku " + std::to_string(i - UhlySpar->GetBaseIndex() + 1);
    velt::RequireInRange({{UhlySpar->GetValue(i), kUhelSparyRange, name.c_str()}});
  }
  // Not part of the stream, so a loaded list starts with zero here.
  Rezerva = 0;
}

void TDiDodiBlokList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteRadaBodu(Stream, SmykovaPlocha.get());
  WriteObject(Stream, UhlySpar.get(), Context);
}

// Grows with default blocks and shrinks from the end, so the blocks that remain keep their
// parameters: going from 3 to 5 leaves the first three untouched. A negative count empties the
// list.
void TDiDodiBlokList::SetBlockCount(std::int32_t Count) {
  while (GetCount() < Count) Add(new TDiDodiBlok());
  while (GetCount() > Count && GetCount() > 0) AtClear(GetLastIndex());
}

// The top block lies at the higher end of the slip surface. With end heights 2 and 8 it is the
// last block, with 8 and 2 the first. Level ends, or fewer than two points, give the last block,
// and an empty list gives -1.
std::int32_t TDiDodiBlokList::HorniBlok() const {
  if (GetCount() == 0) return -1;
  const TQLRadaBodu& slip = *SmykovaPlocha;
  if (slip.GetCount() < 2) return GetLastIndex();
  return slip.GetY(slip.GetLastIndex()) < slip.GetY(slip.GetBaseIndex()) ? GetBaseIndex() : GetLastIndex();
}

// The joint at a row point belongs to the block that ends there, so the angle index is one behind
// the point index. With both lists based at 1, point 3 reads angle 2, while point 1 maps to 0, is
// not valid and yields 0.0. Angles not entered yet read as 0.0 as well.
double TDiDodiBlokList::UhelSpary(std::int32_t RowIndex) const {
  const std::int32_t i = RowIndex - SmykovaPlocha->GetBaseIndex() + UhlySpar->GetBaseIndex() - 1;
  return UhlySpar->ValidIndex(i) ? UhlySpar->GetValue(i) : 0.0;
}

void TDiDodiBlokList::SetUhelSpary(std::int32_t RowIndex, double Angle) {
  const std::int32_t i = RowIndex - SmykovaPlocha->GetBaseIndex() + UhlySpar->GetBaseIndex() - 1;
  // The first point of the surface has no joint, so setting an angle there is ignored.
  if (i < UhlySpar->GetBaseIndex()) return;
  while (UhlySpar->GetLastIndex() < i) UhlySpar->Add(0.0);
  // The list was padded with zeros up to this index, so it exists by now. Setting point 4 on an
  // empty list based at 1 leaves angles 0, 0 and the new value.
  UhlySpar->SetItem(i, &Angle);
}

// Takes ownership of the row, and a null one becomes an empty row, which lets the other methods
// use it unchecked. Blocks and joint angles stay as they were.
void TDiDodiBlokList::SetSmykovaPlocha(std::unique_ptr<TQLRadaBodu> Row) {
  SmykovaPlocha = Row ? std::move(Row) : EmptyRow();
}

velt::com::HRESULT TDiDodiBlokList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TDiDodiBlokList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TDiDodiBlokList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // A null document writes nothing, unlike GetTitle, which answers a null target with E_POINTER.
    if (Doc) WriteReport(Doc);
  });
}

void TDiDodiBlokList::WriteReport(velt::report::IVeltVystup* Doc) const {
  if (GetCount() == 0) return;
  // Two points make a single plane, so only the first block is written and the joint values are
  // left out.
  if (SmykovaPlocha->GetCount() == 2) {
    const TDiDodiBlok& b = *GetBlok(GetBaseIndex());
    WriteOutputHeading(Doc, OutText(2));
    Line(Doc, OutText(3) + Num(b.Gama) + " kN/m3");
    Line(Doc, OutText(4) + Num(b.C) + " kPa");
    Line(Doc, OutText(18) + Num(b.Fi) + " °");
    if (b.VodaNaSmykovouPlochu) Line(Doc, OutText(5) + Num(b.U) + " kN/m");
    if (b.VodaVTrhline) Line(Doc, OutText(6) + Num(b.UT) + " kN/m");
    return;
  }
  const std::string none = "-------";
  WriteOutputHeading(Doc, OutText(7));
  Columns(Doc, {"1234", "1234567890123", "123456789012345", "123456789012345"});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(8), OutText(9) + "  ", OutText(10), OutText(11)});
  velt::WriteReportRow(Doc, velt::kOutputBlue,
                       {"", "[kN/m3]  ", OutText(12) + "[kPa]    ", OutText(13) + "[kPa]    "});
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TDiDodiBlok& b = *GetBlok(i);
    // A joint lies between a block and its successor, so the last block gets dashes in the joint
    // columns.
    const bool last = i == GetLastIndex();
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {std::to_string(i - GetBaseIndex() + 1), Num(b.Gama) + "  ", Num(b.C) + "      ",
                          last ? none : Num(b.CSpary) + "   "});
  }
  velt::com::OleCheck(Doc->EndTable());
  Line(Doc, "");
  Columns(Doc, {"1234", "123456789012345", "123456789012345", "123456789", "123456789"});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(8), OutText(14), OutText(14), OutText(15), OutText(16)});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {"", OutText(12) + "[°]", OutText(13) + "[°]", "[kN/m] ", "[kN/m]"});
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    // Dashes mean that there is no joint, whereas text 17 stands where the water force is switched
    // off. The stored force is kept but not printed in that case.
    const TDiDodiBlok& b = *GetBlok(i);
    const bool last = i == GetLastIndex();
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {std::to_string(i - GetBaseIndex() + 1), Num(b.Fi) + "   ",
                          last ? none : Num(b.FiSpary) + "   ",
                          last ? none : (b.VodaMeziBloky ? Num(b.Fv) : OutText(17)),
                          b.VodaNaSmykovouPlochu ? Num(b.U) : OutText(17)});
  }
  velt::com::OleCheck(Doc->EndTable());
  // The water in the tension crack behind the top block, the only block it acts on.
  const std::int32_t top = HorniBlok();
  // HorniBlok returns -1 only for an empty list, which was ruled out at the start, so the index is
  // valid here.
  const TDiDodiBlok& t = *GetBlok(top);
  if (t.VodaVTrhline)
    Line(Doc, OutText(8) + " " + std::to_string(top - GetBaseIndex() + 1) + ": " + OutText(6) + Num(t.UT) + " kN/m");
  Line(Doc, "");
}
