// Evaluation of a computed store per member and node: end displacements, contact stress,
// combination superposition, deflection lines, internal-force courses and geometric stiffness.
#include "QSVyVyhod.h"

#include "HXMaTuh.h"
#include "HXPom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Turns the deformations of a computed store into member results for load cases and combinations.
// LocalFromNodes brings node values into local axes, LocalEndDisplacements takes out releases,
// springs and semi-rigid joints, and ContactStress or FillBendingLine makes the course or line
// from the result. Combinations of Druh 0 without semi-rigid joints are summed from their load
// cases; the others use deformations or a shape stored in the combination. Released components are
// solved from the stiffness that PrepareMember leaves in local mode.
TEffectiveSubsoil EffectiveSubsoil(double C1, double C2, double B) {
  // Half of B, scaled by 1/1000. C1 = 4, C2 = 1 and B = 2000 give b = 1, then 4 + √4/1 = 6 and 1 +
  // √(1/4)/2 = 1.25. The limit on b keeps both divisions away from zero.
  const double b = B * 0.5 / 1000.0;
  TEffectiveSubsoil e;
  if (C1 * C2 >= 0 && b > 0.00009) e.C1 = C1 + std::sqrt(C1 * C2) / b;
  if (C1 * C2 > 0 && std::fabs(C1) > 0.000001 && b > 0.00009) e.C2 = C2 + std::sqrt(C2 * C2 * C2 / C1) / (2.0 * b);
  return e;
}

namespace {

// Just the cast for indexing; callers subtract 1 from numbers that count from 1, and a negative
// value would wrap to a huge index.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The member preparation lends its load rows through a large table; one per thread is enough here.
TTabulkaSil& WorkTable() {
  // Shared by all calls on the thread, so nothing may be kept in it between calls.
  thread_local auto table = std::make_unique<TTabulkaSil>();
  return *table;
}

// Item coefficient with the load-case factor, as the force and stress superpositions take it.
double ItemFactor(const TVysledky& S, const TVypKombinace& K, const TPolozkaKombinace& Item) {
  // An item of 1.5 on a load case with factor 0.8 counts as 1.2 when bit 1 of the combination is
  // set and the store does not switch factors off; otherwise as 1.5.
  double e = Item.Soucinitel;
  if (!(S.Modus & kModusBezSoucinitelu) && (K.Priznaky & 1) && Item.ZS) e *= Item.ZS->Soucinitel;
  return e;
}

// The pointer looks into Values and ends with a resize of it. Null tells LocalEndDisplacements to
// work from K1 instead.
const TOsm* SemiRigidOf(std::vector<TOsm>& Values, std::int32_t Member) {
  if (Values.empty() || Member < 1 || Member > static_cast<std::int32_t>(Values.size())) return nullptr;
  return &Values[Z(Member - 1)];
}

// The member's end displacements from the node deformations, in local axes.
TDvanact LocalFromNodes(const TVysledky& S, std::int32_t Member, const std::vector<TSix>& Def) {
  // Def must reach the higher of the two node numbers, otherwise the call throws. The result is
  // the movement of the nodes, still without the slip in releases, springs or joints.
  const std::int32_t a = S.Prut(Member).Zac, b = S.Prut(Member).Kon;
  if (a < 1 || b < 1 || static_cast<std::int32_t>(Def.size()) < std::max(a, b))
    throw EVeltException("Chybí deformace uzlů");
  double g[12];
  for (int i = 0; i < 6; ++i) {
    g[i] = Def[Z(a - 1)][Z(i)];
    g[i + 6] = Def[Z(b - 1)][Z(i)];
  }
  TMatice12 Tt;
  MemberTransformationTransposed(S, Member, Tt);
  TDvanact u{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) u[Z(i)] += Tt[Z(i * 12 + j)] * g[j];
  return u;
}

// Components count from 1: 1 to 6 belong to the start, 7 to 12 to the end, so 7 reads KonPodm[0].
int Condition(const TVypPrut& p, int Component) {
  return Component <= 6 ? p.ZacPodm[Component - 1] : p.KonPodm[Component - 7];
}

// The local end displacements of a member with the released components, springs and semi-rigid
// joints taken out, as the load-case and combination evaluations need them.
TDvanact LocalEndDisplacements(TVysledky& S, std::int32_t Member, const std::vector<TSix>& Def,
                               const TDvanact* D, const TDvanact* L, const TOsm* Semi, TVypKombinace* Comb,
                               bool Springs) {
  const TVypPrut& p = S.Prut(Member);
  TDvanact u = LocalFromNodes(S, Member, Def);
  int released[12];
  int n = 0;
  for (int c = 1; c <= 12; ++c)
    if (Condition(p, c) == 0) released[n++] = c;
  // Releases come first, since SolveReleased reads the remaining components of u while they are
  // still node displacements. Taking the spring shares out earlier would change its right-hand
  // side. Passing Comb selects the variant that can include geometric stiffness.
  if (n > 0) {
    if (Comb)
      CombinationReleasedEnds(*Comb, Member, n, u, released);
    else
      CaseReleasedEnds(S, Member, n, u, released);
  }
  if (Springs && D && L)
    for (int c = 1; c <= 12; ++c) {
      // The member end moves less than the node by the spring's own deformation: with D − L = 10,
      // k = 5 and a node displacement of 3, the end moves 3 − 10/5 = 1.
      if (Condition(p, c) != 2) continue;
      const double k = c <= 6 ? p.ZacPero[c - 1] : p.KonPero[c - 7];
      // A spring without stiffness carries nothing, so it has no share of the displacement.
      if (k != 0.0) u[Z(c - 1)] -= ((*D)[Z(c - 1)] - (*L)[Z(c - 1)]) / k;
    }
  if (S.JePolotuhy) {
    // This order matches the first four values of TOsm as PrepareMember reads them, so j indexes
    // Semi directly. Stored rotations take precedence; K1 with the end forces is the substitute,
    // and without either the component stays as it is.
    static const int kComp[4] = {5, 6, 11, 12};
    for (int j = 0; j < 4; ++j) {
      const int c = kComp[j];
      if (Condition(p, c) != 3) continue;
      if (Semi) {
        u[Z(c - 1)] -= (*Semi)[Z(j)];
      } else if (D && L) {
        const double k1 = c <= 6 ? p.ZacPolotuhy[c == 5 ? 0 : 3] : p.KonPolotuhy[c == 11 ? 0 : 3];
        if (k1 != 0.0) u[Z(c - 1)] -= ((*D)[Z(c - 1)] - (*L)[Z(c - 1)]) / k1;
      }
    }
  }
  return u;
}

// Finds the released components for which the stiffness gives no end force there: K_rr·u_r =
// −K_ru·u_u. With K_rr = 4, K_ru = 2 and a known displacement of 6 the result is −3. K must be
// uncondensed, and the known components of U must be filled in beforehand.
void SolveReleased(TMatice12& K, int N, TDvanact& U, const int* Released) {
  std::array<bool, 12> rel{};
  for (int j = 0; j < N; ++j) rel[Z(Released[j] - 1)] = true;
  TMatice12 A{};
  TDvanact b{}, y{};
  for (int j = 0; j < N; ++j) {
    const int r = Released[j];
    // The reduced system is packed in the order of Released but keeps the row stride of 12, which
    // SolveDense is given whatever N is.
    for (int k = 0; k < N; ++k) A[Z(j * 12 + k)] = M12(K, r, Released[k]);
    double s = 0.0;
    for (int c = 1; c <= 12; ++c)
      if (!rel[Z(c - 1)]) s += M12(K, r, c) * U[Z(c - 1)];
    b[Z(j)] = -s;
  }
  SolveDense(N, A, b, y);
  for (int j = 0; j < N; ++j) U[Z(Released[j] - 1)] = y[Z(j)];
}

struct TShear {
  double Phi2 = 0.0, Phi3 = 0.0;
};

// Phi3 pairs Az with IIyh and Phi2 pairs Ay with IIzh. Without bit 1 of Priznaky, or with a zero
// area, the factor stays 0 and the curvatures in ContactStress become those of the plain cubic
// shape.
TShear ShearFactors(const TVypPrut& p, double L) {
  TShear s;
  if (p.Priznaky & 1) {
    if (p.Az > 0) s.Phi3 = 6.0 * p.E * p.IIyh / (p.G * p.Az * L * L) * 1e-6;
    if (p.Ay > 0) s.Phi2 = 6.0 * p.E * p.IIzh / (p.G * p.Ay * L * L) * 1e-6;
  }
  return s;
}

// Contact stress at both ends in directions 2 and 3 from local end displacements (mm, mrad).
void ContactStress(const TVypPrut& p, const TDvanact& u, double L, double V2[2], double V3[2], bool SideBits) {
  // The stress is C1·w − C2·w″, with the effective constants and the end curvatures ka and kb. If
  // both ends move by 2 mm without rotation, the curvatures vanish and the stress is C1·0.002 at
  // each end. A direction whose first constant is zero keeps zero stress.
  const TShear sh = ShearFactors(p, L);
  V2[0] = V2[1] = V3[0] = V3[1] = 0.0;
  if (p.Podlozi2[0] != 0.0) {
    const TEffectiveSubsoil e = EffectiveSubsoil(p.Podlozi2[0], p.Podlozi2[1], p.Podlozi2[2]);
    const double g = 1.0 / (L * (2.0 * sh.Phi2 + 1.0)), F = sh.Phi2;
    const double wa = u[1] / 1000, fa = u[5] / 1000, wb = u[7] / 1000, fb = u[11] / 1000;
    const double ka = g * (-6 * wa / L - 2 * (F + 2) * fa + 6 * wb / L - 2 * (1 - F) * fb);
    const double kb = g * (6 * wa / L - 2 * (F - 1) * fa - 6 * wb / L + 2 * (F + 2) * fb);
    V2[0] = e.C1 * wa - e.C2 * ka;
    V2[1] = e.C1 * wb - e.C2 * kb;
    if (SideBits && (p.Priznaky & 32)) V2[0] = -V2[0], V2[1] = -V2[1];
  }
  if (p.Podlozi3[0] != 0.0) {
    const TEffectiveSubsoil e = EffectiveSubsoil(p.Podlozi3[0], p.Podlozi3[1], p.Podlozi3[2]);
    const double g = 1.0 / (L * (2.0 * sh.Phi3 + 1.0)), F = sh.Phi3;
    // The rotation terms carry the opposite sign to direction 2, as in U3 of FillBendingLine,
    // because a positive rotation about axis 2 lowers the deflection along axis 3.
    const double wa = u[2] / 1000, fa = u[4] / 1000, wb = u[8] / 1000, fb = u[10] / 1000;
    const double ka = g * (-6 * wa / L + 2 * (F + 2) * fa + 6 * wb / L + 2 * (1 - F) * fb);
    const double kb = g * (6 * wa / L + 2 * (F - 1) * fa - 6 * wb / L - 2 * (F + 2) * fb);
    V3[0] = e.C1 * wa - e.C2 * ka;
    V3[1] = e.C1 * wb - e.C2 * kb;
    if (SideBits && (p.Priznaky & 64)) V3[0] = -V3[0], V3[1] = -V3[1];
  }
}

void AddCoursePoint(TBodPrubehuList& C, double X, double V, std::uint8_t Mark) {
  TBodPrubehu b{};
  b.X = X;
  b.Hodnota = V;
  b.Delici = Mark;
  b.Druh = 0;
  C.AddPoint(b);
}

// Replaces the course by the two end values; nothing is evaluated between them.
void SetTwoPoints(TBodPrubehuList& C, double L, const double V[2]) {
  C.Clear();
  AddCoursePoint(C, 0.0, V[0], 1);
  AddCoursePoint(C, L, V[1], 1);
}

void ShiftCourse(TBodPrubehuList& C, double X0) {
  for (std::int32_t i = C.GetBaseIndex(); i <= C.GetLastIndex(); ++i) {
    TBodPrubehu b = C.GetPoint(i);
    b.X += X0;
    C.PutPoint(i, b);
  }
}

// Reversal or offset of the two contact-stress courses, then their extremes.
void FinishSubsoil(TBodPrubehuList& C2, TExtremPrubehu& E2, TBodPrubehuList& C3, TExtremPrubehu& E3, double L,
                   bool Extremes, double X0, bool Reverse) {
  // The mirror call receives X0 itself, so a reversed course must not be shifted as well. The flag
  // differs between C2 and C3 in line with FillBendingLine, which changes the sign of U2 and keeps
  // U3. Extremes follow last, so they belong to the final positions and signs.
  if (Reverse) {
    MirrorCourse(C2, true, X0, L);
    MirrorCourse(C3, false, X0, L);
  } else if (std::fabs(X0) > 0.00009) {
    ShiftCourse(C2, X0);
    ShiftCourse(C3, X0);
  }
  if (Extremes) {
    if (C2.GetCount() > 0) CourseExtremes(C2, E2);
    if (C3.GetCount() > 0) CourseExtremes(C3, E3);
  }
}

// Deflection line of cubic bending shapes between the local end displacements.
void FillBendingLine(TBodOhyboveCaryList& Line, const TDvanact& u, double L, std::int32_t N, double X0,
                     bool Reverse) {
  // N parts give N + 1 points. The last one takes L itself, so rounding in L / N · i cannot miss
  // the end. N must be at least 1 to get both ends; with 0 only the point at L would come out.
  std::vector<TBodOhyboveCary> pts;
  for (std::int32_t i = 0; i <= N; ++i) {
    const double x = i == N ? L : L / N * i;
    const double d = L - x, L2 = L * L, L3 = L2 * L;
    TBodOhyboveCary b{};
    b.X = x;
    b.U1 = u[0] * d / L + u[6] * x / L;
    // Cubic shapes weighted by end displacements and rotations. At mid-span with both ends at 2
    // and no rotation, each end contributes 1, which gives 2.
    b.U2 = d * d * u[1] * (L + 2 * x) / L3 + x * d * d * u[5] / L2 + x * x * u[7] * (L + 2 * d) / L3 -
           d * x * x * u[11] / L2;
    b.U3 = d * d * u[2] * (L + 2 * x) / L3 - x * d * d * u[4] / L2 + x * x * u[8] * (L + 2 * d) / L3 +
           d * x * x * u[10] / L2;
    pts.push_back(b);
  }
  // Seen from the other end, axes 1 and 2 turn round and axis 3 stays, hence the two sign changes.
  // The points are also put in reverse order so that X still rises.
  if (Reverse) {
    std::vector<TBodOhyboveCary> r(pts.rbegin(), pts.rend());
    for (auto& b : r) {
      b.X = L - b.X;
      b.U1 = -b.U1;
      b.U2 = -b.U2;
    }
    pts = std::move(r);
  }
  if (std::fabs(X0) > 0.00009)
    for (auto& b : pts) b.X += X0;
  for (const auto& b : pts) Line.Add(&b);
}

}  // namespace

// ---- load cases ------------------------------------------------------------------------------

void CaseReleasedEnds(TVysledky& S, std::int32_t Member, int N, TDvanact& U, const int* Released) {
  TMatice12 K;
  // No loads are requested and the case list is null, so the work table's rows are not touched;
  // local mode keeps the released rows of K.
  PrepareMember(S, Member, false, WorkTable(), K, true, nullptr);
  SolveReleased(K, N, U, Released);
}

void MemberSubsoilCourses(TVysledky& S, std::int32_t Member, const std::vector<TSix>& Def, const TDvanact& D,
                          const TDvanact& L, const TOsm* Semi, TBodPrubehuList& C2, TExtremPrubehu& E2,
                          TBodPrubehuList& C3, TExtremPrubehu& E3, bool Extremes, double X0, bool Reverse) {
  // Cleared before the type check, so a member whose Typ is not 1 returns empty courses and zero
  // extremes, not those of an earlier call.
  C2.Clear();
  C3.Clear();
  E2 = E3 = TExtremPrubehu{};
  const TVypPrut& p = S.Prut(Member);
  if (p.Typ != 1) return;
  const TDvanact u = LocalEndDisplacements(S, Member, Def, &D, &L, Semi, nullptr, true);
  double v2[2], v3[2];
  ContactStress(p, u, p.Delka, v2, v3, true);
  SetTwoPoints(C2, p.Delka, v2);
  SetTwoPoints(C3, p.Delka, v3);
  FinishSubsoil(C2, E2, C3, E3, p.Delka, Extremes, X0, Reverse);
}

// The order of courses and extremes is 3 before 2 here, the reverse of MemberSubsoilCourses, so
// take care when passing them on.
void CaseSubsoilCourses(TVypZatStav& Case, std::int32_t Member, bool Reverse, TExtremPrubehu& E3,
                        TExtremPrubehu& E2, TBodPrubehuList* C3, TBodPrubehuList* C2, bool Extremes, double X0) {
  if (!C2) RaiseInternalError("QSVyZS_inc", 12);
  if (!C3) RaiseInternalError("QSVyZS_inc", 13);
  TVysledky& S = *Case.Owner;
  // Extremes are switched off in this call because the values are still to be multiplied by the
  // case factor; they are taken below from the scaled courses.
  MemberSubsoilCourses(S, Member, Case.FDeformace, Case.KoncoveSily(Member), Case.UzloveAkce(Member),
                       SemiRigidOf(Case.FPolotuhe, Member), *C2, E2, *C3, E3, false, X0, Reverse);
  if (!(S.Modus & kModusBezSoucinitelu))
    for (TBodPrubehuList* c : {C2, C3})
      for (std::int32_t i = c->GetBaseIndex(); i <= c->GetLastIndex(); ++i) {
        TBodPrubehu b = c->GetPoint(i);
        b.Hodnota *= Case.Soucinitel;
        c->PutPoint(i, b);
      }
  if (Extremes) {
    if (C2->GetCount() > 0) CourseExtremes(*C2, E2);
    if (C3->GetCount() > 0) CourseExtremes(*C3, E3);
  }
}

// ---- combinations ----------------------------------------------------------------------------

void CombinationReleasedEnds(TVypKombinace& Comb, std::int32_t Member, int N, TDvanact& U, const int* Released) {
  TVysledky& S = *Comb.Owner;
  TMatice12 K;
  PrepareMember(S, Member, false, WorkTable(), K, true, nullptr);
  // For Druh 2 the stiffness is reduced by the geometric part, requested in the same local form as
  // K, so that released ends follow the same stiffness as the rest of the member.
  if (Comb.Druh == 2) {
    TMatice12 G;
    if (!GeometricStiffness(Comb, Member, true, G)) RaiseInternalError("QSVyKomb_inc", 1);
    for (std::size_t i = 0; i < K.size(); ++i) K[i] -= G[i];
  }
  SolveReleased(K, N, U, Released);
}

void CombinationNodeDeformation(TVypKombinace& Comb, std::int32_t Node, TSix& Out) {
  TVysledky& S = *Comb.Owner;
  switch (Comb.Druh) {
    case 0:
      // Superposition holds only while the structure is linear. Semi-rigid joints change their
      // stiffness with the solution, so those stores go on to the combination's own deformation.
      if (!S.JePolotuhy) {
        Out = TSix{};
        for (const TPolozkaKombinace& item : Comb.Polozky) {
          if (!item.ZS) continue;
          double e = item.Soucinitel;
          // Bit 1 of the combination alone decides about the case factor here; the store's Modus
          // is not asked, as it is in ItemFactor.
          if (Comb.Priznaky & 1) e *= item.ZS->Soucinitel;
          const TSix& d = item.ZS->Deformace(Node);
          for (std::size_t j = 0; j < 6; ++j) Out[j] += e * d[j];
        }
        return;
      }
      [[fallthrough]];
    case 2: Out = Comb.Deformace(Node); return;
    // Druh 1 has a shape, not a deformation, and it may not have been calculated; the node number
    // is checked against it for that reason.
    case 1:
      if (Node < 1 || Node > static_cast<std::int32_t>(Comb.FVlastniTvar.size()))
        throw EVeltException("Kombinace nemá vlastní tvar");
      Out = Comb.FVlastniTvar[Z(Node - 1)];
      return;
    default: RaiseInternalError("QSVyKomb_inc", 19);
  }
}

// Nodes without a support, and combinations of Druh 1, give zeros.
void CombinationSupportReaction(TVypKombinace& Comb, std::int32_t Node, TSix& Out) {
  Out = TSix{};
  const std::int32_t s = Comb.Owner->Uzel(Node).CisloPodpory;
  if (s > 0 && Comb.Druh != 1) Out = Comb.Reakce(s);
}

void CombinationBendingLine(TVypKombinace& Comb, std::int32_t Member, std::int32_t N, TBodOhyboveCaryList* Line,
                            double X0, bool Reverse) {
  if (!Line) RaiseInternalError("QSVyKomb_inc", 20);
  Line->Clear();
  if (N == 0) N = 1;
  TVysledky& S = *Comb.Owner;
  if (Comb.Druh == 0 && !S.JePolotuhy) {
    // More than 499 parts leaves the line empty and sets code 402; there is no exception, so the
    // caller has to look at ChybaKod.
    if (N > 499) {
      S.ChybaKod = 402;
      return;
    }
    TDvanact u{};
    for (const TPolozkaKombinace& item : Comb.Polozky) {
      if (!item.ZS) continue;
      TVypZatStav& z = *item.ZS;
      // Releases and springs are taken out per load case, because the end forces used for them
      // belong to that case. The joint state is null, as this branch runs without semi-rigid
      // joints.
      const TDvanact v = LocalEndDisplacements(S, Member, z.FDeformace, &z.KoncoveSily(Member),
                                               &z.UzloveAkce(Member), nullptr, &Comb, true);
      for (std::size_t i = 0; i < 12; ++i) u[i] += item.Soucinitel * v[i];
    }
    FillBendingLine(*Line, u, S.Prut(Member).Delka, N, X0, Reverse);
  } else if (Comb.Druh >= 0 && Comb.Druh <= 2) {
    BendingLineFromDeformations(Comb, Member, N, Line, X0, Reverse);
  } else {
    RaiseInternalError("QSVyKomb_inc", 21);
  }
}

void BendingLineFromDeformations(TVypKombinace& Comb, std::int32_t Member, std::int32_t N,
                                 TBodOhyboveCaryList* Line, double X0, bool Reverse) {
  if (!Line) RaiseInternalError("QSVyKomb_inc", 7);
  Line->Clear();
  TVysledky& S = *Comb.Owner;
  if (N >= 500) {
    S.ChybaKod = 402;
    return;
  }
  if (N == 0) N = 1;
  // The two sources are kept apart by Druh; the chosen one must cover both nodes of the member, or
  // LocalFromNodes throws.
  const std::vector<TSix>& def = Comb.Druh == 1 ? Comb.FVlastniTvar : Comb.FDeformace;
  // The combination's own end forces serve the spring and joint corrections where it has them.
  const bool own = !Comb.FKoncoveSily.empty() && !Comb.FUzloveAkce.empty();
  const TDvanact* D = own ? &Comb.KoncoveSily(Member) : nullptr;
  const TDvanact* L = own ? &Comb.UzloveAkce(Member) : nullptr;
  // Spring shares are requested only for Druh 0. Without own end forces D and L are null and the
  // spring correction is skipped.
  const TDvanact u = LocalEndDisplacements(S, Member, def, D, L, SemiRigidOf(Comb.FPolotuhe, Member), &Comb,
                                           Comb.Druh == 0);
  FillBendingLine(*Line, u, S.Prut(Member).Delka, N, X0, Reverse);
}

void CombinationSubsoilCourses(TVypKombinace& Comb, std::int32_t Member, bool Reverse, TExtremPrubehu& E3,
                               TExtremPrubehu& E2, TBodPrubehuList* C3, TBodPrubehuList* C2, bool Extremes,
                               double X0) {
  if (!C2) RaiseInternalError("QSVyKomb_inc", 22);
  if (!C3) RaiseInternalError("QSVyKomb_inc", 23);
  C2->Clear();
  C3->Clear();
  E2 = E3 = TExtremPrubehu{};
  TVysledky& S = *Comb.Owner;
  if (Comb.Druh == 1) RaiseInternalError("QSVyKomb_inc", 24);
  // These combinations cannot be added up from their cases, so the stress is evaluated once from
  // their own deformations.
  if (Comb.Druh == 2 || S.JePolotuhy) {
    SubsoilCoursesFromDeformations(Comb, Member, Reverse, E3, E2, C3, C2, Extremes, X0);
    return;
  }
  const TVypPrut& p = S.Prut(Member);
  if (p.Typ != 1) return;
  double s2[2] = {0, 0}, s3[2] = {0, 0};
  for (const TPolozkaKombinace& item : Comb.Polozky) {
    // Items without a load case, or whose case has bit 2 set, do not contribute.
    if (!item.ZS || (item.ZS->Priznaky & 2)) continue;
    const double e = ItemFactor(S, Comb, item);
    if (e == 0.0) continue;
    TVypZatStav& z = *item.ZS;
    // Without joint corrections: the store has no semi-rigid joints on this path.
    const TDvanact u = LocalEndDisplacements(S, Member, z.FDeformace, &z.KoncoveSily(Member),
                                             &z.UzloveAkce(Member), nullptr, &Comb, true);
    double v2[2], v3[2];
    // The member's side marks turn the stress the same way as in the load cases themselves.
    ContactStress(p, u, p.Delka, v2, v3, true);
    // ContactStress is linear in the displacements, so the end values of the cases may be added: 3
    // and 5 with factors 1 and 2 give 13.
    for (int j = 0; j < 2; ++j) {
      s2[j] += e * v2[j];
      s3[j] += e * v3[j];
    }
  }
  SetTwoPoints(*C2, p.Delka, s2);
  SetTwoPoints(*C3, p.Delka, s3);
  FinishSubsoil(*C2, E2, *C3, E3, p.Delka, Extremes, X0, Reverse);
}

// Evaluates the stress from FDeformace in one pass without item factors, then finishes the courses
// as the superposed path does. It clears the outputs itself and so can also be called directly.
void SubsoilCoursesFromDeformations(TVypKombinace& Comb, std::int32_t Member, bool Reverse, TExtremPrubehu& E3,
                                    TExtremPrubehu& E2, TBodPrubehuList* C3, TBodPrubehuList* C2, bool Extremes,
                                    double X0) {
  if (!C2) RaiseInternalError("QSVyKomb_inc", 22);
  if (!C3) RaiseInternalError("QSVyKomb_inc", 23);
  C2->Clear();
  C3->Clear();
  E2 = E3 = TExtremPrubehu{};
  TVysledky& S = *Comb.Owner;
  const TVypPrut& p = S.Prut(Member);
  if (p.Typ != 1) return;
  const TDvanact u = LocalFromNodes(S, Member, Comb.FDeformace);
  double v2[2], v3[2];
  ContactStress(p, u, p.Delka, v2, v3, true);
  SetTwoPoints(*C2, p.Delka, v2);
  SetTwoPoints(*C3, p.Delka, v3);
  FinishSubsoil(*C2, E2, *C3, E3, p.Delka, Extremes, X0, Reverse);
}
