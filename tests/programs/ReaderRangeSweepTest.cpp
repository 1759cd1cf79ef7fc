// A sweep of every program's reader with values its fields refuse. Each numeric field of each mode's
// frame is typed with a value of its own that it takes (a rare one within its range and decimals)
// and left; the job is saved and the place the file keeps that value is found: its double (or
// float, or int32), as typed or converted to the unit the job stores (mm to m, degrees to radians,
// kN to MN ...). Where it is found exactly once, NaN, +inf and a value beyond the field's range
// (and a bound the range excludes) are written there in turn, the checksum fitted as the writer
// fits it, and the file is opened through the window as a user opens a job. The open is refused
// with the one read error and the job in use stays; or, where it opens, the field holds a value
// its range takes.
//
// VELT_RSWEEP_PROGRAM runs one program only; VELT_RSWEEP_LIST prints the fields whose value was not
// found once in the file.

#include "FrameFields.h"
#include "HangWatchdog.h"
#include "RCEditLimits.h"
#include "SweptPrograms.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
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
std::vector<double> RefusedValues(const TEffectiveRange& R) {
  std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  if (R.OwnMax || !R.OwnMin) values.push_back(R.Max + std::max(1.0, std::fabs(R.Max)));
  else values.push_back(R.Min - std::max(1.0, std::fabs(R.Min)));
  if (!R.IncludeMin) values.push_back(R.Min);
  if (!R.IncludeMax) values.push_back(R.Max);
  if (!R.IncludeZero && R.Min < 0 && 0 < R.Max) values.push_back(0);
  return values;
}

// A value the field takes, rare in a file: at an odd fraction of its range (within +-1000), at its
// decimals. Attempt picks another fraction.
double DistinctValue(const TCustomFloatEdit& Edit, int Attempt) {
  static constexpr double fractions[] = {0.3719, 0.6187, 0.2291, 0.7433, 0.4561, 0.8317, 0.1373, 0.5279};
  const TEffectiveRange r = RangeOf(Edit);
  double lo = std::max(r.Min, -1000.0), hi = std::min(r.Max, 1000.0);
  if (lo >= hi) lo = r.Min, hi = r.Max;
  const double v = lo + (hi - lo) * fractions[static_cast<std::size_t>(Attempt) % std::size(fractions)];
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

std::string ValueText(double Value) {
  if (std::isnan(Value)) return "NaN";
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", Value);
  return text;
}

// Whether the field's text is one its checks take: no box shown when it is checked as it is left.
bool HoldsValidValue(TFloatEdit& Edit, std::string& Shown) {
  TBoxes boxes;
  const bool valid = Edit.CheckFormat() && Edit.CheckRange();
  for (const std::string& s : boxes.Shown) Shown += " \"" + s + "\"";
  return valid && boxes.Shown.empty();
}

class ReaderRangeSweep : public TProgramSweep<TSweepProgram> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(ReaderRangeSweep, AValueItsFieldRefusesIsRefusedOnOpening) {
  const TSweepProgram& program = GetParam();
  if (const char* only = std::getenv("VELT_RSWEEP_PROGRAM"); only && program.Launcher != std::string(only))
    GTEST_SKIP();
  // The sweep opens a few files per field; one that has not ended after twenty minutes has hung.
  const HangWatchdog watchdog("the reader sweep of " + std::string(program.Launcher), std::chrono::minutes(20));
  TSweepWindow w = program.Make();
  w.Form->resize(1100, 700);
  w.Form->show();
  QApplication::processEvents();
  TProgramWindow& form = *w.Form;
  if (program.Content) {
    TMessageCollector messages;
    program.Content(form);
    QApplication::processEvents();
  }
  const fs::path dir = dir_.path().toStdString();
  const std::string extension = program.Extension;
  const fs::path typedJob = dir / ("typed." + extension), patchedJob = dir / ("patched." + extension);
  int located = 0, fields = 0;
  std::vector<std::string> unlocated;
  for (const std::int32_t mode : EnabledModes(form)) {
    const std::string modeName = form.ModeCaption(mode).toStdString();
    for (qsizetype i = 0; i < EditsOfMode(form, mode).size(); ++i) {
      // The field anew, by its place in the frame and its caption: a frame may be made again.
      const QList<TFloatEdit*> shown = EditsOfMode(form, mode);
      if (i >= shown.size()) break;
      const std::string caption = FieldCaption(shown[i]).toStdString();
      const auto field = [&]() -> TFloatEdit* {
        const QList<TFloatEdit*> edits = EditsOfMode(form, mode);
        return i < edits.size() && FieldCaption(edits[i]).toStdString() == caption ? edits[i] : nullptr;
      };
      // A caption the frame shows twice is told apart by its order.
      int same = 0, order = 0;
      for (qsizetype k = 0; k < shown.size(); ++k)
        if (FieldCaption(shown[k]).toStdString() == caption) {
          ++same;
          if (k <= i) ++order;
        }
      const std::string where = program.Launcher + std::string(" | ") + modeName + " | " + caption +
                                (same > 1 ? " [" + std::to_string(order) + "]" : "");
      ++fields;
      const QString before = field()->text();
      // A value of the field's own that it takes, saved and found in the file.
      std::optional<TLocated> place;
      std::string saved;
      TEffectiveRange range{};
      for (int attempt = 0; attempt < 3 && !place; ++attempt) {
        TFloatEdit* edit = field();
        if (!edit) break;
        range = RangeOf(*edit);
        const double typed = DistinctValue(*edit, static_cast<int>(i) + attempt);
        const QString text = edit->ValueToText(typed);
        {
          TBoxes boxes;
          TypeOver(edit, text);
        }
        if (!field() || field()->text() != text) continue;
        TMessageCollector messages;
        if (!form.SaveToFile(typedJob.string())) {
          ADD_FAILURE() << where << ": the job with " << text.toStdString() << " does not save";
          break;
        }
        saved = ReadFileBytes(typedJob);
        place = Locate(saved, typed);
      }
      if (!place) {
        unlocated.push_back(where);
        if (TFloatEdit* edit = field()) {
          TBoxes boxes;
          TypeOver(edit, before);
        }
        continue;
      }
      ++located;
      for (const double value : RefusedValues(range)) {
        std::string patched = saved;
        const std::string bytes = BytesOf(place->Form.Width, place->Form.Convert(value));
        if (place->Form.Width == TStoredForm::kInt32 && !std::isfinite(value)) continue;
        patched.replace(place->At, bytes.size(), bytes);
        WriteFileBytes(patchedJob, WithFittedChecksum(patched));
        const auto* inUse = form.Document();
        bool opened = false;
        std::vector<std::string> texts;
        {
          TMessageCollector messages;
          opened = form.LoadFromFile(patchedJob.string());
          texts = messages.Texts;
        }
        const std::string written = where + " | " + ValueText(value);
        if (!opened) {
          EXPECT_EQ(texts, std::vector<std::string>{"Chyba při čtení souboru!"}) << written << ": refused so";
          EXPECT_EQ(form.Document(), inUse) << written << ": the job in use was not kept";
          continue;
        }
        TFloatEdit* edit = field();
        std::string shown;
        if (!edit) ADD_FAILURE() << written << ": opened, and the field is not shown";
        else if (!HoldsValidValue(*edit, shown))
          ADD_FAILURE() << written << ": opened, and the field holds \"" << edit->text().toStdString()
                        << "\", which it refuses:" << shown;
        // The job with the typed value back in use for the next value.
        TMessageCollector messages;
        EXPECT_TRUE(form.LoadFromFile(typedJob.string())) << where << ": the typed job does not open again";
      }
      if (TFloatEdit* edit = field()) {
        TBoxes boxes;
        TypeOver(edit, before);
      }
    }
  }
  std::error_code ec;
  fs::remove(typedJob, ec);
  fs::remove(patchedJob, ec);
  if (fields == 0) GTEST_SKIP() << program.Launcher << " has no numeric field in its frames";
  std::printf("%s: %d of %d fields found in the file\n", program.Launcher, located, fields);
  if (std::getenv("VELT_RSWEEP_LIST"))
    for (const std::string& u : unlocated) std::printf("not located: %s\n", u.c_str());
  EXPECT_GT(located, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ReaderRangeSweep, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
