/*
 * Reads, writes and compares the loads of a load case, both those tied to a model item and those
 * placed by coordinates. Load and Store call the parent class first, and each level writes its own
 * version number before its fields, so reads must follow the order of writes exactly. An element
 * load carries its item as a pointer in memory and as a list position in the stream; reading
 * restores only the position. Comparison depends on the owner's Code, so a load needs its Owner
 * before ShodneZatizeni is called on it.
 */
#include "DS_Zatizeni.h"

#include "BsCommon.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_ZatStav.h"
#include "WRStream.h"

namespace velt::plate {

namespace {

// The element-load level and the free-load level share their layout: version 1 adds Selected.
constexpr std::int32_t kSelectedVersion = 1;

// A load without an owner is accepted here, so it can still be stored; PositionToStore then falls
// back on the index it was read with.
const TDSData* ModelOf(const TDSZatStav* Owner) { return Owner ? Owner->Model : nullptr; }

// Without a model the number read earlier goes back unchanged: a load read with position 4 and
// never given an owner writes 4 again. Once there is a model, only the pointer counts. A load
// whose item is still unresolved then writes -1 and loses its StoredIndex in the stream, so
// resolve items before storing.
std::int32_t PositionToStore(const TDSZatStav* Owner, TWRCollection* TDSDataList, const TVeltObject* Item,
                             std::int32_t Stored) {
  if (!ModelOf(Owner) || !TDSDataList) return Stored;
  return Item ? TDSDataList->IndexOf(Item) : -1;
}

void ReadPoints(TStream& Stream, TXYPt (&Points)[3]) {
  for (TXYPt& p : Points) p = ReadXYPoint(Stream);
}

void WritePoints(TStream& Stream, const TXYPt (&Points)[3]) {
  for (const TXYPt& p : Points) WriteXYPoint(Stream, p);
}

// N comes from the array itself and no count goes into the stream: a node load has 3 doubles, a
// line load 4. Resizing a Values array therefore changes the stream layout and needs a new version
// at that level.
template <std::size_t N>
void ReadValues(TStream& Stream, double (&Values)[N]) {
  for (double& v : Values) v = ReadDouble(Stream);
}

template <std::size_t N>
void WriteValues(TStream& Stream, const double (&Values)[N]) {
  for (double v : Values) WriteDouble(Stream, v);
}

// Marked noreturn so that the bool comparisons can end in their default branch without returning a
// value.
[[noreturn]] void CannotCompare(const char* What) { BsAssertFail(What, 0, What, __FILE__, __LINE__); }

}  // namespace

// ---- Element loads -----------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSZatPrvku, TVeltObject)

std::int32_t TDSZatPrvku::OwnerCode() const { return Owner ? Owner->Code : 0; }

void TDSZatPrvku::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kSelectedVersion);
  // Version 0 has no Selected byte. Reading one anyway would take the first byte of the derived
  // class's data and shift everything after it.
  Selected = version >= 1 ? ReadBoolean(Stream) : false;
}

void TDSZatPrvku::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kSelectedVersion);
  WriteBoolean(Stream, Selected);
}

// A load class that doesn't override this is never equal to another load, not even to itself.
bool TDSZatPrvku::ShodneZatizeni(const TDSZatPrvku&) const { return false; }

VELT_DEFINE_CLASS(TDSZatStycniku, TDSZatPrvku)

void TDSZatStycniku::Load(TStream& Stream, std::int32_t Context) {
  TDSZatPrvku::Load(Stream, Context);
  ReadVersion(Stream, 0);
  StoredIndex = ReadInteger(Stream);
  // The old pointer may belong to another model, so it is dropped; until the load case resolves
  // the item, StoredIndex is the only link to it.
  Node = nullptr;
  ReadValues(Stream, Values);
}

void TDSZatStycniku::Store(TStream& Stream, std::int32_t Context) const {
  TDSZatPrvku::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // The list argument is evaluated before PositionToStore can test the owner, which is why the
  // model is checked here as well.
  WriteInteger(Stream, PositionToStore(Owner, ModelOf(Owner) ? Owner->Model->Nodes.get() : nullptr, Node, StoredIndex));
  WriteValues(Stream, Values);
}

// The cast is unchecked, so the caller must pass a load of the same class. Values are compared
// with ==, without tolerance. Only this load's owner is asked for the Code; codes 3 and 4, and 0
// for a load without owner, end in the assertion.
bool TDSZatStycniku::ShodneZatizeni(const TDSZatPrvku& Other) const {
  const auto& o = static_cast<const TDSZatStycniku&>(Other);
  switch (OwnerCode()) {
    case kCodeForce:
    case kCodeDeformation:
      return Values[0] == o.Values[0] && Values[1] == o.Values[1] && Values[2] == o.Values[2];
    default: CannotCompare("TDSZatStycniku.ShodneZatizeni");
  }
}

VELT_DEFINE_CLASS(TDSZatLinie, TDSZatPrvku)

void TDSZatLinie::Load(TStream& Stream, std::int32_t Context) {
  TDSZatPrvku::Load(Stream, Context);
  ReadVersion(Stream, 0);
  StoredIndex = ReadInteger(Stream);
  Line = nullptr;
  Kind = ReadInteger(Stream);
  Direction = ReadInteger(Stream);
  ReadValues(Stream, Values);
}

void TDSZatLinie::Store(TStream& Stream, std::int32_t Context) const {
  TDSZatPrvku::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, PositionToStore(Owner, ModelOf(Owner) ? Owner->Model->Lines.get() : nullptr, Line, StoredIndex));
  WriteInteger(Stream, Kind);
  WriteInteger(Stream, Direction);
  WriteValues(Stream, Values);
}

bool TDSZatLinie::ShodneZatizeni(const TDSZatPrvku& Other) const {
  const auto& o = static_cast<const TDSZatLinie&>(Other);
  // Each Code compares only the entries it uses. In a deformation case {5, 1, 0, 0} equals {5, 1,
  // 7, 7}, because the last two are ignored; in a temperature case the height sits in the third
  // entry, so the second is skipped.
  switch (OwnerCode()) {
    case kCodeForce:
      return Kind == o.Kind && Direction == o.Direction && Values[0] == o.Values[0] && Values[1] == o.Values[1] &&
             Values[2] == o.Values[2] && Values[3] == o.Values[3];
    case kCodeDeformation: return Values[0] == o.Values[0] && Values[1] == o.Values[1];
    case kCodeTemperature: return Values[0] == o.Values[0] && Values[2] == o.Values[2];
    default: CannotCompare("TDSZatLinie.ShodneZatizeni");
  }
}

VELT_DEFINE_CLASS(TDSZatMakroprvku, TDSZatPrvku)

void TDSZatMakroprvku::Load(TStream& Stream, std::int32_t Context) {
  TDSZatPrvku::Load(Stream, Context);
  ReadVersion(Stream, 0);
  StoredIndex = ReadInteger(Stream);
  Macro = nullptr;
  Kind = ReadInteger(Stream);
  ReadPoints(Stream, Points);
  ReadValues(Stream, Values);
}

void TDSZatMakroprvku::Store(TStream& Stream, std::int32_t Context) const {
  TDSZatPrvku::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, PositionToStore(Owner, ModelOf(Owner) ? Owner->Model->MacroElements.get() : nullptr, Macro,
                                       StoredIndex));
  WriteInteger(Stream, Kind);
  WritePoints(Stream, Points);
  WriteValues(Stream, Values);
}

bool TDSZatMakroprvku::ShodneZatizeni(const TDSZatPrvku& Other) const {
  const auto& o = static_cast<const TDSZatMakroprvku&>(Other);
  switch (OwnerCode()) {
    case kCodeForce:
      if (Kind != o.Kind) return false;
      // A uniform load has one value, so Points and the other two values play no part.
      if (Kind == 0) return Values[0] == o.Values[0];
      // A general plane is compared through SameLoadPlane with tolerances, not point by point with
      // ==.
      if (Kind == 1) return SameLoadPlane(Points, Values, o.Points, o.Values, 0.001, 0.0001);
      RaiseInternalError(kDataUnit, 12);
    case kCodeTemperature: return Values[0] == o.Values[0] && Values[1] == o.Values[1];
    default: CannotCompare("TDSZatMakroprvku.ShodneZatizeni");
  }
}

// ---- Free loads --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSZatVolne, TVeltObject)

void TDSZatVolne::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The version is read separately from that of the element loads, though both use the same
  // constant: raising it changes both layouts at once.
  const std::int32_t version = ReadVersion(Stream, kSelectedVersion);
  Selected = version >= 1 ? ReadBoolean(Stream) : false;
}

void TDSZatVolne::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kSelectedVersion);
  WriteBoolean(Stream, Selected);
}

VELT_DEFINE_CLASS(TDSZatVolneBodove, TDSZatVolne)

void TDSZatVolneBodove::Load(TStream& Stream, std::int32_t Context) {
  TDSZatVolne::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Position = ReadXYPoint(Stream);
  ReadValues(Stream, Values);
}

void TDSZatVolneBodove::Store(TStream& Stream, std::int32_t Context) const {
  TDSZatVolne::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteXYPoint(Stream, Position);
  WriteValues(Stream, Values);
}

VELT_DEFINE_CLASS(TDSZatVolneLiniove, TDSZatVolne)

void TDSZatVolneLiniove::Load(TStream& Stream, std::int32_t Context) {
  TDSZatVolne::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Kind = ReadInteger(Stream);
  Start = ReadXYPoint(Stream);
  End = ReadXYPoint(Stream);
  ReadValues(Stream, Values);
}

void TDSZatVolneLiniove::Store(TStream& Stream, std::int32_t Context) const {
  TDSZatVolne::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Kind);
  WriteXYPoint(Stream, Start);
  WriteXYPoint(Stream, End);
  WriteValues(Stream, Values);
}

VELT_DEFINE_CLASS(TDSZatVolnePlosne, TDSZatVolne)

TDSZatVolnePlosne::TDSZatVolnePlosne() : Outline(std::make_unique<THXPolygon>()) {}
TDSZatVolnePlosne::~TDSZatVolnePlosne() = default;

void TDSZatVolnePlosne::Load(TStream& Stream, std::int32_t Context) {
  TDSZatVolne::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Outline = ReadObjectAs<THXPolygon>(Stream, Context);
  // A stream may hold no polygon. An empty one takes its place, because code using Outline counts
  // on it never being null.
  if (!Outline) Outline = std::make_unique<THXPolygon>();
  Kind = ReadInteger(Stream);
  ReadPoints(Stream, Points);
  ReadValues(Stream, Values);
}

void TDSZatVolnePlosne::Store(TStream& Stream, std::int32_t Context) const {
  TDSZatVolne::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteObject(Stream, Outline.get(), Context);
  WriteInteger(Stream, Kind);
  WritePoints(Stream, Points);
  WriteValues(Stream, Values);
}

void RegisterLoadClasses() {
  // The static initializer runs on the first call only, and later calls do nothing. If
  // registration throws, done stays uninitialized and the next call tries again.
  static const bool done = [] {
    RegisterPersistentClasses({TDSZatPrvku::StaticClass(), TDSZatStycniku::StaticClass(),
                               TDSZatLinie::StaticClass(), TDSZatMakroprvku::StaticClass(),
                               TDSZatVolne::StaticClass(), TDSZatVolneBodove::StaticClass(),
                               TDSZatVolneLiniove::StaticClass(), TDSZatVolnePlosne::StaticClass()});
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
