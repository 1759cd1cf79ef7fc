// The volume layers of the scene: the points and edges of the modified terrain (those taken over
// from the base terrain in the volume colour), the points of the volumes' structure macro, the
// modified surface with its grid, its contour lines, and the generated boundary of the terrain
// that outlines the volumes.
#include "RiruzZ_Scene.h"

#include "Riruz_Base.h"
#include "Riruz_Config.h"

namespace velt::riruz {

using namespace scene3d;

namespace {

constexpr std::int32_t kExtentPass = 7;
constexpr std::int32_t kPrinterDevice = 1;
constexpr std::uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0x000000, kPrintedGrid = 0x000080;

}  // namespace

std::int32_t TTerrainScene::Schema3DLayersKubaturyBodyGetItemCount() {
  const TTRKubaturyData* K = KubaturyData();
  return K ? CountOf(K->Body.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersKubaturyHranyGetItemCount() {
  const TTRKubaturyData* K = KubaturyData();
  return K ? CountOf(K->Hrany.get()) : 0;
}
std::int32_t TTerrainScene::Schema3DLayersKubaturyStavbyGetItemCount() {
  const TTRKubaturyData* K = KubaturyData();
  return K && K->Stavba ? CountOf(K->Stavba->BodyStavby.get()) : 0;
}

void TTerrainScene::Schema3DLayersKubaturyBodyDrawItem(TWorld3D& World, std::int32_t Item) {
  const TTRKubaturyData* K = KubaturyData();
  const TTRConfigData* C = Config();
  if (!K || !C) return;
  const TTRConfigBody& Cfg = *C->Body;
  if (!VolumeInputVisible(flags_, Cfg.Zobrazovat, C->BodyKubatur->ZobrazovatVysledky)) return;
  const TTRBodTerenu* B = ItemOf<TTRBodTerenu>(K->Body.get(), Item);
  if (!B) return;
  // The fit of the whole scene takes the point alone: labels and spheres keep their size on the
  // screen whatever the view being tried, and would lead the fit off the model.
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    World.DrawPoint(B->Bod, 1);
    return;
  }
  const double U = Cfg.Velikost;
  World.SetPointStyle(2);
  auto Point = [&](std::uint32_t Color) {
    World.SetColor(Color);
    World.SetUnlit(0);
    World.SetPointSize(U);
    World.SetPointStyle(2);
    World.SetDetail(0);
    World.DrawPoint(B->Bod, 1);
  };
  if (B->Generovany) {
    Point(InactiveColor());
    return;
  }
  double Q = U;
  TItemLook Look = ActiveColouring(ModeState(kModeKubaturyBody, Item, K->Mazani), B->Oznaceny, false, InactiveColor());
  // A point taken over from the base terrain keeps the volume colour where another is blue.
  if (ButtonDown(kModeKubaturyBody) && Look.Color == kActiveColor && B->ZTerenu) Look.Color = VolumeColor();
  if (Look.Focused) {
    DrawPointFocusMark(World, B->Bod, U, 2.5, 0.8, InactiveColor());
    Q = 1.4 * U;
  }
  Point(Look.Color);
  if (Cfg.JenVybrane && !B->Oznaceny) return;
  if (Cfg.Cislovat) {
    World.SetTextColor(LabelColor());
    DrawLabel(World, B->Bod, Q, Q / 2, std::to_string(B->Cislo));
  }
  if (Cfg.VyskaBodu) {
    World.SetTextColor(LabelColor());
    DrawLabel(World, B->Bod, Q, Q / 2 - 1.65 * World.TextHeight(), HeightLabel(B->Bod.Z));
  }
}

void TTerrainScene::Schema3DLayersKubaturyHranyDrawItem(TWorld3D& World, std::int32_t Item) {
  const TTRKubaturyData* K = KubaturyData();
  const TTRConfigData* C = Config();
  if (!K || !C) return;
  const TTRConfigHrany& Cfg = *C->Hrany;
  if (!VolumeInputVisible(flags_, Cfg.Zobrazovat, C->HranyKubatur->ZobrazovatVysledky)) return;
  const TTRHrana* H = ItemOf<TTRHrana>(K->Hrany.get(), Item);
  if (!H || !H->Bod1 || !H->Bod2) return;
  const TXYZPt P1 = H->Bod1->Bod, P2 = H->Bod2->Bod;
  if (World.GetDrawPurpose() == kExtentPass) {
    World.SetPointStyle(0);
    World.DrawPoint(P1, 1);
    World.DrawPoint(P2, 1);
    return;
  }
  if (!H->Generovana && Cfg.Cislovat && (!Cfg.JenVybrane || H->Oznaceny)) {
    World.SetTextColor(LabelColor());
    World.DrawText({(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2, (P1.Z + P2.Z) / 2}, std::to_string(H->Cislo), 0, 0, 0);
  }
  World.SetUnlit(1);
  World.SetLineWidth(0.25);
  if (H->Generovana || !ButtonDown(kModeKubaturyHrany)) {
    World.SetColor(InactiveColor());
  } else {
    TItemLook Look =
        ActiveColouring(ModeState(kModeKubaturyHrany, Item, K->Mazani), H->Oznaceny, false, InactiveColor());
    if (Look.Color == kActiveColor && H->ZTerenu) Look.Color = VolumeColor();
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

void TTerrainScene::Schema3DLayersKubaturyStavbyDrawItem(TWorld3D& World, std::int32_t Item) {
  const TTRKubaturyData* K = KubaturyData();
  const TTRConfigData* C = Config();
  if (!K || !C || !K->Stavba) return;
  if (!VolumeInputVisible(flags_, C->Body->Zobrazovat, C->BodyKubatur->ZobrazovatVysledky)) return;
  KresliBodMakra(World, Item, K->Stavba->BodyStavby.get(), kModeKubaturyStavby, K->Mazani);
}

void TTerrainScene::Schema3DLayersKubaturyTrojuhelnikyDrawItem(TWorld3D& World) {
  const TTRKubaturyData* K = KubaturyData();
  const TTRConfigData* C = Config();
  if (!K || !C || !VolumeResultVisible(flags_, K->ModelVygenerovan, C->Kubatury->UpravenyRiruz)) return;
  const std::int32_t Pass = World.GetDrawPurpose();
  const bool Quick = Pass == 1 || Pass == 2 || Pass == kExtentPass;
  const bool Solid = C->Trojuhelniky->Solid;
  const bool Fills = Solid && !Quick;
  World.SetUnlit(0);
  World.SetLineWidth(0.35);
  World.SetColor(VolumeColor());
  World.SetNoOffset(0);
  if (Fills)
    for (const TTriangle3D& T : K->Trojuhelniky) World.DrawTriangle(T.P[0], T.P[1], T.P[2], 1);
  World.SetNoOffset(1);
  if (!C->CtvercovaSit->Zobrazovat && !(Solid && Quick)) return;
  World.SetLineWidth(0.15);
  World.SetUnlit(1);
  // Over the fills the grid is black; on paper the volume colour (yellow) would not show.
  World.SetColor(Fills ? kBlack : World.GetDeviceKind() == kPrinterDevice ? kPrintedGrid : VolumeColor());
  for (const TPole3DBodu& Line : K->SitPovrchu) World.DrawPolyline(Line);
}

void TTerrainScene::Schema3DLayersKubaturyVrstevniceDrawItem(TWorld3D& World) {
  const TTRKubaturyData* K = KubaturyData();
  const TTRConfigData* C = Config();
  if (!K || !C || !C->Vrstevnice->Zobrazovat) return;
  if (!VolumeResultVisible(flags_, K->ModelVygenerovan, C->Kubatury->UpravenyRiruz)) return;
  World.SetUnlit(1);
  World.SetLineWidth(0.25);
  for (const TTRPolygonVrstevnice& Line : K->Vrstevnice) {
    World.SetColor(Line.Hlavni ? kRed : kBlue);
    World.DrawPolyline(Line.Body);
  }
}

void TTerrainScene::Schema3DLayersObvodProKubaturyDrawItem(TWorld3D& World) {
  const TTRData* D = Data();
  const TTRConfigData* C = Config();
  if (!D || !C) return;
  if (VolumeInputVisible(flags_, C->Body->Zobrazovat, C->BodyKubatur->ZobrazovatVysledky)) {
    const bool Extent = World.GetDrawPurpose() == kExtentPass;
    for (std::int32_t I = 0; I < CountOf(D->Body.get()); ++I) {
      const TTRBodTerenu* B = ItemOf<TTRBodTerenu>(D->Body.get(), I);
      if (!B->Generovany) continue;
      World.SetPointStyle(Extent ? 0 : 2);
      World.SetColor(InactiveColor());
      World.SetUnlit(0);
      World.SetPointSize(C->Body->Velikost);
      World.SetDetail(0);
      World.DrawPoint(B->Bod, 1);
    }
  }
  if (VolumeInputVisible(flags_, C->Hrany->Zobrazovat, C->HranyKubatur->ZobrazovatVysledky)) {
    World.SetUnlit(1);
    World.SetLineWidth(0.25);
    World.SetColor(InactiveColor());
    for (std::int32_t I = 0; I < CountOf(D->Hrany.get()); ++I) {
      const TTRHrana* H = ItemOf<TTRHrana>(D->Hrany.get(), I);
      if (H->Generovana && H->Bod1 && H->Bod2) World.DrawLine(H->Bod1->Bod, H->Bod2->Bod);
    }
  }
}

}  // namespace velt::riruz
