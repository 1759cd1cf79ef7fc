/*
 * Pins the stored bytes, defaults, equality, change signals and accepted ranges of the plate view
 * settings. The storage tests compare what WriteObject puts into a memory stream with bytes built
 * by hand, and read such bytes back, so a moved or resized field shows at once. Other tests copy
 * one set over another with AssignSettings and watch the flags that reach a handler or an attached
 * window. The range tests store values at and beyond the limits and expect the reader to refuse
 * those beyond.
 */
#include "DS_Settings.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "PlateTestBytes.h"
#include "ReaderBounds.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace velt::plate;
using plate_test::Bytes;

// The bytes are copied into the vector before the stream goes out of scope, so the result does not
// depend on its memory.
std::vector<std::uint8_t> Stored(const TVeltObject& Object) {
  TMemoryStream s;
  WriteObject(s, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

// Writing leaves the position at the end, hence the move back to 0. The final position check
// catches a reader that leaves bytes unread, which comparing the fields alone would not show.
template <class T>
std::unique_ptr<T> Read(const Bytes& B) {
  TMemoryStream s;
  s.Write(B.data.data(), static_cast<std::int32_t>(B.data.size()));
  s.SetPosition(0);
  std::unique_ptr<T> read = velt::ReadObjectAs<T>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return read;
}

// The levels every working set starts with: the class name, the object's version 0, the setting
// set's version 1 with kind 0, then the class's own version 0.
Bytes Head(const char* Class) {
  Bytes b;
  b.Head(Class).I(1).I(0).I(0);
  return b;
}

// A drawing-flags block of version 1 from the 24 flags (flag 14 last).
Bytes& FlagsV1(Bytes& B, const TPreprocessorDrawFlags& F) {
  // The stored order is 0 to 13, 15 to 23, then 14, which makes 14 + 9 + 1 = 24 bytes. With flag
  // 14 at the end, the 23 flags of a version 0 block keep the same positions in both versions.
  B.I(1);
  for (int i = 0; i <= 13; ++i) B.data.push_back(F[i]);
  for (int i = 15; i <= 23; ++i) B.data.push_back(F[i]);
  B.data.push_back(F[14]);
  return B;
}

TEST(PlateSettings, NewViewsDrawAllButNumbersAndResultViewsNoReinforcement) {
  const TPreprocessorSettings pre;
  const TPostprocessorSettings post;
  for (int i = 0; i < 24; ++i) {
    const bool off = i == dfMakroprvky_Cisla || i == dfOtvory_Cisla || i == dfCislaUzlu || i == dfCislaPrvku;
    EXPECT_EQ(pre.DrawingFlags[i], off ? 0 : 1) << i;
    // The conditional binds more weakly than ||, so this reads as (off or reinforcement) ? 0 : 1.
    // The two kinds of view differ in that one flag.
    EXPECT_EQ(post.DrawingFlags[i], off || i == dfMakroprvky_SmerVyztuze ? 0 : 1) << i;
  }
  EXPECT_EQ(post.Plosne, 2);
  EXPECT_EQ(post.Reakce, 33);
  const TPostprocessorHodnotyNaLiniiSettings line;
  // A point not given holds the unset marker rather than 0, because {0, 0} is a real position that
  // must stay distinguishable.
  EXPECT_TRUE(IsUnsetDouble(line.P1.X) && IsUnsetDouble(line.P2.Y));
  EXPECT_EQ(line.Priznak, 1);
  EXPECT_TRUE(IsUnsetDouble(TPostprocessorHodnotyVBodeSettings().Point.Y));
}

TEST(PlateSettings, InputViewBytes) {
  TPreprocessorSettings s;
  s.DrawingFlags[dfOsy] = 0;
  // This flag is stored last, so a writer that went through the flags in plain index order would
  // fail the comparison below.
  s.DrawingFlags[dfMakroprvky_SmerVyztuze] = 0;
  Bytes b = Head("TPreprocessorSettings");
  FlagsV1(b, s.DrawingFlags);
  EXPECT_EQ(Stored(s), b.data);
  EXPECT_TRUE(SameDrawFlags(Read<TPreprocessorSettings>(b)->DrawingFlags, s.DrawingFlags));
}

TEST(PlateSettings, ResultViewBytesAndAnOldFlagsBlock) {
  TPostprocessorSettings s;
  s.Velicina = 4;
  s.Plosne = 3;
  s.Hodnoty = 1;
  s.ResultKind = 2;
  s.ResultNumber = 7;
  s.Reakce = 0x41;
  s.Smery = 2;
  s.SmeryPopis = true;
  Bytes b = Head("TPostprocessorSettings");
  // The five integers follow the flags in the order quantity, fill, labels, source kind, source
  // number. Reakce comes next as a single byte, which is why it is pushed directly instead of
  // through I.
  FlagsV1(b, s.DrawingFlags).I(4).I(3).I(1).I(2).I(7);
  b.data.push_back(0x41);
  b.I(2).B(true);
  EXPECT_EQ(Stored(s), b.data);

  // A version 0 block ends after 23 flags; reinforcement directions then count as drawn, also in
  // a result view whose own default has them off.
  Bytes old = Head("TPostprocessorSettings");
  old.I(0);
  // Exactly 23 bytes are written. A reader that took 24 would swallow the first byte of the
  // quantity and shift every value after it, so the checks on Velicina, ResultKind and Reakce also
  // prove that the block length was respected.
  for (int i = 0; i < 23; ++i) old.B(i == 2);
  old.I(5).I(0).I(2).I(5).I(0);
  old.data.push_back(1);
  old.I(0).B(false);
  const auto read = Read<TPostprocessorSettings>(old);
  EXPECT_EQ(read->DrawingFlags[dfMakroprvky_SmerVyztuze], 1);
  EXPECT_EQ(read->DrawingFlags[dfStycniky_Znacky], 1);
  EXPECT_EQ(read->DrawingFlags[dfOsy], 0);
  EXPECT_EQ(read->Velicina, 5);
  EXPECT_EQ(read->ResultKind, 5);
  EXPECT_EQ(read->Reakce, 1);
}

TEST(PlateSettings, LineAndPointWindowBytes) {
  TPostprocessorHodnotyNaLiniiSettings line;
  line.Velicina = 12;
  line.ResultKind = 1;
  line.ResultNumber = 3;
  line.Priznak = 9;
  line.LineNumber = 0;
  // P2 stays unset on purpose: its marker must survive storing and reading, and SameSettings must
  // treat two unset coordinates as equal.
  line.P1 = {1.5, -2.0};
  Bytes b = Head("TPostprocessorHodnotyNaLiniiSettings");
  b.I(12).I(1).I(3).I(9).I(0).D(1.5).D(-2.0).D(UnsetDouble()).D(UnsetDouble());
  EXPECT_EQ(Stored(line), b.data);
  EXPECT_TRUE(Read<TPostprocessorHodnotyNaLiniiSettings>(b)->SameSettings(line));

  TPostprocessorHodnotyVBodeSettings point;
  point.ResultKind = 4;
  point.ResultNumber = 3;
  point.NodeNumber = 17;
  Bytes p = Head("TPostprocessorHodnotyVBodeSettings");
  // The point window stores its coordinates before the node number, whereas the line window stores
  // its line number before the coordinates.
  p.I(4).I(3).D(UnsetDouble()).D(UnsetDouble()).I(17);
  EXPECT_EQ(Stored(point), p.data);
  const auto read = Read<TPostprocessorHodnotyVBodeSettings>(p);
  EXPECT_EQ(read->NodeNumber, 17);
  EXPECT_TRUE(read->SameSettings(point));
}

// Applies Stored to a working set and answers the change flags signalled, -2 when none.
std::int64_t SignalOf(TSettings& Working, const TSettings& Stored) {
  // 64 signed bits hold every 32-bit flag value as it is, so -2 cannot be mistaken for a signal.
  // If several settings signals arrive, the last one is reported.
  std::int64_t got = -2;
  Working.AddHandler([&](TSettings*, TSettingsChangeType c, std::uint32_t p) {
    if (c == sctSettings) got = p;
  });
  Working.AssignSettings(Stored);
  // Checked for every case, so a change that signals 0 must still have been copied.
  EXPECT_TRUE(Working.SameSettings(Stored));
  return got;
}

TEST(PlateSettings, ApplyingAStoredSetSignalsWhatMustBeRebuilt) {
  struct Case {
    const char* what;
    void (*change)(TPostprocessorSettings&);
    std::int64_t flags;
  };
  // A signal with 0 is still a signal, unlike the -2 of SignalOf. Quantity and fill give 2, and
  // another source gives 3, which already includes that bit, so changing the kind and the quantity
  // together stays 3 and does not add up to 5.
  const Case cases[] = {
      {"Hodnoty", [](TPostprocessorSettings& s) { s.Hodnoty = 2; }, 0},
      {"Smery", [](TPostprocessorSettings& s) { s.Smery = 1; }, 0},
      {"Velicina", [](TPostprocessorSettings& s) { s.Velicina = 3; }, 2},
      {"Plosne", [](TPostprocessorSettings& s) { s.Plosne = 1; }, 2},
      {"ResultNumber", [](TPostprocessorSettings& s) { s.ResultNumber = 4; }, 3},
      {"ResultKind and Velicina", [](TPostprocessorSettings& s) { s.ResultKind = 1, s.Velicina = 3; }, 3},
  };
  for (const Case& c : cases) {
    // Both sets are new in each round and start from equal defaults, so the case's change is their
    // only difference. Each value must therefore differ from its default, as Plosne does with 1
    // against 2.
    TPostprocessorSettings working, stored;
    c.change(stored);
    EXPECT_EQ(SignalOf(working, stored), c.flags) << c.what;
  }

  struct LineCase {
    const char* what;
    void (*change)(TPostprocessorHodnotyNaLiniiSettings&);
    std::int64_t flags;
  };
  // Here the quantity gives 0, though it gives 2 in the result view. Another line, point or source
  // gives 1. P2 = {0, 0} counts as a change because the default point is unset.
  const LineCase lines[] = {
      {"Velicina", [](TPostprocessorHodnotyNaLiniiSettings& s) { s.Velicina = 13; }, 0},
      {"Priznak", [](TPostprocessorHodnotyNaLiniiSettings& s) { s.Priznak = 0; }, 0},
      {"LineNumber", [](TPostprocessorHodnotyNaLiniiSettings& s) { s.LineNumber = 2; }, 1},
      {"P2", [](TPostprocessorHodnotyNaLiniiSettings& s) { s.P2 = {0, 0}; }, 1},
      {"ResultKind", [](TPostprocessorHodnotyNaLiniiSettings& s) { s.ResultKind = 5; }, 1},
  };
  for (const LineCase& c : lines) {
    TPostprocessorHodnotyNaLiniiSettings working, stored;
    c.change(stored);
    EXPECT_EQ(SignalOf(working, stored), c.flags) << c.what;
  }

  // The point window signals 0 even when its source and its position change together.
  TPostprocessorHodnotyVBodeSettings point, storedPoint;
  storedPoint.ResultKind = 1;
  storedPoint.Point = {2, 3};
  EXPECT_EQ(SignalOf(point, storedPoint), 0);
  TPreprocessorSettings pre, storedPre;
  storedPre.DrawingFlags[dfOsy] = 0;
  EXPECT_EQ(SignalOf(pre, storedPre), 0);
}

TEST(PlateSettings, ApplyingKeepsNameAndKind) {
  TSettingsList fixed(1);
  InitializePreprocessorFixedSettings(nullptr, fixed);
  TPreprocessorSettings working;
  // The flag is switched off first, so finding it at 1 afterwards proves that the data were copied
  // while the kind and the name stayed the working set's own.
  working.DrawingFlags[dfOsy] = 0;
  working.AssignSettings(*fixed.Items(0));
  EXPECT_EQ(working.Kind(), 0);
  EXPECT_EQ(working.Name(), "");
  EXPECT_EQ(working.DrawingFlags[dfOsy], 1);
  fixed.Clear();
}

TEST(PlateSettings, EqualityComparesDataOnly) {
  TPreprocessorSettings a, b;
  b.SetKind(2);
  b.SetName("moje");
  EXPECT_TRUE(a.SameSettings(b));
  b.DrawingFlags[dfStycniky_Znacky] = 0;
  EXPECT_FALSE(a.SameSettings(b));

  TPostprocessorHodnotyVBodeSettings p, q;
  EXPECT_TRUE(p.SameSettings(q));  // both points not given
  q.Point = {0, 0};
  EXPECT_FALSE(p.SameSettings(q));
  // Coordinates are compared with a tolerance: 1e-7 against 0 counts as equal, whereas an unset
  // point against 0 did not.
  p.Point = {1e-7, 0};
  EXPECT_TRUE(p.SameSettings(q));
  // A set of another class is simply unequal; the comparison must not fail on it.
  EXPECT_FALSE(p.SameSettings(TPostprocessorHodnotyNaLiniiSettings()));

  TPostprocessorSettings r, s;
  s.SmeryPopis = true;
  EXPECT_FALSE(r.SameSettings(s));
  TPostprocessorHodnotyNaLiniiSettings l, m;
  m.Priznak = 0;
  EXPECT_FALSE(l.SameSettings(m));
}

// Logs each refresh as a letter and its flags, in the order of the calls. The point refresh
// carries no flags, so 0 is entered for it.
class TRecordingWindow : public QWidget, public IPlateSettingsWindow {
 public:
  void RefreshView(std::uint32_t Flags) override { calls.push_back({'v', Flags}); }
  void RefreshLineView(std::uint32_t Flags) override { calls.push_back({'l', Flags}); }
  void RefreshPointView() override { calls.push_back({'p', 0}); }
  std::vector<std::pair<char, std::uint32_t>> calls;
};

TEST(PlateSettings, TheAttachedWindowRefreshesWithTheFlags) {
  // Declared before the settings that keep a pointer to it, so it is destroyed after them.
  TRecordingWindow window;
  TPostprocessorSettings post;
  post.SetMainForm(&window);
  TPostprocessorSettings stored;
  stored.Velicina = 6;
  post.AssignSettings(stored);
  TPostprocessorHodnotyNaLiniiSettings line;
  line.SetMainForm(&window);
  line.Changed(1);
  TPostprocessorHodnotyVBodeSettings point;
  point.SetMainForm(&window);
  point.SetName("x");  // not a settings change
  TPreprocessorSettings pre;
  pre.Changed(0);  // no window attached
  // Attaching a window by itself causes a full refresh, with all bits set for the views that take
  // flags. After that only real changes arrive: 2 for the new quantity and 1 for the line. The
  // point set adds nothing beyond its attachment, because a new name is not a change of settings.
  const std::vector<std::pair<char, std::uint32_t>> expected = {
      {'v', 0xFFFFFFFFu}, {'v', 2}, {'l', 0xFFFFFFFFu}, {'l', 1}, {'p', 0}};
  EXPECT_EQ(window.calls, expected);
}

TEST(PlateSettings, KeepersOfTheMainWindow) {
  TSettingsAdmin admins[4];
  const char* keys[] = {"Settings\\Preprocesor", "Settings\\Postprocesor", "Settings\\HodnotyNaLinii",
                        "Settings\\HodnotyVBode"};
  for (int k = 0; k < 4; ++k) {
    // The loop index is also cast to the admin's kind, so the order of the keys above must follow
    // the values of that enumeration.
    SetUpPlateSettingsAdmin(admins[k], static_cast<TPlateSettingsAdminKind>(k), nullptr);
    admins[k].InitializeDefault();
    EXPECT_EQ(admins[k].StorageInfo.RegSubKey, keys[k]);
    EXPECT_EQ(admins[k].UserCount(), 0);
    // Only the first kind comes with a fixed set; the other three start empty.
    EXPECT_EQ(admins[k].FixedCount(), k == 0 ? 1 : 0);
  }
  const auto* standard = dynamic_cast<TPreprocessorSettings*>(admins[0].Fixed(0));
  // The cast gives null for a set of another class, so the test has to stop here before the
  // pointer is used.
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->Name(), "Standardní");
  EXPECT_EQ(standard->Description(), "");
  EXPECT_EQ(standard->Kind(), 1);
  EXPECT_TRUE(SameDrawFlags(standard->DrawingFlags, DefaultPreprocessorDrawFlags()));

  // A view whose node marks were switched off after applying the set matches no stored set.
  TPreprocessorSettings view;
  admins[0].ApplySettings(0, view);
  // The view's own name and kind play no part in the search. It matches on data and returns the
  // stored object itself, so one differing flag is enough to get null.
  EXPECT_EQ(admins[0].FindSame(view, nullptr, kKindAll), standard);
  view.DrawingFlags[dfStycniky_Znacky] = 0;
  EXPECT_EQ(admins[0].FindSame(view, nullptr, kKindAll), nullptr);
}

}  // namespace

namespace {

// Each value of a view's stored settings within what its selector offers: one beyond either end
// (a coordinate not a number or beyond the model's extent) fails the settings block, whose reader
// the main window answers with its warning and the windows' defaults; the ends are taken.
TEST(PlateSettings, AValueOffWhatItsSelectorOffersFailsTheSettings) {
  // Writing stays outside the try block, so a refusal counts only when the reader raises it. Any
  // other exception passes through and fails the test instead of being taken for a refusal.
  const auto fails = [](const TSettings& S) {
    TMemoryStream s;
    WriteObject(s, &S, 0);
    s.SetPosition(0);
    try {
      ReadObject(s, 0);
      return false;
    } catch (const EReadError&) {
      return true;
    }
  };
  // Min and Max are both accepted values. They are written out as numbers here, so a range changed
  // in the code shows up as a failure.
  const struct {
    const char* Name;
    std::function<void(TPostprocessorSettings&, std::int32_t)> Set;
    std::int32_t Min, Max;
  } views[] = {
      {"quantity", [](TPostprocessorSettings& S, std::int32_t V) { S.Velicina = V; }, 0, 32},
      {"fill", [](TPostprocessorSettings& S, std::int32_t V) { S.Plosne = V; }, 0, 3},
      {"labels", [](TPostprocessorSettings& S, std::int32_t V) { S.Hodnoty = V; }, 0, 2},
      {"directions", [](TPostprocessorSettings& S, std::int32_t V) { S.Smery = V; }, 0, 4},
      {"source's kind", [](TPostprocessorSettings& S, std::int32_t V) { S.ResultKind = V; }, 0, 5},
      {"source's number", [](TPostprocessorSettings& S, std::int32_t V) { S.ResultNumber = V; }, 0, 99999},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.Name);
    // For the fill, 0 to 3, this tries -1 and 4 as refused, then 0 and 3 as taken. Naming
    // std::pair in the first entry gives the braced entries after it their type.
    for (auto [value, refused] : {std::pair{v.Min - 1, true}, {v.Max + 1, true}, {v.Min, false}, {v.Max, false}}) {
      TPostprocessorSettings s;
      v.Set(s, value);
      EXPECT_EQ(fails(s), refused) << value;
    }
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN needs its own row because it compares false with both limits, so a test of the form "below
  // min or above max" would let it through. The unset marker must be accepted, since a point not
  // given is stored that way.
  for (auto [x, refused] : {std::pair{nan, true}, {1e90, true}, {-1e5, false}, {UnsetDouble(), false}}) {
    TPostprocessorHodnotyNaLiniiSettings line;
    // The value goes into Y of the line's end and into X of the point, so both axes are covered.
    line.P2 = {1, x};
    EXPECT_EQ(fails(line), refused) << x;
    TPostprocessorHodnotyVBodeSettings point;
    point.Point = {x, 1};
    EXPECT_EQ(fails(point), refused) << x;
  }
  for (auto [number, refused] : {std::pair{-1, true}, {100000, true}, {0, false}, {99999, false}}) {
    TPostprocessorHodnotyNaLiniiSettings line;
    line.LineNumber = number;
    EXPECT_EQ(fails(line), refused) << number;
    TPostprocessorHodnotyVBodeSettings point;
    point.NodeNumber = number;
    EXPECT_EQ(fails(point), refused) << number;
  }
}

}  // namespace

namespace {

using velt::TEntryRange;
using velt::test::ReadBackAnswer;
using velt::test::TFieldStore;
using velt::test::TReaderField;

// A whole setting of a window's set T, stored as an integer.
template <class T>
TReaderField WholeSetting(std::string Caption, const TEntryRange& Range, std::int32_t T::*Field) {
  return {std::move(Caption), Range, 1,
          [Field](double Value) {
            return ReadBackAnswer<T>([Field](T& Set, double V) { Set.*Field = static_cast<std::int32_t>(V); }, Value);
          },
          TFieldStore::Integer};
}

// A coordinate of a point a window follows, its entry of two decimals.
template <class T>
TReaderField PointSetting(std::string Caption, TXYPt T::*Point, double TXYPt::*Coordinate) {
  return {std::move(Caption), kCoordinateRange, 0.01, [Point, Coordinate](double Value) {
            // The two member pointers are applied in turn: the first picks the point in the set
            // and the second its X or Y. One template thus serves X1 to Y2 of the line as well as
            // X and Y of the point window.
            return ReadBackAnswer<T>([Point, Coordinate](T& Set, double V) { (Set.*Point).*Coordinate = V; }, Value);
          }};
}

// Every ranged setting of the result views and the value windows at its bounds, refused naming
// the choice or the entry the window shows it in.
TEST(PlateSettings, EveryRangedSettingIsRefusedByItsName) {
  using Post = TPostprocessorSettings;
  using Line = TPostprocessorHodnotyNaLiniiSettings;
  using Point = TPostprocessorHodnotyVBodeSettings;
  // A caption may repeat, since each row is tied to its own class: the source's kind and number
  // appear once for each of the three sets. A range constant shared by several sets is still tried
  // on each of them, because each class reads its own fields.
  velt::test::ExpectReaderBounds({
      WholeSetting<Post>("druh výsledků", kResultKindRange, &Post::ResultKind),
      WholeSetting<Post>("číslo výsledků", kResultNumberRange, &Post::ResultNumber),
      WholeSetting<Post>("Veličina", kQuantityRange, &Post::Velicina),
      WholeSetting<Post>("Plošné", kFillModeRange, &Post::Plosne),
      WholeSetting<Post>("Hodnoty", kLabelModeRange, &Post::Hodnoty),
      WholeSetting<Post>("Směr", kDirectionsModeRange, &Post::Smery),
      WholeSetting<Line>("druh výsledků", kResultKindRange, &Line::ResultKind),
      WholeSetting<Line>("číslo výsledků", kResultNumberRange, &Line::ResultNumber),
      WholeSetting<Line>("Veličina", kQuantityRange, &Line::Velicina),
      WholeSetting<Line>("Číslo linie", kItemOrNoneRange, &Line::LineNumber),
      PointSetting<Line>("X1", &Line::P1, &TXYPt::X),
      PointSetting<Line>("Y1", &Line::P1, &TXYPt::Y),
      PointSetting<Line>("X2", &Line::P2, &TXYPt::X),
      PointSetting<Line>("Y2", &Line::P2, &TXYPt::Y),
      WholeSetting<Point>("druh výsledků", kResultKindRange, &Point::ResultKind),
      WholeSetting<Point>("číslo výsledků", kResultNumberRange, &Point::ResultNumber),
      WholeSetting<Point>("Číslo styčníku", kItemOrNoneRange, &Point::NodeNumber),
      PointSetting<Point>("X", &Point::Point, &TXYPt::X),
      PointSetting<Point>("Y", &Point::Point, &TXYPt::Y),
  });
}

}  // namespace
