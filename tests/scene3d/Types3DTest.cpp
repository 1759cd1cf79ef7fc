// The 3-D records' helpers: rounding, tolerant comparisons, boxes, the grown parallelogram, the
// linear solver and the 4x4 inverse (checked against an independent LU decomposition).
#include "Types3D.h"

#include "RtlStreams.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using namespace velt::scene3d;

// Exercises the small numeric helpers first with values that can be followed by hand, then the
// solver and the inverse with random matrices. Eigen serves as the reference for those, fed with
// the same numbers. Several cases sit just on either side of a tolerance, so changing one shows up
// here.
TEST(Types3D, RoundHalfUpRoundsHalvesUpOnBothSides) {
  const struct {
    double X;
    std::int64_t R;
  } Cases[] = {{0.5, 1}, {-0.5, 0}, {2.5, 3}, {-2.5, -2}, {-1.5, -1}, {-1.6, -2}, {-2.6, -3}, {0.49, 0}, {0, 0}};
  // Halves go towards plus infinity, as in floor(x + 0.5): -2.5 gives floor(-2) = -2. std::round
  // would give -3, since it rounds halves away from zero.
  for (const auto& C : Cases) EXPECT_EQ(RoundHalfUp(C.X), C.R) << C.X;
}

TEST(Types3D, ComparisonsAndBoxes) {
  EXPECT_TRUE(SameXYZPt({1, 2, 3}, {1, 2, 3 + 1e-11}));
  EXPECT_FALSE(SameXYZPt({1, 2, 3}, {1, 2, 3 + 1e-9}));
  EXPECT_TRUE(SameXYPt({1, 2}, {1 + 1e-11, 2}));
  EXPECT_DOUBLE_EQ(DistanceXY({0, 0}, {3, 4}), 5);
  // One zero extent is enough: z runs from 1 to 1 although x and y have length 1.
  EXPECT_TRUE(IsEmptyXYZRect({{0, 0, 1}, {1, 1, 1}}));
  // Every minimum above its maximum, but no extent zero: not empty.
  EXPECT_FALSE(IsEmptyXYZRect({{2, 2, 2}, {1, 1, 1}}));
  // The corners may come in either order, and a point on the border, here y = 1, is inside.
  EXPECT_TRUE(XYZPtInRect({{1, 1, 1}, {0, 0, 0}}, {0.5, 1, 0.5}));
  EXPECT_FALSE(XYZPtInRect({{0, 0, 0}, {1, 1, 1}}, {0.5, 1.1, 0.5}));
  // Each axis is sorted on its own: x and z change places, y keeps its order.
  const TXYZRect N = NormalizeXYZRect({{3, 1, 5}, {1, 2, 4}});
  EXPECT_EQ(N.P1.X, 1);
  EXPECT_EQ(N.P2.X, 3);
  EXPECT_EQ(N.P1.Y, 1);
  EXPECT_EQ(N.P1.Z, 4);
}

TEST(Types3D, StreamHelpersWriteRawRecords) {
  TMemoryStream S;
  WriteRect(S, {1, -2, 3, 4});
  WriteXYZPt(S, {0.5, 1.5, -2.5});
  const char Bytes[3] = {'a', 'b', 'c'};
  WriteSizedBuffer(S, Bytes, 3);
  // Four 32-bit integers, three doubles, a 32-bit length and three characters, without padding: 47
  // bytes.
  ASSERT_EQ(S.GetSize(), 16 + 24 + 4 + 3);
  const auto* M = static_cast<const unsigned char*>(S.Memory());
  std::int32_t I;
  std::memcpy(&I, M + 4, 4);
  EXPECT_EQ(I, -2);
  double D;
  // Offset 32 is the third double, Z, after the 16-byte rectangle, X and Y.
  std::memcpy(&D, M + 16 + 16, 8);
  EXPECT_EQ(D, -2.5);
  std::memcpy(&I, M + 40, 4);
  EXPECT_EQ(I, 3);
  S.SetPosition(0);
  EXPECT_EQ(ReadRect(S), (TRect{1, -2, 3, 4}));
  const TXYZPt P = ReadXYZPt(S);
  EXPECT_EQ(P.Y, 1.5);
  // The rectangle and the point used 40 of the 47 bytes. The 7 left cannot fill a 24-byte point,
  // so the read has to throw.
  EXPECT_THROW(ReadXYZPt(S), EReadError);
}

TEST(Types3D, OffsetParallelogramGrowsEverySide) {
  auto Expect = [](const TXYPt& A, double X, double Y) {
    EXPECT_NEAR(A.X, X, 1e-12);
    EXPECT_NEAR(A.Y, Y, 1e-12);
  };
  const TOffsetParallelogram Q = OffsetParallelogram({1, 1}, {11, 1}, {11, 11}, 1);
  Expect(Q.Q1, 0, 0);
  Expect(Q.Q2, 12, 0);
  Expect(Q.Q3, 12, 12);
  // Q4 to Q6 lie on the lines of the original sides, cut by the grown ones: y = 1 meets x = 0 and
  // x = 12, and y = 11 meets x = 12.
  Expect(Q.Q4, 0, 1);
  Expect(Q.Q5, 12, 1);
  Expect(Q.Q6, 12, 11);
  // Sides through the origin and vertical sides grow like any other: the square (0,0)-(10,10).
  const TOffsetParallelogram O = OffsetParallelogram({0, 0}, {10, 0}, {10, 10}, 1);
  Expect(O.Q1, -1, -1);
  Expect(O.Q2, 11, -1);
  Expect(O.Q3, 11, 11);
  // The fourth corner is Q1 + Q3 - Q2 = (-1 + 11 - 11, -1 + 11 + 1) = (-1, 11).
  Expect(ParallelogramCorner(O.Q1, O.Q2, O.Q3), -1, 11);
  // A slanted parallelogram: every grown side lies at the distance 2 from its side.
  const TXYPt P1{0, 0}, P2{4, 3}, P3{6, 8};
  const TOffsetParallelogram S = OffsetParallelogram(P1, P2, P3, 2);
  auto LineDist = [](const TXYPt& U, const TXYPt& V, const TXYPt& P) {
    return std::fabs((V.X - U.X) * (P.Y - U.Y) - (V.Y - U.Y) * (P.X - U.X)) / std::hypot(V.X - U.X, V.Y - U.Y);
  };
  EXPECT_NEAR(LineDist(P1, P2, S.Q1), 2, 1e-9);
  EXPECT_NEAR(LineDist(P1, P2, S.Q2), 2, 1e-9);
  EXPECT_NEAR(LineDist(P2, P3, S.Q2), 2, 1e-9);
  EXPECT_NEAR(LineDist(P2, P3, S.Q3), 2, 1e-9);
  EXPECT_NEAR(LineDist(P1, P2, S.Q4), 0, 1e-9);
}

TEST(Types3D, SolveLinearSystemExchangesRowsOnlyForAVanishingPivot) {
  // The sevens show which entries a solve leaves alone: a system of size 2 must not touch X[2].
  double X[4] = {7, 7, 7, 7};
  EXPECT_EQ(SolveLinearSystem(2, {{0, 1}, {1, 0}}, {2, 3}, X), 0);
  EXPECT_DOUBLE_EQ(X[0], 3);
  EXPECT_DOUBLE_EQ(X[1], 2);
  EXPECT_DOUBLE_EQ(X[2], 7);
  // The second row is twice the first, so its pivot vanishes. The system is refused with -2 even
  // though the right side fits it.
  EXPECT_EQ(SolveLinearSystem(2, {{1, 2}, {2, 4}}, {1, 2}, X), -2);
  EXPECT_EQ(SolveLinearSystem(0, {}, {}, X), -1);
  // A pivot of 1e-11 already counts as zero, although 1 / 1e-11 could be computed.
  EXPECT_EQ(SolveLinearSystem(1, {{1e-11}}, {1}, X), -2);
  EXPECT_EQ(SolveLinearSystem(1, {{4}}, {2}, X), 0);
  EXPECT_DOUBLE_EQ(X[0], 0.5);
}

TEST(Types3D, SolverAndInverseAgreeWithLU) {
  std::mt19937 Gen(42);
  std::uniform_real_distribution<double> U(-5, 5);
  for (int Round = 0; Round < 50; ++Round) {
    double A[4][4], B[4], X[4];
    Eigen::Matrix4d EA;
    Eigen::Vector4d EB;
    for (int I = 0; I < 4; ++I) {
      B[I] = EB(I) = U(Gen);
      for (int J = 0; J < 4; ++J) A[I][J] = EA(I, J) = U(Gen);
    }
    ASSERT_EQ(SolveLinearSystem(4, A, B, X), 0);
    const Eigen::Vector4d EX = EA.partialPivLu().solve(EB);
    // The bound grows with the value, because a random matrix close to singular magnifies rounding
    // errors together with the solution.
    for (int I = 0; I < 4; ++I) EXPECT_NEAR(X[I], EX(I), 1e-8 * (1 + std::fabs(EX(I))));

    TMatrix3D M;
    // Elements are copied by row and column, since Eigen stores a matrix by columns by default
    // while M.M runs along the rows.
    for (int I = 0; I < 16; ++I) M.M[I] = EA(I / 4, I % 4);
    const TMatrix3D R = InvertMatrix3D(M);
    const Eigen::Matrix4d EI = EA.partialPivLu().inverse();
    for (int I = 0; I < 16; ++I) EXPECT_NEAR(R.M[I], EI(I / 4, I % 4), 1e-8 * (1 + std::fabs(EI(I / 4, I % 4))));
  }
  // The inverse of a translation moves back.
  TMatrix3D T{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, -3, 4, 1}};
  const TMatrix3D R = InvertMatrix3D(T);
  const double Expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -2, 3, -4, 1};
  for (int I = 0; I < 16; ++I) EXPECT_NEAR(R.M[I], Expected[I], 1e-15);
}

}  // namespace
