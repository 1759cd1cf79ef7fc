/*
 * Draws a three-dimensional schema into an off-screen image and delivers the image to a printer, a
 * BMP file or the clipboard. A caller opens a document, opens a section, renders into it, closes
 * the section and closes the document; the flags started_ and sectionOpen_ enforce that order. The
 * derived classes create target_ and world_ before they call the base BeginDocument, and deliver
 * target_ after the base EndDocument. Rectangles come in as hundredths of a millimetre and become
 * pixels through GetResolution, so a change of resolution changes every later conversion.
 */
#include "Schema3DExport.h"

#include "FClasses.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPrinter>

#include <GL/gl.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velt::scene3d {

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t NearestEven(double V) { return static_cast<std::int32_t>(std::nearbyint(V)); }

// Takes the smaller of half the physical memory and 0.4 of what is available, then applies the
// cap. With 40000000 bytes available on a large machine the result is 16000000, or 4194304 when
// SmallBudget is set.
std::int64_t RenderBudget(double TotalPhysical, double AvailablePhysicalAndSwap, bool SmallBudget) {
  const std::int64_t B = std::min<std::int64_t>(std::llround(TotalPhysical * 0.5), std::llround(AvailablePhysicalAndSwap * 0.4));
  return std::min<std::int64_t>(B, SmallBudget ? 4194304 : 33292288);
}

std::int64_t RenderBudget(bool SmallBudget) {
  struct sysinfo I {};
  // If the system can't report its memory, the cap alone serves as the budget.
  if (sysinfo(&I) != 0) return SmallBudget ? 4194304 : 33292288;
  const double Unit = I.mem_unit ? I.mem_unit : 1;
  return RenderBudget(double(I.totalram) * Unit, (double(I.freeram) + double(I.freeswap)) * Unit, SmallBudget);
}

// Returns the requested scale when the bitmap fits into Budget, otherwise shrinks both sides by
// the same factor.
TRenderTarget PlanRenderTarget(std::int32_t W, std::int32_t H, std::int32_t Bits, std::int64_t Budget, double Scale) {
  TRenderTarget T;
  T.Scale = Scale, T.BitsPerPixel = Bits;
  const auto Needed = [&](double S) {
    // Rows are padded to whole 32-bit words: 10 pixels of 24 bits are 240 bits, so 8 words or 32
    // bytes.
    return double(std::trunc(H * S)) * 4 * ((std::int64_t(std::trunc(W * S)) * Bits + 31) / 32);
  };
  const double N = Needed(T.Scale);
  if (N > double(Budget)) {
    if (Budget < 65536) RaiseInternalError(kExportUnit, 8, "Nedostatek paměti pro paměťovou bitmapu");
    // Bytes grow with the square of the scale, hence the root. 4000 by 4000 pixels at 24 bits need
    // 48000000 bytes; a budget of 33292288 gives a factor of about 0.8328 and a bitmap of 3331 by
    // 3331.
    T.Scale *= std::sqrt(double(Budget) / N);
  }
  T.Width = static_cast<std::int32_t>(std::trunc(W * T.Scale));
  T.Height = static_cast<std::int32_t>(std::trunc(H * T.Scale));
  return T;
}

// ---- Base ----

TSchema3DExport::~TSchema3DExport() = default;

// The derived destructors call this while their own overrides of EndDocument still exist; from the
// base destructor the virtual call would no longer reach them. A document left open is therefore
// still delivered, unless failed_ is set.
void TSchema3DExport::CloseAll() {
  try {
    if (sectionOpen_) EndSection();
    if (started_) EndDocument();
  } catch (...) {
    // A destructor closes what it can.
  }
}

// An inch is 2540 hundredths of a millimetre, so 600 pixels at 300 dots per inch become 5080.
TPoint TSchema3DExport::DeviceToHundredths(TPoint P) {
  const TPoint R = GetResolution();
  return {NearestEven(double(P.X) / R.X * 2540), NearestEven(double(P.Y) / R.Y * 2540)};
}

TPoint TSchema3DExport::HundredthsToDevice(TPoint P) {
  const TPoint R = GetResolution();
  return {NearestEven(double(R.X) * P.X / 2540), NearestEven(double(R.Y) * P.Y / 2540)};
}

void TSchema3DExport::FrameRect(const TRect& D) {
  QPainter P(&target_);
  P.setPen(QPen(Qt::black, 1));
  P.setBrush(Qt::NoBrush);
  P.drawRect(QRect(QPoint(D.Left, D.Top), QPoint(D.Right - 1, D.Bottom - 1)));
}

void TSchema3DExport::BeginDocument(const TRect& PageRect, const std::string&, bool DrawFrame) {
  if (started_) RaiseInternalError(kExportUnit, 1);
  // Set before the context check, so that after a failure there EndDocument can still run and
  // clear the state.
  started_ = true;
  pageRect_ = PageRect;
  target_.fill(Qt::white);
  if (!world_ || !world_->GetContext())
    RaiseInternalError(kExportUnit, 2, std::string("Chyba při vytváření renderovacího kontextu (") +
                                           std::to_string(glGetError()) + ")");
  if (DrawFrame) FrameRect(PageToDevice(PageRect));
}

void TSchema3DExport::EndDocument() {
  if (sectionOpen_) EndSection();
  if (!started_) RaiseInternalError(kExportUnit, 3);
  if (world_) world_->FinishFrame();
  started_ = false;
  pageRect_ = {0, 0, 0, 0};
}

void TSchema3DExport::BeginSection(const TRect& SectionRect, const TRect& Margins, bool DrawFrame) {
  if (sectionOpen_) RaiseInternalError(kExportUnit, 4);
  sectionOpen_ = true;
  section_ = SectionToDevice(SectionRect);
  if (DrawFrame) FrameRect(section_);
  world_->SetViewport(section_, Margins, windowHeight_);
}

void TSchema3DExport::EndSection() {
  if (!sectionOpen_) RaiseInternalError(kExportUnit, 5);
  sectionOpen_ = false;
}

// Needs an open document and section, since it draws through world_ with the viewport that
// BeginSection set.
void TSchema3DExport::RenderSchema(TAbstractSchema3D& Schema) {
  TWorld3D& W = *world_;
  // The handler keeps a reference to Schema and stays installed after the return, so Schema must
  // outlive any selection drawing by this world.
  W.OnDrawSelect = [&Schema](TWorld3D& World, TDrawSelectInfo& Info) { Schema.DrawSelect(World, Info); };
  W.SetBox(Schema.GetSchemaRange(&W));
  Schema.InitializeWorld(W);
  // A failed MakeCurrent is accepted when the context is already the current one. Otherwise
  // nothing is drawn and the caller isn't told.
  if (!W.MakeCurrent() && QOpenGLContext::currentContext() != W.GetContext()) return;
  {
    // The inner block destroys the framebuffer object before DoneCurrent, because releasing it
    // needs the context to be current.
    QOpenGLFramebufferObject Fbo(target_.size(), QOpenGLFramebufferObject::CombinedDepthStencil);
    if (Fbo.bind()) {
      W.ClearBuffers(0xFFFFFF);
      const TRect Bounds = W.Bounds();
      W.BeginPaint(dtOpenGL);
      Schema.PrintLayers(W, Bounds);
      W.EndPaint(dtOpenGL);
      glFinish();
      const QImage Frame = Fbo.toImage();
      Fbo.release();
      // Only the section's rectangle: other sections of the page stay.
      QPainter P(&target_);
      // The frame's alpha is whatever the colours carried: the pixels are taken as they are.
      P.setCompositionMode(QPainter::CompositionMode_Source);
      const QRect R(QPoint(Bounds.Left, Bounds.Top), QPoint(Bounds.Right, Bounds.Bottom));
      P.drawImage(R.topLeft(), Frame, R);
    }
  }
  W.DoneCurrent();
}

// ---- Printer ----

TCustomSchema3DPrint::TCustomSchema3DPrint(QPrinter* Printer) : printer_(Printer) {}

TCustomSchema3DPrint::~TCustomSchema3DPrint() { CloseAll(); }

// Reports the printer's resolution reduced by scale_: 600 at a scale of 0.5 is 300. The
// conversions thus follow the bitmap while one is in use.
TPoint TCustomSchema3DPrint::GetResolution() {
  const int R = printer_->resolution();
  return {static_cast<std::int32_t>(std::floor(R * scale_)), static_cast<std::int32_t>(std::floor(R * scale_))};
}

TRect TCustomSchema3DPrint::GetPaperRect() {
  const QRectF Paper = printer_->paperRect(QPrinter::DevicePixel);
  const TPoint P = DeviceToHundredths({static_cast<std::int32_t>(std::floor(Paper.width() * scale_)),
                                       static_cast<std::int32_t>(std::floor(Paper.height() * scale_))});
  return {0, 0, P.X, P.Y};
}

// The result holds four margin widths, not the corners of a rectangle. Right and bottom are what
// remains of the paper after the near margin and the printable size.
TRect TCustomSchema3DPrint::GetMarginRect() {
  const QRectF Paper = printer_->paperRect(QPrinter::DevicePixel), Page = printer_->pageRect(QPrinter::DevicePixel);
  const auto Up = [](double X) { return static_cast<std::int32_t>(std::floor(X + 0.9999999999999999)); };
  const TPoint LT = DeviceToHundredths({Up((Page.left() - Paper.left()) * scale_), Up((Page.top() - Paper.top()) * scale_)});
  const TPoint WH = DeviceToHundredths({static_cast<std::int32_t>(std::floor(Page.width() * scale_)),
                                        static_cast<std::int32_t>(std::floor(Page.height() * scale_))});
  const TRect P = GetPaperRect();
  return {LT.X, LT.Y, P.Right - (LT.X + WH.X), P.Bottom - (LT.Y + WH.Y)};
}

// With a bitmap the page starts at 0,0 and just its size counts. Without one the origin is the
// corner of the printable area, so the margins are subtracted: a left edge of 1000 with a margin
// of 400 at 300 dots per inch lands on pixel 71.
TRect TCustomSchema3DPrint::PageToDevice(const TRect& R) {
  if (hasBitmap_) {
    const TPoint P = HundredthsToDevice({R.Right - R.Left, R.Bottom - R.Top});
    return {0, 0, P.X, P.Y};
  }
  const TRect M = GetMarginRect();
  const TPoint A = HundredthsToDevice({R.Left - M.Left, R.Top - M.Top});
  const TPoint B = HundredthsToDevice({R.Right - M.Left, R.Bottom - M.Top});
  return {A.X, A.Y, B.X, B.Y};
}

// Sections are given relative to the page. The bitmap begins at the page corner, but on the
// printer the page's own offset has to be added, which relies on pageRect_ from BeginDocument.
TRect TCustomSchema3DPrint::SectionToDevice(const TRect& R) {
  if (hasBitmap_) {
    const TPoint A = HundredthsToDevice({R.Left, R.Top}), B = HundredthsToDevice({R.Right, R.Bottom});
    return {A.X, A.Y, B.X, B.Y};
  }
  const TRect M = GetMarginRect();
  const TPoint A = HundredthsToDevice({R.Left + pageRect_.Left - M.Left, R.Top + pageRect_.Top - M.Top});
  const TPoint B = HundredthsToDevice({R.Right + pageRect_.Left - M.Left, R.Bottom + pageRect_.Top - M.Top});
  return {A.X, A.Y, B.X, B.Y};
}

void TCustomSchema3DPrint::BeginDocument(const TRect& PageRect, const std::string& Title, bool DrawFrame) {
  if (started_) RaiseInternalError(kExportUnit, 1);
  failed_ = false;
  try {
    if (painter_) painter_.reset();
    printer_->setDocName(QString::fromStdString(Title));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_)) throw Exception("Tiskárna \"" + printer_->printerName().toStdString() + "\" není k dispozici");
    // Back to plain printer coordinates, so that the page is measured at full resolution before
    // the budget is applied.
    scale_ = 1, hasBitmap_ = false;
    const TRect D = PageToDevice(PageRect);
    const TRenderTarget T = PlanRenderTarget(D.Right - D.Left, D.Bottom - D.Top, 24,
                                             RenderBudget(!UsePrinterResolution));
    // Must precede the creation of the world and the base call, which both read the reduced
    // resolution. A page of 4961 by 7016 pixels at 600 dots per inch under a budget of 4194304
    // gets a scale of about 0.2004, a bitmap of 994 by 1406 and a resolution of 120.
    scale_ = T.Scale, hasBitmap_ = true;
    target_ = QImage(std::max(T.Width, 1), std::max(T.Height, 1), QImage::Format_RGB888);
    windowHeight_ = target_.height();
    world_ = std::make_unique<TWorld3D>(&target_, MakeWorldOptions(1, GetResolution(), 24, false));
    TSchema3DExport::BeginDocument(PageRect, Title, DrawFrame);
  } catch (...) {
    failed_ = true;
    // The job is aborted before the painter ends, since ending it normally would finish the print.
    if (painter_ && painter_->isActive()) printer_->abort(), painter_->end();
    painter_.reset();
    throw;
  }
}

void TCustomSchema3DPrint::EndDocument() {
  // Scale and flag return to printer coordinates here, because the finished bitmap is placed on
  // the real page. The target rectangle has to be computed before the base EndDocument, which
  // zeroes pageRect_.
  scale_ = 1;
  const bool Had = hasBitmap_;
  hasBitmap_ = false;
  TRect D = PageToDevice(pageRect_);
  if (Had) {
    // Size and offset are converted separately, so the rounding of the offset can't change the
    // width or height.
    const TPoint Size = HundredthsToDevice({pageRect_.Right - pageRect_.Left, pageRect_.Bottom - pageRect_.Top});
    const TRect M = GetMarginRect();
    const TPoint Off = HundredthsToDevice({pageRect_.Left - M.Left, pageRect_.Top - M.Top});
    D = {Off.X, Off.Y, Off.X + Size.X, Off.Y + Size.Y};
  }
  TSchema3DExport::EndDocument();
  world_.reset();
  if (failed_ || !painter_) {
    if (painter_ && painter_->isActive()) printer_->abort(), painter_->end();
  } else {
    // Stretched over the whole page rectangle, whatever resolution the budget left.
    painter_->drawImage(QRect(QPoint(D.Left, D.Top), QPoint(D.Right - 1, D.Bottom - 1)), target_);
    painter_->end();
  }
  painter_.reset();
  target_ = QImage();
}

// ---- Bitmap ----

TCustomSchema3DBitmapExport::TCustomSchema3DBitmapExport() = default;
TCustomSchema3DBitmapExport::~TCustomSchema3DBitmapExport() { CloseAll(); }

TRect TCustomSchema3DBitmapExport::PageToDevice(const TRect& R) {
  const TPoint P = HundredthsToDevice({R.Right - R.Left, R.Bottom - R.Top});
  return {0, 0, P.X, P.Y};
}

TRect TCustomSchema3DBitmapExport::SectionToDevice(const TRect& R) {
  const TPoint A = HundredthsToDevice({R.Left, R.Top}), B = HundredthsToDevice({R.Right, R.Bottom});
  return {A.X, A.Y, B.X, B.Y};
}

void TCustomSchema3DBitmapExport::BeginDocument(const TRect& PageRect, const std::string& Title, bool DrawFrame) {
  // A document already open stays as it is.
  if (started_) RaiseInternalError(kExportUnit, 1);
  failed_ = false;
  try {
    const TRect D = PageToDevice(PageRect);
    // Rendering uses 24 or 32 bits; the smaller depths are produced by conversion in EndDocument.
    // The minimum of 1 keeps the image from being null for an empty page.
    target_ = QImage(std::max(D.Right, 1), std::max(D.Bottom, 1),
                     bitsPerPixel_ == 32 ? QImage::Format_RGB32 : QImage::Format_RGB888);
    // The document title doubles as the path of the file to write.
    FileName = Title;
    windowHeight_ = target_.height();
    world_ = std::make_unique<TWorld3D>(&target_, MakeWorldOptions(2, Resolution, 24, false));
    TSchema3DExport::BeginDocument(PageRect, Title, DrawFrame);
  } catch (...) {
    failed_ = true;
    throw;
  }
}

namespace {
void PutInt32(QByteArray& B, int Offset, std::int32_t V) {
  // An array too short for the field is left untouched, for instance an empty one.
  if (B.size() >= Offset + 4) std::memcpy(B.data() + Offset, &V, 4);
}
}  // namespace

void TCustomSchema3DBitmapExport::EndDocument() {
  TSchema3DExport::EndDocument();
  world_.reset();
  if (!failed_) {
    QImage Image = target_;
    switch (bitsPerPixel_) {
      case 1: Image = Image.convertToFormat(QImage::Format_Mono); break;
      case 4:
      case 8:
        Image = Image.convertToFormat(QImage::Format_Indexed8);
        // A full table: the writer would store a picture of few colours in 4 bits.
        if (bitsPerPixel_ == 8) Image.setColorCount(256);
        break;
      case 15:
      case 16: Image = Image.convertToFormat(QImage::Format_RGB16); break;
      case 32: Image = Image.convertToFormat(QImage::Format_RGB32); break;
      default: break;
    }
    // 39.37 inches make a metre: 96 dots per inch give 3779.52, rounded to 3780.
    const std::int32_t PX = static_cast<std::int32_t>(std::floor(Resolution.X * 39.37 + 0.5));
    const std::int32_t PY = static_cast<std::int32_t>(std::floor(Resolution.Y * 39.37 + 0.5));
    Image.setDotsPerMeterX(PX), Image.setDotsPerMeterY(PY);
    // The encoded BMP stays in saved_ after the call, also when the image goes to the clipboard.
    saved_.clear();
    QBuffer Buffer(&saved_);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "BMP");
    Buffer.close();
    // The resolution fields of the information header, in pixels per metre.
    PutInt32(saved_, 38, PX), PutInt32(saved_, 42, PY);
    if (ToClipboard) {
      if (QClipboard* C = QGuiApplication::clipboard()) C->setImage(Image);
    } else {
      QFile F(QString::fromStdString(FileName));
      // A short write counts as a failure too. By then the document is already closed and world_
      // is gone, so the exception leaves just target_ filled until the next document replaces it.
      if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate) || F.write(saved_) != saved_.size())
        throw EFCreateError("Soubor \"" + FileName + "\" nelze zapsat");
    }
  }
  target_ = QImage();
}

}  // namespace velt::scene3d
