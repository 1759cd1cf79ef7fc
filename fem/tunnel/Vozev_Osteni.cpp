/*
 * Keeps tunnel linings as small topologies of their own, moves them as a whole and merges copies
 * of their items into a document's model. The hand-over first checks the line references, then
 * appends points, lines, densification items and beams in that order, because later kinds refer to
 * earlier ones by index and take their geometry from the model lines just added. Clones alone are
 * altered, so the lining can be used again. Owners are plain back pointers to the document and are
 * set separately from loading.
 */
#include "Vozev_Osteni.h"

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "Brenzo_ItemMarks.h"

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVozevOsteniTextUnit, &VozevOsteniTextBase);
  RegisterPersistentClasses({TVozevOsteni::StaticClass(), TVozevOsteniList::StaticClass()});
  return true;
}();

// N is added to the base as it stands at the call, since the registration passes on the address of
// the base and not its value.
std::string OutText(std::int32_t N) { return velt::ReportText(VozevOsteniTextBase + N); }

// A null object in the stream becomes an empty list, so the five list members are never null after
// loading and can be used without a test.
template <class T>
std::unique_ptr<T> ReadPart(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> part = velt::ReadObjectAs<T>(Stream, Context);
  return part ? std::move(part) : std::make_unique<T>();
}

TXYPt Shifted(const TXYPt& P, const TXYPt& D) { return TXYPt{P.X + D.X, P.Y + D.Y}; }

// Arcs and circles also shift their centre and third point; for other geometry types these two
// stay as stored. A shift of (2, -1) takes a start point (1, 5) to (3, 4).
void MoveLine(TBrenzo_LinieBase& Line, const TXYPt& D) {
  Line.UlozenyBod1 = Shifted(Line.UlozenyBod1, D);
  if (Line.GeometrickyTyp == TBrenzo_LinieBase::kOblouk || Line.GeometrickyTyp == TBrenzo_LinieBase::kKruznice) {
    Line.Stred = Shifted(Line.Stred, D);
    Line.TretiBod = Shifted(Line.TretiBod, D);
  }
}

// The cast relies on Clone giving an object of the item's own class. Ownership passes straight
// from one pointer to the other, so the copy cannot leak in between.
template <class T>
std::unique_ptr<T> CloneOf(const T& Item) {
  std::unique_ptr<TVeltObject> copy = Item.Clone(0);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace

std::int32_t VozevOsteniTextBase = 0;

VELT_DEFINE_CLASS(TVozevOsteni, TVeltObject)

TVozevOsteni::TVozevOsteni()
    : FreePoints(std::make_unique<TBrenzo_VolnyUzelList>()),
      FreeLines(std::make_unique<TBrenzo_VolnaLinieList>()),
      DensificationPoints(std::make_unique<TBrenzo_ZahusUzluList>()),
      DensificationLines(std::make_unique<TBrenzo_ZahusLinieList>()),
      Beams(std::make_unique<TBrenzo_DediraPrvekList>()) {
  (void)g_registered;
  SetDefaults();
}

// Resets the plain fields and leaves the contents of the five lists alone. Called from the
// constructor, it is this class's version that runs, even when a derived object is being built.
void TVozevOsteni::SetDefaults() {
  Flags = 0;
  Name.clear();
  ReferencePoint = TXYPt{0, 0};
  Range = TXYRect{0, 0, 0, 0};
}

void TVozevOsteni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Name = ReadString(Stream);
  ReferencePoint = ReadXYPoint(Stream);
  Range = ReadXYRect(Stream);
  // The lining's reference point and extent lie where a length can: they are drawn and placed.
  for (double v : {ReferencePoint.X, ReferencePoint.Y, Range.X1, Range.Y1, Range.X2, Range.Y2})
    if (!velt::LengthWithinLimit(v)) throw EReadError("Chyba čtení: umístění ostění leží mimo rozsah délky.");
  // The nested lists have to be read in the order in which Store writes them.
  FreePoints = ReadPart<TBrenzo_VolnyUzelList>(Stream, Context);
  FreeLines = ReadPart<TBrenzo_VolnaLinieList>(Stream, Context);
  DensificationPoints = ReadPart<TBrenzo_ZahusUzluList>(Stream, Context);
  DensificationLines = ReadPart<TBrenzo_ZahusLinieList>(Stream, Context);
  Beams = ReadPart<TBrenzo_DediraPrvekList>(Stream, Context);
}

void TVozevOsteni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Flags);
  WriteString(Stream, Name);
  WriteXYPoint(Stream, ReferencePoint);
  WriteXYRect(Stream, Range);
  WriteObject(Stream, FreePoints.get(), Context);
  WriteObject(Stream, FreeLines.get(), Context);
  WriteObject(Stream, DensificationPoints.get(), Context);
  WriteObject(Stream, DensificationLines.get(), Context);
  WriteObject(Stream, Beams.get(), Context);
}

std::string TVozevOsteni::GetInfoText(std::int32_t Kind) const {
  switch (Kind) {
    case 1:
      return "volných uzlů=" + std::to_string(FreePoints->GetCount()) +
             "; volných linií =" + std::to_string(FreeLines->GetCount());
    case 2:
      return "zahuš. uzlů=" + std::to_string(DensificationPoints->GetCount()) +
             "; zahuš. linií =" + std::to_string(DensificationLines->GetCount()) +
             "; nosníků=" + std::to_string(Beams->GetCount());
    default:
      RaiseInternalError(kVozevOsteniUnit, 1);
  }
}

// The shift is measured from the present reference point: going from (1, 2) to (4, 0) moves
// everything by (3, -2). Densification points are not visited; the hand-over reaches their point
// through an index.
void TVozevOsteni::MoveToReferencePoint(const TXYPt& Point) {
  const TXYPt d{Point.X - ReferencePoint.X, Point.Y - ReferencePoint.Y};
  // The item lists are walked from their base index to their last index inclusive, so the loops do
  // not depend on where the numbering starts.
  for (std::int32_t i = FreePoints->GetBaseIndex(); i <= FreePoints->GetLastIndex(); ++i) {
    auto* p = static_cast<TBrenzo_VolnyUzel*>(FreePoints->GetItem(i));
    p->Bod = Shifted(p->Bod, d);
  }
  for (std::int32_t i = FreeLines->GetBaseIndex(); i <= FreeLines->GetLastIndex(); ++i) MoveLine(*FreeLines->GetItem(i), d);
  for (std::int32_t i = DensificationLines->GetBaseIndex(); i <= DensificationLines->GetLastIndex(); ++i)
    MoveLine(*DensificationLines->GetItem(i), d);
  for (std::int32_t i = Beams->GetBaseIndex(); i <= Beams->GetLastIndex(); ++i) MoveLine(*Beams->GetItem(i), d);
  // Without this the next move would be measured from the old place and would add the same shift
  // again.
  ReferencePoint = Point;
}

VELT_DEFINE_CLASS(TVozevOsteniList, TWRCollection)

velt::com::HRESULT TVozevOsteniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVozevOsteniList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return WriteListHeadingOrWarning(Doc, GetCount() > 0, OutText);
}

// Returns false if a densification line or beam names no line of the lining, otherwise true.
// Nothing tests whether the lining was handed over before, so a second call adds its items again.
bool PassLiningToTopology(TBrenzoBase& Document, const TVozevOsteni& Lining) {
  TBrenzoBase& d = Document;
  // Taken before anything is added, because the later index shifts need the sizes of the model as
  // it was.
  const std::int32_t points = d.VolneUzly->GetCount(), lines = d.VolneLinie->GetCount();
  const TVozevOsteni& l = Lining;
  // A densification line or a beam of a lining lies on one of the lining's lines, which the model
  // takes over after its own: one that names no line of the lining is refused before anything is
  // added, so that a refused hand-over leaves the model as it was.
  const auto onLiningLine = [&](const TBrenzo_LinieBase& Item) { return l.FreeLines->ValidIndex(Item.IndexLinie); };
  for (std::int32_t i = l.DensificationLines->GetBaseIndex(); i <= l.DensificationLines->GetLastIndex(); ++i)
    if (!onLiningLine(*l.DensificationLines->GetItem(i))) return false;
  for (std::int32_t i = l.Beams->GetBaseIndex(); i <= l.Beams->GetLastIndex(); ++i)
    if (!onLiningLine(*l.Beams->GetItem(i))) return false;
  // Copied in order and without gaps, so one constant shift fits all points: with 10 points
  // already in the model, lining point 3 becomes 13.
  for (std::int32_t i = l.FreePoints->GetBaseIndex(); i <= l.FreePoints->GetLastIndex(); ++i)
    d.VolneUzly->Add(CloneOf(*static_cast<TBrenzo_VolnyUzel*>(l.FreePoints->GetItem(i))).release());
  for (std::int32_t i = l.FreeLines->GetBaseIndex(); i <= l.FreeLines->GetLastIndex(); ++i) {
    std::unique_ptr<TBrenzo_VolnaLinie> line = CloneOf(*l.FreeLines->GetItem(i));
    line->Owner = &d;
    // An end is shifted only if it lies on a free point; otherwise its index does not refer to the
    // list of points copied above and has to stay.
    if (line->Bod1Volny) line->Index1 += points;
    if (line->Bod2Volny) line->Index2 += points;
    line->TopologickyTyp = 0;
    line->Volna = true;
    // The position the line is about to take, so it must be worked out before Add raises the
    // count.
    line->IndexLinie = d.VolneLinie->GetCount() + d.VolneLinie->GetBaseIndex();
    d.VolneLinie->Add(line.release());
  }
  for (std::int32_t i = l.DensificationPoints->GetBaseIndex(); i <= l.DensificationPoints->GetLastIndex(); ++i) {
    std::unique_ptr<TBrenzo_ZahusUzlu> point = CloneOf(*static_cast<TBrenzo_ZahusUzlu*>(l.DensificationPoints->GetItem(i)));
    point->Owner = &d;
    // The same shift as for the line ends, again only where the index refers to a free point.
    if (point->NaVolnemBode) point->IndexBodu += points;
    d.ZahusUzly->Add(point.release());
  }
  // Each lies on the whole of the model line that took over its line, whatever interface its own
  // fields may name.
  const auto takeOver = [&](TBrenzo_LinieBase& Item, std::int32_t LiningLine) {
    Item.Owner = &d;
    const std::int32_t line = d.VolneLinie->GetBaseIndex() + lines + LiningLine - l.FreeLines->GetBaseIndex();
    CopyFreeLineGeometry(*d.VolneLinie->GetItem(line), Item);
    Item.Volna = true;
  };
  for (std::int32_t i = l.DensificationLines->GetBaseIndex(); i <= l.DensificationLines->GetLastIndex(); ++i) {
    std::unique_ptr<TBrenzo_ZahusLinie> line = CloneOf(*l.DensificationLines->GetItem(i));
    takeOver(*line, line->IndexLinie);
    line->TopologickyTyp = 1;
    d.ZahusLinie->Add(line.release());
  }
  // The phase is used without a test as soon as the lining has a beam, so the document must have
  // its first phase by then.
  TBrenzoFaze* first = d.GetFaze(d.GetStages().GetBaseIndex());
  for (std::int32_t i = l.Beams->GetBaseIndex(); i <= l.Beams->GetLastIndex(); ++i) {
    std::unique_ptr<TBrenzo_DediraPrvek> beam = CloneOf(*l.Beams->GetItem(i));
    // Saved before the beam is placed, so that its contacts start from the lining's index whatever
    // the placing leaves in the beam's own field.
    const std::int32_t on = beam->IndexLinie;
    takeOver(*beam, on);
    // Either contact may be missing; those present are put on the same model line as the beam.
    for (TBrenzo_Kontakt* side : {beam->ParametryVlevo.get(), beam->ParametryVpravo.get()})
      if (side) takeOver(*side, on);
    first->AddDedira(beam.release());
  }
  // Done once, after the last item is in, so that the rebuilt lists cover the whole lining. The
  // early returns above need none of this because they come before the first addition.
  d.TopologyChanged(TBrenzoBase::kMeshItemsAll, true);
  d.RebuildVsechnyBody();
  d.RebuildVsechnyLinie();
  return true;
}

// Setting a list's owner is not relied on to reach the items already in it, so these are set one
// by one. Load replaces the list objects, which makes a new call necessary afterwards.
void LinkLiningOwners(TVozevOsteniList& Linings, TBrenzoBase* Document) {
  for (std::int32_t i = 0; i < Linings.GetCount(); ++i) {
    TVozevOsteni& l = *Linings.GetItem(i);
    l.FreeLines->SetOwner(Document);
    l.DensificationLines->SetOwner(Document);
    l.DensificationPoints->SetOwner(Document);
    for (std::int32_t k = l.FreeLines->GetBaseIndex(); k <= l.FreeLines->GetLastIndex(); ++k)
      l.FreeLines->GetItem(k)->Owner = Document;
    for (std::int32_t k = l.DensificationLines->GetBaseIndex(); k <= l.DensificationLines->GetLastIndex(); ++k)
      l.DensificationLines->GetItem(k)->Owner = Document;
    for (std::int32_t k = l.DensificationPoints->GetBaseIndex(); k <= l.DensificationPoints->GetLastIndex(); ++k)
      static_cast<TBrenzo_ZahusUzlu*>(l.DensificationPoints->GetItem(k))->Owner = Document;
  }
}
