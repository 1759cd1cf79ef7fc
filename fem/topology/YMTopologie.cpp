#include "YMTopologie.h"

#include "KVEntryRange.h"
#include "WRStream.h"
#include "YMTopoMeshFE.h"
#include "YMUtils.h"

namespace velt::fem {

VELT_DEFINE_CLASS(T3DBase, TVeltObject)
VELT_DEFINE_CLASS(T3DVrchol, T3DBase)
VELT_DEFINE_CLASS(T3DHrana, T3DBase)
VELT_DEFINE_CLASS(T3DHranaWE, T3DHrana)
VELT_DEFINE_CLASS(T3DPlocha, T3DBase)
VELT_DEFINE_CLASS(T3DObjekt, T3DBase)
VELT_DEFINE_CLASS(T3DData, TVeltObject)

namespace {
constexpr std::int32_t kTopoVersion = 1;

// A stored reference of the topology: an item's position among Count items, -1 for none.
void CheckIndex(std::int32_t I, std::int32_t Count, const char* What) {
  if (I < -1 || I >= Count) velt::RequireInRange({velt::WholeValue(I, {-1, Count - 1.0}, What)});
}

// A collection that reads only items of one class (or derived), refusing any other before it is
// built. It is stored as a plain collection.
class TTypedItems : public TWRCollection {
 public:
  explicit TTypedItems(TVeltClass Expected) : FExpected(Expected) {}
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override {
    std::unique_ptr<TVeltObject> Item = velt::ReadObjectExpecting(Stream, FExpected, Context);
    if (!Item) throw EReadError(kDamagedStreamText);
    return Item.release();
  }

 private:
  TVeltClass FExpected;
};

std::unique_ptr<TWRCollection> ReadItems(TStream& Stream, std::int32_t Context, TVeltClass Expected) {
  if (ReadString(Stream) != TWRCollection::StaticClass()->Name) throw EReadError(kDamagedStreamText);
  auto C = std::make_unique<TTypedItems>(Expected);
  C->Load(Stream, Context);
  return C;
}

template <class T>
T* ItemAs(const TWRCollection& C, std::int32_t I) {
  if (I < 0 || I >= C.GetCount()) return nullptr;
  return static_cast<T*>(C.GetItem(C.GetBaseIndex() + I));
}
}  // namespace

// ---- Items --------------------------------------------------------------------------------------

void T3DBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
  Number = ReadInteger(Stream);
  Flag1 = ReadByte(Stream);
  Flag2 = ReadByte(Stream);
  Value = ReadInteger(Stream);
  LinkIndex = ReadInteger(Stream);
}

void T3DBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
  WriteInteger(Stream, Number);
  WriteByte(Stream, Flag1);
  WriteByte(Stream, Flag2);
  WriteInteger(Stream, Value);
  WriteInteger(Stream, LinkIndex);
}

void T3DVrchol::Load(TStream& Stream, std::int32_t Context) {
  T3DBase::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
  Point = ReadXYZPoint(Stream);
  Edge = ReadInteger(Stream);
}

void T3DVrchol::Store(TStream& Stream, std::int32_t Context) const {
  T3DBase::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
  WriteXYZPoint(Stream, Point);
  WriteInteger(Stream, Objekt ? Edge : -1);
}

void T3DHrana::Load(TStream& Stream, std::int32_t Context) {
  T3DBase::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
  Kind = ReadInteger(Stream);
  Vertices[0] = ReadInteger(Stream);
  Vertices[1] = ReadInteger(Stream);
  Wings[0] = ReadInteger(Stream);
  Wings[1] = ReadInteger(Stream);
  Wings[2] = -1;
  Face = -1;
}

void T3DHrana::Store(TStream& Stream, std::int32_t Context) const {
  T3DBase::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
  WriteInteger(Stream, Kind);
  WriteInteger(Stream, Objekt ? Vertices[0] : -1);
  WriteInteger(Stream, Objekt ? Vertices[1] : -1);
  WriteInteger(Stream, Objekt ? Wings[0] : -1);
  WriteInteger(Stream, Objekt ? Wings[1] : -1);
}

void T3DHranaWE::Load(TStream& Stream, std::int32_t Context) {
  T3DHrana::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
}

void T3DHranaWE::Store(TStream& Stream, std::int32_t Context) const {
  T3DHrana::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
}

void T3DPlocha::Load(TStream& Stream, std::int32_t Context) {
  T3DBase::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
  Edge = ReadInteger(Stream);
  Point = ReadXYZPoint(Stream);
  Value2 = ReadDouble(Stream);
  Points = ReadPointArray(Stream);
}

void T3DPlocha::Store(TStream& Stream, std::int32_t Context) const {
  T3DBase::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
  WriteInteger(Stream, Objekt ? Edge : -1);
  WriteXYZPoint(Stream, Point);
  WriteDouble(Stream, Value2);
  WritePointArray(Stream, Points);
}

// ---- Object -------------------------------------------------------------------------------------

T3DObjekt::T3DObjekt()
    : FVertices(std::make_unique<TWRCollection>()),
      FEdges(std::make_unique<TWRCollection>()),
      FFaces(std::make_unique<TWRCollection>()) {}

T3DObjekt::~T3DObjekt() = default;

T3DVrchol* T3DObjekt::Vertex(std::int32_t I) const { return ItemAs<T3DVrchol>(*FVertices, I); }
T3DHrana* T3DObjekt::Edge(std::int32_t I) const { return ItemAs<T3DHrana>(*FEdges, I); }
T3DPlocha* T3DObjekt::Face(std::int32_t I) const { return ItemAs<T3DPlocha>(*FFaces, I); }

void T3DObjekt::ResolveLinks() {
  const std::int32_t NV = FVertices->GetCount(), NE = FEdges->GetCount(), NF = FFaces->GetCount();
  for (std::int32_t I = 0; I < NV; ++I) {
    T3DVrchol* V = Vertex(I);
    V->Objekt = this;
    CheckIndex(V->Edge, NE, "hrana vrcholu topologie");
  }
  for (std::int32_t I = 0; I < NE; ++I) {
    T3DHrana* E = Edge(I);
    E->Objekt = this;
    CheckIndex(E->Vertices[0], NV, "vrchol hrany topologie");
    CheckIndex(E->Vertices[1], NV, "vrchol hrany topologie");
    CheckIndex(E->Wings[0], NE, "sousední hrana topologie");
    CheckIndex(E->Wings[1], NE, "sousední hrana topologie");
    E->Face = -1;
    E->Wings[2] = -1;
  }
  for (std::int32_t I = 0; I < NF; ++I) {
    T3DPlocha* F = Face(I);
    F->Objekt = this;
    CheckIndex(F->Edge, NE, "hrana stěny topologie");
    if (F->Edge >= 0 && Edge(F->Edge)->Face < 0) Edge(F->Edge)->Face = I;
  }
  for (std::int32_t I = 0; I < NE; ++I) {
    const std::int32_t Next = Edge(I)->Wings[0];
    if (Next >= 0 && Next != I && Edge(Next)->Wings[2] < 0) Edge(Next)->Wings[2] = I;
  }
}

void T3DObjekt::MergeRemoved(const std::vector<T3DVrchol*>&, const std::vector<T3DHrana*>&,
                             const std::vector<T3DPlocha*>&, T3DVrchol*, T3DVrchol*, T3DHrana*, T3DHrana*,
                             T3DPlocha*, T3DPlocha*) {}

void T3DObjekt::Load(TStream& Stream, std::int32_t Context) {
  T3DBase::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
  FVertices = ReadItems(Stream, Context, T3DVrchol::StaticClass());
  FEdges = ReadItems(Stream, Context, T3DHrana::StaticClass());
  FFaces = ReadItems(Stream, Context, T3DPlocha::StaticClass());
  ReadCoordinateSystem(Stream, System);
  Point = ReadXYZPoint(Stream);
  Box.P1 = ReadXYZPoint(Stream);
  Box.P2 = ReadXYZPoint(Stream);
  Flag = ReadByte(Stream);
  ResolveLinks();
}

void T3DObjekt::Store(TStream& Stream, std::int32_t Context) const {
  T3DBase::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
  WriteObject(Stream, FVertices.get(), Context);
  WriteObject(Stream, FEdges.get(), Context);
  WriteObject(Stream, FFaces.get(), Context);
  WriteCoordinateSystem(Stream, System);
  WriteXYZPoint(Stream, Point);
  WriteXYZPoint(Stream, Box.P1);
  WriteXYZPoint(Stream, Box.P2);
  WriteByte(Stream, Flag);
}

// ---- Data set -----------------------------------------------------------------------------------

T3DData::T3DData() : FObjects(std::make_unique<TWRCollection>()) {}
T3DData::~T3DData() = default;

T3DObjekt* T3DData::Object(std::int32_t I) const { return ItemAs<T3DObjekt>(*FObjects, I); }

void T3DData::LinkItems() {
  for (std::int32_t I = 0; I < FObjects->GetCount(); ++I) {
    T3DObjekt* O = Object(I);
    O->Data = this;
    for (TWRCollection* C : {&O->Vertices(), &O->Edges(), &O->Faces()})
      for (std::int32_t J = C->GetBaseIndex(); J <= C->GetLastIndex(); ++J)
        static_cast<T3DBase*>(C->GetItem(J))->Data = this;
  }
}

void T3DData::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kTopoVersion);
  FObjects = ReadItems(Stream, Context, T3DObjekt::StaticClass());
  Box.P1 = ReadXYZPoint(Stream);
  Box.P2 = ReadXYZPoint(Stream);
  LinkItems();
}

void T3DData::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kTopoVersion);
  WriteObject(Stream, FObjects.get(), Context);
  WriteXYZPoint(Stream, Box.P1);
  WriteXYZPoint(Stream, Box.P2);
}

void RegisterTopologyClasses() {
  RegisterPersistentClasses({T3DBase::StaticClass(), T3DVrchol::StaticClass(), T3DHranaWE::StaticClass(),
                             T3DHrana::StaticClass(), T3DPlocha::StaticClass(), T3DObjekt::StaticClass(),
                             T3DData::StaticClass(), TTMFEVrchol::StaticClass(), TTMFEHrana::StaticClass(),
                             TTMFEPlocha::StaticClass(), TTMFEObjekt::StaticClass(), TTMFEData::StaticClass()});
}

}  // namespace velt::fem
