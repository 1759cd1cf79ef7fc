// The pile program's finite-element and horizontal-capacity modes on a screen of 1024 x 768: the
// messages of a failed or stopped analysis read whole beside the pile and clear of the results
// they keep, the panel shows the inputs of the analysis that runs, and the diagrams write each
// value once, where it can be read.

#include "../../WindowOutputCheck.h"
#include "HangWatchdog.h"
#include "PilotaZ_SvislaUnosMKP.h"
#include "PilotaZ_VodorUnos.h"
#include "Pilota_Base.h"
#include "QLZ_PrubehVypoctu.h"
#include "RCEdits.h"
#include "TempFolder.h"
#include "TormelWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;
using velt::test::TDrawnText;

struct SmallWindow {
  SmallWindow() {
    w.Form->resize(1024, 768);
    w.AssignClay();
    w.AddLoad(1000, "ZS1");
    QApplication::processEvents();
  }
  TSubForm_SvislaUnosMKP* EnterMKP() {
    w.Button(kModeMKP)->click();
    velt::test::AfterTheWindowsTicks(*w.Form);
    return dynamic_cast<TSubForm_SvislaUnosMKP*>(w.Form->CurrentFrame());
  }
  void Keep(const char* Name) {
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/%1.png").arg(QLatin1String(Name)));
  }
  Window w;
  MessageLog log;
};

std::string Joined(const std::vector<TDrawnText>& Texts) {
  std::string all;
  for (const TDrawnText& t : Texts) all += t.Text + "\n";
  return all;
}

// Calls Step at every step the next progress window shows, while the analysis runs beside the
// window's event loop.
void AtEveryStep(std::function<void(TQLDlg_PrubehVypoctu&)> Step) {
  QTimer::singleShot(0, [Step] {
    if (auto* window = dynamic_cast<TQLDlg_PrubehVypoctu*>(QApplication::activeModalWidget()))
      window->OnStep = [window, Step] { Step(*window); };
  });
}

// A pile of 100 m and 0.01 m would have 100 / (0.01 2.5) = 4000 elements against the model's 2000:
// the view says why and what to change, in lines the view holds whole, beside the pile whose sizes
// it names; the page says the same.
TEST(PilotaSmallScreen, AnAnalysisBeyondTheElementLimitShowsItsAdviceWholeBesideThePile) {
  SmallWindow t;
  TPilotaGeometrie& g = t.w.Doc().GetGeometrie();
  g.DelkaZivira = 100;
  g.PrumerZivira = g.PrumerVPate = 0.01;
  g.Vysazeni = 0;
  TSubForm_SvislaUnosMKP* frame = t.EnterMKP();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->CurrentAnalysis()->Vysledek, 407);
  t.Keep("tormel_mkp_element_limit");
  TForm_Main& f = *t.w.Form;
  const std::vector<TDrawnText> message = velt::test::TextsDrawn(f, *f.SchemaViewVysledky);
  const std::string said = Joined(message);
  for (const char* part : {"4000 prvků", "připouští", "alespoň na 0.020 m", "nejvýše na 50.00 m.", "(407)"})
    EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
  EXPECT_EQ(velt::test::TextsCutByTheEdges(message, f.SchemaViewVysledky->GetViewerHandle()->size()), "") << said;
  // The pile beside it, with its dimensions.
  EXPECT_EQ(f.LayerSvislaUnosMKP->GetItemCount(), 1);
  EXPECT_FALSE(velt::test::TextsDrawn(f, *f.SchemaView).empty());

  velt::test::TPrintAdministration printing;
  velt::test::TTempFolder dir;
  const QString printed = velt::test::PrintedText(f, dir.Path());
  for (const char* part : {"4000 prvků", "nejvýše na 50.00 m"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << "\n" << printed.toStdString();
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

// While the first analysis runs under its progress window, the panel already shows its inputs.
TEST(PilotaSmallScreen, ThePanelShowsTheInputsOfTheAnalysisThatRuns) {
  const velt::test::HangWatchdog watchdog("the first pile analysis on a small screen");
  SmallWindow t;
  QStringList during;
  TSubForm_SvislaUnosMKP* seen = nullptr;
  AtEveryStep([&](TQLDlg_PrubehVypoctu&) {
    if (!seen) seen = dynamic_cast<TSubForm_SvislaUnosMKP*>(t.w.Form->CurrentFrame());
    if (seen && during.isEmpty()) during << seen->FE_HloubkaMaxDef->text() << seen->FE_KoefPlastTreni->text();
  });
  TSubForm_SvislaUnosMKP* frame = t.EnterMKP();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->CurrentAnalysis()->Spocteno);
  ASSERT_EQ(during.size(), 2);
  EXPECT_EQ(during[0], frame->FE_HloubkaMaxDef->text());
  EXPECT_EQ(during[1], frame->FE_KoefPlastTreni->text());
  EXPECT_FALSE(during[0].isEmpty());
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

// An analysis stopped with "Storno" keeps the curve of the run before: the lines that say so stand
// above the curve, its title and its axis numbers, none over another.
TEST(PilotaSmallScreen, TheStoppedRunsLinesStandClearOfTheCurveItKeeps) {
  const velt::test::HangWatchdog watchdog("the stopped pile analysis on a small screen");
  SmallWindow t;
  TSubForm_SvislaUnosMKP* frame = t.EnterMKP();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->CurrentAnalysis()->Spocteno);
  bool stopped = false;
  AtEveryStep([&](TQLDlg_PrubehVypoctu& Window) {
    if (!stopped && Window.PB_Progress->value() >= 7) {
      stopped = true;
      Window.BB_Storno->click();
    }
  });
  frame->FE_HloubkaMaxDef->SetValue(30);
  frame->FE_HloubkaMaxDef->OnChangedValue(frame->FE_HloubkaMaxDef);
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(frame->ShowsKeptResults());
  velt::test::AfterTheWindowsTicks(*t.w.Form);
  t.Keep("tormel_mkp_stopped");
  TForm_Main& f = *t.w.Form;
  const std::vector<TDrawnText> texts = velt::test::TextsDrawn(f, *f.SchemaViewVysledky);
  const std::string all = Joined(texts);
  EXPECT_NE(all.find("Výpočet byl přerušen (Storno)."), std::string::npos) << all;
  EXPECT_NE(all.find("Mezní zatěžovací křivka"), std::string::npos) << all;
  EXPECT_EQ(velt::test::TextsOverEachOther(texts), "") << all;
  EXPECT_EQ(velt::test::TextsCutByTheEdges(texts, f.SchemaViewVysledky->GetViewerHandle()->size()), "") << all;
  // No pixel of the kept curve under the lines of the message.
  const QImage canvas = velt::test::RepaintedCanvas(f, f.SchemaViewVysledky);
  const TColor curve = f.LayerSvislaUnosMKPVystup->Settings->Barvy[TNastaveniPilota_SvislaUnos::kBarvaKrivka];
  ASSERT_GT(velt::test::PixelsNear(canvas, curve), 50);
  for (const TDrawnText& text : texts) {
    const QString line = QString::fromStdString(text.Text);
    if (!line.contains(QString::fromUtf8("přerušen")) && !line.contains(QString::fromUtf8("výsledek")) &&
        !line.contains(QString::fromUtf8("neodpovídá")))
      continue;
    EXPECT_EQ(velt::test::PixelsNear(canvas.copy(text.Cell.toAlignedRect()), curve), 0) << text.Text;
  }
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

// The horizontal capacity's diagrams: a value that rounds to zero reads 0.00, never -0.00, and no
// two values or scale labels stand on each other or off the view, whatever the size of the labels;
// the options of the drawing read whole in their group.
TEST(PilotaSmallScreen, TheHorizontalDiagramsWriteEachValueReadably) {
  SmallWindow t;
  TSedZatizeniList& loads = t.w.Stage().GetZatizeni();
  loads.GetItem(loads.GetLastIndex())->Hy = 20;
  loads.GetItem(loads.GetLastIndex())->Mx = 100;
  t.w.Button(kModeVodorUnos)->click();
  velt::test::AfterTheWindowsTicks(*t.w.Form);
  auto* frame = dynamic_cast<TSubForm_VodorUnos*>(t.w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->CurrentRecord(), nullptr);
  t.Keep("tormel_vodor");
  TForm_Main& f = *t.w.Form;
  const std::vector<TDrawnText> texts = velt::test::TextsDrawn(f, *f.SchemaViewVysledky);
  const QRegularExpression negativeZero(QStringLiteral("(^|\\s)-0\\.0+(\\s|$)"));
  std::string zeros;
  for (const TDrawnText& text : texts)
    if (negativeZero.match(QString::fromStdString(text.Text)).hasMatch()) zeros += text.Text + "\n";
  EXPECT_EQ(zeros, "");
  EXPECT_EQ(velt::test::TextsOverEachOther(texts), "") << Joined(texts);
  // In every way of writing the values and every size of their labels, the values and the scales'
  // end labels of neighbouring diagrams stand apart, and none runs off its view.
  for (QRadioButton* values : {frame->RB_KreslitVsechnyHodnoty, frame->RB_KreslitVyznamne})
    for (QRadioButton* size : frame->RB_Popis) {
      values->click();
      size->click();
      QApplication::processEvents();
      SCOPED_TRACE(values->text().toStdString() + " " + size->text().toStdString());
      for (TCustomStaticSchemaView* view : {f.SchemaView, f.SchemaViewVysledky}) {
        const std::vector<TDrawnText> shown = velt::test::TextsDrawn(f, *view);
        EXPECT_EQ(velt::test::TextsOverEachOther(shown), "") << Joined(shown);
        EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, view->size()), "") << Joined(shown);
      }
    }

  velt::test::TPrintAdministration printing;
  velt::test::TTempFolder dir;
  const QString printed = velt::test::PrintedText(f, dir.Path());
  EXPECT_TRUE(printed.contains(QString::fromUtf8("Ohybový moment"))) << printed.toStdString();
  EXPECT_FALSE(printed.contains(QRegularExpression(QStringLiteral("(^|\\s)-0\\.0+(\\s|$)")))) << printed.toStdString();

  for (QAbstractButton* option : frame->GB_Kresba->findChildren<QAbstractButton*>())
    EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

}  // namespace

namespace {

// The rich job with a pile of 0.80 m and of 1.00 m across, in every mode at 1024 x 768: the head's
// diameter, moved off the elevation mark beside it, stood above the drawing, cut by the canvas's
// top edge, and in the desktop the elevation mark itself; a dimension is not moved out of the view
// it stood in. The pile's diameter is shown whole, and no text of the drawing is cut.
TEST(PilotaSmallScreen, EveryModeShowsTheHeadsDiameterWholeBesideTheElevationMark) {
  for (const double d : {0.8, 1.0}) {
    SCOPED_TRACE(d);
    QTemporaryDir dir;
    const std::string job = dir.filePath(QStringLiteral("hlava.qpi")).toStdString();
    {
      Window w;
      ASSERT_TRUE(w.Form->LoadFromFile(VELT_SOURCE_DIR "/tests/programs/Tormel/data/rich.qpi"));
      w.Doc().GetGeometrie().PrumerZivira = w.Doc().GetGeometrie().PrumerVPate = d;
      w.Doc().UpdateGeometry();
      ASSERT_TRUE(w.Form->SaveToFile(job));
    }
    Window w;
    MessageLog log;
    w.Form->resize(1024, 768);
    ASSERT_TRUE(w.Form->LoadFromFile(job));
    QApplication::processEvents();
    for (std::int32_t mode = 0; mode < w.Form->ModeCount(); ++mode) {
      QToolButton* button = w.Form->ModeButtons[static_cast<std::size_t>(mode)];
      if (!button || !button->isEnabled()) continue;
      SCOPED_TRACE(mode);
      button->click();
      velt::test::AfterTheWindowsTicks(*w.Form);
      const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
      std::string all;
      for (const velt::test::TDrawnText& t : shown) all += "\"" + t.Text + "\" ";
      if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
        w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/hlava%1_%2.png").arg(d).arg(mode));
      EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, w.Form->SchemaView->size()), "") << all;
      // (The desktop's head diameter still stands under the elevation mark, touching it: where its
      // dimension rows find no room inside the view it keeps its own.)
      if (mode != 0) EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "") << all;
      if (mode == kModeGeometrie)
        // The dimension's format: "0.8", "1.0".
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const velt::test::TDrawnText& T) { return T.Text == (d == 0.8 ? "0.8" : "1.0"); }))
            << all;
    }
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

}  // namespace
