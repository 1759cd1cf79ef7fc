#pragma once
// The envelopes of the plate's combinations: for every result at every mesh node, reaction slot
// and beam point the smallest (or largest) value that any combination's service (or extreme) set
// gives, with the number of that combination. Every envelope starts from 0, so a minimum never
// exceeds 0, a maximum never falls below it, and location 0 marks a value no combination passed.
// The principal values and both angles are enveloped like the other components. The model owns
// four: the minimum and maximum of the service sets, then of the extreme sets.
//
// Used on the main thread only.

#include "DS_Kombinace.h"
#include "DS_ZatStav.h"
#include "FClasses.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velt::plate {

class TDSData;

template <std::size_t N>
struct TLoc {
  std::int32_t V[N] = {};
};

class TDSObalka : public TVeltObject {
  VELT_CLASS(TDSObalka)
  TDSObalka() = default;
  TDSObalka(TDSData* AModel, std::int32_t AMaximum, std::int32_t ASada);

  static constexpr std::int32_t kVersion = 1;

  // Versions 0 (without locations) and 1; Store always writes version 1.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  void SetData(TDSData* AModel, std::int32_t AMaximum, std::int32_t ASada);
  void SmazVysledky();
  // With Stav 1: the 14 extremes starting from 0 and the line-reaction maxima of the model's
  // supported lines from the envelope's reactions.
  void SpoctiExtremy();

  // Element reads; an index outside an array raises std::out_of_range. A node without a reaction
  // slot is internal error "DS_Data" 25 (values) or 71 (locations).
  TUzlDef GetUzlDef(std::int32_t Node) const { return Values.NodeDeformations.at(Index(Node)); }
  TUzlSily GetUzlSily(std::int32_t Node) const { return Values.NodeForces.at(Index(Node)); }
  double GetUzlKN(std::int32_t Node) const { return Values.ContactStress.at(Index(Node)); }
  TReakce GetReakce(std::int32_t Node) const;
  TLoc<3> GetUzlDefLoc(std::int32_t Node) const { return NodeDeformationLocs.at(Index(Node)); }
  TLoc<10> GetUzlSilyLoc(std::int32_t Node) const { return NodeForceLocs.at(Index(Node)); }
  TLoc<1> GetUzlKNLoc(std::int32_t Node) const { return ContactStressLocs.at(Index(Node)); }
  TLoc<3> GetReakceLoc(std::int32_t Node) const;

  // The envelope at a point of the element given or (-1) found there, from the combinations'
  // values interpolated at the point (all ten force components interpolated); zeros and number 0
  // outside the mesh. A selector outside 0 and 1 is internal error "DS_Data" 72 / 73 (74 / 75 for
  // the forces).
  void DeformaceVBode(const TXYPt& P, std::int32_t Element, double Out[3], std::int32_t Numbers[3]) const;
  void SilyVBode(const TXYPt& P, std::int32_t Element, double Out[10], std::int32_t Numbers[10]) const;
  double KontNapVBode(const TXYPt& P, std::int32_t Element, std::int32_t& Number) const;

  std::int32_t Maximum = 0;  // 0 minimum, 1 maximum; not stored
  std::int32_t Sada = 0;     // 0 service sets, 1 extreme sets; not stored
  // The enveloped values with their extremes and line-reaction maxima.
  TDSResultSet Values;
  std::vector<TLoc<3>> NodeDeformationLocs;
  std::vector<TLoc<10>> NodeForceLocs;
  std::vector<TLoc<3>> ReactionLocs;
  std::vector<TLoc<1>> ContactStressLocs;
  std::vector<std::vector<TLoc<3>>> BeamForceLocs;
  std::int32_t Stav = 0;
  TDSData* Model = nullptr;  // not owned, not stored

 private:
  static std::size_t Index(std::int32_t Node);
  std::int32_t Slot(std::int32_t Node, int Error) const;
  // Interpolates Count components of Value at P over every combination of the envelope's set
  // whose array (of SizeOf entries) reaches the element's corners.
  template <std::size_t Count, class Size, class Get>
  void AtPoint(const TXYPt& P, std::int32_t Element, double* Out, std::int32_t* Numbers, int SelectorError,
               int ModeError, Size SizeOf, Get Value) const;
};

// Computes the model's four envelopes from its combinations; a model without results leaves them
// empty.
void SpoctiObalky(TDSData& Model);

void RegisterEnvelopeClasses();

}  // namespace velt::plate
