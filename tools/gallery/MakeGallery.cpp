// Writes the suite's graphic gallery file: the fills that the programs ask for by name (soil and
// rock hatches, the structure fills), each stored as one object under its resource name. Run at
// build time; the programs read the file when they start.
//
//   velt_make_gallery <output file>

#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"

#include "RtlStreams.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace velt;

namespace {

// Rows and Mark take their angles in degrees and multiply by this when storing them, so an angle
// passed to either must not be in radians already.
constexpr double kDeg = M_PI / 180;

TVarLength Fixed(double MM) {
  TVarLength l;
  FixedVarLength(UnitsValue(unMM, MM), l);
  // Set after FixedVarLength has filled the structure, so the maximum ends as zero whatever that
  // call put there.
  l.MaxLength = UnitsValue(unMM, 0);
  return l;
}

TVarLength Random(double MinMM, double MaxMM) { return TVarLength{1, UnitsValue(unMM, MinMM), UnitsValue(unMM, MaxMM)}; }

std::unique_ptr<TLine> Plain(TPenStyle Style) {
  TLineStyle s;
  InitLineStyle(Style, s);
  return std::make_unique<TLine>(s);
}

// The offset counts from where the previous segment ended. The mark patterns below rely on this:
// their offsets add up to one step along the row and to zero across it, so each repeat starts on
// the row's base line.
TPatternSegment Move(double X, double Y) {
  TPatternSegment s;
  InitSegmentKind2(UnitsPt(TXYPt{X, Y}, unMM), s);
  return s;
}
TPatternSegment Draw(double X, double Y) {
  TPatternSegment s;
  InitSegmentKind3(UnitsPt(TXYPt{X, Y}, unMM), s);
  return s;
}
// Kinds called without a radius, corners or angle keep zeros there, while the scatter range of 0
// to 0.4 mm is set for every kind alike.
TPatternSegment Mark(std::int32_t Kind, double RadiusMM = 0, std::int32_t Corners = 0, double AngleDeg = 0) {
  TPatternSegment s;
  s.Kind = Kind;
  s.Radius = UnitsValue(unMM, RadiusMM);
  s.Corners = Corners;
  s.Angle = AngleDeg * kDeg;
  s.Scatter = Random(0, 0.4);
  return s;
}

std::unique_ptr<TLine> Pattern(std::vector<TPatternSegment> Segments) {
  TLineStyle s;
  InitPatternLineStyle(Segments, s);
  return std::make_unique<TLine>(s);
}

// One family of rows: angle in degrees, spacing and shift in millimetres.
std::unique_ptr<TFillPattern> Rows(double AngleDeg, double SpacingMM, std::unique_ptr<TLine> Line,
                                   double ShiftMM = 0) {
  // Filled with push_back because a braced list would copy its elements, and a unique_ptr cannot
  // be copied.
  std::vector<std::unique_ptr<TLine>> lines;
  lines.push_back(std::move(Line));
  return std::make_unique<TFillPattern>(Fixed(SpacingMM), AngleDeg * kDeg, Fixed(ShiftMM), std::move(lines));
}

using PatternList = std::vector<std::unique_ptr<TFillPattern>>;

TFill MakeFill(PatternList Patterns) { return TFill(std::move(Patterns)); }

// Takes one to three families, keeps their order and skips the null ones, so a fill of a single
// family needs no placeholders. The arguments are emptied by the move.
PatternList List(std::unique_ptr<TFillPattern> A, std::unique_ptr<TFillPattern> B = nullptr,
                 std::unique_ptr<TFillPattern> C = nullptr) {
  PatternList l;
  for (auto* p : {&A, &B, &C})
    if (*p) l.push_back(std::move(*p));
  return l;
}

// Recurring marks of the hatches.
std::unique_ptr<TLine> Dots(double StepMM) { return Pattern({Mark(4), Move(StepMM, 0)}); }
std::unique_ptr<TLine> ScatteredDots(double StepMM) { return Pattern({Mark(5), Move(StepMM, 0)}); }
// The mark sits in the middle of its step: Circles(4, 0.6) moves 2 mm, places the circle and moves
// 2 mm more.
std::unique_ptr<TLine> Circles(double StepMM, double RadiusMM) {
  return Pattern({Move(StepMM / 2, 0), Mark(7, RadiusMM), Move(StepMM / 2, 0)});
}
// The last move also undoes the height of the stroke. Ticks(3, 1) goes to (1.5, 0), draws to (1.5,
// 1) and ends at (3, 0).
std::unique_ptr<TLine> Ticks(double StepMM, double HeightMM) {
  return Pattern({Move(StepMM / 2, 0), Draw(0, HeightMM), Move(StepMM / 2, -HeightMM)});
}
// Crosses(3, 1.2) has h = 0.6: it draws from (0.9, 0) to (2.1, 0), moves back to (1.5, -0.6),
// draws up to (1.5, 0.6) and ends at (3, 0).
std::unique_ptr<TLine> Crosses(double StepMM, double SizeMM) {
  const double h = SizeMM / 2;
  return Pattern({Move(StepMM / 2 - h, 0), Draw(SizeMM, 0), Move(-h, -h), Draw(0, SizeMM), Move(StepMM / 2, -h)});
}
std::unique_ptr<TLine> Triangles(double StepMM, double RadiusMM) {
  return Pattern({Move(StepMM / 2, 0), Mark(10, RadiusMM, 3, 90), Move(StepMM / 2, 0)});
}
// Vees(3, 1.2) starts at (0.9, 0.6), draws down to (1.5, -0.6) and up to (2.1, 0.6), then moves to
// (3, 0).
std::unique_ptr<TLine> Vees(double StepMM, double SizeMM) {
  return Pattern({Move(StepMM / 2 - SizeMM / 2, SizeMM / 2), Draw(SizeMM / 2, -SizeMM), Draw(SizeMM / 2, SizeMM),
                  Move(StepMM / 2 - SizeMM / 2, -SizeMM / 2)});
}

// The programs look a fill up by the name given here, so a changed spelling is a fill they no
// longer find.
void AddFills(TGraphicGallery& G) {
  auto add = [&](const char* Name, PatternList Patterns) { G.AddObject(gkFill, Name, MakeFill(std::move(Patterns))); };
  // Soils.
  add("HLINA", List(Rows(45, 2, Plain(psSolid))));
  add("HLINA_PISCITA", List(Rows(45, 2, Plain(psSolid)), Rows(0, 2, Dots(1.5), 0.7)));
  add("HLINA_STERKOVITA", List(Rows(45, 2.5, Plain(psSolid)), Rows(0, 4, Circles(4, 0.6), 2)));
  add("JIL", List(Rows(0, 1.5, Plain(psSolid))));
  // The shift of 1.25 mm is half the spacing of 2.5 mm, which sets the dots between the solid
  // lines.
  add("JIL_PISCITY", List(Rows(0, 2.5, Plain(psSolid)), Rows(0, 2.5, ScatteredDots(2), 1.25)));
  add("JIL_STERKOVITY", List(Rows(0, 2.5, Plain(psSolid)), Rows(0, 5, Circles(4, 0.6), 2)));
  add("NAVAZKA_JEMNOZRNNA", List(Rows(45, 3, Plain(psDash)), Rows(135, 3, Plain(psDash)), Rows(0, 3, Dots(1.5), 1.5)));
  add("NAVAZKA_HRUBOZRNNA", List(Rows(45, 3, Plain(psDash)), Rows(135, 3, Plain(psDash)), Rows(0, 5, Circles(5, 0.7), 2.5)));
  add("PISEK", List(Rows(0, 1.5, ScatteredDots(1.5), 0.75)));
  // A mixed soil repeats the rows of its main soil unchanged and adds sparser solid lines at the
  // angle of the other one: 45 degrees as in HLINA, 0 as in JIL.
  add("PISEK_HLINITY", List(Rows(0, 1.5, ScatteredDots(1.5), 0.75), Rows(45, 4, Plain(psSolid))));
  add("PISEK_JILOVITY", List(Rows(0, 1.5, ScatteredDots(1.5), 0.75), Rows(0, 4, Plain(psSolid))));
  add("STERK", List(Rows(0, 3, Circles(3, 0.7), 1.5)));
  add("STERK_HLINITY", List(Rows(0, 3, Circles(3, 0.7), 1.5), Rows(45, 4, Plain(psSolid))));
  add("STERK_JILOVITY", List(Rows(0, 3, Circles(3, 0.7), 1.5), Rows(0, 6, Plain(psSolid))));
  add("NAVAZKA_OBECNE", List(Rows(45, 3, Plain(psDashDot)), Rows(135, 3, Plain(psDashDot))));
  add("RASELINA", List(Rows(0, 3, Plain(psDash)), Rows(0, 3, Ticks(3, 1), 1.5)));
  // Rocks.
  add("BREKCIE", List(Rows(0, 4, Triangles(4, 1), 2)));
  add("FYLIT", List(Rows(30, 2, Plain(psSolid)), Rows(30, 2, Plain(psDash))));
  add("GABRO", List(Rows(0, 3, Crosses(3, 1.2), 1.5)));
  add("GRANULIT", List(Rows(60, 2, Dots(1)), Rows(150, 3, Plain(psSolid))));
  add("JILOVEC", List(Rows(0, 1.5, Plain(psSolid)), Rows(90, 4, Plain(psDot))));
  add("PRACHOVEC", List(Rows(0, 3, Plain(psDash)), Rows(0, 3, ScatteredDots(2.5), 1.5)));
  add("PISKOVEC", List(Rows(0, 3, Plain(psSolid)), Rows(0, 1.5, ScatteredDots(1.5), 0.75)));
  add("SVOR", List(Rows(20, 1.5, Plain(psSolid)), Rows(20, 3, Plain(psDashDotDot))));
  add("TRACHYT", List(Rows(0, 3, Vees(3, 1.2), 1.5)));
  add("TUF", List(Rows(0, 2, ScatteredDots(2), 1), Rows(0, 4, Triangles(4, 0.6), 2)));
  // The ticks are 3 mm high, the same as the spacing of the solid lines, so each tick reaches from
  // one line to the next.
  add("VAPENEC", List(Rows(0, 3, Plain(psSolid)), Rows(0, 3, Ticks(6, 3), 3)));
  add("ZULA", List(Rows(45, 3, Crosses(3, 1.2), 1.5)));
  add("VYPLNE_DISKONTINUIT", List(Rows(45, 2, Plain(psDash))));
  add("ULTRABAZICKE_HORNINY", List(Rows(45, 2, Plain(psSolid)), Rows(135, 2, Plain(psSolid))));
  // Spacing alone tells this fill from HLINA and ZEMINA_45_PLNA: 1 mm against 2 and 3.5 mm.
  add("TUHE_TELESO", List(Rows(45, 1, Plain(psSolid))));
  add("JINA_HORNINA", List(Rows(45, 3, Plain(psDashDotDot)), Rows(0, 3, Dots(2), 1)));
  // Plain hatches by angle and line kind, spaced apart from the soil hatches of the same angle so
  // that each picture of the pattern dialog tells itself apart at its button size.
  add("ZEMINA_45_PLNA", List(Rows(45, 3.5, Plain(psSolid))));
  add("ZEMINA_135_PLNA", List(Rows(135, 3.5, Plain(psSolid))));
  add("ZEMINA_0_TECKOVANA", List(Rows(0, 2, Plain(psDot))));
  add("ZEMINA_45_TECKOVANA", List(Rows(45, 2, Plain(psDot))));
  add("ZEMINA_45_135_CARKOVANA", List(Rows(45, 2.5, Plain(psDash)), Rows(135, 2.5, Plain(psDash))));
  add("ZEMINA_90_CARKOVANA", List(Rows(90, 2, Plain(psDash))));
  add("ZEMINA_30_120_PLNA", List(Rows(30, 2.5, Plain(psSolid)), Rows(120, 2.5, Plain(psSolid))));
  add("ZEMINA_60_150_PLNA", List(Rows(60, 2.5, Plain(psSolid)), Rows(150, 2.5, Plain(psSolid))));
}

}  // namespace

// Returns 2 for a wrong call, 1 when the gallery cannot be built or written and 0 on success, so a
// build step can stop on failure.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velt_make_gallery <output file>\n");
    return 2;
  }
  try {
    TGraphicGallery gallery;
    // The gallery is filled before any file is opened, so an exception here leaves the disk
    // untouched.
    AddFills(gallery);
    const std::string target = argv[1];
    // The temporary file lies beside the target, hence on the same file system, where a rename can
    // replace the target in one step. A program that opens the gallery meanwhile finds the old
    // file or the complete new one.
    const std::string temp = target + ".tmp";
    {
      // The inner block destroys the stream before the rename, so the file is closed by the time
      // it takes its final name.
      TFileStream file(temp, fmCreate);
      gallery.SaveToStream(file);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
      std::remove(temp.c_str());
      std::fprintf(stderr, "velt_make_gallery: cannot write %s\n", target.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velt_make_gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
