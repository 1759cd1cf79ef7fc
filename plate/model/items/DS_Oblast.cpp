/*
 * Keeps the regions of the plate: the outline of a region is chained from its boundary lines on
 * first use and cached, and the hit tests, the sorter and the mesh generator work from that
 * outline. References to lines, nodes and inner regions are collections in memory but positions in
 * the model's lists in the stream. Load therefore only parks the positions in StoredLists, and
 * ResolveReferences must follow, once the model's lists are filled, to turn them into collections.
 * Macro-elements and openings build on this, each writing its own version number and fields after
 * those of the region.
 */
#include "DS_Oblast.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Ranges.h"
#include "DS_Texts.h"
#include "StreamAdapter.h"
#include "WRStream.h"

namespace velt::plate {

namespace {

// The constant exists for the side effect of its initialiser, which registers the model's classes
// during static initialisation; nothing here may count on the statics of other units being ready.
const bool g_registered = [] {
  RegisterPlateModelClasses();
  return true;
}();

// Appends a line's shape forward (its second point to its last) or backward (its last but one
// to its first), so that the end points the lines share appear once.
void Append(THXPolygon& Outline, TDSLinie& Line, bool Forward) {
  // GetPolyline may build the line's cached shape, which is why Line is not const. The reference
  // points into that cache, so the line must not be invalidated while the points are copied.
  const TXYPtList& shape = Line.GetPolyline();
  const std::int32_t first = shape.GetBaseIndex(), last = shape.GetLastIndex();
  // For a shape P0, P1, P2 forward adds P1, P2 and backward adds P1, P0. The point left out is the
  // one the previous line has already added; a shape of one point adds nothing.
  if (Forward) {
    for (std::int32_t i = first + 1; i <= last; ++i) Outline.Add(shape.GetPoint(i));
  } else {
    for (std::int32_t i = last - 1; i >= first; --i) Outline.Add(shape.GetPoint(i));
  }
}

std::unique_ptr<TLongintList> Positions(const TWRCollection& Reference, const TWRCollection& Items) {
  return PositionList(Reference, Items);
}

}  // namespace

// ---- TDSOblast ---------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TDSOblast, TDSBase)

TDSOblast::TDSOblast() : TDSOblast(nullptr) {}

// The sorting belongs to the collection object, so code that replaces BoundaryLines has to call
// SortByNumber again, as Clone and ResolveReferences do.
TDSOblast::TDSOblast(TDSData* AModel)
    : TDSBase(AModel), BoundaryLines(NewRefCollection()), NodeList1(NewRefCollection()),
      NodeList2(NewRefCollection()), LineList(NewRefCollection()), InnerRegions(NewRefCollection()) {
  SortByNumber(*BoundaryLines);
}

TDSOblast::~TDSOblast() = default;

com::HRESULT TDSOblast::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  // One pointer answers for both the sorter's and the generator's interface; other identifiers are
  // left to the base class.
  if (iid == sorter2d::I2DBaseOblast::iid() || iid == meshgen::I2DGenOblast::iid()) {
    *object = static_cast<meshgen::I2DGenOblast*>(this);
    return com::S_OK;
  }
  return TDSBase::QueryInterface(iid, object);
}

// Walks from the first line through shared nodes until it is back at the start node, turning lines
// round where needed. With lines A-B, C-B and C-A: the first adds B, the second ends at B and is
// taken backward, adding C, the third starts at C and adds A. The outline is B, C, A, each corner
// once.
std::unique_ptr<THXPolygon> TDSOblast::BuildPolygon() const {
  auto outline = std::make_unique<THXPolygon>();
  if (BoundaryLines->GetCount() == 0) RaiseInternalError(kDataUnit, 8);
  auto* first = dynamic_cast<TDSLinie*>(BoundaryLines->ItemOrNil(BoundaryLines->GetBaseIndex()));
  if (!first) RaiseInternalError(kDataUnit, 8);
  // A straight line alone encloses nothing, hence error 7. This path does not touch the nodes,
  // which a circle does not have.
  if (BoundaryLines->GetCount() == 1) {
    if (first->LineKind != kLineArc && first->LineKind != kLineCircle) RaiseInternalError(kDataUnit, 7);
    Append(*outline, *first, true);
    return outline;
  }
  // A circle has no nodes, so it cannot open a chain of several lines.
  if (!first->StartNode || !first->EndNode) RaiseInternalError(kDataUnit, 9);
  std::vector<TDSLinie*> rest;
  // An entry that is not a line stays in the list as null; the matching below steps over it.
  for (std::int32_t i = BoundaryLines->GetBaseIndex() + 1; i <= BoundaryLines->GetLastIndex(); ++i)
    rest.push_back(dynamic_cast<TDSLinie*>(BoundaryLines->ItemOrNil(i)));
  Append(*outline, *first, true);
  const TDSStycnik* start = first->StartNode;
  const TDSStycnik* end = first->EndNode;
  // Every pass either uses up at least one line or raises error 10, so the loop ends even when the
  // boundary has a gap. Reaching the start node finishes the outline, whatever is still in rest.
  while (end != start) {
    if (rest.empty()) RaiseInternalError(kDataUnit, 10);
    bool matched = false;
    // After a match the line is erased and i stays, since the next candidate has moved into its
    // place. Lines before i that fit the new end are found in the next pass of the outer loop.
    for (std::size_t i = 0; i < rest.size() && end != start;) {
      TDSLinie* line = rest[i];
      if (line && line->StartNode == end) {
        Append(*outline, *line, true);
        end = line->EndNode;
      } else if (line && line->EndNode == end) {
        Append(*outline, *line, false);
        end = line->StartNode;
      } else {
        ++i;
        continue;
      }
      matched = true;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!matched) RaiseInternalError(kDataUnit, 10);
  }
  return outline;
}

// The reference is valid until DropPolygon, Load or ResolveReferences resets the cache. The first
// call can raise the internal errors of BuildPolygon.
const THXPolygon& TDSOblast::GetPolygon() const {
  if (!Polygon) Polygon = BuildPolygon();
  return *Polygon;
}

// Has to be called whenever the shape of a boundary line changes, because nothing in GetPolygon
// notices a stale outline. A Flag other than 0 is error 5 and leaves the cache alone.
void TDSOblast::DropPolygon(std::int32_t Flag) {
  if (Flag != 0) RaiseInternalError(kDataUnit, 5);
  Polygon.reset();
}

// The pointers lead into the caches of the inner regions, so they are for immediate use only.
// Missing outlines are built on the way.
std::vector<const THXPolygon*> TDSOblast::InnerPolygons() const {
  std::vector<const THXPolygon*> polygons;
  for (std::int32_t i = InnerRegions->GetBaseIndex(); i <= InnerRegions->GetLastIndex(); ++i)
    if (auto* region = dynamic_cast<const TDSOblast*>(InnerRegions->ItemOrNil(i))) polygons.push_back(&region->GetPolygon());
  return polygons;
}

// Codes 0 and 1 of ContainsPoint count as a hit, for the region as well as for a hole, so a point
// that gets 1 from a hole misses the region. The holes are looked at only after the outer outline
// is hit. The tolerance is ignored.
bool TDSOblast::HitPoint(const TXYPt& P, double) const {
  if (GetPolygon().ContainsPoint(P) > 1) return false;
  for (const THXPolygon* hole : InnerPolygons())
    if (hole->ContainsPoint(P) <= 1) return false;
  return true;
}

// Judged by the outer outline alone; inner regions are not consulted, unlike in HitPoint.
bool TDSOblast::HitSegment(const TXYPt& A, const TXYPt& B, double) const {
  const std::uint8_t code = GetPolygon().SegmentRelation(A, B);
  return code == 0 || code == 1 || code == 2 || code == 4 || code == 5;
}

// The relation is asked of the given polygon towards the region, and the order matters for the
// code returned. With Touch every code but 5 and 8 is a hit, without it only 0: code 3, for
// example, hits only with Touch.
bool TDSOblast::HitPolygon(std::span<const TXYPt> Points, bool Touch) const {
  if (Points.empty()) return false;
  THXPolygon given(Points);
  const std::uint8_t code = given.Relation(GetPolygon());
  return Touch ? code != 5 && code != 8 : code == 0;
}

void TDSOblast::Load(TStream& Stream, std::int32_t Context) {
  TDSBase::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // A null list becomes an empty one, so that StoredLists[0] is set after every load; Store
  // recognises an unresolved region by it.
  for (auto& list : StoredLists) {
    list = ReadLongintList(Stream, Context);
    if (!list) list = std::make_unique<TLongintList>();
  }
  Polygon.reset();
}

void TDSOblast::Store(TStream& Stream, std::int32_t Context) const {
  TDSBase::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // Still unresolved: the collections do not hold the loaded references yet, so the positions go
  // back as they were read.
  if (StoredLists[0]) {
    for (const auto& list : StoredLists) WriteLongintList(Stream, list.get());
    return;
  }
  // Positions cannot be found without a model, yet Load expects five lists, so five empty ones
  // keep the stream in step.
  if (!Model) {
    TLongintList empty;
    for (int i = 0; i < 5; ++i) WriteLongintList(Stream, &empty);
    return;
  }
  // The order of the five lists is the index order ResolveReferences uses: 0 boundary lines, 1 and
  // 2 nodes, 3 lines, 4 inner regions.
  WriteLongintList(Stream, Positions(*Model->Lines, *BoundaryLines).get());
  WriteLongintList(Stream, Positions(*Model->Nodes, *NodeList1).get());
  WriteLongintList(Stream, Positions(*Model->Nodes, *NodeList2).get());
  WriteLongintList(Stream, Positions(*Model->Lines, *LineList).get());
  WriteLongintList(Stream, Positions(*Model->Regions, *InnerRegions).get());
}

std::unique_ptr<TVeltObject> TDSOblast::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TDSBase::Clone(Context);
  auto* region = static_cast<TDSOblast*>(copy.get());
  // With a stored list left in place, Store would write the old positions of the copy instead of
  // its collections.
  for (auto& list : region->StoredLists) list.reset();
  // The copy gets collections of its own, so adding or removing entries in one region leaves the
  // other unchanged.
  region->BoundaryLines = BoundaryLines->CopyNoDispCollection();
  SortByNumber(*region->BoundaryLines);
  region->NodeList1 = NodeList1->CopyNoDispCollection();
  region->NodeList2 = NodeList2->CopyNoDispCollection();
  region->LineList = LineList->CopyNoDispCollection();
  region->InnerRegions = InnerRegions->CopyNoDispCollection();
  return copy;
}

// Call it once for each load: a list that is null is replaced by an empty one, so a second call
// after the lists were moved out would empty the collections.
void TDSOblast::ResolveReferences(TDSData& AModel) {
  ResolveRegion(AModel);
  for (auto& list : StoredLists)
    if (!list) list = std::make_unique<TLongintList>();
  BoundaryLines = ItemsFromPositions(*AModel.Lines, std::move(StoredLists[0]));
  SortByNumber(*BoundaryLines);
  NodeList1 = ItemsFromPositions(*AModel.Nodes, std::move(StoredLists[1]));
  NodeList2 = ItemsFromPositions(*AModel.Nodes, std::move(StoredLists[2]));
  LineList = ItemsFromPositions(*AModel.Lines, std::move(StoredLists[3]));
  InnerRegions = ItemsFromPositions(*AModel.Regions, std::move(StoredLists[4]));
  Polygon.reset();
}

// Value is a position in the model's regions; without a model the region ends up with no owner.
void TDSOblast::put_ParentRegion(std::int32_t Value) {
  OwnerRegion = Model ? dynamic_cast<TDSBase*>(ItemAtIndex(Model->Regions.get(), Value)) : nullptr;
}
std::int32_t TDSOblast::get_Lines_Data(std::int32_t Index) {
  return WorkIndexOf(ItemAtIndex(BoundaryLines.get(), Index));
}
// Index counts from 0 whatever the polygon's base: with base 1, Index 0 reads point 1. Outside the
// outline the answer is 0.0, which looks like a real coordinate, so callers must keep to the point
// count.
double TDSOblast::get_Points_X(std::int32_t Index) {
  const THXPolygon& outline = GetPolygon();
  return Index >= 0 && Index < outline.GetCount() ? outline.GetPoint(outline.GetBaseIndex() + Index).X : 0.0;
}
double TDSOblast::get_Points_Y(std::int32_t Index) {
  const THXPolygon& outline = GetPolygon();
  return Index >= 0 && Index < outline.GetCount() ? outline.GetPoint(outline.GetBaseIndex() + Index).Y : 0.0;
}

// Lists A, B and C stand for NodeList1, NodeList2 and LineList. Writing takes a position in the
// model's list while reading gives the item's work index, so a value reads back unchanged only
// while the two numberings agree.
void TDSOblast::put_ListA_Count(std::int32_t Value) { SetRefCount(*NodeList1, Value); }
std::int32_t TDSOblast::get_ListA_Data(std::int32_t Index) { return WorkIndexOf(ItemAtIndex(NodeList1.get(), Index)); }
void TDSOblast::put_ListA_Data(std::int32_t Index, std::int32_t Value) {
  PutRef(*NodeList1, Index, Model ? ItemAtIndex(Model->Nodes.get(), Value) : nullptr);
}
void TDSOblast::put_ListB_Count(std::int32_t Value) { SetRefCount(*NodeList2, Value); }
std::int32_t TDSOblast::get_ListB_Data(std::int32_t Index) { return WorkIndexOf(ItemAtIndex(NodeList2.get(), Index)); }
void TDSOblast::put_ListB_Data(std::int32_t Index, std::int32_t Value) {
  PutRef(*NodeList2, Index, Model ? ItemAtIndex(Model->Nodes.get(), Value) : nullptr);
}
void TDSOblast::put_ListC_Count(std::int32_t Value) { SetRefCount(*LineList, Value); }
std::int32_t TDSOblast::get_ListC_Data(std::int32_t Index) { return WorkIndexOf(ItemAtIndex(LineList.get(), Index)); }
void TDSOblast::put_ListC_Data(std::int32_t Index, std::int32_t Value) {
  PutRef(*LineList, Index, Model ? ItemAtIndex(Model->Lines.get(), Value) : nullptr);
}
void TDSOblast::put_InnerRegions_Count(std::int32_t Value) { SetRefCount(*InnerRegions, Value); }
std::int32_t TDSOblast::get_InnerRegions_Data(std::int32_t Index) {
  return WorkIndexOf(ItemAtIndex(InnerRegions.get(), Index));
}
// Inner regions affect HitPoint but not the cached outline, which comes from the boundary lines
// alone; no DropPolygon is needed here.
void TDSOblast::put_InnerRegions_Data(std::int32_t Index, std::int32_t Value) {
  PutRef(*InnerRegions, Index, Model ? ItemAtIndex(Model->Regions.get(), Value) : nullptr);
}

// ---- TDSMakroprvek -----------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSMakroprvek, TDSOblast)

TDSMakroprvek::TDSMakroprvek() : TDSMakroprvek(nullptr) {}
TDSMakroprvek::TDSMakroprvek(TDSData* AModel) : TDSOblast(AModel), MeshElementIndices(std::make_unique<TLongintList>()) {}
TDSMakroprvek::~TDSMakroprvek() = default;

std::string TDSMakroprvek::Popis() const { return "makroprvek " + std::to_string(Number); }

// Without a material Modulus is left untouched, so it may be used only when the result is true.
bool TDSMakroprvek::MaterialModulus(double& Modulus) const {
  return Material && com::SUCCEEDED(Material->GetModulus(&Modulus));
}

// The version read here is that of the macro-element part, separate from the one the region has
// read before it.
void TDSMakroprvek::Load(TStream& Stream, std::int32_t Context) {
  TDSOblast::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 2);
  MeshSize = ReadDouble(Stream);
  MeshElementIndices = ReadObjectAs<TLongintList>(Stream, Context);
  if (!MeshElementIndices) MeshElementIndices = std::make_unique<TLongintList>();
  QuadScheme = ReadBoolean(Stream);
  Thickness = ReadDouble(Stream);
  ReadStoredComponent(Stream, Material);
  OnSubsoil = ReadBoolean(Stream);
  C1 = ReadDouble(Stream);
  C2 = ReadDouble(Stream);
  // Defaults are set before the version test, so an older stream does not leave earlier values in
  // a reused object.
  Edef = 20.0;
  Nu = 0.3;
  DepthH = 10.0;
  if (version >= 2) {
    Edef = ReadDouble(Stream);
    Nu = ReadDouble(Stream);
    DepthH = ReadDouble(Stream);
  }
  ReinfAngle = 0.0;
  CoverTop1 = CoverTop2 = CoverBottom1 = CoverBottom2 = 30.0;
  // This group came with version 1 but stands after the version 2 group. A version 1 stream
  // therefore keeps Edef 20, Nu 0.3 and H 10, and its next number is ReinfAngle.
  if (version >= 1) {
    ReinfAngle = ReadDouble(Stream);
    CoverTop1 = ReadDouble(Stream);
    CoverTop2 = ReadDouble(Stream);
    CoverBottom1 = ReadDouble(Stream);
    CoverBottom2 = ReadDouble(Stream);
  }
}

// The defaults Load gives to older streams pass through the same check, so they must stay within
// these ranges. Only C1 depends on OnSubsoil; C2, Edef, Nu and DepthH are checked either way.
void TDSMakroprvek::RequireValuesInRange(bool Prototype) const {
  // An older prototype may lack the thickness and the element size that every element has; the
  // model gives it the defaults.
  RequireInRange({{MeshSize, WhileOpen(!Prototype, kMeshSizeRange), "Délka strany prvků"},
                  {Thickness, WhileOpen(!Prototype, kThicknessRange), "Tloušťka"},
                  {C1, WhileOpen(OnSubsoil, kSubsoilC1Range), "C1"},
                  {C2, kSubsoilC2Range, "C2"},
                  {Edef, kSubsoilModulusRange, "Modul přetvárnosti Edef"},
                  {Nu, kSubsoilPoissonRange, "Poissonovo číslo ν"},
                  {DepthH, kSubsoilDepthRange, "Hloubka deformační zóny H"},
                  {ReinfAngle, kReinforcementAngleRange, "Úhel výztuže, směr 1"},
                  {CoverTop1, kCoverRange, "Horní výztuž, směr 1"},
                  {CoverTop2, kCoverRange, "Horní výztuž, směr 2"},
                  {CoverBottom1, kCoverRange, "Dolní výztuž, směr 1"},
                  {CoverBottom2, kCoverRange, "Dolní výztuž, směr 2"}});
  RequireMaterialInRange(Material.Get(), TMaterialUse::Elastic);
}

// Writes the newest layout with both optional groups; the order must match Load field by field,
// subsoil values before reinforcement.
void TDSMakroprvek::Store(TStream& Stream, std::int32_t Context) const {
  TDSOblast::Store(Stream, Context);
  WriteVersion(Stream, 2);
  WriteDouble(Stream, MeshSize);
  WriteObject(Stream, MeshElementIndices.get(), Context);
  WriteBoolean(Stream, QuadScheme);
  WriteDouble(Stream, Thickness);
  WriteStoredComponent(Stream, Material.Get());
  WriteBoolean(Stream, OnSubsoil);
  WriteDouble(Stream, C1);
  WriteDouble(Stream, C2);
  WriteDouble(Stream, Edef);
  WriteDouble(Stream, Nu);
  WriteDouble(Stream, DepthH);
  WriteDouble(Stream, ReinfAngle);
  WriteDouble(Stream, CoverTop1);
  WriteDouble(Stream, CoverTop2);
  WriteDouble(Stream, CoverBottom1);
  WriteDouble(Stream, CoverBottom2);
}

// A macro-element without a model is treated as mesh type 1, quadrilaterals only.
meshgen::T2DGenTypSite TDSMakroprvek::get_TypSite() {
  switch (Model ? Model->MeshType : 1) {
    case 0: return meshgen::ts_JenTrojuhelniky;
    case 1: return meshgen::ts_JenCtyruhelniky;
    case 2: return meshgen::ts_Smisena;
    default: RaiseInternalError(kDataUnit, 11);
  }
}

sorter2d::VARIANT_BOOL TDSMakroprvek::get_Smoothing() {
  return Model && Model->SmoothMesh ? sorter2d::VARIANT_TRUE : sorter2d::VARIANT_FALSE;
}

// A negative count is taken as 0. The count has to be set before the data: with 3, indices 0 to 2
// are stored and index 3 is silently dropped.
void TDSMakroprvek::put_PrvkySite_Pocet(std::int32_t Value) { MeshElementIndices->SetCount(std::max(Value, 0)); }
// An index outside the list gives -1 instead of an error.
std::int32_t TDSMakroprvek::get_PrvkySite_Data(std::int32_t Index) {
  if (Index < 0 || Index >= MeshElementIndices->GetCount()) return -1;
  return MeshElementIndices->GetValue(MeshElementIndices->GetBaseIndex() + Index);
}
void TDSMakroprvek::put_PrvkySite_Data(std::int32_t Index, std::int32_t Value) {
  if (Index < 0 || Index >= MeshElementIndices->GetCount()) return;
  MeshElementIndices->SetValue(MeshElementIndices->GetBaseIndex() + Index, Value);
}

// ---- TDSOtvor ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSOtvor, TDSOblast)

std::string TDSOtvor::Popis() const { return "otvor " + std::to_string(Number); }

// An opening has no fields of its own, but its version number must still be read, or the next
// object would start at the wrong place.
void TDSOtvor::Load(TStream& Stream, std::int32_t Context) {
  TDSOblast::Load(Stream, Context);
  ReadVersion(Stream, 0);
}

void TDSOtvor::Store(TStream& Stream, std::int32_t Context) const {
  TDSOblast::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

sorter2d::VARIANT_BOOL TDSOtvor::get_Smoothing() {
  return Model && Model->SmoothMesh ? sorter2d::VARIANT_TRUE : sorter2d::VARIANT_FALSE;
}

}  // namespace velt::plate
