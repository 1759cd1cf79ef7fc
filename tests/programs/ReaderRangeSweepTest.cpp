// A sweep of every program's reader with values its entries refuse. Each numeric field of each
// mode's frame, and each numeric column of the frame's grids in its first row, is typed with a value
// of its own that it takes (near the one it holds, or at an odd place of its range, at its decimals)
// and left; the job is saved and the place the file keeps that value is found: its double (or
// float, or int32), as typed or converted to the unit the job stores (mm to m, degrees to radians,
// kN to MN ...). Where it is found exactly once, NaN, +inf, a value well beyond the entry's range,
// one step (its last decimal) past each bound it includes, its own or its quantity's, and a bound
// the range excludes are written there in turn, the checksum fitted as the writer fits it, and the
// file is opened through the window as a user opens a job. The open is refused with the one read
// error and the job in use stays; or, where it opens, the entry holds a value its range takes. A
// value the job stores derived from the entry's is found by what changed between two saves, and
// gets NaN and +inf only. Each program is swept from its new job (with the content its sweeps put
// in) and, for the programs on a soil profile, from one with a soil, whose analyses open.
//
// The dialogs of list entries the frames open (kDialogRoutes) are swept the same way: from the job
// as it was, the dialog is opened for a new item, its other fields given values of their own, the
// field typed and the item added; the job is saved, the value found (in the item and its linked
// copies in later stages) and written over, and the job must then be refused on opening.
//
// VELT_RSWEEP_PROGRAM runs one program only; VELT_RSWEEP_LIST prints the entries whose value was
// not found once in the file, with the reason.

#include "FrameFields.h"
#include "HangWatchdog.h"
#include "RCEditLimits.h"
#include "ReaderPrograms.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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
  double StepAboveMax, StepBelowMin;  // the least the field shows beyond each bound
};

// The least step the field's text shows at Value: its last decimal, or in exponent form its
// mantissa's.
double StepAt(const TCustomFloatEdit& Edit, double Value) {
  const auto* format = Edit.AttrFormat();
  const double step = std::pow(10.0, -format->DecPlaces());
  return format->ExpAlways() ? std::max(std::fabs(Value), std::numeric_limits<double>::min()) * step : step;
}

TEffectiveRange RangeOf(const TCustomFloatEdit& Edit) {
  const TFloatRangeAttr* r = Edit.AttrRange();
  const double limit = EditLimit(&Edit);
  const bool cutMin = r->Min() < -limit, cutMax = r->Max() > limit;
  const double min = cutMin ? -limit : r->Min(), max = cutMax ? limit : r->Max();
  return {min, max, cutMin || r->IncludeMin(), cutMax || r->IncludeMax(), r->IncludeZero(), !cutMax, !cutMin,
          StepAt(Edit, max), StepAt(Edit, min)};
}

// Entries whose range follows other values of the job that the program lets change under them: a
// finite value beyond the range the entry shows now is one the program itself saves, so that a
// reader refusing it would refuse a good job. Only values that are no number are written there.
// The abutment's wings: lowering the wall's height or its top lowers the bound of the wing's
// heights, shortening the abutment or making its wings symmetric that of the wing's thickness,
// and nothing in the geometry moves the wing's values with it. An anchor's head: its dialog takes
// it within the stage's world, which the world's dimensions change under it. The pile's
// incompressible subsoil: its depth from the finished ground's, which the pile's geometry moves.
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
    {"Tormel", "Voda", "Hloubka od původního terénu [2]"},
    {"Selvan", "Kotvy", "Hloubka"},
    {"Osmir", "Kotvy", "Počátek X"},
    {"Osmir", "Kotvy", "Z"},
    {"Kavrin", "Kotvy", "Počátek X"},
    {"Kavrin", "Kotvy", "Z"},
};

bool RangeFollowsTheJob(const std::string& Launcher, const std::string& Mode, const std::string& Caption) {
  for (const TRangeFollowingTheJob& r : kRangesFollowingTheJob)
    if (Launcher == r.Launcher && Mode == r.Mode && Caption == r.Caption) return true;
  return false;
}

// The values that are no number in any unit: NaN and +inf.
std::vector<double> NoNumbers() {
  return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
}

// The values written where the typed one was: NaN, +inf, one beyond the range (above a maximum of the
// field's own, else below a minimum of its own, else above its quantity's bound), one step past
// each bound the range includes and each bound it excludes; only the values that are no number
// where the entry's range follows the job (RangeFollows).
std::vector<double> RefusedValues(const TEffectiveRange& R, bool RangeFollows) {
  std::vector<double> values = NoNumbers();
  if (RangeFollows) return values;
  if (R.OwnMax || !R.OwnMin) values.push_back(R.Max + std::max(1.0, std::fabs(R.Max)));
  else values.push_back(R.Min - std::max(1.0, std::fabs(R.Min)));
  if (R.IncludeMax) values.push_back(R.Max + R.StepAboveMax);
  if (R.IncludeMin) values.push_back(R.Min - R.StepBelowMin);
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
  std::vector<std::size_t> At;
  TStoredForm Form;
};

// The one place Bytes keep Value: doubles are looked for first, then floats, then int32s of an
// integral value; nothing where no width finds it exactly once among all its conversions. With
// Copies, the places of one form that hold it more than once (an item entered in a stage and its
// linked copies in the later stages) count as one.
std::optional<TLocated> Locate(const std::string& Bytes, double Value, bool Copies = false) {
  for (const TStoredForm::TWidth width : {TStoredForm::kDouble, TStoredForm::kFloat, TStoredForm::kInt32}) {
    std::vector<std::string> patterns;
    std::optional<TLocated> found;
    std::size_t total = 0, forms = 0;
    for (const auto& convert : Conversions()) {
      const double stored = convert(Value);
      if (width == TStoredForm::kInt32 && (stored != std::round(stored) || std::fabs(stored) > 2e9)) continue;
      const std::string pattern = BytesOf(width, stored);
      if (std::find(patterns.begin(), patterns.end(), pattern) != patterns.end()) continue;
      patterns.push_back(pattern);
      if (const std::size_t n = Occurrences(Bytes, pattern); n > 0) {
        total += n;
        ++forms;
        found = TLocated{{}, {width, convert}};
        for (std::size_t p = Bytes.find(pattern); p != std::string::npos; p = Bytes.find(pattern, p + 1))
          found->At.push_back(p);
      }
    }
    if (total == 1 || (Copies && forms == 1)) return found;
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

// Writes each of Values where Place keeps the value typed into Saved, with the checksum fitted as
// the writer fits it, and opens the file through the window as a user opens a job: it is refused
// with the one read error and the job in use stays, or it opens and Opened checks what the entry
// then holds. The job Saved came from (TypedJob) is opened again for the next value.
void ExpectRefusedOrTaken(TProgramWindow& Form, const std::string& Where, const std::string& Saved,
                          const TLocated& Place, const std::vector<double>& Values, const fs::path& TypedJob,
                          const fs::path& PatchedJob, const std::function<void(const std::string&)>& Opened) {
  for (const double value : Values) {
    if (Place.Form.Width == TStoredForm::kInt32 && !std::isfinite(value)) continue;
    std::string patched = Saved;
    const std::string bytes = BytesOf(Place.Form.Width, Place.Form.Convert(value));
    for (const std::size_t at : Place.At) patched.replace(at, bytes.size(), bytes);
    WriteFileBytes(PatchedJob, WithFittedChecksum(patched));
    const std::string written = Where + " | " + ValueText(value);
    // A value taken may break what shows it: the failure is the reader's, named with the value.
    std::string step = "opening";
    try {
      const auto* inUse = Form.Document();
      bool opened = false;
      std::vector<std::string> texts;
      {
        TMessageCollector messages;
        opened = Form.LoadFromFile(PatchedJob.string());
        texts = messages.Texts;
      }
      if (!opened) {
        EXPECT_TRUE(IsTheReadError(texts)) << written << ": refused with " << (texts.empty() ? "nothing" : texts[0]);
        EXPECT_EQ(Form.Document(), inUse) << written << ": the job in use was not kept";
        continue;
      }
      step = "showing the entry";
      Opened(written);
    } catch (const std::exception& e) {
      ADD_FAILURE() << written << ": " << step << " raised \"" << e.what() << "\"";
    }
    // The job with the typed value back in use for the next value.
    TMessageCollector messages;
    EXPECT_TRUE(Form.LoadFromFile(TypedJob.string())) << Where << ": the typed job does not open again";
  }
}

class ReaderRangeSweep : public TProgramSweep<TReaderProgram> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(ReaderRangeSweep, AValueItsFieldRefusesIsRefusedOnOpening) {
  const TSweepProgram& program = GetParam().Program;
  const std::string name = NameOf(GetParam());
  if (AnotherProgramIsSwept(program.Launcher, "VELT_RSWEEP_PROGRAM")) GTEST_SKIP();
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
    std::vector<double> values = RefusedValues(range, RangeFollows);
    if (!place && saves.size() >= 2)
      if (const std::optional<std::size_t> at = ChangedDouble(saves[saves.size() - 2], saved)) {
        place = TLocated{{*at}, {TStoredForm::kDouble, [](double x) { return x; }}};
        values = NoNumbers();
      }
    if (!place) {
      unlocated.push_back(Where + ": " + why);
      restore();
      return;
    }
    ++located;
    ExpectRefusedOrTaken(form, Where, saved, *place, values, typedJob, patchedJob, [&](const std::string& Written) {
      std::string shown;
      if (TCustomFloatEdit* edit = Enter(); !edit) ADD_FAILURE() << Written << ": opened, and the entry is not shown";
      else if (!HoldsValidValue(*edit, shown))
        ADD_FAILURE() << Written << ": opened, and the entry holds \"" << edit->text().toStdString()
                      << "\", which it refuses:" << shown;
    });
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
      const std::string label = caption + (same > 1 ? " [" + std::to_string(order) + "]" : "");
      sweep(name + " | " + modeName + " | " + label, RangeFollowsTheJob(program.Launcher, modeName, label),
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

// The dialogs of list entries reached from the frames, each by its mode and the frame's button
// that opens it for a new item: the anchors (of the earth-pressure programs, the sheeting check's
// with every field the dialog has, and of the finite-element editions), the abutment's foundation
// steps and the walls' given forces. The slope programs' anchors are the sheeting check's dialog
// and reader with fewer fields; they fit a new anchor's head onto the terrain and refuse one whose
// axis misses it, so that a value typed into a field of its own is not what they keep.
struct TDialogRoute {
  const char* Launcher;
  const char* Mode;
  const char* Opener;
};
constexpr TDialogRoute kDialogRoutes[] = {
    {"Selvan", "Kotvy", "&Přidat"}, {"Osmir", "Kotvy", "&Přidat"},        {"Kavrin", "Kotvy", "&Přidat"},
    {"Yselt", "Stupně zákl.", "&Přidat"}, {"Belmor", "Zadané síly", "&Přidat"},
};

QPushButton* ButtonOf(QWidget* Parent, const char* Text) {
  if (!Parent) return nullptr;
  for (QPushButton* b : Parent->findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8(Text) && b->isVisible() && b->isEnabled()) return b;
  return nullptr;
}

// The numeric fields of a dialog the user types into.
QList<TFloatEdit*> FieldsOf(QDialog& Dialog) {
  QList<TFloatEdit*> fields;
  for (TFloatEdit* edit : Dialog.findChildren<TFloatEdit*>())
    if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && !InGrid(edit)) fields.push_back(edit);
  return fields;
}

// Work on the dialog that a click on Button opens, while it is shown (the dialog is rejected after
// it where it stays open); false where no dialog opened. Shown gets the boxes shown meanwhile.
bool WithDialogOf(QPushButton* Button, const std::function<void(QDialog&)>& Work, std::vector<std::string>& Shown) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    ran = true;
    const QPointer<QDialog> alive = dialog;
    Work(*dialog);
    if (alive && alive->isVisible()) alive->reject();
  });
  {
    TBoxes boxes;
    Button->click();
    Shown = boxes.Shown;
  }
  QApplication::processEvents();
  return ran;
}

TEST_P(ReaderRangeSweep, AValueItsDialogRefusesIsRefusedOnOpening) {
  const TSweepProgram& program = GetParam().Program;
  const std::string name = NameOf(GetParam());
  std::vector<const TDialogRoute*> routes;
  for (const TDialogRoute& r : kDialogRoutes)
    if (!GetParam().Variant && program.Launcher == std::string(r.Launcher)) routes.push_back(&r);
  if (AnotherProgramIsSwept(program.Launcher, "VELT_RSWEEP_PROGRAM")) GTEST_SKIP();
  if (routes.empty()) GTEST_SKIP() << name << " has no list dialog swept";
  const HangWatchdog watchdog("the dialog reader sweep of " + name, std::chrono::minutes(20));
  TSweepWindow w = ShownWithContent(program);
  TProgramWindow& form = *w.Form;
  const fs::path dir = dir_.path().toStdString();
  const std::string extension = program.Extension;
  const fs::path baseJob = dir / ("base." + extension), typedJob = dir / ("typed." + extension),
                 patchedJob = dir / ("patched." + extension);
  {
    TMessageCollector messages;
    ASSERT_TRUE(form.SaveToFile(baseJob.string())) << name;
  }
  for (const TDialogRoute* route : routes) {
    std::int32_t mode = -1;
    for (const std::int32_t m : EnabledModes(form))
      if (form.ModeCaption(m).toStdString() == route->Mode) mode = m;
    ASSERT_GE(mode, 0) << name << ": no mode " << route->Mode;
    // The dialog from the job as it was, opened by the frame's button.
    std::vector<std::string> shown;
    const auto open = [&](const std::function<void(QDialog&)>& Work) {
      {
        TMessageCollector messages;
        EXPECT_TRUE(form.LoadFromFile(baseJob.string()));
      }
      EditsOfMode(form, mode);
      QPushButton* opener = form.CurrentMode() == mode ? ButtonOf(form.CurrentFrame(), route->Opener) : nullptr;
      return opener && WithDialogOf(opener, Work, shown);
    };
    std::vector<std::string> captions;
    std::string title;
    ASSERT_TRUE(open([&](QDialog& D) {
      title = D.windowTitle().toStdString();
      for (TFloatEdit* edit : FieldsOf(D)) captions.push_back(FieldCaption(edit).toStdString());
    })) << name << " | " << route->Mode << ": " << route->Opener << " opens no dialog";
    int located = 0;
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const std::string where = name + " | " + route->Mode + " | " + title + " | " + captions[i];
      std::optional<TLocated> place;
      std::string saved, why;
      TEffectiveRange range{};
      for (int attempt = 0; attempt < 3 && !place; ++attempt) {
        double typed = 0;
        bool added = false;
        open([&](QDialog& D) {
          const QList<TFloatEdit*> fields = FieldsOf(D);
          if (i >= static_cast<std::size_t>(fields.size()) ||
              FieldCaption(fields[static_cast<qsizetype>(i)]).toStdString() != captions[i])
            return;
          // Every other field with a value of its own that it takes, the item then one the
          // dialog adds (a force of no size, a head another anchor has are refused); no option
          // ticked that moves a typed value (a head caught on an interface).
          for (QCheckBox* option : D.findChildren<QCheckBox*>())
            if (option->isVisible() && option->isEnabled() && option->isChecked()) option->click();
          for (qsizetype k = 0; k < fields.size(); ++k)
            if (k != static_cast<qsizetype>(i))
              TypeOver(fields[k], fields[k]->ValueToText(DistinctValue(*fields[k], 2, static_cast<int>(k) + 3)));
          TFloatEdit* edit = fields[static_cast<qsizetype>(i)];
          range = RangeOf(*edit);
          typed = DistinctValue(*edit, attempt, static_cast<int>(i));
          const QString text = edit->ValueToText(typed);
          TypeOver(edit, text);
          if (edit->text() != text) {
            why = "does not keep " + text.toStdString() + ", shows " + edit->text().toStdString();
            return;
          }
          QPushButton* commit = ButtonOf(&D, "&Přidej");
          if (!commit) commit = ButtonOf(&D, "&OK");
          if (!commit) {
            why = "has no button that adds the item";
            return;
          }
          commit->click();
          added = true;
        });
        if (!added) continue;
        TMessageCollector messages;
        if (!form.SaveToFile(typedJob.string())) {
          ADD_FAILURE() << where << ": the job with " << typed << " does not save";
          break;
        }
        saved = ReadFileBytes(typedJob);
        place = Locate(saved, typed, true);
        why = "its " + ValueText(typed) + " is not once in the file";
        for (const std::string& box : shown) why += " \"" + box + "\"";
      }
      if (!place) {
        std::printf("not located: %s: %s\n", where.c_str(), why.c_str());
        continue;
      }
      ++located;
      const std::vector<double> values =
          RefusedValues(range, RangeFollowsTheJob(program.Launcher, route->Mode, captions[i]));
      // An item's dialog shows no value of a job until it is opened for that item: its reader refuses
      // what the dialog refuses.
      ExpectRefusedOrTaken(form, where, saved, *place, values, typedJob, patchedJob,
                           [](const std::string& Written) { ADD_FAILURE() << Written << ": opened"; });
    }
    std::printf("%s | %s: %d of %zu dialog entries found in the file\n", name.c_str(), route->Mode, located,
                captions.size());
    EXPECT_EQ(located, static_cast<int>(captions.size())) << name << " | " << route->Mode;
  }
  std::error_code ec;
  for (const fs::path& f : {baseJob, typedJob, patchedJob}) fs::remove(f, ec);
}

INSTANTIATE_TEST_SUITE_P(Programs, ReaderRangeSweep, ::testing::ValuesIn(ReaderPrograms()),
                         [](const ::testing::TestParamInfo<TReaderProgram>& P) { return NameOf(P.param); });

}  // namespace
