// The plate analysis driver and the steps it runs.

#include "PlateSolver.h"

#include "PlateRecovery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <numeric>
#include <utility>

namespace velt::platesolver {

// The text is one digit and a terminator, so number must lie in 0 … 9. Each phase sets the range
// to 100 and starts again from 0.
void ProgressReporter::Phase(int number) {
  if (!p_) return;
  const char16_t text[2] = {static_cast<char16_t>(u'0' + number), 0};
  p_->ChangeText(text);
  p_->ClearProgress(100.0);
  p_->ProgressTo(0.0);
}

namespace {

// Signed: positive when p, q, r run counter-clockwise, negative otherwise. (0,0), (1,0), (0,1)
// gives 1.
double TwiceArea(double px, double py, double qx, double qy, double rx, double ry) {
  return (qx - px) * (ry - py) - (rx - px) * (qy - py);
}

void ElementXy(const PlateModel& m, const PlateElement& e, double* xy) {
  for (int i = 0; i < e.Count(); ++i) {
    xy[2 * i] = m.nodes[e.n[i] - 1].x;
    xy[2 * i + 1] = m.nodes[e.n[i] - 1].y;
  }
}

// Nodes of a line ordered along the chord from its first node to `end`; false when the chord
// is shorter than 0.0001 in both x and y.
bool SortAlongChord(const PlateModel& m, const std::vector<std::int32_t>& nodes, std::int32_t end,
                    std::vector<std::int32_t>& sorted) {
  const PlateNode& f = m.nodes[nodes.front() - 1];
  const PlateNode& e = m.nodes[end - 1];
  bool along_x = std::fabs(e.x - f.x) > 0.0001;
  if (!along_x && !(std::fabs(e.y - f.y) > 0.0001)) return false;
  std::vector<std::pair<double, std::int32_t>> key;
  for (auto n : nodes) {
    const PlateNode& p = m.nodes[n - 1];
    // The key is the position as a fraction of the chord, 0 at the first node and 1 at `end`, so
    // the order is right for a line running towards smaller coordinates too: x = 4, 1, 0 gives 0,
    // 0.75, 1.
    key.emplace_back(along_x ? (p.x - f.x) / (e.x - f.x) : (p.y - f.y) / (e.y - f.y), n);
  }
  std::stable_sort(key.begin(), key.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  sorted.clear();
  for (auto& k : key) sorted.push_back(k.second);
  return true;
}

// Needs the matrix and spring_index to be set up already. The stiffness enters the diagonal only
// where the direction is free, but the spring is recorded either way, because the reactions are
// computed from the record.
void AddSpring(PlateSystem& s, std::int32_t node, int dir, double k) {
  std::int32_t code = s.codes[3 * (node - 1) + dir - 1];
  if (code > 0) s.matrix->Diagonal(code) += k;
  std::int32_t& at = s.spring_index[3 * (node - 1) + dir - 1];
  if (at >= 0) {
    // A second spring on the same direction is merged into the first, so one entry holds the whole
    // stiffness and the reaction loop needs to look up only one.
    s.springs[at].k += k;
    return;
  }
  at = static_cast<std::int32_t>(s.springs.size());
  s.springs.push_back({node, dir, k});
}

// Adds one symmetric element matrix (dof × dof, full storage) with its codes.
void AssembleMatrix(PlateSystem& s, const double* k, const std::int32_t* codes, int dof,
                    std::map<std::pair<int, int>, std::size_t>* first_coupling, bool record) {
  const int lcs = s.n_cases;
  for (int i = 0; i < dof; ++i) {
    const std::int32_t t = codes[i];
    const double kii = k[i * dof + i];
    // A free direction goes to the matrix. A fixed one has a known deformation, so its term
    // becomes a force at once: Fixed gathers applied load minus stiffness times deformation, in
    // every load case.
    if (t > 0) s.matrix->Diagonal(t) += kii;
    else
      for (int lc = 0; lc < lcs; ++lc) s.Fixed(lc, -t) -= s.Prescribed(lc, -t) * kii;
  }
  for (int i = 0; i < dof; ++i)
    for (int j = i + 1; j < dof; ++j) {
      // Only the upper triangle of k is read, so each pair is visited once; a pair of fixed
      // directions must therefore update the force of both.
      const std::int32_t a = codes[i], b = codes[j];
      const double v = k[i * dof + j];
      if (a > 0 && b > 0) {
        if (a == b) s.matrix->Diagonal(a) += 2 * v;  // one unknown named twice
        else s.matrix->Entry(std::min(a, b), std::max(a, b)) += v;
      } else if (a < 0 && b < 0) {
        for (int lc = 0; lc < lcs; ++lc) {
          s.Fixed(lc, -a) -= s.Prescribed(lc, -b) * v;
          s.Fixed(lc, -b) -= s.Prescribed(lc, -a) * v;
        }
      } else {
        const std::int32_t m = a < 0 ? -a : -b, f = a < 0 ? b : a;
        // The known deformation moves to the right-hand side of the free equation. The opposite
        // effect, of the free unknown on the fixed force, has to wait for the solution and is kept
        // as a coupling.
        for (int lc = 0; lc < lcs; ++lc) s.Load(lc, f) -= s.Prescribed(lc, m) * v;
        if (record) {
          first_coupling->emplace(std::make_pair(m, f), s.couplings.size());
          s.couplings.push_back({v, m, f});
        } else {
          // Terms that are not recorded are added to the first coupling of the same pair. The
          // couplings are summed later, so it does not matter which of several entries for a pair
          // takes the term.
          auto it = first_coupling->find({m, f});
          if (it != first_coupling->end()) s.couplings[it->second].k += v;
        }
      }
    }
}

void BeamStiffness(const Beam& b, double dx, double dy, double* k) {
  const double l = std::sqrt(dx * dx + dy * dy), c = dx / l, s = dy / l;
  // Poisson's ratio follows from G = E / (2(1 + ν)). phi is then 12·E·I / (G·A·l²), the share of
  // shear deformation; a shear area below 1e-5 switches it off, which leaves the familiar 4EI/l
  // and 2EI/l in the rotation terms.
  const double nu = b.e / (2 * b.g) - 1;
  const double phi = b.as >= 1e-5 ? 24 * (1 + nu) * b.i2 / (l * l * b.as) : 0.0;
  const double ei = b.e * b.i2;
  const double kww = 12 * ei / (l * l * l * (1 + phi));
  const double kwb = -6 * ei / (l * l * (1 + phi));
  const double kbb = (4 + phi) * ei / (l * (1 + phi));
  const double kbb2 = (2 - phi) * ei / (l * (1 + phi));
  const double kt = b.e / (2 * (1 + nu)) * b.it / l;
  // Local matrix on (w, θb, θt) at both ends, then θb = c·θy − s·θx, θt = c·θx + s·θy.
  double loc[6][6] = {};
  loc[0][0] = loc[3][3] = kww;
  loc[0][3] = loc[3][0] = -kww;
  // The sign of kwb makes a rigid tilt free of force: with w rising by a slope over the length and
  // both θb equal to minus that slope, each row sums to zero.
  loc[0][1] = loc[1][0] = loc[0][4] = loc[4][0] = kwb;
  loc[3][1] = loc[1][3] = loc[3][4] = loc[4][3] = -kwb;
  loc[1][1] = loc[4][4] = kbb;
  loc[1][4] = loc[4][1] = kbb2;
  loc[2][2] = loc[5][5] = kt;
  loc[2][5] = loc[5][2] = -kt;
  // T maps global (w, θx, θy) of each end to local (w, θb, θt).
  double t[6][6] = {};
  for (int e = 0; e < 2; ++e) {
    t[3 * e][3 * e] = 1;
    t[3 * e + 1][3 * e + 1] = -s;
    t[3 * e + 1][3 * e + 2] = c;
    t[3 * e + 2][3 * e + 1] = c;
    t[3 * e + 2][3 * e + 2] = s;
  }
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double v = 0;
      for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) v += t[p][i] * loc[p][q] * t[q][j];
      // k = Tᵀ · loc · T, stored by rows as AssembleMatrix expects.
      k[i * 6 + j] = v;
    }
}

// Must stay equal to phi in BeamStiffness, or the shear force reported for a beam no longer
// matches the stiffness that was solved.
double BeamPhi(const Beam& b, double l) {
  const double nu = b.e / (2 * b.g) - 1;
  return b.as >= 1e-5 ? 24 * (1 + nu) * b.i2 / (l * l * b.as) : 0.0;
}

}  // namespace

void TriangleWeights(const double* xy, double x, double y, double* n) {
  const double a = TwiceArea(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]);
  // Each weight is the area left when the point replaces that node, over the whole area. The signs
  // cancel in the ratio, so the nodes may run either way round.
  n[0] = TwiceArea(x, y, xy[2], xy[3], xy[4], xy[5]) / a;
  n[1] = TwiceArea(xy[0], xy[1], x, y, xy[4], xy[5]) / a;
  n[2] = TwiceArea(xy[0], xy[1], xy[2], xy[3], x, y) / a;
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    // The negated test turns NaN into 0 as well. A point just outside with weights −0.2, 0.5, 0.7
    // ends as 0, 0.417, 0.583 after the scaling.
    if (!(n[i] >= 0)) n[i] = 0;
    if (n[i] > 1) n[i] = 1;
    sum += n[i];
  }
  // Clamped weights are scaled back to 1 so that the load keeps its force.
  if (sum > 0)
    for (int i = 0; i < 3; ++i) n[i] /= sum;
}

void QuadrilateralWeights(const double* xy, double x, double y, double* n) {
  // Node 1 at (1, 1), node 2 at (1, −1), node 3 at (−1, −1), node 4 at (−1, 1).
  const double x1 = xy[0], x2 = xy[2], x3 = xy[4], x4 = xy[6];
  const double y1 = xy[1], y2 = xy[3], y3 = xy[5], y4 = xy[7];
  // The bilinear map gives a + s·b + t·c + s·t·d = 0 in x and in y. Eliminating t leaves the
  // quadratic j·s² + b·s + c = 0 for s.
  const double ax = x1 + x2 + x3 + x4 - 4 * x, bx = x1 + x2 - x3 - x4, cx = x1 - x2 - x3 + x4,
               dx = x1 - x2 + x3 - x4;
  const double ay = y1 + y2 + y3 + y4 - 4 * y, by = y1 + y2 - y3 - y4, cy = y1 - y2 - y3 + y4,
               dy = y1 - y2 + y3 - y4;
  const double j = by * dx - bx * dy;
  const double b = by * cx + dx * ay - bx * cy - dy * ax;
  const double c = cx * ay - cy * ax;
  double s = 0;
  // In a parallelogram dx and dy vanish and so does j, which leaves a linear equation. In the unit
  // square with node 1 at (1, 1) and node 3 at (0, 0), the point (0.75, 0.5) has b = −4, c = 2 and
  // s = 0.5.
  if (std::fabs(j) >= 1e-6) {
    const double r = std::sqrt(std::fabs(b * b - 4 * j * c));
    const double s1 = (r - b) / (2 * j), s2 = (-b - r) / (2 * j);
    if (s1 >= -1 && s1 <= 1) s = s1;
    else if (s2 >= -1 && s2 <= 1) s = s2;
  } else if (std::fabs(b) >= 1e-6) {
    s = -c / b;
  }
  // t from whichever coordinate equation still depends on t at this s.
  double t = 0;
  // In that square cx is 0, so x says nothing about t and the y equation gives t = 0; the weights
  // are then 0.375, 0.375, 0.125, 0.125.
  if (std::fabs(cx + s * dx) >= 1e-6) t = -(ax + s * bx) / (cx + s * dx);
  else if (std::fabs(cy + s * dy) >= 1e-6) t = -(ay + s * by) / (cy + s * dy);
  // std::clamp passes NaN through, so it has to be replaced first. The four weights add up to 1
  // for whatever finite s and t.
  if (std::isnan(t)) t = -1;
  t = std::clamp(t, -1.0, 1.0);
  n[0] = (1 + s) * (1 + t) / 4;
  n[1] = (1 + s) * (1 - t) / 4;
  n[2] = (1 - s) * (1 - t) / 4;
  n[3] = (1 - s) * (1 + t) / 4;
}

std::int32_t AssemblePlateSystem(const PlateModel& m, ProgressReporter& progress,
                                 PlateSystem& s) {
  const int nn = static_cast<int>(m.nodes.size());
  const int lcs = static_cast<int>(m.load_case_codes.size());
  s = PlateSystem{};
  s.n_cases = lcs;

  // Fixing and numbering.
  std::vector<char> fixed(3 * static_cast<std::size_t>(nn), 0);
  for (const auto& p : m.point_supports) {
    const double v[3] = {p.wz, p.fix, p.fiy};
    // For a point support exactly −1 means fixed and a positive value is a spring; for a line
    // support below, whatever is not at least 0 means fixed, and `fit` fixes both rotations
    // together.
    for (int d = 0; d < 3; ++d)
      if (v[d] == -1.0) fixed[3 * (p.node - 1) + d] = 1;
  }
  for (const auto& ls : m.line_supports)
    for (auto node : m.lines[ls.line - 1].nodes) {
      if (!(ls.wz >= 0)) fixed[3 * (node - 1)] = 1;
      if (!(ls.fit >= 0)) fixed[3 * (node - 1) + 1] = fixed[3 * (node - 1) + 2] = 1;
    }
  // Free and fixed directions are counted separately in node order, both from 1, so 0 never occurs
  // and the sign alone tells them apart. A first node held only in w gets −1, 1, 2 and a free
  // second node 3, 4, 5.
  s.codes.resize(fixed.size());
  for (std::size_t i = 0; i < fixed.size(); ++i)
    s.codes[i] = fixed[i] ? -(++s.n_fixed) : ++s.n_free;

  // Rigidities and subsoil.
  for (const auto& props : m.macros) {
    Rigidity r;
    if (!MakeRigidity(props, r)) return kRunMaterial;
    s.rigidity.push_back(r);
  }
  s.subsoil_c1.assign(m.macros.size(), 0.0);
  s.subsoil_c2.assign(m.macros.size(), 0.0);
  for (const auto& sub : m.subsoils) {
    // sub.macro counts from 0 here, while an element's macro counts from 1. A later subsoil on the
    // same macro-element replaces an earlier one.
    s.subsoil_c1[sub.macro] = sub.c1;
    s.subsoil_c2[sub.macro] = sub.c2;
  }

  s.loads.assign(static_cast<std::size_t>(lcs) * s.n_free, 0.0);
  s.fixed.assign(static_cast<std::size_t>(lcs) * s.n_fixed, 0.0);
  s.prescribed.assign(static_cast<std::size_t>(lcs) * s.n_fixed, 0.0);
  // In a load case with code 2 the nodal values are deformations of the supports, not forces. They
  // count only in fixed directions and must be in place before the elements are assembled, since
  // AssembleMatrix turns them into forces.
  for (const auto& l : m.nodal_loads) {
    if (m.load_case_codes[l.lc] != 2) continue;
    const double v[3] = {l.pz, l.mx, l.my};
    for (int d = 0; d < 3; ++d) {
      const std::int32_t code = s.codes[3 * (l.node - 1) + d];
      if (code < 0) s.Prescribed(l.lc, -code) = v[d];
    }
  }
  progress.To(10);

  // Load vectors.
  auto add_load = [&](int lc, std::int32_t node, int d, double v) {
    const std::int32_t code = s.codes[3 * (node - 1) + d];
    if (code > 0) s.Load(lc, code) += v;
    else s.Fixed(lc, -code) += v;
  };
  for (const auto& l : m.nodal_loads) {
    if (m.load_case_codes[l.lc] == 2) continue;
    add_load(l.lc, l.node, 0, l.pz);
    add_load(l.lc, l.node, 1, l.mx);
    add_load(l.lc, l.node, 2, l.my);
  }
  for (const auto& l : m.point_loads) {
    // The element index counts from 0, unlike the node numbers, and is checked before it is used.
    if (l.element < 0 || static_cast<std::size_t>(l.element) >= m.elements.size()) return kRunLoads;
    const PlateElement& e = m.elements[l.element];
    double xy[8], w[4];
    ElementXy(m, e, xy);
    if (e.Count() == 3) TriangleWeights(xy, l.x, l.y, w);
    else QuadrilateralWeights(xy, l.x, l.y, w);
    for (int i = 0; i < e.Count(); ++i) {
      add_load(l.lc, e.n[i], 0, w[i] * l.pz);
      add_load(l.lc, e.n[i], 1, w[i] * l.mx);
      add_load(l.lc, e.n[i], 2, w[i] * l.my);
    }
  }

  // Profile from the plate elements.
  std::vector<std::int32_t> low(s.n_free);
  // Each column starts with its diagonal alone; the elements then raise it to their lowest
  // equation, so every pair of unknowns within an element has room. An element with equations 4, 5
  // and 9 makes column 9 store rows 4 to 8.
  std::iota(low.begin(), low.end(), 1);
  for (const auto& e : m.elements) {
    std::int32_t lowest = s.n_free + 1;
    for (int i = 0; i < e.Count(); ++i)
      for (int d = 0; d < 3; ++d) {
        std::int32_t c = s.codes[3 * (e.n[i] - 1) + d];
        if (c > 0) lowest = std::min(lowest, c);
      }
    for (int i = 0; i < e.Count(); ++i)
      for (int d = 0; d < 3; ++d) {
        std::int32_t c = s.codes[3 * (e.n[i] - 1) + d];
        if (c > 0) low[c - 1] = std::min(low[c - 1], lowest);
      }
  }
  // The springs and element matrices below write into the matrix, so it can be created only now,
  // when the profile is final.
  s.matrix = std::make_unique<PlateSkyline>(low);
  s.spring_index.assign(s.codes.size(), -1);

  // Springs.
  for (const auto& p : m.point_supports) {
    const double v[3] = {p.wz, p.fix, p.fiy};
    for (int d = 0; d < 3; ++d)
      if (v[d] > 0) AddSpring(s, p.node, d + 1, v[d]);
  }
  for (const auto& ls : m.line_supports) {
    const auto& nodes = m.lines[ls.line - 1].nodes;
    std::int32_t end = nodes.back();
    // On a closed line the first and last node coincide and the chord would have no length, so the
    // node before the last gives the direction.
    if (end == nodes.front()) end = nodes[nodes.size() - 2];
    std::vector<std::int32_t> sorted;
    if (!SortAlongChord(m, nodes, end, sorted)) return kRunLineSupport;
    const std::size_t k = sorted.size();
    for (std::size_t j = 0; j < k; ++j) {
      const PlateNode& a = m.nodes[sorted[j == 0 ? 0 : j - 1] - 1];
      const PlateNode& b = m.nodes[sorted[j + 1 == k ? k - 1 : j + 1] - 1];
      // Each node takes half the distance between its neighbours, an end node half its only side.
      // Nodes at 0, 1 and 3 with wz = 100 get 50, 150 and 100, together 100 times the length of 3.
      const double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      if (!(len > 0)) continue;
      if (ls.wz > 0) AddSpring(s, sorted[j], 1, ls.wz * len / 2);
      if (ls.fit > 0) {
        // The rotational stiffness is split by the direction of the line: along x all of it acts
        // on the rotation about x. The absolute values keep the springs positive whichever way the
        // line runs.
        AddSpring(s, sorted[j], 2, std::fabs(dx / len) * ls.fit * len / 2);
        AddSpring(s, sorted[j], 3, std::fabs(dy / len) * ls.fit * len / 2);
      }
    }
  }

  // Plate elements with their subsoil.
  std::map<std::pair<int, int>, std::size_t> first_coupling;
  const std::size_t ne = m.elements.size();
  for (std::size_t ei = 0; ei < ne; ++ei) {
    progress.To(10 + 85.0 * static_cast<double>(ei) / static_cast<double>(ne));
    const PlateElement& e = m.elements[ei];
    const int nodes = e.Count(), dof = 3 * nodes;
    double xy[8], k[144], ks[16];
    ElementXy(m, e, xy);
    PlateStiffness(nodes, xy, s.rigidity[e.macro - 1], k);
    const double c1 = s.subsoil_c1[e.macro - 1], c2 = s.subsoil_c2[e.macro - 1];
    if (c1 != 0 || c2 != 0) {
      SubsoilMatrix(nodes, xy, c1, c2, ks);
      // The subsoil matrix has one term per pair of nodes and acts on w alone, so it is added to
      // every third row and column. In a quadrilateral, i = 1 and j = 2 land in k[3·12 + 6] =
      // k[42].
      for (int i = 0; i < nodes; ++i)
        for (int j = 0; j < nodes; ++j) k[3 * i * dof + 3 * j] += ks[i * nodes + j];
    }
    std::int32_t codes[12];
    for (int i = 0; i < nodes; ++i)
      for (int d = 0; d < 3; ++d) codes[3 * i + d] = s.codes[3 * (e.n[i] - 1) + d];
    AssembleMatrix(s, k, codes, dof, &first_coupling, true);
  }

  // Beams: every segment must join two nodes of one plate element, where the profile and the
  // couplings already have room for its terms.
  if (!m.beams.empty()) {
    std::vector<std::vector<std::size_t>> node_elements(m.nodes.size());
    for (std::size_t ei = 0; ei < ne; ++ei)
      for (int i = 0; i < m.elements[ei].Count(); ++i)
        node_elements[m.elements[ei].n[i] - 1].push_back(ei);
    // The profile was laid out from the plate elements alone. Two nodes without a common element
    // may have no entry in the matrix, and Entry would then address another column's storage.
    auto share_element = [&](std::int32_t a, std::int32_t b) {
      for (auto ea : node_elements[a - 1])
        for (auto eb : node_elements[b - 1])
          if (ea == eb) return true;
      return false;
    };
    for (const auto& beam : m.beams) {
      const auto& nodes = m.lines[beam.line - 1].nodes;
      std::vector<std::int32_t> sorted;
      if (!SortAlongChord(m, nodes, nodes.back(), sorted)) return kRunBeam;
      for (std::size_t j = 0; j + 1 < sorted.size(); ++j) {
        const std::int32_t a = sorted[j], b = sorted[j + 1];
        const double dx = m.nodes[b - 1].x - m.nodes[a - 1].x;
        const double dy = m.nodes[b - 1].y - m.nodes[a - 1].y;
        // A segment shorter than 0.0001 is refused, because BeamStiffness divides by powers of its
        // length.
        if (dx * dx + dy * dy < 1e-8) return kRunBeam;
        if (!share_element(a, b)) return kRunBeam;
        double k[36];
        BeamStiffness(beam, dx, dy, k);
        std::int32_t codes[6];
        for (int d = 0; d < 3; ++d) {
          codes[d] = s.codes[3 * (a - 1) + d];
          codes[3 + d] = s.codes[3 * (b - 1) + d];
        }
        // Passing false adds the beam's terms to couplings that the plate elements have already
        // recorded, so the beams have to follow the plate loop.
        AssembleMatrix(s, k, codes, 6, &first_coupling, false);
      }
    }
  }
  progress.To(100);
  return kRunOk;
}

std::int32_t SolvePlateSystem(const PlateModel& m, ProgressReporter& progress, PlateSystem& s,
                              PlateResults& results) {
  const int nn = static_cast<int>(m.nodes.size());
  const int lcs = s.n_cases;
  progress.Phase(3);
  if (!s.matrix->Factorise([&](double v) { progress.To(v); })) return kRunSingular;
  // With every direction fixed there are no equations, and Load(lc, 1) would refer to an element
  // of an empty vector.
  if (s.n_free > 0)
    for (int lc = 0; lc < lcs; ++lc)
      s.matrix->Solve(&s.Load(lc, 1), [&](double v) { progress.To(v); });
  s.matrix.reset();
  // Solve has overwritten the load vectors with the deformations, so Load now returns the
  // solution. This completes the fixed forces with the part that AssembleMatrix had to leave open.
  for (const auto& c : s.couplings)
    for (int lc = 0; lc < lcs; ++lc) s.Fixed(lc, c.fixed) -= c.k * s.Load(lc, c.free);
  s.couplings.clear();
  s.couplings.shrink_to_fit();

  progress.Phase(4);
  // Gives any deformation, solved or prescribed; it is valid only after the substitutions above,
  // as Load holds forces before them.
  auto value = [&](int lc, std::size_t dof) {
    const std::int32_t code = s.codes[dof];
    return code > 0 ? s.Load(lc, code) : s.Prescribed(lc, -code);
  };
  // Nodes reported with reactions: a fixed or sprung direction.
  std::vector<char> reported(nn, 0);
  for (int i = 0; i < 3 * nn; ++i)
    if (s.codes[i] < 0) reported[i / 3] = 1;
  for (const auto& sp : s.springs) reported[sp.node - 1] = 1;

  results.cases.assign(lcs, {});
  std::vector<int> counter(nn);
  // Built once before the loop, as it takes only the model and the system, and used for every load
  // case.
  const NodalForceRecovery recovery(m, s);
  std::vector<double> solved(3 * static_cast<std::size_t>(nn));
  for (int lc = 0; lc < lcs; ++lc) {
    LoadCaseResults& r = results.cases[lc];
    r.displacements.resize(nn);
    for (int i = 0; i < nn; ++i)
      r.displacements[i] = {value(lc, 3 * i), value(lc, 3 * i + 1), value(lc, 3 * i + 2)};

    for (int i = 0; i < nn; ++i) {
      if (!reported[i]) continue;
      double out[3];
      for (int d = 0; d < 3; ++d) {
        const std::int32_t code = s.codes[3 * i + d];
        // Fixed holds load minus stiffness times deformation, so its negative is the force of the
        // support on the plate. A spring adds −k·u in the same sense: k = 1000 and u = 0.002 give
        // −2. A direction neither fixed nor sprung stays 0.
        double v = code < 0 ? -s.Fixed(lc, -code) : 0.0;
        const std::int32_t sp = s.spring_index[3 * i + d];
        if (sp >= 0) v -= s.springs[sp].k * value(lc, 3 * i + d);
        out[d] = v;
      }
      r.reactions.push_back({i, out[0], out[1], out[2]});
    }

    r.forces.assign(nn, {});
    r.contact.assign(nn, 0.0);
    std::fill(counter.begin(), counter.end(), 0);
    for (const auto& e : m.elements) {
      const int nodes = e.Count();
      double xy[8], u[12];
      ElementXy(m, e, xy);
      for (int i = 0; i < nodes; ++i)
        for (int d = 0; d < 3; ++d) u[3 * i + d] = value(lc, 3 * (e.n[i] - 1) + d);
      const double c1 = s.subsoil_c1[e.macro - 1], c2 = s.subsoil_c2[e.macro - 1];
      // Each element gives its values at its own corners; they are summed at the node and divided
      // by the number of contributions, without weighting by area.
      for (int i = 0; i < nodes; ++i) {
        PointResult p = PlateResultAtNode(nodes, xy, s.rigidity[e.macro - 1], c1, c2, u, i);
        NodeForces& f = r.forces[e.n[i] - 1];
        f.mx += p.mx;
        f.my += p.my;
        f.mxy += p.mxy;
        f.qx += p.qx;
        f.qy += p.qy;
        r.contact[e.n[i] - 1] += p.sigma;
        ++counter[e.n[i] - 1];
      }
    }
    for (int i = 0; i < nn; ++i) {
      if (counter[i] == 0) continue;  // a node in no element keeps zeros
      const double c = counter[i];
      NodeForces& f = r.forces[i];
      f.mx /= c;
      f.my /= c;
      f.mxy /= c;
      f.qx /= c;
      f.qy /= c;
      r.contact[i] /= c;
    }
    for (int i = 0; i < nn; ++i)
      for (int d = 0; d < 3; ++d) solved[3 * i + d] = value(lc, 3 * i + d);
    // Recover reads the reactions and the averaged moments, so both must be complete. It replaces
    // the moments and shear forces in r.forces; the contact stresses are not passed to it.
    recovery.Recover(lc, solved, r.reactions, r.forces);


    r.beams.resize(m.beams.size());
    for (std::size_t b = 0; b < m.beams.size(); ++b) {
      const Beam& beam = m.beams[b];
      const auto& nodes = m.lines[beam.line - 1].nodes;
      const std::size_t k = nodes.size();
      struct Seg {
        double q, tau, chi;
      };
      // Assembly has already refused a beam line whose first and last node are the same, a single
      // node included, so there is at least one segment.
      std::vector<Seg> seg(k - 1);
      for (std::size_t j = 0; j + 1 < k; ++j) {
        const std::int32_t a = nodes[j], c = nodes[j + 1];
        const double dx = m.nodes[c - 1].x - m.nodes[a - 1].x;
        const double dy = m.nodes[c - 1].y - m.nodes[a - 1].y;
        const double l = std::sqrt(dx * dx + dy * dy), cs = dx / l, sn = dy / l;
        const double wa = value(lc, 3 * (a - 1)), wb = value(lc, 3 * (c - 1));
        const double txa = value(lc, 3 * (a - 1) + 1), tya = value(lc, 3 * (a - 1) + 2);
        const double txb = value(lc, 3 * (c - 1) + 1), tyb = value(lc, 3 * (c - 1) + 2);
        // The same turn into bending and twisting rotations as in BeamStiffness.
        const double ba = cs * tya - sn * txa, bb = cs * tyb - sn * txb;
        const double ta = cs * txa + sn * tya, tb = cs * txb + sn * tyb;
        // The shear force of the stiffness itself, so that Q is the force the segment carries.
        const double phi = BeamPhi(beam, l);
        // psi is the slope left after a rigid tilt is taken out. With E·I = 1000, l = 2, phi = 0,
        // no rotations and wb − wa = 0.01 it is 0.005, and q is −12·1000·0.005/4 = −15, the same
        // as the stiffness row for w at the first node gives.
        const double psi = (wb - wa) / l + (ba + bb) / 2;
        seg[j] = {-12 * beam.e * beam.i2 * psi / ((1 + phi) * l * l), (tb - ta) / l,
                  (bb - ba) / l};
      }
      // With ν taken from e and g, this product reduces to g·it.
      const double git = beam.e / (2 * (1 + (beam.e / (2 * beam.g) - 1))) * beam.it;
      const double ei = beam.e * beam.i2;
      auto& out = r.beams[b];
      out.clear();
      for (std::size_t j = 0; j < k; ++j) {
        Seg v;
        // The values are constant within a segment, so an end node takes its only segment and an
        // inner node the mean of two: 4 and 6 give 5.
        if (j == 0) v = seg[0];
        else if (j + 1 == k) v = seg[k - 2];
        else
          v = {(seg[j - 1].q + seg[j].q) / 2, (seg[j - 1].tau + seg[j].tau) / 2,
               (seg[j - 1].chi + seg[j].chi) / 2};
        out.push_back({nodes[j] - 1, v.q, git * v.tau, -ei * v.chi});
      }
    }
  }

  // A value that is not finite is never handed back as a result.
  for (const auto& r : results.cases) {
    auto bad = [](double v) { return !std::isfinite(v); };
    for (const auto& d : r.displacements)
      if (bad(d.w) || bad(d.fix) || bad(d.fiy)) return kRunNotFinite;
    for (const auto& f : r.forces)
      if (bad(f.mx) || bad(f.my) || bad(f.mxy) || bad(f.qx) || bad(f.qy)) return kRunNotFinite;
    for (double v : r.contact)
      if (bad(v)) return kRunNotFinite;
    for (const auto& re : r.reactions)
      if (bad(re.rz) || bad(re.rx) || bad(re.ry)) return kRunNotFinite;
    for (const auto& list : r.beams)
      for (const auto& rec : list)
        if (bad(rec.q) || bad(rec.mt) || bad(rec.m)) return kRunNotFinite;
  }
  return kRunOk;
}

std::int32_t AnalysePlate(const PlateModel& model, IVavovVypProgress* progress,
                          PlateResults& results) {
  ProgressReporter report(progress);
  try {
    PlateSystem system;
    report.Phase(2);
    std::int32_t code = AssemblePlateSystem(model, report, system);
    if (code != kRunOk) return code;
    code = SolvePlateSystem(model, report, system, results);
    // Results may be partly filled when the solution fails, so they are emptied before the code is
    // returned.
    if (code != kRunOk) results = PlateResults{};
    return code;
  } catch (const std::bad_alloc&) {
    return kRunInternal;
  } catch (...) {
    return kRunInternal;
  }
}

// Reads, analyses and writes back to the same path. Writing comes last, after the analysis has
// succeeded, so that a failed read, parse or analysis leaves the input as it was.
std::int32_t RunPlateFile(const std::string& path, IVavovVypProgress* progress) {
  ProgressReporter report(progress);
  try {
    report.Phase(1);
    std::vector<unsigned char> bytes;
    if (!ReadRegularFile(path, bytes) || bytes.size() < 56) return kRunRead;
    report.To(50);
    PlateModel model;
    // Whatever code the parser gives, the caller sees kRunRead.
    if (ParseExchangeInput(bytes, model) != kRunOk) return kRunRead;
    report.To(100);
    // clear alone keeps the capacity; shrink_to_fit asks for the memory back before the matrix is
    // allocated.
    bytes.clear();
    bytes.shrink_to_fit();

    PlateResults results;
    std::int32_t code = AnalysePlate(model, progress, results);
    if (code != kRunOk) return code;
    if (!OverwriteFileStart(path, FormatExchangeResults(model, results))) return kRunInternal;
    report.To(100);
    return kRunOk;
  } catch (...) {
    // No exception leaves the function; the caller gets a code instead.
    return kRunInternal;
  }
}

}  // namespace velt::platesolver
