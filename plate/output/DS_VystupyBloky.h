#pragma once
// What the result tables of the plate report share: the blocks a table writes one after another
// (every load case, every combination in its service and extreme variants, the computed
// envelopes), each with its caption and the arrays and extremes it reads; the unit symbols and
// number formats of the columns; the "M"/"m" markers of the largest and the smallest value; and
// the captions, legend and rules that open a block.
//
// Nothing here changes the model. Every call on the output is checked: a failing one raises
// com::ComError, which ends the table with the lines written so far.

#include "DS_Data.h"
#include "DS_Kombinace.h"
#include "DS_Obalka.h"
#include "DS_Vystupy.h"
#include "DS_ZatStav.h"
#include "PhysUnits.h"
#include "VeltVystup.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt::plate {

// The numbers of one report-text unit that the block captions and the legend use.
struct TBlockTexts {
  const std::int32_t* Base = nullptr;
  std::int32_t LoadCase = 0;     // in front of a load case's number
  std::int32_t Combination = 0;  // in front of a combination's number
  std::int32_t Operational = 0;  // the service variant (without the load-case factors)
  std::int32_t Extremal = 0;     // the extreme variant (with the factors)
  std::int32_t Maximum = 0;      // caption word of a maximum envelope
  std::int32_t Minimum = 0;      // caption word of a minimum envelope
  std::int32_t LegendMax = 0;    // the meaning of "M"
  std::int32_t LegendMin = 0;    // the meaning of "m"

  std::string Text(std::int32_t N) const;
  std::string Variant(bool Extreme) const { return Text(Extreme ? Extremal : Operational); }
};

enum class TBlockKind { LoadCase, Combination, Envelope };
// The blocks a table writes: every load case, every combination variant or every envelope.
enum class TResultSource { LoadCases, Combinations, Envelopes };

// One block of a result table: a load case, one variant of a combination or one envelope.
struct TResultBlock {
  TBlockKind Kind = TBlockKind::LoadCase;
  std::string Caption;
  std::string Name;  // the load case's or the combination's name
  bool Extreme = false;   // the combination's variant or the envelope's set
  bool Maximum = false;   // an envelope of the largest values
  const std::vector<TUzlDef>* Deformations = nullptr;
  const std::vector<TUzlSily>* Forces = nullptr;
  const std::vector<TReakce>* Reactions = nullptr;
  const std::vector<double>* ContactStress = nullptr;
  const std::vector<std::vector<TLinSila>>* BeamForces = nullptr;
  const std::array<TMinMaxRec, 14>* Extremes = nullptr;  // nil for an envelope
  const TDSObalka* Envelope = nullptr;
  const TDSZatStav* Case = nullptr;             // for a load case
  const TDSKombinace* Combination = nullptr;    // for a combination

  // The reaction at a mesh node by the source's own accessor (each raises its internal error for
  // a mesh node without a reaction slot).
  TReakce Reaction(std::int32_t MeshNode) const;

  bool IsEnvelope() const { return Kind == TBlockKind::Envelope; }
};

// Every load case in list order.
std::vector<TResultBlock> LoadCaseBlocks(const TDSData& Model, const TBlockTexts& Texts);
// Every combination in list order: its service block when it is built as one, then its extreme
// block when it is built as one.
std::vector<TResultBlock> CombinationBlocks(const TDSData& Model, const TBlockTexts& Texts);
// The combinations built in one variant, in list order.
std::vector<TResultBlock> CombinationVariantBlocks(const TDSData& Model, const TBlockTexts& Texts, bool Extreme);
// The blocks of a source.
std::vector<TResultBlock> SourceBlocks(const TDSData& Model, const TBlockTexts& Texts, TResultSource Source);
// The envelopes computed, in the order maximum and minimum of the service sets, then of the
// extreme sets.
std::vector<TResultBlock> EnvelopeBlocks(const TDSData& Model, const TBlockTexts& Texts);

// "[" + the unit's symbol + "]".
std::string Bracketed(units::IFU_Base* Unit);

// "M" at the index of the maximum, otherwise "m" at the index of the minimum, otherwise " ".
const char* Marker(std::int32_t Index, const TMinMaxRec& Extreme);

// The heading style on or off, checked.
void SetHeading(report::IVeltVystup& Out, bool On);
// An empty line, then the caption as a heading.
void WriteBlockCaption(report::IVeltVystup& Out, const std::string& Caption);
// "( M = ...,  m = ... )".
std::string LegendLine(const TBlockTexts& Texts);
std::string Rule(std::size_t Width);

// The frame of an extremes table: for load cases one part under the title LoadCaseTitle, for
// combinations one part per variant that some combination is built in (service first) under
// CombinationTitle + " - " + the variant. A part is an empty line, its title, a rule, the
// heading, the rule again and the lines of each of its blocks.
void WriteExtremesParts(report::IVeltVystup& Out, const TDSData& Model, const TBlockTexts& Texts, bool Combinations,
                        std::int32_t LoadCaseTitle, std::int32_t CombinationTitle, std::size_t RuleWidth,
                        const std::string& Heading, const std::function<void(const TResultBlock&)>& Lines);

// The raster points of the model: positions with the mesh element of each, in index order.
struct TRasterPoint {
  TXYPt Point;
  std::int32_t Element = -1;
};
std::vector<TRasterPoint> RasterPoints(const TDSData& Model);

// The extremes over the raster points of Count values each: the first point sets both, later
// points replace them only when strictly larger or smaller. Empty without points.
template <std::size_t Count>
std::array<TMinMaxRec, Count> RasterExtremes(const std::vector<TRasterPoint>& Points,
                                             const std::function<std::array<double, Count>(const TRasterPoint&)>& At) {
  std::array<TMinMaxRec, Count> out{};
  for (std::size_t p = 0; p < Points.size(); ++p) {
    const std::array<double, Count> v = At(Points[p]);
    const auto index = static_cast<std::int32_t>(p);
    for (std::size_t q = 0; q < Count; ++q) {
      if (p == 0 || v[q] > out[q].Max) {
        out[q].Max = v[q];
        out[q].MaxIndex = index;
      }
      if (p == 0 || v[q] < out[q].Min) {
        out[q].Min = v[q];
        out[q].MinIndex = index;
      }
    }
  }
  return out;
}

}  // namespace velt::plate
