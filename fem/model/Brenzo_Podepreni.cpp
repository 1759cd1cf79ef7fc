/*
 * Models the point supports of a stage: where each one stands, which directions it holds, by what
 * displacement or spring, and the reactions kept with it. A support stores only indices of its
 * point and asks the document for the coordinates, so after reading, SetOwner has to run before
 * any position is used. Typ decides which group of fields counts: the fixity and displacement
 * fields of a fixed support, or the spring fields of an elastic one. The symbol, the descriptions
 * and the report table are derived from these fields on demand. The list adds the report flags and
 * prints one of two tables, topology or stage parameters.
 */
#include "Brenzo_Podepreni.h"

#include "Brenzo_ReportSupp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kPodepreniTextUnit, &PodepreniTextBase);
  RegisterPersistentClasses({TBrenzoPodepreni::StaticClass(), TBrenzoPodepreniList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(PodepreniTextBase + N); }

// These are text numbers relative to PodepreniTextBase, so they must agree with the registered
// text unit; renumbering one makes the report fetch another text. kPevne and kPruzne also exist in
// TBrenzoPodepreni with other meanings, and inside its methods the class's names win.
enum : std::int32_t {
  kTitle = 1, kTopologie = 2, kAutomaticke = 3, kCislo = 4, kTyp = 5, kSourad = 6, kDefX = 7, kDefZ = 8,
  kOtoc = 9, kPodep = 10, kX = 11, kZ = 12, kSx = 13, kSz = 14, kOy = 15, kRad = 16, kTuhX = 17, kTuhZ = 18,
  kTuhOtoc = 19, kPevne = 20, kPruzne = 21, kParametry = 22, kAktivni = 23, kZmena = 24, kAno2 = 25,
  kNe2 = 26, kAno1 = 27, kNe1 = 28, kFmtKx = 29, kFmtKz = 30, kFmtKzNext = 31, kFmtOy = 32,
  kFmtOyNext = 33, kFmtSx = 34, kFmtSz = 35, kFmtSzNext = 36, kBlanks = 37
};

using velt::fem::TBrenzoQuantity;

}  // namespace

// Set before any dynamic initialisation, hence before the registration above hands out its
// address.
std::int32_t PodepreniTextBase = 0;

VELT_DEFINE_CLASS(TBrenzoPodepreni, TVeltObject)

void TBrenzoPodepreni::SetDefaults() {
  (void)g_registered;
  // A new support is inactive and fixed, holding X and Z but leaving rotation free, with no
  // displacement or spring given. Owner is left as it was.
  Bod = {0, 0};
  Priznaky = 0;
  Typ = kPevne;
  NaVolnemBode = false;
  IndexRozhrani = 0;
  IndexBodu = 1;
  Uzel = -1;
  Aktivni = false;
  Sx = Sz = true;
  Oy = false;
  PosunX = PosunZ = PosunOy = false;
  HodnotaX = HodnotaZ = HodnotaOy = 0;
  PruzinaX = PruzinaZ = PruzinaOy = false;
  TuhostX = TuhostZ = TuhostOy = 0;
  Zmena = false;
  ReakceX = ReakceZ = Vysledek3 = 0;
}

// The order of reads is the file format and must match Store field by field. Owner is not in the
// stream.
void TBrenzoPodepreni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Version 0 ends after the stiffnesses, version 1 adds Zmena and version 2 adds the three
  // results. A new field belongs at the end, under a higher version.
  const std::int32_t version = ReadVersion(Stream, 2);
  ReadSet(Stream, &Priznaky, 1);
  Typ = ReadInteger(Stream);
  NaVolnemBode = ReadBoolean(Stream);
  IndexRozhrani = ReadInteger(Stream);
  IndexBodu = ReadInteger(Stream);
  Bod = ReadXYPoint(Stream);
  Uzel = ReadInteger(Stream);
  // The braces list the fields in stream order, so rearranging them for looks would swap values
  // without any read error.
  for (bool* b : {&Aktivni, &Sx, &Sz, &Oy, &PosunX, &PosunZ, &PosunOy}) *b = ReadBoolean(Stream);
  for (double* d : {&HodnotaX, &HodnotaZ, &HodnotaOy}) *d = ReadDouble(Stream);
  for (bool* b : {&PruzinaX, &PruzinaZ, &PruzinaOy}) *b = ReadBoolean(Stream);
  for (double* d : {&TuhostX, &TuhostZ, &TuhostOy}) *d = ReadDouble(Stream);
  Zmena = version >= 1 ? ReadBoolean(Stream) : false;
  // Cleared first, so that an object loaded from a version 0 or 1 stream does not keep results it
  // held before.
  ReakceX = ReakceZ = Vysledek3 = 0;
  if (version >= 2)
    for (double* d : {&ReakceX, &ReakceZ, &Vysledek3}) *d = ReadDouble(Stream);
  // The drawing, the dialog and the text know a fixed and an elastic support only; the values
  // are named as the dialog captions their fields. The reactions are the analysis's own.
  velt::RequireInRange({velt::WholeValue(Typ, {kPevne, kPruzne}, "Typ podepření"),
                        {HodnotaX, kVynucenyPosunRange, "Def. X"},
                        {HodnotaZ, kVynucenyPosunRange, "Def. Z"},
                        {HodnotaOy, OrNone(kVynuceneOtoceniRange), "Pootočení"},
                        {TuhostX, OrNone(kTuhostPruzinyRange), "K X"},
                        {TuhostZ, OrNone(kTuhostPruzinyRange), "K Z"},
                        {TuhostOy, OrNone(kTuhostPruzinyRange), "K Y"}});
}

void TBrenzoPodepreni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  // The newest layout is written regardless of the version the support was read from, so Zmena and
  // the results need no condition here.
  WriteVersion(Stream, 2);
  // Load takes the flags back with a one-byte ReadSet, so this call has to fill exactly that byte.
  WriteItemFlags(Stream, Priznaky);
  WriteInteger(Stream, Typ);
  WriteBoolean(Stream, NaVolnemBode);
  WriteInteger(Stream, IndexRozhrani);
  WriteInteger(Stream, IndexBodu);
  WriteXYPoint(Stream, Bod);
  WriteInteger(Stream, Uzel);
  for (bool b : {Aktivni, Sx, Sz, Oy, PosunX, PosunZ, PosunOy}) WriteBoolean(Stream, b);
  for (double d : {HodnotaX, HodnotaZ, HodnotaOy}) WriteDouble(Stream, d);
  for (bool b : {PruzinaX, PruzinaZ, PruzinaOy}) WriteBoolean(Stream, b);
  for (double d : {TuhostX, TuhostZ, TuhostOy}) WriteDouble(Stream, d);
  WriteBoolean(Stream, Zmena);
  for (double d : {ReakceX, ReakceZ, Vysledek3}) WriteDouble(Stream, d);
}

std::unique_ptr<TVeltObject> TBrenzoPodepreni::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // The stream does not carry the owner, and without it the copy could not find its position. Both
  // supports refer to the same document.
  static_cast<TBrenzoPodepreni*>(copy.get())->Owner = Owner;
  return copy;
}

// Answers a single point, looked up in the document at each call, so it follows a moved point. The
// stored Bod plays no part. NaVolnemBode chooses between a free point and a point of an interface.
TXYPt TBrenzoPodepreni::GetSupportRect() const {
  return velt::fem::DocumentPoint(Owner, NaVolnemBode, IndexRozhrani, IndexBodu);
}

// Chooses the drawing symbol from the combination of held directions. With nothing held it answers
// false and leaves both outputs untouched, so the caller must test the answer before using them.
bool TBrenzoPodepreni::GetSymbol(std::int32_t& Symbol, double& Angle) const {
  if (FixedNone()) return false;
  // The angle for every symbol except that of a support held in X only, which shares symbol 2 with
  // the Z-only case and is told apart by its 90 degrees.
  Angle = 180;
  if (FixedXOnly()) {
    Symbol = 2;
    Angle = 90;
  } else if (FixedZOnly()) {
    Symbol = 2;
  } else if (FixedRotationOnly() || FixedXRotation() || FixedZRotation()) {
    Symbol = 5;
  } else if (FixedXZ()) {
    Symbol = 1;
  } else if (FixedAll()) {
    Symbol = 3;
  } else {
    // Three directions give eight combinations, and the branches above name them all; arriving
    // here means the predicates contradict each other.
    RaiseInternalError(kPodepreniUnit, 6);
  }
  return true;
}

std::string TBrenzoPodepreni::DescribePosition() const {
  const TXYPt p = GetSupportRect();
  const std::string unit = velt::fem::QuantityUnit(TBrenzoQuantity::Length);
  // The second coordinate is the field Y of the point but is shown to the user as Z.
  return "X=" + velt::fem::LengthText(p.X) + unit + ";Z=" + velt::fem::LengthText(p.Y) + unit;
}

// Reads the spring flags or the fixity flags according to Typ. A support with default values gives
// "Sx=(+),Sz=(+),Oy=(-)".
std::string TBrenzoPodepreni::DescribeFixity() const {
  const auto sign = [](bool B) { return std::string(B ? "(+)" : "(-)"); };
  switch (Typ) {
    case kPruzne: return "Kx=" + sign(PruzinaX) + ",Kz=" + sign(PruzinaZ) + ",Oy=" + sign(PruzinaOy);
    case kPevne: return "Sx=" + sign(Sx) + ",Sz=" + sign(Sz) + ",Oy=" + sign(Oy);
    default: RaiseInternalError(kPodepreniUnit, 7);
  }
}

std::string TBrenzoPodepreni::DescribeValues(bool ForReport) const {
  // Report formats come from the text unit and the others are built in. Both must take the same
  // arguments: one value for the first entry, the text so far and a value for later ones.
  const auto fmt = [&](std::int32_t Text, const char* Own) { return ForReport ? OutText(Text) : std::string(Own); };
  const bool spring = Typ == kPruzne;
  // For a fixed support the test is whether a displacement is given, not whether the direction is
  // held; the table in WriteVypis asks for both.
  const bool has[3] = {spring ? PruzinaX : PosunX, spring ? PruzinaZ : PosunZ, spring ? PruzinaOy : PosunOy};
  const std::string values[3] = {
      velt::fem::QuantityText(spring ? TBrenzoQuantity::SpringStiffness : TBrenzoQuantity::Displacement,
                              spring ? TuhostX : HodnotaX),
      velt::fem::QuantityText(spring ? TBrenzoQuantity::SpringStiffness : TBrenzoQuantity::Displacement,
                              spring ? TuhostZ : HodnotaZ),
      velt::fem::QuantityText(spring ? TBrenzoQuantity::RotationalStiffness : TBrenzoQuantity::Rotation,
                              spring ? TuhostOy : HodnotaOy)};
  const std::string first[3] = {spring ? fmt(kFmtKx, "Kx=%s") : fmt(kFmtSx, "Sx=%s"),
                                spring ? fmt(kFmtKz, "Kz=%s") : fmt(kFmtSz, "Sz=%s"), fmt(kFmtOy, "Oy=%s")};
  // The X entry stays empty because X comes first and therefore always meets an empty text.
  const std::string next[3] = {"", spring ? fmt(kFmtKzNext, "%s;Kz=%s") : fmt(kFmtSzNext, "%s;Sz=%s"),
                               fmt(kFmtOyNext, "%s;Oy=%s")};
  std::string text;
  for (int k = 0; k < 3; ++k) {
    if (!has[k]) continue;
    // With springs in Z and rotation only, and values 5 and 7, the first pass that counts gives
    // "Kz=5" and the next wraps it into "Kz=5;Oy=7". With no entry at all the result is an empty
    // string.
    text = text.empty() ? velt::fem::FillText(first[k], {values[k]})
                        : velt::fem::FillText(next[k], {text, values[k]});
  }
  return text;
}

std::string TBrenzoPodepreni::TypeName(std::int32_t Typ, bool ForReport) {
  // The error number tells the two callers apart: 3 for the report, 4 for the other texts.
  if (Typ != kPevne && Typ != kPruzne) RaiseInternalError(kPodepreniUnit, ForReport ? 3 : 4);
  // The leading colons pick the text numbers 20 and 21 of this unit; without them the class's own
  // type values would be used as text numbers.
  if (ForReport) return OutText(Typ == kPevne ? ::kPevne : ::kPruzne);
  return Typ == kPevne ? "pevné" : "pružné";
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoPodepreniList, TWRCollection)

TBrenzoPodepreniList::TBrenzoPodepreniList() {
  (void)g_registered;
  // Gives the list its initial state, so the defaults of the report flag and the automatic edges
  // are set in one place.
  Clear();
}

velt::com::HRESULT TBrenzoPodepreniList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

void TBrenzoPodepreniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva0 = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  AutomatickeOkraje = ReadBoolean(Stream);
}

void TBrenzoPodepreniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva0);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, AutomatickeOkraje);
}

void TBrenzoPodepreniList::Clear() {
  TWRCollection::Clear();
  Rezerva0 = 0;
  Tisknout = true;
  AutomatickeOkraje = true;
}

TVeltObject* TBrenzoPodepreniList::ReadItem(TStream& Stream, std::int32_t Context) {
  // Ownership passes to the caller as a raw pointer. Naming the expected class is what lets
  // GetItem's users treat each item as a support.
  return velt::ReadObjectExpecting(Stream, TBrenzoPodepreni::StaticClass(), Context).release();
}

// Reaches only the supports present now; one added later needs its owner set by whoever adds it.
void TBrenzoPodepreniList::SetOwner(IBrenzoDocument* Owner) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetItem(i)->Owner = Owner;
}

std::int32_t TBrenzoPodepreniList::CountActive() const {
  std::int32_t n = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetItem(i)->Aktivni) ++n;
  return n;
}

void TBrenzoPodepreniList::ClearResults() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TBrenzoPodepreni* s = GetItem(i);
    // Only the results go; the support's input, including Zmena and Aktivni, stays as it is.
    s->ReakceX = s->ReakceZ = s->Vysledek3 = 0;
  }
}

velt::com::HRESULT TBrenzoPodepreniList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    // One flag picks the table: type and coordinates for the topology, or activity, change and
    // type for the stage.
    const bool topo = ZobrazitTopologii;
    WriteOutputHeading(Doc, OutText(topo ? kTopologie : kParametry));
    if (topo && AutomatickeOkraje) Doc->WriteLine(OutText(kAutomaticke).c_str());
    // Both tables share these ten columns, so each row must bring ten cells: four that differ by
    // table, three marks and three values.
    velt::fem::BeginReportTable(Doc, {{"12345", AlignRight},
                                      {"1234567", AlignLeft},
                                      {"1234567", AlignRight},
                                      {"1234567", AlignRight},
                                      {"12", AlignRight},
                                      {"12", AlignRight},
                                      {"12", AlignRight},
                                      {"1234567890", AlignRight},
                                      {"1234567890", AlignRight},
                                      {"1234567890", AlignRight}});
    const auto unit = [](TBrenzoQuantity Q) { return "[" + velt::fem::QuantityUnit(Q) + "]"; };
    const std::string length = unit(TBrenzoQuantity::Length) + " ";
    const std::vector<std::string> values1{OutText(kDefX), OutText(kDefZ), OutText(kOtoc)};
    const std::vector<std::string> values2{unit(TBrenzoQuantity::Displacement) + "  ",
                                           unit(TBrenzoQuantity::Displacement) + "  ",
                                           "[" + OutText(kRad) + "] "};
    const std::vector<std::string> values3{OutText(kTuhX), OutText(kTuhZ), OutText(kTuhOtoc)};
    // The stiffness units stand in round brackets because the spring values below do too; that is
    // how a reader tells a stiffness from a displacement in the same column.
    const std::vector<std::string> values4{"(" + unit(TBrenzoQuantity::SpringStiffness) + ")",
                                           "(" + unit(TBrenzoQuantity::SpringStiffness) + ")",
                                           "(" + unit(TBrenzoQuantity::RotationalStiffness) + ")"};
    // Head is taken by value because the three value captions are appended to it, turning seven
    // cells into ten.
    const auto row = [&](std::vector<std::string> Head, const std::vector<std::string>& Values) {
      Head.insert(Head.end(), Values.begin(), Values.end());
      velt::WriteReportRow(Doc, velt::kOutputBlue, Head);
    };
    if (topo) {
      row({OutText(kCislo), OutText(kTyp), OutText(kSourad), OutText(kBlanks), "", "", ""}, values1);
      row({OutText(kPodep), "", OutText(kX) + length, OutText(kZ) + length, OutText(kSx), OutText(kSz), OutText(kOy)},
          values2);
    } else {
      row({OutText(kCislo), OutText(kAktivni), OutText(kZmena), OutText(kTyp), "", "", ""}, values1);
      row({OutText(kPodep), "", "", "", OutText(kSx), OutText(kSz), OutText(kOy)}, values2);
    }
    // The last two header rows only caption the stiffnesses, so their first seven cells are blank.
    row({"", "", "", "", "", "", ""}, values3);
    row({"", "", "", "", "", "", ""}, values4);
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzoPodepreni* s = GetItem(i);
      // Index 0 is shown to the user as support 1.
      std::vector<std::string> cells{std::to_string(i + 1)};
      if (topo) {
        cells.push_back(TBrenzoPodepreni::TypeName(s->Typ, true));
        const TXYPt p = s->GetSupportRect();
        cells.push_back(velt::fem::LengthText(p.X));
        cells.push_back(velt::fem::LengthText(p.Y));
      } else {
        cells.push_back(OutText(s->Aktivni ? kAno2 : kNe2));
        cells.push_back(OutText(s->Zmena ? kAno1 : kNe1));
        cells.push_back(TBrenzoPodepreni::TypeName(s->Typ, true));
      }
      // A direction that is not held keeps both strings empty, which leaves its cells blank
      // without shifting the others.
      std::string marks[3], values[3];
      switch (s->Typ) {
        case TBrenzoPodepreni::kPruzne: {
          const bool on[3] = {s->PruzinaX, s->PruzinaZ, s->PruzinaOy};
          const double k[3] = {s->TuhostX, s->TuhostZ, s->TuhostOy};
          for (int d = 0; d < 3; ++d) {
            if (!on[d]) continue;
            marks[d] = "x";
            // The first two directions are translations and the third is the rotation, hence the
            // other quantity at d = 2. An active spring prints its stiffness even when it is zero.
            values[d] = "(" + velt::fem::QuantityText(d < 2 ? TBrenzoQuantity::SpringStiffness
                                                            : TBrenzoQuantity::RotationalStiffness, k[d]) + ")";
          }
          break;
        }
        case TBrenzoPodepreni::kPevne: {
          const bool on[3] = {s->Sx, s->Sz, s->Oy};
          const bool given[3] = {s->PosunX, s->PosunZ, s->PosunOy};
          const double v[3] = {s->HodnotaX, s->HodnotaZ, s->HodnotaOy};
          for (int d = 0; d < 3; ++d) {
            if (!on[d]) continue;
            marks[d] = "x";
            // A held direction without a given displacement shows only its mark. With X and Z held
            // and a displacement given for Z alone, the marks are x, x and blank, and only the Z
            // value is filled.
            if (given[d])
              values[d] = velt::fem::QuantityText(d < 2 ? TBrenzoQuantity::Displacement : TBrenzoQuantity::Rotation, v[d]);
          }
          break;
        }
        // A further support type needs a case here as well as in TypeName, DescribeFixity and the
        // range check of Load.
        default: RaiseInternalError(kPodepreniUnit, 1);
      }
      cells.insert(cells.end(), {marks[0], marks[1], marks[2], values[0], values[1], values[2]});
      velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
    }
    velt::com::OleCheck(Doc->EndTable());
    Doc->WriteLine("");
  });
}

velt::com::HRESULT TBrenzoPodepreniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // The title is a text of its own and does not depend on which of the two tables WriteVypis would
  // print.
  return velt::ReportGuard([&] { *Title = OutText(kTitle); });
}
