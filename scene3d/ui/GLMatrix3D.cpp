/*
 * Computes OpenGL-style transformations in plain double arithmetic, without calling OpenGL. The
 * builders return matrices that GLMult chains, the right-hand factor acting on a point first.
 * GLProject carries a point through model-view, projection, the divide by w and the viewport;
 * GLUnProject goes back through the inverse of the combined matrix.
 */
#include "GLMatrix3D.h"

#include "Geom3D.h"

#include <cmath>
#include <numbers>

namespace velt::scene3d {

TMatrix3D GLMult(const TMatrix3D& C, const TMatrix3D& M) {
  TMatrix3D R{};
  for (int Col = 0; Col < 4; ++Col)
    for (int Row = 0; Row < 4; ++Row) {
      double S = 0;
      // The element at a row and column sits at index column * 4 + row, so K walks along a row of
      // C and down a column of M.
      for (int K = 0; K < 4; ++K) S += C.M[K * 4 + Row] * M.M[Col * 4 + K];
      R.M[Col * 4 + Row] = S;
    }
  return R;
}

TMatrix3D GLTranslate(double X, double Y, double Z) {
  TMatrix3D M = IdentityMatrix3D();
  M.M[12] = X, M.M[13] = Y, M.M[14] = Z;
  return M;
}

TMatrix3D GLRotate(double Angle, double X, double Y, double Z) {
  const TXYZPt U = Normalize3D({X, Y, Z});
  const double A = Angle * std::numbers::pi / 180, C = std::cos(A), S = std::sin(A), T = 1 - C;
  const double x = U.X, y = U.Y, z = U.Z;
  // Column by column, as OpenGL stores it.
  return {{x * x * T + C, y * x * T + z * S, x * z * T - y * S, 0,  //
           x * y * T - z * S, y * y * T + C, y * z * T + x * S, 0,  //
           x * z * T + y * S, y * z * T - x * S, z * z * T + C, 0,  //
           0, 0, 0, 1}};
}

TMatrix3D GLOrtho(double L, double R, double B, double T, double N, double F) {
  return {{2 / (R - L), 0, 0, 0, 0, 2 / (T - B), 0, 0, 0, 0, -2 / (F - N), 0,  //
           -(R + L) / (R - L), -(T + B) / (T - B), -(F + N) / (F - N), 1}};
}

TMatrix3D GLPerspective(double FovY, double Aspect, double N, double F) {
  // Dividing by 360 instead of 180 halves the angle while converting it to radians: FovY 90 gives
  // tan(45 degrees) = 1, hence Cot 1.
  const double Cot = 1 / std::tan(FovY * std::numbers::pi / 360);
  return {{Cot / Aspect, 0, 0, 0, 0, Cot, 0, 0, 0, 0, (F + N) / (N - F), -1, 0, 0, 2 * F * N / (N - F), 0}};
}

TMatrix3D GLPickMatrix(double X, double Y, double W, double H, const std::int32_t (&V)[4]) {
  // Moves the pick centre to the origin and enlarges the W by H pixels around it to the whole clip
  // range. With a viewport 800 wide starting at 0, X = 200 and W = 10, the scale is 80 and the
  // shift 40, so the centre at -0.5 lands on -0.5 * 80 + 40 = 0. W and H must not be zero.
  TMatrix3D M = GLTranslate((V[2] - 2 * (X - V[0])) / W, (V[3] - 2 * (Y - V[1])) / H, 0);
  M.M[0] = V[2] / W;
  M.M[5] = V[3] / H;
  return M;
}

namespace {

void Transform(const TMatrix3D& M, const double (&In)[4], double (&Out)[4]) {
  for (int Row = 0; Row < 4; ++Row) {
    Out[Row] = 0;
    for (int K = 0; K < 4; ++K) Out[Row] += M.M[K * 4 + Row] * In[K];
  }
}

}  // namespace

bool GLProject(const TXYZPt& P, const TMatrix3D& ModelView, const TMatrix3D& Projection,
               const std::int32_t (&V)[4], TXYZPt& W) {
  const double In[4] = {P.X, P.Y, P.Z, 1};
  double Eye[4], Clip[4];
  Transform(ModelView, In, Eye);
  Transform(Projection, Eye, Clip);
  if (Clip[3] == 0) return false;
  W = {V[0] + V[2] * (Clip[0] / Clip[3] + 1) / 2, V[1] + V[3] * (Clip[1] / Clip[3] + 1) / 2, (Clip[2] / Clip[3] + 1) / 2};
  return true;
}

bool GLUnProject(const TXYZPt& W, const TMatrix3D& ModelView, const TMatrix3D& Projection,
                 const std::int32_t (&V)[4], TXYZPt& P) {
  const TMatrix3D PM = GLMult(Projection, ModelView);
  if (std::fabs(Determinant4(PM)) < 1e-300) return false;
  const TMatrix3D Inv = InvertMatrix3D(PM);
  // Reverses the viewport step of GLProject, from pixels and a 0 to 1 depth back to -1 to 1; the
  // viewport's width and height must not be zero.
  const double In[4] = {(W.X - V[0]) * 2 / V[2] - 1, (W.Y - V[1]) * 2 / V[3] - 1, 2 * W.Z - 1, 1};
  double Out[4];
  Transform(Inv, In, Out);
  if (Out[3] == 0) return false;
  P = {Out[0] / Out[3], Out[1] / Out[3], Out[2] / Out[3]};
  return true;
}

}  // namespace velt::scene3d
