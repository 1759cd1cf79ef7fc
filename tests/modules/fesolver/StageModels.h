#pragma once
// Whole stage files of plane-strain models in the finite-element program's line formats: a lined
// circular opening and a slope, shared by the tests and the benchmarks.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velt::fesolver::test {

// The opening's ground: yielding Mohr-Coulomb, or elastic with the same stiffness.
inline constexpr char kMohrCoulombGround[] = "mohrcoulomb isotropic Edef=50000 nu=0.3 c_in=50 phi_in=30 psi=0";
inline constexpr char kElasticGround[] = "hook isotropic Edef=50000 nu=0.3";

// A list of node numbers in the stage file's form, "[1,2,3]".
inline std::string NodeList(const std::vector<int>& v) {
  std::string s = "[";
  for (size_t k = 0; k < v.size(); ++k) {
    if (k) s += ',';
    s += std::to_string(v[k]);
  }
  return s + "]";
}

// The six-node triangles of a structured grid of cells: grid node (i, j) is number(i, j), cell
// (a, b) spans nodes 2a..2a+2 by 2b..2b+2 and is cut along its diagonal into two triangles.
template <class Number>
void AppendT6Cells(std::string& text, int& element, int cells_i, int cells_j, const Number& number) {
  char line[200];
  for (int a = 0; a < cells_i; ++a)
    for (int b = 0; b < cells_j; ++b) {
      const int i = 2 * a, j = 2 * b;
      const int A = number(i, j), B = number(i + 2, j), C = number(i + 2, j + 2), D = number(i, j + 2);
      std::snprintf(line, sizeof line, " %d nodes=[%d,%d,%d,%d,%d,%d] faces=[]\n", ++element, A, B, C,
                    number(i + 1, j), number(i + 2, j + 1), number(i + 1, j + 1));
      text += line;
      std::snprintf(line, sizeof line, " %d nodes=[%d,%d,%d,%d,%d,%d] faces=[]\n", ++element, A, C, D,
                    number(i + 1, j + 1), number(i + 1, j + 2), number(i, j + 1));
      text += line;
    }
}

// A quarter of a circular opening of radius 3 in ground of radius 60, held along its outer arc
// and on the two symmetry axes. The ground starts under the hydrostatic stress p, which the
// opening releases over two load steps; a thin shotcrete lining of three-node beams along the
// opening takes part of it and the ground next to it starts to yield. Rings grow geometrically
// outwards; nodes are numbered ring after ring, so the skyline is two rings of nodes wide.
inline std::string LinedOpeningStage(int rings, int sectors, const char* ground = kMohrCoulombGround) {
  const double r0 = 3, R = 60, p = 500;
  const int ni = 2 * rings + 1, nj = 2 * sectors + 1;
  auto number = [nj](int i, int j) { return i * nj + j + 1; };
  std::string text = "problem description\n title=\"opening\" 2d mechanical standard newtonraphson\n"
                     " restart_out=\"o.rst\" restart_step=\"o.stp\" log_file=\"o.log\"\nend\nnodes\n";
  char line[200];
  for (int i = 0; i < ni; ++i)
    for (int j = 0; j < nj; ++j) {
      const double r = r0 * std::pow(R / r0, 0.5 * i / rings), t = 0.5 * M_PI * j / (nj - 1);
      std::snprintf(line, sizeof line, " %d x=%.9f y=%.9f z=0\n", number(i, j), r * std::cos(t), r * std::sin(t));
      text += line;
    }
  text += "end\nelements\n";
  int element = 0;
  AppendT6Cells(text, element, rings, sectors, number);
  const int soil = element;
  for (int b = 0; b < sectors; ++b) {
    std::snprintf(line, sizeof line, " %d nodes=[%d,%d,%d] faces=[]\n", ++element, number(0, 2 * b),
                  number(0, 2 * b + 2), number(0, 2 * b + 1));
    text += line;
  }
  std::vector<int> bottom, side, outer;
  for (int i = 0; i < ni; ++i) bottom.push_back(number(i, 0)), side.push_back(number(i, nj - 1));
  for (int j = 0; j < nj; ++j) outer.push_back(number(ni - 1, j));
  std::snprintf(line, sizeof line, "end\nelemtypes\n type=T6s_PlaneStrain elements=[1-%d]\n type=B3n2D elements=[%d-%d]\nend\n",
                soil, soil + 1, element);
  text += line;
  text += std::string("materialtypes\n type=Ground ") + ground + "\n"
          " type=Shotcrete E=1e6 G=4e5 A=0.05 Iz=1e-5\nend\n"
          "constrainttypes\n type=Held fixed t1=c t2=c\n type=Roller fixed t2=c\n type=Wall fixed t1=c\nend\n";
  std::snprintf(line, sizeof line, "materials\n \"Ground\" elements=[1-%d]\n \"Shotcrete\" elements=[%d-%d]\nend\n", soil,
                soil + 1, element);
  text += line;
  text += "constraints\n \"Held\" nodes=" + NodeList(outer) + "\n \"Roller\" nodes=" + NodeList(bottom) +
          "\n \"Wall\" nodes=" + NodeList(side) + "\nend\n";
  std::snprintf(line, sizeof line, "load-elements\n stress sxx=%g syy=%g szz=%g elements=[1-%d] history=[0,0,1,1]\nend\n",
                -p, -p, -p, soil);
  text += line;
  std::snprintf(line, sizeof line, "active-fields\n active elements=[1-%d]\nend\n", element);
  text += line;
  text += "solver-general-parameters\n timestep=0.5\nend\nsolver-method-parameters\nend\n"
          "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
          "output-fields\n stress\n strain\nend\n";
  return text;
}

// A slope 10 high at 1:2 between a toe plain and a crest plain, on ground 10 deep: columns of
// cells 55 wide, each column's surface on the ground line, numbered column by column so that the
// skyline spans two columns of nodes. Gravity only; the sides slide, the base is held.
inline std::string SlopeStage(int columns, int rows, bool newton_raphson) {
  const double width = 55, toe = 15, crest = 35, height = 10, depth = 10;
  const int ni = 2 * columns + 1, nj = 2 * rows + 1;
  auto number = [nj](int i, int j) { return i * nj + j + 1; };
  auto surface = [&](double x) {
    return x <= toe ? 0.0 : x >= crest ? height : height * (x - toe) / (crest - toe);
  };
  std::string text = std::string("problem description\n title=\"slope\" 2d mechanical safetyfactor ") +
                     (newton_raphson ? "newtonraphson" : "arclength_salm") +
                     "\n restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\nnodes\n";
  char line[200];
  for (int i = 0; i < ni; ++i)
    for (int j = 0; j < nj; ++j) {
      const double x = width * i / (ni - 1), top = surface(x);
      const double y = -depth + (top + depth) * j / (nj - 1);
      std::snprintf(line, sizeof line, " %d x=%.9f y=%.9f z=0\n", number(i, j), x, y);
      text += line;
    }
  text += "end\nelements\n";
  int element = 0;
  AppendT6Cells(text, element, columns, rows, number);
  std::vector<int> base, sides;
  for (int i = 0; i < ni; ++i) base.push_back(number(i, 0));
  for (int j = 1; j < nj; ++j) sides.push_back(number(0, j)), sides.push_back(number(ni - 1, j));
  std::snprintf(line, sizeof line, "end\nelemtypes\n type=T6s_PlaneStrain elements=[1-%d]\nend\n", element);
  text += line;
  text += "materialtypes\n type=Ground mohrcoulomb isotropic Edef=100000 nu=0.3 c_in=20 phi_in=30 psi=0\nend\n"
          "constrainttypes\n type=Held fixed t1=c t2=c\n type=Wall fixed t1=c\nend\n";
  std::snprintf(line, sizeof line, "materials\n \"Ground\" elements=[1-%d]\nend\n", element);
  text += line;
  text += "constraints\n \"Held\" nodes=" + NodeList(base) + "\n \"Wall\" nodes=" + NodeList(sides) + "\nend\n";
  std::snprintf(line, sizeof line, "load-elements\n gravity rho=-20 elements=[1-%d]\nend\n", element);
  text += line;
  std::snprintf(line, sizeof line, "active-fields\n active elements=[1-%d]\nend\n", element);
  text += line;
  // Newton-Raphson applies one time step of the default load history (full at 1e-6); arc length
  // starts with a fifth of the load along the first tangent.
  text += std::string("solver-general-parameters\n timestep=") + (newton_raphson ? "0.000001" : "0.2") +
          " maxstepiterations=60 minreductionfactor=0.99\nend\nsolver-method-parameters\n maxarclengthsteps=40\nend\n"
          "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  return text;
}

}  // namespace velt::fesolver::test
