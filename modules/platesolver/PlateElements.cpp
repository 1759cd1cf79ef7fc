// The discrete Kirchhoff–Mindlin triangle and quadrilateral. Inside, the rotations of the normal
// are βx = θy and βy = −θx; each side carries a quadratic increment Δβ of its tangential
// rotation, tied to the nodal unknowns by the side's shear factor φ, and its constant tangential
// shear strain is γs = −(2/3)·φ·Δβ (so that the shear force equals the derivative of the bending
// moment along the side). The strain matrices are built on (w, βx, βy) and their columns are
// then carried over to (w, θx, θy).

#include "PlateElements.h"

#include <cmath>
#include <cstring>

namespace velt::platesolver {
namespace {

constexpr int kMaxDof = 12;

struct Side {
  double len, c, s, phi;
  double dbeta[kMaxDof];  // Δβ as a row over the element's (w, βx, βy) unknowns
};

void MakeSides(int nodes, const double* xy, const Rigidity& r, Side* sides) {
  for (int k = 0; k < nodes; ++k) {
    int i = k, j = (k + 1) % nodes;
    double dx = xy[2 * j] - xy[2 * i], dy = xy[2 * j + 1] - xy[2 * i + 1];
    Side& sd = sides[k];
    sd.len = std::sqrt(dx * dx + dy * dy);
    sd.c = dx / sd.len;
    sd.s = dy / sd.len;
    sd.phi = 2 * r.t * r.t / (kShearCorrection * (1 - r.nu) * sd.len * sd.len);
    std::memset(sd.dbeta, 0, sizeof sd.dbeta);
    double f = 3 / (2 * sd.len * (1 + sd.phi));
    sd.dbeta[3 * i] = f;
    sd.dbeta[3 * j] = -f;
    sd.dbeta[3 * i + 1] = sd.dbeta[3 * j + 1] = -f * sd.len / 2 * sd.c;
    sd.dbeta[3 * i + 2] = sd.dbeta[3 * j + 2] = -f * sd.len / 2 * sd.s;
  }
}

// Strain matrices at one point on (w, βx, βy): bb (3 × dof) curvatures, bs (2 × dof) shear
// strains; detj receives the signed Jacobian (twice the area for the triangle).
struct Strains {
  double bb[3][kMaxDof];
  double bs[2][kMaxDof];
  double n[4];  // the linear or bilinear shape functions at the point
  double nx[4], ny[4];
  double detj;
};

// Triangle at area coordinates (l1, l2, l3).
void TriangleStrains(const double* xy, const Side* sd, const double* l, Strains& st) {
  std::memset(&st, 0, sizeof st);
  double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    int j = (i + 1) % 3, k = (i + 2) % 3;
    b[i] = xy[2 * j + 1] - xy[2 * k + 1];
    c[i] = xy[2 * k] - xy[2 * j];
  }
  double a2 = (xy[2] - xy[0]) * (xy[5] - xy[1]) - (xy[4] - xy[0]) * (xy[3] - xy[1]);
  st.detj = a2;
  double lx[3], ly[3];
  for (int i = 0; i < 3; ++i) {
    lx[i] = b[i] / a2;
    ly[i] = c[i] / a2;
    st.n[i] = l[i];
    st.nx[i] = lx[i];
    st.ny[i] = ly[i];
  }
  for (int i = 0; i < 3; ++i) {
    st.bb[0][3 * i + 1] += lx[i];  // βx,x
    st.bb[1][3 * i + 2] += ly[i];  // βy,y
    st.bb[2][3 * i + 1] += ly[i];  // βx,y
    st.bb[2][3 * i + 2] += lx[i];  // βy,x
  }
  for (int k = 0; k < 3; ++k) {
    int i = k, j = (k + 1) % 3;
    // P = 4·λi·λj
    double px = 4 * (lx[i] * l[j] + l[i] * lx[j]);
    double py = 4 * (ly[i] * l[j] + l[i] * ly[j]);
    for (int d = 0; d < 9; ++d) {
      double v = sd[k].dbeta[d];
      if (v == 0) continue;
      st.bb[0][d] += px * sd[k].c * v;
      st.bb[1][d] += py * sd[k].s * v;
      st.bb[2][d] += (py * sd[k].c + px * sd[k].s) * v;
    }
  }
  // Corner shear strains from the two sides meeting there, interpolated linearly.
  for (int corner = 0; corner < 3; ++corner) {
    const Side& a = sd[(corner + 2) % 3];
    const Side& e = sd[corner];
    double det = a.c * e.s - a.s * e.c;
    for (int d = 0; d < 9; ++d) {
      double ga = -2.0 / 3.0 * a.phi * a.dbeta[d];
      double ge = -2.0 / 3.0 * e.phi * e.dbeta[d];
      st.bs[0][d] += l[corner] * (ga * e.s - ge * a.s) / det;
      st.bs[1][d] += l[corner] * (a.c * ge - e.c * ga) / det;
    }
  }
}

constexpr double kXi[4] = {-1, 1, 1, -1}, kEta[4] = {-1, -1, 1, 1};

// Quadrilateral at natural coordinates (ξ, η), node 1 at (−1, −1), counter-clockwise.
void QuadStrains(const double* xy, const Side* sd, double xi, double eta, Strains& st) {
  std::memset(&st, 0, sizeof st);
  double nxi[4], neta[4];
  for (int i = 0; i < 4; ++i) {
    st.n[i] = (1 + kXi[i] * xi) * (1 + kEta[i] * eta) / 4;
    nxi[i] = kXi[i] * (1 + kEta[i] * eta) / 4;
    neta[i] = kEta[i] * (1 + kXi[i] * xi) / 4;
  }
  double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
  for (int i = 0; i < 4; ++i) {
    j11 += nxi[i] * xy[2 * i];
    j12 += nxi[i] * xy[2 * i + 1];
    j21 += neta[i] * xy[2 * i];
    j22 += neta[i] * xy[2 * i + 1];
  }
  double det = j11 * j22 - j12 * j21;
  st.detj = det;
  double i11 = j22 / det, i12 = -j12 / det, i21 = -j21 / det, i22 = j11 / det;
  auto dx = [&](double a, double b) { return i11 * a + i12 * b; };
  auto dy = [&](double a, double b) { return i21 * a + i22 * b; };
  for (int i = 0; i < 4; ++i) {
    st.nx[i] = dx(nxi[i], neta[i]);
    st.ny[i] = dy(nxi[i], neta[i]);
    st.bb[0][3 * i + 1] += st.nx[i];
    st.bb[1][3 * i + 2] += st.ny[i];
    st.bb[2][3 * i + 1] += st.ny[i];
    st.bb[2][3 * i + 2] += st.nx[i];
  }
  // Side functions, side k between node k and node k+1.
  double pxi[4] = {-xi * (1 - eta), (1 - eta * eta) / 2, -xi * (1 + eta), -(1 - eta * eta) / 2};
  double peta[4] = {-(1 - xi * xi) / 2, -eta * (1 + xi), (1 - xi * xi) / 2, -eta * (1 - xi)};
  for (int k = 0; k < 4; ++k) {
    double px = dx(pxi[k], peta[k]), py = dy(pxi[k], peta[k]);
    for (int d = 0; d < 12; ++d) {
      double v = sd[k].dbeta[d];
      if (v == 0) continue;
      st.bb[0][d] += px * sd[k].c * v;
      st.bb[1][d] += py * sd[k].s * v;
      st.bb[2][d] += (py * sd[k].c + px * sd[k].s) * v;
    }
  }
  // Covariant shear strains from the sides: sides 1 and 3 run along ξ (3 backwards), sides 2
  // and 4 along η (4 backwards).
  for (int d = 0; d < 12; ++d) {
    double g[4];
    for (int k = 0; k < 4; ++k) g[k] = -2.0 / 3.0 * sd[k].phi * sd[k].dbeta[d] * sd[k].len / 2;
    double gxi = (1 - eta) / 2 * g[0] - (1 + eta) / 2 * g[2];
    double geta = (1 + xi) / 2 * g[1] - (1 - xi) / 2 * g[3];
    st.bs[0][d] = i11 * gxi + i12 * geta;
    st.bs[1][d] = i21 * gxi + i22 * geta;
  }
}

// Carries strain-matrix columns from (w, βx, βy) to (w, θx, θy): θx column = −βy column,
// θy column = βx column.
void ToTheta(int nodes, double (*rows)[kMaxDof], int nrows) {
  for (int r = 0; r < nrows; ++r)
    for (int i = 0; i < nodes; ++i) {
      double bx = rows[r][3 * i + 1], by = rows[r][3 * i + 2];
      rows[r][3 * i + 1] = -by;
      rows[r][3 * i + 2] = bx;
    }
}

void StrainsAt(int nodes, const double* xy, const Side* sd, double p, double q, Strains& st) {
  if (nodes == 3) {
    double l[3] = {p, q, 1 - p - q};
    TriangleStrains(xy, sd, l, st);
  } else {
    QuadStrains(xy, sd, p, q, st);
  }
  ToTheta(nodes, st.bb, 3);
  ToTheta(nodes, st.bs, 2);
}

constexpr double kGauss[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
constexpr double kGaussW[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};

template <class F>
void ForEachPoint(int nodes, F&& f) {
  if (nodes == 3) {
    const double pts[3][2] = {{0.5, 0.5}, {0.5, 0.0}, {0.0, 0.5}};
    for (auto& p : pts) f(p[0], p[1], 1.0 / 6.0);
  } else {
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) f(kGauss[a], kGauss[b], kGaussW[a] * kGaussW[b]);
  }
}

}  // namespace

bool MakeRigidity(const MacroProps& props, Rigidity& r) {
  r = Rigidity{};
  double e = props.e, t = props.thickness;
  double nu = e / (2 * props.g) - 1;
  if (!(e > 0) || !(nu >= 0 && nu <= 0.5) || !(t > 0)) return false;
  r.nu = nu;
  r.t = t;
  r.d0 = e * t * t * t / (12 * (1 - nu * nu));
  r.d[0] = r.d[4] = r.d0;
  r.d[1] = r.d[3] = nu * r.d0;
  r.d[8] = r.d0 * (1 - nu) / 2;
  r.s = kShearCorrection * e * t / (2 * (1 + nu));
  return std::isfinite(r.d0) && std::isfinite(r.s);
}

void PlateStiffness(int nodes, const double* xy, const Rigidity& r, double* k) {
  const int n = 3 * nodes;
  Side sd[4];
  MakeSides(nodes, xy, r, sd);
  std::memset(k, 0, sizeof(double) * n * n);
  ForEachPoint(nodes, [&](double p, double q, double w) {
    Strains st;
    StrainsAt(nodes, xy, sd, p, q, st);
    double wt = w * (nodes == 3 ? st.detj : std::fabs(st.detj));
    double db[3][kMaxDof];
    for (int a = 0; a < 3; ++a)
      for (int d = 0; d < n; ++d)
        db[a][d] = r.d[3 * a] * st.bb[0][d] + r.d[3 * a + 1] * st.bb[1][d] +
                   r.d[3 * a + 2] * st.bb[2][d];
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double v = 0;
        for (int a = 0; a < 3; ++a) v += st.bb[a][i] * db[a][j];
        v += r.s * (st.bs[0][i] * st.bs[0][j] + st.bs[1][i] * st.bs[1][j]);
        k[i * n + j] += wt * v;
      }
  });
}

void SubsoilMatrix(int nodes, const double* xy, double c1, double c2, double* k) {
  std::memset(k, 0, sizeof(double) * nodes * nodes);
  if (nodes == 3) {
    double b[3], c[3];
    for (int i = 0; i < 3; ++i) {
      int j = (i + 1) % 3, m = (i + 2) % 3;
      b[i] = xy[2 * j + 1] - xy[2 * m + 1];
      c[i] = xy[2 * m] - xy[2 * j];
    }
    double a = ((xy[2] - xy[0]) * (xy[5] - xy[1]) - (xy[4] - xy[0]) * (xy[3] - xy[1])) / 2;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        k[i * 3 + j] = c1 * a / (i == j ? 6 : 12) + c2 * (b[i] * b[j] + c[i] * c[j]) / (4 * a);
    return;
  }
  Side sd[4];
  Rigidity none;
  none.t = 1;
  MakeSides(4, xy, none, sd);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      Strains st;
      QuadStrains(xy, sd, kGauss[a], kGauss[b], st);
      double wt = kGaussW[a] * kGaussW[b] * st.detj;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          k[i * 4 + j] += wt * (c1 * st.n[i] * st.n[j] +
                                c2 * (st.nx[i] * st.nx[j] + st.ny[i] * st.ny[j]));
    }
}

PointResult PlateResultAtNode(int nodes, const double* xy, const Rigidity& r, double c1, double c2,
                              const double* u, int corner) {
  Side sd[4];
  MakeSides(nodes, xy, r, sd);
  Strains st;
  if (nodes == 3) {
    double l[3] = {0, 0, 0};
    l[corner] = 1;
    StrainsAt(3, xy, sd, l[0], l[1], st);
  } else {
    StrainsAt(4, xy, sd, kXi[corner], kEta[corner], st);
  }
  const int n = 3 * nodes;
  double kappa[3] = {0, 0, 0}, gamma[2] = {0, 0};
  for (int d = 0; d < n; ++d) {
    for (int a = 0; a < 3; ++a) kappa[a] += st.bb[a][d] * u[d];
    gamma[0] += st.bs[0][d] * u[d];
    gamma[1] += st.bs[1][d] * u[d];
  }
  PointResult out;
  out.mx = r.d[0] * kappa[0] + r.d[1] * kappa[1] + r.d[2] * kappa[2];
  out.my = r.d[3] * kappa[0] + r.d[4] * kappa[1] + r.d[5] * kappa[2];
  out.mxy = r.d[6] * kappa[0] + r.d[7] * kappa[1] + r.d[8] * kappa[2];
  out.qx = r.s * gamma[0];
  out.qy = r.s * gamma[1];
  if (c1 != 0 || c2 != 0) {
    // σ = C1·w − C2·∇²w, with ∇²w = ∂θx/∂y − ∂θy/∂x (θx = ∂w/∂y, θy = −∂w/∂x).
    double w = 0, lap = 0;
    for (int i = 0; i < nodes; ++i) {
      w += st.n[i] * u[3 * i];
      lap += st.ny[i] * u[3 * i + 1] - st.nx[i] * u[3 * i + 2];
    }
    out.sigma = c1 * w - c2 * lap;
  }
  return out;
}

void PlateMomentsAt(int nodes, const double* xy, const Rigidity& r, const double* u, double p,
                    double q, double* m, double* pos) {
  Side sd[4];
  MakeSides(nodes, xy, r, sd);
  Strains st;
  StrainsAt(nodes, xy, sd, p, q, st);
  double kappa[3] = {0, 0, 0};
  for (int d = 0; d < 3 * nodes; ++d)
    for (int a = 0; a < 3; ++a) kappa[a] += st.bb[a][d] * u[d];
  for (int a = 0; a < 3; ++a)
    m[a] = r.d[3 * a] * kappa[0] + r.d[3 * a + 1] * kappa[1] + r.d[3 * a + 2] * kappa[2];
  pos[0] = pos[1] = 0;
  for (int i = 0; i < nodes; ++i) {
    pos[0] += st.n[i] * xy[2 * i];
    pos[1] += st.n[i] * xy[2 * i + 1];
  }
}

namespace {

// The natural coordinates of an element's node: area coordinates (λ1, λ2) of a triangle, (ξ, η)
// of a quadrilateral.
void NodeNatural(int nodes, int corner, double& p, double& q) {
  if (nodes == 3) {
    p = corner == 0 ? 1 : 0;
    q = corner == 1 ? 1 : 0;
  } else {
    p = kXi[corner];
    q = kEta[corner];
  }
}

// ∂(x, y)/∂(p, q) at a natural point, as {∂x/∂p, ∂y/∂p, ∂x/∂q, ∂y/∂q}.
void NaturalJacobian(int nodes, const double* xy, double p, double q, double* j) {
  if (nodes == 3) {  // x = λ1·x1 + λ2·x2 + (1 − λ1 − λ2)·x3
    j[0] = xy[0] - xy[4];
    j[1] = xy[1] - xy[5];
    j[2] = xy[2] - xy[4];
    j[3] = xy[3] - xy[5];
    return;
  }
  j[0] = j[1] = j[2] = j[3] = 0;
  for (int i = 0; i < 4; ++i) {
    const double np = kXi[i] * (1 + kEta[i] * q) / 4, nq = kEta[i] * (1 + kXi[i] * p) / 4;
    j[0] += np * xy[2 * i];
    j[1] += np * xy[2 * i + 1];
    j[2] += nq * xy[2 * i];
    j[3] += nq * xy[2 * i + 1];
  }
}

// Carries derivatives along the natural coordinates over to x and y.
void NaturalToXy(const double* j, double dp, double dq, double& dx, double& dy) {
  const double det = j[0] * j[3] - j[1] * j[2];
  dx = (j[3] * dp - j[1] * dq) / det;
  dy = (-j[2] * dp + j[0] * dq) / det;
}

}  // namespace

void ShapeGradientsAtNode(int nodes, const double* xy, int corner, double* nx, double* ny) {
  double p, q, j[4];
  NodeNatural(nodes, corner, p, q);
  NaturalJacobian(nodes, xy, p, q, j);
  for (int i = 0; i < nodes; ++i) {
    double dp, dq;
    if (nodes == 3) {
      dp = i == 0 ? 1 : i == 2 ? -1 : 0;
      dq = i == 1 ? 1 : i == 2 ? -1 : 0;
    } else {
      dp = kXi[i] * (1 + kEta[i] * q) / 4;
      dq = kEta[i] * (1 + kXi[i] * p) / 4;
    }
    NaturalToXy(j, dp, dq, nx[i], ny[i]);
  }
}

void PlateSamplePoints(int nodes, double* pq) {
  if (nodes == 3) {
    const double a = 2.0 / 3, b = 1.0 / 6;
    const double pts[6] = {a, b, b, a, b, b};
    for (int i = 0; i < 6; ++i) pq[i] = pts[i];
    return;
  }
  const double g = 0.5773502691896258;  // 1/√3
  for (int i = 0; i < 4; ++i) {
    pq[2 * i] = kXi[i] * g;
    pq[2 * i + 1] = kEta[i] * g;
  }
}

}  // namespace velt::platesolver
