/*
 * Converts page rectangles to device pixels and runs the bracket BeginDoc, BeginSection, drawing,
 * EndSection, EndDoc over one drawing world, for a printer or an SVG picture. The base class keeps
 * the open flags, the clip and the margins. A derived BeginDoc creates canvas and world first and
 * calls the base last; a derived EndDoc calls the base first, then releases the world before the
 * canvas. The printer path paints straight onto a QPrinter. The picture path records the document
 * and its sections as separate SVG texts, which EndDoc merges and hands to the clipboard, a file
 * or nobody.
 */
#include "VGLExprt.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// A * B / C computed in double and rounded to nearest, halves away from zero. A zero or negative C
// gives 0, so an unknown resolution yields empty sizes instead of a division by zero.
std::int32_t MulDivRound(std::int64_t A, std::int64_t B, std::int64_t C) {
  if (C <= 0) return 0;
  return static_cast<std::int32_t>(std::llround(static_cast<double>(A) * static_cast<double>(B) / static_cast<double>(C)));
}

// Rectangles that do not meet give an empty one, not an inverted one: 0..10 and 20..30 first give
// Left 20 and Right 10, then Right is raised to 20.
TRect Intersect(const TRect& A, const TRect& B) {
  const TRect a = NormalizeRect(A), b = NormalizeRect(B);
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// A length in hundredths of a millimetre as the picture header writes it: "160mm", "160.5mm".
QString MillimetreText(std::int32_t Hundredths) {
  // The fixed two decimals guarantee a point, which stops the removal of zeros: 10000 becomes
  // "100.00", then "100." and "100", and does not shrink to "1".
  QString s = QString::number(Hundredths / 100.0, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s + QStringLiteral("mm");
}

// The picture's own size is the document's, to the hundredth of a millimetre: the generator
// derives it from the pixel size, which has lost the fraction of a pixel. The sections' clip paths
// need the full profile of the format, not the tiny one the generator declares.
QByteArray RewriteHeader(const QByteArray& Svg, std::int32_t WidthHundredths, std::int32_t HeightHundredths) {
  const qsizetype start = Svg.indexOf("<svg");
  if (start < 0) return Svg;
  const qsizetype end = Svg.indexOf('>', start);
  if (end < 0) return Svg;
  // Just the root tag is edited, without its '>', which comes back with the tail below. Width and
  // height attributes of the drawn elements stay untouched.
  QString tag = QString::fromUtf8(Svg.mid(start, end - start));
  // The leading \s keeps the pattern from matching inside a longer attribute name such as
  // stroke-width.
  static const QRegularExpression width(QStringLiteral(R"re(\swidth="[^"]*")re"));
  static const QRegularExpression height(QStringLiteral(R"re(\sheight="[^"]*")re"));
  static const QRegularExpression version(QStringLiteral(R"re(\sversion="[^"]*")re"));
  static const QRegularExpression profile(QStringLiteral(R"re(\sbaseProfile="[^"]*")re"));
  tag.replace(width, QStringLiteral(R"re( width="%1")re").arg(MillimetreText(WidthHundredths)));
  tag.replace(height, QStringLiteral(R"re( height="%1")re").arg(MillimetreText(HeightHundredths)));
  tag.replace(version, QStringLiteral(R"re( version="1.1")re"));
  tag.remove(profile);
  return Svg.left(start) + tag.toUtf8() + Svg.mid(end);
}

// What a whole picture draws: everything between its root element's tags, with its names made
// unique by Prefix so that several pictures can live in one.
QByteArray PictureBody(const QByteArray& Svg, const QString& Prefix) {
  const qsizetype start = Svg.indexOf("<svg");
  const qsizetype open = start < 0 ? -1 : Svg.indexOf('>', start);
  const qsizetype close = Svg.lastIndexOf("</svg>");
  // Text without a complete root element contributes nothing.
  if (open < 0 || close < open) return QByteArray();
  QString body = QString::fromUtf8(Svg.mid(open + 1, close - open - 1));
  // An id and both ways of referring to it, url(#...) and href="#...", must get the same prefix,
  // or a reference would miss its target or find one in another section. With "section2-", id="a"
  // becomes id="section2-a" and url(#a) becomes url(#section2-a).
  static const QRegularExpression id(QStringLiteral(R"re(\bid="([^"]*)")re"));
  static const QRegularExpression url(QStringLiteral(R"re(url\(#([^)]*)\))re"));
  static const QRegularExpression href(QStringLiteral(R"re(href="#([^"]*)")re"));
  // The header comment belongs to the document, not to each of its sections.
  static const QRegularExpression comment(QStringLiteral(R"re(<(title|desc)>[^<]*</\1>\s*)re"));
  body.remove(comment);
  body.replace(id, QStringLiteral(R"re(id="%1\1")re").arg(Prefix));
  body.replace(url, QStringLiteral(R"re(url(#%1\1))re").arg(Prefix));
  body.replace(href, QStringLiteral(R"re(href="#%1\1")re").arg(Prefix));
  return body.toUtf8();
}

// The sections go after what the document itself drew, each inside its clip.
QByteArray WithSections(QByteArray Svg, const std::vector<QByteArray>& Bodies, const std::vector<TRect>& Clips) {
  // Clips must hold an entry for every body. Svg is taken by value, so the caller's document stays
  // without sections, which EndDoc relies on when it draws the raster afterwards.
  QByteArray parts;
  for (std::size_t i = 0; i < Bodies.size(); ++i) {
    // Clips are in device pixels, the same units as the view box, so they go into the picture
    // unscaled.
    const TRect c = NormalizeRect(Clips[i]);
    const QString id = QStringLiteral("section%1-clip").arg(i + 1);
    parts += QStringLiteral(R"re(<defs><clipPath id="%1"><rect x="%2" y="%3" width="%4" height="%5"/></clipPath></defs>)re")
                 .arg(id)
                 .arg(c.Left)
                 .arg(c.Top)
                 .arg(c.Right - c.Left)
                 .arg(c.Bottom - c.Top)
                 .toUtf8();
    parts += QStringLiteral("\n<g clip-path=\"url(#%1)\">").arg(id).toUtf8();
    parts += Bodies[i];
    parts += "</g>\n";
  }
  // SVG paints in document order, so inserting before the last closing tag puts the sections on
  // top of the document's own drawing.
  const qsizetype close = Svg.lastIndexOf("</svg>");
  if (close < 0) return Svg + parts;
  return Svg.insert(close, parts);
}

// The picture drawn on white at Dpi pixels per inch, as programs that take no vector picture
// paste it: the document's own drawing, then each section cut to its clip. Very large pages are
// drawn at a lower resolution rather than not at all.
QImage RenderPicture(const QByteArray& Doc, const std::vector<QByteArray>& Sections, const std::vector<TRect>& Clips,
                     QSize Device, std::int32_t WidthHundredths, std::int32_t HeightHundredths, double Dpi) {
  constexpr double kMaxPixels = 64.0 * 1024 * 1024;
  // There are 2540 hundredths of a millimetre in an inch.
  double w = std::max(1.0, WidthHundredths * Dpi / 2540.0);
  double h = std::max(1.0, HeightHundredths * Dpi / 2540.0);
  if (w * h > kMaxPixels) {
    // The square root spreads the reduction over both sides, and Dpi shrinks with them so that the
    // stored physical size stays right. A page of 2 m by 2 m at 300 is 23622 pixels square; f is
    // about 0.347, which gives 8192 pixels square at about 104 per inch.
    const double f = std::sqrt(kMaxPixels / (w * h));
    w *= f, h *= f, Dpi *= f;
  }
  QImage image(std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h))),
               QImage::Format_RGB32);
  // The image is null when its memory could not be allocated; the caller then leaves the raster
  // out.
  if (image.isNull()) return image;
  // A new QImage holds undefined pixels, so the background has to be filled before anything is
  // drawn.
  image.fill(Qt::white);
  const int dpm = static_cast<int>(std::lround(Dpi / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  QPainter painter(&image);
  QSvgRenderer(Doc).render(&painter);
  // From device pixels of the export to pixels of this image. A page 9921 pixels wide drawn 2480
  // wide gives a scale of about 0.25 for the clips.
  const double sx = image.width() / static_cast<double>(std::max(1, Device.width()));
  const double sy = image.height() / static_cast<double>(std::max(1, Device.height()));
  for (std::size_t i = 0; i < Sections.size(); ++i) {
    const TRect c = NormalizeRect(Clips[i]);
    // setClipRect replaces the previous clip, so a section is not also cut by the one before it.
    // Every section picture has the document's full size, so it renders over the whole image and
    // lands in place.
    painter.setClipRect(QRectF(c.Left * sx, c.Top * sy, (c.Right - c.Left) * sx, (c.Bottom - c.Top) * sy));
    QSvgRenderer(Sections[i]).render(&painter);
  }
  return image;
}

}  // namespace

TExportInfo ParseExportTarget(const std::string& Target) {
  TExportInfo Result;
  if (Target.empty()) return Result;
  // Testing for a single character first also guarantees that Target[1] exists in the next branch.
  if (Target.size() == 1 || Target[0] != '\0') {
    Result.Kind = ekFile;
    Result.FileName = Target;
  } else if (Target[1] == '\1') {
    Result.Kind = ekClipboard;
  }
  return Result;
}

// The explicit length is needed: built from a plain C string, the text would end at its leading
// zero and come out empty, which is no target.
std::string ClipboardTarget() { return std::string("\0\1", 2); }

// ---------------------------------------------------------------------------------------------
// TVGLExport

TVGLExport::TVGLExport(QObject* Owner) : QObject(Owner) {}

TVGLExport::~TVGLExport() = default;

// ClassName is virtual, so the text names the exporter in use, as in "TCustomVGLPrint.BeginDoc:
// Internal error".
void TVGLExport::RaiseBracketError(const char* Operation) const {
  throw EVGLException(std::string(ClassName()) + "." + Operation + ": Internal error");
}

// Called from the derived destructors, while their EndSection and EndDoc overrides can still be
// reached. The two try blocks are separate so that a section that fails to end does not keep the
// document from being closed.
void TVGLExport::CloseQuietly() noexcept {
  try {
    if (inSection_) EndSection();
  } catch (...) {
  }
  try {
    if (inDoc_) EndDoc();
  } catch (...) {
  }
}

void TVGLExport::DrawFrameRect(const TRect& R) {
  if (!world_) return;
  QPainter& p = world_->Canvas().Painter();
  // Pen, brush and clipping are restored at the end, so a frame leaves the section's clip in force
  // for what is drawn next.
  p.save();
  // The outline's right and bottom strokes lie on the last device pixels of a section, right at
  // the edge of the section's clip: a raster of a coarser resolution (a printer, a PDF viewer)
  // puts them in a pixel that is mostly outside that clip and drops them. The outline lies within
  // the rectangle and needs no clip.
  p.setClipping(false);
  QPen pen(Qt::black);
  pen.setWidth(1);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // The outline lies inside the rectangle, whose right and bottom edges are outside it.
  const TRect n = NormalizeRect(R);
  // A one-pixel outline covers one pixel more than the width given to drawRect: for 0..100 the
  // width passed is 99 and the strokes fall on columns 0 and 99. An empty rectangle draws nothing.
  if (n.Right > n.Left && n.Bottom > n.Top) p.drawRect(n.Left, n.Top, n.Right - n.Left - 1, n.Bottom - n.Top - 1);
  p.restore();
}

// A derived class must have created world_ by now, because without a world the frame is silently
// skipped.
void TVGLExport::BeginDoc(const TRect& Rect, const std::string&, bool DrawFrame) {
  if (inDoc_) RaiseBracketError("BeginDoc");
  inDoc_ = true;
  docRect_ = Rect;
  TRect Device{};
  DocRectToDevice(Rect, Device);
  if (DrawFrame) DrawFrameRect(Device);
}

void TVGLExport::EndDoc() {
  // EndSection is virtual and needs the world, so derived classes call this before they release
  // theirs.
  if (inSection_) EndSection();
  if (!inDoc_) RaiseBracketError("EndDoc");
  inDoc_ = false;
  docRect_ = TRect{0, 0, 0, 0};
}

// Works only inside a document, since docRect_ is zeroed outside one. A section at 100..900 in a
// document 0..600 wide is clipped to 100..600.
TRect TVGLExport::SectionClip(const TRect& Rect) {
  TRect Section{}, Doc{};
  SectionRectToDevice(Rect, Section);
  DocRectToDevice(docRect_, Doc);
  return Intersect(Section, Doc);
}

void TVGLExport::BeginSection(const TRect& Rect, const TUnitsRect& Margins, bool DrawFrame) {
  // Outside a document there is no world to draw a section on.
  if (inSection_ || !inDoc_ || !world_) RaiseBracketError("BeginSection");
  TRect Section{};
  SectionRectToDevice(Rect, Section);
  world_->BeginDraw(kEmptyXYRect, dtDirect);
  // Set once BeginDraw has returned, so a BeginDraw that throws leaves no section marked as open.
  inSection_ = true;
  const TGDIRegion Clip(CreateRectRegion(SectionClip(Rect)));
  world_->SelectClipRegion(&Clip);
  // The frame starts one pixel inside the left and top edges: a section at 100..200 gets its
  // strokes on columns 101 and 199.
  if (DrawFrame) DrawFrameRect(TRect{Section.Left + 1, Section.Top + 1, Section.Right, Section.Bottom});
  double Factor = PaperFactor(Margins.Units);
  // The size of a pixel depends on the device, so its factor comes from the resolution: at 1200
  // per inch a pixel is 25.4 / 1200, about 0.021 mm. A zero resolution gives zero margins.
  if (Margins.Units == unPixels) {
    std::int32_t X = 0, Y = 0;
    GetResolution(X, Y);
    Factor = X > 0 ? 25.4 / X : 0;
  }
  const TXYRect& M = Margins.Rect;
  // The whole section is passed, not its clip, so a section that overhangs the document is cut off
  // at the edge rather than squeezed into the visible part.
  world_->SetDeviceRect(NormalizeRect(Section), TXYRect{M.X1 * Factor, M.Y1 * Factor, M.X2 * Factor, M.Y2 * Factor});
}

void TVGLExport::EndSection() {
  if (!inSection_) RaiseBracketError("EndSection");
  // Cleared before EndDraw, so that if EndDraw throws, a later EndDoc does not try to end the same
  // section again.
  inSection_ = false;
  if (world_) world_->EndDraw(dtDirect);
}

void TVGLExport::BeginSectionWithMargin(const TRect& Rect, std::int32_t Margin, bool DrawFrame) {
  // Hundredths to millimetres: 250 becomes 2.5. BeginSection is virtual, so the picture exporter's
  // own version runs from here too.
  const double mm = Margin / 100.0;
  BeginSection(Rect, UnitsRect(TXYRect{mm, mm, mm, mm}, unMM), DrawFrame);
}

void TVGLExport::DrawSchema(TCustomStaticSchema* Schema) {
  if (!inSection_) RaiseBracketError("DrawSchema");
  if (!Schema) return;
  // InitializeWorld comes first because it sets up the mapping from which GetDrawWorldRect is read
  // for the layers.
  Schema->InitializeWorld(world_.get());
  Schema->PrintLayers(world_.get(), world_->GetDrawWorldRect(), true, true);
}

void TVGLExport::DrawPainter(IVGLExportPainter* Painter, com::IUnknown* A, com::IUnknown* B, com::IUnknown* C, com::IUnknown* D,
                             std::int32_t E, std::int32_t F, std::int32_t G, std::int32_t H) {
  if (!inSection_) RaiseBracketError("DrawPainter");
  if (!Painter) return;
  const TRect P = world_->WorldRectToPixels(world_->GetWorldRect());
  TCanvas* Canvas = &world_->Canvas();
  // OleCheck throws on a failure status and the remaining calls are skipped, Finish included, so a
  // painter cannot count on Finish after one of its own steps has failed.
  com::OleCheck(Painter->Prepare(Canvas, P.Right - P.Left, P.Bottom - P.Top));
  com::OleCheck(Painter->SetParams(A, B, C, D, E, F, G, H));
  com::OleCheck(Painter->Draw(Canvas, P.Left, P.Top, P.Left, P.Top, P.Right, P.Bottom));
  com::OleCheck(Painter->Finish());
}

// Scales without moving the origin: 300 pixels at 600 per inch are 1270, that is 12.7 mm.
TPoint TVGLExport::DeviceToPaper(TPoint P) {
  std::int32_t X = 0, Y = 0;
  GetResolution(X, Y);
  return TPoint{MulDivRound(P.X, 2540, X), MulDivRound(P.Y, 2540, Y)};
}

// Lengths below half a pixel vanish: 1 hundredth at 600 per inch is 0.24 pixel and becomes 0.
// Going to the device and back is therefore not exact.
TPoint TVGLExport::PaperToDevice(TPoint P) {
  std::int32_t X = 0, Y = 0;
  GetResolution(X, Y);
  return TPoint{MulDivRound(P.X, X, 2540), MulDivRound(P.Y, Y, 2540)};
}

// ---------------------------------------------------------------------------------------------
// TCustomVGLPrint

QPrinter& ApplicationPrinter() {
  // Lives as long as the process: print set-ups keep referring to it.
  static QPrinter* const printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

TCustomVGLPrint::TCustomVGLPrint(QObject* Owner) : TVGLExport(Owner) {}

// Closing has to happen here: by the time the base destructor runs, canvas_ is gone and EndDoc
// would be the base version.
TCustomVGLPrint::~TCustomVGLPrint() { CloseQuietly(); }

QPrinter& TCustomVGLPrint::Printer() const { return printer_ ? *printer_ : ApplicationPrinter(); }

// Refused while a document is open because resolution and margins are read from Printer() at every
// conversion, while the canvas keeps painting on the printer it was opened for.
void TCustomVGLPrint::SetPrinter(QPrinter* Value) {
  if (InDoc()) RaiseBracketError("SetPrinter");
  printer_ = Value;
}

void TCustomVGLPrint::GetResolution(std::int32_t& X, std::int32_t& Y) {
  X = Printer().logicalDpiX();
  Y = Printer().logicalDpiY();
}

TRect TCustomVGLPrint::GetPaperRect() {
  QPrinter& p = Printer();
  const QRect full = p.pageLayout().fullRectPixels(p.resolution());
  const TPoint size = DeviceToPaper(TPoint{full.width(), full.height()});
  return TRect{0, 0, size.X, size.Y};
}

// All four values are margin widths, so Right and Bottom are not coordinates. With a page 21000
// wide, an offset of 500 and 20000 printable, the right margin is 21000 - 20500 = 500.
TRect TCustomVGLPrint::GetPrintMargins() {
  QPrinter& p = Printer();
  const QRect full = p.pageLayout().fullRectPixels(p.resolution());
  const QRect paint = p.pageLayout().paintRectPixels(p.resolution());
  const TPoint physical = DeviceToPaper(TPoint{full.width(), full.height()});
  const TPoint offset = DeviceToPaper(TPoint{paint.left() - full.left(), paint.top() - full.top()});
  const TPoint printable = DeviceToPaper(TPoint{paint.width(), paint.height()});
  return TRect{offset.X, offset.Y, physical.X - (offset.X + printable.X), physical.Y - (offset.Y + printable.Y)};
}

// Page positions are shifted by the margins because device zero is the printable corner. With a
// left margin of 500, page position 500 maps to 0 and position 0 maps to -118 at 600 per inch.
void TCustomVGLPrint::DocRectToDevice(const TRect& Rect, TRect& DeviceRect) {
  const TRect M = GetPrintMargins();
  const TPoint a = PaperToDevice(TPoint{Rect.Left - M.Left, Rect.Top - M.Top});
  const TPoint b = PaperToDevice(TPoint{Rect.Right - M.Left, Rect.Bottom - M.Top});
  DeviceRect = TRect{a.X, a.Y, b.X, b.Y};
}

void TCustomVGLPrint::SectionRectToDevice(const TRect& Rect, TRect& DeviceRect) {
  const TRect M = GetPrintMargins();
  const TRect Doc = DocRect();
  // Section coordinates count from the document's corner, so the document's position is added.
  // With the document at 2000, a margin of 500 and a section at 1000, the edge lies at 2500, pixel
  // 591 at 600 per inch.
  const std::int32_t dx = Doc.Left - M.Left, dy = Doc.Top - M.Top;
  // Both corners are converted as positions, not as corner plus size, so two sections that share
  // an edge on paper share it in pixels as well.
  const TPoint a = PaperToDevice(TPoint{Rect.Left + dx, Rect.Top + dy});
  const TPoint b = PaperToDevice(TPoint{Rect.Right + dx, Rect.Bottom + dy});
  DeviceRect = TRect{a.X, a.Y, b.X, b.Y};
}

void TCustomVGLPrint::BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame) {
  // A second document must leave the open one as it is.
  if (InDoc()) RaiseBracketError("BeginDoc");
  QPrinter& p = Printer();
  // The name has to be set before the canvas starts painting, since that is what opens the print
  // job.
  p.setDocName(QString::fromStdString(Title));
  auto canvas = std::make_unique<TCanvas>(static_cast<QPaintDevice*>(&p));
  // The canvas stays local until its painter is known to be active, so a printer that cannot start
  // leaves the exporter closed and its members unchanged.
  if (!canvas->Painter().isActive()) throw Exception("Tisk na tiskárně se nepodařilo zahájit.");
  canvas_ = std::move(canvas);
  world_ = std::make_unique<TDrawWorld>(canvas_.get(), nullptr, TDeviceParams{1, 0, 0});
  TVGLExport::BeginDoc(Rect, Title, DrawFrame);
}

void TCustomVGLPrint::EndDoc() {
  // Throws before anything is released if no document is open. The world goes before the canvas
  // because it was given a plain pointer to it.
  TVGLExport::EndDoc();
  world_.reset();
  canvas_.reset();  // ends the painter: the printer finishes the job
}

// ---------------------------------------------------------------------------------------------
// TCustomVGLWinMetafileExport

TCustomVGLWinMetafileExport::TPictureOutput::TPictureOutput() = default;
// Buffer and generator live on the heap, so moving the structure leaves valid the addresses that
// the generator and the canvas were given in OpenOutput.
TCustomVGLWinMetafileExport::TPictureOutput::TPictureOutput(TPictureOutput&&) noexcept = default;
TCustomVGLWinMetafileExport::TPictureOutput& TCustomVGLWinMetafileExport::TPictureOutput::operator=(
    TPictureOutput&&) noexcept = default;
TCustomVGLWinMetafileExport::TPictureOutput::~TPictureOutput() {
  // The painter goes before its generator, and the generator before its buffer.
  Canvas.reset();
  Generator.reset();
}

QByteArray TCustomVGLWinMetafileExport::TPictureOutput::Finish() {
  Canvas.reset();  // ends the painter: the generator writes the whole picture
  Generator.reset();
  // The bytes are read after the generator has finished and stay valid once the buffer is gone. An
  // output that was never opened, or is already finished, answers an empty array.
  QByteArray Result = Buffer ? Buffer->data() : QByteArray();
  Buffer.reset();
  return Result;
}

TCustomVGLWinMetafileExport::TCustomVGLWinMetafileExport(QObject* Owner) : TVGLExport(Owner) {
  resolution_.SetPoint(TPoint{1200, 1200});
  // One resolution for both axes: a picture has a single one.
  resolution_.OnChange = [this](TRecordClass&) {
    const TPoint p = resolution_.Point();
    // 600 by 1200 becomes 1200 by 1200. The test for unequal axes also ends the recursion should
    // SetPoint call this handler again.
    if (p.X != p.Y) resolution_.SetPoint(TPoint{std::max(p.X, p.Y), std::max(p.X, p.Y)});
  };
}

// A document still open here goes through the full EndDoc, so its picture is still delivered to
// the target.
TCustomVGLWinMetafileExport::~TCustomVGLWinMetafileExport() { CloseQuietly(); }

void TCustomVGLWinMetafileExport::GetResolution(std::int32_t& X, std::int32_t& Y) {
  X = resolution_.X();
  Y = resolution_.Y();
}

// The document's position is dropped, as the picture starts at its corner. A width of 16050 at
// 1200 per inch is 7582.7, so 7583 pixels.
void TCustomVGLWinMetafileExport::DocRectToDevice(const TRect& Rect, TRect& DeviceRect) {
  const TPoint size = PaperToDevice(TPoint{Rect.Right - Rect.Left, Rect.Bottom - Rect.Top});
  DeviceRect = TRect{0, 0, size.X, size.Y};
}

// Sections already count from the document's corner, which is pixel (0, 0) here, so no offset is
// added.
void TCustomVGLWinMetafileExport::SectionRectToDevice(const TRect& Rect, TRect& DeviceRect) {
  const TPoint a = PaperToDevice(TPoint{Rect.Left, Rect.Top});
  const TPoint b = PaperToDevice(TPoint{Rect.Right, Rect.Bottom});
  DeviceRect = TRect{a.X, a.Y, b.X, b.Y};
}

void TCustomVGLWinMetafileExport::SetEnhanced(std::int32_t Kind) {
  if (Kind == 0) enhanced_ = false;
  else if (Kind == 1) enhanced_ = true;
}

TCustomVGLWinMetafileExport::TPictureOutput TCustomVGLWinMetafileExport::OpenOutput(const std::string& Title,
                                                                                 const std::string& Text) {
  TPictureOutput out;
  out.Buffer = std::make_unique<QBuffer>();
  out.Buffer->open(QIODevice::WriteOnly);
  out.Generator = std::make_unique<QSvgGenerator>();
  out.Generator->setOutputDevice(out.Buffer.get());
  // The document and its sections share this size and view box, which is why a section's
  // coordinates fit the document's picture unchanged.
  out.Generator->setSize(deviceSize_);
  out.Generator->setViewBox(QRect(QPoint(0, 0), deviceSize_));
  out.Generator->setResolution(std::max(1, resolution_.X()));
  // The header comment of the picture: who made it and what it shows (the generator would name
  // itself otherwise).
  out.Generator->setTitle(QString::fromStdString(Title));
  out.Generator->setDescription(QString::fromStdString(Text));
  // Creating the canvas starts the painting, and QSvgGenerator takes no new size, view box or
  // device after that, so this step comes last.
  out.Canvas = std::make_unique<TCanvas>(static_cast<QPaintDevice*>(out.Generator.get()));
  return out;
}

void TCustomVGLWinMetafileExport::BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame) {
  // A second document must leave the open one as it is.
  if (InDoc()) RaiseBracketError("BeginDoc");
  const TRect n = NormalizeRect(Rect);
  mmWidth_ = n.Right - n.Left;
  mmHeight_ = n.Bottom - n.Top;
  target_ = Title;
  TRect device{};
  DocRectToDevice(n, device);
  // At least one pixel each way, so that an empty document still gives a valid picture. OpenOutput
  // reads this size, so it must be set first.
  deviceSize_ = QSize(std::max(1, device.Right), std::max(1, device.Bottom));
  sections_.clear();
  doc_ = OpenOutput(CreatedBy, Description);
  world_ = std::make_unique<TDrawWorld>(doc_.Canvas.get(), nullptr, TDeviceParams{3, resolution_.X(), resolution_.Y()});
  TVGLExport::BeginDoc(n, Title, DrawFrame);
}

void TCustomVGLWinMetafileExport::BeginSection(const TRect& Rect, const TUnitsRect& Margins, bool DrawFrame) {
  // Checked here as well as in the base, so that a refused call does not replace the output of the
  // section already open.
  if (InSection() || !InDoc() || !world_) RaiseBracketError("BeginSection");
  section_ = OpenOutput("", "");
  sectionClip_ = SectionClip(Rect);
  // Attached before the base call, which starts drawing, sets the clip and may draw the frame: all
  // of that belongs in the section's own picture.
  world_->AttachCanvas(section_.Canvas.get());
  try {
    TVGLExport::BeginSection(Rect, Margins, DrawFrame);
  } catch (...) {
    world_->DetachCanvas();
    section_ = TPictureOutput();
    throw;
  }
}

void TCustomVGLWinMetafileExport::EndSection() {
  TVGLExport::EndSection();
  // Detached after the base has ended the drawing on this canvas and before Finish destroys it, so
  // the world is not left with a dead canvas.
  world_->DetachCanvas();
  sections_.push_back(TSectionPicture{section_.Finish(), sectionClip_});
}

void TCustomVGLWinMetafileExport::EndDoc() {
  // Ends a section still open, which adds its picture to sections_ before they are collected
  // below.
  TVGLExport::EndDoc();
  world_.reset();
  const QByteArray doc = doc_.Finish();
  std::vector<QByteArray> bodies, pictures;
  std::vector<TRect> clips;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // Bodies with prefixed names go into the merged SVG; the raster needs the sections as complete
    // SVG documents, so both forms are kept.
    bodies.push_back(PictureBody(sections_[i].Svg, QStringLiteral("section%1-").arg(i + 1)));
    pictures.push_back(sections_[i].Svg);
    clips.push_back(sections_[i].Clip);
  }
  sections_.clear();
  picture_.Svg = RewriteHeader(WithSections(doc, bodies, clips), mmWidth_, mmHeight_);
  // Rounded to whole millimetres, halves up: 16050 gives 161. The exact size is in the SVG header.
  picture_.Millimeters = TPoint{MulDivRound(mmWidth_, 1, 100), MulDivRound(mmHeight_, 1, 100)};
  picture_.Device = TPoint{MulDivRound(resolution_.X(), mmWidth_, 2540), MulDivRound(resolution_.Y(), mmHeight_, 2540)};
  const std::int32_t width = mmWidth_, height = mmHeight_;
  // The document is closed and picture_ filled before delivery, so if the clipboard or the file
  // fails, the exception leaves the picture available and a new document can be opened.
  mmWidth_ = mmHeight_ = 0;

  const TExportInfo info = ParseExportTarget(target_);
  if (info.Kind == ekClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw Exception("Schránka není k dispozici.");
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("image/svg+xml"), picture_.Svg);
    // Drawn from the separate pictures, not the merged SVG, because Qt's SVG renderer follows the
    // Tiny profile, which has no clip paths; the painter does the clipping instead.
    const QImage image = RenderPicture(doc, pictures, clips, deviceSize_, width, height, 300);
    if (!image.isNull()) {
      QByteArray png;
      QBuffer pngOut(&png);
      pngOut.open(QIODevice::WriteOnly);
      image.save(&pngOut, "PNG");
      mime->setData(QStringLiteral("image/png"), png);
    }
    // The clipboard takes ownership of the data, hence the release.
    clipboard->setMimeData(mime.release());
  } else if (info.Kind == ekFile) {
    // Written beside the target and renamed over it: a failed save leaves the old file whole.
    QSaveFile file(QString::fromStdString(info.FileName));
    // The tests run in order and stop at the first failure. Without a successful commit, QSaveFile
    // discards what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(picture_.Svg) != picture_.Svg.size() || !file.commit())
      throw EFCreateError("Nelze vytvořit soubor \"" + info.FileName + "\". " + file.errorString().toStdString());
  }
}

}  // namespace velt
