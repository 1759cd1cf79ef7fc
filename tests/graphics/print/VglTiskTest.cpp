// Schema views printed through the print administration (to PDF, looked at with poppler's tools)
// and copied to the clipboard: where the drawing lands on the page, the page decoration, the
// print dialog's settings, pages of setting sets, and the sizes of the copied pictures.

#include "VglTisk.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "Orvand_Startup.h"
#include "PrintAdmin.h"
#include "RCPrintDlg.h"
#include "RCSettings.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace velt;

namespace {

// One printable layer of black boxes in world units of one view pixel, world Y downward, world
// (0, 0) on the viewer's top-left pixel. Records the user value of every printer and picture pass.
struct BoxModel {
  std::vector<TXYRect> boxes;
  std::vector<void*> userValues;
  TGDESchema schema;
  BoxModel() {
    schema.OnInitializeWorld = [](TCustomStaticSchema*, TWorld* W) {
      TRect d;
      TXYRect m;
      W->GetDeviceRect(d, m);
      W->SetMapping(TXYPt{(d.Right - d.Left - 1) / 2.0, (d.Bottom - d.Top - 1) / 2.0}, W->GetMMPerPixel().X, 1, 0);
    };
    TCustomGDESchemaLayer* L = schema.Layers().AddLayer();
    L->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& N) { N = std::int32_t(boxes.size()); };
    L->OnGetItemRect = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYRect& R) {
      R = boxes[static_cast<std::size_t>(I)];
    };
    L->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* W, std::int32_t I, const TXYRect&) {
      if (W->Tag() != 0 && W->IsDrawing() && I == 0) userValues.push_back(W->UserValue);
      W->SetBrushColor(clBlack);
      W->SetPenColor(clBlack);
      W->RectangleXY(dfBrush | dfPen, boxes[static_cast<std::size_t>(I)], false);
    };
  }
};

// A view of the model with its data-entry client, shown offscreen.
struct ClientView {
  TSchemaView view;
  TGDEClient client;
  ClientView(TCustomGDEAdmin& Admin, int W, int H) {
    view.SetSchema(&client);
    client.SetGDEAdmin(&Admin);
    view.resize(W, H);
    view.show();
    client.ReinitializeWorld(view.GetWorld());
  }
  ~ClientView() {
    client.SetGDEAdmin(nullptr);
    view.SetSchema(nullptr);
  }
  TXYRect Visible() { return NormalizeXYRect(view.GetWorld()->GetWorldRect()); }
};

// Page millimetres.
struct MMRect {
  double L, T, R, B;
};

// Where a box of the model lands when the view's visible world rectangle is fitted into Section
// (page millimetres): centred, the scale the smaller of the two ratios. Turned: world X runs up
// the page and world Y to the right.
MMRect Fitted(const MMRect& Section, const TXYRect& Visible, const TXYRect& Box, bool Turned) {
  const double sw = Section.R - Section.L, sh = Section.B - Section.T;
  const double vw = Visible.X2 - Visible.X1, vh = Visible.Y2 - Visible.Y1;
  if (!Turned) {
    const double s = std::min(sw / vw, sh / vh);
    const double l = Section.L + (sw - s * vw) / 2, t = Section.T + (sh - s * vh) / 2;
    return MMRect{l + (Box.X1 - Visible.X1) * s, t + (Box.Y1 - Visible.Y1) * s, l + (Box.X2 - Visible.X1) * s,
                  t + (Box.Y2 - Visible.Y1) * s};
  }
  const double s = std::min(sw / vh, sh / vw);
  const double l = Section.L + (sw - s * vh) / 2, t = Section.T + (sh - s * vw) / 2;
  return MMRect{l + (Box.Y1 - Visible.Y1) * s, t + (Visible.X2 - Box.X2) * s, l + (Box.Y2 - Visible.Y1) * s,
                t + (Visible.X2 - Box.X1) * s};
}

constexpr double kDpi = 100;
constexpr double kPx = 25.4 / kDpi;  // millimetres a pixel

// The extent of the black areas in rows Top..Bottom (millimetres) of a page image. A pixel
// counts when it and its four neighbours are black: the decoration's grey-blue texts and rules
// and the hair-line frames of the sections are left out.
std::optional<MMRect> BlackIn(const QImage& Page, double Top = 0, double Bottom = 1e9) {
  auto black = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= Page.width() || y >= Page.height()) return false;
    const QRgb p = Page.pixel(x, y);
    return qRed(p) <= 40 && qGreen(p) <= 40 && qBlue(p) <= 40;
  };
  int l = -1, t = -1, r = -1, b = -1;
  const int y0 = static_cast<int>(std::clamp(Top / kPx, 0.0, Page.height() - 1.0));
  const int y1 = static_cast<int>(std::clamp(Bottom / kPx, 0.0, Page.height() - 1.0));
  for (int y = y0; y <= y1; ++y)
    for (int x = 0; x < Page.width(); ++x) {
      if (!black(x, y) || !black(x - 1, y) || !black(x + 1, y) || !black(x, y - 1) || !black(x, y + 1)) continue;
      if (l < 0 || x < l) l = x;
      r = std::max(r, x);
      if (t < 0) t = y;
      b = y;
    }
  if (l < 0) return std::nullopt;
  // The outermost black pixels were left out above.
  return MMRect{(l - 1) * kPx, (t - 1) * kPx, (r + 2) * kPx, (b + 2) * kPx};
}

void ExpectNear(const std::optional<MMRect>& Got, const MMRect& Want) {
  ASSERT_TRUE(Got.has_value()) << "nothing black on the page";
  constexpr double kTol = 0.8;  // three pixels
  EXPECT_NEAR(Got->L, Want.L, kTol);
  EXPECT_NEAR(Got->T, Want.T, kTol);
  EXPECT_NEAR(Got->R, Want.R, kTol);
  EXPECT_NEAR(Got->B, Want.B, kTol);
}

QString RunTool(const QString& Program, const QStringList& Args) {
  QProcess p;
  p.start(Program, Args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF at 100 dpi.
std::vector<QImage> PdfPages(const QString& Pdf) {
  // VELT_KEEP_RENDERS names a folder that keeps the printed documents for a look.
  if (const char* keep = std::getenv("VELT_KEEP_RENDERS")) {
    const QString name = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
    QFile::remove(QDir(QString::fromUtf8(keep)).filePath(name + QStringLiteral(".pdf")));
    QFile::copy(Pdf, QDir(QString::fromUtf8(keep)).filePath(name + QStringLiteral(".pdf")));
  }
  const QString stem = Pdf + QStringLiteral("-page");
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi), Pdf, stem});
  std::vector<QImage> pages;
  const QDir dir = QFileInfo(Pdf).dir();
  QStringList names = dir.entryList({QFileInfo(stem).fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
  for (const QString& n : names) pages.emplace_back(dir.filePath(n));
  return pages;
}

class Print : public ::testing::Test {
 protected:
  void SetUp() override {
    OrvandStartupInit();
    admin = GetPrintAdmin();
    admin->SetFirma("Projekce Horák s.r.o.");
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      messages.push_back(R.text);
      return int(mrOk);
    });
    SetPrintDialogAnswerer([this](QDialog& D) {
      ++dialogs;
      if (onDialog) onDialog(D);
      return accept;
    });
    pdf = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter& p = CurrentPrinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    gde.SetGDESchema(&model.schema);
  }
  void TearDown() override {
    gde.SetGDESchema(nullptr);
    SetPrintDialogAnswerer(nullptr);
    SetMessageBoxAnswerer(nullptr);
    OrvandStartupExit();
  }
  QString PdfText() { return RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

  report::IVeltPrintAdmin* admin = nullptr;
  std::vector<std::string> messages;
  int dialogs = 0;
  bool accept = true;
  std::function<void(QDialog&)> onDialog;
  QTemporaryDir dir;
  QString pdf;
  BoxModel model;
  TGDEAdmin gde;
};

// The default graphic page: A4 with margins 25, 15, 15, 15 mm, a 12 mm header band and an 8 mm
// footer band leave 25..195 x 27..274 mm for the drawing.
const MMRect kArea{25, 27, 195, 274};

TEST_F(Print, ViewLandsInThePrintAreaUnderTheDecorationWithTheDialogsSettings) {
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  // The user prints thin lines in black and numbers the pages from 7.
  onDialog = [](QDialog& D) {
    D.findChild<QCheckBox*>("1296")->setChecked(false);
    D.findChild<QSpinBox*>("1408")->setValue(7);
  };
  TColorConversions conversions;
  int marker = 0;
  ASSERT_TRUE(PrintSchemaView(&v.client, &conversions, UnitsRect(v.view.BorderSize(), unMM), {}, &marker));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(conversions.BlackParts, 5);
  std::int32_t first = 0;
  std::int16_t black = 0;
  admin->GetFirstPageNumber(0, &first);
  admin->GetThinInBlack(0, &black);
  EXPECT_EQ(first, 7);
  EXPECT_NE(black, 0);
  EXPECT_EQ(model.userValues, std::vector<void*>{&marker});

  const QString text = PdfText();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Projekce Horák s.r.o."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Strana 7"))) << text.toStdString();
  const std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u) << "pdftoppm (poppler-utils) is needed";
  EXPECT_LT(pages[0].width(), pages[0].height());
  ExpectNear(BlackIn(pages[0]), Fitted(kArea, v.Visible(), model.boxes[0], false));
}

// Whether a dark line runs along the whole of one edge of Area (page millimetres) within half a
// millimetre of it: every pixel row (for the left and right edges) or column (top and bottom) of
// the edge's length holds a pixel no lighter than mid grey.
bool EdgeDrawn(const QImage& Page, const MMRect& Area, char Edge) {
  const bool vertical = Edge == 'L' || Edge == 'R';
  const double at = Edge == 'L' ? Area.L : Edge == 'R' ? Area.R : Edge == 'T' ? Area.T : Area.B;
  const double from = (vertical ? Area.T : Area.L) + 1, to = (vertical ? Area.B : Area.R) - 1;
  const int a0 = static_cast<int>((at - 0.5) / kPx), a1 = static_cast<int>((at + 0.5) / kPx) + 1;
  for (int i = static_cast<int>(from / kPx); i <= static_cast<int>(to / kPx); ++i) {
    bool dark = false;
    for (int a = a0; a <= a1 && !dark; ++a) {
      const int x = vertical ? a : i, y = vertical ? i : a;
      if (x >= 0 && y >= 0 && x < Page.width() && y < Page.height()) dark = qGray(Page.pixel(x, y)) <= 128;
    }
    if (!dark) return false;
  }
  return true;
}

// The section's outline keeps all four edges on the printed page, the right and bottom ones too,
// which lie on the last device pixels of the section.
TEST_F(Print, TheSectionsFrameKeepsAllFourEdges) {
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  TColorConversions conversions;
  ASSERT_TRUE(PrintSchemaView(&v.client, &conversions, UnitsRect(TXYRect{}, unMM)));
  const std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  for (char edge : {'L', 'T', 'R', 'B'}) EXPECT_TRUE(EdgeDrawn(pages[0], kArea, edge)) << edge;
}

TEST_F(Print, FittedToTheItemsOnlyWhatTheyCoverFillsTheArea) {
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}, TXYRect{150, 110, 400, 300}};  // the second beyond the view
  TColorConversions conversions;
  int made = 0;
  const TVeltVglTiskMaker fitted = [&made] {
    ++made;
    auto p = std::make_unique<TVeltVglTisk>();
    p->FitToExtent = true;
    return p;
  };
  ASSERT_TRUE(PrintSchemaView(&v.client, &conversions, UnitsRect(TXYRect{}, unMM), fitted));
  EXPECT_EQ(made, 1);
  const std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  // The items cover (40, 30)..(400, 300), of which the view shows up to its own edge: that part
  // fills the area's width; the rest of the second box runs on to the area's bottom.
  const TXYRect shown = XYRectIntersect(v.Visible(), TXYRect{40, 30, 400, 300});
  MMRect want = Fitted(kArea, shown, TXYRect{40, 30, 400, 300}, false);
  want.R = std::min(want.R, kArea.R);
  want.B = std::min(want.B, kArea.B);
  EXPECT_NEAR(want.L, kArea.L, 1e-9);
  ExpectNear(BlackIn(pages[0]), want);

  // The whole drawing: what the items cover fills the area, whatever the view shows.
  const TVeltVglTiskMaker whole = [] {
    auto p = std::make_unique<TVeltVglTisk>();
    p->WholeDrawing = true;
    return p;
  };
  QFile::remove(pdf);
  ASSERT_TRUE(PrintSchemaView(&v.client, &conversions, UnitsRect(TXYRect{}, unMM), whole));
  const std::vector<QImage> wholePages = PdfPages(pdf);
  ASSERT_EQ(wholePages.size(), 1u);
  ExpectNear(BlackIn(wholePages[0]), Fitted(kArea, TXYRect{40, 30, 400, 300}, TXYRect{40, 30, 400, 300}, false));
}

TEST_F(Print, LandscapeViewIsTurnedOnAPortraitSheetAndItsMarginsWithIt) {
  admin->SetOrientation(0, 1);
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  TColorConversions conversions;
  // 20 mm left of the drawing: turned, it is the top margin of the sheet.
  ASSERT_TRUE(PrintSchemaView(&v.client, &conversions, UnitsRect(TXYRect{20, 0, 0, 0}, unMM)));
  EXPECT_EQ(conversions.BlackParts, 0);
  const std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_LT(pages[0].width(), pages[0].height());
  const MMRect Inner{kArea.L, kArea.T + 20, kArea.R, kArea.B};
  ExpectNear(BlackIn(pages[0]), Fitted(Inner, v.Visible(), model.boxes[0], true));
}

TEST_F(Print, TwoViewsShareThePageByTheirWeights) {
  ClientView a(gde, 240, 180), b(gde, 300, 120);
  model.boxes = {TXYRect{40, 30, 160, 100}};
  TColorConversions conversions;
  int one = 1, two = 2;
  // Views on a portrait page are stacked even when side by side is asked; weights 1:3 cut the
  // 247 mm at 61.75 mm, with half a millimetre on either side.
  ASSERT_TRUE(PrintSchemaViews(&a.client, &b.client, &conversions, UnitsRect(TXYRect{}, unMM), 1, 3, true, false,
                               &one, &two));
  EXPECT_EQ(model.userValues, (std::vector<void*>{&one, &two}));
  std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const MMRect Upper{kArea.L, kArea.T, kArea.R, kArea.T + 61.75 - 0.5};
  const MMRect Lower{kArea.L, kArea.T + 61.75 + 0.5, kArea.R, kArea.B};
  ExpectNear(BlackIn(pages[0], 0, Upper.B), Fitted(Upper, a.Visible(), model.boxes[0], false));
  ExpectNear(BlackIn(pages[0], Lower.T, 1e9), Fitted(Lower, b.Visible(), model.boxes[0], false));

  // A landscape page of views is still stacked, on the portrait sheet turned: the first view
  // takes the sheet's lower quarter (its left on the turned page), the second the upper rest.
  admin->SetOrientation(0, 1);
  QFile::remove(pdf);
  ASSERT_TRUE(PrintSchemaViews(&a.client, &b.client, &conversions, UnitsRect(TXYRect{}, unMM), 1, 3, true, false));
  pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_LT(pages[0].width(), pages[0].height());
  const MMRect Top{kArea.L, kArea.T, kArea.R, kArea.T + 185.25 - 0.5};
  const MMRect Bottom{kArea.L, kArea.T + 185.25 + 0.5, kArea.R, kArea.B};
  ExpectNear(BlackIn(pages[0], 0, Top.B), Fitted(Top, b.Visible(), model.boxes[0], true));
  ExpectNear(BlackIn(pages[0], Bottom.T, 1e9), Fitted(Bottom, a.Visible(), model.boxes[0], true));

  // Zero weights cannot be divided: an error, not a crash, and the command answers false.
  messages.clear();
  EXPECT_FALSE(PrintSchemaViews(&a.client, &b.client, &conversions, UnitsRect(TXYRect{}, unMM), 0, 0, true, false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Při tisku došlo k chybě !\r\n", 0), 0u) << messages[0];
}

// A narrow schema of its own view (a colour scale) prints in a strip at the drawing's right: 20 mm
// less half a millimetre of the area's width, the client fitted into the rest; on a landscape page
// the drawing lies turned and the strip runs along the sheet's top, which is the drawing's right.
TEST_F(Print, AStripSchemaStandsAtTheDrawingsRight) {
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  TStaticSchema strip;
  strip.OnInitializeWorld = model.schema.OnInitializeWorld;
  strip.OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& N) { N = 1; };
  strip.OnGetLayerAttributes = [](TCustomStaticSchema*, std::int32_t, TLayerAttributes& A) {
    A = laVisible | laPrintable | laObjects | laAutoGetRect | laAutoGetExtent;
  };
  strip.OnGetItemCount = [](TCustomStaticSchema*, std::int32_t, std::int32_t& N) { N = 1; };
  TSchemaView stripView;
  stripView.SetSchema(&strip);
  stripView.resize(40, 120);
  stripView.show();
  strip.ReinitializeWorld(stripView.GetWorld());
  const TXYRect stripShown = NormalizeXYRect(stripView.GetWorld()->GetWorldRect());
  strip.OnItemDraw = [&](TCustomStaticSchema*, TWorld* W, std::int32_t, std::int32_t, const TXYRect&) {
    W->SetBrushColor(clBlack);
    W->RectangleXY(dfBrush, stripShown, false);
  };
  TColorConversions conversions;
  ASSERT_TRUE(PrintSchemaViewWithStrip(&v.client, &strip, &conversions, UnitsRect(TXYRect{}, unMM),
                                       UnitsRect(TXYRect{}, unMM)));
  std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const int cut = static_cast<int>(175 / kPx);
  const MMRect drawing{kArea.L, kArea.T, kArea.R - 20 - 0.5, kArea.B};
  const MMRect side{kArea.R - 20 + 0.5, kArea.T, kArea.R, kArea.B};
  ExpectNear(BlackIn(pages[0].copy(0, 0, cut, pages[0].height())), Fitted(drawing, v.Visible(), model.boxes[0], false));
  std::optional<MMRect> right = BlackIn(pages[0].copy(cut, 0, pages[0].width() - cut, pages[0].height()));
  ASSERT_TRUE(right.has_value());
  right->L += cut * kPx;
  right->R += cut * kPx;
  ExpectNear(right, Fitted(side, stripShown, stripShown, false));

  admin->SetOrientation(0, 1);
  QFile::remove(pdf);
  ASSERT_TRUE(PrintSchemaViewWithStrip(&v.client, &strip, &conversions, UnitsRect(TXYRect{}, unMM),
                                       UnitsRect(TXYRect{}, unMM)));
  pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const MMRect top{kArea.L, kArea.T, kArea.R, kArea.T + 20 - 0.5};
  const MMRect rest{kArea.L, kArea.T + 20 + 0.5, kArea.R, kArea.B};
  ExpectNear(BlackIn(pages[0], 0, top.B), Fitted(top, stripShown, stripShown, true));
  ExpectNear(BlackIn(pages[0], rest.T, 1e9), Fitted(rest, v.Visible(), model.boxes[0], true));
}

// A setting set whose one value moves the drawn box.
class Shift : public TSettings {
  VELT_CLASS(Shift)

 public:
  double dx = 0;
  void AssignSettings(const TSettings& Source) override {
    if (auto* s = dynamic_cast<const Shift*>(&Source)) dx = s->dx;
  }
};
VELT_DEFINE_CLASS(Shift, TSettings)

TEST_F(Print, EverySettingSetGetsAPageOfItsOwn) {
  ClientView v(gde, 240, 180);
  Shift current;
  std::vector<TXYRect> drawn;
  model.boxes = {TXYRect{40, 30, 80, 70}};
  model.schema.Layers().GetLayer(0)->OnItemDraw = [&](TCustomGDESchemaLayer*, TWorld* W, std::int32_t, const TXYRect&) {
    const TXYRect b{40 + current.dx, 30, 80 + current.dx, 70};
    if (W->Tag() == 1 && W->IsDrawing()) drawn.push_back(b);
    W->SetBrushColor(clBlack);
    W->RectangleXY(dfBrush, b, false);
  };
  TSettingsList list(-1);
  Shift s[3];
  for (int i = 0; i < 3; ++i) {
    s[i].dx = 50.0 * i;
    list.Add(&s[i]);
  }
  TColorConversions conversions;
  ASSERT_TRUE(PrintSchemaViewPages(&v.client, &conversions, UnitsRect(TXYRect{}, unMM), {}, nullptr, list, current));
  list.Release();
  ASSERT_EQ(drawn.size(), 3u);
  const QString text = PdfText();
  for (const char* n : {"Strana 1", "Strana 2", "Strana 3"}) EXPECT_TRUE(text.contains(QLatin1String(n))) << n;
  const std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 3u);  // no empty page before the first
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(BlackIn(pages[static_cast<std::size_t>(i)]), Fitted(kArea, v.Visible(), drawn[static_cast<std::size_t>(i)], false));
  }
}

// The saved views come from the admin's choice, one page each, and the current set gets its own
// value back; a cancelled choice prints nothing and leaves the set alone.
TEST_F(Print, SavedViewsPrintTheChosenSetsAndRestoreTheCurrentOne) {
  ClientView v(gde, 240, 180);
  Shift current;
  current.dx = 7;
  std::vector<double> shifts;
  model.boxes = {TXYRect{40, 30, 80, 70}};
  model.schema.Layers().GetLayer(0)->OnItemDraw = [&](TCustomGDESchemaLayer*, TWorld* W, std::int32_t, const TXYRect&) {
    if (W->Tag() == 1 && W->IsDrawing()) {
      shifts.push_back(current.dx);
      EXPECT_TRUE(PrintedSavedViews() && PrintedSavedViews()->Count() == 2);
    }
    W->SetBrushColor(clBlack);
    W->RectangleXY(dfBrush, TXYRect{40 + current.dx, 30, 80 + current.dx, 70}, false);
  };
  TCustomSettingsAdmin admin;
  admin.OnInitializeUserSettings = [](TCustomSettingsAdmin*, TSettingsList& l) {
    for (double dx : {10.0, 20.0, 30.0}) {
      auto* s = new Shift;
      s->dx = dx;
      s->SetKind(2);
      l.Add(s);
    }
  };
  admin.InitializeDefault();
  ASSERT_EQ(admin.Count(), 3);
  bool choose = true;
  TSettingsDialogs d;
  d.Preprint = [&](TCustomSettingsAdmin&, TSettingsList& List) {
    if (!choose) return false;
    std::vector<TSettings*> all = List.Release();  // keeps the first and the last set
    List.Add(all.front());
    List.Add(all.back());
    return true;
  };
  SetSettingsDialogs(d);
  TColorConversions conversions;
  ASSERT_TRUE(PrintSavedViews(admin, current, &v.client, &conversions,
                              UnitsRect(TXYRect{}, unMM)));
  EXPECT_EQ(shifts, (std::vector<double>{10.0, 30.0}));
  EXPECT_EQ(current.dx, 7.0);
  EXPECT_EQ(PrintedSavedViews(), nullptr);
  EXPECT_EQ(PdfPages(pdf).size(), 2u);
  QFile::remove(pdf);

  choose = false;
  shifts.clear();
  EXPECT_FALSE(PrintSavedViews(admin, current, &v.client, &conversions,
                               UnitsRect(TXYRect{}, unMM)));
  EXPECT_TRUE(shifts.empty());
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(current.dx, 7.0);
  SetSettingsDialogs({});
}

TEST_F(Print, ACancelledDialogPrintsNothing) {
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  accept = false;
  TColorConversions conversions;
  EXPECT_FALSE(PrintSchemaView(&v.client, &conversions, UnitsRect(TXYRect{}, unMM)));
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(model.userValues.empty());
}

TEST(CopyLayout, PictureSizesFollowTheViews) {
  struct Case {
    int W1, H1, W2, H2;
    bool Two, Stacked;
    TRect Picture, First, Second;
  };
  const std::vector<Case> cases{
      // 4:3 is 160 x 120 mm.
      {400, 300, 0, 0, false, false, {0, 0, 16000, 12000}, {0, 0, 16000, 12000}, {}},
      // 1:4 would be 640 mm high: cut to 240 mm, the width with it to 60 mm.
      {100, 400, 0, 0, false, false, {0, 0, 6000, 24000}, {0, 0, 6000, 24000}, {}},
      // Side by side the widths divide the 160 mm 3:1; the first view's proportions set the height.
      {300, 300, 100, 300, true, false, {0, 0, 16000, 12000}, {0, 0, 12000, 12000}, {12000, 0, 16000, 12000}},
      // Stacked 4:3 twice is exactly 240 mm: not cut.
      {400, 300, 400, 300, true, true, {0, 0, 16000, 24000}, {0, 0, 16000, 12000}, {0, 12000, 16000, 24000}},
      // Two squares would be 320 mm: everything by 3/4.
      {400, 400, 400, 400, true, true, {0, 0, 12000, 24000}, {0, 0, 12000, 12000}, {0, 12000, 12000, 24000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W1 << "x" << c.H1 << " " << c.W2 << "x" << c.H2);
    const TCopyLayout L = c.Two ? CopyViewsLayout(c.W1, c.H1, c.W2, c.H2, c.Stacked) : CopyViewLayout(c.W1, c.H1);
    EXPECT_EQ(L.Picture, c.Picture);
    EXPECT_EQ(L.First, c.First);
    if (c.Two) {
      EXPECT_EQ(L.Second, c.Second);
    }
  }
  EXPECT_THROW(CopyViewLayout(0, 300), Exception);
}

// The width and height that the picture's header gives.
std::pair<QString, QString> SvgSize(const QByteArray& Svg) {
  static const QRegularExpression w(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)")re"));
  static const QRegularExpression h(QStringLiteral(R"re(<svg[^>]*\sheight="([^"]*)")re"));
  const QString s = QString::fromUtf8(Svg);
  return {w.match(s).captured(1), h.match(s).captured(1)};
}

TEST_F(Print, ViewCopiedToTheClipboardIsAPictureOfItsProportions) {
  ClientView v(gde, 400, 300);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  int marker = 0;
  v.view.GetWorld()->UserValue = &marker;
  QGuiApplication::clipboard()->clear();
  CopySchemaViewToClipboard(&v.view, nullptr);
  EXPECT_TRUE(messages.empty());
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasFormat(QStringLiteral("image/svg+xml")));
  EXPECT_EQ(SvgSize(mime->data(QStringLiteral("image/svg+xml"))),
            (std::pair<QString, QString>{QStringLiteral("160mm"), QStringLiteral("120mm")}));
  EXPECT_EQ(model.userValues, std::vector<void*>{&marker});
  v.view.GetWorld()->UserValue = nullptr;

  // Two schemas stacked: 120 x 160 mm whatever the views.
  ClientView w(gde, 100, 400);
  CopyTwoSchemasToClipboard(&v.client, &w.client, nullptr, 1, 1, 5, true);
  EXPECT_EQ(SvgSize(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml"))),
            (std::pair<QString, QString>{QStringLiteral("120mm"), QStringLiteral("160mm")}));

  // Failures are shown, never raised.
  CopySchemaViewToClipboard(nullptr, nullptr);
  CopyTwoSchemasToClipboard(&v.client, &w.client, nullptr, 0, 0, 5, false);
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& m : messages) EXPECT_EQ(m.rfind("Při tisku došlo k chybě !\r\n", 0), 0u) << m;
}

}  // namespace

namespace {

// A printer as a machine without any printer starts with: the native format, no file.
void ForgetTheFile() {
  QPrinter& p = CurrentPrinter();
  p.setOutputFormat(QPrinter::NativeFormat);
  p.setOutputFileName(QString());
}

}  // namespace

// Without a printer the graphic output's dialog offers a PDF file: the file named in it holds the
// drawing inside the page's print area.
TEST_F(Print, WithoutAPrinterTheDrawingGoesToThePdfFileNamedInTheDialog) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  ClientView v(gde, 240, 180);
  model.boxes = {TXYRect{40, 30, 160, 120}};
  ForgetTheFile();
  const QString chosen = dir.filePath(QStringLiteral("vykres.pdf"));
  bool offered = false;
  onDialog = [&](QDialog& D) {
    auto* print = qobject_cast<QPrintDialog*>(&D);
    ASSERT_NE(print, nullptr);
    offered = print->printer()->outputFormat() == QPrinter::PdfFormat;
    auto* name = D.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    name->setText(chosen);
    print->printer()->setOutputFileName(chosen);
    D.findChild<QCheckBox*>("1296")->setChecked(false);
  };
  TColorConversions conversions;
  ASSERT_TRUE(PrintSchemaView(&v.client, &conversions, UnitsRect(v.view.BorderSize(), unMM)));
  EXPECT_TRUE(offered);
  EXPECT_TRUE(messages.empty()) << messages.front();
  pdf = chosen;
  const std::vector<QImage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  ExpectNear(BlackIn(pages[0]), Fitted(kArea, v.Visible(), model.boxes[0], false));
}
