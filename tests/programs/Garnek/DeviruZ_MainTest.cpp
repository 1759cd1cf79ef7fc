// The settlement program's main window, headless: the modes a document without interfaces opens,
// the grid and the trough drawn by the analysis layers, the shared scale of the compared
// surcharges, a grid edit that clears the results, the result drawing dialog, and a ".qpo" file
// saved, reopened and saved again.

#include "GarnekTestSupport.h"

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
#include "VGLViewS.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cmath>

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
  std::string shown;
  w.Form->OnShowPreview = [&](const std::string& Text) { shown = Text; };
  w.Form->ST_VypocetCustomClick(2);
  EXPECT_NE(shown.find("Maximální sednutí"), std::string::npos) << shown;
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
  const std::string a = ReadBytes(first), b = ReadBytes(second);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
