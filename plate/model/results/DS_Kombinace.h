#pragma once
// A load combination of the plate model and its results: after an analysis the results of its
// load cases are superposed twice, once with the coefficients alone (the service set) and once
// with every coefficient times the load factor of its load case (the extreme set). Both sets,
// their extremes and the largest line reactions are kept and streamed with the combination, so
// that results of combinations need no new analysis.
//
// Used on the main thread only.

#include "DS_ZatStav.h"
#include "FZatStav.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velt::plate {

class TDSData;

// One result set, laid out as the results of a load case: per mesh node deformations, internal
// forces and contact stress, per reaction slot the reactions, per model line its beam forces,
// then the 14 extremes (wz, fiX, fiY, the ten forces, sigma) and the two largest line reactions.
struct TDSResultSet {
  std::vector<TUzlDef> NodeDeformations;
  std::vector<TUzlSily> NodeForces;
  std::vector<TReakce> Reactions;
  std::vector<double> ContactStress;
  std::vector<std::vector<TLinSila>> BeamForces;
  std::array<TMinMaxRec, 14> Extremes{};
  double MaxLineReactionForce = 0;
  double MaxLineReactionMoment = 0;

  void Clear();
  // The extremes from the arrays, starting from the limits, and the line-reaction maxima of the
  // model's supported lines (0 without a model).
  void ComputeExtremes(const TDSData* Model);
};

class TDSKombinace : public TFKombinaceBase {
  VELT_CLASS(TDSKombinace)
  TDSKombinace() = default;
  explicit TDSKombinace(TDSData* AModel);

  static constexpr std::int32_t kVersion = 2;

  // Versions 0 to 2 are read; 0 and 1 recompute the force extremes of both sets (0 has no other
  // extremes). Store always writes version 2.
  // The reader's check of the combination read (TDSData::Load): each factor as its cell takes it.
  void RequireValuesInRange() const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy keeps the model.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  void SetData(TDSData* AModel) { Model = AModel; }
  // Spocteno 0, both sets emptied and their extremes zeroed.
  void SmazVysledky();
  // The extremes of each set whose switch is on.
  void SpoctiExtremy();

  // Element reads; an index outside an array raises std::out_of_range. A node without a reaction
  // slot is internal error "DS_Data" 26 (service) or 27 (extreme).
  TUzlDef GetUzlDefProvozni(std::int32_t Node) const { return Service.NodeDeformations.at(Index(Node)); }
  TUzlDef GetUzlDefExtremni(std::int32_t Node) const { return Extreme.NodeDeformations.at(Index(Node)); }
  TUzlSily GetUzlSilyProvozni(std::int32_t Node) const { return Service.NodeForces.at(Index(Node)); }
  TUzlSily GetUzlSilyExtremni(std::int32_t Node) const { return Extreme.NodeForces.at(Index(Node)); }
  TReakce GetReakceProvozni(std::int32_t Node) const { return ReactionOf(Service, Node, 26); }
  TReakce GetReakceExtremni(std::int32_t Node) const { return ReactionOf(Extreme, Node, 27); }
  double GetUzlKNProvozni(std::int32_t Node) const { return Service.ContactStress.at(Index(Node)); }
  double GetUzlKNExtremni(std::int32_t Node) const { return Extreme.ContactStress.at(Index(Node)); }

  TDSResultSet Service;  // "Provozní"
  TDSResultSet Extreme;  // "Extrémní"
  std::int32_t Spocteno = 0;
  TDSData* Model = nullptr;  // not owned, not stored

 private:
  static std::size_t Index(std::int32_t Node);
  TReakce ReactionOf(const TDSResultSet& Set, std::int32_t Node, int Error) const;
};

// The reaction of a load case at a mesh node; a node without a reaction slot is internal error
// "DS_Data" 70.
TReakce LoadCaseReaction(const TDSZatStav& Case, std::int32_t Node);

// Superposes the results of their load cases into every combination of the model (in list
// order) and computes their extremes. A combination without terms, or with a switch off, keeps
// that set empty. The first term's load case fixes the sizes of the arrays; a load case with
// shorter arrays adds only what it has.
void SpoctiKombinace(TDSData& Model);

// Registers the combination class with the object stream, once.
void RegisterCombinationClasses();

}  // namespace velt::plate
