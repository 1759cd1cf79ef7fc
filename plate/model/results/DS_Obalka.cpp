/*
 * Computes, stores and reads back envelopes, the extreme values over a series of combinations,
 * with the number of the combination behind each value. SpoctiObalky drives the work: it clears
 * the model's envelopes, sizes them from the first combination flagged for their set, folds in the
 * flagged combinations one after another and finally derives the overall extremes. Reads at a node
 * take the stored arrays, whereas reads at a point go back to the combinations. Load must read in
 * exactly the order in which Store writes, because the stream carries counts and values but no
 * field names.
 */
#include "DS_Obalka.h"

#include "DS_Data.h"
#include "DS_LineValues.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <stdexcept>

namespace velt::plate {

namespace {

const bool registered = [] {
  RegisterEnvelopeClasses();
  return true;
}();

// The comparison is strict, so on a tie the earlier combination keeps its number: with a maximum
// of 5 from combination 2, another 5 from combination 4 changes nothing. A NaN compares false both
// ways and does not enter.
bool Passes(bool Max, double V, double Current) { return Max ? V > Current : V < Current; }

// Sizes values and locations to the source, all zero.
template <std::size_t N, class T>
void Start(std::vector<T>& Values, std::vector<TLoc<N>>& Locs, const std::vector<T>& Source) {
  Values.assign(Source.size(), T{});
  Locs.assign(Source.size(), TLoc<N>{});
}

// Each component competes on its own, so one record can mix combinations: a maximum may take V[0]
// from combination 2 and V[1] from combination 5. N must match the length of V in T.
template <std::size_t N, class T>
void Envelope(std::vector<T>& Values, std::vector<TLoc<N>>& Locs, const std::vector<T>& Source, bool Max,
              std::int32_t Number) {
  const std::size_t n = std::min(Values.size(), Source.size());
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < N; ++k)
      if (Passes(Max, Source[i].V[k], Values[i].V[k])) {
        Values[i].V[k] = Source[i].V[k];
        Locs[i].V[k] = Number;
      }
}

// Has to run before Include, which compares existing records and would find none in empty arrays.
// S supplies the sizes alone here; its values enter with the Include that follows.
void StartFrom(TDSObalka& E, const TDSResultSet& S) {
  TDSResultSet& v = E.Values;
  Start<3>(v.NodeDeformations, E.NodeDeformationLocs, S.NodeDeformations);
  Start<10>(v.NodeForces, E.NodeForceLocs, S.NodeForces);
  Start<3>(v.Reactions, E.ReactionLocs, S.Reactions);
  v.ContactStress.assign(S.ContactStress.size(), 0.0);
  E.ContactStressLocs.assign(S.ContactStress.size(), TLoc<1>{});
  v.BeamForces.assign(S.BeamForces.size(), {});
  E.BeamForceLocs.assign(S.BeamForces.size(), {});
  for (std::size_t l = 0; l < S.BeamForces.size(); ++l)
    Start<3>(v.BeamForces[l], E.BeamForceLocs[l], S.BeamForces[l]);
  E.Stav = 1;
}

void Include(TDSObalka& E, const TDSResultSet& S, std::int32_t Number) {
  const bool max = E.Maximum == 1;
  TDSResultSet& v = E.Values;
  Envelope<3>(v.NodeDeformations, E.NodeDeformationLocs, S.NodeDeformations, max, Number);
  Envelope<10>(v.NodeForces, E.NodeForceLocs, S.NodeForces, max, Number);
  Envelope<3>(v.Reactions, E.ReactionLocs, S.Reactions, max, Number);
  const std::size_t n = std::min(v.ContactStress.size(), S.ContactStress.size());
  for (std::size_t i = 0; i < n; ++i)
    if (Passes(max, S.ContactStress[i], v.ContactStress[i])) {
      v.ContactStress[i] = S.ContactStress[i];
      E.ContactStressLocs[i].V[0] = Number;
    }
  const std::size_t lines = std::min(v.BeamForces.size(), S.BeamForces.size());
  for (std::size_t l = 0; l < lines; ++l) Envelope<3>(v.BeamForces[l], E.BeamForceLocs[l], S.BeamForces[l], max, Number);
}

template <std::size_t N, class T>
void WriteRecords(TStream& Stream, const std::vector<T>& Records) {
  WriteInteger(Stream, static_cast<std::int32_t>(Records.size()));
  for (const T& r : Records)
    for (std::size_t k = 0; k < N; ++k) {
      if constexpr (std::is_same_v<std::remove_cv_t<std::remove_reference_t<decltype(r.V[0])>>, double>)
        WriteDouble(Stream, r.V[k]);
      else
        WriteInteger(Stream, r.V[k]);
    }
}

template <std::size_t N, class T>
void ReadRecords(TStream& Stream, std::vector<T>& Records) {
  using Item = std::remove_cv_t<std::remove_reference_t<decltype(Records[0].V[0])>>;
  // The second argument is the size of one record's components: 24 for three doubles, 12 for three
  // integer locations.
  Records.assign(ReadResultCount(Stream, static_cast<std::int64_t>(N * sizeof(Item))), T{});
  for (T& r : Records)
    for (std::size_t k = 0; k < N; ++k) {
      if constexpr (std::is_same_v<Item, double>)
        r.V[k] = ReadResultValue(Stream);
      else
        r.V[k] = ReadInteger(Stream);
    }
}

template <std::size_t N, class T>
void WriteLines(TStream& Stream, const std::vector<std::vector<T>>& Lines) {
  WriteInteger(Stream, static_cast<std::int32_t>(Lines.size()));
  for (const std::vector<T>& line : Lines) WriteRecords<N>(Stream, line);
}

template <std::size_t N, class T>
void ReadLines(TStream& Stream, std::vector<std::vector<T>>& Lines) {
  // Each line begins with its own 4-byte count, so even an empty line takes 4 bytes.
  Lines.assign(ReadResultCount(Stream, 4), {});
  for (std::vector<T>& line : Lines) ReadRecords<N>(Stream, line);
}

// Gives a lone double the V array that ReadRecords expects, as contact stresses are kept as plain
// doubles.
struct TDouble1 {
  double V[1] = {0};
};

}  // namespace

VELT_DEFINE_CLASS(TDSObalka, TVeltObject)

TDSObalka::TDSObalka(TDSData* AModel, std::int32_t AMaximum, std::int32_t ASada)
    : Maximum(AMaximum), Sada(ASada), Model(AModel) {
  (void)registered;
}

void TDSObalka::SetData(TDSData* AModel, std::int32_t AMaximum, std::int32_t ASada) {
  Model = AModel;
  Maximum = AMaximum;
  Sada = ASada;
}

void TDSObalka::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  // Must precede the reads: ContactStress is filled by push_back below, so old values would
  // otherwise stay in front of the loaded ones.
  SmazVysledky();
  Stav = ReadInteger(Stream);
  ReadRecords<3>(Stream, Values.NodeDeformations);
  ReadRecords<10>(Stream, Values.NodeForces);
  ReadRecords<3>(Stream, Values.Reactions);
  std::vector<TDouble1> sigma;
  ReadRecords<1>(Stream, sigma);
  for (const TDouble1& s : sigma) Values.ContactStress.push_back(s.V[0]);
  ReadLines<3>(Stream, Values.BeamForces);
  for (TMinMaxRec& r : Values.Extremes) r = ReadMinMax(Stream);
  Values.MaxLineReactionForce = ReadResultValue(Stream);
  Values.MaxLineReactionMoment = ReadResultValue(Stream);
  // A version 0 stream holds no locations; their arrays stay empty, and GetUzlDefLoc and its like
  // then raise std::out_of_range.
  if (version >= 1) {
    ReadRecords<3>(Stream, NodeDeformationLocs);
    ReadRecords<10>(Stream, NodeForceLocs);
    ReadRecords<3>(Stream, ReactionLocs);
    ReadRecords<1>(Stream, ContactStressLocs);
    ReadLines<3>(Stream, BeamForceLocs);
  }
}

void TDSObalka::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Stav);
  WriteRecords<3>(Stream, Values.NodeDeformations);
  WriteRecords<10>(Stream, Values.NodeForces);
  WriteRecords<3>(Stream, Values.Reactions);
  WriteInteger(Stream, static_cast<std::int32_t>(Values.ContactStress.size()));
  for (double v : Values.ContactStress) WriteDouble(Stream, v);
  WriteLines<3>(Stream, Values.BeamForces);
  for (const TMinMaxRec& r : Values.Extremes) WriteMinMax(Stream, r);
  WriteDouble(Stream, Values.MaxLineReactionForce);
  WriteDouble(Stream, Values.MaxLineReactionMoment);
  WriteRecords<3>(Stream, NodeDeformationLocs);
  WriteRecords<10>(Stream, NodeForceLocs);
  WriteRecords<3>(Stream, ReactionLocs);
  WriteRecords<1>(Stream, ContactStressLocs);
  WriteLines<3>(Stream, BeamForceLocs);
}

void TDSObalka::SmazVysledky() {
  Stav = 0;
  Values.Clear();
  NodeDeformationLocs.clear();
  NodeForceLocs.clear();
  ReactionLocs.clear();
  ContactStressLocs.clear();
  BeamForceLocs.clear();
}

void TDSObalka::SpoctiExtremy() {
  if (Stav != 1) return;
  // Extremes is laid out as 0 to 2 for the deformations, 3 to 12 for the ten force components and
  // 13 for the contact stress.
  DeformationExtremes(Values.NodeDeformations, 1, &Values.Extremes[0]);
  ForceExtremes(Values.NodeForces, 1, &Values.Extremes[3]);
  ValueExtremes(Values.ContactStress, 1, Values.Extremes[13]);
  Values.MaxLineReactionForce = Values.MaxLineReactionMoment = 0;
  if (Model) LineReactionMaxima(*Model, Values.Reactions, Values.MaxLineReactionForce, Values.MaxLineReactionMoment);
}

std::size_t TDSObalka::Index(std::int32_t Node) {
  // The cast would turn -1 into a huge index, so negatives are refused here; at() in the getters
  // checks the upper end.
  if (Node < 0) throw std::out_of_range("node index");
  return static_cast<std::size_t>(Node);
}

// Reactions are stored by slot, not by node: when ReactionSlots[7] is 2, node 7 reads record 2. A
// missing model, a node outside the table and a negative slot end in the same error number, which
// the caller picks.
std::int32_t TDSObalka::Slot(std::int32_t Node, int Error) const {
  if (!Model || Node < 0 || static_cast<std::size_t>(Node) >= Model->ReactionSlots.size())
    RaiseInternalError(kDataUnit, Error);
  const std::int32_t slot = Model->ReactionSlots[static_cast<std::size_t>(Node)];
  if (slot < 0) RaiseInternalError(kDataUnit, Error);
  return slot;
}

TReakce TDSObalka::GetReakce(std::int32_t Node) const {
  return Values.Reactions.at(static_cast<std::size_t>(Slot(Node, 25)));
}
TLoc<3> TDSObalka::GetReakceLoc(std::int32_t Node) const {
  return ReactionLocs.at(static_cast<std::size_t>(Slot(Node, 71)));
}

template <std::size_t Count, class Size, class Get>
void TDSObalka::AtPoint(const TXYPt& P, std::int32_t Element, double* Out, std::int32_t* Numbers, int SelectorError,
                        int ModeError, Size SizeOf, Get Value) const {
  // Cleared before the checks, so the early returns for a missing model or a point outside the
  // mesh still hand back zeros.
  for (std::size_t k = 0; k < Count; ++k) {
    Out[k] = 0;
    Numbers[k] = 0;
  }
  if (!Model) return;
  const std::int32_t e = ElementAtPoint(*Model, P, Element);
  if (e < 0) return;
  if (Sada != 0 && Sada != 1) RaiseInternalError(kDataUnit, SelectorError);
  if (Maximum != 0 && Maximum != 1) RaiseInternalError(kDataUnit, ModeError);
  const TFKombinaceList& list = *Model->Combinations;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const auto* c = dynamic_cast<const TDSKombinace*>(list.GetKombinace(i));
    if (!c || !(Sada == 0 ? c->BuildAsOperational : c->BuildAsExtremal)) continue;
    const TDSResultSet& set = Sada == 0 ? c->Service : c->Extreme;
    std::vector<TXYPt> corners;
    std::vector<std::int32_t> nodes;
    if (!ElementCornerNodes(*Model, e, SizeOf(set), corners, nodes)) continue;
    for (std::size_t k = 0; k < Count; ++k) {
      double v[4] = {0, 0, 0, 0};
      for (std::size_t j = 0; j < nodes.size(); ++j) v[j] = Value(set, static_cast<std::size_t>(nodes[j]), k);
      // Interpolates per combination and compares afterwards. Midway between two corners,
      // combination 1 with 4 and 0 and combination 2 with 0 and 4 both give 2, so the maximum is
      // 2; interpolating the stored envelope, 4 and 4, would give 4, which neither combination
      // reaches.
      const double at = InterpolateInElement(corners, P, v);
      if (Passes(Maximum == 1, at, Out[k])) {
        Out[k] = at;
        Numbers[k] = c->Number;
      }
    }
  }
}

void TDSObalka::DeformaceVBode(const TXYPt& P, std::int32_t Element, double Out[3], std::int32_t Numbers[3]) const {
  AtPoint<3>(
      P, Element, Out, Numbers, 72, 73, [](const TDSResultSet& S) { return S.NodeDeformations.size(); },
      [](const TDSResultSet& S, std::size_t i, std::size_t k) { return S.NodeDeformations[i].V[k]; });
}

void TDSObalka::SilyVBode(const TXYPt& P, std::int32_t Element, double Out[10], std::int32_t Numbers[10]) const {
  AtPoint<10>(
      P, Element, Out, Numbers, 74, 75, [](const TDSResultSet& S) { return S.NodeForces.size(); },
      [](const TDSResultSet& S, std::size_t i, std::size_t k) { return S.NodeForces[i].V[k]; });
}

double TDSObalka::KontNapVBode(const TXYPt& P, std::int32_t Element, std::int32_t& Number) const {
  double out = 0;
  AtPoint<1>(
      P, Element, &out, &Number, 72, 73, [](const TDSResultSet& S) { return S.ContactStress.size(); },
      [](const TDSResultSet& S, std::size_t i, std::size_t) { return S.ContactStress[i]; });
  return out;
}

void SpoctiObalky(TDSData& Model) {
  // Comes before the state check, so a model whose State is below 3 ends with empty envelopes
  // instead of outdated ones.
  for (auto& e : Model.Envelopes) e->SmazVysledky();
  if (Model.State < 3) return;
  // The position decides which set an envelope receives, but its own Maximum decides the
  // direction, so the four must have been set up to agree with this order.
  TDSObalka& serviceMin = *Model.Envelopes[0];
  TDSObalka& serviceMax = *Model.Envelopes[1];
  TDSObalka& extremeMin = *Model.Envelopes[2];
  TDSObalka& extremeMax = *Model.Envelopes[3];
  bool serviceStarted = false, extremeStarted = false;
  const TFKombinaceList& list = *Model.Combinations;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const auto* c = dynamic_cast<const TDSKombinace*>(list.GetKombinace(i));
    if (!c) continue;
    if (c->BuildAsOperational) {
      if (!serviceStarted) {
        StartFrom(serviceMin, c->Service);
        StartFrom(serviceMax, c->Service);
        serviceStarted = true;
      }
      // Also needed for the combination that did the sizing. If its value is -2, the minimum
      // becomes -2 with its number and the maximum stays 0 with location 0.
      Include(serviceMin, c->Service, c->Number);
      Include(serviceMax, c->Service, c->Number);
    }
    if (c->BuildAsExtremal) {
      if (!extremeStarted) {
        StartFrom(extremeMin, c->Extreme);
        StartFrom(extremeMax, c->Extreme);
        extremeStarted = true;
      }
      Include(extremeMin, c->Extreme, c->Number);
      Include(extremeMax, c->Extreme, c->Number);
    }
  }
  // Runs last, over the finished envelopes. One whose set no combination was flagged for still has
  // Stav 0 and is passed over.
  for (auto& e : Model.Envelopes) e->SpoctiExtremy();
}

void RegisterEnvelopeClasses() {
  // A function-local static is initialised once, so the class is registered a single time however
  // often this function is called.
  static const bool done = [] {
    RegisterPersistentClasses({TDSObalka::StaticClass()});
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
