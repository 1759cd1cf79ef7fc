// The lining designer window driven headless: a new lining, the refused OK without geometry, the
// generator's template inserted, the lining saved and opened again, the status bar under a height
// multiplier, the outline drawn on the canvas and the text report printed to PDF.
#include "OsteniZ_Main.h"

#include "../../../support/CzechReportTexts.h"
#include "BrenzoZ_VolneUzly.h"
#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_LinieBase.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_Vystupy.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "QL_Base.h"
#include "String_Common.h"
#include "GDEAdmin.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "OsteniZ_Dlg_1Gener.h"
#include "OsteniZ_Dlg_1GenerDataTvar.h"
#include "OsteniZ_Dlg_1Vlozit.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "RCHooks.h"
#include "ReportUi.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace velt;
using namespace velt::tunnel;

QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Template 5 (the vault on two walls) with its standard values, inserted where the dialog puts it.
int InsertTemplate5(QDialog& Dialog) {
  if (auto* choice = dynamic_cast<TBrenzo_Dlg_1_GenerModelar*>(&Dialog)) {
    choice->BB_Tvar[4]->click();
    return choice->result();
  }
  if (auto* params = dynamic_cast<TBrenzo_Dlg_1_GenerTvar*>(&Dialog)) {
    params->BB_OK->click();
    return params->result();
  }
  auto& place = dynamic_cast<TOsteni_Dlg_1_Vlozit&>(Dialog);
  place.BB_OK->click();
  return place.result();
}

class LiningDesigner : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramVariant = 2;
    fem::SetTunnelStageClass(TVozevFaze::StaticClass());
    QLUnitsInit();
    SetModuleVersionInfo({"VELT", "Vozev", "VELT Vozev", "1.0.0.0"});
    SetCommandLineArgs({"Kavrin"});
    // The report's texts in place of the language modules.
    reporttest::InstallCzechTexts({{&VystupyTextBase, &VystupyCzechTexts()},
                                   {&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
                                   {&VozevBaseTextBase, &VozevBaseCzechTexts()},
                                   {&QLBaseTextBase, &QLBaseCzechTexts()},
                                   {&VolneUzlyTextBase, &VolneUzlyCzechTexts()},
                                   {&VolneLinieTextBase, &VolneLinieCzechTexts()},
                                   {&LinieBaseTextBase, &LinieBaseCzechTexts()},
                                   {&ZahusUzluTextBase, &ZahusUzluCzechTexts()},
                                   {&ZahusLinieTextBase, &ZahusLinieCzechTexts()},
                                   {&DediraPrvkyTextBase, &DediraPrvkyCzechTexts()},
                                   {&StringCommonTextBase, &StringCommonCzechTexts()}});
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Messages.push_back(R.text);
      return R.buttons & mbYes ? mrYes : mrOk;
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer(nullptr);
    reporttest::RemoveCzechTexts();
    SetCommandLineArgs({});
    SetHeightExaggeration(1.0);
    QLUnitsExit();
    fem::SetTunnelStageClass(nullptr);
    ProgramVariant = 1;
  }
  std::vector<std::string> Messages;
  QTemporaryDir Dir;
};

TEST_F(LiningDesigner, NewGeneratorSaveOpenStatusCanvasAndReport) {
  std::unique_ptr<TVozevBase> document = std::make_unique<TVozevBase>();
  document->Auxiliary = true;
  TDataSaveOsteni carrier;
  carrier.Name = "Kalota";
  carrier.ReferencePoint = TXYPt{0, 0};
  const std::string file = QDir(Dir.path()).filePath(QStringLiteral("kalota.qos")).toStdString();
  QImage shot;
  std::vector<std::pair<int, int>> vault;
  QString report;
  std::vector<int> modes;

  const bool ok = ExecuteLiningDesigner(document, carrier, [&](TForm_MainOsteni& w) {
    w.show();
    QApplication::processEvents();
    w.DialogRunner = InsertTemplate5;

    // New: the working range and mode "Uzly".
    w.FileSide->NewExecute();
    EXPECT_EQ(w.GetDocument()->XMin, -15);
    EXPECT_EQ(w.GetDocument()->XMax, 15);
    EXPECT_EQ(w.GetDocument()->YMin, -5);
    EXPECT_EQ(w.GetDocument()->YMax, 5);
    modes.push_back(w.CurrentMode());
    EXPECT_NE(dynamic_cast<brenzo::TSubForm_VolneUzly*>(w.CurrentFrame()), nullptr);

    // OK without any point or line is refused, and the window stays.
    w.BB_OK->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Messages, std::vector<std::string>{"Není zadán volný uzel ani linie v ostění!\rOpravte zadání!"});

    // Generátor: template 5 at the origin; its two feet are at (±1.638, −4), inserted exactly
    // (the length format shows them to two decimals).
    w.ActGenerator->trigger();
    const TBrenzo_VolnyUzelList& points = *w.GetDocument()->VolneUzly;
    EXPECT_GT(points.GetCount(), 0);
    const double q = std::sqrt(2.0), footX = std::sqrt(16.0 - (4 - q) * (4 - q)) - q;
    bool foot = false;
    for (std::int32_t i = points.GetBaseIndex(); i <= points.GetLastIndex(); ++i)
      foot = foot || (std::fabs(points.GetItem(i)->Bod.X - footX) < 1e-9 && std::fabs(points.GetItem(i)->Bod.Y + 4) < 1e-9);
    EXPECT_TRUE(foot);

    modes.push_back(w.CurrentMode());
    const std::int32_t count = points.GetCount(), lines = w.GetDocument()->VolneLinie->GetCount();

    // Save and open again.
    EXPECT_TRUE(w.FileSide->SaveToFile(file));
    EXPECT_FALSE(w.GetDocument()->GetModified());
    w.FileSide->NewExecute();
    EXPECT_EQ(w.GetDocument()->VolneUzly->GetCount(), 0);
    EXPECT_TRUE(w.FileSide->LoadFromFile(file));
    EXPECT_EQ(w.GetDocument()->VolneUzly->GetCount(), count);
    EXPECT_EQ(w.GetDocument()->VolneLinie->GetCount(), lines);
    EXPECT_EQ(w.LiningName, "Kalota");
    EXPECT_TRUE(w.HasGeometry());

    // With height multiplier 2 a point drawn at 4 is at Z 2.
    SetHeightExaggeration(2);
    TStatusInfo info;
    info.Kind = 2;
    info.Valid = true;
    info.Pt = TXYPt{1, 4};
    w.GDEAdmin->OnStatusInfo(w.GDEAdmin, info);
    SetHeightExaggeration(1);
    EXPECT_EQ(w.SB_Panels[1]->text(), QString::fromUtf8("Z: 2.00 [m]"));

    w.ReinitializeWorld();
    QApplication::processEvents();
    shot = w.SchemaView->grab().toImage();
    // Where the vault (radius 2 about the origin, from 45 to 135 degrees) lies on the canvas, which
    // stands below the horizontal ruler.
    const int ruler = w.SchemaView->Rulers().RulerSize();
    for (int degrees = 50; degrees <= 130; degrees += 10) {
      const double a = degrees * M_PI / 180;
      const TPoint at = w.SchemaView->GetWorld()->WorldToPixel(TXYPt{2 * std::cos(a), 2 * std::sin(a)});
      vault.emplace_back(static_cast<int>(at.X), static_cast<int>(at.Y) + ruler);
    }
    if (const char* where = std::getenv("VELT_SHOT")) w.grab().save(QString::fromUtf8(where));

    const QString pdf = Dir.filePath(QStringLiteral("osteni.pdf"));
    int pages = 0;
    w.OnShowOutput = [&](report::IReportItem* Root) {
      auto built = report::BuildReport(Root);
      pages = report::WriteReportPdf(*report::BodyOf(built.Get()), pdf, nullptr, QStringLiteral("Ostění"));
    };
    w.TextovyTiskExecute();
    EXPECT_GE(pages, 1);
    report = PdfText(pdf);

    Messages.clear();
    SetModalResult(&w, kModalResultOK);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    return GetModalResult(&w);
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Messages.empty());
  ASSERT_TRUE(document);
  EXPECT_GT(document->VolneUzly->GetCount(), 0);
  EXPECT_EQ(carrier.Name, "Kalota");
  EXPECT_EQ(modes, (std::vector<int>{kOsteniModeUzly, kOsteniModeUzly}));

  // The outline on the canvas: along the vault, within two pixels of each of its points, a pixel of
  // the free lines' white, grey where it is smoothed (the paper is black, the grid yellow).
  ASSERT_FALSE(shot.isNull());
  ASSERT_EQ(vault.size(), 9u);
  for (const auto& [x0, y0] : vault) {
    bool found = false;
    for (int y = y0 - 2; y <= y0 + 2; ++y)
      for (int x = x0 - 2; x <= x0 + 2; ++x)
        if (shot.valid(x, y)) {
          const QColor c = shot.pixelColor(x, y);
          found = found || std::min({c.red(), c.green(), c.blue()}) > 100;
        }
    EXPECT_TRUE(found) << x0 << " " << y0;
  }

  // The text report shows the topology: the free points' table.
  EXPECT_TRUE(report.contains(QString::fromUtf8("1.64"))) << report.toStdString();
}

// The caption's "*" tells whether the next save differs from the file: a saved lining looked at
// in every mode and printed as text keeps no mark, and its next save writes the file's bytes; after
// the user's zoom (the wheel over the canvas) the mark shows exactly when the save would differ.
TEST_F(LiningDesigner, TheMarkTellsWhetherTheNextSaveDiffersFromTheFile) {
  std::unique_ptr<TVozevBase> document = std::make_unique<TVozevBase>();
  document->Auxiliary = true;
  TDataSaveOsteni carrier;
  carrier.Name = "Kalota";
  const QDir dir(Dir.path());
  const std::string file = dir.filePath(QStringLiteral("kalota.qos")).toStdString(),
                    again = dir.filePath(QStringLiteral("znovu.qos")).toStdString();
  const auto bytes = [](const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  (void)ExecuteLiningDesigner(document, carrier, [&](TForm_MainOsteni& w) {
    w.show();
    QApplication::processEvents();
    // The lining as the calling program handed it over is no change: a look marks nothing.
    w.FileSide->NoteUnmarkedChanges();
    EXPECT_FALSE(w.windowTitle().contains(QLatin1Char('*'))) << w.windowTitle().toStdString();
    w.DialogRunner = InsertTemplate5;
    w.FileSide->NewExecute();
    w.ActGenerator->trigger();
    EXPECT_TRUE(w.FileSide->SaveToFile(file));
    const auto marked = [&] {
      QApplication::processEvents();
      w.TimerTimer();
      return w.windowTitle().contains(QLatin1Char('*'));
    };
    for (std::int32_t mode = 0; mode < w.ModeCount(); ++mode) {
      QToolButton* button = w.ModeButtons[static_cast<std::size_t>(mode)];
      if (!button || !button->isEnabled()) continue;
      button->click();
      EXPECT_FALSE(marked()) << button->text().toStdString();
    }
    w.OnShowOutput = [](report::IReportItem* Root) { (void)report::BuildReport(Root); };
    w.TextovyTiskExecute();
    w.OnShowOutput = nullptr;
    EXPECT_FALSE(marked());
    EXPECT_TRUE(w.FileSide->SaveToFile(again));
    EXPECT_TRUE(bytes(again) == bytes(file));
    EXPECT_TRUE(w.FileSide->SaveToFile(file));

    // The user's zoom: the next tick of the window's timer compares the job with its file.
    QWidget* canvas = w.SchemaView->childAt(w.SchemaView->rect().center());
    if (!canvas) canvas = w.SchemaView;
    const QPoint at = canvas->rect().center();
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    const bool zoomMarked = marked();
    EXPECT_TRUE(w.FileSide->SaveToFile(again));
    EXPECT_EQ(zoomMarked, bytes(again) != bytes(file));
    Messages.clear();
    SetModalResult(&w, kModalResultOK);
    QApplication::processEvents();
    return GetModalResult(&w);
  });
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

// DXF import gives a new document whose range is the drawing's extent and the file name of the
// drawing as a lining file; the basic-data frame shows the range; Storno with geometry asks first;
// a save that fails leaves the old file and the modified mark.
TEST_F(LiningDesigner, ImportBasicDataStornoAndAFailedSave) {
  std::unique_ptr<TVozevBase> document = std::make_unique<TVozevBase>();
  TDataSaveOsteni carrier;
  const std::string dxf = QDir(Dir.path()).filePath(QStringLiteral("obrys.dxf")).toStdString();
  std::ofstream(dxf) << "0\nSECTION\n2\nENTITIES\n"
                        "0\nPOINT\n10\n2\n20\n-1\n"
                        "0\nLINE\n10\n8\n20\n3\n11\n2\n21\n-1\n"
                        "0\nENDSEC\n0\nEOF\n";
  const std::string qos = QDir(Dir.path()).filePath(QStringLiteral("obrys.qos")).toStdString();
  const bool ok = ExecuteLiningDesigner(document, carrier, [&](TForm_MainOsteni& w) {
    w.show();
    QApplication::processEvents();
    w.FileSide->NewExecute();
    TVozevBase* before = w.GetDocument();
    EXPECT_FALSE(w.ImportDxfFile(QDir(Dir.path()).filePath(QStringLiteral("missing.dxf")).toStdString()));
    EXPECT_EQ(w.GetDocument(), before);  // a drawing the reader cannot use changes nothing
    EXPECT_TRUE(w.ImportDxfFile(dxf));
    TVozevBase& doc = *w.GetDocument();
    EXPECT_EQ(std::vector<double>({doc.XMin, doc.XMax, doc.YMin, doc.YMax}), std::vector<double>({2, 8, -1, 3}));
    EXPECT_EQ(w.FileSide->GetFileName(), qos);
    EXPECT_TRUE(doc.GetModified());
    EXPECT_EQ(doc.VolneUzly->GetCount(), 2);
    EXPECT_EQ(doc.VolneLinie->GetCount(), 1);

    w.ModeClick(kOsteniModeZakladniData);
    auto* basic = dynamic_cast<TSubForm_OsteniNastaveni*>(w.CurrentFrame());
    EXPECT_NE(basic, nullptr);
    if (basic) EXPECT_EQ(basic->LA_Rozsahy[1]->text(), QString::fromUtf8("8.00 [m]"));

    // The disk full halfway through the save: the old file stays, the document stays modified.
    std::ofstream(qos) << "old lining";
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool saved = w.FileSide->SaveToFile(qos, &error);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error.rfind("Chyba při zápisu do souboru " + qos + "!", 0), 0u) << error;
    std::ifstream in(qos, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "old lining");
    EXPECT_TRUE(w.GetDocument()->GetModified());

    // Storno with geometry: asked, and the answer Yes closes.
    Messages.clear();
    SetModalResult(&w, kModalResultCancel);
    QApplication::processEvents();
    EXPECT_EQ(Messages, std::vector<std::string>{"Opravdu skončit bez předání dat?"});
    EXPECT_FALSE(w.isVisible());
    return GetModalResult(&w);
  });
  EXPECT_FALSE(ok);
  ASSERT_TRUE(document);  // the imported document comes back to the caller
  EXPECT_EQ(document->VolneUzly->GetCount(), 2);
}

void CheckWindowDetails(TForm_MainOsteni& w);

// The window's details as the user meets them: OK and Storno at the foot of the mode panel at
// every size (Storno 30 pixels above its bottom, OK 5 above Storno), the edit window no lower
// than 200 pixels however far its splitter is dragged, the status bar's two right-aligned panels
// of 120 pixels and one of 50, the cursors of the layers' click modes, and the hourglass while
// the view paints.
// The designer's Data menu is its own: its modes named in full, then the generator; nothing of the
// main window's job (its project description). Its caption names the lining it draws.
TEST_F(LiningDesigner, TheDataMenuHoldsTheDesignersOwnCommands) {
  std::unique_ptr<TVozevBase> document = std::make_unique<TVozevBase>();
  document->Auxiliary = true;
  TDataSaveOsteni carrier;
  carrier.Name = "Kalota";
  ExecuteLiningDesigner(document, carrier, [&](TForm_MainOsteni& w) {
    auto* data = w.menuBar()->findChild<QMenu*>(QStringLiteral("MI_Data"));
    EXPECT_NE(data, nullptr);
    QStringList items;
    for (QAction* a : data ? data->actions() : QList<QAction*>()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"&Desktop", "&Základní data", "&Uzly", "&Linie", "Z&ahuštění uzlů",
                                  "Zah&uštění linií", "&Nosníky", "-", "Generátor..."}));
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("[Kalota]"))) << w.windowTitle().toStdString();
    return 2;  // Storno
  });
}

TEST_F(LiningDesigner, DialogButtonsSplitterStatusAndCursors) {
  std::unique_ptr<TVozevBase> document = std::make_unique<TVozevBase>();
  document->Auxiliary = true;
  TDataSaveOsteni carrier;
  carrier.Name = "Kalota";
  ExecuteLiningDesigner(document, carrier, [&](TForm_MainOsteni& w) {
    CheckWindowDetails(w);
    return 2;  // Storno
  });
}

void CheckWindowDetails(TForm_MainOsteni& w) {
  {
    w.show();
    QApplication::processEvents();
    for (QSize size : {QSize(940, 640), QSize(1100, 800), QSize(900, 700)}) {
      w.resize(size);
      QApplication::processEvents();
      const QWidget* panel = w.ModePanel;
      EXPECT_EQ(w.BB_Storno->geometry().top(), panel->height() - 30) << size.height();
      EXPECT_EQ(w.BB_OK->geometry().bottom() + 1 + 5, w.BB_Storno->geometry().top()) << size.height();
      EXPECT_TRUE(w.BB_OK->isVisible() && w.BB_Storno->isVisible());
      // Below the last mode button, which they never cover.
      EXPECT_GT(w.BB_OK->geometry().top(), w.ModeButtons[kOsteniModeNosniky]->geometry().bottom());
    }
    EXPECT_GE(w.TW_Edit->widget()->minimumHeight(), 200);
    EXPECT_GE(w.TW_Edit->widget()->minimumWidth(), 774);
    w.resizeDocks({w.TW_Edit}, {120}, Qt::Vertical);
    QApplication::processEvents();
    EXPECT_GE(w.TW_Edit->widget()->height(), 200);
    w.resizeDocks({w.TW_Edit}, {260}, Qt::Vertical);
    QApplication::processEvents();
    EXPECT_GE(w.TW_Edit->height(), 260);
    EXPECT_LT(w.TW_Edit->height(), 300);

    const std::array<int, 3> widths{120, 120, 50};
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_NE(w.SB_Panels[i], nullptr);
      EXPECT_EQ(w.SB_Panels[i]->width(), widths[i]) << i;
      EXPECT_EQ(bool(w.SB_Panels[i]->alignment() & Qt::AlignRight), i < 2) << i;
    }
    const std::array<Qt::CursorShape, 5> cursors{Qt::PointingHandCursor, Qt::ForbiddenCursor, Qt::CrossCursor,
                                                 Qt::UpArrowCursor, Qt::SizeAllCursor};
    for (int id = 256; id <= 260; ++id) {
      ASSERT_TRUE(HasCursorEntry(id)) << id;
      EXPECT_EQ(CursorEntry(id).shape(), cursors[static_cast<std::size_t>(id - 256)]) << id;
    }
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    w.SchemaView->OnBeginPaint(w.SchemaView, TDrawType{});
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    w.SchemaView->OnEndPaint(w.SchemaView, TDrawType{});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/lining_designer.png"));
  }
}

}  // namespace
