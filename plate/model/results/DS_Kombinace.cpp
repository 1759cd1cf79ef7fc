/*
 * Superposes the results of load cases into the service and extreme sets of the model's
 * combinations, finds their extremes and streams both sets. SpoctiKombinace runs the sequence: it
 * empties a combination, hands it the model, lets Build add up the terms and then takes the
 * extremes from the finished sums. The model pointer has to be set before extremes or reactions
 * are asked for, because line maxima and reaction slots are looked up through it. Load and Store
 * depend on one fixed order of fields, so a change to one needs the same change in the other.
 */
#include "DS_Kombinace.h"

#include "DS_Data.h"
#include "DS_LineValues.h"
#include "DS_Ranges.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <algorithm>
#include <stdexcept>

namespace velt::plate {

namespace {

// Registration runs during static initialisation; calling RegisterCombinationClasses again later
// does nothing, because a local static guards it.
const bool registered = [] {
  RegisterCombinationClasses();
  return true;
}();

// Adds the first N components of each entry. The shorter vector sets the count, so entries of To
// beyond From keep their sums.
template <std::size_t N, class T>
void AddScaled(std::vector<T>& To, const std::vector<T>& From, double C) {
  const std::size_t n = std::min(To.size(), From.size());
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < N; ++k) To[i].V[k] += C * From[i].V[k];
}

// Adds C times the load case's results to the set (sized by the first load case).
void Superpose(TDSResultSet& Set, const TDSZatStav& Case, double C, bool First) {
  // Sizing has to precede the sums, as AddScaled never grows a vector. Later load cases must not
  // resize, or the sums so far would be lost.
  if (First) {
    Set.NodeDeformations.assign(Case.NodeDeformations.size(), {});
    Set.NodeForces.assign(Case.NodeForces.size(), {});
    Set.Reactions.assign(Case.Reactions.size(), {});
    Set.ContactStress.assign(Case.ContactStress.size(), 0.0);
    Set.BeamForces.assign(Case.BeamForces.size(), {});
    for (std::size_t l = 0; l < Case.BeamForces.size(); ++l) Set.BeamForces[l].assign(Case.BeamForces[l].size(), {});
  }
  AddScaled<3>(Set.NodeDeformations, Case.NodeDeformations, C);
  // Only the five stored components add up; the principal values are derived afterwards.
  AddScaled<5>(Set.NodeForces, Case.NodeForces, C);
  AddScaled<3>(Set.Reactions, Case.Reactions, C);
  const std::size_t n = std::min(Set.ContactStress.size(), Case.ContactStress.size());
  for (std::size_t i = 0; i < n; ++i) Set.ContactStress[i] += C * Case.ContactStress[i];
  const std::size_t lines = std::min(Set.BeamForces.size(), Case.BeamForces.size());
  for (std::size_t l = 0; l < lines; ++l) AddScaled<3>(Set.BeamForces[l], Case.BeamForces[l], C);
}

// WithFactors separates the two sets: a term with Coef 0.9 on a load case with Coef 1.5 enters the
// service set with 0.9 and the extreme set with 1.35.
void Build(TDSResultSet& Set, const TDSKombinace& Combination, bool WithFactors) {
  bool first = true;
  for (std::int32_t i = Combination.GetBaseIndex(); i <= Combination.GetLastIndex(); ++i) {
    const TFZatKombBase* term = Combination.GetTerm(i);
    const auto* loadCase = term ? dynamic_cast<const TDSZatStav*>(term->ZatStav) : nullptr;
    // A skipped term leaves first set, so the next usable load case still sizes the arrays.
    if (!loadCase) continue;
    Superpose(Set, *loadCase, WithFactors ? term->Coef * loadCase->Coef : term->Coef, first);
    first = false;
  }
  // This must wait for the complete sums because principal values are not linear: two cases with
  // Mx 10 and -10 alone have first principal moments 10 and 0, while their sum has 0.
  for (TUzlSily& f : Set.NodeForces) DeriveForceComponents(f);
}

void WriteExtremes(TStream& Stream, const TDSResultSet& Set) {
  for (const TMinMaxRec& r : Set.Extremes) WriteMinMax(Stream, r);
  WriteDouble(Stream, Set.MaxLineReactionForce);
  WriteDouble(Stream, Set.MaxLineReactionMoment);
}

void ReadExtremes(TStream& Stream, TDSResultSet& Set) {
  for (TMinMaxRec& r : Set.Extremes) r = ReadMinMax(Stream);
  Set.MaxLineReactionForce = ReadResultValue(Stream);
  Set.MaxLineReactionMoment = ReadResultValue(Stream);
}

void ReadSet(TStream& Stream, TDSResultSet& Set) {
  ReadResultArrays(Stream, Set.NodeDeformations, Set.NodeForces, Set.Reactions, Set.ContactStress, Set.BeamForces);
}
void WriteSet(TStream& Stream, const TDSResultSet& Set) {
  WriteResultArrays(Stream, Set.NodeDeformations, Set.NodeForces, Set.Reactions, Set.ContactStress, Set.BeamForces);
}

// Looks up in two steps, from mesh node to slot and from slot to reaction; a negative slot means
// the node has no reaction. A slot beyond the reactions raises std::out_of_range instead of the
// internal error.
TReakce SlotReaction(const TDSData* Model, const std::vector<TReakce>& Reactions, std::int32_t Node, int Error) {
  if (!Model || Node < 0 || static_cast<std::size_t>(Node) >= Model->ReactionSlots.size())
    RaiseInternalError(kDataUnit, Error);
  const std::int32_t slot = Model->ReactionSlots[static_cast<std::size_t>(Node)];
  if (slot < 0) RaiseInternalError(kDataUnit, Error);
  return Reactions.at(static_cast<std::size_t>(slot));
}

}  // namespace

void TDSResultSet::Clear() {
  NodeDeformations.clear();
  NodeForces.clear();
  Reactions.clear();
  ContactStress.clear();
  BeamForces.clear();
  Extremes.fill(TMinMaxRec{});
  MaxLineReactionForce = MaxLineReactionMoment = 0;
}

// Records 0 to 2 take the deformations, 3 to 12 the forces and 13 the contact stress. Readers and
// writers of the extremes share this layout.
void TDSResultSet::ComputeExtremes(const TDSData* Model) {
  DeformationExtremes(NodeDeformations, 0, &Extremes[0]);
  ForceExtremes(NodeForces, 0, &Extremes[3]);
  ValueExtremes(ContactStress, 0, Extremes[13]);
  MaxLineReactionForce = MaxLineReactionMoment = 0;
  if (Model) LineReactionMaxima(*Model, Reactions, MaxLineReactionForce, MaxLineReactionMoment);
}

VELT_DEFINE_CLASS(TDSKombinace, TFKombinaceBase)

TDSKombinace::TDSKombinace(TDSData* AModel)
    : TFKombinaceBase(AModel ? AModel->Combinations.get() : nullptr), Model(AModel) {
  (void)registered;
}

void TDSKombinace::Load(TStream& Stream, std::int32_t Context) {
  TFKombinaceBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Spocteno = ReadInteger(Stream);
  // Clearing first matters for version 0, which stores no extremes: those not recomputed below
  // then read as zero.
  Service.Clear();
  Extreme.Clear();
  ReadSet(Stream, Service);
  ReadSet(Stream, Extreme);
  if (version >= 1) {
    ReadExtremes(Stream, Service);
    ReadExtremes(Stream, Extreme);
  }
  // Comes after the extremes are read, so that for version 1 the recomputed force records replace
  // the stored ones.
  if (version < 2) {
    ForceExtremes(Service.NodeForces, 0, &Service.Extremes[3]);
    ForceExtremes(Extreme.NodeForces, 0, &Extreme.Extremes[3]);
  }
}

void TDSKombinace::RequireValuesInRange() const {
  for (const TDSResultSet* set : {&Service, &Extreme})
    RequireExtremesInRange(set->Extremes.data(), set->NodeDeformations.size(), set->NodeForces.size(),
                           set->ContactStress.size());
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    RequireInRange({{GetTerm(i)->Coef, kCombinationFactorRange, "Součinitel"}});
}

void TDSKombinace::Store(TStream& Stream, std::int32_t Context) const {
  TFKombinaceBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Spocteno);
  WriteSet(Stream, Service);
  WriteSet(Stream, Extreme);
  WriteExtremes(Stream, Service);
  WriteExtremes(Stream, Extreme);
}

std::unique_ptr<TVeltObject> TDSKombinace::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TFKombinaceBase::Clone(Context);
  // Model is not stored data, so it is handed over here; without it the copy would raise an
  // internal error on reading a reaction.
  if (auto* c = dynamic_cast<TDSKombinace*>(copy.get())) c->Model = Model;
  return copy;
}

void TDSKombinace::SmazVysledky() {
  Spocteno = 0;
  Service.Clear();
  Extreme.Clear();
}

void TDSKombinace::SpoctiExtremy() {
  if (BuildAsOperational) Service.ComputeExtremes(Model);
  if (BuildAsExtremal) Extreme.ComputeExtremes(Model);
}

std::size_t TDSKombinace::Index(std::int32_t Node) {
  // Tested before the cast, which would turn -1 into a huge index.
  if (Node < 0) throw std::out_of_range("node index");
  return static_cast<std::size_t>(Node);
}

TReakce TDSKombinace::ReactionOf(const TDSResultSet& Set, std::int32_t Node, int Error) const {
  return SlotReaction(Model, Set.Reactions, Node, Error);
}

TReakce LoadCaseReaction(const TDSZatStav& Case, std::int32_t Node) {
  return SlotReaction(Case.Model, Case.Reactions, Node, 70);
}

void SpoctiKombinace(TDSData& Model) {
  for (std::int32_t i = Model.Combinations->GetBaseIndex(); i <= Model.Combinations->GetLastIndex(); ++i) {
    auto* c = dynamic_cast<TDSKombinace*>(Model.Combinations->GetKombinace(i));
    if (!c) continue;
    // Emptying comes first because Build runs only for sets switched on; a set switched off must
    // not keep old results.
    c->SmazVysledky();
    c->Model = &Model;
    if (c->BuildAsOperational) Build(c->Service, *c, false);
    if (c->BuildAsExtremal) Build(c->Extreme, *c, true);
    // Set even when no term contributed, so it marks that the combination was processed, not that
    // it has values.
    c->Spocteno = 1;
    c->SpoctiExtremy();
  }
}

void RegisterCombinationClasses() {
  static const bool done = [] {
    RegisterPersistentClasses({TDSKombinace::StaticClass()});
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
