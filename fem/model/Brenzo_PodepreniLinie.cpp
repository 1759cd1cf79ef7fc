/*
 * Implements line supports and their list: stream reading and writing, cloning, default values and
 * the report table. The conditions sit in the owned Parametry object, the computed reactions in
 * Reakce, one record per mesh node. Store and Load mirror each other field by field, and both
 * classes put their own version and fields after those of their base class, so a change on one
 * side needs the same change on the other. The report reads Parametry and prints no reactions;
 * VypisTopologie, set beforehand, picks one of its two layouts.
 */
#include "Brenzo_PodepreniLinie.h"

#include "Brenzo_ReportSupp.h"
#include "Brenzo_VolneLinie.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

namespace {

// Runs once during static initialisation. The text unit is given the address of the base, not its
// value, so OutText uses whatever number stands there when a text is asked for.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kPodepreniLinieTextUnit, &PodepreniLinieTextBase);
  RegisterPersistentClasses({TBrenzoPodepreniLinie::StaticClass(), TBrenzoPodepreniLinieList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(PodepreniLinieTextBase + N); }
// Texts borrowed from the point-support unit; they depend on that unit's base, not on the one
// registered above.
std::string PointText(std::int32_t N) { return velt::ReportText(PodepreniTextBase + N); }

// Stream size of one reaction record: a 4-byte node, five doubles and two 4-byte integers, 4 + 40
// + 8 = 52. Load bounds its record count with this, so it must change together with the fields
// read and written there.
constexpr std::int64_t kRecordBytes = 4 + 5 * 8 + 2 * 4;

using velt::fem::TBrenzoQuantity;

}  // namespace

// The constant initialiser takes effect before g_registered's lambda runs, so it cannot overwrite
// a base set through the registered address, although it stands lower in the file.
std::int32_t PodepreniLinieTextBase = 0;

VELT_DEFINE_CLASS(TBrenzoPodepreniLinie, TBrenzo_LinieBase)

TBrenzoPodepreniLinie::TBrenzoPodepreniLinie() : Parametry(std::make_unique<TBrenzoPodepreni>()) {
  (void)g_registered;
}

// The parameters get the same document as the line. SetDefaults is virtual, but called from this
// constructor it runs this class's version.
TBrenzoPodepreniLinie::TBrenzoPodepreniLinie(IBrenzoDocument* AOwner)
    : TBrenzo_LinieBase(AOwner), Parametry(std::make_unique<TBrenzoPodepreni>(AOwner)) {
  SetDefaults();
}

void TBrenzoPodepreniLinie::SetDefaults() {
  (void)g_registered;
  TBrenzo_LinieBase::SetDefaults();
  Stav = 0;
  // The parameter object is reset in place, not replaced, so pointers to it stay valid.
  if (Parametry) Parametry->SetDefaults();
  Reakce.clear();
}

// Reads the base level, then the version, the flags, the parameters and, from version 1 on, the
// reactions. A version 0 stream ends after the parameters and leaves the line without reactions.
void TBrenzoPodepreniLinie::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 1);
  ReadSet(Stream, &Stav, 1);
  Parametry = velt::ReadObjectAs<TBrenzoPodepreni>(Stream, Context);
  // A line support without its conditions cannot be used: a file that has none gets the defaults.
  if (!Parametry) Parametry = std::make_unique<TBrenzoPodepreni>();
  // Cleared before the version test, so that an object loaded a second time from a version 0
  // stream does not keep its old reactions.
  Reakce.clear();
  if (version < 1) return;
  const std::int32_t count = ReadInteger(Stream);
  const std::int64_t left = Stream.GetSize() - Stream.GetPosition();
  // The count is checked against the bytes left before anything is allocated, so a damaged count
  // cannot ask for a huge array. With 519 bytes left, 519 / 52 allows at most 9 records. Dividing
  // the remainder also avoids multiplying an unchecked count.
  if (count < 0 || count > left / kRecordBytes) throw EReadError("Chyba čtení: počet reakcí");
  Reakce.resize(count);
  for (TInfoReakceLinie& r : Reakce) {
    r.Uzel = ReadInteger(Stream);
    for (double& v : r.Hodnoty) v = ReadDouble(Stream);
    for (std::int32_t& v : r.Rezerva) v = ReadInteger(Stream);
  }
}

void TBrenzoPodepreniLinie::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBase::Store(Stream, Context);
  WriteVersion(Stream, 1);
  WriteItemFlags(Stream, Stav);
  // Parametry may be null here; Load then puts a default object in its place.
  WriteObject(Stream, Parametry.get(), Context);
  WriteInteger(Stream, static_cast<std::int32_t>(Reakce.size()));
  for (const TInfoReakceLinie& r : Reakce) {
    WriteInteger(Stream, r.Uzel);
    for (double v : r.Hodnoty) WriteDouble(Stream, v);
    for (std::int32_t v : r.Rezerva) WriteInteger(Stream, v);
  }
}

// The base class makes the copy; its parameters are then pointed at this line's document, so that
// line and parameters agree on their owner.
std::unique_ptr<TVeltObject> TBrenzoPodepreniLinie::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TBrenzo_LinieBase::Clone(Context);
  auto* line = static_cast<TBrenzoPodepreniLinie*>(copy.get());
  if (line->Parametry) line->Parametry->Owner = Owner;
  return copy;
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoPodepreniLinieList, TBrenzo_LinieBaseList)

TBrenzoPodepreniLinieList::TBrenzoPodepreniLinieList() {
  (void)g_registered;
  Clear();
}

// The list's own fields follow the whole base level, items included, and must be read in the order
// Store writes them.
void TBrenzoPodepreniLinieList::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBaseList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisk = ReadBoolean(Stream);
}

void TBrenzoPodepreniLinieList::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBaseList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisk);
}

// Resets the list's settings as well as its items. VypisTopologie is left alone, since it belongs
// to the report being written and not to the data.
void TBrenzoPodepreniLinieList::Clear() {
  TBrenzo_LinieBaseList::Clear();
  Rezerva = 0;
  Tisk = true;
}

// Ownership of the new item passes to the caller through the raw pointer.
TVeltObject* TBrenzoPodepreniLinieList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzoPodepreniLinie::StaticClass(), Context).release();
}

// A line without a parameter object counts as inactive.
std::int32_t TBrenzoPodepreniLinieList::CountActive() const {
  std::int32_t n = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetItem(i)->Parametry && GetItem(i)->Parametry->Aktivni) ++n;
  return n;
}

// Drops the results only; the lines and their conditions stay.
void TBrenzoPodepreniLinieList::ClearReactions() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetItem(i)->Reakce.clear();
}

VELT_BRENZO_OWN_PRINT_FLAG(TBrenzoPodepreniLinieList)

std::string TBrenzoPodepreniLinieList::GetTitleText() const { return OutText(1); }

// A null document or an empty list is not an error: nothing is written and S_OK is returned.
velt::com::HRESULT TBrenzoPodepreniLinieList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc || GetCount() == 0) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    // The topology layout has 8 columns: number, kind, three marks and three values. The other
    // adds activity and change after the number, which makes 10. Every row has to follow the same
    // choice.
    const bool topo = VypisTopologie;
    WriteOutputHeading(Doc, OutText(topo ? 2 : 16));
    WriteTable(Doc, 3);
    WriteOutputHeading(Doc, OutText(3));
    std::vector<velt::fem::TReportColumn> columns{{"12345", AlignRight}, {"1234567", AlignLeft}};
    if (!topo) columns.insert(columns.end(), {{"1234567", AlignLeft}, {"1234567", AlignLeft}});
    for (int k = 0; k < 3; ++k) columns.push_back({"12", AlignRight});
    for (int k = 0; k < 3; ++k) columns.push_back({"1234567890", AlignRight});
    velt::fem::BeginReportTable(Doc, columns);
    const auto unit = [](TBrenzoQuantity Q) { return "[" + velt::fem::QuantityUnit(Q) + "]"; };
    // The cells before the three direction columns: number, [activity, change,] kind.
    const auto lead = [&](std::vector<std::string> Cells) {
      // Fills the two extra columns with blanks right after the number, so heading rows can be
      // written once for both layouts: {"", kind} becomes {"", "", "", kind}.
      if (!topo) Cells.insert(Cells.begin() + 1, {"", ""});
      return Cells;
    };
    const auto row = [&](std::vector<std::string> Cells, const std::vector<std::string>& Tail) {
      Cells.insert(Cells.end(), Tail.begin(), Tail.end());
      velt::WriteReportRow(Doc, velt::kOutputBlue, Cells);
    };
    std::vector<std::string> first{OutText(4), OutText(5)};
    if (!topo) first.insert(first.begin() + 1, {OutText(17), OutText(18)});
    // Only the three value captions differ here: the topology report takes texts 7, 8 and 9 of the
    // point-support unit, the other its own 19 to 21.
    row(first, {"", "", "",
                topo ? PointText(kPodepreniTextDefX) : OutText(19),
                topo ? PointText(kPodepreniTextDefX + 1) : OutText(20),
                topo ? PointText(kPodepreniTextDefX + 2) : OutText(21)});
    row(lead({"", OutText(6)}), {OutText(7), OutText(8), OutText(9), unit(TBrenzoQuantity::Displacement) + "  ",
                                 unit(TBrenzoQuantity::Displacement) + "  ", "[" + OutText(10) + "] "});
    row(lead({"", ""}), {"", "", "", OutText(11), OutText(12), OutText(13)});
    // Stiffness units stand in parentheses, as do the stiffness values in the rows below. That is
    // how springs are told apart from prescribed displacements, which share the same three
    // columns.
    row(lead({"", ""}), {"", "", "", "(" + unit(TBrenzoQuantity::SpringStiffness) + ")",
                         "(" + unit(TBrenzoQuantity::SpringStiffness) + ")",
                         "(" + unit(TBrenzoQuantity::RotationalStiffness) + ")"});
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzoPodepreni* p = GetItem(i)->Parametry.get();
      // Stands in for missing parameters. It is declared inside the loop so that it outlives every
      // use of p in this row.
      const TBrenzoPodepreni defaults;
      if (!p) p = &defaults;
      std::vector<std::string> cells{std::to_string(i + 1) + " "};
      if (!topo) {
        cells.push_back(OutText(p->Aktivni ? 22 : 23));
        cells.push_back(OutText(p->Zmena ? 24 : 25));
      }
      // Directions that are not supported keep these empty strings, so their cells stay blank.
      std::string marks[3], values[3];
      switch (p->Typ) {
        case TBrenzoPodepreni::kPevne: {
          cells.push_back(OutText(14));
          // The three arrays run in the order of the table columns: two displacements, then the
          // rotation. Index 2 therefore takes the rotation's unit and format.
          const bool on[3] = {p->Sx, p->Sz, p->Oy};
          const bool given[3] = {p->PosunX, p->PosunZ, p->PosunOy};
          const double v[3] = {p->HodnotaX, p->HodnotaZ, p->HodnotaOy};
          for (int d = 0; d < 3; ++d) {
            if (!on[d]) continue;
            marks[d] = "x";
            // A fixed direction without a prescribed value shows just its mark. With Sx and Sz
            // set, Oy clear and only PosunZ given as -10, the marks are x, x, blank and the values
            // blank, -10, blank.
            if (given[d])
              values[d] = velt::fem::QuantityText(d < 2 ? TBrenzoQuantity::Displacement : TBrenzoQuantity::Rotation, v[d]);
          }
          break;
        }
        case TBrenzoPodepreni::kPruzne: {
          cells.push_back(OutText(15));
          const bool on[3] = {p->PruzinaX, p->PruzinaZ, p->PruzinaOy};
          const double k[3] = {p->TuhostX, p->TuhostZ, p->TuhostOy};
          // Springs have a single switch for each direction, so a marked direction always prints
          // its stiffness, even when that is 0.
          for (int d = 0; d < 3; ++d) {
            if (!on[d]) continue;
            marks[d] = "x";
            values[d] = "(" + velt::fem::QuantityText(d < 2 ? TBrenzoQuantity::SpringStiffness
                                                            : TBrenzoQuantity::RotationalStiffness, k[d]) + ")";
          }
          break;
        }
        default:
          // Load does not check the kind here, so an unknown one shows up at this point. The
          // number tells which layout was being written: 1 for topology, 2 for the other.
          if (topo) RaiseInternalError(kPodepreniLinieUnit, 1);
          RaiseInternalError("Brenzo_PodeprenilINIE", 2);
      }
      cells.insert(cells.end(), {marks[0], marks[1], marks[2], values[0], values[1], values[2]});
      velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
    }
    velt::com::OleCheck(Doc->EndTable());
    velt::com::OleCheck(Doc->WriteParagraph(""));
  });
}
