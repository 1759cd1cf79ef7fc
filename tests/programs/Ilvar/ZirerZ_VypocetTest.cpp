// The analysis frame and the result layer: the first variant of a new document, the pressure
// kinds and their options, adding and deleting variants, the view margins of the label sizes, the
// force coefficients against the closed form Ea = 1/2 gamma H^2 tan^2(45 - phi/2), the common
// scale of both diagrams, the water lines of the scheme and a rendered sheet.
#include "GraphicsTestUtil.h"
#include "IlvarFormHost.h"
#include "QL_NumSupp.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "TL_SpoctenaSila.h"
#include "TL_Voda.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

using namespace velt;
using namespace velt::test;
using ilvartest::FormHost;

namespace {

// phi 30, c 0, gamma 18 on a smooth 5 m face: Ka = 1/3, Ea = 1/2 18 5^2 / 3 = 75 kN/m.
constexpr double kEa = 0.5 * 18 * 5 * 5 / 3.0;

struct Analysis : ::testing::Test {
  FormHost host;
  TSubForm_ZirerVypocet* frame = host.AnalysisFrame();
  TZirerPosouzeniList& variants() { return host.d.stage().GetZirerPosouzeni(); }
  double Total() { return host.d.stage().GetSpocteneSily().CelkovaSilaX; }
  // The options off: no earth wedge, no cohesion subtracted.
  void OptionsOff() {
    if (frame->CB_VytvoreniZemnihoKlinu->isChecked()) frame->CB_VytvoreniZemnihoKlinu->click();
    if (frame->CB_OdecistSoudrznost->isChecked()) frame->CB_OdecistSoudrznost->click();
  }
  void EnterCoefficient(int Row, double Value) {
    frame->FC_Koef->SetValue(Value);
    frame->CG_SpocteneSilyDataWrite(Row, 5);
  }
};

TEST_F(Analysis, ANewDocumentShowsItsFirstVariantComputed) {
  ASSERT_EQ(frame->TC_Posouzeni->count(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  ASSERT_EQ(variants().GetCount(), 1);
  EXPECT_EQ(variants().GetPosouzeni(1)->DruhTlaku, 0);
  EXPECT_EQ(variants().GetPosouzeni(1)->Volby, 0x12);
  EXPECT_TRUE(frame->RB_TlakAktivni->isChecked());
  EXPECT_TRUE(frame->CB_VytvoreniZemnihoKlinu->isChecked());
  EXPECT_FALSE(frame->BB_Posouzeni_Del->isEnabled());
  const std::int32_t forces = host.d.stage().GetSpocteneSily().GetCount();
  EXPECT_GT(forces, 0);
  EXPECT_EQ(frame->CG_SpocteneSily->Rows().Count(), forces);
  EXPECT_EQ(variants().GetPosouzeni(1)->GetKoeficienty().GetCount(), forces);
  frame->CG_SpocteneSilyDataRead(0, 5);
  EXPECT_FALSE(frame->FC_Koef->Text().isEmpty());
  // A row without a coefficient of its own shows an empty cell.
  variants().GetPosouzeni(1)->GetKoeficienty().SetCount(0);
  frame->CG_SpocteneSilyDataRead(0, 5);
  EXPECT_TRUE(frame->FC_Koef->Text().isEmpty()) << frame->FC_Koef->Text().toStdString();
  EXPECT_EQ(host.Vypocet->GetItemCount(), 4);
  EXPECT_TRUE(host.d.doc.GetModified());
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) frame->grab().save(QString(dir) + "/ilvar_vypocet_frame.png");
}

TEST_F(Analysis, PressureKindsStoreTheirNumbersAndGateTheActiveOnlyOptions) {
  frame->RB_TlakPasivni->click();
  EXPECT_EQ(variants().GetPosouzeni(1)->DruhTlaku, 1);
  EXPECT_FALSE(frame->CB_VytvoreniZemnihoKlinu->isEnabled());
  EXPECT_FALSE(frame->CB_MinimDimenzTlak->isEnabled());
  EXPECT_FALSE(frame->CB_OdecistSoudrznost->isEnabled());
  // A disabled box keeps its state, and the state is still stored.
  EXPECT_TRUE(frame->CB_OdecistSoudrznost->isChecked());
  EXPECT_TRUE(variants().GetPosouzeni(1)->GetOdecistSoudrznost());

  frame->RB_TlakVKlidu->click();
  EXPECT_EQ(variants().GetPosouzeni(1)->DruhTlaku, 2);
  EXPECT_TRUE(frame->CB_VytvoreniZemnihoKlinu->isEnabled());
  EXPECT_FALSE(frame->CB_MinimDimenzTlak->isEnabled());

  frame->RB_TlakAktivni->click();
  EXPECT_EQ(variants().GetPosouzeni(1)->DruhTlaku, 0);
  EXPECT_TRUE(frame->CB_MinimDimenzTlak->isEnabled());
}

TEST_F(Analysis, AnAddedVariantCopiesTheCurrentOneAndDeletingTheLastSelectsThePrevious) {
  OptionsOff();
  EnterCoefficient(0, 1.35);
  frame->BB_Posouzeni_AddClick();
  ASSERT_EQ(variants().GetCount(), 2);
  EXPECT_EQ(frame->TC_Posouzeni->tabText(1), QStringLiteral("[2]"));
  EXPECT_EQ(frame->TC_Posouzeni->currentIndex(), 1);
  EXPECT_TRUE(frame->BB_Posouzeni_Del->isEnabled());
  TZirerPosouzeni& copy = *variants().GetPosouzeni(2);
  double k = 0;
  copy.GetKoeficienty().GetItemTo(copy.GetKoeficienty().GetBaseIndex(), &k);
  EXPECT_DOUBLE_EQ(k, 1.35);
  EXPECT_EQ(copy.Volby, variants().GetPosouzeni(1)->Volby);
  EXPECT_EQ(copy.Owner, &variants());

  frame->BB_Posouzeni_DelClick();
  ASSERT_EQ(variants().GetCount(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->count(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->currentIndex(), 0);
  EXPECT_FALSE(frame->BB_Posouzeni_Del->isEnabled());
}

// A world that keeps the height of the font each text is written in.
class FontWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    heights[S] = GetTextFont().Height;
    TWorld::Text(P, S, Hit);
  }
  std::map<std::string, TUnitsValue> heights;
};

TEST_F(Analysis, LabelSizesSetTheViewMarginsAndTheDiagramsLabels) {
  struct Case {
    QRadioButton* button;
    std::int32_t size;
    TXYRect margins;
  };
  for (const Case& c : {Case{frame->RB_PopisVelky, 5, TXYRect{2, 15, 15, 16}},
                        Case{frame->RB_PopisMaly, 3, TXYRect{2, 10, 10, 16}},
                        Case{frame->RB_PopisStredni, 4, TXYRect{2, 12, 10, 16}}}) {
    c.button->click();
    EXPECT_EQ(variants().GetPosouzeni(1)->VelikostPopisu, c.size);
    const TXYRect& m = host.View.BorderSize();
    EXPECT_EQ((std::vector<double>{m.X1, m.Y1, m.X2, m.Y2}),
              (std::vector<double>{c.margins.X1, c.margins.Y1, c.margins.X2, c.margins.Y2}));
    // The values at the diagram are written at the chosen size, the panel's title in the common
    // font whatever the size.
    ImageWorldOf<FontWorld> canvas(1200, 450, 96, 96);
    canvas.world->FitWorldRect(TXYRect{0, 0, 10, 10}, 1, 0, nullptr, nullptr);
    host.Vypocet->ItemDraw(canvas.world.get(), 2, TXYRect{});
    const auto& h = canvas.world->heights;
    ASSERT_TRUE(h.count("0.00") && h.count("Vodorovná složka"));
    EXPECT_EQ(h.at("0.00").Units, unMM);
    EXPECT_EQ(h.at("0.00").Value, c.size);
    EXPECT_EQ(h.at("Vodorovná složka").Value, SharedTextFont(kNoteFont).Height.Value);
  }
}

TEST_F(Analysis, ACoefficientScalesTheResultantAndTheSameValueComputesNothing) {
  OptionsOff();
  EXPECT_NEAR(Total(), kEa, 1e-6);
  ASSERT_EQ(host.d.stage().GetSpocteneSily().GetCount(), 1);
  EnterCoefficient(0, 1.35);
  EXPECT_NEAR(Total(), 1.35 * kEa, 1e-6);  // 101.25 kN/m

  host.d.doc.SetModified(false);
  EnterCoefficient(0, 1.35);
  EXPECT_FALSE(host.d.doc.GetModified());

  // The sheet writes the total under the horizontal diagram.
  class TextWorld : public TWorld {
   public:
    using TWorld::TWorld;
    void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
      texts.push_back(S);
      TWorld::Text(P, S, Hit);
    }
    std::vector<std::string> texts;
  };
  ImageWorldOf<TextWorld> canvas(600, 300, 96, 96);
  canvas.world->FitWorldRect(TXYRect{0, 0, 10, 10}, 1, 0, nullptr, nullptr);
  host.Vypocet->ItemDraw(canvas.world.get(), 2, TXYRect{});
  const auto& t = canvas.world->texts;
  EXPECT_NE(std::find_if(t.begin(), t.end(),
                         [](const std::string& s) { return s.find("Celková síla = ") == 0 && s.find("101.25") != std::string::npos; }),
            t.end());
}

TEST_F(Analysis, TheCommonScaleIsTwiceTheScaleStepOfTheLargerDiagram) {
  auto row = [](double Value) {
    auto r = std::make_unique<TQLRadaBodu>(0.0, 1.0);
    for (const TBodRady& p : {MakeBodRady(true, 0, 0), MakeBodRady(true, 2, Value), MakeBodRady(true, 5, 0)}) r->Add(&p);
    return r;
  };
  host.Vypocet->RadaX = row(23.4);
  host.Vypocet->RadaZ = row(-7.1);
  // The step table has 25 after 10: 2 x RoundUpToScaleStep(23) = 50.
  EXPECT_EQ(host.Vypocet->CommonScale(), 50);
  EXPECT_EQ(host.Vypocet->CommonScale(), std::lround(2 * RoundUpToScaleStep(23)));
}

// A world that keeps its lines with their pen colours.
class LineWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B), GetPenColor()});
    TWorld::Line(Flags, A, B, Hit);
  }
  struct Seg {
    TXYPt A, B;
    TColor Colour;
  };
  std::vector<Seg> lines;
};

TEST_F(Analysis, TheSchemeDrawsWaterOnlyWhereTheLevelMeetsTheStructure) {
  constexpr TColor kWater = 0x123456;
  host.Vypocet->Settings->BarvaVoda = kWater;
  TTLVoda& water = host.d.stage().GetVoda();
  water.Typ = TTLVoda::kZaKonstrukci;
  auto waterLines = [&](double Level) {
    water.HladinaZa = Level;
    ImageWorldOf<LineWorld> canvas(900, 300, 96, 96);
    canvas.world->FitWorldRect(TXYRect{0, 0, 10, 10}, 1, 0, nullptr, nullptr);
    host.Vypocet->ItemDraw(canvas.world.get(), 1, TXYRect{});
    return std::count_if(canvas.world->lines.begin(), canvas.world->lines.end(),
                         [&](const LineWorld::Seg& s) { return s.Colour == kWater; });
  };
  EXPECT_EQ(waterLines(3.0), 1);
  EXPECT_EQ(waterLines(7.0), 0);  // below the 5 m structure
}

TEST_F(Analysis, TheRenderedSheetHatchesBothDiagrams) {
  VGLLinesInit();
  VGLFillInit();
  SetGraphicGallery(TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal"));
  // Wall friction gives the vertical component a diagram of its own.
  host.d.stage().GetRozhrani().GetRozhrani(0)->Zemina->delta = 20;
  OptionsOff();
  constexpr TColor kFill = 0x00A000;
  host.Vypocet->Settings->Reset(2);
  host.Vypocet->Settings->BarvaVypln = kFill;
  DrawImage canvas(1200, 450, 96, 96);
  canvas.world->SetDeviceRect(TRect{0, 0, 1200, 450}, TXYRect{2, 12, 10, 16});
  canvas.world->FitWorldRect(TXYRect{0, 0, 10, 10}, 1, 0, nullptr, nullptr);
  canvas.world->BeginDraw(canvas.world->GetDrawWorldRect(), dtDirect);
  for (std::int32_t item = 0; item < host.Vypocet->GetItemCount(); ++item)
    host.Vypocet->ItemDraw(canvas.world.get(), item, TXYRect{});
  canvas.world->EndDraw(dtDirect);
  const QImage image = canvas.Snapshot();
  SetGraphicGallery(nullptr);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) image.save(QString(dir) + "/ilvar_vypocet.png");
  auto filled = [&](int From, int To) {
    int n = 0;
    const QRgb fill = qRgb(0x00, 0xA0, 0x00);
    for (int y = 0; y < image.height(); ++y)
      for (int x = From; x < To; ++x) n += image.pixel(x, y) == (fill | 0xFF000000u);
    return n;
  };
  EXPECT_EQ(filled(0, 400), 0);
  EXPECT_GT(filled(400, 800), 100);
  EXPECT_GT(filled(800, 1200), 100);
}

}  // namespace

namespace {

TEST_F(Analysis, AnErrorOfTheEngineIsShownAndTheFrameStaysUsable) {
  // A pressure kind the engine refuses: its internal error comes up as a message, not a crash.
  variants().GetPosouzeni(1)->DruhTlaku = 7;
  MessageLog log;
  EXPECT_NO_THROW(frame->Recompute());
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("TL_Base"), std::string::npos);
  variants().GetPosouzeni(1)->DruhTlaku = 0;
  frame->Recompute();
  EXPECT_EQ(log.Texts.size(), 1u);
  EXPECT_GT(Total(), 0);
}

}  // namespace

namespace {

TEST(ZirerVypocetLayer, WithoutAVariantShownTheLayerHasNoItems) {
  FormHost host;
  EXPECT_EQ(host.Vypocet->GetItemCount(), 0);
  host.Vypocet->SetDiagrams(&host.d.stage());
  EXPECT_EQ(host.Vypocet->GetItemCount(), 0);
  // The diagrams close on the axis at the top and at the structure's foot.
  ASSERT_TRUE(host.Vypocet->TlakX);
  const TXYPtList& list = *host.Vypocet->TlakX;
  EXPECT_EQ(list.GetPoint(list.GetBaseIndex()), (TXYPt{0, 0}));
  EXPECT_EQ(list.GetPoint(list.GetLastIndex()), (TXYPt{0, 5}));
  host.Vypocet->SetDiagrams(nullptr);
  EXPECT_FALSE(host.Vypocet->RadaX);
}

// The layer is handed the analysis frame while the mode is shown; a frame that goes without the
// layer being told (an open that fails while the mode is set up, say) leaves it with no items
// rather than a pointer to a freed frame.
TEST(ZirerVypocetLayer, AFrameThatIsGoneLeavesTheLayerWithoutItems) {
  FormHost host;
  TSubForm_ZirerVypocet* frame = host.AnalysisFrame();
  ASSERT_EQ(host.Vypocet->GetItemCount(), 4);
  delete frame;
  host.Frame = nullptr;
  EXPECT_EQ(host.Vypocet->GetItemCount(), 0);
}

}  // namespace

namespace {

TEST_F(Analysis, ChangingTabsShowsAndComputesThatVariant) {
  OptionsOff();
  frame->BB_Posouzeni_AddClick();
  frame->RB_TlakPasivni->click();
  // Kp = tan^2(45 + phi/2) = 3 on the smooth face: Ep = 1/2 18 5^2 3 = 675 kN/m; the engine reads
  // its passive coefficient from a table, within 0.1 %.
  constexpr double kEp = 9 * kEa;
  EXPECT_NEAR(std::fabs(Total()), kEp, 1e-3 * kEp);
  frame->TC_Posouzeni->setCurrentIndex(0);
  EXPECT_TRUE(frame->RB_TlakAktivni->isChecked());
  EXPECT_NEAR(Total(), kEa, 1e-6);
  frame->TC_Posouzeni->setCurrentIndex(1);
  EXPECT_TRUE(frame->RB_TlakPasivni->isChecked());
  EXPECT_FALSE(frame->CB_MinimDimenzTlak->isEnabled());
  EXPECT_NEAR(std::fabs(Total()), kEp, 1e-3 * kEp);
}

}  // namespace

// Pressed to its lowest height, the frame still gives every option row of both groups its full
// height inside the group, so no caption ("Šrafovat" with its caron and descender) is cut.
TEST_F(Analysis, AtItsLowestTheFrameGivesEveryOptionRowItsFullHeight) {
  host.Window.resize(1100, 120);
  QApplication::processEvents();
  ASSERT_EQ(frame->height(), frame->minimumHeight());
  for (QGroupBox* group : {frame->GB_Pocitat, frame->GB_Kresba}) {
    const auto buttons = group->findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QAbstractButton* b : buttons) {
      const QRect r(b->mapTo(group, QPoint(0, 0)), b->size());
      EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
      EXPECT_TRUE(group->contentsRect().contains(r)) << b->text().toStdString();
    }
  }
  EXPECT_TRUE(frame->PN_2->rect().contains(frame->GB_Kresba->geometry()));
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) frame->grab().save(QString(dir) + "/ilvar_vypocet_lowest.png");
}
