// The water mode: the panel per water type, the engine's gradient, the pore-pressure tables with
// their dialog (sides asked at an existing depth, steps, Cancel keeping what was stored), the
// selected-row delete, and the levels and diagrams as drawn (pictures left in the build folder).
#include "TLZ_Voda.h"

#include "FrameHost.h"
#include "KVMessage.h"
#include "ProfilDocs.h"
#include "QLZ_RadaBodu.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCPshRad.h"
#include "TLZ_Dlg_1Voda_Tlak.h"
#include "TypedRange.h"
#include "WRStream.h"
#include "WallStage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace velt;

namespace {

class TKindDocument : public walltest::TWallDocument {
 public:
  explicit TKindDocument(std::int32_t AKind = 3) : Kind(AKind) {}
  std::int32_t GetProgramKind() const override { return Kind; }
  std::int32_t Kind;
};

struct Water {
  TKindDocument doc;
  TSubForm_Voda panel;
  explicit Water(std::int32_t Typ, std::int32_t Kind = 3) : doc(Kind) {
    W().Typ = Typ;
    W().HladinaZa = 1, W().HladinaPred = 3;
    W().NasyceniZa = 1.5, W().NasyceniPred = 3.5;
    doc.SetModified(false);
    panel.SetDocument(&doc);
  }
  TTLVoda& W() { return doc.Stage().GetVoda(); }
  void Points(TQLRadaBodu& Row, std::initializer_list<TXYPt> P) {
    Row.AssignXYPtList(TXYPtList(std::vector<TXYPt>(P)));
    panel.SetRowCount();
    panel.UpdateButtons();
  }
};

struct Messages {
  explicit Messages(int Answer) {
    SetMessageBoxAnswerer([this, Answer](const TMessageRequest& r) {
      texts.push_back(r.text);
      return Answer;
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

struct DialogHook {
  explicit DialogHook(TVodaTlakDialogHook Hook) { SetVodaTlakDialogHook(std::move(Hook)); }
  ~DialogHook() { SetVodaTlakDialogHook(nullptr); }
};

}  // namespace

TEST(WaterPanel, BehindOnlyKeepsTheFrontEditVisibleButEmptyAndOffersOneDimension) {
  Water f(TTLVoda::kZaKonstrukci);
  EXPECT_FALSE(f.panel.FE_HladinaPred->isHidden());
  EXPECT_FALSE(f.panel.FE_HladinaPred->isEnabled());
  EXPECT_TRUE(f.panel.FE_HladinaPred->text().isEmpty());
  EXPECT_TRUE(f.panel.FE_HladinaZa->isEnabled());
  EXPECT_TRUE(f.panel.FE_HloubkaSaturaceZa->isHidden());
  TGDESchema schema;
  auto* layer = static_cast<TLayer_Voda*>(schema.Layers().AddLayer(TLayer_Voda::StaticClass()));
  layer->SetDocument(&f.doc);
  EXPECT_EQ(layer->GetDimensionCount(0), 1);
  // Storing the panel leaves the hidden front level as it was.
  f.panel.FE_HladinaZa->SetValue(2);
  f.panel.StoreControls();
  EXPECT_DOUBLE_EQ(f.W().HladinaZa, 2);
  EXPECT_DOUBLE_EQ(f.W().HladinaPred, 3);

  f.W().Typ = TTLVoda::kPorovyTlak;
  EXPECT_EQ(layer->GetDimensionCount(0), 2);
  EXPECT_DOUBLE_EQ(layer->GetDimensionValue(0, 1), 3.5);
  layer->SetDimensionValue(0, 0, 2.5);
  EXPECT_DOUBLE_EQ(f.W().NasyceniZa, 2.5);
  EXPECT_TRUE(f.doc.GetModified());
  f.W().Typ = TTLVoda::kBezVody;
  EXPECT_EQ(layer->GetDimensionCount(0), 0);
  EXPECT_EQ(layer->GetItemCount(), 1);
}

// A wall 6 m high with seepage round its toe: levels 2 and 5 give 0.75, levels 5 and 2 give -1.5.
TEST(WaterPanel, TheGradientShownIsTheEngines) {
  struct Case {
    double behind, front, gradient;
  };
  for (const Case c : {Case{2, 5, 0.75}, Case{5, 2, -1.5}}) {
    Water f(TTLVoda::kProudeni);
    f.doc.Stage().GetKonstrukce().H = 6;
    f.panel.FE_HladinaZa->SetValue(c.behind);
    f.panel.FE_HladinaPred->SetValue(c.front);
    f.panel.ValueChanged();
    EXPECT_NEAR(f.W().Gradient, tl::SeepageGradient(f.W(), 6, 0), 1e-12);
    EXPECT_NEAR(f.W().Gradient, c.gradient, 1e-9);
    EXPECT_TRUE(f.panel.IL_HydrGrad->text().contains(QString::number(c.gradient, 'f', 2)))
        << f.panel.IL_HydrGrad->text().toStdString();
    EXPECT_FALSE(f.panel.IL_HydrGrad->isHidden());
  }
  Water design(TTLVoda::kProudeni, 7);
  EXPECT_TRUE(design.panel.IL_HydrGrad->isHidden());
}

TEST(WaterPanel, DeletingTwoSelectedOfFiveAsksWithTheCounts) {
  Water f(TTLVoda::kPorovyTlak);
  f.panel.TC_VodaTlak->setCurrentIndex(1);
  f.Points(*f.W().PorTlakZa, {{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}});
  ASSERT_EQ(f.panel.CG_VodaTlak->Rows().Count(), 5);
  f.panel.CG_VodaTlak->Rows().SetLSelected(1, true);
  f.panel.CG_VodaTlak->Rows().SetLSelected(3, true);
  Messages box(mrYes);
  f.panel.BB_OdstranitClick();
  ASSERT_EQ(box.texts.size(), 1u);
  EXPECT_EQ(box.texts[0], "Chcete odstranit všechny vybrané hodnoty (aktuální počet: 2 z 5)");
  ASSERT_EQ(f.W().PorTlakZa->GetCount(), 3);
  EXPECT_DOUBLE_EQ(f.W().PorTlakZa->GetPoint(2).X, 2);
  EXPECT_EQ(f.panel.CG_VodaTlak->Rows().Count(), 3);
  EXPECT_TRUE(f.doc.GetModified());
}

TEST(PorePressureDialog, AnExistingDepthAsksTheSideAndStornoAddsNothing) {
  Water f(TTLVoda::kPorovyTlak);
  f.panel.TC_VodaTlak->setCurrentIndex(1);
  f.Points(*f.W().PorTlakZa, {{0, 0}, {2, 20}, {4, 40}});
  DialogHook hook([](TQL_Dlg_1VodaTlak& d) {
    d.FE_Hloubka->SetValue(2);
    d.FE_Tlak->SetValue(25);
    test::OnNextDialog<TDlg_VlevoVpravoStorno>([](TDlg_VlevoVpravoStorno* q) { q->BB_Storno->click(); });
    EXPECT_FALSE(d.AddPoint());
    EXPECT_TRUE(d.isVisible() || !d.result());  // still open for the next point
    // Three more points, then Cancel: they stay.
    for (double depth : {0.5, 1.0, 3.0}) {
      d.FE_Hloubka->SetValue(depth);
      d.FE_Tlak->SetValue(depth * 10);
      EXPECT_TRUE(d.AddPoint());
    }
    d.done(QDialog::Rejected);
  });
  f.panel.BB_PridatClick();
  EXPECT_EQ(f.W().PorTlakZa->GetCount(), 6);
  EXPECT_EQ(f.panel.CG_VodaTlak->Rows().Count(), 6);
}

// A level or a depth of saturation is measured from the top of the structure: 0 is water at the
// top and a negative one water standing above it, but no structure is kilometres deep.
TEST(WaterPanel, TheWaterLevelsAreDepthsAStructureHas) {
  auto levels = [](TFloatEdit* e) {
    return std::vector<velt::test::TTypedCase>{{e, "1e90", true, "no structure is that deep"},
                                               {e, "0", false, "water at the top of the structure"},
                                               {e, "-1", false, "water above the top of the structure"}};
  };
  Water levelsOnBothSides(TTLVoda::kProudeni);
  levelsOnBothSides.panel.show();
  for (TFloatEdit* e : {levelsOnBothSides.panel.FE_HladinaZa, levelsOnBothSides.panel.FE_HladinaPred})
    velt::test::ExpectTypedCases(levels(e));
  Water pores(TTLVoda::kPorovyTlak);
  pores.panel.show();
  for (TFloatEdit* e : {pores.panel.FE_HloubkaSaturaceZa, pores.panel.FE_HloubkaSaturacePred})
    velt::test::ExpectTypedCases(levels(e));
}

TEST(PorePressureDialog, ADepthAndAPressureAreOnesAStructureMeets) {
  Water f(TTLVoda::kPorovyTlak);
  f.panel.TC_VodaTlak->setCurrentIndex(1);
  f.Points(*f.W().PorTlakZa, {{0, 0}, {2, 20}, {4, 40}});
  bool ran = false;
  DialogHook hook([&ran](TQL_Dlg_1VodaTlak& d) {
    ran = true;
    d.show();
    velt::test::ExpectTypedCases({{d.FE_Hloubka, "1e90", true, "no structure is that deep"},
                                  {d.FE_Hloubka, "-1", true, "above the top"},
                                  {d.FE_Hloubka, "1", false, "a depth in the structure"},
                                  {d.FE_Tlak, "1e90", true, "no water presses so"},
                                  {d.FE_Tlak, "0", false, "no pressure"},
                                  {d.FE_Tlak, "-1", true, "a suction is not entered here"}});
    d.done(QDialog::Rejected);
  });
  f.panel.BB_PridatClick();
  EXPECT_TRUE(ran);
}

TEST(PorePressureDialog, OkPlusOnTheLastPointStoresButDoesNotMove) {
  Water f(TTLVoda::kPorovyTlak);
  f.panel.TC_VodaTlak->setCurrentIndex(0);
  f.Points(*f.W().PorTlakPred, {{0, 0}, {2, 20}, {4, 40}});
  DialogHook hook([](TQL_Dlg_1VodaTlak& d) {
    EXPECT_EQ(d.Index, 3);
    EXPECT_FALSE(d.FE_Hloubka->isEnabled());  // an end point keeps its depth
    EXPECT_FALSE(d.BB_OK_Dalsi->isEnabled());
    d.FE_Tlak->SetValue(45);
    d.Step(+1);
    EXPECT_EQ(d.Index, 3);
    d.Step(-1);
    EXPECT_EQ(d.Index, 2);
    EXPECT_TRUE(d.FE_Hloubka->isEnabled());
    EXPECT_DOUBLE_EQ(d.FE_Hloubka->AttrRange()->Max(), 4);
    d.done(QDialog::Rejected);
  });
  EXPECT_FALSE(ShowEditPressureDialog(3, &f.panel));
  EXPECT_DOUBLE_EQ(f.W().PorTlakPred->GetPoint(3).Y, 45);
}

TEST(WaterPictures, EveryComposedNameExists) {
  for (std::int32_t kind : {1, 2, 3, 7, 8, 10, 11, 15, 26}) {
    Water f(TTLVoda::kBezVody, kind);
    for (int state = 1; state <= 5; ++state) {
      const std::string name = f.panel.HelpImageName(state);
      EXPECT_TRUE(QFile::exists(QString::fromStdString(":/tl/" + name))) << name;
    }
    EXPECT_TRUE(f.panel.RB_VodaNapeti->HasFace());
  }
}

TEST(WaterSettings, SchemesAndRoundTrip) {
  TNastaveniVoda s;
  EXPECT_EQ(s.BarvaHladiny, 0xFFFF00);
  s.Reset(2);
  EXPECT_EQ(s.BarvaHladiny, 0x800000);
  EXPECT_EQ(s.KreslitStupnici, (TDrawFlags{true, false}));
  EXPECT_THROW(s.Reset(3), std::exception);
  s.BarvaFillPolygonu = 0x123456;
  TMemoryStream m;
  s.SaveSettings(m);
  EXPECT_EQ(m.GetSize(), 4 + 8 * 6 + 8 * 4);
  TNastaveniVoda r;
  m.SetPosition(0);
  r.LoadSettings(m);
  EXPECT_EQ(r.BarvaFillPolygonu, 0x123456);
  EXPECT_EQ(r.BarvaHladiny, 0x800000);
}

// Wall 2 m wide, 4 m high (size 2.8): a level at depth 10 lies below the outline and starts at
// x = 0; at depth 1 the level behind starts on the back face (x 0), the one in front on the front
// face (x -2). The pore-pressure diagram of one point is (0, 0), the point, (0, its depth).
TEST(WaterLayer, DrawsDottedSaturationLevelsAndTheDiagram) {
  test::TFrameHost host;
  host.Schema.SetWorldReferenceScale(host.View.GetWorld());
  Water f(TTLVoda::kPorovyTlak);
  auto* layer = static_cast<TLayer_Voda*>(host.Schema.Layers().AddLayer(TLayer_Voda::StaticClass()));
  layer->SetDocument(&f.doc);
  EXPECT_DOUBLE_EQ(layer->LevelStart(10, true).X, 0);
  EXPECT_DOUBLE_EQ(layer->LevelStart(10, false).X, 0);
  EXPECT_DOUBLE_EQ(layer->LevelStart(1, true).X, 0);
  EXPECT_DOUBLE_EQ(layer->LevelStart(1, false).X, -2);
  f.W().PorTlakZa->AssignXYPtList(TXYPtList(std::vector<TXYPt>{{3, 30}}));
  layer->SetActive(true);
  host.Window.resize(1200, 400);
  host.Window.show();
  host.View.GetWorld()->SetMapping(TXYPt{0.3, 2.5}, 12.0, 1, 0);
  host.Client.Refresh();
  host.View.Buffer().Flush();
  const QImage shot = host.View.Buffer().ScreenImage().copy();
  shot.save(QString(VELT_BIN_DIR "/../voda_tlak.png"));
  int level = 0, diagram = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
      level += c == 0x00FFFF;    // aqua levels
      diagram += c == 0x0000FF;  // blue diagram
    }
  EXPECT_GT(level, 20);
  EXPECT_GT(diagram, 20);
}
