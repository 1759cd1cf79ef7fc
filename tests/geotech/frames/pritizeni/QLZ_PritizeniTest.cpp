// The surcharge mode: the panel's columns per program, deleting with its question, the dialog's
// defaults, memory and checks, inserting at a position, and the layer's symbol heights, base
// points, directions and dimension edits.
#include "FrameHost.h"

#include "ComUtils.h"
#include "KVMessage.h"
#include "QLN_Pritizeni.h"
#include "QLZ_Dlg_1Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Pritizeni.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGroupBox>
#include "RCPshRad.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velt {
namespace {

namespace g = list_grid;
using test::TFrameHost;

// A stage whose terrain rises 0.1 m per metre over x 0..10.
class TSlopeFaze : public test::THostFaze {
  VELT_CLASS(TSlopeFaze)
  using THostFaze::THostFaze;
  double TerrainAt(double X) override { return 0.1 * X; }
  void GetTerrainExtent(double& Start, double& Extent) const override { Start = 0, Extent = 10; }
};
VELT_DEFINE_CLASS(TSlopeFaze, test::THostFaze)

TQLPritizeni* Surcharge(int Kind, double Q, const std::string& Name = {}, double X = 1, double L = 2) {
  auto* p = new TQLPritizeni;
  p->Typ = Kind;
  p->Velikost = Q;
  p->VelikostVpravo = Q;
  p->Nazev = Name;
  p->PoradniceX = X;
  p->Delka = L;
  p->SetNaPovrchu(true);
  return p;
}

// Answers every box with Answer and keeps the texts.
struct Messages {
  explicit Messages(int Answer = mrYes) {
    SetMessageBoxAnswerer([this, Answer](const TMessageRequest& r) {
      texts.push_back(r.text);
      return Answer;
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

// The host with a document of Stages sloping stages, the layer and the panel of a program.
struct Mode {
  TFrameHost host;
  TLayer_Pritizeni* layer;
  TSubForm_Pritizeni* panel = nullptr;
  test::TInputMode mode;

  explicit Mode(TPritizeniOffer Kinds, int ProgramKind = 9, int Stages = 1) {
    auto doc = std::make_unique<test::THostDocument>();
    doc->Kind = ProgramKind;
    for (int i = 0; i < Stages; ++i) doc->GetFazeList().Add(new TSlopeFaze(doc.get()));
    doc->AktFaze = doc->GetFazeList().GetFaze(1);
    host.SetDocument(std::move(doc));
    layer = static_cast<TLayer_Pritizeni*>(host.Schema.Layers().AddLayer(TLayer_Pritizeni::StaticClass()));
    layer->SetDocument(host.Document.get());
    // Symbol sizes follow the zoom against the schema's reference scale, as in a main window.
    host.Schema.SetWorldReferenceScale(host.View.GetWorld());
    if (IsCrossSectionOffer(Kinds)) layer->Kinds = Kinds;
    mode.Layers = {layer};
    mode.CreateFrame = [this, Kinds](QWidget* Parent) -> QWidget* {
      panel = new TSubForm_Pritizeni(Parent);
      panel->SetKinds(Kinds);
      panel->Layer = layer;
      return panel;
    };
    mode.SetLayersFrame = [this](QWidget* F) { layer->Frame = static_cast<TSubForm_Pritizeni*>(F); };
    EXPECT_TRUE(host.SelectMode(mode));
  }
  TQLFaze& Stage(int I = 1) { return *host.Document->GetFazeList().GetFaze(I); }
  TQLPritizeniList& List(int I = 1) { return Stage(I).GetPritizeni(); }
  void Add(TQLPritizeni* P, int StageNo = 1) {
    std::int32_t i = -1;
    Stage(StageNo).AddPritizeni(i, P);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (int i = 1; i <= List().GetCount(); ++i) n.push_back(List().GetPritizeni(i)->Nazev);
    return n;
  }
  std::vector<QString> Headers() {
    std::vector<QString> h;
    for (int c = 0; c < g::ColumnCount(panel->CG_Pritizeni); ++c) h.push_back(g::Header(panel->CG_Pritizeni, c, 0));
    return h;
  }
  // The grid shows one row per surcharge, each with that surcharge's name.
  void ExpectGridAgrees() {
    ASSERT_EQ(g::RowCount(panel->CG_Pritizeni), List().GetCount());
    for (int r = 0; r < List().GetCount(); ++r)
      EXPECT_EQ(g::CellValue(panel->CG_Pritizeni, r, 1).Text.toStdString(), List().GetPritizeni(r + 1)->Nazev);
  }
};

bool Has(const std::vector<QString>& H, const char* Caption) {
  return std::find(H.begin(), H.end(), QString::fromUtf8(Caption)) != H.end();
}

TEST(SurchargePanel, ColumnsFollowTheProgramsOfferSet) {
  {
    Mode m(pritizeni_offer::kReinforced);
    const auto h = m.Headers();
    EXPECT_TRUE(Has(h, "Délka"));
    EXPECT_FALSE(Has(h, "Šířka"));
    m.Add(Surcharge(3, 5, "F"));
    m.panel->Refresh();
    const int delka = int(std::find(h.begin(), h.end(), QString::fromUtf8("Délka")) - h.begin());
    EXPECT_TRUE(IsUnsetDouble(g::CellValue(m.panel->CG_Pritizeni, 0, delka).Number));
  }
  {
    Mode m(pritizeni_offer::kWalls, 1);
    const auto h = m.Headers();
    EXPECT_TRUE(Has(h, "Hloub."));
    EXPECT_FALSE(Has(h, "Sklon"));
    EXPECT_FALSE(Has(h, "ZS"));
    EXPECT_EQ(h.size(), 8u);
  }
  {
    // The abutment's set lacks member 7, so its table has every column but the slope.
    Mode m(pritizeni_offer::kAbutment, 11);
    EXPECT_EQ(m.Headers().size(), 11u);
    EXPECT_TRUE(Has(m.Headers(), "ZS"));
    EXPECT_TRUE(Has(m.Headers(), "Hloub."));
    EXPECT_FALSE(Has(m.Headers(), "Sklon"));
  }
}

TEST(SurchargePanel, AnEmptyStageOffersOnlyAdd) {
  Mode m(pritizeni_offer::kSlopes);
  EXPECT_TRUE(m.panel->BB_Pridat->isEnabled());
  EXPECT_FALSE(m.panel->BB_Vsunout->isEnabled());
  EXPECT_FALSE(m.panel->BB_Editovat->isEnabled());
  EXPECT_FALSE(m.panel->BB_Odstranit->isEnabled());
  EXPECT_EQ(m.layer->GetItemCount(), 0);
}

TEST(SurchargePanel, DeletesExactlyTheSelectedRowsAndADeclineRestoresEveryFlag) {
  Mode m(pritizeni_offer::kSlopes);
  for (const char* n : {"a", "b", "c", "d", "e"}) m.Add(Surcharge(1, 10, n));
  m.panel->Refresh();
  for (int r : {0, 2, 3}) g::SetSelected(m.panel->CG_Pritizeni, r, true);
  g::SetFocusedRow(m.panel->CG_Pritizeni, 1);
  std::vector<std::uint8_t> before;
  for (int i = 1; i <= 5; ++i) before.push_back(m.List().GetPritizeni(i)->Flags);
  {
    Messages no(mrNo);
    m.panel->BB_OdstranitClick();
    ASSERT_EQ(no.texts.size(), 1u);
    EXPECT_EQ(no.texts[0], "Chcete odstranit všechna vybraná přitížení (aktuální počet: 3 z 5)");
  }
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.List().GetPritizeni(i)->Flags, before[std::size_t(i - 1)]) << i;
  {
    Messages yes;
    m.panel->BB_OdstranitClick();
  }
  EXPECT_EQ(m.Names(), (std::vector<std::string>{"b", "e"}));
  m.ExpectGridAgrees();
}

TEST(SurchargePanel, DeletingTheCurrentRowAsksByName) {
  Mode m(pritizeni_offer::kSlopes, 9, 2);
  m.Add(Surcharge(1, 10, "a"));
  m.Add(Surcharge(1, 10, "b"));
  m.panel->Refresh();
  g::SetFocusedRow(m.panel->CG_Pritizeni, 1);
  Messages yes;
  m.panel->BB_OdstranitClick();
  EXPECT_EQ(yes.texts.at(0), "Chcete odstranit přitížení: b");
  EXPECT_EQ(m.Names(), std::vector<std::string>{"a"});
  EXPECT_EQ(m.List(2).GetCount(), 1);  // the linked copy went too
  m.ExpectGridAgrees();
}

// ---- Dialog ------------------------------------------------------------------------------------

TEST(SurchargeDialog, NewSurchargeDefaultsPerProgram) {
  struct Case {
    TPritizeniOffer kinds;
    double slope;
  } cases[] = {{pritizeni_offer::kWalls, 90.0}, {pritizeni_offer::kAbutment, 90.0}, {pritizeni_offer::kSlopes, 0.0}};
  for (const Case& c : cases) {
    const IO_Pritizeni_Rec r = SurchargeToRecord(nullptr, nullptr, c.kinds);
    EXPECT_EQ(r.Typ, 0) << c.kinds;
    EXPECT_EQ(r.Sklon, c.slope) << c.kinds;
    EXPECT_TRUE(r.NaPovrchu);
    EXPECT_FALSE(r.ZS1);
    EXPECT_TRUE(r.ZS2 && r.ZS3);
  }
}

// Runs a dialog of the panel with Body acting on it while it is shown.
void WithDialog(std::function<void(TQL_Dlg_1_Pritizeni&)> Body) {
  OnSurchargeDialogShown = [Body](TQL_Dlg_1_Pritizeni* D) { Body(*D); };
}
struct DialogHook {
  ~DialogHook() { OnSurchargeDialogShown = nullptr; }
};

TEST(SurchargeDialog, SwitchingKindsKeepsWhatWasTyped) {
  Mode m(pritizeni_offer::kWalls, 1);
  DialogHook hook;
  WithDialog([](TQL_Dlg_1_Pritizeni& d) {
    d.RB_Typ[2]->click();  // trapezoid
    d.FE_Q2->setText("7.5");
    d.FE_Q2->OnChangedValue(d.FE_Q2);
    d.RB_Typ[1]->click();  // strip: q2 unused, shown empty
    EXPECT_FALSE(d.FE_Q2->isEnabled());
    EXPECT_TRUE(d.FE_Q2->text().isEmpty());
    d.RB_Typ[2]->click();
    EXPECT_TRUE(d.FE_Q2->isEnabled());
    EXPECT_DOUBLE_EQ(d.FE_Q2->Value(), 7.5);
    d.grab().save(QStringLiteral(VELT_BIN_DIR "/../pritizeni_dialog.png"));
  });
  m.panel->BB_PridatClick();
}

TEST(SurchargeDialog, RefusesZeroTrapezoidsAndStripsOutsideTheWorld) {
  struct Case {
    TPritizeniOffer kinds;
    int kind;
    const char* q1;
    const char* q2;
    const char* x;
    const char* message;  // nullptr: added
  } cases[] = {
      {pritizeni_offer::kWalls, 2, "0", "0", "1", "Je zadána nulová hodnota přitížení."},
      {pritizeni_offer::kWalls, 2, "0", "5", "1", nullptr},
      {pritizeni_offer::kSlopes, 1, "10", "0", "-1", "Přitížení zadáno mimo rozměry světa!\nOpravte zadání!"},
      {pritizeni_offer::kSlopes, 1, "10", "0", "8", "Přitížení zadáno mimo rozměry světa!\nOpravte zadání!"},
      {pritizeni_offer::kSlopes, 1, "10", "0", "1", nullptr},
  };
  for (const Case& c : cases) {
    Mode m(c.kinds, c.kinds == pritizeni_offer::kWalls ? 1 : 9);
    DialogHook hook;
    Messages box(mrOk);
    WithDialog([&](TQL_Dlg_1_Pritizeni& d) {
      d.RB_Typ[std::size_t(c.kind)]->click();
      d.FE_Q1->setText(c.q1);
      d.FE_Q2->setText(c.q2);
      d.FE_X->setText(c.x);
      d.FE_Delka->setText("3");
      if (d.FE_Sklon->isEnabled()) d.FE_Sklon->setText("0");
      d.BB_Pridej->click();
    });
    m.panel->BB_PridatClick();
    if (c.message) {
      ASSERT_EQ(box.texts.size(), 1u) << c.x;
      EXPECT_EQ(box.texts[0], c.message);
      EXPECT_EQ(m.List().GetCount(), 0);
    } else {
      EXPECT_TRUE(box.texts.empty()) << (box.texts.empty() ? "" : box.texts[0]);
      EXPECT_EQ(m.List().GetCount(), 1);
    }
    m.ExpectGridAgrees();
  }
}

// A magnitude or a position no structure has is refused with a message and adds nothing; the
// bounds themselves are taken.
TEST(SurchargeDialog, MagnitudesAndPositionsBeyondAnyStructureAreRefused) {
  struct Case {
    const char* q1;
    const char* x;
    bool added;
  } cases[] = {
      {"1e90", "1", false}, {"-1e90", "1", false}, {"1000001", "1", false}, {"10", "1e90", false},
      {"10", "100001", false}, {"1000000", "1", true},
  };
  for (const Case& c : cases) {
    Mode m(pritizeni_offer::kWalls, 1);
    DialogHook hook;
    Messages box(mrOk);
    WithDialog([&](TQL_Dlg_1_Pritizeni& d) {
      d.RB_Typ[1]->click();  // strip
      d.FE_Q1->setText(c.q1);
      d.FE_X->setText(c.x);
      d.FE_Delka->setText("3");
      d.BB_Pridej->click();
    });
    m.panel->BB_PridatClick();
    EXPECT_EQ(m.List().GetCount(), c.added ? 1 : 0) << c.q1 << " " << c.x;
    EXPECT_EQ(box.texts.empty(), c.added) << c.q1 << " " << c.x;
  }
}

// A new strip of the settlement program starts with q1 0, which its range "(0.00, ...>" refuses: a
// magnitude typed wrong gives way to one the range takes, so that the field can be left without a
// second message and the surcharge is added with the magnitude typed then.
TEST(SurchargeDialog, ARefusedMagnitudeGivesWayToOneItsRangeTakes) {
  for (const char* typed : {"nan", "1e90"}) {
    Mode m(pritizeni_offer::kSettlement, 14);
    DialogHook hook;
    Messages box(mrOk);
    std::string shown;
    std::size_t afterSecondLeave = 0;
    WithDialog([&](TQL_Dlg_1_Pritizeni& d) {
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d, 60000));
      d.RB_Typ[1]->click();  // strip
      ASSERT_EQ(d.FE_Q1->text(), "0.00");
      QTest::mouseClick(d.FE_Q1, Qt::LeftButton);
      d.FE_Q1->selectAll();
      QTest::keyClicks(d.FE_Q1, typed);
      QTest::keyClick(d.FE_Q1, Qt::Key_Tab);
      QApplication::processEvents();
      shown = d.FE_Q1->text().toStdString();
      QTest::keyClick(d.FE_Q1, Qt::Key_Tab);
      QApplication::processEvents();
      afterSecondLeave = box.texts.size();
      d.FE_Q1->setText("10");
      d.FE_X->setText("1");
      d.FE_Delka->setText("2");
      d.BB_Pridej->click();
    });
    m.panel->BB_PridatClick();
    ASSERT_FALSE(box.texts.empty()) << typed;
    EXPECT_NE(box.texts[0].find("(0.00, 1000000.00>"), std::string::npos) << box.texts[0];
    EXPECT_EQ(shown, "0.01") << typed;
    EXPECT_EQ(afterSecondLeave, 1u) << typed;
    ASSERT_EQ(m.List().GetCount(), 1) << typed << " " << box.texts.back();
    EXPECT_DOUBLE_EQ(m.List().GetPritizeni(1)->Velikost, 10.0);
  }
}

// "&Vsuň" puts the surcharge where the current row stands, in the list and in the grid, and its
// copies in the later stage in the same place.
TEST(SurchargeDialog, InsertPutsTheSurchargeAtTheCurrentRowInEveryStage) {
  Mode m(pritizeni_offer::kSlopes, 9, 2);
  m.Add(Surcharge(1, 10, "a"));
  m.Add(Surcharge(1, 10, "b"));
  m.panel->Refresh();
  g::SetFocusedRow(m.panel->CG_Pritizeni, 1);
  DialogHook hook;
  WithDialog([](TQL_Dlg_1_Pritizeni& d) {
    EXPECT_EQ(d.BB_Pridej->text(), QString::fromUtf8("&Vsuň"));
    d.E_Nazev->setText("new");
    d.BB_Pridej->click();
    EXPECT_TRUE(d.E_Nazev->text().isEmpty());
  });
  m.panel->BB_VsunoutClick();
  EXPECT_EQ(m.Names(), (std::vector<std::string>{"a", "new", "b"}));
  EXPECT_EQ(m.List(2).GetPritizeni(2)->Nazev, "new");
  m.ExpectGridAgrees();
}

TEST(SurchargeDialog, AnInheritedSurchargeChangesOnlyItsMagnitude) {
  Mode m(pritizeni_offer::kSlopes, 9, 2);
  m.Add(Surcharge(1, 10, "a", 1, 2));
  m.host.Document->AktFaze = &m.Stage(2);
  m.panel->Refresh();
  g::SetFocusedRow(m.panel->CG_Pritizeni, 0);
  DialogHook hook;
  WithDialog([](TQL_Dlg_1_Pritizeni& d) {
    EXPECT_FALSE(d.IsGeometryEditable());
    EXPECT_FALSE(d.FE_X->isEnabled());
    EXPECT_FALSE(d.GB_Typ->isEnabled());
    EXPECT_FALSE(d.FE_Q1->isEnabled());
    d.CB_ZmenaPritizeni->click();
    EXPECT_TRUE(d.FE_ZmenaQ1->isEnabled());
    d.FE_ZmenaQ1->setText("25");
    d.BB_OK->click();
  });
  m.panel->BB_EditovatClick();
  const TQLPritizeni* later = m.List(2).GetPritizeni(1);
  EXPECT_EQ(later->Velikost, 25);
  EXPECT_TRUE(later->ZmenaPritizeni);
  EXPECT_EQ(later->PoradniceX, 1);
  EXPECT_EQ(later->Delka, 2);
  EXPECT_EQ(m.List(1).GetPritizeni(1)->Velikost, 10);
}

TEST(SurchargeDialog, AProgramWithoutPicturesIsAnInternalError) {
  EXPECT_THROW(TQL_Dlg_1_Pritizeni::KindPictures(12), EVeltException);
  EXPECT_NO_THROW(TQL_Dlg_1_Pritizeni::KindPictures(19));
}

// ---- Layer -------------------------------------------------------------------------------------

// Draws every item once so that the heights of the pass are known.
void DrawAll(Mode& M) {
  M.host.Client.Refresh();
  M.host.View.Buffer().Flush();
}

TEST(SurchargeLayer, SymbolHeightsScaleWithTheLargestMagnitudeOfTheirGroup) {
  Mode m(pritizeni_offer::kSlopes);
  m.Add(Surcharge(1, 10));
  m.Add(Surcharge(1, 20));
  m.Add(Surcharge(3, 50));
  m.host.Window.show();
  DrawAll(m);
  double a = 0, b = 0;
  m.layer->SymbolHeights(0, a, b);
  EXPECT_DOUBLE_EQ(a, 5.0);
  m.layer->SymbolHeights(1, a, b);
  EXPECT_DOUBLE_EQ(a, 10.0);
  m.layer->SymbolHeights(2, a, b);  // the only concentrated load
  EXPECT_DOUBLE_EQ(a, 10.0);
  // Equal magnitudes all get the reference height.
  m.List().GetPritizeni(1)->Velikost = 20;
  m.layer->SymbolHeights(0, a, b);
  DrawAll(m);
  m.layer->SymbolHeights(0, a, b);
  EXPECT_DOUBLE_EQ(a, 10.0);
}

// What a user sees of the mode: every kind over the sloping terrain, one focused, one marked for
// deletion; the picture is left in the build folder to be looked at.
TEST(SurchargeLayer, ScreenshotShowsEveryKind) {
  QLUnitsInit();
  {
    Mode m(pritizeni_offer::kSlopes);
    m.Add(Surcharge(0, 5, "plošné"));
    m.Add(Surcharge(1, 10, "pás", 1, 2));
    TQLPritizeni* t = Surcharge(2, 5, "lichoběžník", 4, 3);
    t->VelikostVpravo = 15;
    m.Add(t);
    TQLPritizeni* f = Surcharge(3, 40, "síla", 8, 1);
    f->SetNaPovrchu(false);
    f->Hloubka = 1;
    m.Add(f);
    m.List().GetPritizeni(2)->Flags |= c_PritizeniFocus;
    m.List().GetPritizeni(3)->Flags |= c_PritizeniToDelete;
    m.panel->Refresh();
    m.host.Window.resize(1000, 420);
    m.host.Window.show();
    TWorld* w = m.host.View.GetWorld();
    w->SetMapping(TXYPt{5, 1}, 8.0, 0, 0);
    DrawAll(m);
    const QImage shot = m.host.View.Buffer().ScreenImage().copy();
    // The surcharges in their yellow, the focused one too, the one marked for deletion in red.
    int yellow = 0, red = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
        yellow += c == 0xFFFF00;
        red += c == 0xFF0000;
      }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(red, 20);
    shot.save(QStringLiteral(VELT_BIN_DIR "/../pritizeni_layer.png"));
    m.host.Window.grab().toImage().save(QStringLiteral(VELT_BIN_DIR "/../pritizeni_panel.png"));
  }
  QLUnitsExit();
}

TEST(SurchargeLayer, BasePointsFollowTheTerrain) {
  Mode m(pritizeni_offer::kSlopes);
  TWorld* w = m.host.View.GetWorld();
  TQLPritizeni* s = Surcharge(1, 10, "", 2, 4);  // x 2..6: terrain 0.2 .. 0.6
  m.Add(s);
  TXYPt a, b;
  m.layer->BasePoints(w, *s, false, a, b, 1);
  EXPECT_DOUBLE_EQ(a.Y, 0.6);
  EXPECT_DOUBLE_EQ(b.Y, 0.6);
  s->SetNaPovrchu(false);
  s->Hloubka = 2;
  m.layer->BasePoints(w, *s, false, a, b, 1);
  EXPECT_DOUBLE_EQ(a.Y, 0.2 - 2);
  EXPECT_DOUBLE_EQ(b.Y, 0.6 - 2);
  // y up: slope 0 is vertical (270); y down: slope 90 is (90).
  s->Sklon = 0;
  EXPECT_DOUBLE_EQ(m.layer->Direction(w, *s, 1), 270.0);
  TXYPt c;
  double scale;
  std::int32_t am, bm;
  w->GetCentreAndScale(c, scale, am, bm);
  w->SetMapping(c, scale, 1, bm);
  s->Sklon = 90;
  EXPECT_DOUBLE_EQ(m.layer->Direction(w, *s, 1), 90.0);
}

TEST(SurchargeLayer, XEditedOnItsDimensionMovesTheLinkedCopies) {
  Mode m(pritizeni_offer::kWalls, 1, 3);
  m.Add(Surcharge(1, 10, "a", 1, 2));
  EXPECT_EQ(m.layer->GetDimensionCount(0), 2);
  EXPECT_TRUE(m.layer->IsDimensionShown(0, 0));
  m.layer->SetDimensionValue(0, 0, 4.5);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(m.List(s).GetPritizeni(1)->PoradniceX, 4.5) << s;
  EXPECT_DOUBLE_EQ(m.layer->GetDimensionValue(0, 0), 4.5);
  EXPECT_TRUE(m.layer->GetDimensionRange(0, 0)->IncludeMin());
  EXPECT_FALSE(m.layer->GetDimensionRange(0, 1)->IncludeMin());
}

TEST(SurchargeLayer, SettingsRoundTripAndRefuseNewerData) {
  TNastaveniPritizeni s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaPritizeni, 0x800000);
  s.KreslitPritKoty = {false, true};
  TMemoryStream st;
  s.SaveSettings(st);
  TNastaveniPritizeni r;
  st.SetPosition(0);
  r.LoadSettings(st);
  EXPECT_EQ(r.KreslitPritKoty, (TDrawFlags{false, true}));
  EXPECT_EQ(r.BarvaKotyPritizeni, 0x000000);
  TMemoryStream newer;
  WriteInteger(newer, 1);
  newer.SetPosition(0);
  EXPECT_THROW(r.LoadSettings(newer), EVeltNovejsiVerzeDat);
  EXPECT_THROW(s.Reset(3), EVeltException);
}

TEST(SurchargeLayer, UntickingSurchargesOnTheSettingsPageClearsTheirValuesAndDimensions) {
  Mode m(pritizeni_offer::kSettlement, 14);
  TSubForm_NastaveniPritizeni page;
  page.Layer = m.layer;
  page.LoadControls();
  EXPECT_FALSE(page.CB_KreslitPritKoty->isEnabled());  // no dimensions in this program
  page.CB_KreslitPritizeni->click();
  EXPECT_FALSE(m.layer->Settings->KreslitPritizeni.Always);
  EXPECT_FALSE(m.layer->Settings->KreslitPritHodnoty.Always);
  EXPECT_FALSE(page.CB_KreslitPritHodnoty->isEnabled());
  EXPECT_TRUE(m.host.Document->GetModified());
}

}  // namespace
}  // namespace velt
