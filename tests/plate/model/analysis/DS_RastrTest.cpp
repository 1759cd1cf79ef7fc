#include "DS_Rastr.h"

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <vector>

namespace velt::plate {
namespace {

// A meshed plate of unit squares over [X0, X0 + Nx] x [0, Ny], with nodes at its corners when
// Corners is set.
struct Plate {
  TDSData model;
  TDSMakroprvek* macro = nullptr;
  Plate(double X0, int Nx, int Ny, bool Corners) {
    RegisterPlateModelClasses();
    macro = new TDSMakroprvek(&model);
    macro->Number = 1;
    model.MacroElements->Add(macro);
    for (int i = 0; i <= Nx; ++i)
      for (int j = 0; j <= Ny; ++j) model.MeshPoints.push_back({X0 + i, static_cast<double>(j)});
    auto at = [&](int i, int j) { return i * (Ny + 1) + j; };
    for (int i = 0; i < Nx; ++i)
      for (int j = 0; j < Ny; ++j)
        model.MeshElements.push_back(
            {{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, macro, {X0 + i, double(j), X0 + i + 1, double(j + 1)}});
    if (Corners) {
      const TXYPt corners[] = {{X0, 0}, {X0 + Nx, 0}, {X0 + Nx, double(Ny)}, {X0, double(Ny)}};
      for (int k = 0; k < 4; ++k) {
        auto* node = new TDSStycnik(&model);
        node->Number = k + 1;
        node->Point = corners[k];
        model.Nodes->Add(node);
      }
    }
    model.NewPointTree();
    model.State = 2;
  }
};

std::vector<TXYPt> Points(const TDSRastr& r) {
  std::vector<TXYPt> out;
  for (std::int32_t i = 0; i < r.RasterPoints->GetCount(); ++i) out.push_back(r.RasterPoints->GetPoint(i));
  return out;
}

void ExpectPoints(const TDSRastr& r, const std::vector<TXYPt>& want) {
  const std::vector<TXYPt> got = Points(r);
  ASSERT_EQ(got.size(), want.size());
  ASSERT_EQ(r.RasterElements->GetCount(), static_cast<std::int32_t>(want.size()));
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(got[k].X, want[k].X, 1e-12) << k;
    EXPECT_NEAR(got[k].Y, want[k].Y, 1e-12) << k;
  }
}

TEST(PlateRaster, GridRunsByColumnsAndKeepsTheElementOfEachPoint) {
  Plate p(0, 3, 2, true);
  TDSRastr& r = *p.model.Raster;
  r.SetRaster({0.5, 0.5}, {1, 1}, 0);
  ExpectPoints(r, {{0.5, 0.5}, {0.5, 1.5}, {1.5, 0.5}, {1.5, 1.5}, {2.5, 0.5}, {2.5, 1.5}});
  // Element i*2 + j holds the square [i, i+1] x [j, j+1].
  for (std::int32_t k = 0; k < 6; ++k) EXPECT_EQ(r.RasterElements->GetValue(k), k) << k;

  // Turned by 90 degrees the grid's x runs along the model's y: the first column is the model's
  // row y = 0.5, walked from the largest x down.
  r.SetRaster({0.5, 0.5}, {1, 1}, 90);
  ExpectPoints(r, {{2.5, 0.5}, {1.5, 0.5}, {0.5, 0.5}, {2.5, 1.5}, {1.5, 1.5}, {0.5, 1.5}});

  // A far origin lands on the same grid; a coarser step keeps fewer points.
  r.SetRaster({100.5, -40.5}, {2, 1}, 0);
  ExpectPoints(r, {{0.5, 0.5}, {0.5, 1.5}, {2.5, 0.5}, {2.5, 1.5}});
}

TEST(PlateRaster, UnmeshedModelOrNonPositiveStepHasNoPoints) {
  Plate p(0, 3, 2, true);
  TDSRastr& r = *p.model.Raster;
  r.SetRaster({0.5, 0.5}, {1, 1}, 0);
  ASSERT_EQ(r.RasterPoints->GetCount(), 6);
  // Losing the mesh clears the raster.
  p.model.ClearMesh(true);
  EXPECT_EQ(r.RasterPoints->GetCount(), 0);
  EXPECT_EQ(r.RasterElements->GetCount(), 0);

  Plate q(0, 3, 2, true);
  q.model.Raster->SetRaster({0.5, 0.5}, {0, 1}, 0);
  EXPECT_EQ(q.model.Raster->RasterPoints->GetCount(), 0);
  // Steps of 1e-300 over a 3 by 2 plate would never be laid out.
  q.model.Raster->SetRaster({0.5, 0.5}, {1e-300, 1e-300}, 0);
  EXPECT_EQ(q.model.Raster->RasterPoints->GetCount(), 0);
  // A step lost against a far origin still ends: unit steps over the 3 by 2 plate, at most
  // 4 columns of 3 points wherever the rounding starts them.
  q.model.Raster->SetRaster({1e20, 0.5}, {1, 1}, 0);
  EXPECT_LE(q.model.Raster->RasterPoints->GetCount(), 12);
  // A 5 cm grid is laid: 60 columns inside the plate, 40 rows.
  q.model.Raster->SetRaster({0.025, 0.025}, {0.05, 0.05}, 0);
  EXPECT_EQ(q.model.Raster->RasterPoints->GetCount(), 2400);
}

TEST(PlateRaster, CircleWidensTheBoxWithoutNodes) {
  // Squares over [1, 3] x [0, 2], no nodes; a circle of radius 1 about (2, 1) covers them.
  Plate p(1, 2, 2, false);
  TDSRastr& r = *p.model.Raster;
  r.SetRaster({0.25, 0.25}, {0.5, 0.5}, 0);
  EXPECT_EQ(r.RasterPoints->GetCount(), 0);
  auto* circle = new TDSLinie(&p.model);
  circle->Number = 1;
  circle->LineKind = kLineCircle;
  circle->Centre = {2, 1};
  circle->Radius = 1;
  p.model.Lines->Add(circle);
  r.Regenerate();
  EXPECT_EQ(r.RasterPoints->GetCount(), 16);
  EXPECT_EQ(r.RasterPoints->GetPoint(0).X, 1.25);
  EXPECT_EQ(r.RasterPoints->GetPoint(0).Y, 0.25);
}

TEST(PlateRaster, StreamKeepsSettingsAndPoints) {
  Plate p(0, 3, 2, true);
  p.model.Raster->SetRaster({0.5, 0.25}, {1, 0.5}, 30);
  TMemoryStream s;
  WriteObject(s, p.model.Raster.get(), 0);
  s.SetPosition(0);
  const std::unique_ptr<TVeltObject> read = ReadObject(s, 0);
  auto* loaded = dynamic_cast<TDSRastr*>(read.get());
  ASSERT_TRUE(loaded);
  const TDSRastr& back = *loaded;
  EXPECT_EQ(back.Origin.Y, 0.25);
  EXPECT_EQ(back.Spacing.Y, 0.5);
  EXPECT_EQ(back.Angle, 30.0);
  EXPECT_EQ(Points(back).size(), Points(*p.model.Raster).size());
  EXPECT_EQ(back.RasterElements->GetCount(), p.model.Raster->RasterElements->GetCount());
}

}  // namespace
}  // namespace velt::plate
