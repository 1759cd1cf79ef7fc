// Picking and selection through OpenGL's selection render mode, and the fit of the whole scene.
#include "World3D.h"

#include "Geom3D.h"
#include "GLMatrix3D.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace velt::scene3d {

namespace {

// Finds what is drawn inside a rectangle by replaying the scene in OpenGL's selection mode, and
// builds point picking, area selection and zoom-to-fit on that one pass. RunSelection narrows the
// projection, lets the OnDrawSelect handler draw, and turns the raw records into hits. Its callers
// differ in the rectangle, the clip planes and the way they reduce the hits. A caller that needs
// several passes makes the context current first and releases it itself.
constexpr int kSelectBufferSize = 262144;

// Allocated once and shared by all passes, so a drawing handler must not start another selection.
// OpenGL holds the pointer while selecting, which is why the vector is never resized.
std::vector<GLuint>& SelectBuffer() {
  static std::vector<GLuint> Buffer(kSelectBufferSize);
  return Buffer;
}

// The nearest hit with a name (the first of equals), or null.
const TSelectionHit* Nearest(const TSelectionBuffer& Hits) {
  const TSelectionHit* Best = nullptr;
  for (const TSelectionHit& H : Hits)
    if (H.Name != kNoName && (!Best || H.MinDepth < Best->MinDepth)) Best = &H;
  return Best;
}

// H is half the side, so a five-pixel square passes half of five pixels.
TXYRect SquareAbout(const TXYPt& P, double H) { return {P.X - H, P.Y - H, P.X + H, P.Y + H}; }

}  // namespace

// Cleared entries stay in the list with kNoName, and the caller erases them. The result is true
// once no named hit is left, which is also the case for an empty list.
bool ClearNameInHits(TSelectionBuffer& Hits, std::uint32_t Name) {
  bool Left = false;
  for (TSelectionHit& H : Hits) {
    if (H.Name == Name) H.Name = kNoName;
    Left = Left || H.Name != kNoName;
  }
  return !Left;
}

// An empty Kept means that no list exists yet, so the first non-empty one is taken. After that
// only a strictly shorter list replaces it: with 8 kept, 5 new hits are stored, while another 8
// are cleared from NewHits.
void KeepShortestHits(TSelectionBuffer& NewHits, TSelectionBuffer& Kept) {
  if (NewHits.empty() || (!Kept.empty() && NewHits.size() >= Kept.size()))
    NewHits.clear();
  else
    Kept = NewHits;
}

void TWorld3D::RunSelection(std::int32_t Kind, bool Flag, TLayer3DAttributes Attributes, const TXYRect* Rect,
                            std::int32_t Layer, const TSelectionBuffer& Hints, TSelectionBuffer& Hits) {
  Hits.clear();
  if (!OnDrawSelect) return;
  const bool Made = MakeCurrent();
  if (!QOpenGLContext::currentContext()) return;
  std::vector<GLuint>& Buffer = SelectBuffer();
  glSelectBuffer(kSelectBufferSize, Buffer.data());
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  // When the caller already holds the context and an earlier pass of non-zero Kind has set the
  // cache flag, the stored model-view matrix is loaded instead of being rebuilt. Kind 0 never
  // takes this path.
  if (!Made && selectionCache_ && Kind != 0) {
    SetProjection(Rect);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelViewMatrix_.M);
  } else {
    SetProjection(Rect);
    SetModelView(false);
    if (Kind != 0) selectionCache_ = true;
  }
  // Gives 4 for area selection, 5 for a point pick and 7 for zoom probes; 0 is restored when the
  // pass ends.
  drawPurpose_ = 4 + Kind;
  glRenderMode(GL_SELECT);
  glInitNames();
  // Name calls are ignored outside selection mode, so this must follow glRenderMode. The entry
  // gives the handler something to replace with glLoadName, which fails on an empty stack, and it
  // marks geometry drawn before any name is set.
  glPushName(kNoName);
  TDrawSelectInfo Info;
  Info.Layer = Layer;
  Info.Buffer = Hints;
  Info.Mask = Attributes;
  try {
    OnDrawSelect(*this, Info);
  } catch (...) {
    // In selection mode no pixels are produced, so render mode has to return before the exception
    // travels on.
    glRenderMode(GL_RENDER);
    drawPurpose_ = 0;
    throw;
  }
  glFlush();
  const GLint Count = std::abs(glRenderMode(GL_RENDER));
  // Puts back the full projection after the one narrowed to Rect.
  SetProjection(nullptr);
  if (Made) {
    DoneCurrent();
    selectionCache_ = false;
  }
  drawPurpose_ = 0;
  // Records: name count, min depth, max depth, the names.
  std::size_t At = 0;
  bool SkipNext = false;
  for (GLint R = 0; R < Count && At + 3 <= Buffer.size(); ++R) {
    const GLuint Names = Buffer[At];
    // A record takes three values plus its names, so one with a single name takes four. A record
    // that would run past the buffer ends the reading.
    if (At + 3 + Names > Buffer.size()) break;
    if (Names == 1 && !SkipNext) Hits.push_back({Buffer[At + 1], Buffer[At + 2], Buffer[At + 3]});
    // Without Flag, a record that doesn't hold exactly one name also suppresses the record after
    // it. For name counts 1, 2, 1, 1 the first and last are reported; with Flag the third is too.
    SkipNext = Names != 1 ? !Flag : false;
    At += 3 + Names;
  }
}

// Layer is both input, passed on to the drawing handler, and output. On a miss it keeps its value,
// while Item is -1 and Point lies at -1e30.
bool TWorld3D::PickPoint(TLayer3DAttributes Attributes, const TXYPt& P, std::int32_t& Layer, std::int32_t& Item,
                         TXYZPt& Point) {
  Item = -1;
  Point = {-1e30, -1e30, -1e30};
  const bool Made = MakeCurrent();
  TSelectionBuffer Hits;
  const TXYRect R = SquareAbout(P, PixelsToWorld(5) / 2);
  RunSelection(1, false, Attributes, &R, Layer, {}, Hits);
  bool Found = false;
  if (const TSelectionHit* H = Nearest(Hits); H && H->MaxDepth >= H->MinDepth) {
    // A name packs layer and item: 3000042 is item 42 of layer 3. Items must therefore stay below
    // 1000000.
    Layer = static_cast<std::int32_t>(H->Name / 1000000);
    Item = static_cast<std::int32_t>(H->Name % 1000000);
    const TXYPt W = PlaneToScreen(P);
    // Hit depths span the full 32-bit range. Each is scaled to 0..1 and their mean is unprojected,
    // so the point lies midway in depth between the hit's nearest and farthest parts.
    UnProject({W.X, W.Y, (H->MinDepth / 4294967295.0 + H->MaxDepth / 4294967295.0) / 2}, Point);
    Found = true;
  }
  if (Made) {
    DoneCurrent();
    selectionCache_ = false;
  }
  return Found;
}

// Selects what lies in the parallelogram's prism of view. Four planes, each through one edge and
// running from near to far, clip the drawing, since the selection rectangle alone can only be
// upright.
void TWorld3D::SelectQuad(const TXYPt& A, const TXYPt& B, const TXYPt& C, TSelectionBuffer& Hits,
                          const TMatrix3D& Projection, const TMatrix3D& ModelView) {
  const TXYPt Corners[4] = {A, B, C, ParallelogramCorner(A, B, C)};
  TXYZPt Near[4], Far[4];
  for (int I = 0; I < 4; ++I) {
    const TXYPt W = PlaneToScreen(Corners[I]);
    GLUnProject({W.X, W.Y, 1}, ModelView, Projection, viewport_, Far[I]);
    GLUnProject({W.X, W.Y, 0}, ModelView, Projection, viewport_, Near[I]);
  }
  std::vector<TPlane3D> Planes;
  for (int I = 0; I < 4; ++I) {
    const int J = (I + 1) % 4, K = (I + 2) % 4;
    const TXYZPt N = CrossProduct(Sub3D(Far[I], Near[I]), Sub3D(Far[J], Near[I]));
    TPlane3D P{N.X, N.Y, N.Z, -DotProduct(N, Near[I])};
    // The corner after the edge must be on the positive side, which is the side clipping keeps.
    // For x - 2 = 0 and a corner at x = 1 the value is -1, so the plane is flipped. The corners
    // may thus run either way round.
    if (P.A * Far[K].X + P.B * Far[K].Y + P.C * Far[K].Z + P.D < 0) P = {-P.A, -P.B, -P.C, -P.D};
    Planes.push_back(P);
  }
  SetClipPlanes(Planes);
  TXYRect R{Corners[0].X, Corners[0].Y, Corners[0].X, Corners[0].Y};
  for (const TXYPt& Q : Corners) {
    R.X1 = std::min(R.X1, Q.X), R.Y1 = std::min(R.Y1, Q.Y);
    R.X2 = std::max(R.X2, Q.X), R.Y2 = std::max(R.Y2, Q.Y);
  }
  RunSelection(0, true, kSelectAttributes, &R, -1, {}, Hits);
  // Planes left set would also cut the passes that follow.
  SetClipPlanes({});
}

// Mode 0 returns at most the nearest named hit around A. Other modes take the parallelogram on A,
// B and C; unless Touching is set, items that also show up in a strip along its border are
// dropped, which leaves those that lie wholly inside.
void TWorld3D::SelectItems(std::int32_t Mode, const TXYPt& A, const TXYPt& B, const TXYPt& C, bool Touching,
                           TSelectionBuffer& Hits) {
  if (Mode == 0) {
    const TXYRect R = SquareAbout(A, PixelsToWorld(5) / 2);
    RunSelection(0, false, kSelectAttributes, &R, -1, {}, Hits);
    const TSelectionHit* H = Nearest(Hits);
    // The new list is built from *H before the assignment replaces the storage H points into.
    Hits = H ? TSelectionBuffer{*H} : TSelectionBuffer{};
    return;
  }
  const bool Made = MakeCurrent();
  // The clip planes are built in eye coordinates: under an identity model-view.
  SetProjection(nullptr);
  // A copy, because every pass below changes the current projection.
  const TMatrix3D Projection = projectionMatrix_;
  const TMatrix3D ModelView = IdentityMatrix3D();
  SelectQuad(A, B, C, Hits, Projection, ModelView);
  if (!Hits.empty() && !Touching) {
    const TOffsetParallelogram Q = OffsetParallelogram(A, B, C, PixelsToWorld(5));
    const TXYPt D = ParallelogramCorner(A, B, C);
    const TXYPt Strips[4][3] = {{Q.Q1, Q.Q2, Q.Q5},
                                {B, Q.Q5, Q.Q6},
                                {ParallelogramCorner(Q.Q4, Q.Q5, Q.Q6), Q.Q6, Q.Q3},
                                {Q.Q4, A, D}};
    bool Empty = false;
    for (const auto& S : Strips) {
      TSelectionBuffer Border;
      SelectQuad(S[0], S[1], S[2], Border, Projection, ModelView);
      for (const TSelectionHit& H : Border)
        if (H.Name != kNoName && ClearNameInHits(Hits, H.Name)) {
          Empty = true;
          break;
        }
      if (Empty) break;
    }
    if (Empty)
      Hits.clear();
    else
      std::erase_if(Hits, [](const TSelectionHit& H) { return H.Name == kNoName; });
  }
  if (Made) DoneCurrent();
}

bool TWorld3D::Probe(const TXYRect& R, TSelectionBuffer& Kept, int& Count) {
  TSelectionBuffer Hits;
  RunSelection(3, false, kSelectAttributes, &R, -1, Kept, Hits);
  ++Count;
  // Read before KeepShortestHits, which may empty Hits although something was hit.
  const bool Hit = !Hits.empty();
  KeepShortestHits(Hits, Kept);
  return Hit;
}

void TWorld3D::ZoomAll() {
  BeginUpdate();
  const bool Made = MakeCurrent();
  // Automatic centring is off during the search and gets this value back on both ways out.
  const bool AutoCenter = autoCenter_;
  try {
    const TXYZRect Box = GetBox();
    if (!XYZPtInRect(Box, center_)) center_ = MidPoint3D(Box.P1, Box.P2);
    // Twice the box diagonal, the base for how far the strips reach beyond the view.
    const double Reach = 2 * Distance3D(Box.P1, Box.P2);
    if (autoCenter_) {
      if (XYZPtInRect(Box, autoCenterPoint_)) center_ = autoCenterPoint_;
      fitOffsetX_ = fitOffsetY_ = 0;
    }
    autoCenter_ = false;
    translation_.Z = ClampDistance(translation_.Z);
    UpdateScales();
    TSelectionBuffer First;
    const TXYRect All{-100000, -100000, 100000, 100000};
    RunSelection(3, false, kSelectAttributes, &All, -1, {}, First);
    if (!First.empty()) {
      double F = fitFieldOfView_, X = fitOffsetX_, Y = fitOffsetY_;
      double SF = 10, SX = 10, SY = 10;
      int DF = 0, DX = 0, DY = 0;
      // A step grows by half while the direction holds, and is halved after a turn or a reset.
      // From 30 with S at 10, two steps up give 35 and 42.5, and one back gives 38.75.
      auto Step = [](double& Q, double& S, int& D, int K) {
        S = D == K ? S * 1.5 : S * 0.5;
        Q += K * S;
        D = K;
      };
      const double X0 = viewport_[0], Y0 = viewport_[1], W = viewport_[2], H = viewport_[3];
      int Probes = 0;
      // A probe of its own draws every item: the items an earlier probe hit tell nothing of
      // another strip, nor of the same strip once the view has moved.
      auto Hit = [&](const TXYRect& R) {
        TSelectionBuffer Alone;
        return Probe(R, Alone, Probes);
      };
      bool Done = false;
      while (!Done) {
        fieldOfView_ = F;
        translation_.X = X;
        translation_.Y = Y;
        UpdateScales();
        // Strips reach R beyond the viewport on their open sides.
        const TXYPt Lo = ScreenToPlaneF({X0 - 1, Y0 - 1}), Hi = ScreenToPlaneF({X0 + W + 1, Y0 + H + 1});
        const double Far = Reach + std::max(Hi.X - Lo.X, Hi.Y - Lo.Y) + std::fabs(X) + std::fabs(Y);
        // The bottom and top strips only count when neither side strip is hit: they are probed
        // only then.
        auto Strips = [&](int Inset, bool (&Out)[4]) {
          const TXYPt A = ScreenToPlaneF({X0 + Inset, Y0 + Inset}), B = ScreenToPlaneF({X0 + W - Inset, Y0 + H - Inset});
          Out[0] = Hit({-Far, -Far, A.X, Far});
          Out[1] = Hit({B.X, -Far, Far, Far});
          Out[2] = Out[3] = false;
          if (Out[0] || Out[1]) return;
          Out[2] = Hit({-Far, -Far, Far, A.Y});
          Out[3] = Hit({-Far, B.Y, Far, Far});
        };
        bool Outside[4];
        Strips(10, Outside);
        const bool L = Outside[0], R = Outside[1], B = Outside[2], T = Outside[3];
        // Hits on opposite sides mean the scene is too large, so the view angle widens. A hit on
        // one side only shifts the scene away from that side.
        if (L && R) {
          Step(F, SF, DF, 1), DX = DY = 0;
        } else if (L) {
          Step(X, SX, DX, 1), DY = 0;
        } else if (R) {
          Step(X, SX, DX, -1), DY = 0;
        } else if (B && T) {
          Step(F, SF, DF, 1), DX = DY = 0;
        } else if (B) {
          Step(Y, SY, DY, 1), DX = 0;
        } else if (T) {
          Step(Y, SY, DY, -1), DX = 0;
        } else {
          const TXYPt A = ScreenToPlaneF({X0 + 11, Y0 + 11}), Bq = ScreenToPlaneF({X0 + W - 11, Y0 + H - 11});
          const TXYPt I1 = ScreenToPlaneF({X0 + 20, Y0 + 20}), I2 = ScreenToPlaneF({X0 + W - 20, Y0 + H - 20});
          // Nothing lies outside the 10-pixel margin now. Each bit tells whether the band from 11
          // to 20 pixels is hit: 8 left, 4 right, 2 bottom, 1 top. Thus 15 touches all four, and 3
          // fills the height only.
          const int C = 8 * Hit({A.X, -Far, I1.X, Far}) + 4 * Hit({I2.X, -Far, Bq.X, Far}) +
                        2 * Hit({-Far, A.Y, Far, I1.Y}) + Hit({-Far, I2.Y, Far, Bq.Y});
          // The extent of the scene from one edge: bisection over pixel offsets by strip probes.
          // The strips grow from one edge, so a strip's items lie among those of every wider
          // strip that was hit: each probe draws only those.
          auto Extent = [&](bool Horizontal, bool FromLow) {
            TSelectionBuffer Kept;
            const double Size = Horizontal ? W : H;
            // The strip ending at Empty misses and the one ending at Full hits. The margin test
            // has proved the first for offset 10. For a size of 100 the first probe is at 50; a
            // hit moves Full there, a miss moves Empty.
            double Empty = 10, Full = Size - 10;
            if (!FromLow) std::swap(Empty, Full);
            while (std::fabs(Full - Empty) > 1) {
              const double Mid = std::floor((Empty + Full) / 2);
              const TXYPt M = ScreenToPlaneF({X0 + Mid, Y0 + Mid});
              TXYRect S;
              if (Horizontal)
                S = FromLow ? TXYRect{-Far, -Far, M.X, Far} : TXYRect{M.X, -Far, Far, Far};
              else
                S = FromLow ? TXYRect{-Far, -Far, Far, M.Y} : TXYRect{-Far, M.Y, Far, Far};
              (Probe(S, Kept, Probes) ? Full : Empty) = Mid;
            }
            return Empty;
          };
          if (C == 15) {
            Done = true;
          } else if (C == 3 || C == 7 || C == 11) {
            const double Le = Extent(true, true), Ri = Extent(true, false);
            // The scene fills the height, so only its horizontal middle is corrected: a width of
            // 800 with edges at 100 and 500 shifts it by 100 pixels.
            X += PixelsToWorldF(W / 2 - (Le + Ri) / 2);
            Done = true;
          } else if (C == 12 || C == 13 || C == 14) {
            const double Bo = Extent(false, true), To = Extent(false, false);
            Y += PixelsToWorldF(H / 2 - (Bo + To) / 2);
            Done = true;
          } else {
            // Neither pair of opposite bands is hit, so there is room to narrow the angle and
            // enlarge the scene.
            Step(F, SF, DF, -1), DX = DY = 0;
          }
        }
        // A step can overshoot: from 3, a first step of 5 downwards gives -2, which is raised to
        // 1e-10.
        F = std::clamp(F, 1e-10, 179.9999999999);
        // Bounds a search that doesn't settle. The test comes once per round, so the count can
        // pass 333 before it stops.
        if (Probes >= 333) break;
      }
      fitFieldOfView_ = F, fitOffsetX_ = X, fitOffsetY_ = Y;
      // The last round may have changed these values after applying them, so they are set again
      // before the scales are updated.
      fieldOfView_ = F;
      translation_.X = X;
      translation_.Y = Y;
      UpdateScales();
      if (AutoCenter) autoCenterPending_ = true;
    }
  } catch (...) {
    autoCenter_ = AutoCenter;
    if (Made) DoneCurrent();
    EndUpdate();
    throw;
  }
  autoCenter_ = AutoCenter;
  if (Made) DoneCurrent();
  EndUpdate();
}

}  // namespace velt::scene3d
