// Outline text: glyphs of the canvas font as tessellated display lists, laid out in a plane.
#include "World3D.h"

#include "Cp1250.h"
#include "Geom3D.h"

#include <QFont>
#include <QFontMetricsF>
#include <QOpenGLContext>
#include <QPainterPath>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

namespace {

// Glyph outlines are taken at this pixel size and stored in units of it (one em = 1).
constexpr int kGlyphPixels = 128;

// Data is either the pointer handed to gluTessVertex or the one GlyphCombine stored in Out; both
// lead to three consecutive doubles, so one callback serves the two.
void APIENTRY GlyphVertex(void* Data) { glVertex3dv(static_cast<const GLdouble*>(Data)); }
void APIENTRY GlyphBegin(GLenum Mode) { glBegin(Mode); }
void APIENTRY GlyphEnd() { glEnd(); }
// Where outlines cross the tessellator needs a new vertex; it lives until the polygon ends.
std::vector<std::unique_ptr<std::array<double, 3>>>* CombineStore = nullptr;
// Each new vertex has its own heap block, so the vector may grow without moving coordinates the
// tessellator still points to. CombineStore must point to a live vector whenever a polygon is
// being tessellated.
void APIENTRY GlyphCombine(GLdouble Coords[3], void*[4], GLfloat[4], void** Out) {
  CombineStore->push_back(std::make_unique<std::array<double, 3>>(std::array<double, 3>{Coords[0], Coords[1], Coords[2]}));
  *Out = CombineStore->back()->data();
}

// Style bits 1 and 2 select bold and italic. Bit 4 does not touch the font: DrawText3D draws a
// line for it.
QFont MakeFont(const std::string& Name, std::uint8_t Style) {
  QFont F(QString::fromStdString(Name));
  F.setPixelSize(kGlyphPixels);
  F.setBold(Style & 1);
  F.setItalic(Style & 2);
  return F;
}

}  // namespace

// Builds the missing glyph lists for Bytes and measures the text in ems. With a master the call is
// passed on, so the lists and their numbering are kept there. Needs a current GL context. Empty
// Bytes give zero Width and Height, which DrawText3D takes as nothing to draw.
std::uint32_t TWorld3D::PrepareFont(const std::string& Name, std::uint8_t Style, const std::string& Bytes,
                                    TXYPt& Origin, double& Width, double& Height) {
  if (master_) return master_->PrepareFont(Name, Style, Bytes, Origin, Width, Height);
  // Names match regardless of case, but the whole style byte must be equal, so a style with bit 4
  // gets its own entry and lists.
  auto Same = [&](const std::unique_ptr<TFontListItem>& F) {
    return F->Style == Style && QString::fromStdString(F->Name).compare(QString::fromStdString(Name), Qt::CaseInsensitive) == 0;
  };
  auto It = std::find_if(fonts_.begin(), fonts_.end(), Same);
  if (It == fonts_.end()) {
    auto F = std::make_unique<TFontListItem>();
    F->Name = Name;
    F->Style = Style;
    // Each entry reserves 256 consecutive list numbers, one per byte value: with base 1000 the
    // byte 65 is list 1065, and the next font starts at 1256.
    F->ListBase = nextFontBase_;
    nextFontBase_ += 256;
    fonts_.push_back(std::move(F));
    It = fonts_.end() - 1;
  }
  TFontListItem& F = **It;
  const QFont Font = MakeFont(Name, Style);
  const QFontMetricsF FM(Font);
  Width = Height = 0;
  Origin = {0, 0};
  for (std::size_t I = 0; I < Bytes.size(); ++I) {
    const auto C = static_cast<unsigned char>(Bytes[I]);
    const std::uint32_t List = F.ListBase + C;
    // The flag alone is not enough: glIsList also catches a list that does not exist in the
    // current context, and the glyph is then built again.
    if (!F.Built[C] || !glIsList(List)) {
      const QString Ch = QString::fromStdString(Cp1250ToUtf8(std::string(1, static_cast<char>(C))));
      QPainterPath Path;
      Path.addText(0, 0, Font, Ch);
      const QRectF Box = Path.boundingRect();
      auto& M = F.Metrics[C];
      M.Width = Box.width() / kGlyphPixels;
      M.Height = Box.height() / kGlyphPixels;
      M.OriginX = Box.left() / kGlyphPixels;
      // Qt's top is negative above the baseline: a box top of -96 pixels gives 96 / 128 = 0.75 em.
      M.OriginY = -Box.top() / kGlyphPixels;
      M.Advance = FM.horizontalAdvance(Ch) / kGlyphPixels;
      // Qt's y runs down: flip it so that the glyph stands on the baseline y = 0.
      std::vector<std::vector<std::array<double, 3>>> Contours;
      for (const QPolygonF& Poly : Path.toSubpathPolygons()) {
        Contours.emplace_back();
        for (const QPointF& Q : Poly) Contours.back().push_back({Q.x() / kGlyphPixels, -Q.y() / kGlyphPixels, 0});
      }
      std::vector<std::unique_ptr<std::array<double, 3>>> Extra;
      CombineStore = &Extra;
      GLUtesselator* T = gluNewTess();
      gluTessCallback(T, GLU_TESS_BEGIN, reinterpret_cast<void(APIENTRY*)()>(&GlyphBegin));
      gluTessCallback(T, GLU_TESS_VERTEX, reinterpret_cast<void(APIENTRY*)()>(&GlyphVertex));
      gluTessCallback(T, GLU_TESS_END, reinterpret_cast<void(APIENTRY*)()>(&GlyphEnd));
      gluTessCallback(T, GLU_TESS_COMBINE, reinterpret_cast<void(APIENTRY*)()>(&GlyphCombine));
      // Follows the path's own fill rule, so that overlapping and inner contours fill as Qt would
      // fill them.
      gluTessProperty(T, GLU_TESS_WINDING_RULE, Path.fillRule() == Qt::WindingFill ? GLU_TESS_WINDING_NONZERO
                                                                                   : GLU_TESS_WINDING_ODD);
      gluTessNormal(T, 0, 0, 1);
      // From here to glEndList the GL calls are recorded, not drawn, including those the
      // tessellator's callbacks make.
      glNewList(List, GL_COMPILE);
      glNormal3d(0, 0, 1);
      gluTessBeginPolygon(T, nullptr);
      for (auto& Contour : Contours) {
        gluTessBeginContour(T);
        // The same pointer serves as coordinates and as the data GlyphVertex gets back, so
        // Contours must stay unchanged until gluTessEndPolygon.
        for (auto& V : Contour) gluTessVertex(T, V.data(), V.data());
        gluTessEndContour(T);
      }
      gluTessEndPolygon(T);
      // Each glyph advances the pen, as the lists are called one after another.
      glTranslated(M.Advance, 0, 0);
      glEndList();
      gluDeleteTess(T);
      CombineStore = nullptr;
      F.Built[C] = true;
    }
    const auto& M = F.Metrics[C];
    if (I == 0) Origin.X = M.OriginX;
    Height = std::max(Height, M.OriginY);
    // The last glyph counts with its box width instead of its advance: two glyphs of advance 0.6
    // and box width 0.5 make 0.6 + 0.5 = 1.1.
    Width += I + 1 < Bytes.size() ? M.Advance : M.Width;
  }
  Origin.Y = Height;
  return F.ListBase;
}

// O is the anchor; XP and YP, in the current local system like O, fix the plane and direction of
// the text.
void TWorld3D::DrawText3D(const TXYZPt& O, const TXYZPt& XP, const TXYZPt& YP, const std::string& Text, double XShift,
                          double Line) {
  const auto First = Text.find_first_not_of(" \t\r\n");
  if (First == std::string::npos) return;
  // A text that cannot be laid out is simply not drawn.
  bool Pushed = false;
  try {
    TSouradnySystem& Current = GetCurrentSystem();
    textSystem_->SetByThreePoints(Current.LocalToGlobal(O), Current.LocalToGlobal(XP), Current.LocalToGlobal(YP));
    PushSystem(*textSystem_);
    Pushed = true;
    ApplyColor(textColor_, 1);
    const std::string Bytes = Utf8ToCp1250(Text);
    TXYPt Origin;
    double Width, Height;
    const std::uint32_t Base = PrepareFont(fontName_, fontStyle_, Bytes, Origin, Width, Height);
    if (Height > 0) {
      // The text system's local y runs along the baseline and z up the text's plane: glyph (x, y)
      // goes to local (0, x, y).
      const double Swap[16] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
      // The array is column by column, as OpenGL reads it. The axes are exchanged in a cycle,
      // which is a rotation and no mirroring, so the glyphs keep their front side.
      glMultMatrixd(Swap);
      // Height is that of the tallest glyph in this text, so that glyph comes out exactly
      // textHeight_ high. The test above keeps the division from zero.
      const double S = MMToWorld(textHeight_) / Height;
      glScaled(S, S, 1);
      // X, Y is the point of the text that lands on the anchor, at first its top left corner. With
      // Height 0.7, Y is 0.7; bit 16 makes it 0.35 and bit 32 makes it 0, the baseline.
      double X = Origin.X, Y = Height;
      if (textAlign_ & 2) X += Width / 2;
      if (textAlign_ & 4) X += Width;
      if (textAlign_ & 16) Y -= Height / 2;
      if (textAlign_ & 32) Y -= Height;
      // Multiplied by S, the step is 1.4 times the set text height per line, whatever glyphs the
      // line holds.
      Y = 1.4 * Line * Height + Y;
      X -= XShift;
      glTranslated(-X, -Y, 0);
      if (drawPurpose_ >= 4) {
        // Picking and fitting take the text's box: glyph lists called in selection mode crash
        // the software renderer.
        glBegin(GL_QUADS);
        glVertex3d(Origin.X, 0, 0);
        glVertex3d(Origin.X + Width, 0, 0);
        glVertex3d(Origin.X + Width, Height, 0);
        glVertex3d(Origin.X, Height, 0);
        glEnd();
      } else {
        // The bytes themselves are the offsets from Base, so Bytes must be the same Cp1250 string
        // PrepareFont measured.
        glListBase(Base);
        glCallLists(static_cast<GLsizei>(Bytes.size()), GL_UNSIGNED_BYTE, Bytes.data());
      }
      if (fontStyle_ & 4) DrawLine({0, -0.2 * Height, 0}, {-Width, -0.2 * Height, 0});
    }
    ApplyColor(color_, unlit_);
    PopSystem();
  } catch (...) {
    // Pops only what this call pushed, so a failure before PushSystem leaves the caller's system
    // in place.
    if (Pushed && !systemStack_.empty()) PopSystem();
  }
}

// Builds the text's plane on the screen: two points at distance L from the projected P, at its
// depth, are taken back to local coordinates. At Angle 90 the baseline point is (W.X, W.Y + L) and
// the other (W.X - L, W.Y).
void TWorld3D::DrawText(const TXYZPt& P, const std::string& Text, double Angle, double XShift, double Line) {
  TSouradnySystem& S = GetCurrentSystem();
  const double L = ScreenDistance({0, 0, 0}, {1, 0, 0});
  TXYZPt W;
  Project(S.LocalToGlobal(P), W);
  const double T = Angle * std::numbers::pi / 180;
  TXYZPt X, Y;
  UnProject({W.X + std::cos(T) * L, W.Y + std::sin(T) * L, W.Z}, X);
  UnProject({W.X - std::sin(T) * L, W.Y + std::cos(T) * L, W.Z}, Y);
  DrawText3D(P, S.GlobalToLocal(X), S.GlobalToLocal(Y), Text, XShift, Line);
}

// The index is the line number, so a blank string draws nothing but still keeps its line free.
void TWorld3D::DrawTexts(const TXYZPt& P, double Angle, const std::vector<std::string>& Texts, double XShift) {
  for (std::size_t I = 0; I < Texts.size(); ++I) DrawText(P, Texts[I], Angle, XShift, static_cast<double>(I));
}

// Changes the detail and text alignment while drawing and puts both back at the end. An axis of
// zero or negative length is left out together with its label.
void TWorld3D::DrawAxes(const TXYZPt& Lengths, const std::string& LabelX, double ArrowLength, double ArrowWidth,
                        const std::string& LabelY, const std::string& LabelZ) {
  const std::uint8_t Align = textAlign_;
  const std::int32_t Detail = detail_;
  SetDetail(0);
  const double A = MMToWorld(ArrowLength), B = MMToWorld(ArrowWidth), G = MMToWorld(1);
  const bool Heads = GetDrawPurpose() != 6 && GetDrawPurpose() != 7;
  const struct {
    double Length;
    TXYZPt Axis;
    TXYZPt HeadRotation;
    const std::string* Label;
  } Axes[3] = {{Lengths.X, {1, 0, 0}, {0, 90, 0}, &LabelX},
               {Lengths.Y, {0, 1, 0}, {-90, 0, 0}, &LabelY},
               {Lengths.Z, {0, 0, 1}, {0, 0, 0}, &LabelZ}};
  for (const auto& Ax : Axes) {
    if (Ax.Length <= 0) continue;
    // The line stops where the head begins: for Length 10 and A 1 it ends at 9, the head fills 9
    // to 10 and the label is anchored at 10 + G.
    const TXYZPt Tip = Scale3D(Ax.Axis, Ax.Length - A);
    DrawLine({0, 0, 0}, Tip);
    // The rotations turn a cone pointing along z: 90 degrees about y brings it to x, -90 about x
    // brings it to y.
    if (Heads) DrawConeList(Tip, Ax.HeadRotation, {2 * B, 2 * B, A}, 1);
    SetTextAlign(AlignForAngle(ScreenAngle({0, 0, 0}, Tip)));
    DrawText(Scale3D(Ax.Axis, Ax.Length + G), *Ax.Label, 0, 0, 0);
  }
  SetTextAlign(Align);
  SetDetail(Detail);
}

}  // namespace velt::scene3d
