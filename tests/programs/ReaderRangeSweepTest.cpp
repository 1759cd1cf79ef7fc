// A sweep of every program's reader with values its entries refuse. Each numeric field of each
// mode's frame, and each numeric column of the frame's grids in its first row, is typed with a value
// of its own that it takes (near the one it holds, or at an odd place of its range, at its decimals)
// and left; the job is saved and the place the file keeps that value is found: its double (or
// float, or int32), as typed or converted to the unit the job stores (mm to m, degrees to radians,
// kN to MN ...). Where it is found exactly once, NaN, +inf and a value beyond the entry's range
// (and a bound the range excludes) are written there in turn, the checksum fitted as the writer
// fits it, and the file is opened through the window as a user opens a job. The open is refused
// with the one read error and the job in use stays; or, where it opens, the entry holds a value its
// range takes. A value the job stores derived from the entry's is found by what changed between
// two saves, and gets NaN and +inf only. Each program is swept from its new job (with the content
// its sweeps put in) and, for the programs on a soil profile, from one with a soil, whose analyses
// open.
//
// VELT_RSWEEP_PROGRAM runs one program only; VELT_RSWEEP_LIST prints the entries whose value was
// not found once in the file, with the reason.

#include "FrameFields.h"
#include "HangWatchdog.h"
#include "RCEditLimits.h"
#include "ReaderPrograms.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// The range a float edit checks: its own within the limit of its quantity, as its warning names it.
struct TEffectiveRange {
  double Min, Max;
  bool IncludeMin, IncludeMax, IncludeZero;
  bool OwnMax, OwnMin;  // whether the bound is the field's own rather than its quantity's
};

TEffectiveRange RangeOf(const TCustomFloatEdit& Edit) {
  const TFloatRangeAttr* r = Edit.AttrRange();
  const double limit = EditLimit(&Edit);
  const bool cutMin = r->Min() < -limit, cutMax = r->Max() > limit;
  return {cutMin ? -limit : r->Min(), cutMax ? limit : r->Max(), cutMin || r->IncludeMin(),
          cutMax || r->IncludeMax(), r->IncludeZero(), !cutMax, !cutMin};
}

// The values written where the typed one was: NaN, +inf, one beyond the range (above a maximum of the
// field's own, else below a minimum of its own, else above its quantity's bound) and each bound the
// range excludes.
// Entries whose range follows other values of the job that the program lets change under them: a
// finite value beyond the range the entry shows now is one the program itself saves, so that a
// reader refusing it would refuse a good job. Only values that are no number are written there.
// The abutment's wings: lowering the wall's height or its top lowers the bound of the wing's
// heights, shortening the abutment or making its wings symmetric that of the wing's thickness,
// and nothing in the geometry moves the wing's values with it.
struct TRangeFollowingTheJob {
  const char* Launcher;
  const char* Mode;
  const char* Caption;
};
constexpr TRangeFollowingTheJob kRangesFollowingTheJob[] = {
    {"Yselt", "Křídla", "v1"},
    {"Yselt", "Křídla", "v2"},
    {"Yselt", "Křídla", "t"},
    {"Yselt", "Křídla", "Reduk. délka spáry pro dimenzaci"},
};

bool RangeFollowsTheJob(const std::string& Launcher, const std::string& Mode, const std::string& Caption) {
  for (const TRangeFollowingTheJob& r : kRangesFollowingTheJob)
    if (Launcher == r.Launcher && Mode == r.Mode && Caption == r.Caption) return true;
  return false;
}

std::vector<double> RefusedValues(const TEffectiveRange& R) {
  std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  if (R.OwnMax || !R.OwnMin) values.push_back(R.Max + std::max(1.0, std::fabs(R.Max)));
  else values.push_back(R.Min - std::max(1.0, std::fabs(R.Min)));
  if (!R.IncludeMin) values.push_back(R.Min);
  if (!R.IncludeMax) values.push_back(R.Max);
  if (!R.IncludeZero && R.Min < 0 && 0 < R.Max) values.push_back(0);
  return values;
}

// A value the entry takes, rare in a file, at its decimals: near the one it holds (a dimension the
// rest of the structure must still fit), else at an odd fraction of its range within +-1000.
// Attempt picks another one; Order, the entry's place, another fraction for each entry.
double DistinctValue(const TCustomFloatEdit& Edit, int Attempt, int Order) {
  static constexpr double nearby[] = {1.0371, 0.9613};
  static constexpr double fractions[] = {0.3719, 0.6187, 0.2291, 0.7433, 0.4561, 0.8317, 0.1373, 0.5279};
  const TEffectiveRange r = RangeOf(Edit);
  const auto takes = [&](double V) {
    return (r.Min < V || (r.IncludeMin && r.Min == V)) && (V < r.Max || (r.IncludeMax && r.Max == V)) &&
           (r.IncludeZero || V != 0);
  };
  bool valid = false;
  const double held = Edit.TextToValue(Edit.text(), &valid);
  if (valid && std::isfinite(held) && held != 0 && Attempt < 2) {
    const double v = Edit.TextToValue(Edit.ValueToText(held * nearby[Attempt]));
    if (v != held && takes(v)) return v;
  }
  double lo = std::max(r.Min, -1000.0), hi = std::min(r.Max, 1000.0);
  if (lo >= hi) lo = r.Min, hi = r.Max;
  const double v = lo + (hi - lo) * fractions[static_cast<std::size_t>(Attempt + Order) % std::size(fractions)];
  return Edit.TextToValue(Edit.ValueToText(v));
}

// How a file may keep the value of a field: in what width, converted how.
struct TStoredForm {
  enum TWidth { kDouble, kFloat, kInt32 } Width;
  std::function<double(double)> Convert;
};

std::string BytesOf(TStoredForm::TWidth Width, double Value) {
  if (Width == TStoredForm::kDouble) return std::string(reinterpret_cast<const char*>(&Value), 8);
  if (Width == TStoredForm::kFloat) {
    const float f = static_cast<float>(Value);
    return std::string(reinterpret_cast<const char*>(&f), 4);
  }
  const auto i = static_cast<std::int32_t>(std::lround(Value));
  return std::string(reinterpret_cast<const char*>(&i), 4);
}

// The unit conversions the jobs store with, each as the code may write it.
const std::vector<std::function<double(double)>>& Conversions() {
  using std::numbers::pi;
  static const std::vector<std::function<double(double)>> conversions = [] {
    std::vector<std::function<double(double)>> c = {[](double x) { return x; }};
    for (const double f : {1e3, 1e6, 1e2, 1e4, 1e8, 1e9, 1e12}) {
      c.push_back([f](double x) { return x / f; });
      c.push_back([f](double x) { return x * (1 / f); });
      c.push_back([f](double x) { return x * f; });
    }
    c.push_back([](double x) { return x * pi / 180; });
    c.push_back([](double x) { return x * (pi / 180); });
    c.push_back([](double x) { return x / 180 * pi; });
    c.push_back([](double x) { return x / (180 / pi); });
    c.push_back([](double x) { return x * 180 / pi; });
    c.push_back([](double x) { return x * (180 / pi); });
    c.push_back([](double x) { return x / pi * 180; });
    return c;
  }();
  return conversions;
}

std::size_t Occurrences(const std::string& Bytes, const std::string& Pattern) {
  std::size_t n = 0;
  for (std::size_t p = Bytes.find(Pattern); p != std::string::npos; p = Bytes.find(Pattern, p + 1)) ++n;
  return n;
}

struct TLocated {
  std::size_t At;
  TStoredForm Form;
};

// The one place Bytes keep Value: doubles are looked for first, then floats, then int32s of an
// integral value; nothing where no width finds it exactly once among all its conversions.
std::optional<TLocated> Locate(const std::string& Bytes, double Value) {
  for (const TStoredForm::TWidth width : {TStoredForm::kDouble, TStoredForm::kFloat, TStoredForm::kInt32}) {
    std::vector<std::string> patterns;
    std::optional<TLocated> found;
    std::size_t total = 0;
    for (const auto& convert : Conversions()) {
      const double stored = convert(Value);
      if (width == TStoredForm::kInt32 && (stored != std::round(stored) || std::fabs(stored) > 2e9)) continue;
      const std::string pattern = BytesOf(width, stored);
      if (std::find(patterns.begin(), patterns.end(), pattern) != patterns.end()) continue;
      patterns.push_back(pattern);
      if (const std::size_t n = Occurrences(Bytes, pattern); n > 0) {
        total += n;
        found = TLocated{Bytes.find(pattern), {width, convert}};
      }
    }
    if (total == 1) return found;
    if (total > 1) return std::nullopt;
  }
  return std::nullopt;
}

// Where a value the job stores derived from the entry's (a depth summed from thicknesses) changes
// between two saves that differ in that entry alone: the one double of ordinary size in both that
// covers every byte that differs after the header; nothing where the saves differ otherwise.
std::optional<std::size_t> ChangedDouble(const std::string& A, const std::string& B) {
  if (A.size() != B.size()) return std::nullopt;
  std::size_t first = std::string::npos, last = 0;
  for (std::size_t k = static_cast<std::size_t>(kDataFileHeaderSize); k < A.size(); ++k)
    if (A[k] != B[k]) {
      if (first == std::string::npos) first = k;
      last = k;
    }
  if (first == std::string::npos || last - first >= 8) return std::nullopt;
  const auto ordinary = [](const std::string& Bytes, std::size_t At) {
    double v;
    std::memcpy(&v, Bytes.data() + At, 8);
    return std::isfinite(v) && (v == 0 || (std::fabs(v) > 1e-9 && std::fabs(v) < 1e12));
  };
  for (std::size_t at = last >= 7 ? last - 7 : 0; at <= first && at + 8 <= A.size(); ++at)
    if (at >= static_cast<std::size_t>(kDataFileHeaderSize) && ordinary(A, at) && ordinary(B, at)) return at;
  return std::nullopt;
}

std::string ValueText(double Value) {
  if (std::isnan(Value)) return "NaN";
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", Value);
  return text;
}

// Whether the field's text is one its checks take: no box shown when it is checked as it is left.
bool HoldsValidValue(TCustomFloatEdit& Edit, std::string& Shown) {
  TBoxes boxes;
  const bool valid = Edit.CheckFormat() && Edit.CheckRange();
  for (const std::string& s : boxes.Shown) Shown += " \"" + s + "\"";
  return valid && boxes.Shown.empty();
}

class ReaderRangeSweep : public TProgramSweep<TReaderProgram> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(ReaderRangeSweep, AValueItsFieldRefusesIsRefusedOnOpening) {
  const TSweepProgram& program = GetParam().Program;
  const std::string name = NameOf(GetParam());
  if (const char* only = std::getenv("VELT_RSWEEP_PROGRAM"); only && program.Launcher != std::string(only))
    GTEST_SKIP();
  // The sweep opens a few files per field; one that has not ended after twenty minutes has hung.
  const HangWatchdog watchdog("the reader sweep of " + name, std::chrono::minutes(20));
  TSweepWindow w = ShownWithContent(program);
  TProgramWindow& form = *w.Form;
  const fs::path dir = dir_.path().toStdString();
  const std::string extension = program.Extension;
  const fs::path typedJob = dir / ("typed." + extension), patchedJob = dir / ("patched." + extension);
  int located = 0, fields = 0;
  std::vector<std::string> unlocated;
  // One entry swept: Where names it, Enter finds it anew (the field, or the editor of its grid's
  // cell, clicked) or gives nullptr where the frame no longer shows it, Order tells it apart.
  const auto sweep = [&](const std::string& Where, bool RangeFollows, const std::function<TCustomFloatEdit*()>& Enter,
                         int Order) {
    TCustomFloatEdit* first = Enter();
    if (!first) return;
    ++fields;
    const QString before = first->text();
    const auto restore = [&] {
      if (TCustomFloatEdit* edit = Enter()) {
        TBoxes boxes;
        TypeOver(edit, before);
      }
    };
    // A value of the entry's own that it takes, saved and found in the file.
    std::optional<TLocated> place;
    std::string saved;
    std::vector<std::string> saves;
    std::string why;
    TEffectiveRange range{};
    for (int attempt = 0; attempt < 3 && !place; ++attempt) {
      TCustomFloatEdit* edit = attempt == 0 ? first : Enter();
      if (!edit) break;
      range = RangeOf(*edit);
      const double typed = DistinctValue(*edit, attempt, Order);
      const QString text = edit->ValueToText(typed);
      {
        TBoxes boxes;
        TypeOver(edit, text);
      }
      if (TCustomFloatEdit* again = Enter(); !again || again->text() != text) {
        why = "does not keep " + text.toStdString() + (again ? ", shows " + again->text().toStdString() : "");
        continue;
      }
      TMessageCollector messages;
      if (!form.SaveToFile(typedJob.string())) {
        ADD_FAILURE() << Where << ": the job with " << text.toStdString() << " does not save";
        break;
      }
      saved = ReadFileBytes(typedJob);
      saves.push_back(saved);
      place = Locate(saved, typed);
      why = "its " + text.toStdString() + " is not once in the file";
    }
    // A value stored derived from the entry's is found by what changed with it; where it is, only
    // the values that are no number in any unit are written there.
    std::vector<double> values = RefusedValues(range);
    if (RangeFollows) values = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    if (!place && saves.size() >= 2)
      if (const std::optional<std::size_t> at = ChangedDouble(saves[saves.size() - 2], saved)) {
        place = TLocated{*at, {TStoredForm::kDouble, [](double x) { return x; }}};
        values = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
      }
    if (!place) {
      unlocated.push_back(Where + ": " + why);
      restore();
      return;
    }
    ++located;
    for (const double value : values) {
      if (place->Form.Width == TStoredForm::kInt32 && !std::isfinite(value)) continue;
      std::string patched = saved;
      const std::string bytes = BytesOf(place->Form.Width, place->Form.Convert(value));
      patched.replace(place->At, bytes.size(), bytes);
      WriteFileBytes(patchedJob, WithFittedChecksum(patched));
      const std::string written = Where + " | " + ValueText(value);
      // A value taken may break what shows it: the failure is the reader's, named with the value.
      std::string step = "opening";
      try {
        const auto* inUse = form.Document();
        bool opened = false;
        std::vector<std::string> texts;
        {
          TMessageCollector messages;
          opened = form.LoadFromFile(patchedJob.string());
          texts = messages.Texts;
        }
        if (!opened) {
          EXPECT_EQ(texts, std::vector<std::string>{"Chyba při čtení souboru!"}) << written << ": refused so";
          EXPECT_EQ(form.Document(), inUse) << written << ": the job in use was not kept";
          continue;
        }
        step = "showing the entry";
        std::string shown;
        if (TCustomFloatEdit* edit = Enter(); !edit) ADD_FAILURE() << written << ": opened, and the entry is not shown";
        else if (!HoldsValidValue(*edit, shown))
          ADD_FAILURE() << written << ": opened, and the entry holds \"" << edit->text().toStdString()
                        << "\", which it refuses:" << shown;
      } catch (const std::exception& e) {
        ADD_FAILURE() << written << ": " << step << " raised \"" << e.what() << "\"";
      }
      // The job with the typed value back in use for the next value.
      TMessageCollector messages;
      EXPECT_TRUE(form.LoadFromFile(typedJob.string())) << Where << ": the typed job does not open again";
    }
    restore();
  };
  for (const std::int32_t mode : EnabledModes(form)) {
    const std::string modeName = form.ModeCaption(mode).toStdString();
    for (qsizetype i = 0; i < EditsOfMode(form, mode).size(); ++i) {
      const QList<TFloatEdit*> shown = EditsOfMode(form, mode);
      if (i >= shown.size()) break;
      // The field anew, by its place in the frame and its caption: a frame may be made again.
      const std::string caption = FieldCaption(shown[i]).toStdString();
      // A caption the frame shows twice is told apart by its order.
      int same = 0, order = 0;
      for (qsizetype k = 0; k < shown.size(); ++k)
        if (FieldCaption(shown[k]).toStdString() == caption) {
          ++same;
          if (k <= i) ++order;
        }
      sweep(name + " | " + modeName + " | " + caption +
                (same > 1 ? " [" + std::to_string(order) + "]" : ""),
            RangeFollowsTheJob(program.Launcher, modeName, caption),
            [&, i, caption]() -> TCustomFloatEdit* {
              const QList<TFloatEdit*> edits = EditsOfMode(form, mode);
              return i < edits.size() && FieldCaption(edits[i]).toStdString() == caption ? edits[i] : nullptr;
            },
            static_cast<int>(i));
    }
    // The numeric columns of the frame's grids, in their first row: the grid by its place among the
    // frame's grids shown, the column by its name.
    const auto gridsOf = [&]() {
      QList<TCustomCellGrid*> grids;
      EditsOfMode(form, mode);
      if (form.CurrentMode() == mode && form.CurrentFrame())
        for (TCustomCellGrid* grid : form.CurrentFrame()->findChildren<TCustomCellGrid*>())
          if (grid->isVisible() && grid->Mode() == cmTable) grids.push_back(grid);
      return grids;
    };
    for (qsizetype g = 0; g < gridsOf().size(); ++g) {
      const std::vector<int> columns = NumericColumns(*gridsOf()[g], 0);
      for (const int column : columns) {
        QList<TCustomCellGrid*> grids = gridsOf();
        if (g >= grids.size()) break;
        const std::string columnName = grids[g]->ColumnName(column).toStdString();
        sweep(name + " | " + modeName + " | grid " + std::to_string(g + 1) + " column " +
                  columnName,
              RangeFollowsTheJob(program.Launcher, modeName, columnName),
              [&, g, column, columnName]() -> TCustomFloatEdit* {
                const QList<TCustomCellGrid*> now = gridsOf();
                if (g >= now.size() || column >= now[g]->Columns().Count() ||
                    now[g]->ColumnName(column).toStdString() != columnName)
                  return nullptr;
                return EnterCell(*now[g], 0, column);
              },
              column);
      }
    }
  }
  std::error_code ec;
  fs::remove(typedJob, ec);
  fs::remove(patchedJob, ec);
  if (fields == 0) GTEST_SKIP() << name << " has no numeric entry in its frames";
  std::printf("%s: %d of %d entries found in the file\n", name.c_str(), located, fields);
  if (std::getenv("VELT_RSWEEP_LIST"))
    for (const std::string& u : unlocated) std::printf("not located: %s\n", u.c_str());
  EXPECT_GT(located, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ReaderRangeSweep, ::testing::ValuesIn(ReaderPrograms()),
                         [](const ::testing::TestParamInfo<TReaderProgram>& P) { return NameOf(P.param); });

}  // namespace
