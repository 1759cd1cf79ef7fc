#pragma once
// The device-drawing building blocks under the drawing library: colours as the model stores them,
// the canvas of a paint device (a QPainter plus the device state that QPainter does not keep: the
// canvas pen, brush and font as described objects, the current position, text alignment and text
// colour), a font described like a logical font, a region with set operations, and a stack of
// saved canvas states that restores pens, brushes, fonts, clipping and modes singly or together.
//
// Views draw on a QImage, printing on a QPrinter, pictures on a QSvgGenerator; the canvas owns the
// painter it begins on the device, or borrows one that the caller has begun. Main thread only.
// Antialiasing stays off so that pixels land where the mapping puts them.

#include "FConst.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPaintDevice;

// A colour as the model stores it: 0x00BBGGRR for an RGB colour, a high byte 0x80 for a system
// colour (its low byte the system colour's number), clNone for no colour.
using TColor = std::int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008);

inline TColor RGBColor(int R, int G, int B) { return (R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16); }
inline int GetRValue(TColor C) { return C & 0xFF; }
inline int GetGValue(TColor C) { return (C >> 8) & 0xFF; }
inline int GetBValue(TColor C) { return (C >> 16) & 0xFF; }
// The RGB colour of C: a system colour is looked up in the fixed light scheme the suite draws
// with; any other value is returned as it is.
TColor ColorToRGB(TColor C);
// The one conversion to Qt's colours; clNone gives a transparent colour.
QColor ColorToQColor(TColor C);
TColor QColorToColor(const QColor& C);

// The pen and brush styles in the order the drawing code and the stored styles number them.
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle : std::uint8_t {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

// Font style bits: bold 1, italic 2, underline 4, strike-out 8.
inline constexpr std::uint8_t fsBold = 1;
inline constexpr std::uint8_t fsItalic = 2;
inline constexpr std::uint8_t fsUnderline = 4;
inline constexpr std::uint8_t fsStrikeOut = 8;

// Horizontal text alignment of the canvas (the vertical one is always the top of the cell).
inline constexpr std::int32_t TA_LEFT = 0;
inline constexpr std::int32_t TA_RIGHT = 2;
inline constexpr std::int32_t TA_CENTER = 6;

// The installed family that stands in for a font name of the drawings ("Arial", "Courier New",
// "Times New Roman", "System", ...); names not in the table are passed on unchanged.
QString MapFontFamily(const std::string& Face);

// A font described like a logical font: face, character set, style bits, height and width in
// pixels (height is the cell height, ascent plus descent; width 0 the normal width) and the
// direction in tenths of a degree. The QFont is made from the description when it is asked for
// and forgotten by every change.
class TGDIFont {
 public:
  TGDIFont();

  const std::string& Face() const { return face_; }
  void SetFace(const std::string& Face);  // the same name in another case changes nothing
  std::uint8_t CharSet() const { return charset_; }
  void SetCharSet(std::uint8_t CharSet);
  std::uint8_t Style() const { return style_; }
  void SetStyle(std::uint8_t Style);
  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t Height);
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t Width);
  // Radians; stored rounded to tenths of a degree as escapement and orientation.
  double Direction() const;
  void SetDirection(double Radians);
  std::int32_t Escapement() const { return escapement_; }
  std::int32_t Orientation() const { return escapement_; }
  void Assign(const TGDIFont& Source);
  // From a widget font: family, style and pixel height; width and direction become 0.
  void AssignFont(const QFont& Source);

  bool HandleAllocated() const { return handle_ != nullptr; }
  // The device font; made from the description on first use after a change.
  const QFont& Handle();
  void DeleteHandle() { handle_.reset(); }
  // Pixels of the cell above the em square (the internal leading of the logical font).
  std::int32_t InternalLeading();

 private:
  void Changed() { handle_.reset(); }

  std::string face_ = "SYSTEM";
  std::uint8_t charset_ = 1;
  std::uint8_t style_ = 0;
  std::int32_t height_ = 0;
  std::int32_t width_ = 0;
  std::int32_t escapement_ = 0;
  std::unique_ptr<QFont> handle_;
  std::int32_t leading_ = 0;
};

// The metrics the text layout needs of a font, in pixels.
struct TTextMetrics {
  std::int32_t Height;           // ascent + descent
  std::int32_t Ascent;
  std::int32_t Descent;
  std::int32_t InternalLeading;  // Height less the em size
};
TTextMetrics GetFontMetrics(TGDIFont& Font);
// Width in pixels of a text in the font: the sum of the advances of its characters, characters
// below code 32 counting nothing. Drawing places each character by the same advances, so a box
// measured here holds the drawn text.
double TextPixelWidth(TGDIFont& Font, const std::string& Text);

// Combination modes of regions.
enum TRegionMode { rmIntersect = 0, rmCopy = 1, rmDiff = 2, rmUnion = 3, rmXor = 4 };

// A device region, owned.
class TGDIRegion {
 public:
  explicit TGDIRegion(QRegion Region = QRegion()) : region_(std::move(Region)) {}
  const QRegion& Handle() const { return region_; }
  QRegion& Handle() { return region_; }
  // Replaces this region by its combination with Other.
  void Combine(const TGDIRegion& Other, TRegionMode Mode);

 private:
  QRegion region_;
};
// Device regions: a rectangle whose right and bottom edges are left out, as devices treat them; a
// polygon of High + 1 points filled by the winding rule; the empty region.
QRegion CreateRectRegion(const TRect& R);
QRegion CreatePolygonRegion(const TPoint* Points, std::int32_t High);
QRegion CreateEmptyRegion();

// The canvas of one paint device.
class TCanvas {
 public:
  // Begins a painter of its own on the device (ended when the canvas goes).
  explicit TCanvas(QPaintDevice* Device);
  // Draws through a painter that the caller has begun and keeps.
  explicit TCanvas(QPainter* Painter);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  QPainter& Painter() const { return *painter_; }
  QPaintDevice* Device() const { return painter_->device(); }
  // Pixels per inch of the device.
  TPoint Resolution() const;

  // The canvas pen and brush: changing one also selects it into the painter.
  TColor PenColor() const { return penColor_; }
  std::int32_t PenWidth() const { return penWidth_; }
  TPenStyle PenStyle() const { return penStyle_; }
  void SetPenColor(TColor C);
  void SetPenWidth(std::int32_t W);
  void SetPenStyle(TPenStyle S);
  TColor BrushColor() const { return brushColor_; }
  TBrushStyle BrushStyle() const { return brushStyle_; }
  const QImage* BrushBitmap() const { return brushBitmap_; }
  void SetBrushColor(TColor C);
  void SetBrushStyle(TBrushStyle S);
  void SetBrushBitmap(const QImage* Bitmap);  // not owned
  // The canvas pen and brush as the painter takes them; the null pen and brush of shapes drawn
  // without outline or fill are Qt::NoPen and Qt::NoBrush selected directly.
  const QPen& MakePen() const { return pen_; }
  const QBrush& MakeBrush() const { return brush_; }
  void SelectPen() { painter_->setPen(pen_); }
  void SelectBrush() { painter_->setBrush(brush_); }

  TPoint PenPos;
  std::int32_t TextAlign = TA_LEFT;
  TColor TextColor = clBlack;
  bool Transparent = false;       // background mode of hatch brushes and text
  bool Winding = false;           // polygon fill mode: alternate unless set
  QFont Font;                     // the selected font

  // One pixel in an RGB colour; on raster devices only the pixel itself changes.
  void SetPixel(TPoint P, TColor C);

  // The device clip goes through the canvas, which keeps it: asking a painter for a complex clip
  // region is costly, and shapes save and restore the clip around every figure.
  bool Clipped() const { return clipped_; }
  const QRegion& ClipRegion() const { return clip_; }
  void SetClipRegion(const QRegion& Region);
  void ClearClip();

 private:
  std::unique_ptr<QPainter> own_;
  QPainter* painter_;
  TColor penColor_ = clBlack;
  std::int32_t penWidth_ = 1;
  TPenStyle penStyle_ = psSolid;
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
  const QImage* brushBitmap_ = nullptr;
  bool clipped_ = false;
  QRegion clip_;
  std::uint64_t clipGeneration_ = 0;
  // The pen and brush as the painter takes them, rebuilt when a property changes: shapes select
  // them again for every figure.
  QPen pen_;
  QBrush brush_;
  QPen pixelPen_{Qt::NoPen};
  TColor pixelColor_ = clNone;
  void RebuildPen();
  void RebuildBrush();

  friend class TCanvasState;
};

// Parts of a canvas state, by bit.
inline constexpr std::uint8_t csPen = 1;
inline constexpr std::uint8_t csBrush = 2;
inline constexpr std::uint8_t csFont = 4;
inline constexpr std::uint8_t csBitmap = 8;
inline constexpr std::uint8_t csPalette = 16;
inline constexpr std::uint8_t csClip = 32;
inline constexpr std::uint8_t csModes = 64;
inline constexpr std::uint8_t csText = 128;
inline constexpr std::uint8_t csAll = 255;

// One saved state of a canvas: the parts asked for, each kept as the painter and the canvas had
// it. Bitmap and palette have no separate state on these devices and are kept by saving nothing.
class TCanvasState {
 public:
  explicit TCanvasState(TCanvas& Canvas) : canvas_(Canvas) {}
  void Save(std::uint8_t Parts);
  // Puts the saved parts back and forgets them.
  void Restore();
  // Forgets the saved parts without restoring them.
  void Forget();

 private:
  TCanvas& canvas_;
  std::uint8_t parts_ = 0;
  QPen pen_;
  QPen canvasPen_;
  TColor penColor_ = 0;
  std::int32_t penWidth_ = 0;
  TPenStyle penStyle_ = psSolid;
  QBrush brush_;
  QBrush canvasBrush_;
  TColor brushColor_ = 0;
  TBrushStyle brushStyle_ = bsSolid;
  const QImage* brushBitmap_ = nullptr;
  QFont font_;
  QFont canvasFont_;
  bool clipped_ = false;
  QRegion clip_;
  std::uint64_t clipGeneration_ = 0;
  QPainter::CompositionMode rop_ = QPainter::CompositionMode_SourceOver;
  Qt::BGMode bkMode_ = Qt::TransparentMode;
  bool transparent_ = false;
  bool winding_ = false;
  std::int32_t textAlign_ = 0;
  TColor textColor_ = 0;
};

// A stack of saved states of one canvas. Destruction frees the states without restoring them.
class TCanvasStates {
 public:
  explicit TCanvasStates(TCanvas& Canvas) : canvas_(Canvas) {}
  TCanvas& Canvas() const { return canvas_; }
  // Saves the parts and answers the new entry's index.
  std::int32_t Push(std::uint8_t Parts);
  // Restores the entry at Index (negative counts from the end, -1 the last) and frees it and every
  // later entry; an index outside the stack does nothing.
  void Pop(std::int32_t Index);
  std::int32_t Count() const { return count_; }

 private:
  TCanvas& canvas_;
  // Entries beyond count_ are kept for reuse: every shape pushes and pops a state.
  std::vector<std::unique_ptr<TCanvasState>> states_;
  std::int32_t count_ = 0;
};
