// The analysis-drawing dialog driven by its buttons, the verdict labels, output lines drawn on the
// canvas and soil patterns shown in an image.
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_NastaveniKresby.h"

#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VeltVystup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Presses a button of the dialog once it is shown, optionally toggling the check box first.
void AnswerNextDialog(bool Toggle, bool Ok) {
  QTimer::singleShot(0, [Toggle, Ok] {
    auto* dialog = qobject_cast<TQLZ_Dlg_KresbaVypoctu*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (Toggle) dialog->CB_KreslitBarevne->click();
    (Ok ? dialog->BB_OK : dialog->BB_Storno)->click();
  });
}

}  // namespace

TEST(CalcDrawingDialog, OkTakesTheCheckBoxAndStornoKeepsTheFlag) {
  TQLZ_Dlg_KresbaVypoctu probe;
  EXPECT_EQ(probe.windowTitle(), QString::fromUtf8("Nastavení kresby výpočtu"));
  EXPECT_TRUE(probe.BB_OK->isDefault());

  bool flag = false;
  AnswerNextDialog(true, true);
  EXPECT_TRUE(ShowCalcDrawingDialog(flag));
  EXPECT_TRUE(flag);

  AnswerNextDialog(true, false);
  EXPECT_FALSE(ShowCalcDrawingDialog(flag));
  EXPECT_TRUE(flag);

  AnswerNextDialog(false, true);
  EXPECT_TRUE(ShowCalcDrawingDialog(flag));
  EXPECT_TRUE(flag);
}

TEST(CalcDrawingDialog, VerdictLabels) {
  QLabel verdict, percent;
  velt::ShowVerdict(false, &verdict, &percent, 87.5);
  EXPECT_EQ(verdict.text(), "NEVYHOVUJE");
  EXPECT_EQ(verdict.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(percent.text(), "(87.5%)");
  velt::ShowVerdict(true, &verdict, &percent, -1);
  EXPECT_EQ(verdict.text(), "NEPOSOUZENO");
  EXPECT_EQ(verdict.palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(percent.text(), "");
  velt::ShowNotComputed(&verdict, &percent);
  EXPECT_EQ(verdict.text(), QString::fromUtf8("Nepočítám"));
}

TEST(CalcDrawingDialog, OkWaitsForValidEdits) {
  std::vector<std::string> shown;
  velt::SetMessageBoxAnswerer([&shown](const velt::TMessageRequest& r) {
    shown.push_back(r.text);
    return int(velt::mrOk);
  });
  TQLZ_Dlg_KresbaVypoctu dialog;
  auto* edit = new TTextEdit(&dialog);  // an edit that refuses to stay empty
  edit->AttrRange()->SetAllowEmpty(false);
  dialog.open();
  dialog.BB_OK->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Je očekávána neprázdná hodnota.");
  edit->setText("x");
  dialog.BB_OK->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  velt::SetMessageBoxAnswerer(nullptr);
}

namespace {

using velt::test::DrawImage;

// 400 x 300 pixels at 254 dpi (0.1 mm a pixel), one world unit a pixel, world Y downward.
struct Canvas {
  Canvas() : picture(400, 300) {
    picture.PixelMapping();
    picture.world->BeginDraw(picture.world->GetWorldRect(), velt::dtDirect);
  }
  void Draw(velt::report::IVeltStringList* Lines, const TXYRect& Area) {
    velt::DrawOutputText(*picture.world, Area, Lines, colours);
  }
  // The rows on which each colour (0xRRGGBB) was painted.
  std::map<unsigned, std::pair<int, int>> RowsByColour() {
    std::map<unsigned, std::pair<int, int>> rows;
    const QImage image = picture.Snapshot();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const unsigned c = image.pixel(x, y) & 0xFFFFFF;
        if (c == 0xFFFFFF) continue;
        auto [it, added] = rows.emplace(c, std::pair{y, y});
        if (!added) it->second.second = y;
      }
    return rows;
  }
  DrawImage picture;
  // 0x00BBGGRR: lime, red, blue.
  velt::TOutputTextColours colours{0xFF0000, 0x00FF00, 0x0000FF};
};

velt::com::ComPtr<velt::report::IVeltStringList> Lines(
    std::initializer_list<std::tuple<const char*, std::int32_t, std::int32_t>> Entries) {
  auto list = velt::report::CoVeltStringList::Create();
  for (const auto& [text, colour, flags] : Entries) list->AddColored(text, colour, flags);
  return list;
}

}  // namespace

TEST(DrawOutputText, StopsShrinkingAtTwoMillimetresAndDrawsALineTooWide) {
  Canvas canvas;
  const std::string wide(100, 'W');  // 100 monospace letters of 2 mm are far wider than 40 mm
  canvas.Draw(Lines({{wide.c_str(), 0, 0}}).Get(), TXYRect{0, 0, 400, 300});
  const velt::TTextFont font = canvas.picture.world->GetTextFont();
  EXPECT_EQ(font.Height.Value, 2.0);  // exactly: no 1.9 mm from a drifting sum
  EXPECT_EQ(font.Height.Units, velt::unMM);
  EXPECT_EQ(font.Name, "Courier new");
  // Drawn all the same, in the plain colour, across the whole width.
  const QImage image = canvas.picture.Snapshot();
  int right = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0x0000FF) right = std::max(right, x);
  EXPECT_GT(right, 390);
}

// The lines begin at the area's corner, here 15 mm into a view 40 mm wide: a line that would fit
// the whole width but not the 25 mm right of the corner shrinks until its end (its unit) shows.
TEST(DrawOutputText, ShrinksToTheRoomRightOfTheAreasCorner) {
  Canvas canvas;
  canvas.Draw(Lines({{"Ufd = 899 [kN]", 0, 0}}).Get(), TXYRect{150, 10, 400, 300});
  EXPECT_LT(canvas.picture.world->GetTextFont().Height.Value, 5.0);
  const QImage image = canvas.picture.Snapshot();
  int right = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) right = std::max(right, x);
  EXPECT_GT(right, 150);
  EXPECT_LT(right, 396) << "the line's end is cut off at the view's edge";
}

TEST(DrawOutputText, ColoursLinesByVerdictAndStepsDownFromTheFirstCorner) {
  Canvas canvas;
  // Short lines fit the width the device shows at the first height tried, 5.0 mm, however narrow
  // the area is.
  canvas.Draw(Lines({{"Moment", 0x008000, velt::report::LineBold},
                     {"Smyk", 0x0000FF, 0},
                     {"Pozn.", 0x00FF00, velt::report::LineItalic}})
                  .Get(),
              TXYRect{20, 10, 30, 12});
  EXPECT_EQ(canvas.picture.world->GetTextFont().Height.Value, 5.0);
  const auto rows = canvas.RowsByColour();
  ASSERT_EQ(rows.size(), 3u);
  const auto lime = rows.at(0x00FF00), red = rows.at(0xFF0000), blue = rows.at(0x0000FF);
  // The report's green line takes the satisfactory colour, its red the unsatisfactory one, and a
  // line of any other colour (here lime itself) the plain one; each line below the one before.
  EXPECT_GE(lime.first, 10);
  EXPECT_LT(lime.second, red.first);
  EXPECT_LT(red.second, blue.first);
  // Letters of 5 mm stand 50 pixels high, one line step apart.
  EXPECT_NEAR(red.first - lime.first, 50, 12);
  // Each line begins with a space: nothing is drawn in the first letter's cell (3 mm of 5 mm
  // monospace).
  const QImage image = canvas.picture.Snapshot();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < 20 + 20; ++x) ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

TEST(DrawOutputText, NoLinesDrawNothing) {
  Canvas canvas;
  canvas.Draw(Lines({}).Get(), TXYRect{0, 0, 100, 100});
  canvas.Draw(nullptr, TXYRect{0, 0, 100, 100});
  EXPECT_EQ(velt::test::CountNonWhite(canvas.picture.Snapshot()), 0);
}

namespace {

// A gallery of one fill: horizontal solid rows 2 mm apart.
struct OneFillGallery {
  OneFillGallery() {
    velt::VGLLinesInit();
    velt::VGLFillInit();
    velt::TLineStyle solid;
    velt::InitLineStyle(psSolid, solid);
    std::vector<std::unique_ptr<velt::TLine>> lines;
    lines.push_back(std::make_unique<velt::TLine>(solid));
    velt::TVarLength spacing, shift;
    velt::FixedVarLength(velt::UnitsValue(velt::unMM, 2), spacing);
    velt::FixedVarLength(velt::UnitsValue(velt::unMM, 0), shift);
    std::vector<std::unique_ptr<velt::TFillPattern>> patterns;
    patterns.push_back(std::make_unique<velt::TFillPattern>(spacing, 0, shift, std::move(lines)));
    auto gallery = std::make_unique<velt::TGraphicGallery>();
    gallery->AddObject(velt::gkFill, "JIL", velt::TFill(std::move(patterns)));
    velt::SetGraphicGallery(std::move(gallery));
  }
  ~OneFillGallery() { velt::SetGraphicGallery(nullptr); }
};

// Colour counts of a picture (0xRRGGBB), and whether every row is of one colour.
std::map<unsigned, int> Colours(const QImage& Image, bool* RowsUniform) {
  std::map<unsigned, int> counts;
  *RowsUniform = true;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      ++counts[Image.pixel(x, y) & 0xFFFFFF];
      *RowsUniform = *RowsUniform && Image.pixel(x, y) == Image.pixel(0, y);
    }
  return counts;
}

}  // namespace

TEST(LoadPatternImage, StrokesInTheSoilsColourOnTheBackgroundAlsoForBlack) {
  OneFillGallery gallery;
  QLabel image;
  image.resize(48, 48);
  bool uniform = false;

  velt::LoadPatternImage(0x0000FF, "JIL", &image, 0x000000);  // red soil on a black paper
  const QImage red = image.pixmap().toImage();
  ASSERT_EQ(red.size(), QSize(48, 48));
  const auto redCounts = Colours(red, &uniform);
  EXPECT_TRUE(uniform);  // whole rows: the strokes are the hatch's horizontal rows
  ASSERT_EQ(redCounts.size(), 2u);
  ASSERT_TRUE(redCounts.count(0xFF0000));
  ASSERT_TRUE(redCounts.count(0x000000));

  velt::LoadPatternImage(0x000000, "JIL", &image, 0xFFFFFF);  // black soil on a white paper
  const QImage black = image.pixmap().toImage();
  const auto blackCounts = Colours(black, &uniform);
  EXPECT_TRUE(uniform);
  ASSERT_EQ(blackCounts.size(), 2u);
  // The same strokes, now black, on white: not a picture of one colour, not inverted.
  EXPECT_EQ(blackCounts.at(0x000000), redCounts.at(0xFF0000));
  EXPECT_EQ(blackCounts.at(0xFFFFFF), redCounts.at(0x000000));
  // Rows 2 mm apart at the label's resolution: 48 pixels hold 48 / (2 mm in pixels) rows, within one.
  const double rowsExpected = 48 / (2 / 25.4 * image.logicalDpiY());
  EXPECT_NEAR(blackCounts.at(0x000000) / 48.0, rowsExpected, 1.0);

  // Without a background, the drawing-wide paper colour is the background.
  const TColor paper = BarvaPozadi;
  BarvaPozadi = 0xFFFFFF;
  velt::LoadPatternImage(0x000000, "JIL", &image);
  BarvaPozadi = paper;
  EXPECT_EQ(image.pixmap().toImage(), black);

  // A pattern the gallery lacks leaves the image empty.
  velt::LoadPatternImage(0x0000FF, "NEEXISTUJE", &image, 0);
  EXPECT_TRUE(image.pixmap().isNull());
}
