/*
 * Makes the tool bars of the 3-D schema views: their pictures and hints, their buttons, and the
 * slots that tie the bars to one administrator. A click runs the handler given to Add3DButton,
 * which calls the administrator, its schema or the active view. The way back is the update calls
 * of TToolbars3D, where a bit mask picks the bars; the bars then answer by button index whether a
 * button is visible, enabled or down. That index follows the order of creation in CreateButtons,
 * so the two must change together. SetToolbar and LeaveAdministrator keep both ends of the link in
 * step: the slot and the bar's own administrator pointer.
 */
#include "Toolbars3D.h"

#include "FClasses.h"
#include "FloatInputDlg.h"
#include "GDETools.h"
#include "LightDirection.h"
#include "RCGlyphs.h"
#include "ScopedFlag.h"
#include "SourSys3D.h"

#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace velt::scene3d {

namespace {

constexpr const char* kToolbarsUnit = "Toolbars3D";
// The working plane lies within the scene: its offset, in the coordinate system's length unit, is
// within a length's bound of 10^5, as every coordinate the scene's entries take.
constexpr double kPlaneOffsetLimit = 1e5;

const QColor kInk(32, 32, 32);
const QColor kArrow(24, 64, 160);
const QColor kFace(198, 226, 250);
const QColor kTop(150, 190, 235);
const QColor kSide(90, 140, 205);
const QColor kPlus(0, 128, 0);
const QColor kMinus(192, 0, 0);
const QColor kAxisX(200, 30, 30);
const QColor kAxisY(20, 140, 40);
const QColor kAxisZ(30, 60, 200);
const QColor kPlane(255, 236, 170);
const QColor kSun(250, 200, 40);

// Glyphs whose meaning is that of the 2-D entry's toolbars take their pictures.
int SharedGlyph(int Id) {
  // The result is the 2-D glyph number, or 0 when the button has a picture and hint of its own.
  // Toolbar3DGlyph and Toolbar3DHint both ask here first, so an Id mapped here takes both from the
  // 2-D bars.
  switch (Id) {
    case 2000: return 1000;
    case 2001: return 1001;
    case 2002: return 1002;
    case 2003: return 1004;
    case 2004: return 1005;
    case 2005: return 1006;
    case 2006: return 1007;
    case 2100: return 1003;
    default: break;
  }
  // A shifted range: 2203 gives 1103. 2208 and 2209 stay outside it because Draw3DGlyph paints
  // them and kHints has their texts.
  if (Id >= 2200 && Id <= 2207) return Id - 2200 + 1100;
  if (Id >= 2400 && Id <= 2417) return Id - 2400 + 1200;
  return 0;
}

// Draws a filled triangle with its point at Tip: the base lies Size behind Tip along From->Tip and
// reaches 0.8 * Size to either side. The painter is left with no pen and with C as its brush, so a
// caller that draws outlines next must set its pen again.
void Arrowhead(QPainter& P, QPointF Tip, QPointF From, const QColor& C, double Size = 3.5) {
  const QPointF d = Tip - From;
  const double len = std::hypot(d.x(), d.y());
  // Equal points give no direction; leaving here avoids the division by zero below.
  if (len <= 0) return;
  // u is the unit vector of the direction and n is u turned by a right angle.
  const QPointF u = d / len, n(-u.y(), u.x());
  QPolygonF T;
  T << Tip << Tip - u * Size + n * Size * 0.8 << Tip - u * Size - n * Size * 0.8;
  P.setPen(Qt::NoPen);
  P.setBrush(C);
  P.drawPolygon(T);
}

void Arrow(QPainter& P, QPointF From, QPointF To, const QColor& C, double Width = 1.5) {
  // The flat cap ends the line exactly at To; a square or round one would stick out beyond the
  // point of the head.
  P.setPen(QPen(C, Width, Qt::SolidLine, Qt::FlatCap));
  P.drawLine(From, To);
  Arrowhead(P, To, From, C);
}

// A cube in a parallel projection: front square at (X, Y) of side S, depth D up and right.
void Cube(QPainter& P, double X, double Y, double S, double D, bool Solid, bool Perspective = false) {
  // In perspective the back square is 0.3 * S smaller and is pulled in by half of that on each
  // side. With S = 9 and D = 4 shrink is 2.7, so the back edge is 6.3 wide instead of 9.
  const double shrink = Perspective ? S * 0.3 : 0;
  const QPointF a(X, Y), b(X + S, Y), c(X + S, Y + S), d(X, Y + S);
  // The back corners: e lies behind a, f behind b and g behind c. Y grows downwards in the
  // painter, so -D moves them up.
  const QPointF e = a + QPointF(D + shrink / 2, -D + shrink / 2), f = b + QPointF(D - shrink / 2, -D + shrink / 2),
                g = c + QPointF(D - shrink / 2, -D - shrink / 2);
  P.setPen(QPen(kInk, 1));
  P.setBrush(Solid ? QBrush(kTop) : QBrush(Qt::NoBrush));
  P.drawPolygon(QPolygonF() << a << b << f << e);
  P.setBrush(Solid ? QBrush(kSide) : QBrush(Qt::NoBrush));
  P.drawPolygon(QPolygonF() << b << c << g << f);
  P.setBrush(Solid ? QBrush(kFace) : QBrush(Qt::NoBrush));
  P.drawPolygon(QPolygonF() << a << b << c << d);
  // A solid cube shows only its top, right and front faces. The wire one also needs the fourth
  // back corner h and the three edges that meet there, dotted.
  if (!Solid) {
    // The hidden edges of a wire model.
    const QPointF h = d + QPointF(D + shrink / 2, -D - shrink / 2);
    P.setPen(QPen(kInk, 1, Qt::DotLine));
    P.drawLine(h, e);
    P.drawLine(h, g);
    P.drawLine(h, d);
  }
}

// A bent arrow around (Cx, Cy) from angle A0 over Span degrees (counter-clockwise positive).
void TurnArrow(QPainter& P, double Cx, double Cy, double Rx, double Ry, double A0, double Span, const QColor& C) {
  P.setPen(QPen(C, 1.6, Qt::SolidLine, Qt::FlatCap));
  P.setBrush(Qt::NoBrush);
  // drawArc takes its angles in sixteenths of a degree, counted counter-clockwise from three
  // o'clock.
  P.drawArc(QRectF(Cx - Rx, Cy - Ry, 2 * Rx, 2 * Ry), int(A0 * 16), int(Span * 16));
  // a1 is the end of the arc and a2 a point 20 degrees before it, seen in the direction of
  // turning. From 20 over 150 they are 170 and 150 degrees; from 160 over -150 they are 10 and 30.
  const double a1 = (A0 + Span) * M_PI / 180, a2 = (A0 + Span - (Span > 0 ? 20 : -20)) * M_PI / 180;
  const QPointF tip(Cx + Rx * std::cos(a1), Cy - Ry * std::sin(a1));
  const QPointF back(Cx + Rx * std::cos(a2), Cy - Ry * std::sin(a2));
  // The chord from back to tip stands in for the tangent at the end. The head is moved on by 0.6
  // of that chord so that it caps the arc instead of covering its last part.
  Arrowhead(P, tip + (tip - back) * 0.6, back, C, 4);
}

void Letter(QPainter& P, const QRectF& R, const QString& Text, const QColor& C) {
  // The size is set in pixels, not points, so the letter fits the 16-pixel glyph whatever the
  // screen resolution. The painter keeps this font afterwards.
  QFont f = P.font();
  f.setPixelSize(9);
  f.setBold(true);
  P.setFont(f);
  P.setPen(C);
  P.drawText(R, Qt::AlignCenter, Text);
}

// Three axes from (X, Y): x to the right, y up-right, z up.
void Axes(QPainter& P, double X, double Y, double L) {
  // The y axis is drawn shorter and slanted (0.65 L across, 0.55 L up) to look as if it ran into
  // the depth.
  Arrow(P, QPointF(X, Y), QPointF(X + L, Y), kAxisX, 1.3);
  Arrow(P, QPointF(X, Y), QPointF(X + L * 0.65, Y - L * 0.55), kAxisY, 1.3);
  Arrow(P, QPointF(X, Y), QPointF(X, Y - L), kAxisZ, 1.3);
}

// A working plane drawn as a parallelogram.
void Plane(QPainter& P, double Top) {
  // The parallelogram is 5 pixels high, so Top may be at most about 10 if its outline is to stay
  // within the 16-pixel glyph.
  P.setPen(QPen(kInk, 1));
  P.setBrush(kPlane);
  P.drawPolygon(QPolygonF() << QPointF(4, Top) << QPointF(15, Top) << QPointF(11, Top + 5) << QPointF(0.5, Top + 5));
}

// A view along (Along) or against an axis: the axis letter and an arrow toward or away from it.
void AxisView(QPainter& P, const QString& Axis, const QColor& C, bool Along) {
  P.setPen(QPen(kInk, 1));
  P.setBrush(kFace);
  P.drawRect(QRectF(7.5, 4.5, 8, 8));
  Letter(P, QRectF(7.5, 4.5, 8, 8), Axis, C);
  if (Along)
    Arrow(P, QPointF(0.5, 8.5), QPointF(7, 8.5), kArrow);
  else
    Arrow(P, QPointF(7, 8.5), QPointF(0.5, 8.5), kArrow);
}

// Paints on a 16 x 16 area that is already transparent. An Id without a case paints nothing, so a
// new button needs a case here and a place in HasGlyph, or its picture stays empty.
void Draw3DGlyph(QPainter& P, int Id) {
  P.setRenderHint(QPainter::Antialiasing, true);
  switch (Id) {
    case 2101:  // closer or farther: a cube and a two-headed depth arrow
      Cube(P, 1.5, 6.5, 7, 3, true);
      Arrow(P, QPointF(13, 8), QPointF(13, 1), kArrow);
      Arrow(P, QPointF(13, 8), QPointF(13, 15), kArrow);
      break;
    case 2102:  // turn the scene: a cube under a turning arrow
      Cube(P, 3.5, 7.5, 6, 3, true);
      TurnArrow(P, 8, 8, 7, 3.5, 200, -220, kArrow);
      break;
    case 2208:  // bring the scene closer
    case 2209:  // take it farther
      Cube(P, 1.5, 6.5, 7, 3, true);
      // Both buttons share one line and differ only in its direction: 2208 points down and to the
      // left, towards the cube's front, 2209 up and away from it.
      Arrow(P, Id == 2208 ? QPointF(14, 1) : QPointF(10, 13), Id == 2208 ? QPointF(10, 13) : QPointF(14, 1), kArrow);
      break;
    case 2300: TurnArrow(P, 8, 9, 6, 4, 20, 150, kArrow); break;    // to the left
    case 2301: TurnArrow(P, 8, 9, 6, 4, 160, -150, kArrow); break;  // to the right
    case 2302: TurnArrow(P, 9, 8, 4, 6, -70, 150, kArrow); break;   // up
    case 2303: TurnArrow(P, 9, 8, 4, 6, 70, -150, kArrow); break;   // down
    case 2500: Cube(P, 1.5, 5.5, 9, 4, false); break;               // parallel projection
    case 2501: Cube(P, 1.5, 5.5, 9, 4, false, true); break;         // perspective
    case 2502:  // the predefined 3-D view
      Cube(P, 4.5, 5.5, 7, 3, true);
      Axes(P, 1.5, 14.5, 6);
      break;
    case 2503: AxisView(P, "X", kAxisX, true); break;
    case 2504: AxisView(P, "X", kAxisX, false); break;
    case 2505: AxisView(P, "Y", kAxisY, true); break;
    case 2506: AxisView(P, "Y", kAxisY, false); break;
    case 2507: AxisView(P, "Z", kAxisZ, true); break;
    case 2508: AxisView(P, "Z", kAxisZ, false); break;
    case 2600: Cube(P, 1.5, 5.5, 9, 4, false); break;  // wire model
    case 2601: Cube(P, 1.5, 5.5, 9, 4, true); break;   // solid model
    case 2602:  // light direction: a sun and its ray onto a ball
      P.setPen(QPen(kInk, 1));
      P.setBrush(kSun);
      P.drawEllipse(QPointF(4.5, 4.5), 3, 3);
      P.setBrush(kFace);
      P.drawEllipse(QPointF(11, 11), 4, 4);
      Arrow(P, QPointF(6.5, 6.5), QPointF(9, 9), kSun.darker(130));
      break;
    case 2700:  // build a user system: axes and a plus
      Axes(P, 2.5, 13.5, 10);
      P.fillRect(10, 11, 5, 1, kPlus);
      P.fillRect(12, 9, 1, 5, kPlus);
      break;
    case 2701:  // the systems manager: a window with axes
      P.setPen(QPen(kInk, 1));
      P.setBrush(Qt::white);
      P.drawRect(QRectF(0.5, 0.5, 15, 15));
      P.fillRect(QRectF(1, 1, 14, 3), kSide);
      Axes(P, 3.5, 13.5, 8);
      break;
    case 2703:
    case 2704:
    case 2705: {  // working planes
      Plane(P, 8.5);
      // Indexed by Id - 2703, so the names must stay in the order of the Ids. The plane buttons
      // use the same order for their tags 0 to 2.
      static const char* kNames[] = {"XY", "YZ", "XZ"};
      QFont f = P.font();
      f.setPixelSize(7);
      f.setBold(true);
      P.setFont(f);
      P.setPen(kInk);
      P.drawText(QRectF(0, 0, 16, 8), Qt::AlignCenter, kNames[Id - 2703]);
      break;
    }
    case 2706:  // offset of the working plane
      Plane(P, 9.5);
      P.setPen(QPen(kInk, 1, Qt::DotLine));
      P.setBrush(Qt::NoBrush);
      P.drawPolygon(QPolygonF() << QPointF(4, 2.5) << QPointF(15, 2.5) << QPointF(11, 6.5) << QPointF(0.5, 6.5));
      Arrow(P, QPointF(8, 12), QPointF(8, 3), kArrow, 1.2);
      break;
    case 2707:  // snap to the grid: grid points and a cross on one of them
      P.setPen(Qt::NoPen);
      for (int x = 2; x < 16; x += 4)
        for (int y = 2; y < 16; y += 4) P.fillRect(x, y, 2, 2, kInk);
      // Without smoothing the one-pixel bars of the cross stay sharp; they meet at pixel (6, 6),
      // on the grid point drawn there.
      P.setRenderHint(QPainter::Antialiasing, false);
      P.fillRect(6, 3, 1, 8, kMinus);
      P.fillRect(3, 6, 8, 1, kMinus);
      break;
    default: break;
  }
}

// One row of the hint table. Text is UTF-8 and must be read with fromUtf8, as Toolbar3DHint does,
// because it holds Czech letters.
struct HintEntry {
  int Id;
  const char* Text;
};

// Hints of the buttons that the 2-D toolbars do not have.
const HintEntry kHints[] = {
    {2101, "Přiblíží nebo oddálí scénu"},
    {2102, "Natočí scénu"},
    {2208, "Přiblíží scénu"},
    {2209, "Oddálí scénu"},
    {2300, "Pootočí výřez vlevo"},
    {2301, "Pootočí výřez vpravo"},
    {2302, "Pootočí výřez nahoru"},
    {2303, "Pootočí výřez dolů"},
    {2500, "Zobrazí axonometrický pohled"},
    {2501, "Zobrazí perspektivní pohled"},
    {2502, "Zobrazí předdefinovaný 3D pohled"},
    {2503, "Zobrazí pohled po směru osy X"},
    {2504, "Zobrazí pohled proti směru osy X"},
    {2505, "Zobrazí pohled po směru osy Y"},
    {2506, "Zobrazí pohled proti směru osy Y"},
    {2507, "Zobrazí pohled po směru osy Z"},
    {2508, "Zobrazí pohled proti směru osy Z"},
    {2600, "Zobrazí drátěný model"},
    {2601, "Zobrazí plný model"},
    {2602, "Nastaví směr osvětlení"},
    {2700, "Zapne mód konstrukce uživatelského souřadného systému"},
    {2701, "Vyvolá dialogové okno \"Správce uživatelských souřadných systémů\""},
    {2702, "Vybere souřadný systém ze seznamu"},
    {2703, "Vybere pracovní rovinu XY"},
    {2704, "Vybere pracovní rovinu YZ"},
    {2705, "Vybere pracovní rovinu XZ"},
    {2706, "Nastaví odsazení pracovní roviny  "},
    {2707, "Zapne nebo vypne zarovnávání do mřížky"},
};

// Tells which Ids have a picture at all, shared or painted here. 2702 is left out because that
// place on the bar is the drop-down list, which has a hint but no glyph.
bool HasGlyph(int Id) {
  return (Id >= 2000 && Id <= 2006) || (Id >= 2100 && Id <= 2102) || (Id >= 2200 && Id <= 2209) ||
         (Id >= 2300 && Id <= 2303) || (Id >= 2400 && Id <= 2417) || (Id >= 2500 && Id <= 2508) ||
         (Id >= 2600 && Id <= 2602) || (Id >= 2700 && Id <= 2707 && Id != 2702);
}

// A layer's glyph: an image file's bytes or a resource name; the default layer picture otherwise.
QImage LayerGlyph(const std::string& Glyph) {
  // Three attempts in turn: the string as the bytes of an image file, the same string as a
  // resource name, then the default picture 2401. A failed attempt leaves img null, which starts
  // the next one.
  QImage img;
  if (!Glyph.empty()) {
    img.loadFromData(reinterpret_cast<const uchar*>(Glyph.data()), static_cast<int>(Glyph.size()));
    if (img.isNull()) img = velt::Glyph(QString::fromStdString(Glyph));
  }
  if (img.isNull()) img = Toolbar3DGlyph(2401);
  // A picture wider than high is cut to the square at its left end: of a 32 x 16 image only the
  // left 16 x 16 is used.
  if (img.width() > img.height()) img = img.copy(0, 0, img.height(), img.height());
  return img;
}

}  // namespace

// Gives a null image for an Id without a picture, the 2-D bars' picture for a shared one, and
// otherwise a newly painted 16 x 16 image.
QImage Toolbar3DGlyph(int Id) {
  if (!HasGlyph(Id)) return QImage();
  if (const int shared = SharedGlyph(Id)) return GDEToolbarGlyph(shared);
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it must be cleared before painting or the background
  // would show leftover memory.
  img.fill(Qt::transparent);
  QPainter p(&img);
  Draw3DGlyph(p, Id);
  return img;
}

// Shared Ids never reach the table, so a text added to kHints for one of them would not be shown.
// An Id found in neither place gives an empty string.
QString Toolbar3DHint(int Id) {
  if (const int shared = SharedGlyph(Id)) return GDEToolbarHint(shared);
  for (const HintEntry& h : kHints)
    if (h.Id == Id) return QString::fromUtf8(h.Text);
  return QString();
}

// ---- TToolbars3D --------------------------------------------------------------------------------

TToolbars3D::~TToolbars3D() {
  // Emptying a slot through its setter also tells the bar that its administrator is gone, so no
  // bar keeps a pointer to it. The bars themselves are not deleted here.
  SetZoom(nullptr);
  SetMoveRotate(nullptr);
  SetView3D(nullptr);
  SetTranslate(nullptr);
  SetRotate(nullptr);
  SetSelect(nullptr);
  SetSourSys(nullptr);
  SetViewParam(nullptr);
}

// Moves the bars rather than copying them, because a bar belongs to one administrator: SetToolbar
// takes it away from the previous one. A slot that is null in Source is emptied here as well.
void TToolbars3D::Assign(const TToolbars3D& Source) {
  if (&Source == this) return;
  // Read first: taking a toolbar empties its slot in the source.
  auto* z = Source.zoom_;
  auto* mr = Source.moveRotate_;
  auto* v = Source.view3D_;
  auto* t = Source.translate_;
  auto* r = Source.rotate_;
  auto* s = Source.select_;
  auto* ss = Source.sourSys_;
  auto* vp = Source.viewParam_;
  SetZoom(z);
  SetMoveRotate(mr);
  SetView3D(v);
  SetTranslate(t);
  SetRotate(r);
  SetSelect(s);
  SetSourSys(ss);
  SetViewParam(vp);
}

template <class T>
void TToolbars3D::SetToolbar(T*& Slot, T* Value) {
  // Setting the same bar again does nothing, so it causes no refresh either.
  if (Slot == Value) return;
  if (Slot) {
    T* old = Slot;
    // The slot is emptied before the old bar is told, so whatever looks at the slots during that
    // call no longer finds the bar.
    Slot = nullptr;
    old->SetAdministrator(nullptr);
  }
  // A bar that still belongs to another administrator is first removed from that one's slots;
  // otherwise two sets of slots would hold the same bar and both would update it.
  if (Value && Value->Administrator() && Value->Administrator() != administrator_)
    Value->Administrator()->Toolbars().Remove(Value);
  // A toolbar sits in one slot only.
  if (Value) Remove(Value);
  // The slot is filled before SetAdministrator, which stores the pointer in the bar and refreshes
  // its buttons from the new administrator's state.
  Slot = Value;
  if (Value) Value->SetAdministrator(administrator_);
}

void TToolbars3D::SetZoom(TToolbar3DZoom* T) { SetToolbar(zoom_, T); }
void TToolbars3D::SetMoveRotate(TToolbar3DMoveRotate* T) { SetToolbar(moveRotate_, T); }
void TToolbars3D::SetView3D(TToolbar3DView3D* T) { SetToolbar(view3D_, T); }
void TToolbars3D::SetTranslate(TToolbar3dTranslate* T) { SetToolbar(translate_, T); }
void TToolbars3D::SetRotate(TToolbar3DRotate* T) { SetToolbar(rotate_, T); }
void TToolbars3D::SetSelect(TToolbar3DSelect* T) { SetToolbar(select_, T); }
void TToolbars3D::SetSourSys(TToolbar3DSourSys* T) { SetToolbar(sourSys_, T); }
void TToolbars3D::SetViewParam(TToolbar3DViewParam* T) { SetToolbar(viewParam_, T); }

// Only forgets the pointer and does not call the bar. LeaveAdministrator relies on this, as it
// runs from the bars' destructors. Null is ignored, and a bar that sits in no slot changes
// nothing.
void TToolbars3D::Remove(const TToolbar3D* T) {
  if (!T) return;
  auto clear = [T](auto*& Slot) {
    // The slots have different pointer types, so they are compared as pointers to the common base.
    if (static_cast<const TToolbar3D*>(Slot) == T) Slot = nullptr;
  };
  clear(zoom_);
  clear(moveRotate_);
  clear(view3D_);
  clear(translate_);
  clear(rotate_);
  clear(select_);
  clear(sourSys_);
  clear(viewParam_);
}

template <class F>
void TToolbars3D::ForEach(int Bits, F&& Fn) {
  // The place in the array is the bit number: bit 0 is the zoom bar, bit 5 the selection, bit 7
  // the view parameters. Bits = 0x81 thus reaches the first and the last. Reordering the array
  // would send updates to the wrong bars.
  TToolbar3D* all[] = {zoom_, moveRotate_, view3D_, translate_, rotate_, select_, sourSys_, viewParam_};
  for (int k = 0; k < 8; ++k)
    if ((Bits >> k) & 1 && all[k]) Fn(*all[k]);
}

void TToolbars3D::UpdateVisible(int Bits) {
  ForEach(Bits, [](TToolbar3D& T) { T.UpdateVisible(); });
}
void TToolbars3D::UpdateEnabled(int Bits) {
  ForEach(Bits, [](TToolbar3D& T) { T.UpdateEnabled(); });
}
void TToolbars3D::UpdateDown(int Bits) {
  ForEach(Bits, [](TToolbar3D& T) { T.UpdateDown(); });
}
// For a change in the set of layers: the bar lists the layers anew, which also renews pictures,
// hints and visibility.
void TToolbars3D::UpdateSelectLayers(int Bits) {
  if ((Bits & kSelect) && select_) select_->UpdateLayers();
}
// For a change of a layer's picture or hint only: the list of layers stays as it is, so this is
// not enough after layers were added or removed.
void TToolbars3D::UpdateSelectLayerButtons(int Bits) {
  if ((Bits & kSelect) && select_) select_->UpdateLayerButtons();
}
void TToolbars3D::UpdateSSList(int Bits) {
  if ((Bits & kSourSys) && sourSys_) sourSys_->UpdateSSList();
}

// ---- TToolbar3D ---------------------------------------------------------------------------------

TToolbar3D::TToolbar3D(const QString& Caption, TToolbar3DUsed Used, QWidget* Parent)
    : TStandardToolbar(Caption, Parent), used_(Used) {
  setWindowTitle(Caption);
}

// The buttons are refreshed at once, since both their enabled and their down state are read from
// the administrator. Null is allowed and means the bar is detached. Bars that list layers or
// coordinate systems extend this.
void TToolbar3D::SetAdministrator(TCustomAdministrator3D* A) {
  administrator_ = A;
  UpdateEnabled();
  UpdateDown();
}

void TToolbar3D::SetUsed(TToolbar3DUsed V) {
  used_ = V;
  UpdateVisible();
}

TCustomSchema3D* TToolbar3D::GetSchema() const { return administrator_ ? administrator_->Schema() : nullptr; }

// Null when there is no administrator or no active client; the client's control is passed on as it
// is. Buttons that act on a view are enabled by this result.
TSchema3DControl* TToolbar3D::GetActiveView() const {
  if (!administrator_ || !administrator_->ActiveClient()) return nullptr;
  return administrator_->ActiveClient()->GetControl();
}

QToolButton* TToolbar3D::Add3DButton(int Id, bool Toggle, int Tag, std::function<void(QToolButton*, int)> OnClick) {
  QToolButton* button = AddButton(Toolbar3DGlyph(Id), nullptr, Toggle ? 1 : 0, Toolbar3DHint(Id));
  // clicked is emitted for a user's click but not for setChecked, so UpdateDown can set a button's
  // state without running its handler. The handler runs after Qt has toggled the button, so
  // isChecked gives the new state.
  connect(button, &QToolButton::clicked, this, [button, Tag, OnClick] { OnClick(button, Tag); });
  // The order of these calls gives the buttons their indexes in GetButtonVisible, GetButtonEnabled
  // and GetButtonDown. The tag is separate: it is the number passed to the handler.
  AddControl(button, Tag);
  return button;
}

// Separators do not count in the button index: on the zoom bar the button after the first
// separator has index 3, right after 0 to 2.
void TToolbar3D::AddSeparator3D() { AddControl(AddSeparator(), 0); }

// Called by the concrete bars' destructors so that no slot keeps pointing to a deleted bar. It
// does not go through SetAdministrator, which would refresh the buttons of a bar that is being
// destroyed.
void TToolbar3D::LeaveAdministrator() {
  if (administrator_) administrator_->Toolbars().Remove(this);
  administrator_ = nullptr;
}

// Modes 0 and 1 both count as the temporary mode of zooming and moving, although TempModeClick
// itself only enters mode 0. A button of that mode is therefore shown down in either.
bool TToolbar3D::InTempMode() const {
  return administrator_ && (administrator_->GetMode() == 0 || administrator_->GetMode() == 1);
}

// ---- Zoom ---------------------------------------------------------------------------------------

TToolbar3DZoom::TToolbar3DZoom(QWidget* Parent) : TToolbar3D(QString::fromUtf8("Měřítko"), 0x7F, Parent) { Construct(); }
TToolbar3DZoom::~TToolbar3DZoom() { LeaveAdministrator(); }

// The tags of the first three buttons are the kinds 0 to 2 given to SetZoomMoveKind; the move and
// rotate bar continues with 3 to 5, so the kinds of the two bars do not overlap.
void TToolbar3DZoom::CreateButtons() {
  auto mode = [this](QToolButton* b, int tag) { ZoomModeClick(b, tag); };
  auto centre = [this](QToolButton*, int tag) { ZoomCenterClick(tag); };
  Add3DButton(2000, true, 0, mode);
  Add3DButton(2001, true, 1, mode);
  Add3DButton(2002, true, 2, mode);
  AddSeparator3D();
  Add3DButton(2003, false, 0, centre);
  Add3DButton(2004, false, 1, centre);
  Add3DButton(2005, false, 0, [this](QToolButton*, int) { ZoomAllClick(); });
  Add3DButton(2006, false, 0, [this](QToolButton*, int) { ZoomPreviousClick(); });
}

bool TToolbar3DZoom::GetButtonVisible(int Index) { return Index >= 0 && Index <= 6 && InUsed(Index); }

// The three mode buttons need only an administrator, because a mode can be chosen before a view is
// active. Buttons 3 to 6 act on a view at once and need one.
bool TToolbar3DZoom::GetButtonEnabled(int Index) {
  if (!Administrator() || Index < 0 || Index > 6) return false;
  return Index <= 2 || GetActiveView() != nullptr;
}

bool TToolbar3DZoom::GetButtonDown(int Index) {
  return Index >= 0 && Index <= 2 && InTempMode() && Administrator()->ZoomMoveKind() == Index;
}

// The temporary mode's buttons of the zoom and the move/rotate toolbars.
static void TempModeClick(TCustomAdministrator3D* A, QToolButton* Button, int Tag) {
  if (!A) return;
  // The state after the click: the kind's refresh below resets the buttons.
  const bool down = Button->isChecked();
  // The kind is set before the mode, so the mode starts with the right one. A click on a button
  // that is already down leaves it unchecked and ends the mode through ResetMode.
  A->SetZoomMoveKind(Tag);
  if (down)
    A->SetMode(0);
  else
    A->ResetMode();
}

void TToolbar3DZoom::ZoomModeClick(QToolButton* Button, int Tag) { TempModeClick(Administrator(), Button, Tag); }
void TToolbar3DZoom::ZoomCenterClick(int Tag) {
  if (Administrator()) Administrator()->ZoomClient(nullptr, nullptr, Tag);
}
void TToolbar3DZoom::ZoomAllClick() {
  if (Administrator()) Administrator()->ZoomClientAll(nullptr);
}
void TToolbar3DZoom::ZoomPreviousClick() {
  if (Administrator()) Administrator()->ZoomClientPrevious(nullptr);
}

// ---- Move and rotate ----------------------------------------------------------------------------

TToolbar3DMoveRotate::TToolbar3DMoveRotate(QWidget* Parent)
    : TToolbar3D(QString::fromUtf8("Posun a rotace"), 0x7, Parent) {
  Construct();
}
TToolbar3DMoveRotate::~TToolbar3DMoveRotate() { LeaveAdministrator(); }

void TToolbar3DMoveRotate::CreateButtons() {
  auto click = [this](QToolButton* b, int tag) { MoveRotateClick(b, tag); };
  Add3DButton(2100, true, 3, click);
  Add3DButton(2101, true, 4, click);
  Add3DButton(2102, true, 5, click);
}

bool TToolbar3DMoveRotate::GetButtonVisible(int Index) { return Index >= 0 && Index <= 2 && InUsed(Index); }
bool TToolbar3DMoveRotate::GetButtonEnabled(int Index) { return Index >= 0 && Index <= 2 && Administrator(); }
// Index + 3 matches the tags from CreateButtons: button 2, which turns the scene, is down while
// the kind is 5.
bool TToolbar3DMoveRotate::GetButtonDown(int Index) {
  return Index >= 0 && Index <= 2 && InTempMode() && Administrator()->ZoomMoveKind() == Index + 3;
}
void TToolbar3DMoveRotate::MoveRotateClick(QToolButton* Button, int Tag) {
  TempModeClick(Administrator(), Button, Tag);
}

// ---- 3-D view -----------------------------------------------------------------------------------

TToolbar3DView3D::TToolbar3DView3D(QWidget* Parent)
    : TToolbar3D(QString::fromUtf8("Ovládání 3D pohledu"), 0x1FF, Parent) {
  Construct();
}
TToolbar3DView3D::~TToolbar3DView3D() { LeaveAdministrator(); }

// The view tags are view kinds for rotation order 0, not button positions; that is why 2505 to
// 2508 carry 5, 6, 4 and 3. ViewClick translates them for the other orders.
void TToolbar3DView3D::CreateButtons() {
  auto projection = [this](QToolButton*, int tag) { ProjectionClick(tag); };
  auto view = [this](QToolButton*, int tag) { ViewClick(tag); };
  Add3DButton(2500, true, 0, projection);
  Add3DButton(2501, true, 1, projection);
  AddSeparator3D();
  Add3DButton(2502, false, 0, view);
  AddSeparator3D();
  Add3DButton(2503, false, 1, view);
  Add3DButton(2504, false, 2, view);
  Add3DButton(2505, false, 5, view);
  Add3DButton(2506, false, 6, view);
  Add3DButton(2507, false, 4, view);
  Add3DButton(2508, false, 3, view);
}

bool TToolbar3DView3D::GetButtonVisible(int Index) { return Index >= 0 && Index <= 8 && InUsed(Index); }
bool TToolbar3DView3D::GetButtonEnabled(int Index) { return Index >= 0 && Index <= 8 && GetActiveView(); }
// Only the two projection buttons can be down. The state is read from the active view's main
// world, so it follows the view and not the last click.
bool TToolbar3DView3D::GetButtonDown(int Index) {
  TSchema3DControl* view = GetActiveView();
  if (!view || Index < 0 || Index > 1) return false;
  return view->World().GetProjectionType() == (Index == 0 ? ptOrtho : ptPerspective);
}

// Turns a button's tag into the view kind for the world's rotation order. Kinds 0 to 2 are the
// same in every known order, tags outside 0 to 6 pass unchanged, and an unknown order gives -1,
// which ViewClick ignores.
std::int32_t TToolbar3DView3D::RemapViewKind(std::int32_t Tag, std::int32_t RotationOrder) {
  switch (RotationOrder) {
    case 0: return Tag;
    case 1: {
      // Order 1 swaps 3 with 4 and 5 with 6: button 2507 with tag 4 asks for kind 3.
      static const std::int32_t k[] = {0, 1, 2, 4, 3, 6, 5};
      return Tag >= 0 && Tag <= 6 ? k[Tag] : Tag;
    }
    case 2: {
      // Order 2 moves 3 to 5, 4 to 6, 5 to 4 and 6 to 3: the same button with tag 4 now asks for
      // kind 6.
      static const std::int32_t k[] = {0, 1, 2, 5, 6, 4, 3};
      return Tag >= 0 && Tag <= 6 ? k[Tag] : Tag;
    }
    default: return -1;
  }
}

void TToolbar3DView3D::ProjectionClick(int Tag) {
  // The tag is cast straight to the enumeration, so tags 0 and 1 must stay equal to ptOrtho and
  // ptPerspective, the values GetButtonDown compares with.
  if (Administrator()) Administrator()->SetClientProjection(nullptr, static_cast<TProjectionType>(Tag));
}

void TToolbar3DView3D::ViewClick(int Tag) {
  TCustomAdministrator3D* A = Administrator();
  if (!A || !A->ActiveClient() || !A->ActiveClient()->GetControl()) return;
  const std::int32_t kind = RemapViewKind(Tag, A->ActiveClient()->GetControl()->World().GetRotationOrder());
  if (kind >= 0) A->SetClientViewKind(A->ActiveClient(), kind);
}

// ---- Translate ----------------------------------------------------------------------------------

TToolbar3dTranslate::TToolbar3dTranslate(QWidget* Parent) : TToolbar3D(QString::fromUtf8("Posun"), 0x3FF, Parent) {
  Construct();
}
TToolbar3dTranslate::~TToolbar3dTranslate() { LeaveAdministrator(); }

void TToolbar3dTranslate::CreateButtons() {
  auto click = [this](QToolButton*, int tag) { TranslateClick(tag); };
  // One number serves as button index, tag and the direction passed to ScrollView, and the Id is
  // 2200 plus that number. 8 and 9 bring the scene closer and take it farther, hence the separator
  // before them.
  for (int k = 0; k < 10; ++k) {
    if (k == 4 || k == 8) AddSeparator3D();
    Add3DButton(2200 + k, false, k, click);
  }
}
bool TToolbar3dTranslate::GetButtonVisible(int Index) { return Index >= 0 && Index <= 9 && InUsed(Index); }
bool TToolbar3dTranslate::GetButtonEnabled(int Index) { return Index >= 0 && Index <= 9 && GetActiveView(); }
void TToolbar3dTranslate::TranslateClick(int Tag) {
  // ScrollView belongs to TCustomSchema3DView, not to the base control, so a click on an active
  // control of another type has no effect.
  if (auto* view = dynamic_cast<TCustomSchema3DView*>(GetActiveView())) view->ScrollView(Tag);
}

// ---- Rotate -------------------------------------------------------------------------------------

TToolbar3DRotate::TToolbar3DRotate(QWidget* Parent) : TToolbar3D(QString::fromUtf8("Rotace"), 0xF, Parent) {
  Construct();
}
TToolbar3DRotate::~TToolbar3DRotate() { LeaveAdministrator(); }

void TToolbar3DRotate::CreateButtons() {
  auto click = [this](QToolButton*, int tag) { RotateClick(tag); };
  // As on the translate bar, k is index, tag and direction at once: 0 left, 1 right, 2 up, 3 down.
  // The separator parts the two axes of turning.
  for (int k = 0; k < 4; ++k) {
    if (k == 2) AddSeparator3D();
    Add3DButton(2300 + k, false, k, click);
  }
}
bool TToolbar3DRotate::GetButtonVisible(int Index) { return Index >= 0 && Index <= 3 && InUsed(Index); }
bool TToolbar3DRotate::GetButtonEnabled(int Index) { return Index >= 0 && Index <= 3 && GetActiveView(); }
void TToolbar3DRotate::RotateClick(int Tag) {
  if (auto* view = dynamic_cast<TCustomSchema3DView*>(GetActiveView())) view->RotateView(Tag);
}

// ---- Select -------------------------------------------------------------------------------------

namespace {
// Button indexes in the order of CreateButtons: 0 the arrow, 1 to 16 the layers, 17 to 20 what to
// select by, 21 overlaps, 22 to 24 the action, 25 to 30 the two groups of three commands, 31 and
// 32 the special and list selection. Adding a button in between shifts all later numbers, also
// those written out below.
constexpr int kArrowButton = 0, kFirstLayerButton = 1, kFirstUsedButton = 17, kLastButton = 32;
}

TToolbar3DSelect::TToolbar3DSelect(QWidget* Parent) : TToolbar3D(QString::fromUtf8("Výběry"), kToolbar3DSelectUsedDefault, Parent) {
  Construct();
}
TToolbar3DSelect::~TToolbar3DSelect() { LeaveAdministrator(); }

void TToolbar3DSelect::CreateButtons() {
  Add3DButton(2400, true, 0, [this](QToolButton* b, int) { ArrowClick(b); });
  AddSeparator3D();
  // The layer buttons are created once, for the largest number of layers, all with the default
  // picture. UpdateLayers later ties them to real layers, and buttons without a layer stay hidden.
  for (int i = 0; i < kToolbar3DSelectLayers; ++i)
    layerButtons_[size_t(i)] = Add3DButton(2401, true, i, [this](QToolButton* b, int tag) { LayerClick(b, tag); });
  AddSeparator3D();
  auto by = [this](QToolButton*, int tag) { SelectByClick(tag); };
  for (int k = 0; k < 4; ++k) Add3DButton(2402 + k, true, k, by);
  AddSeparator3D();
  Add3DButton(2406, true, 0, [this](QToolButton* b, int) { OverlapsClick(b); });
  AddSeparator3D();
  auto action = [this](QToolButton*, int tag) { ActionClick(tag); };
  for (int k = 0; k < 3; ++k) Add3DButton(2407 + k, true, k, action);
  AddSeparator3D();
  auto all = [this](QToolButton*, int tag) { AllClick(tag); };
  for (int k = 0; k < 3; ++k) Add3DButton(2410 + k, false, k, all);
  auto every = [this](QToolButton*, int tag) { EveryClick(tag); };
  for (int k = 0; k < 3; ++k) Add3DButton(2413 + k, false, k, every);
  AddSeparator3D();
  Add3DButton(2416, false, 0, [this](QToolButton*, int) { DoSelectSpecial(); });
  Add3DButton(2417, false, 0, [this](QToolButton*, int) { DoSelectList(); });
}

// The layers must be listed before the last two calls, because GetButtonDown reads the listed
// layers. UpdateLayers also renews the visibility, which on this bar depends on the layers.
void TToolbar3DSelect::SetAdministrator(TCustomAdministrator3D* A) {
  StoreAdministrator(A);
  UpdateLayers();
  UpdateEnabled();
  UpdateDown();
}

void TToolbar3DSelect::UpdateLayers() {
  TCustomSchema3D* schema = GetSchema();
  // Layers beyond the number of buttons get none: only the first kToolbar3DSelectLayers of the
  // schema are listed.
  listedCount_ = schema ? std::min(schema->Layers().Count(), kToolbar3DSelectLayers) : 0;
  // listed_ keeps plain pointers into the schema, so old ones are dropped first. This method must
  // run again after layers are added or removed, before a button uses them.
  listed_.fill(nullptr);
  // The order is reversed, so the schema's last listed layer comes first on the bar. With three
  // layers, layer 0 goes to place 2 and layer 2 to place 0.
  for (int i = 0; i < listedCount_; ++i) listed_[size_t(listedCount_ - 1 - i)] = &schema->Layers().GetLayer(i);
  UpdateLayerButtons();
  UpdateVisible();
}

void TToolbar3DSelect::UpdateLayerButtons() {
  for (int i = 0; i < listedCount_; ++i) {
    QToolButton* button = layerButtons_[size_t(i)];
    const TSchema3DLayer* layer = listed_[size_t(i)];
    button->setIcon(QIcon(QPixmap::fromImage(LayerGlyph(layer->Glyph()))));
    // A layer without a hint of its own shows the general text of the layer button.
    const QString hint = layer->Hint().empty() ? Toolbar3DHint(2401) : QString::fromStdString(layer->Hint());
    button->setToolTip(hint);
    button->setStatusTip(hint);
  }
}

bool TToolbar3DSelect::InSelect() const { return Administrator() && Administrator()->GetMode() == 2; }

bool TToolbar3DSelect::GetButtonVisible(int Index) {
  if (Index == kArrowButton) return InUsed(tbslArrow);
  // The layer buttons do not ask the Used mask: each is shown when it has a layer and that layer
  // is selectable.
  if (Index >= kFirstLayerButton && Index < kFirstUsedButton) {
    const TSchema3DLayer* layer = Listed(Index - kFirstLayerButton);
    return layer && layer->Selectable();
  }
  // The Used numbers take no account of the 16 layer buttons: index 17 asks for number 1 and index
  // 32 for number 16.
  return Index >= kFirstUsedButton && Index <= kLastButton && InUsed(Index - 16);
}

bool TToolbar3DSelect::GetButtonEnabled(int Index) {
  if (Index < 0 || Index > kLastButton) return false;
  // The chain goes by rising index. Up to 24 the buttons set how the select mode works and need
  // that mode; 25 to 27 need a layer switched on for selecting; 28 to 30 need just an
  // administrator; the last two only call the owner's handlers.
  if (Index <= 24) return InSelect();
  if (Index <= 27) return GetSchema() && GetSchema()->Layers().AnySelecting();
  if (Index <= 30) return Administrator() != nullptr;
  return true;
}

bool TToolbar3DSelect::GetButtonDown(int Index) {
  TCustomAdministrator3D* A = Administrator();
  if (!A) return false;
  if (Index == kArrowButton) return A->GetSelectWindowKind() == 0;
  if (Index >= kFirstLayerButton && Index < kFirstUsedButton) {
    const TSchema3DLayer* layer = Listed(Index - kFirstLayerButton);
    return GetSchema() && layer && layer->Selecting();
  }
  // The offsets turn an index into the value of the setting: 19 is down when SelectBy is 2, and 22
  // below when SelectAction is 0.
  if (Index >= 17 && Index <= 20) return A->SelectBy() == Index - 17;
  if (Index == 21) return A->SelectOverlaps();
  if (Index >= 22 && Index <= 24) return A->SelectAction() == Index - 22;
  return false;
}

void TToolbar3DSelect::ArrowClick(QToolButton* Button) {
  if (!Administrator()) return;
  // The arrow has no setting of its own: it switches selecting off in the listed layers, and its
  // down state comes from the administrator's select window kind.
  for (int i = 0; i < listedCount_; ++i) listed_[size_t(i)]->SetSelecting(false);
  // Qt has already toggled the button, so a click on an arrow that was down would lift it. This
  // puts back the state the administrator reports.
  Button->setChecked(GetButtonDown(kArrowButton));
}

void TToolbar3DSelect::LayerClick(QToolButton* Button, int Tag) {
  // There are more buttons than layers as a rule, so the tag is checked against the number listed
  // before the pointer is used.
  if (Administrator() && Tag >= 0 && Tag < listedCount_) listed_[size_t(Tag)]->SetSelecting(Button->isChecked());
}

void TToolbar3DSelect::SelectByClick(int Tag) {
  if (Administrator()) Administrator()->SetSelectBy(static_cast<TSelectby>(Tag));
}
void TToolbar3DSelect::OverlapsClick(QToolButton* Button) {
  if (Administrator()) Administrator()->SetSelectOverlaps(Button->isChecked());
}
void TToolbar3DSelect::ActionClick(int Tag) {
  if (Administrator()) Administrator()->SetSelectAction(static_cast<TSelectAction>(Tag));
}
void TToolbar3DSelect::AllClick(int Tag) {
  if (Administrator()) Administrator()->SelectAll(static_cast<TSelectAction>(Tag));
}
void TToolbar3DSelect::EveryClick(int Tag) {
  if (Administrator()) Administrator()->SelectEvery(static_cast<TSelectAction>(Tag));
}
// The bar has no dialog of its own for this; without a handler the click does nothing.
void TToolbar3DSelect::DoSelectSpecial() {
  if (OnSelectSpecial) OnSelectSpecial(this);
}
void TToolbar3DSelect::DoSelectList() {
  if (OnSelectList) OnSelectList(this);
}

// ---- Coordinate system --------------------------------------------------------------------------

TToolbar3DSourSys::TToolbar3DSourSys(QWidget* Parent)
    : TToolbar3D(QString::fromUtf8("Souřadný systém"), 0xFF, Parent) {
  Construct();
}
TToolbar3DSourSys::~TToolbar3DSourSys() { LeaveAdministrator(); }

void TToolbar3DSourSys::CreateButtons() {
  Add3DButton(2700, true, 0, [this](QToolButton* b, int) { AddClick(b); });
  Add3DButton(2701, false, 0, [this](QToolButton*, int) { DoUserAdd(); });
  list_ = new TDropDown97(this);
  list_->setFixedWidth(150);
  SetDropDownHint(Toolbar3DHint(2702), list_);
  list_->OnChange = [this](TCustomDropDown*) { SSChange(); };
  list_->OnDropDown = [this](TCustomDropDown*) { SSDropDown(); };
  // The list takes index 2 like a button, so the planes that follow have 3 to 5, the offset 6 and
  // the grid snap 7.
  AddControl(list_, 0);
  AddSeparator3D();
  auto plane = [this](QToolButton*, int tag) { PlaneClick(tag); };
  for (int k = 0; k < 3; ++k) Add3DButton(2703 + k, true, k, plane);
  AddSeparator3D();
  Add3DButton(2706, false, 0, [this](QToolButton*, int) { OffsetClick(); });
  Add3DButton(2707, true, 0, [this](QToolButton* b, int) { SnapClick(b); });
}

// The list of systems is filled after the base has stored the administrator, since it is read from
// that administrator's schema.
void TToolbar3DSourSys::SetAdministrator(TCustomAdministrator3D* A) {
  TToolbar3D::SetAdministrator(A);
  UpdateSSList();
}

int TToolbar3DSourSys::DropDownWidth() const { return list_->width(); }
void TToolbar3DSourSys::SetDropDownWidth(int W) { list_->setFixedWidth(W); }

bool TToolbar3DSourSys::GetButtonVisible(int Index) { return Index >= 0 && Index <= 7 && InUsed(Index); }

bool TToolbar3DSourSys::GetButtonEnabled(int Index) {
  TCustomAdministrator3D* A = Administrator();
  if (!A || Index < 0 || Index > 7) return false;
  // The list asks CanChangePlane with 0, while the planes and the offset ask with 1, so changing
  // the system and changing the plane can be barred separately.
  if (Index == 2) return A->CanChangePlane(0);
  if (Index >= 3 && Index <= 6) return A->CanChangePlane(1);
  return true;
}

bool TToolbar3DSourSys::GetButtonDown(int Index) {
  TCustomAdministrator3D* A = Administrator();
  if (!A) return false;
  if (Index == 0) return A->GetMode() == 5;
  TCustomSchema3D* schema = GetSchema();
  // Plane kinds 0, 1 and 2 are XY, YZ and XZ, the same numbers PlaneClick passes to the schema.
  if (Index >= 3 && Index <= 5) return schema && schema->GetPlaneKind() == Index - 3;
  if (Index == 7) return schema && schema->GridSnap();
  return false;
}

void TToolbar3DSourSys::UpdateSSList() {
  TCustomSchema3D* schema = GetSchema();
  // Without a schema the old names stay in the list; SSChange ignores them because it checks the
  // schema too.
  if (!schema) return;
  // While the flag is set SSChange returns at once, so a change reported by the list during
  // filling cannot switch the active system.
  const velt::ScopedFlag fillingListGuard(fillingList_);
  QStringList names;
  // Item 0 is the global system. The user's systems follow, and listedSS_ holds their schema
  // indexes, one place lower than the item.
  names << QString::fromStdString(schema->GetGlobalSS()->GetName());
  listedSS_.clear();
  for (std::int32_t i = 0; i < schema->GetSSCount(); ++i)
    if (TSouradnySystem* ss = schema->GetSS(i)) {
      names << QString::fromStdString(ss->GetName());
      // Empty places of the schema are skipped, so item and index may drift apart: with systems 0
      // and 2 present and 1 empty, listedSS_ is {0, 2} and item 2 means system 2.
      listedSS_.push_back(i);
    }
  list_->SetItems(names);
  if (TSouradnySystem* active = schema->GetActiveSS()) {
    // The active system is looked up by its name; when the name is not in the list, the selection
    // is left as SetItems made it.
    const int index = names.indexOf(QString::fromStdString(active->GetName()));
    if (index >= 0) list_->SetItemIndex(index);
  }
}

void TToolbar3DSourSys::AddClick(QToolButton* Button) {
  TCustomAdministrator3D* A = Administrator();
  if (!A) return;
  if (Button->isChecked())
    A->SetMode(5);
  else
    A->ResetMode();
  // The mode is refused without layers: the button shows what the administrator did.
  UpdateDown();
}

void TToolbar3DSourSys::DoUserAdd() {
  if (OnUserAdd) OnUserAdd(this);
}

void TToolbar3DSourSys::SSChange() {
  TCustomSchema3D* schema = GetSchema();
  if (!schema || fillingList_) return;
  const int item = list_->ItemIndex();
  // A null pointer selects the global system. An item of -1, meaning no selection, fits neither
  // branch and changes nothing.
  if (item == 0)
    schema->SetActiveSS(nullptr);
  else if (item >= 1 && item <= static_cast<int>(listedSS_.size()))
    schema->SetActiveSS(schema->GetSS(listedSS_[size_t(item - 1)]));
}

void TToolbar3DSourSys::SSDropDown() {
  // The names are read again each time the list opens, so systems renamed or added in the meantime
  // show up.
  if (Administrator()) UpdateSSList();
}

void TToolbar3DSourSys::PlaneClick(int Tag) {
  if (TCustomSchema3D* schema = GetSchema()) schema->SetPlaneKind(Tag);
}

void TToolbar3DSourSys::OffsetClick() {
  TCustomSchema3D* schema = GetSchema();
  if (!schema) return;
  TSouradnySystem* ss = schema->GetActiveSS();
  double offset = ss->GetOffset();
  const com::ComPtr<units::IFU_Delka> length = ss->GetUnits().As<units::IFU_Delka>();
  // The offset is a length, so the system's units must offer the length interface; without it
  // there is no unit name to show, and this is treated as an internal error.
  if (!length) RaiseInternalError(kToolbarsUnit, 1);
  // A handler takes the place of the built-in dialog. It gets the present offset by reference and
  // may change it; if it does not, the old value is set again below.
  if (OnGetOffsetSS) {
    OnGetOffsetSS(this, offset);
  } else {
    std::string unit;
    length->GetUnitName(&unit);
    // The dialog works in the system's own length unit, whose name it shows, and is given
    // kPlaneOffsetLimit as the bound of the value.
    ExecFloatInputDlg(QString::fromUtf8("Editace odsazení pracovní roviny"), QString::fromUtf8("Odsazení"),
                      QString::fromStdString(unit), kPlaneOffsetLimit, offset);
  }
  // Also when cancelled or unchanged.
  schema->SetPlaneOffset(offset);
}

void TToolbar3DSourSys::SnapClick(QToolButton* Button) {
  if (TCustomSchema3D* schema = GetSchema()) schema->SetGridSnap(Button->isChecked());
}

// ---- View parameters ----------------------------------------------------------------------------

TToolbar3DViewParam::TToolbar3DViewParam(QWidget* Parent)
    : TToolbar3D(QString::fromUtf8("Parametry zobrazení"), 0x7, Parent) {
  Construct();
}
TToolbar3DViewParam::~TToolbar3DViewParam() { LeaveAdministrator(); }

void TToolbar3DViewParam::CreateButtons() {
  auto model = [this](QToolButton*, int tag) { ModelTypeClick(tag); };
  // Tags 0 and 1 are cast to TModelType in ModelTypeClick, so they must stay equal to mtWired and
  // mtSolid, which GetButtonDown compares with.
  Add3DButton(2600, true, 0, model);
  Add3DButton(2601, true, 1, model);
  AddSeparator3D();
  Add3DButton(2602, false, 0, [this](QToolButton*, int) { LightDirectionClick(); });
}

bool TToolbar3DViewParam::GetButtonVisible(int Index) { return Index >= 0 && Index <= 2 && InUsed(Index); }
bool TToolbar3DViewParam::GetButtonEnabled(int Index) { return Index >= 0 && Index <= 2 && GetActiveView(); }
bool TToolbar3DViewParam::GetButtonDown(int Index) {
  TSchema3DControl* view = GetActiveView();
  if (!view || Index < 0 || Index > 1) return false;
  return view->World().GetModelType() == (Index == 0 ? mtWired : mtSolid);
}
void TToolbar3DViewParam::ModelTypeClick(int Tag) {
  if (Administrator()) Administrator()->SetClientModelType(nullptr, static_cast<TModelType>(Tag));
}
void TToolbar3DViewParam::LightDirectionClick() {
  // The dialog gets the active view's main world itself, not the administrator as the model type
  // does.
  if (TSchema3DControl* view = GetActiveView()) ExecLightDirectionDlg(&view->World());
}

}  // namespace velt::scene3d
