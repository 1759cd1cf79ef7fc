/*
 * Turns the model's load cases, combinations and envelopes into one common block form, so that a
 * table can write them with the same code. The block functions walk the model's lists, skip what
 * does not qualify and fill each block with a caption and pointers to the result arrays; Reaction
 * goes back to the source object instead. The remaining helpers write captions, legends and the
 * frame of the extremes tables, and collect the raster points. Blocks own none of the results, so
 * the model must outlive them and stay unchanged while they are in use.
 */
#include "DS_VystupyBloky.h"

#include "DS_Rastr.h"
#include "KVTypes.h"

namespace velt::plate {

// Base points at the variable that registration fills, so it is read at each call and a
// TBlockTexts may be set up before the unit has its base.
std::string TBlockTexts::Text(std::int32_t N) const { return UnitText(Base ? *Base : 0, N); }

namespace {

TResultBlock CombinationBlock(const TDSKombinace& Combination, const TBlockTexts& Texts, bool Extreme) {
  // A reference, not a copy: the addresses taken below point into the combination itself and must
  // not outlive it.
  const TDSResultSet& set = Extreme ? Combination.Extreme : Combination.Service;
  TResultBlock block;
  block.Kind = TBlockKind::Combination;
  block.Name = Combination.Name;
  block.Extreme = Extreme;
  // Combination 3 named "Wind" gives the unit's text, then "3: Wind - " and the word for the
  // variant.
  block.Caption = Texts.Text(Texts.Combination) + std::to_string(Combination.Number) + ": " + Combination.Name +
                  " - " + Texts.Variant(Extreme);
  block.Deformations = &set.NodeDeformations;
  block.Forces = &set.NodeForces;
  block.Reactions = &set.Reactions;
  block.ContactStress = &set.ContactStress;
  block.BeamForces = &set.BeamForces;
  block.Extremes = &set.Extremes;
  block.Combination = &Combination;
  return block;
}

const TDSKombinace* CombinationAt(const TDSData& Model, std::int32_t Index) {
  // The cast gives null for an entry of another type, and the callers skip it.
  return dynamic_cast<const TDSKombinace*>(Model.Combinations->GetKombinace(Index));
}

}  // namespace

TReakce TResultBlock::Reaction(std::int32_t MeshNode) const {
  // The source pointers decide, not Kind. A block with neither envelope nor combination must have
  // Case set, since it is dereferenced unchecked; a default-made block does not qualify.
  if (Envelope) return Envelope->GetReakce(MeshNode);
  if (Combination) return Extreme ? Combination->GetReakceExtremni(MeshNode) : Combination->GetReakceProvozni(MeshNode);
  return LoadCaseReaction(*Case, MeshNode);
}

std::vector<TResultBlock> LoadCaseBlocks(const TDSData& Model, const TBlockTexts& Texts) {
  std::vector<TResultBlock> blocks;
  if (!Model.LoadCases) return blocks;
  // The list gives its own bounds and the last index is included, so do not assume that it starts
  // at zero.
  for (std::int32_t i = Model.LoadCases->GetBaseIndex(); i <= Model.LoadCases->GetLastIndex(); ++i) {
    const auto* c = dynamic_cast<const TDSZatStav*>(Model.LoadCases->GetZatStav(i));
    if (!c) continue;
    TResultBlock block;
    block.Kind = TBlockKind::LoadCase;
    block.Name = c->Name;
    block.Caption = Texts.Text(Texts.LoadCase) + std::to_string(c->Number) + ": " + c->Name;
    block.Deformations = &c->NodeDeformations;
    block.Forces = &c->NodeForces;
    block.Reactions = &c->Reactions;
    block.ContactStress = &c->ContactStress;
    block.BeamForces = &c->BeamForces;
    block.Extremes = &c->Extremes;
    block.Case = c;
    blocks.push_back(std::move(block));
  }
  return blocks;
}

std::vector<TResultBlock> CombinationBlocks(const TDSData& Model, const TBlockTexts& Texts) {
  std::vector<TResultBlock> blocks;
  if (!Model.Combinations) return blocks;
  for (std::int32_t i = Model.Combinations->GetBaseIndex(); i <= Model.Combinations->GetLastIndex(); ++i) {
    const TDSKombinace* c = CombinationAt(Model, i);
    if (!c) continue;
    // A combination built both ways gives two neighbouring blocks, and one built neither way gives
    // none.
    if (c->BuildAsOperational) blocks.push_back(CombinationBlock(*c, Texts, false));
    if (c->BuildAsExtremal) blocks.push_back(CombinationBlock(*c, Texts, true));
  }
  return blocks;
}

std::vector<TResultBlock> CombinationVariantBlocks(const TDSData& Model, const TBlockTexts& Texts, bool Extreme) {
  std::vector<TResultBlock> blocks;
  if (!Model.Combinations) return blocks;
  for (std::int32_t i = Model.Combinations->GetBaseIndex(); i <= Model.Combinations->GetLastIndex(); ++i) {
    const TDSKombinace* c = CombinationAt(Model, i);
    if (c && (Extreme ? c->BuildAsExtremal : c->BuildAsOperational)) blocks.push_back(CombinationBlock(*c, Texts, Extreme));
  }
  return blocks;
}

std::vector<TResultBlock> EnvelopeBlocks(const TDSData& Model, const TBlockTexts& Texts) {
  std::vector<TResultBlock> blocks;
  // Maximum before minimum, service sets before extreme sets.
  for (const auto& [maximum, extreme] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
    const TDSObalka* found = nullptr;
    for (const auto& e : Model.Envelopes)
      if (e && (e->Maximum != 0) == maximum && (e->Sada != 0) == extreme) found = e.get();
    // Only the envelope found is tested: if its Stav is not 1 the block is left out, even when an
    // earlier one of the same kind would pass.
    if (!found || found->Stav != 1) continue;
    TResultBlock block;
    block.Kind = TBlockKind::Envelope;
    block.Extreme = extreme;
    block.Maximum = maximum;
    block.Caption = Texts.Text(maximum ? Texts.Maximum : Texts.Minimum) + " - " + Texts.Variant(extreme);
    block.Deformations = &found->Values.NodeDeformations;
    block.Forces = &found->Values.NodeForces;
    block.Reactions = &found->Values.Reactions;
    block.ContactStress = &found->Values.ContactStress;
    block.BeamForces = &found->Values.BeamForces;
    // Name and Extremes stay unset for an envelope, so code that marks largest and smallest values
    // must check Extremes first.
    block.Envelope = found;
    blocks.push_back(std::move(block));
  }
  return blocks;
}

std::vector<TResultBlock> SourceBlocks(const TDSData& Model, const TBlockTexts& Texts, TResultSource Source) {
  switch (Source) {
    case TResultSource::LoadCases: return LoadCaseBlocks(Model, Texts);
    case TResultSource::Combinations: return CombinationBlocks(Model, Texts);
    case TResultSource::Envelopes: return EnvelopeBlocks(Model, Texts);
  }
  // Reached only for a value outside the enumeration; the table then has no blocks.
  return {};
}

std::string Bracketed(units::IFU_Base* Unit) { return "[" + SymbolOf(Unit) + "]"; }

const char* Marker(std::int32_t Index, const TMinMaxRec& Extreme) {
  // The maximum is tested first, so where both fall on one index, as with a single raster point,
  // the mark is "M".
  if (Index == Extreme.MaxIndex) return "M";
  if (Index == Extreme.MinIndex) return "m";
  return " ";
}

void SetHeading(report::IVeltVystup& Out, bool On) { com::OleCheck(Out.SetHeadingStyle(On)); }

void WriteBlockCaption(report::IVeltVystup& Out, const std::string& Caption) {
  AddLine(Out);
  SetHeading(Out, true);
  AddLine(Out, Caption);
  SetHeading(Out, false);
}

std::string LegendLine(const TBlockTexts& Texts) {
  return "( M = " + Texts.Text(Texts.LegendMax) + ",  m = " + Texts.Text(Texts.LegendMin) + " )";
}

std::string Rule(std::size_t Width) { return std::string(Width, '-'); }

void WriteExtremesParts(report::IVeltVystup& Out, const TDSData& Model, const TBlockTexts& Texts, bool Combinations,
                        std::int32_t LoadCaseTitle, std::int32_t CombinationTitle, std::size_t RuleWidth,
                        const std::string& Heading, const std::function<void(const TResultBlock&)>& Lines) {
  // Writes the complete frame even when Blocks is empty, so a model without load cases still gets
  // the title, heading and rules.
  const auto part = [&](const std::string& Title, const std::vector<TResultBlock>& Blocks) {
    AddLine(Out);
    WriteSectionTitle(Out, Title);
    AddLine(Out, Rule(RuleWidth));
    AddLine(Out, Heading);
    AddLine(Out, Rule(RuleWidth));
    for (const TResultBlock& block : Blocks) Lines(block);
  };
  if (!Combinations) {
    part(Texts.Text(LoadCaseTitle), LoadCaseBlocks(Model, Texts));
    return;
  }
  for (const bool extreme : {false, true}) {
    const std::vector<TResultBlock> blocks = CombinationVariantBlocks(Model, Texts, extreme);
    // Unlike the load-case part, a variant that no combination is built in leaves no trace, not
    // even its title.
    if (!blocks.empty()) part(Texts.Text(CombinationTitle) + " - " + Texts.Variant(extreme), blocks);
  }
}

std::vector<TRasterPoint> RasterPoints(const TDSData& Model) {
  std::vector<TRasterPoint> points;
  // A model without a raster gives an empty list, for which RasterExtremes never calls its value
  // function.
  if (!Model.Raster || !Model.Raster->RasterPoints) return points;
  const TXYPtList& list = *Model.Raster->RasterPoints;
  const TLongintList* elements = Model.Raster->RasterElements.get();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    TRasterPoint p;
    p.Point = list.GetPoint(i);
    // A point without its element is looked up in the mesh.
    p.Element = elements && elements->ValidIndex(i) ? elements->GetValue(i) : -1;
    // Positions in the result count from zero whatever the list's base index, and the indices
    // RasterExtremes stores are these positions.
    points.push_back(p);
  }
  return points;
}

}  // namespace velt::plate
