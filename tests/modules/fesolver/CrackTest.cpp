// A crack carried through a strip of triangles, and the crack-enriched triangle: the crossed
// triangles become enriched ones with the front moving on, a two-point path finds the crossed
// faces in order, an enriched uncut triangle has the plain triangle's stiffness in both blocks,
// and a cut one resists opening by tc22 and sliding by tc11 only.

#include "ElementFixture.h"
#include "elements/types/T3s.h"
#include "elements/types/T3sC.h"
#include "prepost/OutputFile.h"
#include "share/Crack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

// nx unit squares in a row, each split along its rising diagonal into an upper-left and a
// lower-right plane-stress triangle, with every edge a face.
struct Strip {
  int nx;
  explicit Strip(int n) : nx(n) {
    Log().Clear();
    Log().SetEcho(false);
    AllocateProblem();
    AllocateAuxiliary();
    Problem& p = *problem;
    Auxiliary& a = *auxiliary;
    p.model = 5;
    p.options = 2;
    a.elemdefs.resize(1);
    FillElementDefinition(a.elemdefs[0], "T3s_PlaneStress", 2);
    a.constraints.push_back(ConstraintType{"_pum_crack_default", {'u', 'u', 'c', 'c', 'u', 'u'}});
    Material& m = a.materials.emplace_back();
    m.name = "plate";
    m.ea = m.eur = 1000, m.nua = 0.2, m.t = 1, m.tc11 = 50, m.tc22 = 80;
    a.nodes.reserve(2 * (nx + 1));
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i <= nx; ++i) {
        Node& node = a.nodes.emplace_back();
        node.number = static_cast<int>(a.nodes.size());
        node.x = i, node.y = j;
        node.num_dofs = 2, node.ID = {-2, -2}, node.u = node.du = {0, 0};
      }
    // Faces numbered: vertical V_i = i + 1, diagonal D_i, bottom B_i, top T_i.
    a.faces.reserve(4 * nx + 1);
    auto face = [&](Node* x, Node* y) {
      Face& f = a.faces.emplace_back();
      f.number = static_cast<int>(a.faces.size());
      f.node = {x, y};
      f.flags = 1;
      return &f;
    };
    for (int i = 0; i <= nx; ++i) V.push_back(face(N(i, 0), N(i, 1)));
    for (int i = 0; i < nx; ++i) D.push_back(face(N(i, 0), N(i + 1, 1)));
    for (int i = 0; i < nx; ++i) B.push_back(face(N(i, 0), N(i + 1, 0)));
    for (int i = 0; i < nx; ++i) T.push_back(face(N(i, 1), N(i + 1, 1)));
    a.elements.reserve(2 * nx);
    auto element = [&](std::vector<Node*> nodes, std::vector<Face*> faces) {
      Element& e = a.elements.emplace_back();
      e.number = static_cast<int>(a.elements.size());
      e.node = nodes;
      e.face = faces;
      e.definition = &a.elemdefs[0];
      e.material = &a.materials[0];
      e.flags = kElementActive;
      SetupElement(e);
      return &e;
    };
    for (int i = 0; i < nx; ++i) {
      UL.push_back(element({N(i, 0), N(i + 1, 1), N(i, 1)}, {D[i], T[i], V[i]}));
      LR.push_back(element({N(i, 0), N(i + 1, 0), N(i + 1, 1)}, {B[i], V[i + 1], D[i]}));
    }
    for (Node& node : a.nodes) p.nodes.push_back(&node);
    for (Face& f : a.faces) p.faces.push_back(&f);
    for (Element& e : a.elements) {
      p.elements.push_back(&e);
      for (Node* node : e.node) node->attached_elements.push_back(&e);
    }
  }
  ~Strip() {
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
  }
  Node* N(int i, int j) { return &auxiliary->nodes[static_cast<size_t>(j * (nx + 1) + i)]; }
  // The crack along y = 0.5 through the first `count` faces it crosses.
  void Input(int count) {
    std::vector<Face*> order;
    for (int i = 0; i < nx; ++i) order.insert(order.end(), {V[i], D[i]});
    order.push_back(V[nx]);
    for (int k = 0; k < count; ++k) {
      auxiliary->icrack_face_ids.push_back(order[k]->number);
      auxiliary->icrack_pos.push_back(0.5);
    }
    auxiliary->num_crack_faces = count;
  }
  std::vector<Face*> V, D, B, T;
  std::vector<Element*> UL, LR;
};

TEST(Crack, StraightCrackTurnsTheCrossedTrianglesIntoEnrichedOnes) {
  Strip strip(3);
  strip.Input(7);
  InitCrackData();
  const CrackData& c = *auxiliary->crack_data;
  ASSERT_EQ(c.num_faces(), 7) << Log().Errors();
  const std::vector<Face*> expected = {strip.V[0], strip.D[0], strip.V[1], strip.D[1], strip.V[2], strip.D[2], strip.V[3]};
  EXPECT_EQ(c.faces, expected);
  for (int i = 0; i < 3; ++i)
    for (Element* e : {strip.UL[i], strip.LR[i]}) {
      EXPECT_EQ(e->definition->name, "T3sC") << e->number;
      EXPECT_TRUE(e->flags & kElementCut) << e->number;
      EXPECT_FALSE(e->flags & kElementCrackFront) << e->number;
    }
  // The crack ends on the boundary: no front is left.
  EXPECT_EQ(c.front, nullptr);
  EXPECT_EQ(c.updated, 1);
  // The upper-left triangle of the first square: the part at its lone node (0, 0) is the triangle
  // (0, 0), (0.5, 0.5), (0, 0.5) of area 1/8, the rest 3/8; they lie on opposite sides.
  const Element& first = *strip.UL[0];
  EXPECT_NEAR(first.int_points[0].weight, 0.125, 1e-15);
  EXPECT_NEAR(first.int_points[1].weight, 0.375, 1e-15);
  EXPECT_NE(first.int_points[0].flags & kPointPositive, first.int_points[1].flags & kPointPositive);
  // Enrichment unknowns on every node of the cut triangles.
  for (Element* e : strip.UL)
    for (Node* n : e->node) EXPECT_EQ(n->num_dofs, 4);
}

TEST(Crack, FrontMovesOnAndAnOpenEndInsideTheMeshStops) {
  {
    Strip strip(3);
    strip.Input(3);  // V0, D0, V1: two triangles cut
    InitCrackData();
    const CrackData& c = *auxiliary->crack_data;
    EXPECT_EQ(c.front, strip.UL[1]);
    EXPECT_TRUE(strip.UL[1]->flags & kElementCrackFront);
    EXPECT_EQ(strip.UL[1]->definition->name, "T3s_PlaneStress");
  }
  {
    Strip strip(3);
    strip.Input(3);
    problem->options |= 8;  // open_crack_end
    EXPECT_THROW(InitCrackData(), RunStop);
    EXPECT_NE(Log().Errors().find("Function Create2DCrackData() : crack end is not on boundary"), std::string::npos);
  }
}

TEST(Crack, TwoPointPathFindsTheCrossedFacesInOrderOfDistance) {
  Strip strip(3);
  auxiliary->icrack_face_ids = {strip.V[0]->number, strip.V[3]->number};
  auxiliary->icrack_pos = {0.5, 0.5};
  auxiliary->num_crack_faces = 2;
  auxiliary->crack_path = 1;
  InitCrackData();
  std::vector<int> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {strip.V[i]->number, strip.D[i]->number});
  expected.push_back(strip.V[3]->number);
  EXPECT_EQ(auxiliary->icrack_face_ids, expected);
  EXPECT_EQ(auxiliary->crack_data->num_faces(), 7);
  for (double t : auxiliary->icrack_pos) EXPECT_NEAR(t, 0.5, 1e-12);
}

TEST(Crack, InputWithoutTheCrackConstraintStops) {
  Strip strip(2);
  auxiliary->constraints.clear();
  strip.Input(5);
  EXPECT_THROW(InitCrackData(), RunStop);
  EXPECT_NE(Log().Errors().find("_pum_crack_default"), std::string::npos);
}

double PackedAt(const std::vector<double>& K, int i, int j) {
  if (i > j) std::swap(i, j);
  return K[12 * i - i * (i - 1) / 2 + j - i];
}

TEST(CrackTriangle, EnrichedUncutTriangleRepeatsThePlainStiffnessInEveryBlock) {
  HandRun plain("T3s_PlaneStress");
  plain.material.t = 0.4;
  const double X[3] = {0.1, 2.0, 0.6}, Y[3] = {0.2, 0.5, 1.8};
  for (int k = 0; k < 3; ++k) plain.AddNode(X[k], Y[k]);
  Element& reference = plain.AddElement({0, 1, 2});
  T3s_ElementSetup(reference);
  const std::vector<double> K = reference.stiffmat;  // packed 6 x 6

  HandRun run("T3sC");
  run.material = plain.material;
  for (int k = 0; k < 3; ++k) run.AddNode(X[k], Y[k]);
  Element& e = run.AddElement({0, 1, 2});
  e.flags = kElementBlending;
  const double area = ((X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0])) / 2;
  for (int q = 0; q < 2; ++q) e.int_points[q].weight = area / 2, e.int_points[q].flags = kPointPositive;
  T3sC_ElementSetup(e);
  ASSERT_EQ(e.stiffmat.size(), 78u);
  auto plain_at = [&](int i, int j) {
    if (i > j) std::swap(i, j);
    return K[6 * i - i * (i - 1) / 2 + j - i];
  };
  // Element unknown 4k + c is ordinary (c < 2) or enriched (c >= 2) direction c % 2 of node k.
  for (int a = 0; a < 12; ++a)
    for (int b = 0; b < 12; ++b) {
      const int pa = 2 * (a / 4) + a % 2, pb = 2 * (b / 4) + b % 2;
      EXPECT_NEAR(PackedAt(e.stiffmat, a, b), plain_at(pa, pb), 1e-9) << a << " " << b;
    }
}

TEST(CrackTriangle, CutTriangleResistsOpeningByTc22AndSlidingByTc11) {
  Strip strip(1);
  strip.Input(3);
  InitCrackData();
  Element& e = *strip.UL[0];  // cut from (0, 0.5) to (0.5, 0.5): length 0.5 along x
  ASSERT_EQ(e.definition->name, "T3sC");
  const Material& m = *e.material;
  T3sC_ElementSetup(e);
  const std::vector<double> with = e.stiffmat;
  Material loose = m;
  loose.tc11 = loose.tc22 = 0;
  e.material = &loose;
  T3sC_ElementSetup(e);
  const std::vector<double> without = e.stiffmat;
  e.material = &m;
  // A uniform enrichment a is a uniform jump: the cohesive energy over the segment of length
  // L = 0.5 (thickness 1) is a^T dK a = L (tc11 a_t^2 + tc22 a_n^2), tangent x and normal y.
  const int enriched[6] = {2, 3, 6, 7, 10, 11};
  auto energy = [&](double ax, double ay, double bx, double by) {
    double s = 0;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        const double dk = PackedAt(with, enriched[i], enriched[j]) - PackedAt(without, enriched[i], enriched[j]);
        s += (i % 2 ? ay : ax) * dk * (j % 2 ? by : bx);
      }
    return s;
  };
  EXPECT_NEAR(energy(0, 1, 0, 1), 0.5 * 80, 1e-12);  // opening
  EXPECT_NEAR(energy(1, 0, 1, 0), 0.5 * 50, 1e-12);  // sliding
  EXPECT_NEAR(energy(1, 0, 0, 1), 0.0, 1e-12);
  // Ordinary unknowns are untouched by the crack spring.
  for (int i : {0, 1, 4, 5, 8, 9})
    for (int j = 0; j < 12; ++j) EXPECT_EQ(PackedAt(with, i, j), PackedAt(without, i, j));
  // The opening jump gives the normal traction tc22 at both crack points.
  for (Node* n : e.node) n->du = {0, 0, 0, 1e-3};
  problem->eta = 1;
  problem->solution_flags |= kFinalUpdate;
  T3sC_StressSetup(e);
  for (int q = 2; q < 4; ++q) {
    EXPECT_NEAR(e.int_points[q].stress[0], 0.0, 1e-15);
    EXPECT_NEAR(e.int_points[q].stress[1], 80 * 1e-3, 1e-15);
  }
}

TEST(CrackTriangle, LoadListContributesNothing) {
  HandRun run("T3sC");
  for (int k = 0; k < 3; ++k) run.AddNode(k == 1, k == 2);
  Element& e = run.AddElement({0, 1, 2});
  e.eq_force.assign(12, 5.0);
  T3sC_EquivForces(e);
  EXPECT_EQ(e.eq_force, std::vector<double>(12, 0.0));
  EXPECT_NE(Log().Errors().find("Warning : Function EquivForces() : not implemented yet "), std::string::npos);
}

TEST(Crack, ResultsListTheCrackTractionsSorted) {
  Strip strip(2);
  strip.Input(5);
  InitCrackData();
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velt_crack_" + std::to_string(::getpid()) + ".txt")).string();
  problem->output_file = path;
  WriteCrackResults();
  CloseOutputStreams();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string out = text.str();
  for (int n : {37, 165, 133}) EXPECT_NE(out.find("\n" + std::string(n, '-') + "\n"), std::string::npos) << n;
  EXPECT_NE(out.find("\nSORTED ELEMENT TRACTIONS\n" + std::string(133, '-') + "\n#Tau\t\th\n"), std::string::npos);
  // Four cut triangles, two crack points each: eight records in every sorted list.
  const size_t tau = out.find("#Tau\t\th\n"), sigma = out.find("\n#Sigma\t\th\n");
  ASSERT_NE(sigma, std::string::npos);
  const std::string block = out.substr(tau, sigma - tau);
  EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 9);
  EXPECT_NE(out.find(" Internal energy  =  "), std::string::npos);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace velt::fesolver
