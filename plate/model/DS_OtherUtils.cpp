/*
 * Provides stateless helpers for the plate model: turning numbered items into text and back,
 * testing whether lines close into one boundary, comparing area loads, deriving design moments and
 * tidying integer lists. The checks for a used or free number share one linear scan of the item
 * list. Parsing item text yields a code with a position or number, from which a second routine
 * makes the message for the user.
 */
#include "DS_OtherUtils.h"

#include "DS_Items.h"
#include "DS_Linie.h"
#include "KVMessage.h"
#include "Utf16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::plate {

namespace {

const TDSBase* ItemAt(const TWRCollection& List, std::int32_t I) { return dynamic_cast<const TDSBase*>(List.ItemOrNil(I)); }

bool HasNumber(const TWRCollection& Items, std::int32_t Number) {
  for (std::int32_t i = Items.GetBaseIndex(); i <= Items.GetLastIndex(); ++i)
    if (const TDSBase* item = ItemAt(Items, i); item && item->Number == Number) return true;
  return false;
}

// The plane value = A + B x + C y through three points; false when they lie on one line.
bool Plane(const TXYPt P[3], const double F[3], double PointTol, double& A, double& B, double& C) {
  // Twice the signed area of the triangle, so PointTol acts here as an area bound. For points
  // (0,0), (1,0), (0,1) with values 1, 3, 4 det is 1 and the plane is 1 + 2x + 3y.
  const double det = (P[1].X - P[0].X) * (P[2].Y - P[0].Y) - (P[1].Y - P[0].Y) * (P[2].X - P[0].X);
  if (std::fabs(det) < PointTol) return false;
  B = ((F[1] - F[0]) * (P[2].Y - P[0].Y) - (F[2] - F[0]) * (P[1].Y - P[0].Y)) / det;
  C = ((P[1].X - P[0].X) * (F[2] - F[0]) - (P[2].X - P[0].X) * (F[1] - F[0])) / det;
  A = F[0] - B * P[0].X - C * P[0].Y;
  return true;
}

bool OtherLiesInPlane(const TXYPt P[3], const double F[3], const TXYPt Q[3], const double G[3], double ValueTol,
                      double PointTol) {
  double a = 0, b = 0, c = 0;
  if (!Plane(P, F, PointTol, a, b, c)) return false;
  const double norm = std::sqrt(1 + b * b + c * c);
  auto distance = [&](double x, double y, double v) { return std::fabs(v - (a + b * x + c * y)) / norm; };
  // The corner of the small square around P1 at which the plane is lowest.
  const double cx = P[0].X + (b > 0 ? -PointTol : PointTol);
  const double cy = P[0].Y + (c > 0 ? -PointTol : PointTol);
  // Turns both tolerances into one permitted perpendicular distance, measured from a point
  // ValueTol above F[0] at that corner. A level plane gives d = ValueTol; with b = 1, c = 0 and
  // tolerances 0.001 and 0.0001 it is 0.0011 / √2, about 0.00078.
  const double d = distance(cx, cy, F[0] + ValueTol);
  for (int k = 0; k < 3; ++k)
    if (distance(Q[k].X, Q[k].Y, G[k]) > d) return false;
  return true;
}

}  // namespace

std::string NumbersToText(const TWRCollection* Items) {
  if (!Items) return {};
  std::vector<std::int32_t> numbers;
  for (std::int32_t i = Items->GetBaseIndex(); i <= Items->GetLastIndex(); ++i)
    if (const TDSBase* item = ItemAt(*Items, i)) numbers.push_back(item->Number);
  std::string text;
  // Each pass writes one run, from i to j. Only a step of exactly +1 extends a run, so 3, 2, 1
  // stays "3,2,1".
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ',';
    text += std::to_string(numbers[i]);
    if (j > i) text += '-' + std::to_string(numbers[j]);
    i = j + 1;
  }
  return text;
}

std::int32_t TextToItems(const std::string& Text, const TWRCollection& Items, TWRCollection* Target,
                         std::int32_t& Pos) {
  // Works in stages: split the text into numbers, check that each has an item, look for repeats,
  // and only then touch Target, so an error code leaves Target as it was.
  Pos = 0;
  std::vector<std::int32_t> numbers;
  std::string digits;
  bool range = false;
  std::int64_t start = 0;
  const auto length = static_cast<std::int32_t>(Text.size());
  // Ends the element at Position (a comma, or one past the text); false with code 2 when it is bad.
  auto finish = [&](std::int32_t Position) {
    if (digits.empty()) {
      Pos = Position;
      return false;
    }
    const std::int64_t value = std::min<std::int64_t>(std::stoll(digits), INT32_MAX);
    if (range) {
      if (value < start) {
        Pos = Position;
        return false;
      }
      // v is 64 bits wide, so the loop also ends when value is INT32_MAX. The size limit keeps a
      // range such as 1-2147483647 from filling the memory: it stops at a million numbers.
      for (std::int64_t v = start; v <= value && numbers.size() < 1000000; ++v) numbers.push_back(static_cast<std::int32_t>(v));
    } else {
      numbers.push_back(static_cast<std::int32_t>(value));
    }
    digits.clear();
    range = false;
    return true;
  };
  for (std::int32_t i = 0; i < length; ++i) {
    const char ch = Text[static_cast<std::size_t>(i)];
    const std::int32_t position = i + 1;
    if (ch >= '0' && ch <= '9') {
      if (digits.size() < 10) digits += ch;
    } else if (ch == ',') {
      if (!finish(position)) return 2;
    } else if (ch == '-') {
      // A dash needs a number before it and may occur once per element: "-3" fails at position 1,
      // "1-2-3" at position 4.
      if (range || digits.empty()) {
        Pos = position;
        return 2;
      }
      start = std::min<std::int64_t>(std::stoll(digits), INT32_MAX);
      digits.clear();
      range = true;
    } else {
      Pos = position;
      return 1;
    }
  }
  // Catches a text ending in a dash, such as "4-", which the next test would let through because
  // digits is empty. A trailing comma or an empty text has no open range and is accepted.
  if (range && digits.empty()) {
    Pos = length;
    return 2;
  }
  if (!digits.empty() && !finish(length + 1)) return 2;
  for (std::int32_t n : numbers)
    if (!HasNumber(Items, n)) {
      Pos = n;
      return 3;
    }
  for (std::size_t i = 0; i < numbers.size(); ++i)
    for (std::size_t j = i + 1; j < numbers.size(); ++j)
      if (numbers[i] == numbers[j]) {
        Pos = numbers[i];
        return 4;
      }
  if (Target) {
    // Target must be another list than Items, which is still searched after this clearing.
    Target->Clear();
    SortByNumber(*Target);
    for (std::int32_t n : numbers) {
      for (std::int32_t i = Items.GetBaseIndex(); i <= Items.GetLastIndex(); ++i) {
        TVeltObject* item = Items.ItemOrNil(i);
        if (auto* base = dynamic_cast<TDSBase*>(item); base && base->Number == n) {
          Target->Add(item);
          break;
        }
      }
    }
  }
  return 0;
}

std::string TextToItemsMessage(std::int32_t Code, std::int32_t Pos) {
  switch (Code) {
    case 1: return "Nepovolený symbol při zadávání topologie na pozici: " + std::to_string(Pos);
    case 2: return "Chybná syntaxe při zadávání topologie na pozici: " + std::to_string(Pos);
    case 3: return "Element číslo: " + std::to_string(Pos) + " není zadán!";
    case 4: return "Element číslo: " + std::to_string(Pos) + " je použit dvakrát!";
    default: return {};
  }
}

bool IsClosedChain(const TWRCollection& Lines) {
  std::vector<const TDSLinie*> w;
  for (std::int32_t i = Lines.GetBaseIndex(); i <= Lines.GetLastIndex(); ++i)
    w.push_back(dynamic_cast<const TDSLinie*>(Lines.ItemOrNil(i)));
  if (w.empty()) return false;
  const TDSLinie* first = w.front();
  w.erase(w.begin());
  if (!first) return false;
  if (first->LineKind == kLineCircle) return w.empty();
  const TDSStycnik* a = first->StartNode;
  const TDSStycnik* b = first->EndNode;
  if (!a || !b) return false;
  // Grows the chain from both ends of the first line until they meet, whatever the order and
  // direction of the lines. For A-B, C-D, B-C, D-A the first pass takes B-C and D-A, the second
  // C-D, and both ends are then at C.
  while (!w.empty() && a != b) {
    bool taken = false;
    for (std::size_t i = 0; i < w.size();) {
      const TDSLinie* line = w[i];
      const TDSStycnik* s = line ? line->StartNode : nullptr;
      const TDSStycnik* e = line ? line->EndNode : nullptr;
      if (line && (s == a || e == a)) {
        a = s == a ? e : s;
      } else if (line && (s == b || e == b)) {
        b = s == b ? e : s;
      } else {
        ++i;
        continue;
      }
      w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
      taken = true;
    }
    // A pass that attaches nothing means a gap. This also ends the loop for entries that are not
    // lines, which stay in w as null.
    if (!taken) return false;
  }
  return a == b && w.empty();
}

std::int32_t NextFreeNumber(const TWRCollection& Items, std::int32_t After) {
  // With After 2 and items 3, 4 and 6 the answer is 5.
  std::int32_t n = After + 1;
  while (HasNumber(Items, n)) ++n;
  return n;
}

bool IsNumberFree(const TWRCollection& Items, std::int32_t Number) { return !HasNumber(Items, Number); }

bool SameLoadPlane(const TXYPt P[3], const double F[3], const TXYPt Q[3], const double G[3], double ValueTol,
                   double PointTol) {
  // Both directions are needed: the permitted distance comes from the slope of the first load's
  // plane, and only the first load's points are tested for lying on one line.
  return OtherLiesInPlane(P, F, Q, G, ValueTol, PointTol) && OtherLiesInPlane(Q, G, P, F, ValueTol, PointTol);
}

void DesignMoments(double Mx, double My, double Mxy, double Angle, double& M1d, double& M2d) {
  const double a = Angle * std::numbers::pi / 180;
  const double c = std::cos(a), s = std::sin(a);
  const double m1 = Mx * c * c + My * s * s + 2 * Mxy * s * c;
  const double m2 = Mx * s * s + My * c * c - 2 * Mxy * s * c;
  const double m12 = Mxy * (c * c - s * s) + (My - Mx) * s * c;
  // The size of the twisting moment is added away from zero. At Angle 0 with Mx 10, My -4 and Mxy
  // 3 the results are 13 and -7.
  M1d = m1 >= 0 ? m1 + std::fabs(m12) : m1 - std::fabs(m12);
  M2d = m2 >= 0 ? m2 + std::fabs(m12) : m2 - std::fabs(m12);
}

std::vector<std::int32_t> CatalogueKinds() { return {1, 3, 5}; }

// Compares instead of subtracting, as A - B could overflow for values of opposite sign.
std::int32_t CompareInt32(std::int32_t A, std::int32_t B) { return A < B ? -1 : A > B ? 1 : 0; }

void SortUniqueLongints(std::unique_ptr<TLongintList>& List) {
  if (!List || List->GetCount() < 2) return;
  std::vector<std::int32_t> values;
  for (std::int32_t i = List->GetBaseIndex(); i <= List->GetLastIndex(); ++i) values.push_back(List->GetValue(i));
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  // A new list replaces the old one, so raw pointers to the former list are invalid after the
  // call.
  List = std::make_unique<TLongintList>();
  for (std::int32_t v : values) List->Add(v);
}

void AppendLongints(std::unique_ptr<TLongintList>& Source, std::unique_ptr<TLongintList>& Dest, bool FreeSource) {
  if (!Source) return;
  if (!Dest) Dest = std::make_unique<TLongintList>();
  Dest->AddDataVector(Source.get());
  if (FreeSource) Source.reset();
}

bool InRangeTol(double A, double B, double Value, double Tol) {
  return std::min(A, B) - Tol <= Value && Value <= std::max(A, B) + Tol;
}

bool ShowFirstError(errorlist::IVeltErrorList* List) {
  if (!List) return false;
  std::int32_t count = 0;
  if (List->get_Count(&count) != com::S_OK) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t kind = 0;
    // An entry whose kind cannot be read is passed over, and the search goes on with the next.
    if (List->get_Kind(i, &kind) != com::S_OK || kind != 3) continue;
    std::u16string text;
    List->get_Text(i, &text);
    AppMessageDlg(Utf16ToUtf8(text), mkError, mbOK, 0, -1);
    return true;
  }
  return false;
}

}  // namespace velt::plate
