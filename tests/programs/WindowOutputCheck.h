#pragma once
// What a program window shows and prints, taken as the user takes it:
// - the canvas after a change of mode or data against the canvas drawn from nothing;
// - the graphic print of every mode the window offers, confirmed in the print dialog, into a PDF,
//   each followed by the repaint of the canvas that the screen then gets;
// - the whole text report, every section ticked, written with the report texts the program's
//   module carries in its built companions, as plain text.

#include "../support/CompanionReportTexts.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "MemVystup.h"
#include "Orvand_Startup.h"
#include "ProgramWindow.h"
#include "RCPrintDlg.h"
#include "ReportDocument.h"
#include "VGLBuffer.h"
#include "VGLDraw.h"
#include "VGLRel.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velt::test {

// The print administration that the program module starts when it loads, for the span of a test
// that prints; made before the window and gone after it.
struct TPrintAdministration {
  TPrintAdministration() { OrvandStartupInit(); }
  ~TPrintAdministration() { OrvandStartupExit(); }
  TPrintAdministration(const TPrintAdministration&) = delete;
  TPrintAdministration& operator=(const TPrintAdministration&) = delete;
};

// The canvas drawn again from nothing, as the screen shows it.
inline QImage RepaintedCanvas(TProgramWindow& Form, TCustomStaticSchemaView* View) {
  if (!Form.GDESchema || !View) return {};
  Form.GDESchema->InvalidateAll();
  Form.GDESchema->Update();
  QCoreApplication::processEvents();
  View->Buffer().Flush();
  return View->grab().toImage();
}
inline QImage RepaintedCanvas(TProgramWindow& Form) { return RepaintedCanvas(Form, Form.SchemaView); }

// A text a view shows and its cell on the view's canvas, in pixels.
struct TDrawnText {
  std::string Text;
  QRectF Cell;
};

// The texts View shows, each once, as the view draws them again from nothing.
inline std::vector<TDrawnText> TextsDrawn(TProgramWindow& Form, TCustomStaticSchemaView& View) {
  std::vector<TDrawnText> texts;
  if (!Form.GDESchema) return texts;
  TWorld* world = View.GetWorld();
  // A text drawn in two strips of one repaint is one text.
  SetTextDrawnObserver([&texts, world](const TDrawWorld& World, const std::string& Text, const QRectF& Cell) {
    if (&World != world) return;
    for (const TDrawnText& t : texts)
      if (t.Text == Text && t.Cell == Cell) return;
    texts.push_back({Text, Cell});
  });
  Form.GDESchema->InvalidateAll();
  Form.GDESchema->Update();
  QCoreApplication::processEvents();
  View.Buffer().Flush();
  SetTextDrawnObserver(nullptr);
  return texts;
}

// The texts of Texts that a line runs through, one a line. The view is drawn again with its texts
// uninked, so that what lies under each text shows; in the text's ink (its cell less a fifth of its
// height above and below, and a pixel at each end) the pixels of another colour than the most of
// them that join up from one side to the opposite one are a line through the value. A line that
// only reaches into a text, a frame or a line under it, or a value on a patch of colour, is none;
// a hatch is. A blank text shows no ink.
inline std::string TextsStruckByLines(TProgramWindow& Form, TCustomStaticSchemaView& View,
                                      const std::vector<TDrawnText>& Texts) {
  SetTextsInked(false);
  const QImage under = RepaintedCanvas(Form, &View);
  SetTextsInked(true);
  RepaintedCanvas(Form, &View);
  std::string struck;
  for (const TDrawnText& t : Texts) {
    const std::size_t first = t.Text.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    // Spaces before and after the value show no ink: their share of the cell, as a share of the
    // text's characters, is left out.
    const std::size_t last = t.Text.find_last_not_of(" \t");
    const double each = t.Cell.width() / static_cast<double>(t.Text.size());
    const double v = t.Cell.height() / 5;
    const QRect ink = t.Cell.adjusted(1 + each * static_cast<double>(first), v,
                                      -1 - each * static_cast<double>(t.Text.size() - 1 - last), -v)
                          .toAlignedRect()
                          .intersected(under.rect());
    if (ink.width() < 3 || ink.height() < 3) continue;
    std::map<QRgb, int> counts;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x) ++counts[under.pixel(x, y)];
    const QRgb most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
    // The pixels of other colours, joined up eight ways: a joined set that touches two opposite
    // sides of the ink crosses it.
    const int w = ink.width(), h = ink.height();
    std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
    bool crossed = false;
    for (int start = 0; start < w * h && !crossed; ++start) {
      const int sx = start % w, sy = start / w;
      if (seen[static_cast<std::size_t>(start)] || under.pixel(ink.left() + sx, ink.top() + sy) == most) continue;
      bool left = false, right = false, top = false, bottom = false;
      std::vector<int> stack{start};
      seen[static_cast<std::size_t>(start)] = 1;
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const int x = at % w, y = at / w;
        left = left || x == 0, right = right || x == w - 1, top = top || y == 0, bottom = bottom || y == h - 1;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const int next = ny * w + nx;
            if (seen[static_cast<std::size_t>(next)] || under.pixel(ink.left() + nx, ink.top() + ny) == most) continue;
            seen[static_cast<std::size_t>(next)] = 1;
            stack.push_back(next);
          }
      }
      crossed = (left && right) || (top && bottom);
    }
    if (crossed)
      struck += "\"" + t.Text + "\" at " + std::to_string(t.Cell.left()) + ".." + std::to_string(t.Cell.right()) + ", " +
                std::to_string(t.Cell.top()) + ".." + std::to_string(t.Cell.bottom()) + "\n";
  }
  return struck;
}

// The texts of Texts not wholly inside a canvas of Size, one a line with their cells.
inline std::string TextsCutByTheEdges(const std::vector<TDrawnText>& Texts, const QSize& Size) {
  std::string cut;
  const QRectF canvas(0, 0, Size.width(), Size.height());
  for (const TDrawnText& t : Texts)
    // Half a pixel of the cell's rounding may stand beyond the edge.
    if (!canvas.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.Cell))
      cut += "\"" + t.Text + "\" at " + std::to_string(t.Cell.left()) + ".." + std::to_string(t.Cell.right()) + ", " +
             std::to_string(t.Cell.top()) + ".." + std::to_string(t.Cell.bottom()) + "\n";
  return cut;
}

// The pairs of Texts whose cells overlap by more than a pixel each way, one pair a line. A blank
// text covers nothing a reader sees.
inline std::string TextsOverEachOther(const std::vector<TDrawnText>& Texts) {
  std::string over;
  const auto blank = [](const std::string& T) { return T.find_first_not_of(" \t") == std::string::npos; };
  for (std::size_t i = 0; i < Texts.size(); ++i)
    for (std::size_t j = i + 1; j < Texts.size(); ++j) {
      if (blank(Texts[i].Text) || blank(Texts[j].Text)) continue;
      const QRectF common = Texts[i].Cell & Texts[j].Cell;
      if (common.width() > 1 && common.height() > 1) over += "\"" + Texts[i].Text + "\" over \"" + Texts[j].Text + "\"\n";
    }
  return over;
}

// The pairs of Texts that lie over each other or stand side by side closer than Clearance pixels
// (overlapping by more than a pixel across), one pair a line: "0.00" and "0.01" that touch read as
// one number. A blank text covers nothing a reader sees.
inline std::string TextsRunTogether(const std::vector<TDrawnText>& Texts, double Clearance) {
  std::string together;
  const auto blank = [](const std::string& T) { return T.find_first_not_of(" \t") == std::string::npos; };
  for (std::size_t i = 0; i < Texts.size(); ++i)
    for (std::size_t j = i + 1; j < Texts.size(); ++j) {
      if (blank(Texts[i].Text) || blank(Texts[j].Text)) continue;
      const QRectF& a = Texts[i].Cell;
      const QRectF& b = Texts[j].Cell;
      const double across = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
      const double along = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
      // Lines one under the other may meet (a cell holds the line's leading); beside each other
      // they must keep the clearance.
      if (across > 1 && along > -Clearance)
        together += "\"" + Texts[i].Text + "\" and \"" + Texts[j].Text + "\"\n";
    }
  return together;
}

// Pixels in which the canvas as it now stands differs from the canvas drawn again from nothing:
// what a change of mode or data left behind.
inline int PixelsLeftBehind(TProgramWindow& Form, TCustomStaticSchemaView* View) {
  if (!Form.GDESchema || !View) return 0;
  // The window's tick may fit the view to a changed drawing: one falling between the two pictures
  // (on a busy machine) would make them differ by the fit, not by anything left behind. The timer
  // is stopped first; a fit that a tick already asked for runs at the next pass of the event loop
  // (it waits until the change is complete), so the loop is run until it has run, before the
  // screen's picture is taken.
  const bool ticking = Form.Timer && Form.Timer->isActive();
  if (ticking) Form.Timer->stop();
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  const QImage shown = View->grab().toImage();
  const QImage fresh = RepaintedCanvas(Form, View);
  if (ticking) Form.Timer->start();
  if (shown.size() != fresh.size()) return shown.width() * shown.height();
  int n = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) != fresh.pixel(x, y);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"); keep && n > 0) {
    static int count = 0;
    const QString stem = QString::fromLocal8Bit(keep) + QStringLiteral("/left_behind_%1").arg(++count);
    shown.save(stem + QStringLiteral("_shown.png"));
    fresh.save(stem + QStringLiteral("_fresh.png"));
  }
  return n;
}
inline int PixelsLeftBehind(TProgramWindow& Form) { return PixelsLeftBehind(Form, Form.SchemaView); }

// Events processed until the window's timer has ticked twice (a watchdog of 20 s): what the window
// does at its ticks, such as the view following a change of the drawing, is done.
inline void AfterTheWindowsTicks(TProgramWindow& Form) {
  if (!Form.Timer) return;
  int ticks = 0;
  const QMetaObject::Connection c = QObject::connect(Form.Timer, &QTimer::timeout, [&ticks] { ++ticks; });
  QElapsedTimer watchdog;
  watchdog.start();
  while (ticks < 2 && watchdog.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  QObject::disconnect(c);
  QCoreApplication::processEvents();
}

// Where the model lies on the canvas: the box, in canvas pixels, of the world points of what the
// objects layers draw (the points the window's fit measures, without the millimetres their texts
// and marks add on paper); an empty rectangle when they draw nothing.
inline QRectF ModelBoxOnCanvas(TProgramWindow& Form) {
  TWorld* world = Form.SchemaView ? Form.SchemaView->GetWorld() : nullptr;
  if (!world || !Form.GDEClient) return {};
  double x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  TCustomStaticSchema& schema = *Form.GDEClient;
  for (std::int32_t layer = 0; layer < schema.GetLayerCount(); ++layer) {
    if (!(schema.GetLayerAttributes(layer) & laObjects)) continue;
    for (std::int32_t item = 0; item < schema.GetItemCount(layer); ++item) {
      const std::unique_ptr<TXYExtent> extent = schema.GetItemExtentIn(world, layer, item);
      for (std::int32_t i = 0; extent && i < extent->GetCount(); ++i) {
        TXYExtentItem point;
        extent->GetItem(i, point);
        const TPoint p = world->WorldToPixel(point.World);
        if (x2 < x1) x1 = x2 = p.X, y1 = y2 = p.Y;
        x1 = std::min<double>(x1, p.X), x2 = std::max<double>(x2, p.X);
        y1 = std::min<double>(y1, p.Y), y2 = std::max<double>(y2, p.Y);
      }
    }
  }
  if (x2 < x1) return {};
  // A point's box: one pixel wide and high, so that a single point or a line is not empty.
  return QRectF(QPointF(x1, y1), QPointF(x2 + 1, y2 + 1));
}

// The edges of the canvas that the drawing reaches, as the screen shows it after a full repaint:
// any pixel of the outermost Rim pixels that is not the paper's colour (the colour of most of the
// canvas) counts, but for lines drawn across the whole canvas. "B" (bottom), "T" (top), "L" and "R", in that order; empty when the whole drawing,
// the scale's numbers below the section included, stands inside the canvas. An empty canvas or a
// view that lost the model reaches no edge, so the model's box must also lie inside the canvas and
// fill a fair part of it: "empty" when the objects layers draw nothing, "off" when their box leaves
// the canvas, "small" when it fills less than a third of the canvas along both axes. The canvas is
// kept in VELT_SCREENSHOT_DIR as Name when any of these is answered.
inline std::string EdgesTheDrawingReaches(TProgramWindow& Form, const char* Name = "edges", int Rim = 2) {
  const QImage canvas = RepaintedCanvas(Form);
  if (canvas.isNull()) return "canvas";
  std::map<QRgb, int> counts;
  for (int y = 0; y < canvas.height(); y += 3)
    for (int x = 0; x < canvas.width(); x += 3) ++counts[canvas.pixel(x, y)];
  QRgb paper = 0;
  int most = -1;
  for (const auto& [colour, n] : counts)
    if (n > most) most = n, paper = colour;
  const int w = canvas.width(), h = canvas.height();
  // Lines across the whole canvas (the dotted limits of a section, a reference plane) belong to no
  // edge: a column or row drawn over a third of its length or more is one.
  auto across = [&](int X, int Y, bool Column) {
    int n = 0;
    const int length = Column ? h : w;
    for (int i = 0; i < length; ++i) n += canvas.pixel(Column ? X : i, Column ? i : Y) != paper;
    return 3 * n >= length;
  };
  auto reached = [&](int X0, int Y0, int X1, int Y1) {
    const bool rows = Y1 - Y0 == Rim;
    for (int y = Y0; y < Y1; ++y)
      for (int x = X0; x < X1; ++x)
        if (canvas.pixel(x, y) != paper && !across(x, y, rows)) return true;
    return false;
  };
  std::string edges;
  if (reached(0, h - Rim, w, h)) edges += "B";
  if (reached(0, 0, w, Rim)) edges += "T";
  if (reached(0, 0, Rim, h)) edges += "L";
  if (reached(w - Rim, 0, w, h)) edges += "R";
  // A fit spans the canvas along the axis that limits it, less the paper's rim and the room some
  // windows keep for the scale's numbers or margins of their own (a tenth or two of it at most): its
  // box fills well over half the canvas along that axis. A third tells such a fit from a view zoomed
  // out three times or more, or a model drawn in a corner of a view left from a larger one, and
  // still holds for a slender model that a fit limits along its length.
  const QRectF box = ModelBoxOnCanvas(Form);
  if (box.isEmpty()) {
    edges += "empty";
  } else {
    if (box.left() < -1 || box.top() < -1 || box.right() > w + 1 || box.bottom() > h + 1) edges += "off";
    if (3 * box.width() < w && 3 * box.height() < h) edges += "small";
  }
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"); keep && !edges.empty())
    canvas.save(QString::fromLocal8Bit(keep) + QStringLiteral("/%1.png").arg(QString::fromUtf8(Name)));
  return edges;
}

// Prints the drawing of every mode whose button is enabled into a PDF of Dir and repaints the
// canvas after each (a TPrintAdministration must exist); answers the modes (their numbers) whose
// print wrote no PDF. The PDF is removed.
inline std::vector<std::int32_t> PrintEveryModeThenRepaint(TProgramWindow& Form, const std::filesystem::path& Dir) {
  std::vector<std::int32_t> unprinted;
  const std::filesystem::path pdf = Dir / "kresba.pdf";
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  for (std::int32_t mode = 0; mode < Form.ModeCount(); ++mode) {
    QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isEnabled()) continue;
    Form.ModeClick(mode);
    QCoreApplication::processEvents();
    RepaintedCanvas(Form);
    std::filesystem::remove(pdf);
    Form.GrafickyTiskExecute();
    QCoreApplication::processEvents();
    if (!std::filesystem::exists(pdf) || std::filesystem::file_size(pdf) == 0) unprinted.push_back(mode);
    // Twice: the view's own repaint after the print, then one from nothing.
    RepaintedCanvas(Form);
    RepaintedCanvas(Form);
  }
  SetPrintDialogAnswerer(nullptr);
  printer.setOutputFileName(QString());
  std::filesystem::remove(pdf);
  return unprinted;
}

// The graphic print of the window's current mode into the PDF Pdf, confirmed in the print dialog
// (a TPrintAdministration must exist).
inline void PrintToPdf(TProgramWindow& Form, const std::filesystem::path& Pdf) {
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(Pdf.string()));
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  Form.GrafickyTiskExecute();
  QCoreApplication::processEvents();
  SetPrintDialogAnswerer(nullptr);
  printer.setOutputFileName(QString());
}

// The texts the graphic print of the window's current mode writes on the page, each with its cell
// in the page's pixels (a TPrintAdministration must exist); the PDF in Dir is removed.
inline std::vector<TDrawnText> TextsPrinted(TProgramWindow& Form, const std::filesystem::path& Dir) {
  std::vector<TDrawnText> texts;
  const TWorld* screen = Form.SchemaView ? Form.SchemaView->GetWorld() : nullptr;
  SetTextDrawnObserver([&texts, screen](const TDrawWorld& World, const std::string& Text, const QRectF& Cell) {
    if (&World == screen) return;
    for (const TDrawnText& t : texts)
      if (t.Text == Text && t.Cell == Cell) return;
    texts.push_back({Text, Cell});
  });
  const std::filesystem::path pdf = Dir / "kresba.pdf";
  PrintToPdf(Form, pdf);
  SetTextDrawnObserver(nullptr);
  std::filesystem::remove(pdf);
  return texts;
}

// That print as the paper shows it, drawn at Dpi; the files in Dir are removed, and a print that
// wrote nothing gives an empty image.
inline QImage PrintedPage(TProgramWindow& Form, const std::filesystem::path& Dir, int Dpi = 60) {
  const std::filesystem::path pdf = Dir / "kresba.pdf", png = Dir / "kresba";
  PrintToPdf(Form, pdf);
  QImage page;
  if (std::filesystem::exists(pdf)) {
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-singlefile"),
                       QString::fromStdString(pdf.string()), QString::fromStdString(png.string())});
    page.load(QString::fromStdString(png.string() + ".png"));
  }
  std::filesystem::remove(pdf);
  std::filesystem::remove(png.string() + ".png");
  return page;
}

// That print's text as pdftotext reads it; the PDF in Dir is removed.
inline QString PrintedText(TProgramWindow& Form, const std::filesystem::path& Dir) {
  const std::filesystem::path pdf = Dir / "kresba.pdf";
  PrintToPdf(Form, pdf);
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  process.waitForFinished(60000);
  std::filesystem::remove(pdf);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Pixels of Image within Tolerance of Colour (0x00BBGGRR) in each of red, green and blue.
inline int PixelsNear(const QImage& Image, std::int32_t Colour, int Tolerance = 24) {
  const int r = Colour & 0xFF, g = (Colour >> 8) & 0xFF, b = (Colour >> 16) & 0xFF;
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QRgb p = Image.pixel(x, y);
      n += std::abs(qRed(p) - r) <= Tolerance && std::abs(qGreen(p) - g) <= Tolerance && std::abs(qBlue(p) - b) <= Tolerance;
    }
  return n;
}

inline void TickWholeTree(report::ReportTreeNode& Node) {
  Node.printed = true;
  for (report::ReportTreeNode& child : Node.children) TickWholeTree(child);
}

// The window's whole report, every section ticked, as plain text with the report texts installed.
inline std::string WholeReportText(TProgramWindow& Form) {
  std::string text;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    report::ReportTreeNode tree = report::ReadReportTree(Root);
    TickWholeTree(tree);
    report::StoreReportTreeFlags(tree);
    com::ComPtr<report::IVeltMemVystup> out = report::CoVeltMemVystup::Create();
    com::ComPtr<report::IVeltVystup> target(out.Get());
    if (report::WriteReportTree(Root, target.Get()) == com::S_OK) text = report::RenderText(*report::BodyOf(out.Get()));
  };
  Form.TextovyTiskExecute();
  Form.OnShowOutput = nullptr;
  return text;
}

// The window's whole report with the texts of Module ("Zarvokmod") from the companions in BinDir.
// Missing gets the report-text units this process holds that the module's index lacks, or the
// companion that could not be read. Afterwards no report texts are installed: a test that writes
// texts later installs its own again.
inline std::string WholeReportWithModuleTexts(TProgramWindow& Form, const std::string& BinDir,
                                              const std::string& Module, std::vector<std::string>& Missing) {
  Missing = companiontest::InstallCompanionTexts(BinDir, Module);
  std::string text = WholeReportText(Form);
  companiontest::RemoveCompanionTexts();
  return text;
}

// Both outputs of the window with the job it holds: every mode's drawing printed with the canvas
// repainted after it, and a whole report that asks for no text the module's companions lack.
inline void ExpectEveryPrintAndTheWholeReport(TProgramWindow& Form, const std::filesystem::path& Dir,
                                              const std::string& Module) {
  EXPECT_EQ(PrintEveryModeThenRepaint(Form, Dir), std::vector<std::int32_t>{});
  // Units this process links beyond the module's (the test's own libraries) keep other bases; a
  // text of the module's that they hide still reads "(No Index text".
  std::vector<std::string> missing;
  const std::string report = WholeReportWithModuleTexts(Form, VELT_BIN_DIR, Module, missing);
  EXPECT_FALSE(report.empty());
  std::string beyond;
  for (const std::string& unit : missing) beyond += " " + unit;
  EXPECT_EQ(report.find("(No Index text"), std::string::npos) << "units beyond the module's:" << beyond << "\n" << report;
}

}  // namespace velt::test
