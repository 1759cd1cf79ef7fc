/*
 * Implements the plate's lines (straight, arc and circle) and the cross-sections of those that are
 * beams. A line's shape becomes a polyline, taken from the mesh points once the model has them and
 * otherwise from nodes, centre and radius; the hit tests and the coordinate methods work on it.
 * GetPolyline caches that polyline, so a change of shape must drop it, and Invalidate also reaches
 * the regions the line bounds. After Load, nodes and regions are mere positions until
 * ResolveReferences runs. ComputeSection derives the section values from the beam kind, the
 * dimensions and the values given for the two sides.
 */
#include "DS_Linie.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Texts.h"
#include "DS_Oblast.h"
#include "DS_Ranges.h"
#include "DS_Units.h"
#include "FConst.h"
#include "FormatObjects.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "KVNumber.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <cmath>
#include <numbers>

namespace velt::plate {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

const bool g_registered = [] {
  RegisterPlateModelClasses();
  // A cross-section's Section object is read back through its class id, so its class must be known
  // before a model stream is read.
  frame::RegisterPlainSectionClass();
  return true;
}();

bool Given(double X) { return !IsUnsetDouble(X); }

// The start angle and the swept angle (radians, positive) of an arc from its end points.
void ArcAngles(const TXYPt& C, const TXYPt& S, const TXYPt& E, bool Ccw, double& A1, double& Sweep) {
  // atan2 answers between -pi and pi, so the end angle is raised by full turns until it is not
  // below the start. Around (0, 0) from (1, 0) to (0, 1), A1 is 0 and the sweep is pi/2
  // counter-clockwise, or 3 pi/2 clockwise.
  A1 = std::atan2(S.Y - C.Y, S.X - C.X);
  double a2 = std::atan2(E.Y - C.Y, E.X - C.X);
  while (a2 < A1) a2 += kTwoPi;
  Sweep = a2 - A1;
  if (!Ccw) Sweep = kTwoPi - Sweep;
}

std::int32_t PositionIn(const TDSData* Model, const TWRCollection* List, const TVeltObject* Item) {
  // Answers -1 for no item, the value ResolveStoredItem reads back as none.
  if (!Item || !Model) return -1;
  return List->IndexOf(Item);
}

std::string Formatted(double Value) {
  com::ComPtr<format::IFloatFormatAttr> format;
  if (units::IFU_Base* unit = PreciseLengthUnit()) unit->GetFormat(format.Put());
  if (!format) format = format::CreateFloatFormat();
  return FormatFloatValue(format.Get(), true, Value);
}

// The section object's value in the section unit's current unit.
double SectionValue(IPrurez_Base* Section, com::HRESULT (IPrurez_Base::*Query)(std::int32_t, double*)) {
  std::int32_t code = 0;
  if (units::IFU_Base* unit = SectionUnit()) unit->GetUnit(&code);
  double value = 0;
  // The null test stands first so that no query runs on a missing section. A missing section or a
  // failed query stops the computation instead of entering it as 0.
  if (!Section || com::FAILED((Section->*Query)(code, &value))) RaiseInternalError(kDataUnit, 22);
  return value;
}

}  // namespace

// ---- TDSDediraPrurez ---------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSDediraPrurez, TVeltObject)

void TDSDediraPrurez::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 2);
  Popis = ReadString(Stream);
  It = ReadDouble(Stream);
  I2 = ReadDouble(Stream);
  A = ReadDouble(Stream);
  As = ReadDouble(Stream);
  // Dropped before the version is looked at, since version 0 brings no section object and an
  // earlier one would otherwise survive.
  Section.Reset();
  if (version == 0) {
    // Version 0 held only the text and the four values, so the beam kind and the dimensions take
    // these fixed defaults.
    BeamKind = 3;
    Dim1 = 0.3;
    Dim2 = 0.4;
    Dim3 = 0.0;
    Dim4 = 0.5;
    Dim5 = 0.5;
  } else {
    BeamKind = ReadInteger(Stream);
    Dim1 = ReadDouble(Stream);
    Dim2 = ReadDouble(Stream);
    Dim3 = ReadDouble(Stream);
    Dim4 = ReadDouble(Stream);
    Dim5 = ReadDouble(Stream);
    ReadStoredComponent(Stream, Section);
  }
  if (version < 2) {
    // Older files held the values in millimetres.
    It *= 1e-12;
    I2 *= 1e-12;
    A *= 1e-6;
    As *= 1e-6;
  }
}

void TDSDediraPrurez::RequireValuesInRange() const {
  // The oldest lines held their section inline as it stood, in the units of their time: only a
  // value that is no number or below 0 is refused there.
  const TEntryRange value = InlineValues ? TEntryRange{0, kAnyQuantityLimit} : WhileOpen(false, kSectionValueRange);
  const TEntryRange dimension = WhileOpen(false, kBeamDimensionRange);
  RequireInRange({{It, value, "Tuhost v prostém kroucení It"},
                  {I2, value, "Moment setrvačnosti I2"},
                  {A, value, "Plocha průřezu A"},
                  {As, value, "Smyková plocha As"},
                  WholeValue(BeamKind, kBeamKindRange, "typ nosníku"),
                  {Dim1, dimension, "rozměr nosníku 1"},
                  {Dim2, dimension, "rozměr nosníku 2"},
                  {Dim3, dimension, "rozměr nosníku 3"},
                  {Dim4, dimension, "rozměr nosníku 4"},
                  {Dim5, dimension, "rozměr nosníku 5"}});
}

void TDSDediraPrurez::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  // Only the newest layout is written, so the defaults filled in for an old file are stored as
  // ordinary fields.
  WriteVersion(Stream, 2);
  WriteString(Stream, Popis);
  WriteDouble(Stream, It);
  WriteDouble(Stream, I2);
  WriteDouble(Stream, A);
  WriteDouble(Stream, As);
  WriteInteger(Stream, BeamKind);
  WriteDouble(Stream, Dim1);
  WriteDouble(Stream, Dim2);
  WriteDouble(Stream, Dim3);
  WriteDouble(Stream, Dim4);
  WriteDouble(Stream, Dim5);
  WriteStoredComponent(Stream, Section.Get());
}

// ---- TDSLinie ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSLinie, TDSBase)

TDSLinie::TDSLinie() : TDSLinie(nullptr) {}
// The list of mesh points exists from construction on and Load replaces a missing one, so the
// other methods use it unchecked.
TDSLinie::TDSLinie(TDSData* AModel) : TDSBase(AModel), MeshPointIndices(std::make_unique<TLongintList>()) {}
TDSLinie::~TDSLinie() = default;

com::HRESULT TDSLinie::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == sorter2d::I2DBaseLinie::iid() || iid == meshgen::I2DGenLinie::iid()) {
    *object = static_cast<meshgen::I2DGenLinie*>(this);
    return com::S_OK;
  }
  return TDSBase::QueryInterface(iid, object);
}

std::int32_t TDSLinie::SegmentCount(std::int32_t Minimum) const {
  std::int32_t n = 20;
  if (!SameValueEps(DensifyLength, 0.0)) {
    double parts = std::nearbyint(Length() / DensifyLength);  // ties to even
    // A damaged file can hold a length or spacing that gives no count (NaN) or a negative one.
    n = std::isnan(parts) || parts < 0 ? 0 : parts > 1e6 ? 1000000 : static_cast<std::int32_t>(parts);
  }
  // Raising to the minimum comes last, so a count of 0 from bad or very short input still ends at
  // 2 or 3 and BuildPolyline never divides by zero. The cap applied before keeps the conversion to
  // an integer in range and the number of points bounded.
  return std::max(n, Minimum);
}

std::unique_ptr<TXYPtList> TDSLinie::BuildPolyline() const {
  auto points = std::make_unique<TXYPtList>();
  // From state 2 on the meshed shape replaces the exact one. Indexes outside the mesh are skipped,
  // so the result can have fewer points than the index list, even none.
  if (Model && Model->State >= 2 && MeshPointIndices->GetCount() > 0) {
    for (std::int32_t i = MeshPointIndices->GetBaseIndex(); i <= MeshPointIndices->GetLastIndex(); ++i) {
      std::int32_t index = MeshPointIndices->GetValue(i);
      if (index >= 0 && static_cast<std::size_t>(index) < Model->MeshPoints.size())
        points->Add(Model->MeshPoints[static_cast<std::size_t>(index)]);
    }
    return points;
  }
  switch (LineKind) {
    case kLineStraight:
      // A line still missing a node yields an empty polyline, so callers must cope with fewer than
      // two points.
      if (StartNode && EndNode) {
        points->Add(StartNode->Point);
        points->Add(EndNode->Point);
      }
      break;
    case kLineArc: {
      if (!StartNode || !EndNode) break;
      double a1 = 0, sweep = 0;
      ArcAngles(Centre, StartNode->Point, EndNode->Point, CounterClockwise, a1, sweep);
      // At least two segments, so that an arc does not collapse onto its chord.
      const std::int32_t n = SegmentCount(2);
      // ArcAngles answers a positive sweep, so the direction is put in here as the sign of the
      // step. The loop includes n, giving n + 1 points with both ends among them.
      const double step = (CounterClockwise ? sweep : -sweep) / n;
      for (std::int32_t i = 0; i <= n; ++i) {
        const double a = a1 + i * step;
        points->Add({Centre.X + Radius * std::cos(a), Centre.Y + Radius * std::sin(a)});
      }
      break;
    }
    case kLineCircle: {
      // Three segments are the fewest that enclose an area. The last point repeats the first, up
      // to rounding, which closes the circle.
      const std::int32_t n = SegmentCount(3);
      const double step = (CounterClockwise ? kTwoPi : -kTwoPi) / n;
      // FictitiousStart is held in degrees, while the angles of this method are radians.
      const double start = FictitiousStart * std::numbers::pi / 180;
      for (std::int32_t i = 0; i <= n; ++i) {
        const double a = start + i * step;
        points->Add({Centre.X + Radius * std::cos(a), Centre.Y + Radius * std::sin(a)});
      }
      break;
    }
    default: break;
  }
  return points;
}

// The returned reference is good only until the polyline is dropped, as Invalidate, Load,
// ResolveReferences and the mesh point setters do.
const TXYPtList& TDSLinie::GetPolyline() {
  if (!Polyline) Polyline = BuildPolyline();
  return *Polyline;
}

double TDSLinie::PolylineLength() {
  const TXYPtList& points = GetPolyline();
  // Sums the chords, so a curved line comes out shorter than Length says: a circle of radius 1 in
  // four segments gives 5.657 against 6.283.
  double length = 0;
  for (std::int32_t i = points.GetBaseIndex() + 1; i <= points.GetLastIndex(); ++i)
    length += PtDistance(points.GetPoint(i - 1), points.GetPoint(i));
  return length;
}

double TDSLinie::Length() const {
  switch (LineKind) {
    case kLineStraight: return StartNode && EndNode ? PtDistance(StartNode->Point, EndNode->Point) : 0.0;
    case kLineCircle: return kTwoPi * Radius;
    case kLineArc: {
      if (!StartNode || !EndNode) return 0.0;
      double a1 = 0, sweep = 0;
      ArcAngles(Centre, StartNode->Point, EndNode->Point, CounterClockwise, a1, sweep);
      return Radius * sweep;
    }
    default: RaiseInternalError(kDataUnit, 2);
  }
}

double TDSLinie::SweepAngle() const {
  switch (LineKind) {
    case kLineStraight: return 0.0;
    case kLineCircle: return 360.0;
    case kLineArc: {
      // Coinciding ends are refused because the sweep would be 0 in one direction and a full turn
      // in the other. Writing the radius test as a negation also refuses a NaN.
      if (!StartNode || !EndNode || !(Radius > 0) || SameXYPoint(StartNode->Point, EndNode->Point))
        RaiseInternalError(kDataUnit, 19);
      double a1 = 0, sweep = 0;
      ArcAngles(Centre, StartNode->Point, EndNode->Point, CounterClockwise, a1, sweep);
      return sweep * 180 / std::numbers::pi;
    }
    default: RaiseInternalError(kDataUnit, 18);
  }
}

void TDSLinie::Invalidate(std::int32_t Flag) {
  if (Flag != 0) RaiseInternalError(kDataUnit, 1);
  // The line's own polyline goes first, and it goes even when there is no model to search for
  // regions.
  Polyline.reset();
  if (!Model) return;
  for (std::int32_t i = Model->Regions->GetBaseIndex(); i <= Model->Regions->GetLastIndex(); ++i) {
    auto* region = dynamic_cast<TDSOblast*>(Model->Regions->ItemOrNil(i));
    // A region that has this line on its boundary holds a polygon made from the old shape; left in
    // place, it would no longer match the line.
    if (region && region->BoundaryLines->IndexOf(this) >= 0) region->DropPolygon(0);
  }
}

bool TDSLinie::IsRegionBoundary() const {
  if (!Model) return false;
  // Asks the regions' own boundary lists and not Region1 and Region2, so the answer does not
  // depend on those having been set.
  for (std::int32_t i = Model->Regions->GetBaseIndex(); i <= Model->Regions->GetLastIndex(); ++i) {
    auto* region = dynamic_cast<const TDSOblast*>(Model->Regions->ItemOrNil(i));
    if (region && region->BoundaryLines->IndexOf(this) >= 0) return true;
  }
  return false;
}

bool TDSLinie::IsSupported() const { return SupportW.SupportKind != 0 || SupportFiT.SupportKind != 0; }

std::string TDSLinie::Describe() const {
  // A missing node is shown as 0, so a line from node 3 without an end reads "3 - 0".
  auto number = [](const TDSStycnik* node) { return std::to_string(node ? node->Number : 0); };
  switch (LineKind) {
    case kLineStraight: return number(StartNode) + " - " + number(EndNode);
    case kLineArc:
      return number(StartNode) + " - " + number(EndNode) + ", S= [" + Formatted(Centre.X) + "; " +
             Formatted(Centre.Y) + "], R= " + Formatted(Radius) + " [m]";
    case kLineCircle:
      return "S= [" + Formatted(Centre.X) + "; " + Formatted(Centre.Y) + "], R= " + Formatted(Radius) + " [m]";
    default: RaiseInternalError(kDataUnit, 3);
  }
}

bool TDSLinie::HitPoint(const TXYPt& P, double Tol) const {
  // This const method does not fill the cache; without a cached polyline it builds one for this
  // call only.
  std::unique_ptr<TXYPtList> own;
  const TXYPtList* points = Polyline.get();
  if (!points) {
    own = BuildPolyline();
    points = own.get();
  }
  for (std::int32_t i = points->GetBaseIndex() + 1; i <= points->GetLastIndex(); ++i) {
    const TXYPt a = points->GetPoint(i - 1), b = points->GetPoint(i);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    // A segment of no length would make the division below 0 by 0.
    if (SameValueEps(dx, 0.0) && SameValueEps(dy, 0.0)) continue;
    // t is the foot of the perpendicular as a fraction of the segment, and clamping moves it to
    // the nearer end. For (0, 0) to (4, 0) and P = (5, 1), t = 1.25 becomes 1, so the distance is
    // measured from (4, 0) and is 1.414.
    double t = ((P.X - a.X) * dx + (P.Y - a.Y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    if (PtDistance(P, {a.X + t * dx, a.Y + t * dy}) <= Tol) return true;
  }
  return false;
}

bool TDSLinie::HitSegment(const TXYPt& A, const TXYPt& B, double) const {
  std::unique_ptr<TXYPtList> own = BuildPolyline();
  const TXYPtList& points = Polyline ? *Polyline : *own;
  if (points.GetCount() < 2) return false;
  std::unique_ptr<TXYPtList> crossings;
  const int code = IntersectSegmentPolyline(A, B, points, crossings);
  // The tolerance has no influence here: the answer rests on the crossing code alone, of which 0
  // and 2 count as hits.
  return code == 0 || code == 2;
}

bool TDSLinie::HitPolygon(std::span<const TXYPt> Points, bool Touch) const {
  if (Points.empty()) return false;
  std::unique_ptr<TXYPtList> own = BuildPolyline();
  const TXYPtList& shape = Polyline ? *Polyline : *own;
  if (shape.GetCount() == 0) return false;
  THXPolygon polygon(Points);
  const std::uint8_t code = polygon.PolylineRelation(shape);
  // Touch adds codes 2, 4 and 5 to the two accepted without it; code 3 is a miss either way.
  if (Touch) return code == 0 || code == 1 || code == 2 || code == 4 || code == 5;
  return code == 0 || code == 1;
}

void TDSLinie::Load(TStream& Stream, std::int32_t Context) {
  TDSBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 1);
  LineKind = ReadInteger(Stream);
  // Nodes and regions are read as bare positions, because a line can be read before the lists they
  // point into are complete.
  StoredStart = ReadInteger(Stream);
  StoredEnd = ReadInteger(Stream);
  Centre = ReadXYPoint(Stream);
  Radius = ReadDouble(Stream);
  CounterClockwise = ReadBoolean(Stream);
  FictitiousStart = ReadDouble(Stream);
  StoredRegion1 = ReadInteger(Stream);
  StoredRegion2 = ReadInteger(Stream);
  Densify = ReadBoolean(Stream);
  DensifyReach = ReadDouble(Stream);
  DensifyLength = ReadDouble(Stream);
  MeshPointIndices = ReadLongintList(Stream, Context);
  if (!MeshPointIndices) MeshPointIndices = std::make_unique<TLongintList>();
  SupportW.SupportKind = ReadInteger(Stream);
  SupportW.Stiffness = ReadDouble(Stream);
  SupportFiT.SupportKind = ReadInteger(Stream);
  SupportFiT.Stiffness = ReadDouble(Stream);
  IsBeam = ReadBoolean(Stream);
  ReadStoredComponent(Stream, Material);
  if (version == 0) {
    // The cross-section stood inline, in the units of the time; a line that is no beam keeps none.
    auto section = std::make_unique<TDSDediraPrurez>();
    // These fields are read even for a line that is no beam, since the stream must move past them;
    // the section is then discarded.
    section->Popis = ReadString(Stream);
    section->It = ReadDouble(Stream);
    section->I2 = ReadDouble(Stream);
    section->A = ReadDouble(Stream);
    section->As = ReadDouble(Stream);
    // Makes the section's range check accept values in the units of their time.
    section->InlineValues = true;
    CrossSection = IsBeam ? std::move(section) : nullptr;
  } else {
    CrossSection = ReadObjectAs<TDSDediraPrurez>(Stream, Context);
  }
  // The polyline and the pointers belong to the line as it was before reading, so they are cleared
  // to keep them from mixing with the new positions.
  Polyline.reset();
  StartNode = EndNode = nullptr;
  Region1 = Region2 = nullptr;
}

void TDSLinie::RequireValuesInRange() const {
  RequireInRange({WholeValue(LineKind, kLineKindRange, "Typ linie"),
                  {Centre.X, kCoordinateRange, "Souřadnice středu X"},
                  {Centre.Y, kCoordinateRange, "Souřadnice středu Y"},
                  {Radius, WhileOpen(LineKind != kLineStraight, kRadiusRange), "Délka poloměru R"},
                  {FictitiousStart, kCircleStartRange, "Fiktivní začátek"},
                  {DensifyReach, WhileOpen(Densify, kLineDensifyReachRange), "Dosah singularity R"},
                  {DensifyLength, WhileOpen(Densify, kDensifyLengthRange), "Délka strany prvků na linii"}});
  RequireSupportInRange(SupportW, "Podpora ve směru osy Z");
  RequireSupportInRange(SupportFiT, "Podpora okolo tečny T");
  RequireMaterialInRange(Material.Get(), TMaterialUse::Elastic);
  // A line need not carry a cross-section; one of version 0 that is no beam has none.
  if (CrossSection) CrossSection->RequireValuesInRange();
}

void TDSLinie::Store(TStream& Stream, std::int32_t Context) const {
  TDSBase::Store(Stream, Context);
  WriteVersion(Stream, 1);
  // A line with a model is written from its pointers. Without one, the positions it was read with
  // go back unchanged.
  const bool resolved = Model != nullptr;
  WriteInteger(Stream, LineKind);
  WriteInteger(Stream, resolved ? PositionIn(Model, Model->Nodes.get(), StartNode) : StoredStart);
  WriteInteger(Stream, resolved ? PositionIn(Model, Model->Nodes.get(), EndNode) : StoredEnd);
  WriteXYPoint(Stream, Centre);
  WriteDouble(Stream, Radius);
  WriteBoolean(Stream, CounterClockwise);
  WriteDouble(Stream, FictitiousStart);
  WriteInteger(Stream, resolved ? PositionIn(Model, Model->Regions.get(), Region1) : StoredRegion1);
  WriteInteger(Stream, resolved ? PositionIn(Model, Model->Regions.get(), Region2) : StoredRegion2);
  WriteBoolean(Stream, Densify);
  WriteDouble(Stream, DensifyReach);
  WriteDouble(Stream, DensifyLength);
  WriteLongintList(Stream, MeshPointIndices.get());
  WriteInteger(Stream, SupportW.SupportKind);
  WriteDouble(Stream, SupportW.Stiffness);
  WriteInteger(Stream, SupportFiT.SupportKind);
  WriteDouble(Stream, SupportFiT.Stiffness);
  WriteBoolean(Stream, IsBeam);
  WriteStoredComponent(Stream, Material.Get());
  WriteObject(Stream, CrossSection.get(), Context);
}

std::unique_ptr<TVeltObject> TDSLinie::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TDSBase::Clone(Context);
  auto* line = static_cast<TDSLinie*>(copy.get());
  line->StartNode = StartNode;
  line->EndNode = EndNode;
  line->Region1 = Region1;
  line->Region2 = Region2;
  // The copy refers by pointer, so its stored positions are set to none; without a model it would
  // otherwise write positions left from the original.
  line->StoredStart = line->StoredEnd = line->StoredRegion1 = line->StoredRegion2 = -1;
  return copy;
}

void TDSLinie::ResolveReferences(TDSData& AModel) {
  // Comes first because it also sets Model, which Store, Invalidate and the face methods depend
  // on.
  ResolveRegion(AModel);
  if (LineKind == kLineCircle) {
    // A circle has no end nodes, so whatever positions its record holds are dropped unchecked.
    StartNode = EndNode = nullptr;
  } else {
    StartNode = ResolveStoredItem<TDSStycnik>(*AModel.Nodes, StoredStart, "styčník na začátku linie");
    EndNode = ResolveStoredItem<TDSStycnik>(*AModel.Nodes, StoredEnd, "styčník na konci linie");
  }
  Region1 = ResolveStoredItem<TDSBase>(*AModel.Regions, StoredRegion1, "oblast linie");
  Region2 = ResolveStoredItem<TDSBase>(*AModel.Regions, StoredRegion2, "oblast linie");
  StoredStart = StoredEnd = StoredRegion1 = StoredRegion2 = -1;
  // A polyline built before this point had no nodes to start from and would be empty for a
  // straight line or an arc.
  Polyline.reset();
}

std::int32_t TDSLinie::get_LineKind() {
  // The test relies on the straight kind having the lowest value and the circle the highest, with
  // the arc between them.
  if (LineKind < kLineStraight || LineKind > kLineCircle) RaiseInternalError(kDataUnit, 4);
  return LineKind;
}
std::int32_t TDSLinie::get_StartNode() { return StartNode ? StartNode->WorkIndex : -1; }
std::int32_t TDSLinie::get_EndNode() { return EndNode ? EndNode->WorkIndex : -1; }

double TDSLinie::get_Points_X(std::int32_t Index) {
  // Both coordinate methods read the cached polyline, so fetching all points builds it once. An
  // index outside it answers 0, which a caller cannot tell from a real coordinate.
  const TXYPtList& points = GetPolyline();
  return Index >= 0 && Index < points.GetCount() ? points.GetPoint(points.GetBaseIndex() + Index).X : 0.0;
}
double TDSLinie::get_Points_Y(std::int32_t Index) {
  const TXYPtList& points = GetPolyline();
  return Index >= 0 && Index < points.GetCount() ? points.GetPoint(points.GetBaseIndex() + Index).Y : 0.0;
}

void TDSLinie::put_Region1(std::int32_t Value) {
  // Any negative index, or one past the list, clears the region; unlike in RegionAt, -2 has no
  // special meaning here.
  Region1 = Model ? dynamic_cast<TDSBase*>(ItemAtIndex(Model->Regions.get(), Value)) : nullptr;
}
void TDSLinie::put_Region2(std::int32_t Value) {
  Region2 = Model ? dynamic_cast<TDSBase*>(ItemAtIndex(Model->Regions.get(), Value)) : nullptr;
}

void TDSLinie::put_BodySite_Pocet(std::int32_t Value) {
  if (Value < 0) Value = 0;
  MeshPointIndices->SetCount(Value);
  // A meshed line's polyline is made of these points, so each change of the count or of an entry
  // drops it.
  Polyline.reset();
}
std::int32_t TDSLinie::get_BodySite_Data(std::int32_t Index) {
  if (Index < 0 || Index >= MeshPointIndices->GetCount()) return -1;
  return MeshPointIndices->GetValue(MeshPointIndices->GetBaseIndex() + Index);
}
void TDSLinie::put_BodySite_Data(std::int32_t Index, std::int32_t Value) {
  // An index past the count is ignored, so put_BodySite_Pocet has to come before the entries.
  if (Index < 0 || Index >= MeshPointIndices->GetCount()) return;
  MeshPointIndices->SetValue(MeshPointIndices->GetBaseIndex() + Index, Value);
  Polyline.reset();
}

// ---- Cross-section values ----------------------------------------------------------------------

void ComputeSection(TDSDediraPrurez& S, const TDSLinie& Line, double T1, double T2) {
  // Only It, I2, A and As of S are written. T1 and T2 belong to the two sides of the line, and the
  // unset value means there is nothing on that side. Line is consulted for kind 4 alone.
  const double b = S.Dim1;
  switch (S.BeamKind) {
    case 0: {
      const double h = S.Dim2;
      S.It = 3 * std::pow(b * h, 3) / (5 * (b * b + h * h));
      // Two equal b by h rectangles lie on either side of a layer T1 thick, each centred (h + T1)
      // / 2 from the middle: 0.35 for h = 0.5 and T1 = 0.2. T1 must be given for this kind; T2 is
      // not used.
      S.I2 = 2 * (b * h * h * h / 12 + (b * h / 4) * (h + T1) * (h + T1));
      S.A = 2 * b * h;
      S.As = 5 * b * h / 3;
      break;
    }
    case 1:
    case 5: {
      IPrurez_Base* section = S.Section.Get();
      S.It = SectionValue(section, &IPrurez_Base::GetTorsionConstant);
      S.I2 = SectionValue(section, &IPrurez_Base::GetSecondMoment);
      S.A = SectionValue(section, &IPrurez_Base::GetArea);
      // The section object is not asked for a shear area; its full area stands in for it.
      S.As = S.A;
      break;
    }
    case 2: {
      const double H = S.Dim2, e = S.Dim3;
      // A side that is not given keeps half of b as its width, so its overhang comes out as 0 and
      // drops from the sums below.
      double t1 = 0, t2 = 0, b1 = b / 2, b2 = b / 2;
      if (Given(T1)) {
        t1 = T1;
        b1 = S.Dim4;
      }
      if (Given(T2)) {
        t2 = T2;
        b2 = S.Dim5;
      }
      // Dim4 and Dim5 count from the middle of b, so the overhang is what reaches past its edge:
      // 0.65 with b = 0.3 leaves 0.5.
      const double o1 = b1 - b / 2, o2 = b2 - b / 2;
      const double d1 = e - t1 / 2, d2 = e - t2 / 2;
      const double h2 = H - d2 - t2;
      const double tm = (t1 + t2) / 2;
      const double delta = d2 - h2;
      // The centroid, weighted by area, with d + t / 2 equal to e on both sides. For b = 0.3, H =
      // 0.6, e = 0.5 and one overhang of 0.5 by 0.2, it is (0.054 + 0.05) / (0.18 + 0.1) = 0.371.
      const double z = (b * H * H / 2 + o2 * t2 * (d2 + t2 / 2) + o1 * t1 * (d1 + t1 / 2)) / (b * H + o2 * t2 + o1 * t1);
      S.It = 3 * std::pow(b * H, 3) / (10 * (b * b + H * H)) -
             std::pow(b * tm, 4) / (40 * (b * tm / 12) * (b * b + tm * tm + 3 * delta * delta));
      // Each part adds its own width times height cubed over 12 and its area times the squared
      // distance from z. The last term takes off a strip b1 + b2 wide and tm thick, as (t1 + t2)^3
      // / 96 equals tm^3 / 12.
      S.I2 = b * H * H * H / 12 + b * H * (H / 2 - z) * (H / 2 - z) + o2 * t2 * t2 * t2 / 12 +
             o2 * t2 * (d2 + t2 / 2 - z) * (d2 + t2 / 2 - z) + o1 * t1 * t1 * t1 / 12 +
             o1 * t1 * (d1 + t1 / 2 - z) * (d1 + t1 / 2 - z) - (b1 + b2) * std::pow(t1 + t2, 3) / 96;
      S.A = b * (H - tm);
      S.As = 5 * b * H / 6;
      break;
    }
    case 3: {
      const double h = S.Dim2, w = S.Dim4;
      const double b1 = Given(T1) ? w : b / 2;
      const double b2 = Given(T2) ? w : b / 2;
      // One thickness serves both sides, and T1 wins when both are given. At least one must be
      // given, because T2 is taken without a test.
      const double t = Given(T1) ? T1 : T2;
      // Measured from the bottom of the b by h rectangle, with the strip on top of it. For b =
      // 0.3, h = 0.4, t = 0.2 and 0.5 on each side, z = 0.124 / 0.32 = 0.3875.
      const double z = (b * h * h / 2 + (h + t / 2) * (b1 + b2) * t) / ((b1 + b2) * t + b * h);
      S.It = 3 * std::pow(b * h, 3) / (10 * (b * b + h * h));
      // The strip enters only through its distance from z, without its own t^3 / 12 term, and A
      // below leaves it out altogether.
      S.I2 = b * h * h * h / 12 + (b1 + b2) * t * (h + t / 2 - z) * (h + t / 2 - z) + b * h * (h / 2 - z) * (h / 2 - z);
      S.A = b * h;
      S.As = 5 * b * (h + t) / 6;
      break;
    }
    case 4: {
      IPrurez_Base* section = S.Section.Get();
      const double bS = SectionValue(section, &IPrurez_Base::GetWidth);
      const double hS = SectionValue(section, &IPrurez_Base::GetHeight);
      const double zS = SectionValue(section, &IPrurez_Base::GetCentroidHeight);
      const double aS = SectionValue(section, &IPrurez_Base::GetArea);
      const double iS = SectionValue(section, &IPrurez_Base::GetSecondMoment);
      const double itS = SectionValue(section, &IPrurez_Base::GetTorsionConstant);
      double eb = 0;
      // The ratio of moduli needs the beam's own material, so a line without one cannot have this
      // kind computed.
      if (!Line.Material || com::FAILED(Line.Material->GetModulus(&eb))) RaiseInternalError(kDataUnit, 22);
      const double e = S.Dim3;
      double b1 = bS / 2, b2 = bS / 2, sum = 0;
      int sides = 0;
      double ei = 0;
      if (Given(T1)) {
        b1 = S.Dim4;
        // A side counts towards the mean modulus only if its region can name one; its width is
        // taken over regardless.
        if (Line.Region1 && Line.Region1->MaterialModulus(ei)) {
          sum += ei;
          ++sides;
        }
      }
      if (Given(T2)) {
        b2 = S.Dim5;
        if (Line.Region2 && Line.Region2->MaterialModulus(ei)) {
          sum += ei;
          ++sides;
        }
      }
      // Guards the two divisions below: at least one side must have supplied a modulus, and the
      // negated test also catches a sum that is NaN.
      if (sides == 0 || !(sum > 0)) RaiseInternalError(kDataUnit, 22);
      const double t = Given(T1) ? T1 : T2;
      const double ep = sum / sides;
      // Converts the strip to the beam's material: with moduli of 210 and 30, n is 7, and a strip
      // 1.0 wide and 0.2 thick counts as 0.0286.
      const double n = eb / ep;
      const double af = (b1 + b2) * t / n;
      // The height of the strip's middle from the base that zS is measured from, with e as the gap
      // above the section: 0.3 + 0 + 0.1 = 0.4 for hS = 0.3, e = 0 and t = 0.2.
      const double arm = hS + e + t / 2;
      const double z = (aS * zS + arm * af) / (aS + af);
      // Only I2 includes the strip; It, A and As are those of the section alone.
      S.It = itS;
      S.I2 = aS * (z - zS) * (z - zS) + iS + (arm - z) * (arm - z) * (b1 + b2) * t / n;
      S.A = aS;
      S.As = aS;
      break;
    }
    default: RaiseInternalError(kDataUnit, 22);
  }
}

}  // namespace velt::plate
