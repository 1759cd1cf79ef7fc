// The pile program's main window: its eleven modes and their layers, the analyses that open only
// with a foundation load, which layers each of the two views shows, the caption, and the ".qpi"
// data file.

#include "GDEAdmin.h"
#include "GraphicsTestUtil.h"
#include "GDESchem.h"
#include "OldReals.h"
#include "OrdinaryUser.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "QLZ_Material.h"
#include "ReportUi.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "RCPrintDlg.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "SEDZ_Zatizeni.h"
#include "TormelWindow.h"
#include "VGLViewD.h"
#include "../../WindowOutputCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& Name, const std::string& Data) { std::ofstream(Name, std::ios::binary) << Data; }

// The layers a view of the window shows (its client's local attributes keep laVisible).
std::vector<TCustomGDESchemaLayer*> Shown(TForm_Main& F, TGDEClient* Client) {
  std::vector<TCustomGDESchemaLayer*> out;
  TGDESchemaLayers& layers = F.GDESchema->Layers();
  for (std::int32_t i = 0; i < layers.Count(); ++i) {
    TLayerAttributes a = laVisible | laPrintable;
    Client->OnLocalGetLocalAttributes(nullptr, i, a);
    if (a & laVisible) out.push_back(layers.GetLayer(i));
  }
  return out;
}

TEST(PilotaMainWindow, EveryModeBringsItsFrameAndActivatesItsLayers) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.CurrentMode(), kModeProfil);
  EXPECT_EQ(f.ModeCount(), kModeCount);
  EXPECT_EQ(f.FrameWidth, 864);
  EXPECT_EQ(f.FrameHeight, 264);
  w.AssignClay();
  w.AddLoad(1000);
  struct Row {
    std::int32_t Mode;
    std::function<bool(QWidget*)> IsFrame;
    std::vector<TQelLayer*> Active;
  };
  const std::vector<Row> rows = {
      {kModeDesktop, [](QWidget* q) { return dynamic_cast<TSubForm_NastaveniKresby*>(q); }, {}},
      {kModeZeminy, [](QWidget* q) { return dynamic_cast<TSubForm_Zeminy*>(q); }, {}},
      {kModePrirazeni, [](QWidget* q) { return dynamic_cast<TSubForm_Prirazeni1D*>(q); }, {f.LayerPrirazeni, f.LayerProfil}},
      {kModeZatizeni, [](QWidget* q) { return dynamic_cast<TSubForm_SedZatizeni*>(q); }, {f.LayerZatizeni}},
      {kModeGeometrie, [](QWidget* q) { return dynamic_cast<TSubForm_Pilota_Geometrie*>(q); }, {f.LayerGeometrie}},
      {kModeMaterial, [](QWidget* q) { return dynamic_cast<TSubForm_Material*>(q); }, {}},
      {kModeVoda, [](QWidget* q) { return dynamic_cast<TSubForm_SED_Voda*>(q); }, {f.LayerVoda}},
      {kModeSvislaUnos, [](QWidget* q) { return dynamic_cast<TSubForm_SvislaUnos*>(q); }, {f.LayerSvislaUnos}},
      {kModeProfil, [](QWidget* q) { return dynamic_cast<TSubForm_Profil1D*>(q); }, {f.LayerProfil, f.LayerPrirazeni}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode);
    w.Button(row.Mode)->click();
    ASSERT_EQ(f.CurrentMode(), row.Mode);
    EXPECT_TRUE(row.IsFrame(f.CurrentFrame()));
    EXPECT_TRUE(w.Button(row.Mode)->isChecked());
    // Every layer draws its full detail in the desktop mode alone.
    EXPECT_EQ(KreslitZadani, row.Mode == kModeDesktop);
    TGDESchemaLayers& layers = f.GDESchema->Layers();
    for (std::int32_t i = 0; i < layers.Count(); ++i) {
      auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
      if (!layer) continue;
      const auto at = std::find(row.Active.begin(), row.Active.end(), layer);
      EXPECT_EQ(layer->Active(), at != row.Active.end()) << "layer " << i;
      EXPECT_EQ(bool(layer->Attributes() & laMouseButton), at == row.Active.begin() && at != row.Active.end())
          << "layer " << i;
    }
  }
  // The frames and their layers know each other while the mode is shown, and only then.
  w.Button(kModeGeometrie)->click();
  EXPECT_EQ(f.LayerGeometrie->Frame, f.CurrentFrame());
  EXPECT_EQ(f.LayerSvislaUnos->Frame, nullptr);
  EXPECT_EQ(f.LayerSvislaUnosVystup->Frame, nullptr);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(PilotaMainWindow, AnAnalysisWithoutALoadOpensTheLoadModeInstead) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  for (std::int32_t mode : {kModeSvislaUnos, kModeVodorUnos, kModeMKP}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    w.Button(kModeProfil)->click();
    w.Button(mode)->click();
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné zatížení.\nOpravte zadání!"});
    EXPECT_EQ(f.CurrentMode(), kModeZatizeni);
    EXPECT_TRUE(w.Button(kModeZatizeni)->isChecked());
    EXPECT_FALSE(w.Button(mode)->isChecked());
  }
  EXPECT_EQ(w.Stage().GetSvislaUnos().GetCount(), 0);
}

TEST(PilotaMainWindow, AnInvalidVisibleEditKeepsItsFrameAndButton) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Button(kModeGeometrie)->click();
  auto* frame = dynamic_cast<TSubForm_Pilota_Geometrie*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  // The length may not reach the head's projection (1 m).
  frame->FE_DelkaZivira->setText(QStringLiteral("0.5"));
  w.Button(kModeMaterial)->click();
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  EXPECT_EQ(f.CurrentFrame(), frame);
  EXPECT_TRUE(w.Button(kModeGeometrie)->isChecked());
  EXPECT_FALSE(w.Button(kModeMaterial)->isChecked());
  EXPECT_EQ(w.Doc().GetGeometrie().DelkaZivira, 8.0);
}

// The default pile (L 8, d 1.3, head 1 m above a finished ground 2 m deep) in the one clay: the
// base 1.15 A (gamma D + 1.2 c/2 (pi + 2)) and the shaft pi d c/2 over the layers 2-3, 3-4, 4-5 and
// 5-8.675 m with gamma_R2 1.3, 1.2, 1.1 and 1.0.
TEST(PilotaMainWindow, TheVerticalModeMakesTheFirstRecordAndShowsItBesideTheInput) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.AddLoad(1000);
  w.Doc().SetModified(false);
  w.Button(kModeSvislaUnos)->click();
  ASSERT_EQ(f.CurrentMode(), kModeSvislaUnos);
  auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(w.Stage().GetSvislaUnos().GetCount(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->count(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  TPilota_SvislaUnos* record = frame->CurrentRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Koef_k, 1.0);
  EXPECT_EQ(record->TypBet, 0);
  EXPECT_EQ(record->ZatezStav, 0);
  EXPECT_TRUE(w.Doc().GetModified());
  const double pi = std::acos(-1.0);
  const double base = 1.15 * pi * 1.3 * 1.3 / 4 * (20 * 7 + 1.2 * 25 * (pi + 2));
  const double shaft = pi * 1.3 * 25 * (1 / 1.3 + 1 / 1.2 + 1 / 1.1 + 3.675 / 1.0);
  EXPECT_NEAR(record->Uvd, base + shaft, 1e-9 * record->Uvd);
  EXPECT_NEAR(record->Uvd, 1080.81, 0.005);
  // The verdict is in the result layer's lines.
  std::int32_t lines = 0;
  frame->VystupLayer->Lines->GetCount(&lines);
  EXPECT_GT(lines, 0);

  // The input view shows the pile of the analysis alone, the result view its result alone.
  EXPECT_TRUE(f.SchemaViewVysledky->isVisibleTo(&f));
  EXPECT_EQ(Shown(f, f.GDEClient), std::vector<TCustomGDESchemaLayer*>{f.LayerSvislaUnos});
  EXPECT_EQ(Shown(f, f.GDEClientVysledky), std::vector<TCustomGDESchemaLayer*>{f.LayerSvislaUnosVystup});
  EXPECT_EQ(f.LayerSvislaUnos->GetItemCount(), 1);
  EXPECT_EQ(f.LayerSvislaUnosVystup->GetItemCount(), 1);

  // Another mode: the analysis layers go from the input view and the result view is empty.
  w.Button(kModeGeometrie)->click();
  EXPECT_FALSE(f.SchemaViewVysledky->isVisibleTo(&f));
  const auto input = Shown(f, f.GDEClient);
  EXPECT_EQ(std::count(input.begin(), input.end(), f.LayerSvislaUnos), 0);
  EXPECT_EQ(std::count(input.begin(), input.end(), f.LayerGeometrie), 1);
  EXPECT_TRUE(Shown(f, f.GDEClientVysledky).empty());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The print caption of kind 3 names the load the shown record is computed for; the picture copy
// of the vertical mode holds both views one above the other, 160 mm wide.
TEST(PilotaMainWindow, TheVerticalModeNamesItsLoadInThePrintCaptionAndCopiesBothViews) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.AddLoad(1000, "Stálé");
  w.AddLoad(800, "Vítr");
  std::string text = "x";
  EXPECT_EQ(f.GetPrintText(3, 0, &text), com::S_OK);
  EXPECT_EQ(text, "");  // no analysis frame shown
  w.Button(kModeSvislaUnos)->click();
  auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  TPilota_SvislaUnos* record = frame->CurrentRecord();
  ASSERT_NE(record, nullptr);
  struct Case {
    std::int32_t Reference, Index;
    std::string Expected;
  };
  for (const Case& c : {Case{0, 0, "Výpočet proveden s automatickým výběrem nejnepříznivějších ZS."},
                        Case{2, 0, "Výpočet proveden pro zatěžovací stav číslo 2.(Vítr)"},
                        Case{1, 0, "Výpočet proveden pro zatěžovací stav číslo 1.(Stálé)"},
                        Case{1, 1, ""}, Case{-1, 0, ""}}) {
    record->ZatezStav = c.Reference;
    EXPECT_EQ(f.GetPrintText(3, c.Index, &text), com::S_OK);
    EXPECT_EQ(text, c.Expected) << c.Reference << " " << c.Index;
  }
  EXPECT_EQ(f.GetPrintText(2, 0, &text), com::S_OK);
  EXPECT_EQ(text, "");
  EXPECT_EQ(f.GetPrintText(3, 0, nullptr), com::E_POINTER);

  const auto copied = [&] {
    QGuiApplication::clipboard()->clear();
    f.CopyImageExecute();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString svg = mime ? QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml"))) : QString();
    static const QRegularExpression size(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)"[^>]*\sheight="([^"]*)")re"));
    const QRegularExpressionMatch m = size.match(svg);
    return std::make_pair(m.captured(1).chopped(2).toDouble(), m.captured(2).chopped(2).toDouble());
  };
  // 160 mm wide, each view by its own proportions; all shrunk alike past 240 mm of height.
  const auto expected = [](std::vector<QWidget*> Views) {
    double h = 0;
    for (QWidget* v : Views) h += 160.0 * v->height() / v->width();
    const double f = h > 240 ? 240 / h : 1.0;
    return std::make_pair(160 * f, h * f);
  };
  const auto both = copied();
  const auto want = expected({f.SchemaView, f.SchemaViewVysledky});
  EXPECT_NEAR(both.first, want.first, 0.02);
  EXPECT_NEAR(both.second, want.second, 0.03);
  w.Button(kModeGeometrie)->click();
  const auto input = copied();
  const auto alone = expected({f.SchemaView});
  EXPECT_NEAR(input.first, alone.first, 0.02);
  EXPECT_NEAR(input.second, alone.second, 0.03);
  EXPECT_NE(input.second, both.second);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A world on an image that notes the lines and texts drawn, in world coordinates.
class TRecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct TText {
    TXYPt At;
    std::string Text;
  };
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    Lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B)});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    Texts.push_back({ResolveWorldPt(P), S});
    TWorld::Text(P, S, Hit);
  }
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    Polygons.push_back(ResolveWorldPts(*this, Points.Items()));
    TWorld::Polygon(Flags, Points, Hit);
  }
  std::vector<std::vector<TXYPt>> Polygons;
  const TText* Find(const std::string& S) const {
    for (const TText& t : Texts)
      if (t.Text == S) return &t;
    return nullptr;
  }
  std::vector<std::pair<TXYPt, TXYPt>> Lines;
  std::vector<TText> Texts;
};

// The limit curve fills the results view: the load labels at fifths of Qpu along the top, the
// settlement labels 5 to 25 mm down the left side, the curve's last point in the bottom-right
// corner, for views of any size.
TEST(PilotaMainWindow, TheLimitCurvesLabelsStandAtFifthsWhateverTheViewsSize) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.AddLoad(1000);
  w.Button(kModeSvislaUnos)->click();
  auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  TPilota_SvislaUnos& r = *frame->CurrentRecord();
  // A curve of the limit method as its analysis leaves it: 41 points from (0, 0) to (Qpu, 25 mm).
  r.TypVypoctu = TPilota_SvislaUnos::kZatezovaciKrivka;
  r.Vysledek = 2;
  r.Qpu = 1234.5;
  for (std::int32_t k = 0; k < TPilota_SvislaUnos::kBodyKrivky; ++k) {
    r.KrivkaS[k] = 0.625 * k;
    r.KrivkaR[k] = r.Qpu * std::sqrt(k / 40.0);
  }
  r.Qyu = 600, r.sy = 5, r.Qbu = 300;
  // i Qpu / 5 with one decimal, worked by hand.
  const char* loads[5] = {"246.9", "493.8", "740.7", "987.6", "1234.5"};
  const char* settlements[5] = {"5.0", "10.0", "15.0", "20.0", "25.0"};
  for (const auto& [width, height] : {std::pair{400, 300}, std::pair{900, 200}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    test::ImageWorldOf<TRecordingWorld> sheet(width, height);
    sheet.PixelMapping();
    TRecordingWorld& world = *sheet.world;
    f.LayerSvislaUnosVystup->ItemDraw(&world, 0, world.GetWorldRect());
    const TXYRect area = world.GetWorldRect();
    const double L = area.X1, T = area.Y1, R = area.X2, Bo = area.Y2;
    for (int i = 1; i <= 5; ++i) {
      const TRecordingWorld::TText* load = world.Find(loads[i - 1]);
      ASSERT_NE(load, nullptr) << loads[i - 1];
      EXPECT_NEAR(load->At.X, L + i * (R - L) / 5, 1e-9);
      EXPECT_NEAR(load->At.Y, T, 1e-9);
      const TRecordingWorld::TText* settlement = world.Find(settlements[i - 1]);
      ASSERT_NE(settlement, nullptr) << settlements[i - 1];
      EXPECT_NEAR(settlement->At.X, L, 1e-9);
      EXPECT_NEAR(settlement->At.Y, T + i * (Bo - T) / 5, 1e-9);
    }
    ASSERT_NE(world.Find("(0,0)"), nullptr);
    EXPECT_NE(world.Find("Q[kN]"), nullptr);
    // The curve is the 40 segments of the thick pen; its last one ends in the corner.
    const auto last = std::find_if(world.Lines.rbegin(), world.Lines.rend(), [&](const auto& Segment) {
      return std::abs(Segment.second.X - R) < 1e-9 && std::abs(Segment.second.Y - Bo) < 1e-9;
    });
    EXPECT_NE(last, world.Lines.rend());
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The profile beside the pile numbers the layers from the first one that reaches below the
// finished ground (2 m): one that ends exactly there is numbered with no height, the last one
// numbered ends at the toe (9 m), and one below the toe is not drawn.
TEST(PilotaMainWindow, TheProfileNumbersOnlyTheLayersAlongThePile) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  TQLZemina* clay = w.Stage().GetRozhrani().GetRozhrani(0)->Zemina;
  for (double depth : {1.0, 2.0, 5.0, 20.0}) {
    const std::int32_t at = w.Stage().AddRozhrani(depth);
    w.Stage().GetRozhrani().GetRozhrani(at)->Zemina = clay;
  }
  w.AddLoad(1000);
  w.Button(kModeSvislaUnos)->click();
  ASSERT_EQ(w.Doc().CountLayersAlongPile(), 3);
  test::ImageWorldOf<TRecordingWorld> sheet(600, 600);
  sheet.PixelMapping();
  TRecordingWorld& world = *sheet.world;
  f.LayerSvislaUnos->ItemDraw(&world, 0, world.GetWorldRect());
  const double x2 = 2.1 * w.Doc().GetDrawingUnit() + w.Doc().GetGeometrie().PrumerZivira / 2;
  std::vector<std::pair<std::string, double>> numbers;
  for (const TRecordingWorld::TText& t : world.Texts)
    if (t.Text.size() >= 2 && t.Text[0] == ' ' && std::isdigit(static_cast<unsigned char>(t.Text[1]))) {
      EXPECT_NEAR(t.At.X, x2, 1e-9) << t.Text;
      numbers.emplace_back(t.Text, t.At.Y);
    }
  // Midway between the layers' tops and bottoms: 2 and 2, 2 and 5, 5 and 9.
  const std::vector<std::pair<std::string, double>> expected{{" 1", 2.0}, {" 2", 3.5}, {" 3", 7.0}};
  ASSERT_EQ(numbers.size(), expected.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i].first, expected[i].first);
    EXPECT_NEAR(numbers[i].second, expected[i].second, 1e-9) << numbers[i].first;
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The pile of the geometry layer is its shaft and its toe band; outside the geometry mode a pile
// of one diameter has no toe to show.
TEST(PilotaMainWindow, AnInactivePileOfOneDiameterDrawsNoToeBand) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  TPilotaGeometrie& g = w.Doc().GetGeometrie();
  // The band: four corners of the toe's width, two on the toe and two a fixed paper height above
  // it (not the head's depth, as the shaft's).
  auto bands = [&] {
    test::ImageWorldOf<TRecordingWorld> sheet(300, 300);
    sheet.PixelMapping();
    f.LayerGeometrie->ItemDraw(sheet.world.get(), 0, sheet.world->GetWorldRect());
    const double toe = g.PataHloubka(), head = g.HlavaHloubka();
    return std::count_if(sheet.world->Polygons.begin(), sheet.world->Polygons.end(), [&](const auto& P) {
      if (P.size() != 4) return false;
      int onToe = 0, above = 0;
      for (const TXYPt& p : P) {
        if (std::abs(p.Y - toe) < 1e-9 && std::abs(std::abs(p.X) - g.PrumerVPate / 2) < 1e-9) ++onToe;
        else if (std::abs(std::abs(p.X) - g.PrumerVPate / 2) < 1e-9 && p.Y < toe && std::abs(p.Y - head) > 1e-9)
          ++above;
      }
      return onToe == 2 && above == 2;
    });
  };
  ASSERT_EQ(f.CurrentMode(), kModeProfil);
  ASSERT_EQ(g.PrumerZivira, g.PrumerVPate);
  EXPECT_EQ(bands(), 0);
  g.PrumerVPate = 1.6;
  EXPECT_EQ(bands(), 1);
  g.PrumerVPate = g.PrumerZivira;
  w.Button(kModeGeometrie)->click();
  EXPECT_EQ(bands(), 1);
}

// In the load mode the load layer draws the sign convention at the origin: force symbols of
// 20 mm, "+x" along the x axis and "+y" at 90 degrees, each with its two head lines.
TEST(PilotaMainWindow, TheLoadModeDrawsTheSignConventionAsForceSymbols) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Button(kModeZatizeni)->click();
  test::ImageWorldOf<TRecordingWorld> sheet(400, 400);
  sheet.PixelMapping();
  TRecordingWorld& world = *sheet.world;
  f.LayerZatizeni->ItemDraw(&world, 0, world.GetWorldRect());
  const double length = 20.0 / world.GetScale();  // 20 mm in world units
  ASSERT_NE(world.Find("+x"), nullptr);
  ASSERT_NE(world.Find("+y"), nullptr);
  auto shaft = [&](TXYPt Tip) {
    return std::count_if(world.Lines.begin(), world.Lines.end(), [&](const auto& L) {
      return std::hypot(L.first.X, L.first.Y) < 1e-9 && std::hypot(L.second.X - Tip.X, L.second.Y - Tip.Y) < 1e-9;
    });
  };
  EXPECT_EQ(shaft(TXYPt{length, 0}), 1);
  EXPECT_EQ(world.Lines.size(), 6u);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    f.resize(1200, 800);
    QApplication::processEvents();
    f.SchemaView->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_zatizeni.png"));
  }
}

// How many pixels of the view's picture have the colour (0x00BBGGRR).
int PixelsOf(QWidget* View, TColor Colour) {
  const QImage image = View->grab().toImage();
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

TEST(PilotaMainWindow, TheVerdictIsDrawnInItsColours) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1200, 800);
  w.AssignClay();
  // 1000 kN is carried (U_vd 1080.81 kN), 2000 kN is not.
  w.AddLoad(1000);
  w.Button(kModeSvislaUnos)->click();
  QApplication::processEvents();
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuGreen), 20);
  EXPECT_EQ(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuRed), 0);
  w.Stage().GetZatizeni().GetItem(w.Stage().GetZatizeni().GetBaseIndex())->N = 2000;
  dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame())->Recompute();
  QApplication::processEvents();
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuRed), 20);
  EXPECT_EQ(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuGreen), 0);
}

TEST(PilotaMainWindow, TheCaptionNamesAnUnsavedJobAndMarksItsChanges) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_TRUE(f.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << f.windowTitle().toStdString();
  w.Button(kModeGeometrie)->click();
  auto* frame = dynamic_cast<TSubForm_Pilota_Geometrie*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->FE_hz->setText(QStringLiteral("3"));
  frame->FE_hz->OnChangedValue(frame->FE_hz);
  EXPECT_EQ(w.Doc().GetGeometrie().hz, 3.0);
  EXPECT_TRUE(f.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný*]"))) << f.windowTitle().toStdString();
}

TEST(PilotaMainWindow, AQpiFileHoldsItsSettingsChunksInOrderAndReopensToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.Doc().GetGeometrie().DelkaZivira = 12.5;
  const std::string first = dir.filePath(QStringLiteral("zivira.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  // The kind 0x10000009 and version 1 after the signature.
  EXPECT_EQ(bytes.find(std::string("\x09\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  std::size_t at = bytes.find("TPilotaBase");
  ASSERT_NE(at, std::string::npos);
  for (const std::string name : {"TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniPilota_Geometrie",
                                 "TNastaveniSED_Voda", "TNastaveniPilota_SvislaUnos", "TNastaveniPilota_SvislaUnos",
                                 "TNastaveniPilota_VodorUnos", "TNastaveniPilota_VodorUnos",
                                 "TNastaveniPilota_SvislaUnosMKP", "TNastaveniPilota_SvislaUnosMKP"}) {
    const std::string lengthAndName = std::string(1, static_cast<char>(name.size())) + std::string(3, '\0') + name;
    const std::size_t next = bytes.find(lengthAndName, at + 1);
    ASSERT_NE(next, std::string::npos) << name;
    at = next;
  }
  f.SetDocument(std::make_unique<TPilotaBase>());
  ASSERT_TRUE(f.LoadFromFile(first));
  EXPECT_EQ(w.Doc().GetGeometrie().DelkaZivira, 12.5);
  const std::string second = dir.filePath(QStringLiteral("znovu.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(PilotaMainWindow, AFileThatCannotBeTakenKeepsTheDocument) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::string good = dir.filePath(QStringLiteral("dobry.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(good));
  const std::string bytes = ReadBytes(good);
  auto patched = [&](std::size_t At, char Value) {
    std::string b = bytes;
    b[At] = Value;
    return b;
  };
  struct Case {
    const char* Name;
    std::string Data;
    std::string Message;
  };
  // The header: signature (28 bytes), int32 0, kind at 32, version at 36, checksum at 40.
  const Case cases[] = {
      {"jiny.qpi", patched(32, 0x0B), "Tento soubor nebyl vytvořen programem Pilota!"},
      {"novejsi.qpi", patched(36, 0x02), "Data novější verze programu "},
      // Version 0 is taken and read with 10-byte reals, which this file's doubles are not.
      {"stary.qpi", patched(36, 0x00), ""},
  };
  w.Doc().SetModified(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = dir.filePath(QString::fromUtf8(c.Name)).toStdString();
    WriteBytes(file, c.Data);
    TPilotaBase* before = f.GetDocument();
    const QString caption = f.windowTitle();
    log.Texts.clear();
    EXPECT_FALSE(f.LoadFromFile(file));
    ASSERT_EQ(log.Texts.size(), 1u);
    if (c.Message.empty())
      EXPECT_EQ(log.Texts[0].find("Data novější verze"), std::string::npos) << log.Texts[0];
    else
      EXPECT_EQ(log.Texts[0].rfind(c.Message, 0), 0u) << log.Texts[0];
    EXPECT_EQ(f.GetDocument(), before);
    EXPECT_TRUE(w.Doc().GetModified());
    EXPECT_EQ(f.windowTitle(), caption);
  }
}

using velt::test::Extended;
using velt::test::TOldRealsRecorder;

// A file of header version 0 holds its reals as 10-byte extended values: the whole job reads from
// them and, saved again, gives the document's bytes of a file saved now.
TEST(PilotaMainWindow, AVersionZeroFileReadsTheJobFromExtendedReals) {
  // 12.5 = 1.5625 * 2^3: mantissa 0xC800000000000000, exponent 16383 + 3 = 0x4002. 0.8 = 1.6 * 2^-1:
  // the double's fraction 0x999999999999A moved up by 11 bits under the leading one gives
  // 0xCCCCCCCCCCCCD000, exponent 0x3FFE.
  EXPECT_EQ(Extended(12.5), std::string("\x00\x00\x00\x00\x00\x00\x00\xC8\x02\x40", 10));
  EXPECT_EQ(Extended(0.8), std::string("\x00\xD0\xCC\xCC\xCC\xCC\xCC\xCC\xFE\x3F", 10));
  EXPECT_EQ(Extended(0.0), std::string(10, '\0'));
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  const std::int32_t at = w.Stage().AddRozhrani(5.0);
  w.Stage().GetRozhrani().GetRozhrani(at)->Zemina = w.Stage().GetRozhrani().GetRozhrani(0)->Zemina;
  TPilotaGeometrie& g = w.Doc().GetGeometrie();
  g.DelkaZivira = 12.5;
  g.PrumerZivira = g.PrumerVPate = 0.8;
  w.Doc().UpdateGeometry();
  w.AddLoad(850.25, "Stálé");
  TSedZatizeni& load = *w.Stage().GetZatizeni().GetItem(w.Stage().GetZatizeni().GetBaseIndex());
  load.Hx = -12.5;
  load.Mx = 40.75;
  TSedVoda& water = w.Stage().GetVoda();
  water.JeHPV = true;
  water.HloubkaHPV = 3.25;
  auto& vertical = static_cast<TPilota_SvislaUnos&>(*w.Stage().GetSvislaUnos().AddVypocet(nullptr));
  vertical.Koef_k = 1.25;
  w.Doc().SyncPileLayers(vertical.GetVrstvy());
  vertical.GetVrstvy().At(1)->Es = 42.5;
  const std::string v1 = dir.filePath(QStringLiteral("nova.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(v1));
  const std::string bytes = ReadBytes(v1);
  // The document follows the 44 bytes of the header.
  TOldRealsRecorder recorder(bytes.substr(44));
  RealsAreDoubles = false;
  std::unique_ptr<TPilotaBase> check;
  try {
    check = velt::ReadObjectAs<TPilotaBase>(recorder, 0);
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  ASSERT_TRUE(check);
  const std::string document = bytes.substr(44, static_cast<std::size_t>(recorder.Position));
  const std::string old = recorder.Record;
  ASSERT_GT(old.size(), document.size());
  EXPECT_NE(old.find(Extended(12.5)), std::string::npos);
  EXPECT_NE(old.find(Extended(850.25)), std::string::npos);
  EXPECT_EQ(old.find(std::string("\x00\x00\x00\x00\x00\x00\x29\x40", 8)), std::string::npos);  // 12.5 as a double
  const std::string v0 = dir.filePath(QStringLiteral("stara.qpi")).toStdString();
  SaveDataFile(v0, {kPilotaFileKind, 0, kPilotaAppName}, [&](TStream& S) {
    S.WriteBuffer(old.data(), static_cast<std::int64_t>(old.size()));
    WriteInteger(S, 0);  // no settings chunks
  });
  ASSERT_EQ(ReadBytes(v0).substr(36, 4), std::string(4, '\0'));
  f.SetDocument(std::make_unique<TPilotaBase>());
  ASSERT_TRUE(f.LoadFromFile(v0)) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_TRUE(RealsAreDoubles);
  EXPECT_EQ(w.Doc().GetGeometrie().DelkaZivira, 12.5);
  EXPECT_EQ(w.Doc().GetGeometrie().PrumerZivira, 0.8);
  const TSedZatizeni& read = *w.Stage().GetZatizeni().GetItem(w.Stage().GetZatizeni().GetBaseIndex());
  EXPECT_EQ(read.N, 850.25);
  EXPECT_EQ(read.Hx, -12.5);
  EXPECT_EQ(read.Mx, 40.75);
  EXPECT_EQ(w.Stage().GetVoda().HloubkaHPV, 3.25);
  EXPECT_EQ(w.Stage().GetRozhrani().GetRozhrani(at)->Hloubka, 5.0);
  const auto& r = static_cast<const TPilota_SvislaUnos&>(*w.Stage().GetSvislaUnos().At(0));
  EXPECT_EQ(r.Koef_k, 1.25);
  EXPECT_EQ(r.GetVrstvy().At(1)->Es, 42.5);
  const std::string again = dir.filePath(QStringLiteral("znovu.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(again));
  EXPECT_EQ(ReadBytes(again).substr(44, document.size()), document);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The text output of a job with a record of each kind, printed to a PDF: every record stands in
// the report under its title.
TEST(PilotaMainWindow, TheTextOutputReportsEveryRecord) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  TQLZemina& clay = *w.Stage().GetRozhrani().GetRozhrani(0)->Zemina;
  clay.fi = 22, clay.c = 12, clay.Edef = 18, clay.ny = 0.35;
  velt::materials::OwnMaterialValues concrete;
  concrete.kind = velt::materials::kKindConcrete;
  concrete.name = "C 20/25";
  concrete.compressive = 14.5;
  concrete.modulus = 27000;
  concrete.shear = 11250;
  w.Doc().GetMaterial().Beton = velt::materials::CreateOwnMaterial(concrete);
  w.AddLoad(900, "Stálé");
  TSedZatizeni& load = *w.Stage().GetZatizeni().GetItem(w.Stage().GetZatizeni().GetBaseIndex());
  load.Hx = 40, load.Mx = 25;
  for (std::int32_t method : {TPilota_SvislaUnos::kTeorieMS, TPilota_SvislaUnos::kZatezovaciKrivka,
                              TPilota_SvislaUnos::kOprena})
    static_cast<TPilota_SvislaUnos*>(w.Stage().GetSvislaUnos().AddVypocet(nullptr))->TypVypoctu = method;
  static_cast<TPilota_VodorUnos*>(w.Stage().GetVodorUnos().AddVypocet(nullptr))->TypVypoctu =
      TPilota_VodorUnos::kKhKonstantni;
  w.Stage().GetMKPSvislaUnos().AddVypocet(nullptr);
  const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
  int pages = 0;
  std::string text;
  f.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    text = piletest::PlainText(report.Get());
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Pilota"));
  };
  f.TextovyTiskExecute();
  EXPECT_GE(pages, 2);
  for (const char* title : {"Posouzení zivira podle ČSN 73 1002 - vstupní data:", "Posouzení svislé únosnosti čís.1:",
                            "Svislá únosnost plovoucí zivira", "Posouzení svislé únosnosti čís.2:",
                            "Body mezní zatěžovací křivky", "Posouzení svislé únosnosti čís.3:",
                            "Svislá únosnost opřené zivira", "Posouzení vodorovné únosnosti čís.1:",
                            "Vstupní data pro výpočet vodorovné únosnosti zivira:",
                            "Posouzení svislé únosnosti MKP čís.1:", "Zatěžovací křivka:"})
    EXPECT_NE(text.find(title), std::string::npos) << title;
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  // Kept for a look at the report and the job when asked for.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_vystup.pdf"));
    f.SaveToFile(std::string(keep) + "/tormel.qpi");
  }
}

TEST(PilotaMainWindow, AFailedSaveLeavesTheOldFileAsItWas) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const fs::path folder = fs::path(dir.path().toStdString()) / "jen_cteni";
  fs::create_directories(folder);
  fs::permissions(dir.path().toStdString(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const std::string file = (folder / "zivira.qpi").string();
  ASSERT_TRUE(f.SaveToFile(file));
  const std::string before = ReadBytes(file);
  w.Doc().GetGeometrie().DelkaZivira = 20;
  w.Doc().SetModified(true);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  bool saved = true;
  {
    velt::test::TOrdinaryUser user;
    saved = f.SaveToFile(file);
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chyba při zápisu do souboru " + file + "!"});
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_TRUE(w.Doc().GetModified());
}

}  // namespace

namespace {

// The soils mode in the window's edit window: every row of "Info o zemině" that the pile's soil
// set shows lies whole in the part of the edit window the user sees, as do the list's commands.
TEST(ZiviraMainWindow, TheSoilInfoShowsEveryRowInsideTheEditWindow) {
  Window w;
  MessageLog log;
  w.AssignClay();
  w.Button(kModeZeminy)->click();
  QApplication::processEvents();
  auto* f = dynamic_cast<TSubForm_Zeminy*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  QWidget* edit = w.Form->TW_Edit->widget();
  const QRect seen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
  auto global = [](const QWidget* W) { return QRect(W->mapToGlobal(QPoint(0, 0)), W->size()); };
  int rows = 0;
  for (QWidget* l : std::initializer_list<QWidget*>{f->LA_Fi, f->LA_c, f->LA_Gama, f->LA_GamaSu, f->LA_Edef,
                                                   f->LA_Ny, f->LA_FiValue, f->LA_cValue, f->LA_GamaValue,
                                                   f->LA_GamaSuValue}) {
    if (l->isHidden()) continue;
    ++rows;
    EXPECT_TRUE(f->GB_Info->rect().contains(QRect(l->pos(), l->size()))) << l->y();
    EXPECT_TRUE(seen.contains(global(l))) << l->y();
  }
  EXPECT_GE(rows, 8);  // phi, c, gamma and gamma_su, each with its value
  for (QWidget* b : {static_cast<QWidget*>(f->BB_Pridat), static_cast<QWidget*>(f->BB_Odstranit)})
    EXPECT_TRUE(seen.contains(global(b)));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The rich job's pile stands out of the terrain: its head's diameter and the terrain's elevation
// mark above it, the loads' values and the geometry's dimensions. At 1024 x 768 and on paper no
// text lies over another or runs into it, whichever of the profile and the geometry the mode draws
// last (on paper the diameter "1.3" lay over the elevation "100.00").
TEST(PilotaMainWindow, TheGeometrysTextsStandApartOnScreenAndPaper) {
  QTemporaryDir dir;
  velt::test::TPrintAdministration print;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1024, 768);
  ASSERT_TRUE(f.LoadFromFile(std::string(VELT_SOURCE_DIR "/tests/programs/Tormel/data/rich.qpi")));
  for (const std::int32_t mode : {kModeDesktop, kModeGeometrie, kModeDesktop}) {
    SCOPED_TRACE(mode);
    w.Button(mode)->click();
    velt::test::AfterTheWindowsTicks(f);
    const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(f, *f.SchemaView);
    EXPECT_GT(shown.size(), 6u);
    EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
    const std::vector<velt::test::TDrawnText> printed = velt::test::TextsPrinted(f, dir.path().toStdString());
    EXPECT_GT(printed.size(), 6u);
    EXPECT_EQ(velt::test::TextsRunTogether(printed, 0.5 / 25.4 * CurrentPrinter().resolution()), "");
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
