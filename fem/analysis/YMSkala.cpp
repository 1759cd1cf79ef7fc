/*
 * Keeps a colour scale: ascending levels, a few colour stops tied to entry indices, and one colour
 * per entry worked out from them. In band mode an entry is the interval between two neighbouring
 * levels, so there is one colour fewer than levels; in level mode each level has its own. Setup
 * takes levels from the axis tick generator, places the stops on them and then computes the
 * colours, and that order matters because each step reads the result of the one before. Valid_
 * tells whether colours and levels belong together, and the legend stays empty without it. Load
 * and Store keep the computed colours too.
 */
#include "YMSkala.h"

#include "HXMath.h"
#include "WRStream.h"

#include <cmath>
#include <cstdlib>

namespace {

// Runs during static initialisation, so no caller has to register the class. The constructor names
// the constant only to count as a use of it.
const bool g_registered = [] {
  RegisterPersistentClass(TSkalaBarev::StaticClass());
  return true;
}();

// Red sits in the lowest byte and blue in the third; the top byte stays 0.
constexpr std::int32_t Rgb(std::int32_t R, std::int32_t G, std::int32_t B) { return R | (G << 8) | (B << 16); }

constexpr std::int32_t kDarkRed = Rgb(176, 0, 0), kRed = Rgb(255, 0, 0), kYellow = Rgb(255, 255, 0),
                       kGreen = Rgb(0, 176, 0), kDarkBlue = Rgb(0, 0, 176), kBlue = Rgb(0, 0, 255),
                       kCyan = Rgb(0, 255, 255), kWhite = Rgb(255, 255, 255);

// Each of the four bytes nearest to T * To + (1 - T) * From, halves to even.
std::int32_t Blend(std::int32_t From, std::int32_t To, double T) {
  std::uint32_t Result = 0;
  for (int Shift = 0; Shift < 32; Shift += 8) {
    const double A = static_cast<double>((static_cast<std::uint32_t>(From) >> Shift) & 0xFFu);
    const double B = static_cast<double>((static_cast<std::uint32_t>(To) >> Shift) & 0xFFu);
    // Halfway from dark red to yellow the red byte is 0.5 * 255 + 0.5 * 176 = 215.5, which becomes
    // 216, and the green byte 127.5 becomes 128.
    const double V = std::nearbyint(T * B + (1.0 - T) * A);
    Result |= static_cast<std::uint32_t>(V < 0.0 ? 0.0 : (V > 255.0 ? 255.0 : V)) << Shift;
  }
  return static_cast<std::int32_t>(Result);
}

// Spreads the anchors over ascending entry values; false when the values are not ascending or
// the anchors do not sit at strictly increasing indices within the entries.
bool InterpolateColours(const std::vector<double>& Entries, const std::vector<TSkalaStop>& Stops,
                        std::vector<std::int32_t>& Colours) {
  const auto N = static_cast<std::int32_t>(Entries.size());
  // The negated comparison also refuses a NaN beside another entry. Equal neighbours pass here and
  // matter only when a colour has to be interpolated across them.
  for (std::size_t I = 1; I < Entries.size(); ++I)
    if (!(Entries[I - 1] <= Entries[I])) return false;
  for (std::size_t I = 0; I < Stops.size(); ++I) {
    if (Stops[I].Index < 0 || Stops[I].Index >= N) return false;
    if (I > 0 && Stops[I].Index <= Stops[I - 1].Index) return false;
  }
  // Entries before the first stop or after the last keep 0, which is why PlaceStops pins its outer
  // stops to the two ends.
  Colours.assign(Entries.size(), 0);
  for (const TSkalaStop& S : Stops) Colours[static_cast<std::size_t>(S.Index)] = S.Colour;
  // The proportion follows the values, not the indices: with entries 0, 1, 4 and stops at indices
  // 0 and 2, the middle entry gets T = 1/4, not 1/2. Neighbouring stops have nothing between them,
  // so their span is never used as a divisor.
  for (std::size_t K = 0; K + 1 < Stops.size(); ++K) {
    const auto A = static_cast<std::size_t>(Stops[K].Index), B = static_cast<std::size_t>(Stops[K + 1].Index);
    const double Span = Entries[B] - Entries[A];
    if (B > A + 1 && !(Span > 0.0)) return false;  // equal values give no proportion
    for (std::size_t I = A + 1; I < B; ++I)
      Colours[I] = Blend(Stops[K].Colour, Stops[K + 1].Colour, (Entries[I] - Entries[A]) / Span);
  }
  return true;
}

}  // namespace

VELT_DEFINE_CLASS(TSkalaBarev, TVeltObject)

TSkalaBarev::TSkalaBarev(bool BandMode) : BandMode_(BandMode), OverColour_(kCyan), UnderColour_(kWhite) {
  (void)g_registered;
  SetLevelCount(2);
  Levels_ = {0.0, 1.0};
  if (LevelsIncreasing()) ComputeColours();
}

// The colours run from the lowest value to the highest. No list is longer than Count, and a Count
// below 2 gives an empty one, which sends SetupColours to its single-colour fallback.
std::vector<std::int32_t> TSkalaBarev::DefaultStopColours(std::int32_t Count) {
  if (Count < 2) return {};
  if (Count <= 3) return {kDarkRed, kBlue};
  if (Count <= 6) return {kDarkRed, kYellow, kGreen, kBlue};
  return {kDarkRed, kRed, kYellow, kGreen, kDarkBlue, kBlue};
}

void TSkalaBarev::Setup(std::int32_t Count, double Maximum, double Minimum, velt::format::IFloatFormatAttr* Format) {
  SetupColours(Count, DefaultStopColours(Count), Maximum, Minimum, Format);
}

void TSkalaBarev::SetupColours(std::int32_t Count, const std::vector<std::int32_t>& StopColours, double Maximum,
                               double Minimum, velt::format::IFloatFormatAttr* Format) {
  if (StopColours.size() >= 2) {
    // The generator is asked first, so an unordered range raises its error before anything else.
    std::vector<double> NewLevels;
    if (BandMode_)
      velt::AxisTicksCovering(Count, NewLevels, Format, Minimum, Maximum);
    else
      velt::AxisTicksInside(Count, NewLevels, Format, Minimum, Maximum);
    // The generator may return a different number of levels than Count, so the real number is
    // compared with the stops. A NaN limit fails the range test as well.
    if (NewLevels.size() >= StopColours.size() && Minimum <= Maximum && Count > 1) {
      Minimum_ = Minimum;
      Maximum_ = Maximum;
      Valid_ = false;
      // The levels must be in place before PlaceStops, which takes the last index from their
      // count.
      Levels_ = std::move(NewLevels);
      PlaceStops(static_cast<std::int32_t>(StopColours.size()), StopColours);
      ComputeColours();
      return;
    }
  }
  // Fallback: one level and one colour, marked invalid, so LegendLayout returns nothing and
  // TIsoHladiny does not cut.
  Minimum_ = Minimum;
  Maximum_ = Maximum;
  Valid_ = false;
  Stops_ = {TSkalaStop{UnderColour_, 0}};
  Levels_ = {Minimum};
  Colours_ = {UnderColour_};
}

void TSkalaBarev::PlaceStops(std::int32_t StopColourCount, const std::vector<std::int32_t>& StopColours) {
  const std::int32_t M = StopColourCount - 1;
  // Index of the last entry: 10 levels give 9 in level mode, but 8 in band mode, where there are
  // only 9 intervals.
  const std::int32_t Last = LevelCount() - 1 - (BandMode_ ? 1 : 0);
  Stops_.assign(static_cast<std::size_t>(StopColourCount), TSkalaStop{0, 0});
  for (std::int32_t J = 0; J <= M; ++J) {
    // With Last = 9 and six stops the exact places 0, 1.8, 3.6, 5.4, 7.2, 9 become 0, 2, 4, 5, 7,
    // 9. The ends are set directly and do not depend on rounding.
    std::int32_t Index = J == 0 ? 0 : (J == M ? Last : static_cast<std::int32_t>(std::nearbyint(
                                                             static_cast<double>(J) * Last / M)));
    Stops_[static_cast<std::size_t>(J)] = TSkalaStop{StopColours[static_cast<std::size_t>(J)], Index};
  }
}

// Colours are built in a local list and taken over only on success; on failure the old ones stay
// but Valid_ is false.
void TSkalaBarev::ComputeColours() {
  Valid_ = false;
  std::vector<double> Entries;
  if (BandMode_) {
    // A band is represented by its middle: levels 0, 10, 20 give entries 5 and 15.
    for (std::size_t I = 0; I + 1 < Levels_.size(); ++I) Entries.push_back((Levels_[I] + Levels_[I + 1]) / 2.0);
  } else {
    Entries = Levels_;
  }
  std::vector<std::int32_t> NewColours;
  if (!InterpolateColours(Entries, Stops_, NewColours)) return;
  Colours_ = std::move(NewColours);
  Valid_ = true;
}

// A new count discards the level values and sets them all to 0, so the scale is invalid until
// increasing levels are filled in and the colours computed again. The present count or one below 2
// changes nothing.
void TSkalaBarev::SetLevelCount(std::int32_t Count) {
  if (Count < 2 || Count == LevelCount()) return;
  Valid_ = false;
  Levels_.assign(static_cast<std::size_t>(Count), 0.0);
  ResetStops(2);
}

void TSkalaBarev::ResetStops(std::int32_t Count) {
  if (Count < 2) return;
  Valid_ = false;
  // The end colours are read before the list is overwritten, so they survive the reset. Stops
  // between them start at colour 0 and index 0, and InterpolateColours refuses such repeated
  // indices until they are placed.
  const std::int32_t First = Stops_.empty() ? kBlue : Stops_.front().Colour;
  const std::int32_t Last = Stops_.empty() ? kRed : Stops_.back().Colour;
  Stops_.assign(static_cast<std::size_t>(Count), TSkalaStop{0, 0});
  Stops_.front() = TSkalaStop{First, 0};
  Stops_.back() = TSkalaStop{Last, LevelCount() - 1};
}

double TSkalaBarev::Level(std::int32_t I) const {
  if (I < 0 || I >= LevelCount()) RaiseInternalError(kSkalaUnit, 1);
  return Levels_[static_cast<std::size_t>(I)];
}

// Accepts 0 to LevelCount() + 1: levels 0 and 10 read as -1e99, 0, 10, 1e99. Anything else ends in
// the range error of Level.
double TSkalaBarev::LevelWithSentinels(std::int32_t I) const {
  if (I == 0) return -1e99;
  if (I == LevelCount() + 1) return 1e99;
  return Level(I - 1);
}

std::int32_t TSkalaBarev::ColourWithSentinels(std::int32_t I) const {
  if (I == 0) return UnderColour_;
  if (I == ColourCount() + 1) return OverColour_;
  if (I < 0 || I > ColourCount()) RaiseInternalError(kSkalaUnit, 2);
  return Colours_[static_cast<std::size_t>(I - 1)];
}

// Stricter than the test in InterpolateColours: equal neighbours fail, and so does a NaN among
// several levels. A single level passes.
bool TSkalaBarev::LevelsIncreasing() const {
  if (Levels_.empty()) return false;
  for (std::size_t I = 1; I < Levels_.size(); ++I)
    if (!(Levels_[I - 1] < Levels_[I])) return false;
  return true;
}

void TSkalaBarev::Recompute() {
  if (LevelsIncreasing()) ComputeColours();
}

TSkalaLegend TSkalaBarev::LegendLayout(std::int32_t DrawKind, bool ShowMaximum, bool ShowMinimum,
                                       std::int32_t LabelStep, double TotalLength, double ItemLength) const {
  TSkalaLegend Legend;
  // Kind 1 draws intervals only, so it needs a band scale.
  if (DrawKind < 1 || DrawKind > 3 || !Valid_ || (DrawKind == 1 && !BandMode_)) return Legend;
  const std::int32_t L = LevelCount();
  // In kind 1 ItemLength is the room for one label step: 20 with a step of 5 makes each box 4
  // long.
  if (DrawKind == 1 && LabelStep > 0) ItemLength /= LabelStep;
  // Shrinks the items so that all L fit: 11 levels of 20 in a length of 100 become about 9.09
  // each.
  if (L > 0 && L * ItemLength > TotalLength) ItemLength = TotalLength / L;
  const bool PerInterval = DrawKind != 3;
  // Limited by the colours as well, since a band scale drawn per level (kind 3) has one colour
  // fewer than levels.
  const std::int32_t BoxCount = std::min(PerInterval ? L - 1 : L, ColourCount());
  for (std::int32_t I = 0; I < BoxCount; ++I)
    Legend.Boxes.push_back({Colours_[static_cast<std::size_t>(I)], I * ItemLength, ItemLength, DrawKind != 1, nullptr});
  // Interval boxes carry their levels at the boundaries, level boxes at their middles.
  const double Shift = PerInterval ? 0.0 : ItemLength / 2.0;
  for (std::int32_t I = 0; I < L; ++I) {
    // Kind 1 labels both ends and every LabelStep-th level: 11 levels with a step of 4 give 0, 4,
    // 8 and 10. The test for a positive step keeps the remainder from dividing by 0.
    const bool Written = DrawKind != 1 || I == 0 || I == L - 1 || (LabelStep > 0 && I % LabelStep == 0);
    if (Written) Legend.Labels.push_back({I, I * ItemLength + Shift});
  }
  if (PerInterval) {
    // One item is left free after the scale: 5 boxes of 10 end at 50, the minimum box starts at 60
    // and the maximum box at 80, or at 60 when the minimum is not shown.
    double Position = (BoxCount + 1) * ItemLength;
    if (ShowMinimum) {
      Legend.Boxes.push_back({UnderColour_, Position, ItemLength, true, "Abs. min."});
      Position += 2 * ItemLength;
    }
    if (ShowMaximum) Legend.Boxes.push_back({OverColour_, Position, ItemLength, true, "Abs. max."});
  }
  return Legend;
}

// Reads the fields in exactly the order Store writes them; a change to one needs the same change
// in the other. The colours are taken as saved, not recomputed.
void TSkalaBarev::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 1);
  // Counts come from a file: a negative one is refused, and the lists grow only as far as
  // values are actually read, so a damaged count ends in a read error rather than a huge list.
  auto ReadCount = [&Stream] {
    const std::int32_t N = ReadInteger(Stream);
    if (N < 0) throw EReadError("Chyba čtení: záporný počet barev stupnice");
    return N;
  };
  Valid_ = ReadByte(Stream) != 0;
  BandMode_ = ReadByte(Stream) != 0;
  Stops_.clear();
  for (std::int32_t I = 0, N = ReadCount(); I < N; ++I) {
    const std::int32_t Colour = ReadInteger(Stream);
    Stops_.push_back({Colour, ReadInteger(Stream)});
  }
  Levels_.clear();
  for (std::int32_t I = 0, N = ReadCount(); I < N; ++I) Levels_.push_back(ReadDouble(Stream));
  Colours_.clear();
  for (std::int32_t I = 0, N = ReadCount(); I < N; ++I) Colours_.push_back(ReadInteger(Stream));
  Minimum_ = ReadDouble(Stream);
  Maximum_ = ReadDouble(Stream);
  UnderColour_ = ReadInteger(Stream);
  OverColour_ = ReadInteger(Stream);
  Switch1_ = ReadByte(Stream);
  Switch2_ = ReadByte(Stream);
  // Colours that cannot belong to the levels are never drawn.
  if (ColourCount() != LevelCount() - (BandMode_ ? 1 : 0) || !LevelsIncreasing()) Valid_ = false;
}

// Each list is preceded by its count, which Load needs to know where the list ends.
void TSkalaBarev::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 1);
  WriteByte(Stream, Valid_ ? 1 : 0);
  WriteByte(Stream, BandMode_ ? 1 : 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Stops_.size()));
  for (const TSkalaStop& S : Stops_) {
    WriteInteger(Stream, S.Colour);
    WriteInteger(Stream, S.Index);
  }
  WriteInteger(Stream, LevelCount());
  for (double V : Levels_) WriteDouble(Stream, V);
  WriteInteger(Stream, ColourCount());
  for (std::int32_t C : Colours_) WriteInteger(Stream, C);
  WriteDouble(Stream, Minimum_);
  WriteDouble(Stream, Maximum_);
  WriteInteger(Stream, UnderColour_);
  WriteInteger(Stream, OverColour_);
  WriteByte(Stream, Switch1_);
  WriteByte(Stream, Switch2_);
}
