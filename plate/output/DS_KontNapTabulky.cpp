/*
 * Prints the contact stress tables as fixed-width text. The node and raster writers turn every
 * point of a block into an entry string first and then let WritePairs put two on a line, so an
 * entry's width must stay constant for the right half to line up. The extremes writer passes
 * WriteExtremesParts a callback that prints two rows per block. In the raster table NaN means that
 * a point has no stress.
 */
#include "DS_KontNapTabulky.h"

#include "DS_Const.h"
#include "DS_LineValues.h"
#include "DS_Units.h"
#include "DS_VysledkyTexts.h"
#include "DS_Vystupy.h"

#include <cmath>
#include <optional>
#include <string>

namespace velt::plate {

namespace {

// Holds the address of KontNapVystupyTextBase, so the base may be assigned after the first call.
const TBlockTexts& Texts() {
  static const TBlockTexts texts{&KontNapVystupyTextBase, 5, 15, 16, 17, 25, 26, 6, 7};
  return texts;
}
std::string Text(std::int32_t N) { return Texts().Text(N); }
// Text number 11 and index 13 in a block's extremes both mean the contact stress; the two
// numberings are separate.
std::string Sigma() { return PlateQuantityText(11, 0); }
std::string Length(double V) { return FormatIn(LengthUnit(), V); }
std::string Stress(double V) { return FormatIn(ContactStressUnit(), V); }

// Entries two to a line, the second after Gap.
void WritePairs(report::IVeltVystup& Out, const std::vector<std::string>& Entries, const std::string& Gap) {
  for (std::size_t i = 0; i < Entries.size(); i += 2)
    AddLine(Out, i + 1 < Entries.size() ? Entries[i] + Gap + Entries[i + 1] : Entries[i]);
}

std::string SplitRule(std::size_t Half, std::size_t Gap) { return Rule(Half) + std::string(Gap, ' ') + Rule(Half); }

}  // namespace

void WriteContactStressNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(Source == TResultSource::LoadCases ? 4 : Source == TResultSource::Combinations ? 14 : 24));
  const std::string xy = "       X         Y  ";
  const std::string heading = Text(8) + xy + AlignRight(Sigma(), 9) + std::string(8, ' ') + Text(8) + xy +
                              AlignRight(Sigma(), 9);
  const std::string l = AlignRight(Bracketed(LengthUnit()), 9);
  const std::string s = AlignRight(Bracketed(ContactStressUnit()), 10);
  const std::string units = Text(9) + l + " " + l + " " + s + Text(10) + l + " " + l + " " + s + " ";
  // 37 + 6 puts the right half of the rule at offset 43, where the second entry also starts: 36
  // characters of entry and a gap of 7.
  const std::string rule = SplitRule(37, 6);
  for (const TResultBlock& block : SourceBlocks(Model, Texts(), Source)) {
    WriteBlockCaption(Out, block.Caption);
    if (!block.IsEnvelope()) AddLine(Out, LegendLine(Texts()));
    AddLine(Out, rule);
    AddLine(Out, heading);
    AddLine(Out, units);
    AddLine(Out, rule);
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < Model.MeshPoints.size(); ++i) {
      const TXYPt& p = Model.MeshPoints[i];
      // An envelope takes the blank without its Extremes being touched.
      const char* mark = block.IsEnvelope() ? " " : Marker(static_cast<std::int32_t>(i), (*block.Extremes)[13]);
      entries.push_back(" " + AlignRight(std::to_string(i + 1), 4) + " " + AlignRight(Length(p.X), 9) + " " +
                        AlignRight(Length(p.Y), 9) + " " + AlignRight(Stress(block.ContactStress->at(i)) + mark, 10));
    }
    WritePairs(Out, entries, std::string(7, ' '));
  }
}

void WriteContactStressRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(Source == TResultSource::LoadCases ? 12 : Source == TResultSource::Combinations ? 18 : 27));
  const std::string xy = "         X          Y  ";
  const std::string heading = xy + AlignRight(Sigma(), 9) + std::string(14, ' ') + xy + AlignRight(Sigma(), 9);
  const std::string l = AlignRight(Bracketed(LengthUnit()), 10);
  const std::string s = AlignRight(Bracketed(ContactStressUnit()), 10);
  const std::string units = " " + l + " " + l + " " + s + std::string(14, ' ') + l + " " + l + " " + s + " ";
  // 34 + 12 + 34 makes 80, the same as two raster entries of 33 characters with their gap of 14.
  const std::string rule = SplitRule(34, 12);
  const std::vector<TRasterPoint> points = RasterPoints(Model);
  // Only the load-case table marks its extremes.
  const bool marked = Source == TResultSource::LoadCases;
  for (const TResultBlock& block : SourceBlocks(Model, Texts(), Source)) {
    WriteBlockCaption(Out, block.Caption);
    if (marked) AddLine(Out, LegendLine(Texts()));
    AddLine(Out, rule);
    AddLine(Out, heading);
    AddLine(Out, units);
    AddLine(Out, rule);
    std::vector<double> values;
    for (const TRasterPoint& p : points) {
      std::int32_t number = 0;
      // The envelope also hands back a number, which this table does not print. Values keep the
      // order of the points, so one index serves the value, the mark and the entry.
      values.push_back(block.IsEnvelope() ? block.Envelope->KontNapVBode(p.Point, p.Element, number)
                                          : ContactStressAtPoint(Model, p.Point, *block.ContactStress, p.Element));
    }
    // The extremes over the points that have a value.
    std::optional<TMinMaxRec> extremes;
    if (marked)
      for (std::size_t i = 0; i < values.size(); ++i) {
        // NaN compares false with everything, so as a starting value it would stay maximum and
        // minimum to the end.
        if (std::isnan(values[i])) continue;
        const auto index = static_cast<std::int32_t>(i);
        // The first real value starts as both extremes, which avoids an invented starting limit.
        if (!extremes) {
          extremes = TMinMaxRec{values[i], index, values[i], index};
          continue;
        }
        // Strict comparisons keep the earliest of equal values: for NaN, 3, 5, 3 the maximum is at
        // index 2 and the minimum stays at index 1.
        if (values[i] > extremes->Max) {
          extremes->Max = values[i];
          extremes->MaxIndex = index;
        }
        if (values[i] < extremes->Min) {
          extremes->Min = values[i];
          extremes->MinIndex = index;
        }
      }
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < points.size(); ++i) {
      std::string entry = " " + AlignRight(Length(points[i].Point.X), 10) + " " + AlignRight(Length(points[i].Point.Y), 10);
      if (std::isnan(values[i])) {
        // Eleven characters, as many as the blank and the 10-wide value in the other branch, so
        // the right-hand entry does not shift.
        entry += "        -  ";
      } else {
        // Without extremes, as in combination and envelope tables, a blank takes the mark's place
        // and the width is unchanged.
        const char* mark = extremes ? Marker(static_cast<std::int32_t>(i), *extremes) : " ";
        entry += " " + AlignRight(Stress(values[i]) + mark, 10);
      }
      entries.push_back(entry);
    }
    WritePairs(Out, entries, std::string(14, ' '));
  }
}

void WriteContactStressExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations) {
  const std::string length = Bracketed(LengthUnit());
  const std::string heading = " " + AlignCenter(Text(Combinations ? 23 : 19), 18) + " " + AlignCenter(Text(20), 17) +
                              " " + AlignRight("X " + length, 10) + " " + AlignRight("Y " + length, 10) + " " +
                              AlignRight(Text(21), 10) + " ";
  // The rule length 71 is the heading's width: 19 + 18 + 3 * 11 + 1. A change to a column has to
  // be made in the heading, the rows and this number.
  WriteExtremesParts(Out, Model, Texts(), Combinations, 11, 22, 71, heading, [&](const TResultBlock& Block) {
    const TMinMaxRec& e = (*Block.Extremes)[13];
    for (const bool maximum : {true, false}) {
      // The index points to a mesh node and is used for both position and stress; at() raises if
      // it lies outside either list.
      const auto k = static_cast<std::size_t>(maximum ? e.MaxIndex : e.MinIndex);
      const TXYPt& p = Model.MeshPoints.at(k);
      const std::string label = (maximum ? " Max " : " Min ") + Sigma() + Bracketed(ContactStressUnit());
      // The name and the closing blank go with the maximum row, which comes first, so the minimum
      // row below it reads as part of the same block.
      AddLine(Out, " " + AlignCenter(maximum ? Block.Name : std::string(), 18) + " " + AlignLeft(label, 17) + " " +
                       AlignRight(Length(p.X), 10) + " " + AlignRight(Length(p.Y), 10) + " " +
                       AlignRight(Stress(Block.ContactStress->at(k)), 10) + (maximum ? " " : ""));
    }
  });
}

}  // namespace velt::plate
