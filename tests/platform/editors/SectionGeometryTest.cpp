#include "SectionGeometry.h"

#include "ComPtr.h"

#include <gtest/gtest.h>

#include <array>

using namespace velt;
using namespace velt::editors;

namespace {

std::array<double, 4> ExtentOf(IGeometriePrurezu& G) {
  std::array<double, 4> e{};
  com::OleCheck(G.Extent(&e[0], &e[1], &e[2], &e[3]));
  return e;
}

}  // namespace

TEST(SectionGeometry, ExtentCoversPointsCirclesAndTheSideAnArcBulgesTo) {
  struct Case {
    const char* name;
    std::vector<SectionPart> parts;
    std::array<double, 4> box;  // MinX, MaxX, MinY, MaxY
  };
  const std::vector<Case> cases = {
      {"rectangle", {{0, -1, -2}, {0, 3, -2}, {0, 3, 4}, {0, -1, 4}}, {-1, 3, -2, 4}},
      // From (2, 0) to (-2, 0) about the origin: counter-clockwise over the top, clockwise under.
      {"upper half disc", {{0, 2, 0}, {1, -2, 0, 0, 0, 2}}, {-2, 2, 0, 2}},
      {"lower half disc", {{0, 2, 0}, {1, -2, 0, 0, 0, -2}}, {-2, 2, -2, 0}},
      // The first part's arc starts at the last part's point (-2, 0) and runs under the origin.
      {"arc first", {{1, 2, 0, 0, 0, 2}, {0, -2, 0}}, {-2, 2, -2, 0}},
      {"circle", {{2, 1, 1, 0, 0, 0.5}}, {0.5, 1.5, 0.5, 1.5}},
  };
  for (const Case& c : cases) {
    com::ComPtr<SectionGeometry> g(new SectionGeometry);
    const auto e = g->AddElement(1);
    for (const SectionPart& p : c.parts) g->AddPart(e, p);
    const auto box = ExtentOf(*g);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], c.box[i], 1e-12) << c.name << " " << i;
  }
  com::ComPtr<SectionGeometry> empty(new SectionGeometry);
  EXPECT_EQ(ExtentOf(*empty), (std::array<double, 4>{0, 0, 0, 0}));
}

TEST(SectionGeometry, AnswersWhatWasFilledAndRefusesWhatIsNotThere) {
  com::ComPtr<SectionGeometry> g(new SectionGeometry);
  const auto e = g->AddElement(3);
  g->AddPoint(e, 1, 2);
  g->AddArc(e, 3, 4, 5, 6, -7);
  g->AddDimension(SectionDimension{2, 0, 0, 0, 4, 1.5});

  std::int32_t n = 0, kind = 0;
  double x = 0, y = 0, cx = 0, cy = 0, r = 0, f = 0;
  EXPECT_EQ(g->ElementCount(&n), com::S_OK);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(g->ElementKind(0, &kind), com::S_OK);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(g->PartCount(0, &n), com::S_OK);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(g->PartArc(0, 1, &x, &y, &cx, &cy, &r), com::S_OK);
  EXPECT_EQ((std::array<double, 5>{x, y, cx, cy, r}), (std::array<double, 5>{3, 4, 5, 6, -7}));
  EXPECT_EQ(g->Dimension(0, &kind, &x, &y, &cx, &cy, &f), com::S_OK);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(cy, 4);
  EXPECT_EQ(f, 1.5);

  // Indices out of range, a part asked for as another kind, and missing out-arguments fail, and
  // the caller's check raises them.
  EXPECT_EQ(g->ElementKind(1, &kind), com::E_INVALIDARG);
  EXPECT_EQ(g->PartKind(0, 2, &kind), com::E_INVALIDARG);
  EXPECT_EQ(g->PartPoint(0, 1, &x, &y), com::E_INVALIDARG);
  EXPECT_EQ(g->PartCircle(0, 0, &x, &y, &r), com::E_INVALIDARG);
  EXPECT_EQ(g->Dimension(-1, &kind, &x, &y, &cx, &cy, &f), com::E_INVALIDARG);
  EXPECT_EQ(g->ElementCount(nullptr), com::E_POINTER);
  try {
    com::OleCheck(g->PartPoint(0, 1, &x, &y));
    ADD_FAILURE() << "no error";
  } catch (const com::ComError& err) {
    EXPECT_EQ(err.Code(), com::E_INVALIDARG);
  }

  // The interface is found by its id.
  EXPECT_TRUE(g.As<IGeometriePrurezu>());
}
