// A schema on a printed page (PDF) and in a picture (SVG on the clipboard or in a file): page
// sizes, the document and section brackets, export targets, and where the drawing lands.

#include "VGLExprt.h"

#include "GraphicsTestUtil.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace velt;
using namespace velt::com;

namespace {

// Filled black rectangles in one printable layer; the world is fitted to Fit, so with a scale of
// 1 a world unit is a paper millimetre.
class BoxSchema : public TCustomStaticSchema {
 public:
  BoxSchema(TXYRect FitRect, std::vector<TXYRect> Boxes) : fit(FitRect), boxes(std::move(Boxes)) {}
  void InitializeWorld(TWorld* World) override { World->FitWorldRect(fit, 0, 0, nullptr, nullptr); }
  std::int32_t GetLayerCount() override { return 1; }
  std::int32_t GetItemCount(std::int32_t) override { return static_cast<std::int32_t>(boxes.size()); }
  TXYRect GetItemRect(TWorld*, std::int32_t, std::int32_t I) override { return boxes[I]; }
  void ItemDraw(TWorld* W, std::int32_t, std::int32_t I, const TXYRect&) override {
    W->SetBrushColor(clBlack);
    W->SetPenColor(clBlack);
    W->RectangleXY(dfBrush | dfPen, boxes[I], false);
  }
  TXYRect fit;
  std::vector<TXYRect> boxes;
};

struct Box {
  int Left = -1, Top = -1, Right = -1, Bottom = -1;  // inclusive pixel bounds of the dark pixels
};

Box DarkBounds(const QImage& Image) {
  Box b;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      if (qGray(Image.pixel(x, y)) > 128) continue;
      if (b.Left < 0 || x < b.Left) b.Left = x;
      if (x > b.Right) b.Right = x;
      if (b.Top < 0) b.Top = y;
      b.Bottom = y;
    }
  return b;
}

// The pixels of a page-millimetre rectangle at Dpi: the first and the last pixel it covers.
Box Expected(double L, double T, double R, double B, double Dpi) {
  const double k = Dpi / 25.4;
  return Box{static_cast<int>(L * k), static_cast<int>(T * k), static_cast<int>(R * k) - 1,
             static_cast<int>(B * k) - 1};
}

void ExpectNear(const Box& Got, const Box& Want, int Tol) {
  EXPECT_NEAR(Got.Left, Want.Left, Tol);
  EXPECT_NEAR(Got.Top, Want.Top, Tol);
  EXPECT_NEAR(Got.Right, Want.Right, Tol);
  EXPECT_NEAR(Got.Bottom, Want.Bottom, Tol);
}

TEST(ExportTarget, TextsParseToTheirKinds) {
  struct Case {
    std::string Text;
    std::uint8_t Kind;
    std::string File;
  };
  const std::vector<Case> cases{
      {"", ekNone, ""},
      {"a", ekFile, "a"},                          // one character is always a file name
      {std::string(1, '\0'), ekFile, std::string(1, '\0')},
      {"/tmp/out.svg", ekFile, "/tmp/out.svg"},
      {std::string("\0\1", 2), ekClipboard, ""},
      {std::string("\0\2", 2), ekNone, ""},
      {std::string("\0\1x", 3), ekClipboard, ""},
  };
  for (const Case& c : cases) {
    const TExportInfo info = ParseExportTarget(c.Text);
    EXPECT_EQ(info.Kind, c.Kind) << c.Text.size();
    EXPECT_EQ(info.FileName, c.File) << c.Text.size();
  }
  EXPECT_EQ(ParseExportTarget(ClipboardTarget()).Kind, ekClipboard);
}

TEST(MetafileExport, PictureSizesFollowThePageAndTheResolution) {
  TCustomVGLWinMetafileExport e;
  e.Resolution().SetPoint(TPoint{600, 1200});
  EXPECT_EQ(e.Resolution().Point(), (TPoint{1200, 1200}));
  e.Resolution().SetPoint(TPoint{2400, 300});
  EXPECT_EQ(e.Resolution().Point(), (TPoint{2400, 2400}));
  e.Resolution().SetPoint(TPoint{1200, 1200});
  // 2540 hundredths of a millimetre are one inch.
  EXPECT_EQ(e.PaperToDevice(TPoint{2540, 1270}), (TPoint{1200, 600}));
  EXPECT_EQ(e.DeviceToPaper(TPoint{1200, 7559}), (TPoint{2540, 16000}));

  // Sentinel on the clipboard: the empty target neither copies nor saves.
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  e.BeginDoc(TRect{1000, 500, 17000, 12500}, "", false);
  EXPECT_NE(e.GetWorld(), nullptr);
  e.EndDoc();
  EXPECT_EQ(e.GetWorld(), nullptr);
  EXPECT_FALSE(e.InDoc());
  // 160 mm x 120 mm: 16000 x 1200 / 2540 = 7559.06, 12000 x 1200 / 2540 = 5669.29.
  EXPECT_EQ(e.Picture().Device, (TPoint{7559, 5669}));
  EXPECT_EQ(e.Picture().Millimeters, (TPoint{160, 120}));
  const QByteArray svg = e.Picture().Svg;
  EXPECT_TRUE(svg.contains("width=\"160mm\"")) << svg.left(400).toStdString();
  EXPECT_TRUE(svg.contains("height=\"120mm\""));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 7559 5669\""));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

TEST(MetafileExport, BracketsRefuseWhatIsNotOpenOrAlreadyOpen) {
  TCustomVGLWinMetafileExport e;
  const auto message = [](auto&& Body) -> std::string {
    try {
      Body();
    } catch (const EVGLException& x) {
      return x.what();
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { e.EndDoc(); }), "TCustomVGLWinMetafileExport.EndDoc: Internal error");
  EXPECT_EQ(message([&] { e.EndSection(); }), "TCustomVGLWinMetafileExport.EndSection: Internal error");
  EXPECT_EQ(message([&] { e.BeginSectionWithMargin(TRect{0, 0, 100, 100}, 0, false); }),
            "TCustomVGLWinMetafileExport.BeginSection: Internal error");

  e.BeginDoc(TRect{0, 0, 5000, 5000}, "", false);
  TDrawWorld* const world = e.GetWorld();
  EXPECT_EQ(message([&] { e.BeginDoc(TRect{0, 0, 100, 100}, "", false); }),
            "TCustomVGLWinMetafileExport.BeginDoc: Internal error");
  // The open document is untouched by the refused one.
  EXPECT_EQ(e.GetWorld(), world);
  EXPECT_EQ(e.DocRect(), (TRect{0, 0, 5000, 5000}));
  e.BeginSectionWithMargin(TRect{0, 0, 5000, 5000}, 0, false);
  EXPECT_EQ(message([&] { e.BeginSectionWithMargin(TRect{0, 0, 100, 100}, 0, false); }),
            "TCustomVGLWinMetafileExport.BeginSection: Internal error");
  e.EndDoc();  // ends the open section first
  EXPECT_FALSE(e.InSection());
  EXPECT_FALSE(e.InDoc());

  TCustomVGLPrint p;
  EXPECT_EQ(message([&] { p.EndDoc(); }), "TCustomVGLPrint.EndDoc: Internal error");
  // A printer that cannot start the job reports it, and no document is left open.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QStringLiteral("/nonexistent-folder/out.pdf"));
  p.SetPrinter(&printer);
  EXPECT_THROW(p.BeginDoc(TRect{0, 0, 1000, 1000}, "x", false), Exception);
  EXPECT_FALSE(p.InDoc());
  EXPECT_EQ(p.GetWorld(), nullptr);
}

// The schema drawn into a section of the picture appears there on the clipboard's 300 dpi image,
// and the vector picture is offered beside it.
TEST(MetafileExport, ClipboardGetsThePictureAndItsImage) {
  TCustomVGLWinMetafileExport e;
  e.BeginDoc(TRect{0, 0, 16000, 12000}, ClipboardTarget(), false);
  // Section 20..120 mm x 30..90 mm with 5 mm margins: the box fills 25..115 x 35..85 mm.
  e.BeginSectionWithMargin(TRect{2000, 3000, 12000, 9000}, 500, false);
  BoxSchema fitted(TXYRect{0, 0, 90, 50}, {TXYRect{0, 0, 90, 50}});
  e.DrawSchema(&fitted);
  e.EndSection();
  // A second section 130..150 x 10..20 mm whose box reaches far beyond it: cut at its edges.
  e.BeginSectionWithMargin(TRect{13000, 1000, 15000, 2000}, 0, false);
  BoxSchema overflowing(TXYRect{0, 0, 20, 10}, {TXYRect{-100, -100, 100, 100}});
  e.DrawSchema(&overflowing);
  e.EndSection();
  e.EndDoc();
  // The second section's clip in view-box pixels at 1200 dpi: 130 mm = 6141.73, 10 mm = 472.44.
  EXPECT_TRUE(e.Picture().Svg.contains(R"(<rect x="6142" y="472" width="945" height="473"/>)"))
      << e.Picture().Svg.toStdString();
  EXPECT_TRUE(e.Picture().Svg.contains(R"re(<g clip-path="url(#section2-clip)">)re"));
  // The sections are spliced into the document's picture: it must still be well-formed.
  QXmlStreamReader xml(e.Picture().Svg);
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->data(QStringLiteral("image/svg+xml")), e.Picture().Svg);
  QImage png;
  ASSERT_TRUE(png.loadFromData(mime->data(QStringLiteral("image/png")), "PNG"));
  // 160 mm and 120 mm at 300 dpi: 1889.76 and 1417.32 pixels.
  EXPECT_EQ(png.width(), 1890);
  EXPECT_EQ(png.height(), 1417);
  EXPECT_EQ(png.dotsPerMeterX(), 11811);
  ExpectNear(DarkBounds(png.copy(0, 0, 1417, 1417)), Expected(25, 35, 115, 85, 300), 2);
  ExpectNear(DarkBounds(png.copy(1417, 0, 473, 1417)), Expected(130 - 120, 10, 150 - 120, 20, 300), 2);
  if (const char* keep = std::getenv("VELT_KEEP_RENDERS")) png.save(QString::fromUtf8(keep) + QStringLiteral("-clipboard.png"));
}

TEST(MetafileExport, FileTargetIsWrittenAndAFailedSaveRaises) {
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath(QStringLiteral("schema.svg")).toStdString();
  {
    TCustomVGLWinMetafileExport e;
    e.CreatedBy = "Velt schema";
    e.BeginDoc(TRect{0, 0, 4000, 3000}, path, true);
    e.BeginSectionWithMargin(TRect{0, 0, 4000, 3000}, 0, true);
    e.EndSection();
    // Left open: the exporter completes the picture when it goes.
  }
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_TRUE(svg.contains("width=\"40mm\""));
  EXPECT_EQ(svg.count("<title>"), 1);  // the header comment once, not once a section
  EXPECT_TRUE(svg.contains("<title>Velt schema</title>"));
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());

  TCustomVGLWinMetafileExport e;
  const std::string bad = QDir(dir.path()).filePath(QStringLiteral("missing/schema.svg")).toStdString();
  e.BeginDoc(TRect{0, 0, 4000, 3000}, bad, false);
  EXPECT_THROW(e.EndDoc(), EFCreateError);
  EXPECT_FALSE(e.InDoc());
}

// An outside painter gets its four calls in order, on the section's visible pixels; a failure
// status stops it.
TEST(MetafileExport, OutsidePainterIsCalledInItsOrder) {
  struct Painter : IVGLExportPainter {
    std::vector<std::string> calls;
    std::vector<std::int32_t> args;
    HRESULT failAt = S_OK;
    HRESULT Prepare(TCanvas* C, std::int32_t W, std::int32_t H) override {
      calls.push_back("prepare");
      args.insert(args.end(), {W, H});
      return C ? S_OK : E_POINTER;
    }
    HRESULT Finish() override {
      calls.push_back("finish");
      return S_OK;
    }
    HRESULT SetParams(IUnknown*, IUnknown*, IUnknown*, IUnknown*, std::int32_t E, std::int32_t F, std::int32_t G,
                      std::int32_t H) override {
      calls.push_back("params");
      args.insert(args.end(), {E, F, G, H});
      return failAt;
    }
    HRESULT Draw(TCanvas*, std::int32_t X, std::int32_t Y, std::int32_t L, std::int32_t T, std::int32_t R,
                 std::int32_t B) override {
      calls.push_back("draw");
      args.insert(args.end(), {X, Y, L, T, R, B});
      return S_OK;
    }
  };
  TCustomVGLWinMetafileExport e;
  e.Resolution().SetPoint(TPoint{254, 254});  // 10 pixels a millimetre
  e.BeginDoc(TRect{0, 0, 10000, 10000}, "", false);
  e.BeginSectionWithMargin(TRect{1000, 2000, 5000, 4000}, 0, false);
  e.GetWorld()->FitWorldRect(TXYRect{0, 0, 40, 20}, 0, 0, nullptr, nullptr);
  Painter p;
  e.DrawPainter(&p, nullptr, nullptr, nullptr, nullptr, 1, 2, 3, 4);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"prepare", "params", "draw", "finish"}));
  // The section covers pixels 100..500 x 200..400.
  ASSERT_EQ(p.args.size(), 12u);
  EXPECT_NEAR(p.args[0], 400, 1);
  EXPECT_NEAR(p.args[1], 200, 1);
  EXPECT_EQ((std::vector<std::int32_t>(p.args.begin() + 2, p.args.begin() + 6)), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_NEAR(p.args[6], 100, 1);
  EXPECT_NEAR(p.args[7], 200, 1);
  EXPECT_EQ(p.args[8], p.args[6]);
  EXPECT_EQ(p.args[9], p.args[7]);
  EXPECT_NEAR(p.args[10], 500, 1);
  EXPECT_NEAR(p.args[11], 400, 1);

  Painter failing;
  failing.failAt = E_FAIL;
  EXPECT_THROW(e.DrawPainter(&failing, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0), ComError);
  EXPECT_EQ(failing.calls, (std::vector<std::string>{"prepare", "params"}));
}

// A PDF page rasterised at 72 dpi, or nothing when the rasteriser is missing.
std::optional<QImage> PdfPage(const QString& Pdf, const QString& Stem) {
  if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                     QStringLiteral("-singlefile"), Pdf, Stem}) != 0)
    return std::nullopt;
  QImage image(Stem + QStringLiteral(".png"));
  if (image.isNull()) return std::nullopt;
  return image;
}

// A schema printed into a section lies in that section of the page, clipped to it and to the
// document; the printer's margins shift nothing on the paper.
TEST(PrintExport, SchemaPrintedToPdfLiesInItsSection) {
  struct Case {
    const char* Name;
    TRect Section;              // relative to the document, hundredths of a millimetre
    std::int32_t Margin;        // hundredths of a millimetre
    std::vector<TXYRect> Boxes;
    Box Want;                   // on the page, pixels at 72 dpi
  };
  // The document is 20..180 mm x 30..230 mm of an A4 page with printer margins of half an inch and more.
  const std::vector<Case> cases{
      // Fitted: section 30..130 x 50..110 mm, 5 mm margins: the box fills 35..125 x 55..105 mm.
      {"fitted", TRect{1000, 2000, 11000, 8000}, 500, {TXYRect{0, 0, 90, 50}}, Expected(35, 55, 125, 105, 72)},
      // Far too large a box is cut at the section's edges.
      {"clipped", TRect{1000, 2000, 11000, 8000}, 500, {TXYRect{-500, -500, 500, 500}},
       Expected(30, 50, 130, 110, 72)},
      // A section that overhangs the document is cut at the document's right edge (180 mm).
      {"overhang", TRect{12000, 1000, 20000, 5000}, 0, {TXYRect{-500, -500, 500, 500}},
       Expected(140, 40, 180, 80, 72)},
  };
  QTemporaryDir dir;
  const char* keep = std::getenv("VELT_KEEP_RENDERS");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString pdf = QDir(dir.path()).filePath(QString::fromUtf8(c.Name) + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Whole points, which the PDF writer keeps exactly: 12.7 mm and 19.05 mm.
    printer.setPageMargins(QMarginsF(36, 54, 36, 54), QPageLayout::Point);
    {
      TCustomVGLPrint p;
      p.SetPrinter(&printer);
      const TRect margins = p.GetPrintMargins();
      EXPECT_NEAR(margins.Left, 1270, 1);
      EXPECT_NEAR(margins.Top, 1905, 1);
      EXPECT_NEAR(margins.Right, 1270, 3);
      // A4 as the PDF writer has it: 595 x 842 points.
      EXPECT_NEAR(p.GetPaperRect().Right, 20990, 3);
      EXPECT_NEAR(p.GetPaperRect().Bottom, 29704, 3);
      p.BeginDoc(TRect{2000, 3000, 18000, 23000}, "Schema", false);
      p.BeginSectionWithMargin(c.Section, c.Margin, false);
      BoxSchema schema(TXYRect{0, 0, 90, 50}, c.Boxes);
      p.DrawSchema(&schema);
      p.EndSection();
      p.EndDoc();
    }
    const std::optional<QImage> page = PdfPage(pdf, QDir(dir.path()).filePath(QString::fromUtf8(c.Name)));
    ASSERT_TRUE(page.has_value()) << "pdftoppm (poppler-utils) is needed";
    // A4 at 72 dpi.
    EXPECT_NEAR(page->width(), 595, 1);
    EXPECT_NEAR(page->height(), 842, 1);
    ExpectNear(DarkBounds(*page), c.Want, 1);
    if (keep) page->save(QString::fromUtf8(keep) + QStringLiteral("-") + QString::fromUtf8(c.Name) + QStringLiteral(".png"));
  }
}

}  // namespace
