#pragma once
// The results net: real jobs of each program, kept as files in its tests' data folder, opened as
// the window opens a file, with what the user does next (a stage chosen, an analysis run), and
// their key printed results held to values worked out by hand. Each program states its jobs in
// tests/programs/<Launcher>/NetJobs.h, every value with its hand sum beside it: a change that moves
// one of them fails until its sum is shown.

#include "ProgramWindow.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace velt::test::net {

// One printed result: the first report line holding Line, the Nth number on it after Line's
// text (0: the first), and the value it must show within Tolerance. With After, the line is
// looked for below the first place that holds After (a later stage's heading: a stage's table
// repeats the rows of the one before).
struct TNetValue {
  std::string Line;
  double Expected;
  double Tolerance;
  int Nth = 0;
  std::string After = {};
};

struct TNetJob {
  // The file, relative to tests/programs/<Launcher>/data.
  std::string File;
  // What the user does after the file opened and every mode was entered once (choose a stage,
  // press "Výpočet"); none: the modes alone.
  std::function<void(TProgramWindow&)> Run = {};
  std::vector<TNetValue> Values;
  // Report lines that must be there as they stand (a method's sentence).
  std::vector<std::string> Lines = {};
};

struct TNetProgram {
  const char* Launcher;
  std::function<std::vector<TNetJob>()> Jobs;
};

inline std::vector<TNetProgram>& Programs() {
  static std::vector<TNetProgram> programs;
  return programs;
}

// Registers a program's jobs; a NetJobs.h holds `inline const bool kRegistered = Register(...)`.
inline bool Register(const char* Launcher, std::function<std::vector<TNetJob>()> Jobs) {
  Programs().push_back({Launcher, std::move(Jobs)});
  return true;
}

inline std::vector<TNetJob> JobsOf(const std::string& Launcher) {
  for (const TNetProgram& p : Programs())
    if (Launcher == p.Launcher) return p.Jobs();
  return {};
}

// The numbers written on Line after From, as a report writes them: a sign, digits, a decimal point
// or comma, spaces between groups of thousands left out.
inline std::vector<double> NumbersIn(const std::string& Line, std::size_t From = 0) {
  std::vector<double> numbers;
  std::size_t i = From;
  const auto digit = [&](std::size_t k) { return k < Line.size() && Line[k] >= '0' && Line[k] <= '9'; };
  while (i < Line.size()) {
    const bool sign = (Line[i] == '-' || Line[i] == '+') && digit(i + 1);
    // A digit within a word ("M1", "2D") is no value of its own.
    const bool inWord = i > 0 && (std::isalpha(static_cast<unsigned char>(Line[i - 1])) || Line[i - 1] == '_');
    if ((digit(i) || sign) && !inWord) {
      std::string text;
      if (sign) text += Line[i++];
      bool point = false;
      while (i < Line.size()) {
        if (digit(i)) text += Line[i++];
        else if (!point && (Line[i] == '.' || Line[i] == ',') && digit(i + 1)) {
          text += '.';
          point = true;
          ++i;
        } else break;
      }
      numbers.push_back(std::strtod(text.c_str(), nullptr));
    } else {
      ++i;
    }
  }
  return numbers;
}

// The line of Report holding Text, or none.
inline bool LineHolding(const std::string& Report, const std::string& Text, std::string& Line, std::size_t& After) {
  const std::size_t at = Report.find(Text);
  if (at == std::string::npos) return false;
  const std::size_t from = Report.rfind('\n', at), to = Report.find('\n', at);
  const std::size_t start = from == std::string::npos ? 0 : from + 1;
  Line = Report.substr(start, to == std::string::npos ? std::string::npos : to - start);
  After = at - start + Text.size();
  return true;
}

// Empty when Report shows Value; else what it shows.
inline std::string CheckValue(const std::string& Report, const TNetValue& Value) {
  const std::size_t below = Value.After.empty() ? 0 : Report.find(Value.After);
  if (below == std::string::npos) return "no line holds \"" + Value.After + "\"";
  std::string line;
  std::size_t after = 0;
  if (!LineHolding(Report.substr(below), Value.Line, line, after))
    return "no line holds \"" + Value.Line + "\"" + (Value.After.empty() ? "" : " below \"" + Value.After + "\"");
  const std::vector<double> numbers = NumbersIn(line, after);
  if (Value.Nth < 0 || static_cast<std::size_t>(Value.Nth) >= numbers.size())
    return "\"" + line + "\" holds no number " + std::to_string(Value.Nth) + " after \"" + Value.Line + "\"";
  const double shown = numbers[static_cast<std::size_t>(Value.Nth)];
  if (std::fabs(shown - Value.Expected) > Value.Tolerance)
    return "\"" + line + "\" shows " + std::to_string(shown) + " where the hand sum gives " +
           std::to_string(Value.Expected) + " ± " + std::to_string(Value.Tolerance);
  return {};
}

}  // namespace velt::test::net
