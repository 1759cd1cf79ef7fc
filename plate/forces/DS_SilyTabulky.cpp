/*
 * Writes the internal-force tables of the plate report as fixed-width text lines. A table writer
 * builds its heading and unit lines, gets the result blocks of its source from SourceBlocks and
 * writes each block as a caption, headings, a rule and rows. The small helpers at the top tie each
 * number to its unit, and the alignment calls keep the columns in place. Load case and combination
 * blocks bring extreme records, from which Marker chooses the sign after a value; envelope blocks
 * are written without reading them. The two extremes tables hand a lambda that writes the rows of
 * one block to WriteExtremesParts.
 */
#include "DS_SilyTabulky.h"

#include "DS_Const.h"
#include "DS_Linie.h"
#include "DS_LineValues.h"
#include "DS_Units.h"
#include "DS_VysledkyTexts.h"
#include "DS_Vystupy.h"

#include <array>
#include <string>

namespace velt::plate {

const TBlockTexts& ForceBlockTexts() {
  // The base number is given by address, so a value written to SilVystupyTextBase after this
  // object is built still counts. The object is built once, on the first call.
  static const TBlockTexts texts{&SilVystupyTextBase, 5, 18, 19, 20, 47, 48, 6, 7};
  return texts;
}

namespace {

std::string Text(std::int32_t N) { return ForceBlockTexts().Text(N); }
// Standard 0 is only a filler: the quantities asked for here are 3 to 10 and 14 to 16, and the
// names up to 16 do not depend on the design standard.
std::string Name(std::int32_t Quantity) { return PlateQuantityText(Quantity, 0); }
std::string Length(double V) { return FormatIn(LengthUnit(), V); }
std::string Moment(double V) { return FormatIn(ResultMomentUnit(), V); }
std::string Shear(double V) { return FormatIn(ResultShearUnit(), V); }
std::string Angle(double V) { return FormatIn(DirectionUnit(), V); }

std::vector<TResultBlock> Blocks(const TDSData& Model, TResultSource Source) {
  return SourceBlocks(Model, ForceBlockTexts(), Source);
}

// The opening of a node or raster block: caption, the legend where the table has one, a rule.
void OpenBlock(report::IVeltVystup& Out, const std::string& Caption, bool Legend, std::size_t RuleWidth) {
  WriteBlockCaption(Out, Caption);
  if (Legend) AddLine(Out, LegendLine(ForceBlockTexts()));
  AddLine(Out, Rule(RuleWidth));
}

// ---- mx, my, mxy, qx, qy ----

// The five components in column order: quantity numbers 3 to 7, record entries 0 to 4, extreme
// records 3 to 7.
constexpr std::size_t kForceCount = 5;
// Q is a column from 0 to 4, not a quantity number: 0 to 2 are the moments, 3 and 4 the shear
// forces. Unit brackets and values both go through this choice, so they cannot disagree.
units::IFU_Base* ForceUnit(std::size_t Q) { return Q < 3 ? ResultMomentUnit() : ResultShearUnit(); }
// Column 0 gives quantity 3, mx; column 4 gives quantity 7, qy.
std::string ForceName(std::size_t Q) { return Name(static_cast<std::int32_t>(Q) + 3); }
std::string ForceValue(std::size_t Q, double V) { return FormatIn(ForceUnit(Q), V); }

// The column headings after the two coordinates: no space before mx nor before mxy.
std::string ForceHeadings() {
  return AlignRight(ForceName(0), 10) + " " + AlignRight(ForceName(1), 10) + AlignRight(ForceName(2), 10) + " " +
         AlignRight(ForceName(3), 10) + " " + AlignRight(ForceName(4), 10) + " ";
}
std::string ForceUnits() {
  std::string units;
  // Each column is one space and ten characters, the same 11 as in the rows; five columns and the
  // closing space make 56.
  for (std::size_t q = 0; q < kForceCount; ++q) units += " " + AlignRight(Bracketed(ForceUnit(q)), 10);
  return units + " ";
}

// The number of the title's text by source; a source that is neither load cases nor combinations
// takes the envelope title.
std::int32_t ForceNodeTitle(TResultSource S) {
  return S == TResultSource::LoadCases ? 4 : S == TResultSource::Combinations ? 17 : 46;
}
std::int32_t ForceRasterTitle(TResultSource S) {
  return S == TResultSource::LoadCases ? 16 : S == TResultSource::Combinations ? 21 : 49;
}

// ---- m1, m2, alpha, qmax, beta ----

struct TPrincipal {
  // The values of one principal row; Alpha is the direction that goes with M1, Beta the one that
  // goes with QMax.
  double M1 = 0, M2 = 0, Alpha = 0, QMax = 0, Beta = 0;
};
// From mx, my, mxy, qx, qy of a record; the derived entries of the record are not read.
TPrincipal PrincipalOf(const TUzlSily& F) {
  // Entries 0 to 2 are mx, my and mxy, entries 3 and 4 are qx and qy. The results below fill
  // TPrincipal by position, so the order of the calls must follow the order of its fields.
  const double* v = F.V;
  return {PrincipalMoment1(v[0], v[1], v[2]), PrincipalMoment2(v[0], v[1], v[2]), PrincipalDirection(v[0], v[1], v[2]),
          ShearResultant(v[3], v[4]), ShearDirection(v[3], v[4])};
}

// Quantities 8, 9 and 10 are m1, m2 and qmax. The two directions have no quantity number, so their
// headings come from the text unit.
std::string PrincipalHeadings() {
  return AlignRight(Name(8), 10) + " " + AlignRight(Name(9), 10) + AlignRight(Text(26), 10) + " " +
         AlignRight(Name(10), 10) + " " + AlignRight(Text(28), 10) + " ";
}
std::string PrincipalUnits() {
  // m1 and m2 share one unit and the two directions another, so each bracketed text is built once
  // and used twice.
  const std::string m = AlignRight(Bracketed(ResultMomentUnit()), 10);
  const std::string a = AlignRight(Bracketed(DirectionUnit()), 10);
  return " " + m + " " + m + " " + a + " " + AlignRight(Bracketed(ResultShearUnit()), 10) + " " + a + " ";
}

std::int32_t PrincipalNodeTitle(TResultSource S) {
  return S == TResultSource::LoadCases ? 23 : S == TResultSource::Combinations ? 30 : 50;
}
std::int32_t PrincipalRasterTitle(TResultSource S) {
  return S == TResultSource::LoadCases ? 29 : S == TResultSource::Combinations ? 31 : 51;
}

// The rules are as long as the lines they separate. A raster row of forces has 1 + 11 + 1 + 11
// characters for the coordinates, 5 * 11 for the values and a closing space, 80 in all. A change
// of a column width needs a change here too.
constexpr std::size_t kRule = 80;
// The heading of the force extremes: 1 + 18 + 1 + 15, three columns of 1 + 10 and a closing space
// make 69.
constexpr std::size_t kExtremesRule = 69;
// A principal envelope row has 1 + 4 + 5 * 11 + 1 = 61 characters for a node and 5 * 12 + 1 = 61
// for a raster point, so both tables can use this rule.
constexpr std::size_t kEnvelopeRule = 61;

}  // namespace

// Writes one row per mesh node in each block. The heading and unit lines are the same for all
// blocks and are built once before the loop.
void WriteForceNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(ForceNodeTitle(Source)));
  const std::string heading = Text(8) + AlignRight("X", 9) + " " + AlignRight("Y", 9) + ForceHeadings();
  const std::string units = Text(14) + AlignRight(Bracketed(LengthUnit()), 9) + " " +
                            AlignRight(Bracketed(LengthUnit()), 9) + ForceUnits();
  for (const TResultBlock& block : Blocks(Model, Source)) {
    // The envelopes of the extreme sets end their captions with a colon in this table only.
    const std::string caption = block.Caption + (block.IsEnvelope() && block.Extreme ? ":" : "");
    OpenBlock(Out, caption, !block.IsEnvelope(), kRule);
    AddLine(Out, heading);
    AddLine(Out, units);
    AddLine(Out, Rule(kRule));
    for (std::size_t i = 0; i < Model.MeshPoints.size(); ++i) {
      const TXYPt& p = Model.MeshPoints[i];
      // The block's forces run parallel to Model.MeshPoints: record i belongs to node i, which is
      // printed as i + 1.
      const TUzlSily& f = block.Forces->at(i);
      const auto index = static_cast<std::int32_t>(i);
      // An envelope's coordinates end in a blank inside the same width of 9, so their digits stand
      // one place further left than in the other blocks.
      const std::string pad = block.IsEnvelope() ? " " : "";
      std::string line = AlignRight(std::to_string(i + 1), 4) + " " + AlignRight(Length(p.X) + pad, 9) + " " +
                         AlignRight(Length(p.Y) + pad, 9);
      for (std::size_t q = 0; q < kForceCount; ++q) {
        // The condition keeps an envelope block from following block.Extremes. The extreme records
        // of mx to qy start at 3, so column q is compared with record 3 + q, by the node's index
        // from 0 and not by its printed number.
        const char* mark = block.IsEnvelope() ? " " : Marker(index, (*block.Extremes)[3 + q]);
        // The mark is joined to the number before aligning, so it takes its place inside the ten
        // characters and does not widen the column.
        line += " " + AlignRight(ForceValue(q, f.V[q]) + mark, 10);
      }
      AddLine(Out, line);
    }
  }
}

// Differs from the node table in that the values are calculated at the raster points. The extremes
// to mark are therefore looked for among those points too and are not taken from the block.
void WriteForceRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(ForceRasterTitle(Source)));
  const std::string heading = " " + AlignRight("X", 11) + " " + AlignRight("Y", 11) + ForceHeadings();
  const std::string units = " " + AlignRight(Bracketed(LengthUnit()), 11) + " " +
                            AlignRight(Bracketed(LengthUnit()), 11) + ForceUnits();
  const std::vector<TRasterPoint> points = RasterPoints(Model);
  for (const TResultBlock& block : Blocks(Model, Source)) {
    OpenBlock(Out, block.Caption, !block.IsEnvelope(), kRule);
    AddLine(Out, heading);
    AddLine(Out, units);
    AddLine(Out, Rule(kRule));
    // Gives the five components at one raster point. It serves both the search for extremes and
    // the printed rows, so marks and numbers rest on the same calculation.
    const auto at = [&](const TRasterPoint& P) {
      std::array<double, kForceCount> v{};
      if (block.IsEnvelope()) {
        // SilyVBode takes room for ten values and ten numbers; only the first five values, mx to
        // qy, are used here.
        double all[10] = {};
        std::int32_t numbers[10] = {};
        block.Envelope->SilyVBode(P.Point, P.Element, all, numbers);
        for (std::size_t q = 0; q < kForceCount; ++q) v[q] = all[q];
      } else {
        const TUzlSily f = ForcesAtPoint(Model, P.Point, *block.Forces, P.Element);
        for (std::size_t q = 0; q < kForceCount; ++q) v[q] = f.V[q];
      }
      return v;
    };
    std::array<TMinMaxRec, kForceCount> extremes{};
    // For an envelope the records keep their initial state, and the rows below do not look at
    // them.
    if (!block.IsEnvelope()) extremes = RasterExtremes<kForceCount>(points, at);
    for (std::size_t p = 0; p < points.size(); ++p) {
      const auto v = at(points[p]);
      std::string line = " " + AlignRight(Length(points[p].Point.X), 11) + " " + AlignRight(Length(points[p].Point.Y), 11);
      for (std::size_t q = 0; q < kForceCount; ++q) {
        // The index compared is the position in points, the list that RasterExtremes was given,
        // and not a mesh node.
        const char* mark = block.IsEnvelope() ? " " : Marker(static_cast<std::int32_t>(p), extremes[q]);
        line += " " + AlignRight(ForceValue(q, v[q]) + mark, 10);
      }
      AddLine(Out, line + " ");
    }
  }
}

// Writes ten rows per block: for each of the five components the maximum and then the minimum,
// with the coordinates of the node where it occurs.
void WriteForceExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations) {
  const std::string heading = " " + AlignCenter(Text(Combinations ? 42 : 38), 18) + " " + AlignCenter(Text(39), 15) +
                              " " + AlignRight("X " + Bracketed(LengthUnit()), 10) + " " +
                              AlignRight("Y " + Bracketed(LengthUnit()), 10) + " " + AlignRight(Text(40), 10) + " ";
  WriteExtremesParts(Out, Model, ForceBlockTexts(), Combinations, 15, 41, kExtremesRule, heading,
                     [&](const TResultBlock& Block) {
                       bool first = true;
                       for (std::size_t q = 0; q < kForceCount; ++q) {
                         // The second space stands in for the third letter of mxy, so that the
                         // brackets line up: "Max mx  [" and "Max mxy [" both have nine
                         // characters.
                         const std::string bracket = (q == 2 ? " [" : "  [") + SymbolOf(ForceUnit(q)) + "]";
                         const TMinMaxRec& e = (*Block.Extremes)[3 + q];
                         for (const bool maximum : {true, false}) {
                           // The records hold node indexes from 0. A negative index becomes a huge
                           // one in this cast, and the lookup with at() then raises instead of
                           // reading outside the mesh.
                           const auto k = static_cast<std::size_t>(maximum ? e.MaxIndex : e.MinIndex);
                           const TXYPt& p = Model.MeshPoints.at(k);
                           const std::string label = (maximum ? "Max " : "Min ") + ForceName(q) + bracket;
                           // The block's name stands only in the first of its rows; the later ones
                           // keep the 18 characters blank.
                           AddLine(Out, " " + AlignCenter(first ? Block.Name : std::string(), 18) + " " +
                                            AlignLeft(label, 15) + " " + AlignRight(Length(p.X), 10) + " " +
                                            AlignRight(Length(p.Y), 10) + " " +
                                            AlignRight(ForceValue(q, Block.Forces->at(k).V[q]), 10));
                           first = false;
                         }
                       }
                     });
}

// Two layouts share one loop. Load cases and combinations show m1, m2, alpha, qmax and beta,
// calculated from the components at the node. Envelopes show m1, m2 and qmax without directions,
// read from entries 5, 6 and 8 of the record, in a narrower table.
void WritePrincipalNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(PrincipalNodeTitle(Source)));
  const bool envelopes = Source == TResultSource::Envelopes;
  const std::string length = Bracketed(LengthUnit());
  // The envelope headings are padded by hand: eight blanks and "m1", or six blanks and "qmax",
  // fill the ten characters of a column. A name of another length would need other padding.
  const std::string heading =
      envelopes ? " " + Text(8) + "        X " + " " + "        Y " + std::string(8, ' ') + Name(8) + " " +
                      std::string(8, ' ') + Name(9) + " " + std::string(6, ' ') + Name(10) + " "
                : Text(8) + AlignRight("X", 9) + " " + AlignRight("Y", 9) + PrincipalHeadings();
  const std::string units =
      envelopes ? " " + Text(14) + AlignRight(length, 10) + " " + AlignRight(length, 10) + " " +
                      AlignRight(Bracketed(ResultMomentUnit()), 10) + " " + AlignRight(Bracketed(ResultMomentUnit()), 10) +
                      " " + AlignRight(Bracketed(ResultShearUnit()), 10) + " "
                : Text(14) + AlignRight(length, 9) + " " + AlignRight(length, 9) + PrincipalUnits();
  const std::size_t rule = envelopes ? kEnvelopeRule : kRule;
  for (const TResultBlock& block : Blocks(Model, Source)) {
    OpenBlock(Out, block.Caption, Source == TResultSource::Combinations, rule);
    AddLine(Out, heading);
    AddLine(Out, units);
    AddLine(Out, Rule(rule));
    for (std::size_t i = 0; i < Model.MeshPoints.size(); ++i) {
      const TXYPt& p = Model.MeshPoints[i];
      const TUzlSily& f = block.Forces->at(i);
      const std::string number = AlignRight(std::to_string(i + 1), 4);
      if (envelopes) {
        AddLine(Out, " " + number + " " + AlignRight(Length(p.X) + " ", 10) + " " + AlignRight(Length(p.Y) + " ", 10) +
                         " " + AlignRight(Moment(f.V[5]) + " ", 10) + " " + AlignRight(Moment(f.V[6]) + " ", 10) + " " +
                         AlignRight(Shear(f.V[8]) + " ", 10) + " ");
        // Envelopes leave here, before the code below follows block.Extremes.
        continue;
      }
      const TPrincipal v = PrincipalOf(f);
      const auto index = static_cast<std::int32_t>(i);
      const auto& e = *block.Extremes;
      // Extreme records 8 and 9 belong to m1 and m2, and 11 to qmax. The two angles are not
      // marked; a blank takes the place of the mark.
      AddLine(Out, number + " " + AlignRight(Length(p.X), 9) + " " + AlignRight(Length(p.Y), 9) + " " +
                       AlignRight(Moment(v.M1) + Marker(index, e[8]), 10) + " " +
                       AlignRight(Moment(v.M2) + Marker(index, e[9]), 10) + " " + AlignRight(Angle(v.Alpha) + " ", 10) +
                       " " + AlignRight(Shear(v.QMax) + Marker(index, e[11]), 10) + " " +
                       AlignRight(Angle(v.Beta) + " ", 10));
    }
  }
}

// The rows carry no marks, so the blocks open without a legend and no extremes are looked for
// among the raster points. As at the nodes, envelopes have a layout of their own without
// directions.
void WritePrincipalRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(PrincipalRasterTitle(Source)));
  const bool envelopes = Source == TResultSource::Envelopes;
  const std::string length = Bracketed(LengthUnit());
  const std::string heading =
      envelopes ? std::string(11, ' ') + "X" + std::string(11, ' ') + "Y" + std::string(9, ' ') + Name(8) + " " +
                      std::string(8, ' ') + Name(9) + " " + std::string(6, ' ') + Name(10) + " "
                : " " + AlignRight("X", 11) + " " + AlignRight("Y", 11) + PrincipalHeadings();
  const std::string units =
      envelopes ? " " + AlignRight(length, 11) + " " + AlignRight(length, 11) + " " +
                      AlignRight(Bracketed(ResultMomentUnit()), 11) + " " + AlignRight(Bracketed(ResultMomentUnit()), 11) +
                      " " + AlignRight(Bracketed(ResultShearUnit()), 11) + " "
                : " " + AlignRight(length, 11) + " " + AlignRight(length, 11) + PrincipalUnits();
  const std::size_t rule = envelopes ? kEnvelopeRule : kRule;
  const std::vector<TRasterPoint> points = RasterPoints(Model);
  for (const TResultBlock& block : Blocks(Model, Source)) {
    OpenBlock(Out, block.Caption, false, rule);
    AddLine(Out, heading);
    AddLine(Out, units);
    AddLine(Out, Rule(rule));
    for (const TRasterPoint& point : points) {
      const std::string xy = " " + AlignRight(Length(point.Point.X), 11) + " " + AlignRight(Length(point.Point.Y), 11);
      if (envelopes) {
        // Of the ten values only entries 5, 6 and 8 (m1, m2 and qmax) are printed; the numbers are
        // not used.
        double v[10] = {};
        std::int32_t numbers[10] = {};
        block.Envelope->SilyVBode(point.Point, point.Element, v, numbers);
        AddLine(Out, xy + " " + AlignRight(Moment(v[5]) + " ", 11) + " " + AlignRight(Moment(v[6]) + " ", 11) + " " +
                         AlignRight(Shear(v[8]) + " ", 11) + " ");
        continue;
      }
      // Here the principal values and directions are printed as they stand in entries 5 to 9 of
      // the record, whereas the node table derives them with PrincipalOf.
      const TUzlSily f = ForcesAtPoint(Model, point.Point, *block.Forces, point.Element);
      AddLine(Out, xy + " " + AlignRight(Moment(f.V[5]), 10) + " " + AlignRight(Moment(f.V[6]), 10) + " " +
                       AlignRight(Angle(f.V[7]), 10) + " " + AlignRight(Shear(f.V[8]), 10) + " " +
                       AlignRight(Angle(f.V[9]), 10) + " ");
    }
  }
}

// Writes six rows per block, a maximum and a minimum for each of m1, m2 and qmax. The last column
// gives the direction at the same node, which makes the lines as long as the full rule of 80.
void WritePrincipalExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations) {
  const std::string length = Bracketed(LengthUnit());
  const std::string heading = " " + AlignCenter(Text(Combinations ? 42 : 38), 18) + " " + AlignCenter(Text(39), 15) +
                              " " + AlignRight("X " + length, 10) + " " + AlignRight("Y " + length, 10) + " " +
                              AlignRight(Text(40), 10) + " " + " " +
                              AlignRight(Text(44) + " " + Bracketed(DirectionUnit()), 10) + " ";
  WriteExtremesParts(Out, Model, ForceBlockTexts(), Combinations, 43, 45, kRule, heading, [&](const TResultBlock& Block) {
    const std::string moment = "  " + Bracketed(ResultMomentUnit());
    const std::string shear = " " + Bracketed(ResultShearUnit());
    bool first = true;
    // m1, m2 (with the direction of m1) and qmax (with its own direction).
    for (const std::int32_t record : {8, 9, 11}) {
      const TMinMaxRec& e = (*Block.Extremes)[static_cast<std::size_t>(record)];
      // Record and quantity numbers agree for m1 and m2 (8 and 9), but qmax is record 11 and
      // quantity 10.
      const std::string name = Name(record == 11 ? 10 : record);
      for (const bool maximum : {true, false}) {
        const auto k = static_cast<std::size_t>(maximum ? e.MaxIndex : e.MinIndex);
        const TXYPt& p = Model.MeshPoints.at(k);
        // All five values at the node are derived, and the record then picks from them: 9 prints
        // M2 with Alpha, 11 prints QMax with Beta.
        const TPrincipal v = PrincipalOf(Block.Forces->at(k));
        const std::string label = (maximum ? "Max " : "Min ") + name + (record == 11 ? shear : moment);
        const std::string value = record == 8 ? Moment(v.M1) : record == 9 ? Moment(v.M2) : Shear(v.QMax);
        const double direction = record == 11 ? v.Beta : v.Alpha;
        AddLine(Out, " " + AlignCenter(first ? Block.Name : std::string(), 18) + " " + AlignLeft(label, 15) + " " +
                         AlignRight(Length(p.X), 10) + " " + AlignRight(Length(p.Y), 10) + " " + AlignRight(value, 10) +
                         " " + AlignRight(Angle(direction), 10) + " ");
        first = false;
      }
    }
  });
}

// Walks all lines of the model in every block, passes over those that are not beams and writes one
// row per point along each beam.
void WriteBeamForceTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(Source == TResultSource::LoadCases ? 33 : Source == TResultSource::Combinations ? 37 : 52));
  const std::string length = Bracketed(LengthUnit());
  const std::string moment = Bracketed(ResultBeamMomentUnit());
  // The force columns are q3, m2 and m1, quantities 14, 16 and 15; the rows below must keep this
  // order.
  const std::string first = Text(34) + AlignRight(Name(14), 10) + " " + AlignRight(Name(16), 10) + " " +
                            AlignRight(Name(15), 10);
  const std::string second = Text(35) + " " + AlignRight(Text(36) + " " + length, 16) + " " +
                             AlignRight("X " + length, 10) + " " + AlignRight("Y " + length, 10) + " " +
                             AlignRight(Bracketed(ResultForceUnit()), 10) + " " + AlignRight(moment, 10) + " " +
                             AlignRight(moment, 10) + " ";
  for (const TResultBlock& block : Blocks(Model, Source)) {
    OpenBlock(Out, block.Caption, false, kRule);
    AddLine(Out, first);
    AddLine(Out, second);
    AddLine(Out, Rule(kRule));
    for (std::int32_t i = Model.Lines->GetBaseIndex(); i <= Model.Lines->GetLastIndex(); ++i) {
      const auto* line = static_cast<const TDSLinie*>(Model.Lines->GetItem(i));
      if (!line->IsBeam) continue;
      // The points are made for this line and this block's beam forces; the pointer owns them and
      // frees them at the end of the turn.
      const std::unique_ptr<TBodPrubehuCol> points = BeamForcesAlongModelLine(Model, line->Number, *block.BeamForces);
      if (!points) continue;
      for (std::int32_t p = points->GetBaseIndex(); p <= points->GetLastIndex(); ++p) {
        const auto* point = static_cast<const TBodPrubehuSilNos*>(points->Sample(p));
        const double* f = point->BeamForces;  // q3, m1, m2
        // Only a beam's first point shows the line's number. Both forms have eight characters, 1 +
        // 6 + 1 or eight blanks, so the distances line up.
        std::string row = p == points->GetBaseIndex() ? " " + AlignRight(std::to_string(line->Number) + "  ", 6) + " " : std::string(8, ' ');
        // f[2] is printed before f[1], because the headings name m2 before m1.
        AddLine(Out, row + AlignRight(Length(point->Distance), 16) + " " + AlignRight(Length(point->Point.X), 10) + " " +
                         AlignRight(Length(point->Point.Y), 10) + " " + AlignRight(FormatIn(ResultForceUnit(), f[0]), 10) +
                         " " + AlignRight(FormatIn(ResultBeamMomentUnit(), f[2]), 10) + " " +
                         AlignRight(FormatIn(ResultBeamMomentUnit(), f[1]), 10));
      }
    }
  }
}

}  // namespace velt::plate
