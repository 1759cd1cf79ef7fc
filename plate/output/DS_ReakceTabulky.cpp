/*
 * Writes the reaction tables of supported nodes and supported lines, with one block for each
 * result the source yields. Both writers build their headings once from the current units, then
 * give each block a caption, the headings and its rows. Rows are padded text, so the widths in the
 * headings and in the rows must be changed together.
 */
#include "DS_ReakceTabulky.h"

#include "DS_Const.h"
#include "DS_Linie.h"
#include "DS_LineValues.h"
#include "DS_Units.h"
#include "DS_VysledkyTexts.h"
#include "DS_Vystupy.h"

#include <string>

namespace velt::plate {

namespace {

const TBlockTexts& Texts() {
  static const TBlockTexts texts{&ReakcVystupyTextBase, 6, 15, 16, 17, 24, 25, 0, 0};
  return texts;
}
std::string Text(std::int32_t N) { return Texts().Text(N); }
std::string Name(std::int32_t Quantity) { return PlateQuantityText(Quantity, 0); }
std::string Length(double V) { return FormatIn(LengthUnit(), V); }

// In characters. The fixed parts of a full row add up to 79 in both tables.
constexpr std::size_t kRule = 80;

void OpenBlock(report::IVeltVystup& Out, const TResultBlock& Block) {
  WriteBlockCaption(Out, Block.Caption);
  AddLine(Out, Rule(kRule));
}

}  // namespace

void WriteNodeReactionTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  WriteSectionTitle(Out, Text(Source == TResultSource::LoadCases ? 5 : Source == TResultSource::Combinations ? 14 : 23));
  const std::string length = Bracketed(LengthUnit());
  const std::string moment = Bracketed(ResultBeamMomentUnit());
  const std::string heading = Text(7) + AlignRight("X " + length, 12) + " " + AlignRight("Y " + length, 12) + " " +
                              AlignRight("pz " + Bracketed(ResultForceUnit()), 12) + " " +
                              AlignRight(Name(3) + " " + moment, 12) + " " + AlignRight(Name(4) + " " + moment, 12) + " ";
  for (const TResultBlock& block : SourceBlocks(Model, Texts(), Source)) {
    OpenBlock(Out, block);
    AddLine(Out, heading);
    AddLine(Out, Rule(kRule));
    for (std::int32_t i = Model.Nodes->GetBaseIndex(); i <= Model.Nodes->GetLastIndex(); ++i) {
      const auto* node = static_cast<const TDSStycnik*>(Model.Nodes->GetItem(i));
      // Nodes without a support are left out, so the numbers in the table may have gaps.
      if (!node->IsSupported()) continue;
      const TReakce r = block.Reaction(node->MeshPoint);
      // The blanks after the number are part of the 13 padded characters and keep it clear of the
      // right edge of its column.
      std::string line = " " + AlignRight(std::to_string(node->Number) + "    ", 13) + " " +
                         AlignRight(Length(node->Point.X), 12) + " " + AlignRight(Length(node->Point.Y), 12);
      // The order follows the headings: 0 is the force pz, 1 and 2 are the two moments, and the
      // unit changes accordingly.
      for (std::size_t k = 0; k < 3; ++k) {
        line += " ";
        // A direction without support gets a dash, so that it is not read as a reaction of zero.
        // The literal is 12 characters long, like the number it replaces.
        if (node->Supports[k].SupportKind == 0) {
          line += "         -  ";
        } else {
          line += AlignRight(FormatIn(k == 0 ? ResultForceUnit() : ResultBeamMomentUnit(), r.V[k]), 12);
        }
      }
      AddLine(Out, line);
    }
  }
}

void WriteLineReactionTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) {
  AddLine(Out);
  // Load cases have their own title; every other source shares text 22.
  WriteSectionTitle(Out, Text(Source == TResultSource::LoadCases ? 18 : 22));
  const std::string length = Bracketed(LengthUnit());
  const std::string first = Text(19) + AlignRight(Name(12), 12) + "  " + AlignRight(Name(13), 12);
  const std::string second = Text(20) + " " + AlignRight(Text(21) + length, 15) + " " + AlignRight("X " + length, 13) +
                             " " + AlignRight("Y " + length, 13) + " " + AlignRight(Bracketed(ResultShearUnit()), 13) +
                             " " + AlignRight(Bracketed(ResultMomentUnit()), 13) + " ";
  for (const TResultBlock& block : SourceBlocks(Model, Texts(), Source)) {
    OpenBlock(Out, block);
    AddLine(Out, first);
    AddLine(Out, second);
    AddLine(Out, Rule(kRule));
    for (std::int32_t i = Model.Lines->GetBaseIndex(); i <= Model.Lines->GetLastIndex(); ++i) {
      const auto* line = static_cast<const TDSLinie*>(Model.Lines->GetItem(i));
      if (!line->IsSupported()) continue;
      double force = 0, moment = 0;
      const std::unique_ptr<TBodPrubehuCol> points =
          LineReactionsAlongModelLine(Model, line->Number, *block.Reactions, force, moment);
      // A supported line for which no points come back gets no row at all.
      if (!points) continue;
      for (std::int32_t p = points->GetBaseIndex(); p <= points->GetLastIndex(); ++p) {
        // The cast is unchecked and relies on LineReactionsAlongModelLine filling the collection
        // with points of this type.
        const auto* point = static_cast<const TBodPrubehuReaLin*>(points->Sample(p));
        // Only the first row of a line shows its number. The others start with 8 blanks, the width
        // of the number field: 1 + 6 + 1.
        std::string row = p == points->GetBaseIndex() ? " " + AlignRight(std::to_string(line->Number) + "  ", 6) + " " : std::string(8, ' ');
        row += AlignRight(Length(point->Distance), 15) + " " + AlignRight(Length(point->Point.X), 13) + " " +
               AlignRight(Length(point->Point.Y), 13);
        // SupportW decides about the force and SupportFiT about the moment, independently of each
        // other, so a row may hold one number and one dash. These dashes are 13 characters long to
        // match the wider columns here.
        row += " " + (line->SupportW.SupportKind == 0 ? std::string("          -  ")
                                                      : AlignRight(FormatIn(ResultShearUnit(), point->Pz), 13));
        row += " " + (line->SupportFiT.SupportKind == 0 ? std::string("          -  ")
                                                        : AlignRight(FormatIn(ResultMomentUnit(), point->Mt), 13));
        AddLine(Out, row);
      }
    }
  }
}

}  // namespace velt::plate
