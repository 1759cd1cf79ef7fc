// The finite-element window's graphic print to PDF: the results drawing with its colour scale at
// the right, the saved result views a page each (offered only with the stress results) and kept in
// the data file; and the interface editor asking before an edit drops the mesh.

#include "BrenzoWindowTestSupport.h"
#include "../WholePathSupport.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Orvand_Startup.h"
#include "QLZ_Profil_2D.h"
#include "RCPrintDlg.h"
#include "RCSettings.h"
#include "YMSkala.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace brenzotest;

constexpr double kDpi = 100;
constexpr double kPx = 25.4 / kDpi;

// The print administration, the printer writing a PDF and the print dialog confirmed.
struct Printing : ::testing::Test {
  void SetUp() override {
    OrvandStartupInit();
    pdf = dir.filePath(QStringLiteral("kresba.pdf"));
    QPrinter& p = CurrentPrinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    SetPrintDialogAnswerer([](QDialog&) { return true; });
  }
  void TearDown() override {
    SetPrintDialogAnswerer(nullptr);
    SetSettingsDialogs({});
    OrvandStartupExit();
  }
  // The PDF's pages at 100 dpi; the file goes so that the next print starts afresh.
  std::vector<QImage> Pages() {
    if (const char* keep = std::getenv("VELT_KEEP_RENDERS"))
      QFile::copy(pdf, QDir(QString::fromLocal8Bit(keep)).filePath(
                           QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           QStringLiteral(".pdf")));
    const QString stem = dir.filePath(QStringLiteral("strana"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi), pdf, stem});
    p.waitForFinished(60000);
    std::vector<QImage> pages;
    for (const QString& n : QDir(dir.path()).entryList({QStringLiteral("strana-*.png")}, QDir::Files, QDir::Name)) {
      pages.emplace_back(dir.filePath(n));
      QFile::remove(dir.filePath(n));
    }
    QFile::remove(pdf);
    return pages;
  }
  QTemporaryDir dir;
  QString pdf;
};

// Coloured (neither grey nor black nor white) pixels between the page's x limits (mm).
int ColouredBetween(const QImage& Page, double Left, double Right) {
  int n = 0;
  for (int y = 0; y < Page.height(); ++y)
    for (int x = static_cast<int>(Left / kPx); x < static_cast<int>(Right / kPx) && x < Page.width(); ++x) {
      const QColor c = Page.pixelColor(x, y);
      n += std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) > 60;
    }
  return n;
}

// The window in the stress analysis of a meshed document whose first stage has results shown as
// iso-areas.
struct Analysis {
  explicit Analysis(std::int32_t Edition = 1) : w(Edition) {
    w.Take(LayeredDocument(Edition, true));
    w.Form->TB_FazeBud->click();
    w.Form->ModeClick(kModeVypocet);
    EXPECT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    results = &FillResults(*w.Doc());
    Kresba()->Plosne = 2;
    dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame())->Obnovit();
    w.Form->CX_Plosne->setCurrentIndex(2);
    emit w.Form->CX_Plosne->activated(2);
    QApplication::processEvents();
  }
  TBrenzoNastaveniKresby* Kresba() const { return dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get()); }
  Window w;
  Messages answers;
  TQMKVysledky* results = nullptr;
};

// The default graphic page leaves 25..195 mm of the width to the drawing; the scale takes its last
// 20 mm, the drawing the rest.
TEST_F(Printing, TheResultsPrintWithTheirColourScaleAtTheRight) {
  Analysis a;
  a.w.Form->GrafickyTiskExecute();
  std::vector<QImage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u) << "pdftoppm (poppler-utils) is needed";
  EXPECT_GT(ColouredBetween(pages[0], 176, 195), 200);
  // Without results the scale has nothing to show: its strip stays blank.
  a.results->Stav = TQMKVysledky::kEmpty;
  a.w.Form->GrafickyTiskExecute();
  pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(ColouredBetween(pages[0], 176, 195), 0);
}

// The words of a PDF page with their boxes (points), as pdftotext reads them.
struct TPdfWord {
  double XMin, XMax;
  QString Text;
};
std::vector<TPdfWord> PdfWords(const QString& Pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("1"), Pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<TPdfWord> words;
  for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
    const auto w = m.next();
    words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3)});
  }
  return words;
}

// The scale's labels are printed whole within its strip, which ends with the drawing's part of the
// page at 195 mm, however narrow the scale's panel on the screen is.
TEST_F(Printing, TheScalesLabelsPrintWholeWithinItsStrip) {
  Analysis a;
  a.w.Form->GrafickyTiskExecute();
  const std::vector<TPdfWord> words = PdfWords(pdf);
  constexpr double kPt = 72 / 25.4;
  int labels = 0;
  for (const TPdfWord& w : words) {
    bool number = false;
    w.Text.toDouble(&number);
    if (!number || w.XMin < 176 * kPt) continue;
    ++labels;
    EXPECT_LE(w.XMax, 195 * kPt) << w.Text.toStdString();
  }
  EXPECT_GE(labels, 5) << "pdftotext (poppler-utils) is needed";
}

// The left and right ends (mm) of what a page shows in the colours of Scale between Left and Right
// (mm), and the number of pixels of each colour; no such pixel leaves the ends at -1.
struct TBands {
  double X1 = -1, X2 = -1;
  std::vector<int> Counts;
};
TBands BandsBetween(const QImage& Page, const TSkalaBarev& Scale, double Left, double Right) {
  TBands b;
  b.Counts.assign(static_cast<std::size_t>(Scale.ColourCount()), 0);
  int x1 = Page.width(), x2 = -1;
  for (int y = 0; y < Page.height(); ++y)
    for (int x = static_cast<int>(Left / kPx); x < static_cast<int>(Right / kPx) && x < Page.width(); ++x) {
      const QColor c = Page.pixelColor(x, y);
      for (std::int32_t k = 0; k < Scale.ColourCount(); ++k) {
        const std::int32_t v = Scale.Colours()[k];
        if (std::abs(c.red() - (v & 0xFF)) + std::abs(c.green() - ((v >> 8) & 0xFF)) +
                std::abs(c.blue() - ((v >> 16) & 0xFF)) < 24) {
          ++b.Counts[static_cast<std::size_t>(k)];
          x1 = std::min(x1, x);
          x2 = std::max(x2, x + 1);
          break;
        }
      }
    }
  if (x2 > x1) b.X1 = x1 * kPx, b.X2 = x2 * kPx;
  return b;
}

// The printed drawing is the screen's: the iso-areas' bands in their scale's colours, here on the
// deformed mesh, which the fixture's displacements shear far wider than the model. The model is
// fitted whole into the page's drawing frame (25..174.5 mm, the scale's strip beyond it) within
// the view's margins, neither cut by the frame nor shifted from it, whether or not the window's
// timer has come round since the mesh was deformed and moved the screen's view on.
TEST_F(Printing, TheResultsDrawingPrintsItsBandsOverThePagesFrame) {
  const struct {
    std::int32_t Edition;
    bool Ticked;
  } cases[] = {{1, false}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "edition " << c.Edition << (c.Ticked ? ", the timer ticked" : ", no tick"));
    Analysis a(c.Edition);
    a.w.Form->Timer->stop();
    a.w.Form->TB_DefSit->click();
    QApplication::processEvents();
    if (c.Ticked) a.w.Form->TimerTimer();
    QApplication::processEvents();
    const TSkalaBarev* scale = dynamic_cast<TSubForm_Vypocet*>(a.w.Form->CurrentFrame())->Skala(2);
    ASSERT_TRUE(scale && scale->Valid());
    const TXYRect margins = a.w.Form->SchemaView->BorderSize();
    a.w.Form->GrafickyTiskExecute();
    std::vector<QImage> pages = Pages();
    ASSERT_EQ(pages.size(), 1u) << "pdftoppm (poppler-utils) is needed";
    const TBands b = BandsBetween(pages[0], *scale, 25, 174);
    // The field grows evenly with depth: every band inside its range covers a strip of the model.
    int bands = 0;
    for (int n : b.Counts) bands += n > 100;
    EXPECT_GE(bands, 6);
    // The deformed mesh is wider than deep here: its width fills the frame's within the margins.
    EXPECT_NEAR(b.X1, 25 + margins.X1, 1.0);
    EXPECT_NEAR(b.X2, 174.5 - margins.X2, 1.0);
  }
}

// A saved view of the deformed mesh printed while the screen shows the undeformed one: its page
// has the bands cut over the deformed mesh, fitted whole into the page's drawing frame (25..195 mm,
// no scale beside it) within the view's margins, and the screen is back on the undeformed mesh.
TEST_F(Printing, ASavedViewOfTheDeformedMeshPrintsThatMeshWhole) {
  Analysis a;
  TForm_Main& f = *a.w.Form;
  TSettingsDialogs dialogs;
  dialogs.Properties = [](TCustomSettingsAdmin&, TSettings& Set, bool) {
    Set.SetName("Deformovaná");
    return true;
  };
  dialogs.Preprint = [](TCustomSettingsAdmin&, TSettingsList&) { return true; };
  SetSettingsDialogs(dialogs);
  TBrenzoNastaveniKresby& kresba = *a.Kresba();
  kresba.DeformovanaSit = 1;
  ASSERT_GE(f.SpravceNastaveni->SaveCurrent(kresba), 0);
  kresba.DeformovanaSit = 0;
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(f.CurrentFrame());
  const TSkalaBarev* scale = frame->Skala(2);
  ASSERT_TRUE(scale && scale->Valid());
  const TXYRect margins = f.SchemaView->BorderSize();
  const TXYRect shown = f.SchemaView->GetWorld()->GetWorldRect();
  // The job's name goes into what it saves: the second save goes to the same file.
  const std::string job = dir.filePath(QStringLiteral("pohledy.qmk")).toStdString();
  ASSERT_TRUE(f.SaveToFile(job));
  const std::string saved = velt::test::ReadAll(job);
  f.ActTiskUlozenychPohledu->trigger();
  std::vector<QImage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u) << "pdftoppm (poppler-utils) is needed";
  const TBands b = BandsBetween(pages[0], *scale, 25, 195);
  EXPECT_NEAR(b.X1, 25 + margins.X1, 1.0);
  EXPECT_NEAR(b.X2, 195 - margins.X2, 1.0);
  // The bands lie over the mesh as it is drawn. The fixture moves every node by f (15 y - 15) in
  // both directions (f the drawing's factor): a model of width 30 m and depth D is drawn sheared,
  // its bottom edge 15 f D further left than its top edge, over a width of 30 + 15 f D.
  double depth = 0;
  for (const TXYPt& p : a.w.Doc()->SitData->MeshNodes) depth = std::max(depth, -p.Y);
  const double shear = 15 * kresba.NasobekZkresleni * depth;
  const QImage& page = pages[0];
  auto leftEnd = [&](int Y) {
    for (int x = static_cast<int>(25 / kPx); x < static_cast<int>(195 / kPx); ++x) {
      const QColor c = page.pixelColor(x, Y);
      for (const std::int32_t v : scale->Colours())
        if (std::abs(c.red() - (v & 0xFF)) + std::abs(c.green() - ((v >> 8) & 0xFF)) + std::abs(c.blue() - ((v >> 16) & 0xFF)) < 24)
          return x * kPx;
    }
    return -1.0;
  };
  int top = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y)
    if (leftEnd(y) >= 0) (top < 0 ? top : bottom) = y, bottom = y;
  ASSERT_GT(bottom, top + 10);
  EXPECT_NEAR((leftEnd(top + 3) - leftEnd(bottom - 3)) / (b.X2 - b.X1), shear / (30 + shear), 0.03);
  // The screen shows the current settings again: the undeformed mesh in the view it had.
  EXPECT_EQ(kresba.DeformovanaSit, 0);
  EXPECT_TRUE(f.TB_NedefSit->isChecked());
  const TXYRect after = f.SchemaView->GetWorld()->GetWorldRect();
  EXPECT_DOUBLE_EQ(after.X1, shown.X1);
  EXPECT_DOUBLE_EQ(after.X2, shown.X2);
  // The print changed nothing of the job, and the caption says so.
  EXPECT_FALSE(f.windowTitle().contains(QLatin1Char('*')));
  ASSERT_TRUE(f.SaveToFile(job));
  EXPECT_TRUE(velt::test::ReadAll(job) == saved);
}

// A job shown on its undeformed mesh, as the drawing settings have it, prints its iso-areas on that
// mesh: the bands' colours cover the model's own box, of its width and depth, whatever the
// displacements (the fixture's sag the top by a metre and a half and stretch the bottom).
TEST_F(Printing, TheIsoAreasPrintOverTheMeshAsItIsDrawn) {
  Analysis a;
  ASSERT_EQ(a.Kresba()->DeformovanaSit, 0);
  const TSkalaBarev* scale = dynamic_cast<TSubForm_Vypocet*>(a.w.Form->CurrentFrame())->Skala(2);
  ASSERT_TRUE(scale && scale->Valid());
  double left = 0, right = 0, bottom = 0, top = -1e9;
  for (const TXYPt& p : a.w.Doc()->SitData->MeshNodes) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    bottom = std::min(bottom, p.Y);
    top = std::max(top, p.Y);
  }
  a.w.Form->GrafickyTiskExecute();
  std::vector<QImage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u) << "pdftoppm (poppler-utils) is needed";
  const QImage& page = pages[0];
  auto band = [&](int X, int Y) {
    const QColor c = page.pixelColor(X, Y);
    for (const std::int32_t v : scale->Colours())
      if (std::abs(c.red() - (v & 0xFF)) + std::abs(c.green() - ((v >> 8) & 0xFF)) + std::abs(c.blue() - ((v >> 16) & 0xFF)) < 24)
        return true;
    return false;
  };
  // The width of the coloured model along its middle row, its depth down its middle column (the
  // scale's labels and ticks below it stand apart from it).
  const int middleRow = [&] {
    for (int y = 0; y < page.height(); ++y)
      if (band(page.width() / 3, y)) return y;
    return -1;
  }();
  ASSERT_GE(middleRow, 0);
  int x1 = page.width(), x2 = -1;
  for (int y = middleRow; y < middleRow + 20 && y < page.height(); ++y)
    for (int x = static_cast<int>(25 / kPx); x < static_cast<int>(174 / kPx) && x < page.width(); ++x)
      if (band(x, y)) {
        x1 = std::min(x1, x);
        x2 = std::max(x2, x);
      }
  ASSERT_GT(x2, x1);
  const int column = (x1 + x2) / 2;
  int y1 = -1, y2 = -1;
  for (int y = 0; y < page.height(); ++y) {
    bool near = false;
    for (int d = 0; d <= 3 && y + d < page.height(); ++d) near = near || band(column, y + d);
    if (y1 < 0 && band(column, y)) y1 = y;
    if (y1 >= 0 && !near) {
      y2 = y;
      break;
    }
  }
  ASSERT_GT(y2, y1);
  const double printed = static_cast<double>(y2 - y1) / (x2 - x1), model = (top - bottom) / (right - left);
  EXPECT_NEAR(printed, model, 0.05 * model) << x1 << ".." << x2 << " x " << y1 << ".." << y2;
}

// "&Uložené pohledy..." is offered only with the stress results; the chosen views print a page
// each, the current drawing settings come back afterwards, and the views are kept in the file.
TEST_F(Printing, SavedViewsPrintAPageEachAndStayWithTheDocument) {
  Analysis a;
  TForm_Main& f = *a.w.Form;
  TSettingsDialogs dialogs;
  int named = 0;
  dialogs.Properties = [&](TCustomSettingsAdmin&, TSettings& Set, bool) {
    Set.SetName("Pohled " + std::to_string(++named));
    return true;
  };
  dialogs.Preprint = [](TCustomSettingsAdmin&, TSettingsList&) { return true; };
  SetSettingsDialogs(dialogs);
  TBrenzoNastaveniKresby& kresba = *a.Kresba();
  const std::int32_t current = kresba.Velicina;
  for (std::int32_t q : {6, 8}) {
    kresba.Velicina = q;
    ASSERT_GE(f.SpravceNastaveni->SaveCurrent(kresba), 0);
  }
  kresba.Velicina = current;
  ASSERT_EQ(f.SpravceNastaveni->UserCount(), 2);

  // "&Grafický tisk" of "&Soubor" holds the current view and the saved views.
  const QList<QAction*> items = f.MI_Soubor_GrafickyTisk->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("&Aktuální pohled..."));
  EXPECT_EQ(items[1], f.ActTiskUlozenychPohledu);
  QStringList menu;
  for (QAction* a : f.menuBar()->findChild<QMenu*>(QStringLiteral("MI_Soubor"))->actions())
    menu << (a->isSeparator() ? QStringLiteral("|") : a->text());
  EXPECT_EQ(menu.join(QLatin1Char(' ')).toStdString(),
            "&Nový &Otevřít... &Uložit Uložit &jako... | &Exportovat | &Importovat | "
            "&Znovu otevřít &Složky | &Textový tisk... &Grafický tisk | &Konec");
  auto offered = [&] {
    emit f.MI_Soubor_GrafickyTisk->aboutToShow();
    return f.ActTiskUlozenychPohledu->isEnabled();
  };
  EXPECT_TRUE(offered());
  const std::int32_t redraws = f.ResultRedraws;
  // While the views print, the page headers can name them (kinds 2 and 3 of the print texts).
  std::vector<std::string> headers;
  SetPrintDialogAnswerer([&](QDialog&) {
    for (std::int32_t i : {0, 1, 2}) {
      std::string text;
      EXPECT_EQ(f.GetPrintText(2, i, &text), com::S_OK);
      headers.push_back(text);
    }
    return true;
  });
  f.ActTiskUlozenychPohledu->trigger();
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  EXPECT_EQ(headers, (std::vector<std::string>{"Pohled 1", "Pohled 2", ""}));
  std::string after = "x";
  EXPECT_EQ(f.GetPrintText(2, 0, &after), com::S_OK);
  EXPECT_EQ(after, "");
  EXPECT_EQ(Pages().size(), 2u);
  // Each view was drawn, and the current settings came back.
  EXPECT_GE(f.ResultRedraws - redraws, 2);
  EXPECT_EQ(kresba.Velicina, current);

  f.ModeClick(kModeDaridovuv);
  ASSERT_EQ(f.CurrentMode(), kModeDaridovuv);
  EXPECT_FALSE(offered());
  f.TB_Topologie->click();
  EXPECT_FALSE(offered());

  const std::string file = (std::filesystem::path(dir.path().toStdString()) / "pohledy.qmk").string();
  ASSERT_TRUE(f.SaveToFile(file));
  // A view saved after the save is a change of the job: the caption says so at the next look, and
  // a look at the saved view list alone changes nothing.
  const auto marked = [&] {
    f.FileSide->NoteUnmarkedChanges();
    return f.windowTitle().contains(QLatin1Char('*'));
  };
  EXPECT_FALSE(marked());
  kresba.Velicina = 7;
  const int third = f.SpravceNastaveni->SaveCurrent(kresba);
  kresba.Velicina = current;
  ASSERT_GE(third, 0);
  EXPECT_TRUE(marked());
  ASSERT_EQ(f.SpravceNastaveni->RemoveUser(third, false), third);
  EXPECT_FALSE(marked());
  a.w.Take(LayeredDocument(1, false));
  EXPECT_EQ(f.SpravceNastaveni->UserCount(), 0);
  ASSERT_TRUE(f.LoadFromFile(file));
  ASSERT_EQ(f.SpravceNastaveni->UserCount(), 2);
  EXPECT_EQ(f.SpravceNastaveni->User(0)->Name(), "Pohled 1");
  EXPECT_EQ(static_cast<TBrenzoNastaveniKresby*>(f.SpravceNastaveni->User(1))->Velicina, 8);
}

// An interface edit drops the mesh: the editor asks first, and "&Ne" keeps the mesh and leaves the
// interface unedited.
TEST(BrenzoInterfaceEditor, AnEditAsksBeforeTheMeshGoes) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers(mrNo);
  ASSERT_EQ(w.Form->CurrentMode(), kModeRozhrani);
  auto* frame = dynamic_cast<TSubForm_Profil2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->TB_RozhraniEdit->click();
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
  EXPECT_NE(frame->State, 2);
  EXPECT_TRUE(w.Doc()->SitData->MeshValid);
}

}  // namespace
