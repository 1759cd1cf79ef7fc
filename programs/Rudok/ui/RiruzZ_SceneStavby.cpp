// The structure layers of the scene: point structures, linear structures with the point
// structures on their lines, the points of the terrain's structure macro and the structures of
// the launch list. A structure is its program's picture, a square that turns to face the viewer,
// or a cube symbol, with its number, name and the mark of its comparison height.
#include "RiruzZ_Scene.h"

#include "GLSupport3D.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "RiruzZ_Symboly.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

namespace velt::riruz {

using namespace scene3d;

namespace {

// Draw purpose in which the launch list leaves out the line that carries a structure and draws the
// structure alone.
constexpr std::int32_t kPickPass = 5;
// Draw purpose that the layers below answer with bare points, returning before symbols, labels or
// highlights.
constexpr std::int32_t kExtentPass = 7;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// The comparison heights show through the terrain while the configuration asks for it.
bool SkrzTeren(const TTRConfigData& C) { return C.RariruStavba->SrovnavaciVysky; }

}  // namespace

// The launch layer draws when this is true, and the point and linear layers draw when it is false,
// so a structure in both lists does not appear twice. It is false without data, without a list or
// when the host has set no FrameOpen callback.
bool TTerrainScene::LaunchListShown() const {
  const TTRData* D = Data();
  return D && D->SpustitelneStavby && Host.FrameOpen && Host.FrameOpen(kModeSpousteni);
}

// ---- Shared pieces ----

void TTerrainScene::KresliObrazek(TWorld3D& World, const TXYZPt& A, const std::string& Program, bool F) {
  // Config() is used unchecked here and in the other shared pieces: the layer methods return early
  // when it is null.
  const TTRConfigData& C = *Config();
  const double V = C.RariruStavba->Velikost;
  // The frame turned back by the view's rotation: the square then faces the viewer.
  const TXYZPt R = World.GetRotation();
  // These turns act on the current matrix and are not undone here, so the caller must wrap the
  // call in glPushMatrix and glPopMatrix, as KresliBodovou and KresliLiniovou do.
  glRotated(-R.Z, 0, 0, 1);
  glRotated(-R.Y, 0, 1, 0);
  glRotated(-R.X, 1, 0, 0);
  const double x = A.X, y = A.Y, z = A.Z + World.MMToWorld(V) * 1.1;
  // Inside the turned frame the anchor needs turned coordinates, or the picture would land
  // elsewhere. With R.Z = 90 and R.X = 0, the point (1, 0, z) becomes (0, 1, z), and the turn by
  // -90 about z brings it back to (1, 0, z).
  const double az = R.Z * kDegrees, ax = R.X * kDegrees;
  const double x1 = x * std::cos(az) - y * std::sin(az), y1 = x * std::sin(az) + y * std::cos(az);
  const double y2 = y1 * std::cos(ax) - z * std::sin(ax), z2 = y1 * std::sin(ax) + z * std::cos(ax);
  const TXYZPt D{x1, y2, z2};
  // The depth test stays off on return. KresliBodovou and KresliLiniovou both turn it on again
  // before they finish.
  if (SkrzTeren(C)) glDisable(GL_DEPTH_TEST);
  // KresliSymbol draws its picture from -0.4 to 0.4, so the scale of 2.5 V gives a square of twice
  // V: for V = 4 the scale is 10 mm and the picture is 8 mm wide.
  const double w = World.MMToWorld(1.25 * V) * 2;
  auto symbol = [&](const std::string& Name, double Scale) {
    glPushMatrix();
    glTranslated(D.X, D.Y, D.Z);
    glScaled(Scale, 1, Scale);
    KresliSymbol(Name);
    glPopMatrix();
  };
  glEnable(GL_TEXTURE_2D);
  symbol(Program, w);
  glDisable(GL_TEXTURE_2D);
  // The backing lies in the picture's plane: pushed back in depth, it stays behind the picture.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 1);
  symbol(kPodlozka, w);
  if (F) {
    // The focus frame is the same backing enlarged by 1.15, so its rim shows round the first one.
    // The offset of 2 puts it behind the backing, which has 1. World keeps the inactive colour
    // afterwards, and KresliBodovou sets the structure's colour again at its end.
    World.SetColor(InactiveColor());
    glPolygonOffset(2, 2);
    symbol(kPodlozka, 1.15 * w);
  }
  glPolygonOffset(0, 0);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Dy is negative at each call, which puts the name below the point. For a picture the matrix is
// lifted by the same 1.1 V as in KresliObrazek, so the name keeps its distance from the picture.
void TTerrainScene::KresliNazev(TWorld3D& World, const TXYZPt& P, const std::string& Nazev, bool Picture, double Dy) {
  const TTRConfigData& C = *Config();
  const double V = C.RariruStavba->Velikost;
  if (Picture) {
    glPushMatrix();
    glTranslated(0, 0, World.MMToWorld(V) * 1.1);
  }
  glDisable(GL_DEPTH_TEST);
  World.SetTextColor(LabelColor());
  World.SetTextAlign(10);
  DrawTextAtOffset(World, P, {0, Dy}, 0, Nazev);
  World.SetTextAlign(9);
  // With the heights shown through the terrain, the depth test stays off until
  // KresliSrovnavaciVysku, which comes next, turns it on.
  if (!SkrzTeren(C)) glEnable(GL_DEPTH_TEST);
  if (Picture) glPopMatrix();
}

void TTerrainScene::KresliKrychli(TWorld3D& World, const TXYZPt& P) {
  World.SetUnlit(0);
  World.SetPointStyle(1);
  World.SetPointSize(Config()->RariruStavba->Velikost);
  World.DrawPoint(P, 1);
}

// H is an absolute height, not a distance from P: with P at z 200 and H 230, the dashed line runs
// from 200 to 230 and the translucent square lies at 230.
void TTerrainScene::KresliSrovnavaciVysku(TWorld3D& World, const TXYZPt& P, double H, double LineWidth) {
  const TTRConfigData& C = *Config();
  const double V = C.RariruStavba->Velikost;
  if (SkrzTeren(C)) glDisable(GL_DEPTH_TEST);
  World.SetLineWidth(LineWidth);
  const std::uint32_t inactive = InactiveColor();
  World.SetColor(inactive);
  World.SetUnlit(1);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(5, 0x5555);
  World.DrawLine(P, {P.X, P.Y, H});
  glDisable(GL_LINE_STIPPLE);
  // World's colours carry red in the lowest byte, then green, then blue, so the 0.75 needed for
  // blending is given to GL directly. A byte of 192 becomes 192 / 256 = 0.75.
  glColor4d((inactive & 0xFF) / 256.0, ((inactive >> 8) & 0xFF) / 256.0, ((inactive >> 16) & 0xFF) / 256.0, 0.75);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const double r = World.MMToWorld(V + 1) / 1.9;
  World.DrawPolygon({{P.X + r, P.Y + r, H}, {P.X - r, P.Y + r, H}, {P.X - r, P.Y - r, H}, {P.X + r, P.Y - r, H},
                     {P.X + r, P.Y + r, H}},
                    1);
  glDisable(GL_BLEND);
  // Turned on unconditionally, which also ends the depth-free drawing left by KresliObrazek and
  // KresliNazev. This call therefore has to stay the last drawn piece of a point structure.
  glEnable(GL_DEPTH_TEST);
}

// Draws in the colour and width set by the caller, so the same body can be drawn twice, first
// broad as a highlight and then thin on top.
void TTerrainScene::KresliTeleso(TWorld3D& World, const TTRLiniovaStavba& L) {
  bool drawn = false;
  for (const auto& segment : L.Rezy) {
    if (segment.empty()) continue;
    const TPolygonLinioveStavby& top = segment.front();
    // The loop is bounded by both Posledni and the real number of points: Posledni = 3 gives three
    // lines with four points, but two lines with three points.
    for (std::int32_t k = 0; k < top.Posledni && k + 1 < static_cast<std::int32_t>(top.Body.size()); ++k)
      World.DrawLine(top.Body[k], top.Body[k + 1]);
    drawn = true;
  }
  const TWRCollection& axis = *L.BodyLinie;
  // Without any filled segment the body is a straight line from the first axis point to the last,
  // passing over the points between. With fewer than two axis points nothing is drawn.
  if (drawn || axis.GetCount() < 2) return;
  World.DrawLine(static_cast<const TTRBodTerenu*>(axis.GetItem(axis.GetBaseIndex()))->Bod,
                 static_cast<const TTRBodTerenu*>(axis.GetItem(axis.GetLastIndex()))->Bod);
}

// Steps 4 to 6 of a point structure, in the colour already set; F and Q as the caller chose them.
// A structure on a line is numbered by its own switch, has its name lower and a thinner mark.
void TTerrainScene::KresliBodovou(TWorld3D& World, const TTRRariruStavba& S, bool F, double Q) {
  const TTRConfigData& C = *Config();
  const TTRConfigRariruStavba& Cfg = *C.RariruStavba;
  // The linear layer and the launch list pass structures on lines through the base type, so the
  // kind is found here at run time.
  const bool onLine = dynamic_cast<const TTRRariruNaLinii*>(&S) != nullptr;
  const bool numbered = onLine ? C.RariruNaLinii->Cislovat : Cfg.Cislovat;
  const double V = Cfg.Velikost;
  // The caller must set the colour first: it is read back from World because the pieces below
  // change it.
  const std::uint32_t colour = World.Color();
  World.SetUnlit(1);
  if (Cfg.JakoBitmapu) {
    glPushMatrix();
    // The caller's Q counts for cubes alone. Beside a picture the number moves out to twice V, for
    // V = 4 to the offset (8, 4).
    Q = 2 * V;
    if (numbered) {
      World.SetTextColor(LabelColor());
      DrawTextAtOffset(World, S.Bod, {Q, Q / 2}, 0, std::to_string(S.Cislo));
      World.SetColor(colour);
    }
    KresliObrazek(World, S.Bod, S.Info->NazevProgramu, F);
    glPopMatrix();
    if (Cfg.VypisovatNazev) KresliNazev(World, S.Bod, S.Nazev, true, -1.6 * V);
  } else {
    // A point structure's own focus disc came with its colour.
    if (F && onLine) DrawPointFocusMark(World, S.Bod, V, 3, 1, InactiveColor());
    World.SetColor(colour);
    KresliKrychli(World, S.Bod);
    World.SetTextColor(LabelColor());
    if (numbered) DrawTextAtOffset(World, S.Bod, {Q, Q / 2}, 0, std::to_string(S.Cislo));
    if (Cfg.VypisovatNazev) KresliNazev(World, S.Bod, S.Nazev, false, (onLine ? -2 : -1.2) * Q);
  }
  KresliSrovnavaciVysku(World, S.Bod, S.SrovnavaciVyska, onLine ? 0.25 : 0.55);
  World.SetColor(colour);
}

// The discs of a highlighted linear structure at its first and last axis points.
void TTerrainScene::KresliKonce(TWorld3D& World, const TTRLiniovaStavba& L) {
  const TWRCollection& axis = *L.BodyLinie;
  const double m = World.MMToWorld(2.5 * Config()->RariruStavba->Velikost) * 0.8;
  if (axis.GetCount() > 0)
    for (std::int32_t i : {axis.GetBaseIndex(), axis.GetLastIndex()})
      World.DrawList("SolidSphereL", static_cast<const TTRBodTerenu*>(axis.GetItem(i))->Bod, {0, 0, 0},
                     {m, m, 0.2 * m});
}

// Steps 4 and 5 of a linear structure, in the colour already set.
void TTerrainScene::KresliLiniovou(TWorld3D& World, const TTRLiniovaStavba& L, bool F) {
  const TTRConfigData& C = *Config();
  const double V = C.RariruStavba->Velikost;
  const TWRCollection& axis = *L.BodyLinie;
  World.SetUnlit(0);
  World.SetPointStyle(2);
  World.SetDetail(0);
  World.SetPointSize(V);
  if (axis.GetCount() > 0) {
    World.DrawPoint(static_cast<const TTRBodTerenu*>(axis.GetItem(axis.GetBaseIndex()))->Bod, 1);
    World.DrawPoint(static_cast<const TTRBodTerenu*>(axis.GetItem(axis.GetLastIndex()))->Bod, 1);
  }
  World.SetUnlit(1);
  KresliTeleso(World, L);
  const TTRConfigLiniovaStavba& Cfg = *C.LiniovaStavba;
  // For other types the drawing ends with the end points and the body; picture, name and number
  // belong to Typ 1.
  if (L.Typ != 1 || !Cfg.JakoBitmapu) return;
  glPushMatrix();
  KresliObrazek(World, L.VztaznyBod, L.Info->NazevProgramu, F);
  glPopMatrix();
  World.SetTextColor(LabelColor());
  glDisable(GL_DEPTH_TEST);
  if (Cfg.VypisovatNazev) DrawTextAtOffset(World, L.VztaznyBod, {0, -1.6 * V}, 0, L.Nazev);
  if (Cfg.Cislovat) DrawTextAtOffset(World, L.VztaznyBod, {2 * V, V}, 0, std::to_string(L.Cislo));
  glEnable(GL_DEPTH_TEST);
}

// ---- Counts ----

std::int32_t TTerrainScene::Schema3DLayersBodoveStavbyGetItemCount() {
  const TTRData* D = Data();
  return D ? CountOf(D->BodoveStavby.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersLinioveStavbyGetItemCount() {
  const TTRData* D = Data();
  return D ? CountOf(D->LinioveStavby.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersStavbyGetItemCount() {
  const TTRData* D = Data();
  return D && D->Stavba ? CountOf(D->Stavba->BodyStavby.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersSpustitelneStavbyGetItemCount() {
  // LaunchListShown has already checked Data() and the list, so both can be used directly.
  return LaunchListShown() ? CountOf(Data()->SpustitelneStavby.get()) : 0;
}

// ---- The layers ----

void TTerrainScene::Schema3DLayersBodoveStavbyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C || LaunchListShown() || !ResultVisible(flags_, D->ModelVygenerovan)) return;
  const TTRConfigRariruStavba& Cfg = *C->RariruStavba;
  const TTRRariruStavba* S = ItemOf<TTRRariruStavba>(D->BodoveStavby.get(), Item);
  if (!S || !Cfg.Zobrazovat || (Cfg.JenVybrane && !S->Oznaceny)) return;
  // This comes after the visibility tests, so hidden structures do not enlarge the extent.
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    World.DrawPoint(S->Bod, 1);
    return;
  }
  const double V = Cfg.Velikost;
  World.SetUnlit(1);
  bool F = false;
  // Distance of the number from a cube. For V = 6 it is 6 while the mode button is up, 5 when it
  // is down and 7.2 for the focused structure.
  double Q = V;
  std::uint32_t colour = InactiveColor();
  if (ButtonDown(kModeBodoveStavby)) {
    const TItemLook Look =
        ActiveColouring(ModeState(kModeBodoveStavby, Item, D->Mazani), S->Oznaceny, true, InactiveColor());
    colour = Look.Color;
    Q = V / 1.2;
    if (Look.Focused && Host.FrameOpen && Host.FrameOpen(kModeBodoveStavby)) {
      F = true;
      Q = 1.2 * V;
      if (!Cfg.JakoBitmapu) DrawPointFocusMark(World, S->Bod, V, 3, 1, InactiveColor());
    }
  }
  World.SetColor(colour);
  KresliBodovou(World, *S, F, Q);
}

void TTerrainScene::Schema3DLayersLinioveStavbyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C || LaunchListShown() || !ResultVisible(flags_, D->ModelVygenerovan)) return;
  const TTRConfigLiniovaStavba& Cfg = *C->LiniovaStavba;
  const TTRLiniovaStavba* L = ItemOf<TTRLiniovaStavba>(D->LinioveStavby.get(), Item);
  if (!L || !Cfg.Zobrazovat || (Cfg.JenVybrane && !L->Oznaceny)) return;
  const TWRCollection& axis = *L->BodyLinie;
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    for (std::int32_t i = axis.GetBaseIndex(); i <= axis.GetLastIndex(); ++i)
      World.DrawPoint(static_cast<const TTRBodTerenu*>(axis.GetItem(i))->Bod, 1);
    return;
  }
  const double V = C->RariruStavba->Velikost;
  World.SetUnlit(1);
  World.SetPointSize(V + 1);
  World.SetLineWidth(0.25);
  const double Q = V / 1.2;
  bool F = false;
  std::uint32_t colour = InactiveColor();
  if (ButtonDown(kModeLinioveStavby)) {
    colour = kActiveColor;
    const TItemModeState state = ModeState(kModeLinioveStavby, Item, D->Mazani);
    if (state.Focused && Host.FrameOpen && Host.FrameOpen(kModeLinioveStavby)) {
      // The focused body is drawn broad in the inactive colour, then again thin over it in its own
      // colour by KresliLiniovou, which leaves a rim.
      World.SetLineWidth(2.0);
      World.SetColor(InactiveColor());
      KresliTeleso(World, *L);
      World.SetLineWidth(0.25);
      KresliKonce(World, *L);
      F = true;
    }
    colour = ActiveColouring(state, L->Oznaceny, true, InactiveColor()).Color;
  }
  World.SetColor(colour);
  KresliLiniovou(World, *L, F);
  World.SetPointSize(V + 1);
  World.SetPointStyle(1);
  World.SetColor(colour);
  // Point structures on a line follow the point structures' display switch and share the line's
  // colour and focus.
  if (L->Typ == 0 && C->RariruStavba->Zobrazovat) {
    const TWRCollection& on = *L->BodoveNaLinii;
    for (std::int32_t i = on.GetBaseIndex(); i <= on.GetLastIndex(); ++i)
      KresliBodovou(World, *static_cast<const TTRRariruNaLinii*>(on.GetItem(i)), F, Q);
  }
  World.SetLineWidth(0.25);
}

void TTerrainScene::Schema3DLayersStavbyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C || !D->Stavba) return;
  if (!TerrainInputVisible(flags_, C->Body->Zobrazovat, C->Body->ZobrazovatVysledky)) return;
  KresliBodMakra(World, Item, D->Stavba->BodyStavby.get(), kModeStavby, D->Mazani);
}

void TTerrainScene::KresliBodMakra(TWorld3D& World, std::int32_t Item, const TWRCollection* points, std::int32_t Mode,
                                   bool Mazani) {
  const TTRConfigBody& Cfg = *Config()->Body;
  const TTRBodTerenu* B = ItemOf<TTRBodTerenu>(points, Item);
  if (!B) return;
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    World.DrawPoint(B->Bod, 1);
    return;
  }
  const double U = Cfg.Velikost;
  World.SetPointStyle(2);
  double Q = U / 1.5;
  const TItemLook Look = ActiveColouring(ModeState(Mode, Item, Mazani), B->Oznaceny, false, InactiveColor());
  if (Look.Focused) {
    DrawPointFocusMark(World, B->Bod, U, 2.5, 0.8, InactiveColor());
    Q = 1.3 * U;
  }
  World.SetColor(Look.Color);
  World.SetUnlit(0);
  World.SetPointSize(U);
  World.SetDetail(0);
  World.DrawPoint(B->Bod, 1);
  // JenVybrane withholds the number here, not the point.
  if (Cfg.Cislovat && (!Cfg.JenVybrane || B->Oznaceny)) {
    World.SetTextColor(LabelColor());
    DrawLabel(World, B->Bod, Q, Q / 2, std::to_string(B->Cislo));
  }
  // The macro's points close a polygon: each is joined to the next, the last to the first.
  World.SetColor(InactiveColor());
  World.SetUnlit(1);
  World.SetLineWidth(0.25);
  if (points->GetCount() > 1) {
    // The remainder closes the ring: with 4 points, item 3 is joined to item 0.
    const TTRBodTerenu* next = ItemOf<TTRBodTerenu>(points, (Item + 1) % points->GetCount());
    World.DrawLine(B->Bod, next->Bod);
  }
}

void TTerrainScene::Schema3DLayersSpustitelneStavbyDrawItem(TWorld3D& World, std::int32_t Item) {
  TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C || !LaunchListShown() || !ResultVisible(flags_, D->ModelVygenerovan)) return;
  TVeltObject* entry = ItemOf<TVeltObject>(D->SpustitelneStavby.get(), Item);
  if (!entry) return;
  const TTRConfigRariruStavba& Cfg = *C->RariruStavba;
  const double V = Cfg.Velikost;
  const bool down = ButtonDown(kModeSpousteni);
  const bool focused = down && Host.FocusedItem && Host.FocusedItem(kModeSpousteni) == Item;
  const bool extent = World.GetDrawPurpose() == kExtentPass;
  // This cast has to come before the one to TTRRariruStavba: a structure on a line is also one of
  // those and would be caught there.
  if (auto* N = dynamic_cast<const TTRRariruNaLinii*>(entry)) {
    // Selection is judged by the line's mark, not the structure's own, and a structure without a
    // line is hidden while JenVybrane is on.
    if (!Cfg.Zobrazovat || (C->LiniovaStavba->JenVybrane && !(N->Linie && N->Linie->Oznaceny))) return;
    if (extent) {
      World.SetPointStyle(0);
      World.DrawPoint(N->Bod, 1);
      return;
    }
    World.SetColor(InactiveColor());
    World.SetDetail(0);
    if (World.GetDrawPurpose() != kPickPass && N->Linie) {
      const TWRCollection& axis = *N->Linie->BodyLinie;
      World.SetUnlit(0);
      World.SetPointStyle(2);
      World.SetPointSize(V);
      if (axis.GetCount() > 0) {
        World.DrawPoint(static_cast<const TTRBodTerenu*>(axis.GetItem(axis.GetBaseIndex()))->Bod, 1);
        World.DrawPoint(static_cast<const TTRBodTerenu*>(axis.GetItem(axis.GetLastIndex()))->Bod, 1);
      }
      World.SetUnlit(1);
      KresliTeleso(World, *N->Linie);
    }
    World.SetUnlit(1);
    World.SetPointSize(V + 1);
    World.SetPointStyle(1);
    World.SetColor(focused ? kActiveColor : InactiveColor());
    KresliBodovou(World, *N, focused, focused ? 1.2 * V : V / 1.2);
    return;
  }
  if (auto* S = dynamic_cast<const TTRRariruStavba*>(entry)) {
    if (!Cfg.Zobrazovat || (Cfg.JenVybrane && !S->Oznaceny)) return;
    if (extent) {
      World.SetPointStyle(0);
      World.DrawPoint(S->Bod, 1);
      return;
    }
    World.SetUnlit(1);
    double Q = V;
    std::uint32_t colour = InactiveColor();
    if (down) {
      Q = V / 1.2;
      if (focused) {
        if (!Cfg.JakoBitmapu) DrawPointFocusMark(World, S->Bod, V, 3, 1, InactiveColor());
        Q = 1.2 * V;
        colour = kActiveColor;
      }
    }
    World.SetColor(colour);
    KresliBodovou(World, *S, focused, Q);
    return;
  }
  if (auto* L = dynamic_cast<const TTRLiniovaStavba*>(entry)) {
    const TTRConfigLiniovaStavba& LCfg = *C->LiniovaStavba;
    if (!LCfg.Zobrazovat || (LCfg.JenVybrane && !L->Oznaceny)) return;
    if (extent) {
      World.SetPointStyle(0);
      World.DrawPoint(L->VztaznyBod, 1);
      return;
    }
    World.SetUnlit(1);
    World.SetPointSize(V + 1);
    World.SetLineWidth(0.25);
    std::uint32_t colour = InactiveColor();
    if (down && focused) {
      colour = kActiveColor;
      if (L->Typ == 1) {
        World.SetLineWidth(2.5);
        World.SetColor(InactiveColor());
        KresliTeleso(World, *L);
        World.SetLineWidth(0.25);
        KresliKonce(World, *L);
      }
    }
    World.SetColor(colour);
    // Passing false leaves out the picture's focus frame; for Typ 1 the broad body and the end
    // discs mark the focus instead.
    KresliLiniovou(World, *L, false);
  }
}

}  // namespace velt::riruz
