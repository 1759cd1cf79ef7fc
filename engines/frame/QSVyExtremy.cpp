// Courses and extremes of every member in every load case, and the members' point tables: the
// positions along a member where a point load acts or a course has a jump or an extreme.
#include "HXPom.h"
#include "HXPrubeh.h"
#include "QSVyBase.h"
#include "QSVyVyhod.h"
#include "Qin3DS.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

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
  return std::fabs(E.Max.Hodnota) > std::fabs(E.Min.Hodnota) ? std::fabs(E.Max.Hodnota) : std::fabs(E.Min.Hodnota);
}

// Courses 7 to 10 from courses 2, 3, 5 and 6 turned by the member's rotation angle.
void Rotated(std::array<TBodPrubehuList, 15>& C, double Beta) {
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
  if (!List || List->Count == 0 || Entry.X > List->Items[Z(List->Count - 1)].X) {
    AppendPoint(List, Entry);
    return;
  }
  for (std::int32_t i = 0; i < List->Count; ++i) {
    TDelBod& e = List->Items[Z(i)];
    if (e.X < Entry.X) continue;
    if (e.X == Entry.X) {
      e.Druh |= Entry.Druh;
    } else {
      InsertPoint(List, i + 1, Entry);
    }
    return;
  }
}

void ComputeCaseExtremes(TVysledky& S) {
  const std::int32_t n = S.LoadCaseCount(), M = S.PocetPrutu;
  TVypInfo& info = VypInfo();
  info.SetMax(static_cast<double>(M) * n);
  info.SetText("Výpočet extrémů v zatěžovacích stavech ...");
  std::array<TBodPrubehuList, 15> C;
  std::array<TExtremPrubehu, 15> E{};
  for (std::int32_t m = 1; m <= M; ++m) {
    const TVypPrut& pr = S.Prut(m);
    const double len = pr.Delka, beta = pr.Natoceni;
    for (std::int32_t v = 1; v <= n; ++v) {
      TVypZatStav* z = S.LoadCase(v);
      const double u = (S.Modus & kModusBezSoucinitelu) ? 1.0 : z->Soucinitel;
      const std::vector<TLokZatizeni>* table = z->LocalLoads(m);
      const std::int32_t g = z->LocalLoadCount(m);
      const TDvanact& D = z->KoncoveSily(m);
      const TDvanact L = g > 0 ? z->UzloveAkce(m) : TDvanact{};
      double F[12];
      for (int i = 0; i < 12; ++i) F[i] = D[Z(i)] - L[Z(i)];
      const double start[6] = {-F[0] * u, -F[1] * u, -F[2] * u, -F[3] * u, F[4] * u, -F[5] * u};
      const double end[6] = {F[6] * u, F[7] * u, F[8] * u, F[9] * u, -F[10] * u, F[11] * u};
      for (auto& e : E) e = TExtremPrubehu{};
      PDelBody points;
      const bool subsoil = pr.Typ == 1;
      if (subsoil) {
        for (int k = 0; k < 15; ++k) C[Z(k)].Clear();
        for (int k = 0; k < 6; ++k) {
          AddPt(C[Z(k)], 0.0, start[k], 1);
          AddPt(C[Z(k)], len, end[k], 1);
        }
      } else {
        points = NewPointList();
        if (table)
          for (const TLokZatizeni& e : *table) {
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
            InsertDivisionPoint(S, points, TDelBod{e.X1, kind});
          }
        for (auto& c : C) c.Clear();
        const double s = len / 30;
        double p = 0.0;
        const auto add = [&](double x, std::uint8_t mark) {
          for (int k = 0; k < 6; ++k) AddPt(C[Z(k)], x, 0.0, mark);
          p = x;
        };
        const auto subdivide = [&](double x) {
          const double k = std::nearbyint((x - p) / s);
          if (k > 1) {
            const double from = p, step = (x - p) / k;
            for (int j = 1; j < static_cast<int>(k); ++j) add(from + j * step, 0);
          }
        };
        add(0.0, 1);
        if (points->Count == 0) {
          for (int j = 0; j < 29; ++j) add(p + s, 0);
        } else {
          for (std::int32_t i = 0; i < points->Count; ++i) {
            const double x = points->Items[Z(i)].X;
            subdivide(x);
            if (i == 0 && x == 0.0)
              for (int k = 0; k < 6; ++k) C[Z(k)].Clear();
            add(x, 1);
            add(x, 1);
            double jump[6] = {};
            for (const TLokZatizeni& e : *table) {
              if (e.X1 != x) continue;
              if (e.Typ == 0) {
                jump[0] -= u * e.P[0];
                jump[1] -= u * e.P[1];
                jump[2] -= u * e.P[2];
              } else if (e.Typ == 1) {
                jump[3] -= u * e.P[0];
                jump[4] += u * e.P[1];
                jump[5] -= u * e.P[2];
              }
            }
            for (int k = 0; k < 6; ++k) SetValue(C[Z(k)], C[Z(k)].GetLastIndex(), jump[k]);
          }
          if (p < len) subdivide(len);
        }
        add(len, 1);
        const std::int32_t cnt = C[0].GetCount();
        for (int k = 0; k < 6; ++k) SetValue(C[Z(k)], 1, C[Z(k)].GetPoint(1).Hodnota + start[k]);
        static const int kQuantity[6] = {1, 2, 4, 8, 16, 32};
        for (std::int32_t i = 2; i < cnt; ++i) {
          const double x = C[0].GetPoint(i).X;
          for (int k = 0; k < 6; ++k) {
            const double a = C[Z(k)].GetPoint(1).Hodnota, b = C[Z(k)].GetPoint(i).Hodnota;
            double val;
            if (g > 0) {
              double lc = LoadCourseValue(kQuantity[k], table, g, x);
              if (k == 4) lc += F[2] * x;
              if (k == 5) lc += F[1] * x;
              val = a + b + u * lc;
            } else {
              val = a;
              if (k == 4) val += F[2] * u * x;
              if (k == 5) val += F[1] * u * x;
            }
            SetValue(C[Z(k)], i, val);
          }
        }
        for (int k = 0; k < 6; ++k) SetValue(C[Z(k)], cnt, C[Z(k)].GetPoint(cnt).Hodnota + end[k]);
        // Round-off of the subtraction D − L must not pass for a force.
        for (int k = 0; k < 6; ++k)
          for (std::int32_t i = 1; i <= cnt; ++i)
            if (std::fabs(C[Z(k)].GetPoint(i).Hodnota) < 0.001) SetValue(C[Z(k)], i, 0.0);
      }
      Rotated(C, beta);
      for (int k = 0; k < 10; ++k) CourseExtremes(C[Z(k)], E[Z(k)]);
      SplitTorsion(S, m, false, E[10], E[11], E[12], C[10], C[11], C[12], C[3], true, 0.0);
      if (subsoil) CaseSubsoilCourses(*z, m, false, E[14], E[13], &C[14], &C[13], true, 0.0);
      if (!subsoil && g > 0)
        for (int k = 0; k < 13; ++k) {
          InsertDivisionPoint(S, points, TDelBod{E[Z(k)].Min.X, 2 << k});
          InsertDivisionPoint(S, points, TDelBod{E[Z(k)].Max.X, 2 << k});
        }
      if (E[0].Min.Hodnota > 0) E[0].Min.Hodnota = 0;
      if (E[0].Max.Hodnota < 0) E[0].Max.Hodnota = 0;
      TSestnact x{};
      x[0] = E[0].Max.Hodnota;
      x[1] = E[0].Min.Hodnota;
      for (int k = 1; k <= 9; ++k) x[Z(k + 1)] = Largest(E[Z(k)]);
      x[11] = Largest(E[12]);
      x[12] = Largest(E[10]);
      x[13] = Largest(E[11]);
      if (subsoil) {
        x[14] = Largest(E[13]);
        x[15] = Largest(E[14]);
      }
      z->Extremy(m) = x;
      if (!subsoil) {
        TrimPointList(points);
        PDelBody& slot = z->Body(m);
        if (slot) RaiseInternalError("QSVyPrip_inc", 6);
        slot = std::move(points);
      }
      info.SetPos(static_cast<double>(n) * (m - 1) + v);
    }
  }
}
