#pragma once
// The results net: real jobs of each program, kept as files in its tests' data folder, opened as
// the window opens a file, with what the user does next (a stage chosen, an analysis run), and
// their key printed results held to values worked out by hand. Each program states its jobs in
// tests/programs/<Launcher>/NetJobs.h, every value with its hand sum beside it: a change that moves
// one of them fails until its sum is shown.

#include "ProgramWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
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
  // What the program's module does when it starts and the sweeps' window does not (connect a mode to
  // its frame), before its window is made; undone when the answer goes. None: nothing.
  std::function<std::shared_ptr<void>()> Start = {};
};

inline std::vector<TNetProgram>& Programs() {
  static std::vector<TNetProgram> programs;
  return programs;
}

// Registers a program's jobs; a NetJobs.h holds `inline const bool kRegistered = Register(...)`.
inline bool Register(const char* Launcher, std::function<std::vector<TNetJob>()> Jobs,
                     std::function<std::shared_ptr<void>()> Start = {}) {
  Programs().push_back({Launcher, std::move(Jobs), std::move(Start)});
  return true;
}

inline std::vector<TNetJob> JobsOf(const std::string& Launcher) {
  for (const TNetProgram& p : Programs())
    if (Launcher == p.Launcher) return p.Jobs();
  return {};
}

// The program's module started as the program starts it, for as long as the answer lives.
inline std::shared_ptr<void> StartOf(const std::string& Launcher) {
  for (const TNetProgram& p : Programs())
    if (Launcher == p.Launcher && p.Start) return p.Start();
  return {};
}

// The numbers written on Line after From, as a report writes them: a sign, digits, a decimal point
// or comma. A word that starts with a letter ("M1", "φ30") holds no value of its own: its digits are
// skipped with it.
inline std::vector<double> NumbersIn(const std::string& Line, std::size_t From = 0) {
  std::vector<double> numbers;
  const auto digit = [&](std::size_t k) { return k < Line.size() && Line[k] >= '0' && Line[k] <= '9'; };
  // Letters of any script: a byte of a UTF-8 sequence is one of a letter here.
  const auto letter = [&](std::size_t k) {
    const unsigned char c = static_cast<unsigned char>(Line[k]);
    return std::isalpha(c) || c == '_' || c >= 0x80;
  };
  // The minus sign of typeset text (U+2212) is a sign, not a letter.
  const auto typesetMinus = [&](std::size_t k) { return Line.compare(k, 3, "\xE2\x88\x92") == 0 && digit(k + 3); };
  std::size_t i = From;
  while (i < Line.size()) {
    if (letter(i) && !typesetMinus(i)) {
      while (i < Line.size() && (letter(i) || digit(i))) ++i;
      continue;
    }
    const bool typeset = typesetMinus(i);
    const bool sign = typeset || ((Line[i] == '-' || Line[i] == '+') && digit(i + 1));
    if (!digit(i) && !sign) {
      ++i;
      continue;
    }
    std::string text;
    if (typeset) {
      text += '-';
      i += 3;
    } else if (sign) {
      text += Line[i++];
    }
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

// What the user does to compute: enters the first mode whose frame offers a button captioned
// Caption ("Počítej") and presses it. Answers whether one was pressed.
inline bool PressInItsMode(TProgramWindow& Form, const QString& Caption) {
  for (std::int32_t mode = 0; mode < Form.ModeCount(); ++mode) {
    QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isEnabled()) continue;
    button->click();
    QApplication::processEvents();
    for (QPushButton* b : Form.findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled() && b->text() == Caption) {
        b->click();
        QApplication::processEvents();
        return true;
      }
  }
  return false;
}

// What a job's Run does, as the user does it: through the window's own buttons, menu items and
// stage toolbar. Each answers false when the window shows no such control enabled.

// A control's text as the user reads it: its accelerator's '&' left out.
inline QString ShownText(QString Text) { return Text.remove(QLatin1Char('&')); }

// Clicks the window's visible, enabled button reading Text (the current frame's "Výpočet").
inline bool Press(TProgramWindow& W, const QString& Text) {
  for (QAbstractButton* button : W.findChildren<QAbstractButton*>())
    if (button->isVisible() && button->isEnabled() && ShownText(button->text()) == Text) {
      button->click();
      QApplication::processEvents();
      return true;
    }
  return false;
}

// Triggers the window's enabled menu item or tool action reading Text.
inline bool Trigger(TProgramWindow& W, const QString& Text) {
  for (QAction* action : W.findChildren<QAction*>())
    if (action->isEnabled() && !action->isSeparator() && ShownText(action->text()) == Text) {
      action->trigger();
      QApplication::processEvents();
      return true;
    }
  return false;
}

// Clicks the button of the mode whose caption is Caption.
inline bool EnterMode(TProgramWindow& W, const QString& Caption) {
  for (std::int32_t mode = 0; mode < W.ModeCount(); ++mode) {
    QToolButton* button = W.ModeButtons[static_cast<std::size_t>(mode)];
    if (button && button->isEnabled() && ShownText(W.ModeCaption(mode)) == Caption) {
      button->click();
      QApplication::processEvents();
      return true;
    }
  }
  return false;
}

// Clicks the stage toolbar's button of the stage at Position (1 the first).
inline bool ChooseStage(TProgramWindow& W, int Position) {
  if (!W.TP_Faze) return false;
  const QString text = QStringLiteral("[%1]").arg(Position);
  for (QToolButton* button : W.TP_Faze->findChildren<QToolButton*>())
    if (button->isEnabled() && button->text() == text) {
      button->click();
      QApplication::processEvents();
      return W.StagePosition() == Position;
    }
  return false;
}

}  // namespace velt::test::net
