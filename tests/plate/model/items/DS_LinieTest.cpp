/*
 * Checks plate lines and their beam sections: geometry of straight, arc and circular lines,
 * selection, the generator interface, stream versions and computed section properties. A line
 * caches its polyline, so tests that change its shape after reading it call Invalidate(0) before
 * asking again. Stream tests read a hand-built record, compare it with what the line writes, and
 * then resolve node and region positions against a model. Expected section values are worked out
 * beside the calls from the same dimensions. The closing test checks how a node's reaction is
 * shared among its supported lines.
 */
#include "DS_Data.h"
#include "DS_Linie.h"

#include "../PlateTestBytes.h"

#include "ComUtils.h"
#include "RtlStreams.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_test::Bytes;
constexpr double kPi = std::numbers::pi;

void Fill(TMemoryStream& s, const Bytes& b) {
  s.WriteBuffer(b.data.data(), static_cast<std::int64_t>(b.data.size()));
  s.SetPosition(0);
}

// The bytes are copied into the vector because the stream's memory ends with the function.
std::vector<std::uint8_t> Image(const TVeltObject& object) {
  TMemoryStream s;
  WriteObject(s, &object, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

// A model with builders for its nodes and lines. Line joins a line to its end nodes but does not
// enter it in their NodeLines; a test that needs that link must add it itself.
struct Fixture {
  TDSData model;
  TDSStycnik* Node(std::int32_t number, TXYPt at) {
    auto* node = new TDSStycnik(&model);
    node->Number = number;
    node->Point = at;
    model.Nodes->Add(node);
    return node;
  }
  TDSLinie* Line(TDSStycnik* a, TDSStycnik* b, std::int32_t kind = kLineStraight) {
    auto* line = new TDSLinie(&model);
    // Taken before Add, while the count is still that of the earlier lines: the first line gets 1,
    // the second 2, so number order equals insertion order.
    line->Number = model.Lines->GetCount() + 1;
    line->StartNode = a;
    line->EndNode = b;
    line->LineKind = kind;
    model.Lines->Add(line);
    return line;
  }
};

TEST(PlateLine, ShapesOfTheThreeKinds) {
  Fixture f;
  TDSStycnik* a = f.Node(1, {1, 0});
  TDSStycnik* b = f.Node(2, {0, 1});
  TDSLinie* straight = f.Line(a, b);
  const TXYPtList& s = straight->GetPolyline();
  ASSERT_EQ(s.GetCount(), 2);
  EXPECT_EQ(s.GetPoint(0).X, 1.0);
  EXPECT_EQ(s.GetPoint(1).Y, 1.0);
  EXPECT_EQ(straight->SweepAngle(), 0.0);
  EXPECT_DOUBLE_EQ(straight->Length(), std::sqrt(2.0));

  TDSLinie* arc = f.Line(a, b, kLineArc);
  // Radius 1 through (1, 0) and (0, 1) puts the centre at the origin. The default direction is
  // counterclockwise, so this is the quarter circle; its 20 segments make 21 points, and point 10
  // lies at 45 degrees.
  arc->Radius = 1;
  EXPECT_EQ(arc->GetPolyline().GetCount(), 21);  // no densification length: 20 segments
  const TXYPt mid = arc->GetPolyline().GetPoint(10);
  EXPECT_NEAR(mid.X, std::cos(kPi / 4), 1e-12);
  EXPECT_NEAR(mid.Y, std::sin(kPi / 4), 1e-12);
  EXPECT_NEAR(arc->Length(), kPi / 2, 1e-12);
  EXPECT_NEAR(arc->SweepAngle(), 90.0, 1e-12);
  // Clockwise between the same nodes: the complementary arc R (2 pi - d).
  arc->CounterClockwise = false;
  // The polyline was already built for the quarter circle; without this call the old shape would
  // be returned.
  arc->Invalidate(0);
  EXPECT_NEAR(arc->Length(), 1.5 * kPi, 1e-12);
  EXPECT_NEAR(arc->SweepAngle(), 270.0, 1e-12);
  EXPECT_NEAR(arc->GetPolyline().GetPoint(10).X, -std::cos(kPi / 4), 1e-12);
  // The polyline's length is a sum of chords, each 2 R sin(step / 2) with a step of 1.5 pi / 20.
  // That gives about 4.7015, a little under the true arc of 4.7124.
  EXPECT_NEAR(arc->PolylineLength(), 20 * 2 * std::sin(1.5 * kPi / 40), 1e-12);
  // A long densification length still gives two segments; one of 0.5 gives round(4.712/0.5) = 9.
  arc->DensifyLength = 100;
  arc->Invalidate(0);
  EXPECT_EQ(arc->GetPolyline().GetCount(), 3);
  arc->DensifyLength = 0.5;
  arc->Invalidate(0);
  EXPECT_EQ(arc->GetPolyline().GetCount(), 10);
  // The argument is checked: 0 is accepted, 1 is refused.
  EXPECT_THROW(arc->Invalidate(1), EVeltException);

  // A circle has no end nodes. Its start is given by an angle in degrees: 90 puts the first point
  // at the top, y = 3 + 0.5 = 3.5.
  TDSLinie* circle = f.Line(nullptr, nullptr, kLineCircle);
  circle->Centre = {2, 3};
  circle->Radius = 0.5;
  circle->FictitiousStart = 90;
  circle->DensifyLength = 10;
  // A length of 10 exceeds the whole circumference of about 3.14, so the minimum of three segments
  // applies; the fourth point repeats the first.
  EXPECT_EQ(circle->GetPolyline().GetCount(), 4);  // at least three segments, closed
  EXPECT_NEAR(circle->GetPolyline().GetPoint(0).Y, 3.5, 1e-12);
  EXPECT_NEAR(circle->GetPolyline().GetPoint(3).Y, 3.5, 1e-12);
  EXPECT_NEAR(circle->Length(), kPi, 1e-12);
  EXPECT_EQ(circle->SweepAngle(), 360.0);

  // An unknown kind can be stored in a line and put into the model; it is refused only when a
  // method has to choose by kind.
  TDSLinie* odd = f.Line(a, b, 7);
  EXPECT_THROW(odd->Length(), EVeltException);
  EXPECT_THROW(odd->SweepAngle(), EVeltException);
  EXPECT_THROW(odd->Describe(), EVeltException);
  EXPECT_THROW(odd->get_LineKind(), EVeltException);
  EXPECT_EQ(straight->Describe(), "1 - 2");
  // Compares only the beginning of the text, since rfind from position 0 can match nowhere else.
  EXPECT_EQ(circle->Describe().rfind("S= [", 0), 0u);
}

TEST(PlateLine, MeshedShapeFollowsTheMeshPoints) {
  Fixture f;
  TDSLinie* line = f.Line(f.Node(1, {0, 0}), f.Node(2, {4, 0}));
  // Mesh point 2 lies off the straight line on purpose: its Y of 0.1 shows later that the shape
  // came from the mesh and not from the nodes.
  f.model.MeshPoints = {{0, 0}, {4, 0}, {2, 0.1}};
  meshgen::I2DGenLinie* face = line;
  face->put_BodySite_Pocet(3);
  // The entries run along the line, not in index order: mesh point 0, then 2 in the middle, then 1
  // at the end.
  face->put_BodySite_Data(0, 0);
  face->put_BodySite_Data(1, 2);
  face->put_BodySite_Data(2, 1);
  face->put_BodySite_Data(3, 1);  // outside the list: ignored
  EXPECT_EQ(face->get_BodySite_Data(3), -1);
  EXPECT_EQ(line->GetPolyline().GetCount(), 2);  // not meshed yet
  f.model.State = 2;
  // The call two lines above cached the two-point shape, so the change of State shows only after
  // the cache is dropped.
  line->Invalidate(0);
  ASSERT_EQ(face->get_Points_Count(), 3);
  EXPECT_EQ(face->get_Points_Y(1), 0.1);
}

TEST(PlateLine, SelectionTests) {
  Fixture f;
  TDSLinie* line = f.Line(f.Node(1, {0, 0}), f.Node(2, {4, 0}));
  EXPECT_TRUE(line->HitPoint({2, 0.3}, 0.3));
  EXPECT_FALSE(line->HitPoint({2, 0.31}, 0.3));
  // The distance to the end node is 0.1, within 0.2; at 4.3 it is 0.3 and misses.
  EXPECT_TRUE(line->HitPoint({4.1, 0}, 0.2));  // beyond the end, within reach of it
  EXPECT_FALSE(line->HitPoint({4.3, 0}, 0.2));
  EXPECT_TRUE(line->HitSegment({1, -1}, {1, 1}, 0));
  EXPECT_FALSE(line->HitSegment({5, -1}, {5, 1}, 0));
  const TXYPt around[] = {{-1, -1}, {5, -1}, {5, 1}, {-1, 1}};
  EXPECT_TRUE(line->HitPolygon(around, false));
  // The polygon covers only x from 2 to 5 of a line that runs from 0 to 4. With false the whole
  // line must lie inside; with true a part is enough.
  const TXYPt half[] = {{2, -1}, {5, -1}, {5, 1}, {2, 1}};
  EXPECT_FALSE(line->HitPolygon(half, false));
  EXPECT_TRUE(line->HitPolygon(half, true));
}

TEST(PlateLine, FaceAnswersDivisionAndReferences) {
  Fixture f;
  TDSStycnik* a = f.Node(1, {0, 0});
  TDSStycnik* b = f.Node(2, {1, 0});
  TDSLinie* line = f.Line(a, b);
  auto* region = new TDSBase(&f.model);
  f.model.MacroElements->Add(region);
  f.model.Regions->Add(region);
  // The indices read below exist only after this call: nodes 1 and 2 become 0 and 1, and the
  // region becomes 0.
  f.model.RenumberItems();
  meshgen::I2DGenLinie* face = line;
  EXPECT_EQ(face->get_StartNode(), 0);
  EXPECT_EQ(face->get_EndNode(), 1);
  EXPECT_EQ(face->get_TypDeleni(), meshgen::dl_Nezadano);
  line->DensifyLength = 0.2;
  // A length alone has no effect. While Densify is off, the interface reports no division and a
  // length of 0.
  EXPECT_EQ(face->get_Zahusteni_Delka(), 0.0);
  line->Densify = true;
  EXPECT_EQ(face->get_TypDeleni(), meshgen::dl_Delkou);
  EXPECT_EQ(face->get_Zahusteni_Delka(), 0.2);
  // The division is given by length, so there is no count to report.
  EXPECT_EQ(face->get_Pocet_Dilu(), -1);
  face->put_Region1(0);
  // There is one region, so index 4 finds none and reads back as -1.
  face->put_Region2(4);
  EXPECT_EQ(line->Region1, region);
  EXPECT_EQ(face->get_Region2(), -1);
  face->put_LineTag(-2);
  EXPECT_EQ(face->get_LineTag(), -2);
  EXPECT_EQ(face->get_PositiveSense(), sorter2d::VARIANT_TRUE);
  EXPECT_FALSE(line->IsSupported());
  // A support against rotation is enough on its own; SupportW is still free.
  line->SupportFiT.SupportKind = 2;
  EXPECT_TRUE(line->IsSupported());
}

// A straight line of version 1 from node 0 to node 1 with region positions 0 and -1, mesh points
// 3 and 4, a fixed support in Z and no material or section.
Bytes LineFixture(std::int32_t kind, std::int32_t start, std::int32_t end) {
  // Only the kind and the two node positions vary; the rest is fixed, so the tests can compare
  // whole images.
  Bytes b;
  b.Head("TDSLinie").I(0).I(5).B(false).B(true).I(0).I(0);
  // The line's own version 1, the kind and node positions, then the geometry with radius 2 and
  // start angle 45, and last the region positions 0 and -1.
  b.I(1).I(kind).I(start).I(end).D(0.5).D(0.25).D(2.0).B(true).D(45.0).I(0).I(-1);
  b.B(true).D(1.0).D(0.3).Ints({3, 4}).I(1).D(0.0).I(0).D(0.0).B(false);
  for (int i = 0; i < 16; ++i) b.data.push_back(0);  // no material: the null class id
  // The class name NIL stands for an absent object, here the cross-section.
  b.S("NIL");
  return b;
}

TEST(PlateLine, StreamLayoutAndResolution) {
  TMemoryStream s;
  Fill(s, LineFixture(kLineStraight, 0, 1));
  auto line = ReadObjectAs<TDSLinie>(s, 0);
  ASSERT_TRUE(line);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(line->Number, 5);
  EXPECT_TRUE(line->Marked);
  EXPECT_EQ(line->Radius, 2.0);
  EXPECT_EQ(line->FictitiousStart, 45.0);
  EXPECT_EQ(line->DensifyLength, 0.3);
  EXPECT_EQ(line->MeshPointIndices->GetCount(), 2);
  EXPECT_EQ(line->SupportW.SupportKind, 1);
  EXPECT_FALSE(line->Material);
  EXPECT_FALSE(line->CrossSection);
  // Compared before resolution, so the line must write back the positions it read.
  EXPECT_EQ(Image(*line), LineFixture(kLineStraight, 0, 1).data);

  Fixture f;
  TDSStycnik* a = f.Node(1, {0, 0});
  TDSStycnik* b = f.Node(2, {1, 0});
  auto* region = new TDSBase(&f.model);
  f.model.MacroElements->Add(region);
  f.model.Regions->Add(region);
  line->ResolveReferences(f.model);
  EXPECT_EQ(line->StartNode, a);
  EXPECT_EQ(line->EndNode, b);
  EXPECT_EQ(line->Region1, region);
  // Position -1 means no region and is not an error, unlike the node position 9 further down.
  EXPECT_EQ(line->Region2, nullptr);
  // The model was declared after the line and is destroyed first, so the line must not keep a
  // pointer to it.
  line->Model = nullptr;

  // A circle stored with node positions comes back without nodes.
  TMemoryStream c;
  Fill(c, LineFixture(kLineCircle, 0, 1));
  auto circle = ReadObjectAs<TDSLinie>(c, 0);
  circle->ResolveReferences(f.model);
  EXPECT_EQ(circle->StartNode, nullptr);
  EXPECT_EQ(circle->EndNode, nullptr);
  circle->Model = nullptr;

  // A node position outside the list is a damaged file, refused naming the reference.
  TMemoryStream bad;
  // Two nodes allow positions 0 and 1, which is the range the message quotes.
  Fill(bad, LineFixture(kLineStraight, 0, 9));
  auto broken = ReadObjectAs<TDSLinie>(bad, 0);
  try {
    broken->ResolveReferences(f.model);
    ADD_FAILURE() << "taken";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Chyba čtení: styčník na konci linie = 9 leží mimo rozsah <0, 1>.");
  }
  broken->Model = nullptr;
}

// The section values are present in the record whether or not the beam flag is set. They have to
// be read in both cases, or the stream would not end exactly at its size; the flag only decides
// whether a section object is made.
TEST(PlateLine, VersionZeroHoldsTheSectionInline) {
  for (bool beam : {false, true}) {
    Bytes b;
    b.Head("TDSLinie").I(0).I(1).B(false).B(false).I(0).I(0);
    b.I(0).I(0).I(-1).I(-1).D(0).D(0).D(0).B(true).D(0).I(-1).I(-1);
    b.B(false).D(0).D(0).Ints({}).I(0).D(0).I(0).D(0).B(beam);
    for (int i = 0; i < 16; ++i) b.data.push_back(0);
    b.S("tram").D(2e9).D(3e9).D(4e5).D(5e5);  // mm4 and mm2
    TMemoryStream s;
    Fill(s, b);
    auto line = ReadObjectAs<TDSLinie>(s, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    if (!beam) {
      EXPECT_FALSE(line->CrossSection);
      continue;
    }
    ASSERT_TRUE(line->CrossSection);
    EXPECT_EQ(line->CrossSection->Popis, "tram");
    // No conversion takes place here, whereas a TDSDediraPrurez record of version 0 turns 1e12
    // into 1.0.
    EXPECT_EQ(line->CrossSection->It, 2e9);  // the inline values stand as stored
    EXPECT_EQ(line->CrossSection->BeamKind, 3);
  }
}

TEST(PlateBeamSection, StreamVersionsAndThePlainSectionObject) {
  TDSDediraPrurez section;
  section.Popis = "HEB 200";
  section.BeamKind = 1;
  // The nested section is written along with its owner, so reading back must restore both. Its
  // area of 7.81e-3 m2 is 78.1 cm2, which is what unit 1 returns.
  section.Section = frame::CreatePlainSection({"HEB 200", 0.2, 0.2, 0.1, 7.81e-3, 5.696e-5, 5.93e-7});
  TMemoryStream s;
  WriteObject(s, &section, 0);
  s.SetPosition(0);
  auto back = ReadObjectAs<TDSDediraPrurez>(s, 0);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->Section);
  std::string name;
  back->Section->GetNazev(&name);
  EXPECT_EQ(name, "HEB 200");
  double area = 0;
  EXPECT_EQ(back->Section->GetArea(1, &area), com::S_OK);
  EXPECT_NEAR(area, 78.1, 1e-9);  // cm2
  EXPECT_EQ(back->Section->GetArea(3, &area), com::E_INVALIDARG);

  // Version 0: the four values in mm units, then the defaults of the time.
  Bytes v0;
  v0.Head("TDSDediraPrurez").I(0).S("x").D(1e12).D(2e12).D(1e6).D(3e6);
  TMemoryStream s0;
  Fill(s0, v0);
  auto old = ReadObjectAs<TDSDediraPrurez>(s0, 0);
  // 1e12 mm4 is 1 m4 and 1e6 mm2 is 1 m2, so the four inputs come out as 1, 2, 1 and 3.
  EXPECT_DOUBLE_EQ(old->It, 1.0);
  EXPECT_DOUBLE_EQ(old->I2, 2.0);
  EXPECT_DOUBLE_EQ(old->A, 1.0);
  EXPECT_DOUBLE_EQ(old->As, 3.0);
  EXPECT_EQ(old->BeamKind, 3);
  EXPECT_EQ(old->Dim4, 0.5);
  EXPECT_EQ(old->Dim5, 0.5);
  EXPECT_FALSE(old->Section);

  Bytes v3;
  v3.Head("TDSDediraPrurez").I(3);
  TMemoryStream s3;
  Fill(s3, v3);
  EXPECT_THROW(ReadObjectAs<TDSDediraPrurez>(s3, 0), EVeltNovejsiVerzeDat);
}

TEST(PlateBeamSection, RibAndTSectionByTheParallelAxisTheorem) {
  TDSLinie line;
  // Kind 0: a b x h part on each face of a plate T thick, each at (h + T) / 2 from the mid-plane.
  TDSDediraPrurez rib;
  rib.BeamKind = 0;
  rib.Dim1 = 0.3;
  rib.Dim2 = 0.4;
  const double T = 0.2;
  // With these numbers one part is 0.12 and its arm 0.3, so I2 = 2 (0.0016 + 0.0108) = 0.0248, A =
  // 0.24 and As = 0.2.
  ComputeSection(rib, line, T, T);
  const double part = 0.3 * 0.4, arm = (0.4 + T) / 2;
  EXPECT_NEAR(rib.A, 2 * part, 1e-15);
  EXPECT_NEAR(rib.I2, 2 * (0.3 * std::pow(0.4, 3) / 12 + part * arm * arm), 1e-15);
  EXPECT_NEAR(rib.As, 5 * part / 3, 1e-15);

  // Kind 3: web 0.3 x 0.5 below a plate 0.2 thick with 1.0 of flange on each side. The flange's
  // own bending belongs to the plate, so only its parallel-axis share counts.
  TDSDediraPrurez tee;
  tee.BeamKind = 3;
  tee.Dim1 = 0.3;
  tee.Dim2 = 0.5;
  tee.Dim4 = 1.0;
  ComputeSection(tee, line, 0.2, 0.2);
  const double web = 0.3 * 0.5, flange = 2.0 * 0.2;
  // The common centroid, measured from the lower edge of the web: (0.0375 + 0.24) / 0.55, about
  // 0.5045.
  const double z = (web * 0.25 + flange * 0.6) / (web + flange);  // 0.5 + 0.2 / 2 = 0.6
  const double expected = 0.3 * std::pow(0.5, 3) / 12 + web * (0.25 - z) * (0.25 - z) + flange * (0.6 - z) * (0.6 - z);
  // A counts the web alone; the flange area only shifts the centroid and adds to I2. As is 5/6 of
  // the web width times the full height of 0.5 + 0.2.
  EXPECT_NEAR(tee.A, web, 1e-15);
  EXPECT_NEAR(tee.I2, expected, 1e-15);
  EXPECT_NEAR(tee.As, 5 * 0.3 * 0.7 / 6, 1e-15);
  // With no macro-element on side 1 that side's flange is half the web and side 2's thickness
  // counts: flange 0.15 + 1.0 wide, 0.25 thick.
  ComputeSection(tee, line, UnsetDouble(), 0.25);
  // The flange centre moves to 0.5 + 0.25 / 2 = 0.625, and the centroid to about 0.4964.
  const double flange2 = 1.15 * 0.25;
  const double z2 = (web * 0.25 + flange2 * 0.625) / (web + flange2);
  EXPECT_NEAR(tee.I2, 0.3 * std::pow(0.5, 3) / 12 + web * (0.25 - z2) * (0.25 - z2) + flange2 * (0.625 - z2) * (0.625 - z2),
              1e-15);

  TDSDediraPrurez steel;
  steel.BeamKind = 1;
  EXPECT_THROW(ComputeSection(steel, line, T, T), EVeltException);  // no section object
  steel.Section = frame::CreatePlainSection({"I", 0.2, 0.2, 0.1, 0.01, 2e-5, 3e-7});
  // Kind 1 takes its values straight from the section object, with the shear area equal to the
  // full area; the plate thickness plays no part in the results.
  ComputeSection(steel, line, T, T);
  EXPECT_EQ(steel.A, 0.01);
  EXPECT_EQ(steel.As, 0.01);
  EXPECT_EQ(steel.I2, 2e-5);
  EXPECT_EQ(steel.It, 3e-7);
  // The section object is still set, so the refusal is due to the kind alone.
  steel.BeamKind = 6;
  EXPECT_THROW(ComputeSection(steel, line, T, T), EVeltException);
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

TEST(PlateNodeReaction, SharesAmongSupportedLines) {
  TDSData m;
  auto* node = new TDSStycnik(&m);
  node->Number = 1;
  m.Nodes->Add(node);
  auto* far1 = new TDSStycnik(&m);
  far1->Number = 2;
  m.Nodes->Add(far1);
  m.MeshPoints = {{0, 0}, {1, 0}, {0, 1}, {0, 3}};
  // Enters the line both in the model and in the node's own list. The order of the mesh points
  // follows the line from its start node a to its end node b.
  auto line = [&](std::int32_t n, TDSStycnik* a, TDSStycnik* b, std::vector<std::int32_t> points, int kw, int kfi) {
    auto* l = new TDSLinie(&m);
    l->Number = n;
    l->StartNode = a;
    l->EndNode = b;
    for (std::int32_t p : points) l->MeshPointIndices->Add(p);
    l->SupportW.SupportKind = kw;
    l->SupportFiT.SupportKind = kfi;
    m.Lines->Add(l);
    node->NodeLines->Add(l);
    return l;
  };
  // The zeros must be overwritten: asked without a line, the node answers with unset values, not
  // with a share of 0.
  double w = 0, fi = 0;
  node->ReactionShare(nullptr, w, fi);
  EXPECT_TRUE(IsUnsetDouble(w));
  EXPECT_TRUE(IsUnsetDouble(fi));
  // Two supported lines whose first mesh segments are equal share the deflection half and half;
  // only the first carries the rotation.
  TDSLinie* a = line(1, node, far1, {0, 1}, 1, 2);
  // This line ends at the node, so its adjoining segment is the last one, from point 2 to point 0,
  // of length 1. The segment from 3 to 2 is 2 long, and taking it would spoil the equal shares.
  TDSLinie* b = line(2, far1, node, {3, 2, 0}, 2, 0);
  node->ReactionShare(a, w, fi);
  EXPECT_DOUBLE_EQ(w, 0.5);
  EXPECT_DOUBLE_EQ(fi, 1.0);
  node->ReactionShare(b, w, fi);
  EXPECT_DOUBLE_EQ(w, 0.5);
  EXPECT_DOUBLE_EQ(fi, 0.0);
}

}  // namespace
