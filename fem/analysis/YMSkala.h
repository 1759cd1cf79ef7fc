#pragma once
// A colour scale of result values: a value range turned into rounded level values with a colour
// per level (level mode, for iso-lines) or per interval between two neighbouring levels (band
// mode, for colour transitions and iso-areas). Values below the first level take the under
// colour, values above the last the over colour; the sentinel accessors let the iso cutting and
// the result drawing treat those two outer bands like the others.
//
// The colours are computed from a few anchor colours placed at level indices and interpolated
// per colour byte in proportion to the values, so equal value steps show as equal colour steps.
// Any change of levels or anchors clears `Valid` until the colours are computed again; a scale
// that is not valid is neither drawn nor cut.
//
// Colours are stored as int32 with red in the lowest byte, then green, then blue.

#include "FClasses.h"

#include <cstdint>
#include <vector>

namespace velt::format {
struct IFloatFormatAttr;
}

inline constexpr char kSkalaUnit[] = "YMSkala";

struct TSkalaStop {
  std::int32_t Colour;
  std::int32_t Index;  // the level (level mode) or interval (band mode) the colour sits on
};

// What the legend needs to lay out one scale: its boxes and the levels written beside them.
// Positions run from 0 along the legend in the units of the total length.
struct TSkalaLegendBox {
  std::int32_t Colour;
  double Position;  // start of the box
  double Length;
  bool Framed;
  const char* Text;  // nullptr for the scale's own boxes; "Abs. min." / "Abs. max." for the extremes
};
struct TSkalaLegendLabel {
  std::int32_t Level;  // index of the level whose value is written
  double Position;
};
struct TSkalaLegend {
  std::vector<TSkalaLegendBox> Boxes;
  std::vector<TSkalaLegendLabel> Labels;
};

class TSkalaBarev : public TVeltObject {
  VELT_CLASS(TSkalaBarev)
 public:
  // Two levels 0.0 and 1.0 over the range 0 to 1, white under and cyan over.
  explicit TSkalaBarev(bool BandMode = true);

  // The anchor colours used for Count requested levels: none below 2, then two, four or six
  // colours from dark red through red, yellow and green to dark blue and blue.
  static std::vector<std::int32_t> DefaultStopColours(std::int32_t Count);

  // Levels over [Minimum, Maximum] for about Count requested levels with the default anchors.
  // Format, when given, receives the number of decimals that shows the levels.
  void Setup(std::int32_t Count, double Maximum, double Minimum, velt::format::IFloatFormatAttr* Format = nullptr);
  // As Setup with the given anchor colours. With fewer than two anchors, fewer levels than
  // anchors or Count below 2 the scale becomes a one-colour scale: one level (the minimum) in the
  // under colour. A minimum above the maximum (and in level mode a Count below 2) raises the
  // level generator's internal error: pass ordered ranges.
  void SetupColours(std::int32_t Count, const std::vector<std::int32_t>& StopColours, double Maximum,
                    double Minimum, velt::format::IFloatFormatAttr* Format = nullptr);

  // Counts below 2 or equal to the present count are ignored; otherwise the levels become Count
  // zeros and the anchors are reset to two.
  void SetLevelCount(std::int32_t Count);
  void ResetStops(std::int32_t Count);

  std::int32_t LevelCount() const { return static_cast<std::int32_t>(Levels_.size()); }
  // An index outside the levels raises internal error "YMSkala" 1.
  double Level(std::int32_t I) const;
  // 0 gives -1e99, LevelCount()+1 gives +1e99, otherwise level I-1.
  double LevelWithSentinels(std::int32_t I) const;
  // 0 gives the under colour, ColourCount()+1 the over colour, otherwise colour I-1; any other
  // index raises internal error "YMSkala" 2.
  std::int32_t ColourWithSentinels(std::int32_t I) const;
  std::int32_t IntervalCountWithSentinels() const { return LevelCount() + 2; }
  std::int32_t ColourCount() const { return static_cast<std::int32_t>(Colours_.size()); }
  bool LevelsIncreasing() const;
  // Recomputes the colours when the levels are strictly increasing.
  void Recompute();

  // The boxes and labels of the legend for a draw kind (0 none, 1 smooth transition, 2
  // iso-areas, 3 iso-lines), in the order they are drawn; empty when nothing is drawn.
  TSkalaLegend LegendLayout(std::int32_t DrawKind, bool ShowMaximum, bool ShowMinimum, std::int32_t LabelStep,
                            double TotalLength, double ItemLength) const;

  bool Valid() const { return Valid_; }
  bool BandMode() const { return BandMode_; }
  double Minimum() const { return Minimum_; }
  double Maximum() const { return Maximum_; }
  const std::vector<TSkalaStop>& Stops() const { return Stops_; }
  const std::vector<double>& Levels() const { return Levels_; }
  const std::vector<std::int32_t>& Colours() const { return Colours_; }
  std::int32_t UnderColour() const { return UnderColour_; }
  std::int32_t OverColour() const { return OverColour_; }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

 private:
  void PlaceStops(std::int32_t StopColourCount, const std::vector<std::int32_t>& StopColours);
  void ComputeColours();

  bool Valid_ = true;
  bool BandMode_ = true;
  double Minimum_ = 0.0;
  double Maximum_ = 1.0;
  std::vector<TSkalaStop> Stops_;
  std::vector<double> Levels_;
  std::vector<std::int32_t> Colours_;
  std::int32_t OverColour_;
  std::int32_t UnderColour_;
  // Stored and read back; nothing here reads them.
  std::uint8_t Switch1_ = 1;
  std::uint8_t Switch2_ = 1;
};
