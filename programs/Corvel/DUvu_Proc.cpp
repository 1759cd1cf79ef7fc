/*
 * Does the arithmetic of the wall's shape: defaults, change of type, the fourteen-point outline,
 * the check of the whole shape and the stream form. The outline is the centre: the check runs it
 * on a copy to look for crossings, and it derives Drik, which the other functions only preset or
 * carry. DUvuTvarReset fills every dimension and DUvuTvarSetType then adjusts those of its type,
 * so a fresh record goes through them in that order.
 */
#include "DUvu_Proc.h"

#include "FClasses.h"
#include "TL_WallProgram.h"
#include "WRStream.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

bool ValidType(std::int32_t Typ) { return Typ >= 1 && Typ <= kDUvuTypeCount; }

// A batter this small counts as vertical.
bool Vertical(double S) { return std::fabs(S) < 1e-6; }

}  // namespace

void DUvuTvarReset(TUZedTvarZdi& Tvar) {
  if (Tvar.Typ <= 0 || Tvar.Typ > kDUvuTypeCount)
    RaiseInternalError("DUvu_Proc", 2, "typ úhlové zdi mimo 1..10");
  Tvar.k = 0.2;
  Tvar.h = 5.0;
  Tvar.h1 = 1.0;
  Tvar.h2 = 0.3;
  Tvar.v1 = 1.5;
  Tvar.v2 = 3.0;
  Tvar.v3 = 1.0;
  Tvar.x1 = 0.8;
  Tvar.x2 = 0.5;
  Tvar.xx = 0.6;
  Tvar.Drik = 0.6;
  // Chosen so that the outline gives the same Drik back: 5.0 / (0.6 - 0.2) = 12.5, and 0.2 + 5.0 /
  // 12.5 = 0.6.
  Tvar.s1 = Tvar.h / (Tvar.Drik - Tvar.k);
  Tvar.s2 = 0;
}

void DUvuTvarSetType(std::int32_t Typ, TUZedTvarZdi& Tvar) {
  if (!ValidType(Typ)) RaiseInternalError("DUvu_Proc", 1, "typ úhlové zdi mimo 1..10");
  Tvar.Typ = Typ;
  TUZedTvarZdi& t = Tvar;
  auto key = [&t] {
    // The key's depth counts from the base's top, so it must exceed xx to project below the slab:
    // with xx = 0.6 the key ends at 0.9, 0.3 under the base.
    t.x1 = t.xx + 0.3;
    t.x2 = 0.5;
  };
  auto shelf = [&t] {
    t.h1 = 1.0;
    t.h2 = 0.3;
    t.v3 = 0.8;
  };
  switch (Typ) {
    case 1:
    case 7: key(); break;
    case 3:
      key();
      t.k = 0.6;
      t.Drik = t.k;
      break;
    case 4:
      t.k = 0.6;
      t.Drik = t.k;
      break;
    case 5:
      key();
      shelf();
      break;
    case 6:
    case 10: shelf(); break;
    case 9:
      shelf();
      key();
      break;
    default: break;  // 2, 8
  }
}

void DUvuTvarToOutline(TUZedTvarZdi& Tvar, TXYPtList& Outline) {
  const TUZedTvarZdi& t = Tvar;
  if (!ValidType(t.Typ)) RaiseInternalError("DUvu_Proc", 3, "typ úhlové zdi mimo 1..10");
  // B and F are the x of the stem's back and front face at the base's top. A face of batter s
  // moves h / s sideways over the height; 0 stands for vertical and must not reach the division.
  // Type 1 with k = 0.2, h = 5 and s1 = 12.5 gives drik = 0.6, B = 0 and F = -0.6.
  double drik = t.k, B = 0, F = 0;
  switch (t.Typ) {
    case 1: case 2: case 5: case 6:
      drik = Vertical(t.s1) ? t.k : t.k + t.h / t.s1;
      B = 0;
      F = -drik;
      break;
    case 3: case 4:
      drik = t.k;
      // Both faces shift by the same -h / s2, so the stem keeps its width k; a positive s2 moves
      // its foot away from the soil.
      B = Vertical(t.s2) ? 0.0 : -t.h / t.s2;
      F = B - t.k;
      break;
    case 7: case 8:
      drik = Vertical(t.s2) ? t.k : t.k + t.h / t.s2;
      B = drik - t.k;
      F = -t.k;
      break;
    default:  // 9, 10
      drik = t.k;
      B = t.v3;
      F = -t.k;
      break;
  }
  const double H = B + t.v2;
  const TXYPt origin{0, 0};
  std::array<TXYPt, kDUvuOutlinePoints + 1> P{};  // from 1
  // Points 2 to 5 stay on the crest corner unless a shelf or a step moves them, which keeps the
  // count at fourteen.
  for (int i = 1; i <= 5; ++i) P[i] = origin;
  const bool shelf = t.Typ == 5 || t.Typ == 6;
  const bool step = t.Typ == 9 || t.Typ == 10;
  if (shelf || step) {
    P[2] = {0, t.h1};
    P[3] = {t.v3, t.h1};
    P[4] = shelf ? TXYPt{t.v3, t.h1 + t.h2} : TXYPt{t.v3, t.h1};
    P[5] = shelf ? TXYPt{0, t.h1 + t.h2} : TXYPt{t.v3, t.h1};
  }
  const bool odd = t.Typ % 2 == 1;
  if (t.Typ == 2 || t.Typ == 4) {
    // The two spare points at the crest.
    P[6] = origin;
    P[7] = origin;
    // In types 2 and 4 the stem's back foot is point 8 and the heel's top corner point 9; the
    // other types have them at 6 and 7.
    P[8] = {B, t.h};
    P[9] = {H, t.h};
    P[10] = {H, t.h + t.xx};
  } else {
    P[6] = {B, t.h};
    P[7] = {H, t.h};
    if (odd) {
      P[8] = {H, t.h + t.x1};
      P[9] = {H - t.x2, t.h + t.x1};
      P[10] = {H - t.x2, t.h + t.xx};
    } else {
      // The two spare points at the heel's end.
      P[8] = {H, t.h + t.xx};
      P[9] = {H, t.h + t.xx};
      P[10] = {H, t.h + t.xx};
    }
  }
  // With the type 1 defaults the base runs from x = -0.6 - 1.5 = -2.1 at the toe to 0 + 3.0 = 3.0
  // at the heel, with its underside at 5.0 + 0.6 = 5.6.
  P[11] = {F - t.v1, t.h + t.xx};
  P[12] = {F - t.v1, t.h};
  P[13] = {F, t.h};
  P[14] = {-t.k, 0};

  Outline.Clear();
  for (int i = 1; i <= kDUvuOutlinePoints; ++i) Outline.Add(P[i]);
  Tvar.Drik = drik;
}

std::string DUvuTvarCheck(const TUZedTvarZdi& Tvar, const std::string& Changed, double ChangedWas) {
  if (!ValidType(Tvar.Typ)) return {};
  // Written as a negation so that a NaN is refused too. A thin slab need not cross itself, so the
  // outline test below would not report it.
  if (!(Tvar.xx >= kDUvuBaseThicknessRange.Min)) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Základová deska tloušťky xx = %.2f m je tenčí než %.2f m a nenese ohyb dříku ani výztuž s "
                  "krytím. Upravte rozměr xx.",
                  Tvar.xx, kDUvuBaseThicknessRange.Min);
    return text;
  }
  TUZedTvarZdi defaults;
  defaults.Typ = Tvar.Typ;
  DUvuTvarReset(defaults);
  // Must follow the reset, which would overwrite the type's own values: for type 3 the reset gives
  // k = 0.2 and this call raises it to 0.6.
  DUvuTvarSetType(Tvar.Typ, defaults);
  using F = velt::tl::TShapeField<TUZedTvarZdi>;
  static const std::vector<F> fields{{"k", &TUZedTvarZdi::k},   {"h", &TUZedTvarZdi::h},   {"h1", &TUZedTvarZdi::h1},
                                     {"h2", &TUZedTvarZdi::h2}, {"xx", &TUZedTvarZdi::xx}, {"v1", &TUZedTvarZdi::v1},
                                     {"v2", &TUZedTvarZdi::v2}, {"v3", &TUZedTvarZdi::v3}, {"x1", &TUZedTvarZdi::x1},
                                     {"x2", &TUZedTvarZdi::x2}, {"s1", &TUZedTvarZdi::s1}, {"s2", &TUZedTvarZdi::s2}};
  return velt::tl::CheckShape(Tvar, defaults, fields, [](const TUZedTvarZdi& t, TXYPtList& outline) {
    // The outline writes Drik into its record, so it works on a copy and leaves the shape under
    // check alone.
    TUZedTvarZdi copy = t;
    DUvuTvarToOutline(copy, outline);
    return true;
  }, Changed, ChangedWas);
}

void DUvuTvarLoad(TStream& Stream, TUZedTvarZdi& Tvar) {
  TUZedTvarZdi t{};
  t.Typ = 0;
  ReadSmallint(Stream);
  for (double* v : {&t.k, &t.s1, &t.s2, &t.h, &t.h1, &t.h2, &t.v1, &t.v2, &t.v3, &t.x1, &t.x2, &t.xx, &t.Drik})
    *v = ReadReal(Stream);
  t.Typ = ReadInteger(Stream);
  velt::RequireInRange({{static_cast<double>(t.Typ), {1, kDUvuTypeCount}, "typ zdi", 0}});
  // What the shape's fields could not have taken is a damaged file.
  DUvuRequireTvarFields(t);
  // Assigned only after both tests, so a refused stream leaves the caller's record as it was.
  Tvar = t;
}

void DUvuRequireTvarFields(const TUZedTvarZdi& t) {
  velt::tl::RequireShapeFields({{"k", t.k},
                                {"h", t.h},
                                {"h1", t.h1},
                                {"h2", t.h2},
                                {"v1", t.v1},
                                {"v2", t.v2},
                                {"v3", t.v3},
                                {"x1", t.x1},
                                {"x2", t.x2},
                                {"Dřík", t.Drik}},
                               {{"s1", t.s1}, {"s2", t.s2}});
  // Every type has a base.
  velt::RequireInRange({{t.xx, kDUvuBaseThicknessRange, "xx"}});
}

void DUvuTvarStore(TStream& Stream, const TUZedTvarZdi& Tvar) {
  WriteSmallint(Stream, kDUvuTvarVersion);
  const TUZedTvarZdi& t = Tvar;
  // The same order as in DUvuTvarLoad, with the type after the reals.
  for (double v : {t.k, t.s1, t.s2, t.h, t.h1, t.h2, t.v1, t.v2, t.v3, t.x1, t.x2, t.xx, t.Drik}) WriteReal(Stream, v);
  WriteInteger(Stream, t.Typ);
}
