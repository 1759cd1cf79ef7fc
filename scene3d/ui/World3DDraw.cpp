// The world's rendering context, drawing attributes, named display lists and drawing operations.
#include "World3D.h"

#include "FClasses.h"
#include "Geom3D.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

namespace {

// ---- Named display lists ----

struct TDisplayListItem {
  std::string Name;
  // Taken from the registry's counter at registration and used directly as the OpenGL list name,
  // so an item has the same number in every context that compiles it.
  std::uint32_t ListNumber;
  TDisplayListBuilder Builder;
  // Handed unchanged to Builder each time the list is built; the standard lists are registered
  // with 0 and ignore it.
  std::int32_t Value;
};

// Strict "less than" on lower-cased letters. Two names count as the same when neither is less than
// the other, which is how Find tests for a match. The casts to unsigned char are needed because
// tolower is undefined for negative char values.
bool LessNoCase(const std::string& A, const std::string& B) {
  return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
    return std::tolower(static_cast<unsigned char>(X)) < std::tolower(static_cast<unsigned char>(Y));
  });
}

// Items must stay sorted by LessNoCase, because Find searches by halving. Register appends and
// re-sorts, so a pointer obtained from Find may point to another item, or to freed memory, after a
// later Register.
struct TDisplayListRegistry {
  std::vector<TDisplayListItem> Items;  // sorted by name, case ignored
  // Starts at 1 because DisplayListNumber returns 0 for an unknown name and 0 is not a usable
  // OpenGL list name.
  std::uint32_t NextNumber = 1;

  // Registers the 21 standard names in the order of the array, so WiredSphereL gets number 1 and
  // TextureBox gets 21, wherever sorting then places them.
  TDisplayListRegistry() {
    static const char* const Standard[] = {
        "WiredSphereL",   "WiredSphereM",   "WiredSphereH",   "SolidSphereL",   "SolidSphereM",   "SolidSphereH",
        "WiredCylinderL", "WiredCylinderM", "WiredCylinderH", "SolidCylinderL", "SolidCylinderM", "SolidCylinderH",
        "WiredConeL",     "WiredConeM",     "WiredConeH",     "SolidConeL",     "SolidConeM",     "SolidConeH",
        "3DArrow",        "2DArrow",        "TextureBox"};
    for (const char* Name : Standard) Register(Name, BuildStandardList, 0);
  }
  const TDisplayListItem* Find(const std::string& Name) const {
    // lower_bound gives the first item not less than Name, which may also be the next larger one.
    // The second test drops that case, so "wiredspherel" finds WiredSphereL while an unknown name
    // gives null.
    const auto It = std::lower_bound(Items.begin(), Items.end(), Name,
                                     [](const TDisplayListItem& I, const std::string& N) { return LessNoCase(I.Name, N); });
    if (It == Items.end() || LessNoCase(Name, It->Name)) return nullptr;
    return &*It;
  }
  bool Register(const std::string& Name, TDisplayListBuilder Builder, std::int32_t Value) {
    // A name differing from a registered one in case alone is refused too; the first builder stays
    // and no number is used up.
    if (Find(Name)) return false;
    Items.push_back({Name, NextNumber++, Builder, Value});
    std::sort(Items.begin(), Items.end(), [](const auto& A, const auto& B) { return LessNoCase(A.Name, B.Name); });
    return true;
  }
};

// Built on first use, so a registration made while other static objects are being constructed
// already finds the standard lists in place.
TDisplayListRegistry& Registry() {
  static TDisplayListRegistry R;
  return R;
}

std::string& TextureFolder() {
  static std::string Folder;
  return Folder;
}

constexpr double kPi = std::numbers::pi;

// Multiplies onto the current matrix, so callers push the matrix first and translate to the centre
// before turning.
void RotateOnto(const TXYZPt& N) {
  const TRotation3D R = RotationBetween(N, {0, 0, 1});
  glRotated(R.Angle, R.Axis.X, R.Axis.Y, R.Axis.Z);
}

void Normal(const TXYZPt& N) { glNormal3d(N.X, N.Y, N.Z); }
void Vertex(const TXYZPt& P) { glVertex3d(P.X, P.Y, P.Z); }

// Stencil marking: what follows only sets the stencil to 1 (selection name -2 marks it).
void BeginStencilMark() {
  // The mark is made with colour and depth writes off, so shapes drawn until EndStencilMark leave
  // no trace but the stencil. Begin and End must come in pairs, since End pops the selection name
  // pushed here and restores both masks.
  glEnable(GL_STENCIL_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glClearStencil(0);
  // Each mark starts from an empty stencil. Shapes that are to be left out together must therefore
  // be drawn within one Begin and End pair.
  glClear(GL_STENCIL_BUFFER_BIT);
  glStencilFunc(GL_ALWAYS, 1, 1);
  // The stencil is replaced on a failed depth test as well, so the mark is complete even where
  // something nearer has already been drawn.
  glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
  glPushName(static_cast<GLuint>(-2));
}

// From here on only where the stencil is not 1.
void EndStencilMark() {
  // The stencil test stays enabled from here, so the caller must disable GL_STENCIL_TEST after
  // drawing the shape that is to be cut.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  // Keeping the stencil values means that the drawing which follows cannot change the mark it is
  // tested against.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glPopName();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
}

// The point of the circle about B halfway between P and Q (on the shorter arc).
TXYZPt ArcMidPoint(const TXYZPt& B, const TXYZPt& P, const TXYZPt& Q) {
  // The chord's midpoint lies at radius * cos(half angle) from B, so dividing by that cosine moves
  // it out to the circle. With B at the origin, P (1,0,0) and Q (0,1,0), M is (0.5,0.5,0), the
  // half angle is 45 degrees and the result is about (0.707,0.707,0). P and Q must not lie
  // opposite each other, as M would then fall on B and give no direction.
  const TXYZPt M = MidPoint3D(P, Q);
  const double Half = AngleBetween(Sub3D(P, B), Sub3D(Q, B)) / 2 * kPi / 180;
  return Add3D(B, Scale3D(Sub3D(M, B), 1 / std::cos(Half)));
}

// The part of the disk about Centre beyond the chord Start-End, drawn with the quadric's style:
// the plane through the chord (perpendicular to the disk) removes the centre's side, and the
// sweep of Angle degrees runs from Start towards End.
void ArcSegment(GLUquadric* Q, const TXYZPt& Start, const TXYZPt& Centre, const TXYZPt& End, const TXYZPt& N,
                double Angle, int Slices) {
  glPushMatrix();
  // The plane is set before the translation and rotation below, because glClipPlane transforms it
  // by the matrix current at the call and its points are in the caller's coordinates.
  const TPlane3D Cut = PlaneOfPoints(Start, End, Add3D(Start, N), Centre);
  const double Eq[4] = {Cut.A, Cut.B, Cut.C, Cut.D};
  glClipPlane(GL_CLIP_PLANE4, Eq);
  // Plane 4 is borrowed for this one sweep and is disabled again on return.
  glEnable(GL_CLIP_PLANE4);
  glTranslated(Centre.X, Centre.Y, Centre.Z);
  const TRotation3D Rot = RotationBetween(N, {0, 0, 1});
  glRotated(Rot.Angle, Rot.Axis.X, Rot.Axis.Y, Rot.Axis.Z);
  // GLU measures the angles clockwise from the y axis of the disk's plane.
  const TMatrix3D Inv = InvertMatrix3D(Rot.M);
  const TXYZPt LA = TransformXYZPt(Sub3D(Start, Centre), Inv), LD = TransformXYZPt(Sub3D(End, Centre), Inv);
  // atan2 counts anticlockwise from x, so subtracting from 90 gives GLU's clockwise angle from y:
  // a local point (1,0) becomes 90 and (0,1) becomes 0.
  const double S1 = NormalizeAngle(90 - std::atan2(LA.Y, LA.X) * 180 / kPi);
  const double S2 = NormalizeAngle(90 - std::atan2(LD.Y, LD.X) * 180 / kPi);
  double Sweep = Angle;
  TurnDirection(Sweep, S1, S2);
  // With an inner radius of 0 this is a whole wedge from the centre. The clip plane removes its
  // inner triangle together with the two straight sides, which leaves the part between chord and
  // rim.
  gluPartialDisk(Q, 0, Distance3D(Start, Centre), Slices, 1, S1, Sweep);
  glDisable(GL_CLIP_PLANE4);
  glPopMatrix();
}

// The six faces of the box between the per-axis extremes of two corners, with outward normals.
struct TBoxFace {
  TXYZPt N;
  TXYZPt C[4];
};
std::array<TBoxFace, 6> BoxFaces(const TXYZPt& P1, const TXYZPt& P2) {
  // Sorting the extremes per axis lets callers give any two opposite corners in any order without
  // turning the faces inside out.
  const double X0 = std::min(P1.X, P2.X), X1 = std::max(P1.X, P2.X), Y0 = std::min(P1.Y, P2.Y),
               Y1 = std::max(P1.Y, P2.Y), Z0 = std::min(P1.Z, P2.Z), Z1 = std::max(P1.Z, P2.Z);
  return {{{{0, 0, 1}, {{X0, Y0, Z1}, {X1, Y0, Z1}, {X1, Y1, Z1}, {X0, Y1, Z1}}},
           {{0, 0, -1}, {{X0, Y0, Z0}, {X0, Y1, Z0}, {X1, Y1, Z0}, {X1, Y0, Z0}}},
           {{-1, 0, 0}, {{X0, Y0, Z0}, {X0, Y0, Z1}, {X0, Y1, Z1}, {X0, Y1, Z0}}},
           {{1, 0, 0}, {{X1, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X1, Y0, Z1}}},
           {{0, 1, 0}, {{X0, Y1, Z0}, {X0, Y1, Z1}, {X1, Y1, Z1}, {X1, Y1, Z0}}},
           {{0, -1, 0}, {{X0, Y0, Z0}, {X1, Y0, Z0}, {X1, Y0, Z1}, {X0, Y0, Z1}}}}};
}

// Data is the last argument of gluTessVertex, which TessellatePolygon sets to the vertex's own
// three doubles. APIENTRY gives the callbacks the calling convention GLU expects.
void APIENTRY TessVertex(void* Data) { glVertex3dv(static_cast<const GLdouble*>(Data)); }
void APIENTRY TessBegin(GLenum Mode) { glBegin(Mode); }
void APIENTRY TessEnd() { glEnd(); }

}  // namespace

// Returns false when the name is taken. A list registered after a context was set up is compiled
// there by the first DrawList that needs it.
bool RegisterDisplayList(const std::string& Name, TDisplayListBuilder Builder, std::int32_t Value) {
  return Registry().Register(Name, Builder, Value);
}

std::uint32_t DisplayListNumber(const std::string& Name) {
  const TDisplayListItem* I = Registry().Find(Name);
  return I ? I->ListNumber : 0;
}

// The names come in the registry's order, alphabetical with case ignored, and not in the order of
// registration.
std::vector<std::string> DisplayListNames() {
  std::vector<std::string> Names;
  for (const auto& I : Registry().Items) Names.push_back(I.Name);
  return Names;
}

void SetTextureFolder(const std::string& Folder) { TextureFolder() = Folder; }

// Records shapes of unit size: spheres, cylinders and cones have diameter 1, and the last two
// stand from z = 0 to z = 1. DrawList then scales them, so its scale factors are the real
// dimensions. Name arrives as registered, so the exact comparisons here hold even if the caller of
// DrawList used other case.
void BuildStandardList(TWorld3D& W, const std::string& Name, std::int32_t) {
  // The shapes take their fineness from the world's detail level, so it is changed while building
  // and put back at the end.
  const std::int32_t Detail = W.Detail();
  const auto Level = [&](char C) { return C == 'L' ? 0 : C == 'M' ? 1 : 2; };
  // Matches the prefix plus exactly one more character, the level letter. SolidConeL fits
  // SolidCone with 9 + 1 characters.
  const auto Is = [&](const char* Prefix) { return Name.rfind(Prefix, 0) == 0 && Name.size() == std::strlen(Prefix) + 1; };
  if (Is("WiredSphere") || Is("SolidSphere")) {
    W.SetDetail(Level(Name.back()));
    // The first letter gives the Fill argument: S passes 1 for a filled shape and W passes 0 for
    // an outline.
    W.DrawSphere({0, 0, 0}, Name[0] == 'S', 0.5);
  } else if (Is("WiredCylinder") || Is("SolidCylinder")) {
    W.SetDetail(Level(Name.back()));
    W.DrawCylinder({0, 0, 0}, {0, 0, 1}, 0.5, 0.5, Name[0] == 'S');
  } else if (Is("WiredCone") || Is("SolidCone")) {
    W.SetDetail(Level(Name.back()));
    W.DrawCone({0, 0, 0}, {0, 0, 1}, 0.5, Name[0] == 'S');
  } else if (Name == "3DArrow") {
    W.SetDetail(0);
    W.DrawCone({0, 0, 0}, {0, 0, 1}, 0.5, 1);
  } else if (Name == "2DArrow") {
    W.DrawPolyline({{-0.5, 0, 0}, {0, 0, 1}, {0.5, 0, 0}});
  } else if (Name == "TextureBox") {
    std::string Folder = TextureFolder();
    // With no folder set, the bitmap is looked for beside the program. Without an application
    // object the folder stays empty.
    if (Folder.empty() && QCoreApplication::instance()) Folder = QCoreApplication::applicationDirPath().toStdString();
    const std::string File = Folder + "/TextureBox.bmp";
    // When the file is missing nothing is recorded, so the list exists but draws nothing.
    if (QFileInfo::exists(QString::fromStdString(File))) W.DrawTextureCube({-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}, File);
  }
  W.SetDetail(Detail);
}

// Returns null when the context cannot be created. The compatibility profile is required because
// the drawing here relies on glBegin, display lists and selection names, which the core profile
// has dropped.
std::unique_ptr<QOpenGLContext> CreateGLContext(bool DoubleBuffer, std::uint8_t ColorBits) {
  QSurfaceFormat F;
  F.setRenderableType(QSurfaceFormat::OpenGL);
  F.setProfile(QSurfaceFormat::CompatibilityProfile);
  // The depth buffer follows the colour depth but is capped at 24 bits: 16 asks for 16, while 32
  // and 0 both ask for 24.
  F.setDepthBufferSize(ColorBits > 0 ? std::min<int>(ColorBits, 24) : 24);
  // BeginStencilMark and EndStencilMark cut shapes out through the stencil, so a context without
  // one would draw them whole.
  F.setStencilBufferSize(8);
  F.setSwapBehavior(DoubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
  auto C = std::make_unique<QOpenGLContext>();
  C->setFormat(F);
  if (!C->create()) return nullptr;
  return C;
}

// ---- Context ----

TWorld3D::~TWorld3D() {
  if (tessellator_) gluDeleteTess(tessellator_);
  if (context_ && surface_) {
    // Lists and textures go with the context.
    context_->doneCurrent();
  }
}

// Creates the context on first use and leaves it current. A world with a master passes the request
// up the chain, so the worlds of a chain share one context and its lists.
QOpenGLContext* TWorld3D::GetContext() {
  if (master_) return master_->GetContext();
  // A failed attempt is remembered, so later calls return null at once and do not try again at
  // each drawing operation.
  if (context_ || contextFailed_) return context_.get();
  context_ = CreateGLContext(doubleBuffer_ && deviceKind_ == 0, colorBits_);
  if (!context_) {
    contextFailed_ = true;
    return nullptr;
  }
  surface_ = std::make_unique<QOffscreenSurface>();
  // The surface takes the format the context really received, which may differ from the one
  // requested; the two must be compatible for makeCurrent to succeed.
  surface_->setFormat(context_->format());
  surface_->create();
  if (!context_->makeCurrent(surface_.get())) {
    context_.reset();
    contextFailed_ = true;
    return nullptr;
  }
  glEnable(GL_DEPTH_TEST);
  glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
  // Moves filled polygons slightly back in depth, so that edges drawn on them are not swallowed.
  // It takes effect while ApplyAttributes has the fill offset enabled.
  glPolygonOffset(1.0f, 0.01f);
  // Texture rows are read as tightly packed bytes, which is how DrawTextureCube fills its buffer.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The default filter expects mipmaps, and a texture without them would not be applied. Linear
  // filtering works with the single image DrawTextureCube loads.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // With an RGB texture, decal mode takes the texture's colour in place of the lit colour of the
  // surface.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glShadeModel(GL_SMOOTH);
  // The builders draw through this world while OpenGL records. context_ is already set, so a
  // GetContext call made from a builder returns at once and does not start a second setup.
  for (const TDisplayListItem& I : Registry().Items) {
    glNewList(I.ListNumber, GL_COMPILE);
    I.Builder(*this, I.Name, I.Value);
    glEndList();
  }
  glShadeModel(GL_FLAT);
  return context_.get();
}

// True means that this call switched contexts, so the caller should release it with DoneCurrent.
// False covers both failure and a context that was current already, which must be left alone.
bool TWorld3D::MakeCurrent() {
  QOpenGLContext* C = GetContext();
  if (!C || QOpenGLContext::currentContext() == C) return false;
  // The surface belongs to the world at the top of the master chain, the same one whose context
  // GetContext returned.
  TWorld3D* Root = this;
  while (Root->master_) Root = Root->master_;
  selectionCache_ = false;
  return C->makeCurrent(Root->surface_.get());
}

// Releases the context only if it is this world's own; another context that is current stays so.
void TWorld3D::DoneCurrent() {
  if (QOpenGLContext* C = GetContext(); C && QOpenGLContext::currentContext() == C) C->doneCurrent();
}

// Clears colour and depth but not the stencil, which BeginStencilMark clears for itself.
void TWorld3D::ClearBuffers(std::uint32_t Color) {
  if (!GetContext()) return;
  MakeCurrent();
  selectionCache_ = false;
  float R, G, B, A;
  ColorToRGBA(Color, R, G, B, A);
  glClearColor(R, G, B, A);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (deviceKind_ != 0) glFlush();
}

void TWorld3D::FinishFrame() {
  // The flags are reset before the context is checked, so a frame without a current context ends
  // as well.
  WindowDrawn = FeedbackDrawn = false;
  QOpenGLContext* C = GetContext();
  if (!C || QOpenGLContext::currentContext() != C) return;
  glFlush();
}

// ---- Attributes ----

void TWorld3D::ColorToRGBA(std::uint32_t C, float& R, float& G, float& B, float& A) {
  // Red is in the lowest byte and alpha in the highest. Dividing by 256 keeps results below 1:
  // 0x0000FF80 gives red 0.5, green about 0.996, blue 0 and alpha 0.
  R = float(C & 255) / 256;
  G = float((C >> 8) & 255) / 256;
  B = float((C >> 16) & 255) / 256;
  A = float((C >> 24) & 255) / 256;
}

// The first matching pair wins and its result is not looked up again, so a map of A to B and B to
// C turns A into B. Purposes from 4 upwards bypass the map and get the colour as given.
std::uint32_t TWorld3D::MapColor(std::uint32_t C) const {
  if (colorMap_.empty() || drawPurpose_ >= 4) return C;
  for (const auto& [From, To] : colorMap_)
    if (From == C) return To;
  return C;
}

void TWorld3D::ApplyColor(std::uint32_t Color, std::int32_t Unlit) {
  float V[4];
  ColorToRGBA(MapColor(Color), V[0], V[1], V[2], V[3]);
  // Lit drawing takes its colour from the material and unlit drawing from the current colour, so
  // the colour has to be set on the side that matches the lighting switch. Purpose 7 is drawn
  // unlit whatever the attribute says.
  if (Unlit == 0 && GetDrawPurpose() != 7) {
    glEnable(GL_LIGHTING);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, V);
  } else {
    glDisable(GL_LIGHTING);
    glColor4f(V[0], V[1], V[2], V[3]);
  }
}

// Each bit selects one attribute: 1 colour, 2 unlit, 4 point size, 8 line width, 16 depth
// function, 32 polygon offset. Colour and unlit share one step because ApplyColor needs both, so
// 63 applies the full set.
void TWorld3D::ApplyAttributes(std::uint32_t Bits) {
  if (Bits & 3) ApplyColor(color_, unlit_);
  // Sizes are kept in millimetres and converted here. The floor of one pixel keeps small sizes
  // visible and avoids 0, which OpenGL rejects.
  if (Bits & 4) glPointSize(static_cast<float>(std::max(MMToPixelsF(pointSize_).X, 1.0)));
  if (Bits & 8) glLineWidth(static_cast<float>(std::max(MMToPixelsF(lineWidth_).X, 1.0)));
  if (Bits & 16) glDepthFunc(depthFunc_);
  if (Bits & 32) {
    // Bit 32 turns the offset off as well as on, so a pass with purpose 7 must be followed by
    // another call with this bit to get it back.
    if (noOffset_ != 0 || GetDrawPurpose() == 7)
      glDisable(GL_POLYGON_OFFSET_FILL);
    else
      glEnable(GL_POLYGON_OFFSET_FILL);
  }
}

void TWorld3D::SetLight(std::uint32_t Light, const TXYZPt& D, bool Enable) {
  // The fourth component 0 makes D a direction towards an infinitely distant light. OpenGL
  // transforms it by the matrix current at the call, so the view must be set up first.
  const float Position[4] = {float(D.X), float(D.Y), float(D.Z), 0};
  glLightfv(Light, GL_POSITION, Position);
  SetLightIntensity(Light, 1);
  // With Enable false the light gets its direction and intensity but keeps its present on or off
  // state.
  if (Enable) glEnable(Light);
}

// F scales the ambient 0.1 and diffuse 0.7 together. DrawList passes the scale of a shape here and
// sets the factor back to 1 afterwards.
void TWorld3D::SetLightIntensity(std::uint32_t Light, double F) {
  const float A = float(0.1 * F), D = float(0.7 * F);
  const float Ambient[4] = {A, A, A, 1}, Diffuse[4] = {D, D, D, 1}, Specular[4] = {0, 0, 0, 1};
  glLightfv(Light, GL_AMBIENT, Ambient);
  glLightfv(Light, GL_DIFFUSE, Diffuse);
  glLightfv(Light, GL_SPECULAR, Specular);
}

// A non-empty list is just stored here. An empty one also switches off every clip plane the
// context offers, so none stays active from before.
void TWorld3D::SetClipPlanes(const std::vector<TPlane3D>& Planes) {
  clipPlanes_ = Planes;
  if (!Planes.empty()) return;
  const bool Made = MakeCurrent();
  if (QOpenGLContext::currentContext()) {
    GLint N = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &N);
    for (GLint I = 0; I < N; ++I) glDisable(GL_CLIP_PLANE0 + static_cast<GLenum>(I));
  }
  // Releases the context only if this call made it current, so a caller in the middle of drawing
  // keeps its own.
  if (Made) DoneCurrent();
}

namespace {
// Stores a changed attribute and applies it at once (the world's context must be current).
template <class T>
bool Changes(T& Field, T V) {
  // An unchanged value returns false and costs no OpenGL call. The stored field must therefore
  // agree with the real state; code that changes that state directly has to apply the attributes
  // again.
  if (V == Field) return false;
  Field = V;
  return true;
}
}  // namespace

void TWorld3D::SetColor(std::uint32_t V) {
  if (Changes(color_, V)) ApplyAttributes(1);
}
void TWorld3D::SetUnlit(std::int32_t V) {
  if (Changes(unlit_, V)) ApplyAttributes(2);
}
void TWorld3D::SetPointSize(double V) {
  if (Changes(pointSize_, V)) ApplyAttributes(4);
}
// Has no OpenGL state behind it; DrawPoint reads it at the next point. SetDetail works the same
// way through Slices and the list names.
void TWorld3D::SetPointStyle(std::int32_t V) { pointStyle_ = V; }
void TWorld3D::SetLineWidth(double V) {
  if (Changes(lineWidth_, V)) ApplyAttributes(8);
}
void TWorld3D::SetDepthFunc(std::uint32_t V) {
  if (Changes(depthFunc_, V)) ApplyAttributes(16);
}
void TWorld3D::SetDetail(std::int32_t V) { detail_ = V; }
void TWorld3D::SetNoOffset(std::int32_t V) {
  if (Changes(noOffset_, V)) ApplyAttributes(32);
}

// Any level other than 0 and 1 counts as the finest.
int TWorld3D::Slices() const { return detail_ == 0 ? 8 : detail_ == 1 ? 24 : 72; }

// Fill 1 asks for a filled shape, 2 fills only when the model type is solid, and other values give
// outlines. With purpose 7 everything is an outline.
bool TWorld3D::Filled(std::int32_t Fill) const {
  return (Fill == 1 || (Fill == 2 && GetModelType() == mtSolid)) && GetDrawPurpose() != 7;
}

// ---- Coordinate systems ----

void TWorld3D::PushSystem(TSouradnySystem& System) {
  // Without a current context only the stack of pointers is kept. A push and its matching pop must
  // see the same situation, or the OpenGL matrix stack gets out of step.
  const bool GL = QOpenGLContext::currentContext() != nullptr;
  if (GL && !systemStack_.empty()) glPopMatrix();
  systemStack_.push_back(&System);
  if (GL) {
    glPushMatrix();
    glMultMatrixd(System.GetMatrix().M);
  }
}

TSouradnySystem& TWorld3D::PopSystem() {
  if (systemStack_.empty()) RaiseInternalError(kWorldUnit, 3, "Zásobník souřadných systémů je prázdný");
  const bool GL = QOpenGLContext::currentContext() != nullptr;
  // Removes the matrix of the top system and then puts that of the one below back in place, which
  // undoes what PushSystem did.
  if (GL) glPopMatrix();
  TSouradnySystem& S = *systemStack_.back();
  systemStack_.pop_back();
  if (GL && !systemStack_.empty()) {
    glPushMatrix();
    glMultMatrixd(systemStack_.back()->GetMatrix().M);
  }
  return S;
}

// ---- Drawing ----

void TWorld3D::DrawPoint(const TXYZPt& P, std::int32_t Fill) {
  // Styles 1 and 2 are real bodies, so the size in millimetres is converted to world units: a box
  // of edge M or a sphere of diameter M. Other styles use a plain point with the size set by
  // ApplyAttributes.
  const double M = MMToWorld(pointSize_);
  if (pointStyle_ == 1) {
    DrawBox(Sub3D(P, {M / 2, M / 2, M / 2}), Add3D(P, {M / 2, M / 2, M / 2}), Fill);
  } else if (pointStyle_ == 2) {
    DrawSphereList(P, {0, 0, 0}, {M, M, M}, Fill);
  } else {
    glBegin(GL_POINTS);
    Vertex(P);
    glEnd();
  }
}

void TWorld3D::DrawPoints(const std::vector<TXYZPt>& Points) {
  for (const TXYZPt& P : Points) DrawPoint(P, 1);
}

void TWorld3D::DrawLine(const TXYZPt& P1, const TXYZPt& P2) {
  glBegin(GL_LINES);
  Vertex(P1);
  Vertex(P2);
  glEnd();
}

// Kind 0 takes the points in separate pairs and kind 1 joins them in one line. An odd number of
// points for kind 0 draws nothing at all, not even the complete pairs.
void TWorld3D::DrawLines(const std::vector<TXYZPt>& Points, std::int32_t Kind) {
  if (Points.size() < 2) return;
  if (Kind == 0 && Points.size() % 2 != 0) return;
  if (Kind != 0 && Kind != 1) return;
  glBegin(Kind == 0 ? GL_LINES : GL_LINE_STRIP);
  for (const TXYZPt& P : Points) Vertex(P);
  glEnd();
}

// Draws the arc about B from A to D by way of C. When A and D coincide it is a full circle and C
// serves to fix its plane. Points that do not fit together draw nothing, and each way out has to
// delete the quadric.
void TWorld3D::DrawArc(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const TXYZPt& D) {
  if (!Coplanar3D(A, B, C, D, 1e-10)) return;
  GLUquadric* Q = gluNewQuadric();
  gluQuadricDrawStyle(Q, GLU_SILHOUETTE);
  if (PointsCoincide3D(A, D, 1e-10)) {
    if (PointsCoincide3D(C, A, 1e-10) || Collinear3D(A, B, C, 1e-10) || !Equidistant3D(A, B, C, 1e-10)) {
      gluDeleteQuadric(Q);
      return;
    }
    const double R = Distance3D(A, B);
    const TXYZPt N = Normalize3D(CrossProduct(Sub3D(A, B), Sub3D(C, B)));
    glPushMatrix();
    glTranslated(B.X, B.Y, B.Z);
    RotateOnto(N);
    // The silhouette of a disk draws its rim only; the tiny disk marked first keeps the spokes
    // that some implementations draw at the centre off the picture.
    BeginStencilMark();
    gluDisk(Q, 0, R / 100, 12, 1);
    EndStencilMark();
    // A full circle has 72 sides at every detail level, while an open arc follows Slices.
    gluDisk(Q, 0, R, 72, 1);
    glDisable(GL_STENCIL_TEST);
    glPopMatrix();
    gluDeleteQuadric(Q);
    return;
  }
  if (PointsCoincide3D(C, A, 1e-10) || PointsCoincide3D(C, D, 1e-10) || !Equidistant3D(A, B, D, 1e-10)) {
    gluDeleteQuadric(Q);
    return;
  }
  const TXYZPt U = Sub3D(A, B), V = Sub3D(C, B), W = Sub3D(D, B);
  // On a half circle A, B and D are in line and span no plane, so the normal is taken through C
  // instead.
  const TXYZPt N = Collinear3D(A, B, D, 1e-10) ? Normalize3D(CrossProduct(U, V)) : Normalize3D(CrossProduct(U, W));
  const double A1 = AngleBetween(U, V), A2 = AngleBetween(V, W);
  // ArcSegment keeps what lies beyond the chord as seen from the centre, which holds only for arcs
  // below 180 degrees. Longer ones are split at C: with A at 0, C at 120 and D at 240 degrees the
  // sum is 240, and the halves get midpoints at 60 and 180 degrees and sum to 120 each.
  if (A1 + A2 >= 179.9999999999) {
    gluDeleteQuadric(Q);
    const TXYZPt M1 = ArcMidPoint(B, A, C), M2 = ArcMidPoint(B, C, D);
    DrawArc(A, B, M1, C);
    DrawArc(C, B, M2, D);
    return;
  }
  // The silhouette would include the two straight sides of the wedge, but they lie on the centre's
  // side of the chord and are clipped, so the rim alone remains.
  ArcSegment(Q, A, B, D, N, A1 + A2, Slices());
  gluDeleteQuadric(Q);
}

void TWorld3D::DrawPolyline(const std::vector<TXYZPt>& Points) {
  glBegin(GL_LINE_STRIP);
  for (const TXYZPt& P : Points) Vertex(P);
  glEnd();
}

void TWorld3D::DrawPolyloop(const std::vector<TXYZPt>& Points) {
  glBegin(GL_LINE_LOOP);
  for (const TXYZPt& P : Points) Vertex(P);
  glEnd();
}

void TWorld3D::DrawTriangle(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, std::int32_t Fill) {
  const std::vector<TXYZPt> T{P1, P2, P3};
  Normal(PolygonNormal(T));
  glBegin(Filled(Fill) ? GL_TRIANGLES : GL_LINE_LOOP);
  for (const TXYZPt& P : T) Vertex(P);
  glEnd();
}

// Kind 0 is separate triangles, 1 a strip and 2 a fan. A count that does not fit draws nothing.
void TWorld3D::DrawTriangles(const std::vector<TXYZPt>& Points, std::int32_t Kind, std::int32_t Fill) {
  const std::size_t N = Points.size();
  if (N < 3 || Kind < 0 || Kind > 2) return;
  if (Kind == 0 && N % 3 != 0) return;
  if (Filled(Fill)) {
    // One normal serves the whole set, so filled triangles are shaded as a single flat surface.
    Normal(PolygonNormal(Points));
    glBegin(Kind == 0 ? GL_TRIANGLES : Kind == 1 ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN);
    for (const TXYZPt& P : Points) Vertex(P);
    glEnd();
    return;
  }
  if (Kind == 0 && drawPurpose_ >= 4) {
    // Selection passes hit the same edges whether they come as loops or segments, and ignore
    // normals: one batch of segments keeps a large outline pass from costing a call per triangle.
    // A triangle wholly beyond one side of the clip volume cannot be hit and is left out, unless
    // a display list is being recorded (it must keep everything for any later view).
    GLint Recording = 0;
    // The index is 0 when no list is being recorded.
    glGetIntegerv(GL_LIST_INDEX, &Recording);
    double MV[16], PR[16], M[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, MV);
    glGetDoublev(GL_PROJECTION_MATRIX, PR);
    for (int C = 0; C < 4; ++C)
      for (int R = 0; R < 4; ++R) {
        double S = 0;
        // Multiplies projection by model view with column-major storage, so element (row R, column
        // C) is at C * 4 + R. One combined matrix saves a second transformation for each point.
        for (int K = 0; K < 4; ++K) S += PR[K * 4 + R] * MV[C * 4 + K];
        M[C * 4 + R] = S;
      }
    // Bits: x < -w, x > w, y < -w, y > w, z < -w, z > w in clip coordinates.
    auto Outcode = [&M](const TXYZPt& P) {
      double Q[4];
      for (int R = 0; R < 4; ++R) Q[R] = M[R] * P.X + M[4 + R] * P.Y + M[8 + R] * P.Z + M[12 + R];
      const double W = Q[3];
      return (Q[0] < -W ? 1 : 0) | (Q[0] > W ? 2 : 0) | (Q[1] < -W ? 4 : 0) | (Q[1] > W ? 8 : 0) |
             (Q[2] < -W ? 16 : 0) | (Q[2] > W ? 32 : 0);
    };
    glBegin(GL_LINES);
    for (std::size_t I = 0; I + 2 < N; I += 3) {
      const TXYZPt& A = Points[I];
      const TXYZPt& B = Points[I + 1];
      const TXYZPt& C = Points[I + 2];
      // A bit left after combining the three codes means that all corners lie beyond the same
      // side. Codes 1, 5 and 1 leave 1 and the triangle is skipped; 1, 2 and 4 leave 0, and it is
      // drawn because it may still cross the view.
      if (Recording == 0 && (Outcode(A) & Outcode(B) & Outcode(C)) != 0) continue;
      Vertex(A), Vertex(B), Vertex(B), Vertex(C), Vertex(C), Vertex(A);
    }
    glEnd();
  } else if (Kind == 0) {
    for (std::size_t I = 0; I + 2 < N; I += 3) DrawTriangle(Points[I], Points[I + 1], Points[I + 2], Fill);
  } else if (Kind == 1) {
    glBegin(GL_LINE_LOOP);
    // The outline of a strip runs up the even points and back down the odd ones: 0 2 4 3 1 for
    // five points and 0 2 4 5 3 1 for six. Stepping below 1 wraps the unsigned index to a huge
    // value, and the test I < N then ends the loop.
    for (std::size_t I = 0; I < N; I += 2) Vertex(Points[I]);
    for (std::size_t I = (N - 1) % 2 == 1 ? N - 1 : N - 2; I >= 1 && I < N; I -= 2) Vertex(Points[I]);
    glEnd();
  } else if (PointsCoincide3D(Points[1], Points[N - 1])) {
    glBegin(GL_LINE_STRIP);
    for (std::size_t I = 1; I < N; ++I) Vertex(Points[I]);
    glEnd();
  } else {
    DrawPolyloop(Points);
  }
}

void TWorld3D::TessellatePolygon(const std::vector<std::vector<TXYZPt>>& Contours, const TXYZPt& N) {
  // The tessellator is created for the first filled polygon, kept for later ones and freed by the
  // destructor.
  if (!tessellator_) {
    tessellator_ = gluNewTess();
    gluTessCallback(tessellator_, GLU_TESS_BEGIN, reinterpret_cast<void(APIENTRY*)()>(&TessBegin));
    gluTessCallback(tessellator_, GLU_TESS_VERTEX, reinterpret_cast<void(APIENTRY*)()>(&TessVertex));
    gluTessCallback(tessellator_, GLU_TESS_END, reinterpret_cast<void(APIENTRY*)()>(&TessEnd));
  }
  // The tessellator keeps pointers to the coordinates until the polygon ends.
  std::vector<std::vector<std::array<double, 3>>> Data;
  for (const auto& C : Contours) {
    std::size_t Count = C.size();
    // A contour may repeat its first point at the end. GLU closes contours itself, so the repeated
    // point is dropped.
    if (Count > 1 && PointsCoincide3D(C.front(), C.back(), 1e-10)) --Count;
    Data.emplace_back();
    for (std::size_t I = 0; I < Count; ++I) Data.back().push_back({C[I].X, C[I].Y, C[I].Z});
  }
  Normal(N);
  // Giving the normal fixes the plane the polygon is projected on and its orientation, so GLU does
  // not estimate them from the points.
  gluTessNormal(tessellator_, N.X, N.Y, N.Z);
  gluTessBeginPolygon(tessellator_, nullptr);
  // The contours are all copied before the first vertex is handed over, because growing Data in
  // between could move the coordinates GLU points to. GLU's default odd winding rule leaves the
  // holes empty whichever way they run.
  for (auto& C : Data) {
    gluTessBeginContour(tessellator_);
    for (auto& V : C) gluTessVertex(tessellator_, V.data(), V.data());
    gluTessEndContour(tessellator_);
  }
  gluTessEndPolygon(tessellator_);
}

void TWorld3D::DrawPolygon(const std::vector<TXYZPt>& Points, std::int32_t Fill) { DrawPolygonHoles(Points, {}, Fill); }

void TWorld3D::DrawPolygonHoles(const std::vector<TXYZPt>& Points, const std::vector<std::vector<TXYZPt>>& Holes,
                                std::int32_t Fill) {
  if (Points.size() < 3) return;
  if (!Filled(Fill)) {
    DrawPolyloop(Points);
    for (const auto& H : Holes) DrawPolyloop(H);
    return;
  }
  std::vector<std::vector<TXYZPt>> Contours{Points};
  Contours.insert(Contours.end(), Holes.begin(), Holes.end());
  // The normal comes from the outer contour alone; the direction of the holes has no influence on
  // the shading.
  TessellatePolygon(Contours, PolygonNormal(Points));
}

// Always filled, without asking Filled. The points must form a flat convex face, since OpenGL
// defines quads and polygons only for those; other shapes need the tessellating methods.
void TWorld3D::DrawFace(const std::vector<TXYZPt>& Points, const TXYZPt& N) {
  if (Points.size() < 3) return;
  Normal(N);
  glBegin(Points.size() == 3 ? GL_TRIANGLES : Points.size() == 4 ? GL_QUADS : GL_POLYGON);
  for (const TXYZPt& P : Points) Vertex(P);
  glEnd();
}

void TWorld3D::DrawDisk(const TXYZPt& Edge, const TXYZPt& Centre, const TXYZPt& PlanePoint, std::int32_t Fill) {
  // Edge gives the radius, and PlanePoint only helps to fix the plane. Three points in line define
  // no plane, so nothing is drawn.
  if (Collinear3D(Edge, Centre, PlanePoint)) return;
  const double R = Distance3D(Edge, Centre);
  const TXYZPt N = Normalize3D(CrossProduct(Sub3D(Edge, Centre), Sub3D(PlanePoint, Centre)));
  GLUquadric* Q = gluNewQuadric();
  gluQuadricDrawStyle(Q, Filled(Fill) ? GLU_FILL : GLU_SILHOUETTE);
  glPushMatrix();
  glTranslated(Centre.X, Centre.Y, Centre.Z);
  RotateOnto(N);
  gluDisk(Q, 0, R, Slices(), 1);
  glPopMatrix();
  gluDeleteQuadric(Q);
}

void TWorld3D::DrawBox(const TXYZPt& P1, const TXYZPt& P2, std::int32_t Fill) {
  const bool F = Filled(Fill);
  for (const TBoxFace& Face : BoxFaces(P1, P2)) {
    Normal(Face.N);
    glBegin(F ? GL_POLYGON : GL_LINE_LOOP);
    for (const TXYZPt& P : Face.C) Vertex(P);
    glEnd();
  }
}

void TWorld3D::DrawSphere(const TXYZPt& Centre, std::int32_t Fill, double Radius) {
  GLUquadric* Q = gluNewQuadric();
  gluQuadricDrawStyle(Q, Filled(Fill) ? GLU_FILL : GLU_LINE);
  gluQuadricNormals(Q, GLU_SMOOTH);
  glPushMatrix();
  glTranslated(Centre.X, Centre.Y, Centre.Z);
  // The detail level gives both divisions, around the axis and along it: 8 x 8 at level 0 and 72 x
  // 72 at the finest.
  gluSphere(Q, Radius, Slices(), Slices());
  glPopMatrix();
  gluDeleteQuadric(Q);
}

void TWorld3D::DrawCylinder(const TXYZPt& P1, const TXYZPt& P2, double BaseRadius, double TopRadius, std::int32_t Fill) {
  // The axis must run parallel to x, y or z, so exactly one coordinate has to differ. Slanting
  // axes and coinciding points draw nothing.
  const int Differs = (P1.X != P2.X) + (P1.Y != P2.Y) + (P1.Z != P2.Z);
  if (Differs != 1) return;
  GLUquadric* Q = gluNewQuadric();
  const bool F = Filled(Fill);
  gluQuadricDrawStyle(Q, F ? GLU_FILL : GLU_LINE);
  gluQuadricNormals(Q, GLU_SMOOTH);
  glPushMatrix();
  glTranslated(P1.X, P1.Y, P1.Z);
  double Length;
  if (P1.X != P2.X) {
    // gluCylinder grows along +z from the origin, so the z axis is turned towards P2: 90 degrees
    // about y leads to +x and -90 to -x. Likewise -90 about x leads to +y and 180 about y to -z.
    glRotated(P1.X >= P2.X ? -90 : 90, 0, 1, 0);
    Length = std::fabs(P2.X - P1.X);
  } else if (P1.Y != P2.Y) {
    glRotated(P1.Y >= P2.Y ? 90 : -90, 1, 0, 0);
    Length = std::fabs(P2.Y - P1.Y);
  } else {
    if (P1.Z >= P2.Z) glRotated(180, 0, 1, 0);
    Length = std::fabs(P2.Z - P1.Z);
  }
  gluCylinder(Q, BaseRadius, TopRadius, Length, Slices(), 1);
  // gluCylinder leaves both ends open, so each is closed with a disk. A radius of 0 needs none,
  // which is how DrawCone gets its tip at P2.
  if (BaseRadius > 0) gluDisk(Q, 0, BaseRadius, Slices(), 1);
  if (TopRadius > 0) {
    // This comes after the rotation, so it moves along the cylinder's own axis to the far end.
    glTranslated(0, 0, Length);
    gluDisk(Q, 0, TopRadius, Slices(), 1);
  }
  glPopMatrix();
  gluDeleteQuadric(Q);
}

void TWorld3D::DrawCone(const TXYZPt& P1, const TXYZPt& P2, double Radius, std::int32_t Fill) {
  DrawCylinder(P1, P2, Radius, 0, Fill);
}

// Draws the named list at P, turned by Rotation in degrees and sized by Scale; returns false for
// an unknown name. A list the context does not hold yet is compiled first.
bool TWorld3D::DrawList(const std::string& Name, const TXYZPt& P, const TXYZPt& Rotation, const TXYZPt& Scale) {
  const TDisplayListItem* I = Registry().Find(Name);
  if (!I) return false;
  if (!glIsList(I->ListNumber)) {
    // OpenGL cannot record one list inside another. A builder may use DrawList here only for lists
    // that are already compiled.
    if (compilingList_) RaiseInternalError(kWorldUnit, 40, "Vnořené kompilování seznamu");
    compilingList_ = true;
    // The root system is on top while the builder runs; PopSystem then brings back the caller's
    // system, so the placement below starts from the right matrix.
    PushSystem(GetRootSystem());
    glNewList(I->ListNumber, GL_COMPILE);
    I->Builder(*this, I->Name, I->Value);
    glEndList();
    PopSystem();
    compilingList_ = false;
  }
  glPushMatrix();
  // Scaling by S makes transformed normals shorter by the factor S, which dims the diffuse light
  // unless normals are renormalised. At scale 2 the normal has length 0.5 and the diffuse light
  // 1.4, which gives 0.7 again. With unequal factors the smallest is used.
  if (unlit_ == 0) SetLightIntensity(GL_LIGHT0, std::min({Scale.X, Scale.Y, Scale.Z}));
  // The last call acts on the points first: they are scaled, turned about z, y and x, and finally
  // moved to P.
  glTranslated(P.X, P.Y, P.Z);
  glRotated(Rotation.X, 1, 0, 0);
  glRotated(Rotation.Y, 0, 1, 0);
  glRotated(Rotation.Z, 0, 0, 1);
  glScaled(Scale.X, Scale.Y, Scale.Z);
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  if (mode == GL_SELECT) {
    // The selection pass draws the shape itself: a display list called in selection mode brings
    // the software renderer down.
    I->Builder(*this, I->Name, I->Value);
  } else {
    glCallList(I->ListNumber);
  }
  if (unlit_ == 0) SetLightIntensity(GL_LIGHT0, 1);
  glPopMatrix();
  return true;
}

namespace {
// Must agree with the level letters that BuildStandardList reads, or the name will not be found or
// will have the wrong fineness.
const char* LevelSuffix(std::int32_t Detail) { return Detail == 0 ? "L" : Detail == 1 ? "M" : "H"; }
}  // namespace

// The recorded sphere has radius 0.5, so S holds diameters. Filled is asked here because the
// choice between solid and wired lies in the list name.
void TWorld3D::DrawSphereList(const TXYZPt& P, const TXYZPt& R, const TXYZPt& S, std::int32_t Fill) {
  DrawList(std::string(Filled(Fill) ? "SolidSphere" : "WiredSphere") + LevelSuffix(detail_), P, R, S);
}
void TWorld3D::DrawCylinderList(const TXYZPt& P, const TXYZPt& R, const TXYZPt& S, std::int32_t Fill) {
  DrawList(std::string(Filled(Fill) ? "SolidCylinder" : "WiredCylinder") + LevelSuffix(detail_), P, R, S);
}
void TWorld3D::DrawConeList(const TXYZPt& P, const TXYZPt& R, const TXYZPt& S, std::int32_t Fill) {
  DrawList(std::string(Filled(Fill) ? "SolidCone" : "WiredCone") + LevelSuffix(detail_), P, R, S);
}

void TWorld3D::DrawTextureBox(const TXYZPt& P, const TXYZPt& R, const TXYZPt& S) {
  // Texturing is on just for this call, so other shapes are not drawn with the loaded image.
  glEnable(GL_TEXTURE_2D);
  DrawList("TextureBox", P, R, S);
  glDisable(GL_TEXTURE_2D);
}

void TWorld3D::DrawTextureCube(const TXYZPt& P1, const TXYZPt& P2, const std::string& BitmapFile) {
  QImage Image(QString::fromStdString(BitmapFile));
  if (Image.isNull()) return;  // unreadable: the box stays empty, as for a missing file
  // The texture is always 256 x 256 RGB; a bitmap of another size is scaled to it.
  Image = Image.convertToFormat(QImage::Format_RGB888).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::vector<std::uint8_t> Buffer(256 * 256 * 3);
  for (int Y = 0; Y < 256; ++Y) std::memcpy(Buffer.data() + Y * 768, Image.constScanLine(255 - Y), 768);
  // OpenGL copies the pixels during the call, also when it is being recorded into a list, so the
  // local buffer may go afterwards.
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 256, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, Buffer.data());
  static const double T[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const TBoxFace& Face : BoxFaces(P1, P2)) {
    Normal(Face.N);
    glBegin(GL_POLYGON);
    for (int K = 0; K < 4; ++K) {
      glTexCoord2d(T[K][0], T[K][1]);
      Vertex(Face.C[K]);
    }
    glEnd();
  }
}

}  // namespace velt::scene3d

namespace velt::scene3d {

namespace {

// The number of points a path of these kinds needs.
std::size_t PathPoints(const std::vector<std::int32_t>& Kinds) {
  std::size_t N = 1;
  for (std::int32_t K : Kinds) N += K == 0 ? 1 : K == 1 || K == 2 ? 3 : 0;
  return N;
}

// Groups of four points (kind 0) or a chain of 3m + 1 (kind 1), handed to Draw one by one.
template <class F>
void ForGroupsOfFour(const std::vector<TXYZPt>& P, std::int32_t Kind, F&& Draw) {
  if (P.size() < 4) return;
  if (Kind == 0 && P.size() % 4 == 0) {
    for (std::size_t I = 0; I < P.size(); I += 4) Draw(P[I], P[I + 1], P[I + 2], P[I + 3]);
  } else if (Kind == 1 && P.size() % 3 == 1) {
    // In a chain the last point of a group is the first of the next: 7 points give groups 0 to 3
    // and 3 to 6. A count that does not fit the kind draws nothing.
    for (std::size_t I = 0; I + 3 < P.size(); I += 3) Draw(P[I], P[I + 1], P[I + 2], P[I + 3]);
  }
}

}  // namespace

void TWorld3D::DrawArcs(const std::vector<TXYZPt>& Points, std::int32_t Kind) {
  ForGroupsOfFour(Points, Kind, [&](auto& A, auto& B, auto& C, auto& D) { DrawArc(A, B, C, D); });
}

void TWorld3D::DrawBezier(const TXYZPt& P0, const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3) {
  const double Control[12] = {P0.X, P0.Y, P0.Z, P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z, P3.X, P3.Y, P3.Z};
  // The stride of 3 doubles and the order of 4 describe the packed Control array, a cubic curve
  // over the range 0 to 1.
  glMap1d(GL_MAP1_VERTEX_3, 0, 1, 3, 4, Control);
  glEnable(GL_MAP1_VERTEX_3);
  glBegin(GL_LINE_STRIP);
  // 37 points give 36 segments, whatever the detail level.
  for (int I = 0; I <= 36; ++I) glEvalCoord1d(I / 36.0);
  glEnd();
  glDisable(GL_MAP1_VERTEX_3);
}

void TWorld3D::DrawBeziers(const std::vector<TXYZPt>& Points, std::int32_t Kind) {
  ForGroupsOfFour(Points, Kind, [&](auto& A, auto& B, auto& C, auto& D) { DrawBezier(A, B, C, D); });
}

void TWorld3D::DrawPath(const std::vector<TXYZPt>& P, const std::vector<std::int32_t>& Kinds) {
  if (P.size() != PathPoints(Kinds)) return;
  // J is the point where the current piece starts, which is also where the previous one ended. The
  // check of the count above keeps J + 3 within the list.
  std::size_t J = 0;
  for (std::int32_t K : Kinds) {
    if (K == 0) {
      DrawLine(P[J], P[J + 1]);
      J += 1;
    } else if (K == 1 || K == 2) {
      if (K == 1)
        DrawArc(P[J], P[J + 1], P[J + 2], P[J + 3]);
      else
        DrawBezier(P[J], P[J + 1], P[J + 2], P[J + 3]);
      J += 3;
    }
  }
}

// Fills the face bounded by the sides from P2 to P1 and P5 and by the arc about P3 from P1 through
// P4 to P5. It consists of the triangle P1, P2, P5 with the arc's segment added to it or cut out
// of it.
void TWorld3D::DrawArcFace(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, const TXYZPt& P4, const TXYZPt& P5,
                           std::int32_t Fill) {
  if (!Coplanar3D(P1, P2, P3, P4, 1e-10) || !Coplanar3D(P1, P2, P3, P5, 1e-10)) return;
  if (PointsCoincide3D(P1, P4) || PointsCoincide3D(P4, P5) || PointsCoincide3D(P1, P5)) return;
  if (!Equidistant3D(P1, P3, P5, 1e-10)) return;
  // Only the filled form exists here, so callers ask Filled first, as DrawArcFaces and
  // DrawPathPolygon do.
  if (!Filled(Fill)) RaiseInternalError(kWorldUnit, 24, "Není implementováno!");
  // Does the arc bend towards the apex? Where the chord P1-P5 meets the line P2-P4: beyond P4
  // (t > 1) the segment lies inside the triangle and is cut out of it.
  const TXYZPt C = Sub3D(P5, P1), D = Sub3D(P4, P2), X = CrossProduct(C, D);
  const double AX = std::fabs(X.X), AY = std::fabs(X.Y), AZ = std::fabs(X.Z);
  // The two coordinates of the plane in which the lines are solved.
  auto Pick = [&](const TXYZPt& V) -> std::pair<double, double> {
    // Drops the axis along which the plane's normal is largest. Looking along another axis could
    // show the plane edge-on, and the two lines would then have no usable crossing.
    if (AZ >= AX && AZ >= AY) return {V.X, V.Y};
    if (AY >= AX) return {V.Z, V.X};
    return {V.Y, V.Z};
  };
  const auto [C1, C2] = Pick(C);
  const auto [D1, D2] = Pick(D);
  const auto [E1, E2] = Pick(Sub3D(P2, P1));
  const double Den = C1 * D2 - C2 * D1;
  // T places the crossing on the line from P2 through P4, with P4 at 1. For P1 (0,0), P5 (2,0), P2
  // (1,2) and P4 (1,0.5), Den is -3 and T is 4/3, so the arc bends inward; with P4 (1,-0.5) T is
  // 0.8 and it bends outward. Parallel lines count as outward.
  const double T = Den != 0 ? (C1 * E2 - C2 * E1) / -Den : 0;
  const bool Inward = T > 1;
  if (Inward) BeginStencilMark();
  const TXYZPt U = Sub3D(P1, P3), V = Sub3D(P4, P3), W = Sub3D(P5, P3);
  const double A1 = AngleBetween(U, V), A2 = AngleBetween(V, W);
  if (A1 + A2 >= 179.9999999999) {
    const TXYZPt M1 = ArcMidPoint(P3, P1, P4), M2 = ArcMidPoint(P3, P4, P5);
    DrawArcFace(P1, P2, P3, M1, P4, 1);
    DrawArcFace(P4, P2, P3, M2, P5, 1);
  } else {
    const TXYZPt N = Collinear3D(P1, P3, P5, 1e-10) ? Normalize3D(CrossProduct(U, V)) : Normalize3D(CrossProduct(U, W));
    GLUquadric* Q = gluNewQuadric();
    gluQuadricDrawStyle(Q, GLU_FILL);
    Normal(N);
    ArcSegment(Q, P1, P3, P5, N, A1 + A2, Slices());
    gluDeleteQuadric(Q);
  }
  if (Inward) EndStencilMark();
  // The triangle, with the segment cut out of it where the stencil was marked.
  DrawTriangle(P1, P2, P5, Fill);
  if (Inward) glDisable(GL_STENCIL_TEST);
}

// Kind 0 takes separate groups of five points, kind 1 a strip and kind 2 a fan about P[0]. Strips
// and fans need 3 * faces + 2 points.
void TWorld3D::DrawArcFaces(const std::vector<TXYZPt>& P, std::int32_t Kind, std::int32_t Fill) {
  const std::size_t N = P.size();
  if (N < 5 || !Filled(Fill)) return;
  if (Kind == 0) {
    if (N % 5 != 0) return;
    for (std::size_t I = 0; I < N; I += 5) DrawArcFace(P[I], P[I + 1], P[I + 2], P[I + 3], P[I + 4], Fill);
  } else if (Kind == 1 || Kind == 2) {
    if (N % 3 != 2) return;
    const std::size_t Faces = (N - 2) / 3;
    for (std::size_t I = 1; I <= Faces; ++I) {
      // The first face of a strip is spelled out because 3 * I - 5 would fall below zero. The
      // second takes points 1, 4, 5, 6 and 7, so it starts from the apex of the first and has its
      // own apex at the end of the first arc.
      if (Kind == 1 && I == 1)
        DrawArcFace(P[0], P[1], P[2], P[3], P[4], Fill);
      else if (Kind == 1)
        DrawArcFace(P[3 * I - 5], P[3 * I - 2], P[3 * I - 1], P[3 * I], P[3 * I + 1], Fill);
      else
        DrawArcFace(P[3 * I - 2], P[0], P[3 * I - 1], P[3 * I], P[3 * I + 1], Fill);
    }
  }
}

void TWorld3D::ReservedDraw1(const TXYZPt&, const TXYZPt&, const TXYZPt&, const TXYZPt&, const TXYZPt&, std::int32_t) {
  RaiseInternalError(kWorldUnit, 34, "Není implementováno!");
}

void TWorld3D::ReservedDraw2(const std::vector<TXYZPt>&, std::int32_t, std::int32_t) {
  RaiseInternalError(kWorldUnit, 35, "Není implementováno!");
}

void TWorld3D::DrawPolygonN(const std::vector<TXYZPt>& Points, const TXYZPt& N, std::int32_t Fill) {
  DrawPolygonHolesN(Points, {}, N, Fill);
}

// Works as DrawPolygonHoles does, but with the caller's normal, which sets both the shading and
// the plane of tessellation.
void TWorld3D::DrawPolygonHolesN(const std::vector<TXYZPt>& Points, const std::vector<std::vector<TXYZPt>>& Holes,
                                 const TXYZPt& N, std::int32_t Fill) {
  if (Points.size() < 3) return;
  if (!Filled(Fill)) {
    DrawPolyloop(Points);
    for (const auto& H : Holes) DrawPolyloop(H);
    return;
  }
  std::vector<std::vector<TXYZPt>> Contours{Points};
  Contours.insert(Contours.end(), Holes.begin(), Holes.end());
  TessellatePolygon(Contours, N);
}

// Fills a path by way of the polygon of its chords. Segments of arcs that bulge outward are drawn
// in addition, and those that dent the area are marked in the stencil and left out when the
// polygon is filled.
void TWorld3D::DrawPathPolygon(const std::vector<TXYZPt>& P, const std::vector<std::int32_t>& Kinds, std::int32_t Fill) {
  if (P.size() != PathPoints(Kinds)) return;
  if (!Filled(Fill)) {
    DrawPath(P, Kinds);
    return;
  }
  std::vector<TXYZPt> Boundary{P[0]};
  struct TArcSegment {
    // Index of the arc's start in P; the centre, a point on the arc and the end follow at J + 1 to
    // J + 3.
    std::size_t J;
    bool Inside;
  };
  std::vector<TArcSegment> Arcs;
  std::size_t J = 0;
  for (std::int32_t K : Kinds) {
    if (K == 0) {
      Boundary.push_back(P[J + 1]);
      J += 1;
    } else if (K == 1 || K == 2) {
      Boundary.push_back(P[J + 3]);
      if (K == 1) Arcs.push_back({J, false});
      J += 3;
    }
  }
  Boundary.push_back(P[0]);
  if (Boundary.size() < 4) return;
  // Done in a second pass because the test needs the finished boundary. If the arc's middle point
  // lies inside the polygon of chords, the arc cuts into the area.
  for (TArcSegment& A : Arcs) A.Inside = PointInPolygon3D(Boundary, P[A.J + 2], 1e-10);
  for (const TArcSegment& A : Arcs)
    if (!A.Inside) DrawArcFace(P[A.J], MidPoint3D(P[A.J], P[A.J + 3]), P[A.J + 1], P[A.J + 2], P[A.J + 3], Fill);
  BeginStencilMark();
  for (const TArcSegment& A : Arcs)
    if (A.Inside) {
      // Drawn the same way into the stencil only: the segment is then left out of the polygon.
      const TXYZPt U = Sub3D(P[A.J], P[A.J + 1]), V = Sub3D(P[A.J + 2], P[A.J + 1]), W = Sub3D(P[A.J + 3], P[A.J + 1]);
      const double A1 = AngleBetween(U, V), A2 = AngleBetween(V, W);
      const TXYZPt N = Normalize3D(CrossProduct(U, W));
      GLUquadric* Q = gluNewQuadric();
      ArcSegment(Q, P[A.J], P[A.J + 1], P[A.J + 3], N, A1 + A2, Slices());
      gluDeleteQuadric(Q);
    }
  EndStencilMark();
  // The chord polygon is filled wherever no segment was marked above, so it must come after
  // EndStencilMark and before the stencil test is disabled.
  TessellatePolygon({Boundary}, PolygonNormal(Boundary));
  glDisable(GL_STENCIL_TEST);
}

void TWorld3D::DrawColoredFace(const std::vector<TXYZPt>& Points, const std::vector<TGLVector4>& Colors,
                               const TXYZPt& N) {
  // A colour is needed for each point, so too few draw nothing; surplus colours are ignored.
  if (Points.size() < 3 || Colors.size() < Points.size()) return;
  Normal(N);
  glBegin(Points.size() == 3 ? GL_TRIANGLES : Points.size() == 4 ? GL_QUADS : GL_POLYGON);
  for (std::size_t I = 0; I < Points.size(); ++I) {
    // Both the material and the current colour are set, so the face gets its colours with lighting
    // on as well as off.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, Colors[I].V);
    glColor4fv(Colors[I].V);
    Vertex(Points[I]);
  }
  glEnd();
}

// Expects degrees from -180 to 180. Exactly 45 and 135 give 34, exactly -45 and -135 give 10, and
// both 180 and -180 fall through to 20.
std::uint8_t TWorld3D::AlignForAngle(double A) {
  if (A > -45 && A < 45) return 17;
  if (A >= 45 && A <= 135) return 34;
  if (A >= -135 && A <= -45) return 10;
  return 20;
}

void TWorld3D::SnapToGrid(const TSouradnySystem&, const TGrid3DClass::TRecord& G, bool Snap, const TXYPt& P,
                          TXYPt& R) {
  if (!Snap) {
    R = P;
    return;
  }
  const auto Round = [](double V, double Origin, double Step) {
    if (Step == 0) return V;  // no grid along this axis
    // Rounds to a whole number of steps counted from the grid's origin: 7.4 with origin 1 and step
    // 2 is 3.2 steps, rounded to 3, which gives 7.
    return static_cast<double>(RoundHalfUp((V - Origin) / Step)) * Step + Origin;
  };
  R = {Round(P.X, G.Origin.X, G.Frequency.X), Round(P.Y, G.Origin.Y, G.Frequency.Y)};
}

}  // namespace velt::scene3d
