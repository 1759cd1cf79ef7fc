// The micropile's steel tube: its section values against the closed forms of a circular hollow
// section, its two circles for the drawing, and its stream.
#include "TubeSection.h"

#include "ComStreams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using namespace velt;
using namespace velt::editors;

TEST(TubeSection, SectionValuesAndCircles) {
  com::ComPtr<ITubeSection> tube = CreateTubeSection(108, 16);
  ASSERT_TRUE(tube);
  double D = 0, t = 0, As = 0, Is = 0;
  tube->GetDiameter(&D);
  tube->GetThickness(&t);
  tube->GetArea(&As);
  tube->GetInertia(&Is);
  EXPECT_EQ(D, 108);
  EXPECT_EQ(t, 16);
  EXPECT_NEAR(As, std::numbers::pi / 4 * (108.0 * 108 - 76.0 * 76), 1e-9);
  EXPECT_NEAR(As, 4624.4, 0.05);
  EXPECT_NEAR(Is, 5.0406e6, 50);
  std::string name;
  tube->GetName(&name);
  EXPECT_EQ(name, "TR 108 x 16");

  com::ComPtr<IGeometriePrurezu> g = tube.As<IGeometriePrurezu>();
  ASSERT_TRUE(g);
  std::int32_t count = 0, kind = 0;
  g->ElementCount(&count);
  ASSERT_EQ(count, 2);
  double x = 1, y = 1, r = 0;
  g->ElementKind(0, &kind);
  g->PartCircle(0, 0, &x, &y, &r);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(r, 54);
  g->ElementKind(1, &kind);
  g->PartCircle(1, 0, &x, &y, &r);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(r, 38);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  g->Extent(&minX, &maxX, &minY, &maxY);
  EXPECT_EQ(maxX - minX, 108);
}

TEST(TubeSection, OnlyRealTubesAreMadeOrRead) {
  EXPECT_FALSE(CreateTubeSection(108, 0));
  EXPECT_FALSE(CreateTubeSection(108, 55));
  EXPECT_FALSE(CreateTubeSection(-1, 0.5));
  EXPECT_FALSE(CreateTubeSection(std::nan(""), 1));
  EXPECT_TRUE(CreateTubeSection(100, 50));  // a full bar

  com::ComPtr<ITubeSection> tube = CreateTubeSection(89, 10);
  com::ComPtr<com::IStream> out = com::CreateMemoryStream();
  ASSERT_EQ(tube.As<com::IPersistStream>()->Save(out.Get(), true), com::S_OK);
  const std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(out.Get());
  ASSERT_EQ(bytes.size(), 16u);
  double stored[2];
  std::memcpy(stored, bytes.data(), 16);
  EXPECT_EQ(stored[0], 89);
  EXPECT_EQ(stored[1], 10);

  com::ComPtr<ITubeSection> back = CreateTubeSection(108, 16);
  ASSERT_EQ(back.As<com::IPersistStream>()->Load(com::CreateMemoryStream(bytes).Get()), com::S_OK);
  double D = 0;
  back->GetDiameter(&D);
  EXPECT_EQ(D, 89);
  // Short or impossible data is a read fault.
  EXPECT_NE(back.As<com::IPersistStream>()->Load(com::CreateMemoryStream({bytes.begin(), bytes.begin() + 12}).Get()),
            com::S_OK);
  const double thick[2] = {50, 30};
  std::vector<std::uint8_t> bad(16);
  std::memcpy(bad.data(), thick, 16);
  EXPECT_NE(back.As<com::IPersistStream>()->Load(com::CreateMemoryStream(bad).Get()), com::S_OK);
  back->GetDiameter(&D);
  EXPECT_EQ(D, 89);
}

}  // namespace
