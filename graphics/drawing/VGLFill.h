#pragma once
// Fills: how the inside of an area is hatched. A fill is a list of hatch patterns; a pattern is a
// family of parallel rows at one angle, drawn with line styles taken in turn, with a row spacing
// and a phase shift from row to row that are fixed or random. Rows of a fixed spacing sit on the
// multiples of the spacing from the world origin and use line k mod Count on row k, so neighbouring
// areas filled with one fill join seamlessly. Cutting the rows to the area is the drawing world's.
//
// Plain persistent objects, owned by the drawing settings that keep them; main thread only.

#include "VGLGraph.h"
#include "VGLLines.h"

#include <memory>
#include <span>
#include <vector>

namespace velt {

class TFillPattern : public TGraphicObject {
  VELT_CLASS(TFillPattern)
  TFillPattern() = default;
  // Takes the lines over and becomes their parent.
  TFillPattern(const TVarLength& Spacing, double Angle, const TVarLength& Shift,
               std::vector<std::unique_ptr<TLine>> Lines);

  double Angle = 0;  // radians, counter-clockwise from the world X axis
  TVarLength Spacing;
  TVarLength Shift;

  std::int32_t Count() const { return static_cast<std::int32_t>(lines_.size()); }
  TLine* GetLine(std::int32_t Index) const;
  void Prepare(TWorld& World);
  // Lays the rows over the bounding box of the polygon (world points); with a list the rows'
  // strokes are recorded in it.
  void Paint(TWorld& World, std::span<const TXYPt> Points, TLineList* List);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

 private:
  std::vector<std::unique_ptr<TLine>> lines_;
};

class TFill : public TGraphicObject {
  VELT_CLASS(TFill)
  TFill() = default;
  explicit TFill(std::vector<std::unique_ptr<TFillPattern>> Patterns);

  std::int32_t Count() const { return static_cast<std::int32_t>(patterns_.size()); }
  TFillPattern* GetPattern(std::int32_t Index) const;
  void Prepare(TWorld& World);
  // The patterns in order; later ones are drawn over earlier ones.
  void Paint(TWorld& World, std::span<const TXYPt> Points, TLineList* List);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

 private:
  std::vector<std::unique_ptr<TFillPattern>> patterns_;
};

// Registers the unit's start-up ("VGLFill"): the fill classes join the stored classes and the
// drawing's random generator is seeded from the clock.
void RegisterVGLFillUnit();
void VGLFillInit();

}  // namespace velt
