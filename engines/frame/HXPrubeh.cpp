// Member end forces and course routines.
#include "HXPrubeh.h"

#include "HXMaTuh.h"

#include <cmath>
#include <cstring>
#include <utility>

// The three lists keep their packed records as raw bytes in the TCustomDataVector base, which gets
// the record size from each constructor and counts from 1. Reading gives a copy, so a changed
// record reaches the list only when it is put back.
VELT_DEFINE_CLASS(TBodPrubehuList, TCustomDataVector)
VELT_DEFINE_CLASS(TBodyIntervaluList, TCustomDataVector)
VELT_DEFINE_CLASS(TBodOhyboveCaryList, TCustomDataVector)

TBodPrubehuList::TBodPrubehuList() : TCustomDataVector(sizeof(TBodPrubehu)) { SetBaseIndex(1); }
TBodPrubehu TBodPrubehuList::GetPoint(std::int32_t I) const {
  // Error does not return, so the copy below runs only with a valid index.
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  TBodPrubehu p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}
void TBodPrubehuList::PutPoint(std::int32_t I, const TBodPrubehu& P) {
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  SetItem(I, &P);
}
void TBodPrubehuList::Error(const std::string& Msg) const { RaiseClassError<EBodPrubehuList>(ClassType(), Msg); }

TBodyIntervaluList::TBodyIntervaluList() : TCustomDataVector(sizeof(TBodIntervalu)) { SetBaseIndex(1); }
TBodIntervalu TBodyIntervaluList::GetItem3(std::int32_t I) const {
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  TBodIntervalu p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}
void TBodyIntervaluList::Error(const std::string& Msg) const { RaiseClassError<EBodyIntervaluList>(ClassType(), Msg); }

TBodOhyboveCaryList::TBodOhyboveCaryList() : TCustomDataVector(sizeof(TBodOhyboveCary)) { SetBaseIndex(1); }
TBodOhyboveCary TBodOhyboveCaryList::GetPoint(std::int32_t I) const {
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  TBodOhyboveCary p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}
void TBodOhyboveCaryList::PutPoint(std::int32_t I, const TBodOhyboveCary& P) {
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  SetItem(I, &P);
}
void TBodOhyboveCaryList::Error(const std::string& Msg) const {
  RaiseClassError<EBodOhyboveCaryList>(ClassType(), Msg);
}

// Kg is read row by row and has to be in the same axes as the node deformations; the transposed T
// then turns the forces into the member's axes.
void EndForcesFromDeformations(const TVysledky& Store, std::int32_t Member, TDvanact& D, const TMatice12& Kg,
                               const std::vector<TSix>& Deformations) {
  const TVypPrut& p = Store.Prut(Member);
  const std::int32_t zac = p.Zac, kon = p.Kon;
  // Node numbers count from 1: a member from node 3 to node 5 needs at least 5 entries.
  if (static_cast<std::int32_t>(Deformations.size()) < std::max(zac, kon))
    throw EVeltException("Chybí deformace uzlů");
  double u[12];
  for (int i = 0; i < 6; ++i) {
    u[i] = Deformations[static_cast<std::size_t>(p.Zac - 1)][static_cast<std::size_t>(i)];
    u[i + 6] = Deformations[static_cast<std::size_t>(p.Kon - 1)][static_cast<std::size_t>(i)];
  }
  double f[12];
  for (int i = 0; i < 12; ++i) {
    f[i] = 0.0;
    for (int j = 0; j < 12; ++j) f[i] += Kg[static_cast<std::size_t>(i * 12 + j)] * u[j];
  }
  TMatice12 T;
  MemberTransformation(Store, Member, T);
  for (int i = 0; i < 12; ++i) {
    double s = 0.0;
    // T is stored by rows, so j * 12 + i walks down column i, which multiplies by the transpose
    // without building it.
    for (int j = 0; j < 12; ++j) s += T[static_cast<std::size_t>(j * 12 + i)] * f[j];
    D[static_cast<std::size_t>(i)] = s;
  }
}

void EndForcesFromLoads(const TVysledky& Store, std::int32_t Member, std::int32_t Case, TDvanact& L,
                        const TTabulkaSil& Table) {
  const TDvanact& g = Table.Row(Case);
  TMatice12 T;
  MemberTransformation(Store, Member, T);
  for (int i = 0; i < 12; ++i) {
    double s = 0.0;
    for (int j = 0; j < 12; ++j) s += T[static_cast<std::size_t>(j * 12 + i)] * g[static_cast<std::size_t>(j)];
    L[static_cast<std::size_t>(i)] = s;
  }
}

// The two parts stay apart in L and D and are not summed here. The case's deformations must
// already be computed, since a vector too short for the member's nodes throws.
void EndForcesOfLoadedMember(const TVysledky& Store, std::int32_t Member, TDvanact& L, TDvanact& D,
                             const TTabulkaSil& Table, const TMatice12& Kg, std::int32_t Case) {
  EndForcesFromLoads(Store, Member, Case, L, Table);
  const TVypZatStav* z = Store.LoadCase(Case);
  EndForcesFromDeformations(Store, Member, D, Kg, z->FDeformace);
}

// Sums what each load beginning left of x adds to one quantity. Just one code is accepted per
// call: 3, for N and Q2 together, raises the internal error. A null table gives 0.
double LoadCourseValue(int Quantity, const std::vector<TLokZatizeni>* Table, std::int32_t Count, double x) {
  int comp;
  switch (Quantity) {
    case 1: comp = 0; break;
    case 2: comp = 1; break;
    case 4: comp = 2; break;
    case 8: comp = 3; break;
    case 16: comp = 4; break;
    case 32: comp = 5; break;
    default: RaiseInternalError("HXPrubeh", 1);
  }
  double v = 0.0;
  if (!Table) return v;
  const std::int32_t n = std::min<std::int32_t>(Count, static_cast<std::int32_t>(Table->size()));
  for (std::int32_t i = 0; i < n; ++i) {
    const TLokZatizeni& e = (*Table)[static_cast<std::size_t>(i)];
    // The comparison is strict, so at the very place of a point load the value is still the one
    // before the step.
    if (!(e.X1 < x)) continue;
    const double e2 = std::min(x, e.X2);
    const auto q = [&](int c, double at) {
      // Linear between P[c] at X1 and P[c + 3] at X2; a load of zero length keeps P[c], which
      // avoids dividing by zero.
      return e.X2 != e.X1 ? e.P[c] + (e.P[c + 3] - e.P[c]) * (at - e.X1) / (e.X2 - e.X1) : e.P[c];
    };
    // Forces count negatively. A type 4 load rising from 0 to 8 over 0 to 4 has q = 4 at x = 2, so
    // it adds -(0 + 4) / 2 * 2 = -4.
    if (comp <= 2) {
      if (e.Typ == 0) v -= e.P[comp];
      else if (e.Typ == 3) v -= e.P[comp] * (e2 - e.X1);
      else if (e.Typ == 4) v -= (e.P[comp] + q(comp, e2)) / 2.0 * (e2 - e.X1);
    } else if (comp == 3) {
      if (e.Typ == 1) v -= e.P[0];
    } else {
      // M2 takes the direction-3 loads, M3 the direction-2 loads.
      const int c = comp == 4 ? 2 : 1;
      if (e.Typ == 0) {
        v += e.P[c] * (x - e.X1);
      } else if (e.Typ == 1) {
        // A couple enters M2 and M3 with opposite signs and from crossed components, P[1] and
        // P[2], unlike the forces, which use c.
        if (comp == 4) v += e.P[1];
        else v -= e.P[2];
      } else if (e.Typ == 3) {
        // Past its end the load acts as its resultant at mid-length; before that only the part up
        // to x counts. A load of 3 over 0 to 2 gives 6 at x = 2 by either formula, so the course
        // has no jump.
        if (x >= e.X2) v += e.P[c] * (e.X2 - e.X1) * (x - (e.X1 + e.X2) / 2.0);
        else v += e.P[c] * (x - e.X1) * (x - e.X1) / 2.0;
      } else if (e.Typ == 4) {
        const double p1 = e.P[c], p2 = e.P[c + 3];
        // The same split for a trapezoid: 0 to 6 over 0 to 3 gives 9 at x = 3 by both branches,
        // and 27 at x = 5, its resultant 9 times the lever 3.
        if (x >= e.X2)
          v += (e.X2 - e.X1) * ((p1 + p2) / 2.0 * (x - (e.X1 + e.X2) / 3.0) - (p1 * e.X1 + p2 * e.X2) / 6.0);
        else
          v += (x - e.X1) * (x - e.X1) * (2.0 * p1 + q(c, x)) / 6.0;
      }
    }
  }
  return v;
}

// The ends are taken first and an inner point must beat them by more than 1e-9, so rounding noise
// on a flat course does not move the extreme inside. An empty course gives zeroed extremes.
void CourseExtremes(const TBodPrubehuList& Course, TExtremPrubehu& Ex) {
  const std::int32_t n = Course.GetCount();
  if (n == 0) {
    Ex = TExtremPrubehu{};
    return;
  }
  const std::int32_t first = Course.GetBaseIndex(), last = Course.GetLastIndex();
  Ex.Min = Ex.Max = Course.GetPoint(first);
  const TBodPrubehu l = Course.GetPoint(last);
  if (l.Hodnota < Ex.Min.Hodnota) Ex.Min = l;
  if (l.Hodnota > Ex.Max.Hodnota) Ex.Max = l;
  for (std::int32_t i = first + 1; i < last; ++i) {
    const TBodPrubehu p = Course.GetPoint(i);
    if (p.Hodnota < Ex.Min.Hodnota - 1e-9) Ex.Min = p;
    if (p.Hodnota > Ex.Max.Hodnota + 1e-9) Ex.Max = p;
  }
}

// Maps each X to A + B - X and swaps the points end for end, which keeps an ascending course
// ascending: with A = 0 and B = 6, X = 1 becomes 5 and moves to the opposite place.
void MirrorCourse(TBodPrubehuList& Course, bool Negate, double A, double B) {
  const std::int32_t n = Course.GetCount(), base = Course.GetBaseIndex();
  // Rounding up includes the middle point of an odd count; it is paired with itself and must be
  // changed only once.
  for (std::int32_t k = 0; k < (n + 1) / 2; ++k) {
    const std::int32_t i = base + k, j = base + n - 1 - k;
    TBodPrubehu p = Course.GetPoint(i), q = Course.GetPoint(j);
    p.X = A + B - p.X;
    if (Negate) p.Hodnota = -p.Hodnota;
    if (i != j) {
      q.X = A + B - q.X;
      if (Negate) q.Hodnota = -q.Hodnota;
      Course.PutPoint(i, q);
    }
    Course.PutPoint(j, p);
  }
}

// Works in place: A and B are overwritten, so a caller that needs them again must keep copies.
int SolveDense(int N, TMatice12& A, TDvanact& B, TDvanact& X) {
  // Rows stay 12 apart even when N is smaller.
  const auto a = [&](int r, int c) -> double& { return A[static_cast<std::size_t>(r * 12 + c)]; };
  for (int k = 0; k < N; ++k) {
    // The largest entry of the column becomes the pivot, which keeps the factors f at most 1 in
    // size and avoids a zero pivot while another row has something to offer.
    int piv = k;
    for (int r = k + 1; r < N; ++r)
      if (std::fabs(a(r, k)) > std::fabs(a(piv, k))) piv = r;
    if (piv != k) {
      for (int c = 0; c < 12; ++c) std::swap(a(k, c), a(piv, c));
      std::swap(B[static_cast<std::size_t>(k)], B[static_cast<std::size_t>(piv)]);
    }
    for (int r = k + 1; r < N; ++r) {
      const double f = a(r, k) / a(k, k);
      for (int c = k; c < N; ++c) a(r, c) -= f * a(k, c);
      B[static_cast<std::size_t>(r)] -= f * B[static_cast<std::size_t>(k)];
    }
  }
  // Runs from the last row upwards, because each row needs the unknowns after it.
  for (int r = N - 1; r >= 0; --r) {
    double s = B[static_cast<std::size_t>(r)];
    for (int c = r + 1; c < N; ++c) s -= a(r, c) * X[static_cast<std::size_t>(c)];
    X[static_cast<std::size_t>(r)] = s / a(r, r);
  }
  return N;
}
