// The anchor mode: the dialog's rows per property set, its head check, ranges and re-tensioning,
// the panel's columns and deleting, the layer's drawing, depth dimensions and drawn anchors, and
// the settings' stream.
#include "FrameHost.h"
#include "GraphicsTestUtil.h"

#include "KVMessage.h"
#include "QLN_Kotvy.h"
#include "QLZ_Dlg_1Kotva.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Kotvy_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "WRStream.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include <gtest/gtest.h>
#include <cmath>

namespace velt {
namespace {

namespace g = list_grid;
namespace kp = kotva_property;
using test::TFrameHost;

// Answers message boxes and keeps their texts for as long as it lives. The destructor clears the
// hook and does not bring back an earlier one, so two of these must not overlap.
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

// The depth or height goes into Pocatek.Y. CalcKonec comes last because it derives the end from
// the head, length and slope set before it.
TQLKotva* Anchor(double X, double Z, double Force = 50) {
  auto* k = new TQLKotva;
  k->Pocatek = TXYPt{X, Z};
  k->Delka = 5;
  k->Sklon = 15;
  k->Sila = Force;
  k->CalcKonec();
  return k;
}

// Sets up a host window with a document, the anchor layer and the panel, and selects the anchor
// mode as the program would. The callbacks capture this object, so it must stay where it was
// built.
struct Mode {
  TFrameHost host;
  TLayer_Kotvy2D* layer;
  // Null until SelectMode calls CreateFrame, so the panel can be used only after the constructor
  // has selected the mode.
  TSubForm_Kotvy2D* panel = nullptr;
  test::TInputMode mode;

  explicit Mode(TKotvaProperties Set, int Stages = 1) {
    auto doc = std::make_unique<test::THostDocument>();
    doc->Kind = IsDepthSet(Set) ? 7 : 9;
    for (int i = 0; i < Stages; ++i) doc->GetFazeList().Add(new test::THostFaze(doc.get()));
    // Stages and anchors count from 1, while rows of the grid and items of the layer count from 0.
    doc->AktFaze = doc->GetFazeList().GetFaze(1);
    host.SetDocument(std::move(doc));
    host.Schema.SetWorldReferenceScale(host.View.GetWorld());
    layer = static_cast<TLayer_Kotvy2D*>(host.Schema.Layers().AddLayer(TLayer_Kotvy2D::StaticClass()));
    layer->SetDocument(host.Document.get());
    layer->Properties = Set;
    mode.Layers = {layer};
    mode.CreateFrame = [this, Set](QWidget* Parent) -> QWidget* {
      panel = new TSubForm_Kotvy2D(Parent);
      panel->SetColumns(Set);
      panel->Layer = layer;
      return panel;
    };
    mode.SetLayersFrame = [this](QWidget* F) { layer->Frame = static_cast<TSubForm_Kotvy2D*>(F); };
    EXPECT_TRUE(host.SelectMode(mode));
  }
  TQLFaze& Stage(int I = 1) { return *host.Document->GetFazeList().GetFaze(I); }
  TQLKotvaList& List(int I = 1) { return Stage(I).GetKotvy(); }
  // Puts the anchor in the first stage whichever stage is active. The grid does not show it until
  // the panel is refreshed.
  void Add(TQLKotva* K) {
    std::int32_t i = -1;
    Stage().AddKotva(i, K);
    panel->Refresh();
  }
  int VisibleColumns() {
    int n = 0;
    // Each visible column adds 1, as true converts to 1.
    for (int c = 0; c < g::ColumnCount(panel->CG_Kotvy); ++c) n += g::ColumnVisible(panel->CG_Kotvy, c);
    return n;
  }
};

// Runs Body on the dialog while it is shown, inside the click that opens it. Checks and input
// therefore go in the hook, set before the click, and the reference must not be kept afterwards.
struct DialogHook {
  explicit DialogHook(std::function<void(TQL_Dlg_1_Kotva&)> Body) {
    OnAnchorDialogShown = [Body](TQL_Dlg_1_Kotva* D) { Body(*D); };
  }
  ~DialogHook() { OnAnchorDialogShown = nullptr; }
};

TEST(AnchorDialog, TheSheetingDesignOffersDepthLengthSlopeAndSpacing) {
  Mode m(kp::kSheetingDesign);
  DialogHook hook([](TQL_Dlg_1_Kotva& d) {
    // isHidden tells whether the field itself was hidden; isVisible would also depend on whether
    // its parents are shown.
    EXPECT_TRUE(d.FE_PocatekX->isHidden());
    EXPECT_FALSE(d.FE_PocatekZ->isHidden());
    EXPECT_EQ(d.L_PocatekZ->text(), QStringLiteral("Hloubka :"));
    EXPECT_FALSE(d.FE_Delka->isHidden());
    EXPECT_FALSE(d.FE_Sklon->isHidden());
    EXPECT_FALSE(d.FE_VzdalMeziKotvami->isHidden());
    EXPECT_TRUE(d.FE_Sila->isHidden());
    EXPECT_TRUE(d.FE_Prumer->isHidden());
    EXPECT_TRUE(d.FE_Modul->isHidden());
    EXPECT_TRUE(d.BB_OK->isHidden());
  });
  m.panel->BB_PridatClick();
}

// Heads 0.05 apart in x and z are one head; 0.06 apart they are two. The sheeting design names the
// head by its depth.
TEST(AnchorDialog, RefusesASecondAnchorOnTheSameHead) {
  // A null message means that the second anchor has to be accepted.
  struct Case {
    TKotvaProperties set;
    double z;
    const char* message;
  } cases[] = {
      {kp::kSheetingDesign, 2.05, "Je zadána stejná hloubka jako u kotvy č. 1\nOpravte zadání!"},
      {kp::kSheetingDesign, 1.95, "Je zadána stejná hloubka jako u kotvy č. 1\nOpravte zadání!"},
      {kp::kSheetingDesign, 2.06, nullptr},
      {kp::kSlopes, 2.05, "Je zadán stejný počátek jako u kotvy č. 1\nOpravte zadání!"},
      {kp::kSlopes, 1.94, nullptr},
  };
  // A new Mode for each case, so the list starts with just the anchor at (0, 2).
  for (const Case& c : cases) {
    Mode m(c.set);
    m.Add(Anchor(0, 2));
    Messages box(mrOk);
    DialogHook hook([&](TQL_Dlg_1_Kotva& d) {
      // The sheeting design hides this field and goes by depth alone; in the slopes 0.05 still
      // counts as the same x, so z decides in both.
      d.FE_PocatekX->SetValue(0.05);
      d.FE_PocatekZ->SetValue(c.z);
      EXPECT_EQ(d.AddAnchor(), c.message == nullptr) << c.z;
    });
    m.panel->BB_PridatClick();
    if (c.message) {
      ASSERT_EQ(box.texts.size(), 1u);
      EXPECT_EQ(box.texts[0], c.message);
      EXPECT_EQ(m.List().GetCount(), 1);
    } else {
      EXPECT_TRUE(box.texts.empty());
      EXPECT_EQ(m.List().GetCount(), 2);
      EXPECT_EQ(g::RowCount(m.panel->CG_Kotvy), 2);
    }
  }
}

TEST(AnchorDialog, ALengthOfExactlyTenthIsRefusedASpacingOfATenthAccepted) {
  Mode m(kp::kSlopes);
  DialogHook hook([](TQL_Dlg_1_Kotva& d) {
    d.FE_PocatekX->SetValue(1);
    d.FE_PocatekZ->SetValue(3);
    d.FE_VzdalMeziKotvami->setText("0.10");
    d.FE_Delka->setText("0.10");
    // Only the length changes before the next try succeeds, so this refusal is due to the length
    // and not to the spacing of 0.10.
    EXPECT_FALSE(d.AddAnchor());
    d.FE_Delka->setText("0.11");
    EXPECT_TRUE(d.AddAnchor());
    // Mode 1 stays open for the next one.
    d.FE_PocatekZ->SetValue(5);
    EXPECT_TRUE(d.AddAnchor());
  });
  Messages box(mrOk);
  m.panel->BB_PridatClick();
  ASSERT_EQ(m.List().GetCount(), 2);
  EXPECT_DOUBLE_EQ(m.List().GetKotva(1)->VzdalMeziKotvami, 0.1);
  EXPECT_DOUBLE_EQ(m.List().GetKotva(1)->Delka, 0.11);
}

TEST(AnchorDialog, AnInheritedAnchorChangesOnlyItsReTensioning) {
  Mode m(kp::kSlopes, 2);
  m.Add(Anchor(1, 3, 80));
  // The anchor was added in stage 1, so in stage 2 it is an inherited one; the refresh makes the
  // panel list the newly active stage.
  m.host.Document->AktFaze = &m.Stage(2);
  m.panel->Refresh();
  DialogHook hook([](TQL_Dlg_1_Kotva& d) {
    EXPECT_FALSE(d.FE_PocatekX->isEnabled());
    EXPECT_FALSE(d.FE_Delka->isEnabled());
    EXPECT_TRUE(d.FE_Sila->isHidden());
    EXPECT_FALSE(d.CB_Dopnuti->isHidden());
    EXPECT_FALSE(d.FE_SilaDopnuti->isEnabled());
    // click() acts as the user does and emits clicked, which setChecked would not.
    d.CB_Dopnuti->click();
    EXPECT_TRUE(d.FE_SilaDopnuti->isEnabled());
    d.FE_SilaDopnuti->SetValue(120);
    d.CB_Dopnuti->click();  // cleared: the earlier stage's force comes back
    EXPECT_DOUBLE_EQ(d.FE_SilaDopnuti->Value(), 80);
    // Checked again and given 120 once more, because clearing the box put the force back to 80.
    d.CB_Dopnuti->click();
    d.FE_SilaDopnuti->SetValue(120);
    d.BB_OK->click();
  });
  m.panel->BB_EditovatClick();
  const TQLKotva* later = m.List(2).GetKotva(1);
  EXPECT_TRUE(later->Dopnuti);
  EXPECT_DOUBLE_EQ(later->Sila, 120);
  EXPECT_DOUBLE_EQ(later->Pocatek.Y, 3);
  EXPECT_DOUBLE_EQ(later->Delka, 5);
  // The new force belongs to the later stage only; the earlier stage keeps 80.
  EXPECT_DOUBLE_EQ(m.List(1).GetKotva(1)->Sila, 80);
}

// ---- Panel and layer ---------------------------------------------------------------------------

TEST(AnchorFrame, ColumnsToolbarAndDimensionsFollowThePropertySet) {
  {
    Mode m(kp::kSheetingDesign);
    m.Add(Anchor(0, 2));
    // Four columns for the sheeting design against eight for the slopes, and depth dimensions only
    // in the first.
    EXPECT_EQ(m.VisibleColumns(), 4);
    EXPECT_TRUE(m.panel->TP_Edit->isHidden());
    EXPECT_EQ(g::Header(m.panel->CG_Kotvy, 1, 0), QStringLiteral("Hloubka"));
    EXPECT_EQ(m.layer->GetDimensionCount(0), 1);
  }
  {
    Mode m(kp::kSlopes);
    m.Add(Anchor(0, 2));
    EXPECT_EQ(m.VisibleColumns(), 8);
    EXPECT_FALSE(m.panel->TP_Edit->isHidden());
    EXPECT_EQ(m.layer->GetDimensionCount(0), 0);
    EXPECT_EQ(g::CellValue(m.panel->CG_Kotvy, 0, 9).Text, QStringLiteral("ANO"));
  }
}

TEST(AnchorFrame, DecliningTheDeletionRestoresTheFlags) {
  Mode m(kp::kSlopes);
  for (double z : {1.0, 2.0, 3.0}) m.Add(Anchor(0, z));
  // Rows 0 and 2 are anchors 1 and 3, so the one at z 2 has to remain.
  g::SetSelected(m.panel->CG_Kotvy, 0, true);
  g::SetSelected(m.panel->CG_Kotvy, 2, true);
  // Taken after the selection, so it shows whether the declined deletion leaves the flags as they
  // were just before the click.
  std::vector<std::uint8_t> before;
  for (int i = 1; i <= 3; ++i) before.push_back(m.List().GetKotva(i)->Flags);
  {
    // The block ends before the next answer is set, since the destructor clears the shared hook.
    Messages no(mrNo);
    m.panel->BB_OdstranitClick();
    EXPECT_EQ(no.texts.at(0), "Opravdu odstranit všechny vybrané kotvy (aktuální počet: 2 z 3)");
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.List().GetKotva(i)->Flags, before[std::size_t(i - 1)]) << i;
  std::vector<int> deleted;
  m.panel->OnKotvaDeleted = [&](std::int32_t I) { deleted.push_back(I); };
  {
    Messages yes;
    m.panel->BB_OdstranitClick();
  }
  ASSERT_EQ(m.List().GetCount(), 1);
  EXPECT_DOUBLE_EQ(m.List().GetKotva(1)->Pocatek.Y, 2.0);
  // Deleting two anchors gives a single call with -1, not one call for each index.
  EXPECT_EQ(deleted, std::vector<int>{-1});
}

TEST(AnchorLayer, TheDepthDimensionRefusesAnotherAnchorsHead) {
  Mode m(kp::kSheetingDesign);
  m.Add(Anchor(0, 2));
  m.Add(Anchor(0, 4));
  Messages box(mrOk);
  // Item 1 is the second anchor, GetKotva(2). A depth of 2.05 is within 0.05 of the first head at
  // 2, so it is refused and 4 stays; 2.06 is far enough.
  m.layer->SetDimensionValue(1, 0, 2.05);
  EXPECT_EQ(box.texts.size(), 1u);
  EXPECT_DOUBLE_EQ(m.List().GetKotva(2)->Pocatek.Y, 4);
  m.layer->SetDimensionValue(1, 0, 2.06);
  EXPECT_DOUBLE_EQ(m.List().GetKotva(2)->Pocatek.Y, 2.06);
  // The end follows the head: 5 m at 15 degrees below it.
  EXPECT_NEAR(m.List().GetKotva(2)->Konec1.Y, 2.06 + 5 * std::sin(15 * M_PI / 180), 1e-12);
  const TFloatRangeAttr* r = m.layer->GetDimensionRange(1, 0);
  EXPECT_EQ(r->Min(), 0);
  EXPECT_EQ(r->Max(), 10);
}

// A line drawn from (2, 3) to (6, 0) with the heights exaggerated twice: the head at (2, 1.5),
// hypot(4, 1.5) = 4.27 m long, at 360 - 339.44 = 20.56 degrees, spacing 1 and force 100.
TEST(AnchorLayer, ADrawnLineOpensTheDialogWithTheAnchorItDescribes) {
  Mode m(kp::kSlopes);
  // The factor is shared by the whole program, so it is put back to 1 right after the line is
  // drawn. Here it halves the drawn height 3 to 1.5.
  SetNasobitelVysky(2.0);
  TKotvaValues seen;
  DialogHook hook([&](TQL_Dlg_1_Kotva& d) {
    // The values are copied while the dialog is open, as the fields cannot be read once ItemAdd
    // has returned.
    seen = TKotvaValues{d.FE_PocatekX->Value(), d.FE_PocatekZ->Value(), d.FE_Delka->Value(), d.FE_Sklon->Value(),
                        d.FE_VzdalMeziKotvami->Value(), 0, d.FE_Sila->Value(), 0, 0, false};
    EXPECT_EQ(d.Mode, 5);
  });
  TItemAddInfo info;
  info.Start.Pt = TXYPt{2, 3};
  info.End.Pt = TXYPt{6, 0};
  m.layer->ItemAdd(info);
  SetNasobitelVysky(1.0);
  EXPECT_DOUBLE_EQ(seen.X, 2);
  EXPECT_DOUBLE_EQ(seen.Z, 1.5);
  // The tolerance is half a unit of the second decimal: 4.272 shown as 4.27 passes.
  EXPECT_NEAR(seen.Delka, std::hypot(4.0, 1.5), 0.005);
  EXPECT_NEAR(seen.Sklon, std::atan2(1.5, 4.0) * 180 / M_PI, 0.005);
  EXPECT_DOUBLE_EQ(seen.Vzdal, 1);
  EXPECT_DOUBLE_EQ(seen.Sila, 100);
}

// The force label stands in its own colour in the slope programs and not at all in the sheeting
// design; the pictures are left in the build folder to be looked at.
TEST(AnchorLayer, TheForceLabelIsDrawnInItsColourExceptInTheSheetingDesign) {
  // The units have to be set up before UnitsValue is used for the font, and are closed again at
  // the end of the test.
  QLUnitsInit();
  SharedTextFont(kNoteFont) = MakeTextFont("DejaVu Sans", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0), 0);
  for (TKotvaProperties set : {kp::kSlopes, kp::kSheetingDesign}) {
    Mode m(set);
    m.Add(Anchor(3, set == kp::kSlopes ? 6 : 2));
    m.layer->Settings->KreslitPopisKotev = {true, true};
    // The low byte is red here, while QRgb has red highest, so 0x0080FF is looked for as 0xFF8000
    // in the picture.
    m.layer->Settings->BarvaPopisKotvy = 0x0080FF;  // orange, used by nothing else
    m.host.Window.resize(1000, 420);
    m.host.Window.show();
    m.host.View.GetWorld()->SetMapping(TXYPt{5, set == kp::kSlopes ? 4.0 : 3.0}, 10.0, set == kp::kSlopes ? 0 : 1, 0);
    m.host.Client.Refresh();
    m.host.View.Buffer().Flush();
    // A deep copy, so later painting into the buffer cannot change the pixels being counted.
    const QImage shot = m.host.View.Buffer().ScreenImage().copy();
    int label = 0, line = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        // Drops the alpha byte; only pixels of exactly the wanted colour count, and blended edges
        // do not.
        const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
        label += c == 0xFF8000;
        line += c == 0x00FFFF;
      }
    EXPECT_GT(line, 20) << set;
    if (set == kp::kSlopes) EXPECT_GT(label, 5);
    else EXPECT_EQ(label, 0);
    shot.save(QString(VELT_BIN_DIR "/../kotvy_%1.png").arg(set));
  }
  QLUnitsExit();
}

// Keeps every straight line the layer draws, in world coordinates.
class LineLog : public TWorld {
 public:
  using TWorld::TWorld;
  // Notes the resolved end points in the order of drawing, then lets the base class draw as usual.
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B)});
    TWorld::Line(Flags, A, B, Hit);
  }
  std::vector<std::pair<TXYPt, TXYPt>> lines;
};

TEST(AnchorLayer, TheHeadPlateIsTwoStrokesOfTwoMillimetresAcrossTheAnchor) {
  Mode m(kp::kSlopes);
  m.Add(Anchor(3, 6));  // 5 m long
  m.layer->Settings->KreslitKotvy = {true, true};
  // 10 pixels a paper millimetre and one world unit a pixel: 2 mm are 20 world units.
  test::ImageWorldOf<LineLog> canvas(600, 600);
  canvas.PixelMapping();
  canvas.world->FixedSizes = true;
  m.layer->ItemDraw(canvas.world.get(), 0, TXYRect{});
  const auto& l = canvas.world->lines;
  // Stops the test here if lines are missing, because the first three are read by index below.
  ASSERT_GE(l.size(), 3u);
  const TXYPt plate = l[0].first, end = l[0].second;
  auto dist = [](TXYPt A, TXYPt B) { return std::hypot(A.X - B.X, A.Y - B.Y); };
  // The line starts 2 mm behind the head, so it is the anchor's length and 2 mm long.
  EXPECT_NEAR(dist(plate, end), 5.0 + 20.0, 1e-9);
  // The unit vector along the anchor; a stroke at right angles to it has a dot product of 0.
  const double ux = (end.X - plate.X) / dist(plate, end), uy = (end.Y - plate.Y) / dist(plate, end);
  for (int i : {1, 2}) {
    EXPECT_NEAR(dist(l[i].first, plate), 0.0, 1e-9) << i;
    EXPECT_NEAR(dist(l[i].second, plate), 20.0, 1e-9) << i;
    EXPECT_NEAR((l[i].second.X - plate.X) * ux + (l[i].second.Y - plate.Y) * uy, 0.0, 1e-9) << i;
  }
  // One stroke to each side.
  EXPECT_NEAR(dist(l[1].second, l[2].second), 40.0, 1e-9);
}

TEST(AnchorSettings, RoundTripRefuseNewerDataAndHideDimensioningInTheSlopes) {
  TNastaveniKotev s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaZnackaKonceKotvy, 0x008000);
  EXPECT_EQ(s.BarvaCislaKotvy, 0x0000FF);
  // Different values in the two flags and three different bytes in the colour show up a swap in
  // saving or loading.
  s.KreslitCislaKotev = {true, false};
  s.BarvaPopisKotvy = 0x123456;
  TMemoryStream st;
  s.SaveSettings(st);
  // 4 + 42 + 24 = 70 bytes, so a setting added to the stream changes this sum.
  EXPECT_EQ(st.GetSize(), 4 + 7 * 6 + 6 * 4);
  TNastaveniKotev r;
  // Back to the start, since saving left the position at the end.
  st.SetPosition(0);
  r.LoadSettings(st);
  EXPECT_EQ(r.KreslitCislaKotev, (TDrawFlags{true, false}));
  EXPECT_EQ(r.BarvaPopisKotvy, 0x123456);
  TMemoryStream newer;
  // A leading number of 1 is already newer than what LoadSettings accepts, so it throws before
  // reading further.
  WriteInteger(newer, 1);
  newer.SetPosition(0);
  EXPECT_THROW(r.LoadSettings(newer), EVeltNovejsiVerzeDat);
  EXPECT_THROW(s.Reset(0), EVeltException);

  Mode m(kp::kSlopes);
  TSubForm_NastaveniKotev page;
  page.Layer = m.layer;
  page.LoadControls();
  EXPECT_TRUE(page.CB_KotovatKotvy->isHidden());
  // Turns the drawing of anchors off, which also disables the box for their numbers.
  page.CB_KreslitKotvy->click();
  EXPECT_FALSE(m.layer->Settings->KreslitKotvy.Always);
  EXPECT_FALSE(page.CB_KreslitCislaKotev->isEnabled());
  // A property set the page does not know is refused with an exception.
  m.layer->Properties = 7;
  EXPECT_THROW(page.LoadControls(), EVeltException);
}

}  // namespace
}  // namespace velt
