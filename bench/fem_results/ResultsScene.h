#pragma once
// The results layer of a finite-element stage as the analysis mode shows it: iso-areas of 12
// bands over the deformed mesh with its edges, then the displacement vector at every node. The
// mesh is a structured grid of Nx by Ny squares, each split into two three-node triangles, with
// smooth made-up displacements and a field that grows with depth. Shared by the redraw benchmark
// and the golden pictures of the drawing world.

#include "BrenzoZ_Vypocet.h"
#include "Brenzo_LayerSmeryVelicin.h"

#include "Brenzo_Base.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "../fem_mesh/GridMesh.h"
#include "VGLDraw.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <cmath>
#include <memory>
#include <vector>

namespace velt::bench {

class ResultsScene : public IVypocetZobrazeni, public IBrenzoVypocetFrame {
 public:
  ResultsScene(int Nx, int Ny) : ny_(Ny) {
    doc_.NastaveniKresby = std::make_unique<TBrenzoNastaveniKresby>();
    auto& kresba = static_cast<TBrenzoNastaveniKresby&>(*doc_.NastaveniKresby);
    velt::fem::TQMKData& mesh = *doc_.SitData;
    FillGridMesh(mesh, Nx, Ny, 1.0);
    TBrenzoFaze& stage = *doc_.GetCurrentStage();
    TQMKVysledky& r = *stage.Vysledky;
    r_ = &r;
    r.AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
    r.Stav = TQMKVysledky::kComputed;
    for (std::size_t n = 0; n < mesh.MeshNodes.size(); ++n) {
      const TXYPt p = mesh.MeshNodes[n];
      r.StoreNodeValue(2, static_cast<std::int32_t>(n), 0.5 * std::sin(0.1 * p.X));
      r.StoreNodeValue(3, static_cast<std::int32_t>(n), -0.01 * (p.Y + Ny));
      r.StoreNodeValue(35, static_cast<std::int32_t>(n), 20 * p.Y + 5 * std::sin(0.07 * p.X));
    }
    for (std::int32_t q : {2, 3})
      r.GetQuantity(q).AbsMax = std::max(std::fabs(r.GetQuantity(q).Max), std::fabs(r.GetQuantity(q).Min));
    stage.StatusUzlu.assign(mesh.MeshNodes.size(), TStatusUzlu{});
    for (TStatusUzlu& s : stage.StatusUzlu) s.AktivniOblast = 1;

    scale_.Setup(12, r.GetQuantity(35).Max, r.GetQuantity(35).Min);
    std::vector<double> bounds;
    for (std::int32_t i = 0; i < scale_.IntervalCountWithSentinels(); ++i) bounds.push_back(scale_.LevelWithSentinels(i));
    for (const velt::fem::TPrvek& e : mesh.Elements) {
      TIsoHladinyPlochy f;
      std::vector<double> v;
      for (std::int32_t n : e.Nodes) {
        f.Body.push_back({mesh.MeshNodes[n].X, mesh.MeshNodes[n].Y, 0});
        v.push_back(r.GetQuantity(35).Values[n]);
      }
      CutFace(f.Body, v, bounds, true, f.IsoPlochy, f.IsoLinie);
      faces_.push_back(std::move(f));
    }

    kresba.SetScheme(2);
    kresba.Plosne = 2;
    kresba.KreslitHranySite = 1;
    kresba.DeformovanaSit = 1;
    kresba.NasobekZkresleni = 10;
    kresba.VektoryPosunu = 1;
    kresba.UvazDefOd1Faze = 1;
    layer_.Mesh = &mesh;
    layer_.Kresba = &kresba;
    layer_.Frame = this;
    layer_.Mode = 1;
    vectors_.Document = &doc_;
    vectors_.Frame = this;
  }

  std::int32_t Triangles() const { return static_cast<std::int32_t>(doc_.SitData->Elements.size()); }
  // The world rectangle of the mesh with a margin of one square.
  TXYRect Extent() const {
    const double nx = doc_.SitData->MeshNodes.back().X;
    return TXYRect{-1, -double(ny_) - 1, nx + 1, 1};
  }
  void Draw(TWorld& World) {
    for (std::int32_t i = 0; i < layer_.GetItemCount(); ++i) layer_.ItemDraw(&World, i, TXYRect{});
    for (std::int32_t i = 0; i < vectors_.GetItemCount(); ++i) vectors_.ItemDraw(&World, i, TXYRect{});
  }

  bool VysledkyVypocteny() const override { return true; }
  bool PolygonyPripraveny() const override { return true; }
  const TIsoHladinyPlochy* Plocha(std::int32_t, std::int32_t E) const override { return &faces_[E]; }
  const TSkalaBarev* Skala(std::int32_t) const override { return &scale_; }
  double PosunX(std::int32_t N) const override { return r_->GetQuantity(2).Values[N] / 1000; }
  double PosunZ(std::int32_t N) const override { return r_->GetQuantity(3).Values[N] / 1000; }
  double Velicina(std::int32_t N) const override { return r_->GetQuantity(35).Values[N]; }
  std::string HodnotaText(double) const override { return {}; }
  bool KreslitVsechnyPrvky() const override { return false; }
  std::int32_t GetAnalysisKind() const override { return 0; }

 private:
  int ny_;
  TBrenzoBase doc_;
  const TQMKVysledky* r_ = nullptr;
  TSkalaBarev scale_;
  std::vector<TIsoHladinyPlochy> faces_;
  TLayer_Vypocet layer_{nullptr};
  TLayer_SmeryVelicin vectors_{nullptr};
};

}  // namespace velt::bench
