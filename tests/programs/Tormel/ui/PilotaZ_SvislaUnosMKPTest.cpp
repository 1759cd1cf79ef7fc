// The finite-element mode of the pile program: what recomputes and what only redraws, the depth
// of the shear display, the views of the three displays, a failed analysis, and the drawing
// settings with their older stream form.

#include "PilotaZ_SvislaUnosMKP.h"
#include "QLZ_PrubehVypoctu.h"
#include "Pilota_Base.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "RtlStreams.h"
#include "TormelWindow.h"
#include "VGLViewD.h"
#include "HangWatchdog.h"
#include "Orvand_Startup.h"
#include "RCPrintDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDockWidget>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QScreen>
#include <QGuiApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

int PixelsOf(QWidget* View, TColor Colour) {
  const QImage image = View->grab().toImage();
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

void Type(TFloatEdit* Edit, double Value) {
  Edit->SetValue(Value);
  Edit->OnChangedValue(Edit);
}

struct FiniteElements {
  FiniteElements() {
    w.Form->resize(1400, 900);
    w.AssignClay();
    w.AddLoad(1000, "ZS1");
    w.AddLoad(600, "ZS2");
    w.Button(kModeMKP)->click();
    frame = dynamic_cast<TSubForm_SvislaUnosMKP*>(w.Form->CurrentFrame());
    QApplication::processEvents();
  }
  TQL_MKP_Pilota_SvislaUnos& Analysis() { return *frame->CurrentAnalysis(); }
  Window w;
  MessageLog log;
  TSubForm_SvislaUnosMKP* frame = nullptr;
};

TEST(PilotaSvislaUnosMKP, SwitchingTheDisplayRecomputesNothingAndTheInputsRecompute) {
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  ASSERT_EQ(m.w.Stage().GetMKPSvislaUnos().GetCount(), 1);
  ASSERT_TRUE(m.Analysis().Spocteno);
  ASSERT_EQ(m.Analysis().Vysledek, 0);
  ASSERT_GT(m.Analysis().GetZatezKrivka().GetCount(), 1);
  // A mark in the results shows whether they were computed again.
  constexpr double kMark = -12345;
  m.w.Doc().SetModified(false);
  m.Analysis().Prubehy[0].MaxOsa = kMark;
  for (QRadioButton* b : {m.frame->RB_PrubehyPoPilote, m.frame->RB_ZavislostSmykuNaDef, m.frame->RB_MezniZatezKrivka}) {
    b->click();
    EXPECT_EQ(m.Analysis().Prubehy[0].MaxOsa, kMark);
    EXPECT_TRUE(m.Analysis().Spocteno);
  }
  EXPECT_TRUE(m.w.Doc().GetModified());

  struct Case {
    const char* Name;
    std::function<void()> Change;
  } cases[] = {
      {"load", [&] {
         m.frame->CX_ZatezStavy->setCurrentIndex(2);
         m.frame->FE_ChangedValue();
       }},
      {"s_max", [&] { Type(m.frame->FE_HloubkaMaxDef, 30); }},
      {"friction factor", [&] { Type(m.frame->FE_KoefPlastTreni, 1.2); }},
      {"depth", [&] { Type(m.frame->FE_HloubkaProSmyk, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    m.Analysis().Prubehy[0].MaxOsa = kMark;
    c.Change();
    EXPECT_NE(m.Analysis().Prubehy[0].MaxOsa, kMark);
    EXPECT_TRUE(m.Analysis().Spocteno);
  }
  EXPECT_EQ(m.Analysis().ZatezStav, 2);
  EXPECT_EQ(m.Analysis().MaxDeformace, 30);
  EXPECT_EQ(m.Analysis().KoefPlastTreni, 1.2);
  EXPECT_EQ(m.Analysis().HloubkaProSmyk, 3);
  // The design load of the second load case.
  EXPECT_DOUBLE_EQ(m.Analysis().Zatizeni, 600);
  EXPECT_TRUE(m.log.Texts.empty()) << m.log.Texts.front();
}

// What the result view says of the analysis shown.
std::string ShownText(FiniteElements& M) {
  std::string text;
  M.w.Form->LayerSvislaUnosMKPVystup->Lines.As<report::IVeltVystup>()->GetText(&text);
  return text;
}

// What the progress window showed while the window's event loop went on, and its "Storno".
struct ProgressSeen {
  enum TLeave { kToTheEnd, kStorno, kReject };
  // Looks at the window once its event loop runs, before the analysis starts, and follows every
  // step it shows; Storno presses "Storno" at the first load increment (the analysis waits until
  // each of its steps is shown, so it sees the stop at its next solve), Reject rejects the window
  // there, as its dismissal by the desktop or by a test does.
  explicit ProgressSeen(TLeave Leave) {
    const bool Stop = Leave != kToTheEnd;
    QTimer::singleShot(0, [this, Stop, Leave] {
      auto* window = dynamic_cast<TQLDlg_PrubehVypoctu*>(QApplication::activeModalWidget());
      if (!window) return;
      shown = window->isVisible();
      caption = window->windowTitle();
      window->OnStep = [this, window, Stop, Leave] {
        maximum = window->PB_Progress->maximum();
        if (texts.isEmpty() || texts.back() != window->LA_Info->text()) texts << window->LA_Info->text();
        if (Stop && !stopped && window->PB_Progress->value() >= 7) {
          // Under a display of its own the screen shows the window at work.
          if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
            QApplication::processEvents();
            if (QScreen* screen = QGuiApplication::primaryScreen())
              screen->grabWindow(0).save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_prubeh_vypoctu.png"));
          }
          if (Leave == kReject)
            window->reject();
          else
            window->BB_Storno->click();
          stopped = true;
        }
      };
    });
  }
  bool shown = false, stopped = false;
  QString caption;
  QStringList texts;
  int maximum = -1;
};

TEST(PilotaSvislaUnosMKP, TheAnalysisRunsUnderItsProgressWindowAndStornoKeepsThePreviousResult) {
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  ASSERT_TRUE(m.Analysis().Spocteno);
  {
    // 40 increments: the bar runs 0 .. 46 while the analysis goes on beside the event loop.
    ProgressSeen seen(ProgressSeen::kToTheEnd);
    m.frame->IE_PocetPrirZat->SetValue(40);
    m.frame->IE_PocetPrirZat->OnChangedValue(m.frame->IE_PocetPrirZat);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QString::fromUtf8("Průběh výpočtu"));
    EXPECT_EQ(seen.maximum, 46);
    // The steps in their order (after the empty label of the start).
    seen.texts.removeAll(QString());
    ASSERT_GE(seen.texts.size(), 3);
    EXPECT_EQ(seen.texts[0], QString::fromUtf8("Výpočet na mezi únosnosti pláště ..."));
    EXPECT_EQ(seen.texts[1], QString::fromUtf8("Výpočet velikosti přírůstků zatížení ..."));
    EXPECT_EQ(seen.texts.back(), QString::fromUtf8("Postupné přitěžování zivira: 40. krok z 40"));
    EXPECT_TRUE(m.Analysis().Spocteno);
    EXPECT_EQ(m.Analysis().Prubehy[0].Zatizeni.size(), 40u);
  }
  const std::int32_t points = m.Analysis().GetZatezKrivka().GetCount();
  const TBodRady last = m.Analysis().GetZatezKrivka().GetPoint(m.Analysis().GetZatezKrivka().GetLastIndex());
  ASSERT_GT(points, 1);
  {
    // Stopped: the record keeps the curve and tables of the last run, not valid any more.
    ProgressSeen seen(ProgressSeen::kStorno);
    Type(m.frame->FE_HloubkaMaxDef, 30);
    EXPECT_TRUE(seen.stopped);
    // Shown again (another mode and back), the stopped record is not analysed again.
    m.frame->Recompute();
    EXPECT_FALSE(m.Analysis().Spocteno);
    EXPECT_EQ(m.Analysis().Vysledek, 0);
    EXPECT_EQ(m.Analysis().GetZatezKrivka().GetCount(), points);
    const TBodRady kept = m.Analysis().GetZatezKrivka().GetPoint(m.Analysis().GetZatezKrivka().GetLastIndex());
    EXPECT_EQ(kept.X, last.X);
    EXPECT_EQ(kept.Y, last.Y);
    EXPECT_EQ(m.Analysis().Prubehy[0].Zatizeni.size(), 40u);
    // The views say it was stopped, never that it failed, and draw the pile and the curve kept.
    const std::string shown = ShownText(m);
    EXPECT_NE(shown.find("Výpočet byl přerušen (Storno)."), std::string::npos) << shown;
    EXPECT_NE(shown.find("Zobrazen je výsledek předchozího výpočtu"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("iterací"), std::string::npos) << shown;
    TForm_Main& f = *m.w.Form;
    EXPECT_EQ(f.LayerSvislaUnosMKP->GetItemCount(), 1);
    EXPECT_EQ(f.LayerSvislaUnosMKPVystup->GetItemCount(), 1);
    QApplication::processEvents();
    const TColor curve = f.LayerSvislaUnosMKPVystup->Settings->Barvy[TNastaveniPilota_SvislaUnos::kBarvaKrivka];
    EXPECT_GT(PixelsOf(f.SchemaViewVysledky, curve), 50);
  }
  // The next change computes again, to the end.
  Type(m.frame->FE_HloubkaMaxDef, 28);
  EXPECT_TRUE(m.Analysis().Spocteno);
  EXPECT_TRUE(m.log.Texts.empty()) << m.log.Texts.front();
}

// The progress window rejected while the analysis runs: the analysis stops instead of the program
// hanging, and the record keeps the results of the last run, not valid any more.
TEST(PilotaSvislaUnosMKP, ARejectedProgressWindowStopsTheAnalysisAndKeepsThePreviousResult) {
  const velt::test::HangWatchdog watchdog("the rejected progress window of the pile analysis");
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  ASSERT_TRUE(m.Analysis().Spocteno);
  const std::int32_t points = m.Analysis().GetZatezKrivka().GetCount();
  const TBodRady last = m.Analysis().GetZatezKrivka().GetPoint(m.Analysis().GetZatezKrivka().GetLastIndex());
  const std::size_t increments = m.Analysis().Prubehy[0].Zatizeni.size();
  ASSERT_GT(points, 1);
  ProgressSeen seen(ProgressSeen::kReject);
  Type(m.frame->FE_HloubkaMaxDef, 30);
  EXPECT_TRUE(seen.stopped);
  EXPECT_FALSE(m.Analysis().Spocteno);
  EXPECT_EQ(m.Analysis().GetZatezKrivka().GetCount(), points);
  const TBodRady kept = m.Analysis().GetZatezKrivka().GetPoint(m.Analysis().GetZatezKrivka().GetLastIndex());
  EXPECT_EQ(kept.X, last.X);
  EXPECT_EQ(kept.Y, last.Y);
  EXPECT_EQ(m.Analysis().Prubehy[0].Zatizeni.size(), increments);
  EXPECT_TRUE(m.log.Texts.empty()) << m.log.Texts.front();
}

TEST(PilotaSvislaUnosMKP, TheDepthIsForTheShearDisplayAndStaysWithinThePile) {
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  TFloatEdit* depth = m.frame->FE_HloubkaProSmyk;
  EXPECT_FALSE(depth->isEnabled());
  m.frame->RB_ZavislostSmykuNaDef->click();
  EXPECT_TRUE(depth->isEnabled());
  const double L = m.w.Doc().GetGeometrie().DelkaZivira;
  depth->setText(QString::number(L));
  EXPECT_TRUE(depth->PassesChecks(ecFormat | ecRange));
  depth->setText(QString::number(L + 0.01));
  EXPECT_FALSE(depth->PassesChecks(ecFormat | ecRange));
  m.frame->RB_PrubehyPoPilote->click();
  EXPECT_FALSE(depth->isEnabled());
}

TEST(PilotaSvislaUnosMKP, TheCoursesTakeTheWholeWidthAndLeavingTheModeShowsTheInputAgain) {
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  TForm_Main& f = *m.w.Form;
  EXPECT_TRUE(f.SchemaView->isVisible());
  EXPECT_TRUE(f.SchemaViewVysledky->isVisible());
  QApplication::processEvents();
  const TColor curve = f.LayerSvislaUnosMKPVystup->Settings->Barvy[TNastaveniPilota_SvislaUnos::kBarvaKrivka];
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, curve), 50);

  m.frame->RB_PrubehyPoPilote->click();
  QApplication::processEvents();
  EXPECT_FALSE(f.SchemaView->isVisible());
  EXPECT_TRUE(f.SchemaViewVysledky->isVisible());
  EXPECT_GT(f.SchemaViewVysledky->width(), f.width() * 3 / 5);
  using N = TNastaveniPilota_SvislaUnosMKP;
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, f.LayerSvislaUnosMKPVystup->Settings->Barvy2[N::kBarvaNormalSila]), 50);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_mkp_prubehy.png"));

  m.frame->RB_ZavislostSmykuNaDef->click();
  QApplication::processEvents();
  EXPECT_TRUE(f.SchemaView->isVisible());
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, curve), 20);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_mkp_smyk.png"));

  m.frame->RB_PrubehyPoPilote->click();
  m.w.Button(kModeGeometrie)->click();
  EXPECT_TRUE(f.SchemaView->isVisible());
  EXPECT_FALSE(f.SchemaViewVysledky->isVisible());
}

// The mode entered with the mouse: while its analysis runs under the progress window the edit
// panel already names the mode and shows its frame, and once the run is over one click on
// another Data button switches to that mode.
TEST(PilotaSvislaUnosMKP, AfterTheRunOneClickOnADataButtonSwitches) {
  Window w;
  MessageLog log;
  w.Form->resize(1400, 900);
  w.AssignClay();
  w.AddLoad(1000, "ZS1");
  w.Button(kModeGeometrie)->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  QString during;
  bool frameShown = false;
  QTimer::singleShot(0, [&] {
    if (!dynamic_cast<TQLDlg_PrubehVypoctu*>(QApplication::activeModalWidget())) return;
    during = w.Form->TW_Edit->windowTitle();
    frameShown = dynamic_cast<TSubForm_SvislaUnosMKP*>(w.Form->CurrentFrame()) != nullptr;
  });
  QTest::mouseClick(w.Button(kModeMKP), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(w.Form->CurrentMode(), kModeMKP);
  ASSERT_TRUE(w.Stage().GetMKPSvislaUnos().GetCount() > 0);
  EXPECT_FALSE(during.isEmpty());
  EXPECT_FALSE(during.contains(QString::fromUtf8("Geometrie"))) << during.toStdString();
  EXPECT_EQ(during, w.Form->TW_Edit->windowTitle());
  EXPECT_TRUE(frameShown);
  QTest::mouseClick(w.Button(kModeGeometrie), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_TRUE(w.Button(kModeGeometrie)->isChecked());
  EXPECT_FALSE(w.Button(kModeMKP)->isChecked());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The graphic print into a PDF file, confirmed as the user confirms the print dialog: the text
// pdftotext reads from its pages.
std::string PrintedText(TForm_Main& Form, const QString& Pdf) {
  QFile::remove(Pdf);
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Pdf);
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  Form.GrafickyTiskExecute();
  SetPrintDialogAnswerer(nullptr);
  printer.setOutputFileName(QString());
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
  pdftotext.waitForFinished(60000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).toStdString();
}

// The print holds what the display shows: the pile beside the load-settlement curve, the four
// courses alone once they fill the window.
TEST(PilotaSvislaUnosMKP, TheGraphicPrintHoldsTheDrawingsTheDisplayShows) {
  struct TPrintModule {
    TPrintModule() { OrvandStartupInit(); }
    ~TPrintModule() { OrvandStartupExit(); }
  } printModule;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("kresba.pdf"));
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  ASSERT_TRUE(m.Analysis().Spocteno);
  TForm_Main& f = *m.w.Form;
  std::string text = PrintedText(f, pdf);
  EXPECT_NE(text.find("Mezní zatěžovací křivka"), std::string::npos) << text;
  EXPECT_NE(text.find("Q[kN]"), std::string::npos) << text;
  // The input view: the pile under the finished terrain, whose label it carries.
  EXPECT_NE(text.find("UT"), std::string::npos) << text;
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_mkp_krivka.pdf"));

  m.frame->RB_PrubehyPoPilote->click();
  QApplication::processEvents();
  text = PrintedText(f, pdf);
  for (const char* title : {"Normálová síla", "Relat. normálová síla", "Smyk na plášti", "Relat. smyk na plášti"})
    EXPECT_NE(text.find(title), std::string::npos) << title << "\n" << text;
  EXPECT_EQ(text.find("Mezní zatěžovací křivka"), std::string::npos) << text;
  EXPECT_EQ(text.find("UT"), std::string::npos) << text;
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_mkp_prubehy.pdf"));
  EXPECT_TRUE(m.log.Texts.empty()) << m.log.Texts.front();
}

TEST(PilotaSvislaUnosMKP, TheDetailsShowTheChosenTableInThePreview) {
  report::RegisterReportUiClasses();
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  std::string caption, text;
  m.frame->OnShowPreview = [&](report::IVeltVystupPreview* P, const std::string& C) {
    caption = C;
    com::ComPtr<report::IVeltVystup> out;
    ASSERT_TRUE(com::SUCCEEDED(P->GetVystup(out.Put())));
    out->GetText(&text);
  };
  m.frame->BB_Podrobne->click();
  EXPECT_EQ(caption, "Svislá únos. MKP");
  EXPECT_NE(text.find("Zatěžovací křivka"), std::string::npos) << text;
}

TEST(PilotaSvislaUnosMKP, TheShearAxisEndsAboveTheLargestShear) {
  const std::pair<double, double> cases[] = {{0.4, 1.0}, {37, 40}, {30, 40}, {250, 260}};
  for (const auto& [shear, axis] : cases) EXPECT_DOUBLE_EQ(AxisMaximum(shear), axis) << shear;
}

TEST(PilotaSvislaUnosMKP, AFailedAnalysisShowsItsCodesTextAndDeletingTheLastClearsTheEdits) {
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  // Increments outside the analysis' range, as a damaged file may hold them.
  m.Analysis().PocetPrirZat = 0;
  m.Analysis().Spocteno = false;
  m.frame->Recompute();
  ASSERT_NE(m.Analysis().Vysledek, 0);
  EXPECT_EQ(m.w.Form->LayerSvislaUnosMKPVystup->GetItemCount(), 1);
  // The pile stays drawn beside the message that names its sizes.
  EXPECT_EQ(m.w.Form->LayerSvislaUnosMKP->GetItemCount(), 1);
  std::int32_t lines = 0;
  m.w.Form->LayerSvislaUnosMKPVystup->Lines->GetCount(&lines);
  ASSERT_GT(lines, 0);
  std::string text;
  m.w.Form->LayerSvislaUnosMKPVystup->Lines.As<report::IVeltVystup>()->GetText(&text);
  EXPECT_NE(text.find("(" + std::to_string(m.Analysis().Vysledek) + ")"), std::string::npos) << text;

  m.frame->BB_Posouzeni_Del->click();
  EXPECT_EQ(m.w.Stage().GetMKPSvislaUnos().GetCount(), 0);
  EXPECT_EQ(m.frame->CurrentAnalysis(), nullptr);
  EXPECT_TRUE(m.frame->FE_HloubkaMaxDef->text().isEmpty());
  EXPECT_TRUE(m.frame->FE_KoefPlastTreni->text().isEmpty());
  EXPECT_FALSE(m.frame->GB_Zobrazeni->isEnabled());
  EXPECT_EQ(m.w.Form->LayerSvislaUnosMKPVystup->GetItemCount(), 0);
}

// A failed analysis (inputs outside their ranges) mended and analysed again, stopped with Storno:
// the views say it was stopped, not the earlier failure's code, and draw no result.
TEST(PilotaSvislaUnosMKP, AStoppedAnalysisAfterAFailedOneSaysItWasStopped) {
  const velt::test::HangWatchdog watchdog("the stopped pile analysis after a failed one");
  FiniteElements m;
  ASSERT_NE(m.frame, nullptr);
  m.Analysis().PocetPrirZat = 0;
  m.Analysis().Spocteno = false;
  m.frame->Recompute();
  ASSERT_EQ(m.Analysis().Vysledek, 407);
  m.Analysis().PocetPrirZat = 40;
  ProgressSeen seen(ProgressSeen::kStorno);
  Type(m.frame->FE_HloubkaMaxDef, 30);
  EXPECT_TRUE(seen.stopped);
  EXPECT_FALSE(m.Analysis().Spocteno);
  const std::string shown = ShownText(m);
  EXPECT_NE(shown.find("Výpočet byl přerušen (Storno)."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("(407)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("iterací"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("předchozího"), std::string::npos) << shown;
  EXPECT_EQ(m.w.Form->LayerSvislaUnosMKPVystup->GetItemCount(), 1);
  EXPECT_TRUE(m.log.Texts.empty()) << m.log.Texts.front();
}

TEST(PilotaSvislaUnosMKP, VersionZeroSettingsGetTheScalesAndTheCoursesDefaults) {
  TNastaveniPilota_SvislaUnosMKP written;
  written.Reset(2);
  written.Barvy[0] = 0x123456;
  written.Flags2[0] = TDrawFlags{false, false};
  written.Barvy2[3] = 0x654321;
  // The vertical mode's stream is the finite-element one of version 0.
  TNastaveniPilota_SvislaUnos old;
  old.Reset(2);
  old.Barvy[0] = 0x123456;
  TMemoryStream stream;
  old.SaveSettings(stream);
  stream.SetPosition(0);
  TNastaveniPilota_SvislaUnosMKP read;
  read.Flags2[0] = TDrawFlags{false, false};
  read.LoadSettings(stream);
  EXPECT_EQ(stream.GetPosition(), stream.GetSize());
  EXPECT_EQ(read.Barvy[0], 0x123456);
  TNastaveniPilota_SvislaUnosMKP standard;
  EXPECT_EQ(read.Flags2[0].Always, true);
  EXPECT_EQ(read.Barvy2, standard.Barvy2);
  // Version 1 keeps everything.
  TMemoryStream again;
  written.SaveSettings(again);
  again.SetPosition(0);
  TNastaveniPilota_SvislaUnosMKP back;
  back.LoadSettings(again);
  EXPECT_EQ(back.Barvy, written.Barvy);
  EXPECT_EQ(back.Barvy2, written.Barvy2);
  EXPECT_FALSE(back.Flags2[0].Always);
  // The second set: navy, purple, green and fuchsia courses.
  EXPECT_EQ(written.Barvy2[TNastaveniPilota_SvislaUnosMKP::kBarvaNormalSila], 0x800000);
  EXPECT_EQ(written.Barvy2[TNastaveniPilota_SvislaUnosMKP::kBarvaRelatSmykNaPlasti], 0xFF00FF);
  EXPECT_THROW(written.Reset(0), EVeltException);
}

}  // namespace
