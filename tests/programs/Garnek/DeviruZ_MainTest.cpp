// The settlement program's main window, headless: the modes a document without interfaces opens,
// the grid and the trough drawn by the analysis layers, the shared scale of the compared
// surcharges, a grid edit that clears the results, the result drawing dialog, and a ".qpo" file
// saved, reopened and saved again.

// The converted-file fixture names a member "slots": before any Qt header.
#include "GarnekConvertedFile.h"
#include "GarnekTestSupport.h"

#include "../../support/ScopedRegistryDir.h"
#include "../../support/TypedRange.h"
#include "QL_Voda_2D.h"
#include "Registry.h"

#include "DeviruZ_Layers.h"
#include "DeviruZ_Main.h"
#include "DeviruZ_Nastaveni.h"
#include "DeviruZ_Vypocet.h"
#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVNumber.h"
#include "QLZ_Dlg_1Pritizeni.h"
#include "QLZ_ListGrid.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Prirazeni_2D.h"
#include "RCCells.h"
#include "RCCtrls.h"
#include "RCGrid.h"
#include "QL_Units.h"
#include "ProfilDocs.h"
#include "QLZ_GrSupp.h"
#include "RCEdits.h"
#include "RCPshRad.h"
#include "Orvand_Startup.h"
#include "RCPrintDlg.h"
#include "RCSettings.h"
#include "RichEdit98X.h"
#include "ReportUi.h"
#include "VGLViewS.h"
#include "../WindowOutputCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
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
  // The level ground with a strip load of 20 kPa over −20 .. 20 in a second stage, its analysis shown.
  void StripAnalysed() {
    Ground();
    AddStrip(*AddStage(), -20, 40, 20);
    Form->ModeClick(kModeVypocet);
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

// A soil picked in the assignment table and left open there goes into the stage it was picked in
// when the stage bar changes the stage ("+" or a stage's button, which take no focus from the
// table); a later stage is computed only over complete earlier ones.
TEST(DeviruMainWindow, AnOpenAssignmentGoesIntoItsOwnStage) {
  Window w;
  MessageLog log;
  w.Ground();
  const auto terrainSoil = [&](std::int32_t Position) {
    return w.Doc().GetDeviruFaze(Position)->GetRozhrani().GetItem(0)->Zemina;
  };
  TQLZemina* clay = w.Doc().GetZeminy().GetZemina(w.Doc().GetZeminy().GetBaseIndex());
  w.Form->ModeClick(kModePrirazeni);
  auto* frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  // Pick in row 1 of the table and leave the drop-down open.
  const auto pick = [&](int Item) {
    TCells* cells = frame->CG_PrirazeniZemin->Cells();
    QTest::mouseClick(cells, Qt::LeftButton, {}, cells->CellRect(0, 0).center());
    auto* editor = qobject_cast<TCustomDropDown*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->SetItemIndex(Item);
  };
  // Stage 1 without its soil first.
  pick(0);
  w.Form->SchemaView->setFocus();
  ASSERT_EQ(terrainSoil(1), nullptr);
  pick(1);
  w.Form->TB_Faze_Add->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  EXPECT_EQ(terrainSoil(1), clay);
  EXPECT_EQ(w.Form->StagePosition(), 2);
  // In stage 2 the assignment removed, then stage 1 chosen on the stage bar.
  frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
  if (!frame) {
    w.Form->ModeClick(kModePrirazeni);
    frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
  }
  ASSERT_NE(frame, nullptr);
  pick(0);
  w.Form->TB_FazeClick(1);
  QApplication::processEvents();
  EXPECT_EQ(w.Form->StagePosition(), 1);
  EXPECT_EQ(terrainSoil(2), nullptr);
  EXPECT_EQ(terrainSoil(1), clay);

  // Stage 1 without its soil, stage 2 with it: stage 2's analysis names stage 1.
  pick(0);
  w.Form->TB_FazeClick(2);
  QApplication::processEvents();
  ASSERT_EQ(terrainSoil(1), nullptr);
  frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  pick(1);
  w.Form->SchemaView->setFocus();
  ASSERT_EQ(terrainSoil(2), clay);
  log.Texts.clear();
  w.Form->ModeClick(kModeVypocet);
  EXPECT_NE(w.Form->CurrentMode(), kModeVypocet);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Fáze budování č. 1:\rChyba zadání: \rPod rozhraním čís. 0 není přiřazená zemina.");
  EXPECT_FALSE(w.Doc().GetDeviruFaze(2)->Spocteno);
}

// A load over the whole area, analysed in the window, settles every column of the terrain alike,
// those left of x = 0 too: 60 kPa on 10 m of Eoed 10 MPa less the structural strength 0.2 · 20 z
// gives (60 · 10 − 4 · 10² / 2) / 10 = 40 mm.
TEST(DeviruMainWindow, AFullAreaLoadSettlesEveryColumnAlike) {
  Window w;
  MessageLog log;
  w.Ground();
  TDeviruFaze* second = w.AddStage();
  AddStrip(*second, 5, 1, 60)->Typ = TQLPritizeni::kCeloplosne;
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  ASSERT_TRUE(second->Spocteno);
  ASSERT_EQ(second->GetColumns().GetCount(), 11);
  for (std::int32_t c = 1; c <= second->GetColumns().GetCount(); ++c)
    EXPECT_NEAR(second->GetColumn(c)->Settlement, 40.0, 1e-9) << second->GetColumn(c)->X;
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

TEST(DeviruMainWindow, TheGridsReferencePointIsACoordinateOfTheTerrain) {
  Window w;
  w.Ground();
  w.Form->ModeClick(kModeNastaveni);
  auto* frame = dynamic_cast<TSubForm_DeviruNastaveni*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  const TXYPt origin = w.Doc().GridOrigin;
  using velt::test::TTypedCase;
  const TTypedCase cases[] = {
      {frame->FE_RefBodX, "1E90", true, "no terrain reaches it"},
      {frame->FE_RefBodX, "-1E90", true, "no terrain reaches it"},
      {frame->FE_RefBodX, "100001", true, "beyond 100 km"},
      {frame->FE_RefBodX, "0", false, "the origin of the terrain"},
      {frame->FE_RefBodX, "-1", false, "left of the origin"},
      {frame->FE_RefBodZ, "1E90", true, "no terrain reaches it"},
      {frame->FE_RefBodZ, "0", false, "the reference level"},
      {frame->FE_RefBodZ, "-1", false, "below the reference level"},
  };
  velt::test::ExpectTypedCases({std::begin(cases), std::end(cases)});
  EXPECT_EQ(velt::FieldCaption(frame->FE_RefBodX).toStdString(), "Referenční bod X");
  EXPECT_EQ(velt::FieldCaption(frame->FE_RefBodZ).toStdString(), "Referenční bod Z");
  EXPECT_EQ(w.Doc().GridOrigin.X, origin.X);
  EXPECT_EQ(w.Doc().GridOrigin.Y, origin.Y);
}

// The grid reaches below the last interface, so the world goes on below it: "Rozsahy" of the
// interfaces refuses a world ending on the last interface (its depth 0), naming the field, and
// takes the least depth its field shows.
TEST(DeviruMainWindow, TheWorldGoesOnBelowTheLastInterface) {
  Window w;
  w.Ground();
  w.Form->ModeClick(kModeRozhrani);
  auto* frame = dynamic_cast<TSubForm_Profil2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  const double depth = w.Doc().HloubkaPod;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TQLZ_Dlg_RozmerySveta*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    const std::string caption = velt::FieldCaption(dialog->FE_MinZ).toStdString();
    for (const char* refused : {"0", "-0.01", "100.01"}) {
      SCOPED_TRACE(refused);
      EXPECT_TRUE(velt::test::RefusedNaming(
          velt::test::TypeLeaveAndPress(dialog->FE_MinZ, QString::fromLatin1(refused), nullptr), caption));
      EXPECT_EQ(dialog->FE_MinZ->Value(), depth);
    }
    EXPECT_TRUE(velt::test::TypeLeaveAndPress(dialog->FE_MinZ, QStringLiteral("0.01"), dialog->BB_OK).empty());
    if (dialog->isVisible()) dialog->reject();
  });
  frame->TB_Rozsahy->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(w.Doc().HloubkaPod, 0.01);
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
  w.StripAnalysed();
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

TXYRect Shown(TForm_Main& Form) { return Form.SchemaView->GetWorld()->GetWorldRect(); }

// The result drawing stores the view the user moved to, never one of the window's own fits, which
// come whenever the canvas changes size or a job is read; the reopened job shows the stored view.
TEST(DeviruMainWindow, TheStoredViewIsTheUsersNotTheWindowsFit) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.StripAnalysed();
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  QApplication::processEvents();
  TWorld& world = *w.Form->SchemaView->GetWorld();
  world.FitWorldRect(TXYRect{-5, -4, 5, 4}, world.GetAxisModeA(), world.GetAxisModeB(), nullptr, nullptr);
  QApplication::processEvents();
  const auto stored = [&w] {
    const TBrenzoPohled& view = w.Doc().GetNastaveniKresby().Pohled;
    return std::array<double, 4>{view.Rect[0], view.Rect[1], view.Rect[2], view.Rect[3]};
  };
  const std::array<double, 4> user = stored();
  const TXYRect detail = Shown(*w.Form);
  EXPECT_NEAR(std::min(user[0], user[2]), std::min(detail.X1, detail.X2), 1e-9);
  EXPECT_NEAR(std::max(user[0], user[2]), std::max(detail.X1, detail.X2), 1e-9);
  ASSERT_LT(std::abs(user[2] - user[0]), 30);

  // The canvas grows and shrinks with the window: the view kept over the new size is no new view.
  w.Form->resize(1000, 700);
  QApplication::processEvents();
  w.Form->resize(1200, 900);
  QApplication::processEvents();
  EXPECT_EQ(stored(), user);

  // Saved, read again and fitted as the window does after every read: the job keeps the user's
  // view, and the analysis mode shows it.
  const std::string file = dir.filePath(QStringLiteral("pohled.qpo")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  w.Form->FileSide->RecentFileClick(file);
  QApplication::processEvents();
  EXPECT_EQ(stored(), user);
  w.Form->ModeClick(kModeVypocet);
  QApplication::processEvents();
  EXPECT_EQ(stored(), user);
  const TXYRect shown = Shown(*w.Form);
  EXPECT_LE(std::min(shown.X1, shown.X2), -5 + 1e-6);
  EXPECT_GE(std::max(shown.X1, shown.X2), 5 - 1e-6);
  EXPECT_LT(std::max(shown.X1, shown.X2) - std::min(shown.X1, shown.X2), 30);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

int PdfPageCount(const QString& Pdf) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {Pdf});
  process.waitForFinished(60000);
  const QString info = QString::fromUtf8(process.readAllStandardOutput());
  for (const QString& line : info.split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return 0;
}

// The analysis toolbar keeps named views of the result drawing: the whole drawing and a detail
// are saved under names, stepping between them brings each one's view back, the document stores
// them, and "&Uložené pohledy..." (analysis mode only) prints one page per chosen view and gives
// the shown settings back.
TEST(DeviruMainWindow, NamedViewsAreSavedRestoredStoredAndPrinted) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Ground();
  AddStrip(*w.AddStage(), -20, 40, 20);
  EXPECT_FALSE(w.Form->ActTiskUlozenychPohledu->isEnabled());
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  EXPECT_TRUE(w.Form->ActTiskUlozenychPohledu->isEnabled());
  TSettingsToolbar& bar = *w.Form->ST_Vypocet;
  TSettingsAdmin& views = *w.Form->SA_Vypocet;
  EXPECT_EQ(views.Count(), 0);

  std::vector<std::string> names{"Celek", "Detail"};
  TSettingsDialogs dialogs;
  dialogs.Properties = [&](TCustomSettingsAdmin&, TSettings& Set, bool) {
    Set.SetName(names.front());
    names.erase(names.begin());
    return true;
  };
  std::vector<std::string> chosen;
  dialogs.Preprint = [&](TCustomSettingsAdmin&, TSettingsList& List) {
    for (int i = 0; i < List.Count(); ++i) chosen.push_back(List.Items(i)->Name());
    return true;
  };
  SetSettingsDialogs(dialogs);
  struct Reset {
    ~Reset() { SetSettingsDialogs({}); }
  } reset;

  w.Canvas();
  const TXYRect whole = Shown(*w.Form);
  w.Doc().SetModified(false);
  views.SaveCurrent(w.Doc().GetNastaveniKresby());
  ASSERT_EQ(views.Count(), 1);
  EXPECT_EQ(bar.Selected(), views.Items(0));
  EXPECT_EQ(w.Doc().NastaveniUzivatelska.size(), 1u);
  EXPECT_TRUE(w.Doc().GetModified());

  // Moving to a detail is a view of the user's: no saved one is shown any more.
  w.Form->SchemaView->GetWorld()->FitWorldRect(TXYRect{-5, -4, 5, 4}, 0, 0, nullptr, nullptr);
  QApplication::processEvents();
  const TXYRect detail = Shown(*w.Form);
  ASSERT_LT(detail.X2 - detail.X1, whole.X2 - whole.X1);
  EXPECT_EQ(bar.Selected(), nullptr);
  views.SaveCurrent(w.Doc().GetNastaveniKresby());
  ASSERT_EQ(views.Count(), 2);
  EXPECT_EQ(bar.Selected(), views.Items(1));

  // A step back shows the whole drawing again, a step on the detail.
  bar.DropDownList()->SetItemIndex(0);
  QApplication::processEvents();
  EXPECT_EQ(bar.Selected(), views.Items(0));
  EXPECT_NEAR(Shown(*w.Form).X1, whole.X1, 1e-6);
  EXPECT_NEAR(Shown(*w.Form).X2, whole.X2, 1e-6);
  bar.DropDownList()->SetItemIndex(1);
  QApplication::processEvents();
  EXPECT_NEAR(Shown(*w.Form).X1, detail.X1, 1e-6);
  EXPECT_NEAR(Shown(*w.Form).X2, detail.X2, 1e-6);

  // The views travel with the file and come back into the keeper.
  const std::string file = dir.filePath(QStringLiteral("pohledy.qpo")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  w.Form->SetDocument(std::make_unique<TDeviruBase>());
  EXPECT_EQ(views.Count(), 0);
  ASSERT_TRUE(w.Form->LoadFromFile(file));
  ASSERT_EQ(views.Count(), 2);
  EXPECT_EQ(views.Items(0)->Name(), "Celek");
  EXPECT_EQ(views.Items(1)->Name(), "Detail");
  const std::string again = dir.filePath(QStringLiteral("znovu.qpo")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(again));
  EXPECT_EQ(ReadBytes(again), ReadBytes(file));

  // Printed: both views, a page each; the shown settings stay those of the detail.
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  const TBrenzoPohled before = w.Doc().GetNastaveniKresby().Pohled;
  const QString pdf = dir.filePath(QStringLiteral("pohledy.pdf"));
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  OrvandStartupInit();
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  w.Form->ActTiskUlozenychPohledu->trigger();
  SetPrintDialogAnswerer(nullptr);
  OrvandStartupExit();
  printer.setOutputFileName(QString());
  EXPECT_EQ(chosen, (std::vector<std::string>{"Celek", "Detail"}));
  EXPECT_EQ(PdfPageCount(pdf), 2);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/garnek_pohledy.pdf"));
  const TBrenzoPohled& after = w.Doc().GetNastaveniKresby().Pohled;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after.Rect[i], before.Rect[i]);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(DeviruMainWindow, AQpoFileSavesReopensAndSavesAgainToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.StripAnalysed();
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
    const std::string converted = garnektest::OldSettlementData().write(root / "prevedeny.dat");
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
  process.waitForFinished(60000);
  const std::string text = QString::fromUtf8(process.readAllStandardOutput()).toStdString();
  for (const char* expected : {"Výsledky - fáze budování č. 2", "Maximální sednutí", "31.2", "12.50"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// One stage is the state the settlement is measured from: Výpočet says so instead of leaving a
// blank drawing, and still shows the stresses; a later stage computes without that word.
TEST(DeviruMainWindow, TheFirstStageSaysThatSettlementIsTakenAgainstThePreviousStage) {
  Window w;
  MessageLog log;
  w.Ground();
  w.Form->ModeClick(kModeVypocet);
  EXPECT_EQ(w.Form->CurrentMode(), kModeVypocet);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("Sednutí se počítá ze změny oproti předchozí fázi budování"), std::string::npos)
      << log.Texts[0];
  EXPECT_NE(log.Texts[0].find("v další fázi budování"), std::string::npos) << log.Texts[0];
  w.Form->ModeClick(kModePritizeni);
  TDeviruFaze* second = w.AddStage();
  AddStrip(*second, -20, 40, 100);
  log.Texts.clear();
  w.Form->ModeClick(kModeVypocet);
  EXPECT_EQ(w.Form->CurrentMode(), kModeVypocet);
  for (const std::string& text : log.Texts) EXPECT_EQ(text.find("Sednutí se počítá"), std::string::npos) << text;
  EXPECT_EQ(second->GetRadaSednuti().GetCount(), second->GetColumns().GetCount());
}

// The point surcharge of this program is a force spread over its length and width: its dialog
// reads kN where a strip reads kPa, and the table's first magnitude names both.
// A load edited in its dialog from "Celoplošné" to "Pásové" is drawn as the strip at once: what the
// canvas shows is what a repaint from nothing shows, and the whole section with its scale stays in
// the view.
TEST(DeviruMainWindow, AnEditedLoadIsDrawnAsItNowStands) {
  Window w;
  MessageLog log;
  w.Ground();
  TDeviruFaze* second = w.AddStage();
  AddStrip(*second, 5, 1, 60)->Typ = TQLPritizeni::kCeloplosne;
  w.Form->ModeClick(kModePritizeni);
  auto* frame = dynamic_cast<TSubForm_Pritizeni*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  velt::test::RepaintedCanvas(*w.Form);
  bool seen = false;
  OnSurchargeDialogShown = [&](TQL_Dlg_1_Pritizeni* Dialog) {
    seen = true;
    Dialog->RB_Typ[1]->click();
    for (const auto& [edit, text] : {std::pair{Dialog->FE_X, "-20"}, std::pair{Dialog->FE_Delka, "10"}}) {
      edit->setText(QString::fromUtf8(text));
      edit->OnChangedValue(edit);
    }
    Dialog->BB_OK->click();
  };
  frame->BB_EditovatClick();
  OnSurchargeDialogShown = nullptr;
  ASSERT_TRUE(seen);
  const TQLPritizeni& load = *second->GetPritizeni().GetPritizeni(second->GetPritizeni().GetBaseIndex());
  ASSERT_EQ(load.Typ, TQLPritizeni::kPasove) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_EQ(load.Delka, 10);
  EXPECT_EQ(velt::test::PixelsLeftBehind(*w.Form), 0);
  velt::test::AfterTheWindowsTicks(*w.Form);
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "garnek_strip"), "");
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(DeviruMainWindow, ThePointSurchargeIsAForceInKiloNewtons) {
  const double tolerance = CompareTolerance;
  QLUnitsInit();
  {
    Window w;
    MessageLog log;
    w.Ground();
    w.AddStage();
    w.Form->ModeClick(kModePritizeni);
    auto* frame = dynamic_cast<TSubForm_Pritizeni*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(list_grid::Header(frame->CG_Pritizeni, 2, 1), QStringLiteral("[kPa], F [kN]"));
    bool seen = false;
    OnSurchargeDialogShown = [&](TQL_Dlg_1_Pritizeni* Dialog) {
      seen = true;
      Dialog->RB_Typ[1]->click();
      EXPECT_EQ(Dialog->U_Q1->text(), QStringLiteral("[kPa]"));
      Dialog->RB_Typ[3]->click();
      EXPECT_EQ(Dialog->U_Q1->text(), QStringLiteral("[kN]"));
      Dialog->BB_Storno->click();
    };
    frame->BB_Pridat->click();
    OnSurchargeDialogShown = nullptr;
    EXPECT_TRUE(seen);
  }
  QLUnitsExit();
  CompareTolerance = tolerance;
}

// A world that keeps where it writes each text and how large the text is.
class LabelWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Box {
    TXYPt At;
    double Width, Height;
    std::string Text;
  };
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    boxes.push_back({ResolveWorldPt(P), TextWidth(S), ToWorld(GetTextHeight()), S});
    TWorld::Text(P, S, Hit);
  }
  std::vector<Box> boxes;
};

// Two labels of one alignment cover each other when their anchors are nearer than the left
// one's width across and than a line's height along.
std::string Overlap(const std::vector<LabelWorld::Box>& Boxes) {
  for (std::size_t i = 0; i < Boxes.size(); ++i)
    for (std::size_t j = i + 1; j < Boxes.size(); ++j) {
      const LabelWorld::Box& a = Boxes[i].At.X <= Boxes[j].At.X ? Boxes[i] : Boxes[j];
      const LabelWorld::Box& b = &a == &Boxes[i] ? Boxes[j] : Boxes[i];
      if (b.At.X - a.At.X < a.Width - 1e-9 && std::fabs(b.At.Y - a.At.Y) < a.Height - 1e-9)
        return a.Text + " and " + b.Text;
    }
  return {};
}

// The grid's stresses at a grid of 1 m by 1 m: at 2 mm a metre the 3 mm numbers are thinned so
// that none covers another (the terrain's row and the first column keep theirs, beside their
// marks); at 50 mm a
// metre every point shows both its numbers.
TEST(DeviruMainWindow, TheGridsNumbersAreThinnedUntilNoneCoversAnother) {
  Window w;
  MessageLog log;
  MakeLevelGround(w.Doc(), -10, 10, 1, 1, 10);
  w.Form->StageChanged();
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
  using S = TDeviruNastaveniKresby;
  s.Draw(S::Sit) = 1;
  s.Draw(S::KreslitSigmaZ) = 1;
  s.Draw(S::KreslitSigmaOr) = 1;
  s.Draw(S::KreslitSouradniceSite) = 0;
  s.Draw(S::NekreslitPopisBoduNaTerenu) = 0;
  s.VelikostPopisu = 3;
  const TDeviruFaze& stage = *w.Doc().GetAktDeviruFaze();
  const std::int32_t columns = stage.GetColumns().GetCount();
  ASSERT_EQ(columns, 21);
  const std::size_t points = stage.GetColumn(stage.GetColumns().GetBaseIndex())->Points.size();
  ASSERT_EQ(points, 11u);
  TLayer_DeviruVypocet& layer = *w.Form->LayerVypocet;
  ASSERT_EQ(layer.GetItemCount(), columns + 2);
  const auto draw = [&](double MillimetresPerMetre) {
    test::ImageWorldOf<LabelWorld> canvas(800, 800);
    canvas.world->SetMapping(TXYPt{0, -5}, MillimetresPerMetre, 1, 0);
    for (std::int32_t item = 0; item < layer.GetItemCount(); ++item) layer.ItemDraw(canvas.world.get(), item, TXYRect{});
    return canvas.world->boxes;
  };
  const std::vector<LabelWorld::Box> coarse = draw(2);
  EXPECT_EQ(Overlap(coarse), "");
  // Its numbers end clear left of its mark: the mark's half and twice the clearance, 2 mm.
  const TXYPt top = XYPtToDisplay(
      TXYPt{stage.GetColumn(stage.GetColumns().GetBaseIndex())->X - (kMarkHalfMM + 2 * kTextClearanceMM) / 2, 0});
  EXPECT_TRUE(std::any_of(coarse.begin(), coarse.end(), [&](const LabelWorld::Box& B) {
    return std::fabs(B.At.X - top.X) < 1e-9 && std::fabs(B.At.Y - top.Y) < 1e-9;
  }));
  EXPECT_LT(coarse.size(), static_cast<std::size_t>(columns) * points * 2);
  const std::vector<LabelWorld::Box> fine = draw(50);
  EXPECT_EQ(fine.size(), static_cast<std::size_t>(columns) * points * 2);
  EXPECT_EQ(Overlap(fine), "");
}


// A world that keeps the box of every text it writes, as the text stands (its alignment and angle).
class TextBoxWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Box {
    TXYRect Rect;
    std::string Text;
  };
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    const TXYRect r = ResolveWorldRect(TextBounds(P, S));
    boxes.push_back({{std::min(r.X1, r.X2), std::min(r.Y1, r.Y2), std::max(r.X1, r.X2), std::max(r.Y1, r.Y2)}, S});
    TWorld::Text(P, S, Hit);
  }
  std::vector<Box> boxes;
};

// The first two texts whose boxes cover each other (boxes that only touch do not).
std::string Covering(const std::vector<TextBoxWorld::Box>& Boxes) {
  for (std::size_t i = 0; i < Boxes.size(); ++i)
    for (std::size_t j = i + 1; j < Boxes.size(); ++j) {
      const TXYRect& a = Boxes[i].Rect;
      const TXYRect& b = Boxes[j].Rect;
      const double eps = 1e-9 * std::max(a.X2 - a.X1, a.Y2 - a.Y1);
      if (a.X1 < b.X2 - eps && b.X1 < a.X2 - eps && a.Y1 < b.Y2 - eps && b.Y1 < a.Y2 - eps)
        return "\"" + Boxes[i].Text + "\" and \"" + Boxes[j].Text + "\"";
    }
  return {};
}

// The texts the result layer writes through the window's schema at the view's own mapping, zoomed
// by Zoom about the view's centre.
std::vector<TextBoxWorld::Box> ResultTexts(TForm_Main& Form, double Zoom) {
  TWorld& view = *Form.SchemaView->GetWorld();
  TXYPt centre;
  double scale = 0;
  std::int32_t a = 0, b = 0;
  view.GetCentreAndScale(centre, scale, a, b);
  TRect device;
  TXYRect margins;
  view.GetDeviceRect(device, margins);
  const TXYPt mm = view.GetMMPerPixel();
  test::ImageWorldOf<TextBoxWorld> canvas(device.Right - device.Left, device.Bottom - device.Top,
                                          static_cast<int>(std::lround(25.4 / mm.X)),
                                          static_cast<int>(std::lround(25.4 / mm.Y)));
  canvas.world->SetMapping(centre, scale * Zoom, a, b);
  const std::int32_t layer = Form.LayerVypocet->GetIndex();
  for (std::int32_t item = 0; item < Form.GDESchema->GetItemCount(layer); ++item)
    Form.GDESchema->ItemDraw(canvas.world.get(), layer, item, canvas.world->GetWorldRect());
  return canvas.world->boxes;
}

// A strip load over part of the terrain, analysed in the window: the result drawing's numbers
// (the grid's stress changes in green and red, the trough's settlements upright) cover none of
// each other at the view the analysis opens with, nor zoomed in on it; the trough's values and
// the grid's numbers are both there.
TEST(DeviruMainWindow, TheResultNumbersCoverNoneOfEachOtherAtAnyZoom) {
  Window w;
  MessageLog log;
  w.StripAnalysed();
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  w.Canvas();
  const TDeviruFaze& stage = *w.Doc().GetAktDeviruFaze();
  const std::string settlement = " " + FloatToStrWD(0, 2, true, stage.GetRadaSednuti().MaxAbsY());
  for (const double zoom : {1.0, 3.0, 10.0}) {
    const std::vector<TextBoxWorld::Box> texts = ResultTexts(*w.Form, zoom);
    EXPECT_EQ(Covering(texts), "") << "zoom " << zoom;
    std::size_t trough = 0;
    for (const TextBoxWorld::Box& t : texts) trough += t.Text.front() == ' ';
    EXPECT_GT(trough, 0u) << "zoom " << zoom;
    EXPECT_GT(texts.size() - trough, 0u) << "zoom " << zoom;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& T) { return T.Text == settlement; }))
        << "zoom " << zoom << ": no " << settlement;
  }
}

// The load strip of the analysis at 1024 x 768, 20 kPa over −20 .. 20 on the level ground: its
// arrows stand on the terrain and reach up from it, drawn after the result values. No value of the
// results (the grid's stress changes under the strip, 20 kPa at its terrain points and 10 kPa at
// its edges, and the trough's settlements) is written where an arrow strikes through it, nor over
// or against the strip's value; the trough's largest settlement is still shown.
// The arrows' height is what the canvas shows of the strip's first arrow: the run of the load's
// colour straight up from the terrain at −20.
TEST(DeviruMainWindow, TheResultValuesStandClearOfTheSurchargesArrows) {
  Window w;
  MessageLog log;
  w.Form->resize(1024, 768);
  w.StripAnalysed();
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  velt::test::AfterTheWindowsTicks(*w.Form);
  const QImage canvas = velt::test::RepaintedCanvas(*w.Form);
  TWorld& world = *w.Form->SchemaView->GetWorld();
  const TPoint left = world.WorldToPixel(XYPtToDisplay(TXYPt{-20, 0}));
  const TPoint right = world.WorldToPixel(XYPtToDisplay(TXYPt{20, 0}));
  const QRgb load = FromColorRef(w.Doc().GetNastaveniKresby().Colour(TDeviruNastaveniKresby::BarvaPritizeni)).rgb();
  int top = left.Y;
  while (top > 0 && (canvas.pixel(left.X, top - 1) & 0xFFFFFF) == (load & 0xFFFFFF)) --top;
  // At least the shortest arrow of 2 mm.
  ASSERT_GT(left.Y - top, 2 / world.GetMMPerPixel().Y) << left.Y << " " << top;
  const QRectF arrows(QPointF(left.X, top), QPointF(right.X, left.Y));
  const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
  const TDeviruFaze& stage = *w.Doc().GetAktDeviruFaze();
  const std::string deepest = " " + FloatToStrWD(0, 2, true, stage.GetRadaSednuti().MaxAbsY());
  std::string struck, all;
  bool trough = false;
  for (const velt::test::TDrawnText& t : shown) {
    all += "\"" + t.Text + "\" ";
    trough = trough || t.Text == deepest;
    // The strip's own value stands over its arrows' tails.
    const QRectF common = t.Cell & arrows;
    if (t.Text.find_first_not_of(' ') != std::string::npos && common.width() > 1 && common.height() > 1)
      struck += "\"" + t.Text + "\" ";
  }
  EXPECT_EQ(struck, "") << all;
  EXPECT_TRUE(trough) << all;
  EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The analysis mode shows the active stage's results beside the drawing as the report's summary
// gives them. One soil of Eoed 10 MPa without structural strength, 10 m deep to the grid's bottom
// under 60 kPa over the whole area, settles by s = σ·h/Eoed; its deformation zone reaches the
// grid's bottom. The first stage shows that it is the state the settlement is taken from.
TEST(DeviruMainWindow, TheAnalysisPanelShowsTheSettlementWorkedOutByHand) {
  Window w;
  MessageLog log;
  w.Ground();
  w.Doc().GetZeminy().GetZemina(w.Doc().GetZeminy().GetBaseIndex())->m = 0;
  const double sigma = 60, h = 10, eoed = 10;
  AddStrip(*w.AddStage(), 5, 1, sigma)->Typ = TQLPritizeni::kCeloplosne;
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  auto* panel = w.Form->CurrentFrame()->findChild<report::TRichEdit98X*>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  // The number after Caption on the panel's line that holds it.
  const auto value = [&](const std::string& Caption) {
    const std::string text = panel->toPlainText().toStdString();
    const std::size_t at = text.find(Caption);
    if (at == std::string::npos) return std::nan("");
    return std::stod(text.substr(at + Caption.size()));
  };
  const double s = sigma * h / eoed;  // kPa · m / MPa = mm
  EXPECT_NEAR(value("Maximální sednutí                 s max = "), s, 0.005) << panel->toPlainText().toStdString();
  EXPECT_NEAR(value("Maximální hloubka deformační zóny h max = "), h, 0.005);
  EXPECT_NE(panel->toPlainText().indexOf(QString::fromUtf8("Hloubka deformační zóny je větší")), -1);

  w.Stage(1);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  panel = w.Form->CurrentFrame()->findChild<report::TRichEdit98X*>();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->toPlainText().indexOf(QString::fromUtf8("První fáze budování je výchozím stavem,")), -1)
      << panel->toPlainText().toStdString();
  EXPECT_EQ(panel->toPlainText().indexOf(QString::fromUtf8("s max")), -1);
}

}  // namespace

namespace {

// A strip of 200 kPa on the level ground settles so much that at the default exaggeration (0.2 m a
// millimetre) the trough stands more than 30 m below the terrain, under the grid. Entering the
// analysis at 1024 x 768, the view takes the whole trough in, and its values with it.
// The fit asks each surcharge layer in turn how high it reaches: a layer lower than what an earlier
// one reached (the reference stage's surcharges over the terrain a cut took away) keeps that height.
TEST(DeviruMainWindow, ASurchargeLayersReachNeverLowersTheHeightItIsGiven) {
  Window w;
  w.StripAnalysed();
  TWorld& world = *w.Form->SchemaView->GetWorld();
  double top = 1e6, values = 0;
  w.Form->LayerPritizeniSoucasne->Reach(world, top, values);
  EXPECT_EQ(top, 1e6);
  EXPECT_GT(values, 0);
  top = -1e6;
  w.Form->LayerPritizeniSoucasne->Reach(world, top, values);
  EXPECT_GT(top, 0);
}

TEST(DeviruMainWindow, ADeepTroughStandsWholeInTheAnalysisView) {
  Window w;
  MessageLog log;
  w.Form->resize(1024, 768);
  MakeLevelGround(w.Doc(), -50, 50, 10, 2, 40);
  w.Form->StageChanged();
  AddStrip(*w.AddStage(), -20, 40, 200);
  w.Form->ModeClick(kModeVypocet);
  velt::test::AfterTheWindowsTicks(*w.Form);
  const std::vector<TXYPt> trough = w.Form->LayerVypocet->TroughPoints();
  ASSERT_FALSE(trough.empty());
  const TXYPt deepest = *std::min_element(trough.begin(), trough.end(), [](TXYPt A, TXYPt B) { return A.Y < B.Y; });
  EXPECT_LT(deepest.Y, -30) << deepest.Y;
  TWorld& world = *w.Form->SchemaView->GetWorld();
  for (const TXYPt& p : trough) {
    const TPoint q = world.WorldToPixel(XYPtToDisplay(p));
    EXPECT_TRUE(QRect(QPoint(0, 0), w.Form->SchemaView->size()).contains(QPoint(q.X, q.Y))) << p.X;
  }
  // Nothing drawn runs into anything else: the values written down from the trough's deepest
  // points stand clear of the scale drawn below the section, and of its numbers.
  const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
  EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
  // The trough's values, written upright from their points with a blank before them.
  std::vector<velt::test::TDrawnText> values = shown;
  std::erase_if(values, [](const velt::test::TDrawnText& T) { return !T.Text.starts_with(' '); });
  EXPECT_GE(values.size(), 11u);
  EXPECT_EQ(velt::test::TextsCutByTheEdges(values, w.Form->SchemaView->size()), "");
  // Every text reads whole, the strip's value too, written above its arrows over the terrain.
  const auto strip =
      std::find_if(shown.begin(), shown.end(), [](const velt::test::TDrawnText& T) { return T.Text == "200.00"; });
  ASSERT_NE(strip, shown.end());
  EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, w.Form->SchemaView->size()), "");
  // In the load's colour: a font chosen after the colour brings its own black, unseen on the paper.
  const QImage canvas = velt::test::RepaintedCanvas(*w.Form);
  const QImage cell = canvas.copy(strip->Cell.toAlignedRect() & canvas.rect());
  EXPECT_GT(velt::test::PixelsNear(cell, w.Doc().GetNastaveniKresby().Colour(TDeviruNastaveniKresby::BarvaPritizeni), 8), 0);
  // The fit holds: the room it keeps above and below, measured again at its own scale, asks for
  // no other.
  const double scale = world.GetScale();
  const TXYPt centre = world.GetCentre();
  velt::test::AfterTheWindowsTicks(*w.Form);
  EXPECT_EQ(world.GetScale(), scale);
  EXPECT_EQ(world.GetCentre().Y, centre.Y);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

// A user's job opened in its second stage: a uniform surcharge of 100 kPa, which stores its place,
// length and slope empty, over one soil (γ 18 kN/m3, m 0.1, Eoed 10 MPa) on a grid 10 m deep. The
// analysis, on a screen of 1024 x 768 and of 1600 x 1000, with the window's own fit at its ticks:
// no internal error; the trough 91 mm deep (s = Σ h·(q − m·γ·z)/Eoed = (100·10 − 0.1·18·10²/2)/10
// = 91.0 mm), drawn in view at 91 · 0.2 = 18.2 m below the terrain; the surcharge's arrows over the
// whole terrain, −15 .. 15.
TEST(DeviruMainWindow, AUniformSurchargeStoredEmptyDrawsOverTheWholeTerrainOnBothScreens) {
  for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.qpo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELT_SOURCE_DIR "/tests/programs/Garnek/data/"
                                           "Garnek-stage-2-vypocet-internal-error-in-the-surcharge-drawing.qpo"),
                            file));
    Window w;
    MessageLog log;
    w.Form->resize(size);
    QApplication::processEvents();
    ASSERT_TRUE(w.Form->LoadFromFile(file.toStdString())) << (log.Texts.empty() ? "" : log.Texts.front());
    ASSERT_EQ(w.Doc().GetAktDeviruFaze()->Position(), 2);
    w.Button(kModeVypocet)->click();
    velt::test::AfterTheWindowsTicks(*w.Form);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
    const QImage canvas = velt::test::RepaintedCanvas(*w.Form);
    for (const std::string& text : log.Texts) EXPECT_EQ(text.find("Interní chyba"), std::string::npos) << text;
    const TDeviruFaze& stage = *w.Doc().GetAktDeviruFaze();
    EXPECT_NEAR(stage.GetRadaSednuti().MaxAbsY(), 91.0, 0.005);
    TWorld& world = *w.Form->SchemaView->GetWorld();
    const TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
    // The trough's line crosses the middle of the canvas at its depth.
    const TPoint trough = world.WorldToPixel(XYPtToDisplay(TXYPt{0, -91.0 * s.NasobekZkresleni()}));
    ASSERT_TRUE(canvas.rect().contains(trough.X, trough.Y)) << trough.X << " " << trough.Y;
    const std::vector<int> rows = RowsAt(canvas, trough.X, s.Colour(TDeviruNastaveniKresby::BarvaDeviruovaKotlina));
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](int Y) { return std::abs(Y - trough.Y) <= 2; }));
    // The arrows stand on the terrain at both of its ends and in its middle.
    for (const double x : {-15.0, 0.0, 15.0}) {
      const TPoint foot = world.WorldToPixel(XYPtToDisplay(TXYPt{x, 0}));
      const std::vector<int> load = RowsAt(canvas, foot.X, s.Colour(TDeviruNastaveniKresby::BarvaPritizeni));
      EXPECT_TRUE(std::any_of(load.begin(), load.end(), [&](int Y) { return Y < foot.Y - 3; })) << "x " << x;
    }
  }
}

}  // namespace

namespace {

// A strip of 250 kPa, 2 m wide over −1 .. 1, on the level ground of one soil (γ 20, m 0.2) with the
// grid 1 m by 1 m, analysed on a screen of 1024 x 768 and of 1600 x 1000. The values under the
// strip's centre are written, where the strip's stress is read: 1 m down the stress change is
// q (α + sin α)/π − m γ z with α = 2 atan(1/1) = π/2, 250 · (π/2 + 1)/π − 0.2 · 20 · 1 = 200.58 kPa,
// written clear left of its point's mark. No value is struck by a line: no pixel of the trough's
// line nor of the grid's marks lies in the cell of a value; every text reads whole on the canvas.
TEST(DeviruMainWindow, TheStripsCentreShowsItsValuesStruckByNoLine) {
  for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    Window w;
    MessageLog log;
    w.Form->resize(size);
    MakeLevelGround(w.Doc(), -15, 15, 1, 1, 10);
    w.Form->StageChanged();
    AddStrip(*w.AddStage(), -1, 2, 250);
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
    velt::test::AfterTheWindowsTicks(*w.Form);
    const QImage canvas = velt::test::RepaintedCanvas(*w.Form);
    const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
    TWorld& world = *w.Form->SchemaView->GetWorld();
    const TPoint point = world.WorldToPixel(XYPtToDisplay(TXYPt{0, -1}));
    const auto centre = std::find_if(shown.begin(), shown.end(), [](const auto& T) { return T.Text == "200.58"; });
    ASSERT_NE(centre, shown.end());
    EXPECT_LT(centre->Cell.right(), point.X);
    EXPECT_GT(centre->Cell.right(), point.X - 20);
    EXPECT_NEAR(centre->Cell.bottom(), point.Y, 6);
    const TDeviruNastaveniKresby& s = w.Doc().GetNastaveniKresby();
    const QRgb trough = FromColorRef(s.Colour(TDeviruNastaveniKresby::BarvaDeviruovaKotlina)).rgb() & 0xFFFFFF;
    const QRgb marks = FromColorRef(s.Colour(TDeviruNastaveniKresby::BarvaZnackyBodu)).rgb() & 0xFFFFFF;
    using S = TDeviruNastaveniKresby;
    std::vector<QRgb> valueColours;
    for (const S::TColour c : {S::BarvadSVetsiNezNula, S::BarvadSMensiNezNula, S::BarvaHodnotySednutiDeviruKotlina})
      valueColours.push_back(FromColorRef(s.Colour(c)).rgb() & 0xFFFFFF);
    std::string struck;
    std::size_t values = 0;
    for (const velt::test::TDrawnText& t : shown) {
      const QRect cell = t.Cell.toAlignedRect().adjusted(1, 1, -1, -1) & canvas.rect();
      bool value = false, line = false;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QRgb c = canvas.pixel(x, y) & 0xFFFFFF;
          value = value || std::find(valueColours.begin(), valueColours.end(), c) != valueColours.end();
          line = line || c == trough || c == marks;
        }
      // The results' values, in their colours (the scale's and the strip's numbers are the marks').
      if (!value) continue;
      ++values;
      if (line) struck += "\"" + t.Text + "\" ";
    }
    EXPECT_GT(values, 20u);
    EXPECT_EQ(struck, "");
    EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, w.Form->SchemaView->size()), "");
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

}  // namespace
