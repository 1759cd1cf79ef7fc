// Courses and extremes of every member in every load case, and the members' point tables: the
// positions along a member where a point load acts or a course has a jump or an extreme.
#include "HXPom.h"
#include "HXPrubeh.h"
#include "QSVyBase.h"
#include "QSVyVyhod.h"
#include "Qin3DS.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// Converts the int counters to the index type of the containers. There is no range check: a
// negative value would become a huge index.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void AddPt(TBodPrubehuList& C, double X, double V, std::uint8_t Mark) {
  TBodPrubehu b{};
  b.X = X;
  b.Hodnota = V;
  b.Delici = Mark;
  C.AddPoint(b);
}

void SetValue(TBodPrubehuList& C, std::int32_t I, double V) {
  TBodPrubehu b = C.GetPoint(I);
  b.Hodnota = V;
  C.PutPoint(I, b);
}

double Largest(const TExtremPrubehu& E) {
  // The sign is dropped: with a minimum of -8 and a maximum of 5 the result is 8.
  return std::fabs(E.Max.Hodnota) > std::fabs(E.Min.Hodnota) ? std::fabs(E.Max.Hodnota) : std::fabs(E.Min.Hodnota);
}

// Courses 7 to 10 from courses 2, 3, 5 and 6 turned by the member's rotation angle.
void Rotated(std::array<TBodPrubehuList, 15>& C, double Beta) {
  // The four courses are rebuilt point by point from courses that must have the same points as
  // C[0]. MemberCourses sees to that by adding its points to the first six together; it must also
  // have set their final values before calling this.
  for (int k = 6; k <= 9; ++k) C[Z(k)].Clear();
  for (std::int32_t i = 1; i <= C[0].GetCount(); ++i) {
    const TBodPrubehu q2 = C[1].GetPoint(i), q3 = C[2].GetPoint(i), m2 = C[4].GetPoint(i), m3 = C[5].GetPoint(i);
    double qz, qy, my, mz;
    RotatePair(qz, qy, my, mz, Beta, m3.Hodnota, m2.Hodnota, q3.Hodnota, q2.Hodnota);
    AddPt(C[6], q2.X, qy, q2.Delici);
    AddPt(C[7], q3.X, qz, q3.Delici);
    AddPt(C[8], m2.X, my, m2.Delici);
    AddPt(C[9], m3.X, mz, m3.Delici);
  }
}

}  // namespace

void InsertDivisionPoint(TVysledky& /*Store*/, PDelBody& List, const TDelBod& Entry) {
  // Keeps the list ascending by X with one entry per position. The null and empty cases and a
  // position past the last one go straight to AppendPoint, so the loop below is sure to meet an
  // entry that is not smaller.
  if (!List || List->Count == 0 || Entry.X > List->Items[Z(List->Count - 1)].X) {
    AppendPoint(List, Entry);
    return;
  }
  for (std::int32_t i = 0; i < List->Count; ++i) {
    TDelBod& e = List->Items[Z(i)];
    if (e.X < Entry.X) continue;
    if (e.X == Entry.X) {
      // Equal positions are merged, so one point can carry several reasons: a load mark 1 and an
      // extreme of course 0 (bit 2) give 3. The comparison is exact, and positions that differ by
      // round-off stay separate.
      e.Druh |= Entry.Druh;
    } else {
      // With points at 1.0 and 3.0, an entry at 2.0 stops at i = 1 and is passed to InsertPoint
      // with position 2.
      InsertPoint(List, i + 1, Entry);
    }
    return;
  }
}

namespace {

// The member loads one load case brings into the courses, with their weight.
struct TContribution {
  const std::vector<TLokZatizeni>* Table;
  double Weight;
};

// The fifteen courses of a member from its end forces D and nodal actions L (times U) and from the
// loads of the contributions; fills the sixteen member extremes and, for a member not on
// subsoil, its point table. Subsoil fills courses 14 and 15 for a member on subsoil.
template <class Subsoil>
void MemberCourses(TVysledky& S, std::int32_t m, const TDvanact& D, const TDvanact& L, double U,
                   const std::vector<TContribution>& Loads, bool ExtremesAlways, std::array<TBodPrubehuList, 15>& C,
                   TSestnact& X, PDelBody& Points, Subsoil&& SubsoilCourses) {
  const TVypPrut& pr = S.Prut(m);
  const double len = pr.Delka, beta = pr.Natoceni;
  double F[12];
  for (int i = 0; i < 12; ++i) F[i] = D[Z(i)] - L[Z(i)];
  // The signs turn the forces at both ends into one convention for the courses. The fifth quantity
  // has the opposite sign to the others, here as in its jumps below.
  const double start[6] = {-F[0] * U, -F[1] * U, -F[2] * U, -F[3] * U, F[4] * U, -F[5] * U};
  const double end[6] = {F[6] * U, F[7] * U, F[8] * U, F[9] * U, -F[10] * U, F[11] * U};
  std::array<TExtremPrubehu, 15> E{};
  const bool subsoil = pr.Typ == 1;
  if (subsoil) {
    for (int k = 0; k < 15; ++k) C[Z(k)].Clear();
    // On subsoil the first six courses get just their two end values; the load loop and the point
    // table are left out, and Points is not made here.
    for (int k = 0; k < 6; ++k) {
      AddPt(C[Z(k)], 0.0, start[k], 1);
      AddPt(C[Z(k)], len, end[k], 1);
    }
  } else {
    Points = NewPointList();
    for (const TContribution& c : Loads)
      for (const TLokZatizeni& e : *c.Table) {
        // Bit 1 marks a load; the others are 2 << k for the courses it makes jump. A force across
        // the member also touches both rotated shear courses, so P[1] alone gives 1 + 4 + 128 +
        // 256 = 389. Moments do the same with 512 and 1024.
        std::int32_t kind = 1;
        if (e.Typ == 0) {
          if (e.P[0] != 0) kind |= 2;
          if (e.P[1] != 0) kind |= 4 | 128 | 256;
          if (e.P[2] != 0) kind |= 8 | 128 | 256;
        } else if (e.Typ == 1) {
          if (e.P[0] != 0) kind |= 16;
          if (e.P[1] != 0) kind |= 32 | 512 | 1024;
          if (e.P[2] != 0) kind |= 64 | 512 | 1024;
        } else {
          continue;
        }
        InsertDivisionPoint(S, Points, TDelBod{e.X1, kind});
      }
    for (auto& c : C) c.Clear();
    const double s = len / 30;
    double p = 0.0;
    const auto add = [&](double x, std::uint8_t mark) {
      // All six courses get the point together, which keeps their numbering equal; p remembers the
      // last position for the next step.
      for (int k = 0; k < 6; ++k) AddPt(C[Z(k)], x, 0.0, mark);
      p = x;
    };
    const auto subdivide = [&](double x) {
      // A division point off the member (a load position read from a damaged file) gives no
      // more points than the member's own thirty.
      const double k = std::min(std::nearbyint((x - p) / s), 30.0);
      if (k > 1) {
        // add moves p, so the start of the stretch has to be kept before the loop.
        const double from = p, step = (x - p) / k;
        for (int j = 1; j < static_cast<int>(k); ++j) add(from + j * step, 0);
      }
    };
    add(0.0, 1);
    if (Points->Count == 0) {
      for (int j = 0; j < 29; ++j) add(p + s, 0);
    } else {
      for (std::int32_t i = 0; i < Points->Count; ++i) {
        const double x = Points->Items[Z(i)].X;
        subdivide(x);
        // With a load right at the start, the point added before the loop is dropped; the pair
        // below takes its place, and its first point becomes point 1, which receives the start
        // value.
        if (i == 0 && x == 0.0)
          for (int k = 0; k < 6; ++k) C[Z(k)].Clear();
        // Two points at the same position hold the values before and after the load. The jump goes
        // to the second one, and several loads at one position add up in it.
        add(x, 1);
        add(x, 1);
        double jump[6] = {};
        for (const TContribution& c : Loads)
          for (const TLokZatizeni& e : *c.Table) {
            if (e.X1 != x) continue;
            if (e.Typ == 0) {
              jump[0] -= c.Weight * e.P[0];
              jump[1] -= c.Weight * e.P[1];
              jump[2] -= c.Weight * e.P[2];
            } else if (e.Typ == 1) {
              jump[3] -= c.Weight * e.P[0];
              jump[4] += c.Weight * e.P[1];
              jump[5] -= c.Weight * e.P[2];
            }
          }
        for (int k = 0; k < 6; ++k) SetValue(C[Z(k)], C[Z(k)].GetLastIndex(), jump[k]);
      }
      if (p < len) subdivide(len);
    }
    add(len, 1);
    const std::int32_t cnt = C[0].GetCount();
    // Point 1 must have its start value before the loop below, which reads it as the base for the
    // points in between.
    for (int k = 0; k < 6; ++k) SetValue(C[Z(k)], 1, C[Z(k)].GetPoint(1).Hodnota + start[k]);
    static const int kQuantity[6] = {1, 2, 4, 8, 16, 32};
    for (std::int32_t i = 2; i < cnt; ++i) {
      const double x = C[0].GetPoint(i).X;
      for (int k = 0; k < 6; ++k) {
        double val = C[Z(k)].GetPoint(1).Hodnota + C[Z(k)].GetPoint(i).Hodnota;
        // The moments also grow with the shear force at the start times the distance x; the other
        // four courses have no such term.
        if (k == 4) val += U * F[2] * x;
        if (k == 5) val += U * F[1] * x;
        for (const TContribution& c : Loads)
          val += c.Weight * LoadCourseValue(kQuantity[k], c.Table, static_cast<std::int32_t>(c.Table->size()), x);
        SetValue(C[Z(k)], i, val);
      }
    }
    // The last point takes its value from the end forces rather than from the sum along the
    // member.
    for (int k = 0; k < 6; ++k) SetValue(C[Z(k)], cnt, C[Z(k)].GetPoint(cnt).Hodnota + end[k]);
    // Round-off of the subtraction D − L must not pass for a force.
    for (int k = 0; k < 6; ++k)
      for (std::int32_t i = 1; i <= cnt; ++i)
        if (std::fabs(C[Z(k)].GetPoint(i).Hodnota) < 0.001) SetValue(C[Z(k)], i, 0.0);
  }
  // The order matters from here on: rotation needs the finished courses, the extremes need the
  // rotated ones, and the point table and the sixteen values need the extremes.
  Rotated(C, beta);
  for (int k = 0; k < 10; ++k) CourseExtremes(C[Z(k)], E[Z(k)]);
  SplitTorsion(S, m, false, E[10], E[11], E[12], C[10], C[11], C[12], C[3], true, 0.0);
  if (subsoil) SubsoilCourses(E[14], E[13], C[14], C[13]);
  if (!subsoil && (ExtremesAlways || !Loads.empty()))
    for (int k = 0; k < 13; ++k) {
      // 2 << k is the bit of course k, from 2 for the normal force to 8192 for k = 12. A position
      // that already carries a load merely gains the bit.
      InsertDivisionPoint(S, Points, TDelBod{E[Z(k)].Min.X, 2 << k});
      InsertDivisionPoint(S, Points, TDelBod{E[Z(k)].Max.X, 2 << k});
    }
  // Tension and compression are reported apart, so a side that does not occur becomes zero: a
  // normal force between 3 and 7 gives 7 and 0. The positions were entered above and do not
  // change.
  if (E[0].Min.Hodnota > 0) E[0].Min.Hodnota = 0;
  if (E[0].Max.Hodnota < 0) E[0].Max.Hodnota = 0;
  X = TSestnact{};
  X[0] = E[0].Max.Hodnota;
  X[1] = E[0].Min.Hodnota;
  for (int k = 1; k <= 9; ++k) X[Z(k + 1)] = Largest(E[Z(k)]);
  // The last three courses are stored in another order than they are computed: course index 12
  // comes first, then 10 and 11.
  X[11] = Largest(E[12]);
  X[12] = Largest(E[10]);
  X[13] = Largest(E[11]);
  if (subsoil) {
    X[14] = Largest(E[13]);
    X[15] = Largest(E[14]);
  }
  if (Points) TrimPointList(Points);
}

}  // namespace

void ComputeCaseExtremes(TVysledky& S) {
  const std::int32_t n = S.LoadCaseCount(), M = S.PocetPrutu;
  TVypInfo& info = VypInfo();
  info.SetMax(static_cast<double>(M) * n);
  info.SetText("Výpočet extrémů v zatěžovacích stavech ...");
  std::array<TBodPrubehuList, 15> C;
  for (std::int32_t m = 1; m <= M; ++m) {
    for (std::int32_t v = 1; v <= n; ++v) {
      TVypZatStav* z = S.LoadCase(v);
      // The load case coefficient scales both the end forces (as U) and the loads (as the weight),
      // so the two parts of a course stay in proportion. The mode flag sets it to 1 for both.
      const double u = (S.Modus & kModusBezSoucinitelu) ? 1.0 : z->Soucinitel;
      const std::vector<TLokZatizeni>* table = z->LocalLoads(m);
      const bool loaded = z->LocalLoadCount(m) > 0 && table && !table->empty();
      std::vector<TContribution> loads;
      if (loaded) loads.push_back({table, u});
      PDelBody points;
      TSestnact x{};
      // Without local loads the nodal actions are replaced by zeros, so the end forces are used
      // unchanged. Passing false means such a load case gets no extremes in its point table.
      MemberCourses(S, m, z->KoncoveSily(m), loaded ? z->UzloveAkce(m) : TDvanact{}, u, loads, false, C, x, points,
                    [&](TExtremPrubehu& E3, TExtremPrubehu& E2, TBodPrubehuList& C3, TBodPrubehuList& C2) {
                      CaseSubsoilCourses(*z, m, false, E3, E2, &C3, &C2, true, 0.0);
                    });
      z->Extremy(m) = x;
      if (points) {
        PDelBody& slot = z->Body(m);
        // The slot must be empty, so the old point tables have to be cleared before the extremes
        // are computed again.
        if (slot) RaiseInternalError("QSVyPrip_inc", 6);
        slot = std::move(points);
      }
      // Members form the outer loop, so with 3 load cases the first step of member 2 is 3 * 1 + 1
      // = 4, and the last step reaches the maximum set above.
      info.SetPos(static_cast<double>(n) * (m - 1) + v);
    }
  }
}

void ComputeCombinationExtremes(TVysledky& S, TVypKombinaceList* Combinations) {
  const std::int32_t c = Combinations ? Combinations->GetCount() : 0, M = S.PocetPrutu;
  TVypInfo& info = VypInfo();
  info.SetMax(static_cast<double>(M) * c);
  info.SetText("Výpočet extrémů v celých kombinacích ...");
  std::array<TBodPrubehuList, 15> C;
  for (std::int32_t m = 1; m <= M; ++m) {
    for (std::int32_t k = 1; k <= c; ++k) {
      TVypKombinace* kb = Combinations->Get(k);
      std::vector<TContribution> loads;
      for (const TPolozkaKombinace& item : kb->Polozky) {
        if (!item.ZS) continue;
        double e = item.Soucinitel;
        // The load case coefficient joins in only if the combination asks for it and the mode does
        // not switch it off: 1.5 in the combination and 1.2 in the load case give 1.8.
        if (!(S.Modus & kModusBezSoucinitelu) && (kb->Priznaky & 1)) e *= item.ZS->Soucinitel;
        const std::vector<TLokZatizeni>* table = item.ZS->LocalLoads(m);
        if (e != 0.0 && table && !table->empty()) loads.push_back({table, e});
      }
      PDelBody points;
      TSestnact x{};
      // U is 1 because the combination's end forces are taken as they stand; the weights apply to
      // the loads alone. Passing true enters the extremes even when no load acts on the member.
      MemberCourses(S, m, kb->KoncoveSily(m), kb->UzloveAkce(m), 1.0, loads, true, C, x, points,
                    [&](TExtremPrubehu& E3, TExtremPrubehu& E2, TBodPrubehuList& C3, TBodPrubehuList& C2) {
                      CombinationSubsoilCourses(*kb, m, false, E3, E2, &C3, &C2, true, 0.0);
                    });
      if (!kb->FExtremy.empty()) kb->FExtremy[Z(m - 1)] = x;
      if (points) {
        // The table vector grows to the full member count at the first need, while the extremes
        // above are stored only if their array has been made beforehand.
        if (kb->FBody.size() < Z(M)) kb->FBody.resize(Z(M));
        PDelBody& slot = kb->FBody[Z(m - 1)];
        if (slot) RaiseInternalError("QSVyPrip_inc", 12);
        slot = std::move(points);
      }
      info.SetPos(static_cast<double>(c) * (m - 1) + k);
    }
  }
}
