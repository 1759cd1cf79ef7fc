#include "NumToText.h"

#include "ComUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace velt {

namespace {

// 10^k in extended precision; exact for 0 <= k <= 27, correctly rounded reciprocal below.
long double Pow10(int k) {
  if (k > 5000) return std::numeric_limits<long double>::infinity();
  if (k < -5000) return 0.0L;
  long double p = 1.0L;
  for (int i = 0; i < std::abs(k); ++i) p *= 10.0L;
  return k >= 0 ? p : 1.0L / p;
}

// The reference text of a non-negative value: " d.ddddddddddddddE+dddd", 23 characters, fifteen
// significant digits rounded to nearest. Positions count from 1 as in the layout: 2 the first
// digit, 3 the point, 4 to 17 the further digits, 19 to 23 the exponent with its sign.
class RefText {
 public:
  explicit RefText(long double v) {
    text_.fill('0');
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = s.find('e');
    // "d.dddddddddddddd" then "e+XX"
    text_[0] = ' ';
    for (std::size_t i = 0; i < 16 && i < e; ++i) text_[1 + i] = s[i];
    text_[17] = 'E';
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    bool neg = !es.empty() && es[0] == '-';
    if (!es.empty() && (es[0] == '-' || es[0] == '+')) es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    exp_ = neg ? -exp : exp;
    text_[18] = neg ? '-' : '+';
    int a = std::abs(exp_);
    for (int i = 22; i >= 19; --i) {
      text_[static_cast<std::size_t>(i)] = static_cast<char>('0' + a % 10);
      a /= 10;
    }
  }

  int Exp() const { return exp_; }

  // The value of the digit at a position; anything that is not one of the fifteen significant
  // digits (the point, the exponent, positions beyond the text) counts 0.
  int DigitAt(int pos) const {
    if (pos < 2 || pos > 17) return 0;
    char c = text_[static_cast<std::size_t>(pos - 1)];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
  }

  // Characters from position `from` to `to`, inclusive.
  std::string Range(int from, int to) const {
    return std::string(text_.data() + from - 1, static_cast<std::size_t>(to - from + 1));
  }

 private:
  std::array<char, 23> text_{};
  int exp_ = 0;
};

// Exponent digits needed for |e|: 1 to 4.
int ExpDigits(int e) {
  int a = std::abs(e);
  if (a < 10) return 1;
  if (a < 100) return 2;
  if (a < 1000) return 3;
  return 4;
}

std::string PadLeft(std::string text, std::int32_t width) {
  width = std::min(width, kMaxPaddedWidth);
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string TrimBlanks(std::string text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string NonFiniteText(long double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

}  // namespace

namespace {
std::string ToFixed(long double x, int decimals) {
  std::string buf(5000 + static_cast<std::size_t>(decimals), '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed,
                           decimals);
  buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
  return buf;
}

// Adds one unit of the last digit to a decimal text ("-9.99" gives "-10.00").
std::string IncrementLastDigit(std::string text) {
  std::size_t i = text.size();
  while (i > 0) {
    --i;
    char& c = text[i];
    if (c == '.') continue;
    if (c == '-') break;
    if (c != '9') {
      ++c;
      return text;
    }
    c = '0';
  }
  text.insert(text[0] == '-' ? 1 : 0, 1, '1');
  return text;
}
}  // namespace

std::string FixedText(long double x, int decimals) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  decimals = std::clamp(decimals, 0, 99);
  // Nearest, with an exact half going away from zero (the conversion of the binary value alone
  // would go to the even digit): a half shows as a 5 that is exactly the value's last digit.
  std::string longer = ToFixed(x, decimals + 1);
  if (longer.back() == '5') {
    long double back = 0.0L;
    auto res = std::from_chars(longer.data(), longer.data() + longer.size(), back);
    if (res.ec == std::errc() && back == x) {
      longer.pop_back();
      if (longer.back() == '.') longer.pop_back();
      return IncrementLastDigit(std::move(longer));
    }
  }
  return ToFixed(x, decimals);
}

}  // namespace velt

std::string IntToText(std::int32_t Value, velt::format::IIntFormatAttr* Format,
                      std::int32_t Base) {
  // The unset integer needs no format; an outside format is read only for a value to show.
  if (IsUnsetInt(Value)) return {};
  return IntToText(Value, velt::format::ReadIntFormat(Format), Base);
}

std::string IntToText(std::int32_t Value, const velt::format::IntFormatValues& Format,
                      std::int32_t Base) {
  if (IsUnsetInt(Value)) return {};
  if (Base < 2 || Base > 36) Base = 10;
  std::int64_t magnitude = Value < 0 ? -static_cast<std::int64_t>(Value) : Value;
  std::string digits;
  do {
    int d = static_cast<int>(magnitude % Base);
    digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
    magnitude /= Base;
  } while (magnitude > 0);
  if (Value < 0) return "-" + digits;
  if (Format.FixedLength) {
    std::int32_t width = std::min(Format.Places, velt::kMaxPaddedWidth);
    if (width > 0 && digits.size() < static_cast<std::size_t>(width))
      digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return digits;
}

std::string FloatToText(velt::format::IFloatFormatAttr* Format, bool Trim, double X) {
  if (IsUnsetDouble(X)) return {};
  return FloatToText(velt::format::ReadFloatFormat(Format), Trim, X);
}

std::string FloatToText(const velt::format::FloatFormatValues& Format, bool Trim, double X) {
  using velt::Pow10;
  using velt::RefText;
  if (IsUnsetDouble(X)) return {};
  const std::int32_t places = Format.Places;
  const int decPlaces = std::clamp(Format.DecPlaces, 0, 99);
  const int expPlaces = std::clamp(Format.ExpPlaces, 0, 20);
  auto finish = [&](std::string text) {
    return Trim ? velt::TrimBlanks(std::move(text)) : text;
  };
  if (!std::isfinite(X)) return finish(velt::PadLeft(velt::NonFiniteText(X), places));

  // Extended precision throughout, as the rounding rules were fixed for it.
  const int sign = X < 0 ? -1 : 1;
  long double a = std::fabs(static_cast<long double>(X));
  RefText s(a);

  if (!Format.ExpAlways) {
    const long double tol = 5.0L * Pow10(-(decPlaces + 1));
    const long double upper =
        Pow10(sign == 1 ? places - decPlaces - 1 : places - decPlaces - 2) - tol;
    if (a < tol) a = 0.0L;  // a tiny negative value shows without its minus sign
    if (a < upper) {
      if (a != 0.0L) {
        // Round halves away from zero on the 15-digit decimal form: push the value past the
        // half so that the fixed conversion, which rounds to nearest, goes up.
        int d = s.DigitAt(decPlaces + s.Exp() + 4);
        if (d > 4) a = (a + Pow10(-decPlaces)) - d * Pow10(-decPlaces) / 10.0L;
        a = sign * a;
      }
      std::string text = velt::FixedText(a, decPlaces);
      if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
      return finish(velt::PadLeft(std::move(text), places));
    }
  } else if (a < Format.AbsMin) {
    return Format.ExpSigned ? " 0.0E+00" : " 0.0E00";
  }

  // Exponent notation.
  const double absMin = std::isfinite(Format.AbsMin) ? std::fabs(Format.AbsMin) : 0.0;
  const int emin = RefText(absMin).Exp();
  int e = s.Exp();
  int ed = std::max(velt::ExpDigits(e), expPlaces);
  int m = places - 4 - ed;
  if (Format.ExpSigned || a < 1.0L) --m;  // room for the exponent's sign
  if (Format.AbsMin != 0.0 && e - m < emin) m = e - emin;
  if (m < 0) m = 1;
  if (m > 9) m = 9;
  if (Format.ExpAlways && decPlaces < m) m = decPlaces;

  if (s.DigitAt(m + 4) > 4) {
    a += Pow10(e - m);
    s = RefText(a);
    e = s.Exp();
    if (velt::ExpDigits(e) > ed) {
      ed = velt::ExpDigits(e);
      --m;
      if (m < 0) m = 1;
    }
  }

  std::string mantissa = s.Range(2, m + 3);
  if (m == 0) mantissa += '0';
  std::string digits;
  if (ed <= 4) {
    digits = s.Range(24 - ed, 23);
  } else {
    digits = std::to_string(std::abs(e));
    digits.insert(0, static_cast<std::size_t>(ed) - std::min<std::size_t>(digits.size(), ed), '0');
  }
  std::string exponent = e < 0 ? "E-" : (Format.ExpSigned ? "E+" : "E");
  std::string text = (sign == 1 ? " " : "-") + mantissa + exponent + digits;
  return finish(std::move(text));
}
