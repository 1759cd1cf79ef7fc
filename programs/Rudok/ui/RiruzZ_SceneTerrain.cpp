// The terrain data layers of the scene: terrain points, edges, boreholes with their layers and
// design water levels, the generated surfaces with their grids, the contour lines and the working
// window with the coordinate axes.
#include "RiruzZ_Scene.h"

#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <string>

namespace velt::riruz {

using namespace scene3d;

namespace {

constexpr std::int32_t kExtentPass = 7;
// Colours hold blue in the highest of the three bytes and red in the lowest, so 0x0000FF is red
// and 0xFFFF00 is blue with green.
constexpr std::uint32_t kAqua = 0xFFFF00, kRed = 0x0000FF, kBlue = 0xFF0000, kBoundary = 0xC0C0C0;

// Every triangle filled with its face normal, in one batch.
void DrawFilledTriangles(const TArrayOfTrianlge3D& Triangles) {
  glBegin(GL_TRIANGLES);
  for (const TTriangle3D& T : Triangles) {
    // The normal is the cross product of two edges from the first corner, so the order of the
    // corners decides its side: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping the last two
    // gives (0,0,-1).
    const double Ux = T.P[1].X - T.P[0].X, Uy = T.P[1].Y - T.P[0].Y, Uz = T.P[1].Z - T.P[0].Z;
    const double Vx = T.P[2].X - T.P[0].X, Vy = T.P[2].Y - T.P[0].Y, Vz = T.P[2].Z - T.P[0].Z;
    double Nx = Uy * Vz - Uz * Vy, Ny = Uz * Vx - Ux * Vz, Nz = Ux * Vy - Uy * Vx;
    const double L = std::sqrt(Nx * Nx + Ny * Ny + Nz * Nz);
    // A triangle with no area has a normal of length 0. It gets the upward normal, which avoids a
    // division by zero.
    if (L > 0) {
      Nx /= L, Ny /= L, Nz /= L;
    } else {
      Nx = 0, Ny = 0, Nz = 1;
    }
    glNormal3d(Nx, Ny, Nz);
    for (const TXYZPt& P : T.P) glVertex3d(P.X, P.Y, P.Z);
  }
  glEnd();
}

// A filled square of half side H about (X, Y) at height Z.
void DrawSquare(TWorld3D& World, double X, double Y, double Z, double H) {
  World.DrawPolygon({{X + H, Y + H, Z}, {X - H, Y + H, Z}, {X - H, Y - H, Z}, {X + H, Y - H, Z}}, 1);
}

}  // namespace

std::int32_t TTerrainScene::Schema3DLayersBodyGetItemCount() {
  const TTRData* D = Data();
  return D ? CountOf(D->Body.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersHranyGetItemCount() {
  const TTRData* D = Data();
  return D ? CountOf(D->Hrany.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersVrtyGetItemCount() {
  const TTRData* D = Data();
  return D ? CountOf(D->Vrty.get()) : 0;
}

void TTerrainScene::Schema3DLayersBodyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C) return;
  const TTRConfigBody& Cfg = *C->Body;
  if (!TerrainInputVisible(flags_, Cfg.Zobrazovat, Cfg.ZobrazovatVysledky)) return;
  const TTRBodTerenu* B = ItemOf<TTRBodTerenu>(D->Body.get(), Item);
  if (!B) return;
  World.SetTextColor(LabelColor());
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    World.DrawPoint(B->Bod, 1);
    return;
  }
  World.SetPointStyle(2);
  // Distance of the labels from the point. For Velikost = 5 it is 5, and 7 once the point is
  // focused and has its disc.
  double Q = Cfg.Velikost;
  const TItemLook Look = ActiveColouring(ModeState(kModeBody, Item, D->Mazani), B->Oznaceny, false, InactiveColor());
  if (Look.Focused) {
    DrawPointFocusMark(World, B->Bod, Cfg.Velikost, 2.5, 0.8, InactiveColor());
    Q = 1.4 * Cfg.Velikost;
  }
  World.SetColor(Look.Color);
  World.SetUnlit(0);
  World.SetPointSize(Cfg.Velikost);
  World.SetDetail(0);
  World.DrawPoint(B->Bod, 1);
  // JenVybrane hides just the number and height of unmarked points; the points themselves are
  // already drawn.
  if (Cfg.JenVybrane && !B->Oznaceny) return;
  if (Cfg.Cislovat) DrawLabel(World, B->Bod, Q, Q / 2, std::to_string(B->Cislo));
  // The height stands 1.65 text heights below the number: with Q = 4 and a text height of 2, the
  // number is at 2 and the height at 2 - 3.3 = -1.3.
  if (Cfg.VyskaBodu) DrawLabel(World, B->Bod, Q, Q / 2 - 1.65 * World.TextHeight(), HeightLabel(B->Bod.Z));
}

void TTerrainScene::Schema3DLayersHranyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C) return;
  const TTRConfigHrany& Cfg = *C->Hrany;
  if (!TerrainInputVisible(flags_, Cfg.Zobrazovat, Cfg.ZobrazovatVysledky)) return;
  const TTRHrana* H = ItemOf<TTRHrana>(D->Hrany.get(), Item);
  // The drawing takes an edge's coordinates from its two end points, so an edge with one of them
  // missing is left out.
  if (!H || !H->Bod1 || !H->Bod2) return;
  const TXYZPt P1 = H->Bod1->Bod, P2 = H->Bod2->Bod;
  const bool Extent = World.GetDrawPurpose() == kExtentPass;
  if (!Extent && Cfg.Cislovat && !H->Generovana && (!Cfg.JenVybrane || H->Oznaceny)) {
    World.SetTextColor(LabelColor());
    World.DrawText({(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2, (P1.Z + P2.Z) / 2}, std::to_string(H->Cislo), 0, 0, 0);
  }
  if (Extent) {
    World.SetPointStyle(0);
    World.DrawPoint(P1, 1);
    World.DrawPoint(P2, 1);
    return;
  }
  World.SetUnlit(1);
  World.SetLineWidth(0.25);
  // A generated edge keeps the inactive colour whatever the mode and has no number, so it does not
  // show as selected or focused.
  if (H->Generovana || !ButtonDown(kModeHrany)) {
    World.SetColor(InactiveColor());
  } else {
    const TItemLook Look = ActiveColouring(ModeState(kModeHrany, Item, D->Mazani), H->Oznaceny, false, InactiveColor());
    if (Look.Focused) {
      World.SetLineWidth(2.0);
      World.SetColor(InactiveColor());
      World.DrawLine(P1, P2);
      World.SetLineWidth(0.25);
    }
    World.SetColor(Look.Color);
  }
  World.DrawLine(P1, P2);
}

void TTerrainScene::Schema3DLayersVrtyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C) return;
  const TTRConfigVrty& Cfg = *C->Vrty;
  if (!TerrainInputVisible(flags_, Cfg.Zobrazovat, Cfg.ZobrazovatVysledky)) return;
  const TTRVrt* Vrt = ItemOf<TTRVrt>(D->Vrty.get(), Item);
  if (!Vrt) return;
  const TXYZPt T = Vrt->Bod;
  const double V = Cfg.Velikost;
  const std::int32_t Layers = Vrt->Mocnosti ? Vrt->Mocnosti->GetCount() : 0;
  // The depth of the bottom of layer J below the top.
  auto Depth = [&](std::int32_t J) {
    // Layers count from 1 and Depth(0) is 0, the top itself. Thicknesses 2, 3 and 1.5 give
    // Depth(2) = 5, so with the top at 100 the second layer ends at 95.
    double S = 0;
    for (std::int32_t K = 1; K <= J; ++K) S += Mocnost(*Vrt->Mocnosti, K);
    return S;
  };
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    World.DrawPoint(T, 1);
    // The layer bottoms count in the extent even when DoHloubky keeps them from being drawn.
    for (std::int32_t J = 1; J <= Layers; ++J) World.DrawPoint({T.X, T.Y, T.Z - Depth(J)}, 1);
    return;
  }
  World.SetPointStyle(2);
  const bool Down = ButtonDown(kModeVrty);
  double Q = V;
  TItemLook Look{InactiveColor(), false};
  if (Down) {
    Look = ActiveColouring(ModeState(kModeVrty, Item, D->Mazani), Vrt->Oznaceny, false, InactiveColor());
    if (Look.Focused) {
      DrawPointFocusMark(World, T, V, 2.7, 1.0, InactiveColor());
      Q = 1.6 * V;
    }
  }
  World.SetColor(Look.Color);
  const bool Labelled = Cfg.Cislovat && (!Cfg.JenVybrane || Vrt->Oznaceny);
  if (Labelled) {
    World.SetTextColor(LabelColor());
    DrawLabel(World, T, Q, Q / 2, std::to_string(Vrt->Cislo));
  }
  World.SetPointSize(V);
  World.SetLineWidth(0.35);
  World.SetUnlit(0);
  World.SetPointStyle(1);
  World.DrawPoint(T, 1);
  // Without DoHloubky the borehole is just its top symbol and number; the water levels and layers
  // follow from here.
  if (!Cfg.DoHloubky) return;

  World.SetColor(Down ? kAqua : InactiveColor());
  // One half side serves the water levels and the layer bottoms. It is larger than the cylinder
  // radius below: for V = 9 it is 5 mm against 3.6 mm, so the square covers the cylinder's lower
  // end, which gluCylinder leaves open.
  const double H = World.MMToWorld(V / 1.8);
  // Whether a level is shown is set for the data as a whole, while its depth belongs to the
  // borehole and is measured down from the top.
  const struct {
    bool Used;
    double Depth;
    const char* Label;
  } Water[2] = {{D->HPV1, Vrt->HPVVypoctova1, "1"}, {D->HPV2, Vrt->HPVVypoctova2, "2"}};
  for (const auto& W : Water) {
    if (!W.Used) continue;
    DrawSquare(World, T.X, T.Y, T.Z - W.Depth, H);
    if (Labelled) {
      World.SetTextColor(World.Color());
      DrawLabel(World, {T.X, T.Y, T.Z - W.Depth}, V, V / 2, W.Label);
    }
  }
  World.SetColor(Look.Color);
  for (std::int32_t J = 1; J <= Layers; ++J) {
    const TXYZPt Top{T.X, T.Y, T.Z - Depth(J - 1)}, Bottom{T.X, T.Y, T.Z - Depth(J)};
    if (Cfg.JakoValce) {
      World.SetUnlit(0);
      GLUquadric* Quadric = gluNewQuadric();
      gluQuadricDrawStyle(Quadric, GLU_FILL);
      gluQuadricNormals(Quadric, GLU_SMOOTH);
      glPushMatrix();
      glTranslated(Top.X, Top.Y, Top.Z);
      // The cylinder runs along +z from the matrix origin: turned, it runs down from the top.
      if (Top.Z >= Bottom.Z) glRotated(180, 0, 1, 0);
      const double R = World.MMToWorld(V) / 2.5;
      // fabs keeps the height positive, as gluCylinder requires, and the turn above decides the
      // direction. With Top at 100 and Bottom at 97 the cylinder has length 3 and runs down from
      // 100.
      gluCylinder(Quadric, R, R, std::fabs(Top.Z - Bottom.Z), 24, 1);
      glPopMatrix();
      gluDeleteQuadric(Quadric);
    } else {
      World.SetNoOffset(0);
      World.SetUnlit(1);
      if (Down && Look.Focused) {
        World.SetLineWidth(2.0);
        World.SetColor(InactiveColor());
        World.DrawLine(Bottom, Top);
        World.SetColor(Look.Color);
      }
      World.SetLineWidth(0.25);
      World.DrawLine(Bottom, Top);
      World.SetNoOffset(1);
    }
    World.SetUnlit(0);
    DrawSquare(World, Bottom.X, Bottom.Y, Bottom.Z, H);
    if (Labelled) {
      World.SetTextColor(World.Color());
      DrawLabel(World, Bottom, V, V / 2, std::to_string(J));
    }
  }
}

void TTerrainScene::Schema3DLayersTrojuhelnikyDrawItem(TWorld3D& World) {
  const TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C || !ResultVisible(flags_, D->ModelVygenerovan)) return;
  const TTRConfigTrojuhelniky& Cfg = *C->Trojuhelniky;
  const std::int32_t Pass = World.GetDrawPurpose();
  // While the view moves, and in the extent pass, the grids stand in for the fills.
  const bool Quick = Pass == 1 || Pass == 2 || Pass == kExtentPass;
  const bool Fills = Cfg.Solid && !Quick;
  if (Fills) {
    // The fills are pushed back a little in depth, so that grid lines lying in the same surface
    // stay visible over them.
    glPolygonOffset(1.0f, 0.01f);
    World.SetUnlit(0);
    World.SetLineWidth(0.35);
    World.SetNoOffset(0);
    for (std::size_t I = 0; I < Cfg.Vrstvy.size(); ++I) {
      const TTRConfigVrstva& S = *Cfg.Vrstvy[I];
      // Settings and triangles are matched by index, and a setting past the last triangle set is
      // passed over.
      if (!S.Zobrazovat || I >= D->Trojuhelniky.size()) continue;
      World.SetColor(static_cast<std::uint32_t>(S.Barva));
      DrawFilledTriangles(D->Trojuhelniky[I]);
    }
    World.SetNoOffset(1);
  }
  if (!C->CtvercovaSit->Zobrazovat && !(Cfg.Solid && Quick)) return;
  World.SetLineWidth(0.15);
  World.SetUnlit(1);
  for (std::size_t I = 0; I < Cfg.Vrstvy.size(); ++I) {
    const TTRConfigVrstva& S = *Cfg.Vrstvy[I];
    if (!S.Zobrazovat) continue;
    // Over a fill of its own colour the grid would vanish, so it takes Doplnek there; without
    // fills it carries the surface's colour itself.
    World.SetColor(static_cast<std::uint32_t>(Fills ? S.Doplnek : S.Barva));
    // Druh 1 and 2 take the water level grids whatever their position; other surfaces use their
    // index, and one beyond the last grid is skipped.
    const std::vector<TPole3DBodu>* Grid = S.Druh == 1   ? &D->SitHPV1
                                           : S.Druh == 2 ? &D->SitHPV2
                                           : I < D->SitRozhrani.size() ? &D->SitRozhrani[I]
                                                                       : nullptr;
    if (!Grid) continue;
    for (const TPole3DBodu& Line : *Grid) World.DrawPolyline(Line);
  }
}

void TTerrainScene::Schema3DLayersVrstevniceDrawItem(TWorld3D& World) {
  const TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C || !C->Vrstevnice->Zobrazovat) return;
  const auto& Surfaces = C->Trojuhelniky->Vrstvy;
  // The contours depend on the first surface: hiding it hides them too. The test for an empty list
  // must precede front().
  if (Surfaces.empty() || !Surfaces.front()->Zobrazovat || !ResultVisible(flags_, D->ModelVygenerovan)) return;
  World.SetUnlit(1);
  World.SetLineWidth(0.25);
  for (const TTRPolygonVrstevnice& Line : D->Vrstevnice) {
    World.SetColor(Line.Hlavni ? kRed : kBlue);
    World.DrawPolyline(Line.Body);
  }
}

void TTerrainScene::Schema3DLayersOblastDrawItem(TWorld3D& World) {
  ApplyWindowColors();
  const TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (D && C) {
    const double X1 = D->PracovniOknoMin.X, Y1 = D->PracovniOknoMin.Y;
    const double X2 = D->PracovniOknoMax.X, Y2 = D->PracovniOknoMax.Y, Zb = D->MinZ();
    if (C->ZakladniData->OsySouradnic) {
      World.SetColor(kRed);
      World.SetTextColor(LabelColor());
      World.SetUnlit(0);
      TSouradnySystem Axes;
      // The axes stand at the window's minimum corner, at the height given by MinZ, and PopSystem
      // must follow before the rectangle is drawn in world coordinates.
      Axes.SetByThreePoints({X1, Y1, Zb}, {X1, Y1 + 1, Zb}, {X1, Y1, Zb + 1});
      World.PushSystem(Axes);
      const double L = World.MMToWorld(15);
      World.DrawAxes({L, L, L}, "X", 6.0, 2.0, "Y", "Z");
      World.PopSystem();
    }
    if (C->ZakladniData->HranicniObdelnik) {
      World.SetColor(kBoundary);
      World.SetLineWidth(0.35);
      World.SetUnlit(1);
      World.DrawPolyline({{X1, Y1, Zb}, {X2, Y1, Zb}, {X2, Y2, Zb}, {X1, Y2, Zb}, {X1, Y1, Zb}});
    }
  }
  // The first ordinary drawing fits the view to the whole model.
  if (PrizpusobitPriKresleni && World.GetDrawPurpose() == 0) {
    // Cleared first, so that a drawing started from ZoomAll or the ViewFitted callback does not
    // fit the view again.
    PrizpusobitPriKresleni = false;
    World.ZoomAll();
    if (Host.ViewFitted) Host.ViewFitted();
  }
}

}  // namespace velt::riruz
