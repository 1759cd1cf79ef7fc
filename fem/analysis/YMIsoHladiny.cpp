#include "YMIsoHladiny.h"

#include "YMSkala.h"

#include <algorithm>
#include <cmath>

namespace {

// The point on the edge from corner B to corner A where the value is L. An edge without a
// usable proportion (equal values, or L not between them) gives corner B itself.
TXYZPt EdgePoint(const TXYZPt P[3], const double V[3], int A, int B, double L) {
  const double D = V[A] - V[B];
  if (std::fabs(D) > 1e-20) {
    const double T = (L - V[B]) / D;
    if (T >= 0.0 && T <= 1.0)
      return TXYZPt{P[B].X + T * (P[A].X - P[B].X), P[B].Y + T * (P[A].Y - P[B].Y), P[B].Z + T * (P[A].Z - P[B].Z)};
  }
  return P[B];
}

}  // namespace

void CutTriangle(const TXYZPt P[3], const double V[3], double Lower, double Upper, bool WithPolygon,
                 TPolygon& Polygon, TPolygon& Line) {
  int C[3];
  for (int K = 0; K < 3; ++K) C[K] = V[K] < Lower ? -1 : (V[K] > Upper ? 1 : 0);
  auto Pt = [&](int A, int B, double L) { return EdgePoint(P, V, A, B, L); };
  auto Emit = [&](std::initializer_list<TXYZPt> Poly, std::initializer_list<TXYZPt> Lin) {
    if (WithPolygon) Polygon.assign(Poly);
    Line.assign(Lin);
  };
  if (C[0] == 0 && C[1] == 0 && C[2] == 0) {
    if (WithPolygon) Polygon.assign(P, P + 3);
    return;
  }
  const double E = Lower, U = Upper;
  for (int K = 0; K < 3; ++K) {
    const int I = (K + 1) % 3, J = (K + 2) % 3;
    if (C[K] == 0) {
      if (C[I] == 1 && C[J] == 1) {
        const TXYZPt A = Pt(I, K, U), B = Pt(K, J, U);
        return Emit({P[K], A, B}, {A, B});
      }
      if (C[I] == -1 && C[J] == -1) {
        const TXYZPt A = Pt(I, K, E), B = Pt(K, J, E);
        return Emit({P[K], A, B}, {A, B});
      }
      if (C[I] == 1 && C[J] == -1) {
        const TXYZPt A = Pt(I, K, U), B = Pt(J, I, U), D = Pt(J, I, E), F = Pt(K, J, E);
        return Emit({P[K], A, B, D, F}, {A, B, D, F});
      }
      if (C[I] == -1 && C[J] == 1) {
        const TXYZPt A = Pt(I, K, E), B = Pt(J, I, E), D = Pt(J, I, U), F = Pt(K, J, U);
        return Emit({P[K], A, B, D, F}, {A, B, D, F});
      }
    }
    if (C[I] == 0 && C[J] == 0 && C[K] != 0) {
      const double L = C[K] == 1 ? U : E;
      const TXYZPt A = Pt(K, J, L), B = Pt(I, K, L);
      return Emit({P[I], P[J], A, B}, {A, B});
    }
    if (C[K] == 1 && C[I] == 1 && C[J] == -1) {
      const TXYZPt A = Pt(K, J, U), B = Pt(J, I, U), D = Pt(J, I, E), F = Pt(K, J, E);
      return Emit({A, B, D, F}, {A, B, D, F});
    }
    if (C[K] == -1 && C[I] == -1 && C[J] == 1) {
      const TXYZPt A = Pt(K, J, E), B = Pt(J, I, E), D = Pt(J, I, U), F = Pt(K, J, U);
      return Emit({A, B, D, F}, {A, B, D, F});
    }
  }
  // All three corners on one side of the band: nothing of it lies here.
}

void CutFace(const TPolygon& Corners, const std::vector<double>& Values, const std::vector<double>& Boundaries,
             bool BandMode, TPoleIsoPloch& Plochy, TPoleIsolinii& Linie) {
  const std::size_t N = Corners.size();
  if (N < 3 || Values.size() != N || Boundaries.size() < 2) return;
  const std::size_t Bands = Boundaries.size() - 1;

  auto CutOne = [&](const TXYZPt P[3], const double V[3]) {
    TPolygon Polygon, Line;
    // Bands wholly above or below the triangle's values give nothing; the boundaries ascend,
    // so only the run of bands that meet [VMin, VMax] is cut.
    const double VMin = std::min({V[0], V[1], V[2]}), VMax = std::max({V[0], V[1], V[2]});
    for (std::size_t J = 0; J < Bands; ++J) {
      if (Boundaries[J + 1] < VMin) continue;
      if (Boundaries[J] > VMax) break;
      Polygon.clear();
      Line.clear();
      CutTriangle(P, V, Boundaries[J], Boundaries[J + 1], BandMode, Polygon, Line);
      const auto Band = static_cast<std::int32_t>(J);
      if (BandMode) {
        if (!Polygon.empty()) Plochy.push_back(TIsoPlocha{Band, Polygon, Line});
      } else if (!Line.empty()) {
        Linie.push_back(TIsoLinie{Band, Line});
      }
    }
  };

  if (N == 3) {
    const TXYZPt P[3] = {Corners[0], Corners[1], Corners[2]};
    const double V[3] = {Values[0], Values[1], Values[2]};
    CutOne(P, V);
    return;
  }
  // Larger faces become a fan of triangles around the centroid, whose value is the corners' mean.
  TXYZPt Centre{0.0, 0.0, 0.0};
  double CentreValue = 0.0;
  for (std::size_t K = 0; K < N; ++K) {
    Centre.X += Corners[K].X;
    Centre.Y += Corners[K].Y;
    Centre.Z += Corners[K].Z;
    CentreValue += Values[K];
  }
  const auto D = static_cast<double>(N);
  Centre = TXYZPt{Centre.X / D, Centre.Y / D, Centre.Z / D};
  CentreValue /= D;
  for (std::size_t K = 0; K < N; ++K) {
    const std::size_t Next = (K + 1) % N;
    const TXYZPt P[3] = {Corners[K], Corners[Next], Centre};
    const double V[3] = {Values[K], Values[Next], CentreValue};
    CutOne(P, V);
  }
}

VELT_DEFINE_CLASS(TIsoHladiny, TVeltObject)

TIsoHladiny::~TIsoHladiny() { ClearFaces(); }

void TIsoHladiny::SetFaces(TPoleIsoHladinPloch Faces) {
  Faces_ = std::move(Faces);
  Recompute();
}

void TIsoHladiny::SetScale(const TSkalaBarev* Scale) {
  Scale_ = Scale;
  Recompute();
}

void TIsoHladiny::SetSource(IVysledkyVUzlech* Source) {
  Source_ = Source;
  Recompute();
}

bool TIsoHladiny::Ready() const {
  return Scale_ && Scale_->Valid() && Faces_ && !Faces_->empty() && Source_;
}

void TIsoHladiny::ClearFaces() {
  if (Faces_) {
    for (TIsoHladinyPlochy& F : *Faces_) {
      F.IsoPlochy.clear();
      F.IsoLinie.clear();
    }
  }
  Faces_.reset();
  Computed_ = false;
  Filled_ = -1;
}

void TIsoHladiny::Recompute() {
  if (!Ready()) {
    Computed_ = false;
    return;
  }
  std::vector<double> Boundaries;
  const bool BandMode = Scale_->BandMode();
  if (BandMode) {
    for (std::int32_t I = 0; I < Scale_->IntervalCountWithSentinels(); ++I)
      Boundaries.push_back(Scale_->LevelWithSentinels(I));
  } else {
    Boundaries = Scale_->Levels();
  }
  std::vector<double> Values;
  // Two objects may share one face table, one cutting bands and one levels: each replaces only
  // what it cut itself (both parts when its own scale changed mode).
  const bool clearBands = BandMode || Filled_ == 1, clearLevels = !BandMode || Filled_ == 0;
  for (TIsoHladinyPlochy& F : *Faces_) {
    if (clearBands) F.IsoPlochy.clear();
    if (clearLevels) F.IsoLinie.clear();
    // A face whose node list does not match its corners cannot be given values; it stays empty.
    if (F.Uzly.size() != F.Body.size()) continue;
    Values.clear();
    for (std::int32_t Uzel : F.Uzly) Values.push_back(Source_->HodnotaVUzlu(Uzel));
    CutFace(F.Body, Values, Boundaries, BandMode, F.IsoPlochy, F.IsoLinie);
  }
  Filled_ = BandMode ? 1 : 0;
  Computed_ = true;
}
