// Entering a slip surface in the analysis frame: the circle dialog and its terrain check, graphic
// arc entry and the height multiplier, a polygon too short to accept; the slip-surface drawing
// settings in their stream; and the drawn arc and dividing planes.
#include "AnalysisMode.h"

#include "QL_Rozhrani_2D.h"
#include "QLZ_RadaBodu.h"
#include "RCEdits.h"
#include "RtlStreams.h"
#include "StabZ_Dlg_Kruh.h"
#include "StabZ_KruhovaSmykovaPlocha.h"
#include "WRStream.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {

using namespace stabuitest;

constexpr double kDeg = 180 / std::numbers::pi;
// Where the circle of centre (8, 20) and radius 21 meets the slope's terrain: on the left on the
// bottom (y 0), (x - 8)^2 = 21^2 - 20^2 = 41; on the right on the crest (y 10), (x - 8)^2 = 21^2 -
// 10^2 = 341. Angles from the downward vertical, positive to the right.
const double kAlfa1 = std::asin(std::sqrt(341.0) / 21) * kDeg;  // 61.55
const double kAlfa2 = -std::asin(std::sqrt(41.0) / 21) * kDeg;  // -17.75

const TQLRadaBodu& Terrain(AnalysisMode& F) { return *F.stage().GetRozhrani().GetItem(0); }

TEST(CircleDialog, ARadiusOfZeroOrBelowCannotBeConfirmed) {
  AnalysisMode f;
  for (const double r : {0.0, -3.0}) {
    TDlg_Kruh dialog(SmPlochaKruh{{8, 20}, r, 0, 0}, Terrain(f));
    EXPECT_FALSE(dialog.CanCloseOK()) << r;
  }
  EXPECT_TRUE(f.log.Texts.empty());
}

// The centre and the radius are lengths: each within a length's bound of ±100000 m, the radius
// above 0, refused by OK with the bound the warning names (written in the length's format).
TEST(CircleDialog, TheCentreAndTheRadiusAreBoundAsLengths) {
  AnalysisMode f;
  const struct {
    const char* field;
    const char* text;
    bool radius;
  } cases[] = {{"X", "1e90", false}, {"X", "-100000.01", false}, {"Z", "-1e90", false},
               {"R", "1e90", true},  {"R", "100000.01", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    TDlg_Kruh dialog(SmPlochaKruh{{8, 20}, 21, 0, 0}, Terrain(f));
    dialog.show();
    TFloatEdit* edit = c.field[0] == 'X' ? dialog.FE_X : c.field[0] == 'Z' ? dialog.FE_Z : dialog.FE_R;
    edit->setText(QString::fromLatin1(c.text));
    f.log.Texts.clear();
    EXPECT_FALSE(dialog.CanCloseOK());
    ASSERT_EQ(f.log.Texts.size(), 1u);
    const std::string interval = (c.radius ? "(" + edit->ValueToText(0).toStdString() : "<" + edit->ValueToText(-1e5).toStdString()) +
                                 ", " + edit->ValueToText(1e5).toStdString() + ">";
    EXPECT_EQ(f.log.Texts[0], std::string(c.field) + ": Hodnota musí být v rozsahu " + interval + ".");
    EXPECT_EQ(dialog.Result.R, 21);
  }
}

// A value outside its field's range is refused as the user leaves the field with Tab: the warning
// names the field and its range, the field gives the value back and keeps the focus, so that OK
// finds nothing left to refuse.
TEST(CircleDialog, AValueOutsideItsRangeIsRefusedAsItsFieldIsLeft) {
  AnalysisMode f;
  const struct {
    const char* field;
    const char* text;
  } cases[] = {{"X", "1e90"}, {"Z", "-100000.01"}, {"R", "100000.01"}, {"R", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    TDlg_Kruh dialog(SmPlochaKruh{{8, 20}, 21, 0, 0}, Terrain(f));
    dialog.show();
    QApplication::processEvents();
    TFloatEdit* edit = c.field[0] == 'X' ? dialog.FE_X : c.field[0] == 'Z' ? dialog.FE_Z : dialog.FE_R;
    const QString before = edit->text();
    edit->setFocus();
    QApplication::processEvents();
    edit->setText(QString::fromLatin1(c.text));
    f.log.Texts.clear();
    QWidget* next = edit == dialog.FE_R ? static_cast<QWidget*>(dialog.FE_X) : dialog.FE_R;
    next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(f.log.Texts.size(), 1u);
    EXPECT_EQ(f.log.Texts[0].rfind(std::string(c.field) + ": Hodnota musí být v rozsahu ", 0), 0u) << f.log.Texts[0];
    EXPECT_EQ(edit->text(), before);
    EXPECT_TRUE(edit->hasFocus());
  }
}

// A task without a circle (a new job) opens the dialog with no radius rather than a 0 its range
// refuses: OK asks for one, and the radius typed then is taken.
TEST(CircleDialog, WithoutACircleTheRadiusWaitsToBeTyped) {
  AnalysisMode f;
  TDlg_Kruh dialog(SmPlochaKruh{}, Terrain(f));
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.FE_R->text().isEmpty());
  EXPECT_DOUBLE_EQ(dialog.FE_X->Value(), 0.0);
  EXPECT_FALSE(dialog.CanCloseOK());
  EXPECT_EQ(f.log.Texts, std::vector<std::string>{"R: Je očekávána neprázdná hodnota."});
  dialog.FE_X->SetValue(8);
  dialog.FE_Z->SetValue(20);
  dialog.FE_R->setText(QStringLiteral("21"));
  ASSERT_TRUE(dialog.CanCloseOK());
  EXPECT_EQ(dialog.Result.R, 21);
  EXPECT_NEAR(dialog.Result.Alfa1, kAlfa1, 1e-4);
  EXPECT_EQ(f.log.Texts.size(), 1u);
}

TEST(CircleDialog, ACircleMissingTheTerrainKeepsTheDialogAndAGoodOneGivesItsAngles) {
  AnalysisMode f;
  TDlg_Kruh dialog(SmPlochaKruh{{8, 20}, 21, 0, 0}, Terrain(f));
  dialog.FE_X->SetValue(15);
  dialog.FE_Z->SetValue(40);
  dialog.FE_R->SetValue(5);
  EXPECT_FALSE(dialog.CanCloseOK());
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Zadaná smyková plocha neprotíná svah !");
  EXPECT_EQ(dialog.Result.R, 21) << "a refused circle does not come back";

  dialog.FE_X->SetValue(8);
  dialog.FE_Z->SetValue(20);
  dialog.FE_R->SetValue(21);
  ASSERT_TRUE(dialog.CanCloseOK());
  EXPECT_EQ(dialog.Result.Stred.X, 8);
  EXPECT_EQ(dialog.Result.Stred.Y, 20);
  EXPECT_NEAR(dialog.Result.Alfa1, kAlfa1, 1e-4);
  EXPECT_NEAR(dialog.Result.Alfa2, kAlfa2, 1e-4);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Poloměr a střed"));
  EXPECT_EQ(dialog.LA_U_R->text(), QStringLiteral("[m]"));
}

TEST(CircleEntry, AHeightMultiplierBlocksDrawingTheCircleButNotTheDialog) {
  AnalysisMode f;
  f.task().Kruh = SmPlochaKruh{};
  f.frame->Refresh();
  EXPECT_EQ(f.frame->TB_SmPlochaNahradit->text(), QStringLiteral("Zadat"));
  SetNasobitelVysky(2.0);
  f.frame->TB_SmPlochaNahradit->click();
  EXPECT_EQ(f.frame->Mode(), 0);
  EXPECT_FALSE(f.frame->TB_SmPlochaNahradit->isChecked());
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Kruhovou smykovou je možno graficky zadat jen při násobiteli výšky rovném 1.00!");

  ASSERT_TRUE(f.frame->TB_SmPlochaEditovat->isEnabled());
  OnNextDialog<TDlg_Kruh>([](TDlg_Kruh* Dialog) {
    Dialog->FE_X->SetValue(8);
    Dialog->FE_Z->SetValue(20);
    Dialog->FE_R->SetValue(21);
    Dialog->BB_OK->click();
  });
  f.frame->TB_SmPlochaEditovat->click();
  EXPECT_EQ(f.frame->Mode(), 0);
  EXPECT_EQ(f.task().Kruh.R, 21);
  EXPECT_NEAR(f.task().Kruh.Alfa1, kAlfa1, 1e-4);
  EXPECT_EQ(f.frame->Kruh->FE_R->Value(), 21);
  EXPECT_EQ(f.frame->TB_SmPlochaNahradit->text(), QStringLiteral("Nahradit"));
}

// Drawing a circle on the canvas says what its three clicks are in the status bar of the window
// that holds the frame; the end of the entry takes the hint away.
TEST(CircleEntry, TheArcEntrySaysWhatItsClicksAreInTheStatusBar) {
  QMainWindow main;
  auto* bar = new QStatusBar(&main);
  main.setStatusBar(bar);
  AnalysisMode f;
  f.host.Window.setParent(&main);
  f.task().Kruh = SmPlochaKruh{};
  f.frame->Refresh();
  ASSERT_TRUE(f.frame->SetMode(1));
  EXPECT_TRUE(bar->currentMessage().contains(QString::fromUtf8("třetí bod oblouku"))) << bar->currentMessage().toStdString();
  TItemAddInfo arc;
  arc.Kind = 2;
  arc.Centre = TXYPt{8, 20};
  arc.Radius = 21;
  f.layer->ItemAdd(arc);
  EXPECT_EQ(f.frame->Mode(), 0);
  EXPECT_TRUE(bar->currentMessage().isEmpty()) << bar->currentMessage().toStdString();
  f.host.Window.setParent(nullptr);
}

TEST(CircleEntry, AnArcDrawnOnTheCanvasIsCheckedAgainstTheTerrain) {
  AnalysisMode f;
  f.task().Kruh = SmPlochaKruh{};
  f.frame->Refresh();
  ASSERT_TRUE(f.frame->SetMode(1));
  EXPECT_EQ(f.host.Admin.EntryLinieKind(), lkArc);

  TItemAddInfo arc;
  arc.Kind = 2;
  arc.Centre = TXYPt{15, 40};
  arc.Radius = 5;
  f.layer->ItemAdd(arc);
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Zadaná smyková plocha neprotíná svah !");
  EXPECT_EQ(f.task().Kruh.R, 0);
  EXPECT_EQ(f.frame->Mode(), 0);

  f.frame->SetMode(1);
  arc.Centre = TXYPt{8, 20};
  arc.Radius = 21;
  f.layer->ItemAdd(arc);
  EXPECT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.task().Kruh.R, 21);
  EXPECT_NEAR(f.task().Kruh.Alfa1, kAlfa1, 1e-4);
  EXPECT_NEAR(f.task().Kruh.Alfa2, kAlfa2, 1e-4);
  EXPECT_EQ(f.frame->Mode(), 0);
  EXPECT_TRUE(f.doc->GetModified());
}

TEST(PolygonEntry, OnePointIsRefusedAndTheEndsOfAnAcceptedRowLieOnTheTerrain) {
  AnalysisMode f;
  f.task().Nastaveni.TypSmPlochy = 1;
  f.frame->Refresh();
  ASSERT_TRUE(f.frame->SetMode(1));
  f.frame->RadaBodu->AddPoint(TXYPt{4, 3});
  f.frame->TB_OK->click();
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Smyková plocha musí mít minimálně dva body!");
  EXPECT_EQ(f.frame->Mode(), 1);

  f.frame->RadaBodu->AddPoint(TXYPt{14, -3});
  f.frame->RadaBodu->AddPoint(TXYPt{24, 7});
  f.frame->TB_OK->click();
  EXPECT_EQ(f.frame->Mode(), 0);
  const TQLRadaBodu& row = f.task().GetZadanaPlocha();
  ASSERT_EQ(row.GetCount(), 3);
  EXPECT_EQ(row.GetPoint(row.GetBaseIndex()).Y, 0);      // x 4 on the bottom
  EXPECT_EQ(row.GetPoint(row.GetBaseIndex() + 1).Y, -3);  // inner points stay
  EXPECT_EQ(row.GetPoint(row.GetLastIndex()).Y, 10);     // x 24 on the crest
}

// A polygonal task with a stored polygon and a result.
void PolygonTask(AnalysisMode& F) {
  F.task().Nastaveni.TypSmPlochy = 1;
  SetPolygon(F.task(), {{4, 0}, {14, -4}, {24, 10}});
  F.task().Sarma.StupenSarma = 1.3;
  F.frame->Refresh();
}

TEST(PolygonEntry, AMovedEndPointGoesBackOntoTheTerrainAndDropsTheResults) {
  AnalysisMode f;
  PolygonTask(f);
  ASSERT_TRUE(f.layer->ItemMouseDblClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{14, -4}));
  ASSERT_EQ(f.frame->Mode(), 2);
  EXPECT_EQ(f.frame->RadaBodu->Mode, 2);
  EXPECT_FALSE(f.frame->BB_Vypocet->isEnabled());
  OnNextDialog<TDlg_GEBod>([](TDlg_GEBod* Dialog) {
    Dialog->FE_X->SetValue(26);
    Dialog->FE_Y->SetValue(3);
    Dialog->BB_OK->click();
  });
  f.frame->RadaBodu->EditPoint(2);
  const TQLRadaBodu& row = f.task().GetZadanaPlocha();
  EXPECT_EQ(row.GetPoint(row.GetLastIndex()).X, 26);
  EXPECT_EQ(row.GetPoint(row.GetLastIndex()).Y, 10);
  EXPECT_FALSE(f.task().HasResults());
  f.frame->TB_EndEdit->click();
  EXPECT_EQ(f.frame->Mode(), 0);
  EXPECT_TRUE(f.frame->BB_Vypocet->isEnabled());
}

TEST(PolygonEntry, AnUnfinishedNewPolygonAsksBeforeItIsLeft) {
  AnalysisMode f;
  PolygonTask(f);
  f.frame->BB_Vypocet_AddClick();
  f.frame->TC_Vypocet->setCurrentIndex(0);
  ASSERT_TRUE(f.frame->SetMode(1));
  f.frame->RadaBodu->AddPoint(TXYPt{5, 2});

  f.log.Answer = [](const TMessageRequest&) { return int(mrNo); };
  EXPECT_FALSE(f.frame->CanLeave());
  f.frame->TC_Vypocet->setCurrentIndex(1);
  EXPECT_EQ(f.frame->TC_Vypocet->currentIndex(), 0);
  EXPECT_EQ(f.frame->Number(), 1);
  EXPECT_EQ(f.frame->Mode(), 1);
  ASSERT_EQ(f.log.Texts.size(), 2u);
  EXPECT_EQ(f.log.Texts[0], "Opravdu zrušit zadávání smykové plochy?");

  f.log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  EXPECT_TRUE(f.frame->CanLeave());
  EXPECT_EQ(f.frame->Mode(), 0);
  EXPECT_EQ(f.task().GetZadanaPlocha().GetCount(), 3) << "the stored polygon stays";
  EXPECT_TRUE(f.task().HasResults());
}

TEST(SlipSurfaceDelete, YesRemovesTheSurfaceAndItsResultsNoKeepsThem) {
  for (const bool polygonal : {false, true}) {
    AnalysisMode f;
    if (polygonal) PolygonTask(f);
    else f.task().Bishop.StupenBishop = 1.4;
    f.frame->Refresh();
    f.log.Answer = [](const TMessageRequest&) { return int(mrNo); };
    f.frame->TB_SmPlochaOdstranit->click();
    EXPECT_EQ(f.frame->Mode(), 0);
    EXPECT_TRUE(f.task().HasResults());
    ASSERT_EQ(f.log.Texts.size(), 1u);
    EXPECT_EQ(f.log.Texts[0], "Opravdu odstranit smykovou plochu?");

    f.log.Answer = [](const TMessageRequest&) { return int(mrYes); };
    f.frame->TB_SmPlochaOdstranit->click();
    EXPECT_FALSE(f.task().HasResults()) << polygonal;
    EXPECT_EQ(f.task().GetZadanaPlocha().GetCount(), 0);
    EXPECT_EQ(f.task().Kruh.R, polygonal ? 21 : 0);
    EXPECT_EQ(f.frame->TB_SmPlochaNahradit->text(), QStringLiteral("Zadat"));
    EXPECT_FALSE(f.frame->TB_SmPlochaOdstranit->isEnabled());
  }
}

TEST(SlipSurfaceLayer, TheArcIsHitOnlyBetweenItsCrossings) {
  AnalysisMode f;
  f.host.Window.show();
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-6, -6, 36, 44});
  TWorld* world = f.host.View.GetWorld();
  const double mm = world->MMToWorld(1);
  EXPECT_TRUE(f.layer->ItemContainsPt(world, 0, TXYPt{8, -1 + 0.5 * mm}));
  EXPECT_FALSE(f.layer->ItemContainsPt(world, 0, TXYPt{8, -1 + 2 * mm}));
  EXPECT_FALSE(f.layer->ItemContainsPt(world, 0, TXYPt{8, 41}));  // the upper half
  EXPECT_FALSE(f.layer->ItemContainsPt(world, 0, TXYPt{29, 20}));  // beyond the right crossing
  f.layer->SetActive(false);
  EXPECT_FALSE(f.layer->ItemContainsPt(world, 0, TXYPt{8, -1}));
  EXPECT_EQ(f.layer->GetItemCount(), 0);
}

TEST(ResultLayer, TheTextBoxStartsWithTheFactorsOfAComputedTask) {
  AnalysisMode f;
  auto* out = static_cast<TLayer_Vypocet_Vystup*>(f.host.Schema.Layers().AddLayer(TLayer_Vypocet_Vystup::StaticClass()));
  EXPECT_EQ(out->GetItemCount(), 0);
  out->SetDocument(f.doc.get());
  EXPECT_EQ(out->GetItemCount(), 2);
  EXPECT_FALSE(out->Attributes() & laAutoGetExtent);
  auto first = [&] {
    out->FillLines();
    std::string line;
    out->Lines->GetLine(0, &line);
    return line;
  };
  EXPECT_EQ(first().find("Fs="), std::string::npos);
  f.task().Bishop.StupenBishop = 1.234;
  f.task().Bishop.StupenPetterson = 0.9;
  EXPECT_EQ(first(), "Fs=1.23(Bishop), Fs=0.90(Petterson)");
  std::int32_t count = 0;
  out->Lines->GetCount(&count);
  EXPECT_GT(count, 3);
  f.task().Nastaveni.TypSmPlochy = 1;
  f.task().Sarma.StupenSarma = 2.5;
  EXPECT_EQ(first(), "Fs=2.50(Sarma)");
  f.list().Clear();
  EXPECT_EQ(out->GetItemCount(), 0);
}

// Version 0; flags (int32 0, always, when active) for coordinates, marks and numbers; the colours
// of the surface, coordinates, marks and numbers.
const std::uint8_t kSettings[] = {0, 0, 0, 0,                                      //
                                  0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1,  //
                                  0x56, 0x34, 0x12, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0x80, 0x80, 0x80, 0};

TEST(SlipSurfaceSettings, TheStreamHoldsFlagsAndColoursAndReadsBack) {
  TNastaveniSmykPlocha s;
  s.KreslitSouradnice = {true, false};
  s.KreslitZnackaBodu = {false, true};
  s.KreslitCislaBodu = {true, true};
  s.BarvaObrysu = 0x123456;
  s.BarvaSouradnice = 0x00FF00;
  s.BarvaZnackaBodu = 0x0000FF;
  s.BarvaCislaBodu = 0x808080;
  TMemoryStream out;
  s.SaveSettings(out);
  ASSERT_EQ(out.GetSize(), static_cast<std::int64_t>(sizeof kSettings));
  EXPECT_EQ(std::memcmp(out.Memory(), kSettings, sizeof kSettings), 0);

  TMemoryStream in;
  in.WriteBuffer(kSettings, sizeof kSettings);
  in.SetPosition(0);
  TNastaveniSmykPlocha r;
  r.LoadSettings(in);
  EXPECT_EQ(r.KreslitSouradnice, s.KreslitSouradnice);
  EXPECT_EQ(r.KreslitZnackaBodu, s.KreslitZnackaBodu);
  EXPECT_EQ(r.KreslitCislaBodu, s.KreslitCislaBodu);
  EXPECT_EQ(r.BarvaSmykPlochy(), 0x123456);
  EXPECT_EQ(r.BarvaSouradnice, 0x00FF00);
  EXPECT_EQ(r.BarvaZnackaBodu, 0x0000FF);
  EXPECT_EQ(r.BarvaCislaBodu, 0x808080);
}

TEST(SlipSurfaceSettings, TheTwoSchemesAndAThirdOneIsAnInternalError) {
  TNastaveniSmykPlocha s;
  s.KreslitCislaBodu = {true, true};
  s.Reset(2);
  EXPECT_EQ(s.KreslitCislaBodu, (TDrawFlags{false, false}));
  EXPECT_EQ((std::vector<TColor>{s.BarvaObrysu, s.BarvaSouradnice, s.BarvaZnackaBodu, s.BarvaCislaBodu}),
            (std::vector<TColor>{0xFF00FF, 0x000000, 0x008000, 0x0000FF}));
  s.Reset(1);
  EXPECT_EQ((std::vector<TColor>{s.BarvaObrysu, s.BarvaSouradnice, s.BarvaZnackaBodu, s.BarvaCislaBodu}),
            (std::vector<TColor>{0x00FFFF, 0xFFFF00, 0x00FFFF, 0xFFFF00}));
  try {
    s.Reset(3);
    FAIL() << "scheme 3 accepted";
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: StabZ_Vypocet (14)");
  }
}

// Pixels of the colour on the straight line between two world points, sampled every pixel.
std::pair<int, int> OnLine(TFrameHost& Host, const QImage& Image, TColor Colour, TXYPt A, TXYPt B) {
  const QColor c(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  const TPoint p = Host.View.GetWorld()->WorldToPixel(A), q = Host.View.GetWorld()->WorldToPixel(B);
  const int n = std::max(std::abs(q.X - p.X), std::abs(q.Y - p.Y));
  int hits = 0;
  for (int i = 1; i < n; ++i) {
    const int x = p.X + (q.X - p.X) * i / n, y = p.Y + (q.Y - p.Y) * i / n;
    bool hit = false;
    for (int dx = -1; dx <= 1 && !hit; ++dx)
      for (int dy = -1; dy <= 1 && !hit; ++dy) hit = Image.pixelColor(x + dx, y + dy) == c;
    hits += hit;
  }
  return {hits, n - 1};
}

TEST(SlipSurfaceDrawing, TheLowerArcAndTheDottedDividingPlanesInTheSettingsColour) {
  AnalysisMode f;
  f.host.Window.resize(1000, 600);
  f.host.Window.show();
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-6, -6, 36, 44});
  QCoreApplication::processEvents();
  const char* dir = std::getenv("VELT_SCREENSHOT_DIR");

  // The circle: its lowest point (8, -1) is drawn, the top of the circle (8, 41) is not.
  QImage image = Rendered(f.host);
  if (dir) image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/stab_circle.png"));
  const double mm = f.host.View.GetWorld()->MMToWorld(1);
  EXPECT_GT(CountIn(f.host, image, 0x00FFFF, TXYPt{7, -1 - mm}, TXYPt{9, -1 + mm}), 0);
  EXPECT_EQ(CountIn(f.host, image, 0x00FFFF, TXYPt{7, 41 - mm}, TXYPt{9, 41 + mm}), 0);
  // Nor the arc beyond the crossings: at x 29 (the circle's rightmost point) nothing.
  EXPECT_EQ(CountIn(f.host, image, 0x00FFFF, TXYPt{29 - mm, 19}, TXYPt{29 + mm, 21}), 0);

  // A polygon and its dividing planes, the planes dotted from the plane row to the polygon.
  f.task().Nastaveni.TypSmPlochy = 1;
  f.task().Nastaveni.DeliciRoviny = true;
  SetPolygon(f.task(), {{4, 0}, {14, -4}, {24, 10}});
  TQLRadaBodu& planes = f.task().GetVyslednaPlocha();
  for (TXYPt p : {TXYPt{4, 0}, TXYPt{16, 6}, TXYPt{24, 10}}) {
    const TBodRady b = MakeBodRady(false, p.X, p.Y);
    planes.Add(&b);
  }
  f.layer->Settings->BarvaObrysu = 0x00FF00;
  f.frame->Refresh();
  image = Rendered(f.host);
  if (dir) image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/stab_planes.png"));
  const auto [solidHits, solidN] = OnLine(f.host, image, 0x00FF00, TXYPt{4, 0}, TXYPt{14, -4});
  const auto [dottedHits, dottedN] = OnLine(f.host, image, 0x00FF00, TXYPt{16, 6}, TXYPt{14, -4});
  EXPECT_EQ(solidHits, solidN) << "the polygon is solid";
  EXPECT_GT(dottedHits, dottedN / 4) << "the plane is drawn";
  // A dotted line leaves gaps where a solid one has none.
  const QColor green(0, 255, 0);
  const TPoint a = f.host.View.GetWorld()->WorldToPixel(TXYPt{15.6, 4}), b = f.host.View.GetWorld()->WorldToPixel(TXYPt{14.8, 0});
  int gaps = 0;
  for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y) {
    bool any = false;
    for (int x = std::min(a.X, b.X) - 2; x <= std::max(a.X, b.X) + 2; ++x) any = any || image.pixelColor(x, y) == green;
    gaps += !any;
  }
  EXPECT_GT(gaps, 0);

  // While the polygon is edited the planes are not drawn, and the polygon is drawn over in the
  // editing colour.
  f.frame->SetMode(2);
  image = Rendered(f.host);
  EXPECT_LT(OnLine(f.host, image, 0x00FF00, TXYPt{16, 6}, TXYPt{15, 1}).first, 2);
  const auto [editHits, editN] = OnLine(f.host, image, 0x008000, TXYPt{4, 0}, TXYPt{14, -4});
  EXPECT_GT(editHits, editN * 3 / 4);
  f.frame->SetMode(0);
}

}  // namespace
