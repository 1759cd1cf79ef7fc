// The dot grid of a working plane, drawn on the world's canvas.
#include "World3D.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace velt::scene3d {

// Draws the visible nodes of a plane's grid as single points. The viewport's centre is traced onto
// the plane and the grid origin is shifted next to that spot, so that both drawing paths can walk
// outwards from it in four quadrants. The orthographic path checks the spacing once, because it is
// the same all over such a view, while the perspective path measures it node by node before
// drawing. Nothing is drawn when the plane is edge-on or the centre ray misses it.
void TWorld3D::DrawGrid(TSouradnySystem* System, const TGrid3DClass::TRecord& Grid, std::uint32_t Color) {
  if (!System || IsSystemEdgeOn(System)) return;
  // Where the ray through the viewport's centre meets the plane.
  const double CX = viewport_[0] + viewport_[2] / 2.0, CY = viewport_[1] + viewport_[3] / 2.0;
  TXYZPt Near, Far, Hit;
  if (!UnProject({CX, CY, 0}, Near) || !UnProject({CX, CY, 1}, Far)) return;
  if (!System->IntersectLine(Near, Far, Hit)) return;
  const TXYPt C = System->GlobalToPlane(Hit);
  TXYPt O = System->LocalToPlane(Grid.Origin);
  const TXYZPt& F = Grid.Frequency;
  double SX = 1, SY = 1;
  // The steps follow the plane's own two axes in cyclic order, XY, YZ, ZX, so plane 2 takes its
  // first step from Z.
  switch (System->GetPlane()) {
    case 0:
      SX = F.X, SY = F.Y;
      break;
    case 1:
      SX = F.Y, SY = F.Z;
      break;
    case 2:
      SX = F.Z, SY = F.X;
      break;
    default:
      break;
  }
  // The negated test also refuses NaN. The divisions and loops below rely on steps above zero.
  if (!(SX > 0) || !(SY > 0)) return;  // no grid without a positive spacing
  const double D1 = MMToPixels(Grid.MinDistance1).Y, D2 = MMToPixels(Grid.MinDistance2).Y;
  // The origin moved by whole steps next to the centre.
  if (O.X < C.X) O.X += std::ceil((C.X - O.X) / SX) * SX;
  // With a step of 3 and the centre at 10.5, an origin of 2 moves to 11 and one of 20 moves to 8:
  // within one step on either side.
  if (O.X > C.X + SX) O.X -= std::ceil((O.X - C.X) / SX) * SX;
  if (O.Y < C.Y) O.Y += std::ceil((C.Y - O.Y) / SY) * SY;
  if (O.Y > C.Y + SY) O.Y -= std::ceil((O.Y - C.Y) / SY) * SY;

  QPainter Painter(canvas_);
  Painter.setPen(QColor(int(Color & 255), int((Color >> 8) & 255), int((Color >> 16) & 255)));
  auto Window = [&](double X, double Y, TXYZPt& W) { return Project(System->PlaneToGlobal({X, Y}), W); };
  auto Inside = [&](const TXYZPt& W) {
    return W.Z <= 1 && W.X >= viewport_[0] && W.X <= viewport_[0] + viewport_[2] && W.Y >= viewport_[1] &&
           W.Y <= viewport_[1] + viewport_[3];
  };
  auto Node = [&](double X, double Y) {
    TXYZPt W;
    if (!Window(X, Y, W) || !Inside(W)) return false;
    // Window Y grows upwards but painter Y grows downwards: in a window 600 high, Y 100 is drawn
    // at 500.
    Painter.drawPoint(static_cast<int>(std::lround(W.X)), windowHeight_ - static_cast<int>(std::lround(W.Y)));
    return true;
  };
  const int Limit = 100000;  // nodes per quadrant: a bound for degenerate views
  if (GetProjectionType() == ptOrtho) {
    TXYZPt W0, WX, WY;
    Window(O.X, O.Y, W0), Window(O.X + SX, O.Y, WX), Window(O.X, O.Y + SY, WY);
    const double AX = WX.X - W0.X, AY = WX.Y - W0.Y, BX = WY.X - W0.X, BY = WY.Y - W0.Y;
    const double LA = AX * AX + AY * AY, LB = BX * BX + BY * BY;
    if (LA < D1 * D1 || LB < D1 * D1 || (LA < D2 * D2 && LB < D2 * D2)) return;
    // The cross product divided by both lengths is the sine of the angle between the steps. Below
    // 0.01 the rows nearly coincide.
    if (LA < 0.01 || LB < 0.01 || std::fabs(AX * BY - AY * BX) < 0.1 * std::sqrt(LA * LB) * 0.1) return;
    for (int DXs : {1, -1})
      for (int DYs : {1, -1}) {
        double Farthest = 0;
        int Count = 0;
        // Negative directions start at 1, so nodes on the axes are not drawn twice.
        for (int I = DXs > 0 ? 0 : 1;; ++I) {
          bool Column = false;
          const double X = O.X + DXs * I * SX;
          for (int J = DYs > 0 ? 0 : 1; Count < Limit; ++J, ++Count) {
            const double Y = O.Y + DYs * J * SY;
            const bool Drawn = Node(X, Y);
            if (Drawn) {
              Column = true;
              // An empty column is searched just past this distance before it is given up: with a
              // step of 10 and 40 reached, it ends at 50.
              Farthest = std::max(Farthest, std::fabs(Y - O.Y));
            } else if (Column || std::fabs(Y - O.Y) > Farthest) {
              break;
            }
          }
          if (!Column || Count >= Limit) break;
        }
      }
    return;
  }
  // Perspective: measure first where the grid is not denser than allowed, then draw that far.
  auto Sparse = [&](double X, double Y) {
    TXYZPt W, N;
    if (!Window(X, Y, W) || !Inside(W)) return false;
    const TXYPt Steps[3] = {{0, SY}, {SX, SY}, {SX, 0}};
    for (const TXYPt& S : Steps) {
      Window(X + S.X, Y + S.Y, N);
      const double DX = std::fabs(N.X - W.X), DY = std::fabs(N.Y - W.Y);
      // With limits 20 and 5, a neighbour offset by (8, 9) is far enough although 17 is under 20,
      // because both parts exceed 5; (8, 4) is too dense.
      if (DX + DY <= D1 && (DX <= D2 || DY <= D2)) return false;
    }
    return true;
  };
  for (int DXs : {1, -1})
    for (int DYs : {1, -1}) {
      double MaxX = 0, MaxY = 0;
      bool Any = false;
      int Count = 0;
      for (int I = 0; I < 1000 && Count < Limit; ++I) {
        bool Column = false;
        for (int J = 0; J < 1000 && Count < Limit; ++J, ++Count) {
          const double X = DXs * I * SX, Y = DYs * J * SY;
          if (Sparse(O.X + X, O.Y + Y)) {
            Column = Any = true;
            MaxX = std::max(MaxX, std::fabs(X)), MaxY = std::max(MaxY, std::fabs(Y));
          } else if (Column) {
            break;
          }
        }
        if (!Column && I > 0) break;
      }
      if (!Any) continue;
      // The larger extent serves both axes, so a square is drawn; Node drops what falls outside
      // the viewport.
      const double Reach = std::max(MaxX, MaxY);
      for (double X = 0; X <= Reach + 1e-9; X += SX)
        for (double Y = 0; Y <= Reach + 1e-9; Y += SY) Node(O.X + DXs * X, O.Y + DYs * Y);
    }
}

}  // namespace velt::scene3d
