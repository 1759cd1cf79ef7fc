#pragma once
// A 3-D schema drawn with OpenGL onto a device other than its window: a printer page or a bitmap
// saved to a file or put on the clipboard. The export owns a world made for the target for the
// length of one document; lengths on the page are hundredths of a millimetre, device lengths
// pixels of the target. Calls go BeginDocument, then per section BeginSection, RenderSchema,
// EndSection, then EndDocument.
//
// The scene is rendered offscreen into a memory image within a memory budget and drawn stretched
// onto the page at the end (OpenGL cannot draw into a printer here).

#include "Schema3D.h"

#include <QImage>

#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace velt::scene3d {

inline constexpr const char* kExportUnit = "Schema3DExport";

// The integer nearest to V, halves to the even one.
std::int32_t NearestEven(double V);

// The bytes a memory image may take: half the physical memory, 40 % of the available physical
// memory and swap, and at most 4194304 (SmallBudget) or 33292288 bytes.
std::int64_t RenderBudget(double TotalPhysical, double AvailablePhysicalAndSwap, bool SmallBudget);
// The same from this machine's memory.
std::int64_t RenderBudget(bool SmallBudget);

struct TRenderTarget {
  double Scale = 1;
  std::int32_t Width = 0, Height = 0;
  std::int32_t BitsPerPixel = 24;
};
// The memory image of a W x H pixel page: its rows padded to four bytes; above the budget the
// resolution (not the area on the page) shrinks by the square root of the ratio. A budget below
// 65536 bytes raises internal error 8.
TRenderTarget PlanRenderTarget(std::int32_t W, std::int32_t H, std::int32_t BitsPerPixel, std::int64_t Budget,
                               double Scale = 1);

class TSchema3DExport {
 public:
  TSchema3DExport() = default;
  virtual ~TSchema3DExport();
  TSchema3DExport(const TSchema3DExport&) = delete;
  TSchema3DExport& operator=(const TSchema3DExport&) = delete;

  TWorld3D* GetWorld() { return started_ ? world_.get() : nullptr; }
  TPoint DeviceToHundredths(TPoint P);
  TPoint HundredthsToDevice(TPoint P);
  virtual TPoint GetResolution() = 0;
  virtual TRect PageToDevice(const TRect& R) = 0;
  virtual TRect SectionToDevice(const TRect& R) = 0;
  virtual void BeginDocument(const TRect& PageRect, const std::string& Title, bool DrawFrame);
  virtual void EndDocument();
  virtual void BeginSection(const TRect& SectionRect, const TRect& Margins, bool DrawFrame);
  virtual void EndSection();
  void RenderSchema(TAbstractSchema3D& Schema);
  bool Started() const { return started_; }
  bool SectionOpen() const { return sectionOpen_; }
  const TRect& PageRect() const { return pageRect_; }
  // The image the scene renders into.
  QImage& Target() { return target_; }

 protected:
  // Closes an open section and document; for the destructors of the descendants.
  void CloseAll();
  void FrameRect(const TRect& D);
  std::unique_ptr<TWorld3D> world_;
  TRect pageRect_{0, 0, 0, 0};
  bool started_ = false, sectionOpen_ = false, failed_ = false;
  std::int32_t windowHeight_ = 0;
  QImage target_;
  TRect section_{0, 0, 0, 0};
};

// Prints into the printer's memory image, stretched onto the page at the end.
class TCustomSchema3DPrint : public TSchema3DExport {
 public:
  // The printer the document goes to (a PDF file in tests); not owned.
  explicit TCustomSchema3DPrint(QPrinter* Printer);
  ~TCustomSchema3DPrint() override;
  double Scale() const { return scale_; }
  bool UsePrinterResolution = false;
  TRect GetPaperRect();
  TRect GetMarginRect();
  TPoint GetResolution() override;
  TRect PageToDevice(const TRect& R) override;
  TRect SectionToDevice(const TRect& R) override;
  void BeginDocument(const TRect& PageRect, const std::string& Title, bool DrawFrame) override;
  void EndDocument() override;
  QPrinter& Printer() { return *printer_; }
  // The painter of the running job; null outside a document.
  QPainter* PrinterPainter() { return painter_.get(); }

 protected:
  QPrinter* printer_;
  std::unique_ptr<QPainter> painter_;
  bool hasBitmap_ = false;
  double scale_ = 1;
};

// Renders into a bitmap of a chosen resolution, saved as a BMP file or put on the clipboard.
class TCustomSchema3DBitmapExport : public TSchema3DExport {
 public:
  TCustomSchema3DBitmapExport();
  ~TCustomSchema3DBitmapExport() override;
  std::string FileName;
  bool ToClipboard = false;
  // Pixels per inch, (96, 96) at creation.
  TPoint Resolution{96, 96};
  // Bits per pixel of the saved picture: 1, 4, 8, 16, 24 or 32; rendering is always in colour.
  void SetPixelFormat(std::int32_t BitsPerPixel) { bitsPerPixel_ = BitsPerPixel; }
  std::int32_t PixelFormat() const { return bitsPerPixel_; }
  TPoint GetResolution() override { return Resolution; }
  TRect PageToDevice(const TRect& R) override;
  TRect SectionToDevice(const TRect& R) override;
  void BeginDocument(const TRect& PageRect, const std::string& Title, bool DrawFrame) override;
  void EndDocument() override;
  // The picture as saved (the file's bytes), kept after EndDocument for callers that want it.
  const QByteArray& SavedBytes() const { return saved_; }

 private:
  std::int32_t bitsPerPixel_ = 24;
  QByteArray saved_;
};

}  // namespace velt::scene3d
