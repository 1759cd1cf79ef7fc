// Solver support routines.
#include "HXPom.h"

#include "RtlMathErrors.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Helpers for text output, lists of points and small geometry. Text passes through Put, which
// throws on a missing file or a short write, so callers need not check results. The point lists
// keep Count <= Capacity, while Items may be shorter than Capacity because growing adds storage
// entry by entry; only the first Count entries hold data.
void Put(TTextWriter& W, std::string_view s) {
  if (!W.File || (!s.empty() && std::fwrite(s.data(), 1, s.size(), W.File) != s.size()))
    throw EInOutError("Chyba zápisu do textového souboru");
}

}  // namespace

void WriteTexts(TTextWriter& W, std::initializer_list<std::string_view> Texts) {
  for (std::string_view s : Texts) Put(W, s);
}

void WriteLine(TTextWriter& W, std::initializer_list<std::string_view> Texts) {
  WriteTexts(W, Texts);
  Put(W, "\n");
}

std::string IntText(std::int64_t Value) { return std::to_string(Value); }

std::string IntTextWidth(std::int64_t Value, int Width) {
  char buf[64];
  // Width is a minimum: shorter numbers are padded on the left, longer ones keep all their digits.
  std::snprintf(buf, sizeof buf, "%*lld", Width, static_cast<long long>(Value));
  return buf;
}

std::string RealText(double Value) {
  // " d.ddddddddddddddE+dddd": sign or blank, one digit, 14 decimals, a four-digit exponent. A value
  // that is not a number has no digits to show; its name stands in the same width.
  if (!std::isfinite(Value)) {
    const std::string name = std::isnan(Value) ? "NAN" : Value < 0 ? "-INF" : "INF";
    return std::string(23 - name.size(), ' ') + name;
  }
  char mantissa[64];
  // The C library writes the exponent with at least two digits, so it is parsed and written again
  // with four: 1234.5 becomes " 1.23450000000000E+0003", 23 characters.
  std::snprintf(mantissa, sizeof mantissa, "%.14E", Value);
  const char* e = std::strchr(mantissa, 'E');
  const int exponent = std::atoi(e + 1);
  char out[64];
  std::snprintf(out, sizeof out, "%s%.*sE%c%04d", mantissa[0] == '-' ? "" : " ", static_cast<int>(e - mantissa),
                mantissa, exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return out;
}

std::string RealTextFixed(double Value, int Width, int Decimals) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%*.*f", Width, Decimals, Value);
  return buf;
}

void WriteModusText(TTextWriter& W, std::uint16_t Modus) {
  WriteTexts(W, {"["});
  // Each set bit adds a text ending in a comma and a blank, so Modus 20 (4 + 16) gives "[s
  // optimalizací, metoda iterace, ]". Bit 2 prints nothing.
  if (Modus & 1) WriteTexts(W, {"bez součinitelů ZS, "});
  if (Modus & 4) WriteTexts(W, {"s optimalizací, "});
  if (Modus & 8) WriteTexts(W, {"hodnoty vnitřních sil jen v uzlech, "});
  if (Modus & 16) WriteTexts(W, {"metoda iterace, "});
  if (Modus & 32) WriteTexts(W, {"iterace podprostoru, "});
  WriteLine(W, {"]"});
}

void FreeBlock(PDelBody& List) { List.reset(); }
PDelBody NewPointList() { return std::make_unique<TDelBodyBlok>(); }
void FreePointList(PDelBody& List) { List.reset(); }

void TrimPointList(PDelBody& List) {
  // A missing or full list is left alone; otherwise storage shrinks to the entries in use.
  if (!List || List->Count >= List->Capacity) return;
  List->Items.resize(static_cast<std::size_t>(List->Count));
  List->Items.shrink_to_fit();
  List->Capacity = List->Count;
}

void SetPointListCapacity(PDelBody& List, std::int32_t N) {
  // Capacity never shrinks here, and Count stays as it is; a missing list is created.
  if (List && List->Capacity >= N) return;
  if (!List) List = NewPointList();
  List->Items.resize(static_cast<std::size_t>(N), TDelBod{0.0, 0});
  List->Capacity = N;
}

namespace {

void GrowForOne(PDelBody& List) {
  if (!List) List = NewPointList();
  if (List->Count == std::numeric_limits<std::int32_t>::max()) throw EIntOverflow();
  if (List->Count >= List->Capacity) {
    const std::int32_t c = List->Capacity;
    // Small steps first, then 16 at a time: 0, 4, 8, 16, 32, 48.
    const std::int32_t grow = c > 8 ? 16 : c < 5 ? 4 : 8;
    List->Capacity = c + grow;
  }
  // Entries beyond the count exist only once they are used.
  if (List->Items.size() < static_cast<std::size_t>(List->Count) + 1)
    List->Items.resize(static_cast<std::size_t>(List->Count) + 1, TDelBod{0.0, 0});
}

}  // namespace

void AppendPoint(PDelBody& List, const TDelBod& Entry) {
  GrowForOne(List);
  List->Items[static_cast<std::size_t>(List->Count)] = Entry;
  ++List->Count;
}

void InsertPoint(PDelBody& List, std::int32_t Position, const TDelBod& Entry) {
  // Position counts from 1. A missing list or a position outside 1 to Count, Count + 1 included,
  // appends instead.
  if (!List || Position < 1 || Position > List->Count) {
    AppendPoint(List, Entry);
    return;
  }
  GrowForOne(List);
  // Moving from the back keeps entries from being overwritten before they are copied: X at
  // position 2 of A, B, C gives A, X, B, C.
  for (std::int32_t i = List->Count; i >= Position; --i)
    List->Items[static_cast<std::size_t>(i)] = List->Items[static_cast<std::size_t>(i - 1)];
  List->Items[static_cast<std::size_t>(Position - 1)] = Entry;
  ++List->Count;
}

void RotatePair(double& y1, double& z1, double& y2, double& z2, double Angle, double y, double z, double u, double w) {
  const double a = Angle * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
  // Angle is in degrees. The second pair takes z as its first coordinate, so at angle 0 the
  // results are y1 = u, z1 = w, y2 = z, z2 = y.
  z1 = w * c + u * s;
  y1 = -w * s + u * c;
  y2 = c * z - s * y;
  z2 = s * z + c * y;
}

bool PointAfter(const TBod3& P, const TBod3& Q, bool Descending) {
  const double d[3] = {P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z};
  // One coordinate beyond the tolerance in the asked direction is enough, whatever the others do:
  // (0,1,0) counts as after (1,0,0). Points equal within 1e-6 give false both ways.
  for (double v : d)
    if (Descending ? v < -1e-6 : v > 1e-6) return true;
  return false;
}
