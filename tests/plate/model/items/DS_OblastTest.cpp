/*
 * Checks macro-elements and openings: the outline joined from boundary lines, selection with inner
 * openings, the generator interface and the stream versions. An outline is built on request by
 * following the lines in number order, and is cached until a bounding line is invalidated.
 * Macro-elements and openings live in lists of their own; Combine joins them into Regions and
 * assigns the indices used by the interface. Stream tests read hand-built records and then resolve
 * the stored positions against a model.
 */
#include "DS_Data.h"
#include "DS_Oblast.h"

#include "../PlateTestBytes.h"

#include "ComUtils.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_test::Bytes;

// The rewind lets the following read start at the first byte.
void Fill(TMemoryStream& s, const Bytes& b) {
  s.WriteBuffer(b.data.data(), static_cast<std::int64_t>(b.data.size()));
  s.SetPosition(0);
}

// A model with builders for nodes, lines and regions. Line numbers are given by the caller because
// they set the order in which an outline is followed.
struct Model {
  TDSData model;
  TDSStycnik* Node(std::int32_t number, TXYPt at) {
    auto* node = new TDSStycnik(&model);
    node->Number = number;
    node->Point = at;
    model.Nodes->Add(node);
    return node;
  }
  TDSLinie* Line(std::int32_t number, TDSStycnik* a, TDSStycnik* b, std::int32_t kind = kLineStraight) {
    auto* line = new TDSLinie(&model);
    line->Number = number;
    line->StartNode = a;
    line->EndNode = b;
    line->LineKind = kind;
    model.Lines->Add(line);
    return line;
  }
  template <class R>
  R* Region(std::int32_t number, std::initializer_list<TDSLinie*> lines) {
    // The region goes into the list of its own type, chosen at compile time. It does not enter
    // Regions until Combine is called.
    auto* region = new R(&model);
    region->Number = number;
    for (TDSLinie* line : lines) region->BoundaryLines->Add(line);
    if constexpr (std::is_same_v<R, TDSMakroprvek>) model.MacroElements->Add(region);
    else model.Openings->Add(region);
    return region;
  }
  void Combine() {
    // Clearing first keeps a repeated call from entering regions twice. Macro-elements come before
    // openings, so with one of each they get indices 0 and 1; renumbering comes last because it
    // needs the finished list.
    model.Regions->Clear();
    for (auto* list : {model.MacroElements.get(), model.Openings.get()})
      for (std::int32_t i = 0; i < list->GetCount(); ++i) model.Regions->Add(list->GetItem(i));
    model.RenumberItems();
  }
};

TEST(PlateRegion, OutlineOfACircleDropsItsFirstPoint) {
  Model m;
  TDSLinie* circle = m.Line(1, nullptr, nullptr, kLineCircle);
  circle->Centre = {0, 0};
  circle->Radius = 2;
  auto* region = m.Region<TDSMakroprvek>(1, {circle});
  const THXPolygon& outline = region->GetPolygon();
  const TXYPtList& shape = circle->GetPolyline();
  // The circle's polyline is closed, with equal first and last points. Leaving out the first keeps
  // that position in the outline once.
  ASSERT_EQ(outline.GetCount(), shape.GetCount() - 1);
  EXPECT_EQ(outline.GetPoint(0).X, shape.GetPoint(1).X);
  const TXYPt last = outline.GetPoint(outline.GetLastIndex());
  EXPECT_NEAR(last.X, 2.0, 1e-12);  // the first point's position, repeated by the last
  EXPECT_NEAR(last.Y, 0.0, 1e-12);
}

TEST(PlateRegion, ThreeLinesOneReversedCloseIntoOneOutline) {
  Model m;
  TDSStycnik* a = m.Node(1, {0, 0});
  TDSStycnik* b = m.Node(2, {4, 0});
  TDSStycnik* c = m.Node(3, {0, 3});
  TDSLinie* ab = m.Line(1, a, b);
  TDSLinie* ca = m.Line(2, c, a);
  TDSLinie* cb = m.Line(3, c, b);  // stored from its far end
  auto* region = m.Region<TDSMakroprvek>(1, {cb, ca, ab});
  const THXPolygon& outline = region->GetPolygon();
  ASSERT_EQ(outline.GetCount(), 3);
  EXPECT_EQ(outline.GetPoint(0).X, 4.0);  // the second point of line 1, then along its direction
  EXPECT_EQ(outline.GetPoint(1).Y, 3.0);
  EXPECT_EQ(outline.GetPoint(2).X, 0.0);
  EXPECT_EQ(outline.GetPoint(2).Y, 0.0);
  EXPECT_NEAR(outline.Area(), 6.0, 1e-12);

  // The line's change drops the cached outline of the region it bounds.
  m.Combine();
  EXPECT_TRUE(ab->IsRegionBoundary());
  // Moving a node does not by itself refresh the shapes, so both lines that end in it are
  // invalidated. The area then grows from 4 * 3 / 2 = 6 to 8 * 3 / 2 = 12.
  b->Point = {8, 0};
  ab->Invalidate(0);
  cb->Invalidate(0);
  EXPECT_NEAR(region->GetPolygon().Area(), 12.0, 1e-12);
  EXPECT_THROW(region->DropPolygon(2), EVeltException);
}

TEST(PlateRegion, BoundariesThatDoNotClose) {
  Model m;
  TDSStycnik* a = m.Node(1, {0, 0});
  TDSStycnik* b = m.Node(2, {1, 0});
  TDSStycnik* c = m.Node(3, {1, 1});
  struct Case {
    std::vector<TDSLinie*> lines;
    int error;
  };
  TDSLinie* ab = m.Line(1, a, b);
  TDSLinie* bc = m.Line(2, b, c);
  TDSLinie* loose = m.Line(3, nullptr, c);
  for (const Case& k : {Case{{}, 8}, Case{{ab}, 7}, Case{{ab, bc}, 10}, Case{{loose, ab}, 10}}) {
    // A new region for each case starts without a cached outline. The same lines serve several
    // regions in turn, so a region's boundary list does not own them.
    TDSOtvor region(&m.model);
    for (TDSLinie* line : k.lines) region.BoundaryLines->Add(line);
    try {
      region.GetPolygon();
      ADD_FAILURE() << k.error;
    } catch (const EVeltException& e) {
      const std::string text = e.what();
      // The failures share one exception type, so the number in the text is what tells them apart.
      EXPECT_NE(text.find("DS_Data (" + std::to_string(k.error) + ")"), std::string::npos) << text;
    }
  }
  TDSOtvor region(&m.model);
  loose->Number = 0;  // now first in number order, without its start node
  region.BoundaryLines->Add(loose);
  region.BoundaryLines->Add(ab);
  EXPECT_THROW(region.GetPolygon(), EVeltException);
}

TEST(PlateRegion, PointInAnInnerOpeningIsOutsideTheMacroElement) {
  Model m;
  TDSStycnik* n[8] = {m.Node(1, {0, 0}), m.Node(2, {10, 0}), m.Node(3, {10, 10}), m.Node(4, {0, 10}),
                      m.Node(5, {4, 4}),  m.Node(6, {6, 4}),  m.Node(7, {6, 6}),   m.Node(8, {4, 6})};
  auto* macro = m.Region<TDSMakroprvek>(
      1, {m.Line(1, n[0], n[1]), m.Line(2, n[1], n[2]), m.Line(3, n[2], n[3]), m.Line(4, n[3], n[0])});
  auto* hole = m.Region<TDSOtvor>(
      1, {m.Line(5, n[4], n[5]), m.Line(6, n[5], n[6]), m.Line(7, n[6], n[7]), m.Line(8, n[7], n[4])});
  EXPECT_TRUE(macro->HitPoint({5, 5}, 0));
  // The same point (5, 5) was a hit just before; entering the opening as an inner region is what
  // takes it out.
  macro->InnerRegions->Add(hole);
  EXPECT_FALSE(macro->HitPoint({5, 5}, 0));
  EXPECT_FALSE(macro->HitPoint({4, 5}, 0));  // on the opening's edge
  EXPECT_TRUE(macro->HitPoint({2, 5}, 0));
  EXPECT_TRUE(macro->HitPoint({0, 5}, 0));   // on the own boundary
  EXPECT_TRUE(hole->HitPoint({5, 5}, 0));
  // The segment enters across the left side, whereas the next one stops at x = -1 and never
  // reaches it.
  EXPECT_TRUE(macro->HitSegment({-1, 5}, {1, 5}, 0));
  EXPECT_FALSE(macro->HitSegment({-3, 5}, {-1, 5}, 0));
  // The item lies in the polygon given.
  const TXYPt around[] = {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}};
  EXPECT_TRUE(macro->HitPolygon(around, false));
  // The polygon lies wholly within the macro-element and touches none of its boundary, so the
  // element is not enclosed by it.
  const TXYPt inside[] = {{1, 1}, {2, 1}, {2, 2}};
  EXPECT_FALSE(macro->HitPolygon(inside, false));
  const TXYPt apart[] = {{20, 20}, {21, 20}, {21, 21}};
  EXPECT_FALSE(macro->HitPolygon(apart, true));
  const TXYPt crossing[] = {{-1, -1}, {2, -1}, {2, 2}};
  EXPECT_FALSE(macro->HitPolygon(crossing, false));
  EXPECT_TRUE(macro->HitPolygon(crossing, true));
}

TEST(PlateRegion, GeneratorFacesOfMacroElementAndOpening) {
  Model m;
  // Regions without boundary lines will do here, since nothing below asks for an outline.
  auto* macro = m.Region<TDSMakroprvek>(3, {});
  auto* hole = m.Region<TDSOtvor>(4, {});
  m.Combine();
  meshgen::I2DGenOblast* mf = macro;
  meshgen::I2DGenOblast* of = hole;
  struct Case {
    std::int32_t mesh_type;
    meshgen::T2DGenTypSite site;
  } cases[] = {{0, meshgen::ts_JenTrojuhelniky}, {1, meshgen::ts_JenCtyruhelniky}, {2, meshgen::ts_Smisena}};
  for (const Case& c : cases) {
    m.model.MeshType = c.mesh_type;
    EXPECT_EQ(mf->get_TypSite(), c.site) << c.mesh_type;
  }
  m.model.MeshType = 3;
  // The mesh type is stored unchecked and refused when the macro-element has to translate it. The
  // opening does not depend on it: it answers mixed even while the value is 3.
  EXPECT_THROW(mf->get_TypSite(), EVeltException);
  EXPECT_EQ(mf->get_TypOblasti(), meshgen::to_Makroprvek);
  EXPECT_EQ(of->get_TypOblasti(), meshgen::to_Otvor);
  EXPECT_EQ(of->get_TypSite(), meshgen::ts_Smisena);
  macro->MeshSize = 0.5;
  EXPECT_EQ(mf->get_Sit_Delka(), 0.5);
  EXPECT_EQ(of->get_Sit_Delka(), 0.0);
  mf->put_VysledneSchemaSite(meshgen::so_Quad);
  EXPECT_TRUE(macro->QuadScheme);
  EXPECT_EQ(mf->get_VysledneSchemaSite(), meshgen::so_Quad);
  mf->put_PrvkySite_Pocet(2);
  mf->put_PrvkySite_Data(1, 17);
  // A count of 2 gives entries 0 and 1, so reading entry 2 returns -1.
  EXPECT_EQ(mf->get_PrvkySite_Data(1), 17);
  EXPECT_EQ(mf->get_PrvkySite_Data(2), -1);
  // An opening keeps no mesh elements: the count is accepted without error and stays 0.
  of->put_PrvkySite_Pocet(5);
  EXPECT_EQ(of->get_PrvkySite_Pocet(), 0);
  m.model.SmoothMesh = false;
  EXPECT_EQ(mf->get_Smoothing(), sorter2d::VARIANT_FALSE);
  // Regions answer their parent by index, never -2.
  mf->put_ParentRegion(1);
  EXPECT_EQ(macro->OwnerRegion, hole);
  EXPECT_EQ(mf->get_ParentRegion(), 1);
  mf->put_ParentRegion(-2);
  EXPECT_EQ(mf->get_ParentRegion(), -1);
  mf->put_InnerRegions_Count(1);
  mf->put_InnerRegions_Data(0, 1);
  EXPECT_EQ(mf->get_InnerRegions_Data(0), 1);
  std::u16string text;
  macro->GetPopis(&text);
  // The text uses the region's number, 3, and not its index, 0.
  EXPECT_EQ(text, u"makroprvek 3");
  hole->GetPopis(&text);
  EXPECT_EQ(text, u"otvor 4");
}

// A macro-element of the given version: no references, thickness 0.25, subsoil C1 5000, C2 2000.
Bytes MacroFixture(std::int32_t version) {
  Bytes b;
  b.Head("TDSMakroprvek").I(0).I(2).B(false).B(false).I(0).I(0);
  // The level common to regions: version 0, the boundary line positions 0 and 1, and four empty
  // lists.
  b.I(0).Ints({0, 1}).Ints({}).Ints({}).Ints({}).Ints({});
  b.I(version).D(1.5).Ints({4, 5, 6}).B(true).D(0.25);
  for (int i = 0; i < 16; ++i) b.data.push_back(0);
  b.B(true).D(5000).D(2000);
  // The block added in version 2 stands before the one from version 1, so the fields do not follow
  // the order of versions. Version 0 has neither block, version 1 only the second.
  if (version >= 2) b.D(30).D(0.35).D(8);
  if (version >= 1) b.D(15).D(40).D(41).D(42).D(43);
  return b;
}

TEST(PlateRegion, MacroElementStreamVersions) {
  TMemoryStream s0;
  Fill(s0, MacroFixture(0));
  auto old = ReadObjectAs<TDSMakroprvek>(s0, 0);
  ASSERT_TRUE(old);
  EXPECT_EQ(s0.GetPosition(), s0.GetSize());
  // Version 0 carries none of these values, so the reader supplies defaults: 20, 0.3 and 10, an
  // angle of 0 and covers of 30.
  EXPECT_EQ(old->Edef, 20.0);
  EXPECT_EQ(old->Nu, 0.3);
  EXPECT_EQ(old->DepthH, 10.0);
  EXPECT_EQ(old->ReinfAngle, 0.0);
  EXPECT_EQ(old->CoverTop1, 30.0);
  EXPECT_EQ(old->CoverBottom2, 30.0);
  EXPECT_EQ(old->MeshElementIndices->GetCount(), 3);
  EXPECT_EQ(old->C1, 5000.0);

  TMemoryStream s2;
  Fill(s2, MacroFixture(2));
  auto current = ReadObjectAs<TDSMakroprvek>(s2, 0);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->DepthH, 8.0);
  EXPECT_EQ(current->CoverBottom2, 43.0);
  EXPECT_TRUE(current->QuadScheme);
  TMemoryStream out;
  WriteObject(out, current.get(), 0);
  const Bytes expected = MacroFixture(2);
  // The size is asserted first because memcmp would otherwise read past the shorter buffer. Equal
  // bytes also show that the element is written as version 2.
  ASSERT_EQ(out.GetSize(), static_cast<std::int64_t>(expected.data.size()));
  EXPECT_EQ(std::memcmp(out.Memory(), expected.data.data(), expected.data.size()), 0);

  // Resolved against a model the boundary positions become its lines, sorted by number.
  Model m;
  TDSLinie* l9 = m.Line(9, nullptr, nullptr);
  TDSLinie* l3 = m.Line(3, nullptr, nullptr);
  current->ResolveReferences(m.model);
  ASSERT_EQ(current->BoundaryLines->GetCount(), 2);
  EXPECT_EQ(current->BoundaryLines->GetItem(0), l3);
  EXPECT_EQ(current->BoundaryLines->GetItem(1), l9);
  // The model is destroyed before the element, which was declared earlier, so the pointer is
  // cleared.
  current->Model = nullptr;

  Bytes newer;
  newer.Head("TDSOtvor").I(0).I(1).B(false).B(false).I(0).I(0);
  // The base and region levels are complete and valid; only the opening's own version, the final
  // 1, is too new.
  newer.I(0).Ints({}).Ints({}).Ints({}).Ints({}).Ints({}).I(1);
  TMemoryStream sn;
  Fill(sn, newer);
  EXPECT_THROW(ReadObjectAs<TDSOtvor>(sn, 0), EVeltNovejsiVerzeDat);
}

}  // namespace
