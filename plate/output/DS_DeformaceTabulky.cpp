/*
 * Builds the deformation tables as fixed-width text lines. The node and raster writers go through
 * the blocks of the chosen source, open each with its caption and ruled heading, and print one row
 * per point; the extremes writer leaves the walk to WriteExtremesParts and supplies the rows of
 * one block. Quantity index 0 to 2 ties everything together: it picks the name, the unit, the
 * value in V and the record in the extremes. Envelope blocks take their own path throughout, since
 * their rows carry no extreme marks.
 */
#include "DS_DeformaceTabulky.h"

#include "DS_Const.h"
#include "DS_LineValues.h"
#include "DS_Units.h"
#include "DS_VysledkyTexts.h"
#include "DS_VystupyBloky.h"
#include "DS_Vystupy.h"

#include <array>
#include <string>

namespace velt::plate {

namespace {

// Keeps the address of DefVystupyTextBase rather than its value, so a base assigned after the
// first call still counts.
const TBlockTexts& Texts() {
  static const TBlockTexts texts{&DefVystupyTextBase, 5, 17, 18, 19, 27, 28, 6, 7};
  return texts;
}
std::string Text(std::int32_t N) { return Texts().Text(N); }

// Index 0 is the deflection; 1 and 2 are rotations and share a unit.
units::IFU_Base* QuantityUnit(std::size_t Q) { return Q == 0 ? DeflectionUnit() : ResultRotationUnit(); }
std::string Quantity(std::size_t Q) { return PlateQuantityText(static_cast<std::int32_t>(Q), 0); }
std::string Heading(std::size_t Q, std::int32_t Width) {
  return AlignRight(Quantity(Q) + " [" + SymbolOf(QuantityUnit(Q)) + "]", Width);
}
std::string CoordinateHeading(const char* Axis, std::int32_t Width) {
  return AlignRight(std::string(Axis) + " [" + SymbolOf(LengthUnit()) + "]", Width);
}
std::string Length(double V) { return FormatIn(LengthUnit(), V); }
std::string Value(std::size_t Q, double V) { return FormatIn(QuantityUnit(Q), V); }

// Matches a raster row: 17 + 17 for the coordinates, 3 * 15 for the quantities and a closing blank
// make 80. Change the widths and the rule together.
constexpr std::size_t kWideRule = 80;
// The extremes row adds up the same way: 19 + 16 + 3 * 11 + 1 = 69.
constexpr std::size_t kExtremesRule = 69;

std::vector<TResultBlock> Blocks(const TDSData& Model, TResultSource Source) { return SourceBlocks(Model, Texts(), Source); }

std::int32_t NodeTitle(TResultSource Source) {
  return Source == TResultSource::LoadCases ? 4 : Source == TResultSource::Combinations ? 16 : 26;
}
std::int32_t RasterTitle(TResultSource Source) {
  return Source == TResultSource::LoadCases ? 14 : Source == TResultSource::Combinations ? 20 : 29;
}

// The legend is left out for envelopes, whose rows have a blank where the mark would stand.
void OpenBlock(report::IVeltVystup& Out, const TResultBlock& Block) {
  WriteBlockCaption(Out, Block.Caption);
  if (!Block.IsEnvelope()) AddLine(Out, LegendLine(Texts()));
}

}  // namespace

void WriteDeformationNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(NodeTitle(Source)));
  const std::string heading = Text(8) + CoordinateHeading("X", 12) + " " + CoordinateHeading("Y", 12) + " " +
                              Heading(0, 12) + " " + Heading(1, 12) + " " + Heading(2, 12) + " ";
  for (const TResultBlock& block : Blocks(Model, Source)) {
    OpenBlock(Out, block);
    AddLine(Out, Rule(kWideRule));
    AddLine(Out, heading);
    AddLine(Out, Rule(kWideRule));
    for (std::size_t i = 0; i < Model.MeshPoints.size(); ++i) {
      const TXYPt& p = Model.MeshPoints[i];
      // One index serves both lists, so Deformations must hold an entry for every mesh point, in
      // the same order. The printed number is one higher.
      const TUzlDef& d = block.Deformations->at(i);
      const std::string number = std::to_string(i + 1);
      std::string line;
      if (block.IsEnvelope()) {
        // The trailing blank inside each aligned field stands in for the mark. X still ends in
        // column 27 as in the other layout: 1 + 8 + 5 + 1 + 13 = 28, the last being blank.
        line = " " + AlignRight(number, 8) + "     " + " " + AlignRight(Length(p.X) + " ", 13) + " " +
               AlignRight(Length(p.Y) + " ", 12);
        for (std::size_t q = 0; q < 3; ++q) line += " " + AlignRight(Value(q, d.V[q]) + " ", 12);
        line += " ";
      } else {
        const auto index = static_cast<std::int32_t>(i);
        line = " " + AlignCenter(number, 13) + " " + AlignRight(Length(p.X), 12) + " " + AlignRight(Length(p.Y), 12);
        // The mark is joined to the value before aligning, so it uses up part of the 12 characters
        // and does not push later columns aside.
        for (std::size_t q = 0; q < 3; ++q)
          line += " " + AlignRight(Value(q, d.V[q]) + Marker(index, (*block.Extremes)[q]), 12);
      }
      AddLine(Out, line);
    }
  }
}

void WriteDeformationRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(RasterTitle(Source)));
  const std::string heading = " " + CoordinateHeading("X", 16) + " " + CoordinateHeading("Y", 16) + " " +
                              Heading(0, 14) + " " + Heading(1, 14) + " " + Heading(2, 14) + " ";
  // The points depend on the model alone, so one list serves all blocks, and a position in it
  // identifies the point in the marking below.
  const std::vector<TRasterPoint> points = RasterPoints(Model);
  for (const TResultBlock& block : Blocks(Model, Source)) {
    OpenBlock(Out, block);
    AddLine(Out, Rule(kWideRule));
    AddLine(Out, heading);
    AddLine(Out, Rule(kWideRule));
    // Hides where the three values come from: an envelope fills them in itself, other blocks have
    // them worked out from the node deformations and the point's element. The numbers array is
    // there because the envelope call takes it; the table does not print it.
    const auto at = [&](const TRasterPoint& P) {
      std::array<double, 3> v{};
      if (block.IsEnvelope()) {
        std::int32_t numbers[3] = {0, 0, 0};
        block.Envelope->DeformaceVBode(P.Point, P.Element, v.data(), numbers);
      } else {
        const TUzlDef d = DeformationsAtPoint(Model, P.Point, *block.Deformations, P.Element);
        v = {d.V[0], d.V[1], d.V[2]};
      }
      return v;
    };
    std::array<TMinMaxRec, 3> extremes{};
    // The block's own extremes are indexed by mesh node, so they cannot mark raster rows. These
    // are indexed by raster point and must be complete before the first row is written. For an
    // envelope they stay zeroed and unread.
    if (!block.IsEnvelope()) extremes = RasterExtremes<3>(points, at);
    for (std::size_t p = 0; p < points.size(); ++p) {
      const std::array<double, 3> v = at(points[p]);
      std::string line = " " + AlignRight(Length(points[p].Point.X), 16) + " " + AlignRight(Length(points[p].Point.Y), 16);
      for (std::size_t q = 0; q < 3; ++q) {
        const char* mark = block.IsEnvelope() ? " " : Marker(static_cast<std::int32_t>(p), extremes[q]);
        line += " " + AlignRight(Value(q, v[q]) + mark, 14);
      }
      AddLine(Out, line + " ");
    }
  }
}

void WriteDeformationExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations) {
  const std::string heading = " " + AlignCenter(Text(Combinations ? 25 : 21), 18) + " " + AlignCenter(Text(22), 15) +
                              " " + CoordinateHeading("X", 10) + " " + CoordinateHeading("Y", 10) + " " +
                              AlignRight(Text(23), 10) + " ";
  // The callback writes six rows per block: maximum, then minimum, for each of the three
  // quantities.
  WriteExtremesParts(Out, Model, Texts(), Combinations, 15, 24, kExtremesRule, heading, [&](const TResultBlock& Block) {
    // Cleared after the first row, so the block's name stands once at the top of its six rows.
    bool first = true;
    for (std::size_t q = 0; q < 3; ++q) {
      const std::string bracket = (q == 0 ? "  [" : " [") + SymbolOf(QuantityUnit(q)) + "]";
      const TMinMaxRec& e = (*Block.Extremes)[q];
      for (const bool maximum : {true, false}) {
        // The extreme's index is a mesh node index, used for both the coordinates and the value. A
        // negative one would turn into a huge size_t, which at() refuses.
        const auto k = static_cast<std::size_t>(maximum ? e.MaxIndex : e.MinIndex);
        const TXYPt& p = Model.MeshPoints.at(k);
        const std::string label = (maximum ? " Max " : " Min ") + Quantity(q) + bracket;
        std::string line = " " + AlignCenter(first ? Block.Name : std::string(), 18) + " " + AlignLeft(label, 15) + " " +
                           AlignRight(Length(p.X), 10) + " " + AlignRight(Length(p.Y), 10) + " " +
                           AlignRight(Value(q, Block.Deformations->at(k).V[q]), 10);
        if (first) line += " ";
        AddLine(Out, line);
        first = false;
      }
    }
  });
}

}  // namespace velt::plate
