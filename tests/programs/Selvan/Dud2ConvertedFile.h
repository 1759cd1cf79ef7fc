#pragma once
// The sheeting check's entries of converted older data, written by hand from their layout: entry 2
// (which blocks follow), the wall sections (42), the analysis settings (43) and the stages (45).

#include "ConvertedFileFixture.h"

#include <cstdint>
#include <vector>

namespace selvantest {

using convtest::ext;

// Entry 2: int32, int16, then the soils-and-profile, surcharges and sheeting flags.
inline Bytes HeaderEntry(std::int32_t Soils, std::int32_t Surcharges, std::int32_t Sheeting) {
  Bytes b;
  b.i32(0).i16(0).i32(Soils).i32(Surcharges).i32(Sheeting);
  return b;
}

// Entry 42: sections of (A, I, length, b1, G, E); Count, when given, in place of the true count.
struct OldSection {
  double A, I, Length, B1, G, E;
};
inline Bytes WallEntry(const std::vector<OldSection>& Sections, std::int32_t Count = -1) {
  Bytes b;
  b.i32(Count >= 0 ? Count : static_cast<std::int32_t>(Sections.size()));
  for (const OldSection& s : Sections)
    for (double v : {s.A, s.I, s.Length, s.B1, s.G, s.E, 0.0, 0.0}) ext(b, v);
  return b;
}

// Entry 43: three reals not used, the wall divisions and the limit-states flag.
inline Bytes SettingsEntry(std::int32_t Divisions, bool LimitStates) {
  Bytes b;
  for (int i = 0; i < 3; ++i) ext(b, 0);
  b.i32(Divisions).u8(LimitStates ? 1 : 0);
  return b;
}

struct OldAnchor {
  double Depth, Force, E = 210, Area = 0.0008, Free = 8, Slope = 15, Spacing = 1;
  bool NotRestressed = true;  // the last byte: 0 re-stresses the anchor in its stage
};
struct OldSupport {
  double Depth, Displacement = 0, Force = 0, Spacing = 1;
  bool Forced = false;
};
struct OldStage {
  double Depth = 3;
  std::vector<OldAnchor> Anchors;
  std::vector<OldSupport> Supports;
  bool KhComputed = false;
  std::int32_t AnchorCount = -1;  // in place of the true count when given
};

// Entry 45: the stages with a dry water record, no surcharges, given Kh of 10 down to 8 m and
// empty result rows.
inline Bytes StagesEntry(const std::vector<OldStage>& Stages) {
  Bytes b;
  b.i32(static_cast<std::int32_t>(Stages.size())).i32(0);
  for (const OldStage& s : Stages) {
    ext(b, s.Depth);
    b.i32(s.AnchorCount >= 0 ? s.AnchorCount : static_cast<std::int32_t>(s.Anchors.size()))
        .i32(static_cast<std::int32_t>(s.Supports.size()))
        .i32(0)
        .i32(0)
        .i32(0);
    b.i32(1);  // no water
    for (int i = 0; i < 3; ++i) ext(b, 0);
    for (const OldAnchor& a : s.Anchors) {
      for (double v : {a.Depth, a.Force, 0.0, 0.0, a.E, a.Area, a.Free, a.Slope, a.Spacing, 0.0, 0.0, 0.0, 0.0, 0.0})
        ext(b, v);
      b.i32(0).i32(0).u8(0).u8(a.NotRestressed ? 1 : 0);
    }
    for (const OldSupport& p : s.Supports) {
      b.i32(0).i32(0).u8(p.Forced ? 1 : 0).u8(0);
      for (double v : {p.Depth, p.Displacement, p.Force, p.Spacing, 0.0}) ext(b, v);
    }
    b.u8(s.KhComputed ? 1 : 0);
    for (int row = 0; row < 2; ++row) {
      b.i32(2);
      ext(ext(b, 0), 10);
      ext(ext(b, 8), 10);
    }
    b.u8(0);
    for (int row = 0; row < 15; ++row) b.i32(-1);
    b.u8(0);
    for (int i = 0; i < 5; ++i) ext(b, 0);
    for (int i = 0; i < 5; ++i) b.u8(0);
    ext(b, 0);
  }
  return b;
}

// A whole converted file of the program's three blocks.
inline convtest::ConvertedFile File(const Bytes& Wall, const Bytes& Settings, const Bytes& Stages) {
  convtest::ConvertedFile file;
  file.count = 50;
  file.entry(2, HeaderEntry(0, 0, 5)).entry(42, Wall).entry(43, Settings).entry(45, Stages);
  return file;
}

}  // namespace selvantest
