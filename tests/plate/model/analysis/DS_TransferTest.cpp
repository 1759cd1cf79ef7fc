#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "ComObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

// Three unit squares in a row over [0, 3] x [0, 1]; mesh points 0..3 along y = 0 and 4..7 along
// y = 1. Line 1 runs along the bottom edge through mesh points 0..3.
struct Strip {
  TDSData m;
  TDSMakroprvek* macro = nullptr;
  TDSLinie* bottom = nullptr;
  Strip() {
    RegisterPlateModelClasses();
    macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    m.MacroElements->Add(macro);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 4; ++i) m.MeshPoints.push_back({double(i), double(j)});
    for (int i = 0; i < 3; ++i) {
      m.MeshElements.push_back({{i, i + 1, i + 5, i + 4}, macro, {double(i), 0, double(i + 1), 1}});
      macro->MeshElementIndices->Add(i);
    }
    auto* a = new TDSStycnik(&m);
    a->Number = 1;
    a->MeshPoint = 0;
    auto* b = new TDSStycnik(&m);
    b->Number = 2;
    b->Point = {3, 0};
    b->MeshPoint = 3;
    m.Nodes->Add(a);
    m.Nodes->Add(b);
    bottom = new TDSLinie(&m);
    bottom->Number = 1;
    bottom->StartNode = a;
    bottom->EndNode = b;
    for (int i = 0; i < 4; ++i) bottom->MeshPointIndices->Add(i);
    m.Lines->Add(bottom);
    m.NewPointTree();
    m.State = 2;
  }
  TDSZatStav* Case(std::int32_t Number, std::int32_t Code) {
    auto* z = new TDSZatStav(&m);
    z->Number = Number;
    z->Code = Code;
    m.LoadCases->AddZatStav(z);
    return z;
  }
  TDSZatLinie* LineLoad(TDSZatStav* Case, std::int32_t Kind, std::int32_t Direction, std::vector<double> Values) {
    auto* load = new TDSZatLinie();
    load->Line = bottom;
    load->Kind = Kind;
    load->Direction = Direction;
    for (std::size_t k = 0; k < Values.size(); ++k) load->Values[k] = Values[k];
    Case->LineLoads->Add(load);
    return load;
  }
};

struct Records {
  TWRCollection nodes, points;
  std::map<std::int32_t, std::vector<double>> ByNode(std::int32_t Value) const {
    std::map<std::int32_t, std::vector<double>> out;
    for (std::int32_t i = 0; i < nodes.GetCount(); ++i) {
      const auto* r = static_cast<const TTmpZatUzluSite*>(nodes.GetItem(nodes.GetBaseIndex() + i));
      out[r->MeshNode].push_back(r->Values[Value]);
    }
    return out;
  }
  double PointSum() const {
    double sum = 0;
    for (std::int32_t i = points.GetBaseIndex(); i <= points.GetLastIndex(); ++i)
      sum += static_cast<const TTmpZatBodu*>(points.GetItem(i))->Values[0];
    return sum;
  }
};

TEST(PlateLoadTransfer, UniformLineLoadGivesHalfSharesAtTheEnds) {
  for (const std::int32_t direction : {0, 1, 2}) {
    Strip s;
    s.LineLoad(s.Case(1, 1), 1, direction, {5, 0, 0, 0});
    Records r;
    s.m.TransferElementLoads(r.nodes, r.points, nullptr);
    const std::map<std::int32_t, std::vector<double>> want{{0, {2.5}}, {1, {5}}, {2, {5}}, {3, {2.5}}};
    EXPECT_EQ(r.ByNode(direction), want) << direction;
    for (const std::int32_t other : {0, 1, 2})
      if (other != direction)
        for (const auto& [node, values] : r.ByNode(other)) EXPECT_EQ(values, std::vector<double>{0}) << node;
  }
}

TEST(PlateLoadTransfer, ElementLoadsByCaseKind) {
  Strip s;
  // A point force of 6 at 0.75 m: by the lever rule 1.5 at mesh point 0 and 4.5 at mesh point 1.
  s.LineLoad(s.Case(1, 1), 0, 0, {6, 0, 0.75, 0});
  // A deformation without rotation: every point of the line takes Wz and no rotation.
  TDSZatStav* deformation = s.Case(2, 2);
  s.LineLoad(deformation, 1, 0, {7, 0, 0, 0});
  // A macro-element load on a self-weight case goes over, on a deformation case not.
  auto area = [&](TDSZatStav* z) {
    auto* load = new TDSZatMakroprvku();
    load->Macro = s.macro;
    load->Values[0] = 2;
    z->MacroLoads->Add(load);
  };
  area(s.Case(3, 3));
  area(deformation);
  // A temperature case goes nowhere here.
  s.LineLoad(s.Case(4, 4), 1, 0, {9, 0, 0, 0});
  Records r;
  s.m.TransferElementLoads(r.nodes, r.points, nullptr);
  std::map<std::int32_t, std::vector<std::vector<double>>> byCase;
  for (std::int32_t i = r.nodes.GetBaseIndex(); i <= r.nodes.GetLastIndex(); ++i) {
    const auto* n = static_cast<const TTmpZatUzluSite*>(r.nodes.GetItem(i));
    byCase[n->LoadCase].push_back({double(n->MeshNode), n->Values[0], n->Values[1], n->Values[2]});
  }
  EXPECT_EQ(byCase[0], (std::vector<std::vector<double>>{{0, 1.5, 0, 0}, {1, 4.5, 0, 0}}));
  EXPECT_EQ(byCase[1], (std::vector<std::vector<double>>{{0, 7, 0, 0}, {1, 7, 0, 0}, {2, 7, 0, 0}, {3, 7, 0, 0}}));
  EXPECT_EQ(byCase.count(3), 0u);
  // 2 kN/m² on three unit squares: one resultant of 2 at each centre, all in the self-weight case.
  ASSERT_EQ(r.points.GetCount(), 3);
  for (std::int32_t i = 0; i < 3; ++i) {
    const auto* p = static_cast<const TTmpZatBodu*>(r.points.GetItem(r.points.GetBaseIndex() + i));
    EXPECT_EQ(p->LoadCase, 2);
    EXPECT_EQ(p->Element, i);
    EXPECT_DOUBLE_EQ(p->X, i + 0.5);
    EXPECT_DOUBLE_EQ(p->Y, 0.5);
    EXPECT_DOUBLE_EQ(p->Values[0], 2.0);
  }
}

TEST(PlateLoadTransfer, ArcPositionsScaleToTheChordChain) {
  Strip s;
  // A quarter circle of radius 1 about the origin through mesh points at 0, 45 and 90 degrees.
  const double r = std::sqrt(0.5);
  s.m.MeshPoints.push_back({1, 0});
  s.m.MeshPoints.push_back({r, r});
  s.m.MeshPoints.push_back({0, 1});
  auto* a = static_cast<TDSStycnik*>(s.m.Nodes->GetItem(0));
  auto* b = static_cast<TDSStycnik*>(s.m.Nodes->GetItem(1));
  a->Point = {1, 0};
  b->Point = {0, 1};
  s.bottom->LineKind = kLineArc;
  s.bottom->Centre = {0, 0};
  s.bottom->Radius = 1;
  s.bottom->CounterClockwise = true;
  s.bottom->MeshPointIndices->Clear();
  for (int i = 8; i < 11; ++i) s.bottom->MeshPointIndices->Add(i);
  s.bottom->Invalidate(0);
  // A force of 6 at the arc's middle (arc length pi/4) lands on the middle mesh point; a uniform
  // load of 2 over the arc's second half (from pi/4, length pi/4) shares its chord total.
  const double quarter = std::atan(1.0);
  TDSZatStav* z = s.Case(1, 1);
  s.LineLoad(z, 0, 0, {6, 0, quarter, 0});
  s.LineLoad(z, 2, 0, {2, 0, quarter, quarter});
  Records rec;
  s.m.TransferElementLoads(rec.nodes, rec.points, nullptr);
  std::map<std::int32_t, double> sum;
  for (const auto& [node, values] : rec.ByNode(0))
    for (double v : values) sum[node] += v;
  const double chord = std::hypot(1 - r, r);
  EXPECT_NEAR(sum[8], 0.0, 1e-9);
  EXPECT_NEAR(sum[9], 6.0 + chord, 1e-9);
  EXPECT_NEAR(sum[10], chord, 1e-9);
}

TEST(PlateLoadTransfer, DeformationRotationIsNormalToTheLine) {
  Strip s;
  // A rotation of 3 about the line's normal: the line runs along +x, its normal (0, -3) turned
  // 90 degrees clockwise gives (-3, 0).
  s.LineLoad(s.Case(1, 2), 1, 0, {1, 3, 0, 0});
  Records r;
  s.m.TransferElementLoads(r.nodes, r.points, nullptr);
  ASSERT_EQ(r.nodes.GetCount(), 4);
  for (std::int32_t i = r.nodes.GetBaseIndex(); i <= r.nodes.GetLastIndex(); ++i) {
    const auto* n = static_cast<const TTmpZatUzluSite*>(r.nodes.GetItem(i));
    EXPECT_EQ(n->Values[0], 1.0);
    EXPECT_NEAR(n->Values[1], -3.0, 1e-12);
    EXPECT_NEAR(n->Values[2], 0.0, 1e-12);
  }
}

// Where a node's prescribed deformation and a line's meet, the node's holds in the directions its
// own supports hold: node 1 (mesh point 0) holds w and is given -2 mm (and 5 mrad about x, which it
// does not hold); the line through it -1 mm and a rotation of 3 about its normal ((-3, 0) about x
// and y, as above). Node 2 (mesh point 3) holds nothing of its own: the line's values stand there.
TEST(PlateLoadTransfer, NodeDeformationHoldsOverTheLineThroughIt) {
  Strip s;
  TDSZatStav* deformation = s.Case(1, 2);
  auto own = [&](std::int32_t Node, std::vector<double> Values) {
    auto load = std::make_unique<TDSZatStycniku>();
    load->Node = static_cast<TDSStycnik*>(s.m.Nodes->GetItem(s.m.Nodes->GetBaseIndex() + Node));
    for (int k = 0; k < 3; ++k) load->Values[k] = Values[static_cast<std::size_t>(k)];
    deformation->AddNodeLoad(std::move(load));
  };
  static_cast<TDSStycnik*>(s.m.Nodes->GetItem(s.m.Nodes->GetBaseIndex()))->Supports[0].SupportKind = 1;
  own(0, {-2, 5, 0});
  own(1, {-4, 0, 0});
  s.LineLoad(deformation, 1, 0, {-1, 3, 0, 0});
  Records r;
  s.m.TransferElementLoads(r.nodes, r.points, nullptr);
  std::vector<std::vector<double>> records;
  for (std::int32_t i = r.nodes.GetBaseIndex(); i <= r.nodes.GetLastIndex(); ++i) {
    const auto* n = static_cast<const TTmpZatUzluSite*>(r.nodes.GetItem(i));
    records.push_back({double(n->MeshNode), n->Values[0], n->Values[1] + 0.0, n->Values[2] + 0.0});
  }
  // The solver keeps the last value of a direction: the line's records come last.
  const std::vector<std::vector<double>> want{{0, -2, 5, 0},  {3, -4, 0, 0},  {0, -2, -3, 0},
                                              {1, -1, -3, 0}, {2, -1, -3, 0}, {3, -1, -3, 0}};
  ASSERT_EQ(records.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(records[i][k], want[i][k], 1e-12) << i << " " << k;
}

TEST(PlateLoadTransfer, FreeLoads) {
  Strip s;
  TDSZatStav* force = s.Case(3, 1);
  // Along the edge x = 1 shared by elements 0 and 1: 4 kN/m over 1 m counts once.
  auto* line = new TDSZatVolneLiniove();
  line->Start = {1, 0};
  line->End = {1, 1};
  line->Values[0] = 4;
  force->FreeLineLoads->Add(line);
  // 3 kN/m² over [0.5, 2.5] x [0.25, 0.75]: a total of 3.
  auto* area = new TDSZatVolnePlosne();
  for (const TXYPt& p : {TXYPt{0.5, 0.25}, TXYPt{2.5, 0.25}, TXYPt{2.5, 0.75}, TXYPt{0.5, 0.75}}) area->Outline->Add(p);
  area->Values[0] = 3;
  force->FreeAreaLoads->Add(area);
  auto* point = new TDSZatVolneBodove();
  point->Position = {2.2, 0.4};
  point->Values[0] = 10;
  point->Values[2] = 1;
  force->FreePointLoads->Add(point);
  Records r;
  s.m.TransferFreeLoads(nullptr, r.points, nullptr);
  EXPECT_NEAR(r.PointSum(), 4 + 3 + 10, 1e-12);
  const auto* first = static_cast<const TTmpZatBodu*>(r.points.GetItem(r.points.GetBaseIndex()));
  EXPECT_EQ(first->Element, 2);
  EXPECT_EQ(first->Values[2], 1.0);

  // A free point load outside the plate stops the transfer naming its load case.
  auto* outside = new TDSZatVolneBodove();
  outside->Position = {5, 5};
  force->FreePointLoads->Add(outside);
  Records again;
  try {
    s.m.TransferFreeLoads(nullptr, again.points, nullptr);
    FAIL() << "no error";
  } catch (const EVeltException& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("DS_Data (62)"), std::string::npos) << what;
    EXPECT_NE(what.find("Chybné zatížení v zatěžovacím stavu 3!"), std::string::npos) << what;
  }
}

struct CountingProgress : com::ComObject<CountingProgress, platesolver::IVavovVypProgress> {
  std::vector<double> cleared, reached;
  com::HRESULT ChangeText(const char16_t*) override { return com::S_OK; }
  com::HRESULT ChangeInt(std::int32_t) override { return com::S_OK; }
  com::HRESULT ClearProgress(double V) override {
    cleared.push_back(V);
    return com::S_OK;
  }
  com::HRESULT ProgressTo(double V) override {
    reached.push_back(V);
    return com::S_OK;
  }
};

TEST(PlateLoadTransfer, ProgressAfterEveryTenthLoad) {
  Strip s;
  TDSZatStav* z = s.Case(1, 1);
  for (int k = 0; k < 23; ++k) {
    auto* load = new TDSZatStycniku();
    load->Node = static_cast<TDSStycnik*>(s.m.Nodes->GetItem(k % 2));
    load->Values[0] = k;
    z->NodeLoads->Add(load);
  }
  com::ComPtr<CountingProgress> progress(new CountingProgress);
  Records r;
  s.m.TransferElementLoads(r.nodes, r.points, progress.Get());
  EXPECT_EQ(progress->cleared, std::vector<double>{23});
  EXPECT_EQ(progress->reached, (std::vector<double>{10, 20}));
  EXPECT_EQ(r.nodes.GetCount(), 23);
  // Without force cases there are no free loads to count.
  Strip none;
  none.Case(1, 3);
  com::ComPtr<CountingProgress> idle(new CountingProgress);
  none.m.TransferFreeLoads(nullptr, r.points, idle.Get());
  EXPECT_EQ(idle->cleared, std::vector<double>{0});
  EXPECT_TRUE(idle->reached.empty());
}

}  // namespace
}  // namespace velt::plate
