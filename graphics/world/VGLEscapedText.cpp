/*
 * Writes and measures one line of text that mixes a normal and a symbol font and may carry raised
 * or lowered index runs. IndexTextRuns splits the string, and PlaceRuns gives each piece its
 * drawable text, font and measured width; drawing and measuring both work from that list, so they
 * agree on the length. The world's font, alignment, angle and colour are shared state: what is
 * changed here for a measurement or a drawing is put back before returning.
 */
#include "VGLEscapedText.h"

#include "RCLabels.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt {

namespace {

// Applied once for any non-zero level, so a level 2 run is no smaller than a level 1 run.
constexpr double kIndexSize = 0.8;
// Shift per level as a share of the normal font's "O" height: with a height of 10, level 1 moves
// 2.5 across the text and level -1 moves 2.5 the other way.
constexpr double kIndexShift = 0.25;

struct TPlacedRun {
  std::string Text;  // as drawn: symbol runs translated to their letters
  TTextFont Font;
  int Level = 0;
  double Width = 0;  // world units
};

TTextFont RunFont(const TTextFont& Font, int Level) {
  TTextFont f = Font;
  if (Level != 0) {
    f.Height.Value *= kIndexSize;
    f.Width.Value *= kIndexSize;
  }
  return f;
}

// The runs with the fonts they are written in, measured in the world.
std::vector<TPlacedRun> PlaceRuns(TWorld& World, const std::string& Text, const TTextFont& SymbolFont,
                                  const TTextFont& NormalFont) {
  std::vector<TPlacedRun> out;
  const TTextFont saved = World.GetTextFont();
  for (const TIndexTextRun& r : IndexTextRuns(QString::fromStdString(Text))) {
    TPlacedRun p;
    p.Text = (r.Symbol ? SymbolFontText(r.Text) : r.Text).toStdString();
    p.Font = RunFont(r.Symbol ? SymbolFont : NormalFont, r.Level);
    p.Level = r.Level;
    // TextWidth measures in the world's current font, so the run's own font must be set first.
    World.SetTextFont(p.Font);
    p.Width = World.TextWidth(p.Text);
    out.push_back(std::move(p));
  }
  World.SetTextFont(saved);
  return out;
}

double TotalWidth(const std::vector<TPlacedRun>& Runs) {
  double w = 0;
  for (const TPlacedRun& r : Runs) w += r.Width;
  return w;
}

// The unit vectors along the text and across it (towards the raised side), in world coordinates.
void Directions(const TWorld& World, double& Ax, double& Ay, double& Ux, double& Uy) {
  // The angle is in radians. At 0 the text runs along (1, 0) and raised runs move along (0, 1), or
  // (0, -1) in axis mode 1.
  const double t = World.GetTextAngle();
  Ax = std::cos(t);
  Ay = std::sin(t);
  Ux = -Ay;
  Uy = Ax;
  if (World.GetAxisModeA() == 1) {
    Ux = -Ux;
    Uy = -Uy;
  }
}

}  // namespace

std::string EscapedPlainText(const std::string& Text) {
  QString out;
  for (const TIndexTextRun& r : IndexTextRuns(QString::fromStdString(Text)))
    out += r.Symbol ? SymbolFontText(r.Text) : r.Text;
  return out.toStdString();
}

double EscapedTextWidth(TWorld& World, const std::string& Text, const TTextFont& SymbolFont,
                        const TTextFont& NormalFont) {
  return TotalWidth(PlaceRuns(World, Text, SymbolFont, NormalFont));
}

void DrawEscapedText(TWorld& World, TXYPt P, const std::string& Text, bool Hit, const TTextFont& SymbolFont,
                     const TTextFont& NormalFont, TColor Colour) {
  const std::vector<TPlacedRun> runs = PlaceRuns(World, Text, SymbolFont, NormalFont);
  if (runs.empty()) return;
  const TTextFont savedFont = World.GetTextFont();
  const TTextAlign savedAlign = World.GetTextAlign();
  const TColor savedColour = World.GetTextColor();
  double ax = 0, ay = 0, ux = 0, uy = 0;
  Directions(World, ax, ay, ux, uy);
  const double total = TotalWidth(runs);
  // Distance from P back to the start of the line: for a total of 30 it is 15 when centred, 30 for
  // alignment 2, otherwise 0.
  const double lead = savedAlign.Horizontal == 1 ? total / 2 : savedAlign.Horizontal == 2 ? total : 0;
  World.SetTextFont(NormalFont);
  const double line = World.TextHeight("O");
  // The lead already covers the horizontal alignment of the whole line, so each run is written
  // from its own start; keeping the caller's alignment would shift every run again.
  World.SetTextAlign(TextAlign(0, savedAlign.Vertical));
  World.SetTextColor(Colour);
  double along = -lead;
  for (const TPlacedRun& r : runs) {
    TTextFont f = r.Font;
    f.Color = Colour;
    World.SetTextFont(f);
    const double across = r.Level * kIndexShift * line;
    World.TextOutXY({P.X + along * ax + across * ux, P.Y + along * ay + across * uy}, r.Text, Hit);
    along += r.Width;
  }
  World.SetTextFont(savedFont);
  World.SetTextAlign(savedAlign);
  World.SetTextColor(savedColour);
}

TXYRect EscapedTextRectXY(TWorld& World, TXYPt P, const std::string& Text, const TTextFont& SymbolFont,
                          const TTextFont& NormalFont) {
  // The line's box: the plain rectangle of a text as wide as the runs, from the normal font's
  // metrics (the runs share its height).
  const double total = EscapedTextWidth(World, Text, SymbolFont, NormalFont);
  const TTextFont saved = World.GetTextFont();
  World.SetTextFont(NormalFont);
  TXYRect r = World.TextRectXY(P, "O");
  World.SetTextFont(saved);
  const double one = r.X2 - r.X1;
  const TTextAlign a = World.GetTextAlign();
  // Negative when the text is narrower than "O". With "O" from 10 to 14 and a total of 30 it is
  // 26, giving 10 to 40, centred -3 to 27, or -16 to 14 for alignment 2.
  const double grow = total - std::abs(one);
  const double x1 = std::min(r.X1, r.X2), x2 = std::max(r.X1, r.X2);
  if (a.Horizontal == 1) return {x1 - grow / 2, std::min(r.Y1, r.Y2), x2 + grow / 2, std::max(r.Y1, r.Y2)};
  if (a.Horizontal == 2) return {x1 - grow, std::min(r.Y1, r.Y2), x2, std::max(r.Y1, r.Y2)};
  return {x1, std::min(r.Y1, r.Y2), x2 + grow, std::max(r.Y1, r.Y2)};
}

}  // namespace velt
