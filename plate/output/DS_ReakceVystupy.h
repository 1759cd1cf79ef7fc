#pragma once
// The reaction branch of the plate report tree (results place 4): the node folder (offered
// while a node is supported) with its load-case, combination and envelope tables, and the line
// folder (offered while a line is supported) with its load-case and combination tables; the
// combination and envelope tables only while the model has combinations.
//
// Stored layouts: branch folder version 0; node folder version 1 (its version 0 held no envelope
// leaf, which is made fresh); line folder version 2 (its version 1 held a third leaf for line
// envelopes, which is read and dropped); leaves version 0. Defaults: the envelope leaf
// unticked, the rest ticked.

#include "DS_ReakceTabulky.h"
#include "DS_VystupyRodina.h"

namespace velt::plate {

VELT_PLATE_SOURCE_LEAF(TDSReakceStycZSVystupy, LoadCases, WriteNodeReactionTable)
VELT_PLATE_SOURCE_LEAF(TDSReakceStycKoVystupy, Combinations, WriteNodeReactionTable)
VELT_PLATE_SOURCE_LEAF(TDSReakceStycObKoVystupy, Envelopes, WriteNodeReactionTable)
VELT_PLATE_SOURCE_LEAF(TDSReakceLinZSVystupy, LoadCases, WriteLineReactionTable)
VELT_PLATE_SOURCE_LEAF(TDSReakceLinKoVystupy, Combinations, WriteLineReactionTable)

// What older trees held for the envelopes of the line reactions: read and dropped by the line
// folder, never part of the tree, writes nothing.
class TDSReakceLinObKoVystupy : public TDSVystup {
  VELT_CLASS(TDSReakceLinObKoVystupy)
  std::string Caption() const override { return "Obálky kombinací"; }
  bool Writes() const override { return false; }
};

class TDSReakceStycVystupy : public TDSResultFolder {
  VELT_CLASS(TDSReakceStycVystupy)
  std::string Caption() const override { return "Styčníkové"; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override { return Index == 0 || HasCombinations(Model); }
};

class TDSReakceLinVystupy : public TDSVystup {
  VELT_CLASS(TDSReakceLinVystupy)
  std::string Caption() const override { return "Liniové"; }
  std::int32_t StreamVersion() const override { return 2; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override { return Index == 0 || HasCombinations(Model); }

 protected:
  void LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) override;
};

class TDSReakceVystupy : public TDSVystup {
  VELT_CLASS(TDSReakceVystupy)
  std::string Caption() const override { return "Reakce"; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override;
};

// Registers the branch's classes (with the dropped one) and text unit and puts the branch into
// results place 4; called once by the report tree's install.
void InstallReactionReport();

}  // namespace velt::plate
