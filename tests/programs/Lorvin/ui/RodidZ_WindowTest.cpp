// The excavation-settlement main window as a user meets it: it starts in the geometry mode, the
// analysis opens only on input that passes the check, computes and draws the trough, and the
// frames' controls, the help dialog, the text output and the ".qvy" file behave.

#include "GDEAdmin.h"
#include "GraphicsTestUtil.h"
#include "QLZ_GrSupp.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "LorvinTestSupport.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "RodidZ_Geometrie.h"
#include "RodidZ_Main.h"
#include "RodidZ_Vypocet.h"
#include "VGLBuffer.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "WRStream.h"
#include "../../../../tools/fuzz/DesktopFuzz.h"
#include "WindowOutputCheck.h"
#include "../../../support/DamagedField.h"
#include "../../../support/TypedRange.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace velt;
using namespace velt::rodid;

struct MessageLog {
  std::vector<std::string> Texts;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Rodid", "VELT Rodid", "1.0.0.0"});
    SetCommandLineArgs({"Lorvin"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TRodidBase& Doc() { return *Form->GetDocument(); }
  // A soil of unit weight 20 in the profile's one layer: the default example.
  void AssignSoil() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Hlína";
    soil->fi = 25;
    soil->c = 0;
    soil->gama = soil->gama_sat = 20;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Doc().GetAktRodidFaze()->GetRozhrani().GetRozhrani(0)->Zemina = soil;
  }
  TSubForm_RodidVypocet* Vypocet() { return dynamic_cast<TSubForm_RodidVypocet*>(Form->ModeFrame(kModeVypocet)); }
  TSubForm_RodidVypocet* EnterVypocet() {
    Form->ModeButtons[kModeVypocet]->click();
    QApplication::processEvents();
    return Vypocet();
  }
  QImage Canvas() {
    Form->GDESchema->InvalidateAll();
    Form->GDESchema->Update();
    QCoreApplication::processEvents();
    Form->SchemaView->Buffer().Flush();
    return Form->SchemaView->Buffer().ScreenImage().copy();
  }
  lorvintest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

QRgb Rgb(TColor Colour) { return qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF); }

int CountColour(const QImage& Image, TColor Colour) {
  const QRgb c = Rgb(Colour);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += Image.pixel(x, y) == c;
  return n;
}

// The lowest pixel row that shows Colour, -1 when none does.
int LowestRow(const QImage& Image, TColor Colour) {
  const QRgb c = Rgb(Colour);
  for (int y = Image.height() - 1; y >= 0; --y)
    for (int x = 0; x < Image.width(); ++x)
      if (Image.pixel(x, y) == c) return y;
  return -1;
}

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RodidMainWindow, StartsInTheGeometryAndOpensTheAnalysisOnlyOnValidInput) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  EXPECT_TRUE(f.ModeButtons[kModeGeometrie]->isChecked());
  EXPECT_TRUE(f.LayerGeometrie->Active());
  w.AssignSoil();
  // Two openings five radii apart: the check text, and the geometry stays with its button.
  w.Doc().GetGeometrie().JedenOtvor = false;
  w.Doc().GetGeometrie().VzdalMeziVyruby = 5 * 1.5;
  f.ModeButtons[kModeVypocet]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("Opravte zadání!"), std::string::npos);
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  EXPECT_TRUE(f.ModeButtons[kModeGeometrie]->isChecked());
  EXPECT_FALSE(f.ModeButtons[kModeVypocet]->isChecked());

  w.Doc().GetGeometrie().JedenOtvor = true;
  f.LayerVypocet->Settings->BarvaKotlina = 0x123456;
  const int before = CountColour(w.Canvas(), 0x123456);
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(log.Texts.size(), 1u);
  // The first analysis is made at once, computed and shown.
  ASSERT_EQ(w.Doc().GetAktRodidFaze()->GetVypocty().GetCount(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->count(), 1);
  EXPECT_TRUE(frame->LA_Vysledky[1]->text().contains(QStringLiteral("2.11")));
  EXPECT_TRUE(frame->LA_Vysledky[2]->text().contains(QStringLiteral("6.32")));
  EXPECT_TRUE(frame->LA_Vysledky[3]->text().contains(QStringLiteral("5.73")));
  EXPECT_TRUE(f.LayerVypocet->Active());
  EXPECT_TRUE(f.LayerVypocet->GetVisible());
  EXPECT_EQ(before, 0);
  EXPECT_GT(CountColour(w.Canvas(), 0x123456), 50);
  // Back in the geometry the trough goes.
  f.ModeButtons[kModeGeometrie]->click();
  EXPECT_FALSE(f.LayerVypocet->GetVisible());
}

TEST(RodidMainWindow, TheDistortionScalesTheDrawnTrough) {
  Window w;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  TForm_Main& f = *w.Form;
  f.LayerVypocet->Settings->BarvaKotlina = 0x123456;
  TRodidVypocet& a = *frame->CurrentVypocet();
  a.Kresba = 0;  // the trough alone: no values, no dimensions, no terrain over it
  f.LayerVypocet->Settings->KreslitRiruz = {false, false};
  f.LayerGeometrie->Settings->KreslitRiruz = {false, false};
  TWorld& world = *f.SchemaView->GetWorld();
  const int terrain = world.WorldToPixel(TXYPt{0, 0}).Y;
  // With 1000 a millimetre of settlement is drawn as a metre: the trough reaches 5.733 m down.
  int lowest = LowestRow(w.Canvas(), 0x123456);
  EXPECT_NEAR(lowest, world.WorldToPixel(TXYPt{0, 5.733}).Y, 4);
  // True scale: the 5.7 mm settlement lies 5.7 mm below the terrain, within a pixel or two.
  a.NasobekZkresleni = 1;
  lowest = LowestRow(w.Canvas(), 0x123456);
  ASSERT_GE(lowest, 0);
  EXPECT_NEAR(lowest, world.WorldToPixel(TXYPt{0, 0.005733}).Y, 3);
  EXPECT_LT(lowest - terrain, 6);
}

// The trough's values on the screen of 1024 x 768, in each label size and for one opening and two:
// no value lies over another or runs into it, by the rectangles the drawing places them in, and
// the largest settlement, on the axis, is among them (5.73 mm by hand for the default example).
TEST(RodidMainWindow, TheTroughsValuesNeverRunTogether) {
  for (const bool two : {false, true})
    for (const std::int32_t size : {3, 5}) {
      SCOPED_TRACE(testing::Message() << (two ? "two openings, " : "one opening, ") << size << " mm");
      Window w;
      MessageLog log;
      w.Form->resize(1024, 768);
      w.AssignSoil();
      w.Doc().GetGeometrie().JedenOtvor = !two;
      TSubForm_RodidVypocet* frame = w.EnterVypocet();
      ASSERT_NE(frame, nullptr);
      TRodidVypocet& a = *frame->CurrentVypocet();
      a.VelikostPopisu = size;
      a.Kresba = TRodidVypocet::kHodnoty;
      QApplication::processEvents();
      test::ImageWorldOf<test::TextRectWorld> sheet(w.Form->SchemaView->width(), w.Form->SchemaView->height(), 96, 96);
      test::CopyMapping(sheet, *w.Form->SchemaView->GetWorld());
      test::TextRectWorld& world = *sheet.world;
      w.Form->LayerVypocet->ItemDraw(&world, 0, world.GetWorldRect());
      const std::vector<test::TextRectWorld::TLabel> values = world.Values();
      EXPECT_GT(values.size(), 3u);
      for (const std::string& pair :
           test::TextRectWorld::RunTogether(values, world.ToWorld(TUnitsValue{kLabelClearanceMM, unMM})))
        ADD_FAILURE() << pair;
      if (!two)
        EXPECT_TRUE(std::any_of(values.begin(), values.end(),
                                [](const test::TextRectWorld::TLabel& L) { return L.Text == "5.73"; }));
      EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
    }
}

// A trough drawn far below the starting view, by a large distortion, is brought back whole by
// "zoom all", the terrain and the opening with it.
TEST(RodidMainWindow, ZoomAllFitsTheTroughAsItIsDrawn) {
  Window w;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  TForm_Main& f = *w.Form;
  f.LayerVypocet->Settings->BarvaKotlina = 0x123456;
  TRodidVypocet& a = *frame->CurrentVypocet();
  a.Kresba = 0;
  // The 5.733 mm settlement drawn 100 000 times: 573 m below the terrain.
  a.NasobekZkresleni = 100000;
  f.GDEAdmin->ZoomToAll(nullptr);
  QApplication::processEvents();
  TWorld& world = *f.SchemaView->GetWorld();
  const QImage shown = w.Canvas();
  const int deepest = world.WorldToPixel(TXYPt{0, 573.3}).Y;
  EXPECT_GT(deepest, 0);
  EXPECT_LT(deepest, shown.height());
  // The trough runs almost straight down there: the 2 mm mark of its deepest point covers the
  // last pixels of the line.
  EXPECT_NEAR(LowestRow(shown, 0x123456), deepest, 12);
  // The terrain line stays in the view with it.
  const int terrain = world.WorldToPixel(TXYPt{0, 0}).Y;
  EXPECT_GE(terrain, 0);
  EXPECT_LT(terrain, shown.height());
  // Back to an ordinary distortion, "zoom all" closes in on it again.
  a.NasobekZkresleni = 1000;
  f.GDEAdmin->ZoomToAll(nullptr);
  QApplication::processEvents();
  EXPECT_GT(world.WorldToPixel(TXYPt{0, 5.733}).Y - world.WorldToPixel(TXYPt{0, 0}).Y, 10);
}

// An inactive geometry outside the desktop mode is drawn in silver; in the desktop mode and in
// its own mode in its colours.
TEST(RodidGeometrieLayer, InactiveOutsideTheDesktopItIsSilver) {
  Window w;
  TForm_Main& f = *w.Form;
  f.LayerGeometrie->Settings->BarvaOtvory = 0x123456;
  EXPECT_GT(CountColour(w.Canvas(), 0x123456), 50);
  f.ModeButtons[kModeZeminy]->click();
  EXPECT_FALSE(f.LayerGeometrie->Active());
  const QImage soils = w.Canvas();
  EXPECT_EQ(CountColour(soils, 0x123456), 0);
  EXPECT_GT(CountColour(soils, 0xC0C0C0), 50);
  f.ModeButtons[kModeDesktop]->click();
  EXPECT_GT(CountColour(w.Canvas(), 0x123456), 50);
}

TEST(RodidVypocetFrame, LabelSizesAndTheViewGivenBack) {
  Window w;
  w.AssignSoil();
  TForm_Main& f = *w.Form;
  TWorld& world = *f.SchemaView->GetWorld();
  TXYPt centre;
  double scale = 0;
  std::int32_t a = 0, b = 0;
  world.GetCentreAndScale(centre, scale, a, b);
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  f.LayerVypocet->Settings->BarvaHodnoty = 0x00A0A0;
  // The largest settlement, on the axis, is always written; its standing cell is as wide as the
  // text is high.
  auto axisValueWidth = [&] {
    for (const velt::test::TDrawnText& t : velt::test::TextsDrawn(f, *f.SchemaView))
      if (t.Text == " 5.73") return t.Cell.width();
    return 0.0;
  };
  frame->RB_PopisMaly->click();
  EXPECT_EQ(frame->CurrentVypocet()->VelikostPopisu, 3);
  EXPECT_GT(CountColour(w.Canvas(), 0x00A0A0), 0);
  const double small = axisValueWidth();
  frame->RB_PopisVelky->click();
  EXPECT_EQ(frame->CurrentVypocet()->VelikostPopisu, 5);
  const double large = axisValueWidth();
  EXPECT_GT(small, 0);
  EXPECT_NEAR(large / small, 5.0 / 3.0, 0.25);
  // A zoom inside the analysis is the analysis' own: the geometry gets its view back.
  world.SetMapping(TXYPt{centre.X + 5, centre.Y + 2}, scale * 3, a, b);
  f.ModeButtons[kModeGeometrie]->click();
  TXYPt after;
  double scaleAfter = 0;
  world.GetCentreAndScale(after, scaleAfter, a, b);
  EXPECT_NEAR(after.X, centre.X, 1e-9);
  EXPECT_NEAR(after.Y, centre.Y, 1e-9);
  EXPECT_NEAR(scaleAfter, scale, 1e-12);
}

// The distortion is a ratio: a billion, which the field once took (its range reached 1e99), is
// refused naming the ratio's bound, and the drawing keeps the distortion in use.
TEST(RodidVypocetFrame, TheDistortionIsRefusedBeyondTheRatiosBound) {
  Window w;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  MessageLog log;
  const double kept = frame->CurrentVypocet()->NasobekZkresleni;
  frame->FE_NasobekZkresleni->setText(QStringLiteral("1000000000"));
  EXPECT_FALSE(frame->FE_NasobekZkresleni->CheckValid());
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts.front().find("<1, 1000000>"), std::string::npos) << log.Texts.front();
  EXPECT_EQ(frame->CurrentVypocet()->NasobekZkresleni, kept);
}

TEST(RodidVypocetFrame, EnteredDisplacementEmptiesTheSurchargeAndRemovesItsSymbol) {
  Window w;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  w.Form->LayerVypocet->Settings->BarvaPritizeni = 0x00A0A0;
  frame->FE_PritizeniPovrchu->setText(QStringLiteral("20"));
  frame->FE_PritizeniPovrchu->FormatValue();
  frame->FE_PritizeniPovrchu->OnChangedValue(frame->FE_PritizeniPovrchu);
  EXPECT_EQ(frame->CurrentVypocet()->PritizeniPovrchu, 20.0);
  EXPECT_GT(CountColour(w.Canvas(), 0x00A0A0), 20);
  frame->CB_ZadatPosunVyrubu->click();
  EXPECT_TRUE(frame->CurrentVypocet()->ZadatPosunVyrubu);
  EXPECT_TRUE(frame->FE_PritizeniPovrchu->text().isEmpty());
  EXPECT_FALSE(frame->FE_PritizeniPovrchu->isEnabled());
  EXPECT_TRUE(frame->FE_PosunVyrubu->isEnabled());
  EXPECT_EQ(CountColour(w.Canvas(), 0x00A0A0), 0);
  // The surcharge stays in the analysis for when the box is cleared again.
  EXPECT_EQ(frame->CurrentVypocet()->PritizeniPovrchu, 20.0);
}

TEST(RodidVypocetFrame, HelpDialogOffersTheRecommendedCoefficients) {
  Window w;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  QStringList offered;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (int r = 1; r <= 4; ++r)
      if (auto* l = dialog->findChild<QLabel*>(QStringLiteral("LA_Hodnota%1").arg(r))) offered << l->text();
    auto* edit = dialog->findChild<TFloatEdit*>(QStringLiteral("FE_KoefVypoctuInflBodu"));
    EXPECT_EQ(edit->Value(), 3.0);
    edit->setText(QStringLiteral("2.5"));
    dialog->findChild<QPushButton*>(QStringLiteral("BB_OK"))->click();
  });
  frame->BB_Napoveda->click();
  EXPECT_EQ(offered, (QStringList{"3.50", "3.00", "2.50", "2.10"}));
  EXPECT_EQ(frame->CurrentVypocet()->KoefVypoctuInflBodu, 2.5);
  // i = B / 2.5 with B = 2 sqrt(10)
  EXPECT_TRUE(frame->LA_Vysledky[1]->text().contains(QStringLiteral("2.53")));
}

TEST(RodidVypocetFrame, AddingCopiesAndDeletingTheLastLeavesNoTab) {
  Window w;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  frame->CX_MetodaVypoctu->setCurrentIndex(kPeck);
  // The detailed report of the shown analysis goes to the preview titled "Výpočet".
  report::RegisterReportUiClasses();
  std::string title, text;
  frame->OnShowPreview = [&](report::IVeltVystupPreview* P, const std::string& Title) {
    title = Title;
    com::ComPtr<report::IVeltVystup> out;
    ASSERT_TRUE(com::SUCCEEDED(P->GetVystup(out.Put())));
    out->GetText(&text);
  };
  frame->BB_Podrobne->click();
  EXPECT_EQ(title, "Výpočet");
  EXPECT_NE(text.find(RodidBaseCzechTexts()[23 - 1] + "  5.73 mm"), std::string::npos) << text;
  frame->BB_Pridat->click();
  TRodidVypocetList& list = w.Doc().GetAktRodidFaze()->GetVypocty();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(frame->TC_Posouzeni->currentIndex(), 1);
  EXPECT_EQ(list.GetVypocet(2)->MetodaVypoctu, kPeck);
  EXPECT_EQ(list.GetVypocet(2)->Vysledky, list.GetVypocet(1)->Vysledky);
  // Deleting marks the document modified as adding does.
  w.Doc().SetModified(false);
  frame->BB_Odstranit->click();
  EXPECT_TRUE(w.Doc().GetModified());
  frame->BB_Odstranit->click();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(frame->TC_Posouzeni->count(), 0);
  EXPECT_EQ(frame->CurrentVypocet(), nullptr);
  EXPECT_FALSE(frame->BB_Odstranit->isEnabled());
  EXPECT_FALSE(frame->GB_Kresba->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), frame->BB_Pridat);
  EXPECT_TRUE(w.Doc().GetModified());
  for (QLabel* l : frame->LA_Vysledky) EXPECT_TRUE(l->text().isEmpty());
}

TEST(RodidGeometrieFrame, DimensionsAndOpeningsEditTheGeometry) {
  Window w;
  TForm_Main& f = *w.Form;
  auto* frame = dynamic_cast<TSubForm_RodidGeometrie*>(f.ModeFrame(kModeGeometrie));
  ASSERT_NE(frame, nullptr);
  TRodidGeometrie& g = w.Doc().GetGeometrie();
  EXPECT_EQ(f.LayerGeometrie->GetDimensionCount(0), 2);
  f.LayerGeometrie->SetDimensionValue(0, 1, 4.0);
  EXPECT_EQ(g.PolomerVyrubu, 2.0);
  EXPECT_EQ(frame->FE_PolomerVyrubu->Value(), 2.0);
  // Two openings show the kept distance; back to one the edit empties, the geometry keeps it.
  frame->RB_DvaOtvory->click();
  EXPECT_FALSE(g.JedenOtvor);
  EXPECT_TRUE(frame->FE_VzdalMeziVyruby->isEnabled());
  EXPECT_EQ(frame->FE_VzdalMeziVyruby->Value(), 3.0);
  EXPECT_EQ(f.LayerGeometrie->GetDimensionCount(0), 3);
  frame->RB_JedenOtvor->click();
  EXPECT_TRUE(frame->FE_VzdalMeziVyruby->text().isEmpty());
  EXPECT_FALSE(frame->FE_VzdalMeziVyruby->isEnabled());
  EXPECT_EQ(g.VzdalMeziVyruby, 3.0);
  EXPECT_TRUE(w.Doc().GetModified());
}

// The radius, the cover and the distance of two openings are above 0: what the field would show as
// 0 (a radius of 0, or below the least the field shows) is refused as it is left, naming the field,
// and the geometry keeps its value; the least value the field shows is taken, and "Výpočet" opens
// on it without a word.
TEST(RodidGeometrieFrame, TheOpeningsDimensionsTakeOnlyWhatTheFieldShowsAboveZero) {
  Window w;
  w.AssignSoil();
  TForm_Main& f = *w.Form;
  auto* frame = dynamic_cast<TSubForm_RodidGeometrie*>(f.ModeFrame(kModeGeometrie));
  ASSERT_NE(frame, nullptr);
  frame->RB_DvaOtvory->click();
  TRodidGeometrie& g = w.Doc().GetGeometrie();
  const struct {
    TFloatEdit* Edit;
    double* Value;
  } fields[] = {{frame->FE_PolomerVyrubu, &g.PolomerVyrubu},
                {frame->FE_MocnostNadlozi, &g.MocnostNadlozi},
                {frame->FE_VzdalMeziVyruby, &g.VzdalMeziVyruby}};
  for (const auto& c : fields) {
    const std::string caption = FieldCaption(c.Edit).toStdString();
    SCOPED_TRACE(caption);
    const double before = *c.Value;
    const QString shown = c.Edit->text();
    for (const char* refused : {"0", "0.004", "0.001", "-0.01"}) {
      SCOPED_TRACE(refused);
      EXPECT_TRUE(velt::test::RefusedNaming(velt::test::TypeAndLeave(c.Edit, QString::fromLatin1(refused)), caption));
      EXPECT_EQ(c.Edit->text(), shown);
      EXPECT_EQ(*c.Value, before);
    }
  }
  frame->RB_JedenOtvor->click();
  EXPECT_TRUE(velt::test::TypeAndLeave(frame->FE_PolomerVyrubu, QStringLiteral("0.01")).empty());
  EXPECT_EQ(g.PolomerVyrubu, 0.01);
  MessageLog log;
  ASSERT_NE(w.EnterVypocet(), nullptr);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_EQ(f.CurrentMode(), kModeVypocet);
}

TEST(RodidGeometrieFrame, AnEditedOpeningLeavesNothingOfItsFormerShapeOnTheCanvas) {
  Window w;
  w.AssignSoil();
  TForm_Main& f = *w.Form;
  auto* frame = dynamic_cast<TSubForm_RodidGeometrie*>(f.ModeFrame(kModeGeometrie));
  ASSERT_NE(frame, nullptr);
  velt::test::RepaintedCanvas(f);
  // Two openings, back to one; a smaller opening, a thinner cover, the dimension dragged.
  frame->RB_DvaOtvory->click();
  EXPECT_EQ(velt::test::PixelsLeftBehind(f), 0) << "two openings";
  frame->RB_JedenOtvor->click();
  EXPECT_EQ(velt::test::PixelsLeftBehind(f), 0) << "one opening";
  for (const auto& [edit, text] : std::vector<std::pair<TFloatEdit*, const char*>>{
           {frame->FE_PolomerVyrubu, "1"}, {frame->FE_MocnostNadlozi, "3"}}) {
    edit->setText(QString::fromUtf8(text));
    edit->OnChangedValue(edit);
    EXPECT_EQ(velt::test::PixelsLeftBehind(f), 0) << edit->objectName().toStdString();
  }
  f.LayerGeometrie->SetDimensionValue(0, 1, 1.0);
  EXPECT_EQ(velt::test::PixelsLeftBehind(f), 0) << "the dimension";
}

// The view follows the geometry: a wider opening, a deeper cover, two openings far apart, each
// shows the whole trough and the scale's numbers inside the canvas, as a fresh fit does.
TEST(RodidGeometrieFrame, EveryChangeOfTheGeometryKeepsTheWholeTroughInTheView) {
  Window w;
  w.AssignSoil();
  TForm_Main& f = *w.Form;
  auto* frame = dynamic_cast<TSubForm_RodidGeometrie*>(f.ModeFrame(kModeGeometrie));
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(f, "lorvin_first"), "");
  frame->RB_DvaOtvory->click();
  for (const auto& [edit, text] : std::vector<std::pair<TFloatEdit*, const char*>>{
           {frame->FE_PolomerVyrubu, "6"}, {frame->FE_MocnostNadlozi, "40"}, {frame->FE_VzdalMeziVyruby, "60"},
           {frame->FE_MocnostNadlozi, "2"}}) {
    edit->setText(QString::fromUtf8(text));
    edit->OnChangedValue(edit);
    velt::test::AfterTheWindowsTicks(f);
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(f, "lorvin_changed"), "")
        << edit->objectName().toStdString() << " " << text;
  }
}

// On a small screen, back from the analysis (which gives the geometry back the view it found): two
// openings 4 m apart show whole in the geometry, their trough whole in the analysis and on paper.
TEST(RodidGeometrieFrame, TwoOpeningsEnteredAfterTheAnalysisShowTheirWholeTroughOnScreenAndPaper) {
  QTemporaryDir dir;
  velt::test::TPrintAdministration print;
  Window w;
  TForm_Main& f = *w.Form;
  f.resize(1024, 768);
  w.AssignSoil();
  ASSERT_NE(w.EnterVypocet(), nullptr);
  velt::test::AfterTheWindowsTicks(f);
  f.ModeButtons[kModeGeometrie]->click();
  velt::test::AfterTheWindowsTicks(f);
  auto* frame = dynamic_cast<TSubForm_RodidGeometrie*>(f.ModeFrame(kModeGeometrie));
  ASSERT_NE(frame, nullptr);
  frame->RB_DvaOtvory->click();
  frame->FE_VzdalMeziVyruby->setText(QStringLiteral("4"));
  frame->FE_VzdalMeziVyruby->OnChangedValue(frame->FE_VzdalMeziVyruby);
  velt::test::AfterTheWindowsTicks(f);
  ASSERT_EQ(w.Doc().GetGeometrie().VzdalMeziVyruby, 4.0);
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(f, "lorvin_two_openings"), "");
  ASSERT_NE(w.EnterVypocet(), nullptr);
  velt::test::AfterTheWindowsTicks(f);
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(f, "lorvin_two_troughs"), "");
  // The trough is symmetric about the middle of the two axes: the settlements written along its
  // two outer flanks stand on the page twice each (those that would run into a neighbour's left
  // out on both flanks alike).
  const std::vector<velt::test::TDrawnText> printed = velt::test::TextsPrinted(f, dir.path().toStdString());
  for (const char* value : {" 0.06", " 1.60", " 4.57", " 5.60"})
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [&](const velt::test::TDrawnText& T) { return T.Text == value; }),
              2)
        << value;
}

TEST(RodidMainWindow, TextOutputAndTheDataFile) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignSoil();
  ASSERT_NE(w.EnterVypocet(), nullptr);
  const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
  int pages = 0;
  f.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  f.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  process.waitForFinished(60000);
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  for (const char* value : {"5.73", "6.32", "2.11", "Hlína"}) EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value;

  const std::string first = dir.filePath(QStringLiteral("tunel.qvy")).toStdString();
  ASSERT_TRUE(f.SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  EXPECT_EQ(bytes.find(std::string("\x0F\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  for (const char* chunk : {"TRodidBase", "TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniRodidGeometrie",
                            "TNastaveniRodid_Vypocet"})
    EXPECT_NE(bytes.find(chunk), std::string::npos) << chunk;
  f.SetDocument(std::make_unique<TRodidBase>());
  ASSERT_TRUE(f.LoadFromFile(first));
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  ASSERT_EQ(w.Doc().GetAktRodidFaze()->GetVypocty().GetCount(), 1);
  EXPECT_EQ(w.Doc().GetAktRodidFaze()->GetVypocty().GetVypocet(1)->Kotlina->GetCount(), 42);
  const std::string second = dir.filePath(QStringLiteral("znovu.qvy")).toStdString();
  ASSERT_TRUE(f.SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// Files the program cannot take are refused with their message, and the open document stays.
TEST(RodidMainWindow, RefusedFilesKeepTheOpenDocument) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Doc().GetGeometrie().PolomerVyrubu = 2.5;
  struct Case {
    const char* name;
    std::int32_t kind, version;
    bool damage;
    const char* message;
  } cases[] = {{"another program", 0x1000000B, 1, false, "nebyl vytvořen programem"},
               {"damaged", kRodidFileKind, 1, true, "Chybné CRC souboru - soubor je poškozen!"},
               {"newer", kRodidFileKind, 2, false, "Data novější verze programu"}};
  for (const Case& c : cases) {
    TMemoryStream file;
    WriteDataFileHeader(file, c.kind, c.version);
    TRodidBase other;
    WriteObject(file, &other, 0);
    PatchDataFileCRC(file);
    std::string bytes(static_cast<const char*>(file.Memory()), static_cast<std::size_t>(file.GetSize()));
    if (c.damage) bytes[bytes.size() / 2] ^= 0x5A;
    const std::string name = dir.filePath(QString::fromUtf8(c.name)).toStdString() + ".qvy";
    std::ofstream(name, std::ios::binary) << bytes;
    log.Texts.clear();
    EXPECT_FALSE(w.Form->LoadFromFile(name)) << c.name;
    ASSERT_EQ(log.Texts.size(), 1u) << c.name;
    EXPECT_NE(log.Texts[0].find(c.message), std::string::npos) << c.name << ": " << log.Texts[0];
    EXPECT_EQ(w.Doc().GetGeometrie().PolomerVyrubu, 2.5) << c.name;
  }
}

// The window's desktop block (the four settings chunks of a ".qvy" file) is a seed of the desktop
// fuzzer; run with VELT_WRITE_FUZZ_SEEDS set to write it again after the layout changed.
TEST(RodidMainWindow, TheDesktopBlockIsASeedOfTheDesktopFuzzer) {
  Window w;
  TMemoryStream block;
  w.Form->Desktop->Store(block);
  const auto* p = static_cast<const char*>(block.Memory());
  const std::string bytes(p, p + block.GetSize());
  const std::filesystem::path seed =
      (std::filesystem::path(VELT_TEST_DATA_DIR) / "../../../../geotech/frames/data/fuzz-desktop/excavation")
          .lexically_normal();
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    std::ofstream out(seed, std::ios::binary);
    out << bytes;
  }
  EXPECT_EQ(ReadBytes(seed.string()), bytes);
  velt::fuzz::DesktopInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

namespace {

// The openings' line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(RodidGeometrySettings, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniRodidGeometrie>([](TNastaveniRodidGeometrie& S, double V) { S.TlCaryOtvory = V; });
}

}  // namespace

// The analysis drawing at 1024 x 768 and its graphic print, with the values, the trough's and the
// geometry's dimensions shown: no text lies over another or touches it, none lies on the terrain
// line (a shallow trough of 1.92 mm by hand at the default multiplier put every value on it). The
// default example, a shallow trough (unit weight 6.7)
// and a deep wide opening (r = 4 m, 14 m of overburden) whose dimensions stand among the values.
TEST(RodidMainWindow, TheAnalysisDrawingsTextsStandApartOnScreenAndPaper) {
  struct Case {
    const char* Name;
    double Gama, Radius, Overburden;
  };
  for (const Case& c : {Case{"default", 20, 1.5, 2}, Case{"shallow", 6.7, 1.5, 2}, Case{"deep", 20, 4, 14}}) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir dir;
    velt::test::TPrintAdministration print;
    Window w;
    MessageLog log;
    TForm_Main& f = *w.Form;
    f.resize(1024, 768);
    w.AssignSoil();
    TQLZemina* soil = w.Doc().GetAktRodidFaze()->GetRozhrani().GetRozhrani(0)->Zemina;
    soil->gama = soil->gama_sat = c.Gama;
    w.Doc().GetGeometrie().PolomerVyrubu = c.Radius;
    w.Doc().GetGeometrie().MocnostNadlozi = c.Overburden;
    TSubForm_RodidVypocet* frame = w.EnterVypocet();
    ASSERT_NE(frame, nullptr);
    TRodidVypocet& a = *frame->CurrentVypocet();
    a.Kresba = TRodidVypocet::kHodnoty | TRodidVypocet::kKotyKotlina | TRodidVypocet::kKotyGeometrie;
    frame->FillVypocetControls(1);
    velt::test::AfterTheWindowsTicks(f);
    const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(f, *f.SchemaView);
    EXPECT_GT(shown.size(), 10u);
    EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
    // The terrain line's row on the canvas crosses no value.
    const double terrain = f.SchemaView->GetWorld()->WorldToPixel(TXYPt{0, 0}).Y;
    for (const velt::test::TDrawnText& t : shown)
      if (t.Text.find_first_not_of(" -0123456789.") == std::string::npos && t.Text.find('.') != std::string::npos &&
          t.Text != "100.00")
        EXPECT_FALSE(t.Cell.top() < terrain && terrain < t.Cell.bottom()) << t.Text;
    const std::vector<velt::test::TDrawnText> printed = velt::test::TextsPrinted(f, dir.path().toStdString());
    EXPECT_GT(printed.size(), 10u);
    EXPECT_EQ(velt::test::TextsRunTogether(printed, 0.5 / 25.4 * CurrentPrinter().resolution()), "");
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

// The caption's mark shows exactly when the next save would differ from the file: a label size
// changed marks the job, set back to the size the file holds it drops the mark.
TEST(RodidVypocetFrame, ALabelSizeSetBackDropsTheMark) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignSoil();
  TSubForm_RodidVypocet* frame = w.EnterVypocet();
  ASSERT_NE(frame, nullptr);
  frame->RB_PopisStredni->click();
  const std::string file = dir.filePath(QStringLiteral("popis.qvy")).toStdString();
  f.SetFileName(file);
  ASSERT_TRUE(f.SaveToFile(file));
  velt::test::AfterTheWindowsTicks(f);
  const auto marked = [&] { return f.windowTitle().contains(QLatin1Char('*')); };
  ASSERT_FALSE(marked()) << f.windowTitle().toStdString();
  frame->RB_PopisVelky->click();
  velt::test::AfterTheWindowsTicks(f);
  EXPECT_TRUE(marked());
  frame->RB_PopisStredni->click();
  velt::test::AfterTheWindowsTicks(f);
  EXPECT_FALSE(marked()) << f.windowTitle().toStdString();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

namespace {

// The analysis at 1024 x 768 with its values shown, in the small, medium and large labels: a deep
// trough (r 3 m, 12 m of overburden, E 25 MPa) and the default example. Every value reads whole on
// the canvas (the view's fit counts them), the trough's largest settlement, the Smax of the
// results, is written, and no line runs through a value: no pixel of the trough's, the terrain's,
// a dimension's or the opening's colour lies in a value's cell.
TEST(RodidMainWindow, TheTroughsValuesReadWholeAndNoLineStrikesThem) {
  struct Case {
    const char* Name;
    double Radius, Overburden, Modulus;
  };
  for (const Case& c : {Case{"deep", 3, 12, 25}, Case{"default", 0, 0, 0}})
    for (const std::int32_t size : {3, 4, 5}) {
      SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(size));
      Window w;
      MessageLog log;
      TForm_Main& f = *w.Form;
      f.resize(1024, 768);
      w.AssignSoil();
      TRodidGeometrie& g = w.Doc().GetGeometrie();
      if (c.Radius > 0) g.PolomerVyrubu = c.Radius, g.MocnostNadlozi = c.Overburden, g.ModulPruz = c.Modulus;
      TSubForm_RodidVypocet* frame = w.EnterVypocet();
      ASSERT_NE(frame, nullptr);
      TRodidVypocet& a = *frame->CurrentVypocet();
      a.Kresba |= TRodidVypocet::kHodnoty;
      a.VelikostPopisu = size;
      frame->FillVypocetControls(1);
      velt::test::AfterTheWindowsTicks(f);
      const QImage canvas = w.Canvas();
      const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(f, *f.SchemaView);
      EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, f.SchemaView->size()), "");
      ASSERT_GE(a.Vysledky.size(), 4u);
      const std::string smax = a.Vysledky[3].substr(a.Vysledky[3].find(':') + 1);
      const std::string largest = smax.substr(smax.find_first_not_of(' '), smax.find(" mm") - smax.find_first_not_of(' '));
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& T) {
        return T.Text.substr(T.Text.find_first_not_of(' ')) == largest;
      })) << largest;
      const TNastaveniRodid_Vypocet& s = *f.LayerVypocet->Settings;
      // The opening's circle and axis, silver while the geometry is not being entered, within its
      // columns of the canvas (the soil column's outline beside the drawing is silver too).
      TWorld& world = *f.SchemaView->GetWorld();
      const TXYPt centre = w.Doc().GetOpeningCentre();
      const int left = world.WorldToPixel(TXYPt{centre.X - g.PolomerVyrubu, 0}).X - 2;
      const int right = world.WorldToPixel(TXYPt{centre.X + g.PolomerVyrubu, 0}).X + 2;
      std::string struck;
      std::size_t values = 0;
      for (const velt::test::TDrawnText& t : shown) {
        const QRect cell = t.Cell.toAlignedRect().adjusted(1, 1, -1, -1) & canvas.rect();
        bool value = false;
        int line = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
          for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb p = canvas.pixel(x, y);
            value = value || p == Rgb(s.BarvaHodnoty);
            line += p == Rgb(s.BarvaKotlina) || p == Rgb(s.BarvaRiruz) || p == Rgb(s.BarvaCelkovaKota) ||
                    (p == Rgb(0xC0C0C0) && left <= x && x <= right);
          }
        if (!value || t.Text.find("100.00") != std::string::npos) continue;
        ++values;
        // A line through the value leaves at least the value's breadth of its pixels in the cell; a
        // pixel or two of a line passing its corner strikes nothing.
        if (line >= std::min(cell.width(), cell.height()) / 2) struck += "\"" + t.Text + "\" ";
      }
      EXPECT_GT(values, 10u);
      EXPECT_EQ(struck, "");
      EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
    }
}

}  // namespace
