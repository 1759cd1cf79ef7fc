/*
 * Keeps a model line as references to points, answers questions about its shape, and stores,
 * describes and tabulates lines. A line holds indices, not end coordinates: EndPoint looks them up
 * on each call through Owner, and length, midpoint, hit test, comparison and texts build on that.
 * Owner and the mesh edges in KorigUseky are not written to the stream, so after loading the list
 * has to hand out the owner with SetOwner before ends can be resolved. Shape, kind and mode
 * numbers outside their ranges raise an internal error whose number tells the place.
 */
#include "Brenzo_LinieBase.h"

#include "KVEntryRange.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "HXGeom2D.h"
#include "OutputStyles.h"
#include "QL_Rozhrani_2D.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// Runs during static initialisation. The text base is registered by address, so its value may be
// set later; OutText reads it anew at each call.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kLinieBaseTextUnit, &LinieBaseTextBase);
  RegisterPersistentClasses({TBrenzo_LinieBase::StaticClass(), TBrenzo_LinieBaseList::StaticClass()});
  return true;
}();

// N counts within this unit: with a base of 300, kZac (13) asks for text 313.
std::string OutText(std::int32_t N) { return velt::ReportText(LinieBaseTextBase + N); }

// Report texts of the unit.
enum : std::int32_t {
  // The numbers are positions in the unit's text block and must match it. The four captions have
  // to stay consecutive and in this order, because WriteTable adds its Kind to kCaptionBeam.
  kTitle = 1, kVolnyStart = 2, kRozhrStart = 3, kVolnyEnd = 4, kRozhrEnd = 5,
  kCaptionBeam = 6, kCaptionContact = 7, kCaptionLine = 8, kCaptionSupport = 9,
  kCislo = 10, kTyp = 11, kTopologie = 12, kZac = 13, kKon = 14, kStred = 15, kLinie = 16,
  kPopis = 17, kX = 18, kZ = 19, kUsecka = 20, kOblouk = 21, kKruz = 22,
  kLegenda = 23, kLegenda1 = 24, kLegenda2 = 25
};

constexpr double kSamePointDistance = 1e-6;
// The size also guards files: if TBrenzoVysledekPrvku changes size, ReadResults rejects results
// stored with the former one.
constexpr std::int32_t kRecordSize = sizeof(TBrenzoVysledekPrvku);

bool Near(const TXYPt& A, const TXYPt& B) { return velt::PtDistance(A, B) < kSamePointDistance; }

// The texts' "%d" places filled in order; a text from a report-text module is never handed to
// printf as a format.
std::string Format(const std::string& Fmt, std::initializer_list<std::int32_t> Values) {
  // "rozhr/bod(%d/%d)-" with 2 and 5 becomes "rozhr/bod(2/5)-". Surplus values are dropped, and a
  // "%d" left without a value is copied as it stands.
  std::string out;
  auto value = Values.begin();
  for (std::size_t i = 0; i < Fmt.size(); ++i) {
    if (Fmt[i] == '%' && i + 1 < Fmt.size() && Fmt[i + 1] == 'd' && value != Values.end()) {
      out += std::to_string(*value++);
      ++i;
    } else {
      out += Fmt[i];
    }
  }
  return out;
}

// "R=<value><unit>" and the forms of the side panel: value and unit name of the length.
std::string LengthWithUnit(double V) {
  return velt::fem::LengthText(V) + velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::Length);
}

std::string Fixed(double V) { return velt::FloatToFixedStr(10, 5, V); }

// The results vector read from a stream must hold element result records.
std::unique_ptr<TDataVector> ReadResults(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TDataVector> v = velt::ReadObjectAs<TDataVector>(Stream, Context);
  // An absent object becomes an empty vector, so after reading version 2 or newer both result
  // slots are filled.
  if (!v) return std::make_unique<TDataVector>(kRecordSize);
  if (v->GetSizeItem() != kRecordSize) throw EReadError("Chyba čtení: výsledky prvků chybné velikosti");
  return v;
}

}  // namespace

std::int32_t LinieBaseTextBase = 0;

// ---------------------------------------------------------------------------------------------
// One line

VELT_DEFINE_CLASS(TBrenzo_LinieBase, TVeltObject)

TBrenzo_LinieBase::TBrenzo_LinieBase() {
  (void)g_registered;
  // KorigUseky is not created here but in the constructor that takes an owner. Code using it must
  // therefore allow for null, as SetDefaults, Clone and DebugText do.
  for (auto& list : Seznamy) list = std::make_unique<TLongintList>();
  for (auto& v : Vysledky) v = std::make_unique<TDataVector>(kRecordSize);
}

// The collection must exist before it can be cleared, but SetDefaults also accepts a line without
// one; it never touches Owner.
TBrenzo_LinieBase::TBrenzo_LinieBase(IBrenzoDocument* AOwner) : TBrenzo_LinieBase() {
  Owner = AOwner;
  KorigUseky = NewRefCollection();
  SetDefaults();
}

TBrenzo_LinieBase::~TBrenzo_LinieBase() = default;

void TBrenzo_LinieBase::SetDefaults() {
  UlozenyBod1 = UlozenyBod2 = {0, 0};
  Priznaky = 0;
  GeometrickyTyp = kUsecka;
  TopologickyTyp = 0;
  Cislo = IndLinie = -1;
  // Load may leave a null list where the stream held none, hence the test.
  for (auto& list : Seznamy)
    if (list) list->Clear();
  Aktivni = Volna = Bod1Volny = Bod2Volny = false;
  IndexRozhr1 = IndexRozhr2 = 0;
  // Together with interface 0 this makes a new line run between points 1 and 2 of that interface.
  Index1 = 1;
  Index2 = 2;
  IndexLinie = 0;
  Stred = {0, 0};
  // The radius starts as the undefined marker, not 0. Arc and circle calculations need a real
  // value first; DebugText leaves the marker out.
  Polomer = velt::fem::UndefinedFloat();
  KladnySmysl = true;
  KorigTopo = false;
  IndexParent = -1;
  if (KorigUseky) KorigUseky->Clear();
  for (auto& v : Vysledky)
    if (v) v->Clear();
  ZpusobOblouku = 2;
  TretiBod = {0, 0};
  VyskaOblouku = SevrenyUhel = 0;
  StranaOblouku = 0;
}

// Reads in exactly the order of Store. TopologickyTyp is not in the stream, so the object keeps
// the one it already has, and with it the way EndPoint reads the indices.
void TBrenzo_LinieBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 3);
  ReadSet(Stream, &Priznaky, 1);
  GeometrickyTyp = ReadInteger(Stream);
  // Every drawing, text and table of a line goes by its shape: a file that names no shape is damaged.
  velt::RequireInRange({{static_cast<double>(GeometrickyTyp), {kUsecka, kKruznice}, "tvar linie", 0}});
  Cislo = ReadInteger(Stream);
  IndLinie = ReadInteger(Stream);
  for (auto& list : Seznamy) list = velt::ReadObjectAs<TLongintList>(Stream, Context);
  Aktivni = ReadBoolean(Stream);
  Volna = ReadBoolean(Stream);
  Bod1Volny = ReadBoolean(Stream);
  Bod2Volny = ReadBoolean(Stream);
  UlozenyBod1 = ReadXYPoint(Stream);
  UlozenyBod2 = ReadXYPoint(Stream);
  IndexRozhr1 = ReadInteger(Stream);
  IndexRozhr2 = ReadInteger(Stream);
  Index1 = ReadInteger(Stream);
  Index2 = ReadInteger(Stream);
  IndexLinie = ReadInteger(Stream);
  Stred = ReadXYPoint(Stream);
  Polomer = ReadDouble(Stream);
  KladnySmysl = ReadBoolean(Stream);
  // Defaults are set before the version test, so an older file loaded into a used object does not
  // leave previous values behind.
  KorigTopo = false;
  IndexParent = -1;
  if (version >= 1) {
    KorigTopo = ReadBoolean(Stream);
    IndexParent = ReadInteger(Stream);
  }
  if (version >= 2) {
    for (auto& v : Vysledky) v = ReadResults(Stream, Context);
  } else {
    for (auto& v : Vysledky) v = std::make_unique<TDataVector>(kRecordSize);
  }
  // These repeat SetDefaults for files older than version 3; keep the two places in step.
  ZpusobOblouku = 2;
  TretiBod = {0, 0};
  VyskaOblouku = SevrenyUhel = 0;
  StranaOblouku = 0;
  if (version >= 3) {
    ZpusobOblouku = ReadInteger(Stream);
    // The line's dialog and its arc go by one of the seven ways of giving an arc.
    velt::RequireInRange({{static_cast<double>(ZpusobOblouku), {0, 6}, "způsob zadání oblouku", 0}});
    TretiBod = ReadXYPoint(Stream);
    VyskaOblouku = ReadDouble(Stream);
    SevrenyUhel = ReadDouble(Stream);
    StranaOblouku = ReadInteger(Stream);
  }
}

// A new field belongs at the end, with the version raised here and in Load, and with a default in
// Load for older files. KorigUseky is left out, so a loaded line needs its mesh edges found again.
void TBrenzo_LinieBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 3);
  WriteSet(Stream, &Priznaky, 1);
  WriteInteger(Stream, GeometrickyTyp);
  WriteInteger(Stream, Cislo);
  WriteInteger(Stream, IndLinie);
  for (const auto& list : Seznamy) WriteObject(Stream, list.get(), Context);
  WriteBoolean(Stream, Aktivni);
  WriteBoolean(Stream, Volna);
  WriteBoolean(Stream, Bod1Volny);
  WriteBoolean(Stream, Bod2Volny);
  WriteXYPoint(Stream, UlozenyBod1);
  WriteXYPoint(Stream, UlozenyBod2);
  WriteInteger(Stream, IndexRozhr1);
  WriteInteger(Stream, IndexRozhr2);
  WriteInteger(Stream, Index1);
  WriteInteger(Stream, Index2);
  WriteInteger(Stream, IndexLinie);
  WriteXYPoint(Stream, Stred);
  WriteDouble(Stream, Polomer);
  WriteBoolean(Stream, KladnySmysl);
  WriteBoolean(Stream, KorigTopo);
  WriteInteger(Stream, IndexParent);
  for (const auto& v : Vysledky) WriteObject(Stream, v.get(), Context);
  WriteInteger(Stream, ZpusobOblouku);
  WriteXYPoint(Stream, TretiBod);
  WriteDouble(Stream, VyskaOblouku);
  WriteDouble(Stream, SevrenyUhel);
  WriteInteger(Stream, StranaOblouku);
}

// Owner and KorigUseky are not part of Store and are set by hand. The copy gets a collection of
// its own, so clearing the edges of one line does not empty the other's. The cast relies on the
// base Clone making an object of the line's actual class.
std::unique_ptr<TVeltObject> TBrenzo_LinieBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  auto* line = static_cast<TBrenzo_LinieBase*>(copy.get());
  line->Owner = Owner;
  line->KorigUseky = KorigUseky ? KorigUseky->CopyNoDispCollection() : nullptr;
  return copy;
}

// ----- end points

TXYPt TBrenzo_LinieBase::FreePoint(std::int32_t Index) const {
  return velt::fem::DocumentPoint(Owner, true, 0, Index);
}

TXYPt TBrenzo_LinieBase::InterfacePoint(std::int32_t Interface, std::int32_t Index) const {
  return velt::fem::DocumentPoint(Owner, false, Interface, Index);
}

// Without an owner, a mesh or a valid node the answer is (0,0), which looks the same as a node at
// the origin.
TXYPt TBrenzo_LinieBase::MeshNode(std::int32_t Index) const {
  velt::fem::TQMKData* mesh = Owner ? Owner->GetSitData() : nullptr;
  if (!mesh || !mesh->Nodes || !mesh->Nodes->ValidIndex(Index)) return {0, 0};
  return mesh->Node(Index)->Point();
}

TXYPt TBrenzo_LinieBase::EndPoint(bool Start) const {
  if (GeometrickyTyp == kKruznice) return Start ? Stred : TXYPt{0, 0};
  const bool free = Start ? Bod1Volny : Bod2Volny;
  const std::int32_t index = Start ? Index1 : Index2;
  const std::int32_t rozhr = Start ? IndexRozhr1 : IndexRozhr2;
  if (KorigTopo) return MeshNode(index);
  if (TopologickyTyp == 0) return free ? FreePoint(index) : InterfacePoint(rozhr, index);
  // Checked only after mesh pieces and free lines are done with; error 9 or 10 tells which end was
  // asked for.
  if (TopologickyTyp < 0 || TopologickyTyp > 7) RaiseInternalError(kLinieBaseUnit, Start ? 9 : 10);
  if (!free) return InterfacePoint(rozhr, index);
  TBrenzo_VolnaLinieList* lines = Owner ? Owner->GetVolneLinie() : nullptr;
  if (!lines || !lines->ValidIndex(IndexLinie)) return {0, 0};
  const TBrenzo_LinieBase* line = lines->GetItem(IndexLinie);
  // A free line takes its ends from points, never from another line: anything else in the
  // free-line list would only lead round in a circle.
  if (line == this || line->TopologickyTyp != 0) return {0, 0};
  // Start goes with start and end with end, so a line free at both ends runs in its carrier's
  // direction. The carrier has kind 0, so the lookup stops after this one step.
  return Start ? line->GetStartPoint() : line->GetEndPoint();
}

TXYPt TBrenzo_LinieBase::GetStartPoint() const { return EndPoint(true); }
TXYPt TBrenzo_LinieBase::GetEndPoint() const { return EndPoint(false); }

// For arcs only. A circle has no usable ends, so GetLengthTo and HitTest treat it without this
// method.
velt::TOblouk TBrenzo_LinieBase::GetArc() const {
  if (GeometrickyTyp != kOblouk) RaiseInternalError(kLinieBaseUnit, 14);
  velt::TOblouk arc;
  velt::MakeArc(GetStartPoint(), GetEndPoint(), Stred, Polomer, KladnySmysl ? 1 : 0, arc);
  return arc;
}

// ----- geometry answers

double TBrenzo_LinieBase::GetLength() const {
  switch (GeometrickyTyp) {
    case kUsecka: return velt::PtDistance(GetStartPoint(), GetEndPoint());
    case kOblouk: {
      double sweep = 0;
      if (velt::ArcSweepAngle(GetArc(), sweep) != 0) return 0;
      // The sweep is in degrees: radius 2 and a sweep of 90 give 2 * 2π / 360 * 90 = 3.14. An arc
      // that cannot be evaluated has length 0.
      return Polomer * 2 * std::numbers::pi / 360 * sweep;
    }
    case kKruznice: return 2 * std::numbers::pi * Polomer;
    default: RaiseInternalError(kLinieBaseUnit, 15);
  }
}

TXYPt TBrenzo_LinieBase::GetMidPoint() const {
  switch (GeometrickyTyp) {
    case kUsecka: {
      const TXYPt a = GetStartPoint(), b = GetEndPoint();
      return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    case kOblouk: {
      TXYPt p{0, 0};
      if (velt::ArcPointAt(GetArc(), p, 0.5) != 0) return {0, 0};
      return p;
    }
    // The answer is a point on the outline, not the centre. It lies at angle 0, where GetLengthTo
    // also begins to measure a circle.
    case kKruznice: return {Stred.X + Polomer, Stred.Y};
    default: RaiseInternalError(kLinieBaseUnit, 13);
  }
}

// On curves P becomes the end of a temporary arc with the line's centre, radius and sense, so P
// should lie on the curve. On a circle of radius 1 around the origin, P = (0,1) is 90 degrees away
// in one sense and 270 in the other, giving 1.57 or 4.71. On a segment it is the plain distance,
// even for a P beside the line.
double TBrenzo_LinieBase::GetLengthTo(const TXYPt& P) const {
  switch (GeometrickyTyp) {
    case kUsecka: return velt::PtDistance(GetStartPoint(), P);
    case kOblouk:
    case kKruznice: {
      const TXYPt start = GeometrickyTyp == kOblouk ? GetStartPoint() : TXYPt{Stred.X + Polomer, Stred.Y};
      velt::TOblouk arc;
      velt::MakeArc(start, P, Stred, Polomer, KladnySmysl ? 1 : 0, arc);
      double sweep = 0;
      if (velt::ArcSweepAngle(arc, sweep) != 0) return 0;
      return Polomer * 2 * std::numbers::pi / 360 * sweep;
    }
    default: RaiseInternalError(kLinieBaseUnit, 17);
  }
}

// Tolerance is in model units, the same as the points. Codes 0 to 2 count as a hit, others as a
// miss.
bool TBrenzo_LinieBase::HitTest(const TXYPt& P, double Tolerance) const {
  const auto within = [&](const TXYPt& A, const TXYPt& B) {
    const int code = velt::PtNearSegment(A, B, P, Tolerance);
    return code >= 0 && code <= 2;
  };
  switch (GeometrickyTyp) {
    case kUsecka: return within(GetStartPoint(), GetEndPoint());
    case kOblouk: {
      std::unique_ptr<TXYPtList> points;
      // The arc is tested as a chain of chords, so the tolerance must be larger than the gap
      // between chord and curve. An arc that cannot be divided is simply not hit.
      if (velt::ArcToPolyline(GetArc(), 50, points) != 0 || !points) return false;
      for (std::int32_t i = points->GetBaseIndex(); i < points->GetLastIndex(); ++i)
        if (within(points->GetPoint(i), points->GetPoint(i + 1))) return true;
      return false;
    }
    case kKruznice: {
      // Fifty chords stay within about 0.002 of the radius from the true circle: for radius 10
      // that is 0.02, and a smaller tolerance can miss a point exactly on the curve. The last step
      // reaches the full angle and closes the ring.
      constexpr int kSegments = 50;
      TXYPt previous{Stred.X + Polomer, Stred.Y};
      for (int k = 1; k <= kSegments; ++k) {
        const double angle = 2 * std::numbers::pi * k / kSegments;
        const TXYPt next{Stred.X + Polomer * std::cos(angle), Stred.Y + Polomer * std::sin(angle)};
        if (within(previous, next)) return true;
        previous = next;
      }
      return false;
    }
    default: RaiseInternalError(kLinieBaseUnit, 4);
  }
}

// Compares resolved coordinates, not indices, so lines referring to different points at the same
// place are equal. Segments match in either direction, and a circle's sense is ignored.
bool TBrenzo_LinieBase::SameGeometry(const TBrenzo_LinieBase& Other) const {
  if (GeometrickyTyp < kUsecka || GeometrickyTyp > kKruznice) RaiseInternalError(kLinieBaseUnit, 5);
  if (Other.GeometrickyTyp != GeometrickyTyp) return false;
  if (GeometrickyTyp == kKruznice)
    return Near(Stred, Other.Stred) && velt::fem::SameLength(Polomer, Other.Polomer);
  const TXYPt a1 = GetStartPoint(), a2 = GetEndPoint();
  const TXYPt b1 = Other.GetStartPoint(), b2 = Other.GetEndPoint();
  const bool same = Near(a1, b1) && Near(a2, b2);
  const bool swapped = Near(a1, b2) && Near(a2, b1);
  if (GeometrickyTyp == kUsecka) return same || swapped;
  // An arc from A to B in the positive sense is the same curve as one from B to A in the negative
  // sense. Swapped ends with an equal sense would describe the remaining part of the circle, so
  // the senses have to differ then.
  const bool ends = (same && KladnySmysl == Other.KladnySmysl) || (swapped && KladnySmysl != Other.KladnySmysl);
  return ends && Near(Stred, Other.Stred) && velt::fem::SameLength(Polomer, Other.Polomer);
}

// The ends are given as coordinates at the time of the call and do not follow later changes of the
// points.
TBrenzoArcDefinition TBrenzo_LinieBase::GetArcDefinition() const {
  TBrenzoArcDefinition d;
  d.ZpusobOblouku = ZpusobOblouku;
  d.Zacatek = GetStartPoint();
  d.Konec = GetEndPoint();
  d.Stred = Stred;
  d.Polomer = Polomer;
  d.KladnySmysl = KladnySmysl;
  d.TretiBod = TretiBod;
  d.VyskaOblouku = VyskaOblouku;
  d.SevrenyUhel = SevrenyUhel;
  d.StranaOblouku = StranaOblouku;
  return d;
}

// Zacatek, Konec and KladnySmysl are not taken over. The ends come from the line's indices, and a
// caller that changes the sense must set it on the line itself.
void TBrenzo_LinieBase::SetArcDefinition(const TBrenzoArcDefinition& Def) {
  ZpusobOblouku = Def.ZpusobOblouku;
  Stred = Def.Stred;
  Polomer = Def.Polomer;
  TretiBod = Def.TretiBod;
  VyskaOblouku = Def.VyskaOblouku;
  SevrenyUhel = Def.SevrenyUhel;
  StranaOblouku = Def.StranaOblouku;
}

// ----- texts

std::string TBrenzo_LinieBase::DescribeLocation(bool ForReport) const {
  if (GeometrickyTyp == kKruznice) return "R=" + LengthWithUnit(Polomer);
  if (GeometrickyTyp != kUsecka && GeometrickyTyp != kOblouk) RaiseInternalError(kLinieBaseUnit, 1);
  // The start texts end with a dash that joins them to the end texts. Report texts must hold their
  // "%d" places in the same order: interface first, then point.
  const std::string volny1 = ForReport ? OutText(kVolnyStart) : "volný(%d)-";
  const std::string rozhr1 = ForReport ? OutText(kRozhrStart) : "rozhr/bod(%d/%d)-";
  const std::string volny2 = ForReport ? OutText(kVolnyEnd) : "volný(%d)";
  const std::string rozhr2 = ForReport ? OutText(kRozhrEnd) : "rozhr/bod(%d/%d)";
  // Free points and interfaces are counted from 0 and shown from 1, while a point within an
  // interface is shown as stored. Free Index1 0 reads "volný(1)-"; IndexRozhr1 0 with Index1 1
  // reads "rozhr/bod(1/1)-".
  std::string text = Bod1Volny ? Format(volny1, {Index1 + 1}) : Format(rozhr1, {IndexRozhr1 + 1, Index1});
  text += Bod2Volny ? Format(volny2, {Index2 + 1}) : Format(rozhr2, {IndexRozhr2 + 1, Index2});
  if (GeometrickyTyp == kOblouk) text += ";R=" + LengthWithUnit(Polomer);
  return text;
}

// A circle puts its centre in Start and its radius in End and leaves Radius empty; for an arc the
// radius goes to Radius. The model's Y is shown as Z.
void TBrenzo_LinieBase::DescribeEnds(std::string& Start, std::string& End, std::string& Radius) const {
  const auto xz = [](const char* Prefix, const TXYPt& P) {
    return std::string(Prefix) + " X=" + LengthWithUnit(P.X) + ";Z=" + LengthWithUnit(P.Y);
  };
  Start.clear();
  End.clear();
  Radius.clear();
  switch (GeometrickyTyp) {
    case kUsecka:
    case kOblouk:
      Start = xz("Zač", GetStartPoint());
      End = xz("Kon", GetEndPoint());
      if (GeometrickyTyp == kOblouk) Radius = "R=" + LengthWithUnit(Polomer);
      return;
    case kKruznice:
      Start = xz("Střed", Stred);
      End = "R=" + LengthWithUnit(Polomer);
      return;
    default: RaiseInternalError(kLinieBaseUnit, 16);
  }
}

std::string TBrenzo_LinieBase::DebugText() const {
  const auto yesNo = [](bool B) { return std::string(B ? "ANO" : "NE"); };
  const auto xz = [](const TXYPt& P) { return "(" + Fixed(P.X) + ", " + Fixed(P.Y) + ")"; };
  // Lines are separated by a bare carriage return, and the last one has none.
  const std::string cr(1, '\r');
  std::string t;
  t += "Geometrický typ: " + GeometricKindName(GeometrickyTyp) + cr;
  t += "Topologický typ: " + TopologicalKindName(TopologickyTyp) + cr;
  t += "Číslo: " + std::to_string(Cislo) + cr;
  t += "IndLinie: " + std::to_string(IndLinie) + cr;
  t += "Aktivní: " + yesNo(Aktivni) + cr;
  t += "Volná: " + yesNo(Volna) + cr;
  t += "Bod1Volný: " + yesNo(Bod1Volny) + " Bod2Volný: " + yesNo(Bod2Volny) + cr;
  t += "Bod1 (X,Z): " + xz(GetStartPoint()) + cr;
  t += "Bod2 (X,Z): " + xz(GetEndPoint()) + cr;
  t += "IndexRozhr1: " + std::to_string(IndexRozhr1) + " IndexRozhr2: " + std::to_string(IndexRozhr2) +
       " Index1: " + std::to_string(Index1) + " Index2: " + std::to_string(Index2) + cr;
  t += "IndexLinie : " + std::to_string(IndexLinie) + cr;
  t += "Střed (X,Z): " + xz(Stred);
  if (!velt::fem::IsUndefinedFloat(Polomer)) t += " Poloměr: " + Fixed(Polomer);
  t += " Kladný smysl: " + yesNo(KladnySmysl) + cr;
  t += "KorigTopo: " + yesNo(KorigTopo) + " IndexParent: " + std::to_string(IndexParent) + cr;
  t += KorigUseky ? "Počet korig. úseků: " + std::to_string(KorigUseky->GetCount()) : "Seznam KorigLinie=NIL";
  return t;
}

// Empties one of the two result sets but keeps the vector itself, so its record size stays as set.
void TBrenzo_LinieBase::ClearResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kLinieBaseUnit, 6);
  if (Vysledky[Kind]) Vysledky[Kind]->Clear();
}

// The position in the table is the shape number stored in files, so the order must not change.
std::string TBrenzo_LinieBase::GeometricKindName(std::int32_t Kind) {
  static const char* const names[] = {"Úsečka", "Oblouk", "Kružnice"};
  if (Kind < 0 || Kind > 2) RaiseInternalError(kLinieBaseUnit, 11);
  return names[Kind];
}

// Index 0 to 7 is TopologickyTyp, the same range that EndPoint accepts; a further kind needs both
// places changed.
std::string TBrenzo_LinieBase::TopologicalKindName(std::int32_t Kind) {
  static const char* const names[] = {"Volná",   "Zahuštění",         "Nosník",     "Kontakt",
                                      "Nosník korigovaný", "Kontakt korigovaný", "Podepření", "Podepření korig."};
  if (Kind < 0 || Kind > 7) RaiseInternalError(kLinieBaseUnit, 2);
  return names[Kind];
}

std::string TBrenzo_LinieBase::DirectionName(std::int32_t Direction) {
  if (Direction != 0 && Direction != 1) RaiseInternalError(kLinieBaseUnit, 3);
  return Direction == 0 ? "Kladný" : "Záporný";
}

// Seven modes, matching the 0 to 6 that Load admits. The default mode 2 is the arc given by its
// radius.
std::string TBrenzo_LinieBase::ArcModeName(std::int32_t Mode) {
  static const char* const names[] = {"Třetím bodem",         "Středem oblouku",      "Poloměrem",
                                      "Výškou oblouku",       "Sevřeným úhlem",       "X-ovou souř. středu",
                                      "Z-ovou souř. středu"};
  if (Mode < 0 || Mode > 6) RaiseInternalError(kLinieBaseUnit, 18);
  return names[Mode];
}

// Codes count from 1, so code 4 picks the fourth text, the one about a radius that is too small.
// Code 0 has no text and raises an error, so test for it before asking.
std::string TBrenzo_LinieBase::ArcErrorText(std::int32_t Code) {
  static const char* const texts[] = {
      "Některé zadané body jsou totožné.",
      "Zadané body leží na přímce.",
      "Zadaný střed oblouku leží dost daleko od osy úsečky Zač,Kon.",
      "Zadaný poloměr oblouku je menší než půlka vzdálenosti Zač,Kon.",
      "Zadaná výška je záporná nebo nulová.",
      "Zadaný úhel leží mimo otevřený interval (0;360).",
      "Spojnice Zač a Kon vodorovná, nelze střed kružnice určit jeho X-ovou souřadnicí.",
      "Spojnice Zač a Kon svislá, nelze střed kružnice určit jeho Y-ovou souřadnicí."};
  if (Code < 1 || Code > 8) RaiseInternalError(kLinieBaseUnit, 19);
  return texts[Code - 1];
}

// ---------------------------------------------------------------------------------------------
// The list

VELT_DEFINE_CLASS(TBrenzo_LinieBaseList, TWRCollection)

TBrenzo_LinieBaseList::TBrenzo_LinieBaseList() { (void)g_registered; }

// The report interface is tried first; other requests go to the collection.
velt::com::HRESULT TBrenzo_LinieBaseList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

// The collection with its lines comes first in the stream and the list's own fields follow, as in
// Store.
void TBrenzo_LinieBaseList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva0 = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzo_LinieBaseList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva0);
  WriteBoolean(Stream, Tisknout);
}

// Emptying the list also sets Tisknout back to true, so a caller that wants to keep the setting
// must save it first.
void TBrenzo_LinieBaseList::Clear() {
  TWRCollection::Clear();
  Rezerva0 = 0;
  Tisknout = true;
}

// Ownership passes to the caller through the bare pointer.
TVeltObject* TBrenzo_LinieBaseList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzo_LinieBase::StaticClass(), Context).release();
}

// Needed after Load, and after adding lines that have no owner or another one, because ends are
// looked up through it.
void TBrenzo_LinieBaseList::SetOwner(IBrenzoDocument* Owner) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (TBrenzo_LinieBase* line = GetItem(i)) line->Owner = Owner;
}

std::int32_t TBrenzo_LinieBaseList::CountActive() const {
  std::int32_t n = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetItem(i) && GetItem(i)->Aktivni) ++n;
  return n;
}

// Kind is checked before the loop, so a wrong one is reported even for an empty list.
void TBrenzo_LinieBaseList::ClearResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kLinieBaseUnit, 6);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetItem(i)) GetItem(i)->ClearResults(Kind);
}

// Kind 0 to 3 chooses the caption for beams, contacts, lines or supports and does not filter the
// list. It is checked before Doc, so a wrong Kind raises an error even without a document.
void TBrenzo_LinieBaseList::WriteTable(velt::report::IVeltVystup* Doc, std::int32_t Kind) const {
  if (Kind < 0 || Kind > 3) RaiseInternalError(kLinieBaseUnit, 12);
  if (!Doc) return;
  // Kind 2 gives 6 + 2 = 8, the caption for lines.
  const std::string caption = OutText(kCaptionBeam + Kind);
  using velt::report::AlignLeft;
  using velt::report::AlignRight;
  // Nine columns are set up here; both heading rows and each row of lines must supply nine cells,
  // with empty strings as fillers.
  velt::fem::BeginReportTable(Doc, {{"12345", AlignRight},
                                    {"1234567", AlignLeft},
                                    {"1234567890123456789012345678", AlignLeft},
                                    {"1234567", AlignRight},
                                    {"1234567", AlignRight},
                                    {"1234567", AlignRight},
                                    {"1234567", AlignRight},
                                    {"1234567", AlignRight},
                                    {"1234567", AlignRight}});
  const std::string unit = velt::fem::LengthUnitCell();
  const std::string x = OutText(kX) + unit, z = OutText(kZ) + unit;
  velt::WriteReportRow(Doc, velt::kOutputBlue,
                       {OutText(kCislo), OutText(kTyp), OutText(kTopologie), OutText(kZac) + caption, "",
                        OutText(kKon) + caption, "", OutText(kStred), ""});
  velt::WriteReportRow(Doc, velt::kOutputBlue,
                       {caption, OutText(kLinie), OutText(kPopis), x, z, x, z, x, z});
  velt::com::OleCheck(Doc->EndHeader());
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TBrenzo_LinieBase* line = GetItem(i);
    // An empty slot is left out without renumbering: the printed number stays the list index plus
    // 1, as DescribeLocation counts free points and interfaces.
    if (!line) continue;
    std::string kind;
    switch (line->GeometrickyTyp) {
      // The qualified name is the shape; the plain kUsecka passed to OutText is text number 20
      // from the enum above. Inside TBrenzo_LinieBase the plain name would mean the shape instead.
      case TBrenzo_LinieBase::kUsecka: kind = OutText(kUsecka); break;
      case TBrenzo_LinieBase::kOblouk: kind = OutText(kOblouk); break;
      case TBrenzo_LinieBase::kKruznice: kind = OutText(kKruz); break;
      default: RaiseInternalError(kLinieBaseUnit, 7);
    }
    std::vector<std::string> cells{std::to_string(i + 1) + " ", kind, line->DescribeLocation(true)};
    switch (line->GeometrickyTyp) {
      case TBrenzo_LinieBase::kUsecka:
      case TBrenzo_LinieBase::kOblouk: {
        const TXYPt a = line->GetStartPoint(), b = line->GetEndPoint();
        // The centre cells stay empty for arcs too; their radius appears in the location text. A
        // circle does the reverse and fills only the centre.
        cells.insert(cells.end(), {velt::fem::LengthText(a.X), velt::fem::LengthText(a.Y),
                                   velt::fem::LengthText(b.X), velt::fem::LengthText(b.Y), "", ""});
        break;
      }
      case TBrenzo_LinieBase::kKruznice:
        cells.insert(cells.end(), {"", "", "", "", velt::fem::LengthText(line->Stred.X),
                                   velt::fem::LengthText(line->Stred.Y)});
        break;
      default: RaiseInternalError(kLinieBaseUnit, 8);
    }
    velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
  }
  velt::com::OleCheck(Doc->EndTable());
  Doc->WriteLine("");
  Doc->WriteLine(OutText(kLegenda).c_str());
  Doc->WriteLine(OutText(kLegenda1).c_str());
  Doc->WriteLine(OutText(kLegenda2).c_str());
  Doc->WriteLine("");
}

std::string TBrenzo_LinieBaseList::GetTitleText() const { return OutText(kTitle); }

// Writes nothing and answers success; the table needs a Kind, which WriteTable takes from its
// caller.
velt::com::HRESULT TBrenzo_LinieBaseList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzo_LinieBaseList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // The text is fetched inside the guard, whose result becomes the answer to the caller.
  return velt::ReportGuard([&] { *Title = GetTitleText(); });
}
