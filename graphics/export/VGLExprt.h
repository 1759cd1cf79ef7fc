#pragma once
// A schema on a page instead of a screen view: on the printer, or in a picture that goes to the
// clipboard or into a file. An exporter opens a document (the whole page or picture) and in it
// sections (rectangles of the page, each with its own world mapping and clip), and draws schemas
// or an outside painter into the open section through its drawing world.
//
// Page coordinates are int32 hundredths of a millimetre from the top-left corner of the page.
// The picture is an SVG document whose physical size is the document's size in hundredths of a
// millimetre and whose view box counts device pixels at the export resolution. Main thread only.

#include "Com.h"
#include "VGLClass.h"
#include "VGLDraw.h"
#include "VGLSchem.h"

#include <QByteArray>
#include <QObject>
#include <QSize>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QBuffer;
class QPrinter;
class QSvgGenerator;

namespace velt {

// Where a picture goes: Kind 0 nowhere, 1 the clipboard, 255 the file FileName.
struct TExportInfo {
  std::uint8_t Kind = 0;
  std::string FileName;
};
inline constexpr std::uint8_t ekNone = 0;
inline constexpr std::uint8_t ekClipboard = 1;
inline constexpr std::uint8_t ekFile = 255;

// The empty text is no target; a one-character text, or one not starting with #0, is a file name;
// #0#1 is the clipboard; #0 followed by anything else is no target.
TExportInfo ParseExportTarget(const std::string& Target);
// The target text of the clipboard, #0#1.
std::string ClipboardTarget();

// An outside object that paints itself into a section, known only by its four calls, which
// DrawPainter makes in the order Prepare, SetParams, Draw, Finish. Each answers a status; a failure
// status stops the drawing with ComError.
class IVGLExportPainter {
 public:
  virtual ~IVGLExportPainter() = default;
  virtual com::HRESULT Prepare(TCanvas* Canvas, std::int32_t Width, std::int32_t Height) = 0;
  virtual com::HRESULT Finish() = 0;
  virtual com::HRESULT SetParams(com::IUnknown* A, com::IUnknown* B, com::IUnknown* C, com::IUnknown* D, std::int32_t E, std::int32_t F,
                            std::int32_t G, std::int32_t H) = 0;
  virtual com::HRESULT Draw(TCanvas* Canvas, std::int32_t X, std::int32_t Y, std::int32_t Left, std::int32_t Top,
                       std::int32_t Right, std::int32_t Bottom) = 0;
};

class TCustomStaticSchema;

class TVGLExport : public QObject {
 public:
  explicit TVGLExport(QObject* Owner = nullptr);
  ~TVGLExport() override;

  // The exporter's class name, which its bracket errors carry.
  virtual const char* ClassName() const { return "TVGLExport"; }

  virtual void GetResolution(std::int32_t& X, std::int32_t& Y) = 0;
  virtual void DocRectToDevice(const TRect& Rect, TRect& DeviceRect) = 0;
  virtual void SectionRectToDevice(const TRect& Rect, TRect& DeviceRect) = 0;
  // Opening an open document or section, or closing one that is not open, raises EVGLException
  // "<class>.<operation>: Internal error".
  virtual void BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame);
  virtual void EndDoc();
  virtual void BeginSection(const TRect& Rect, const TUnitsRect& Margins, bool DrawFrame);
  virtual void EndSection();
  // Fits the schema into the open section (its InitializeWorld) and draws every printable layer,
  // normal and xor alike.
  virtual void DrawSchema(TCustomStaticSchema* Schema);
  virtual void DrawPainter(IVGLExportPainter* Painter, com::IUnknown* A, com::IUnknown* B, com::IUnknown* C, com::IUnknown* D,
                           std::int32_t E, std::int32_t F, std::int32_t G, std::int32_t H);

  // The drawing world while a document is open, else null.
  TDrawWorld* GetWorld() const { return inDoc_ ? world_.get() : nullptr; }
  // A section with Margin hundredths of a millimetre on all four sides.
  void BeginSectionWithMargin(const TRect& Rect, std::int32_t Margin, bool DrawFrame);
  TPoint DeviceToPaper(TPoint P);
  TPoint PaperToDevice(TPoint P);

  bool InDoc() const { return inDoc_; }
  bool InSection() const { return inSection_; }
  TRect DocRect() const { return docRect_; }

 protected:
  [[noreturn]] void RaiseBracketError(const char* Operation) const;
  // The clip of a section: its device rectangle cut to the document's.
  TRect SectionClip(const TRect& Rect);
  // Ends an open section and document; a destructor's last word, so failures are dropped.
  void CloseQuietly() noexcept;
  // The frame pen: one pixel, black, solid and inside the figure, no brush.
  void DrawFrameRect(const TRect& R);

  std::unique_ptr<TDrawWorld> world_;

 private:
  TRect docRect_{0, 0, 0, 0};
  bool inDoc_ = false;
  bool inSection_ = false;
};

// Printing on a printer: the application's printer unless another (a PDF writer) is set. The
// printer's device coordinates start at the printable area.
class TCustomVGLPrint : public TVGLExport {
 public:
  explicit TCustomVGLPrint(QObject* Owner = nullptr);
  ~TCustomVGLPrint() override;

  const char* ClassName() const override { return "TCustomVGLPrint"; }

  void GetResolution(std::int32_t& X, std::int32_t& Y) override;
  void DocRectToDevice(const TRect& Rect, TRect& DeviceRect) override;
  void SectionRectToDevice(const TRect& Rect, TRect& DeviceRect) override;
  // The title names the print job.
  void BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame) override;
  void EndDoc() override;

  // The physical page, from (0, 0), and its unprintable margins, in hundredths of a millimetre.
  TRect GetPaperRect();
  TRect GetPrintMargins();

  QPrinter& Printer() const;
  // Not owned; null goes back to the application's printer. Only between documents.
  void SetPrinter(QPrinter* Value);

 private:
  QPrinter* printer_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
};

// The application's printer, made on first use for the default printer at its own resolution.
QPrinter& ApplicationPrinter();

// A finished picture: the SVG document and the sizes its header gives.
struct TVGLPicture {
  QByteArray Svg;
  TPoint Millimeters{0, 0};  // whole millimetres, rounded
  TPoint Device{0, 0};       // pixels at the export resolution: the view box
};

class TCustomVGLWinMetafileExport : public TVGLExport {
 public:
  explicit TCustomVGLWinMetafileExport(QObject* Owner = nullptr);
  ~TCustomVGLWinMetafileExport() override;

  const char* ClassName() const override { return "TCustomVGLWinMetafileExport"; }

  void GetResolution(std::int32_t& X, std::int32_t& Y) override;
  void DocRectToDevice(const TRect& Rect, TRect& DeviceRect) override;
  void SectionRectToDevice(const TRect& Rect, TRect& DeviceRect) override;
  // Title is the export target (ParseExportTarget); EndDoc copies or saves the picture there.
  void BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame) override;
  void EndDoc() override;
  // Each section is drawn as a picture of its own and cut to its clip in the document's picture:
  // the picture generator keeps no clipping of its own.
  void BeginSection(const TRect& Rect, const TUnitsRect& Margins, bool DrawFrame) override;
  void EndSection() override;
  // 0 an old-style picture, 1 an enhanced one, other values leave it. The picture format is the
  // same for both; the flag is kept for callers that ask.
  void SetEnhanced(std::int32_t Kind);
  bool Enhanced() const { return enhanced_; }

  // Pixels per inch of the picture; both axes always hold the larger of the two.
  TPointClass& Resolution() { return resolution_; }
  const TVGLPicture& Picture() const { return picture_; }
  const std::string& Target() const { return target_; }

  std::string CreatedBy;
  std::string Description;

 private:
  TPointClass resolution_;
  bool enhanced_ = false;
  std::string target_;
  std::int32_t mmWidth_ = 0;   // hundredths of a millimetre while a document is open
  std::int32_t mmHeight_ = 0;
  struct TPictureOutput {
    std::unique_ptr<QBuffer> Buffer;
    std::unique_ptr<QSvgGenerator> Generator;
    std::unique_ptr<TCanvas> Canvas;
    TPictureOutput();
    TPictureOutput(TPictureOutput&&) noexcept;
    TPictureOutput& operator=(TPictureOutput&&) noexcept;
    ~TPictureOutput();
    // Ends the drawing and answers the SVG written.
    QByteArray Finish();
  };
  struct TSectionPicture {
    QByteArray Svg;
    TRect Clip;
  };
  TPictureOutput OpenOutput(const std::string& Title, const std::string& Description);

  TPictureOutput doc_;
  TPictureOutput section_;
  TRect sectionClip_{0, 0, 0, 0};
  std::vector<TSectionPicture> sections_;
  QSize deviceSize_;
  TVGLPicture picture_;
};

}  // namespace velt
