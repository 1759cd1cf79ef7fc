#pragma once
// The numeric entries the sweeps find bound by nothing but the backstop: no quantity gave the entry
// its bound (its limit is still kAnyQuantityLimit) and its own range reaches the backstop on a
// side, so it takes any number up to 10^15 of whatever it holds; or a count, a field or a grid's
// integer column, whose range reaches the ends of 32 bits on a side. Every such entry is one that
// was made without its quantity or its range; the table names the few that have none on purpose,
// each with the reason. A program is named by its launcher, a place by a part of the dialog's class and
// caption as the dialog sweep names it (or the mode's caption, for a frame), a field by its caption
// as its warnings name it or by its object name.
//
// Each entry found is printed once a run, as "backstop only: <program> / <place> / <field>", so
// that the list of a sweep can be read with grep.

#include "KVBackstop.h"
#include "RCEditLimits.h"
#include "RCEdits.h"

#include <QSet>
#include <QString>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace velt::test {

struct TBackstopField {
  const char* Program;
  const char* Place;
  const char* Field;
  const char* Why;
};

// None so far: every numeric entry the sweeps reach has its quantity or a range of its own. A row
// reads {"Program", "dialog class or mode", "field", "why it has no quantity"}.
inline constexpr std::array<TBackstopField, 0> kBackstopFields{};

// Whether Edit is bound by the backstop alone (see the header).
inline bool BoundOnlyByBackstop(const TCustomFloatEdit& Edit) {
  if (velt::EditLimit(&Edit) < velt::kAnyQuantityLimit) return false;
  const TFloatRangeAttr* range = Edit.AttrRange();
  return range->Min() <= -velt::kAnyQuantityLimit || range->Max() >= velt::kAnyQuantityLimit;
}

// Whether a count is bound by nothing but its 32 bits: no range was given it on a side (an
// integer entry made without IntegerEntry).
inline bool BoundOnlyByBackstop(const TCustomIntEdit& Edit) {
  const TIntRangeAttr* range = Edit.AttrRange();
  return range->Min() <= -2147483647 || range->Max() >= 2147483647;
}

// Whether the table names the field of the place of the program (its launcher, maybe followed by
// what the sweep adds to it: " (with content)").
inline bool BackstopOnPurpose(std::string_view Program, std::string_view Place, std::string_view Caption,
                              std::string_view ObjectName) {
  for (const TBackstopField& f : kBackstopFields) {
    if (!Program.starts_with(f.Program) || Place.find(f.Place) == std::string_view::npos) continue;
    if (Caption == f.Field || ObjectName == f.Field) return true;
  }
  return false;
}

// The fault of an entry bound by the backstop alone, printed the first time it is found in the run
// (with and without content, from a button and a menu command the same dialog is found again).
inline std::string BackstopFault(const std::string& Program, const std::string& Place, const std::string& Caption,
                                 const std::string& ObjectName) {
  std::string program = Program;
  if (const std::size_t space = program.find(" ("); space != std::string::npos) program.resize(space);
  const std::string line =
      "backstop only: " + program + " / " + Place + " / \"" + Caption + "\" (" + ObjectName + ")";
  static QSet<QString> printed;
  if (!printed.contains(QString::fromStdString(line))) {
    printed.insert(QString::fromStdString(line));
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
  return line;
}

}  // namespace velt::test
