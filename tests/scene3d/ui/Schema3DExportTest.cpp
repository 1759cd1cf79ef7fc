// The scene printed through the print administration (to PDF, rendered with poppler's pdftoppm)
// and exported as a bitmap file: the memory budget's arithmetic, the page geometry and the
// pictures' sizes and resolutions.
#include "GLSupport3D.h"
#include "Schema3DExport.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "Orvand_Startup.h"
#include "RCPrintDlg.h"
#include "RtlMathErrors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace velt::scene3d;


void ExpectRect(const TRect& R, std::int32_t L, std::int32_t T, std::int32_t Rt, std::int32_t B) {
  EXPECT_EQ(R.Left, L);
  EXPECT_EQ(R.Top, T);
  EXPECT_EQ(R.Right, Rt);
  EXPECT_EQ(R.Bottom, B);
}

std::string ErrorOf(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return "";
}

TEST(Schema3DExport, TheMemoryBudgetReducesTheResolutionNotThePage) {
  TCustomSchema3DBitmapExport E;
  E.Resolution = {600, 600};
  const TRect D = E.PageToDevice({0, 0, 19000, 27000});
  EXPECT_EQ(D.Right, 4488);  // 190 mm at 600 ppi: 4488.19
  EXPECT_EQ(D.Bottom, 6378);  // 270 mm: 6377.95
  // 6378 rows of 4488 * 3 = 13464 bytes: 85873392 bytes, over the 4 MB cap.
  const TRenderTarget T = PlanRenderTarget(4488, 6378, 24, 4194304);
  EXPECT_NEAR(T.Scale, std::sqrt(4194304.0 / 85873392.0), 1e-12);
  EXPECT_NEAR(T.Scale, 0.221, 5e-4);
  EXPECT_EQ(T.Width, 991);
  EXPECT_EQ(T.Height, 1409);
  EXPECT_EQ(PlanRenderTarget(100, 50, 24, 4194304).Scale, 1);
  EXPECT_EQ(ErrorOf([] { PlanRenderTarget(4488, 6378, 24, 65535); }),
            "Interní chyba: Schema3DExport (8): Nedostatek paměti pro paměťovou bitmapu");
  EXPECT_EQ(RenderBudget(8e9, 1e9, true), 4194304);
  EXPECT_EQ(RenderBudget(8e9, 1e9, false), 33292288);
  EXPECT_EQ(RenderBudget(8e9, 1e7, false), 4000000);
  EXPECT_EQ(RenderBudget(6e6, 1e9, false), 3000000);
  EXPECT_EQ(ErrorOf([&] { E.EndSection(); }), "Interní chyba: Schema3DExport (5)");
  EXPECT_EQ(ErrorOf([&] { E.EndDocument(); }), "Interní chyba: Schema3DExport (3)");
}

TEST(Schema3DExport, MarginsTurnForALandscapePage) {
  ExpectRect(ReverseRect({10, 20, 30, 40}), 40, 30, 20, 10);
}

// A red box and two labelled points.
struct BoxScene {
  TSimpleSchema3D Schema;
  BoxScene() {
    Schema.OnGetLayerCount = [](TAbstractSchema3D&, TWorld3D*, std::int32_t& N) { N = 1; };
    Schema.OnGetItemCount = [](TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t& N) { N = 1; };
    Schema.OnGetSchemaRange = [](TAbstractSchema3D&, TWorld3D*, TXYZRect& R) { R = {{-5, -5, -5}, {5, 5, 5}}; };
    Schema.OnDrawItem = [](TAbstractSchema3D&, TWorld3D& W, std::int32_t, std::int32_t, const TRect&) {
      W.SetColor(0x0000FF);
      W.DrawBox({-5, -5, -5}, {5, 5, 5}, 1);
      W.SetColor(0);
      W.SetPointSize(2);
      W.DrawPoint({-8, -8, 0}, 1);
      W.DrawPoint({8, 8, 0}, 1);
      W.SetTextHeight(4);
      DrawTextAtOffset(W, {-8, -8, 0}, {2, 2}, 0, "A");
      DrawTextAtOffset(W, {8, 8, 0}, {2, 2}, 0, "B");
    };
  }
};

std::int32_t Int32At(const QByteArray& B, int Offset) {
  std::int32_t V = 0;
  std::memcpy(&V, B.constData() + Offset, 4);
  return V;
}

TEST(Schema3DExport, ABitmapFileCarriesItsSizeAndPixelsPerMetre) {
  QTemporaryDir Dir;
  BoxScene Scene;
  TCustomSchema3DBitmapExport E;
  E.Resolution = {300, 300};
  const std::string File = QDir(Dir.path()).filePath("scene.bmp").toStdString();
  E.BeginDocument({0, 0, 10000, 5000}, File, false);
  EXPECT_EQ(ErrorOf([&] { E.BeginDocument({0, 0, 10, 10}, "", false); }), "Interní chyba: Schema3DExport (1)");
  E.BeginSection({0, 0, 10000, 5000}, {0, 0, 0, 0}, false);
  E.GetWorld()->SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 0.5);
  Scene.Schema.OnInitializeWorld = [](TAbstractSchema3D&, TWorld3D& W) {
    W.SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 0.5);
  };
  E.RenderSchema(Scene.Schema);
  E.EndSection();
  E.EndDocument();
  QFile F(QString::fromStdString(File));
  ASSERT_TRUE(F.open(QIODevice::ReadOnly));
  const QByteArray B = F.readAll();
  EXPECT_EQ(Int32At(B, 18), 1181);  // 100 mm at 300 ppi: 1181.1
  EXPECT_EQ(Int32At(B, 22), 591);   // 50 mm: 590.55
  EXPECT_EQ(Int32At(B, 38), 11811);  // floor(300 * 39.37 + 0.5)
  EXPECT_EQ(Int32At(B, 42), 11811);
  const QImage I = QImage::fromData(B, "BMP");
  ASSERT_EQ(I.width(), 1181);
  if (const char* Keep = std::getenv("VELT_BMP")) I.save(Keep);
  // The box (10 units at 0.5 mm per unit, 5 mm = 59 pixels wide) sits red in the middle.
  const QRgb Mid = I.pixel(590, 295);
  EXPECT_GT(qRed(Mid), 200);
  EXPECT_LT(qGreen(Mid), 60);
  EXPECT_GT(qGray(I.pixel(100, 100)), 250);  // the white background
  // An 8-bit format renders in colour and saves an 8-bit file.
  TCustomSchema3DBitmapExport G;
  G.SetPixelFormat(8);
  const std::string File8 = QDir(Dir.path()).filePath("scene8.bmp").toStdString();
  G.BeginDocument({0, 0, 2000, 1000}, File8, false);
  G.BeginSection({0, 0, 2000, 1000}, {0, 0, 0, 0}, false);
  G.RenderSchema(Scene.Schema);
  G.EndDocument();
  QFile F8(QString::fromStdString(File8));
  ASSERT_TRUE(F8.open(QIODevice::ReadOnly));
  const QByteArray B8 = F8.readAll();
  std::int16_t Bits = 0;
  std::memcpy(&Bits, B8.constData() + 28, 2);
  EXPECT_EQ(Bits, 8);
}

TEST(Schema3DExport, ASceneBitmapHasTheViewsSizeInWholeMillimetres) {
  QTemporaryDir Dir;
  BoxScene Scene;
  QImage Canvas(800, 600, QImage::Format_RGB32);
  TWorld3D View(&Canvas, MakeWorldOptions(1, {127, 127}, 24, false));
  View.SetViewport({0, 0, 800, 600}, {0, 0, 0, 0}, 600);
  ASSERT_DOUBLE_EQ(View.MMPerPixelX(), 0.2);  // 5 pixels per millimetre: 160 x 120 mm
  const std::string File = QDir(Dir.path()).filePath("view.bmp").toStdString();
  ExportSceneBitmap(View, Scene.Schema, false, File);
  QFile F(QString::fromStdString(File));
  ASSERT_TRUE(F.open(QIODevice::ReadOnly));
  const QByteArray B = F.readAll();
  EXPECT_EQ(Int32At(B, 18), 605);  // 160 mm at 96 ppi: 604.7
  EXPECT_EQ(Int32At(B, 22), 454);  // 120 mm: 453.5
  EXPECT_EQ(Int32At(B, 38), 3780);
}

struct PrintFixture : ::testing::Test {
  QTemporaryDir Dir;
  QString Pdf;
  void SetUp() override {
    velt::OrvandStartupInit();
    Pdf = QDir(Dir.path()).filePath("scene.pdf");
    QPrinter& P = velt::CurrentPrinter();
    P.setOutputFormat(QPrinter::PdfFormat);
    P.setOutputFileName(Pdf);
    P.setResolution(150);
  }
  void TearDown() override {
    velt::CurrentPrinter().setOutputFileName(QString());
    velt::OrvandStartupExit();
  }
};

TEST_F(PrintFixture, APrintedSceneLiesInsideThePrintArea) {
  BoxScene Scene;
  Scene.Schema.OnInitializeWorld = [](TAbstractSchema3D&, TWorld3D& W) {
    W.SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 4);  // 4 mm per unit: the box 40 mm wide
  };
  TRect Area{0, 0, 0, 0};
  {
    TVeltVglTisk_GL Print;
    Print.SetClient(nullptr);
    Print.BeginDocument({0, 0, 0, 0}, "", false);
    Area = Print.PrintArea;
    EXPECT_EQ(Print.DrawArea.Left, Area.Left + 100);
    EXPECT_EQ(Print.DrawArea.Bottom, Area.Bottom - 100);
    const TRect D = Print.GetDrawArea();
    ExpectRect(D, 0, 0, Area.Right - Area.Left - 200, Area.Bottom - Area.Top - 200);
    TWorld3DSettings S;
    {
      QImage C(10, 10, QImage::Format_RGB32);
      TWorld3D W(&C, MakeWorldOptions(0, {0, 0}, 0, false));
      W.SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 4);
      S = W.GetSettings();
    }
    Print.PrintClient(Scene.Schema, D, {5, 5, 5, 5}, S);
    Print.FinishPage();
    Print.EndDocument();
  }
  // The draw area of a print area (1000, 1500, 20000, 28000); margins beyond 21474836 mm overflow.
  {
    TVeltVglTisk_GL Print;
    EXPECT_THROW(Print.BeginSection({0, 0, 10, 10}, {21474837, 0, 0, 0}, false), EIntOverflow);
    Print.DrawArea = {1100, 1600, 19900, 27900};
    ExpectRect(Print.GetDrawArea(), 0, 0, 18800, 26300);
  }
  ASSERT_TRUE(QFile::exists(Pdf));
  const QString Stem = QDir(Dir.path()).filePath("page");
  QProcess::execute("pdftoppm", {"-png", "-r", "50", Pdf, Stem});
  QStringList Pages = QDir(Dir.path()).entryList({"page*.png"});
  ASSERT_EQ(Pages.size(), 1) << "pdftoppm (poppler-utils) is needed";
  const QImage Page(QDir(Dir.path()).filePath(Pages[0]));
  if (const char* Keep = std::getenv("VELT_SHOT")) Page.save(Keep);
  // At 50 pixels per inch a hundredth of a millimetre is 50 / 2540 pixels.
  const auto Px = [](std::int32_t V) { return V * 50.0 / 2540; };
  int Red = 0, Outside = 0;
  for (int Y = 0; Y < Page.height(); ++Y)
    for (int X = 0; X < Page.width(); ++X) {
      const QRgb C = Page.pixel(X, Y);
      if (!(qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90)) continue;
      ++Red;
      if (X < Px(Area.Left) - 1 || X > Px(Area.Right) + 1 || Y < Px(Area.Top) - 1 || Y > Px(Area.Bottom) + 1) ++Outside;
    }
  EXPECT_GT(Red, 100);
  EXPECT_EQ(Outside, 0);
}

}  // namespace
