// A plate solved by the built modules in the running window: the result view draws its iso-areas
// in the colours of the scale beside it, band by band where the deflection lies; a free plate on
// subsoil under a uniform load shows w = q / C1 at every node and no moments.
#include "PlateWindowFixture.h"

#include "ComCreate.h"
#include "DS_Color.h"
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Rastr.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "DS_Options.h"
#include "DS_Oblast.h"
#include "DS_ResultLayers.h"
#include "DS_Selectors.h"
#include "DS_Settings.h"
#include "DS_ZatStav.h"
#include "GraphicsTestUtil.h"
#include "KVNumber.h"
#include "Meshvo.h"
#include "PlatvikInterfaces.h"
#include "PlateSupportedSquare.h"
#include "RCCtrls.h"
#include "RCWinGDI.h"
#include "VGLDraw.h"

#include <QThread>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <numbers>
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
    velt::test::SettleDesktops({Window->DesktopPre.get(), Window->DesktopPost.get()});
    return Window->DesktopPost->ItemCount() > 0 ? dynamic_cast<TForm_Child*>(Window->DesktopPost->Items(0)->Form())
                                                : nullptr;
  }
  // A free 4 m square plate 0.25 m thick on subsoil (C1, C2 3000 kN/m) under the uniform load Q.
  static std::unique_ptr<TDSData> FreePlateOnSubsoil(double Q, double C1) {
    SupportedSquare plate(4, 0.25, Q, 30000 / 2.6);
    for (std::int32_t i = 0; i < plate.m.Lines->GetCount(); ++i)
      static_cast<TDSLinie*>(plate.m.Lines->GetItem(i))->SupportW.SupportKind = 0;
    plate.macro->OnSubsoil = true;
    plate.macro->C1 = C1;
    plate.macro->C2 = 3;
    return plate.Release();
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
  // The view follows its area mode at once: without areas none of the bands' colours, then back.
  std::set<QRgb> bands;
  for (std::int32_t c : post->LevelColors) bands.insert(Colour(c).rgb() & 0xFFFFFFu);
  auto shows = [&](std::int32_t Mode) {
    if (Mode >= 0) view->SetAreaMode(Mode);
    QApplication::processEvents();
    // Inside the plate, away from the symbols of its nodes and lines.
    const QImage img = view->SchemaView->grab().toImage();
    const TPoint a = world->WorldToPixel({1, 1}), b = world->WorldToPixel({9, 9});
    const double r = img.devicePixelRatio();
    const std::set<QRgb> now = Colours(img.copy(QRect(QPoint(int(std::min(a.X, b.X) * r), int(std::min(a.Y, b.Y) * r)),
                                                      QPoint(int(std::max(a.X, b.X) * r), int(std::max(a.Y, b.Y) * r)))));
    std::size_t n = 0;
    for (QRgb c : bands) n += now.count(c);
    return n;
  };
  const std::size_t first = shows(-1), without = shows(0), with = shows(2);
  EXPECT_GT(first, 3u);
  EXPECT_EQ(without, 0u);
  EXPECT_EQ(with, first);

  // A print of the view, whose world carries the view's world's user value, draws the bands too.
  velt::test::ImageWorldOf<TDrawWorld> print(500, 500, 96, 96, 1);
  print.world->UserValue = world->UserValue;
  ASSERT_NE(print.world->UserValue, nullptr);
  view->GDEClient->InitializeWorld(print.world.get());
  view->GDEClient->PrintLayers(print.world.get(), print.world->GetDrawWorldRect(), true, true);
  const std::set<QRgb> printed = Colours(print.Snapshot());
  if (IsMonochromeOutput(*print.world)) {
    EXPECT_FALSE(printed.count(Colour(post->LevelColors.front()).rgb() & 0xFFFFFFu));
  } else {
    for (std::int32_t c : post->LevelColors) EXPECT_TRUE(printed.count(Colour(c).rgb() & 0xFFFFFFu)) << std::hex << c;
  }
}

TEST_F(PlateResultView, AFreePlateOnSubsoilUnderAUniformLoadSinksByQOverC1WithoutMoments) {
  // C1 in MN/m³, as the macro-element dialog shows it: 20 MN/m³ = 20 000 kN/m³.
  const double q = -10, c1 = 20;
  TForm_Child* view = Solve(FreePlateOnSubsoil(q, c1));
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
  // In the raster the same deflection, each value under its cross.
  view->SetValuesMode(2);
  view->SetQuantity(0);
  const TDSData& m = *Window->Model();
  ASSERT_TRUE(m.Raster && m.Raster->RasterPoints);
  const std::int32_t points = m.Raster->RasterPoints->GetCount();
  ASSERT_GT(points, 4);
  velt::test::ImageWorldOf<velt::test::TextPenWorld> out(100, 100, 96, 96, 0);
  const TResultDrawing d = Window->ResultDrawingOf(view->SchemaView->GetWorld());
  for (std::int32_t i = 0; i < points; ++i) DrawRasterValue(*out.world, d, i);
  ASSERT_EQ(out.world->texts.size(), static_cast<std::size_t>(points));
  for (const std::string& t : out.world->texts) EXPECT_EQ(t, expected);
}

TEST_F(PlateResultView, LineReactionDiagramsLabelTheirEndsAndInnerExtremes) {
  SupportedSquare square(6, 0.15, -10, 30000 / 2.6);
  TForm_Child* view = Solve(square.Release());
  ASSERT_NE(view, nullptr);
  view->SetReactionFlags(8);  // the pz diagram alone
  TResultDrawing d = Window->ResultDrawingOf(view->SchemaView->GetWorld());
  auto* line = static_cast<TDSLinie*>(Window->Model()->Lines->GetItem(0));
  double sumPz = 0, sumMt = 0;
  auto course = LineReactionsAlongModelLine(*Window->Model(), line->Number, *d.Results.Reactions, sumPz, sumMt);
  ASSERT_NE(course, nullptr);
  const std::int32_t n = course->GetCount();
  ASSERT_GE(n, 3);
  struct Label {
    std::string text;
    double angle;
    TTextAlign align;
  };
  struct LabelWorld : TWorld {
    using TWorld::TWorld;
    std::vector<Label> labels;
    void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
      labels.push_back({S, GetTextAngle() * 180 / std::numbers::pi, GetTextAlign()});
      TWorld::Text(P, S, Hit);
    }
  };
  std::vector<Label> written;
  auto draw = [&] {
    velt::test::ImageWorldOf<LabelWorld> out(100, 100, 96, 96, 0);
    out.world->SetMapping(TXYPt{0, 0}, 10, 1, 0);
    out.world->FixedSizes = true;
    DrawLineReaction(*out.world, d, *line);
    written = out.world->labels;
    std::vector<std::string> texts;
    for (const Label& l : written) texts.push_back(l.text);
    return texts;
  };
  // The simply supported edge carries its largest pz in the middle: the two ends and that extreme.
  std::vector<std::string> labels = draw();
  ASSERT_GE(labels.size(), 3u);
  // The first line runs along X: its labels stand across it, reading away from it from a space.
  for (const Label& l : written) {
    EXPECT_NEAR(l.angle, 90, 1e-9) << l.text;
    const bool ahead = std::stod(l.text) >= 0;
    EXPECT_EQ(l.align.Horizontal, ahead ? 0 : 2) << l.text;
    EXPECT_EQ(ahead ? l.text.front() : l.text.back(), ' ') << l.text;
  }
  auto value = [](const std::string& T) { return std::stod(T); };
  const auto* first = static_cast<const TBodPrubehuReaLin*>(course->Sample(course->GetBaseIndex()));
  const auto* last = static_cast<const TBodPrubehuReaLin*>(course->Sample(course->GetLastIndex()));
  EXPECT_NEAR(value(labels.front()), first->Pz, 1e-3);
  EXPECT_NEAR(value(labels.back()), last->Pz, 1e-3);
  // A diagram of zeros: the baseline, labelled at the first and the last point only.
  const std::vector<TReakce> zeros(d.Results.Reactions->size());
  d.Results.Reactions = &zeros;
  labels = draw();
  ASSERT_EQ(labels.size(), 2u);
  for (const std::string& t : labels) EXPECT_EQ(value(t), 0.0);
}

// A result window waiting for a pick, as the value and course windows do.
class PickWindow : public QWidget, public IResultPickWindow {
 public:
  TResultSource source;
  std::vector<std::int32_t> nodes;
  void GetResultSource(std::int32_t& Kind, std::int32_t& Number) const override {
    Kind = source.ResultKind;
    Number = source.ResultNumber;
  }
  void SetResultSource(std::int32_t Kind, std::int32_t Number) override { source = {Kind, Number}; }
  void NodePicked(std::int32_t Node) override { nodes.push_back(Node); }
};

TEST_F(PlateResultView, APickedNodeGoesToTheWaitingWindowWithTheActiveViewsSource) {
  SupportedSquare square(4, 0.15, -10, 30000 / 2.6);
  TForm_Child* view = Solve(square.Release());
  ASSERT_NE(view, nullptr);
  TCustomGDESchemaLayer* nodes = Window->GDESchema->Layers().GetLayer(kLayerStycniky);
  ASSERT_GT(nodes->UserModes().Count(), kModeVyberStycnikuHodnoty);
  TGDESchemaLayerUserMode* pick = nodes->UserModes().Items(kModeVyberStycnikuHodnoty);
  EXPECT_EQ(pick->Name(), "VyberStycnikuHodnoty");
  bool goOn = true;
  Window->PickForm = nullptr;
  EXPECT_THROW(pick->OnModeMouseClick(pick, nullptr, 2, Qt::LeftButton, {}, {}, goOn), EVeltException);
  PickWindow waiting;
  Window->PickForm = &waiting;
  pick->OnModeMouseClick(pick, nullptr, 2, Qt::LeftButton, {}, {}, goOn);
  EXPECT_FALSE(goOn);
  EXPECT_EQ(waiting.nodes, std::vector<std::int32_t>{2});
  EXPECT_EQ(waiting.source, (TResultSource{3, 1}));
  // A window with a source of its own keeps it.
  waiting.source = {1, 1};
  pick->OnModeMouseClick(pick, nullptr, 0, Qt::LeftButton, {}, {}, goOn);
  EXPECT_EQ(waiting.source, (TResultSource{1, 1}));
  Window->PickForm = nullptr;
}

}  // namespace
}  // namespace velt::plate

namespace velt::plate {
namespace {

// The values-along-a-line window of the solved free plate: along a slanted segment and along an
// edge line the settlement is q / C1 and the contact stress q at every station.
TEST_F(PlateResultView, TheLineWindowShowsQOverC1AndQAlongAnyLineOfAFreePlate) {
  // C1 in MN/m³, as the macro-element dialog shows it: 20 MN/m³ = 20 000 kN/m³.
  const double q = -10, c1 = 20;
  ASSERT_NE(Solve(FreePlateOnSubsoil(q, c1)), nullptr);
  TForm_HodnotyNaLinii* line = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount() && !line; ++i)
    line = dynamic_cast<TForm_HodnotyNaLinii*>(Window->DesktopPost->Items(i)->Form());
  ASSERT_NE(line, nullptr);
  auto values = [&] {
    std::vector<double> v;
    if (const TDoubleList* y = line->GV_Main->GraphSchema().YData())
      for (std::int32_t i = y->GetBaseIndex(); i <= y->GetLastIndex(); ++i) v.push_back(y->GetValue(i));
    return v;
  };
  line->SetResultSource(1, 1);
  line->SetSegment({0.3, 0.7}, {3.6, 3.1});
  const double w = q / (c1 * 1000) * 1000;  // mm
  std::vector<double> along = values();
  ASSERT_GE(along.size(), 4u);
  for (double v : along) EXPECT_NEAR(v, w, 1e-6 * std::abs(w));
  line->SetQuantity(11);
  for (double v : values()) EXPECT_NEAR(v, q, 1e-6 * std::abs(q));
  // Along the free edge: the same, and no line reactions are offered.
  line->SetLine(1);
  line->SetQuantity(0);
  along = values();
  ASSERT_GE(along.size(), 5u);
  for (double v : along) EXPECT_NEAR(v, w, 1e-6 * std::abs(w));
  EXPECT_FALSE(line->CX_Velicina->Items().contains(QStringLiteral("pz(lin)")));
}

}  // namespace
}  // namespace velt::plate

#include "DS_Form_HodnotaVBode.h"

#include <QRegularExpression>

namespace velt::plate {
namespace {

// The number after "Name = " in the value-at-a-point window's lines (NaN when there is none).
double PointValue(const std::vector<std::string>& Lines, const std::string& Name) {
  const QRegularExpression re(QStringLiteral("(?:^|; )%1\\s*=\\s*(-?[0-9.]+)").arg(QRegularExpression::escape(QString::fromStdString(Name))));
  for (const std::string& l : Lines)
    if (const auto m = re.match(QString::fromStdString(l)); m.hasMatch()) return m.captured(1).toDouble();
  return std::nan("");
}

// A point clicked on the result view of the solved free plate reaches the window that waits for
// it: the window takes the view's load case, lists w = q / C1 and sigma = q there and marks the
// point on the drawing.
TEST_F(PlateResultView, APointEnteredOnTheViewGoesToTheWaitingPointWindowAndIsMarked) {
  const double q = -10, c1 = 20;  // MN/m³
  TForm_Child* view = Solve(FreePlateOnSubsoil(q, c1));
  ASSERT_NE(view, nullptr);
  TForm_HodnotaVBode* point = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount() && !point; ++i)
    point = dynamic_cast<TForm_HodnotaVBode*>(Window->DesktopPost->Items(i)->Form());
  ASSERT_NE(point, nullptr);
  point->SetResultSource(0, 0);
  view->SetResultSource(1, 1);
  view->SetAreaMode(0);
  Window->MdiPost->setActiveSubWindow(view);
  QApplication::processEvents();

  // A point of the drawing's grid, where the entry's snap leaves it.
  const TXYPt at{1, 2};
  TWorld* world = view->SchemaView->GetWorld();
  const QColor marker = Colour(Window->ColorSets->ActiveColorSet().Color(TColorSettings::Vyznaceni));
  EXPECT_FALSE(test::ColourNear(view->SchemaView->grab().toImage(), *world, at, marker, 6));

  QTest::mouseClick(point->TB_EditGraficky, Qt::LeftButton);
  ASSERT_TRUE(point->TB_EditGraficky->isChecked());
  ASSERT_EQ(Window->PickForm.data(), point);
  QWidget* viewer = view->SchemaView->Viewer();
  const TPoint px = world->WorldToPixel(at);
  const QPoint click(px.X, px.Y);
  QTest::mouseMove(viewer, click);
  QMouseEvent move(QEvent::MouseMove, QPointF(click), viewer->mapToGlobal(QPointF(click)), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(viewer, &move);
  QTest::mouseClick(viewer, Qt::LeftButton, {}, click);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();

  std::int32_t kind = 0, number = 0;
  point->GetResultSource(kind, number);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(point->GetNodeNumber(), 0);
  const TXYPt got = point->GetValuePoint();
  EXPECT_NEAR(got.X, at.X, 1e-9);
  EXPECT_NEAR(got.Y, at.Y, 1e-9);
  const std::vector<std::string> lines = point->ValueLines();
  std::string said;
  for (const std::string& l : lines) said += l + "\n";
  EXPECT_NEAR(PointValue(lines, "wz"), q / (c1 * 1000) * 1000, 1e-3) << said;  // mm
  EXPECT_NEAR(PointValue(lines, "sigma"), q, 1e-2) << said;
  EXPECT_NEAR(PointValue(lines, "mx"), 0, 1e-3) << said;
  // The marker of the window's point on the view.
  TResultMarker m;
  ASSERT_TRUE(point->Marker(m));
  EXPECT_EQ(m.Number, 1);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_TRUE(test::ColourNear(view->SchemaView->grab().toImage(), *world, got, marker, 6));
  // The button up again ends the entry.
  QTest::mouseClick(point->TB_EditGraficky, Qt::LeftButton);
  EXPECT_FALSE(point->TB_EditGraficky->isChecked());
}

// In a view of the tiled result desktop the result bars keep their whole width, wrapping into rows
// as the view is narrow: the result-source drop-down shows and no bar folds behind its overflow.
TEST_F(PlateResultView, ATiledViewShowsEveryResultBarWhole) {
  SupportedSquare square(4, 0.15, -10, 30000 / 2.6);
  TForm_Child* view = Solve(square.Release());
  ASSERT_NE(view, nullptr);
  Window->MdiPost->tileSubWindows();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_LT(view->width(), 700);  // narrower than the four bars side by side
  const QRect inside = view->widget()->rect();
  int barsBottom = 0;
  for (QToolBar* bar : {view->TP_ZatPripad, view->TP_Plosne, view->TP_Reakce, view->TP_Smery}) {
    ASSERT_TRUE(bar->isVisibleTo(view)) << bar->objectName().toStdString();
    EXPECT_GE(bar->width(), bar->sizeHint().width()) << bar->objectName().toStdString();
    const QRect at(bar->mapTo(view->widget(), QPoint(0, 0)), bar->size());
    EXPECT_TRUE(inside.contains(at)) << bar->objectName().toStdString();
    barsBottom = std::max(barsBottom, at.bottom());
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
      EXPECT_FALSE(more->isVisible()) << bar->objectName().toStdString();
    }
  }
  EXPECT_TRUE(view->CX_Zatizeni->isVisible());
  EXPECT_GE(view->CX_Zatizeni->width(), view->CX_Zatizeni->minimumWidth());
  // The drawing lies below the bars' rows.
  EXPECT_GT(view->SchemaView->mapTo(view->widget(), QPoint(0, 0)).y(), barsBottom);
  EXPECT_GT(view->SchemaView->height(), 100);
}

}  // namespace
}  // namespace velt::plate
