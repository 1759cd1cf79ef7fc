// The settlement program's main window, headless: the modes a document without interfaces opens,
// the grid and the trough drawn by the analysis layers, the shared scale of the compared
// surcharges, a grid edit that clears the results, the result drawing dialog, and a ".qpo" file
// saved, reopened and saved again.

// The converted-file fixture names a member "slots": before any Qt header.
#include "ConvertedFileFixture.h"

#include "GarnekTestSupport.h"

#include "../../support/ScopedRegistryDir.h"
#include "QL_Voda_2D.h"
#include "Registry.h"

#include "DeviruZ_Layers.h"
#include "DeviruZ_Main.h"
#include "DeviruZ_Nastaveni.h"
#include "DeviruZ_Vypocet.h"
#include "GDESchem.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProfilDocs.h"
#include "QLZ_GrSupp.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "VGLViewS.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace velt;
using namespace velt::deviru;
using garnektest::AddStrip;
using garnektest::MakeLevelGround;
using velt::test::MessageLog;

struct Window {
  Window() {
    reporttexts::Install(garnektest::Units());
    SetReportTextLookup(garnektest::CzechText);
    SetModuleVersionInfo({"VELT", "Deviru", "VELT Deviru", "1.0.0.0"});
    SetCommandLineArgs({"Garnek"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 900);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
    SetReportTextLookup(nullptr);
  }
  TDeviruBase& Doc() { return *Form->GetDocument(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[static_cast<std::size_t>(Mode)]; }
  // A level terrain at 0 over −50 .. 50 and the grid 10 m by 1 m, 10 m deep; a second stage.
  void Ground() {
    MakeLevelGround(Doc(), -50, 50, 10, 1, 10);
    Form->StageChanged();
  }
  TDeviruFaze* AddStage() {
    Form->TB_Faze_AddClick();
    return Doc().GetAktDeviruFaze();
  }
  void Stage(std::int32_t Position) {
    Form->TB_FazeClick(Position);
    QApplication::processEvents();
  }
  QImage Canvas() {
    Form->ReinitializeWorld();
    QApplication::processEvents();
    return Form->SchemaView->grab().toImage();
  }
  std::unique_ptr<TForm_Main> Form;
};

QColor FromColorRef(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

// The rows of the image that hold pixels of the colour in the image's column X (±2 pixels).
std::vector<int> RowsAt(const QImage& Image, int X, TColor Colour) {
  const QRgb want = FromColorRef(Colour).rgb();
  std::vector<int> rows;
  for (int y = 0; y < Image.height(); ++y)
    for (int dx = -2; dx <= 2; ++dx) {
      const int x = X + dx;
      if (x >= 0 && x < Image.width() && (Image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) {
        rows.push_back(y);
        break;
      }
    }
  return rows;
}

std::string ReadBytes(const std::string& Name) {
  QFile file(QString::fromStdString(Name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(DeviruMainWindow, WithoutInterfacesOnlyTheDesktopInterfacesAndSoilsOpen) {
  Window w;
  MessageLog log;
  EXPECT_EQ(w.Form->ModeCount(), kModeCount);
  EXPECT_EQ(w.Form->CurrentMode(), kModeRozhrani);
  for (std::int32_t mode : {kModePrirazeni, kModePritizeni, kModeVoda, kModeNastaveni, kModeVypocet}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    w.Form->ModeClick(mode);
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné rozhraní!"});
    EXPECT_EQ(w.Form->CurrentMode(), kModeRozhrani);
  }
  for (std::int32_t mode : {kModeDesktop, kModeZeminy, kModeRozhrani}) {
    w.Form->ModeClick(mode);
    EXPECT_EQ(w.Form->CurrentMode(), mode);
  }
  log.Texts.clear();
  w.Form->TB_Faze_AddClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné rozhraní!"});
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 1);
}

TEST(DeviruMainWindow, TheFirstStageDrawsOnlyTheGridAndALaterOneItsTrough) {
  Window w;
  MessageLog log;
  w.Ground();
  TDeviruFaze* second = w.AddStage();
  AddStrip(*second, -20, 40, 100);
  w.Stage(1);
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_TRUE(w.Form->ST_Vypocet->isVisible());
  const std::int32_t columns = w.Doc().GetDeviruFaze(1)->GetColumns().GetCount();
  EXPECT_EQ(columns, 11);
  EXPECT_EQ(w.Form->GDESchema->GetItemCount(w.Form->LayerVypocet->GetIndex()), columns + 2);
  const TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
  QImage image = w.Canvas();
  const TPoint centre = w.Form->SchemaView->GetWorld()->WorldToPixel(TXYPt{0, -5});
  EXPECT_FALSE(RowsAt(image, centre.X, s.Colour(TDeviruNastaveniKresby::BarvaZnackyBodu)).empty());
  EXPECT_TRUE(RowsAt(image, centre.X, s.Colour(TDeviruNastaveniKresby::BarvaDeviruovaKotlina)).empty());

  // In stage 2 a settlement of 50 mm at the exaggeration 0.2 lies 10 m below the terrain.
  w.Stage(2);
  ASSERT_TRUE(second->Spocteno);
  for (TQLRadaBodu* row : {&second->GetRadaSednuti(), &second->GetRadaSednutiCelkem()})
    for (std::int32_t i = row->GetBaseIndex(); i <= row->GetLastIndex(); ++i) row->SetPointY(i, 50.0);
  image = w.Canvas();
  const TPoint at = w.Form->SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay(TXYPt{0, -10}));
  const std::vector<int> rows = RowsAt(image, at.X, s.Colour(TDeviruNastaveniKresby::BarvaDeviruovaKotlina));
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](int Row) { return std::abs(Row - at.Y) <= 2; }))
      << at.Y << " " << rows.front();
}

TEST(DeviruMainWindow, ComparedSurchargesShareOneScale) {
  Window w;
  w.Ground();
  AddStrip(*w.Doc().GetDeviruFaze(1), -20, 10, 10);
  TDeviruFaze* second = w.AddStage();
  second->DeletePritizeni(second->GetPritizeni().GetBaseIndex());
  AddStrip(*second, 0, 10, 20);
  TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
  s.Draw(TDeviruNastaveniKresby::KreslitPritizeniPuvodni) = 1;
  EXPECT_EQ(w.Form->LayerPritizeniPuvodni->GetItemCount(), 1);
  EXPECT_EQ(w.Form->LayerPritizeniSoucasne->GetItemCount(), 1);
  const double reference = w.Form->LayerPritizeniPuvodni->ArrowLength(10, false, true);
  const double current = w.Form->LayerPritizeniSoucasne->ArrowLength(20, false, true);
  EXPECT_DOUBLE_EQ(current, 2 * reference);
  // On the canvas of the analysis mode, in colours of their own: the arrows' heights in pixels.
  MessageLog log;
  s.Colour(TDeviruNastaveniKresby::BarvaPritizeniPuvodni) = 0xFF00FF;
  s.Colour(TDeviruNastaveniKresby::BarvaPritizeni) = 0x0080FF;
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  const QImage image = w.Canvas();
  const auto height = [&](double X, TColor Colour) {
    const std::vector<int> rows = RowsAt(image, w.Form->SchemaView->GetWorld()->WorldToPixel(TXYPt{X, 0}).X, Colour);
    return rows.empty() ? 0 : rows.back() - rows.front();
  };
  const int ten = height(-15, 0xFF00FF), twenty = height(5, 0x0080FF);
  ASSERT_GT(ten, 5);
  EXPECT_NEAR(static_cast<double>(twenty) / ten, 2.0, 0.25) << ten << " and " << twenty << " pixels";
  // In the first stage there is nothing to compare.
  w.Stage(1);
  EXPECT_EQ(w.Form->LayerPritizeniPuvodni->GetItemCount(), 0);
  EXPECT_EQ(w.Form->LayerVodaPuvodni->GetItemCount(), 0);
}

TEST(DeviruMainWindow, AGridEditClearsEveryStagesResults) {
  Window w;
  MessageLog log;
  w.Ground();
  TDeviruFaze* second = w.AddStage();
  AddStrip(*second, -20, 40, 50);
  w.Form->ModeClick(kModeVypocet);
  ASSERT_TRUE(second->Spocteno);
  ASSERT_TRUE(w.Doc().GetDeviruFaze(1)->Spocteno);
  w.Stage(1);
  w.Form->ModeClick(kModeNastaveni);
  auto* frame = dynamic_cast<TSubForm_DeviruNastaveni*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->FE_KrokSiteX->Value(), 10.0);
  frame->FE_KrokSiteX->SetValue(5);
  frame->ChangedValue();
  EXPECT_EQ(w.Doc().GridStep.X, 5.0);
  EXPECT_FALSE(second->Spocteno);
  EXPECT_FALSE(w.Doc().GetDeviruFaze(1)->Spocteno);
  EXPECT_EQ(w.Doc().GetDeviruFaze(1)->GetColumns().GetCount(), 21);
  // Stage 2 and later cannot edit the grid.
  w.Stage(2);
  EXPECT_FALSE(w.Button(kModeNastaveni)->isEnabled());
  EXPECT_EQ(w.Form->CurrentMode(), kModePritizeni);
}

TEST(DeviruMainWindow, TheResultDialogKeepsTheHighBytes) {
  Window w;
  MessageLog log;
  w.Ground();
  AddStrip(*w.AddStage(), -20, 40, 50);
  w.Form->ModeClick(kModeVypocet);
  TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
  s.DrawActive(TDeviruNastaveniKresby::KreslitHPV) = 1;
  s.DrawActive(TDeviruNastaveniKresby::KreslitDefZona) = 1;
  velt::test::OnNextDialog<TDeviru_Dlg_NastaveniVypocet>([](TDeviru_Dlg_NastaveniVypocet* Dialog) {
    Dialog->RowOf(TDeviruNastaveniKresby::KreslitDefZona)->Check->click();
    Dialog->RowOf(TDeviruNastaveniKresby::KreslitHPV)->Check->click();
    Dialog->BB_OK->click();
  });
  w.Form->ST_VypocetCustomClick(1);
  EXPECT_EQ(s.Draw(TDeviruNastaveniKresby::KreslitDefZona), 1);
  EXPECT_EQ(s.Draw(TDeviruNastaveniKresby::KreslitHPV), 0);
  EXPECT_EQ(s.DrawActive(TDeviruNastaveniKresby::KreslitHPV), 1);
  EXPECT_EQ(s.DrawActive(TDeviruNastaveniKresby::KreslitDefZona), 1);
  EXPECT_TRUE(w.Doc().GetModified());
  // Storno leaves the settings as they were.
  velt::test::OnNextDialog<TDeviru_Dlg_NastaveniVypocet>([](TDeviru_Dlg_NastaveniVypocet* Dialog) {
    Dialog->RowOf(TDeviruNastaveniKresby::KreslitDefZona)->Check->click();
    Dialog->BB_Storno->click();
  });
  w.Form->ST_VypocetCustomClick(2 - 1);
  EXPECT_EQ(s.Draw(TDeviruNastaveniKresby::KreslitDefZona), 1);
  // "Informace" shows the stage's summary.
  report::RegisterReportUiClasses();
  std::string shown;
  w.Form->OnShowPreview = [&](report::IVeltVystupPreview* Preview) {
    com::ComPtr<report::IVeltVystup> output;
    ASSERT_EQ(Preview->GetVystup(output.Put()), com::S_OK);
    output->GetText(&shown);
  };
  w.Form->ST_VypocetCustomClick(2);
  EXPECT_NE(shown.find("Maximální sednutí"), std::string::npos) << shown;
}

// A view stored with the result drawing comes back when the settings announce a change, and a
// view the user moves to in the analysis mode is stored with them.
TEST(DeviruMainWindow, TheStoredViewComesBackThroughTheSettings) {
  Window w;
  MessageLog log;
  w.Ground();
  AddStrip(*w.AddStage(), -20, 40, 20);
  w.Form->ModeClick(kModeVypocet);
  TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
  const TWorldUnitsSettings now = w.Form->SchemaView->GetWorld()->GetSettings();
  s.Pohled.Int1 = now.AxisModeA;
  s.Pohled.Int2 = now.AxisModeB;
  s.Pohled.Rect[0] = -5;
  s.Pohled.Rect[1] = -4;
  s.Pohled.Rect[2] = 5;
  s.Pohled.Rect[3] = 4;
  s.Changed(0);
  const TXYRect shown = w.Form->SchemaView->GetWorld()->GetWorldRect();
  EXPECT_LE(std::min(shown.X1, shown.X2), -5 + 1e-6);
  EXPECT_GE(std::max(shown.X1, shown.X2), 5 - 1e-6);
  EXPECT_LT(std::max(shown.X1, shown.X2) - std::min(shown.X1, shown.X2), 30);
  // Fitting the whole drawing again is a view of the user's: the settings keep it.
  w.Form->ReinitializeWorld();
  QApplication::processEvents();
  const TWorldUnitsSettings after = w.Form->SchemaView->GetWorld()->GetSettings();
  EXPECT_DOUBLE_EQ(s.Pohled.Rect[0], after.WorldRect.X1);
  EXPECT_DOUBLE_EQ(s.Pohled.Rect[2], after.WorldRect.X2);
}

TEST(DeviruMainWindow, AQpoFileSavesReopensAndSavesAgainToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Ground();
  AddStrip(*w.AddStage(), -20, 40, 20);
  w.Form->ModeClick(kModeVypocet);
  const std::string first = dir.filePath(QStringLiteral("a.qpo")).toStdString();
  const std::string second = dir.filePath(QStringLiteral("b.qpo")).toStdString();
  std::string error;
  ASSERT_TRUE(w.Form->SaveToFile(first, &error)) << error;
  ASSERT_TRUE(w.Form->LoadFromFile(first)) << (log.Texts.empty() ? "" : log.Texts.back());
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  EXPECT_TRUE(w.Doc().GetDeviruFaze(2)->Spocteno);
  EXPECT_EQ(w.Doc().GetDeviruFaze(2)->GetRadaSednuti().GetCount(), 11);
  ASSERT_TRUE(w.Form->SaveToFile(second));
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) w.Form->SaveToFile(std::string(keep) + "/maly.qpo");
  const std::string a = ReadBytes(first), b = ReadBytes(second);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

void SetConvertPath(const std::string& Folder) {
  velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
  reg.WriteString("QeloConvertPath", Folder);
}

// One surcharge record of entries 47 and 48: name, old kind, x1, x2, q1, q2, l.
Bytes& OldSurcharge(Bytes& B, const std::string& Name, std::int32_t Kind, double X1, double X2, double Q1, double Q2,
                    double L) {
  B.str(Name).i32(Kind);
  for (double v : {X1, X2, Q1, Q2, L}) convtest::ext(B, v);
  return B;
}

// Old data through a stand-in converter (it copies a hand-made converted file where its input
// says): the world 0 .. 20, a strip from -5 of width 10 becomes one from 0 of width 5, a point
// force at 25 goes, a one-point water table leaves no water, a trapezoid cut at the left limit
// takes its course's value there; the new state is the second stage. No temporary file stays.
TEST(DeviruMainWindow, OldDataComeThroughTheConverterAsTwoStages) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  velt::test::TScopedRegistryDir registry(root / "registry");
  const fs::path tmp = root / "tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const fs::path folder = root / "konvertory";
  fs::create_directories(folder);
  SetConvertPath(folder.string() + "/");
  MessageLog log;
  {
    Window w;
    Bytes header;
    header.i32(0).i16(0).i32(1).i32(0).i32(2);
    Bytes interfaces;
    convtest::ext(interfaces, 0);
    convtest::ext(interfaces, 20);
    interfaces.i32(1).i32(2);
    for (double v : {0.0, 0.0, 20.0, 0.0}) convtest::ext(interfaces, v);
    Bytes assignment;
    assignment.i32(1);
    convtest::ext(assignment, 0).i32(1);
    Bytes before;
    before.i32(3);
    OldSurcharge(before, "Pas", 2, -5, 5, 30, 0, 0);
    OldSurcharge(before, "Sila", 1, 25, 26, 100, 0, 1);
    OldSurcharge(before, "Lich", 3, -10, 10, 10, 30, 0);
    Bytes waterBefore;
    waterBefore.i32(1);
    for (double v : {0.0, -1.0}) convtest::ext(waterBefore, v);
    Bytes grid;
    for (double v : {2.0, 0.5, -8.0}) convtest::ext(grid, v);
    Bytes after;
    after.i32(1);
    OldSurcharge(after, "Nov\x98", 2, 2, 8, 40, 0, 0);  // ý in the old code page
    Bytes waterAfter;
    waterAfter.i32(2);
    for (double v : {0.0, -2.0, 20.0, -2.0}) convtest::ext(waterAfter, v);
    convtest::ConvertedFile file;
    file.count = 52;
    file.entry(2, header)
        .entry(3, convtest::SoilsEntry({{0, 0, "Jil"}}))
        .entry(4, assignment)
        .entry(46, interfaces)
        .entry(47, before)
        .entry(48, after)
        .entry(49, waterBefore)
        .entry(50, waterAfter)
        .entry(51, grid);
    const std::string converted = file.write(root / "prevedeny.dat");
    const fs::path script = folder / "GarnekDos";
    std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                          << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
    fs::permissions(script, fs::perms::owner_all);
    const fs::path old = root / "sednuti.q16";
    std::ofstream(old) << "old";
    w.Form->OpenAnyFile(old.string());
    ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
    EXPECT_EQ(w.Form->GetFileName(), (root / "sednuti.qpo").string());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);

    TDeviruBase& doc = w.Doc();
    ASSERT_EQ(doc.GetFazeList().GetCount(), 2);
    EXPECT_EQ(doc.GridStep.X, 2.0);
    EXPECT_EQ(doc.GridStep.Y, 0.5);
    EXPECT_EQ(doc.GridDepth, 8.0);
    EXPECT_EQ(doc.GridOrigin.X, 0.0);
    const TDeviruFaze& first = *doc.GetDeviruFaze(1);
    const TQLPritizeniList& list = first.GetPritizeni();
    ASSERT_EQ(list.GetCount(), 2);
    const TQLPritizeni& strip = *list.GetPritizeni(list.GetBaseIndex());
    EXPECT_EQ(strip.Typ, TQLPritizeni::kPasove);
    EXPECT_EQ(strip.PoradniceX, 0.0);
    EXPECT_EQ(strip.Delka, 5.0);
    EXPECT_TRUE(strip.GetNaPovrchu());
    const TQLPritizeni& trapezoid = *list.GetPritizeni(list.GetBaseIndex() + 1);
    EXPECT_EQ(trapezoid.PoradniceX, 0.0);
    EXPECT_DOUBLE_EQ(trapezoid.Delka, 10.0);
    EXPECT_DOUBLE_EQ(trapezoid.Velikost, 20.0);  // halfway from 10 to 30
    EXPECT_EQ(first.GetVoda().TypVody, 0);
    const TDeviruFaze& second = *doc.GetDeviruFaze(2);
    ASSERT_EQ(second.GetPritizeni().GetCount(), 1);
    EXPECT_EQ(second.GetPritizeni().GetPritizeni(second.GetPritizeni().GetBaseIndex())->Nazev, "Nový");
    EXPECT_EQ(second.GetVoda().TypVody, 1);
    ASSERT_TRUE(second.GetVoda().HPV);
    EXPECT_EQ(second.GetVoda().HPV->GetCount(), 2);
  }
  unsetenv("TMPDIR");
}

// "&Textový tisk..." printed to a PDF: the stage's settlement and the document's heading.
TEST(DeviruMainWindow, TheTextOutputShowsTheStagesSettlement) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  MakeLevelGround(w.Doc(), -500, 500, 12, 0.5, 20);
  w.Form->StageChanged();
  AddStrip(*w.AddStage(), -400, 800, 50);
  w.Form->ModeClick(kModeVypocet);
  const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
  int pages = 0;
  w.Form->OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  w.Form->TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  // Kept for a look at the window and the report when asked for.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    w.Form->SaveToFile(std::string(keep) + "/garnek.qpo");
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/garnek_vystup.pdf"));
    w.Canvas().save(QString::fromLocal8Bit(keep) + QStringLiteral("/garnek_vypocet.png"));
  }
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  process.waitForFinished(30000);
  const std::string text = QString::fromUtf8(process.readAllStandardOutput()).toStdString();
  for (const char* expected : {"Výsledky - fáze budování č. 2", "Maximální sednutí", "31.2", "12.50"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
