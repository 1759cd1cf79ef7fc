/*
 * Implements what all items of the plate model share, and the node. References between items are
 * read in two phases: Load keeps them as list positions, ResolveRegion and ResolveReferences turn
 * them into pointers once the model's lists are filled, and Store looks the positions up again.
 * The sorter and the mesh generator reach a node through 0-based working indexes, which the helper
 * functions shift to the base of the list and check against its count. Other helpers order items
 * by number, check stored results and keep extreme records. The pointers between items own
 * nothing.
 */
#include "DS_Items.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Ranges.h"
#include "DS_Texts.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "MaterialCatalogue.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace velt::plate {

namespace {

// Serves both as the smallest tolerance of the node's hit tests and as a margin added on top, so
// rounding does not turn an exact hit into a miss.
constexpr double kHitEpsilon = 1e-10;

// A node's three supports as its dialog captions them.
constexpr const char* kNodeSupportCaptions[3] = {"Podpora ve směru osy Z", "Podpora okolo osy X", "Podpora okolo osy Y"};

// The model's classes are registered together, in their order, by the model unit.
const bool g_registered = [] {
  // Runs during static initialisation. The line unit's initialiser makes the same call, so the
  // registration has to tolerate being run more than once.
  RegisterPlateModelClasses();
  return true;
}();

// Turns each byte into one UTF-16 unit, which is right for ASCII only. The step through unsigned
// char stops a byte of 0x80 or more from being sign-extended: 0xE9 becomes 0x00E9, not 0xFFE9.
std::u16string Widen(const std::string& Ascii) {
  std::u16string text;
  for (char c : Ascii) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

const com::IID& IVeltPopis::iid() {
  // Built on the first call, so the id is usable even from another unit's static initialiser.
  static const com::IID id = com::MakeGuid("{80628691-41A6-11D3-ACD7-004F4C05DC50}");
  return id;
}

void RequireSupportInRange(const TSupportComponent& Support, const char* Caption) {
  // Kept in a named local because the entry below takes only its c_str(); the text must live until
  // RequireInRange returns.
  const std::string stiffness = std::string(Caption) + ", K";
  RequireInRange({WholeValue(Support.SupportKind, kSupportKindRange, Caption),
                  {Support.Stiffness, WhileOpen(Support.SupportKind == 2, kSpringRange), stiffness.c_str()}});
}

// ---- TDSBase -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSBase, TVeltObject)

com::HRESULT TDSBase::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  // The item has two interface bases, so the cast picks the IVeltPopis subobject; the plain object
  // address could carry the wrong method table.
  if (iid == IVeltPopis::iid()) {
    *object = static_cast<IVeltPopis*>(this);
    return com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

std::string TDSBase::Popis() const { return std::to_string(Number); }

com::HRESULT TDSBase::GetPopis(std::u16string* Text) {
  if (!Text) return com::E_POINTER;
  // Building the text can throw, and no exception may leave a COM method, so a failure is answered
  // as E_FAIL. Popis is virtual, so a derived item's own label is the one returned.
  try {
    *Text = Widen(Popis());
    return com::S_OK;
  } catch (...) {
    return com::E_FAIL;
  }
}

bool TDSBase::HitPoint(const TXYPt&, double) const { return false; }
bool TDSBase::HitSegment(const TXYPt&, const TXYPt&, double) const { return false; }
bool TDSBase::HitPolygon(std::span<const TXYPt>, bool) const { return false; }
bool TDSBase::MaterialModulus(double&) const { return false; }

void TDSBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The version follows the base class's data and belongs to this class's fields alone. Load and
  // Store must go through the fields in the same order, as nothing in the stream names them.
  ReadVersion(Stream, 0);
  Number = ReadInteger(Stream);
  Selected = ReadBoolean(Stream);
  Marked = ReadBoolean(Stream);
  StoredRegion.Kind = ReadInteger(Stream);
  StoredRegion.Position = ReadInteger(Stream);
  // With no owner set, Store falls back to StoredRegion, so an item that is read and written again
  // before it is resolved keeps its reference.
  OwnerRegion = nullptr;
}

void TDSBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Number);
  WriteBoolean(Stream, Selected);
  WriteBoolean(Stream, Marked);
  TRegionRef ref;
  if (!OwnerRegion) {
    ref = StoredRegion;  // a read item not yet resolved keeps its reference; else none
  } else if (OwnerRegion == this) {
    // The position has no meaning for this kind; ResolveRegion does not look at it.
    ref = {1, 0};
  } else {
    // A region that is the opening at position 2 is written as {3, 2}. An owner found in neither
    // list, or an owner without a model, ends in the internal error instead of a file whose
    // reference leads nowhere.
    std::int32_t macro = Model ? Model->MacroElements->IndexOf(OwnerRegion) : -1;
    std::int32_t opening = Model ? Model->Openings->IndexOf(OwnerRegion) : -1;
    if (macro >= 0) ref = {2, macro};
    else if (opening >= 0) ref = {3, opening};
    else RaiseInternalError(kDataUnit, 15);
  }
  WriteInteger(Stream, ref.Kind);
  WriteInteger(Stream, ref.Position);
}

std::unique_ptr<TVeltObject> TDSBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // The cast is unchecked here and in the derived Clone methods, so the base must return an object
  // of the item's own class.
  auto* item = static_cast<TDSBase*>(copy.get());
  item->Model = Model;
  item->StoredRegion = {};
  // An item that is its own region must yield a copy that is its own region too; copying the
  // pointer would tie the copy to the original. Any other owner is shared.
  item->OwnerRegion = OwnerRegion == this ? item : OwnerRegion;
  return copy;
}

void TDSBase::ResolveRegion(TDSData& AModel) {
  Model = &AModel;
  const TWRCollection* list = nullptr;
  // The kind is checked before the switch, so the default branch is reached only if the range and
  // the cases stop matching.
  RequireInRange({WholeValue(StoredRegion.Kind, kRegionRefKindRange, "druh oblasti prvku")});
  switch (StoredRegion.Kind) {
    case 0: OwnerRegion = nullptr; break;
    case 1: OwnerRegion = this; break;
    case 2: list = AModel.MacroElements.get(); break;
    case 3: list = AModel.Openings.get(); break;
    default: RaiseInternalError(kDataUnit, 13);
  }
  if (list) {
    RequireInRange({WholeValue(StoredRegion.Position,
                               {static_cast<double>(list->GetBaseIndex()), static_cast<double>(list->GetLastIndex())},
                               "oblast prvku")});
    OwnerRegion = dynamic_cast<TDSBase*>(list->ItemOrNil(StoredRegion.Position));
  }
  // From here on OwnerRegion alone holds the reference. If the stored one stayed, an item whose
  // owner is later set to none would be written with its old region.
  StoredRegion = {};
}

// Another region is answered by its WorkIndex, so the working indexes must have been assigned from
// the model's combined region list first; otherwise RegionAt would turn the answer into a
// different region.
std::int32_t TDSBase::RegionIndex(const TDSBase* Region) const {
  if (!Region) return -1;
  if (Region == this) return -2;
  return Region->WorkIndex;
}

TDSBase* TDSBase::RegionAt(std::int32_t Index) {
  if (Index == -2) return this;
  // Index -1 needs no case of its own, because ItemAtIndex answers null for every negative index.
  return Model ? dynamic_cast<TDSBase*>(ItemAtIndex(Model->Regions.get(), Index)) : nullptr;
}

// ---- TDSStycnik --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSStycnik, TDSBase)

TDSStycnik::TDSStycnik() : TDSStycnik(nullptr) {}

// Both lists exist from construction on, and Clone and ResolveReferences replace them only with
// new ones, so the face methods use them without a null check.
TDSStycnik::TDSStycnik(TDSData* AModel)
    : TDSBase(AModel), NodeLines(NewRefCollection()), NodeRegions(NewRefCollection()) {}

TDSStycnik::~TDSStycnik() = default;

com::HRESULT TDSStycnik::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  // One pointer answers both ids, which holds only while the generator's interface extends the
  // sorter's.
  if (iid == sorter2d::I2DBaseUzel::iid() || iid == meshgen::I2DGenUzel::iid()) {
    *object = static_cast<meshgen::I2DGenUzel*>(this);
    return com::S_OK;
  }
  return TDSBase::QueryInterface(iid, object);
}

bool TDSStycnik::HitPoint(const TXYPt& P, double Tol) const {
  // A negative tolerance hits nothing, while 0 is valid: it is raised to 1e-10 and the margin
  // added, so the node is hit up to 2e-10 away.
  if (Tol < 0) return false;
  return PtDistance(P, Point) <= std::max(Tol, kHitEpsilon) + kHitEpsilon;
}

bool TDSStycnik::HitSegment(const TXYPt& A, const TXYPt& B, double Tol) const {
  // A segment whose ends coincide exactly has no direction and hits nothing.
  if (Tol < 0 || (A.X == B.X && A.Y == B.Y)) return false;
  return PtNearSegment(A, B, Point, std::max(Tol, kHitEpsilon) + kHitEpsilon) >= 0;
}

bool TDSStycnik::HitPolygon(std::span<const TXYPt> Points, bool Touch) const {
  if (Points.empty()) return false;
  THXPolygon polygon(Points);
  std::uint8_t where = polygon.ContainsPoint(Point);
  // Code 0 counts as a hit in either mode and code 1 only with Touch; any other code is a miss.
  return where == 0 || (Touch && where == 1);
}

bool TDSStycnik::IsSupported() const {
  for (const TSupportComponent& s : Supports)
    if (s.SupportKind != 0) return true;
  return false;
}

void TDSStycnik::ReactionShare(const TDSLinie* Line, double& ShareW, double& ShareFi) const {
  // Two lines fixed in deflection with first segments of 0.4 and 0.6 give g = 0.2 and 0.3, so w =
  // 0.5 and the first line's share is 0.4. If other lines are supported but Line is not, its share
  // is 0, not the unset value.
  double w = 0, fi = 0, gw = 0, gfi = 0;
  for (std::int32_t i = NodeLines->GetBaseIndex(); i <= NodeLines->GetLastIndex(); ++i) {
    const auto* line = dynamic_cast<const TDSLinie*>(NodeLines->ItemOrNil(i));
    if (!line || !line->IsSupported() || !Model) continue;
    // The mesh point next to the node along the line.
    const TLongintList& points = *line->MeshPointIndices;
    if (points.GetCount() < 2) continue;
    // Relies on the mesh points running from the line's start node to its end node. A line that
    // does not start here is taken to end here, so its last point but one is the neighbour.
    const std::int32_t next = line->StartNode == this ? points.GetValue(points.GetBaseIndex() + 1)
                                                      : points.GetValue(points.GetLastIndex() - 1);
    // A line whose neighbour index lies outside the mesh is left out of both the sum and the
    // share.
    if (next < 0 || static_cast<std::size_t>(next) >= Model->MeshPoints.size()) continue;
    const double g = PtDistance(Point, Model->MeshPoints[static_cast<std::size_t>(next)]) / 2;
    const std::int32_t kw = line->SupportW.SupportKind, kfi = line->SupportFiT.SupportKind;
    // Deflection and rotation are summed apart, because a line may be supported in one and free in
    // the other.
    if (kw == 1 || kw == 2) {
      w += g;
      if (line == Line) gw = g;
    }
    if (kfi == 1 || kfi == 2) {
      fi += g;
      if (line == Line) gfi = g;
    }
  }
  ShareW = w != 0 ? gw / w : UnsetDouble();
  ShareFi = fi != 0 ? gfi / fi : UnsetDouble();
}

void TDSStycnik::Load(TStream& Stream, std::int32_t Context) {
  TDSBase::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Point = ReadXYPoint(Stream);
  StoredLines = ReadLongintList(Stream, Context);
  StoredRegions = ReadLongintList(Stream, Context);
  Densify = ReadBoolean(Stream);
  DensifyReach = ReadDouble(Stream);
  DensifyLength = ReadDouble(Stream);
  MeshPoint = ReadInteger(Stream);
  for (TSupportComponent& s : Supports) {
    s.SupportKind = ReadInteger(Stream);
    s.Stiffness = ReadDouble(Stream);
  }
}

void TDSStycnik::RequireValuesInRange() const {
  RequireInRange({{Point.X, kCoordinateRange, "Souřadnice X"},
                  {Point.Y, kCoordinateRange, "Souřadnice Y"},
                  {DensifyReach, WhileOpen(Densify, kNodeDensifyReachRange), "Dosah singularity R"},
                  {DensifyLength, WhileOpen(Densify, kDensifyLengthRange), "Délka strany prvků ve styčníku"}});
  // Supports and captions are paired by index, so both arrays must keep the order Z, about X,
  // about Y.
  for (std::size_t k = 0; k < std::size(Supports); ++k) RequireSupportInRange(Supports[k], kNodeSupportCaptions[k]);
}

void TDSStycnik::Store(TStream& Stream, std::int32_t Context) const {
  TDSBase::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteXYPoint(Stream, Point);
  // A node read but not yet resolved still holds the positions it was read with.
  if (StoredLines || StoredRegions) {
    // One pending list is enough to count as unresolved; the other, if missing, is written as an
    // empty list.
    TLongintList empty;
    WriteLongintList(Stream, StoredLines ? StoredLines.get() : &empty);
    WriteLongintList(Stream, StoredRegions ? StoredRegions.get() : &empty);
  } else {
    // Without a model there is no list to look positions up in, so empty lists are written.
    std::unique_ptr<TLongintList> lines = Model ? PositionList(*Model->Lines, *NodeLines) : std::make_unique<TLongintList>();
    std::unique_ptr<TLongintList> regions =
        Model ? PositionList(*Model->Regions, *NodeRegions) : std::make_unique<TLongintList>();
    WriteLongintList(Stream, lines.get());
    WriteLongintList(Stream, regions.get());
  }
  WriteBoolean(Stream, Densify);
  WriteDouble(Stream, DensifyReach);
  WriteDouble(Stream, DensifyLength);
  WriteInteger(Stream, MeshPoint);
  for (const TSupportComponent& s : Supports) {
    WriteInteger(Stream, s.SupportKind);
    WriteDouble(Stream, s.Stiffness);
  }
}

std::unique_ptr<TVeltObject> TDSStycnik::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TDSBase::Clone(Context);
  auto* node = static_cast<TDSStycnik*>(copy.get());
  node->StoredLines.reset();
  node->StoredRegions.reset();
  // The copy gets collections of its own that name the same lines and regions, so changing its
  // lists leaves the original's alone.
  node->NodeLines = NodeLines->CopyNoDispCollection();
  node->NodeRegions = NodeRegions->CopyNoDispCollection();
  return copy;
}

void TDSStycnik::ResolveReferences(TDSData& AModel) {
  ResolveRegion(AModel);
  if (!StoredLines) StoredLines = std::make_unique<TLongintList>();
  if (!StoredRegions) StoredRegions = std::make_unique<TLongintList>();
  // Moving the list out leaves StoredLines null, and that is what tells Store to write from the
  // resolved items.
  NodeLines = ItemsFromPositions(*AModel.Lines, std::move(StoredLines));
  NodeRegions = ItemsFromPositions(*AModel.Regions, std::move(StoredRegions));
}

// The count has to be set before the entries are filled, since PutRef ignores an index beyond it.
void TDSStycnik::put_ListA_Count(std::int32_t Value) { SetRefCount(*NodeLines, Value); }
std::int32_t TDSStycnik::get_ListA_Data(std::int32_t Index) {
  return WorkIndexOf(ItemAtIndex(NodeLines.get(), Index));
}
void TDSStycnik::put_ListA_Data(std::int32_t Index, std::int32_t Value) {
  PutRef(*NodeLines, Index, Model ? ItemAtIndex(Model->Lines.get(), Value) : nullptr);
}
void TDSStycnik::put_ListB_Count(std::int32_t Value) { SetRefCount(*NodeRegions, Value); }
std::int32_t TDSStycnik::get_ListB_Data(std::int32_t Index) {
  return WorkIndexOf(ItemAtIndex(NodeRegions.get(), Index));
}
void TDSStycnik::put_ListB_Data(std::int32_t Index, std::int32_t Value) {
  PutRef(*NodeRegions, Index, Model ? ItemAtIndex(Model->Regions.get(), Value) : nullptr);
}

// ---- Helpers -----------------------------------------------------------------------------------

// The item at a face index of a list (0-based), or none outside it.
TVeltObject* ItemAtIndex(const TWRCollection* List, std::int32_t Index) {
  if (!List || Index < 0 || Index >= List->GetCount()) return nullptr;
  // Face indexes start at 0 while a list may start elsewhere: index 2 in a list with base 1 is its
  // item 3.
  return List->ItemOrNil(List->GetBaseIndex() + Index);
}

std::int32_t WorkIndexOf(const TVeltObject* Item) {
  const auto* base = dynamic_cast<const TDSBase*>(Item);
  return base ? base->WorkIndex : -1;
}

// Sets the count of a referring list; new entries are nil.
void SetRefCount(TWRCollection& List, std::int32_t Count) {
  // Shrinking removes from the end and growing appends, so the remaining entries keep their
  // places: going from 5 to 3 keeps the first three.
  if (Count < 0) Count = 0;
  while (List.GetCount() > Count) List.AtDelete(List.GetLastIndex());
  while (List.GetCount() < Count) List.AtInsert(List.GetBaseIndex() + List.GetCount(), nullptr);
}

void PutRef(TWRCollection& List, std::int32_t Index, TVeltObject* Item) {
  if (Index < 0 || Index >= List.GetCount()) return;
  List.PutItem(List.GetBaseIndex() + Index, Item);
}


void ReadStoredComponent(TStream& Stream, const com::IID& Iid, void** Object) {
  TStreamAdapter adapter(Stream);
  try {
    ReadPersistObject(&adapter, Iid, Object);
  } catch (const com::ComError& e) {
    throw EReadError(e.what());
  }
}

void WriteStoredComponent(TStream& Stream, com::IUnknown* Object) {
  TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Object);
}

std::string SupportText(const TSupportComponent& Component, units::IFU_Base* Unit) {
  switch (Component.SupportKind) {
    case 0: return "volné";
    case 1: return "pevné";
    case 2: {
      com::ComPtr<format::IFloatFormatAttr> format;
      std::string name;
      if (Unit) {
        Unit->GetFormat(format.Put());
        Unit->GetUnitName(&name);
      }
      // Without a unit object the name stays empty and the plain conversion shows six decimals:
      // 1500 gives "K = 1500.000000 []".
      std::string value = format ? FormatFloatValue(format.Get(), true, Component.Stiffness)
                                 : std::to_string(Component.Stiffness);
      return "K = " + value + " [" + name + "]";
    }
    default: RaiseInternalError(kDataUnit, 24);
  }
}

int CompareByNumber(const TVeltObject* A, const TVeltObject* B) {
  // A missing item (a position that named nothing) sorts first.
  if (!A || !B) return A == B ? 0 : A ? 1 : -1;
  // The casts are unchecked, so a list sorted this way may hold only TDSBase items. The numbers
  // are compared, not subtracted, because a difference could overflow.
  std::int32_t a = static_cast<const TDSBase*>(A)->Number;
  std::int32_t b = static_cast<const TDSBase*>(B)->Number;
  return a < b ? -1 : a > b ? 1 : 0;
}

void SortByNumber(TWRCollection& List) {
  // The comparison is set first, so that it is in place when sorting is switched on.
  List.SetCompare(&CompareByNumber);
  List.SetSorted(true);
}

std::unique_ptr<TLongintList> PositionList(const TWRCollection& Reference, const TWRCollection& Items) {
  auto positions = std::make_unique<TLongintList>();
  for (std::int32_t i = 0; i < Items.GetCount(); ++i) {
    TVeltObject* item = Items.ItemOrNil(Items.GetBaseIndex() + i);
    // An entry is added even for a missing item, so the result matches Items in length and order,
    // and ItemsFromPositions can rebuild the same list.
    positions->Add(item ? Reference.IndexOf(item) : -1);
  }
  return positions;
}

std::unique_ptr<TWRCollection> ItemsFromPositions(const TWRCollection& Reference, std::unique_ptr<TLongintList> Positions) {
  std::unique_ptr<TWRCollection> items = NewRefCollection();
  if (!Positions) return items;
  for (std::int32_t i = Positions->GetBaseIndex(); i <= Positions->GetLastIndex(); ++i) {
    std::int32_t position = Positions->GetValue(i);
    // A bad position leaves a nil entry instead of being skipped, so later entries do not move:
    // positions 4, -1, 2 give item 4, nil, item 2.
    items->Add(Reference.ValidIndex(position) ? Reference.ItemOrNil(position) : nullptr);
  }
  return items;
}

void UpdateMin(double& Min, std::int32_t& MinIndex, std::int32_t Index, double Value) {
  // A NaN compares false and so never becomes the extreme; the same holds in UpdateMax.
  if (Value < Min) {
    Min = Value;
    MinIndex = Index;
  }
}

void UpdateMax(double& Max, std::int32_t& MaxIndex, std::int32_t Index, double Value) {
  if (Value > Max) {
    Max = Value;
    MaxIndex = Index;
  }
}

// Start with Min above and Max below the values to come. A first value that does not pass them
// leaves the index at -1, which stands for no place found.
void InitMinMax(TMinMaxRec& R, double Min, double Max) {
  R = TMinMaxRec{};
  R.Min = Min;
  R.Max = Max;
  R.MinIndex = -1;
  R.MaxIndex = -1;
}

void WriteMinMax(TStream& Stream, const TMinMaxRec& R) {
  WriteDouble(Stream, R.Min);
  WriteInteger(Stream, R.MinIndex);
  WriteDouble(Stream, R.Max);
  WriteInteger(Stream, R.MaxIndex);
}

TMinMaxRec ReadMinMax(TStream& Stream) {
  TMinMaxRec r;
  r.Min = ReadResultValue(Stream);
  r.MinIndex = ReadInteger(Stream);
  r.Max = ReadResultValue(Stream);
  r.MaxIndex = ReadInteger(Stream);
  return r;
}

double ReadResultValue(TStream& Stream) {
  const double v = ReadDouble(Stream);
  RequireInRangeOrUnset({{v, kResultRange, "výsledek výpočtu"}});
  return v;
}

void RequireExtremesInRange(const TMinMaxRec* Extremes, std::size_t Deformations, std::size_t Forces,
                            std::size_t Contact) {
  for (int k = 0; k < 14; ++k) {
    // With 50 deflections, records 0 to 2 may name nodes 0 to 49.
    const std::size_t size = k < 3 ? Deformations : k < 13 ? Forces : Contact;
    // A set not computed holds no node: its extremes stand at 0, the one index it takes.
    const TEntryRange node{0, static_cast<double>(size == 0 ? 0 : size - 1)};
    RequireInRange({WholeValue(Extremes[k].MinIndex, node, "uzel minima výsledku"),
                    WholeValue(Extremes[k].MaxIndex, node, "uzel maxima výsledku")});
  }
}

double ReadDesignValue(TStream& Stream) {
  const double v = ReadDouble(Stream);
  // The bounds are the largest finite doubles, so an infinity is refused while a large finite
  // marker passes.
  constexpr double kMost = std::numeric_limits<double>::max();
  if (!IsUnsetDouble(v)) RequireInRange({{v, {-kMost, kMost}, "výsledek dimenzace"}});
  return v;
}

// Taking the array by reference fixes its length, so an array of another size does not compile.
void ClearValues3(double (&Values)[3]) {
  for (double& v : Values) v = UnsetDouble();
}

void ClearValues10(double (&Values)[10]) {
  for (double& v : Values) v = UnsetDouble();
}

}  // namespace velt::plate
