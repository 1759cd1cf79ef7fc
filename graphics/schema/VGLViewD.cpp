/*
 * Keeps a cross-hair and a small cursor picture drawn into the view's screen image, and offers
 * mouse and key input to the schema before the view's own handlers. A mouse move is turned into a
 * world point and given to the schema's XYCrossMove; PlaceXYCross then sets the point in location_
 * and redraws the cross there. The viewer's info_ records what was last drawn, and erasing relies
 * on that record alone, not on the current location or look. Code that changes pixels under the
 * cross must therefore erase it first or repair it through ScreenComposed.
 */
#include "VGLViewD.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "RCHooks.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <vector>

namespace velt {

namespace {

// The order is fixed: cursor value n uses entry n - 1. MakePicture also reads the names, choosing
// figure and mark by the words in them, so renaming an entry can change its picture.
const char* const kPictureNames[kXYCrossPictureCount] = {
    "Arrow", "EditArrow", "Stop", "EntryNodeAbs", "EntryNodeRel", "EntryNodeNA", "EntryLine1Add",
    "EntryLine1Select", "EntryLine1NA", "EntryLine2Add", "EntryLine2Select", "EntryLine2NA", "EntryArc1Add",
    "EntryArc1Select", "EntryArc1NA", "EntryArc2Add", "EntryArc2Select", "EntryArc2NA", "EntryArc3PtOK",
    "EntryArc3PtNA", "EntryArc3CenterOK", "EntryArc3CenterNA", "EntryArc3AngleOK", "EntryArc3AngleNA",
    "EntryArc3HeightOK", "EntryArc3HeightNA", "EntryArc3RadiusOK", "EntryArc3RadiusNA", "EntryCircleSAdd",
    "EntryCircleSSelect", "EntryCircleSNA", "EntryCircleROK", "EntryCircleRNA", "EntryCircleP0Add",
    "EntryCircleP0Select", "EntryCircleP0NA", "EntryCircleP1Add", "EntryCircleP1Select", "EntryCircleP1NA",
    "EntryCircleP2Add", "EntryCircleP2Select", "EntryCircleP2NA", "EntryPolySegLineAdd", "EntryPolySegLineSelect",
    "EntryPolySegLineNA", "EntryPolySegArcAdd", "EntryPolySegArcSelect", "EntryPolySegArcNA", "EntryPolylineLine",
    "EntryPolylineArc", "EntryPolygonLine", "EntryPolygonArc", "EntrySurfaceOK", "EntrySurfaceNA"};

// The cursor is held by pointer so that its address, which is put into the cursor table, stays the
// same when this structure changes hands.
struct Resources {
  std::array<QImage, 3> patterns;
  std::vector<QImage> pictures;
  std::unique_ptr<QCursor> cursor;
};

// The resources outlive the C++ statics: at the process's end the module's unload notification
// runs the unit's exit, which frees them, after the statics are gone.
struct TResourcesHolder {
  std::unique_ptr<Resources> r;
};

std::unique_ptr<Resources>& Instance() { return ModuleStatic<TResourcesHolder>().r; }

bool Has(const std::string& S, const char* Part) { return S.find(Part) != std::string::npos; }
bool EndsWith(const std::string& S, const std::string& Tail) {
  // The length test comes first because the subtraction would wrap around for a string shorter
  // than Tail.
  return S.size() >= Tail.size() && S.compare(S.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// Index 1 marks a line pixel. ls50 sets every second pixel like a chessboard, ls25 every fourth
// along diagonals, other styles all. Both steps divide 8, so neighbouring tiles join without a
// seam. A negative x - y works too: x = 1, y = 5 gives -4, whose remainder is 0.
QImage MakePattern(TXYCrossLineStyle Style) {
  QImage img(8, 8, QImage::Format_Mono);
  img.setColor(0, qRgb(255, 255, 255));
  img.setColor(1, qRgb(0, 0, 0));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool set = true;
      if (Style == ls50) set = (x + y) % 2 == 1;
      else if (Style == ls25) set = (x - y) % 4 == 0;
      img.setPixel(x, y, set ? 1 : 0);
    }
  return img;
}

// The pictures: a figure of what is being entered at the top left and a mark of what a click
// does (add, select, confirm, refuse) at the bottom right.
QImage MakePicture(const std::string& Name) {
  QImage img(kXYCrossPictureSize, kXYCrossPictureSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink(0, 0, 96), node(0, 0, 0);
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::NoBrush);
  auto nodeAt = [&](int x, int y) { p.fillRect(x - 1, y - 1, 3, 3, node); };
  // The order of the tests matters: "EntryPolySegLineAdd" also contains "Line" and
  // "EntryPolySegArcAdd" also contains "Arc", so the Poly names must be caught before those two
  // branches.
  if (Name == "Arrow" || Name == "EditArrow") {
    const QPolygon arrow({QPoint(2, 2), QPoint(2, 15), QPoint(5, 12), QPoint(8, 18), QPoint(10, 17), QPoint(7, 11),
                          QPoint(11, 11)});
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.drawPolygon(arrow);
    if (Name == "EditArrow") {
      p.setPen(QPen(QColor(160, 80, 0), 2));
      p.drawLine(12, 22, 20, 14);
    }
  } else if (Name == "Stop") {
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawEllipse(4, 4, 14, 14);
    p.drawLine(7, 15, 15, 7);
  } else if (Has(Name, "Node")) {
    nodeAt(8, 8);
    // A node name with neither ending, such as "EntryNodeNA", gets an empty text and just the
    // node.
    p.drawText(QRect(12, 2, 10, 12), Qt::AlignCenter, EndsWith(Name, "Rel") ? "R" : EndsWith(Name, "Abs") ? "A" : "");
  } else if (Has(Name, "PolySeg") || Has(Name, "Polyline") || Has(Name, "Polygon")) {
    const bool arc = Has(Name, "Arc");
    QPainterPath path(QPointF(2, 16));
    path.lineTo(7, 5);
    if (arc) path.quadTo(14, 0, 18, 9);
    else path.lineTo(18, 9);
    if (Has(Name, "Polygon")) path.closeSubpath();
    p.drawPath(path);
    nodeAt(2, 16), nodeAt(7, 5), nodeAt(18, 9);
  } else if (Has(Name, "Line")) {
    p.drawLine(2, 16, 18, 4);
    nodeAt(2, 16);
    if (Has(Name, "Line2")) nodeAt(18, 4);
  } else if (Has(Name, "Arc")) {
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: the arc
    // runs from 20 to 160 degrees.
    p.drawArc(2, 3, 18, 18, 20 * 16, 140 * 16);
    // The tests add up: "EntryArc3RadiusOK" gets the centre node here and the radius line from the
    // next test, "EntryArc3CenterOK" the node alone.
    if (Has(Name, "Center") || Has(Name, "Radius")) nodeAt(11, 12);
    if (Has(Name, "Radius")) p.drawLine(11, 12, 19, 8);
    if (Has(Name, "Angle")) p.drawLine(11, 12, 4, 6), p.drawLine(11, 12, 19, 8);
    if (Has(Name, "Height")) p.drawLine(11, 4, 11, 12);
    if (Has(Name, "Arc1") || Has(Name, "Pt")) nodeAt(4, 8);
    if (Has(Name, "Arc2")) nodeAt(4, 8), nodeAt(18, 8);
  } else if (Has(Name, "Circle")) {
    p.drawEllipse(3, 3, 16, 16);
    if (Has(Name, "CircleS") || Has(Name, "CircleR")) nodeAt(11, 11);
    if (Has(Name, "CircleR")) p.drawLine(11, 11, 19, 11);
    if (Has(Name, "P0")) nodeAt(3, 11);
    if (Has(Name, "P1")) nodeAt(11, 3);
    if (Has(Name, "P2")) nodeAt(19, 11);
  } else if (Has(Name, "Surface")) {
    p.setBrush(QBrush(QColor(0, 0, 96), Qt::BDiagPattern));
    p.drawPolygon(QPolygon({QPoint(2, 18), QPoint(6, 3), QPoint(19, 6), QPoint(16, 18)}));
  }
  // The mark.
  p.setBrush(Qt::NoBrush);
  // Names without one of these four endings, such as "Stop" or "EntryPolygonArc", carry no mark.
  if (EndsWith(Name, "Add")) {
    p.setPen(QPen(QColor(0, 140, 0), 2));
    p.drawLine(19, 25, 29, 25);
    p.drawLine(24, 20, 24, 30);
  } else if (EndsWith(Name, "Select")) {
    p.setPen(QPen(QColor(0, 0, 200), 1));
    p.drawRect(20, 20, 9, 9);
    p.fillRect(23, 23, 4, 4, QColor(0, 0, 200));
  } else if (EndsWith(Name, "OK")) {
    p.setPen(QPen(QColor(0, 140, 0), 2));
    p.drawLine(19, 25, 23, 29);
    p.drawLine(23, 29, 30, 20);
  } else if (EndsWith(Name, "NA")) {
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawEllipse(19, 19, 11, 11);
    p.drawLine(21, 28, 28, 21);
  }
  return img;
}

// A small open cross: the cross-hair lines themselves are drawn by the view.
QCursor MakeCursor() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixmap is handed to the cursor.
    QPainter p(&pm);
    p.setPen(Qt::white);
    // The white outlines surround the black strokes, which keeps the cross visible on dark and
    // light ground alike. The 3 by 3 pixels around the hot spot (15, 15) stay clear.
    p.drawRect(14, 6, 2, 7), p.drawRect(14, 17, 2, 7), p.drawRect(6, 14, 7, 2), p.drawRect(17, 14, 7, 2);
    p.setPen(Qt::black);
    p.drawLine(15, 7, 15, 12), p.drawLine(15, 18, 15, 23), p.drawLine(7, 15, 12, 15), p.drawLine(18, 15, 23, 15);
  }
  return QCursor(pm, 15, 15);
}

// Builds the resources on first use, so callers need not wait for the unit's init. The reference
// holds until XYCrossUnitExit.
Resources& Res() {
  if (!Instance()) XYCrossUnitInit();
  return *Instance();
}

std::uint8_t Bit(TXYCrossAppereanceChange C) { return AppearanceBit(C); }

// Right and Bottom are exclusive: Left 0 and Right 10 give a width of 10, pixels 0 .. 9.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); }

}  // namespace

void XYCrossUnitInit() {
  // Both the registered init and every view's constructor come here; just the first call builds
  // anything.
  if (Instance()) return;
  auto r = std::make_unique<Resources>();
  for (int s = 0; s < 3; ++s) r->patterns[static_cast<size_t>(s)] = MakePattern(static_cast<TXYCrossLineStyle>(s));
  for (const char* name : kPictureNames) r->pictures.push_back(MakePicture(name));
  r->cursor = std::make_unique<QCursor>(MakeCursor());
  // The table gets the bare pointer before r is moved. Moving a unique_ptr does not move the
  // object it owns, so the entry stays valid.
  SetCursorEntry(crXYCross, r->cursor.get());
  Instance() = std::move(r);
}

void XYCrossUnitExit() {
  if (!Instance()) return;
  // The table entry goes first, or it would point at a freed cursor.
  SetCursorEntry(crXYCross, nullptr);
  Instance().reset();
}

void RegisterVGLViewDUnit() { RegisterUnitProcs(XYCrossUnitInit, XYCrossUnitExit, "VGLViewD"); }

// Style values past the last are treated as the last one.
const QImage& XYCrossPattern(TXYCrossLineStyle Style) { return Res().patterns[std::min<size_t>(Style, 2)]; }

// Index counts from 0, one less than the cursor value; anything out of range is clamped to the
// first or last picture.
const QImage& XYCrossPicture(std::int32_t Index) {
  return Res().pictures[static_cast<size_t>(std::clamp(Index, 0, kXYCrossPictureCount - 1))];
}

// Gives the picture's name in capitals: the first cursor value yields "ARROW". ccNone and values
// past the table give an empty string.
std::string XYCrossCursorName(TXYCrossCursor Cursor) {
  if (Cursor == ccNone || Cursor > kXYCrossPictureCount) return {};
  std::string s = kPictureNames[Cursor - 1];
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// ---------------------------------------------------------------------------------------------
// TXYCrossAppereance

void TXYCrossAppereance::SetActiveCursor(TXYCrossCursor Value) {
  cursor_ = Value;
  Changed(Bit(acActiveCursor));
}
void TXYCrossAppereance::SetLine(std::int32_t Index, TXYCrossLineStyle Value) {
  // Index 0 is the look with the mouse inside the view, 1 the look with it outside. Just the
  // lowest bit counts, so no index can leave the arrays. The setters report even when the value
  // stays the same.
  line_[Index & 1] = Value;
  Changed(Bit((Index & 1) ? acInactiveLine : acActiveLine));
}
void TXYCrossAppereance::SetSize(std::int32_t Index, TXYCrossLineSize Value) {
  size_[Index & 1] = Value;
  Changed(Bit((Index & 1) ? acInactiveSize : acActiveSize));
}
void TXYCrossAppereance::SetColor(std::int32_t Index, TColor Value) {
  color_[Index & 1] = Value;
  Changed(Bit((Index & 1) ? acInactiveColor : acActiveColor));
}
void TXYCrossAppereance::Assign(const TXYCrossAppereance& Source) {
  cursor_ = Source.cursor_;
  line_ = Source.line_;
  size_ = Source.size_;
  color_ = Source.color_;
  // Seven bits, matching the seven settings copied: the cursor and two each of line, size and
  // colour. One report replaces seven redraws. OnChange is not copied, so the target keeps its own
  // listener.
  Changed(0x7F);
}
void TXYCrossAppereance::Changed(TXYCrossAppereanceChanges Change) {
  if (OnChange) OnChange(this, Change);
}

// ---------------------------------------------------------------------------------------------
// TSchemaViewerWithXYCross

int TSchemaViewerWithXYCross::EnterEventType() {
  // Registered once per process. Qt returns another number if the proposed one is taken, so the
  // event type must be compared with this function's result and not with the constant.
  static const int type = QEvent::registerEventType(QEvent::User + 0x602);
  return type;
}

int TSchemaViewerWithXYCross::LeaveEventType() {
  static const int type = QEvent::registerEventType(QEvent::User + 0x603);
  return type;
}

TSchemaViewerWithXYCross::TSchemaViewerWithXYCross(TCustomSchemaView* View)
    : TSchemaViewer(View, [View] { return &View->Buffer(); }), view_(View) {
  info_.Background.SetSize(kXYCrossPictureSize, kXYCrossPictureSize);
  // The monitor's two event types arrive in event(), which passes them to the view as MouseEntered
  // and MouseLeft.
  MouseMonitor().Add(this, EnterEventType(), LeaveEventType());
}

TSchemaViewerWithXYCross::~TSchemaViewerWithXYCross() {
  // The view's destructor removes the viewer as well, so Remove can be called for it a second
  // time.
  if (TMouseMonitor* m = ExistingMouseMonitor()) m->Remove(this);
}

// Runs Draw in plain pixel coordinates, either with the caller's painter or with a temporary one
// on the screen image. A caller's transform or clip would shift the cross or cut it, and the later
// erase would no longer cover the same pixels; both are restored afterwards.
void TSchemaViewerWithXYCross::WithPainter(QPainter* Painter, const std::function<void(QPainter&)>& Draw) {
  if (Painter) {
    Painter->save();
    Painter->resetTransform();
    Painter->setClipping(false);
    Draw(*Painter);
    Painter->restore();
    return;
  }
  QPainter p(&view_->Buffer().MutableScreenImage());
  Draw(p);
}

// Asks Qt to repaint just the areas the cross covers, as recorded in info_. It must run before
// info_ is given a new position, or the old place would stay on the screen.
void TSchemaViewerWithXYCross::ShowCross() {
  if (info_.LinesShown) {
    if (info_.LineSize == lsFullSize) {
      // The areas match what DrawLines fills: one row and one column, or the 17 pixels from Pos -
      // 8 to Pos + 8 in each direction.
      update(QRect(0, info_.Pos.Y, width(), 1));
      update(QRect(info_.Pos.X, 0, 1, height()));
    } else {
      update(QRect(info_.Pos.X - 8, info_.Pos.Y - 8, 17, 17));
    }
  }
  if (info_.CursorShown) update(QRect(info_.Pos.X + 1, info_.Pos.Y + 1, kXYCrossPictureSize, kXYCrossPictureSize));
}

// Pattern pixels in the line colour invert what lies under them against that colour and white
// pixels leave it alone, so a second drawing restores every pixel.
void TSchemaViewerWithXYCross::DrawLines(QPainter& P, TPoint Pos, TXYCrossLineStyle Style, TColor Color,
                                         TXYCrossLineSize Size, const QRect* Clip) {
  if (Size == lsHidden) return;
  const QImage& pattern = XYCrossPattern(Style);
  QImage tile(8, 8, QImage::Format_RGB32);
  const QColor ink = ColorToQColor(Color);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.setPixel(x, y, pattern.pixelIndex(x, y) ? ink.rgb() : qRgb(255, 255, 255));
  // Rectangles filled without an outline: one pixel narrower and lower than their corners say.
  const TRect rects[2] = {Size == lsFullSize ? TRect{0, Pos.Y, width() + 1, Pos.Y + 2}
                                             : TRect{Pos.X - 8, Pos.Y, Pos.X + 10, Pos.Y + 2},
                          Size == lsFullSize ? TRect{Pos.X, 0, Pos.X + 2, height() + 1}
                                             : TRect{Pos.X, Pos.Y - 8, Pos.X + 2, Pos.Y + 10}};
  P.save();
  if (Clip) P.setClipRect(*Clip);
  P.setPen(Qt::NoPen);
  // The pattern is anchored to the image and not to the cross or the clip. A pixel thus gets the
  // same tile colour each time, which erasing and partial redrawing depend on.
  P.setBrushOrigin(0, 0);
  // Per bit the result is NOT (source XOR destination). With black ink, 0x3C becomes 0xC3 and on
  // the second drawing 0x3C again; white (0xFF) leaves 0x3C as it is.
  P.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  // For Pos.X = 100 the short line spans 92 .. 110, less one: 17 pixels, 92 .. 108. The pixel at
  // Pos lies in both rectangles, is inverted twice and so keeps its colour.
  for (const TRect& r : rects) P.fillRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1), QBrush(tile));
  P.restore();
}

void TSchemaViewerWithXYCross::DrawCross(QPainter* Painter) {
  // A second drawing would remove the lines instead of showing them, and would save the picture
  // itself as its own background.
  if (info_.OnScreen) return;
  if (!Painter) view_->Buffer().Flush();
  const TXYCrossLocationInfo& loc = view_->Location();
  const TXYCrossAppereance& look = view_->XYCrossAppereance();
  // From here on the drawn state is frozen in info_. EraseCross can then repeat exactly this
  // drawing even after the location, cursor or appearance has changed.
  info_.Pos = view_->GetWorld()->WorldToPixel(loc.Pt);
  const bool crossCursor = view_->CursorId() == crXYCross;
  // The lines stay visible when the mouse leaves, in the inactive look; a cursor other than
  // crXYCross hides them.
  info_.LinesShown = loc.CrossShown && crossCursor;
  if (info_.LinesShown) {
    const int i = loc.MouseInside ? 0 : 1;
    info_.LineStyle = look.Line(i);
    info_.LineSize = look.Size(i);
    info_.LineColor = look.Color(i);
  }
  // Unlike the lines, the picture needs the mouse inside the view, and it does not depend on
  // CrossShown.
  info_.CursorShown = loc.MouseInside && crossCursor && look.ActiveCursor() != ccNone;
  info_.CursorImage = look.ActiveCursor();
  WithPainter(Painter, [&](QPainter& p) {
    if (info_.LinesShown) DrawLines(p, info_.Pos, info_.LineStyle, info_.LineColor, info_.LineSize, nullptr);
    if (info_.CursorShown) {
      const QImage& screen = view_->Buffer().ScreenImage();
      // Taken after the lines are drawn, yet free of them: the picture starts one pixel right of
      // and below Pos, while the lines cover just the row and column of Pos. Parts beyond the
      // image's edge come back as empty pixels.
      info_.Background.Image() = screen.copy(info_.Pos.X + 1, info_.Pos.Y + 1, kXYCrossPictureSize, kXYCrossPictureSize);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      p.drawImage(info_.Pos.X + 1, info_.Pos.Y + 1, XYCrossPicture(info_.CursorImage - 1));
    }
  });
  // Set even if neither lines nor picture were shown; erasing then has nothing to undo.
  info_.OnScreen = true;
  ShowCross();
}

void TSchemaViewerWithXYCross::EraseCross(QPainter* Painter) {
  if (!info_.OnScreen) return;
  if (!Painter) view_->Buffer().Flush();
  WithPainter(Painter, [&](QPainter& p) {
    // Drawing the lines a second time with the recorded values takes them away.
    if (info_.LinesShown) DrawLines(p, info_.Pos, info_.LineStyle, info_.LineColor, info_.LineSize, nullptr);
    if (info_.CursorShown) {
      // Source mode replaces the picture's pixels with the saved ones instead of blending over
      // them.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(info_.Pos.X + 1, info_.Pos.Y + 1, info_.Background.Image());
    }
  });
  info_.OnScreen = false;
  ShowCross();
}

void TSchemaViewerWithXYCross::RedrawCross() {
  EraseCross();
  DrawCross();
}

// Repairs the cross where the buffer has just composed fresh pixels over it. Drawing must stay
// inside R: a full line over a fresh strip 0 .. 99 has to be redrawn there, but from 100 on it is
// still present and a second drawing would erase it.
void TSchemaViewerWithXYCross::ScreenComposed(const TRect& R) {
  if (!info_.OnScreen) return;
  const QRect clip = ToQRect(R);
  QPainter p(&view_->Buffer().MutableScreenImage());
  if (info_.LinesShown) DrawLines(p, info_.Pos, info_.LineStyle, info_.LineColor, info_.LineSize, &clip);
  if (info_.CursorShown) {
    const QRect pic(info_.Pos.X + 1, info_.Pos.Y + 1, kXYCrossPictureSize, kXYCrossPictureSize);
    // Just the overlap of picture and fresh area needs a new background; the rest of the saved
    // pixels are still right.
    const QRect fresh = pic & clip;
    if (fresh.isEmpty()) return;
    {
      QPainter b(&info_.Background.Image());
      b.setCompositionMode(QPainter::CompositionMode_Source);
      // The fresh pixels are saved before the picture covers them. With the picture at (101, 51)
      // and the overlap starting at (110, 51), they go to (9, 0) in the background.
      b.drawImage(fresh.topLeft() - pic.topLeft(), view_->Buffer().ScreenImage(), fresh);
    }
    p.setClipRect(fresh);
    p.drawImage(pic.topLeft(), XYCrossPicture(info_.CursorImage - 1));
  }
}

bool TSchemaViewerWithXYCross::event(QEvent* Event) {
  const int type = Event->type();
  // The two types are known at run time only, so they are compared here; other events keep the
  // base handling.
  if (type != EnterEventType() && type != LeaveEventType()) return TSchemaViewer::event(Event);
  // No exception may leave an event handler.
  try {
    if (type == EnterEventType()) view_->MouseEntered();
    else view_->MouseLeft();
  } catch (...) {
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TCustomSchemaView

TCustomSchemaView::TCustomSchemaView(QWidget* Parent) : TCustomStaticSchemaView(Parent) {
  // Makes sure that pictures and cursor exist even if the unit's registered init has not run.
  XYCrossUnitInit();
  crossViewer_ = new TSchemaViewerWithXYCross(this);
  ReplaceViewer(crossViewer_);
  // This and the following callbacks hold a bare pointer to the view, so they must not be called
  // once it is gone.
  Buffer().OnScreenComposed = [this](const TRect& R) { crossViewer_->ScreenComposed(R); };
  crossViewer_->OnMouseDown = [this](QMouseEvent* E) { ViewerMouseDown(E); };
  crossViewer_->OnMouseUp = [this](QMouseEvent* E) { ViewerMouseUp(E); };
  crossViewer_->OnMouseMove = [this](QMouseEvent* E) { ViewerMouseMove(E); };
  crossViewer_->OnDblClick = [this](QMouseEvent* E) { ViewerDblClick(E); };
  appearance_.OnChange = [this](TXYCrossAppereance*, TXYCrossAppereanceChanges C) { AppearanceChanged(C); };
}

TCustomSchemaView::~TCustomSchemaView() {
  // The monitor's last leave must find the view whole and without a schema.
  ViewDestroying();
  SetSchema(nullptr);
  // Taken out of the monitor here, before the members go, because the viewer's enter and leave
  // events call back into the view.
  if (TMouseMonitor* m = ExistingMouseMonitor()) m->Remove(crossViewer_);
  // The callbacks capture this view and use its members, so they are dropped while those still
  // exist.
  appearance_.OnChange = nullptr;
  Buffer().OnScreenComposed = nullptr;
}

bool TCustomSchemaView::DoSchemaMouseDown(TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  // Kept for the click and double click, which have no button, shift state or point of their own.
  // The result tells the caller whether to run the view's own handler: true without a schema,
  // otherwise the schema's answer.
  lastButton_ = Button, lastShift_ = Shift, lastPt_ = Pt;
  TCustomSchema* s = SchemaD();
  return !s || s->DispatchMouseDown(this, Button, Shift, Pt);
}
bool TCustomSchemaView::DoSchemaMouseUp(TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  lastButton_ = Button, lastShift_ = Shift, lastPt_ = Pt;
  TCustomSchema* s = SchemaD();
  return !s || s->DispatchMouseUp(this, Button, Shift, Pt);
}
bool TCustomSchemaView::DoSchemaMouseMove(TShiftState Shift, TXYPt Pt) {
  // Just the point is renewed, so a click after a small drag reports the button and shift state of
  // the press with the latest point.
  lastPt_ = Pt;
  TCustomSchema* s = SchemaD();
  return !s || s->DispatchMouseMove(this, Shift, Pt);
}
bool TCustomSchemaView::DoSchemaMouseClick() {
  TCustomSchema* s = SchemaD();
  return !s || s->DispatchMouseClick(this, lastButton_, lastShift_, lastPt_);
}
bool TCustomSchemaView::DoSchemaMouseDblClick() {
  TCustomSchema* s = SchemaD();
  return !s || s->DispatchMouseDblClick(this, lastButton_, lastShift_, lastPt_);
}
void TCustomSchemaView::DoSchemaMouseEnter() {
  if (TCustomSchema* s = SchemaD()) s->SchemaMouseEnter(this);
}
void TCustomSchemaView::DoSchemaMouseLeave() {
  if (TCustomSchema* s = SchemaD()) s->SchemaMouseLeave(this);
}
bool TCustomSchemaView::DoSchemaKeyDown(std::uint16_t& Key, TShiftState Shift) {
  TCustomSchema* s = SchemaD();
  return !s || s->SchemaKeyDown(this, Key, Shift);
}
bool TCustomSchemaView::DoSchemaKeyUp(std::uint16_t& Key, TShiftState Shift) {
  TCustomSchema* s = SchemaD();
  return !s || s->SchemaKeyUp(this, Key, Shift);
}
bool TCustomSchemaView::DoSchemaKeyPress(char& Key) {
  TCustomSchema* s = SchemaD();
  return !s || s->SchemaKeyPress(this, Key);
}
void TCustomSchemaView::DoXYCrossMove(TXYPt Pt) {
  if (TCustomSchema* s = SchemaD()) s->XYCrossMove(this, Pt);
}
void TCustomSchemaView::DoXYCrossLeave() {
  if (TCustomSchema* s = SchemaD()) s->XYCrossLeave(this);
}

// Shows the cross at a world point. It does nothing if the cross already stands there, so repeated
// calls with one point cost no redraw.
void TCustomSchemaView::PlaceXYCross(TXYPt Pt) {
  location_.OldCrossShown = location_.CrossShown;
  location_.CrossShown = true;
  const bool moved = Pt.X != location_.Pt.X || Pt.Y != location_.Pt.Y;
  if (moved || location_.OldCrossShown != location_.CrossShown) {
    // Stored before the redraw because DrawCross reads it; the erase before it still uses the old
    // pixel position in info_.
    location_.Pt = Pt;
    crossViewer_->RedrawCross();
  }
  // The schema's mouse move is sent from here, not from ViewerMouseMove, and just when the point
  // changes: two mouse positions placed on the same point give one move. The modifiers are asked
  // from Qt as there is no event at hand.
  if (moved && location_.MouseInside) DoSchemaMouseMove(QGuiApplication::keyboardModifiers(), location_.Pt);
}

// Hides the lines but keeps the point. The redraw can still show the cursor picture while the
// mouse is inside.
void TCustomSchemaView::RemoveXYCross() {
  location_.OldCrossShown = location_.CrossShown;
  location_.CrossShown = false;
  crossViewer_->RedrawCross();
}

// After a scroll or zoom the resting mouse lies over another world point although no mouse event
// comes, so its position is read from the screen and reported like a move.
void TCustomSchemaView::RefreshXYCross() {
  if (!location_.MouseInside || !GetWorld()) return;
  const QPoint p = crossViewer_->mapFromGlobal(QCursor::pos());
  DoXYCrossMove(GetWorld()->PixelToWorld(TPoint{p.x(), p.y()}));
}

void TCustomSchemaView::AppearanceChanged(TXYCrossAppereanceChanges Change) {
  // One redraw serves every kind of change, since DrawCross reads the whole look again.
  if (Change != 0) crossViewer_->RedrawCross();
}

// The picture is redrawn with the cross-hair where the new mapping puts its world point.
void TCustomSchemaView::WorldMappingChanged(const TWorldUnitsSettings& Old) {
  // Must come before the base call: while that composes the image, ScreenComposed draws at this
  // position. The refresh follows last, as a redraw it causes has to erase the cross at the new
  // place.
  crossViewer_->DrawInfo().Pos = GetWorld()->WorldToPixel(location_.Pt);
  TCustomStaticSchemaView::WorldMappingChanged(Old);
  RefreshXYCross();
}

// The moved pixels carry the cross-hair along: it now stands where the scrolled picture shows its
// world point, and the uncovered strips get it there too.
void TCustomSchemaView::WorldOriginMoved(const TWorldUnitsSettings& Old) {
  // Just the position is changed; the pixels saved under the picture belong to the same part of
  // the drawing and travel with it.
  crossViewer_->DrawInfo().Pos = GetWorld()->WorldToPixel(location_.Pt);
  TCustomStaticSchemaView::WorldOriginMoved(Old);
  RefreshXYCross();
}

void TCustomSchemaView::Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t LParam) {
  // Direct drawing goes onto the pixels that carry the cross. Left in place, the cross would be
  // painted over, and the next erase would invert the new pixels or bring back the old background.
  const bool direct = static_cast<TDrawType>(WParam) == dtDirect;
  if (Msg == WM_VGL_BEGINDRAW) {
    TCustomStaticSchemaView::Perform(Msg, WParam, LParam);
    // The cross is taken off after the base has begun the drawing and put back before the base
    // ends it, so both steps use the canvas's painter within that pair.
    if (direct) crossViewer_->EraseCross(&GetWorld()->Canvas().Painter());
  } else if (Msg == WM_VGL_ENDDRAW) {
    if (direct) crossViewer_->DrawCross(&GetWorld()->Canvas().Painter());
    TCustomStaticSchemaView::Perform(Msg, WParam, LParam);
  } else {
    TCustomStaticSchemaView::Perform(Msg, WParam, LParam);
  }
}

void TCustomSchemaView::KeyDown(std::uint16_t& Key, TShiftState Shift) {
  // A schema that answers false keeps the key from the base class.
  if (DoSchemaKeyDown(Key, Shift)) TCustomStaticSchemaView::KeyDown(Key, Shift);
}

void TCustomSchemaView::SetCursorId(std::int32_t Value) {
  // The base goes first, since DrawCross decides by the view's current cursor whether the cross is
  // shown at all.
  TCustomStaticSchemaView::SetCursorId(Value);
  crossViewer_->RedrawCross();
}

void TCustomSchemaView::MouseEntered() {
  location_.OldMouseInside = location_.MouseInside;
  location_.MouseInside = true;
  DoSchemaMouseEnter();
}

void TCustomSchemaView::MouseLeft() {
  location_.OldMouseInside = location_.MouseInside;
  // Cleared before the schema is told, so a redraw during the leave takes the inactive look and
  // PlaceXYCross sends no further mouse move.
  location_.MouseInside = false;
  DoXYCrossLeave();
  DoSchemaMouseLeave();
}

void TCustomSchemaView::ViewerMouseDown(QMouseEvent* E) {
  // Set anew by each press: a right press during a left one cancels the click.
  clickArmed_ = E->button() == Qt::LeftButton;
  // The schema gets the cross's world point, which may differ from the mouse's own; OnMouseDown
  // gets the mouse position in pixels.
  if (DoSchemaMouseDown(E->button(), E->modifiers(), location_.Pt) && OnMouseDown)
    OnMouseDown(this, E->button(), E->modifiers(), E->position().toPoint().x(), E->position().toPoint().y());
}

void TCustomSchemaView::ViewerMouseUp(QMouseEvent* E) {
  const QPoint at = E->position().toPoint();
  // A left press released over the viewer is a click, told before the release.
  if (clickArmed_ && E->button() == Qt::LeftButton && crossViewer_->rect().contains(at)) {
    clickArmed_ = false;
    // This has to precede DoSchemaMouseUp, which overwrites the button and shift state remembered
    // from the press.
    if (DoSchemaMouseClick() && OnClick) OnClick(this);
  }
  if (DoSchemaMouseUp(E->button(), E->modifiers(), location_.Pt) && OnMouseUp)
    OnMouseUp(this, E->button(), E->modifiers(), at.x(), at.y());
}

void TCustomSchemaView::ViewerMouseMove(QMouseEvent* E) {
  const QPoint at = E->position().toPoint();
  // Just the raw point is passed on here; whether and where the cross moves is decided by a call
  // to PlaceXYCross. OnMouseMove follows without asking the schema.
  if (GetWorld()) DoXYCrossMove(GetWorld()->PixelToWorld(TPoint{at.x(), at.y()}));
  if (OnMouseMove) OnMouseMove(this, E->modifiers(), at.x(), at.y());
}

void TCustomSchemaView::ViewerDblClick(QMouseEvent* E) {
  // Qt sends press, release, double click, release. Disarming keeps that last release from being
  // told as a second click.
  clickArmed_ = false;
  lastButton_ = E->button();
  lastShift_ = E->modifiers();
  if (DoSchemaMouseDblClick() && OnDblClick) OnDblClick(this);
}

void TCustomSchemaView::keyPressEvent(QKeyEvent* Event) {
  try {
    std::uint16_t key = VirtualKeyOf(Event->key());
    // The key comes before its character, and the character is still offered when the schema has
    // refused the key.
    KeyDown(key, Event->modifiers());
    const QString text = Event->text();
    // Keys without text, such as the arrows, and characters beyond ASCII give no key press; below
    // 128 the value fits a char.
    if (text.size() == 1 && text[0].unicode() < 128) {
      char c = static_cast<char>(text[0].unicode());
      if (DoSchemaKeyPress(c) && OnKeyPress) OnKeyPress(this, c);
    }
  } catch (...) {
  }
}

void TCustomSchemaView::keyReleaseEvent(QKeyEvent* Event) {
  try {
    std::uint16_t key = VirtualKeyOf(Event->key());
    if (DoSchemaKeyUp(key, Event->modifiers()) && OnKeyUp) OnKeyUp(this, key, Event->modifiers());
  } catch (...) {
  }
}

}  // namespace velt
