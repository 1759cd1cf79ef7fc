// Internal-force courses of a member in a combination, its normal-force course and intervals,
// and the geometric stiffness that the normal force gives the member.
#include "HXMaTuh.h"
#include "HXPom.h"
#include "QSVyVyhod.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

double ItemFactor(const TVysledky& S, const TVypKombinace& K, const TPolozkaKombinace& Item) {
  double e = Item.Soucinitel;
  if (!(S.Modus & kModusBezSoucinitelu) && (K.Priznaky & 1) && Item.ZS) e *= Item.ZS->Soucinitel;
  return e;
}

// One point of the six courses while they are built.
struct TPt {
  double X = 0.0;
  std::uint8_t Mark[6] = {};
  double V[6] = {};
};

const TDelBodyBlok* TableOf(std::vector<PDelBody>& Tables, std::int32_t Member) {
  if (Member < 1 || Member > static_cast<std::int32_t>(Tables.size())) return nullptr;
  return Tables[Z(Member - 1)].get();
}

// Concentrated loads of the combination's items exactly at X, subtracted from (forces) or, for
// M2, added to (moments) the point's values.
void ApplyJumps(TVypKombinace& K, std::int32_t Member, double X, TPt& P) {
  TVysledky& S = *K.Owner;
  for (const TPolozkaKombinace& item : K.Polozky) {
    const double e = ItemFactor(S, K, item);
    if (e == 0.0 || !item.ZS) continue;
    const auto* t = item.ZS->LocalLoads(Member);
    if (!t) continue;
    for (const TLokZatizeni& z : *t) {
      if (z.X1 != X) continue;
      if (z.Typ == 0) {
        P.V[0] -= e * z.P[0];
        P.V[1] -= e * z.P[1];
        P.V[2] -= e * z.P[2];
      } else if (z.Typ == 1) {
        P.V[3] -= e * z.P[0];
        P.V[4] += e * z.P[1];
        P.V[5] -= e * z.P[2];
      }
    }
  }
}

// Points along the member: the ends, the division table's positions (twice where a concentrated
// load makes a jump) and equal subdivisions between them of about L / n.
std::vector<TPt> BuildPoints(TVypKombinace& K, std::int32_t Member, std::int32_t N, const TDelBodyBlok* Table,
                             bool PlainOnly) {
  const TVypPrut& pr = K.Owner->Prut(Member);
  const double L = pr.Delka, s = L / N;
  std::vector<TPt> pts;
  double p = 0.0;
  const auto add = [&](double x, std::uint8_t m) {
    TPt t;
    t.X = x;
    for (auto& k : t.Mark) k = m;
    pts.push_back(t);
    p = x;
  };
  const auto subdivide = [&](double x) {
    const double k = std::nearbyint((x - p) / s);
    if (k > 1) {
      const double from = p, step = (x - p) / k;
      for (int j = 1; j < static_cast<int>(k); ++j) add(from + j * step, 0);
    }
  };
  if (pr.Typ == 1) {
    add(0.0, 1);
    add(L, 1);
    return pts;
  }
  add(0.0, 1);
  if (PlainOnly || !Table || Table->Count == 0) {
    for (std::int32_t i = 1; i < N; ++i) add(s * i, 0);
    add(L, 1);
    return pts;
  }
  for (std::int32_t i = 0; i < Table->Count; ++i) {
    const TDelBod& e = Table->Items[Z(i)];
    subdivide(e.X);
    const bool atZero = i == 0 && e.X == 0.0;
    if (atZero) pts.clear();
    TPt t;
    t.X = e.X;
    for (int c = 0; c < 6; ++c) t.Mark[c] = atZero || (e.Druh & (2 << c)) ? 1 : 0;
    pts.push_back(t);
    p = e.X;
    if (e.Druh & 1) {
      TPt j;
      j.X = e.X;
      for (int c = 0; c < 6; ++c) j.Mark[c] = (e.Druh & (2 << c)) ? 1 : 0;
      ApplyJumps(K, Member, e.X, j);
      pts.push_back(j);
    }
  }
  if (p < L - 1e-6) {
    subdivide(L);
    add(L, 1);
  } else {
    for (auto& m : pts.back().Mark) m = 1;
  }
  return pts;
}

// The member's local end displacements from the combination's own node deformations, with
// releases, springs and joints taken out, and the deflections u1, w2, w3 at the given positions.
void CourseBendingLine(TVypKombinace& K, std::int32_t Member, const std::vector<double>& Xs,
                       std::vector<TBodOhyboveCary>& Out) {
  TVysledky& S = *K.Owner;
  const TVypPrut& p = S.Prut(Member);
  const double L = p.Delka;
  TDvanact u{};
  {
    const std::vector<TSix>& def = K.FDeformace;
    const TVypPrut& q = p;
    double g[12];
    for (int i = 0; i < 6; ++i) {
      g[i] = def[Z(q.Zac - 1)][Z(i)];
      g[i + 6] = def[Z(q.Kon - 1)][Z(i)];
    }
    TMatice12 Tt;
    MemberTransformationTransposed(S, Member, Tt);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) u[Z(i)] += Tt[Z(i * 12 + j)] * g[j];
    int released[12], n = 0;
    for (int c = 1; c <= 12; ++c)
      if ((c <= 6 ? q.ZacPodm[c - 1] : q.KonPodm[c - 7]) == 0) released[n++] = c;
    if (n > 0) CombinationReleasedEnds(K, Member, n, u, released);
    const TDvanact& D = K.KoncoveSily(Member);
    const TDvanact& Lv = K.UzloveAkce(Member);
    for (int c = 1; c <= 12; ++c) {
      const int code = c <= 6 ? q.ZacPodm[c - 1] : q.KonPodm[c - 7];
      if (code == 2) {
        const double k = c <= 6 ? q.ZacPero[c - 1] : q.KonPero[c - 7];
        if (k != 0.0) u[Z(c - 1)] -= (D[Z(c - 1)] - Lv[Z(c - 1)]) / k;
      } else if (code == 3 && S.JePolotuhy && (c == 5 || c == 6 || c == 11 || c == 12)) {
        const double k1 = c <= 6 ? q.ZacPolotuhy[c == 5 ? 0 : 3] : q.KonPolotuhy[c == 11 ? 0 : 3];
        if (k1 != 0.0) u[Z(c - 1)] -= (D[Z(c - 1)] - Lv[Z(c - 1)]) / k1;
      }
    }
  }
  Out.clear();
  for (double x : Xs) {
    const double d = L - x, L2 = L * L, L3 = L2 * L;
    TBodOhyboveCary b{};
    b.X = x;
    b.U1 = u[0] * d / L + u[6] * x / L;
    b.U2 = d * d * u[1] * (L + 2 * x) / L3 + x * d * d * u[5] / L2 + x * x * u[7] * (L + 2 * d) / L3 -
           d * x * x * u[11] / L2;
    b.U3 = d * d * u[2] * (L + 2 * x) / L3 - x * d * d * u[4] / L2 + x * x * u[8] * (L + 2 * d) / L3 +
           d * x * x * u[10] / L2;
    Out.push_back(b);
  }
}

void AddCoursePoint(TBodPrubehuList& C, double X, double V, std::uint8_t Mark) {
  TBodPrubehu b{};
  b.X = X;
  b.Hodnota = V;
  b.Delici = Mark;
  C.AddPoint(b);
}

bool NodesOnly(const TVysledky& S) {
  switch (S.RezimVypoctu) {
    case 1:
    case 5: return (S.Modus & kModusJenUzly) != 0;
    case 2: return (S.SecondOrderModus() & kModusJenUzly) != 0;
    case 3: return (S.StabilityModus() & kModusJenUzly) != 0;
    case 4: return false;
    default: RaiseInternalError("QSVyKomb_inc", 14);
  }
}

}  // namespace

std::uint16_t CombinationNormalForceCourse(TVypKombinace& K, std::int32_t Member, std::int32_t N,
                                           TBodPrubehuList* Course) {
  if (!Course) RaiseInternalError("QSVyKomb_inc", 3);
  if (N > 30) N = 30;
  if (N <= 0) N = 1;
  TVysledky& S = *K.Owner;
  S.ChybaKod = 0;
  Course->Clear();
  std::vector<TPt> pts = BuildPoints(K, Member, N, TableOf(K.FBodyN, Member), false);
  const TDvanact& D = K.KoncoveSily(Member);
  const TDvanact& Lv = K.UzloveAkce(Member);
  const double F1 = D[0] - Lv[0], F7 = D[6] - Lv[6];
  const std::size_t n = pts.size();
  pts[0].V[0] += -F1;
  for (std::size_t i = 1; i + 1 < n; ++i) pts[i].V[0] += pts[0].V[0];
  pts[n - 1].V[0] += F7;
  for (const TPolozkaKombinace& item : K.Polozky) {
    const double e = ItemFactor(S, K, item);
    if (e == 0.0 || !item.ZS) continue;
    const auto* t = item.ZS->LocalLoads(Member);
    if (!t || t->empty()) continue;
    for (std::size_t i = 1; i + 1 < n; ++i)
      pts[i].V[0] += e * LoadCourseValue(1, t, static_cast<std::int32_t>(t->size()), pts[i].X);
  }
  for (const TPt& p : pts) AddCoursePoint(*Course, p.X, p.V[0], p.Mark[0]);
  return S.ChybaKod;
}

void NormalForceIntervals(TVypKombinace& K, std::int32_t Member, TBodyIntervaluList* List) {
  if (!List) RaiseInternalError("QSVyKomb_inc", 2);
  List->Clear();
  TBodPrubehuList c;
  CombinationNormalForceCourse(K, Member, 30, &c);
  for (std::int32_t i = c.GetBaseIndex() + 1; i <= c.GetLastIndex(); ++i) {
    const TBodPrubehu a = c.GetPoint(i - 1), b = c.GetPoint(i);
    if (b.X - a.X > 0) {
      const TBodIntervalu v{b.X - a.X, a.Hodnota, b.Hodnota};
      List->Add(&v);
    }
  }
}

bool GeometricStiffness(TVypKombinace& K, std::int32_t Member, bool Local, TMatice12& G) {
  G.fill(0.0);
  TVysledky& S = *K.Owner;
  const TVypPrut& p = S.Prut(Member);
  const double L = MemberLength(S, Member);
  double Phi2 = 0.0, Phi3 = 0.0;
  if (p.Priznaky & 1) {
    if (p.Az > 0) Phi3 = 6.0 * p.E * p.IIyh / (p.G * p.Az * L * L) * 1e-6;
    if (p.Ay > 0) Phi2 = 6.0 * p.E * p.IIzh / (p.G * p.Ay * L * L) * 1e-6;
  }
  static const double t[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
  static const double w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  TBodyIntervaluList iv;
  NormalForceIntervals(K, Member, &iv);
  const auto slopes = [&](double F, double xi, double a[4]) {
    const double R = 1 + 2 * F;
    a[0] = (-2 * F - 6 * xi + 6 * xi * xi) / (L * R);
    a[1] = (2 * (F + 2) * xi - (F + 1) - 3 * xi * xi) / R;
    a[2] = (2 * F + 6 * xi - 6 * xi * xi) / (L * R);
    a[3] = (F + 2 * (1 - F) * xi - 3 * xi * xi) / R;
  };
  double x0 = 0.0;
  for (std::int32_t k = iv.GetBaseIndex(); k <= iv.GetLastIndex(); ++k) {
    const TBodIntervalu v = iv.GetItem3(k);
    double N1 = v.Zacatek / 1000, N2 = v.Konec / 1000;
    if (std::fabs(N1) < 0.001) N1 = 0;
    if (std::fabs(N2) < 0.001) N2 = 0;
    for (int g = 0; g < 3; ++g) {
      const double xi = (x0 + v.Delka * (1 + t[g]) / 2) / L;
      const double Nx = N1 * (1 - t[g]) / 2 + N2 * (1 + t[g]) / 2;
      const double q = v.Delka * Nx * w[g] / 2;
      double a[4], b[4];
      slopes(Phi2, xi, a);
      slopes(Phi3, xi, b);
      M12(G, 2, 2) += q * a[0] * a[0];
      M12(G, 2, 6) -= q * a[0] * a[1];
      M12(G, 2, 8) += q * a[0] * a[2];
      M12(G, 2, 12) -= q * a[0] * a[3];
      M12(G, 6, 6) += q * a[1] * a[1];
      M12(G, 6, 8) -= q * a[1] * a[2];
      M12(G, 6, 12) += q * a[1] * a[3];
      M12(G, 8, 8) += q * a[2] * a[2];
      M12(G, 8, 12) -= q * a[2] * a[3];
      M12(G, 12, 12) += q * a[3] * a[3];
      M12(G, 3, 3) += q * b[0] * b[0];
      M12(G, 3, 5) += q * b[0] * b[1];
      M12(G, 3, 9) += q * b[0] * b[2];
      M12(G, 3, 11) += q * b[0] * b[3];
      M12(G, 5, 5) += q * b[1] * b[1];
      M12(G, 5, 9) += q * b[1] * b[2];
      M12(G, 5, 11) += q * b[1] * b[3];
      M12(G, 9, 9) += q * b[2] * b[2];
      M12(G, 9, 11) += q * b[2] * b[3];
      M12(G, 11, 11) += q * b[3] * b[3];
    }
    x0 += v.Delka;
  }
  for (int r = 1; r <= 12; ++r)
    for (int c = r + 1; c <= 12; ++c) M12(G, c, r) = M12(G, r, c);
  if (Local) return true;
  std::array<bool, 12> released{};
  for (int c = 1; c <= 12; ++c) {
    const int code = c <= 6 ? p.ZacPodm[c - 1] : p.KonPodm[c - 7];
    released[Z(c - 1)] = code == 0 && std::fabs(M12(G, c, c)) >= 0.000001;
  }
  bool any = false;
  for (bool r : released) any = any || r;
  if (any) {
    thread_local auto table = std::make_unique<TTabulkaSil>();
    if (!CondenseReleases(S, released, false, *table, G)) {
      S.ChybaJadra = 401;
      S.ChybaPrut = static_cast<std::uint16_t>(Member);
      return false;
    }
  }
  TMatice12 T, tmp{};
  MemberTransformation(S, Member, T);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double v = 0.0;
      for (int k = 1; k <= 12; ++k) v += M12(T, i, k) * M12(G, k, j);
      M12(tmp, i, j) = v;
    }
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double v = 0.0;
      for (int k = 1; k <= 12; ++k) v += M12(tmp, i, k) * M12(T, j, k);
      M12(G, i, j) = -v;
    }
  return true;
}

std::uint16_t CombinationForceCourses(TVypKombinace& K, std::int32_t Member, int Selection, bool Orientation,
                                      std::array<TExtremPrubehu, 6>& Ex,
                                      const std::array<TBodPrubehuList*, 6>& Courses, bool Extremes,
                                      const TDelBodyBlok* Table, double X0, std::int32_t N) {
  for (int c = 0; c < 6; ++c)
    if (!Courses[Z(c)]) RaiseInternalError("QSVyKomb_inc", 8 + c);
  for (int c = 0; c < 6; ++c) {
    Courses[Z(c)]->Clear();
    Ex[Z(c)] = TExtremPrubehu{};
  }
  TVysledky& S = *K.Owner;
  S.ChybaKod = 0;
  if (N > 30) N = 30;
  if (N <= 0) N = 1;
  const bool nodesOnly = NodesOnly(S);
  if (!Table && !nodesOnly) Table = TableOf(K.FBody, Member);
  const TVypPrut& pr = S.Prut(Member);
  const double L = pr.Delka;
  std::vector<TPt> pts = BuildPoints(K, Member, N, Table, nodesOnly);
  const TDvanact& D = K.KoncoveSily(Member);
  const TDvanact& Lv = K.UzloveAkce(Member);
  double F[12];
  for (int i = 0; i < 12; ++i) F[i] = D[Z(i)] - Lv[Z(i)];
  const std::size_t n = pts.size();
  TPt& first = pts[0];
  first.V[0] += -F[0];
  first.V[1] += -F[1];
  first.V[2] += -F[2];
  first.V[3] += -F[3];
  first.V[4] += F[4];
  first.V[5] += -F[5];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    for (int c = 0; c < 6; ++c) pts[i].V[c] += pts[0].V[c];
    pts[i].V[4] += F[2] * pts[i].X;
    pts[i].V[5] += F[1] * pts[i].X;
  }
  TPt& last = pts[n - 1];
  last.V[0] += F[6];
  last.V[1] += F[7];
  last.V[2] += F[8];
  last.V[3] += F[9];
  last.V[4] -= F[10];
  last.V[5] += F[11];
  if (!nodesOnly)
    for (const TPolozkaKombinace& item : K.Polozky) {
      const double e = ItemFactor(S, K, item);
      if (e == 0.0 || !item.ZS) continue;
      const auto* t = item.ZS->LocalLoads(Member);
      if (!t || t->empty()) continue;
      const auto cnt = static_cast<std::int32_t>(t->size());
      for (std::size_t i = 1; i + 1 < n; ++i)
        for (int c = 0; c < 6; ++c) pts[i].V[c] += e * LoadCourseValue(1 << c, t, cnt, pts[i].X);
    }
  if (K.Druh == 2) {
    // The normal force acting on the member's own deflection adds to the bending moments.
    std::vector<double> xs;
    for (const TPt& p : pts) xs.push_back(p.X);
    std::vector<TBodOhyboveCary> w;
    CourseBendingLine(K, Member, xs, w);
    for (std::size_t i = 1; i + 1 < n; ++i) {
      pts[i].V[4] += pts[i].V[0] * (w[i].U3 - w[0].U3) / 1000;
      pts[i].V[5] += pts[i].V[0] * (w[i].U2 - w[0].U2) / 1000;
    }
  }
  if (pts.size() >= 2 && pts[1].X == 0.0) pts.erase(pts.begin());
  if (pts.size() >= 2 && pts[pts.size() - 2].X == L) pts.pop_back();
  TBod3 a, b;
  MemberEnds(S, Member, a, b);
  const bool against = Orientation && PointAfter(a, b, (Selection & 64) != 0);
  for (int c = 0; c < 6; ++c) {
    TBodPrubehuList& C = *Courses[Z(c)];
    if (!(Selection & (1 << c))) continue;
    const bool signed3 = c == 2 || c == 5;
    for (const TPt& p : pts) AddCoursePoint(C, p.X, (signed3 && against) ? -p.V[c] : p.V[c], p.Mark[c]);
    if (Selection & 64) {
      MirrorCourse(C, signed3, X0, L);
    } else if (std::fabs(X0) > 0.00009) {
      for (std::int32_t i = C.GetBaseIndex(); i <= C.GetLastIndex(); ++i) {
        TBodPrubehu q = C.GetPoint(i);
        q.X += X0;
        C.PutPoint(i, q);
      }
    }
    if (Extremes) CourseExtremes(C, Ex[Z(c)]);
  }
  return S.ChybaKod;
}
