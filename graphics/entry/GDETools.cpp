/*
 * Builds three toolbars of a drawing editor (zoom and move, scrolling, selecting) and the set
 * through which an administrator holds one of each. A button's numeric id yields both its painted
 * 16 by 16 picture and its Czech hint. Clicks go to the administrator, or for scrolling to the
 * active view, and the buttons' visible, enabled and pressed states are computed from the
 * administrator, its layers and a mask of used buttons. Toolbar and administrator point at each
 * other, so attaching goes through TGDEAdminToolbars, and each toolbar's destructor takes it out
 * of the set again.
 */
#include "GDETools.h"

#include "VGLScroll.h"
#include "VGLViewS.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>
#include <type_traits>

namespace velt {

// ---- Pictures and hints -------------------------------------------------------------------------

namespace {

const QColor kInk(32, 32, 32);
const QColor kLens(198, 226, 250);
const QColor kHandle(120, 80, 40);
const QColor kArrow(24, 64, 160);
const QColor kPlus(0, 128, 0);
const QColor kMinus(192, 0, 0);
const QColor kItem(250, 200, 60);
const QColor kItemMarked(40, 110, 220);

// A magnifying glass in the upper left with its handle to the lower right.
void Lens(QPainter& P) {
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setPen(QPen(kHandle, 2.5, Qt::SolidLine, Qt::RoundCap));
  // The handle starts about 4.95 from the lens centre, just inside the radius of 5, and is drawn
  // first, so the lens painted afterwards covers its inner end.
  P.drawLine(QPointF(10.0, 10.0), QPointF(14.5, 14.5));
  P.setPen(QPen(kInk, 1.2));
  P.setBrush(kLens);
  P.drawEllipse(QPointF(6.5, 6.5), 5.0, 5.0);
  P.setBrush(Qt::NoBrush);
  // Smoothing is switched off again because the glyphs go on to draw pixel-sized signs and lines
  // with the same painter, and these should keep hard edges.
  P.setRenderHint(QPainter::Antialiasing, false);
}

// Both bars are 2 * Half + 1 pixels long, an odd number, so the sign is symmetric about (Cx, Cy).
// With Half = 2 and Cx = 6 the horizontal bar covers columns 4 to 8.
void Sign(QPainter& P, int Cx, int Cy, bool Plus, const QColor& Color, int Half = 2) {
  P.fillRect(Cx - Half, Cy, 2 * Half + 1, 1, Color);
  if (Plus) P.fillRect(Cx, Cy - Half, 1, 2 * Half + 1, Color);
}

void DashedRect(QPainter& P, const QRect& R) {
  P.setPen(QPen(kInk, 1, Qt::DotLine));
  P.setBrush(Qt::NoBrush);
  // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size: QRect(1, 3,
  // 13, 10) marks columns 1 to 14 and rows 3 to 13. Sizes passed in must leave room for that
  // within the 16 pixels.
  P.drawRect(R);
}

// A filled triangle pointing by Dx, Dy (one of them zero) with its tip at (X, Y).
void Triangle(QPainter& P, int X, int Y, int Dx, int Dy, int Size = 4) {
  P.setPen(Qt::NoPen);
  P.setBrush(kArrow);
  QPolygon T;
  // The base lies Size behind the tip and reaches Size to both sides. For X = 15, Y = 7, Dx = 1,
  // Size = 3 the corners are (15, 7), (12, 4) and (12, 10).
  if (Dx != 0)
    T << QPoint(X, Y) << QPoint(X - Dx * Size, Y - Size) << QPoint(X - Dx * Size, Y + Size);
  else
    T << QPoint(X, Y) << QPoint(X - Size, Y - Dy * Size) << QPoint(X + Size, Y - Dy * Size);
  P.drawPolygon(T);
}

// One step (a triangle) or a page (two triangles) in a direction.
void ScrollGlyph(QPainter& P, int Dx, int Dy, bool Page) {
  // One of Dx and Dy is zero, so Dx + Dy is the sign of the direction along whichever axis is
  // used. A page to the right has its tips at 12 and 12 - 5 = 7, a page to the left at 3 and 3 + 5
  // = 8. A single step right runs from its base at 5 to its tip at 10.
  const int size = Page ? 4 : 5;
  // The tip of the leading triangle; a page's second triangle follows right behind it.
  const int lead = Page ? (Dx + Dy < 0 ? 3 : 12) : (Dx + Dy < 0 ? 5 : 10);
  for (int k = 0; k < (Page ? 2 : 1); ++k) {
    const int tip = lead - (Dx + Dy) * 5 * k;
    if (Dx != 0)
      Triangle(P, tip, 8, Dx, 0, size);
    else
      Triangle(P, 8, tip, 0, Dy, size);
  }
}

// The mouse pointer, its tip at (X, Y).
void Pointer(QPainter& P, int X, int Y) {
  QPolygon A;
  A << QPoint(X, Y) << QPoint(X, Y + 11) << QPoint(X + 3, Y + 8) << QPoint(X + 5, Y + 12) << QPoint(X + 7, Y + 11)
    << QPoint(X + 5, Y + 7) << QPoint(X + 9, Y + 7);
  P.setPen(kInk);
  P.setBrush(Qt::white);
  P.drawPolygon(A);
}

// Three objects of a drawing, the marked ones blue.
void Items(QPainter& P, bool Marked, int Top = 2) {
  // Top shifts all three shapes together. The layer glyphs pass 0 instead of the default 2 to make
  // room for the sheets below.
  const QColor fill = Marked ? kItemMarked : kItem;
  P.setPen(kInk);
  P.setBrush(fill);
  P.drawRect(1, Top + 1, 4, 4);
  P.drawEllipse(6, Top, 5, 5);
  P.drawRect(2, Top + 7, 4, 3);
}

// A stack of two layer sheets.
void Sheets(QPainter& P, int Top) {
  P.setPen(kInk);
  P.setBrush(QColor(230, 230, 230));
  QPolygon S;
  S << QPoint(4, Top) << QPoint(14, Top) << QPoint(11, Top + 4) << QPoint(1, Top + 4);
  // The lower sheet is painted first, three pixels down, so that the upper one overlaps it.
  P.drawPolygon(S.translated(0, 3));
  P.setBrush(QColor(255, 240, 200));
  P.drawPolygon(S);
}

// Draws in the pixel coordinates of a 16 by 16 picture and expects a transparent background.
// Related ids share a case and differ only in colour or sign, so changing a shared case changes
// each of its ids. An id without a case draws nothing.
void DrawGlyph(QPainter& P, int Id) {
  switch (Id) {
    case 1000:  // zoom in at the cross-hair
    case 1004:  // zoom in about the centre
      Lens(P);
      Sign(P, 6, 6, true, kInk);
      if (Id == 1004) P.fillRect(12, 1, 3, 3, kMinus);
      break;
    case 1001:
    case 1005:
      Lens(P);
      Sign(P, 6, 6, false, kInk);
      if (Id == 1005) P.fillRect(12, 1, 3, 3, kMinus);
      break;
    case 1002:  // zoom to a window
      Lens(P);
      P.setPen(QPen(kInk, 1, Qt::DotLine));
      P.drawRect(4, 4, 5, 5);
      break;
    case 1003: {  // move the view: arrows to four sides
      // The bars are two pixels thick, covering 7 and 8, so each arrowhead is drawn twice, one
      // pixel apart, to sit centred on its bar.
      P.fillRect(7, 3, 2, 10, kArrow);
      P.fillRect(3, 7, 10, 2, kArrow);
      Triangle(P, 7, 0, 0, -1, 3);
      Triangle(P, 8, 0, 0, -1, 3);
      Triangle(P, 7, 15, 0, 1, 3);
      Triangle(P, 8, 15, 0, 1, 3);
      Triangle(P, 0, 7, -1, 0, 3);
      Triangle(P, 0, 8, -1, 0, 3);
      Triangle(P, 15, 7, 1, 0, 3);
      Triangle(P, 15, 8, 1, 0, 3);
      break;
    }
    case 1006:  // everything in view: the lens inside a frame's corners
      Lens(P);
      P.setPen(kArrow);
      // Three corners are marked; the lower right one is left out because the lens's handle ends
      // there. dx and dy point inwards: from (15, 0) the lines run to (12, 0) and (15, 3).
      for (const QPoint& c : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15)}) {
        const int dx = c.x() == 0 ? 1 : -1, dy = c.y() == 0 ? 1 : -1;
        P.drawLine(c, c + QPoint(3 * dx, 0));
        P.drawLine(c, c + QPoint(0, 3 * dy));
      }
      break;
    case 1007: {  // the previous scale: the lens and a turning arrow
      Lens(P);
      P.setRenderHint(QPainter::Antialiasing, true);
      P.setPen(QPen(kArrow, 1.5));
      // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
      // The arc therefore starts at 30 degrees and sweeps 240, ending at the bottom, and the small
      // triangle sits near its start.
      P.drawArc(QRectF(3.5, 3.5, 6, 6), 30 * 16, 240 * 16);
      P.setRenderHint(QPainter::Antialiasing, false);
      Triangle(P, 9, 3, 1, 0, 2);
      break;
    }
    case 1100: ScrollGlyph(P, -1, 0, true); break;
    case 1101: ScrollGlyph(P, -1, 0, false); break;
    case 1102: ScrollGlyph(P, 1, 0, false); break;
    case 1103: ScrollGlyph(P, 1, 0, true); break;
    case 1104: ScrollGlyph(P, 0, -1, true); break;
    case 1105: ScrollGlyph(P, 0, -1, false); break;
    case 1106: ScrollGlyph(P, 0, 1, false); break;
    case 1107: ScrollGlyph(P, 0, 1, true); break;
    case 1200:  // leave selecting
      Pointer(P, 4, 2);
      break;
    case 1201:  // a layer
      Sheets(P, 5);
      break;
    case 1202:  // by point: a target on one object
      Items(P, false);
      P.setRenderHint(QPainter::Antialiasing, true);
      P.setPen(QPen(kMinus, 1.2));
      P.setBrush(Qt::NoBrush);
      P.drawEllipse(QPointF(11.5, 11.5), 3.0, 3.0);
      P.setRenderHint(QPainter::Antialiasing, false);
      P.fillRect(11, 11, 2, 2, kMinus);
      break;
    case 1203:  // by strike: a line through the objects
      Items(P, false);
      P.setPen(QPen(kMinus, 2));
      P.drawLine(1, 14, 14, 1);
      break;
    case 1204:  // by a rectangular window
      DashedRect(P, QRect(1, 3, 13, 10));
      P.fillRect(4, 6, 3, 3, kItem);
      P.fillRect(9, 8, 3, 3, kItem);
      break;
    case 1205: {  // by a rhomboid window
      P.setPen(QPen(kInk, 1, Qt::DotLine));
      P.setBrush(Qt::NoBrush);
      QPolygon R;
      R << QPoint(5, 3) << QPoint(15, 3) << QPoint(10, 13) << QPoint(0, 13);
      P.drawPolygon(R);
      P.fillRect(5, 7, 3, 3, kItem);
      break;
    }
    case 1206:  // overlaps: an object across the window's edge counts
      DashedRect(P, QRect(1, 1, 9, 9));
      P.setPen(kInk);
      P.setBrush(kItemMarked);
      P.drawRect(7, 7, 7, 7);
      break;
    case 1207:  // add to the selection
    case 1208:  // take from the selection
    case 1209:  // invert the selection
      P.setPen(kInk);
      P.setBrush(Id == 1207 ? kItemMarked : kItem);
      P.drawRect(1, 4, 8, 8);
      if (Id == 1209) {
        // For inverting, the left four of the seven inner columns are repainted in the marked
        // colour, giving a half marked square beside both a plus and a minus.
        P.fillRect(2, 5, 4, 7, kItemMarked);
        Sign(P, 12, 4, true, kPlus);
        Sign(P, 12, 11, false, kMinus);
      } else {
        Sign(P, 12, 8, Id == 1207, Id == 1207 ? kPlus : kMinus);
      }
      break;
    case 1210:  // every object of the marked layers
    case 1211:
    case 1212:
      Sheets(P, 9);
      Items(P, Id == 1210, 0);
      // The first id of the three gets a plus, the second a minus, and the third a plus with a
      // minus below it. The next group, 1213 to 1215, follows the same pattern.
      Sign(P, 13, 3, Id != 1211, Id == 1211 ? kMinus : kPlus);
      if (Id == 1212) Sign(P, 13, 7, false, kMinus);
      break;
    case 1213:  // every object of every selectable layer
    case 1214:
    case 1215:
      P.setPen(kInk);
      P.setBrush(Id == 1213 ? kItemMarked : kItem);
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) P.drawRect(1 + 4 * x, 4 + 4 * y, 2, 2);
      Sign(P, 13, 2, Id != 1214, Id == 1214 ? kMinus : kPlus);
      if (Id == 1215) Sign(P, 13, 6, false, kMinus);
      break;
    case 1216: {  // the special selections dialog: a funnel
      P.setPen(kInk);
      P.setBrush(kLens);
      QPolygon F;
      F << QPoint(1, 2) << QPoint(14, 2) << QPoint(9, 8) << QPoint(9, 14) << QPoint(6, 12) << QPoint(6, 8);
      P.drawPolygon(F);
      break;
    }
    case 1217:  // the list of selections
      P.setPen(kInk);
      P.setBrush(Qt::white);
      P.drawRect(1, 1, 13, 13);
      for (int y : {4, 7, 10}) {
        P.fillRect(3, y, 2, 2, kItemMarked);
        P.fillRect(6, y, 6, 1, kInk);
      }
      break;
    default: break;
  }
}

struct HintEntry {
  int Id;
  const char* Text;
};

// The texts hold non-ASCII letters and are read back with fromUtf8, so the source must be compiled
// with UTF-8 string literals. A new button id needs an entry here, a range in KnownId and a case
// in DrawGlyph.
const HintEntry kHints[] = {
    {1000, "Zvětší měřítko se zachováním bodu pod osovým křížem"},
    {1001, "Zmenší měřítko se zachováním bodu pod osovým křížem"},
    {1002, "Zobrazí označenou oblast"},
    {1003, "Posune zobrazený výřez"},
    {1004, "Zvětší měřítko se zachováním středu výřezu"},
    {1005, "Zmenší měřítko se zachováním středu výřezu"},
    {1006, "Upraví měřítko tak, aby byly vidět všechny objekty"},
    {1007, "Použije předchozí měřítko"},
    {1100, "Posune výřez o stránku vlevo"},
    {1101, "Posune výřez vlevo"},
    {1102, "Posune výřez vpravo"},
    {1103, "Posune výřez o stránku vpravo"},
    {1104, "Posune výřez o stránku nahoru"},
    {1105, "Posune výřez nahoru"},
    {1106, "Posune výřez dolů"},
    {1107, "Posune výřez o stránku dolů"},
    {1200, "Ukončí režim vybírání"},
    {1201, "Zapne nebo vypne vybírání objektů ve vrstvě"},
    {1202, "Nastaví způsob grafického výběru na jednotlivě"},
    {1203, "Nastaví způsob grafického výběru na přeškrtnutím"},
    {1204, "Nastaví způsob grafického výběru na obdélníkovým oknem"},
    {1205, "Nastaví způsob grafického výběru na kosodélníkovým oknem"},
    {1206, "Zapne nebo vypne přesahy při grafickém výběru oknem"},
    {1207, "Graficky vybírané objekty přidávat do výběru"},
    {1208, "Rušit výběr u graficky označených objektů"},
    {1209, "Invertovat výběr u graficky vybíraných objektů"},
    {1210, "Vybere všechny objekty se zapnutými výběry"},
    {1211, "Zruší výběr všech objektů se zapnutými výběry"},
    {1212, "Invertuje výběr všech objektů se zapnutými výběry"},
    {1213, "Vybere všechny objekty"},
    {1214, "Zruší výběr všech objektů"},
    {1215, "Invertuje výběr všech objektů"},
    {1216, "Zobrazí dialogové okno \"Speciální výběry\""},
    {1217, "Zobrazí dialogové okno \"Seznam výběrů\""},
};

// Decides whether a picture exists at all: an id outside these ranges gets a null image even if
// DrawGlyph has a case for it, while an id inside them without a case gets a fully transparent
// one.
bool KnownId(int Id) {
  return (Id >= 1000 && Id <= 1007) || (Id >= 1100 && Id <= 1107) || (Id >= 1200 && Id <= 1217);
}

// A layer's glyph may be a strip of pictures; its button shows the first.
QImage FirstPicture(const QImage& Glyph) {
  // A strip is recognised by being wider than high, and its pictures are taken to be square: from
  // 48 by 16 the left 16 by 16 is cut out. Null, square and tall images are returned unchanged.
  if (Glyph.isNull() || Glyph.width() <= Glyph.height()) return Glyph;
  return Glyph.copy(0, 0, Glyph.height(), Glyph.height());
}

}  // namespace

QImage GDEToolbarGlyph(int Id) {
  if (!KnownId(Id)) return QImage();
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, and the glyphs do not paint the whole area, so it must
  // be filled before drawing.
  img.fill(Qt::transparent);
  QPainter p(&img);
  DrawGlyph(p, Id);
  return img;
}

// A linear search of the table; an unknown id gives an empty string.
QString GDEToolbarHint(int Id) {
  for (const HintEntry& h : kHints)
    if (h.Id == Id) return QString::fromUtf8(h.Text);
  return QString();
}

// ---- TGDEToolbar ------------------------------------------------------------------------------

TGDEToolbar::TGDEToolbar(const QString& Caption, QWidget* Parent) : TStandardToolbar(Caption, Parent) {}

// Only stores the pointer and does not enter the toolbar in the administrator's set. Attach
// through TGDEAdminToolbars, which keeps both sides in step.
void TGDEToolbar::SetAdmin(IGDEToolbarAdmin* Admin) { admin_ = Admin; }

// Called from the destructors of the concrete toolbars, so that the administrator's set does not
// keep a pointer to a destroyed toolbar. Remove merely clears the matching field and does not call
// back into the toolbar.
void TGDEToolbar::LeaveAdmin() {
  if (admin_) admin_->GetGDEToolbars().Remove(this);
  admin_ = nullptr;
}

// Creates the button with the picture and hint of Id and registers it under Tag. The same id may
// serve several buttons, as the layer buttons do with 1201; Tag then tells them apart.
QToolButton* TGDEToolbar::AddGDEButton(int Id, bool Toggle, int Tag, std::function<void(QToolButton*, int)> OnClick) {
  QToolButton* button = AddButton(GDEToolbarGlyph(Id), nullptr, Toggle ? 1 : 0, GDEToolbarHint(Id));
  // The lambda keeps its own copies of the handler and tag, as it outlives this call. Having the
  // toolbar as context object ends the connection when the toolbar is destroyed.
  connect(button, &QToolButton::clicked, this, [button, Tag, OnClick] { OnClick(button, Tag); });
  AddControl(button, Tag);
  return button;
}

// ---- TToolbarZoomMove ---------------------------------------------------------------------------

TToolbarZoomMove::TToolbarZoomMove(QWidget* Parent)
    : TGDEToolbar(QString::fromUtf8("Měřítko a posun"), Parent) {
  Construct();
}

TToolbarZoomMove::~TToolbarZoomMove() { LeaveAdmin(); }

void TToolbarZoomMove::CreateButtons() {
  // The tags of the mode buttons are the values handed to SetZoomMoveKind and also equal the
  // button indexes 0 to 3, which GetButtonDown relies on. Separators take no index, so the zoom
  // buttons follow as 4 to 7.
  auto mode = [this](QToolButton* b, int tag) { ModeClick(b, tag); };
  auto zoom = [this](QToolButton*, int tag) { ZoomClick(tag); };
  AddGDEButton(1000, true, 0, mode);
  AddGDEButton(1001, true, 1, mode);
  AddGDEButton(1002, true, 2, mode);
  AddControl(AddSeparator(), 0);
  AddGDEButton(1003, true, 3, mode);
  AddControl(AddSeparator(), 0);
  AddGDEButton(1004, false, 0, zoom);
  AddGDEButton(1005, false, 1, zoom);
  AddGDEButton(1006, false, 0, [this](QToolButton*, int) { ZoomToAllClick(); });
  AddGDEButton(1007, false, 0, [this](QToolButton*, int) { PreviousClick(); });
}

void TToolbarZoomMove::SetAdmin(IGDEToolbarAdmin* Admin) {
  // The pointer has to be stored first, because the refreshes below ask Admin() for their answers.
  // With nullptr they disable the zoom buttons and release the mode buttons.
  TGDEToolbar::SetAdmin(Admin);
  UpdateEnabled();
  UpdateDown();
}

void TToolbarZoomMove::SetUsed(TToolbarZoomMoveButtons Value) {
  used_ = Value;
  UpdateVisible();
}

// Bit n of used_ shows button n: a mask of 0x0F shows the four mode buttons and hides the four
// zoom buttons. The range check also keeps the shift within the mask.
bool TToolbarZoomMove::GetButtonVisible(int Index) { return Index >= 0 && Index < 8 && ((used_ >> Index) & 1u); }

// The mode buttons stay enabled even without an administrator; the immediate zoom commands need
// one with an active client.
bool TToolbarZoomMove::GetButtonEnabled(int Index) {
  if (Index >= 0 && Index <= 3) return true;
  return Index >= 4 && Index <= 7 && Admin() && Admin()->HasActiveClient();
}

// A mode button is down only in modes 0 and 1, and only the one matching the current kind. In mode
// 2, where the select toolbar's buttons are enabled, all four are up.
bool TToolbarZoomMove::GetButtonDown(int Index) {
  if (Index < 0 || Index > 3 || !Admin()) return false;
  const int mode = Admin()->GetMode();
  return (mode == 0 || mode == 1) && Admin()->GetZoomMoveKind() == Index;
}

void TToolbarZoomMove::ModeClick(QToolButton* Button, int Tag) {
  // Whether the click pressed the button or released it; the administrator's refresh of the
  // pressed states (when the kind changes) must not answer that question for it.
  const bool down = Button->isChecked();
  if (IGDEToolbarAdmin* admin = Admin()) {
    // The kind is set on release as well as on press, and before the mode, so that the mode change
    // already finds the new kind.
    admin->SetZoomMoveKind(Tag);
    if (down)
      admin->SetMode(0);
    else
      admin->ResetMode();
  }
  // Runs without an administrator too; GetButtonDown then answers false, so the clicked button
  // does not stay pressed.
  UpdateDown();
}

void TToolbarZoomMove::ZoomClick(int Tag) {
  if (Admin()) Admin()->Zoom(Tag);
}

void TToolbarZoomMove::ZoomToAllClick() {
  if (Admin()) Admin()->ZoomToAll();
}

void TToolbarZoomMove::PreviousClick() {
  if (Admin()) Admin()->ZoomPrevious();
}

// ---- TToolbarScroll -----------------------------------------------------------------------------

TToolbarScroll::TToolbarScroll(QWidget* Parent) : TGDEToolbar(QString::fromUtf8("Horz. a vert. posun"), Parent) {
  Construct();
}

TToolbarScroll::~TToolbarScroll() { LeaveAdmin(); }

void TToolbarScroll::CreateButtons() {
  // The tag is the scroll code itself. Both rows use the same four codes, and the handler chosen
  // decides the axis.
  auto horz = [this](QToolButton*, int code) { HorizontalClick(code); };
  auto vert = [this](QToolButton*, int code) { VerticalClick(code); };
  AddGDEButton(1100, false, scPageBack, horz);
  AddGDEButton(1101, false, scLineBack, horz);
  AddGDEButton(1102, false, scLineForward, horz);
  AddGDEButton(1103, false, scPageForward, horz);
  AddControl(AddSeparator(), 0);
  AddGDEButton(1104, false, scPageBack, vert);
  AddGDEButton(1105, false, scLineBack, vert);
  AddGDEButton(1106, false, scLineForward, vert);
  AddGDEButton(1107, false, scPageForward, vert);
}

void TToolbarScroll::SetAdmin(IGDEToolbarAdmin* Admin) {
  TGDEToolbar::SetAdmin(Admin);
  // This toolbar has no toggle buttons, so there is no pressed state to refresh.
  UpdateEnabled();
}

void TToolbarScroll::SetUsed(TToolbarScrollButtons Value) {
  used_ = Value;
  UpdateVisible();
}

bool TToolbarScroll::GetButtonVisible(int Index) { return Index >= 0 && Index < 8 && ((used_ >> Index) & 1u); }

bool TToolbarScroll::GetButtonEnabled(int Index) {
  return Index >= 0 && Index < 8 && Admin() && Admin()->HasActiveClient();
}

void TToolbarScroll::HorizontalClick(int Code) {
  // The cast gives nullptr both when there is no active view and when the view is of another type,
  // and the click is then ignored. The position argument is 0 because the code alone describes the
  // step.
  if (auto* view = dynamic_cast<TCustomStaticSchemaView*>(GetActiveView()))
    view->Scroller().HorzScroll(smExternal, Code, 0);
}

void TToolbarScroll::VerticalClick(int Code) {
  if (auto* view = dynamic_cast<TCustomStaticSchemaView*>(GetActiveView()))
    view->Scroller().VertScroll(smExternal, Code, 0);
}

// ---- TToolbarSelect -----------------------------------------------------------------------------

namespace {
// Button indexes of the select toolbar.
constexpr int kArrowButton = 0;
// Indexes count the buttons in the order CreateButtons adds them, without separators. The 16 layer
// buttons take 1 to 16, so changing kToolbarSelectLayers or the order of creation means changing
// these constants as well.
constexpr int kFirstLayerButton = 1;
constexpr int kFirstByButton = 17;
constexpr int kOverlapsButton = 21;
constexpr int kFirstActionButton = 22;
constexpr int kFirstAllButton = 25;
constexpr int kFirstEveryButton = 28;
constexpr int kSpecialButton = 31;
constexpr int kListButton = 32;
}  // namespace

TToolbarSelect::TToolbarSelect(QWidget* Parent) : TGDEToolbar(QString::fromUtf8("Výběry"), Parent) {
  Construct();
}

TToolbarSelect::~TToolbarSelect() { LeaveAdmin(); }

void TToolbarSelect::CreateButtons() {
  AddGDEButton(1200, true, 0, [this](QToolButton*, int) { ArrowClick(); });
  AddControl(AddSeparator(), 0);
  // All layer buttons are created once, and later only their picture, hint and visibility change.
  // The tag is the slot on the toolbar, not the layer's index; Listed translates one into the
  // other.
  for (int i = 0; i < kToolbarSelectLayers; ++i)
    layerButtons_[static_cast<size_t>(i)] =
        AddGDEButton(1201, true, i, [this](QToolButton* b, int tag) { LayerClick(b, tag); });
  AddControl(AddSeparator(), 0);
  for (int i = 0; i < 4; ++i) AddGDEButton(1202 + i, true, i, [this](QToolButton*, int tag) { SelectByClick(tag); });
  AddControl(AddSeparator(), 0);
  AddGDEButton(1206, true, 0, [this](QToolButton* b, int) { OverlapsClick(b); });
  AddControl(AddSeparator(), 0);
  for (int i = 0; i < 3; ++i) AddGDEButton(1207 + i, true, i, [this](QToolButton*, int tag) { ActionClick(tag); });
  AddControl(AddSeparator(), 0);
  for (int i = 0; i < 3; ++i) AddGDEButton(1210 + i, false, i, [this](QToolButton*, int tag) { AllClick(tag); });
  for (int i = 0; i < 3; ++i) AddGDEButton(1213 + i, false, i, [this](QToolButton*, int tag) { EveryClick(tag); });
  AddControl(AddSeparator(), 0);
  AddGDEButton(1216, false, 0, [this](QToolButton*, int) {
    if (OnSelectSpecial) OnSelectSpecial(this);
  });
  AddGDEButton(1217, false, 0, [this](QToolButton*, int) {
    if (OnSelectList) OnSelectList(this);
  });
}

void TToolbarSelect::SetAdmin(IGDEToolbarAdmin* Admin) {
  TGDEToolbar::SetAdmin(Admin);
  // Relisting comes first, since the listed indexes belong to the former administrator and the
  // pressed states are looked up through them.
  RelistLayers();
  UpdateEnabled();
  UpdateDown();
}

void TToolbarSelect::SetUsed(TToolbarSelectButtons Value) {
  used_ = Value;
  UpdateVisible();
}

// Translates a toolbar slot into a layer, or nullptr for an empty slot or no administrator. The
// check against the current layer count covers a list made before layers were removed, so callers
// must test the result.
IGDEToolbarLayer* TToolbarSelect::Listed(int I) const {
  const int index = ListedLayer(I);
  if (index < 0 || !Admin() || index >= Admin()->GetLayerCount()) return nullptr;
  return Admin()->GetLayer(index);
}

// Chooses the layers that get a button, from the highest index down, then sorts them by glyph
// order. The cut to 16 comes before the sort: of 20 layers, 19 to 4 are taken and 0 to 3 get no
// button, whatever their order.
void TToolbarSelect::RelistLayers() {
  const int total = Admin() ? Admin()->GetLayerCount() : 0;
  count_ = std::min(total, kToolbarSelectLayers);
  for (int i = 0; i < count_; ++i) listed_[static_cast<size_t>(i)] = total - 1 - i;
  // The stable sort keeps the higher index first among equals: orders 5, 2, 5 for layers 0, 1, 2
  // give the slots 1, 2, 0. Without an administrator count_ is 0, so the comparison is not
  // reached.
  std::stable_sort(listed_.begin(), listed_.begin() + count_, [this](int a, int b) {
    return Admin()->GetLayer(a)->GetGlyphOrder() < Admin()->GetLayer(b)->GetGlyphOrder();
  });
  RefreshLayerButtons();
  UpdateVisible();
}

// Updates pictures and hints in the present slots without choosing or sorting again; a change in
// the layers or their glyph order needs RelistLayers. Slots from count_ on are left as they are.
void TToolbarSelect::RefreshLayerButtons() {
  for (int i = 0; i < count_; ++i)
    if (IGDEToolbarLayer* layer = Listed(i)) {
      QToolButton* button = layerButtons_[static_cast<size_t>(i)];
      button->setIcon(QIcon(QPixmap::fromImage(FirstPicture(layer->GetGlyph()))));
      const QString hint = QString::fromStdString(layer->GetHint());
      button->setToolTip(hint);
      button->setStatusTip(hint);
    }
}

bool TToolbarSelect::GetButtonVisible(int Index) {
  if (Index == kArrowButton) return used_ & (1u << tbslArrow);
  // Layer buttons ignore used_ and show when the slot holds a selectable layer. The mask has no
  // bits for them, hence the shift by 16 below: the overlaps button, index 21, is bit 5, and the
  // last one, 32, is bit 16.
  if (Index >= kFirstLayerButton && Index < kFirstByButton) {
    IGDEToolbarLayer* layer = Listed(Index - kFirstLayerButton);
    return layer && layer->GetSelectable();
  }
  return Index >= kFirstByButton && Index <= kListButton && ((used_ >> (Index - 16)) & 1u);
}

// The conditions loosen along the toolbar: the arrow, layer and method buttons need mode 2, the
// commands for marked layers a nonzero sub-kind, those for every layer just an administrator, and
// the two dialog buttons nothing.
bool TToolbarSelect::GetButtonEnabled(int Index) {
  IGDEToolbarAdmin* admin = Admin();
  if (Index >= kArrowButton && Index < kFirstAllButton) return admin && admin->GetMode() == 2;
  if (Index >= kFirstAllButton && Index < kFirstEveryButton) return admin && admin->GetSelectSubKind() != 0;
  if (Index >= kFirstEveryButton && Index < kSpecialButton) return admin != nullptr;
  return Index == kSpecialButton || Index == kListButton;
}

bool TToolbarSelect::GetButtonDown(int Index) {
  IGDEToolbarAdmin* admin = Admin();
  if (Index == kArrowButton) return admin && admin->GetSelectSubKind() == 0;
  if (Index >= kFirstLayerButton && Index < kFirstByButton) {
    // Listed copes with a missing administrator itself, which is why the test for one follows only
    // after the layers.
    IGDEToolbarLayer* layer = Listed(Index - kFirstLayerButton);
    return layer && layer->GetMarked();
  }
  if (!admin) return false;
  if (Index >= kFirstByButton && Index < kOverlapsButton) return admin->GetSelectBy() == Index - kFirstByButton;
  if (Index == kOverlapsButton) return admin->GetSelectOverlaps();
  if (Index >= kFirstActionButton && Index < kFirstAllButton)
    return admin->GetSelectAction() == Index - kFirstActionButton;
  return false;
}

// The toggle buttons show the administrator's state again after every click, so a click that
// changed nothing (the button already down) leaves the button as it was.

void TToolbarSelect::ArrowClick() {
  // Clears the marks of the listed layers only and sets no mode itself; the arrow is then shown
  // down if the administrator reports sub-kind 0.
  for (int i = 0; i < count_; ++i)
    if (IGDEToolbarLayer* layer = Listed(i)) layer->SetMarked(false);
  UpdateDown();
}

void TToolbarSelect::LayerClick(QToolButton* Button, int Tag) {
  if (IGDEToolbarLayer* layer = Listed(Tag)) layer->SetMarked(Button->isChecked());
  UpdateDown();
}

void TToolbarSelect::SelectByClick(int Tag) {
  if (Admin()) Admin()->SetSelectBy(Tag);
  UpdateDown();
}

void TToolbarSelect::OverlapsClick(QToolButton* Button) {
  if (Admin()) Admin()->SetSelectOverlaps(Button->isChecked());
  UpdateDown();
}

void TToolbarSelect::ActionClick(int Tag) {
  if (Admin()) Admin()->SetSelectAction(Tag);
  UpdateDown();
}

void TToolbarSelect::AllClick(int Tag) {
  if (Admin()) Admin()->SelectAll(Tag);
}

void TToolbarSelect::EveryClick(int Tag) {
  if (Admin()) Admin()->SelectEvery(Tag);
}

// ---- TGDEAdminToolbars ------------------------------------------------------------------------

TGDEAdminToolbars::~TGDEAdminToolbars() {
  // Detaches the toolbars, which may outlive the administrator, so that they drop their pointer to
  // it and refresh their buttons without it.
  SetZoomMove(nullptr);
  SetScroll(nullptr);
  SetSelect(nullptr);
}

template <class T>
void TGDEAdminToolbars::Set(T*& Field, T* Value) {
  if (Field) {
    T* old = Field;
    // The field is cleared before the old toolbar is told, so updates sent through this set during
    // SetAdmin no longer reach it. Setting the same toolbar again detaches and reattaches it, with
    // a full refresh.
    Field = nullptr;
    old->SetAdmin(nullptr);
  }
  if (Value) {
    // A toolbar belongs to one administrator at a time, so it is first taken out of the other's
    // set; otherwise both sets would point at it.
    if (IGDEToolbarAdmin* other = Value->Admin(); other && other != admin_) {
      TGDEAdminToolbars& set = other->GetGDEToolbars();
      // The member to clear is picked at compile time from the toolbar's type. The last branch
      // stands for TToolbarSelect, so a further toolbar type would need a branch of its own.
      if constexpr (std::is_same_v<T, TToolbarZoomMove>) set.SetZoomMove(nullptr);
      else if constexpr (std::is_same_v<T, TToolbarScroll>) set.SetScroll(nullptr);
      else set.SetSelect(nullptr);
    }
    Value->SetAdmin(admin_);
  }
  Field = Value;
}

void TGDEAdminToolbars::SetZoomMove(TToolbarZoomMove* Value) { Set(zoomMove_, Value); }
void TGDEAdminToolbars::SetScroll(TToolbarScroll* Value) { Set(scroll_, Value); }
void TGDEAdminToolbars::SetSelect(TToolbarSelect* Value) { Set(select_, Value); }

// Moves rather than copies: Set takes each toolbar away from its former administrator, so Source's
// fields end up empty although it is passed as const. An empty field in Source detaches the
// toolbar held here.
void TGDEAdminToolbars::Assign(const TGDEAdminToolbars& Source) {
  if (&Source == this) return;
  SetZoomMove(Source.zoomMove_);
  SetScroll(Source.scroll_);
  SetSelect(Source.select_);
}

// Only forgets the pointer and does not call SetAdmin, because LeaveAdmin calls this while the
// toolbar is being destroyed.
void TGDEAdminToolbars::Remove(const TGDEToolbar* Toolbar) {
  if (!Toolbar) return;
  if (zoomMove_ == Toolbar) zoomMove_ = nullptr;
  if (scroll_ == Toolbar) scroll_ = nullptr;
  if (select_ == Toolbar) select_ = nullptr;
}

// Bits selects the toolbars: 1 for zoom and move, 2 for scrolling, 4 for selecting. A value of 5
// refreshes the first and the last; toolbars that are not attached are skipped. The methods below
// use the same bits.
void TGDEAdminToolbars::UpdateVisible(int Bits) {
  if ((Bits & 1) && zoomMove_) zoomMove_->UpdateVisible();
  if ((Bits & 2) && scroll_) scroll_->UpdateVisible();
  if ((Bits & 4) && select_) select_->UpdateVisible();
}

void TGDEAdminToolbars::UpdateEnabled(int Bits) {
  if ((Bits & 1) && zoomMove_) zoomMove_->UpdateEnabled();
  if ((Bits & 2) && scroll_) scroll_->UpdateEnabled();
  if ((Bits & 4) && select_) select_->UpdateEnabled();
}

void TGDEAdminToolbars::UpdateDown(int Bits) {
  if ((Bits & 1) && zoomMove_) zoomMove_->UpdateDown();
  if ((Bits & 2) && scroll_) scroll_->UpdateDown();
  if ((Bits & 4) && select_) select_->UpdateDown();
}

// Only the select toolbar has layer buttons, so the other bits have no effect here or in
// RelistLayers.
void TGDEAdminToolbars::RefreshLayerButtons(int Bits) {
  if ((Bits & 4) && select_) select_->RefreshLayerButtons();
}

void TGDEAdminToolbars::RelistLayers(int Bits) {
  if ((Bits & 4) && select_) select_->RelistLayers();
}

}  // namespace velt
