// Member preparation: geometry, stiffness in the axes of the end nodes, equivalent nodal forces of
// the member loads, condensation of released end components and the split of torsion courses.
#include "HX3DStat.h"
#include "HXMaTuh.h"
#include "HXPrubeh.h"
#include "QSVyBase.h"

#include <cmath>

// Builds a member's 12 × 12 stiffness and its load rows in Table, and splits a finished torsion
// course into two parts plus B. PrepareMember is the centre: it takes the stiffness from
// MemberStiffness, turns it by the section's angle, fills the rows of the listed cases, then
// either stops in local axes or condenses the released components and transforms to global axes. K
// and the rows pass through the last two steps together, so they stay in the same system. Failures
// come back as false with error details in Store. SplitTorsion works separately, on courses that
// already exist.
void MemberEnds(const TVysledky& Store, std::int32_t Member, TBod3& Start, TBod3& End) {
  const TVypPrut& p = Store.Prut(Member);
  const TVypUzel& a = Store.Uzel(p.Zac);
  const TVypUzel& b = Store.Uzel(p.Kon);
  Start = {a.X, a.Y, a.Z};
  End = {b.X, b.Y, b.Z};
}

double MemberLength(const TVysledky& Store, std::int32_t Member) {
  TBod3 a, b;
  MemberEnds(Store, Member, a, b);
  return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

// Drops the component along Axis and measures the rest: for ends 3, 4 and 12 apart in X, Y and Z,
// Axis 3 gives 5. An Axis outside 1 to 3 gives 0 instead of an error.
double MemberProjectedLength(const TVysledky& Store, std::int32_t Member, int Axis) {
  TBod3 a, b;
  MemberEnds(Store, Member, a, b);
  const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
  switch (Axis) {
    case 1: return std::sqrt(dy * dy + dz * dz);
    case 2: return std::sqrt(dx * dx + dz * dz);
    case 3: return std::sqrt(dx * dx + dy * dy);
    default: return 0.0;
  }
}

namespace {

// Condensation of the released components out of K and the rows of the given cases.
bool Condense(TVysledky& Store, const std::array<bool, 12>& Released, bool WithLoads, TTabulkaSil& Table,
              TMatice12& K, const std::int32_t* Cases) {
  // Gaussian elimination, one released component after another. A later pivot is read from the
  // already reduced K, so two released components that hold just each other fail: in a block k,
  // −k, −k, k the first step leaves k − k·k/k = 0 and the second ends with 401. K and the rows
  // then stay partly reduced.
  for (int s = 1; s <= 12; ++s) {
    if (!Released[static_cast<std::size_t>(s - 1)]) continue;
    const double kss = M12(K, s, s);
    if (std::fabs(kss) < 1e-6) {
      Store.ChybaJadra = 401;
      return false;
    }
    for (int p = 1; p <= 12; ++p) {
      if (p == s) continue;
      // f is read before row p changes, because the loop below also runs over column s and brings
      // K(p, s) to K(p, s) − f·kss = 0. The same f moves the load share, which keeps the rows
      // consistent with K.
      const double f = M12(K, p, s) / kss;
      if (f == 0.0) continue;
      for (int c = 1; c <= 12; ++c) M12(K, p, c) -= f * M12(K, s, c);
      if (WithLoads)
        for (const std::int32_t* c = Cases; *c != 0; ++c) {
          TDvanact& v = Table.Row(*c);
          v[static_cast<std::size_t>(p - 1)] -= f * v[static_cast<std::size_t>(s - 1)];
        }
    }
    // Row s may be cleared only now, since the reduction of the other rows reads it.
    for (int c = 1; c <= 12; ++c) M12(K, s, c) = 0.0;
    if (WithLoads)
      for (const std::int32_t* c = Cases; *c != 0; ++c) Table.Row(*c)[static_cast<std::size_t>(s - 1)] = 0.0;
  }
  return true;
}

// C := op(S)·B with op(S) = S or Sᵀ, and C := A·op(S), for an S made of four 3 × 3 blocks on its
// diagonal (a member's transformations are): only the terms of S's blocks are summed. Every sum
// still runs over k in ascending order and the terms left out are of exact zeros, so the
// products equal the full ones.
void LeftBlocks(const TMatice12& S, bool Transposed, const TMatice12& B, TMatice12& C) {
  for (int b = 0; b < 12; b += 3)
    for (int i = b; i < b + 3; ++i) {
      double s[3];
      for (int k = 0; k < 3; ++k)
        s[k] = Transposed ? S[static_cast<std::size_t>((b + k) * 12 + i)] : S[static_cast<std::size_t>(i * 12 + b + k)];
      // C must not be the same matrix as B: row i of C is written while these three rows of B are
      // still needed for the next i.
      const double* r = B.data() + b * 12;
      double* c = C.data() + i * 12;
      for (int j = 0; j < 12; ++j) c[j] = s[0] * r[j] + s[1] * r[12 + j] + s[2] * r[24 + j];
    }
}

// Column counterpart of LeftBlocks. A and C must differ here too, because the three columns of A
// starting at b are read again for the next j.
void RightBlocks(const TMatice12& A, const TMatice12& S, bool Transposed, TMatice12& C) {
  for (int b = 0; b < 12; b += 3)
    for (int j = b; j < b + 3; ++j) {
      double s[3];
      for (int k = 0; k < 3; ++k)
        s[k] = Transposed ? S[static_cast<std::size_t>(j * 12 + b + k)] : S[static_cast<std::size_t>((b + k) * 12 + j)];
      for (int i = 0; i < 12; ++i) {
        const double* a = A.data() + i * 12 + b;
        C[static_cast<std::size_t>(i * 12 + j)] = a[0] * s[0] + a[1] * s[1] + a[2] * s[2];
      }
    }
}

// The closing 0 is what stops the loops over a case list; three load cases give 1, 2, 3, 0.
std::vector<std::int32_t> AllCases(const TVysledky& Store) {
  std::vector<std::int32_t> cases;
  for (std::int32_t c = 1; c <= std::min(Store.LoadCaseCount(), kMaxZatStavu); ++c) cases.push_back(c);
  cases.push_back(0);
  return cases;
}

}  // namespace

// Reduces a K and Table that the caller has already filled, for all load cases. A failure sets
// ChybaJadra but not ChybaPrut, unlike in PrepareMember.
bool CondenseReleases(TVysledky& Store, const std::array<bool, 12>& Released, bool WithLoads, TTabulkaSil& Table,
                      TMatice12& K) {
  const std::vector<std::int32_t> cases = AllCases(Store);
  return Condense(Store, Released, WithLoads, Table, K, cases.data());
}

// Cases is a list of case numbers ended by 0; null counts as an empty list. With LocalMode, K and
// the rows come back local and uncondensed, otherwise global and condensed. After false they are
// unfinished. A case must be listed once: its member loads would otherwise be added twice to the
// same row.
bool PrepareMember(TVysledky& Store, std::int32_t Member, bool WithLoads, TTabulkaSil& Table, TMatice12& K,
                   bool LocalMode, const std::int32_t* Cases) {
  static const std::int32_t kNone[1] = {0};
  if (!Cases) Cases = kNone;
  // The table has rows for 1000 load cases; a larger store is refused before a row is touched.
  if (Store.LoadCaseCount() > kMaxZatStavu) {
    Store.ChybaJadra = 102;
    return false;
  }
  const TVypPrut& p = Store.Prut(Member);
  const double L = p.Delka;
  if (L < 9e-5) {
    Store.ChybaJadra = 400;
    Store.ChybaPrut = static_cast<std::uint16_t>(Member);
    return false;
  }
  // Stays all zero until the active load case or combination has stored joint values; zero
  // rotations make the spring code below fall back to K1.
  TOsm state{};
  if (Store.RezimVypoctu == 1 && Store.JePolotuhy) {
    if (Store.AktDruh == 1) {
      TVypZatStav* z = Store.LoadCase(Store.AktIndex);
      if (!z->FPolotuhe.empty()) state = z->Polotuhe(Member);
    } else if (Store.AktDruh == 2) {
      TVypKombinace* k = Store.Combination(Store.AktIndex);
      if (!k->FPolotuhe.empty()) state = k->FPolotuhe.at(static_cast<std::size_t>(Member - 1));
    } else {
      RaiseInternalError("QSVyBase", 13);
    }
  }
  TMatice12 K0;
  MemberStiffness(Store, p, state, K0, L);
  // Turn the cross-section's principal axes into the member's local axes: K' = Rᵀ·K·R.
  const double beta = (p.Natoceni + p.Fi) * 3.14159265358979323846 / 180.0;
  // The first axis is untouched and the same block serves displacements and rotations of both
  // ends. At 90° c = 0 and s = 1, so K(2,2) receives K0(3,3): the two bending directions swap.
  const double c = std::cos(beta), s = std::sin(beta);
  TMatice12 Rb{};
  for (int b = 0; b < 4; ++b) {
    const int o = 3 * b;
    M12(Rb, o + 1, o + 1) = 1.0;
    M12(Rb, o + 2, o + 2) = c;
    M12(Rb, o + 2, o + 3) = s;
    M12(Rb, o + 3, o + 2) = -s;
    M12(Rb, o + 3, o + 3) = c;
  }
  TMatice12 tmp;
  RightBlocks(K0, Rb, false, tmp);
  LeftBlocks(Rb, true, tmp, K);

  // Cleared even without loads; member loads are later added on top of these zeros.
  for (const std::int32_t* cs = Cases; *cs != 0; ++cs) Table.Row(*cs).fill(0.0);
  if (WithLoads) {
    TBod3 a, b;
    MemberEnds(Store, Member, a, b);
    TMatice3 R;
    MemberAxes(a, b, R);
    // End springs change the end actions of member loads, so they are gathered once and handed to
    // MemberLoadEndActions. Code 3 counts only for j = 4 and 5.
    TDvanact springs{};
    bool hasSprings = false;
    for (int e = 0; e < 2; ++e)
      for (int j = 0; j < 6; ++j) {
        const std::size_t at = static_cast<std::size_t>(e * 6 + j);
        const std::uint8_t code = e == 0 ? p.ZacPodm[j] : p.KonPodm[j];
        if (code == 2) {
          springs[at] = e == 0 ? p.ZacPero[j] : p.KonPero[j];
          hasSprings = true;
        } else if (code == 3 && (j == 4 || j == 5)) {
          // Secant stiffness of the previous solution, K1 before there is one.
          const double theta = state[static_cast<std::size_t>((j == 4 ? 0 : 1) + 2 * e)];
          // state holds four rotations, then four moments, start before end: for e = 1 and j = 5
          // these are state[3] and state[7].
          const double mom = state[static_cast<std::size_t>(4 + (j == 4 ? 0 : 1) + 2 * e)];
          const double k1 = e == 0 ? p.ZacPolotuhy[j == 4 ? 0 : 3] : p.KonPolotuhy[j == 4 ? 0 : 3];
          springs[at] = theta != 0.0 ? std::fabs(mom / theta) : k1;
          hasSprings = true;
        }
      }
    for (const std::int32_t* cs = Cases; *cs != 0; ++cs) {
      const TVypZatStav* z = Store.LoadCase(*cs);
      TDvanact& row = Table.Row(*cs);
      if (z->Druh == 1) {
        // Prescribed node displacements: the member's ends are forced through them, which acts on
        // the rest of the structure as the nodal forces −K'·d.
        double d[12] = {};
        const std::int32_t nodes[2] = {p.Zac, p.Kon};
        for (int e = 0; e < 2; ++e) {
          const TSix* v = z->NodeLoad(nodes[e]);
          if (!v) continue;
          for (int t = 0; t < 2; ++t)
            for (int j = 0; j < 3; ++j)
              d[e * 6 + t * 3 + j] = R[0][static_cast<std::size_t>(j)] * (*v)[static_cast<std::size_t>(t * 3)] +
                                     R[1][static_cast<std::size_t>(j)] * (*v)[static_cast<std::size_t>(t * 3 + 1)] +
                                     R[2][static_cast<std::size_t>(j)] * (*v)[static_cast<std::size_t>(t * 3 + 2)];
        }
        // K is still local and uncondensed here. The releases reach this row later through
        // Condense, as they do for member loads.
        for (int i = 1; i <= 12; ++i) {
          double v = 0.0;
          for (int j = 1; j <= 12; ++j) v += M12(K, i, j) * d[j - 1];
          row[static_cast<std::size_t>(i - 1)] = -v;
        }
      } else {
        // The first load that fails ends the whole preparation, with its member and case recorded.
        for (const TZatizeniPrutu& load : z->MemberLoads(Member)) {
          TDvanact a12{};
          if (!MemberLoadEndActions(Store, p, load, a12, springs, hasSprings, R, L)) {
            Store.ChybaPrut = static_cast<std::uint16_t>(Member);
            Store.ChybaZS = static_cast<std::uint16_t>(*cs);
            return false;
          }
          for (std::size_t i = 0; i < 12; ++i) row[i] += a12[i];
        }
      }
    }
  }
  // SolveReleased needs the rows and columns of the released components, which condensation would
  // clear.
  if (LocalMode) return true;

  std::array<bool, 12> released{};
  for (int j = 0; j < 6; ++j) {
    released[static_cast<std::size_t>(j)] = p.ZacPodm[j] == 0;
    released[static_cast<std::size_t>(j + 6)] = p.KonPodm[j] == 0;
  }
  // Must precede the transformation: code 0 refers to local components, and in global axes one
  // released component would generally spread over several.
  if (!Condense(Store, released, WithLoads, Table, K, Cases)) {
    Store.ChybaPrut = static_cast<std::uint16_t>(Member);
    return false;
  }
  TMatice12 T;
  MemberTransformation(Store, Member, T);
  if (WithLoads)
    for (const std::int32_t* cs = Cases; *cs != 0; ++cs) {
      TDvanact& row = Table.Row(*cs);
      // A separate sum, because row is still read for the following i.
      TDvanact g{};
      for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) g[static_cast<std::size_t>(i - 1)] += M12(T, i, j) * row[static_cast<std::size_t>(j - 1)];
      row = g;
    }
  // T·K·Tᵀ, the counterpart of T·row above; tmp is needed since neither product can work in place.
  LeftBlocks(T, false, K, tmp);
  RightBlocks(tmp, T, true, K);
  return true;
}

// Tt and Tw receive the two parts of Torsion and B a third course, all at the X values of Torsion.
// Torsion itself is moved in place for the calculation and moved again with the results, so it
// must not be in use elsewhere meanwhile.
void SplitTorsion(TVysledky& Store, std::int32_t Member, bool Mirrored, TExtremPrubehu& ExTt, TExtremPrubehu& ExTw,
                  TExtremPrubehu& ExB, TBodPrubehuList& Tt, TBodPrubehuList& Tw, TBodPrubehuList& B,
                  TBodPrubehuList& Torsion, bool WithExtremes, double Offset) {
  Tt.Clear();
  Tw.Clear();
  B.Clear();
  ExTt = ExTw = ExB = TExtremPrubehu{};
  Store.ChybaKod = 0;
  const TVypPrut& p = Store.Prut(Member);
  const auto shift = [](TBodPrubehuList& c, double d) {
    for (std::int32_t i = c.GetBaseIndex(); i <= c.GetLastIndex(); ++i) {
      TBodPrubehu q = c.GetPoint(i);
      q.X += d;
      c.PutPoint(i, q);
    }
  };
  if (Mirrored) MirrorCourse(Torsion, false, Offset, p.Delka);
  else if (Offset != 0.0) shift(Torsion, -Offset);

  // A non-zero IIomega is required because lambda divides by it. Without warping Tt is a copy of
  // Torsion, and Tw and B are zero.
  const bool warping = (p.zacMZDepl > 0.0 || p.konMZDepl > 0.0) && p.IIomega != 0.0;
  double lambda = 0, C1 = 0, C2 = 0, s0 = 0;
  if (warping) {
    // The length comes from the nodes zacduz and konduz, not from Delka, so the member may be a
    // piece of a longer stretch. s0 is where it starts: with s0 = 2 a point at X = 1 is evaluated
    // at z = 3.
    const TVypUzel& a = Store.Uzel(p.zacduz);
    const TVypUzel& b = Store.Uzel(p.konduz);
    const TVypUzel& st = Store.Uzel(p.Zac);
    const double L = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    s0 = std::sqrt((a.X - st.X) * (a.X - st.X) + (a.Y - st.Y) * (a.Y - st.Y) + (a.Z - st.Z) * (a.Z - st.Z));
    lambda = std::sqrt(p.G * p.IIk / (p.E * p.IIomega)) * 1000.0;
    // The end values become a common part and an excess at one end at most: wa = 1 and wb = 0.4
    // give m = 0.4, da = 0.6, db = 0.
    const double wa = p.zacMZDepl, wb = p.konMZDepl, m = std::min(wa, wb);
    const double da = std::max(wa - wb, 0.0), db = std::max(wb - wa, 0.0);
    const double EL = std::exp(lambda * L);
    // Sums the solutions for the common part and the excess. With wa = wb = 1, C2 = 1 and C1 =
    // tanh(λL/2), so Tw takes the whole torsion at z = 0 and z = L, and Tt none.
    C1 = m * (EL - 1.0) / (EL + 1.0) + da * (EL + 1.0) * (EL - 1.0) / (EL * EL + 1.0);
    C2 = m + da + db * 2.0 * EL / (EL * EL + 1.0);
  }
  for (std::int32_t i = Torsion.GetBaseIndex(); i <= Torsion.GetLastIndex(); ++i) {
    const TBodPrubehu t = Torsion.GetPoint(i);
    TBodPrubehu tt = t, tw = t, bb = t;
    if (warping) {
      const double z = t.X + s0, sh = std::sinh(lambda * z), ch = std::cosh(lambda * z);
      bb.Hodnota = -t.Hodnota / lambda * (C1 * ch - C2 * sh);
      tw.Hodnota = -t.Hodnota * (C1 * sh - C2 * ch);
      tt.Hodnota = t.Hodnota - tw.Hodnota;
    } else {
      tw.Hodnota = 0.0;
      bb.Hodnota = 0.0;
    }
    Tt.AddPoint(tt);
    Tw.AddPoint(tw);
    B.AddPoint(bb);
  }
  if (Mirrored) {
    MirrorCourse(Torsion, false, Offset, p.Delka);
    MirrorCourse(Tt, false, Offset, p.Delka);
    MirrorCourse(Tw, false, Offset, p.Delka);
    MirrorCourse(B, true, Offset, p.Delka);
  } else if (std::fabs(Offset) > 9e-5) {
    shift(Torsion, Offset);
    shift(Tt, Offset);
    shift(Tw, Offset);
    shift(B, Offset);
  }
  // Taken after the courses are back in the caller's abscissa, so the extremes match the returned
  // points.
  if (WithExtremes) {
    CourseExtremes(Tt, ExTt);
    CourseExtremes(Tw, ExTw);
    CourseExtremes(B, ExB);
  }
}
