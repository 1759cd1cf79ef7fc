/*
 * Keeps one load case of the plate: its loads in six owned lists, the solver results and their
 * extremes, plus the generator that builds the self weight loads from the model. Three lists hold
 * loads bound to a node, line or macro-element and are ordered by that item's number; the other
 * three hold free loads placed by coordinates. A case read from a stream has to go through Load
 * and then ResolveReferences before its loads point at items of the model. When the model swaps or
 * deletes an item, the Replace, Drop and Delete methods keep the bound loads in step with it.
 * Results have their own life: ClearResults empties them without touching the loads, and
 * ClearLoads does the reverse.
 */
#include "DS_ZatStav.h"

#include "BsCommon.h"
#include "Com.h"
#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Ranges.h"
#include "FConst.h"
#include "RtlStreams.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

namespace velt::plate {

// Constant-initialised, so the variable already exists in its final place when the initialiser
// below hands out its address.
std::int32_t DSZatStavTextBase = 0;

namespace {

// The value carries nothing; the lambda is run during static initialisation for the sake of its
// two registrations.
const bool registered = [] {
  RegisterOutTextUnit(kDSZatStavTextUnit, &DSZatStavTextBase);
  RegisterLoadCaseClasses();
  return true;
}();

// A load without an item compares as number 0, so the comparators below need no null test of their
// own.
std::int32_t NumberOf(const TDSBase* Item) { return Item ? Item->Number : 0; }

// Compares by the number of the item only, so two loads on the same item are equal whatever their
// values. Items 3 and 7 give -1, 7 and 3 give 1. The casts to T are unchecked: a comparator may be
// set only on a list that holds loads of its class.
template <class T, class ItemOf>
int CompareLoads(const TVeltObject* A, const TVeltObject* B, ItemOf Item) {
  const std::int32_t a = NumberOf(Item(static_cast<const T*>(A)));
  const std::int32_t b = NumberOf(Item(static_cast<const T*>(B)));
  return a < b ? -1 : a > b ? 1 : 0;
}

int CompareNodeLoads(const TVeltObject* A, const TVeltObject* B) {
  return CompareLoads<TDSZatStycniku>(A, B, [](const TDSZatStycniku* L) -> const TDSBase* { return L->Node; });
}
int CompareLineLoads(const TVeltObject* A, const TVeltObject* B) {
  return CompareLoads<TDSZatLinie>(A, B, [](const TDSZatLinie* L) -> const TDSBase* { return L->Line; });
}
int CompareMacroLoads(const TVeltObject* A, const TVeltObject* B) {
  return CompareLoads<TDSZatMakroprvku>(A, B, [](const TDSZatMakroprvku* L) -> const TDSBase* { return L->Macro; });
}

// The cast is unchecked. It relies on each list holding a single kind of load, which ReadLoadList
// enforces for stored lists and the typed Add methods for new loads.
template <class T>
T* At(const TWRCollection& List, std::int32_t I) {
  return static_cast<T*>(List.GetItem(I));
}

// A stored load list: every item must be of the list's class.
std::unique_ptr<TWRCollection> ReadLoadList(TStream& Stream, std::int32_t Context, TVeltClass ItemClass) {
  std::unique_ptr<TWRCollection> list = ReadObjectAs<TWRCollection>(Stream, Context);
  // A case always has its six lists, even when they are empty, so a missing list means a damaged
  // stream.
  if (!list) throw EReadError(kDamagedStreamText);
  for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
    const TVeltObject* item = list->GetItem(i);
    // SetOwners and the loops over the lists dereference each entry without a test, so a null
    // entry must be stopped here.
    if (!item) throw EReadError(kDamagedStreamText);
    // Descendants of ItemClass pass too; anything else would make the unchecked cast in At
    // invalid.
    if (!item->ClassType()->InheritsFrom(ItemClass)) throw EReadError(kDamagedStreamText);
  }
  return list;
}

// N is the number of stored values, which may be less than the record holds: a TUzlSily has ten
// values, but only the first five are in the stream.
template <std::size_t N>
void ReadRecord(TStream& Stream, double* V) {
  for (std::size_t k = 0; k < N; ++k) V[k] = ReadResultValue(Stream);
}

template <std::size_t N>
void WriteRecord(TStream& Stream, const double* V) {
  for (std::size_t k = 0; k < N; ++k) WriteDouble(Stream, V[k]);
}

// The zero test of a prescribed deformation value: the framework's comparison tolerance, which
// start-up sets from the plate's units, as the items' own zero tests use.
bool IsZeroValue(double V) { return SameValueEps(V, 0.0); }

// Kinds other than 1 count as not fixed; a prescribed deformation is kept only in a direction for
// which this holds.
bool Fixed(const TSupportComponent& C) { return C.SupportKind == 1; }

}  // namespace

// Fills V[5] to V[9] from V[0] to V[4], so the five basic components must be set first. The
// derived ones are not stored, which means that whoever fills the basic ones has to call this
// again.
void DeriveForceComponents(TUzlSily& F) {
  const double mx = F.V[0], my = F.V[1], mxy = F.V[2], qx = F.V[3], qy = F.V[4];
  F.V[5] = PrincipalMoment1(mx, my, mxy);
  F.V[6] = PrincipalMoment2(mx, my, mxy);
  F.V[7] = PrincipalDirection(mx, my, mxy);
  F.V[8] = ShearResultant(qx, qy);
  F.V[9] = ShearDirection(qx, qy);
}

// RecordBytes is the least space one record takes in the stream. Checking the count against the
// bytes left happens before the caller sizes its array, so a damaged count cannot ask for a huge
// allocation. The product is taken in 64 bits: 100,000,000 records of 24 bytes make 2,400,000,000,
// which no longer fits in 32.
std::int32_t ReadResultCount(TStream& Stream, std::int64_t RecordBytes) {
  const std::int32_t n = ReadInteger(Stream);
  if (n < 0 || std::int64_t{n} * RecordBytes > BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
  return n;
}

// The arrays are filled one after another in the order WriteResultArrays writes them. If the
// stream fails midway, the exception leaves the earlier arrays already replaced.
void ReadResultArrays(TStream& Stream, std::vector<TUzlDef>& Deformations, std::vector<TUzlSily>& Forces,
                      std::vector<TReakce>& Reactions, std::vector<double>& ContactStress,
                      std::vector<std::vector<TLinSila>>& BeamForces) {
  // The byte counts follow from the stored doubles of 8 bytes: 3 values make 24, the 5 stored
  // force components make 40, a contact stress takes 8.
  Deformations.assign(ReadResultCount(Stream, 24), {});
  for (TUzlDef& r : Deformations) ReadRecord<3>(Stream, r.V);
  Forces.assign(ReadResultCount(Stream, 40), {});
  for (TUzlSily& r : Forces) {
    ReadRecord<5>(Stream, r.V);
    DeriveForceComponents(r);
  }
  Reactions.assign(ReadResultCount(Stream, 24), {});
  for (TReakce& r : Reactions) ReadRecord<3>(Stream, r.V);
  ContactStress.assign(ReadResultCount(Stream, 8), 0.0);
  for (double& v : ContactStress) v = ReadResultValue(Stream);
  // Each line begins with its own 4-byte count, so 4 is the least a line can take, even one
  // without records.
  BeamForces.assign(ReadResultCount(Stream, 4), {});
  for (std::vector<TLinSila>& line : BeamForces) {
    line.assign(ReadResultCount(Stream, 24), {});
    for (TLinSila& r : line) ReadRecord<3>(Stream, r.V);
  }
}

// Order, counts and record lengths must stay the same as in ReadResultArrays; a change on one side
// needs the same change on the other and a new stream version.
void WriteResultArrays(TStream& Stream, const std::vector<TUzlDef>& Deformations, const std::vector<TUzlSily>& Forces,
                       const std::vector<TReakce>& Reactions, const std::vector<double>& ContactStress,
                       const std::vector<std::vector<TLinSila>>& BeamForces) {
  WriteInteger(Stream, static_cast<std::int32_t>(Deformations.size()));
  for (const TUzlDef& r : Deformations) WriteRecord<3>(Stream, r.V);
  WriteInteger(Stream, static_cast<std::int32_t>(Forces.size()));
  // Only the five basic components go out; the reader derives the rest.
  for (const TUzlSily& r : Forces) WriteRecord<5>(Stream, r.V);
  WriteInteger(Stream, static_cast<std::int32_t>(Reactions.size()));
  for (const TReakce& r : Reactions) WriteRecord<3>(Stream, r.V);
  WriteInteger(Stream, static_cast<std::int32_t>(ContactStress.size()));
  for (double v : ContactStress) WriteDouble(Stream, v);
  WriteInteger(Stream, static_cast<std::int32_t>(BeamForces.size()));
  for (const std::vector<TLinSila>& line : BeamForces) {
    WriteInteger(Stream, static_cast<std::int32_t>(line.size()));
    for (const TLinSila& r : line) WriteRecord<3>(Stream, r.V);
  }
}

// ---- Load case ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDSZatStav, TFZatStavBase)

TDSZatStav::TDSZatStav() {
  (void)registered;
  MakeLists();
}

// A null model is allowed: the base then gets no list of load cases, and the methods that need the
// model test it first.
TDSZatStav::TDSZatStav(TDSData* AModel) : TFZatStavBase(AModel ? AModel->LoadCases.get() : nullptr), Model(AModel) {
  (void)registered;
  MakeLists();
}

TDSZatStav::~TDSZatStav() = default;

// The free loads belong to no item and so have no number to sort by; their lists get no compare
// function.
void TDSZatStav::MakeLists() {
  NodeLoads = NewCollection();
  LineLoads = NewCollection();
  MacroLoads = NewCollection();
  FreePointLoads = NewCollection();
  FreeLineLoads = NewCollection();
  FreeAreaLoads = NewCollection();
  NodeLoads->SetCompare(CompareNodeLoads);
  LineLoads->SetCompare(CompareLineLoads);
  MacroLoads->SetCompare(CompareMacroLoads);
}

// Sets the back pointer of each load to this case. It has to run whenever the lists have received
// load objects made elsewhere, as after reading or cloning. Two loops are needed because bound and
// free loads have different base classes.
void TDSZatStav::SetOwners() {
  for (TWRCollection* list : {NodeLoads.get(), LineLoads.get(), MacroLoads.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) At<TDSZatPrvku>(*list, i)->Owner = this;
  for (TWRCollection* list : {FreePointLoads.get(), FreeLineLoads.get(), FreeAreaLoads.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) At<TDSZatVolne>(*list, i)->Owner = this;
}

// Reads in the order Store writes. The loads' links to nodes, lines and macro-elements are settled
// later by ResolveReferences, once the model has its items.
void TDSZatStav::Load(TStream& Stream, std::int32_t Context) {
  TFZatStavBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  NodeLoads = ReadLoadList(Stream, Context, TDSZatStycniku::StaticClass());
  LineLoads = ReadLoadList(Stream, Context, TDSZatLinie::StaticClass());
  MacroLoads = ReadLoadList(Stream, Context, TDSZatMakroprvku::StaticClass());
  FreePointLoads = ReadLoadList(Stream, Context, TDSZatVolneBodove::StaticClass());
  FreeLineLoads = ReadLoadList(Stream, Context, TDSZatVolneLiniove::StaticClass());
  FreeAreaLoads = ReadLoadList(Stream, Context, TDSZatVolnePlosne::StaticClass());
  // The lists just read have replaced those from MakeLists, and the compare functions set there
  // went with them.
  NodeLoads->SetCompare(CompareNodeLoads);
  LineLoads->SetCompare(CompareLineLoads);
  MacroLoads->SetCompare(CompareMacroLoads);
  SetOwners();

  ResultState = ReadInteger(Stream);
  ReadResultArrays(Stream, NodeDeformations, NodeForces, Reactions, ContactStress, BeamForces);
  // Older streams may carry no extremes, so values left from an earlier use of this object must
  // not survive.
  Extremes.fill(TMinMaxRec{});
  MaxLineReactionForce = MaxLineReactionMoment = 0;
  // Version 0 stores no extremes at all and version 1 onwards stores them all, followed by the two
  // line reaction maxima.
  if (version >= 1) {
    for (TMinMaxRec& r : Extremes) r = ReadMinMax(Stream);
    MaxLineReactionForce = ReadResultValue(Stream);
    MaxLineReactionMoment = ReadResultValue(Stream);
  }
  // For versions 0 and 1 the force extremes are computed from the forces just read, replacing what
  // version 1 stored. From version 2 the stored ones stand.
  if (version < 2) ForceExtremes(NodeForces, 0, &Extremes[3]);
}

// Writes the extremes and maxima without a condition, which is the layout Load expects from
// version 1 on.
void TDSZatStav::Store(TStream& Stream, std::int32_t Context) const {
  TFZatStavBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  for (const TWRCollection* list : {NodeLoads.get(), LineLoads.get(), MacroLoads.get(), FreePointLoads.get(),
                                    FreeLineLoads.get(), FreeAreaLoads.get()})
    WriteObject(Stream, list, Context);
  WriteInteger(Stream, ResultState);
  WriteResultArrays(Stream, NodeDeformations, NodeForces, Reactions, ContactStress, BeamForces);
  for (const TMinMaxRec& r : Extremes) WriteMinMax(Stream, r);
  WriteDouble(Stream, MaxLineReactionForce);
  WriteDouble(Stream, MaxLineReactionMoment);
}

// Checks the case after reading. The extremes come first and are checked against the sizes of the
// result arrays, so those must be loaded already. The meaning of a load's values depends on the
// case's Code, and so does the range each one is held to.
void TDSZatStav::RequireValuesInRange() const {
  RequireExtremesInRange(Extremes.data(), NodeDeformations.size(), NodeForces.size(), ContactStress.size());
  RequireInRange({WholeValue(Code, kLoadCaseCodeRange, "druh zatěžovacího stavu"),
                  WholeValue(Type, kLoadCaseTypeRange, "typ zatěžovacího stavu"),
                  {Coef, kLoadCaseFactorRange, "součinitel zatěžovacího stavu"}});
  // A value a load of its kind does not use may stay unset (the self weight's own loads leave them
  // so); every other is within its field's range.
  const auto points = [](const TXYPt* Points, int Count) {
    for (int k = 0; k < Count; ++k)
      RequireInRangeOrUnset({{Points[k].X, kCoordinateRange, "souřadnice x zatížení"}, {Points[k].Y, kCoordinateRange, "souřadnice y zatížení"}});
  };
  const auto values = [](const double* Values, int Count, const TEntryRange& Range) {
    for (int k = 0; k < Count; ++k) RequireInRangeOrUnset({{Values[k], Range, "hodnota zatížení"}});
  };
  // In a deformation case the node values are prescribed deformations, in other cases loads. Line
  // loads tell all three apart; macro loads differ only for temperature.
  const bool deformation = Code == kCodeDeformation, temperature = Code == kCodeTemperature;
  for (std::int32_t i = NodeLoads->GetBaseIndex(); i <= NodeLoads->GetLastIndex(); ++i)
    values(At<TDSZatStycniku>(*NodeLoads, i)->Values, 3, deformation ? kPrescribedRange : kLoadRange);
  for (std::int32_t i = LineLoads->GetBaseIndex(); i <= LineLoads->GetLastIndex(); ++i) {
    const auto* l = At<TDSZatLinie>(*LineLoads, i);
    RequireInRange({WholeValue(l->Kind, kLineLoadKindRange, "druh zatížení linie"),
                    WholeValue(l->Direction, kLoadDirectionRange, "směr zatížení linie")});
    // Only the first two values are prescribed deformations here, the same two that
    // DropLineDeformations looks at.
    if (deformation) {
      values(l->Values, 2, kPrescribedRange);
      values(l->Values + 2, 2, kLoadRange);
    } else if (temperature) {
      // Values[0] is the temperature and Values[2] the section height; the other two are merely
      // held to the load range.
      RequireInRangeOrUnset({{l->Values[0], kTemperatureRange, "teplota zatížení linie"}, {l->Values[1], kLoadRange, "hodnota zatížení"},
                      {l->Values[2], kTemperatureHeightRange, "výška průřezu pro teplotu"}, {l->Values[3], kLoadRange, "hodnota zatížení"}});
    } else {
      // A load on a part of the line has a length; the whole line's keeps what the shut field held.
      RequireInRangeOrUnset({{l->Values[0], kLoadRange, "hodnota zatížení"}, {l->Values[1], kLoadRange, "hodnota zatížení"},
                      {l->Values[2], kLoadPositionRange, "poloha zatížení na linii"},
                      {l->Values[3], WhileOpen(l->Kind == 2 || l->Kind == 4, kLoadLengthRange), "délka zatížení na linii"}});
    }
  }
  for (std::int32_t i = MacroLoads->GetBaseIndex(); i <= MacroLoads->GetLastIndex(); ++i) {
    const auto* l = At<TDSZatMakroprvku>(*MacroLoads, i);
    RequireInRange({WholeValue(l->Kind, kAreaLoadKindRange, "druh plošného zatížení")});
    points(l->Points, 3);
    // For macro loads the height sits in Values[1], not in Values[2] as it does for lines.
    if (temperature)
      RequireInRangeOrUnset({{l->Values[0], kTemperatureRange, "teplota plošného zatížení"},
                             {l->Values[1], kTemperatureHeightRange, "výška průřezu pro teplotu"}, {l->Values[2], kLoadRange, "hodnota zatížení"}});
    else
      values(l->Values, 3, kLoadRange);
  }
  for (std::int32_t i = FreePointLoads->GetBaseIndex(); i <= FreePointLoads->GetLastIndex(); ++i) {
    const auto* l = At<TDSZatVolneBodove>(*FreePointLoads, i);
    points(&l->Position, 1);
    values(l->Values, 3, kLoadRange);
  }
  for (std::int32_t i = FreeLineLoads->GetBaseIndex(); i <= FreeLineLoads->GetLastIndex(); ++i) {
    const auto* l = At<TDSZatVolneLiniove>(*FreeLineLoads, i);
    RequireInRange({WholeValue(l->Kind, kAreaLoadKindRange, "druh plošného zatížení")});
    points(&l->Start, 1);
    points(&l->End, 1);
    values(l->Values, 2, kLoadRange);
  }
  for (std::int32_t i = FreeAreaLoads->GetBaseIndex(); i <= FreeAreaLoads->GetLastIndex(); ++i) {
    const auto* l = At<TDSZatVolnePlosne>(*FreeAreaLoads, i);
    RequireInRange({WholeValue(l->Kind, kAreaLoadKindRange, "druh plošného zatížení")});
    // The outline may have any number of points, unlike the fixed three in Points, so each is
    // taken out and checked singly.
    for (std::int32_t k = l->Outline->GetBaseIndex(); k <= l->Outline->GetLastIndex(); ++k) {
      const TXYPt p = l->Outline->GetPoint(k);
      points(&p, 1);
    }
    points(l->Points, 3);
    values(l->Values, 3, kLoadRange);
  }
}

// The copy's loads refer to the same nodes, lines and macro-elements as the originals; the items
// themselves are not copied. The links are carried over by position, which needs the base Clone to
// give lists of equal length and order.
std::unique_ptr<TVeltObject> TDSZatStav::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TFZatStavBase::Clone(Context);
  auto* z = dynamic_cast<TDSZatStav*>(copy.get());
  // A copy of another class is handed back as the base made it.
  if (!z) return copy;
  z->Model = Model;
  for (std::int32_t i = NodeLoads->GetBaseIndex(); i <= NodeLoads->GetLastIndex(); ++i)
    At<TDSZatStycniku>(*z->NodeLoads, i)->Node = At<TDSZatStycniku>(*NodeLoads, i)->Node;
  for (std::int32_t i = LineLoads->GetBaseIndex(); i <= LineLoads->GetLastIndex(); ++i)
    At<TDSZatLinie>(*z->LineLoads, i)->Line = At<TDSZatLinie>(*LineLoads, i)->Line;
  for (std::int32_t i = MacroLoads->GetBaseIndex(); i <= MacroLoads->GetLastIndex(); ++i)
    At<TDSZatMakroprvku>(*z->MacroLoads, i)->Macro = At<TDSZatMakroprvku>(*MacroLoads, i)->Macro;
  // The copied loads must name the copy as their owner, not this case.
  z->SetOwners();
  return copy;
}

// Only changes the pointer type. The cast is unchecked and counts on Clone having produced a
// TDSZatStav.
std::unique_ptr<TDSZatStav> TDSZatStav::CloneZatStav() const {
  std::unique_ptr<TVeltObject> copy = Clone(0);
  return std::unique_ptr<TDSZatStav>(static_cast<TDSZatStav*>(copy.release()));
}

// Rebuilds the self weight case of the model, which need not be this one. Without a model nothing
// happens.
void TDSZatStav::ObnovVlastniTihu() {
  if (Model) GenerujVlastniTihu(*Model);
}

// Turns each bound load's StoredIndex into a pointer, so the model's nodes, lines and
// macro-elements must be in their lists before this is called. The free loads have nothing to
// resolve.
void TDSZatStav::ResolveReferences(TDSData& AModel) {
  Model = &AModel;
  SetOwners();
  for (std::int32_t i = NodeLoads->GetBaseIndex(); i <= NodeLoads->GetLastIndex(); ++i) {
    auto* l = At<TDSZatStycniku>(*NodeLoads, i);
    l->Node = ResolveStoredItem<TDSStycnik>(*AModel.Nodes, l->StoredIndex, "styčník zatížení");
  }
  for (std::int32_t i = LineLoads->GetBaseIndex(); i <= LineLoads->GetLastIndex(); ++i) {
    auto* l = At<TDSZatLinie>(*LineLoads, i);
    l->Line = ResolveStoredItem<TDSLinie>(*AModel.Lines, l->StoredIndex, "linie zatížení");
  }
  for (std::int32_t i = MacroLoads->GetBaseIndex(); i <= MacroLoads->GetLastIndex(); ++i) {
    auto* l = At<TDSZatMakroprvku>(*MacroLoads, i);
    l->Macro = ResolveStoredItem<TDSMakroprvek>(*AModel.MacroElements, l->StoredIndex, "makroprvek zatížení");
  }
}

// The slots are fixed: deformations from 0, forces from 3, contact stress in 13. Load relies on
// the same position for the forces.
void TDSZatStav::ComputeExtremes() {
  DeformationExtremes(NodeDeformations, 0, &Extremes[0]);
  ForceExtremes(NodeForces, 0, &Extremes[3]);
  ValueExtremes(ContactStress, 0, Extremes[13]);
  // The line maxima need the model's lines; without a model they stay 0 rather than keep an old
  // value.
  MaxLineReactionForce = MaxLineReactionMoment = 0;
  if (Model) LineReactionMaxima(*Model, Reactions, MaxLineReactionForce, MaxLineReactionMoment);
}

void TDSZatStav::ClearResults() {
  ResultState = 0;
  NodeDeformations.clear();
  NodeForces.clear();
  Reactions.clear();
  ContactStress.clear();
  // The extremes must go together with the arrays, because RequireValuesInRange checks them
  // against the array sizes.
  Extremes.fill(TMinMaxRec{});
  MaxLineReactionForce = MaxLineReactionMoment = 0;
  BeamForces.clear();
}

// ---- Upkeep ------------------------------------------------------------------------------------

void TDSZatStav::ReplaceNode(const TDSStycnik* Old, TDSStycnik* New) {
  // Runs even for a null argument: a null New detaches the loads of Old, and the support
  // comparison below is then skipped.
  for (std::int32_t i = NodeLoads->GetBaseIndex(); i <= NodeLoads->GetLastIndex(); ++i)
    if (auto* l = At<TDSZatStycniku>(*NodeLoads, i); l->Node == Old) l->Node = New;
  if (!Old || !New) return;
  for (int k = 0; k < 3; ++k)
    if (Old->Supports[k].SupportKind != New->Supports[k].SupportKind) {
      // The loads already hang on New, so the clean-up has to search for New. One call covers all
      // three directions, hence the return at the first difference.
      DropNodeDeformations(New);
      return;
    }
}

// A prescribed deformation makes sense only where the support is fixed, so this acts in the
// deformation case alone. Say a load has the values 0.005, 0, 0 and direction 0 is no longer
// fixed: the first value becomes 0, all three are then zero, and the load is deleted. With 0.005,
// 0.002, 0 and direction 1 still fixed it stays with 0.002.
void TDSZatStav::DropNodeDeformations(const TDSStycnik* Node) {
  if (Code != kCodeDeformation || !Node) return;
  // Going backwards, clearing entry i does not disturb the entries still to be visited. The other
  // deleting loops do the same.
  for (std::int32_t i = NodeLoads->GetLastIndex(); i >= NodeLoads->GetBaseIndex(); --i) {
    auto* l = At<TDSZatStycniku>(*NodeLoads, i);
    if (l->Node != Node) continue;
    for (int k = 0; k < 3; ++k)
      if (!Fixed(Node->Supports[k])) l->Values[k] = 0;
    if (IsZeroValue(l->Values[0]) && IsZeroValue(l->Values[1]) && IsZeroValue(l->Values[2])) NodeLoads->AtClear(i);
  }
}

// Unlike DropNodeDeformations this works in every kind of case and removes the loads whatever
// their values.
void TDSZatStav::DeleteNodeLoads(const TDSStycnik* Node) {
  for (std::int32_t i = NodeLoads->GetLastIndex(); i >= NodeLoads->GetBaseIndex(); --i)
    if (At<TDSZatStycniku>(*NodeLoads, i)->Node == Node) NodeLoads->AtClear(i);
}

void TDSZatStav::ReplaceLine(const TDSLinie* Old, TDSLinie* New) {
  for (std::int32_t i = LineLoads->GetBaseIndex(); i <= LineLoads->GetLastIndex(); ++i)
    if (auto* l = At<TDSZatLinie>(*LineLoads, i); l->Line == Old) l->Line = New;
  if (!Old || !New) return;
  // No test of Code is needed here, since DropLineDeformations does nothing outside the
  // deformation case.
  if (Old->SupportW.SupportKind != New->SupportW.SupportKind ||
      Old->SupportFiT.SupportKind != New->SupportFiT.SupportKind)
    DropLineDeformations(New);
  // Temperature loads do not carry over between a beam and a plain line, so they are deleted
  // outright instead of being adjusted.
  if (Old->IsBeam != New->IsBeam && Code == kCodeTemperature) DeleteLineLoads(New);
}

// Values[0] goes with SupportW and Values[1] with SupportFiT. Only these two decide whether the
// load is deleted; what Values[2] and Values[3] hold does not save it.
void TDSZatStav::DropLineDeformations(const TDSLinie* Line) {
  if (Code != kCodeDeformation || !Line) return;
  for (std::int32_t i = LineLoads->GetLastIndex(); i >= LineLoads->GetBaseIndex(); --i) {
    auto* l = At<TDSZatLinie>(*LineLoads, i);
    if (l->Line != Line) continue;
    if (!Fixed(Line->SupportW)) l->Values[0] = 0;
    if (!Fixed(Line->SupportFiT)) l->Values[1] = 0;
    if (IsZeroValue(l->Values[0]) && IsZeroValue(l->Values[1])) LineLoads->AtClear(i);
  }
}

void TDSZatStav::DeleteLineLoads(const TDSLinie* Line) {
  for (std::int32_t i = LineLoads->GetLastIndex(); i >= LineLoads->GetBaseIndex(); --i)
    if (At<TDSZatLinie>(*LineLoads, i)->Line == Line) LineLoads->AtClear(i);
}

// Macro-elements have no supports to compare, so relinking the loads is all there is to do.
void TDSZatStav::ReplaceMacro(const TDSMakroprvek* Old, TDSMakroprvek* New) {
  for (std::int32_t i = MacroLoads->GetBaseIndex(); i <= MacroLoads->GetLastIndex(); ++i)
    if (auto* l = At<TDSZatMakroprvku>(*MacroLoads, i); l->Macro == Old) l->Macro = New;
}

void TDSZatStav::DeleteMacroLoads(const TDSMakroprvek* Macro) {
  for (std::int32_t i = MacroLoads->GetLastIndex(); i >= MacroLoads->GetBaseIndex(); --i)
    if (At<TDSZatMakroprvku>(*MacroLoads, i)->Macro == Macro) MacroLoads->AtClear(i);
}

namespace {

// The loads of List whose item (the member Item) is Target, in a new referring list; nil for none.
template <class T, class I>
std::unique_ptr<TWRCollection> LoadsOn(const TWRCollection& List, I* T::*Item, const I* Target) {
  std::unique_ptr<TWRCollection> result;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (auto* l = At<T>(List, i); l->*Item == Target) {
      // The loads remain the property of the case, so the result is usable only until one of them
      // is deleted.
      if (!result) result = NewRefCollection();
      result->Add(l);
    }
  return result;
}

}  // namespace

std::unique_ptr<TWRCollection> TDSZatStav::LineLoadsOf(const TDSLinie* Line) const {
  return LoadsOn(*LineLoads, &TDSZatLinie::Line, Line);
}

std::unique_ptr<TWRCollection> TDSZatStav::MacroLoadsOf(const TDSMakroprvek* Macro) const {
  return LoadsOn(*MacroLoads, &TDSZatMakroprvku::Macro, Macro);
}

// Takes over the load, which must not be null. The node should be set beforehand, because the
// list's compare function goes by its number. The line and macro versions below work alike.
void TDSZatStav::AddNodeLoad(std::unique_ptr<TDSZatStycniku> Load) {
  Load->Owner = this;
  NodeLoads->Add(std::move(Load));
}

void TDSZatStav::AddLineLoad(std::unique_ptr<TDSZatLinie> Load) {
  Load->Owner = this;
  LineLoads->Add(std::move(Load));
}

void TDSZatStav::AddMacroLoad(std::unique_ptr<TDSZatMakroprvku> Load) {
  Load->Owner = this;
  MacroLoads->Add(std::move(Load));
}

// The class of the load picks the list. The raw pointer is looked up while Load still holds the
// object, and ownership moves only after a list has been found.
void TDSZatStav::AddFreeLoad(std::unique_ptr<TDSZatVolne> Load) {
  Load->Owner = this;
  TWRCollection* list = dynamic_cast<TDSZatVolneBodove*>(Load.get())    ? FreePointLoads.get()
                        : dynamic_cast<TDSZatVolneLiniove*>(Load.get()) ? FreeLineLoads.get()
                        : dynamic_cast<TDSZatVolnePlosne*>(Load.get())  ? FreeAreaLoads.get()
                                                                         : nullptr;
  BS_ASSERT(list, "TDSZatStav.AddFreeLoad", 0, "a free load of an unknown class");
  list->Add(std::move(Load));
}

// The results and ResultState stay as they are; a caller that changes the loads resets the state
// itself, as the self weight generator does.
void TDSZatStav::ClearLoads() {
  for (TWRCollection* list : {NodeLoads.get(), LineLoads.get(), MacroLoads.get(), FreePointLoads.get(),
                              FreeLineLoads.get(), FreeAreaLoads.get()})
    list->Clear();
}

// ---- Self weight -------------------------------------------------------------------------------

namespace {

// Material must not be null; both callers skip items without one.
double UnitWeight(materials::IMaterialBase* Material) {
  double weight = 0;
  com::OleCheck(Material->GetUnitWeight(&weight));
  return weight;
}

}  // namespace

// Replaces all loads of the model's self weight case with one load per macro-element and one per
// beam. The model must have exactly one such case: with none or with two the function returns
// false before anything has been changed.
bool GenerujVlastniTihu(TDSData& Model) {
  TDSZatStav* selfWeight = nullptr;
  const TFZatStavList& cases = *Model.LoadCases;
  for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
    auto* z = dynamic_cast<TDSZatStav*>(cases.GetZatStav(i));
    if (!z || z->Code != kCodeSelfWeight) continue;
    // Leaves during the search, so that neither of the two cases loses its loads.
    if (selfWeight) return false;
    selfWeight = z;
  }
  if (!selfWeight) return false;
  selfWeight->ClearLoads();
  selfWeight->ResultState = 0;
  for (std::int32_t i = Model.MacroElements->GetBaseIndex(); i <= Model.MacroElements->GetLastIndex(); ++i) {
    auto* macro = static_cast<TDSMakroprvek*>(Model.MacroElements->GetItem(i));
    // Without a material there is no unit weight, and the macro-element simply gets no load.
    if (!macro->Material) continue;
    auto load = std::make_unique<TDSZatMakroprvku>();
    load->Owner = selfWeight;
    load->Macro = macro;
    load->Kind = 0;
    // Weight per area, negative by this code's sign: a unit weight of 25 and a thickness of 0.2
    // give -5.
    load->Values[0] = -(UnitWeight(macro->Material.Get()) * macro->Thickness);
    // A uniform load needs neither further values nor points. They are marked unset instead of 0,
    // which the range check accepts.
    SetUnsetDouble(load->Values[1]);
    SetUnsetDouble(load->Values[2]);
    for (TXYPt& p : load->Points) p = {UnsetDouble(), UnsetDouble()};
    // The qualified name calls TWRCollection's own Add directly, with no virtual dispatch.
    selfWeight->MacroLoads->TWRCollection::Add(std::move(load));
  }
  for (std::int32_t i = Model.Lines->GetBaseIndex(); i <= Model.Lines->GetLastIndex(); ++i) {
    auto* line = static_cast<TDSLinie*>(Model.Lines->GetItem(i));
    if (!line->IsBeam || !line->Material) continue;
    auto load = std::make_unique<TDSZatLinie>();
    load->Owner = selfWeight;
    load->Line = line;
    load->Kind = 1;
    load->Direction = 0;
    // A beam without a cross-section counts with area 0, so it still gets a load, of value zero.
    const double area = line->CrossSection ? line->CrossSection->A : 0.0;
    // Both values are equal, which keeps the load constant along the line: a unit weight of 25 and
    // an area of 0.12 give -3 in each.
    load->Values[0] = load->Values[1] = -(UnitWeight(line->Material.Get()) * area);
    load->Values[2] = 0;
    // A length is demanded only for kinds 2 and 4; this load is of kind 1, so the length may stay
    // unset.
    SetUnsetDouble(load->Values[3]);
    selfWeight->LineLoads->TWRCollection::Add(std::move(load));
  }
  // True means that the case was rebuilt, even if no item had a material and the lists ended up
  // empty.
  return true;
}

// ---- Temporary records and registration ---------------------------------------------------------

VELT_DEFINE_CLASS(TTmpZatUzluSite, TVeltObject)
VELT_DEFINE_CLASS(TTmpZatBodu, TVeltObject)

void RegisterLoadCaseClasses() {
  // The static's initialiser runs on the first call only, so this may be called from several
  // places without registering twice.
  static const bool done = [] {
    RegisterLoadClasses();
    RegisterPersistentClasses({TDSZatStav::StaticClass()});
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
