/*
 * Builds a small square plate, meshes it through TDSData::GenerateMesh and checks what the model
 * looks like afterwards. The model has to be filled and updated first, which brings its State to
 * 1; a successful mesh raises it to 2, and a failed one must leave it at 1 with a single message.
 * One test uses the generator the model obtained for itself, another swaps in a scripted one that
 * writes chosen mesh data and returns a chosen code. The messages are read back from a Boxes
 * object that each test creates before its model.
 */
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Rastr.h"
#include "DS_Texts.h"
#include "ComObject.h"
#include "PlateMessageBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

using Boxes = MessageBoxes;

// A sorted square plate of side S with element size 1.
struct Plate {
  TDSData m;
  TDSMakroprvek* macro = nullptr;
  explicit Plate(double S) {
    RegisterPlateModelClasses();
    m.AfterConstruction();
    const TXYPt corners[] = {{0, 0}, {S, 0}, {S, S}, {0, S}};
    TDSStycnik* nodes[4];
    for (int k = 0; k < 4; ++k) {
      nodes[k] = new TDSStycnik(&m);
      nodes[k]->Number = k + 1;
      nodes[k]->Point = corners[k];
      m.Nodes->Add(nodes[k]);
    }
    macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    macro->Thickness = 0.2;
    macro->MeshSize = 1;
    for (int k = 0; k < 4; ++k) {
      auto* line = new TDSLinie(&m);
      line->Number = k + 1;
      line->StartNode = nodes[k];
      line->EndNode = nodes[(k + 1) % 4];
      m.Lines->Add(line);
      macro->BoundaryLines->Add(line);
    }
    m.MacroElements->Add(macro);
    // The update comes last, when nodes, lines and macro-element are all in the model; the tests
    // rely on State being 1 from here on.
    m.Update(1);
  }
};

// Shoelace sum over any number of points, negative for a clockwise element, so the caller takes
// the absolute value. (0, 0), (1, 0), (0, 1) gives 1 / 2 = 0.5.
double Area(const TDSData& m, const TPrvekSite& e) {
  double a = 0;
  for (std::size_t k = 0; k < e.Points.size(); ++k) {
    const TXYPt& p = m.MeshPoints[static_cast<std::size_t>(e.Points[k])];
    const TXYPt& q = m.MeshPoints[static_cast<std::size_t>(e.Points[(k + 1) % e.Points.size()])];
    a += p.X * q.Y - q.X * p.Y;
  }
  return a / 2;
}

TEST(PlateMeshing, GeneratorMeshesTheWholePlateInTheChosenElements) {
  for (const std::int32_t type : {0, 1}) {
    Boxes boxes;
    Plate p(4);
    ASSERT_TRUE(p.m.MeshGenerator) << "no generator module";
    ASSERT_EQ(p.m.State, 1);
    p.m.MeshType = type;
    // Starting at 0.5 with step 1, the points inside the 4 x 4 plate lie at 0.5, 1.5, 2.5 and 3.5
    // each way, hence 16; none exist until the mesh does.
    p.m.Raster->SetRaster({0.5, 0.5}, {1, 1}, 0);
    EXPECT_EQ(p.m.Raster->RasterPoints->GetCount(), 0);
    ASSERT_TRUE(p.m.GenerateMesh()) << (boxes.texts.empty() ? "" : boxes.texts[0]);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(p.m.State, 2);
    ASSERT_FALSE(p.m.MeshElements.empty());
    double area = 0;
    for (const TPrvekSite& e : p.m.MeshElements) {
      EXPECT_EQ(e.Points.size(), type == 0 ? 3u : 4u);
      EXPECT_EQ(e.Region, p.macro);
      // The bounds are those of the element's points.
      for (std::int32_t i : e.Points) {
        const TXYPt& q = p.m.MeshPoints[static_cast<std::size_t>(i)];
        EXPECT_TRUE(q.X >= e.Bounds.X1 && q.X <= e.Bounds.X2 && q.Y >= e.Bounds.Y1 && q.Y <= e.Bounds.Y2);
      }
      area += std::fabs(Area(p.m, e));
    }
    // The element areas must add up to 4 x 4, which a gap or an overlap in the mesh would upset.
    EXPECT_NEAR(area, 16.0, 1e-9);
    // Every node has its mesh point; the point tree finds the plate's inside; the raster's 16
    // cell centres are laid.
    for (std::int32_t i = 0; i < p.m.Nodes->GetCount(); ++i)
      EXPECT_GE(static_cast<TDSStycnik*>(p.m.Nodes->GetItem(i))->MeshPoint, 0);
    EXPECT_GE(p.m.PointTree->FindElementAt({2.1, 1.7}), 0);
    EXPECT_EQ(p.m.Raster->RasterPoints->GetCount(), 16);
  }
}

// A generator that answers a given code after doing what its test asks with the model.
struct ScriptedGenerator : com::ComObject<ScriptedGenerator, meshgen::IVelt2DGenerator> {
  std::int32_t code = 0;
  std::function<void(meshgen::I2DGenData&)> write;
  // Plain pointers that take no reference, so the model must outlive any run of this generator.
  meshgen::I2DGenData* data = nullptr;
  meshgen::I2DGenProgress* progress = nullptr;
  std::int32_t Generuj() override {
    if (write) write(*data);
    return code;
  }
  void Dump(report::IVeltVystup*) override {}
  meshgen::I2DGenData* get_Data() override { return data; }
  void put_Data(meshgen::I2DGenData* Value) override { data = Value; }
  meshgen::I2DGenProgress* get_Progress() override { return progress; }
  void put_Progress(meshgen::I2DGenProgress* Value) override { progress = Value; }
  std::int32_t get_ErrInfo1() override { return 0; }
  std::int32_t get_ErrInfo2() override { return 0; }
};

TEST(PlateMeshing, GeneratorFailuresAreReportedAndLeaveNoMesh) {
  struct Case {
    std::int32_t code;
    bool badElement;
    std::string message;
  };
  // Codes -4 and -1 have texts of their own, while -9 falls to the general text with its number.
  // The last case reports success but delivers a mesh that must still be refused.
  for (const Case& c : {Case{-4, false, "Chyba při triangulaci"}, Case{-9, false, "Chyba generování číslo -9!"},
                        Case{-1, false, "Chyba při incicializaci vnější hranice"},
                        Case{0, true, "Interní chyba generování!\r"}}) {
    Boxes boxes;
    Plate p(4);
    auto* generator = new ScriptedGenerator;
    com::ComPtr<meshgen::IVelt2DGenerator> keep(generator);
    generator->code = c.code;
    // One element pointing past the mesh points, then the generator marks the model meshed.
    generator->write = [&](meshgen::I2DGenData& d) {
      d.put_BodySite_Pocet(3);
      d.put_PrvkySite_Pocet(1);
      d.put_PrvkySite_Data_Bod1(0, 0);
      d.put_PrvkySite_Data_Bod2(0, 1);
      // Three mesh points allow indices 0 to 2, so 7 is out of range.
      d.put_PrvkySite_Data_Bod3(0, c.badElement ? 7 : 2);
      d.put_PrvkySite_Data_Bod4(0, -1);
      d.put_PrvkySite_Data_Makroprvek(0, 0);
      if (c.code == 0) d.put_Generovano(sorter2d::VARIANT_TRUE);
    };
    // The old generator is detached from the model while MeshGenerator still reaches it; the new
    // one is then given the model by hand.
    p.m.MeshGenerator->put_Data(nullptr);
    p.m.MeshGenerator = keep;
    generator->put_Data(static_cast<meshgen::I2DGenData*>(&p.m));
    // Drops whatever was shown while the plate was built, so the count below belongs to
    // GenerateMesh alone.
    boxes.texts.clear();
    EXPECT_FALSE(p.m.GenerateMesh());
    ASSERT_EQ(boxes.texts.size(), 1u) << c.code;
    EXPECT_EQ(boxes.texts[0].rfind(c.message, 0), 0u) << boxes.texts[0];
    // Even the case that had marked itself generated must end back at the sorted state, with the
    // progress pointer cleared and no raster laid.
    EXPECT_EQ(p.m.State, 1);
    EXPECT_EQ(generator->progress, nullptr);
    EXPECT_EQ(p.m.Raster->RasterPoints->GetCount(), 0);
  }
}

TEST(PlateMeshing, AnEmptyModelIsNotMeshed) {
  Boxes boxes;
  TDSData m;
  m.AfterConstruction();
  m.Update(1);
  boxes.texts.clear();
  EXPECT_FALSE(m.GenerateMesh());
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Nejsou zadány žádné styčníky ani linie!"}));
  EXPECT_TRUE(m.MeshElements.empty());
  // Only "not meshed" is required here, not a particular lower state.
  EXPECT_LT(m.State, 2);
}

}  // namespace
}  // namespace velt::plate
