#pragma once
// A report's comparisons read back as the user reads them: the numbers of a line as printed, and
// every "a > b", "a < b", "a >= b", "a <= b" or "a = b" between two printed numbers checked
// against those numbers, so that a sign is never true only of values the report does not show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace velt::test {

// The numbers of Line in their order, as printed ("0.9* 192.00 =  172.80 kNm/m" gives 0.9, 192
// and 172.8).
inline std::vector<double> NumbersOf(const std::string& Line) {
  static const std::regex number(R"([-+]?\d+(\.\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(Line.begin(), Line.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::strtod(it->str().c_str(), nullptr));
  return out;
}

// The last number of Line, none when it has no number.
inline std::optional<double> LastNumberOf(const std::string& Line) {
  const std::vector<double> n = NumbersOf(Line);
  if (n.empty()) return std::nullopt;
  return n.back();
}

// Every comparison of two printed numbers in Line, a unit word allowed after the first
// ("1.23 MPa  <  2.00 MPa"), is true of them; a comparison whose second number follows a word
// ("0.12 m  <  h/2 = 0.50 m") is not read. An "=" counts only in a line without "*" and after a
// number no operator joins to the text before it, where it is no arithmetic written out
// ("0.9* 192.00 = 172.80", "5.00 / 5.00 = 1.000"). Answers how many comparisons it read.
inline int ExpectSignsTrue(const std::string& Line) {
  // A number standing on its own (not the 2 of "h/2"), then its sign and the other number.
  static const std::regex comparison(
      R"((?:^|[\s(:;,])([-+]?\d+(?:\.\d+)?)(?:\s*[^\s\d<>=]+)?\s*(>=|<=|>|<|=)\s*([-+]?\d+(?:\.\d+)?))");
  const bool products = Line.find('*') != std::string::npos;
  int read = 0;
  for (auto it = std::sregex_iterator(Line.begin(), Line.end(), comparison); it != std::sregex_iterator(); ++it) {
    const std::string sign = (*it)[2];
    // An "=" after a number that an operator joins to what stands before it gives the result of
    // arithmetic written out ("5.00 / 5.00 = 1.000"), no comparison.
    std::size_t before = static_cast<std::size_t>(it->position(1));
    while (before > 0 && Line[before - 1] == ' ') --before;
    const bool operand = before > 0 && std::string("*/+-x").find(Line[before - 1]) != std::string::npos;
    if (sign == "=" && (products || operand)) continue;
    const double a = std::strtod((*it)[1].str().c_str(), nullptr), b = std::strtod((*it)[3].str().c_str(), nullptr);
    const bool holds = sign == ">"    ? a > b
                       : sign == "<"  ? a < b
                       : sign == ">=" ? a >= b
                       : sign == "<=" ? a <= b
                                      : a == b;
    EXPECT_TRUE(holds) << "not true as printed: " << Line;
    ++read;
  }
  return read;
}

// An action and its capacity as printed beside the verdict on them: a pass never prints the
// action above the capacity, a failure always prints it above.
inline void ExpectVerdictTrue(double Action, double Capacity, bool Satisfied, const std::string& What) {
  if (Satisfied)
    EXPECT_LE(Action, Capacity) << "a pass printed above its capacity: " << What;
  else
    EXPECT_GT(Action, Capacity) << "a failure printed within its capacity: " << What;
}

}  // namespace velt::test
