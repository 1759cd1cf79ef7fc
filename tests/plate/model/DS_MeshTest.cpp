/*
 * Checks how a mesh goes into a stream and back, using hand-built byte images for old layouts and
 * a WriteMesh and ReadMesh round trip for the current one. Fill loads an image into the memory
 * stream a reader then consumes. The last argument of ReadMesh selects the layout: 11 keeps the
 * elements, 2 reads past them.
 */
#include "DS_Data.h"
#include "DS_Mesh.h"
#include "DS_Oblast.h"

#include "PlateTestBytes.h"

#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_test::Bytes;

// Writing leaves the position at the end, so it returns to 0 for the reader.
void Fill(TMemoryStream& s, const Bytes& b) {
  s.WriteBuffer(b.data.data(), static_cast<std::int64_t>(b.data.size()));
  s.SetPosition(0);
}

TEST(PlateMesh, LegacyElementOfVersionZeroKeepsItsFourEntries) {
  Bytes b;
  b.Head("TPrvekSite").I(0).I(3).I(5).I(7).I(-1).I(3).D(0).D(2).D(1).D(0).I(0).I(4);
  TMemoryStream s;
  Fill(s, b);
  auto e = ReadObjectAs<legacy::TPrvekSite>(s, 0);
  ASSERT_TRUE(e);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(e->Entries, (std::vector<std::int32_t>{3, 5, 7, -1}));
  EXPECT_EQ(e->RegionIndex, 4);
  EXPECT_EQ(e->Bounds.X2, 1.0);  // stored smallest x, largest y, largest x, smallest y
  EXPECT_EQ(e->Bounds.Y2, 2.0);
}

TEST(PlateMesh, ElementsStreamWithTheirMacroElementPosition) {
  TDSData model;
  auto* macro = new TDSMakroprvek(&model);
  model.MacroElements->Add(macro);
  model.MeshPoints = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  model.MeshElements.push_back({{0, 1, 2, 3}, macro, {0, 0, 1, 1}});
  model.MeshElements.push_back({{0, 2, 3}, nullptr, {0, 0, 1, 1}});
  TMemoryStream s;
  WriteMesh(s, model);
  // An element takes a corner count, 4 bytes a corner, a macro-element position and four doubles
  // of bounds: 56 bytes for the quad, 52 for the triangle, 180 in all.
  EXPECT_EQ(s.GetSize(), 4 + 4 * 16 + 4 + (4 + 16 + 4 + 32) + (4 + 12 + 4 + 32));
  s.SetPosition(0);
  TDSData back;
  // Elements store a position in this list, so it must be filled before ReadMesh.
  back.MacroElements->Add(new TDSMakroprvek(&back));
  ReadMesh(s, back, 11);
  ASSERT_EQ(back.MeshElements.size(), 2u);
  EXPECT_EQ(back.MeshElements[0].Region, back.MacroElements->GetItem(0));
  EXPECT_EQ(back.MeshElements[1].Region, nullptr);
  EXPECT_EQ(back.MeshElements[1].Points.size(), 3u);
  EXPECT_EQ(back.MeshElements[0].Bounds.Y2, 1.0);
  EXPECT_EQ(back.MeshPoints[2].Y, 1.0);

  // A count the stream cannot hold and a macro-element that does not exist are refused.
  Bytes huge;
  // 2^30 points of 16 bytes would need 16 GiB, while the stream ends right after the count.
  huge.I(1 << 30);
  TMemoryStream h;
  Fill(h, huge);
  EXPECT_THROW(ReadMesh(h, back, 11), EReadError);
  Bytes stray;
  stray.I(0).I(1).I(3).I(0).I(1).I(2).I(5).D(0).D(0).D(0).D(0);
  TMemoryStream st;
  Fill(st, stray);
  EXPECT_THROW(ReadMesh(st, back, 11), EReadError);
}

TEST(PlateMesh, OldStreamsDropTheirElementList) {
  Bytes b;
  b.I(1).D(0.5).D(0.5);
  b.Head("TWRCollection").I(0).I(1).I(1);
  b.Head("TPrvekSite").I(1).I(3).I(0).I(0).I(0).D(0).D(0).D(0).D(0).I(0).I(0);
  b.I(0);
  TMemoryStream s;
  Fill(s, b);
  TDSData model;
  // The dropped list must still be consumed to its last byte, or data after the mesh would be read
  // from the wrong place.
  ReadMesh(s, model, 2);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(model.MeshPoints.size(), 1u);
  EXPECT_TRUE(model.MeshElements.empty());
}

}  // namespace
