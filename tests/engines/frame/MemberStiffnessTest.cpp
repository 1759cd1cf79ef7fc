// Member axes and local stiffness against the textbook beam matrices (in the store's units: the
// stiffness relates kN and kNm to mm and mrad, so kN/m and kNm/rad carry a factor 1e-3).
#include "FrameModel.h"
#include "HXMaTuh.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

constexpr double kL = 2.5;

struct Beam {
  std::unique_ptr<TVysledky> s = NewStore(2, 1);
  Beam() {
    SetNode(*s, 1, 0, 0, 0);
    SetNode(*s, 2, kL, 0, 0);
    SetMember(*s, 1, 1, 2);
  }
  TVypPrut& p() { return s->Prut(1); }
  TMatice12 K(const TOsm& state = {}) {
    TMatice12 k;
    MemberStiffness(*s, p(), state, k, kL);
    return k;
  }
};

double EI(double I) { return 210000 * I * 1e-9; }  // kNm²

TEST(MemberAxes, VerticalMemberHasLocalZAlongGlobalY) {
  TMatice3 R;
  MemberAxes({1, 2, 0}, {1, 2, 5}, R);
  EXPECT_DOUBLE_EQ(R[2][0], 1.0);  // x along Z
  EXPECT_DOUBLE_EQ(R[0][2], 0.0);
  EXPECT_DOUBLE_EQ(R[1][2], 1.0);  // z along Y
  EXPECT_DOUBLE_EQ(R[2][2], 0.0);
  EXPECT_DOUBLE_EQ(R[0][1], 1.0);  // y = z × x along X
  MemberAxes({0, 0, 0}, {3, 0, 0}, R);
  EXPECT_DOUBLE_EQ(R[2][2], 1.0);  // horizontal along X: z along Z
  EXPECT_DOUBLE_EQ(R[1][1], 1.0);  // and y along Y
}

TEST(MemberTransformation, NodeSystemTurnsTheEndBlock) {
  auto s = NewStore(2, 1, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 2, 0, 0);
  s->Uzel(2).Soustava = 1;
  s->Soustava(1) = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  SetMember(*s, 1, 1, 2);
  TMatice12 T, Tt;
  MemberTransformation(*s, 1, T);
  MemberTransformationTransposed(*s, 1, Tt);
  // Local x (global X) is −F2 in the end node's axes; at the start it is global X.
  EXPECT_DOUBLE_EQ(M12(T, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(M12(T, 8, 7), -1.0);
  EXPECT_DOUBLE_EQ(M12(T, 11, 10), -1.0);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(M12(T, i, j), M12(Tt, j, i));
}

TEST(MemberStiffness, PlainBeamHasTheClassicalEntries) {
  Beam b;
  const TMatice12 K = b.K();
  const double EIy = EI(8.356e7), EIz = EI(6.04e6), L = kL;
  EXPECT_NEAR(M12(K, 1, 1), 210000 * 5381e-3 / L * 1e-3, 1e-9);
  EXPECT_NEAR(M12(K, 1, 7), -210000 * 5381e-3 / L * 1e-3, 1e-9);
  EXPECT_NEAR(M12(K, 2, 2), 12 * EIz / (L * L * L) * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 2, 6), 6 * EIz / (L * L) * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 6, 6), 4 * EIz / L * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 6, 12), 2 * EIz / L * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 3, 3), 12 * EIy / (L * L * L) * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 3, 5), -6 * EIy / (L * L) * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 5, 11), 2 * EIy / L * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 4, 4), 81000 * 2.01e5 * 1e-9 / L * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 4, 10), -81000 * 2.01e5 * 1e-9 / L * 1e-3, 1e-12);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(M12(K, i, j), M12(K, j, i));
}

TEST(MemberStiffness, EndSpringsActInSeries) {
  Beam b;
  const double EA = 210000 * 5381e-3 * 1e-3 / kL;  // kN/mm
  // Axial springs of 100 kN/mm at both ends: 1/k = 1/EA + 2/100.
  b.p().ZacPodm[0] = b.p().KonPodm[0] = 2;
  b.p().ZacPero[0] = b.p().KonPero[0] = 100;
  EXPECT_NEAR(1 / M12(b.K(), 1, 1), 1 / EA + 2.0 / 100, 1e-12);
  // A rotational spring that hardly resists at the start: the member is propped, 3EI/L³ and 3EI/L.
  Beam h;
  h.p().ZacPodm[5] = 2;
  h.p().ZacPero[5] = 1e-12;
  const TMatice12 K = h.K();
  const double EIz = EI(6.04e6);
  EXPECT_NEAR(M12(K, 8, 8), 3 * EIz / (kL * kL * kL) * 1e-3, 1e-9);
  EXPECT_NEAR(M12(K, 12, 12), 3 * EIz / kL * 1e-3, 1e-9);
  EXPECT_NEAR(M12(K, 6, 6), 0.0, 1e-9);
}

TEST(MemberStiffness, SpringsThatAreNotPositiveStandForRigidConnections) {
  Beam rigid, zero;
  for (int c : {0, 1, 3, 4, 5}) {
    zero.p().ZacPodm[c] = zero.p().KonPodm[c] = 2;
    zero.p().ZacPero[c] = 0.0;
    zero.p().KonPero[c] = -1.0;
  }
  const TMatice12 a = rigid.K(), b = zero.K();
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i], b[i]);
}

TEST(MemberStiffness, ShearDeformationGivesTheTimoshenkoTerms) {
  Beam b;
  b.p().Priznaky = 1;
  b.p().Ay = 2000;
  const TMatice12 K = b.K();
  const double EIz = EI(6.04e6), GAs = 81000 * 2000 * 1e-3, L = kL;
  const double phi = 12 * EIz / (GAs * L * L);
  EXPECT_NEAR(M12(K, 2, 2), 12 * EIz / (L * L * L * (1 + phi)) * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 6, 6), (4 + phi) * EIz / (L * (1 + phi)) * 1e-3, 1e-12);
  EXPECT_NEAR(M12(K, 6, 12), (2 - phi) * EIz / (L * (1 + phi)) * 1e-3, 1e-12);
}

TEST(MemberStiffness, SemiRigidJointUsesK1FirstThenItsSecant) {
  Beam spring, semi;
  spring.p().ZacPodm[5] = 2;
  spring.p().ZacPero[5] = 7.5;
  semi.p().ZacPodm[5] = 3;
  semi.p().ZacPolotuhy[3] = 7.5;  // K1 of M3
  TMatice12 a = spring.K(), b = semi.K();
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i], b[i]);
  // After a solution: |M3Z / Theta3Z| = 12 / 4 = 3.
  spring.p().ZacPero[5] = 3.0;
  TOsm state{};
  state[1] = 4.0;
  state[5] = -12.0;
  a = spring.K();
  b = semi.K(state);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i], b[i]);
}

TEST(MemberStiffness, SubsoilAddsTheWinklerAndShearLayerMatrices) {
  Beam plain, soil;
  soil.p().Typ = 1;
  const double C1 = 20, C2 = 5, B = 800, h = B / 2000, L = kL;
  soil.p().Podlozi2[0] = C1;
  soil.p().Podlozi2[1] = C2;
  soil.p().Podlozi2[2] = B;
  const TMatice12 a = plain.K(), b = soil.K();
  const auto d = [&](int i, int j) { return M12(b, i, j) - M12(a, i, j); };
  // The two layers' moduli of a two-parameter subsoil of width 2h.
  const double ca = C1 + std::sqrt(C1 * C2) / h, cb = C2 + std::sqrt(C2 * C2 * C2 / C1) / (2 * h);
  const double k = 2 * h * ca, g = 2 * h * cb;
  // Winkler k·L/420 [156 22L 54 −13L; 4L² 13L −3L²; 156 −22L; 4L²] and shear layer
  // g/(30L) [36 3L −36 3L; 4L² −3L −L²; 36 −3L; 4L²].
  const struct {
    int i, j;
    double w, s;
  } table[] = {{2, 2, 156, 36},         {2, 6, 22 * L, 3 * L},       {2, 8, 54, -36},
               {2, 12, -13 * L, 3 * L}, {6, 6, 4 * L * L, 4 * L * L}, {6, 8, 13 * L, -3 * L},
               {6, 12, -3 * L * L, -L * L}, {8, 8, 156, 36},        {8, 12, -22 * L, -3 * L},
               {12, 12, 4 * L * L, 4 * L * L}};
  for (const auto& t : table)
    EXPECT_NEAR(d(t.i, t.j), k * L / 420 * t.w + g / (30 * L) * t.s, 1e-9) << t.i << "," << t.j;
  // Direction 3 carries nothing here; torsion takes both layers.
  EXPECT_DOUBLE_EQ(d(3, 3), 0.0);
  EXPECT_GT(d(4, 4), 0.0);
}

TEST(MemberStiffness, ZeroFlexibilityDeterminantIsAnInternalError) {
  const double f[2][2] = {{1, 2}, {2, 4}};
  double g[2][2];
  EXPECT_THROW(Invert2x2(f, g), EVeltException);
}

}  // namespace
