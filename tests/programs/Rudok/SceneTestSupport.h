#pragma once
// A terrain scene over documents of the test's own, with the input-mode state the test sets.
#include "RiruzZ_Scene.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <memory>

namespace velt::riruz::test {

struct TSceneDocuments {
  TTerrainViewFlags Flags;
  std::unique_ptr<TTRData> Data = std::make_unique<TTRData>();
  std::unique_ptr<TTRConfigData> Config = std::make_unique<TTRConfigData>();
  std::unique_ptr<TTRKubaturyData> Kubatury = std::make_unique<TTRKubaturyData>(Data.get());
  TTerrainScene Scene{Flags, nullptr};
  // The input mode whose button is down (-1 none), its focused item and marked rows.
  std::int32_t DownMode = -1, Focused = -1;
  bool Marked = false;

  TSceneDocuments() {
    Scene.Host.Data = [this] { return Data.get(); };
    Scene.Host.Config = [this] { return Config.get(); };
    Scene.Host.KubaturyData = [this] { return Kubatury.get(); };
    Scene.Host.ModeButtonDown = [this](std::int32_t M) { return M == DownMode; };
    Scene.Host.FocusedItem = [this](std::int32_t M) { return M == DownMode ? Focused : -1; };
    Scene.Host.MarkedRows = [this](std::int32_t M) { return M == DownMode && Marked; };
  }

  TTRBodTerenu* AddPoint(std::int32_t Number, const TXYZPt& P) {
    auto* B = new TTRBodTerenu(Data.get());
    B->Cislo = Number;
    B->Bod = P;
    Data->Body->Add(B);
    return B;
  }
  // A borehole with one thickness per layer below the terrain (the document gets the layers).
  TTRVrt* AddBorehole(std::int32_t Number, const TXYZPt& Top, std::initializer_list<double> Thicknesses) {
    while (Data->PocetVrstev() < static_cast<std::int32_t>(Thicknesses.size()) + 1) Data->PridejVrstvu();
    auto* V = new TTRVrt(Data.get(), Data->PocetVrstev());
    V->Cislo = Number;
    V->Bod = Top;
    std::int32_t K = 1;
    for (double T : Thicknesses) V->Mocnosti->SetValue(K++, T);
    Data->Vrty->Add(V);
    return V;
  }
  TTRHrana* AddEdge(std::int32_t Number, TTRBodTerenu* A, TTRBodTerenu* B, bool Generated) {
    auto* H = new TTRHrana(Data.get());
    H->Cislo = Number;
    H->Bod1 = A;
    H->Bod2 = B;
    H->Generovana = Generated;
    Data->Hrany->Add(H);
    return H;
  }
  // A point and an edge of the modified terrain; TakenOver as the transfer of the base terrain.
  TTRBodTerenu* AddVolumePoint(std::int32_t Number, const TXYZPt& P, bool TakenOver) {
    auto* B = new TTRBodTerenu(Kubatury.get());
    B->Cislo = Number;
    B->Bod = P;
    B->ZTerenu = TakenOver;
    Kubatury->Body->Add(B);
    return B;
  }
  TTRHrana* AddVolumeEdge(std::int32_t Number, TTRBodTerenu* A, TTRBodTerenu* B, bool TakenOver) {
    auto* H = new TTRHrana(Kubatury.get());
    H->Cislo = Number;
    H->Bod1 = A;
    H->Bod2 = B;
    H->ZTerenu = TakenOver;
    Kubatury->Hrany->Add(H);
    return H;
  }
  // One shown surface of the given colour, with the grid colour black.
  void ShowOneSurface(std::int32_t Color) {
    Config->Trojuhelniky->Vrstvy.clear();
    auto S = std::make_unique<TTRConfigVrstva>();
    S->Zobrazovat = true;
    S->Barva = Color;
    Config->Trojuhelniky->Vrstvy.push_back(std::move(S));
  }
};

}  // namespace velt::riruz::test
