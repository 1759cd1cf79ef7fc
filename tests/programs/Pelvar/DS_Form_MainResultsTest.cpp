// A plate solved by the built modules in the running window: the result view draws its iso-areas
// in the colours of the scale beside it, band by band where the deflection lies; a free plate on
// subsoil under a uniform load shows w = q / C1 at every node and no moments.
#include "PlateWindowFixture.h"

#include "ComCreate.h"
#include "DS_Color.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Options.h"
#include "DS_Oblast.h"
#include "DS_ResultLayers.h"
#include "DS_Settings.h"
#include "DS_ZatStav.h"
#include "GraphicsTestUtil.h"
#include "KVNumber.h"
#include "Meshvo.h"
#include "PlatvikInterfaces.h"
#include "PlateSupportedSquare.h"
#include "RCWinGDI.h"

#include <QThread>

#include <cmath>
#include <set>
#include <string>

namespace velt::plate {
namespace {

class PlateResultView : public test::TPlateWindowInputTest {
 protected:
  void SetUp() override {
    test::TPlateWindowInputTest::SetUp();
    // The window's registry of its own knows the built modules too.
    const std::string bin = VELT_BIN_DIR;
    EXPECT_EQ(com::RegisterInprocServer(meshgen::CLSID_Velt2DGenerator(), bin + "/libMeshvo.so", "generator",
                                        "Meshvo.Velt2DGenerator.1", "Apartment"),
              com::S_OK);
    EXPECT_EQ(com::RegisterInprocServer(platesolver::CLSID_VeltVavov(), bin + "/libPlatvik.so", "solver",
                                        "Platvik.VeltVavov.1", "Apartment"),
              com::S_OK);
  }
  // The model in the window, its analysis by the window's command, the result view.
  TForm_Child* Solve(std::unique_ptr<TDSData> Model) {
    Answer = mrYes;
    Window->SetProcessorMode(0);
    Window->ClearDesktopsAndSettings();
    Window->SetModel(std::move(Model));
    Window->ResetDesktopsAndSettings();
    Window->SetProcessorMode(1);
    // The before-analysis dialog confirmed as it stands.
    Window->PredVypoctemDialog = [] { return true; };
    Window->VypocetExecute();
    std::string said;
    for (const std::string& m : Messages) said += m + "\n";
    EXPECT_EQ(Window->Model()->State, 3) << said;
    EXPECT_EQ(Window->ProcessorMode, 2);
    for (int i = 0; i < 5; ++i) {
      QApplication::processEvents();
      QThread::msleep(30);
    }
    return Window->DesktopPost->ItemCount() > 0 ? dynamic_cast<TForm_Child*>(Window->DesktopPost->Items(0)->Form())
                                                : nullptr;
  }
  static QColor Colour(std::int32_t C) { return ColorToQColor(static_cast<TColor>(C)); }
  static std::set<QRgb> Colours(const QImage& Shot) {
    std::set<QRgb> s;
    for (int y = 0; y < Shot.height(); ++y)
      for (int x = 0; x < Shot.width(); ++x) s.insert(Shot.pixel(x, y) & 0xFFFFFFu);
    return s;
  }
};

TEST_F(PlateResultView, IsoAreasOfASolvedPlateHoldTheScalesColoursWhereTheDeflectionLies) {
  SupportedSquare square(10, 0.1, -10, 30000 / 2.6);
  TForm_Child* view = Solve(square.Release());
  ASSERT_NE(view, nullptr);
  TItem_Post* post = view->PostItem();
  ASSERT_NE(post, nullptr);
  // The first view shows the combination's extreme results, the deflection as iso-areas.
  EXPECT_EQ(post->Settings->ResultKind, 3);
  EXPECT_EQ(post->Settings->Velicina, 0);
  EXPECT_EQ(post->Settings->Plosne, 2);
  ASSERT_GE(post->Levels.size(), 3u);
  ASSERT_EQ(post->LevelColors.size(), post->Levels.size() - 1);

  const QImage shot = view->SchemaView->grab().toImage();
  const QImage scale = view->StaticSchemaSkalaView->grab().toImage();
  // A picture of the view for a look, where the run asks for one.
  if (const char* keep = std::getenv("VELT_RESULT_VIEW_SHOT")) shot.save(QString::fromUtf8(keep));
  const std::set<QRgb> drawn = Colours(shot), legend = Colours(scale);
  // Every band's colour is on the drawing and on the scale.
  for (std::int32_t c : post->LevelColors) {
    EXPECT_TRUE(drawn.count(Colour(c).rgb() & 0xFFFFFFu)) << std::hex << c;
    EXPECT_TRUE(legend.count(Colour(c).rgb() & 0xFFFFFFu)) << std::hex << c;
  }
  // At each node well inside a band, the band's colour.
  const TDSData& m = *Window->Model();
  const auto& w = static_cast<const TDSKombinace*>(m.Combinations->GetKombinace(0))->Extreme.NodeDeformations;
  ASSERT_EQ(w.size(), m.MeshPoints.size());
  TWorld* world = view->SchemaView->GetWorld();
  int checked = 0;
  for (std::size_t n = 0; n < m.MeshPoints.size(); ++n) {
    const TXYPt p = m.MeshPoints[n];
    if (p.X < 0.5 || p.X > 9.5 || p.Y < 0.5 || p.Y > 9.5) continue;  // away from the edges' symbols
    const double v = w[n].V[0];
    for (std::size_t i = 0; i + 1 < post->Levels.size(); ++i) {
      const double lo = post->Levels[i]->Hodnota, hi = post->Levels[i + 1]->Hodnota, margin = (hi - lo) * 0.1;
      if (v > lo + margin && v < hi - margin) {
        EXPECT_TRUE(test::ColourNear(shot, *world, p, Colour(post->LevelColors[i]), 2))
            << p.X << " " << p.Y << " band " << i;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 10);
}

TEST_F(PlateResultView, AFreePlateOnSubsoilUnderAUniformLoadSinksByQOverC1WithoutMoments) {
  // C1 in MN/m³, as the macro-element dialog shows it: 20 MN/m³ = 20 000 kN/m³.
  const double q = -10, c1 = 20;
  SupportedSquare plate(4, 0.25, q, 30000 / 2.6);
  for (std::int32_t i = 0; i < plate.m.Lines->GetCount(); ++i)
    static_cast<TDSLinie*>(plate.m.Lines->GetItem(i))->SupportW.SupportKind = 0;
  plate.macro->OnSubsoil = true;
  plate.macro->C1 = c1;
  plate.macro->C2 = 3;
  TForm_Child* view = Solve(plate.Release());
  ASSERT_NE(view, nullptr);
  TItem_Post* post = view->PostItem();
  ASSERT_NE(post, nullptr);
  view->SetValuesMode(1);
  view->SetAreaMode(0);
  auto texts = [&](std::int32_t Quantity) {
    view->SetQuantity(Quantity);
    velt::test::ImageWorldOf<velt::test::TextPenWorld> out(100, 100, 96, 96, 0);
    const TResultDrawing d = Window->ResultDrawingOf(view->SchemaView->GetWorld());
    for (std::size_t n = 0; n < Window->Model()->MeshPoints.size(); ++n)
      DrawNodeValue(*out.world, d, static_cast<std::int32_t>(n));
    return out.world->texts;
  };
  // The deflection in millimetres at every node.
  const std::vector<std::string> w = texts(0);
  ASSERT_EQ(w.size(), Window->Model()->MeshPoints.size());
  const std::string expected = FormatFloatValue(post->ValueFormat.Get(), true, q / (c1 * 1000) * 1000);
  for (const std::string& t : w) EXPECT_EQ(t, expected);
  // mx, my and mxy vanish.
  for (std::int32_t quantity : {3, 4, 5})
    for (const std::string& t : texts(quantity)) EXPECT_NEAR(std::stod(t), 0.0, 1e-6) << quantity << " " << t;
}

}  // namespace
}  // namespace velt::plate
